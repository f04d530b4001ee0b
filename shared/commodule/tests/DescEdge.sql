-- Descriptions the standard board never has: ambiguous number types, overlapping and orphan checksum
-- groups, a stored glyph and a type name holding a quote.
BEGIN;
CREATE TABLE AddressMap (Name TEXT, Address INTEGER, Size INTEGER, Count INTEGER, TypeName TEXT,
                         ValueType TEXT, Ru TEXT, En TEXT, Ua TEXT);
CREATE TABLE TypeNumber (NumName TEXT, MinValue REAL, MaxValue REAL, IntPart INTEGER, RealPart INTEGER,
                         Step REAL, Multiplier REAL);
CREATE TABLE TypeList (ListName TEXT, Value INTEGER, Ru TEXT, En TEXT, Ua TEXT);
CREATE TABLE TypeBinary (BinName TEXT, Count INTEGER, ListName TEXT, Ru TEXT, En TEXT, Ua TEXT);
CREATE TABLE CRC_Groups (Grp_ID INTEGER, Grp_Name TEXT, Grp_RegName TEXT, Grp_Size INTEGER, NeedCRC BOOLEAN);
CREATE TABLE Vis_Groups (Mod_ID INTEGER, HW_Version TEXT, Mod_Name TEXT);
CREATE TABLE Captions (Parent TEXT, Control TEXT, Ru TEXT, En TEXT, Ua TEXT);
CREATE TABLE Storage (Section TEXT, Key TEXT, Value TEXT);
CREATE TABLE BinData (Section TEXT, Key TEXT, Value TEXT);
CREATE TABLE EtherData (Section TEXT, Key TEXT, Value BLOB);

INSERT INTO AddressMap VALUES
  ('Twice',     100, 2, 4, 'numTwice', 'num',  'Дважды', 'Twice', 'Двічі'),
  ('Quoted',    10,  1, 1, 'lst''q',   'list', 'Кавычка', 'Quote', 'Лапка'),
  ('GrpOff',    0,   1, 1, NULL,       'none', NULL, NULL, NULL),
  ('GrpWide',   0,   1, 1, NULL,       'none', NULL, NULL, NULL),
  ('GrpNarrow', 8,   1, 1, NULL,       'none', NULL, NULL, NULL);
INSERT INTO TypeNumber VALUES ('numTwice', 0, 10, 2, 0, 1, 1), ('numTwice', 5, 20, 2, 0, 1, 1);
INSERT INTO TypeList VALUES ('lst''q', 0, 'а', 'a', 'а');
-- Group 1 needs no sum; groups 2 and 3 both hold the bytes 8..9; group 4 names no setting.
INSERT INTO CRC_Groups VALUES
  (1, 'grpOff',    'GrpOff',    64, 0),
  (3, 'grpNarrow', 'GrpNarrow', 4,  1),
  (2, 'grpWide',   'GrpWide',   32, 1),
  (4, 'grpOrphan', 'NoSuchReg', 8,  1);
INSERT INTO Vis_Groups VALUES (1, '#2.10', 'DU-ETH');
INSERT INTO EtherData VALUES ('CellNode', 'Gen',
  X'424D460000000000000036000000280000000200000002000000010018000000000010000000130B0000130B000000000000000000000000FF00FF0000000000FF00FF000000');
COMMIT;
