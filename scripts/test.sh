#!/bin/sh
# Installs what is missing, checks the formatting, builds and runs every test. With SANITIZE=yes
# it then builds the tests again with the sanitizers and runs them (scripts/sanitize.sh: every
# test under AddressSanitizer and UndefinedBehaviorSanitizer, the tests of the worker threads
# under ThreadSanitizer).
set -e
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/check-format.sh
./scripts/build.sh
(cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")
if [ "${SANITIZE:-no}" = yes ]; then
  sh scripts/sanitize.sh
fi
