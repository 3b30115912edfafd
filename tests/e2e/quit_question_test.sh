#!/bin/sh
# The quit question follows the changes: a change typed after a save brings it back, a new
# save silences it again.
set -u
. "$(dirname "$0")/tmux_harness.sh"

BINARY=$1
DATA=$2
folder=$(mktemp -d)
trap 'e2e_stop; rm -rf "$folder"' EXIT

type_text() {
  text=$1
  while [ -n "$text" ]; do
    rest=${text#?}
    e2e_key "${text%"$rest"}"
    text=$rest
  done
}

e2e_start sh -c 'cd "$1" && NYTAX89_DATA="$2" exec "$3"' sh "$folder" "$DATA" "$BINARY"
e2e_wait_for "Enter your choice"
e2e_key 1
e2e_key Enter
e2e_wait_for "First name"
type_text JANE
e2e_key Tab
e2e_key F2
e2e_wait_for "File name of the return"
type_text QUIT
e2e_key F2
e2e_wait_for "F2 Save"
[ -f "$folder/QUIT.NY9" ] || e2e_fail "F2 on the save screen wrote no QUIT.NY9"

# A change after the save: Esc asks, and No stays on the form.
type_text DOE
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
e2e_wait_for "Enter your choice"
e2e_key Q
e2e_key Enter
e2e_expect_exit 0
echo PASS
