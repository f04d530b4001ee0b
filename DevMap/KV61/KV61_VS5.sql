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
-- "KV61-VS5", type code "341120", serial 42, version 3.07, station "Б-5", feeder "Ф-4", password 7; the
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


-- The rules that decode the type code per language (position 0: the whole code; a section CodeN: the
-- text of each character at position N). The model's type-code positions are not documented here:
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
', 'type-code rules'),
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
', 'type-code rules'),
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
', 'type-code rules');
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
-- The configuration pages from 260 on, one 2-byte word each, in the pages' tab order and each page's list
-- order: general settings 260-269, discrete inputs 270-328, output relays 329-373, communication 374-377,
-- clock 378-379, NCEVO 380, acknowledgement 381, signalling 382 and the oscillograph 383-389. Every one
-- belongs to the whole settings; its factory value is its emulation value.
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH basic(i, n, vt, tn, ru, en, ua) AS (VALUES
        (0, 'Coef_Vuravn_VN', 'num', 'F_Coef', 'Коэффициент выравнивания ВН', 'Matching factor, HV side', 'Коефіцієнт вирівнювання ВН'),
        (1, 'Coef_Vuravn_NN', 'num', 'F_Coef', 'Коэффициент выравнивания НН', 'Matching factor, LV side', 'Коефіцієнт вирівнювання НН'),
        (2, 'TSimDelayOn', 'num', 'F_Time', 'Задержка сигнала ТС, с', 'Telesignal delay, s', 'Затримка сигналу ТС, с'),
        (3, 'Enable_VV_Control', 'list', 'lst_NoYes', 'Контроль выключателя', 'Breaker supervision', 'Контроль вимикача'),
        (4, 'Gister_Angle', 'num', 'F_Angle_Res', 'Гистерезис угла, °', 'Angle hysteresis, °', 'Гістерезис кута, °'),
        (5, 'Group_Soedineni', 'list', 'lst_Group_Soed', 'Группа соединения', 'Connection group', 'Група з''єднання'),
        (6, 'LCD_Led_Allarm', 'list', 'lst_NoYes', 'Подсветка ЖКИ при аварии', 'Display light on fault', 'Підсвічування РКІ при аварії'),
        (7, 'TimeOn_Led_LCD', 'num', 'F_Sec', 'Время подсветки ЖКИ, с', 'Display light time, s', 'Час підсвічування РКІ, с'),
        (8, 'SetGroupNum', 'list', 'lst_SetGroup', 'Активная группа уставок', 'Active setting group', 'Активна група уставок'),
        (9, 'TU_Enable', 'list', 'lst_NoYes', 'Телеуправление', 'Remote control', 'Телекерування')),
     di(i, n, vt, tn, ru, en, ua) AS (VALUES
        (0, 'Inversion_DI1', 'list', 'lst_NoYes', 'Инверсия DI1', 'DI1 inverted', 'Інверсія DI1'),
        (1, 'Inversion_DI2', 'list', 'lst_NoYes', 'Инверсия DI2', 'DI2 inverted', 'Інверсія DI2'),
        (2, 'DI_T_Dempf', 'num', 'F_Time', 'Время демпфирования DI, с', 'Input debounce time, s', 'Час демпфування DI, с')),
     input(k) AS (SELECT 3 UNION ALL SELECT k + 1 FROM input WHERE k < 16),
     perinput(p, n, vt, tn, ru, en, ua) AS (VALUES
        (0, '_Options', 'structur', 'sDI_Options', 'Параметры DI', 'Options of DI', 'Параметри DI'),
        (1, 'T_Work_DI', 'num', 'F_Time', 'Время срабатывания DI', 'Operate time of DI', 'Час спрацювання DI'),
        (2, 'Action_DI_on_VD', 'list', 'lst_DI_VD', 'Действие на светодиоды DI', 'LED action of DI', 'Дія на світлодіоди DI'),
        (3, 'Action_DI_on_KL', 'bit', 'bin_KL16', 'Действие на реле DI', 'Relay action of DI', 'Дія на реле DI')),
     relay(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM relay WHERE k < 16),
     mode(j, k) AS (VALUES (0, 1), (1, 3), (2, 4), (3, 6), (4, 7), (5, 9), (6, 10), (7, 11), (8, 12), (9, 13),
        (10, 14), (11, 15), (12, 16)),
     rest(a, n, vt, tn, ru, en, ua) AS (VALUES
        (374, 'DevAdres', 'num', 'F_Adres', 'Адрес в сети', 'Network address', 'Адреса в мережі'),
        (375, 'DevSpeed', 'list', 'lst_DevSpeed', 'Скорость обмена', 'Baud rate', 'Швидкість обміну'),
        (376, 'DevInterface', 'list', 'lst_DevInterface', 'Интерфейс', 'Interface', 'Інтерфейс'),
        (377, 'WriteByNetwork', 'list', 'lst_NoYes', 'Запись уставок по сети', 'Settings written over the network', 'Запис уставок через мережу'),
        (378, 'Time_Summer_To_Winter', 'list', 'lst_NoYes', 'Переход на летнее время', 'Daylight saving time', 'Перехід на літній час'),
        (379, 'CONFIG_TimeSet', 'list', 'lst_TimeSet', 'Синхронизация времени', 'Clock synchronisation', 'Синхронізація часу'),
        (380, 'NCEVO_Asgn', 'bit', 'bin_Asgn16', 'Назначение НЦЭВО', 'NCEVO assignment', 'Призначення НЦЕВО'),
        (381, 'DI_ForKvit', 'list', 'lst_DI_None', 'Вход квитирования', 'Acknowledgement input', 'Вхід квитування'),
        (382, 'KL_Signal_Asgn', 'bit', 'bin_Asgn16', 'Назначение сигнализации', 'Signalling assignment', 'Призначення сигналізації'),
        (383, 'Osc_Time_Write', 'num', 'F_Osc_Time', 'Время записи, с', 'Recording time, s', 'Час запису, с'),
        (384, 'Osc_Time_Start', 'num', 'F_Osc_Time', 'Время предыстории, с', 'Pre-trigger time, s', 'Час передісторії, с'),
        (385, 'Src_Oscil_Run_Stypenei_Povtor', 'list', 'lst_Osc_Repeat', 'Повторный пуск', 'Repeated start', 'Повторний пуск'),
        (386, 'Src_Oscil_Run_Stypenei', 'bit', 'bin_OscStage16', 'Пуск от пуска ступеней', 'Start on stage pickup', 'Пуск від пуску ступенів'),
        (387, 'Src_Oscil_Work_Stypenei', 'bit', 'bin_OscStage16', 'Пуск от срабатывания ступеней', 'Start on stage operation', 'Пуск від спрацювання ступенів'),
        (388, 'Src_Oscil_Start_DI_Stypenei', 'bit', 'bin_DI16', 'Пуск от DI', 'Start on inputs', 'Пуск від DI'),
        (389, 'Src_Oscil_Start_DI_Stypenei2', 'bit', 'bin_DI16', 'Пуск от DI (2)', 'Start on inputs (2)', 'Пуск від DI (2)'))
SELECT n, 260 + i, -1, 3, 6, 2, 1, vt, tn, ru, en, ua FROM basic
UNION ALL SELECT n, 270 + i, -1, 3, 6, 2, 1, vt, tn, ru, en, ua FROM di
UNION ALL
SELECT CASE p WHEN 0 THEN 'DI' || k || n ELSE replace(n, '_DI', '_DI' || k) END, 273 + 4 * (k - 3) + p, -1, 3, 6,
       2, 1, vt, tn, ru || k, en || k, ua || k
FROM input, perinput
UNION ALL
SELECT 'TimeOn_KL' || k, 328 + k, -1, 3, 6, 2, 1, 'num', 'F_Time', 'Задержка включения KL' || k || ', с',
       'KL' || k || ' on delay, s', 'Затримка ввімкнення KL' || k || ', с' FROM relay
UNION ALL
SELECT 'TimeOff_KL' || k, 344 + k, -1, 3, 6, 2, 1, 'num', 'F_Time', 'Задержка отключения KL' || k || ', с',
       'KL' || k || ' off delay, s', 'Затримка вимкнення KL' || k || ', с' FROM relay
UNION ALL
SELECT 'WorkMode_KL' || k, 361 + j, -1, 3, 6, 2, 1, 'list', 'lst_KL_Mode', 'Режим работы KL' || k,
       'KL' || k || ' mode', 'Режим роботи KL' || k FROM mode
UNION ALL SELECT n, a, -1, 3, 6, 2, 1, vt, tn, ru, en, ua FROM rest;
-- Zero everywhere but the network address 5, a recording time of 3 s and the NCEVO bits 0, 1, 4 and 7.
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst)
SELECT Name, v, 1, v, 1 FROM (
    SELECT Name, CASE Name WHEN 'DevAdres' THEN X'0005' WHEN 'Osc_Time_Write' THEN X'0003'
                           WHEN 'NCEVO_Asgn' THEN X'0093' ELSE X'0000' END AS v
    FROM AddressMap WHERE Address BETWEEN 260 AND 389 ORDER BY Address);
INSERT INTO TypeList (ListName, Value, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 16),
     g(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM g WHERE k < 11),
     m(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM m WHERE k < 7),
     fixed(l, v, ru, en, ua) AS (VALUES
        ('lst_NoYes', 0, 'Нет', 'No', 'Ні'), ('lst_NoYes', 1, 'Да', 'Yes', 'Так'),
        ('lst_SetGroup', 0, '1 группа', '1 группа', '1 група'), ('lst_SetGroup', 1, '2 группа', '2 группа', '2 група'),
        ('lst_DevSpeed', 0, '9600', '9600', '9600'), ('lst_DevSpeed', 1, '19200', '19200', '19200'),
        ('lst_DevSpeed', 2, '38400', '38400', '38400'), ('lst_DevSpeed', 3, '57600', '57600', '57600'),
        ('lst_DevSpeed', 4, '115200', '115200', '115200'),
        ('lst_DevInterface', 0, 'RS-485', 'RS-485', 'RS-485'), ('lst_DevInterface', 1, 'RS-232', 'RS-232', 'RS-232'),
        ('lst_TimeSet', 0, 'Нет', 'None', 'Немає'), ('lst_TimeSet', 1, 'По сети', 'Over the network', 'Через мережу'),
        ('lst_TimeSet', 2, 'От DI', 'By input', 'Від DI'),
        ('lst_DI_None', 0, 'Нет', 'Нет', 'Немає'), ('lst_DI_VD', 0, 'Нет', 'Нет', 'Немає'),
        ('lst_KL_Mode', 0, 'Без фиксации', 'Not latched', 'Без фіксації'),
        ('lst_KL_Mode', 1, 'С фиксацией', 'Latched', 'З фіксацією'),
        ('lst_KL_Mode', 2, 'Импульсный', 'Pulse', 'Імпульсний'),
        ('lst_Osc_Repeat', 0, 'Запрещен', 'Blocked', 'Заборонено'),
        ('lst_Osc_Repeat', 1, 'Разрешен', 'Allowed', 'Дозволено'))
