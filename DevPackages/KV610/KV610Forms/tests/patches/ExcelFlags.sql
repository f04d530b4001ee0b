-- A bit-set setting with two listed bits (0 and 3, both set) and a reserved setting whose caption marks
-- it hidden, both among the relay's settings. Applied by the workbook tests to their copy of the model.
INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES ('BIT_WORDS', 0, 'Нет', 'No', 'Ні');
INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES ('BIT_WORDS', 1, 'Да', 'Yes', 'Так');
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua) VALUES ('FLAGS_03', 0, 'BIT_WORDS', 'Пуск', 'Start', 'Пуск');
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua) VALUES ('FLAGS_03', 3, 'BIT_WORDS', 'Блокировка', 'Block', 'Блокування');
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
VALUES ('UST_Flags', 266, -1, 3, 16, 2, 1, 'bit', 'FLAGS_03', 'Флаги', 'Flags', 'Прапори');
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
VALUES ('UST_Reserve', 267, -1, 3, 16, 2, 1, 'num', 'NUM_I', '?Резерв', '?Reserve',
    '?Резерв');
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst) VALUES ('UST_Flags', X'0009', 1, X'0009', 1);
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst) VALUES ('UST_Reserve', X'0000', 1, X'0000', 1);
