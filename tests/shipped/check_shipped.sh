#!/usr/bin/env bash
# check_shipped.sh - what `make install` installs holds nothing of the test
# harness nor of the start-up benchmark: libqvplatform.so exports none of the
# harness's symbols (the scripted prompter, the window probes, the direct
# replay, the fuzz probes), and no installed file names the benchmark's
# probe variable.
#   check_shipped.sh <build folder>
set -uo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! command -v nm >/dev/null; then
  echo "skipped: nm is not installed"
  exit 77
fi
if ! cmake --install "$build" --prefix "$work/usr" >"$work/install.log" 2>&1; then
  echo "FAIL: cmake --install failed:"
  tail -5 "$work/install.log"
  exit 1
fi
status=0
library="$work/usr/lib/qorvane/libqvplatform.so"
if [ ! -f "$library" ]; then
  echo "FAIL: no libqvplatform.so installed"
  exit 1
fi
harness=$(nm -D -C --defined-only "$library" |
  grep -E 'user_testing::|ScriptedPrompter|DirectReplay|lay_out_help_page|edit_field_accepts|widget_text_to_ansi|widget_text_without_spaces' || true)
if [ -n "$harness" ]; then
  echo "FAIL: the installed libqvplatform.so exports the test harness:"
  head -20 <<<"$harness"
  status=1
fi
if grep -rl QORVANE_STARTUP_PROBE "$work/usr" >"$work/probe" 2>/dev/null; then
  echo "FAIL: installed files name the start-up probe's variable:"
  cat "$work/probe"
  status=1
fi
[ "$status" -eq 0 ] && echo "PASS: nothing of the harness or the probe is installed"
exit $status
