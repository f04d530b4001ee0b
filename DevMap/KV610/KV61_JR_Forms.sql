-- The KV61-JR texts of the family forms database: the breaker-control frame and its control-circuit
-- dialog take LNb's texts, the relay having the same breaker logic.
PRAGMA encoding = 'UTF-8';
BEGIN TRANSACTION;
INSERT OR IGNORE INTO Language (DevName, FormName, ElementName, Name, Ru, En, Ua)
SELECT 'KV61-JR', FormName, ElementName, Name, Ru, En, Ua FROM Language
WHERE DevName = 'KV610-LNb' AND FormName IN ('TfrmConfigVV', 'TfrmConfigVV_KC');
COMMIT;
