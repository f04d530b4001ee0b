-- The KV610-VS6 model (transformer differential protection, three sides), after KV610_Base.sql: its
-- identity and ratios, the two setting groups, the assignment registers, inputs, relays and LEDs, their
-- types and the emulated relay's values. Registers are two bytes, read with 3 and written with 16 unless
-- noted. Blocks: identification 0, ratios 40, setting group g from 256 + 512 (g - 1), assignment 0x0600,
-- input n from 0x1000 + 32 (n - 1), relay k from 0x2000 + 128 (k - 1), LED n from 0x3400 + 32 (n - 1),
-- the LEDs' common registers from 0x3600. KV610_VS6_Old.sql follows for relays before CPU firmware 0.089.
PRAGMA encoding = 'UTF-8';
BEGIN TRANSACTION;
INSERT INTO Storage (Section, "Key", Value) VALUES ('Model', 'Version', '2'), ('Model', 'Generation', '0.089');

-- The class captions the language object reads from the model database.
CREATE TABLE IF NOT EXISTS Language (
    DevName VARCHAR(50),
    FormName VARCHAR(50) NOT NULL,
    ElementName VARCHAR(50) NOT NULL,
    Name VARCHAR(50) NOT NULL,
    Type VARCHAR(15) NOT NULL DEFAULT 'string',
    Ru TEXT,
    En TEXT,
    Ua TEXT
);

INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('INFO_DEVNAME', 0, -1, 3, 0, 2, 8, 'str', '', 'Наименование устройства', 'Device name', 'Найменування пристрою'),
    ('INFO_COD', 8, -1, 3, 16, 2, 4, 'none', '', 'Спецификация', 'Specification', 'Специфікація'),
    ('INFO_SN', 12, -1, 3, 16, 2, 2, 'none', '', 'Серийный номер', 'Serial number', 'Серійний номер'),
    ('INFO_VERCPU', 14, -1, 3, 16, 2, 1, 'num', 'NUM_VER3', 'Версия ПО CPU', 'CPU software', 'Версія ПЗ CPU'),
    ('INFO_VERAI', 15, -1, 3, 16, 2, 1, 'num', 'NUM_VER3', 'Версия ПО аналоговой платы', 'Analog board software', 'Версія ПЗ аналогової плати'),
    ('INFO_VERPW', 16, -1, 3, 16, 2, 1, 'num', 'NUM_VER3', 'Версия ПО платы питания', 'Power board software', 'Версія ПЗ плати живлення'),
    ('INFO_INITFLAG', 17, -1, 3, 16, 2, 1, 'none', '', 'Флаг инициализации', 'Initialisation flag', 'Прапор ініціалізації'),
    ('INFO_UstInfo', 18, -1, 3, 16, 2, 1, 'none', '', 'Активная группа уставок', 'Active settings group', 'Активна група уставок'),
    ('UST_ToAI_TCCGr', 19, -1, 3, 16, 2, 1, 'list', 'lstTCCGr', 'Группа соединения ТТ', 'CT connection group', 'Група з''єднання ТС'),
    ('SET_STATION', 20, -1, 3, 16, 2, 8, 'str', '', 'Подстанция', 'Substation', 'Підстанція'),
    ('SET_LINK', 28, -1, 3, 16, 2, 8, 'str', '', 'Присоединение', 'Feeder', 'Приєднання'),
    ('SET_PSWD', 36, -1, 3, 16, 2, 1, 'num', 'NUM_PSWD', 'Пароль', 'Password', 'Пароль'),
    ('UST_ToAI_KttVN', 40, -1, 3, 16, 2, 1, 'num', 'tnKtt', 'Коэффициент ТТ ВН', 'HV CT ratio', 'Коефіцієнт ТС ВН'),
    ('UST_ToAI_KttSN', 41, -1, 3, 16, 2, 1, 'num', 'tnKtt', 'Коэффициент ТТ СН', 'MV CT ratio', 'Коефіцієнт ТС СН'),
    ('UST_ToAI_KttNN', 42, -1, 3, 16, 2, 1, 'num', 'tnKtt', 'Коэффициент ТТ НН', 'LV CT ratio', 'Коефіцієнт ТС НН'),
    ('UST_ToAI_KttIn1', 43, -1, 3, 16, 2, 1, 'num', 'tnKtt', 'Коэффициент ТТ In1', 'In1 CT ratio', 'Коефіцієнт ТС In1'),
    ('UST_ToAI_KttIn2', 44, -1, 3, 16, 2, 1, 'num', 'tnKtt', 'Коэффициент ТТ In2', 'In2 CT ratio', 'Коефіцієнт ТС In2'),
    ('UST_ToAI_KvVN', 45, -1, 3, 16, 2, 1, 'num', 'tnKv', 'Коэффициент выравнивания ВН', 'HV matching factor', 'Коефіцієнт вирівнювання ВН'),
    ('UST_ToAI_KvSN', 46, -1, 3, 16, 2, 1, 'num', 'tnKv', 'Коэффициент выравнивания СН', 'MV matching factor', 'Коефіцієнт вирівнювання СН'),
    ('UST_ToAI_KvNN', 47, -1, 3, 16, 2, 1, 'num', 'tnKv', 'Коэффициент выравнивания НН', 'LV matching factor', 'Коефіцієнт вирівнювання НН'),
    ('UST_KVT_Input', 1536, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход квитирования', 'Acknowledgement input', 'Вхід квитування'),
    ('UST_NextMenuInput', 1537, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход листания меню', 'Menu paging input', 'Вхід гортання меню'),
    ('UST_CVV_ON_DI', 1538, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход включения ВВ', 'Breaker close input', 'Вхід увімкнення ВВ'),
    ('UST_CVV_OFF_DI', 1539, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход отключения ВВ', 'Breaker open input', 'Вхід вимкнення ВВ'),
    ('UST_CVV_ErrOFF_DI', 1540, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход аварийного отключения ВВ', 'Breaker trip input', 'Вхід аварійного вимкнення ВВ'),
    ('UST_CGroup_GRP', 1541, -1, 3, 16, 1, 1, 'list', 'lstCGroup', 'Выбор группы уставок', 'Settings group choice', 'Вибір групи уставок'),
    ('UST_CGroup_Inp_A', 1542, -1, 3, 16, 2, 1, 'list', 'lstsDIs', 'Вход выбора группы', 'Group choice input', 'Вхід вибору групи'),
    ('UST_OSC_StOnDI', 1543, -1, 3, 16, 2, 3, 'bit', 'Osc_bfsDIs_State', 'Пуск осциллографа от входов', 'Oscillograph start by inputs', 'Пуск осцилографа від входів'),
    ('UST_CVV_RPV', 1546, -1, 3, 16, 2, 1, 'list', 'lstsOffDIsPN', 'Вход РПВ', 'Closed-position input', 'Вхід РПВ'),
    ('UST_CVV_RPO', 1547, -1, 3, 16, 2, 1, 'list', 'lstsRPO', 'Вход РПО', 'Open-position input', 'Вхід РПО'),
    ('UST_VDs_OnByAPV', 13824, -1, 3, 16, 2, 1, 'bit', 'bfVDs', 'Светодиоды от АПВ', 'LEDs by AR', 'Світлодіоди від АПВ'),
    ('UST_VDs_OnByReadiAPV', 13825, -1, 3, 16, 2, 1, 'bit', 'bfVDs', 'Светодиоды от готовности АПВ', 'LEDs by AR ready', 'Світлодіоди від готовності АПВ');

-- The settings of one group in register order; Stage 0 is a register of no stage, Func the DF function.
CREATE TEMP TABLE VS6Ust (Ord INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, Func INTEGER, vt TEXT, tn TEXT,
                          Ru TEXT, En TEXT, Ua TEXT);
CREATE TEMP TABLE VS6Fn (Ord INTEGER, Fn TEXT, Ru TEXT, En TEXT, Stages INTEGER, Ua TEXT);
CREATE TEMP TABLE VS6Reg (Fn TEXT, Ord INTEGER, Reg TEXT, vt TEXT, tn TEXT, Ru TEXT, En TEXT, Ua TEXT);
INSERT INTO VS6Fn (Ord, Fn, Ru, En, Stages) VALUES
    (1, 'DO', 'ДО', 'DO', 0), (2, 'DT', 'ДТ', 'DT', 0), (3, 'DN', 'ДН', 'DN', 0), (4, 'MTZ', 'МТЗ', 'OC', 6),
    (5, 'TZ', 'ТЗ', 'TZ', 2), (6, 'TZNP', 'ТЗНП', 'EFO', 2), (7, 'OBR', 'ОБР', 'BC', 2), (8, 'APV', 'АПВ', 'AR', 0),
    (9, 'UROV', 'УРОВ', 'BF', 0), (10, 'HB', 'Блокировки', 'Blocking', 0);
INSERT INTO VS6Reg (Fn, Ord, Reg, vt, tn, Ru, En) VALUES
    ('DO', 1, 'Mode', 'list', 'lstMode', 'Режим', 'Operating mode'), ('DO', 2, 'TestMode', 'bit', 'bfTestMode', 'Тестовый режим', 'Test mode'),
    ('DO', 3, 'Ido', 'num', 'tnI', 'Ток срабатывания', 'Operate current'), ('DO', 4, 'Tsr', 'num', 'tnT', 'Время срабатывания', 'Operate time'),
    ('DT', 1, 'Mode', 'list', 'lstMode', 'Режим', 'Operating mode'), ('DT', 2, 'TestMode', 'bit', 'bfTestMode', 'Тестовый режим', 'Test mode'),
    ('DT', 3, 'Idt0', 'num', 'tnI', 'Начальный ток срабатывания', 'Basic operate current'),
    ('DT', 4, 'Itorm', 'num', 'tnI', 'Ток начала торможения', 'Restraint start current'),
    ('DT', 5, 'It0', 'num', 'tnI', 'Ток торможения', 'Restraint current'), ('DT', 6, 'Tsr', 'num', 'tnT', 'Время срабатывания', 'Operate time'),
    ('DT', 7, 'Kt', 'num', 'tnK', 'Коэффициент торможения', 'Restraint factor'),
    ('DT', 8, 'Kt_vn', 'num', 'tnK', 'Коэффициент торможения ВН', 'HV restraint factor'),
    ('DT', 9, 'Kt_sn', 'num', 'tnK', 'Коэффициент торможения СН', 'MV restraint factor'),
    ('DT', 10, 'Kt_nn', 'num', 'tnK', 'Коэффициент торможения НН', 'LV restraint factor'),
    ('DN', 1, 'Mode', 'list', 'lstMode', 'Режим', 'Operating mode'), ('DN', 2, 'TestMode', 'bit', 'bfTestMode', 'Тестовый режим', 'Test mode'),
    ('DN', 3, 'Isr', 'num', 'tnI', 'Ток срабатывания', 'Operate current'), ('DN', 4, 'Tsr', 'num', 'tnT', 'Время срабатывания', 'Operate time'),
    ('MTZ', 1, 'Mode', 'list', 'lstMode', 'Режим', 'Operating mode'), ('MTZ', 2, 'Isr', 'num', 'tnI', 'Ток срабатывания', 'Operate current'),
    ('MTZ', 3, 'T_Sr', 'num', 'tnT', 'Время срабатывания', 'Operate time'), ('MTZ', 4, 'FL', 'bit', 'bfFLMTZ', 'Флаги', 'Flags'),
    ('MTZ', 5, 'T_VAU', 'num', 'tnT', 'Время ввода ускорения', 'Acceleration input time'),
    ('MTZ', 6, 'T_SrAU', 'num', 'tnT', 'Время автоматического ускорения', 'Automatic acceleration time'),
    ('MTZ', 7, 'T_SrOU', 'num', 'tnT', 'Время оперативного ускорения', 'Manual acceleration time'),
    ('TZ', 1, 'Mode', 'list', 'lstMode', 'Режим', 'Operating mode'), ('TZ', 2, 'IsrH', 'num', 'tnI', 'Ток срабатывания (верхний)', 'Operate current (high)'),
    ('TZ', 3, 'IsrL', 'num', 'tnI', 'Ток срабатывания (нижний)', 'Operate current (low)'),
    ('TZ', 4, 'T_Sr', 'num', 'tnT', 'Время срабатывания', 'Operate time'),
    ('TZ', 5, 'T_VAU', 'num', 'tnT', 'Время ввода ускорения', 'Acceleration input time'),
    ('TZ', 6, 'T_SrAU', 'num', 'tnT', 'Время автоматического ускорения', 'Automatic acceleration time'),
    ('TZ', 7, 'T_SrOU', 'num', 'tnT', 'Время оперативного ускорения', 'Manual acceleration time'),
    ('TZNP', 1, 'Mode', 'list', 'lstMode', 'Режим', 'Operating mode'), ('TZNP', 2, 'Isr', 'num', 'tnI', 'Ток срабатывания', 'Operate current'),
    ('TZNP', 3, 'T_Sr', 'num', 'tnT', 'Время срабатывания', 'Operate time'), ('TZNP', 4, 'FL', 'bit', 'bfFLTZNP', 'Флаги', 'Flags'),
    ('TZNP', 5, 'T_VAU', 'num', 'tnT', 'Время ввода ускорения', 'Acceleration input time'),
    ('TZNP', 6, 'T_SrAU', 'num', 'tnT', 'Время автоматического ускорения', 'Automatic acceleration time'),
    ('TZNP', 7, 'T_SrOU', 'num', 'tnT', 'Время оперативного ускорения', 'Manual acceleration time'),
    ('OBR', 1, 'Mode', 'list', 'lstMode', 'Режим', 'Operating mode'), ('OBR', 2, 'FL', 'bit', 'bfFLOBR', 'Флаги', 'Flags'),
    ('OBR', 3, 'Isr', 'num', 'tnI', 'Ток срабатывания', 'Operate current'),
    ('OBR', 4, 'I2I1', 'num', 'tnK', 'Отношение I2/I1', 'I2/I1 ratio'),
    ('OBR', 5, 'T_Sr', 'num', 'tnT', 'Время срабатывания', 'Operate time'),
    ('OBR', 6, 'T_VAU', 'num', 'tnT', 'Время ввода ускорения', 'Acceleration input time'),
    ('OBR', 7, 'T_SrAU', 'num', 'tnT', 'Время автоматического ускорения', 'Automatic acceleration time'),
    ('OBR', 8, 'T_SrOU', 'num', 'tnT', 'Время оперативного ускорения', 'Manual acceleration time'),
    ('APV', 1, 'BlocI', 'bit', 'bfBlocI', 'Блокировка по току', 'Current blocking'),
    ('APV', 2, 'Ibl', 'num', 'tnI', 'Ток блокировки', 'Blocking current'),
    ('APV', 3, 'PuskZ_DFs', 'bit', 'bfDFs', 'Пуск от Д.Ф.', 'Start by logic functions'),
    ('APV', 4, 'PuskZ_PRs_B1', 'bit', 'bftProtectionsB1', 'Пуск от защит', 'Start by protections'),
    ('APV', 5, 'PuskZ_PRs_B2', 'bit', 'bftProtectionsB2', 'Пуск от защит', 'Start by protections'),
    ('APV', 6, 'FL', 'bit', 'bfFLAPV', 'Флаги', 'Flags'),
    ('APV', 7, 'Treadi', 'num', 'tnT', 'Время готовности', 'Ready time'),
    ('APV', 8, 'TR1K', 'num', 'tnT', 'Время 1 цикла', 'First shot time'),
    ('APV', 9, 'TR2K', 'num', 'tnT', 'Время 2 цикла', 'Second shot time'),
    ('UROV', 1, 'BlocI', 'bit', 'bfBlocI', 'Блокировка по току', 'Current blocking'),
    ('UROV', 2, 'Ibl', 'num', 'tnI', 'Ток блокировки', 'Blocking current'),
    ('UROV', 3, 'Tsr', 'num', 'tnT', 'Время срабатывания', 'Operate time'),
    ('UROV', 4, 'PuskZ_DFs', 'bit', 'bfDFs', 'Пуск от Д.Ф.', 'Start by logic functions'),
    ('UROV', 5, 'PuskZ_PRs_B1', 'bit', 'bftProtectionsB1', 'Пуск от защит', 'Start by protections'),
    ('UROV', 6, 'PuskZ_PRs_B2', 'bit', 'bftProtectionsB2', 'Пуск от защит', 'Start by protections'),
    ('UROV', 7, 'FL', 'bit', 'bfFLUROV', 'Флаги', 'Flags');
-- The harmonic blocking: a threshold and a time per signal.
INSERT INTO VS6Reg
SELECT 'HB', 2 * s.k - 1 + t.k, (CASE t.k WHEN 0 THEN 'P' ELSE 'T' END) || s.g, CASE t.k WHEN 0 THEN 'num' ELSE 'num' END,
       CASE t.k WHEN 0 THEN 'tnK' ELSE 'tnT' END,
       (CASE t.k WHEN 0 THEN 'Порог ' ELSE 'Время ' END) || s.ru, (CASE t.k WHEN 0 THEN 'Threshold ' ELSE 'Time ' END) || s.en,
       (CASE t.k WHEN 0 THEN 'Поріг ' ELSE 'Час ' END) || s.ru
FROM (SELECT 1 AS k, '2gHig' AS g, '2 гарм. ВН' AS ru, '2nd harm. HV' AS en UNION ALL SELECT 2, '2gMid', '2 гарм. СН', '2nd harm. MV'
      UNION ALL SELECT 3, '2gLow', '2 гарм. НН', '2nd harm. LV' UNION ALL SELECT 4, '2gIn1', '2 гарм. In1', '2nd harm. In1'
      UNION ALL SELECT 5, '2gIn2', '2 гарм. In2', '2nd harm. In2' UNION ALL SELECT 6, '2g3IoHig', '2 гарм. 3Io ВН', '2nd harm. 3Io HV'
      UNION ALL SELECT 7, '2g3IoMid', '2 гарм. 3Io СН', '2nd harm. 3Io MV' UNION ALL SELECT 8, '2gIdif', '2 гарм. Iдиф', '2nd harm. Idiff'
      UNION ALL SELECT 9, '5gIdif', '5 гарм. Iдиф', '5th harm. Idiff') AS s,
     (SELECT 0 AS k UNION ALL SELECT 1) AS t;
-- The Ukrainian names of the functions and of their settings.
UPDATE VS6Fn SET Ua = CASE Fn WHEN 'MTZ' THEN 'МСЗ' WHEN 'UROV' THEN 'ПРВВ'
                              WHEN 'HB' THEN 'Блокування' ELSE Ru END;
UPDATE VS6Reg SET Ua = (SELECT w.column2 FROM (VALUES
    ('Режим', 'Режим'), ('Тестовый режим', 'Тестовий режим'), ('Ток срабатывания', 'Струм спрацювання'),
    ('Время срабатывания', 'Час спрацювання'), ('Начальный ток срабатывания', 'Початковий струм спрацювання'),
    ('Ток начала торможения', 'Струм початку гальмування'), ('Ток торможения', 'Струм гальмування'),
    ('Коэффициент торможения', 'Коефіцієнт гальмування'), ('Коэффициент торможения ВН', 'Коефіцієнт гальмування ВН'),
    ('Коэффициент торможения СН', 'Коефіцієнт гальмування СН'), ('Коэффициент торможения НН', 'Коефіцієнт гальмування НН'),
    ('Флаги', 'Прапори'), ('Время ввода ускорения', 'Час введення прискорення'),
    ('Время автоматического ускорения', 'Час автоматичного прискорення'),
    ('Время оперативного ускорения', 'Час оперативного прискорення'),
    ('Ток срабатывания (верхний)', 'Струм спрацювання (верхній)'), ('Ток срабатывания (нижний)', 'Струм спрацювання (нижній)'),
    ('Отношение I2/I1', 'Відношення I2/I1'), ('Блокировка по току', 'Блокування за струмом'),
    ('Ток блокировки', 'Струм блокування'), ('Пуск от Д.Ф.', 'Пуск від Д.Ф.'), ('Пуск от защит', 'Пуск від захистів'),
    ('Время готовности', 'Час готовності'), ('Время 1 цикла', 'Час 1 циклу'), ('Время 2 цикла', 'Час 2 циклу')) AS w
    WHERE w.column1 = VS6Reg.Ru) WHERE Ua IS NULL;
INSERT INTO VS6Ust (Name, Func, vt, tn, Ru, En, Ua)
WITH RECURSIVE st(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM st WHERE k < 6)
SELECT 'ToAI_' || f.Fn || CASE WHEN f.Stages > 0 THEN st.k ELSE '' END || '_' || r.Reg, -1, r.vt, r.tn,
       f.Ru || CASE WHEN f.Stages > 0 THEN st.k ELSE '' END || ': ' || r.Ru,
       f.En || CASE WHEN f.Stages > 0 THEN st.k ELSE '' END || ': ' || r.En,
       f.Ua || CASE WHEN f.Stages > 0 THEN st.k ELSE '' END || ': ' || coalesce(r.Ua, r.Ru)
FROM VS6Fn AS f JOIN VS6Reg AS r ON r.Fn = f.Fn JOIN st ON (f.Stages = 0 AND st.k = 0) OR (st.k BETWEEN 1 AND f.Stages)
ORDER BY f.Ord, st.k, r.Ord;
INSERT INTO VS6Ust (Name, Func, vt, tn, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 8),
     s(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM s WHERE k < 20)
SELECT printf('DF%d_', n.k) || CASE WHEN s.k <= 16 THEN printf('VS%02d', s.k) WHEN s.k = 17 THEN 'not01_06'
                                    WHEN s.k = 18 THEN 'not09_16' WHEN s.k = 19 THEN 'MODE' ELSE 'TSRB' END,
       n.k, CASE WHEN s.k <= 16 OR s.k = 19 THEN 'list' WHEN s.k <= 18 THEN 'bit' ELSE 'num' END,
       CASE WHEN s.k <= 4 THEN 'lstsOffDIs' WHEN s.k <= 8 THEN 'lstsProt' WHEN s.k <= 16 THEN 'lstsOffKLs'
            WHEN s.k = 17 THEN 'bfDFInvLow' WHEN s.k = 18 THEN 'bfDFInvHigh' WHEN s.k = 19 THEN 'lstAndOr' ELSE 'tnT' END,
       printf('Д.Ф.%d: ', n.k) || CASE WHEN s.k <= 16 THEN printf('Вход %02d', s.k) WHEN s.k <= 18 THEN 'Инверсия'
                                       WHEN s.k = 19 THEN 'Режим' ELSE 'Время срабатывания' END,
       printf('LF%d: ', n.k) || CASE WHEN s.k <= 16 THEN printf('Input %02d', s.k) WHEN s.k <= 18 THEN 'Inversion'
                                     WHEN s.k = 19 THEN 'Operating mode' ELSE 'Operate time' END,
       printf('Д.Ф.%d: ', n.k) || CASE WHEN s.k <= 16 THEN printf('Вхід %02d', s.k) WHEN s.k <= 18 THEN 'Інверсія'
                                       WHEN s.k = 19 THEN 'Режим' ELSE 'Час спрацювання' END
FROM n, s ORDER BY n.k, s.k;
INSERT INTO VS6Ust (Name, Func, vt, tn, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 8)
SELECT printf('DF%d_not', n.k), n.k, 'bit', 'bfDFInv', printf('Д.Ф.%d: инверсия входов', n.k),
       printf('LF%d: input inversion', n.k), printf('Д.Ф.%d: інверсія входів', n.k) FROM n ORDER BY n.k;
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE g(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM g WHERE k < 2)
SELECT printf('UST_GRP%02d_', g.k) || u.Name, 256 + 512 * (g.k - 1) + u.Ord - 1, u.Func, 3, 16, 2, 1, u.vt, u.tn,
       u.Ru, u.En, u.Ua
FROM g, VS6Ust AS u;

-- Inputs 1-44: debounce time, then what each input blocks or accelerates.
CREATE TEMP TABLE VS6Prot (Bit INTEGER, Fn TEXT, Ru TEXT, En TEXT);
INSERT INTO VS6Prot VALUES
    (0, 'MTZ1', 'МТЗ1', 'OC1'), (1, 'MTZ2', 'МТЗ2', 'OC2'), (2, 'MTZ3', 'МТЗ3', 'OC3'), (3, 'MTZ4', 'МТЗ4', 'OC4'),
    (4, 'MTZ5', 'МТЗ5', 'OC5'), (5, 'MTZ6', 'МТЗ6', 'OC6'), (6, 'TZ1', 'ТЗ1', 'TZ1'), (7, 'TZ2', 'ТЗ2', 'TZ2'),
    (8, 'TZNP1', 'ТЗНП1', 'EFO1'), (9, 'TZNP2', 'ТЗНП2', 'EFO2'), (10, 'I2max1', 'I2max1', 'I2max1'),
    (11, 'I2max2', 'I2max2', 'I2max2'), (12, 'DO', 'ДО', 'DO'), (13, 'DT', 'ДТ', 'DT'), (14, 'DN', 'ДН', 'DN'),
    (15, 'UROV', 'УРОВ', 'BF');
CREATE TEMP TABLE VS6DIRegs (Off INTEGER, Suffix TEXT, Ru TEXT, En TEXT);
INSERT INTO VS6DIRegs VALUES (1, 'BLTU', 'Блокировка ТУ', 'Telecontrol blocking');
INSERT INTO VS6DIRegs SELECT 2 + Bit, 'LogUse_blocking_' || Fn, 'Блокировка ' || Ru, 'Block ' || En FROM VS6Prot;
INSERT INTO VS6DIRegs SELECT 18 + Bit, 'LogUse_AcceP_' || Fn, 'Ускорение ' || Ru, 'Accelerate ' || En FROM VS6Prot WHERE Bit <= 11;
INSERT INTO VS6DIRegs VALUES (30, 'LogUse_blockingAPV', 'Блокировка АПВ', 'Block AR');
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 44)
SELECT printf('UST_DI%02d_TDEMP', n.k), 4096 + 32 * (n.k - 1), n.k, 3, 16, 2, 1, 'num', 'tnTDemp',
       printf('DI%d: время подавления дребезга', n.k), printf('DI%d: debounce time', n.k),
       printf('DI%d: час придушення брязкоту', n.k) FROM n
UNION ALL
SELECT printf('UST_DI%02d_%s', n.k, r.Suffix), 4096 + 32 * (n.k - 1) + r.Off, n.k, 3, 16, 2, 1, 'list', 'pstsOffONpONn',
       printf('DI%d: %s', n.k, r.Ru), printf('DI%d: %s', n.k, r.En), printf('DI%d: %s', n.k, r.Ru)
FROM n, VS6DIRegs AS r;

-- Relays 1-40: what switches the relay on (offsets 0-109), the logic, the logic outputs and the resets.
CREATE TEMP TABLE VS6KLOn (Off INTEGER PRIMARY KEY AUTOINCREMENT, Suffix TEXT, Ru TEXT, En TEXT);
INSERT INTO VS6KLOn (Suffix, Ru, En)
WITH RECURSIVE i(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM i WHERE k < 44)
SELECT printf('OnKL_DI%02d', k), printf('DI%d', k), printf('DI%d', k) FROM i ORDER BY k;
INSERT INTO VS6KLOn (Suffix, Ru, En)
WITH RECURSIVE i(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM i WHERE k < 8)
SELECT printf('OnKL_PskDF%d', k), printf('Пуск Д.Ф.%d', k), printf('LF%d start', k) FROM i ORDER BY k;
INSERT INTO VS6KLOn (Suffix, Ru, En)
WITH RECURSIVE i(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM i WHERE k < 8)
SELECT printf('OnKL_RabDF%d', k), printf('Работа Д.Ф.%d', k), printf('LF%d operate', k) FROM i ORDER BY k;
INSERT INTO VS6KLOn (Suffix, Ru, En) VALUES ('OnKL_NCEVO', 'НЦЭВО', 'Breaker coil circuit fault');
-- Per protection family, in the order of the switch-on table: start, operate, then acceleration.
INSERT INTO VS6KLOn (Suffix, Ru, En)
SELECT 'OnKL_' || k.s || '_' || p.Fn, k.ru || ' ' || p.Ru, p.En || ' ' || k.en
FROM VS6Prot AS p,
     (SELECT 0 AS o, 'PskProt' AS s, 'Пуск' AS ru, 'start' AS en UNION ALL SELECT 1, 'RabProt', 'Работа', 'operate'
      UNION ALL SELECT 2, 'AcceWP', 'Ускорение', 'acceleration') AS k
WHERE k.o < 2 OR p.Bit <= 11
ORDER BY CASE WHEN p.Bit <= 5 THEN 0 WHEN p.Bit <= 7 THEN 1 WHEN p.Bit <= 9 THEN 2 WHEN p.Bit <= 11 THEN 3 ELSE p.Bit END,
         CASE WHEN p.Bit <= 11 THEN k.o ELSE k.o END, p.Bit;
INSERT INTO VS6KLOn (Suffix, Ru, En) VALUES
    ('OnKL_CS_ON', 'Включение ВВ', 'Breaker close'), ('OnKL_CS_OFF', 'Отключение ВВ', 'Breaker open'),
    ('OnKL_CS_ErrOFF', 'Аварийное отключение ВВ', 'Breaker trip'), ('OnKL_CS_RBM', 'Неисправность ВВ', 'Breaker fault'),
    ('OnKL_APV', 'АПВ', 'AR');
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 40)
SELECT printf('UST_KL%d_%s', n.k, r.Suffix), 8192 + 128 * (n.k - 1) + r.Off, n.k, 3, 16, 2, 1, r.vt, r.tn,
       printf('KL%d: %s', n.k, r.Ru), printf('KL%d: %s', n.k, r.En), printf('KL%d: %s', n.k, r.Ru)
FROM n, (SELECT Off - 1 AS Off, Suffix, 'list' AS vt, 'pstsOffONpONn' AS tn, Ru, En FROM VS6KLOn
         UNION ALL SELECT 110, 'LOGIC', 'bit', 'bfsLogicKL', 'Логика', 'Logic'
         UNION ALL SELECT 111, 'LogUse_blocking_B1', 'bit', 'bftProtectionsB1', 'Блокировка', 'Blocking'
         UNION ALL SELECT 112, 'LogUse_blocking_B2', 'bit', 'bftProtectionsB2', 'Блокировка', 'Blocking'
         UNION ALL SELECT 113, 'LogUse_AcceP_B1', 'bit', 'bftProtectionsB1', 'Ускорение', 'Acceleration'
         UNION ALL SELECT 114, 'LogUse_AcceP_B2', 'bit', 'bftProtectionsB2', 'Ускорение', 'Acceleration'
         UNION ALL SELECT 115, 'LogUse_blockingB3', 'bit', 'bfKLBlockAPV', 'Блокировка АПВ', 'AR blocking'
         UNION ALL SELECT 116, 'OffKL_DI', 'list', 'lstsOffDIs', 'Сброс от входа', 'Reset by input'
         UNION ALL SELECT 117, 'OffKL_DF', 'bit', 'bfDFs', 'Сброс от Д.Ф.', 'Reset by logic functions') AS r;

-- LEDs 1-16: one byte a switch-on register, then the two resets.
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 16)
SELECT printf('UST_VDs_VD%02d_%s', n.k, r.Suffix), 13312 + 32 * (n.k - 1) + r.Off, n.k, 3, 16, r.Size, 1, 'bit', r.tn,
       printf('VD%d: %s', n.k, r.Ru), printf('VD%d: %s', n.k, r.En), printf('VD%d: %s', n.k, r.Ru)
FROM n, (SELECT 0 AS Off, 'ON_DIs_B1' AS Suffix, 1 AS Size, 'bfDIs_B1' AS tn, 'Входы 1-8' AS Ru, 'Inputs 1-8' AS En
         UNION ALL SELECT 1, 'ON_DIs_B2', 1, 'bfDIs_B2', 'Входы 9-16', 'Inputs 9-16'
         UNION ALL SELECT 2, 'ON_DIs_B3', 1, 'bfDIs_B3', 'Входы 17-24', 'Inputs 17-24'
         UNION ALL SELECT 3, 'ON_DIs_B4', 1, 'bfDIs_B4', 'Входы 25-32', 'Inputs 25-32'
         UNION ALL SELECT 4, 'ON_DIs_B5', 1, 'bfDIs_B5', 'Входы 33-40', 'Inputs 33-40'
         UNION ALL SELECT 5, 'ON_DIs_B6', 1, 'bfDIs_B6', 'Входы 41-44', 'Inputs 41-44'
         UNION ALL SELECT 6, 'ON_Pusk_DFs', 1, 'bfDFs', 'Пуск Д.Ф.', 'LF start'
         UNION ALL SELECT 7, 'ON_Pusk_PRs_B1', 1, 'bftProtectionsB1', 'Пуск защит', 'Protection start'
         UNION ALL SELECT 8, 'ON_Pusk_PRs_B2', 1, 'bftProtectionsB2', 'Пуск защит', 'Protection start'
         UNION ALL SELECT 9, 'ON_Working_DFs', 1, 'bfDFs', 'Работа Д.Ф.', 'LF operate'
         UNION ALL SELECT 10, 'ON_Working_PRs_B1', 1, 'bftProtectionsB1', 'Работа защит', 'Protection operate'
         UNION ALL SELECT 11, 'ON_Working_PRs_B2', 1, 'bftProtectionsB2', 'Работа защит', 'Protection operate'
         UNION ALL SELECT 12, 'ON_AcceWP_B1', 1, 'bftProtectionsB1', 'Ускорение защит', 'Protection acceleration'
         UNION ALL SELECT 13, 'ON_AcceWP_B2', 1, 'bftProtectionsB2', 'Ускорение защит', 'Protection acceleration'
         UNION ALL SELECT 14, 'ON_VV', 1, 'bfVV', 'Выключатель', 'Breaker'
         UNION ALL SELECT 15, 'OFF_DI', 2, 'lstsOffDIs', 'Сброс от входа', 'Reset by input'
         UNION ALL SELECT 16, 'OFF_PuskDF', 2, 'bfDFs', 'Сброс от Д.Ф.', 'Reset by logic functions') AS r;
UPDATE AddressMap SET ValueType = 'list' WHERE TypeName = 'lstsOffDIs';

-- Numbers: limits in register units; the multiplier and format give the shown value.
INSERT INTO TypeNumber (NumName, MinValue, MaxValue, IntPart, realPart, Step, Multiplier, Format) VALUES
    ('NUM_VER3', 0, 65535, 2, 0, 1, 0.001, '%.3f'),
    ('NUM_PSWD', 0, 9999, 2, 0, 1, 1, NULL),
    ('tnKtt', 1, 10000, 2, 0, 1, 1, NULL),
    ('tnKv', 1, 1000, 2, 0, 1, 0.01, '%.2f'),
    ('tnI', 0, 10000, 2, 0, 1, 0.01, '%.2f'),
    ('tnT', 0, 30000, 2, 0, 1, 0.01, '%.2f'),
    ('tnK', 0, 100, 2, 0, 1, 0.01, '%.2f'),
    ('tnTDemp', 0, 1000, 2, 0, 1, 1, NULL);

INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES
    ('lstTCCGr', 0, 'Группа 0', 'Group 0', 'Група 0'), ('lstTCCGr', 1, 'Группа 1', 'Group 1', 'Група 1'),
    ('lstTCCGr', 2, 'Группа 2', 'Group 2', 'Група 2'),
    ('lstMode', 0, 'Выведена', 'Off', 'Виведена'), ('lstMode', 1, 'Введена', 'On', 'Введена'),
    ('lstMode', 2, 'Сигнализация', 'Alarm', 'Сигналізація'),
    ('lstCGroup', 0, 'По входу DI', 'By input DI', 'За входом DI'), ('lstCGroup', 1, 'Группа 1', 'Group 1', 'Група 1'),
    ('lstCGroup', 2, 'Группа 2', 'Group 2', 'Група 2'),
    ('pstsOffONpONn', 0, 'Откл.', 'Off', 'Вимк.'), ('pstsOffONpONn', 1, 'Прямой', 'Direct', 'Прямий'),
    ('pstsOffONpONn', 2, 'Инверсный', 'Inverted', 'Інверсний'),
    ('lstOffOn', 0, 'Откл.', 'Off', 'Вимк.'), ('lstOffOn', 1, 'Вкл.', 'On', 'Увімк.'),
    ('lstAndOr', 0, 'И', 'AND', 'І'), ('lstAndOr', 1, 'ИЛИ', 'OR', 'АБО'),
    ('lstsOffDIs', 0, 'Нет', 'None', 'Немає'), ('lstsOffDIsPN', 0, 'Нет', 'None', 'Немає'),
    ('lstsRPO', 0, 'Нет', 'None', 'Немає'), ('lstsOffKLs', 0, 'Нет', 'None', 'Немає'),
    ('lstsProt', 0, 'Нет', 'None', 'Немає');
INSERT INTO TypeList (ListName, Value, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 44)
SELECT 'lstsOffDIs', k, 'DI' || k, 'DI' || k, 'DI' || k FROM n
UNION ALL SELECT 'lstsDIs', k - 1, 'DI' || k, 'DI' || k, 'DI' || k FROM n
UNION ALL SELECT l.Name, k, 'DI' || k, 'DI' || k, 'DI' || k FROM n, (SELECT 'lstsOffDIsPN' AS Name UNION ALL SELECT 'lstsRPO') AS l
UNION ALL SELECT l.Name, 44 + k, 'DI' || k || ' инв.', 'DI' || k || ' inv.', 'DI' || k || ' інв.'
          FROM n, (SELECT 'lstsOffDIsPN' AS Name UNION ALL SELECT 'lstsRPO') AS l
UNION ALL SELECT 'lstsOffKLs', k, 'KL' || k, 'KL' || k, 'KL' || k FROM n WHERE k <= 40;
INSERT INTO TypeList (ListName, Value, Ru, En, Ua) SELECT 'lstsProt', Bit + 1, Ru, En, Ru FROM VS6Prot;

-- Bit types: bit b of a register is bit b mod 8 of byte b div 8, the first byte first.
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
WITH RECURSIVE b(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM b WHERE k < 46)
SELECT 'bfDFInv', k, 'lstOffOn', printf('Вход %02d', k + 1), printf('Input %02d', k + 1), printf('Вхід %02d', k + 1) FROM b WHERE k <= 15
UNION ALL SELECT 'bfDFInvLow', k, 'lstOffOn', printf('Вход %02d', k + 1), printf('Input %02d', k + 1), printf('Вхід %02d', k + 1) FROM b WHERE k <= 7
UNION ALL SELECT 'bfDFInvHigh', k, 'lstOffOn', printf('Вход %02d', k + 9), printf('Input %02d', k + 9), printf('Вхід %02d', k + 9) FROM b WHERE k <= 7
-- The protections' flag words, bit by bit.
UNION ALL SELECT column1, column2, 'lstOffOn', column3, column4, column5 FROM (VALUES
    ('bfFLMTZ', 0, 'Ввод ускорения', 'Acceleration enabled', 'Введення прискорення'),
    ('bfFLMTZ', 1, 'Пуск по напряжению', 'Voltage start', 'Пуск за напругою'),
    ('bfFLTZNP', 0, 'Ввод ускорения', 'Acceleration enabled', 'Введення прискорення'),
    ('bfFLTZNP', 1, 'Направленность', 'Directional', 'Спрямованість'),
    ('bfFLOBR', 0, 'По отношению I2/I1', 'By I2/I1 ratio', 'За відношенням I2/I1'),
    ('bfFLOBR', 1, 'Ввод ускорения', 'Acceleration enabled', 'Введення прискорення'),
    ('bfFLAPV', 0, 'Второй цикл', 'Second shot', 'Другий цикл'),
    ('bfFLAPV', 1, 'Контроль РПВ', 'Closed-position check', 'Контроль РПВ'),
    ('bfFLUROV', 0, 'Действие на себя', 'Retrip', 'Дія на себе'),
    ('bfBlocI', 0, 'Блокировка по току', 'Current blocking', 'Блокування за струмом'))
-- One-bit registers by what their bit is: a protection's test mode, the relay's AR blocking.
UNION ALL SELECT 'bfTestMode', 0, 'lstOffOn', 'Тестовый режим', 'Test mode', 'Тестовий режим'
UNION ALL SELECT 'bfKLBlockAPV', 0, 'lstOffOn', 'АПВ', 'AR', 'АПВ'
UNION ALL SELECT 'bfDFs', k, 'lstOffOn', 'Д.Ф.' || (k + 1), 'LF' || (k + 1), 'Д.Ф.' || (k + 1) FROM b WHERE k <= 7
UNION ALL SELECT 'bfVDs', k, 'lstOffOn', 'VD' || (k + 1), 'VD' || (k + 1), 'VD' || (k + 1) FROM b WHERE k <= 15
UNION ALL SELECT 'bfVV', k, 'lstOffOn', 'ВВ ' || (k + 1), 'Breaker ' || (k + 1), 'ВВ ' || (k + 1) FROM b WHERE k <= 7
UNION ALL SELECT 'Osc_bfsDIs_State', k, 'lstOffOn', 'DI' || (k + 1), 'DI' || (k + 1), 'DI' || (k + 1) FROM b WHERE k <= 43
UNION ALL SELECT 'Osc_bfsDIs_State', k, 'lstOffOn', 'ВВ' || (k - 43), 'CB' || (k - 43), 'ВВ' || (k - 43) FROM b WHERE k >= 44
UNION ALL SELECT 'bfDIs_B' || (k / 8 + 1), k % 8, 'lstOffOn', 'DI' || (k + 1), 'DI' || (k + 1), 'DI' || (k + 1) FROM b WHERE k <= 43
UNION ALL SELECT 'bftProtectionsB1', Bit, 'lstOffOn', Ru, En, Ru FROM VS6Prot WHERE Bit <= 7
UNION ALL SELECT 'bftProtectionsB2', Bit - 8, 'lstOffOn', Ru, En, Ru FROM VS6Prot WHERE Bit >= 8;

-- Every register is emulated, zero bytes unless named below; the settings (UST_*) are in the settings
-- image with the same values.
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst)
SELECT Name, zeroblob(Size * Count), 1, zeroblob(Size * Count), CASE WHEN Name LIKE 'UST\_%' ESCAPE '\' THEN 1 ELSE 0 END
FROM AddressMap;
CREATE TEMP TABLE VS6Values (RegName TEXT PRIMARY KEY, Data BLOB);
INSERT INTO VS6Values VALUES
    ('INFO_DEVNAME', X'4B563631302D56533620202020202020'),
    ('INFO_COD', X'0404040400000200'),
    ('INFO_SN', X'0001E240'),
    ('INFO_VERCPU', X'0065'), ('INFO_VERAI', X'0065'), ('INFO_VERPW', X'0065'),
    ('INFO_INITFLAG', X'8100'),
    ('INFO_UstInfo', X'0001'),
    ('SET_STATION', X'CFD120DEE6EDE0FF2020202020202020'),
    ('SET_LINK', X'D22D3120202020202020202020202020'),
    ('SET_PSWD', X'0007'),
    ('UST_ToAI_KttVN', X'00C8'), ('UST_ToAI_KttSN', X'0190'), ('UST_ToAI_KttNN', X'03E8'),
    ('UST_ToAI_KttIn1', X'0064'), ('UST_ToAI_KttIn2', X'0064'),
    ('UST_ToAI_KvVN', X'0064'), ('UST_ToAI_KvSN', X'0064'), ('UST_ToAI_KvNN', X'0064'),
    ('UST_CGroup_GRP', X'01'),
    ('UST_GRP01_ToAI_DO_Ido', X'0258'), ('UST_GRP02_ToAI_DO_Ido', X'0258');
UPDATE RegData SET EmulData = (SELECT Data FROM VS6Values WHERE VS6Values.RegName = RegData.RegName),
                   DevUstData = (SELECT Data FROM VS6Values WHERE VS6Values.RegName = RegData.RegName)
WHERE RegName IN (SELECT RegName FROM VS6Values);
COMMIT;

-- The braking characteristic's settings of both groups (DT and DN), emulated and in the settings image:
-- It0 1.00, Itorm 4.00, Idt0 0.30, Kt 0.50, side weights 1.00 / 0.50 / 0.25, Isr 0.20.
BEGIN TRANSACTION;
CREATE TEMP TABLE VS6BrakingValues (Reg TEXT PRIMARY KEY, Data BLOB);
INSERT INTO VS6BrakingValues VALUES
    ('DT_It0', X'0064'), ('DT_Itorm', X'0190'), ('DT_Idt0', X'001E'), ('DT_Kt', X'0032'),
    ('DT_Kt_vn', X'0064'), ('DT_Kt_sn', X'0032'), ('DT_Kt_nn', X'0019'), ('DN_Isr', X'0014');
UPDATE RegData SET EmulData = (SELECT Data FROM VS6BrakingValues WHERE substr(RegData.RegName, 16) = Reg),
                   DevUstData = (SELECT Data FROM VS6BrakingValues WHERE substr(RegData.RegName, 16) = Reg)
WHERE substr(RegName, 1, 15) IN ('UST_GRP01_ToAI_', 'UST_GRP02_ToAI_')
  AND substr(RegName, 16) IN (SELECT Reg FROM VS6BrakingValues);
COMMIT;

-- ---- Oscillograms (block of the oscillogram page) ----
-- The oscillograms' count and busy marker, the eleven channels' calibration, the factors of the side and
-- neutral currents (the neutral ones by the type code's 7th character), the list record, the
-- sample of the oscillograph and the COMTRADE templates. Emulated: one oscillogram, the oscillograph idle,
-- calibration 20000 and zero 32767.
BEGIN TRANSACTION;
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('Oscil_Count', 2816, -1, 3, 0, 2, 1, 'num', 'tnOscCount', 'Осциллограмм', 'Oscillograms', 'Осцилограм'),
    ('Oscil_Indicat', 2817, -1, 3, 0, 2, 1, 'num', 'tnOscCount', 'Индикация осциллографа', 'Oscillograph indication', 'Індикація осцилографа');
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 11)
SELECT printf('CalibFactor_%d', k), 2817 + k, -1, 3, 0, 2, 1, 'num', 'tnOscCalib', 'Калибровка ' || k, 'Calibration ' || k, 'Калібрування ' || k FROM n
UNION ALL SELECT printf('CalibZiro_%d', k), 2828 + k, -1, 3, 0, 2, 1, 'num', 'tnOscCalib', 'Ноль ' || k, 'Zero ' || k, 'Нуль ' || k FROM n;
INSERT INTO TypeNumber (NumName, MinValue, MaxValue, IntPart, realPart, Step, Multiplier, Format) VALUES
    ('tnOscCount', 0, 65535, 2, 0, 1, 1, NULL),
    ('tnOscCalib', 0, 65535, 2, 0, 1, 1, NULL),
    ('tnOscLen', 0, 65535, 2, 0, 1, 1, NULL),
    ('tnOscil_K_I_v1', 0, 65535, 2, 0, 1, 0.5, NULL),
    ('tnOscil_K_Inn1_v1', 0, 65535, 2, 0, 1, 0.25, NULL), ('tnOscil_K_Inn1_v2', 0, 65535, 2, 0, 1, 0.25, NULL),
    ('tnOscil_K_Inn1_v3', 0, 65535, 2, 0, 1, 0.25, NULL), ('tnOscil_K_Inn2_v1', 0, 65535, 2, 0, 1, 0.25, NULL),
    ('tnOscil_K_Inn2_v2', 0, 65535, 2, 0, 1, 0.25, NULL), ('tnOscil_K_Inn2_v3', 0, 65535, 2, 0, 1, 0.25, NULL);
-- The list record (14 bytes: file number, start, length in 5 ms units, index) and the sample (30 bytes:
-- number, time, the eleven currents; no bit item, so the pair is plain COMTRADE ASCII).
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua) VALUES
    ('sOscilInfo', 'Number', 0, 2, 'num', 'tnOscCount', 'Файл', 'File', 'Файл'),
    ('sOscilInfo', 'StartTime', 2, 8, 'none', '', 'Начало', 'Start', 'Початок'),
    ('sOscilInfo', 'Lenght', 10, 2, 'num', 'tnOscLen', 'Длительность, с', 'Length, s', 'Тривалість, с'),
    ('sOscilInfo', 'Index', 12, 2, 'num', 'tnOscCount', 'Индекс', 'Index', 'Індекс'),
    ('sOscill', 'dwNumber', 0, 4, 'none', '', 'Номер', 'Number', 'Номер'),
    ('sOscill', 'dwTime', 4, 4, 'none', '', 'Время', 'Time', 'Час');
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua)
SELECT 'sOscill', c.Name, 8 + 2 * c.i, 2, 'none', 'fAI', c.Name, c.Name, c.Name
FROM (SELECT 0 AS i, 'Ia_vn' AS Name UNION ALL SELECT 1, 'Ib_vn' UNION ALL SELECT 2, 'Ic_vn' UNION ALL SELECT 3, 'Ia_sn'
      UNION ALL SELECT 4, 'Ib_sn' UNION ALL SELECT 5, 'Ic_sn' UNION ALL SELECT 6, 'Ia_nn' UNION ALL SELECT 7, 'Ib_nn'
      UNION ALL SELECT 8, 'Ic_nn' UNION ALL SELECT 9, 'In1' UNION ALL SELECT 10, 'In2') AS c;
