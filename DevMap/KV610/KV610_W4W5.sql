-- The rows the KV610-W4 and KV610-W5 models share: registers, types, emulation values and settings image.
-- The register map of these relays is not published: the address plan below stands in for it until the
-- relays' own map is confirmed. Blocks: identification and general settings from 0; group selection,
-- acknowledgement, menu, NCEVO, BNN and breaker control from 512; setting group g from 0x1000 + (g-1)*0x400
-- (its DF n at + 0x200 + (n-1)*0x20); input n from 0x2000 + (n-1)*0x40; relay n from 0x3000 + (n-1)*0x100.
-- Later texts fill the protection functions of the setting groups and the model's other blocks.
-- KV610_W4.sql and KV610_W5.sql follow with each model's identity and own rows.
PRAGMA encoding = 'UTF-8';
BEGIN TRANSACTION;
INSERT INTO Storage (Section, "Key", Value) VALUES ('Model', 'Version', '6');

INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('INFO_DEVNAME', 0, -1, 3, 16, 2, 8, 'str', '', 'Наименование устройства', 'Device name', 'Найменування пристрою'),
    ('INFO_COD', 8, -1, 3, 16, 2, 4, 'none', '', 'Спецификация', 'Specification', 'Специфікація'),
    ('INFO_SN', 12, -1, 3, 16, 2, 2, 'none', '', 'Серийный номер', 'Serial number', 'Серійний номер'),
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
    ('MEAS_2A', 39, -1, 3, 16, 2, 1, 'none', '', 'Измерение 2A', 'Measurement 2A', 'Вимірювання 2A'),
    ('MEAS_2B', 40, -1, 3, 16, 2, 1, 'none', '', 'Измерение 2B', 'Measurement 2B', 'Вимірювання 2B'),
    ('MEAS_2C', 41, -1, 3, 16, 2, 1, 'none', '', 'Измерение 2C', 'Measurement 2C', 'Вимірювання 2C'),
    ('UST_ToAI_KT_KTT', 42, -1, 3, 16, 2, 1, 'num', 'tnKT', 'Коэффициент ТТ', 'CT ratio', 'Коефіцієнт ТС'),
    ('UST_ToAI_KT_KTT0', 43, -1, 3, 16, 2, 1, 'num', 'tnKT', 'Коэффициент ТТНП', 'Zero-sequence CT ratio', 'Коефіцієнт ТСНП'),
    ('UST_ToAI_KT_KTN', 44, -1, 3, 16, 2, 1, 'num', 'tnKT', 'Коэффициент ТН', 'VT ratio', 'Коефіцієнт ТН'),
    ('UST_ToAI_KT_KTN0', 45, -1, 3, 16, 2, 1, 'num', 'tnKT', 'Коэффициент ТН 3U0', '3U0 VT ratio', 'Коефіцієнт ТН 3U0'),
    ('UST_ToAI_GYST', 46, -1, 3, 16, 2, 1, 'num', 'tnGYST', 'Гистерезис', 'Hysteresis', 'Гістерезис'),
    ('UST_ToAI_AddFags', 47, -1, 3, 16, 2, 1, 'bit', 'bfAddFlags', 'Дополнительные флаги', 'Additional flags', 'Додаткові прапори'),
    ('UST_CGroup_GRP', 512, -1, 3, 16, 2, 1, 'list', 'lstCGroup', 'Группа уставок', 'Settings group', 'Група уставок'),
    ('UST_CGroup_Inp_A', 513, 0, 3, 16, 2, 1, 'list', 'lstsDIs', 'Вход выбора группы A', 'Group input A', 'Вхід вибору групи A'),
    ('UST_CGroup_Inp_B', 514, 1, 3, 16, 2, 1, 'list', 'lstsDIs', 'Вход выбора группы B', 'Group input B', 'Вхід вибору групи B'),
    ('UST_CGroup_Inp_C', 515, 2, 3, 16, 2, 1, 'list', 'lstsDIs', 'Вход выбора группы C', 'Group input C', 'Вхід вибору групи C'),
    ('UST_CGroup_Inp_D', 516, 3, 3, 16, 2, 1, 'list', 'lstsDIs', 'Вход выбора группы D', 'Group input D', 'Вхід вибору групи D'),
    ('UST_KVT_Input', 517, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход квитирования', 'Acknowledgement input', 'Вхід квитування'),
    ('UST_ResolutionTC', 518, -1, 3, 16, 2, 1, 'bit', 'bfResolutionTC', 'Разрешение ТУ', 'Telecontrol permission', 'Дозвіл ТК'),
    ('UST_NextMenuInput', 519, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход листания меню', 'Menu paging input', 'Вхід гортання меню'),
    ('UST_NCV_Mode', 520, -1, 3, 16, 2, 1, 'bit', 'bfNCVMode', 'Режим НЦВО', 'NCEVO mode', 'Режим НЦВО'),
    ('UST_NCV_Tsr', 521, -1, 3, 16, 2, 1, 'num', 'tnT', 'Время НЦВО', 'NCEVO time', 'Час НЦВО'),
    ('UST_ToAI_BNN1_DI', 528, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход БНН1', 'VTS1 input', 'Вхід БНН1'),
    ('UST_ToAI_BNN1_Mode', 529, -1, 3, 16, 2, 1, 'bit', 'bfBNN1Mode', 'Режим БНН1', 'VTS1 mode', 'Режим БНН1'),
    ('UST_ToAI_BNN1_Ubnn', 530, -1, 3, 16, 2, 1, 'num', 'tnU', 'Напряжение небаланса', 'Unbalance voltage', 'Напруга небалансу'),
    ('UST_ToAI_BNN1_Uds', 531, -1, 3, 16, 2, 1, 'num', 'tnU', 'Напряжение прямой последовательности', 'Positive-sequence voltage', 'Напруга прямої послідовності'),
    ('UST_ToAI_BNN1_Imin', 532, -1, 3, 16, 2, 1, 'num', 'tnI', 'Ток мин.', 'Current min', 'Струм мін.'),
    ('UST_ToAI_BNN1_Imax', 533, -1, 3, 16, 2, 1, 'num', 'tnI', 'Ток макс.', 'Current max', 'Струм макс.'),
    ('UST_ToAI_BNN1_Uis', 534, -1, 3, 16, 2, 1, 'num', 'tnU', 'Напряжение обратной последовательности', 'Negative-sequence voltage', 'Напруга зворотної послідовності'),
    ('UST_ToAI_BNN1_Iis', 535, -1, 3, 16, 2, 1, 'num', 'tnI', 'Ток обратной последовательности', 'Negative-sequence current', 'Струм зворотної послідовності'),
    ('UST_ToAI_BNN1_Uzs', 536, -1, 3, 16, 2, 1, 'num', 'tnU', 'Напряжение нулевой последовательности', 'Zero-sequence voltage', 'Напруга нульової послідовності'),
    ('UST_ToAI_BNN1_Izs', 537, -1, 3, 16, 2, 1, 'num', 'tnI', 'Ток нулевой последовательности', 'Zero-sequence current', 'Струм нульової послідовності'),
    ('UST_ToAI_BNN2_Mode', 538, -1, 3, 16, 2, 1, 'bit', 'bfBNN2Mode', 'Режим БНН2', 'VTS2 mode', 'Режим БНН2'),
    ('UST_ToAI_BNN2_DI', 539, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход БНН2', 'VTS2 input', 'Вхід БНН2'),
    ('UST_CVV_RPV', 544, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход РПВ', 'Closed-position input', 'Вхід РПВ'),
    ('UST_CVV_RPO', 545, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход РПО', 'Open-position input', 'Вхід РПО'),
    ('UST_CVV_ON_DI', 546, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход включения', 'Close input', 'Вхід увімкнення'),
    ('UST_CVV_ON_Ss', 547, -1, 3, 16, 2, 1, 'bit', 'bfsCVVOn', 'Включение', 'Closing', 'Увімкнення'),
    ('UST_CVV_OFF_DI', 548, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход отключения', 'Open input', 'Вхід вимкнення'),
    ('UST_CVV_OFF_Ss', 549, -1, 3, 16, 2, 1, 'bit', 'bfsCVVOff', 'Отключение', 'Opening', 'Вимкнення'),
    ('UST_CVV_ErrOFF_DI', 550, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход аварийного отключения', 'Trip input', 'Вхід аварійного вимкнення'),
    ('UST_CVV_ErrOFF_OnWAlg_DFs', 551, -1, 3, 16, 2, 1, 'bit', 'bfsDFs', 'Аварийное отключение от Д.Ф.', 'Trip by logic functions', 'Аварійне вимкнення від Д.Ф.'),
    ('UST_CVV_ErrOFF_OnWAlg_PRs_Bs', 552, -1, 3, 16, 2, 2, 'bit', 'bftProtectionsB1', 'Аварийное отключение от защит', 'Trip by protections', 'Аварійне вимкнення від захистів'),
    ('UST_OSC_StOnDI', 560, -1, 3, 16, 2, 3, 'bit', 'Osc_bfsDIs_State', 'Пуск осциллографа от входов', 'Oscillograph start by inputs', 'Пуск осцилографа від входів');

-- Setting groups 1 and 2: the signals of DF 1-8, their inversion words, mode and delay.
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE g(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM g WHERE k < 2),
     n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 8),
     s(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM s WHERE k < 16)
SELECT printf('UST_GRP%02d_DF%d_VS%02d', g.k, n.k, s.k), 4096 + (g.k - 1) * 1024 + 512 + (n.k - 1) * 32 + s.k - 1,
       n.k, 3, 16, 2, 1, 'list',
       CASE WHEN s.k <= 4 THEN 'lstsOffDIs' WHEN s.k <= 8 THEN 'lstsProtSignals' ELSE 'lstsOffKLs' END,
       printf('Сигнал %02d', s.k), printf('Signal %02d', s.k), printf('Сигнал %02d', s.k)
FROM g, n, s
UNION ALL
SELECT printf('UST_GRP%02d_DF%d_%s', g.k, n.k, p.suffix), 4096 + (g.k - 1) * 1024 + 512 + (n.k - 1) * 32 + p.off,
       n.k, 3, 16, 2, 1, p.vt, p.tn, p.ru, p.en, p.ua
FROM g, n, (SELECT 'not01_06' AS suffix, 16 AS off, 'bit' AS vt, 'bfsDFnotLo' AS tn, 'Инверсия сигналов 1-8' AS ru,
                   'Inversion of signals 1-8' AS en, 'Інверсія сигналів 1-8' AS ua
            UNION ALL SELECT 'not09_16', 17, 'bit', 'bfsDFnotHi', 'Инверсия сигналов 9-16', 'Inversion of signals 9-16', 'Інверсія сигналів 9-16'
            UNION ALL SELECT 'not', 18, 'bit', 'bfsDFnot', 'Инверсия сигналов', 'Signal inversion', 'Інверсія сигналів'
            UNION ALL SELECT 'MODE', 19, 'list', 'lstAndOr', 'Логика', 'Logic', 'Логіка'
            UNION ALL SELECT 'TSRB', 20, 'num', 'tnT', 'Время срабатывания', 'Operate time', 'Час спрацювання') AS p;

-- Inputs 1-33: debounce time, then what each input blocks or accelerates. Offsets 13-15 are the DO, DT and
-- DN blocking of model W4 (KV610_W4.sql).
CREATE TEMP TABLE W4W5DIRegs (Off INTEGER, Suffix TEXT, Ru TEXT, En TEXT, Ua TEXT);
INSERT INTO W4W5DIRegs VALUES
    (1, 'LogUse_blocking_MTZ1', 'Блокировка МТЗ1', 'Block OC1', 'Блокування МСЗ1'),
    (2, 'LogUse_blocking_MTZ2', 'Блокировка МТЗ2', 'Block OC2', 'Блокування МСЗ2'),
    (3, 'LogUse_blocking_MTZ3', 'Блокировка МТЗ3', 'Block OC3', 'Блокування МСЗ3'),
    (4, 'LogUse_blocking_MTZ4', 'Блокировка МТЗ4', 'Block OC4', 'Блокування МСЗ4'),
    (5, 'LogUse_blocking_KAM1', 'Блокировка КАМ1', 'Block KAM1', 'Блокування КАМ1'),
    (6, 'LogUse_blocking_KAM2', 'Блокировка КАМ2', 'Block KAM2', 'Блокування КАМ2'),
    (7, 'LogUse_blocking_KAM3', 'Блокировка КАМ3', 'Block KAM3', 'Блокування КАМ3'),
    (8, 'LogUse_blocking_ZNZ1', 'Блокировка ЗНЗ1', 'Block EF1', 'Блокування ЗНЗ1'),
    (9, 'LogUse_blocking_ZNZ2', 'Блокировка ЗНЗ2', 'Block EF2', 'Блокування ЗНЗ2'),
    (10, 'LogUse_blocking_ZNZ3', 'Блокировка ЗНЗ3', 'Block EF3', 'Блокування ЗНЗ3'),
    (11, 'LogUse_blocking_OBR1', 'Блокировка ОБР1', 'Block BC1', 'Блокування ОБР1'),
    (12, 'LogUse_blocking_OBR2', 'Блокировка ОБР2', 'Block BC2', 'Блокування ОБР2'),
    (16, 'LogUse_blocking_ZMT', 'Блокировка ЗМТ', 'Block UC', 'Блокування ЗМТ'),
    (17, 'LogUse_blocking_ZNR', 'Блокировка ЗНР', 'Block PR', 'Блокування ЗНР'),
    (18, 'LogUse_blocking_ZN1', 'Блокировка ЗН1', 'Block UV1', 'Блокування ЗН1'),
    (19, 'LogUse_blocking_ZN2', 'Блокировка ЗН2', 'Block UV2', 'Блокування ЗН2'),
    (20, 'LogUse_blocking_ZN3', 'Блокировка ЗН3', 'Block UV3', 'Блокування ЗН3'),
    (21, 'LogUse_blocking_ZN4', 'Блокировка ЗН4', 'Block UV4', 'Блокування ЗН4'),
    (22, 'LogUse_blocking_ZN5', 'Блокировка ЗН5', 'Block UV5', 'Блокування ЗН5'),
    (23, 'LogUse_blocking_ZC1', 'Блокировка ЗЧ1', 'Block FP1', 'Блокування ЗЧ1'),
    (24, 'LogUse_blocking_ZC2', 'Блокировка ЗЧ2', 'Block FP2', 'Блокування ЗЧ2'),
    (25, 'LogUse_blocking_ZZPBR', 'Блокировка ЗЗП/ЗБР', 'Block stall/jam', 'Блокування ЗЗП/ЗБР'),
    (26, 'LogUse_blocking_Overheat', 'Блокировка защиты от перегрева', 'Block overheat', 'Блокування захисту від перегріву'),
    (27, 'LogUse_blocking_ZCP', 'Блокировка ЗЧП', 'Block frequent starts', 'Блокування ЗЧП'),
    (28, 'LogUse_blocking_UROV', 'Блокировка УРОВ', 'Block BF', 'Блокування ПРВВ'),
    (29, 'LogUse_blocking_PLS', 'Блокировка ПЛС', 'Block PLS', 'Блокування ПЛС'),
    (30, 'LogUse_blocking_APV', 'Блокировка АПВ', 'Block AR', 'Блокування АПВ'),
    (31, 'LogUse_blocking_RRP', 'Блокировка РРП', 'Block RRP', 'Блокування РРП'),
    (32, 'BLTU', 'Блокировка ТУ', 'Block telecontrol', 'Блокування ТК'),
    (33, 'LogUse_AcceP_MTZ1', 'Ускорение МТЗ1', 'Accelerate OC1', 'Прискорення МСЗ1'),
    (34, 'LogUse_AcceP_MTZ2', 'Ускорение МТЗ2', 'Accelerate OC2', 'Прискорення МСЗ2'),
    (35, 'LogUse_AcceP_MTZ3', 'Ускорение МТЗ3', 'Accelerate OC3', 'Прискорення МСЗ3'),
    (36, 'LogUse_AcceP_MTZ4', 'Ускорение МТЗ4', 'Accelerate OC4', 'Прискорення МСЗ4');
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 33)
SELECT printf('UST_DI%02d_TDEMP', n.k), 8192 + (n.k - 1) * 64, n.k, 3, 16, 2, 1, 'num', 'tnTDemp',
       'Время подавления дребезга', 'Debounce time', 'Час придушення брязкоту' FROM n
UNION ALL
SELECT printf('UST_DI%02d_%s', n.k, r.Suffix), 8192 + (n.k - 1) * 64 + r.Off, n.k, 3, 16, 2, 1, 'list', 'pstsOffONpONn',
       r.Ru, r.En, r.Ua FROM n, W4W5DIRegs AS r;

-- Relays 1-30: mode, times, logic, reset and logic outputs, then what switches the relay on from + 0x10.
-- The DO, DT and DN rows of model W4 keep their offsets in KV610_W4.sql.
CREATE TEMP TABLE W4W5KLOnRegs (Off INTEGER, Suffix TEXT, Ru TEXT, En TEXT, Ua TEXT);
INSERT INTO W4W5KLOnRegs
WITH RECURSIVE i(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM i WHERE k < 33)
SELECT 15 + k, printf('OnKL_DI%02d', k), printf('DI%02d', k), printf('DI%02d', k), printf('DI%02d', k) FROM i
UNION ALL SELECT 48 + k, printf('OnKL_PskDF%d', k), printf('Пуск Д.Ф.%d', k), printf('LF%d start', k), printf('Пуск Д.Ф.%d', k) FROM i WHERE k <= 8
UNION ALL SELECT 56 + k, printf('OnKL_RabDF%d', k), printf('Работа Д.Ф.%d', k), printf('LF%d operate', k), printf('Робота Д.Ф.%d', k) FROM i WHERE k <= 8
UNION ALL SELECT 64 + k, printf('OnKL_AcceWP_MTZ%d', k), printf('Ускорение МТЗ%d', k), printf('OC%d acceleration', k), printf('Прискорення МСЗ%d', k) FROM i WHERE k <= 4
UNION ALL SELECT 68 + k, printf('OnKL_RabProt_MTZ%d', k), printf('Работа МТЗ%d', k), printf('OC%d operate', k), printf('Робота МСЗ%d', k) FROM i WHERE k <= 4
UNION ALL SELECT 72 + k, printf('OnKL_PskProt_MTZ%d', k), printf('Пуск МТЗ%d', k), printf('OC%d start', k), printf('Пуск МСЗ%d', k) FROM i WHERE k <= 4
UNION ALL SELECT 76 + k, printf('OnKL_RabProt_KAM%d', k), printf('Работа КАМ%d', k), printf('KAM%d operate', k), printf('Робота КАМ%d', k) FROM i WHERE k <= 3
UNION ALL SELECT 79 + k, printf('OnKL_PskProt_KAM%d', k), printf('Пуск КАМ%d', k), printf('KAM%d start', k), printf('Пуск КАМ%d', k) FROM i WHERE k <= 3
UNION ALL SELECT 82 + k, printf('OnKL_RabProt_ZNZ%d', k), printf('Работа ЗНЗ%d', k), printf('EF%d operate', k), printf('Робота ЗНЗ%d', k) FROM i WHERE k <= 3
UNION ALL SELECT 85 + k, printf('OnKL_PskProt_ZNZ%d', k), printf('Пуск ЗНЗ%d', k), printf('EF%d start', k), printf('Пуск ЗНЗ%d', k) FROM i WHERE k <= 3
UNION ALL SELECT 88 + k, printf('OnKL_RabProt_OBR%d', k), printf('Работа ОБР%d', k), printf('BC%d operate', k), printf('Робота ОБР%d', k) FROM i WHERE k <= 2
UNION ALL SELECT 90 + k, printf('OnKL_PskProt_OBR%d', k), printf('Пуск ОБР%d', k), printf('BC%d start', k), printf('Пуск ОБР%d', k) FROM i WHERE k <= 2
UNION ALL SELECT 102 + k, printf('OnKL_RabProt_ZN%d', k), printf('Работа ЗН%d', k), printf('UV%d operate', k), printf('Робота ЗН%d', k) FROM i WHERE k <= 5
UNION ALL SELECT 107 + k, printf('OnKL_PskProt_ZN%d', k), printf('Пуск ЗН%d', k), printf('UV%d start', k), printf('Пуск ЗН%d', k) FROM i WHERE k <= 5
UNION ALL SELECT 112 + k, printf('OnKL_RabProt_ZC%d', k), printf('Работа ЗЧ%d', k), printf('FP%d operate', k), printf('Робота ЗЧ%d', k) FROM i WHERE k <= 2
UNION ALL SELECT 114 + k, printf('OnKL_PskProt_ZC%d', k), printf('Пуск ЗЧ%d', k), printf('FP%d start', k), printf('Пуск ЗЧ%d', k) FROM i WHERE k <= 2
UNION ALL SELECT 124 + k, printf('OnKL_PskProt_BNN%d', k), printf('БНН%d', k), printf('VTS%d', k), printf('БНН%d', k) FROM i WHERE k <= 2;
INSERT INTO W4W5KLOnRegs VALUES
    (99, 'OnKL_RabProt_ZMT', 'Работа ЗМТ', 'UC operate', 'Робота ЗМТ'),
    (100, 'OnKL_PskProt_ZMT', 'Пуск ЗМТ', 'UC start', 'Пуск ЗМТ'),
    (101, 'OnKL_RabProt_ZNR', 'Работа ЗНР', 'PR operate', 'Робота ЗНР'),
    (102, 'OnKL_PskProt_ZNR', 'Пуск ЗНР', 'PR start', 'Пуск ЗНР'),
    (117, 'OnKL_RabProt_ZZP', 'Работа ЗЗП', 'Stall operate', 'Робота ЗЗП'),
    (118, 'OnKL_RabProt_ZBR', 'Работа ЗБР', 'Jam operate', 'Робота ЗБР'),
    (119, 'OnKL_RabProt_Overheat', 'Работа защиты от перегрева', 'Overheat operate', 'Робота захисту від перегріву'),
    (120, 'OnKL_RabProt_ZCP', 'Работа ЗЧП', 'Frequent starts operate', 'Робота ЗЧП'),
    (121, 'OnKL_RabProt_UROV', 'Работа УРОВ', 'BF operate', 'Робота ПРВВ'),
    (122, 'OnKL_RabProt_PLS', 'Работа ПЛС', 'PLS operate', 'Робота ПЛС'),
    (123, 'OnKL_RabProt_APV', 'Работа АПВ', 'AR operate', 'Робота АПВ'),
    (124, 'OnKL_RabProt_RRP', 'Работа РРП', 'RRP operate', 'Робота РРП'),
    (127, 'OnKL_PskProt_OverheatAlarm', 'Сигнал перегрева', 'Overheat alarm', 'Сигнал перегріву'),
    (128, 'OnKL_PskProt_IGS', 'Пуск ИГС', 'IGS start', 'Пуск ІГС'),
    (129, 'OnKL_PskProt_UROV', 'Пуск УРОВ', 'BF start', 'Пуск ПРВВ'),
    (130, 'OnKL_PskProt_PLS', 'Пуск ПЛС', 'PLS start', 'Пуск ПЛС'),
    (131, 'OnKL_PskProt_StartM', 'Пуск двигателя', 'Motor start', 'Пуск двигуна'),
    (132, 'OnKL_PskProt_WorkM', 'Работа двигателя', 'Motor running', 'Робота двигуна'),
    (133, 'OnKL_CS_ON', 'Команда включения', 'Close command', 'Команда увімкнення'),
    (134, 'OnKL_CS_OFF', 'Команда отключения', 'Open command', 'Команда вимкнення'),
    (135, 'OnKL_CS_ErrOFF', 'Аварийное отключение', 'Trip', 'Аварійне вимкнення'),
    (136, 'OnKL_CS_RBM', 'Неисправность цепей управления', 'Control circuit fault', 'Несправність кіл керування'),
    (137, 'OnKL_NCEVO', 'НЦЭВО', 'Breaker coil circuit fault', 'НЦЕВО');
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 30)
SELECT printf('UST_KL%02d_%s', n.k, r.Suffix), 12288 + (n.k - 1) * 256 + r.Off, n.k, 3, 16, 2, r.Cnt, r.vt, r.tn,
       r.Ru, r.En, r.Ua
FROM n, (SELECT 0 AS Off, 'MODE' AS Suffix, 1 AS Cnt, 'list' AS vt, 'lstKLMode' AS tn, 'Режим' AS Ru, 'Mode' AS En, 'Режим' AS Ua
         UNION ALL SELECT 1, 'TPulse', 1, 'num', 'tnT', 'Длительность импульса', 'Pulse length', 'Тривалість імпульсу'
         UNION ALL SELECT 2, 'TSRB', 1, 'num', 'tnT', 'Задержка срабатывания', 'Pick-up delay', 'Затримка спрацювання'
         UNION ALL SELECT 3, 'TOff', 1, 'num', 'tnT', 'Задержка возврата', 'Drop-out delay', 'Затримка повернення'
         UNION ALL SELECT 4, 'LOGIC', 1, 'bit', 'bfsLogicKL', 'Логика', 'Logic', 'Логіка'
         UNION ALL SELECT 5, 'OffKL_DI', 1, 'list', 'lstsOffDIs', 'Сброс от входа', 'Reset by input', 'Скидання від входу'
         UNION ALL SELECT 6, 'OffKL_DF', 1, 'bit', 'bfsDFs', 'Сброс от Д.Ф.', 'Reset by logic functions', 'Скидання від Д.Ф.'
         UNION ALL SELECT 7, 'LogUse_blocking_Bs', 2, 'bit', 'bftProtectionsB1', 'Блокировка', 'Blocking', 'Блокування'
         UNION ALL SELECT 9, 'LogUse_AcceP_B1', 1, 'bit', 'bftProtectionsB2', 'Ускорение', 'Acceleration', 'Прискорення'
         UNION ALL SELECT 16 + Off, Suffix, 1, 'list', 'pstsOffONpONn', Ru, En, Ua FROM W4W5KLOnRegs) AS r;

-- Setting groups 1 and 2: one block per protection function at its offset from the group's base
-- 0x1000 + (g - 1) * 0x400, stage s at + (s - 1) * stride, the registers in the order of the settings
-- page's masks (bit suffixes share their register). '#' in a prefix is the stage. DO, DT and DN (W4Only)
-- are added by KV610_W4.sql from this table.
CREATE TEMP TABLE W4W5Set (Prefix TEXT, Base INTEGER, Stride INTEGER, Stages INTEGER, Off INTEGER, Reg TEXT,
                           VT TEXT, TN TEXT, Cnt INTEGER, Ru TEXT, En TEXT, Ua TEXT, Data BLOB, W4Only INTEGER);
INSERT INTO W4W5Set VALUES
    ('ToAI_MTZ#_', 0, 16, 4, 0, 'Mode', 'bit', 'bfMTZMode', 1, 'Режим МТЗ', 'OC mode', 'Режим МСЗ', X'0000', 0),
    ('ToAI_MTZ#_', 0, 16, 4, 1, 'Imtz', 'num', 'tnI_MTZ', 1, 'Ток срабатывания, А', 'Pick-up current, A', 'Струм спрацювання, А', X'03E8', 0),
    ('ToAI_MTZ#_', 0, 16, 4, 2, 'Tsr', 'num', 'tnT', 1, 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с', X'0032', 0),
    ('ToAI_MTZ#_', 0, 16, 4, 3, 'TMode', 'list', 'lstMTZChar', 1, 'Характеристика', 'Characteristic', 'Характеристика', X'0000', 0),
    ('ToAI_MTZ#_', 0, 16, 4, 4, 'Tvau', 'num', 'tnT', 1, 'Время ввода ускорения, с', 'Acceleration enable time, s', 'Час введення прискорення, с', X'0064', 0),
    ('ToAI_MTZ#_', 0, 16, 4, 5, 'Tau', 'num', 'tnT', 1, 'Время ускорения, с', 'Acceleration time, s', 'Час прискорення, с', X'000A', 0),
    ('ToAI_MTZ#_', 0, 16, 4, 6, 'TsrOU', 'num', 'tnT', 1, 'Время при ускорении, с', 'Accelerated operate time, s', 'Час при прискоренні, с', X'000A', 0),
    ('ToAI_MTZ#_', 0, 16, 4, 7, 'Fms', 'num', 'tnAngle', 1, 'Угол макс. чувствительности, град', 'Characteristic angle, deg', 'Кут макс. чутливості, град', X'002D', 0),
    ('ToAI_MTZ#_', 0, 16, 4, 8, 'Fw', 'num', 'tnAngle', 1, 'Ширина зоны, град', 'Zone width, deg', 'Ширина зони, град', X'005A', 0),
    ('ToAI_MTZ#_', 0, 16, 4, 9, 'BlocBNN', 'list', 'lstOffOn', 1, 'Блокировка от БНН', 'Block by VTS', 'Блокування від БНН', X'0000', 0),
    ('ToAI_MTZ#_', 0, 16, 4, 10, 'BlocU', 'num', 'tnU', 1, 'Напряжение пуска, В', 'Start voltage, V', 'Напруга пуску, В', X'0320', 0),
    ('ToAI_MTZ#_', 0, 16, 4, 11, 'BlocKAM', 'list', 'lstOffOn', 1, 'Блокировка от КАМ', 'Block by KAM', 'Блокування від КАМ', X'0000', 0),
    ('ToAI_KAM#_', 64, 16, 3, 0, 'Mode', 'bit', 'bfKAMMode', 1, 'Режим КАМ', 'KAM mode', 'Режим КАМ', X'0000', 0),
    ('ToAI_KAM#_', 64, 16, 3, 1, 'NAPR', 'list', 'lstKAMNapr', 1, 'Направление', 'Direction', 'Напрямок', X'0000', 0),
    ('ToAI_KAM#_', 64, 16, 3, 2, 'Tsr', 'num', 'tnT', 1, 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с', X'0032', 0),
    ('ToAI_KAM#_', 64, 16, 3, 3, 'Pub', 'num', 'tnP', 1, 'Мощность верхней границы, Вт', 'Upper power, W', 'Потужність верхньої межі, Вт', X'03E8', 0),
    ('ToAI_KAM#_', 64, 16, 3, 4, 'Kub', 'num', 'tnK', 1, 'Наклон верхней границы', 'Upper slope', 'Нахил верхньої межі', X'0064', 0),
    ('ToAI_KAM#_', 64, 16, 3, 5, 'Plb', 'num', 'tnP', 1, 'Мощность нижней границы, Вт', 'Lower power, W', 'Потужність нижньої межі, Вт', X'0064', 0),
    ('ToAI_KAM#_', 64, 16, 3, 6, 'Klb', 'num', 'tnK', 1, 'Наклон нижней границы', 'Lower slope', 'Нахил нижньої межі', X'0064', 0),
    ('ToAI_KAM#_', 64, 16, 3, 7, 'Pmin', 'num', 'tnP', 1, 'Минимальная мощность, Вт', 'Minimum power, W', 'Мінімальна потужність, Вт', X'000A', 0),
    ('ToAI_PLS_', 112, 0, 1, 0, 'Mode', 'list', 'lstSigTrip', 1, 'Режим ЗВЦ', 'Open-phase mode', 'Режим ЗВЦ', X'0000', 0),
    ('ToAI_PLS_', 112, 0, 1, 1, 'T', 'num', 'tnT', 1, 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с', X'0064', 0),
    ('ToAI_PLS_', 112, 0, 1, 2, 'CosFiL', 'num', 'tnCosFi', 1, 'cos φ индуктивный', 'Inductive cos φ', 'cos φ індуктивний', X'0050', 0),
    ('ToAI_PLS_', 112, 0, 1, 3, 'CosFiC', 'num', 'tnCosFi', 1, 'cos φ емкостный', 'Capacitive cos φ', 'cos φ ємнісний', X'0050', 0),
    ('ToAI_PLS_', 112, 0, 1, 4, 'BlocRPO', 'list', 'lstOffOn', 1, 'Блокировка от РПО', 'Block by open position', 'Блокування від РПО', X'0000', 0),
    ('ToAI_ZNZ#_', 128, 16, 3, 0, 'Mode', 'bit', 'bfZNZMode', 1, 'Режим ЗНЗ', 'EF mode', 'Режим ЗНЗ', X'0000', 0),
    ('ToAI_ZNZ#_', 128, 16, 3, 1, 'Tsr', 'num', 'tnT', 1, 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с', X'0064', 0),
    ('ToAI_ZNZ#_', 128, 16, 3, 2, 'Iy', 'num', 'tnI0', 1, 'Ток 3I0, А', '3I0 current, A', 'Струм 3I0, А', X'0032', 0),
    ('ToAI_ZNZ#_', 128, 16, 3, 3, 'Uy', 'num', 'tnU', 1, 'Напряжение 3U0, В', '3U0 voltage, V', 'Напруга 3U0, В', X'00C8', 0),
    ('ToAI_ZNZ#_', 128, 16, 3, 4, 'Uy0', 'num', 'tnU', 1, 'Напряжение U0, В', 'U0 voltage, V', 'Напруга U0, В', X'00C8', 0),
    ('ToAI_ZNZ#_', 128, 16, 3, 5, 'Fms', 'num', 'tnAngle', 1, 'Угол макс. чувствительности, град', 'Characteristic angle, deg', 'Кут макс. чутливості, град', X'005A', 0),
    ('ToAI_ZNZ#_', 128, 16, 3, 6, 'Fw', 'num', 'tnAngle', 1, 'Ширина зоны, град', 'Zone width, deg', 'Ширина зони, град', X'005A', 0),
    ('ToAI_ZNZ#_', 128, 16, 3, 7, 'BlocBNN', 'list', 'lstOffOn', 1, 'Блокировка от БНН', 'Block by VTS', 'Блокування від БНН', X'0000', 0),
    ('ToAI_DO_', 176, 0, 1, 0, 'Mode', 'bit', 'bfEnable', 1, 'Режим ДО', 'DO mode', 'Режим ДО', X'0000', 1),
    ('ToAI_DO_', 176, 0, 1, 1, 'Tsr', 'num', 'tnT', 1, 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с', X'0000', 1),
    ('ToAI_DO_', 176, 0, 1, 2, 'Ido', 'num', 'tnI', 1, 'Ток срабатывания, А', 'Pick-up current, A', 'Струм спрацювання, А', X'0064', 1),
    ('ToAI_DO_', 176, 0, 1, 3, 'BlocDN', 'list', 'lstOffOn', 1, 'Блокировка от ДН', 'Block by DN', 'Блокування від ДН', X'0000', 1),
    ('ToAI_DT_', 192, 0, 1, 0, 'Mode', 'bit', 'bfEnable', 1, 'Режим ДТ', 'DT mode', 'Режим ДТ', X'0000', 1),
    ('ToAI_DT_', 192, 0, 1, 1, 'Tsr', 'num', 'tnT', 1, 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с', X'0000', 1),
    ('ToAI_DT_', 192, 0, 1, 2, 'Idt0', 'num', 'tnI', 1, 'Начальный ток, А', 'Initial current, A', 'Початковий струм, А', X'0032', 1),
    ('ToAI_DT_', 192, 0, 1, 3, 'It0', 'num', 'tnI', 1, 'Ток торможения начала, А', 'Restraint start current, A', 'Струм гальмування початку, А', X'0064', 1),
    ('ToAI_DT_', 192, 0, 1, 4, 'It_bnd', 'num', 'tnI', 1, 'Ток излома, А', 'Knee current, A', 'Струм зламу, А', X'01F4', 1),
    ('ToAI_DT_', 192, 0, 1, 5, 'Kt', 'num', 'tnK', 1, 'Коэффициент торможения', 'Restraint factor', 'Коефіцієнт гальмування', X'0032', 1),
    ('ToAI_DT_', 192, 0, 1, 6, 'Kn', 'num', 'tnK', 1, 'Коэффициент наклона', 'Slope factor', 'Коефіцієнт нахилу', X'0064', 1),
    ('ToAI_DT_', 192, 0, 1, 7, 'Kk', 'num', 'tnK', 1, 'Коэффициент отстройки', 'Margin factor', 'Коефіцієнт відлагодження', X'0078', 1),
    ('ToAI_DT_', 192, 0, 1, 8, 'BlocDN', 'list', 'lstOffOn', 1, 'Блокировка от ДН', 'Block by DN', 'Блокування від ДН', X'0000', 1),
    ('ToAI_DN_', 208, 0, 1, 0, 'Mode', 'bit', 'bfEnable', 1, 'Режим ДН', 'DN mode', 'Режим ДН', X'0000', 1),
    ('ToAI_DN_', 208, 0, 1, 1, 'Tsr', 'num', 'tnT', 1, 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с', X'0000', 1),
    ('ToAI_DN_', 208, 0, 1, 2, 'Idn', 'num', 'tnI', 1, 'Ток срабатывания, А', 'Pick-up current, A', 'Струм спрацювання, А', X'0064', 1),
    ('ToAI_ZMT_', 224, 0, 1, 0, 'Mode', 'bit', 'bfEnableSig', 1, 'Режим ЗМТ', 'Undercurrent mode', 'Режим ЗМТ', X'0000', 0),
    ('ToAI_ZMT_', 224, 0, 1, 1, 'Tsr', 'num', 'tnT', 1, 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с', X'0064', 0),
    ('ToAI_ZMT_', 224, 0, 1, 2, 'IyL', 'num', 'tnI', 1, 'Ток нижней границы, А', 'Lower current, A', 'Струм нижньої межі, А', X'000A', 0),
    ('ToAI_ZMT_', 224, 0, 1, 3, 'IyU', 'num', 'tnI', 1, 'Ток верхней границы, А', 'Upper current, A', 'Струм верхньої межі, А', X'0032', 0),
    ('ToAI_ZMT_', 224, 0, 1, 4, 'Klb', 'num', 'tnK', 1, 'Коэффициент нижней границы', 'Lower factor', 'Коефіцієнт нижньої межі', X'0064', 0),
    ('ToAI_ZMT_', 224, 0, 1, 5, 'Kub', 'num', 'tnK', 1, 'Коэффициент верхней границы', 'Upper factor', 'Коефіцієнт верхньої межі', X'0064', 0),
    ('ToAI_OBR#_', 240, 16, 2, 0, 'On', 'list', 'lstOffOn', 1, 'Ввод ОБР', 'Broken conductor enabled', 'Введення ОБР', X'0000', 0),
    ('ToAI_OBR#_', 240, 16, 2, 1, 'Mode', 'list', 'lstSigTrip', 1, 'Действие', 'Action', 'Дія', X'0000', 0),
    ('ToAI_OBR#_', 240, 16, 2, 2, 'Tsr', 'num', 'tnT', 1, 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с', X'01F4', 0),
    ('ToAI_OBR#_', 240, 16, 2, 3, 'Iobr', 'num', 'tnI', 1, 'Ток обратной последовательности, А', 'Negative-sequence current, A', 'Струм зворотної послідовності, А', X'0014', 0),
    ('ToAI_OBR#_', 240, 16, 2, 4, 'I2divI1', 'num', 'tnPercent', 1, 'Отношение I2/I1, %', 'I2/I1 ratio, %', 'Відношення I2/I1, %', X'0014', 0),
    ('ToAI_ZNR_', 272, 0, 1, 0, 'Mode', 'bit', 'bfEnableSig', 1, 'Режим ЗНР', 'Phase-reversal mode', 'Режим ЗНР', X'0000', 0),
    ('ToAI_ZNR_', 272, 0, 1, 1, 'divI', 'num', 'tnPercent', 1, 'Небаланс токов, %', 'Current unbalance, %', 'Небаланс струмів, %', X'0014', 0),
    ('ToAI_ZNR_', 272, 0, 1, 2, 'Tsr', 'num', 'tnT', 1, 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с', X'0064', 0),
    ('ToAI_ZNR_', 272, 0, 1, 3, 'IyL', 'num', 'tnI', 1, 'Минимальный ток, А', 'Minimum current, A', 'Мінімальний струм, А', X'000A', 0),
    ('ToAI_ZNR_', 272, 0, 1, 4, 'K', 'num', 'tnK', 1, 'Коэффициент', 'Factor', 'Коефіцієнт', X'0064', 0),
    ('ToAI_ZN#_', 288, 16, 5, 0, 'Mode', 'list', 'lstZNMode', 1, 'Режим ЗН', 'Voltage protection mode', 'Режим ЗН', X'0000', 0),
    ('ToAI_ZN#_', 288, 16, 5, 1, 'Tsr', 'num', 'tnT', 1, 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с', X'0064', 0),
    ('ToAI_ZN#_', 288, 16, 5, 2, 'U', 'num', 'tnU', 1, 'Напряжение срабатывания, В', 'Pick-up voltage, V', 'Напруга спрацювання, В', X'0320', 0),
    ('ToAI_ZN#_', 288, 16, 5, 3, 'BF', 'bit', 'bfZNBF', 1, 'Контроль', 'Supervision', 'Контроль', X'0000', 0),
    ('ToAI_ZC#_', 368, 16, 2, 0, 'Mode', 'list', 'lstSigTrip', 1, 'Режим ЗЧ', 'Frequency protection mode', 'Режим ЗЧ', X'0000', 0),
    ('ToAI_ZC#_', 368, 16, 2, 1, 'Tsr', 'num', 'tnT', 1, 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с', X'0064', 0),
    ('ToAI_ZC#_', 368, 16, 2, 2, 'Tret', 'num', 'tnT', 1, 'Время возврата, с', 'Reset time, s', 'Час повернення, с', X'0064', 0),
    ('ToAI_ZC#_', 368, 16, 2, 3, 'Fsr', 'num', 'tnF', 1, 'Частота срабатывания, Гц', 'Pick-up frequency, Hz', 'Частота спрацювання, Гц', X'1324', 0),
    ('ToAI_ZC#_', 368, 16, 2, 4, 'pFret', 'num', 'tnF', 1, 'Частота возврата, Гц', 'Reset frequency, Hz', 'Частота повернення, Гц', X'1356', 0),
    ('ToAI_ZC#_', 368, 16, 2, 5, 'BlocRPO', 'list', 'lstOffOn', 1, 'Блокировка от РПО', 'Block by open position', 'Блокування від РПО', X'0000', 0),
    ('ToAI_TZP_', 400, 0, 1, 0, 'Mode', 'bit', 'bfEnable', 1, 'Режим ТЗ', 'Thermal mode', 'Режим ТЗ', X'0000', 0),
    ('ToAI_TZP_', 400, 0, 1, 1, 'IC', 'num', 'tnI', 1, 'Номинальный ток, А', 'Rated current, A', 'Номінальний струм, А', X'01F4', 0),
    ('ToAI_TZP_', 400, 0, 1, 2, 'tKam', 'num', 'tnTmin', 1, 'Постоянная нагрева, мин', 'Heating constant, min', 'Стала нагрівання, хв', X'000A', 0),
    ('ToAI_TZP_', 400, 0, 1, 3, 'tKam_n', 'num', 'tnTmin', 1, 'Постоянная нагрева в пуске, мин', 'Starting heating constant, min', 'Стала нагрівання в пуску, хв', X'000A', 0),
    ('ToAI_TZP_', 400, 0, 1, 4, 'tKh', 'num', 'tnTmin', 1, 'Постоянная охлаждения, мин', 'Cooling constant, min', 'Стала охолодження, хв', X'001E', 0),
    ('ToAI_TZP_', 400, 0, 1, 5, 'Theat', 'num', 'tnTemp', 1, 'Допустимый нагрев, °C', 'Permitted heating, °C', 'Допустимий нагрів, °C', X'0050', 0),
    ('ToAI_TZP_', 400, 0, 1, 6, 'Tcd', 'num', 'tnTemp', 1, 'Температура среды, °C', 'Ambient temperature, °C', 'Температура середовища, °C', X'0019', 0),
    ('ToAI_TZP_', 400, 0, 1, 7, 'Icur', 'num', 'tnI', 1, 'Ток перегрузки, А', 'Overload current, A', 'Струм перевантаження, А', X'0226', 0),
    ('ToAI_TZP_', 400, 0, 1, 8, 'Eoff', 'num', 'tnPercent', 1, 'Тепловой уровень отключения, %', 'Trip thermal level, %', 'Тепловий рівень вимкнення, %', X'0064', 0),
    ('ToAI_TZP_', 400, 0, 1, 9, 'Eon', 'num', 'tnPercent', 1, 'Тепловой уровень пуска, %', 'Restart thermal level, %', 'Тепловий рівень пуску, %', X'0046', 0),
    ('ToAI_TZP_', 400, 0, 1, 10, 'Eal', 'num', 'tnPercent', 1, 'Тепловой уровень сигнала, %', 'Alarm thermal level, %', 'Тепловий рівень сигналу, %', X'005A', 0),
    ('ToAI_ZZPBR_', 416, 0, 1, 0, 'Mode', 'bit', 'bfEnable', 1, 'Режим ЗЗП/ЗБР', 'Stall and jam mode', 'Режим ЗЗП/ЗБР', X'0000', 0),
    ('ToAI_ZZPBR_', 416, 0, 1, 1, 'Ton', 'num', 'tnT', 1, 'Время пуска, с', 'Start time, s', 'Час пуску, с', X'03E8', 0),
    ('ToAI_ZZPBR_', 416, 0, 1, 2, 'Tbloc', 'num', 'tnT', 1, 'Время блокировки, с', 'Block time, s', 'Час блокування, с', X'0064', 0),
    ('ToAI_ZZPBR_', 416, 0, 1, 3, 'Ist', 'num', 'tnI', 1, 'Ток затянутого пуска, А', 'Stall current, A', 'Струм затягнутого пуску, А', X'03E8', 0),
    ('ToAI_UROV_', 432, 0, 1, 0, 'FL', 'bit', 'bfUROVFL', 1, 'Режим УРОВ', 'Breaker-failure mode', 'Режим ПРВВ', X'0000', 0),
    ('ToAI_UROV_', 432, 0, 1, 1, 'Isrb', 'num', 'tnI', 1, 'Ток контроля, А', 'Check current, A', 'Струм контролю, А', X'0014', 0),
    ('ToAI_UROV_', 432, 0, 1, 2, 'Tsr', 'num', 'tnT', 1, 'Время УРОВ, с', 'Breaker-failure time, s', 'Час ПРВВ, с', X'001E', 0),
    ('ToAI_UROV_', 432, 0, 1, 3, 'PuskZ_PRs_Bs', 'bit', 'bftPuskUROV', 2, 'Пуск от защит', 'Start by protections', 'Пуск від захистів', X'00000000', 0),
    ('ToAI_UROV_', 432, 0, 1, 5, 'PuskZ_DFs', 'bit', 'bfsDFs', 1, 'Пуск от Д.Ф.', 'Start by logic functions', 'Пуск від Д.Ф.', X'0000', 0),
    ('ToAI_APV_', 448, 0, 1, 0, 'Treadi', 'num', 'tnT', 1, 'Время готовности, с', 'Ready time, s', 'Час готовності, с', X'0BB8', 0),
    ('ToAI_APV_', 448, 0, 1, 1, 'TR1K', 'num', 'tnT', 1, 'Время первого цикла, с', 'First shot time, s', 'Час першого циклу, с', X'0064', 0),
    ('ToAI_APV_', 448, 0, 1, 2, 'FL', 'bit', 'bfAPVFL', 1, 'Режим АПВ', 'Auto-reclose mode', 'Режим АПВ', X'0000', 0),
    ('ToAI_APV_', 448, 0, 1, 3, 'Ibl', 'num', 'tnI', 1, 'Ток блокировки, А', 'Block current, A', 'Струм блокування, А', X'07D0', 0),
    ('ToAI_APV_', 448, 0, 1, 4, 'PuskZ_PRs_Bs', 'bit', 'bftPuskAPV', 2, 'Пуск от защит', 'Start by protections', 'Пуск від захистів', X'00000000', 0),
    ('ToAI_APV_', 448, 0, 1, 6, 'PuskZ_DFs', 'bit', 'bfsDFs', 1, 'Пуск от Д.Ф.', 'Start by logic functions', 'Пуск від Д.Ф.', X'0000', 0),
    ('ToAI_ISM_', 464, 0, 1, 0, 'Tst_k', 'num', 'tnK', 1, 'Коэффициент пуска', 'Start factor', 'Коефіцієнт пуску', X'0078', 0),
    ('ToAI_ISM_', 464, 0, 1, 1, 'Tst', 'num', 'tnT', 1, 'Время пуска, с', 'Start time, s', 'Час пуску, с', X'01F4', 0),
    ('ToAI_ISM_', 464, 0, 1, 2, 'IL', 'num', 'tnI', 1, 'Ток холостого хода, А', 'No-load current, A', 'Струм холостого ходу, А', X'0032', 0),
    ('ToAI_ISM_', 464, 0, 1, 3, 'IU', 'num', 'tnI', 1, 'Ток пуска, А', 'Starting current, A', 'Струм пуску, А', X'03E8', 0),
    ('ToAI_ISM_', 464, 0, 1, 4, 'BVK', 'list', 'lstOffOn', 1, 'Контроль по РПВ', 'Check by closed position', 'Контроль за РПВ', X'0000', 0),
    ('RRP_', 480, 0, 1, 0, 'Mode', 'bit', 'bfEnable', 1, 'Режим РРП', 'RRP mode', 'Режим РРП', X'0000', 0),
    ('RRP_', 480, 0, 1, 1, 'Tst', 'num', 'tnT', 1, 'Время, с', 'Time, s', 'Час, с', X'0064', 0),
    ('ZCP_', 496, 0, 1, 0, 'Mode', 'bit', 'bfZCPMode', 1, 'Режим ЗЧП', 'Frequent-start mode', 'Режим ЗЧП', X'0000', 0),
    ('ZCP_', 496, 0, 1, 1, 'Nstart', 'num', 'tnN', 1, 'Число пусков', 'Starts', 'Кількість пусків', X'0003', 0),
    ('ZCP_', 496, 0, 1, 2, 'NstartH', 'num', 'tnN', 1, 'Число горячих пусков', 'Hot starts', 'Кількість гарячих пусків', X'0002', 0),
    ('ZCP_', 496, 0, 1, 3, 'NstartC', 'num', 'tnN', 1, 'Число холодных пусков', 'Cold starts', 'Кількість холодних пусків', X'0003', 0),
    ('ZCP_', 496, 0, 1, 4, 'Tstarts', 'num', 'tnTmin', 1, 'Интервал пусков, мин', 'Start interval, min', 'Інтервал пусків, хв', X'003C', 0),
    ('ZCP_', 496, 0, 1, 5, 'Tpause', 'num', 'tnTmin', 1, 'Пауза, мин', 'Pause, min', 'Пауза, хв', X'000A', 0),
    ('ToAI_Common_', 768, 0, 1, 0, 'VMB', 'list', 'lstOffOn', 1, 'Внешняя блокировка', 'External block', 'Зовнішнє блокування', X'0000', 0),
    ('ToAI_Common_', 768, 0, 1, 1, 'Uvmb', 'num', 'tnU', 1, 'Напряжение блокировки, В', 'Block voltage, V', 'Напруга блокування, В', X'0190', 0),
    ('ToAI_Common_', 768, 0, 1, 2, 'UFmin', 'num', 'tnU', 1, 'Минимальное напряжение частоты, В', 'Frequency minimum voltage, V', 'Мінімальна напруга частоти, В', X'0190', 0),
    ('ToAI_Common_', 768, 0, 1, 3, 'TretLGS', 'num', 'tnT', 1, 'Время возврата ЛЗШ, с', 'Logic selectivity reset time, s', 'Час повернення ЛЗШ, с', X'000A', 0);
CREATE TEMP VIEW W4W5SetRows AS
WITH RECURSIVE g(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM g WHERE k < 2),
     s(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM s WHERE k < 5)
SELECT printf('UST_GRP%02d_', g.k) || replace(w.Prefix, '#', s.k) || w.Reg AS Name,
       4096 + (g.k - 1) * 1024 + w.Base + (s.k - 1) * w.Stride + w.Off AS Address,
       CASE WHEN w.Stages > 1 THEN s.k ELSE -1 END AS ChanelIndex, w.Cnt AS Cnt, w.VT AS VT, w.TN AS TN,
       w.Ru AS Ru, w.En AS En, w.Ua AS Ua, w.Data AS Data, w.W4Only AS W4Only, g.k AS Grp, s.k AS Stage
FROM W4W5Set w, g, s WHERE s.k <= w.Stages;
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
SELECT Name, Address, ChanelIndex, 3, 16, 2, Cnt, VT, TN, Ru, En, Ua FROM W4W5SetRows WHERE W4Only = 0;

-- The measurement page and the journal and oscillogram counters: input, relay and LED states (0/1) from
-- 256, the LED colours, the device clock, the counters, the channels' calibration and the 12 analog
-- channels from 346.
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 33)
SELECT printf('MEAS_DI%02d', k), 255 + k, k, 3, 0, 2, 1, 'num', 'tnState', 'Состояние DI' || k, 'State of DI' || k, 'Стан DI' || k FROM n
UNION ALL SELECT printf('MEAS_KL%02d', k), 288 + k, k, 3, 0, 2, 1, 'num', 'tnState', 'Состояние KL' || k, 'State of KL' || k, 'Стан KL' || k FROM n WHERE k <= 30
UNION ALL SELECT printf('MEAS_VD%02d', k), 318 + k, k, 3, 0, 2, 1, 'num', 'tnState', 'Состояние VD' || k, 'State of VD' || k, 'Стан VD' || k FROM n WHERE k <= 16
UNION ALL SELECT printf('CalibFactor_%d', k), 345 + k, -1, 3, 0, 2, 1, 'num', 'tnCalib', 'Калибровка ' || k, 'Calibration ' || k, 'Калібрування ' || k FROM n WHERE k <= 12
UNION ALL SELECT printf('CalibZiro_%d', k), 357 + k, -1, 3, 0, 2, 1, 'num', 'tnCalib', 'Ноль ' || k, 'Zero ' || k, 'Нуль ' || k FROM n WHERE k <= 12;
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('UST_VDs_ColorVD01_08', 335, -1, 3, 16, 2, 1, 'bit', 'bfVDColor01_08', 'Цвет VD1-VD8', 'Colour of VD1-VD8', 'Колір VD1-VD8'),
    ('UST_VDs_ColorVD09_16', 336, -1, 3, 16, 2, 1, 'bit', 'bfVDColor09_16', 'Цвет VD9-VD16', 'Colour of VD9-VD16', 'Колір VD9-VD16'),
    ('Meas_DateTime_YearMonth', 337, -1, 3, 16, 2, 1, 'none', '', 'Год, месяц', 'Year, month', 'Рік, місяць'),
    ('Meas_DateTime_DayHour', 338, -1, 3, 16, 2, 1, 'none', '', 'День, час', 'Day, hour', 'День, година'),
    ('Meas_DateTime_MinSec', 339, -1, 3, 16, 2, 1, 'none', '', 'Минуты, секунды', 'Minutes, seconds', 'Хвилини, секунди'),
    ('Log_Alarm_Count', 340, -1, 3, 0, 2, 1, 'num', 'tnCount', 'Записей в журнале аварий', 'Alarm records', 'Записів у журналі аварій'),
    ('Log_Alarm_Change', 341, -1, 3, 0, 2, 1, 'num', 'tnCount', 'Изменение журнала аварий', 'Alarm journal change', 'Зміна журналу аварій'),
    ('Log_Event_Count', 342, -1, 3, 0, 2, 1, 'num', 'tnCount', 'Записей в журнале событий', 'Event records', 'Записів у журналі подій'),
    ('Log_Event_Change', 343, -1, 3, 0, 2, 1, 'num', 'tnCount', 'Изменение журнала событий', 'Event journal change', 'Зміна журналу подій'),
    ('Oscil_Count', 344, -1, 3, 0, 2, 1, 'num', 'tnCount', 'Осциллограмм', 'Oscillograms', 'Осцилограм'),
    ('Oscil_Indicat', 345, -1, 3, 0, 2, 1, 'num', 'tnCount', 'Индикация осциллографа', 'Oscillograph indication', 'Індикація осцилографа'),
    ('MEAS_Ian', 370, -1, 3, 0, 2, 1, 'num', 'tnMeasI', 'Ian', 'Ian', 'Ian'),
    ('MEAS_Ibn', 371, -1, 3, 0, 2, 1, 'num', 'tnMeasI', 'Ibn', 'Ibn', 'Ibn'),
    ('MEAS_Icn', 372, -1, 3, 0, 2, 1, 'num', 'tnMeasI', 'Icn', 'Icn', 'Icn'),
    ('MEAS_Iak', 373, -1, 3, 0, 2, 1, 'num', 'tnMeasI', 'Iak', 'Iak', 'Iak'),
    ('MEAS_Ibk', 374, -1, 3, 0, 2, 1, 'num', 'tnMeasI', 'Ibk', 'Ibk', 'Ibk'),
    ('MEAS_Ick', 375, -1, 3, 0, 2, 1, 'num', 'tnMeasI', 'Ick', 'Ick', 'Ick'),
    ('MEAS_3I0', 376, -1, 3, 0, 2, 1, 'num', 'tnMeasI0', '3I0', '3I0', '3I0'),
    ('MEAS_Ua', 377, -1, 3, 0, 2, 1, 'num', 'tnMeasU', 'Ua', 'Ua', 'Ua'),
    ('MEAS_Ub', 378, -1, 3, 0, 2, 1, 'num', 'tnMeasU', 'Ub', 'Ub', 'Ub'),
    ('MEAS_Uc', 379, -1, 3, 0, 2, 1, 'num', 'tnMeasU', 'Uc', 'Uc', 'Uc'),
    ('MEAS_3U0', 380, -1, 3, 0, 2, 1, 'num', 'tnMeasU', '3U0', '3U0', '3U0'),
    ('MEAS_Uf', 381, -1, 3, 0, 2, 1, 'num', 'tnMeasU', 'Uf', 'Uf', 'Uf');
-- The telemeasurement list: the 12 channels with the ratios of the general frame (phase currents KTT,
-- 3I0 KTT0, voltages KTN, 3U0 KTN0).
INSERT INTO AnalogChannels (Id, IndexInTeleMease, RegName, Caption_Ru, Caption_En, Caption_Ua, KTRegName,
                            UnitPrim_Ru, UnitPrim_En, UnitPrim_Ua, UnitPrimFormat, UnitSec_Ru, UnitSec_En, UnitSec_Ua,
                            UnitSecFormat, KUnit, Phase, Chanel, Visible)
SELECT c.Id, c.Id, 'MEAS_' || c.Name, c.Name, c.Name, c.Name, c.KT,
       CASE c.Ch WHEN 'I' THEN 'кА' ELSE 'кВ' END, CASE c.Ch WHEN 'I' THEN 'kA' ELSE 'kV' END,
       CASE c.Ch WHEN 'I' THEN 'кА' ELSE 'кВ' END, CASE c.Ch WHEN 'I' THEN '%.3f' ELSE '%.2f' END,
       CASE c.Ch WHEN 'I' THEN 'А' ELSE 'В' END, CASE c.Ch WHEN 'I' THEN 'A' ELSE 'V' END,
       CASE c.Ch WHEN 'I' THEN 'А' ELSE 'В' END, '%.2f', 1000, c.Ph, c.Ch, 1
FROM (SELECT 1 AS Id, 'Ian' AS Name, 'UST_ToAI_KT_KTT' AS KT, 'A' AS Ph, 'I' AS Ch
      UNION ALL SELECT 2, 'Ibn', 'UST_ToAI_KT_KTT', 'B', 'I' UNION ALL SELECT 3, 'Icn', 'UST_ToAI_KT_KTT', 'C', 'I'
      UNION ALL SELECT 4, 'Iak', 'UST_ToAI_KT_KTT', 'A', 'I' UNION ALL SELECT 5, 'Ibk', 'UST_ToAI_KT_KTT', 'B', 'I'
      UNION ALL SELECT 6, 'Ick', 'UST_ToAI_KT_KTT', 'C', 'I' UNION ALL SELECT 7, '3I0', 'UST_ToAI_KT_KTT0', '0', 'I'
      UNION ALL SELECT 8, 'Ua', 'UST_ToAI_KT_KTN', 'A', 'U' UNION ALL SELECT 9, 'Ub', 'UST_ToAI_KT_KTN', 'B', 'U'
      UNION ALL SELECT 10, 'Uc', 'UST_ToAI_KT_KTN', 'C', 'U' UNION ALL SELECT 11, '3U0', 'UST_ToAI_KT_KTN0', '0', 'U'
      UNION ALL SELECT 12, 'Uf', 'UST_ToAI_KT_KTN', '', 'U') AS c;

-- Every register is emulated; the settings (UST_*) are in the settings image with their factory value.
-- Zero bytes unless named below.
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst)
SELECT Name, zeroblob(Size * Count), 1, CASE WHEN Name LIKE 'UST\_%' ESCAPE '\' THEN zeroblob(Size * Count) END,
       CASE WHEN Name LIKE 'UST\_%' ESCAPE '\' THEN 1 ELSE 0 END
FROM AddressMap;
CREATE TEMP TABLE W4W5Values (RegName TEXT PRIMARY KEY, Data BLOB);
INSERT INTO W4W5Values VALUES
    ('INFO_COD', X'0101030301010000'),
    ('INFO_VERCPU', X'0065'),
    ('INFO_VERAI', X'0064'),
    ('INFO_VERPW', X'0064'),
    ('INFO_INITFLAG', X'8100'),
    ('INFO_UstInfo', X'0001'),
    ('UST_ToAI_TCCGr', X'0001'),
    ('SET_STATION', X'CFD120C7E0EFE0E4EDE0FF2020202020'),
    ('SET_LINK', X'D4E8E4E5F02037202020202020202020'),
    ('SET_PSWD', X'0007'),
    ('MB_VERDI12', X'0205'),
    ('MB_VERDI34', X'0100'),
    ('MEAS_2A', X'0507'),
    ('MEAS_2B', X'0507'),
    ('MEAS_2C', X'0507'),
    ('UST_ToAI_KT_KTT', X'0078'),
    ('UST_ToAI_KT_KTT0', X'001E'),
    ('UST_ToAI_KT_KTN', X'0064'),
    ('UST_ToAI_KT_KTN0', X'0064'),
    ('UST_ToAI_GYST', X'0005'),
    ('UST_CGroup_GRP', X'0001'),
    ('UST_ToAI_BNN1_Mode', X'0500'),
    ('UST_ToAI_BNN1_Ubnn', X'0064'),
    ('UST_ToAI_BNN1_Uds', X'0064'),
    ('UST_ToAI_BNN1_Imin', X'0005'),
    ('UST_ToAI_BNN1_Imax', X'0005'),
    ('UST_ToAI_BNN1_Uis', X'0064'),
    ('UST_ToAI_BNN1_Iis', X'0005'),
    ('UST_ToAI_BNN1_Uzs', X'0064'),
    ('UST_ToAI_BNN1_Izs', X'0005'),
    ('UST_GRP01_DF1_VS01', X'0003'), ('UST_GRP01_DF1_not', X'0100'),
    ('MEAS_DI02', X'0001'), ('MEAS_DI05', X'0001'), ('MEAS_KL03', X'0001'), ('MEAS_VD01', X'0001'),
    ('MEAS_VD09', X'0001'),
    ('UST_VDs_ColorVD01_08', X'0001'),
    ('Meas_DateTime_YearMonth', X'1803'), ('Meas_DateTime_DayHour', X'050A'), ('Meas_DateTime_MinSec', X'141E'),
    ('Log_Alarm_Count', X'0007'), ('Log_Event_Count', X'000C'), ('Oscil_Count', X'0002'),
    ('MEAS_Ian', X'0064'), ('MEAS_Ibn', X'0064'), ('MEAS_Icn', X'0064'), ('MEAS_Iak', X'0064'),
    ('MEAS_Ibk', X'0064'), ('MEAS_Ick', X'0064'), ('MEAS_3I0', X'000A'), ('MEAS_Ua', X'168A'),
    ('MEAS_Ub', X'168A'), ('MEAS_Uc', X'168A'), ('MEAS_3U0', X'0032'), ('MEAS_Uf', X'168A');
INSERT INTO W4W5Values SELECT printf('CalibFactor_%d', k), X'2710' FROM (WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 12) SELECT k FROM n);
INSERT INTO W4W5Values SELECT printf('CalibZiro_%d', k), X'7FFF' FROM (WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 12) SELECT k FROM n);
UPDATE RegData SET EmulData = (SELECT Data FROM W4W5Values WHERE W4W5Values.RegName = RegData.RegName),
                   DevUstData = CASE WHEN DevUst = 1 THEN (SELECT Data FROM W4W5Values WHERE W4W5Values.RegName = RegData.RegName) END
WHERE RegName IN (SELECT RegName FROM W4W5Values);
-- The settings' factory values; the first MTZ stage is in service in both groups, its current set apart.
UPDATE RegData SET EmulData = (SELECT Data FROM W4W5SetRows r WHERE r.Name = RegData.RegName),
                   DevUstData = (SELECT Data FROM W4W5SetRows r WHERE r.Name = RegData.RegName)
WHERE RegName IN (SELECT Name FROM W4W5SetRows WHERE W4Only = 0);
UPDATE RegData SET EmulData = X'0100', DevUstData = X'0100' WHERE RegName IN ('UST_GRP01_ToAI_MTZ1_Mode', 'UST_GRP02_ToAI_MTZ1_Mode');
UPDATE RegData SET EmulData = X'01F4', DevUstData = X'01F4' WHERE RegName = 'UST_GRP01_ToAI_MTZ1_Imtz';
UPDATE RegData SET EmulData = X'0190', DevUstData = X'0190' WHERE RegName = 'UST_GRP02_ToAI_MTZ1_Imtz';

-- Numbers: limits in register units; the multiplier and format give the shown value.
INSERT INTO TypeNumber (NumName, MinValue, MaxValue, IntPart, realPart, Step, Multiplier, Format) VALUES
    ('NUM_VER', 0, 65535, 2, 0, 1, 0.01, NULL),
    ('NUM_PSWD', 0, 9999, 2, 0, 1, 1, NULL),
    ('tnState', 0, 1, 2, 0, 1, 1, NULL),
    ('tnCount', 0, 65535, 2, 0, 1, 1, NULL),
    ('tnCalib', 0, 65535, 2, 0, 1, 1, NULL),
    ('tnMeasI', 0, 65535, 2, 0, 1, 0.01, '%.2f'),
    ('tnMeasI0', 0, 65535, 2, 0, 1, 0.001, '%.3f'),
    ('tnMeasU', 0, 65535, 2, 0, 1, 0.01, '%.2f'),
    ('tnKT', 1, 10000, 2, 0, 1, 1, NULL),
    ('tnGYST', 0, 10, 2, 0, 1, 1, NULL),
    ('tnT', 0, 10000, 2, 0, 1, 0.01, '%.2f'),
    ('tnTDemp', 0, 1000, 2, 0, 1, 1, NULL),
    ('tnI', 5, 15000, 2, 0, 1, 0.01, '%.2f'),
    ('tnU', 10, 2000, 2, 0, 1, 0.1, '%.1f'),
    ('tnI_MTZ', 5, 10000, 2, 0, 1, 0.01, '%.2f'),
    ('tnI0', 1, 5000, 2, 0, 1, 0.01, '%.2f'),
    ('tnAngle', 0, 360, 2, 0, 1, 1, NULL),
    ('tnP', 0, 50000, 2, 0, 1, 0.1, '%.1f'),
    ('tnK', 1, 1000, 2, 0, 1, 0.01, '%.2f'),
    ('tnCosFi', 0, 100, 2, 0, 1, 0.01, '%.2f'),
    ('tnPercent', 1, 200, 2, 0, 1, 1, NULL),
    ('tnF', 4500, 5500, 2, 0, 1, 0.01, '%.2f'),
    ('tnTmin', 1, 600, 2, 0, 1, 1, NULL),
    ('tnTemp', 0, 200, 2, 0, 1, 1, NULL),
    ('tnN', 1, 10, 2, 0, 1, 1, NULL);

INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES
    ('fPODI', 0, '-', '-', '-'), ('fPODI', 1, '1.0', '1.0', '1.0'), ('fPODI', 2, '1.1', '1.1', '1.1'),
    ('fPODI', 3, '2.0', '2.0', '2.0'), ('fPODI', 4, '2.1', '2.1', '2.1'), ('fPODI', 5, '3.0', '3.0', '3.0'),
    ('lstOffOn', 0, 'Откл.', 'Off', 'Вимк.'), ('lstOffOn', 1, 'Вкл.', 'On', 'Увімк.'),
    ('lstAndOr', 0, 'И', 'AND', 'І'), ('lstAndOr', 1, 'ИЛИ', 'OR', 'АБО'),
    ('pstsOffONpONn', 0, 'Откл.', 'Off', 'Вимк.'), ('pstsOffONpONn', 1, 'Вкл.', 'On', 'Увімк.'),
    ('pstsOffONpONn', 2, 'Инв.', 'Inv.', 'Інв.'),
    ('lstsOffDIs', 0, 'Нет', 'None', 'Немає'), ('lstsOffKLs', 0, 'Нет', 'None', 'Немає'),
    ('lstCGroup', 0, 'По дискретным входам', 'By discrete inputs', 'За дискретними входами'),
    ('lstCGroup', 1, 'Группа 1', 'Group 1', 'Група 1'), ('lstCGroup', 2, 'Группа 2', 'Group 2', 'Група 2'),
    ('lstKLMode', 0, 'Импульсный', 'Pulse', 'Імпульсний'), ('lstKLMode', 1, 'Потенциальный', 'Potential', 'Потенціальний'),
    ('lstKLMode', 2, 'С фиксацией', 'Latched', 'З фіксацією'), ('lstKLMode', 3, 'Двойной импульс', 'Double pulse', 'Подвійний імпульс'),
    ('lstsProtSignals', 0, 'Нет', 'None', 'Немає'),
    ('lstMTZChar', 0, 'Независимая', 'Definite time', 'Незалежна'), ('lstMTZChar', 1, 'Инверсная', 'Inverse', 'Інверсна'),
    ('lstMTZChar', 2, 'Сильно инверсная', 'Very inverse', 'Сильно інверсна'),
    ('lstMTZChar', 3, 'Чрезвычайно инверсная', 'Extremely inverse', 'Надзвичайно інверсна'),
    ('lstKAMNapr', 0, 'Прямое', 'Forward', 'Пряме'), ('lstKAMNapr', 1, 'Обратное', 'Reverse', 'Зворотне'),
    ('lstSigTrip', 0, 'Откл.', 'Off', 'Вимк.'), ('lstSigTrip', 1, 'Сигнализация', 'Alarm', 'Сигналізація'),
    ('lstSigTrip', 2, 'Отключение', 'Trip', 'Вимкнення'),
    ('lstZNMode', 0, 'Откл.', 'Off', 'Вимк.'), ('lstZNMode', 1, 'Минимальная', 'Undervoltage', 'Мінімальна'),
    ('lstZNMode', 2, 'Максимальная', 'Overvoltage', 'Максимальна');
INSERT INTO TypeList (ListName, Value, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 33)
SELECT 'lstsOffDIs', k, 'DI' || k, 'DI' || k, 'DI' || k FROM n
UNION ALL SELECT 'lstsDIs', k - 1, 'DI' || k, 'DI' || k, 'DI' || k FROM n
UNION ALL SELECT 'lstsOffKLs', k, 'KL' || k, 'KL' || k, 'KL' || k FROM n WHERE k <= 30;
-- The protection signals a DF can take (signals 5-8): the operation of each stage.
INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES
    ('lstsProtSignals', 1, 'МТЗ1', 'OC1', 'МСЗ1'), ('lstsProtSignals', 2, 'МТЗ2', 'OC2', 'МСЗ2'),
    ('lstsProtSignals', 3, 'МТЗ3', 'OC3', 'МСЗ3'), ('lstsProtSignals', 4, 'МТЗ4', 'OC4', 'МСЗ4'),
    ('lstsProtSignals', 5, 'ЗНЗ1', 'EF1', 'ЗНЗ1'), ('lstsProtSignals', 6, 'ЗНЗ2', 'EF2', 'ЗНЗ2'),
    ('lstsProtSignals', 7, 'ЗНЗ3', 'EF3', 'ЗНЗ3'), ('lstsProtSignals', 8, 'УРОВ', 'BF', 'ПРВВ');

-- Bit types: bit b of a register is bit b mod 8 of byte b div 8, the first byte first.
CREATE TEMP TABLE W4W5Prot (Bit INTEGER, Ru TEXT, En TEXT, Ua TEXT);
INSERT INTO W4W5Prot VALUES
    (0, 'МТЗ1', 'OC1', 'МСЗ1'), (1, 'МТЗ2', 'OC2', 'МСЗ2'), (2, 'МТЗ3', 'OC3', 'МСЗ3'), (3, 'МТЗ4', 'OC4', 'МСЗ4'),
    (4, 'КАМ1', 'KAM1', 'КАМ1'), (5, 'КАМ2', 'KAM2', 'КАМ2'), (6, 'КАМ3', 'KAM3', 'КАМ3'),
    (7, 'ЗНЗ1', 'EF1', 'ЗНЗ1'), (8, 'ЗНЗ2', 'EF2', 'ЗНЗ2'), (9, 'ЗНЗ3', 'EF3', 'ЗНЗ3'),
    (10, 'ОБР1', 'BC1', 'ОБР1'), (11, 'ОБР2', 'BC2', 'ОБР2'),
    (12, 'ДО', 'DO', 'ДО'), (13, 'ДТ', 'DT', 'ДТ'), (14, 'ДН', 'DN', 'ДН'),
    (15, 'ЗМТ', 'UC', 'ЗМТ'), (16, 'ЗНР', 'PR', 'ЗНР'),
    (17, 'ЗН1', 'UV1', 'ЗН1'), (18, 'ЗН2', 'UV2', 'ЗН2'), (19, 'ЗН3', 'UV3', 'ЗН3'), (20, 'ЗН4', 'UV4', 'ЗН4'),
    (21, 'ЗН5', 'UV5', 'ЗН5'), (22, 'ЗЧ1', 'FP1', 'ЗЧ1'), (23, 'ЗЧ2', 'FP2', 'ЗЧ2'),
    (24, 'ЗЗП', 'Stall', 'ЗЗП'), (25, 'ЗБР', 'Jam', 'ЗБР'), (26, 'Перегрев', 'Overheat', 'Перегрів'),
    (27, 'ЗЧП', 'Frequent starts', 'ЗЧП'), (28, 'УРОВ', 'BF', 'ПРВВ'), (29, 'ПЛС', 'PLS', 'ПЛС'),
    (30, 'АПВ', 'AR', 'АПВ'), (31, 'РРП', 'RRP', 'РРП');
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
SELECT 'bftProtectionsB1', Bit, 'lstOffOn', Ru, En, Ua FROM W4W5Prot
UNION ALL SELECT 'bftProtectionsB2', Bit, 'lstOffOn', 'Ускорение ' || Ru, En || ' acceleration', 'Прискорення ' || Ua
          FROM W4W5Prot WHERE Bit <= 3;
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
WITH RECURSIVE b(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM b WHERE k < 32)
SELECT 'Osc_bfsDIs_State', k, 'lstOffOn', 'DI' || (k + 1), 'DI' || (k + 1), 'DI' || (k + 1) FROM b
UNION ALL SELECT 'bfsDFs', k, 'lstOffOn', 'Д.Ф.' || (k + 1), 'LF' || (k + 1), 'Д.Ф.' || (k + 1) FROM b WHERE k <= 7
UNION ALL SELECT 'bfsDFnot', k, 'lstOffOn', printf('Сигнал %02d', k + 1), printf('Signal %02d', k + 1), printf('Сигнал %02d', k + 1) FROM b WHERE k <= 15
UNION ALL SELECT 'bfsDFnotLo', k, 'lstOffOn', printf('Сигнал %02d', k + 1), printf('Signal %02d', k + 1), printf('Сигнал %02d', k + 1) FROM b WHERE k <= 7
UNION ALL SELECT 'bfsDFnotHi', k, 'lstOffOn', printf('Сигнал %02d', k + 9), printf('Signal %02d', k + 9), printf('Сигнал %02d', k + 9) FROM b WHERE k <= 7;
-- What starts breaker-failure protection (bits 0-25) and auto-reclosing (bits 0-11).
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
SELECT 'bftPuskUROV', Bit, 'lstOffOn', Ru, En, Ua FROM W4W5Prot WHERE Bit <= 25
UNION ALL SELECT 'bftPuskAPV', Bit, 'lstOffOn', Ru, En, Ua FROM W4W5Prot WHERE Bit <= 11;
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua) VALUES
    ('bfMTZMode', 0, 'lstOffOn', 'Ввод ступени', 'Stage enabled', 'Введення ступеня'),
    ('bfMTZMode', 1, 'lstOffOn', 'Направленность', 'Directional', 'Спрямованість'),
    ('bfMTZMode', 2, 'lstOffOn', 'Пуск по напряжению', 'Voltage start', 'Пуск за напругою'),
    ('bfMTZMode', 3, 'lstOffOn', 'Действие на отключение', 'Trips', 'Дія на вимкнення'),
    ('bfMTZMode', 4, 'lstOffOn', 'Ускорение', 'Acceleration', 'Прискорення'),
    ('bfKAMMode', 0, 'lstOffOn', 'Ввод ступени', 'Stage enabled', 'Введення ступеня'),
    ('bfKAMMode', 1, 'lstOffOn', 'Блокировка по току', 'Current block', 'Блокування за струмом'),
    ('bfKAMMode', 2, 'lstOffOn', 'Действие на отключение', 'Trips', 'Дія на вимкнення'),
    ('bfZNZMode', 0, 'lstOffOn', 'Ввод ступени', 'Stage enabled', 'Введення ступеня'),
    ('bfZNZMode', 1, 'lstOffOn', 'Направленность', 'Directional', 'Спрямованість'),
    ('bfZNZMode', 2, 'lstOffOn', 'Действие на отключение', 'Trips', 'Дія на вимкнення'),
    ('bfEnable', 0, 'lstOffOn', 'Ввод', 'Enabled', 'Введення'),
    ('bfEnableSig', 0, 'lstOffOn', 'Ввод', 'Enabled', 'Введення'),
    ('bfEnableSig', 1, 'lstOffOn', 'Действие на отключение', 'Trips', 'Дія на вимкнення'),
    ('bfZNBF', 0, 'lstOffOn', 'Блокировка от БНН', 'Block by VTS', 'Блокування від БНН'),
    ('bfZNBF', 1, 'lstOffOn', 'Контроль РПВ', 'Closed-position check', 'Контроль РПВ'),
    ('bfUROVFL', 0, 'lstOffOn', 'Контроль тока', 'Current check', 'Контроль струму'),
    ('bfUROVFL', 1, 'lstOffOn', 'Ввод УРОВ', 'Breaker failure enabled', 'Введення ПРВВ'),
    ('bfUROVFL', 2, 'lstOffOn', 'Контроль РПВ', 'Closed-position check', 'Контроль РПВ'),
    ('bfAPVFL', 0, 'lstOffOn', 'АПВ1', 'AR1', 'АПВ1'),
    ('bfAPVFL', 1, 'lstOffOn', 'АПВ2', 'AR2', 'АПВ2'),
    ('bfAPVFL', 2, 'lstOffOn', 'Блокировка по току', 'Current block', 'Блокування за струмом'),
    ('bfZCPMode', 0, 'lstOffOn', 'Ввод', 'Enabled', 'Введення'),
    ('bfZCPMode', 1, 'lstOffOn', 'Блокировка пуска', 'Start block', 'Блокування пуску');
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua) VALUES
    ('bfAddFlags', 0, 'lstOffOn', 'Контроль цепей ТН', 'VT circuit supervision', 'Контроль кіл ТН'),
    ('bfResolutionTC', 0, 'lstOffOn', 'Квитирование по ТУ', 'Acknowledge by telecontrol', 'Квитування за ТК'),
    ('bfResolutionTC', 1, 'lstOffOn', 'Разрешение ТУ', 'Telecontrol permitted', 'Дозвіл ТК'),
    ('bfNCVMode', 0, 'lstOffOn', 'НЦВО', 'Breaker coil circuit check', 'НЦВО'),
    ('bfBNN1Mode', 0, 'lstOffOn', 'БНН1', 'VTS1', 'БНН1'),
    ('bfBNN1Mode', 1, 'lstOffOn', 'По напряжению небаланса', 'By unbalance voltage', 'За напругою небалансу'),
    ('bfBNN1Mode', 2, 'lstOffOn', 'По обратной последовательности', 'By negative sequence', 'За зворотною послідовністю'),
    ('bfBNN1Mode', 3, 'lstOffOn', 'По нулевой последовательности', 'By zero sequence', 'За нульовою послідовністю'),
    ('bfBNN2Mode', 0, 'lstOffOn', 'БНН2', 'VTS2', 'БНН2'),
    ('bfsLogicKL', 0, 'lstAndOr', 'Логика', 'Logic', 'Логіка'),
    ('bfsLogicKL', 1, 'lstOffOn', 'Инверсия', 'Inversion', 'Інверсія'),
    ('bfsLogicKL', 2, 'lstOffOn', 'Назначение по ТУ', 'By telecontrol', 'Призначення за ТК'),
    ('bfsLogicKL', 3, 'lstOffOn', 'Сброс кнопкой', 'Reset by key', 'Скидання кнопкою'),
    ('bfsLogicKL', 4, 'lstOffOn', 'Сброс по ТУ', 'Reset by telecontrol', 'Скидання за ТК'),
    ('bfsLogicKL', 5, 'lstOffOn', 'Сброс квитированием', 'Reset by acknowledgement', 'Скидання квитуванням'),
    ('bfsCVVOn', 0, 'lstOffOn', 'От входа', 'By input', 'Від входу'),
    ('bfsCVVOn', 1, 'lstOffOn', 'От кнопки', 'By key', 'Від кнопки'),
    ('bfsCVVOn', 2, 'lstOffOn', 'По ТУ', 'By telecontrol', 'За ТК'),
    ('bfsCVVOn', 3, 'lstOffOn', 'От АПВ', 'By AR', 'Від АПВ'),
    ('bfsCVVOn', 4, 'lstOffOn', 'От АВР', 'By ATS', 'Від АВР'),
    ('bfsCVVOn', 5, 'lstOffOn', 'Блокировка от РПВ', 'Block by closed position', 'Блокування від РПВ'),
    ('bfsCVVOn', 6, 'lstOffOn', 'Блокировка от неисправности', 'Block by fault', 'Блокування від несправності'),
    ('bfsCVVOff', 0, 'lstOffOn', 'От кнопки', 'By key', 'Від кнопки'),
    ('bfsCVVOff', 1, 'lstOffOn', 'По ТУ', 'By telecontrol', 'За ТК');

-- The device code shown on the information page: positions 3 and 4 count the relay and input boards.
INSERT INTO Storage (Section, "Key", Value) VALUES
    ('KV_Init', 'DevCodeInfo_Ru', '{"DevCode":[{"NumbersPos":"3","Caption":"Платы KL","Values":{"1":"1 плата","2":"2 платы","3":"3 платы"}},{"NumbersPos":"4","Caption":"Платы DI","Values":{"1":"1 плата","2":"2 платы","3":"3 платы"}}]}'),
    ('KV_Init', 'DevCodeInfo_En', '{"DevCode":[{"NumbersPos":"3","Caption":"KL boards","Values":{"1":"1 board","2":"2 boards","3":"3 boards"}},{"NumbersPos":"4","Caption":"DI boards","Values":{"1":"1 board","2":"2 boards","3":"3 boards"}}]}'),
    ('KV_Init', 'DevCodeInfo_Ua', '{"DevCode":[{"NumbersPos":"3","Caption":"Плати KL","Values":{"1":"1 плата","2":"2 плати","3":"3 плати"}},{"NumbersPos":"4","Caption":"Плати DI","Values":{"1":"1 плата","2":"2 плати","3":"3 плати"}}]}');
-- LED colours: bits counted from the register's last byte (bit 0 of the register is bit 8 of the type's
-- numbering), 0 red, 1 green.
INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES
    ('lstVDColor', 0, 'Красный', 'Red', 'Червоний'), ('lstVDColor', 1, 'Зелёный', 'Green', 'Зелений');
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
WITH RECURSIVE bit(b) AS (SELECT 0 UNION ALL SELECT b + 1 FROM bit WHERE b < 7)
SELECT 'bfVDColor01_08', 8 + b, 'lstVDColor', 'VD' || (b + 1), 'VD' || (b + 1), 'VD' || (b + 1) FROM bit
UNION ALL SELECT 'bfVDColor09_16', 8 + b, 'lstVDColor', 'VD' || (b + 9), 'VD' || (b + 9), 'VD' || (b + 9) FROM bit;
-- The LEDs: five shared registers from 600 (bit n - 1 for LED n, bit b in byte b div 8, the first byte
-- first), LED n's own switch-on and reset registers from 0x5000 + (n - 1) * 0x20.
INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES
    ('lstVDMode', 0, 'Потенциальный', 'Potential', 'Потенційний'),
    ('lstVDMode', 1, 'С фиксацией', 'Latching', 'З фіксацією');
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
WITH RECURSIVE bit(b) AS (SELECT 0 UNION ALL SELECT b + 1 FROM bit WHERE b < 15),
reg(r) AS (SELECT 1 UNION ALL SELECT r + 1 FROM reg WHERE r < 5)
SELECT 'bfVDMode', b, 'lstVDMode', 'VD' || (b + 1), 'VD' || (b + 1), 'VD' || (b + 1) FROM bit
UNION ALL SELECT 'bfVDColor', b, 'lstVDColor', 'VD' || (b + 1), 'VD' || (b + 1), 'VD' || (b + 1) FROM bit
UNION ALL SELECT 'bfVDOffOn', b, 'lstOffOn', 'VD' || (b + 1), 'VD' || (b + 1), 'VD' || (b + 1) FROM bit
UNION ALL SELECT 'bfVDDIsB' || r, b, 'lstOffOn', 'DI' || (8 * (r - 1) + b + 1), 'DI' || (8 * (r - 1) + b + 1),
                 'DI' || (8 * (r - 1) + b + 1)
          FROM reg, bit WHERE b < 8 AND 8 * (r - 1) + b < 33;
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua) VALUES
    ('bfVDDIsB5', 1, 'lstOffOn', 'НЦЭВО', 'Breaker coil circuit fault', 'НЦЕВО'),
    ('bfVDVV', 0, 'lstOffOn', 'Вкл. ВВ', 'CB on', 'Увімк. ВВ'),
    ('bfVDVV', 1, 'lstOffOn', 'Откл. ВВ', 'CB off', 'Вимк. ВВ'),
    ('bfVDVV', 2, 'lstOffOn', 'РПВ', 'CB closed', 'РПВ'),
    ('bfVDVV', 3, 'lstOffOn', 'РПО', 'CB open', 'РПО');
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('UST_VDs_ModeVD', 600, -1, 3, 16, 2, 1, 'bit', 'bfVDMode', 'Режим', 'Operating mode', 'Режим'),
    ('UST_VDs_ColorVD', 601, -1, 3, 16, 2, 1, 'bit', 'bfVDColor', 'Цвет', 'Colour', 'Колір'),
    ('UST_VDs_OffKVT', 602, -1, 3, 16, 2, 1, 'bit', 'bfVDOffOn', 'Сброс квитированием', 'Reset by acknowledgement', 'Скидання квитуванням'),
    ('UST_VDs_OffByOnVV', 603, -1, 3, 16, 2, 1, 'bit', 'bfVDOffOn', 'Сброс по включению ВВ', 'Reset by CB closing', 'Скидання за увімкненням ВВ'),
    ('UST_VDs_OffByOffVV', 604, -1, 3, 16, 2, 1, 'bit', 'bfVDOffOn', 'Сброс по отключению ВВ', 'Reset by CB opening', 'Скидання за вимкненням ВВ');
CREATE TEMP TABLE W4W5VDRegs (Off INTEGER, Suffix TEXT, Cnt INTEGER, VT TEXT, TN TEXT, Ru TEXT, En TEXT, Ua TEXT);
INSERT INTO W4W5VDRegs
WITH RECURSIVE b(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM b WHERE k < 5)
SELECT k - 1, 'ON_DIs_B' || k, 1, 'bit', 'bfVDDIsB' || k, 'Включение от входов ' || k, 'On by inputs ' || k,
       'Увімкнення від входів ' || k FROM b;
INSERT INTO W4W5VDRegs VALUES
    (5, 'ON_Pusk_DFs', 1, 'bit', 'bfsDFs', 'Включение от пуска Д.Ф.', 'On by LF start', 'Увімкнення від пуску Д.Ф.'),
    (6, 'ON_Pusk_PRs_Bs', 2, 'bit', 'bftProtectionsB1', 'Пуск защит', 'Protection start', 'Пуск захистів'),
    (8, 'ON_Working_DFs', 1, 'bit', 'bfsDFs', 'Включение от работы Д.Ф.', 'On by LF operation', 'Увімкнення від роботи Д.Ф.'),
    (9, 'ON_Working_PRs_Bs', 2, 'bit', 'bftProtectionsB1', 'Работа защит', 'Protection operation', 'Робота захистів'),
    (11, 'ON_AcceWP_B1', 1, 'bit', 'bftProtectionsB2', 'Ускорение МТЗ', 'OC acceleration', 'Прискорення МСЗ'),
    (12, 'ON_VV', 1, 'bit', 'bfVDVV', 'Управление ВВ', 'Breaker control', 'Керування ВВ'),
    (13, 'OFF_DI', 1, 'list', 'lstsOffDIs', 'Вход сброса', 'Reset input', 'Вхід скидання'),
    (14, 'OFF_PuskDF', 1, 'bit', 'bfsDFs', 'Сброс по пуску Д.Ф.', 'Reset by LF start', 'Скидання за пуском Д.Ф.');
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 16)
SELECT printf('UST_VDs_VD%02d_', k) || r.Suffix, 20480 + 32 * (k - 1) + r.Off, k, 3, 16, 2, r.Cnt, r.VT, r.TN,
       r.Ru, r.En, r.Ua
FROM n, W4W5VDRegs r;

-- The oscillograph start conditions, the event- and alarm-journal masks (protection bits 0-31 in one
-- two-register mask) and the user-defined names from 0x6000, 16 characters each.
INSERT INTO TypeNumber (NumName, MinValue, MaxValue, IntPart, realPart, Step, Multiplier, Format) VALUES
    ('tnOscTRec', 100, 5000, 2, 0, 1, 1, NULL);
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
WITH RECURSIVE b(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM b WHERE k < 29)
SELECT 'bfsKLs_State', k, 'lstOffOn', 'KL' || (k + 1), 'KL' || (k + 1), 'KL' || (k + 1) FROM b;
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua) VALUES
    ('bftAIInfoBs', 0, 'lstOffOn', 'Неисправность ТН', 'VT fault', 'Несправність ТН'),
    ('bftAIInfoBs', 1, 'lstOffOn', 'БНН1', 'VTS1', 'БНН1'),
    ('bftAIInfoBs', 2, 'lstOffOn', 'БНН2', 'VTS2', 'БНН2');
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('UST_OSC_StOnPAlg_DFs', 563, -1, 3, 16, 2, 1, 'bit', 'bfsDFs', 'Пуск осциллографа от пуска Д.Ф.', 'Oscillograph start by LF start', 'Пуск осцилографа від пуску Д.Ф.'),
    ('UST_OSC_StOnPAlg_PRs_Bs', 564, -1, 3, 16, 2, 2, 'bit', 'bftProtectionsB1', 'Пуск осциллографа от пуска защит', 'Oscillograph start by protection start', 'Пуск осцилографа від пуску захистів'),
    ('UST_OSC_StOnWAlg_DFs', 566, -1, 3, 16, 2, 1, 'bit', 'bfsDFs', 'Пуск осциллографа от работы Д.Ф.', 'Oscillograph start by LF operation', 'Пуск осцилографа від роботи Д.Ф.'),
    ('UST_OSC_StOnWAlg_PRs_Bs', 567, -1, 3, 16, 2, 2, 'bit', 'bftProtectionsB1', 'Пуск осциллографа от работы защит', 'Oscillograph start by protection operation', 'Пуск осцилографа від роботи захистів'),
    ('UST_OSC_TZAP', 569, -1, 3, 16, 2, 1, 'num', 'tnOscTRec', 'Время записи осциллограммы, мс', 'Oscillogram recording time, ms', 'Час запису осцилограми, мс'),
    ('UST_LogEvent_MaskDI', 576, -1, 3, 16, 2, 3, 'bit', 'Osc_bfsDIs_State', 'Журнал событий: входы', 'Event journal: inputs', 'Журнал подій: входи'),
    ('UST_LogEvent_MaskKL', 579, -1, 3, 16, 2, 2, 'bit', 'bfsKLs_State', 'Журнал событий: реле', 'Event journal: relays', 'Журнал подій: реле'),
    ('UST_LogEvent_MaskPAlg_DFs', 581, -1, 3, 16, 2, 1, 'bit', 'bfsDFs', 'Журнал событий: пуск Д.Ф.', 'Event journal: LF start', 'Журнал подій: пуск Д.Ф.'),
    ('UST_LogEvent_MaskPAlg_PRs_Bs', 582, -1, 3, 16, 2, 2, 'bit', 'bftProtectionsB1', 'Журнал событий: пуск защит', 'Event journal: protection start', 'Журнал подій: пуск захистів'),
    ('UST_LogEvent_MaskAlg_DFs', 584, -1, 3, 16, 2, 1, 'bit', 'bfsDFs', 'Журнал событий: работа Д.Ф.', 'Event journal: LF operation', 'Журнал подій: робота Д.Ф.'),
    ('UST_LogEvent_MaskAlg_PRs_Bs', 585, -1, 3, 16, 2, 2, 'bit', 'bftProtectionsB1', 'Журнал событий: работа защит', 'Event journal: protection operation', 'Журнал подій: робота захистів'),
    ('UST_LogEvent_MaskAIInfo_Bs', 587, -1, 3, 16, 2, 1, 'bit', 'bftAIInfoBs', 'Журнал событий: блокировки', 'Event journal: blockings', 'Журнал подій: блокування'),
    ('UST_LogFl_MaskAlg_DFs', 592, -1, 3, 16, 2, 1, 'bit', 'bfsDFs', 'Журнал аварий: работа Д.Ф.', 'Alarm journal: LF operation', 'Журнал аварій: робота Д.Ф.'),
    ('UST_LogFl_MaskAlg_PRs_Bs', 593, -1, 3, 16, 2, 2, 'bit', 'bftProtectionsB1', 'Журнал аварий: работа защит', 'Alarm journal: protection operation', 'Журнал аварій: робота захистів');
-- The names in the order of the name list's first 22 masks, expanded.
CREATE TEMP TABLE W4W5Names (Pos INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, Ru TEXT, En TEXT, Ua TEXT);
INSERT INTO W4W5Names (Name, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 33)
SELECT printf('UseNameAlg_DI%02d', k), 'Имя DI' || k, 'Name of DI' || k, 'Ім''я DI' || k FROM n
UNION ALL SELECT printf('UseNameAlg_KL%02d', k), 'Имя KL' || k, 'Name of KL' || k, 'Ім''я KL' || k FROM n WHERE k <= 30
UNION ALL SELECT 'UseNameAlg_DF' || k, 'Имя Д.Ф.' || k, 'Name of LF' || k, 'Ім''я Д.Ф.' || k FROM n WHERE k <= 8
UNION ALL SELECT 'UseNameAlg_MTZ' || k, 'Имя МТЗ' || k, 'Name of OC' || k, 'Ім''я МСЗ' || k FROM n WHERE k <= 4
UNION ALL SELECT 'UseNameAlg_KAM' || k, 'Имя КАМ' || k, 'Name of KAM' || k, 'Ім''я КАМ' || k FROM n WHERE k <= 3
UNION ALL SELECT 'UseNameAlg_ZNZ' || k, 'Имя ЗНЗ' || k, 'Name of EF' || k, 'Ім''я ЗНЗ' || k FROM n WHERE k <= 3
UNION ALL SELECT 'UseNameAlg_OBR' || k, 'Имя ОБР' || k, 'Name of BC' || k, 'Ім''я ОБР' || k FROM n WHERE k <= 2;
INSERT INTO W4W5Names (Name, Ru, En, Ua) VALUES
    ('UseNameAlg_DO', 'Имя ДО', 'Name of DO', 'Ім''я ДО'), ('UseNameAlg_DT', 'Имя ДТ', 'Name of DT', 'Ім''я ДТ'),
    ('UseNameAlg_DN', 'Имя ДН', 'Name of DN', 'Ім''я ДН'), ('UseNameAlg_ZMT', 'Имя ЗМТ', 'Name of UC', 'Ім''я ЗМС'),
    ('UseNameAlg_ZNR', 'Имя ЗНР', 'Name of PR', 'Ім''я ЗНР');
INSERT INTO W4W5Names (Name, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 5)
SELECT 'UseNameAlg_ZN' || k, 'Имя ЗН' || k, 'Name of UV' || k, 'Ім''я ЗН' || k FROM n
UNION ALL SELECT 'UseNameAlg_ZC' || k, 'Имя ЗЧ' || k, 'Name of FP' || k, 'Ім''я ЗЧ' || k FROM n WHERE k <= 2;
INSERT INTO W4W5Names (Name, Ru, En, Ua) VALUES
    ('UseNameAlg_ZZP', 'Имя ЗЗП', 'Name of stall', 'Ім''я ЗЗП'), ('UseNameAlg_ZBR', 'Имя ЗБР', 'Name of jam', 'Ім''я ЗБР'),
    ('UseNameAlg_Overheat', 'Имя защиты от перегрева', 'Name of overheat', 'Ім''я захисту від перегріву'),
    ('UseNameAlg_ZCP', 'Имя ЗЧП', 'Name of frequent starts', 'Ім''я ЗЧП'),
    ('UseNameAlg_UROV', 'Имя УРОВ', 'Name of BF', 'Ім''я ПРВВ'), ('UseNameAlg_PLS', 'Имя ЗВЦ', 'Name of open phase', 'Ім''я ЗВЦ'),
    ('UseNameAlg_APV', 'Имя АПВ', 'Name of AR', 'Ім''я АПВ'), ('UseNameAlg_RRP', 'Имя ОБВ', 'Name of RRP', 'Ім''я ОБВ');
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
SELECT Name, 24576 + 8 * (Pos - 1), -1, 3, 16, 2, 8, 'str', '', Ru, En, Ua FROM W4W5Names;

-- Emulated and factory values of these rows: 10 ms debounce on every input, VD5 lit by the operation of
-- bit 31, one minute and a second of recording, blank names but two.
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst)
SELECT Name, zeroblob(Size * Count), 1, zeroblob(Size * Count), 1 FROM AddressMap
WHERE Name NOT IN (SELECT RegName FROM RegData);
UPDATE RegData SET EmulData = X'000A', DevUstData = X'000A' WHERE RegName LIKE 'UST\_DI__\_TDEMP' ESCAPE '\';
UPDATE RegData SET EmulData = X'00000080', DevUstData = X'00000080' WHERE RegName = 'UST_VDs_VD05_ON_Working_PRs_Bs';
UPDATE RegData SET EmulData = X'03E8', DevUstData = X'03E8' WHERE RegName = 'UST_OSC_TZAP';
UPDATE RegData SET EmulData = CASE RegName
        WHEN 'UseNameAlg_DI05' THEN X'C3E0E7EEE2E0FF20E7E0F9E8F2E02020'
        WHEN 'UseNameAlg_MTZ1' THEN X'CCD2C720E2E2EEE4E020202020202020'
        ELSE X'20202020202020202020202020202020' END
WHERE RegName IN (SELECT Name FROM W4W5Names);
UPDATE RegData SET DevUstData = EmulData WHERE RegName IN (SELECT Name FROM W4W5Names);
DROP TABLE W4W5VDRegs;
DROP TABLE W4W5Names;
COMMIT;
