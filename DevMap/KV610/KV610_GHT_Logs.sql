-- The KV610-GHT oscillograms and journals, after KV610_GHT.sql: the oscillograms' count and busy marker,
-- the six channels' calibration, the list record and the sample of the oscillograph, the COMTRADE
-- templates; the journals' counters, the alarm line and the event record with their lists and the
-- structures of the events' values.
PRAGMA encoding = 'UTF-8';
BEGIN TRANSACTION;
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('Oscil_Count', 1248, -1, 3, 0, 2, 1, 'num', 'tnCount', 'Осциллограмм', 'Oscillograms', 'Осцилограм'),
    ('Oscil_Indicat', 1249, -1, 3, 0, 2, 1, 'num', 'tnCount', 'Индикация осциллографа', 'Oscillograph indication', 'Індикація осцилографа');
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 6)
SELECT printf('CalibFactor_%d', k), 1263 + k, -1, 3, 0, 2, 1, 'num', 'tnCalib', 'Калибровка ' || k, 'Calibration ' || k, 'Калібрування ' || k FROM n
UNION ALL SELECT printf('CalibZiro_%d', k), 1279 + k, -1, 3, 0, 2, 1, 'num', 'tnCalib', 'Ноль ' || k, 'Zero ' || k, 'Нуль ' || k FROM n;
INSERT INTO TypeNumber (NumName, MinValue, MaxValue, IntPart, realPart, Step, Multiplier, Format) VALUES
    ('tnCount', 0, 65535, 2, 0, 1, 1, NULL),
    ('tnCalib', 0, 65535, 2, 0, 1, 1, NULL),
    ('tnOscil_K_I', 0, 65535, 2, 0, 1, 0.5, NULL),
    ('tnOscil_K_U', 0, 65535, 2, 0, 1, 0.5, NULL);

-- The list record (14 bytes; the index and file number stay hidden in the list) and the sample (26
-- bytes: number, time, the four channels and their two low-range voltages, 44 inputs).
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua) VALUES
    ('sOscilInfo', 'Index', 0, 2, 'num', 'tnN', 'Индекс', 'Index', 'Індекс'),
    ('sOscilInfo', 'Number', 2, 2, 'num', 'tnN', 'Файл', 'File', 'Файл'),
    ('sOscilInfo', 'StartTime', 4, 8, 'none', '', 'Начало', 'Start', 'Початок'),
    ('sOscilInfo', 'Lenght', 12, 2, 'num', 'tnN', 'Длительность, с', 'Length, s', 'Тривалість, с'),
    ('sOscill', 'dwNumber', 0, 4, 'none', '', 'Номер', 'Number', 'Номер'),
    ('sOscill', 'dwTime', 4, 4, 'none', '', 'Время', 'Time', 'Час'),
    ('sOscill', 'If1', 8, 2, 'none', 'fAI', 'If1', 'If1', 'If1'),
    ('sOscill', 'If2', 10, 2, 'none', 'fAI', 'If2', 'If2', 'If2'),
    ('sOscill', 'Uf1', 12, 2, 'none', 'fAI', 'Uf1', 'Uf1', 'Uf1'),
    ('sOscill', 'Ush', 14, 2, 'none', 'fAI', 'Ush', 'Ush', 'Ush'),
    ('sOscill', 'Uf1L', 16, 2, 'none', 'fAI', 'Uf1L', 'Uf1L', 'Uf1L'),
    ('sOscill', 'UshL', 18, 2, 'none', 'fAI', 'UshL', 'UshL', 'UshL'),
    ('sOscill', 'DI', 20, 6, 'bit', 'bfDIs', 'Входы', 'Inputs', 'Входи');
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
WITH RECURSIVE b(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM b WHERE k < 43)
SELECT 'bfDIs', k, 'lstBit', 'DI' || (k + 1), 'DI' || (k + 1), 'DI' || (k + 1) FROM b;

-- COMTRADE 1999 configuration templates of the oscillogram page, one per language (tokens in braces):
-- four analog channels and the 44 inputs as digital channels, normally open.
INSERT INTO Storage (Section, "Key", Value)
WITH RECURSIVE d(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM d WHERE k < 44)
SELECT 'frmGetOscil', 'ComTradeConfigFile_' || l,
       '{STATION} {DEVNAME},{SN},1999' || char(13, 10) || '48,4A,44D' || char(13, 10) ||
       '1,If1,,,A,{If1_A},{If1_B},0,-32767,32767,{If1_KT},1,S' || char(13, 10) ||
       '2,If2,,,A,{If2_A},{If2_B},0,-32767,32767,{If2_KT},1,S' || char(13, 10) ||
       '3,Uf1,,,V,{Uf1_A},{Uf1_B},0,-32767,32767,{Uf1_KT},1,S' || char(13, 10) ||
       '4,Ush,,,V,{Ush_A},{Ush_B},0,-32767,32767,{Ush_KT},1,S' || char(13, 10) ||
       (SELECT group_concat(k || ',DI' || k || ',,,0', char(13, 10)) FROM (SELECT k FROM d ORDER BY k)) || char(13, 10) ||
       '50' || char(13, 10) || '1' || char(13, 10) || '1200,{endsamp}' || char(13, 10) ||
       '{dateTimeHome}' || char(13, 10) || '{dateTimeStart}' || char(13, 10) || 'ASCII' || char(13, 10) || '1' || char(13, 10)
