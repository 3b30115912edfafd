#!/bin/sh
# Ctrl-Z, from the program started in an interactive shell, stops it and gives the terminal
# back to the shell in the modes it had; fg brings the program back with its screen drawn
# again as it was, taking keys where they were typed. Where nothing could continue it (a
# shell without job control, the stop ignored) the program does not stop and goes on.
set -u
. "$(dirname "$0")/tmux_harness.sh"

BINARY=$1
DATA=$2
folder=$E2E_FOLDER

command -v bash >/dev/null 2>&1 || { echo "bash is not installed: skipping"; exit 77; }

type_line() {
  e2e_tmux send-keys -t e2e -l "$1"
  e2e_key Enter
}

# Waits until the program's screen is shown (1) or the shell's (0).
full_screen_is() { [ "$(e2e_tmux display-message -p -t e2e '#{alternate_on}')" = "$1" ]; }
wait_for_full_screen() { e2e_wait_until "the full screen is not $1" full_screen_is "$1"; }

e2e_start env PS1='prompt$ ' bash --norc --noprofile -i
e2e_wait_for 'prompt$'
type_line "cd '$folder' && stty -g >before.modes && NYTAX89_DATA='$DATA' '$BINARY'"
e2e_choose 1
e2e_wait_for "First name   ____"
for key in J O; do e2e_key "$key"; done
e2e_wait_for "First name   JO"

e2e_key C-z
wait_for_full_screen 0
e2e_wait_for "Stopped"
type_line "stty -g >stopped.modes; echo modes-written"
e2e_wait_for "modes-written"
cmp -s "$folder/before.modes" "$folder/stopped.modes" ||
  e2e_fail "the stopped program left the terminal in other modes"

type_line fg
wait_for_full_screen 1
e2e_wait_for "First name   JO"
e2e_wait_for "IT-201 RESIDENT RETURN"
e2e_key E
e2e_wait_for "First name   JOE"

e2e_key Escape
e2e_wait_for "OK to quit w/o saving return"
e2e_key Y
e2e_wait_for "Enter your choice"
e2e_key Q
e2e_key Enter
e2e_wait_for 'prompt$'

# Started with the stop ignored, the program has no shell to continue it: it goes on.
type_line "clear; (trap '' TSTP; NYTAX89_DATA='$DATA' exec '$BINARY')"
e2e_wait_for "Enter your choice"
e2e_key C-z
e2e_key 4
e2e_wait_for "Enter your choice ==> 4"
e2e_screen | grep -qF "Stopped" && e2e_fail "the program stopped with the stop ignored"
e2e_key Q
e2e_key Enter
e2e_wait_for 'prompt$'
type_line "exit"
e2e_expect_exit 0

# In the wrapper's own shell, without job control, Ctrl-Z only draws the screen again.
e2e_start_program "$folder" "$DATA" "$BINARY"
e2e_key C-z
e2e_key 4
e2e_wait_for "Enter your choice ==> 4"
e2e_quit
echo PASS
