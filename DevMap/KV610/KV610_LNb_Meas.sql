-- The KV610-LNb measurement registers: device clock, input, relay and LED states, LED colours, phasors,
-- remote-control coils, the breaker-position inputs and the oscillograph recording time. The relay's map
-- is not published: these addresses and emulation values stand in for it (clock from 40, states from 400,
-- phasors from 502, coils from 0) until the map is confirmed.
PRAGMA encoding = 'UTF-8';
BEGIN TRANSACTION;

INSERT INTO TypeNumber (NumName, MinValue, MaxValue, IntPart, realPart, Step, Multiplier, Format) VALUES
    ('tnState', 0, 1, 2, 0, 1, 1, NULL),
    ('tnMeas', 0, 65535, 2, 0, 1, 0.01, '%.2f'),
    ('tnAngle32', -2147483648, 2147483647, 4, 0, 1, 1, NULL),
    ('tnOscTRec', 100, 5000, 2, 0, 1, 1, NULL);

INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES
    ('lstVDColor', 0, 'Красный', 'Red', 'Червоний'), ('lstVDColor', 1, 'Зелёный', 'Green', 'Зелений');

-- Bits counted from the register's last byte: bit 0 of the register is bit 8 of the type's numbering.
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
WITH RECURSIVE bit(b) AS (SELECT 0 UNION ALL SELECT b + 1 FROM bit WHERE b < 7)
SELECT 'bfVDColor01_08', 8 + b, 'lstVDColor', 'VD' || (b + 1), 'VD' || (b + 1), 'VD' || (b + 1) FROM bit
UNION ALL SELECT 'bfVDColor09_16', 8 + b, 'lstVDColor', 'VD' || (b + 9), 'VD' || (b + 9), 'VD' || (b + 9) FROM bit
UNION ALL SELECT 'bfDI33_44', 8 + b, 'lstOffOn', 'DI' || (b + 33), 'DI' || (b + 33), 'DI' || (b + 33) FROM bit
UNION ALL SELECT 'bfDI33_44', b - 4, 'lstOffOn', 'DI' || (b + 37), 'DI' || (b + 37), 'DI' || (b + 37) FROM bit
    WHERE b >= 4;

INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('Meas_DateTime_YearMonth', 40, -1, 3, 16, 2, 1, 'none', '', 'Год, месяц', 'Year, month', 'Рік, місяць'),
    ('Meas_DateTime_DayHour', 41, -1, 3, 16, 2, 1, 'none', '', 'День, час', 'Day, hour', 'День, година'),
    ('Meas_DateTime_MinSec', 42, -1, 3, 16, 2, 1, 'none', '', 'Минуты, секунды', 'Minutes, seconds', 'Хвилини, секунди'),
    ('UST_VDs_ColorVD01_08', 500, -1, 3, 16, 2, 1, 'bit', 'bfVDColor01_08', 'Цвет VD1-VD8', 'Colour of VD1-VD8', 'Колір VD1-VD8'),
    ('UST_VDs_ColorVD09_16', 501, -1, 3, 16, 2, 1, 'bit', 'bfVDColor09_16', 'Цвет VD9-VD16', 'Colour of VD9-VD16', 'Колір VD9-VD16'),
    ('TU_Q_On', 40, -1, 1, 5, 1, 1, 'none', '', 'ТУ включить выключатель', 'Close breaker', 'ТК увімкнути вимикач'),
    ('TU_Q_Off', 41, -1, 1, 5, 1, 1, 'none', '', 'ТУ отключить выключатель', 'Open breaker', 'ТК вимкнути вимикач'),
    ('TU_Kvit', 42, -1, 1, 5, 1, 1, 'none', '', 'ТУ квитирование', 'Acknowledge command', 'ТК квитування'),
    ('TU_OscilStart', 43, -1, 1, 5, 1, 1, 'none', '', 'ТУ пуск осциллографа', 'Start oscillograph', 'ТК пуск осцилографа'),
    ('STATUS_DI_33_44_RPO', 545, -1, 3, 0, 2, 1, 'bit', 'bfDI33_44', 'Входы DI33-DI44', 'Inputs DI33-DI44', 'Входи DI33-DI44'),
    ('UST_OSC_TZAP', 546, -1, 3, 16, 2, 1, 'num', 'tnOscTRec', 'Время записи осциллограммы', 'Oscillogram recording time', 'Час запису осцилограми');

