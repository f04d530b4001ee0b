-- The program database as shipped: device libraries, vendors, folders, settings, program variables and
-- the program's own texts in every language. The program works on a copy in the user's data folder;
-- raise Storage "MainProg\ProgSetVersion" with every change here so that copies take the new tables.

PRAGMA encoding = 'UTF-8';
BEGIN;

CREATE TABLE LibNames (
    LibID INTEGER PRIMARY KEY,
    Vendor VARCHAR(50) NOT NULL,
    VendorID INTEGER NOT NULL,
    DirID INTEGER NOT NULL DEFAULT 0,
    Name VARCHAR(50) NOT NULL,
    Ident VARCHAR(50),
    LibName VARCHAR(100),
    DBName VARCHAR(100),
    EditIntf INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE LibInfo (
    LibID INTEGER PRIMARY KEY,
    Active BOOLEAN NOT NULL DEFAULT 1,
    Alias VARCHAR(50),
    FormClass VARCHAR(100),
    DBPath VARCHAR(255)
);

CREATE TABLE Vendors (
    VendorID INTEGER PRIMARY KEY,
    VendorName VARCHAR(50) NOT NULL,
    LibDir VARCHAR(100),
    GlobalCode VARCHAR(20),
    AppFileName VARCHAR(100)
);

CREATE TABLE DirList (
    DirID INTEGER PRIMARY KEY,
    DirName VARCHAR(100)
);

CREATE TABLE AltInfo (
    AltID INTEGER PRIMARY KEY,
    LibID INTEGER NOT NULL,
    VendorID INTEGER NOT NULL,
    DBDir VARCHAR(100),
    DBName VARCHAR(100)
);

CREATE TABLE Storage (
    Section VARCHAR(100) NOT NULL,
    Key VARCHAR(100) NOT NULL,
    Value TEXT,
    PRIMARY KEY (Section, Key)
);

CREATE TABLE Variables (
    DevName VARCHAR(50) NOT NULL,
    FormName VARCHAR(50) NOT NULL,
    Name VARCHAR(50) NOT NULL,
    SValue VARCHAR(150),
    IValue INTEGER
);

CREATE TABLE HexCodes (
    ID INTEGER PRIMARY KEY,
    Code VARCHAR(20),
    Caption VARCHAR(100)
);

CREATE TABLE AllowLang (
    ID INTEGER PRIMARY KEY,
    Ident VARCHAR(3) NOT NULL,
    Caption VARCHAR(100) NOT NULL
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

CREATE TABLE LanguageStrings (
    id INTEGER PRIMARY KEY,
    Ru TEXT,
    En TEXT,
    Ua TEXT
);

CREATE TABLE BinData (
    Section VARCHAR(50) NOT NULL,
    Key VARCHAR(50) NOT NULL,
    ResType VARCHAR(10) NOT NULL,
    Hint VARCHAR(100) NOT NULL DEFAULT '',
    Value BLOB
);

-- The vendor of this program and the root of the model folders.
INSERT INTO Vendors (VendorID, VendorName, LibDir, GlobalCode, AppFileName) VALUES (1, 'NVL', 'DevPackages', 'NVL', 'vorna');
INSERT INTO DirList (DirID, DirName) VALUES (0, 'DevMap/');

INSERT INTO AllowLang (ID, Ident, Caption) VALUES (1, 'Ru', 'Русский'), (2, 'En', 'English'), (3, 'Ua', 'Українська');

INSERT INTO Storage (Section, Key, Value) VALUES
    ('Device', 'Vendor', 'NVL'),
    -- The three guard bytes of command function 0x67 as hex digits without blanks. FEFF00 stands in until
    -- the value of the installed relays is confirmed.
    ('Device', 'CmdGuard', 'FEFF00'),
    -- The fixed arguments of functions 0x42 (4 bytes) and 0x68 (2 bytes) as hex digits; zero bytes stand in
    -- until the values of the installed relays are confirmed.
    ('Device', 'Func42Arg', '00000000'),
    ('Device', 'Func68Arg', '0000'),
    -- The two bytes after the log key in the log-erase command (function 0x67, three-byte body), hex digits;
    -- FEFF stands in until the value of the installed relays is confirmed.
    ('Device', 'LogEraseCode', 'FEFF'),
    -- The two bytes after 04 in every request of the KV610 analog-input journal (function 0x45), hex digits;
    -- 0000 stands in until the value of the installed relays is confirmed.
    ('Device', 'AIJournalCode', '0000'),
    ('MainProg', 'OnlyOneDev', '0'),
    ('MainProg', 'ProgSetVersion', '54'),
    -- What a KV61RT password object expects before the relay's password was read; four digits never match.
    ('KV61RT', 'PasswordPlaceholder', '9157'),
    -- Tab-indented: vendor 1, then per language "+" (texts ready) holding "0" (every device).
    ('MainProg', 'LangReadyList',
     replace(replace('1~>Ru~>>+~>>>0~>En~>>+~>>>0~>Ua~>>+~>>>0', '>', char(9)), '~', char(10)));

-- Texts of the communication-module dialog.
INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES
    ('MainProg', '-', 'DataNotSaved', 'Message', 'string', 'Изменения настроек модуля связи не записаны в модуль.', 'The changes of the communication module settings are not written to the module.', 'Зміни налаштувань модуля зв''язку не записані в модуль.'),
    ('MainProg', '-', 'ComModule', 'ConfigNotFound', 'string', 'Совместимая конфигурация не обнаружена', 'Compatible configuration is not detected', 'Сумісну конфігурацію не виявлено'),
    ('MainProg', '-', 'DataAreWritten', 'Message', 'string', 'Данные записаны в модуль', 'Data are written to the module', 'Дані записані в модуль'),
    ('MainProg', '-', 'EtherFrame', 'btnCaption', 'string', 'Выбор сигналов...', 'Edit Signals...', 'Вибір сигналів...'),
    ('MainProg', '-', 'ReadingFromDevice', 'Message', 'string', 'Чтение таблицы сигналов...', 'Reading the signal table...', 'Читання таблиці сигналів...'),
    ('MainProg', '-', 'LoadingTime', 'Message', 'string', 'Таблица прочитана за %.1f с', 'Table read in %.1f s', 'Таблицю прочитано за %.1f с'),
    ('MainProg', '-', 'WritingToDevice', 'Message', 'string', 'Запись таблицы сигналов...', 'Writing the signal table...', 'Запис таблиці сигналів...'),
    ('MainProg', '-', 'SavingTime', 'Message', 'string', 'Таблица записана за %.1f с', 'Table written in %.1f s', 'Таблицю записано за %.1f с'),
    ('MainProg', '-', 'DataAreChanged', 'Message', 'string', 'Данные изменены', 'Data are changed', 'Дані змінені');

INSERT INTO Variables (DevName, FormName, Name, SValue, IValue) VALUES ('-', 'Lang', 'Language', 'Ru', NULL);
-- The KV61RT platform's global database, below the program folder.
INSERT INTO Variables (DevName, FormName, Name, SValue, IValue) VALUES
    ('NVL_N4', 'InfoCreate', 'Global_DB_Path', 'DevMap/KV61RT/KV61RT_Global.db', NULL);
-- Model databases by device-map key, below the program folder.
INSERT INTO Variables (DevName, FormName, Name, SValue, IValue) VALUES
    ('71EBA52C', '-', 'DevMapPath', 'DevMap/KV61RT/71EBA52C.db', NULL);

-- Texts of the program: DevName "MainProg", FormName "-", ElementName the section, Name the key.
-- A dialog text is "caption|message"; %1, %2 take the arguments the caller passes.
INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES
    ('MainProg', '-', '-', 'StatusList', 'string',
     'Состояние неизвестно|Норма', 'State unknown|Normal', 'Стан невідомий|Норма'),
    ('MainProg', 'frmMain', 'NVL', 'Caption', 'string', 'VORNA', 'VORNA', 'VORNA'),
    ('MainProg', '-', 'WaitForEndDialog', 'Message', 'string',
     'Внимание|Выполнение сейчас недоступно.' || char(10) || 'Дождитесь окончания текущей операции и повторите попытку.',
     'Warning|Currently execution is not available.' || char(10) || 'Wait for the end of current operation and try again.',
     'Увага|Виконання зараз недоступне.' || char(10) || 'Дочекайтеся завершення поточної операції та спробуйте ще раз.'),
    ('MainProg', '-', 'MainProg', 'LibModuleNotFound', 'string',
     'Ошибка|Не найден модуль устройства:' || char(10) || '%1',
     'Error|Device module not found:' || char(10) || '%1',
     'Помилка|Не знайдено модуль пристрою:' || char(10) || '%1'),
    ('MainProg', '-', 'MainProg', 'DatabaseNotFound', 'string',
     'Ошибка|Не найдена база данных устройства:' || char(10) || '%1',
     'Error|Device database not found:' || char(10) || '%1',
     'Помилка|Не знайдено базу даних пристрою:' || char(10) || '%1'),
    ('MainProg', '-', 'MainProg', 'LangNotReady', 'string',
     'Язык|Тексты устройства %1 на языке «%2» ещё не готовы',
     'Language|The texts of device %1 are not ready in %2 yet',
     'Мова|Тексти пристрою %1 мовою «%2» ще не готові'),
    ('MainProg', '-', 'MainProg', 'ReplaceDevModule', 'string',
     'Информация|Устройство %1 нельзя открыть, пока открыто %2.' || char(10) || 'Закройте окно %2.',
     'Information|Device %1 cannot be opened while %2 is open.' || char(10) || 'Close the window of %2.',
     'Інформація|Пристрій %1 не можна відкрити, поки відкрито %2.' || char(10) || 'Закрийте вікно %2.'),
    ('MainProg', '-', 'MainProg', 'ExecRequestError', 'string',
     'Ошибка|Ошибка обмена по последовательному порту. Порт закрыт.',
     'Error|Serial port communication failed. The port has been closed.',
     'Помилка|Помилка обміну через послідовний порт. Порт закрито.'),
    ('MainProg', '-', 'MainProg', 'DeviceMoveError', 'string',
     'Информация|Тип устройства нельзя отключить, пока открыто окно устройства этого типа.',
     'Information|A device type cannot be disabled while a window of that device is open.',
     'Інформація|Тип пристрою не можна вимкнути, поки відкрито вікно пристрою цього типу.'),
    ('MainProg', '-', 'MainProg', 'ApplyNewLangMessage', 'string',
     'Язык|Новый язык будет применён после перезапуска программы.',
     'Language|The new language takes effect after the program is restarted.',
     'Мова|Нова мова буде застосована після перезапуску програми.'),
    ('MainProg', '-', 'DataFlow', 'LoadingRegInfoCaption', 'string',
     'Загрузка инф. о регистрах...', 'Loading register info...', 'Завантаження інф. про регістри...'),
    ('MainProg', '-', 'DataFlow', 'ReadingRegDataCaption', 'string',
     'Чтение данных регистров...', 'Reading register data...', 'Читання даних регістрів...'),
    ('MainProg', '-', 'DataFlow', 'SavingDataCaption', 'string',
     'Сохранение данных...', 'Saving data...', 'Збереження даних...'),
    ('MainProg', '-', 'DataFlow', 'SaveSettingsCaption', 'string', 'Сохранение...', 'Saving...', 'Збереження...'),
    ('MainProg', '-', 'DataFlow', 'LoadingDataCaption', 'string',
     'Загрузка данных...', 'Loading data...', 'Завантаження даних...'),
    ('MainProg', '-', 'DataFlow', 'LoadingRegDataCaption', 'string',
     'Загрузка данных регистров...', 'Loading register data...', 'Завантаження даних регістрів...'),
    ('MainProg', '-', 'DataFlow', 'WritingDataCaption', 'string', 'Запись данных...', 'Writing data...', 'Запис даних...'),
    ('MainProg', '-', 'DataFlow', 'WritingDataToDevCaption', 'string',
     'Запись данных в устройство...', 'Writing data to the device...', 'Запис даних у пристрій...'),
    ('MainProg', '-', 'DataFlow', 'ConfirmWhenLessData', 'string',
     'Внимание|В файле меньше регистров, чем ожидается. Записать найденные?',
     'Warning|The file holds fewer registers than expected. Write the ones found?',
     'Увага|У файлі менше регістрів, ніж очікується. Записати знайдені?'),
    ('MainProg', '-', 'DataFlow', 'ConfirmWhenMoreData', 'string',
     'Внимание|В файле больше регистров, чем ожидается. Записать известные?',
     'Warning|The file holds more registers than expected. Write the known ones?',
     'Увага|У файлі більше регістрів, ніж очікується. Записати відомі?'),
    ('MainProg', '-', 'DataFlow', 'SettingsFileCheck', 'string',
     'Ошибка|Файл уставок создан для другого устройства.',
     'Error|The settings file was made for another device.',
     'Помилка|Файл уставок створено для іншого пристрою.'),
    ('MainProg', '-', 'DataFlow', 'SettingsFileCPUError', 'string',
     'Внимание|Файл уставок создан для другой версии ПО процессора. Продолжить?',
     'Warning|The settings file was made for another CPU software version. Continue?',
     'Увага|Файл уставок створено для іншої версії ПЗ процесора. Продовжити?'),
    ('MainProg', '-', 'DataFlow', 'TransferFailed', 'string',
     'Ошибка передачи данных|Не получен правильный ответ для регистров (%2): %1.' || char(10) || 'Данные не сохранены.',
     'Transfer error|No valid reply for the registers (%2): %1.' || char(10) || 'Nothing was saved.',
     'Помилка передачі даних|Не отримано правильної відповіді для регістрів (%2): %1.' || char(10) || 'Дані не збережено.'),
    ('MainProg', '-', 'DataFlow', 'SettingsFileEmpty', 'string',
     'Ошибка файла уставок|В файле нет уставок: ожидалась строка с именем устройства и за ней строки "регистр=$значение".' || char(10) || 'Данные в устройство не записаны.',
     'Settings file error|The file holds no settings: a line with the device name followed by "register=$value" lines was expected.' || char(10) || 'Nothing was written to the device.',
     'Помилка файлу уставок|У файлі немає уставок: очікувався рядок з назвою пристрою і за ним рядки "регістр=$значення".' || char(10) || 'Дані до пристрою не записано.'),
    ('MainProg', '-', 'DataFlow', 'DefaultSettingsNotFound', 'string',
     'Уставки по умолчанию|Уставки по умолчанию для этого исполнения устройства не найдены в базе данных.' || char(10) || 'Данные в устройство не записаны.',
     'Default settings|No default settings for this device variant were found in the database.' || char(10) || 'Nothing was written to the device.',
     'Уставки за замовчуванням|Уставки за замовчуванням для цього виконання пристрою не знайдено в базі даних.' || char(10) || 'Дані до пристрою не записано.'),
    ('MainProg', '-', 'DataFlow', 'SettingsFileBadValue', 'string',
     'Ошибка файла уставок|Неверное значение в строке:' || char(10) || '%1' || char(10) || 'Данные в устройство не записаны.',
     'Settings file error|Invalid value in the line:' || char(10) || '%1' || char(10) || 'Nothing was written to the device.',
     'Помилка файлу уставок|Невірне значення в рядку:' || char(10) || '%1' || char(10) || 'Дані до пристрою не записано.'),
    ('MainProg', '-', 'MainProg', 'COMPortError', 'string',
     'Ошибка|Не удалось открыть последовательный порт.',
     'Error|The serial port could not be opened.',
     'Помилка|Не вдалося відкрити послідовний порт.'),
    ('MainProg', '-', 'ComConfig', 'COMPortWindowError', 'string',
     'Ошибка|Нет соединения для настройки последовательного порта.',
     'Error|There is no connection to configure the serial port for.',
     'Помилка|Немає з''єднання для налаштування послідовного порту.'),
    ('MainProg', '-', 'MainProg', 'EmulCaption', 'string', 'Эмуляция|Адрес %d', 'Emulation|Address %d', 'Емуляція|Адреса %d'),
    ('MainProg', '-', 'MainProg', 'AppErrorMsg', 'string',
     'Ошибка|В программе произошла ошибка', 'Error|An error occurred in the program', 'Помилка|У програмі сталася помилка'),
    ('MainProg', '-', 'ComConfig', 'AdditionalCaptions', 'string', 'Скрыть|Дополнительно', 'Hide|More', 'Сховати|Додатково'),
    ('MainProg', '-', 'MainProg', 'ReplyErrorShortMsg', 'string',
     'Устройство отклонило команду', 'The device refused the command', 'Пристрій відхилив команду'),
    ('MainProg', '-', 'MainProg', 'ReplyErrorCmdAddrMsg', 'string',
     'Ошибочный ответ. Команда: $%s Адрес регистра: $%s',
     'Error reply. Command: $%s Register address: $%s',
     'Помилкова відповідь. Команда: $%s Адреса регістра: $%s'),
    ('MainProg', '-', 'MainProg', 'NoConnectionMsg', 'string', 'Нет связи', 'No connection', 'Немає зв''язку'),
    ('MainProg', '-', 'MainProg', 'NewConnectionCap', 'string', 'Новое подключение', 'New connection', 'Нове підключення'),
    ('MainProg', '-', 'MainProg', 'NewConnectionMsg1', 'string',
     'Последовательный порт изменился.', 'The serial port has changed.', 'Послідовний порт змінився.'),
    ('MainProg', '-', 'MainProg', 'NewConnectionMsg2', 'string',
     'Найденные устройства могут быть недоступны через новый порт.',
     'The devices found may not be reachable through the new port.',
     'Знайдені пристрої можуть бути недоступні через новий порт.'),
    ('MainProg', '-', 'MainProg', 'NewConnectionMsg3', 'string',
     'Подключиться к новому порту?', 'Connect to the new port?', 'Підключитися до нового порту?'),
    ('MainProg', '-', 'PasswordForm', 'IncorrectPassword', 'string',
     'Неверный пароль', 'Incorrect password', 'Невірний пароль');

-- Captions of the framework's own windows.
-- The KV61RT device window: caption parts, and caption|text pairs of its messages and questions.
INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES
    ('MainProg', '-', 'MainProg', 'Device', 'string', 'Устройство', 'Device', 'Пристрій'),
    ('MainProg', '-', 'MainProg', 'Emulation', 'string', 'Эмуляция', 'Emulation', 'Емуляція'),
    ('MainProg', '-', 'MainProg', 'Address', 'string', 'Адрес', 'Address', 'Адреса'),
    ('MainProg', '-', 'MainProg', 'CheckRangeMsg', 'string',
     'Ошибка ввода|Значение должно быть в диапазоне от %g до %g',
     'Input error|The value must lie between %g and %g',
     'Помилка введення|Значення має бути в діапазоні від %g до %g'),
    ('MainProg', '-', 'MainProg', 'AutoUpdate', 'string',
     'Автообновление|Период автообновления, мс:', 'Automatic refresh|Refresh period, ms:',
     'Автооновлення|Період автооновлення, мс:'),
    ('MainProg', '-', 'MainProg', 'StrConvertError', 'string',
     'Ошибка|Не удалось преобразовать в число: %s', 'Error|Not a number: %s',
     'Помилка|Не вдалося перетворити на число: %s'),
    ('MainProg', '-', 'MainProg', 'InputScaleFactor', 'string',
     'Масштаб|Масштаб окна, % (90, 95, 100, 105, 110, 115, 120):',
     'Scale|Window scale, % (90, 95, 100, 105, 110, 115, 120):',
     'Масштаб|Масштаб вікна, % (90, 95, 100, 105, 110, 115, 120):'),
    ('MainProg', '-', 'MainProg', 'NewScaleMsg', 'string',
     'Масштаб|Масштаб можно изменить после повторного открытия окна. Закрыть окно сейчас?',
     'Scale|The scale can be changed after the window is opened again. Close the window now?',
     'Масштаб|Масштаб можна змінити після повторного відкриття вікна. Закрити вікно зараз?');

INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES
    ('KVGlobal', 'TfrmJumpAllow', '-', 'Caption', 'string', 'Внимание', 'Attention', 'Увага'),
    ('KVGlobal', 'TfrmJumpAllow', 'lbl', 'Caption', 'string',
     '   Вкладка содержит несохраненные данные. Сохранить?',
     '   The tab holds unsaved data. Save it?',
     '   Вкладка містить незбережені дані. Зберегти?'),
    ('KVGlobal', 'TfrmJumpAllow', 'btnNoSave', 'Caption', 'string', 'Не сохранять', 'Don''t save', 'Не зберігати'),
    ('KVGlobal', 'TfrmJumpAllow', 'btnSave', 'Caption', 'string', 'Сохранить', 'Save', 'Зберегти'),
    ('KVGlobal', 'TfrmJumpAllow', 'btnCancel', 'Caption', 'string', 'Отмена', 'Cancel', 'Скасувати'),
    ('KVGlobal', 'pnlFrame', 'btnSave', 'Caption', 'string', 'Сохранить', 'Save', 'Зберегти'),
    ('KVGlobal', 'TfrmMainPgc', 'tsMeasurements', 'Caption', 'string',
     'Измерения и контроль', 'Measurements and control', 'Вимірювання і контроль'),
    ('KVGlobal', 'TfrmMainPgc', 'tsConfig', 'Caption', 'string', 'Конфигурация', 'Configuration', 'Конфігурація'),
    ('KVGlobal', 'TfrmMainPgc', 'tsSetting', 'Caption', 'string', 'Уставки', 'Settings', 'Уставки'),
    ('KVGlobal', 'TfrmMainPgc', 'tsLog', 'Caption', 'string', 'Журналы', 'Logs', 'Журнали'),
    ('KVGlobal', 'TfrmMainPgc', 'tsOscil', 'Caption', 'string', 'Осциллограмма', 'Oscillogram', 'Осцилограма'),
    ('KVGlobal', 'TfrmMainPgc', 'tsWiring', 'Caption', 'string',
     'Схема подключения', 'Wiring diagram', 'Схема підключення'),
    ('KVGlobal', 'TfrmMainPgc', 'tsInfo', 'Caption', 'string', 'Информация', 'Information', 'Інформація'),
    ('KVGlobal', 'TfrmPassword', '-', 'Caption', 'string', 'Пароль', 'Password', 'Пароль'),
    ('KVGlobal', 'TfrmPassword', 'gbxPassword', 'Caption', 'string',
     'Введите пароль:', 'Enter the password:', 'Введіть пароль:'),
    ('KVGlobal', 'TfrmPassword', 'btnOk', 'Caption', 'string', 'Да', 'OK', 'Так'),
    ('KVGlobal', 'TfrmPassword', 'btnCancel', 'Caption', 'string', 'Отмена', 'Cancel', 'Скасувати'),
    ('KVGlobal', 'TfrmLogTable', 'btnGet', 'Caption', 'string', 'Прочитать', 'Read', 'Прочитати'),
    ('KVGlobal', 'TfrmLogTable', 'btn2', 'Caption', 'string', 'Видимость', 'Visibility', 'Видимість'),
    ('KVGlobal', 'TfrmLogTable', 'btn2', 'Hint', 'string', 'Видимость', 'Visibility', 'Видимість'),
    ('KVGlobal', 'frmOscilRead', 'btnSave', 'Caption', 'string', 'Сохранить', 'Save', 'Зберегти'),
    ('KVGlobal', 'frmOscilRead', 'btnSaveAll', 'Caption', 'string', 'Сохранить все', 'Save all', 'Зберегти всі'),
    ('KVGlobal', 'TfrmTeleMeasurment', '-', 'Caption', 'string', 'Телеизмерения', 'Telemeasurement', 'Телевимірювання'),
    ('KVGlobal', 'FormDateTime', '-', 'Caption', 'string', 'Дата и время', 'Date and time', 'Дата і час'),
    ('KVGlobal', 'FormDateTime', 'grpDevice', 'Caption', 'string',
     'Сейчас задано в устройстве:', 'Set in the device now:', 'Зараз задано в пристрої:'),
    ('KVGlobal', 'FormDateTime', 'btnSinhron', 'Caption', 'string', 'Синхронизировать', 'Synchronise', 'Синхронізувати'),
    ('KVGlobal', 'FormDateTime', 'rg', 'Caption', 'string',
     'Источник даты и времени:', 'Date and time source:', 'Джерело дати і часу:'),
    ('KVGlobal', 'FormDateTime', 'rg', 'Items', 'list',
     'Взять значения даты и времени с ПК|Ввести значения даты и времени вручную',
     'Take the date and time from the computer|Enter the date and time by hand',
     'Взяти значення дати і часу з ПК|Ввести значення дати і часу вручну'),
    ('KVGlobal', 'FormDateTime', 'grpDateTime', 'Caption', 'string',
     'Записываемое значение:', 'Value to write:', 'Значення для запису:'),
    ('KVGlobal', 'FormDateTime', 'btnSave', 'Caption', 'string',
     'Запись в устройство', 'Write to the device', 'Запис у пристрій'),
    ('KVGlobal', 'TfrmMDIWithBtn', 'btnAutoUpdate', 'Caption', 'string', 'Авто.', 'Auto', 'Авто.'),
    ('MainProg', 'SplashForm', 'pnlMessage', 'Caption', 'string',
     'Пожалуйста, подождите. Загружается модуль...',
     'Please wait. Module is loading...',
     'Зачекайте, будь ласка. Завантажується модуль...');

-- Captions of the scan frame, the list of emulated devices and the settings dialogs. The parity and
-- stop-bit items follow the order of the connection's enumerations (an item's index is the setting).
INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES
    ('MainProg', 'frmScan', 'grp', 'Caption', 'string', 'Сканирование', 'Scan', 'Сканування'),
    ('MainProg', 'frmScan', 'lblMin', 'Caption', 'string', 'От:', 'From:', 'Від:'),
    ('MainProg', 'frmScan', 'lblMax', 'Caption', 'string', ', до', ', to', ', до'),
    ('MainProg', 'frmScan', 'btnScan', 'Caption', 'string', 'Сканировать', 'Scan', 'Сканувати'),
    ('MainProg', 'frmScan', 'btnStopScan', 'Caption', 'string', 'Остановить', 'Stop', 'Зупинити'),
    ('MainProg', 'frmScan', 'btnDevListView', 'Caption', 'string', 'Подробно', 'Details', 'Докладно'),
    ('MainProg', 'frmVirtualList', 'grp', 'Caption', 'string', 'Эмуляция', 'Emulation', 'Емуляція'),
    ('MainProg', 'ComConfig', '-', 'Caption', 'string', 'Настройки порта', 'Port settings', 'Налаштування порту'),
    ('MainProg', 'ComConfig', 'grpCom', 'Caption', 'string', 'Порт и скорость', 'Port and speed', 'Порт і швидкість'),
    ('MainProg', 'ComConfig', 'grpAdition', 'Caption', 'string', 'Дополнительно', 'More', 'Додатково'),
    ('MainProg', 'ComConfig', 'lblStop', 'Caption', 'string', 'Стоп-биты', 'Stop bits', 'Стоп-біти'),
    ('MainProg', 'ComConfig', 'lblParity', 'Caption', 'string', 'Чётность', 'Parity', 'Парність'),
    ('MainProg', 'ComConfig', 'lblDataLenght', 'Caption', 'string', 'Биты данных', 'Data bits', 'Біти даних'),
    ('MainProg', 'ComConfig', 'lblMaxRetries', 'Caption', 'string', 'Повторы', 'Retries', 'Повтори'),
    ('MainProg', 'ComConfig', 'lblTimeOut', 'Caption', 'string', 'Тайм-аут, мс', 'Time-out, ms', 'Тайм-аут, мс'),
    ('MainProg', 'ComConfig', 'btnOk', 'Caption', 'string', 'OK', 'OK', 'OK'),
    ('MainProg', 'ComConfig', 'btnCancel', 'Caption', 'string', 'Отмена', 'Cancel', 'Скасувати'),
    ('MainProg', 'ComConfig', 'cbbParity', 'Items', 'list',
     'Нет|Нечёт|Чёт|Маркер|Пробел', 'None|Odd|Even|Mark|Space', 'Немає|Непарність|Парність|Маркер|Пробіл'),
    ('MainProg', 'ComConfig', 'cbbStop', 'Items', 'list', '1|2', '1|2', '1|2'),
    ('MainProg', 'frmProgSettings', '-', 'Caption', 'string', 'Настройки', 'Settings', 'Налаштування'),
    ('MainProg', 'frmProgSettings', 'tsDevForScan', 'Caption', 'string', 'Устройства', 'Devices', 'Пристрої'),
    ('MainProg', 'frmProgSettings', 'tsBasic', 'Caption', 'string', 'Основные', 'General', 'Основні'),
    ('MainProg', 'frmProgSettings', 'btnOk', 'Caption', 'string', 'OK', 'OK', 'OK'),
    ('MainProg', 'frmProgSettings', 'btnApply', 'Caption', 'string', 'Применить', 'Apply', 'Застосувати'),
    ('MainProg', 'frmProgSettings', 'btnClose', 'Caption', 'string', 'Закрыть', 'Close', 'Закрити'),
    ('MainProg', 'frmTabScan', 'lstDevForScanLeft', 'Caption', 'string', 'Активные', 'Active', 'Активні'),
    ('MainProg', 'frmTabScan', 'lstDevForScanRight', 'Caption', 'string', 'Неактивные', 'Inactive', 'Неактивні'),
    ('MainProg', 'frmTabBasic', 'lblOscil', 'Caption', 'string', 'Язык программы', 'Program language', 'Мова програми');

-- The main window: captions of its actions and menus, and the texts of the connection state in the
-- status bar and on the connect button ("Connection" element).
INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES
    ('MainProg', 'frmMain', 'nactExit', 'Caption', 'string', 'Выйти', 'Exit', 'Вийти'),
    ('MainProg', 'frmMain', 'actHelp', 'Caption', 'string', 'О нас', 'About', 'Про нас'),
    ('MainProg', 'frmMain', 'actComSettings', 'Caption', 'string', 'Настройки Com-порта', 'Port settings', 'Налаштування Com-порту'),
    ('MainProg', 'frmMain', 'actProgSet', 'Caption', 'string', 'Настройки', 'Settings', 'Налаштування'),
    ('MainProg', 'frmMain', 'actComPort', 'Caption', 'string', 'Подключиться', 'Connect', 'Підключитися'),
    ('MainProg', 'frmMain', 'actComPortClose', 'Caption', 'string', 'Отключиться', 'Disconnect', 'Відключитися'),
    ('MainProg', 'frmMain', 'actVirtual', 'Caption', 'string', 'Эмуляция', 'Emulation', 'Емуляція'),
    ('MainProg', 'frmMain', 'actScanPnl', 'Caption', 'string', 'Панель сканирования', 'Scan panel', 'Панель сканування'),
    ('MainProg', 'frmMain', 'actMBMonitor', 'Caption', 'string', 'Монитор ModBus', 'ModBus monitor', 'Монітор ModBus'),
    ('MainProg', 'frmMain', 'actDetailDevInfo', 'Caption', 'string', 'Подробная информация', 'Device details', 'Докладна інформація'),
    ('MainProg', 'frmMain', 'actCascade', 'Caption', 'string', 'Каскадом', 'Cascade', 'Каскадом'),
    ('MainProg', 'frmMain', 'actTileHoriz', 'Caption', 'string', 'Горизонтально', 'Tile horizontally', 'Горизонтально'),
    ('MainProg', 'frmMain', 'actTileVert', 'Caption', 'string', 'Вертикально', 'Tile vertically', 'Вертикально'),
    ('MainProg', 'frmMain', 'actModBusTerminal', 'Caption', 'string', 'ModBus Терминал', 'ModBus terminal', 'ModBus Термінал'),
    ('MainProg', 'frmMain', 'mnuFile', 'Caption', 'string', 'Файл', 'File', 'Файл'),
    ('MainProg', 'frmMain', 'mnuView', 'Caption', 'string', 'Вид', 'View', 'Вигляд'),
    ('MainProg', 'frmMain', 'mnuWindows', 'Caption', 'string', 'Окна', 'Windows', 'Вікна'),
    ('MainProg', 'frmMain', 'mnuTools', 'Caption', 'string', 'Инструменты', 'Tools', 'Інструменти'),
    ('MainProg', 'frmMain', 'Connection', 'Text', 'string', 'Статус:', 'State:', 'Статус:'),
    ('MainProg', 'frmMain', 'Connection', 'DisCon', 'string', 'Нет подключения', 'Not connected', 'Немає підключення'),
    ('MainProg', 'frmMain', 'Connection', 'Con', 'string', 'Подключено:', 'Connected:', 'Підключено:'),
    ('MainProg', 'frmMain', 'Connection', 'Connect', 'string', 'Подключиться', 'Connect', 'Підключитися'),
    ('MainProg', 'frmMain', 'Connection', 'DisConnect', 'string', 'Отключиться', 'Disconnect', 'Відключитися');

-- A first start shows the list of emulated devices, in the scan panel that holds it. Rows here reach
-- only new working copies.
-- The Modbus monitor (its caption and the prefixes of sent and received frames) and the grid print dialog.
INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES
    ('MainProg', 'frmMBMonitor', '-', 'Caption', 'string', 'Монитор ModBus', 'ModBus Monitor', 'Монітор ModBus'),
    ('MainProg', 'frmMBMonitor', '-', 'SendStr', 'string', 'Запрос', 'Request', 'Запит'),
    ('MainProg', 'frmMBMonitor', '-', 'ReceiveStr', 'string', 'Ответ', 'Reply', 'Відповідь'),
    ('KVGlobal', 'frmDBGridPrintDialog', '-', 'Caption', 'string', 'Печать', 'Print', 'Друк'),
    ('MainProg', '-', 'ColumnCaption', 'Parameter', 'string', 'Параметр', 'Parameter', 'Параметр'),
    ('MainProg', '-', 'ColumnCaption', 'Value', 'string', 'Значение', 'Value', 'Значення'),
    ('MainProg', '-', 'ColumnCaption', 'Channel', 'string', 'Канал', 'Channel', 'Канал'),
    ('MainProg', '-', 'MainProg', 'MeasViewColCaptions', 'string', 'Канал|Значение|Ед. изм.', 'Channel|Value|Unit',
     'Канал|Значення|Од. вим.');

INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES
    ('MainProg', '-', 'EtherGrid', 'Kind', 'string', 'Группа', 'Group', 'Група'),
    ('MainProg', '-', 'EtherGrid', 'Signal', 'string', 'Сигнал', 'Signal', 'Сигнал'),
    ('MainProg', '-', 'EtherGrid', 'Number', 'string', 'Номер', 'Number', 'Номер'),
    ('MainProg', '-', 'EtherGrid', 'Class', 'string', 'Класс', 'Class', 'Клас'),
    ('MainProg', '-', 'EtherGrid', 'Text', 'string', 'Описание', 'Description', 'Опис'),
    ('MainProg', '-', 'EtherGrid', 'Value', 'string', 'Значение', 'Value', 'Значення');

-- The hardware information frame of the KV61RT device window: identity labels, group and button captions,
-- the copy message and the names of the software version rows.
INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES
    ('MainProg', '-', 'DevInfoFrame', 'Dev', 'string', 'Устройство', 'Device', 'Пристрій'),
    ('MainProg', '-', 'DevInfoFrame', 'Spec', 'string', 'Спецификация', 'Type code', 'Специфікація'),
    ('MainProg', '-', 'DevInfoFrame', 'Serial', 'string', 'Серийный номер', 'Serial number', 'Серійний номер'),
    ('MainProg', '-', 'DevInfoFrame', 'Station', 'string', 'Подстанция', 'Substation', 'Підстанція'),
    ('MainProg', '-', 'DevInfoFrame', 'Link', 'string', 'Присоединение', 'Feeder', 'Приєднання'),
    ('MainProg', '-', 'DevInfoFrame', 'InfoSpec', 'string', 'Идентификация', 'Identification', 'Ідентифікація'),
    ('MainProg', '-', 'DevInfoFrame', 'InfoVer', 'string', 'Версии ПО', 'Software versions', 'Версії ПЗ'),
    ('MainProg', '-', 'DevInfoFrame', 'Copy', 'string', 'Копировать', 'Copy', 'Копіювати'),
    ('MainProg', '-', 'DevInfoFrame', 'CopyMsg', 'string', 'Скопировано строк:', 'Lines copied:', 'Скопійовано рядків:'),
    ('MainProg', '-', 'DevInfoFrame', 'SoftCPU', 'string', 'ПО CPU', 'CPU software', 'ПЗ CPU'),
    ('MainProg', '-', 'DevInfoFrame', 'BootCPU', 'string', 'Загрузчик CPU', 'CPU boot loader', 'Завантажувач CPU'),
    ('MainProg', '-', 'DevInfoFrame', 'SoftPP', 'string', 'ПО PP', 'PP software', 'ПЗ PP'),
    ('MainProg', '-', 'DevInfoFrame', 'SoftAI', 'string', 'ПО AI', 'AI software', 'ПЗ AI'),
    ('MainProg', '-', 'DevInfoFrame', 'SoftCOM', 'string', 'ПО COM', 'COM software', 'ПЗ COM'),
    ('MainProg', '-', 'DevInfoFrame', 'SoftDI1', 'string', 'ПО DI1', 'DI1 software', 'ПЗ DI1'),
    ('MainProg', '-', 'DevInfoFrame', 'SoftDI2', 'string', 'ПО DI2', 'DI2 software', 'ПЗ DI2'),
    ('MainProg', '-', 'DevInfoFrame', 'SoftDI3', 'string', 'ПО DI3', 'DI3 software', 'ПЗ DI3'),
    ('MainProg', '-', 'DevInfoFrame', 'SoftDI4', 'string', 'ПО DI4', 'DI4 software', 'ПЗ DI4'),
    ('MainProg', '-', 'DevInfoFrame', 'SoftRL1', 'string', 'ПО RL1', 'RL1 software', 'ПЗ RL1'),
    ('MainProg', '-', 'DevInfoFrame', 'SoftRL2', 'string', 'ПО RL2', 'RL2 software', 'ПЗ RL2'),
    ('MainProg', '-', 'DevInfoFrame', 'SoftRL3', 'string', 'ПО RL3', 'RL3 software', 'ПЗ RL3'),
    ('MainProg', '-', 'DevInfoFrame', 'SoftRL4', 'string', 'ПО RL4', 'RL4 software', 'ПЗ RL4'),
    ('MainProg', '-', 'DevInfoFrame', 'BootAI', 'string', 'Загрузчик AI', 'AI boot loader', 'Завантажувач AI'),
    ('MainProg', '-', 'DevInfoFrame', 'BootCOM', 'string', 'Загрузчик COM', 'COM boot loader', 'Завантажувач COM');

INSERT INTO Variables (DevName, FormName, Name, SValue, IValue) VALUES
    ('MainProg', 'frmMain', 'actVirtualDown', NULL, 1),
    ('MainProg', 'frmMain', 'actScanPnlVisible', NULL, 1);

-- The KV61RT device window: the start with a relay, settings files, reading back and reconnect.
INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES
    ('MainProg', '-', 'MainProg', 'Bad_CRC_Dlg_Caps', 'string',
     'Отмена|Повторить чтение|Загрузить по умолчанию|Загрузить из файла',
     'Cancel|Read again|Load defaults|Load from file',
     'Скасувати|Повторити читання|Завантажити за замовчуванням|Завантажити з файлу'),
    ('MainProg', '-', 'MainProg', 'ReadCRCErrorCaption', 'string',
     'Ошибка CRC уставок',
     'Settings CRC error',
     'Помилка CRC уставок'),
    ('MainProg', '-', 'MainProg', 'ReadSettingsDisabled', 'string',
     'Устройство запрещает редактирование уставок. Прочитать уставки?',
     'The device does not allow editing its settings. Read the settings?',
     'Пристрій забороняє редагування уставок. Прочитати уставки?'),
    ('MainProg', '-', 'MainProg', 'ReadDisabledCaption', 'string',
     'Редактирование запрещено',
     'Editing disabled',
     'Редагування заборонено'),
    ('MainProg', '-', 'MainProg', 'LoadSettingsTokens', 'string',
     'LoadFromTitles|IdentWarning|IdentWhat',
     'LoadFromTitles|IdentWarning|IdentWhat',
     'LoadFromTitles|IdentWarning|IdentWhat'),
    ('MainProg', '-', 'MainProg', 'LoadFromTitles', 'string',
     'из уставок по умолчанию|из файла',
     'from default settings|from file',
     'з уставок за замовчуванням|з файлу'),
    ('MainProg', '-', 'MainProg', 'IdentWarning', 'string',
     'Внимание|Загрузка %1: уставки сделаны для устройства "%2".
%3',
     'Warning|Loading %1: the settings were made for the device "%2".
%3',
     'Увага|Завантаження %1: уставки зроблено для пристрою "%2".
%3'),
    ('MainProg', '-', 'MainProg', 'IdentWhat', 'string',
     'Загрузить их в это устройство?',
     'Load them into this device?',
     'Завантажити їх у цей пристрій?'),
    ('MainProg', '-', 'MainProg', 'SettingsIncomplete', 'string',
     'Ошибка загрузки уставок|Объем данных неполный',
     'Error loading settings|Data volume incomplete',
     'Помилка завантаження уставок|Обсяг даних неповний'),
    ('MainProg', '-', 'MainProg', 'LoadSettingsFrom', 'string',
     'Загрузить уставки из файла',
     'Load settings from file',
     'Завантажити уставки з файлу'),
    ('MainProg', '-', 'MainProg', 'SaveSettingsAs', 'string',
     'Сохранить уставки в файл',
     'Save settings to file',
     'Зберегти уставки у файл'),
    ('MainProg', '-', 'MainProg', 'OscCountInfo', 'string',
     'Сохраненных осцилограмм: {real}',
     'Stored oscillograms: {real}',
     'Збережених осцилограм: {real}'),
    ('MainProg', '-', 'MainProg', 'SaveSettingsMsg', 'string',
     'Сохранение|Уставки сохранены в файл:
%s',
     'Saving|Settings saved to file:
%s',
     'Збереження|Уставки збережено у файл:
%s'),
    ('MainProg', '-', 'MainProg', 'SaveSettingsErrorMessage', 'string',
     'Ошибка применения уставок',
     'Failed to apply the settings',
     'Помилка застосування уставок'),
    ('MainProg', '-', 'MainProg', 'LoadFromDevDBEvent', 'string',
     'Чтение|Уставки прочитаны из данных эмуляции',
     'Reading|Settings read from the emulation data',
     'Читання|Уставки прочитано з даних емуляції'),
    ('MainProg', '-', 'MainProg', 'LoadFromDevDevEvent', 'string',
     'Чтение|Уставки прочитаны из устройства',
     'Reading|Settings read from the device',
     'Читання|Уставки прочитано з пристрою'),
    ('MainProg', '-', 'MainProg', 'AfterReconnectRead', 'string',
     'Связь|Уставки прочитаны после восстановления связи',
     'Connection|Settings read after the connection was restored',
     'Зв''язок|Уставки прочитано після відновлення зв''язку'),
    ('MainProg', '-', 'MainProg', 'DeviceWorkError', 'string',
     'Ошибка|Ошибка в работе с устройством',
     'Error|Device communication error',
     'Помилка|Помилка в роботі з пристроєм'),
    ('MainProg', '-', 'MainProg', 'RestoreConnectionError', 'string',
     'Ошибка|После восстановления связи отвечает другое устройство. Порт закрыт.',
     'Error|Another device answers after the connection was restored. The port is closed.',
     'Помилка|Після відновлення зв''язку відповідає інший пристрій. Порт закрито.'),
    ('MainProg', '-', 'MainProg', 'CancelCaption', 'string',
     'Отмена',
     'Cancel',
     'Скасувати'),
    ('MainProg', '-', 'MainProg', 'ReadSettingsAgain', 'string',
     'Контрольная сумма уставок не совпадает. Прочитать уставки ещё раз?',
     'The settings checksum does not match. Read the settings again?',
     'Контрольна сума уставок не збігається. Прочитати уставки ще раз?'),
    ('MainProg', '-', 'MainProg', 'LoadFromDevCap', 'string',
     'Чтение уставок',
     'Reading settings',
     'Читання уставок'),
    ('MainProg', '-', 'MainProg', 'LoadFromDevMsg', 'string',
     'Прочитать уставки из устройства? Несохранённые изменения будут потеряны.',
     'Read the settings from the device? Unsaved changes will be lost.',
     'Прочитати уставки з пристрою? Незбережені зміни буде втрачено.'),
    ('MainProg', '-', 'MainProg', 'LoadDefSettingsCap', 'string',
     'Уставки по умолчанию',
     'Default settings',
     'Уставки за замовчуванням'),
    ('MainProg', '-', 'MainProg', 'LoadDefSettingsMsg1', 'string',
     'Загрузить уставки по умолчанию?',
     'Load the default settings?',
     'Завантажити уставки за замовчуванням?'),
    ('MainProg', '-', 'MainProg', 'LoadDefSettingsMsg2', 'string',
     'Значения на страницах будут заменены.',
     'The values on the pages will be replaced.',
     'Значення на сторінках буде замінено.'),
    ('MainProg', '-', 'MainProg', 'LoadDefSettingsMsg3', 'string',
     'В устройство они запишутся только по команде записи.',
     'They reach the device only with the write command.',
     'До пристрою їх буде записано лише командою запису.'),
    ('MainProg', '-', 'MainProg', 'AfterReconnectCap', 'string',
     'Связь восстановлена',
     'Connection restored',
     'Зв''язок відновлено'),
    ('MainProg', '-', 'MainProg', 'AfterReconnectMsg', 'string',
     'Проверить устройство и прочитать уставки заново?',
     'Check the device and read its settings again?',
     'Перевірити пристрій і прочитати уставки знову?'),
    ('MainProg', '-', 'SaveSettingsMsg', '0', 'string',
     'Что сохранить',
     'What to save',
     'Що зберегти'),
    ('MainProg', '-', 'SaveSettingsMsg', '1', 'string',
     'Уставки',
     'Settings',
     'Уставки'),
    ('MainProg', '-', 'SaveSettingsMsg', '2', 'string',
     'Имена пользователя',
     'User names',
     'Імена користувача'),
    ('MainProg', '-', 'SaveSettingsMsg', '3', 'string',
     'Уставки и имена пользователя',
     'Settings and user names',
     'Уставки та імена користувача'),
    ('MainProg', '-', 'ImportDataCaption', 'XLSDataMessage', 'string',
     'Уставки загружены из книги Excel',
     'Settings loaded from the Excel workbook',
     'Уставки завантажено з книги Excel'),
    ('MainProg', '-', 'ImportDataCaption', 'XLSDataCaption', 'string',
     'Импорт из Excel',
     'Excel import',
     'Імпорт з Excel'),
    ('MainProg', '-', 'ImportDataCaption', 'FileDataMessage', 'string',
     'Уставки загружены из файла %s',
     'Settings loaded from the file %s',
     'Уставки завантажено з файлу %s'),
    ('MainProg', '-', 'ImportDataCaption', 'FileDataCaption', 'string',
     'Загрузка из файла',
     'Loading from file',
     'Завантаження з файлу'),
    ('MainProg', '-', 'ImportDataCaption', 'DefDataMessage', 'string',
     'Загружены уставки по умолчанию',
     'Default settings loaded',
     'Завантажено уставки за замовчуванням'),
    ('MainProg', '-', 'ImportDataCaption', 'DefDataCaption', 'string',
     'Уставки по умолчанию',
     'Default settings',
     'Уставки за замовчуванням');

-- The KV61G device window: the caption of its device-information panel and its menu captions.
INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES
    ('MainProg', '-', 'DevInfoFrame', 'Caption', 'string', 'Информация об устройстве', 'Device information',
     'Інформація про пристрій'),
    ('KV61G', 'MainForm', 'mnuFile', 'Caption', 'string', 'Уставки', 'Settings', 'Уставки'),
    ('KV61G', 'MainForm', 'mnuSaveToFile', 'Caption', 'string', 'Сохранить в файл...', 'Save to file...', 'Зберегти у файл...'),
    ('KV61G', 'MainForm', 'mnuLoadFromFile', 'Caption', 'string', 'Загрузить из файла...', 'Load from file...', 'Завантажити з файлу...'),
    ('KV61G', 'MainForm', 'mnuLoadDefaults', 'Caption', 'string', 'Загрузить по умолч...', 'Load defaults...', 'Завантажити типові...'),
    ('KV61G', 'MainForm', 'mnuExportToExcel', 'Caption', 'string', 'Экспорт в Excel...', 'Export to Excel...', 'Експорт в Excel...'),
    ('KV61G', 'MainForm', 'mnuImportFromExcel', 'Caption', 'string', 'Импорт из Excel...', 'Import from Excel...', 'Імпорт з Excel...'),
    ('KV61G', 'MainForm', 'mnuSaveDefaults', 'Caption', 'string', 'Сохранить по умолч...', 'Save defaults...', 'Зберегти типові...'),
    ('KV61G', 'MainForm', 'mnuActions', 'Caption', 'string', 'Действия', 'Actions', 'Дії'),
    ('KV61G', 'MainForm', 'mnuRefresh', 'Caption', 'string', 'Обновить', 'Refresh', 'Оновити'),
    ('KV61G', 'MainForm', 'mnuEnableAutoRefresh', 'Caption', 'string', 'Автообновление', 'Auto refresh', 'Автооновлення'),
    ('KV61G', 'MainForm', 'mnuSetClockValues', 'Caption', 'string', 'Установка часов ...', 'Set clock...', 'Встановлення годинника ...'),
    ('KV61G', 'MainForm', 'mnuFirmwareDate', 'Caption', 'string', 'Дата прошивки ...', 'Firmware date...', 'Дата прошивки ...'),
    ('KV61G', 'MainForm', 'mnuSpreadCurrentValue', 'Caption', 'string', 'Распространить знач.', 'Spread value', 'Поширити знач.'),
    ('KV61G', 'MainForm', 'mnuShowCopyColumnDlg', 'Caption', 'string', 'Копирование ступени...', 'Copy stage...', 'Копіювання ступеня...'),
    ('KV61G', 'MainForm', 'mnuSecret', 'Caption', 'string', 'Опции', 'Options', 'Опції'),
    ('KV61G', 'MainForm', 'mnuAutoRefreshPeriod', 'Caption', 'string', 'Период автообновления ...', 'Auto refresh period...', 'Період автооновлення ...'),
    ('KV61G', 'MainForm', 'mnuShowReconnectDlg', 'Caption', 'string', 'Показ диалога восстановления', 'Show reconnect dialog', 'Показ діалогу відновлення'),
    ('KV61G', 'MainForm', 'mnuShowStatusBar', 'Caption', 'string', 'Показ строки статуса', 'Show status bar', 'Показ рядка стану'),
    ('KV61G', 'MainForm', 'mnuLogs', 'Caption', 'string', 'Журналы', 'Logs', 'Журнали'),
    ('KV61G', 'MainForm', 'mnuClearLogs', 'Caption', 'string', 'Стереть', 'Erase', 'Стерти'),
    ('KV61G', 'MainForm', 'mnuComModule', 'Caption', 'string', 'COM-Модуль', 'COM module', 'COM-Модуль'),
    ('KV61G', 'MainForm', 'mnuComModuleSettings', 'Caption', 'string', 'Настройки ...', 'Settings...', 'Налаштування ...');
-- Remote control: command errors, the completion message, the oscillograph start and the switch resource.
INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES
    ('MainProg', '-', 'TC_Error_Msgs', 'DlgCaption', 'string',
     'Ошибка телеуправления',
     'Remote control error',
     'Помилка телекерування'),
    ('MainProg', '-', 'TC_Error_Msgs', 'NotImplemented', 'string',
     'Команда не поддерживается устройством',
     'The device does not support the command',
     'Команда не підтримується пристроєм'),
    ('MainProg', '-', 'TC_Error_Msgs', 'DisabledByOptions', 'string',
     'Команда запрещена настройками',
     'The command is disabled by the settings',
     'Команда заборонена налаштуваннями'),
    ('MainProg', '-', 'TC_Error_Msgs', 'BlockedByKey', 'string',
     'Команда заблокирована ключом',
     'The command is blocked by the key',
     'Команда заблокована ключем'),
    ('MainProg', '-', 'TC_Error_Msgs', 'WrongValue', 'string',
     'Неверное значение',
     'Wrong value',
     'Невірне значення'),
    ('MainProg', '-', 'TC_Error_Msgs', 'UknownError', 'string',
     'Неизвестная ошибка',
     'Unknown error',
     'Невідома помилка'),
    ('MainProg', '-', 'TC_OperComplete', 'Message', 'string',
     'Телеуправление|Команда выполнена',
     'Remote control|Command completed',
     'Телекерування|Команду виконано'),
    ('MainProg', '-', 'RemoteControl', 'OscRunDisabled', 'string',
     'Старт осциллографа|Недоступно в режиме эмуляции',
     'Oscillograph start|Not available in emulation',
     'Старт осцилографа|Недоступно в режимі емуляції'),
    ('MainProg', '-', 'RemoteControl', 'OscRunError', 'string',
     'Старт осциллографа|Устройство не подтвердило запуск',
     'Oscillograph start|The device did not confirm the start',
     'Старт осцилографа|Пристрій не підтвердив запуск'),
    ('MainProg', '-', 'RemoteControl', 'OscRunReady', 'string',
     'Старт осциллографа|Осциллограф запущен',
     'Oscillograph start|Oscillograph started',
     'Старт осцилографа|Осцилограф запущено'),
    ('MainProg', '-', 'RemoteControl', 'OscRunBlocked', 'string',
     'Старт осциллографа|Запуск заблокирован',
     'Oscillograph start|Start blocked',
     'Старт осцилографа|Запуск заблоковано'),
    ('MainProg', '-', 'MainProg', 'SwitchResBadRange', 'string',
     'Ресурс выключателя|Значение вне диапазона',
     'Switching resource|Value out of range',
     'Ресурс вимикача|Значення поза діапазоном'),
    ('MainProg', '-', 'MainProg', 'InputQueryMsg', 'string',
     'Ввод данных|Значение',
     'Data Input|Value',
     'Введення даних|Значення');

COMMIT;

-- Texts of the failure-log grid of the KV61RT windows: hints of its column buttons, the row-selection
-- input (caption|error text) and the faulty-cell count of its status bar ("*" is the number).
BEGIN;

INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES
    ('MainProg', '-', 'LogPage', 'ResetOrderHint', 'string', 'Восстановить исходный порядок столбцов',
     'Restore the original column order', 'Відновити початковий порядок стовпців'),
    ('MainProg', '-', 'LogPage', 'OrderItemsHint', 'string', 'Порядок столбцов', 'Column order', 'Порядок стовпців'),
    ('MainProg', '-', 'LogPage', 'VisibilityHint', 'string', 'Видимость столбцов', 'Column visibility',
     'Видимість стовпців'),
    ('MainProg', '-', 'LogPage', 'RowSelectionMsg', 'string', 'Выбор строки таблицы|Неверный номер строки',
     'Table row selection|Wrong row number', 'Вибір рядка таблиці|Невірний номер рядка'),
    ('MainProg', '-', 'Caption', 'Ошибок: *', 'string', 'Ошибок: *', 'Errors: *', 'Помилок: *');

COMMIT;

-- Texts of the KV61RT log pages: the status panels' formats (code, record, rows), the error box caption,
-- the row selection dialog ("caption|error"), and the page's captions by their Russian text.
BEGIN;
INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES
    ('MainProg', '-', 'MainProg', 'EventLogStatusFmt', 'string',
     'Код: %d|Запись: %d|Строк: %d', 'Code: %d|Record: %d|Rows: %d', 'Код: %d|Запис: %d|Рядків: %d'),
    ('MainProg', '-', 'MainProg', 'ProgramWorkError', 'string',
     'Ошибка в работе программы', 'Program error', 'Помилка в роботі програми'),
    ('MainProg', '-', 'MainProg', 'SelectRowError', 'string',
     'Выбор строки таблицы|Ошибка выбора строки', 'Table row selection|Row selection error',
     'Вибір рядка таблиці|Помилка вибору рядка'),
    ('MainProg', '-', 'Caption', 'Прочитать', 'string', 'Прочитать', 'Read', 'Прочитати'),
    ('MainProg', '-', 'Caption', 'Экспорт...', 'string', 'Экспорт...', 'Export...', 'Експорт...'),
    ('MainProg', '-', 'Caption', 'Экспорт в Excel...', 'string', 'Экспорт в Excel...', 'Export to Excel...',
     'Експорт до Excel...'),
    ('MainProg', '-', 'Caption', 'Записей', 'string', 'Записей', 'Records', 'Записів'),
    ('MainProg', '-', 'Caption', 'Чтение данных', 'string', 'Чтение данных', 'Reading data', 'Читання даних'),
    ('MainProg', '-', 'Caption', 'Время чтения: * с', 'string', 'Время чтения: * с', 'Reading time: * s',
     'Час читання: * с'),
    ('MainProg', '-', 'Caption', ' гр.', 'string', ' гр.', ' gr.', ' гр.'),
    ('MainProg', '-', 'Caption', ' с уск.', 'string', ' с уск.', ' accel.', ' з приск.');
-- Writing settings, edit sessions, stage copy and the clock of the KV61RT device window.
INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES
    ('MainProg', '-', 'MainProg', 'StartEditWarning', 'string',
     'Редактирование|Не удалось начать редактирование уставок: устройство занято или не отвечает',
     'Editing|Failed to start editing the settings: the device is busy or does not answer',
     'Редагування|Не вдалося почати редагування уставок: пристрій зайнятий або не відповідає'),
    ('MainProg', '-', 'MainProg', 'StartEditDisabled', 'string',
     'Редактирование|Редактирование уставок в устройстве запрещено',
     'Editing|Editing the settings is disabled in the device',
     'Редагування|Редагування уставок у пристрої заборонено'),
    ('MainProg', '-', 'MainProg', 'SaveEmulSettingsMessage', 'string',
     'Запись|Уставки записаны в данные эмуляции',
     'Writing|Settings written to the emulation data',
     'Запис|Уставки записано в дані емуляції'),
    ('MainProg', '-', 'MainProg', 'SaveDevSettingsMessage', 'string',
     'Запись|Уставки записаны в устройство и приняты им|Уставки записаны',
     'Writing|Settings written to the device and accepted|Settings written',
     'Запис|Уставки записано в пристрій і прийнято ним|Уставки записано'),
    ('MainProg', '-', 'MainProg', 'CopyNoGroupOrStage', 'string',
     'Копирование|На странице нет группы или ступени',
     'Copying|The page shows no group or stage',
     'Копіювання|На сторінці немає групи або ступені'),
    ('MainProg', '-', 'MainProg', 'BadGroupOrStage', 'string',
     'Копирование|Структура групп или ступеней страницы не распознана',
     'Copying|The group or stage structure of the page is not recognised',
     'Копіювання|Структуру груп або ступенів сторінки не розпізнано'),
    ('MainProg', '-', 'MainProg', 'NoEmulClockMessage', 'string',
     'Часы|Установка часов в режиме эмуляции недоступна',
     'Clock|The clock cannot be set in emulation',
     'Годинник|Встановлення годинника в режимі емуляції недоступне'),
    ('MainProg', '-', 'MainProg', 'SetClockMessage', 'string',
     'Часы|Часы устройства установлены',
     'Clock|The device clock is set',
     'Годинник|Годинник пристрою встановлено');

COMMIT;

-- Texts of the KV61RT event, failure and load logs: the states view's column titles, the logs' full names
-- (sheet lines and export file names) and the title of the export file dialog.
BEGIN;
INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES
    ('MainProg', '-', 'MainProg', 'EventGridColCaptions', 'string',
     'Сигнал|Ст. знач.|Нов. знач.', 'Signal|Old value|New value', 'Сигнал|Ст. знач.|Нов. знач.'),
    ('MainProg', '-', 'LogEventsPage', 'LogTypeFull', 'string', 'Журнал событий', 'Event log', 'Журнал подій'),
    ('MainProg', '-', 'LogFailsPage', 'LogTypeFull', 'string', 'Журнал аварий', 'Failure log', 'Журнал аварій'),
    ('MainProg', '-', 'LogLoadsPage', 'LogTypeFull', 'string', 'Журнал нагрузок', 'Load log',
     'Журнал навантажень'),
    ('MainProg', '-', 'FileDlgParams', 'ExportDlgTitle', 'string', 'Экспорт журнала в файл Excel',
     'Export the log to an Excel file', 'Експорт журналу до файлу Excel');
COMMIT;

-- The failure-log grid's reset of the column order asks first (caption|question).
BEGIN;
INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES
    ('MainProg', '-', 'LogPage', 'ResetOrderMsg', 'string',
     'Порядок столбцов|Восстановить исходный порядок и показать все столбцы?',
     'Column order|Restore the original order and show every column?',
     'Порядок стовпців|Відновити початковий порядок і показати всі стовпці?');
COMMIT;

-- The settings workbook of the KV61G windows: the device-information block above the table ("|" splits
-- a line into cells; "$..." are filled in from the device), the column titles by column kind, the file
-- dialogs, and the messages of export and import.
BEGIN;
INSERT INTO Storage (Section, Key, Value) VALUES
    ('Export', 'DeviceInfo',
     'Устройство|$DevName' || char(13, 10) || 'Серийный номер|$Serial' || char(13, 10) ||
     'Подстанция|$Station' || char(13, 10) || 'Присоединение|$Link');
INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES
    ('MainProg', '-', 'DevInfoPage', 'Headers', 'string',
     '№|Адрес|Вкладка|Узел|Группа|Защита|Параметр|Значение|Диапазон|Путь|Код',
     'No.|Address|Tab|Node|Group|Protection|Parameter|Value|Range|Path|Code',
     '№|Адреса|Вкладка|Вузол|Група|Захист|Параметр|Значення|Діапазон|Шлях|Код'),
    ('MainProg', '-', 'Export', 'LogTypeName', 'string', 'Уставки', 'Settings', 'Уставки'),
    ('MainProg', '-', 'ExportSet', 'File_Dlg_Caption', 'string', 'Экспорт уставок в Excel',
     'Export of settings to Excel', 'Експорт уставок до Excel'),
    ('MainProg', '-', 'ExportSet', 'Export_Caption', 'string', 'Экспорт уставок устройства',
     'Export of device settings', 'Експорт уставок пристрою'),
    ('MainProg', '-', 'ExportSet', 'Dialog_Caption', 'string', 'Экспорт уставок в файл',
     'Export of settings to file', 'Експорт уставок до файлу'),
    ('MainProg', '-', 'ImportSet', 'File_Dlg_Caption', 'string', 'Импорт уставок из Excel',
     'Import of settings from Excel', 'Імпорт уставок з Excel'),
    ('MainProg', '-', 'ImportSet', 'Export_Caption', 'string', 'Импорт уставок устройства',
     'Import of device settings', 'Імпорт уставок пристрою'),
    ('MainProg', '-', 'ImportSet', 'Export_OK_Msg', 'string', 'Уставки устройства импортированы из XLS файла.',
     'Device settings were imported from the XLS file.', 'Уставки пристрою імпортовано з XLS файлу.'),
    ('MainProg', '-', 'ExportError', 'Export_Error_Caption', 'string', 'Ошибка экспорта уставок',
     'Settings export error', 'Помилка експорту уставок'),
    ('MainProg', '-', 'ExportError', 'Export_Error_Msg', 'string',
     'Регистр %s:' || char(10) || 'значение %s вне диапазона' || char(10) || '%s', 'Register %s:' || char(10) || 'value %s is out of range' || char(10) || '%s',
     'Регістр %s:' || char(10) || 'значення %s поза діапазоном' || char(10) || '%s'),
    ('MainProg', '-', 'ImportError', 'AppErrorTitle', 'string', 'Ошибка импорта уставок',
     'Settings import error', 'Помилка імпорту уставок'),
    ('MainProg', '-', 'ImportError', 'Import_Error_Caption', 'string', 'Импорт уставок', 'Settings import',
     'Імпорт уставок'),
    ('MainProg', '-', 'ImportError', 'Import_Error_Msg', 'string',
     'Строка %d: значение %s вне диапазона' || char(10) || '%s', 'Row %d: value %s is out of range' || char(10) || '%s',
     'Рядок %d: значення %s поза діапазоном' || char(10) || '%s'),
    ('MainProg', '-', 'ImportError', 'BadRowCount', 'string', 'В листе слишком мало строк',
     'The sheet has too few rows', 'В аркуші замало рядків'),
    ('MainProg', '-', 'ImportError', 'BadHeader', 'string', 'Неверная строка заголовков',
     'Wrong header row', 'Невірний рядок заголовків'),
    ('MainProg', '-', 'ImportError', 'BadNumeration', 'string', 'Неверная нумерация строк',
     'Wrong row numbering', 'Невірна нумерація рядків'),
    ('MainProg', '-', 'ImportError', 'NoNumber', 'string', 'Нет столбца номеров', 'No number column',
     'Немає стовпця номерів'),
    ('MainProg', '-', 'ImportError', 'NoTextValue', 'string', 'Нет столбца значений', 'No value column',
     'Немає стовпця значень'),
    ('MainProg', '-', 'ImportError', 'NoParamPath', 'string', 'Нет столбца путей', 'No path column',
     'Немає стовпця шляхів'),
    ('MainProg', '-', 'ImportError', 'NoAddress', 'string', 'Нет столбца адресов', 'No address column',
     'Немає стовпця адрес'),
    ('MainProg', '-', 'ImportError', 'WrongDevName', 'string',
     'Импорт уставок|Файл создан для другого устройства. Продолжить?',
     'Settings import|The file was made for another device. Continue?',
     'Імпорт уставок|Файл створено для іншого пристрою. Продовжити?'),
    ('MainProg', '-', 'ImportError', 'DevNameNotFound', 'string',
     'Импорт уставок|В файле не найдено имя устройства', 'Settings import|No device name in the file',
     'Імпорт уставок|У файлі не знайдено назву пристрою');
-- The relay-model packages of the KV61RT and KV61G platforms. The relays' identification texts are not
-- known here: the model names stand in for them (Name and Ident alike) until they are confirmed. A row's
-- database folder is the root folder (DirID 0) followed by the row's own folder, hence folder 61.
INSERT INTO DirList (DirID, DirName) VALUES (61, 'KV61RT/');
-- The KV61 family's folder: its model packages (DevMap/KV61/) and the family's test model register under it.
INSERT INTO DirList (DirID, DirName) VALUES (62, 'KV61/');
-- The KV610 family's folder: its model packages (DevMap/KV610/) and the family's test model register under it.
INSERT INTO DirList (DirID, DirName) VALUES (63, 'KV610/');
INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES
    (201, 'NVL', 1, 61, 'KV61G-JR6', 'KV61G-JR6', 'KV61RT/models/libkvgKV61G_JR6.so', '71EBA52C.db'),
    (202, 'NVL', 1, 61, 'KV61RT-JR6-N4', 'KV61RT-JR6-N4', 'KV61RT/models/libkvgKV61RT_JR6_N4.so', '71EBA52C.db'),
    (203, 'NVL', 1, 61, 'KV61RT-RK6-N4', 'KV61RT-RK6-N4', 'KV61RT/models/libkvgKV61RT_RK6_N4.so', '71EBA52C.db'),
    (204, 'NVL', 1, 61, 'KV61RT-E6-N4', 'KV61RT-E6-N4', 'KV61RT/models/libkvgKV61RT_E6_N4.so', '71EBA52C.db'),
    (205, 'NVL', 1, 61, 'KV61G-RK6', 'KV61G-RK6', 'KV61RT/models/libkvgKV61G_RK6.so', '71EBA52C.db'),
    (206, 'NVL', 1, 61, 'KV61G-RK6-TZO', 'KV61G-RK6-TZO', 'KV61RT/models/libkvgKV61G_RK6_TZO.so', '71EBA52C.db'),
    (207, 'NVL', 1, 61, 'KV61RT-U6-N5', 'KV61RT-U6-N5', 'KV61RT/models/libkvgKV61RT_U6_N5.so', 'F39EDC62.db'),
    (208, 'NVL', 1, 61, 'KV61RT-Y6-N4', 'KV61RT-Y6-N4', 'KV61RT/models/libkvgKV61RT_Y6_N4.so', 'F39EDC62.db'),
    (209, 'NVL', 1, 61, 'KV61RT-U6-N4', 'KV61RT-U6-N4', 'KV61RT/models/libkvgKV61RT_U6_N4.so', 'F39EDC62.db'),
    (210, 'NVL', 1, 61, 'KV61G-Y6', 'KV61G-Y6', 'KV61RT/models/libkvgKV61G_Y6.so', 'F39EDC62.db');
INSERT INTO LibInfo (LibID, Active, Alias, FormClass) VALUES
    (201, 1, 'KV61G_JR6', 'TKV61G_JR6_FORM'),
    (202, 1, 'KV61RT_JR6_N4', 'TKV61RT_JR6_N4_FORM'),
    (203, 1, 'KV61RT_RK6_N4', 'TKV61RT_RK6_N4_FORM'),
    (204, 1, 'KV61RT_E6_N4', 'TKV61RT_E6_N4_FORM'),
    (205, 1, 'KV61G_RK6', 'TKV61G_RK6_FORM'),
    (206, 1, 'KV61G_RK6_TZO', 'TKV61G_RK6_TZO_FORM'),
    (207, 1, 'KV61RT_U6_N5', 'TKV61RT_U6_N5_FORM'),
    (208, 1, 'KV61RT_Y6_N4', 'TKV61RT_Y6_N4_FORM'),
    (209, 1, 'KV61RT_U6_N4', 'TKV61RT_U6_N4_FORM'),
    (210, 1, 'KV61G_Y6', 'TKV61G_Y6_FORM');
INSERT INTO Variables (DevName, FormName, Name, SValue, IValue) VALUES
    ('F39EDC62', '-', 'DevMapPath', 'DevMap/KV61RT/F39EDC62.db', NULL);
-- The KV61-RK5 package of the KV61 family. The relay's identification text is not known here: the model
-- name stands in for it until it is confirmed.
INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES
    (301, 'NVL', 1, 62, 'KV61-RK5', 'KV61-RK5', 'KV61/RK5/libkgKV61RK5.so', 'KV61_RK5.db');
INSERT INTO LibInfo (LibID, Active, Alias, FormClass) VALUES (301, 1, 'KV61-RK5', 'TFRMKV61RK5');
-- The KV61-VS5 package of the KV61 family. The relay's identification text is not known here: the model
-- name stands in for it (Name and Ident alike) until it is confirmed.
INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES
    (302, 'NVL', 1, 62, 'KV61-VS5', 'KV61-VS5', 'KV61/KV61_VS5/libkgKV61_VS5.so', 'KV61_VS5.db');
INSERT INTO LibInfo (LibID, Active, Alias, FormClass) VALUES (302, 1, 'KV61-VS5', 'TFRMKV61VS5');
-- The KV61-E5P and KV61-E58 packages of the KV61 family. The relays' identification texts are not known
-- here: the model names stand in for them (Name and Ident alike) until they are confirmed.
INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES
    (303, 'NVL', 1, 62, 'KV61-E5P', 'KV61-E5P', 'KV61/KV61_E5P/libkgKV61_E5P.so', 'KV61_E5P.db'),
    (304, 'NVL', 1, 62, 'KV61-E58', 'KV61-E58', 'KV61/KV61_E58/libkgKV61_E58.so', 'KV61_E58.db');
INSERT INTO LibInfo (LibID, Active, Alias, FormClass) VALUES
    (303, 1, 'KV61-E5P', 'TFRMKV61_E5P'),
    (304, 1, 'KV61-E58', 'TFRMKV61_E58');
COMMIT;

-- The KV61 and KV24 windows' device menu ("~Name": the relay's name) and their status bar.
INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES
    ('KV61Forms', 'MenuItems', 'mmSaveUstToPC', 'Caption', 'string', 'Сохранить настройки ~Name на ПК',
     'Save the settings of ~Name to the PC', 'Зберегти налаштування ~Name на ПК'),
    ('KV61Forms', 'MenuItems', 'mmLoadUstFromPC', 'Caption', 'string', 'Загрузить настройки из ПК на ~Name',
     'Load the settings from the PC to ~Name', 'Завантажити налаштування з ПК на ~Name'),
    ('KV61Forms', 'MenuItems', 'mmLoadUstToKV24SQ', 'Caption', 'string', 'Загрузить настройки из ПК на ~Name',
     'Load the settings from the PC to ~Name', 'Завантажити налаштування з ПК на ~Name'),
    ('KV61Forms', 'MenuItems', 'mmSaveConfigToPC', 'Caption', 'string', 'Сохранить конфиг. ~Name на ПК',
     'Save the configuration of ~Name to the PC', 'Зберегти конфіг. ~Name на ПК'),
    ('KV61Forms', 'MenuItems', 'mmSaveAllToPC', 'Caption', 'string', 'Сохранить все из ~Name на ПК',
     'Save everything of ~Name to the PC', 'Зберегти все з ~Name на ПК'),
    ('KV61Forms', 'MenuItems', 'mmLoadAllFromPC', 'Caption', 'string', 'Загрузить все из ПК на ~Name',
     'Load everything from the PC to ~Name', 'Завантажити все з ПК на ~Name'),
    ('KV61Forms', 'MenuItems', 'mmDefaultUstToDev', 'Caption', 'string', 'Записать заводские уставки в ~Name',
     'Write the factory settings to ~Name', 'Записати заводські уставки до ~Name'),
    ('KV24-SQ', 'MenuItems', 'mmSaveUstToPC', 'Caption', 'string', 'Сохранить уставки ~Name на ПК',
     'Save the settings of ~Name to the PC', 'Зберегти уставки ~Name на ПК'),
    ('KV24-SQ', 'MenuItems', 'mmLoadUstFromPC', 'Caption', 'string', 'Загрузить уставки из ПК на ~Name',
     'Load the settings from the PC to ~Name', 'Завантажити уставки з ПК на ~Name'),
    ('KV61Forms', 'TfrmKV61', 'sbSpecCaption', 'Value', 'string', 'Спецификация: {Spec}',
     'Specification: {Spec}', 'Специфікація: {Spec}'),
    ('KV61Forms', 'TfrmKV61', 'sbSerialCaption', 'Value', 'string', 'Серийный №: {Serial}',
     'Serial No.: {Serial}', 'Серійний №: {Serial}'),
    ('KV61Forms', 'TfrmKV61', 'sbDevPOVerCaption', 'Value', 'string', 'Версия ПО CPU: {CPU}',
     'CPU software version: {CPU}', 'Версія ПЗ CPU: {CPU}');

-- The work data page of the KV61RT device window: the load log's start time.
INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES
    ('MainProg', '-', 'LogLoad', 'DataReady', 'string',
     'Время старта задано',
     'Start time is set',
     'Час старту задано'),
    ('MainProg', '-', 'LogLoad', 'DataAbsent', 'string',
     'Время старта не задано',
     'Start time is not set',
     'Час старту не задано'),
    ('MainProg', '-', 'LogLoad', 'LogStartOK', 'string',
     'Журнал нагрузок|Время старта журнала задано: %s',
     'Load log|The log start time is set: %s',
     'Журнал навантажень|Час старту журналу задано: %s'),
    ('MainProg', '-', 'LogLoad', 'LogStartFailed', 'string',
     'Журнал нагрузок|Время старта журнала не задано',
     'Load log|The log start time is not set',
     'Журнал навантажень|Час старту журналу не задано'),
    ('MainProg', '-', 'LogLoad', 'LogStartQuery', 'string',
     'Журнал нагрузок|Задать время старта журнала нагрузок %s?',
     'Load log|Set the load log start time to %s?',
     'Журнал навантажень|Задати час старту журналу навантажень %s?');

-- Settings of a KV61RT device as an Excel workbook: its device-information block per language. The column
-- titles, file dialogs and import texts are those of the settings workbook above, shared with the KV61G
-- windows; only the texts that block lacks are added here.
INSERT INTO Storage (Section, Key, Value)
    SELECT 'Export', 'DeviceInfo.Ru', 'Устройство|$DevName' || char(13, 10) || 'Серийный номер|$Serial'
                                      || char(13, 10) || 'Language|$Lang'
    WHERE NOT EXISTS (SELECT 1 FROM Storage WHERE Section = 'Export' AND Key = 'DeviceInfo.Ru');
INSERT INTO Storage (Section, Key, Value)
    SELECT 'Export', 'DeviceInfo.En', 'Device|$DevName' || char(13, 10) || 'Serial number|$Serial'
                                      || char(13, 10) || 'Language|$Lang'
    WHERE NOT EXISTS (SELECT 1 FROM Storage WHERE Section = 'Export' AND Key = 'DeviceInfo.En');
INSERT INTO Storage (Section, Key, Value)
    SELECT 'Export', 'DeviceInfo.Ua', 'Пристрій|$DevName' || char(13, 10) || 'Серійний номер|$Serial'
                                      || char(13, 10) || 'Language|$Lang'
    WHERE NOT EXISTS (SELECT 1 FROM Storage WHERE Section = 'Export' AND Key = 'DeviceInfo.Ua');
INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES
    ('MainProg', '-', 'ImportSet', 'Dialog_Caption', 'string',
     'Импорт уставок', 'Settings import', 'Імпорт уставок'),
    ('MainProg', '-', 'ImportError', 'Good', 'string', '', '', '');
-- The KV61 family's password dialogs, one caption per password level.
INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES
    ('MainProg', '-', 'PasswordForm', '1', 'string',
     'Пароль доступа к уставкам', 'Settings password', 'Пароль доступу до уставок'),
    ('MainProg', '-', 'PasswordForm', '2', 'string',
     'Пароль доступа к конфигурации', 'Configuration password', 'Пароль доступу до конфігурації');
-- The type code an emulated KV61 device is given from its menu (caption|prompt).
INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES
    ('MainProg', '-', 'MainProg', 'AssignSpecValue', 'string',
     'Код исполнения|Введите код исполнения', 'Type code|Enter the type code',
     'Код виконання|Введіть код виконання');

-- The KV610 settings window: the group strip's label and the texts of the stage and group copy.
INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES
    ('KV610Forms', 'TfrmSettingsGroupBtn', 'lblGroup', 'Caption', 'string',
     'Группа уставок:', 'Setting group:', 'Група уставок:'),
    ('KV610Forms', 'ChnlFrame', 'Msg', 'Confirm', 'string', 'Подтверждение', 'Confirmation', 'Підтвердження'),
    ('KV610Forms', 'ChnlFrame', 'Msg', 'CopySettings', 'string',
     'Скопировать уставки?', 'Copy the settings?', 'Скопіювати уставки?'),
    ('KV610Forms', 'ChnlFrame', 'Msg', 'Attention', 'string', 'Внимание', 'Attention', 'Увага'),
    ('KV610Forms', 'ChnlFrame', 'Msg', 'NoSaveData', 'string',
     'Сохраните изменения перед копированием', 'Save the changes before copying',
     'Збережіть зміни перед копіюванням');

-- The KV610 event journal's workbook sheet.
INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES
    ('KV610Forms', 'frmLogEventTable', 'SheetName', 'Value', 'string', 'Журнал событий', 'Event log',
     'Журнал подій');

-- The KV61 family's database tree page: its Save button and the box around the section tree.
INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES
    ('KV61Forms', '-', 'btnSave', 'Caption', 'string', 'Сохранить', 'Save', 'Зберегти'),
    ('KV61Forms', '-', 'gbxCategories', 'Caption', 'string', 'Разделы', 'Sections', 'Розділи');

-- The KV61 family's logic scheme window: its caption and buttons.
INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES
    ('KV61Forms', 'Scheme', '-', 'Caption', 'string', 'Блок схема', 'Block diagram', 'Блок-схема'),
    ('KV61Forms', 'Scheme', 'btnClose', 'Caption', 'string', 'Закрыть', 'Close', 'Закрити'),
    ('KV61Forms', 'Scheme', 'btnPrint', 'Caption', 'string', 'Печать', 'Print', 'Друк'),
    ('KV61Forms', 'Scheme', 'btnSave', 'Caption', 'string', 'Сохранить', 'Save', 'Зберегти');

-- The KV61 family's device window: the emulated window's caption, the question after a new type code,
-- and the filter of the settings-file dialogs.
INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES
    ('KV61Forms', 'frmMain', 'EmulCaption', 'Caption', 'string', '@DevName - (Эмуляция)', '@DevName - (Emulation)',
     '@DevName - (Емуляція)'),
    ('MainProg', '-', 'MainProg', 'ApplyNewSpecValue', 'string',
     'Спецификация|Закрыть окно устройства, чтобы применить новую спецификацию?',
     'Specification|Close the device window to apply the new specification?',
     'Специфікація|Закрити вікно пристрою, щоб застосувати нову специфікацію?'),
    ('MainProg', '-', 'DataFlow', 'DialogFilter', 'string', 'Уставки (*.set)|*.set', 'Settings (*.set)|*.set',
     'Уставки (*.set)|*.set');
-- The KV61 family's settings workbook: the result messages of its export ("%s" is the file) and the
-- caption of the import's error window.
INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES
    ('MainProg', '-', 'ExportSet', 'Export_OK_Msg', 'string', 'Уставки сохранены в файл %s',
     'Settings saved to file %s', 'Уставки збережено у файл %s'),
    ('MainProg', '-', 'ExportSet', 'Export_No_Msg', 'string', 'Не удалось сохранить уставки в файл %s',
     'Failed to save the settings to file %s', 'Не вдалося зберегти уставки у файл %s'),
    ('MainProg', '-', 'ImportError', 'AppErrorCaption', 'string', 'Импорт уставок', 'Settings import',
     'Імпорт уставок');

-- The KV24 family: its folder, the KV24-SQZ package and its texts. The relay's identification text is not
-- known here: the model name stands in for it (Name and Ident alike) until it is confirmed.
INSERT INTO DirList (DirID, DirName) VALUES (24, 'KV24/');
INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES
    (401, 'NVL', 1, 24, 'KV24-SQ', 'KV24-SQ', 'KV24/KV24_SQZ/libkgKV24_SQZ.so', 'KV24_SQZ.db');
INSERT INTO LibInfo (LibID, Active, Alias, FormClass) VALUES (401, 1, 'KV24-SQ', 'TFRMKV24_SQZ');
-- The KV24-SOLK package; its identification text stands in as for KV24-SQZ.
INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES
    (402, 'NVL', 1, 24, 'KV24-SOLK', 'KV24-SOLK', 'KV24/KV24_SOLK/libkgKV24_SOLK.so', 'KV24_SOLK.db');
INSERT INTO LibInfo (LibID, Active, Alias, FormClass) VALUES (402, 1, 'KV24-SOLK', 'TFRMKV24_SOLK');
-- The KV610-LNb package of the KV610 family, first of the family's model packages (LibIDs 501 on keep the
-- family together in the emulated list). The relay's identification text is not known here: the model
-- name stands in for it (Name and Ident alike) until it is confirmed.
INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES
    (501, 'NVL', 1, 63, 'KV610-LNb', 'KV610-LNb', 'KV610/KV610_LNb/libkgKV610_LNb.so', 'KV610_LNb.db');
INSERT INTO LibInfo (LibID, Active, Alias, FormClass) VALUES (501, 1, 'KV610-LNb', 'TFRMKV610LNB');
-- The KV610-W4 and KV610-W5 packages; as for KV610-LNb, the model names stand in for the identification texts.
INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES
    (502, 'NVL', 1, 63, 'KV610-W4', 'KV610-W4', 'KV610/KV610_W4/libkgKV610_W4.so', 'KV610_W4.db'),
    (503, 'NVL', 1, 63, 'KV610-W5', 'KV610-W5', 'KV610/KV610_W5/libkgKV610_W5.so', 'KV610_W5.db');
INSERT INTO LibInfo (LibID, Active, Alias, FormClass) VALUES
    (502, 1, 'KV610-W4', 'TFRMKV610W4'),
    (503, 1, 'KV610-W5', 'TFRMKV610W5');
-- The KV61-Y7 tap-changer controller, a KV61 model on the KV610 family's register map; as for the KV610
-- models, the model name stands in for the identification text.
INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES
    (563, 'NVL', 1, 63, 'KV61-Y7', 'KV61-Y7', 'KV610/KV61_Y7/libkgKV61_Y7.so', 'KV61_Y7.db');
INSERT INTO LibInfo (LibID, Active, Alias, FormClass) VALUES (563, 1, 'KV61-Y7', 'TFRMKV61Y7');
-- The KV610-GHT package; as for KV610-LNb, the model name stands in for the identification text.
INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES
    (561, 'NVL', 1, 63, 'KV610-GHT', 'KV610-GHT', 'KV610/KV610_GHT/libkgKV610_GHT.so', 'KV610_GHT.db');
INSERT INTO LibInfo (LibID, Active, Alias, FormClass) VALUES (561, 1, 'KV610-GHT', 'TFRMKV610GHT');
-- The KV61-JR package, a KV61 model on the KV610 window pattern; the model name stands in for the
-- identification text.
INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES
    (562, 'NVL', 1, 63, 'KV61-JR', 'KV61-JR', 'KV610/KV61_JR/libkgKV61_JR.so', 'KV61_JR.db');
INSERT INTO LibInfo (LibID, Active, Alias, FormClass) VALUES (562, 1, 'KV61-JR', 'TFRMKV61JR');
-- The KV610-VS6 package, and under LibID + 200 the database of its relays before CPU firmware 0.089, a row
-- without a library that the package's map switches to.
INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES
    (571, 'NVL', 1, 63, 'KV610-VS6', 'KV610-VS6', 'KV610/KV610_VS6/libkvgKV610_VS6.so', 'KV610_VS6.db'),
    (771, 'NVL', 1, 63, 'KV610-VS6-OLD', '', NULL, 'KV610_VS6_Old.db');
INSERT INTO LibInfo (LibID, Active, Alias, FormClass) VALUES (571, 1, 'KV610-VS6', 'TFRMKV610_VS6');
-- The KV610-VS5 package (the KV610-VS6 relay without the medium-voltage side), and under LibID + 200 the
-- database of its relays before CPU firmware 0.089, a row without a library.
INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES
    (572, 'NVL', 1, 63, 'KV610-VS5', 'KV610-VS5', 'KV610/KV610_VS5/libkvgKV610_VS5.so', 'KV610_VS5.db'),
    (772, 'NVL', 1, 63, 'KV610-VS5-OLD', '', NULL, 'KV610_VS5_Old.db');
INSERT INTO LibInfo (LibID, Active, Alias, FormClass) VALUES (572, 1, 'KV610-VS5', 'TFRMKV610_VS5');
-- The KV610-Y5 package (voltage and frequency relay).
INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES
    (583, 'NVL', 1, 63, 'KV610-Y5', 'KV610-Y5', 'KV610/KV610_Y5/libkvgKV610_Y5.so', 'KV610_Y5.db');
INSERT INTO LibInfo (LibID, Active, Alias, FormClass) VALUES (583, 1, 'KV610-Y5', 'TFRMKV610_Y5');
-- The KV610-LNa package (the sixteen-group sibling of KV610-LNb).
INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES
    (581, 'NVL', 1, 63, 'KV610-LNa', 'KV610-LNa', 'KV610/KV610_LNa/libkgKV610_LNa.so', 'KV610_LNa.db');
INSERT INTO LibInfo (LibID, Active, Alias, FormClass) VALUES (581, 1, 'KV610-LNa', 'TFRMKV610LNA');
-- The KV610-GYD package: one library row serves the relay and its test variant, whose descriptor the
-- package registers beside the first; the model name stands in for the identification text.
INSERT INTO LibNames (LibID, Vendor, VendorID, DirID, Name, Ident, LibName, DBName) VALUES
    (582, 'NVL', 1, 63, 'KV610-GYD', 'KV610-GYD', 'KV610/KV610_GYD/libkgKV610_GYD.so', 'KV610_GYD.db');
INSERT INTO LibInfo (LibID, Active, Alias, FormClass) VALUES (582, 1, 'KV610-GYD', 'TFRMKV610GYD');
-- The three guard bytes of the erase commands (function 0x67: alarm log, event log, oscillograms) as hex
-- digits without blanks; FEFF00 stands in until the value of the installed relays is confirmed.
INSERT INTO Storage (Section, Key, Value) VALUES ('Device', 'EraseGuard', 'FEFF00');
INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES
    ('MainProg', '-', 'MainProg', 'CPUVersionErrorShort', 'string',
     'Ошибка|Файл уставок создан для неизвестного исполнения устройства.',
     'Error|The settings file was made for an unknown device variant.',
     'Помилка|Файл уставок створено для невідомого виконання пристрою.'),
    ('MainProg', '-', 'DataFlow', 'OldKV24DeviceCheck', 'string',
     'Внимание|Файл уставок создан для устройства прошлого поколения. Загрузить его с переводом имён регистров?',
     'Warning|The settings file was made for a device of the previous generation. Load it with the register names translated?',
     'Увага|Файл уставок створено для пристрою попереднього покоління. Завантажити його з перекладом імен регістрів?'),
    ('MainProg', '-', 'MainProg', 'LoadSettingsMsg', 'string',
     'Загрузка|Уставки загружены из файла:' || char(10) || '%s',
     'Loading|Settings loaded from file:' || char(10) || '%s',
     'Завантаження|Уставки завантажено з файлу:' || char(10) || '%s'),
    ('MainProg', '-', 'MainProg', 'ReplaceDefValues', 'string',
     'Внимание|Все уставки в устройстве будут заменены заводскими значениями. Продолжить?',
     'Warning|Every setting in the device will be replaced by its factory value. Continue?',
     'Увага|Усі уставки в пристрої буде замінено заводськими значеннями. Продовжити?');

-- The KV61 family's oscillogram page: the errors of a save (no header for the oscillogram, a conversion
-- that failed, both under one caption) and the title of the duration column.
INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES
    ('MainProg', '-', 'MainProg', 'OscErrorMessage', 'string', 'Нет заголовка осциллограммы',
     'The oscillogram header is missing', 'Немає заголовка осцилограми'),
    ('MainProg', '-', 'MainProg', 'OscErrorCaption', 'string', 'Осциллограмма', 'Oscillogram', 'Осцилограма'),
    ('MainProg', '-', 'MainProg', 'OscParseError', 'string', 'Не удалось преобразовать осциллограмму',
     'The oscillogram could not be converted', 'Не вдалося перетворити осцилограму'),
    ('MainProg', '-', 'MainProg', 'Duration', 'string', 'Длительность, с', 'Duration, s', 'Тривалість, с');

