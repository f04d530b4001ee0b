-- Headers of the design containers and a page table of a device window.
CREATE TABLE Storage (Section TEXT, "Key" TEXT, Value TEXT);
INSERT INTO Storage VALUES ('IntfDesigner', 'FormHeader', 'object DesignForm: TDesignForm
  Left = 0
  Top = 0
  ClientWidth = 300
  ClientHeight = 200
end');
INSERT INTO Storage VALUES ('IntfDesigner', 'FrameHeader', 'object DesignFrame: TDesignFrame
  Left = 0
  Top = 0
  Width = 320
  Height = 240
end');
INSERT INTO Storage VALUES ('Other', 'FrameHeader', 'object X: TPanel
end');

CREATE TABLE FormHeaderOnly (Section TEXT, "Key" TEXT, Value TEXT);
INSERT INTO FormHeaderOnly SELECT * FROM Storage WHERE "Key" = 'FormHeader';

CREATE TABLE Pages (ID INTEGER PRIMARY KEY, Parent_ID INTEGER, Level INTEGER, OrdNum INTEGER, Name TEXT,
                    CompName TEXT, FormKey TEXT, TreeID INTEGER, Disabled BOOLEAN, LazyLoad BOOLEAN, DFM TEXT);
INSERT INTO Pages VALUES (1, 0, 1, 1, 'Settings', 'Main', 'frmSettings', 5, 0, 0, 'object DesignFrame1: TDesignFrame
  Width = 400
  Height = 300
  object lblSettings: TLabel
    Left = 8
    Top = 8
    Caption = ''Settings of the relay''
  end
end');
INSERT INTO Pages VALUES (2, 0, 1, 2, 'Info', NULL, 'frmInfo', 5, 0, 1, 'object DesignFrame2: TDesignFrame
  Width = 400
  Height = 300
  object lblInfo: TLabel
    Left = 8
    Top = 8
    Caption = ''Device information''
  end
end');
INSERT INTO Pages VALUES (3, 1, 2, 1, 'Protection', NULL, 'frmProt', 7, 0, 0, 'object DesignFrame3: TDesignFrame
  Left = 0
  Top = 0
  Width = 400
  Height = 300
  object pnlProt: TPanel
    Left = 8
    Top = 8
    Width = 240
    Height = 100
    Caption = ''''
    object lblStage: TLabel
      Left = 8
      Top = 8
      Caption = ''Stage 1''
    end
    object lblDelay: TLabel
      Left = 8
      Top = 40
      Caption = ''Delay 0.5 s''
    end
  end
end');
INSERT INTO Pages VALUES (4, 1, 2, 2, 'Off', NULL, 'frmOff', 7, 1, 0, 'object DesignFrame4: TDesignFrame
  object lblOff: TLabel
    Caption = ''never shown''
  end
end');
INSERT INTO Pages VALUES (5, 9, 2, 3, 'Orphan', NULL, '', 7, 0, 0, NULL);

CREATE TABLE PagesNoFlags (ID INTEGER PRIMARY KEY, Parent_ID INTEGER, Level INTEGER, OrdNum INTEGER,
                           Name TEXT, FormKey TEXT, DFM TEXT);
INSERT INTO PagesNoFlags SELECT ID, Parent_ID, Level, OrdNum, Name, FormKey, DFM FROM Pages;

CREATE TABLE Tree (ID INTEGER PRIMARY KEY, Name TEXT, Parent_ID INTEGER, Level INTEGER, OrdNum INTEGER);
INSERT INTO Tree VALUES (1, 'root', 0, 0, 0), (2, 'child 2', 1, 1, 2), (3, 'child 1', 1, 1, 1),
                        (4, 'grandchild', 2, 2, 0), (-1, 'kept', 0, 7, 0);
