-- The KV610-W4 and KV610-W5 journals and oscillograms in the model databases, after KV610_W4W5.sql: the
-- alarm line and the event record with their lists, the structures of the events' values, the oscillogram
-- structures, coefficients and templates (the user-defined names they read are KV610_W4W5.sql's). The model
-- files add the alarm line's reserve (W4's record is 72 bytes, W5's 82). The relay's map is not published:
-- these addresses and values stand in for it.
PRAGMA encoding = 'UTF-8';
BEGIN TRANSACTION;

INSERT INTO TypeNumber (NumName, MinValue, MaxValue, IntPart, realPart, Step, Multiplier, Format) VALUES
    ('tnLogByte', 0, 255, 1, 0, 1, 1, NULL),
    ('tnLogLkz', 0, 65535, 2, 0, 1, 0.1, '%.1f'),
    ('tnLogAnalog', 0, 65535, 2, 0, 1, 0.01, '%.2f');

-- The alarm line as the journal page lays it out: number, code, date, group, the acceleration bits, the
-- distance and the twelve channels; the model file adds the reserve up to the line's end.
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua) VALUES
    ('sAlarmLog', 'ItemNumber', 0, 2, 'num', 'tnCount', '№', 'No.', '№'),
    ('sAlarmLog', 'Code', 2, 1, 'list', 'lstAlarmCode', 'Событие', 'Event', 'Подія'),
    ('sAlarmLog', 'DateTime', 3, 8, 'none', '', 'Дата и время', 'Date and time', 'Дата і час'),
    ('sAlarmLog', 'UstGroup', 11, 1, 'num', 'tnLogByte', 'Группа уставок', 'Settings group', 'Група уставок'),
    ('sAlarmLog', 'FastBits', 12, 1, 'bit', 'binAlarmFastW4', 'Ускорение', 'Acceleration', 'Прискорення'),
    ('sAlarmLog', '_Reserve1', 13, 8, 'none', '', 'Резерв', 'Reserve', 'Резерв'),
    ('sAlarmLog', 'Analog_Lkz', 21, 2, 'num', 'tnLogLkz', 'Lкз, км', 'Lsc, km', 'Lкз, км');
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua)
WITH c(i, x) AS (VALUES (0, 'Ian'), (1, 'Ibn'), (2, 'Icn'), (3, 'Iak'), (4, 'Ibk'), (5, 'Ick'), (6, '3I0'), (7, 'Ua'),
                        (8, 'Ub'), (9, 'Uc'), (10, '3U0'), (11, 'Uf'))
SELECT 'sAlarmLog', 'Analog_' || x, 23 + 2 * i, 2, 'num', 'tnLogAnalog', x, x, x FROM c;
-- The acceleration bits: one per MTZ stage.
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
WITH RECURSIVE b(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM b WHERE k < 3)
SELECT 'binAlarmFastW4', k, '', 'Ускорение МТЗ' || (k + 1), 'MTZ' || (k + 1) || ' acceleration',
       'Прискорення МСЗ' || (k + 1) FROM b;
-- The alarm codes, the acceleration bit of each MTZ stage's code and the stage's user-name register.
INSERT INTO TypeList (ListName, Value, Ru, En, Ua)
WITH s(v, ru, en, ua, reg) AS (VALUES (1, 'Срабатывание МТЗ1', 'MTZ1 operation', 'Спрацювання МСЗ1', 'UseNameAlg_MTZ1'),
                                      (2, 'Срабатывание МТЗ2', 'MTZ2 operation', 'Спрацювання МСЗ2', 'UseNameAlg_MTZ2'),
                                      (3, 'Срабатывание МТЗ3', 'MTZ3 operation', 'Спрацювання МСЗ3', 'UseNameAlg_MTZ3'),
                                      (4, 'Срабатывание МТЗ4', 'MTZ4 operation', 'Спрацювання МСЗ4', 'UseNameAlg_MTZ4'),
                                      (5, 'Срабатывание КАМ1', 'KAM1 operation', 'Спрацювання КАМ1', 'UseNameAlg_KAM1'),
                                      (6, 'Срабатывание ЗНЗ1', 'ZNZ1 operation', 'Спрацювання ЗНЗ1', 'UseNameAlg_ZNZ1'),
                                      (7, 'Срабатывание ЗОБР1', 'OBR1 operation', 'Спрацювання ЗОБР1', 'UseNameAlg_OBR1'),
                                      (8, 'Срабатывание ЗМТ', 'ZMT operation', 'Спрацювання ЗМТ', 'UseNameAlg_ZMT'),
                                      (9, 'Срабатывание УРОВ', 'UROV operation', 'Спрацювання ПРВВ', 'UseNameAlg_UROV'))
