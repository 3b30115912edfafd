#!/bin/sh
# An installation moved to another prefix than the one configured finds its forms beside the
# program: `cmake --install --prefix X`, then X/bin/nytax89 shows the sample return without
# NYTAX89_DATA.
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
output=$(env -u NYTAX89_DATA "$parent/prefix/bin/nytax89" show SAMPLE.NY9 2>&1)
status=$?
[ "$status" -eq 0 ] || { echo "show exited $status: $output"; exit 1; }
echo "$output" | grep -q "MORGAN" || { echo "show printed no return: $output"; exit 1; }
echo "the installed program found its forms"
