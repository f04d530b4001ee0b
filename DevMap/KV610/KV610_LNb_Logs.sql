-- The KV610-LNb journals and oscillograms in the model database: the count registers, the calibration
-- of the oscillograph's channels, the record structures and their lists. The relay's map is not
-- published: these addresses and values stand in for it, as in KV610_LNb.sql.
PRAGMA encoding = 'UTF-8';
BEGIN TRANSACTION;

INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('Log_Alarm_Count', 600, -1, 3, 0, 2, 1, 'num', 'tnLogCount', 'Записей в журнале аварий', 'Alarm records', 'Записів у журналі аварій'),
    ('Log_Alarm_Change', 601, -1, 3, 0, 2, 1, 'num', 'tnLogCount', 'Изменение журнала аварий', 'Alarm log change', 'Зміна журналу аварій'),
    ('Log_Event_Count', 602, -1, 3, 0, 2, 1, 'num', 'tnLogCount', 'Записей в журнале событий', 'Event records', 'Записів у журналі подій'),
    ('Log_Event_Change', 603, -1, 3, 0, 2, 1, 'num', 'tnLogCount', 'Изменение журнала событий', 'Event log change', 'Зміна журналу подій'),
    ('Oscil_Count', 604, -1, 3, 0, 2, 1, 'num', 'tnLogCount', 'Записано осциллограмм', 'Oscillograms', 'Записано осцилограм'),
    ('Oscil_Indicat', 605, -1, 3, 0, 2, 1, 'none', '', 'Состояние осциллографа', 'Oscillograph state', 'Стан осцилографа');
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 10)
SELECT 'CalibFactor_' || k, 609 + k, -1, 3, 0, 2, 1, 'num', 'tnLogCount', 'Калибровка канала ' || k,
       'Channel ' || k || ' calibration', 'Калібрування каналу ' || k FROM n
UNION ALL SELECT 'CalibZiro_' || k, 619 + k, -1, 3, 0, 2, 1, 'num', 'tnLogCount', 'Ноль канала ' || k,
       'Channel ' || k || ' zero', 'Нуль каналу ' || k FROM n;

INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst, DevUst_410) VALUES
    ('Log_Alarm_Count', X'0005', 1, NULL, 0, 0),
    ('Log_Alarm_Change', X'0000', 1, NULL, 0, 0),
    ('Log_Event_Count', X'001E', 1, NULL, 0, 0),
    ('Log_Event_Change', X'0000', 1, NULL, 0, 0),
    ('Oscil_Count', X'0002', 1, NULL, 0, 0),
    ('Oscil_Indicat', X'0000', 1, NULL, 0, 0);
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst, DevUst_410)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 10)
SELECT 'CalibFactor_' || k, X'2710', 1, NULL, 0, 0 FROM n
UNION ALL SELECT 'CalibZiro_' || k, X'7FFF', 1, NULL, 0, 0 FROM n;

INSERT INTO TypeNumber (NumName, MinValue, MaxValue, IntPart, realPart, Step, Multiplier, Format) VALUES
    ('tnLogCount', 0, 65535, 2, 0, 1, 1, NULL),
    ('tnLogByte', 0, 255, 1, 0, 1, 1, NULL),
    ('tnLogLkz', 0, 65535, 2, 0, 1, 0.1, '%.1f'),
    ('tnLogAnalog', 0, 65535, 2, 0, 1, 0.01, '%.2f'),
    ('tnLogAngle', -360, 360, 2, 0, 1, 1, '%.0f'),
    ('tnOscil_K_I', 0, 65535, 2, 0, 1, 0.01, NULL),
    ('tnOscil_K_3I0', 0, 65535, 2, 0, 1, 0.001, NULL),
    ('tnOscil_K_U', 0, 65535, 2, 0, 1, 0.1, NULL);

