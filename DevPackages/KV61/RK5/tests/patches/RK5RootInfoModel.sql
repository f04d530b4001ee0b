-- Applied to the tests' copy of the built KV61_RK5.db: the registers of the root information's board
-- versions, settings counter and station texts, the communication module's emulation data, measured
-- channels, per-language blobs of the storage and the model's error texts.
BEGIN TRANSACTION;

INSERT INTO AddressMap VALUES ('INFO_VERAI', 48, -1, 3, 16, 2, 1, 'none', '', 'Версия АИ', 'AI version', 'Версія АІ');
INSERT INTO AddressMap VALUES ('INFO_VERPW', 49, -1, 3, 16, 2, 1, 'none', '', 'Версия БП', 'PW version', 'Версія БЖ');
INSERT INTO AddressMap VALUES ('INFO_VERCPU', 50, -1, 3, 16, 2, 1, 'none', '', 'Версия CPU', 'CPU version', 'Версія CPU');
INSERT INTO AddressMap VALUES ('INFO_UstInfo', 51, -1, 3, 16, 2, 1, 'none', '', 'Счётчик уставок', 'Settings counter', 'Лічильник уставок');
INSERT INTO AddressMap VALUES ('UST_ToAI_TCCGr', 52, -1, 3, 16, 2, 1, 'none', '', 'Группа', 'Group', 'Група');
INSERT INTO AddressMap VALUES ('SET_STATION', 56, -1, 3, 16, 2, 8, 'str', '', 'Станция', 'Station', 'Станція');
INSERT INTO AddressMap VALUES ('SET_LINK', 64, -1, 3, 16, 2, 8, 'str', '', 'Линия', 'Link', 'Лінія');

INSERT INTO RegData VALUES ('INFO_VERAI', X'0110', 1, NULL, 0);
INSERT INTO RegData VALUES ('INFO_VERPW', X'0102', 1, NULL, 0);
INSERT INTO RegData VALUES ('INFO_VERCPU', X'0205', 1, NULL, 0);
INSERT INTO RegData VALUES ('INFO_UstInfo', X'0400', 1, NULL, 0);
INSERT INTO RegData VALUES ('UST_ToAI_TCCGr', X'0000', 1, NULL, 0);
-- "ПС-2" and "Л-7" in Windows-1251, blank-padded.
INSERT INTO RegData VALUES ('SET_STATION', X'CFD12D32202020202020202020202020', 1, NULL, 0);
INSERT INTO RegData VALUES ('SET_LINK', X'CB2D3720202020202020202020202020', 1, NULL, 0);
-- The communication module's registers are described in the forms database; an emulated relay answers
-- them from here.
INSERT INTO RegData VALUES ('COM_Ver', X'312E3230', 1, NULL, 0);
INSERT INTO RegData VALUES ('COM_SerialNumber', X'01020304', 1, NULL, 0);
INSERT INTO RegData VALUES ('COM_VerPO_BootLoad', X'FFFFFFFF', 1, NULL, 0);

-- Its own channel rows in place of the model's.
DROP TABLE IF EXISTS AnalogChannels;
CREATE TABLE AnalogChannels (ID INTEGER PRIMARY KEY, RegName VARCHAR(50));
INSERT INTO AnalogChannels (ID, RegName) VALUES (1, 'MEAS_Ia');
INSERT INTO AnalogChannels (ID, RegName) VALUES (2, '');
INSERT INTO AnalogChannels (ID, RegName) VALUES (3, 'MEAS_Ub');

ALTER TABLE Storage ADD COLUMN BinData_Ru BLOB;
ALTER TABLE Storage ADD COLUMN BinData_En BLOB;
ALTER TABLE Storage ADD COLUMN BinData_Ua BLOB;
INSERT INTO Storage (Section, "Key", Value, BinData_Ru, BinData_En, BinData_Ua)
VALUES ('Help', 'Text', NULL, 'Справка', 'Help', 'Довідка');
INSERT INTO Storage (Section, "Key", Value) VALUES ('Model', 'OwnOnly', 'model');

INSERT INTO Language (FormName, ElementName, Name, Ru, En, Ua) VALUES ('Except_msg', 'exmsg', 'eRegNotInMBmap',
    'Регистр %s не найден в карте', 'Register %s is not in the map', 'Регістр %s не знайдено в карті');
INSERT INTO Language (FormName, ElementName, Name, Ru, En, Ua) VALUES ('Except_msg', 'exmsg', 'eRegComNotF',
    'Нет регистра версии модуля связи', 'No communication module version register', 'Немає регістра версії модуля зв''язку');
INSERT INTO Language (FormName, ElementName, Name, Ru, En, Ua) VALUES ('Except_msg', 'exmsg', 'eRegComSNotF',
    'Нет регистра модуля связи', 'No communication module register', 'Немає регістра модуля зв''язку');

COMMIT;
