-- A model database in small: its register map and its storage of blobs and text lists.
CREATE TABLE AddressMap (Name TEXT, Address INTEGER, Ru TEXT);
INSERT INTO AddressMap VALUES ('INFO_DEVNAME', 0, 'Имя устройства'), ('INFO_SN', 12, 'Серийный номер');
CREATE TABLE Storage (Section TEXT, "Key" TEXT, SubKey TEXT DEFAULT '', Value BLOB, Comments TEXT,
                      BinData_Ru BLOB, BinData_En BLOB, BinData_Ua BLOB);
INSERT INTO Storage (Section, "Key", Value) VALUES ('Osc', 'Ten', X'00010203040506070809');
INSERT INTO Storage (Section, "Key", BinData_Ru) VALUES ('Help', 'Text', CAST('Строка 1' || char(13, 10) || 'Строка 2' AS BLOB));
INSERT INTO Storage (Section, "Key", BinData_Ru) VALUES ('Twice', 'Text', X'61'), ('Twice', 'Text', X'62');