SELECT l, v, ru, en, ua FROM fixed
UNION ALL SELECT 'lst_DI_None', k, 'DI' || k, 'DI' || k, 'DI' || k FROM n
UNION ALL SELECT 'lst_DI_VD', k, 'VD' || k, 'VD' || k, 'VD' || k FROM n
UNION ALL SELECT 'lst_Group_Soed', k, k || ' группа', 'Group ' || k, k || ' група' FROM g
UNION ALL SELECT 'lst_DI_Mode', k, 'Режим ' || k, 'Mode ' || k, 'Режим ' || k FROM m;
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
WITH RECURSIVE bit(b) AS (SELECT 0 UNION ALL SELECT b + 1 FROM bit WHERE b < 15),
     opt(b, ru, en, ua) AS (VALUES
        (0, 'Инверсия', 'Inverted', 'Інверсія'), (1, 'Блокировка АПВ', 'Reclosing blocked', 'Блокування АПВ'),
        (2, 'Запись в журнал', 'Logged', 'Запис у журнал'), (3, 'Осциллограмма', 'Oscillogram', 'Осцилограма'),
        (4, 'Внешнее отключение', 'External trip', 'Зовнішнє вимкнення'), (5, 'Фиксация', 'Latched', 'Фіксація'),
        (6, 'Сброс индикации', 'Indication reset', 'Скидання індикації'))
SELECT 'bin_DI_Options', b, 'lst_NoYes', ru, en, ua FROM opt
UNION ALL SELECT 'bin_DI_Option15', 15, 'lst_NoYes', 'Телесигнализация', 'Telesignal', 'Телесигналізація'
UNION ALL SELECT 'bin_KL16', b, 'lst_NoYes', 'KL' || (b + 1), 'KL' || (b + 1), 'KL' || (b + 1) FROM bit
UNION ALL SELECT 'bin_DI16', b, 'lst_NoYes', 'DI' || (b + 1), 'DI' || (b + 1), 'DI' || (b + 1) FROM bit
UNION ALL SELECT 'bin_Asgn16', b, 'lst_NoYes', 'Назначение ' || b, 'Assignment ' || b, 'Призначення ' || b FROM bit
UNION ALL SELECT 'bin_OscStage16', b, 'lst_NoYes', 'Ступень ' || (b + 1), 'Stage ' || (b + 1), 'Ступінь ' || (b + 1)
FROM bit;
-- Option word of an input: option bits 0-6, the input's mode in bits 8-10, the telesignal bit 15.
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua) VALUES
    ('sDI_Options', 'Options', 0, 7, 'bit', 'bin_DI_Options', 'Параметры', 'Options', 'Параметри'),
    ('sDI_Options', 'Mode', 8, 3, 'list', 'lst_DI_Mode', 'Режим входа', 'Input mode', 'Режим входу'),
    ('sDI_Options', 'TS', 15, 1, 'bit', 'bin_DI_Option15', 'Телесигнализация', 'Telesignal', 'Телесигналізація');
-- Limits in device units; the multiplier scales them and the value.
INSERT INTO TypeNumber VALUES ('F_Coef', 0, 10000, 2, 0, 1, 0.01, NULL);
INSERT INTO TypeNumber VALUES ('F_Time', 0, 10000, 2, 0, 1, 0.01, NULL);
INSERT INTO TypeNumber VALUES ('F_Angle_Res', 0, 30, 2, 0, 1, 1, NULL);
INSERT INTO TypeNumber VALUES ('F_Sec', 0, 3600, 2, 0, 1, 1, NULL);
INSERT INTO TypeNumber VALUES ('F_Adres', 1, 247, 2, 0, 1, 1, NULL);
INSERT INTO TypeNumber VALUES ('F_Osc_Time', 0, 10, 2, 0, 1, 1, NULL);
-- The configuration tab's captions: its tabs, the input and group boxes and the pages' own.
INSERT INTO Language (FormName, ElementName, Name, Ru, En, Ua)
WITH RECURSIVE tag(t) AS (SELECT 0 UNION ALL SELECT t + 1 FROM tag WHERE t < 15)
SELECT 'TfrmConfigDIVS5', 'grpBaseTag' || t, 'Caption',
       CASE t WHEN 0 THEN 'DI1, DI2' WHEN 8 THEN 'Общие' ELSE 'DI' || (CASE WHEN t < 8 THEN t + 2 ELSE t + 1 END) END,
       CASE t WHEN 0 THEN 'DI1, DI2' WHEN 8 THEN 'Common' ELSE 'DI' || (CASE WHEN t < 8 THEN t + 2 ELSE t + 1 END) END,
       CASE t WHEN 0 THEN 'DI1, DI2' WHEN 8 THEN 'Загальні' ELSE 'DI' || (CASE WHEN t < 8 THEN t + 2 ELSE t + 1 END) END
