# Shared by the scripts: packages, build, phase times.
set -euo pipefail

REPO="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${REEDLARK_BUILD:-$REPO/build}"

PACKAGES=(cmake g++ make pkg-config libgtest-dev libgmock-dev libbenchmark-dev
          unixodbc unixodbc-dev libsqliteodbc sqlite3 odbc-postgresql postgresql
          qt6-base-dev)

ensure_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# The flags of the build tree. REEDLARK_DEBUG_INFO=0 (CI) leaves out the debug information: the
# same code, built much quicker.
build_flags() {
  if [ "${REEDLARK_DEBUG_INFO:-1}" = 0 ]; then echo "-O2 -DNDEBUG"; else echo "-O2 -g -DNDEBUG"; fi
}

# Builds the given targets (and what they link), or every target when none is given.
build() {
  cmake -S "$REPO" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$(build_flags)" >/dev/null
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  cmake --build "$BUILD" -j "$(nproc)" "${targets[@]}"
}

# The time each phase of a run takes: `phase NAME` ends the phase running (printing its time)
# and starts NAME; `phase` alone ends the last one. With REEDLARK_PHASE_LOG set, each finished
# phase is also appended to that file, so a run made of several scripts can sum them up.
PHASE_NAME=""
PHASE_START=0
phase() {
  if [ -n "$PHASE_NAME" ]; then
    local took=$((SECONDS - PHASE_START)) line
    line="$(printf '%-40s %4d:%02d' "$PHASE_NAME" $((took / 60)) $((took % 60)))"
    echo "== took $line"
    [ -z "${REEDLARK_PHASE_LOG:-}" ] || echo "$line" >> "$REEDLARK_PHASE_LOG"
  fi
  PHASE_NAME="${1:-}"
  PHASE_START=$SECONDS
  [ -z "$PHASE_NAME" ] || echo "== $PHASE_NAME"
}
