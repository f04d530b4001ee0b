-- The KV610-GYD registers of the measurement, remote-control, oscillogram and journal pages, after
-- KV610_GYD_Config.sql.
PRAGMA encoding = 'UTF-8';
BEGIN TRANSACTION;
-- The model file's version with the page registers.
UPDATE Storage SET Value = '4' WHERE Section = 'Model' AND "Key" = 'Version';

-- Measurement and remote control
-- The clock at 0x0800; the states (0/1, the channel's number as its index) of the inputs from 0x0880 (DI45-DI49
-- the breaker-control inputs), the relays from 0x08C0 (KL41, KL42 the breaker's coils), the LEDs from 0x08F0
-- and the analog part at 0x08FE; the commands from 0x0900, each written alone with function 16 (FF 00 or
-- 00 00); the breaker position word; the measured values from 0x0A00 with the telemeasurement list.
INSERT INTO TypeNumber (NumName, MinValue, MaxValue, IntPart, realPart, Step, Multiplier, Format) VALUES
    ('tnState', 0, 1, 2, 0, 1, 1, NULL),
    ('tnMeasI', 0, 65535, 2, 0, 1, 0.01, '%.2f'),
    ('tnMeasU', 0, 65535, 2, 0, 1, 0.01, '%.2f');
-- Bits counted from the register's last byte: bit 0 of the register is bit 8 of the type's numbering.
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
WITH RECURSIVE b(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM b WHERE k < 15)
SELECT 'bfStatusDI33_44', CASE WHEN k < 8 THEN k + 8 ELSE k - 8 END, 'lstBit',
       CASE WHEN k < 12 THEN 'DI' || (k + 33) WHEN k = 12 THEN 'РПО' WHEN k = 13 THEN 'РПВ' ELSE 'Резерв' END,
       CASE WHEN k < 12 THEN 'DI' || (k + 33) WHEN k = 12 THEN 'Breaker open' WHEN k = 13 THEN 'Breaker closed'
            ELSE 'Spare' END,
       CASE WHEN k < 12 THEN 'DI' || (k + 33) WHEN k = 12 THEN 'РПО' WHEN k = 13 THEN 'РПВ' ELSE 'Резерв' END FROM b;
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 49)
SELECT printf('MEAS_DI%02d', k), 2175 + k, k, 3, 0, 2, 1, 'num', 'tnState', 'Состояние DI' || k, 'State of DI' || k, 'Стан DI' || k FROM n
UNION ALL SELECT printf('MEAS_KL%02d', k), 2239 + k, k, 3, 0, 2, 1, 'num', 'tnState', 'Состояние KL' || k, 'State of KL' || k, 'Стан KL' || k FROM n WHERE k <= 42
UNION ALL SELECT printf('MEAS_VD%02d', k), 2287 + k, k, 3, 0, 2, 1, 'num', 'tnState', 'Состояние VD' || k, 'State of VD' || k, 'Стан VD' || k FROM n WHERE k <= 14
UNION ALL SELECT printf('TU_KL%02d', k), 2303 + k, k, 3, 16, 2, 1, 'none', '', 'ТУ KL' || k, 'Command KL' || k, 'ТК KL' || k FROM n WHERE k <= 40;
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('Meas_DateTime_YearMonth', 2048, -1, 3, 16, 2, 1, 'none', '', 'Год, месяц', 'Year, month', 'Рік, місяць'),
    ('Meas_DateTime_DayHour', 2049, -1, 3, 16, 2, 1, 'none', '', 'День, час', 'Day, hour', 'День, година'),
    ('Meas_DateTime_MinSec', 2050, -1, 3, 16, 2, 1, 'none', '', 'Минуты, секунды', 'Minutes, seconds', 'Хвилини, секунди'),
    ('MEAS_AI', 2302, -1, 3, 0, 2, 1, 'num', 'tnState', 'Исправность аналоговой части', 'Analog part sound', 'Справність аналогової частини'),
    ('TU_OscilStart', 2344, -1, 3, 16, 2, 1, 'none', '', 'ТУ пуск осциллографа', 'Start oscillograph', 'ТК пуск осцилографа'),
    ('TU_Q_On', 2345, -1, 3, 16, 2, 1, 'none', '', 'ТУ включить выключатель', 'Close breaker', 'ТК увімкнути вимикач'),
    ('TU_Q_Off', 2346, -1, 3, 16, 2, 1, 'none', '', 'ТУ отключить выключатель', 'Open breaker', 'ТК вимкнути вимикач'),
    ('STATUS_DI_33_44_RPO', 2347, -1, 3, 0, 2, 1, 'bit', 'bfStatusDI33_44', 'Состояние DI33-DI44, РПО', 'State of DI33-DI44, RPO', 'Стан DI33-DI44, РПО'),
    ('TU_REL_On', 2348, -1, 3, 16, 2, 1, 'none', '', 'ТУ включить разъединитель', 'Close disconnector', 'ТК увімкнути роз''єднувач'),
    ('TU_REL_Off', 2349, -1, 3, 16, 2, 1, 'none', '', 'ТУ отключить разъединитель', 'Open disconnector', 'ТК вимкнути роз''єднувач'),
    ('TU_Kvit', 2350, -1, 3, 16, 2, 1, 'none', '', 'ТУ квитирование', 'Acknowledge command', 'ТК квитування'),
    ('MEAS_Ia', 2560, -1, 3, 0, 2, 1, 'num', 'tnMeasI', 'Ia', 'Ia', 'Ia'),
    ('MEAS_Ib', 2561, -1, 3, 0, 2, 1, 'num', 'tnMeasI', 'Ib', 'Ib', 'Ib'),
    ('MEAS_Ic', 2562, -1, 3, 0, 2, 1, 'num', 'tnMeasI', 'Ic', 'Ic', 'Ic'),
    ('MEAS_Ua', 2563, -1, 3, 0, 2, 1, 'num', 'tnMeasU', 'Ua', 'Ua', 'Ua'),
    ('MEAS_Ub', 2564, -1, 3, 0, 2, 1, 'num', 'tnMeasU', 'Ub', 'Ub', 'Ub'),
    ('MEAS_Uc', 2565, -1, 3, 0, 2, 1, 'num', 'tnMeasU', 'Uc', 'Uc', 'Uc'),
    ('MEAS_3U0', 2566, -1, 3, 0, 2, 1, 'num', 'tnMeasU', '3U0', '3U0', '3U0');
