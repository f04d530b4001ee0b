CREATE TABLE Items (ID INTEGER PRIMARY KEY, Name TEXT, Qty INTEGER DEFAULT 7, Data BLOB);
INSERT INTO Items (ID, Name, Qty, Data) VALUES (1, 'Alpha', 10, x'0102');
INSERT INTO Items (ID, Name, Qty, Data) VALUES (2, 'beta', 20, NULL);
INSERT INTO Items (ID, Name, Qty, Data) VALUES (3, 'Gamma', 30, x'');
INSERT INTO Items (ID, Name, Qty, Data) VALUES (4, 'Alpha', 40, NULL);

CREATE TABLE Types (ID INTEGER PRIMARY KEY, Small SMALLINT, Big BIGINT, Ratio REAL, Dbl DOUBLE,
                    Name TEXT, Code VARCHAR(40), Data BLOB, Flag BOOLEAN, Stamp DATETIME,
                    Amount NUMERIC, Day DATE, Untyped);
INSERT INTO Types VALUES (1, 2, 3, 1.5, 2.5, 'n', 'c', x'00', 1, '2024-05-01 10:00:00.000', 12, 5, 'x');

CREATE TABLE Tags (ItemID INTEGER, Tag TEXT);
INSERT INTO Tags VALUES (1, 'red'), (1, 'blue'), (2, 'red');

CREATE VIEW ItemNames AS SELECT ID, Name FROM Items;
