-- Three measured channels of the test model with IEC 60870-5-103/104 tags (a number of one byte-count
-- pair, a signed number with a fraction byte, a list), a skipped "-" row and an untagged copy, and the
-- board's stored identification and one normal value. Applied by tests to their copy of the model.
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
VALUES ('T103_U', 560, -1, 3, 16, 2, 1, 'num', 'NUM_U[1]', 'Напряжение U', 'Voltage U', 'Напруга U'),
       ('T103_I', 561, -1, 3, 16, 2, 2, 'num', 'NUM_T103_S21', 'Ток I', 'Current I', 'Струм I'),
       ('T103_Mode', 563, -1, 3, 16, 2, 1, 'list', 'T103_MODES', 'Режим', 'Mode', 'Режим');
INSERT INTO TypeNumber (NumName, MinValue, MaxValue, IntPart, realPart, Step, Multiplier, Format)
VALUES ('NUM_U[1]', 0, 1000, 2, 0, 1, 1, NULL),
       ('NUM_T103_S21', -1000, 1000, 2, 1, 0.1, 1, NULL);
INSERT INTO TypeList (ListName, Value, Ru, En, Ua)
VALUES ('T103_MODES', 0, 'Откл', 'Off', 'Вимк'),
       ('T103_MODES', 1, 'Вкл', 'On', 'Увімк'),
       ('T103_MODES', 2, 'Тест', 'Test', 'Тест');
UPDATE AnalogChannels SET Prot_103_104_Tag = 0;
INSERT INTO AnalogChannels (Id, IndexInTeleMease, RegName, Caption_Ru, Prot_103_104_Tag)
VALUES (101, 101, 'T103_I', 'Ток I', 5),
       (102, 102, 'T103_U', 'Напряжение U', 3),
       (103, 103, 'T103_Mode', 'Режим', 7),
       (104, 104, '-', '3I0', 4),
       (105, 105, 'T103_U', 'Копия', 0);
INSERT OR REPLACE INTO Storage (Section, "Key", Value)
VALUES ('ComInit_103_104', 'DevName', 'KV610-T1'),
       ('ComInit_103_104', 'DevFunction', '162'),
       ('ComInit_103_104', 'NormVal', 'T103_I=12.5');
