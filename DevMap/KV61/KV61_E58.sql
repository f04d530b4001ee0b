-- The KV61-E58 relay: its identity over the rows of KV61_E5_Common.sql. The identification text and the
-- type code stand in for those of the installed relays until they are confirmed. Raise Storage
-- "Model\Version" with every change here or in KV61_E5_Common.sql.
BEGIN TRANSACTION;
-- "KV61-E58", type code "11000030".
INSERT INTO RegData VALUES ('INFO_DEVNAME', X'4B5636312D4535382020202020202020', 1, NULL, 0);
INSERT INTO RegData VALUES ('INFO_COD', X'3131303030303330', 1, NULL, 0);
INSERT INTO Storage (Section, "Key", SubKey, Value, Comments)
VALUES ('Model', 'Version', '', '6', 'raised with every change of this file or of KV61_E5_Common.sql');
-- Written with "^" for a line break and ">" for a tab; "~" marks a page.
-- Settings tree: two setting groups over the overcurrent stage pages; the model has no earth-fault stages.
INSERT INTO Storage (Section, "Key", SubKey, Value) VALUES ('frmSettings', 'TreeView', '', replace(replace(
    'Options^>Index=1-3^>Mask=Level%d^Level1^>Группа 1^>Группа 2^Level2^>~MTZ_%d_@L=1-3|0',
    '>', char(9)), '^', char(10)));
-- The log and oscillogram tabs: the 38-byte alarm record, the oscillogram header and record (byte offsets), the
-- stored logs and oscillogram an emulated relay shows (tools/e5x_bindata.py E58 prints them) and the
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
    ('ALItem', 'I0_mc', 21, 2, 'num', 'LOG_NUM_W', '3I0, А', '3I0, A', '3I0, А'),
    ('ALItem', 'I2', 23, 2, 'num', 'LOG_NUM_W', 'I2, А', 'I2, A', 'I2, А'),
    ('ALItem', 'I_Work', 29, 2, 'num', 'LOG_NUM_W', 'Iср, А', 'Pickup current, A', 'Iср, А'),
    ('ALItem', 'T_Work', 31, 2, 'num', 'LOG_NUM_W', 'Tср, с', 'Pickup time, s', 'Tср, с'),
    ('ALItem', 'T_Real', 33, 2, 'num', 'LOG_NUM_W', 'Tфакт, с', 'Actual time, s', 'Tфакт, с'),
    ('ALItem', 'Mode', 35, 1, 'list', 'F3_Bit_in_list_Meas_Mode', 'Режим', 'Mode', 'Режим'),
    ('OscilInfo', 'Number', 0, 1, 'num', 'LOG_NUM_B', '№', 'No.', '№'),
    ('OscilInfo', 'Records', 1, 2, 'num', 'LOG_NUM_W', 'Записей', 'Records', 'Записів'),
    ('OscilInfo', 'Ktt', 3, 2, 'num', 'LOG_NUM_W', 'Ктт', 'CT ratio', 'Ктс'),
    ('OscilInfo', 'Ktt0', 5, 2, 'num', 'LOG_NUM_W', 'Ктт0', 'CT0 ratio', 'Ктс0'),
    ('OscilInfo', 'TBefore', 7, 2, 'num', 'LOG_NUM_W', 'Предыстория, мс', 'Pre-trigger, ms', 'Передісторія, мс'),
    ('OscilInfo', 'DateTime', 9, 8, 'none', '', 'Дата и время', 'Date and time', 'Дата і час'),
    ('OscilInfo', 'Source', 17, 2, 'num', 'LOG_NUM_W', 'Источник', 'Source', 'Джерело'),
    ('OscilInfo', 'Mode', 19, 1, 'num', 'LOG_NUM_B', 'Режим', 'Mode', 'Режим'),
    ('OscilData', 'Freq', 0, 2, 'num', 'LOG_NUM_W', 'Freq', 'Freq', 'Freq'),
    ('OscilData', 'Ia_r', 2, 2, 'num', 'F3_Oscil', 'Ia_r', 'Ia_r', 'Ia_r'),
    ('OscilData', 'Ia_m', 4, 2, 'num', 'F3_Oscil', 'Ia_m', 'Ia_m', 'Ia_m'),
    ('OscilData', 'Ib_r', 6, 2, 'num', 'F3_Oscil', 'Ib_r', 'Ib_r', 'Ib_r'),
    ('OscilData', 'Ib_m', 8, 2, 'num', 'F3_Oscil', 'Ib_m', 'Ib_m', 'Ib_m'),
    ('OscilData', 'Ic_r', 10, 2, 'num', 'F3_Oscil', 'Ic_r', 'Ic_r', 'Ic_r'),
    ('OscilData', 'Ic_m', 12, 2, 'num', 'F3_Oscil', 'Ic_m', 'Ic_m', 'Ic_m'),
    ('OscilData', 'I0_r', 14, 2, 'num', 'F3_Oscil', 'I0_r', 'I0_r', 'I0_r'),
    ('OscilData', 'I0_m', 16, 2, 'num', 'F3_Oscil', 'I0_m', 'I0_m', 'I0_m'),
    ('OscilData', 'DI', 18, 2, 'num', 'LOG_NUM_W', 'DI', 'DI', 'DI'),
    ('OscilData', 'KL', 20, 2, 'num', 'LOG_NUM_W', 'KL', 'KL', 'KL'),
    ('OscilData', 'Start', 22, 1, 'num', 'LOG_NUM_B', 'Start', 'Start', 'Start'),
    ('OscilData', 'Work', 23, 1, 'num', 'LOG_NUM_B', 'Work', 'Work', 'Work'),
    ('OscilData', 'Protection', 24, 1, 'num', 'LOG_NUM_B', 'Protection', 'Protection', 'Protection');
