#!/bin/sh
# An installation moved to another prefix than the one configured finds its forms beside the
# program: `cmake --install --prefix X`, then X/bin/nytax89 shows the sample return without
# NYTAX89_DATA. The program of the build tree, started in the same folder, finds the build's
# forms beside it.
set -u
BUILD=$1
parent=$(mktemp -d)
trap 'rm -rf "$parent"' EXIT

cmake --install "$BUILD" --prefix "$parent/prefix" >/dev/null ||
  { echo "cmake --install failed"; exit 1; }
[ -x "$parent/prefix/bin/nytax89" ] || { echo "no program installed"; exit 1; }
mkdir "$parent/run"
cp "$BUILD/data/samples/SAMPLE.NY9" "$parent/run/"
cd "$parent/run" || exit 1
for program in "$parent/prefix/bin/nytax89" "$BUILD/nytax89"; do
  output=$(env -u NYTAX89_DATA "$program" show SAMPLE.NY9 2>&1)
  status=$?
  [ "$status" -eq 0 ] || { echo "$program: show exited $status: $output"; exit 1; }
  echo "$output" | grep -q "MORGAN" || { echo "$program: show printed no return: $output"; exit 1; }
done
echo "the installed program and the program of the build tree found their forms"
