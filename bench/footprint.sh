#!/usr/bin/env bash
# What the plug-in costs a host process, each figure beside a reference measured in the
# same run: the editor's first opening against a reopening (once the skin is decoded in
# the background, and right after the instance's start), its idle CPU against a bare
# JUCE window's, an instance's start against the bank load (also the first of a fresh
# process against a fresh process's first bank load), and, through the built VST3 and
# VST2 modules in the test host, the private memory per instance, the times to start
# and close instances, and the idle CPU of a module's editor open in a real window
# against a bare JUCE window's and of its instance with the editor closed (10 s each,
# the test host's --footprint). Needs a Release build with the targets voxlet_footprint,
# VoxletTestHost, Voxlet_VST3 and Voxlet_VST; each measurement gets an X server of its
# own (scripts/with-xvfb).
#
#   bench/footprint.sh [build folder] [earlier build folder]
#
# The build folder defaults to build. An earlier build folder (the modules of an older
# commit, built alike) has its modules measured in the same run, before these.
# VOXLET_BENCH_CORE picks the core (6), VOXLET_BENCH_SECOND_CORE the second one of the
# first openings on two cores (the next one).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="$(cd "${1:-$ROOT/build}" && pwd)"
EARLIER="${2:+$(cd "$2" && pwd)}"
CORE="${VOXLET_BENCH_CORE:-6}"
FRESH_RUNS=5
TOOL="$BUILD/bench/voxlet_footprint"
HOST="$BUILD/tools/testhost/VoxletTestHost_artefacts/Release/voxlet-testhost"
ART="$BUILD/Voxlet_artefacts/Release"

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

onCore() { "$ROOT/scripts/with-xvfb" taskset -c "$CORE" "$@" 2>&1 | grep -Ev '^(ALSA|Creating VST|Initialising VST|Attempting to load VST|Opening VST UI|Closing VST UI)'; }

echo "Load average before: $(cut -d' ' -f1-3 /proc/loadavg); pinned to core $CORE"

onCore "$TOOL" --rounds 5 --idle-seconds 10

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
echo "Fresh processes, $FRESH_RUNS each (medians):"
load=$(for i in $(seq "$FRESH_RUNS"); do onCore "$TOOL" --only first-load; done | median)
start=$(for i in $(seq "$FRESH_RUNS"); do onCore "$TOOL" --only first-start; done | median)
awk -v l="$load" -v s="$start" 'BEGIN {
    printf "  %-44s%.2f ms\n", "first bank load of a process (reference)", l
    printf "  %-44s%.2f ms   (%.2fx)\n", "first instance of a process", s, s / l }'

# The editor opened right after the first instance's start, as a host that opens it when
# the plug-in is inserted does: the first opening of a fresh process against the median
# reopening of the same process, on the one core and on it and a second one (where the
# skin's background thread can run beside the host).
firstOpen() { # label, then the command; prints the medians of the fresh processes
    local label="$1"; shift
    local pairs
    pairs=$(for i in $(seq "$FRESH_RUNS"); do "$@"; done)
    local first reopen
    first=$(echo "$pairs" | awk '{ print $1 }' | median)
    reopen=$(echo "$pairs" | awk '{ print $2 }' | median)
    awk -v l="$label" -v f="$first" -v r="$reopen" 'BEGIN {
        printf "  %-44s%.1f ms   (%.2fx a reopening: %.1f ms)\n", l, f, f / r, r }'
}
# The test host's --first-open, as "first reopen".
hostFirstOpen() { # cores, module
    rm -rf "$WORK/AppData"; mkdir -p "$WORK/AppData"
    VOXLET_APPDATA_DIR="$WORK/AppData" "$ROOT/scripts/with-xvfb" taskset -c "$1" "$HOST" --first-open "$2" 2>&1 \
        | awk '/first open:/ { f = $3 } /reopen \(median/ { r = $5 } END { print f, r }'
}
SECOND_CORE="${VOXLET_BENCH_SECOND_CORE:-$(( (CORE + 1) % $(nproc) ))}"
echo "Editor opened right after the first instance's start ($FRESH_RUNS fresh processes each, medians):"
for cores in "$CORE" "$CORE,$SECOND_CORE"; do
    # An earlier tool is measured too when it knows this measurement.
    for tool in ${EARLIER:+"$EARLIER/bench/voxlet_footprint"} "$TOOL"; do
        [ "$tool" = "$TOOL" ] || grep -q -a "first-open" "$tool" 2>/dev/null || continue
        label="plug-in's own code, cores $cores"
        [ "$tool" = "$TOOL" ] || label="earlier $label"
        firstOpen "$label" "$ROOT/scripts/with-xvfb" taskset -c "$cores" "$tool" --only first-open
    done
    for art in ${EARLIER:+"$EARLIER/Voxlet_artefacts/Release"} "$ART"; do
        for module in "$art/VST3/ZQ 6 Voxlet.vst3" "$art/VST/ZQ 6 Voxlet.so"; do
            label="$(basename "$(dirname "$module")") module in a JUCE host, cores $cores"
            [ "$art" = "$ART" ] || label="earlier $label"
            firstOpen "$label" hostFirstOpen "$cores" "$module"
        done
    done
done

modules=()
for art in ${EARLIER:+"$EARLIER/Voxlet_artefacts/Release"} "$ART"; do
    modules+=("$art/VST3/ZQ 6 Voxlet.vst3" "$art/VST/ZQ 6 Voxlet.so")
done
for module in "${modules[@]}"; do
    rm -rf "$WORK/AppData" "$WORK/Voxlet ZQ 6"
    mkdir -p "$WORK/AppData"
    VOXLET_APPDATA_DIR="$WORK/AppData" onCore "$HOST" --footprint 4 "$module"
    echo "  bank files written by instances that changed nothing: $(ls "$WORK/Voxlet ZQ 6" | grep -c '^ZQ6_' || true)"
done

echo "Load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
