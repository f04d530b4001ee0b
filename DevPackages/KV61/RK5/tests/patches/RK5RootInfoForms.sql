-- Applied to the tests' copy of the built KV610Forms.db: the register tables it lacks, and the
-- communication module's three registers as plain holding registers of the relay (the family's rows
-- describe another module's memory), as the module check reads them.
BEGIN TRANSACTION;

CREATE TABLE IF NOT EXISTS AddressMap (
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

CREATE TABLE IF NOT EXISTS TypeCollection (
    TypeName VARCHAR(50) NOT NULL,
    RegName  VARCHAR(50) NOT NULL
);

CREATE TABLE IF NOT EXISTS TypeList (
    ListName VARCHAR(50) NOT NULL,
    Value    INTEGER     NOT NULL,
    Ru       TEXT,
    En       TEXT,
    Ua       TEXT
);

CREATE TABLE IF NOT EXISTS TypeBinary (
    BinName  VARCHAR(50) NOT NULL,
    Count    INTEGER     NOT NULL,
    ListName VARCHAR(50),
    Ru       TEXT,
    En       TEXT,
    Ua       TEXT
);

CREATE TABLE IF NOT EXISTS TypeNumber (
    NumName    VARCHAR(50) NOT NULL,
    MinValue   REAL        NOT NULL DEFAULT 0,
    MaxValue   REAL        NOT NULL DEFAULT 0,
    IntPart    INTEGER     NOT NULL DEFAULT 2,
    realPart   INTEGER     NOT NULL DEFAULT 0,
    Step       REAL        NOT NULL DEFAULT 1,
    Multiplier REAL        NOT NULL DEFAULT 1,
    Format     VARCHAR(20)
);

CREATE TABLE IF NOT EXISTS TypeStructur (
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

CREATE TABLE IF NOT EXISTS RegData (
    RegName    VARCHAR(50) NOT NULL PRIMARY KEY,
    EmulData   BLOB,
    Emul       INTEGER     NOT NULL DEFAULT 0,
    DevUstData BLOB,
    DevUst     INTEGER     NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS RegDataInfo (
    InfoType     VARCHAR(20) NOT NULL,
    ValueColumn  VARCHAR(50) NOT NULL,
    StatusColumn VARCHAR(50) NOT NULL
);

DELETE FROM AddressMap WHERE Name IN ('COM_Ver', 'COM_SerialNumber', 'COM_VerPO_BootLoad');
INSERT INTO AddressMap VALUES ('COM_Ver', 72, -1, 3, 16, 2, 2, 'str', '', 'Версия модуля', 'Module version', 'Версія модуля');
INSERT INTO AddressMap VALUES ('COM_SerialNumber', 74, -1, 3, 16, 2, 2, 'none', '', 'Номер модуля', 'Module serial', 'Номер модуля');
INSERT INTO AddressMap VALUES ('COM_VerPO_BootLoad', 76, -1, 3, 16, 2, 2, 'str', '', 'Загрузчик', 'Boot loader', 'Завантажувач');
INSERT INTO RegData VALUES ('COM_Ver', X'312E3230', 1, NULL, 0);
INSERT INTO RegData VALUES ('COM_SerialNumber', X'01020304', 1, NULL, 0);
INSERT INTO RegData VALUES ('COM_VerPO_BootLoad', X'FFFFFFFF', 1, NULL, 0);
INSERT INTO RegDataInfo VALUES ('emul', 'EmulData', 'Emul');

COMMIT;
