#!/usr/bin/env python3
"""Fails on an #include in src/ that points to a layer above its own, or beside it, and on a
circle in the table of layers (scripts/layers.txt). The tree to check is the argument, or the
one this script is in."""
import pathlib
import re
import sys

ROOT = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def read_table(path):
    uses = {}
    for line in path.read_text().splitlines():
        line = line.split("#", 1)[0].strip()
        if not line:
            continue
        folder, _, below = line.partition(":")
        uses[folder.strip()] = below.split()
    return uses


def closure(uses):
    """Every folder a folder may include, or None when the table has a circle."""
    allowed = {}

    def visit(folder, path):
        if folder in path:
            return None
        if folder not in allowed:
            reach = set()
            for lower in uses.get(folder, []):
                below = visit(lower, path + [folder])
                if below is None:
                    return None
                reach |= {lower} | below
            allowed[folder] = reach
        return allowed[folder]

    for folder in uses:
        if visit(folder, []) is None:
            return None
    return allowed


def folder_of(relative, folders):
    """The longest table folder that holds a path relative to src/."""
    best = None
    for folder in folders:
        if relative == folder or relative.startswith(folder + "/"):
            if best is None or len(folder) > len(best):
                best = folder
    return best


def main():
    uses = read_table(ROOT / "scripts" / "layers.txt")
    allowed = closure(uses)
    if allowed is None:
        print("scripts/layers.txt: the layers go round in a circle")
        return 1
    src = ROOT / "src"
    faults = []
    for path in sorted(src.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        relative = path.relative_to(src).as_posix()
        own = folder_of(relative, uses)
        if own is None:
            faults.append(f"src/{relative}: its folder is not in scripts/layers.txt")
            continue
        for target in INCLUDE.findall(path.read_text(encoding="utf-8", errors="replace")):
            other = folder_of(target, uses)
            if other is None or other == own or other in allowed[own]:
                continue
            faults.append(f"src/{relative}: includes {target}, but {own} is below {other} or beside it")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
