-- Run on PostgreSQL before schema.sql: the collation "rtrim" that schema.sql gives the CHAR
-- identifier columns. SQLite has it built in (ignores trailing blanks); on PostgreSQL CHAR
-- comparison already ignores them, and "rtrim" only fixes byte order, like Oracle's binary sort.
CREATE COLLATION IF NOT EXISTS rtrim FROM "C";
