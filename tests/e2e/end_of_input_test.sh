#!/bin/sh
# When the terminal's input is at its end (here stdin from /dev/null) the program ends as on
# a hang-up, within a second, instead of reading nothing over and over at a full core; the
# screen and the terminal modes are given back.
set -u
. "$(dirname "$0")/tmux_harness.sh"

BINARY=$1
DATA=$2
folder=$E2E_FOLDER

e2e_start sh -c 'cd "$1" && start=$(date +%s%N) &&
  NYTAX89_DATA="$2" "$3" </dev/null; status=$?
  echo "[ran $((($(date +%s%N) - start) / 1000000)) ms]"; exit $status' sh "$folder" "$DATA" "$BINARY"
e2e_expect_exit "129"
ran=$(e2e_screen | sed -n 's/.*\[ran \([0-9]*\) ms\].*/\1/p' | tail -1)
[ -n "$ran" ] || e2e_fail "the run time was not shown"
echo "the program ended $ran ms after it started"
[ "$ran" -lt 1000 ] || e2e_fail "the program took $ran ms to end at the end of its input"
e2e_screen | grep -qF "Enter your choice" && e2e_fail "the program's screen stayed"
echo PASS