-- The KV61 family's measurement tab: the remote-control window, the analog measurement list with its
-- channel visibility dialog, and the two protection status windows.
INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES
    ('KV61Forms', 'frmTU', '-', 'Caption', 'string', 'ТУ', 'RC', 'ТК'),
    ('KV61Forms', 'frmTU', '-', 'Hint', 'string', 'Телеуправление', 'Remote control', 'Телекерування'),
    ('KV61Forms', 'frmTU', 'grpOscil', 'Caption', 'string', 'Осцилограф:', 'Oscillograph:', 'Осцилограф:'),
    ('KV61Forms', 'frmTU', 'btnOscilStart', 'Caption', 'string', 'Запись', 'Record', 'Запис'),
    ('KV61Forms', 'frmTU', 'lblOscilInfo', 'Caption', 'string', 'Tзаписи:', 'Trec:', 'Tзапису:'),
    ('KV61Forms', 'frmTU', 'grpQ', 'Caption', 'string', 'Выключатель:', 'Breaker:', 'Вимикач:'),
    ('KV61Forms', 'frmTU', 'grpKvit', 'Caption', 'string', 'Квитирование:', 'Acknowledgement:', 'Квитування:'),
    ('KV61Forms', 'frmTU', 'btnKvit', 'Caption', 'string', 'Сквитировать', 'Acknowledge', 'Сквитувати'),
    ('KV61Forms', 'frmTU', 'btnQGroupCaptions', 'Items', 'string', 'Включить|Отключить', 'Close|Open',
     'Увімкнути|Вимкнути'),
    ('KV61Forms', 'frmTeleMesurment', 'lv', 'ColumnsName', 'string', 'Канал|Значение|Ед. изм.',
     'Channel|Value|Unit', 'Канал|Значення|Од. вим.'),
    ('KV61Forms', 'frmTeleMesurment', '-', 'Caption', 'string', 'Телеизмерения', 'Measurements', 'Телевимірювання'),
    ('KV61Forms', 'frmTeleMesurment', '-', 'Hint', 'string', 'Окно с телеизмерениями', 'Measured values',
     'Вікно з телевимірюваннями'),
    ('KV61Forms', 'frmTeleMeaseView', '-', 'Caption', 'string', 'Видимость каналов', 'Channel visibility',
     'Видимість каналів'),
    ('KV61Forms', 'frmTeleMeaseView', 'lblLeft', 'Caption', 'string', 'Видимые каналы', 'Visible channels',
     'Видимі канали'),
    ('KV61Forms', 'frmTeleMeaseView', 'lblRight', 'Caption', 'string', 'Скрытые каналы', 'Hidden channels',
     'Приховані канали'),
    ('KV61Forms', 'frmTeleMeaseView', 'lblTree', 'Caption', 'string', 'Дерево видимости', 'Visibility tree',
     'Дерево видимості'),
    ('KV61Forms', 'frmTeleMeaseView', 'btnClose', 'Caption', 'string', 'Закрыть', 'Close', 'Закрити'),
    ('KV61Forms', 'ProtectionStatus', '-', 'Caption', 'string', 'Статус защит', 'Protection status',
     'Статус захистів'),
    ('KV61Forms', 'ProtectionStatus', 'lblName', 'Caption', 'string', 'Защита', 'Protection', 'Захист'),
    ('KV61Forms', 'ProtectionStatus', 'lblStatus', 'Caption', 'string', 'Текущ.', 'Current', 'Поточн.'),
    ('KV61Forms', 'ProtectionStatus', 'lblKvit', 'Caption', 'string', 'Квит.', 'Ack.', 'Квит.'),
    ('KV61Forms', 'ProtectionStatus', 'lblBlock', 'Caption', 'string', 'DI блок', 'DI block', 'DI блок'),
    ('KV61Forms', 'frmProtectStatus', '-', 'Caption', 'string', 'Статус защит', 'Protection status',
     'Статус захистів'),
    ('KV61Forms', 'frmProtectStatus', '-', 'Hint', 'string', 'Статус защит', 'Protection status',
     'Статус захистів');

