#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a while, a few at a time, then prints the
# executions of each target and what it found.
#   scripts/run-fuzzers.sh BUILD SECONDS JOBS
# Each target reads its seeds, the committed corpus and its own corpus folder of the build
# (where it keeps what it finds); the input of a finding goes to BUILD/fuzz/findings/TARGET/
# and the target's output to BUILD/fuzz/logs/TARGET.log.
set -uo pipefail
build=${1:?usage: run-fuzzers.sh BUILD SECONDS JOBS}
seconds=${2:-60}
jobs=${3:-4}
source_dir=$(cd "$(dirname "$0")/.." && pwd)
# Absolute, since a target may work in a folder of its own.
fuzz_build="$(cd "$build" && pwd)/fuzz"
targets=()
for fuzzer in "$fuzz_build"/*_fuzzer; do
  [ -x "$fuzzer" ] && targets+=("$(basename "$fuzzer" _fuzzer)")
done
if [ ${#targets[@]} -eq 0 ]; then
  echo "run-fuzzers: no fuzz targets in $fuzz_build" >&2
  exit 1
fi
mkdir -p "$fuzz_build/logs"
# The targets make and sync many small files; in memory that costs a thirtieth of the time.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi

run_one() {
  local target=$1
  local corpora=("$fuzz_build/corpus/$target" "$fuzz_build/seeds/$target")
  [ -d "$source_dir/fuzz/corpus/$target" ] && corpora+=("$source_dir/fuzz/corpus/$target")
  mkdir -p "${corpora[0]}" "$fuzz_build/findings/$target"
  "$fuzz_build/${target}_fuzzer" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 \
    -print_final_stats=1 -artifact_prefix="$fuzz_build/findings/$target/" "${corpora[@]}" \
    >"$fuzz_build/logs/$target.log" 2>&1
  echo $? >"$fuzz_build/logs/$target.status"
}

echo "Fuzzing ${#targets[@]} targets for $seconds s each, $jobs at a time"
for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
  run_one "$target" &
done
wait

found=0
printf '%-14s %12s  %s\n' target executions result
for target in "${targets[@]}"; do
  log="$fuzz_build/logs/$target.log"
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | tail -1 | grep -o '[0-9]*$')
  status=$(cat "$fuzz_build/logs/$target.status")
  finding=$(grep -o 'Test unit written to .*' "$log" | tail -1 | sed 's/Test unit written to //')
  if [ "$status" -eq 0 ]; then
    result="no finding"
  else
    found=1
    what='\*\*\* nytax89 fuzz finding|ERROR: (AddressSanitizer|libFuzzer)|runtime error'
    reason=$(grep -m1 -E "$what" "$log")
    result="FINDING ${finding:-(see $log)}: $reason"
  fi
  printf '%-14s %12s  %s\n' "$target" "${runs:-?}" "$result"
done
exit $found
