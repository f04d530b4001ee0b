-- Register database of the KV61-RK5 control tests: a list, bit-name, structure, text and number
-- register each, in the layout of the shared test model (Size bytes per register, Count registers).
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
INSERT INTO AddressMap VALUES ('LST_MODE', 16, -1, 3, 16, 2, 2, 'list', 'lst_Mode', 'Режим', 'Mode', 'Режим');
INSERT INTO AddressMap VALUES ('BIN_BLOCK', 18, -1, 3, 6, 2, 1, 'bit', 'bin_Block', 'Блокировки', 'Blocking', 'Блокування');
INSERT INTO AddressMap VALUES ('BIN_WIDE', 19, -1, 3, 16, 2, 3, 'bit', 'bin_Block', 'Блокировки 2', 'Blocking 2', 'Блокування 2');
INSERT INTO AddressMap VALUES ('STR_OPT', 22, -1, 3, 6, 2, 1, 'structur', 'sOpt', 'Опции', 'Options', 'Опції');
INSERT INTO AddressMap VALUES ('LST_LONG', 23, -1, 3, 16, 2, 4, 'list', 'lst_Mode', 'Режим 2', 'Mode 2', 'Режим 2');
INSERT INTO AddressMap VALUES ('INFO_Station', 32, -1, 3, 16, 2, 8, 'str', '', 'Подстанция', 'Substation', 'Підстанція');
INSERT INTO AddressMap VALUES ('TXT_NOTE', 40, -1, 3, 16, 2, 4, 'str', '', 'Примечание', 'Note', 'Примітка');
INSERT INTO AddressMap VALUES ('NUM_T', 44, -1, 3, 6, 2, 1, 'num', 'NUM_1000', 'Время', 'Time', 'Час');
-- The page builders' registers: sixteen named relays, a 4-byte structure, a collection, a register
-- without type and a "%"-named number.
INSERT INTO AddressMap VALUES ('BIN_KL', 48, -1, 3, 16, 2, 1, 'bit', 'bin_KL', 'Реле', 'Relays', 'Реле');
INSERT INTO AddressMap VALUES ('STR_WIDE', 50, -1, 3, 16, 2, 2, 'structur', 'sWide', 'Широкая', 'Wide', 'Широка');
INSERT INTO AddressMap VALUES ('COL_X', 52, -1, 3, 16, 2, 1, 'collection', 'col_X', 'Набор', 'Set', 'Набір');
INSERT INTO AddressMap VALUES ('NONE_X', 53, -1, 3, 16, 2, 1, 'none', '', 'Нет типа', 'No type', 'Без типу');
INSERT INTO AddressMap VALUES ('NUM_T%', 54, -1, 3, 16, 2, 1, 'num', 'NUM_1000', 'Время %', 'Time %', 'Час %');
INSERT INTO AddressMap VALUES ('DT_REG', 64, -1, 3, 16, 2, 3, 'none', '', 'Дата', 'Date', 'Дата');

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
INSERT INTO TypeList VALUES ('lst_Mode', 0, 'Выведено', 'Выведено', 'Выведено');
INSERT INTO TypeList VALUES ('lst_Mode', 1, 'Введено', 'Введено', 'Введено');
INSERT INTO TypeList VALUES ('lst_Mode', 5, 'Сигнал', 'Сигнал', 'Сигнал');
INSERT INTO TypeList VALUES ('lst_YesNo', 0, 'Нет', 'Нет', 'Нет');
INSERT INTO TypeList VALUES ('lst_YesNo', 1, 'Да', 'Да', 'Да');
INSERT INTO TypeList VALUES ('lst_Two', 0, 'Ноль', 'Zero', 'Нуль');
INSERT INTO TypeList VALUES ('lst_Two', 1, 'Один', 'One', 'Один');
INSERT INTO TypeList VALUES ('lst_Two', 2, 'Два', 'Two', 'Два');
INSERT INTO TypeList VALUES ('lst_Two', 3, 'Три', 'Three', 'Три');
INSERT INTO TypeList VALUES ('lst_Wide', 0, 'Широкий 0', 'Wide 0', 'Широкий 0');

