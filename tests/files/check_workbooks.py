#!/usr/bin/env python3
"""Reads the workbooks the program wrote with openpyxl and checks every cell
against what it must be, spelt out here independently of the program; the
season's "All Results" and "Best" against the histories in TimerData, read
here. Usage: check_workbooks.py FOLDER TIMERDATA. Exit status 0 when all is
as expected."""
import datetime
import re
import sys
from pathlib import Path

import openpyxl

TIME, TENTHS, WHOLE, PERCENT, GENERAL = "0.000", "0.0", "0", "+0.0%;-0.0%;0.0%", "General"
DATE, CLOCK = "yyyy-mm-dd", "hh:mm"
failures = []


def fail(message):
    failures.append(message)


def same(got, want):
    """want: None, a str (text), (number, format), ("date", d) or ("time", t)."""
    value, shape = got.value, got.number_format
    if want is None:
        return value is None
    if isinstance(want, str):
        return got.data_type == "s" and value == want
    kind, expected = want
    if kind == "date":
        return isinstance(value, datetime.datetime) and value == expected and shape == DATE
    if kind == "time":
        return isinstance(value, datetime.time) and value == expected and shape == CLOCK
    return (isinstance(value, (int, float)) and not isinstance(value, bool) and got.data_type == "n"
            and abs(value - expected) < 1e-9 and shape == kind)


def check_sheet(book, name, title, rows):
    sheet = book[title]
    if sheet.freeze_panes != "A2":
        fail(f"{name}/{title}: header row not frozen ({sheet.freeze_panes})")
    got = list(sheet.iter_rows())
    if len(got) != len(rows):
        fail(f"{name}/{title}: {len(got)} rows, {len(rows)} expected")
    for r, (cells, want) in enumerate(zip(got, rows), start=1):
        want = list(want) + [None] * (len(cells) - len(want))
        if len(cells) > len(want) or any(not same(c, w) for c, w in zip(cells, want)):
            fail(f"{name}/{title} row {r}:\n  got  {[(c.value, c.number_format) for c in cells]!r}\n  want {want!r}")
    # Every column at least as wide as its longest text.
    for column in sheet.iter_cols():
        longest = max((len(str(c.value)) for c in column if c.data_type == "s"), default=0)
        width = sheet.column_dimensions[column[0].column_letter].width
        if longest and width < min(longest, 60):
            fail(f"{name}/{title}: column {column[0].column_letter} {width} wide for text of {longest}")


def t(value):
    return (TIME, value)


def splits_of(cells, kind):
    shape = TENTHS if kind == 4 else TIME
    return [(shape, float(c)) if c and float(c) > 0 else None for c in cells]


def results_header(place=False):
    return (["Place"] if place else []) + ["Date", "Time", "Seq", "Athlete #", "Name", "Test ID", "Test Name",
                                           "Finish (s)", "Amount"] + [f"Split {k} (s)" for k in range(1, 9)]


