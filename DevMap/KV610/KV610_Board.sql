-- The communication board's rows of every KV610-family model database, read after the model's own text:
-- the board settings' status columns of RegData, the emulation values of the board's version and serial
-- registers (described in the family forms database) and the 103/104 identification the board
-- initialisation starts from. Inserts run after this text name their columns.
BEGIN TRANSACTION;
ALTER TABLE RegData ADD COLUMN DevUst_Com INTEGER NOT NULL DEFAULT 0;
ALTER TABLE RegData ADD COLUMN DevUst_ComDefault INTEGER NOT NULL DEFAULT 0;
INSERT INTO RegData (RegName, EmulData, Emul) VALUES
    ('COM_Ver', X'007B', 1),
    ('COM_SerialNumber', X'00172A01', 1),
    ('COM_VerPO_BootLoad', X'0065', 1);
INSERT INTO Storage (Section, "Key", Value) VALUES
    ('ComInit_103_104', 'DevName', 'KV610'),
    ('ComInit_103_104', 'DevFunction', '162');
COMMIT;
