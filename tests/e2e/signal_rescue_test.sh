#!/bin/sh
# A hang-up or SIGTERM with unsaved changes keeps the return in NAME.SAV, which loads as a
# return with the values typed; the terminal is given back, the work file removed and
# RO89.OPT left as it was. Without changes nothing is written. SIGQUIT gives the terminal
# back and removes the work file.
# Usage: signal_rescue_test.sh PROGRAM DATA
set -u
. "$(dirname "$0")/tmux_harness.sh"

BINARY=$1
DATA=$2
folder=$(mktemp -d)
trap 'e2e_stop; rm -rf "$folder"' EXIT

start_program() {
  e2e_start sh -c 'cd "$1" && NYTAX89_DATA="$2" exec "$3"' sh "$folder" "$DATA" "$BINARY"
  e2e_wait_for "Enter your choice"
}

type_text() {
  text=$1
  while [ -n "$text" ]; do
    rest=${text#?}
    e2e_key "${text%"$rest"}"
    text=$rest
  done
}

choose() {
  e2e_key "$1"
  e2e_key Enter
}

show_return() {
  cp "$folder/$1" "$folder/SHOWN.NY9"
  (cd "$folder" && NYTAX89_DATA="$DATA" "$BINARY" show SHOWN.NY9) ||
    e2e_fail "$1 does not load as a return"
}

# A first run writes RO89.OPT, which the runs ended by a signal must leave alone.
start_program
choose Q
e2e_expect_exit 0
options_before=$(cat "$folder/RO89.OPT")

for ending in "HUP 129" "TERM 143"; do
  set -- $ending
  rm -f "$folder"/*.SAV
  # A new return without a name: TAX89.SAV.
  start_program
  choose 1
  e2e_wait_for "First name"
  type_text MARY
  e2e_key Tab
  e2e_wait_for "First name   MARY"
  kill -s "$1" "$(e2e_program_pid)"
  e2e_expect_exit "$2"
  [ -f "$folder/TAX89.SAV" ] || e2e_fail "SIG$1 kept no TAX89.SAV"
  [ -e "$folder/TEMP!.S89" ] && e2e_fail "SIG$1 left the work file"
  [ "$(cat "$folder/RO89.OPT")" = "$options_before" ] || e2e_fail "SIG$1 changed RO89.OPT"
  show_return TAX89.SAV | grep -q "MARY" || e2e_fail "TAX89.SAV lacks the name typed"
done

# A saved return changed afterwards: NAME.SAV holds the change, NAME.NY9 stays as saved.
start_program
choose 1
e2e_wait_for "First name"
type_text JOHN
e2e_key Tab
e2e_key F2
e2e_wait_for "File name of the return"
type_text TEST
e2e_key Tab
e2e_key F2
e2e_wait_for "F2 Save"
type_text SMITH
e2e_key Tab
e2e_wait_for "Last name   SMITH"
kill -s HUP "$(e2e_program_pid)"
e2e_expect_exit 129
show_return TEST.SAV | grep -q "SMITH" || e2e_fail "TEST.SAV lacks the change"
show_return TEST.SAV | grep -q "JOHN" || e2e_fail "TEST.SAV lacks the saved value"
show_return TEST.NY9 | grep -q "SMITH" && e2e_fail "the hang-up changed TEST.NY9"

# Nothing changed since the load: nothing to keep.
rm -f "$folder"/*.SAV
start_program
choose 2
e2e_wait_for "TEST"
e2e_key Y
e2e_key F2
e2e_wait_for "First name   JOHN"
kill -s TERM "$(e2e_program_pid)"
e2e_expect_exit 143
ls "$folder"/*.SAV >/dev/null 2>&1 && e2e_fail "a return without changes was written"

# SIGQUIT takes its course (a core dump where allowed) after the terminal is back.
start_program
choose 1
e2e_wait_for "First name"
[ -f "$folder/TEMP!.S89" ] || e2e_fail "no work file while a return is open"
kill -s QUIT "$(e2e_program_pid)"
e2e_expect_exit 131
[ -e "$folder/TEMP!.S89" ] && e2e_fail "SIGQUIT left the work file"
echo PASS
