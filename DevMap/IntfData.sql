-- The common interface database beside the program: the kinds of page trees, the headers that wrap a
-- page's form text when it is built as a form or as a frame, and the images and charts every model may
-- show. The model's own pages live in its "F_" database beside its device database.
CREATE TABLE TreeTypes (
    TreeName VARCHAR(50) NOT NULL,
    TreeID INTEGER NOT NULL PRIMARY KEY
);
INSERT INTO TreeTypes (TreeName, TreeID) VALUES ('Tabs', 1);

CREATE TABLE tblCommon (
    Section VARCHAR(100) NOT NULL,
    Key VARCHAR(100) NOT NULL,
    Value TEXT,
    PRIMARY KEY (Section, Key)
);
INSERT INTO tblCommon (Section, Key, Value) VALUES
    ('IntfDesigner', 'FormHeader', 'object IntfForm: TForm
  Left = 0
  Top = 0
  ClientWidth = 640
  ClientHeight = 480
end'),
    ('IntfDesigner', 'FrameHeader', 'object IntfFrame: TFrame
  Left = 0
  Top = 0
  Width = 640
  Height = 480
end');

CREATE TABLE tblImages (
    ImageKey VARCHAR(20) NOT NULL,
    ImageName VARCHAR(100),
    ImageData BLOB,
    ChartData TEXT,
    ChartWidth INTEGER,
    ChartHeight INTEGER
);
