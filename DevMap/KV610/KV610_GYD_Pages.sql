-- The KV610-GYD registers of the measurement, remote-control, oscillogram and journal pages, after
-- KV610_GYD_Config.sql.
PRAGMA encoding = 'UTF-8';
BEGIN TRANSACTION;
-- The model file's version with the page registers.
UPDATE Storage SET Value = '3' WHERE Section = 'Model' AND "Key" = 'Version';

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
       CASE WHEN k < 12 THEN 'DI' || (k + 33) ELSE 'Бит ' || k END,
       CASE WHEN k < 12 THEN 'DI' || (k + 33) ELSE 'Bit ' || k END,
       CASE WHEN k < 12 THEN 'DI' || (k + 33) ELSE 'Біт ' || k END FROM b;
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

COMMIT;
