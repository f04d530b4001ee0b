-- The design-container headers and the page table of a device window with nested, lazy and disabled pages.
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
CREATE TABLE Pages (ID INTEGER PRIMARY KEY, Parent_ID INTEGER, Level INTEGER, OrdNum INTEGER, Name TEXT,
                    CompName TEXT, FormKey TEXT, TreeID INTEGER, Disabled BOOLEAN, LazyLoad BOOLEAN, DFM TEXT);
-- Page 1 only holds pages 3 and 4.
INSERT INTO Pages VALUES (1, 0, 1, 1, 'Settings', 'Main', '', 5, 0, 0, NULL);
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
      Width = 200
      Height = 16
      Caption = ''Stage 1''
    end
    object lblDelay: TLabel
      Left = 8
      Top = 40
      Width = 200
      Height = 16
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
