#!/bin/sh
# The doodle pad played twice on one data folder: from a clean folder through the tutorial and back
# home, then a second visit that must find the drawing kept. Usage: doodlepad_round.sh TUMBLEWICK
set -e
app="$1"
here="$(dirname "$0")"
fail() { echo "doodlepad_round: $*"; exit 1; }

rm -rf doodle-data doodlepad.png doodlepad_kept.png doodle-first.png
"$app" --headless --seed 7 --data-dir doodle-data --play "$here/doodlepad_first.play" --dump-tree > doodle-tree.txt
[ "$(head -1 doodle-tree.txt)" = "scene: MainMenu" ] || fail "not back home: $(head -1 doodle-tree.txt)"
test -s doodlepad.png || fail "no screenshot"

file=doodle-data/DoodlePad/drawing_1280x720.png
test -s "$file" || fail "no drawing file"
# Width and height in the PNG header: 1280 x 720.
[ "$(od -An -tx1 -j16 -N8 "$file" | tr -d ' \n')" = "00000500000002d0" ] || fail "drawing file of the wrong size"
grep -A1 '"DOODLEPAD_TUTORIAL_COMPLETED"' doodle-data/prefs.json | grep -q '"i": 1' || fail "tutorial not marked done"
for e in '"button_tap","parameters":{"button_name":"DoodlePad_button"' start_game finish_game; do
    grep -q "$e" doodle-data/events.jsonl || fail "missing $e"
done
! grep -q end_round doodle-data/events.jsonl || fail "the doodle pad has no rounds"

cp "$file" doodle-first.png
"$app" --headless --seed 7 --data-dir doodle-data --play "$here/doodlepad_return.play"
test -s doodlepad_kept.png || fail "no screenshot of the second visit"
# The kept page was shown and written back untouched.
cmp -s "$file" doodle-first.png || fail "the drawing was not kept"