-- COMTRADE 1999 configuration templates, one per language (tokens in braces), and the save folder.
INSERT INTO Storage (Section, "Key", Value)
SELECT 'frmGetOscil', 'ComTradeConfigFile_' || l,
       '{STATION},{DEVNAME} {SN},1999' || char(13, 10) || '11,11A,0D' || char(13, 10) ||
       (SELECT group_concat(line, char(13, 10)) FROM (
            SELECT c.i || ',' || c.Name || ',,,A,{' || c.Name || '_A},{' || c.Name || '_B},0,-32767,32767,{' || c.Name ||
                   '_KT},1,P' AS line
            FROM (SELECT 1 AS i, 'Ia_vn' AS Name UNION ALL SELECT 2, 'Ib_vn' UNION ALL SELECT 3, 'Ic_vn'
                  UNION ALL SELECT 4, 'Ia_sn' UNION ALL SELECT 5, 'Ib_sn' UNION ALL SELECT 6, 'Ic_sn'
                  UNION ALL SELECT 7, 'Ia_nn' UNION ALL SELECT 8, 'Ib_nn' UNION ALL SELECT 9, 'Ic_nn'
                  UNION ALL SELECT 10, 'In1' UNION ALL SELECT 11, 'In2') AS c ORDER BY c.i)) || char(13, 10) ||
       '50' || char(13, 10) || '1' || char(13, 10) || '1200,{endsamp}' || char(13, 10) ||
       '{dateTimeHome}' || char(13, 10) || '{dateTimeStart}' || char(13, 10) || 'ASCII' || char(13, 10) || '1' || char(13, 10)