CREATE TABLE TypeBinary (
    BinName  VARCHAR(50) NOT NULL,
    Count    INTEGER     NOT NULL,
    ListName VARCHAR(50),
    Ru       TEXT,
    En       TEXT,
    Ua       TEXT
);
INSERT INTO TypeBinary VALUES ('bin_Block', 0, 'lst_YesNo', 'Блок 0', 'Block 0', 'Блок 0');
INSERT INTO TypeBinary VALUES ('bin_Block', 2, 'lst_YesNo', 'Блок 2', 'Block 2', 'Блок 2');
INSERT INTO TypeBinary VALUES ('bin_Block', 3, 'lst_YesNo', 'Блок 3', 'Block 3', 'Блок 3');
INSERT INTO TypeBinary VALUES ('bin_Block', 15, 'lst_YesNo', 'Блок 15', 'Block 15', 'Блок 15');
INSERT INTO TypeBinary VALUES ('bin_KL', 0, 'lst_YesNo', 'Реле 1', 'Реле 1', 'Реле 1');
INSERT INTO TypeBinary VALUES ('bin_KL', 1, 'lst_YesNo', 'Реле 2', 'Реле 2', 'Реле 2');
INSERT INTO TypeBinary VALUES ('bin_KL', 2, 'lst_YesNo', 'Реле 3', 'Реле 3', 'Реле 3');
INSERT INTO TypeBinary VALUES ('bin_KL', 3, 'lst_YesNo', 'Реле 4', 'Реле 4', 'Реле 4');
INSERT INTO TypeBinary VALUES ('bin_KL', 4, 'lst_YesNo', 'Реле 5', 'Реле 5', 'Реле 5');
INSERT INTO TypeBinary VALUES ('bin_KL', 5, 'lst_YesNo', 'Реле 6', 'Реле 6', 'Реле 6');
INSERT INTO TypeBinary VALUES ('bin_KL', 6, 'lst_YesNo', 'Реле 7', 'Реле 7', 'Реле 7');
INSERT INTO TypeBinary VALUES ('bin_KL', 7, 'lst_YesNo', 'Реле 8', 'Реле 8', 'Реле 8');
INSERT INTO TypeBinary VALUES ('bin_KL', 8, 'lst_YesNo', 'Реле 9', 'Реле 9', 'Реле 9');
INSERT INTO TypeBinary VALUES ('bin_KL', 9, 'lst_YesNo', 'Реле 10', 'Реле 10', 'Реле 10');
INSERT INTO TypeBinary VALUES ('bin_KL', 10, 'lst_YesNo', 'Реле 11', 'Реле 11', 'Реле 11');
INSERT INTO TypeBinary VALUES ('bin_KL', 11, 'lst_YesNo', 'Реле 12', 'Реле 12', 'Реле 12');
INSERT INTO TypeBinary VALUES ('bin_KL', 12, 'lst_YesNo', 'Реле 13', 'Реле 13', 'Реле 13');
INSERT INTO TypeBinary VALUES ('bin_KL', 13, 'lst_YesNo', 'Реле 14', 'Реле 14', 'Реле 14');
INSERT INTO TypeBinary VALUES ('bin_KL', 14, 'lst_YesNo', 'Реле 15', 'Реле 15', 'Реле 15');
INSERT INTO TypeBinary VALUES ('bin_KL', 15, 'lst_YesNo', 'Реле 16', 'Реле 16', 'Реле 16');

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
INSERT INTO TypeNumber VALUES ('NUM_1000', 0, 1000, 2, 0, 1, 1, NULL);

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
-- sAlt comes first and has a list field of another size at offset 8: STR_OPT must not take it.
INSERT INTO TypeStructur VALUES ('sAlt', 'Wide', 8, 4, 'list', 'lst_Wide', 'Широкий', 'Wide', 'Широкий');
INSERT INTO TypeStructur VALUES ('sOpt', 'Flags', 0, 4, 'bit', 'bin_Block', 'Флаги', 'Flags', 'Прапори');
INSERT INTO TypeStructur VALUES ('sOpt', 'Two', 8, 2, 'list', 'lst_Two', 'Выбор', 'Choice', 'Вибір');
INSERT INTO TypeStructur VALUES ('sWide', 'Relays', 0, 4, 'bit', 'bin_KL', 'Реле', 'Relays', 'Реле');
INSERT INTO TypeStructur VALUES ('sWide', 'Low', 8, 4, 'list', 'lst_Two', 'Нижний', 'Low', 'Нижній');
INSERT INTO TypeStructur VALUES ('sWide', 'High', 30, 4, 'list', 'lst_Two', 'Верхний', 'High', 'Верхній');
INSERT INTO TypeCollection VALUES ('col_X', 'INFO_Station');
INSERT INTO TypeCollection VALUES ('col_X', 'TXT_NOTE');

CREATE TABLE RegData (
    RegName    VARCHAR(50) NOT NULL PRIMARY KEY,
    EmulData   BLOB,
    Emul       INTEGER     NOT NULL DEFAULT 0,
    DevUstData BLOB,
    DevUst     INTEGER     NOT NULL DEFAULT 0
);
INSERT INTO RegData VALUES ('LST_MODE', X'00000001', 1, NULL, 0);
INSERT INTO RegData VALUES ('BIN_BLOCK', X'1238', 1, NULL, 0);
INSERT INTO RegData VALUES ('BIN_WIDE', X'000000000000', 1, NULL, 0);
INSERT INTO RegData VALUES ('STR_OPT', X'0201', 1, NULL, 0);
INSERT INTO RegData VALUES ('LST_LONG', X'0000000000000000', 1, NULL, 0);
INSERT INTO RegData VALUES ('INFO_Station', X'20202020202020202020202020202020', 1, NULL, 0);
INSERT INTO RegData VALUES ('TXT_NOTE', X'2020202020202020', 1, NULL, 0);
INSERT INTO RegData VALUES ('NUM_T', X'01F4', 1, NULL, 0);
INSERT INTO RegData VALUES ('BIN_KL', X'1234', 1, NULL, 0);
INSERT INTO RegData VALUES ('STR_WIDE', X'00000000', 1, NULL, 0);
INSERT INTO RegData VALUES ('NUM_T%', X'0000', 1, NULL, 0);
INSERT INTO RegData VALUES ('DT_REG', X'000000000000', 1, NULL, 0);

CREATE TABLE RegDataInfo (
    InfoType     VARCHAR(20) NOT NULL,
    ValueColumn  VARCHAR(50) NOT NULL,
    StatusColumn VARCHAR(50) NOT NULL
);
INSERT INTO RegDataInfo VALUES ('emul', 'EmulData', 'Emul');

CREATE TABLE Storage (
    Section VARCHAR(100) NOT NULL,
    Key     VARCHAR(100) NOT NULL,
    Value   TEXT,
    PRIMARY KEY (Section, Key)
);
INSERT INTO Storage VALUES ('Model', 'Version', '1');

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

COMMIT;
