-- The register database of the KV61-VS5 relay. The relay's register map is not documented here: the
-- addresses, sizes and emulation values below stand in for it (identity, password and the transformer
-- ratios) until the map of the installed relays is confirmed. Texts of INFO_Station and INFO_Fider are in
-- the relay's display character code, blank-padded. Register names are matched without regard to letter
-- case: some pages name a register in another case than others. Raise Storage "Model\Version" with every
-- change here.
PRAGMA encoding = 'UTF-8';
BEGIN TRANSACTION;

CREATE TABLE AddressMap (
    Name        VARCHAR(50) NOT NULL UNIQUE COLLATE NOCASE,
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
    'Спецификация', 'Specification', 'Специфікація');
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
-- The configuration registers from 256 on; later pages add theirs after CONFIG_KTN.
INSERT INTO AddressMap VALUES ('CONFIG_KTT_vn', 256, -1, 3, 6, 2, 1, 'num', 'NUM_KT',
    'Ктт стороны ВН', 'CT ratio, HV side', 'Ктс сторони ВН');
INSERT INTO AddressMap VALUES ('CONFIG_KTT_nn', 257, -1, 3, 6, 2, 1, 'num', 'NUM_KT',
    'Ктт стороны НН', 'CT ratio, LV side', 'Ктс сторони НН');
INSERT INTO AddressMap VALUES ('CONFIG_KTT0', 258, -1, 3, 6, 2, 1, 'num', 'NUM_KT',
    'Ктт нулевой последовательности', 'CT ratio, zero sequence', 'Ктс нульової послідовності');
INSERT INTO AddressMap VALUES ('CONFIG_KTN', 259, -1, 3, 6, 2, 1, 'num', 'NUM_KT',
    'Ктн', 'VT ratio', 'Ктн');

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
    RegName    VARCHAR(50) NOT NULL PRIMARY KEY COLLATE NOCASE,
    EmulData   BLOB,
    Emul       INTEGER     NOT NULL DEFAULT 0,
    DevUstData BLOB,
    DevUst     INTEGER     NOT NULL DEFAULT 0
);
-- "KV61-VS5", specification "341120", serial 42, version 3.07, station "Б-5", feeder "Ф-4", password 7; the
-- ratios 400, 200, 50 and 100 belong to the whole settings, with the same factory values.
INSERT INTO RegData VALUES ('INFO_DEVNAME', X'4B5636312D5653352020202020202020', 1, NULL, 0);
INSERT INTO RegData VALUES ('INFO_COD', X'3334313132302020', 1, NULL, 0);
INSERT INTO RegData VALUES ('INFO_SN', X'0000002A', 1, NULL, 0);
INSERT INTO RegData VALUES ('INFO_VERPO', X'0307', 1, NULL, 0);
INSERT INTO RegData VALUES ('INFO_Station', X'A02D3520202020202020202020202020', 1, NULL, 0);
INSERT INTO RegData VALUES ('INFO_Fider', X'AA2D3420202020202020202020202020', 1, NULL, 0);
INSERT INTO RegData VALUES ('SET_PSWD', X'00000007', 1, NULL, 0);
INSERT INTO RegData VALUES ('CONFIG_KTT_vn', X'0190', 1, X'0190', 1);
INSERT INTO RegData VALUES ('CONFIG_KTT_nn', X'00C8', 1, X'00C8', 1);
INSERT INTO RegData VALUES ('CONFIG_KTT0', X'0032', 1, X'0032', 1);
INSERT INTO RegData VALUES ('CONFIG_KTN', X'0064', 1, X'0064', 1);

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
VALUES ('Model', 'Version', '', '1', 'raised with every change of this file');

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
    'Все уставки KV61-VS5 будут заменены заводскими значениями. Продолжить?',
    'All settings of the KV61-VS5 will be replaced by the factory settings. Continue?',
    'Усі уставки KV61-VS5 буде замінено заводськими значеннями. Продовжити?');
