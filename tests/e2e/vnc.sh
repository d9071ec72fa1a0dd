#!/usr/bin/env bash
# vnc.sh - `make run` without a display: the program on a virtual screen
# served over VNC on the loopback interface only, behind the password the
# run prints. A client on the loopback address is offered password
# authentication and nothing else; on any other address of the machine the
# port refuses the connection, and nothing listens there.
#   vnc.sh <program> <run script>
source "$(dirname "$0")/e2e_lib.sh"
export QV_PROGRAM="$1"
run_script="$2"
e2e_begin x11vnc python3 ss
outside="$(hostname -I 2>/dev/null | tr ' ' '\n' | grep -v '^127\.' | grep -v ':' | head -1)"
# A free port: the run takes the one asked for.
port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
(unset DISPLAY WAYLAND_DISPLAY && QV_VNC_PORT="$port" exec bash "$run_script" "$QV_PROGRAM") \
  >"$e2e_work/run.log" 2>&1 &
e2e_pids+=($!)
run_pid=$!
e2e_wait 200 grep -q "password:" "$e2e_work/run.log" || e2e_fail "the run printed no address: $(cat "$e2e_work/run.log")"
grep -q "address:  localhost:$port " "$e2e_work/run.log" || e2e_fail "not served on port $port: $(cat "$e2e_work/run.log")"
password="$(sed -n 's/^  password: //p' "$e2e_work/run.log")"
[ "${#password}" = 8 ] || e2e_fail "no password printed: $(cat "$e2e_work/run.log")"
e2e_log "served on localhost:$port, password printed"

python3 - "$port" "$outside" <<'PY' || e2e_fail "the VNC port is not kept to the loopback interface"
import socket, sys
port, outside = int(sys.argv[1]), sys.argv[2]
s = socket.create_connection(("127.0.0.1", port), timeout=5)
version = s.recv(12)
assert version.startswith(b"RFB 003."), version
s.sendall(b"RFB 003.008\n")
count = s.recv(1)[0]
types = list(s.recv(count))
# 2 is the password challenge; 1 (no authentication) must not be offered.
assert types == [2], types
s.close()
print("loopback: RFB with password authentication only")
if outside:
    try:
        socket.create_connection((outside, port), timeout=5)
    except ConnectionRefusedError:
        print(outside, "refuses the connection")
    else:
        raise SystemExit(outside + " accepted a connection")
else:
    print("no address beside the loopback one to try")
PY
listening="$(ss -ltnH "sport = :$port" | awk '{print $4}')"
[ -n "$listening" ] || e2e_fail "nothing listens on $port"
if echo "$listening" | grep -qv '^127\.0\.0\.1:'; then
  e2e_fail "port $port listens beyond the loopback interface: $listening"
fi
e2e_log "port $port listens on $listening only"
[ -n "$outside" ] && e2e_log "$outside:$port refused the connection"

kill "$run_pid"
e2e_wait 100 sh -c "! kill -0 $run_pid 2>/dev/null" || e2e_fail "the run did not stop"
e2e_wait 50 sh -c "[ -z \"\$(ss -ltnH 'sport = :$port')\" ]" || e2e_fail "the VNC server outlived the run"
e2e_log "the run stopped, and its VNC server with it"
echo PASS
