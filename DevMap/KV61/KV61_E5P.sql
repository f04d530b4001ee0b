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
-- The log and oscillogram tabs: the 68-byte alarm record, the oscillogram header and record (byte offsets), the
-- stored logs and oscillogram an emulated relay shows (tools/e5x_bindata.py E5P prints them) and the
-- COMTRADE configuration template, the same text for every language. The log tab shows its alarm and
-- event pages.
UPDATE Storage SET Value = replace(replace(Value,
        'tsLog' || char(10) || char(9) || char(9) || '0',
        'tsLog' || char(10) || char(9) || char(9) || '1' || char(10) || char(9) || char(9) || 'Tabs' || char(10) ||
        char(9) || char(9) || char(9) || 'tsAlarmLog' || char(10) || char(9) || char(9) || char(9) || char(9) || '1' ||
        char(10) || char(9) || char(9) || char(9) || 'tsEventLog' || char(10) || char(9) || char(9) || char(9) ||
        char(9) || '1' || char(10) || char(9) || char(9) || char(9) || 'tsLoadLog' || char(10) || char(9) || char(9) ||
        char(9) || char(9) || '0'),
        'tsOscil' || char(10) || char(9) || char(9) || '0', 'tsOscil' || char(10) || char(9) || char(9) || '1')
 WHERE Section = 'MainForm' AND "Key" = 'frmMainPgc';
