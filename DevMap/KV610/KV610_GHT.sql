-- The KV610-GHT model, after KV610_Base.sql: identification as the family's test model, the general,
-- group, oscillograph and BNN registers, breaker, disconnector, journal and oscillograph configuration,
-- the LEDs, the user names, the DF functions of both setting groups, the inputs and the relays.
-- The relay's register map is not published: the address plan below stands in for it until it is
-- confirmed. Blocks: identification 0-38; general settings 64-83; breaker, disconnectors, oscillograph and
-- journals from 96; the five LED registers 0x1F0; LED n 0x200 + 0x20 (n - 1); user names 0x800, 8 apart;
-- DF n of group g 4096 g + 0x220 + 0x20 (n - 1); input n 0x4000 + 0x40 (n - 1); relay n 0x5000 + 0x100 (n - 1).
-- Inside a block the registers follow in order, each taking as many registers as its bytes need.
PRAGMA encoding = 'UTF-8';
BEGIN TRANSACTION;
INSERT INTO Storage (Section, "Key", Value) VALUES ('Model', 'Version', '8');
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
    ('MB_VERDI34', 38, -1, 3, 16, 2, 1, 'list', 'fPODI', 'Версия платы входов %', 'Input board %', 'Версія плати входів %');

-- LEDs 1-14: reset, then what lights the LED.
CREATE TEMP TABLE GHTVDRegs (Off INTEGER, Suffix TEXT, VT TEXT, TN TEXT, Cnt INTEGER, Ru TEXT, En TEXT, Ua TEXT);
INSERT INTO GHTVDRegs VALUES
    (0, 'OFF_DI', 'list', 'lstsOffDIs', 1, 'Сброс по DI', 'Reset by DI', 'Скидання за DI'),
    (1, 'OFF_PuskDF', 'bit', 'bfsDFs', 1, 'Сброс по Д.Ф.', 'Reset by L.F.', 'Скидання за Д.Ф.'),
    (2, 'ON_DIs_Bs', 'bit', 'bfsDIs', 3, 'Входы', 'Inputs', 'Входи'),
    (5, 'ON_Pusk_DFs', 'bit', 'bfsDFs', 1, 'Пуск Д.Ф.', 'L.F. start', 'Пуск Д.Ф.'),
    (6, 'ON_Pusk_PRs_Bs', 'bit', 'bfsPRs', 2, 'Пуск защит', 'Protection start', 'Пуск захистів'),
    (8, 'ON_Working_DFs', 'bit', 'bfsDFs', 1, 'Работа Д.Ф.', 'L.F. operation', 'Робота Д.Ф.'),
    (9, 'ON_Working_PRs_Bs', 'bit', 'bfsPRs', 2, 'Работа защит', 'Protection operation', 'Робота захистів'),
    (11, 'ON_AcceWP_Bs', 'bit', 'bfsAcce', 1, 'Ускорение', 'Acceleration', 'Прискорення'),
    (12, 'ON_VV', 'bit', 'bfEvVV', 1, 'Выключатель', 'Breaker', 'Вимикач'),
    (13, 'ON_RE_State', 'bit', 'bfEvREState', 1, 'Положение разъединителей', 'Disconnector position', 'Положення роз''єднувачів'),
    (14, 'ON_RE_Contr', 'bit', 'bfEvREContr', 1, 'Управление разъединителями', 'Disconnector control', 'Керування роз''єднувачами'),
    (15, 'ON_RE_Other', 'bit', 'bfEvREOther', 1, 'Неисправности разъединителей', 'Disconnector faults', 'Несправності роз''єднувачів'),
    (16, 'ON_InfoAI_PuskI', 'bit', 'bfsAcce', 1, 'Пуск по току', 'Current start', 'Пуск за струмом'),
    (17, 'ON_InfoAI_Sens', 'bit', 'bfsAcce', 1, 'Чувствительные органы', 'Sensitive elements', 'Чутливі органи'),
    (18, 'ON_InfoAI_VMB', 'bit', 'bfsAcce', 1, 'Вольтметровая блокировка', 'Undervoltage blocking', 'Вольтметрове блокування'),
    (19, 'ON_InfoAI_PoUmin', 'bit', 'bfsAcce', 1, 'Пуск по минимальному напряжению', 'Undervoltage start', 'Пуск за мінімальною напругою'),
    (20, 'ON_InfoAI_Comb', 'bit', 'bfEvComb', 1, 'Комбинированные блокировки', 'Combined blockings', 'Комбіновані блокування'),
    (21, 'ON_ModeAI_OnMTZ', 'bit', 'bfsAcce', 1, 'Переход в режим МТЗ', 'Change to overcurrent mode', 'Перехід у режим МСЗ'),
    (22, 'ON_APV', 'bit', 'bfEvAPV', 1, 'АПВ', 'Auto-reclose', 'АПВ');
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 14)
SELECT printf('UST_VD_VD%02d_%s', n.k, r.Suffix), 512 + (n.k - 1) * 32 + r.Off, n.k, 3, 16, 2, r.Cnt, r.VT, r.TN, r.Ru, r.En, r.Ua
FROM n, GHTVDRegs AS r;

-- The logic functions DF 1-8 of setting groups 1 and 2: sixteen inputs, their inversion word (also
-- named _not), mode and delay.
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE g(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM g WHERE k < 2),
     n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 8),
     s(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM s WHERE k < 16)
SELECT printf('UST_GRP%02d_DF%d_VS%02d', g.k, n.k, s.k), 4096 * g.k + 544 + (n.k - 1) * 32 + s.k - 1, n.k, 3, 16, 2, 1,
       'list', CASE WHEN s.k <= 4 THEN 'lstsOffDIs' WHEN s.k <= 8 THEN 'lstsOffPRs' ELSE 'lstsOffKLs' END,
       printf('Вход %02d', s.k), printf('Input %02d', s.k), printf('Вхід %02d', s.k)
FROM g, n, s
UNION ALL
SELECT printf('UST_GRP%02d_DF%d_%s', g.k, n.k, p.Suffix), 4096 * g.k + 544 + (n.k - 1) * 32 + p.Off, n.k, 3, 16, 2, 1,
       p.VT, p.TN, p.Ru, p.En, p.Ua
FROM g, n, (SELECT 16 AS Off, 'InvVS' AS Suffix, 'bit' AS VT, 'bfsDFInv' AS TN, 'Инверсия входов' AS Ru,
                   'Input inversion' AS En, 'Інверсія входів' AS Ua
            UNION ALL SELECT 16, 'not', 'bit', 'bfsDFInv', 'Инверсия входов', 'Input inversion', 'Інверсія входів'
            UNION ALL SELECT 17, 'MODE', 'list', 'lstDFMode', 'Логика', 'Logic', 'Логіка'
            UNION ALL SELECT 18, 'TSRB', 'num', 'tnT', 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с') AS p;

-- The protection settings of setting groups 1 and 2: function F's stage n at 4096 g + F's offset +
-- stride (n - 1) + k, k the register's place in the function's list. Prefix holds "%d" for the stage.
-- Captions: "<function stage>: " in the caption's language (the function list's names) and the tail's
-- caption (SetTails; the tail itself without one).
CREATE TEMP TABLE GHTSetFuncs (Code TEXT, Prefix TEXT, Off INTEGER, Stride INTEGER, Stages INTEGER, Caption TEXT,
                               CaptionEn TEXT, CaptionUa TEXT);
INSERT INTO GHTSetFuncs VALUES
    ('DZ_MTZ', 'ToAI_DZMTZ%d_', 0, 32, 8, 'ДЗ/МТЗ %d', 'Distance/overcurrent %d', 'ДЗ/МСЗ %d'),
    ('TO', 'ToAI_TO%d_', 256, 16, 2, 'ТО %d', 'Instantaneous overcurrent %d', 'СВ %d'),
    ('ZN', 'ToAI_ZN%d_', 288, 16, 2, 'ЗН %d', 'Voltage %d', 'ЗН %d'),
    ('DgZ', 'ToAI_DgZ%d_', 320, 16, 2, 'ДгЗ %d', 'Arc protection %d', 'ДгЗ %d'),
    ('LZC', 'ToAI_LZSh_', 352, 0, 1, 'ЛЗШ', 'Bus blocking', 'ЛЗШ'),
    ('UROV', 'ToAI_UROV%d_', 368, 16, 2, 'УРОВ %d', 'Breaker failure %d', 'ПРВВ %d'),
    ('ACR_CAPV', 'ACRCAPV%d_', 400, 16, 2, 'АЧР/ЧАПВ %d', 'UFLS/UFLS reclose %d', 'АЧР/ЧАПВ %d'),
    ('ACRC', 'ToAI_ACRC%d_', 432, 16, 2, 'АЧРС %d', 'UFLS special %d', 'АЧРС %d'),
    ('CAPVC', 'ToAI_CAPVC%d_', 464, 16, 2, 'ЧАПВС %d', 'UFLS special reclose %d', 'ЧАПВС %d'),
    ('KPM', 'ToAI_KPM_', 496, 0, 1, 'КПМ', 'Power direction check', 'КПМ'),
    ('APV', 'ToAI_APV_', 512, 0, 1, 'АПВ', 'Auto-reclose', 'АПВ'),
    ('OMP', 'ToAI_OMP_', 528, 0, 1, 'ОМП', 'Fault location', 'ВМП'),
    ('Basic', 'ToAI_Common_', 800, 0, 1, 'Общие', 'Common', 'Загальні');
-- Each function's distinct registers in list order; Bits: the highest bit its list uses (bit registers).
CREATE TEMP TABLE GHTSetRegs (Code TEXT, K INTEGER, Tail TEXT, Bits INTEGER);
INSERT INTO GHTSetRegs VALUES
    ('DZ_MTZ', 0, 'Mode', NULL), ('DZ_MTZ', 1, 'IsrbDZ', NULL), ('DZ_MTZ', 2, 'IsrbMTZ', NULL), ('DZ_MTZ', 3, 'Fmc', NULL),
    ('DZ_MTZ', 4, 'Fsz', NULL), ('DZ_MTZ', 5, 'T_SrDZ', NULL), ('DZ_MTZ', 6, 'T_SrMTZ', NULL), ('DZ_MTZ', 7, 'Zy', NULL),
    ('DZ_MTZ', 8, 'Ry', NULL), ('DZ_MTZ', 9, 'XyH', NULL), ('DZ_MTZ', 10, 'XyK', NULL), ('DZ_MTZ', 11, 'FL', 11),
    ('DZ_MTZ', 12, 'T_VvAU', NULL), ('DZ_MTZ', 13, 'T_SrAU', NULL), ('DZ_MTZ', 14, 'T_SrOU', NULL),
    ('DZ_MTZ', 15, 'Usrb', NULL), ('DZ_MTZ', 16, 'Kg', NULL),
    ('TO', 0, 'Mode', NULL), ('TO', 1, 'Ton', NULL), ('TO', 2, 'Isrb', NULL),
    ('ZN', 0, 'Mode', NULL), ('ZN', 1, 'Ton', NULL), ('ZN', 2, 'Usrb', NULL), ('ZN', 3, 'FL', 0),
    ('DgZ', 0, 'DgzDI', NULL), ('DgZ', 1, 'Mode', NULL), ('DgZ', 2, 'Ton', NULL), ('DgZ', 3, 'Isrb', NULL),
    ('LZC', 0, 'Mode', NULL), ('LZC', 1, 'Ton', NULL), ('LZC', 2, 'Isrb', NULL),
    ('UROV', 0, 'Modes', 2), ('UROV', 1, 'PoI', NULL), ('UROV', 2, 'PuskZ_PRs', 14), ('UROV', 3, 'PuskZ_DFs', 7),
    ('UROV', 4, 'Ton', NULL), ('UROV', 5, 'Isrb', NULL),
    ('ACR_CAPV', 0, 'ACHRDI', NULL), ('ACR_CAPV', 1, 'CAPVDI', NULL), ('ACR_CAPV', 2, 'Ton', NULL),
    ('ACRC', 0, 'Mode', NULL), ('ACRC', 1, 'Ton', NULL), ('ACRC', 2, 'Toff', NULL), ('ACRC', 3, 'F', NULL),
    ('ACRC', 4, 'KvzvF', NULL), ('ACRC', 5, 'FL', 1),
    ('CAPVC', 0, 'Modes', 2), ('CAPVC', 1, 'Ton', NULL), ('CAPVC', 2, 'Toff', NULL), ('CAPVC', 3, 'F', NULL),
    ('CAPVC', 4, 'Check', NULL), ('CAPVC', 5, 'KvzvF', NULL),
    ('KPM', 0, 'Mode', NULL), ('KPM', 1, 'Ton', NULL),
    ('APV', 0, 'Modes', 6), ('APV', 1, 'PuskZ_PRs', 9), ('APV', 2, 'PuskZ_DFs', 7), ('APV', 3, 'Tgot', NULL),
    ('APV', 4, 'Trab1K', NULL), ('APV', 5, 'Trab2K', NULL), ('APV', 6, 'BlokPoI', NULL), ('APV', 7, 'Iblok', NULL),
    ('OMP', 0, 'Xo', NULL), ('OMP', 1, 'Mz', NULL),
    ('Basic', 0, 'Tvv2g', NULL), ('Basic', 1, 'Po2g', NULL), ('Basic', 2, 'Po3g', NULL), ('Basic', 3, 'SSCh', NULL),
    ('Basic', 4, 'SPCh', NULL);
-- Types by the register's tail.
CREATE TEMP VIEW GHTSetTyped AS
SELECT r.Code, r.K, r.Tail, r.Bits,
       CASE WHEN r.Tail = 'Mode' OR r.Bits IS NULL AND r.Tail LIKE '%DI' THEN 'list'
            WHEN r.Bits IS NOT NULL THEN 'bit' ELSE 'num' END AS VT,
       CASE WHEN r.Tail = 'Mode' AND r.Code = 'DZ_MTZ' THEN 'lstDZMTZMode'
            WHEN r.Tail = 'Mode' THEN 'lstSetMode'
            WHEN r.Tail = 'PuskZ_DFs' THEN 'bfsDFs'
            WHEN r.Tail = 'PuskZ_PRs' THEN 'bfsPuskPRs'
            WHEN r.Bits IS NOT NULL THEN 'bfSet' || r.Code || r.Tail
            WHEN r.Tail LIKE 'Isrb%' OR r.Tail IN ('PoI', 'Iblok') THEN 'tnI'
            WHEN r.Tail = 'Usrb' THEN 'tnU'
            WHEN r.Tail IN ('Zy', 'Ry', 'XyH', 'XyK', 'Xo') THEN 'tnZ'
            WHEN r.Tail IN ('Fmc', 'Fsz') THEN 'tnAngle'
            WHEN r.Tail = 'F' THEN 'tnF'
            WHEN r.Tail LIKE '%DI' THEN 'lstsOffDIs'
            WHEN r.Tail LIKE 'T%' THEN 'tnT'
            ELSE 'tnN' END AS TN
FROM GHTSetRegs AS r;
-- The tails of this model's own settings (the shared ones are in KV610_SetTails.sql).
INSERT OR REPLACE INTO SetTails VALUES
    ('IsrbDZ', 'Ток срабатывания ДЗ, А', 'Distance pick-up current, A', 'Струм спрацювання ДЗ, А'),
    ('IsrbMTZ', 'Ток срабатывания МТЗ, А', 'Overcurrent pick-up current, A', 'Струм спрацювання МСЗ, А'),
    ('T_SrDZ', 'Время срабатывания ДЗ, с', 'Distance operate time, s', 'Час спрацювання ДЗ, с'),
    ('T_SrMTZ', 'Время срабатывания МТЗ, с', 'Overcurrent operate time, s', 'Час спрацювання МСЗ, с'),
    ('PoI', 'Пуск по току', 'Start by current', 'Пуск за струмом'),
    ('PuskZ_PRs', 'Пуск от защит', 'Start from protections', 'Пуск від захистів'),
    ('BlokPoI', 'Блокировка по току', 'Blocking by current', 'Блокування за струмом'),
    ('Iblok', 'Ток блокировки, А', 'Blocking current, A', 'Струм блокування, А'),
    ('Tgot', 'Время готовности, с', 'Readiness time, s', 'Час готовності, с'),
    ('Trab1K', 'Время 1-го цикла, с', 'First shot time, s', 'Час 1-го циклу, с'),
    ('Trab2K', 'Время 2-го цикла, с', 'Second shot time, s', 'Час 2-го циклу, с'),
    ('KvzvF', 'Коэффициент возврата по частоте', 'Frequency reset ratio', 'Коефіцієнт повернення за частотою'),
    ('Check', 'Контроль напряжения', 'Voltage check', 'Контроль напруги'),
    ('DgzDI', 'Вход ДгЗ', 'Arc protection input', 'Вхід ДгЗ'),
    ('Fsz', 'Ширина сектора срабатывания, град', 'Operating sector width, deg', 'Ширина сектора спрацювання, град'),
    ('Zy', 'Сопротивление срабатывания, Ом', 'Pick-up impedance, Ohm', 'Опір спрацювання, Ом'),
    ('Ry', 'Уставка по активному сопротивлению, Ом', 'Resistive reach, Ohm', 'Уставка за активним опором, Ом'),
    ('XyH', 'Уставка по реактивному сопротивлению, начало, Ом', 'Reactive reach, start, Ohm', 'Уставка за реактивним опором, початок, Ом'),
    ('XyK', 'Уставка по реактивному сопротивлению, конец, Ом', 'Reactive reach, end, Ohm', 'Уставка за реактивним опором, кінець, Ом'),
    ('Kg', 'Коэффициент компенсации', 'Compensation factor', 'Коефіцієнт компенсації'),
    ('Xo', 'Удельное реактивное сопротивление линии, Ом/км', 'Line reactance per km, Ohm/km', 'Питомий реактивний опір лінії, Ом/км'),
    ('Mz', 'Коэффициент компенсации нулевой последовательности', 'Zero-sequence compensation factor', 'Коефіцієнт компенсації нульової послідовності'),
    ('Tvv2g', 'Время ввода 2 гармоники, с', 'Second harmonic time, s', 'Час введення 2 гармоніки, с'),
    ('Po2g', 'Порог 2 гармоники', 'Second harmonic threshold', 'Поріг 2 гармоніки'),
    ('Po3g', 'Порог 3 гармоники', 'Third harmonic threshold', 'Поріг 3 гармоніки'),
    ('SSCh', 'Уставка по снижению частоты, Гц', 'Underfrequency setting, Hz', 'Уставка за зниженням частоти, Гц'),
    ('SPCh', 'Уставка по скорости изменения частоты, Гц/с', 'Frequency rate setting, Hz/s', 'Уставка за швидкістю зміни частоти, Гц/с');
