#!/usr/bin/env python3
# Prints the version information strings of a Windows program or installer,
# one "Key=Value" a line, as Explorer's «Подробно» shows them.
# Usage: version_info.py <file.exe>
import struct
import sys

KEYS = ("ProductName", "ProductVersion", "FileVersion", "FileDescription", "LegalCopyright", "CompanyName")


def strings(data):
    found = {}
    for key in KEYS:
        encoded = key.encode("utf-16-le") + b"\0\0"
        at = data.find(encoded)
        while at >= 6:
            # A String entry: wLength, wValueLength (in characters), wType = 1, the key, padding, the value.
            length, value_length, kind = struct.unpack_from("<HHH", data, at - 6)
            start = at + len(encoded)
            start += (-(start - (at - 6))) % 4
            if kind == 1 and 0 < value_length and start + 2 * value_length <= at - 6 + length:
                value = data[start:start + 2 * value_length].decode("utf-16-le").rstrip("\0")
                found[key] = value
                break
            at = data.find(encoded, at + 1)
    return found


def main():
    with open(sys.argv[1], "rb") as f:
        data = f.read()
    for key, value in strings(data).items():
        print(f"{key}={value}")


if __name__ == "__main__":
    main()
