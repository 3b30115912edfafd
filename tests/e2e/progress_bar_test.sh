#!/bin/sh
# `recalc` over a dozen returns, one of them damaged, draws its progress bar on standard
# error when that is a terminal: through `script`, which gives the program a terminal and
# copies every byte sent to it, the bar grows file by file, is taken off its line for the
# message, and is gone at the end. With standard error on a pipe only the message comes.
# `show` draws it when its output goes to a file, not when it goes to the terminal.
set -u
BINARY=$1
DATA=$2

if ! command -v script >/dev/null 2>&1; then
  echo "script is not installed: skipping"
  exit 77
fi

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Runs the command line on a terminal of its own; what it sent to the terminal goes to
# standard output. Standard input is no terminal, so that `script` gives the terminal no
# size and the program counts it as 80 columns.
on_terminal() { script -q -e -c "$1" /dev/null </dev/null; }

# The bar after $1 of 12 files: 40 columns, 12 files.
bar() {
  filled=$(($1 * 40 / 12))
  printf '\r[%s%s] %d/12' "$(printf "%${filled}s" '' | tr ' ' '#')" \
    "$(printf "%$((40 - filled))s" '' | tr ' ' '.')" "$1"
}
# Blanks over the bar after $1 files, the cursor back at the line's start.
cleared() { printf '\r%*s\r' "$(($(bar "$1" | wc -c) - 1))" ''; }
message='nytax89: R06.NY9: Error loading tax return: cut short at byte 100'

cd "$folder" || fail "no folder"
export NYTAX89_DATA="$DATA"
for n in 01 02 03 04 05 06 07 08 09 10 11 12; do cp "$DATA/samples/SAMPLE.NY9" "R$n.NY9"; done
head -c 100 "$DATA/samples/SAMPLE.NY9" >R06.NY9

on_terminal "'$BINARY' recalc R*.NY9" >sent
[ $? -eq 1 ] || fail "recalc on a terminal did not end with status 1"
{
  for done in 0 1 2 3 4 5; do bar $done; done
  cleared 5
  printf '%s\r\n' "$message"
  for done in 6 7 8 9 10 11; do bar $done; done
  cleared 11
} >expected
cmp -s sent expected || fail "the terminal got $(od -c sent | head -20)"

"$BINARY" recalc R*.NY9 2>errors
[ $? -eq 1 ] || fail "recalc on a pipe did not end with status 1"
printf '%s\n' "$message" >expected
cmp -s errors expected || fail "standard error on a pipe got $(od -c errors | head -20)"

rm R06.NY9
on_terminal "'$BINARY' show --json R*.NY9 >shown.json" >sent
grep -q "$(printf '\r\\[\\.')" sent || fail "show into a file drew no bar: $(od -c sent | head)"
[ "$(wc -l <shown.json)" -eq 11 ] || fail "show into a file wrote $(wc -l <shown.json) lines"
on_terminal "'$BINARY' show --json R*.NY9" >sent
grep -q "$(printf '\r\\[')" sent && fail "show onto the terminal drew the bar over its output"
[ "$(grep -c '"name"' sent)" -ge 11 ] || fail "show onto the terminal showed no returns"
echo PASS
