-- Two structure types that hold each other, and one type used on two branches.
CREATE TABLE tblAdresMap (Name VARCHAR(50) NOT NULL PRIMARY KEY, TypeName VARCHAR(50) NOT NULL);
CREATE TABLE tblStructure (
    Name VARCHAR(50) NOT NULL,
    TypeName VARCHAR(50) NOT NULL,
    ParentType VARCHAR(50) NOT NULL,
    DataType VARCHAR(50) NOT NULL
);
INSERT INTO tblAdresMap VALUES ('Loop', 'A'), ('Twice', 'T');
INSERT INTO tblStructure VALUES
    ('ToB', 'B', 'A', 'struc'),
    ('ToA', 'A', 'B', 'struc'),
    ('Left', 'Leaf', 'T', 'struc'),
    ('Right', 'Leaf', 'T', 'struc'),
    ('Value', 'tpWord', 'Leaf', 'word');
