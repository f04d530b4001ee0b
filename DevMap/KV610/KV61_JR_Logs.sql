-- The KV61-JR journals and oscillograms, after KV61_JR.sql: the journals' counters, the alarm line with
-- its phasors and the computed line values and impedances, the event record with its lists and the
-- structures of the events' values; the oscillograms' count and busy marker, the ten channels'
-- calibration, the list record and the sample of the oscillograph, the COMTRADE template.
PRAGMA encoding = 'UTF-8';
BEGIN TRANSACTION;
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('Log_Alarm_Count', 1296, -1, 3, 0, 2, 1, 'num', 'tnCount', 'Записей в журнале аварий', 'Alarm records', 'Записів у журналі аварій'),
    ('Log_Alarm_Change', 1297, -1, 3, 0, 2, 1, 'num', 'tnCount', 'Изменение журнала аварий', 'Alarm journal change', 'Зміна журналу аварій'),
    ('Log_Event_Count', 1298, -1, 3, 0, 2, 1, 'num', 'tnCount', 'Записей в журнале событий', 'Event records', 'Записів у журналі подій'),
    ('Log_Event_Change', 1299, -1, 3, 0, 2, 1, 'num', 'tnCount', 'Изменение журнала событий', 'Event journal change', 'Зміна журналу подій');
INSERT INTO TypeNumber (NumName, MinValue, MaxValue, IntPart, realPart, Step, Multiplier, Format) VALUES
    ('tnCount', 0, 65535, 2, 0, 1, 1, NULL),
    ('tnLogByte', 0, 255, 1, 0, 1, 1, NULL),
    ('tnLogLkz', 0, 65535, 2, 0, 1, 0.1, '%.1f'),
    ('tnLogAnalog', 0, 65535, 2, 0, 1, 0.01, '%.2f'),
    ('tnLogAngle', -3600, 3600, 2, 0, 1, 0.1, '%.1f');

-- The alarm line as the journal page lays it out (the relay's 100 bytes after the number): code, date,
-- group, the stage's mode and acceleration flags, the fault distance and the eight recorded phasors;
-- the computed columns have no bytes (offset -1).
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua) VALUES
    ('sAlarmLog', 'ItemNumber', 0, 2, 'num', 'tnCount', '№', 'No.', '№'),
    ('sAlarmLog', 'Code', 2, 1, 'list', 'lstAlarmCode', 'Событие', 'Event', 'Подія'),
    ('sAlarmLog', 'DateTime', 3, 8, 'none', '', 'Дата и время', 'Date and time', 'Дата і час'),
    ('sAlarmLog', 'UstGroup', 11, 1, 'num', 'tnLogByte', 'Группа уставок', 'Settings group', 'Група уставок'),
    ('sAlarmLog', 'State', 12, 1, 'num', 'tnLogByte', 'Режим МТЗ', 'Overcurrent mode', 'Режим МСЗ'),
    ('sAlarmLog', 'Fast', 13, 1, 'num', 'tnLogByte', 'Ускорение', 'Acceleration', 'Прискорення'),
    ('sAlarmLog', 'Analog_Lkz', 14, 2, 'num', 'tnLogLkz', 'Lкз, км', 'Lsc, km', 'Lкз, км');
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua)
WITH p(i, x) AS (VALUES (0, 'Ua'), (1, 'Ub'), (2, 'Uc'), (3, 'Ia'), (4, 'Ib'), (5, 'Ic'), (6, '3Io'), (7, '3Uo'))
SELECT 'sAlarmLog', 'Analog_' || x || '_Value', 16 + 4 * i, 2, 'num', 'tnLogAnalog', x, x, x FROM p
UNION ALL SELECT 'sAlarmLog', 'Analog_' || x || '_Angle', 18 + 4 * i, 2, 'num', 'tnLogAngle', '∠' || x, '∠' || x, '∠' || x FROM p;
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua)
WITH c(x) AS (VALUES ('Uab'), ('Ubc'), ('Uca'), ('Iab'), ('Ibc'), ('Ica'), ('Zab'), ('Zbc'), ('Zca'), ('Za0'), ('Zb0'),
                     ('Zc0'), ('Z0'))
