-- Demo data for the demo HALVEN schema (schema.sql): two monitoring organizations and the
-- hidden organization "ZZZZZZZZ", enough to walk every road of Reedlark.
--
-- CHAR identifiers are written with their blank padding (organization and project ID 8,
-- station ID 15 characters): SQLite stores what it is given, PostgreSQL would pad, and both
-- must return the same bytes. Absent values are NULL, never ''. Plain ASCII throughout.

-- Organizations. "ZZZZZZZZ" is left out of every organization list of the program.
INSERT INTO tsmorgan (org_id, name) VALUES ('FENWATCH', 'Fenland Watch Monitoring Group');
INSERT INTO tsmorgan (org_id, name) VALUES ('REEDBAY ', 'Reed Bay Water Authority');
INSERT INTO tsmorgan (org_id, name) VALUES ('ZZZZZZZZ', 'System test organization');

-- Projects. ESTUARY has no stations yet.
INSERT INTO tsmproj VALUES (101, 'REEDBAY ', 'RIVMON  ', 'River Monitoring Network');
INSERT INTO tsmproj VALUES (102, 'REEDBAY ', 'LAKES   ', 'Lakes Trophic Status Survey');
INSERT INTO tsmproj VALUES (103, 'REEDBAY ', 'BIOASSES', 'Biological Assessment Program');
INSERT INTO tsmproj VALUES (104, 'REEDBAY ', 'GWATER  ', 'Groundwater and Outfall Survey');
INSERT INTO tsmproj VALUES (105, 'REEDBAY ', 'ESTUARY ', 'Estuary Pilot Study');
INSERT INTO tsmproj VALUES (201, 'FENWATCH', 'FENDITCH', 'Fen Ditch Survey');
INSERT INTO tsmproj VALUES (202, 'FENWATCH', 'CITIZEN ', 'Volunteer Stream Watch');
INSERT INTO tsmproj VALUES (901, 'ZZZZZZZZ', 'TEST    ', 'Test project');

-- Stations. SHARED-01 is a station code used by both organizations.
INSERT INTO tsmstatn VALUES (1001, 'REEDBAY ', 'RB-RIV-001     ', 'Reed River at Mill Bridge');
INSERT INTO tsmstatn VALUES (1002, 'REEDBAY ', 'RB-RIV-002     ', 'Reed River below Abbey Weir');
INSERT INTO tsmstatn VALUES (1003, 'REEDBAY ', 'RB-LAKE-01     ', 'Heron Lake, deep point');
INSERT INTO tsmstatn VALUES (1004, 'REEDBAY ', 'RB-WELL-07     ', 'Marsh Farm monitoring well');
INSERT INTO tsmstatn VALUES (1005, 'REEDBAY ', 'RB-OUT-03      ', 'Creamery outfall, Sedge Creek');
INSERT INTO tsmstatn VALUES (1006, 'REEDBAY ', 'SHARED-01      ', 'Bay mouth buoy');
INSERT INTO tsmstatn VALUES (1007, 'REEDBAY ', 'RB-BIO-11      ', 'Sedge Creek riffle');
INSERT INTO tsmstatn VALUES (1008, 'REEDBAY ', 'REEDRIVER-UPPER', 'Reed River at Upper Ford');
INSERT INTO tsmstatn VALUES (2001, 'FENWATCH', 'FW-DITCH-A     ', 'Long Drove ditch');
INSERT INTO tsmstatn VALUES (2002, 'FENWATCH', 'SHARED-01      ', 'Bay mouth, fen side channel');
INSERT INTO tsmstatn VALUES (9001, 'ZZZZZZZZ', 'TEST-STN       ', 'Test station');

INSERT INTO tsmpsa VALUES (1001, 'REEDBAY ', 101, 'REEDBAY ');
INSERT INTO tsmpsa VALUES (1002, 'REEDBAY ', 101, 'REEDBAY ');
INSERT INTO tsmpsa VALUES (1008, 'REEDBAY ', 101, 'REEDBAY ');
INSERT INTO tsmpsa VALUES (1005, 'REEDBAY ', 101, 'REEDBAY ');
INSERT INTO tsmpsa VALUES (1003, 'REEDBAY ', 102, 'REEDBAY ');
INSERT INTO tsmpsa VALUES (1006, 'REEDBAY ', 102, 'REEDBAY ');
INSERT INTO tsmpsa VALUES (1007, 'REEDBAY ', 103, 'REEDBAY ');
INSERT INTO tsmpsa VALUES (1001, 'REEDBAY ', 103, 'REEDBAY ');
INSERT INTO tsmpsa VALUES (1004, 'REEDBAY ', 104, 'REEDBAY ');
INSERT INTO tsmpsa VALUES (1005, 'REEDBAY ', 104, 'REEDBAY ');
INSERT INTO tsmpsa VALUES (2001, 'FENWATCH', 201, 'FENWATCH');
INSERT INTO tsmpsa VALUES (2002, 'FENWATCH', 202, 'FENWATCH');
INSERT INTO tsmpsa VALUES (2001, 'FENWATCH', 202, 'FENWATCH');
INSERT INTO tsmpsa VALUES (9001, 'ZZZZZZZZ', 901, 'ZZZZZZZZ');

INSERT INTO tsmwell VALUES (31, 'REEDBAY ', 'MW-07A');
INSERT INTO tsmwell VALUES (32, 'REEDBAY ', 'MW-07B');
INSERT INTO tsmpipe VALUES (41, 'REEDBAY ', 'OUTFALL-3');

