-- The register databases of the KV61-E5P and KV61-E58 relays: the tables and the rows both models share.
-- Each model's own file (KV61_E5P.sql, KV61_E58.sql) follows this one and adds its identity and version.
-- The relays' register map is not documented here: the addresses, sizes and emulation values below stand
-- in for it until the map of the installed relays is confirmed. Identity and service registers lie below
-- address 80, configuration and settings registers in 80-1295 (the parameter range of the family's log
-- address map), measurement, clock and command registers above 1295. INFO_Station and INFO_Fider hold
-- texts in the relay's display character code, blank-padded.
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
INSERT INTO AddressMap VALUES ('INFO_DEVNAME', 0, -1, 3, 0, 2, 8, 'str', '',
    'Наименование устройства', 'Device name', 'Найменування пристрою');
INSERT INTO AddressMap VALUES ('INFO_COD', 8, -1, 3, 16, 2, 4, 'str', '',
    'Спецификация', 'Type code', 'Специфікація');
INSERT INTO AddressMap VALUES ('INFO_SN', 12, -1, 3, 0, 2, 2, 'none', '',
    'Серийный номер', 'Serial number', 'Серійний номер');
INSERT INTO AddressMap VALUES ('INFO_VERPO', 14, -1, 3, 0, 2, 1, 'none', '',
    'Версия ПО', 'Firmware version', 'Версія ПЗ');
INSERT INTO AddressMap VALUES ('INFO_Station', 16, -1, 3, 16, 2, 8, 'str', 'StrType',
    'Подстанция', 'Substation', 'Підстанція');
INSERT INTO AddressMap VALUES ('INFO_Fider', 24, -1, 3, 16, 2, 8, 'str', 'StrType',
    'Присоединение', 'Feeder', 'Приєднання');
INSERT INTO AddressMap VALUES ('Dev_Status', 32, -1, 3, 0, 2, 1, 'bit', 'DevStatusBits',
    'Состояние устройства', 'Device status', 'Стан пристрою');
-- Passwords: the digits of the password, one a byte.
INSERT INTO AddressMap VALUES ('SET_PSWD', 40, -1, 3, 0, 2, 2, 'none', 'pswd',
    'Пароль уставок', 'Settings password', 'Пароль уставок');
INSERT INTO AddressMap VALUES ('SET_PSWD_C', 42, -1, 3, 0, 2, 2, 'none', 'pswd',
    'Пароль конфигурации', 'Configuration password', 'Пароль конфігурації');
-- Transformer ratios.
INSERT INTO AddressMap VALUES ('CONFIG_KTT', 80, -1, 3, 16, 2, 1, 'num', 'NUM_KT',
    'Коэффициент ТТ', 'CT ratio', 'Коефіцієнт ТС');
INSERT INTO AddressMap VALUES ('CONFIG_KTT0', 81, -1, 3, 16, 2, 1, 'num', 'NUM_KT',
    'Коэффициент ТТНП', 'Zero-sequence CT ratio', 'Коефіцієнт ТСНП');
INSERT INTO AddressMap VALUES ('CONFIG_KTN', 82, -1, 3, 16, 2, 1, 'num', 'NUM_KT',
    'Коэффициент ТН', 'VT ratio', 'Коефіцієнт ТН');
-- The first overcurrent stage of setting group 1.
INSERT INTO AddressMap VALUES ('MTZ1_1_I_Work', 256, -1, 3, 16, 2, 1, 'num', 'F4_I_MTZ_5A',
    'Ток срабатывания, А', 'Pickup current, A', 'Струм спрацювання, А');
INSERT INTO AddressMap VALUES ('MTZ1_1_T_Work', 257, -1, 3, 16, 2, 1, 'num', 'F4_T_Work',
    'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с');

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
INSERT INTO TypeList VALUES ('BIT_WORDS', 0, 'Нет', 'No', 'Ні');
INSERT INTO TypeList VALUES ('BIT_WORDS', 1, 'Да', 'Yes', 'Так');

CREATE TABLE TypeBinary (
    BinName  VARCHAR(50) NOT NULL,
    Count    INTEGER     NOT NULL,
    ListName VARCHAR(50),
    Ru       TEXT,
    En       TEXT,
    Ua       TEXT
);
-- The status word's named bits; a set bit without a name here is not a fault.
INSERT INTO TypeBinary VALUES ('DevStatusBits', 0, 'BIT_WORDS', 'Неисправность АЦП', 'ADC failure', 'Несправність АЦП');
INSERT INTO TypeBinary VALUES ('DevStatusBits', 2, 'BIT_WORDS', 'Ошибка уставок', 'Settings error', 'Помилка уставок');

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
-- Every number register is one 16-bit word (IntPart 2 bytes, no fraction bytes); raw values are hundredths
-- where the Multiplier says so: the relay shows raw x Multiplier, in steps of one raw unit.
INSERT INTO TypeNumber VALUES ('F4_I_MTZ_5A', 50, 10000, 2, 0, 1, 0.01, '%.2f');
INSERT INTO TypeNumber VALUES ('F4_T_Work', 0, 10000, 2, 0, 1, 0.01, '%.2f');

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

