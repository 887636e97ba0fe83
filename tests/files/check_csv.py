#!/usr/bin/env python3
"""Reads the CSV files the program wrote with Python's csv module and checks
every cell against what it must be, spelt out here independently of the
program. Usage: check_csv.py FOLDER [NAME...]: the files named (all of those
below when none is) must be in FOLDER. Exit status 0 when all is as expected."""
import csv
import sys
from pathlib import Path

EXPECTED = {
    "cells.csv": [
        ["plain", "comma, inside", 'say "hi"', "two\r\nlines", "lf\nonly", "Zoë € Ž", "'=SUM(A1)", "'+1", "'-2",
         "'@me", "'\tTab", "'\rCR", "-0.120", "", ""],
    ],
    "startlist.csv": [
        ["Athlete #", "Name", "Age", "Height", "Weight", "Misc"],
        ["1", 'Ann "Speedy" Lee', "14", "160", "48", "'=1+1"],
        ["2", "Zoë Brändt", "15", "", "", ""],
        ["3", "'=HYPERLINK(\"http://x\")", "", "", "", ""],
        ["4", "'-Dash", "", "", "", "'@handle"],
        ["5", "O'Neil; Pat", "", "", "", ""],
    ],
    "results.csv": [
        ["Date", "Seq", "Athlete #", "Name", "Test ID", "Test Name", "Time (s)", "Amount"]
        + [f"Split {k}" for k in range(1, 9)],
        ["2026-03-14", "1", "1", 'Ann "Speedy" Lee', "0", "40 m, flying start", "12.345", "", "4.000", "8.100"]
        + [""] * 6,
        ["2026-03-14", "2", "2", "Zoë Brändt", "1", 'Shuttle "5x10"', "6.500", ""] + [""] * 8,
        ["2026-03-14", "3", "3", "'=HYPERLINK(\"http://x\")", "0", "40 m, flying start", "12.050", "", "4.5", "8.0"]
        + [""] * 6,
        ["2026-03-14", "4", "4", "'-Dash", "2", "Sprünge", "", "17"] + [""] * 8,
        ["2026-03-14", "5", "5", "O'Neil; Pat", "2", "Sprünge", "", "410"] + [""] * 8,
    ],
    "season.csv": [
        ["Date", "History", "Athlete #", "Name", "Test ID", "Test Name", "Time (s)", "Amount", "Change", "Best"]
        + [f"Split {k}" for k in range(1, 9)],
        ["2025-09-02", "Sprinters_09-02-2025_4_30_PM_.txt", "7", "Kim Doe", "1", "Shuttle run", "12.500", "", "", ""]
        + [""] * 8,
        ["2025-10-14", "Sprinters_10-14-2025_09_05_AM_.txt", "7", "Kim Doe", "1", "Shuttle run", "12.100", "",
         "-0.400", ""] + [""] * 8,
        ["2025-11-20", "Sprinters_11-20-2025_0_15_PM_.txt", "7", "Kim Doe", "1", "Shuttle run", "12.300", "",
         "+0.200", "", "4.100", "8.200"] + [""] * 6,
        ["2025-12-31", "Sprinters_12-31-2025_11_59_PM_.txt", "7", "Kim Doe", "1", "Shuttle run", "11.950", "",
         "-0.350", "BEST"] + [""] * 8,
        ["2026-03-14", "Sprinters_03-14-2026_09_05_AM_.txt", "7", "Kim Doe", "1", "Shuttle run", "11.950", "",
         "0.000", "BEST"] + [""] * 8,
        ["2026-04-01", "Sprinters_04-01-2026_2_45_PM_.txt", "7", "Kim Doe", "1", "Shuttle run", "", "17", "", ""]
        + [""] * 8,
        ["2026-04-01", "Sprinters_04-01-2026_2_45_PM_.txt", "7", "Kim Doe", "1", "Shuttle run", "12.000", "",
         "+0.050", ""] + [""] * 8,
        ["2026-05-05", "Sprinters_05-05-2026_3_00_PM_.txt", "7", "Kim Doe", "1", "Shuttle run", "12.050", "",
         "+0.050", "", "4.5", "8.0"] + [""] * 6,
    ],
}


def main() -> int:
    folder = Path(sys.argv[1])
    names = sys.argv[2:] or list(EXPECTED)
    failures = [f"{name}: nothing is expected of it" for name in names if name not in EXPECTED]
    for name in names:
        rows = EXPECTED.get(name)
        if rows is None:
            continue
        if not (folder / name).is_file():
            failures.append(f"{name}: not written")
            continue
        raw = (folder / name).read_bytes()
        if not raw.startswith(b"\xef\xbb\xbf"):
            failures.append(f"{name}: no UTF-8 byte-order mark")
        if not raw.endswith(b"\r\n") or (name != "cells.csv" and b"\n" in raw.replace(b"\r\n", b"")):
            failures.append(f"{name}: records do not end in CR LF")
        with open(folder / name, encoding="utf-8-sig", newline="") as f:
            got = list(csv.reader(f))
        if len(got) != len(rows):
            failures.append(f"{name}: {len(got)} records, {len(rows)} expected")
        for i, (g, want) in enumerate(zip(got, rows)):
            if g != want:
                failures.append(f"{name} record {i + 1}:\n  got  {g!r}\n  want {want!r}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
