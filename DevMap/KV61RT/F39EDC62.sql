-- The model database of device-map key F39EDC62 (the voltage models), read after KV61RT_Base.sql. The
-- KV61G package and the KV61RT packages of this key open the same file, so every caption row is a Russian
-- row (Lang 'Ru', the text in Value) that also carries the En and Ua columns: either caption rule reads it.

PRAGMA encoding = 'UTF-8';
BEGIN;

-- The user information: station and feeder names (Windows-1251, blank-filled), the user names and the
-- work data (PLL time stamp 2018-03-15 10:20:30, switch resource). The versions area: CPU 2.13,
-- analog inputs 1.00, communication board 1.26.
INSERT INTO tblAdresMap (Name, TypeName, Adres, Length, MBInfoName, EmulData) VALUES
    ('MapSetingsB_UserInfo', 'tpUserInfo', 66816, 96, 'mbMem', X'CFEEE4F1F2E0EDF6E8FF203120202020D4E8E4E5F02033202020202020202020202020202020202020202020202020202020202020202020202020202020202018030F0A141E002A000000000000000000000000000000000000000000000000'),
    ('MapSInfo_ERInfo', 'tpERInfo', 131072, 16, 'mbRead', X'020D0100011A00000000000000000000');

INSERT INTO tblStructure (Name, TypeName, ParentType, DataType, Count, "Offset", LengthInByte, NameFirstIndex, CaptionName) VALUES
    ('Dev', 'tpDevNames', 'tpUserInfo', 'struc', 1, 0, 32, 0, 'capDev'),
    ('Names', 'tpUserNames', 'tpUserInfo', 'struc', 1, 32, 32, 0, 'capNames'),
    ('WorcData', 'tpWorcData', 'tpUserInfo', 'struc', 1, 64, 8, 0, 'capWorcData'),
    ('Res', 'tsText', 'tpUserInfo', 'str', 24, 72, 1, 0, 'capRes'),
    ('STATION_C', 'tsText', 'tpDevNames', 'str', 16, 0, 1, 0, 'capStation'),
    ('LINK_C', 'tsText', 'tpDevNames', 'str', 16, 16, 1, 0, 'capLink'),
    ('USER1_C', 'tsText', 'tpUserNames', 'str', 16, 0, 1, 0, 'capUser1'),
    ('USER2_C', 'tsText', 'tpUserNames', 'str', 16, 16, 1, 0, 'capUser2'),
    ('TimePLL', 'tnByte', 'tpWorcData', 'num', 6, 0, 1, 0, 'capTimePLL'),
    ('Rswi', 'tnWord', 'tpWorcData', 'num', 1, 6, 2, 0, 'capRswi'),
    ('VerCPU_C', 'tnVer', 'tpERInfo', 'num', 1, 0, 2, 0, 'capVerCPU'),
    ('VerAI_C', 'tnVer', 'tpERInfo', 'num', 1, 2, 2, 0, 'capVerAI'),
    ('VerCOM_C', 'tnVer', 'tpERInfo', 'num', 1, 4, 2, 0, 'capVerCOM'),
    ('Res', 'tsText', 'tpERInfo', 'str', 10, 6, 1, 0, 'capRes');

INSERT INTO tblTypeNumber (Name, MinValue, MaxValue, Step, Multiplier, ExtraKey, Format, RealPart, IntPart) VALUES
    ('tnByte', 0, 255, 1, 1, 0, '', 0, 1),
    ('tnWord', 0, 65535, 1, 1, 0, '', 0, 2),
    ('tnVer', 0, 255, 0.01, 1, 0, '', 1, 1);

INSERT INTO tblCaptions (Name, Value, Lang, En, Ua) VALUES
    ('capDev', 'Объект', 'Ru', 'Site', 'Об''єкт'),
    ('capNames', 'Пользователи', 'Ru', 'Users', 'Користувачі'),
    ('capWorcData', 'Рабочие данные', 'Ru', 'Work data', 'Робочі дані'),
    ('capStation', 'Подстанция', 'Ru', 'Substation', 'Підстанція'),
    ('capLink', 'Присоединение', 'Ru', 'Feeder', 'Приєднання'),
    ('capUser1', 'Пользователь 1', 'Ru', 'User 1', 'Користувач 1'),
    ('capUser2', 'Пользователь 2', 'Ru', 'User 2', 'Користувач 2'),
    ('capTimePLL', 'Время ФАПЧ', 'Ru', 'PLL time', 'Час ФАПЧ'),
    ('capRswi', 'Ресурс выключателя', 'Ru', 'Breaker resource', 'Ресурс вимикача'),
    ('capVerCPU', 'Версия ЦП', 'Ru', 'CPU version', 'Версія ЦП'),
    ('capVerAI', 'Версия аналоговых входов', 'Ru', 'Analog inputs version', 'Версія аналогових входів'),
    ('capVerCOM', 'Версия модуля связи', 'Ru', 'Communication module version', 'Версія модуля зв''язку'),
    ('capRes', 'Резерв', 'Ru', 'Reserve', 'Резерв');