-- The telemeasurement list: the three currents and four voltages as measured, no ratio.
INSERT INTO AnalogChannels (Id, IndexInTeleMease, RegName, Caption_Ru, Caption_En, Caption_Ua, KTRegName,
                            UnitPrim_Ru, UnitPrim_En, UnitPrim_Ua, UnitPrimFormat, UnitSec_Ru, UnitSec_En, UnitSec_Ua,
                            UnitSecFormat, KUnit, Phase, Chanel, Visible)
VALUES
    (1, 1, 'MEAS_Ia', 'Ia', 'Ia', 'Ia', '', 'А', 'A', 'А', '%.2f', 'А', 'A', 'А', '%.2f', 1, 'A', 'I', 1),
    (2, 2, 'MEAS_Ib', 'Ib', 'Ib', 'Ib', '', 'А', 'A', 'А', '%.2f', 'А', 'A', 'А', '%.2f', 1, 'B', 'I', 1),
    (3, 3, 'MEAS_Ic', 'Ic', 'Ic', 'Ic', '', 'А', 'A', 'А', '%.2f', 'А', 'A', 'А', '%.2f', 1, 'C', 'I', 1),
    (4, 4, 'MEAS_Ua', 'Ua', 'Ua', 'Ua', '', 'В', 'V', 'В', '%.2f', 'В', 'V', 'В', '%.2f', 1, 'A', 'U', 1),
    (5, 5, 'MEAS_Ub', 'Ub', 'Ub', 'Ub', '', 'В', 'V', 'В', '%.2f', 'В', 'V', 'В', '%.2f', 1, 'B', 'U', 1),
    (6, 6, 'MEAS_Uc', 'Uc', 'Uc', 'Uc', '', 'В', 'V', 'В', '%.2f', 'В', 'V', 'В', '%.2f', 1, 'C', 'U', 1),
    (7, 7, 'MEAS_3U0', '3U0', '3U0', '3U0', '', 'В', 'V', 'В', '%.2f', 'В', 'V', 'В', '%.2f', 1, '0', 'U', 1);
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst)
SELECT Name, zeroblob(Size * Count), 1, NULL, 0 FROM AddressMap WHERE Name NOT IN (SELECT RegName FROM RegData);
-- Emulated: 06.05.2024 10:11:12, the breaker-control input DI45 and the breaker coil KL41 on, Ia 1.00 A and
-- Ua 57.70 V; the breaker-control scheme and DI46's inversion set (bits 5 and 6 of the first byte).
UPDATE RegData SET EmulData = CASE RegName
        WHEN 'Meas_DateTime_YearMonth' THEN X'1805' WHEN 'Meas_DateTime_DayHour' THEN X'060A'
        WHEN 'Meas_DateTime_MinSec' THEN X'0B0C' WHEN 'MEAS_Ia' THEN X'0064' WHEN 'MEAS_Ua' THEN X'168A'
        ELSE X'0001' END
