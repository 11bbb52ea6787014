-- The demo HALVEN schema: the tables and columns of the HALVEN schema that Reedlark reads.
--
-- One script for SQLite and PostgreSQL. Names are lower case and unquoted, so a query may
-- spell them in any case on both engines (and on Oracle, which folds them to upper case).
--
-- What production sends, the demo sends too:
-- * Identifier columns are Oracle CHAR columns and come back blank-padded: organization IDs
--   CHAR(8), project ID codes CHAR(8), station ID codes CHAR(15). SQLite does not pad, so
--   demo.sql inserts the padded values itself. Compared with a value, a CHAR column ignores
--   trailing blanks, as Oracle's blank-padded comparison does: the collation "rtrim" on
--   SQLite (built in), and CHAR's own comparison on PostgreSQL, where "rtrim" is a copy of
--   the "C" collation that postgres.sql creates before this script runs.
-- * Absent values are NULL, never '' (Oracle stores '' as NULL).
-- * Dates are DATE and read as text 'YYYY-MM-DD'; times of day are TIMESTAMP (an Oracle DATE
--   that carries the time) and read as 'YYYY-MM-DD HH:MM:SS'.
-- * Internal numbers (*_is_number) are INTEGER.
-- Ordering is byte order on both engines (the "C" collation on PostgreSQL), as Oracle's
-- binary sort.

CREATE TABLE tsmorgan (
  org_id                 CHAR(8) COLLATE rtrim NOT NULL,
  name                   VARCHAR(60) NOT NULL,
  PRIMARY KEY (org_id)
);

CREATE TABLE tsmproj (
  tsmproj_is_number      INTEGER NOT NULL,
  tsmproj_org_id         CHAR(8) COLLATE rtrim NOT NULL REFERENCES tsmorgan (org_id),
  identification_cd      CHAR(8) COLLATE rtrim NOT NULL,
  name                   VARCHAR(60) NOT NULL,
  PRIMARY KEY (tsmproj_is_number, tsmproj_org_id)
);

CREATE TABLE tsmstatn (
  tsmstatn_is_number     INTEGER NOT NULL,
  tsmstatn_org_id        CHAR(8) COLLATE rtrim NOT NULL REFERENCES tsmorgan (org_id),
  identification_cd      CHAR(15) COLLATE rtrim NOT NULL,
  name                   VARCHAR(60) NOT NULL,
  PRIMARY KEY (tsmstatn_is_number, tsmstatn_org_id)
);

-- Project station assignments.
CREATE TABLE tsmpsa (
  tsmstatn_is_number     INTEGER NOT NULL,
  tsmstatn_org_id        CHAR(8) COLLATE rtrim NOT NULL,
  tsmproj_is_number      INTEGER NOT NULL,
  tsmproj_org_id         CHAR(8) COLLATE rtrim NOT NULL,
  PRIMARY KEY (tsmstatn_is_number, tsmstatn_org_id, tsmproj_is_number, tsmproj_org_id),
  FOREIGN KEY (tsmstatn_is_number, tsmstatn_org_id) REFERENCES tsmstatn (tsmstatn_is_number, tsmstatn_org_id),
  FOREIGN KEY (tsmproj_is_number, tsmproj_org_id) REFERENCES tsmproj (tsmproj_is_number, tsmproj_org_id)
);

CREATE TABLE tsmwell (
  tsmwell_is_number      INTEGER NOT NULL,
  tsmwell_org_id         CHAR(8) COLLATE rtrim NOT NULL REFERENCES tsmorgan (org_id),
  id_number              VARCHAR(15) NOT NULL,
  PRIMARY KEY (tsmwell_is_number, tsmwell_org_id)
);

CREATE TABLE tsmpipe (
  tsmpipe_is_number      INTEGER NOT NULL,
  tsmpipe_org_id         CHAR(8) COLLATE rtrim NOT NULL REFERENCES tsmorgan (org_id),
  id_number              VARCHAR(15) NOT NULL,
  PRIMARY KEY (tsmpipe_is_number, tsmpipe_org_id)
);

