#!/usr/bin/env python3
"""Writes the fuzzer's seed corpus: a few small bank files, whole and broken."""
import pathlib
import struct

HERE = pathlib.Path(__file__).resolve().parent / "corpus"


def field(text: bytes, length: int | None = None) -> bytes:
    body = text[:70]
    return bytes([len(body) if length is None else length]) + body.ljust(70, b"\0")


def record(question: str, v1: str, v2: str, v3: str, right: int) -> bytes:
    texts = [t.encode("cp1251", errors="replace") for t in (question, v1, v2, v3)]
    return b"".join(field(t) for t in texts) + struct.pack("<i", right)


def bank() -> bytes:
    return b"".join(
        record(f"Вопрос №{n}: сколько будет {n} + {n}?", f"{2 * n}", f"{n}", "Ёж", n % 4)
        for n in range(1, 41)
    )


def odd_record() -> bytes:
    # Length bytes beyond the field, the byte without a character, a number
    # that names no variant.
    return (field(b"\xc0" * 70, 200) + field(b"\x98\x88\xb9", 3) + field(b"", 0)
            + field(b"z" * 70, 255) + struct.pack("<i", 257))


def formula_bank() -> bytes:
    # Texts a spreadsheet would take for formulas, and apostrophes before them.
    starts = ["=HYPERLINK(\"x\")", "+cmd|' /C calc'!A0", "-5", "@SUM(A1)", "\tотступ", "\rвозврат",
              "'=уже", "''+два", "'просто", "="]
    return b"".join(
        record(starts[n % len(starts)], starts[(n + 3) % len(starts)], "да", starts[(n + 7) % len(starts)],
               n % 3 + 1)
        for n in range(1, 41)
    )


def main() -> None:
    HERE.mkdir(exist_ok=True)
    whole = bank()
    seeds = {
        "empty": b"",
        "one-record": record("Столица России?", "Москва", "Тверь", "Казань", 1),
        "odd-record": odd_record(),
        "bank": whole,
        "bank-formulas": formula_bank(),
        "bank-one-byte-short": whole[:-1],
        "bank-longer": whole + b"\xff" * 32,
        "utf8-text": "Привет, мир! Bär € 日本 \U0001F600".encode() + b"\xed\xa0\x80\xc0",
    }
    for name, data in seeds.items():
        (HERE / name).write_bytes(data)


if __name__ == "__main__":
    main()
