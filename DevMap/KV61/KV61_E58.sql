-- The KV61-E58 relay: its identity over the rows of KV61_E5_Common.sql. The identification text and the
-- type code stand in for those of the installed relays until they are confirmed. Raise Storage
-- "Model\Version" with every change here or in KV61_E5_Common.sql.
BEGIN TRANSACTION;
-- "KV61-E58", type code "11000030".
INSERT INTO RegData VALUES ('INFO_DEVNAME', X'4B5636312D4535382020202020202020', 1, NULL, 0);
INSERT INTO RegData VALUES ('INFO_COD', X'3131303030303330', 1, NULL, 0);
INSERT INTO Storage (Section, "Key", SubKey, Value, Comments)
VALUES ('Model', 'Version', '', '4', 'raised with every change of this file or of KV61_E5_Common.sql');
-- Written with "^" for a line break and ">" for a tab; "~" marks a page.
-- Settings tree: two setting groups over the overcurrent stage pages; the model has no earth-fault stages.
INSERT INTO Storage (Section, "Key", SubKey, Value) VALUES ('frmSettings', 'TreeView', '', replace(replace(
    'Options^>Index=1-3^>Mask=Level%d^Level1^>Группа 1^>Группа 2^Level2^>~MTZ_%d_@L=1-3|0',
    '>', char(9)), '^', char(10)));
-- Measurement tab: twelve output relays; the protection grid without a setting-group column (the group
-- is read all the same).
DELETE FROM AddressMap WHERE Name IN ('TU_KL13', 'TU_KL14', 'TU_KL15', 'TU_KL16');
DELETE FROM RegData WHERE RegName IN ('TU_KL13', 'TU_KL14', 'TU_KL15', 'TU_KL16');
UPDATE Storage SET Value = replace(Value, char(10) || char(9) || 'Work_Set_Group = Группа', '')
 WHERE Section = 'frmMeasurement' AND "Key" = 'ProtectStatus';
COMMIT;
