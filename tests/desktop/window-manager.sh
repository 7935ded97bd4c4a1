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

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null || true' EXIT

# Polls until the command succeeds; fails after about 20 seconds.
until_true() {
  for _ in $(seq 200); do
    if "$@"; then return 0; fi
    sleep 0.1
  done
  echo "gave up waiting for: $*" >&2
  return 1
}
has_window() { wmctrl -l | grep -qF -- "$1"; }
until_true wmctrl -m >/dev/null 2>&1

printf 'check CheckBox4\ncheck CheckBox6\nset Att3 7000\n' >"$work/goed.velmora"
printf 'check CheckBox4\nclick Button1\n' >"$work/fout.velmora"

# A good scenario: the window, and no box.
QT_QPA_PLATFORM=xcb "$velmora" "$work/goed.velmora" &
app=$!
until_true has_window "$title"
sleep 1  # the scenario opens once the loop runs; a box would show by now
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
# Changed inputs: the title marks them and closing asks first.
QT_QPA_PLATFORM=xcb "$velmora" "$work/goed.velmora" &
app=$!
until_true has_window "$title — goed.velmora"
sleep 1
# The focus starts on a check box ("Nachtbonus"): space ticks it.
xdotool search --onlyvisible --name "goed.velmora" windowactivate --sync key space
until_true has_window "$title — goed.velmora*"
question='Wijzigingen opslaan?'
wmctrl -c "$title"
until_true has_window "$question"
sleep 0.5  # the box takes the keyboard once it is shown
xdotool key Escape
until_true bash -c "! wmctrl -l | grep -qF '$question'"
sleep 0.5
if ! kill -0 $app 2>/dev/null || ! has_window "$title"; then
  echo 'Annuleren did not keep the window' >&2
  exit 1
fi
wmctrl -c "$title"
until_true has_window "$question"
sleep 0.5
xdotool key alt+n
status=0
wait $app || status=$?
[ "$status" -eq 0 ] || { echo "velmora ended with $status after Niet opslaan" >&2; exit 1; }
if grep -q 'check CheckBox1' "$work/goed.velmora"; then
  echo 'Niet opslaan wrote the file' >&2
  exit 1
fi
echo ok
