# What the end-to-end scripts share. Source it: source "$(dirname "$0")/e2e_lib.bash"
# (not a test itself: CTest runs only the *.sh files).

failures=0

# Counts a failed check and says which.
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# A value of the savegame in "$save/preferences.json" (where the document is a JSON string): a Python
# expression over `save` (the document) and `mine` (its current mine).
field() {
    python3 - "$save/preferences.json" "$1" <<'PY'
import json, sys
prefs = json.load(open(sys.argv[1]))
game = prefs["SaveGameData"]
if isinstance(game, str):
    game = json.loads(game)
value = eval(sys.argv[2], {}, {"save": game, "mine": game["mines"][game["currentMine"]]})
print(json.dumps(value))
PY
}

# Script lines that tap through the three intro pages of a first run on a WIDTHxHEIGHT screen: the
# button stands at (540, 1440) of the 1080x1920 reference, 2.5 s after each page opens.
intro_taps() {
    local width=$1 height=$2
    local x=$((width / 2)) y=$((height * 3 / 4))
    printf '330 tap %d %d\n500 tap %d %d\n670 tap %d %d\n' "$x" "$y" "$x" "$y" "$x" "$y"
}
