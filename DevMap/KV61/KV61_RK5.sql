-- The register database of the KV61-RK5 relay. The relay's register map is not documented here: the
-- addresses, sizes and emulation values below stand in for it (identity, password, transformer ratios
-- and the measurement mode) until the map of the installed relays is confirmed. Texts of INFO_Station and
-- INFO_Fider are in the relay's display character code, blank-padded. Raise Storage "Model\Version" with
-- every change here.
PRAGMA encoding = 'UTF-8';
BEGIN TRANSACTION;

CREATE TABLE AddressMap (
    Name        VARCHAR(50) NOT NULL UNIQUE,
    Address     INTEGER     NOT NULL,
    ChanelIndex INTEGER     NOT NULL DEFAULT -1,
    FuncRead    INTEGER     NOT NULL DEFAULT 3,
    FuncWrite   INTEGER     NOT NULL DEFAULT 16,
    Size        INTEGER     NOT NULL DEFAULT 2,
    Count       INTEGER     NOT NULL DEFAULT 1,
    ValueType   VARCHAR(20) NOT NULL DEFAULT 'none',
    TypeName    VARCHAR(50) NOT NULL DEFAULT '',
    Ru          TEXT,
    En          TEXT,
    Ua          TEXT
);
INSERT INTO AddressMap VALUES ('INFO_DEVNAME', 0, -1, 3, 0, 2, 8, 'str', '',
    'Наименование устройства', 'Device name', 'Найменування пристрою');
INSERT INTO AddressMap VALUES ('INFO_COD', 8, -1, 3, 16, 2, 4, 'str', '',
    'Спецификация', 'Type code', 'Специфікація');
INSERT INTO AddressMap VALUES ('INFO_SN', 12, -1, 3, 0, 2, 2, 'none', '',
    'Серийный номер', 'Serial number', 'Серійний номер');
INSERT INTO AddressMap VALUES ('INFO_VERPO', 14, -1, 3, 0, 2, 1, 'none', '',
    'Версия ПО', 'Firmware version', 'Версія ПЗ');
INSERT INTO AddressMap VALUES ('INFO_Station', 16, -1, 3, 16, 2, 8, 'str', '',
    'Подстанция', 'Substation', 'Підстанція');
INSERT INTO AddressMap VALUES ('INFO_Fider', 24, -1, 3, 16, 2, 8, 'str', '',
    'Присоединение', 'Feeder', 'Приєднання');
INSERT INTO AddressMap VALUES ('SET_PSWD', 32, -1, 3, 0, 2, 2, 'none', '',
    'Пароль', 'Password', 'Пароль');
INSERT INTO AddressMap VALUES ('CONFIG_KTT1', 256, -1, 3, 16, 2, 1, 'num', 'NUM_KT',
    'Ктт первичный', 'CT primary', 'Ктс первинний');
INSERT INTO AddressMap VALUES ('CONFIG_KTT0', 257, -1, 3, 16, 2, 1, 'num', 'NUM_KT',
    'Ктт нулевой последовательности', 'CT zero sequence', 'Ктс нульової послідовності');
INSERT INTO AddressMap VALUES ('CONFIG_KTN1', 258, -1, 3, 16, 2, 1, 'num', 'NUM_KT',
    'Ктн первичный', 'VT primary', 'Ктн первинний');
INSERT INTO AddressMap VALUES ('CONFIG_KTN0', 259, -1, 3, 16, 2, 1, 'num', 'NUM_KT',
    'Ктн нулевой последовательности', 'VT zero sequence', 'Ктн нульової послідовності');
INSERT INTO AddressMap VALUES ('Meas_Mode', 260, -1, 3, 16, 2, 1, 'list', 'F3_Bit_in_list_Meas_Mode',
    'Режим измерений', 'Measurement mode', 'Режим вимірювань');

CREATE TABLE TypeCollection (
    TypeName VARCHAR(50) NOT NULL,
    RegName  VARCHAR(50) NOT NULL
);

CREATE TABLE TypeList (
    ListName VARCHAR(50) NOT NULL,
    Value    INTEGER     NOT NULL,
    Ru       TEXT,
    En       TEXT,
    Ua       TEXT
);
INSERT INTO TypeList VALUES ('F3_Bit_in_list_Meas_Mode', 0, 'Первичные', 'Primary', 'Первинні');
INSERT INTO TypeList VALUES ('F3_Bit_in_list_Meas_Mode', 1, 'Вторичные', 'Secondary', 'Вторинні');

CREATE TABLE TypeBinary (
    BinName  VARCHAR(50) NOT NULL,
    Count    INTEGER     NOT NULL,
    ListName VARCHAR(50),
    Ru       TEXT,
    En       TEXT,
    Ua       TEXT
);

CREATE TABLE TypeNumber (
    NumName    VARCHAR(50) NOT NULL,
    MinValue   REAL        NOT NULL DEFAULT 0,
    MaxValue   REAL        NOT NULL DEFAULT 0,
    IntPart    INTEGER     NOT NULL DEFAULT 2,
    realPart   INTEGER     NOT NULL DEFAULT 0,
    Step       REAL        NOT NULL DEFAULT 1,
    Multiplier REAL        NOT NULL DEFAULT 1,
    Format     VARCHAR(20)
);
INSERT INTO TypeNumber VALUES ('NUM_KT', 1, 10000, 2, 0, 1, 1, NULL);

CREATE TABLE TypeStructur (
    StrucrurName VARCHAR(50) NOT NULL,
    Name         VARCHAR(50) NOT NULL,
    "Offset"     INTEGER     NOT NULL,
    Size         INTEGER     NOT NULL,
    ValueType    VARCHAR(20) NOT NULL DEFAULT 'none',
    TypeName     VARCHAR(50) NOT NULL DEFAULT '',
    Ru           TEXT,
    En           TEXT,
    Ua           TEXT
);

CREATE TABLE RegData (
    RegName    VARCHAR(50) NOT NULL PRIMARY KEY,
    EmulData   BLOB,
    Emul       INTEGER     NOT NULL DEFAULT 0,
    DevUstData BLOB,
    DevUst     INTEGER     NOT NULL DEFAULT 0
);
-- "KV61-RK5", type code "21431120", serial 123, version 1.36, station "Б-3", feeder "Ф-12", password 7.
INSERT INTO RegData VALUES ('INFO_DEVNAME', X'4B5636312D524B352020202020202020', 1, NULL, 0);
INSERT INTO RegData VALUES ('INFO_COD', X'3231343331313230', 1, NULL, 0);
INSERT INTO RegData VALUES ('INFO_SN', X'0000007B', 1, NULL, 0);
INSERT INTO RegData VALUES ('INFO_VERPO', X'0124', 1, NULL, 0);
INSERT INTO RegData VALUES ('INFO_Station', X'A02D3320202020202020202020202020', 1, NULL, 0);
INSERT INTO RegData VALUES ('INFO_Fider', X'AA2D3132202020202020202020202020', 1, NULL, 0);
INSERT INTO RegData VALUES ('SET_PSWD', X'00000007', 1, NULL, 0);
INSERT INTO RegData VALUES ('CONFIG_KTT1', X'00C8', 1, X'00C8', 1);
INSERT INTO RegData VALUES ('CONFIG_KTT0', X'000A', 1, X'000A', 1);
INSERT INTO RegData VALUES ('CONFIG_KTN1', X'0064', 1, X'0064', 1);
INSERT INTO RegData VALUES ('CONFIG_KTN0', X'0064', 1, X'0064', 1);
INSERT INTO RegData VALUES ('Meas_Mode', X'0000', 1, X'0000', 1);

