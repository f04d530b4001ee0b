-- The KV610-W5 model, after KV610_W4W5.sql: its identity. It has no DO, DT and DN protections, so the
-- shared address plan's places of their rows stay empty.
PRAGMA encoding = 'UTF-8';
BEGIN TRANSACTION;
UPDATE RegData SET EmulData = X'4B563631302D57352020202020202020' WHERE RegName = 'INFO_DEVNAME';
UPDATE RegData SET EmulData = X'0001E242' WHERE RegName = 'INFO_SN';
-- The alarm line's reserve after the twelve channels (the line is 84 bytes).
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua) VALUES
    ('sAlarmLog', '_Reserve2', 47, 37, 'none', '', 'Резерв', 'Reserve', 'Резерв');
COMMIT;