-- What each bit of a function's flag and mode words switches.
INSERT INTO SetBits VALUES
    ('DZ_MTZ', 'FL', 0, 'Автоматическое ускорение', 'Automatic acceleration', 'Автоматичне прискорення'),
    ('DZ_MTZ', 'FL', 1, 'Оперативное ускорение', 'Manual acceleration', 'Оперативне прискорення'),
    ('DZ_MTZ', 'FL', 2, 'Пуск по напряжению', 'Voltage start', 'Пуск за напругою'),
    ('DZ_MTZ', 'FL', 3, 'Многоугольная характеристика', 'Polygonal characteristic', 'Багатокутна характеристика'),
    ('DZ_MTZ', 'FL', 4, 'Направленность', 'Directional', 'Спрямованість'),
    ('DZ_MTZ', 'FL', 5, 'Блокировка при качаниях', 'Power swing blocking', 'Блокування при хитаннях'),
    ('DZ_MTZ', 'FL', 6, 'Блокировка от БНН', 'Blocking by VTS', 'Блокування від БНН'),
    ('DZ_MTZ', 'FL', 7, 'Блокировка по 2 гармонике', 'Second harmonic blocking', 'Блокування за 2 гармонікою'),
    ('DZ_MTZ', 'FL', 8, 'Действие на отключение', 'Trip', 'Дія на вимкнення'),
    ('DZ_MTZ', 'FL', 9, 'Пуск УРОВ', 'Breaker failure start', 'Пуск ПРВВ'),
    ('DZ_MTZ', 'FL', 10, 'Пуск АПВ', 'AR start', 'Пуск АПВ'),
    ('DZ_MTZ', 'FL', 11, 'Пуск осциллографа', 'Oscillograph start', 'Пуск осцилографа'),
    ('ZN', 'FL', 0, 'Минимальное напряжение', 'Undervoltage', 'Мінімальна напруга'),
    ('ACRC', 'FL', 0, 'Действие на отключение', 'Trip', 'Дія на вимкнення'),
    ('ACRC', 'FL', 1, 'Пуск ЧАПВС', 'UFLS special reclose start', 'Пуск ЧАПВС'),
    ('UROV', 'Modes', 0, 'Ввод', 'Enabled', 'Введення'),
    ('UROV', 'Modes', 1, 'Контроль по току', 'Current check', 'Контроль за струмом'),
    ('UROV', 'Modes', 2, 'Действие на себя', 'Retrip', 'Дія на себе'),
    ('CAPVC', 'Modes', 0, 'Ввод', 'Enabled', 'Введення'),
    ('CAPVC', 'Modes', 1, 'Контроль РПО', 'Open-position check', 'Контроль РПО'),
    ('CAPVC', 'Modes', 2, 'Контроль частоты', 'Frequency check', 'Контроль частоти'),
    ('APV', 'Modes', 0, 'Ввод', 'Enabled', 'Введення'),
    ('APV', 'Modes', 1, 'Пуск от несоответствия', 'Start by discrepancy', 'Пуск від невідповідності'),
    ('APV', 'Modes', 2, 'Контроль РПВ', 'Closed-position check', 'Контроль РПВ'),
    ('APV', 'Modes', 3, 'Второй цикл', 'Second shot', 'Другий цикл'),
    ('APV', 'Modes', 4, 'Блокировка от ТУ', 'Telecontrol blocking', 'Блокування від ТК'),
    ('APV', 'Modes', 5, 'Блокировка от кнопки', 'Key blocking', 'Блокування від кнопки'),
    ('APV', 'Modes', 6, 'Блокировка от входа', 'Input blocking', 'Блокування від входу');
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE g(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM g WHERE k < 2),
     n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 8)
SELECT 'UST_' || printf('GRP%02d_', g.k) || printf(f.Prefix, n.k) || t.Tail,
       4096 * g.k + f.Off + f.Stride * (n.k - 1) + t.K, n.k, 3, 16, 2, 1, t.VT, t.TN,
       printf(f.Caption, n.k) || ': ' || COALESCE(c.Ru, t.Tail), printf(f.CaptionEn, n.k) || ': ' || COALESCE(c.En, t.Tail),
       printf(f.CaptionUa, n.k) || ': ' || COALESCE(c.Ua, t.Tail)
FROM g, n, GHTSetFuncs AS f, GHTSetTyped AS t LEFT JOIN SetTails AS c ON c.Tail = t.Tail
WHERE t.Code = f.Code AND n.k <= f.Stages;

-- Inputs 1-44: what each input blocks or accelerates, then its debounce time.
CREATE TEMP TABLE GHTDIRegs (Off INTEGER, Suffix TEXT, VT TEXT, TN TEXT, Cnt INTEGER, Ru TEXT, En TEXT, Ua TEXT);
INSERT INTO GHTDIRegs VALUES
    (0, 'LogUse_BLK_DZMTZ1', 'list', 'pstsOffONpONn', 1, 'Блок. ДЗ/МТЗ 1', 'Block DZ/MTZ 1', 'Блок. ДЗ/МТЗ 1'),
    (1, 'LogUse_BLK_DZMTZ2', 'list', 'pstsOffONpONn', 1, 'Блок. ДЗ/МТЗ 2', 'Block DZ/MTZ 2', 'Блок. ДЗ/МТЗ 2'),
    (2, 'LogUse_BLK_DZMTZ3', 'list', 'pstsOffONpONn', 1, 'Блок. ДЗ/МТЗ 3', 'Block DZ/MTZ 3', 'Блок. ДЗ/МТЗ 3'),
    (3, 'LogUse_BLK_DZMTZ4', 'list', 'pstsOffONpONn', 1, 'Блок. ДЗ/МТЗ 4', 'Block DZ/MTZ 4', 'Блок. ДЗ/МТЗ 4'),
    (4, 'LogUse_BLK_DZMTZ5', 'list', 'pstsOffONpONn', 1, 'Блок. ДЗ/МТЗ 5', 'Block DZ/MTZ 5', 'Блок. ДЗ/МТЗ 5'),
    (5, 'LogUse_BLK_DZMTZ6', 'list', 'pstsOffONpONn', 1, 'Блок. ДЗ/МТЗ 6', 'Block DZ/MTZ 6', 'Блок. ДЗ/МТЗ 6'),
    (6, 'LogUse_BLK_DZMTZ7', 'list', 'pstsOffONpONn', 1, 'Блок. ДЗ/МТЗ 7', 'Block DZ/MTZ 7', 'Блок. ДЗ/МТЗ 7'),
    (7, 'LogUse_BLK_DZMTZ8', 'list', 'pstsOffONpONn', 1, 'Блок. ДЗ/МТЗ 8', 'Block DZ/MTZ 8', 'Блок. ДЗ/МТЗ 8'),
    (8, 'LogUse_BLK_TO1', 'list', 'pstsOffONpONn', 1, 'Блок. ТО 1', 'Block TO 1', 'Блок. ТО 1'),
    (9, 'LogUse_BLK_TO2', 'list', 'pstsOffONpONn', 1, 'Блок. ТО 2', 'Block TO 2', 'Блок. ТО 2'),
    (10, 'LogUse_BLK_ZN1', 'list', 'pstsOffONpONn', 1, 'Блок. ЗН 1', 'Block ZN 1', 'Блок. ЗН 1'),
    (11, 'LogUse_BLK_ZN2', 'list', 'pstsOffONpONn', 1, 'Блок. ЗН 2', 'Block ZN 2', 'Блок. ЗН 2'),
    (12, 'LogUse_BLK_DgZ1', 'list', 'pstsOffONpONn', 1, 'Блок. ДгЗ 1', 'Block DgZ 1', 'Блок. ДгЗ 1'),
    (13, 'LogUse_BLK_DgZ2', 'list', 'pstsOffONpONn', 1, 'Блок. ДгЗ 2', 'Block DgZ 2', 'Блок. ДгЗ 2'),
    (14, 'LogUse_BLK_LZSh', 'list', 'pstsOffONpONn', 1, 'Блок. ЛЗШ', 'Block LZSh', 'Блок. ЛЗШ'),
    (15, 'LogUse_BLK_UROV1', 'list', 'pstsOffONpONn', 1, 'Блок. УРОВ 1', 'Block UROV 1', 'Блок. УРОВ 1'),
    (16, 'LogUse_BLK_UROV2', 'list', 'pstsOffONpONn', 1, 'Блок. УРОВ 2', 'Block UROV 2', 'Блок. УРОВ 2'),
    (17, 'LogUse_BLK_ACRC1', 'list', 'pstsOffONpONn', 1, 'Блок. АЧРС 1', 'Block ACRC 1', 'Блок. АЧРС 1'),
    (18, 'LogUse_BLK_ACRC2', 'list', 'pstsOffONpONn', 1, 'Блок. АЧРС 2', 'Block ACRC 2', 'Блок. АЧРС 2'),
    (19, 'LogUse_BLK_CAPVC1', 'list', 'pstsOffONpONn', 1, 'Блок. ЧАПВС 1', 'Block CAPVC 1', 'Блок. ЧАПВС 1'),
    (20, 'LogUse_BLK_CAPVC2', 'list', 'pstsOffONpONn', 1, 'Блок. ЧАПВС 2', 'Block CAPVC 2', 'Блок. ЧАПВС 2'),
    (21, 'LogUse_BLK_KPM', 'list', 'pstsOffONpONn', 1, 'Блок. КПМ', 'Block KPM', 'Блок. КПМ'),
    (22, 'LogUse_BLK_CAPV1', 'list', 'pstsOffONpONn', 1, 'Блок. ЧАПВ 1', 'Block CAPV 1', 'Блок. ЧАПВ 1'),
    (23, 'LogUse_BLK_CAPV2', 'list', 'pstsOffONpONn', 1, 'Блок. ЧАПВ 2', 'Block CAPV 2', 'Блок. ЧАПВ 2'),
    (24, 'LogUse_BLK_APV', 'list', 'pstsOffONpONn', 1, 'Блок. АПВ', 'Block APV', 'Блок. АПВ'),
    (25, 'LogUse_AcceP_DZMTZ1', 'list', 'pstsOffONpONn', 1, 'Ускор. ДЗ/МТЗ 1', 'Accel. DZ/MTZ 1', 'Приск. ДЗ/МТЗ 1'),
    (26, 'LogUse_AcceP_DZMTZ2', 'list', 'pstsOffONpONn', 1, 'Ускор. ДЗ/МТЗ 2', 'Accel. DZ/MTZ 2', 'Приск. ДЗ/МТЗ 2'),
    (27, 'LogUse_AcceP_DZMTZ3', 'list', 'pstsOffONpONn', 1, 'Ускор. ДЗ/МТЗ 3', 'Accel. DZ/MTZ 3', 'Приск. ДЗ/МТЗ 3'),
    (28, 'LogUse_AcceP_DZMTZ4', 'list', 'pstsOffONpONn', 1, 'Ускор. ДЗ/МТЗ 4', 'Accel. DZ/MTZ 4', 'Приск. ДЗ/МТЗ 4'),
    (29, 'LogUse_AcceP_DZMTZ5', 'list', 'pstsOffONpONn', 1, 'Ускор. ДЗ/МТЗ 5', 'Accel. DZ/MTZ 5', 'Приск. ДЗ/МТЗ 5'),
    (30, 'LogUse_AcceP_DZMTZ6', 'list', 'pstsOffONpONn', 1, 'Ускор. ДЗ/МТЗ 6', 'Accel. DZ/MTZ 6', 'Приск. ДЗ/МТЗ 6'),
    (31, 'LogUse_AcceP_DZMTZ7', 'list', 'pstsOffONpONn', 1, 'Ускор. ДЗ/МТЗ 7', 'Accel. DZ/MTZ 7', 'Приск. ДЗ/МТЗ 7'),
    (32, 'LogUse_AcceP_DZMTZ8', 'list', 'pstsOffONpONn', 1, 'Ускор. ДЗ/МТЗ 8', 'Accel. DZ/MTZ 8', 'Приск. ДЗ/МТЗ 8'),
    (33, 'BLTU', 'list', 'pstsOffONpONn', 1, 'Блокировка ТУ', 'Telecontrol blocking', 'Блокування ТК'),
    (34, 'TDEMP', 'num', 'tnT', 1, 'Время антидребезга, с', 'Debounce time, s', 'Час антибрязкоту, с');
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 44)
SELECT printf('UST_DI%02d_%s', n.k, r.Suffix), 16384 + (n.k - 1) * 64 + r.Off, n.k, 3, 16, 2, r.Cnt, r.VT, r.TN, r.Ru, r.En, r.Ua
FROM n, GHTDIRegs AS r;

