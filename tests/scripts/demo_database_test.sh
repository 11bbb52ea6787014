#!/usr/bin/env bash
# The demo database step of scripts/run (halven_demo_database), run on temporary homes: it leaves
# a working data source "halven" with the demo data, running it again changes nothing, and a
# "halven" the user (or the system) already has is left untouched.
set -euo pipefail
REPO="${1:-$(cd "$(dirname "$0")/../.." && pwd)}"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Runs the step with HOME=$1 and an empty system configuration.
step() {
  mkdir -p "$WORK/sys"
  env -u ODBCINI -u XDG_DATA_HOME HOME="$1" ODBCSYSINI="$WORK/sys" \
    bash -c 'REPO="$1"; set -euo pipefail; source "$REPO/scripts/halven.sh"; halven_demo_database' _ "$REPO" \
    > "$WORK/step.log" 2>&1 || { cat "$WORK/step.log"; fail "the step failed"; }
}

# Organizations as the program's organization query lists them through the data source "halven".
organizations() {
  echo "SELECT org_id FROM tsmorgan WHERE org_id < 'ZZZZZZZZ' OR org_id > 'ZZZZZZZZ' ORDER BY org_id" |
    ODBCINI="$1/.odbc.ini" ODBCSYSINI="$WORK/sys" isql -b -d'|' halven anyone anything 2>&1 | tr -d '\r'
}

# 1. A new home: the demo file and a read-only data source "halven" that works.
H="$WORK/home1"; mkdir -p "$H"
step "$H"
[ -s "$H/.local/share/reedlark/halven.sqlite" ] || fail "no demo database file"
[ "$(grep -ci '^\[halven\]' "$H/.odbc.ini" 2>/dev/null)" = 1 ] || fail "no data source halven in ~/.odbc.ini"
got="$(organizations "$H")"
want="$(printf 'FENWATCH\nREEDBAY ')"
[ "$got" = "$want" ] || fail "organizations through \"halven\": got [$got], want [$want]"
echo "DELETE FROM tsmorgan" | ODBCINI="$H/.odbc.ini" ODBCSYSINI="$WORK/sys" isql -v -b halven x y > "$WORK/w.log" 2>&1 || true
grep -q "readonly" "$WORK/w.log" || fail "the demo data source did not refuse a DELETE: $(cat "$WORK/w.log")"
[ "$(organizations "$H" | wc -l)" = 2 ] || fail "the demo data changed"

# 2. Again: nothing changes.
cp "$H/.odbc.ini" "$WORK/ini.before"
step "$H"
cmp -s "$H/.odbc.ini" "$WORK/ini.before" || fail "a second run changed ~/.odbc.ini"
grep -q "already defined" "$WORK/step.log" || fail "a second run did not report the existing data source"

# 3. A user "halven" of their own (any letter case), beside other data sources: untouched.
H="$WORK/home2"; mkdir -p "$H"
printf '[other]\nDriver=x\n\n[HALVEN]\nDriver=/opt/oracle/libsqora.so\nServerName=prod\n' > "$H/.odbc.ini"
cp "$H/.odbc.ini" "$WORK/ini.user"
step "$H"
cmp -s "$H/.odbc.ini" "$WORK/ini.user" || fail "the user's own halven was changed"

# 4. A system "halven": no user data source is added.
H="$WORK/home3"; mkdir -p "$H"
printf '[halven]\nDriver=/opt/oracle/libsqora.so\n' > "$WORK/sys/odbc.ini"
step "$H"
[ ! -e "$H/.odbc.ini" ] || fail "a user data source was added beside the system's halven"
rm -f "$WORK/sys/odbc.ini"

# 5. Other data sources of the user stay, and halven is added after them.
H="$WORK/home4"; mkdir -p "$H"
printf '[mine]\nDriver=x' > "$H/.odbc.ini"   # no line end at the end
step "$H"
grep -q '^Driver=x$' "$H/.odbc.ini" || fail "the user's data source was damaged"
[ "$(organizations "$H" | wc -l)" = 2 ] || fail "halven added after another data source does not work"

# 6. HOME other than the account's home: the program started after the step (as scripts/run
# starts it, with nothing else set) finds "halven" in $HOME/.odbc.ini.
H="$WORK/home5"; mkdir -p "$H"
got="$(env -u ODBCINI -u XDG_DATA_HOME HOME="$H" ODBCSYSINI="$WORK/sys" bash -c '
  REPO="$1"; set -euo pipefail; source "$REPO/scripts/halven.sh"; halven_demo_database >/dev/null
  echo "SELECT org_id FROM tsmorgan WHERE org_id = '"'"'FENWATCH'"'"'" | isql -b -d"|" halven a b' _ "$REPO" 2>&1 | tr -d '\r' || true)"
[ "$got" = "FENWATCH" ] || fail "with another HOME the started program does not find halven: [$got]"

if [ "$failures" -eq 0 ]; then echo "demo database step: all checks passed"; fi
exit "$failures"
