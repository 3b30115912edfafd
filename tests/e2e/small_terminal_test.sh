#!/bin/sh
# While the terminal is smaller than 80 x 24 the program shows a notice and takes no key:
# what is typed then never reaches the form nobody can see. Enlarged, the form is back as
# it was and takes keys again. Ctrl-C or Esc at the notice ends the program as a hang-up
# does: unsaved work is kept in a .SAV file.
set -u
. "$(dirname "$0")/tmux_harness.sh"

BINARY=$1
DATA=$2
folder=$E2E_FOLDER

e2e_start_program "$folder" "$DATA" "$BINARY"
e2e_choose 1
e2e_wait_for "First name   ____"

e2e_tmux resize-window -t e2e -x 50 -y 20
e2e_wait_for "Please enlarge the terminal to at least 80 x 24"
e2e_wait_for "(it is 50 x 20 now)."
e2e_key Z
e2e_key Z
e2e_key Tab
e2e_key Z

e2e_tmux resize-window -t e2e -x 80 -y 25
e2e_wait_for "First name   ____"
if e2e_screen | grep -qE "name   Z"; then
  e2e_fail "keys typed while the notice was shown reached the form"
fi
e2e_key A
e2e_wait_for "First name   A "

e2e_key Escape
e2e_wait_for "OK to quit w/o saving return"
e2e_key Y
e2e_quit

# Ctrl-C at the notice, with a change typed: the change is kept in TAX89.SAV.
e2e_start_program "$folder" "$DATA" "$BINARY"
e2e_choose 1
e2e_wait_for "First name   ____"
e2e_key B
e2e_key Tab
e2e_tmux resize-window -t e2e -x 70 -y 12
e2e_wait_for "(it is 70 x 12 now)."
e2e_key C-c
e2e_expect_exit 129
[ -f "$folder/TAX89.SAV" ] || e2e_fail "Ctrl-C at the notice kept no TAX89.SAV"
rm "$folder/TAX89.SAV"

# Esc at the notice on the main menu, with nothing to keep.
e2e_start_program "$folder" "$DATA" "$BINARY"
e2e_tmux resize-window -t e2e -x 79 -y 30
e2e_wait_for "(it is 79 x 30 now)."
e2e_key Escape
e2e_expect_exit 129
ls "$folder"/*.SAV >/dev/null 2>&1 && e2e_fail "Esc at the notice kept a .SAV without changes"
echo PASS