CREATE TABLE RegDataInfo (
    InfoType     VARCHAR(20) NOT NULL,
    ValueColumn  VARCHAR(50) NOT NULL,
    StatusColumn VARCHAR(50) NOT NULL
);
INSERT INTO RegDataInfo VALUES ('emul', 'EmulData', 'Emul');

-- The model's settings by section and key.
CREATE TABLE Storage (
    Section  VARCHAR(100) NOT NULL,
    "Key"    VARCHAR(100) NOT NULL,
    SubKey   VARCHAR(100) NOT NULL DEFAULT '',
    Value    TEXT,
    Comments TEXT,
    PRIMARY KEY (Section, "Key")
);
INSERT INTO Storage (Section, "Key", SubKey, Value, Comments)
VALUES ('Model', 'Version', '', '6', 'raised with every change of this file');

-- The model's own texts, one column per language.
CREATE TABLE Language (
    DevName     VARCHAR(50)  NOT NULL DEFAULT '',
    FormName    VARCHAR(100) NOT NULL,
    ElementName VARCHAR(100) NOT NULL,
    Name        VARCHAR(100) NOT NULL,
    Type        VARCHAR(20)  NOT NULL DEFAULT 'string',
    Ru          TEXT,
    En          TEXT,
    Ua          TEXT
);
-- The bit errors of the register combo boxes' writes; %d is the highest bit number.
INSERT INTO Language (FormName, ElementName, Name, Ru, En, Ua) VALUES ('Except_msg', 'exmsg', 'eMaxBitNumberErr',
    'Максимальный номер бита = %d', 'Max bit number = %d', 'Максимальний номер біта = %d');
INSERT INTO Language (FormName, ElementName, Name, Ru, En, Ua) VALUES ('Except_msg', 'exmsg', 'eBitNumberMustBeIn',
    'Номер бита должен быть в [0..%d]', 'Bit number must be in [0..%d]', 'Номер біта має бути в [0..%d]');
-- The texts of the page builders, the register writes and the two questions about the relay's settings.
INSERT INTO Language (FormName, ElementName, Name, Ru, En, Ua) VALUES ('Except_msg', 'exmsg', 'eCreateItem',
    'Не удалось создать элемент', 'Cannot create item', 'Не вдалося створити елемент');
INSERT INTO Language (FormName, ElementName, Name, Ru, En, Ua) VALUES ('Except_msg', 'exmsg', 'eShowSaveChangeForm',
    'Неизвестный ответ', 'Unknown answer', 'Невідома відповідь');
INSERT INTO Language (FormName, ElementName, Name, Ru, En, Ua) VALUES ('Except_msg', 'exmsg', 'eKVChangeConfirm',
    'Неизвестный выбор', 'Unknown choice', 'Невідомий вибір');
INSERT INTO Language (FormName, ElementName, Name, Ru, En, Ua) VALUES ('Except_msg', 'exmsg', 'eWriteAllReg',
    'Ошибка записи: нет аргумента', 'Write error: argument missing', 'Помилка запису: немає аргументу');
INSERT INTO Language (FormName, ElementName, Name, Ru, En, Ua) VALUES ('Except_msg', 'exmsg', 'eInvalidBitNum',
    'Неверный номер бита ', 'Invalid bit number ', 'Невірний номер біта ');
INSERT INTO Language (FormName, ElementName, Name, Ru, En, Ua) VALUES ('ProgSys_msg', 'applmsgbox', 'strBodymsgbox',
    'Все уставки в устройстве будут заменены заводскими значениями. Продолжить?',
    'All settings of the device will be replaced by the factory settings. Continue?',
    'Усі уставки в пристрої буде замінено заводськими значеннями. Продовжити?');
INSERT INTO Language (FormName, ElementName, Name, Ru, En, Ua) VALUES ('ProgSys_msg', 'applmsgbox', 'strHeadermsgbox',
    'Внимание', 'Warning', 'Увага');
INSERT INTO Language (FormName, ElementName, Name, Ru, En, Ua) VALUES ('ProgSys_msg', 'progmsg', 'strBodymsg',
    'Уставки в устройстве были изменены. Обновить текущую вкладку?',
    'The settings of the device have changed. Refresh the current page?',
    'Уставки в пристрої було змінено. Оновити поточну вкладку?');
INSERT INTO Language (FormName, ElementName, Name, Ru, En, Ua) VALUES ('ProgSys_msg', 'progmsg', 'strHeadermsg',
    'Внимание', 'Attention', 'Увага');
INSERT INTO Language (FormName, ElementName, Name, Ru, En, Ua) VALUES ('Except_msg', 'exmsg', 'eQuickFindItemIndex',
    'Поиск: не задана функция сравнения', 'Search: no comparer given', 'Пошук: не задано функцію порівняння');
INSERT INTO Language (FormName, ElementName, Name, Ru, En, Ua) VALUES ('Except_msg', 'exmsg', 'eQuickSortItemArray',
    'Сортировка: не задана функция сравнения', 'Sort: no comparer given', 'Сортування: не задано функцію порівняння');
INSERT INTO Language (FormName, ElementName, Name, Ru, En, Ua) VALUES ('Except_msg', 'exmsg', 'eMBRegNameNotF',
    'Не найден регистр ModBus: ', 'ModBus register not found: ', 'Не знайдено регістр ModBus: ');



