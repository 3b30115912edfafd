#!/bin/sh
# A return typed in, saved with F2 under a name and a description, is listed and loaded
# with its values in a new run of the program, and choice 6 deletes it only after its
# question is answered.
set -u
. "$(dirname "$0")/tmux_harness.sh"

BINARY=$1
DATA=$2
folder=$E2E_FOLDER

quit_program() {
  e2e_wait_for "MAIN MENU"
  e2e_quit
}

# A new resident return with a name, saved as TEST.
e2e_start_program "$folder" "$DATA" "$BINARY"
e2e_choose 1
e2e_wait_for "First name"
e2e_type JOHN
e2e_key Tab
e2e_type SMITH
e2e_key Tab
e2e_key F2
e2e_wait_for "File name of the return"
e2e_type TEST
e2e_key Tab
e2e_type "MY FIRST RETURN"
e2e_key F2
e2e_wait_for "F2 Save"
[ -f "$folder/TEST.NY9" ] || e2e_fail "F2 on the save screen wrote no TEST.NY9"
[ -e "$folder/TEST.BAK" ] && e2e_fail "a new return got a backup"
# Saved: Esc leaves the return without asking.
e2e_key Escape
quit_program

# Loaded in a new run: the list shows it with its description, and its values are back.
e2e_start_program "$folder" "$DATA" "$BINARY"
e2e_choose 2
e2e_wait_for "MY FIRST RETURN"
e2e_screen | grep -q "TEST .*MY FIRST RETURN" || e2e_fail "TEST is not listed with its description"
e2e_key Y
e2e_key F2
e2e_wait_for "First name   JOHN"
e2e_wait_for "Last name   SMITH"
# Loaded and not changed since: Esc leaves without a question.
e2e_key Escape
e2e_wait_for "MAIN MENU"

# Deleted with choice 6 once the question is answered.
e2e_wait_for "MAIN MENU"
e2e_choose 6
e2e_wait_for "Mark the returns to delete"
e2e_key D
e2e_key F2
e2e_wait_for "confirm delete"
[ -f "$folder/TEST.NY9" ] || e2e_fail "TEST.NY9 was deleted before the question was answered"
e2e_key Y
e2e_wait_for "MAIN MENU"
[ -e "$folder/TEST.NY9" ] && e2e_fail "TEST.NY9 was not deleted"
quit_program
echo PASS
