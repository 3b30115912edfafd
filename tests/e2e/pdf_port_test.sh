#!/bin/sh
# Printing to a "pdf:FOLDER" port: the sample return printed with F7 to printer port PORT
# (1 to 3) arrives as FOLDER/SAMPLE.PDF, with as many pages as the program's own rendering
# of the sample's print stream and the taxpayer's name in its text; the form then says
# "Printed SAMPLE.PDF", and after a second run "(replaced)". Every other port is connected
# to a folder of its own, which must stay empty.
set -u
. "$(dirname "$0")/tmux_harness.sh"

BINARY=$1
PREPARE_WORK=$2
BUILD=$3
STREAM=$4
PORT=${5:-1}
for tool in pdfinfo pdftotext; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is not installed: skipping"
    exit 77
  fi
done
parent=$E2E_FOLDER
folder=$parent/work

bash "$PREPARE_WORK" "$BUILD" "$folder" || e2e_fail "the working folder was not prepared"
for port in 1 2 3; do mkdir "$parent/lpt$port"; done

pages_of() { pdfinfo "$1" | sed -n 's/^Pages: *\([0-9][0-9]*\)$/\1/p'; }

# The pages the sample's print stream makes when the program renders it on its own.
"$BINARY" pdf "$STREAM" --output "$parent/stream.pdf" >/dev/null ||
  e2e_fail "the print stream $STREAM was not rendered"
expected_pages=$(pages_of "$parent/stream.pdf")
[ -n "$expected_pages" ] || e2e_fail "pdfinfo gives no page count for the rendered stream"
[ "$expected_pages" -gt 1 ] || e2e_fail "the sample's stream renders as $expected_pages page"

e2e_start_program "$folder" "$BUILD/data" "$BINARY" "NYTAX89_LPT1=pdf:$parent/lpt1" \
  "NYTAX89_LPT2=pdf:$parent/lpt2" "NYTAX89_LPT3=pdf:$parent/lpt3"
e2e_choose 2
e2e_wait_for "MORGAN - NEW YORK CITY"
e2e_key Y
e2e_key F2
e2e_wait_for "REFUND ="

# F7: the printer, not a file, no page file, and the port under test. Each field is
# reached from the first one (Home) and read back from the screen; the two flags are set
# to Y first, so that their N shows the key landed in the field rather than the default.
to_file="Print to a file instead of the printer (Y/N) .............."
page_file="Build a page file (Y/N) ..................................."
port_field="Printer port (1 = LPT1) ..................................."
e2e_key F7
e2e_wait_for "PRINT SETTINGS"
set_field() {
  local field=$1 label=$2 value=$3 step=0
  e2e_key Home
  while [ "$step" -lt "$field" ]; do
    e2e_key Down
    step=$((step + 1))
  done
  e2e_key "$value"
  e2e_wait_for "$label $value"
}
for value in Y N; do
  set_field 5 "$to_file" "$value"
  set_field 12 "$page_file" "$value"
done
set_field 13 "$port_field" "$PORT"
for setting in "$to_file N" "$page_file N" "$port_field $PORT"; do
  e2e_wait_for "$setting"
done
e2e_key F2
e2e_wait_for "F3Prime"
# The message stands where the result line does, until the next key.
e2e_wait_for "Printed SAMPLE.PDF"

pdf=$parent/lpt$PORT/SAMPLE.PDF
[ -s "$pdf" ] || e2e_fail "F7 to LPT$PORT left no SAMPLE.PDF in its folder"
[ ! -e "$folder/SAMPLE.LDT" ] || e2e_fail "a run to the printer wrote SAMPLE.LDT"
for port in 1 2 3; do
  [ "$port" = "$PORT" ] && continue
  [ -z "$(ls -A "$parent/lpt$port")" ] || e2e_fail "a run to LPT$PORT wrote into LPT$port"
done
[ "$(ls -A "$parent/lpt$PORT")" = SAMPLE.PDF ] ||
  e2e_fail "LPT$PORT's folder holds more than SAMPLE.PDF: $(ls -A "$parent/lpt$PORT")"
pages=$(pages_of "$pdf")
[ "$pages" = "$expected_pages" ] ||
  e2e_fail "SAMPLE.PDF has '$pages' pages, the sample's stream $expected_pages"
pdftotext "$pdf" - | grep -q "MORGAN" || e2e_fail "SAMPLE.PDF does not show the name MORGAN"

# A second run replaces the file, and says so.
e2e_key F7
e2e_wait_for "PRINT SETTINGS"
e2e_key F2
e2e_wait_for "Printed SAMPLE.PDF (replaced)"
[ "$(ls -A "$parent/lpt$PORT")" = SAMPLE.PDF ] ||
  e2e_fail "a second run left more than SAMPLE.PDF: $(ls -A "$parent/lpt$PORT")"

# Printing changes nothing of the return: it is left without the quit question.
e2e_key Escape
e2e_wait_for "MAIN MENU"
e2e_quit
echo PASS