INSERT INTO Language (FormName, ElementName, Name, Ru, En, Ua) VALUES ('ProgSys_msg', 'applmsgbox', 'strHeadermsgbox',
    'Внимание', 'Warning', 'Увага');
INSERT INTO Language (FormName, ElementName, Name, Ru, En, Ua) VALUES ('ProgSys_msg', 'progmsg', 'strBodymsg',
    'Уставки KV61-VS5 были изменены. Обновить текущую вкладку?',
    'The settings of the KV61-VS5 have changed. Refresh the current page?',
    'Уставки KV61-VS5 було змінено. Оновити поточну вкладку?');
INSERT INTO Language (FormName, ElementName, Name, Ru, En, Ua) VALUES ('ProgSys_msg', 'progmsg', 'strHeadermsg',
    'Внимание', 'Attention', 'Увага');
INSERT INTO Language (FormName, ElementName, Name, Ru, En, Ua) VALUES ('Except_msg', 'exmsg', 'eQuickFindItemIndex',
    'Поиск: не задана функция сравнения', 'Search: no comparer given', 'Пошук: не задано функцію порівняння');
INSERT INTO Language (FormName, ElementName, Name, Ru, En, Ua) VALUES ('Except_msg', 'exmsg', 'eQuickSortItemArray',
    'Сортировка: не задана функция сравнения', 'Sort: no comparer given', 'Сортування: не задано функцію порівняння');
INSERT INTO Language (FormName, ElementName, Name, Ru, En, Ua) VALUES ('Except_msg', 'exmsg', 'eMBRegNameNotF',
    'Не найден регистр ModBus: ', 'ModBus register not found: ', 'Не знайдено регістр ModBus: ');

-- Stored files of the model (oscillogram streams and the like) by section and key.
CREATE TABLE BinData (
    Section VARCHAR(100) NOT NULL,
    "Key"   VARCHAR(100) NOT NULL,
    Value   BLOB,
    PRIMARY KEY (Section, "Key")
);


