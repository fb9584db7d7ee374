#!/usr/bin/env bash
# Achievements on the desktop: a new game reports none; a save with the first shaft built leaves
# "first_shaft" at 100 in achievements.json after the mine was entered.
# Usage: bash headless_achievements.sh <path-to-deadrock> <scratch-dir>
set -uo pipefail
source "$(dirname "$0")/e2e_lib.bash"

game=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"
save="$scratch/save"


# The intro pages of a first run, then the mine from about frame 820.
cat >"$scratch/intro.txt" <<SCRIPT
$(intro_taps 540 960)
SCRIPT
"$game" --headless --frames 900 --save-dir "$save" --script "$scratch/intro.txt" >"$scratch/first.log" 2>&1
rc=$?
[ "$rc" -eq 0 ] || { fail "first run exited with $rc"; cat "$scratch/first.log" >&2; }
if [ -f "$save/achievements.json" ] && grep -q '"first_shaft"' "$save/achievements.json"; then
    fail "a new game reported the first shaft"
fi
grep -q "Request to load achievements finished." "$scratch/first.log" || fail "the mine did not load the achievements"

# The first shaft bought, in both copies of the savegame (a new game holds [] or the closed shaft 1, [0]).
for file in "$save/preferences.json" "$save/cloud/SaveGameIdleCloud"; do
    sed -E -i 's/(CorridorLevel[\\]*":)\[0?\]/\1[1,0]/' "$file"
    grep -q 'CorridorLevel[\\]*":\[1,0\]' "$file" || fail "could not build the first shaft in $file"
done
"$game" --headless --frames 240 --save-dir "$save" >"$scratch/second.log" 2>&1
rc=$?
[ "$rc" -eq 0 ] || { fail "second run exited with $rc"; cat "$scratch/second.log" >&2; }
records="$save/achievements.json"
[ -f "$records" ] || fail "no achievements.json in the save folder"
tr -d ' \n' <"$records" 2>/dev/null | grep -q '{"id":"first_shaft","percent":100.0}' ||
    fail "achievements.json does not hold first_shaft at 100"
grep -q "GID= first_shaft finished successfully." "$scratch/second.log" || fail "the report was not answered"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "headless achievements: all checks passed"