-- Additional location points. RB-RIV-001 has four (and its own point, sequence 0, which no
-- list shows); RB-RIV-002 exactly one; RB-LAKE-01 none but its own point; RB-WELL-07 a well
-- head and a grid origin; RB-OUT-03 an end of pipe and a sampling point; SHARED-01 one point in
-- each organization; RB-BIO-11 two transect points.
INSERT INTO tsmalp VALUES (501, 'REEDBAY ', 'STATION', 1001, 'REEDBAY ', 0, 'Station point', NULL, NULL);
INSERT INTO tsmalp VALUES (502, 'REEDBAY ', 'SAMPLING', 1001, 'REEDBAY ', 1, 'Left bank riffle', NULL, NULL);
INSERT INTO tsmalp VALUES (503, 'REEDBAY ', 'SAMPLING', 1001, 'REEDBAY ', 2, 'Mid-channel pool', NULL, NULL);
INSERT INTO tsmalp VALUES (504, 'REEDBAY ', 'TRANSECT ORIGIN', 1001, 'REEDBAY ', 1, 'Bridge pier', NULL, NULL);
INSERT INTO tsmalp VALUES (505, 'REEDBAY ', 'BOUNDARY', 1001, 'REEDBAY ', 3, 'Upstream reach end', NULL, NULL);
INSERT INTO tsmalp VALUES (506, 'REEDBAY ', 'BOUNDARY', 1002, 'REEDBAY ', 1, 'Weir crest', NULL, NULL);
INSERT INTO tsmalp VALUES (507, 'REEDBAY ', 'STATION', 1003, 'REEDBAY ', 0, 'Station point', NULL, NULL);
INSERT INTO tsmalp VALUES (508, 'REEDBAY ', 'WELL HEAD', 1004, 'REEDBAY ', NULL, 'Well head MW-07A', NULL, 31);
INSERT INTO tsmalp VALUES (509, 'REEDBAY ', 'GRID ORIGIN', 1004, 'REEDBAY ', 1, 'Field grid corner', NULL, NULL);
INSERT INTO tsmalp VALUES (510, 'REEDBAY ', 'END OF PIPE', 1005, 'REEDBAY ', NULL, 'Creamery outfall pipe', 41, NULL);
INSERT INTO tsmalp VALUES (511, 'REEDBAY ', 'SAMPLING', 1005, 'REEDBAY ', 1, 'Mixing zone edge', NULL, NULL);
INSERT INTO tsmalp VALUES (512, 'REEDBAY ', 'SAMPLING', 1006, 'REEDBAY ', 1, 'Buoy, north side', NULL, NULL);
INSERT INTO tsmalp VALUES (513, 'FENWATCH', 'SAMPLING', 2002, 'FENWATCH', 1, 'Fen side channel', NULL, NULL);
INSERT INTO tsmalp VALUES (514, 'REEDBAY ', 'TRANS SAMPLING', 1007, 'REEDBAY ', 1, 'Riffle transect point 1', NULL, NULL);
INSERT INTO tsmalp VALUES (515, 'REEDBAY ', 'TRANS SAMPLING', 1007, 'REEDBAY ', 2, 'Riffle transect point 2', NULL, NULL);

-- Trips. RB-2024-GW has no projects; FENWATCH's trip has visits of its own.
INSERT INTO tsrtrip VALUES (301, 'REEDBAY ', 'RB-2024-SPRING', 'Spring river round', '2024-04-15');
INSERT INTO tsrtrip VALUES (302, 'REEDBAY ', 'RB-2024-SUMMER', 'Summer lakes and river survey', '2024-07-08');
INSERT INTO tsrtrip VALUES (303, 'REEDBAY ', 'RB-2024-GW', 'Groundwater sweep', '2024-09-02');
INSERT INTO tsrtrip VALUES (401, 'FENWATCH', 'FW-2024-01', 'Winter ditch walk', '2024-01-20');

INSERT INTO tsrtpa VALUES (301, 'REEDBAY ', 101, 'REEDBAY ');
INSERT INTO tsrtpa VALUES (301, 'REEDBAY ', 103, 'REEDBAY ');
INSERT INTO tsrtpa VALUES (302, 'REEDBAY ', 102, 'REEDBAY ');
INSERT INTO tsrtpa VALUES (302, 'REEDBAY ', 101, 'REEDBAY ');
INSERT INTO tsrtpa VALUES (401, 'FENWATCH', 201, 'FENWATCH');
INSERT INTO tsrtpa VALUES (401, 'FENWATCH', 202, 'FENWATCH');

-- Recorded visits: RB-RIV-001 had visits 1 and 2 on the spring trip and visit 3 in summer.
INSERT INTO tsrstvst VALUES (601, 'REEDBAY ', 1, 301, 'REEDBAY ', 1001, 'REEDBAY ', '2024-04-15');
INSERT INTO tsrstvst VALUES (602, 'REEDBAY ', 2, 301, 'REEDBAY ', 1001, 'REEDBAY ', '2024-04-29');
INSERT INTO tsrstvst VALUES (603, 'REEDBAY ', 1, 301, 'REEDBAY ', 1002, 'REEDBAY ', '2024-04-16');
INSERT INTO tsrstvst VALUES (604, 'REEDBAY ', 3, 302, 'REEDBAY ', 1001, 'REEDBAY ', '2024-07-09');
INSERT INTO tsrstvst VALUES (605, 'REEDBAY ', 1, 302, 'REEDBAY ', 1003, 'REEDBAY ', '2024-07-08');
INSERT INTO tsrstvst VALUES (701, 'FENWATCH', 1, 401, 'FENWATCH', 2001, 'FENWATCH', '2024-01-20');
INSERT INTO tsrstvst VALUES (702, 'FENWATCH', 1, 401, 'FENWATCH', 2002, 'FENWATCH', '2024-01-21');