-- The rules that decode the specification per language (position 0: the whole code; a section CodeN: the
-- text of each character at position N). The model's specification positions are not documented here:
-- these rules stand in for them, alike in every language, until they are confirmed.
INSERT INTO Storage (Section, "Key", SubKey, Value, Comments) VALUES
    ('Decode', 'Spec.Ru', '', '[CodeNames]
0=~Name specification
2=Inputs
3=Outputs
7=Option
[Code2]
1=8 inputs
2=16 inputs
[Code3]
1=4 relays
2=8 relays
', 'specification rules'),
    ('Decode', 'Spec.En', '', '[CodeNames]
0=~Name specification
2=Inputs
3=Outputs
7=Option
[Code2]
1=8 inputs
2=16 inputs
[Code3]
1=4 relays
2=8 relays
', 'specification rules'),
    ('Decode', 'Spec.Ua', '', '[CodeNames]
0=~Name specification
2=Inputs
3=Outputs
7=Option
[Code2]
1=8 inputs
2=16 inputs
[Code3]
1=4 relays
2=8 relays
', 'specification rules');
-- Texts of the relay the device object translates, per language.
INSERT INTO Storage (Section, "Key", SubKey, Value, Comments) VALUES
    ('Translations;En', 'Strings', '', 'Пуск=Start
', 'translations of relay texts');

-- The information page's group captions.
INSERT INTO Language (FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('TKV61_VS5_frmDevInfo', 'grpSpec', 'Caption', 'Расшифровка спецификации:', 'Specification:',
        'Розшифровка специфікації:'),
    ('TKV61_VS5_frmDevInfo', 'grpPOVersion', 'Caption', 'Версия ПО:', 'Firmware:', 'Версія ПЗ:'),
    ('TKV61_VS5_frmDevInfo', 'grpStationFider', 'Caption', 'Станция/подстанция:', 'Substation/feeder:',
        'Станція/підстанція:');

-- The device window: its captions, status bar, menus, settings-file dialogs and errors.
INSERT INTO Language (FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('TfrmKV61VS5', 'FormCaption', 'Emul', '@DevName (эмуляция)', '@DevName (emulation)', '@DevName (емуляція)'),
    ('TfrmKV61VS5', 'ACaption', 'Emul', '@DevName (эмуляция)', '@DevName (emulation)', '@DevName (емуляція)'),
    ('TfrmKV61VS5', 'sb', 'SpecCaption', 'Спецификация: {Spec}', 'Specification: {Spec}', 'Специфікація: {Spec}'),
    ('TfrmKV61VS5', 'sb', 'SerialCaption', 'Зав. №: {Serial}', 'Serial No.: {Serial}', 'Зав. №: {Serial}'),
    ('TfrmKV61VS5', 'sb', 'DevPOVerCaption', 'Версия ПО: {CPU}', 'Firmware: {CPU}', 'Версія ПЗ: {CPU}'),
    ('TfrmKV61VS5', 'sbCaptAr', 'strItemSB', 'Спецификация|Зав. №|Версия ПО', 'Specification|Serial No.|Firmware',
        'Специфікація|Зав. №|Версія ПЗ'),
    ('TfrmKV61VS5', 'mnuAssignSpecValue', 'Caption', 'Назначить спецификацию ...', 'Assign specification ...',
        'Призначити специфікацію ...'),
    ('TfrmKV61VS5', 'mmDevName', 'Caption', '@DevName', '@DevName', '@DevName'),
    ('TfrmKV61VS5', 'mmSaveUstToPC', 'Caption', 'Сохранить все уставки @DevName на ПК',
        'Save all settings of @DevName to the PC', 'Зберегти всі уставки @DevName на ПК'),
    ('TfrmKV61VS5', 'mmLoadUstToKV610', 'Caption', 'Записать все уставки с ПК в @DevName',
        'Write all settings from the PC to @DevName', 'Записати всі уставки з ПК до @DevName'),
    ('TfrmKV61VS5', 'mmDefaultUstToDev', 'Caption', 'Записать заводские уставки в @DevName',
        'Write the factory settings to @DevName', 'Записати заводські уставки до @DevName'),
    ('TfrmKV61VS5', 'mmConfigurator', 'Caption', 'Конфигуратор', 'Configurator', 'Конфігуратор'),
    ('TfrmKV61VS5', 'mmSaveUstAsDefault', 'Caption', 'Сохранить уставки @DevName как заводские',
        'Save the settings of @DevName as factory settings', 'Зберегти уставки @DevName як заводські'),
    ('TfrmKV61VS5', 'mmDevDataToEmul', 'Caption', 'Записать уставки @DevName в эмулятор',
        'Write the settings of @DevName into the emulated device', 'Записати уставки @DevName до емулятора'),
    ('TfrmKV61VS5', 'actKVUpdate', 'Caption', 'Обновить', 'Refresh', 'Оновити'),
    ('TfrmKV61VS5', 'actAccess', 'Caption', 'Доступ', 'Access', 'Доступ'),
    ('Dialog_msg', 'dlgmsg', 'dTitleSave', 'Сохранить уставки в файл', 'Save the settings to a file',
        'Зберегти уставки у файл'),
    ('Dialog_msg', 'dlgmsg', 'dTitleOpen', 'Открыть файл уставок', 'Open a settings file', 'Відкрити файл уставок'),
    ('Dialog_msg', 'dlgmsg', 'dRazsh', 'ust', 'ust', 'ust'),
    ('Dialog_msg', 'dlgmsg', 'dFilter', 'Файлы уставок (*.ust)|*.ust', 'Settings files (*.ust)|*.ust',
        'Файли уставок (*.ust)|*.ust'),
    ('Except_msg', 'exmsg', 'DevInfo', 'Объект устройства не является объектом KV61-VS5',
        'The device object is not a KV61-VS5 device object', 'Об''єкт пристрою не є об''єктом KV61-VS5'),
    ('Except_msg', 'exmsg', 'IControlBar', 'Главное окно программы не поддерживает IControlBar',
        'The main window of the program does not support IControlBar',
        'Головне вікно програми не підтримує IControlBar');
COMMIT;