-- Emulation values (Emul, EmulData) and the factory settings (DevUst, DevUstData). The registers of
-- DevUst = 1 are the ones the settings files, the stored default settings and the factory settings carry,
-- in this order. INFO_DEVNAME and INFO_COD come with each model's file.
CREATE TABLE RegData (
    RegName    VARCHAR(50) NOT NULL PRIMARY KEY,
    EmulData   BLOB,
    Emul       INTEGER     NOT NULL DEFAULT 0,
    DevUstData BLOB,
    DevUst     INTEGER     NOT NULL DEFAULT 0
);
-- Serial 42, software 3.07, station "Б-1", feeder "Ф-12", passwords 1111 (settings) and 2222 (configuration).
INSERT INTO RegData VALUES ('INFO_SN', X'2A000000', 1, NULL, 0);
INSERT INTO RegData VALUES ('INFO_VERPO', X'0307', 1, NULL, 0);
INSERT INTO RegData VALUES ('INFO_Station', X'A02D3120202020202020202020202020', 1,
    X'A02D3120202020202020202020202020', 1);
INSERT INTO RegData VALUES ('INFO_Fider', X'AA2D3132202020202020202020202020', 1,
    X'AA2D3132202020202020202020202020', 1);
INSERT INTO RegData VALUES ('Dev_Status', X'0000', 1, NULL, 0);
INSERT INTO RegData VALUES ('SET_PSWD', X'01010101', 1, NULL, 0);
INSERT INTO RegData VALUES ('SET_PSWD_C', X'02020202', 1, NULL, 0);
INSERT INTO RegData VALUES ('CONFIG_KTT', X'0064', 1, X'0064', 1);
INSERT INTO RegData VALUES ('CONFIG_KTT0', X'000A', 1, X'000A', 1);
INSERT INTO RegData VALUES ('CONFIG_KTN', X'0064', 1, X'0064', 1);
INSERT INTO RegData VALUES ('MTZ1_1_I_Work', X'01F4', 1, X'01F4', 1);
INSERT INTO RegData VALUES ('MTZ1_1_T_Work', X'0064', 1, X'0064', 1);

CREATE TABLE RegDataInfo (
    InfoType     VARCHAR(20) NOT NULL,
    ValueColumn  VARCHAR(50) NOT NULL,
    StatusColumn VARCHAR(50) NOT NULL
);
INSERT INTO RegDataInfo VALUES ('emul', 'EmulData', 'Emul');

-- The model's own texts, one column per language.
CREATE TABLE Language (
    DevName     VARCHAR(50),
    FormName    VARCHAR(50)  NOT NULL,
    ElementName VARCHAR(50)  NOT NULL,
    Name        VARCHAR(50)  NOT NULL,
    Type        VARCHAR(15)  NOT NULL DEFAULT 'string',
    Ru          TEXT,
    En          TEXT,
    Ua          TEXT
);

-- Stored binary data of the logs and oscillograms (emulation and saved reads).
CREATE TABLE BinData (
    Section VARCHAR(100) NOT NULL,
    "Key"   VARCHAR(100) NOT NULL,
    Value   BLOB,
    PRIMARY KEY (Section, "Key")
);

-- The model's settings by section and key, with texts per language as blobs.
CREATE TABLE Storage (
    Section    VARCHAR(100) NOT NULL,
    "Key"      VARCHAR(100) NOT NULL,
    SubKey     VARCHAR(100) NOT NULL DEFAULT '',
    Value      TEXT,
    Comments   TEXT,
    BinData_Ru BLOB,
    BinData_En BLOB,
    BinData_Ua BLOB,
    PRIMARY KEY (Section, "Key", SubKey)
);
-- The tabs of the device window, a query list: every tab is named with its value one level deeper; those
-- not built yet are switched off.
-- Written with "~" for a line break and ">" for a tab.
INSERT INTO Storage (Section, "Key", SubKey, Value) VALUES ('MainForm', 'frmMainPgc', '', replace(replace(
    'VisibleTabs~>tsInfo~>>1~>tsWiring~>>1~>tsConfig~>>0~>tsSetting~>>0~>tsLog~>>0~>tsMeasurements~>>0~>tsOscil~>>0',
    '>', char(9)), '~', char(10)));
-- The type code: character 1 the relay's variant, character 7 its rated current.
INSERT INTO Storage (Section, "Key", SubKey, Value) VALUES ('Decode', 'Spec.Ru', '',
    '[CodeNames]' || char(10) || '0=~Name' || char(10) || '1=Исполнение' || char(10) || '7=Номинальный ток' ||
    char(10) || '[Code1]' || char(10) || '1=Фидерное' || char(10) || '2=Вводное' || char(10) || '5=Секционное' ||
    char(10) || '[Code7]' || char(10) || '1=1 А' || char(10) || '2=5 А' || char(10) || '5=1 А / 5 А');