FROM (SELECT 'Ru' AS l UNION ALL SELECT 'En' UNION ALL SELECT 'Ua');
INSERT OR IGNORE INTO Storage (Section, "Key", Value) VALUES ('frmGetOscil', 'InitialDir', '');
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst)
SELECT Name, zeroblob(Size * Count), 1, NULL, 0 FROM AddressMap WHERE Name NOT IN (SELECT RegName FROM RegData);
UPDATE RegData SET EmulData = X'0001' WHERE RegName = 'Oscil_Count';
UPDATE RegData SET EmulData = X'4E20' WHERE RegName LIKE 'CalibFactor\_%' ESCAPE '\';
UPDATE RegData SET EmulData = X'7FFF' WHERE RegName LIKE 'CalibZiro\_%' ESCAPE '\';
COMMIT;
-- The user names of inputs, relays, logic functions and protections (eight registers each, name i at
-- 0x4000 + 8 i in the configuration list's order) that the user-name tab edits and the oscillograms'
-- tokens and the journals' texts take; emulated: the first input's and the first overcurrent stage's.
BEGIN TRANSACTION;
CREATE TEMP TABLE VS6UserNames (Name TEXT, Ru TEXT, En TEXT);
INSERT INTO VS6UserNames
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 44),
     g(Prefix, Cnt, Wide, Ru, En, Ord) AS (VALUES ('DI', 44, 1, 'DI', 'DI', 1), ('KL', 40, 1, 'KL', 'KL', 2),
         ('DF', 8, 0, 'Д.Ф. ', 'LF ', 3), ('MTZ', 6, 0, 'МТЗ ', 'MTZ ', 4), ('TZ', 2, 0, 'ТЗ ', 'TZ ', 5),
         ('TZNP', 2, 0, 'ТЗНП ', 'TZNP ', 6), ('OBR', 2, 0, 'ОБР ', 'OBR ', 7), ('DO', 0, 0, 'ДО', 'DO', 8),
         ('DT', 0, 0, 'ДТ', 'DT', 9), ('DN', 0, 0, 'ДН', 'DN', 10))