SELECT 'lstAlarmCode', v, ru, en, ua FROM s
UNION ALL SELECT 'sLog_Alg_Work', v, reg, reg, reg FROM s
UNION ALL SELECT 'lstAlarmLog_Fast_RegBit', v, 'FastBits[' || (v - 1) || ']', 'FastBits[' || (v - 1) || ']',
                 'FastBits[' || (v - 1) || ']' FROM s WHERE v <= 4;

-- The event record (22 bytes): time, code, and the values before and after the event; a protection
-- operation keeps after them which stages operated accelerated.
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua) VALUES
    ('sEventLog', 'DateTime', 0, 8, 'none', '', 'Дата и время', 'Date and time', 'Дата і час'),
    ('sEventLog', 'Code', 8, 2, 'list', 'lstEventCode', 'Событие', 'Event', 'Подія'),
    ('sEventLog', 'AditionData', 10, 12, 'none', '', 'Данные', 'Data', 'Дані');
INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES
    ('lstEventCode', 1, 'Входы DI', 'DI inputs', 'Входи DI'),
    ('lstEventCode', 2, 'Выходы KL', 'KL outputs', 'Виходи KL'),
    ('lstEventCode', 3, 'Пуск защит', 'Protection start', 'Пуск захистів'),
    ('lstEventCode', 12, 'Работа защит', 'Protection operation', 'Робота захистів'),
    ('lstLogEvent', 1, 'sLog_DIs_State', 'sLog_DIs_State', 'sLog_DIs_State'),
    ('lstLogEvent', 2, 'sLog_KLs_State', 'sLog_KLs_State', 'sLog_KLs_State'),
    ('lstLogEvent', 3, 'sLog_Alg_Start', 'sLog_Alg_Start', 'sLog_Alg_Start'),
    ('lstLogEvent', 12, 'sLog_Alg_Work', 'sLog_Alg_Work', 'sLog_Alg_Work');
-- The values' structures, one bit a channel or stage: inputs (5 bytes), relays (4), started and operated
-- stages (5 each; byte 1 the MTZ stages).
CREATE TEMP TABLE W4W5LogBits (St TEXT, Byte INTEGER, Bit INTEGER, Ru TEXT, En TEXT, Ua TEXT);
INSERT INTO W4W5LogBits
WITH RECURSIVE b(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM b WHERE k < 39)
SELECT 'sLog_DIs_State', k / 8, k % 8, 'DI' || (k + 1), 'DI' || (k + 1), 'DI' || (k + 1) FROM b WHERE k < 33
UNION ALL SELECT 'sLog_KLs_State', k / 8, k % 8, 'KL' || (k + 1), 'KL' || (k + 1), 'KL' || (k + 1) FROM b WHERE k < 30;
INSERT INTO W4W5LogBits
WITH s(st) AS (VALUES ('sLog_Alg_Start'), ('sLog_Alg_Work')),
     a(byte, bit, ru, en, ua) AS (VALUES (0, 0, 'ЛЗШ', 'LZSh', 'ЛЗШ'), (0, 1, 'УРОВ', 'UROV', 'ПРВВ'), (0, 2, 'АПВ', 'APV', 'АПВ'),
                                         (1, 0, 'МТЗ1', 'MTZ1', 'МСЗ1'), (1, 1, 'МТЗ2', 'MTZ2', 'МСЗ2'),
                                         (1, 2, 'МТЗ3', 'MTZ3', 'МСЗ3'), (1, 3, 'МТЗ4', 'MTZ4', 'МСЗ4'),
                                         (2, 0, 'КАМ1', 'KAM1', 'КАМ1'), (2, 1, 'КАМ2', 'KAM2', 'КАМ2'),
                                         (2, 2, 'КАМ3', 'KAM3', 'КАМ3'), (3, 0, 'ЗНЗ1', 'ZNZ1', 'ЗНЗ1'),
                                         (3, 1, 'ЗНЗ2', 'ZNZ2', 'ЗНЗ2'), (3, 2, 'ЗНЗ3', 'ZNZ3', 'ЗНЗ3'),
                                         (4, 0, 'ЗМТ', 'ZMT', 'ЗМТ'), (4, 1, 'ЗОБР', 'OBR', 'ЗОБР'))
