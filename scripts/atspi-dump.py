#!/usr/bin/python3
"""Reads Trindeln the way a screen reader does, over AT-SPI.

Starts the program, prints its accessible tree, then goes through a short use while it
listens to every event the program sends: start-up, a refused field (a negative arm length),
the field put right again, and runs of a few seconds: in two views at the graph time the
program opens with, then at short graph times, where a block ends at every tick or every few
(the chart, the phase chart and the butterfly distance). Each run ends with the number of
events of each kind and the events per second while running.

Needs a display, a session bus and the AT-SPI client for Python; scripts/atspi-dump.sh
provides the first two. Run with the system's python3 (the one pyatspi is installed for):

    /usr/bin/python3 scripts/atspi-dump.py build/release/trindeln
"""

import argparse
import collections
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

APP_NAME = "trindeln"


def log(out, text=""):
    out.write(text + "\n")
    out.flush()


def role_of(acc):
    try:
        return acc.getRoleName()
    except Exception:  # the object went away while being read
        return "?"


def states_of(acc):
    try:
        states = acc.getState()
        return {pyatspi.stateToString(s) for s in states.getStates()}
    except Exception:
        return set()


def describe(acc):
    parts = [role_of(acc)]
    try:
        parts.append(repr(acc.name))
        if acc.description:
            parts.append("desc=" + repr(acc.description))
    except Exception:
        pass
    states = states_of(acc)
    if "showing" not in states:
        parts.append("[not showing]")
    return " ".join(parts)


def dump_table(acc, out, indent):
    try:
        table = acc.queryTable()
    except NotImplementedError:
        return
    rows, cols = table.nRows, table.nColumns
    log(out, "%s  table %d x %d" % (indent, rows, cols))
    heads = []
    for c in range(cols):
        head = table.getColumnHeader(c)
        heads.append(head.name if head else table.getColumnDescription(c))
    log(out, "%s  column heads: %s" % (indent, heads))
    for r in range(rows):
        head = table.getRowHeader(r)
        name = head.name if head else table.getRowDescription(r)
        cells = []
        for c in range(cols):
            cell = table.getAccessibleAt(r, c)
            cells.append(cell.name if cell else None)
        log(out, "%s  row %r: %s" % (indent, name, cells))


def dump_tree(acc, out, depth=0, counts=None):
    indent = "  " * depth
    log(out, indent + describe(acc))
    if counts is not None:
        counts[role_of(acc)] += 1
    if role_of(acc) == "table":
        dump_table(acc, out, indent)
        return
    try:
        children = list(acc)
    except Exception:
        children = []
    for child in children:
        if child is not None:
            dump_tree(child, out, depth + 1, counts)


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == APP_NAME:
            return app
    return None


def find_named(acc, name, role=None):
    """The first object of that name (and role, if given) under acc (breadth first)."""
    queue = [acc]
    while queue:
        node = queue.pop(0)
        try:
            if node.name == name and (role is None or role_of(node) == role):
                return node
            queue.extend(c for c in node if c is not None)
        except Exception:
            continue
    return None


def find_role(acc, role):
    """The first object of that role under acc (breadth first)."""
    queue = [acc]
    while queue:
        node = queue.pop(0)
        try:
            if role_of(node) == role:
                return node
            queue.extend(c for c in node if c is not None)
        except Exception:
            continue
    return None


class Listener:
    def __init__(self, out):
        self.out = out
        self.phase = "start-up"
        self.events = collections.defaultdict(list)  # phase -> [(time, type, role, name)]
        self.verbose_phases = {"start-up", "refusal", "put right"}

    def __call__(self, event):
        now = time.monotonic()
        role = role_of(event.source)
        try:
            name = event.source.name
        except Exception:
            name = "?"
        self.events[self.phase].append((now, event.type, role, name))
        if self.phase in self.verbose_phases or event.type.startswith("object:state-changed:showing"):
            detail = ""
            if event.type.startswith("object:text-changed") or event.type.startswith("window"):
                detail = " any_data=%r" % (event.any_data,)
            elif event.type.startswith("object:state-changed"):
                detail = " detail1=%d" % event.detail1
            log(self.out, "  [%s] %s on %s %r%s" % (self.phase, event.type, role, name, detail))


def run_for(app, listener, out, view, seconds, graph_time=None):
    """Starts a run in the view shown, lets it play, stops it, and sums up what was heard."""
    log(out, "== A run of %.0f s in the view %s%s" % (
        seconds, view, "" if graph_time is None else ", GrafTid %s s" % graph_time))
    start = find_named(app, "&Start") or find_named(app, "Start")
    listener.phase = "run " + view
    begun = time.monotonic()
    start.queryAction().doAction(0)
    pump(seconds)
    ended = time.monotonic()
    listener.phase = "after"
    stop = find_named(app, "St&opp") or find_named(app, "Stopp")
    if stop is not None:
        stop.queryAction().doAction(0)
    pump(0.5)

    run = [e for e in listener.events["run " + view] if begun <= e[0] <= ended]
    took = ended - begun
    log(out, "events while running: %d in %.1f s, %.1f a second" % (len(run), took,
                                                                   len(run) / took))
    by_kind = collections.Counter((kind, role, name if role != "label" else "")
                                  for _, kind, role, name in run)
    for (kind, role, name), n in by_kind.most_common():
        log(out, "  %6d  %-50s %s %r" % (n, kind, role, name))
    per_second = collections.Counter(int(e[0] - begun) for e in run)
    log(out, "per whole second of the run: " +
        ", ".join(str(per_second[s]) for s in range(int(took) + 1)))
    log(out)


