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
VALUES ('Model', 'Version', '', '12', 'raised with every change of this file');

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
-- The relays with a 1 or a 5 in that place differ only in the earth-fault current's scale, and the stored
-- 0.50 A lies inside every scale: their factory settings are the same lines.
INSERT INTO Storage (Section, "Key", SubKey, Value, Comments)
SELECT Section, 'setDefValues_' || v.Digit, SubKey, Value, Comments
FROM Storage, (SELECT '1' AS Digit UNION ALL SELECT '5') AS v
WHERE Section = 'DefConfig_DevUst' AND "Key" = 'setDefValues_2';

-- The configuration pages: general settings 0x60-0x68, discrete inputs 0x69-0xA3, output relays
-- 0xA4-0xD0, clock 0xD1-0xD2, NCEVO and ZOCH 0xD3-0xD5, signalling 0xD6, fault location 0xD7-0xE1 and the
-- oscillograph 0xE2-0xE8, one 2-byte word each, in the order the pages list them.
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('TSimDelayOn', 96, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Задержка сигнала ТС, с', 'Telesignal delay, s', 'Затримка сигналу ТС, с'),
    ('Enable_VV_Control', 97, -1, 3, 16, 2, 1, 'list', 'lst_NoYes', 'Контроль выключателя', 'Breaker supervision', 'Контроль вимикача'),
    ('Gister_Angle', 98, -1, 3, 16, 2, 1, 'num', 'F_Angle_Res', 'Гистерезис угла, °', 'Angle hysteresis, °', 'Гістерезис кута, °'),
    ('LCD_Led_Allarm', 99, -1, 3, 16, 2, 1, 'list', 'lst_NoYes', 'Подсветка ЖКИ при аварии', 'Display light on fault', 'Підсвічування РКІ при аварії'),
    ('TimeOn_Led_LCD', 100, -1, 3, 16, 2, 1, 'num', 'F_Sec', 'Время подсветки ЖКИ, с', 'Display light time, s', 'Час підсвічування РКІ, с'),
    ('SetGroupNum', 101, -1, 3, 16, 2, 1, 'list', 'lst_SetGroup', 'Активная группа уставок', 'Active setting group', 'Активна група уставок'),
    ('DI_ForKvit', 102, -1, 3, 16, 2, 1, 'list', 'lst_DI_None', 'Вход квитирования', 'Acknowledgement input', 'Вхід квитування'),
    ('TU_Enable', 103, -1, 3, 16, 2, 1, 'list', 'lst_NoYes', 'Телеуправление', 'Remote control', 'Телекерування'),
    ('WriteByNetwork', 104, -1, 3, 16, 2, 1, 'list', 'lst_NoYes', 'Запись уставок по сети', 'Settings written over the network', 'Запис уставок через мережу'),
    ('Inversion_DI1', 105, -1, 3, 16, 2, 1, 'list', 'lst_NoYes', 'Инверсия ДВ1', 'Input 1 inverted', 'Інверсія ДВ1'),
    ('Inversion_DI2', 106, -1, 3, 16, 2, 1, 'list', 'lst_NoYes', 'Инверсия ДВ2', 'Input 2 inverted', 'Інверсія ДВ2'),
    ('DI_T_Dempf', 107, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Время демпфирования ДВ, с', 'Input debounce time, s', 'Час демпфування ДВ, с'),
    ('DI3_Options', 108, -1, 3, 16, 2, 1, 'structur', 'sDI_Options', 'Параметры ДВ3', 'Input 3 options', 'Параметри ДВ3'),
    ('T_Work_DI3', 109, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Время срабатывания ДВ3, с', 'Input 3 operate time, s', 'Час спрацювання ДВ3, с'),
    ('Action_DI3_on_VD', 110, -1, 3, 16, 2, 1, 'list', 'lst_DI_VD', 'Действие ДВ3 на светодиоды', 'Input 3 on LEDs', 'Дія ДВ3 на світлодіоди'),
    ('Action_DI3_on_KL', 111, -1, 3, 16, 2, 1, 'bit', 'bin_KL16', 'Действие ДВ3 на реле', 'Input 3 on relays', 'Дія ДВ3 на реле'),
    ('DI4_Options', 112, -1, 3, 16, 2, 1, 'structur', 'sDI_Options', 'Параметры ДВ4', 'Input 4 options', 'Параметри ДВ4'),
    ('T_Work_DI4', 113, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Время срабатывания ДВ4, с', 'Input 4 operate time, s', 'Час спрацювання ДВ4, с'),
    ('Action_DI4_on_VD', 114, -1, 3, 16, 2, 1, 'list', 'lst_DI_VD', 'Действие ДВ4 на светодиоды', 'Input 4 on LEDs', 'Дія ДВ4 на світлодіоди'),
    ('Action_DI4_on_KL', 115, -1, 3, 16, 2, 1, 'bit', 'bin_KL16', 'Действие ДВ4 на реле', 'Input 4 on relays', 'Дія ДВ4 на реле'),
    ('DI5_Options', 116, -1, 3, 16, 2, 1, 'structur', 'sDI_Options', 'Параметры ДВ5', 'Input 5 options', 'Параметри ДВ5'),
    ('T_Work_DI5', 117, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Время срабатывания ДВ5, с', 'Input 5 operate time, s', 'Час спрацювання ДВ5, с'),
    ('Action_DI5_on_VD', 118, -1, 3, 16, 2, 1, 'list', 'lst_DI_VD', 'Действие ДВ5 на светодиоды', 'Input 5 on LEDs', 'Дія ДВ5 на світлодіоди'),
    ('Action_DI5_on_KL', 119, -1, 3, 16, 2, 1, 'bit', 'bin_KL16', 'Действие ДВ5 на реле', 'Input 5 on relays', 'Дія ДВ5 на реле'),
    ('DI6_Options', 120, -1, 3, 16, 2, 1, 'structur', 'sDI_Options', 'Параметры ДВ6', 'Input 6 options', 'Параметри ДВ6'),
    ('T_Work_DI6', 121, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Время срабатывания ДВ6, с', 'Input 6 operate time, s', 'Час спрацювання ДВ6, с'),
    ('Action_DI6_on_VD', 122, -1, 3, 16, 2, 1, 'list', 'lst_DI_VD', 'Действие ДВ6 на светодиоды', 'Input 6 on LEDs', 'Дія ДВ6 на світлодіоди'),
    ('Action_DI6_on_KL', 123, -1, 3, 16, 2, 1, 'bit', 'bin_KL16', 'Действие ДВ6 на реле', 'Input 6 on relays', 'Дія ДВ6 на реле'),
    ('DI7_Options', 124, -1, 3, 16, 2, 1, 'structur', 'sDI_Options', 'Параметры ДВ7', 'Input 7 options', 'Параметри ДВ7'),
    ('T_Work_DI7', 125, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Время срабатывания ДВ7, с', 'Input 7 operate time, s', 'Час спрацювання ДВ7, с'),
    ('Action_DI7_on_VD', 126, -1, 3, 16, 2, 1, 'list', 'lst_DI_VD', 'Действие ДВ7 на светодиоды', 'Input 7 on LEDs', 'Дія ДВ7 на світлодіоди'),
    ('Action_DI7_on_KL', 127, -1, 3, 16, 2, 1, 'bit', 'bin_KL16', 'Действие ДВ7 на реле', 'Input 7 on relays', 'Дія ДВ7 на реле'),
    ('DI8_Options', 128, -1, 3, 16, 2, 1, 'structur', 'sDI_Options', 'Параметры ДВ8', 'Input 8 options', 'Параметри ДВ8'),
    ('T_Work_DI8', 129, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Время срабатывания ДВ8, с', 'Input 8 operate time, s', 'Час спрацювання ДВ8, с'),
    ('Action_DI8_on_VD', 130, -1, 3, 16, 2, 1, 'list', 'lst_DI_VD', 'Действие ДВ8 на светодиоды', 'Input 8 on LEDs', 'Дія ДВ8 на світлодіоди'),
    ('Action_DI8_on_KL', 131, -1, 3, 16, 2, 1, 'bit', 'bin_KL16', 'Действие ДВ8 на реле', 'Input 8 on relays', 'Дія ДВ8 на реле'),
    ('DI9_Options', 132, -1, 3, 16, 2, 1, 'structur', 'sDI_Options', 'Параметры ДВ9', 'Input 9 options', 'Параметри ДВ9'),
    ('T_Work_DI9', 133, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Время срабатывания ДВ9, с', 'Input 9 operate time, s', 'Час спрацювання ДВ9, с'),
    ('Action_DI9_on_VD', 134, -1, 3, 16, 2, 1, 'list', 'lst_DI_VD', 'Действие ДВ9 на светодиоды', 'Input 9 on LEDs', 'Дія ДВ9 на світлодіоди'),
    ('Action_DI9_on_KL', 135, -1, 3, 16, 2, 1, 'bit', 'bin_KL16', 'Действие ДВ9 на реле', 'Input 9 on relays', 'Дія ДВ9 на реле'),
    ('DI10_Options', 136, -1, 3, 16, 2, 1, 'structur', 'sDI_Options', 'Параметры ДВ10', 'Input 10 options', 'Параметри ДВ10'),
    ('T_Work_DI10', 137, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Время срабатывания ДВ10, с', 'Input 10 operate time, s', 'Час спрацювання ДВ10, с'),
    ('Action_DI10_on_VD', 138, -1, 3, 16, 2, 1, 'list', 'lst_DI_VD', 'Действие ДВ10 на светодиоды', 'Input 10 on LEDs', 'Дія ДВ10 на світлодіоди'),
    ('Action_DI10_on_KL', 139, -1, 3, 16, 2, 1, 'bit', 'bin_KL16', 'Действие ДВ10 на реле', 'Input 10 on relays', 'Дія ДВ10 на реле'),
    ('DI11_Options', 140, -1, 3, 16, 2, 1, 'structur', 'sDI_Options', 'Параметры ДВ11', 'Input 11 options', 'Параметри ДВ11'),
    ('T_Work_DI11', 141, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Время срабатывания ДВ11, с', 'Input 11 operate time, s', 'Час спрацювання ДВ11, с'),
    ('Action_DI11_on_VD', 142, -1, 3, 16, 2, 1, 'list', 'lst_DI_VD', 'Действие ДВ11 на светодиоды', 'Input 11 on LEDs', 'Дія ДВ11 на світлодіоди'),
    ('Action_DI11_on_KL', 143, -1, 3, 16, 2, 1, 'bit', 'bin_KL16', 'Действие ДВ11 на реле', 'Input 11 on relays', 'Дія ДВ11 на реле'),
    ('DI12_Options', 144, -1, 3, 16, 2, 1, 'structur', 'sDI_Options', 'Параметры ДВ12', 'Input 12 options', 'Параметри ДВ12'),
    ('T_Work_DI12', 145, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Время срабатывания ДВ12, с', 'Input 12 operate time, s', 'Час спрацювання ДВ12, с'),
    ('Action_DI12_on_VD', 146, -1, 3, 16, 2, 1, 'list', 'lst_DI_VD', 'Действие ДВ12 на светодиоды', 'Input 12 on LEDs', 'Дія ДВ12 на світлодіоди'),
    ('Action_DI12_on_KL', 147, -1, 3, 16, 2, 1, 'bit', 'bin_KL16', 'Действие ДВ12 на реле', 'Input 12 on relays', 'Дія ДВ12 на реле'),
    ('DI13_Options', 148, -1, 3, 16, 2, 1, 'structur', 'sDI_Options', 'Параметры ДВ13', 'Input 13 options', 'Параметри ДВ13'),
    ('T_Work_DI13', 149, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Время срабатывания ДВ13, с', 'Input 13 operate time, s', 'Час спрацювання ДВ13, с'),
    ('Action_DI13_on_VD', 150, -1, 3, 16, 2, 1, 'list', 'lst_DI_VD', 'Действие ДВ13 на светодиоды', 'Input 13 on LEDs', 'Дія ДВ13 на світлодіоди'),
    ('Action_DI13_on_KL', 151, -1, 3, 16, 2, 1, 'bit', 'bin_KL16', 'Действие ДВ13 на реле', 'Input 13 on relays', 'Дія ДВ13 на реле'),
    ('DI14_Options', 152, -1, 3, 16, 2, 1, 'structur', 'sDI_Options', 'Параметры ДВ14', 'Input 14 options', 'Параметри ДВ14'),
    ('T_Work_DI14', 153, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Время срабатывания ДВ14, с', 'Input 14 operate time, s', 'Час спрацювання ДВ14, с'),
    ('Action_DI14_on_VD', 154, -1, 3, 16, 2, 1, 'list', 'lst_DI_VD', 'Действие ДВ14 на светодиоды', 'Input 14 on LEDs', 'Дія ДВ14 на світлодіоди'),
    ('Action_DI14_on_KL', 155, -1, 3, 16, 2, 1, 'bit', 'bin_KL16', 'Действие ДВ14 на реле', 'Input 14 on relays', 'Дія ДВ14 на реле'),
    ('DI15_Options', 156, -1, 3, 16, 2, 1, 'structur', 'sDI_Options', 'Параметры ДВ15', 'Input 15 options', 'Параметри ДВ15'),
    ('T_Work_DI15', 157, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Время срабатывания ДВ15, с', 'Input 15 operate time, s', 'Час спрацювання ДВ15, с'),
    ('Action_DI15_on_VD', 158, -1, 3, 16, 2, 1, 'list', 'lst_DI_VD', 'Действие ДВ15 на светодиоды', 'Input 15 on LEDs', 'Дія ДВ15 на світлодіоди'),
    ('Action_DI15_on_KL', 159, -1, 3, 16, 2, 1, 'bit', 'bin_KL16', 'Действие ДВ15 на реле', 'Input 15 on relays', 'Дія ДВ15 на реле'),
    ('DI16_Options', 160, -1, 3, 16, 2, 1, 'structur', 'sDI_Options', 'Параметры ДВ16', 'Input 16 options', 'Параметри ДВ16'),
    ('T_Work_DI16', 161, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Время срабатывания ДВ16, с', 'Input 16 operate time, s', 'Час спрацювання ДВ16, с'),
    ('Action_DI16_on_VD', 162, -1, 3, 16, 2, 1, 'list', 'lst_DI_VD', 'Действие ДВ16 на светодиоды', 'Input 16 on LEDs', 'Дія ДВ16 на світлодіоди'),
    ('Action_DI16_on_KL', 163, -1, 3, 16, 2, 1, 'bit', 'bin_KL16', 'Действие ДВ16 на реле', 'Input 16 on relays', 'Дія ДВ16 на реле'),
    ('TimeOn_KL1', 164, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Задержка включения KL1, с', 'KL1 on delay, s', 'Затримка ввімкнення KL1, с'),
    ('TimeOn_KL2', 165, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Задержка включения KL2, с', 'KL2 on delay, s', 'Затримка ввімкнення KL2, с'),
    ('TimeOn_KL3', 166, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Задержка включения KL3, с', 'KL3 on delay, s', 'Затримка ввімкнення KL3, с'),
    ('TimeOn_KL4', 167, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Задержка включения KL4, с', 'KL4 on delay, s', 'Затримка ввімкнення KL4, с'),
    ('TimeOn_KL5', 168, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Задержка включения KL5, с', 'KL5 on delay, s', 'Затримка ввімкнення KL5, с'),
    ('TimeOn_KL6', 169, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Задержка включения KL6, с', 'KL6 on delay, s', 'Затримка ввімкнення KL6, с'),
    ('TimeOn_KL7', 170, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Задержка включения KL7, с', 'KL7 on delay, s', 'Затримка ввімкнення KL7, с'),
    ('TimeOn_KL8', 171, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Задержка включения KL8, с', 'KL8 on delay, s', 'Затримка ввімкнення KL8, с'),
    ('TimeOn_KL9', 172, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Задержка включения KL9, с', 'KL9 on delay, s', 'Затримка ввімкнення KL9, с'),
    ('TimeOn_KL10', 173, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Задержка включения KL10, с', 'KL10 on delay, s', 'Затримка ввімкнення KL10, с'),
    ('TimeOn_KL11', 174, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Задержка включения KL11, с', 'KL11 on delay, s', 'Затримка ввімкнення KL11, с'),
    ('TimeOn_KL12', 175, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Задержка включения KL12, с', 'KL12 on delay, s', 'Затримка ввімкнення KL12, с'),
    ('TimeOn_KL13', 176, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Задержка включения KL13, с', 'KL13 on delay, s', 'Затримка ввімкнення KL13, с'),
    ('TimeOn_KL14', 177, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Задержка включения KL14, с', 'KL14 on delay, s', 'Затримка ввімкнення KL14, с'),
    ('TimeOn_KL15', 178, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Задержка включения KL15, с', 'KL15 on delay, s', 'Затримка ввімкнення KL15, с'),
    ('TimeOn_KL16', 179, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Задержка включения KL16, с', 'KL16 on delay, s', 'Затримка ввімкнення KL16, с'),
    ('TimeOff_KL1', 180, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Задержка отключения KL1, с', 'KL1 off delay, s', 'Затримка вимкнення KL1, с'),
    ('TimeOff_KL2', 181, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Задержка отключения KL2, с', 'KL2 off delay, s', 'Затримка вимкнення KL2, с'),
    ('TimeOff_KL3', 182, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Задержка отключения KL3, с', 'KL3 off delay, s', 'Затримка вимкнення KL3, с'),
    ('TimeOff_KL4', 183, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Задержка отключения KL4, с', 'KL4 off delay, s', 'Затримка вимкнення KL4, с'),
    ('TimeOff_KL5', 184, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Задержка отключения KL5, с', 'KL5 off delay, s', 'Затримка вимкнення KL5, с'),
    ('TimeOff_KL6', 185, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Задержка отключения KL6, с', 'KL6 off delay, s', 'Затримка вимкнення KL6, с'),
    ('TimeOff_KL7', 186, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Задержка отключения KL7, с', 'KL7 off delay, s', 'Затримка вимкнення KL7, с'),
    ('TimeOff_KL8', 187, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Задержка отключения KL8, с', 'KL8 off delay, s', 'Затримка вимкнення KL8, с'),
    ('TimeOff_KL9', 188, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Задержка отключения KL9, с', 'KL9 off delay, s', 'Затримка вимкнення KL9, с'),
    ('TimeOff_KL10', 189, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Задержка отключения KL10, с', 'KL10 off delay, s', 'Затримка вимкнення KL10, с'),
    ('TimeOff_KL11', 190, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Задержка отключения KL11, с', 'KL11 off delay, s', 'Затримка вимкнення KL11, с'),
    ('TimeOff_KL12', 191, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Задержка отключения KL12, с', 'KL12 off delay, s', 'Затримка вимкнення KL12, с'),
    ('TimeOff_KL13', 192, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Задержка отключения KL13, с', 'KL13 off delay, s', 'Затримка вимкнення KL13, с'),
    ('TimeOff_KL14', 193, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Задержка отключения KL14, с', 'KL14 off delay, s', 'Затримка вимкнення KL14, с'),
    ('TimeOff_KL15', 194, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Задержка отключения KL15, с', 'KL15 off delay, s', 'Затримка вимкнення KL15, с'),
    ('TimeOff_KL16', 195, -1, 3, 16, 2, 1, 'num', 'F_Time', 'Задержка отключения KL16, с', 'KL16 off delay, s', 'Затримка вимкнення KL16, с'),
    ('WorkMode_KL1', 196, -1, 3, 16, 2, 1, 'list', 'lst_KL_Mode', 'Режим KL1', 'KL1 mode', 'Режим KL1'),
    ('WorkMode_KL3', 197, -1, 3, 16, 2, 1, 'list', 'lst_KL_Mode', 'Режим KL3', 'KL3 mode', 'Режим KL3'),
    ('WorkMode_KL4', 198, -1, 3, 16, 2, 1, 'list', 'lst_KL_Mode', 'Режим KL4', 'KL4 mode', 'Режим KL4'),
    ('WorkMode_KL6', 199, -1, 3, 16, 2, 1, 'list', 'lst_KL_Mode', 'Режим KL6', 'KL6 mode', 'Режим KL6'),
    ('WorkMode_KL7', 200, -1, 3, 16, 2, 1, 'list', 'lst_KL_Mode', 'Режим KL7', 'KL7 mode', 'Режим KL7'),
    ('WorkMode_KL9', 201, -1, 3, 16, 2, 1, 'list', 'lst_KL_Mode', 'Режим KL9', 'KL9 mode', 'Режим KL9'),
    ('WorkMode_KL10', 202, -1, 3, 16, 2, 1, 'list', 'lst_KL_Mode', 'Режим KL10', 'KL10 mode', 'Режим KL10'),
    ('WorkMode_KL11', 203, -1, 3, 16, 2, 1, 'list', 'lst_KL_Mode', 'Режим KL11', 'KL11 mode', 'Режим KL11'),
    ('WorkMode_KL12', 204, -1, 3, 16, 2, 1, 'list', 'lst_KL_Mode', 'Режим KL12', 'KL12 mode', 'Режим KL12'),
    ('WorkMode_KL13', 205, -1, 3, 16, 2, 1, 'list', 'lst_KL_Mode', 'Режим KL13', 'KL13 mode', 'Режим KL13'),
    ('WorkMode_KL14', 206, -1, 3, 16, 2, 1, 'list', 'lst_KL_Mode', 'Режим KL14', 'KL14 mode', 'Режим KL14'),
    ('WorkMode_KL15', 207, -1, 3, 16, 2, 1, 'list', 'lst_KL_Mode', 'Режим KL15', 'KL15 mode', 'Режим KL15'),
    ('WorkMode_KL16', 208, -1, 3, 16, 2, 1, 'list', 'lst_KL_Mode', 'Режим KL16', 'KL16 mode', 'Режим KL16'),
    ('Time_Summer_To_Winter', 209, -1, 3, 16, 2, 1, 'list', 'lst_NoYes', 'Переход на летнее время', 'Daylight saving time', 'Перехід на літній час'),
    ('CONFIG_TimeSet', 210, -1, 3, 16, 2, 1, 'list', 'lst_TimeSet', 'Синхронизация времени', 'Clock synchronisation', 'Синхронізація часу'),
    ('NCEVO_Asgn', 211, -1, 3, 16, 2, 1, 'bit', 'bin_Asgn16', 'Назначение НЦЭВО', 'NCEVO assignment', 'Призначення НЦЕВО'),
    ('ZOCN_Asgn', 212, -1, 3, 16, 2, 1, 'bit', 'bin_Asgn16', 'Назначение ЗОЦН', 'ZOCH assignment', 'Призначення ЗОЦН'),
    ('DI_ZOCN', 213, -1, 3, 16, 2, 1, 'list', 'lst_DI_None', 'Вход ЗОЦН', 'ZOCH input', 'Вхід ЗОЦН'),
    ('KL_Signal_Asgn', 214, -1, 3, 16, 2, 1, 'bit', 'bin_Asgn16', 'Сигнализация', 'Signalling', 'Сигналізація'),
    ('OMP_coef', 215, -1, 3, 16, 2, 1, 'num', 'F_OMP_Coef', 'Коэффициент ОМП', 'Fault location factor', 'Коефіцієнт ВМП'),
    ('OMP_1Resistivity', 216, -1, 3, 16, 2, 1, 'num', 'F_OMP_Res', 'Удельное сопротивление участка 1, мОм/км', 'Section 1 resistance, mOhm/km', 'Питомий опір ділянки 1, мОм/км'),
    ('OMP_1Length', 217, -1, 3, 16, 2, 1, 'num', 'F_OMP_Len', 'Длина участка 1, км', 'Section 1 length, km', 'Довжина ділянки 1, км'),
    ('OMP_2Resistivity', 218, -1, 3, 16, 2, 1, 'num', 'F_OMP_Res', 'Удельное сопротивление участка 2, мОм/км', 'Section 2 resistance, mOhm/km', 'Питомий опір ділянки 2, мОм/км'),
    ('OMP_2Length', 219, -1, 3, 16, 2, 1, 'num', 'F_OMP_Len', 'Длина участка 2, км', 'Section 2 length, km', 'Довжина ділянки 2, км'),
    ('OMP_3Resistivity', 220, -1, 3, 16, 2, 1, 'num', 'F_OMP_Res', 'Удельное сопротивление участка 3, мОм/км', 'Section 3 resistance, mOhm/km', 'Питомий опір ділянки 3, мОм/км'),
    ('OMP_3Length', 221, -1, 3, 16, 2, 1, 'num', 'F_OMP_Len', 'Длина участка 3, км', 'Section 3 length, km', 'Довжина ділянки 3, км'),
    ('OMP_4Resistivity', 222, -1, 3, 16, 2, 1, 'num', 'F_OMP_Res', 'Удельное сопротивление участка 4, мОм/км', 'Section 4 resistance, mOhm/km', 'Питомий опір ділянки 4, мОм/км'),
    ('OMP_4Length', 223, -1, 3, 16, 2, 1, 'num', 'F_OMP_Len', 'Длина участка 4, км', 'Section 4 length, km', 'Довжина ділянки 4, км'),
    ('OMP_5Resistivity', 224, -1, 3, 16, 2, 1, 'num', 'F_OMP_Res', 'Удельное сопротивление участка 5, мОм/км', 'Section 5 resistance, mOhm/km', 'Питомий опір ділянки 5, мОм/км'),
    ('OMP_5Length', 225, -1, 3, 16, 2, 1, 'num', 'F_OMP_Len', 'Длина участка 5, км', 'Section 5 length, km', 'Довжина ділянки 5, км'),
    ('Osc_Time_Write', 226, -1, 3, 16, 2, 1, 'num', 'F_Osc_Time', 'Время записи, с', 'Recording time, s', 'Час запису, с'),
    ('Osc_Time_Start', 227, -1, 3, 16, 2, 1, 'num', 'F_Osc_Time', 'Время предыстории, с', 'Pre-trigger time, s', 'Час передісторії, с'),
    ('Src_Oscil_Run_Stypenei_Povtor', 228, -1, 3, 16, 2, 1, 'list', 'lst_Osc_Repeat', 'Повторный пуск', 'Repeated start', 'Повторний пуск'),
    ('Src_Oscil_Run_Stypenei', 229, -1, 3, 16, 2, 1, 'bit', 'bin_OscStage16', 'Пуск от пуска ступеней', 'Start on stage pickup', 'Пуск від пуску ступенів'),
    ('Src_Oscil_Work_Stypenei', 230, -1, 3, 16, 2, 1, 'bit', 'bin_OscStage16', 'Пуск от срабатывания ступеней', 'Start on stage operation', 'Пуск від спрацювання ступенів'),
    ('Src_Oscil_Start_DI_Stypenei', 231, -1, 3, 16, 2, 1, 'bit', 'bin_DI16', 'Пуск от ДВ', 'Start on inputs', 'Пуск від ДВ'),
    ('Src_Oscil_Start_DI_Stypenei2', 232, -1, 3, 16, 2, 1, 'bit', 'bin_DI16', 'Пуск от ДВ (2)', 'Start on inputs (2)', 'Пуск від ДВ (2)');
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst) VALUES
    ('TSimDelayOn', X'0000', 1, NULL, 0),
    ('Enable_VV_Control', X'0000', 1, NULL, 0),
    ('Gister_Angle', X'0005', 1, NULL, 0),
    ('LCD_Led_Allarm', X'0000', 1, NULL, 0),
    ('TimeOn_Led_LCD', X'003C', 1, NULL, 0),
    ('SetGroupNum', X'0000', 1, NULL, 0),
    ('DI_ForKvit', X'0000', 1, NULL, 0),
    ('TU_Enable', X'0000', 1, NULL, 0),
    ('WriteByNetwork', X'0000', 1, NULL, 0),
    ('Inversion_DI1', X'0000', 1, NULL, 0),
    ('Inversion_DI2', X'0000', 1, NULL, 0),
    ('DI_T_Dempf', X'0002', 1, NULL, 0),
    ('DI3_Options', X'0000', 1, NULL, 0),
    ('T_Work_DI3', X'0000', 1, NULL, 0),
    ('Action_DI3_on_VD', X'0000', 1, NULL, 0),
    ('Action_DI3_on_KL', X'0000', 1, NULL, 0),
    ('DI4_Options', X'0000', 1, NULL, 0),
    ('T_Work_DI4', X'0000', 1, NULL, 0),
    ('Action_DI4_on_VD', X'0000', 1, NULL, 0),
    ('Action_DI4_on_KL', X'0000', 1, NULL, 0),
    ('DI5_Options', X'0000', 1, NULL, 0),
    ('T_Work_DI5', X'0000', 1, NULL, 0),
    ('Action_DI5_on_VD', X'0000', 1, NULL, 0),
    ('Action_DI5_on_KL', X'0000', 1, NULL, 0),
    ('DI6_Options', X'0000', 1, NULL, 0),
    ('T_Work_DI6', X'0000', 1, NULL, 0),
    ('Action_DI6_on_VD', X'0000', 1, NULL, 0),
    ('Action_DI6_on_KL', X'0000', 1, NULL, 0),
    ('DI7_Options', X'0000', 1, NULL, 0),
    ('T_Work_DI7', X'0000', 1, NULL, 0),
    ('Action_DI7_on_VD', X'0000', 1, NULL, 0),
    ('Action_DI7_on_KL', X'0000', 1, NULL, 0),
    ('DI8_Options', X'0000', 1, NULL, 0),
    ('T_Work_DI8', X'0000', 1, NULL, 0),
    ('Action_DI8_on_VD', X'0000', 1, NULL, 0),
    ('Action_DI8_on_KL', X'0000', 1, NULL, 0),
    ('DI9_Options', X'0000', 1, NULL, 0),
    ('T_Work_DI9', X'0000', 1, NULL, 0),
    ('Action_DI9_on_VD', X'0000', 1, NULL, 0),
    ('Action_DI9_on_KL', X'0000', 1, NULL, 0),
    ('DI10_Options', X'0000', 1, NULL, 0),
    ('T_Work_DI10', X'0000', 1, NULL, 0),
    ('Action_DI10_on_VD', X'0000', 1, NULL, 0),
    ('Action_DI10_on_KL', X'0000', 1, NULL, 0),
    ('DI11_Options', X'0000', 1, NULL, 0),
    ('T_Work_DI11', X'0000', 1, NULL, 0),
    ('Action_DI11_on_VD', X'0000', 1, NULL, 0),
    ('Action_DI11_on_KL', X'0000', 1, NULL, 0),
    ('DI12_Options', X'0000', 1, NULL, 0),
    ('T_Work_DI12', X'0000', 1, NULL, 0),
    ('Action_DI12_on_VD', X'0000', 1, NULL, 0),
    ('Action_DI12_on_KL', X'0000', 1, NULL, 0),
    ('DI13_Options', X'0000', 1, NULL, 0),
    ('T_Work_DI13', X'0000', 1, NULL, 0),
    ('Action_DI13_on_VD', X'0000', 1, NULL, 0),
    ('Action_DI13_on_KL', X'0000', 1, NULL, 0),
    ('DI14_Options', X'0000', 1, NULL, 0),
    ('T_Work_DI14', X'0000', 1, NULL, 0),
    ('Action_DI14_on_VD', X'0000', 1, NULL, 0),
    ('Action_DI14_on_KL', X'0000', 1, NULL, 0),
    ('DI15_Options', X'0000', 1, NULL, 0),
    ('T_Work_DI15', X'0000', 1, NULL, 0),
    ('Action_DI15_on_VD', X'0000', 1, NULL, 0),
    ('Action_DI15_on_KL', X'0000', 1, NULL, 0),
    ('DI16_Options', X'0000', 1, NULL, 0),
    ('T_Work_DI16', X'0000', 1, NULL, 0),
    ('Action_DI16_on_VD', X'0000', 1, NULL, 0),
    ('Action_DI16_on_KL', X'0000', 1, NULL, 0),
    ('TimeOn_KL1', X'0000', 1, NULL, 0),
    ('TimeOn_KL2', X'0000', 1, NULL, 0),
    ('TimeOn_KL3', X'0000', 1, NULL, 0),
    ('TimeOn_KL4', X'0000', 1, NULL, 0),
    ('TimeOn_KL5', X'0000', 1, NULL, 0),
    ('TimeOn_KL6', X'0000', 1, NULL, 0),
    ('TimeOn_KL7', X'0000', 1, NULL, 0),
    ('TimeOn_KL8', X'0000', 1, NULL, 0),
    ('TimeOn_KL9', X'0000', 1, NULL, 0),
    ('TimeOn_KL10', X'0000', 1, NULL, 0),
    ('TimeOn_KL11', X'0000', 1, NULL, 0),
    ('TimeOn_KL12', X'0000', 1, NULL, 0),
    ('TimeOn_KL13', X'0000', 1, NULL, 0),
    ('TimeOn_KL14', X'0000', 1, NULL, 0),
    ('TimeOn_KL15', X'0000', 1, NULL, 0),
    ('TimeOn_KL16', X'0000', 1, NULL, 0),
    ('TimeOff_KL1', X'0000', 1, NULL, 0),
    ('TimeOff_KL2', X'0000', 1, NULL, 0),
    ('TimeOff_KL3', X'0000', 1, NULL, 0),
    ('TimeOff_KL4', X'0000', 1, NULL, 0),
    ('TimeOff_KL5', X'0000', 1, NULL, 0),
    ('TimeOff_KL6', X'0000', 1, NULL, 0),
    ('TimeOff_KL7', X'0000', 1, NULL, 0),
    ('TimeOff_KL8', X'0000', 1, NULL, 0),
    ('TimeOff_KL9', X'0000', 1, NULL, 0),
    ('TimeOff_KL10', X'0000', 1, NULL, 0),
    ('TimeOff_KL11', X'0000', 1, NULL, 0),
    ('TimeOff_KL12', X'0000', 1, NULL, 0),
    ('TimeOff_KL13', X'0000', 1, NULL, 0),
    ('TimeOff_KL14', X'0000', 1, NULL, 0),
    ('TimeOff_KL15', X'0000', 1, NULL, 0),
    ('TimeOff_KL16', X'0000', 1, NULL, 0),
    ('WorkMode_KL1', X'0000', 1, NULL, 0),
    ('WorkMode_KL3', X'0000', 1, NULL, 0),
    ('WorkMode_KL4', X'0000', 1, NULL, 0),
    ('WorkMode_KL6', X'0000', 1, NULL, 0),
    ('WorkMode_KL7', X'0000', 1, NULL, 0),
    ('WorkMode_KL9', X'0000', 1, NULL, 0),
    ('WorkMode_KL10', X'0000', 1, NULL, 0),
    ('WorkMode_KL11', X'0000', 1, NULL, 0),
    ('WorkMode_KL12', X'0000', 1, NULL, 0),
    ('WorkMode_KL13', X'0000', 1, NULL, 0),
    ('WorkMode_KL14', X'0000', 1, NULL, 0),
    ('WorkMode_KL15', X'0000', 1, NULL, 0),
    ('WorkMode_KL16', X'0000', 1, NULL, 0),
    ('Time_Summer_To_Winter', X'0000', 1, NULL, 0),
    ('CONFIG_TimeSet', X'0000', 1, NULL, 0),
    ('NCEVO_Asgn', X'0000', 1, NULL, 0),
    ('ZOCN_Asgn', X'0000', 1, NULL, 0),
    ('DI_ZOCN', X'0000', 1, NULL, 0),
    ('KL_Signal_Asgn', X'0000', 1, NULL, 0),
    ('OMP_coef', X'0064', 1, NULL, 0),
    ('OMP_1Resistivity', X'0000', 1, NULL, 0),
    ('OMP_1Length', X'0000', 1, NULL, 0),
    ('OMP_2Resistivity', X'0000', 1, NULL, 0),
    ('OMP_2Length', X'0000', 1, NULL, 0),
    ('OMP_3Resistivity', X'0000', 1, NULL, 0),
    ('OMP_3Length', X'0000', 1, NULL, 0),
    ('OMP_4Resistivity', X'0000', 1, NULL, 0),
    ('OMP_4Length', X'0000', 1, NULL, 0),
    ('OMP_5Resistivity', X'0000', 1, NULL, 0),
    ('OMP_5Length', X'0000', 1, NULL, 0),
    ('Osc_Time_Write', X'0003', 1, NULL, 0),
    ('Osc_Time_Start', X'0001', 1, NULL, 0),
    ('Src_Oscil_Run_Stypenei_Povtor', X'0000', 1, NULL, 0),
    ('Src_Oscil_Run_Stypenei', X'0000', 1, NULL, 0),
    ('Src_Oscil_Work_Stypenei', X'0000', 1, NULL, 0),
    ('Src_Oscil_Start_DI_Stypenei', X'0000', 1, NULL, 0),
    ('Src_Oscil_Start_DI_Stypenei2', X'0000', 1, NULL, 0);
INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES
    ('lst_SetGroup', 0, '1 группа', '1 группа', '1 група'),
    ('lst_SetGroup', 1, '2 группа', '2 группа', '2 група'),
    ('lst_DI_None', 0, 'Нет', 'Нет', 'Немає'),
    ('lst_DI_None', 1, 'DI1', 'DI1', 'DI1'),
    ('lst_DI_None', 2, 'DI2', 'DI2', 'DI2'),
    ('lst_DI_None', 3, 'DI3', 'DI3', 'DI3'),
    ('lst_DI_None', 4, 'DI4', 'DI4', 'DI4'),
    ('lst_DI_None', 5, 'DI5', 'DI5', 'DI5'),
    ('lst_DI_None', 6, 'DI6', 'DI6', 'DI6'),
    ('lst_DI_None', 7, 'DI7', 'DI7', 'DI7'),
    ('lst_DI_None', 8, 'DI8', 'DI8', 'DI8'),
    ('lst_DI_None', 9, 'DI9', 'DI9', 'DI9'),
    ('lst_DI_None', 10, 'DI10', 'DI10', 'DI10'),
    ('lst_DI_None', 11, 'DI11', 'DI11', 'DI11'),
    ('lst_DI_None', 12, 'DI12', 'DI12', 'DI12'),
    ('lst_DI_None', 13, 'DI13', 'DI13', 'DI13'),
    ('lst_DI_None', 14, 'DI14', 'DI14', 'DI14'),
    ('lst_DI_None', 15, 'DI15', 'DI15', 'DI15'),
    ('lst_DI_None', 16, 'DI16', 'DI16', 'DI16'),
    ('lst_DI_VD', 0, 'Нет', 'None', 'Немає'),
    ('lst_DI_VD', 1, 'Светодиод 1', 'LED 1', 'Світлодіод 1'),
    ('lst_DI_VD', 2, 'Светодиод 2', 'LED 2', 'Світлодіод 2'),
    ('lst_DI_VD', 3, 'Светодиод 3', 'LED 3', 'Світлодіод 3'),
    ('lst_DI_VD', 4, 'Светодиод 4', 'LED 4', 'Світлодіод 4'),
    ('lst_KL_Mode', 0, 'Без фиксации', 'Not latched', 'Без фіксації'),
    ('lst_KL_Mode', 1, 'С фиксацией', 'Latched', 'З фіксацією'),
    ('lst_KL_Mode', 2, 'Импульсный', 'Pulse', 'Імпульсний'),
    ('lst_TimeSet', 0, 'Нет', 'None', 'Немає'),
    ('lst_TimeSet', 1, 'По сети', 'Over the network', 'Через мережу'),
    ('lst_TimeSet', 2, 'От ДВ', 'By input', 'Від ДВ'),
    ('lst_Osc_Repeat', 0, 'Запрещен', 'Blocked', 'Заборонено'),
    ('lst_Osc_Repeat', 1, 'Разрешен', 'Allowed', 'Дозволено'),
    ('lst_DI_Mode', 0, 'Сигнал', 'Signal', 'Сигнал'),
    ('lst_DI_Mode', 1, 'Блокировка', 'Blocking', 'Блокування'),
    ('lst_DI_Mode', 2, 'Пуск', 'Start', 'Пуск'),
    ('lst_DI_Mode', 3, 'Отключение', 'Trip', 'Вимкнення'),
    ('lst_DI_Mode', 4, 'Включение', 'Close', 'Ввімкнення');
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua) VALUES
    ('bin_DI_Options', 0, 'lst_NoYes', 'Инверсия', 'Inverted', 'Інверсія'),
    ('bin_DI_Options', 1, 'lst_NoYes', 'Блокировка АПВ', 'Reclosing blocked', 'Блокування АПВ'),
    ('bin_DI_Options', 2, 'lst_NoYes', 'Запись в журнал', 'Logged', 'Запис у журнал'),
    ('bin_DI_Options', 3, 'lst_NoYes', 'Осциллограмма', 'Oscillogram', 'Осцилограма'),
    ('bin_DI_Options', 4, 'lst_NoYes', 'Внешнее отключение', 'External trip', 'Зовнішнє вимкнення'),
    ('bin_DI_Options', 5, 'lst_NoYes', 'Фиксация', 'Latched', 'Фіксація'),
    ('bin_DI_Options', 6, 'lst_NoYes', 'Сброс индикации', 'Indication reset', 'Скидання індикації'),
    ('bin_DI_Option15', 15, 'lst_NoYes', 'Телесигнализация', 'Telesignal', 'Телесигналізація'),
    ('bin_Asgn16', 0, 'lst_NoYes', 'МТЗ 1', 'MTZ 1', 'МСЗ 1'),
    ('bin_Asgn16', 1, 'lst_NoYes', 'МТЗ 2', 'MTZ 2', 'МСЗ 2'),
    ('bin_Asgn16', 2, 'lst_NoYes', 'МТЗ 3', 'MTZ 3', 'МСЗ 3'),
    ('bin_Asgn16', 3, 'lst_NoYes', 'МТЗ 4', 'MTZ 4', 'МСЗ 4'),
    ('bin_Asgn16', 4, 'lst_NoYes', 'ЗНЗ 1', 'ZNZ 1', 'ЗНЗ 1'),
    ('bin_Asgn16', 5, 'lst_NoYes', 'ЗНЗ 2', 'ZNZ 2', 'ЗНЗ 2'),
    ('bin_Asgn16', 6, 'lst_NoYes', 'ЗМН', 'ZMN', 'ЗМН'),
    ('bin_Asgn16', 7, 'lst_NoYes', 'ЗПН', 'ZPN', 'ЗПН'),
    ('bin_Asgn16', 8, 'lst_NoYes', 'АПВ', 'Reclosing', 'АПВ'),
    ('bin_Asgn16', 9, 'lst_NoYes', 'УРОВ', 'Breaker failure', 'ПРВВ'),
    ('bin_Asgn16', 10, 'lst_NoYes', 'ОБР', 'OBR', 'ОБР'),
    ('bin_Asgn16', 11, 'lst_NoYes', 'Неисправность', 'Fault', 'Несправність'),
    ('bin_Asgn16', 12, 'lst_NoYes', 'ЛЗШ', 'Bus protection', 'ЛЗШ'),
    ('bin_Asgn16', 13, 'lst_NoYes', 'ВВ', 'Breaker', 'ВВ'),
    ('bin_Asgn16', 14, 'lst_NoYes', 'Авария', 'Alarm', 'Аварія'),
    ('bin_Asgn16', 15, 'lst_NoYes', 'Вызов', 'Call', 'Виклик'),
    ('bin_OscStage16', 0, 'lst_NoYes', 'МТЗ 1', 'MTZ 1', 'МСЗ 1'),
    ('bin_OscStage16', 1, 'lst_NoYes', 'МТЗ 2', 'MTZ 2', 'МСЗ 2'),
    ('bin_OscStage16', 2, 'lst_NoYes', 'МТЗ 3', 'MTZ 3', 'МСЗ 3'),
    ('bin_OscStage16', 3, 'lst_NoYes', 'МТЗ 4', 'MTZ 4', 'МСЗ 4'),
    ('bin_OscStage16', 4, 'lst_NoYes', 'ЗНЗ 1', 'ZNZ 1', 'ЗНЗ 1'),
    ('bin_OscStage16', 5, 'lst_NoYes', 'ЗНЗ 2', 'ZNZ 2', 'ЗНЗ 2'),
    ('bin_OscStage16', 6, 'lst_NoYes', 'ЗМН', 'ZMN', 'ЗМН'),
    ('bin_OscStage16', 7, 'lst_NoYes', 'ЗПН', 'ZPN', 'ЗПН'),
    ('bin_OscStage16', 8, 'lst_NoYes', 'АПВ', 'Reclosing', 'АПВ'),
    ('bin_OscStage16', 9, 'lst_NoYes', 'УРОВ', 'Breaker failure', 'ПРВВ'),
    ('bin_OscStage16', 10, 'lst_NoYes', 'ОБР', 'OBR', 'ОБР'),
    ('bin_OscStage16', 11, 'lst_NoYes', 'Неисправность', 'Fault', 'Несправність'),
    ('bin_OscStage16', 12, 'lst_NoYes', 'ЛЗШ', 'Bus protection', 'ЛЗШ'),
    ('bin_OscStage16', 13, 'lst_NoYes', 'ВВ', 'Breaker', 'ВВ'),
    ('bin_OscStage16', 14, 'lst_NoYes', 'Авария', 'Alarm', 'Аварія'),
    ('bin_OscStage16', 15, 'lst_NoYes', 'Вызов', 'Call', 'Виклик');
-- Option word of an input: option bits 0-6, the input's mode in bits 8-10, the telesignal bit 15.
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua) VALUES
    ('sDI_Options', 'Options', 0, 7, 'bit', 'bin_DI_Options', 'Параметры', 'Options', 'Параметри'),
    ('sDI_Options', 'Mode', 8, 3, 'list', 'lst_DI_Mode', 'Режим входа', 'Input mode', 'Режим входу'),
    ('sDI_Options', 'TS', 15, 1, 'bit', 'bin_DI_Option15', 'Телесигнализация', 'Telesignal', 'Телесигналізація');
-- Limits in device units; the multiplier scales them and the value. The angle is kept unsigned.
INSERT INTO TypeNumber VALUES ('F_Angle_Res', 0, 65535, 2, 0, 1, 1, NULL);
INSERT INTO TypeNumber VALUES ('F_Sec', 0, 3600, 2, 0, 1, 1, NULL);
INSERT INTO TypeNumber VALUES ('F_OMP_Coef', 1, 1000, 2, 0, 1, 0.01, NULL);
INSERT INTO TypeNumber VALUES ('F_OMP_Res', 0, 10000, 2, 0, 1, 1, NULL);
INSERT INTO TypeNumber VALUES ('F_OMP_Len', 0, 1000, 2, 0, 1, 0.1, NULL);
INSERT INTO TypeNumber VALUES ('F_Osc_Time', 0, 10, 2, 0, 1, 1, NULL);
-- The configuration pages' tab and group captions.
INSERT INTO Language (FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('TfrmConfigRK5', 'tsBasic', 'Caption', 'Общие настройки', 'General', 'Загальні налаштування'),
    ('TfrmConfigRK5', 'tsDI', 'Caption', 'Входы DI', 'Inputs DI', 'Входи DI'),
    ('TfrmConfigRK5', 'tsKL', 'Caption', 'Выходы KL', 'Outputs KL', 'Виходи KL'),
    ('TfrmConfigRK5', 'tsConnect', 'Caption', 'Связь', 'Communication', 'Зв''язок'),
    ('TfrmConfigRK5', 'tsDT', 'Caption', 'Дата и время', 'Date and time', 'Дата і час'),
    ('TfrmConfigRK5', 'tsNCEVO', 'Caption', 'НЦЭВО', 'NCEVO', 'НЦЕВО'),
    ('TfrmConfigRK5', 'tsZOCH', 'Caption', 'ЗОЦН', 'ZOCH', 'ЗОЦН'),
    ('TfrmConfigRK5', 'tsKvit', 'Caption', 'Квитирование', 'Acknowledgement', 'Квитування'),
    ('TfrmConfigRK5', 'tsSignal', 'Caption', 'Сигнализация', 'Signalling', 'Сигналізація'),
    ('TfrmConfigRK5', 'tsOMP', 'Caption', 'ОМП', 'Fault location', 'ВМП'),
    ('TfrmConfigRK5', 'tsStationFider', 'Caption', 'Название станции/присоед.', 'Substation/feeder', 'Назва станції/приєдн.'),
    ('TfrmConfigRK5', 'tsOscilParams', 'Caption', 'Параметры осциллографа', 'Oscillograph', 'Параметри осцилографа'),
    ('TfrmConfigDIRK5', 'grpBaseTag1', 'Caption', 'ДВ3', 'DI3', 'ДВ3'),
    ('TfrmConfigDIRK5', 'grpBaseTag2', 'Caption', 'ДВ4', 'DI4', 'ДВ4'),
    ('TfrmConfigDIRK5', 'grpBaseTag3', 'Caption', 'ДВ5', 'DI5', 'ДВ5'),
    ('TfrmConfigDIRK5', 'grpBaseTag4', 'Caption', 'ДВ6', 'DI6', 'ДВ6'),
    ('TfrmConfigDIRK5', 'grpBaseTag5', 'Caption', 'ДВ7', 'DI7', 'ДВ7'),
    ('TfrmConfigDIRK5', 'grpBaseTag6', 'Caption', 'ДВ8', 'DI8', 'ДВ8'),
    ('TfrmConfigDIRK5', 'grpBaseTag7', 'Caption', 'ДВ9', 'DI9', 'ДВ9'),
    ('TfrmConfigDIRK5', 'grpBaseTag9', 'Caption', 'ДВ10', 'DI10', 'ДВ10'),
    ('TfrmConfigDIRK5', 'grpBaseTag10', 'Caption', 'ДВ11', 'DI11', 'ДВ11'),
    ('TfrmConfigDIRK5', 'grpBaseTag11', 'Caption', 'ДВ12', 'DI12', 'ДВ12'),
    ('TfrmConfigDIRK5', 'grpBaseTag12', 'Caption', 'ДВ13', 'DI13', 'ДВ13'),
    ('TfrmConfigDIRK5', 'grpBaseTag13', 'Caption', 'ДВ14', 'DI14', 'ДВ14'),
    ('TfrmConfigDIRK5', 'grpBaseTag14', 'Caption', 'ДВ15', 'DI15', 'ДВ15'),
    ('TfrmConfigDIRK5', 'grpBaseTag15', 'Caption', 'ДВ16', 'DI16', 'ДВ16'),
    ('TfrmConfigKL', 'grpBaseTimeOn', 'Caption', 'Задержка включения', 'On delay', 'Затримка ввімкнення'),
    ('TfrmConfigKL', 'grpBaseTimeOff', 'Caption', 'Задержка отключения', 'Off delay', 'Затримка вимкнення'),
    ('TfrmConfigKL', 'grpBaseTypeWork', 'Caption', 'Режим работы', 'Mode', 'Режим роботи'),
    ('TfrmConfigOscil', 'grpBaseOscilTime', 'Caption', 'Время', 'Times', 'Час'),
    ('TfrmConfigOscil', 'grpStart', 'Caption', 'Пуск от пуска ступеней', 'Start on pickup', 'Пуск від пуску ступенів'),
    ('TfrmConfigOscil', 'grpBaseOscilDIStupeni', 'Caption', 'Пуск от ДВ', 'Start on inputs', 'Пуск від ДВ'),
    ('TfrmConfigOscil', 'grpBaseObshie', 'Caption', 'Общие', 'Common', 'Загальні'),
    ('TfrmConfigOscil', 'grpPusk', 'Caption', 'Пуск от срабатывания', 'Start on operation', 'Пуск від спрацювання'),
    ('TfrmConfigOscil', 'grpBaseOscilDIStupeni2', 'Caption', 'Пуск от ДВ (продолжение)', 'Start on inputs (more)', 'Пуск від ДВ (продовження)'),
    ('TfrmRK5VD_cbb', 'EmptyText', 'Value', 'Не выбрано', 'Not chosen', 'Не вибрано');


-- Measurements from 0x0400, one 2-byte bit-name word each: inputs, the word of inputs 17-18 and of
-- LEDs 17-18 and the blinking LED 8 (byte 1), relays, LEDs, LED colours, protection start and operation,
-- and the setting group each protection works with.
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
WITH RECURSIVE bit(b) AS (SELECT 0 UNION ALL SELECT b + 1 FROM bit WHERE b < 15)
SELECT 'bin_MEAS_DI', b, 'lst_NoYes', 'DI' || (b + 1), 'DI' || (b + 1), 'DI' || (b + 1) FROM bit
UNION ALL SELECT 'bin_MEAS_KL', b, 'lst_NoYes', 'KL' || (b + 1), 'KL' || (b + 1), 'KL' || (b + 1) FROM bit
UNION ALL SELECT 'bin_MEAS_VD', b, 'lst_NoYes', 'VD' || (b + 1), 'VD' || (b + 1), 'VD' || (b + 1) FROM bit
UNION ALL SELECT 'bin_VD_Colors', b, 'lst_NoYes', 'VD' || (b + 1), 'VD' || (b + 1), 'VD' || (b + 1) FROM bit;
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua) VALUES
    ('bin_MEAS_HV', 0, 'lst_NoYes', 'VD18', 'VD18', 'VD18'),
    ('bin_MEAS_HV', 1, 'lst_NoYes', 'VD17', 'VD17', 'VD17'),
    ('bin_MEAS_HV', 8, 'lst_NoYes', 'DI17', 'DI17', 'DI17'),
    ('bin_MEAS_HV', 9, 'lst_NoYes', 'DI18', 'DI18', 'DI18');
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
WITH RECURSIVE bit(b) AS (SELECT 0 UNION ALL SELECT b + 1 FROM bit WHERE b < 11)
SELECT 'bin_Prot', b, 'lst_NoYes', 'Защита ' || (b + 1), 'Protection ' || (b + 1), 'Захист ' || (b + 1) FROM bit
UNION ALL SELECT 'bin_WSG', b, 'lst_WSG', 'Защита ' || (b + 1), 'Protection ' || (b + 1), 'Захист ' || (b + 1) FROM bit;
INSERT INTO TypeList VALUES ('lst_WSG', 0, '1 гр.', '1 гr.', '1 гр.');
INSERT INTO TypeList VALUES ('lst_WSG', 1, '2 гр.', '2 gr.', '2 гр.');
INSERT INTO AddressMap VALUES
    ('MEAS_DI', 1024, -1, 3, 0, 2, 1, 'bit', 'bin_MEAS_DI', 'Дискретные входы', 'Discrete inputs', 'Дискретні входи'),
    ('MEAS_HV', 1025, -1, 3, 0, 2, 1, 'bit', 'bin_MEAS_HV', 'Входы 17-18, светодиоды 17-18', 'Inputs 17-18, LEDs 17-18', 'Входи 17-18, світлодіоди 17-18'),
    ('MEAS_KL', 1026, -1, 3, 0, 2, 1, 'bit', 'bin_MEAS_KL', 'Выходные реле', 'Output relays', 'Вихідні реле'),
    ('MEAS_VD', 1027, -1, 3, 0, 2, 1, 'bit', 'bin_MEAS_VD', 'Светодиоды', 'LEDs', 'Світлодіоди'),
    ('VD_Colors', 1028, -1, 3, 0, 2, 1, 'bit', 'bin_VD_Colors', 'Цвета светодиодов', 'LED colours', 'Кольори світлодіодів'),
    ('Prot_Start', 1029, -1, 3, 0, 2, 1, 'bit', 'bin_Prot', 'Пуск защит', 'Protection start', 'Пуск захистів'),
    ('Prot_Work', 1030, -1, 3, 0, 2, 1, 'bit', 'bin_Prot', 'Срабатывание защит', 'Protection operation', 'Спрацювання захистів'),
    ('Work_Set_Group', 1031, -1, 3, 0, 2, 1, 'bit', 'bin_WSG', 'Рабочая группа уставок', 'Active setting group', 'Робоча група уставок');
-- Remote control: coil commands at 0-17, each written as FF 00 (on) or 00 00 (off).
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE kl(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM kl WHERE n < 16)
SELECT printf('TU_KL%02d', n), n - 1, -1, 1, 5, 1, 1, 'none', '', 'ТУ реле ' || n, 'Relay ' || n || ' command',
       'ТК реле ' || n FROM kl;
INSERT INTO AddressMap VALUES
    ('TU_Kvit', 16, -1, 1, 5, 1, 1, 'none', '', 'ТУ квитирование', 'Acknowledge command', 'ТК квитування'),
    ('TU_Oscil_Start', 17, -1, 1, 5, 1, 1, 'none', '', 'ТУ пуск осциллографа', 'Oscillograph start command', 'ТК пуск осцилографа');
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst) VALUES
    ('MEAS_DI', X'0005', 1, NULL, 0),
    ('MEAS_HV', X'0100', 1, NULL, 0),
    ('MEAS_KL', X'0005', 1, NULL, 0),
    ('MEAS_VD', X'0083', 1, NULL, 0),
    ('VD_Colors', X'0001', 1, NULL, 0),
    ('Prot_Start', X'0005', 1, NULL, 0),
    ('Prot_Work', X'0001', 1, NULL, 0),
    ('Work_Set_Group', X'0000', 1, NULL, 0),
    ('TU_Kvit', X'00', 1, NULL, 0),
    ('TU_Oscil_Start', X'00', 1, NULL, 0);
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst)
WITH RECURSIVE kl(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM kl WHERE n < 16)
SELECT printf('TU_KL%02d', n), X'00', 1, NULL, 0 FROM kl;
-- The protection status grid: "register = caption" columns ("-" has no register), "bit = caption" rows;
-- firmware 2.xx has ZPN in place of OBR.
INSERT INTO Storage (Section, "Key", SubKey, Value, Comments) VALUES
    ('frmMeasurement', 'ProtectStatus', '', 'Columns
	- = Защита
	Prot_Start = Пуск
	Prot_Work = Сраб.
	Work_Set_Group = Группа
Rows
	0 = МТЗ1
	1 = МТЗ2
	2 = МТЗ3
	3 = МТЗ4
	4 = ЗНЗ1
	5 = ЗНЗ2
	6 = ОБР1
	7 = ОБР2
	8 = ЗМН1
	9 = ЗМН2
	10 = АПВ
	11 = УРОВ
', 'protection status grid'),
    ('frmMeasurement', 'ProtectStatus_ZPN', '', 'Columns
	- = Защита
	Prot_Start = Пуск
	Prot_Work = Сраб.
	Work_Set_Group = Группа
Rows
	0 = МТЗ1
	1 = МТЗ2
	2 = МТЗ3
	3 = МТЗ4
	4 = ЗНЗ1
	5 = ЗНЗ2
	6 = ЗПН1
	7 = ЗПН2
	8 = ЗМН1
	9 = ЗМН2
	10 = АПВ
	11 = УРОВ
', 'protection status grid, firmware 2.xx');
INSERT INTO Language (FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('frmDIStatus', '-', 'Caption', 'Дискретные входы', 'Discrete inputs', 'Дискретні входи'),
    ('frmKLStatus', '-', 'Caption', 'Выходные реле', 'Output relays', 'Вихідні реле'),
    ('frmVDStatus', '-', 'Caption', 'Светодиоды', 'LEDs', 'Світлодіоди'),
    ('TKV61_RK5_ProtectStatus', '-', 'Caption', 'Состояние защит', 'Protection status', 'Стан захистів'),
    ('TfrmTURK5', '-', 'Caption', 'ТУ', 'Remote control', 'ТК'),
    ('TfrmTURK5', 'grpKvit', 'Caption', 'Квитирование:', 'Acknowledge:', 'Квитування:'),
    ('TfrmTURK5', 'btnKvit', 'Caption', 'Сквитировать', 'Acknowledge', 'Сквитувати'),
    ('TfrmTURK5', 'grpOscil', 'Caption', 'Осцилограф:', 'Oscillograph:', 'Осцилограф:'),
    ('TfrmTURK5', 'btnOscilStart', 'Caption', 'Запись', 'Record', 'Запис'),
    ('TfrmTURK5', 'TWriteOsc', 'NormValue', 'Tзаписи: %.0f с', 'Trec: %.0f s', 'Tзапису: %.0f с'),
    ('TfrmTURK5', 'TWriteOsc', 'EmptyValue', 'Tзаписи: %s с', 'Trec: %s s', 'Tзапису: %s с'),
    ('Except_msg', 'exmsg', 'eKLName', 'Нет кнопки реле (KL', 'No relay button (KL', 'Немає кнопки реле (KL');

-- The alarm and event logs. A record's fields by bit offset and bit size, as the model's other
-- structures: the 68-byte alarm record and the 16-byte event record, each after its size byte and
-- identifier. The first word of an alarm's text names the stage kind the characteristic belongs to.
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua) VALUES
    ('sAlarmLog', 'DateTime', 24, 56, 'none', '', 'Дата и время', 'Date and time', 'Дата і час'),
    ('sAlarmLog', 'Code', 80, 8, 'list', 'flstALCode', 'Авария', 'Alarm', 'Аварія'),
    ('sAlarmLog', 'DIValues', 88, 16, 'bit', 'bin_MEAS_DI', 'ДВ', 'DI', 'ДВ'),
    ('sAlarmLog', 'KLValues', 104, 16, 'bit', 'bin_MEAS_KL', 'Реле', 'Relays', 'Реле'),
    ('sAlarmLog', 'Ia', 120, 16, 'none', '', 'Ia, А', 'Ia, A', 'Ia, А'),
    ('sAlarmLog', 'Ib', 136, 16, 'none', '', 'Ib, А', 'Ib, A', 'Ib, А'),
    ('sAlarmLog', 'Ic', 152, 16, 'none', '', 'Ic, А', 'Ic, A', 'Ic, А'),
    ('sAlarmLog', 'I0_mc', 168, 16, 'none', '', '3I0 изм., А', '3I0 meas., A', '3I0 вим., А'),
    ('sAlarmLog', 'I0_ec', 184, 16, 'none', '', '3I0 расч., А', '3I0 calc., A', '3I0 розр., А'),
    ('sAlarmLog', 'I2', 200, 16, 'none', '', 'I2, А', 'I2, A', 'I2, А'),
    ('sAlarmLog', 'Uab', 216, 16, 'none', '', 'Uab, В', 'Uab, V', 'Uab, В'),
    ('sAlarmLog', 'Ubc', 232, 16, 'none', '', 'Ubc, В', 'Ubc, V', 'Ubc, В'),
    ('sAlarmLog', 'Uca', 248, 16, 'none', '', 'Uca, В', 'Uca, V', 'Uca, В'),
    ('sAlarmLog', 'U0', 264, 16, 'none', '', '3U0, В', '3U0, V', '3U0, В'),
    ('sAlarmLog', 'U2', 280, 16, 'none', '', 'U2, В', 'U2, V', 'U2, В'),
    ('sAlarmLog', 'Ua', 296, 16, 'none', '', 'Ua, В', 'Ua, V', 'Ua, В'),
    ('sAlarmLog', 'Ub', 312, 16, 'none', '', 'Ub, В', 'Ub, V', 'Ub, В'),
    ('sAlarmLog', 'Uc', 328, 16, 'none', '', 'Uc, В', 'Uc, V', 'Uc, В'),
    ('sAlarmLog', 'IaUbc', 344, 16, 'none', '', '∠Ia Ubc, °', '∠Ia Ubc, °', '∠Ia Ubc, °'),
    ('sAlarmLog', 'IbUca', 360, 16, 'none', '', '∠Ib Uca, °', '∠Ib Uca, °', '∠Ib Uca, °'),
    ('sAlarmLog', 'IcUab', 376, 16, 'none', '', '∠Ic Uab, °', '∠Ic Uab, °', '∠Ic Uab, °'),
    ('sAlarmLog', 'I0_mcU0', 392, 16, 'none', '', '∠3I0изм 3U0, °', '∠3I0meas 3U0, °', '∠3I0вим 3U0, °'),
    ('sAlarmLog', 'I0_ecU0', 408, 16, 'none', '', '∠3I0расч 3U0, °', '∠3I0calc 3U0, °', '∠3I0розр 3U0, °'),
    ('sAlarmLog', 'Ktt', 424, 16, 'none', '', 'Ктт', 'CT ratio', 'Ктс'),
    ('sAlarmLog', 'Ktt0', 440, 16, 'none', '', 'Ктт0', 'CT0 ratio', 'Ктс0'),
    ('sAlarmLog', 'Ktn', 456, 16, 'none', '', 'Ктн', 'VT ratio', 'Ктн'),
    ('sAlarmLog', 'I_Work', 472, 16, 'none', '', 'Iср, А', 'Ipickup, A', 'Iспр, А'),
    ('sAlarmLog', 'T_Work', 488, 16, 'none', '', 'Tср, с', 'Toperate, s', 'Tспр, с'),
    ('sAlarmLog', 'T_Real', 504, 16, 'none', '', 'Tфакт, с', 'Treal, s', 'Tфакт, с'),
    ('sAlarmLog', 'ModeChar', 520, 4, 'list', 'F3_Bit_in_list_MTZ_Char', 'Характеристика', 'Characteristic', 'Характеристика'),
    ('sAlarmLog', 'ModeU', 524, 1, 'list', 'F3_Bit_in_list_Meas_Mode', 'Измерения', 'Measurement', 'Вимірювання'),
    ('sAlarmLog', 'Analog_Damage', 525, 3, 'none', '', 'Повреждение', 'Damaged phases', 'Пошкодження'),
    ('sAlarmLog', 'Fault_Distance', 528, 16, 'none', '', 'ОМП', 'Fault distance', 'ВМП'),
    ('sEventLog', 'DateTime', 24, 56, 'none', '', 'Дата и время', 'Date and time', 'Дата і час'),
    ('sEventLog', 'Code', 80, 16, 'list', 'EventCode', 'Событие', 'Event', 'Подія'),
    ('sEventLog', 'NewValue', 96, 16, 'none', '', 'Значение', 'Value', 'Значення'),
    ('sEventLog', 'EventSrc', 112, 16, 'none', '', 'Источник', 'Source', 'Джерело');
INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES
    ('flstALCode', 1, 'МТЗ 1 ступень', 'MTZ 1 stage', 'МСЗ 1 ступінь'),
    ('flstALCode', 2, 'МТЗ 2 ступень', 'MTZ 2 stage', 'МСЗ 2 ступінь'),
    ('flstALCode', 5, 'ЗНЗ 1 ступень', 'ZNZ 1 stage', 'ЗНЗ 1 ступінь'),
    ('flstALCode', 9, 'ОБР 1 ступень', 'OBR 1 stage', 'ОБР 1 ступінь'),
    ('flstALCode', 20, 'Внешнее отключение', 'External trip', 'Зовнішнє відключення'),
    ('EventCode', 1, 'Включение питания', 'Power on', 'Увімкнення живлення'),
    ('EventCode', 7, 'Изменение DI', 'DI change', 'Зміна DI'),
    ('EventCode', 8, 'Изменение KL', 'KL change', 'Зміна KL'),
    ('EventCode', 13, 'Сброс', 'Reset', 'Скидання'),
    ('EventCode', 80, 'Изменение параметра', 'Parameter change', 'Зміна параметра');
-- The event log names a changed register by its caption; a number's caption carries its unit and step.
UPDATE AddressMap SET Ru = 'T задержки (с) @step 0.01)', En = 'T delay (s) @step 0.01)',
    Ua = 'T затримки (с) @step 0.01)' WHERE Name = 'TSimDelayOn';
INSERT INTO Language (FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('TfrmLogAlarmTableRK5', 'minmaxVal', 'strMinMax', '{real} из {max}', '{real} of {max}', '{real} з {max}'),
    ('LogAlarmTable', 'recminmax', 'strRecCount', 'Записей: ', 'Records: ', 'Записів: '),
    ('TfrmpgcLogRK5', 'tsLogAlarmTable', 'Caption', 'Журнал аварий', 'Alarm log', 'Журнал аварій'),
    ('TfrmpgcLogRK5', 'tsLogEventTable', 'Caption', 'Журнал событий', 'Event log', 'Журнал подій');

-- The oscillograms: the 22-byte header and the 50-byte phasor record by bit offset and size, the COMTRADE
-- configuration templates in the three languages for the nine- and twelve-channel layouts, the page's
-- texts, and two stored oscillograms for the emulated relay (written by tools/rk5_oscil_bindata.py).
INSERT INTO TypeNumber VALUES ('OSC_NUM_W', 0, 65535, 2, 0, 1, 1, NULL);
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua) VALUES
    ('OscilInfo', 'Number', 0, 8, 'none', '', '№', 'No.', '№'),
    ('OscilInfo', 'Records', 8, 16, 'num', 'OSC_NUM_W', 'Записей', 'Records', 'Записів'),
    ('OscilInfo', 'Ktt', 24, 16, 'num', 'OSC_NUM_W', 'Ктт', 'CT ratio', 'Ктс'),
    ('OscilInfo', 'Ktt0', 40, 16, 'num', 'OSC_NUM_W', 'Ктт0', 'CT0 ratio', 'Ктс0'),
    ('OscilInfo', 'Ktn', 56, 16, 'num', 'OSC_NUM_W', 'Ктн', 'VT ratio', 'Ктн'),
    ('OscilInfo', 'TBefore', 72, 16, 'num', 'OSC_NUM_W', 'Предыстория, мс', 'Pre-trigger, ms', 'Передісторія, мс'),
    ('OscilInfo', 'DateTime', 88, 64, 'none', '', 'Дата и время', 'Date and time', 'Дата і час'),
    ('OscilInfo', 'Source', 152, 16, 'num', 'OSC_NUM_W', 'Источник', 'Source', 'Джерело'),
    ('OscilInfo', 'Mode', 168, 8, 'none', '', 'Режим', 'Mode', 'Режим'),
    ('OscilData', 'Freq', 0, 16, 'num', 'OSC_NUM_W', 'Freq', 'Freq', 'Freq'),
    ('OscilData', 'Ia_r', 16, 16, 'num', 'OSC_NUM_W', 'Ia_r', 'Ia_r', 'Ia_r'),
    ('OscilData', 'Ia_m', 32, 16, 'num', 'OSC_NUM_W', 'Ia_m', 'Ia_m', 'Ia_m'),
    ('OscilData', 'Ib_r', 48, 16, 'num', 'OSC_NUM_W', 'Ib_r', 'Ib_r', 'Ib_r'),
    ('OscilData', 'Ib_m', 64, 16, 'num', 'OSC_NUM_W', 'Ib_m', 'Ib_m', 'Ib_m'),
    ('OscilData', 'Ic_r', 80, 16, 'num', 'OSC_NUM_W', 'Ic_r', 'Ic_r', 'Ic_r'),
    ('OscilData', 'Ic_m', 96, 16, 'num', 'OSC_NUM_W', 'Ic_m', 'Ic_m', 'Ic_m'),
    ('OscilData', 'I0_r_mc', 112, 16, 'num', 'OSC_NUM_W', 'I0_r_mc', 'I0_r_mc', 'I0_r_mc'),
    ('OscilData', 'I0_m_mc', 128, 16, 'num', 'OSC_NUM_W', 'I0_m_mc', 'I0_m_mc', 'I0_m_mc'),
    ('OscilData', 'I0_r_ec', 144, 16, 'num', 'OSC_NUM_W', 'I0_r_ec', 'I0_r_ec', 'I0_r_ec'),
    ('OscilData', 'I0_m_ec', 160, 16, 'num', 'OSC_NUM_W', 'I0_m_ec', 'I0_m_ec', 'I0_m_ec'),
    ('OscilData', 'Ua_r', 176, 16, 'num', 'OSC_NUM_W', 'Ua_r', 'Ua_r', 'Ua_r'),
    ('OscilData', 'Ua_m', 192, 16, 'num', 'OSC_NUM_W', 'Ua_m', 'Ua_m', 'Ua_m'),
    ('OscilData', 'Ub_r', 208, 16, 'num', 'OSC_NUM_W', 'Ub_r', 'Ub_r', 'Ub_r'),
    ('OscilData', 'Ub_m', 224, 16, 'num', 'OSC_NUM_W', 'Ub_m', 'Ub_m', 'Ub_m'),
    ('OscilData', 'Uc_r', 240, 16, 'num', 'OSC_NUM_W', 'Uc_r', 'Uc_r', 'Uc_r'),
    ('OscilData', 'Uc_m', 256, 16, 'num', 'OSC_NUM_W', 'Uc_m', 'Uc_m', 'Uc_m'),
    ('OscilData', 'U0_r', 272, 16, 'num', 'OSC_NUM_W', 'U0_r', 'U0_r', 'U0_r'),
    ('OscilData', 'U0_m', 288, 16, 'num', 'OSC_NUM_W', 'U0_m', 'U0_m', 'U0_m'),
    ('OscilData', 'DI', 304, 16, 'num', 'OSC_NUM_W', 'DI', 'DI', 'DI'),
    ('OscilData', 'KL', 320, 16, 'num', 'OSC_NUM_W', 'KL', 'KL', 'KL'),
    ('OscilData', 'Start', 336, 16, 'num', 'OSC_NUM_W', 'Start', 'Start', 'Start'),
    ('OscilData', 'Work', 352, 16, 'num', 'OSC_NUM_W', 'Work', 'Work', 'Work'),
    ('OscilData', 'Work_ust_stypeni', 368, 16, 'num', 'OSC_NUM_W', 'Work_ust_stypeni', 'Work_ust_stypeni', 'Work_ust_stypeni'),
    ('OscilData', 'Protection', 384, 16, 'num', 'OSC_NUM_W', 'Protection', 'Protection', 'Protection');
INSERT INTO Storage (Section, "Key", SubKey, Value, Comments) VALUES
    ('frmOscil', 'ComTradeMask9_Ru', '', '{station} {fider},{name} {serial} {strCaptComTrade} {source},1999
75,009A,066D
1,Ia,A,,A,{Ktt},0,0,-99999,99999,1,1,S
2,Ib,B,,A,{Ktt},0,0,-99999,99999,1,1,S
3,Ic,C,,A,{Ktt},0,0,-99999,99999,1,1,S
4,3I0,N,,A,{Ktt0_m},0,0,-99999,99999,1,1,S
5,3I0c,N,,A,{Ktt0_c},0,0,-99999,99999,1,1,S
6,Ua,A,,V,{Ktn},0,0,-99999,99999,1,1,S
7,Ub,B,,V,{Ktn},0,0,-99999,99999,1,1,S
8,Uc,C,,V,{Ktn},0,0,-99999,99999,1,1,S
9,U0,N,,V,{Ktn},0,0,-99999,99999,1,1,S
1,DI1,,,0
2,DI2,,,0
3,DI3,,,0
4,DI4,,,0
5,DI5,,,0
6,DI6,,,0
7,DI7,,,0
8,DI8,,,0
9,DI9,,,0
10,DI10,,,0
11,DI11,,,0
12,DI12,,,0
13,DI13,,,0
14,DI14,,,0
15,DI15,,,0
16,DI16,,,0
17,KL1,,,0
18,KL2,,,0
19,KL3,,,0
20,KL4,,,0
21,KL5,,,0
22,KL6,,,0
23,KL7,,,0
24,KL8,,,0
25,KL9,,,0
26,KL10,,,0
27,KL11,,,0
28,KL12,,,0
29,KL13,,,0
30,KL14,,,0
31,KL15,,,0
32,KL16,,,0
33,Start1,,,0
34,Start2,,,0
35,Start3,,,0
36,Start4,,,0
37,Start5,,,0
38,Start6,,,0
39,Start7,,,0
40,Start8,,,0
41,Start9,,,0
42,Start10,,,0
43,Work1,,,0
44,Work2,,,0
45,Work3,,,0
46,Work4,,,0
47,Work5,,,0
48,Work6,,,0
49,Work7,,,0
50,Work8,,,0
51,Work9,,,0
52,Work10,,,0
53,Stage1,,,0
54,Stage2,,,0
55,Stage3,,,0
56,Stage4,,,0
57,Stage5,,,0
58,Stage6,,,0
59,Stage7,,,0
60,Stage8,,,0
61,Stage9,,,0
62,Stage10,,,0
63,Prot1,,,0
64,Prot2,,,0
65,Prot3,,,0
66,Prot4,,,0
50
1
{samp},{end_samp}
{timestamp1}
{timestamp2}
ASCII
1', 'COMTRADE 1999 configuration template'),
    ('frmOscil', 'ComTradeMask9_En', '', '{station} {fider},{name} {serial} {strCaptComTrade} {source},1999
75,009A,066D
1,Ia,A,,A,{Ktt},0,0,-99999,99999,1,1,S
2,Ib,B,,A,{Ktt},0,0,-99999,99999,1,1,S
3,Ic,C,,A,{Ktt},0,0,-99999,99999,1,1,S
4,3I0,N,,A,{Ktt0_m},0,0,-99999,99999,1,1,S
5,3I0c,N,,A,{Ktt0_c},0,0,-99999,99999,1,1,S
6,Ua,A,,V,{Ktn},0,0,-99999,99999,1,1,S
7,Ub,B,,V,{Ktn},0,0,-99999,99999,1,1,S
8,Uc,C,,V,{Ktn},0,0,-99999,99999,1,1,S
9,U0,N,,V,{Ktn},0,0,-99999,99999,1,1,S
1,DI1,,,0
2,DI2,,,0
3,DI3,,,0
4,DI4,,,0
5,DI5,,,0
6,DI6,,,0
7,DI7,,,0
8,DI8,,,0
9,DI9,,,0
10,DI10,,,0
11,DI11,,,0
12,DI12,,,0
13,DI13,,,0
14,DI14,,,0
15,DI15,,,0
16,DI16,,,0
17,KL1,,,0
18,KL2,,,0
19,KL3,,,0
20,KL4,,,0
21,KL5,,,0
22,KL6,,,0
23,KL7,,,0
24,KL8,,,0
25,KL9,,,0
26,KL10,,,0
27,KL11,,,0
28,KL12,,,0
29,KL13,,,0
30,KL14,,,0
31,KL15,,,0
32,KL16,,,0
33,Start1,,,0
34,Start2,,,0
35,Start3,,,0
36,Start4,,,0
37,Start5,,,0
38,Start6,,,0
39,Start7,,,0
40,Start8,,,0
41,Start9,,,0
42,Start10,,,0
43,Work1,,,0
44,Work2,,,0
45,Work3,,,0
46,Work4,,,0
47,Work5,,,0
48,Work6,,,0
49,Work7,,,0
50,Work8,,,0
51,Work9,,,0
52,Work10,,,0
53,Stage1,,,0
54,Stage2,,,0
55,Stage3,,,0
56,Stage4,,,0
57,Stage5,,,0
58,Stage6,,,0
59,Stage7,,,0
60,Stage8,,,0
61,Stage9,,,0
62,Stage10,,,0
63,Prot1,,,0
64,Prot2,,,0
65,Prot3,,,0
66,Prot4,,,0
50
1
{samp},{end_samp}
{timestamp1}
{timestamp2}
ASCII
1', 'COMTRADE 1999 configuration template'),
    ('frmOscil', 'ComTradeMask9_Ua', '', '{station} {fider},{name} {serial} {strCaptComTrade} {source},1999
75,009A,066D
1,Ia,A,,A,{Ktt},0,0,-99999,99999,1,1,S
2,Ib,B,,A,{Ktt},0,0,-99999,99999,1,1,S
3,Ic,C,,A,{Ktt},0,0,-99999,99999,1,1,S
4,3I0,N,,A,{Ktt0_m},0,0,-99999,99999,1,1,S
5,3I0c,N,,A,{Ktt0_c},0,0,-99999,99999,1,1,S
6,Ua,A,,V,{Ktn},0,0,-99999,99999,1,1,S
7,Ub,B,,V,{Ktn},0,0,-99999,99999,1,1,S
8,Uc,C,,V,{Ktn},0,0,-99999,99999,1,1,S
9,U0,N,,V,{Ktn},0,0,-99999,99999,1,1,S
1,DI1,,,0
2,DI2,,,0
3,DI3,,,0
4,DI4,,,0
5,DI5,,,0
6,DI6,,,0
7,DI7,,,0
8,DI8,,,0
9,DI9,,,0
10,DI10,,,0
11,DI11,,,0
12,DI12,,,0
13,DI13,,,0
14,DI14,,,0
15,DI15,,,0
16,DI16,,,0
17,KL1,,,0
18,KL2,,,0
19,KL3,,,0
20,KL4,,,0
21,KL5,,,0
22,KL6,,,0
23,KL7,,,0
24,KL8,,,0
25,KL9,,,0
26,KL10,,,0
27,KL11,,,0
28,KL12,,,0
29,KL13,,,0
30,KL14,,,0
31,KL15,,,0
32,KL16,,,0
33,Start1,,,0
34,Start2,,,0
35,Start3,,,0
36,Start4,,,0
37,Start5,,,0
38,Start6,,,0
39,Start7,,,0
40,Start8,,,0
41,Start9,,,0
42,Start10,,,0
43,Work1,,,0
44,Work2,,,0
45,Work3,,,0
46,Work4,,,0
47,Work5,,,0
48,Work6,,,0
49,Work7,,,0
50,Work8,,,0
51,Work9,,,0
52,Work10,,,0
53,Stage1,,,0
54,Stage2,,,0
55,Stage3,,,0
56,Stage4,,,0
57,Stage5,,,0
58,Stage6,,,0
59,Stage7,,,0
60,Stage8,,,0
61,Stage9,,,0
62,Stage10,,,0
63,Prot1,,,0
64,Prot2,,,0
65,Prot3,,,0
66,Prot4,,,0
50
1
{samp},{end_samp}
{timestamp1}
{timestamp2}
ASCII
1', 'COMTRADE 1999 configuration template'),
    ('frmOscil', 'ComTradeMask12_Ru', '', '{station} {fider},{name} {serial} {strCaptComTrade} {source},1999
78,012A,066D
1,Ia,A,,A,{Ktt},0,0,-99999,99999,1,1,S
2,Ib,B,,A,{Ktt},0,0,-99999,99999,1,1,S
3,Ic,C,,A,{Ktt},0,0,-99999,99999,1,1,S
4,3I0,N,,A,{Ktt0_m},0,0,-99999,99999,1,1,S
5,3I0c,N,,A,{Ktt0_c},0,0,-99999,99999,1,1,S
6,Uab,AB,,V,{Ktn},0,0,-99999,99999,1,1,S
7,Ubc,BC,,V,{Ktn},0,0,-99999,99999,1,1,S
8,Uca,CA,,V,{Ktn},0,0,-99999,99999,1,1,S
9,Ua,A,,V,{Ktn},0,0,-99999,99999,1,1,S
10,Ub,B,,V,{Ktn},0,0,-99999,99999,1,1,S
11,Uc,C,,V,{Ktn},0,0,-99999,99999,1,1,S
12,U0,N,,V,{Ktn},0,0,-99999,99999,1,1,S
1,DI1,,,0
2,DI2,,,0
3,DI3,,,0
4,DI4,,,0
5,DI5,,,0
6,DI6,,,0
7,DI7,,,0
8,DI8,,,0
9,DI9,,,0
10,DI10,,,0
11,DI11,,,0
12,DI12,,,0
13,DI13,,,0
14,DI14,,,0
15,DI15,,,0
16,DI16,,,0
17,KL1,,,0
18,KL2,,,0
19,KL3,,,0
20,KL4,,,0
21,KL5,,,0
22,KL6,,,0
23,KL7,,,0
24,KL8,,,0
25,KL9,,,0
26,KL10,,,0
27,KL11,,,0
28,KL12,,,0
29,KL13,,,0
30,KL14,,,0
31,KL15,,,0
32,KL16,,,0
33,Start1,,,0
34,Start2,,,0
35,Start3,,,0
36,Start4,,,0
37,Start5,,,0
38,Start6,,,0
39,Start7,,,0
40,Start8,,,0
41,Start9,,,0
42,Start10,,,0
43,Work1,,,0
44,Work2,,,0
45,Work3,,,0
46,Work4,,,0
47,Work5,,,0
48,Work6,,,0
49,Work7,,,0
50,Work8,,,0
51,Work9,,,0
52,Work10,,,0
53,Stage1,,,0
54,Stage2,,,0
55,Stage3,,,0
56,Stage4,,,0
57,Stage5,,,0
58,Stage6,,,0
59,Stage7,,,0
60,Stage8,,,0
61,Stage9,,,0
62,Stage10,,,0
63,Prot1,,,0
64,Prot2,,,0
65,Prot3,,,0
66,Prot4,,,0
50
1
{samp},{end_samp}
{timestamp1}
{timestamp2}
ASCII
1', 'COMTRADE 1999 configuration template'),
    ('frmOscil', 'ComTradeMask12_En', '', '{station} {fider},{name} {serial} {strCaptComTrade} {source},1999
78,012A,066D
1,Ia,A,,A,{Ktt},0,0,-99999,99999,1,1,S
2,Ib,B,,A,{Ktt},0,0,-99999,99999,1,1,S
3,Ic,C,,A,{Ktt},0,0,-99999,99999,1,1,S
4,3I0,N,,A,{Ktt0_m},0,0,-99999,99999,1,1,S
5,3I0c,N,,A,{Ktt0_c},0,0,-99999,99999,1,1,S
6,Uab,AB,,V,{Ktn},0,0,-99999,99999,1,1,S
7,Ubc,BC,,V,{Ktn},0,0,-99999,99999,1,1,S
8,Uca,CA,,V,{Ktn},0,0,-99999,99999,1,1,S
9,Ua,A,,V,{Ktn},0,0,-99999,99999,1,1,S
10,Ub,B,,V,{Ktn},0,0,-99999,99999,1,1,S
11,Uc,C,,V,{Ktn},0,0,-99999,99999,1,1,S
12,U0,N,,V,{Ktn},0,0,-99999,99999,1,1,S
1,DI1,,,0
2,DI2,,,0
3,DI3,,,0
4,DI4,,,0
5,DI5,,,0
6,DI6,,,0
7,DI7,,,0
8,DI8,,,0
9,DI9,,,0
10,DI10,,,0
11,DI11,,,0
12,DI12,,,0
13,DI13,,,0
14,DI14,,,0
15,DI15,,,0
16,DI16,,,0
17,KL1,,,0
18,KL2,,,0
19,KL3,,,0
20,KL4,,,0
21,KL5,,,0
22,KL6,,,0
23,KL7,,,0
24,KL8,,,0
25,KL9,,,0
26,KL10,,,0
27,KL11,,,0
28,KL12,,,0
29,KL13,,,0
30,KL14,,,0
31,KL15,,,0
32,KL16,,,0
33,Start1,,,0
34,Start2,,,0
35,Start3,,,0
36,Start4,,,0
37,Start5,,,0
38,Start6,,,0
39,Start7,,,0
40,Start8,,,0
41,Start9,,,0
42,Start10,,,0
43,Work1,,,0
44,Work2,,,0
45,Work3,,,0
46,Work4,,,0
47,Work5,,,0
48,Work6,,,0
49,Work7,,,0
50,Work8,,,0
51,Work9,,,0
52,Work10,,,0
53,Stage1,,,0
54,Stage2,,,0
55,Stage3,,,0
56,Stage4,,,0
57,Stage5,,,0
58,Stage6,,,0
59,Stage7,,,0
60,Stage8,,,0
61,Stage9,,,0
62,Stage10,,,0
63,Prot1,,,0
64,Prot2,,,0
65,Prot3,,,0
66,Prot4,,,0
50
1
{samp},{end_samp}
{timestamp1}
{timestamp2}
ASCII
1', 'COMTRADE 1999 configuration template'),
    ('frmOscil', 'ComTradeMask12_Ua', '', '{station} {fider},{name} {serial} {strCaptComTrade} {source},1999
78,012A,066D
1,Ia,A,,A,{Ktt},0,0,-99999,99999,1,1,S
2,Ib,B,,A,{Ktt},0,0,-99999,99999,1,1,S
3,Ic,C,,A,{Ktt},0,0,-99999,99999,1,1,S
4,3I0,N,,A,{Ktt0_m},0,0,-99999,99999,1,1,S
5,3I0c,N,,A,{Ktt0_c},0,0,-99999,99999,1,1,S
6,Uab,AB,,V,{Ktn},0,0,-99999,99999,1,1,S
7,Ubc,BC,,V,{Ktn},0,0,-99999,99999,1,1,S
8,Uca,CA,,V,{Ktn},0,0,-99999,99999,1,1,S
9,Ua,A,,V,{Ktn},0,0,-99999,99999,1,1,S
10,Ub,B,,V,{Ktn},0,0,-99999,99999,1,1,S
11,Uc,C,,V,{Ktn},0,0,-99999,99999,1,1,S
12,U0,N,,V,{Ktn},0,0,-99999,99999,1,1,S
1,DI1,,,0
2,DI2,,,0
3,DI3,,,0
4,DI4,,,0
5,DI5,,,0
6,DI6,,,0
7,DI7,,,0
8,DI8,,,0
9,DI9,,,0
10,DI10,,,0
11,DI11,,,0
12,DI12,,,0
13,DI13,,,0
14,DI14,,,0
15,DI15,,,0
16,DI16,,,0
17,KL1,,,0
18,KL2,,,0
19,KL3,,,0
20,KL4,,,0
21,KL5,,,0
22,KL6,,,0
23,KL7,,,0
24,KL8,,,0
25,KL9,,,0
26,KL10,,,0
27,KL11,,,0
28,KL12,,,0
29,KL13,,,0
30,KL14,,,0
31,KL15,,,0
32,KL16,,,0
33,Start1,,,0
34,Start2,,,0
35,Start3,,,0
36,Start4,,,0
37,Start5,,,0
38,Start6,,,0
39,Start7,,,0
40,Start8,,,0
41,Start9,,,0
42,Start10,,,0
43,Work1,,,0
44,Work2,,,0
45,Work3,,,0
46,Work4,,,0
47,Work5,,,0
48,Work6,,,0
49,Work7,,,0
50,Work8,,,0
51,Work9,,,0
52,Work10,,,0
53,Stage1,,,0
54,Stage2,,,0
55,Stage3,,,0
56,Stage4,,,0
57,Stage5,,,0
58,Stage6,,,0
59,Stage7,,,0
60,Stage8,,,0
61,Stage9,,,0
62,Stage10,,,0
63,Prot1,,,0
64,Prot2,,,0
65,Prot3,,,0
66,Prot4,,,0
50
1
{samp},{end_samp}
{timestamp1}
{timestamp2}
ASCII
1', 'COMTRADE 1999 configuration template');
INSERT INTO Language (FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('TfrmKV61_RK5_OscilRead', 'strCOMTRADE', 'strCaptComTrade', 'Осциллограмма', 'Oscillogram', 'Осцилограма'),
    ('TfrmKV61_RK5_OscilRead', 'sbnRead', 'Caption', 'Прочитать', 'Read', 'Прочитати');
INSERT INTO BinData (Section, "Key", Value) VALUES
    ('OscData', 'Headers', X'0200160016000000030FA003E8271000C81903050E0709007800010016000100010FA003E8271000C81903050E08000000000204'),
    ('OscData', 'Data_01', X'03003A00AE000514010100001388000003E80000000000000000000000000000000003E80000000000000000000000000000000500010001000000000000458B0514010100011388000003E80000000000000000000000000000000003E8000000000000000000000000000000050001000100000000000099060514010100021388000007D00000000000000000000000000000000003E8000000000000000000000000000000050001000100000000000016FD'),
    ('OscData', 'Data_02', X'01003A003A000514010200001388000003E80000000000000000000000000000000003E80000000000000000000000000000000500010001000000000000EE25');


-- Tele-measurements from 0x0410: currents, voltages and frequency as whole and 1/256 parts (F_Meas), then
-- the impedance pair as signed hundredths. The channel table lists what the tele-measurement window
-- shows: value and ratio registers, units and formats per language, divisors and the visibility tree's
-- channel and phase. "#" channels are computed from the pair registers of NeedRegisters, "-" ones by the
-- window's owner.
INSERT INTO TypeNumber VALUES ('F_Meas', 0, 250, 1, 1, 0.01, 1, NULL);
INSERT INTO TypeNumber VALUES ('F_Raw16', -32768, 32767, 2, 0, 1, 1, NULL);
INSERT INTO AddressMap VALUES
    ('Meas_Ia', 1040, -1, 3, 0, 2, 1, 'num', 'F_Meas', 'Ток Ia', 'Current Ia', 'Струм Ia'),
    ('Meas_Ib', 1041, -1, 3, 0, 2, 1, 'num', 'F_Meas', 'Ток Ib', 'Current Ib', 'Струм Ib'),
    ('Meas_Ic', 1042, -1, 3, 0, 2, 1, 'num', 'F_Meas', 'Ток Ic', 'Current Ic', 'Струм Ic'),
    ('Meas_3I0_meas', 1043, -1, 3, 0, 2, 1, 'num', 'F_Meas', '3I0 изм.', '3I0 measured', '3I0 вим.'),
    ('Meas_3I0_calc', 1044, -1, 3, 0, 2, 1, 'num', 'F_Meas', '3I0 расч.', '3I0 calculated', '3I0 розр.'),
    ('Meas_I2', 1045, -1, 3, 0, 2, 1, 'num', 'F_Meas', 'Ток I2', 'Current I2', 'Струм I2'),
    ('Meas_Uab', 1046, -1, 3, 0, 2, 1, 'num', 'F_Meas', 'Напряжение Uab', 'Voltage Uab', 'Напруга Uab'),
    ('Meas_Ubc', 1047, -1, 3, 0, 2, 1, 'num', 'F_Meas', 'Напряжение Ubc', 'Voltage Ubc', 'Напруга Ubc'),
    ('Meas_Uca', 1048, -1, 3, 0, 2, 1, 'num', 'F_Meas', 'Напряжение Uca', 'Voltage Uca', 'Напруга Uca'),
    ('Meas_3U0', 1049, -1, 3, 0, 2, 1, 'num', 'F_Meas', 'Напряжение 3U0', 'Voltage 3U0', 'Напруга 3U0'),
    ('Meas_U2', 1050, -1, 3, 0, 2, 1, 'num', 'F_Meas', 'Напряжение U2', 'Voltage U2', 'Напруга U2'),
    ('Meas_Ua', 1051, -1, 3, 0, 2, 1, 'num', 'F_Meas', 'Напряжение Ua', 'Voltage Ua', 'Напруга Ua'),
    ('Meas_Ub', 1052, -1, 3, 0, 2, 1, 'num', 'F_Meas', 'Напряжение Ub', 'Voltage Ub', 'Напруга Ub'),
    ('Meas_Uc', 1053, -1, 3, 0, 2, 1, 'num', 'F_Meas', 'Напряжение Uc', 'Voltage Uc', 'Напруга Uc'),
    ('Meas_F', 1054, -1, 3, 0, 2, 1, 'num', 'F_Meas', 'Частота', 'Frequency', 'Частота'),
    ('Meas_Z1_Re', 1055, -1, 3, 0, 2, 1, 'num', 'F_Raw16', 'Z1, действительная часть', 'Z1, real part', 'Z1, дійсна частина'),
    ('Meas_Z1_Im', 1056, -1, 3, 0, 2, 1, 'num', 'F_Raw16', 'Z1, мнимая часть', 'Z1, imaginary part', 'Z1, уявна частина');
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst) VALUES
    ('Meas_Ia', X'0180', 1, NULL, 0),
    ('Meas_Ib', X'0140', 1, NULL, 0),
    ('Meas_Ic', X'0200', 1, NULL, 0),
    ('Meas_3I0_meas', X'0180', 1, NULL, 0),
    ('Meas_3I0_calc', X'0080', 1, NULL, 0),
    ('Meas_I2', X'0040', 1, NULL, 0),
    ('Meas_Uab', X'6400', 1, NULL, 0),
    ('Meas_Ubc', X'6400', 1, NULL, 0),
    ('Meas_Uca', X'6400', 1, NULL, 0),
    ('Meas_3U0', X'0000', 1, NULL, 0),
    ('Meas_U2', X'0000', 1, NULL, 0),
    ('Meas_Ua', X'39B3', 1, NULL, 0),
    ('Meas_Ub', X'39B3', 1, NULL, 0),
    ('Meas_Uc', X'39B3', 1, NULL, 0),
    ('Meas_F', X'3200', 1, NULL, 0),
    ('Meas_Z1_Re', X'0000', 1, NULL, 0),
    ('Meas_Z1_Im', X'00C8', 1, NULL, 0);
CREATE TABLE AnalogChannels (
    Id               INTEGER PRIMARY KEY,
    IndexInTeleMease INTEGER     NOT NULL,
    RegName          VARCHAR(50) NOT NULL,
    Caption_Ru       TEXT,
    Caption_En       TEXT,
    Caption_Ua       TEXT,
    KTRegName        VARCHAR(50) NOT NULL DEFAULT '',
    UnitPrim_Ru      TEXT,
    UnitPrim_En      TEXT,
    UnitPrim_Ua      TEXT,
    UnitPrimFormat   VARCHAR(20),
    UnitSec_Ru       TEXT,
    UnitSec_En       TEXT,
    UnitSec_Ua       TEXT,
    UnitSecFormat    VARCHAR(20),
    KUnit            INTEGER     NOT NULL DEFAULT 1,
    KUnit_S          REAL        NOT NULL DEFAULT 1,
    Phase            VARCHAR(5)  NOT NULL DEFAULT '',
    Chanel           VARCHAR(5)  NOT NULL DEFAULT '',
    Visible          BOOLEAN     NOT NULL DEFAULT 1
);
INSERT INTO AnalogChannels VALUES
    (1, 1, '#Z1_Mod', 'Z1', 'Z1', 'Z1', '', 'Ом', 'Ohm', 'Ом', '%.2f', 'Ом', 'Ohm', 'Ом', '%.2f', 1, 1, '', 'Z', 1),
    (2, 2, '#Z1_Ang', 'φZ1', 'φZ1', 'φZ1', '', '°', '°', '°', '%.0f', '°', '°', '°', '%.0f', 1, 1, '', 'Z', 1),
    (3, 3, 'Meas_Ia', 'Ia', 'Ia', 'Ia', 'CONFIG_KTT1', 'А', 'A', 'А', '%.1f', 'А', 'A', 'А', '%.2f', 1, 1, 'A', 'I', 1),
    (4, 4, 'Meas_Ib', 'Ib', 'Ib', 'Ib', 'CONFIG_KTT1', 'А', 'A', 'А', '%.1f', 'А', 'A', 'А', '%.2f', 1, 1, 'B', 'I', 1),
    (5, 5, 'Meas_Ic', 'Ic', 'Ic', 'Ic', 'CONFIG_KTT1', 'А', 'A', 'А', '%.1f', 'А', 'A', 'А', '%.2f', 1, 1, 'C', 'I', 1),
    (6, 6, 'Meas_3I0_meas', '3I0 изм.', '3I0 meas.', '3I0 вим.', 'CONFIG_KTT0', 'А', 'A', 'А', '%.3f', 'А', 'A', 'А',
     '%.3f', 1, 1, '0', 'I', 1),
    (7, 7, 'Meas_Uab', 'Uab', 'Uab', 'Uab', 'CONFIG_KTN1', 'кВ', 'kV', 'кВ', '%.2f', 'В', 'V', 'В', '%.1f', 1000, 1,
     'AB', 'U', 1),
    (8, 8, 'Meas_3U0', '3U0', '3U0', '3U0', 'CONFIG_KTN0', 'кВ', 'kV', 'кВ', '%.2f', 'В', 'V', 'В', '%.1f', 1000, 1,
     '0', 'U', 1),
    (9, 9, '-', 'P', 'P', 'P', '', 'кВт', 'kW', 'кВт', '%.1f', 'Вт', 'W', 'Вт', '%.1f', 1, 1, '', '', 1),
    (10, 10, 'Meas_F', 'F', 'F', 'F', '', 'Гц', 'Hz', 'Гц', '%.2f', 'Гц', 'Hz', 'Гц', '%.2f', 1, 1, '', '', 0);
INSERT INTO Storage (Section, "Key", SubKey, Value, Comments) VALUES
    ('frmTeleMeasurment', 'NeedRegisters', '', 'Meas_Z1_Re
Meas_Z1_Im', 'register pairs of the "#" channels, real part first'),
    ('frmTeleMeasurment', 'HelpRegisters', '', 'Meas_F', 'read along with the channels'),
    ('TeleMeasurement', 'lvFontSize', '', '10', 'font size of the tele-measurement list');
INSERT INTO Language (DevName, FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('KV61_RK5', 'frmTeleMesurment', '-', 'Caption', 'Телеизмерения', 'Measurements', 'Телевимірювання'),
    ('KV61_RK5', 'frmTeleMesurment', '-', 'Hint', 'Окно с телеизмерениями', 'Measured values',
     'Вікно з телевимірюваннями'),
    ('', 'KV61_RK5', 'frmTeleMesurment', 'lv', 'Канал|Значение|Ед. изм.', 'Channel|Value|Unit',
     'Канал|Значення|Од. вим.'),
    ('KV61Forms', 'frmTeleMeaseView', '-', 'Caption', 'Видимость каналов', 'Channel visibility', 'Видимість каналів'),
    ('KV61Forms', 'frmTeleMeaseView', 'lblLeft', 'Caption', 'Видимые каналы', 'Visible channels', 'Видимі канали'),
    ('KV61Forms', 'frmTeleMeaseView', 'lblRight', 'Caption', 'Скрытые каналы', 'Hidden channels', 'Приховані канали'),
    ('KV61Forms', 'frmTeleMeaseView', 'lblTree', 'Caption', 'Дерево видимости', 'Visibility tree', 'Дерево видимості'),
    ('KV61Forms', 'frmTeleMeaseView', 'btnClose', 'Caption', 'Закрыть', 'Close', 'Закрити');


-- Phase angles from 0x0428 in whole degrees (a value outside -180 .. 180 has none), the device clock from
-- 0x0430: year - 2000 and month, day and hour, minute and second, milliseconds (big-endian), written in one.
INSERT INTO AddressMap VALUES
    ('Meas_IaUbc', 1064, -1, 3, 0, 2, 1, 'num', 'F_Angle', 'Угол Ia-Ubc', 'Angle Ia-Ubc', 'Кут Ia-Ubc'),
    ('Meas_IbUca', 1065, -1, 3, 0, 2, 1, 'num', 'F_Angle', 'Угол Ib-Uca', 'Angle Ib-Uca', 'Кут Ib-Uca'),
    ('Meas_IcUab', 1066, -1, 3, 0, 2, 1, 'num', 'F_Angle', 'Угол Ic-Uab', 'Angle Ic-Uab', 'Кут Ic-Uab'),
    ('Meas_I0mU0', 1067, -1, 3, 0, 2, 1, 'num', 'F_Angle', 'Угол 3I0 изм.-3U0', 'Angle 3I0 meas.-3U0', 'Кут 3I0 вим.-3U0'),
    ('Meas_I0cU0', 1068, -1, 3, 0, 2, 1, 'num', 'F_Angle', 'Угол 3I0 расч.-3U0', 'Angle 3I0 calc.-3U0', 'Кут 3I0 розр.-3U0'),
    ('Meas_DateTime_YearMonth', 1072, -1, 3, 16, 2, 1, 'none', '', 'Год, месяц', 'Year, month', 'Рік, місяць'),
    ('Meas_DateTime_DayHour', 1073, -1, 3, 16, 2, 1, 'none', '', 'День, час', 'Day, hour', 'День, година'),
    ('Meas_DateTime_MinSec', 1074, -1, 3, 16, 2, 1, 'none', '', 'Минута, секунда', 'Minute, second', 'Хвилина, секунда'),
    ('Meas_DateTime_Milisec', 1075, -1, 3, 16, 2, 1, 'none', '', 'Миллисекунды', 'Milliseconds', 'Мілісекунди');
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst) VALUES
    ('Meas_IaUbc', X'0000', 1, NULL, 0),
    ('Meas_IbUca', X'FF88', 1, NULL, 0),
    ('Meas_IcUab', X'0078', 1, NULL, 0),
    ('Meas_I0mU0', X'7FFF', 1, NULL, 0),
    ('Meas_I0cU0', X'0000', 1, NULL, 0),
    ('Meas_DateTime_YearMonth', X'1903', 1, NULL, 0),
    ('Meas_DateTime_DayHour', X'050E', 1, NULL, 0),
    ('Meas_DateTime_MinSec', X'0709', 1, NULL, 0),
    ('Meas_DateTime_Milisec', X'0000', 1, NULL, 0);
INSERT INTO Language (FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('TKV61RK5_frmChart', 'GrpTreeProps', 'ItemCapt', 'Канал|Значение', 'Channel|Value', 'Канал|Значення'),
    ('Sys_msg', 'sysmsg', 'mfrmChart3Iom', '3I0 изм.', '3I0 meas.', '3I0 вим.'),
    ('Sys_msg', 'sysmsg', 'mfrmChart3Ioc', '3I0 расч.', '3I0 calc.', '3I0 розр.'),
    ('Except_msg', 'exmsg', 'eNotInTree', 'Узла %s нет в дереве', 'Node %s is not in the tree', 'Вузла %s немає в дереві'),
    ('Except_msg', 'exmsg', 'eNotParrentTree', 'Нет родительского узла %s', 'No parent node %s', 'Немає батьківського вузла %s'),
    ('Except_msg', 'exmsg', 'eEmptyDataTree', 'Узел %s без данных', 'Node %s has no data', 'Вузол %s без даних'),
    ('Except_msg', 'exmsg', 'eNotRegLetter', 'Регистра %s нет в группе', 'Register %s is not in the group', 'Регістра %s немає в групі'),
    ('Except_msg', 'exmsg', 'eNotARegLetter', 'Регистра угла %s нет в группе', 'Angle register %s is not in the group', 'Регістра кута %s немає в групі'),
    ('Except_msg', 'exmsg', 'eNotRegInList', 'Регистра %s нет в списке', 'Register %s is not in the list', 'Регістра %s немає в списку'),
    ('Except_msg', 'exmsg', 'eChNotAssigned', 'Канал %s не назначен', 'Channel %s not assigned', 'Канал %s не призначено'),
    ('Except_msg', 'exmsg', 'eMaxValZero', 'Максимум должен быть больше 0', 'The maximum must be above 0', 'Максимум має бути більше 0'),
    ('Except_msg', 'exmsg', 'eGroupArrow', 'Нет группы стрелок', 'No arrow group', 'Немає групи стрілок'),
    ('TfrmChart', '-', 'Caption', 'Диаграмма', 'Diagram', 'Діаграма'),
    ('TfrmChart', '-', 'Hint', 'Векторная диаграмма', 'Vector diagram', 'Векторна діаграма'),
    ('TfrmMeasurementRK5', '-', 'Caption', 'Измерения', 'Measurements', 'Вимірювання');

COMMIT;
