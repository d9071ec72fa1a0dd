#!/usr/bin/env bash
# Starts the program. With no display at all, it runs on Qt's VNC platform
# and says where to point a VNC viewer.
set -euo pipefail
prog="$1"
if [ ! -x "$prog" ]; then
  echo "run: $prog has not been built" >&2
  exit 1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  port="${QV_VNC_PORT:-5900}"
  echo "No display found: starting Qorvane on a VNC screen."
  echo "Point a VNC viewer at localhost:${port} (for example: vncviewer localhost:${port})."
  export QT_QPA_PLATFORM="vnc:size=1280x800:port=${port}"
fi
exec "$prog"
