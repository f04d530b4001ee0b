-- The KV61-E5P relay: its identity over the rows of KV61_E5_Common.sql. The identification text and the
-- type code stand in for those of the installed relays until they are confirmed. Raise Storage
-- "Model\Version" with every change here or in KV61_E5_Common.sql.
BEGIN TRANSACTION;
-- "KV61-E5P", type code "11000020".
INSERT INTO RegData VALUES ('INFO_DEVNAME', X'4B5636312D4535502020202020202020', 1, NULL, 0);
INSERT INTO RegData VALUES ('INFO_COD', X'3131303030303230', 1, NULL, 0);
INSERT INTO Storage (Section, "Key", SubKey, Value, Comments)
VALUES ('Model', 'Version', '', '6', 'raised with every change of this file or of KV61_E5_Common.sql');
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
-- The input, output and LED windows of the measurement tab: their status and assignment registers
-- (inserted unless the measurement rows already hold them), the tiles' value lists, and the layout and
-- assignment descriptions added to the measurement page's storage text (made here when it is absent).
-- The assignment registers are words whose bit i - 1 stands for input i; the relay sends them high byte
-- first, hence HiFirst.
INSERT INTO TypeBinary VALUES
    ('IO_Inputs', 0, 'BIT_WORDS', 'DI1', 'DI1', 'DI1'),
    ('IO_Inputs', 1, 'BIT_WORDS', 'DI2', 'DI2', 'DI2'),
    ('IO_Inputs', 2, 'BIT_WORDS', 'DI3', 'DI3', 'DI3'),
    ('IO_Inputs', 3, 'BIT_WORDS', 'DI4', 'DI4', 'DI4'),
    ('IO_Inputs', 4, 'BIT_WORDS', 'DI5', 'DI5', 'DI5'),
    ('IO_Inputs', 5, 'BIT_WORDS', 'DI6', 'DI6', 'DI6'),
    ('IO_Inputs', 6, 'BIT_WORDS', 'DI7', 'DI7', 'DI7'),
    ('IO_Inputs', 7, 'BIT_WORDS', 'DI8', 'DI8', 'DI8'),
    ('IO_Inputs', 8, 'BIT_WORDS', 'DI9', 'DI9', 'DI9'),
    ('IO_Inputs', 9, 'BIT_WORDS', 'DI10', 'DI10', 'DI10'),
    ('IO_Inputs', 10, 'BIT_WORDS', 'DI11', 'DI11', 'DI11'),
    ('IO_Inputs', 11, 'BIT_WORDS', 'DI12', 'DI12', 'DI12'),
    ('IO_Inputs', 12, 'BIT_WORDS', 'DI13', 'DI13', 'DI13'),
    ('IO_Inputs', 13, 'BIT_WORDS', 'DI14', 'DI14', 'DI14'),
    ('IO_Inputs', 14, 'BIT_WORDS', 'DI15', 'DI15', 'DI15'),
    ('IO_Relays', 0, 'BIT_WORDS', 'KL1', 'KL1', 'KL1'),
    ('IO_Relays', 1, 'BIT_WORDS', 'KL2', 'KL2', 'KL2'),
    ('IO_Relays', 2, 'BIT_WORDS', 'KL3', 'KL3', 'KL3'),
    ('IO_Relays', 3, 'BIT_WORDS', 'KL4', 'KL4', 'KL4'),
    ('IO_Relays', 4, 'BIT_WORDS', 'KL5', 'KL5', 'KL5'),
    ('IO_Relays', 5, 'BIT_WORDS', 'KL6', 'KL6', 'KL6'),
    ('IO_Relays', 6, 'BIT_WORDS', 'KL7', 'KL7', 'KL7'),
    ('IO_Relays', 7, 'BIT_WORDS', 'KL8', 'KL8', 'KL8'),
    ('IO_Leds', 0, 'BIT_WORDS', 'VD1', 'VD1', 'VD1'),
    ('IO_Leds', 1, 'BIT_WORDS', 'VD2', 'VD2', 'VD2'),
    ('IO_Leds', 2, 'BIT_WORDS', 'VD3', 'VD3', 'VD3'),
    ('IO_Leds', 3, 'BIT_WORDS', 'VD4', 'VD4', 'VD4'),
    ('IO_Leds', 4, 'BIT_WORDS', 'VD5', 'VD5', 'VD5'),
    ('IO_Leds', 5, 'BIT_WORDS', 'VD6', 'VD6', 'VD6'),
    ('IO_Leds', 6, 'BIT_WORDS', 'VD7', 'VD7', 'VD7'),
    ('IO_Leds', 7, 'BIT_WORDS', 'VD8', 'VD8', 'VD8'),
    ('IO_Leds', 8, 'BIT_WORDS', 'VD9', 'VD9', 'VD9'),
    ('IO_Leds', 9, 'BIT_WORDS', 'VD10', 'VD10', 'VD10'),
    ('IO_Leds', 10, 'BIT_WORDS', 'VD11', 'VD11', 'VD11'),
    ('IO_Leds', 11, 'BIT_WORDS', 'VD12', 'VD12', 'VD12'),
    ('IO_Leds', 12, 'BIT_WORDS', 'VD13', 'VD13', 'VD13'),
    ('IO_Leds', 13, 'BIT_WORDS', 'VD14', 'VD14', 'VD14'),
    ('IO_Leds', 14, 'BIT_WORDS', 'VD15', 'VD15', 'VD15'),
    ('IO_Leds', 15, 'BIT_WORDS', 'VD16', 'VD16', 'VD16'),
    ('IO_Breaker', 0, 'BIT_WORDS', 'Включен', 'Closed', 'Увімкнений'),
    ('IO_Breaker', 1, 'BIT_WORDS', 'Отключен', 'Open', 'Вимкнений'),
    ('IO_Signal', 0, 'BIT_WORDS', 'Функция 1', 'Function 1', 'Функція 1'),
    ('IO_Signal', 1, 'BIT_WORDS', 'Функция 2', 'Function 2', 'Функція 2'),
    ('IO_Signal', 2, 'BIT_WORDS', 'Функция 3', 'Function 3', 'Функція 3'),
    ('IO_Signal', 3, 'BIT_WORDS', 'Функция 4', 'Function 4', 'Функція 4'),
    ('IO_Signal', 4, 'BIT_WORDS', 'Функция 5', 'Function 5', 'Функція 5'),
    ('IO_Signal', 5, 'BIT_WORDS', 'Функция 6', 'Function 6', 'Функція 6'),
    ('IO_Signal', 6, 'BIT_WORDS', 'Функция 7', 'Function 7', 'Функція 7'),
    ('IO_Signal', 7, 'BIT_WORDS', 'Функция 8', 'Function 8', 'Функція 8'),
    ('IO_Signal', 8, 'BIT_WORDS', 'Функция 9', 'Function 9', 'Функція 9'),
    ('IO_Signal', 9, 'BIT_WORDS', 'Функция 10', 'Function 10', 'Функція 10');