FROM tag;
INSERT INTO Language (FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('TfrmConfigVS5', 'tsBasic', 'Caption', 'Общие настройки', 'General', 'Загальні налаштування'),
    ('TfrmConfigVS5', 'tsDI', 'Caption', 'Входы DI', 'Inputs DI', 'Входи DI'),
    ('TfrmConfigVS5', 'tsKL', 'Caption', 'Выходы KL', 'Outputs KL', 'Виходи KL'),
    ('TfrmConfigVS5', 'tsConnect', 'Caption', 'Связь', 'Communication', 'Зв''язок'),
    ('TfrmConfigVS5', 'tsDT', 'Caption', 'Дата и время', 'Date and time', 'Дата і час'),
    ('TfrmConfigVS5', 'tsNCEVO', 'Caption', 'НЦЭВО', 'NCEVO', 'НЦЕВО'),
    ('TfrmConfigVS5', 'tsKvit', 'Caption', 'Квитирование', 'Acknowledgement', 'Квитування'),
    ('TfrmConfigVS5', 'tsSignal', 'Caption', 'Сигнализация', 'Signalling', 'Сигналізація'),
    ('TfrmConfigVS5', 'tsStationFider', 'Caption', 'Название станции/присоед.', 'Substation/feeder', 'Назва станції/приєдн.'),
    ('TfrmConfigVS5', 'tsOscilParams', 'Caption', 'Параметры осциллографа', 'Oscillograph', 'Параметри осцилографа'),
    ('TfrmConfigKL', 'grpBaseTimeOn', 'Caption', 'Задержка включения', 'On delay', 'Затримка ввімкнення'),
    ('TfrmConfigKL', 'grpBaseTimeOff', 'Caption', 'Задержка отключения', 'Off delay', 'Затримка вимкнення'),
    ('TfrmConfigKL', 'grpBaseTypeWork', 'Caption', 'Режим работы', 'Mode', 'Режим роботи'),
    ('TfrmConfigOscil', 'grpBaseOscilTime', 'Caption', 'Время', 'Times', 'Час'),
    ('TfrmConfigOscil', 'grpStart', 'Caption', 'Пуск от пуска ступеней', 'Start on pickup', 'Пуск від пуску ступенів'),
    ('TfrmConfigOscil', 'grpBaseOscilDIStupeni', 'Caption', 'Пуск от DI', 'Start on inputs', 'Пуск від DI'),
    ('TfrmConfigOscil', 'grpBaseObshie', 'Caption', 'Общие', 'Common', 'Загальні'),
    ('TfrmConfigOscil', 'grpPusk', 'Caption', 'Пуск от срабатывания', 'Start on operation', 'Пуск від спрацювання'),
    ('TfrmConfigOscil', 'grpBaseOscilDIStupeni2', 'Caption', 'Пуск от DI (продолжение)', 'Start on inputs (more)', 'Пуск від DI (продовження)'),
    ('TfrmConfigBasicVS5', 'TfrmConfigBasicVS5', 'Caption', 'Общие настройки', 'General', 'Загальні налаштування'),
    ('TfrmConfigDIVS5', 'TfrmConfigDIVS5', 'Caption', 'Входы DI', 'Inputs DI', 'Входи DI'),
    ('TfrmConfigKLVS5', 'TfrmConfigKLVS5', 'Caption', 'Выходы KL', 'Outputs KL', 'Виходи KL'),
    ('TfrmConfigConnectVS5', 'TfrmConfigConnectVS5', 'Caption', 'Связь', 'Communication', 'Зв''язок'),
    ('TfrmConfigDTVS5', 'TfrmConfigDTVS5', 'Caption', 'Дата и время', 'Date and time', 'Дата і час'),
    ('TfrmConfigNCEVOVS5', 'TfrmConfigNCEVOVS5', 'Caption', 'НЦЭВО', 'NCEVO', 'НЦЕВО'),
    ('TfrmConfigKvitVS5', 'TfrmConfigKvitVS5', 'Caption', 'Квитирование', 'Acknowledgement', 'Квитування'),
    ('TfrmConfigSignalVS5', 'TfrmConfigSignalVS5', 'Caption', 'Сигнализация', 'Signalling', 'Сигналізація'),
    ('TfrmConfigStatFiderVS5', 'TfrmConfigStatFiderVS5', 'Caption', 'Название станции/присоед.', 'Substation/feeder', 'Назва станції/приєдн.'),
    ('TfrmConfigOscil', 'TfrmConfigOscil', 'Caption', 'Параметры осциллографа', 'Oscillograph', 'Параметри осцилографа');
-- The protection stages of the two setting groups: register <stage>_<g>_<name> (the LED register
-- Action_<stage>_<g>_VD) at 0x200 + 0x100*(g-1) + the stage's base + position, one 2-byte word each:
-- MTZ1-4 from 0x00 by 16, ZNZ1-2 from 0x40, OBR1-2 from 0x60, DO1 0x80, DT1 0x90, APV1 0xA0, APV2 0xA8 and
-- the breaker failure 0xAC (its stage number 1 in both groups). Every one belongs to the whole settings.
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH grp(g) AS (VALUES (1), (2)),
     stage(fam, code, s, base) AS (VALUES
        ('MTZ', 'MTZ', 1, 0), ('MTZ', 'MTZ', 2, 16), ('MTZ', 'MTZ', 3, 32), ('MTZ', 'MTZ', 4, 48),
        ('ZNZ', 'ZNZ', 1, 64), ('ZNZ', 'ZNZ', 2, 80), ('OBR', 'OBR', 1, 96), ('OBR', 'OBR', 2, 112),
        ('DO', 'DO', 1, 128), ('DT', 'DT', 1, 144), ('APV1', 'APV', 1, 160), ('APV2', 'APV', 2, 168),
        ('UROV', 'UROV', 1, 172)),
     item(n, vt, tn, ru, en, ua) AS (VALUES
        ('Work', 'list', 'lst_OffOn', 'Работа ступени', 'Stage', 'Робота ступеня'),
        ('ZNZWork', 'list', 'lst_ZNZ_Work', 'Работа ступени', 'Stage', 'Робота ступеня'),
        ('DI_Block', 'bit', 'bin_DI16', 'Блокировка от DI', 'Blocking by inputs', 'Блокування від DI'),
        ('I_Work', 'num', 'F4_I_MTZ', 'Ток срабатывания, А', 'Pickup current, A', 'Струм спрацювання, А'),
        ('ZNZI_Work', 'num', 'F4_I_ZNZ_Work_1', 'Ток срабатывания, А', 'Pickup current, A', 'Струм спрацювання, А'),
        ('T_Work', 'num', 'F_Time', 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с'),
        ('Char', 'list', 'F3_Bit_in_list_MTZ_Char', 'Характеристика', 'Characteristic', 'Характеристика'),
        ('Accel', 'list', 'lst_OffOn', 'Ускорение', 'Acceleration', 'Прискорення'),
        ('T_Accel', 'num', 'F_Time', 'Время ускорения, с', 'Acceleration time, s', 'Час прискорення, с'),
        ('Block2H', 'list', 'lst_OffOn', 'Блокировка по 2-й гармонике', 'Second harmonic blocking',
            'Блокування за 2-ю гармонікою'),
        ('UstBlocI2', 'num', 'F_Harm_Block', 'Уставка блокировки по 2-й гармонике, %', 'Second harmonic level, %',
            'Уставка блокування за 2-ю гармонікою, %'),
        ('Block5H', 'list', 'lst_OffOn', 'Блокировка по 5-й гармонике', 'Fifth harmonic blocking',
            'Блокування за 5-ю гармонікою'),
        ('UstBlocI5', 'num', 'F_Harm_Block', 'Уставка блокировки по 5-й гармонике, %', 'Fifth harmonic level, %',
            'Уставка блокування за 5-ю гармонікою, %'),
        ('StartI_Work', 'num', 'F_Diff_Start', 'Начальный ток срабатывания, Iном', 'Initial pickup, In',
            'Початковий струм спрацювання, Iном'),
        ('It_tormoz', 'num', 'F_Diff_Brake', 'Ток начала торможения, Iном', 'Braking start current, In',
            'Струм початку гальмування, Iном'),
        ('Coef_Tormiz', 'num', 'F_Diff_Coef', 'Коэффициент торможения', 'Braking factor', 'Коефіцієнт гальмування'),
        ('Coef_Tormiz_Razpred', 'num', 'F_Diff_Coef', 'Коэффициент торможения при распределении',
            'Braking factor, distributed', 'Коефіцієнт гальмування при розподілі'),
        ('APV_Run', 'list', 'lst_OffOn', 'Пуск АПВ', 'Reclosing start', 'Пуск АПВ'),
        ('KL_UROV', 'bit', 'bin_KL16', 'Реле УРОВ', 'Breaker failure relays', 'Реле ПРВВ'),
        ('KL_LZSH', 'bit', 'bin_KL16', 'Реле ЛЗШ', 'Bus protection relays', 'Реле ЛЗШ'),
        ('KL_Work', 'bit', 'bin_KL16', 'Реле срабатывания', 'Trip relays', 'Реле спрацювання'),
        ('Operation', 'list', 'lst_Direction', 'Направленность', 'Direction', 'Спрямованість'),
        ('Maxmumset', 'num', 'F_Angle', 'Угол макс. чувствительности, °', 'Max. sensitivity angle, °',
            'Кут макс. чутливості, °'),
        ('Angle_wight', 'num', 'F_Angle_Width', 'Ширина сектора, °', 'Sector width, °', 'Ширина сектора, °'),
        ('Run_U', 'list', 'lst_OffOn', 'Пуск по напряжению', 'Voltage start', 'Пуск за напругою'),
        ('T_Ready', 'num', 'F_Time', 'Время готовности, с', 'Reclaim time, s', 'Час готовності, с'),
        ('ChAPV', 'list', 'lst_OffOn', 'ЧАПВ', 'Frequency reclosing', 'ЧАПВ'),
        ('VD', 'list', 'lst_DI_VD', 'Действие на светодиоды', 'LED action', 'Дія на світлодіоди')),
     pos(fam, p, n) AS (VALUES
        ('MTZ', 0, 'Work'), ('MTZ', 1, 'DI_Block'), ('MTZ', 2, 'I_Work'), ('MTZ', 3, 'T_Work'), ('MTZ', 4, 'Char'),
        ('MTZ', 5, 'Accel'), ('MTZ', 6, 'T_Accel'), ('MTZ', 7, 'Block2H'), ('MTZ', 8, 'APV_Run'),
        ('MTZ', 9, 'KL_UROV'), ('MTZ', 10, 'KL_LZSH'), ('MTZ', 11, 'KL_Work'), ('MTZ', 12, 'VD'),
        ('ZNZ', 0, 'ZNZWork'), ('ZNZ', 1, 'DI_Block'), ('ZNZ', 2, 'ZNZI_Work'), ('ZNZ', 3, 'T_Work'),
        ('ZNZ', 4, 'APV_Run'), ('ZNZ', 5, 'KL_UROV'), ('ZNZ', 6, 'KL_LZSH'), ('ZNZ', 7, 'KL_Work'),
        ('ZNZ', 8, 'Operation'), ('ZNZ', 9, 'Maxmumset'), ('ZNZ', 10, 'Angle_wight'), ('ZNZ', 11, 'Run_U'),
        ('ZNZ', 12, 'VD'),
        ('OBR', 0, 'Work'), ('OBR', 1, 'DI_Block'), ('OBR', 2, 'I_Work'), ('OBR', 3, 'T_Work'), ('OBR', 4, 'Char'),
        ('OBR', 5, 'APV_Run'), ('OBR', 6, 'KL_UROV'), ('OBR', 7, 'KL_LZSH'), ('OBR', 8, 'KL_Work'), ('OBR', 9, 'VD'),
        ('DO', 0, 'Work'), ('DO', 1, 'DI_Block'), ('DO', 2, 'I_Work'), ('DO', 3, 'T_Work'), ('DO', 4, 'Block2H'),
        ('DO', 5, 'UstBlocI2'), ('DO', 6, 'Block5H'), ('DO', 7, 'UstBlocI5'), ('DO', 8, 'APV_Run'),
        ('DO', 9, 'KL_UROV'), ('DO', 10, 'KL_LZSH'), ('DO', 11, 'KL_Work'), ('DO', 12, 'VD'),
        ('DT', 0, 'Work'), ('DT', 1, 'DI_Block'), ('DT', 2, 'StartI_Work'), ('DT', 3, 'It_tormoz'),
        ('DT', 4, 'T_Work'), ('DT', 5, 'Coef_Tormiz'), ('DT', 6, 'Coef_Tormiz_Razpred'), ('DT', 7, 'Block2H'),
        ('DT', 8, 'UstBlocI2'), ('DT', 9, 'Block5H'), ('DT', 10, 'UstBlocI5'), ('DT', 11, 'APV_Run'),
        ('DT', 12, 'KL_UROV'), ('DT', 13, 'KL_LZSH'), ('DT', 14, 'KL_Work'), ('DT', 15, 'VD'),
        ('APV1', 0, 'Work'), ('APV1', 1, 'DI_Block'), ('APV1', 2, 'T_Ready'), ('APV1', 3, 'T_Work'),
        ('APV1', 4, 'ChAPV'), ('APV1', 5, 'VD'),
        ('APV2', 0, 'Work'), ('APV2', 1, 'T_Work'),
        ('UROV', 0, 'T_Work'), ('UROV', 1, 'VD'))
SELECT CASE pos.n WHEN 'VD' THEN 'Action_' || code || s || '_' || g || '_VD'
                  ELSE code || s || '_' || g || '_' || replace(pos.n, 'ZNZ', '') END,
       512 + 256 * (g - 1) + base + p, -1, 3, 16, 2, 1, vt, tn, ru, en, ua
FROM grp, stage JOIN pos USING (fam) JOIN item ON item.n = pos.n ORDER BY g, base, p;
-- In service, 5.00 A (the earth-fault stages out of service, 0.50 A, at 45° with a 60° sector), 1.00 s and
-- relay 4 for the breaker failure; zero elsewhere.
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst)
SELECT Name, v, 1, v, 1 FROM (
    SELECT Name, CASE
            WHEN Name LIKE 'ZNZ%\_Work' ESCAPE '\' AND Name NOT LIKE '%\_T\_Work' ESCAPE '\'
                 AND Name NOT LIKE '%\_I\_Work' ESCAPE '\' THEN X'0000'
            WHEN Name LIKE 'ZNZ%\_I\_Work' ESCAPE '\' THEN X'0032'
            WHEN Name LIKE '%\_I\_Work' ESCAPE '\' THEN X'01F4'
            WHEN Name LIKE '%\_T\_Work' ESCAPE '\' THEN X'0064'
            WHEN Name LIKE '%\_KL\_UROV' ESCAPE '\' THEN X'0008'
            WHEN Name LIKE '%\_Maxmumset' ESCAPE '\' THEN X'002D'
            WHEN Name LIKE '%\_Angle\_wight' ESCAPE '\' THEN X'003C'
            WHEN Name LIKE '%\_Work' ESCAPE '\' AND Name NOT LIKE '%\_KL\_Work' ESCAPE '\'
                 AND Name NOT LIKE '%StartI\_Work' ESCAPE '\' THEN X'0001'
            ELSE X'0000' END AS v
    FROM AddressMap WHERE Address BETWEEN 512 AND 1023 ORDER BY Address);
INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES
    ('lst_OffOn', 0, 'Выведена', 'Off', 'Виведена'), ('lst_OffOn', 1, 'Введена', 'On', 'Введена'),
    ('lst_ZNZ_Work', 0, 'Выведена', 'Off', 'Виведена'), ('lst_ZNZ_Work', 1, '3I0', '3I0', '3I0'),
    ('lst_ZNZ_Work', 2, '3I0 напр.', '3I0 dir.', '3I0 напр.'),
    ('F3_Bit_in_list_MTZ_Char', 0, 'Независимая', 'Definite time', 'Незалежна'),
    ('F3_Bit_in_list_MTZ_Char', 1, 'Зависимая', 'Inverse time', 'Залежна'),
    ('lst_Direction', 0, 'Ненаправленная', 'Non-directional', 'Неспрямована'),
    ('lst_Direction', 1, 'Направленная', 'Directional', 'Спрямована');
-- Limits in device units; the multiplier scales them and the value. The two other current ranges of the
-- earth-fault stages are loaded when their mode is chosen.
INSERT INTO TypeNumber VALUES ('F4_I_MTZ', 5, 15000, 2, 0, 1, 0.01, NULL);
INSERT INTO TypeNumber VALUES ('F4_I_ZNZ_Work_1', 1, 200, 2, 0, 1, 0.01, NULL);
INSERT INTO TypeNumber VALUES ('F4_I_ZNZ_Work_2', 1, 200, 2, 0, 1, 0.1, NULL);
INSERT INTO TypeNumber VALUES ('F4_I_ZNZ_Work_3', 1, 200, 2, 0, 1, 1, NULL);
INSERT INTO TypeNumber VALUES ('F_Angle', -180, 180, 2, 0, 1, 1, NULL);
INSERT INTO TypeNumber VALUES ('F_Angle_Width', 10, 180, 2, 0, 1, 1, NULL);
INSERT INTO TypeNumber VALUES ('F_Harm_Block', 5, 50, 2, 0, 1, 1, NULL);
INSERT INTO TypeNumber VALUES ('F_Diff_Start', 10, 200, 2, 0, 1, 0.01, NULL);
INSERT INTO TypeNumber VALUES ('F_Diff_Brake', 50, 500, 2, 0, 1, 0.01, NULL);
INSERT INTO TypeNumber VALUES ('F_Diff_Coef', 10, 90, 2, 0, 1, 0.01, NULL);
-- The settings tab: its group tabs, the stage tabs of each group and the stage pages' captions.
INSERT INTO Language (FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('TfrmSettingsVS5', 'tsSettings1Ust', 'Caption', '1 группа уставок', 'Setting group 1', '1 група уставок'),
    ('TfrmSettingsVS5', 'tsSettings2Ust', 'Caption', '2 группа уставок', 'Setting group 2', '2 група уставок'),
    ('TfrmSettings1Ust', 'UROVCapt', 'Caption', 'Реле УРОВ', 'Breaker failure relays', 'Реле ПРВВ'),
    ('TfrmSettings1Ust', 'LeshCapt', 'Caption', 'Реле ЛЗШ', 'Bus protection relays', 'Реле ЛЗШ'),
    ('TfrmSettings1Ust', 'WorkCaption', 'Caption', 'Реле срабатывания', 'Trip relays', 'Реле спрацювання'),
    ('TfrmSettings1Ust', 'NapravCapt', 'Caption', 'Направленность', 'Direction', 'Спрямованість'),
    ('TfrmSettings1Ust', 'CircleCapt', 'Caption', 'Характеристика', 'Characteristic', 'Характеристика'),
    ('TfrmSettingsMTZ1_1', 'grpBaseTag1', 'Caption', 'Блокировка от дискретных входов', 'Blocking by inputs',
        'Блокування від дискретних входів'),
    ('Except_msg', 'exmsg', 'NotComponentControll', 'Нет элементов управления', 'No controls on the page',
        'Немає елементів керування');
INSERT INTO Language (FormName, ElementName, Name, Ru, En, Ua)
WITH win(w) AS (VALUES ('TfrmSubSettingsVS5Ust1'), ('TfrmSubSettingsVS5Ust2')),
     tab(t, ru, en, ua) AS (VALUES
        ('tsMTZ1', 'МТЗ 1', 'MTZ 1', 'МСЗ 1'), ('tsMTZ2', 'МТЗ 2', 'MTZ 2', 'МСЗ 2'),
        ('tsMTZ3', 'МТЗ 3', 'MTZ 3', 'МСЗ 3'), ('tsMTZ4', 'МТЗ 4', 'MTZ 4', 'МСЗ 4'),
        ('tsZNZ1', 'ЗНЗ 1', 'ZNZ 1', 'ЗНЗ 1'), ('tsZNZ2', 'ЗНЗ 2', 'ZNZ 2', 'ЗНЗ 2'),
        ('tsOBR1', 'ОБР 1', 'OBR 1', 'ОБР 1'), ('tsOBR2', 'ОБР 2', 'OBR 2', 'ОБР 2'),
        ('tsDO1', 'ДО', 'DO', 'ДВ'), ('tsDT1', 'ДТ', 'DT', 'ДТ'),
        ('tsAPV1', 'АПВ 1', 'APV 1', 'АПВ 1'), ('tsAPV2', 'АПВ 2', 'APV 2', 'АПВ 2'),
        ('tsUROV1', 'УРОВ', 'UROV', 'ПРВВ'))
SELECT w, t, 'Caption', ru, en, ua FROM win, tab;
-- The measurement tab. Status words from 0x0400, one 2-byte bit-name word each: inputs, the word of inputs
-- 17-18 and LEDs 17-18, relays, LEDs, LED colours, protection start and operation and the setting group
-- each protection works with.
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
INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES
    ('lst_WSG', 0, '1 гр.', '1 gr.', '1 гр.'), ('lst_WSG', 1, '2 гр.', '2 gr.', '2 гр.');
INSERT INTO AddressMap VALUES
    ('MEAS_DI', 1024, -1, 3, 0, 2, 1, 'bit', 'bin_MEAS_DI', 'Дискретные входы', 'Discrete inputs', 'Дискретні входи'),
    ('MEAS_HV', 1025, -1, 3, 0, 2, 1, 'bit', 'bin_MEAS_HV', 'Входы 17-18, светодиоды 17-18', 'Inputs 17-18, LEDs 17-18', 'Входи 17-18, світлодіоди 17-18'),
    ('MEAS_KL', 1026, -1, 3, 0, 2, 1, 'bit', 'bin_MEAS_KL', 'Выходные реле', 'Output relays', 'Вихідні реле'),
    ('MEAS_VD', 1027, -1, 3, 0, 2, 1, 'bit', 'bin_MEAS_VD', 'Светодиоды', 'LEDs', 'Світлодіоди'),
    ('VD_Colors', 1028, -1, 3, 0, 2, 1, 'bit', 'bin_VD_Colors', 'Цвета светодиодов', 'LED colours', 'Кольори світлодіодів'),
    ('Prot_Start', 1029, -1, 3, 0, 2, 1, 'bit', 'bin_Prot', 'Пуск защит', 'Protection start', 'Пуск захистів'),
    ('Prot_Work', 1030, -1, 3, 0, 2, 1, 'bit', 'bin_Prot', 'Срабатывание защит', 'Protection operation', 'Спрацювання захистів'),
    ('Work_Set_Group', 1031, -1, 3, 0, 2, 1, 'bit', 'bin_WSG', 'Рабочая группа уставок', 'Active setting group', 'Робоча група уставок');
-- The vector diagram's sixteen registers from 0x0410: currents and 3U0 in hundredths, the two angles of the
-- zero sequence signed degrees (a word outside -180..180 means the relay has no angle).
INSERT INTO TypeNumber VALUES ('F_Meas_I', 0, 65535, 2, 0, 1, 0.01, NULL);
INSERT INTO TypeNumber VALUES ('F_Meas_U', 0, 65535, 2, 0, 1, 0.01, NULL);
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH v(n, name, type, ru, en, ua) AS (VALUES
    (0, 'Meas_Ia_vn', 'F_Meas_I', 'Ia ВН', 'Ia HV', 'Ia ВН'),
    (1, 'Meas_Ib_vn', 'F_Meas_I', 'Ib ВН', 'Ib HV', 'Ib ВН'),
    (2, 'Meas_Ic_vn', 'F_Meas_I', 'Ic ВН', 'Ic HV', 'Ic ВН'),
    (3, 'Meas_Ia_nn', 'F_Meas_I', 'Ia НН', 'Ia LV', 'Ia НН'),
    (4, 'Meas_Ib_nn', 'F_Meas_I', 'Ib НН', 'Ib LV', 'Ib НН'),
    (5, 'Meas_Ic_nn', 'F_Meas_I', 'Ic НН', 'Ic LV', 'Ic НН'),
    (6, 'Meas_3I0_meas', 'F_Meas_I', '3I0 измеренный', '3I0 measured', '3I0 виміряний'),
    (7, 'Meas_3I0_calc', 'F_Meas_I', '3I0 расчётный', '3I0 calculated', '3I0 розрахунковий'),
    (8, 'Meas_I2_vn', 'F_Meas_I', 'I2 ВН', 'I2 HV', 'I2 ВН'),
    (9, 'Meas_I2_nn', 'F_Meas_I', 'I2 НН', 'I2 LV', 'I2 НН'),
    (10, 'Meas_I_da', 'F_Meas_I', 'Ida', 'Ida', 'Ida'),
    (11, 'Meas_I_db', 'F_Meas_I', 'Idb', 'Idb', 'Idb'),
    (12, 'Meas_I_dc', 'F_Meas_I', 'Idc', 'Idc', 'Idc'),
    (13, 'Meas_3U0', 'F_Meas_U', '3U0', '3U0', '3U0'),
    (14, 'Meas_I0mU0', 'F_Angle', 'Угол 3I0 изм. к 3U0', 'Angle of measured 3I0 to 3U0', 'Кут 3I0 вим. до 3U0'),
    (15, 'Meas_I0cU0', 'F_Angle', 'Угол 3I0 расч. к 3U0', 'Angle of calculated 3I0 to 3U0', 'Кут 3I0 розр. до 3U0'))
SELECT name, 1040 + n, -1, 3, 0, 2, 1, 'num', type, ru, en, ua FROM v;
-- The relay's clock from 0x0430: year - 2000 and month, day and hour, minute and second, milliseconds.
INSERT INTO AddressMap VALUES
    ('Meas_DateTime_YearMonth', 1072, -1, 3, 16, 2, 1, 'none', '', 'Год, месяц', 'Year, month', 'Рік, місяць'),
    ('Meas_DateTime_DayHour', 1073, -1, 3, 16, 2, 1, 'none', '', 'День, час', 'Day, hour', 'День, година'),
    ('Meas_DateTime_MinSec', 1074, -1, 3, 16, 2, 1, 'none', '', 'Минуты, секунды', 'Minutes, seconds', 'Хвилини, секунди'),
    ('Meas_DateTime_Milisec', 1075, -1, 3, 16, 2, 1, 'none', '', 'Миллисекунды', 'Milliseconds', 'Мілісекунди');
-- Remote control from 0x0440: two-byte commands, FF 00 (on) or 00 00 (off); TU_Oscil_Start reads 1 while
-- a recording runs.
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE kl(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM kl WHERE n < 16)
SELECT printf('TU_KL%02d', n), 1087 + n, -1, 3, 6, 2, 1, 'none', '', 'ТУ реле ' || n, 'Relay ' || n || ' command',
       'ТК реле ' || n FROM kl;
INSERT INTO AddressMap VALUES
    ('TU_Kvit', 1104, -1, 3, 6, 2, 1, 'none', '', 'ТУ квитирование', 'Acknowledge command', 'ТК квитування'),
    ('TU_Oscil_Start', 1105, -1, 3, 6, 2, 1, 'none', '', 'ТУ пуск осциллографа', 'Oscillograph start command', 'ТК пуск осцилографа');
-- The emulated relay: inputs 1, 3 and 17, relays 1 and 3, LEDs 1, 2 and 8 (LED 1 green), protections 1 and 3
-- started, 1 operated; 3I0 measured 1.50 at 87°, 3I0 calculated 1.00 without angle, Ia HV 5.00; the clock
-- 2025-01-02 03:04:05.500.
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst) VALUES
    ('MEAS_DI', X'0005', 1, NULL, 0),
    ('MEAS_HV', X'0100', 1, NULL, 0),
    ('MEAS_KL', X'0005', 1, NULL, 0),
    ('MEAS_VD', X'0083', 1, NULL, 0),
    ('VD_Colors', X'0001', 1, NULL, 0),
    ('Prot_Start', X'0005', 1, NULL, 0),
    ('Prot_Work', X'0001', 1, NULL, 0),
    ('Work_Set_Group', X'0000', 1, NULL, 0),
    ('Meas_Ia_vn', X'01F4', 1, NULL, 0),
    ('Meas_3I0_meas', X'0096', 1, NULL, 0),
    ('Meas_I0mU0', X'0057', 1, NULL, 0),
    ('Meas_3I0_calc', X'0064', 1, NULL, 0),
    ('Meas_I0cU0', X'7FFF', 1, NULL, 0),
    ('Meas_DateTime_YearMonth', X'1901', 1, NULL, 0),
    ('Meas_DateTime_DayHour', X'0203', 1, NULL, 0),
    ('Meas_DateTime_MinSec', X'0405', 1, NULL, 0),
    ('Meas_DateTime_Milisec', X'01F4', 1, NULL, 0),
    ('TU_Kvit', X'0000', 1, NULL, 0),
    ('TU_Oscil_Start', X'0000', 1, NULL, 0);
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst)
SELECT Name, X'0000', 1, NULL, 0 FROM AddressMap
WHERE (Address BETWEEN 1040 AND 1055 OR Address BETWEEN 1088 AND 1103)
  AND Name NOT IN (SELECT RegName FROM RegData);
