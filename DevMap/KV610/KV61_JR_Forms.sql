-- The KV61-JR texts of the family forms database: the breaker-control frame and its control-circuit
-- dialog take LNb's texts, the relay having the same breaker logic; so do the relay tab's frames and its
-- two assignment dialogs, the family's relay units over the model's switch-on and logic-output masks (the
-- first 29 switch-on masks stand in the family's order).
PRAGMA encoding = 'UTF-8';
BEGIN TRANSACTION;
INSERT OR IGNORE INTO Language (DevName, FormName, ElementName, Name, Ru, En, Ua)
SELECT 'KV61-JR', FormName, ElementName, Name, Ru, En, Ua FROM Language
WHERE DevName = 'KV610-LNb' AND FormName IN ('TfrmConfigVV', 'TfrmConfigVV_KC');
INSERT OR IGNORE INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua)
SELECT 'KV61-JR', FormName, ElementName, Name, Type, Ru, En, Ua FROM Language
WHERE DevName = 'KV610-LNb' AND (FormName LIKE 'TfrmKL%' OR FormName LIKE 'TfrmLogicOut%');
-- The event journal's tree: the columns and texts of LNb's.
INSERT OR IGNORE INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua)
SELECT 'KV61-JR', FormName, ElementName, Name, Type, Ru, En, Ua FROM Language
WHERE DevName = 'KV610-LNb' AND FormName = 'TfrmLogEventTable';
COMMIT;