INSERT OR IGNORE INTO AddressMap VALUES
    ('MEAS_DI', 1500, -1, 3, 0, 2, 1, 'bit', 'IO_Inputs', 'Дискретные входы', 'Discrete inputs', 'Дискретні входи'),
    ('MEAS_KL', 1501, -1, 3, 0, 2, 1, 'bit', 'IO_Relays', 'Выходные реле', 'Output relays', 'Вихідні реле'),
    ('MEAS_VD', 1502, -1, 3, 0, 2, 1, 'bit', 'IO_Leds', 'Светодиоды', 'LEDs', 'Світлодіоди'),
    ('VD_Colors', 1503, -1, 3, 0, 2, 1, 'bit', 'IO_Leds', 'Цвета светодиодов', 'LED colours', 'Кольори світлодіодів'),
    ('VD_Status', 1504, -1, 3, 0, 2, 1, 'bit', 'IO_Leds', 'Светодиоды в работе', 'LEDs in use', 'Світлодіоди в роботі'),
    ('HV_State', 1505, -1, 3, 0, 2, 1, 'bit', 'IO_Breaker', 'Состояние выключателя', 'Breaker state', 'Стан вимикача'),
    ('MTZ1_1_BlockDI', 1200, -1, 3, 16, 2, 1, 'bit', 'IO_Inputs', 'Блокировка МТЗ-1 от входов', 'Overcurrent 1 blocked by inputs', 'Блокування МСЗ-1 від входів'),
    ('MTZ2_1_BlockDI', 1201, -1, 3, 16, 2, 1, 'bit', 'IO_Inputs', 'Блокировка МТЗ-2 от входов', 'Overcurrent 2 blocked by inputs', 'Блокування МСЗ-2 від входів'),
    ('MTZ3_1_BlockDI', 1202, -1, 3, 16, 2, 1, 'bit', 'IO_Inputs', 'Блокировка МТЗ-3 от входов', 'Overcurrent 3 blocked by inputs', 'Блокування МСЗ-3 від входів'),
    ('KL1_Signal', 1210, -1, 3, 16, 2, 1, 'bit', 'IO_Signal', 'Функции реле 1', 'Relay 1 functions', 'Функції реле 1'),
    ('KL2_Signal', 1211, -1, 3, 16, 2, 1, 'bit', 'IO_Signal', 'Функции реле 2', 'Relay 2 functions', 'Функції реле 2'),
    ('KL3_Signal', 1212, -1, 3, 16, 2, 1, 'bit', 'IO_Signal', 'Функции реле 3', 'Relay 3 functions', 'Функції реле 3'),
    ('KL4_Signal', 1213, -1, 3, 16, 2, 1, 'bit', 'IO_Signal', 'Функции реле 4', 'Relay 4 functions', 'Функції реле 4'),
    ('KL5_Signal', 1214, -1, 3, 16, 2, 1, 'bit', 'IO_Signal', 'Функции реле 5', 'Relay 5 functions', 'Функції реле 5'),
    ('KL6_Signal', 1215, -1, 3, 16, 2, 1, 'bit', 'IO_Signal', 'Функции реле 6', 'Relay 6 functions', 'Функції реле 6'),
    ('KL7_Signal', 1216, -1, 3, 16, 2, 1, 'bit', 'IO_Signal', 'Функции реле 7', 'Relay 7 functions', 'Функції реле 7'),
    ('KL8_Signal', 1217, -1, 3, 16, 2, 1, 'bit', 'IO_Signal', 'Функции реле 8', 'Relay 8 functions', 'Функції реле 8'),
    ('VD1_Signal', 1220, -1, 3, 16, 2, 1, 'bit', 'IO_Signal', 'Функции светодиода 1', 'LED 1 functions', 'Функції світлодіода 1'),
    ('VD2_Signal', 1221, -1, 3, 16, 2, 1, 'bit', 'IO_Signal', 'Функции светодиода 2', 'LED 2 functions', 'Функції світлодіода 2'),
    ('VD3_Signal', 1222, -1, 3, 16, 2, 1, 'bit', 'IO_Signal', 'Функции светодиода 3', 'LED 3 functions', 'Функції світлодіода 3'),
    ('VD4_Signal', 1223, -1, 3, 16, 2, 1, 'bit', 'IO_Signal', 'Функции светодиода 4', 'LED 4 functions', 'Функції світлодіода 4'),
    ('VD5_Signal', 1224, -1, 3, 16, 2, 1, 'bit', 'IO_Signal', 'Функции светодиода 5', 'LED 5 functions', 'Функції світлодіода 5'),
    ('VD6_Signal', 1225, -1, 3, 16, 2, 1, 'bit', 'IO_Signal', 'Функции светодиода 6', 'LED 6 functions', 'Функції світлодіода 6'),
    ('VD7_Signal', 1226, -1, 3, 16, 2, 1, 'bit', 'IO_Signal', 'Функции светодиода 7', 'LED 7 functions', 'Функції світлодіода 7'),
    ('VD8_Signal', 1227, -1, 3, 16, 2, 1, 'bit', 'IO_Signal', 'Функции светодиода 8', 'LED 8 functions', 'Функції світлодіода 8'),
    ('VD9_Signal', 1228, -1, 3, 16, 2, 1, 'bit', 'IO_Signal', 'Функции светодиода 9', 'LED 9 functions', 'Функції світлодіода 9'),
    ('VD10_Signal', 1229, -1, 3, 16, 2, 1, 'bit', 'IO_Signal', 'Функции светодиода 10', 'LED 10 functions', 'Функції світлодіода 10'),
    ('VD11_Signal', 1230, -1, 3, 16, 2, 1, 'bit', 'IO_Signal', 'Функции светодиода 11', 'LED 11 functions', 'Функції світлодіода 11'),
    ('VD12_Signal', 1231, -1, 3, 16, 2, 1, 'bit', 'IO_Signal', 'Функции светодиода 12', 'LED 12 functions', 'Функції світлодіода 12'),
    ('VD13_Signal', 1232, -1, 3, 16, 2, 1, 'bit', 'IO_Signal', 'Функции светодиода 13', 'LED 13 functions', 'Функції світлодіода 13'),
    ('VD14_Signal', 1233, -1, 3, 16, 2, 1, 'bit', 'IO_Signal', 'Функции светодиода 14', 'LED 14 functions', 'Функції світлодіода 14'),
    ('VD15_Signal', 1234, -1, 3, 16, 2, 1, 'bit', 'IO_Signal', 'Функции светодиода 15', 'LED 15 functions', 'Функції світлодіода 15'),
    ('VD16_Signal', 1235, -1, 3, 16, 2, 1, 'bit', 'IO_Signal', 'Функции светодиода 16', 'LED 16 functions', 'Функції світлодіода 16');