-- The protection status grid: "register = caption" columns ("-" has no register), "bit = caption" rows.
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
	8 = ДО
	9 = ДТ
	10 = АПВ
	11 = УРОВ
', 'protection status grid');
INSERT INTO Language (FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('TfrmMeasurementVS5', '-', 'Caption', 'Измерения', 'Measurements', 'Вимірювання'),
    ('frmDIStatus', '-', 'Caption', 'Дискретные входы', 'Discrete inputs', 'Дискретні входи'),
    ('frmKLStatus', '-', 'Caption', 'Выходные реле', 'Output relays', 'Вихідні реле'),
    ('frmVDStatus', '-', 'Caption', 'Светодиоды', 'LEDs', 'Світлодіоди'),
    ('TKV61_RK5_ProtectStatus', '-', 'Caption', 'Состояние защит', 'Protection status', 'Стан захистів'),
    ('TUpdDateTimeFrame', '-', 'Caption', 'Часы устройства', 'Device clock', 'Годинник пристрою'),
    ('TKV61VS5_frmChart', '-', 'Caption', 'Векторная диаграмма', 'Vector diagram', 'Векторна діаграма'),
    ('TKV61VS5_frmChart', 'GrpTreeProps', 'ItemCapt', 'Канал|Значение', 'Channel|Value', 'Канал|Значення'),
    ('TfrmTUVS5', '-', 'Caption', 'ТУ', 'Remote control', 'ТК'),
    ('TfrmTUVS5', '-', 'Hint', 'Телеуправление', 'Remote control', 'Телекерування'),
    ('TfrmTUVS5', 'grpKvit', 'Caption', 'Квитирование:', 'Acknowledge:', 'Квитування:'),
    ('TfrmTUVS5', 'btnKvit', 'Caption', 'Сквитировать', 'Acknowledge', 'Сквитувати'),
    ('TfrmTUVS5', 'grpOscil', 'Caption', 'Осцилограф:', 'Oscillograph:', 'Осцилограф:'),
    ('TfrmTUVS5', 'btnOscilStart', 'Caption', 'Запись', 'Record', 'Запис'),
    ('TfrmTUVS5', 'TWriteOsc', 'NormValue', 'Tзаписи: %.0f с', 'Trec: %.0f s', 'Tзапису: %.0f с'),
    ('TfrmTUVS5', 'TWriteOsc', 'EmptyValue', 'Tзаписи: %s с', 'Trec: %s s', 'Tзапису: %s с'),
    ('Sys_msg', 'sysmsg', 'mIvn', 'Iвн', 'Ihv', 'Iвн'),
    ('Sys_msg', 'sysmsg', 'mIavn', 'Ia вн', 'Ia hv', 'Ia вн'),
    ('Sys_msg', 'sysmsg', 'mIbvn', 'Ib вн', 'Ib hv', 'Ib вн'),
    ('Sys_msg', 'sysmsg', 'mIcvn', 'Ic вн', 'Ic hv', 'Ic вн'),
    ('Sys_msg', 'sysmsg', 'mInn', 'Iнн', 'Ilv', 'Iнн'),
    ('Sys_msg', 'sysmsg', 'mIann', 'Ia нн', 'Ia lv', 'Ia нн'),
    ('Sys_msg', 'sysmsg', 'mIbnn', 'Ib нн', 'Ib lv', 'Ib нн'),
    ('Sys_msg', 'sysmsg', 'mIcnn', 'Ic нн', 'Ic lv', 'Ic нн'),
    ('Sys_msg', 'sysmsg', 'm3Io', '3I0', '3I0', '3I0'),
    ('Sys_msg', 'sysmsg', 'mI2', 'I2', 'I2', 'I2'),
    ('Sys_msg', 'sysmsg', 'mI2vn', 'I2 вн', 'I2 hv', 'I2 вн'),
    ('Sys_msg', 'sysmsg', 'mI2nn', 'I2 нн', 'I2 lv', 'I2 нн'),
    ('Sys_msg', 'sysmsg', 'mId', 'Id', 'Id', 'Id'),
    ('Sys_msg', 'sysmsg', 'mIda', 'Ida', 'Ida', 'Ida'),
    ('Sys_msg', 'sysmsg', 'mIdb', 'Idb', 'Idb', 'Idb'),
    ('Sys_msg', 'sysmsg', 'mIdc', 'Idc', 'Idc', 'Idc'),
    ('Sys_msg', 'sysmsg', 'mfrmChart3Iom', '3I0 изм.', '3I0 meas.', '3I0 вим.'),
    ('Sys_msg', 'sysmsg', 'mfrmChart3Ioc', '3I0 расч.', '3I0 calc.', '3I0 розр.'),
    ('Except_msg', 'exmsg', 'eKLName', 'Нет кнопки реле (KL', 'No relay button (KL', 'Немає кнопки реле (KL'),
    ('Except_msg', 'exmsg', 'eNotInTree', 'Канала нет в дереве: ', 'Channel not in the tree: ', 'Каналу немає в дереві: '),
    ('Except_msg', 'exmsg', 'eNotParrentTree', 'Нет родительского узла: ', 'No parent node: ', 'Немає батьківського вузла: '),
    ('Except_msg', 'exmsg', 'eEmptyDataTree', 'Узел без данных канала', 'Node without channel data', 'Вузол без даних каналу'),
    ('Except_msg', 'exmsg', 'eNotRegLetter', 'Регистра нет в группе: ', 'Register not in the group: ', 'Регістра немає в групі: '),
    ('Except_msg', 'exmsg', 'eNotRegInList', 'Регистра нет в списке: ', 'Register not in the list: ', 'Регістра немає в списку: '),
    ('Except_msg', 'exmsg', 'eChNotAssigned', 'Канал не назначен', 'Channel not assigned', 'Канал не призначено');

-- The oscillograms and logs of the relay. The 23-byte oscillogram header and the 60-byte phasor record by
-- bit offset and size, the COMTRADE configuration templates of the twelve-channel layout in the three
-- languages, two stored oscillograms for the emulated relay (written by tools/rk5_oscil_bindata.py --vs5),
-- the 70-byte alarm record and the 16-byte event record with their lists, and the pages' texts.
INSERT INTO TypeNumber VALUES ('OSC_NUM_W', 0, 65535, 2, 0, 1, 1, NULL);
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua) VALUES
    ('OscilInfo', 'Number', 0, 8, 'none', '', '№', 'No.', '№'),
    ('OscilInfo', 'Records', 8, 16, 'num', 'OSC_NUM_W', 'Записей', 'Records', 'Записів'),
    ('OscilInfo', 'Ktt_vn', 24, 16, 'num', 'OSC_NUM_W', 'Ктт вн', 'CT ratio HV', 'Ктс вн'),
    ('OscilInfo', 'Ktt_nn', 40, 16, 'num', 'OSC_NUM_W', 'Ктт нн', 'CT ratio LV', 'Ктс нн'),
    ('OscilInfo', 'Ktt0', 56, 16, 'num', 'OSC_NUM_W', 'Ктт0', 'CT0 ratio', 'Ктс0'),
    ('OscilInfo', 'Ktn', 72, 16, 'num', 'OSC_NUM_W', 'Ктн', 'VT ratio', 'Ктн'),
    ('OscilInfo', 'TBefore', 88, 16, 'num', 'OSC_NUM_W', 'Предыстория, мс', 'Pre-trigger, ms', 'Передісторія, мс'),
    ('OscilInfo', 'DateTime', 104, 64, 'none', '', 'Дата и время', 'Date and time', 'Дата і час'),
    ('OscilInfo', 'Source', 168, 16, 'num', 'OSC_NUM_W', 'Источник', 'Source', 'Джерело'),
    ('OscilData', 'Freq', 0, 16, 'num', 'OSC_NUM_W', 'Freq', 'Freq', 'Freq'),
    ('OscilData', 'Ia_r_vn', 16, 16, 'num', 'OSC_NUM_W', 'Ia_r_vn', 'Ia_r_vn', 'Ia_r_vn'),
    ('OscilData', 'Ia_m_vn', 32, 16, 'num', 'OSC_NUM_W', 'Ia_m_vn', 'Ia_m_vn', 'Ia_m_vn'),
    ('OscilData', 'Ib_r_vn', 48, 16, 'num', 'OSC_NUM_W', 'Ib_r_vn', 'Ib_r_vn', 'Ib_r_vn'),
    ('OscilData', 'Ib_m_vn', 64, 16, 'num', 'OSC_NUM_W', 'Ib_m_vn', 'Ib_m_vn', 'Ib_m_vn'),
    ('OscilData', 'Ic_r_vn', 80, 16, 'num', 'OSC_NUM_W', 'Ic_r_vn', 'Ic_r_vn', 'Ic_r_vn'),
    ('OscilData', 'Ic_m_vn', 96, 16, 'num', 'OSC_NUM_W', 'Ic_m_vn', 'Ic_m_vn', 'Ic_m_vn'),
    ('OscilData', 'Ia_r_nn', 112, 16, 'num', 'OSC_NUM_W', 'Ia_r_nn', 'Ia_r_nn', 'Ia_r_nn'),
    ('OscilData', 'Ia_m_nn', 128, 16, 'num', 'OSC_NUM_W', 'Ia_m_nn', 'Ia_m_nn', 'Ia_m_nn'),
    ('OscilData', 'Ib_r_nn', 144, 16, 'num', 'OSC_NUM_W', 'Ib_r_nn', 'Ib_r_nn', 'Ib_r_nn'),
    ('OscilData', 'Ib_m_nn', 160, 16, 'num', 'OSC_NUM_W', 'Ib_m_nn', 'Ib_m_nn', 'Ib_m_nn'),
    ('OscilData', 'Ic_r_nn', 176, 16, 'num', 'OSC_NUM_W', 'Ic_r_nn', 'Ic_r_nn', 'Ic_r_nn'),
    ('OscilData', 'Ic_m_nn', 192, 16, 'num', 'OSC_NUM_W', 'Ic_m_nn', 'Ic_m_nn', 'Ic_m_nn'),
    ('OscilData', 'I0_r_m', 208, 16, 'num', 'OSC_NUM_W', 'I0_r_m', 'I0_r_m', 'I0_r_m'),
    ('OscilData', 'I0_m_m', 224, 16, 'num', 'OSC_NUM_W', 'I0_m_m', 'I0_m_m', 'I0_m_m'),
    ('OscilData', 'U0_r', 240, 16, 'num', 'OSC_NUM_W', 'U0_r', 'U0_r', 'U0_r'),
    ('OscilData', 'U0_m', 256, 16, 'num', 'OSC_NUM_W', 'U0_m', 'U0_m', 'U0_m'),
    ('OscilData', 'I0_r_c', 272, 16, 'num', 'OSC_NUM_W', 'I0_r_c', 'I0_r_c', 'I0_r_c'),
    ('OscilData', 'I0_m_c', 288, 16, 'num', 'OSC_NUM_W', 'I0_m_c', 'I0_m_c', 'I0_m_c'),
    ('OscilData', 'Ida_r_vn', 304, 16, 'num', 'OSC_NUM_W', 'Ida_r_vn', 'Ida_r_vn', 'Ida_r_vn'),
    ('OscilData', 'Ida_m_vn', 320, 16, 'num', 'OSC_NUM_W', 'Ida_m_vn', 'Ida_m_vn', 'Ida_m_vn'),
    ('OscilData', 'Idb_r_vn', 336, 16, 'num', 'OSC_NUM_W', 'Idb_r_vn', 'Idb_r_vn', 'Idb_r_vn'),
    ('OscilData', 'Idb_m_vn', 352, 16, 'num', 'OSC_NUM_W', 'Idb_m_vn', 'Idb_m_vn', 'Idb_m_vn'),
    ('OscilData', 'Idc_r_vn', 368, 16, 'num', 'OSC_NUM_W', 'Idc_r_vn', 'Idc_r_vn', 'Idc_r_vn'),
    ('OscilData', 'Idc_m_vn', 384, 16, 'num', 'OSC_NUM_W', 'Idc_m_vn', 'Idc_m_vn', 'Idc_m_vn'),
    ('OscilData', 'DI', 400, 16, 'num', 'OSC_NUM_W', 'DI', 'DI', 'DI'),
    ('OscilData', 'KL', 416, 16, 'num', 'OSC_NUM_W', 'KL', 'KL', 'KL'),
    ('OscilData', 'Start', 432, 16, 'num', 'OSC_NUM_W', 'Start', 'Start', 'Start'),
    ('OscilData', 'Work', 448, 16, 'num', 'OSC_NUM_W', 'Work', 'Work', 'Work'),
    ('OscilData', 'Protection', 464, 16, 'num', 'OSC_NUM_W', 'Protection', 'Protection', 'Protection'),
    ('sAlarmLog', 'DateTime', 24, 56, 'none', '', 'Дата и время', 'Date and time', 'Дата і час'),
    ('sAlarmLog', 'Code', 80, 8, 'list', 'flstALCode', 'Авария', 'Alarm', 'Аварія'),
    ('sAlarmLog', 'DIValues', 88, 16, 'bit', 'bin_MEAS_DI', 'ДВ', 'DI', 'ДВ'),
    ('sAlarmLog', 'KLValues', 104, 16, 'bit', 'bin_MEAS_KL', 'Реле', 'Relays', 'Реле'),
    ('sAlarmLog', 'Ia_vn', 120, 16, 'num', 'OSC_NUM_W', 'Ia вн, А', 'Ia HV, A', 'Ia вн, А'),
    ('sAlarmLog', 'Ib_vn', 136, 16, 'num', 'OSC_NUM_W', 'Ib вн, А', 'Ib HV, A', 'Ib вн, А'),
    ('sAlarmLog', 'Ic_vn', 152, 16, 'num', 'OSC_NUM_W', 'Ic вн, А', 'Ic HV, A', 'Ic вн, А'),
    ('sAlarmLog', 'Ia_nn', 168, 16, 'num', 'OSC_NUM_W', 'Ia нн, А', 'Ia LV, A', 'Ia нн, А'),
    ('sAlarmLog', 'Ib_nn', 184, 16, 'num', 'OSC_NUM_W', 'Ib нн, А', 'Ib LV, A', 'Ib нн, А'),
    ('sAlarmLog', 'Ic_nn', 200, 16, 'num', 'OSC_NUM_W', 'Ic нн, А', 'Ic LV, A', 'Ic нн, А'),
    ('sAlarmLog', 'Ida', 216, 16, 'num', 'OSC_NUM_W', 'Ida, А', 'Ida, A', 'Ida, А'),
    ('sAlarmLog', 'Idb', 232, 16, 'num', 'OSC_NUM_W', 'Idb, А', 'Idb, A', 'Idb, А'),
    ('sAlarmLog', 'Idc', 248, 16, 'num', 'OSC_NUM_W', 'Idc, А', 'Idc, A', 'Idc, А'),
    ('sAlarmLog', 'I0_m', 264, 16, 'num', 'OSC_NUM_W', '3I0 изм., А', '3I0 meas., A', '3I0 вим., А'),
    ('sAlarmLog', 'I0_c', 280, 16, 'num', 'OSC_NUM_W', '3I0 расч., А', '3I0 calc., A', '3I0 розр., А'),
    ('sAlarmLog', 'I2_vn', 296, 16, 'num', 'OSC_NUM_W', 'I2 вн, А', 'I2 HV, A', 'I2 вн, А'),
    ('sAlarmLog', 'I2_nn', 312, 16, 'num', 'OSC_NUM_W', 'I2 нн, А', 'I2 LV, A', 'I2 нн, А'),
    ('sAlarmLog', 'U0', 328, 16, 'num', 'OSC_NUM_W', '3U0, В', '3U0, V', '3U0, В'),
    ('sAlarmLog', 'I0_mcU0', 344, 16, 'num', 'OSC_NUM_W', '∠3I0изм 3U0, °', '∠3I0meas 3U0, °', '∠3I0вим 3U0, °'),
    ('sAlarmLog', 'I0_ecU0', 360, 16, 'num', 'OSC_NUM_W', '∠3I0расч 3U0, °', '∠3I0calc 3U0, °', '∠3I0розр 3U0, °'),
    ('sAlarmLog', 'Ktt_vn', 376, 16, 'num', 'OSC_NUM_W', 'Ктт вн', 'CT ratio HV', 'Ктс вн'),
    ('sAlarmLog', 'Ktt_nn', 392, 16, 'num', 'OSC_NUM_W', 'Ктт нн', 'CT ratio LV', 'Ктс нн'),
    ('sAlarmLog', 'Ktt0', 408, 16, 'num', 'OSC_NUM_W', 'Ктт0', 'CT0 ratio', 'Ктс0'),
    ('sAlarmLog', 'Ktn', 424, 16, 'num', 'OSC_NUM_W', 'Ктн', 'VT ratio', 'Ктн'),
    ('sAlarmLog', 'Kt', 440, 16, 'num', 'OSC_NUM_W', 'Кт', 'Kt', 'Кт'),
    ('sAlarmLog', 'K', 456, 16, 'num', 'OSC_NUM_W', 'К', 'K', 'К'),
    ('sAlarmLog', 'I_Work', 472, 16, 'num', 'OSC_NUM_W', 'Iср, А', 'Ipickup, A', 'Iспр, А'),
    ('sAlarmLog', 'T_Work', 488, 16, 'num', 'OSC_NUM_W', 'Tср, с', 'Toperate, s', 'Tспр, с'),
    ('sAlarmLog', 'T_Real', 504, 16, 'num', 'OSC_NUM_W', 'Tфакт, с', 'Treal, s', 'Tфакт, с'),
    ('sAlarmLog', 'Ido', 520, 16, 'num', 'OSC_NUM_W', 'Iдо', 'Ido', 'Iдо'),
    ('sAlarmLog', 'I_togr', 536, 16, 'num', 'OSC_NUM_W', 'Iт огр', 'I brake', 'Iт гальм'),
    ('sAlarmLog', 'ModeChar', 552, 4, 'list', 'F3_Bit_in_list_MTZ_Char', 'Характеристика', 'Characteristic', 'Характеристика'),
    ('sEventLog', 'DateTime', 24, 56, 'none', '', 'Дата и время', 'Date and time', 'Дата і час'),
    ('sEventLog', 'Code', 80, 16, 'list', 'EventCode', 'Событие', 'Event', 'Подія'),
    ('sEventLog', 'NewValue', 96, 16, 'none', '', 'Значение', 'Value', 'Значення'),
    ('sEventLog', 'EventSrc', 112, 16, 'none', '', 'Источник', 'Source', 'Джерело');
INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES
    ('flstALCode', 1, 'МТЗ 1 ступень', 'MTZ 1 stage', 'МСЗ 1 ступінь'),
    ('flstALCode', 2, 'МТЗ 2 ступень', 'MTZ 2 stage', 'МСЗ 2 ступінь'),
    ('flstALCode', 9, 'ОБР 1 ступень', 'OBR 1 stage', 'ОБР 1 ступінь'),
    ('flstALCode', 11, 'ДТ', 'Differential', 'ДЗ'),
    ('flstALCode', 20, 'Внешнее отключение', 'External trip', 'Зовнішнє відключення'),
    ('EventCode', 1, 'Включение питания', 'Power on', 'Увімкнення живлення'),
    ('EventCode', 7, 'Изменение DI', 'DI change', 'Зміна DI'),
    ('EventCode', 8, 'Изменение KL', 'KL change', 'Зміна KL'),
    ('EventCode', 13, 'Сброс', 'Reset', 'Скидання'),
    ('EventCode', 80, 'Изменение параметра', 'Parameter change', 'Зміна параметра'),
    ('F3_Bit_in_list_Meas_Mode', 0, 'Первичные', 'Primary', 'Первинні'),
    ('F3_Bit_in_list_Meas_Mode', 1, 'Вторичные', 'Secondary', 'Вторинні');
