#!/bin/sh
# The quit question follows the changes: a change typed after a save brings it back, a new
# save silences it again.
set -u
. "$(dirname "$0")/tmux_harness.sh"

BINARY=$1
DATA=$2
folder=$E2E_FOLDER

e2e_start_program "$folder" "$DATA" "$BINARY"
e2e_choose 1
e2e_wait_for "First name"
e2e_type JANE
e2e_key Tab
e2e_key F2
e2e_wait_for "File name of the return"
e2e_type QUIT
e2e_key F2
e2e_wait_for "F2 Save"
[ -f "$folder/QUIT.NY9" ] || e2e_fail "F2 on the save screen wrote no QUIT.NY9"

# A change after the save: Esc asks, and No stays on the form.
e2e_type DOE
e2e_key Tab
e2e_key Escape
e2e_wait_for "OK to quit w/o saving return"
e2e_key N
e2e_wait_for "TAX ="

# Saved again, over the first save: Esc leaves at once.
e2e_key F2
e2e_wait_for "File name of the return"
e2e_key F2
e2e_wait_for "is saved already"
e2e_key 2
e2e_key Enter
e2e_wait_for "F2 Save"
e2e_key Escape
e2e_quit
echo PASS
