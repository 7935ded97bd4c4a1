#!/usr/bin/env bash
# Under a real X server with a window manager (openbox): velmora opens a
# scenario from its command line, shows no box for a good file and one for a
# faulty file, and ends with status 0 when the window manager closes it.
# With changed inputs, closing asks "Wijzigingen opslaan?": Annuleren keeps
# the window, Niet opslaan closes it with status 0.
# Usage: window-manager.sh VELMORA WORKDIR (inside xvfb-run).
set -euo pipefail
velmora=$1
work=$2
title='Velmora Simulator+ by Trandel'
mkdir -p "$work"
# The window keeps its size, place and recent scenarios here, not in the
# home of whoever runs the test.
export XDG_CONFIG_HOME="$work/config"
rm -rf "$XDG_CONFIG_HOME"

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true' EXIT

# Polls until the command succeeds. The minute is a bound on failing, not a
# measure: a wait ends as soon as its condition holds, however slow the
# machine (a sanitizer build on a loaded one).
until_true() {
  local deadline=$((SECONDS + 60))
  until "$@"; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "gave up waiting for: $*" >&2
      return 1
    fi
    sleep 0.1
  done
}
has_window() { wmctrl -l | grep -qF -- "$1"; }
# Keys go to the active window: asks the window manager to activate the shown
# window whose title matches $1 until it is the active one.
make_active() {
  xdotool search --onlyvisible --name "$1" windowactivate >/dev/null 2>&1 || return 1
  xdotool getactivewindow getwindowname 2>/dev/null | grep -q -- "$1"
}
until_true wmctrl -m >/dev/null 2>&1

printf 'check CheckBox4\ncheck CheckBox6\nset Att3 7000\n' >"$work/goed.velmora"
printf 'check CheckBox4\nclick Button1\n' >"$work/fout.velmora"

# A good scenario: the window, and no box.
QT_QPA_PLATFORM=xcb "$velmora" "$work/goed.velmora" &
app=$!
# The scenario opens once the loop runs: then either the title names it or,
# for a fault, the box comes up and the title stays as it was.
opened() { has_window "$title — goed.velmora" || has_window 'Scenario openen'; }
until_true opened
if has_window 'Scenario openen'; then
  echo 'a box came up for a good scenario' >&2
  exit 1
fi
wmctrl -c "$title"
status=0
wait $app || status=$?
[ "$status" -eq 0 ] || { echo "velmora ended with $status" >&2; exit 1; }

# A faulty scenario: one box naming it; closing the box, then the window.
QT_QPA_PLATFORM=xcb "$velmora" "$work/fout.velmora" &
app=$!
until_true has_window 'Scenario openen'
wmctrl -c 'Scenario openen'
until_true bash -c "! wmctrl -l | grep -qF 'Scenario openen'"
wmctrl -c "$title"
status=0
wait $app || status=$?
[ "$status" -eq 0 ] || { echo "velmora ended with $status" >&2; exit 1; }
# The good scenario opened, and its inputs changed: the focus starts on a
# check box ("Nachtbonus"), which space ticks; the title marks the change.
open_and_change() {
  QT_QPA_PLATFORM=xcb "$velmora" "$work/goed.velmora" &
  app=$!
  until_true has_window "$title — goed.velmora"
  until_true make_active "goed.velmora"
  xdotool key space
  until_true has_window "$title — goed.velmora*"
}
# Changed inputs: closing asks first.
open_and_change
question='Wijzigingen opslaan?'
wmctrl -c "$title"
until_true has_window "$question"
until_true make_active "Wijzigingen opslaan"
xdotool key Escape
until_true bash -c "! wmctrl -l | grep -qF '$question'"
# The box has gone and the window stays; that it still answers shows when
# closing it asks again below.
if ! kill -0 $app 2>/dev/null || ! has_window "$title"; then
  echo 'Annuleren did not keep the window' >&2
  exit 1
fi
wmctrl -c "$title"
until_true has_window "$question"
until_true make_active "Wijzigingen opslaan"
xdotool key alt+n
status=0
wait $app || status=$?
[ "$status" -eq 0 ] || { echo "velmora ended with $status after Niet opslaan" >&2; exit 1; }
if grep -q 'check CheckBox1' "$work/goed.velmora"; then
  echo 'Niet opslaan wrote the file' >&2
  exit 1
fi
# Opslaan (Ctrl+S) writes the open scenario without asking; Nieuw (Ctrl+N)
# gives the window as it opens; the scenario is among the recent ones.
open_and_change
xdotool key ctrl+s
saved() { has_window "$title — goed.velmora" && ! has_window "goed.velmora*"; }
until_true saved
if ! grep -q 'check CheckBox1' "$work/goed.velmora"; then
  echo 'Opslaan did not write the file' >&2
  exit 1
fi
xdotool key ctrl+n
anew() { wmctrl -l | grep -F -- "$title" | grep -vqF 'goed.velmora'; }
until_true anew
wmctrl -c "$title"
status=0
wait $app || status=$?
[ "$status" -eq 0 ] || { echo "velmora ended with $status after Nieuw" >&2; exit 1; }
if ! grep -qF "$work/goed.velmora" "$XDG_CONFIG_HOME/velmora/velmora.conf"; then
  echo 'the scenario is not among the recent ones' >&2
  exit 1
fi
echo ok
