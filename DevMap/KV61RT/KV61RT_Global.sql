-- The global database of the KV61RT platform, read after KV61RT_Base.sql: the Modbus access
-- descriptions, the memory areas every model has (order code, serial number, password), measurement
-- and control captions and the grid settings.

PRAGMA encoding = 'UTF-8';
BEGIN;

-- Read and write function numbers of a memory area; 0 means the area is never written.
CREATE TABLE tblMBInfo (
    Name      VARCHAR(50) NOT NULL PRIMARY KEY,
    ReadFunc  INTEGER     NOT NULL,
    WriteFunc INTEGER     NOT NULL,
    ByteInReg INTEGER     NOT NULL DEFAULT 1
);

CREATE TABLE Meas_Units (
    Name       VARCHAR(50) NOT NULL,
    MeasType   VARCHAR(50) NOT NULL,
    SubName    VARCHAR(50) NOT NULL,
    ParentType VARCHAR(50),
    Link       INTEGER
);

CREATE TABLE Meas_Captions (
    Link    INTEGER    NOT NULL,
    Caption TEXT,
    Lang    VARCHAR(5) NOT NULL DEFAULT 'Ru'
);

-- Captions of window controls: Key groups them (a form or a property), Item names the control.
CREATE TABLE CtlCaptions (
    ID   INTEGER PRIMARY KEY,
    Key  VARCHAR(100),
    Item VARCHAR(100),
    Ru   TEXT,
    En   TEXT,
    Ua   TEXT
);

INSERT INTO tblMBInfo (Name, ReadFunc, WriteFunc, ByteInReg) VALUES
    ('mbMem', 68, 102, 1),
    ('mbRead', 68, 0, 1);

INSERT INTO tblAdresMap (Name, TypeName, Adres, Length, MBInfoName, EmulData) VALUES
    ('EEPROM_Trade', 'tpTrade', 61440, 32, 'mbMem', X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF'),
    ('EEPROM_User', 'tpUser', 61696, 16, 'mbMem', X'00000000000000000000000000000000');

INSERT INTO tblStructure (Name, TypeName, ParentType, DataType, Count, "Offset", LengthInByte, CaptionName) VALUES
    ('COD', 'tsText', 'tpTrade', 'str', 16, 0, 1, 'capCOD'),
    ('rsSN', 'tsText', 'tpTrade', 'str', 8, 16, 1, 'capSN'),
    ('Res', 'tsText', 'tpTrade', 'str', 8, 24, 1, 'capRes'),
    ('PSW', 'tnPSW', 'tpUser', 'num', 1, 0, 2, 'capPSW'),
    ('UserRes', 'tsText', 'tpUser', 'str', 14, 2, 1, 'capRes');

INSERT INTO tblTypeNumber (Name, MinValue, MaxValue, Step, Multiplier, ExtraKey, Format, RealPart, IntPart) VALUES
    ('tnPSW', 0, 65535, 1, 1, 0, '%.5d', 0, 2);

INSERT INTO tblCaptions (Name, Value, Lang, En, Ua) VALUES
    ('capCOD', 'Код заказа', 'Ru', 'Order code', 'Код замовлення'),
    ('capSN', 'Серийный номер', 'Ru', 'Serial number', 'Серійний номер'),
    ('capPSW', 'Пароль', 'Ru', 'Password', 'Пароль'),
    ('capRes', 'Резерв', 'Ru', 'Reserve', 'Резерв');

INSERT INTO tblStorage (Section, Key, Value) VALUES
    ('Grids', 'SelectLineColor', '15389333'),
    -- Shown by the clock dialog while the relay's clock does not read as a date and time.
    ('Messages.Ru', 'NoDate', 'Нет даты'),
    ('Messages.Ru', 'NoTime', 'Нет времени'),
    ('Messages.En', 'NoDate', 'No date'),
    ('Messages.En', 'NoTime', 'No time'),
    ('Messages.Ua', 'NoDate', 'Немає дати'),
    ('Messages.Ua', 'NoTime', 'Немає часу'),
    -- The KV61G window: the caption mark of the extended register list, page and pager properties (none),
    -- and the file types of the device windows' dialogs (a type's name, its dialog settings indented below
    -- it).
    ('ExtRegList.Ru', 'Enabled', 'расш.'),
    ('FormPages', 'Properties', ''),
    ('TabPager', 'Properties', ''),
    ('MainProg', 'FileTypes', 'Database' || char(13, 10) || char(9) || 'DlgTitle=Select data base file'
        || char(13, 10) || char(9) || 'FileHint=База данных' || char(13, 10) || char(9) || 'FileExt=db'
        || char(13, 10) || 'Excel' || char(13, 10) || char(9) || 'DlgTitle=Select Excel file'
        || char(13, 10) || char(9) || 'FileHint=Книга Excel' || char(13, 10) || char(9) || 'FileExt=xlsx');

