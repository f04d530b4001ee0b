-- The KV610-LNa model (the sixteen-group sibling of KV610-LNb), after the KV610-LNb texts: LNb's
-- registers and addresses where LNb has them, the relay's name, type code, place and ratios, the
-- registers LNb lacks (the ratios' quotients and the three measurements of no type), and the event
-- journal as the relay keeps it: protection starts and operations by code, an operation followed by the
-- stages that operated accelerated. The version the data folder's copies compare is LNb's row
-- (KV610_LNb.sql), raised with every change of this text too.
PRAGMA encoding = 'UTF-8';
BEGIN TRANSACTION;
INSERT OR REPLACE INTO Storage (Section, "Key", Value) VALUES ('Model', 'Name', 'KV610-LNa');
-- "KV610-LNa" blank-padded to the register's 16 bytes; type code 44440010.
UPDATE RegData SET EmulData = X'4B563631302D4C4E6120202020202020' WHERE RegName = 'INFO_DEVNAME';
UPDATE RegData SET EmulData = X'0404040400000100' WHERE RegName = 'INFO_COD';
-- "ПС Западная" and "Л-15" in Windows-1251, blank-padded.
UPDATE RegData SET EmulData = X'CFD120C7E0EFE0E4EDE0FF2020202020' WHERE RegName = 'SET_STATION';
UPDATE RegData SET EmulData = X'CB2D3135202020202020202020202020' WHERE RegName = 'SET_LINK';
-- Ratios: CT 200, zero-sequence CT 100, VT 1000, 3U0 VT 500.
UPDATE RegData SET EmulData = X'00C8', DevUstData = X'00C8' WHERE RegName = 'UST_ToAI_KT_KTT';
UPDATE RegData SET EmulData = X'0064', DevUstData = X'0064' WHERE RegName = 'UST_ToAI_KT_KTT0';
UPDATE RegData SET EmulData = X'03E8', DevUstData = X'03E8' WHERE RegName = 'UST_ToAI_KT_KTN';
UPDATE RegData SET EmulData = X'01F4', DevUstData = X'01F4' WHERE RegName = 'UST_ToAI_KT_KTN0';
-- The voltage stage 1 of group 1 at 75.0 V.
UPDATE RegData SET EmulData = X'02EE' WHERE RegName = 'UST_GRP01_ToAI_ZN1_U';

-- The quotients of the VT ratios by the CT ratio (read-only) and the three measurements of no type,
-- which the register map decodes itself (2A and 2C the first byte, 2B the second).
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('SysData_KtnDivKtt', 44, -1, 3, 0, 2, 1, 'num', 'tnKT', 'КТН / КТТ', 'VT / CT ratio', 'КТН / КТС'),
    ('SysData_Ktn0DivKtt', 45, -1, 3, 0, 2, 1, 'num', 'tnKT', 'КТН 3U0 / КТТ', '3U0 VT / CT ratio', 'КТН 3U0 / КТС'),
    ('MEAS_2A', 50, -1, 3, 0, 2, 1, 'none', '', 'Измерение 2A', 'Measurement 2A', 'Вимірювання 2A'),
    ('MEAS_2B', 51, -1, 3, 0, 2, 1, 'none', '', 'Измерение 2B', 'Measurement 2B', 'Вимірювання 2B'),
    ('MEAS_2C', 52, -1, 3, 0, 2, 1, 'none', '', 'Измерение 2C', 'Measurement 2C', 'Вимірювання 2C');
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst, DevUst_410) VALUES
    ('SysData_KtnDivKtt', X'0005', 1, NULL, 0, 0),
    ('SysData_Ktn0DivKtt', X'0003', 1, NULL, 0, 0),
    ('MEAS_2A', X'0703', 1, NULL, 0, 0),
    ('MEAS_2B', X'0703', 1, NULL, 0, 0),
    ('MEAS_2C', X'0703', 1, NULL, 0, 0);

