#!/bin/sh
# The terminal backend on a real terminal: glyphs, colours, key codes, a resize.
# Usage: term_probe_test.sh PROBE TERM colour|no-colour|c-locale
# c-locale runs the probe in the C locale, where it must still show the glyphs.
set -u
. "$(dirname "$0")/tmux_harness.sh"

PROBE=$1
E2E_TERM=$2
MODE=${3:-colour}
[ "$MODE" = no-colour ] && E2E_NO_COLOR=1

if [ "$MODE" = c-locale ]; then
  e2e_start env LANG=C LC_ALL=C "$PROBE"
else
  e2e_start "$PROBE"
fi
e2e_wait_for "nytax89 terminal probe"

# Code page 437 bytes as their glyphs: the box, the shades, the bottom-right corner.
screen=$(e2e_screen)
echo "$screen" | grep -qF "╔══════════════════╗" || e2e_fail "top of the box"
echo "$screen" | grep -qF "║ Shades ░▒▓█" || e2e_fail "box side and shades"
echo "$screen" | grep -qF "╚══════════════════╝" || e2e_fail "bottom of the box"
[ "$(echo "$screen" | sed -n 25p | cut -c80)" = "Z" ] || e2e_fail "the last cell of row 25"

# PC colours in PC order: the title is 0x1E (yellow on blue), the box 0x4E (yellow on
# red), "Edit me" 0x70 (black on light grey). Yellow is bright: a colour of its own with
# 256 colours, bold brown with the eight of TERM=screen.
if [ -n "${E2E_NO_COLOR:-}" ]; then
  e2e_expect_style "nytax89" 1
  e2e_expect_style "Edit me" 7
elif [ "$E2E_TERM" = screen ]; then
  e2e_expect_style "nytax89" 1 33 44
  e2e_expect_style "╔" 1 33 41
  e2e_expect_style "Edit me" 30 47
else
  e2e_expect_style "nytax89" 93 44
  e2e_expect_style "╔" 93 41
  e2e_expect_style "Edit me" 30 47
fi

for pair in "F1 181" "F5 185" "C-End 239" "BTab 137" "NPage 203" "PPage 195" "Escape 27" \
  "Home 193" "End 201" "Up 194" "DC 205" "IC 204" "BSpace 8" "Enter 13" "C-j 13" "a 97" \
  "M-x 167" "Tab 9"; do
  set -- $pair
  e2e_key "$1"
  e2e_wait_for "key: $2."
done
e2e_wait_for "keys read: 18."

# A sequence the terminal description does not know is dropped whole: it neither acts
# as Esc nor types its characters.
e2e_tmux send-keys -t e2e -l "$(printf '\033[99~')"
e2e_key b
e2e_wait_for "key: 98."
e2e_screen | grep -qF "keys read: 19." || e2e_fail "the unknown sequence was read as keys"

# A terminal smaller than the PC screen shows a notice until it is large enough again.
e2e_tmux resize-window -t e2e -x 60 -y 20
e2e_wait_for "Please enlarge the terminal to at least 80 x 25"
e2e_tmux resize-window -t e2e -x 80 -y 25
e2e_wait_for "nytax89 terminal probe"
e2e_screen | grep -qF "╚══════════════════╝" || e2e_fail "the box after the resize"

e2e_key F10
e2e_expect_exit 0
echo "PASS ($E2E_TERM, $MODE)"
