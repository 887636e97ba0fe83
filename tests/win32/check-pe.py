#!/usr/bin/env python3
"""What Windows reads of the program before it runs any of it: the PE header
says Windows 7 (6.1) is the oldest system it runs on, and the manifest it
carries asks for the user's own rights (asInvoker), names Windows 7 to 11,
is aware of each screen's resolution (per monitor, version 2) and of long
paths; and the system libraries only printing and the first start need are
not loaded with it (it loads them when first called).
    check-pe.py PROGRAM.exe"""
import struct
import sys
import xml.etree.ElementTree as ET

data = open(sys.argv[1], 'rb').read()
problems = []

pe = struct.unpack_from('<I', data, 0x3C)[0]
if data[pe:pe + 4] != b'PE\0\0':
    sys.exit('FAIL: no PE header')
optional = pe + 24
major_os, minor_os = struct.unpack_from('<HH', data, optional + 40)
major_sub, minor_sub = struct.unpack_from('<HH', data, optional + 48)
subsystem = struct.unpack_from('<H', data, optional + 68)[0]
if (major_sub, minor_sub) != (6, 1):
    problems.append('subsystem version %d.%d, not 6.1' % (major_sub, minor_sub))
if (major_os, minor_os) != (6, 1):
    problems.append('operating system version %d.%d, not 6.1' % (major_os, minor_os))
if subsystem != 2:
    problems.append('subsystem %d, not a window program (2)' % subsystem)

start = data.find(b'<assembly')
end = data.find(b'</assembly>', start)
if start < 0 or end < 0:
    sys.exit('FAIL: no manifest in the program')
manifest = ET.fromstring(data[start:end + len(b'</assembly>')])
ns = {'v1': 'urn:schemas-microsoft-com:asm.v1', 'v3': 'urn:schemas-microsoft-com:asm.v3',
      'c': 'urn:schemas-microsoft-com:compatibility.v1',
      'ws05': 'http://schemas.microsoft.com/SMI/2005/WindowsSettings',
      'ws16': 'http://schemas.microsoft.com/SMI/2016/WindowsSettings'}


def text(path):
    found = manifest.find(path, ns)
    return None if found is None else (found.text or '').strip()


level = manifest.find('.//v3:requestedExecutionLevel', ns)
if level is None or level.get('level') != 'asInvoker' or level.get('uiAccess') != 'false':
    problems.append('no requestedExecutionLevel asInvoker')
systems = {e.get('Id').lower() for e in manifest.findall('.//c:supportedOS', ns)}
wanted = {'{35138b9a-5d96-4fbd-8e2d-a2440225f93a}': 'Windows 7', '{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}': 'Windows 8',
          '{1f676c76-80e1-4239-95bb-83d0f6d0da78}': 'Windows 8.1',
          '{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}': 'Windows 10 and 11'}
for id_, name in wanted.items():
    if id_ not in systems:
        problems.append('%s is not among the supported systems' % name)
awareness = text('.//ws16:dpiAwareness') or ''
if not awareness.replace(' ', '').lower().startswith('permonitorv2'):
    problems.append('dpiAwareness %r, not PerMonitorV2 first' % awareness)
if (text('.//ws05:dpiAware') or '').lower() != 'true/pm':
    problems.append('dpiAware is not true/pm (per monitor before Windows 10)')
if (text('.//ws16:longPathAware') or '').lower() != 'true':
    problems.append('not longPathAware')
sections_at = optional + struct.unpack_from('<H', data, pe + 20)[0]
sections = [struct.unpack_from('<IIII', data, sections_at + 40 * i + 8)
            for i in range(struct.unpack_from('<H', data, pe + 6)[0])]


def offset(rva):
    for size, address, _, raw in sections:
        if address <= rva < address + max(size, 1):
            return rva - address + raw
    sys.exit('FAIL: address %#x in no section' % rva)


loaded = []
at = offset(struct.unpack_from('<I', data, optional + 96 + 8)[0])  # the import directory
while struct.unpack_from('<I', data, at + 12)[0]:
    name = offset(struct.unpack_from('<I', data, at + 12)[0])
    loaded.append(data[name:data.index(b'\0', name)].decode().lower())
    at += 20
for late in ('comdlg32.dll', 'shell32.dll', 'winspool.drv'):
    if late in loaded:
        problems.append('%s is loaded at every start, not when first called' % late)
if problems:
    sys.exit('FAIL: ' + '\nFAIL: '.join(problems))
print('header 6.1, manifest asInvoker, Windows 7 to 11, per-monitor DPI v2, long paths; loaded with it: '
      + ', '.join(loaded))