-- Relays 1-40: what switches the relay on, then logic, logic outputs, reset, mode and times.
CREATE TEMP TABLE GHTKLRegs (Off INTEGER, Suffix TEXT, VT TEXT, TN TEXT, Cnt INTEGER, Ru TEXT, En TEXT, Ua TEXT);
INSERT INTO GHTKLRegs VALUES
    (0, 'OnKL_DI01', 'list', 'pstsOffONpONn', 1, 'DI01', 'DI01', 'DI01'),
    (1, 'OnKL_DI02', 'list', 'pstsOffONpONn', 1, 'DI02', 'DI02', 'DI02'),
    (2, 'OnKL_DI03', 'list', 'pstsOffONpONn', 1, 'DI03', 'DI03', 'DI03'),
    (3, 'OnKL_DI04', 'list', 'pstsOffONpONn', 1, 'DI04', 'DI04', 'DI04'),
    (4, 'OnKL_DI05', 'list', 'pstsOffONpONn', 1, 'DI05', 'DI05', 'DI05'),
    (5, 'OnKL_DI06', 'list', 'pstsOffONpONn', 1, 'DI06', 'DI06', 'DI06'),
    (6, 'OnKL_DI07', 'list', 'pstsOffONpONn', 1, 'DI07', 'DI07', 'DI07'),
    (7, 'OnKL_DI08', 'list', 'pstsOffONpONn', 1, 'DI08', 'DI08', 'DI08'),
    (8, 'OnKL_DI09', 'list', 'pstsOffONpONn', 1, 'DI09', 'DI09', 'DI09'),
    (9, 'OnKL_DI10', 'list', 'pstsOffONpONn', 1, 'DI10', 'DI10', 'DI10'),
    (10, 'OnKL_DI11', 'list', 'pstsOffONpONn', 1, 'DI11', 'DI11', 'DI11'),
    (11, 'OnKL_DI12', 'list', 'pstsOffONpONn', 1, 'DI12', 'DI12', 'DI12'),
    (12, 'OnKL_DI13', 'list', 'pstsOffONpONn', 1, 'DI13', 'DI13', 'DI13'),
    (13, 'OnKL_DI14', 'list', 'pstsOffONpONn', 1, 'DI14', 'DI14', 'DI14'),
    (14, 'OnKL_DI15', 'list', 'pstsOffONpONn', 1, 'DI15', 'DI15', 'DI15'),
    (15, 'OnKL_DI16', 'list', 'pstsOffONpONn', 1, 'DI16', 'DI16', 'DI16'),
    (16, 'OnKL_DI17', 'list', 'pstsOffONpONn', 1, 'DI17', 'DI17', 'DI17'),
    (17, 'OnKL_DI18', 'list', 'pstsOffONpONn', 1, 'DI18', 'DI18', 'DI18'),
    (18, 'OnKL_DI19', 'list', 'pstsOffONpONn', 1, 'DI19', 'DI19', 'DI19'),
    (19, 'OnKL_DI20', 'list', 'pstsOffONpONn', 1, 'DI20', 'DI20', 'DI20'),
    (20, 'OnKL_DI21', 'list', 'pstsOffONpONn', 1, 'DI21', 'DI21', 'DI21'),
    (21, 'OnKL_DI22', 'list', 'pstsOffONpONn', 1, 'DI22', 'DI22', 'DI22'),
    (22, 'OnKL_DI23', 'list', 'pstsOffONpONn', 1, 'DI23', 'DI23', 'DI23'),
    (23, 'OnKL_DI24', 'list', 'pstsOffONpONn', 1, 'DI24', 'DI24', 'DI24'),
    (24, 'OnKL_DI25', 'list', 'pstsOffONpONn', 1, 'DI25', 'DI25', 'DI25'),
    (25, 'OnKL_DI26', 'list', 'pstsOffONpONn', 1, 'DI26', 'DI26', 'DI26'),
    (26, 'OnKL_DI27', 'list', 'pstsOffONpONn', 1, 'DI27', 'DI27', 'DI27'),
    (27, 'OnKL_DI28', 'list', 'pstsOffONpONn', 1, 'DI28', 'DI28', 'DI28'),
    (28, 'OnKL_DI29', 'list', 'pstsOffONpONn', 1, 'DI29', 'DI29', 'DI29'),
    (29, 'OnKL_DI30', 'list', 'pstsOffONpONn', 1, 'DI30', 'DI30', 'DI30'),
    (30, 'OnKL_DI31', 'list', 'pstsOffONpONn', 1, 'DI31', 'DI31', 'DI31'),
    (31, 'OnKL_DI32', 'list', 'pstsOffONpONn', 1, 'DI32', 'DI32', 'DI32'),
    (32, 'OnKL_DI33', 'list', 'pstsOffONpONn', 1, 'DI33', 'DI33', 'DI33'),
    (33, 'OnKL_DI34', 'list', 'pstsOffONpONn', 1, 'DI34', 'DI34', 'DI34'),
    (34, 'OnKL_DI35', 'list', 'pstsOffONpONn', 1, 'DI35', 'DI35', 'DI35'),
    (35, 'OnKL_DI36', 'list', 'pstsOffONpONn', 1, 'DI36', 'DI36', 'DI36'),
    (36, 'OnKL_DI37', 'list', 'pstsOffONpONn', 1, 'DI37', 'DI37', 'DI37'),
    (37, 'OnKL_DI38', 'list', 'pstsOffONpONn', 1, 'DI38', 'DI38', 'DI38'),
    (38, 'OnKL_DI39', 'list', 'pstsOffONpONn', 1, 'DI39', 'DI39', 'DI39'),
    (39, 'OnKL_DI40', 'list', 'pstsOffONpONn', 1, 'DI40', 'DI40', 'DI40'),
    (40, 'OnKL_DI41', 'list', 'pstsOffONpONn', 1, 'DI41', 'DI41', 'DI41'),
    (41, 'OnKL_DI42', 'list', 'pstsOffONpONn', 1, 'DI42', 'DI42', 'DI42'),
    (42, 'OnKL_DI43', 'list', 'pstsOffONpONn', 1, 'DI43', 'DI43', 'DI43'),
    (43, 'OnKL_DI44', 'list', 'pstsOffONpONn', 1, 'DI44', 'DI44', 'DI44'),
    (44, 'OnKL_NCEVO', 'list', 'pstsOffONpONn', 1, 'NCEVO', 'NCEVO', 'NCEVO'),
    (45, 'OnKL_NCEOR', 'list', 'pstsOffONpONn', 1, 'NCEOR', 'NCEOR', 'NCEOR'),
    (46, 'OnKL_NCELR', 'list', 'pstsOffONpONn', 1, 'NCELR', 'NCELR', 'NCELR'),
    (47, 'OnKL_PskDF1', 'list', 'pstsOffONpONn', 1, 'PskDF1', 'PskDF1', 'PskDF1'),
    (48, 'OnKL_PskDF2', 'list', 'pstsOffONpONn', 1, 'PskDF2', 'PskDF2', 'PskDF2'),
    (49, 'OnKL_PskDF3', 'list', 'pstsOffONpONn', 1, 'PskDF3', 'PskDF3', 'PskDF3'),
    (50, 'OnKL_PskDF4', 'list', 'pstsOffONpONn', 1, 'PskDF4', 'PskDF4', 'PskDF4'),
    (51, 'OnKL_PskDF5', 'list', 'pstsOffONpONn', 1, 'PskDF5', 'PskDF5', 'PskDF5'),
    (52, 'OnKL_PskDF6', 'list', 'pstsOffONpONn', 1, 'PskDF6', 'PskDF6', 'PskDF6'),
    (53, 'OnKL_PskDF7', 'list', 'pstsOffONpONn', 1, 'PskDF7', 'PskDF7', 'PskDF7'),
    (54, 'OnKL_PskDF8', 'list', 'pstsOffONpONn', 1, 'PskDF8', 'PskDF8', 'PskDF8'),
    (55, 'OnKL_RabDF1', 'list', 'pstsOffONpONn', 1, 'RabDF1', 'RabDF1', 'RabDF1'),
    (56, 'OnKL_RabDF2', 'list', 'pstsOffONpONn', 1, 'RabDF2', 'RabDF2', 'RabDF2'),
    (57, 'OnKL_RabDF3', 'list', 'pstsOffONpONn', 1, 'RabDF3', 'RabDF3', 'RabDF3'),
    (58, 'OnKL_RabDF4', 'list', 'pstsOffONpONn', 1, 'RabDF4', 'RabDF4', 'RabDF4'),
    (59, 'OnKL_RabDF5', 'list', 'pstsOffONpONn', 1, 'RabDF5', 'RabDF5', 'RabDF5'),
    (60, 'OnKL_RabDF6', 'list', 'pstsOffONpONn', 1, 'RabDF6', 'RabDF6', 'RabDF6'),
    (61, 'OnKL_RabDF7', 'list', 'pstsOffONpONn', 1, 'RabDF7', 'RabDF7', 'RabDF7'),
    (62, 'OnKL_RabDF8', 'list', 'pstsOffONpONn', 1, 'RabDF8', 'RabDF8', 'RabDF8'),
    (63, 'OnKL_PskProt_DZMTZ1', 'list', 'pstsOffONpONn', 1, 'PskProt_ДЗ/МТЗ 1', 'PskProt_DZ/MTZ 1', 'PskProt_ДЗ/МТЗ 1'),
    (64, 'OnKL_PskProt_DZMTZ2', 'list', 'pstsOffONpONn', 1, 'PskProt_ДЗ/МТЗ 2', 'PskProt_DZ/MTZ 2', 'PskProt_ДЗ/МТЗ 2'),
    (65, 'OnKL_PskProt_DZMTZ3', 'list', 'pstsOffONpONn', 1, 'PskProt_ДЗ/МТЗ 3', 'PskProt_DZ/MTZ 3', 'PskProt_ДЗ/МТЗ 3'),
    (66, 'OnKL_PskProt_DZMTZ4', 'list', 'pstsOffONpONn', 1, 'PskProt_ДЗ/МТЗ 4', 'PskProt_DZ/MTZ 4', 'PskProt_ДЗ/МТЗ 4'),
    (67, 'OnKL_PskProt_DZMTZ5', 'list', 'pstsOffONpONn', 1, 'PskProt_ДЗ/МТЗ 5', 'PskProt_DZ/MTZ 5', 'PskProt_ДЗ/МТЗ 5'),
    (68, 'OnKL_PskProt_DZMTZ6', 'list', 'pstsOffONpONn', 1, 'PskProt_ДЗ/МТЗ 6', 'PskProt_DZ/MTZ 6', 'PskProt_ДЗ/МТЗ 6'),
    (69, 'OnKL_PskProt_DZMTZ7', 'list', 'pstsOffONpONn', 1, 'PskProt_ДЗ/МТЗ 7', 'PskProt_DZ/MTZ 7', 'PskProt_ДЗ/МТЗ 7'),
    (70, 'OnKL_PskProt_DZMTZ8', 'list', 'pstsOffONpONn', 1, 'PskProt_ДЗ/МТЗ 8', 'PskProt_DZ/MTZ 8', 'PskProt_ДЗ/МТЗ 8'),
    (71, 'OnKL_PskProt_TO1', 'list', 'pstsOffONpONn', 1, 'PskProt_ТО 1', 'PskProt_TO 1', 'PskProt_ТО 1'),
    (72, 'OnKL_PskProt_TO2', 'list', 'pstsOffONpONn', 1, 'PskProt_ТО 2', 'PskProt_TO 2', 'PskProt_ТО 2'),
    (73, 'OnKL_PskProt_ZN1', 'list', 'pstsOffONpONn', 1, 'PskProt_ЗН 1', 'PskProt_ZN 1', 'PskProt_ЗН 1'),
    (74, 'OnKL_PskProt_ZN2', 'list', 'pstsOffONpONn', 1, 'PskProt_ЗН 2', 'PskProt_ZN 2', 'PskProt_ЗН 2'),
    (75, 'OnKL_PskProt_DgZ1', 'list', 'pstsOffONpONn', 1, 'PskProt_ДгЗ 1', 'PskProt_DgZ 1', 'PskProt_ДгЗ 1'),
    (76, 'OnKL_PskProt_DgZ2', 'list', 'pstsOffONpONn', 1, 'PskProt_ДгЗ 2', 'PskProt_DgZ 2', 'PskProt_ДгЗ 2'),
    (77, 'OnKL_PskProt_LZSh', 'list', 'pstsOffONpONn', 1, 'PskProt_ЛЗШ', 'PskProt_LZSh', 'PskProt_ЛЗШ'),
    (78, 'OnKL_PskProt_UROV1', 'list', 'pstsOffONpONn', 1, 'PskProt_УРОВ 1', 'PskProt_UROV 1', 'PskProt_УРОВ 1'),
    (79, 'OnKL_PskProt_UROV2', 'list', 'pstsOffONpONn', 1, 'PskProt_УРОВ 2', 'PskProt_UROV 2', 'PskProt_УРОВ 2'),
    (80, 'OnKL_PskProt_ACRC1', 'list', 'pstsOffONpONn', 1, 'PskProt_АЧРС 1', 'PskProt_ACRC 1', 'PskProt_АЧРС 1'),
    (81, 'OnKL_PskProt_ACRC2', 'list', 'pstsOffONpONn', 1, 'PskProt_АЧРС 2', 'PskProt_ACRC 2', 'PskProt_АЧРС 2'),
    (82, 'OnKL_PskProt_CAPVC1', 'list', 'pstsOffONpONn', 1, 'PskProt_ЧАПВС 1', 'PskProt_CAPVC 1', 'PskProt_ЧАПВС 1'),
    (83, 'OnKL_PskProt_CAPVC2', 'list', 'pstsOffONpONn', 1, 'PskProt_ЧАПВС 2', 'PskProt_CAPVC 2', 'PskProt_ЧАПВС 2'),
    (84, 'OnKL_PskProt_KPM', 'list', 'pstsOffONpONn', 1, 'PskProt_КПМ', 'PskProt_KPM', 'PskProt_КПМ'),
    (85, 'OnKL_PskProt_DgZN1', 'list', 'pstsOffONpONn', 1, 'PskProt_ДгЗН 1', 'PskProt_DgZN 1', 'PskProt_ДгЗН 1'),
    (86, 'OnKL_PskProt_DgZN2', 'list', 'pstsOffONpONn', 1, 'PskProt_ДгЗН 2', 'PskProt_DgZN 2', 'PskProt_ДгЗН 2'),
    (87, 'OnKL_RabProt_DZMTZ1', 'list', 'pstsOffONpONn', 1, 'RabProt_ДЗ/МТЗ 1', 'RabProt_DZ/MTZ 1', 'RabProt_ДЗ/МТЗ 1'),
    (88, 'OnKL_RabProt_DZMTZ2', 'list', 'pstsOffONpONn', 1, 'RabProt_ДЗ/МТЗ 2', 'RabProt_DZ/MTZ 2', 'RabProt_ДЗ/МТЗ 2'),
    (89, 'OnKL_RabProt_DZMTZ3', 'list', 'pstsOffONpONn', 1, 'RabProt_ДЗ/МТЗ 3', 'RabProt_DZ/MTZ 3', 'RabProt_ДЗ/МТЗ 3'),
    (90, 'OnKL_RabProt_DZMTZ4', 'list', 'pstsOffONpONn', 1, 'RabProt_ДЗ/МТЗ 4', 'RabProt_DZ/MTZ 4', 'RabProt_ДЗ/МТЗ 4'),
    (91, 'OnKL_RabProt_DZMTZ5', 'list', 'pstsOffONpONn', 1, 'RabProt_ДЗ/МТЗ 5', 'RabProt_DZ/MTZ 5', 'RabProt_ДЗ/МТЗ 5'),
    (92, 'OnKL_RabProt_DZMTZ6', 'list', 'pstsOffONpONn', 1, 'RabProt_ДЗ/МТЗ 6', 'RabProt_DZ/MTZ 6', 'RabProt_ДЗ/МТЗ 6'),
    (93, 'OnKL_RabProt_DZMTZ7', 'list', 'pstsOffONpONn', 1, 'RabProt_ДЗ/МТЗ 7', 'RabProt_DZ/MTZ 7', 'RabProt_ДЗ/МТЗ 7'),
    (94, 'OnKL_RabProt_DZMTZ8', 'list', 'pstsOffONpONn', 1, 'RabProt_ДЗ/МТЗ 8', 'RabProt_DZ/MTZ 8', 'RabProt_ДЗ/МТЗ 8'),
    (95, 'OnKL_RabProt_TO1', 'list', 'pstsOffONpONn', 1, 'RabProt_ТО 1', 'RabProt_TO 1', 'RabProt_ТО 1'),
    (96, 'OnKL_RabProt_TO2', 'list', 'pstsOffONpONn', 1, 'RabProt_ТО 2', 'RabProt_TO 2', 'RabProt_ТО 2'),
    (97, 'OnKL_RabProt_ZN1', 'list', 'pstsOffONpONn', 1, 'RabProt_ЗН 1', 'RabProt_ZN 1', 'RabProt_ЗН 1'),
    (98, 'OnKL_RabProt_ZN2', 'list', 'pstsOffONpONn', 1, 'RabProt_ЗН 2', 'RabProt_ZN 2', 'RabProt_ЗН 2'),
    (99, 'OnKL_RabProt_DgZ1', 'list', 'pstsOffONpONn', 1, 'RabProt_ДгЗ 1', 'RabProt_DgZ 1', 'RabProt_ДгЗ 1'),
    (100, 'OnKL_RabProt_DgZ2', 'list', 'pstsOffONpONn', 1, 'RabProt_ДгЗ 2', 'RabProt_DgZ 2', 'RabProt_ДгЗ 2'),
    (101, 'OnKL_RabProt_LZSh', 'list', 'pstsOffONpONn', 1, 'RabProt_ЛЗШ', 'RabProt_LZSh', 'RabProt_ЛЗШ'),
    (102, 'OnKL_RabProt_UROV1', 'list', 'pstsOffONpONn', 1, 'RabProt_УРОВ 1', 'RabProt_UROV 1', 'RabProt_УРОВ 1'),
    (103, 'OnKL_RabProt_UROV2', 'list', 'pstsOffONpONn', 1, 'RabProt_УРОВ 2', 'RabProt_UROV 2', 'RabProt_УРОВ 2'),
    (104, 'OnKL_RabProt_ACRC1', 'list', 'pstsOffONpONn', 1, 'RabProt_АЧРС 1', 'RabProt_ACRC 1', 'RabProt_АЧРС 1'),
    (105, 'OnKL_RabProt_ACRC2', 'list', 'pstsOffONpONn', 1, 'RabProt_АЧРС 2', 'RabProt_ACRC 2', 'RabProt_АЧРС 2'),
    (106, 'OnKL_RabProt_CAPVC1', 'list', 'pstsOffONpONn', 1, 'RabProt_ЧАПВС 1', 'RabProt_CAPVC 1', 'RabProt_ЧАПВС 1'),
    (107, 'OnKL_RabProt_CAPVC2', 'list', 'pstsOffONpONn', 1, 'RabProt_ЧАПВС 2', 'RabProt_CAPVC 2', 'RabProt_ЧАПВС 2'),
    (108, 'OnKL_RabProt_KPM', 'list', 'pstsOffONpONn', 1, 'RabProt_КПМ', 'RabProt_KPM', 'RabProt_КПМ'),
    (109, 'OnKL_RabProt_KRV', 'list', 'pstsOffONpONn', 1, 'RabProt_КРВ', 'RabProt_KRV', 'RabProt_КРВ'),
    (110, 'OnKL_RabProt_APV', 'list', 'pstsOffONpONn', 1, 'RabProt_АПВ', 'RabProt_APV', 'RabProt_АПВ'),
    (111, 'OnKL_RabProt_BNN', 'list', 'pstsOffONpONn', 1, 'RabProt_БНН', 'RabProt_BNN', 'RabProt_БНН'),
    (112, 'OnKL_RabProt_ACR1', 'list', 'pstsOffONpONn', 1, 'RabProt_АЧР 1', 'RabProt_ACR 1', 'RabProt_АЧР 1'),
    (113, 'OnKL_RabProt_ACR2', 'list', 'pstsOffONpONn', 1, 'RabProt_АЧР 2', 'RabProt_ACR 2', 'RabProt_АЧР 2'),
    (114, 'OnKL_RabProt_CAPV1', 'list', 'pstsOffONpONn', 1, 'RabProt_ЧАПВ 1', 'RabProt_CAPV 1', 'RabProt_ЧАПВ 1'),
    (115, 'OnKL_RabProt_CAPV2', 'list', 'pstsOffONpONn', 1, 'RabProt_ЧАПВ 2', 'RabProt_CAPV 2', 'RabProt_ЧАПВ 2'),
    (116, 'OnKL_AcceWP_DZMTZ1', 'list', 'pstsOffONpONn', 1, 'AcceWP_ДЗ/МТЗ 1', 'AcceWP_DZ/MTZ 1', 'AcceWP_ДЗ/МТЗ 1'),
    (117, 'OnKL_AcceWP_DZMTZ2', 'list', 'pstsOffONpONn', 1, 'AcceWP_ДЗ/МТЗ 2', 'AcceWP_DZ/MTZ 2', 'AcceWP_ДЗ/МТЗ 2'),
    (118, 'OnKL_AcceWP_DZMTZ3', 'list', 'pstsOffONpONn', 1, 'AcceWP_ДЗ/МТЗ 3', 'AcceWP_DZ/MTZ 3', 'AcceWP_ДЗ/МТЗ 3'),
    (119, 'OnKL_AcceWP_DZMTZ4', 'list', 'pstsOffONpONn', 1, 'AcceWP_ДЗ/МТЗ 4', 'AcceWP_DZ/MTZ 4', 'AcceWP_ДЗ/МТЗ 4'),
    (120, 'OnKL_AcceWP_DZMTZ5', 'list', 'pstsOffONpONn', 1, 'AcceWP_ДЗ/МТЗ 5', 'AcceWP_DZ/MTZ 5', 'AcceWP_ДЗ/МТЗ 5'),
    (121, 'OnKL_AcceWP_DZMTZ6', 'list', 'pstsOffONpONn', 1, 'AcceWP_ДЗ/МТЗ 6', 'AcceWP_DZ/MTZ 6', 'AcceWP_ДЗ/МТЗ 6'),
    (122, 'OnKL_AcceWP_DZMTZ7', 'list', 'pstsOffONpONn', 1, 'AcceWP_ДЗ/МТЗ 7', 'AcceWP_DZ/MTZ 7', 'AcceWP_ДЗ/МТЗ 7'),
    (123, 'OnKL_AcceWP_DZMTZ8', 'list', 'pstsOffONpONn', 1, 'AcceWP_ДЗ/МТЗ 8', 'AcceWP_DZ/MTZ 8', 'AcceWP_ДЗ/МТЗ 8'),
    (124, 'OnKL_CS_ON', 'list', 'pstsOffONpONn', 1, 'CS_ON', 'CS_ON', 'CS_ON'),
    (125, 'OnKL_CS_OFF', 'list', 'pstsOffONpONn', 1, 'CS_OFF', 'CS_OFF', 'CS_OFF'),
    (126, 'OnKL_CS_ErrOFF', 'list', 'pstsOffONpONn', 1, 'CS_ErrOFF', 'CS_ErrOFF', 'CS_ErrOFF'),
    (127, 'OnKL_CS_RBM', 'list', 'pstsOffONpONn', 1, 'CS_RBM', 'CS_RBM', 'CS_RBM'),
    (128, 'OnKL_CS_OnOR', 'list', 'pstsOffONpONn', 1, 'CS_OnOR', 'CS_OnOR', 'CS_OnOR'),
    (129, 'OnKL_CS_OffOR', 'list', 'pstsOffONpONn', 1, 'CS_OffOR', 'CS_OffOR', 'CS_OffOR'),
    (130, 'OnKL_CS_OnLR', 'list', 'pstsOffONpONn', 1, 'CS_OnLR', 'CS_OnLR', 'CS_OnLR'),
    (131, 'OnKL_CS_OffLR', 'list', 'pstsOffONpONn', 1, 'CS_OffLR', 'CS_OffLR', 'CS_OffLR'),
    (132, 'OnKL_BLK_PuskI_DZMTZ1', 'list', 'pstsOffONpONn', 1, 'BLK_PuskI_ДЗ/МТЗ 1', 'BLK_PuskI_DZ/MTZ 1', 'BLK_PuskI_ДЗ/МТЗ 1'),
    (133, 'OnKL_BLK_PuskI_DZMTZ2', 'list', 'pstsOffONpONn', 1, 'BLK_PuskI_ДЗ/МТЗ 2', 'BLK_PuskI_DZ/MTZ 2', 'BLK_PuskI_ДЗ/МТЗ 2'),
    (134, 'OnKL_BLK_PuskI_DZMTZ3', 'list', 'pstsOffONpONn', 1, 'BLK_PuskI_ДЗ/МТЗ 3', 'BLK_PuskI_DZ/MTZ 3', 'BLK_PuskI_ДЗ/МТЗ 3'),
    (135, 'OnKL_BLK_PuskI_DZMTZ4', 'list', 'pstsOffONpONn', 1, 'BLK_PuskI_ДЗ/МТЗ 4', 'BLK_PuskI_DZ/MTZ 4', 'BLK_PuskI_ДЗ/МТЗ 4'),
    (136, 'OnKL_BLK_PuskI_DZMTZ5', 'list', 'pstsOffONpONn', 1, 'BLK_PuskI_ДЗ/МТЗ 5', 'BLK_PuskI_DZ/MTZ 5', 'BLK_PuskI_ДЗ/МТЗ 5'),
    (137, 'OnKL_BLK_PuskI_DZMTZ6', 'list', 'pstsOffONpONn', 1, 'BLK_PuskI_ДЗ/МТЗ 6', 'BLK_PuskI_DZ/MTZ 6', 'BLK_PuskI_ДЗ/МТЗ 6'),
    (138, 'OnKL_BLK_PuskI_DZMTZ7', 'list', 'pstsOffONpONn', 1, 'BLK_PuskI_ДЗ/МТЗ 7', 'BLK_PuskI_DZ/MTZ 7', 'BLK_PuskI_ДЗ/МТЗ 7'),
    (139, 'OnKL_BLK_PuskI_DZMTZ8', 'list', 'pstsOffONpONn', 1, 'BLK_PuskI_ДЗ/МТЗ 8', 'BLK_PuskI_DZ/MTZ 8', 'BLK_PuskI_ДЗ/МТЗ 8'),
    (140, 'OnKL_BLK_Sens_DZMTZ1', 'list', 'pstsOffONpONn', 1, 'BLK_Sens_ДЗ/МТЗ 1', 'BLK_Sens_DZ/MTZ 1', 'BLK_Sens_ДЗ/МТЗ 1'),
    (141, 'OnKL_BLK_Sens_DZMTZ2', 'list', 'pstsOffONpONn', 1, 'BLK_Sens_ДЗ/МТЗ 2', 'BLK_Sens_DZ/MTZ 2', 'BLK_Sens_ДЗ/МТЗ 2'),
    (142, 'OnKL_BLK_Sens_DZMTZ3', 'list', 'pstsOffONpONn', 1, 'BLK_Sens_ДЗ/МТЗ 3', 'BLK_Sens_DZ/MTZ 3', 'BLK_Sens_ДЗ/МТЗ 3'),
    (143, 'OnKL_BLK_Sens_DZMTZ4', 'list', 'pstsOffONpONn', 1, 'BLK_Sens_ДЗ/МТЗ 4', 'BLK_Sens_DZ/MTZ 4', 'BLK_Sens_ДЗ/МТЗ 4'),
    (144, 'OnKL_BLK_Sens_DZMTZ5', 'list', 'pstsOffONpONn', 1, 'BLK_Sens_ДЗ/МТЗ 5', 'BLK_Sens_DZ/MTZ 5', 'BLK_Sens_ДЗ/МТЗ 5'),
    (145, 'OnKL_BLK_Sens_DZMTZ6', 'list', 'pstsOffONpONn', 1, 'BLK_Sens_ДЗ/МТЗ 6', 'BLK_Sens_DZ/MTZ 6', 'BLK_Sens_ДЗ/МТЗ 6'),
    (146, 'OnKL_BLK_Sens_DZMTZ7', 'list', 'pstsOffONpONn', 1, 'BLK_Sens_ДЗ/МТЗ 7', 'BLK_Sens_DZ/MTZ 7', 'BLK_Sens_ДЗ/МТЗ 7'),
    (147, 'OnKL_BLK_Sens_DZMTZ8', 'list', 'pstsOffONpONn', 1, 'BLK_Sens_ДЗ/МТЗ 8', 'BLK_Sens_DZ/MTZ 8', 'BLK_Sens_ДЗ/МТЗ 8'),
    (148, 'OnKL_BLK_VMB_DZMTZ1', 'list', 'pstsOffONpONn', 1, 'BLK_VMB_ДЗ/МТЗ 1', 'BLK_VMB_DZ/MTZ 1', 'BLK_VMB_ДЗ/МТЗ 1'),
    (149, 'OnKL_BLK_VMB_DZMTZ2', 'list', 'pstsOffONpONn', 1, 'BLK_VMB_ДЗ/МТЗ 2', 'BLK_VMB_DZ/MTZ 2', 'BLK_VMB_ДЗ/МТЗ 2'),
    (150, 'OnKL_BLK_VMB_DZMTZ3', 'list', 'pstsOffONpONn', 1, 'BLK_VMB_ДЗ/МТЗ 3', 'BLK_VMB_DZ/MTZ 3', 'BLK_VMB_ДЗ/МТЗ 3'),
    (151, 'OnKL_BLK_VMB_DZMTZ4', 'list', 'pstsOffONpONn', 1, 'BLK_VMB_ДЗ/МТЗ 4', 'BLK_VMB_DZ/MTZ 4', 'BLK_VMB_ДЗ/МТЗ 4'),
    (152, 'OnKL_BLK_VMB_DZMTZ5', 'list', 'pstsOffONpONn', 1, 'BLK_VMB_ДЗ/МТЗ 5', 'BLK_VMB_DZ/MTZ 5', 'BLK_VMB_ДЗ/МТЗ 5'),
    (153, 'OnKL_BLK_VMB_DZMTZ6', 'list', 'pstsOffONpONn', 1, 'BLK_VMB_ДЗ/МТЗ 6', 'BLK_VMB_DZ/MTZ 6', 'BLK_VMB_ДЗ/МТЗ 6'),
    (154, 'OnKL_BLK_VMB_DZMTZ7', 'list', 'pstsOffONpONn', 1, 'BLK_VMB_ДЗ/МТЗ 7', 'BLK_VMB_DZ/MTZ 7', 'BLK_VMB_ДЗ/МТЗ 7'),
    (155, 'OnKL_BLK_VMB_DZMTZ8', 'list', 'pstsOffONpONn', 1, 'BLK_VMB_ДЗ/МТЗ 8', 'BLK_VMB_DZ/MTZ 8', 'BLK_VMB_ДЗ/МТЗ 8'),
    (156, 'OnKL_BLK_PoUmin_DZMTZ1', 'list', 'pstsOffONpONn', 1, 'BLK_PoUmin_ДЗ/МТЗ 1', 'BLK_PoUmin_DZ/MTZ 1', 'BLK_PoUmin_ДЗ/МТЗ 1'),
    (157, 'OnKL_BLK_PoUmin_DZMTZ2', 'list', 'pstsOffONpONn', 1, 'BLK_PoUmin_ДЗ/МТЗ 2', 'BLK_PoUmin_DZ/MTZ 2', 'BLK_PoUmin_ДЗ/МТЗ 2'),
    (158, 'OnKL_BLK_PoUmin_DZMTZ3', 'list', 'pstsOffONpONn', 1, 'BLK_PoUmin_ДЗ/МТЗ 3', 'BLK_PoUmin_DZ/MTZ 3', 'BLK_PoUmin_ДЗ/МТЗ 3'),
    (159, 'OnKL_BLK_PoUmin_DZMTZ4', 'list', 'pstsOffONpONn', 1, 'BLK_PoUmin_ДЗ/МТЗ 4', 'BLK_PoUmin_DZ/MTZ 4', 'BLK_PoUmin_ДЗ/МТЗ 4'),
    (160, 'OnKL_BLK_PoUmin_DZMTZ5', 'list', 'pstsOffONpONn', 1, 'BLK_PoUmin_ДЗ/МТЗ 5', 'BLK_PoUmin_DZ/MTZ 5', 'BLK_PoUmin_ДЗ/МТЗ 5'),
    (161, 'OnKL_BLK_PoUmin_DZMTZ6', 'list', 'pstsOffONpONn', 1, 'BLK_PoUmin_ДЗ/МТЗ 6', 'BLK_PoUmin_DZ/MTZ 6', 'BLK_PoUmin_ДЗ/МТЗ 6'),
    (162, 'OnKL_BLK_PoUmin_DZMTZ7', 'list', 'pstsOffONpONn', 1, 'BLK_PoUmin_ДЗ/МТЗ 7', 'BLK_PoUmin_DZ/MTZ 7', 'BLK_PoUmin_ДЗ/МТЗ 7'),
    (163, 'OnKL_BLK_PoUmin_DZMTZ8', 'list', 'pstsOffONpONn', 1, 'BLK_PoUmin_ДЗ/МТЗ 8', 'BLK_PoUmin_DZ/MTZ 8', 'BLK_PoUmin_ДЗ/МТЗ 8'),
    (164, 'OnKL_BLK_Comb_SPCh', 'list', 'pstsOffONpONn', 1, 'Комб. блок. по скорости изменения частоты', 'Combined blocking: frequency rate', 'Комб. блок. за швидкістю зміни частоти'),
    (165, 'OnKL_BLK_Comb_G2If1', 'list', 'pstsOffONpONn', 1, 'Комб. блок. по 2 гармонике тока фидера 1', 'Combined blocking: second harmonic of feeder 1 current', 'Комб. блок. за 2 гармонікою струму фідера 1'),
    (166, 'OnKL_BLK_Comb_G2If2', 'list', 'pstsOffONpONn', 1, 'Комб. блок. по 2 гармонике тока фидера 2', 'Combined blocking: second harmonic of feeder 2 current', 'Комб. блок. за 2 гармонікою струму фідера 2'),
    (167, 'OnKL_BLK_Comb_G3If1', 'list', 'pstsOffONpONn', 1, 'Комб. блок. по 3 гармонике тока фидера 1', 'Combined blocking: third harmonic of feeder 1 current', 'Комб. блок. за 3 гармонікою струму фідера 1'),
    (168, 'OnKL_BLK_Comb_G3If2', 'list', 'pstsOffONpONn', 1, 'Комб. блок. по 3 гармонике тока фидера 2', 'Combined blocking: third harmonic of feeder 2 current', 'Комб. блок. за 3 гармонікою струму фідера 2'),
    (169, 'OnKL_BLK_Comb_SSChUf1', 'list', 'pstsOffONpONn', 1, 'Комб. блок. по снижению частоты напряжения фидера 1', 'Combined blocking: underfrequency of feeder 1 voltage', 'Комб. блок. за зниженням частоти напруги фідера 1'),
    (170, 'OnKL_BLK_Comb_SSChUsh', 'list', 'pstsOffONpONn', 1, 'Комб. блок. по снижению частоты напряжения шин', 'Combined blocking: underfrequency of busbar voltage', 'Комб. блок. за зниженням частоти напруги шин'),
    (171, 'OnKL_BLK_Comb_PoUf1', 'list', 'pstsOffONpONn', 1, 'Комб. блок. по напряжению фидера 1', 'Combined blocking: feeder 1 voltage', 'Комб. блок. за напругою фідера 1'),
    (172, 'OnKL_BLK_Comb_PoUsh', 'list', 'pstsOffONpONn', 1, 'Комб. блок. по напряжению шин', 'Combined blocking: busbar voltage', 'Комб. блок. за напругою шин'),
    (173, 'OnKL_BLK_Comb_FU', 'list', 'pstsOffONpONn', 1, 'Комб. блок. по неисправности цепей напряжения', 'Combined blocking: VT circuit fault', 'Комб. блок. за несправністю кіл напруги'),
    (174, 'LOGIC', 'bit', 'bfsLogicKL', 1, 'LOGIC', 'LOGIC', 'LOGIC'),
    (175, 'LogUse_BLK_Bs', 'bit', 'bftProtectionsB1', 1, 'Блок. Bs', 'Block Bs', 'Блок. Bs'),
    (176, 'LogUse_AcceP_Bs', 'bit', 'bftProtectionsB2', 1, 'Ускор. Bs', 'Accel. Bs', 'Приск. Bs'),
    (177, 'OffKL_DI', 'list', 'lstsOffDIs', 1, 'OffKL_DI', 'OffKL_DI', 'OffKL_DI'),
    (178, 'OffKL_DF', 'bit', 'bfsDFs', 1, 'OffKL_DF', 'OffKL_DF', 'OffKL_DF'),
    (179, 'MODE', 'list', 'lstKLMode', 1, 'MODE', 'MODE', 'MODE'),
    (180, 'TPulse', 'num', 'tnT', 1, 'TPulse', 'TPulse', 'TPulse'),
    (181, 'TSRB', 'num', 'tnT', 1, 'TSRB', 'TSRB', 'TSRB'),
    (182, 'TOff', 'num', 'tnT', 1, 'TOff', 'TOff', 'TOff');
