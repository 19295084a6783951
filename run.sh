#!/usr/bin/env bash
# Installs what is missing, builds, lays out the home folder if there is none yet,
# and starts Sarvel POS.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target sarvel-pos sarvel-setup
build/tools/sarvel-setup
exec build/app/sarvel-pos