-- The MTZ stages: for setting group g (1, 2) and stage s (1-4) register MTZs_g_<name> at
-- 4096*g + 32*(s-1) + position, one 2-byte word each. 4096*g + 0x80 and 0xC0 on belong to the ZNZ and OBR
-- stages, 4096*g + 0x100 on to the remaining stage pages.
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH stage(s) AS (VALUES (1), (2), (3), (4)),
     grp(g) AS (VALUES (1), (2)),
     pos(p, n, vt, tn, ru, en, ua) AS (VALUES
        (0, 'Work', 'list', 'lst_Work', 'Работа ступени', 'Stage', 'Робота ступеня'),
        (1, 'DI_Block', 'bit', 'bin_DI16', 'Блокировка от ДВ', 'Blocking by inputs', 'Блокування від ДВ'),
        (2, 'I_Work', 'num', 'F4_I_MTZ', 'Ток срабатывания, А', 'Pickup current, A', 'Струм спрацювання, А'),
        (3, 'T_Work', 'num', 'F_Time', 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с'),
        (4, 'Char', 'list', 'F3_Bit_in_list_MTZ_Char', 'Характеристика', 'Characteristic', 'Характеристика'),
        (5, 'Accel', 'list', 'lst_Work', 'Ускорение', 'Acceleration', 'Прискорення'),
        (6, 'T_Accel', 'num', 'F_Time', 'Время ускорения, с', 'Acceleration time, s', 'Час прискорення, с'),
        (7, 'Block2H', 'list', 'lst_Work', 'Блокировка по 2-й гармонике', 'Second harmonic blocking',
            'Блокування за 2-ю гармонікою'),
        (8, 'APV_Run', 'list', 'lst_Work', 'Пуск АПВ', 'Reclosing start', 'Пуск АПВ'),
        (9, 'KL_UROV', 'bit', 'bin_KL16', 'Реле УРОВ', 'Breaker failure relays', 'Реле ПРВВ'),
        (10, 'KL_LZSH', 'bit', 'bin_KL16', 'Реле ЛЗШ', 'Bus protection relays', 'Реле ЛЗШ'),
        (11, 'KL_Work', 'bit', 'bin_KL16', 'Реле срабатывания', 'Trip relays', 'Реле спрацювання'),
        (12, 'Operation', 'list', 'lst_MTZ_Direction', 'Направленность', 'Direction', 'Спрямованість'),
        (13, 'Maxmumset', 'num', 'F_Angle', 'Угол максимальной чувствительности, °', 'Maximum sensitivity angle, °',
            'Кут максимальної чутливості, °'),
        (14, 'Angle_wight', 'num', 'F_Angle_Width', 'Ширина сектора, °', 'Sector width, °', 'Ширина сектора, °'),
        (15, 'Run_U', 'list', 'lst_Work', 'Пуск по напряжению', 'Voltage start', 'Пуск за напругою'))
SELECT 'MTZ' || s || '_' || g || '_' || n, 4096 * g + 32 * (s - 1) + p, -1, 3, 16, 2, 1, vt, tn, ru, en, ua
FROM grp, stage, pos ORDER BY g, s, p;

INSERT INTO TypeList VALUES ('lst_Work', 0, 'Выведена', 'Выведена', 'Выведена');
INSERT INTO TypeList VALUES ('lst_Work', 1, 'Введена', 'Введена', 'Введена');
INSERT INTO TypeList VALUES ('F3_Bit_in_list_MTZ_Char', 0, 'Независимая', 'Независимая', 'Независимая');
INSERT INTO TypeList VALUES ('F3_Bit_in_list_MTZ_Char', 1, 'Зависимая', 'Зависимая', 'Зависимая');
INSERT INTO TypeList VALUES ('lst_MTZ_Direction', 0, 'Ненаправленная', 'Ненаправленная', 'Ненаправленная');
INSERT INTO TypeList VALUES ('lst_MTZ_Direction', 1, 'Направленная', 'Направленная', 'Направленная');
INSERT INTO TypeList VALUES ('lst_NoYes', 0, 'Нет', 'Нет', 'Нет');
INSERT INTO TypeList VALUES ('lst_NoYes', 1, 'Да', 'Да', 'Да');
-- Bits 0-15: inputs "ДВ1" ... "ДВ16" and relays "Реле 1" ... "Реле 16".
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
WITH RECURSIVE bit(b) AS (SELECT 0 UNION ALL SELECT b + 1 FROM bit WHERE b < 15)
SELECT 'bin_DI16', b, 'lst_NoYes', 'ДВ' || (b + 1), 'ДВ' || (b + 1), 'ДВ' || (b + 1) FROM bit
UNION ALL
SELECT 'bin_KL16', b, 'lst_NoYes', 'Реле ' || (b + 1), 'Реле ' || (b + 1), 'Реле ' || (b + 1) FROM bit;
-- Limits in device units; the multiplier scales them and the value.
INSERT INTO TypeNumber VALUES ('F4_I_MTZ', 5, 15000, 2, 0, 1, 0.01, NULL);
INSERT INTO TypeNumber VALUES ('F_Time', 0, 10000, 2, 0, 1, 0.01, NULL);
INSERT INTO TypeNumber VALUES ('F_Angle', -180, 180, 2, 0, 1, 1, NULL);
INSERT INTO TypeNumber VALUES ('F_Angle_Width', 10, 180, 2, 0, 1, 1, NULL);

-- Every MTZ stage in emulation: in service, 5.00 A, 1.00 s, directional at 45° with a 90° sector.
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst)
WITH stage(s) AS (VALUES (1), (2), (3), (4)),
     grp(g) AS (VALUES (1), (2)),
     pos(n, d) AS (VALUES ('Work', X'0001'), ('DI_Block', X'0000'), ('I_Work', X'01F4'), ('T_Work', X'0064'),
        ('Char', X'0000'), ('Accel', X'0000'), ('T_Accel', X'000A'), ('Block2H', X'0000'), ('APV_Run', X'0000'),
        ('KL_UROV', X'0008'), ('KL_LZSH', X'0000'), ('KL_Work', X'0001'), ('Operation', X'0001'),
        ('Maxmumset', X'002D'), ('Angle_wight', X'005A'), ('Run_U', X'0000'))
SELECT 'MTZ' || s || '_' || g || '_' || n, d, 1, NULL, 0 FROM grp, stage, pos;