-- The trade area as the global database lays it out: order code (16), serial number (8), reserve (8).
INSERT INTO tblBinData (Section, "Key", Value) VALUES
    ('ClusterData', 'EEPROM_Trade', X'3135413432FFFFFFFFFFFFFFFFFFFFFF3030303132333435FFFFFFFFFFFFFFFF');

-- DevInfoSpec\Spec.Ru: what each position of the type code means ([CodeNames]: position 0
-- is the whole code; [CodeN]: the characters of position N).
INSERT INTO tblStorage (Section, Key, Value) VALUES
    ('Dev', 'BasicInfo\Name', 'KV61G-Y6'),
    ('Dev', 'BasicInfo\Ident', 'KV61G-Y6'),
    ('Dev', 'BasicInfo\Alias', 'KV61G_Y6'),
    ('Modbus', 'BufferSize', '240'),
    ('DevInfoSpec', 'Spec.Ru', '[CodeNames]
0=Код
1=Исполнение
2=Номинальный ток
3=Исп. входов
7=Резерв
[Code1]
1=Фидерное
2=Трансформаторное
[Code2]
1=1 А
5=5 А
[Code3]
1=24 В
2=220 В
');

-- The settings: two groups of two undervoltage stages (Ust, T, Mode; 12 bytes each); the first stage of
-- the first group 0.80 / 0.50 (a one-byte whole part and a one-byte fraction of 1/256). The measurements:
-- phase and line voltages, 3Uo and the voltage of the busbar transformer's open delta (Uni).
INSERT INTO tblAdresMap (Name, TypeName, Adres, Length, MBInfoName, EmulData) VALUES
    ('MapSetingsB_UST', 'tpUST', 65536, 48, 'mbMem', X'00CD00800100000000000000000000000000000000000000000000000000000000000000000000000000000000000000'),
    ('MapRamAIRx_vrIOAI_RX', 'tpAIRx', 262144, 32, 'mbRead', X'39B339CD399A63F263F563EC0000000000000000000000000000000000000000');

INSERT INTO tblStructure (Name, TypeName, ParentType, DataType, Count, "Offset", LengthInByte, NameFirstIndex, CaptionName) VALUES
    ('ToAI_Ix_GRP', 'tpGrp', 'tpUST', 'struc', 2, 0, 24, 1, 'capGrp'),
    ('ZN', 'tpZN', 'tpGrp', 'struc', 2, 0, 12, 1, 'capZN'),
    ('Ust', 'tnUst', 'tpZN', 'num', 1, 0, 2, 0, 'capUst'),
    ('T', 'tnUst', 'tpZN', 'num', 1, 2, 2, 0, 'capT'),
    ('Mode', 'lsOffOn', 'tpZN', 'lst', 1, 4, 1, 0, 'capMode'),
    ('Spare', 'tsText', 'tpZN', 'str', 7, 5, 1, 0, 'capRes'),
    ('Meas', 'tpMeas', 'tpAIRx', 'struc', 1, 0, 32, 0, 'capMeas'),
    ('PhV_phsA', 'tpPhV', 'tpMeas', 'struc', 1, 0, 2, 0, 'capPhA'),
    ('PhV_phsB', 'tpPhV', 'tpMeas', 'struc', 1, 2, 2, 0, 'capPhB'),
    ('PhV_phsC', 'tpPhV', 'tpMeas', 'struc', 1, 4, 2, 0, 'capPhC'),
    ('U', 'tnMeas', 'tpPhV', 'num', 1, 0, 2, 0, 'capU'),
    ('PPV_phsAB', 'tpPhV', 'tpMeas', 'struc', 1, 6, 2, 0, 'capPhAB'),
    ('PPV_phsBC', 'tpPhV', 'tpMeas', 'struc', 1, 8, 2, 0, 'capPhBC'),
    ('PPV_phsCA', 'tpPhV', 'tpMeas', 'struc', 1, 10, 2, 0, 'capPhCA'),
    ('3Uo_m', 'tnMeas', 'tpMeas', 'num', 1, 12, 2, 0, 'cap3Uo'),
    ('Uni', 'tnMeas', 'tpMeas', 'num', 1, 14, 2, 0, 'capUni'),
    ('Spare', 'tsText', 'tpMeas', 'str', 16, 16, 1, 0, 'capRes');

INSERT INTO tblTypeNumber (Name, MinValue, MaxValue, Step, Multiplier, ExtraKey, Format, RealPart, IntPart) VALUES
    ('tnUst', 0, 255, 0.01, 1, 0, '', 1, 1),
    ('tnMeas', 0, 255, 0.1, 1, 0, '', 1, 1);

INSERT INTO tblTypeList (Name, Value, CaptionName) VALUES
    ('lsOffOn', 0, 'capOff'),
    ('lsOffOn', 1, 'capOn');

INSERT INTO tblCaptions (Name, Value, Lang, En, Ua) VALUES
    ('capGrp', 'Группа', 'Ru', 'Group', 'Група'),
    ('capZN', 'ЗН', 'Ru', 'Undervoltage', 'ЗН'),
    ('capUst', 'Уставка', 'Ru', 'Setting', 'Уставка'),
    ('capT', 'Время', 'Ru', 'Time', 'Час'),
    ('capMode', 'Режим', 'Ru', 'Mode', 'Режим'),
    ('capMeas', 'Измерения', 'Ru', 'Measurements', 'Вимірювання'),
    ('capPhA', 'Фаза A', 'Ru', 'Phase A', 'Фаза A'),
    ('capPhB', 'Фаза B', 'Ru', 'Phase B', 'Фаза B'),
    ('capPhC', 'Фаза C', 'Ru', 'Phase C', 'Фаза C'),
    ('capPhAB', 'Фазы AB', 'Ru', 'Phases AB', 'Фази AB'),
    ('capPhBC', 'Фазы BC', 'Ru', 'Phases BC', 'Фази BC'),
    ('capPhCA', 'Фазы CA', 'Ru', 'Phases CA', 'Фази CA'),
    ('capU', 'Напряжение', 'Ru', 'Voltage', 'Напруга'),
    ('cap3Uo', '3Uo', 'Ru', '3Uo', '3Uo'),
    ('capUni', 'Uни', 'Ru', 'Uni', 'Uні'),
    ('capOff', 'Откл', 'Ru', 'Off', 'Вимк'),
    ('capOn', 'Вкл', 'Ru', 'On', 'Увімк');

COMMIT;

-- The areas both windows read at their start besides those above: the settings CRC word (0: not yet
-- computed), the relay's state area (a state word, the event state block, reserve) and the other data
-- (frequency 50.0 Hz), then the log area as in the model database of key 71EBA52C.
BEGIN;

INSERT INTO tblAdresMap (Name, TypeName, Adres, Length, MBInfoName, EmulData) VALUES
    ('MapSetingsB_UstCRC16', 'tpUstCRC16', 66560, 2, 'mbMem', X'0000'),
    ('GlobalState', 'tpGlobalState', 196608, 16, 'mbRead', X'00000000000000000000000000000000'),
    ('MapStatic_EROtherData', 'tpOtherData', 196864, 16, 'mbRead', X'01F40000000000000000000000000000');

INSERT INTO tblStructure (Name, TypeName, ParentType, DataType, Count, "Offset", LengthInByte, NameFirstIndex, CaptionName) VALUES
    ('Byte1', 'tnByte', 'tpUstCRC16', 'num', 1, 0, 1, 0, 'capCRC1'),
    ('Byte2', 'tnByte', 'tpUstCRC16', 'num', 1, 1, 1, 0, 'capCRC2'),
    ('State', 'tnWord', 'tpGlobalState', 'num', 1, 0, 2, 0, 'capState'),
    ('Rest', 'tsText', 'tpGlobalState', 'str', 11, 5, 1, 0, 'capRes'),
    ('Meas_F_v', 'tnWord', 'tpOtherData', 'num', 1, 0, 2, 0, 'capFreq'),
    ('Other', 'tsText', 'tpOtherData', 'str', 14, 2, 1, 0, 'capRes');

INSERT INTO tblCaptions (Name, Value, Lang, En, Ua) VALUES
    ('capCRC1', 'CRC 1', 'Ru', 'CRC 1', 'CRC 1'),
    ('capCRC2', 'CRC 2', 'Ru', 'CRC 2', 'CRC 2'),
    ('capState', 'Состояние', 'Ru', 'State', 'Стан'),
    ('capFreq', 'Частота', 'Ru', 'Frequency', 'Частота');

COMMIT;
