#!/usr/bin/env bash
# The measuring driver's smoke run: 48 frames of quest 0 played live and
# recorded, then played back from the record; both runs must reach the same
# state. smoke.sh DRIVER CONTENT-DIR WORK-DIR
set -euo pipefail
driver=$1 content=$2 work=$3
mkdir -p "$work"
"$driver" --content "$content" --record "$work/record.bbf" --frames 48 >"$work/live.txt"
"$driver" --content "$content" --play "$work/record.bbf" --frames 48 >"$work/replay.txt"
for f in live replay; do
  grep -q '^boot.title_frames=' "$work/$f.txt" || { echo "$f: no title"; exit 1; }
  grep -q '^hunt.frames=48$' "$work/$f.txt" || { echo "$f: not 48 frames"; cat "$work/$f.txt"; exit 1; }
done
live=$(grep '^hunt.state=' "$work/live.txt")
replay=$(grep '^hunt.state=' "$work/replay.txt")
if [ "$live" != "$replay" ]; then
  echo "the playback ends elsewhere:"; echo "  live:   $live"; echo "  replay: $replay"; exit 1
fi
echo "driver smoke: 48 frames live and played back, the same end: $live"