-- Additional location points of a station: sequence types carry a sequence number, a well
-- head a well, an end of pipe a pipe.
CREATE TABLE tsmalp (
  tsmalp_is_number       INTEGER NOT NULL,
  tsmalp_org_id          CHAR(8) COLLATE rtrim NOT NULL,
  type_code              VARCHAR(20) NOT NULL,
  tsmstatn0is_number     INTEGER NOT NULL,
  tsmstatn0org_id        CHAR(8) COLLATE rtrim NOT NULL,
  sequence_number        INTEGER,
  point_name             VARCHAR(30),
  tsmpipe_is_number      INTEGER,
  tsmwell_is_number      INTEGER,
  PRIMARY KEY (tsmalp_is_number, tsmalp_org_id),
  FOREIGN KEY (tsmstatn0is_number, tsmstatn0org_id) REFERENCES tsmstatn (tsmstatn_is_number, tsmstatn_org_id)
);

CREATE TABLE tsrtrip (
  tsrtrip_is_number      INTEGER NOT NULL,
  tsrtrip_org_id         CHAR(8) COLLATE rtrim NOT NULL REFERENCES tsmorgan (org_id),
  id_code                VARCHAR(15) NOT NULL,
  name                   VARCHAR(60),
  start_date             DATE,
  PRIMARY KEY (tsrtrip_is_number, tsrtrip_org_id)
);

-- Trip project assignments.
CREATE TABLE tsrtpa (
  tsrtrip_is_number      INTEGER NOT NULL,
  tsrtrip_org_id         CHAR(8) COLLATE rtrim NOT NULL,
  tsmproj_is_number      INTEGER NOT NULL,
  tsmproj_org_id         CHAR(8) COLLATE rtrim NOT NULL,
  PRIMARY KEY (tsrtrip_is_number, tsrtrip_org_id, tsmproj_is_number, tsmproj_org_id),
  FOREIGN KEY (tsrtrip_is_number, tsrtrip_org_id) REFERENCES tsrtrip (tsrtrip_is_number, tsrtrip_org_id),
  FOREIGN KEY (tsmproj_is_number, tsmproj_org_id) REFERENCES tsmproj (tsmproj_is_number, tsmproj_org_id)
);

-- Station visits.
CREATE TABLE tsrstvst (
  tsrstvst_is_number     INTEGER NOT NULL,
  tsrstvst_org_id        CHAR(8) COLLATE rtrim NOT NULL,
  id_number              INTEGER NOT NULL,
  tsrtrip_is_number      INTEGER NOT NULL,
  tsrtrip_org_id         CHAR(8) COLLATE rtrim NOT NULL,
  tsmstatn_is_number     INTEGER NOT NULL,
  tsmstatn_org_id        CHAR(8) COLLATE rtrim NOT NULL,
  arrival_date           DATE,
  PRIMARY KEY (tsrstvst_is_number, tsrstvst_org_id),
  FOREIGN KEY (tsrtrip_is_number, tsrtrip_org_id) REFERENCES tsrtrip (tsrtrip_is_number, tsrtrip_org_id),
  FOREIGN KEY (tsmstatn_is_number, tsmstatn_org_id) REFERENCES tsmstatn (tsmstatn_is_number, tsmstatn_org_id)
);

-- Field activities of the recorded visits.
CREATE TABLE tsrfdact (
  tsrfdact_is_number     INTEGER NOT NULL,
  tsrfdact_org_id        CHAR(8) COLLATE rtrim NOT NULL,
  id_code                VARCHAR(12) NOT NULL,
  type_name              VARCHAR(30) NOT NULL,
  category_type_name     VARCHAR(30),
  medium_type_name       VARCHAR(20),
  start_date             DATE,
  tsrstvst_is_number     INTEGER NOT NULL,
  tsrstvst_org_id        CHAR(8) COLLATE rtrim NOT NULL,
  PRIMARY KEY (tsrfdact_is_number, tsrfdact_org_id),
  FOREIGN KEY (tsrstvst_is_number, tsrstvst_org_id) REFERENCES tsrstvst (tsrstvst_is_number, tsrstvst_org_id)
);

-- Sample matrices.
CREATE TABLE tsrmatrx (
  tsrmatrx_is_number     INTEGER NOT NULL,
  name                   VARCHAR(30) NOT NULL,
  PRIMARY KEY (tsrmatrx_is_number)
);

-- Characteristics, permitted-value characteristics ('PV') and taxa ('TAXA') alike.
CREATE TABLE tsrchar (
  tsrchar_is_number      INTEGER NOT NULL,
  display_name           VARCHAR(80) NOT NULL,
  search_name            VARCHAR(80) NOT NULL,
  d_scr_type_cd          VARCHAR(4) NOT NULL,
  PRIMARY KEY (tsrchar_is_number)
);

