#!/usr/bin/env bash
# Starts the program (any further arguments go to it). With no display at
# all, it runs on a private virtual screen served over VNC: on the loopback
# interface only, behind a password made for this run and printed with the
# address. Nothing listens on any other interface; the screen itself takes
# only clients holding its cookie. Everything started here stops when the
# program ends.
set -euo pipefail
prog="$1"
shift
if [ ! -x "$prog" ]; then
  echo "run: $prog has not been built" >&2
  exit 1
fi
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$prog" "$@"
fi

for tool in Xvfb x11vnc xauth; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "run: no display, and $tool (needed to serve one over VNC) is missing: bash scripts/install-deps.sh installs it" >&2
    exit 1
  fi
done
port="${QV_VNC_PORT:-5900}"
work="$(mktemp -d "${TMPDIR:-/tmp}/qorvane-vnc.XXXXXX")"
chmod 700 "$work"
pids=()
stop() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[$i]}" 2>/dev/null || true
  done
  for i in "${pids[@]}"; do
    wait "$i" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap stop EXIT
trap 'exit 1' TERM INT HUP

# The virtual screen: no TCP, and a cookie only this run holds.
export XAUTHORITY="$work/xauthority"
: >"$XAUTHORITY"
exec {display_fd}>"$work/display"
Xvfb -displayfd "$display_fd" -screen 0 1280x800x24 -nolisten tcp -auth "$XAUTHORITY" \
  >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec {display_fd}>&-
for _ in $(seq 100); do
  grep -q '[0-9]' "$work/display" 2>/dev/null && break
  sleep 0.1
done
display=":$(tr -dc '0-9' <"$work/display")"
if [ "$display" = ":" ]; then
  echo "run: the virtual screen did not start: $(cat "$work/xvfb.log")" >&2
  exit 1
fi
xauth -q -f "$XAUTHORITY" add "$display" . "$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')"
export DISPLAY="$display"
if command -v openbox >/dev/null 2>&1; then
  openbox --sm-disable >"$work/openbox.log" 2>&1 &
  pids+=($!)
fi

# The password: eight letters and digits (all that VNC's password scheme
# keeps), handed to the server in a private file it removes once read.
password="$(LC_ALL=C tr -dc 'A-Za-z0-9' </dev/urandom 2>/dev/null | head -c 8 || true)"
(umask 077 && printf '%s\n' "$password" >"$work/password")
x11vnc -display "$display" -auth "$XAUTHORITY" -localhost -noipv6 -rfbport "$port" \
  -passwdfile "rm:$work/password" -forever -shared -quiet -o "$work/x11vnc.log" \
  >"$work/x11vnc.out" 2>&1 &
pids+=($!)
served=""
for _ in $(seq 100); do
  served="$(sed -n 's/^PORT=//p' "$work/x11vnc.out" 2>/dev/null | head -1)"
  [ -n "$served" ] && break
  kill -0 "${pids[-1]}" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$served" ] || [ "$served" = 0 ]; then
  echo "run: the VNC server did not start on port $port: $(tail -3 "$work/x11vnc.log" 2>/dev/null)" >&2
  exit 1
fi
echo "No display found: Qorvane runs on a virtual screen served over VNC."
echo "  address:  localhost:${served}   (this machine only)"
echo "  password: ${password}"
echo "From this machine: vncviewer localhost:${served}"
echo "From another one:  ssh -L ${served}:localhost:${served} $(id -un)@$(hostname)   then: vncviewer localhost:${served}"
"$prog" "$@" &
pids+=($!)
status=0
wait "${pids[-1]}" || status=$?
exit "$status"
