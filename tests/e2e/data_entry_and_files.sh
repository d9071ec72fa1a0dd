#!/usr/bin/env bash
# data_entry_and_files.sh - an item added in the data-entry dialog shows in
# Report 3 (on the screen and on the printed page) and reaches the plan
# file with File, Save; a plan saved, opened again and saved again keeps
# its bytes; the sample plans come back byte for byte.
#   data_entry_and_files.sh <program> <examples folder>
source "$(dirname "$0")/e2e_lib.sh"
export QV_PROGRAM="$1"
examples="$2"
e2e_begin import compare pdftotext python3
# The sample plans as if made this year.
e2e_samples "$examples"
examples="$E2E_SAMPLES"
plan="$e2e_work/retiree.qrv"
cp "$examples/retiree.qrv" "$plan"
year=$(date +%Y)

e2e_start
e2e_open "$plan"
e2e_menu r 3
sleep 0.5
e2e_main_shot "$e2e_work/before.png"

# Data, Data Entry: the dialog opens on the first free slot, 9.
e2e_menu d e
e2e_wait_active "Data Entry"
[ "$(e2e_de_read record)" = 9 ] || e2e_fail "the dialog does not open on slot 9"
[ "$(e2e_de_read last)" = 8 ] || e2e_fail "the last record is not 8"
e2e_add_item i "Royalties" "$year" 333 0 10
[ "$(e2e_de_read record)" = 10 ] || e2e_fail "Add did not move on to slot 10"
[ "$(e2e_de_read last)" = 9 ] || e2e_fail "Add did not make 9 the last record"
e2e_de_close

# Report 3 is shown again with the new item.
e2e_wait_active "Qorvane for Windows"
sleep 0.5
e2e_main_shot "$e2e_work/after.png"
e2e_same_picture "$e2e_work/before.png" "$e2e_work/after.png" && e2e_fail "Report 3 did not change"
e2e_menu f p
pdf="$HOME/Documents/Qorvane.pdf"
e2e_wait 300 test -s "$pdf" || e2e_fail "printing gave no $pdf"
pdftotext -layout "$pdf" - | tr -s ' ' >"$e2e_work/page.txt"
grep -q "^ *Royalties 333 333 333 333 333 333 333 333 333 333 *$" "$e2e_work/page.txt" ||
  { cat "$e2e_work/page.txt"; e2e_fail "Report 3 does not show Royalties at 333 a month for ten years"; }
e2e_log "Report 3 shows the new item"

# File, Save writes it as record 9, before the header.
e2e_wait_active "Qorvane for Windows"
e2e_menu f s
e2e_wait 50 test "$(stat -c %s "$plan")" = 340 || e2e_fail "Save did not write ten records"
python3 - "$plan" "$year" <<'PY' || e2e_fail "record 9 is not the new item"
import struct, sys
data = open(sys.argv[1], 'rb').read()
rec = data[8 * 34:9 * 34]
name = rec[:17].split(b'\0')[0]
start, years = struct.unpack('<hh', rec[17:21])
def real6(b):
    if b[0] == 0:
        return 0.0
    frac = int.from_bytes(b[1:6], 'little')
    sign = -1 if frac >> 39 else 1
    return sign * 2.0 ** (b[0] - 129) * (1 + (frac & ((1 << 39) - 1)) / 2.0 ** 39)
amount, change = real6(rec[21:27]), real6(rec[27:33])
ok = (name, start, years, amount, change, rec[33]) == (b'Royalties', int(sys.argv[2]), 10, 333.0, 0.0, 1)
print("record 9:", name, start, years, amount, change, rec[33])
sys.exit(0 if ok else 1)
PY
cmp -s -n 272 "$plan" "$examples/retiree.qrv" || e2e_fail "Save changed the items before the new one"

# Open it again and save under another name: the same bytes.
e2e_open "$plan"
e2e_save_as "$e2e_work/again.qrv"
cmp "$plan" "$e2e_work/again.qrv" || e2e_fail "the plan saved after reopening differs"
e2e_log "saved, reopened and saved again: same bytes"

# Every sample plan comes back byte for byte.
for sample in "$examples"/*.qrv; do
  e2e_open "$sample"
  e2e_save_as "$e2e_work/copy.qrv"
  cmp "$sample" "$e2e_work/copy.qrv" || e2e_fail "$(basename "$sample") does not come back as it was"
  rm -f "$e2e_work/copy.qrv"
  e2e_log "$(basename "$sample") opened and saved: same bytes"
done

e2e_exit_clean
echo PASS
