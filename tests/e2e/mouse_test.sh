#!/bin/sh
# The mouse, sent as the SGR reports a terminal sends: a click on a menu choice types its
# key, a click on a field moves there once the field left is accepted (a refused value keeps
# the cursor), the wheel turns the pages of a form, and a click on the key bar presses the
# key. The terminal reports the mouse while the program runs and stops when it ends;
# NYTAX89_MOUSE=0 leaves it off.
set -u
. "$(dirname "$0")/tmux_harness.sh"

BINARY=$1
DATA=$2
folder=$E2E_FOLDER

# SGR reports at a 1-based row and column of the screen: a press of the left button (and
# its release), a turn of the wheel.
click() { e2e_tmux send-keys -t e2e -l "$(printf '\033[<0;%d;%dM\033[<0;%d;%dm' "$2" "$1" "$2" "$1")"; }
wheel_down() { e2e_tmux send-keys -t e2e -l "$(printf '\033[<65;40;12M')"; }
wheel_up() { e2e_tmux send-keys -t e2e -l "$(printf '\033[<64;40;12M')"; }

flags() { e2e_tmux display-message -p -t e2e '#{mouse_standard_flag}#{mouse_sgr_flag}'; }

# The 1-based row of the first screen line that shows TEXT, and the column where it starts.
row_of() { e2e_screen | grep -nF -- "$1" | head -1 | cut -d: -f1; }
column_of() { e2e_screen | sed -n "$(row_of "$1")p" | awk -v text="$1" '{ print index($0, text) }'; }

# Waits until the cursor stands on the 1-based ROW and COLUMN.
cursor_at() { [ "$(e2e_cursor)" = "$(($1 - 1)) $(($2 - 1))" ]; }
wait_for_cursor() {
  e2e_within cursor_at "$1" "$2" || e2e_fail "the cursor is at $(e2e_cursor), not at $1 $2"
}

e2e_start_program "$folder" "$DATA" "$BINARY" NYTAX89_MOUSE=1
[ "$(flags)" = 11 ] || e2e_fail "the terminal does not report the mouse in SGR form ($(flags))"

# A click on a choice types its key; Enter carries it out.
click "$(row_of "Prepare a new resident return")" 30
e2e_wait_for "Enter your choice ==> 1"
e2e_key Enter
e2e_wait_for "First name   ____"

# A click in the last name moves there; what is typed goes into it.
name_row=$(row_of "Last name")
name_column=$(($(column_of "Last name") + 12))
click "$name_row" $((name_column + 3))
wait_for_cursor "$name_row" "$name_column"
for key in S M I T H; do e2e_key "$key"; done
e2e_wait_for "Last name   SMITH"

# A refused filing status keeps the cursor when a click would leave it: the 1 typed after
# the click goes into the filing status, not into the first name.
status_row=$(row_of "Filing status (1 to 5)")
status_column=$(e2e_screen | sed -n "${status_row}p" | awk '{ print length($0) }')
click "$status_row" "$status_column"
wait_for_cursor "$status_row" "$status_column"
e2e_key 9
e2e_wait_for "Invalid value"
click "$(row_of "First name")" 20
e2e_key 1
status_shows_1() { e2e_screen | sed -n "${status_row}p" | grep -q " 1$"; }
e2e_wait_until "the 1 did not go into the filing status" status_shows_1
e2e_screen | grep -qF "First name   1" && e2e_fail "the click left the refused filing status"

# The wheel turns the pages.
wheel_down
e2e_wait_for "PAGE  2 of  7"
wheel_down
e2e_wait_for "PAGE  3 of  7"
wheel_up
e2e_wait_for "PAGE  2 of  7"

# The key bar: F8 shows the forms of the return, F10 there goes back, F10 on the form asks.
click 25 59
e2e_wait_for "FORMS STATUS"
click 25 76
e2e_wait_for "PAGE  2 of  7"
click 25 76
e2e_wait_for "OK to quit w/o saving return"
e2e_key Y
e2e_quit
[ "$(flags)" = 00 ] || e2e_fail "the mouse still reports after the end ($(flags))"

# Turned off, the terminal does not report it, and a report that comes is not taken: the
# Enter after the click finds no choice typed, and Q then ends the program from the menu.
e2e_start_program "$folder" "$DATA" "$BINARY" NYTAX89_MOUSE=0
[ "$(flags)" = 00 ] || e2e_fail "NYTAX89_MOUSE=0 left the mouse on ($(flags))"
click "$(row_of "Prepare a new resident return")" 30
e2e_key Enter
e2e_key Q
e2e_wait_for "Enter your choice ==> Q"
e2e_key Enter
e2e_expect_exit 0
echo PASS