SELECT 'sAlarmLog', 'Analog_' || x || '_Value', -1, 8, 'none', '', x, x, x FROM c
UNION ALL SELECT 'sAlarmLog', 'Analog_' || x || '_Angle', -1, 8, 'none', '', '∠' || x, '∠' || x, '∠' || x FROM c;
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua) VALUES
    ('sAlarmLog', 'Analog_Ia_Ubc_Angle', -1, 8, 'none', '', '∠Ia-Ubc', '∠Ia-Ubc', '∠Ia-Ubc'),
    ('sAlarmLog', 'Analog_Ib_Uca_Angle', -1, 8, 'none', '', '∠Ib-Uca', '∠Ib-Uca', '∠Ib-Uca'),
    ('sAlarmLog', 'Analog_Ic_Uab_Angle', -1, 8, 'none', '', '∠Ic-Uab', '∠Ic-Uab', '∠Ic-Uab');
-- The codes, the fields that tell the stage's mode and acceleration, the stage's user-name register.
INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES
    ('lstAlarmCode', 1, 'ОЗ 1', 'OZ 1', 'ОЗ 1'),
    ('lstAlarmCode', 2, 'ЗНЗ 1', 'ZNZ 1', 'ЗНЗ 1'),
    ('sLog_Alg_Work', 1, 'UseNameAlg_OZ1', 'UseNameAlg_OZ1', 'UseNameAlg_OZ1'),
    ('sLog_Alg_Work', 2, 'UseNameAlg_ZNZ1', 'UseNameAlg_ZNZ1', 'UseNameAlg_ZNZ1'),
    ('lstAlarmLog_OZ_RegBit', 1, 'State', 'State', 'State'),
    ('lstAlarmLog_Fast_RegBit', 1, 'Fast', 'Fast', 'Fast');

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
-- and operated stages (2: the distance stages, then the earth-fault stages).
CREATE TEMP TABLE JRLogBits (St TEXT, Byte INTEGER, Bit INTEGER, Ru TEXT, En TEXT, Ua TEXT);
INSERT INTO JRLogBits
WITH RECURSIVE b(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM b WHERE k < 47)
SELECT 'sLog_DIs_State', k / 8, k % 8, 'DI' || (k + 1), 'DI' || (k + 1), 'DI' || (k + 1) FROM b WHERE k < 44
UNION ALL SELECT 'sLog_KLs_State', k / 8, k % 8, 'KL' || (k + 1), 'KL' || (k + 1), 'KL' || (k + 1) FROM b WHERE k < 40
UNION ALL SELECT s.st, 0, b.k, 'ОЗ ' || (b.k + 1), 'OZ ' || (b.k + 1), 'ОЗ ' || (b.k + 1)
          FROM b, (SELECT 'sLog_Alg_Start' AS st UNION ALL SELECT 'sLog_Alg_Work') s WHERE b.k < 8
UNION ALL SELECT s.st, 1, b.k, 'ЗНЗ ' || (b.k + 1), 'ZNZ ' || (b.k + 1), 'ЗНЗ ' || (b.k + 1)
          FROM b, (SELECT 'sLog_Alg_Start' AS st UNION ALL SELECT 'sLog_Alg_Work') s WHERE b.k < 4;
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua)
SELECT DISTINCT St, 'B' || Byte, Byte, 1, 'bit', 'bin' || St || '_' || Byte, St, St, St FROM JRLogBits;
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
SELECT 'bin' || St || '_' || Byte, Bit, '', Ru, En, Ua FROM JRLogBits;
DROP TABLE JRLogBits;

INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('Oscil_Count', 1248, -1, 3, 0, 2, 1, 'num', 'tnCount', 'Осциллограмм', 'Oscillograms', 'Осцилограм'),
    ('Oscil_Indicat', 1249, -1, 3, 0, 2, 1, 'num', 'tnCount', 'Индикация осциллографа', 'Oscillograph indication', 'Індикація осцилографа');
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 10)
SELECT printf('CalibFactor_%d', k), 1263 + k, -1, 3, 0, 2, 1, 'num', 'tnCount', 'Калибровка ' || k, 'Calibration ' || k, 'Калібрування ' || k FROM n
UNION ALL SELECT printf('CalibZiro_%d', k), 1279 + k, -1, 3, 0, 2, 1, 'num', 'tnCount', 'Ноль ' || k, 'Zero ' || k, 'Нуль ' || k FROM n;
INSERT INTO TypeNumber (NumName, MinValue, MaxValue, IntPart, realPart, Step, Multiplier, Format) VALUES
    ('tnOscil_K_I', 0, 65535, 2, 0, 1, 0.01, NULL),
    ('tnOscil_K_3I0', 0, 65535, 2, 0, 1, 0.001, NULL),
    ('tnOscil_K_U', 0, 65535, 2, 0, 1, 0.1, NULL);
