#!/usr/bin/env bash
# Whole-process figures of PDF output, each taken side by side with what it is held
# against, the runs alternating (hyperfine):
#   - print SAMPLE.NY9 into a PDF document against the same print into an .LDT file;
#   - a stream of 300 pages of which every line is printed, into a PDF document;
#   - the peak memory of a 30 MB stream made into a PDF document (GNU time);
#   - with a second build, `--version` and `show SAMPLE.NY9` of that build against this
#     one's: a program that makes no PDF document loads none of its libraries.
# Usage: bench/pdf_processes.sh BUILD [OTHER_BUILD]
# BUILD is a Release build with the benchmarks (`make bench` makes build-bench); the other
# build is typically a Release build of the commit before a change.
set -euo pipefail
build=$(cd "${1:?usage: pdf_processes.sh BUILD [OTHER_BUILD]}" && pwd)
other=""
if [ $# -ge 2 ]; then other=$(cd "$2" && pwd); fi
program="$build/nytax89"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$build/data/samples/SAMPLE.NY9" "$work/"
"$build/bench/nytax89-pdf-bench-streams" "$work"
cd "$work"
export NYTAX89_DATA="$build/data"

echo "== print SAMPLE.NY9: into a PDF document against into an .LDT file"
hyperfine -N --warmup 10 --runs 200 \
  "$program print SAMPLE.NY9 --output SAMPLE.LDT" "$program print SAMPLE.NY9 --output SAMPLE.pdf"

echo "== 300 pages of a stream into a PDF document"
hyperfine -N --warmup 3 --runs 30 "$program pdf PAGES300.LDT --output PAGES300.pdf"

echo "== the peak memory of a $(($(stat -c %s DENSE30M.LDT) >> 20)) MB stream into a PDF document"
/usr/bin/time -f "%M KB peak, %e s" "$program" pdf DENSE30M.LDT --output DENSE30M.pdf

if [ -n "$other" ]; then
  echo "== --version and show SAMPLE.NY9: $other against $build"
  hyperfine -N --warmup 20 --runs 300 "$other/nytax89 --version" "$program --version"
  hyperfine -N --warmup 10 --runs 200 \
    "env NYTAX89_DATA=$other/data $other/nytax89 show SAMPLE.NY9" \
    "env NYTAX89_DATA=$build/data $program show SAMPLE.NY9"
fi
