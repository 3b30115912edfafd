#!/bin/sh
# The working folder that the first `make run` prepares holds the sample returns: choice 2
# lists the state sample with its description and loads it with its values, and F3 on it
# lists the federal sample that primes it.
set -u
. "$(dirname "$0")/tmux_harness.sh"

BINARY=$1
PREPARE_WORK=$2
BUILD=$3
folder=$E2E_FOLDER/work

bash "$PREPARE_WORK" "$BUILD" "$folder" || e2e_fail "the working folder was not prepared"
[ -f "$folder/SAMPLE.NY9" ] && [ -f "$folder/SAMPLE.R89" ] ||
  e2e_fail "the working folder has no samples: $(ls "$folder")"

e2e_start_program "$folder" "$BUILD/data" "$BINARY"
e2e_choose 2
e2e_wait_for "MORGAN - NEW YORK CITY"
e2e_key Y
e2e_key F2
e2e_wait_for "First name   ROBERT J"
e2e_wait_for "REFUND ="
e2e_key F3
e2e_wait_for "PRIME FROM A FEDERAL RETURN"
e2e_screen | grep -q "SAMPLE .*MORGAN 1989 FEDERAL 1040" || e2e_fail "the federal sample is not listed"
e2e_key Escape
e2e_wait_for "F3Prime"
# Loaded and not changed: leaving asks nothing.
e2e_key Escape
e2e_wait_for "MAIN MENU"
e2e_quit
echo PASS
