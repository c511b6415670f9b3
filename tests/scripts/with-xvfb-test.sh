#!/usr/bin/env bash
# scripts/with-xvfb gives its command a display of its own that answers (1600 x 1200 x 24,
# only with the run's cookie) while other X servers start at the same moment, also two
# runs side by side; it returns the command's status, ends its server however it ends,
# starts another when a display does not answer, and fails without running the command
# when no server comes up. Every wait here has a time limit.
set -uo pipefail

ROOT="$1"
WITH_XVFB="$ROOT/scripts/with-xvfb"
WORK="$(mktemp -d)"
OCCUPANTS=()
RUNS=()
LABELS=()
STOPPED=()
BUSY=""
CHURN=""
cleanup() {
    for pid in $BUSY $CHURN "${OCCUPANTS[@]}" "${RUNS[@]}" "${STOPPED[@]}"; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    rm -rf "$WORK"
}
trap cleanup EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# True once COMMAND succeeds, tried every 50 ms for at most SECONDS.
within() { # seconds, command...
    local polls=$(($1 * 20))
    shift
    until "$@"; do
        [ "$polls" -gt 0 ] || return 1
        sleep 0.05
        polls=$((polls - 1))
    done
}
# The process has ended (a zombie no one reaped yet counts as ended).
gone() { [[ "$(ps -o stat= -p "$1" 2>/dev/null)" =~ ^(Z|$) ]]; }
# Sets STATUS to the run's exit status once it ended; a run still going after SECONDS is
# killed and fails the test.
await() { # label, pid, seconds
    if ! within "$3" gone "$2"; then
        fail "$1: still running after $3 s"
        kill -KILL "$2" 2>/dev/null
    fi
    wait "$2"
    STATUS=$?
}

for tool in Xvfb xauth mcookie xdpyinfo; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (scripts/setup installs it)"; exit 1; }
done

# What each run's command does: tells its display and auth file, and checks that the
# display answers with the run's cookie only.
PROBE='
echo "display=$DISPLAY auth=$XAUTHORITY"
info="$(xdpyinfo 2>&1)" || { echo "the display does not answer: $info"; exit 1; }
grep -q "dimensions: *1600x1200 pixels" <<< "$info" || { echo "the screen is not 1600 x 1200"; exit 1; }
grep -q "depth of root window: *24 planes" <<< "$info" || { echo "the screen is not 24 bits deep"; exit 1; }
if XAUTHORITY=/dev/null xdpyinfo > /dev/null 2>&1; then echo "the display answers without the cookie"; exit 1; fi
echo "answers"'

# The run's auth file, from its output.
auth_of() { sed -n 's/^display=:[0-9]* auth=//p' "$1"; }
display_of() { sed -n 's/^display=\(:[0-9]*\) .*/\1/p' "$1"; }
# The run's server and files are gone.
check_gone() { # label, auth file
    [ -n "$2" ] || return
    local left
    left="$(pgrep -f -- "-auth $2")"
    if [ -n "$left" ]; then
        fail "$1: its X server still runs after the script ended"
        kill $left
    fi
    if [ -e "$(dirname "$2")" ]; then fail "$1: its folder $(dirname "$2") is left behind"; fi
}

# As many servers were started as the file of their process numbers says, and none runs.
check_servers() { # label, file, expected count
    local count
    count="$(cat "$2" 2>/dev/null | wc -l)"
    [ "$count" -eq "$3" ] || fail "$1: $count servers started instead of $3"
    while read -r pid; do
        if kill -0 "$pid" 2>/dev/null; then
            fail "$1: a server was left running"
            kill "$pid"
        fi
    done < <(cat "$2" 2>/dev/null)
}

# Two other X servers with a cookie of their own start with the runs below and take their
# numbers the same way (-displayfd): no run may be given theirs.
touch "$WORK/occupant-auth"
xauth -q -f "$WORK/occupant-auth" add "occupant/unix:0" . "$(mcookie)"
for n in 0 1; do
    Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp -auth "$WORK/occupant-auth" \
        3> "$WORK/occupant-$n.display" > "$WORK/occupant-$n.log" 2>&1 &
    OCCUPANTS+=($!)
done

