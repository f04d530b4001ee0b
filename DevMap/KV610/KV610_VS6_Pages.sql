-- The KV610-VS6 registers of the measurement and configuration pages, after KV610_VS6.sql: the relays'
-- modes and times, the LEDs' modes, resets and colours, device clock, protection states, input, relay and
-- LED states, remote-control commands, the phasors of the three sides and the telemeasurement list.
-- The general settings at 0x0700, the list masks from 0x0710; the LEDs' modes, resets and colours follow the two common LED registers at 0x3602.
-- Blocks: clock 0x0800, protection states from 0x0810 (three registers a row), acknowledgement 0x0860,
-- states from 0x0880 (inputs), 0x08B0 (relays), 0x08E0 (LEDs), commands from 0x0900, phasors from 0x0A00.
PRAGMA encoding = 'UTF-8';
BEGIN TRANSACTION;
-- The model file's version with these registers and the oscillogram, journal and information rows of KV610_VS6.sql.
UPDATE Storage SET Value = '6' WHERE Section = 'Model' AND "Key" = 'Version';

INSERT INTO TypeNumber (NumName, MinValue, MaxValue, IntPart, realPart, Step, Multiplier, Format) VALUES
    ('tnIA', 0, 65535, 2, 0, 1, 0.01, '%.2f'),
    ('tnAngle', 0, 3599, 2, 0, 1, 0.1, '%.1f'),
    ('tnTms', 100, 10000, 2, 0, 1, 1, NULL),
    ('tnState', 0, 1, 2, 0, 1, 1, NULL),
    ('tnGYST', 0, 10, 2, 0, 1, 1, NULL);

INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES
    ('lstKLMode', 0, 'Импульсный', 'Pulse', 'Імпульсний'), ('lstKLMode', 1, 'Потенциальный', 'Potential', 'Потенціальний'),
    ('lstKLMode', 2, 'С фиксацией', 'Latched', 'З фіксацією'), ('lstKLMode', 3, 'Двойной импульс', 'Double pulse', 'Подвійний імпульс'),
    ('lstVDMode', 0, 'Потенциал', 'Steady', 'Потенціал'), ('lstVDMode', 1, 'Фиксация', 'Latched', 'Фіксація'),
    ('lstVDColor', 0, 'Красный', 'Red', 'Червоний'), ('lstVDColor', 1, 'Зелёный', 'Green', 'Зелений'),
    ('lstProtState', 0, 'Нет', 'None', 'Немає'), ('lstProtState', 1, 'Пуск', 'Start', 'Пуск'),
    ('lstProtState', 2, 'Работа', 'Operation', 'Робота');


-- Bits counted from the register's last byte: bit 0 of the register is bit 8 of the type's numbering.
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
WITH RECURSIVE bit(b) AS (SELECT 0 UNION ALL SELECT b + 1 FROM bit WHERE b < 7)
SELECT 'bfAddFlags', b, 'lstOffOn', 'Дополнительный флаг ' || b, 'Additional flag ' || b, 'Додатковий прапор ' || b
    FROM bit WHERE b = 0