INSERT INTO tsrfdact VALUES (801, 'REEDBAY ', 'RIV001-FM1', 'Field Msr/Obs', 'Routine Msr/Obs', 'Water', '2024-04-15', 601, 'REEDBAY ');
INSERT INTO tsrfdact VALUES (802, 'REEDBAY ', 'RIV001-S1', 'Sample', 'Routine Sample', 'Water', '2024-04-15', 601, 'REEDBAY ');
INSERT INTO tsrfdact VALUES (803, 'REEDBAY ', 'LAKE01-FM1', 'Field Msr/Obs', 'Routine Msr/Obs', 'Water', '2024-07-08', 605, 'REEDBAY ');
INSERT INTO tsrfdact VALUES (804, 'FENWATCH', 'DITCHA-FM1', 'Field Msr/Obs', 'Routine Msr/Obs', 'Water', '2024-01-20', 701, 'FENWATCH');

INSERT INTO tsrmatrx VALUES (1, 'Surface water');
INSERT INTO tsrmatrx VALUES (2, 'Groundwater');
INSERT INTO tsrmatrx VALUES (3, 'Bottom sediment');
INSERT INTO tsrmatrx VALUES (4, 'Effluent');
INSERT INTO tsrmatrx VALUES (5, 'Pore water');

-- Characteristics ('CHAR'), permitted-value characteristics ('PV') and taxa ('TAXA').
INSERT INTO tsrchar VALUES (1, 'Temperature, water', 'TEMPERATURE, WATER', 'CHAR');
INSERT INTO tsrchar VALUES (2, 'Dissolved oxygen (DO)', 'DISSOLVED OXYGEN (DO)', 'CHAR');
INSERT INTO tsrchar VALUES (3, 'pH', 'PH', 'CHAR');
INSERT INTO tsrchar VALUES (4, 'Specific conductance', 'SPECIFIC CONDUCTANCE', 'CHAR');
INSERT INTO tsrchar VALUES (5, 'Turbidity', 'TURBIDITY', 'CHAR');
INSERT INTO tsrchar VALUES (6, 'Nitrogen, nitrate (NO3) as N', 'NITROGEN, NITRATE (NO3) AS N', 'CHAR');
INSERT INTO tsrchar VALUES (7, 'Phosphorus, total', 'PHOSPHORUS, TOTAL', 'CHAR');
INSERT INTO tsrchar VALUES (8, 'Chlorophyll a', 'CHLOROPHYLL A', 'CHAR');
INSERT INTO tsrchar VALUES (9, 'Lead', 'LEAD', 'CHAR');
INSERT INTO tsrchar VALUES (10, 'Mercury', 'MERCURY', 'CHAR');
INSERT INTO tsrchar VALUES (11, 'Depth, Secchi disk depth', 'DEPTH, SECCHI DISK DEPTH', 'CHAR');
INSERT INTO tsrchar VALUES (12, 'Stream width', 'STREAM WIDTH', 'CHAR');
INSERT INTO tsrchar VALUES (13, 'Count', 'COUNT', 'CHAR');
INSERT INTO tsrchar VALUES (14, 'Length, total (fish)', 'LENGTH, TOTAL (FISH)', 'CHAR');
INSERT INTO tsrchar VALUES (15, 'Weight', 'WEIGHT', 'CHAR');
INSERT INTO tsrchar VALUES (20, 'Weather condition (WMO code 4501) (choice list)', 'WEATHER CONDITION (WMO CODE 4501) (CHOICE LIST)', 'PV');
INSERT INTO tsrchar VALUES (21, 'Stream flow, severity (choice list)', 'STREAM FLOW, SEVERITY (CHOICE LIST)', 'PV');
INSERT INTO tsrchar VALUES (22, 'Observer''s odor assessment (choice list)', 'OBSERVER''S ODOR ASSESSMENT (CHOICE LIST)', 'PV');
INSERT INTO tsrchar VALUES (23, 'Algae, floating mats (severity) (choice list)', 'ALGAE, FLOATING MATS (SEVERITY) (CHOICE LIST)', 'PV');
INSERT INTO tsrchar VALUES (24, 'Bank stability (choice list)', 'BANK STABILITY (CHOICE LIST)', 'PV');
INSERT INTO tsrchar VALUES (25, 'Ice cover (choice list)', 'ICE COVER (CHOICE LIST)', 'PV');
INSERT INTO tsrchar VALUES (50, 'Salmo trutta', 'SALMO TRUTTA', 'TAXA');
INSERT INTO tsrchar VALUES (51, 'Gammarus pulex', 'GAMMARUS PULEX', 'TAXA');
INSERT INTO tsrchar VALUES (52, 'Baetis rhodani', 'BAETIS RHODANI', 'TAXA');
INSERT INTO tsrchar VALUES (53, 'Asellus aquaticus', 'ASELLUS AQUATICUS', 'TAXA');
INSERT INTO tsrchar VALUES (54, 'Esox lucius', 'ESOX LUCIUS', 'TAXA');
INSERT INTO tsrchar VALUES (55, 'Anguilla anguilla', 'ANGUILLA ANGUILLA', 'TAXA');
INSERT INTO tsrchar VALUES (56, 'Chironomidae', 'CHIRONOMIDAE', 'TAXA');
INSERT INTO tsrchar VALUES (57, 'Lymnaea stagnalis', 'LYMNAEA STAGNALIS', 'TAXA');
INSERT INTO tsrchar VALUES (58, 'Rutilus rutilus', 'RUTILUS RUTILUS', 'TAXA');
INSERT INTO tsrchar VALUES (59, 'Perca fluviatilis', 'PERCA FLUVIATILIS', 'TAXA');
INSERT INTO tsrchar VALUES (60, 'Salmo salar', 'SALMO SALAR', 'TAXA');

