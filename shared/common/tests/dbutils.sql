CREATE TABLE Storage (Section TEXT, "Key" TEXT, Value TEXT, Data BLOB);
INSERT INTO Storage VALUES ('Module', 'Objects', 'obj', NULL);
INSERT INTO Storage VALUES ('A', 'B\C', 'abc', NULL);
INSERT INTO Storage VALUES ('Blob', 'Ten', NULL, x'00010203040506070809');
INSERT INTO Storage VALUES ('Blob', 'Sixteen', NULL, x'000102030405060708090A0B0C0D0E0F');

CREATE TABLE Items (ID INTEGER PRIMARY KEY, Name TEXT, Data BLOB);
INSERT INTO Items VALUES (1, 'First', x'01'), (2, NULL, x'02');

CREATE TABLE Numbers (ID INTEGER PRIMARY KEY, Val INTEGER, Ratio REAL, Code TEXT, Disabled BOOLEAN);
INSERT INTO Numbers VALUES (1, 5, 0.5, '12', NULL), (2, NULL, NULL, 'x', 1), (3, 9, 2.5, 'k3', 0),
                           (4, -3, NULL, 'k4', NULL), (5, 7, 1.5, 'k5', 1);

CREATE TABLE EmptyNumbers (ID INTEGER PRIMARY KEY, N INTEGER, F REAL);
CREATE TABLE NoName (ID INTEGER PRIMARY KEY, Data BLOB);
