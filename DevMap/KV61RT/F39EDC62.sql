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

-- The oscillograms' CPU point ring (200 points of 4 bytes: tag, DI and KL states, a spare byte); the first
-- points of the three oscillograms, 0, 60 and 150, carry their tags 1, 2 and 3. The COMTRADE files: the
-- analog channel template (each current channel's ratio from its settings register
-- ToAI_StDataAI_KT_<channel>), the digital channels (the DI and KL bits of the CPU points) and no user
-- names. Every row is added only when missing, so the ring may also come with the log area.
BEGIN;

INSERT OR IGNORE INTO tblAdresMap (Name, TypeName, Adres, Length, MBInfoName, EmulData) VALUES
    ('MapOscPoints', 'MapOscPoints', 393216, 800, 'mbRead', zeroblob(800));
UPDATE tblAdresMap
    SET EmulData = CAST(X'01' || substr(EmulData, 2, 239) || X'02' || substr(EmulData, 242, 359) || X'03'
                        || substr(EmulData, 602) AS BLOB)
    WHERE Name = 'MapOscPoints';

INSERT INTO tblStructure (Name, TypeName, ParentType, DataType, Count, "Offset", LengthInByte, NameFirstIndex, CaptionName)
    SELECT * FROM (VALUES
        ('pOSC', 'rsxOSCp', 'MapOscPoints', 'struc', 1, 0, 800, 0, 'capRes'),
        ('Points', 'tpOscPoints', 'rsxOSCp', 'struc', 1, 0, 800, 0, 'capRes'),
        ('Point', 'pOSCPoint', 'tpOscPoints', 'struc', 200, 0, 4, 1, 'capRes'),
        ('Tag', 'tnByte', 'pOSCPoint', 'num', 1, 0, 1, 0, 'capRes'),
        ('DIs', 'bnOscDIs', 'pOSCPoint', 'bin', 1, 1, 1, 0, 'capDIs'),
        ('KLs', 'bnOscKLs', 'pOSCPoint', 'bin', 1, 2, 1, 0, 'capKLs'),
        ('Spare', 'tnByte', 'pOSCPoint', 'num', 1, 3, 1, 0, 'capRes'))
    WHERE NOT EXISTS (SELECT 1 FROM tblStructure WHERE ParentType = 'MapOscPoints');

INSERT INTO tblTypeBinary (Name, BitName, ListName, BitNumber, CaptionName)
    SELECT * FROM (VALUES
        ('bnOscDIs', 'DI1', 'lsOscBit', 0, 'capRes'), ('bnOscDIs', 'DI2', 'lsOscBit', 1, 'capRes'),
        ('bnOscDIs', 'DI3', 'lsOscBit', 2, 'capRes'), ('bnOscDIs', 'DI4', 'lsOscBit', 3, 'capRes'),
        ('bnOscDIs', 'DI5', 'lsOscBit', 4, 'capRes'), ('bnOscDIs', 'DI6', 'lsOscBit', 5, 'capRes'),
        ('bnOscDIs', 'DI7', 'lsOscBit', 6, 'capRes'), ('bnOscDIs', 'DI8', 'lsOscBit', 7, 'capRes'),
        ('bnOscKLs', 'KL1', 'lsOscBit', 0, 'capRes'), ('bnOscKLs', 'KL2', 'lsOscBit', 1, 'capRes'),
        ('bnOscKLs', 'KL3', 'lsOscBit', 2, 'capRes'), ('bnOscKLs', 'KL4', 'lsOscBit', 3, 'capRes'))
    WHERE NOT EXISTS (SELECT 1 FROM tblTypeBinary WHERE Name IN ('bnOscDIs', 'bnOscKLs'));

INSERT INTO tblTypeList (Name, Value, CaptionName)
    SELECT * FROM (VALUES ('lsOscBit', 0, 'capOscBitOff'), ('lsOscBit', 1, 'capOscBitOn'))
    WHERE NOT EXISTS (SELECT 1 FROM tblTypeList WHERE Name = 'lsOscBit');

INSERT INTO tblCaptions (Name, Value, Lang, En, Ua)
    SELECT * FROM (VALUES
        ('capDIs', 'Дискретные входы', 'Ru', 'Digital inputs', 'Дискретні входи'),
        ('capKLs', 'Выходные реле', 'Ru', 'Output relays', 'Вихідні реле'))
    WHERE NOT EXISTS (SELECT 1 FROM tblCaptions WHERE Name IN ('capDIs', 'capKLs'));
INSERT INTO tblCaptions (Name, Value, Lang, En, Ua)
    SELECT * FROM (VALUES
        ('capOscBitOff', 'Откл', 'Ru', 'Off', 'Вимк'),
        ('capOscBitOn', 'Вкл', 'Ru', 'On', 'Увімк'))
    WHERE NOT EXISTS (SELECT 1 FROM tblCaptions WHERE Name IN ('capOscBitOff', 'capOscBitOn'));
INSERT INTO tblCaptions (Name, Value, Lang, En, Ua)
    SELECT 'capRes', 'Резерв', 'Ru', 'Reserve', 'Резерв'
    WHERE NOT EXISTS (SELECT 1 FROM tblCaptions WHERE Name = 'capRes');

INSERT INTO tblStorage (Section, Key, Value)
    SELECT * FROM (VALUES
        ('OscilPage', 'CTConfigMask',
         'Ia=A,,A,<AIa>,<BIa>,0,-32767,32767,<Ia>,1,P' || char(13, 10) ||
         'Ib=B,,A,<AIb>,<BIb>,0,-32767,32767,<Ib>,1,P' || char(13, 10) ||
         'Ic=C,,A,<AIc>,<BIc>,0,-32767,32767,<Ic>,1,P' || char(13, 10) ||
         'Ua=A,,kV,<AUa>,<BUa>,0,-32767,32767,1,1,P'),
        ('OscilPage', 'CPUData', 'pOSC_Points_Point1' || char(13, 10) || char(9) || 'DIs' || char(13, 10) || char(9) || 'KLs'),
        ('OscilPage', 'UserNames', ''))
    WHERE NOT EXISTS (SELECT 1 FROM tblStorage WHERE Section = 'OscilPage' AND Key = 'CTConfigMask');

COMMIT;
