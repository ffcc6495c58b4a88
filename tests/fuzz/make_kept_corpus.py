#!/usr/bin/env python3
"""Writes the kept match fuzzer's seed corpus (tests/fuzz/kept-corpus): whole
kept files of a few matches in both versions of the file, the same without
their checksum line (the fuzzer adds a right one), and a few broken ones.
The files named found-* are inputs the fuzzer once failed on, kept as found."""
import pathlib

HERE = pathlib.Path(__file__).resolve().parent / "kept-corpus"

# Ships as (size, vertical, row, column), in the placement order.
FLEET = [(4, False, 1, 1), (3, False, 1, 6), (3, True, 3, 1), (2, False, 3, 3), (2, False, 3, 6),
         (2, True, 3, 9), (1, False, 7, 1), (1, False, 7, 3), (1, False, 7, 5), (1, False, 10, 10)]


def board(first):
    grid = [[0] * 10 for _ in range(10)]
    number = first
    for size, vertical, row, column in FLEET:
        for i in range(size):
            r, c = (row + i, column) if vertical else (row, column + i)
            grid[r - 1][c - 1] = number
            number += 1
    for r in range(10):
        for c in range(10):
            if grid[r][c] == 0 and any(0 <= r + dr < 10 and 0 <= c + dc < 10 and grid[r + dr][c + dc] > 0
                                       for dr in (-1, 0, 1) for dc in (-1, 0, 1)):
                grid[r][c] = -1
    return [value for line in grid for value in line]


def fnv(data):
    h = 14695981039346656037
    for b in data:
        h = ((h ^ b) * 1099511628211) % 2**64
    return h


def kept(shots, move, pending=0, question=0, cell=0, shown=0, points=(0, 0), texts=("", "", "", ""),
         record=None):
    """The first version without a record, the second with it: (cell,
    question, shooter, chosen, judgement) each, judgement 0 waiting, 1 right,
    2 wrong, 3 unfilled."""
    boards = board(1) + board(21)
    free = ["1"] * 200
    pictures = ["."] * 200
    left = [20, 20]
    for c, picture in shots:
        free[c - 1] = "0"
        pictures[c - 1] = picture
        if boards[c - 1] > 0:
            left[0 if c <= 100 else 1] -= 1
    second = record is not None
    lines = ["tarvella-kept-match " + ("2" if second else "1"),
             "bank 0123456789abcdef /home/учитель/Тарвелла/История, 7 класс.sb",
             "board1 " + " ".join(map(str, boards[:100])), "board2 " + " ".join(map(str, boards[100:])),
             "free " + "".join(free), ("cells " if second else "pictures ") + "".join(pictures),
             f"left {left[0]} {left[1]}", f"on {1 if min(left) > 0 else 0}", f"points {points[0]} {points[1]}",
             f"move {move}", f"pending {pending}", f"question {question}", f"cell {cell}", f"shown {shown}"]
    if second:
        lines.append(f"line {1 if shown else 0}")
    lines += [f"again {0 if min(left) > 0 else 1}"] + ["text " + t for t in texts]
    if second:
        lines.append(f"asked {len(record)}")
        lines += ["q " + " ".join(map(str, entry)) for entry in record]
    body = ("\n".join(lines) + "\n").encode()
    return body, body + b"sum %016x\n" % fnv(body)


def main():
    HERE.mkdir(exist_ok=True)
    miss = kept([(58, "w")], move=2)
    hit = kept([(58, "w"), (101, "s")], move=2, pending=1, question=21, cell=101, shown=21,
               texts=("Вопрос 21", "21%25", "перевод%0Aстроки", ""))
    answered = kept([(1, "a"), (2, "s"), (58, "w")], move=2, question=2, cell=58, points=(1, 0))
    miss2 = kept([(58, "w")], move=2, record=[])
    hit2 = kept([(58, "w"), (101, "s")], move=2, pending=1, question=21, cell=101, shown=21,
                texts=("Вопрос 21", "21%25", "перевод%0Aстроки", ""), record=[(101, 21, 2, 0, 0)])
    answered2 = kept([(1, "a"), (2, "s"), (58, "w")], move=2, question=2, cell=58, points=(1, 0),
                     record=[(1, 1, 1, 2, 1), (2, 2, 1, 3, 2)])
    seeds = {
        "v2-miss": miss2[1], "v2-hit-waiting": hit2[1], "v2-hit-waiting-body": hit2[0],
        "v2-answered": answered2[1],
        "miss": miss[1], "miss-body": miss[0],
        "hit-waiting": hit[1], "hit-waiting-body": hit[0],
        "answered": answered[1], "answered-body": answered[0],
        "empty": b"",
        "other-version": b"tarvella-kept-match 3\n",
        "cut-short": hit[1][:300],
    }
    for name, data in seeds.items():
        (HERE / name).write_bytes(data)


if __name__ == "__main__":
    main()