INSERT INTO Storage (Section, "Key", SubKey, Value) VALUES ('Decode', 'Spec.En', '',
    '[CodeNames]' || char(10) || '0=~Name' || char(10) || '1=Variant' || char(10) || '7=Rated current' ||
    char(10) || '[Code1]' || char(10) || '1=Feeder' || char(10) || '2=Incomer' || char(10) || '5=Bus section' ||
    char(10) || '[Code7]' || char(10) || '1=1 A' || char(10) || '2=5 A' || char(10) || '5=1 A / 5 A');
INSERT INTO Storage (Section, "Key", SubKey, Value) VALUES ('Decode', 'Spec.Ua', '',
    '[CodeNames]' || char(10) || '0=~Name' || char(10) || '1=Виконання' || char(10) || '7=Номінальний струм' ||
    char(10) || '[Code1]' || char(10) || '1=Фідерне' || char(10) || '2=Вводове' || char(10) || '5=Секційне' ||
    char(10) || '[Code7]' || char(10) || '1=1 А' || char(10) || '2=5 А' || char(10) || '5=1 А / 5 А');


-- The logs both relays keep: the event record (16 bytes: size, number, time, code, new value, source,
-- words high byte first), its codes, and the number types of the log and oscillogram records (byte
-- offsets). A code in the parameter range 80-1295 is the register address of the changed parameter.
INSERT INTO TypeNumber VALUES
    ('LOG_NUM_B', 0, 255, 1, 0, 1, 1, NULL),
    ('LOG_NUM_W', 0, 65535, 2, 0, 1, 1, NULL),
    ('F_Angle', -32768, 32767, 2, 0, 1, 1, NULL),
    ('F3_Oscil', -32768, 32767, 2, 0, 1, 1, NULL);
INSERT INTO TypeList VALUES
    ('EventCode', 1, 'Включение питания', 'Power on', 'Увімкнення живлення'),
    ('EventCode', 7, 'Изменение DI', 'Input change', 'Зміна DI'),
    ('EventCode', 8, 'Изменение KL', 'Relay change', 'Зміна KL'),
    ('EventCode', 13, 'Квитирование', 'Acknowledgement', 'Квитування'),
    ('EventCode', 80, 'Изменение параметра', 'Parameter change', 'Зміна параметра'),
    ('flstALCode', 1, 'МТЗ-1', 'Overcurrent 1', 'МСЗ-1'),
    ('flstALCode', 2, 'МТЗ-2', 'Overcurrent 2', 'МСЗ-2'),
    ('flstALCode', 3, 'МТЗ-3', 'Overcurrent 3', 'МСЗ-3'),
    ('flstALCode', 4, 'Отключение от входа', 'Trip by input', 'Вимкнення від входу'),
    ('flstALCode', 5, 'ЗНЗ-1', 'Earth fault 1', 'ЗОЗ-1'),
    ('flstALCode', 6, 'ЗНЗ-2', 'Earth fault 2', 'ЗОЗ-2'),
    ('flstALCode', 7, 'ЗОФ', 'Broken conductor', 'ЗОФ'),
    ('flstALCode', 8, 'УРОВ', 'Breaker failure', 'ПРВВ'),
    ('flstALCode', 65, 'Пуск МТЗ-1', 'Overcurrent 1 start', 'Пуск МСЗ-1'),
    ('flstALCode', 66, 'Пуск МТЗ-2', 'Overcurrent 2 start', 'Пуск МСЗ-2'),
    ('flstALCode', 67, 'Пуск МТЗ-3', 'Overcurrent 3 start', 'Пуск МСЗ-3'),
    ('flstALCode', 69, 'Пуск ЗНЗ-1', 'Earth fault 1 start', 'Пуск ЗОЗ-1'),
    ('flstALCode', 70, 'Пуск ЗНЗ-2', 'Earth fault 2 start', 'Пуск ЗОЗ-2'),
    ('flstALCode', 71, 'Пуск ЗОФ', 'Broken conductor start', 'Пуск ЗОФ'),
    ('flstALCode', 72, 'Пуск УРОВ', 'Breaker failure start', 'Пуск ПРВВ'),
    ('F3_Bit_in_list_Meas_Mode', 0, 'Ia, Ib, Ic', 'Ia, Ib, Ic', 'Ia, Ib, Ic'),
    ('F3_Bit_in_list_Meas_Mode', 1, 'Ia, Ic', 'Ia, Ic', 'Ia, Ic'),
    ('F3_Bit_in_list_Meas_Mode', 2, 'Ia, Ib', 'Ia, Ib', 'Ia, Ib'),
    ('F3_Bit_in_list_Meas_Mode', 3, 'Ib, Ic', 'Ib, Ic', 'Ib, Ic'),
    ('F3_Bit_in_list_Meas_Mode', 4, 'Ia', 'Ia', 'Ia'),
    ('F3_Bit_in_list_Meas_Mode', 5, 'Ib', 'Ib', 'Ib'),
    ('F3_Bit_in_list_Meas_Mode', 6, 'Ic', 'Ic', 'Ic'),
    ('F3_Bit_in_list_Meas_Mode', 7, '3I0', '3I0', '3I0');
