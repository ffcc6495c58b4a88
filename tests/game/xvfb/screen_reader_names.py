#!/usr/bin/env python3
"""What a screen reader reads from the running game through AT-SPI: the
cells' board, place and state, the question line, the variants and the
buttons; shots by real clicks change a cell's state, never reveal a fleet.
Usage: screen_reader_names.py <game's process id>"""
import re
import subprocess
import sys
import time

import pyatspi

CELL = re.compile(r"^Поле игрока ([12]), ([АБВГДЕЖЗИК])(10|[1-9]), (.+)$")
UNSHOT = "не обстреляна"


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def wait_for(what, seconds, condition):
    """Polls the condition until it gives something true; fails naming what."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            value = condition()
        except Exception:  # the tree changes while it is read
            value = None
        if value:
            return value
        if time.monotonic() > deadline:
            fail(f"{what} (waited {seconds} s)")
        time.sleep(0.05)


def game_application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def controls(app):
    """Every object of the game's main window, by role and name."""
    return [(node.getRole(), node.name, node) for node in walk(app)]


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def click(node):
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y = extents.x + extents.width // 2, extents.y + extents.height // 2
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)


def press(node):
    actions = node.queryAction()
    names = [actions.getName(i).lower() for i in range(actions.nActions)]
    for wanted in ("press", "toggle", "click"):
        if wanted in names:
            actions.doAction(names.index(wanted))
            return
    fail(f"{node.name!r} has no press action: {names}")


def main():
    pid = int(sys.argv[1])
    app = wait_for("the game on the accessibility bus", 20, lambda: game_application(pid))

    def named_cells():
        found = [node for role, name, node in controls(app)
                 if role == pyatspi.ROLE_PUSH_BUTTON and CELL.match(name)]
        return found if len(found) == 200 else None

    # The window's widgets come a moment after the application itself.
    cells = wait_for("the 200 cells named", 20, named_cells)
    by_name = {CELL.match(cell.name).group(1, 2, 3): cell for cell in cells}
    if len(by_name) != 200:
        fail(f"{len(by_name)} different cell names, not 200")
    for expected in ["Поле игрока 1, А1, не обстреляна", "Поле игрока 1, Б7, не обстреляна",
                     "Поле игрока 2, К10, не обстреляна"]:
        if not any(cell.name == expected for cell in cells):
            fail(f"no cell named {expected!r}")
    spent = [cell.name for cell in cells if not cell.name.endswith(UNSHOT)]
    if spent:
        fail(f"cells shot before any shot: {spent[:3]}")

    everything = controls(app)
    names = {name for _, name, _ in everything}
    for expected in ["Вопрос", "Стрелять", "Выход", "Ход игрока 1"]:
        if expected not in names:
            fail(f"nothing named {expected!r} among {sorted(n for n in names if not CELL.match(n))}")
    variants = [node for role, _, node in everything if role == pyatspi.ROLE_RADIO_BUTTON]
    if len(variants) != 3:
        fail(f"{len(variants)} variants, not 3")
    # The line itself, not the label "Вопрос" beside it.
    question = next((node for role, name, node in everything
                     if name == "Вопрос" and role in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY)), None)
    if question is None:
        fail("no question line named 'Вопрос'")
    move_labels = {int(name[-1]): node for role, name, node in everything
                   if role == pyatspi.ROLE_LABEL and name in ("Ход игрока 1", "Ход игрока 2")}

    # Shots by real clicks on the board whose move it is, until one hits:
    # each shot names its cell water or hit, and only that cell changes.
    order = [(board, row, str(column)) for board in "12" for row in "АБВГДЕЖЗИК" for column in range(1, 11)]
    hit = None
    for shot in range(60):
        board = next(str(number) for number, label in move_labels.items() if showing(label))
        key = next(key for key in order if key[0] == board and by_name[key].name.endswith(UNSHOT))
        cell = by_name[key]
        before = {k: c.name for k, c in by_name.items()}
        click(cell)
        state = wait_for(f"a state for {before[key]!r} after a click", 10,
                         lambda: CELL.match(cell.name).group(4) if not cell.name.endswith(UNSHOT) else None)
        if state not in ("вода", "попадание"):
            fail(f"{cell.name!r} after a shot: neither water nor hit")
        changed = [c.name for k, c in by_name.items() if k != key and c.name != before[k]]
        if changed:
            fail(f"a shot at {before[key]!r} also changed {changed[:3]}")
        if state == "попадание":
            hit = cell
            break
    if hit is None:
        fail("no hit in 60 shots")

    # The hit's question waits: the line and the variants read its texts.
    text = question.queryText()
    wait_for(f"the question line named with its question, not {question.name!r} "
             f"(its text: {text.getText(0, text.characterCount)!r}, the hit: {hit.name!r})", 10,
             lambda: question.name.startswith("Вопрос: ") and len(question.name) > len("Вопрос: "))
    if question.name != "Вопрос: " + text.getText(0, text.characterCount):
        fail(f"the question line's name {question.name!r} is not its text")
    for variant in variants:
        if not variant.name.strip() or not variant.getState().contains(pyatspi.STATE_ENABLED):
            fail(f"variant {variant.name!r} unnamed or not enabled while the question waits")
    read = f"{hit.name} / {question.name} / " + " / ".join(v.name for v in variants)

    # Answered as a screen reader's user would, by the objects' own actions:
    # right, the cell reads answered and a point is counted; wrong, the move
    # passes to the other player and the cell still reads hit.
    chosen = variants[0]
    press(chosen)
    wait_for(f"{chosen.name!r} checked by its action", 10,
             lambda: chosen.getState().contains(pyatspi.STATE_CHECKED))
    press(next(node for role, name, node in everything if role == pyatspi.ROLE_PUSH_BUTTON and name == "Стрелять"))
    points = [node for role, name, node in everything if role == pyatspi.ROLE_LABEL and name.startswith("Набрано очков")]
    outcome = wait_for(f"an outcome of the answer for {hit.name!r}", 10,
                       lambda: ("right" if hit.name.endswith(", отвечено") and any(p.name.endswith("1") for p in points)
                                else "wrong" if hit.name.endswith(", попадание") and showing(move_labels[3 - int(board)])
                                else None))
    # The result is in the tree as a showing alert, for the screen reader to
    # speak: the same words the class sees.
    expected = "Верно!" if outcome == "right" else "Неверно."

    def result_alert():
        for role, name, node in controls(app):
            if role == pyatspi.ROLE_ALERT and name.startswith(expected) and showing(node):
                return name
        return None

    said = wait_for(f"an alert {expected!r} in the tree after «Стрелять»", 10, result_alert)
    print(f"read: {read}; answered {outcome}; alert {said!r}")


if __name__ == "__main__":
    main()