def check_books(folder):
    day, clock = ("date", datetime.datetime(2026, 3, 14)), ("time", datetime.time(14, 45))
    cells = openpyxl.load_workbook(folder / "cells.xlsx")
    if cells.sheetnames != ["Cells", "Second"]:
        fail(f"cells.xlsx: sheets {cells.sheetnames}")
    check_sheet(cells, "cells.xlsx", "Cells", [
        ["What", "Cell"], ["text", "5-10-5"], ["text", "3:45"], ["text", "007"], ["text", "TRUE"], ["text", "=1+2"],
        ["text", "1/2"], ["text", " Lee "], ["text", "Zoë € Ž"], ["thousandths", t(4.742)],
        ["thousandths", t(-0.075)], ["tenths", (TENTHS, 4.5)], ["whole", (WHOLE, 410)],
        ["percent", (PERCENT, -0.032)], ["general", (GENERAL, 7)], ["date", day], ["time", clock], ["empty"]])
    check_sheet(cells, "cells.xlsx", "Second", [["A"], ["B"]])

    start = openpyxl.load_workbook(folder / "startlist.xlsx")
    check_sheet(start, "startlist.xlsx", "Start List", [
        ["Athlete #", "Name", "Age", "Height", "Weight", "Misc"],
        [(GENERAL, 1), "=1+2", "007", None, None, "@handle"],
        [(GENERAL, 2), "TRUE", "14", "3:45", None, "5-10-5"],
        [(GENERAL, 3), "Zoë Brändt", "15", "160", "-2"],
        [(GENERAL, 4), "1/2"],
        [(GENERAL, 7), "Bond"]])

    def row(seq, athlete, name, test, test_name, finish=None, amount=None, splits=()):
        return [day, clock, (GENERAL, seq), (GENERAL, athlete), name, (GENERAL, test), test_name,
                finish, amount] + list(splits)
    rows = {
        1: row(1, 1, "=1+2", 0, "5-10-5", t(12.345), None, [t(4.0), t(8.1)]),
        2: row(2, 2, "TRUE", 1, "3:45", t(6.5)),
        3: row(3, 3, "Zoë Brändt", 0, "5-10-5", t(12.05), None, [(TENTHS, 4.5), (TENTHS, 8.0)]),
        4: row(4, 4, "1/2", 2, "1/2", None, (WHOLE, 17)),
        5: row(5, 7, "Bond", 2, "1/2", None, (WHOLE, 410)),
        6: row(6, 1, "=1+2", 2, "1/2", None, (WHOLE, 410)),
        7: row(7, 2, "TRUE", 0, "5-10-5", t(11.0)),
    }
    results = openpyxl.load_workbook(folder / "results.xlsx")
    check_sheet(results, "results.xlsx", "Results", [results_header()] + [rows[k] for k in range(1, 8)])
    ranking = openpyxl.load_workbook(folder / "ranking.xlsx")
    # Equal amounts share a place; the one after them is third.
    check_sheet(ranking, "ranking.xlsx", "Ranking", [results_header(True), [(GENERAL, 1)] + rows[5],
                                                    [(GENERAL, 1)] + rows[6], [(GENERAL, 3)] + rows[4]])
    profile = openpyxl.load_workbook(folder / "profile.xlsx")
    check_sheet(profile, "profile.xlsx", "Profile", [results_header(), rows[1], rows[6]])


NAMES = {3: "Lee Ray", 7: "Kim Doe"}
TESTS = {0: "40 m dash", 1: "Shuttle run", 2: "Long jump"}
UNREADABLE = "Sprinters_02-03-2026_10_00_AM_.txt"
HISTORY = re.compile(r"^Sprinters_(\d\d)-(\d\d)-(\d{4})_(\d{1,2})_(\d\d)_(AM|PM)_(\d*)\.txt$")


def read_histories(timer_data):
    """The group's histories, oldest first, each with its rows as stored."""
    found = []
    for path in timer_data.iterdir():
        m = HISTORY.match(path.name)
        if not m or path.name == UNREADABLE:
            continue
        month, day, year, hour, minute, half, counter = m.groups()
        hour = int(hour) % 12 + (12 if half == "PM" else 0)
        when = datetime.datetime(int(year), int(month), int(day), hour, int(minute))
        lines = path.read_bytes().decode("cp1252").split("\r\n")
        if "START" not in lines:
            fail(f"{path.name}: no START line: {lines[:12]!r}")
            continue
        rows = []
        for line in lines[lines.index("START") + 1:]:
            if not line:
                continue
            fields = [f.strip() for f in line.split(",")]
            keys = [int(f) for f in fields[:6]]
            rows.append((keys, fields[6:15]))
        found.append((when, int(counter or 1), path.name, rows))
    return sorted(found)


def value_cells(keys, cells):
    kind = keys[5]
    if kind in (2, 8):
        return [None, (WHOLE, int(cells[0]))]
    if not cells[0] or float(cells[0]) <= 0:
        return [None, None]
    return [t(float(cells[0])), None]


