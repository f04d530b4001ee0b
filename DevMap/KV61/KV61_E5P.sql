-- The KV61-E5P relay: its identity over the rows of KV61_E5_Common.sql. The identification text and the
-- type code stand in for those of the installed relays until they are confirmed. Raise Storage
-- "Model\Version" with every change here or in KV61_E5_Common.sql.
BEGIN TRANSACTION;
-- "KV61-E5P", type code "11000020".
INSERT INTO RegData VALUES ('INFO_DEVNAME', X'4B5636312D4535502020202020202020', 1, NULL, 0);
INSERT INTO RegData VALUES ('INFO_COD', X'3131303030303230', 1, NULL, 0);
INSERT INTO Storage (Section, "Key", SubKey, Value, Comments)
VALUES ('Model', 'Version', '', '4', 'raised with every change of this file or of KV61_E5_Common.sql');
-- Written with "^" for a line break and ">" for a tab; "~" marks a page.
-- Settings tree: two setting groups over the stage pages; "name|n" hides the page on firmware older than
-- n.0 (the second earth-fault stage came with 4.0).
INSERT INTO Storage (Section, "Key", SubKey, Value) VALUES ('frmSettings', 'TreeView', '', replace(replace(
    'Options^>Index=1-3^>Mask=Level%d^Level1^>Группа 1^>Группа 2^Level2^>~MTZ_%d_@L=1-3|0^>~ZNZ_%d_@L=1-1|0^>~ZNZ_%d_@L=2-2|4',
    '>', char(9)), '^', char(10)));
-- The earth-fault current range and characteristic list by the type code's seventh character ("0=7").
INSERT INTO Storage (Section, "Key", SubKey, Value) VALUES
    ('ZNZ_NumberTypes', 'Codes', '', '0=7' || char(10) || '1=F4_I_ZNZ1_Work' || char(10) || '2=F4_I_ZNZ2_Work' ||
     char(10) || '5=F4_I_ZNZ3_Work'),
    ('ZNZ_ListTypes', 'Codes', '', '0=7' || char(10) || '1=ZNZ_Char_1' || char(10) || '2=ZNZ_Char_2' || char(10) ||
     '5=ZNZ_Char_5');
INSERT INTO TypeList VALUES ('ZNZ_Char_1', 0, 'Независимая', 'Definite time', 'Незалежна');
INSERT INTO TypeList VALUES ('ZNZ_Char_1', 1, 'Инверсная', 'Inverse', 'Інверсна');
INSERT INTO TypeList VALUES ('ZNZ_Char_2', 0, 'Независимая 1', 'Definite time 1', 'Незалежна 1');
INSERT INTO TypeList VALUES ('ZNZ_Char_2', 1, 'Независимая 2', 'Definite time 2', 'Незалежна 2');
INSERT INTO TypeList VALUES ('ZNZ_Char_2', 2, 'Инверсная', 'Inverse', 'Інверсна');
INSERT INTO TypeList VALUES ('ZNZ_Char_2', 3, 'Сильно инверсная', 'Very inverse', 'Сильно інверсна');
INSERT INTO TypeList VALUES ('ZNZ_Char_5', 0, 'Независимая', 'Definite time', 'Незалежна');
INSERT INTO TypeList VALUES ('ZNZ_Char_5', 1, 'Инверсная', 'Inverse', 'Інверсна');
COMMIT;
