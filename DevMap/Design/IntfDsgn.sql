-- Design lists of the interface designer: the page trees of an interface database, the control types
-- it offers and its control templates.
CREATE TABLE TreeTypes (
    TreeID SMALLINT PRIMARY KEY,
    FullMode BOOLEAN NOT NULL DEFAULT 0,
    TreeName TEXT
);

CREATE TABLE CtlTypes (
    CtlTypeID INTEGER PRIMARY KEY,
    Visible BOOLEAN NOT NULL DEFAULT 1
);

CREATE TABLE CtlTemplates (
    tplIndex INTEGER
);

INSERT INTO TreeTypes (TreeID, FullMode, TreeName) VALUES (1, 1, 'Tabs');
