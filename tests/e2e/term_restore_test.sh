#!/bin/sh
# The terminal is given back however the program ends: a signal to end it (which ends it
# with 128 + the signal; SIGQUIT with its core dump where one is allowed), an abort, a fault.
# Given back means the terminal modes it found, the user's own screen instead of the
# program's, and no more mouse reports.
# Usage: term_restore_test.sh PROBE
set -u
. "$(dirname "$0")/tmux_harness.sh"

PROBE=$1

expect_own_screen() {
  e2e_screen | grep -qF "nytax89 terminal probe" && e2e_fail "the program's screen stayed"
  [ "$(e2e_tmux display-message -p -t e2e '#{mouse_any_flag}#{mouse_sgr_flag}')" = 00 ] ||
    e2e_fail "the mouse still reports"
  return 0
}

for ending in "TERM 143" "HUP 129" "INT 130" "QUIT 131"; do
  set -- $ending
  e2e_start "$PROBE"
  e2e_wait_for "nytax89 terminal probe"
  [ "$(e2e_tmux display-message -p -t e2e '#{mouse_sgr_flag}')" = 1 ] || e2e_fail "no mouse"
  kill -s "$1" "$(e2e_program_pid)"
  e2e_expect_exit "$2"
  expect_own_screen
done

# A crash takes its usual course after the terminal is back: the abort ends the program
# with SIGABRT; a fault with SIGSEGV, or with the sanitizer's report in a sanitized build.
for crash in "A 134" "S 139|1"; do
  set -- $crash
  e2e_start "$PROBE"
  e2e_wait_for "nytax89 terminal probe"
  e2e_key "$1"
  e2e_expect_exit "$2"
  expect_own_screen
done
echo PASS
