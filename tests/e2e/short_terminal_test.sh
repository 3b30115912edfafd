#!/bin/sh
# In a terminal of 80 x 24 the program runs without the rule under the title: every other row
# of every screen is shown, in its order, with the cursor where it belongs. Each screen is
# looked at in 80 x 25 and again in 80 x 24: the two agree but for that one row. The walk
# goes through every page of both returns, the menu pages, the dialogs and the print
# settings.
set -u
. "$(dirname "$0")/tmux_harness.sh"

BINARY=$1
DATA=$2
folder=$E2E_FOLDER

RULE=$(printf '═%.0s' $(seq 80))

# The screen with its colours, without the row after the top line in 80 x 25, and with the
# time of day masked (it may turn between two looks). The two parts are taken apart, so that
# the colours of each start afresh.
screen_now() {
  local second
  second=1
  [ "$(e2e_tmux display-message -p -t e2e '#{pane_height}')" = 25 ] && second=2
  {
    e2e_screen -e -S 0 -E 0 | sed 's/[0-9][0-9]:[0-9][0-9]/hh:mm/'
    e2e_screen -e -S "$second" -E "$((second + 22))"
  }
}
cursor() { e2e_tmux display-message -p -t e2e '#{cursor_flag} #{cursor_y} #{cursor_x}'; }

pane_height_is() { [ "$(e2e_tmux display-message -p -t e2e '#{pane_height}')" = "$1" ]; }
resize_to() {
  e2e_tmux resize-window -t e2e -x 80 -y "$1"
  e2e_wait_until "the window never became $1 rows high" pane_height_is "$1"
}

rule_on_row_2() { [ "$(e2e_screen | sed -n 2p)" = "$RULE" ]; }
looks_like() { [ "$(screen_now)" = "$1" ] && [ "$(cursor)" = "$2" ]; }

# The screen shown now must look the same in 24 rows as in 25 without row 2, and the
# cursor must stand on the same cell.
same_in_24_rows() {
  local tall tall_cursor expected_cursor flag row column
  resize_to 25
  e2e_wait_until "in 80 x 25 row 2 never showed the rule ($1)" rule_on_row_2
  tall=$(screen_now)
  tall_cursor=$(cursor)
  read -r flag row column <<EOF
$tall_cursor
EOF
  [ "$row" -ge 2 ] && row=$((row - 1))
  expected_cursor="$flag $row $column"
  resize_to 24
  if ! e2e_within looks_like "$tall" "$expected_cursor"; then
    echo "---- 80 x 25 without row 2 ($tall_cursor) ----" >&2
    echo "$tall" >&2
    e2e_fail "$1 differs in 80 x 24 (cursor $(cursor), expected $expected_cursor)"
  fi
  echo "same in 80 x 24: $1"
}

# Each page of the form from page 1: PgDn and a look, until page 1 is back.
every_page() {
  local pages page
  pages=$1
  page=1
  while :; do
    e2e_wait_for "PAGE $(printf '%2d' "$page") of $(printf '%2d' "$pages")"
    same_in_24_rows "$2 page $page"
    [ "$page" -lt "$pages" ] || break
    page=$((page + 1))
    e2e_key NPage
  done
}

cp "$DATA/samples/SAMPLE.R89" "$folder/" || e2e_fail "no federal sample return"
E2E_ROWS=24
e2e_start_program "$folder" "$DATA" "$BINARY"
e2e_screen | grep -qF "Please enlarge" && e2e_fail "80 x 24 shows the notice"
same_in_24_rows "the main menu"
e2e_key F1
e2e_wait_for "FUNCTION KEY HELP"
same_in_24_rows "the help of the main menu"
e2e_key Space

e2e_choose 4
e2e_wait_for "SETUP (PAGE 1 OF 2)"
same_in_24_rows "setup page 1"
e2e_key NPage
e2e_wait_for "SETUP (PAGE 2 OF 2)"
same_in_24_rows "setup page 2"
e2e_key F10

# The resident return, its dialogs, and a save over a saved return.
e2e_choose 1
e2e_wait_for "First name"
e2e_type JOHN
e2e_key Tab
every_page 7 IT-201
e2e_key NPage
e2e_wait_for "PAGE  1 of  7"
e2e_key F1
e2e_wait_for "FUNCTION KEY HELP"
same_in_24_rows "the help of the form"
e2e_key Space
e2e_wait_for "PAGE  1 of  7"
e2e_key F5
e2e_wait_for "CALCULATOR"
same_in_24_rows "the calculator"
e2e_key F10
e2e_wait_for "PAGE  1 of  7"
e2e_key F8
e2e_wait_for "FORMS STATUS"
same_in_24_rows "the forms status"
e2e_key Escape
e2e_wait_for "PAGE  1 of  7"
e2e_key F3
e2e_wait_for "PRIME FROM A FEDERAL RETURN"
same_in_24_rows "the list of federal returns"
e2e_key Escape
e2e_wait_for "PAGE  1 of  7"
e2e_key F7
e2e_wait_for "PRINT SETTINGS"
same_in_24_rows "the print settings"
for step in 1 2 3 4; do e2e_key Down; done
e2e_key N
e2e_key F2
e2e_wait_for "SELECT THE FORMS TO PRINT"
same_in_24_rows "the forms to print"
e2e_key Escape
e2e_wait_for "PAGE  1 of  7"
e2e_key F2
e2e_wait_for "SAVE THE RETURN"
same_in_24_rows "the save screen"
e2e_type SHORT
e2e_key F2
e2e_wait_for "PAGE  1 of  7"
[ -f "$folder/SHORT.NY9" ] || e2e_fail "the save wrote no SHORT.NY9"
e2e_key F2
e2e_wait_for "SAVE THE RETURN"
e2e_key F2
e2e_wait_for "A return with this name is saved already."
same_in_24_rows "the replace question"
e2e_key 1
e2e_key Enter
e2e_wait_for "PAGE  1 of  7"
[ -f "$folder/SHORT.BAK" ] || e2e_fail "the second save kept no SHORT.BAK"
e2e_type JOHNNY
e2e_key Tab
e2e_key Escape
e2e_wait_for "OK to quit w/o saving return"
same_in_24_rows "the quit question"
e2e_key Y

e2e_choose N
e2e_wait_for "PAGE  1 of  6"
every_page 6 IT-203
e2e_key Escape

# The lists of saved returns.
for choice in "2 LOAD A SAVED RETURN" "3 PRINT SAVED RETURNS" "6 DELETE SAVED RETURNS" \
  "7 RESTORE FROM BACKUPS"; do
  set -- $choice
  key=$1
  shift
  e2e_choose "$key"
  e2e_wait_for "$*"
  same_in_24_rows "$*"
  e2e_key Escape
done

e2e_quit
echo PASS