-- The processor firmware version an emulated KV610 device is given from its menu (caption|prompt,
-- caption|text).
INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES
    ('MainProg', '-', 'MainProg', 'AssignCPUVersion', 'string', 'Версия ПО CPU|Новая версия',
     'CPU software version|New version', 'Версія ПЗ CPU|Нова версія'),
    ('MainProg', '-', 'MainProg', 'CPUVersionError', 'string',
     'Версия ПО CPU|Недопустимое значение версии ПО. Только цифры!',
     'CPU software version|Invalid software version. Digits only!',
     'Версія ПЗ CPU|Неприпустиме значення версії ПЗ. Тільки цифри!'),
    ('MainProg', '-', 'MainProg', 'ApplyNewCPUVersion', 'string',
     'Версия ПО CPU|Закрыть окно устройства, чтобы применить новую версию ПО?',
     'CPU software version|Close the device window to apply the new software version?',
     'Версія ПЗ CPU|Закрити вікно пристрою, щоб застосувати нову версію ПЗ?');
-- The KV61-RK5 logs and oscillograms: what a reading shows instead of asking past the one-byte index of
-- the relay's log and oscillogram requests ("%d" the number the relay holds).
INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES
    ('MainProg', '-', 'MainProg', 'LogRecordLimit', 'string',
     'Прочитаны первые 255 записей из %d', 'The first 255 of %d records were read', 'Прочитано перші 255 записів з %d'),
    ('MainProg', '-', 'MainProg', 'OscLimit', 'string',
     'Прочитаны первые 255 осциллограмм из %d', 'The first 255 of %d oscillograms were read',
     'Прочитано перші 255 осцилограм з %d');