-- The list record (14 bytes; the index and file number stay hidden in the list) and the sample (36
-- bytes: number, time, the phase and zero-sequence currents and voltages, the low-range zero-sequence
-- voltage, the operating and synchronising voltages, 44 inputs).
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua) VALUES
    ('sOscilInfo', 'Number', 0, 2, 'num', 'tnN', 'Файл', 'File', 'Файл'),
    ('sOscilInfo', 'Index', 2, 2, 'num', 'tnN', 'Индекс', 'Index', 'Індекс'),
    ('sOscilInfo', 'StartTime', 4, 8, 'none', '', 'Начало', 'Start', 'Початок'),
    ('sOscilInfo', 'Lenght', 12, 2, 'num', 'tnN', 'Длительность, с', 'Length, s', 'Тривалість, с'),
    ('sOscill', 'dwNumber', 0, 4, 'none', '', 'Номер', 'Number', 'Номер'),
    ('sOscill', 'dwTime', 4, 4, 'none', '', 'Время', 'Time', 'Час');
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua)
WITH c(i, x) AS (VALUES (0, 'Ia'), (1, 'Ib'), (2, 'Ic'), (3, '3I0'), (4, 'Ua'), (5, 'Ub'), (6, 'Uc'), (7, '3U0'),
                        (8, '3U0L'), (9, 'Uni'), (10, 'Ucx'))
SELECT 'sOscill', x, 8 + 2 * i, 2, 'none', 'fAI', x, x, x FROM c;
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua) VALUES
    ('sOscill', 'DI', 30, 6, 'bit', 'bfDIs', 'Входы', 'Inputs', 'Входи');
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
WITH RECURSIVE b(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM b WHERE k < 43)
SELECT 'bfDIs', k, 'lstBit', 'DI' || (k + 1), 'DI' || (k + 1), 'DI' || (k + 1) FROM b;
-- The COMTRADE 1999 configuration template of the oscillogram page (tokens in braces): ten analog
-- channels and the 44 inputs as digital channels, normally open.
INSERT INTO Storage (Section, "Key", Value)
WITH RECURSIVE d(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM d WHERE k < 44),
     c(n, x, ph, u) AS (VALUES (1, 'Ia', 'A', 'A'), (2, 'Ib', 'B', 'A'), (3, 'Ic', 'C', 'A'), (4, '3I0', 'N', 'A'),
                               (5, 'Ua', 'A', 'V'), (6, 'Ub', 'B', 'V'), (7, 'Uc', 'C', 'V'), (8, '3U0', 'N', 'V'),
                               (9, 'Uni', '', 'V'), (10, 'Ucx', '', 'V'))
SELECT 'frmGetOscil', 'ComTradeConfigFile',
       '{STATION} {DEVNAME},{SN},1999' || char(13, 10) || '54,10A,44D' || char(13, 10) ||
       (SELECT group_concat(n || ',' || x || ',' || ph || ',,' || u || ',{' || x || '_A},{' || x || '_B},0,-32767,32767,{' ||
                            x || '_KT},1,S', char(13, 10)) FROM (SELECT * FROM c ORDER BY n)) || char(13, 10) ||
       (SELECT group_concat(k || ',DI' || k || ',,,0', char(13, 10)) FROM (SELECT k FROM d ORDER BY k)) || char(13, 10) ||
       '50' || char(13, 10) || '1' || char(13, 10) || '1200,{endsamp}' || char(13, 10) ||
       '{dateTimeHome}' || char(13, 10) || '{dateTimeStart}' || char(13, 10) || 'ASCII' || char(13, 10) || '1' || char(13, 10);

-- Emulated: one oscillogram recorded, the oscillograph idle, calibration 20000 and zero 32767; three
-- alarms and two events.
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst)
SELECT Name, zeroblob(Size * Count), 1, NULL, 0 FROM AddressMap WHERE Name NOT IN (SELECT RegName FROM RegData);
UPDATE RegData SET EmulData = X'0003' WHERE RegName = 'Log_Alarm_Count';
UPDATE RegData SET EmulData = X'0002' WHERE RegName = 'Log_Event_Count';
UPDATE RegData SET EmulData = X'0001' WHERE RegName = 'Oscil_Count';
UPDATE RegData SET EmulData = X'4E20' WHERE RegName LIKE 'CalibFactor\_%' ESCAPE '\';
UPDATE RegData SET EmulData = X'7FFF' WHERE RegName LIKE 'CalibZiro\_%' ESCAPE '\';
COMMIT;
