#!/bin/sh
# Printing into files: the state sample loaded and printed with F7 fills SAMPLE.LDT; choice
# 3 prints two marked returns, each into its own ".LDT" file. Each time the screen it goes
# back to says what was written.
set -u
. "$(dirname "$0")/tmux_harness.sh"

BINARY=$1
PREPARE_WORK=$2
BUILD=$3
GOLDEN=${4:-}
parent=$E2E_FOLDER
folder=$parent/work

bash "$PREPARE_WORK" "$BUILD" "$folder" || e2e_fail "the working folder was not prepared"
cp "$folder/SAMPLE.NY9" "$folder/SECOND.NY9"

e2e_start_program "$folder" "$BUILD/data" "$BINARY"
e2e_choose 2
e2e_wait_for "MORGAN - NEW YORK CITY"
e2e_key Y
e2e_key F2
e2e_wait_for "REFUND ="

# F7: the settings page; "Print to a file" is its sixth field.
e2e_key F7
e2e_wait_for "PRINT SETTINGS"
for step in 1 2 3 4 5; do e2e_key Down; done
e2e_key Y
e2e_key F2
e2e_wait_for "F3Prime"
# What was written is told on the form, until the next key.
e2e_wait_for "Printed SAMPLE.LDT"
[ -s "$folder/SAMPLE.LDT" ] || e2e_fail "F7 wrote no SAMPLE.LDT"
grep -q "MORGAN" "$folder/SAMPLE.LDT" || e2e_fail "SAMPLE.LDT does not show the return's name"
if [ -n "$GOLDEN" ] && [ -f "$GOLDEN" ]; then
  cmp -s "$GOLDEN" "$folder/SAMPLE.LDT" || e2e_fail "SAMPLE.LDT differs from $GOLDEN"
fi
cp "$folder/SAMPLE.LDT" "$parent/F7.LDT"
rm "$folder/SAMPLE.LDT"
# Printing changes nothing of the return: it is left without the quit question.
e2e_key Escape

# Choice 3: both returns marked, the settings kept from F7.
e2e_wait_for "MAIN MENU"
e2e_choose 3
e2e_wait_for "PRINT SAVED RETURNS"
e2e_key Y
e2e_key Y
e2e_key F2
e2e_wait_for "PRINT SETTINGS"
e2e_key F2
e2e_wait_for "MAIN MENU"
e2e_wait_for "Printed SECOND.LDT"
[ -s "$folder/SAMPLE.LDT" ] || e2e_fail "choice 3 wrote no SAMPLE.LDT"
[ -s "$folder/SECOND.LDT" ] || e2e_fail "choice 3 wrote no SECOND.LDT"
cmp -s "$folder/SAMPLE.LDT" "$folder/SECOND.LDT" || e2e_fail "the same return printed twice differs"
cmp -s "$folder/SAMPLE.LDT" "$parent/F7.LDT" || e2e_fail "choice 3 printed SAMPLE unlike F7"
e2e_quit
echo PASS
