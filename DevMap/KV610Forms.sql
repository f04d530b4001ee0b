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
VALUES ('KV610Forms', 'Version', '', '1', 'raised with every change, as ProgSet''s version');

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

-- The device-version line of the information page (%s: the last two characters of the device ident).
INSERT INTO Language (DevName, FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('KV610', 'TfrmDevInfo', 'VersionMask', 'Value', 'Версия устройства: %s', 'Device version: %s',
     'Версія пристрою: %s');

-- The journal page's tabs.
INSERT INTO Language (DevName, FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('KV610Forms', 'frmKV610_pgcLog', 'tsLogAlarmTable', 'Caption', 'Журнал аварий', 'Alarm log', 'Журнал аварій'),
    ('KV610Forms', 'frmKV610_pgcLog', 'tsLogEventTable', 'Caption', 'Журнал событий', 'Event log', 'Журнал подій'),
    ('KV610Forms', 'frmKV610_pgcLog', 'tsComGoose', 'Caption', 'Журнал GOOSE', 'GOOSE log', 'Журнал GOOSE');
