#!/usr/bin/env bash
# Deadrock Mines build driver.
#   ./build.sh deps          install the Debian packages the project needs (when missing)
#   ./build.sh run [ARGS]    build and start the game (ARGS go to the game, e.g. --headless)
#   ./build.sh test          sanitizer build, run every test
#   ./build.sh bench         release build, run the benchmarks
#   ./build.sh tables        regenerate data/*.csv from the balance curves
#   ./build.sh fuzz [SECONDS] clang libFuzzer build, runs each fuzz target for SECONDS (default 60)
# JOBS=N limits the parallel build jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")"
ROOT=$(pwd)
JOBS=${JOBS:-$(nproc 2>/dev/null || echo 4)}

# Every Debian package the project uses, in one place.
PACKAGES=(
    build-essential cmake ninja-build pkg-config clang-format
    libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
    nlohmann-json3-dev libfmt-dev
    librsvg2-bin fonts-comfortaa
    googletest libgtest-dev libgmock-dev libbenchmark-dev
)

missing_packages() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$p")
        fi
    done
    echo "${missing[@]:-}"
}

deps() {
    local missing
    missing=$(missing_packages)
    [ -z "$missing" ] && return 0
    echo "build.sh: installing missing packages: $missing"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        sudo="sudo"
    fi
    $sudo apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
}

configure() {
    local dir=$1
    shift
    cmake -S "$ROOT" -B "$dir" -G Ninja "$@" >/dev/null
}

werror_flag() {
    if [ "${CI:-}" = "true" ]; then
        echo "-DDEADROCK_WERROR=ON"
    else
        echo "-DDEADROCK_WERROR=OFF"
    fi
}

# Fails on a C++ file that clang-format would change, so the format never drifts.
check_format() {
    local files
    mapfile -t files < <(git ls-files '*.cpp' '*.h' 2>/dev/null || find src tests bench tools -name '*.cpp' -o -name '*.h')
    [ ${#files[@]} -eq 0 ] && return 0
    if ! clang-format --dry-run -Werror "${files[@]}"; then
        echo "build.sh: the files above are not formatted; run: clang-format -i <file>" >&2
        exit 1
    fi
}

cmd=${1:-run}
[ $# -gt 0 ] && shift

case "$cmd" in
    deps)
        deps
        ;;
    run)
        deps
        configure build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo "$(werror_flag)"
        cmake --build build/release --target deadrock -j "$JOBS"
        exec build/release/deadrock "$@"
        ;;
    test)
        deps
        check_format
        configure build/test -DCMAKE_BUILD_TYPE=Debug -DDEADROCK_SANITIZE=ON "$(werror_flag)"
        cmake --build build/test -j "$JOBS"
        export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
        export LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp:print_suppressions=0"
        export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
        set +e
        ctest --test-dir build/test --output-on-failure -j "$JOBS" --timeout 600 2>&1 | tee build/test/ctest.log
        rc=${PIPESTATUS[0]}
        set -e
        # One plain closing line for whoever reads the log, from CTest's own summary.
        summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' build/test/ctest.log | tail -n 1)
        if [ -n "$summary" ]; then
            failed=$(echo "$summary" | sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/')
            total=$(echo "$summary" | sed -E 's/.* failed out of ([0-9]+).*/\1/')
            echo "$((total - failed)) passed, ${failed} failed"
        elif [ "$rc" -eq 0 ]; then
            rc=1
            echo "build.sh: CTest ran no test" >&2
        fi
        exit "$rc"
        ;;
    bench)
        # Its own folder: `run` keeps build/release as RelWithDebInfo, and one type per folder means
        # neither command rebuilds everything after the other.
        deps
        configure build/bench -DCMAKE_BUILD_TYPE=Release "$(werror_flag)"
        cmake --build build/bench -j "$JOBS"
        for b in build/bench/bench/bench_*; do
            [ -x "$b" ] || continue
            echo "== $(basename "$b")"
            (cd build/bench && "$ROOT/$b" "$@")
        done
        ;;
    tables)
        deps
        configure build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo "$(werror_flag)"
        cmake --build build/release --target balance_tables -j "$JOBS"
        build/release/tools/balance_tables "$ROOT/data"
        ;;
    fuzz)
        PACKAGES+=(clang)  # libFuzzer comes with clang; only this command needs it
        deps
        seconds=${1:-60}
        configure build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
            -DCMAKE_CXX_COMPILER=clang++ -DDEADROCK_FUZZ=ON -DDEADROCK_TESTS=OFF -DDEADROCK_BENCH=OFF
        targets=(fuzz_savegame_load fuzz_preferences fuzz_csv fuzz_skeleton fuzz_headless_script)
        cmake --build build/fuzz --target "${targets[@]}" -j "$JOBS"
        # Seeds: the project's own documents of each kind; every finding lands in build/fuzz/findings.
        declare -A seeds=(
            [fuzz_savegame_load]="tests/data/save_irregular.json"
            [fuzz_preferences]=""
            [fuzz_csv]="tests/data/tables_ItemsEntity.csv tests/data/tables_SkillEntity.csv"
            [fuzz_skeleton]="tests/data/skeleton_chain.json tests/data/skeleton_draw.json"
            [fuzz_headless_script]=""
        )
        mkdir -p build/fuzz/findings
        status=0
        for t in "${targets[@]}"; do
            corpus=build/fuzz/corpus/$t
            mkdir -p "$corpus"
            # shellcheck disable=SC2086
            [ -n "${seeds[$t]}" ] && cp ${seeds[$t]} "$corpus/"
            case "$t" in
                fuzz_preferences)
                    printf '{\n\t"FirstPlay": "0",\n\t"RateRoutine": 2,\n\t"SaveGameData": "{\\"mines\\":[{}]}"\n}' \
                        >"$corpus/seed.json" ;;
                fuzz_headless_script)
                    printf '0 down 1 1\n# c\n1 up 1 1\n2 tap 10 20\n3 key back\n4 screenshot a b.png\n5 pause\n6 quit\n' \
                        >"$corpus/seed.txt" ;;
            esac
            echo "== $t (${seconds} s)"
            UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" ASAN_OPTIONS="detect_leaks=1" \
                "build/fuzz/fuzz/$t" "$corpus" -max_total_time="$seconds" -rss_limit_mb=2048 -max_len=65536 \
                -print_final_stats=1 -artifact_prefix="build/fuzz/findings/$t-" || status=1
        done
        exit "$status"
        ;;
    *)
        echo "usage: $0 {deps|run [ARGS]|test|bench|tables|fuzz [SECONDS]}" >&2
        exit 2
        ;;
esac
