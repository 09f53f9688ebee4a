#!/bin/sh
# The executable refuses what it cannot safely run with, in one line and with status 2: endless or
# non-regular input files, absurd run lengths, and a data folder another instance holds.
app=$1
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
refuses() {  # expected fragment, then the options
  want=$1; shift
  out=$("$app" --headless --data-dir "$data" "$@" 2>&1); status=$?
  [ "$status" -eq 2 ] || fail "$* gave status $status: $out"
  [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "$* gave more than one line: $out"
  case "$out" in *"$want"*) ;; *) fail "$* said: $out" ;; esac
}
refuses "/dev/urandom is not a regular file" --play /dev/urandom
refuses "/dev/zero is not a regular file" --profile /dev/zero
refuses "is not a regular file" --play "$data"
refuses "--seconds needs a number" --seconds nan
refuses "--seconds needs a number" --seconds inf
refuses "--seconds needs a number" --seconds 1e39
# A lock held on the folder (as a running instance holds it) turns a second instance away.
flock "$data/.lock" "$app" --headless --data-dir "$data" --seconds 0 >"$data/out" 2>&1; status=$?
[ "$status" -eq 2 ] || fail "a second instance gave status $status: $(cat "$data/out")"
grep -q "is in use by another running Tumblewick" "$data/out" || fail "second instance said: $(cat "$data/out")"
# Free again, it runs.
"$app" --headless --data-dir "$data" --seconds 0.1 >/dev/null 2>&1 || fail "a lone instance did not run"
echo ok
