#!/usr/bin/env bash
# A save folder whose preferences.json is valid but holds a cut savegame, with a good previous copy
# (preferences.json.bak) and no cloud copy: the game plays on the previous copy, and after its saves every
# copy holds that progress; the cut text is kept aside.
# Usage: bash headless_damaged_savegame.sh <path-to-deadrock> <scratch-dir>
set -uo pipefail
source "$(dirname "$0")/e2e_lib.bash"

game=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"
save="$scratch/save"
prefs="$save/preferences.json"
cloud="$save/cloud/SaveGameIdleCloud"


# A number stored in the savegame: the first one in the file (the preferences hold the document as an
# escaped string under "SaveGameData", which comes before every other savegame key).
stored() {
    local file=$1 field=$2
    grep -o "\"$field[\\\\]*\":[-0-9.eE+]*" "$file" | head -n 1 | sed -E 's/.*://'
}

set_cash() {
    sed -E -i "s/(firstAreaCoin[\\\\]*\":)[-0-9.eE+]+/\\1$2/" "$1"
}

# A first run through the intro pages writes a save folder.
cat >"$scratch/intro.txt" <<SCRIPT
$(intro_taps 540 960)
SCRIPT
"$game" --headless --frames 900 --save-dir "$save" --script "$scratch/intro.txt" >"$scratch/first.log" 2>&1 ||
    { fail "first run exited with $?"; cat "$scratch/first.log" >&2; }
grep -q '"SaveGameData"' "$prefs" 2>/dev/null || fail "the first run stored no savegame"

# The previous copy holds the progress to keep; the current file a later savegame, cut inside its text
# (the file itself stays valid JSON).
cp "$prefs" "$prefs.bak"
set_cash "$prefs.bak" 12345.0
set_cash "$prefs" 99999.0
sed -E -i 's/(\\"mines\\":).*(",?)$/\1\2/' "$prefs"
grep -q '\\"mines\\":",\?$' "$prefs" || fail "the savegame text was not cut"
rm -f "$cloud"

# Long enough for the mine and an autosave; closing saves once more.
"$game" --headless --frames 900 --save-dir "$save" >"$scratch/second.log" 2>&1 ||
    { fail "second run exited with $?"; cat "$scratch/second.log" >&2; }
grep -q "starting a new game" "$scratch/second.log" && fail "the cut savegame started a new game"
[ "$(stored "$prefs" firstAreaCoin)" = "12345.0" ] || fail "the preferences lost the progress"
[ "$(stored "$prefs.bak" firstAreaCoin)" = "12345.0" ] || fail "the previous copy was rotated away"
[ "$(stored "$cloud" firstAreaCoin)" = "12345.0" ] || fail "the cloud copy lacks the progress"
grep -q '"SaveGameData.corrupt"' "$prefs" || fail "the cut text was not kept aside"

# And a later start plays on it again.
"$game" --headless --frames 200 --save-dir "$save" >"$scratch/third.log" 2>&1 ||
    { fail "third run exited with $?"; cat "$scratch/third.log" >&2; }
grep -q "starting a new game" "$scratch/third.log" && fail "the third run started a new game"
[ "$(stored "$prefs" firstAreaCoin)" = "12345.0" ] || fail "the progress did not survive the third run"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "headless damaged savegame: all checks passed"
