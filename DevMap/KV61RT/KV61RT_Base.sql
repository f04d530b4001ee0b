-- The tables every database of the KV61RT platform holds: memory areas (clusters) with their images,
-- structure types, captions, number, list and bit-set types, binary values and the settings store.
-- The global database and each model database are built from this text followed by their own.

PRAGMA encoding = 'UTF-8';
BEGIN;

-- One row per memory area: start address in the device's byte address space, size in bytes and the
-- Modbus access description (tblMBInfo of the global database) it is read with.
CREATE TABLE tblAdresMap (
    Name        VARCHAR(50) NOT NULL PRIMARY KEY,
    TypeName    VARCHAR(50) NOT NULL,
    Adres       INTEGER     NOT NULL,
    Length      INTEGER     NOT NULL,
    MBInfoName  VARCHAR(50) NOT NULL,
    EmulData    BLOB,
    DefaultData BLOB
);

-- One row per element of a structure type; "Offset" and "Key" are quoted wherever they are named.
CREATE TABLE tblStructure (
    Name           VARCHAR(50) NOT NULL,
    TypeName       VARCHAR(50) NOT NULL,
    ParentType     VARCHAR(50) NOT NULL,
    ItemNumber     INTEGER     NOT NULL DEFAULT 0,
    DataType       VARCHAR(10) NOT NULL,
    Count          INTEGER     NOT NULL DEFAULT 1,
    "Offset"       INTEGER     NOT NULL DEFAULT 0,
    LengthInByte   INTEGER     NOT NULL DEFAULT 1,
    NameFirstIndex INTEGER     NOT NULL DEFAULT 0,
    CaptionName    VARCHAR(50)
);
CREATE INDEX idxStructureParent ON tblStructure (ParentType);

-- Russian in Value; a column per further language named by its identifier.
CREATE TABLE tblCaptions (
    Name        VARCHAR(50) NOT NULL,
    Value       TEXT,
    Description TEXT,
    NumFormat   VARCHAR(20),
    Lang        VARCHAR(5)  NOT NULL DEFAULT 'Ru',
    En          TEXT,
    Ua          TEXT
);
CREATE INDEX idxCaptionsName ON tblCaptions (Name);

CREATE TABLE tblTypeNumber (
    Name       VARCHAR(50) NOT NULL,
    MinValue   REAL        NOT NULL DEFAULT 0,
    MaxValue   REAL        NOT NULL DEFAULT 0,
    Step       REAL        NOT NULL DEFAULT 1,
    Multiplier REAL        NOT NULL DEFAULT 1,
    ExtraKey   INTEGER     NOT NULL DEFAULT 0,
    Format     VARCHAR(20) NOT NULL DEFAULT '',
    RealPart   INTEGER     NOT NULL DEFAULT 0,
    IntPart    INTEGER     NOT NULL DEFAULT 2
);

CREATE TABLE tblTypeList (
    Name        VARCHAR(50) NOT NULL,
    Value       INTEGER     NOT NULL,
    CaptionName VARCHAR(50)
);

CREATE TABLE tblTypeBinary (
    Name        VARCHAR(50) NOT NULL,
    BitName     VARCHAR(50) NOT NULL,
    ListName    VARCHAR(50),
    BitNumber   INTEGER     NOT NULL,
    CaptionName VARCHAR(50)
);

CREATE TABLE tblBinData (
    Section VARCHAR(50) NOT NULL,
    "Key"   VARCHAR(100) NOT NULL,
    Value   BLOB
);

-- Settings: a key "Grids\SelectLineColor" is the section "Grids" and the key "SelectLineColor".
CREATE TABLE tblStorage (
    Section VARCHAR(100) NOT NULL,
    Key     VARCHAR(100) NOT NULL,
    Value   TEXT
);

COMMIT;
