#!/usr/bin/env python3
"""Runs the tour with the windows' texts beside the pictures and finds every amount, count or
decimal number written otherwise than the game writes numbers: money "1 110 000 Ł", attendance
"3 811 diváků (20 500)", decimals with a comma ("8,66"), league names "2. liga", and " – " between
the parts of a title."""
import os
import re
import subprocess
import sys
import tempfile

RULES = [
    # An amount of money: grouped digits, a space, then Ł.
    ("amount without a space before Ł", re.compile(r"\dŁ")),
    ("amount without spaces between thousands", re.compile(r"(?<![\d ])\d{4,} ?Ł")),
    ("Ł before the amount", re.compile(r"Ł ?\d")),
    # A count of five digits or more reads only with its thousands apart; a year has four.
    ("number without spaces between thousands", re.compile(r"(?<![\d.,:/-])\d{5,}(?![\d.,:])")),
    ("spectators without spaces between thousands", re.compile(r"\d{4,} diváků|\(\d{4,}\)")),
    # A decimal point between digits, except in a date ("14.12.2001").
    ("decimal point instead of a comma", re.compile(r"(?<![\d.])\d+\.\d+(?![\d.])")),
    ("league name without a space", re.compile(r"\d\.liga")),
    ("title separator other than \" – \"", re.compile(r"\S - \S")),
]


def check(folder):
    faults = []
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".txt"):
            continue
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            for line in f:
                line = line.rstrip("\n")
                for what, rule in RULES:
                    m = rule.search(line)
                    if m:
                        faults.append(f"{name}: {what}: …{line[max(0, m.start() - 30):m.end() + 30]}…")
    return faults


def main():
    dux = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        env = dict(os.environ, DUX_TOUR_TEXTS="1", QT_QPA_PLATFORM="offscreen")
        run = subprocess.run([dux, "--tour", folder] + sys.argv[2:], env=env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        if run.returncode != 0:
            print(run.stderr)
            print(f"the tour failed ({run.returncode})")
            return 1
        texts = [n for n in os.listdir(folder) if n.endswith(".txt")]
        if len(texts) < 40:
            print(f"the tour left only {len(texts)} windows' texts")
            return 1
        faults = check(folder)
        for fault in faults:
            print(fault)
        print(f"{len(texts)} windows, {len(faults)} numbers written another way")
        return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
