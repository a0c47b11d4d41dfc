#!/bin/sh
# Installs what is missing, checks the formatting, builds and runs every test, then builds the
# tests again with the sanitizers and runs them (scripts/sanitize.sh: every test under
# AddressSanitizer and UndefinedBehaviorSanitizer, then every test under ThreadSanitizer).
# SANITIZE=no leaves the sanitizer runs out.
# JOBS sets how many compilers and tests run at once (default: every processor).
set -e
cd "$(dirname "$0")/.."
JOBS=${JOBS:-$(nproc)}
export JOBS CMAKE_BUILD_PARALLEL_LEVEL="$JOBS"
./scripts/install-deps.sh
./scripts/check-format.sh
./scripts/build.sh
# A test that hangs is ended, and fails, after 300 s (ctest's own default is 1500 s).
(cd build && QT_QPA_PLATFORM=offscreen ctest --no-tests=error --output-on-failure --timeout 300 -j"$JOBS")
if [ "${SANITIZE:-yes}" = no ]; then
    echo "The sanitizer runs are left out (SANITIZE=no)"
else
    sh scripts/sanitize.sh
fi