COMMIT;

-- The failure-log grid: column captions per language (key=caption, the keys are the decoded record
-- fields and the computed columns COD_Acce and COD_Num), the titles of signed number columns (one per
-- line) and the colours of faulty cells.
BEGIN;

INSERT INTO tblStorage (Section, Key, Value) VALUES
    ('LogFailsPage', 'ColTitles.Ru',
     '#=N' || char(13, 10) || 'COD=Код' || char(13, 10) || 'NUst=Группа' || char(13, 10) || 'DT=Дата/время' || char(13, 10) ||
     'COD_Acce=Событие' || char(13, 10) || 'COD_Num=Код события' || char(13, 10) ||
     'Meas_PhV_phsB=Ub' || char(13, 10) || 'Meas_PhV_phsC=Uc' || char(13, 10) ||
     'Acce|0=Уск. ЗНЗ' || char(13, 10) || 'Acce|1=Уск. АЧР' || char(13, 10) || 'Acce|2=Уск. УРОВ'),
    ('LogFailsPage', 'ColTitles.En',
     '#=N' || char(13, 10) || 'COD=Code' || char(13, 10) || 'NUst=Group' || char(13, 10) || 'DT=Date/time' || char(13, 10) ||
     'COD_Acce=Event' || char(13, 10) || 'COD_Num=Event code' || char(13, 10) ||
     'Meas_PhV_phsB=Ub' || char(13, 10) || 'Meas_PhV_phsC=Uc' || char(13, 10) ||
     'Acce|0=Accel. EF' || char(13, 10) || 'Acce|1=Accel. UFLS' || char(13, 10) || 'Acce|2=Accel. BF'),
    ('LogFailsPage', 'ColTitles.Ua',
     '#=N' || char(13, 10) || 'COD=Код' || char(13, 10) || 'NUst=Група' || char(13, 10) || 'DT=Дата/час' || char(13, 10) ||
     'COD_Acce=Подія' || char(13, 10) || 'COD_Num=Код події' || char(13, 10) ||
     'Meas_PhV_phsB=Ub' || char(13, 10) || 'Meas_PhV_phsC=Uc' || char(13, 10) ||
     'Acce|0=Приск. ЗНЗ' || char(13, 10) || 'Acce|1=Приск. АЧР' || char(13, 10) || 'Acce|2=Приск. ПРВВ'),
    ('LogFailsPage', 'NegativeCols', ''),
    ('LogFailsPage', 'ColorScheme', 'ErrorBackColor=255' || char(13, 10) || 'ErrorFontColor=16777215');

COMMIT;

-- Shown by the log pages for a record without a valid date.
BEGIN;
INSERT INTO tblStorage (Section, Key, Value) VALUES ('Messages.Ru', 'NoDateTime', 'Нет даты'),
    ('Messages.En', 'NoDateTime', 'No date'), ('Messages.Ua', 'NoDateTime', 'Немає дати');
COMMIT;

-- The settings workbook of the KV61RT and KV61G windows: its columns in sheet order (one name a line) and their
-- widths in pixels, the running-number column first.
BEGIN;
INSERT INTO tblStorage (Section, Key, Value) VALUES
    ('DevInfoPage', 'ColOrder',
     'Index' || char(13, 10) || 'Address' || char(13, 10) || 'Group' || char(13, 10) || 'Protection' ||
     char(13, 10) || 'Parameter' || char(13, 10) || 'TextValue' || char(13, 10) || 'Constraint' ||
     char(13, 10) || 'ParamPath' || char(13, 10) || 'BinValue'),
    ('DevInfoPage', 'ColWidths', '40,90,40,120,160,80,160,220,80');
COMMIT;

-- The device block at the top of a KV61G log's Excel export: a caption and a token per line, the tokens
-- filled in from the device. This one is Russian; in another language the log takes the program's block
-- "Export\StationDeviceInfo.<lang>", which has the same lines.
BEGIN;
INSERT INTO tblStorage (Section, Key, Value) VALUES
    ('Export', 'DeviceInfo',
     'Устройство|$DevName' || char(13, 10) || 'Серийный номер|$Serial' || char(13, 10) ||
     'Подстанция|$Station' || char(13, 10) || 'Присоединение|$Link');
-- The measurement window of the KV61RT windows: its title and its tool-bar buttons.
INSERT INTO CtlCaptions (Key, Item, Ru, En, Ua) VALUES
    ('Caption', 'frmMeasChView', 'Телеизмерения', 'Measurements', 'Телевимірювання'),
    ('Caption', 'actPrimary', 'Первичные', 'Primary', 'Первинні'),
    ('Caption', 'actSecond', 'Вторичные', 'Secondary', 'Вторинні'),
    ('Caption', 'actView', 'Видимость', 'Visibility', 'Видимість');
COMMIT;
