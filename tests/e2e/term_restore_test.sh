#!/bin/sh
# The terminal is given back however the program ends: a signal to end it (which ends it
# with 128 + the signal), an abort, a fault.
# Usage: term_restore_test.sh PROBE
set -u
. "$(dirname "$0")/tmux_harness.sh"

PROBE=$1

for ending in TERM HUP INT; do
  e2e_start "$PROBE"
  e2e_wait_for "nytax89 terminal probe"
  kill -s "$ending" "$(e2e_program_pid)"
  case $ending in TERM) e2e_expect_exit 143 ;; HUP) e2e_expect_exit 129 ;; INT) e2e_expect_exit 130 ;; esac
done

# A crash takes its usual course after the terminal is back: the abort ends the program
# with SIGABRT; a fault with SIGSEGV, or with the sanitizer's report in a sanitized build.
e2e_start "$PROBE"
e2e_wait_for "nytax89 terminal probe"
e2e_key A
e2e_expect_exit 134

e2e_start "$PROBE"
e2e_wait_for "nytax89 terminal probe"
e2e_key S
e2e_expect_exit "139|1"
echo PASS
