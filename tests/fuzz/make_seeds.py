#!/usr/bin/env python3
# make_seeds.py - writes the hand-made seed inputs of the fuzz corpora
# (corpus/<target>/seed-*). Inputs that libFuzzer found are kept beside them
# under their hash names. Run from anywhere; the project's own resource
# script and help file are added as seeds as they stand.
import math
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def write(target, name, data, place="corpus"):
    folder = os.path.join(HERE, place, target)
    os.makedirs(folder, exist_ok=True)
    if isinstance(data, str):
        data = data.encode("utf-8")
    with open(os.path.join(folder, "seed-" + name), "wb") as f:
        f.write(data)


def real6(value):
    """The nearest six-byte real (round half to even), as bytes."""
    if value == 0 or math.isnan(value):
        return bytes(6)
    negative = value < 0
    m, p = math.frexp(abs(value))  # abs = m * 2^p, m in [0.5, 1)
    exponent = p - 1 + 129
    scaled = (2 * m - 1) * 2**39
    fraction = int(scaled)
    rest = scaled - fraction
    if rest > 0.5 or (rest == 0.5 and fraction & 1):
        fraction += 1
    if fraction == 2**39:
        fraction = 0
        exponent += 1
    field = fraction | (2**39 if negative else 0)
    return bytes([exponent]) + field.to_bytes(5, "little")


SENTINEL = bytes([0x8A, 0x7B, 0x14, 0xAE, 0xC7, 0xF9])
TRUNCATED_SENTINEL = bytes([0x8A, 0x7A, 0x14, 0xAE, 0xC7, 0xF9])


def record(name, start_year, years, amount, change, income):
    raw = name.encode("cp1252")[:17]
    field = raw + bytes(17 - len(raw)) if len(raw) < 17 else raw
    perchg = change if isinstance(change, bytes) else real6(change)
    return field + struct.pack("<hh", start_year, years) + real6(amount) + perchg + bytes([1 if income else 0])


def header(name, birth_year, perchg=SENTINEL):
    return record(name, birth_year, 50, 500.0, perchg, True)


def plan_seeds():
    salary = record("Salary", 2026, 20, 4200.0, 3.0, True)
    rent = record("Rent", 2026, 30, 1350.5, 2.5, False)
    deleted = record("**Delete Set**", 2027, 5, 100.0, 0.0, False)
    write("plan_file", "two-items", salary + rent + header("Alex Doe", 1970))
    write("plan_file", "header-only", header("Sam", 1985))
    write("plan_file", "empty", b"")
    write("plan_file", "cut-short", salary + rent[:20])
    write("plan_file", "hundred-items", b"".join(record("Item %d" % i, 2026 + i % 40, i % 60, 10.0 * i, i % 9 - 4, i % 2)
                                             for i in range(1, 101)) + header("Full", 1960))
    write("plan_file", "hundred-one-items", salary * 101)
    write("plan_file", "too-many", salary * 102)
    write("plan_file", "header-in-middle", salary + header("First", 1950) + rent + header("Last", 1999))
    write("plan_file", "truncated-sentinel", salary + header("Other", 1972, TRUNCATED_SENTINEL))
    write("plan_file", "full-name", salary + header("Sixteen chars ok", 1966))
    write("plan_file", "no-terminators", (b"\xff" * 34) * 3 + b"N" * 27 + SENTINEL + b"\x01")
    write("plan_file", "deleted-item", salary + deleted + header("", 0))


def real6_seeds():
    examples = [5.0, 100.0, 500.0, -999.12]
    write("real6", "examples", b"".join(real6(v) for v in examples))
    write("real6", "sentinels", SENTINEL + TRUNCATED_SENTINEL)
    write("real6", "extremes", bytes([0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F]) + bytes([0x01, 0, 0, 0, 0, 0x80]) +
          bytes([0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF]))
    doubles = [0.0, -0.0, 1.0, -1.0, 0.1, 1e-38, 2.0**-128, 2.0**-129, 2.0**-130, (2 - 2.0**-39) * 2.0**126,
               2.0**127, 1.7e38, float("inf"), float("-inf"), float("nan"), 5e-324,
               1 + 2.0**-40, 1 + 3 * 2.0**-40, -(1 + 2.0**-40)]
    write("real6", "doubles", b"".join(struct.pack("<d", v) for v in doubles))


def number_seeds():
    texts = ["12", "  -5", "+.5", "12.", "32767", "-32768", "32768", "-32769", "1e5", "1 ", "\t3.25", "",
             "-", ".", "1.2.3", "0x10", "00000000000000000012", "999999999999999999999", "-0", "+-1",
             "1,000", "$5", " ", "0.1", "-.", "5.0000000000000000000001"]
    for i, text in enumerate(texts):
        write("number_reader", "%02d" % i, text)