INSERT INTO Storage (Section, "Key", SubKey, Value, Comments) VALUES
    ('frmOscil', 'ComTradeMask12_Ru', '', '{station} {fider},{name} {serial} {strCaptComTrade} {source},1999
68,012A,056D
1,Ia вн,A,,A,{Ktt_vn},0,0,-99999,99999,1,1,S
2,Ib вн,B,,A,{Ktt_vn},0,0,-99999,99999,1,1,S
3,Ic вн,C,,A,{Ktt_vn},0,0,-99999,99999,1,1,S
4,Ia нн,A,,A,{Ktt_nn},0,0,-99999,99999,1,1,S
5,Ib нн,B,,A,{Ktt_nn},0,0,-99999,99999,1,1,S
6,Ic нн,C,,A,{Ktt_nn},0,0,-99999,99999,1,1,S
7,3I0 изм,N,,A,{Ktt0_m},0,0,-99999,99999,1,1,S
8,3U0,N,,V,{Ktn},0,0,-99999,99999,1,1,S
9,3I0 расч,N,,A,{Ktt0_c},0,0,-99999,99999,1,1,S
10,Ida,A,,A,0.010000,0,0,-99999,99999,1,1,S
11,Idb,B,,A,0.010000,0,0,-99999,99999,1,1,S
12,Idc,C,,A,0.010000,0,0,-99999,99999,1,1,S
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
53,Prot1,,,0
54,Prot2,,,0
55,Prot3,,,0
56,Prot4,,,0
50
1
{samp},{end_samp}
{timestamp1}
{timestamp2}
ASCII
1', 'COMTRADE 1999 configuration, twelve channels'),
    ('frmOscil', 'ComTradeMask12_En', '', '{station} {fider},{name} {serial} {strCaptComTrade} {source},1999
68,012A,056D
1,Ia HV,A,,A,{Ktt_vn},0,0,-99999,99999,1,1,S
2,Ib HV,B,,A,{Ktt_vn},0,0,-99999,99999,1,1,S
3,Ic HV,C,,A,{Ktt_vn},0,0,-99999,99999,1,1,S
4,Ia LV,A,,A,{Ktt_nn},0,0,-99999,99999,1,1,S
5,Ib LV,B,,A,{Ktt_nn},0,0,-99999,99999,1,1,S
6,Ic LV,C,,A,{Ktt_nn},0,0,-99999,99999,1,1,S
7,3I0 meas,N,,A,{Ktt0_m},0,0,-99999,99999,1,1,S
8,3U0,N,,V,{Ktn},0,0,-99999,99999,1,1,S
9,3I0 calc,N,,A,{Ktt0_c},0,0,-99999,99999,1,1,S
10,Ida,A,,A,0.010000,0,0,-99999,99999,1,1,S
11,Idb,B,,A,0.010000,0,0,-99999,99999,1,1,S
12,Idc,C,,A,0.010000,0,0,-99999,99999,1,1,S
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
53,Prot1,,,0
54,Prot2,,,0
55,Prot3,,,0
56,Prot4,,,0
50
1
{samp},{end_samp}
{timestamp1}
{timestamp2}
ASCII
1', 'COMTRADE 1999 configuration, twelve channels'),
    ('frmOscil', 'ComTradeMask12_Ua', '', '{station} {fider},{name} {serial} {strCaptComTrade} {source},1999
68,012A,056D
1,Ia вн,A,,A,{Ktt_vn},0,0,-99999,99999,1,1,S
2,Ib вн,B,,A,{Ktt_vn},0,0,-99999,99999,1,1,S
3,Ic вн,C,,A,{Ktt_vn},0,0,-99999,99999,1,1,S
4,Ia нн,A,,A,{Ktt_nn},0,0,-99999,99999,1,1,S
5,Ib нн,B,,A,{Ktt_nn},0,0,-99999,99999,1,1,S
6,Ic нн,C,,A,{Ktt_nn},0,0,-99999,99999,1,1,S
7,3I0 вим,N,,A,{Ktt0_m},0,0,-99999,99999,1,1,S
8,3U0,N,,V,{Ktn},0,0,-99999,99999,1,1,S
9,3I0 розр,N,,A,{Ktt0_c},0,0,-99999,99999,1,1,S
10,Ida,A,,A,0.010000,0,0,-99999,99999,1,1,S
11,Idb,B,,A,0.010000,0,0,-99999,99999,1,1,S
12,Idc,C,,A,0.010000,0,0,-99999,99999,1,1,S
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
53,Prot1,,,0
54,Prot2,,,0
55,Prot3,,,0
56,Prot4,,,0
50
1
{samp},{end_samp}
{timestamp1}
{timestamp2}
ASCII
1', 'COMTRADE 1999 configuration, twelve channels');
INSERT INTO BinData (Section, "Key", Value) VALUES
    ('OscData', 'Headers', X'0200170017000000030FA007D003E8271000C81803050E07090078000117000100010FA007D003E8271000C81803050E080000000002'),
    ('OscData', 'Data_01', X'03004400CC000514010100001388000003E80000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000500010001000000005D4B0514010100011388000003E8000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000050001000100000000A08B0514010100021388000007D0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000050001000100000000E067'),
    ('OscData', 'Data_02', X'0100440044000514010200001388000003E80000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000500010001000000009E4B');
-- The emulated relay's differential and harmonic-blocking settings within their types' limits (zero lies
-- below every one of them): 15 % harmonic levels, 0.30 In initial pickup, braking from 1.00 In, factor 0.30.
UPDATE RegData SET EmulData = X'000F', DevUstData = X'000F'
    WHERE RegName LIKE '%\_UstBlocI2' ESCAPE '\' OR RegName LIKE '%\_UstBlocI5' ESCAPE '\';
UPDATE RegData SET EmulData = X'001E', DevUstData = X'001E'
    WHERE RegName LIKE '%\_StartI\_Work' ESCAPE '\' OR RegName LIKE '%\_Coef\_Tormiz' ESCAPE '\'
       OR RegName LIKE '%\_Coef\_Tormiz\_Razpred' ESCAPE '\';
UPDATE RegData SET EmulData = X'0064', DevUstData = X'0064' WHERE RegName LIKE '%\_It\_tormoz' ESCAPE '\';
INSERT INTO Language (FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('TfrmKV61_VS5_OscilRead', 'strCOMTRADE', 'strCaptComTrade', 'Осциллограмма', 'Oscillogram', 'Осцилограма'),
    ('TfrmKV61_VS5_OscilRead', 'sbnRead', 'Caption', 'Прочитать', 'Read', 'Прочитати'),
    ('TfrmLogAlarmTableVS5', 'minmaxVal', 'strMinMax', '{real} из {max}', '{real} of {max}', '{real} з {max}'),
    ('LogAlarmTable', 'recminmax', 'strRecCount', 'Записей: ', 'Records: ', 'Записів: '),
    ('TfrmpgcLogVS5', 'tsLogAlarmTable', 'Caption', 'Журнал аварий', 'Alarm log', 'Журнал аварій'),
    ('TfrmpgcLogVS5', 'tsLogEventTable', 'Caption', 'Журнал событий', 'Event log', 'Журнал подій');

-- The telemeasurement list: the analog channels with their ratio registers, units, formats and divisors,
-- grouped by channel and phase. "#" channels are computed from the pair registers of NeedRegisters (modulus
-- and angle of each pair, the second angle relative to the first), "-" ones by the program.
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
    (1, 1, '#I_vn', 'Iвн', 'Ihv', 'Iвн', '', 'А', 'A', 'А', '%.2f', 'А', 'A', 'А', '%.2f', 1, 1, '1', 'Z', 1),
    (2, 2, '#F_vn', 'φIвн', 'φIhv', 'φIвн', '', '°', '°', '°', '%.0f', '°', '°', '°', '%.0f', 1, 1, '1', 'Z', 1),
    (3, 3, '#I_nn', 'Iнн', 'Ilv', 'Iнн', '', 'А', 'A', 'А', '%.2f', 'А', 'A', 'А', '%.2f', 1, 1, '2', 'Z', 1),
    (4, 4, '#F_nn', 'φIнн', 'φIlv', 'φIнн', '', '°', '°', '°', '%.0f', '°', '°', '°', '%.0f', 1, 1, '2', 'Z', 1),
    (5, 5, 'Meas_Ia_vn', 'Ia вн', 'Ia hv', 'Ia вн', 'CONFIG_KTT_vn', 'А', 'A', 'А', '%.1f', 'А', 'A', 'А', '%.2f',
     1, 1, 'A', 'Iвн', 1),
    (6, 6, 'Meas_Ib_vn', 'Ib вн', 'Ib hv', 'Ib вн', 'CONFIG_KTT_vn', 'А', 'A', 'А', '%.2f', 'А', 'A', 'А', '%.2f',
     10, 1, 'B', 'Iвн', 1),
    (7, 7, 'Meas_3I0_calc', '3I0 расч.', '3I0 calc.', '3I0 розр.', '', 'А', 'A', 'А', '%.2f', 'А', 'A', 'А', '%.2f',
     1, 1, '0', 'I0', 1),
    (8, 8, '-', 'Pвн', 'Phv', 'Pвн', '', 'кВт', 'kW', 'кВт', '%.1f', 'Вт', 'W', 'Вт', '%.1f', 1, 1, '', 'P', 1),
    (9, 9, 'Meas_I_da', 'Ida', 'Ida', 'Ida', '', 'А', 'A', 'А', '%.2f', 'А', 'A', 'А', '%.2f', 1, 1, 'A', 'Id', 0);
-- The phase A currents of both sides as complex numbers from 0x0420, signed hundredths, real part first.
INSERT INTO AddressMap VALUES
    ('Meas_Ia_vn_Re', 1056, -1, 3, 0, 2, 1, 'none', '', 'Ia ВН, Re', 'Ia HV, Re', 'Ia ВН, Re'),
    ('Meas_Ia_vn_Im', 1057, -1, 3, 0, 2, 1, 'none', '', 'Ia ВН, Im', 'Ia HV, Im', 'Ia ВН, Im'),
    ('Meas_Ia_nn_Re', 1058, -1, 3, 0, 2, 1, 'none', '', 'Ia НН, Re', 'Ia LV, Re', 'Ia НН, Re'),
    ('Meas_Ia_nn_Im', 1059, -1, 3, 0, 2, 1, 'none', '', 'Ia НН, Im', 'Ia LV, Im', 'Ia НН, Im');
-- The emulated relay: Ia HV 10.00 at 0°, Ia LV 10.00 at 90°, Ib HV 2.50, Ida 0.50, matching factors 1.00 and
-- braking to 5.00 In in both groups.
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst) VALUES
    ('Meas_Ia_vn_Re', X'03E8', 1, NULL, 0),
    ('Meas_Ia_vn_Im', X'0000', 1, NULL, 0),
    ('Meas_Ia_nn_Re', X'0000', 1, NULL, 0),
    ('Meas_Ia_nn_Im', X'03E8', 1, NULL, 0);
UPDATE RegData SET EmulData = X'00FA' WHERE RegName = 'Meas_Ib_vn';
UPDATE RegData SET EmulData = X'0032' WHERE RegName = 'Meas_I_da';
UPDATE RegData SET EmulData = X'0064', DevUstData = X'0064' WHERE RegName IN ('Coef_Vuravn_VN', 'Coef_Vuravn_NN');
UPDATE RegData SET EmulData = X'01F4', DevUstData = X'01F4' WHERE RegName IN ('DT1_1_It_tormoz', 'DT1_2_It_tormoz');
INSERT INTO Storage (Section, "Key", SubKey, Value, Comments) VALUES
    ('frmTeleMeasurment', 'NeedRegisters', '', 'Meas_Ia_vn_Re
Meas_Ia_vn_Im
Meas_Ia_nn_Re
Meas_Ia_nn_Im', 'register pairs of the "#" channels, real part first'),
    ('frmTeleMeasurment', 'HelpRegisters', '', '', 'read along with the channels'),
    ('TeleMeasurement', 'lvFontSize', '', '10', 'font size of the tele-measurement list');
-- The braking characteristic's block from 0x0500: the transformer connection group, the setting-group
-- information (second byte: the active group) and, per group, the differential stage's settings (0-100,
-- hundredths). The braking factor is also known as DT1_0g_Coef_Tormiz (the chart's two-digit group).
INSERT INTO TypeNumber VALUES ('F_Braking', 0, 10000, 2, 0, 1, 0.01, NULL);
INSERT INTO TypeList VALUES
    ('lst_TCCGr', 0, 'Y/Y-0', 'Y/Y-0', 'Y/Y-0'),
    ('lst_TCCGr', 1, 'Y/D-11', 'Y/D-11', 'Y/D-11'),
    ('lst_TCCGr', 2, 'D/Y-11', 'D/Y-11', 'D/Y-11');
INSERT INTO AddressMap VALUES
    ('UST_ToAI_TCCGr', 1280, -1, 3, 16, 2, 1, 'list', 'lst_TCCGr', 'Группа соединения трансформатора',
     'Transformer connection group', 'Група з''єднання трансформатора'),
    ('INFO_UstInfo', 1281, -1, 3, 0, 2, 1, 'none', '', 'Группы уставок', 'Setting groups', 'Групи уставок');
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH g(n) AS (VALUES (1), (2)),
     s(i, n, ru, en, ua) AS (VALUES
        (0, 'DT_It0', 'Ток начала торможения', 'Braking start current', 'Струм початку гальмування'),
        (1, 'DT_Idt0', 'Начальный дифференциальный ток', 'Initial differential current',
            'Початковий диференційний струм'),
        (2, 'DT_Kt', 'Коэффициент торможения', 'Braking factor', 'Коефіцієнт гальмування'),
        (3, 'DN_Isr', 'Ток срабатывания ДН', 'DN operate current', 'Струм спрацювання ДН'),
        (4, 'DO_Ido', 'Ток срабатывания ДО', 'DO operate current', 'Струм спрацювання ДО'))
SELECT printf('UST_GRP%02d_ToAI_%s', g.n, s.n), 1282 + 5 * (g.n - 1) + s.i, -1, 3, 16, 2, 1, 'num', 'F_Braking',
       s.ru, s.en, s.ua FROM g, s ORDER BY g.n, s.i;
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
SELECT replace(Name, 'DT1_', 'DT1_0'), Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName,
       Ru, En, Ua FROM AddressMap WHERE Name IN ('DT1_1_Coef_Tormiz', 'DT1_2_Coef_Tormiz');
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst)
SELECT replace(RegName, 'DT1_', 'DT1_0'), EmulData, Emul, NULL, 0 FROM RegData
WHERE RegName IN ('DT1_1_Coef_Tormiz', 'DT1_2_Coef_Tormiz');
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst) VALUES
    ('UST_ToAI_TCCGr', X'0000', 1, X'0000', 1),
    ('INFO_UstInfo', X'0001', 1, NULL, 0);
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst)
SELECT printf('UST_GRP%02d_ToAI_%s', g.n, s.n), s.v, 1, s.v, 1
FROM (SELECT 1 AS n UNION ALL SELECT 2) AS g,
     (SELECT 'DT_It0' AS n, X'0064' AS v UNION ALL SELECT 'DT_Idt0', X'001E' UNION ALL SELECT 'DT_Kt', X'0032'
      UNION ALL SELECT 'DN_Isr', X'0258' UNION ALL SELECT 'DO_Ido', X'00C8') AS s;
INSERT INTO Language (DevName, FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('KV61_VS5', 'frmTeleMesurment', '-', 'Caption', 'Телеизмерения', 'Measurements', 'Телевимірювання'),
    ('KV61_VS5', 'frmTeleMesurment', '-', 'Hint', 'Окно с телеизмерениями', 'Measured values',
     'Вікно з телевимірюваннями'),
    ('', 'KV61_VS5', 'frmTeleMesurment', 'lv', 'Канал|Значение|Ед. изм.', 'Channel|Value|Unit',
     'Канал|Значення|Од. вим.'),
    ('KV61Forms', 'frmTeleMeaseView', '-', 'Caption', 'Видимость каналов', 'Channel visibility', 'Видимість каналів'),
    ('KV61Forms', 'frmTeleMeaseView', 'lblLeft', 'Caption', 'Видимые каналы', 'Visible channels', 'Видимі канали'),
    ('KV61Forms', 'frmTeleMeaseView', 'lblRight', 'Caption', 'Скрытые каналы', 'Hidden channels', 'Приховані канали'),
    ('KV61Forms', 'frmTeleMeaseView', 'lblTree', 'Caption', 'Дерево видимости', 'Visibility tree', 'Дерево видимості'),
    ('KV61Forms', 'frmTeleMeaseView', 'btnClose', 'Caption', 'Закрыть', 'Close', 'Закрити'),
    ('', 'TfrmBrakingChartVS5', '-', 'Caption', 'Тормозная хар-ка', 'Braking characteristic', 'Гальмівна хар-ка'),
    ('', 'Except_msg', 'exmsg', 'eUstInfoAssign', 'Не задан регистр INFO_UstInfo', 'INFO_UstInfo not assigned',
     'Не задано регістр INFO_UstInfo'),
    ('', 'Except_msg', 'exmsg', 'eNumGrpTrans', 'Неверная группа соединения трансформатора',
     'Invalid transformer connection group', 'Невірна група з''єднання трансформатора'),
    ('', 'Except_msg', 'exmsg', 'eGrpObmotoc', 'Неизвестная группа соединения обмоток',
     'Unknown winding connection group', 'Невідома група з''єднання обмоток');

COMMIT;