-- Permitted values. "Ice cover" has none, so no choice list offers it.
INSERT INTO tsrcpv VALUES (1, 20, 'Clear', 'No cloud');
INSERT INTO tsrcpv VALUES (2, 20, 'Cloudy', 'Overcast');
INSERT INTO tsrcpv VALUES (3, 20, 'Rain', NULL);
INSERT INTO tsrcpv VALUES (4, 20, 'Snow', NULL);
INSERT INTO tsrcpv VALUES (5, 20, 'Fog', NULL);
INSERT INTO tsrcpv VALUES (6, 21, 'Dry', 'No flow');
INSERT INTO tsrcpv VALUES (7, 21, 'Low', NULL);
INSERT INTO tsrcpv VALUES (8, 21, 'Normal', NULL);
INSERT INTO tsrcpv VALUES (9, 21, 'Flood', 'Out of bank');
INSERT INTO tsrcpv VALUES (10, 21, 'Intermittent', 'Pools only');
INSERT INTO tsrcpv VALUES (11, 22, 'None', NULL);
INSERT INTO tsrcpv VALUES (12, 22, 'Musty', NULL);
INSERT INTO tsrcpv VALUES (13, 22, 'Sewage', NULL);
INSERT INTO tsrcpv VALUES (14, 22, 'Rotten egg', 'Hydrogen sulphide');
INSERT INTO tsrcpv VALUES (15, 23, 'None', NULL);
INSERT INTO tsrcpv VALUES (16, 23, 'Light', NULL);
INSERT INTO tsrcpv VALUES (17, 23, 'Moderate', NULL);
INSERT INTO tsrcpv VALUES (18, 23, 'Heavy', NULL);
INSERT INTO tsrcpv VALUES (19, 24, 'Stable', NULL);
INSERT INTO tsrcpv VALUES (20, 24, 'Eroding', NULL);
INSERT INTO tsrcpv VALUES (21, 24, 'Slumping', NULL);

-- Units. "m" is also a time unit (minutes) and "g" is listed twice: the distinct pairs count.
INSERT INTO tsruom VALUES (1, 'TEMP', 'deg C', 'degrees Celsius');
INSERT INTO tsruom VALUES (2, 'CONC', 'mg/l', 'milligrams per litre');
INSERT INTO tsruom VALUES (3, 'CONC', 'ug/l', 'micrograms per litre');
INSERT INTO tsruom VALUES (4, 'COND', 'uS/cm', 'microsiemens per centimetre');
INSERT INTO tsruom VALUES (5, 'TURB', 'NTU', 'nephelometric turbidity units');
INSERT INTO tsruom VALUES (6, 'NONE', 'None', 'no unit (pH)');
INSERT INTO tsruom VALUES (7, 'LEN', 'm', 'metres');
INSERT INTO tsruom VALUES (8, 'LEN', 'cm', 'centimetres');
INSERT INTO tsruom VALUES (9, 'LEN', 'mm', 'millimetres');
INSERT INTO tsruom VALUES (10, 'TIME', 'min', 'minutes');
INSERT INTO tsruom VALUES (11, 'TIME', 'hr', 'hours');
INSERT INTO tsruom VALUES (12, 'TIME', 'days', 'days');
INSERT INTO tsruom VALUES (13, 'TIME', 'm', 'minutes (short form)');
INSERT INTO tsruom VALUES (14, 'SUBST', 'g', 'grams');
INSERT INTO tsruom VALUES (15, 'SUBST', 'g', 'gram');
INSERT INTO tsruom VALUES (16, 'SUBST', 'kg', 'kilograms');
INSERT INTO tsruom VALUES (17, 'SUBST', 'mg', 'milligrams');
INSERT INTO tsruom VALUES (18, 'COUNT', '#', 'count');