INSERT OR IGNORE INTO RegData VALUES
    ('MEAS_DI', X'0004', 1, NULL, 0),
    ('MEAS_KL', X'0001', 1, NULL, 0),
    ('MEAS_VD', X'0081', 1, NULL, 0),
    ('VD_Colors', X'0001', 1, NULL, 0),
    ('VD_Status', X'FFFF', 1, NULL, 0),
    ('HV_State', X'0001', 1, NULL, 0),
    ('MTZ1_1_BlockDI', X'0004', 1, NULL, 0),
    ('MTZ2_1_BlockDI', X'0000', 1, NULL, 0),
    ('MTZ3_1_BlockDI', X'0004', 1, NULL, 0),
    ('KL1_Signal', X'0000', 1, NULL, 0),
    ('KL2_Signal', X'0000', 1, NULL, 0),
    ('KL3_Signal', X'0103', 1, NULL, 0),
    ('KL4_Signal', X'0000', 1, NULL, 0),
    ('KL5_Signal', X'0000', 1, NULL, 0),
    ('KL6_Signal', X'0000', 1, NULL, 0),
    ('KL7_Signal', X'0000', 1, NULL, 0),
    ('KL8_Signal', X'0000', 1, NULL, 0),
    ('VD1_Signal', X'0000', 1, NULL, 0),
    ('VD2_Signal', X'0000', 1, NULL, 0),
    ('VD3_Signal', X'0000', 1, NULL, 0),
    ('VD4_Signal', X'0000', 1, NULL, 0),
    ('VD5_Signal', X'0000', 1, NULL, 0),
    ('VD6_Signal', X'0000', 1, NULL, 0),
    ('VD7_Signal', X'0000', 1, NULL, 0),
    ('VD8_Signal', X'0000', 1, NULL, 0),
    ('VD9_Signal', X'0000', 1, NULL, 0),
    ('VD10_Signal', X'0000', 1, NULL, 0),
    ('VD11_Signal', X'0000', 1, NULL, 0),
    ('VD12_Signal', X'0000', 1, NULL, 0),
    ('VD13_Signal', X'0000', 1, NULL, 0),
    ('VD14_Signal', X'0000', 1, NULL, 0),
    ('VD15_Signal', X'0000', 1, NULL, 0),
    ('VD16_Signal', X'0000', 1, NULL, 0);