UNION ALL SELECT 'bfResolutionTC', 0, 'lstOffOn', 'Квитирование по ТУ', 'Acknowledge by telecontrol', 'Квитування за ТК'
UNION ALL SELECT 'bfResolutionTC', 1, 'lstOffOn', 'Разрешение ТУ', 'Telecontrol permitted', 'Дозвіл ТК'
UNION ALL SELECT 'bfNCVMode', 0, 'lstOffOn', 'НЦЭВО', 'Breaker coil circuit check', 'НЦЕВО'
-- The analog board's blocking events: the harmonic blockings, in the order of their settings.
UNION ALL SELECT column1, column2, 'lstOffOn', column3, column4, column5 FROM (VALUES
    ('bfAIInfoB1', 0, 'Блокировка по 2 гарм. ВН', 'Blocking by 2nd harm. HV', 'Блокування за 2 гарм. ВН'),
    ('bfAIInfoB1', 1, 'Блокировка по 2 гарм. СН', 'Blocking by 2nd harm. MV', 'Блокування за 2 гарм. СН'),
    ('bfAIInfoB1', 2, 'Блокировка по 2 гарм. НН', 'Blocking by 2nd harm. LV', 'Блокування за 2 гарм. НН'),
    ('bfAIInfoB1', 3, 'Блокировка по 2 гарм. In1', 'Blocking by 2nd harm. In1', 'Блокування за 2 гарм. In1'),
    ('bfAIInfoB1', 4, 'Блокировка по 2 гарм. In2', 'Blocking by 2nd harm. In2', 'Блокування за 2 гарм. In2'),
    ('bfAIInfoB1', 5, 'Блокировка по 2 гарм. 3Io ВН', 'Blocking by 2nd harm. 3Io HV', 'Блокування за 2 гарм. 3Io ВН'),
    ('bfAIInfoB1', 6, 'Блокировка по 2 гарм. 3Io СН', 'Blocking by 2nd harm. 3Io MV', 'Блокування за 2 гарм. 3Io СН'),
    ('bfAIInfoB1', 7, 'Резерв', 'Spare', 'Резерв'),
    ('bfAIInfoB2', 0, 'Блокировка по 2 гарм. Iдиф', 'Blocking by 2nd harm. Idiff', 'Блокування за 2 гарм. Iдиф'),
    ('bfAIInfoB2', 1, 'Блокировка по 5 гарм. Iдиф', 'Blocking by 5th harm. Idiff', 'Блокування за 5 гарм. Iдиф'),
    ('bfAIInfoB2', 2, 'Блокировка от входа', 'Blocking by input', 'Блокування від входу'),
    ('bfAIInfoB2', 3, 'Блокировка по ТУ', 'Blocking by telecontrol', 'Блокування за ТК'))
UNION ALL SELECT 'bfVDColor01_08', 8 + b, 'lstVDColor', 'VD' || (b + 1), 'VD' || (b + 1), 'VD' || (b + 1) FROM bit
UNION ALL SELECT 'bfVDColor09_16', 8 + b, 'lstVDColor', 'VD' || (b + 9), 'VD' || (b + 9), 'VD' || (b + 9) FROM bit
UNION ALL SELECT 'bfVDMode', b, 'lstVDMode', 'VD' || (b + 1), 'VD' || (b + 1), 'VD' || (b + 1) FROM bit
UNION ALL SELECT 'bfVDMode', b + 8, 'lstVDMode', 'VD' || (b + 9), 'VD' || (b + 9), 'VD' || (b + 9) FROM bit
UNION ALL SELECT 'bfDI33_44', 8 + b, 'lstOffOn', 'DI' || (b + 33), 'DI' || (b + 33), 'DI' || (b + 33) FROM bit
UNION ALL SELECT 'bfDI33_44', b - 4, 'lstOffOn', 'DI' || (b + 37), 'DI' || (b + 37), 'DI' || (b + 37) FROM bit
    WHERE b >= 4;

INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('UST_ToAI_GYST', 1792, -1, 3, 16, 2, 1, 'num', 'tnGYST', 'Гистерезис', 'Hysteresis', 'Гістерезис'),
    ('UST_ToAI_AddFags', 1793, -1, 3, 16, 2, 1, 'bit', 'bfAddFlags', 'Дополнительные флаги', 'Additional flags', 'Додаткові прапори'),
    ('UST_ResolutionTC', 1794, -1, 3, 16, 2, 1, 'bit', 'bfResolutionTC', 'Разрешение ТУ', 'Telecontrol permission', 'Дозвіл ТК'),
    ('UST_NCV_Mode', 1795, -1, 3, 16, 2, 1, 'bit', 'bfNCVMode', 'Режим НЦЭВО', 'Breaker coil circuit check mode', 'Режим НЦЕВО'),
    ('UST_NCV_Tsr', 1796, -1, 3, 16, 2, 1, 'num', 'tnT', 'Время НЦЭВО', 'Breaker coil circuit check time', 'Час НЦЕВО'),
    ('UST_VDs_ModeVD', 13826, -1, 3, 16, 2, 1, 'bit', 'bfVDMode', 'Режим светодиодов', 'LED modes', 'Режим світлодіодів'),
    ('UST_VDs_ColorVD', 13827, -1, 3, 16, 2, 1, 'bit', 'bfVDs', 'Цвет светодиодов', 'LED colours', 'Колір світлодіодів'),
    ('UST_VDs_OffKVT', 13828, -1, 3, 16, 2, 1, 'bit', 'bfVDs', 'Сброс светодиодов квитированием', 'LED reset by acknowledgement', 'Скидання світлодіодів квитуванням'),
    ('UST_VDs_OffByOnVV', 13829, -1, 3, 16, 2, 1, 'bit', 'bfVDs', 'Сброс светодиодов включением ВВ', 'LED reset by breaker close', 'Скидання світлодіодів увімкненням ВВ'),
    ('UST_VDs_OffByOffVV', 13830, -1, 3, 16, 2, 1, 'bit', 'bfVDs', 'Сброс светодиодов отключением ВВ', 'LED reset by breaker open', 'Скидання світлодіодів вимкненням ВВ'),
    ('UST_VDs_ColorVD01_08', 13831, -1, 3, 16, 2, 1, 'bit', 'bfVDColor01_08', 'Цвет VD1-VD8', 'Colour of VD1-VD8', 'Колір VD1-VD8'),
    ('UST_VDs_ColorVD09_16', 13832, -1, 3, 16, 2, 1, 'bit', 'bfVDColor09_16', 'Цвет VD9-VD16', 'Colour of VD9-VD16', 'Колір VD9-VD16'),
    ('Meas_DateTime_YearMonth', 2048, -1, 3, 16, 2, 1, 'none', '', 'Год, месяц', 'Year, month', 'Рік, місяць'),
    ('Meas_DateTime_DayHour', 2049, -1, 3, 16, 2, 1, 'none', '', 'День, час', 'Day, hour', 'День, година'),
    ('Meas_DateTime_MinSec', 2050, -1, 3, 16, 2, 1, 'none', '', 'Минуты, секунды', 'Minutes, seconds', 'Хвилини, секунди'),
    ('TU_Kvit', 2144, -1, 3, 16, 2, 1, 'none', '', 'ТУ квитирование', 'Acknowledge command', 'ТК квитування'),
    ('TU_OscilStart', 2344, -1, 3, 16, 2, 1, 'none', '', 'ТУ пуск осциллографа', 'Start oscillograph', 'ТК пуск осцилографа'),
    ('TU_Q_On', 2345, -1, 3, 16, 2, 1, 'none', '', 'ТУ включить выключатель', 'Close breaker', 'ТК увімкнути вимикач'),
    ('TU_Q_Off', 2346, -1, 3, 16, 2, 1, 'none', '', 'ТУ отключить выключатель', 'Open breaker', 'ТК вимкнути вимикач'),
    ('STATUS_DI_33_44_RPO', 2347, -1, 3, 0, 2, 1, 'bit', 'bfDI33_44', 'Входы DI33-DI44', 'Inputs DI33-DI44', 'Входи DI33-DI44'),
    ('UST_OSC_TZAP', 2348, -1, 3, 16, 2, 1, 'num', 'tnTms', 'Время записи осциллограммы', 'Oscillogram recording time', 'Час запису осцилограми');

