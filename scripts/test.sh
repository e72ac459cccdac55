#!/usr/bin/env bash
# Installs what is missing, checks the format, builds Korvane with its tests (warnings are errors)
# and runs every test; then the same suite
# under AddressSanitizer and UndefinedBehaviorSanitizer, then a short run of every fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
# The desktop's tools the tests ask: the rifle files' MIME type as GIO and xdg-mime take it, the
# validators of the desktop entry and the AppStream file, and lintian for the package.
scripts/install-deps.sh shared-mime-info libglib2.0-bin xdg-utils libfile-mimeinfo-perl \
  desktop-file-utils appstream lintian
# A file that differs from .clang-format fails the run before anything is built.
scripts/check-format.sh
export QT_QPA_PLATFORM=offscreen
cmake --preset dev
cmake --build --preset dev
ctest --preset dev
# The Debian package, as README's install section makes it, passes lintian (a few seconds).
(cd build/dev && rm -f korvane_*.deb && cpack -G DEB >/dev/null)
lintian --fail-on error,warning build/dev/korvane_*.deb

cmake --preset asan
cmake --build --preset asan
ctest --preset asan

scripts/fuzz-smoke.sh
