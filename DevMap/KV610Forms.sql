-- The family forms database of the KV61 and KV610 families, installed beside ProgSet.db and read
-- only: key-value settings and property presets (Storage) and the families' language texts
-- (Language, with the columns of ProgSet's Language table).
-- Raise Storage "KV610Forms\Version" with every change here.
CREATE TABLE Storage (
    Section VARCHAR(50) NOT NULL,
    "Key" VARCHAR(50) NOT NULL,
    SubKey VARCHAR(50) NOT NULL DEFAULT '',
    Value TEXT,
    Comments TEXT,
    PRIMARY KEY (Section, "Key", SubKey)
);

CREATE TABLE Language (
    DevName VARCHAR(50),
    FormName VARCHAR(50) NOT NULL,
    ElementName VARCHAR(50) NOT NULL,
    Name VARCHAR(50) NOT NULL,
    Type VARCHAR(15) NOT NULL DEFAULT 'string',
    Ru TEXT,
    En TEXT,
    Ua TEXT
);

INSERT INTO Storage (Section, "Key", SubKey, Value, Comments)
VALUES ('KV610Forms', 'Version', '', '1', 'raised with every change, as ProgSet''s version');
