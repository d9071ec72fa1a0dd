#!/usr/bin/env bash
# installed.sh - the program as `make install` lays it out: installed from
# the build folder into a private prefix, started through <prefix>/bin, it
# opens an installed sample plan, prints to the PDF printer (its driver
# found in the installed driver folder) and shows its help file; the
# desktop entry, icon and MIME type are where the freedesktop conventions
# put them. Skips when the build has no install rules for the program.
#   installed.sh <program> <build folder>
source "$(dirname "$0")/e2e_lib.sh"
build="$2"
e2e_begin pdftotext
prefix="$e2e_work/usr"
cmake --install "$build" --prefix "$prefix" >"$e2e_work/install.log" 2>&1 ||
  e2e_fail "cmake --install failed: $(tail -5 "$e2e_work/install.log")"
if [ ! -e "$prefix/bin/qorvane" ]; then
  echo "skipped: the build installs no program (the packaging folder is not part of it)"
  exit 77
fi
for file in lib/qorvane/qorvane lib/qorvane/libvelk.so lib/qorvane/libqvplatform.so lib/qorvane/qorvane.hlp \
  lib/qorvane/drivers/PDF.DRV share/applications/qorvane.desktop share/icons/hicolor/32x32/apps/qorvane.png \
  share/mime/packages/qorvane.xml share/qorvane/examples/working_couple.qrv; do
  [ -e "$prefix/$file" ] || e2e_fail "not installed: $file"
done
[ "$(readlink "$prefix/bin/qorvane")" = ../lib/qorvane/qorvane ] || e2e_fail "bin/qorvane is not the link to the program"
grep -qx "Exec=qorvane" "$prefix/share/applications/qorvane.desktop" || e2e_fail "the desktop entry does not start qorvane"
grep -q 'type="application/x-qorvane-plan"' "$prefix/share/mime/packages/qorvane.xml" || e2e_fail "no MIME type for plans"
# Nothing of the build folder is used by the installed program.
if ldd "$prefix/lib/qorvane/qorvane" | grep -q "$build"; then
  e2e_fail "the installed program loads libraries from the build folder"
fi
e2e_log "installed into $prefix"

export QV_PROGRAM="$prefix/bin/qorvane"
e2e_start
cp "$prefix/share/qorvane/examples/retiree.qrv" "$e2e_work/retiree.qrv"
e2e_open "$e2e_work/retiree.qrv"
e2e_menu r 3
e2e_menu f p
e2e_wait 300 test -s "$HOME/Documents/Qorvane.pdf" || e2e_fail "the installed program printed nothing"
pdftotext "$HOME/Documents/Qorvane.pdf" - | grep -q "Walter Price" || e2e_fail "the printed page lacks the plan"
e2e_log "printed through the installed PDF driver"

e2e_menu h c
e2e_wait_active "Qorvane Help" 100
e2e_log "the installed help file is shown"
e2e_key alt+F4
e2e_wait 50 e2e_window_gone "Qorvane Help" || e2e_fail "the help viewer did not close"
e2e_exit_clean
echo PASS