FROM (SELECT 'Ru' AS l UNION ALL SELECT 'En' UNION ALL SELECT 'Ua');

-- The journals' counters.
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('Log_Alarm_Count', 1296, -1, 3, 0, 2, 1, 'num', 'tnCount', 'Записей в журнале аварий', 'Alarm records', 'Записів у журналі аварій'),
    ('Log_Alarm_Change', 1297, -1, 3, 0, 2, 1, 'num', 'tnCount', 'Изменение журнала аварий', 'Alarm journal change', 'Зміна журналу аварій'),
    ('Log_Event_Count', 1298, -1, 3, 0, 2, 1, 'num', 'tnCount', 'Записей в журнале событий', 'Event records', 'Записів у журналі подій'),
    ('Log_Event_Change', 1299, -1, 3, 0, 2, 1, 'num', 'tnCount', 'Изменение журнала событий', 'Event journal change', 'Зміна журналу подій');
INSERT INTO TypeNumber (NumName, MinValue, MaxValue, IntPart, realPart, Step, Multiplier, Format) VALUES
    ('tnLogByte', 0, 255, 1, 0, 1, 1, NULL),
    ('f20U', 0, 65535, 2, 0, 1, 1, NULL);

-- The alarm line as the journal page lays it out (the relay's 100 bytes after the number): code, date,
-- group, the stage's mode and acceleration flags, the four values in sign and magnitude.
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua) VALUES
    ('sAlarmLog', 'ItemNumber', 0, 2, 'num', 'tnCount', '№', 'No.', '№'),
    ('sAlarmLog', 'Code', 2, 1, 'list', 'lstAlarmCode', 'Событие', 'Event', 'Подія'),
    ('sAlarmLog', 'DateTime', 3, 8, 'none', '', 'Дата и время', 'Date and time', 'Дата і час'),
    ('sAlarmLog', 'UstGroup', 11, 1, 'num', 'tnLogByte', 'Группа уставок', 'Settings group', 'Група уставок'),
    ('sAlarmLog', 'State', 12, 1, 'num', 'tnLogByte', 'Режим МТЗ', 'Overcurrent mode', 'Режим МСЗ'),
    ('sAlarmLog', 'Fast', 13, 1, 'num', 'tnLogByte', 'Ускорение', 'Acceleration', 'Прискорення'),
    ('sAlarmLog', 'Analog_If1', 14, 2, 'num', 'f20U', 'If1', 'If1', 'If1'),
    ('sAlarmLog', 'Analog_If2', 16, 2, 'num', 'f20U', 'If2', 'If2', 'If2'),
    ('sAlarmLog', 'Analog_Uf1', 18, 2, 'num', 'f20U', 'Uf1', 'Uf1', 'Uf1'),
    ('sAlarmLog', 'Analog_Ush', 20, 2, 'num', 'f20U', 'Ush', 'Ush', 'Ush');
-- The codes, the flag that tells the stage's mode and acceleration, the stage's user-name register.
INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES
    ('lstAlarmCode', 1, 'ДЗ/МТЗ 1', 'DZ/MTZ 1', 'ДЗ/МСЗ 1'),
    ('lstAlarmCode', 2, 'ТО 1', 'TO 1', 'СВ 1'),
    ('sLog_Alg_Work', 1, 'UseNameAlg_DZMTZ1', 'UseNameAlg_DZMTZ1', 'UseNameAlg_DZMTZ1'),
    ('sLog_Alg_Work', 2, 'UseNameAlg_TO1', 'UseNameAlg_TO1', 'UseNameAlg_TO1'),
    ('lstAlarmLog_DZ_MTZ', 1, 'State', 'State', 'State'),
    ('lstAlarmLog_Fast', 1, 'Fast', 'Fast', 'Fast');

-- The event record (22 bytes): time, code, and the values before and after the event (the inputs take
-- six bytes each).
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua) VALUES
    ('sEventLog', 'DateTime', 0, 8, 'none', '', 'Дата и время', 'Date and time', 'Дата і час'),
    ('sEventLog', 'Code', 8, 2, 'list', 'lstEventCode', 'Событие', 'Event', 'Подія'),
    ('sEventLog', 'AditionData', 10, 12, 'none', '', 'Данные', 'Data', 'Дані');
INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES
    ('lstEventCode', 1, 'Входы DI', 'DI inputs', 'Входи DI'),
    ('lstEventCode', 2, 'Выходы KL', 'KL outputs', 'Виходи KL'),
    ('lstEventCode', 3, 'Пуск защит', 'Protection start', 'Пуск захистів'),
    ('lstEventCode', 4, 'Работа защит', 'Protection operation', 'Робота захистів'),
    ('lstLogEvent', 1, 'sLog_DIs_State', 'sLog_DIs_State', 'sLog_DIs_State'),
    ('lstLogEvent', 2, 'sLog_KLs_State', 'sLog_KLs_State', 'sLog_KLs_State'),
    ('lstLogEvent', 3, 'sLog_Alg_Start', 'sLog_Alg_Start', 'sLog_Alg_Start'),
    ('lstLogEvent', 4, 'sLog_Alg_Work', 'sLog_Alg_Work', 'sLog_Alg_Work');
-- The values' structures, one bit a channel or stage: 44 inputs (6 bytes), 40 relays (5), the started
-- and operated stages (2: the distance/overcurrent stages, then the cut-offs and voltage stages).
CREATE TEMP TABLE GHTLogBits (St TEXT, Byte INTEGER, Bit INTEGER, Ru TEXT, En TEXT, Ua TEXT);
INSERT INTO GHTLogBits
WITH RECURSIVE b(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM b WHERE k < 47)
SELECT 'sLog_DIs_State', k / 8, k % 8, 'DI' || (k + 1), 'DI' || (k + 1), 'DI' || (k + 1) FROM b WHERE k < 44
UNION ALL SELECT 'sLog_KLs_State', k / 8, k % 8, 'KL' || (k + 1), 'KL' || (k + 1), 'KL' || (k + 1) FROM b WHERE k < 40;
INSERT INTO GHTLogBits
WITH s(st) AS (VALUES ('sLog_Alg_Start'), ('sLog_Alg_Work')),
     a(byte, bit, ru, en, ua) AS (VALUES (0, 0, 'ДЗ/МТЗ 1', 'DZ/MTZ 1', 'ДЗ/МСЗ 1'), (0, 1, 'ДЗ/МТЗ 2', 'DZ/MTZ 2', 'ДЗ/МСЗ 2'),
                                         (0, 2, 'ДЗ/МТЗ 3', 'DZ/MTZ 3', 'ДЗ/МСЗ 3'), (0, 3, 'ДЗ/МТЗ 4', 'DZ/MTZ 4', 'ДЗ/МСЗ 4'),
                                         (0, 4, 'ДЗ/МТЗ 5', 'DZ/MTZ 5', 'ДЗ/МСЗ 5'), (0, 5, 'ДЗ/МТЗ 6', 'DZ/MTZ 6', 'ДЗ/МСЗ 6'),
                                         (0, 6, 'ДЗ/МТЗ 7', 'DZ/MTZ 7', 'ДЗ/МСЗ 7'), (0, 7, 'ДЗ/МТЗ 8', 'DZ/MTZ 8', 'ДЗ/МСЗ 8'),
                                         (1, 0, 'ТО 1', 'TO 1', 'СВ 1'), (1, 1, 'ТО 2', 'TO 2', 'СВ 2'),
                                         (1, 2, 'ЗН 1', 'ZN 1', 'ЗН 1'), (1, 3, 'ЗН 2', 'ZN 2', 'ЗН 2'))
SELECT st, byte, bit, ru, en, ua FROM s, a;
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua)
SELECT DISTINCT St, 'B' || Byte, Byte, 1, 'bit', 'bin' || St || '_' || Byte, St, St, St FROM GHTLogBits;
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
SELECT 'bin' || St || '_' || Byte, Bit, '', Ru, En, Ua FROM GHTLogBits;
DROP TABLE GHTLogBits;

-- Emulated: one oscillogram recorded, the oscillograph idle, calibration 20000 and zero 32767; three
-- alarms and two events.
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst)
SELECT Name, zeroblob(Size * Count), 1, NULL, 0 FROM AddressMap WHERE Name NOT IN (SELECT RegName FROM RegData);
UPDATE RegData SET EmulData = X'0001' WHERE RegName = 'Oscil_Count';
UPDATE RegData SET EmulData = X'0003' WHERE RegName = 'Log_Alarm_Count';
UPDATE RegData SET EmulData = X'0002' WHERE RegName = 'Log_Event_Count';
UPDATE RegData SET EmulData = X'4E20' WHERE RegName LIKE 'CalibFactor\_%' ESCAPE '\';
UPDATE RegData SET EmulData = X'7FFF' WHERE RegName LIKE 'CalibZiro\_%' ESCAPE '\';
COMMIT;