-- The alarm record as the journal page lays it out (102 bytes): number, code, date, then the device's
-- bytes; the calculated columns have no bytes (offset -1).
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua) VALUES
    ('sAlarmLog', 'ItemNumber', 0, 2, 'num', 'tnLogCount', '№', 'No.', '№'),
    ('sAlarmLog', 'Code', 2, 1, 'list', 'lstAlarmCode', 'Событие', 'Event', 'Подія'),
    ('sAlarmLog', 'DateTime', 3, 8, 'none', '', 'Дата и время', 'Date and time', 'Дата і час'),
    ('sAlarmLog', 'UstGroup', 11, 1, 'num', 'tnLogByte', 'Группа уставок', 'Settings group', 'Група уставок'),
    ('sAlarmLog', 'Analog_Lkz', 12, 2, 'num', 'tnLogLkz', 'Lкз, км', 'Lsc, km', 'Lкз, км'),
    ('sAlarmLog', 'Flags_Fast', 14, 1, 'bit', 'binAlarmFast', 'Ускорение', 'Acceleration', 'Прискорення'),
    ('sAlarmLog', 'Flags_OZ', 15, 1, 'bit', 'binAlarmOZ', 'Режим МТЗ', 'Overcurrent mode', 'Режим МСЗ'),
    ('sAlarmLog', '_Reserve1', 16, 7, 'none', '', 'Резерв', 'Reserve', 'Резерв');
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua)
WITH p(i, x) AS (VALUES (0, 'Ua'), (1, 'Ub'), (2, 'Uc'), (3, 'Ia'), (4, 'Ib'), (5, 'Ic'), (6, '3Io'), (7, '3Uo'))
SELECT 'sAlarmLog', 'Analog_' || x || '_Value', 23 + 4 * i, 2, 'num', 'tnLogAnalog', x, x, x FROM p
UNION ALL SELECT 'sAlarmLog', 'Analog_' || x || '_Angle', 25 + 4 * i, 2, 'num', 'tnLogAngle', '∠' || x, '∠' || x, '∠' || x FROM p;
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua) VALUES
    ('sAlarmLog', '_Reserve2', 55, 47, 'none', '', 'Резерв', 'Reserve', 'Резерв');
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua)
WITH c(x) AS (VALUES ('Uab'), ('Ubc'), ('Uca'), ('Iab'), ('Ibc'), ('Ica'), ('Zab'), ('Zbc'), ('Zca'), ('Za0'), ('Zb0'),
                     ('Zc0'), ('Z0'))
SELECT 'sAlarmLog', 'Analog_' || x || '_Value', -1, 8, 'none', '', x, x, x FROM c
UNION ALL SELECT 'sAlarmLog', 'Analog_' || x || '_Angle', -1, 8, 'none', '', '∠' || x, '∠' || x, '∠' || x FROM c;
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua) VALUES
    ('sAlarmLog', 'Analog_Ia_Ubc_Angle', -1, 8, 'none', '', '∠Ia-Ubc', '∠Ia-Ubc', '∠Ia-Ubc'),
    ('sAlarmLog', 'Analog_Ib_Uca_Angle', -1, 8, 'none', '', '∠Ib-Uca', '∠Ib-Uca', '∠Ib-Uca'),
    ('sAlarmLog', 'Analog_Ic_Uab_Angle', -1, 8, 'none', '', '∠Ic-Uab', '∠Ic-Uab', '∠Ic-Uab');
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua) VALUES
    ('binAlarmFast', 0, '', 'Ускорение', 'Acceleration', 'Прискорення'),
    ('binAlarmOZ', 0, '', 'Режим МТЗ', 'Overcurrent mode', 'Режим МСЗ');
INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES
    ('lstAlarmLog_OZ_RegBit', 1, 'Flags_OZ[0]', 'Flags_OZ[0]', 'Flags_OZ[0]'),
    ('lstAlarmLog_Fast_RegBit', 1, 'Flags_Fast[0]', 'Flags_Fast[0]', 'Flags_Fast[0]');
INSERT INTO TypeList (ListName, Value, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 8)
SELECT 'lstAlarmCode', k, 'Срабатывание ОЗ' || k, 'OZ' || k || ' operation', 'Спрацювання ОЗ' || k FROM n
UNION ALL SELECT 'sLog_Alg_Work', k, 'UseNameAlg_OZ' || k, 'UseNameAlg_OZ' || k, 'UseNameAlg_OZ' || k FROM n;

