-- The KV61-E58 relay: its identity over the rows of KV61_E5_Common.sql. The identification text and the
-- type code stand in for those of the installed relays until they are confirmed. Raise Storage
-- "Model\Version" with every change here or in KV61_E5_Common.sql.
BEGIN TRANSACTION;
-- "KV61-E58", type code "11000030".
INSERT INTO RegData VALUES ('INFO_DEVNAME', X'4B5636312D4535382020202020202020', 1, NULL, 0);
INSERT INTO RegData VALUES ('INFO_COD', X'3131303030303330', 1, NULL, 0);
INSERT INTO Storage (Section, "Key", SubKey, Value, Comments)
VALUES ('Model', 'Version', '', '2', 'raised with every change of this file or of KV61_E5_Common.sql');
COMMIT;
