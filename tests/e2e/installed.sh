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
grep -qx "Exec=qorvane %f" "$prefix/share/applications/qorvane.desktop" || e2e_fail "the desktop entry does not start qorvane with the file"
grep -qx "MimeType=application/x-qorvane-plan;" "$prefix/share/applications/qorvane.desktop" ||
  e2e_fail "the desktop entry does not open plans"
grep -q 'type="application/x-qorvane-plan"' "$prefix/share/mime/packages/qorvane.xml" || e2e_fail "no MIME type for plans"
# Nothing of the build folder is used by the installed program.
if ldd "$prefix/lib/qorvane/qorvane" | grep -q "$build"; then
  e2e_fail "the installed program loads libraries from the build folder"
fi
e2e_log "installed into $prefix"

export QV_PROGRAM="$prefix/bin/qorvane"
e2e_start
# The installed sample plans as if made this year.
e2e_samples "$prefix/share/qorvane/examples"
cp "$E2E_SAMPLES/retiree.qrv" "$e2e_work/retiree.qrv"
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

# A double-click in a file manager: the desktop's own tools find the plan's
# type by its name and open it with the installed entry, which starts the
# program on the file.
if ! command -v gio >/dev/null || ! command -v update-mime-database >/dev/null; then
  echo "skipped: the double-click (gio or update-mime-database is missing)"
  echo PASS
  exit 0
fi
update-mime-database "$prefix/share/mime" >/dev/null 2>&1 || e2e_fail "update-mime-database failed"
if command -v update-desktop-database >/dev/null; then
  update-desktop-database "$prefix/share/applications" || e2e_fail "update-desktop-database failed"
fi
export XDG_DATA_DIRS="$prefix/share:/usr/share"
export PATH="$prefix/bin:$PATH"
mkdir -p "$e2e_work/plans"
cp "$E2E_SAMPLES/working_couple.qrv" "$e2e_work/plans/couple.qrv"
if command -v xdg-mime >/dev/null; then
  # xdg-mime asks the desktop's own tools (here GIO's, as a GNOME desktop
  # does); its generic fallback, file(1), knows no shared MIME database.
  export XDG_CURRENT_DESKTOP=GNOME
  type="$(xdg-mime query filetype "$e2e_work/plans/couple.qrv")"
  [ "$type" = application/x-qorvane-plan ] || e2e_fail "xdg-mime sees a plan as \"$type\""
  xdg-mime default qorvane.desktop application/x-qorvane-plan || e2e_fail "xdg-mime default failed"
  [ "$(xdg-mime query default application/x-qorvane-plan)" = qorvane.desktop ] ||
    e2e_fail "qorvane.desktop is not the program for plans"
fi
gio info -a standard::content-type "$e2e_work/plans/couple.qrv" | grep -q "application/x-qorvane-plan" ||
  e2e_fail "gio does not see a plan file's type: $(gio info -a standard::content-type "$e2e_work/plans/couple.qrv")"
gio mime application/x-qorvane-plan | grep -q qorvane.desktop || e2e_fail "gio knows no program for plans"
(cd "$e2e_work" && gio open "$e2e_work/plans/couple.qrv") >"$e2e_work/gio.log" 2>&1 || e2e_fail "gio open failed: $(cat "$e2e_work/gio.log")"
e2e_wait_active "Qorvane for Windows" 300
opened="$(xdotool search --onlyvisible --name '^Qorvane for Windows$' getwindowpid 2>/dev/null | head -1)"
[ -n "$opened" ] || e2e_fail "no program started by the double-click"
e2e_pids+=("$opened")
[ "$(readlink "/proc/$opened/exe")" = "$(readlink -f "$prefix/lib/qorvane/qorvane")" ] ||
  e2e_fail "the double-click started $(readlink "/proc/$opened/exe"), not the installed program"
sleep 0.5
e2e_menu r 1
sleep 0.5
"$prefix/bin/qorvane" --export report1 --output "$e2e_work/report1.csv" "$e2e_work/plans/couple.qrv" ||
  e2e_fail "the installed program does not export"
rm -f "$HOME/Documents/Qorvane.pdf"
e2e_menu f p
e2e_wait 300 test -s "$HOME/Documents/Qorvane.pdf" || e2e_fail "the opened plan's Report 1 printed nothing"
pdftotext "$HOME/Documents/Qorvane.pdf" - >"$e2e_work/report1.txt"
grep -q "Thirty Year Retirement Analysis - Report 1" "$e2e_work/report1.txt" || e2e_fail "Report 1 is not shown"
grep -q "Dana Whitfield" "$e2e_work/report1.txt" || e2e_fail "the double-clicked plan is not open"
grep -q "couple.qrv" "$e2e_work/report1.txt" || e2e_fail "Report 1 does not name the double-clicked file"
e2e_log "a double-click on a plan opened it in the installed program; Report 1 shows it"
e2e_menu f x
e2e_wait 100 sh -c "! kill -0 $opened 2>/dev/null" || e2e_fail "File Exit did not end the program"
echo PASS