INSERT INTO TypeStructur VALUES
    ('EVItem', 'Size', 0, 1, 'num', 'LOG_NUM_B', 'Размер', 'Size', 'Розмір'),
    ('EVItem', 'ID', 1, 2, 'num', 'LOG_NUM_W', 'Номер', 'No.', 'Номер'),
    ('EVItem', 'DateTime', 3, 7, 'none', '', 'Дата и время', 'Date and time', 'Дата і час'),
    ('EVItem', 'Code', 10, 2, 'list', 'EventCode', 'Событие', 'Event', 'Подія'),
    ('EVItem', 'NewValue', 12, 2, 'num', 'LOG_NUM_W', 'Новое значение', 'New value', 'Нове значення'),
    ('EVItem', 'EventSrc', 14, 2, 'num', 'LOG_NUM_W', 'Источник', 'Source', 'Джерело');

-- The layout of the configuration and settings pages: one row per tab of a page tree (TabNames), per
-- group box of a configuration (RegGroups), per item of a group (CtrlGroups), per group placed in a
-- button's dialog (BtnParams), per button opening such a dialog (BtnGroups), per button hidden on pages
-- whose name parts match (BtnHidden) and per small action button beside an item (BtnDialogs).
CREATE TABLE TabNames (
    ID         INTEGER     NOT NULL,
    KeyName    VARCHAR(50) NOT NULL DEFAULT '',
    TabName    VARCHAR(50) NOT NULL DEFAULT '',
    Channel    INTEGER     NOT NULL DEFAULT -1,
    Level      INTEGER     NOT NULL DEFAULT 0,
    Source     VARCHAR(50) NOT NULL DEFAULT '',
    LinkName   VARCHAR(50) NOT NULL DEFAULT '',
    Ru         TEXT,
    En         TEXT,
    Ua         TEXT,
    ConfigName VARCHAR(50) NOT NULL DEFAULT ''
);
CREATE TABLE RegGroups (
    ConfigName  VARCHAR(50) NOT NULL,
    GroupID     INTEGER     NOT NULL,
    GrpName     VARCHAR(50) NOT NULL,
    GrpWidth    INTEGER,
    MinHeight   INTEGER,
    HiFirst     INTEGER,
    FontSize    INTEGER,
    CapFontSize INTEGER,
    GrpFontSize INTEGER,
    Ru          TEXT,
    En          TEXT,
    Ua          TEXT,
    FLeft       INTEGER,
    FTop        INTEGER,
    FWidth      INTEGER,
    FHeight     INTEGER,
    FSpace      INTEGER,
    FMargin     INTEGER,
    CSpace      INTEGER,
    CMargin     INTEGER,
    HOrder      INTEGER,
    VOrder      INTEGER
);
CREATE TABLE CtrlGroups (
    GrpName   VARCHAR(50) NOT NULL,
    ID        INTEGER     NOT NULL,
    RegName   VARCHAR(50) NOT NULL DEFAULT '',
    BitNumber INTEGER     NOT NULL DEFAULT -1,
    BitNums   TEXT,
    ALeft     INTEGER,
    ATop      INTEGER,
    AWidth    INTEGER,
    AHeight   INTEGER,
    Space     INTEGER,
    Margin    INTEGER,
    UseDialog INTEGER,
    Disabled  TEXT,
    Hidden    TEXT
);
CREATE TABLE BtnParams (
    ConfigName VARCHAR(50) NOT NULL,
    GrpName    VARCHAR(50) NOT NULL,
    ButtonID   INTEGER     NOT NULL,
    FTop       INTEGER,
    FWidth     INTEGER,
    FHeight    INTEGER,
    FSpace     INTEGER,
    FMargin    INTEGER,
    HOrder     INTEGER,
    VOrder     INTEGER
);
CREATE TABLE BtnGroups (
    ConfigName VARCHAR(50) NOT NULL,
    ButtonID   INTEGER     NOT NULL,
    Ru         TEXT,
    En         TEXT,
    Ua         TEXT,
    FLeft      INTEGER,
    FTop       INTEGER,
    FWidth     INTEGER,
    FHeight    INTEGER,
    HOrder     INTEGER,
    VOrder     INTEGER,
    FSpace     INTEGER,
    FMargin    INTEGER,
    FontSize   INTEGER
);
CREATE TABLE BtnHidden (
    ButtonID INTEGER     NOT NULL,
    Hidden   INTEGER     NOT NULL DEFAULT 1,
    First    VARCHAR(50) NOT NULL DEFAULT '',
    Source   VARCHAR(50) NOT NULL DEFAULT '',
    Target   VARCHAR(50) NOT NULL DEFAULT '0',
    Level    VARCHAR(50) NOT NULL DEFAULT '0'
);
CREATE TABLE BtnDialogs (
    ID        INTEGER     NOT NULL,
    BitNumber INTEGER     NOT NULL DEFAULT -1,
    GrpName   VARCHAR(50) NOT NULL,
    ImgName   VARCHAR(50),
    ProcName  VARCHAR(50),
    Context   VARCHAR(50),
    Ru        TEXT,
    En        TEXT,
    Ua        TEXT,
    FLeft     INTEGER,
    FTop      INTEGER,
    FWidth    INTEGER,
    FHeight   INTEGER,
    FontSize  INTEGER
);

