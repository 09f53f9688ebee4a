#!/bin/sh
# The doodle pad's round script from a clean data folder, then a second visit on the same folder that
# must find the drawing kept. Usage: doodlepad_revisit.sh TUMBLEWICK
set -e
app="$1"
here="$(dirname "$0")"
fail() { echo "doodlepad_revisit: $*"; exit 1; }

rm -rf doodle-data doodlepad.png doodlepad_kept.png doodle-first.png
"$app" --headless --seed 7 --data-dir doodle-data --play "$here/../DoodlePad_round.play"

file=doodle-data/DoodlePad/drawing_1280x720.png
test -s "$file" || fail "no drawing file"
# Width and height in the PNG header: 1280 x 720.
[ "$(od -An -tx1 -j16 -N8 "$file" | tr -d ' \n')" = "00000500000002d0" ] || fail "drawing file of the wrong size"
grep -A1 '"DOODLEPAD_TUTORIAL_COMPLETED"' doodle-data/prefs.json | grep -q '"i": 1' || fail "tutorial not marked done"
! grep -q end_round doodle-data/events.jsonl || fail "the doodle pad has no rounds"

cp "$file" doodle-first.png
"$app" --headless --seed 7 --data-dir doodle-data --play "$here/doodlepad_return.play"
# The kept page was shown and written back untouched.
cmp -s "$file" doodle-first.png || fail "the drawing was not kept"