SELECT Name, Ru, En FROM (
    SELECT 'UseNameAlg_' || Prefix || CASE Wide WHEN 1 THEN printf('%02d', k) ELSE k END AS Name,
           'Имя ' || g.Ru || k AS Ru, 'Name ' || g.En || k AS En, Ord, k FROM g, n WHERE k <= Cnt
    UNION ALL SELECT 'UseNameAlg_' || Prefix, 'Имя ' || g.Ru, 'Name ' || g.En, Ord, 0 FROM g WHERE Cnt = 0)
ORDER BY Ord, k;
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
SELECT Name, 16384 + 8 * (rowid - 1), -1, 3, 16, 2, 8, 'str', '', Ru, En, Ru FROM VS6UserNames;
DROP TABLE VS6UserNames;
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst)
SELECT Name, X'20202020202020202020202020202020', 1, NULL, 0 FROM AddressMap
WHERE Name LIKE 'UseNameAlg\_%' ESCAPE '\' AND Name NOT IN (SELECT RegName FROM RegData);
UPDATE RegData SET EmulData = X'C2E2EEE4203120202020202020202020' WHERE RegName = 'UseNameAlg_DI01';
UPDATE RegData SET EmulData = X'CCD2C720E2E2EEE4E020202020202020' WHERE RegName = 'UseNameAlg_MTZ1';
COMMIT;
-- ---- end of oscillograms ----

