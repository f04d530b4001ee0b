-- Layout and equation rows for the configuration module's and the page builder's tests, run on a copy of
-- the model database (whose tables are those of the shipped model). The shipped layout rows go first: the
-- tests describe their own pages.
DELETE FROM TabNames;
DELETE FROM RegGroups;
DELETE FROM CtrlGroups;
DELETE FROM BtnParams;
DELETE FROM BtnGroups;
DELETE FROM BtnHidden;
DELETE FROM BtnDialogs;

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

-- The page builder's pages. Registers beside the shipped ones: stage 1 of setting group 2 with a blocking word
-- of named bits 2 and 4-6 and an extra word, the output relays 1 and 3, and two words of sixteen named bits
-- that read 12 34.
INSERT OR REPLACE INTO AddressMap (Name, Address, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('MTZ1_2_Mode', 600, 3, 16, 2, 1, 'list', 'lst_Stage_Mode', 'Режим работы', 'Mode', 'Режим роботи'),
    ('MTZ1_2_I_Work', 601, 3, 16, 2, 1, 'num', 'F4_I_MTZ_5A', 'Ток срабатывания, А', 'Pickup current, A', 'Струм'),
    ('MTZ1_2_T_Work', 602, 3, 16, 2, 1, 'num', 'F4_T_Work', 'Время срабатывания, с', 'Operate time, s', 'Час'),
    ('MTZ1_2_Char', 603, 3, 16, 2, 1, 'list', 'lst_Char', 'Характеристика', 'Characteristic', 'Характеристика'),
    ('MTZ1_2_Block', 604, 3, 16, 2, 1, 'bit', 'bin_TestBlock', 'Блокировка', 'Blocking', 'Блокування'),
    ('MTZ1_2_Extra', 605, 3, 16, 2, 1, 'num', 'NUM_KT', 'Дополнительно', 'Extra', 'Додатково'),
    ('KL_Out1', 610, 3, 16, 2, 1, 'num', 'NUM_KT', 'Реле 1', 'Relay 1', 'Реле 1'),
    ('KL_Out3', 612, 3, 16, 2, 1, 'num', 'NUM_KT', 'Реле 3', 'Relay 3', 'Реле 3'),
    ('BIN_LoFirst', 620, 3, 16, 2, 1, 'bit', 'bin_Test16', 'Слово 1', 'Word 1', 'Слово 1'),
    ('BIN_HiFirst', 621, 3, 16, 2, 1, 'bit', 'bin_Test16', 'Слово 2', 'Word 2', 'Слово 2');
INSERT INTO TypeBinary VALUES
    ('bin_TestBlock', 2, 'BIT_WORDS', 'Бит 2', 'Bit 2', 'Біт 2'), ('bin_TestBlock', 4, 'BIT_WORDS', 'Бит 4', 'Bit 4', 'Біт 4'),
    ('bin_TestBlock', 5, 'BIT_WORDS', 'Бит 5', 'Bit 5', 'Біт 5'), ('bin_TestBlock', 6, 'BIT_WORDS', 'Бит 6', 'Bit 6', 'Біт 6');
INSERT INTO TypeBinary SELECT 'bin_Test16', n, 'BIT_WORDS', 'Бит ' || n, 'Bit ' || n, 'Біт ' || n
    FROM (WITH RECURSIVE i(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM i WHERE n < 15) SELECT n FROM i);
INSERT OR REPLACE INTO RegData (RegName, EmulData, Emul) VALUES
    ('MTZ1_2_Mode', X'0001', 1), ('MTZ1_2_I_Work', X'01F4', 1), ('MTZ1_2_T_Work', X'0064', 1),
    ('MTZ1_2_Char', X'0001', 1), ('MTZ1_2_Block', X'0000', 1), ('MTZ1_2_Extra', X'01F4', 1),
    ('KL_Out1', X'0001', 1), ('KL_Out3', X'0003', 1), ('BIN_LoFirst', X'1234', 1), ('BIN_HiFirst', X'1234', 1);

-- Tab 10: the stage pages "jvpg_<stage>_<number>_<group>" of the settings tree; the inputs 2, 4 and 5; the
-- item cases; the two-tracker page of input 5; the bit words on the page and behind button 9.
INSERT INTO TabNames (ID, KeyName, TabName, Channel, Level, Source, LinkName, Ru, En, Ua, ConfigName) VALUES
    (10, 'frmSettings', 'jvpg_$S_$T_$L', -1, 0, '', '', 'Ступень', 'Stage', 'Ступінь', 'SRC_Settings'),
    (12, 'frmConfig', 'jvpg_Cfg_DI2', 2, 0, 'DI', '', 'Вход 2', 'Input 2', 'Вхід 2', 'CFG_DI'),
    (14, 'frmConfig', 'jvpg_Cfg_DI4', 4, 0, 'DI', '', 'Вход 4', 'Input 4', 'Вхід 4', 'CFG_DI'),
    (15, 'frmConfig', 'jvpg_Cfg_DI5', 5, 0, 'DI', '', 'Вход 5', 'Input 5', 'Вхід 5', 'CFG_DI'),
    (20, 'frmConfig', 'jvpg_Cfg_Items', 3, 0, '', '', 'Элементы', 'Items', 'Елементи', 'CFG_ITEMS'),
    (21, 'frmConfig', 'jvpg_Cfg_NoBits', 3, 0, '', '', '', '', '', 'CFG_NOBITS'),
    (22, 'frmConfig', 'jvpg_Cfg_Two', 5, 0, '', '', '', '', '', 'CFG_TWO'),
    (23, 'frmConfig', 'jvpg_Cfg_Bits', 0, 0, '', '', 'Биты', 'Bits', 'Біти', 'CFG_BITS'),
    (24, 'frmConfig', 'jvpg_Cfg_BitsDlg', 0, 0, '', '', '', '', '', 'CFG_BITSDLG'),
    (25, 'frmConfig', 'jvpg_Cfg_NoGroups', 0, 0, '', '', '', '', '', 'CFG_NONE');
INSERT INTO RegGroups (ConfigName, GroupID, GrpName, GrpWidth, MinHeight, HiFirst, FontSize, CapFontSize,
                       GrpFontSize, Ru, En, Ua, FLeft, FTop, FWidth, FHeight, FSpace, FMargin, CSpace, CMargin,
                       HOrder, VOrder) VALUES
    ('SRC_Settings', 1, 'T_Start', 400, 180, 0, 9, 8, 9, '$S-! группа $L', '$S-! group $L', '$S-! група $L',
     0, 20, 140, 21, 8, 8, 6, 10, 1, 1),
    ('SRC_Settings', 2, 'T_Block', 300, 60, 0, 9, 8, 9, 'Блокировки', 'Blockings', 'Блокування',
     0, 20, 120, 21, 8, 8, 6, 10, 2, 1),
    ('SRC_Settings', 3, 'T_Extra', 300, 60, 0, 9, 8, 9, 'Дополнительно', 'Extra', 'Додатково',
     0, 20, 120, 21, 8, 8, 6, 10, 1, 1),
    ('CFG_DI', 1, 'C_Special', 400, 50, 1, 9, 8, 9, 'Вход !', 'Input !', 'Вхід !', 0, 20, 140, 21, 8, 8, 6, 10, 1, 1),
    ('CFG_DI', 2, 'C_Params', 400, 60, 1, 9, 8, 9, 'Параметры', 'Parameters', 'Параметри', 0, 20, 140, 21, 8, 8, 6, 10, 1, 2),
    ('CFG_ITEMS', 1, 'I_Items', 400, 60, 0, 9, 8, 9, 'Элементы', 'Items', 'Елементи', 0, 20, 200, 21, 8, 8, 6, 10, 1, 1),
    ('CFG_NOBITS', 1, 'I_NoBits', 400, 60, 0, 9, 8, 9, '', '', '', 0, 20, 140, 21, 8, 8, 6, 10, 1, 1),
    ('CFG_TWO', 1, 'W_First', 400, 60, 0, 9, 8, 9, 'Первая', 'First', 'Перша', 0, 20, 140, 21, 8, 8, 6, 10, 1, 1),
    ('CFG_TWO', 2, 'W_Second', 400, 60, 0, 9, 8, 9, 'Вторая', 'Second', 'Друга', 0, 20, 140, 21, 8, 8, 6, 10, 1, 2),
    ('CFG_BITS', 1, 'B_Lo', 300, 60, 0, 9, 8, 9, 'Слово 1', 'Word 1', 'Слово 1', 0, 20, 120, 21, 8, 8, 6, 10, 1, 1),
    ('CFG_BITS', 2, 'B_Hi', 300, 60, 1, 9, 8, 9, 'Слово 2', 'Word 2', 'Слово 2', 0, 20, 120, 21, 8, 8, 6, 10, 2, 1),
    ('CFG_BITSDLG', 1, 'B_Lo', 300, 60, 0, 9, 8, 9, 'Слово 1', 'Word 1', 'Слово 1', 0, 20, 120, 21, 8, 8, 6, 10, 1, 1),
    ('CFG_BITSDLG', 2, 'B_Hi', 300, 60, 1, 9, 8, 9, 'Слово 2', 'Word 2', 'Слово 2', 0, 20, 120, 21, 8, 8, 6, 10, 2, 1);
INSERT INTO CtrlGroups (GrpName, ID, RegName, BitNumber, BitNums, UseDialog, Disabled, Hidden) VALUES
    ('T_Start', 1, '$S!_$L_Mode', -1, NULL, 0, NULL, NULL), ('T_Start', 2, '$S!_$L_I_Work', -1, NULL, 0, NULL, NULL),
    ('T_Start', 3, '$S!_$L_T_Work', -1, NULL, 0, NULL, NULL), ('T_Start', 4, '$S!_$L_Char', -1, NULL, 1, NULL, NULL),
    ('T_Start', 5, '$S!_$L_Work', -1, NULL, 0, NULL, NULL),
    ('T_Block', 1, '$S!_$L_Block', 2, '4-6', 0, NULL, NULL),
    ('T_Extra', 1, '$S!_$L_Extra', -1, NULL, 0, NULL, NULL),
    ('C_Special', 1, 'DI!_Options', 4, NULL, 0, NULL, NULL), ('C_Special', 2, 'DI!_Options', 0, NULL, 0, NULL, NULL),
    ('C_Params', 1, 'DI!_Options', 1, '2-3', 0, NULL, NULL), ('C_Params', 2, 'DI!_T_Work', -1, NULL, 0, '1-3', '5'),
    ('I_Items', 1, 'CONFIG_KTN', -1, NULL, 0, NULL, NULL), ('I_Items', 2, 'KL_Out%', 1, '2-3', 0, NULL, NULL),
    ('I_Items', 3, '#KTT', -1, NULL, 0, NULL, NULL), ('I_Items', 4, 'INFO_Station', -1, NULL, 0, NULL, NULL),
    ('I_NoBits', 1, 'KL_Out%', -1, NULL, 0, NULL, NULL),
    ('W_First', 1, 'DI!_Options', 4, NULL, 0, NULL, NULL), ('W_First', 2, 'DI!_T_Work', -1, NULL, 0, NULL, '5'),
    ('W_Second', 1, 'DI!_Options', 4, NULL, 0, NULL, NULL), ('W_Second', 2, 'DI!_T_Work', -1, NULL, 0, NULL, NULL),
    ('B_Lo', 1, 'BIN_LoFirst', 0, '1-15', 0, NULL, NULL), ('B_Hi', 1, 'BIN_HiFirst', 0, '1-15', 0, NULL, NULL);
INSERT INTO BtnParams (ConfigName, GrpName, ButtonID, FTop, FWidth, FHeight, FSpace, FMargin, HOrder, VOrder) VALUES
    ('SRC_Settings', 'T_Extra', 7, 20, 120, 21, 8, 8, 1, 1),
    ('CFG_BITSDLG', 'B_Lo', 9, 20, 120, 21, 8, 8, 1, 1),
    ('CFG_BITSDLG', 'B_Hi', 9, 20, 120, 21, 8, 8, 2, 1);
UPDATE BtnGroups SET FWidth = 120, FHeight = 25, HOrder = 1, VOrder = 1, FSpace = 8, FMargin = 8
    WHERE ConfigName = 'SRC_Settings' AND ButtonID = 7;
INSERT INTO BtnGroups (ConfigName, ButtonID, Ru, En, Ua, FWidth, FHeight, HOrder, VOrder, FSpace, FMargin) VALUES
    ('CFG_BITSDLG', 9, 'Биты', 'Bits', 'Біти', 120, 25, 1, 1, 8, 8);
INSERT INTO BtnDialogs (ID, BitNumber, GrpName, ImgName, ProcName, Context, Ru, FLeft, FTop, FWidth, FHeight) VALUES
    (4, -1, 'T_Start', 'ImgCharView', 'MTZ_Char_Proc', 'Char', 'Пусковой орган', 2, 0, 24, 21);
