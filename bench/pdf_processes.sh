#!/usr/bin/env bash
# Whole-process figures of PDF output, each taken in one hyperfine run with what it is held
# against:
#   - print SAMPLE.NY9 into a PDF document against the same print into an .LDT file;
#   - 300 pages of streams into a PDF document: the sample's print run 60 times over, and
#     300 pages of which every line is printed;
#   - the peak memory of a 30 MB stream made into a PDF document (GNU time);
#   - with a second build, all of the above of that build beside this one's (on this
#     build's forms), and `--version` and `show SAMPLE.NY9` of both: a program that makes no
#     PDF document loads none of its libraries.
# Usage: bench/pdf_processes.sh BUILD [OTHER_BUILD]
# BUILD is a Release build with the benchmarks (`make bench` makes build-bench); the other
# build is typically a Release build of the commit before a change.
set -euo pipefail
build=$(cd "${1:?usage: pdf_processes.sh BUILD [OTHER_BUILD]}" && pwd)
other=""
if [ $# -ge 2 ]; then other=$(cd "$2" && pwd); fi
programs=("$build/nytax89")
if [ -n "$other" ]; then programs=("$other/nytax89" "$build/nytax89"); fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$build/data/samples/SAMPLE.NY9" "$work/"
"$build/bench/nytax89-pdf-bench-streams" "$work"
cd "$work"
export NYTAX89_DATA="$build/data"
"$build/nytax89" print SAMPLE.NY9 --output SAMPLE.LDT
for copy in $(seq 60); do cat SAMPLE.LDT; done >SAMPLE300.LDT

# The commands of each program, in the order of the programs.
commands() {
  local program
  for program in "${programs[@]}"; do
    for command in "$@"; do echo "$program $command"; done
  done
}

echo "== print SAMPLE.NY9: into a PDF document against into an .LDT file"
mapfile -t runs < <(commands "print SAMPLE.NY9 --output OUT.LDT" "print SAMPLE.NY9 --output OUT.pdf")
hyperfine -N --warmup 10 --runs 200 "${runs[@]}"

echo "== 300 pages of a stream into a PDF document: the sample's 5 pages 60 times, and dense pages"
mapfile -t runs < <(commands "pdf SAMPLE300.LDT --output OUT.pdf" "pdf PAGES300.LDT --output OUT.pdf")
hyperfine -N --warmup 3 --runs 30 "${runs[@]}"

echo "== the peak memory of a $(($(stat -c %s DENSE30M.LDT) >> 20)) MB stream into a PDF document"
for program in "${programs[@]}"; do
  /usr/bin/time -f "$program: %M KB peak, %e s" "$program" pdf DENSE30M.LDT --output OUT.pdf
done

if [ -n "$other" ]; then
  echo "== --version and show SAMPLE.NY9: $other against $build"
  hyperfine -N --warmup 20 --runs 300 "$other/nytax89 --version" "$build/nytax89 --version"
  hyperfine -N --warmup 10 --runs 200 \
    "env NYTAX89_DATA=$other/data $other/nytax89 show SAMPLE.NY9" \
    "env NYTAX89_DATA=$build/data $build/nytax89 show SAMPLE.NY9"
fi
