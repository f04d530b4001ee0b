-- The KV61-JR texts of the family forms database: the relay tab's frames and its two assignment dialogs
-- are the family's relay units over the model's switch-on and logic-output masks, so they take the same
-- texts as KV610-LNb's (the first 29 switch-on masks stand in the family's order).
PRAGMA encoding = 'UTF-8';
BEGIN TRANSACTION;
INSERT INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua)
SELECT 'KV61-JR', FormName, ElementName, Name, Type, Ru, En, Ua FROM Language
WHERE DevName = 'KV610-LNb' AND (FormName LIKE 'TfrmKL%' OR FormName LIKE 'TfrmLogicOut%');
COMMIT;