INSERT INTO BinData (Section, "Key", Value) VALUES
    ('BinData', 'LogFails', X'020026002B002000262600011903040506075901000500010190019001900064000A0064000A04D2003200FA0B000081C9140020000F0F000219030406000000040001000286B3'),
    ('BinData', 'LogEvents', X'03001000150018001010000119030405060000010002580003F7C6150018001010000219030405070000000D00000000152F150018001010000319030405080000000700050000DC1E'),
    ('OscData', 'Headers', X'0100140014000000020064000A0064190304050607037A000100'),
    ('OscData', 'Data_01', X'0200220044000114010100001388000003E80000000000000000000000000005000381090F00FB800114010100011388000003E80000000000000000000000000005000381090F000502');
INSERT INTO Storage (Section, "Key", SubKey, BinData_Ru, BinData_En, BinData_Ua)
    SELECT 'frmOscil', 'ComTradeMask', '', t, t, t FROM (SELECT CAST(replace('{station},{fider} {name} {serial} {source},1999~45,004A,041D~1,Ia,A,,A,{Ktt},0,0,-32767,32767,1,1,S~2,Ib,B,,A,{Ktt},0,0,-32767,32767,1,1,S~3,Ic,C,,A,{Ktt},0,0,-32767,32767,1,1,S~4,3I0,N,,A,{Ktt0},0,0,-32767,32767,1,1,S~1,DI1,,,0~2,DI2,,,0~3,DI3,,,0~4,DI4,,,0~5,DI5,,,0~6,DI6,,,0~7,DI7,,,0~8,DI8,,,0~9,DI9,,,0~10,DI10,,,0~11,DI11,,,0~12,KL1,,,0~13,KL2,,,0~14,KL3,,,0~15,KL4,,,0~16,KL5,,,0~17,KL6,,,0~18,KL7,,,0~19,KL8,,,0~20,KL9,,,0~21,KL10,,,0~22,KL11,,,0~23,KL12,,,0~24,ST1,,,0~25,ST2,,,0~26,ST3,,,0~27,ST4,,,0~28,ST5,,,0~29,ST6,,,0~30,ST7,,,0~31,WK1,,,0~32,WK2,,,0~33,WK3,,,0~34,WK4,,,0~35,WK5,,,0~36,WK6,,,0~37,WK7,,,0~38,PR1,,,0~39,PR2,,,0~40,PR3,,,0~41,PR4,,,0~50~1~{samp},{end_samp}~{timestamp1}~{timestamp2}~ASCII~1', '~', char(13) || char(10)) || char(13) || char(10) AS BLOB) AS t);
-- Measurement tab: twelve output relays; the protection grid without a setting-group column (the group
-- is read all the same).
DELETE FROM AddressMap WHERE Name IN ('TU_KL13', 'TU_KL14', 'TU_KL15', 'TU_KL16');
DELETE FROM RegData WHERE RegName IN ('TU_KL13', 'TU_KL14', 'TU_KL15', 'TU_KL16');
UPDATE Storage SET Value = replace(Value, char(10) || char(9) || 'Work_Set_Group = Группа', '')
 WHERE Section = 'frmMeasurement' AND "Key" = 'ProtectStatus';