def check_season(folder, timer_data):
    book = openpyxl.load_workbook(folder / "season.xlsx")
    if book.sheetnames != ["Season", "All Results", "Best", "Histories Not Read"]:
        fail(f"season.xlsx: sheets {book.sheetnames}")
        return
    histories = read_histories(timer_data)

    def when_cells(when):
        return [("date", datetime.datetime(when.year, when.month, when.day)), ("time", when.time())]

    # Athlete 7 in test 1: the values, the changes from the measured value before.
    season = [["Date", "Time", "History", "Athlete #", "Name", "Test ID", "Test Name", "Finish (s)", "Amount",
               "Change (s)", "Change (%)", "Trend", "Best"] + [f"Split {k} (s)" for k in range(1, 9)]]
    before = None
    best = 11.95
    for when, _, name, rows in histories:
        for keys, cells in rows:
            if keys[1] != 7 or keys[4] != 1 or not cells[0] or float(cells[0]) <= 0:
                continue
            line = when_cells(when) + [name, (GENERAL, 7), "Kim Doe", (GENERAL, 1), "Shuttle run"]
            line += value_cells(keys, cells)
            if keys[5] in (2, 8):
                line += [None, None, None, None]
            else:
                value = float(cells[0])
                if before is None:
                    line += [None, None, None]
                else:
                    change = value - before
                    trend = "SAME" if abs(change) < 1e-9 else "BETTER" if change < 0 else "WORSE"
                    line += [t(change), (PERCENT, change / before), trend]
                line.append("BEST" if abs(value - best) < 1e-9 else None)
                before = value
            line += splits_of(cells[1:9], keys[5])
            season.append(line)
    check_sheet(book, "season.xlsx", "Season", season)

    # Every row of every readable history, in order.
    everything = [["Date", "Time", "History", "Seq", "Athlete #", "Name", "Test ID", "Test Name", "Kind",
                   "Finish (s)", "Amount"] + [f"Split {k} (s)" for k in range(1, 9)]]
    bests = {}
    for when, _, name, rows in histories:
        for keys, cells in rows:
            everything.append(when_cells(when) + [name, (GENERAL, keys[0]) if keys[0] else None, (GENERAL, keys[1]),
                                                  NAMES.get(keys[1]), (GENERAL, keys[4]), TESTS.get(keys[4]),
                                                  "Amount" if keys[5] in (2, 8) else "Time"]
                              + value_cells(keys, cells) + splits_of(cells[1:9], keys[5]))
            if cells[0] and float(cells[0]) > 0:
                bests.setdefault((keys[1], keys[4]), []).append((when, name, keys, cells))
    if len(everything) < 15:
        fail(f"season.xlsx: only {len(everything) - 1} results in the fixture's histories")
    check_sheet(book, "season.xlsx", "All Results", everything)

    # Each athlete's best in each test: times if any result is a time, the first time it was reached.
    best_rows = [["Athlete #", "Name", "Test ID", "Test Name", "Best (s)", "Best Amount", "Date", "Time", "History",
                  "Results"]]
    for (athlete, test), results in sorted(bests.items()):
        times = any(k[5] not in (2, 8) for _, _, k, _ in results)
        measured = [r for r in results if (r[2][5] not in (2, 8)) == times]
        top = (min if times else max)(float(r[3][0]) for r in measured)
        when, name, keys, cells = next(r for r in measured if float(r[3][0]) == top)
        best_rows.append([(GENERAL, athlete), NAMES.get(athlete), (GENERAL, test), TESTS.get(test)]
                         + value_cells(keys, cells) + when_cells(when) + [name, (GENERAL, len(results))])
    check_sheet(book, "season.xlsx", "Best", best_rows)
    check_sheet(book, "season.xlsx", "Histories Not Read", [["History", "Why"], [UNREADABLE, "Cannot be read whole"]])


def main():
    folder, timer_data = Path(sys.argv[1]), Path(sys.argv[2])
    check_books(folder)
    check_season(folder, timer_data)
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