# Clients that come and go back to back, on one core with a busy loop: the server must
# refuse none of them (one that resets when its last client leaves hangs up on a client
# that connects meanwhile).
cpu="$(sed -n 's/^Cpus_allowed_list:[[:space:]]*\([0-9]*\).*/\1/p' /proc/self/status)"
timeout 60 taskset -c "$cpu" bash -c 'while :; do :; done' &
BUSY=$!
taskset -c "$cpu" "$WITH_XVFB" bash -c 'for i in $(seq 60); do
        xdpyinfo > /dev/null || { echo "client $i of 60 was refused"; exit 1; }
    done' > "$WORK/churn.out" 2>&1 &
CHURN=$!

# Two runs side by side, the second's command ending with 7 once its display answered;
# the first's reads a line from the script's standard input.
"$WITH_XVFB" bash -c 'read -r line; echo "read: $line"; '"$PROBE" > "$WORK/run-1.out" 2>&1 <<< "given line" &
RUNS+=($!)
LABELS+=("run 1")
"$WITH_XVFB" bash -c "$PROBE"' && exit 7' > "$WORK/run-2.out" 2>&1 &
RUNS+=($!)
LABELS+=("run 2")
# Runs stopped while their command runs: signal, to the script or its process group (as
# Ctrl-C sends SIGINT: the command gets it too), status expected. Each has a session of
# its own and, as a background job of this script, starts with SIGINT ignored.
STOPS=("TERM script 143" "INT script 130" "INT group 130")
for i in "${!STOPS[@]}"; do
    setsid "$WITH_XVFB" bash -c 'echo "display=$DISPLAY auth=$XAUTHORITY"; echo "command=$$"; exec sleep 60' \
        > "$WORK/stopped-$i.out" 2>&1 &
    STOPPED+=($!)
done
# One with no X server that comes up: the first try hangs past the time limit, the others
# die at once.
mkdir -p "$WORK/fake-bin"
printf '%s\n' '#!/usr/bin/env bash' \
    'echo "$$" >> "$FAKE_DIR/fake-pids"' \
    'echo "fake X server: no screen" >&2' \
    '[ -e "$FAKE_DIR/fake-hung" ] || { touch "$FAKE_DIR/fake-hung"; exec sleep 60; }' \
    'exit 1' > "$WORK/fake-bin/Xvfb"
chmod +x "$WORK/fake-bin/Xvfb"
FAKE_DIR="$WORK" PATH="$WORK/fake-bin:$PATH" VOXLET_XVFB_WAIT=1 "$WITH_XVFB" touch "$WORK/ran" > "$WORK/none.out" 2>&1 &
RUNS+=($!)
LABELS+=("the run without an X server")
# One whose first server never answers a client: ended, and the command runs on the next.
mkdir -p "$WORK/deaf-bin"
printf '%s\n' '#!/usr/bin/env bash' \
    'echo "$$" >> "$FAKE_DIR/deaf-servers"' \
    "exec $(command -v Xvfb) \"\$@\"" > "$WORK/deaf-bin/Xvfb"
printf '%s\n' '#!/usr/bin/env bash' \
    '[ "$(wc -l < "$FAKE_DIR/deaf-servers")" -ge 2 ] || { echo "unable to open display \"$DISPLAY\"" >&2; exit 1; }' \
    "exec $(command -v xdpyinfo) \"\$@\"" > "$WORK/deaf-bin/xdpyinfo"
chmod +x "$WORK/deaf-bin/Xvfb" "$WORK/deaf-bin/xdpyinfo"
FAKE_DIR="$WORK" PATH="$WORK/deaf-bin:$PATH" "$WITH_XVFB" bash -c "$PROBE" > "$WORK/deaf.out" 2>&1 &
RUNS+=($!)
LABELS+=("the run whose first display does not answer")

await "the run whose clients come and go" "$CHURN" 30
CHURN=""
kill "$BUSY"
wait "$BUSY"
BUSY=""
if [ "$STATUS" -ne 0 ]; then
    fail "clients that came and went on a busy core: status $STATUS, output:"
    cat "$WORK/churn.out"
fi

