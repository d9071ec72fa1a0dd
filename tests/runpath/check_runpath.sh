#!/usr/bin/env bash
# check_runpath.sh - no program or library of the build, nor of an
# installation made from it, may search for libraries in the current folder
# or a folder named relative to it. The loader reads an empty RUNPATH or
# RPATH entry ("a::b", a trailing ":") as the current folder, and an entry
# such as "lib" relative to it; only absolute entries and ones anchored at
# $ORIGIN are allowed.
#   check_runpath.sh <build folder>
set -uo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if ! command -v readelf >/dev/null; then
  echo "skipped: readelf is not installed"
  exit 77
fi

# An installation into a private prefix, as `make install` lays it out.
if ! cmake --install "$build" --prefix "$work/usr" >"$work/install.log" 2>&1; then
  echo "FAIL: cmake --install failed:"
  tail -5 "$work/install.log"
  exit 1
fi

status=0
checked=0
# Every ELF file: the build's programs, libraries, drivers, tests and
# benchmarks, and everything installed.
while IFS= read -r -d '' file; do
  [ "$(head -c 4 "$file" 2>/dev/null | od -An -c | tr -d ' ')" = '177ELF' ] || continue
  checked=$((checked + 1))
  while IFS= read -r paths; do
    # "$ORIGIN:$ORIGIN/..:" -> one entry a line; a trailing ":" gives an empty last entry.
    entries=()
    IFS=: read -r -a entries <<<"$paths:"
    if [ "${paths: -1}" = ":" ] || [ "${paths:0:1}" = ":" ] || [[ "$paths" == *::* ]] || [ -z "$paths" ]; then
      echo "FAIL: $file searches the current folder (empty entry): [$paths]"
      status=1
      continue
    fi
    for entry in "${entries[@]}"; do
      case "$entry" in
        /* | '$ORIGIN' | '$ORIGIN/'* | '${ORIGIN}' | '${ORIGIN}/'*) ;;
        *)
          echo "FAIL: $file searches a folder relative to the current one: '$entry' in [$paths]"
          status=1
          ;;
      esac
    done
  done < <(readelf -d "$file" 2>/dev/null | sed -nE 's/.*\((RUNPATH|RPATH)\).*\[(.*)\]$/\2/p')
done < <(find "$build" "$work/usr" -name CMakeFiles -prune -o -type f -print0)

if [ "$checked" -eq 0 ]; then
  echo "FAIL: no ELF file found under $build"
  exit 1
fi
[ "$status" -eq 0 ] && echo "PASS: $checked ELF files, no empty or relative run path"
exit $status
