-- A settings table with blobs, an empty table and a table of typed columns for the dataset helpers.
CREATE TABLE Storage (ID INTEGER PRIMARY KEY, Section TEXT, Key TEXT, Value TEXT, Data BLOB);
INSERT INTO Storage VALUES (1, 'MainProg', 'OnlyOneDev', '1', X'0AFF');
INSERT INTO Storage VALUES (2, 'MainProg', 'Lang', 'Ru', NULL);
INSERT INTO Storage VALUES (3, 'Dev', 'Image', 'x', X'010203');
CREATE TABLE Empty (ID INTEGER PRIMARY KEY, Name TEXT);
CREATE TABLE Typed (ID INTEGER PRIMARY KEY, Small SMALLINT, Num INTEGER, Big BIGINT, Ratio REAL, Flag BOOLEAN, Name TEXT);
INSERT INTO Typed VALUES (1, -2, 70000, 5000000000, 1.5, 1, 'Ток');