-- Characteristic groups of REEDBAY: field, sample, habitat (standard 'S' and user-defined
-- 'U'), data-logger and biological groups (by intent, community and result group type), and
-- one draft group whose characteristics have no row ID yet. FENWATCH reuses two group IDs.
INSERT INTO tsrchgrp VALUES (1, 'REEDBAY ', 'FIELDWAT', 'Field water chemistry', 'Field Msr/Obs', 'N', NULL, 'Water', NULL, NULL, NULL);
INSERT INTO tsrchgrp VALUES (2, 'REEDBAY ', 'FIELDSED', 'Field sediment observations', 'Field Msr/Obs', 'N', NULL, 'Sediment', NULL, NULL, NULL);
INSERT INTO tsrchgrp VALUES (3, 'REEDBAY ', 'LABNUT', 'Nutrients and chlorophyll', 'Sample', 'N', NULL, 'Water', NULL, NULL, NULL);
INSERT INTO tsrchgrp VALUES (4, 'REEDBAY ', 'LABMET', 'Metals in sediment', 'Sample', 'N', NULL, 'Sediment', NULL, NULL, NULL);
INSERT INTO tsrchgrp VALUES (5, 'REEDBAY ', 'HABSTD', 'Stream habitat, standard', 'Field Msr/Obs', 'Y', 'S', NULL, NULL, NULL, NULL);
INSERT INTO tsrchgrp VALUES (6, 'REEDBAY ', 'HABRIP', 'Riparian habitat survey', 'Field Msr/Obs', 'Y', 'U', NULL, NULL, NULL, NULL);
INSERT INTO tsrchgrp VALUES (7, 'REEDBAY ', 'HABDRAFT', 'Wetland habitat (draft)', 'Field Msr/Obs', 'Y', 'U', NULL, NULL, NULL, NULL);
INSERT INTO tsrchgrp VALUES (8, 'REEDBAY ', 'LOGGER1', 'Sonde: temp, DO, pH, cond', 'Data Logger', 'N', NULL, 'Water', NULL, NULL, NULL);
INSERT INTO tsrchgrp VALUES (9, 'REEDBAY ', 'LOGGER2', 'Temperature logger', 'Data Logger', 'N', NULL, 'Water', NULL, NULL, NULL);
INSERT INTO tsrchgrp VALUES (10, 'REEDBAY ', 'BENMTPC', 'Benthic invertebrate census', 'Sample', 'N', NULL, 'Biological', 'Taxon Abundance', 'Benthic Macroinvertebrates', 'Multi-Taxon Population Census');
INSERT INTO tsrchgrp VALUES (11, 'REEDBAY ', 'FISHSTGS', 'Fish group summary', 'Sample', 'N', NULL, 'Biological', 'Taxon Abundance', 'Fish/Nekton', 'Single Taxon Group Summary');
INSERT INTO tsrchgrp VALUES (12, 'REEDBAY ', 'FISHSTI', 'Fish individuals', 'Sample', 'N', NULL, 'Biological', 'Taxon Abundance', 'Fish/Nekton', 'Single Taxon Individuals');
INSERT INTO tsrchgrp VALUES (13, 'REEDBAY ', 'FISHIND', 'Individual fish measurements', 'Sample', 'N', NULL, 'Biological', 'Individual', NULL, NULL);
INSERT INTO tsrchgrp VALUES (14, 'REEDBAY ', 'TISSUE', 'Fish tissue metals', 'Sample', 'N', NULL, 'Biological', 'Tissue', 'Fish/Nekton', NULL);
INSERT INTO tsrchgrp VALUES (15, 'REEDBAY ', 'DRAFTWAT', 'Draft water group', 'Field Msr/Obs', 'N', NULL, 'Water', NULL, NULL, NULL);
INSERT INTO tsrchgrp VALUES (21, 'FENWATCH', 'FIELDWAT', 'Ditch field kit', 'Field Msr/Obs', 'N', NULL, 'Water', NULL, NULL, NULL);
INSERT INTO tsrchgrp VALUES (22, 'FENWATCH', 'LOGGER1', 'Ditch level and temperature', 'Data Logger', 'N', NULL, 'Water', NULL, NULL, NULL);
INSERT INTO tsrchgrp VALUES (24, 'FENWATCH', 'DITCHNUT', 'Ditch nitrate', 'Sample', 'N', NULL, 'Water', NULL, NULL, NULL);

-- Group contents: assignment (sequence) and definition (row ID, unit, fraction). The
-- sequence numbers are not in insertion order on purpose.
INSERT INTO tsrccga VALUES (1, 'REEDBAY ', 1, 1, 10);
INSERT INTO tsrccga VALUES (2, 'REEDBAY ', 1, 3, 30);
INSERT INTO tsrccga VALUES (3, 'REEDBAY ', 1, 2, 20);
INSERT INTO tsrccga VALUES (4, 'REEDBAY ', 1, 4, 40);
INSERT INTO tsrccga VALUES (5, 'REEDBAY ', 1, 5, 50);
INSERT INTO tsrccga VALUES (6, 'REEDBAY ', 1, 20, 60);
INSERT INTO tsrccga VALUES (7, 'REEDBAY ', 2, 1, 1);
INSERT INTO tsrccga VALUES (8, 'REEDBAY ', 2, 22, 2);
INSERT INTO tsrccga VALUES (9, 'REEDBAY ', 3, 6, 1);
INSERT INTO tsrccga VALUES (10, 'REEDBAY ', 3, 7, 2);
INSERT INTO tsrccga VALUES (11, 'REEDBAY ', 3, 8, 3);
INSERT INTO tsrccga VALUES (12, 'REEDBAY ', 4, 9, 1);
INSERT INTO tsrccga VALUES (13, 'REEDBAY ', 4, 10, 2);
INSERT INTO tsrccga VALUES (14, 'REEDBAY ', 5, 12, 1);
INSERT INTO tsrccga VALUES (15, 'REEDBAY ', 5, 24, 2);
INSERT INTO tsrccga VALUES (16, 'REEDBAY ', 5, 21, 3);
INSERT INTO tsrccga VALUES (17, 'REEDBAY ', 8, 1, 1);
INSERT INTO tsrccga VALUES (18, 'REEDBAY ', 8, 2, 2);
INSERT INTO tsrccga VALUES (19, 'REEDBAY ', 8, 3, 3);
INSERT INTO tsrccga VALUES (20, 'REEDBAY ', 8, 4, 4);
INSERT INTO tsrccga VALUES (21, 'REEDBAY ', 9, 1, 1);
INSERT INTO tsrccga VALUES (22, 'REEDBAY ', 10, 13, 1);
INSERT INTO tsrccga VALUES (23, 'REEDBAY ', 11, 13, 1);
INSERT INTO tsrccga VALUES (24, 'REEDBAY ', 11, 15, 2);
INSERT INTO tsrccga VALUES (25, 'REEDBAY ', 12, 14, 1);
INSERT INTO tsrccga VALUES (26, 'REEDBAY ', 12, 15, 2);
INSERT INTO tsrccga VALUES (27, 'REEDBAY ', 13, 14, 1);
INSERT INTO tsrccga VALUES (28, 'REEDBAY ', 13, 15, 2);
INSERT INTO tsrccga VALUES (29, 'REEDBAY ', 14, 9, 1);
INSERT INTO tsrccga VALUES (30, 'REEDBAY ', 14, 10, 2);
INSERT INTO tsrccga VALUES (31, 'REEDBAY ', 15, 1, 1);
INSERT INTO tsrccga VALUES (32, 'REEDBAY ', 15, 3, 2);
INSERT INTO tsrccga VALUES (41, 'FENWATCH', 21, 1, 1);
INSERT INTO tsrccga VALUES (42, 'FENWATCH', 21, 3, 2);
INSERT INTO tsrccga VALUES (43, 'FENWATCH', 22, 1, 1);
INSERT INTO tsrccga VALUES (45, 'FENWATCH', 24, 6, 1);