INSERT INTO TypeList VALUES
    ('DI_Assign', 1, '', '', ''),
    ('DI_Assign', 2, '', '', ''),
    ('DI_Assign', 3, '', '', ''),
    ('DI_Assign', 4, '', '', ''),
    ('DI_Assign', 5, '', '', ''),
    ('DI_Assign', 6, '', '', ''),
    ('DI_Assign', 7, '', '', ''),
    ('DI_Assign', 8, '', '', ''),
    ('DI_Assign', 9, '', '', ''),
    ('DI_Assign', 10, '', '', ''),
    ('DI_Assign', 11, '', '', ''),
    ('DI_Assign', 12, '', '', ''),
    ('DI_Assign', 13, '', '', ''),
    ('DI_Assign', 14, '', '', ''),
    ('DI_Assign', 15, '', '', ''),
    ('KL_Assign', 1, '', '', ''),
    ('KL_Assign', 2, '', '', ''),
    ('KL_Assign', 3, '', '', ''),
    ('KL_Assign', 4, '', '', ''),
    ('KL_Assign', 5, '', '', ''),
    ('KL_Assign', 6, '', '', ''),
    ('KL_Assign', 7, '', '', ''),
    ('KL_Assign', 8, '', '', ''),
    ('VD_Assign', 1, '', '', ''),
    ('VD_Assign', 2, '', '', ''),
    ('VD_Assign', 3, '', '', ''),
    ('VD_Assign', 4, '', '', ''),
    ('VD_Assign', 5, '', '', ''),
    ('VD_Assign', 6, '', '', ''),
    ('VD_Assign', 7, '', '', ''),
    ('VD_Assign', 8, '', '', ''),
    ('VD_Assign', 9, '', '', ''),
    ('VD_Assign', 10, '', '', ''),
    ('VD_Assign', 11, '', '', ''),
    ('VD_Assign', 12, '', '', ''),
    ('VD_Assign', 13, '', '', ''),
    ('VD_Assign', 14, '', '', ''),
    ('VD_Assign', 15, '', '', ''),
    ('VD_Assign', 16, '', '', ''),
    ('VD_Assign', 17, 'Выключатель включен', 'Breaker closed', 'Вимикач увімкнений'),
    ('VD_Assign', 18, 'Выключатель отключен', 'Breaker open', 'Вимикач вимкнений');
