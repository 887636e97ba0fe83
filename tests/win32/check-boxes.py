#!/usr/bin/env python3
"""The controls' boxes the window test logged ("box NAME LEFT TOP WIDTH HEIGHT",
in twips, measured on screen) against the design in ControlTable.h: within
one pixel, a list box's closed height within two.
    check-boxes.py ACTIONS.LOG CONTROLTABLE.H"""
import re
import sys

log, table = sys.argv[1:3]
design = {}
for m in re.finditer(r'X\(\w+,\s*(\w+),\s*(\w+),\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+),', open(table).read()):
    design[m.group(1)] = (m.group(2), tuple(int(v) for v in m.group(3, 4, 5, 6)))
measured = {}
for line in open(log, encoding='utf-8'):
    parts = line.split()
    if parts[:1] == ['box'] and len(parts) == 6 and parts[1] in design:
        measured[parts[1]] = tuple(int(v) for v in parts[2:])
if set(measured) != set(design):
    sys.exit('FAIL: boxes measured for %s' % sorted(measured))
problems = []
for name, (kind, box) in sorted(design.items()):
    slack = [15, 15, 15, 30 if kind == 'ComboBox' else 15]
    if any(abs(a - b) > s for a, b, s in zip(measured[name], box, slack)):
        problems.append('%s stands at %s, designed %s' % (name, measured[name], box))
if problems:
    sys.exit('FAIL: ' + '\nFAIL: '.join(problems))
print('boxes: all %d controls on their twip boxes' % len(design))