-- ---- Journals (block of the journal page) ----
-- The journals' counters from 0x0B20, the alarm line as the journal page lays it out (the relay's 72 bytes
-- after the number: code, date, acceleration, reserve), the codes with their stages' user names and
-- acceleration field, the event record with its values' structures. Emulated: three alarms, two events.
BEGIN TRANSACTION;
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('Log_Alarm_Count', 2848, -1, 3, 0, 2, 1, 'num', 'tnOscCount', 'Записей в журнале аварий', 'Alarm records', 'Записів у журналі аварій'),
    ('Log_Alarm_Change', 2849, -1, 3, 0, 2, 1, 'num', 'tnOscCount', 'Изменение журнала аварий', 'Alarm journal change', 'Зміна журналу аварій'),
    ('Log_Event_Count', 2850, -1, 3, 0, 2, 1, 'num', 'tnOscCount', 'Записей в журнале событий', 'Event records', 'Записів у журналі подій'),
    ('Log_Event_Change', 2851, -1, 3, 0, 2, 1, 'num', 'tnOscCount', 'Изменение журнала событий', 'Event journal change', 'Зміна журналу подій');
INSERT INTO TypeNumber (NumName, MinValue, MaxValue, IntPart, realPart, Step, Multiplier, Format) VALUES
    ('tnLogByte', 0, 255, 1, 0, 1, 1, NULL);
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua) VALUES
    ('sAlarmLog', 'ItemNumber', 0, 2, 'num', 'tnOscCount', '№', 'No.', '№'),
    ('sAlarmLog', 'Code', 2, 1, 'list', 'lstAlarmCode', 'Событие', 'Event', 'Подія'),
    ('sAlarmLog', 'DateTime', 3, 8, 'none', '', 'Дата и время', 'Date and time', 'Дата і час'),
    ('sAlarmLog', 'Fast', 11, 1, 'num', 'tnLogByte', 'Ускорение', 'Acceleration', 'Прискорення'),
    ('sAlarmLog', 'Reserve', 12, 62, 'none', '', 'Резерв', 'Reserve', 'Резерв');
INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES
    ('lstAlarmCode', 1, 'Срабатывание ДТ', 'DT operation', 'Спрацювання ДТ'),
    ('lstAlarmCode', 2, 'Срабатывание МТЗ1', 'MTZ1 operation', 'Спрацювання МСЗ1'),
    ('sLog_Alg_Work', 1, 'UseNameAlg_DT', 'UseNameAlg_DT', 'UseNameAlg_DT'),
    ('sLog_Alg_Work', 2, 'UseNameAlg_MTZ1', 'UseNameAlg_MTZ1', 'UseNameAlg_MTZ1'),
    ('lstAlarmLog_Fast_RegBit', 2, 'Fast', 'Fast', 'Fast');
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
-- 40 relays (5), the started protections (2).
CREATE TEMP TABLE VS6LogBits (St TEXT, Byte INTEGER, Bit INTEGER, Ru TEXT, En TEXT);
INSERT INTO VS6LogBits
WITH RECURSIVE b(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM b WHERE k < 43)
SELECT 'sLog_DIs_State', k / 8, k % 8, 'DI' || (k + 1), 'DI' || (k + 1) FROM b
UNION ALL SELECT 'sLog_KLs_State', k / 8, k % 8, 'KL' || (k + 1), 'KL' || (k + 1) FROM b WHERE k < 40;
INSERT INTO VS6LogBits
WITH p(k, ru, en) AS (VALUES (0, 'МТЗ1', 'MTZ1'), (1, 'МТЗ2', 'MTZ2'), (2, 'МТЗ3', 'MTZ3'), (3, 'МТЗ4', 'MTZ4'),
                             (4, 'МТЗ5', 'MTZ5'), (5, 'МТЗ6', 'MTZ6'), (6, 'ТЗ1', 'TZ1'), (7, 'ТЗ2', 'TZ2'),
                             (8, 'ТЗНП1', 'TZNP1'), (9, 'ТЗНП2', 'TZNP2'), (10, 'ЗОБР1', 'OBR1'), (11, 'ЗОБР2', 'OBR2'),
                             (12, 'ДО', 'DO'), (13, 'ДТ', 'DT'), (14, 'ДН', 'DN'), (15, 'УРОВ', 'UROV'))
