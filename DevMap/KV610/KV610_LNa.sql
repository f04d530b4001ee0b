-- The KV610-LNa model (the sixteen-group sibling of KV610-LNb), after the KV610-LNb texts: LNb's
-- registers and addresses where LNb has them, the relay's name, type code, place and ratios, the
-- registers LNb lacks (the ratios' quotients and the three measurements of no type), and the event
-- journal as the relay keeps it: protection starts and operations by code, an operation followed by the
-- stages that operated accelerated; the measurement page's phasors, clock and computed rows, and the
-- oscillograms of eight channels. The version the data folder's copies compare is LNb's row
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
-- The measurement page: the clock at 31.12.2024 23:59:58; the phasors of a balanced load, the currents
-- lagging 30 degrees (Ia 1.00 at 330, Ib 1.00 at 210, Ic 1.00 at 90, Ua 57.70 at 0, Ub 57.70 at 240,
-- Uc 57.70 at 120); the table's computed rows, no register of their own: the line currents and the angles
-- between a line voltage and the phase current opposite it.
UPDATE RegData SET EmulData = X'180C' WHERE RegName = 'Meas_DateTime_YearMonth';
UPDATE RegData SET EmulData = X'1F17' WHERE RegName = 'Meas_DateTime_DayHour';
UPDATE RegData SET EmulData = X'3B3A' WHERE RegName = 'Meas_DateTime_MinSec';
UPDATE RegData SET EmulData = X'0064' WHERE RegName IN ('MEAS_Ia', 'MEAS_Ib', 'MEAS_Ic');
UPDATE RegData SET EmulData = X'168A' WHERE RegName IN ('MEAS_Ua', 'MEAS_Ub', 'MEAS_Uc');
UPDATE RegData SET EmulData = X'0000014A' WHERE RegName = 'MEAS_Ia_Angle';
UPDATE RegData SET EmulData = X'000000D2' WHERE RegName = 'MEAS_Ib_Angle';
UPDATE RegData SET EmulData = X'0000005A' WHERE RegName = 'MEAS_Ic_Angle';
UPDATE RegData SET EmulData = X'00000000' WHERE RegName = 'MEAS_Ua_Angle';
UPDATE RegData SET EmulData = X'000000F0' WHERE RegName = 'MEAS_Ub_Angle';
UPDATE RegData SET EmulData = X'00000078' WHERE RegName = 'MEAS_Uc_Angle';
INSERT INTO AnalogChannels (Id, IndexInTeleMease, RegName, Caption_Ru, Caption_En, Caption_Ua, KTRegName, UnitPrim_Ru,
                            UnitPrim_En, UnitPrim_Ua, UnitPrimFormat, UnitSec_Ru, UnitSec_En, UnitSec_Ua, UnitSecFormat,
                            KUnit, Phase, Chanel, Visible)
WITH r(id, caption, unit, fmt) AS (VALUES (50, 'Iab', 'А', '%.3f'), (51, '∠Iab', '°', '%.0f'), (52, 'Ibc', 'А', '%.3f'),
                                          (53, '∠Ibc', '°', '%.0f'), (54, 'Ica', 'А', '%.3f'), (55, '∠Ica', '°', '%.0f'),
                                          (56, '∠(Ubc, Ia)', '°', '%.0f'), (57, '∠(Uca, Ib)', '°', '%.0f'),
                                          (58, '∠(Uab, Ic)', '°', '%.0f'))
SELECT id, id, '-', caption, caption, caption, '', unit, replace(unit, 'А', 'A'), unit, fmt, unit, replace(unit, 'А', 'A'),
       unit, fmt, 1, '', '', 1 FROM r;

-- The six phasors' angles, read with the table for the computed rows, hidden until the user shows them.
INSERT INTO AnalogChannels (Id, IndexInTeleMease, RegName, Caption_Ru, Caption_En, Caption_Ua, KTRegName, UnitPrim_Ru,
                            UnitPrim_En, UnitPrim_Ua, UnitPrimFormat, UnitSec_Ru, UnitSec_En, UnitSec_Ua, UnitSecFormat,
                            KUnit, Phase, Chanel, Visible)
WITH r(id, x) AS (VALUES (11, 'Ia'), (12, 'Ib'), (13, 'Ic'), (14, 'Ua'), (15, 'Ub'), (16, 'Uc'))
SELECT id, id, 'MEAS_' || x || '_Angle', '∠' || x, '∠' || x, '∠' || x, '', '°', '°', '°', '%.0f', '°', '°', '°', '%.0f', 1,
       '', '', 0 FROM r;

-- The oscillograms: one recorded; the sample of 24 bytes (number, time, eight analog channels) and the
-- COMTRADE 1999 templates of those eight channels, one per language; no folder proposed for the files.
UPDATE RegData SET EmulData = X'0001' WHERE RegName = 'Oscil_Count';
DELETE FROM TypeStructur WHERE StrucrurName = 'sOscill';
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua) VALUES
    ('sOscill', 'dwNumber', 0, 4, 'none', '', 'Номер', 'Number', 'Номер'),
    ('sOscill', 'dwTime', 4, 4, 'none', '', 'Время', 'Time', 'Час');
CREATE TEMP TABLE LNaOscChannels (i INTEGER, Name TEXT);
INSERT INTO LNaOscChannels VALUES (1, 'Ia'), (2, 'Ib'), (3, 'Ic'), (4, '3U0'), (5, 'Ua'), (6, 'Ub'), (7, 'Uc'), (8, 'Uad');
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua)
SELECT 'sOscill', Name, 8 + 2 * (i - 1), 2, 'none', 'fAI', Name, Name, Name FROM LNaOscChannels;
DELETE FROM Storage WHERE Section = 'frmGetOscil' AND "Key" IN ('ComTradeConfigFile_Ru', 'ComTradeConfigFile_En', 'ComTradeConfigFile_Ua', 'InitialDir');
INSERT INTO Storage (Section, "Key", Value)
SELECT 'frmGetOscil', 'ComTradeConfigFile_' || l,
       '{STATION},{DEVNAME} {SN},1999' || char(13, 10) || '8,8A,0D' || char(13, 10) ||
       (SELECT group_concat(line, char(13, 10)) FROM (
            SELECT c.i || ',' || c.Name || ',,,' || CASE WHEN instr(c.Name, 'I') > 0 THEN 'A' ELSE 'V' END || ',{' ||
                   c.Name || '_A},{' || c.Name || '_B},0,-32767,32767,{' || c.Name || '_KT},1,P' AS line
            FROM LNaOscChannels AS c ORDER BY c.i)) || char(13, 10) ||
       '50' || char(13, 10) || '1' || char(13, 10) || '1200,{endsamp}' || char(13, 10) ||
       '{dateTimeHome}' || char(13, 10) || '{dateTimeStart}' || char(13, 10) || 'ASCII' || char(13, 10) || '1' || char(13, 10)
FROM (SELECT 'Ru' AS l UNION ALL SELECT 'En' UNION ALL SELECT 'Ua');
INSERT INTO Storage (Section, "Key", Value) VALUES ('frmGetOscil', 'InitialDir', '');
DROP TABLE LNaOscChannels;
COMMIT;
