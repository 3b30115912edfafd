#!/bin/sh
# A second interactive start in a folder where the program runs ends at once with exit 8
# and its message, touching no file; in another folder it starts.
# Usage: second_instance_test.sh PROGRAM DATA
set -u
. "$(dirname "$0")/tmux_harness.sh"

BINARY=$1
DATA=$2
folder=$E2E_FOLDER/running
other=$E2E_FOLDER/other
mkdir "$folder" "$other"

listing() { (cd "$1" && ls -lA --time-style=full-iso && cat ./* 2>/dev/null | cksum); }

e2e_start_program "$folder" "$DATA" "$BINARY"
e2e_choose 1
e2e_wait_for "First name"
before=$(listing "$folder")
status=0
(cd "$folder" && NYTAX89_DATA="$DATA" "$BINARY" </dev/null >"$other/out" 2>"$other/err") ||
  status=$?
[ "$status" = 8 ] || e2e_fail "the second start ended with $status, not 8"
[ "$(cat "$other/err")" = "nytax89 is already running in this folder" ] ||
  e2e_fail "the second start said '$(cat "$other/err")'"
[ -s "$other/out" ] && e2e_fail "the second start wrote to its terminal"
after=$(listing "$folder")
[ "$after" = "$before" ] || e2e_fail "the second start touched the folder: $before / $after"
# The command-line subcommands use work files of their own and still run.
(cd "$folder" && NYTAX89_DATA="$DATA" "$BINARY" prime "$DATA/samples/SAMPLE.R89" -o "$other/P.NY9") ||
  e2e_fail "a subcommand was refused beside the program"
# The new return holds no change, so leaving it asks nothing.
e2e_key Escape
e2e_wait_for "MAIN MENU"
e2e_quit
echo PASS