SELECT 'sLog_Alg_Start', k / 8, k % 8, ru, en FROM p;
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua)
SELECT DISTINCT St, 'B' || Byte, Byte, 1, 'bit', 'bin' || St || '_' || Byte, St, St, St FROM VS6LogBits;
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
SELECT 'bin' || St || '_' || Byte, Bit, '', Ru, En, Ru FROM VS6LogBits;
DROP TABLE VS6LogBits;
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst)
SELECT Name, zeroblob(Size * Count), 1, NULL, 0 FROM AddressMap WHERE Name NOT IN (SELECT RegName FROM RegData);
UPDATE RegData SET EmulData = X'0003' WHERE RegName = 'Log_Alarm_Count';
UPDATE RegData SET EmulData = X'0002' WHERE RegName = 'Log_Event_Count';
COMMIT;
-- ---- end of journals ----

-- ---- Information page (block of the information page) ----
-- The input boards' firmware versions the page lists below the CPU's (two boards a register, one byte
-- each; the page puts the board's number for "%") and how the order code reads: KL and DI boards
-- (positions 3 and 4, the counts of the relays and inputs) and the variant of the neutral inputs In1 and
-- In2 (position 7, the oscillograms' factors). Emulated: boards 1.1 and 3.0, then 2.0 and none.
BEGIN TRANSACTION;
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('MB_VERDI12', 37, -1, 3, 16, 2, 1, 'list', 'fPODI', 'Версия ПО платы входов %', 'Input board % software', 'Версія ПЗ плати входів %'),
    ('MB_VERDI34', 38, -1, 3, 16, 2, 1, 'list', 'fPODI', 'Версия ПО платы входов %', 'Input board % software', 'Версія ПЗ плати входів %');
INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES
    ('fPODI', 0, '-', '-', '-'), ('fPODI', 1, '1.0', '1.0', '1.0'), ('fPODI', 2, '1.1', '1.1', '1.1'),
    ('fPODI', 3, '2.0', '2.0', '2.0'), ('fPODI', 4, '2.1', '2.1', '2.1'), ('fPODI', 5, '3.0', '3.0', '3.0');
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst) VALUES
    ('MB_VERDI12', X'0205', 1, NULL, 0),
    ('MB_VERDI34', X'0300', 1, NULL, 0);
INSERT INTO Storage (Section, "Key", Value) VALUES
    ('KV_Init', 'DevCodeInfo_Ru', '{"DevCode":[{"NumbersPos":"3","Caption":"Платы KL","Values":{"1":"1 плата","2":"2 платы","3":"3 платы","4":"4 платы"}},{"NumbersPos":"4","Caption":"Платы DI","Values":{"1":"1 плата","2":"2 платы","3":"3 платы","4":"4 платы"}},{"NumbersPos":"7","Caption":"Входы нейтрали In1, In2","Values":{"1":"Исполнение 1","2":"Исполнение 2","3":"Исполнение 3"}}]}'),
    ('KV_Init', 'DevCodeInfo_En', '{"DevCode":[{"NumbersPos":"3","Caption":"KL boards","Values":{"1":"1 board","2":"2 boards","3":"3 boards","4":"4 boards"}},{"NumbersPos":"4","Caption":"DI boards","Values":{"1":"1 board","2":"2 boards","3":"3 boards","4":"4 boards"}},{"NumbersPos":"7","Caption":"Neutral inputs In1, In2","Values":{"1":"Version 1","2":"Version 2","3":"Version 3"}}]}'),
    ('KV_Init', 'DevCodeInfo_Ua', '{"DevCode":[{"NumbersPos":"3","Caption":"Плати KL","Values":{"1":"1 плата","2":"2 плати","3":"3 плати","4":"4 плати"}},{"NumbersPos":"4","Caption":"Плати DI","Values":{"1":"1 плата","2":"2 плати","3":"3 плати","4":"4 плати"}},{"NumbersPos":"7","Caption":"Входи нейтралі In1, In2","Values":{"1":"Виконання 1","2":"Виконання 2","3":"Виконання 3"}}]}');
COMMIT;
-- ---- end of information page ----