-- The event record: time, code and the values before and after.
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua) VALUES
    ('sEventLog', 'DateTime', 0, 8, 'none', '', 'Дата и время', 'Date and time', 'Дата і час'),
    ('sEventLog', 'Code', 8, 2, 'list', 'lstEventCode', 'Событие', 'Event', 'Подія'),
    ('sEventLog', 'AditionData', 10, 8, 'none', '', 'Данные', 'Data', 'Дані');
INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES
    ('lstEventCode', 1, 'Входы DI', 'DI inputs', 'Входи DI'),
    ('lstEventCode', 2, 'Выходы KL', 'KL outputs', 'Виходи KL'),
    ('lstEventCode', 3, 'Работа защит', 'Protection operation', 'Робота захистів'),
    ('lstEventCode', 4, 'Квитирование', 'Acknowledgement', 'Квитування'),
    ('lstEventCode', 5, 'Перезапуск', 'Restart', 'Перезапуск'),
    ('lstLogEvent', 1, 'sLog_DIs_State', 'sLog_DIs_State', 'sLog_DIs_State'),
    ('lstLogEvent', 2, 'sLog_KLs_State', 'sLog_KLs_State', 'sLog_KLs_State'),
    ('lstLogEvent', 3, 'sLog_Alg_Work', 'sLog_Alg_Work', 'sLog_Alg_Work'),
    ('lstLogEvent', 4, 'sLog_Kvit', 'sLog_Kvit', 'sLog_Kvit'),
    ('lstLogEvent', 5, '', '', '');

-- Oscillograms: the list record and the sample (30 bytes).
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua) VALUES
    ('sOscilInfo', 'Number', 0, 2, 'num', 'tnLogCount', 'Файл', 'File', 'Файл'),
    ('sOscilInfo', 'Index', 2, 2, 'num', 'tnLogCount', 'Индекс', 'Index', 'Індекс'),
    ('sOscilInfo', 'StartTime', 4, 8, 'none', '', 'Начало', 'Start', 'Початок'),
    ('sOscilInfo', 'Lenght', 12, 2, 'num', 'tnLogCount', 'Длительность, с', 'Length, s', 'Тривалість, с');
-- COMTRADE 1999 configuration templates of the oscillogram page, one per language (tokens in braces).
INSERT INTO Storage (Section, "Key", Value)
SELECT 'frmGetOscil', 'ComTradeConfigFile_' || l, '{STATION},{DEVNAME} {SN},1999' || char(13, 10) || '26,10A,16D' || char(13, 10) || '1,Ia,A,,A,{Ia_A},{Ia_B},0,-32767,32767,{Ia_KT},1,S' || char(13, 10) || '2,Ib,B,,A,{Ib_A},{Ib_B},0,-32767,32767,{Ib_KT},1,S' || char(13, 10) || '3,Ic,C,,A,{Ic_A},{Ic_B},0,-32767,32767,{Ic_KT},1,S' || char(13, 10) || '4,3I0,N,,A,{3I0_A},{3I0_B},0,-32767,32767,{3I0_KT},1,S' || char(13, 10) || '5,Ua,A,,V,{Ua_A},{Ua_B},0,-32767,32767,{Ua_KT},1,S' || char(13, 10) || '6,Ub,B,,V,{Ub_A},{Ub_B},0,-32767,32767,{Ub_KT},1,S' || char(13, 10) || '7,Uc,C,,V,{Uc_A},{Uc_B},0,-32767,32767,{Uc_KT},1,S' || char(13, 10) || '8,3U0,N,,V,{3U0_A},{3U0_B},0,-32767,32767,{3U0_KT},1,S' || char(13, 10) || '9,Uni,,,V,{Uni_A},{Uni_B},0,-32767,32767,{Uni_KT},1,S' || char(13, 10) || '10,Ucx,,,V,{Ucx_A},{Ucx_B},0,-32767,32767,{Ucx_KT},1,S' || char(13, 10) || '1,DI1 {UseNameAlg_DI01},,,0' || char(13, 10) || '2,DI2 {UseNameAlg_DI02},,,0' || char(13, 10) || '3,DI3 {UseNameAlg_DI03},,,0' || char(13, 10) || '4,DI4 {UseNameAlg_DI04},,,0' || char(13, 10) || '5,DI5 {UseNameAlg_DI05},,,0' || char(13, 10) || '6,DI6 {UseNameAlg_DI06},,,0' || char(13, 10) || '7,DI7 {UseNameAlg_DI07},,,0' || char(13, 10) || '8,DI8 {UseNameAlg_DI08},,,0' || char(13, 10) || '9,DI9 {UseNameAlg_DI09},,,0' || char(13, 10) || '10,DI10 {UseNameAlg_DI10},,,0' || char(13, 10) || '11,DI11 {UseNameAlg_DI11},,,0' || char(13, 10) || '12,DI12 {UseNameAlg_DI12},,,0' || char(13, 10) || '13,DI13 {UseNameAlg_DI13},,,0' || char(13, 10) || '14,DI14 {UseNameAlg_DI14},,,0' || char(13, 10) || '15,DI15 {UseNameAlg_DI15},,,0' || char(13, 10) || '16,DI16 {UseNameAlg_DI16},,,0' || char(13, 10) || '50' || char(13, 10) || '1' || char(13, 10) || '1200,{endsamp}' || char(13, 10) || '{dateTimeHome}' || char(13, 10) || '{dateTimeStart}' || char(13, 10) || 'ASCII' || char(13, 10) || '1' FROM (SELECT 'Ru' AS l UNION ALL SELECT 'En' UNION ALL SELECT 'Ua');

