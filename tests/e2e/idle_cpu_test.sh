#!/bin/sh
# While the program waits for a key on a form page it uses next to no processor time: over
# ten seconds its user and system time stay below half a percent of one core. The
# figure is printed. The program still answers keys afterwards and ends with exit code 0.
set -u
. "$(dirname "$0")/tmux_harness.sh"

BINARY=$1
DATA=$2
folder=$E2E_FOLDER

WINDOW_SECONDS=10
LIMIT_PERCENT=0.5

# User plus system time of process PID so far, in clock ticks (fields 14 and 15 of its stat
# line, counted after the command name in parentheses, which may hold blanks).
cpu_ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }
now_nanoseconds() { date +%s%N; }

e2e_start_program "$folder" "$DATA" "$BINARY"
e2e_choose 1
e2e_wait_for "First name"
e2e_wait_for "PAGE  1 of "

pid=$(e2e_program_pid)
[ -r "/proc/${pid:-none}/stat" ] || e2e_fail "the program's process was not found"
[ "$(cat "/proc/$pid/comm")" = "$(basename "$BINARY" | cut -c1-15)" ] ||
  e2e_fail "process $pid is $(cat "/proc/$pid/comm"), not the program"

ticks_before=$(cpu_ticks "$pid")
start=$(now_nanoseconds)
sleep "$WINDOW_SECONDS"
ticks_after=$(cpu_ticks "$pid")
end=$(now_nanoseconds)

percent=$(awk -v ticks=$((ticks_after - ticks_before)) -v hz="$(getconf CLK_TCK)" \
  -v nanoseconds=$((end - start)) 'BEGIN { printf "%.3f", 100 * ticks / hz / (nanoseconds / 1e9) }')
echo "processor use while waiting for a key: $percent % of one core" \
  "($((ticks_after - ticks_before)) ticks in $(((end - start) / 1000000)) ms)"
awk -v percent="$percent" -v limit="$LIMIT_PERCENT" 'BEGIN { exit !(percent < limit) }' ||
  e2e_fail "the program used $percent % of one core while waiting for a key"

# Still answering: a letter typed, Esc asks, Y leaves the return, Q ends the program.
e2e_key A
e2e_key Tab
e2e_key Escape
e2e_wait_for "OK to quit w/o saving return"
e2e_key Y
e2e_quit
echo PASS
