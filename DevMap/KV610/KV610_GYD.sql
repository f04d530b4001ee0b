-- The KV610-GYD model (feeder relay with four setting groups, breaker and disconnector control), after
-- KV610_Base.sql: identification as KV610-GHT's, the settings of the four groups, the global, breaker and
-- disconnector registers, inputs, relays, LEDs and their shared registers, types and the emulated relay's
-- values. Registers are two bytes, read with 3 and written with 16 unless noted. Blocks: identification
-- 0-38, the three measured bytes of no type 50-52, setting group g from 0x0100 + 0x100 (g - 1), global
-- 0x0600, breaker 0x0700, disconnector 0x0720, input n 0x1000 + 32 (n - 1), relay k 0x2000 + 128 (k - 1),
-- LED n 0x3400 + 16 (n - 1), the shared registers from 0x3600. Inside a block the registers follow in
-- order, each taking as many registers as its bytes need.
PRAGMA encoding = 'UTF-8';
BEGIN TRANSACTION;
INSERT INTO Storage (Section, "Key", Value) VALUES ('Model', 'Version', '1');

INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('INFO_DEVNAME', 0, -1, 3, 0, 2, 8, 'str', '', 'Наименование устройства', 'Device name', 'Найменування пристрою'),
    ('INFO_COD', 8, -1, 3, 16, 2, 4, 'none', '', 'Спецификация', 'Specification', 'Специфікація'),
    ('INFO_SN', 12, -1, 3, 0, 2, 2, 'none', '', 'Серийный номер', 'Serial number', 'Серійний номер'),
    ('INFO_VERCPU', 14, -1, 3, 16, 2, 1, 'num', 'NUM_VER', 'Версия ПО CPU', 'CPU software', 'Версія ПЗ CPU'),
    ('INFO_VERAI', 15, -1, 3, 16, 2, 1, 'num', 'NUM_VER', 'Версия ПО аналоговой платы', 'Analog board software', 'Версія ПЗ аналогової плати'),
    ('INFO_VERPW', 16, -1, 3, 16, 2, 1, 'num', 'NUM_VER', 'Версия ПО платы питания', 'Power board software', 'Версія ПЗ плати живлення'),
    ('INFO_INITFLAG', 17, -1, 3, 16, 2, 1, 'none', '', 'Флаг инициализации', 'Initialisation flag', 'Прапор ініціалізації'),
    ('INFO_UstInfo', 18, -1, 3, 16, 2, 1, 'none', '', 'Активная группа уставок', 'Active settings group', 'Активна група уставок'),
    ('UST_ToAI_TCCGr', 19, -1, 3, 16, 2, 1, 'none', '', 'Группа уставок', 'Settings group', 'Група уставок'),
    ('SET_STATION', 20, -1, 3, 16, 2, 8, 'str', '', 'Подстанция', 'Substation', 'Підстанція'),
    ('SET_LINK', 28, -1, 3, 16, 2, 8, 'str', '', 'Присоединение', 'Feeder', 'Приєднання'),
    ('SET_PSWD', 36, -1, 3, 16, 2, 1, 'num', 'NUM_PSWD', 'Пароль', 'Password', 'Пароль'),
    ('MB_VERDI12', 37, -1, 3, 16, 2, 1, 'list', 'fPODI', 'Версия платы входов %', 'Input board %', 'Версія плати входів %'),
    ('MB_VERDI34', 38, -1, 3, 16, 2, 1, 'list', 'fPODI', 'Версия платы входов %', 'Input board %', 'Версія плати входів %'),
    -- Three measured bytes the map decodes itself: MEAS_2A and MEAS_2C the first byte, MEAS_2B the second.
    ('MEAS_2A', 50, -1, 3, 0, 2, 1, 'none', '', 'Измерение 2A', 'Measurement 2A', 'Вимірювання 2A'),
    ('MEAS_2B', 51, -1, 3, 0, 2, 1, 'none', '', 'Измерение 2B', 'Measurement 2B', 'Вимірювання 2B'),
    ('MEAS_2C', 52, -1, 3, 0, 2, 1, 'none', '', 'Измерение 2C', 'Measurement 2C', 'Вимірювання 2C'),
    -- Global: acknowledgement and menu inputs, the setting group and its two selection inputs.
    ('UST_KVT_Input', 1536, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход квитирования', 'Acknowledgement input', 'Вхід квитування'),
    ('UST_NextMenuInput', 1537, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход листания меню', 'Menu paging input', 'Вхід гортання меню'),
    ('UST_CGroup_GRP', 1538, -1, 3, 16, 2, 1, 'list', 'lstCGroup', 'Группа уставок', 'Settings group', 'Група уставок'),
    ('UST_CGroup_Inp_A', 1539, -1, 3, 16, 2, 1, 'list', 'lstsDIs', 'Вход выбора группы A', 'Group selection input A', 'Вхід вибору групи A'),
    ('UST_CGroup_Inp_B', 1540, -1, 3, 16, 2, 1, 'list', 'lstsDIs', 'Вход выбора группы B', 'Group selection input B', 'Вхід вибору групи B'),
    -- Breaker control, then the additional flags.
    ('UST_CVV_ON_DI', 1792, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход включения ВВ', 'Breaker close input', 'Вхід увімкнення ВВ'),
    ('UST_CVV_ON_Ss', 1793, -1, 3, 16, 2, 1, 'bit', 'bfCVVOn', 'Включение ВВ', 'Breaker closing', 'Увімкнення ВВ'),
    ('UST_CVV_ON_LockDI', 1794, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход блокировки включения ВВ', 'Breaker close blocking input', 'Вхід блокування увімкнення ВВ'),
    ('UST_CVV_OFF_DI', 1795, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход отключения ВВ', 'Breaker open input', 'Вхід вимкнення ВВ'),
    ('UST_CVV_OFF_Ss', 1796, -1, 3, 16, 2, 1, 'bit', 'bfCVVOff', 'Отключение ВВ', 'Breaker opening', 'Вимкнення ВВ'),
    ('UST_CVV_ErrOFF_DI', 1797, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход аварийного отключения ВВ', 'Breaker trip input', 'Вхід аварійного вимкнення ВВ'),
    ('UST_CVV_ErrOFF_OnWAlg_DFs', 1798, -1, 3, 16, 2, 1, 'bit', 'bfsDFs', 'Аварийное отключение от Д.Ф.', 'Trip by logic functions', 'Аварійне вимкнення від Д.Ф.'),
    ('UST_CVV_ErrOFF_OnWAlg_PRs_Bs', 1799, -1, 3, 16, 2, 1, 'bit', 'bfCVVPRs', 'Аварийное отключение от защит', 'Trip by protections', 'Аварійне вимкнення від захистів'),
    ('UST_CVV_Modes', 1800, -1, 3, 16, 2, 1, 'bit', 'bfCVVModes', 'Режимы ВВ', 'Breaker modes', 'Режими ВВ'),
    ('UST_CVV_TsrNCV', 1801, -1, 3, 16, 2, 1, 'num', 'tnT', 'Время НЦЭВО, с', 'Breaker circuit fault time, s', 'Час НЦЕВО, с'),
    ('UST_CVV_TsrKVK', 1802, -1, 3, 16, 2, 1, 'num', 'tnT', 'Время КВКВО, с', 'Breaker position check time, s', 'Час КВКВО, с'),
    ('UST_ToAI_AddFags', 1803, -1, 3, 16, 2, 1, 'bit', 'bfAddFlags', 'Дополнительные флаги', 'Additional flags', 'Додаткові прапори'),
    -- Disconnector control.
    ('UST_REL_OnDI', 1824, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход включения ЛР', 'Disconnector close input', 'Вхід увімкнення ЛР'),
    ('UST_REL_OffDI', 1825, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход отключения ЛР', 'Disconnector open input', 'Вхід вимкнення ЛР'),
    ('UST_REL_RPV', 1826, -1, 3, 16, 2, 1, 'list', 'lstsOffDIsPN', 'РПВ ЛР', 'Disconnector closed position', 'РПВ ЛР'),
    ('UST_REL_RPO', 1827, -1, 3, 16, 2, 1, 'list', 'lstsOffDIsPN', 'РПО ЛР', 'Disconnector open position', 'РПО ЛР'),
    ('UST_REL_Modes', 1828, -1, 3, 16, 2, 1, 'bit', 'bfRELModes', 'Режимы ЛР', 'Disconnector modes', 'Режими ЛР'),
    ('UST_REL_TsrNCV', 1829, -1, 3, 16, 2, 1, 'num', 'tnT', 'Время НЦЭЛР, с', 'Disconnector circuit fault time, s', 'Час НЦЕЛР, с'),
    ('UST_REL_TsrKVK', 1830, -1, 3, 16, 2, 1, 'num', 'tnT', 'Время КВКЛР, с', 'Disconnector position check time, s', 'Час КВКЛР, с'),
    ('UST_REL_ZemDI', 1831, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход отключения земляной защиты', 'Earth protection off input', 'Вхід вимкнення земляного захисту');

-- The settings of one group in register order: function F's registers at its place in the list. Prefix
-- and Tail hold "%d" for the stage; Caption names the stage.
CREATE TEMP TABLE GYDFn (Ord INTEGER, Fn TEXT, Prefix TEXT, Stages INTEGER, Ru TEXT, En TEXT, Ua TEXT);
INSERT INTO GYDFn VALUES
    (1, 'MTZ', 'ToAI_MTZ', 2, 'МТЗ %d', 'MTZ %d', 'МСЗ %d'), (2, 'ZSNT', 'ToAI_ZSNT', 2, 'ЗСНТ %d', 'ZSNT %d', 'ЗСНТ %d'),
    (3, 'DZ', 'ToAI_DZ%d_', 2, 'ДЗ %d', 'DZ %d', 'ДЗ %d'), (4, 'ZMN', 'ToAI_ZMN_', 1, 'ЗМН', 'ZMN', 'ЗМН'),
    (5, 'ZPN', 'ToAI_ZPN_', 1, 'ЗПН', 'ZPN', 'ЗПН'), (6, 'ZPT', 'ToAI_ZPT_', 1, 'ЗПТ', 'ZPT', 'ЗПТ'),
    (7, 'UROV', 'ToAI_UROV_', 1, 'УРОВ', 'UROV', 'ПРВВ'), (8, 'VTZ', 'ToAI_VTZ_', 1, 'ВТЗ', 'VTZ', 'ВТЗ'),
    (9, 'ZNXX', 'ToAI_ZNXX_', 1, 'ЗНХХ', 'ZNXX', 'ЗНХХ'), (10, 'APV', 'ToAI_APV_', 1, 'АПВ', 'APV', 'АПВ'),
    (11, 'ACRCAPV', 'ACRCAPV_', 1, 'АЧР/ЧАПВ', 'ACR/CAPV', 'АЧР/ЧАПВ'), (12, 'DF', 'DF%d_', 8, 'Д.Ф. %d', 'DF %d', 'Д.Ф. %d'),
    (13, 'Common', 'ToAI_Common_', 1, 'Общие', 'Common', 'Загальні');
CREATE TEMP TABLE GYDTail (Fn TEXT, K INTEGER, Tail TEXT, VT TEXT, TN TEXT, Ru TEXT, En TEXT, Ua TEXT);
INSERT INTO GYDTail VALUES
    ('MTZ', 1, 'P%d_Modes', 'bit', 'bfStageModes', 'Режим', 'Operating mode', 'Режим'),
    ('MTZ', 2, 'P%d_Ton', 'num', 'tnT', 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с'),
    ('MTZ', 3, 'P%d_Iy', 'num', 'tnI', 'Ток срабатывания, А', 'Operate current, A', 'Струм спрацювання, А'),
    ('MTZ', 4, 'O%d_Modes', 'bit', 'bfStageModes', 'Режим', 'Operating mode', 'Режим'),
    ('MTZ', 5, 'O%d_Ton', 'num', 'tnT', 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с'),
    ('MTZ', 6, 'O%d_Iy', 'num', 'tnI', 'Ток срабатывания, А', 'Operate current, A', 'Струм спрацювання, А'),
    ('ZSNT', 1, 'P%d_Modes', 'bit', 'bfStageModes', 'Режим', 'Operating mode', 'Режим'),
    ('ZSNT', 2, 'P%d_Ton', 'num', 'tnT', 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с'),
    ('ZSNT', 3, 'P%d_Ipt', 'num', 'tnI', 'Ток срабатывания, А', 'Operate current, A', 'Струм спрацювання, А'),
    ('ZSNT', 4, 'O%d_Modes', 'bit', 'bfStageModes', 'Режим', 'Operating mode', 'Режим'),
    ('ZSNT', 5, 'O%d_Ton', 'num', 'tnT', 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с'),
    ('ZSNT', 6, 'O%d_Ipt', 'num', 'tnI', 'Ток срабатывания, А', 'Operate current, A', 'Струм спрацювання, А'),
    ('DZ', 1, 'Modes', 'bit', 'bfStageModes', 'Режим', 'Operating mode', 'Режим'),
    ('DZ', 2, 'Ton', 'num', 'tnT', 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с'),
    ('DZ', 3, 'Zy', 'num', 'tnZ', 'Сопротивление срабатывания, Ом', 'Operate impedance, Ohm', 'Опір спрацювання, Ом'),
    ('ZMN', 1, 'Modes', 'bit', 'bfStageModes', 'Режим', 'Operating mode', 'Режим'),
    ('ZMN', 2, 'Ton', 'num', 'tnT', 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с'),
    ('ZMN', 3, 'Uy', 'num', 'tnU', 'Напряжение срабатывания, В', 'Operate voltage, V', 'Напруга спрацювання, В'),
    ('ZPN', 1, 'Modes', 'bit', 'bfStageModes', 'Режим', 'Operating mode', 'Режим'),
    ('ZPN', 2, 'Ton', 'num', 'tnT', 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с'),
    ('ZPN', 3, 'Uy', 'num', 'tnU', 'Напряжение срабатывания, В', 'Operate voltage, V', 'Напруга спрацювання, В'),
    ('ZPT', 1, 'Modes', 'bit', 'bfStageModes', 'Режим', 'Operating mode', 'Режим'),
    ('ZPT', 2, 'Ton', 'num', 'tnT', 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с'),
    ('ZPT', 3, 'Ti', 'num', 'tnT', 'Постоянная времени нагрева, с', 'Heating time constant, s', 'Стала часу нагріву, с'),
    ('ZPT', 4, 'Iyp', 'num', 'tnI', 'Ток перегрузки, А', 'Overload current, A', 'Струм перевантаження, А'),
    ('ZPT', 5, 'Ka', 'num', 'tnK', 'Коэффициент', 'Factor', 'Коефіцієнт'),
    ('UROV', 1, 'Modes', 'bit', 'bfUROVModes', 'Режим', 'Operating mode', 'Режим'),
    ('UROV', 2, 'PuskZ_PRs', 'bit', 'bfPuskPRs', 'Пуск от защит', 'Start by protections', 'Пуск від захистів'),
    ('UROV', 3, 'PuskZ_DFs', 'bit', 'bfsDFs', 'Пуск от Д.Ф.', 'Start by logic functions', 'Пуск від Д.Ф.'),
    ('UROV', 4, 'Ton', 'num', 'tnT', 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с'),
    ('UROV', 5, 'Isrb', 'num', 'tnI', 'Ток срабатывания, А', 'Operate current, A', 'Струм спрацювання, А'),
    ('VTZ', 1, 'Modes', 'bit', 'bfStageModes', 'Режим', 'Operating mode', 'Режим'),
    ('VTZ', 2, 'Ton', 'num', 'tnT', 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с'),
    ('VTZ', 3, 'Iy', 'num', 'tnI', 'Ток срабатывания, А', 'Operate current, A', 'Струм спрацювання, А'),
    ('ZNXX', 1, 'Modes', 'bit', 'bfStageModes', 'Режим', 'Operating mode', 'Режим'),
    ('ZNXX', 2, 'Ton', 'num', 'tnT', 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с'),
    ('ZNXX', 3, 'Uy', 'num', 'tnU', 'Напряжение срабатывания, В', 'Operate voltage, V', 'Напруга спрацювання, В'),
    ('APV', 1, 'Modes', 'bit', 'bfAPVModes', 'Режим', 'Operating mode', 'Режим'),
    ('APV', 2, 'PuskZ_PRs', 'bit', 'bfPuskPRs', 'Пуск от защит', 'Start by protections', 'Пуск від захистів'),
    ('APV', 3, 'PuskZ_DFs', 'bit', 'bfsDFs', 'Пуск от Д.Ф.', 'Start by logic functions', 'Пуск від Д.Ф.'),
    ('APV', 4, 'Tgot', 'num', 'tnT', 'Время готовности, с', 'Ready time, s', 'Час готовності, с'),
    ('APV', 5, 'Trab1K', 'num', 'tnT', 'Время 1 цикла, с', 'First shot time, s', 'Час 1 циклу, с'),
    ('APV', 6, 'Trab2K', 'num', 'tnT', 'Время 2 цикла, с', 'Second shot time, s', 'Час 2 циклу, с'),
    ('APV', 7, 'Iblok', 'num', 'tnI', 'Ток блокировки, А', 'Blocking current, A', 'Струм блокування, А'),
    ('ACRCAPV', 1, 'ACHRDI', 'list', 'lstsOffDIs', 'Вход АЧР', 'UFLS input', 'Вхід АЧР'),
    ('ACRCAPV', 2, 'CAPVDI', 'list', 'lstsOffDIs', 'Вход ЧАПВ', 'UFLS reclose input', 'Вхід ЧАПВ'),
    ('ACRCAPV', 3, 'Ton1', 'num', 'tnT', 'Время АЧР, с', 'UFLS time, s', 'Час АЧР, с'),
    ('ACRCAPV', 4, 'Ton2', 'num', 'tnT', 'Время ЧАПВ, с', 'UFLS reclose time, s', 'Час ЧАПВ, с'),
    ('DF', 17, 'InvVS', 'bit', 'bfsDFInv', 'Инверсия входов', 'Input inversion', 'Інверсія входів'),
    ('DF', 18, 'MODE', 'list', 'lstDFMode', 'Логика', 'Logic', 'Логіка'),
    ('DF', 19, 'TSRB', 'num', 'tnT', 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с'),
    ('Common', 1, 'Tvv2g', 'num', 'tnT', 'Время ввода 2 гармоники, с', 'Second harmonic time, s', 'Час введення 2 гармоніки, с'),
    ('Common', 2, 'Po2g', 'num', 'tnK', 'Порог 2 гармоники', 'Second harmonic threshold', 'Поріг 2 гармоніки'),
    ('Common', 3, 'Po3g', 'num', 'tnK', 'Порог 3 гармоники', 'Third harmonic threshold', 'Поріг 3 гармоніки'),
    ('Common', 4, 'SSCh', 'num', 'tnK', 'Уставка СЧ', 'Frequency setting', 'Уставка СЧ'),
    ('Common', 5, 'SPCh', 'num', 'tnK', 'Уставка ПЧ', 'Frequency rate setting', 'Уставка ПЧ');
-- A DF's sixteen inputs: 1-4 inputs, 5-8 protection signals, 9-16 relays.
WITH RECURSIVE s(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM s WHERE k < 16)
INSERT INTO GYDTail
SELECT 'DF', k, printf('VS%02d', k), 'list',
       CASE WHEN k <= 4 THEN 'lstsOffDIs' WHEN k <= 8 THEN 'lstsOffPRs' ELSE 'lstsOffKLs' END,
       printf('Вход %02d', k), printf('Input %02d', k), printf('Вхід %02d', k)
FROM s;
CREATE TEMP TABLE GYDUst (Ord INTEGER PRIMARY KEY, Name TEXT, Stage INTEGER, VT TEXT, TN TEXT, Ru TEXT, En TEXT, Ua TEXT);
INSERT INTO GYDUst (Name, Stage, VT, TN, Ru, En, Ua)
WITH RECURSIVE s(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM s WHERE k < 8)
SELECT printf(f.Prefix || t.Tail, s.k, s.k), CASE WHEN f.Stages > 1 THEN s.k ELSE -1 END, t.VT, t.TN,
       -- A DF's registers are named by their input alone, as its page and the assignment lists show them.
       CASE f.Fn WHEN 'DF' THEN t.Ru ELSE printf(f.Ru, s.k) || ': ' || t.Ru END,
       CASE f.Fn WHEN 'DF' THEN t.En ELSE printf(f.En, s.k) || ': ' || t.En END,
       CASE f.Fn WHEN 'DF' THEN t.Ua ELSE printf(f.Ua, s.k) || ': ' || t.Ua END
FROM GYDFn AS f, s, GYDTail AS t
WHERE t.Fn = f.Fn AND s.k <= f.Stages
ORDER BY f.Ord, s.k, t.K;
-- Group g's register k at 0x0100 g + k; each DF's inversion word is also named _not.
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE g(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM g WHERE k < 4)
SELECT printf('UST_GRP%02d_', g.k) || u.Name, 256 * g.k + u.Ord - 1, u.Stage, 3, 16, 2, 1, u.VT, u.TN, u.Ru, u.En, u.Ua
FROM g, GYDUst AS u
UNION ALL
SELECT printf('UST_GRP%02d_', g.k) || replace(u.Name, '_InvVS', '_not'), 256 * g.k + u.Ord - 1, u.Stage, 3, 16, 2, 1,
       u.VT, u.TN, u.Ru, u.En, u.Ua
FROM g, GYDUst AS u WHERE u.Name LIKE 'DF%\_InvVS' ESCAPE '\';

-- The nine functions and the stages in the order every list of this model names them.
CREATE TEMP TABLE GYDProt (K INTEGER, Code TEXT, Ru TEXT, En TEXT, Ua TEXT);
INSERT INTO GYDProt VALUES
    (0, 'MTZP1', 'МТЗП 1', 'MTZP 1', 'МСЗП 1'), (1, 'MTZP2', 'МТЗП 2', 'MTZP 2', 'МСЗП 2'),
    (2, 'MTZO1', 'МТЗО 1', 'MTZO 1', 'МСЗО 1'), (3, 'MTZO2', 'МТЗО 2', 'MTZO 2', 'МСЗО 2'),
    (4, 'ZSNTP1', 'ЗСНТП 1', 'ZSNTP 1', 'ЗСНТП 1'), (5, 'ZSNTP2', 'ЗСНТП 2', 'ZSNTP 2', 'ЗСНТП 2'),
    (6, 'ZSNTO1', 'ЗСНТО 1', 'ZSNTO 1', 'ЗСНТО 1'), (7, 'ZSNTO2', 'ЗСНТО 2', 'ZSNTO 2', 'ЗСНТО 2'),
    (8, 'DZ1', 'ДЗ 1', 'DZ 1', 'ДЗ 1'), (9, 'DZ2', 'ДЗ 2', 'DZ 2', 'ДЗ 2'),
    (10, 'ZMN', 'ЗМН', 'ZMN', 'ЗМН'), (11, 'ZPN', 'ЗПН', 'ZPN', 'ЗПН'), (12, 'ZPT', 'ЗПТ', 'ZPT', 'ЗПТ'),
    (13, 'UROV1', 'УРОВ', 'UROV', 'ПРВВ'), (14, 'VTZ', 'ВТЗ', 'VTZ', 'ВТЗ'), (15, 'ZNXX', 'ЗНХХ', 'ZNXX', 'ЗНХХ'),
    (16, 'APV1', 'АПВ', 'APV', 'АПВ'), (17, 'CAPV1', 'ЧАПВ', 'CAPV', 'ЧАПВ'), (18, 'ACR1', 'АЧР', 'ACR', 'АЧР');

-- Inputs 1-44: debounce time, telecontrol blocking, then what the input blocks.
CREATE TEMP TABLE GYDDIRegs (Off INTEGER, Suffix TEXT, VT TEXT, TN TEXT, Ru TEXT, En TEXT, Ua TEXT);
INSERT INTO GYDDIRegs VALUES
    (0, 'TDEMP', 'num', 'tnT', 'Время подавления дребезга, с', 'Debounce time, s', 'Час придушення брязкоту, с'),
    (1, 'BLTU', 'list', 'pstsOffONpONn', 'Блокировка ТУ', 'Telecontrol blocking', 'Блокування ТК');
INSERT INTO GYDDIRegs
SELECT 2 + K, 'LogUse_BLK_' || Code, 'list', 'pstsOffONpONn', 'Блок. ' || Ru, 'Block ' || En, 'Блок. ' || Ua
FROM GYDProt WHERE K <= 17;
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 44)
SELECT printf('UST_DI%02d_%s', n.k, r.Suffix), 4096 + (n.k - 1) * 32 + r.Off, n.k, 3, 16, 2, 1, r.VT, r.TN, r.Ru, r.En, r.Ua
FROM n, GYDDIRegs AS r;

-- Relays 1-40: what switches the relay on, its logic bits, logic outputs, reset and mode registers.
CREATE TEMP TABLE GYDKLRegs (Off INTEGER, Suffix TEXT, VT TEXT, TN TEXT, Cnt INTEGER, Ru TEXT, En TEXT, Ua TEXT);
INSERT INTO GYDKLRegs
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 44)
SELECT k - 1, printf('OnKL_DI%02d', k), 'list', 'pstsOffONpONn', 1, printf('DI%02d', k), printf('DI%02d', k), printf('DI%02d', k) FROM n
UNION ALL SELECT 43 + k, 'OnKL_PskDF' || k, 'list', 'pstsOffONpONn', 1, 'Пуск Д.Ф.' || k, 'DF start ' || k, 'Пуск Д.Ф.' || k FROM n WHERE k <= 8
UNION ALL SELECT 51 + k, 'OnKL_RabDF' || k, 'list', 'pstsOffONpONn', 1, 'Работа Д.Ф.' || k, 'DF operate ' || k, 'Робота Д.Ф.' || k FROM n WHERE k <= 8;
INSERT INTO GYDKLRegs
SELECT 60 + K, 'OnKL_PskProt_' || Code, 'list', 'pstsOffONpONn', 1, 'Пуск ' || Ru, 'Start ' || En, 'Пуск ' || Ua FROM GYDProt
UNION ALL
SELECT 79 + K, 'OnKL_RabProt_' || Code, 'list', 'pstsOffONpONn', 1, 'Работа ' || Ru, 'Operate ' || En, 'Робота ' || Ua FROM GYDProt;
INSERT INTO GYDKLRegs VALUES
    (98, 'OnKL_RabProt_KRV', 'list', 'pstsOffONpONn', 1, 'КРВ', 'Breaker wear', 'КРВ'),
    (99, 'OnKL_RabProt_KRVI', 'list', 'pstsOffONpONn', 1, 'КРВ по току', 'KRV by current', 'КРВ за струмом'),
    (100, 'OnKL_RabProt_KRVN', 'list', 'pstsOffONpONn', 1, 'КРВ по числу', 'KRV by count', 'КРВ за кількістю'),
    (101, 'OnKL_RabProt_dTBK', 'list', 'pstsOffONpONn', 1, 'Превышение времени коммутации', 'Switching time exceeded', 'Перевищення часу комутації'),
    (102, 'OnKL_REL_ON', 'list', 'pstsOffONpONn', 1, 'ЛР вкл.', 'Disconnector closed', 'ЛР увімк.'),
    (103, 'OnKL_REL_OFF', 'list', 'pstsOffONpONn', 1, 'ЛР откл.', 'Disconnector open', 'ЛР вимк.'),
    (104, 'OnKL_REL_RBM', 'list', 'pstsOffONpONn', 1, 'ЛР РБМ', 'Disconnector RBM', 'ЛР РБМ'),
    (105, 'OnKL_REL_KVK', 'list', 'pstsOffONpONn', 1, 'ЛР КВК', 'Disconnector KVK', 'ЛР КВК'),
    (106, 'OnKL_REL_NCV', 'list', 'pstsOffONpONn', 1, 'ЛР НЦВ', 'Disconnector NCV', 'ЛР НЦВ'),
    (107, 'OnKL_REL_RPO', 'list', 'pstsOffONpONn', 1, 'ЛР РПО', 'Disconnector RPO', 'ЛР РПО'),
    (108, 'OnKL_REL_RPV', 'list', 'pstsOffONpONn', 1, 'ЛР РПВ', 'Disconnector RPV', 'ЛР РПВ'),
    (109, 'OnKL_VV_NCV4', 'list', 'pstsOffONpONn', 1, 'ВВ НЦВ4', 'Breaker NCV4', 'ВВ НЦВ4'),
    (110, 'OnKL_VV_KVK', 'list', 'pstsOffONpONn', 1, 'ВВ КВК', 'Breaker KVK', 'ВВ КВК'),
    (111, 'OnKL_VV_NCV', 'list', 'pstsOffONpONn', 1, 'ВВ НЦВ', 'Breaker NCV', 'ВВ НЦВ'),
    (112, 'OnKL_VV_RPO', 'list', 'pstsOffONpONn', 1, 'ВВ РПО', 'Breaker RPO', 'ВВ РПО'),
    (113, 'OnKL_VV_RPV', 'list', 'pstsOffONpONn', 1, 'ВВ РПВ', 'Breaker RPV', 'ВВ РПВ'),
    (114, 'OnKL_VV_ON', 'list', 'pstsOffONpONn', 1, 'ВВ вкл.', 'Breaker close', 'ВВ увімк.'),
    (115, 'OnKL_VV_OFF', 'list', 'pstsOffONpONn', 1, 'ВВ откл.', 'Breaker open', 'ВВ вимк.'),
    (116, 'OnKL_VV_AvOFF', 'list', 'pstsOffONpONn', 1, 'ВВ авар. откл.', 'Breaker trip', 'ВВ авар. вимк.'),
    (117, 'OnKL_VV_RBM', 'list', 'pstsOffONpONn', 1, 'ВВ РБМ', 'Breaker RBM', 'ВВ РБМ'),
    (118, 'OnKL_REL_VVBLK', 'list', 'pstsOffONpONn', 1, 'Блокировка ВВ от ЛР', 'Breaker blocked by disconnector', 'Блокування ВВ від ЛР'),
    (119, 'LOGIC', 'bit', 'bfsLogicKL', 1, 'Логика', 'Logic', 'Логіка'),
    (120, 'LogUse_BLK_Bs', 'bit', 'bfLogicOut', 2, 'Блокировки', 'Blocking', 'Блокування'),
    (122, 'OffKL_DI', 'list', 'lstsOffDIs', 1, 'Сброс от входа', 'Reset by input', 'Скидання від входу'),
    (123, 'OffKL_DF', 'bit', 'bfsDFs', 1, 'Сброс от Д.Ф.', 'Reset by logic functions', 'Скидання від Д.Ф.'),
    (124, 'MODE', 'list', 'lstKLMode', 1, 'Режим', 'Operating mode', 'Режим'),
    (125, 'TPulse', 'num', 'tnT', 1, 'Длительность импульса, с', 'Pulse time, s', 'Тривалість імпульсу, с'),
    (126, 'TSRB', 'num', 'tnT', 1, 'Задержка срабатывания, с', 'Operate delay, s', 'Затримка спрацювання, с'),
    (127, 'TOff', 'num', 'tnT', 1, 'Задержка возврата, с', 'Reset delay, s', 'Затримка повернення, с');
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 40)
SELECT printf('UST_KL%02d_%s', n.k, r.Suffix), 8192 + (n.k - 1) * 128 + r.Off, n.k, 3, 16, 2, r.Cnt, r.VT, r.TN, r.Ru, r.En, r.Ua
FROM n, GYDKLRegs AS r;

-- LEDs 1-14: reset, then what lights the LED.
CREATE TEMP TABLE GYDVDRegs (Off INTEGER, Suffix TEXT, VT TEXT, TN TEXT, Cnt INTEGER, Ru TEXT, En TEXT, Ua TEXT);
INSERT INTO GYDVDRegs VALUES
    (0, 'OFF_DI', 'list', 'lstsOffDIs', 1, 'Сброс от входа', 'Reset by input', 'Скидання від входу'),
    (1, 'OFF_PuskDF', 'bit', 'bfsDFs', 1, 'Сброс от Д.Ф.', 'Reset by logic functions', 'Скидання від Д.Ф.'),
    (2, 'ON_DIs_Bs', 'bit', 'bfsDIs', 3, 'Входы', 'Inputs', 'Входи'),
    (5, 'ON_Pusk_DFs', 'bit', 'bfsDFs', 1, 'Пуск Д.Ф.', 'DF start', 'Пуск Д.Ф.'),
    (6, 'ON_Pusk_PRs_Bs', 'bit', 'bfsPRs', 2, 'Пуск защит', 'Protection start', 'Пуск захистів'),
    (8, 'ON_Working_DFs', 'bit', 'bfsDFs', 1, 'Работа Д.Ф.', 'DF operate', 'Робота Д.Ф.'),
    (9, 'ON_Working_PRs_Bs', 'bit', 'bfsPRs', 2, 'Работа защит', 'Protection operate', 'Робота захистів'),
    (11, 'ON_VV', 'bit', 'bfVVStates', 1, 'Выключатель', 'Breaker', 'Вимикач'),
    (12, 'ON_REL', 'bit', 'bfRELStates', 1, 'Разъединитель', 'Disconnector', 'Роз''єднувач'),
    (13, 'ON_APV', 'bit', 'bfAPVStates', 1, 'АПВ', 'Auto-reclose', 'АПВ');
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 14)
SELECT printf('UST_VD_VD%02d_%s', n.k, r.Suffix), 13312 + (n.k - 1) * 16 + r.Off, n.k, 3, 16, 2, r.Cnt, r.VT, r.TN, r.Ru, r.En, r.Ua
FROM n, GYDVDRegs AS r;

-- The shared registers from 0x3600: the LEDs' common registers and the one relay register every relay's
-- list names; from 0x0C00 the journal and oscillograph masks, each bit register as wide as its highest
-- bit, the record time and the telecontrol permission.
CREATE TEMP TABLE GYDShared (Ord INTEGER PRIMARY KEY, Base INTEGER, Name TEXT, VT TEXT, TN TEXT, Cnt INTEGER,
                             Ru TEXT, En TEXT, Ua TEXT);
INSERT INTO GYDShared (Base, Name, VT, TN, Cnt, Ru, En, Ua) VALUES
    (13824, 'UST_VD_Modes', 'bit', 'bfVDModes', 1, 'Режимы светодиодов', 'LED modes', 'Режими світлодіодів'),
    (13824, 'UST_VD_Colors', 'bit', 'bfVDColors', 1, 'Цвета светодиодов', 'LED colours', 'Кольори світлодіодів'),
    (13824, 'UST_VD_OffKVT', 'bit', 'bfsVDs', 1, 'Сброс квитированием', 'Reset by acknowledgement', 'Скидання квитуванням'),
    (13824, 'UST_VD_OffByOnVV', 'bit', 'bfsVDs', 1, 'Сброс включением ВВ', 'Reset by breaker closing', 'Скидання увімкненням ВВ'),
    (13824, 'UST_VD_OffByOffVV', 'bit', 'bfsVDs', 1, 'Сброс отключением ВВ', 'Reset by breaker opening', 'Скидання вимкненням ВВ'),
    (13824, 'UST_KL01_OnKL_RabProt_FaultMAI', 'list', 'pstsOffONpONn', 1, 'Неисправность МАИ', 'Analog module fault', 'Несправність МАВ'),
    (3072, 'UST_LogFL_WAlg_DFs', 'bit', 'bfsDFs', 1, 'Работа Д.Ф.', 'DF operate', 'Робота Д.Ф.'),
    (3072, 'UST_LogFL_WAlg_PRs_Bs', 'bit', 'bfsPRs', 2, 'Работа защит', 'Protection operate', 'Робота захистів'),
    (3072, 'UST_LogEV_TC_Bs', 'bit', 'bfsTCs', 3, 'События ТУ', 'Telecontrol events', 'Події ТК'),
    (3072, 'UST_LogEV_KL_Bs', 'bit', 'bfsKLs', 3, 'События KL', 'Relay events', 'Події KL'),
    (3072, 'UST_LogEV_DI_Bs', 'bit', 'bfsDIs', 3, 'События DI', 'Input events', 'Події DI'),
    (3072, 'UST_LogEV_PAlg_DFs', 'bit', 'bfsDFs', 1, 'Пуск Д.Ф.', 'DF start', 'Пуск Д.Ф.'),
    (3072, 'UST_LogEV_PAlg_PRs_Bs', 'bit', 'bfsPRs', 2, 'Пуск защит', 'Protection start', 'Пуск захистів'),
    (3072, 'UST_LogEV_WAlg_DFs', 'bit', 'bfsDFs', 1, 'Работа Д.Ф.', 'DF operate', 'Робота Д.Ф.'),
    (3072, 'UST_LogEV_WAlg_PRs_Bs', 'bit', 'bfsPRs', 2, 'Работа защит', 'Protection operate', 'Робота захистів'),
    (3072, 'UST_LogEV_VV', 'bit', 'bfVVStates', 1, 'Выключатель', 'Breaker', 'Вимикач'),
    (3072, 'UST_LogEV_REL', 'bit', 'bfRELStates', 1, 'Разъединитель', 'Disconnector', 'Роз''єднувач'),
    (3072, 'UST_LogEV_InfoAI', 'bit', 'bfInfoAI', 1, 'Аналоговые сигналы', 'Analog signals', 'Аналогові сигнали'),
    (3072, 'UST_OSC_StOnDI_Bs', 'bit', 'Osc_bfsDIs_State', 3, 'Пуск от входов', 'Start by inputs', 'Пуск від входів'),
    (3072, 'UST_OSC_StOnPAlg_DFs', 'bit', 'bfsDFs', 1, 'Пуск от пуска Д.Ф.', 'Start by DF start', 'Пуск від пуску Д.Ф.'),
    (3072, 'UST_OSC_StOnPAlg_PRs_Bs', 'bit', 'bfsPRs', 2, 'Пуск от пуска защит', 'Start by protection start', 'Пуск від пуску захистів'),
    (3072, 'UST_OSC_StOnWAlg_DFs', 'bit', 'bfsDFs', 1, 'Пуск от работы Д.Ф.', 'Start by DF operate', 'Пуск від роботи Д.Ф.'),
    (3072, 'UST_OSC_StOnWAlg_PRs_Bs', 'bit', 'bfsPRs', 2, 'Пуск от работы защит', 'Start by protection operate', 'Пуск від роботи захистів'),
    (3072, 'UST_OSC_StOnVV_AvOFF', 'bit', 'bfOscVV', 1, 'Пуск от аварийного отключения ВВ', 'Start by breaker trip', 'Пуск від аварійного вимкнення ВВ'),
    (3072, 'UST_OSC_TZAP', 'num', 'f20L1000h15000s100', 1, 'Время записи, мс', 'Record time, ms', 'Час запису, мс'),
    (3072, 'UST_OSC_StOnKL_Bs', 'bit', 'bfsKLs', 3, 'Пуск от реле', 'Start by relays', 'Пуск від реле'),
    (3072, 'UST_ResolutionTC', 'bit', 'bfResolutionTC', 1, 'Разрешение ТУ', 'Telecontrol permission', 'Дозвіл ТК');
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
SELECT s.Name, s.Base + coalesce((SELECT sum(p.Cnt) FROM GYDShared p WHERE p.Base = s.Base AND p.Ord < s.Ord), 0), -1,
       3, 16, 2, s.Cnt, s.VT, s.TN, s.Ru, s.En, s.Ua
FROM GYDShared AS s;

-- Types.
INSERT INTO TypeNumber (NumName, MinValue, MaxValue, IntPart, realPart, Step, Multiplier, Format) VALUES
    ('NUM_VER', 0, 65535, 2, 0, 1, 0.01, NULL),
    ('NUM_PSWD', 0, 9999, 2, 0, 1, 1, NULL),
    ('f20L1000h15000s100', 1000, 15000, 2, 0, 100, 1, NULL),
    ('tnT', 0, 30000, 2, 0, 1, 0.01, '%.2f'),
    ('tnI', 0, 20000, 2, 0, 1, 0.01, '%.2f'),
    ('tnU', 0, 2500, 2, 0, 1, 0.1, '%.1f'),
    ('tnZ', 0, 25000, 2, 0, 1, 0.01, '%.2f'),
    ('tnK', 0, 1000, 2, 0, 1, 0.01, '%.2f');
INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES
    ('fPODI', 0, '-', '-', '-'), ('fPODI', 1, '1.0', '1.0', '1.0'), ('fPODI', 2, '1.1', '1.1', '1.1'),
    ('fPODI', 3, '2.0', '2.0', '2.0'), ('fPODI', 4, '2.1', '2.1', '2.1'), ('fPODI', 5, '3.0', '3.0', '3.0'),
    ('lstBit', 0, 'Нет', 'No', 'Ні'), ('lstBit', 1, 'Да', 'Yes', 'Так'),
    ('lstVDMode', 0, 'Потенциальный', 'Potential', 'Потенціальний'), ('lstVDMode', 1, 'С фиксацией', 'Latched', 'З фіксацією'),
    ('lstVDColor', 0, 'Красный', 'Red', 'Червоний'), ('lstVDColor', 1, 'Зелёный', 'Green', 'Зелений'),
    ('pstsOffONpONn', 0, 'Откл.', 'Off', 'Вимк.'), ('pstsOffONpONn', 1, 'Вкл.', 'On', 'Увімк.'),
    ('pstsOffONpONn', 2, 'Инв.', 'Inv.', 'Інв.'),
    ('lstsOffDIs', 0, 'Нет', 'None', 'Немає'), ('lstsOffDIsPN', 0, 'Нет', 'None', 'Немає'),
    ('lstsOffKLs', 0, 'Нет', 'None', 'Немає'), ('lstsOffPRs', 0, 'Нет', 'None', 'Немає'),
    ('lstCGroup', 0, 'По DI', 'By DI', 'За DI'),
    ('lstKLMode', 0, 'Импульсный', 'Pulse', 'Імпульсний'), ('lstKLMode', 1, 'Потенциальный', 'Potential', 'Потенціальний'),
    ('lstKLMode', 2, 'С фиксацией', 'Latched', 'З фіксацією'), ('lstKLMode', 3, 'Двойной импульс', 'Double pulse', 'Подвійний імпульс'),
    ('lstDFMode', 0, 'И', 'AND', 'І'), ('lstDFMode', 1, 'ИЛИ', 'OR', 'АБО');
INSERT INTO TypeList (ListName, Value, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 44)
SELECT 'lstsOffDIs', k, 'DI' || k, 'DI' || k, 'DI' || k FROM n
UNION ALL SELECT 'lstsOffDIsPN', k, 'DI' || k, 'DI' || k, 'DI' || k FROM n
UNION ALL SELECT 'lstsDIs', k - 1, printf('DI%02d', k), printf('DI%02d', k), printf('DI%02d', k) FROM n
UNION ALL SELECT 'lstsOffKLs', k, 'KL' || k, 'KL' || k, 'KL' || k FROM n WHERE k <= 40
UNION ALL SELECT 'lstCGroup', k, 'Группа ' || k, 'Group ' || k, 'Група ' || k FROM n WHERE k <= 4
UNION ALL SELECT 'lstsOffPRs', p.K + 1, p.Ru, p.En, p.Ua FROM GYDProt AS p;
-- What each bit of the relay logic, breaker and disconnector words stands for, as their configuration
-- frames group them.
CREATE TEMP TABLE GYDBits (Type TEXT, Bit INTEGER, Ru TEXT, En TEXT, Ua TEXT);
INSERT INTO GYDBits VALUES
    ('bfsLogicKL', 0, 'Логика', 'Logic', 'Логіка'), ('bfsLogicKL', 1, 'Инверсия выхода', 'Output inversion', 'Інверсія виходу'),
    ('bfsLogicKL', 2, 'Управление по ТУ', 'Telecontrol', 'Керування за ТК'),
    ('bfsLogicKL', 3, 'Сброс квитированием', 'Reset by acknowledgement', 'Скидання квитуванням'),
    ('bfsLogicKL', 4, 'Сброс по вкл. ВВ', 'Reset on breaker close', 'Скидання за ввімк. ВВ'),
    ('bfsLogicKL', 5, 'Сброс по откл. ВВ', 'Reset on breaker open', 'Скидання за вимк. ВВ'),
    ('bfsLogicKL', 6, 'Сброс по ТУ', 'Reset by telecontrol', 'Скидання за ТК'),
    ('bfCVVOn', 0, 'От кнопки', 'By key', 'Від кнопки'), ('bfCVVOn', 1, 'По ТУ', 'By telecontrol', 'За ТК'),
    ('bfCVVOn', 2, 'От АПВ', 'By AR', 'Від АПВ'), ('bfCVVOn', 3, 'От ЧАПВ', 'By UFLS reclose', 'Від ЧАПВ'),
    ('bfCVVOn', 4, 'Блокировка после аварийного отключения', 'Block after a fault trip', 'Блокування після аварійного вимкнення'),
    ('bfCVVOn', 5, 'Блокировка от РПВ', 'Block by closed position', 'Блокування від РПВ'),
    ('bfCVVOn', 6, 'Блокировка от неисправности', 'Block by fault', 'Блокування від несправності'),
    ('bfCVVOn', 7, 'Блокировка от ЛР', 'Block by line disconnector', 'Блокування від ЛР'),
    ('bfCVVOff', 0, 'От кнопки', 'By key', 'Від кнопки'), ('bfCVVOff', 1, 'По ТУ', 'By telecontrol', 'За ТК'),
    ('bfCVVModes', 0, 'Ввод КВКВО', 'Operating time check', 'Введення КВКВО'),
    ('bfCVVModes', 1, 'Ввод НЦЭВО', 'Coil circuit check', 'Введення НЦЕВО'),
    ('bfCVVModes', 2, 'Контроль цепи ЭВ', 'Closing coil circuit check', 'Контроль кола ЕВ'),
    ('bfCVVModes', 3, 'Контроль цепи ЭО', 'Trip coil circuit check', 'Контроль кола ЕО'),
    ('bfCVVModes', 4, 'Блокировка включения при НЦЭВО', 'Block closing on a coil circuit fault', 'Блокування ввімкнення при НЦЕВО'),
    ('bfRELModes', 0, 'Блокировка включения', 'Block closing', 'Блокування ввімкнення'),
    ('bfRELModes', 1, 'Блокировка отключения', 'Block opening', 'Блокування вимкнення'),
    ('bfRELModes', 2, 'Ввод НЦЭЛР', 'Coil circuit check', 'Введення НЦЕЛР'),
    ('bfRELModes', 3, 'Ввод КВК', 'Operating time check', 'Введення КВК'),
    ('bfRELModes', 4, 'Включение от кнопки', 'Close by key', 'Увімкнення від кнопки'),
    ('bfRELModes', 5, 'Отключение от кнопки', 'Open by key', 'Вимкнення від кнопки'),
    ('bfRELModes', 6, 'Включение по ТУ', 'Close by telecontrol', 'Увімкнення за ТК'),
    ('bfRELModes', 7, 'Отключение по ТУ', 'Open by telecontrol', 'Вимкнення за ТК');
-- Bit types: one row per bit.
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
WITH RECURSIVE b(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM b WHERE k < 47)
SELECT 'bfsDIs', k, 'lstBit', 'DI' || (k + 1), 'DI' || (k + 1), 'DI' || (k + 1) FROM b WHERE k < 44
UNION ALL SELECT 'Osc_bfsDIs_State', k, 'lstBit', 'DI' || (k + 1), 'DI' || (k + 1), 'DI' || (k + 1) FROM b WHERE k < 44
UNION ALL SELECT 'bfsKLs', k, 'lstBit', 'KL' || (k + 1), 'KL' || (k + 1), 'KL' || (k + 1) FROM b WHERE k < 40
UNION ALL SELECT 'bfsTCs', k, 'lstBit', 'ТУ ' || (k + 1), 'TC ' || (k + 1), 'ТК ' || (k + 1) FROM b WHERE k < 40
UNION ALL SELECT 'bfsVDs', k, 'lstBit', 'VD' || (k + 1), 'VD' || (k + 1), 'VD' || (k + 1) FROM b WHERE k < 14
UNION ALL SELECT 'bfVDModes', k, 'lstVDMode', 'VD' || (k + 1), 'VD' || (k + 1), 'VD' || (k + 1) FROM b WHERE k < 14
UNION ALL SELECT 'bfVDColors', k, 'lstVDColor', 'VD' || (k + 1), 'VD' || (k + 1), 'VD' || (k + 1) FROM b WHERE k < 14
UNION ALL SELECT 'bfsDFs', k, 'lstBit', 'Д.Ф.' || (k + 1), 'DF' || (k + 1), 'Д.Ф.' || (k + 1) FROM b WHERE k < 8
UNION ALL SELECT 'bfsDFInv', k, 'lstBit', printf('Вход %02d', k + 1), printf('Input %02d', k + 1), printf('Вхід %02d', k + 1) FROM b WHERE k < 16
UNION ALL SELECT Type, Bit, 'lstBit', Ru, En, Ua FROM GYDBits
UNION ALL SELECT 'bfAddFlags', k, 'lstBit',
                 CASE k WHEN 0 THEN 'Дополнительный флаг' WHEN 5 THEN 'Схема БКВ' WHEN 6 THEN 'Инверсия DI46'
                        WHEN 7 THEN 'Инверсия DI47' ELSE 'Резерв' END,
                 CASE k WHEN 0 THEN 'Additional flag' WHEN 5 THEN 'Breaker control scheme' WHEN 6 THEN 'DI46 inverted'
                        WHEN 7 THEN 'DI47 inverted' ELSE 'Spare' END,
                 CASE k WHEN 0 THEN 'Додатковий прапор' WHEN 5 THEN 'Схема БКВ' WHEN 6 THEN 'Інверсія DI46'
                        WHEN 7 THEN 'Інверсія DI47' ELSE 'Резерв' END FROM b WHERE k < 8
UNION ALL SELECT 'bfInfoAI', k, 'lstBit', 'Аналоговый сигнал ' || (k + 1), 'Analog signal ' || (k + 1),
                 'Аналоговий сигнал ' || (k + 1) FROM b WHERE k < 8
UNION ALL SELECT 'bfResolutionTC', k, 'lstBit', CASE k WHEN 0 THEN 'Разрешение ТУ' ELSE 'Пуск осциллографа от ТУ' END,
                 CASE k WHEN 0 THEN 'Telecontrol permitted' ELSE 'Oscillograph start by telecontrol' END,
                 CASE k WHEN 0 THEN 'Дозвіл ТК' ELSE 'Пуск осцилографа від ТК' END FROM b WHERE k < 2
UNION ALL SELECT 'bfsPRs', p.K, 'lstBit', p.Ru, p.En, p.Ua FROM GYDProt AS p, b WHERE b.k = 0
UNION ALL SELECT 'bfCVVPRs', p.K, 'lstBit', p.Ru, p.En, p.Ua FROM GYDProt AS p, b WHERE b.k = 0 AND p.K <= 13
UNION ALL SELECT 'bfLogicOut', p.K, 'lstBit', 'Блок. ' || p.Ru, 'Block ' || p.En, 'Блок. ' || p.Ua FROM GYDProt AS p, b
          WHERE b.k = 0 AND p.K <= 17;
-- The protection signals after the stages and the nine functions, and the switching devices' states.
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua) VALUES
    ('bfsPRs', 19, 'lstBit', 'КРВ', 'KRV', 'КРВ'), ('bfsPRs', 20, 'lstBit', 'КРВ по току', 'KRV by current', 'КРВ за струмом'),
    ('bfsPRs', 21, 'lstBit', 'КРВ по числу', 'KRV by count', 'КРВ за кількістю'),
    ('bfsPRs', 22, 'lstBit', 'Превышение времени коммутации', 'Switching time exceeded', 'Перевищення часу комутації'),
    ('bfsPRs', 23, 'lstBit', 'Неисправность МАИ', 'Analog module fault', 'Несправність МАВ'),
    ('bfVVStates', 0, 'lstBit', 'ВВ включён', 'Breaker closed', 'ВВ увімкнений'),
    ('bfVVStates', 1, 'lstBit', 'ВВ отключён', 'Breaker open', 'ВВ вимкнений'),
    ('bfVVStates', 2, 'lstBit', 'Включение ВВ', 'Breaker closing', 'Увімкнення ВВ'),
    ('bfVVStates', 3, 'lstBit', 'Отключение ВВ', 'Breaker opening', 'Вимкнення ВВ'),
    ('bfVVStates', 4, 'lstBit', 'Аварийное отключение ВВ', 'Breaker trip', 'Аварійне вимкнення ВВ'),
    ('bfVVStates', 5, 'lstBit', 'НЦЭВО', 'Breaker circuit fault', 'НЦЕВО'),
    ('bfVVStates', 6, 'lstBit', 'КВКВО', 'Breaker position check', 'КВКВО'),
    ('bfVVStates', 7, 'lstBit', 'РБМ ВВ', 'Breaker RBM', 'РБМ ВВ'),
    ('bfVVStates', 8, 'lstBit', 'Неисправность ВВ', 'Breaker fault', 'Несправність ВВ'),
    ('bfVVStates', 9, 'lstBit', 'Блокировка включения ВВ', 'Breaker close blocked', 'Блокування увімкнення ВВ'),
    ('bfVVStates', 10, 'lstBit', 'РПВ', 'Closed position', 'РПВ'),
    ('bfVVStates', 11, 'lstBit', 'РПО', 'Open position', 'РПО'),
    ('bfVVStates', 12, 'lstBit', 'НЦВ4', 'NCV4', 'НЦВ4'),
    ('bfVVStates', 13, 'lstBit', 'Ресурс ВВ', 'Breaker resource', 'Ресурс ВВ'),
    ('bfVVStates', 14, 'lstBit', 'Включение ВВ от ТУ', 'Breaker closed by telecontrol', 'Увімкнення ВВ від ТК'),
    ('bfVVStates', 15, 'lstBit', 'Отключение ВВ от ТУ', 'Breaker opened by telecontrol', 'Вимкнення ВВ від ТК'),
    ('bfRELStates', 0, 'lstBit', 'ЛР включён', 'Disconnector closed', 'ЛР увімкнений'),
    ('bfRELStates', 1, 'lstBit', 'ЛР отключён', 'Disconnector open', 'ЛР вимкнений'),
    ('bfRELStates', 2, 'lstBit', 'Блокировка ВВ от ЛР', 'Breaker blocked by disconnector', 'Блокування ВВ від ЛР'),
    ('bfRELStates', 3, 'lstBit', 'Включение ЛР', 'Disconnector closing', 'Увімкнення ЛР'),
    ('bfRELStates', 4, 'lstBit', 'Отключение ЛР', 'Disconnector opening', 'Вимкнення ЛР'),
    ('bfRELStates', 5, 'lstBit', 'НЦЭЛР', 'Disconnector circuit fault', 'НЦЕЛР'),
    ('bfRELStates', 6, 'lstBit', 'КВКЛР', 'Disconnector position check', 'КВКЛР'),
    ('bfRELStates', 7, 'lstBit', 'РБМ ЛР', 'Disconnector RBM', 'РБМ ЛР'),
    ('bfRELStates', 8, 'lstBit', 'РПВ ЛР', 'Disconnector closed position', 'РПВ ЛР'),
    ('bfRELStates', 9, 'lstBit', 'РПО ЛР', 'Disconnector open position', 'РПО ЛР'),
    ('bfRELStates', 10, 'lstBit', 'Земляная защита', 'Earth protection', 'Земляний захист'),
    ('bfRELStates', 11, 'lstBit', 'Неисправность ЛР', 'Disconnector fault', 'Несправність ЛР'),
    ('bfAPVStates', 0, 'lstBit', 'Готовность АПВ', 'Auto-reclose ready', 'Готовність АПВ'),
    ('bfAPVStates', 1, 'lstBit', 'Пуск АПВ', 'Auto-reclose start', 'Пуск АПВ'),
    ('bfAPVStates', 2, 'lstBit', 'АПВ 1 цикл', 'First shot', 'АПВ 1 цикл'),
    ('bfAPVStates', 3, 'lstBit', 'АПВ 2 цикл', 'Second shot', 'АПВ 2 цикл'),
    ('bfOscVV', 0, 'lstBit', 'Аварийное отключение ВВ', 'Breaker trip', 'Аварійне вимкнення ВВ');
-- The protection functions' mode bits and their starts by protections (the stages, then seven functions).
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua) VALUES
    ('bfStageModes', 0, 'lstBit', 'Ввод', 'Enabled', 'Введення'),
    ('bfUROVModes', 0, 'lstBit', 'Ввод', 'Enabled', 'Введення'),
    ('bfUROVModes', 1, 'lstBit', 'Контроль по току', 'Current check', 'Контроль за струмом'),
    ('bfUROVModes', 2, 'lstBit', 'Контроль по РПВ', 'Closed-position check', 'Контроль за РПВ'),
    ('bfUROVModes', 3, 'lstBit', 'Действие на себя', 'Retrip', 'Дія на себе'),
    ('bfAPVModes', 0, 'lstBit', 'Ввод', 'Enabled', 'Введення'),
    ('bfAPVModes', 1, 'lstBit', 'Второй цикл', 'Second shot', 'Другий цикл'),
    ('bfAPVModes', 2, 'lstBit', 'Пуск от несоответствия', 'Start by discrepancy', 'Пуск від невідповідності'),
    ('bfAPVModes', 3, 'lstBit', 'Контроль РПВ', 'Closed-position check', 'Контроль РПВ'),
    ('bfAPVModes', 4, 'lstBit', 'Блокировка по току', 'Current blocking', 'Блокування за струмом'),
    ('bfAPVModes', 5, 'lstBit', 'Блокировка от ТУ', 'Telecontrol blocking', 'Блокування від ТК'),
    ('bfPuskPRs', 0, 'lstBit', 'МТЗ 1', 'MTZ 1', 'МСЗ 1'), ('bfPuskPRs', 1, 'lstBit', 'МТЗ 2', 'MTZ 2', 'МСЗ 2'),
    ('bfPuskPRs', 2, 'lstBit', 'ЗСНТ 1', 'ZSNT 1', 'ЗСНТ 1'), ('bfPuskPRs', 3, 'lstBit', 'ЗСНТ 2', 'ZSNT 2', 'ЗСНТ 2'),
    ('bfPuskPRs', 4, 'lstBit', 'ДЗ 1', 'DZ 1', 'ДЗ 1'), ('bfPuskPRs', 5, 'lstBit', 'ДЗ 2', 'DZ 2', 'ДЗ 2'),
    ('bfPuskPRs', 6, 'lstBit', 'ЗМН', 'ZMN', 'ЗМН'), ('bfPuskPRs', 7, 'lstBit', 'ЗПН', 'ZPN', 'ЗПН'),
    ('bfPuskPRs', 8, 'lstBit', 'ЗПТ', 'ZPT', 'ЗПТ'), ('bfPuskPRs', 9, 'lstBit', 'ВТЗ', 'VTZ', 'ВТЗ'),
    ('bfPuskPRs', 10, 'lstBit', 'ЗНХХ', 'ZNXX', 'ЗНХХ'), ('bfPuskPRs', 11, 'lstBit', 'ЧАПВ', 'CAPV', 'ЧАПВ'),
    ('bfPuskPRs', 12, 'lstBit', 'АЧР', 'ACR', 'АЧР');

-- Emulation values; the relay's settings image is the same for every UST_ register.
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst)
SELECT Name, zeroblob(Size * Count), 1, NULL, 0 FROM AddressMap;
CREATE TEMP TABLE GYDValues (RegName TEXT PRIMARY KEY, Data BLOB);
INSERT INTO GYDValues VALUES
    ('INFO_DEVNAME', X'4B563631302D47594420202020202020'),
    ('INFO_COD', X'0102040401010000'),
    ('INFO_SN', X'0001E240'),
    ('INFO_VERCPU', X'007B'),
    ('INFO_VERAI', X'002D'),
    ('INFO_VERPW', X'007E'),
    ('INFO_INITFLAG', X'8100'),
    ('INFO_UstInfo', X'0001'),
    ('UST_ToAI_TCCGr', X'0001'),
    -- "ПС Восточная" and "Ф-7" in Windows-1251, blank-padded.
    ('SET_STATION', X'CFD120C2EEF1F2EEF7EDE0FF20202020'),
    ('SET_LINK', X'D42D3720202020202020202020202020'),
    ('SET_PSWD', X'0007'),
    ('MB_VERDI12', X'0205'),
    ('MB_VERDI34', X'0100'),
    ('MEAS_2A', X'0509'),
    ('MEAS_2B', X'0509'),
    ('MEAS_2C', X'0509'),
    ('UST_OSC_TZAP', X'05DC');
-- The undervoltage stage operates at 70.0 V in every group.
INSERT OR REPLACE INTO GYDValues
SELECT Name, X'02BC' FROM AddressMap WHERE Name LIKE 'UST\_GRP__\_ToAI\_ZMN\_Uy' ESCAPE '\';
UPDATE RegData SET EmulData = (SELECT Data FROM GYDValues v WHERE v.RegName = RegData.RegName)
WHERE RegName IN (SELECT RegName FROM GYDValues);
UPDATE RegData SET DevUst = 1, DevUstData = EmulData WHERE RegName LIKE 'UST\_%' ESCAPE '\';

-- How the order code reads, per program language.
INSERT INTO Storage (Section, "Key", Value) VALUES
    ('KV_Init', 'DevCodeInfo_Ru', '{"DevCode":[{"NumbersPos":"3","Caption":"Платы KL","Values":{"1":"1 плата","2":"2 платы","3":"3 платы","4":"4 платы"}},{"NumbersPos":"4","Caption":"Платы DI","Values":{"1":"1 плата","2":"2 платы","3":"3 платы","4":"4 платы"}},{"NumbersPos":"5|6","Caption":"Плата связи","Values":{"1|1":"Нет","2|2":"Без GOOSE","2|3":"С GOOSE"}}]}'),
    ('KV_Init', 'DevCodeInfo_En', '{"DevCode":[{"NumbersPos":"3","Caption":"KL boards","Values":{"1":"1 board","2":"2 boards","3":"3 boards","4":"4 boards"}},{"NumbersPos":"4","Caption":"DI boards","Values":{"1":"1 board","2":"2 boards","3":"3 boards","4":"4 boards"}},{"NumbersPos":"5|6","Caption":"Communication board","Values":{"1|1":"None","2|2":"Without GOOSE","2|3":"With GOOSE"}}]}'),
    ('KV_Init', 'DevCodeInfo_Ua', '{"DevCode":[{"NumbersPos":"3","Caption":"Плати KL","Values":{"1":"1 плата","2":"2 плати","3":"3 плати","4":"4 плати"}},{"NumbersPos":"4","Caption":"Плати DI","Values":{"1":"1 плата","2":"2 плати","3":"3 плати","4":"4 плати"}},{"NumbersPos":"5|6","Caption":"Плата зв''язку","Values":{"1|1":"Немає","2|2":"Без GOOSE","2|3":"З GOOSE"}}]}');
COMMIT;
