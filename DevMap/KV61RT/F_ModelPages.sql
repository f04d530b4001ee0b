-- The interface database of a device-map key's models on the KV61RT window: the page tree of each model's
-- library entry listed in ModelDevs (tree "Tabs" = 1, root 100) with the pages the window knows by name. The
-- pages carry no form text: the window fills them from the model's registers and tables (the settings and
-- configuration trees, the device information, the measurement grids) and makes the log pages with the
-- model's log pages and the failure grid. Each key's text names its models in ModelDevs before this one is read.

CREATE TABLE TreeData (
    DevID INTEGER NOT NULL,
    TreeID INTEGER NOT NULL,
    ID INTEGER NOT NULL,
    Parent_ID INTEGER,
    Level INTEGER,
    OrdNum INTEGER,
    Name VARCHAR(100),
    En VARCHAR(100),
    Ua VARCHAR(100),
    PRIMARY KEY (DevID, TreeID, ID)
);
INSERT INTO TreeData (DevID, TreeID, ID, Parent_ID, Level, OrdNum, Name, En, Ua)
WITH Page (TreeID, ID, Parent_ID, Level, OrdNum, Name, En, Ua) AS (VALUES
    (1, 100, 0, 0, 0, 'Устройство', 'Device', 'Пристрій'),
    (1, 101, 100, 1, 1, 'Уставки', 'Settings', 'Уставки'),
    (1, 102, 100, 1, 2, 'Конфиг.', 'Config', 'Конфіг.'),
    (1, 103, 100, 1, 3, 'Информация', 'Information', 'Інформація'),
    (1, 104, 100, 1, 4, 'Измерения', 'Measurements', 'Вимірювання'),
    (1, 105, 100, 1, 5, 'События', 'Events', 'Події'),
    (1, 106, 100, 1, 6, 'Аварии', 'Failures', 'Аварії'),
    (1, 107, 100, 1, 7, 'Нагрузки', 'Loads', 'Навантаження'),
    (1, 108, 100, 1, 8, 'Осциллограммы', 'Oscillograms', 'Осцилограми'),
    (1, 109, 100, 1, 9, 'Журнал аварий', 'Failure log', 'Журнал аварій')
)
SELECT DevID, TreeID, ID, Parent_ID, Level, OrdNum, Name, En, Ua FROM ModelDevs, Page ORDER BY DevID, ID;

CREATE TABLE FormData (
    DevID INTEGER NOT NULL,
    TreeID INTEGER NOT NULL,
    ID INTEGER NOT NULL,
    DFM TEXT,
    FormKey VARCHAR(50),
    Disabled BOOLEAN DEFAULT 0,
    FormAlias VARCHAR(50),
    Ua TEXT,
    En TEXT,
    LazyLoad BOOLEAN DEFAULT 0,
    Visible BOOLEAN DEFAULT 1,
    PRIMARY KEY (DevID, TreeID, ID)
);
INSERT INTO FormData (DevID, TreeID, ID, DFM, FormKey, Disabled, FormAlias, Ua, En, LazyLoad, Visible)
WITH Page (TreeID, ID, DFM, FormKey, Disabled, FormAlias, Ua, En, LazyLoad, Visible) AS (VALUES
    (1, 101, '', '101', 0, 'Settings', NULL, NULL, 0, 1),
    (1, 102, '', '102', 0, 'Config', NULL, NULL, 0, 1),
    (1, 103, '', '103', 0, 'Information', NULL, NULL, 0, 1),
    (1, 104, '', '104', 0, 'Measurements', NULL, NULL, 0, 1),
    (1, 105, '', '105', 0, 'Events', NULL, NULL, 0, 1),
    (1, 106, '', '106', 0, 'Failures', NULL, NULL, 0, 1),
    (1, 107, '', '107', 0, 'Loads', NULL, NULL, 0, 1),
    (1, 108, '', '108', 0, 'Oscillograms', NULL, NULL, 0, 1),
    (1, 109, '', '109', 0, 'Failure log', NULL, NULL, 0, 1)
)
SELECT DevID, TreeID, ID, DFM, FormKey, Disabled, FormAlias, Ua, En, LazyLoad, Visible FROM ModelDevs, Page ORDER BY DevID, ID;

CREATE TABLE FmExtData (
    DevID INTEGER NOT NULL,
    TreeID INTEGER NOT NULL,
    ID INTEGER NOT NULL,
    CompName VARCHAR(50) NOT NULL,
    ExtProps TEXT
);
INSERT INTO FmExtData (DevID, TreeID, ID, CompName, ExtProps)
WITH Page (TreeID, ID, CompName, ExtProps) AS (VALUES
    (1, 101, 'tsSettings', NULL),
    (1, 102, 'tsConfig', NULL),
    (1, 103, 'tsInfo', NULL),
    (1, 104, 'tsMeas', NULL),
    (1, 105, 'tsEvents', NULL),
    (1, 106, 'tsAlarms', NULL),
    (1, 107, 'tsLoads', NULL),
    (1, 108, 'tsOscil', NULL),
    (1, 109, 'tsLogFails', NULL)
)
SELECT DevID, TreeID, ID, CompName, ExtProps FROM ModelDevs, Page ORDER BY DevID, ID;

CREATE TABLE FmEqnData (
    FormKey VARCHAR(50) NOT NULL PRIMARY KEY,
    EqnData TEXT
);
CREATE TABLE FmImages (
    ImageKey VARCHAR(20) NOT NULL,
    ImageName VARCHAR(100),
    ImageData BLOB,
    ChartData TEXT,
    ChartWidth INTEGER,
    ChartHeight INTEGER
);
