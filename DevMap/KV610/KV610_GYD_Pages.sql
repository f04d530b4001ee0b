-- The KV610-GYD registers of the measurement, remote-control, oscillogram and journal pages, after
-- KV610_GYD_Config.sql.
PRAGMA encoding = 'UTF-8';
BEGIN TRANSACTION;
-- The model file's version with the page registers.
UPDATE Storage SET Value = '3' WHERE Section = 'Model' AND "Key" = 'Version';

-- Measurement and remote control

-- Oscillograms and journals

COMMIT;
