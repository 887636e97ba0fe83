"""Prints a Windows shortcut's (.lnk) target, working folder and arguments, one a line.

Used by tools/check-windows-installer to see what the Start-menu entry starts
and where; the layout is that of Windows' shell link files: a 76-byte header
with the link flags, an optional item ID list, an optional link info block
holding the target's local path, then counted strings (name, relative path,
working folder, arguments, icon), in UTF-16 when the flags say Unicode.
"""
import struct
import sys

HAS_ID_LIST, HAS_LINK_INFO, IS_UNICODE = 0x1, 0x2, 0x80
STRINGS = ((0x4, "name"), (0x8, "relative"), (0x10, "folder"), (0x20, "arguments"), (0x40, "icon"))


def c_string(data, offset, unicode):
    if unicode:
        end = offset
        while data[end:end + 2] != b"\0\0":
            end += 2
        return data[offset:end].decode("utf-16-le")
    return data[offset:data.index(b"\0", offset)].decode("cp1252")


def read(data):
    if data[:4] != b"L\0\0\0":
        raise ValueError("not a shortcut")
    flags = struct.unpack_from("<I", data, 0x14)[0]
    pos = 0x4C
    if flags & HAS_ID_LIST:
        pos += 2 + struct.unpack_from("<H", data, pos)[0]
    target = ""
    if flags & HAS_LINK_INFO:
        size, header, info_flags, _, base, _, suffix = struct.unpack_from("<7I", data, pos)
        if info_flags & 0x1:  # a volume and a local base path
            if header >= 0x24:
                base_u, suffix_u = struct.unpack_from("<2I", data, pos + 0x1C)
                target = c_string(data, pos + base_u, True) + c_string(data, pos + suffix_u, True)
            else:
                target = c_string(data, pos + base, False) + c_string(data, pos + suffix, False)
        pos += size
    strings = {}
    for bit, name in STRINGS:
        if flags & bit:
            count = struct.unpack_from("<H", data, pos)[0]
            pos += 2
            width = 2 if flags & IS_UNICODE else 1
            text = data[pos:pos + count * width].decode("utf-16-le" if width == 2 else "cp1252")
            strings[name] = text.rstrip("\0")
            pos += count * width
    return target, strings.get("folder", ""), strings.get("arguments", "")


if __name__ == "__main__":
    with open(sys.argv[1], "rb") as link:
        for line in read(link.read()):
            print(line)