-- Permitted values of 'PV' characteristics.
CREATE TABLE tsrcpv (
  tsrcpv_is_number       INTEGER NOT NULL,
  tsrchar_is_number      INTEGER NOT NULL REFERENCES tsrchar (tsrchar_is_number),
  short_name             VARCHAR(12) NOT NULL,
  description            VARCHAR(60),
  PRIMARY KEY (tsrcpv_is_number)
);

CREATE TABLE tsruom (
  tsruom_is_number       INTEGER NOT NULL,
  uom_type               VARCHAR(10) NOT NULL,
  short_form_name        VARCHAR(15) NOT NULL,
  description            VARCHAR(40),
  PRIMARY KEY (tsruom_is_number)
);

-- Characteristic groups. habitat_assess_ind 'Y' or 'N'; char_defined_ind 'S' (standard
-- characteristics) or 'U' (user-defined habitat questions, tsrhcsc) for habitat groups.
CREATE TABLE tsrchgrp (
  tsrchgrp_is_number     INTEGER NOT NULL,
  tsrchgrp_org_id        CHAR(8) COLLATE rtrim NOT NULL REFERENCES tsmorgan (org_id),
  id_code                VARCHAR(8) NOT NULL,
  name                   VARCHAR(30) NOT NULL,
  fld_act_type_nm        VARCHAR(13) NOT NULL,
  habitat_assess_ind     CHAR(1) NOT NULL,
  char_defined_ind       CHAR(1),
  medium_type_name       VARCHAR(20),
  intent_type_name       VARCHAR(20),
  community_name         VARCHAR(30),
  res_grp_type_nm        VARCHAR(30),
  PRIMARY KEY (tsrchgrp_is_number, tsrchgrp_org_id)
);

-- Characteristics assigned to a group, in sequence.
CREATE TABLE tsrccga (
  tsrccga_is_number      INTEGER NOT NULL,
  tsrccga_org_id         CHAR(8) COLLATE rtrim NOT NULL,
  tsrchgrp_is_number     INTEGER NOT NULL,
  tsrchar_is_number      INTEGER NOT NULL REFERENCES tsrchar (tsrchar_is_number),
  sequence_number        INTEGER NOT NULL,
  PRIMARY KEY (tsrccga_is_number, tsrccga_org_id),
  FOREIGN KEY (tsrchgrp_is_number, tsrccga_org_id) REFERENCES tsrchgrp (tsrchgrp_is_number, tsrchgrp_org_id)
);

-- The definition of a group's characteristic: row ID (the result row), unit, fraction.
CREATE TABLE tsrchdef (
  tsrchdef_is_number     INTEGER NOT NULL,
  tsrchdef_org_id        CHAR(8) COLLATE rtrim NOT NULL,
  tsrccga_is_number      INTEGER NOT NULL,
  tsrccga_org_id         CHAR(8) COLLATE rtrim NOT NULL,
  row_id                 VARCHAR(20),
  uom_name               VARCHAR(15),
  smpl_frac_type_nm      VARCHAR(18),
  PRIMARY KEY (tsrchdef_is_number, tsrchdef_org_id),
  FOREIGN KEY (tsrccga_is_number, tsrccga_org_id) REFERENCES tsrccga (tsrccga_is_number, tsrccga_org_id)
);

-- User-defined habitat questions of a 'U' group.
CREATE TABLE tsrhcsc (
  tsrhcsc_is_number      INTEGER NOT NULL,
  tsrhcsc_org_id         CHAR(8) COLLATE rtrim NOT NULL,
  tsrchgrp_is_number     INTEGER NOT NULL,
  tsrchgrp_org_id        CHAR(8) COLLATE rtrim NOT NULL,
  row_id                 VARCHAR(20),
  characterstc_name      VARCHAR(60) NOT NULL,
  description_text       VARCHAR(254),
  PRIMARY KEY (tsrhcsc_is_number, tsrhcsc_org_id),
  FOREIGN KEY (tsrchgrp_is_number, tsrchgrp_org_id) REFERENCES tsrchgrp (tsrchgrp_is_number, tsrchgrp_org_id)
);