-- What switches the breaker on (bits 0-4) and blocks it (bits 5, 6), and what switches it off: the
-- breaker tab's switches.
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua) VALUES
    ('bfsCVVOn', 0, 'lstOffOn', 'От входа', 'By input', 'Від входу'),
    ('bfsCVVOn', 1, 'lstOffOn', 'От кнопки', 'By key', 'Від кнопки'),
    ('bfsCVVOn', 2, 'lstOffOn', 'По ТУ', 'By telecontrol', 'За ТК'),
    ('bfsCVVOn', 3, 'lstOffOn', 'От АПВ', 'By AR', 'Від АПВ'),
    ('bfsCVVOn', 4, 'lstOffOn', 'От АВР', 'By ATS', 'Від АВР'),
    ('bfsCVVOn', 5, 'lstOffOn', 'Блокировка от РПВ', 'Block by closed position', 'Блокування від РПВ'),
    ('bfsCVVOn', 6, 'lstOffOn', 'Блокировка от неисправности', 'Block by fault', 'Блокування від несправності'),
    ('bfsCVVOff', 0, 'lstOffOn', 'От кнопки', 'By key', 'Від кнопки'),
    ('bfsCVVOff', 1, 'lstOffOn', 'По ТУ', 'By telecontrol', 'За ТК');
-- A relay's logic word: the gate of its block scheme, the output's inversion, telecontrol, and the resets by
-- acknowledgement and by the breaker closing and opening that the reset dialog shows.
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua) VALUES
    ('bfsLogicKL', 0, 'lstAndOr', 'Логика', 'Logic', 'Логіка'),
    ('bfsLogicKL', 1, 'lstOffOn', 'Инверсия выхода', 'Output inversion', 'Інверсія виходу'),
    ('bfsLogicKL', 2, 'lstOffOn', 'Управление по ТУ', 'Telecontrol', 'Керування за ТК'),
    ('bfsLogicKL', 3, 'lstOffOn', 'Сброс квитированием', 'Reset by acknowledgement', 'Скидання квитуванням'),
    ('bfsLogicKL', 4, 'lstOffOn', 'Сброс по вкл. ВВ', 'Reset on breaker close', 'Скидання за ввімк. ВВ'),
    ('bfsLogicKL', 5, 'lstOffOn', 'Сброс по откл. ВВ', 'Reset on breaker open', 'Скидання за вимк. ВВ');

