#!/usr/bin/env bash
# The include graph of src/ and tools/, folder to folder, from the #include lines: one line
# an arrow, "from -> to (includes)". Each folder of src/ is a node of its own (src/main.cpp
# is "main"); a folder of tools/ is "tools/NAME"; a header of tests/ is "tests/NAME".
#
# The arrows are then held against the layers of CMakeLists.txt: the layers without a
# screen (NYTAX_BASE_LAYERS), the interactive program on them (NYTAX_SCREEN_LAYERS) and the
# command line beside it (NYTAX_COMMAND_LAYERS); the tools build on the base layers, and
# main on everything. An arrow that reaches a layer the folder does not build on is
# printed with "UP" and makes the script exit 1.
#
# Usage: scripts/include-graph.sh [CHECKOUT]   (default: the checkout the script is in)
# The environment variables NYTAX_BASE_LAYERS, NYTAX_SCREEN_LAYERS and NYTAX_COMMAND_LAYERS,
# where set, replace the lists of CMakeLists.txt.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

# The folder a file belongs to, as a node name.
node_of_file() {
  case $1 in
    src/main.cpp) echo main ;;
    src/*/*) local rest=${1#src/}; echo "${rest%%/*}" ;;
    src/*) echo "${1#src/}" ;;
    tools/*/*) local rest=${1#tools/}; echo "tools/${rest%%/*}" ;;
    *) echo "${1%/*}" ;;
  esac
}

# The node an include of `file` names: a header beside the file, a folder of the tool's own,
# a folder of src/ or of tests/, or a generated header of a layer (which the build writes
# under that layer's name).
node_of_include() {
  local file=$1 path=$2
  local area=${file%%/*}
  local first=${path%%/*}
  if [ -e "$(dirname "$file")/$path" ]; then
    node_of_file "$(dirname "$file")/$path"
  elif [ "$area" = tools ] && [ -d "tools/$first" ]; then
    echo "tools/$first"
  elif [ -d "src/$first" ]; then
    echo "$first"
  elif [ -d "tests/$first" ]; then
    echo "tests/$first"
  else
    echo "$first"
  fi
}

edges=$(
  git ls-files -- src tools | grep -E '\.(cpp|h)$' | while read -r file; do
    from=$(node_of_file "$file")
    sed -n 's/^[[:space:]]*#include "\([^"]*\)".*/\1/p' "$file" | while read -r included; do
      to=$(node_of_include "$file" "$included")
      [ "$from" = "$to" ] || echo "$from -> $to"
    done
  done | sort | uniq -c | awk '{ printf "%s -> %s (%d)\n", $2, $4, $1 }'
)

# The layer lists of CMakeLists.txt: `set(NAME a b c)` on one line.
layer_list() {
  sed -n "s/^set($1 \(.*\))$/\1/p" CMakeLists.txt
}
# The same names in the environment take their place, to hold an older tree to today's rules.
base=${NYTAX_BASE_LAYERS:-$(layer_list NYTAX_BASE_LAYERS)}
screen=${NYTAX_SCREEN_LAYERS:-$(layer_list NYTAX_SCREEN_LAYERS)}
command=${NYTAX_COMMAND_LAYERS:-$(layer_list NYTAX_COMMAND_LAYERS)}

# What each node may include: the layers below it in its own chain.
declare -A allowed
below=""
for layer in $base; do
  allowed[$layer]=$below
  below="$below $layer "
done
base_below=$below
for layer in $screen; do
  allowed[$layer]=$below
  below="$below $layer "
done
for layer in $command; do
  allowed[$layer]=$base_below
done
allowed[main]="$below $command "

status=0
while read -r from arrow to count; do
  [ -n "$from" ] || continue
  mark=""
  if [ -n "$base" ]; then
    permitted=${allowed[$from]-}
    case $from in
      tools/*) permitted="$base_below" ;;
    esac
    case $to in
      tools/*) ;;  # a tool's own folders
      *) if [ "${allowed[$from]+set}" = set ] || [[ $from == tools/* ]]; then
           [[ $permitted == *" $to "* ]] || mark="  UP"
         fi ;;
    esac
  fi
  [ -z "$mark" ] || status=1
  echo "$from $arrow $to $count$mark"
done <<<"$edges"
exit $status