CREATE TABLE tsrlab (
  tsrlab_is_number       INTEGER NOT NULL,
  tsrlab_org_id          CHAR(8) COLLATE rtrim NOT NULL REFERENCES tsmorgan (org_id),
  id_code                VARCHAR(8) NOT NULL,
  name                   VARCHAR(60) NOT NULL,
  PRIMARY KEY (tsrlab_is_number, tsrlab_org_id)
);

-- Sample transport and storage procedures.
CREATE TABLE tsrsdp (
  tsrsdp_is_number       INTEGER NOT NULL,
  tsrsdp_org_id          CHAR(8) COLLATE rtrim NOT NULL REFERENCES tsmorgan (org_id),
  id_code                VARCHAR(10) NOT NULL,
  name                   VARCHAR(60) NOT NULL,
  PRIMARY KEY (tsrsdp_is_number, tsrsdp_org_id)
);

CREATE TABLE tsmpersn (
  tsmpersn_is_number     INTEGER NOT NULL,
  tsmpersn_org_id        CHAR(8) COLLATE rtrim NOT NULL REFERENCES tsmorgan (org_id),
  last_name              VARCHAR(30) NOT NULL,
  first_name             VARCHAR(30),
  active_indicatr_cd     CHAR(1) NOT NULL,
  PRIMARY KEY (tsmpersn_is_number, tsmpersn_org_id)
);

-- Sample collection procedures and the gear type each uses.
CREATE TABLE tsrfldpr (
  tsrfldpr_is_number     INTEGER NOT NULL,
  tsrfldpr_org_id        CHAR(8) COLLATE rtrim NOT NULL REFERENCES tsmorgan (org_id),
  id_code                VARCHAR(15) NOT NULL,
  name                   VARCHAR(55) NOT NULL,
  fld_gear_type_name     VARCHAR(25),
  PRIMARY KEY (tsrfldpr_is_number, tsrfldpr_org_id)
);

-- Field gear, shared by all organizations.
CREATE TABLE tsrfldgr (
  tsrfldgr_is_number     INTEGER NOT NULL,
  id_code                VARCHAR(14) NOT NULL,
  type_name              VARCHAR(25) NOT NULL,
  name                   VARCHAR(40) NOT NULL,
  PRIMARY KEY (tsrfldgr_is_number)
);

-- Gear configurations of an organization.
CREATE TABLE tsrgrcfg (
  tsrgrcfg_is_number     INTEGER NOT NULL,
  tsrgrcfg_org_id        CHAR(8) COLLATE rtrim NOT NULL REFERENCES tsmorgan (org_id),
  id_code                VARCHAR(15) NOT NULL,
  name                   VARCHAR(55) NOT NULL,
  tsrfldgr_is_number     INTEGER NOT NULL REFERENCES tsrfldgr (tsrfldgr_is_number),
  PRIMARY KEY (tsrgrcfg_is_number, tsrgrcfg_org_id)
);

-- Automatic data-logger installations.
CREATE TABLE tsradl (
  tsradl_is_number       INTEGER NOT NULL,
  tsradl_org_id          CHAR(8) COLLATE rtrim NOT NULL REFERENCES tsmorgan (org_id),
  id_code                VARCHAR(15) NOT NULL,
  tsmstatn_is_number     INTEGER NOT NULL,
  tsmstatn_org_id        CHAR(8) COLLATE rtrim NOT NULL,
  model                  VARCHAR(30),
  PRIMARY KEY (tsradl_is_number, tsradl_org_id),
  FOREIGN KEY (tsmstatn_is_number, tsmstatn_org_id) REFERENCES tsmstatn (tsmstatn_is_number, tsmstatn_org_id)
);

-- Operating periods of an installation.
CREATE TABLE tsropprd (
  tsropprd_is_number     INTEGER NOT NULL,
  tsropprd_org_id        CHAR(8) COLLATE rtrim NOT NULL,
  tsradl_is_number       INTEGER NOT NULL,
  log_file_name          VARCHAR(30) NOT NULL,
  start_date             DATE NOT NULL,
  start_time             TIMESTAMP,
  stop_date              DATE,
  stop_time              TIMESTAMP,
  PRIMARY KEY (tsropprd_is_number, tsropprd_org_id),
  FOREIGN KEY (tsradl_is_number, tsropprd_org_id) REFERENCES tsradl (tsradl_is_number, tsradl_org_id)
);