for i in "${!STOPS[@]}"; do
    read -r signal target _ <<< "${STOPS[i]}"
    within 20 grep -q "^command=" "$WORK/stopped-$i.out" || continue
    if [ "$target" = group ]; then kill -s "$signal" -- "-${STOPPED[i]}"; else kill -s "$signal" "${STOPPED[i]}"; fi
done
statuses=()
for i in "${!RUNS[@]}"; do
    await "${LABELS[i]}" "${RUNS[i]}" 30
    statuses+=("$STATUS")
done
RUNS=()

# The numbers the other servers took, each once it listens.
settled() { grep -qxE "[0-9]+" "$WORK/occupant-$1.display" || gone "${OCCUPANTS[$1]}"; }
OCCUPIED=()
for n in 0 1; do
    if within 20 settled "$n" && grep -qxE "[0-9]+" "$WORK/occupant-$n.display"; then
        OCCUPIED[n]="$(cat "$WORK/occupant-$n.display")"
    else
        fail "another X server started beside the runs did not come up:"
        cat "$WORK/occupant-$n.log"
    fi
done

for run in 1 2; do
    out="$WORK/run-$run.out"
    expected=$(( run == 1 ? 0 : 7 ))
    if [ "${statuses[$((run - 1))]}" -ne "$expected" ] || ! grep -qx "answers" "$out" \
        || { [ "$run" -eq 1 ] && ! grep -qx "read: given line" "$out"; }; then
        fail "run $run beside other X servers (${OCCUPIED[*]/#/:}) ended with ${statuses[$((run - 1))]}, not $expected:"
        cat "$out"
    fi
    for n in "${!OCCUPIED[@]}"; do
        if [ "$(display_of "$out")" = ":${OCCUPIED[n]}" ] && kill -0 "${OCCUPANTS[n]}" 2>/dev/null; then
            fail "run $run was given :${OCCUPIED[n]}, which another X server holds"
        fi
    done
    check_gone "run $run" "$(auth_of "$out")"
done
if [ -n "$(display_of "$WORK/run-1.out")" ] && [ "$(display_of "$WORK/run-1.out")" = "$(display_of "$WORK/run-2.out")" ]; then
    fail "both runs side by side were given $(display_of "$WORK/run-1.out")"
fi

# Stopped: the command and the server end with the script, which says it was stopped.
for i in "${!STOPS[@]}"; do
    read -r signal target expected <<< "${STOPS[i]}"
    label="stopped by SIG$signal to the $target"
    await "the run $label" "${STOPPED[i]}" 10
    command_pid="$(sed -n 's/^command=//p' "$WORK/stopped-$i.out")"
    if [ -z "$command_pid" ]; then
        fail "$label: the command did not start:"; cat "$WORK/stopped-$i.out"
        continue
    fi
    [ "$STATUS" -eq "$expected" ] || fail "$label: the script ended with $STATUS, not $expected"
    if ! within 5 gone "$command_pid"; then
        fail "$label: the command still runs after the script ended"
        kill -KILL "$command_pid"
    fi
    check_gone "the script $label" "$(auth_of "$WORK/stopped-$i.out")"
done
STOPPED=()

# No X server: the command did not run, the script failed saying so, each try was ended.
if [ "${statuses[2]}" -eq 0 ] || [ -e "$WORK/ran" ] || ! grep -q "no X display could be started" "$WORK/none.out" \
    || ! grep -q "fake X server: no screen" "$WORK/none.out"; then
    fail "without an X server: status ${statuses[2]}, command $([ -e "$WORK/ran" ] && echo ran || echo "not run"), output:"
    cat "$WORK/none.out"
fi
# A display that does not answer: its server ended, said so, the command ran on the next.
if [ "${statuses[3]}" -ne 0 ] || ! grep -qx "answers" "$WORK/deaf.out" \
    || ! grep -q 'does not answer (try 1 of 3)' "$WORK/deaf.out" || ! grep -q 'unable to open display' "$WORK/deaf.out"; then
    fail "a first display that does not answer: status ${statuses[3]}, output:"
    cat "$WORK/deaf.out"
fi
check_servers "a first display that does not answer" "$WORK/deaf-servers" 2
check_gone "the run whose first display did not answer" "$(auth_of "$WORK/deaf.out")"

check_servers "without an X server" "$WORK/fake-pids" 3

exit "$failed"