-- The states: one register a channel, the channel's number as its index. A coil is one bit: its register
-- takes one byte, its emulation byte 01 when on.
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 44)
SELECT printf('MEAS_DI%02d', k), 399 + k, k, 3, 0, 2, 1, 'num', 'tnState', 'Состояние DI' || k, 'State of DI' || k, 'Стан DI' || k FROM n
UNION ALL SELECT printf('MEAS_KL%02d', k), 443 + k, k, 3, 0, 2, 1, 'num', 'tnState', 'Состояние KL' || k, 'State of KL' || k, 'Стан KL' || k FROM n WHERE k <= 40
UNION ALL SELECT printf('MEAS_VD%02d', k), 483 + k, k, 3, 0, 2, 1, 'num', 'tnState', 'Состояние VD' || k, 'State of VD' || k, 'Стан VD' || k FROM n WHERE k <= 16
UNION ALL SELECT printf('TU_KL%02d', k), k - 1, k, 1, 5, 1, 1, 'none', '', 'ТУ KL' || k, 'Command KL' || k, 'ТК KL' || k FROM n WHERE k <= 40;

-- Phasors: the magnitude, then its angle over two registers (signed 32-bit degrees; 80 00 00 00 means no
-- value).
-- 3U0 has no angle register of its own.
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('MEAS_Ia', 502, -1, 3, 0, 2, 1, 'num', 'tnMeas', 'Ia', 'Ia', 'Ia'),
    ('MEAS_Ia_Angle', 503, -1, 3, 0, 2, 2, 'num', 'tnAngle32', 'Угол Ia', 'Angle Ia', 'Кут Ia'),
    ('MEAS_Ib', 505, -1, 3, 0, 2, 1, 'num', 'tnMeas', 'Ib', 'Ib', 'Ib'),
    ('MEAS_Ib_Angle', 506, -1, 3, 0, 2, 2, 'num', 'tnAngle32', 'Угол Ib', 'Angle Ib', 'Кут Ib'),
    ('MEAS_Ic', 508, -1, 3, 0, 2, 1, 'num', 'tnMeas', 'Ic', 'Ic', 'Ic'),
    ('MEAS_Ic_Angle', 509, -1, 3, 0, 2, 2, 'num', 'tnAngle32', 'Угол Ic', 'Angle Ic', 'Кут Ic'),
    ('MEAS_3I0_i', 511, -1, 3, 0, 2, 1, 'num', 'tnMeas', '3I0 изм.', '3I0 meas.', '3I0 вим.'),
    ('MEAS_3I0_i_Angle', 512, -1, 3, 0, 2, 2, 'num', 'tnAngle32', 'Угол 3I0', 'Angle 3I0', 'Кут 3I0'),
    ('MEAS_Ua', 514, -1, 3, 0, 2, 1, 'num', 'tnMeas', 'Ua', 'Ua', 'Ua'),
    ('MEAS_Ua_Angle', 515, -1, 3, 0, 2, 2, 'num', 'tnAngle32', 'Угол Ua', 'Angle Ua', 'Кут Ua'),
    ('MEAS_Ub', 517, -1, 3, 0, 2, 1, 'num', 'tnMeas', 'Ub', 'Ub', 'Ub'),
    ('MEAS_Ub_Angle', 518, -1, 3, 0, 2, 2, 'num', 'tnAngle32', 'Угол Ub', 'Angle Ub', 'Кут Ub'),
    ('MEAS_Uc', 520, -1, 3, 0, 2, 1, 'num', 'tnMeas', 'Uc', 'Uc', 'Uc'),
    ('MEAS_Uc_Angle', 521, -1, 3, 0, 2, 2, 'num', 'tnAngle32', 'Угол Uc', 'Angle Uc', 'Кут Uc'),
    ('MEAS_3U0_i', 523, -1, 3, 0, 2, 1, 'num', 'tnMeas', '3U0 изм.', '3U0 meas.', '3U0 вим.'),
    ('MEAS_Uni', 526, -1, 3, 0, 2, 1, 'num', 'tnMeas', 'Uни', 'Uop', 'Uнв'),
    ('MEAS_Uni_Angle', 527, -1, 3, 0, 2, 2, 'num', 'tnAngle32', 'Угол Uни', 'Angle Uop', 'Кут Uнв'),
    ('MEAS_Ucx', 529, -1, 3, 0, 2, 1, 'num', 'tnMeas', 'Uсх', 'Usync', 'Uсх'),
    ('MEAS_Ucx_Angle', 530, -1, 3, 0, 2, 2, 'num', 'tnAngle32', 'Угол Uсх', 'Angle Usync', 'Кут Uсх'),
    ('MEAS_Za0', 532, -1, 3, 0, 2, 1, 'num', 'tnMeas', 'Za0', 'Za0', 'Za0'),
    ('MEAS_Za0_Angle', 533, -1, 3, 0, 2, 2, 'num', 'tnAngle32', 'Угол Za0', 'Angle Za0', 'Кут Za0'),
    ('MEAS_Zb0', 535, -1, 3, 0, 2, 1, 'num', 'tnMeas', 'Zb0', 'Zb0', 'Zb0'),
    ('MEAS_Zb0_Angle', 536, -1, 3, 0, 2, 2, 'num', 'tnAngle32', 'Угол Zb0', 'Angle Zb0', 'Кут Zb0'),
    ('MEAS_Zc0', 538, -1, 3, 0, 2, 1, 'num', 'tnMeas', 'Zc0', 'Zc0', 'Zc0'),
    ('MEAS_Zc0_Angle', 539, -1, 3, 0, 2, 2, 'num', 'tnAngle32', 'Угол Zc0', 'Angle Zc0', 'Кут Zc0'),
    ('MEAS_Zp_0p', 541, -1, 3, 0, 2, 1, 'num', 'tnMeas', 'Zp 0p', 'Zp 0p', 'Zp 0p'),
    ('MEAS_Zp_0p_Angle', 542, -1, 3, 0, 2, 2, 'num', 'tnAngle32', 'Угол Zp 0p', 'Angle Zp 0p', 'Кут Zp 0p');

INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst, DevUst_410) VALUES
    ('Meas_DateTime_YearMonth', X'1803', 1, NULL, 0, 0),
    ('Meas_DateTime_DayHour', X'050A', 1, NULL, 0, 0),
    ('Meas_DateTime_MinSec', X'141E', 1, NULL, 0, 0),
    ('UST_VDs_ColorVD01_08', X'0000', 1, NULL, 0, 0),
    ('UST_VDs_ColorVD09_16', X'0001', 1, NULL, 0, 0),
    ('TU_Q_On', X'00', 1, NULL, 0, 0), ('TU_Q_Off', X'00', 1, NULL, 0, 0),
    ('TU_Kvit', X'00', 1, NULL, 0, 0), ('TU_OscilStart', X'00', 1, NULL, 0, 0),
    ('STATUS_DI_33_44_RPO', X'0040', 1, NULL, 0, 0),
    ('UST_OSC_TZAP', X'03E8', 1, NULL, 0, 0),
    ('MEAS_Ia', X'0064', 1, NULL, 0, 0), ('MEAS_Ia_Angle', X'00000000', 1, NULL, 0, 0),
    ('MEAS_Ib', X'0064', 1, NULL, 0, 0), ('MEAS_Ib_Angle', X'000000F0', 1, NULL, 0, 0),
    ('MEAS_Ic', X'0064', 1, NULL, 0, 0), ('MEAS_Ic_Angle', X'00000078', 1, NULL, 0, 0),
    ('MEAS_3I0_i', X'000A', 1, NULL, 0, 0), ('MEAS_3I0_i_Angle', X'0000002D', 1, NULL, 0, 0),
    ('MEAS_Ua', X'168A', 1, NULL, 0, 0), ('MEAS_Ua_Angle', X'00000000', 1, NULL, 0, 0),
    ('MEAS_Ub', X'168A', 1, NULL, 0, 0), ('MEAS_Ub_Angle', X'000000F0', 1, NULL, 0, 0),
    ('MEAS_Uc', X'168A', 1, NULL, 0, 0), ('MEAS_Uc_Angle', X'00000078', 1, NULL, 0, 0),
    ('MEAS_3U0_i', X'0032', 1, NULL, 0, 0),
    ('MEAS_Uni', X'001E', 1, NULL, 0, 0), ('MEAS_Uni_Angle', X'000000C8', 1, NULL, 0, 0),
    ('MEAS_Ucx', X'2710', 1, NULL, 0, 0), ('MEAS_Ucx_Angle', X'00000000', 1, NULL, 0, 0),
    ('MEAS_Za0', X'168A', 1, NULL, 0, 0), ('MEAS_Za0_Angle', X'00000000', 1, NULL, 0, 0),
    ('MEAS_Zb0', X'168A', 1, NULL, 0, 0), ('MEAS_Zb0_Angle', X'00000000', 1, NULL, 0, 0),
    ('MEAS_Zc0', X'168A', 1, NULL, 0, 0), ('MEAS_Zc0_Angle', X'00000000', 1, NULL, 0, 0),
    ('MEAS_Zp_0p', X'07D0', 1, NULL, 0, 0), ('MEAS_Zp_0p_Angle', X'80000000', 1, NULL, 0, 0);
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst, DevUst_410)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 44)
SELECT printf('MEAS_DI%02d', k), CASE k WHEN 5 THEN X'0001' ELSE X'0000' END, 1, NULL, 0, 0 FROM n
UNION ALL SELECT printf('MEAS_KL%02d', k), CASE k WHEN 7 THEN X'0001' ELSE X'0000' END, 1, NULL, 0, 0 FROM n WHERE k <= 40
UNION ALL SELECT printf('MEAS_VD%02d', k), CASE WHEN k IN (1, 9) THEN X'0001' ELSE X'0000' END, 1, NULL, 0, 0 FROM n WHERE k <= 16
UNION ALL SELECT printf('TU_KL%02d', k), CASE k WHEN 7 THEN X'01' ELSE X'00' END, 1, NULL, 0, 0 FROM n WHERE k <= 40;

