#!/bin/sh
# Two saves of one return started together (recalc and prime --force of one file) always
# leave a return that loads, and each reports honestly: success, or message 11 after
# waiting its turn too long. No temporary or lock file is left behind.
# Usage: concurrent_saves_test.sh PROGRAM DATA
set -u
BINARY=$1
DATA=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
export NYTAX89_DATA="$DATA"
cd "$folder" || exit 1
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
"$BINARY" prime "$DATA/samples/SAMPLE.R89" -o RACE.NY9 || fail "the first prime failed"
honest() {
  [ "$1" = 0 ] && return 0
  [ "$1" = 1 ] && grep -q "Can't write tax return to disk" "$2"
}
for try in $(seq 20); do
  "$BINARY" recalc --backup RACE.NY9 2>recalc.err &
  recalc=$!
  "$BINARY" prime "$DATA/samples/SAMPLE.R89" -o RACE.NY9 --force 2>prime.err &
  prime=$!
  wait $recalc
  recalc_status=$?
  wait $prime
  prime_status=$?
  honest "$recalc_status" recalc.err || fail "try $try: recalc ended $recalc_status: $(cat recalc.err)"
  honest "$prime_status" prime.err || fail "try $try: prime ended $prime_status: $(cat prime.err)"
  "$BINARY" show RACE.NY9 >/dev/null 2>show.err || fail "try $try: $(cat show.err)"
  "$BINARY" show RACE.BAK >/dev/null 2>show.err || fail "try $try: the backup: $(cat show.err)"
done
leftover=$(ls -A | grep '^\.' || true)
[ -z "$leftover" ] || fail "left behind: $leftover"
echo PASS