-- The relay computes no impedances: its channel list starts with the currents.
DELETE FROM AnalogChannels WHERE RegName LIKE '#%';
DELETE FROM Storage WHERE Section = 'frmTeleMeasurment' AND "Key" = 'NeedRegisters';
-- The input, output and LED windows of the measurement tab: eleven inputs, twelve output relays, sixteen
-- LEDs and the breaker's two tiles. Each overcurrent stage keeps a word per kind of output whose bit i - 1
-- stands for input, relay or LED i, sent high byte first (hence HiFirst); the relay's evaluator names the
-- stage alone on each line. The tiles' value lists, and the layout and assignment descriptions added to
-- the measurement page's storage text.
INSERT INTO TypeBinary
    WITH RECURSIVE b(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM b WHERE n < 15)
    SELECT 'IO_Inputs', n, 'BIT_WORDS', 'DI' || (n + 1), 'DI' || (n + 1), 'DI' || (n + 1) FROM b WHERE n < 11
    UNION ALL SELECT 'IO_Relays', n, 'BIT_WORDS', 'KL' || (n + 1), 'KL' || (n + 1), 'KL' || (n + 1) FROM b WHERE n < 12
    UNION ALL SELECT 'IO_Leds', n, 'BIT_WORDS', 'VD' || (n + 1), 'VD' || (n + 1), 'VD' || (n + 1) FROM b;
INSERT INTO TypeBinary VALUES
    ('IO_Breaker', 0, 'BIT_WORDS', 'Включен', 'Closed', 'Увімкнений'),
    ('IO_Breaker', 1, 'BIT_WORDS', 'Отключен', 'Open', 'Вимкнений');
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
VALUES
    ('MEAS_DI', 1500, -1, 3, 0, 2, 1, 'bit', 'IO_Inputs', 'Дискретные входы', 'Discrete inputs', 'Дискретні входи'),
    ('MEAS_KL', 1501, -1, 3, 0, 2, 1, 'bit', 'IO_Relays', 'Выходные реле', 'Output relays', 'Вихідні реле'),
    ('MEAS_VD', 1502, -1, 3, 0, 2, 1, 'bit', 'IO_Leds', 'Светодиоды', 'LEDs', 'Світлодіоди'),
    ('VD_Colors', 1503, -1, 3, 0, 2, 1, 'bit', 'IO_Leds', 'Цвета светодиодов', 'LED colours', 'Кольори світлодіодів'),
    ('VD_Status', 1504, -1, 3, 0, 2, 1, 'bit', 'IO_Leds', 'Светодиоды в работе', 'LEDs in use', 'Світлодіоди в роботі'),
    ('HV_State', 1505, -1, 3, 0, 2, 1, 'bit', 'IO_Breaker', 'Состояние выключателя', 'Breaker state', 'Стан вимикача');
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
    WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < 3)
    SELECT 'MTZ' || n || '_1_BlockDI', 1199 + n, -1, 3, 16, 2, 1, 'bit', 'IO_Inputs', 'Блокировка МТЗ-' || n || ' от входов',
           'Overcurrent ' || n || ' blocked by inputs', 'Блокування МСЗ-' || n || ' від входів' FROM s
    UNION ALL
    SELECT 'MTZ' || n || '_1_KL', 1209 + n, -1, 3, 16, 2, 1, 'bit', 'IO_Relays', 'Реле МТЗ-' || n,
           'Overcurrent ' || n || ' relays', 'Реле МСЗ-' || n FROM s
    UNION ALL
    SELECT 'MTZ' || n || '_1_VD', 1219 + n, -1, 3, 16, 2, 1, 'bit', 'IO_Leds', 'Светодиоды МТЗ-' || n,
           'Overcurrent ' || n || ' LEDs', 'Світлодіоди МСЗ-' || n FROM s;
