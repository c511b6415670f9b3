#!/usr/bin/env bash
# scripts/check-layers passes on the tree, and fails naming file and line on each
# include planted in a temporary copy of src/.
set -uo pipefail

ROOT="$1"
CHECK="$ROOT/scripts/check-layers"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
failed=0

if ! out="$("$CHECK" "$ROOT/src" 2>&1)"; then
    echo "FAIL: the tree itself does not pass:"; echo "$out"; failed=1
fi

# file | planted line | what the report must say
cases=(
    'src/widgets/StsCont.cpp|#include "core/VoxletAudioProcessor.h"|widgets includes core/VoxletAudioProcessor.h'
    'src/storage/FileMan.h|  #  include <model/ObjectType.h>|storage includes model/ObjectType.h'
    'src/model/ValueMenu.cpp|#include "../widgets/PopupLookAndFeel.h"|by a relative path'
    'src/gadgets/Gadget.h|#include "platform/PlatformClock.h"|folder gadgets is not in'
)

for c in "${cases[@]}"; do
    IFS='|' read -r file planted expected <<< "$c"
    rm -rf "$WORK/src" && cp -r "$ROOT/src" "$WORK/src"
    mkdir -p "$(dirname "$WORK/$file")"
    echo "$planted" >> "$WORK/$file"
    line="$(wc -l < "$WORK/$file")"

    if out="$("$CHECK" "$WORK/src" 2>&1)"; then
        echo "FAIL: passed with '$planted' in $file"; failed=1
    elif ! grep -qF "$file" <<< "$out" || ! grep -qF "$expected" <<< "$out"; then
        echo "FAIL: '$planted' in $file: report lacks '$file' or '$expected':"; echo "$out"; failed=1
    elif [[ "$expected" != *"not in"* ]] && ! grep -qF "$file:$line:" <<< "$out"; then
        echo "FAIL: '$planted' in $file: report lacks the line $file:$line:"; echo "$out"; failed=1
    fi
done

exit "$failed"