-- The tab captions of the family log page control.
INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES
    ('KV61Forms', 'frmLog', 'tsAlarmLog', 'Caption', 'string', 'Журнал аварий', 'Alarm Log', 'Журнал аварій'),
    ('KV61Forms', 'frmLog', 'tsEventLog', 'Caption', 'string', 'Журнал событий', 'Event Log', 'Журнал подій'),
    ('KV61Forms', 'frmLog', 'tsLoadLog', 'Caption', 'string', 'Журнал нагрузок', 'Load Log', 'Журнал навантажень');
-- The KV24-SOLK measurement windows: channel windows, remote control, acknowledgement and transfer scheme.
INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES
    ('KV61Forms', 'DIStatus', '-', 'Caption', 'string', 'Состояние DI', 'DI state', 'Стан DI'),
    ('KV61Forms', 'DIStatus', '-', 'Hint', 'string', 'Состояние входов DI', 'Input states', 'Стан входів DI'),
    ('KV61Forms', 'KLStatus', '-', 'Caption', 'string', 'Состояние KL', 'KL state', 'Стан KL'),
    ('KV61Forms', 'KLStatus', '-', 'Hint', 'string', 'Состояние реле KL', 'Relay states', 'Стан реле KL'),
    ('KV61Forms', 'VDStatus', '-', 'Caption', 'string', 'Состояние VD', 'VD state', 'Стан VD'),
    ('KV61Forms', 'VDStatus', '-', 'Hint', 'string', 'Состояние светодиодов VD', 'LED states', 'Стан світлодіодів VD'),
    ('KV61Forms', 'QuitStatus', '-', 'Caption', 'string', 'Квитирование', 'Acknowledgement', 'Квитування'),
    ('KV61Forms', 'QuitStatus', '-', 'Hint', 'string', 'События для квитирования', 'Events to acknowledge',
     'Події для квитування'),
    ('KV61Forms', 'QuitStatus', 'grpStates', 'Caption', 'string', 'События для квитирования', 'Events to acknowledge',
     'Події для квитування'),
    ('KV61Forms', 'AVRStatus', '-', 'Caption', 'string', 'Статус АВР', 'Transfer status', 'Статус АВР'),
    ('KV61Forms', 'AVRStatus', '-', 'Hint', 'string', 'Статус АВР', 'Transfer status', 'Статус АВР'),
    ('KV61Forms', 'AVRStatus', 'tsCommon', 'Caption', 'string', 'АВР Общий', 'Transfer common', 'АВР загальний'),
    ('KV61Forms', 'AVRStatus', 'tsSimple', 'Caption', 'string', 'АВР', 'Transfer', 'АВР'),
    ('KV61Forms', 'frmTU', 'btnReset', 'Caption', 'string', 'Квитировать', 'Acknowledge', 'Квитувати'),
    ('KV61Forms', 'CtrlStatus', 'ColumnsName', 'Grid', 'string', 'Параметр|Значение', 'Parameter|Value',
     'Параметр|Значення');
