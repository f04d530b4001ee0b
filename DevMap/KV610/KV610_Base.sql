-- The tables every KV610-pattern model database starts from. Each model's own SQL text adds its rows,
-- then DevMap/KV610/KV610_Board.sql adds the communication board's columns and rows.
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

CREATE TABLE RegData (
    RegName    VARCHAR(50) NOT NULL PRIMARY KEY,
    EmulData   BLOB,
    Emul       INTEGER     NOT NULL DEFAULT 0,
    DevUstData BLOB,
    DevUst     INTEGER     NOT NULL DEFAULT 0
);

CREATE TABLE RegDataInfo (
    InfoType     VARCHAR(20) NOT NULL,
    ValueColumn  VARCHAR(50) NOT NULL,
    StatusColumn VARCHAR(50) NOT NULL
);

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
    KUnit            INTEGER,
    Phase            VARCHAR(5),
    Chanel           VARCHAR(5),
    Visible          INTEGER NOT NULL DEFAULT 1,
    Prot_103_104_Tag INTEGER
);

CREATE TABLE Storage (
    Section VARCHAR(100) NOT NULL,
    "Key"   VARCHAR(100) NOT NULL,
    Value   TEXT,
    PRIMARY KEY (Section, "Key")
);

INSERT INTO RegDataInfo VALUES ('emul', 'EmulData', 'Emul');
COMMIT;