-- Input 3 on and blocking stages 1 and 3; relay 1 and LEDs 1 and 8 on; stage 1 on relay 1, stage 2 on
-- relays 1 and 2; stage n on LED n; the breaker closed.
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst) VALUES
    ('MEAS_DI', X'0004', 1, NULL, 0), ('MEAS_KL', X'0001', 1, NULL, 0), ('MEAS_VD', X'0081', 1, NULL, 0),
    ('VD_Colors', X'0001', 1, NULL, 0), ('VD_Status', X'FFFF', 1, NULL, 0), ('HV_State', X'0001', 1, NULL, 0),
    ('MTZ1_1_BlockDI', X'0004', 1, NULL, 0), ('MTZ2_1_BlockDI', X'0000', 1, NULL, 0),
    ('MTZ3_1_BlockDI', X'0004', 1, NULL, 0),
    ('MTZ1_1_KL', X'0001', 1, NULL, 0), ('MTZ2_1_KL', X'0003', 1, NULL, 0), ('MTZ3_1_KL', X'0000', 1, NULL, 0),
    ('MTZ1_1_VD', X'0001', 1, NULL, 0), ('MTZ2_1_VD', X'0002', 1, NULL, 0), ('MTZ3_1_VD', X'0004', 1, NULL, 0);
INSERT INTO TypeList
    WITH RECURSIVE t(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM t WHERE n < 16)
    SELECT 'DI_Assign', n, '', '', '' FROM t WHERE n <= 11
    UNION ALL SELECT 'KL_Assign', n, '', '', '' FROM t WHERE n <= 12
    UNION ALL SELECT 'VD_Assign', n, '', '', '' FROM t;
INSERT INTO TypeList VALUES
    ('VD_Assign', 17, 'Выключатель включен', 'Breaker closed', 'Вимикач увімкнений'),
    ('VD_Assign', 18, 'Выключатель отключен', 'Breaker open', 'Вимикач вимкнений');
-- "^" a line break, "~" a tab; "%" the tile size and fonts every layout shares, "@" the head of an
-- assignment list: the text of an empty tile, then a record over the three stages.
UPDATE Storage SET Value = Value || char(10) || replace(replace(replace(replace(
    'Layouts' ||
    '^~DI^~~Target^~~~DI^~~BitRegName^~~~MEAS_DI^~~ImageClass^~~~TKVRegDI^~~PnlCount^~~~11^%' ||
    '^~KL^~~Target^~~~KL^~~BitRegName^~~~MEAS_KL^~~ImageClass^~~~TKVRegKL^~~PnlCount^~~~12^%' ||
    '^~VD^~~Target^~~~VD^~~BitRegName^~~~MEAS_VD^~~ImageClass^~~~TKVRegVD^~~PnlCount^~~~16^%' ||
    '^~~ExtCount^~~~2^~~ExtraBits^~~~Name^~~~~HV_State^~~~Start^~~~~0' ||
    '^Assignments' ||
    '^~DI^@^~~~SrcKey^~~~~1-11^~~~SrcMask^~~~~DI!^~~~DstMask^~~~~#_1_BlockDI' ||
    '^~KL^@^~~~SrcKey^~~~~1-12^~~~SrcMask^~~~~KL!^~~~DstMask^~~~~#_1_KL' ||
    '^~VD^@^~~~SrcKey^~~~~1-16^~~~SrcMask^~~~~VD!^~~~DstMask^~~~~#_1_VD',
    '%', '~~PnlWidth^~~~160^~~PnlHeight^~~~90^~~RowCount^~~~3^~~Title^~~~Font^~~~~Size^~~~~~9' ||
         '^~~Memo^~~~Font^~~~~Size^~~~~~8'),
    '@', '~~Common^~~~StrNo^~~~~Ru^~~~~~Нет назначений^~~~~En^~~~~~No assignments^~~~~Ua^~~~~~Немає призначень' ||
         '^~~Stages^~~~DstName^~~~~MTZ!^~~~DstKey^~~~~1-3^~~~Offset^~~~~-1^~~~HiFirst^~~~~1^~~~BackAnswer^~~~~1'),
    '~', char(9)), '^', char(10))
 WHERE Section = 'tsMeasurements' AND "Key" = 'frmMeasurement';
-- With their descriptions in place the three windows join the page.
UPDATE Storage SET Value = replace(Value, 'DI' || char(10) || char(9) || char(9) || '0' || char(10) || char(9) || 'KL' ||
                                   char(10) || char(9) || char(9) || '0' || char(10) || char(9) || 'VD' || char(10) ||
                                   char(9) || char(9) || '0',
                                   'DI' || char(10) || char(9) || char(9) || '1' || char(10) || char(9) || 'KL' ||
                                   char(10) || char(9) || char(9) || '1' || char(10) || char(9) || 'VD' || char(10) ||
                                   char(9) || char(9) || '1')
 WHERE Section = 'tsMeasurements' AND "Key" = 'frmMeasurement';
COMMIT;
