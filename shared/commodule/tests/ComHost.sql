-- A host's device database: only the dialog's settings storage.
BEGIN;
CREATE TABLE tblStorage (Section TEXT, Key TEXT, Value TEXT);
COMMIT;