-- The telemeasurement list: currents and voltages with the ratios of the general frame.
INSERT INTO AnalogChannels (Id, IndexInTeleMease, RegName, Caption_Ru, Caption_En, Caption_Ua, KTRegName,
                            UnitPrim_Ru, UnitPrim_En, UnitPrim_Ua, UnitPrimFormat, UnitSec_Ru, UnitSec_En, UnitSec_Ua,
                            UnitSecFormat, KUnit, Phase, Chanel, Visible) VALUES
    (1, 1, 'MEAS_Ia', 'Ia', 'Ia', 'Ia', 'UST_ToAI_KT_KTT', 'кА', 'kA', 'кА', '%.3f', 'А', 'A', 'А', '%.2f', 1000, 'A', 'I', 1),
    (2, 2, 'MEAS_Ib', 'Ib', 'Ib', 'Ib', 'UST_ToAI_KT_KTT', 'кА', 'kA', 'кА', '%.3f', 'А', 'A', 'А', '%.2f', 1000, 'B', 'I', 1),
    (3, 3, 'MEAS_Ic', 'Ic', 'Ic', 'Ic', 'UST_ToAI_KT_KTT', 'кА', 'kA', 'кА', '%.3f', 'А', 'A', 'А', '%.2f', 1000, 'C', 'I', 1),
    (4, 4, 'MEAS_3I0_i', '3I0 изм.', '3I0 meas.', '3I0 вим.', 'UST_ToAI_KT_KTT0', 'кА', 'kA', 'кА', '%.3f', 'А', 'A', 'А', '%.2f', 1000, '0', 'I', 1),
    (5, 5, 'MEAS_Ua', 'Ua', 'Ua', 'Ua', 'UST_ToAI_KT_KTN', 'кВ', 'kV', 'кВ', '%.2f', 'В', 'V', 'В', '%.2f', 1000, 'A', 'U', 1),
    (6, 6, 'MEAS_Ub', 'Ub', 'Ub', 'Ub', 'UST_ToAI_KT_KTN', 'кВ', 'kV', 'кВ', '%.2f', 'В', 'V', 'В', '%.2f', 1000, 'B', 'U', 1),
    (7, 7, 'MEAS_Uc', 'Uc', 'Uc', 'Uc', 'UST_ToAI_KT_KTN', 'кВ', 'kV', 'кВ', '%.2f', 'В', 'V', 'В', '%.2f', 1000, 'C', 'U', 1),
    (8, 8, 'MEAS_3U0_i', '3U0 изм.', '3U0 meas.', '3U0 вим.', 'UST_ToAI_KT_KTN0', 'кВ', 'kV', 'кВ', '%.2f', 'В', 'V', 'В', '%.2f', 1000, '0', 'U', 1),
    (9, 9, 'MEAS_Uni', 'Uни', 'Uop', 'Uнв', 'UST_ToAI_KT_KTN0', 'кВ', 'kV', 'кВ', '%.2f', 'В', 'V', 'В', '%.2f', 1000, '0', 'U', 1),
    (10, 10, 'MEAS_Ucx', 'Uсх', 'Usync', 'Uсх', 'UST_ToAI_KT_KTNcx', 'кВ', 'kV', 'кВ', '%.2f', 'В', 'V', 'В', '%.2f', 1000, '', 'U', 1);
COMMIT;
