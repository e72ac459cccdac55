#!/usr/bin/env bash
# Installs what is missing, builds Korvane and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
if [ -x build/release/bin/korvane ]; then
  exec build/release/bin/korvane "$@"
fi
exec build/release/bin/korvane-cli --help
