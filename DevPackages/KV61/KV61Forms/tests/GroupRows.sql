-- Rows an equation-driven model keeps for the layout of its settings groups: groups, the controls in them,
-- buttons and dialog links. The models choose their own tables; these are the test's.
PRAGMA encoding = 'UTF-8';
BEGIN TRANSACTION;

CREATE TABLE Groups (
    GroupID     INTEGER NOT NULL PRIMARY KEY,
    GrpName     VARCHAR(50),
    Ru          TEXT,
    En          TEXT,
    Ua          TEXT,
    CSpace      INTEGER,
    CMargin     INTEGER,
    CapFontSize INTEGER,
    GrpFontSize INTEGER,
    GrpWidth    INTEGER,
    MinHeight   INTEGER,
    HiFirst     INTEGER,
    FLeft       INTEGER,
    FTop        INTEGER,
    FWidth      INTEGER,
    FHeight     INTEGER,
    HOrder      INTEGER,
    VOrder      INTEGER,
    FSpace      INTEGER,
    FMargin     INTEGER,
    FontSize    INTEGER
);
INSERT INTO Groups VALUES (1, 'grpMTZ', 'МТЗ', 'Overcurrent', 'МСЗ', 4, 6, 9, 8, 190, 60, 1,
    0, 0, 200, 120, 1, 1, 5, 10, 9);
INSERT INTO Groups VALUES (2, 'grpZZ', 'ЗЗ', 'Earth fault', 'ЗЗ', 4, 6, 9, 8, 190, 60, 0,
    0, 0, 200, 120, 2, 1, 5, 10, 9);
INSERT INTO Groups VALUES (3, 'grpAPV', 'АПВ', 'Reclosing', 'АПВ', 4, 6, 9, 8, 190, 60, 0,
    0, 0, 200, 120, 1, 2, 5, 10, 9);

CREATE TABLE GroupItems (
    ID        INTEGER NOT NULL PRIMARY KEY,
    RegName   VARCHAR(50),
    UseDialog INTEGER,
    BitNumber INTEGER,
    BitNums   TEXT,
    Disabled  TEXT,
    Hidden    TEXT,
    ALeft     INTEGER,
    ATop      INTEGER,
    AWidth    INTEGER,
    AHeight   INTEGER,
    Space     INTEGER,
    Margin    INTEGER
);
INSERT INTO GroupItems VALUES (1, 'SET_MTZ1_I', NULL, 0, '0-3', '1-3,5', '7,300',
    NULL, NULL, NULL, NULL, NULL, NULL);
INSERT INTO GroupItems VALUES (2, 'SET_MTZ2_I', 1, 2, NULL, NULL, NULL, NULL, 30, NULL, NULL, 3, 2);
INSERT INTO GroupItems VALUES (3, 'SET_T1', 0, 0, NULL, '1-2000000000', NULL, NULL, NULL, NULL, NULL, NULL, NULL);

CREATE TABLE GroupButtons (
    Ru       TEXT,
    En       TEXT,
    Ua       TEXT,
    FLeft    INTEGER,
    FTop     INTEGER,
    FWidth   INTEGER,
    FHeight  INTEGER,
    HOrder   INTEGER,
    VOrder   INTEGER,
    FSpace   INTEGER,
    FMargin  INTEGER,
    FontSize INTEGER
);
INSERT INTO GroupButtons VALUES ('Записать', 'Write', 'Записати', 0, 0, 90, 25, 2, 2, 5, 10, 8);

CREATE TABLE GroupDlgLinks (
    ID       INTEGER NOT NULL PRIMARY KEY,
    GrpName  VARCHAR(50),
    ImgName  VARCHAR(50),
    ProcName VARCHAR(50),
    Context  TEXT,
    Ru       TEXT,
    En       TEXT,
    Ua       TEXT,
    FLeft    INTEGER,
    FTop     INTEGER,
    FWidth   INTEGER,
    FHeight  INTEGER,
    FontSize INTEGER
);
INSERT INTO GroupDlgLinks VALUES (4, 'grpMTZ', 'imgChar', 'ShowCharacteristic', 'MTZ1',
    'Характеристика', 'Characteristic', 'Характеристика', 8, 90, 120, 22, 8);

COMMIT;