SELECT st, byte, bit, ru, en, ua FROM s, a;
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua)
SELECT DISTINCT St, 'B' || Byte, Byte, 1, 'bit', 'bin' || St || '_' || Byte, St, St, St FROM W4W5LogBits;
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
SELECT 'bin' || St || '_' || Byte, Bit, '', Ru, En, Ua FROM W4W5LogBits;
DROP TABLE W4W5LogBits;
-- Oscillograms: the list record (14 bytes) and the sample (42 bytes, three whole in a record of 64
-- registers): number, time, the twelve channels, the inputs' and relays' bits.
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua) VALUES
    ('sOscilInfo', 'Number', 0, 2, 'num', 'tnCount', 'Файл', 'File', 'Файл'),
    ('sOscilInfo', 'Index', 2, 2, 'num', 'tnCount', 'Индекс', 'Index', 'Індекс'),
    ('sOscilInfo', 'StartTime', 4, 8, 'none', '', 'Начало', 'Start', 'Початок'),
    ('sOscilInfo', 'Lenght', 12, 2, 'num', 'tnCount', 'Длительность, с', 'Length, s', 'Тривалість, с'),
    ('sOscill', 'dwNumber', 0, 4, 'none', '', 'Номер', 'Number', 'Номер'),
    ('sOscill', 'dwTime', 4, 4, 'none', '', 'Время', 'Time', 'Час'),
    ('sOscill', 'DIs', 32, 5, 'bit', 'binOscDIsW4', 'Входы', 'Inputs', 'Входи'),
    ('sOscill', 'KLs', 37, 4, 'bit', 'binOscKLsW4', 'Реле', 'Relays', 'Реле'),
    ('sOscill', '_Reserve', 41, 1, 'none', '', 'Резерв', 'Reserve', 'Резерв');
CREATE TEMP TABLE W4W5OscChannels (n INTEGER, Name TEXT, Ph TEXT, Unit TEXT);
INSERT INTO W4W5OscChannels VALUES
    (1, 'Ian', 'A', 'A'), (2, 'Ibn', 'B', 'A'), (3, 'Icn', 'C', 'A'), (4, 'Iak', 'A', 'A'), (5, 'Ibk', 'B', 'A'),
    (6, 'Ick', 'C', 'A'), (7, '3I0', 'N', 'A'), (8, 'Ua', 'A', 'V'), (9, 'Ub', 'B', 'V'), (10, 'Uc', 'C', 'V'),
    (11, '3U0', 'N', 'V'), (12, 'Uf', '', 'V');
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua)
SELECT 'sOscill', Name, 8 + 2 * (n - 1), 2, 'none', 'fAI', Name, Name, Name FROM W4W5OscChannels;
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
WITH RECURSIVE b(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM b WHERE k < 32)
SELECT 'binOscDIsW4', k, '', 'DI' || (k + 1), 'DI' || (k + 1), 'DI' || (k + 1) FROM b
UNION ALL SELECT 'binOscKLsW4', k, '', 'KL' || (k + 1), 'KL' || (k + 1), 'KL' || (k + 1) FROM b WHERE k < 30;
-- The channels' coefficients: phase and zero-sequence currents, phase and zero-sequence voltages.
INSERT INTO TypeNumber (NumName, MinValue, MaxValue, IntPart, realPart, Step, Multiplier, Format) VALUES
    ('tnOscil_K_I_1', 0, 65535, 2, 0, 1, 0.01, NULL),
    ('tnOscil_K_I_2', 0, 65535, 2, 0, 1, 0.001, NULL),
    ('tnOscil_K_U_1', 0, 65535, 2, 0, 1, 0.01, NULL),
    ('tnOscil_K_U_2', 0, 65535, 2, 0, 1, 0.01, NULL);
-- COMTRADE 1999 configuration templates, one per language (tokens in braces): 12 analog channels, the 33
-- inputs and 30 relays with their user names.
CREATE TEMP TABLE W4W5OscLines (k INTEGER PRIMARY KEY, Line TEXT);
INSERT INTO W4W5OscLines (Line) VALUES ('{STATION},{DEVNAME} {SN},1999'), ('75,12A,63D');
INSERT INTO W4W5OscLines (Line)
SELECT n || ',' || Name || ',' || Ph || ',,' || Unit || ',{' || Name || '_A},{' || Name || '_B},0,-32767,32767,{' || Name
       || '_KT},1,S' FROM W4W5OscChannels ORDER BY n;
INSERT INTO W4W5OscLines (Line)
WITH RECURSIVE d(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM d WHERE k < 63)
SELECT k || ',' || CASE WHEN k <= 33 THEN printf('DI%d {UseNameAlg_DI%02d}', k, k)
                        ELSE printf('KL%d {UseNameAlg_KL%02d}', k - 33, k - 33) END || ',,,0' FROM d ORDER BY k;
INSERT INTO W4W5OscLines (Line) VALUES ('50'), ('1'), ('1200,{endsamp}'), ('{dateTimeHome}'), ('{dateTimeStart}'),
    ('ASCII'), ('1');
INSERT INTO Storage (Section, "Key", Value)
SELECT 'frmGetOscil', 'ComTradeConfigFile_' || l.l, (SELECT group_concat(Line, char(13, 10)) FROM (SELECT Line FROM W4W5OscLines ORDER BY k))
FROM (SELECT 'Ru' AS l UNION ALL SELECT 'En' UNION ALL SELECT 'Ua') AS l;
DROP TABLE W4W5OscLines;
DROP TABLE W4W5OscChannels;
COMMIT;