INSERT INTO tsrchdef VALUES (1, 'REEDBAY ', 1, 'REEDBAY ', 'WT', 'deg C', NULL);
INSERT INTO tsrchdef VALUES (2, 'REEDBAY ', 2, 'REEDBAY ', 'PH', 'None', NULL);
INSERT INTO tsrchdef VALUES (3, 'REEDBAY ', 3, 'REEDBAY ', 'DO', 'mg/l', 'Dissolved');
INSERT INTO tsrchdef VALUES (4, 'REEDBAY ', 4, 'REEDBAY ', 'SC', 'uS/cm', NULL);
INSERT INTO tsrchdef VALUES (5, 'REEDBAY ', 5, 'REEDBAY ', 'TURB', 'NTU', NULL);
INSERT INTO tsrchdef VALUES (6, 'REEDBAY ', 6, 'REEDBAY ', 'WX', NULL, NULL);
INSERT INTO tsrchdef VALUES (7, 'REEDBAY ', 7, 'REEDBAY ', 'SEDTEMP', 'deg C', NULL);
INSERT INTO tsrchdef VALUES (8, 'REEDBAY ', 8, 'REEDBAY ', 'ODOR', NULL, NULL);
INSERT INTO tsrchdef VALUES (9, 'REEDBAY ', 9, 'REEDBAY ', 'NO3N', 'mg/l', 'Dissolved');
INSERT INTO tsrchdef VALUES (10, 'REEDBAY ', 10, 'REEDBAY ', 'TP', 'mg/l', 'Total');
INSERT INTO tsrchdef VALUES (11, 'REEDBAY ', 11, 'REEDBAY ', 'CHLA', 'ug/l', NULL);
INSERT INTO tsrchdef VALUES (12, 'REEDBAY ', 12, 'REEDBAY ', 'PB', 'mg/kg', 'Total');
INSERT INTO tsrchdef VALUES (13, 'REEDBAY ', 13, 'REEDBAY ', 'HG', 'mg/kg', 'Total');
INSERT INTO tsrchdef VALUES (14, 'REEDBAY ', 14, 'REEDBAY ', 'WIDTH', 'm', NULL);
INSERT INTO tsrchdef VALUES (15, 'REEDBAY ', 15, 'REEDBAY ', 'BANK', NULL, NULL);
INSERT INTO tsrchdef VALUES (16, 'REEDBAY ', 16, 'REEDBAY ', 'FLOW', NULL, NULL);
INSERT INTO tsrchdef VALUES (17, 'REEDBAY ', 17, 'REEDBAY ', 'LWT', 'deg C', NULL);
INSERT INTO tsrchdef VALUES (18, 'REEDBAY ', 18, 'REEDBAY ', 'LDO', 'mg/l', 'Dissolved');
INSERT INTO tsrchdef VALUES (19, 'REEDBAY ', 19, 'REEDBAY ', 'LPH', 'None', NULL);
INSERT INTO tsrchdef VALUES (20, 'REEDBAY ', 20, 'REEDBAY ', 'LSC', 'uS/cm', NULL);
INSERT INTO tsrchdef VALUES (21, 'REEDBAY ', 21, 'REEDBAY ', 'TEMP', 'deg C', NULL);
INSERT INTO tsrchdef VALUES (22, 'REEDBAY ', 22, 'REEDBAY ', 'CNT', '#', NULL);
INSERT INTO tsrchdef VALUES (23, 'REEDBAY ', 23, 'REEDBAY ', 'CNT', '#', NULL);
INSERT INTO tsrchdef VALUES (24, 'REEDBAY ', 24, 'REEDBAY ', 'WGT', 'g', NULL);
INSERT INTO tsrchdef VALUES (25, 'REEDBAY ', 25, 'REEDBAY ', 'LEN', 'mm', NULL);
INSERT INTO tsrchdef VALUES (26, 'REEDBAY ', 26, 'REEDBAY ', 'WGT', 'g', NULL);
INSERT INTO tsrchdef VALUES (27, 'REEDBAY ', 27, 'REEDBAY ', 'LEN', 'mm', NULL);
INSERT INTO tsrchdef VALUES (28, 'REEDBAY ', 28, 'REEDBAY ', 'WGT', 'g', NULL);
INSERT INTO tsrchdef VALUES (29, 'REEDBAY ', 29, 'REEDBAY ', 'PB', 'mg/kg', 'Total');
INSERT INTO tsrchdef VALUES (30, 'REEDBAY ', 30, 'REEDBAY ', 'HG', 'mg/kg', 'Total');
INSERT INTO tsrchdef VALUES (31, 'REEDBAY ', 31, 'REEDBAY ', NULL, 'deg C', NULL);
INSERT INTO tsrchdef VALUES (32, 'REEDBAY ', 32, 'REEDBAY ', NULL, 'None', NULL);
INSERT INTO tsrchdef VALUES (41, 'FENWATCH', 41, 'FENWATCH', 'T', 'deg C', NULL);
INSERT INTO tsrchdef VALUES (42, 'FENWATCH', 42, 'FENWATCH', 'PH', 'None', NULL);
INSERT INTO tsrchdef VALUES (43, 'FENWATCH', 43, 'FENWATCH', 'T', 'deg C', NULL);
INSERT INTO tsrchdef VALUES (45, 'FENWATCH', 45, 'FENWATCH', 'NO3', 'mg/l', 'Dissolved');

