-- A host's device database: the dialog's settings storage and the emulated board's memory image.
BEGIN;
CREATE TABLE tblStorage (Section TEXT, Key TEXT, Value TEXT);
CREATE TABLE tblBinData (Section TEXT, Key TEXT, Value BLOB);
COMMIT;