INSERT OR IGNORE INTO Storage (Section, "Key", SubKey, Value) VALUES ('tsMeasurements', 'frmMeasurement', '', '');
UPDATE Storage SET Value = CASE WHEN Value IS NULL OR Value = '' THEN '' ELSE Value || char(10) END ||
    replace(replace('Layouts^~DI^~~Target^~~~DI^~~BitRegName^~~~MEAS_DI^~~PnlWidth^~~~160^~~PnlHeight^~~~90^~~PnlCount^~~~15^~~RowCount^~~~3^~~ImageClass^~~~TKVRegDI^~~Title^~~~Font^~~~~Size^~~~~~9^~~Memo^~~~Font^~~~~Size^~~~~~8^~KL^~~Target^~~~KL^~~BitRegName^~~~MEAS_KL^~~PnlWidth^~~~160^~~PnlHeight^~~~90^~~PnlCount^~~~8^~~RowCount^~~~2^~~ImageClass^~~~TKVRegKL^~~Title^~~~Font^~~~~Size^~~~~~9^~~Memo^~~~Font^~~~~Size^~~~~~8^~VD^~~Target^~~~VD^~~BitRegName^~~~MEAS_VD^~~PnlWidth^~~~160^~~PnlHeight^~~~90^~~PnlCount^~~~16^~~RowCount^~~~3^~~ExtCount^~~~2^~~ExtraBits^~~~Name^~~~~HV_State^~~~Start^~~~~0^~~ImageClass^~~~TKVRegVD^~~Title^~~~Font^~~~~Size^~~~~~9^~~Memo^~~~Font^~~~~Size^~~~~~8^Assignments^~DI^~~Common^~~~StrNo^~~~~Ru^~~~~~Нет назначений^~~~~En^~~~~~No assignments^~~~~Ua^~~~~~Немає призначень^~~Block^~~~SrcKey^~~~~1-15^~~~SrcMask^~~~~DI!^~~~DstName^~~~~MTZ!^~~~DstKey^~~~~1-3^~~~DstMask^~~~~#_1_BlockDI^~~~Offset^~~~~-1^~~~HiFirst^~~~~1^~~~BackAnswer^~~~~1^~~~DefaultYes^~~~~Ru^~~~~~Блокировка #^~~~~En^~~~~~Blocking #^~~~~Ua^~~~~~Блокування #^~KL^~~Common^~~~StrNo^~~~~Ru^~~~~~Нет назначений^~~~~En^~~~~~No assignments^~~~~Ua^~~~~~Немає призначень^~~Signal^~~~SrcKey^~~~~1-8^~~~SrcMask^~~~~KL!^~~~DstName^~~~~KL!^~~~DstKey^~~~~0-0^~~~DstMask^~~~~#_Signal^~~~HiFirst^~~~~1^~~~BackAnswer^~~~~1^~~~Decodes^~~~~Bits^~~~~~Values^~~~~~~0-7^~~~~~Ru^~~~~~~МТЗ-1^~~~~~~МТЗ-2^~~~~~~МТЗ-3^~~~~~~ЗНЗ-1^~~~~~~ЗНЗ-2^~~~~~~ЗОФ^~~~~~~УРОВ^~~~~~~Внешнее отключение^~~~~Lists^~~~~~Mode^~~~~~~Range^~~~~~~~8-9^~~~~~~Ru^~~~~~~~0^~~~~~~~~Режим: повторитель^~~~~~~~1^~~~~~~~~Режим: с фиксацией^~~~~~~~2^~~~~~~~~Режим: импульс^~~~~~~~3^~~~~~~~~Режим: мигание^~VD^~~Common^~~~StrNo^~~~~Ru^~~~~~Нет назначений^~~~~En^~~~~~No assignments^~~~~Ua^~~~~~Немає призначень^~~Signal^~~~SrcKey^~~~~1-16^~~~SrcMask^~~~~VD!^~~~DstName^~~~~VD!^~~~DstKey^~~~~0-0^~~~DstMask^~~~~#_Signal^~~~HiFirst^~~~~1^~~~BackAnswer^~~~~1^~~~Decodes^~~~~Bits^~~~~~Values^~~~~~~0-7^~~~~~Ru^~~~~~~МТЗ-1^~~~~~~МТЗ-2^~~~~~~МТЗ-3^~~~~~~ЗНЗ-1^~~~~~~ЗНЗ-2^~~~~~~ЗОФ^~~~~~~УРОВ^~~~~~~Внешнее отключение^~~~~Lists^~~~~~Mode^~~~~~~Range^~~~~~~~8-9^~~~~~~Ru^~~~~~~~0^~~~~~~~~Режим: повторитель^~~~~~~~1^~~~~~~~~Режим: с фиксацией^~~~~~~~2^~~~~~~~~Режим: импульс^~~~~~~~3^~~~~~~~~Режим: мигание',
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
