#!/bin/sh
# Started in a folder without the form catalogue (and no data folder to fall back on), the
# program ends with exit code 8, says why on standard error, gives the terminal back and
# writes no options file.
set -u
. "$(dirname "$0")/tmux_harness.sh"

BINARY=$1
folder=$E2E_FOLDER

e2e_start sh -c 'cd "$1" && NYTAX89_DATA="$1/none" exec "$2" 2>"$1/stderr"' sh "$folder" "$BINARY"
e2e_expect_exit 8
grep -qF "FORMS.S89 file not found" "$folder/stderr" ||
  e2e_fail "no message on standard error: $(cat "$folder/stderr")"
[ -e "$folder/RO89.OPT" ] && e2e_fail "RO89.OPT was written"
echo PASS
