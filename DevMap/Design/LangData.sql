-- Language data of the interface designer: translated program texts, the word dictionary in plain and
-- in form-text notation, page texts and node captions per language and the pages' language items.
CREATE TABLE Storage (
    Section VARCHAR(100) NOT NULL,
    Key VARCHAR(100) NOT NULL,
    Ru TEXT,
    Ua TEXT,
    En TEXT,
    PRIMARY KEY (Section, Key)
);

CREATE TABLE tblWords (
    ID INTEGER PRIMARY KEY,
    Ru TEXT,
    IsNum BOOLEAN NOT NULL DEFAULT 0,
    IsTree BOOLEAN NOT NULL DEFAULT 0,
    Ua TEXT,
    En TEXT
);
CREATE INDEX tblWords_Ru ON tblWords (Ru, IsNum, IsTree);

CREATE TABLE tblUnics (
    ID INTEGER PRIMARY KEY,
    Ru TEXT,
    Ua TEXT,
    En TEXT
);

CREATE TABLE LangForms (
    Lang INTEGER NOT NULL,
    FormKey VARCHAR(20) NOT NULL,
    DFM TEXT
);

CREATE TABLE LangCaps (
    Lang INTEGER NOT NULL,
    ID INTEGER NOT NULL,
    Caption TEXT
);

CREATE TABLE LangData (
    FormKey VARCHAR(20) NOT NULL,
    LinkID VARCHAR(20) NOT NULL
);

CREATE TABLE LangItems (
    FormKey VARCHAR(20) NOT NULL,
    LinkID VARCHAR(20) NOT NULL
);
