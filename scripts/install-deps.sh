#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing. As root it runs
# apt-get itself; otherwise it prints the one command to run and fails.
set -euo pipefail
packages=(g++ cmake ninja-build pkg-config libncurses-dev libgtest-dev libgmock-dev
          libbenchmark-dev tmux libcli11-dev nlohmann-json3-dev libcairo2-dev libfreetype-dev
          libfontconfig-dev zlib1g-dev fontconfig fonts-dejavu-core poppler-utils qpdf hyperfine
          time clang clang-tidy clang-format python3)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq "${missing[@]}"
else
  echo "Missing packages: ${missing[*]}" >&2
  echo "Run: sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
