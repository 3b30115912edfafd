#!/bin/sh
# The program of a build tree, started in another folder without NYTAX89_DATA, finds the
# build's forms beside it: it shows the sample return.
set -u
BINARY=$1
SAMPLE=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

cp "$SAMPLE" "$folder/" || exit 1
cd "$folder" || exit 1
output=$(env -u NYTAX89_DATA "$BINARY" show SAMPLE.NY9 2>&1)
status=$?
[ "$status" -eq 0 ] || { echo "show exited $status: $output"; exit 1; }
echo "$output" | grep -q "MORGAN" || { echo "show printed no return: $output"; exit 1; }
echo "the program of the build tree found its forms"