-- The journal, oscillograph and breaker-control masks from 0x0710, bit registers sized for their highest
-- bit (inputs with the breaker positions 47 bits, relays 40).
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
WITH RECURSIVE b(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM b WHERE k < 39)
SELECT 'bfKLs', k, 'lstOffOn', 'KL' || (k + 1), 'KL' || (k + 1), 'KL' || (k + 1) FROM b;
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('UST_LogEvent_MaskDI', 1808, -1, 3, 16, 2, 3, 'bit', 'Osc_bfsDIs_State', 'Журнал событий: входы', 'Event journal: inputs', 'Журнал подій: входи'),
    ('UST_LogEvent_MaskKL', 1811, -1, 3, 16, 2, 3, 'bit', 'bfKLs', 'Журнал событий: реле', 'Event journal: relays', 'Журнал подій: реле'),
    ('UST_LogEvent_MaskPAlg_DFs', 1814, -1, 3, 16, 2, 1, 'bit', 'bfDFs', 'Журнал событий: пуск Д.Ф.', 'Event journal: LF start', 'Журнал подій: пуск Д.Ф.'),
    ('UST_LogEvent_MaskPAlg_PRs_B1', 1815, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB1', 'Журнал событий: пуск защит', 'Event journal: protection start', 'Журнал подій: пуск захистів'),
    ('UST_LogEvent_MaskPAlg_PRs_B2', 1816, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB2', 'Журнал событий: пуск защит', 'Event journal: protection start', 'Журнал подій: пуск захистів'),
    ('UST_LogEvent_MaskAlg_DFs', 1817, -1, 3, 16, 2, 1, 'bit', 'bfDFs', 'Журнал событий: работа Д.Ф.', 'Event journal: LF operation', 'Журнал подій: робота Д.Ф.'),
    ('UST_LogEvent_MaskAlg_PRs_B1', 1818, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB1', 'Журнал событий: работа защит', 'Event journal: protection operation', 'Журнал подій: робота захистів'),
    ('UST_LogEvent_MaskAlg_PRs_B2', 1819, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB2', 'Журнал событий: работа защит', 'Event journal: protection operation', 'Журнал подій: робота захистів'),
    ('UST_MaskAIInfo_B1', 1820, -1, 3, 16, 2, 1, 'bit', 'bfAIInfoB1', 'Журнал событий: аналоговая плата', 'Event journal: analog board', 'Журнал подій: аналогова плата'),
    ('UST_MaskAIInfo_B2', 1821, -1, 3, 16, 2, 1, 'bit', 'bfAIInfoB2', 'Журнал событий: аналоговая плата', 'Event journal: analog board', 'Журнал подій: аналогова плата'),
    ('UST_LogFl_MaskAlg_DFs', 1822, -1, 3, 16, 2, 1, 'bit', 'bfDFs', 'Журнал аварий: работа Д.Ф.', 'Alarm journal: LF operation', 'Журнал аварій: робота Д.Ф.'),
    ('UST_LogFl_MaskAlg_PRs_B1', 1823, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB1', 'Журнал аварий: работа защит', 'Alarm journal: protection operation', 'Журнал аварій: робота захистів'),
    ('UST_LogFl_MaskAlg_PRs_B2', 1824, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB2', 'Журнал аварий: работа защит', 'Alarm journal: protection operation', 'Журнал аварій: робота захистів'),
    ('UST_OSC_StOnPAlg_DFs', 1825, -1, 3, 16, 2, 1, 'bit', 'bfDFs', 'Пуск осциллографа: пуск Д.Ф.', 'Oscillograph start: LF start', 'Пуск осцилографа: пуск Д.Ф.'),
    ('UST_OSC_StOnPAlg_PRs_B1', 1826, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB1', 'Пуск осциллографа: пуск защит', 'Oscillograph start: protection start', 'Пуск осцилографа: пуск захистів'),
    ('UST_OSC_StOnPAlg_PRs_B2', 1827, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB2', 'Пуск осциллографа: пуск защит', 'Oscillograph start: protection start', 'Пуск осцилографа: пуск захистів'),
    ('UST_OSC_StOnWAlg_DFs', 1828, -1, 3, 16, 2, 1, 'bit', 'bfDFs', 'Пуск осциллографа: работа Д.Ф.', 'Oscillograph start: LF operation', 'Пуск осцилографа: робота Д.Ф.'),
    ('UST_OSC_StOnWAlg_PRs_B1', 1829, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB1', 'Пуск осциллографа: работа защит', 'Oscillograph start: protection operation', 'Пуск осцилографа: робота захистів'),
    ('UST_OSC_StOnWAlg_PRs_B2', 1830, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB2', 'Пуск осциллографа: работа защит', 'Oscillograph start: protection operation', 'Пуск осцилографа: робота захистів'),
    ('UST_CVV_ON_Ss', 1831, -1, 3, 16, 2, 1, 'bit', 'bfsCVVOn', 'Включение ВВ: источники', 'Breaker close: sources', 'Увімкнення ВВ: джерела'),
    ('UST_CVV_OFF_Ss', 1832, -1, 3, 16, 2, 1, 'bit', 'bfsCVVOff', 'Отключение ВВ: источники', 'Breaker open: sources', 'Вимкнення ВВ: джерела'),
    ('UST_CVV_ErrOFF_OnWAlg_DFs', 1833, -1, 3, 16, 2, 1, 'bit', 'bfDFs', 'Аварийное отключение ВВ: работа Д.Ф.', 'Breaker trip: LF operation', 'Аварійне вимкнення ВВ: робота Д.Ф.'),
    ('UST_CVV_ErrOFF_OnWAlg_PRs_B1', 1834, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB1', 'Аварийное отключение ВВ: работа защит', 'Breaker trip: protection operation', 'Аварійне вимкнення ВВ: робота захистів'),
    ('UST_CVV_ErrOFF_OnWAlg_PRs_B2', 1835, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB2', 'Аварийное отключение ВВ: работа защит', 'Breaker trip: protection operation', 'Аварійне вимкнення ВВ: робота захистів');

-- Relay k's mode and times after its resets (offsets 118-121 of its block).
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 40)
SELECT printf('UST_KL%d_%s', n.k, r.Suffix), 8192 + 128 * (n.k - 1) + r.Off, n.k, 3, 16, 2, 1, r.vt, r.tn,
       printf('KL%d: %s', n.k, r.Ru), printf('KL%d: %s', n.k, r.En), printf('KL%d: %s', n.k, r.Ru)
FROM n, (SELECT 118 AS Off, 'MODE' AS Suffix, 'list' AS vt, 'lstKLMode' AS tn, 'Режим' AS Ru, 'Operating mode' AS En
         UNION ALL SELECT 119, 'TPulse', 'num', 'tnT', 'Длительность импульса', 'Pulse length'
         UNION ALL SELECT 120, 'TSRB', 'num', 'tnT', 'Задержка срабатывания', 'Pick-up delay'
         UNION ALL SELECT 121, 'TOff', 'num', 'tnT', 'Задержка возврата', 'Drop-out delay') AS r;

-- The protection rows in the order of the status window, three registers each.
CREATE TEMP TABLE VS6StatusRow (Ord INTEGER PRIMARY KEY, Stem TEXT, Ru TEXT, En TEXT);
INSERT INTO VS6StatusRow (Ord, Stem, Ru, En)
WITH RECURSIVE i(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM i WHERE k < 8)
SELECT k - 1, 'STATUS_DF' || k, 'Д.Ф.' || k, 'LF' || k FROM i
UNION ALL SELECT 7 + k, 'STATUS_MTZ' || k, 'МТЗ' || k, 'OC' || k FROM i WHERE k <= 6
UNION ALL SELECT 13 + k, 'STATUS_TZ' || k, 'ТЗ' || k, 'TZ' || k FROM i WHERE k <= 2
UNION ALL SELECT 15 + k, 'STATUS_TZNP' || k, 'ТЗНП' || k, 'EF' || k FROM i WHERE k <= 2
UNION ALL SELECT 17 + k, 'STATUS_OBR' || k, 'ОБР' || k, 'NPS' || k FROM i WHERE k <= 2;
INSERT INTO VS6StatusRow (Ord, Stem, Ru, En) VALUES
    (20, 'STATUS_DO', 'ДО', 'DO'), (21, 'STATUS_DT', 'ДТ', 'DT'), (22, 'STATUS_DN', 'ДН', 'DN'),
    (23, 'STATUS_UROV', 'УРОВ', 'BF');
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
SELECT r.Stem || '_' || s.Suffix, 2064 + 3 * r.Ord + s.Off, -1, 3, 0, 2, 1, 'list', 'lstProtState',
       r.Ru || ': ' || s.Ru, r.En || ': ' || s.En, r.Ru || ': ' || s.Ru
FROM VS6StatusRow AS r,
     (SELECT 0 AS Off, 'Start' AS Suffix, 'пуск' AS Ru, 'start' AS En UNION ALL SELECT 1, 'Work', 'работа', 'operation'
      UNION ALL SELECT 2, 'Kvit', 'квитирование', 'acknowledgement') AS s;

-- The states and commands: one register a channel, the channel's number as its index.
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 44)
SELECT printf('MEAS_DI%02d', k), 2175 + k, k, 3, 0, 2, 1, 'num', 'tnState', 'Состояние DI' || k, 'State of DI' || k, 'Стан DI' || k FROM n
UNION ALL SELECT printf('MEAS_KL%02d', k), 2223 + k, k, 3, 0, 2, 1, 'num', 'tnState', 'Состояние KL' || k, 'State of KL' || k, 'Стан KL' || k FROM n WHERE k <= 40
UNION ALL SELECT printf('MEAS_VD%02d', k), 2271 + k, k, 3, 0, 2, 1, 'num', 'tnState', 'Состояние VD' || k, 'State of VD' || k, 'Стан VD' || k FROM n WHERE k <= 16
UNION ALL SELECT printf('TU_KL%02d', k), 2303 + k, k, 3, 16, 2, 1, 'none', '', 'ТУ KL' || k, 'Command KL' || k, 'ТК KL' || k FROM n WHERE k <= 40;

-- The phasors of the three sides: the magnitude, then its angle.
CREATE TEMP TABLE VS6Phasor (Ord INTEGER PRIMARY KEY, Name TEXT, Ru TEXT, En TEXT);
INSERT INTO VS6Phasor (Ord, Name, Ru, En) VALUES
    (0, 'MEAS_Ia_vn', 'Ia ВН', 'Ia HV'), (1, 'MEAS_Ib_vn', 'Ib ВН', 'Ib HV'), (2, 'MEAS_Ic_vn', 'Ic ВН', 'Ic HV'),
    (3, 'MEAS_Ia_cn', 'Ia СН', 'Ia MV'), (4, 'MEAS_Ib_cn', 'Ib СН', 'Ib MV'), (5, 'MEAS_Ic_cn', 'Ic СН', 'Ic MV'),
    (6, 'MEAS_Ia_nn', 'Ia НН', 'Ia LV'), (7, 'MEAS_Ib_nn', 'Ib НН', 'Ib LV'), (8, 'MEAS_Ic_nn', 'Ic НН', 'Ic LV'),
    (9, 'MEAS_In1', 'In1', 'In1'), (10, 'MEAS_In2', 'In2', 'In2'),
    (11, 'MEAS_3I0_vn', '3I0 ВН', '3I0 HV'), (12, 'MEAS_3I0_cn', '3I0 СН', '3I0 MV'), (13, 'MEAS_3I0_nn', '3I0 НН', '3I0 LV'),
    (14, 'MEAS_Ia_vn_cf', 'Ia ВН (расч.)', 'Ia HV (calc.)'), (15, 'MEAS_Ib_vn_cf', 'Ib ВН (расч.)', 'Ib HV (calc.)'),
    (16, 'MEAS_Ic_vn_cf', 'Ic ВН (расч.)', 'Ic HV (calc.)'), (17, 'MEAS_Ia_cn_cf', 'Ia СН (расч.)', 'Ia MV (calc.)'),
    (18, 'MEAS_Ib_cn_cf', 'Ib СН (расч.)', 'Ib MV (calc.)'), (19, 'MEAS_Ic_cn_cf', 'Ic СН (расч.)', 'Ic MV (calc.)'),
    (20, 'MEAS_Id_a', 'Iдиф A', 'Idiff A'), (21, 'MEAS_Id_b', 'Iдиф B', 'Idiff B'), (22, 'MEAS_Id_c', 'Iдиф C', 'Idiff C');
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
SELECT Name, 2560 + 2 * Ord, -1, 3, 0, 2, 1, 'num', 'tnIA', Ru, En, Ru FROM VS6Phasor
UNION ALL SELECT Name || '_Angle', 2561 + 2 * Ord, -1, 3, 0, 2, 1, 'num', 'tnAngle', 'Угол ' || Ru, 'Angle ' || En,
                 'Кут ' || Ru FROM VS6Phasor;

INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst)
SELECT Name, zeroblob(Size * Count), 1, zeroblob(Size * Count), CASE WHEN Name LIKE 'UST\_%' ESCAPE '\' THEN 1 ELSE 0 END
FROM AddressMap WHERE Name NOT IN (SELECT RegName FROM RegData);
CREATE TEMP TABLE VS6MeasValues (RegName TEXT PRIMARY KEY, Data BLOB);
INSERT INTO VS6MeasValues VALUES
    ('Meas_DateTime_YearMonth', X'1A03'), ('Meas_DateTime_DayHour', X'050A'), ('Meas_DateTime_MinSec', X'141E'),
    ('STATUS_MTZ1_Work', X'0002'), ('STATUS_DF1_Start', X'0001'),
    ('MEAS_DI01', X'0001'), ('MEAS_DI05', X'0001'), ('MEAS_KL02', X'0001'), ('MEAS_VD03', X'0001'),
    ('UST_OSC_TZAP', X'03E8'), ('UST_ToAI_GYST', X'0005'), ('UST_KL7_MODE', X'0001'), ('UST_KL7_TPulse', X'0032'),
    ('MEAS_Ia_vn', X'0064'), ('MEAS_Ib_vn', X'0064'), ('MEAS_Ib_vn_Angle', X'0960'),
    ('MEAS_Ic_vn', X'0064'), ('MEAS_Ic_vn_Angle', X'04B0'),
    ('MEAS_Ia_cn', X'0064'), ('MEAS_Ib_cn', X'0064'), ('MEAS_Ib_cn_Angle', X'0960'),
    ('MEAS_Ic_cn', X'0064'), ('MEAS_Ic_cn_Angle', X'04B0'),
    ('MEAS_Ia_nn', X'0064'), ('MEAS_Ib_nn', X'0064'), ('MEAS_Ib_nn_Angle', X'0960'),
    ('MEAS_Ic_nn', X'0064'), ('MEAS_Ic_nn_Angle', X'04B0'),
    ('MEAS_Id_a', X'000A');
UPDATE RegData SET EmulData = (SELECT Data FROM VS6MeasValues WHERE VS6MeasValues.RegName = RegData.RegName),
                   DevUstData = (SELECT Data FROM VS6MeasValues WHERE VS6MeasValues.RegName = RegData.RegName)
WHERE RegName IN (SELECT RegName FROM VS6MeasValues);

-- The telemeasurement list: the side currents with their ratios, the differential currents without one.
INSERT INTO AnalogChannels (Id, IndexInTeleMease, RegName, Caption_Ru, Caption_En, Caption_Ua, KTRegName,
                            UnitPrim_Ru, UnitPrim_En, UnitPrim_Ua, UnitPrimFormat, UnitSec_Ru, UnitSec_En, UnitSec_Ua,
                            UnitSecFormat, KUnit, Phase, Chanel, Visible)
SELECT CASE WHEN Ord >= 20 THEN Ord - 5 ELSE Ord + 1 END, CASE WHEN Ord >= 20 THEN Ord - 5 ELSE Ord + 1 END, Name, Ru, En, Ru,
       CASE WHEN Name LIKE '%\_vn' ESCAPE '\' THEN 'UST_ToAI_KttVN' WHEN Name LIKE '%\_cn' ESCAPE '\' THEN 'UST_ToAI_KttSN'
            WHEN Name LIKE '%\_nn' ESCAPE '\' THEN 'UST_ToAI_KttNN' WHEN Name = 'MEAS_In1' THEN 'UST_ToAI_KttIn1'
            WHEN Name = 'MEAS_In2' THEN 'UST_ToAI_KttIn2' ELSE '' END,
       'А', 'A', 'А', '%.2f', 'А', 'A', 'А', '%.2f', 1,
       CASE WHEN Name LIKE 'MEAS_Ia%' THEN 'A' WHEN Name LIKE 'MEAS_Ib%' THEN 'B' WHEN Name LIKE 'MEAS_Ic%' THEN 'C'
            WHEN Name LIKE 'MEAS_Id_a' THEN 'A' WHEN Name LIKE 'MEAS_Id_b' THEN 'B' WHEN Name LIKE 'MEAS_Id_c' THEN 'C'
            ELSE '0' END,
       'I', 1
FROM VS6Phasor WHERE Ord <= 13 OR Ord >= 20;
COMMIT;
