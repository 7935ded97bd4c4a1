#!/usr/bin/env python3
"""Writes the seed corpus of the whole-window fuzz target (fuzz/corpus/script).

Each seed is a short story of what a player does, in the byte code that
fuzz/script.cpp decodes: one byte picks the event, the next ones the control
(by its place among the edits, check boxes, buttons or all named controls in
form order) and the text. Run it from the repository root after changing the
decoder or the form's order of controls.
"""
import pathlib

# The named controls in form order, with their kind: e edit, c check box,
# b button, o other.
FORM = """
CheckBox2:c CheckBox4:c CheckBox5:c CheckBox6:c CheckBox11:c CheckBox3:c CheckBox8:c Label19:o
Muur:e Label32:o Geluk1:e CheckBox7:c Label45:o Moraal:e Label44:o Label27:o Boer:e Label26:o
Limiet:e CheckBox9:c Speer:o Att1:e TechAtt1:e Att13:e Zwaard:o Att2:e TechAtt2:e Att14:e
Bijl:o Att3:e TechAtt3:e Att15:e Att25:o Att4:e TechAtt4:e Att16:e Att26:o Att5:e TechAtt5:e
Att17:e Att27:o Att6:e TechAtt6:e Att18:e Label3:o Att7:e TechAtt7:e Att19:e Att28:o Att8:e
TechAtt8:e Att20:e Att29:o Att9:e TechAtt9:e Att21:e Att30:o Att10:e TechAtt10:e Att22:e
Att31:o Att11:e Att23:e Att32:o Att12:e Att24:e Label28:o Clear1:e Clear2:e CheckBox10:c
Label1:o Def1:e TechDef1:e Label7:o Def2:e TechDef2:e Label13:o Def3:e TechDef3:e Def25:o
Def4:e TechDef4:e Def26:o Def5:e TechDef5:e Def27:o Def6:e TechDef6:e Label15:o Def7:e
TechDef7:e Def28:o Def8:e TechDef8:e Def29:o Def9:e TechDef9:e Def30:o Def10:e TechDef10:e
Def31:o Def11:e Def32:o Def12:e Label33:o Stack1:e Button2:b Button1:b Label24:o Clear3:e
CheckBox1:c Label25:o CheckBox12:c StringGrid1:o Label29:o Snelheid:e Label30:o StringGrid2:o
Label42:o BoerPerc:e Label43:o Label34:o AantalDorp:e Button3:b Label35:o Label36:o DefOp1:e
Label39:o DefOp2:e Label40:o DefOp3:e Label41:o DefOp4:e Memo1:o
""".split()

ALL = [entry.split(":")[0] for entry in FORM]
KIND = dict(entry.split(":") for entry in FORM)


def place(name, kind=None):
    names = [n for n in ALL if kind is None or KIND[n] == kind]
    return names.index(name)


def set_(name, text):
    data = text.encode()
    assert len(data) < 32
    return bytes([0, place(name, "e"), 128 + len(data)]) + data


def huge_number(name, form, length):
    """form: 0 nines, 1 one and zeros, 2 tiny; length: 16 * length + 1 digits."""
    return bytes([0, place(name, "e"), 80 + form, form, length])


def check(name):
    return bytes([2, place(name, "c"), 0])


def uncheck(name):
    return bytes([2, place(name, "c"), 1])


def click(name):
    return bytes([4, place(name, "b")])


def enter(name):
    return bytes([5, place(name)])


def press(name):
    return bytes([6, place(name)])


TAB, BACKTAB = bytes([7]), bytes([8])


def kansen(runs, seed, max_):
    """kansen RUNS SEED MAX with RUNS 1..16 and MAX 1..8."""
    return bytes([9, 0, runs - 1]) + seed.to_bytes(8, "little") + bytes([max_ - 1])


def nodig(unit, clears, percent=None, runs=None, seed=None):
    """nodig AttUNIT CLEARS [PERCENT RUNS SEED] with small numbers."""
    if percent is None:
        return bytes([9, 1, unit - 1, clears - 1])
    return (bytes([9, 2, unit - 1, clears - 1, percent - 1, runs - 1]) +
            seed.to_bytes(8, "little"))



def verdediging(clears, percent=None, runs=None, seed=None):
    """verdediging CLEARS [PERCENT RUNS SEED] with small numbers."""
    if percent is None:
        return bytes([9, 3, clears - 1])
    return bytes([9, 4, clears - 1, percent - 1, runs - 1]) + seed.to_bytes(8, "little")


def beste(step, steps, max_, units):
    """beste STEP*STEPS STEP MAX AttU AttV [AttW] with STEP 1..1000, STEPS and MAX 1..8."""
    data = bytes([9, 5]) + (step - 1).to_bytes(2, "little") + bytes([steps - 1, max_ - 1])
    data += bytes([units[0] - 1, units[1] - 1])
    return data + (bytes([1, units[2] - 1]) if len(units) > 2 else bytes([0]))


NO_ARMY = [set_("Att3", "0"), set_("Att6", "0"), set_("Att9", "0")]
ONE_SPEER_A_CLEAR = [set_("Att3", "100"), set_("Att6", "0"), set_("Att9", "0"),
                     set_("Def1", "1000000"), set_("Def8", "0")]
BUILD_UP = [set_("DefOp1", "1000"), set_("DefOp2", "1000"), set_("DefOp4", "500")]
EVERY_UNIT = [set_(f"{side}{n}", "2147483647") for side in ("Att", "Def") for n in range(1, 13)]

