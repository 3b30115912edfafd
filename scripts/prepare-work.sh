#!/usr/bin/env bash
# Creates the working folder on the first run and copies the sample returns into it.
set -euo pipefail
build=$1
work=$2
if [ ! -d "$work" ]; then
  mkdir -p "$work"
  for f in "$build"/data/samples/*; do
    [ -e "$f" ] && cp "$f" "$work"/
  done
fi
exit 0