INSERT INTO TypeStructur VALUES
    ('ALItem', 'Size', 0, 1, 'num', 'LOG_NUM_B', 'Размер', 'Size', 'Розмір'),
    ('ALItem', 'ID', 1, 2, 'num', 'LOG_NUM_W', 'Номер', 'No.', 'Номер'),
    ('ALItem', 'DateTime', 3, 7, 'none', '', 'Дата и время', 'Date and time', 'Дата і час'),
    ('ALItem', 'Code', 10, 1, 'list', 'flstALCode', 'Авария', 'Alarm', 'Аварія'),
    ('ALItem', 'DI', 11, 2, 'num', 'LOG_NUM_W', 'Входы', 'Inputs', 'Входи'),
    ('ALItem', 'KL', 13, 2, 'num', 'LOG_NUM_W', 'Реле', 'Relays', 'Реле'),
    ('ALItem', 'Ia', 15, 2, 'num', 'LOG_NUM_W', 'Ia, А', 'Ia, A', 'Ia, А'),
    ('ALItem', 'Ib', 17, 2, 'num', 'LOG_NUM_W', 'Ib, А', 'Ib, A', 'Ib, А'),
    ('ALItem', 'Ic', 19, 2, 'num', 'LOG_NUM_W', 'Ic, А', 'Ic, A', 'Ic, А'),
    ('ALItem', 'I0m', 21, 2, 'num', 'LOG_NUM_W', '3I0 изм., А', '3I0 measured, A', '3I0 вим., А'),
    ('ALItem', 'I0c', 23, 2, 'num', 'LOG_NUM_W', '3I0 расч., А', '3I0 calculated, A', '3I0 розр., А'),
    ('ALItem', 'I2', 25, 2, 'num', 'LOG_NUM_W', 'I2, А', 'I2, A', 'I2, А'),
    ('ALItem', 'U0', 33, 2, 'num', 'LOG_NUM_W', '3U0, В', '3U0, V', '3U0, В'),
    ('ALItem', 'A_I0m_U0', 49, 2, 'num', 'F_Angle', 'Угол I0 изм.-U0, °', 'Angle I0 meas.-U0, °', 'Кут I0 вим.-U0, °'),
    ('ALItem', 'A_I0c_U0', 51, 2, 'num', 'F_Angle', 'Угол I0 расч.-U0, °', 'Angle I0 calc.-U0, °', 'Кут I0 розр.-U0, °'),
    ('ALItem', 'I_Work', 59, 2, 'num', 'LOG_NUM_W', 'Iср, А', 'Pickup current, A', 'Iср, А'),
    ('ALItem', 'T_Work', 61, 2, 'num', 'LOG_NUM_W', 'Tср, с', 'Pickup time, s', 'Tср, с'),
    ('ALItem', 'T_Real', 63, 2, 'num', 'LOG_NUM_W', 'Tфакт, с', 'Actual time, s', 'Tфакт, с'),
    ('ALItem', 'Mode', 65, 1, 'list', 'F3_Bit_in_list_Meas_Mode', 'Режим', 'Mode', 'Режим'),
    ('OscilInfo', 'Number', 0, 1, 'num', 'LOG_NUM_B', '№', 'No.', '№'),
    ('OscilInfo', 'Records', 1, 2, 'num', 'LOG_NUM_W', 'Записей', 'Records', 'Записів'),
    ('OscilInfo', 'Ktt', 3, 2, 'num', 'LOG_NUM_W', 'Ктт', 'CT ratio', 'Ктс'),
    ('OscilInfo', 'Ktt0', 5, 2, 'num', 'LOG_NUM_W', 'Ктт0', 'CT0 ratio', 'Ктс0'),
    ('OscilInfo', 'Ktn', 7, 2, 'num', 'LOG_NUM_W', 'Ктн', 'VT ratio', 'Ктн'),
    ('OscilInfo', 'TBefore', 9, 2, 'num', 'LOG_NUM_W', 'Предыстория, мс', 'Pre-trigger, ms', 'Передісторія, мс'),
    ('OscilInfo', 'DateTime', 11, 8, 'none', '', 'Дата и время', 'Date and time', 'Дата і час'),
    ('OscilInfo', 'Source', 19, 1, 'num', 'LOG_NUM_B', 'Источник', 'Source', 'Джерело'),
    ('OscilInfo', 'Duration', 20, 2, 'num', 'LOG_NUM_W', 'Длит., с', 'Dur., s', 'Трив., с'),
    ('OscilData', 'Freq', 0, 2, 'num', 'LOG_NUM_W', 'Freq', 'Freq', 'Freq'),
    ('OscilData', 'Ia_r', 2, 2, 'num', 'F3_Oscil', 'Ia_r', 'Ia_r', 'Ia_r'),
    ('OscilData', 'Ia_m', 4, 2, 'num', 'F3_Oscil', 'Ia_m', 'Ia_m', 'Ia_m'),
    ('OscilData', 'Ib_r', 6, 2, 'num', 'F3_Oscil', 'Ib_r', 'Ib_r', 'Ib_r'),
    ('OscilData', 'Ib_m', 8, 2, 'num', 'F3_Oscil', 'Ib_m', 'Ib_m', 'Ib_m'),
    ('OscilData', 'Ic_r', 10, 2, 'num', 'F3_Oscil', 'Ic_r', 'Ic_r', 'Ic_r'),
    ('OscilData', 'Ic_m', 12, 2, 'num', 'F3_Oscil', 'Ic_m', 'Ic_m', 'Ic_m'),
    ('OscilData', 'I0_r_m', 14, 2, 'num', 'F3_Oscil', 'I0_r_m', 'I0_r_m', 'I0_r_m'),
    ('OscilData', 'I0_m_m', 16, 2, 'num', 'F3_Oscil', 'I0_m_m', 'I0_m_m', 'I0_m_m'),
    ('OscilData', 'I0_r_c', 18, 2, 'num', 'F3_Oscil', 'I0_r_c', 'I0_r_c', 'I0_r_c'),
    ('OscilData', 'I0_m_c', 20, 2, 'num', 'F3_Oscil', 'I0_m_c', 'I0_m_c', 'I0_m_c'),
    ('OscilData', 'U0_r', 34, 2, 'num', 'F3_Oscil', 'U0_r', 'U0_r', 'U0_r'),
    ('OscilData', 'U0_m', 36, 2, 'num', 'F3_Oscil', 'U0_m', 'U0_m', 'U0_m'),
    ('OscilData', 'DI', 38, 2, 'num', 'LOG_NUM_W', 'DI', 'DI', 'DI'),
    ('OscilData', 'KL', 40, 2, 'num', 'LOG_NUM_W', 'KL', 'KL', 'KL'),
    ('OscilData', 'Start', 42, 2, 'num', 'LOG_NUM_W', 'Start', 'Start', 'Start'),
    ('OscilData', 'Work', 44, 2, 'num', 'LOG_NUM_W', 'Work', 'Work', 'Work'),
    ('OscilData', 'Work_Groups', 46, 2, 'num', 'LOG_NUM_W', 'Work_Groups', 'Work_Groups', 'Work_Groups'),
    ('OscilData', 'Protection', 48, 2, 'num', 'LOG_NUM_W', 'Protection', 'Protection', 'Protection');