-- The oscillogram sample (30 bytes): number, time, ten analog channels, sixteen inputs.
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua) VALUES
    ('sOscill', 'dwNumber', 0, 4, 'none', '', 'Номер', 'Number', 'Номер'),
    ('sOscill', 'dwTime', 4, 4, 'none', '', 'Время', 'Time', 'Час');
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua)
WITH c(i, x) AS (VALUES (0, 'Ia'), (1, 'Ib'), (2, 'Ic'), (3, '3I0'), (4, 'Ua'), (5, 'Ub'), (6, 'Uc'), (7, '3U0'),
                        (8, 'Uni'), (9, 'Ucx'))
SELECT 'sOscill', x, 8 + 2 * i, 2, 'none', 'fAI', x, x, x FROM c;
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua) VALUES
    ('sOscill', 'DIs', 28, 2, 'bit', 'binOscDIs', 'Входы', 'Inputs', 'Входи');
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM n WHERE k < 15)
SELECT 'binOscDIs', k, '', 'DI' || (k + 1), 'DI' || (k + 1), 'DI' || (k + 1) FROM n;
-- The values an event carries before and after it: 32 bits of inputs, relays or stages, or a source.
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
WITH RECURSIVE b(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM b WHERE k < 31),
     s(p, n) AS (VALUES ('DI', 'DI'), ('KL', 'KL'), ('OZ', 'ОЗ'), ('AS', 'Пуск ОЗ'))
SELECT 'binLog' || p || (k / 8 + 1), k % 8, '', n || (k + 1), replace(n, 'ОЗ', 'OZ') || (k + 1), n || (k + 1) FROM s, b;
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE i(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM i WHERE k < 3),
     s(st, p) AS (VALUES ('sLog_DIs_State', 'DI'), ('sLog_KLs_State', 'KL'), ('sLog_Alg_Work', 'OZ'),
                         ('sLog_Alg_Start', 'AS'))
SELECT st, p || '_' || (k + 1), k, 1, 'bit', 'binLog' || p || (k + 1), p, p, p FROM s, i;
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua) VALUES
    ('sLog_Kvit', 'Source', 0, 1, 'list', 'lstKvitSource', 'Источник', 'Source', 'Джерело'),
    ('sLog_Kvit', '_Reserve', 1, 3, 'none', '', 'Резерв', 'Reserve', 'Резерв');
INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES
    ('lstKvitSource', 0, 'Кнопка', 'Button', 'Кнопка'), ('lstKvitSource', 1, 'Вход DI', 'DI input', 'Вхід DI'),
    ('lstKvitSource', 2, 'Связь', 'Communication', 'Зв''язок');
COMMIT;
