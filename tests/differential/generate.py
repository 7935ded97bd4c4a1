#!/usr/bin/env python3
"""Writes COUNT seeded window scripts into DIR: random worlds, armies, walls,
factors and odd texts, each run once or twice, with the grids and the whole
window printed, and then asked for the defence villages and the best army
(verdediging, beste). The same seed always gives the same scripts, so the
outputs of two builds can be compared byte for byte.

    generate.py DIR [COUNT] [SEED]
"""
import pathlib
import random
import sys

SWITCHES = ["CheckBox2", "CheckBox4", "CheckBox5", "CheckBox6", "CheckBox11", "CheckBox3",
            "CheckBox9", "CheckBox10", "CheckBox1", "CheckBox12"]
ODD = ["", " ", "abc", "1E400", "-1E400", "1E-400", "0", "-0", "0x7FFFFFFF", "$FFFFFFFF", "2147483648",
       "-2147483649", "1,5", "2.5", " 12 ", "+7", "1e3", "99999999999999999999", ",5", "5,",
       "0,1", "1,037", "3,14159265358979323846", "1E-5000", "1,18973149535723176502E4932"]
# A defending count of these sizes outlasts any generated attack: its
# simulation runs to the clear limit, which costs minutes under an emulator.
HUGE = {"0x7FFFFFFF", "$FFFFFFFF", "2147483648", "99999999999999999999", "1E400"}
REALS = ["1", "1,5", "0,5", "2", "0,95", "1,25", "0,37", "1E30", "1E-20", "0", "-1", "1,9"]


def number(rng, top, huge=True):
    r = rng.random()
    if r < 0.1:
        return rng.choice([t for t in ODD if huge or t not in HUGE])
    if r < 0.25:
        return "0"
    return str(int(top ** rng.random()))


def script(rng):
    lines = []
    for box in SWITCHES:
        if rng.random() < 0.3:
            lines.append(("check " if rng.random() < 0.6 else "uncheck ") + box)
    for i in range(1, 13):
        lines.append(f"set Att{i} {number(rng, 20000)}")
        # Rarely a huge defence: the simulation that never ends.
        lines.append(f"set Def{i} {number(rng, 3000, rng.random() < 0.02)}")
    for i in range(1, 11):
        if rng.random() < 0.3:
            lines.append(f"set TechAtt{i} {rng.choice(['1', '2', '3', '0', '4', 'x'])}")
            lines.append(f"set TechDef{i} {rng.choice(['1', '2', '3', '0', '4', 'x'])}")
    lines.append(f"set Muur {rng.choice(['0', '5', '10', '20', '21', '-3', '1000', str(rng.randint(0, 20))])}")
    lines.append(f"set Moraal {rng.choice(['100', '75', '30', '0', '120', '1,5', 'x'])}")
    lines.append(f"set Geluk1 {rng.choice(['0', '-25', '25', '13,7', '-6,6', '1E3', 'x'])}")
    lines.append(f"set Boer {rng.choice(['30', '0', '15', '-1', str(rng.randint(0, 30))])}")
    lines.append(f"set Limiet {rng.choice(['240', '400', '0', '-20', str(rng.randint(1, 999))])}")
    lines.append(f"set Snelheid {rng.choice(REALS)}")
    lines.append(f"set AantalDorp {rng.choice(REALS)}")
    lines.append(f"set BoerPerc {rng.choice(['100', '50', '33,3', '0', '150', '1E300', 'x'])}")
    for i in range(1, 5):
        if rng.random() < 0.5:
            lines.append(f"set DefOp{i} {number(rng, 100000)}")
    for _ in range(rng.randint(1, 2)):
        lines.append("click " + rng.choice(["Button2", "Button2", "Button1", "Button3"]))
    if rng.random() < 0.3:
        lines.append("press Button2")
    lines += ["grid StringGrid1", "grid StringGrid2", "dump"]
    return "\n".join(lines) + "\n"


def analysis(rng):
    """verdediging and beste on the window as the script left it, with few runs,
    clears and armies: the emulated builds run them at a fraction of the
    native speed."""
    lines = []
    if rng.random() < 0.6:
        clears = rng.randint(1, 3)
        if rng.random() < 0.5:
            lines.append(f"verdediging {clears}")
        else:
            lines.append(f"verdediging {clears} {rng.choice([50, 90, 100])} {rng.randint(1, 8)} "
                         f"{rng.randint(0, 2 ** 64 - 1)}")
    if rng.random() < 0.6:
        step = rng.choice([50, 100, 250, 500, 1000])
        units = rng.sample(range(1, 13), rng.choice([2, 2, 3]))
        lines.append(f"beste {step * rng.randint(1, 6)} {step} {rng.randint(1, 5)} " +
                     " ".join(f"Att{u}" for u in units))
    return lines


def main():
    out = pathlib.Path(sys.argv[1])
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 300
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 13
    out.mkdir(parents=True, exist_ok=True)
    rng = random.Random(seed)
    for n in range(count):
        # The questions draw from a generator of their own, so the windows are
        # those the same seed always gave.
        questions = analysis(random.Random(f"analysis {seed} {n}"))
        (out / f"w{n:04d}.script").write_text(script(rng) + "".join(q + "\n" for q in questions))


main()