INSERT INTO BinData (Section, "Key", Value) VALUES
    ('BinData', 'LogFails', X'02004400490020004444000119030405060759010005000101900190019000640005000A00000000000000390000000000000000000000000000FFA600C80064000A006404D2003200FA0B000098D9140020000F0F000219030406000000040001000286B3'),
    ('BinData', 'LogEvents', X'03001000150018001010000119030405060000010002580003F7C6150018001010000219030405070000000D00000000152F150018001010000319030405080000000700050000DC1E'),
    ('OscData', 'Headers', X'0100160016000000020064000A00640064190304050607037A010028'),
    ('OscData', 'Data_01', X'02003A0074000114010100001388000003E80000000000000000000000000000000000000000000000000000000000000000000500030081000100000009CA520114010100011388000003E8000000000000000000000000000000000000000000000000000000000000000000050003008100010000000916DF');
INSERT INTO Storage (Section, "Key", SubKey, BinData_Ru, BinData_En, BinData_Ua)
    SELECT 'frmOscil', 'ComTradeMask', '', t, t, t FROM (SELECT CAST(replace('{station},{fider} {name} {serial} {source},1999~66,006A,060D~1,Ia,A,,A,{Ktt},0,0,-32767,32767,1,1,S~2,Ib,B,,A,{Ktt},0,0,-32767,32767,1,1,S~3,Ic,C,,A,{Ktt},0,0,-32767,32767,1,1,S~4,3I0m,N,,A,{Ktt0},0,0,-32767,32767,1,1,S~5,3I0c,N,,A,{Ktt},0,0,-32767,32767,1,1,S~6,3U0,N,,V,{Ktn},0,0,-32767,32767,1,1,S~1,DI1,,,0~2,DI2,,,0~3,DI3,,,0~4,DI4,,,0~5,DI5,,,0~6,DI6,,,0~7,DI7,,,0~8,DI8,,,0~9,DI9,,,0~10,DI10,,,0~11,DI11,,,0~12,DI12,,,0~13,DI13,,,0~14,DI14,,,0~15,DI15,,,0~16,DI16,,,0~17,KL1,,,0~18,KL2,,,0~19,KL3,,,0~20,KL4,,,0~21,KL5,,,0~22,KL6,,,0~23,KL7,,,0~24,KL8,,,0~25,KL9,,,0~26,KL10,,,0~27,KL11,,,0~28,KL12,,,0~29,KL13,,,0~30,KL14,,,0~31,KL15,,,0~32,KL16,,,0~33,ST1,,,0~34,ST2,,,0~35,ST3,,,0~36,ST4,,,0~37,ST5,,,0~38,ST6,,,0~39,ST7,,,0~40,ST8,,,0~41,WK1,,,0~42,WK2,,,0~43,WK3,,,0~44,WK4,,,0~45,WK5,,,0~46,WK6,,,0~47,WK7,,,0~48,WK8,,,0~49,WG1,,,0~50,WG2,,,0~51,WG3,,,0~52,WG4,,,0~53,WG5,,,0~54,WG6,,,0~55,WG7,,,0~56,WG8,,,0~57,PR1,,,0~58,PR2,,,0~59,PR3,,,0~60,PR4,,,0~50~1~{samp},{end_samp}~{timestamp1}~{timestamp2}~ASCII~1', '~', char(13) || char(10)) || char(13) || char(10) AS BLOB) AS t);
COMMIT;