def type_into(app, name, text):
    """Puts text in the field of that name as the keyboard would, and confirms it."""
    field = find_named(app, name, "text")
    if field is None:
        return False
    field.queryComponent().grabFocus()
    pump(0.3)
    keys = {".": "period", "-": "minus"}
    press_keys("End", "shift+Home", *[keys.get(c, c) for c in text], "Return")
    pump(0.5)
    return True


def pump(seconds):
    """Runs the main loop for that long, so that events are delivered."""
    loop = GLib.MainLoop()
    GLib.timeout_add(int(seconds * 1000), loop.quit)
    loop.run()


def press_keys(*keys):
    subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("program", help="the trindeln executable")
    parser.add_argument("--run-seconds", type=float, default=5.0)
    args = parser.parse_args()
    out = sys.stdout

    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", LC_ALL="C", LANG="C")
    program = subprocess.Popen([args.program], env=env)
    try:
        app = None
        for _ in range(100):
            app = find_app()
            if app is not None and app.childCount > 0:
                break
            time.sleep(0.1)
        if app is None:
            log(out, "the program did not appear on the accessibility bus")
            return 1

        listener = Listener(out)
        for kind in ("object", "window", "focus"):
            pyatspi.Registry.registerEventListener(listener, kind)
        pump(1.0)

        log(out, "== Tree at start-up")
        counts = collections.Counter()
        dump_tree(app, out, 0, counts)
        log(out, "roles: " + ", ".join("%s %d" % rc for rc in sorted(counts.items())))
        log(out)

        log(out, "== Events at start-up")
        for _, kind, role, name in listener.events["start-up"]:
            log(out, "  %s on %s %r" % (kind, role, name))
        log(out)

        log(out, "== A refusal: arm 1's length made negative")
        field = find_named(app, "Längd (mm), arm 1")
        listener.phase = "refusal"
        field.queryComponent().grabFocus()
        pump(0.3)
        press_keys("End", "shift+Home", "minus", "1", "Return")
        pump(1.0)
        alert = find_role(app, "alert")
        log(out, "message line: %s" % (describe(alert) if alert else "none in the tree"))
        log(out)
        log(out, "== The field put right again")
        listener.phase = "put right"
        field.queryComponent().grabFocus()
        pump(0.3)
        press_keys("End", "shift+Home", "6", "7", "0", "Return")
        pump(1.0)
        alert = find_role(app, "alert")
        log(out, "message line: %s" % (describe(alert) if alert else "none in the tree"))
        log(out)

        for view in ("Energi", "Läge(tid)"):
            option = find_named(app, view)
            if option is None:
                continue
            option.queryAction().doAction(0)
            pump(0.5)
            run_for(app, listener, out, view, args.run_seconds)

        # Short graph times: a block ends at every tick (0.02 s) or every 25 ticks (0.5 s), and
        # the chart's captions change with it; the distance's growth rate changes at every tick.
        butterfly_on = False
        for graph_time, butterfly, view in (("0.02", False, "Läge(tid)"),
                                            ("0.5", False, "Läge(tid)"),
                                            ("0.02", False, "Rot.2(rot.1)"),
                                            ("0.02", True, "Avstånd")):
            if not type_into(app, "GrafTid (s)", graph_time):
                log(out, "no graph time field in the tree")
                break
            if butterfly != butterfly_on:
                box = find_named(app, "Fjärileffekt")
                if box is None:
                    continue
                # With the keyboard, as a reader's user does: the box's own "toggle" action
                # changes its mark without a click.
                box.queryComponent().grabFocus()
                pump(0.3)
                press_keys("space")
                butterfly_on = butterfly
                pump(0.5)
                log(out, "%s: %s" % (describe(box), "checked" if box.getState().contains(
                    pyatspi.STATE_CHECKED) else "not checked"))
            option = find_named(app, view)
            if option is None:
                continue
            option.queryAction().doAction(0)
            pump(0.5)
            run_for(app, listener, out, view, args.run_seconds, graph_time)

        log(out, "== Tree after the run")
        dump_tree(app, out, 0)
        return 0
    finally:
        program.terminate()
        try:
            program.wait(5)
        except subprocess.TimeoutExpired:
            program.kill()


if __name__ == "__main__":
    sys.exit(main())
