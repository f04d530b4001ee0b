-- The register databases of the KV24 relays: the tables every KV24 model database has. Each model's own
-- file (KV24_SQZ.sql, ...) follows this one and adds its registers, types, presets and storage rows.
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

-- Which registers the settings file (DevSet), the stored default settings (DevUst), the configuration
-- file and the configuration presets (DevConf) and emulation (Emul) carry, and their stored bytes. A model
-- adds one BLOB column per configuration preset.
CREATE TABLE RegData (
    RegName     VARCHAR(50) NOT NULL PRIMARY KEY,
    DevSet      INTEGER     NOT NULL DEFAULT 0,
    DevUst      INTEGER     NOT NULL DEFAULT 0,
    DevConf     INTEGER     NOT NULL DEFAULT 0,
    Emul        INTEGER     DEFAULT 0,
    DevConfData BLOB,
    DevUstData  BLOB,
    EmulData    BLOB
);

-- Named value columns of RegData: the emulation data ("emul") and the configuration presets ("conf").
CREATE TABLE RegDataInfo (
    InfoType     VARCHAR(20) NOT NULL,
    ValueColumn  VARCHAR(50) NOT NULL,
    Caption      TEXT        NOT NULL DEFAULT '',
    StatusColumn VARCHAR(50) NOT NULL DEFAULT ''
);
INSERT INTO RegDataInfo VALUES ('emul', 'EmulData', '', 'Emul');

-- Register names of the previous device generation, by register address.
CREATE TABLE OldAddrMap (
    Addr  INTEGER NOT NULL,
    AName TEXT    NOT NULL
);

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

-- The telemeasurement channels of the measurement pages.
CREATE TABLE AnalogChannels (
    Id               INTEGER PRIMARY KEY,
    IndexInTeleMease INTEGER,
    RegName          VARCHAR(50),
    Caption_Ru       TEXT,
    Caption_En       TEXT,
    Caption_Ua       TEXT,
    KTRegName        VARCHAR(50),
    UnitPrim_Ru      TEXT,
    UnitPrim_En      TEXT,
    UnitPrim_Ua      TEXT,
    UnitPrimFormat   VARCHAR(20),
    UnitSec_Ru       TEXT,
    UnitSec_En       TEXT,
    UnitSec_Ua       TEXT,
    UnitSecFormat    VARCHAR(20),
    KUnit            REAL,
    Phase            INTEGER,
    Chanel           INTEGER,
    Visible          INTEGER NOT NULL DEFAULT 1,
    Prot_103_104_Tag INTEGER
);

-- The assignment decoding of the measurement pages: what a bit of a bit type assigns, the bit weights and
-- the registers whose codes are decoded.
CREATE TABLE BinTypeCodes (
    Name    VARCHAR(8)  NOT NULL,
    BitNum  INTEGER     NOT NULL,
    Source  VARCHAR(20) NOT NULL DEFAULT '',
    Dest    VARCHAR(20) NOT NULL DEFAULT '',
    Channel INTEGER     NOT NULL DEFAULT 0,
    PRIMARY KEY (Name, BitNum)
);
CREATE TABLE BinPowers (
    n INTEGER NOT NULL PRIMARY KEY,
    p INTEGER NOT NULL
);
WITH RECURSIVE bits(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM bits WHERE n < 31)
INSERT INTO BinPowers SELECT n, 1 << n FROM bits;
CREATE TABLE RegNameCodes (
    RegName VARCHAR(50) NOT NULL PRIMARY KEY
);

COMMIT;
