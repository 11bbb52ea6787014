#!/usr/bin/env bash
# The national-size data generator on a small scale: the same bytes on every run, the row counts
# it announces are the rows loaded, every key it refers to exists, and the rows sit beside the
# small demo without a clash.
set -euo pipefail
GENERATOR="$1"
DATA="$2"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

"$GENERATOR" 0.05 > "$WORK/a.sql"
"$GENERATOR" 0.05 > "$WORK/b.sql"
cmp -s "$WORK/a.sql" "$WORK/b.sql" || fail "two runs gave different rows"

{ echo 'PRAGMA foreign_keys = ON; BEGIN;'; cat "$DATA/schema.sql" "$DATA/demo.sql" "$WORK/a.sql"; echo 'COMMIT;'; } \
  | sqlite3 -bail "$WORK/n.sqlite" || fail "loading beside the demo failed"

q() { sqlite3 "$WORK/n.sqlite" "$1"; }
# Counts announced by the generator, against the rows of the national organizations.
while read -r _ _ table count; do
  got="$(sqlite3 "$WORK/n.sqlite" "SELECT count(*) FROM $table")"
  demo="$(sqlite3 ":memory:" ".read $DATA/schema.sql" ".read $DATA/demo.sql" "SELECT count(*) FROM $table")"
  [ "$got" = "$((count + demo))" ] || fail "$table: $got rows, want $count beside the demo's $demo"
done < <(grep '^-- rows ' "$WORK/a.sql")
grep -q '^-- rows tsrstvst ' "$WORK/a.sql" || fail "no row counts announced"

[ -z "$(q 'PRAGMA foreign_key_check')" ] || fail "keys without their rows: $(q 'PRAGMA foreign_key_check' | head -5)"
# Keys the schema cannot declare: a visit's trip and station are its organization's; a group holds
# 10 to 60 characteristics; a permitted value belongs to a choice-list characteristic.
[ "$(q "SELECT count(*) FROM tsrstvst v JOIN tsrtrip t ON t.tsrtrip_is_number = v.tsrtrip_is_number
        AND t.tsrtrip_org_id = v.tsrtrip_org_id JOIN tsmstatn s ON s.tsmstatn_is_number = v.tsmstatn_is_number
        AND s.tsmstatn_org_id = v.tsmstatn_org_id WHERE v.tsrstvst_org_id = t.tsrtrip_org_id
        AND v.tsrstvst_org_id = s.tsmstatn_org_id")" = "$(q 'SELECT count(*) FROM tsrstvst')" ] \
  || fail "a visit outside its trip's or station's organization"
[ "$(q "SELECT count(*) FROM (SELECT count(*) n FROM tsrccga WHERE tsrchgrp_is_number >= 100000
        GROUP BY tsrchgrp_is_number) WHERE n < 10 OR n > 60")" = 0 ] || fail "a group outside 10 to 60 rows"
[ "$(q "SELECT count(*) FROM tsrcpv p JOIN tsrchar c USING (tsrchar_is_number) WHERE c.d_scr_type_cd <> 'PV'")" = 0 ] \
  || fail "a permitted value of a characteristic without a choice list"
[ "$(q "SELECT count(*) FROM (SELECT tsrtrip_is_number, tsmstatn_is_number, id_number FROM tsrstvst
        GROUP BY 1, 2, 3 HAVING count(*) > 1)")" = 0 ] || fail "a visit number used twice at a station on a trip"
# The largest organization holds about a sixth of the stations.
big="$(q "SELECT max(n) FROM (SELECT count(*) n FROM tsmstatn GROUP BY tsmstatn_org_id)")"
all="$(q "SELECT count(*) FROM tsmstatn WHERE tsmstatn_is_number >= 100000")"
[ $((big * 8)) -ge "$all" ] || fail "the largest organization holds $big of $all stations"

"$GENERATOR" 0 > /dev/null 2>&1 && fail "scale 0 accepted"
[ "$failures" -eq 0 ] && echo "national data generator: all checks passed"
exit "$failures"
