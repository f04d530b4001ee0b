-- Customisations of the interface designer: extended page properties kept outside a model's interface
-- database, and the designer's own settings.
CREATE TABLE FmExtData (
    DevID INTEGER NOT NULL,
    TreeID INTEGER NOT NULL,
    ID INTEGER NOT NULL,
    ExtProps TEXT,
    PRIMARY KEY (DevID, TreeID, ID)
);

CREATE TABLE ExtStorage (
    Section VARCHAR(100) NOT NULL,
    Key VARCHAR(100) NOT NULL,
    Value TEXT,
    PRIMARY KEY (Section, Key)
);
