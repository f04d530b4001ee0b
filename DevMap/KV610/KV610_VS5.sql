-- The KV610-VS5 model (transformer differential protection, two sides), after KV610_Base.sql,
-- KV610_VS6.sql and KV610_VS6_Pages.sql: the VS6 registers where VS6 has them, the relay's name, and
-- the medium-voltage side, which this relay lacks, answered as zero by the emulated relay and left out of
-- the telemeasurement list. KV610_VS6_Old.sql follows for relays before CPU firmware 0.089.
PRAGMA encoding = 'UTF-8';
BEGIN TRANSACTION;
INSERT OR REPLACE INTO Storage (Section, "Key", Value) VALUES ('Model', 'Name', 'KV610-VS5');
-- "KV610-VS5" blank-padded to the register's 16 bytes.
UPDATE RegData SET EmulData = X'4B563631302D56533520202020202020', DevUstData = X'4B563631302D56533520202020202020'
WHERE RegName = 'INFO_DEVNAME';
-- The medium side: its ratio and matching factor, the DT stage's weight of both groups, its currents and
-- computed currents with their angles.
UPDATE RegData SET EmulData = zeroblob(length(EmulData)),
                   DevUstData = CASE WHEN DevUstData IS NULL THEN NULL ELSE zeroblob(length(DevUstData)) END
WHERE RegName IN ('UST_ToAI_KttSN', 'UST_ToAI_KvSN', 'UST_GRP01_ToAI_DT_Kt_sn', 'UST_GRP02_ToAI_DT_Kt_sn')
   OR (RegName LIKE 'MEAS\_%' ESCAPE '\'
       AND (RegName LIKE '%\_cn' ESCAPE '\' OR RegName LIKE '%\_cn\_cf' ESCAPE '\'
            OR RegName LIKE '%\_cn\_Angle' ESCAPE '\' OR RegName LIKE '%\_cn\_cf\_Angle' ESCAPE '\'));
UPDATE AnalogChannels SET Visible = 0 WHERE KTRegName = 'UST_ToAI_KttSN';
COMMIT;
