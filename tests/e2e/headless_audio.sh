#!/usr/bin/env bash
# What a new player hears, recorded through SDL's disk audio driver: the first run is silent until the
# intro's button is tapped, and each of the three taps (NEXT, NEXT, CLOSE) is heard as its own click; the
# next start reaches the mine, whose music plays.
# Usage: bash headless_audio.sh <path-to-deadrock> <scratch-dir>
set -uo pipefail
source "$(dirname "$0")/e2e_lib.bash"

game=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch"


# The recording is raw signed 16-bit samples, interleaved stereo. Prints "<loud samples> <bursts>
# <first loud value index>": a burst is a run of loud samples (above 1/60 of full scale) with no gap of
# 0.5 s at 44.1 kHz stereo between them.
analyse() {
    od -An -td2 -v -w2 "$1" | awk '
        { v = $1 < 0 ? -$1 : $1 }
        v > 550 {
            loud++
            if (!first) first = NR
            if (!last || NR - last > 44100) bursts++
            last = NR
        }
        END { printf "%d %d %d\n", loud, bursts, first }'
}

# The intro's button sits at (0, -480) of the 1080x1920 reference, (270, 720) at 540x960. Each page
# shows it 2.5 s after the page (the first page comes up 2.6 s into the run).
cat >"$scratch/first.txt" <<SCRIPT
320 tap 270 720
480 tap 270 720
640 tap 270 720
SCRIPT

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$scratch/first.raw" \
    "$game" --headless --audio --frames 700 --save-dir "$scratch/save" --script "$scratch/first.txt" \
    >"$scratch/first.log" 2>&1
rc=$?
[ "$rc" -eq 0 ] || { fail "the first run exited with $rc"; cat "$scratch/first.log" >&2; }
if [ ! -s "$scratch/first.raw" ]; then
    fail "the first run recorded nothing (is --audio honoured?)"
else
    read -r loud bursts first <<<"$(analyse "$scratch/first.raw")"
    [ "$loud" -gt 0 ] || fail "the first run is silent"
    [ "$bursts" -eq 3 ] || fail "expected the three clicks of the intro, heard $bursts separate sounds"
    # Nothing is heard before the first tap at 5.3 s (4.5 s of stereo samples at 44.1 kHz).
    [ "$first" -gt 396900 ] || fail "a sound came before the first tap (value $first)"
fi
grep -q '"FirstPlay"' "$scratch/save/preferences.json" || fail "the intro did not finish"

# The second start finds the cloud copy, loads the mine 2.5 s later, and the mine starts its music.
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$scratch/second.raw" \
    "$game" --headless --audio --frames 300 --save-dir "$scratch/save" >"$scratch/second.log" 2>&1
rc=$?
[ "$rc" -eq 0 ] || { fail "the second run exited with $rc"; cat "$scratch/second.log" >&2; }
if [ ! -s "$scratch/second.raw" ]; then
    fail "the second run recorded nothing"
else
    read -r loud bursts first <<<"$(analyse "$scratch/second.raw")"
    # Half a second of music at least, starting with the mine (2.5 s in, 2 s of samples at the earliest).
    [ "$loud" -gt 44100 ] || fail "no music in the mine ($loud loud samples)"
    [ "$first" -gt 176400 ] || fail "a sound came before the mine (value $first)"
fi

# Without --audio a headless run keeps the dummy driver and writes no recording.
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$scratch/silent.raw" \
    "$game" --headless --frames 10 --save-dir "$scratch/save" >"$scratch/silent.log" 2>&1 ||
    fail "the silent run failed"
[ ! -e "$scratch/silent.raw" ] || fail "a headless run without --audio opened the disk driver"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "headless audio: all checks passed"