-- Habitat questions of the user-defined groups. HABDRAFT's first question has no row ID.
INSERT INTO tsrhcsc VALUES (1, 'REEDBAY ', 6, 'REEDBAY ', 'CANOPY', 'Canopy cover', 'Percent of the reach shaded by trees');
INSERT INTO tsrhcsc VALUES (2, 'REEDBAY ', 6, 'REEDBAY ', 'BANKVEG', 'Bank vegetation', 'Dominant vegetation on both banks');
INSERT INTO tsrhcsc VALUES (3, 'REEDBAY ', 6, 'REEDBAY ', 'LANDUSE', 'Adjacent land use', NULL);
INSERT INTO tsrhcsc VALUES (4, 'REEDBAY ', 7, 'REEDBAY ', NULL, 'Standing water extent', 'Not yet coded');
INSERT INTO tsrhcsc VALUES (5, 'REEDBAY ', 7, 'REEDBAY ', 'REEDBED', 'Reed bed condition', NULL);

INSERT INTO tsrlab VALUES (1, 'REEDBAY ', 'RBLAB', 'Reed Bay Authority Laboratory');
INSERT INTO tsrlab VALUES (2, 'REEDBAY ', 'NWLABS', 'Northwater Analytical Ltd');
INSERT INTO tsrlab VALUES (3, 'FENWATCH', 'FENLAB', 'Fen Field Laboratory');

INSERT INTO tsrsdp VALUES (1, 'REEDBAY ', 'ICE-4C', 'Cooled on ice, 4 deg C');
INSERT INTO tsrsdp VALUES (2, 'REEDBAY ', 'DARK', 'Dark bottle, ambient temperature');
INSERT INTO tsrsdp VALUES (3, 'REEDBAY ', 'FROZEN', 'Frozen, -20 deg C');
INSERT INTO tsrsdp VALUES (4, 'FENWATCH', 'COOLBOX', 'Cool box with ice packs');

-- People: active ('Y') and former ('N') staff.
INSERT INTO tsmpersn VALUES (1, 'REEDBAY ', 'Alder', 'Ruth', 'Y');
INSERT INTO tsmpersn VALUES (2, 'REEDBAY ', 'Brennan', 'Tom', 'Y');
INSERT INTO tsmpersn VALUES (3, 'REEDBAY ', 'O''Brien', 'Siobhan', 'Y');
INSERT INTO tsmpersn VALUES (4, 'REEDBAY ', 'Marsh', 'Edwin', 'N');
INSERT INTO tsmpersn VALUES (5, 'FENWATCH', 'Fletcher', 'Ann', 'Y');
INSERT INTO tsmpersn VALUES (6, 'FENWATCH', 'Drake', 'Colin', 'N');

-- Collection procedures. "Pump" is a gear type without any gear.
INSERT INTO tsrfldpr VALUES (1, 'REEDBAY ', 'GRAB-01', 'Surface water grab sample', 'Water Bottle');
INSERT INTO tsrfldpr VALUES (2, 'REEDBAY ', 'SED-CORE', 'Sediment core, top 5 cm', 'Core');
INSERT INTO tsrfldpr VALUES (3, 'REEDBAY ', 'KICK-3MIN', 'Three-minute kick sample', 'Net/Non-Tow');
INSERT INTO tsrfldpr VALUES (4, 'REEDBAY ', 'EFISH-WADE', 'Wading electric fishing, 100 m', 'Electroshock');
INSERT INTO tsrfldpr VALUES (5, 'REEDBAY ', 'PLANKTOW', 'Vertical plankton haul', 'Net/Vertical Tow');
INSERT INTO tsrfldpr VALUES (6, 'REEDBAY ', 'TRAWL-BEAM', 'Beam trawl, 200 m tow', 'Net/Horizontal Tow');
INSERT INTO tsrfldpr VALUES (7, 'REEDBAY ', 'ART-SUBST', 'Artificial substrate sampler', 'Trap/Substrate');
INSERT INTO tsrfldpr VALUES (8, 'REEDBAY ', 'PUMP-WELL', 'Well purge and pump sample', 'Pump');
INSERT INTO tsrfldpr VALUES (9, 'FENWATCH', 'DIP-NET', 'Pond dip net, 1 minute', 'Net/Non-Tow');
-- A procedure that names no gear type at all.
INSERT INTO tsrfldpr VALUES (10, 'FENWATCH', 'BANK-COUNT', 'Visual count from the bank', NULL);

