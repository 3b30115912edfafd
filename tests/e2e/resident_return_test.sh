#!/bin/sh
# A new resident return typed in on the shipped IT-201: the filer's name, filing status,
# exemptions and wages give the tax on row 24 after F4; an attaching statement opened with
# F6 on line 16 feeds the line and the tax when the form comes back; Esc asks before
# leaving an unsaved return (N stays, Y leaves), and Q ends the program with exit code 0,
# the options written and the work file gone.
set -u
. "$(dirname "$0")/tmux_harness.sh"

BINARY=$1
DATA=$2
folder=$E2E_FOLDER

cursor_column() { e2e_cursor | cut -d' ' -f2; }
# The screen row (1-based) the cursor stands on.
cursor_line() { e2e_screen | sed -n "$(($(e2e_cursor | cut -d' ' -f1) + 1))p"; }
screen_line() { e2e_screen | sed -n "$1p"; }
cursor_line_shows() { cursor_line | grep -qF -- "$1"; }

# Types TEXT into the field at the cursor and waits until the field shows it, so that every
# key typed has been taken before the next one is sent.
type_into() {
  e2e_type "$1"
  e2e_wait_until "the field never showed '$1'" cursor_line_shows "$1"
}

# Presses KEY and waits until the cursor has moved.
cursor_left() { [ "$(e2e_cursor)" != "$1" ]; }
move_with() {
  local before
  before=$(e2e_cursor)
  e2e_key "$1"
  e2e_wait_until "$1 did not move the cursor from $before" cursor_left "$before"
}

# Tabs to the field on the screen line that shows CAPTION, the one in COLUMN (0-based) when
# given; fails once Tab has come round to where it started.
go_to_field() {
  local start
  start=$(e2e_cursor)
  until cursor_line_shows "$1" && { [ -z "${2:-}" ] || [ "$(cursor_column)" = "$2" ]; }; do
    move_with Tab
    [ "$(e2e_cursor)" != "$start" ] || e2e_fail "no field on the line '$1' ${2:+in column $2}"
  done
}

# Waits until a line of the screen matches the basic regular expression PATTERN.
screen_matches() { e2e_screen | grep -q -- "$1"; }
wait_for_match() { e2e_wait_until "the screen never matched '$1'" screen_matches "$1"; }

# Waits until screen line ROW starts with TEXT.
line_begins() { case "$(screen_line "$1")" in "$2"*) true ;; *) false ;; esac; }
wait_for_line() { e2e_wait_until "line $1 never began with '$2'" line_begins "$1" "$2"; }

# The result line as it stands on row 24: "TAX = " at column 4 with the amount right-aligned
# in columns 15-24, then "  BALANCE DUE = " at column 25 with the amount in columns 41-50.
result_line() { printf '   %-11s%10s%-16s%10s' "TAX = " "$1" "  BALANCE DUE = " "$2"; }

e2e_start_program "$folder" "$DATA" "$BINARY"
e2e_choose 1

# Page 1: the filer, married filing jointly (status 2) with two exemptions.
e2e_wait_for "First name"
[ -f "$folder/TEMP!.S89" ] || e2e_fail "the new return has no work file TEMP!.S89"
go_to_field "First name"
type_into JOHN
move_with Tab
type_into SMITH
move_with Tab
go_to_field "Filing status"
# The one-character field is full with its key: the cursor moves on by itself.
move_with 2
go_to_field "Number of exemptions"
type_into 2
move_with Tab
e2e_wait_for "First name   JOHN"
wait_for_match "Last name   SMITH"
wait_for_match "Filing status .* 2$"
wait_for_match "Number of exemptions .* 2$"

# Page 2: wages of $30,000.00. Federal AGI 30,000.00 less the standard deduction of status 2
# (9,500.00) is a taxable income of 20,500.00, taxed at the midpoint of its $50 bracket:
# 690 + (20,525 - 16,000) x 0.06 = 961.50, rounded to 962.00 dollars. The household credit
# for a federal AGI up to 32,000.00 is 15.00 + 2 exemptions x 5.00 = 25.00: the tax is 937.00.
e2e_key NPage
e2e_wait_for "Wages, salaries"
go_to_field "Wages, salaries"
amount_column=$(cursor_column)
type_into 30000
e2e_key F4
wait_for_line 24 "$(result_line 937.00 937.00)"
cursor_line | grep -q "Wages, salaries.* 30000.00$" || e2e_fail "the wages do not show 30000.00"

# F6 on the amount of line 16 opens its attaching statement; its line of 1,000.00 becomes the
# total at once.
go_to_field "Other income, identify" "$amount_column"
e2e_key F6
e2e_wait_for "ATTACHING STATEMENT"
e2e_wait_for "Title of this statement"
go_to_field "   1   "
type_into "JURY DUTY"
move_with Tab
type_into 1000
move_with Tab
wait_for_match "Total of lines 1 to 45 .* 1000.00$"

# Back on the form, line 16 holds the statement's total and says so. Taxable income
# 21,500.00: 690 + (21,525 - 16,000) x 0.06 = 1,021.50, rounded to 1,022.00; less the
# same credit of 25.00, the tax is 997.00.
e2e_key F10
e2e_wait_for "IT-201 RESIDENT RETURN"
e2e_wait_for "FEDERAL INCOME AND ADJUSTMENTS"
wait_for_line 24 "$(result_line 997.00 997.00)"
e2e_screen | grep -q "Other income, identify: *See Statement.* 1000.00$" ||
  e2e_fail "line 16 does not show the statement"
e2e_screen | grep -q "Total income .* 31000.00$" || e2e_fail "the total income is not 31000.00"
cursor_line | grep -qF "Other income, identify" || e2e_fail "the cursor is not back on line 16"

# Esc on the unsaved return asks; N stays on the same page with the values kept.
e2e_key Escape
e2e_wait_for "OK to quit w/o saving return"
e2e_key N
wait_for_line 24 "$(result_line 997.00 997.00)"
e2e_wait_for "FEDERAL INCOME AND ADJUSTMENTS"
e2e_screen | grep -q "PAGE  2 of " || e2e_fail "N did not stay on page 2"
e2e_screen | grep -q "Wages, salaries.* 30000.00$" || e2e_fail "the wages are gone after N"

# Y leaves the return; Q ends the program.
e2e_key Escape
e2e_wait_for "OK to quit w/o saving return"
e2e_key Y
e2e_quit

options=$folder/RO89.OPT
[ -f "$options" ] || e2e_fail "no RO89.OPT was written"
keys=$(tr -d '\r' <"$options" | cut -c1 | tr -d '\n')
[ "$keys" = ABCDEFGHIJKLMNOPSTU ] || e2e_fail "RO89.OPT has the lines '$keys'"
[ "$(wc -l <"$options")" -eq 19 ] || e2e_fail "RO89.OPT does not hold 19 lines"
tr -d '\r' <"$options" | grep -qx "DY1NN1 N 1NN1Y" || e2e_fail "RO89.OPT lacks the print flags"
[ -e "$folder/TEMP!.S89" ] && e2e_fail "the work file TEMP!.S89 was left behind"
echo PASS
