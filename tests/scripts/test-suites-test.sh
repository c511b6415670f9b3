#!/usr/bin/env bash
# scripts/test-suites runs each suite of a test binary in one process with the
# environment that ctest gives (VOXLET_TEST_SOURCE_DIR set, no DISPLAY), and fails naming
# every suite that fails, ends the process or runs out of time; a stand-in binary plays
# each kind of suite.
set -uo pipefail

ROOT="$1"
RUNNER="$ROOT/scripts/test-suites"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# A build tree whose tests/voxlet_tests lists the suites of the file "suites" beside it
# and runs a suite by its filter. A suite passes only in the environment ctest gives.
fake_tree() { # dir, suite lines...
    local dir="$1"
    shift
    mkdir -p "$dir/tests"
    printf '%s\n' "$@" > "$dir/tests/suites"
    cat > "$dir/tests/voxlet_tests" <<'FAKE'
#!/usr/bin/env bash
here="$(dirname "$0")"
if [ "$1" = --gtest_list_tests ]; then
    while read -r line; do printf '%s\n  One\n' "$line"; done < "$here/suites"
    exit 0
fi
suite="${1#--gtest_filter=}"
suite="${suite%.\*}"
echo "[ RUN      ] $suite.One"
case "$suite" in
    Failing) echo "x.cpp:1: Failure"; echo "[  FAILED  ] $suite.One (0 ms)"; exit 1 ;;
    Aborting) echo "$suite.One: a thread of the test did not end within 10 ms"; kill -ABRT $$ ;;
    Hanging) exec sleep 60 ;;
esac
[ -z "${DISPLAY+set}" ] || { echo "DISPLAY is set"; exit 3; }
[ -x "${VOXLET_TEST_SOURCE_DIR:-}/scripts/test-suites" ] || { echo "no VOXLET_TEST_SOURCE_DIR"; exit 3; }
[ "$(pwd)" = "$(cd "$here" && pwd)" ] || { echo "run from $(pwd)"; exit 3; }
echo "[       OK ] $suite.One (0 ms)"
FAKE
    chmod +x "$dir/tests/voxlet_tests"
}

# Passing suites, one of them typed: each runs with its own filter and passes.
fake_tree "$WORK/good" "Passing." "Typed/Param/0.  # TypeParam = int"
if ! out="$(DISPLAY=:99 "$RUNNER" --timeout 5 "$WORK/good" 2>&1)"; then
    fail "passing suites failed:"; echo "$out"
elif ! grep -qF "every suite passed" <<< "$out" || ! grep -qF "2 suites" <<< "$out"; then
    fail "no report of 2 passing suites:"; echo "$out"
fi

# A failing, an aborting and a hanging suite among passing ones.
fake_tree "$WORK/bad" "Passing." "Failing." "Aborting." "Hanging." "Typed/Param/0.  # TypeParam = int"
started=$SECONDS
if out="$(DISPLAY=:99 "$RUNNER" --timeout 2 --parallel 3 "$WORK/bad" 2>&1)"; then
    fail "passed with failing suites:"; echo "$out"
else
    for expected in "Failing (exit status 1)" "Aborting (exit status 134)" "Hanging (no end within 2s)" \
                    "FAILED: 3 of 5 suites" "[  FAILED  ] Failing.One (0 ms)" "did not end within 10 ms" \
                    "unfinished (it hung or ended the process): Hanging.One" \
                    "unfinished (it hung or ended the process): Aborting.One"; do
        grep -qF "$expected" <<< "$out" || { fail "the report lacks '$expected':"; echo "$out"; }
    done
    for unexpected in "  Passing (" "  Typed/Param/0 (" "unfinished (it hung or ended the process): Failing"; do
        ! grep -qF "$unexpected" <<< "$out" || { fail "the report has '$unexpected':"; echo "$out"; }
    done
fi
[ $((SECONDS - started)) -lt 30 ] || fail "the hanging suite was not ended after its time"

exit "$failed"
