-- The family forms database of the KV61 and KV610 families, installed beside ProgSet.db and read
-- only: key-value settings and property presets (Storage) and the families' language texts
-- (Language, with the columns of ProgSet's Language table).
-- Raise Storage "KV610Forms\Version" with every change here.
CREATE TABLE Storage (
    Section VARCHAR(50) NOT NULL,
    "Key" VARCHAR(50) NOT NULL,
    SubKey VARCHAR(50) NOT NULL DEFAULT '',
    Value TEXT,
    Comments TEXT,
    PRIMARY KEY (Section, "Key", SubKey)
);

CREATE TABLE Language (
    DevName VARCHAR(50),
    FormName VARCHAR(50) NOT NULL,
    ElementName VARCHAR(50) NOT NULL,
    Name VARCHAR(50) NOT NULL,
    Type VARCHAR(15) NOT NULL DEFAULT 'string',
    Ru TEXT,
    En TEXT,
    Ua TEXT
);

INSERT INTO Storage (Section, "Key", SubKey, Value, Comments)
VALUES ('KV610Forms', 'Version', '', '25', 'raised with every change, as ProgSet''s version');

-- Texts by number, read through getLangValue in the program language's column.
CREATE TABLE LanguageStrings (
    id INTEGER PRIMARY KEY,
    Ru TEXT,
    En TEXT,
    Ua TEXT
);
-- The models' forms files share the numbers and add their texts "OR IGNORE": a number another file
-- already gave another text would be dropped unseen and the model would show the other model's text.
-- Such a row is kept here instead; the family's database check fails on any.
CREATE TABLE LanguageStringsClash (id INTEGER, Ru TEXT, En TEXT, Ua TEXT);
CREATE TRIGGER LanguageStringsClashes BEFORE INSERT ON LanguageStrings
WHEN EXISTS (SELECT 1 FROM LanguageStrings s
             WHERE s.id = NEW.id AND (s.Ru IS NOT NEW.Ru OR s.En IS NOT NEW.En OR s.Ua IS NOT NEW.Ua))
BEGIN
    INSERT INTO LanguageStringsClash (id, Ru, En, Ua) VALUES (NEW.id, NEW.Ru, NEW.En, NEW.Ua);
END;
INSERT INTO LanguageStrings (id, Ru, En, Ua) VALUES
    (600, 'Значение', 'Value', 'Значення'),
    (3385, 'Открыть уставки из файла', 'Open settings file', 'Відкрити уставки з файлу'),
    (3386, 'Уставки (*.ust)|*.ust', 'Settings (*.ust)|*.ust', 'Уставки (*.ust)|*.ust'),
    (3387, 'Сохранить уставки в файл', 'Save settings to file', 'Зберегти уставки у файл'),
    (4054, 'Канал', 'Channel', 'Канал');

-- The KV610 main window's status texts and the caption of an emulated device's window.
INSERT INTO Language (DevName, FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('KV610Forms', 'TfrmDevMain', 'sbSpecCaption', 'Value', 'Спецификация: {Spec}', 'Specification: {Spec}',
     'Специфікація: {Spec}'),
    ('KV610Forms', 'TfrmDevMain', 'sbSerialCaption', 'Value', 'Серийный номер: {Serial}',
     'Serial number: {Serial}', 'Серійний номер: {Serial}'),
    ('KV610Forms', 'TfrmDevMain', 'sbDevPOVerCaption', 'Value', 'Версия ПО CPU: {CPU}', 'CPU software: {CPU}',
     'Версія ПЗ CPU: {CPU}'),
    ('KV610', 'frmMain', 'EmulCaption', 'Caption', '@DevName - (Эмуляция)', '@DevName - (Emulation)',
     '@DevName - (Емуляція)');

-- The KV610 main window's device menu ("{DevName}": the relay's name).
INSERT INTO Language (DevName, FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('KV610Forms', 'TfrmDevMain', 'mmSaveUstToPC', 'Caption', 'Сохранить все уставки {DevName} на ПК',
     'Save all settings of {DevName}', 'Зберегти всі уставки {DevName} на ПК'),
    ('KV610Forms', 'TfrmDevMain', 'mmLoadUstToKV610', 'Caption', 'Записать все уставки с ПК в {DevName}',
     'Write all settings from the PC to {DevName}', 'Записати всі уставки з ПК до {DevName}'),
    ('KV610Forms', 'TfrmDevMain', 'mmDefaultUstToDev', 'Caption', 'Записать заводские уставки в {DevName}',
     'Write factory settings to {DevName}', 'Записати заводські уставки до {DevName}'),
    ('KV610Forms', 'TfrmDevMain', 'mmConfigurator', 'Caption', 'Конфигуратор', 'Configurator', 'Конфігуратор');

-- The rest of the KV610 main window's menus: the device menu's files, the configurator's and the
-- communication board's items.
INSERT INTO Language (DevName, FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('KV610Forms', 'TfrmDevMain', 'mnuExportUstToPC', 'Caption', 'Экспортировать уставки',
     'Export settings', 'Експортувати уставки'),
    ('KV610Forms', 'TfrmDevMain', 'mnuExportAsXLS', 'Caption', 'В Excel файл...',
     'To an Excel file...', 'У файл Excel...'),
    ('KV610Forms', 'TfrmDevMain', 'mnuImportUstFromPC', 'Caption', 'Импортировать уставки',
     'Import settings', 'Імпортувати уставки'),
    ('KV610Forms', 'TfrmDevMain', 'mnuImportFromXLS', 'Caption', 'Из Excel файла...',
     'From an Excel file...', 'З файлу Excel...'),
    ('KV610Forms', 'TfrmDevMain', 'mmSaveUstAsDefault', 'Caption', 'Сохранить уставки {DevName} как заводские',
     'Save the settings of {DevName} as factory settings', 'Зберегти уставки {DevName} як заводські'),
    ('KV610Forms', 'TfrmDevMain', 'mmDevDataToEmul', 'Caption', 'Записать уставки {DevName} в эмулированое устр.',
     'Write the settings of {DevName} to the emulated device', 'Записати уставки {DevName} до емульованого пристр.'),
    ('KV610Forms', 'TfrmDevMain', 'mmClear', 'Caption', 'Очистка', 'Erase', 'Очищення'),
    ('KV610Forms', 'TfrmDevMain', 'mmClearLogEvent', 'Caption', 'Стереть ЖС', 'Erase the event log', 'Стерти ЖП'),
    ('KV610Forms', 'TfrmDevMain', 'mmClearLogAlarm', 'Caption', 'Стереть ЖА', 'Erase the fault log', 'Стерти ЖА'),
    ('KV610Forms', 'TfrmDevMain', 'mmClearOscil', 'Caption', 'Стереть осцилограммы',
     'Erase the disturbance records', 'Стерти осцилограми'),
    ('KV610Forms', 'TfrmDevMain', 'mmClearCtrlSizeAndPos', 'Caption', 'Стереть размеры и положения',
     'Erase the sizes and positions', 'Стерти розміри та положення'),
    ('KV610Forms', 'TfrmDevMain', 'mmCkearAll', 'Caption', 'Стереть все', 'Erase all', 'Стерти все'),
    ('KV610Forms', 'TfrmDevMain', 'mmMemoryTest', 'Caption', 'Тест памяти', 'Memory test', 'Тест пам''яті'),
    ('KV610Forms', 'TfrmDevMain', 'mnuEnableDiagramEdit', 'Caption', 'Разрешить редактировать схемы',
     'Allow editing the schemes', 'Дозволити редагувати схеми'),
    ('KV610Forms', 'TfrmDevMain', 'mmEthernetSettings', 'Caption', 'Com плата', 'COM board', 'COM плата'),
    ('KV610Forms', 'TfrmDevMain', 'mmDezUdivu', 'Caption', 'Настройки COM платы',
     'COM board settings', 'Налаштування COM плати'),
    ('KV610Forms', 'TfrmDevMain', 'mmBIN', 'Caption', 'Записать GOOSE файл',
     'Write the GOOSE file', 'Записати файл GOOSE'),
    ('KV610Forms', 'TfrmDevMain', 'mmCOMInit', 'Caption', 'Инициализация COM платы',
     'COM board initialisation', 'Ініціалізація COM плати'),
    ('KV610Forms', 'TfrmDevMain', 'mmEraseGooseTable', 'Caption', 'Стереть таблицу Goose',
     'Erase the GOOSE table', 'Стерти таблицю GOOSE'),
    ('KV610Forms', 'TfrmDevMain', 'mmSaveCOMToPC', 'Caption', 'Сохранить настройки COM платы на ПК',
     'Save the COM board settings to the PC', 'Зберегти налаштування COM плати на ПК'),
    ('KV610Forms', 'TfrmDevMain', 'mmLoadCOMFromPC', 'Caption', 'Записать настройки COM платы с ПК',
     'Write the COM board settings from the PC', 'Записати налаштування COM плати з ПК'),
    ('KV610Forms', 'TfrmDevMain', 'mmicd', 'Caption', 'Экспорт .icd файл',
     'Export the .icd file', 'Експорт файлу .icd'),
    ('KV610Forms', 'TfrmDevMain', 'mmscd', 'Caption', 'Импорт .scd файла',
     'Import an .scd file', 'Імпорт файлу .scd'),
    ('KV610Forms', 'TfrmDevMain', 'mmIEC61850IIDFileGen', 'Caption', 'Экспорт .iid файла',
     'Export the .iid file', 'Експорт файлу .iid'),
    ('KV610Forms', 'TfrmDevMain', 'mmEraseGooseLog', 'Caption', 'Стереть журнал Goose',
     'Erase the GOOSE log', 'Стерти журнал GOOSE'),
    ('KV610Forms', 'TfrmDevMain', 'mmPr_103_104', 'Caption', 'Протокол 103/104',
     'Protocol 103/104', 'Протокол 103/104'),
    ('KV610Forms', 'TfrmDevMain', 'mmPr_103_104_tblAIGen', 'Caption', 'Генерировать таблицу AI',
     'Generate the AI table', 'Згенерувати таблицю AI'),
    ('KV610Forms', 'TfrmDevMain', 'mm103Ident', 'Caption', 'Идентификация', 'Identification', 'Ідентифікація'),
    ('KV610Forms', 'TfrmDevMain', 'mnuAssignSpecValue', 'Caption', 'Назначить спецификацию ...',
     'Assign the specification...', 'Призначити специфікацію ...'),
    ('KV610Forms', 'TfrmDevMain', 'mnuAssignVerPOCPUValue', 'Caption', 'Назначить версию ПО CPU ...',
     'Assign the CPU software version...', 'Призначити версію ПЗ CPU ...');

-- The device-version line of the information page (%s: the last two characters of the device ident).
INSERT INTO Language (DevName, FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('KV610', 'TfrmDevInfo', 'VersionMask', 'Value', 'Версия устройства: %s', 'Device version: %s',
     'Версія пристрою: %s');

-- Register descriptions of the communication board of a KV610 relay, read through the family forms
-- database's fill and type container (the same columns as a model's register database). Board memory is
-- read with 0x43 and written with 0x65 at 24-bit byte addresses, one byte per unit.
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
CREATE TABLE TypeList (
    ListName VARCHAR(50) NOT NULL,
    Value    INTEGER     NOT NULL,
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
CREATE TABLE TypeBinary (
    BinName  VARCHAR(50) NOT NULL,
    Count    INTEGER     NOT NULL,
    ListName VARCHAR(50),
    Ru       TEXT,
    En       TEXT,
    Ua       TEXT
);
INSERT INTO TypeNumber VALUES ('COM_VER', 0, 65535, 2, 0, 1, 0.01, NULL);
INSERT INTO TypeNumber VALUES ('COM_BYTE', 0, 255, 1, 0, 1, 1, NULL);
INSERT INTO AddressMap VALUES ('COM_Ver', 0x500000, -1, 67, 0, 1, 2, 'num', 'COM_VER',
    'Версия ПО платы связи', 'Communication board software version', 'Версія ПЗ плати зв''язку');
INSERT INTO AddressMap VALUES ('COM_SerialNumber', 0x500002, -1, 67, 0, 1, 4, 'none', '',
    'Серийный номер платы связи', 'Communication board serial number', 'Серійний номер плати зв''язку');
INSERT INTO AddressMap VALUES ('COM_VerPO_BootLoad', 0x500006, -1, 67, 0, 1, 2, 'num', 'COM_VER',
    'Версия загрузчика платы связи', 'Communication board boot loader version',
    'Версія завантажувача плати зв''язку');
-- The board's 103/104 analog table takes 1024 bytes from 0x520000; a register holds at most 250 data bytes,
-- so its row gives the table's start and write function and one byte, and the table goes out by address.
INSERT INTO AddressMap VALUES ('COM_103_Tbl_AI', 0x520000, -1, 67, 101, 1, 1, 'none', '',
    'Таблица AI 103/104', 'AI table 103/104', 'Таблиця AI 103/104');
INSERT INTO AddressMap VALUES ('COM_103_FuncType', 0x520400, -1, 67, 101, 1, 1, 'num', 'COM_BYTE',
    'Тип функции 103', 'Function type 103', 'Тип функції 103');
INSERT INTO AddressMap VALUES ('COM_103_DevName', 0x520401, -1, 67, 101, 1, 8, 'str', '',
    'Имя устройства 103', 'Device name 103', 'Ім''я пристрою 103');
-- The board's GOOSE configuration area: its row gives the area byte (0x51) and the start within it; the
-- binary goes out in chunks by address.
INSERT INTO AddressMap VALUES ('COM_GooseInfo', 0x510000, -1, 67, 101, 1, 1, 'none', '',
    'Конфигурация GOOSE', 'GOOSE configuration', 'Конфігурація GOOSE');

-- The communication board's settings, family-wide: two Ethernet ports (0x530000, 0x20 bytes each), two
-- RS-485 ports (0x530040, 8 bytes each), the SNTP client (0x530050), the virtual register offsets (0x530070),
-- the MMS byte, the virtual bit and byte ranges, and the 103 watch and query lists (0x520409). Board memory
-- is read with 0x43 and written with 0x65, one byte a unit.
INSERT INTO TypeNumber VALUES ('COM_WORD', 0, 65535, 2, 0, 1, 1, NULL);
INSERT INTO TypeNumber VALUES ('COM_ASDU', 1, 65535, 2, 0, 1, 1, NULL);
INSERT INTO TypeNumber VALUES ('COM_KW_104', 1, 32767, 2, 0, 1, 1, NULL);
INSERT INTO TypeNumber VALUES ('COM_T_104', 1, 255, 2, 0, 1, 1, NULL);
INSERT INTO TypeNumber VALUES ('COM_ADR_MODBUS', 1, 247, 1, 0, 1, 1, NULL);
INSERT INTO TypeNumber VALUES ('COM_ADR_103', 0, 254, 1, 0, 1, 1, NULL);
INSERT INTO TypeNumber VALUES ('COM_TZ_OFFSET', 0, 12, 1, 0, 1, 1, NULL);
INSERT INTO TypeNumber VALUES ('COM_TIMESYNC', 1, 3600, 2, 0, 1, 1, NULL);
INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES
    ('COM_OFFON', 0, 'Откл.', 'Off', 'Вимк.'), ('COM_OFFON', 1, 'Вкл.', 'On', 'Увімк.'),
    ('COM_ETH_PROT', 0, 'МЭК 61850', 'IEC 61850', 'МЕК 61850'),
    ('COM_ETH_PROT', 1, 'МЭК 60870-5-104', 'IEC 60870-5-104', 'МЕК 60870-5-104'),
    ('COM_RS485_PROT', 0, 'Modbus RTU', 'Modbus RTU', 'Modbus RTU'),
    ('COM_RS485_PROT', 1, 'МЭК 60870-5-103', 'IEC 60870-5-103', 'МЕК 60870-5-103'),
    ('COM_SPEED', 0, '9600', '9600', '9600'), ('COM_SPEED', 1, '19200', '19200', '19200'),
    ('COM_SPEED', 2, '38400', '38400', '38400'), ('COM_SPEED', 3, '57600', '57600', '57600'),
    ('COM_SPEED', 4, '115200', '115200', '115200'),
    ('COM_PARITY', 0, 'Нет', 'None', 'Немає'), ('COM_PARITY', 1, 'Чёт', 'Even', 'Парн.'),
    ('COM_PARITY', 2, 'Нечёт', 'Odd', 'Непарн.'),
    ('COM_STOPBITS', 0, '1', '1', '1'), ('COM_STOPBITS', 1, '2', '2', '2'),
    ('COM_SIGN', 0, '+', '+', '+'), ('COM_SIGN', 1, '-', '-', '-');
-- The 103 lists: a bit per input (44) or output (40), each off or on.
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
    WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 43)
    SELECT 'COM_DI44', i, 'COM_OFFON', 'DI' || (i + 1), 'DI' || (i + 1), 'DI' || (i + 1) FROM n;
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
    WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 39)
    SELECT 'COM_KL40', i, 'COM_OFFON', 'KL' || (i + 1), 'KL' || (i + 1), 'KL' || (i + 1) FROM n;
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('COM_1Ether_OnOff', 0x530000, -1, 67, 101, 1, 1, 'list', 'COM_OFFON', '1 Ethernet: Порт', '1 Ethernet: Port', '1 Ethernet: Порт'),
    ('COM_1Ether_Protocol', 0x530001, -1, 67, 101, 1, 1, 'list', 'COM_ETH_PROT', '1 Ethernet: Протокол', '1 Ethernet: Protocol', '1 Ethernet: Протокол'),
    ('COM_1Ether_Gateway0', 0x530002, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', '1 Ethernet: Шлюз, байт 1', '1 Ethernet: Gateway, byte 1', '1 Ethernet: Шлюз, байт 1'),
    ('COM_1Ether_Gateway1', 0x530003, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', '1 Ethernet: Шлюз, байт 2', '1 Ethernet: Gateway, byte 2', '1 Ethernet: Шлюз, байт 2'),
    ('COM_1Ether_Gateway2', 0x530004, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', '1 Ethernet: Шлюз, байт 3', '1 Ethernet: Gateway, byte 3', '1 Ethernet: Шлюз, байт 3'),
    ('COM_1Ether_Gateway3', 0x530005, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', '1 Ethernet: Шлюз, байт 4', '1 Ethernet: Gateway, byte 4', '1 Ethernet: Шлюз, байт 4'),
    ('COM_1Ether_Mask0', 0x530006, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', '1 Ethernet: Маска, байт 1', '1 Ethernet: Mask, byte 1', '1 Ethernet: Маска, байт 1'),
    ('COM_1Ether_Mask1', 0x530007, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', '1 Ethernet: Маска, байт 2', '1 Ethernet: Mask, byte 2', '1 Ethernet: Маска, байт 2'),
    ('COM_1Ether_Mask2', 0x530008, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', '1 Ethernet: Маска, байт 3', '1 Ethernet: Mask, byte 3', '1 Ethernet: Маска, байт 3'),
    ('COM_1Ether_Mask3', 0x530009, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', '1 Ethernet: Маска, байт 4', '1 Ethernet: Mask, byte 4', '1 Ethernet: Маска, байт 4'),
    ('COM_1Ether_Mac0', 0x53000A, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', '1 Ethernet: MAC, байт 1', '1 Ethernet: MAC, byte 1', '1 Ethernet: MAC, байт 1'),
    ('COM_1Ether_Mac1', 0x53000B, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', '1 Ethernet: MAC, байт 2', '1 Ethernet: MAC, byte 2', '1 Ethernet: MAC, байт 2'),
    ('COM_1Ether_Mac2', 0x53000C, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', '1 Ethernet: MAC, байт 3', '1 Ethernet: MAC, byte 3', '1 Ethernet: MAC, байт 3'),
    ('COM_1Ether_Mac3', 0x53000D, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', '1 Ethernet: MAC, байт 4', '1 Ethernet: MAC, byte 4', '1 Ethernet: MAC, байт 4'),
    ('COM_1Ether_Mac4', 0x53000E, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', '1 Ethernet: MAC, байт 5', '1 Ethernet: MAC, byte 5', '1 Ethernet: MAC, байт 5'),
    ('COM_1Ether_Mac5', 0x53000F, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', '1 Ethernet: MAC, байт 6', '1 Ethernet: MAC, byte 6', '1 Ethernet: MAC, байт 6'),
    ('COM_1Ether_IP0', 0x530010, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', '1 Ethernet: IP, байт 1', '1 Ethernet: IP, byte 1', '1 Ethernet: IP, байт 1'),
    ('COM_1Ether_IP1', 0x530011, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', '1 Ethernet: IP, байт 2', '1 Ethernet: IP, byte 2', '1 Ethernet: IP, байт 2'),
    ('COM_1Ether_IP2', 0x530012, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', '1 Ethernet: IP, байт 3', '1 Ethernet: IP, byte 3', '1 Ethernet: IP, байт 3'),
    ('COM_1Ether_IP3', 0x530013, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', '1 Ethernet: IP, байт 4', '1 Ethernet: IP, byte 4', '1 Ethernet: IP, байт 4'),
    ('COM_1Ether_ASDU_104', 0x530014, -1, 67, 101, 1, 2, 'num', 'COM_ASDU', '1 Ethernet: Адрес ASDU', '1 Ethernet: ASDU address', '1 Ethernet: Адреса ASDU'),
    ('COM_1Ether_k_104', 0x530016, -1, 67, 101, 1, 2, 'num', 'COM_KW_104', '1 Ethernet: Параметр k', '1 Ethernet: Parameter k', '1 Ethernet: Параметр k'),
    ('COM_1Ether_w_104', 0x530018, -1, 67, 101, 1, 2, 'num', 'COM_KW_104', '1 Ethernet: Параметр w', '1 Ethernet: Parameter w', '1 Ethernet: Параметр w'),
    ('COM_1Ether_t1_104', 0x53001A, -1, 67, 101, 1, 2, 'num', 'COM_T_104', '1 Ethernet: Тайм-аут t1, с', '1 Ethernet: Time-out t1, s', '1 Ethernet: Тайм-аут t1, с'),
    ('COM_1Ether_t2_104', 0x53001C, -1, 67, 101, 1, 2, 'num', 'COM_T_104', '1 Ethernet: Тайм-аут t2, с', '1 Ethernet: Time-out t2, s', '1 Ethernet: Тайм-аут t2, с'),
    ('COM_1Ether_t3_104', 0x53001E, -1, 67, 101, 1, 2, 'num', 'COM_T_104', '1 Ethernet: Тайм-аут t3, с', '1 Ethernet: Time-out t3, s', '1 Ethernet: Тайм-аут t3, с'),
    ('COM_2Ether_OnOff', 0x530020, -1, 67, 101, 1, 1, 'list', 'COM_OFFON', '2 Ethernet: Порт', '2 Ethernet: Port', '2 Ethernet: Порт'),
    ('COM_2Ether_Protocol', 0x530021, -1, 67, 101, 1, 1, 'list', 'COM_ETH_PROT', '2 Ethernet: Протокол', '2 Ethernet: Protocol', '2 Ethernet: Протокол'),
    ('COM_2Ether_Gateway0', 0x530022, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', '2 Ethernet: Шлюз, байт 1', '2 Ethernet: Gateway, byte 1', '2 Ethernet: Шлюз, байт 1'),
    ('COM_2Ether_Gateway1', 0x530023, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', '2 Ethernet: Шлюз, байт 2', '2 Ethernet: Gateway, byte 2', '2 Ethernet: Шлюз, байт 2'),
    ('COM_2Ether_Gateway2', 0x530024, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', '2 Ethernet: Шлюз, байт 3', '2 Ethernet: Gateway, byte 3', '2 Ethernet: Шлюз, байт 3'),
    ('COM_2Ether_Gateway3', 0x530025, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', '2 Ethernet: Шлюз, байт 4', '2 Ethernet: Gateway, byte 4', '2 Ethernet: Шлюз, байт 4'),
    ('COM_2Ether_Mask0', 0x530026, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', '2 Ethernet: Маска, байт 1', '2 Ethernet: Mask, byte 1', '2 Ethernet: Маска, байт 1'),
    ('COM_2Ether_Mask1', 0x530027, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', '2 Ethernet: Маска, байт 2', '2 Ethernet: Mask, byte 2', '2 Ethernet: Маска, байт 2'),
    ('COM_2Ether_Mask2', 0x530028, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', '2 Ethernet: Маска, байт 3', '2 Ethernet: Mask, byte 3', '2 Ethernet: Маска, байт 3'),
    ('COM_2Ether_Mask3', 0x530029, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', '2 Ethernet: Маска, байт 4', '2 Ethernet: Mask, byte 4', '2 Ethernet: Маска, байт 4'),
    ('COM_2Ether_Mac0', 0x53002A, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', '2 Ethernet: MAC, байт 1', '2 Ethernet: MAC, byte 1', '2 Ethernet: MAC, байт 1'),
    ('COM_2Ether_Mac1', 0x53002B, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', '2 Ethernet: MAC, байт 2', '2 Ethernet: MAC, byte 2', '2 Ethernet: MAC, байт 2'),
    ('COM_2Ether_Mac2', 0x53002C, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', '2 Ethernet: MAC, байт 3', '2 Ethernet: MAC, byte 3', '2 Ethernet: MAC, байт 3'),
    ('COM_2Ether_Mac3', 0x53002D, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', '2 Ethernet: MAC, байт 4', '2 Ethernet: MAC, byte 4', '2 Ethernet: MAC, байт 4'),
    ('COM_2Ether_Mac4', 0x53002E, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', '2 Ethernet: MAC, байт 5', '2 Ethernet: MAC, byte 5', '2 Ethernet: MAC, байт 5'),
    ('COM_2Ether_Mac5', 0x53002F, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', '2 Ethernet: MAC, байт 6', '2 Ethernet: MAC, byte 6', '2 Ethernet: MAC, байт 6'),
    ('COM_2Ether_IP0', 0x530030, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', '2 Ethernet: IP, байт 1', '2 Ethernet: IP, byte 1', '2 Ethernet: IP, байт 1'),
    ('COM_2Ether_IP1', 0x530031, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', '2 Ethernet: IP, байт 2', '2 Ethernet: IP, byte 2', '2 Ethernet: IP, байт 2'),
    ('COM_2Ether_IP2', 0x530032, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', '2 Ethernet: IP, байт 3', '2 Ethernet: IP, byte 3', '2 Ethernet: IP, байт 3'),
    ('COM_2Ether_IP3', 0x530033, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', '2 Ethernet: IP, байт 4', '2 Ethernet: IP, byte 4', '2 Ethernet: IP, байт 4'),
    ('COM_2Ether_ASDU_104', 0x530034, -1, 67, 101, 1, 2, 'num', 'COM_ASDU', '2 Ethernet: Адрес ASDU', '2 Ethernet: ASDU address', '2 Ethernet: Адреса ASDU'),
    ('COM_2Ether_k_104', 0x530036, -1, 67, 101, 1, 2, 'num', 'COM_KW_104', '2 Ethernet: Параметр k', '2 Ethernet: Parameter k', '2 Ethernet: Параметр k'),
    ('COM_2Ether_w_104', 0x530038, -1, 67, 101, 1, 2, 'num', 'COM_KW_104', '2 Ethernet: Параметр w', '2 Ethernet: Parameter w', '2 Ethernet: Параметр w'),
    ('COM_2Ether_t1_104', 0x53003A, -1, 67, 101, 1, 2, 'num', 'COM_T_104', '2 Ethernet: Тайм-аут t1, с', '2 Ethernet: Time-out t1, s', '2 Ethernet: Тайм-аут t1, с'),
    ('COM_2Ether_t2_104', 0x53003C, -1, 67, 101, 1, 2, 'num', 'COM_T_104', '2 Ethernet: Тайм-аут t2, с', '2 Ethernet: Time-out t2, s', '2 Ethernet: Тайм-аут t2, с'),
    ('COM_2Ether_t3_104', 0x53003E, -1, 67, 101, 1, 2, 'num', 'COM_T_104', '2 Ethernet: Тайм-аут t3, с', '2 Ethernet: Time-out t3, s', '2 Ethernet: Тайм-аут t3, с'),
    ('COM_2RS485_OnOff', 0x530040, -1, 67, 101, 1, 1, 'list', 'COM_OFFON', '2 RS485: Порт', '2 RS485: Port', '2 RS485: Порт'),
    ('COM_2RS485_Protocol', 0x530041, -1, 67, 101, 1, 1, 'list', 'COM_RS485_PROT', '2 RS485: Протокол', '2 RS485: Protocol', '2 RS485: Протокол'),
    ('COM_2RS485_Speed', 0x530042, -1, 67, 101, 1, 1, 'list', 'COM_SPEED', '2 RS485: Скорость, бод', '2 RS485: Speed, baud', '2 RS485: Швидкість, бод'),
    ('COM_2RS485_Parite', 0x530043, -1, 67, 101, 1, 1, 'list', 'COM_PARITY', '2 RS485: Чётность', '2 RS485: Parity', '2 RS485: Парність'),
    ('COM_2RS485_StopBit', 0x530044, -1, 67, 101, 1, 1, 'list', 'COM_STOPBITS', '2 RS485: Стоп-биты', '2 RS485: Stop bits', '2 RS485: Стоп-біти'),
    ('COM_2RS485_Adres_ModBus', 0x530045, -1, 67, 101, 1, 1, 'num', 'COM_ADR_MODBUS', '2 RS485: Адрес Modbus', '2 RS485: Modbus address', '2 RS485: Адреса Modbus'),
    ('COM_2RS485_Adres_103', 0x530046, -1, 67, 101, 1, 1, 'num', 'COM_ADR_103', '2 RS485: Адрес 103', '2 RS485: 103 address', '2 RS485: Адреса 103'),
    ('COM_2RS485_E5h_103', 0x530047, -1, 67, 101, 1, 1, 'list', 'COM_OFFON', '2 RS485: Ответ E5h', '2 RS485: E5h reply', '2 RS485: Відповідь E5h'),
    ('COM_3RS485_OnOff', 0x530048, -1, 67, 101, 1, 1, 'list', 'COM_OFFON', '3 RS485: Порт', '3 RS485: Port', '3 RS485: Порт'),
    ('COM_3RS485_Protocol', 0x530049, -1, 67, 101, 1, 1, 'list', 'COM_RS485_PROT', '3 RS485: Протокол', '3 RS485: Protocol', '3 RS485: Протокол'),
    ('COM_3RS485_Speed', 0x53004A, -1, 67, 101, 1, 1, 'list', 'COM_SPEED', '3 RS485: Скорость, бод', '3 RS485: Speed, baud', '3 RS485: Швидкість, бод'),
    ('COM_3RS485_Parite', 0x53004B, -1, 67, 101, 1, 1, 'list', 'COM_PARITY', '3 RS485: Чётность', '3 RS485: Parity', '3 RS485: Парність'),
    ('COM_3RS485_StopBit', 0x53004C, -1, 67, 101, 1, 1, 'list', 'COM_STOPBITS', '3 RS485: Стоп-биты', '3 RS485: Stop bits', '3 RS485: Стоп-біти'),
    ('COM_3RS485_Adres_ModBus', 0x53004D, -1, 67, 101, 1, 1, 'num', 'COM_ADR_MODBUS', '3 RS485: Адрес Modbus', '3 RS485: Modbus address', '3 RS485: Адреса Modbus'),
    ('COM_3RS485_Adres_103', 0x53004E, -1, 67, 101, 1, 1, 'num', 'COM_ADR_103', '3 RS485: Адрес 103', '3 RS485: 103 address', '3 RS485: Адреса 103'),
    ('COM_3RS485_E5h_103', 0x53004F, -1, 67, 101, 1, 1, 'list', 'COM_OFFON', '3 RS485: Ответ E5h', '3 RS485: E5h reply', '3 RS485: Відповідь E5h'),
    ('COM_NTP_OnOff', 0x530050, -1, 67, 101, 1, 1, 'list', 'COM_OFFON', 'Синхронизация SNTP', 'SNTP synchronisation', 'Синхронізація SNTP'),
    ('COM_NTP_1S_IP0', 0x530051, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', 'Сервер 1, байт 1', 'Server 1, byte 1', 'Сервер 1, байт 1'),
    ('COM_NTP_1S_IP1', 0x530052, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', 'Сервер 1, байт 2', 'Server 1, byte 2', 'Сервер 1, байт 2'),
    ('COM_NTP_1S_IP2', 0x530053, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', 'Сервер 1, байт 3', 'Server 1, byte 3', 'Сервер 1, байт 3'),
    ('COM_NTP_1S_IP3', 0x530054, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', 'Сервер 1, байт 4', 'Server 1, byte 4', 'Сервер 1, байт 4'),
    ('COM_NTP_2S_IP0', 0x530055, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', 'Сервер 2, байт 1', 'Server 2, byte 1', 'Сервер 2, байт 1'),
    ('COM_NTP_2S_IP1', 0x530056, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', 'Сервер 2, байт 2', 'Server 2, byte 2', 'Сервер 2, байт 2'),
    ('COM_NTP_2S_IP2', 0x530057, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', 'Сервер 2, байт 3', 'Server 2, byte 3', 'Сервер 2, байт 3'),
    ('COM_NTP_2S_IP3', 0x530058, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', 'Сервер 2, байт 4', 'Server 2, byte 4', 'Сервер 2, байт 4'),
    ('COM_NTP_3S_IP0', 0x530059, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', 'Сервер 3, байт 1', 'Server 3, byte 1', 'Сервер 3, байт 1'),
    ('COM_NTP_3S_IP1', 0x53005A, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', 'Сервер 3, байт 2', 'Server 3, byte 2', 'Сервер 3, байт 2'),
    ('COM_NTP_3S_IP2', 0x53005B, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', 'Сервер 3, байт 3', 'Server 3, byte 3', 'Сервер 3, байт 3'),
    ('COM_NTP_3S_IP3', 0x53005C, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', 'Сервер 3, байт 4', 'Server 3, byte 4', 'Сервер 3, байт 4'),
    ('COM_NTP_TimeZone_Sign', 0x53005D, -1, 67, 101, 1, 1, 'list', 'COM_SIGN', 'Знак смещения', 'Offset sign', 'Знак зміщення'),
    ('COM_NTP_TimeZone_Offset', 0x53005E, -1, 67, 101, 1, 1, 'num', 'COM_TZ_OFFSET', 'Часовой пояс, ч', 'Time zone, h', 'Часовий пояс, год'),
    ('COM_NTP_Summer', 0x53005F, -1, 67, 101, 1, 1, 'list', 'COM_OFFON', 'Летнее время', 'Summer time', 'Літній час'),
    ('COM_NTP_TimeSync', 0x530060, -1, 67, 101, 1, 2, 'num', 'COM_TIMESYNC', 'Период синхронизации, с', 'Synchronisation period, s', 'Період синхронізації, с'),
    ('COM_Virtual_Offset_DI', 0x530070, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Смещение DI', 'Offset DI', 'Зміщення DI'),
    ('COM_Virtual_Offset_KL', 0x530072, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Смещение KL', 'Offset KL', 'Зміщення KL'),
    ('COM_Virtual_Offset_VD', 0x530074, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Смещение VD', 'Offset VD', 'Зміщення VD'),
    ('COM_Virtual_Offset_TU', 0x530076, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Смещение TU', 'Offset TU', 'Зміщення TU'),
    ('COM_Virtual_Offset_TUVV', 0x530078, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Смещение TUVV', 'Offset TUVV', 'Зміщення TUVV'),
    ('COM_Virtual_Offset_OscilStart', 0x53007A, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Смещение OscilStart', 'Offset OscilStart', 'Зміщення OscilStart'),
    ('COM_Virtual_Offset_ProtWork', 0x53007C, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Смещение ProtWork', 'Offset ProtWork', 'Зміщення ProtWork'),
    ('COM_Virtual_Offset_ProtStart', 0x53007E, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Смещение ProtStart', 'Offset ProtStart', 'Зміщення ProtStart'),
    ('COM_Virtual_Offset_Kvit', 0x530080, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Смещение Kvit', 'Offset Kvit', 'Зміщення Kvit'),
    ('COM_Virtual_Offset_TeleMeas', 0x530082, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Смещение TeleMeas', 'Offset TeleMeas', 'Зміщення TeleMeas'),
    ('COM_Virtual_Offset_Log', 0x530084, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Смещение Log', 'Offset Log', 'Зміщення Log'),
    ('COM_MMS_SettingsByte', 0x530090, -1, 67, 101, 1, 1, 'num', 'COM_BYTE', 'Настройки MMS', 'MMS settings', 'Налаштування MMS'),
    ('COM_Virtual_Bit_DI_Start', 0x530100, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные биты DI, начало', 'Virtual bits DI, start', 'Віртуальні біти DI, початок'),
    ('COM_Virtual_Bit_DI_End', 0x530102, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные биты DI, конец', 'Virtual bits DI, end', 'Віртуальні біти DI, кінець'),
    ('COM_Virtual_Bit_KL_Start', 0x530104, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные биты KL, начало', 'Virtual bits KL, start', 'Віртуальні біти KL, початок'),
    ('COM_Virtual_Bit_KL_End', 0x530106, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные биты KL, конец', 'Virtual bits KL, end', 'Віртуальні біти KL, кінець'),
    ('COM_Virtual_Bit_VD_Start', 0x530108, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные биты VD, начало', 'Virtual bits VD, start', 'Віртуальні біти VD, початок'),
    ('COM_Virtual_Bit_VD_End', 0x53010A, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные биты VD, конец', 'Virtual bits VD, end', 'Віртуальні біти VD, кінець'),
    ('COM_Virtual_Bit_TU_Start', 0x53010C, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные биты TU, начало', 'Virtual bits TU, start', 'Віртуальні біти TU, початок'),
    ('COM_Virtual_Bit_TU_End', 0x53010E, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные биты TU, конец', 'Virtual bits TU, end', 'Віртуальні біти TU, кінець'),
    ('COM_Virtual_Bit_TUVV_Start', 0x530110, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные биты TUVV, начало', 'Virtual bits TUVV, start', 'Віртуальні біти TUVV, початок'),
    ('COM_Virtual_Bit_TUVV_End', 0x530112, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные биты TUVV, конец', 'Virtual bits TUVV, end', 'Віртуальні біти TUVV, кінець'),
    ('COM_Virtual_Bit_Kvit_Start', 0x530114, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные биты Kvit, начало', 'Virtual bits Kvit, start', 'Віртуальні біти Kvit, початок'),
    ('COM_Virtual_Bit_Kvit_End', 0x530116, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные биты Kvit, конец', 'Virtual bits Kvit, end', 'Віртуальні біти Kvit, кінець'),
    ('COM_Virtual_Bit_Oscil_Start', 0x530118, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные биты Oscil, начало', 'Virtual bits Oscil, start', 'Віртуальні біти Oscil, початок'),
    ('COM_Virtual_Bit_Oscil_End', 0x53011A, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные биты Oscil, конец', 'Virtual bits Oscil, end', 'Віртуальні біти Oscil, кінець'),
    ('COM_Virtual_Bit_ProtStart_Start', 0x53011C, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные биты ProtStart, начало', 'Virtual bits ProtStart, start', 'Віртуальні біти ProtStart, початок'),
    ('COM_Virtual_Bit_ProtStart_End', 0x53011E, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные биты ProtStart, конец', 'Virtual bits ProtStart, end', 'Віртуальні біти ProtStart, кінець'),
    ('COM_Virtual_Bit_ProtWork_Start', 0x530120, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные биты ProtWork, начало', 'Virtual bits ProtWork, start', 'Віртуальні біти ProtWork, початок'),
    ('COM_Virtual_Bit_ProtWork_End', 0x530122, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные биты ProtWork, конец', 'Virtual bits ProtWork, end', 'Віртуальні біти ProtWork, кінець'),
    ('COM_Virtual_Bit_KvitEvent_Start', 0x530124, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные биты KvitEvent, начало', 'Virtual bits KvitEvent, start', 'Віртуальні біти KvitEvent, початок'),
    ('COM_Virtual_Bit_KvitEvent_End', 0x530126, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные биты KvitEvent, конец', 'Virtual bits KvitEvent, end', 'Віртуальні біти KvitEvent, кінець'),
    ('COM_Virtual_Byte_TeleMeas_Start', 0x530200, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные байты TeleMeas, начало', 'Virtual bytes TeleMeas, start', 'Віртуальні байти TeleMeas, початок'),
    ('COM_Virtual_Byte_TeleMeas_End', 0x530202, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные байты TeleMeas, конец', 'Virtual bytes TeleMeas, end', 'Віртуальні байти TeleMeas, кінець'),
    ('COM_Virtual_Byte_Log_Start', 0x530204, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные байты Log, начало', 'Virtual bytes Log, start', 'Віртуальні байти Log, початок'),
    ('COM_Virtual_Byte_Log_End', 0x530206, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные байты Log, конец', 'Virtual bytes Log, end', 'Віртуальні байти Log, кінець'),
    ('COM_Virtual_Byte_DevInfo_Start', 0x530208, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные байты DevInfo, начало', 'Virtual bytes DevInfo, start', 'Віртуальні байти DevInfo, початок'),
    ('COM_Virtual_Byte_DevInfo_End', 0x53020A, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные байты DevInfo, конец', 'Virtual bytes DevInfo, end', 'Віртуальні байти DevInfo, кінець'),
    ('COM_Virtual_Byte_Colib_Start', 0x53020C, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные байты Colib, начало', 'Virtual bytes Colib, start', 'Віртуальні байти Colib, початок'),
    ('COM_Virtual_Byte_Colib_End', 0x53020E, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные байты Colib, конец', 'Virtual bytes Colib, end', 'Віртуальні байти Colib, кінець'),
    ('COM_Virtual_Byte_DI_Start', 0x530210, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные байты DI, начало', 'Virtual bytes DI, start', 'Віртуальні байти DI, початок'),
    ('COM_Virtual_Byte_DI_End', 0x530212, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные байты DI, конец', 'Virtual bytes DI, end', 'Віртуальні байти DI, кінець'),
    ('COM_Virtual_Byte_KL_Start', 0x530214, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные байты KL, начало', 'Virtual bytes KL, start', 'Віртуальні байти KL, початок'),
    ('COM_Virtual_Byte_KL_End', 0x530216, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные байты KL, конец', 'Virtual bytes KL, end', 'Віртуальні байти KL, кінець'),
    ('COM_Virtual_Byte_DataTime_Start', 0x530218, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные байты DataTime, начало', 'Virtual bytes DataTime, start', 'Віртуальні байти DataTime, початок'),
    ('COM_Virtual_Byte_DataTime_End', 0x53021A, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные байты DataTime, конец', 'Virtual bytes DataTime, end', 'Віртуальні байти DataTime, кінець'),
    ('COM_Virtual_Byte_VD_Start', 0x53021C, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные байты VD, начало', 'Virtual bytes VD, start', 'Віртуальні байти VD, початок'),
    ('COM_Virtual_Byte_VD_End', 0x53021E, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные байты VD, конец', 'Virtual bytes VD, end', 'Віртуальні байти VD, кінець'),
    ('COM_Virtual_Byte_TU_Start', 0x530220, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные байты TU, начало', 'Virtual bytes TU, start', 'Віртуальні байти TU, початок'),
    ('COM_Virtual_Byte_TU_End', 0x530222, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные байты TU, конец', 'Virtual bytes TU, end', 'Віртуальні байти TU, кінець'),
    ('COM_Virtual_Byte_Prot_Start', 0x530224, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные байты Prot, начало', 'Virtual bytes Prot, start', 'Віртуальні байти Prot, початок'),
    ('COM_Virtual_Byte_Prot_End', 0x530226, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные байты Prot, конец', 'Virtual bytes Prot, end', 'Віртуальні байти Prot, кінець'),
    ('COM_Virtual_Byte_ProtStart_Start', 0x530228, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные байты ProtStart, начало', 'Virtual bytes ProtStart, start', 'Віртуальні байти ProtStart, початок'),
    ('COM_Virtual_Byte_ProtStart_End', 0x53022A, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные байты ProtStart, конец', 'Virtual bytes ProtStart, end', 'Віртуальні байти ProtStart, кінець'),
    ('COM_Virtual_Byte_ProtWork_Start', 0x53022C, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные байты ProtWork, начало', 'Virtual bytes ProtWork, start', 'Віртуальні байти ProtWork, початок'),
    ('COM_Virtual_Byte_ProtWork_End', 0x53022E, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные байты ProtWork, конец', 'Virtual bytes ProtWork, end', 'Віртуальні байти ProtWork, кінець'),
    ('COM_Virtual_Byte_Kvit_Start', 0x530230, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные байты Kvit, начало', 'Virtual bytes Kvit, start', 'Віртуальні байти Kvit, початок'),
    ('COM_Virtual_Byte_Kvit_End', 0x530232, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные байты Kvit, конец', 'Virtual bytes Kvit, end', 'Віртуальні байти Kvit, кінець'),
    ('COM_Virtual_Byte_Analog_0_Start', 0x530234, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные байты Analog_0, начало', 'Virtual bytes Analog_0, start', 'Віртуальні байти Analog_0, початок'),
    ('COM_Virtual_Byte_Analog_0_End', 0x530236, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные байты Analog_0, конец', 'Virtual bytes Analog_0, end', 'Віртуальні байти Analog_0, кінець'),
    ('COM_Virtual_Byte_Analog_1_Start', 0x530238, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные байты Analog_1, начало', 'Virtual bytes Analog_1, start', 'Віртуальні байти Analog_1, початок'),
    ('COM_Virtual_Byte_Analog_1_End', 0x53023A, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные байты Analog_1, конец', 'Virtual bytes Analog_1, end', 'Віртуальні байти Analog_1, кінець'),
    ('COM_Virtual_Byte_Analog_2_Start', 0x53023C, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные байты Analog_2, начало', 'Virtual bytes Analog_2, start', 'Віртуальні байти Analog_2, початок'),
    ('COM_Virtual_Byte_Analog_2_End', 0x53023E, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные байты Analog_2, конец', 'Virtual bytes Analog_2, end', 'Віртуальні байти Analog_2, кінець'),
    ('COM_Virtual_Byte_Analog_3_Start', 0x530240, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные байты Analog_3, начало', 'Virtual bytes Analog_3, start', 'Віртуальні байти Analog_3, початок'),
    ('COM_Virtual_Byte_Analog_3_End', 0x530242, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные байты Analog_3, конец', 'Virtual bytes Analog_3, end', 'Віртуальні байти Analog_3, кінець'),
    ('COM_Virtual_Byte_DevInfo_0_Start', 0x530244, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные байты DevInfo_0, начало', 'Virtual bytes DevInfo_0, start', 'Віртуальні байти DevInfo_0, початок'),
    ('COM_Virtual_Byte_DevInfo_0_End', 0x530246, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные байты DevInfo_0, конец', 'Virtual bytes DevInfo_0, end', 'Віртуальні байти DevInfo_0, кінець'),
    ('COM_Virtual_Byte_DevInfo_1_Start', 0x530248, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные байты DevInfo_1, начало', 'Virtual bytes DevInfo_1, start', 'Віртуальні байти DevInfo_1, початок'),
    ('COM_Virtual_Byte_DevInfo_1_End', 0x53024A, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные байты DevInfo_1, конец', 'Virtual bytes DevInfo_1, end', 'Віртуальні байти DevInfo_1, кінець'),
    ('COM_Virtual_Byte_OscilStart_Start', 0x53024C, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные байты OscilStart, начало', 'Virtual bytes OscilStart, start', 'Віртуальні байти OscilStart, початок'),
    ('COM_Virtual_Byte_OscilStart_End', 0x53024E, -1, 67, 101, 1, 2, 'num', 'COM_WORD', 'Виртуальные байты OscilStart, конец', 'Virtual bytes OscilStart, end', 'Віртуальні байти OscilStart, кінець'),
    ('COM_103_Watch_DI', 0x520409, -1, 67, 101, 1, 6, 'bit', 'COM_DI44', 'Отслеживаемые DI', 'Watched DI', 'Відстежувані DI'),
    ('COM_103_Watch_KL', 0x52040F, -1, 67, 101, 1, 5, 'bit', 'COM_KL40', 'Отслеживаемые KL', 'Watched KL', 'Відстежувані KL'),
    ('COM_103_Query_DI', 0x520414, -1, 67, 101, 1, 6, 'bit', 'COM_DI44', 'Опрашиваемые DI', 'Queried DI', 'Опитувані DI'),
    ('COM_103_Query_KL', 0x52041A, -1, 67, 101, 1, 5, 'bit', 'COM_KL40', 'Опрашиваемые KL', 'Queried KL', 'Опитувані KL');
INSERT INTO Language (DevName, FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('DezUdivu', 'frmDezUdivuSettings', 'tsVirtualOffset', 'Caption', 'Виртуальные смещения', 'Virtual offsets',
     'Віртуальні зміщення'),
    ('DezUdivu', 'frmCOMVirtualOffset', 'grpVirtualOffset', 'Caption', 'Смещения виртуальных регистров',
     'Virtual register offsets', 'Зміщення віртуальних регістрів'),
    ('DezUdivu', 'frmCOMProt103', 'btnWatch', 'Caption', 'Отслеживаемые DI/KL', 'Watched DI/KL', 'Відстежувані DI/KL'),
    ('DezUdivu', 'frmCOMProt103', 'btnQuery', 'Caption', 'Опрашиваемые DI/KL', 'Queried DI/KL', 'Опитувані DI/KL'),
    ('DezUdivu', 'frmCOMProt103_DI_KL', 'btnSave', 'Caption', 'Сохранить', 'Save', 'Зберегти'),
    ('DezUdivu', 'frmCOMProt103_DI_KL', 'btnClose', 'Caption', 'Закрыть', 'Close', 'Закрити');

-- The journal page's tabs.
INSERT INTO Language (DevName, FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('KV610Forms', 'frmKV610_pgcLog', 'tsLogAlarmTable', 'Caption', 'Журнал аварий', 'Alarm log', 'Журнал аварій'),
    ('KV610Forms', 'frmKV610_pgcLog', 'tsLogEventTable', 'Caption', 'Журнал событий', 'Event log', 'Журнал подій'),
    ('KV610Forms', 'frmKV610_pgcLog', 'tsComGoose', 'Caption', 'Журнал GOOSE', 'GOOSE log', 'Журнал GOOSE');

-- Group "Main": properties the KV61-E5P and KV61-E58 device windows apply to their components when they
-- are made (Key the component, SubKey the property, Value its value, Comments its kind). The configuration
-- file and the save-all and load-all commands of the model menu are shown.
INSERT INTO Storage (Section, "Key", SubKey, Value, Comments) VALUES
    ('Main', 'mmSaveConfigToPC', 'Visible', 'True', ''),
    ('Main', 'mmSepConfig', 'Visible', 'True', ''),
    ('Main', 'mmSaveAllToPC', 'Visible', 'True', ''),
    ('Main', 'mmLoadAllFromPC', 'Visible', 'True', ''),
    ('Main', 'mmSepAll', 'Visible', 'True', '');

-- The titles of the protection characteristics (Name: the characteristic's number).
INSERT INTO Language (DevName, FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('KV61Forms', 'CharNames', 'Char1', '1', 'Независимая', 'Definite time', 'Незалежна'),
    ('KV61Forms', 'CharNames', 'Char2', '2', 'Нормально инверсная', 'Normal inverse', 'Нормально інверсна'),
    ('KV61Forms', 'CharNames', 'Char3', '3', 'Сильно инверсная', 'Very inverse', 'Сильно інверсна'),
    ('KV61Forms', 'CharNames', 'Char4', '4', 'Чрезвычайно инверсная', 'Extremely inverse', 'Надзвичайно інверсна'),
    ('KV61Forms', 'CharNames', 'Char5', '5', 'Длительно инверсная', 'Long-time inverse', 'Тривало інверсна'),
    ('KV61Forms', 'CharNames', 'Char6', '6', 'RI-характеристика', 'RI characteristic', 'RI-характеристика'),
    ('KV61Forms', 'CharNames', 'Char7', '7', 'Крутая', 'Steep', 'Крута'),
    ('KV61Forms', 'CharNames', 'Char8', '8', 'Тепловая с учетом предварительного тока',
     'Thermal with pre-fault current', 'Теплова з урахуванням попереднього струму');

-- The characteristic chart dialog of the KV61-E5P and KV61-E58 settings pages (element: component name).
INSERT INTO Language (DevName, FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('KV61Forms', 'ChartView', 'frmKV61_E5P_ChartView', 'Caption', 'График ВТХ', 'Time-current curve', 'Графік ВСХ'),
    ('KV61Forms', 'ChartView', 'frmKV61_E58_ChartView', 'Caption', 'График ВТХ', 'Time-current curve', 'Графік ВСХ'),
    ('KV61Forms', 'ChartView', 'lblChartSettings', 'Caption', 'Настройки отображения', 'Display settings',
     'Налаштування відображення'),
    ('KV61Forms', 'ChartView', 'grpX', 'Caption', 'Ось X', 'X axis', 'Вісь X'),
    ('KV61Forms', 'ChartView', 'lblXMin', 'Caption', 'Мин.', 'Min.', 'Мін.'),
    ('KV61Forms', 'ChartView', 'lblXMax', 'Caption', 'Макс.', 'Max.', 'Макс.'),
    ('KV61Forms', 'ChartView', 'grpY', 'Caption', 'Ось Y', 'Y axis', 'Вісь Y'),
    ('KV61Forms', 'ChartView', 'lblYMin', 'Caption', 'Мин.', 'Min.', 'Мін.'),
    ('KV61Forms', 'ChartView', 'lblYMax', 'Caption', 'Макс.', 'Max.', 'Макс.'),
    ('KV61Forms', 'ChartView', 'lblIBef', 'Caption', 'Ток Iдоавар, A', 'Current Iprefault, A', 'Струм Iдоавар, A'),
    ('KV61Forms', 'ChartView', 'btnReset', 'Caption', 'Сбросить', 'Reset', 'Скинути'),
    ('KV61Forms', 'ChartView', 'grpCalculate', 'Caption', 'Расчетное значение', 'Calculated value',
     'Розрахункове значення'),
    ('KV61Forms', 'ChartView', 'lblI', 'Caption', 'Ток I, А:', 'Current I, A:', 'Струм I, А:'),
    ('KV61Forms', 'ChartView', 'lblIoe', 'Caption', 'I/Iy:', 'I/Iy:', 'I/Iy:'),
    ('KV61Forms', 'ChartView', 'lblCalcTitle', 'Caption', 'Время срабатывания, с:', 'Operating time, s:',
     'Час спрацювання, с:'),
    ('KV61Forms', 'ChartView', 'btnSave', 'Caption', 'Сохранить', 'Save', 'Зберегти'),
    ('KV61Forms', 'ChartView', 'btnClose', 'Caption', 'Закрыть', 'Close', 'Закрити');

-- The KV24-SQZ configuration page, its assignment dialog and the time diagrams of output and LED modes
-- (section "KV61Forms", form "TimeDiagram", name "-": element = the text's key).
INSERT INTO Language (DevName, FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('KV24-SQ', 'TKV24_SQZ_frmConfig', '-', 'DefWorkModeTitle', 'Режим работы', 'Operating mode', 'Режим роботи'),
    ('KV24-SQ', 'TKV24_SQZ_frmConfig', '-', 'TimeChartTitle', 'Временная диаграмма', 'Time diagram',
     'Часова діаграма'),
    ('KV24-SQ', 'TKV24_SQZ_frmConfig', '-', 'DiagChartTitle', 'Логическая схема', 'Logic diagram', 'Логічна схема'),
    ('KV24-SQ', 'TKV24_SQZ_frmConfig', '0', 'BtnSettingsMask', 'Назначения %s', 'Assignments of %s',
     'Призначення %s'),
    ('KV24-SQ', 'TKV24_SQZ_frmConfig', '5', 'BtnSettingsMask', 'Назначения дешунтирования', 'Bypass trip assignments',
     'Призначення дешунтування'),
    ('KV24-SQ', 'TKV24_SQZ_frmConfig', '0', 'BtnResetMask', 'Сброс KL4', 'KL4 reset', 'Скидання KL4'),
    ('KV24-SQ', 'TKV24_SQZ_CfgKLAssigns', 'frmKLAssigns', 'KLCaption', 'Назначения реле KL%s',
     'Relay KL%s assignments', 'Призначення реле KL%s'),
    ('KV24-SQ', 'TKV24_SQZ_CfgKLAssigns', 'frmKLAssigns', 'VDCaption', 'Назначения светодиода VD%s',
     'LED VD%s assignments', 'Призначення світлодіода VD%s'),
    ('KV24-SQ', 'TKV24_SQZ_CfgKLAssigns', 'frmKLAssigns', 'KLDeshunt', 'Назначения дешунтирования',
     'Bypass trip assignments', 'Призначення дешунтування'),
    ('KV24-SQ', 'TKV24_SQZ_CfgKLAssigns', 'tsRemoteControl', 'Caption', 'Телеуправление|Входы DI',
     'Remote control|DI inputs', 'Телекерування|Входи DI'),
    ('KV61Forms', 'TimeDiagram', '-', '-', 'Временная диаграмма', 'Time diagram', 'Часова діаграма'),
    ('KV61Forms', 'TimeDiagram', 'XAxisText', '-', 't, с', 't, s', 't, с'),
    ('KV61Forms', 'TimeDiagram', 'ForcingSignal', '-', 'Вынуждающий сигнал', 'Forcing signal', 'Вимушуючий сигнал'),
    ('KV61Forms', 'TimeDiagram', 'PotentialMode', '-', 'Работа реле в потенциальном режиме',
     'Relay in steady mode', 'Робота реле в потенційному режимі'),
    ('KV61Forms', 'TimeDiagram', 'ImpulseMode', '-', 'Работа реле в импульсном режиме', 'Relay in pulse mode',
     'Робота реле в імпульсному режимі'),
    ('KV61Forms', 'TimeDiagram', 'SignalTime', '-', 'Время действия сигнала', 'Signal time', 'Час дії сигналу'),
    ('KV61Forms', 'TimeDiagram', 'OnSignalTime', '-', 'Время включения', 'On time', 'Час увімкнення'),
    ('KV61Forms', 'TimeDiagram', 'StopSignalTime', '-', 'Время работы реле', 'Relay on', 'Час роботи реле'),
    ('KV61Forms', 'TimeDiagram', 'OffSignalTime', '-', 'Задержка отключения', 'Off delay', 'Затримка вимкнення'),
    ('KV61Forms', 'TimeDiagram', 'DeshuntMode', '-', 'Работа реле дешунтирования', 'Bypass trip relay',
     'Робота реле дешунтування'),
    ('KV61Forms', 'TimeDiagram', 'Range', '-', 'Время дешунтирования', 'Bypass time', 'Час дешунтування'),
    ('KV61Forms', 'TimeDiagram', 'KL4_Work', '-', 'Работа реле KL4', 'Relay KL4', 'Робота реле KL4'),
    ('KV61Forms', 'TimeDiagram', 'ResetTime', '-', 'Время до сброса', 'Until reset', 'Час до скидання'),
    ('KV61Forms', 'TimeDiagram', 'AppearSignal', '-', 'Сигнал сброса', 'Reset signal', 'Сигнал скидання'),
    ('KV61Forms', 'TimeDiagram', 'FixedVDTime', '-', 'Светодиод с памятью', 'Latched LED', 'Світлодіод з пам''яттю'),
    ('KV61Forms', 'TimeDiagram', 'AcknTime', '-', 'Время до квитирования', 'Until acknowledged',
     'Час до квитування'),
    ('KV61Forms', 'TimeDiagram', 'AppearResetSignal', '-', 'Сигнал квитирования', 'Acknowledgement',
     'Сигнал квитування'),
    ('KV61Forms', 'TimeDiagram', 'PotentialVDTime', '-', 'Светодиод без памяти', 'Unlatched LED',
     'Світлодіод без пам''яті');
-- The measurement windows: the breaker buttons of the remote-control window, the telemeasurement columns.
INSERT INTO Language (DevName, FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('KV610Forms', 'frmTU', 'btnQGroupCaptions', 'Items', 'Откл.|Вкл.', 'Off|On', 'Вимк.|Увімк.'),
    ('KV610Forms', 'frmTeleMesurment', 'lv', 'ColumsName', 'Канал|Значение|Ед. изм.', 'Channel|Value|Unit',
     'Канал|Значення|Од. вим.');

-- The channel frame's copy question and its warning about unsaved edits.
INSERT INTO Language (DevName, FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('KV610Forms', 'ChnlFrame', 'Msg', 'Confirm', 'Подтверждение', 'Confirmation', 'Підтвердження'),
    ('KV610Forms', 'ChnlFrame', 'Msg', 'CopySettings', 'Скопировать уставки?', 'Copy the settings?',
     'Скопіювати уставки?'),
    ('KV610Forms', 'ChnlFrame', 'Msg', 'Attention', 'Внимание', 'Attention', 'Увага'),
    ('KV610Forms', 'ChnlFrame', 'Msg', 'NoSaveData', 'Сохраните изменения перед копированием',
     'Save the changes before copying', 'Збережіть зміни перед копіюванням');

-- The settings workbook of the KV610 device windows: the column kinds in sheet order (one per line) and
-- the column widths from the sheet's second column.
INSERT INTO Storage (Section, "Key", SubKey, Value, Comments) VALUES
    ('DevInfoPage', 'ColOrder', '',
     'Index' || char(13, 10) || 'Address' || char(13, 10) || 'Group' || char(13, 10) || 'Parameter' ||
     char(13, 10) || 'TextValue' || char(13, 10) || 'Constraint' || char(13, 10) || 'ParamPath' ||
     char(13, 10) || 'BinValue', ''),
    ('DevInfoPage', 'ColWidths', '', '40,80,50,300,100,200,200,100', '');

-- KV24-SQZ: the overcurrent stages' characteristic types (the chart's title, the chart button's hint).
INSERT INTO Language (DevName, FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('KV24-SQ', 'CharNames', 'Char1', '1', 'Независимая', 'Definite time', 'Незалежна'),
    ('KV24-SQ', 'CharNames', 'Char2', '2', 'Нормально зависимая', 'Normally inverse', 'Нормально залежна'),
    ('KV24-SQ', 'CharNames', 'Char3', '3', 'Сильно зависимая', 'Very inverse', 'Сильно залежна'),
    ('KV24-SQ', 'CharNames', 'Char4', '4', 'РТВ-1', 'RTV-1', 'РТВ-1'),
    ('KV24-SQ', 'CharNames', 'Char5', '5', 'РТВ-4', 'RTV-4', 'РТВ-4');

-- KV610-VS6 braking characteristic: what the window reports. An id written earlier keeps its text.
INSERT OR IGNORE INTO LanguageStrings (id, Ru, En, Ua) VALUES
    (690, 'Неизвестная группа соединения обмоток', 'Unknown winding connection group',
     'Невідома група з''єднання обмоток'),
    (691, 'Неизвестная группа соединения обмоток (расчет точек)', 'Unknown winding connection group (operating points)',
     'Невідома група з''єднання обмоток (розрахунок точок)'),
    (1198, 'Не задан коэффициент торможения', 'The restraint slope is not set', 'Не задано коефіцієнт гальмування');

-- KV610-VS6 oscillograms: the configuration that cannot be made. An id written earlier keeps its text.
INSERT OR IGNORE INTO LanguageStrings (id, Ru, En, Ua) VALUES
    (725, 'Не найден тип коэффициента нейтрали для кода ', 'No neutral coefficient type for code ',
     'Не знайдено тип коефіцієнта нейтралі для коду '),
    (726, '.', '.', '.'),
    (727, 'Ошибка', 'Error', 'Помилка');

-- KV610-VS6 and KV610-VS5 event-journal configuration: the blockings' entry. An id written earlier keeps
-- its text.
INSERT OR IGNORE INTO LanguageStrings (id, Ru, En, Ua) VALUES
    (668, 'Блокировки', 'Blockings', 'Блокування'),
    (669, 'Срабатывание блокировок', 'Blocking operation', 'Спрацювання блокувань');