-- The KV24-SQZ remote control's answers.
INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES
    ('MainProg', '-', 'RemoteControl', 'RelayDisabled', 'string',
     'Телеуправление|Команда реле недоступна в режиме эмуляции',
     'Remote control|Relay commands are not available in emulation',
     'Телекерування|Команда реле недоступна в режимі емуляції'),
    ('MainProg', '-', 'RemoteControl', 'AckRunDisabled', 'string',
     'Квитирование|Недоступно в режиме эмуляции',
     'Acknowledgement|Not available in emulation',
     'Квитування|Недоступно в режимі емуляції'),
    ('MainProg', '-', 'RemoteControl', 'AckRunReady', 'string',
     'Квитирование|Команда квитирования выполнена',
     'Acknowledgement|Acknowledged',
     'Квитування|Команду квитування виконано');

-- The KV610 function tables' "Откл. все" question (caption, question).
INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES
    ('KV610Forms', 'TfrmFunctionLst', 'OffConfirm', 'Caption', 'string', 'Внимание', 'Attention', 'Увага'),
    ('KV610Forms', 'TfrmFunctionLst', 'OffConfirm', 'Question', 'string', 'Отключить все функции?',
     'Switch all functions off?', 'Вимкнути всі функції?');
-- The SCD import: the wait window's caption and the receive page's column captions.
INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES
    ('KVGlobal', 'IECSCDParser', 'frmIECWaitFormCaption', 'Value', 'string', 'Чтение SCD файла...',
     'Reading the SCD file...', 'Читання SCD файлу...'),
    ('KVGlobal', 'frmParserReceive', 'dsColumnCaptions', 'Items', 'string', 'Принимаемый параметр:|Назначен на:',
     'Received signal:|Assigned to:', 'Прийнятий сигнал:|Призначено на:');

