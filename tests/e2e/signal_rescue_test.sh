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
folder=$E2E_FOLDER

show_return() {
  cp "$folder/$1" "$folder/SHOWN.NY9"
  (cd "$folder" && NYTAX89_DATA="$DATA" "$BINARY" show SHOWN.NY9) ||
    e2e_fail "$1 does not load as a return"
}

# A first run writes RO89.OPT, which the runs ended by a signal must leave alone.
e2e_start_program "$folder" "$DATA" "$BINARY"
e2e_quit
options_before=$(cat "$folder/RO89.OPT")

for ending in "HUP 129" "TERM 143"; do
  set -- $ending
  rm -f "$folder"/*.SAV
  # A new return without a name: TAX89.SAV.
  e2e_start_program "$folder" "$DATA" "$BINARY"
  e2e_choose 1
  e2e_wait_for "First name"
  e2e_type MARY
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
e2e_start_program "$folder" "$DATA" "$BINARY"
e2e_choose 1
e2e_wait_for "First name"
e2e_type JOHN
e2e_key Tab
e2e_key F2
e2e_wait_for "File name of the return"
e2e_type TEST
e2e_key Tab
e2e_key F2
e2e_wait_for "F2 Save"
e2e_type SMITH
e2e_key Tab
e2e_wait_for "Last name   SMITH"
kill -s HUP "$(e2e_program_pid)"
e2e_expect_exit 129
show_return TEST.SAV | grep -q "SMITH" || e2e_fail "TEST.SAV lacks the change"
show_return TEST.SAV | grep -q "JOHN" || e2e_fail "TEST.SAV lacks the saved value"
show_return TEST.NY9 | grep -q "SMITH" && e2e_fail "the hang-up changed TEST.NY9"

# Nothing changed since the load: nothing to keep.
rm -f "$folder"/*.SAV
e2e_start_program "$folder" "$DATA" "$BINARY"
e2e_choose 2
e2e_wait_for "TEST"
e2e_key Y
e2e_key F2
e2e_wait_for "First name   JOHN"
kill -s TERM "$(e2e_program_pid)"
e2e_expect_exit 143
ls "$folder"/*.SAV >/dev/null 2>&1 && e2e_fail "a return without changes was written"

# SIGQUIT takes its course (a core dump where allowed) after the terminal is back.
e2e_start_program "$folder" "$DATA" "$BINARY"
e2e_choose 1
e2e_wait_for "First name"
[ -f "$folder/TEMP!.S89" ] || e2e_fail "no work file while a return is open"
kill -s QUIT "$(e2e_program_pid)"
e2e_expect_exit 131
[ -e "$folder/TEMP!.S89" ] && e2e_fail "SIGQUIT left the work file"
echo PASS
