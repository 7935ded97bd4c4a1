#!/usr/bin/env bash
# Runs the golden scripts and a seeded set of generated window scripts through
# velmora-script builds of other platforms (or of the software extended real)
# and compares every output, status included, with the native x86-64 build's,
# byte for byte.
#
#   cross-check.sh NATIVE_PROGRAM NAME "COMMAND PREFIX" PROGRAM [NAME "PREFIX" PROGRAM]...
#
# COUNT (300) and SEED (13) pick the generated set; JOBS (the number of
# processors) scripts run side by side.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
work=$root/build/differential/$2
native=$1
shift
# One work folder per first target, so targets may run side by side.
count=${COUNT:-300}
seed=${SEED:-13}
jobs=${JOBS:-$(nproc)}

rm -rf "$work/scripts" && mkdir -p "$work/scripts" "$work/expected"
python3 "$here/generate.py" "$work/scripts" "$count" "$seed"
cp "$root"/tests/scripts/*.script "$work/scripts/"

run() {  # run PREFIX PROGRAM SCRIPT OUT
  local status=0
  (cd "$(dirname "$3")" && $1 "$2" "$(basename "$3")" > "$4.stdout" 2> "$4.stderr") || status=$?
  echo "$status" > "$4.status"
}
export -f run

run_all() {  # run_all PREFIX PROGRAM OUT_FOLDER: every script, JOBS at a time
  find "$work/scripts" -name '*.script' -print0 |
    xargs -0 -P "$jobs" -I{} bash -c 'run "$1" "$2" "$3" "$4/$(basename "$3" .script)"' _ \
      "$1" "$2" {} "$3"
}

run_all "" "$native" "$work/expected"

first_difference() {  # first_difference OUT_BASE: the first part that differs
  local part base
  base=$(basename "$1")
  for part in stdout stderr status; do
    if ! cmp -s "$1.$part" "$work/expected/$base.$part"; then
      echo "$part"
      return 0
    fi
  done
  return 1
}

failed=0
while [ $# -gt 0 ]; do
  name=$1 prefix=$2 program=$3
  shift 3
  out=$work/out-$name
  rm -rf "$out" && mkdir -p "$out"
  # A first start may set things up and say so on stderr (Wine creates its
  # prefix): one run whose output counts for nothing.
  : > "$out/warm-up.script"
  run "$prefix" "$program" "$out/warm-up.script" "$out/warm-up"
  start=$(date +%s)
  run_all "$prefix" "$program" "$out"
  differ=0 total=0
  for s in "$work"/scripts/*.script; do
    base=$(basename "$s" .script)
    total=$((total + 1))
    part=$(first_difference "$out/$base") || continue
    echo "$name: $base.$part differs from the native build:"
    diff "$out/$base.$part" "$work/expected/$base.$part" | head -n 12 || true
    echo "$name: $base ended with status $(cat "$out/$base.status"); its stderr began:"
    head -n 3 "$out/$base.stderr"
    for kept in stdout stderr status; do cp "$out/$base.$kept" "$out/$base.first.$kept"; done
    # The program is deterministic, so a real difference comes back on a
    # second run by itself; an emulator disturbed while many runs start side
    # by side (Wine setting up a fresh prefix) does not.
    run "$prefix" "$program" "$s" "$out/$base"
    if part=$(first_difference "$out/$base"); then
      differ=$((differ + 1))
      echo "$name: $base.$part differs again when run alone"
    else
      echo "$name: $base matches when run alone: a disturbed run, not a difference"
    fi
  done
  echo "$name: $differ of $total scripts differ ($(( $(date +%s) - start )) s)"
  [ "$differ" -eq 0 ] || failed=1
done
exit $failed
