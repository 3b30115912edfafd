#!/bin/sh
# The PDF writer module of an installation under another prefix than the one configured:
# the installed program links none of cairo, FreeType and fontconfig, finds the module in
# lib/nytax89 of its own prefix and makes a PDF document with it; with the module damaged,
# PDF output is refused by name and the rest of the program works.
set -u
BUILD=$1
parent=$(mktemp -d)
trap 'rm -rf "$parent"' EXIT
fail() { echo "$*"; exit 1; }

cmake --install "$BUILD" --prefix "$parent/prefix" >/dev/null || fail "cmake --install failed"
program=$parent/prefix/bin/nytax89
module=$parent/prefix/lib/nytax89/nytax89-pdf.so
[ -f "$module" ] || fail "no module in lib/nytax89"
linked=$(ldd "$program" | grep -E 'cairo|freetype|fontconfig')
[ -z "$linked" ] || fail "the program links $linked"

mkdir "$parent/run"
cd "$parent/run" || exit 1
cp "$BUILD/data/samples/SAMPLE.NY9" .
printf '\r\n   JOHN SMITH\r\n\f' > SMITH.LDT
env -u NYTAX89_DATA "$program" pdf SMITH.LDT --output SMITH.pdf 2>&1 ||
  fail "the installed program made no PDF document"
pdfinfo SMITH.pdf | grep -q '^Pages: *1$' || fail "SMITH.pdf is no one-page document"

echo "not a shared object" > "$module"
output=$(env -u NYTAX89_DATA "$program" pdf SMITH.LDT --output BROKEN.pdf 2>&1)
status=$?
[ "$status" -eq 1 ] || fail "a damaged module gave status $status: $output"
case "$output" in
  "nytax89: PDF output is not available ($module: "*")") ;;
  *) fail "a damaged module gave: $output" ;;
esac
[ ! -e BROKEN.pdf ] || fail "a damaged module left BROKEN.pdf"
output=$(env -u NYTAX89_DATA "$program" show SAMPLE.NY9 2>&1) ||
  fail "show failed beside a damaged module: $output"
echo "$output" | grep -q "MORGAN" || fail "show printed no return: $output"
echo "the installed program found its PDF module"