WHERE RegName IN ('Meas_DateTime_YearMonth', 'Meas_DateTime_DayHour', 'Meas_DateTime_MinSec', 'MEAS_DI45', 'MEAS_KL41',
                  'MEAS_Ia', 'MEAS_Ua');
UPDATE RegData SET EmulData = X'6000', DevUstData = X'6000' WHERE RegName = 'UST_ToAI_AddFags';

-- Oscillograms and journals
-- The oscillograms' count and busy marker from 0x0B00, the scale factors of the currents and voltages, the
-- list record, the sample (number, time, seven analog values), the seven-channel COMTRADE templates and the
-- derived-channel rules a save applies (the line voltage Ua-Ub of scheme 1). Emulated: one oscillogram, the
-- oscillograph idle.
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('Oscil_Count', 2816, -1, 3, 0, 2, 1, 'num', 'tnOscCount', 'Осциллограмм', 'Oscillograms', 'Осцилограм'),
    ('Oscil_Indicat', 2817, -1, 3, 0, 2, 1, 'num', 'tnOscCount', 'Индикация осциллографа', 'Oscillograph indication', 'Індикація осцилографа');
INSERT INTO TypeNumber (NumName, MinValue, MaxValue, IntPart, realPart, Step, Multiplier, Format) VALUES
    ('tnOscCount', 0, 65535, 2, 0, 1, 1, NULL),
    ('tnOscLen', 0, 65535, 2, 0, 1, 1, NULL),
    ('tnOscil_K_I', 0, 65535, 2, 0, 1, 0.5, NULL),
    ('tnOscil_K_U', 0, 65535, 2, 0, 1, 0.25, NULL);
-- The list record (14 bytes: file number, start, length in 5 ms units, index) and the sample (22 bytes).
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua) VALUES
    ('sOscilInfo', 'Number', 0, 2, 'num', 'tnOscCount', 'Файл', 'File', 'Файл'),
    ('sOscilInfo', 'StartTime', 2, 8, 'none', '', 'Начало', 'Start', 'Початок'),
    ('sOscilInfo', 'Lenght', 10, 2, 'num', 'tnOscLen', 'Длительность, с', 'Length, s', 'Тривалість, с'),
    ('sOscilInfo', 'Index', 12, 2, 'num', 'tnOscCount', 'Индекс', 'Index', 'Індекс'),
    ('sOscill', 'dwNumber', 0, 4, 'none', '', 'Номер', 'Number', 'Номер'),
    ('sOscill', 'dwTime', 4, 4, 'none', '', 'Время', 'Time', 'Час');
CREATE TEMP TABLE GYDOscChannels (i INTEGER, Name TEXT);
INSERT INTO GYDOscChannels VALUES (1, 'Ia'), (2, 'Ib'), (3, 'Ic'), (4, 'Ua'), (5, 'Ub'), (6, 'Uc'), (7, '3U0');
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua)
SELECT 'sOscill', Name, 8 + 2 * (i - 1), 2, 'none', 'fAI', Name, Name, Name FROM GYDOscChannels;
-- COMTRADE 1999 configuration templates, one per language: the seven channels unscaled (the rules give the
-- factors), 5 samples a cycle.
INSERT INTO Storage (Section, "Key", Value)
SELECT 'frmGetOscil', 'ComTradeConfigFile_' || l,
       '{STATION},{DEVNAME} {SN},1999' || char(13, 10) || '7,7A,0D' || char(13, 10) ||
       (SELECT group_concat(line, char(13, 10)) FROM (
            SELECT i || ',' || Name || ',,,' || CASE WHEN i <= 3 THEN 'A' ELSE 'V' END || ',1,0,0,-32767,32767,1,1,P' AS line
            FROM GYDOscChannels ORDER BY i)) || char(13, 10) ||
       '50' || char(13, 10) || '1' || char(13, 10) || '4000,{endsamp}' || char(13, 10) ||
       '{dateTimeHome}' || char(13, 10) || '{dateTimeStart}' || char(13, 10) || 'ASCII' || char(13, 10) || '1' || char(13, 10)