-- The KV610 window's communication-module menu.
INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES
    ('MainProg', '-', 'mnuComModule', 'Caption', 'string', 'COM-модуль', 'COM module', 'COM-модуль'),
    ('MainProg', '-', 'mnuComModuleSettings', 'Caption', 'string', 'Настройки ...', 'Settings...', 'Налаштування ...');

-- The KV610 group copy when the source group could not be read.
INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES
    ('KV610Forms', 'ChnlFrame', 'Msg', 'CopyReadFailed', 'string',
     'Уставки группы не прочитаны, копирование отменено', 'The group settings were not read, copying cancelled',
     'Уставки групи не прочитано, копіювання скасовано');
-- The whole-board buttons of the 103 list window of the communication board.
INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua) VALUES
    ('KVGlobal', 'TfrmCntrlBtn', 'btnOffAll', 'Caption', 'string', 'Откл. все', 'All off', 'Вимк. всі'),
    ('KVGlobal', 'TfrmCntrlBtn', 'btnOnAll', 'Caption', 'string', 'Вкл. все', 'All on', 'Увімк. всі');
-- The device-information block of the KV61G and KV610 settings workbooks and of the KV61G log workbooks in
-- English and Ukrainian; Russian is the block "Export\DeviceInfo" above, which is also what a language
-- without a block of its own gets.
INSERT INTO Storage (Section, Key, Value) VALUES
    ('Export', 'StationDeviceInfo.En',
     'Device|$DevName' || char(13, 10) || 'Serial number|$Serial' || char(13, 10) ||
     'Substation|$Station' || char(13, 10) || 'Feeder|$Link'),
    ('Export', 'StationDeviceInfo.Ua',
     'Пристрій|$DevName' || char(13, 10) || 'Серійний номер|$Serial' || char(13, 10) ||
     'Підстанція|$Station' || char(13, 10) || 'Приєднання|$Link');