-- The event journal: code 3 the protections' starts, 12 their operations, whose record carries after the
-- values before and after it the stages that operated accelerated.
UPDATE TypeStructur SET Size = 12 WHERE StrucrurName = 'sEventLog' AND Name = 'AditionData';
DELETE FROM TypeList WHERE ListName IN ('lstEventCode', 'lstLogEvent') AND Value = 3;
INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES
    ('lstEventCode', 3, 'Пуск защит', 'Protection start', 'Пуск захистів'),
    ('lstEventCode', 12, 'Работа защит', 'Protection operation', 'Робота захистів'),
    ('lstLogEvent', 3, 'sLog_Alg_Start', 'sLog_Alg_Start', 'sLog_Alg_Start'),
    ('lstLogEvent', 12, 'sLog_Alg_Work', 'sLog_Alg_Work', 'sLog_Alg_Work');
-- The stages by bit of the started and operated values: OZ 1-8, ZNZ 1-8, OBR, ZN, UROV and AChR 1-2,
-- APV and ChAPV 1-2; the bits after them are reserved.
CREATE TEMP TABLE LNaStages (Byte INTEGER, Bit INTEGER, Ru TEXT, En TEXT, Ua TEXT);
INSERT INTO LNaStages
WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM n WHERE k < 7)
SELECT 0, k, 'ОЗ' || (k + 1), 'OZ' || (k + 1), 'ОЗ' || (k + 1) FROM n
UNION ALL SELECT 1, k, 'ЗНЗ' || (k + 1), 'ZNZ' || (k + 1), 'ЗНЗ' || (k + 1) FROM n;
INSERT INTO LNaStages VALUES
    (2, 0, 'ОБР1', 'OBR1', 'ОБР1'), (2, 1, 'ОБР2', 'OBR2', 'ОБР2'), (2, 2, 'ЗН1', 'ZN1', 'ЗН1'),
    (2, 3, 'ЗН2', 'ZN2', 'ЗН2'), (2, 4, 'УРОВ1', 'UROV1', 'ПРВВ1'), (2, 5, 'УРОВ2', 'UROV2', 'ПРВВ2'),
    (2, 6, 'АЧР1', 'AChR1', 'АЧР1'), (2, 7, 'АЧР2', 'AChR2', 'АЧР2'), (3, 0, 'АПВ1', 'APV1', 'АПВ1'),
    (3, 1, 'АПВ2', 'APV2', 'АПВ2'), (3, 2, 'ЧАПВ1', 'ChAPV1', 'ЧАПВ1'), (3, 3, 'ЧАПВ2', 'ChAPV2', 'ЧАПВ2');
UPDATE TypeBinary SET Ru = (SELECT s.Ru FROM LNaStages s WHERE 'binLogOZ' || (s.Byte + 1) = BinName AND s.Bit = Count),
                      En = (SELECT s.En FROM LNaStages s WHERE 'binLogOZ' || (s.Byte + 1) = BinName AND s.Bit = Count),
                      Ua = (SELECT s.Ua FROM LNaStages s WHERE 'binLogOZ' || (s.Byte + 1) = BinName AND s.Bit = Count)
WHERE EXISTS (SELECT 1 FROM LNaStages s WHERE 'binLogOZ' || (s.Byte + 1) = BinName AND s.Bit = Count);
UPDATE TypeBinary SET Ru = (SELECT 'Пуск ' || s.Ru FROM LNaStages s WHERE 'binLogAS' || (s.Byte + 1) = BinName AND s.Bit = Count),
                      En = (SELECT s.En || ' start' FROM LNaStages s WHERE 'binLogAS' || (s.Byte + 1) = BinName AND s.Bit = Count),
                      Ua = (SELECT 'Пуск ' || s.Ua FROM LNaStages s WHERE 'binLogAS' || (s.Byte + 1) = BinName AND s.Bit = Count)
WHERE EXISTS (SELECT 1 FROM LNaStages s WHERE 'binLogAS' || (s.Byte + 1) = BinName AND s.Bit = Count);
UPDATE TypeBinary SET Ru = 'Резерв', En = 'Reserve', Ua = 'Резерв'
WHERE (BinName LIKE 'binLogOZ_' OR BinName LIKE 'binLogAS_')
  AND NOT EXISTS (SELECT 1 FROM LNaStages s WHERE substr(BinName, -1) = CAST(s.Byte + 1 AS TEXT) AND s.Bit = Count);
DROP TABLE LNaStages;
COMMIT;
