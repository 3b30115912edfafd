#!/usr/bin/env bash
# Creates the working folder on the first run and copies the sample returns into it.
set -euo pipefail
build=$1
work=$2
if [ ! -d "$work" ]; then
  mkdir -p "$work"
  # Only the sample returns: the folder is also the build's own folder for them.
  for f in "$build"/data/samples/*.NY9 "$build"/data/samples/*.R89; do
    if [ -f "$f" ]; then cp "$f" "$work"/; fi
  done
fi
exit 0
