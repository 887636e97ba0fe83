#!/usr/bin/python3
"""Checks an installed Windows program as its file holds it.

    check-program.py PROGRAM.exe ICON.ico VERSION DESCRIPTION

- its version resource: product name "Results Center", that version as the
  product and file version (also in the fixed part), that description;
- its first icon: the images of ICON.ico, each byte for byte;
- stripped: no debug sections and no symbol table, and a debug link naming
  ResultsCenter.exe.debug.
Prints what it found; exits 1 naming each problem.
"""
import struct
import sys

import pefile

RT_ICON, RT_GROUP_ICON = 3, 14


def ico_images(path):
    with open(path, "rb") as f:
        data = f.read()
    _, kind, count = struct.unpack_from("<HHH", data, 0)
    if kind != 1:
        raise SystemExit(f"{path} is no icon file")
    images = []
    for i in range(count):
        size, offset = struct.unpack_from("<II", data, 6 + 16 * i + 8)
        images.append(data[offset:offset + size])
    return sorted(images)


def resources(pe, kind):
    found = {}
    directory = getattr(pe, "DIRECTORY_ENTRY_RESOURCE", None)
    for entry in directory.entries if directory else []:
        if entry.id != kind:
            continue
        for named in entry.directory.entries:
            for language in named.directory.entries:
                rva, size = language.data.struct.OffsetToData, language.data.struct.Size
                found[named.id if named.id is not None else str(named.name)] = pe.get_data(rva, size)
    return found


def main():
    program, icon, version, description = sys.argv[1:5]
    pe = pefile.PE(program)
    problems = []

    strings = {}
    fixed = None
    for info in getattr(pe, "FileInfo", [[]])[0] if getattr(pe, "FileInfo", None) else []:
        for table in getattr(info, "StringTable", []):
            strings.update({k.decode(): v.decode() for k, v in table.entries.items()})
    if getattr(pe, "VS_FIXEDFILEINFO", None):
        fixed = pe.VS_FIXEDFILEINFO[0]
    print(f"version resource: {strings}")
    for key, wanted in (("ProductName", "Results Center"), ("ProductVersion", version), ("FileVersion", version),
                        ("FileDescription", description)):
        if strings.get(key) != wanted:
            problems.append(f"{key} is [{strings.get(key)}], not [{wanted}]")
    major, minor = (int(part) for part in version.split("."))
    if fixed is None or (fixed.ProductVersionMS >> 16, fixed.ProductVersionMS & 0xFFFF) != (major, minor):
        problems.append("the fixed version information does not say " + version)

    groups = resources(pe, RT_GROUP_ICON)
    icons = resources(pe, RT_ICON)
    if not groups:
        problems.append("no icon")
    else:
        first = groups[sorted(groups, key=str)[0]]
        count = struct.unpack_from("<H", first, 4)[0]
        ids = [struct.unpack_from("<H", first, 6 + 14 * i + 12)[0] for i in range(count)]
        images = sorted(icons.get(i, b"") for i in ids)
        wanted = ico_images(icon)
        print(f"icon: {count} images, {'the same as' if images == wanted else 'NOT the same as'} {icon}")
        if images != wanted:
            problems.append(f"the program's icon is not {icon}")

    sections = [s.Name.rstrip(b"\0").decode(errors="replace") for s in pe.sections]
    # Long section names stand in the string table as "/offset": read them there.
    table = pe.FILE_HEADER.PointerToSymbolTable + 18 * pe.FILE_HEADER.NumberOfSymbols
    names = []
    for name in sections:
        if name.startswith("/") and pe.FILE_HEADER.PointerToSymbolTable:
            start = table + int(name[1:])
            name = pe.__data__[start:pe.__data__.find(b"\0", start)].decode()
        names.append(name)
    debug = [n for n in names if n.startswith(".debug")]
    print(f"sections: {' '.join(names)}")
    # A stripped program keeps a string table for its long section names, but no symbols.
    if debug or pe.FILE_HEADER.NumberOfSymbols:
        problems.append(f"not stripped: debug sections {debug}, {pe.FILE_HEADER.NumberOfSymbols} symbols")
    link = [s for s, name in zip(pe.sections, names) if name == ".gnu_debuglink"]
    linked = link[0].get_data().split(b"\0")[0].decode() if link else ""
    print(f"debug link: {linked or 'none'}")
    if linked != "ResultsCenter.exe.debug":
        problems.append(f"the debug link names [{linked}]")

    for problem in problems:
        print(f"PROBLEM: {problem}")
    sys.exit(1 if problems else 0)


if __name__ == "__main__":
    main()
