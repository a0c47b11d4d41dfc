#!/bin/sh
# Installs what is missing, builds, installs the program into its program folder and starts it.
set -e
cd "$(dirname "$0")/.."
PREFIX="${QUORVANA_HOME:-/opt/quorvana}"
./scripts/install-deps.sh
./scripts/build.sh
cmake --install build --prefix "$PREFIX"
cd "$PREFIX"
if [ -z "$DISPLAY" ] && [ -z "$WAYLAND_DISPLAY" ]; then
  exec xvfb-run -a -s "-screen 0 1280x800x24" ./quorvana
fi
exec ./quorvana
