#!/usr/bin/env bash
# The game starts headless, shows its first screen, takes scripted screenshots, and refuses bad input.
# Usage: bash headless_first_screen.sh <path-to-deadrock> <scratch-dir>
set -uo pipefail
source "$(dirname "$0")/e2e_lib.bash"

game=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"


# Width and height from a PNG's IHDR chunk, as "WxH"; empty when the file is not a PNG.
png_size() {
    local file=$1
    [ -f "$file" ] || return 0
    local magic
    magic=$(od -An -tx1 -N8 "$file" | tr -d ' \n')
    [ "$magic" = "89504e470d0a1a0a" ] || return 0
    local b
    read -r -a b <<<"$(od -An -tu1 -j16 -N8 "$file")"
    echo "$(((b[0] << 24) | (b[1] << 16) | (b[2] << 8) | b[3]))x$(((b[4] << 24) | (b[5] << 16) | (b[6] << 8) | b[7]))"
}

# A picture of one flat colour compresses to a few kilobytes; the loading screen's night scene, bar and
# lettering do not.
check_picture() {
    local file=$1 expected=$2 minBytes=$3
    local size
    size=$(png_size "$file")
    if [ "$size" != "$expected" ]; then
        fail "$file: expected a ${expected} PNG, got '${size}'"
        return
    fi
    local bytes
    bytes=$(wc -c <"$file")
    if [ "$bytes" -lt "$minBytes" ]; then
        fail "$file: only $bytes bytes, looks like a flat picture"
    fi
}

cat >"$scratch/script.txt" <<SCRIPT
# a tap and a drag on the loading screen, then a picture mid-run
20 tap 270 480
30 down 100 100
31 drag 140 120
32 up 140 120
60 screenshot $scratch/shots/mid.png
SCRIPT

"$game" --headless --frames 120 --save-dir "$scratch/save" --script "$scratch/script.txt" \
    --screenshot "$scratch/end.png" >"$scratch/run.log" 2>&1
rc=$?
[ "$rc" -eq 0 ] || { fail "headless run exited with $rc"; cat "$scratch/run.log" >&2; }
check_picture "$scratch/shots/mid.png" 540x960 12000
check_picture "$scratch/end.png" 540x960 12000
[ -d "$scratch/save" ] || fail "the save folder was not made"

# Another screen size is honoured.
"$game" --headless --frames 3 --size 300x500 --save-dir "$scratch/save" --screenshot "$scratch/small.png" \
    >"$scratch/small.log" 2>&1 || fail "the 300x500 run failed"
check_picture "$scratch/small.png" 300x500 4000

# Bad input: usage errors exit with 2, a failed start with 1.
expect_exit() {
    local want=$1
    shift
    "$game" "$@" >"$scratch/bad.log" 2>&1
    local got=$?
    [ "$got" -eq "$want" ] || fail "'$*' exited with $got, expected $want"
}
expect_exit 2 --bogus
expect_exit 2 --headless --frames 0
expect_exit 2 --headless --size 540
printf '5 down 10 10\n6 hop 1 2\n' >"$scratch/bad-script.txt"
expect_exit 2 --headless --frames 10 --save-dir "$scratch/save" --script "$scratch/bad-script.txt"
grep -q "line 2" "$scratch/bad.log" || fail "the script error does not name its line"
expect_exit 1 --headless --frames 10 --save-dir "$scratch/save" --resources "$scratch/no-resources"
expect_exit 0 --help
grep -q -- "--headless" "$scratch/bad.log" || fail "--help does not list the options"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "headless first screen: all checks passed"
