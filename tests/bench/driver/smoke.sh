#!/usr/bin/env bash
# The measuring driver's smoke run: the first 240 frames of quest 0 (the
# monster's opening, the fight begun, a combo, a flick, the guard) played
# live and recorded, then played back from the record; every frame of the
# playback must be the live run's. smoke.sh DRIVER CONTENT-DIR WORK-DIR
set -euo pipefail
driver=$1 content=$2 work=$3
frames=240
mkdir -p "$work"
"$driver" --content "$content" --record "$work/record.bbf" --frames $frames \
  --trace "$work/live.frames" >"$work/live.txt"
"$driver" --content "$content" --play "$work/record.bbf" --frames $frames \
  --trace "$work/replay.frames" >"$work/replay.txt"
for f in live replay; do
  grep -q '^boot.title_frames=' "$work/$f.txt" || { echo "$f: no title"; exit 1; }
  grep -q "^hunt.frames=$frames\$" "$work/$f.txt" || { echo "$f: not $frames frames"; cat "$work/$f.txt"; exit 1; }
done
if ! cmp "$work/live.frames" "$work/replay.frames"; then
  echo "the playback leaves the live run (frame lists in $work)"
  exit 1
fi
echo "driver smoke: $frames frames live and played back alike; the last: $(tail -n1 "$work/live.frames")"
