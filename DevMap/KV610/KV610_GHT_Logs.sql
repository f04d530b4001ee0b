-- The KV610-GHT oscillograms, after KV610_GHT.sql: the count and busy marker, the six channels'
-- calibration, the list record and the sample of the oscillograph, and the COMTRADE templates.
PRAGMA encoding = 'UTF-8';
BEGIN TRANSACTION;
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('Oscil_Count', 1248, -1, 3, 0, 2, 1, 'num', 'tnCount', 'Осциллограмм', 'Oscillograms', 'Осцилограм'),
    ('Oscil_Indicat', 1249, -1, 3, 0, 2, 1, 'num', 'tnCount', 'Индикация осциллографа', 'Oscillograph indication', 'Індикація осцилографа');
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 6)
SELECT printf('CalibFactor_%d', k), 1263 + k, -1, 3, 0, 2, 1, 'num', 'tnCalib', 'Калибровка ' || k, 'Calibration ' || k, 'Калібрування ' || k FROM n
UNION ALL SELECT printf('CalibZiro_%d', k), 1279 + k, -1, 3, 0, 2, 1, 'num', 'tnCalib', 'Ноль ' || k, 'Zero ' || k, 'Нуль ' || k FROM n;
INSERT INTO TypeNumber (NumName, MinValue, MaxValue, IntPart, realPart, Step, Multiplier, Format) VALUES
    ('tnCount', 0, 65535, 2, 0, 1, 1, NULL),
    ('tnCalib', 0, 65535, 2, 0, 1, 1, NULL),
    ('tnOscil_K_I', 0, 65535, 2, 0, 1, 0.5, NULL),
    ('tnOscil_K_U', 0, 65535, 2, 0, 1, 0.5, NULL);

-- The list record (14 bytes; the index and file number stay hidden in the list) and the sample (26
-- bytes: number, time, the four channels and their two low-range voltages, 44 inputs).
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua) VALUES
    ('sOscilInfo', 'Index', 0, 2, 'num', 'tnN', 'Индекс', 'Index', 'Індекс'),
    ('sOscilInfo', 'Number', 2, 2, 'num', 'tnN', 'Файл', 'File', 'Файл'),
    ('sOscilInfo', 'StartTime', 4, 8, 'none', '', 'Начало', 'Start', 'Початок'),
    ('sOscilInfo', 'Lenght', 12, 2, 'num', 'tnN', 'Длительность, с', 'Length, s', 'Тривалість, с'),
    ('sOscill', 'dwNumber', 0, 4, 'none', '', 'Номер', 'Number', 'Номер'),
    ('sOscill', 'dwTime', 4, 4, 'none', '', 'Время', 'Time', 'Час'),
    ('sOscill', 'If1', 8, 2, 'none', 'fAI', 'If1', 'If1', 'If1'),
    ('sOscill', 'If2', 10, 2, 'none', 'fAI', 'If2', 'If2', 'If2'),
    ('sOscill', 'Uf1', 12, 2, 'none', 'fAI', 'Uf1', 'Uf1', 'Uf1'),
    ('sOscill', 'Ush', 14, 2, 'none', 'fAI', 'Ush', 'Ush', 'Ush'),
    ('sOscill', 'Uf1L', 16, 2, 'none', 'fAI', 'Uf1L', 'Uf1L', 'Uf1L'),
    ('sOscill', 'UshL', 18, 2, 'none', 'fAI', 'UshL', 'UshL', 'UshL'),
    ('sOscill', 'DI', 20, 6, 'bit', 'bfDIs', 'Входы', 'Inputs', 'Входи');
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
WITH RECURSIVE b(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM b WHERE k < 43)
SELECT 'bfDIs', k, 'lstBit', 'DI' || (k + 1), 'DI' || (k + 1), 'DI' || (k + 1) FROM b;

-- COMTRADE 1999 configuration templates of the oscillogram page, one per language (tokens in braces).
INSERT INTO Storage (Section, "Key", Value)
SELECT 'frmGetOscil', 'ComTradeConfigFile_' || l,
       '{STATION} {DEVNAME},{SN},1999' || char(13, 10) || '4,4A,0D' || char(13, 10) ||
       '1,If1,,,A,{If1_A},{If1_B},0,-32767,32767,{If1_KT},1,S' || char(13, 10) ||
       '2,If2,,,A,{If2_A},{If2_B},0,-32767,32767,{If2_KT},1,S' || char(13, 10) ||
       '3,Uf1,,,V,{Uf1_A},{Uf1_B},0,-32767,32767,{Uf1_KT},1,S' || char(13, 10) ||
       '4,Ush,,,V,{Ush_A},{Ush_B},0,-32767,32767,{Ush_KT},1,S' || char(13, 10) ||
       '50' || char(13, 10) || '1' || char(13, 10) || '1200,{endsamp}' || char(13, 10) ||
       '{dateTimeHome}' || char(13, 10) || '{dateTimeStart}' || char(13, 10) || 'ASCII' || char(13, 10) || '1' || char(13, 10)
FROM (SELECT 'Ru' AS l UNION ALL SELECT 'En' UNION ALL SELECT 'Ua');

-- Emulated: one oscillogram recorded, the oscillograph idle, calibration 20000 and zero 32767.
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst)
SELECT Name, zeroblob(Size * Count), 1, NULL, 0 FROM AddressMap WHERE Name NOT IN (SELECT RegName FROM RegData);
UPDATE RegData SET EmulData = X'0001' WHERE RegName = 'Oscil_Count';
UPDATE RegData SET EmulData = X'4E20' WHERE RegName LIKE 'CalibFactor\_%' ESCAPE '\';
UPDATE RegData SET EmulData = X'7FFF' WHERE RegName LIKE 'CalibZiro\_%' ESCAPE '\';
COMMIT;
