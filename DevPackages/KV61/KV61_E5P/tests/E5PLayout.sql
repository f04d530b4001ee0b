-- Layout and equation rows for the configuration module's tests, run on a copy of the model database
-- (whose tables are those of the shipped model).

-- Tabs: "Tab3" has no channel; "Twice" matches two rows; "Other" belongs to another page tree.
INSERT INTO TabNames (ID, KeyName, TabName, Channel, Level, Source, LinkName, Ru, En, Ua, ConfigName) VALUES
    (3, 'frmConfig', 'Tab3', -1, 0, 'SRC', '', 'Вкладка 3', 'Tab 3', 'Вкладка 3', 'CFG_A'),
    (1, 'frmConfig', 'Tab1', 0, 0, 'SRC', 'lnk1', 'Вкладка 1', 'Tab 1', 'Вкладка 1', 'CFG_B'),
    (2, 'frmConfig', 'Tab2', 1, 0, 'SRC', 'lnk2', 'Вкладка 2', 'Tab 2', 'Вкладка 2', 'CFG_B'),
    (4, 'frmConfig', 'Twice', 0, 0, 'SRC', '', '', '', '', 'CFG_B'),
    (5, 'frmConfig', 'Twice', 1, 0, 'SRC', '', '', '', '', 'CFG_B'),
    (6, 'frmSetting', 'Tab1', 2, 0, 'SRC', '', '', '', '', 'CFG_OTHER');

-- CFG_A: groups 2 to 9, one item each (group 5 has two); group G5 lies in the dialog of button 7.
INSERT INTO RegGroups (ConfigName, GroupID, GrpName, GrpWidth, FLeft, FTop, FWidth, FHeight, FSpace, FMargin,
                       HOrder, VOrder) VALUES
    ('CFG_A', 2, 'G2', 100, 11, 12, 13, 14, 15, 16, 17, 18),
    ('CFG_A', 3, 'G3', 100, 11, 12, 13, 14, 15, 16, 17, 18),
    ('CFG_A', 4, 'G4', 100, 11, 12, 13, 14, 15, 16, 17, 18),
    ('CFG_A', 5, 'G5', 100, 11, 12, 13, 14, 15, 16, 17, 18),
    ('CFG_A', 6, 'G6', 100, 11, 12, 13, 14, 15, 16, 17, 18),
    ('CFG_A', 7, 'G7', 100, 11, 12, 13, 14, 15, 16, 17, 18),
    ('CFG_A', 8, 'G8', 100, 11, 12, 13, 14, 15, 16, 17, 18),
    ('CFG_A', 9, 'G9', 100, 11, 12, 13, 14, 15, 16, 17, 18);
INSERT INTO CtrlGroups (GrpName, ID, RegName, BitNumber) VALUES
    ('G2', 1, 'MTZ1_1_I_Work', -1), ('G3', 1, 'MTZ1_1_I_Work', -1), ('G4', 1, 'MTZ1_1_I_Work', -1),
    ('G5', 2, 'MTZ1_1_I_Work', -1), ('G5', 1, 'MTZ1_1_I_Work', 3), ('G5', 0, 'NotAnItem', -1),
    ('G6', 1, 'MTZ1_1_I_Work', -1), ('G7', 1, 'MTZ1_1_I_Work', -1), ('G8', 1, 'MTZ1_1_I_Work', -1),
    ('G9', 1, 'MTZ1_1_I_Work', -1);
INSERT INTO BtnParams (ConfigName, GrpName, ButtonID, FTop, FWidth, FHeight, FSpace, FMargin, HOrder, VOrder) VALUES
    ('CFG_A', 'G5', 7, 21, 22, 23, 24, 25, 26, 27);
-- Button 7 of CFG_A; button 8 only under SRC_Settings.
INSERT INTO BtnGroups (ConfigName, ButtonID, Ru, En, Ua) VALUES
    ('CFG_A', 7, 'Кнопка 7', 'Button 7', 'Кнопка 7'),
    ('SRC_Settings', 7, 'Другая 7', 'Other 7', 'Інша 7'),
    ('SRC_Settings', 8, 'Кнопка 8', 'Button 8', 'Кнопка 8');
INSERT INTO BtnHidden (ButtonID, Hidden, First, Source, Target, Level) VALUES
    (7, 1, 'jvpg', 'ZNZ', '0', '0'),
    (9, 0, 'jvpg', 'ZNZ', '0', '0'),
    (10, 1, 'jvpg', 'ZNZ', '2', '0');
INSERT INTO BtnDialogs (ID, BitNumber, GrpName, ImgName, ProcName, Context, Ru) VALUES
    (1, -1, 'G5', 'chart', 'ShowChart', 'Char', 'График'),
    (1, 3, 'G5', 'other', 'Other', 'Char', 'Другое');

-- Equation contexts beside the shipped "Char".
INSERT INTO Equations (Context, ExprType, ID, Rank, Name, Formula) VALUES
    -- one characteristic, no common part
    ('Solo', 0, 0, 0, 'Tu', NULL), ('Solo', 0, 0, 1, 'Ia', NULL), ('Solo', 0, 0, 2, 'Iu', NULL),
    ('Solo', 0, 0, 3, 'Ri', NULL),
    ('Solo', 2, 3, 0, 'T3', 'Tu*Ri'), ('Solo', 2, 3, 1, 'T3b', 'Tu*1000'),
    ('Solo', 2, 4, 0, 'T4', 'sqrt(1-Ri)'),
    ('Solo', 2, 5, 0, 'T5', 'Tu*('),
    ('Solo', 2, 6, 2000000000, 'T6', 'Tu'), ('Solo', 2, 7, -1, 'T7', 'Tu'), ('Solo', 2, 8, 0, '1x', 'Tu'),
    -- a common part Kq that is NaN when Ia = Iu = 0
    ('Common', 0, 0, 0, 'Tu', NULL), ('Common', 0, 0, 1, 'Ia', NULL), ('Common', 0, 0, 2, 'Iu', NULL),
    ('Common', 0, 0, 3, 'Ri', NULL),
    ('Common', 2, 0, 0, 'Kq', 'Ia/Iu'), ('Common', 2, 0, 1, 'Kz', '1000'),
    ('Common', 1, 1, 0, 'K2', 'Iu*2'),
    ('Common', 2, 2, 0, 'T2', 'Tu*Kq*Ri'),
    -- no Ri
    ('NoRi', 0, 0, 0, 'Tu', NULL), ('NoRi', 0, 0, 1, 'Ia', NULL), ('NoRi', 0, 0, 2, 'Iu', NULL),
    ('NoRi', 2, 1, 0, 'T1', 'Tu');
