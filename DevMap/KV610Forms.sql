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
VALUES ('KV610Forms', 'Version', '', '3', 'raised with every change, as ProgSet''s version');

-- Texts by number, read through getLangValue in the program language's column.
CREATE TABLE LanguageStrings (
    id INTEGER PRIMARY KEY,
    Ru TEXT,
    En TEXT,
    Ua TEXT
);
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
