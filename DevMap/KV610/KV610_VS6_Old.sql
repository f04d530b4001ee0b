-- The KV610-VS6 database for CPU firmware before 0.089, after KV610_Base.sql and KV610_VS6.sql: the same
-- registers under the older generation mark.
PRAGMA encoding = 'UTF-8';
BEGIN TRANSACTION;
UPDATE Storage SET Value = '0.088' WHERE Section = 'Model' AND "Key" = 'Generation';
COMMIT;
