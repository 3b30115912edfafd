#!/bin/sh
# While the terminal is smaller than 80 x 25 the program shows a notice and takes no key:
# what is typed then never reaches the form nobody can see. Enlarged, the form is back as
# it was and takes keys again.
set -u
. "$(dirname "$0")/tmux_harness.sh"

BINARY=$1
DATA=$2
folder=$(mktemp -d)
trap 'e2e_stop; rm -rf "$folder"' EXIT

e2e_start sh -c 'cd "$1" && NYTAX89_DATA="$2" exec "$3"' sh "$folder" "$DATA" "$BINARY"
e2e_wait_for "Enter your choice"
e2e_key 1
e2e_key Enter
e2e_wait_for "First name   ____"

e2e_tmux resize-window -t e2e -x 50 -y 20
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
e2e_wait_for "Enter your choice"
e2e_key Q
e2e_key Enter
e2e_expect_exit 0
