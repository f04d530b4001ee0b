-- The interface database of the models of device-map key F39EDC62 on the KV61RT window (KV61RT-U6-N5, KV61RT-Y6-N4, KV61RT-U6-N4): the
-- page tree of each model's library entry (tree "Tabs" = 1, root 100) with the pages the window knows by
-- name. The settings, configuration, information and measurement pages carry only a title (the window fills
-- them from the model's registers and tables); the log pages carry nothing, so the window makes them with
-- the model's log pages and the failure grid.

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
INSERT INTO TreeData (DevID, TreeID, ID, Parent_ID, Level, OrdNum, Name, En, Ua) VALUES
    (207, 1, 100, 0, 0, 0, 'Устройство', 'Device', 'Пристрій'),
    (207, 1, 101, 100, 1, 1, 'Уставки', 'Settings', 'Уставки'),
    (207, 1, 102, 100, 1, 2, 'Конфиг.', 'Config', 'Конфіг.'),
    (207, 1, 103, 100, 1, 3, 'Информация', 'Information', 'Інформація'),
    (207, 1, 104, 100, 1, 4, 'Измерения', 'Measurements', 'Вимірювання'),
    (207, 1, 105, 100, 1, 5, 'События', 'Events', 'Події'),
    (207, 1, 106, 100, 1, 6, 'Аварии', 'Failures', 'Аварії'),
    (207, 1, 107, 100, 1, 7, 'Нагрузки', 'Loads', 'Навантаження'),
    (207, 1, 108, 100, 1, 8, 'Осциллограммы', 'Oscillograms', 'Осцилограми'),
    (207, 1, 109, 100, 1, 9, 'Журнал аварий', 'Failure log', 'Журнал аварій'),
    (208, 1, 100, 0, 0, 0, 'Устройство', 'Device', 'Пристрій'),
    (208, 1, 101, 100, 1, 1, 'Уставки', 'Settings', 'Уставки'),
    (208, 1, 102, 100, 1, 2, 'Конфиг.', 'Config', 'Конфіг.'),
    (208, 1, 103, 100, 1, 3, 'Информация', 'Information', 'Інформація'),
    (208, 1, 104, 100, 1, 4, 'Измерения', 'Measurements', 'Вимірювання'),
    (208, 1, 105, 100, 1, 5, 'События', 'Events', 'Події'),
    (208, 1, 106, 100, 1, 6, 'Аварии', 'Failures', 'Аварії'),
    (208, 1, 107, 100, 1, 7, 'Нагрузки', 'Loads', 'Навантаження'),
    (208, 1, 108, 100, 1, 8, 'Осциллограммы', 'Oscillograms', 'Осцилограми'),
    (208, 1, 109, 100, 1, 9, 'Журнал аварий', 'Failure log', 'Журнал аварій'),
    (209, 1, 100, 0, 0, 0, 'Устройство', 'Device', 'Пристрій'),
    (209, 1, 101, 100, 1, 1, 'Уставки', 'Settings', 'Уставки'),
    (209, 1, 102, 100, 1, 2, 'Конфиг.', 'Config', 'Конфіг.'),
    (209, 1, 103, 100, 1, 3, 'Информация', 'Information', 'Інформація'),
    (209, 1, 104, 100, 1, 4, 'Измерения', 'Measurements', 'Вимірювання'),
    (209, 1, 105, 100, 1, 5, 'События', 'Events', 'Події'),
    (209, 1, 106, 100, 1, 6, 'Аварии', 'Failures', 'Аварії'),
    (209, 1, 107, 100, 1, 7, 'Нагрузки', 'Loads', 'Навантаження'),
    (209, 1, 108, 100, 1, 8, 'Осциллограммы', 'Oscillograms', 'Осцилограми'),
    (209, 1, 109, 100, 1, 9, 'Журнал аварий', 'Failure log', 'Журнал аварій');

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
INSERT INTO FormData (DevID, TreeID, ID, DFM, FormKey, Disabled, FormAlias, Ua, En, LazyLoad, Visible) VALUES
    (207, 1, 101, 'object DesignFrame: TDesignFrame' || char(13, 10) || '  Width = 400' || char(13, 10) || '  Height = 40' || char(13, 10) || '  object lblSettings: TLabel' || char(13, 10) || '    Left = 8' || char(13, 10) || '    Top = 8' || char(13, 10) || '    Width = 300' || char(13, 10) || '    Caption = ''Уставки''' || char(13, 10) || '  end' || char(13, 10) || 'end', '101', 0, 'Settings', NULL, NULL, 0, 1),
    (207, 1, 102, 'object DesignFrame: TDesignFrame' || char(13, 10) || '  Width = 400' || char(13, 10) || '  Height = 40' || char(13, 10) || '  object lblConfig: TLabel' || char(13, 10) || '    Left = 8' || char(13, 10) || '    Top = 8' || char(13, 10) || '    Width = 300' || char(13, 10) || '    Caption = ''Конфиг.''' || char(13, 10) || '  end' || char(13, 10) || 'end', '102', 0, 'Config', NULL, NULL, 0, 1),
    (207, 1, 103, 'object DesignFrame: TDesignFrame' || char(13, 10) || '  Width = 400' || char(13, 10) || '  Height = 40' || char(13, 10) || '  object lblInfo: TLabel' || char(13, 10) || '    Left = 8' || char(13, 10) || '    Top = 8' || char(13, 10) || '    Width = 300' || char(13, 10) || '    Caption = ''Информация''' || char(13, 10) || '  end' || char(13, 10) || 'end', '103', 0, 'Information', NULL, NULL, 0, 1),
    (207, 1, 104, 'object DesignFrame: TDesignFrame' || char(13, 10) || '  Width = 400' || char(13, 10) || '  Height = 40' || char(13, 10) || '  object lblMeas: TLabel' || char(13, 10) || '    Left = 8' || char(13, 10) || '    Top = 8' || char(13, 10) || '    Width = 300' || char(13, 10) || '    Caption = ''Измерения''' || char(13, 10) || '  end' || char(13, 10) || 'end', '104', 0, 'Measurements', NULL, NULL, 0, 1),
    (207, 1, 105, '', '105', 0, 'Events', NULL, NULL, 0, 1),
    (207, 1, 106, '', '106', 0, 'Failures', NULL, NULL, 0, 1),
    (207, 1, 107, '', '107', 0, 'Loads', NULL, NULL, 0, 1),
    (207, 1, 108, '', '108', 0, 'Oscillograms', NULL, NULL, 0, 1),
    (207, 1, 109, '', '109', 0, 'Failure log', NULL, NULL, 0, 1),
    (208, 1, 101, 'object DesignFrame: TDesignFrame' || char(13, 10) || '  Width = 400' || char(13, 10) || '  Height = 40' || char(13, 10) || '  object lblSettings: TLabel' || char(13, 10) || '    Left = 8' || char(13, 10) || '    Top = 8' || char(13, 10) || '    Width = 300' || char(13, 10) || '    Caption = ''Уставки''' || char(13, 10) || '  end' || char(13, 10) || 'end', '101', 0, 'Settings', NULL, NULL, 0, 1),
    (208, 1, 102, 'object DesignFrame: TDesignFrame' || char(13, 10) || '  Width = 400' || char(13, 10) || '  Height = 40' || char(13, 10) || '  object lblConfig: TLabel' || char(13, 10) || '    Left = 8' || char(13, 10) || '    Top = 8' || char(13, 10) || '    Width = 300' || char(13, 10) || '    Caption = ''Конфиг.''' || char(13, 10) || '  end' || char(13, 10) || 'end', '102', 0, 'Config', NULL, NULL, 0, 1),
    (208, 1, 103, 'object DesignFrame: TDesignFrame' || char(13, 10) || '  Width = 400' || char(13, 10) || '  Height = 40' || char(13, 10) || '  object lblInfo: TLabel' || char(13, 10) || '    Left = 8' || char(13, 10) || '    Top = 8' || char(13, 10) || '    Width = 300' || char(13, 10) || '    Caption = ''Информация''' || char(13, 10) || '  end' || char(13, 10) || 'end', '103', 0, 'Information', NULL, NULL, 0, 1),
    (208, 1, 104, 'object DesignFrame: TDesignFrame' || char(13, 10) || '  Width = 400' || char(13, 10) || '  Height = 40' || char(13, 10) || '  object lblMeas: TLabel' || char(13, 10) || '    Left = 8' || char(13, 10) || '    Top = 8' || char(13, 10) || '    Width = 300' || char(13, 10) || '    Caption = ''Измерения''' || char(13, 10) || '  end' || char(13, 10) || 'end', '104', 0, 'Measurements', NULL, NULL, 0, 1),
    (208, 1, 105, '', '105', 0, 'Events', NULL, NULL, 0, 1),
    (208, 1, 106, '', '106', 0, 'Failures', NULL, NULL, 0, 1),
    (208, 1, 107, '', '107', 0, 'Loads', NULL, NULL, 0, 1),
    (208, 1, 108, '', '108', 0, 'Oscillograms', NULL, NULL, 0, 1),
    (208, 1, 109, '', '109', 0, 'Failure log', NULL, NULL, 0, 1),
    (209, 1, 101, 'object DesignFrame: TDesignFrame' || char(13, 10) || '  Width = 400' || char(13, 10) || '  Height = 40' || char(13, 10) || '  object lblSettings: TLabel' || char(13, 10) || '    Left = 8' || char(13, 10) || '    Top = 8' || char(13, 10) || '    Width = 300' || char(13, 10) || '    Caption = ''Уставки''' || char(13, 10) || '  end' || char(13, 10) || 'end', '101', 0, 'Settings', NULL, NULL, 0, 1),
    (209, 1, 102, 'object DesignFrame: TDesignFrame' || char(13, 10) || '  Width = 400' || char(13, 10) || '  Height = 40' || char(13, 10) || '  object lblConfig: TLabel' || char(13, 10) || '    Left = 8' || char(13, 10) || '    Top = 8' || char(13, 10) || '    Width = 300' || char(13, 10) || '    Caption = ''Конфиг.''' || char(13, 10) || '  end' || char(13, 10) || 'end', '102', 0, 'Config', NULL, NULL, 0, 1),
    (209, 1, 103, 'object DesignFrame: TDesignFrame' || char(13, 10) || '  Width = 400' || char(13, 10) || '  Height = 40' || char(13, 10) || '  object lblInfo: TLabel' || char(13, 10) || '    Left = 8' || char(13, 10) || '    Top = 8' || char(13, 10) || '    Width = 300' || char(13, 10) || '    Caption = ''Информация''' || char(13, 10) || '  end' || char(13, 10) || 'end', '103', 0, 'Information', NULL, NULL, 0, 1),
    (209, 1, 104, 'object DesignFrame: TDesignFrame' || char(13, 10) || '  Width = 400' || char(13, 10) || '  Height = 40' || char(13, 10) || '  object lblMeas: TLabel' || char(13, 10) || '    Left = 8' || char(13, 10) || '    Top = 8' || char(13, 10) || '    Width = 300' || char(13, 10) || '    Caption = ''Измерения''' || char(13, 10) || '  end' || char(13, 10) || 'end', '104', 0, 'Measurements', NULL, NULL, 0, 1),
    (209, 1, 105, '', '105', 0, 'Events', NULL, NULL, 0, 1),
    (209, 1, 106, '', '106', 0, 'Failures', NULL, NULL, 0, 1),
    (209, 1, 107, '', '107', 0, 'Loads', NULL, NULL, 0, 1),
    (209, 1, 108, '', '108', 0, 'Oscillograms', NULL, NULL, 0, 1),
    (209, 1, 109, '', '109', 0, 'Failure log', NULL, NULL, 0, 1);

CREATE TABLE FmExtData (
    DevID INTEGER NOT NULL,
    TreeID INTEGER NOT NULL,
    ID INTEGER NOT NULL,
    CompName VARCHAR(50) NOT NULL,
    ExtProps TEXT
);
INSERT INTO FmExtData (DevID, TreeID, ID, CompName, ExtProps) VALUES
    (207, 1, 101, 'tsSettings', NULL),
    (207, 1, 102, 'tsConfig', NULL),
    (207, 1, 103, 'tsInfo', NULL),
    (207, 1, 104, 'tsMeas', NULL),
    (207, 1, 105, 'tsEvents', NULL),
    (207, 1, 106, 'tsAlarms', NULL),
    (207, 1, 107, 'tsLoads', NULL),
    (207, 1, 108, 'tsOscil', NULL),
    (207, 1, 109, 'tsLogFails', NULL),
    (208, 1, 101, 'tsSettings', NULL),
    (208, 1, 102, 'tsConfig', NULL),
    (208, 1, 103, 'tsInfo', NULL),
    (208, 1, 104, 'tsMeas', NULL),
    (208, 1, 105, 'tsEvents', NULL),
    (208, 1, 106, 'tsAlarms', NULL),
    (208, 1, 107, 'tsLoads', NULL),
    (208, 1, 108, 'tsOscil', NULL),
    (208, 1, 109, 'tsLogFails', NULL),
    (209, 1, 101, 'tsSettings', NULL),
    (209, 1, 102, 'tsConfig', NULL),
    (209, 1, 103, 'tsInfo', NULL),
    (209, 1, 104, 'tsMeas', NULL),
    (209, 1, 105, 'tsEvents', NULL),
    (209, 1, 106, 'tsAlarms', NULL),
    (209, 1, 107, 'tsLoads', NULL),
    (209, 1, 108, 'tsOscil', NULL),
    (209, 1, 109, 'tsLogFails', NULL);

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