FROM (SELECT 'Ru' AS l UNION ALL SELECT 'En' UNION ALL SELECT 'Ua');
-- The derived channels: the currents scaled by the maximum current, the voltages by the maximum voltage,
-- channel 8 the line voltage of scheme 1 (the connection scheme's value + 1 picks the section).
INSERT INTO Storage (Section, "Key", Value)
SELECT 'frmGetOscil', 'ExtraChannels',
       '[Common]' || char(13, 10) || 'k=1' || char(13, 10) ||
       '[Params]' || char(13, 10) || '@I=#UST_ToAI_Imax' || char(13, 10) || '@U=#UST_ToAI_Umax' || char(13, 10) ||
       '@N=#UST_ToAI_Ncx' || char(13, 10) || 'Mask=Scheme%d' || char(13, 10) || 'CoefStart=5' || char(13, 10) ||
       '[I_Coefs]' || char(13, 10) || '@aI=@I/1000' || char(13, 10) || '@bI=0' || char(13, 10) || 'Channels=1,2,3' || char(13, 10) ||
       '[U_Coefs]' || char(13, 10) || '@aU=@U/100' || char(13, 10) || '@bU=0' || char(13, 10) || 'Channels=4,5,6,7' || char(13, 10) ||
       '[Names]' || char(13, 10) ||
       (SELECT group_concat('@' || i || '=' || Name, char(13, 10)) FROM (SELECT i, Name FROM GYDOscChannels ORDER BY i)) ||
       char(13, 10) || '@8=Ua-Ub' || char(13, 10) ||
       '[Offsets]' || char(13, 10) ||
       (SELECT group_concat('@' || i || '=' || (i + 1), char(13, 10)) FROM (SELECT i FROM GYDOscChannels ORDER BY i)) ||
       char(13, 10) || '@8=9' || char(13, 10) ||
       '[Scheme1]' || char(13, 10) || '@8=@4-@5' || char(13, 10);
INSERT OR IGNORE INTO Storage (Section, "Key", Value) VALUES ('frmGetOscil', 'InitialDir', '');
DROP TABLE GYDOscChannels;

-- The journals' counters from 0x0B20, the alarm line as the journal page lays it out (the relay's 55 bytes
-- after the number: code, date, value, reserve), the codes with their stages' user names, the event record
-- with its values' structures. Emulated: two alarms, two events, the first overcurrent stage's name.
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('Log_Alarm_Count', 2848, -1, 3, 0, 2, 1, 'num', 'tnOscCount', 'Записей в журнале аварий', 'Alarm records', 'Записів у журналі аварій'),
    ('Log_Alarm_Change', 2849, -1, 3, 0, 2, 1, 'num', 'tnOscCount', 'Изменение журнала аварий', 'Alarm journal change', 'Зміна журналу аварій'),
    ('Log_Event_Count', 2850, -1, 3, 0, 2, 1, 'num', 'tnOscCount', 'Записей в журнале событий', 'Event records', 'Записів у журналі подій'),
    ('Log_Event_Change', 2851, -1, 3, 0, 2, 1, 'num', 'tnOscCount', 'Изменение журнала событий', 'Event journal change', 'Зміна журналу подій');
-- Signed values in sign and magnitude: above 32768 the value is negative.
INSERT INTO TypeNumber (NumName, MinValue, MaxValue, IntPart, realPart, Step, Multiplier, Format) VALUES
    ('f20U', 0, 65535, 2, 0, 1, 1, NULL);
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua) VALUES
    ('sAlarmLog', 'ItemNumber', 0, 2, 'num', 'tnOscCount', '№', 'No.', '№'),
    ('sAlarmLog', 'Code', 2, 1, 'list', 'lstAlarmCode', 'Событие', 'Event', 'Подія'),
    ('sAlarmLog', 'DateTime', 3, 8, 'none', '', 'Дата и время', 'Date and time', 'Дата і час'),
    ('sAlarmLog', 'Value', 11, 2, 'num', 'f20U', 'Значение', 'Value', 'Значення'),
    ('sAlarmLog', 'Reserve', 13, 45, 'none', '', 'Резерв', 'Reserve', 'Резерв');
INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES
    ('lstAlarmCode', 1, 'Срабатывание ЗМН', 'ZMN operation', 'Спрацювання ЗМН'),
    ('lstAlarmCode', 2, 'Срабатывание МТЗП1', 'MTZP1 operation', 'Спрацювання МСЗП1'),
    ('sLog_Alg_Work', 1, 'UseNameAlg_ZMN', 'UseNameAlg_ZMN', 'UseNameAlg_ZMN'),
    ('sLog_Alg_Work', 2, 'UseNameAlg_MTZP1', 'UseNameAlg_MTZP1', 'UseNameAlg_MTZP1');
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
    ('lstLogEvent', 1, 'sLog_DIs_State', 'sLog_DIs_State', 'sLog_DIs_State'),
    ('lstLogEvent', 2, 'sLog_KLs_State', 'sLog_KLs_State', 'sLog_KLs_State'),
    ('lstLogEvent', 3, 'sLog_Alg_Start', 'sLog_Alg_Start', 'sLog_Alg_Start');
-- The values' structures, one bit a channel or stage, counted from the first byte: 44 inputs (6 bytes),
-- 40 relays (5), the started stages and functions in the model's list order (3).
CREATE TEMP TABLE GYDLogBits (St TEXT, Byte INTEGER, Bit INTEGER, Ru TEXT, En TEXT);
INSERT INTO GYDLogBits
WITH RECURSIVE b(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM b WHERE k < 43)
SELECT 'sLog_DIs_State', k / 8, k % 8, 'DI' || (k + 1), 'DI' || (k + 1) FROM b
UNION ALL SELECT 'sLog_KLs_State', k / 8, k % 8, 'KL' || (k + 1), 'KL' || (k + 1) FROM b WHERE k < 40;
INSERT INTO GYDLogBits
WITH p(k, ru, en) AS (VALUES (0, 'МТЗП 1', 'MTZP 1'), (1, 'МТЗП 2', 'MTZP 2'), (2, 'МТЗО 1', 'MTZO 1'),
                             (3, 'МТЗО 2', 'MTZO 2'), (4, 'ЗСНТП 1', 'ZSNTP 1'), (5, 'ЗСНТП 2', 'ZSNTP 2'),
                             (6, 'ЗСНТО 1', 'ZSNTO 1'), (7, 'ЗСНТО 2', 'ZSNTO 2'), (8, 'ДЗ 1', 'DZ 1'), (9, 'ДЗ 2', 'DZ 2'),
                             (10, 'ЗМН', 'ZMN'), (11, 'ЗПН', 'ZPN'), (12, 'ЗПТ', 'ZPT'), (13, 'УРОВ', 'UROV'),
                             (14, 'ВТЗ', 'VTZ'), (15, 'ЗНХХ', 'ZNXX'), (16, 'АПВ', 'APV'), (17, 'ЧАПВ', 'CAPV'),
                             (18, 'АЧР', 'ACR'))
SELECT 'sLog_Alg_Start', k / 8, k % 8, ru, en FROM p;
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua)
SELECT DISTINCT St, 'B' || Byte, Byte, 1, 'bit', 'bin' || St || '_' || Byte, St, St, St FROM GYDLogBits;
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
SELECT 'bin' || St || '_' || Byte, Bit, '', Ru, En, Ru FROM GYDLogBits;
DROP TABLE GYDLogBits;

INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst)
SELECT Name, zeroblob(Size * Count), 1, NULL, 0 FROM AddressMap
WHERE Name IN ('Oscil_Count', 'Oscil_Indicat', 'Log_Alarm_Count', 'Log_Alarm_Change', 'Log_Event_Count', 'Log_Event_Change')
  AND Name NOT IN (SELECT RegName FROM RegData);
UPDATE RegData SET EmulData = X'0001' WHERE RegName = 'Oscil_Count';
UPDATE RegData SET EmulData = X'0002' WHERE RegName IN ('Log_Alarm_Count', 'Log_Event_Count');
-- "МТЗ линии" in the relay's code page.
UPDATE RegData SET EmulData = X'CCD2C720EBE8EDE8E820202020202020' WHERE RegName = 'UseNameAlg_MTZP1';

COMMIT;