INSERT INTO tsrfldgr VALUES (1, 'VANDORN-2L', 'Water Bottle', 'Van Dorn bottle, 2 L');
INSERT INTO tsrfldgr VALUES (2, 'KEMMERER', 'Water Bottle', 'Kemmerer bottle, 1.2 L');
INSERT INTO tsrfldgr VALUES (3, 'CORE-50', 'Core', 'Gravity corer, 50 mm');
INSERT INTO tsrfldgr VALUES (4, 'KICKNET-1MM', 'Net/Non-Tow', 'Kick net, 1 mm mesh');
INSERT INTO tsrfldgr VALUES (5, 'DIPNET-500', 'Net/Non-Tow', 'Pond net, 500 um mesh');
INSERT INTO tsrfldgr VALUES (6, 'EF-BACKPACK', 'Electroshock', 'Backpack electric fisher');
INSERT INTO tsrfldgr VALUES (7, 'EF-BOAT', 'Electroshock', 'Boat-mounted electric fisher');
INSERT INTO tsrfldgr VALUES (8, 'PLANK-80', 'Net/Vertical Tow', 'Plankton net, 80 um');
INSERT INTO tsrfldgr VALUES (9, 'BEAM-2M', 'Net/Horizontal Tow', 'Beam trawl, 2 m');
INSERT INTO tsrfldgr VALUES (10, 'BASKET-SUB', 'Trap/Substrate', 'Rock-filled basket sampler');

-- Configurations. KEMMERER and CORE-50 have none; KICK-STD exists in both organizations.
INSERT INTO tsrgrcfg VALUES (1, 'REEDBAY ', 'VD-SURF', 'Van Dorn at 0.5 m below surface', 1);
INSERT INTO tsrgrcfg VALUES (2, 'REEDBAY ', 'VD-BOTTOM', 'Van Dorn at 1 m above bed', 1);
INSERT INTO tsrgrcfg VALUES (3, 'REEDBAY ', 'KICK-STD', 'Standard kick, 3 minutes', 4);
INSERT INTO tsrgrcfg VALUES (4, 'REEDBAY ', 'EF-200V', 'Pulsed DC, 200 V, single anode', 6);
INSERT INTO tsrgrcfg VALUES (5, 'REEDBAY ', 'EF-BOAT-400', 'Pulsed DC, 400 V, two anodes', 7);
INSERT INTO tsrgrcfg VALUES (6, 'REEDBAY ', 'PLK-10M', '10 m vertical haul', 8);
INSERT INTO tsrgrcfg VALUES (7, 'REEDBAY ', 'BEAM-5MIN', 'Five-minute tow at 1 knot', 9);
INSERT INTO tsrgrcfg VALUES (8, 'REEDBAY ', 'BSK-28D', '28-day deployment', 10);
INSERT INTO tsrgrcfg VALUES (9, 'FENWATCH', 'KICK-STD', 'Standard sweep, 1 minute', 5);

-- Data loggers. SONDE-01 has three operating periods, SPARE-03 none.
INSERT INTO tsradl VALUES (1, 'REEDBAY ', 'SONDE-01', 1001, 'REEDBAY ', 'YSI 6600 V2 sonde');
INSERT INTO tsradl VALUES (2, 'REEDBAY ', 'TEMP-07', 1003, 'REEDBAY ', 'HOBO Pendant UA-001');
INSERT INTO tsradl VALUES (3, 'REEDBAY ', 'SPARE-03', 1002, 'REEDBAY ', 'Aqua TROLL 600');
INSERT INTO tsradl VALUES (4, 'FENWATCH', 'FW-LEVEL', 2001, 'FENWATCH', 'Diver DI801');

INSERT INTO tsropprd VALUES (1, 'REEDBAY ', 1, 'SONDE01_2024A.TXT', '2024-03-01', '2024-03-01 09:15:00', '2024-04-12', '2024-04-12 16:40:00');
INSERT INTO tsropprd VALUES (2, 'REEDBAY ', 1, 'SONDE01_2024B.TXT', '2024-04-12', '2024-04-12 17:05:00', '2024-05-30', '2024-05-30 11:20:00');
INSERT INTO tsropprd VALUES (3, 'REEDBAY ', 1, 'SONDE01_2024C.TXT', '2024-05-30', '2024-05-30 12:00:00', '2024-07-15', '2024-07-15 08:45:00');
INSERT INTO tsropprd VALUES (4, 'REEDBAY ', 2, 'TEMP07_SUMMER.TXT', '2024-06-01', '2024-06-01 00:00:00', '2024-09-01', '2024-09-01 00:00:00');
INSERT INTO tsropprd VALUES (5, 'FENWATCH', 4, 'FWLEVEL_2024.TXT', '2024-01-01', '2024-01-01 12:00:00', NULL, NULL);

-- Reference-list export and the subject-taxon list: a taxon whose name holds an apostrophe
-- (a search typed with it must work) and a comma (species.txt must give it back whole).
INSERT INTO tsrchar VALUES (61, 'Gammarus d''Orbigny, juvenile', 'GAMMARUS D''ORBIGNY, JUVENILE', 'TAXA');

-- Characteristic group choice: a FENWATCH sediment group whose ID and name hold an apostrophe,
-- so that a group list and its characteristics are shown to select the right rows.
INSERT INTO tsrchgrp VALUES (23, 'FENWATCH', 'FEN''S', 'Fen''s bed sediment', 'Field Msr/Obs', 'N', NULL, 'Sediment', NULL, NULL, NULL);
INSERT INTO tsrccga VALUES (44, 'FENWATCH', 23, 1, 1);
INSERT INTO tsrchdef VALUES (44, 'FENWATCH', 44, 'FENWATCH', 'SEDT', 'deg C', NULL);