SEEDS = {
    # The window as it opens, in both worlds.
    "run-default": [click("Button2")],
    "run-archers": [check("CheckBox4"), click("Button1")],
    # A mouse click from an edit runs twice; tabbing onto the button once.
    "press-from-edit": [enter("Muur"), press("Button2")],
    "tab-onto-simulate": [enter("CheckBox4"), TAB, BACKTAB, BACKTAB, TAB],
    "tab-round": [TAB] * 24,
    # Runs that would never end.
    "stall-no-army": NO_ARMY + [click("Button2"), click("Button1")],
    "stall-between-stacks": [check("CheckBox2"), check("CheckBox12"), set_("Att9", "0"),
                             click("Button2"), click("Button1")],
    "cap": ONE_SPEER_A_CLEAR + [click("Button2")],
    "cap-archers": ONE_SPEER_A_CLEAR + [click("Button1")],
    "cap-random-luck": [check("CheckBox7")] + NO_ARMY + [click("Button2")],
    # The build-time table's errors stop the run.
    "build-time-errors": [set_("Snelheid", "0"), click("Button2"), set_("Snelheid", "1"),
                          set_("AantalDorp", "0"), click("Button1"),
                          set_("AantalDorp", "1E-20"), click("Button2")],
    # Reals beyond a double, read where they are read.
    "overflow-morale-luck": [set_("Moraal", "1E400"), click("Button2"), set_("Moraal", "100"),
                             set_("Geluk1", "1E400"), click("Button1"), check("CheckBox7"),
                             click("Button2")],
    "overflow-filler": [set_("AantalDorp", "1E400"), click("Button3"), check("CheckBox2"),
                        click("Button3"), set_("BoerPerc", "1E400"), click("Button3")],
    # A negative farm limit per level.
    "negative-farm-limit": [check("CheckBox2"), set_("Limiet", "-1500"), click("Button2"),
                            set_("Limiet", "-1"), set_("Boer", "1"), set_("Def1", "1"),
                            set_("Def8", "0"), click("Button2"), click("Button3")],
    # The strict reads of the filler and its 0 / 0.
    "filler-errors": [set_("DefOp2", "abc"), click("Button3"), set_("DefOp2", "0"),
                      check("CheckBox2"), set_("Boer", ""), click("Button3"), set_("Boer", "30"),
                      set_("Limiet", "0"), click("Button3")],
    "filler-fills": [set_("DefOp1", "1000"), set_("DefOp2", "1000"), set_("DefOp4", "500"),
                     click("Button3"), check("CheckBox2"), set_("BoerPerc", "80"),
                     click("Button3"), check("CheckBox4"), set_("DefOp3", "7"), press("Button3"),
                     click("Button1")],
    # Counts at the edge of 32 bits: the farm sums wrap.
    "every-unit-max": EVERY_UNIT + [click("Button2"), check("CheckBox4"), click("Button1")],
    "edge-texts": [set_("Att3", "$FFFFFFFF"), set_("Def1", "-2147483648"),
                   set_("Muur", "999999999999"), check("CheckBox2"),
                   set_("Limiet", "-2147483648"), set_("DefOp1", "-2147483648"),
                   click("Button2"), click("Button3")],
    "huge-pastes": [huge_number("Att1", 0, 255), huge_number("Moraal", 1, 255),
                    huge_number("Geluk1", 2, 255), click("Button2")],
    # The analysis: chances, the army needed at the typed luck and for sure.
    "kansen": [set_("Att3", "4000"), kansen(16, 1, 3)],
    "nodig-fixed": [set_("Geluk1", "-25"), nodig(3, 2)],
    "nodig-sure": [nodig(6, 1, 90, 16, 7)],
    "nodig-overflow": [set_("Def1", "2000000000"), nodig(11, 1)],
    "nodig-luck-overflow": [set_("Geluk1", "1E400"), nodig(3, 1)],
    # The defence villages of a build-up, and a build-up that does not parse.
    "verdediging-fixed": BUILD_UP + [verdediging(1)],
    "verdediging-sure": BUILD_UP + [verdediging(2, 90, 16, 7)],
    "verdediging-overflow": [set_("Att3", "2147483647"), set_("DefOp1", "1000"), verdediging(1)],
    "verdediging-build-up-error": [set_("DefOp2", "abc"), verdediging(1)],
    # The best mix for a farm-space budget; a unit named twice; a farm space
    # that wraps below 0.
    "beste": [beste(100, 8, 8, [3, 6, 9])],
    "beste-archers": [check("CheckBox4"), beste(500, 6, 4, [1, 4, 7])],
    "beste-twice": [beste(10, 2, 1, [3, 3])],
    "beste-wrapped-farm": [set_("Att12", "2147483647"), beste(50, 4, 2, [1, 12])],
    # Every switch on and off again, in an odd order, then a run.
    "switches": [check("CheckBox5"), check("CheckBox4"), check("CheckBox6"), check("CheckBox11"),
                 check("CheckBox8"), check("CheckBox2"), uncheck("CheckBox4"),
                 uncheck("CheckBox11"), uncheck("CheckBox5"), check("CheckBox4"),
                 uncheck("CheckBox6"), uncheck("CheckBox2"), click("Button1")],
}


def main():
    folder = pathlib.Path("fuzz/corpus/script")
    for old in folder.glob("*"):
        old.unlink()
    for name, events in SEEDS.items():
        (folder / name).write_bytes(b"".join(events))


if __name__ == "__main__":
    main()