-- The captions the relay page and its dialogs show: what each mask switches the relay on by, in words.
WITH p(Pre, Ru, En, Ua) AS (VALUES
    ('PskProt_', 'Пуск ', 'Start ', 'Пуск '), ('RabProt_', 'Работа ', 'Operate ', 'Робота '),
    ('AcceWP_', 'Ускорение ', 'Acceleration ', 'Прискорення '),
    ('BLK_PuskI_', 'Блок. пуска по I ', 'Current start blocking ', 'Блок. пуску за I '),
    ('BLK_Sens_', 'Блок. чувствительности ', 'Sensitivity blocking ', 'Блок. чутливості '),
    ('BLK_VMB_', 'ВМБ ', 'Undervoltage blocking ', 'ВМБ '),
    ('BLK_PoUmin_', 'Блок. по Umin ', 'Umin blocking ', 'Блок. за Umin '))
UPDATE GHTKLRegs SET
    Ru = (SELECT p.Ru FROM p WHERE GHTKLRegs.Ru LIKE p.Pre || '%') || substr(Ru, length((SELECT p.Pre FROM p WHERE GHTKLRegs.Ru LIKE p.Pre || '%')) + 1),
    En = (SELECT p.En FROM p WHERE GHTKLRegs.En LIKE p.Pre || '%') || substr(En, length((SELECT p.Pre FROM p WHERE GHTKLRegs.En LIKE p.Pre || '%')) + 1),
    Ua = (SELECT p.Ua FROM p WHERE GHTKLRegs.Ua LIKE p.Pre || '%') || substr(Ua, length((SELECT p.Pre FROM p WHERE GHTKLRegs.Ua LIKE p.Pre || '%')) + 1)
WHERE EXISTS (SELECT 1 FROM p WHERE GHTKLRegs.Ru LIKE p.Pre || '%');
UPDATE GHTKLRegs SET Ru = 'Пуск Д.Ф. ' || substr(Suffix, 11), En = 'Start L.F. ' || substr(Suffix, 11),
                     Ua = 'Пуск Д.Ф. ' || substr(Suffix, 11) WHERE Suffix LIKE 'OnKL_PskDF%';
UPDATE GHTKLRegs SET Ru = 'Работа Д.Ф. ' || substr(Suffix, 11), En = 'Operate L.F. ' || substr(Suffix, 11),
                     Ua = 'Робота Д.Ф. ' || substr(Suffix, 11) WHERE Suffix LIKE 'OnKL_RabDF%';
WITH t(Suffix, Ru, En, Ua) AS (VALUES
    ('OnKL_NCEVO', 'НЦЭВО', 'Breaker coil circuit fault', 'НЦЕВО'),
    ('OnKL_NCEOR', 'НЦЭОР', 'Bypass coil circuit fault', 'НЦЕОР'),
    ('OnKL_NCELR', 'НЦЭЛР', 'Line disconnector coil circuit fault', 'НЦЕЛР'),
    ('OnKL_CS_ON', 'Команда включения', 'Close command', 'Команда ввімкнення'),
    ('OnKL_CS_OFF', 'Команда отключения', 'Open command', 'Команда вимкнення'),
    ('OnKL_CS_ErrOFF', 'Аварийное отключение', 'Fault trip', 'Аварійне вимкнення'),
    ('OnKL_CS_RBM', 'РПВ', 'Breaker closed', 'РПВ'),
    ('OnKL_CS_OnOR', 'Вкл. ОР', 'Bypass on', 'Увімк. ОР'),
    ('OnKL_CS_OffOR', 'Откл. ОР', 'Bypass off', 'Вимк. ОР'),
    ('OnKL_CS_OnLR', 'Вкл. ЛР', 'Line disconnector on', 'Увімк. ЛР'),
    ('OnKL_CS_OffLR', 'Откл. ЛР', 'Line disconnector off', 'Вимк. ЛР'),
    ('LOGIC', 'Логика', 'Logic', 'Логіка'),
    ('LogUse_BLK_Bs', 'Блокировка', 'Blocking', 'Блокування'),
    ('LogUse_AcceP_Bs', 'Ускорение', 'Acceleration', 'Прискорення'),
    ('OffKL_DI', 'Сброс по DI', 'Reset by DI', 'Скидання за DI'),
    ('OffKL_DF', 'Сброс по Д.Ф.', 'Reset by L.F.', 'Скидання за Д.Ф.'),
    ('MODE', 'Режим', 'Mode', 'Режим'),
    ('TPulse', 'Длительность импульса', 'Pulse length', 'Тривалість імпульсу'),
    ('TSRB', 'Задержка срабатывания', 'Pick-up delay', 'Затримка спрацювання'),
    ('TOff', 'Задержка возврата', 'Drop-out delay', 'Затримка повернення'))
UPDATE GHTKLRegs SET Ru = (SELECT t.Ru FROM t WHERE t.Suffix = GHTKLRegs.Suffix),
                     En = (SELECT t.En FROM t WHERE t.Suffix = GHTKLRegs.Suffix),
                     Ua = (SELECT t.Ua FROM t WHERE t.Suffix = GHTKLRegs.Suffix)
WHERE Suffix IN (SELECT Suffix FROM t);
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 40)
SELECT printf('UST_KL%02d_%s', n.k, r.Suffix), 20480 + (n.k - 1) * 256 + r.Off, n.k, 3, 16, 2, r.Cnt, r.VT, r.TN, r.Ru, r.En, r.Ua
FROM n, GHTKLRegs AS r;

INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('UST_ToAI_KT_KttF1', 64, -1, 3, 16, 2, 1, 'num', 'tnKT', 'Коэффициент ТТ фидера 1', 'Feeder 1 CT ratio', 'Коефіцієнт ТС фідера 1'),
    ('UST_ToAI_KT_KttF2', 65, -1, 3, 16, 2, 1, 'num', 'tnKT', 'Коэффициент ТТ фидера 2', 'Feeder 2 CT ratio', 'Коефіцієнт ТС фідера 2'),
    ('UST_ToAI_KT_KtnF1', 66, -1, 3, 16, 2, 1, 'num', 'tnKT', 'Коэффициент ТН фидера 1', 'Feeder 1 VT ratio', 'Коефіцієнт ТН фідера 1'),
    ('UST_ToAI_KT_KtnSh', 67, -1, 3, 16, 2, 1, 'num', 'tnKT', 'Коэффициент ТН шин', 'Busbar VT ratio', 'Коефіцієнт ТН шин'),
    ('UST_ToAI_GYST', 68, -1, 3, 16, 2, 1, 'num', 'tnGYST', 'Гистерезис', 'Hysteresis', 'Гістерезис'),
    ('UST_ToAI_AddFags', 69, -1, 3, 16, 2, 1, 'bit', 'bfAddFlags', 'Дополнительные флаги', 'Additional flags', 'Додаткові прапори'),
    ('UST_ResolutionTC', 70, -1, 3, 16, 2, 1, 'bit', 'bfResolutionTC', 'Разрешение ТУ', 'Telecontrol permission', 'Дозвіл ТК'),
    ('UST_KVT_Input', 71, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход квитирования', 'Acknowledgement input', 'Вхід квитування'),
    ('UST_NextMenuInput', 72, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход листания меню', 'Menu paging input', 'Вхід гортання меню'),
    ('UST_CGroup_GRP', 73, -1, 3, 16, 2, 1, 'list', 'lstCGroup', 'Группа уставок', 'Settings group', 'Група уставок'),
    ('UST_CGroup_Inp_A', 74, -1, 3, 16, 2, 1, 'list', 'lstsDIs', 'Вход выбора группы', 'Group selection input', 'Вхід вибору групи'),
    ('UST_OSC_TZAP', 75, -1, 3, 16, 2, 1, 'num', 'tnOscT', 'Время записи, мс', 'Record time, ms', 'Час запису, мс'),
    ('UST_ToAI_BNN1_Mode', 76, -1, 3, 16, 2, 1, 'bit', 'bfBNN1Mode', 'Режим БНН', 'VTS mode', 'Режим БНН'),
    ('UST_ToAI_BNN1_DI', 77, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход БНН', 'VTS input', 'Вхід БНН'),
    ('UST_ToAI_BNN1_Unb', 78, -1, 3, 16, 2, 1, 'num', 'tnU', 'Напряжение небаланса, В', 'Unbalance voltage, V', 'Напруга небалансу, В'),
    ('UST_ToAI_BNN1_U1', 79, -1, 3, 16, 2, 1, 'num', 'tnU', 'Напряжение прямой последовательности, В', 'Positive-sequence voltage, V', 'Напруга прямої послідовності, В'),
    ('UST_ToAI_BNN1_I1min', 80, -1, 3, 16, 2, 1, 'num', 'tnI', 'Ток мин., А', 'Current min, A', 'Струм мін., А'),
    ('UST_ToAI_BNN1_I1max', 81, -1, 3, 16, 2, 1, 'num', 'tnI', 'Ток макс., А', 'Current max, A', 'Струм макс., А'),
    ('UST_ToAI_BNN1_I2', 82, -1, 3, 16, 2, 1, 'num', 'tnI', 'Ток обратной последовательности, А', 'Negative-sequence current, A', 'Струм зворотної послідовності, А'),
    ('UST_ToAI_BNN1_U2', 83, -1, 3, 16, 2, 1, 'num', 'tnU', 'Напряжение обратной последовательности, В', 'Negative-sequence voltage, V', 'Напруга зворотної послідовності, В'),
    ('UST_ToAI_KRV_Inom', 84, -1, 3, 16, 2, 1, 'num', 'tnI', 'Номинальный ток, А', 'Rated current, A', 'Номінальний струм, А'),
    ('UST_ToAI_KRV_Imax', 85, -1, 3, 16, 2, 1, 'num', 'tnI', 'Ток отключения макс., А', 'Breaking current max, A', 'Струм вимкнення макс., А'),
    ('UST_ToAI_KRV_Nonom', 86, -1, 3, 16, 2, 1, 'num', 'tnN', 'Ресурс при ном. токе', 'Operations at rated current', 'Ресурс при ном. струмі'),
    ('UST_ToAI_KRV_Nomax', 87, -1, 3, 16, 2, 1, 'num', 'tnN', 'Ресурс при макс. токе', 'Operations at maximum current', 'Ресурс при макс. струмі'),
    ('UST_ToAI_KRV_Rc', 88, -1, 3, 16, 2, 1, 'num', 'tnN', 'Механический ресурс', 'Mechanical operations', 'Механічний ресурс'),
    ('UST_ToAI_KRV_Rt', 89, -1, 3, 16, 2, 1, 'num', 'tnN', 'Коммутационный ресурс', 'Switching operations', 'Комутаційний ресурс'),
    ('UST_ToAI_KRV_FL', 90, -1, 3, 16, 2, 1, 'bit', 'bfKRVFL', 'Флаги КРВ', 'KRV flags', 'Прапори КРВ'),
    ('UST_CVV_RPV', 96, -1, 3, 16, 2, 1, 'list', 'lstsOffDIsPN', 'Вход РПВ', 'Breaker closed input', 'Вхід РПВ'),
    ('UST_CVV_RPO', 97, -1, 3, 16, 2, 1, 'list', 'lstsOffDIsPN', 'Вход РПО', 'Breaker open input', 'Вхід РПО'),
    ('UST_CVV_ON_DI', 98, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход включения ВВ', 'Breaker close input', 'Вхід увімкнення ВВ'),
    ('UST_CVV_ON_Ss', 99, -1, 3, 16, 2, 1, 'bit', 'bfsCVVOn', 'Включение ВВ: источники', 'Breaker close: sources', 'Увімкнення ВВ: джерела'),
    ('UST_CVV_OFF_DI', 100, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход отключения ВВ', 'Breaker open input', 'Вхід вимкнення ВВ'),
    ('UST_CVV_OFF_Ss', 101, -1, 3, 16, 2, 1, 'bit', 'bfsCVVOff', 'Отключение ВВ: источники', 'Breaker open: sources', 'Вимкнення ВВ: джерела'),
    ('UST_CVV_ErrOFF_DI', 102, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход аварийного отключения ВВ', 'Breaker trip input', 'Вхід аварійного вимкнення ВВ'),
    ('UST_CVV_ErrOFF_OnWAlg_DFs', 103, -1, 3, 16, 2, 1, 'bit', 'bfsDFs', 'Аварийное отключение от работы Д.Ф.', 'Trip by L.F. operation', 'Аварійне вимкнення від роботи Д.Ф.'),
    ('UST_CVV_ErrOFF_OnWAlg_PRs_Bs', 104, -1, 3, 16, 2, 2, 'bit', 'bfsPRs', 'Аварийное отключение от работы защит', 'Trip by protection operation', 'Аварійне вимкнення від роботи захистів'),
    ('UST_CVV_ModeNCV', 106, -1, 3, 16, 2, 1, 'num', 'tnN', 'Режим контроля цепей ЭВ', 'Breaker coil circuit check mode', 'Режим контролю кіл ЕВ'),
    ('UST_CVV_TsrNCV', 107, -1, 3, 16, 2, 1, 'num', 'tnT', 'Время контроля цепей ЭВ, с', 'Breaker coil circuit check time, s', 'Час контролю кіл ЕВ, с'),
    ('UST_RzedObx_Modes', 108, -1, 3, 16, 2, 1, 'bit', 'bfRzedModes', 'ОР: режимы', 'Bypass disconnector: modes', 'ОР: режими'),
    ('UST_RzedObx_OnDI', 109, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'ОР: вход включения', 'Bypass disconnector: close input', 'ОР: вхід увімкнення'),
    ('UST_RzedObx_OffDI', 110, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'ОР: вход отключения', 'Bypass disconnector: open input', 'ОР: вхід вимкнення'),
    ('UST_RzedObx_RPV', 111, -1, 3, 16, 2, 1, 'list', 'lstsOffDIsPN', 'ОР: вход положения «включено»', 'Bypass disconnector: closed position input', 'ОР: вхід положення «увімкнено»'),
    ('UST_RzedObx_RPO', 112, -1, 3, 16, 2, 1, 'list', 'lstsOffDIsPN', 'ОР: вход положения «отключено»', 'Bypass disconnector: open position input', 'ОР: вхід положення «вимкнено»'),
    ('UST_RzedObx_TsrNCE', 113, -1, 3, 16, 2, 1, 'num', 'tnT', 'ОР: время контроля цепей ЭМ, с', 'Bypass disconnector: coil circuit check time, s', 'ОР: час контролю кіл ЕМ, с'),
    ('UST_RzedLin_Modes', 114, -1, 3, 16, 2, 1, 'bit', 'bfRzedModes', 'ЛР: режимы', 'Line disconnector: modes', 'ЛР: режими'),
    ('UST_RzedLin_OnDI', 115, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'ЛР: вход включения', 'Line disconnector: close input', 'ЛР: вхід увімкнення'),
    ('UST_RzedLin_OffDI', 116, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'ЛР: вход отключения', 'Line disconnector: open input', 'ЛР: вхід вимкнення'),
    ('UST_RzedLin_RPV', 117, -1, 3, 16, 2, 1, 'list', 'lstsOffDIsPN', 'ЛР: вход положения «включено»', 'Line disconnector: closed position input', 'ЛР: вхід положення «увімкнено»'),
    ('UST_RzedLin_RPO', 118, -1, 3, 16, 2, 1, 'list', 'lstsOffDIsPN', 'ЛР: вход положения «отключено»', 'Line disconnector: open position input', 'ЛР: вхід положення «вимкнено»'),
    ('UST_RzedLin_TsrNCE', 119, -1, 3, 16, 2, 1, 'num', 'tnT', 'ЛР: время контроля цепей ЭМ, с', 'Line disconnector: coil circuit check time, s', 'ЛР: час контролю кіл ЕМ, с'),
    ('UST_OSC_StOnDI_Bs', 120, -1, 3, 16, 2, 3, 'bit', 'Osc_bfsDIs_State', 'Пуск осциллографа от входов', 'Oscillograph start by inputs', 'Пуск осцилографа від входів'),
    ('UST_OSC_StOnPAlg_DFs', 123, -1, 3, 16, 2, 1, 'bit', 'bfsDFs', 'Пуск осциллографа от пуска Д.Ф.', 'Oscillograph start by L.F. start', 'Пуск осцилографа від пуску Д.Ф.'),
    ('UST_OSC_StOnPAlg_PRs_Bs', 124, -1, 3, 16, 2, 2, 'bit', 'bfsPRs', 'Пуск осциллографа от пуска защит', 'Oscillograph start by protection start', 'Пуск осцилографа від пуску захистів'),
    ('UST_OSC_StOnWAlg_DFs', 126, -1, 3, 16, 2, 1, 'bit', 'bfsDFs', 'Пуск осциллографа от работы Д.Ф.', 'Oscillograph start by L.F. operation', 'Пуск осцилографа від роботи Д.Ф.'),
    ('UST_OSC_StOnWAlg_PRs_Bs', 127, -1, 3, 16, 2, 2, 'bit', 'bfsPRs', 'Пуск осциллографа от работы защит', 'Oscillograph start by protection operation', 'Пуск осцилографа від роботи захистів'),
    ('UST_OSC_StOnVV', 129, -1, 3, 16, 2, 1, 'num', 'tnN', 'Пуск осциллографа от выключателя', 'Oscillograph start by breaker', 'Пуск осцилографа від вимикача'),
    ('UST_LogEV_TC_Bs', 130, -1, 3, 16, 2, 3, 'bit', 'bfsTCs', 'Журнал событий: ТУ', 'Event journal: telecontrol', 'Журнал подій: ТК'),
    ('UST_LogEV_DI_Bs', 133, -1, 3, 16, 2, 3, 'bit', 'bfsDIs', 'Журнал событий: входы', 'Event journal: inputs', 'Журнал подій: входи'),
    ('UST_LogEV_KL_Bs', 136, -1, 3, 16, 2, 3, 'bit', 'bfsKLs', 'Журнал событий: реле', 'Event journal: relays', 'Журнал подій: реле'),
    ('UST_LogEV_PAlg_DFs', 139, -1, 3, 16, 2, 1, 'bit', 'bfsDFs', 'Журнал событий: пуск Д.Ф.', 'Event journal: L.F. start', 'Журнал подій: пуск Д.Ф.'),
    ('UST_LogEV_PAlg_PRs_Bs', 140, -1, 3, 16, 2, 2, 'bit', 'bfsPRs', 'Журнал событий: пуск защит', 'Event journal: protection start', 'Журнал подій: пуск захистів'),
    ('UST_LogEV_WAlg_DFs', 142, -1, 3, 16, 2, 1, 'bit', 'bfsDFs', 'Журнал событий: работа Д.Ф.', 'Event journal: L.F. operation', 'Журнал подій: робота Д.Ф.'),
    ('UST_LogEV_WAlg_PRs_Bs', 143, -1, 3, 16, 2, 2, 'bit', 'bfsPRs', 'Журнал событий: работа защит', 'Event journal: protection operation', 'Журнал подій: робота захистів'),
    ('UST_LogEV_VV', 145, -1, 3, 16, 2, 1, 'bit', 'bfEvVV', 'Журнал событий: выключатель', 'Event journal: breaker', 'Журнал подій: вимикач'),
    ('UST_LogEV_RE_State', 146, -1, 3, 16, 2, 1, 'bit', 'bfEvREState', 'Журнал событий: положение разъединителей', 'Event journal: disconnector position', 'Журнал подій: положення роз''єднувачів'),
    ('UST_LogEV_RE_Contr', 147, -1, 3, 16, 2, 1, 'bit', 'bfEvREContr', 'Журнал событий: управление разъединителями', 'Event journal: disconnector control', 'Журнал подій: керування роз''єднувачами'),
    ('UST_LogEV_RE_Other', 148, -1, 3, 16, 2, 1, 'bit', 'bfEvREOther', 'Журнал событий: неисправности разъединителей', 'Event journal: disconnector faults', 'Журнал подій: несправності роз''єднувачів'),
    ('UST_LogEV_InfoAI_PuskI', 149, -1, 3, 16, 2, 1, 'bit', 'bfsAcce', 'Журнал событий: пуск по току', 'Event journal: current start', 'Журнал подій: пуск за струмом'),
    ('UST_LogEV_InfoAI_Sens', 150, -1, 3, 16, 2, 1, 'bit', 'bfsAcce', 'Журнал событий: чувствительные органы', 'Event journal: sensitive elements', 'Журнал подій: чутливі органи'),
    ('UST_LogEV_InfoAI_VMB', 151, -1, 3, 16, 2, 1, 'bit', 'bfsAcce', 'Журнал событий: вольтметровая блокировка', 'Event journal: undervoltage blocking', 'Журнал подій: вольтметрове блокування'),
    ('UST_LogEV_InfoAI_PoUmin', 152, -1, 3, 16, 2, 1, 'bit', 'bfsAcce', 'Журнал событий: пуск по минимальному напряжению', 'Event journal: undervoltage start', 'Журнал подій: пуск за мінімальною напругою'),
    ('UST_LogEV_InfoAI_Comb', 153, -1, 3, 16, 2, 1, 'bit', 'bfEvComb', 'Журнал событий: комбинированные блокировки', 'Event journal: combined blockings', 'Журнал подій: комбіновані блокування'),
    ('UST_LogFL_WAlg_DFs', 154, -1, 3, 16, 2, 1, 'bit', 'bfsDFs', 'Журнал аварий: работа Д.Ф.', 'Alarm journal: L.F. operation', 'Журнал аварій: робота Д.Ф.'),
    ('UST_LogFL_WAlg_PRs_Bs', 155, -1, 3, 16, 2, 2, 'bit', 'bfsPRs', 'Журнал аварий: работа защит', 'Alarm journal: protection operation', 'Журнал аварій: робота захистів'),
    ('UST_LogFL_Lkz_PAlg', 157, -1, 3, 16, 2, 1, 'bit', 'bfsLkz', 'Журнал аварий: ОМП по пуску', 'Alarm journal: fault location on start', 'Журнал аварій: ВМП за пуском'),
    ('UST_LogFL_Lkz_WAlg', 158, -1, 3, 16, 2, 1, 'bit', 'bfsLkz', 'Журнал аварий: ОМП по работе', 'Alarm journal: fault location on operation', 'Журнал аварій: ВМП за роботою'),
    ('UST_VD_Modes', 496, -1, 3, 16, 2, 1, 'bit', 'bfVDModes', 'Режимы VD', 'LED modes', 'Режими VD'),
    ('UST_VD_Colors', 497, -1, 3, 16, 2, 1, 'bit', 'bfVDColors', 'Цвета VD', 'LED colours', 'Кольори VD'),
    ('UST_VD_OffKVT', 498, -1, 3, 16, 2, 1, 'bit', 'bfsVDs', 'Сброс квитированием', 'Reset by acknowledgement', 'Скидання квитуванням'),
    ('UST_VD_OffByOnVV', 499, -1, 3, 16, 2, 1, 'bit', 'bfsVDs', 'Сброс включением ВВ', 'Reset by breaker closing', 'Скидання увімкненням ВВ'),
    ('UST_VD_OffByOffVV', 500, -1, 3, 16, 2, 1, 'bit', 'bfsVDs', 'Сброс отключением ВВ', 'Reset by breaker tripping', 'Скидання вимкненням ВВ'),
    ('UseNameAlg_DI01', 2048, -1, 3, 16, 2, 8, 'str', '', 'Имя DI01', 'Name DI01', 'Ім''я DI01'),
    ('UseNameAlg_DI02', 2056, -1, 3, 16, 2, 8, 'str', '', 'Имя DI02', 'Name DI02', 'Ім''я DI02'),
    ('UseNameAlg_DI03', 2064, -1, 3, 16, 2, 8, 'str', '', 'Имя DI03', 'Name DI03', 'Ім''я DI03'),
    ('UseNameAlg_DI04', 2072, -1, 3, 16, 2, 8, 'str', '', 'Имя DI04', 'Name DI04', 'Ім''я DI04'),
    ('UseNameAlg_DI05', 2080, -1, 3, 16, 2, 8, 'str', '', 'Имя DI05', 'Name DI05', 'Ім''я DI05'),
    ('UseNameAlg_DI06', 2088, -1, 3, 16, 2, 8, 'str', '', 'Имя DI06', 'Name DI06', 'Ім''я DI06'),
    ('UseNameAlg_DI07', 2096, -1, 3, 16, 2, 8, 'str', '', 'Имя DI07', 'Name DI07', 'Ім''я DI07'),
    ('UseNameAlg_DI08', 2104, -1, 3, 16, 2, 8, 'str', '', 'Имя DI08', 'Name DI08', 'Ім''я DI08'),
    ('UseNameAlg_DI09', 2112, -1, 3, 16, 2, 8, 'str', '', 'Имя DI09', 'Name DI09', 'Ім''я DI09'),
    ('UseNameAlg_DI10', 2120, -1, 3, 16, 2, 8, 'str', '', 'Имя DI10', 'Name DI10', 'Ім''я DI10'),
    ('UseNameAlg_DI11', 2128, -1, 3, 16, 2, 8, 'str', '', 'Имя DI11', 'Name DI11', 'Ім''я DI11'),
    ('UseNameAlg_DI12', 2136, -1, 3, 16, 2, 8, 'str', '', 'Имя DI12', 'Name DI12', 'Ім''я DI12'),
    ('UseNameAlg_DI13', 2144, -1, 3, 16, 2, 8, 'str', '', 'Имя DI13', 'Name DI13', 'Ім''я DI13'),
    ('UseNameAlg_DI14', 2152, -1, 3, 16, 2, 8, 'str', '', 'Имя DI14', 'Name DI14', 'Ім''я DI14'),
    ('UseNameAlg_DI15', 2160, -1, 3, 16, 2, 8, 'str', '', 'Имя DI15', 'Name DI15', 'Ім''я DI15'),
    ('UseNameAlg_DI16', 2168, -1, 3, 16, 2, 8, 'str', '', 'Имя DI16', 'Name DI16', 'Ім''я DI16'),
    ('UseNameAlg_DI17', 2176, -1, 3, 16, 2, 8, 'str', '', 'Имя DI17', 'Name DI17', 'Ім''я DI17'),
    ('UseNameAlg_DI18', 2184, -1, 3, 16, 2, 8, 'str', '', 'Имя DI18', 'Name DI18', 'Ім''я DI18'),
    ('UseNameAlg_DI19', 2192, -1, 3, 16, 2, 8, 'str', '', 'Имя DI19', 'Name DI19', 'Ім''я DI19'),
    ('UseNameAlg_DI20', 2200, -1, 3, 16, 2, 8, 'str', '', 'Имя DI20', 'Name DI20', 'Ім''я DI20'),
    ('UseNameAlg_DI21', 2208, -1, 3, 16, 2, 8, 'str', '', 'Имя DI21', 'Name DI21', 'Ім''я DI21'),
    ('UseNameAlg_DI22', 2216, -1, 3, 16, 2, 8, 'str', '', 'Имя DI22', 'Name DI22', 'Ім''я DI22'),
    ('UseNameAlg_DI23', 2224, -1, 3, 16, 2, 8, 'str', '', 'Имя DI23', 'Name DI23', 'Ім''я DI23'),
    ('UseNameAlg_DI24', 2232, -1, 3, 16, 2, 8, 'str', '', 'Имя DI24', 'Name DI24', 'Ім''я DI24'),
    ('UseNameAlg_DI25', 2240, -1, 3, 16, 2, 8, 'str', '', 'Имя DI25', 'Name DI25', 'Ім''я DI25'),
    ('UseNameAlg_DI26', 2248, -1, 3, 16, 2, 8, 'str', '', 'Имя DI26', 'Name DI26', 'Ім''я DI26'),
    ('UseNameAlg_DI27', 2256, -1, 3, 16, 2, 8, 'str', '', 'Имя DI27', 'Name DI27', 'Ім''я DI27'),
    ('UseNameAlg_DI28', 2264, -1, 3, 16, 2, 8, 'str', '', 'Имя DI28', 'Name DI28', 'Ім''я DI28'),
    ('UseNameAlg_DI29', 2272, -1, 3, 16, 2, 8, 'str', '', 'Имя DI29', 'Name DI29', 'Ім''я DI29'),
    ('UseNameAlg_DI30', 2280, -1, 3, 16, 2, 8, 'str', '', 'Имя DI30', 'Name DI30', 'Ім''я DI30'),
    ('UseNameAlg_DI31', 2288, -1, 3, 16, 2, 8, 'str', '', 'Имя DI31', 'Name DI31', 'Ім''я DI31'),
    ('UseNameAlg_DI32', 2296, -1, 3, 16, 2, 8, 'str', '', 'Имя DI32', 'Name DI32', 'Ім''я DI32'),
    ('UseNameAlg_DI33', 2304, -1, 3, 16, 2, 8, 'str', '', 'Имя DI33', 'Name DI33', 'Ім''я DI33'),
    ('UseNameAlg_DI34', 2312, -1, 3, 16, 2, 8, 'str', '', 'Имя DI34', 'Name DI34', 'Ім''я DI34'),
    ('UseNameAlg_DI35', 2320, -1, 3, 16, 2, 8, 'str', '', 'Имя DI35', 'Name DI35', 'Ім''я DI35'),
    ('UseNameAlg_DI36', 2328, -1, 3, 16, 2, 8, 'str', '', 'Имя DI36', 'Name DI36', 'Ім''я DI36'),
    ('UseNameAlg_DI37', 2336, -1, 3, 16, 2, 8, 'str', '', 'Имя DI37', 'Name DI37', 'Ім''я DI37'),
    ('UseNameAlg_DI38', 2344, -1, 3, 16, 2, 8, 'str', '', 'Имя DI38', 'Name DI38', 'Ім''я DI38'),
    ('UseNameAlg_DI39', 2352, -1, 3, 16, 2, 8, 'str', '', 'Имя DI39', 'Name DI39', 'Ім''я DI39'),
    ('UseNameAlg_DI40', 2360, -1, 3, 16, 2, 8, 'str', '', 'Имя DI40', 'Name DI40', 'Ім''я DI40'),
    ('UseNameAlg_DI41', 2368, -1, 3, 16, 2, 8, 'str', '', 'Имя DI41', 'Name DI41', 'Ім''я DI41'),
    ('UseNameAlg_DI42', 2376, -1, 3, 16, 2, 8, 'str', '', 'Имя DI42', 'Name DI42', 'Ім''я DI42'),
    ('UseNameAlg_DI43', 2384, -1, 3, 16, 2, 8, 'str', '', 'Имя DI43', 'Name DI43', 'Ім''я DI43'),
    ('UseNameAlg_DI44', 2392, -1, 3, 16, 2, 8, 'str', '', 'Имя DI44', 'Name DI44', 'Ім''я DI44'),
    ('UseNameAlg_KL01', 2400, -1, 3, 16, 2, 8, 'str', '', 'Имя KL01', 'Name KL01', 'Ім''я KL01'),
    ('UseNameAlg_KL02', 2408, -1, 3, 16, 2, 8, 'str', '', 'Имя KL02', 'Name KL02', 'Ім''я KL02'),
    ('UseNameAlg_KL03', 2416, -1, 3, 16, 2, 8, 'str', '', 'Имя KL03', 'Name KL03', 'Ім''я KL03'),
    ('UseNameAlg_KL04', 2424, -1, 3, 16, 2, 8, 'str', '', 'Имя KL04', 'Name KL04', 'Ім''я KL04'),
    ('UseNameAlg_KL05', 2432, -1, 3, 16, 2, 8, 'str', '', 'Имя KL05', 'Name KL05', 'Ім''я KL05'),
    ('UseNameAlg_KL06', 2440, -1, 3, 16, 2, 8, 'str', '', 'Имя KL06', 'Name KL06', 'Ім''я KL06'),
    ('UseNameAlg_KL07', 2448, -1, 3, 16, 2, 8, 'str', '', 'Имя KL07', 'Name KL07', 'Ім''я KL07'),
    ('UseNameAlg_KL08', 2456, -1, 3, 16, 2, 8, 'str', '', 'Имя KL08', 'Name KL08', 'Ім''я KL08'),
    ('UseNameAlg_KL09', 2464, -1, 3, 16, 2, 8, 'str', '', 'Имя KL09', 'Name KL09', 'Ім''я KL09'),
    ('UseNameAlg_KL10', 2472, -1, 3, 16, 2, 8, 'str', '', 'Имя KL10', 'Name KL10', 'Ім''я KL10'),
    ('UseNameAlg_KL11', 2480, -1, 3, 16, 2, 8, 'str', '', 'Имя KL11', 'Name KL11', 'Ім''я KL11'),
    ('UseNameAlg_KL12', 2488, -1, 3, 16, 2, 8, 'str', '', 'Имя KL12', 'Name KL12', 'Ім''я KL12'),
    ('UseNameAlg_KL13', 2496, -1, 3, 16, 2, 8, 'str', '', 'Имя KL13', 'Name KL13', 'Ім''я KL13'),
    ('UseNameAlg_KL14', 2504, -1, 3, 16, 2, 8, 'str', '', 'Имя KL14', 'Name KL14', 'Ім''я KL14'),
    ('UseNameAlg_KL15', 2512, -1, 3, 16, 2, 8, 'str', '', 'Имя KL15', 'Name KL15', 'Ім''я KL15'),
    ('UseNameAlg_KL16', 2520, -1, 3, 16, 2, 8, 'str', '', 'Имя KL16', 'Name KL16', 'Ім''я KL16'),
    ('UseNameAlg_KL17', 2528, -1, 3, 16, 2, 8, 'str', '', 'Имя KL17', 'Name KL17', 'Ім''я KL17'),
    ('UseNameAlg_KL18', 2536, -1, 3, 16, 2, 8, 'str', '', 'Имя KL18', 'Name KL18', 'Ім''я KL18'),
    ('UseNameAlg_KL19', 2544, -1, 3, 16, 2, 8, 'str', '', 'Имя KL19', 'Name KL19', 'Ім''я KL19'),
    ('UseNameAlg_KL20', 2552, -1, 3, 16, 2, 8, 'str', '', 'Имя KL20', 'Name KL20', 'Ім''я KL20'),
    ('UseNameAlg_KL21', 2560, -1, 3, 16, 2, 8, 'str', '', 'Имя KL21', 'Name KL21', 'Ім''я KL21'),
    ('UseNameAlg_KL22', 2568, -1, 3, 16, 2, 8, 'str', '', 'Имя KL22', 'Name KL22', 'Ім''я KL22'),
    ('UseNameAlg_KL23', 2576, -1, 3, 16, 2, 8, 'str', '', 'Имя KL23', 'Name KL23', 'Ім''я KL23'),
    ('UseNameAlg_KL24', 2584, -1, 3, 16, 2, 8, 'str', '', 'Имя KL24', 'Name KL24', 'Ім''я KL24'),
    ('UseNameAlg_KL25', 2592, -1, 3, 16, 2, 8, 'str', '', 'Имя KL25', 'Name KL25', 'Ім''я KL25'),
    ('UseNameAlg_KL26', 2600, -1, 3, 16, 2, 8, 'str', '', 'Имя KL26', 'Name KL26', 'Ім''я KL26'),
    ('UseNameAlg_KL27', 2608, -1, 3, 16, 2, 8, 'str', '', 'Имя KL27', 'Name KL27', 'Ім''я KL27'),
    ('UseNameAlg_KL28', 2616, -1, 3, 16, 2, 8, 'str', '', 'Имя KL28', 'Name KL28', 'Ім''я KL28'),
    ('UseNameAlg_KL29', 2624, -1, 3, 16, 2, 8, 'str', '', 'Имя KL29', 'Name KL29', 'Ім''я KL29'),
    ('UseNameAlg_KL30', 2632, -1, 3, 16, 2, 8, 'str', '', 'Имя KL30', 'Name KL30', 'Ім''я KL30'),
    ('UseNameAlg_KL31', 2640, -1, 3, 16, 2, 8, 'str', '', 'Имя KL31', 'Name KL31', 'Ім''я KL31'),
    ('UseNameAlg_KL32', 2648, -1, 3, 16, 2, 8, 'str', '', 'Имя KL32', 'Name KL32', 'Ім''я KL32'),
    ('UseNameAlg_KL33', 2656, -1, 3, 16, 2, 8, 'str', '', 'Имя KL33', 'Name KL33', 'Ім''я KL33'),
    ('UseNameAlg_KL34', 2664, -1, 3, 16, 2, 8, 'str', '', 'Имя KL34', 'Name KL34', 'Ім''я KL34'),
    ('UseNameAlg_KL35', 2672, -1, 3, 16, 2, 8, 'str', '', 'Имя KL35', 'Name KL35', 'Ім''я KL35'),
    ('UseNameAlg_KL36', 2680, -1, 3, 16, 2, 8, 'str', '', 'Имя KL36', 'Name KL36', 'Ім''я KL36'),
    ('UseNameAlg_KL37', 2688, -1, 3, 16, 2, 8, 'str', '', 'Имя KL37', 'Name KL37', 'Ім''я KL37'),
    ('UseNameAlg_KL38', 2696, -1, 3, 16, 2, 8, 'str', '', 'Имя KL38', 'Name KL38', 'Ім''я KL38'),
    ('UseNameAlg_KL39', 2704, -1, 3, 16, 2, 8, 'str', '', 'Имя KL39', 'Name KL39', 'Ім''я KL39'),
    ('UseNameAlg_KL40', 2712, -1, 3, 16, 2, 8, 'str', '', 'Имя KL40', 'Name KL40', 'Ім''я KL40'),
    ('UseNameAlg_DF1', 2720, -1, 3, 16, 2, 8, 'str', '', 'Имя DF1', 'Name DF1', 'Ім''я DF1'),
    ('UseNameAlg_DF2', 2728, -1, 3, 16, 2, 8, 'str', '', 'Имя DF2', 'Name DF2', 'Ім''я DF2'),
    ('UseNameAlg_DF3', 2736, -1, 3, 16, 2, 8, 'str', '', 'Имя DF3', 'Name DF3', 'Ім''я DF3'),
    ('UseNameAlg_DF4', 2744, -1, 3, 16, 2, 8, 'str', '', 'Имя DF4', 'Name DF4', 'Ім''я DF4'),
    ('UseNameAlg_DF5', 2752, -1, 3, 16, 2, 8, 'str', '', 'Имя DF5', 'Name DF5', 'Ім''я DF5'),
    ('UseNameAlg_DF6', 2760, -1, 3, 16, 2, 8, 'str', '', 'Имя DF6', 'Name DF6', 'Ім''я DF6'),
    ('UseNameAlg_DF7', 2768, -1, 3, 16, 2, 8, 'str', '', 'Имя DF7', 'Name DF7', 'Ім''я DF7'),
    ('UseNameAlg_DF8', 2776, -1, 3, 16, 2, 8, 'str', '', 'Имя DF8', 'Name DF8', 'Ім''я DF8'),
    ('UseNameAlg_DZMTZ1', 2784, -1, 3, 16, 2, 8, 'str', '', 'Имя ДЗ/МТЗ 1', 'Name DZ/MTZ 1', 'Ім''я ДЗ/МТЗ 1'),
    ('UseNameAlg_DZMTZ2', 2792, -1, 3, 16, 2, 8, 'str', '', 'Имя ДЗ/МТЗ 2', 'Name DZ/MTZ 2', 'Ім''я ДЗ/МТЗ 2'),
    ('UseNameAlg_DZMTZ3', 2800, -1, 3, 16, 2, 8, 'str', '', 'Имя ДЗ/МТЗ 3', 'Name DZ/MTZ 3', 'Ім''я ДЗ/МТЗ 3'),
    ('UseNameAlg_DZMTZ4', 2808, -1, 3, 16, 2, 8, 'str', '', 'Имя ДЗ/МТЗ 4', 'Name DZ/MTZ 4', 'Ім''я ДЗ/МТЗ 4'),
    ('UseNameAlg_DZMTZ5', 2816, -1, 3, 16, 2, 8, 'str', '', 'Имя ДЗ/МТЗ 5', 'Name DZ/MTZ 5', 'Ім''я ДЗ/МТЗ 5'),
    ('UseNameAlg_DZMTZ6', 2824, -1, 3, 16, 2, 8, 'str', '', 'Имя ДЗ/МТЗ 6', 'Name DZ/MTZ 6', 'Ім''я ДЗ/МТЗ 6'),
    ('UseNameAlg_DZMTZ7', 2832, -1, 3, 16, 2, 8, 'str', '', 'Имя ДЗ/МТЗ 7', 'Name DZ/MTZ 7', 'Ім''я ДЗ/МТЗ 7'),
    ('UseNameAlg_DZMTZ8', 2840, -1, 3, 16, 2, 8, 'str', '', 'Имя ДЗ/МТЗ 8', 'Name DZ/MTZ 8', 'Ім''я ДЗ/МТЗ 8'),
    ('UseNameAlg_TO1', 2848, -1, 3, 16, 2, 8, 'str', '', 'Имя ТО 1', 'Name TO 1', 'Ім''я ТО 1'),
    ('UseNameAlg_TO2', 2856, -1, 3, 16, 2, 8, 'str', '', 'Имя ТО 2', 'Name TO 2', 'Ім''я ТО 2'),
    ('UseNameAlg_ZN1', 2864, -1, 3, 16, 2, 8, 'str', '', 'Имя ЗН 1', 'Name ZN 1', 'Ім''я ЗН 1'),
    ('UseNameAlg_ZN2', 2872, -1, 3, 16, 2, 8, 'str', '', 'Имя ЗН 2', 'Name ZN 2', 'Ім''я ЗН 2'),
    ('UseNameAlg_DgZ1', 2880, -1, 3, 16, 2, 8, 'str', '', 'Имя ДгЗ 1', 'Name DgZ 1', 'Ім''я ДгЗ 1'),
    ('UseNameAlg_DgZ2', 2888, -1, 3, 16, 2, 8, 'str', '', 'Имя ДгЗ 2', 'Name DgZ 2', 'Ім''я ДгЗ 2'),
    ('UseNameAlg_LZSh', 2896, -1, 3, 16, 2, 8, 'str', '', 'Имя ЛЗШ', 'Name LZSh', 'Ім''я ЛЗШ'),
    ('UseNameAlg_ACRC1', 2904, -1, 3, 16, 2, 8, 'str', '', 'Имя АЧРС 1', 'Name ACRC 1', 'Ім''я АЧРС 1'),
    ('UseNameAlg_ACRC2', 2912, -1, 3, 16, 2, 8, 'str', '', 'Имя АЧРС 2', 'Name ACRC 2', 'Ім''я АЧРС 2'),
    ('UseNameAlg_CAPVC1', 2920, -1, 3, 16, 2, 8, 'str', '', 'Имя ЧАПВС 1', 'Name CAPVC 1', 'Ім''я ЧАПВС 1'),
    ('UseNameAlg_CAPVC2', 2928, -1, 3, 16, 2, 8, 'str', '', 'Имя ЧАПВС 2', 'Name CAPVC 2', 'Ім''я ЧАПВС 2'),
    ('UseNameAlg_UROV1', 2936, -1, 3, 16, 2, 8, 'str', '', 'Имя УРОВ 1', 'Name UROV 1', 'Ім''я УРОВ 1'),
    ('UseNameAlg_UROV2', 2944, -1, 3, 16, 2, 8, 'str', '', 'Имя УРОВ 2', 'Name UROV 2', 'Ім''я УРОВ 2'),
    ('UseNameAlg_KPM', 2952, -1, 3, 16, 2, 8, 'str', '', 'Имя КПМ', 'Name KPM', 'Ім''я КПМ'),
    ('UseNameAlg_APV', 2960, -1, 3, 16, 2, 8, 'str', '', 'Имя АПВ', 'Name APV', 'Ім''я АПВ'),
    ('UseNameAlg_KRV', 2968, -1, 3, 16, 2, 8, 'str', '', 'Имя КРВ', 'Name KRV', 'Ім''я КРВ'),
    ('UseNameAlg_BNN', 2976, -1, 3, 16, 2, 8, 'str', '', 'Имя БНН', 'Name BNN', 'Ім''я БНН'),
    ('UseNameAlg_ACR1', 2984, -1, 3, 16, 2, 8, 'str', '', 'Имя АЧР 1', 'Name ACR 1', 'Ім''я АЧР 1'),
    ('UseNameAlg_ACR2', 2992, -1, 3, 16, 2, 8, 'str', '', 'Имя АЧР 2', 'Name ACR 2', 'Ім''я АЧР 2'),
    ('UseNameAlg_CAPV1', 3000, -1, 3, 16, 2, 8, 'str', '', 'Имя ЧАПВ 1', 'Name CAPV 1', 'Ім''я ЧАПВ 1'),
    ('UseNameAlg_CAPV2', 3008, -1, 3, 16, 2, 8, 'str', '', 'Имя ЧАПВ 2', 'Name CAPV 2', 'Ім''я ЧАПВ 2');

-- Types.
INSERT INTO TypeNumber (NumName, MinValue, MaxValue, IntPart, realPart, Step, Multiplier, Format) VALUES
    ('NUM_VER', 0, 65535, 2, 0, 1, 0.01, NULL),
    ('NUM_PSWD', 0, 9999, 2, 0, 1, 1, NULL),
    ('tnKT', 1, 10000, 2, 0, 1, 1, NULL),
    ('tnGYST', 0, 10, 2, 0, 1, 1, NULL),
    ('tnOscT', 100, 10000, 2, 0, 100, 1, NULL),
    ('tnT', 0, 30000, 2, 0, 1, 0.01, '%.2f'),
    ('tnI', 0, 20000, 2, 0, 1, 0.01, '%.2f'),
    ('tnU', 0, 2000, 2, 0, 1, 0.1, '%.1f'),
    ('tnN', 0, 65535, 2, 0, 1, 1, NULL),
    ('tnZ', 0, 25000, 2, 0, 1, 0.01, '%.2f'),
    ('tnAngle', 0, 90, 2, 0, 1, 1, NULL),
    ('tnF', 4500, 5500, 2, 0, 1, 0.01, '%.2f');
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
    ('lstCGroup', 1, 'Группа 1', 'Group 1', 'Група 1'), ('lstCGroup', 2, 'Группа 2', 'Group 2', 'Група 2'),
    ('lstKLMode', 0, 'Импульсный', 'Pulse', 'Імпульсний'), ('lstKLMode', 1, 'Потенциальный', 'Potential', 'Потенціальний'),
    ('lstKLMode', 2, 'С фиксацией', 'Latched', 'З фіксацією'), ('lstKLMode', 3, 'Двойной импульс', 'Double pulse', 'Подвійний імпульс'),
    ('lstDFMode', 0, 'И', 'AND', 'І'), ('lstDFMode', 1, 'ИЛИ', 'OR', 'АБО'),
    ('lstDZMTZMode', 0, 'Выведено', 'Off', 'Виведено'), ('lstDZMTZMode', 1, 'МТЗ', 'Overcurrent', 'МСЗ'),
    ('lstDZMTZMode', 2, 'ДЗ', 'Distance', 'ДЗ'), ('lstDZMTZMode', 3, 'ДЗ и МТЗ', 'Distance and overcurrent', 'ДЗ і МСЗ'),
    ('lstSetMode', 0, 'Выведено', 'Off', 'Виведено'), ('lstSetMode', 1, 'Введено', 'On', 'Введено');
INSERT INTO TypeList (ListName, Value, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 44)
SELECT 'lstsOffDIs', k, 'DI' || k, 'DI' || k, 'DI' || k FROM n
UNION ALL SELECT 'lstsOffDIsPN', k, 'DI' || k, 'DI' || k, 'DI' || k FROM n
UNION ALL SELECT 'lstsDIs', k - 1, printf('DI%02d', k), printf('DI%02d', k), printf('DI%02d', k) FROM n
UNION ALL SELECT 'lstsOffKLs', k, 'KL' || k, 'KL' || k, 'KL' || k FROM n WHERE k <= 40
UNION ALL SELECT 'lstsOffPRs', k, 'Защ. ' || k, 'Prot. ' || k, 'Зах. ' || k FROM n WHERE k <= 29;
-- What each bit of the breaker, disconnector, LED and event words stands for.
CREATE TEMP TABLE GHTBits (Type TEXT, Bit INTEGER, Ru TEXT, En TEXT, Ua TEXT);
INSERT INTO GHTBits VALUES
    ('bfsCVVOn', 0, 'От входа', 'By input', 'Від входу'), ('bfsCVVOn', 1, 'От кнопки', 'By key', 'Від кнопки'),
    ('bfsCVVOn', 2, 'По ТУ', 'By telecontrol', 'За ТК'), ('bfsCVVOn', 3, 'От АПВ', 'By AR', 'Від АПВ'),
    ('bfsCVVOn', 4, 'От АВР', 'By ATS', 'Від АВР'),
    ('bfsCVVOn', 5, 'Блокировка от РПВ', 'Block by closed position', 'Блокування від РПВ'),
    ('bfsCVVOn', 6, 'Блокировка от неисправности', 'Block by fault', 'Блокування від несправності'),
    ('bfsCVVOn', 7, 'Контроль положения ЛР', 'Line disconnector position check', 'Контроль положення ЛР'),
    ('bfsCVVOff', 0, 'От кнопки', 'By key', 'Від кнопки'), ('bfsCVVOff', 1, 'По ТУ', 'By telecontrol', 'За ТК'),
    ('bfsCVVOff', 2, 'От АЧР', 'By UFLS', 'Від АЧР'), ('bfsCVVOff', 3, 'От УРОВ', 'By breaker failure', 'Від ПРВВ'),
    ('bfsCVVOff', 4, 'От входа', 'By input', 'Від входу'),
    ('bfsCVVOff', 5, 'Блокировка от РПО', 'Block by open position', 'Блокування від РПО'),
    ('bfsCVVOff', 6, 'Блокировка от неисправности', 'Block by fault', 'Блокування від несправності'),
    ('bfsCVVOff', 7, 'Контроль положения ЛР', 'Line disconnector position check', 'Контроль положення ЛР'),
    ('bfRzedModes', 0, 'Включение от кнопки', 'Close by key', 'Увімкнення від кнопки'),
    ('bfRzedModes', 1, 'Отключение от кнопки', 'Open by key', 'Вимкнення від кнопки'),
    ('bfRzedModes', 2, 'Включение по ТУ', 'Close by telecontrol', 'Увімкнення за ТК'),
    ('bfRzedModes', 3, 'Отключение по ТУ', 'Open by telecontrol', 'Вимкнення за ТК'),
    ('bfRzedModes', 4, 'Контроль цепей ЭМ', 'Coil circuit check', 'Контроль кіл ЕМ'),
    ('bfBNN1Mode', 0, 'БНН', 'VTS', 'БНН'), ('bfBNN1Mode', 1, 'По напряжению небаланса', 'By unbalance voltage', 'За напругою небалансу'),
    ('bfBNN1Mode', 2, 'По обратной последовательности', 'By negative sequence', 'За зворотною послідовністю'),
    ('bfBNN1Mode', 3, 'По дискретному входу', 'By discrete input', 'За дискретним входом'),
    ('bfEvVV', 0, 'Включение ВВ', 'Breaker close', 'Увімкнення ВВ'), ('bfEvVV', 1, 'Отключение ВВ', 'Breaker open', 'Вимкнення ВВ'),
    ('bfEvVV', 2, 'Аварийное отключение ВВ', 'Breaker trip', 'Аварійне вимкнення ВВ'),
    ('bfEvVV', 3, 'Неисправность цепей ЭВ', 'Closing coil circuit fault', 'Несправність кіл ЕВ'),
    ('bfEvVV', 4, 'Неисправность цепей ЭО', 'Trip coil circuit fault', 'Несправність кіл ЕО'),
    ('bfEvVV', 5, 'Отказ выключателя', 'Breaker failure', 'Відмова вимикача'),
    ('bfEvVV', 6, 'Включение по ТУ', 'Close by telecontrol', 'Увімкнення за ТК'),
    ('bfEvVV', 7, 'Отключение по ТУ', 'Open by telecontrol', 'Вимкнення за ТК'),
    ('bfEvREState', 0, 'ОР включён', 'Bypass disconnector closed', 'ОР увімкнено'),
    ('bfEvREState', 1, 'ОР отключён', 'Bypass disconnector open', 'ОР вимкнено'),
    ('bfEvREState', 2, 'ОР: положение не определено', 'Bypass disconnector: position undefined', 'ОР: положення не визначене'),
    ('bfEvREState', 3, 'ЛР включён', 'Line disconnector closed', 'ЛР увімкнено'),
    ('bfEvREState', 4, 'ЛР отключён', 'Line disconnector open', 'ЛР вимкнено'),
    ('bfEvREState', 5, 'ЛР: положение не определено', 'Line disconnector: position undefined', 'ЛР: положення не визначене'),
    ('bfEvREState', 6, 'ОР: неисправность цепей ЭМ', 'Bypass disconnector: coil circuit fault', 'ОР: несправність кіл ЕМ'),
    ('bfEvREState', 7, 'ЛР: неисправность цепей ЭМ', 'Line disconnector: coil circuit fault', 'ЛР: несправність кіл ЕМ'),
    ('bfEvREContr', 0, 'Команда включения ОР', 'Bypass disconnector close command', 'Команда ввімкнення ОР'),
    ('bfEvREContr', 1, 'Команда отключения ОР', 'Bypass disconnector open command', 'Команда вимкнення ОР'),
    ('bfEvREContr', 2, 'Включение ОР по ТУ', 'Bypass disconnector close by telecontrol', 'Увімкнення ОР за ТК'),
    ('bfEvREContr', 3, 'Отключение ОР по ТУ', 'Bypass disconnector open by telecontrol', 'Вимкнення ОР за ТК'),
    ('bfEvREContr', 4, 'Команда включения ЛР', 'Line disconnector close command', 'Команда ввімкнення ЛР'),
    ('bfEvREContr', 5, 'Команда отключения ЛР', 'Line disconnector open command', 'Команда вимкнення ЛР'),
    ('bfEvREContr', 6, 'Включение ЛР по ТУ', 'Line disconnector close by telecontrol', 'Увімкнення ЛР за ТК'),
    ('bfEvREContr', 7, 'Отключение ЛР по ТУ', 'Line disconnector open by telecontrol', 'Вимкнення ЛР за ТК'),
    ('bfEvREOther', 0, 'Отказ ОР', 'Bypass disconnector failure', 'Відмова ОР'),
    ('bfEvREOther', 1, 'Отказ ЛР', 'Line disconnector failure', 'Відмова ЛР'),
    ('bfEvAPV', 0, 'Пуск АПВ', 'AR start', 'Пуск АПВ'), ('bfEvAPV', 1, 'Работа 1-го цикла', 'First shot', 'Робота 1-го циклу'),
    ('bfEvAPV', 2, 'Работа 2-го цикла', 'Second shot', 'Робота 2-го циклу'),
    ('bfEvAPV', 3, 'Успешное АПВ', 'Successful AR', 'Успішне АПВ'), ('bfEvAPV', 4, 'Блокировка АПВ', 'AR blocked', 'Блокування АПВ'),
    ('bfEvComb', 0, 'По скорости изменения частоты', 'Frequency rate', 'За швидкістю зміни частоти'),
    ('bfEvComb', 1, 'По 2 гармонике тока фидера 1', 'Second harmonic of feeder 1 current', 'За 2 гармонікою струму фідера 1'),
    ('bfEvComb', 2, 'По 2 гармонике тока фидера 2', 'Second harmonic of feeder 2 current', 'За 2 гармонікою струму фідера 2'),
    ('bfEvComb', 3, 'По 3 гармонике тока фидера 1', 'Third harmonic of feeder 1 current', 'За 3 гармонікою струму фідера 1'),
    ('bfEvComb', 4, 'По 3 гармонике тока фидера 2', 'Third harmonic of feeder 2 current', 'За 3 гармонікою струму фідера 2'),
    ('bfEvComb', 5, 'По снижению частоты напряжения фидера 1', 'Underfrequency of feeder 1 voltage', 'За зниженням частоти напруги фідера 1'),
    ('bfEvComb', 6, 'По снижению частоты напряжения шин', 'Underfrequency of busbar voltage', 'За зниженням частоти напруги шин'),
    ('bfEvComb', 7, 'По напряжению фидера 1', 'Feeder 1 voltage', 'За напругою фідера 1'),
    ('bfEvComb', 8, 'По напряжению шин', 'Busbar voltage', 'За напругою шин');
-- Bit types: one row per bit, each bit a yes/no state.
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
WITH RECURSIVE b(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM b WHERE k < 43)
SELECT 'bfsDIs', k, 'lstBit', 'DI' || (k + 1), 'DI' || (k + 1), 'DI' || (k + 1) FROM b
UNION ALL SELECT 'Osc_bfsDIs_State', k, 'lstBit', 'DI' || (k + 1), 'DI' || (k + 1), 'DI' || (k + 1) FROM b
UNION ALL SELECT 'bfsKLs', k, 'lstBit', 'KL' || (k + 1), 'KL' || (k + 1), 'KL' || (k + 1) FROM b WHERE k < 40
UNION ALL SELECT 'bfsTCs', k, 'lstBit', 'ТУ ' || (k + 1), 'TC ' || (k + 1), 'ТК ' || (k + 1) FROM b WHERE k < 40
UNION ALL SELECT 'bfsPRs', k, 'lstBit', 'Защ. ' || (k + 1), 'Prot. ' || (k + 1), 'Зах. ' || (k + 1) FROM b WHERE k < 29
UNION ALL SELECT 'bfsVDs', k, 'lstBit', 'VD' || (k + 1), 'VD' || (k + 1), 'VD' || (k + 1) FROM b WHERE k < 14
UNION ALL SELECT 'bfVDModes', k, 'lstVDMode', 'VD' || (k + 1), 'VD' || (k + 1), 'VD' || (k + 1) FROM b WHERE k < 14
UNION ALL SELECT 'bfVDColors', k, 'lstVDColor', 'VD' || (k + 1), 'VD' || (k + 1), 'VD' || (k + 1) FROM b WHERE k < 14
UNION ALL SELECT 'bfsDFs', k, 'lstBit', 'Д.Ф.' || (k + 1), 'DF' || (k + 1), 'Д.Ф.' || (k + 1) FROM b WHERE k < 8
UNION ALL SELECT 'bfsAcce', k, 'lstBit', 'ДЗ/МТЗ ' || (k + 1), 'DZ/MTZ ' || (k + 1), 'ДЗ/МТЗ ' || (k + 1) FROM b WHERE k < 8
UNION ALL SELECT 'bftProtectionsB1', k, 'lstBit', 'ДЗ/МТЗ ' || (k + 1), 'DZ/MTZ ' || (k + 1), 'ДЗ/МТЗ ' || (k + 1) FROM b WHERE k < 8
UNION ALL SELECT 'bftProtectionsB2', k, 'lstBit', 'Ускор. ДЗ/МТЗ ' || (k + 1), 'Accel. DZ/MTZ ' || (k + 1), 'Приск. ДЗ/МТЗ ' || (k + 1) FROM b WHERE k < 8
UNION ALL SELECT 'bfsDFInv', k, 'lstBit', printf('Вход %02d', k + 1), printf('Input %02d', k + 1), printf('Вхід %02d', k + 1) FROM b WHERE k < 16
UNION ALL SELECT 'bfsLogicKL', k, 'lstBit', 'Бит ' || k, 'Bit ' || k, 'Біт ' || k FROM b WHERE k < 6
UNION ALL SELECT 'bfsLkz', k, 'lstBit', CASE WHEN k < 8 THEN 'ДЗ/МТЗ ' || (k + 1) ELSE 'ТО ' || (k - 7) END,
                 CASE WHEN k < 8 THEN 'Distance/overcurrent ' || (k + 1) ELSE 'Instantaneous overcurrent ' || (k - 7) END,
                 CASE WHEN k < 8 THEN 'ДЗ/МСЗ ' || (k + 1) ELSE 'СВ ' || (k - 7) END FROM b WHERE k < 10
UNION ALL SELECT 'bfsPuskPRs', k, 'lstBit',
                 CASE WHEN k < 8 THEN 'ДЗ/МТЗ ' || (k + 1) WHEN k < 10 THEN 'ТО ' || (k - 7) WHEN k < 12 THEN 'ЗН ' || (k - 9)
                      WHEN k < 14 THEN 'ДгЗ ' || (k - 11) ELSE 'ЛЗШ' END,
                 CASE WHEN k < 8 THEN 'Distance/overcurrent ' || (k + 1) WHEN k < 10 THEN 'Instantaneous overcurrent ' || (k - 7)
                      WHEN k < 12 THEN 'Voltage ' || (k - 9) WHEN k < 14 THEN 'Arc protection ' || (k - 11) ELSE 'Bus blocking' END,
                 CASE WHEN k < 8 THEN 'ДЗ/МСЗ ' || (k + 1) WHEN k < 10 THEN 'СВ ' || (k - 7) WHEN k < 12 THEN 'ЗН ' || (k - 9)
                      WHEN k < 14 THEN 'ДгЗ ' || (k - 11) ELSE 'ЛЗШ' END FROM b WHERE k < 15
UNION ALL SELECT 'bfResolutionTC', k, 'lstBit', CASE k WHEN 0 THEN 'Разрешение ТУ' ELSE 'Пуск осциллографа от ТУ' END,
                 CASE k WHEN 0 THEN 'Telecontrol permitted' ELSE 'Oscillograph start by telecontrol' END,
                 CASE k WHEN 0 THEN 'Дозвіл ТК' ELSE 'Пуск осцилографа від ТК' END FROM b WHERE k < 2
UNION ALL SELECT 'bfSet' || Code || Tail, Bit, 'lstBit', Ru, En, Ua FROM SetBits
UNION ALL SELECT Type, Bit, 'lstBit', Ru, En, Ua FROM GHTBits
UNION ALL SELECT 'bfKRVFL', 0, 'lstBit', 'Контроль ресурса', 'Resource check', 'Контроль ресурсу'
UNION ALL SELECT 'bfAddFlags', 0, 'lstBit', 'Дополнительный флаг', 'Additional flag', 'Додатковий прапор';

-- Emulation values; the relay's settings image is the same for every UST_ register.
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst)
SELECT Name, zeroblob(Size * Count), 1, NULL, 0 FROM AddressMap;
CREATE TEMP TABLE GHTValues (RegName TEXT PRIMARY KEY, Data BLOB);
INSERT INTO GHTValues VALUES
    ('INFO_DEVNAME', X'4B563631302D47485420202020202020'),
    ('INFO_COD', X'0102040401010000'),
    ('INFO_SN', X'0001E240'),
    ('INFO_VERCPU', X'007B'),
    ('INFO_VERAI', X'002D'),
    ('INFO_VERPW', X'007E'),
    ('INFO_INITFLAG', X'8100'),
    ('INFO_UstInfo', X'0001'),
    ('UST_ToAI_TCCGr', X'0001'),
    ('SET_STATION', X'CFD120D1E5E2E5F0EDE0FF2020202020'),
    ('SET_LINK', X'D4E8E4E5F02031322020202020202020'),
    ('SET_PSWD', X'0007'),
    ('MB_VERDI12', X'0205'),
    ('MB_VERDI34', X'0100'),
    ('UST_ToAI_KT_KttF1', X'00C8'),
    ('UST_ToAI_KT_KttF2', X'00C8'),
    ('UST_ToAI_KT_KtnF1', X'0064'),
    ('UST_ToAI_KT_KtnSh', X'0064'),
    ('UST_ToAI_GYST', X'0005'),
    ('UST_CGroup_GRP', X'0001'),
    ('UST_OSC_TZAP', X'05DC'),
    ('UST_ToAI_KRV_Nonom', X'2710'),
    ('UST_GRP01_ToAI_DZMTZ1_Mode', X'0001'),
    ('UST_GRP01_ToAI_DZMTZ1_IsrbMTZ', X'01F4'),
    ('UST_GRP02_ToAI_DZMTZ1_Mode', X'0001'),
    ('UST_GRP02_ToAI_DZMTZ1_IsrbMTZ', X'03E8');
-- Frequencies start at 50.00 Hz, the bottom of nothing else.
INSERT OR REPLACE INTO GHTValues
SELECT Name, X'1388' FROM AddressMap WHERE TypeName = 'tnF';
-- The user names are blank, the first distance/overcurrent stage's reads "Ввод 1" (Windows-1251).
INSERT OR REPLACE INTO GHTValues
SELECT Name, X'20202020202020202020202020202020' FROM AddressMap WHERE Name LIKE 'UseNameAlg\_%' ESCAPE '\';
INSERT OR REPLACE INTO GHTValues VALUES ('UseNameAlg_DZMTZ1', X'C2E2EEE4203120202020202020202020');
UPDATE RegData SET EmulData = (SELECT Data FROM GHTValues v WHERE v.RegName = RegData.RegName)
WHERE RegName IN (SELECT RegName FROM GHTValues);
UPDATE RegData SET DevUst = 1, DevUstData = EmulData WHERE RegName LIKE 'UST\_%' ESCAPE '\';

-- How the order code reads, per program language.
INSERT INTO Storage (Section, "Key", Value) VALUES
    ('KV_Init', 'DevCodeInfo_Ru', '{"DevCode":[{"NumbersPos":"3","Caption":"Платы KL","Values":{"1":"1 плата","2":"2 платы","3":"3 платы","4":"4 платы"}},{"NumbersPos":"4","Caption":"Платы DI","Values":{"1":"1 плата","2":"2 платы","3":"3 платы","4":"4 платы"}},{"NumbersPos":"5|6","Caption":"Плата связи","Values":{"1|1":"Нет","2|2":"Без GOOSE","2|3":"С GOOSE"}}]}'),
    ('KV_Init', 'DevCodeInfo_En', '{"DevCode":[{"NumbersPos":"3","Caption":"KL boards","Values":{"1":"1 board","2":"2 boards","3":"3 boards","4":"4 boards"}},{"NumbersPos":"4","Caption":"DI boards","Values":{"1":"1 board","2":"2 boards","3":"3 boards","4":"4 boards"}},{"NumbersPos":"5|6","Caption":"Communication board","Values":{"1|1":"None","2|2":"Without GOOSE","2|3":"With GOOSE"}}]}'),
    ('KV_Init', 'DevCodeInfo_Ua', '{"DevCode":[{"NumbersPos":"3","Caption":"Плати KL","Values":{"1":"1 плата","2":"2 плати","3":"3 плати","4":"4 плати"}},{"NumbersPos":"4","Caption":"Плати DI","Values":{"1":"1 плата","2":"2 плати","3":"3 плати","4":"4 плати"}},{"NumbersPos":"5|6","Caption":"Плата зв''язку","Values":{"1|1":"Немає","2|2":"Без GOOSE","2|3":"З GOOSE"}}]}');

-- The measurement page: input, relay and LED states (0/1) from 0x400, 0x430 and 0x460, the relay commands
-- from 0x470 and the other commands from 0x4A0 (written one at a time), the breaker position word, the
-- device clock at 0x4B0 and the four measured values from 0x4C0.
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 44)
SELECT printf('MEAS_DI%02d', k), 1023 + k, k, 3, 0, 2, 1, 'num', 'tnState', 'Состояние DI' || k, 'State of DI' || k, 'Стан DI' || k FROM n
UNION ALL SELECT printf('MEAS_KL%02d', k), 1071 + k, k, 3, 0, 2, 1, 'num', 'tnState', 'Состояние KL' || k, 'State of KL' || k, 'Стан KL' || k FROM n WHERE k <= 40
UNION ALL SELECT printf('MEAS_VD%02d', k), 1119 + k, k, 3, 0, 2, 1, 'num', 'tnState', 'Состояние VD' || k, 'State of VD' || k, 'Стан VD' || k FROM n WHERE k <= 16
UNION ALL SELECT printf('TU_KL%02d', k), 1135 + k, k, 3, 6, 2, 1, 'num', 'tnState', 'ТУ KL' || k, 'TC KL' || k, 'ТК KL' || k FROM n WHERE k <= 40;
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('TU_Q_On', 1184, -1, 3, 6, 2, 1, 'num', 'tnState', 'Включить выключатель', 'Close the breaker', 'Увімкнути вимикач'),
    ('TU_Q_Off', 1185, -1, 3, 6, 2, 1, 'num', 'tnState', 'Отключить выключатель', 'Open the breaker', 'Вимкнути вимикач'),
    ('TU_Kvit', 1186, -1, 3, 6, 2, 1, 'num', 'tnState', 'Квитирование', 'Acknowledgement', 'Квитування'),
    ('TU_OscilStart', 1187, -1, 3, 6, 2, 1, 'num', 'tnState', 'Пуск осциллографа', 'Oscillograph start', 'Пуск осцилографа'),
    ('STATUS_DI_33_44_RPO', 1188, -1, 3, 0, 2, 1, 'bit', 'bfStatusDI33_44', 'Состояние DI33-DI44, РПО', 'State of DI33-DI44, breaker open', 'Стан DI33-DI44, РПО'),
    ('Meas_DateTime_YearMonth', 1200, -1, 3, 16, 2, 1, 'none', '', 'Год, месяц', 'Year, month', 'Рік, місяць'),
    ('Meas_DateTime_DayHour', 1201, -1, 3, 16, 2, 1, 'none', '', 'День, час', 'Day, hour', 'День, година'),
    ('Meas_DateTime_MinSec', 1202, -1, 3, 16, 2, 1, 'none', '', 'Минуты, секунды', 'Minutes, seconds', 'Хвилини, секунди'),
    ('MEAS_If1', 1216, -1, 3, 0, 2, 1, 'num', 'tnMeasI', 'If1', 'If1', 'If1'),
    ('MEAS_If2', 1217, -1, 3, 0, 2, 1, 'num', 'tnMeasI', 'If2', 'If2', 'If2'),
    ('MEAS_Uf1', 1218, -1, 3, 0, 2, 1, 'num', 'tnMeasU', 'Uf1', 'Uf1', 'Uf1'),
    ('MEAS_Ush', 1219, -1, 3, 0, 2, 1, 'num', 'tnMeasU', 'Ush', 'Ush', 'Ush');
-- The telemeasurement list: the feeder currents with their CT ratios, the feeder and busbar voltages with
-- their VT ratios.
INSERT INTO AnalogChannels (Id, IndexInTeleMease, RegName, Caption_Ru, Caption_En, Caption_Ua, KTRegName,
                            UnitPrim_Ru, UnitPrim_En, UnitPrim_Ua, UnitPrimFormat, UnitSec_Ru, UnitSec_En, UnitSec_Ua,
                            UnitSecFormat, KUnit, Phase, Chanel, Visible)
VALUES
    (1, 1, 'MEAS_If1', 'If1', 'If1', 'If1', 'UST_ToAI_KT_KttF1', 'А', 'A', 'А', '%.2f', 'А', 'A', 'А', '%.2f', 1, 'A', 'I', 1),
    (2, 2, 'MEAS_If2', 'If2', 'If2', 'If2', 'UST_ToAI_KT_KttF2', 'А', 'A', 'А', '%.2f', 'А', 'A', 'А', '%.2f', 1, 'A', 'I', 1),
    (3, 3, 'MEAS_Uf1', 'Uf1', 'Uf1', 'Uf1', 'UST_ToAI_KT_KtnF1', 'кВ', 'kV', 'кВ', '%.2f', 'В', 'V', 'В', '%.1f', 1000, 'A', 'U', 1),
    (4, 4, 'MEAS_Ush', 'Ush', 'Ush', 'Ush', 'UST_ToAI_KT_KtnSh', 'кВ', 'kV', 'кВ', '%.2f', 'В', 'V', 'В', '%.1f', 1000, 'A', 'U', 1);
INSERT INTO TypeNumber (NumName, MinValue, MaxValue, IntPart, realPart, Step, Multiplier, Format) VALUES
    ('tnState', 0, 1, 2, 0, 1, 1, NULL),
    ('tnMeasI', 0, 65535, 2, 0, 1, 0.01, '%.2f'),
    ('tnMeasU', 0, 65535, 2, 0, 1, 0.1, '%.1f');
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
WITH RECURSIVE b(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM b WHERE k < 15)
SELECT 'bfStatusDI33_44', k, 'lstBit', CASE WHEN k < 12 THEN 'DI' || (k + 33) WHEN k = 12 THEN 'РПО' WHEN k = 13 THEN 'РПВ' ELSE 'Резерв' END,
       CASE WHEN k < 12 THEN 'DI' || (k + 33) WHEN k = 12 THEN 'Breaker open' WHEN k = 13 THEN 'Breaker closed' ELSE 'Spare' END,
       CASE WHEN k < 12 THEN 'DI' || (k + 33) WHEN k = 12 THEN 'РПО' WHEN k = 13 THEN 'РПВ' ELSE 'Резерв' END FROM b;
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst)
SELECT Name, zeroblob(Size * Count), 1, NULL, 0 FROM AddressMap WHERE Name NOT IN (SELECT RegName FROM RegData);
-- Emulated: DI02, KL05 and VD03 on, the remote command of KL05 on, 05.03.2024 10:20:30, LED 12 green,
-- If1 1.00 A and Uf1 57.7 V.
UPDATE RegData SET EmulData = CASE RegName
        WHEN 'Meas_DateTime_YearMonth' THEN X'1803' WHEN 'Meas_DateTime_DayHour' THEN X'050A'
        WHEN 'Meas_DateTime_MinSec' THEN X'141E' WHEN 'MEAS_If1' THEN X'0064' WHEN 'MEAS_Uf1' THEN X'0241'
        ELSE X'0001' END
WHERE RegName IN ('MEAS_DI02', 'MEAS_KL05', 'MEAS_VD03', 'TU_KL05', 'Meas_DateTime_YearMonth', 'Meas_DateTime_DayHour',
                  'Meas_DateTime_MinSec', 'MEAS_If1', 'MEAS_Uf1');
UPDATE RegData SET EmulData = X'0008', DevUstData = X'0008' WHERE RegName = 'UST_VD_Colors';
-- The relay's logic bits, named as the family's relays name them (the reset bits are the ones the relay
-- page's reset items use).
WITH t(k, Ru, En, Ua) AS (VALUES
    (0, 'Логика', 'Logic', 'Логіка'), (1, 'Инверсия выхода', 'Output inversion', 'Інверсія виходу'),
    (2, 'Управление по ТУ', 'Telecontrol', 'Керування за ТК'),
    (3, 'Сброс квитированием', 'Reset by acknowledgement', 'Скидання квитуванням'),
    (4, 'Сброс по вкл. ВВ', 'Reset on breaker close', 'Скидання за ввімк. ВВ'),
    (5, 'Сброс по откл. ВВ', 'Reset on breaker open', 'Скидання за вимк. ВВ'))
UPDATE TypeBinary SET Ru = (SELECT t.Ru FROM t WHERE t.k = TypeBinary.Count),
                      En = (SELECT t.En FROM t WHERE t.k = TypeBinary.Count),
                      Ua = (SELECT t.Ua FROM t WHERE t.k = TypeBinary.Count)
WHERE BinName = 'bfsLogicKL' AND Count BETWEEN 0 AND 5;
-- English and Ukrainian captions name the functions in their own language ("Block distance/overcurrent 1",
-- "Блок. ДЗ/МСЗ 1"), as the function list does; the rows above name them by their codes. Each word is
-- replaced in turn, longer codes first, and only as a whole word.
CREATE TEMP TABLE GHTFnWords (Lang TEXT, Ord INTEGER, Code TEXT, Word TEXT);
INSERT INTO GHTFnWords VALUES
    ('En', 1, 'CAPVC', 'UFLS special reclose'), ('En', 2, 'ACRC', 'UFLS special'), ('En', 3, 'DgZN', 'arc protection'),
    ('En', 4, 'DgZ', 'arc protection'), ('En', 5, 'DZ/MTZ', 'distance/overcurrent'), ('En', 6, 'CAPV', 'UFLS reclose'),
    ('En', 7, 'ACR', 'UFLS'), ('En', 8, 'UROV', 'breaker failure'), ('En', 9, 'LZSh', 'bus blocking'),
    ('En', 10, 'KPM', 'power direction check'), ('En', 11, 'APV', 'auto-reclose'), ('En', 12, 'BNN', 'VTS'),
    ('En', 13, 'KRV', 'breaker wear'), ('En', 14, 'TO', 'instantaneous overcurrent'), ('En', 15, 'ZN', 'voltage'),
    ('Ua', 1, 'ДЗ/МТЗ', 'ДЗ/МСЗ'), ('Ua', 2, 'МТЗ', 'МСЗ'), ('Ua', 3, 'ТО', 'СВ'), ('Ua', 4, 'УРОВ', 'ПРВВ');
CREATE TEMP TABLE GHTWorded AS
WITH RECURSIVE t(Tab, Id, Lang, Ord, Txt) AS (
    SELECT 'AddressMap', rowid, 'En', 0, ' ' || En || ' ' FROM AddressMap
    UNION ALL SELECT 'AddressMap', rowid, 'Ua', 0, ' ' || Ua || ' ' FROM AddressMap
    UNION ALL SELECT 'TypeBinary', rowid, 'En', 0, ' ' || En || ' ' FROM TypeBinary
    UNION ALL SELECT 'TypeBinary', rowid, 'Ua', 0, ' ' || Ua || ' ' FROM TypeBinary
    UNION ALL SELECT t.Tab, t.Id, t.Lang, t.Ord + 1, replace(t.Txt, ' ' || w.Code || ' ', ' ' || w.Word || ' ')
    FROM t JOIN GHTFnWords AS w ON w.Lang = t.Lang AND w.Ord = t.Ord + 1)
SELECT Tab, Id, Lang, trim(Txt) AS Txt FROM t
WHERE NOT EXISTS (SELECT 1 FROM GHTFnWords AS w WHERE w.Lang = t.Lang AND w.Ord = t.Ord + 1);
-- A caption begins with a capital letter.
UPDATE GHTWorded SET Txt = upper(substr(Txt, 1, 1)) || substr(Txt, 2) WHERE Lang = 'En';
UPDATE AddressMap SET En = w.Txt FROM GHTWorded AS w WHERE w.Tab = 'AddressMap' AND w.Lang = 'En' AND w.Id = AddressMap.rowid;
UPDATE AddressMap SET Ua = w.Txt FROM GHTWorded AS w WHERE w.Tab = 'AddressMap' AND w.Lang = 'Ua' AND w.Id = AddressMap.rowid;
UPDATE TypeBinary SET En = w.Txt FROM GHTWorded AS w WHERE w.Tab = 'TypeBinary' AND w.Lang = 'En' AND w.Id = TypeBinary.rowid;
UPDATE TypeBinary SET Ua = w.Txt FROM GHTWorded AS w WHERE w.Tab = 'TypeBinary' AND w.Lang = 'Ua' AND w.Id = TypeBinary.rowid;
COMMIT;
