#!/usr/bin/env python3
"""Checks that every source file stands on its floor.

The folders of src/ are floors, listed from the ground up in FLOORS. A file
includes only files of its own folder and of lower floors; folders of one
floor may include each other one way, but never in a circle; the engine
(every folder but platform/ and the ui/ folders) includes no Qt header.

Run from anywhere: python3 tools/check_layers.py [src-folder]
Prints each offending file and include and exits 1, or exits 0 in silence.
"""
import os
import re
import sys

# Floors from the ground up. A folder not named here belongs to the floor of
# its first path element (optics/trace is optics); every */ui folder is a
# widget folder; app/ui (the main window) stands above the other widget folders.
FLOORS = [
    ["base"],
    ["core", "config"],
    ["optics", "graphics"],
    ["analysis/*", "teldesign", "mirrortest", "catalogs", "report", "app", "zor"],
    ["platform"],
    ["*/ui"],
    ["app/ui"],
    ["main.cpp"],
]

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
QT_HEADER = re.compile(r'^(Q[A-Za-z0-9_]+|qt[A-Za-z0-9_]*/|Qt[A-Za-z0-9_]+/)')


def folder_of(rel):
    """The folder node of a path relative to src/: <folder>/ui, analysis/<x>, or the first element."""
    parts = rel.split("/")[:-1]
    if "ui" in parts:
        return "/".join(parts[: parts.index("ui") + 1])
    if not parts:
        return rel
    if parts[0] == "analysis" and len(parts) > 1:
        return "analysis/" + parts[1]
    return parts[0]


def floor_of(node):
    for level, names in enumerate(FLOORS):
        if node in names:
            return level
    if node.endswith("/ui"):
        return FLOORS.index(["*/ui"])
    if node.startswith("analysis/"):
        return FLOORS.index(next(f for f in FLOORS if "analysis/*" in f))
    return None


def is_engine(node):
    return node != "platform" and not node.endswith("/ui") and node != "main.cpp"


def find_cycles(edges):
    """Folder circles among the edges (node -> set of nodes), each as a list of nodes."""
    cycles, state, stack = [], {}, []

    def visit(n):
        state[n] = 1
        stack.append(n)
        for m in sorted(edges.get(n, ())):
            if state.get(m) == 1:
                cycles.append(stack[stack.index(m):] + [m])
            elif m not in state:
                visit(m)
        stack.pop()
        state[n] = 2

    for n in sorted(edges):
        if n not in state:
            visit(n)
    return cycles


def check(src):
    problems, edges, examples = [], {}, {}
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.join(root, name)
            rel = os.path.relpath(path, src).replace(os.sep, "/")
            node = folder_of(rel)
            level = floor_of(node)
            if level is None:
                problems.append(f"{rel}: folder {node} stands on no floor (add it to tools/check_layers.py)")
                continue
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    kind, target = m.groups()
                    where = f"{rel}:{number}: #include {kind}{target}{'>' if kind == '<' else chr(34)}"
                    if kind == "<":
                        if is_engine(node) and QT_HEADER.match(target):
                            problems.append(f"{where}: the engine includes no Qt header")
                        continue
                    if not os.path.exists(os.path.join(src, target)):
                        continue  # a file of its own folder named without folder, or generated
                    other = folder_of(target)
                    if other == node:
                        continue
                    other_level = floor_of(other)
                    if other_level is None or other_level > level:
                        problems.append(f"{where}: {node} may not include the higher floor {other}")
                    elif other_level == level:
                        edges.setdefault(node, set()).add(other)
                        examples.setdefault((node, other), where)
    for cycle in find_cycles(edges):
        links = [examples[(a, b)] for a, b in zip(cycle, cycle[1:])]
        problems.append("folders include each other in a circle " + " -> ".join(cycle) + ":\n    " +
                        "\n    ".join(links))
    return problems


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    problems = check(os.path.abspath(src))
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
