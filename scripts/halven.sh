# The demo HALVEN database, sourced by scripts/run and scripts/test (after common.sh).
#
#   halven_demo_database   SQLite demo for connected work without Oracle, and the user data
#                          source "halven" for it when the user has none (scripts/run)
#   halven_postgres_start  a throwaway PostgreSQL server holding the demo, for the tests; exports
#                          REEDLARK_PG_HOST/PORT/DATABASE/USER/PASSWORD/PID (scripts/test)
#   halven_postgres_stop   stops it and removes its folder

HALVEN_DATA="$REPO/data/halven"

# The installed ODBC driver library (Debian: /usr/lib/<multiarch>/odbc/<file>).
odbc_driver() {
  local d
  for d in /usr/lib/*/odbc/"$1" /usr/lib/odbc/"$1" /usr/local/lib/odbc/"$1"; do
    [ -e "$d" ] && { echo "$d"; return 0; }
  done
  echo "ODBC driver $1 not found (package libsqliteodbc or odbc-postgresql)" >&2
  return 1
}

# A file name as the path of an SQLite URI ("file:/path?mode=ro").
uri_path() {
  local s="$1" out="" c i
  for ((i = 0; i < ${#s}; i++)); do
    c="${s:i:1}"
    case "$c" in
      [A-Za-z0-9/._~-]) out+="$c" ;;
      *) out+="$(printf '%%%02X' "'$c")" ;;
    esac
  done
  printf '%s' "$out"
}

# True when an odbc.ini file defines a data source "halven" (names are not case-sensitive).
halven_dsn_defined() {
  [ -f "$1" ] && grep -qiE '^[[:space:]]*\[halven\][[:space:]]*$' "$1"
}

# Builds (or refreshes, when data/halven changed) the SQLite demo database and registers the
# user data source "halven" for it, read-only, unless "halven" is already defined for the user
# (~/.odbc.ini, or $ODBCINI) or the system ($ODBCSYSINI/odbc.ini, /etc/odbc.ini): an existing
# "halven" (the real HALVEN, say) is never touched.
halven_demo_database() {
  local share="${XDG_DATA_HOME:-$HOME/.local/share}/reedlark"
  local file="$share/halven.sqlite"
  mkdir -p "$share"
  if [ ! -s "$file" ] || [ "$HALVEN_DATA/schema.sql" -nt "$file" ] || [ "$HALVEN_DATA/demo.sql" -nt "$file" ]; then
    local tmp="$file.new.$$"
    rm -f "$tmp"
    { echo 'BEGIN;'; cat "$HALVEN_DATA/schema.sql" "$HALVEN_DATA/demo.sql"; echo 'COMMIT;'; } \
      | sqlite3 -bail "$tmp"
    mv -f "$tmp" "$file"
    echo "Demo HALVEN database: $file"
  fi

  local userini="${ODBCINI:-$HOME/.odbc.ini}"
  local sysini="${ODBCSYSINI:-/etc}/odbc.ini"
  # The driver manager looks for the user's data sources in the account's home, not in $HOME:
  # the program started after this step is told the file by name.
  export ODBCINI="$userini"
  if halven_dsn_defined "$userini" || halven_dsn_defined "$sysini"; then
    echo "ODBC data source \"halven\" is already defined; left as it is."
    return 0
  fi
  local driver
  driver="$(odbc_driver libsqlite3odbc.so)"
  {
    if [ -s "$userini" ] && [ -n "$(tail -c 1 "$userini")" ]; then echo; fi
    if [ -s "$userini" ]; then echo; fi
    echo "[halven]"
    echo "Description=Reedlark demo HALVEN (SQLite, read-only)"
    echo "Driver=$driver"
    echo "Database=file:$(uri_path "$file")?mode=ro"
    echo "NoCreat=1"
    echo "Timeout=10000"
  } >> "$userini"
  echo "ODBC data source \"halven\" registered in $userini for the demo database."
}

# ---- PostgreSQL for the tests

halven_pg_as() {
  # initdb and the server refuse to run as root: root runs them as the user "postgres".
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

halven_pg_psql() {
  PGPASSWORD="$PG_ADMIN_PASSWORD" psql -X -q -v ON_ERROR_STOP=1 -h 127.0.0.1 -p "$PG_PORT" \
    -U reedlark_admin "$@"
}

random_text() {
  head -c 18 /dev/urandom | od -An -tx1 | tr -d ' \n'
}

halven_postgres_start() {
  PG_BIN="$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)"
  [ -x "$PG_BIN/initdb" ] || { echo "PostgreSQL server binaries not found (package postgresql)" >&2; return 1; }
  PG_DIR="$(mktemp -d /tmp/reedlark-pg.XXXXXX)"
  PG_ADMIN_PASSWORD="$(random_text)"
  printf '%s\n' "$PG_ADMIN_PASSWORD" > "$PG_DIR/admin.pw"
  if [ "$(id -u)" -eq 0 ]; then chown -R postgres: "$PG_DIR"; fi

  halven_pg_as "$PG_BIN/initdb" -D "$PG_DIR/data" -U reedlark_admin --pwfile="$PG_DIR/admin.pw" \
    --auth=scram-sha-256 --locale=C --encoding=UTF8 > "$PG_DIR/initdb.log" 2>&1 \
    || { cat "$PG_DIR/initdb.log" >&2; return 1; }
  rm -f "$PG_DIR/admin.pw"

  local try started=""
  for try in 1 2 3 4 5 6 7 8 9 10; do
    PG_PORT=$((20000 + RANDOM % 40000))
    if (exec 3<>"/dev/tcp/127.0.0.1/$PG_PORT") 2>/dev/null; then continue; fi  # taken
    if halven_pg_as "$PG_BIN/pg_ctl" -D "$PG_DIR/data" -l "$PG_DIR/server.log" -w -t 60 \
         -o "-p $PG_PORT -k $PG_DIR -c listen_addresses=127.0.0.1" start > /dev/null; then
      started=1
      break
    fi
  done
  [ -n "$started" ] || { echo "PostgreSQL did not start:" >&2; cat "$PG_DIR/server.log" >&2; return 1; }

  halven_pg_psql -d postgres -c "CREATE DATABASE halven"
  halven_pg_psql -d halven --single-transaction -f "$HALVEN_DATA/postgres.sql" \
    -f "$HALVEN_DATA/schema.sql" -f "$HALVEN_DATA/demo.sql"

  # The program's user may only read, and its password holds ';' and '}' (and more) that
  # must reach the server unchanged.
  REEDLARK_PG_PASSWORD="Re;ed}{la=rk PWD=$(random_text);"
  halven_pg_psql -d halven -v pw="$REEDLARK_PG_PASSWORD" <<'SQL'
CREATE ROLE reedlark LOGIN PASSWORD :'pw';
REVOKE ALL ON SCHEMA public FROM PUBLIC;
GRANT USAGE ON SCHEMA public TO reedlark;
GRANT SELECT ON ALL TABLES IN SCHEMA public TO reedlark;
SQL
  # The server's own process, for the test that stops it for a moment (SIGSTOP).
  REEDLARK_PG_PID="$(head -n 1 "$PG_DIR/data/postmaster.pid")"
  export REEDLARK_PG_HOST=127.0.0.1 REEDLARK_PG_PORT="$PG_PORT" REEDLARK_PG_DATABASE=halven \
    REEDLARK_PG_USER=reedlark REEDLARK_PG_PASSWORD REEDLARK_PG_PID
  echo "PostgreSQL $(basename "$(dirname "$PG_BIN")") with the demo HALVEN on 127.0.0.1:$PG_PORT"
}

halven_postgres_stop() {
  [ -n "${PG_DIR:-}" ] && [ -d "$PG_DIR" ] || return 0
  if [ -f "$PG_DIR/data/postmaster.pid" ]; then
    halven_pg_as "$PG_BIN/pg_ctl" -D "$PG_DIR/data" -m fast -w -t 30 stop > /dev/null 2>&1 \
      || halven_pg_as "$PG_BIN/pg_ctl" -D "$PG_DIR/data" -m immediate stop > /dev/null 2>&1 || true
  fi
  rm -rf "$PG_DIR"
  PG_DIR=""
}