-- The stage pages' group captions and their error texts.
INSERT INTO Language (FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('TfrmConfigDIRK5', 'grpBaseTag8', 'Caption', 'Параметры ступени', 'Stage settings', 'Параметри ступеня'),
    ('TfrmSettings1Ust', 'UROVCapt', 'Caption', 'Реле УРОВ', 'Breaker failure relays', 'Реле ПРВВ'),
    ('TfrmSettings1Ust', 'LeshCapt', 'Caption', 'Реле ЛЗШ', 'Bus protection relays', 'Реле ЛЗШ'),
    ('TfrmSettings1Ust', 'WorkCaption', 'Caption', 'Реле срабатывания', 'Trip relays', 'Реле спрацювання'),
    ('TfrmSettings1Ust', 'NapravCapt', 'Caption', 'Направленность', 'Direction', 'Спрямованість'),
    ('TfrmSettings1Ust', 'CircleCapt', 'Caption', 'Характеристика', 'Characteristic', 'Характеристика'),
    ('TfrmSettingsMTZ1_1', 'grpBaseTag1', 'Caption', 'Блокировка от дискретных входов', 'Blocking by inputs',
        'Блокування від дискретних входів'),
    ('Except_msg', 'exmsg', 'NotComponentControll', 'Нет элементов управления', 'No controls on the page',
        'Немає елементів керування');

-- The ZNZ stages (s = 1, 2) at 4096*g + 0x80 + 32*(s-1) + position and the OBR stages at
-- 4096*g + 0xC0 + 32*(s-1) + position, one 2-byte word each.
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH stage(s) AS (VALUES (1), (2)),
     grp(g) AS (VALUES (1), (2)),
     pos(f, base, p, n, vt, tn, ru, en, ua) AS (VALUES
        ('ZNZ', 128, 0, 'Work', 'list', 'lst_ZNZ_Work', 'Работа ступени', 'Stage', 'Робота ступеня'),
        ('ZNZ', 128, 1, 'DI_Block', 'bit', 'bin_DI16', 'Блокировка от ДВ', 'Blocking by inputs', 'Блокування від ДВ'),
        ('ZNZ', 128, 2, 'I_Work', 'num', 'F4_I_ZNZ_Work', 'Ток срабатывания, А', 'Pickup current, A',
            'Струм спрацювання, А'),
        ('ZNZ', 128, 3, 'T_Work', 'num', 'F_Time', 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с'),
        ('ZNZ', 128, 4, 'APV_Run', 'list', 'lst_Work', 'Пуск АПВ', 'Reclosing start', 'Пуск АПВ'),
        ('ZNZ', 128, 5, 'KL_UROV', 'bit', 'bin_KL16', 'Реле УРОВ', 'Breaker failure relays', 'Реле ПРВВ'),
        ('ZNZ', 128, 6, 'KL_LZSH', 'bit', 'bin_KL16', 'Реле ЛЗШ', 'Bus protection relays', 'Реле ЛЗШ'),
        ('ZNZ', 128, 7, 'KL_Work', 'bit', 'bin_KL16', 'Реле срабатывания', 'Trip relays', 'Реле спрацювання'),
        ('ZNZ', 128, 8, 'Operation', 'list', 'lst_MTZ_Direction', 'Направленность', 'Direction', 'Спрямованість'),
        ('ZNZ', 128, 9, 'Maxmumset', 'num', 'F_Angle', 'Угол максимальной чувствительности, °',
            'Maximum sensitivity angle, °', 'Кут максимальної чутливості, °'),
        ('ZNZ', 128, 10, 'Angle_wight', 'num', 'F_Angle_Width', 'Ширина сектора, °', 'Sector width, °',
            'Ширина сектора, °'),
        ('ZNZ', 128, 11, 'Run_U', 'list', 'lst_Work', 'Пуск по напряжению', 'Voltage start', 'Пуск за напругою'),
        ('OBR', 192, 0, 'Work', 'list', 'lst_Work', 'Работа ступени', 'Stage', 'Робота ступеня'),
        ('OBR', 192, 1, 'DI_Block', 'bit', 'bin_DI16', 'Блокировка от ДВ', 'Blocking by inputs', 'Блокування від ДВ'),
        ('OBR', 192, 2, 'I_Work', 'num', 'F4_I_MTZ', 'Ток срабатывания, А', 'Pickup current, A', 'Струм спрацювання, А'),
        ('OBR', 192, 3, 'T_Work', 'num', 'F_Time', 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с'),
        ('OBR', 192, 4, 'Char', 'list', 'F3_Bit_in_list_MTZ_Char', 'Характеристика', 'Characteristic', 'Характеристика'),
        ('OBR', 192, 5, 'APV_Run', 'list', 'lst_Work', 'Пуск АПВ', 'Reclosing start', 'Пуск АПВ'),
        ('OBR', 192, 6, 'KL_UROV', 'bit', 'bin_KL16', 'Реле УРОВ', 'Breaker failure relays', 'Реле ПРВВ'),
        ('OBR', 192, 7, 'KL_LZSH', 'bit', 'bin_KL16', 'Реле ЛЗШ', 'Bus protection relays', 'Реле ЛЗШ'),
        ('OBR', 192, 8, 'KL_Work', 'bit', 'bin_KL16', 'Реле срабатывания', 'Trip relays', 'Реле спрацювання'))
SELECT f || s || '_' || g || '_' || n, 4096 * g + base + 32 * (s - 1) + p, -1, 3, 16, 2, 1, vt, tn, ru, en, ua
FROM grp, stage, pos ORDER BY g, base, s, p;

-- The ZNZ work modes and current ranges; the relay variant picks the "_2", "in_list" and numbered ones.
INSERT INTO TypeList VALUES ('lst_ZNZ_Work', 0, 'Выведена', 'Выведена', 'Выведена');
INSERT INTO TypeList VALUES ('lst_ZNZ_Work', 1, 'Введена', 'Введена', 'Введена');
INSERT INTO TypeList VALUES ('lst_ZNZ_Work_2', 0, 'Выведена', 'Выведена', 'Выведена');
INSERT INTO TypeList VALUES ('lst_ZNZ_Work_2', 1, '3I0', '3I0', '3I0');
INSERT INTO TypeList VALUES ('F3_Bit_in_list_ZNZ', 0, '3I0', '3I0', '3I0');
INSERT INTO TypeList VALUES ('F3_Bit_in_list_ZNZ', 1, '3U0', '3U0', '3U0');
INSERT INTO TypeList VALUES ('F3_Bit_in_list_ZNZ', 2, '3I0 и 3U0', '3I0 и 3U0', '3I0 и 3U0');
INSERT INTO TypeList VALUES ('F3_Bit_in_list_ZNZ', 3, 'Направленная', 'Направленная', 'Направленная');
INSERT INTO TypeList VALUES ('F3_Bit_in_list_ZNZ', 4, 'Сигнал', 'Сигнал', 'Сигнал');
INSERT INTO TypeNumber VALUES ('F4_I_ZNZ_Work', 1, 50, 2, 0, 1, 0.01, NULL);
INSERT INTO TypeNumber VALUES ('F4_I_ZNZ_Work_0', 1, 100, 2, 0, 1, 0.01, NULL);
INSERT INTO TypeNumber VALUES ('F4_I_ZNZ_Work_1', 1, 200, 2, 0, 1, 0.01, NULL);
INSERT INTO TypeNumber VALUES ('F4_I_ZNZ_Work_2', 1, 500, 2, 0, 1, 0.01, NULL);
INSERT INTO TypeNumber VALUES ('F4_I_ZNZ_Work_3', 1, 1000, 2, 0, 1, 0.01, NULL);

-- Every ZNZ stage in emulation: in service, 0.50 A, 1.00 s, directional at -45° with a 60° sector;
-- every OBR stage as the MTZ stages.
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst)
WITH stage(s) AS (VALUES (1), (2)),
     grp(g) AS (VALUES (1), (2)),
     pos(f, n, d) AS (VALUES ('ZNZ', 'Work', X'0001'), ('ZNZ', 'DI_Block', X'0000'), ('ZNZ', 'I_Work', X'0032'),
        ('ZNZ', 'T_Work', X'0064'), ('ZNZ', 'APV_Run', X'0000'), ('ZNZ', 'KL_UROV', X'0008'),
        ('ZNZ', 'KL_LZSH', X'0000'), ('ZNZ', 'KL_Work', X'0001'), ('ZNZ', 'Operation', X'0001'),
        ('ZNZ', 'Maxmumset', X'FFD3'), ('ZNZ', 'Angle_wight', X'003C'), ('ZNZ', 'Run_U', X'0000'),
        ('OBR', 'Work', X'0001'), ('OBR', 'DI_Block', X'0000'), ('OBR', 'I_Work', X'01F4'), ('OBR', 'T_Work', X'0064'),
        ('OBR', 'Char', X'0000'), ('OBR', 'APV_Run', X'0000'), ('OBR', 'KL_UROV', X'0008'),
        ('OBR', 'KL_LZSH', X'0000'), ('OBR', 'KL_Work', X'0001'))
SELECT f || s || '_' || g || '_' || n, d, 1, NULL, 0 FROM grp, stage, pos;

-- The settings windows of the two setting groups and their stage tabs.
INSERT INTO Language (FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('TfrmSettingsRK5', 'tsSettings1Ust', 'Caption', '1 группа уставок', 'Setting group 1', '1 група уставок'),
    ('TfrmSettingsRK5', 'tsSettings2Ust', 'Caption', '2 группа уставок', 'Setting group 2', '2 група уставок');
INSERT INTO Language (FormName, ElementName, Name, Ru, En, Ua)
WITH win(w) AS (VALUES ('TfrmSubSettingsRK5Ust1'), ('TfrmSubSettingsRK5Ust2')),
     tab(t, ru, en, ua) AS (VALUES
        ('tsMTZ1', 'МТЗ 1', 'MTZ 1', 'МСЗ 1'), ('tsMTZ2', 'МТЗ 2', 'MTZ 2', 'МСЗ 2'),
        ('tsMTZ3', 'МТЗ 3', 'MTZ 3', 'МСЗ 3'), ('tsMTZ4', 'МТЗ 4', 'MTZ 4', 'МСЗ 4'),
        ('tsZNZ1', 'ЗНЗ 1', 'ZNZ 1', 'ЗНЗ 1'), ('tsZNZ2', 'ЗНЗ 2', 'ZNZ 2', 'ЗНЗ 2'),
        ('tsOBR1', 'ОБР 1', 'OBR 1', 'ОБР 1'), ('tsOBR2', 'ОБР 2', 'OBR 2', 'ОБР 2'),
        ('tsZMN1', 'ЗМН 1', 'ZMN 1', 'ЗМН 1'), ('tsZMN2', 'ЗМН 2', 'ZMN 2', 'ЗМН 2'),
        ('tsZPN1', 'ЗПН 1', 'ZPN 1', 'ЗПН 1'), ('tsZPN2', 'ЗПН 2', 'ZPN 2', 'ЗПН 2'),
        ('tsAPV1', 'АПВ 1', 'APV 1', 'АПВ 1'), ('tsAPV2', 'АПВ 2', 'APV 2', 'АПВ 2'),
        ('tsUROV1', 'УРОВ', 'UROV', 'ПРВВ'))
SELECT w, t, 'Caption', ru, en, ua FROM win, tab;

-- The ZMN, ZPN, APV and UROV stages: for setting group g (1, 2) register <stage>_g_<name> at
-- 4096*g + 0x100 + 32*k + position, k = 0 ZMN1, 1 ZMN2, 2 ZPN1, 3 ZPN2, 4 APV1, 5 APV2, 6 UROV1.
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH grp(g) AS (VALUES (1), (2)),
     stage(k, st) AS (VALUES (0, 'ZMN1'), (1, 'ZMN2'), (2, 'ZPN1'), (3, 'ZPN2'), (4, 'APV1'), (5, 'APV2'),
        (6, 'UROV1')),
     pos(fam, p, n, vt, tn, ru, en, ua) AS (VALUES
        ('Z', 0, 'Work', 'list', 'lst_Work', 'Работа ступени', 'Stage', 'Робота ступеня'),
        ('Z', 1, 'DI_Block', 'bit', 'bin_DI16', 'Блокировка от ДВ', 'Blocking by inputs', 'Блокування від ДВ'),
        ('Z', 2, 'Logic_Work', 'list', 'lst_Logic', 'Логика срабатывания', 'Operate logic', 'Логіка спрацювання'),
        ('Z', 3, 'U_Work', 'num', 'F_U_Work', 'Напряжение срабатывания, В', 'Pickup voltage, V',
            'Напруга спрацювання, В'),
        ('Z', 4, 'T_Work', 'num', 'F_Time', 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с'),
        ('Z', 5, 'KL_Work', 'bit', 'bin_KL16', 'Реле срабатывания', 'Trip relays', 'Реле спрацювання'),
        ('Z', 6, 'AVR_Block', 'list', 'lst_NoYes', 'Блокировка АВР', 'Transfer blocking', 'Блокування АВР'),
        ('Z', 7, 'ZOCN_Block', 'list', 'lst_NoYes', 'Блокировка ЗОЦН', 'VT circuit blocking', 'Блокування ЗОЦН'),
        ('A1', 0, 'Work', 'list', 'lst_Work', 'Работа АПВ', 'Reclosing', 'Робота АПВ'),
        ('A1', 1, 'DI_Block', 'bit', 'bin_DI16', 'Блокировка от ДВ', 'Blocking by inputs', 'Блокування від ДВ'),
        ('A1', 2, 'T_Ready', 'num', 'F_Time', 'Время готовности, с', 'Reclaim time, s', 'Час готовності, с'),
        ('A1', 3, 'T_Work', 'num', 'F_Time', 'Время срабатывания, с', 'Dead time, s', 'Час спрацювання, с'),
        ('A1', 4, 'ChAPV', 'list', 'lst_NoYes', 'ЧАПВ', 'Frequency reclosing', 'ЧАПВ'),
        ('A2', 0, 'Work', 'list', 'lst_Work', 'Работа АПВ', 'Reclosing', 'Робота АПВ'),
        ('A2', 1, 'T_Work', 'num', 'F_Time', 'Время срабатывания, с', 'Dead time, s', 'Час спрацювання, с'),
        ('U', 0, 'T_Work', 'num', 'F_Time', 'Время УРОВ, с', 'Breaker failure time, s', 'Час ПРВВ, с'))
SELECT st || '_' || g || '_' || n, 4096 * g + 256 + 32 * k + p, -1, 3, 16, 2, 1, vt, tn, ru, en, ua
FROM grp, stage, pos
WHERE fam = CASE WHEN k < 4 THEN 'Z' WHEN k = 4 THEN 'A1' WHEN k = 5 THEN 'A2' ELSE 'U' END
ORDER BY g, k, p;

INSERT INTO TypeList VALUES ('lst_Logic', 0, 'И', 'И', 'И');
INSERT INTO TypeList VALUES ('lst_Logic', 1, 'ИЛИ', 'ИЛИ', 'ИЛИ');
INSERT INTO TypeNumber VALUES ('F_U_Work', 10, 120, 2, 0, 1, 1, NULL);

-- In emulation: ZMN and ZPN in service at 57 V, 5.00 s, blocked by input 3; APV1 in service (1.00 s ready,
-- 2.00 s dead time, frequency reclosing), APV2 out of service, UROV 0.10 s.
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst)
WITH grp(g) AS (VALUES (1), (2)),
     stage(st, fam) AS (VALUES ('ZMN1', 'Z'), ('ZMN2', 'Z'), ('ZPN1', 'Z'), ('ZPN2', 'Z'), ('APV1', 'A1'),
        ('APV2', 'A2'), ('UROV1', 'U')),
     pos(fam, n, d) AS (VALUES ('Z', 'Work', X'0001'), ('Z', 'DI_Block', X'0004'), ('Z', 'Logic_Work', X'0000'),
        ('Z', 'U_Work', X'0039'), ('Z', 'T_Work', X'01F4'), ('Z', 'KL_Work', X'0000'), ('Z', 'AVR_Block', X'0000'),
        ('Z', 'ZOCN_Block', X'0000'),
        ('A1', 'Work', X'0001'), ('A1', 'DI_Block', X'0000'), ('A1', 'T_Ready', X'0064'), ('A1', 'T_Work', X'00C8'),
        ('A1', 'ChAPV', X'0001'),
        ('A2', 'Work', X'0000'), ('A2', 'T_Work', X'0032'),
        ('U', 'T_Work', X'000A'))
SELECT st || '_' || g || '_' || n, d, 1, NULL, 0 FROM grp, stage JOIN pos USING (fam);

INSERT INTO Language (FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('TfrmConfigDIRK5', 'grpBaseTag0', 'Caption', 'Блокировка от дискретных входов', 'Blocking by inputs',
        'Блокування від дискретних входів');

-- The device information pages: their group captions, and the rules that decode the type code per language
-- (position 0: the whole code; a section CodeN: the text of each character at position N).
INSERT INTO Language (FormName, ElementName, Name, Ru, En, Ua)
WITH page(f) AS (VALUES ('TKV61_RK5_frmDevInfo'), ('TKV61_RK5frmInfo')),
     item(e, ru, en, ua) AS (VALUES
        ('grpSpec', 'Расшифровка спецификации:', 'Type code:', 'Розшифровка специфікації:'),
        ('grpPOVersion', 'Версия ПО:', 'Firmware:', 'Версія ПЗ:'),
        ('grpStationFider', 'Станция/подстанция:', 'Substation/feeder:', 'Станція/підстанція:'))
SELECT f, e, 'Caption', ru, en, ua FROM page, item;

INSERT INTO Storage (Section, "Key", SubKey, Value, Comments) VALUES ('Decode', 'Spec.Ru', '', '[CodeNames]
0=Спецификация ~Name
3=Номинальный ток
4=Оперативное питание
5=Дискретные входы
6=Связь
7=Исполнение корпуса
[Code3]
2=1 А
4=5 А
[Code4]
1=24 В пост.
2=110 В пост.
3=220 В
[Code5]
1=8 входов
2=16 входов
[Code6]
1=RS-485
2=RS-485 и Ethernet
[Code7]
0=Стандартное
1=Утопленный монтаж
2=Навесной монтаж
5=Стойка 19"
', 'type code rules'),
('Decode', 'Spec.En', '', '[CodeNames]
0=~Name type code
3=Rated current
4=Auxiliary supply
5=Digital inputs
6=Communication
7=Case
[Code3]
2=1 A
4=5 A
[Code4]
1=24 V DC
2=110 V DC
3=220 V AC/DC
[Code5]
1=8 inputs
2=16 inputs
[Code6]
1=RS-485
2=RS-485 and Ethernet
[Code7]
0=Standard
1=Flush mounting
2=Surface mounting
5=19" rack
', 'type code rules'),
('Decode', 'Spec.Ua', '', '[CodeNames]
0=Специфікація ~Name
3=Номінальний струм
4=Оперативне живлення
5=Дискретні входи
6=Зв''язок
7=Виконання корпусу
[Code3]
2=1 А
4=5 А
[Code4]
1=24 В пост.
2=110 В пост.
3=220 В
[Code5]
1=8 входів
2=16 входів
[Code6]
1=RS-485
2=RS-485 і Ethernet
[Code7]
0=Стандартне
1=Утоплений монтаж
2=Навісний монтаж
5=Стійка 19"
', 'type code rules');

-- Stored files of the model (oscillogram streams and the like) by section and key.
CREATE TABLE BinData (
    Section VARCHAR(100) NOT NULL,
    "Key"   VARCHAR(100) NOT NULL,
    Value   BLOB,
    PRIMARY KEY (Section, "Key")
);

-- The device window: its captions, status bar, menus, settings-file dialogs and errors.
INSERT INTO Language (FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('TfrmKV61RK5', 'FormCaption', 'Emul', '@DevName — эмуляция', '@DevName — emulation', '@DevName — емуляція'),
    ('TfrmKV61RK5', 'ACaption', 'Emul', '@DevName (@Spec) — эмуляция', '@DevName (@Spec) — emulation',
        '@DevName (@Spec) — емуляція'),
    ('TfrmKV61RK5', 'sb', 'SpecCaption', 'Спецификация: {Spec}', 'Type code: {Spec}', 'Специфікація: {Spec}'),
    ('TfrmKV61RK5', 'sb', 'SerialCaption', 'Зав. №: {Serial}', 'Serial No.: {Serial}', 'Зав. №: {Serial}'),
    ('TfrmKV61RK5', 'sb', 'DevPOVerCaption', 'Версия ПО: {CPU}', 'Firmware: {CPU}', 'Версія ПЗ: {CPU}'),
    ('TfrmKV61RK5', 'sbCaptAr', 'strItemSB', 'Спецификация|Зав. №|Версия ПО', 'Type code|Serial No.|Firmware',
        'Специфікація|Зав. №|Версія ПЗ'),
    ('TfrmKV61RK5', 'mnuAssignSpecValue', 'Caption', 'Назначить спецификацию ...', 'Assign type code ...',
        'Призначити специфікацію ...'),
    ('TfrmKV61RK5', 'mmDevName', 'Caption', '@DevName', '@DevName', '@DevName'),
    ('TfrmKV61RK5', 'mmSaveUstToPC', 'Caption', 'Сохранить все уставки @DevName на ПК',
        'Save all settings of @DevName to the PC', 'Зберегти всі уставки @DevName на ПК'),
    ('TfrmKV61RK5', 'mmLoadUstToKV610', 'Caption', 'Записать все уставки с ПК в @DevName',
        'Write all settings from the PC to @DevName', 'Записати всі уставки з ПК до @DevName'),
    ('TfrmKV61RK5', 'mmDefaultUstToDev', 'Caption', 'Записать заводские уставки в @DevName',
        'Write the factory settings to @DevName', 'Записати заводські уставки до @DevName'),
    ('TfrmKV61RK5', 'mmKalibLog', 'Caption', 'Калибровка логометра', 'Gauge calibration', 'Калібрування логометра'),
    ('TfrmKV61RK5', 'mmConfigurator', 'Caption', 'Конфигуратор', 'Configurator', 'Конфігуратор'),
    ('TfrmKV61RK5', 'mmSaveUstAsDefault', 'Caption', 'Сохранить уставки @DevName как заводские',
        'Save the settings of @DevName as factory settings', 'Зберегти уставки @DevName як заводські'),
    ('TfrmKV61RK5', 'mmDevDataToEmul', 'Caption', 'Записать уставки @DevName в эмулятор',
        'Write the settings of @DevName into the emulated device', 'Записати уставки @DevName до емулятора'),
    ('Dialog_msg', 'dlgmsg', 'dTitleSave', 'Сохранить уставки в файл', 'Save the settings to a file',
        'Зберегти уставки у файл'),
    ('Dialog_msg', 'dlgmsg', 'dTitleOpen', 'Открыть файл уставок', 'Open a settings file', 'Відкрити файл уставок'),
    ('Dialog_msg', 'dlgmsg', 'dRazsh', 'ust', 'ust', 'ust'),
    ('Dialog_msg', 'dlgmsg', 'dFilter', 'Уставки (*.ust)|*.ust', 'Settings (*.ust)|*.ust', 'Уставки (*.ust)|*.ust'),
    ('Except_msg', 'exmsg', 'DevInfo', 'Объект устройства не является объектом KV61-RK5',
        'The device object is not a KV61-RK5 device object', 'Об''єкт пристрою не є об''єктом KV61-RK5'),
    ('Except_msg', 'exmsg', 'IControlBar', 'Главное окно программы не поддерживает IControlBar',
        'The main window of the program does not support IControlBar',
        'Головне вікно програми не підтримує IControlBar');

-- Every stage and configuration register belongs to the whole settings, with the emulated relay's values
-- as the stored device values; the identity and the password do not.
UPDATE RegData SET DevUst = 1, DevUstData = EmulData
WHERE RegName NOT LIKE 'INFO\_%' ESCAPE '\' AND RegName <> 'SET_PSWD';
UPDATE RegData SET DevUst = 0, DevUstData = NULL WHERE RegName LIKE 'INFO\_%' ESCAPE '\' OR RegName = 'SET_PSWD';

-- The factory settings of the relays whose type code has a 2 in its seventh place, as the settings file
-- lists them: the emulated relay's values, with MTZ 1 of group 1 at 3.00 s.
INSERT INTO Storage (Section, "Key", SubKey, Value, Comments) VALUES ('DefConfig_DevUst', 'setDefValues_2', '', 'KV61-RK5
CONFIG_KTT1=$C800
CONFIG_KTT0=$0A00
CONFIG_KTN1=$6400
CONFIG_KTN0=$6400
Meas_Mode=$0000
MTZ1_1_Work=$0100
MTZ1_1_DI_Block=$0000
MTZ1_1_I_Work=$F401
MTZ1_1_T_Work=$2C01
MTZ1_1_Char=$0000
MTZ1_1_Accel=$0000
MTZ1_1_T_Accel=$0A00
MTZ1_1_Block2H=$0000
MTZ1_1_APV_Run=$0000
MTZ1_1_KL_UROV=$0800
MTZ1_1_KL_LZSH=$0000
MTZ1_1_KL_Work=$0100
MTZ1_1_Operation=$0100
MTZ1_1_Maxmumset=$2D00
MTZ1_1_Angle_wight=$5A00
MTZ1_1_Run_U=$0000
MTZ2_1_Work=$0100
MTZ2_1_DI_Block=$0000
MTZ2_1_I_Work=$F401
MTZ2_1_T_Work=$6400
MTZ2_1_Char=$0000
MTZ2_1_Accel=$0000
MTZ2_1_T_Accel=$0A00
MTZ2_1_Block2H=$0000
MTZ2_1_APV_Run=$0000
MTZ2_1_KL_UROV=$0800
MTZ2_1_KL_LZSH=$0000
MTZ2_1_KL_Work=$0100
MTZ2_1_Operation=$0100
MTZ2_1_Maxmumset=$2D00
MTZ2_1_Angle_wight=$5A00
MTZ2_1_Run_U=$0000
MTZ3_1_Work=$0100
MTZ3_1_DI_Block=$0000
MTZ3_1_I_Work=$F401
MTZ3_1_T_Work=$6400
MTZ3_1_Char=$0000
MTZ3_1_Accel=$0000
MTZ3_1_T_Accel=$0A00
MTZ3_1_Block2H=$0000
MTZ3_1_APV_Run=$0000
MTZ3_1_KL_UROV=$0800
MTZ3_1_KL_LZSH=$0000
MTZ3_1_KL_Work=$0100
MTZ3_1_Operation=$0100
MTZ3_1_Maxmumset=$2D00
MTZ3_1_Angle_wight=$5A00
MTZ3_1_Run_U=$0000
MTZ4_1_Work=$0100
MTZ4_1_DI_Block=$0000
MTZ4_1_I_Work=$F401
MTZ4_1_T_Work=$6400
MTZ4_1_Char=$0000
MTZ4_1_Accel=$0000
MTZ4_1_T_Accel=$0A00
MTZ4_1_Block2H=$0000
MTZ4_1_APV_Run=$0000
MTZ4_1_KL_UROV=$0800
MTZ4_1_KL_LZSH=$0000
MTZ4_1_KL_Work=$0100
MTZ4_1_Operation=$0100
MTZ4_1_Maxmumset=$2D00
MTZ4_1_Angle_wight=$5A00
MTZ4_1_Run_U=$0000
MTZ1_2_Work=$0100
MTZ1_2_DI_Block=$0000
MTZ1_2_I_Work=$F401
MTZ1_2_T_Work=$6400
MTZ1_2_Char=$0000
MTZ1_2_Accel=$0000
MTZ1_2_T_Accel=$0A00
MTZ1_2_Block2H=$0000
MTZ1_2_APV_Run=$0000
MTZ1_2_KL_UROV=$0800
MTZ1_2_KL_LZSH=$0000
MTZ1_2_KL_Work=$0100
MTZ1_2_Operation=$0100
MTZ1_2_Maxmumset=$2D00
MTZ1_2_Angle_wight=$5A00
MTZ1_2_Run_U=$0000
MTZ2_2_Work=$0100
MTZ2_2_DI_Block=$0000
MTZ2_2_I_Work=$F401
MTZ2_2_T_Work=$6400
MTZ2_2_Char=$0000
MTZ2_2_Accel=$0000
MTZ2_2_T_Accel=$0A00
MTZ2_2_Block2H=$0000
MTZ2_2_APV_Run=$0000
MTZ2_2_KL_UROV=$0800
MTZ2_2_KL_LZSH=$0000
MTZ2_2_KL_Work=$0100
MTZ2_2_Operation=$0100
MTZ2_2_Maxmumset=$2D00
MTZ2_2_Angle_wight=$5A00
MTZ2_2_Run_U=$0000
MTZ3_2_Work=$0100
MTZ3_2_DI_Block=$0000
MTZ3_2_I_Work=$F401
MTZ3_2_T_Work=$6400
MTZ3_2_Char=$0000
MTZ3_2_Accel=$0000
MTZ3_2_T_Accel=$0A00
MTZ3_2_Block2H=$0000
MTZ3_2_APV_Run=$0000
MTZ3_2_KL_UROV=$0800
MTZ3_2_KL_LZSH=$0000
MTZ3_2_KL_Work=$0100
MTZ3_2_Operation=$0100
MTZ3_2_Maxmumset=$2D00
MTZ3_2_Angle_wight=$5A00
MTZ3_2_Run_U=$0000
MTZ4_2_Work=$0100
MTZ4_2_DI_Block=$0000
MTZ4_2_I_Work=$F401
MTZ4_2_T_Work=$6400
MTZ4_2_Char=$0000
MTZ4_2_Accel=$0000
MTZ4_2_T_Accel=$0A00
MTZ4_2_Block2H=$0000
MTZ4_2_APV_Run=$0000
MTZ4_2_KL_UROV=$0800
MTZ4_2_KL_LZSH=$0000
MTZ4_2_KL_Work=$0100
MTZ4_2_Operation=$0100
MTZ4_2_Maxmumset=$2D00
MTZ4_2_Angle_wight=$5A00
MTZ4_2_Run_U=$0000
ZNZ1_1_Work=$0100
ZNZ1_1_DI_Block=$0000
ZNZ1_1_I_Work=$3200
ZNZ1_1_T_Work=$6400
ZNZ1_1_APV_Run=$0000
ZNZ1_1_KL_UROV=$0800
ZNZ1_1_KL_LZSH=$0000
ZNZ1_1_KL_Work=$0100
ZNZ1_1_Operation=$0100
ZNZ1_1_Maxmumset=$D3FF
ZNZ1_1_Angle_wight=$3C00
ZNZ1_1_Run_U=$0000
OBR1_1_Work=$0100
OBR1_1_DI_Block=$0000
OBR1_1_I_Work=$F401
OBR1_1_T_Work=$6400
OBR1_1_Char=$0000
OBR1_1_APV_Run=$0000
OBR1_1_KL_UROV=$0800
OBR1_1_KL_LZSH=$0000
OBR1_1_KL_Work=$0100
ZNZ2_1_Work=$0100
ZNZ2_1_DI_Block=$0000
ZNZ2_1_I_Work=$3200
ZNZ2_1_T_Work=$6400
ZNZ2_1_APV_Run=$0000
ZNZ2_1_KL_UROV=$0800
ZNZ2_1_KL_LZSH=$0000
ZNZ2_1_KL_Work=$0100
ZNZ2_1_Operation=$0100
ZNZ2_1_Maxmumset=$D3FF
ZNZ2_1_Angle_wight=$3C00
ZNZ2_1_Run_U=$0000
OBR2_1_Work=$0100
OBR2_1_DI_Block=$0000
OBR2_1_I_Work=$F401
OBR2_1_T_Work=$6400
OBR2_1_Char=$0000
OBR2_1_APV_Run=$0000
OBR2_1_KL_UROV=$0800
OBR2_1_KL_LZSH=$0000
OBR2_1_KL_Work=$0100
ZNZ1_2_Work=$0100
ZNZ1_2_DI_Block=$0000
ZNZ1_2_I_Work=$3200
ZNZ1_2_T_Work=$6400
ZNZ1_2_APV_Run=$0000
ZNZ1_2_KL_UROV=$0800
ZNZ1_2_KL_LZSH=$0000
ZNZ1_2_KL_Work=$0100
ZNZ1_2_Operation=$0100
ZNZ1_2_Maxmumset=$D3FF
ZNZ1_2_Angle_wight=$3C00
ZNZ1_2_Run_U=$0000
OBR1_2_Work=$0100
OBR1_2_DI_Block=$0000
OBR1_2_I_Work=$F401
OBR1_2_T_Work=$6400
OBR1_2_Char=$0000
OBR1_2_APV_Run=$0000
OBR1_2_KL_UROV=$0800
OBR1_2_KL_LZSH=$0000
OBR1_2_KL_Work=$0100
ZNZ2_2_Work=$0100
ZNZ2_2_DI_Block=$0000
ZNZ2_2_I_Work=$3200
ZNZ2_2_T_Work=$6400
ZNZ2_2_APV_Run=$0000
ZNZ2_2_KL_UROV=$0800
ZNZ2_2_KL_LZSH=$0000
ZNZ2_2_KL_Work=$0100
ZNZ2_2_Operation=$0100
ZNZ2_2_Maxmumset=$D3FF
ZNZ2_2_Angle_wight=$3C00
ZNZ2_2_Run_U=$0000
OBR2_2_Work=$0100
OBR2_2_DI_Block=$0000
OBR2_2_I_Work=$F401
OBR2_2_T_Work=$6400
OBR2_2_Char=$0000
OBR2_2_APV_Run=$0000
OBR2_2_KL_UROV=$0800
OBR2_2_KL_LZSH=$0000
OBR2_2_KL_Work=$0100
ZMN1_1_Work=$0100
ZMN1_1_DI_Block=$0400
ZMN1_1_Logic_Work=$0000
ZMN1_1_U_Work=$3900
ZMN1_1_T_Work=$F401
ZMN1_1_KL_Work=$0000
ZMN1_1_AVR_Block=$0000
ZMN1_1_ZOCN_Block=$0000
ZMN2_1_Work=$0100
ZMN2_1_DI_Block=$0400
ZMN2_1_Logic_Work=$0000
ZMN2_1_U_Work=$3900
ZMN2_1_T_Work=$F401
ZMN2_1_KL_Work=$0000
ZMN2_1_AVR_Block=$0000
ZMN2_1_ZOCN_Block=$0000
ZPN1_1_Work=$0100
ZPN1_1_DI_Block=$0400
ZPN1_1_Logic_Work=$0000
ZPN1_1_U_Work=$3900
ZPN1_1_T_Work=$F401
ZPN1_1_KL_Work=$0000
ZPN1_1_AVR_Block=$0000
ZPN1_1_ZOCN_Block=$0000
ZPN2_1_Work=$0100
ZPN2_1_DI_Block=$0400
ZPN2_1_Logic_Work=$0000
ZPN2_1_U_Work=$3900
ZPN2_1_T_Work=$F401
ZPN2_1_KL_Work=$0000
ZPN2_1_AVR_Block=$0000
ZPN2_1_ZOCN_Block=$0000
APV1_1_Work=$0100
APV1_1_DI_Block=$0000
APV1_1_T_Ready=$6400
APV1_1_T_Work=$C800
APV1_1_ChAPV=$0100
APV2_1_Work=$0000
APV2_1_T_Work=$3200
UROV1_1_T_Work=$0A00
ZMN1_2_Work=$0100
ZMN1_2_DI_Block=$0400
ZMN1_2_Logic_Work=$0000
ZMN1_2_U_Work=$3900
ZMN1_2_T_Work=$F401
ZMN1_2_KL_Work=$0000
ZMN1_2_AVR_Block=$0000
ZMN1_2_ZOCN_Block=$0000
ZMN2_2_Work=$0100
ZMN2_2_DI_Block=$0400
ZMN2_2_Logic_Work=$0000
ZMN2_2_U_Work=$3900
ZMN2_2_T_Work=$F401
ZMN2_2_KL_Work=$0000
ZMN2_2_AVR_Block=$0000
ZMN2_2_ZOCN_Block=$0000
ZPN1_2_Work=$0100
ZPN1_2_DI_Block=$0400
ZPN1_2_Logic_Work=$0000
ZPN1_2_U_Work=$3900
ZPN1_2_T_Work=$F401
ZPN1_2_KL_Work=$0000
ZPN1_2_AVR_Block=$0000
ZPN1_2_ZOCN_Block=$0000
ZPN2_2_Work=$0100
ZPN2_2_DI_Block=$0400
ZPN2_2_Logic_Work=$0000
ZPN2_2_U_Work=$3900
ZPN2_2_T_Work=$F401
ZPN2_2_KL_Work=$0000
ZPN2_2_AVR_Block=$0000
ZPN2_2_ZOCN_Block=$0000
APV1_2_Work=$0100
APV1_2_DI_Block=$0000
APV1_2_T_Ready=$6400
APV1_2_T_Work=$C800
APV1_2_ChAPV=$0100
APV2_2_Work=$0000
APV2_2_T_Work=$3200
UROV1_2_T_Work=$0A00
', 'factory settings');

COMMIT;