def resource_seeds():
    with open(os.path.join(ROOT, "resources", "qorvane.rc"), "rb") as f:
        write("resource_script", "qorvane-rc", f.read())
    write("resource_script", "small", '''// a small script
Dialog_9 DIALOG 5, 12, 100, 60
STYLE POPUP | CAPTION | SYSMENU
CLASS "bordlg"
CAPTION "Small ""one"""
FONT 8, "Helv"
BEGIN
    EDIT 101, "", 10, 10, 40, 12, TABSTOP | GROUP, LIMIT 5
    BUTTON 1, "OK", 10, 30, 30, 14, DEFAULT, FACE "Bitmap_1", FACE "B2"
    GROUPBOX -1, "Gr\u00fcn \u20ac", 0, 0, 100, 60, RAISED
END
Menu_9 MENU
BEGIN
    POPUP "&File"
    BEGIN
        MENUITEM "&New...", 101, CHECKED
        MENUITEM SEPARATOR
        POPUP "&More"
        BEGIN
            MENUITEM "&Deep", 0x7FFF, GRAYED
        END
    END
END
Bitmap_9 BITMAP "b.bmp"
"Icon 9" ICON "i.ico"
''')
    write("resource_script", "unterminated", 'Dialog_1 DIALOG 1, 2, 3, 4\nBEGIN\n    LTEXT -1, "open, 1, 2, 3, 4\n')
    write("resource_script", "no-end", "Menu_1 MENU\nBEGIN\n    POPUP \"&A\"\n    BEGIN\n")


def profile_seeds():
    write("profile", "printers", """[windows]
device=Office,CUPS,Office

[devices]
Office=CUPS,Office
PDF File=PDF,FILE:
; a comment
# another
[Devices]
office = CUPS , again
""")
    write("profile", "bad-header", "[windows\ndevice=x\n")
    write("profile", "key-outside", "device=x\n[windows]\n")
    write("profile", "no-equals", "[a]\njust words\n")


def printer_seeds():
    open_fault = "corpus"  # they found a fault of GETITEM, since fixed
    write("printer_profile", "empty", "")
    write("printer_profile", "examples", """[windows]
device=Office Laser,LASER,LPT1:
[devices]
Office Laser=LASER,LPT1:,LPT2:
Empty Port=LASER,,LPT1:
PDF File=PDF,FILE:
""", open_fault)
    write("printer_profile", "no-port", "[windows]\ndevice=Office,CUPS\n[devices]\nOffice=CUPS\n", open_fault)
    write("printer_profile", "long-value", "[windows]\ndevice=" + "N" * 70 + "," + "D" * 20 + ",P\n", open_fault)
    write("printer_profile", "many-printers",
          "[devices]\n" + "".join("Queue number %03d with a long name=CUPS,q%d\n" % (i, i) for i in range(40)),
          open_fault)


def dataentry_seeds():
    # Head: flags (1 income, 2 slot is income, 4 combo text given), cursor - 1,
    # SESSIONCOUNT, BIRTHYEAR (two bytes), CURRENTYEAR - 1900; then the
    # fields name, combo, year, amount, change, years, one a line.
    def add(name, flags, cursor, count, birth, current, fields):
        head = bytes([flags, cursor - 1, count]) + struct.pack("<h", birth) + bytes([current - 1900])
        write("dataentry", name, head + "\n".join(fields).encode("cp1252"))

    add("new-income", 5, 1, 0, 0, 2026, ["", "Salary", "2026", "4200", "3", "20"])
    add("age-form", 5, 3, 2, 1961, 2026, ["", "Pension", "67A", "1200Y", "2.5", "30"])
    add("age-without-birth-year", 5, 1, 0, 0, 2026, ["", "Pension", "67a", "300Q", "0", "5"])
    add("weekly-too-much", 4, 1, 0, 0, 2026, ["", "Rent", "2030", "30000W", "-1000", " 12"])
    add("edit-kind-change", 0, 2, 5, 1970, 2026, ["Salary", "", "2076", "99999", "999", ""])
    add("bounds", 1, 100, 100, 1950, 2026, ["", "", "2025", "100W", "-999", "999"])
    add("long-combo", 4, 7, 3, 0, 2026, ["", "Medical Insurance and more", "2027", " 500", "12.5", "0"])
    add("bad-characters", 7, 50, 10, -1, 2099, ["x", "y", "95", "1.2.3", "+-.", "1a"])


def help_seeds():
    with open(os.path.join(ROOT, "resources", "help", "qorvane.hlp"), "rb") as f:
        write("help_file", "qorvane-hlp", f.read())
    write("help_file", "small", """# comment
@helpfile Small Help
@index 2
@topic 1 First
@keywords one, first
Text with a [[2]] and [[2|named link]].

== Heading
* item
  continued
| preformatted   text
@topic 2 Second
Back to [[1]].
""")
    write("help_file", "bad-link", "@helpfile X\n@topic 1 A\nsee [[7]]\n")
    write("help_file", "open-link", "@helpfile X\n@topic 1 A\nsee [[1\n")


if __name__ == "__main__":
    plan_seeds()
    real6_seeds()
    number_seeds()
    resource_seeds()
    profile_seeds()
    help_seeds()
    printer_seeds()
    dataentry_seeds()