-- The pages of the configuration tree ("frmConfig") and of the settings tree ("frmSettings") built from the
-- layout tables, with their registers. Configuration: "jvpg_Cfg_Main" (transformer ratios, station and
-- feeder) and one page per discrete input "jvpg_Cfg_DI1".."DI15" (its options word and delay; bit 4 of the
-- word switches the input to its special function, which leaves its other settings unused). Settings: one
-- tab "jvpg_Set_$S_$T_$L" for every stage page "jvpg_Set_<stage>_<number>_<setting group>" of the MTZ and
-- ZNZ stages 1-2 (MTZ 1-3) in setting groups 1-2: the starting element with the characteristic button, the
-- blockings by the inputs, and further settings behind button 7, which the ZNZ pages do not offer.
INSERT INTO AddressMap (Name, Address, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
    SELECT 'DI' || n || '_Options', 100 + n, 3, 16, 2, 1, 'bit', 'DI_Options_Bits',
           'Параметры входа ' || n, 'Input ' || n || ' options', 'Параметри входу ' || n
      FROM (WITH RECURSIVE i(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM i WHERE n < 15) SELECT n FROM i);
INSERT INTO AddressMap (Name, Address, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
    SELECT 'DI' || n || '_T_Work', 120 + n, 3, 16, 2, 1, 'num', 'F4_T_DI',
           'Задержка, с', 'Delay, s', 'Затримка, с'
      FROM (WITH RECURSIVE i(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM i WHERE n < 15) SELECT n FROM i);
-- Stage registers: 8 per stage and setting group from 300 on (MTZ1_1_I_Work and _T_Work stay where they are).
WITH RECURSIVE
    stage(code, num, base) AS (VALUES ('MTZ', 1, 0), ('MTZ', 2, 1), ('MTZ', 3, 2), ('ZNZ', 1, 3), ('ZNZ', 2, 4)),
    grp(g) AS (SELECT 1 UNION ALL SELECT g + 1 FROM grp WHERE g < 2),
    item(suffix, offs, vtype, tname, ru, en, ua) AS (VALUES
        ('Mode', 0, 'list', 'lst_Stage_Mode', 'Режим работы', 'Mode', 'Режим роботи'),
        ('I_Work', 1, 'num', 'F4_I_MTZ_5A', 'Ток срабатывания, А', 'Pickup current, A', 'Струм спрацювання, А'),
        ('T_Work', 2, 'num', 'F4_T_Work', 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с'),
        ('Char', 3, 'list', 'lst_Char', 'Характеристика', 'Characteristic', 'Характеристика'),
        ('Work', 4, 'list', 'lst_Stage_Work', 'Действие', 'Action', 'Дія'),
        ('Block', 5, 'bit', 'bin_Block', 'Блокировка', 'Blocking', 'Блокування'),
        ('K_Return', 6, 'num', 'F4_K_Return', 'Коэффициент возврата', 'Reset ratio', 'Коефіцієнт повернення'),
        ('T_Return', 7, 'num', 'F4_T_Work', 'Время возврата, с', 'Reset time, s', 'Час повернення, с'))
INSERT OR IGNORE INTO AddressMap (Name, Address, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
    SELECT code || num || '_' || g || '_' || suffix, 300 + (base * 2 + g - 1) * 8 + offs, 3, 16, 2, 1, vtype,
           CASE WHEN code = 'ZNZ' AND suffix = 'I_Work' THEN 'F4_I_ZNZ1_Work' ELSE tname END, ru, en, ua
      FROM stage, grp, item;
INSERT INTO TypeBinary VALUES ('DI_Options_Bits', 0, 'BIT_WORDS', 'Инверсия', 'Inversion', 'Інверсія');
INSERT INTO TypeBinary VALUES ('DI_Options_Bits', 1, 'BIT_WORDS', 'Квитирование', 'Acknowledgement', 'Квитування');
INSERT INTO TypeBinary VALUES ('DI_Options_Bits', 2, 'BIT_WORDS', 'Фиксация', 'Latching', 'Фіксація');
INSERT INTO TypeBinary VALUES ('DI_Options_Bits', 3, 'BIT_WORDS', 'Блокировка', 'Blocking', 'Блокування');
INSERT INTO TypeBinary VALUES ('DI_Options_Bits', 4, 'BIT_WORDS', 'Спец. функция', 'Special function', 'Спец. функція');
INSERT INTO TypeBinary VALUES ('bin_Block', 0, 'BIT_WORDS', 'От входа 1', 'By input 1', 'Від входу 1');
INSERT INTO TypeBinary VALUES ('bin_Block', 1, 'BIT_WORDS', 'От входа 2', 'By input 2', 'Від входу 2');
INSERT INTO TypeBinary VALUES ('bin_Block', 2, 'BIT_WORDS', 'От входа 3', 'By input 3', 'Від входу 3');
INSERT INTO TypeBinary VALUES ('bin_Block', 3, 'BIT_WORDS', 'От входа 4', 'By input 4', 'Від входу 4');
INSERT INTO TypeList VALUES ('lst_Stage_Mode', 0, 'Выведена', 'Off', 'Виведена');
INSERT INTO TypeList VALUES ('lst_Stage_Mode', 1, 'Введена', 'On', 'Введена');
INSERT INTO TypeList VALUES ('lst_Stage_Work', 0, 'Сигнал', 'Alarm', 'Сигнал');
INSERT INTO TypeList VALUES ('lst_Stage_Work', 1, 'Отключение', 'Trip', 'Вимкнення');
INSERT INTO TypeList VALUES ('lst_Char', 0, 'Независимая', 'Definite time', 'Незалежна');
INSERT INTO TypeList VALUES ('lst_Char', 1, 'Нормально инверсная', 'Normal inverse', 'Нормально інверсна');
INSERT INTO TypeList VALUES ('lst_Char', 2, 'Сильно инверсная', 'Very inverse', 'Сильно інверсна');
INSERT INTO TypeList VALUES ('lst_Char', 3, 'Чрезвычайно инверсная', 'Extremely inverse', 'Надзвичайно інверсна');
INSERT INTO TypeList VALUES ('lst_Char', 4, 'Длительно инверсная', 'Long-time inverse', 'Тривало інверсна');
INSERT INTO TypeList VALUES ('lst_Char', 5, 'RI-характеристика', 'RI characteristic', 'RI-характеристика');
INSERT INTO TypeList VALUES ('lst_Char', 6, 'Крутая', 'Steep', 'Крута');
INSERT INTO TypeList VALUES ('lst_Char', 7, 'Тепловая', 'Thermal', 'Теплова');
INSERT INTO TypeNumber VALUES ('F4_T_DI', 0, 10000, 2, 0, 1, 0.01, '%.2f');
INSERT INTO TypeNumber VALUES ('F4_K_Return', 80, 99, 2, 0, 1, 0.01, '%.2f');
INSERT INTO TypeNumber VALUES ('F4_I_ZNZ1_Work', 5, 1000, 2, 0, 1, 0.01, '%.2f');
INSERT INTO TypeNumber VALUES ('F4_I_ZNZ2_Work', 10, 2000, 2, 0, 1, 0.01, '%.2f');
INSERT INTO TypeNumber VALUES ('F4_I_ZNZ3_Work', 5, 500, 2, 0, 1, 0.01, '%.2f');
INSERT INTO TypeNumber VALUES ('F4_I_ZNZ4_Work', 20, 4000, 2, 0, 1, 0.01, '%.2f');
-- Emulated and factory values: inputs without options and a 0.10 s delay, stages on with 5.00 A, 1.00 s,
-- the normal inverse characteristic, trip, no blocking, reset ratio 0.95 and reset time 0.10 s. They are not
-- yet among the registers the settings files carry (DevUst 0): the page trees that offer them add them.
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst)
    SELECT Name, CASE WHEN Name LIKE '%_Options' THEN X'0000' ELSE X'000A' END, 1,
           CASE WHEN Name LIKE '%_Options' THEN X'0000' ELSE X'000A' END, 0
      FROM AddressMap WHERE Name GLOB 'DI[0-9]*_Options' OR Name GLOB 'DI[0-9]*_T_Work';
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst)
    SELECT Name, v, 1, v, 0 FROM (
        SELECT Name, CASE substr(Name, 8)
                       WHEN 'Mode' THEN X'0001' WHEN 'I_Work' THEN X'01F4' WHEN 'T_Work' THEN X'0064'
                       WHEN 'Char' THEN X'0001' WHEN 'Work' THEN X'0001' WHEN 'Block' THEN X'0000'
                       WHEN 'K_Return' THEN X'005F' ELSE X'000A' END AS v
          FROM AddressMap WHERE Name GLOB 'MTZ[0-9]_[0-9]_*' OR Name GLOB 'ZNZ[0-9]_[0-9]_*')
     WHERE Name NOT IN (SELECT RegName FROM RegData);

-- The stage codes of the settings pages in the captions of the program language.
INSERT INTO Storage (Section, "Key", SubKey, Value) VALUES
    ('Translations.frmSettings.Ru', 'Strings', '', 'MTZ=МТЗ' || char(10) || 'ZNZ=ЗНЗ'),
    ('Translations.frmSettings.Ua', 'Strings', '', 'MTZ=МСЗ' || char(10) || 'ZNZ=ЗНЗ');
INSERT INTO TabNames (ID, KeyName, TabName, Channel, Level, Source, LinkName, Ru, En, Ua, ConfigName) VALUES
    (1, 'frmConfig', 'jvpg_Cfg_Main', 0, 0, 'Main', '', 'Общие', 'General', 'Загальні', 'CFG_Main');
INSERT INTO TabNames (ID, KeyName, TabName, Channel, Level, Source, LinkName, Ru, En, Ua, ConfigName)
    SELECT 1 + n, 'frmConfig', 'jvpg_Cfg_DI' || n, n, 0, 'DI', '', 'Вход ' || n, 'Input ' || n, 'Вхід ' || n,
           'CFG_DI'
      FROM (WITH RECURSIVE i(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM i WHERE n < 15) SELECT n FROM i);
INSERT INTO TabNames (ID, KeyName, TabName, Channel, Level, Source, LinkName, Ru, En, Ua, ConfigName) VALUES
    (20, 'frmSettings', 'jvpg_Set_$S_$T_$L', -1, 0, '', '', 'Ступень', 'Stage', 'Ступінь', 'SRC_Settings');
INSERT INTO RegGroups (ConfigName, GroupID, GrpName, GrpWidth, MinHeight, HiFirst, FontSize, CapFontSize,
                       GrpFontSize, Ru, En, Ua, FLeft, FTop, FWidth, FHeight, FSpace, FMargin, CSpace, CMargin,
                       HOrder, VOrder) VALUES
    ('CFG_Main', 1, 'Main_KT', 420, 60, 0, 9, 8, 9, 'Трансформаторы', 'Transformers', 'Трансформатори',
     0, 20, 120, 21, 8, 8, 6, 10, 1, 1),
    ('CFG_Main', 2, 'Main_User', 420, 60, 0, 9, 8, 9, 'Объект', 'Site', 'Об''єкт',
     0, 20, 200, 21, 8, 8, 6, 10, 1, 2),
    ('CFG_DI', 1, 'DI_Special', 420, 50, 1, 9, 8, 9, 'Вход ! — режим', 'Input ! — mode', 'Вхід ! — режим',
     0, 20, 140, 21, 8, 8, 6, 10, 1, 1),
    ('CFG_DI', 2, 'DI_Params', 420, 60, 1, 9, 8, 9, 'Параметры', 'Parameters', 'Параметри',
     0, 20, 140, 21, 8, 8, 6, 10, 1, 2),
    ('SRC_Settings', 1, 'SET_Start', 460, 80, 0, 9, 8, 9, '$S-! группа $L', '$S-! group $L', '$S-! група $L',
     0, 20, 180, 21, 8, 8, 6, 10, 1, 1),
    ('SRC_Settings', 2, 'SET_Block', 300, 60, 0, 9, 8, 9, 'Блокировки', 'Blockings', 'Блокування',
     0, 20, 120, 21, 8, 8, 6, 10, 2, 1),
    ('SRC_Settings', 3, 'SET_Extra', 420, 60, 0, 9, 8, 9, 'Дополнительно', 'Additional', 'Додатково',
     0, 20, 140, 21, 8, 8, 6, 10, 1, 1);
INSERT INTO CtrlGroups (GrpName, ID, RegName, BitNumber, BitNums, UseDialog) VALUES
    ('Main_KT', 1, 'CONFIG_KTT', -1, NULL, 0), ('Main_KT', 2, 'CONFIG_KTT0', -1, NULL, 0),
    ('Main_KT', 3, 'CONFIG_KTN', -1, NULL, 0),
    ('Main_User', 1, 'INFO_Station', -1, NULL, 0), ('Main_User', 2, 'INFO_Fider', -1, NULL, 0),
    ('DI_Special', 1, 'DI!_Options', 4, NULL, 0),
    ('DI_Params', 1, 'DI!_Options', 0, '1-3', 0), ('DI_Params', 2, 'DI!_T_Work', -1, NULL, 0),
    ('SET_Start', 1, '$S!_$L_Mode', -1, NULL, 0), ('SET_Start', 2, '$S!_$L_I_Work', -1, NULL, 0),
    ('SET_Start', 3, '$S!_$L_T_Work', -1, NULL, 0), ('SET_Start', 4, '$S!_$L_Char', -1, NULL, 1),
    ('SET_Start', 5, '$S!_$L_Work', -1, NULL, 0),
    ('SET_Block', 1, '$S!_$L_Block', 0, '1-3', 0),
    ('SET_Extra', 1, '$S!_$L_K_Return', -1, NULL, 0), ('SET_Extra', 2, '$S!_$L_T_Return', -1, NULL, 0);
INSERT INTO BtnParams (ConfigName, GrpName, ButtonID, FTop, FWidth, FHeight, FSpace, FMargin, HOrder, VOrder) VALUES
    ('SRC_Settings', 'SET_Extra', 7, 20, 140, 21, 8, 8, 1, 1);
INSERT INTO BtnGroups (ConfigName, ButtonID, Ru, En, Ua, FLeft, FTop, FWidth, FHeight, HOrder, VOrder, FSpace,
                       FMargin, FontSize) VALUES
    ('SRC_Settings', 7, 'Дополнительно...', 'Additional...', 'Додатково...', 0, 0, 140, 27, 1, 1, 8, 8, 9);
INSERT INTO BtnHidden (ButtonID, Hidden, First, Source, Target, Level) VALUES
    (7, 1, 'jvpg_Set', 'ZNZ', '0', '0');
INSERT INTO BtnDialogs (ID, BitNumber, GrpName, ImgName, ProcName, Context, Ru, En, Ua, FLeft, FTop, FWidth,
                        FHeight, FontSize) VALUES
    (4, -1, 'SET_Start', 'ImgCharView', 'MTZ_Char_Proc', 'Char', 'Пусковой орган', 'Starting element',
     'Пусковий орган', 2, 0, 24, 21, 0);

-- Variables (ExprType 0) and equations (1 and 2) by context, in muparser syntax. Context "Char": the
-- trip time of a protection stage at the current ratio Ri = I/Iy, Tu the stage's time setting (s), Ia the
-- pre-fault current and Iu the stage's current setting (A); ID n is the characteristic n.
CREATE TABLE Equations (
    Context  VARCHAR(50) NOT NULL,
    ExprType INTEGER     NOT NULL,
    ID       INTEGER     NOT NULL,
    Rank     INTEGER     NOT NULL DEFAULT 0,
    Name     VARCHAR(50) NOT NULL,
    Formula  TEXT
);
INSERT INTO Equations (Context, ExprType, ID, Rank, Name, Formula) VALUES
    ('Char', 0, 0, 0, 'Tu', NULL),
    ('Char', 0, 0, 1, 'Ia', NULL),
    ('Char', 0, 0, 2, 'Iu', NULL),
    ('Char', 0, 0, 3, 'Ri', NULL),
    ('Char', 0, 0, 4, 'Kp', 'Ia/Iu'),
    ('Char', 2, 1, 0, 'T1', 'Tu'),
    ('Char', 2, 2, 0, 'T2', 'Tu*0.14/(Ri^0.02-1)'),
    ('Char', 2, 3, 0, 'T3', 'Tu*13.5/(Ri-1)'),
    ('Char', 2, 4, 0, 'T4', 'Tu*80/(Ri^2-1)'),
    ('Char', 2, 5, 0, 'T5', 'Tu*120/(Ri-1)'),
    ('Char', 2, 6, 0, 'T6', 'Tu/(0.339-0.236/Ri)'),
    ('Char', 2, 7, 0, 'T7', 'Tu*0.05/(Ri^0.04-1)'),
    ('Char', 2, 8, 0, 'T8', 'Tu*ln((Ri^2-Kp^2)/(Ri^2-1))');

-- The configuration and settings tabs. Their page trees ("frmConfig", "frmSettings") read their options,
-- nodes and number formats from here; the stand-in values below follow the shipped layout above.
UPDATE Storage SET Value = replace(Value, 'tsConfig' || char(10) || char(9) || char(9) || '0',
                                   'tsConfig' || char(10) || char(9) || char(9) || '1')
 WHERE Section = 'MainForm' AND "Key" = 'frmMainPgc';
UPDATE Storage SET Value = replace(Value, 'tsSetting' || char(10) || char(9) || char(9) || '0',
                                   'tsSetting' || char(10) || char(9) || char(9) || '1')
 WHERE Section = 'MainForm' AND "Key" = 'frmMainPgc';
-- Configuration tree: nodes from "TreeView", one page per leaf, node captions from the tabs' rows.
INSERT INTO Storage (Section, "Key", SubKey, Value) VALUES ('frmConfig', 'Options', '',
    'LoadTreeView' || char(10) || char(9) || '1' || char(10) || 'CreateGroups' || char(10) || char(9) || '1' ||
    char(10) || 'ReplaceText' || char(10) || char(9) || '1');
INSERT INTO Storage (Section, "Key", SubKey, Value)
    SELECT 'frmConfig', 'TreeView', '', 'Общие' || char(10) || char(9) || 'Main' || char(10) || 'Входы' ||
           group_concat(char(10) || char(9) || 'DI' || n, '')
      FROM (WITH RECURSIVE i(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM i WHERE n < 15) SELECT n FROM i);
-- Settings: the number format of a stage's pickup current by the type code's first character (variant)
-- and seventh (rated current): group, item, stage code, "D1=", "D7=", number type. A variant "3" counts
-- as rated current "0".
INSERT INTO Storage (Section, "Key", SubKey, Value) VALUES ('frmSettings', 'EditFormats', '', replace(replace(
    'SET_Start~>2~>>MTZ~>>>D1=1~>>>>D7=2~>>>>>F4_I_MTZ_5A~>>>>D7=1~>>>>>F4_I_MTZ_1A~>>>D1=3~>>>>D7=0~>>>>>F4_I_MTZ_5A',
    '>', char(9)), '~', char(10)));
INSERT INTO TypeNumber VALUES ('F4_I_MTZ_1A', 10, 2000, 2, 0, 1, 0.01, '%.2f');
-- The configuration and stage registers travel in the settings files.
UPDATE RegData SET DevUst = 1
 WHERE RegName GLOB 'DI[0-9]*_Options' OR RegName GLOB 'DI[0-9]*_T_Work' OR RegName GLOB 'MTZ[0-9]_[0-9]_*'
    OR RegName GLOB 'ZNZ[0-9]_[0-9]_*';

COMMIT;
