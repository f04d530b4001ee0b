-- The KV610-LNa texts of the family forms database: every form of the model takes LNb's texts (the
-- configuration tabs, the breaker frame and its control-circuit dialog, the relay frames and their
-- dialogs over LNb's masks, the group page), the relay being LNb's sixteen-group sibling.
PRAGMA encoding = 'UTF-8';
BEGIN TRANSACTION;
INSERT OR IGNORE INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua)
SELECT 'KV610-LNa', FormName, ElementName, Name, Type, Ru, En, Ua FROM Language WHERE DevName = 'KV610-LNb';
COMMIT;
