#!/usr/bin/env bash
# The configure step's wall around the screens (cmake/ScreenWall.cmake), on small planted trees:
# a screen file that reaches the program or another screen's header through any chain of quoted
# includes is refused with the chain named; a screen's own files and the shared headers pass.
set -euo pipefail
REPO="${1:-$(cd "$(dirname "$0")/../.." && pwd)}"
CMAKE="${2:-cmake}"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A tree where every screen keeps to itself: a screen, its own step file and queries, another
# screen, and shared headers including each other (beside and by folder, in a cycle).
plant() {
  rm -rf "$WORK/src"
  mkdir -p "$WORK/src"/{context,common,alpha,beta}
  cd "$WORK/src"
  printf '#pragma once\n' > context/Program.h
  printf '#pragma once\n#include "Program.h"\n' > context/AllScreens.h
  printf '#pragma once\n' > context/Screen.h
  printf '#pragma once\n#include "Deeper.h"\n' > common/Shared.h
  printf '#pragma once\n#include "common/Shared.h"\n' > common/Deeper.h
  printf '#pragma once\n#include "context/Screen.h"\n#include "common/Shared.h"\n' > alpha/frmAlpha.h
  printf '#pragma once\n' > alpha/frmAlphaQueries.h
  printf '#include "frmAlpha.h"\n#include "frmAlphaQueries.h"\n' > alpha/frmAlpha.cpp
  printf '#include "alpha/frmAlpha.h"\n#include <context/Program.h>\n' > alpha/frmAlpha_step.cpp
  printf '#pragma once\n#include "context/Screen.h"\n' > beta/frmBeta.h
  printf '#include "frmBeta.h"\n' > beta/frmBeta.cpp
  cd - > /dev/null
}

# check NAME WANT(pass|chain) [FILE LINE]: plants LINE at the end of FILE, runs the wall, and
# wants it to pass or to stop naming exactly the chain given.
check() {
  local name="$1" want="$2" file="${3:-}" line="${4:-}"
  plant
  [ -z "$file" ] || printf '%s\n' "$line" >> "$WORK/src/$file"
  if "$CMAKE" -DREEDLARK_SRC="$WORK/src" -P "$REPO/cmake/ScreenWall.cmake" > "$WORK/out" 2>&1; then
    [ "$want" = pass ] || fail "$name: passed, want it refused: $want"
  else
    local said
    said="$(tr -s ' \n' '  ' < "$WORK/out")"
    if [ "$want" = pass ]; then fail "$name: refused: $said"
    elif [[ "$said" != *"$want"* ]]; then fail "$name: said $said, want the chain $want"; fi
  fi
}

check "screens that keep to themselves" pass
check "a screen's own step file and header" pass alpha/frmAlpha_step.cpp '#include "frmAlpha.h"'
check "the program directly" "alpha/frmAlpha.cpp -> context/Program.h" \
  alpha/frmAlpha.cpp '#include "context/Program.h"'
check "every screen by a shared header" "alpha/frmAlpha.cpp -> alpha/frmAlpha.h -> common/Shared.h -> context/AllScreens.h" \
  common/Shared.h '#include "context/AllScreens.h"'
check "the program three headers down" "alpha/frmAlpha.cpp -> alpha/frmAlpha.h -> common/Shared.h -> common/Deeper.h -> context/Program.h" \
  common/Deeper.h '#include "../context/Program.h"'
check "the program beside a context header" "alpha/frmAlpha.cpp -> alpha/frmAlpha.h -> context/Screen.h -> context/Program.h" \
  context/Screen.h '#include "Program.h"'
check "another screen by a shared header" "alpha/frmAlpha.cpp -> alpha/frmAlpha.h -> common/Shared.h -> common/Deeper.h -> beta/frmBeta.h" \
  common/Deeper.h '#include "beta/frmBeta.h"'
check "another screen's queries" "beta/frmBeta.cpp -> alpha/frmAlphaQueries.h" \
  beta/frmBeta.cpp '#include "alpha/frmAlphaQueries.h"'

# The program's own screens pass, and a chain planted in a copy of them is caught.
"$CMAKE" -DREEDLARK_SRC="$REPO/src" -P "$REPO/cmake/ScreenWall.cmake" > "$WORK/out" 2>&1 \
  || fail "the program's screens refused: $(cat "$WORK/out")"
cp -r "$REPO/src" "$WORK/copy"
printf '#include "Program.h"\n' >> "$WORK/copy/context/Screen.h"
if "$CMAKE" -DREEDLARK_SRC="$WORK/copy" -P "$REPO/cmake/ScreenWall.cmake" > "$WORK/out" 2>&1; then
  fail "the program's screens pass with context/Screen.h including the program"
else
  grep -q 'context/Screen.h ->' "$WORK/out" || fail "no chain through context/Screen.h: $(cat "$WORK/out")"
fi

[ "$failures" = 0 ] && echo "all passed" || { echo "$failures failed"; exit 1; }
