-- The measurement tab of the KV61-E5P and KV61-E58 relays, over the rows of KV61_E5_Common.sql: analog
-- values, protection state, the clock, remote commands and counters above address 1295, the tab's child
-- windows, the protection grid's layout, the technical-information tree and the channel list of the
-- telemeasurement window. Addresses and emulation values stand in for the relays' map until it is
-- confirmed. Each model's own file may change rows here (the KV61-E58 has twelve output relays).
BEGIN TRANSACTION;

-- Measured values in hundredths; the impedance pairs as signed raw words (real part, imaginary part).
INSERT INTO TypeNumber VALUES ('F4_Meas', 0, 65535, 2, 0, 1, 0.01, '%.2f');
INSERT INTO TypeNumber VALUES ('F_Raw16', -32768, 32767, 2, 0, 1, 1, NULL);
INSERT INTO TypeNumber VALUES ('NUM_Count', 0, 65535, 2, 0, 1, 1, NULL);
INSERT INTO TypeNumber VALUES ('F4_Osc_Time', 0, 10000, 2, 0, 1, 0.01, '%.2f');
-- Protection functions by bit; the active setting group as bit 0 ("Нет": group 1).
INSERT INTO TypeBinary
    WITH RECURSIVE b(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM b WHERE n < 7)
    SELECT 'Prot_Bits', n, 'BIT_WORDS', 'Защита ' || (n + 1), 'Protection ' || (n + 1), 'Захист ' || (n + 1) FROM b;
INSERT INTO TypeBinary VALUES ('WSG_Bits', 0, 'BIT_WORDS', 'Группа 2', 'Group 2', 'Група 2');
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
VALUES
    ('Meas_Ia', 1300, -1, 3, 0, 2, 1, 'num', 'F4_Meas', 'Ток Ia', 'Current Ia', 'Струм Ia'),
    ('Meas_Ib', 1301, -1, 3, 0, 2, 1, 'num', 'F4_Meas', 'Ток Ib', 'Current Ib', 'Струм Ib'),
    ('Meas_Ic', 1302, -1, 3, 0, 2, 1, 'num', 'F4_Meas', 'Ток Ic', 'Current Ic', 'Струм Ic'),
    ('Meas_3I0_meas', 1303, -1, 3, 0, 2, 1, 'num', 'F4_Meas', '3I0 изм.', '3I0 measured', '3I0 вим.'),
    ('Meas_3I0_calc', 1304, -1, 3, 0, 2, 1, 'num', 'F4_Meas', '3I0 расч.', '3I0 calculated', '3I0 розр.'),
    ('Meas_3U0', 1305, -1, 3, 0, 2, 1, 'num', 'F4_Meas', 'Напряжение 3U0', 'Voltage 3U0', 'Напруга 3U0'),
    ('Meas_Z1_Re', 1306, -1, 3, 0, 2, 1, 'num', 'F_Raw16', 'Z1, действ.', 'Z1, real', 'Z1, дійсна'),
    ('Meas_Z1_Im', 1307, -1, 3, 0, 2, 1, 'num', 'F_Raw16', 'Z1, мнимая', 'Z1, imaginary', 'Z1, уявна'),
    ('Meas_Z2_Re', 1308, -1, 3, 0, 2, 1, 'num', 'F_Raw16', 'Z2, действ.', 'Z2, real', 'Z2, дійсна'),
    ('Meas_Z2_Im', 1309, -1, 3, 0, 2, 1, 'num', 'F_Raw16', 'Z2, мнимая', 'Z2, imaginary', 'Z2, уявна'),
    ('Prot_Start', 1310, -1, 3, 0, 2, 1, 'bit', 'Prot_Bits', 'Пуск защит', 'Protection start', 'Пуск захистів'),
    ('Prot_Work', 1311, -1, 3, 0, 2, 1, 'bit', 'Prot_Bits', 'Срабатывание защит', 'Protection operation',
     'Спрацювання захистів'),
    ('Work_Set_Group', 1312, -1, 3, 0, 2, 1, 'bit', 'WSG_Bits', 'Рабочая группа уставок', 'Active setting group',
     'Робоча група уставок'),
    -- The clock: year - 2000 and month, day and hour, minute and second, milliseconds / 256; written a
    -- register at a time.
    ('Year_Month', 1313, -1, 3, 6, 2, 1, 'none', '', 'Год, месяц', 'Year, month', 'Рік, місяць'),
    ('Day_Hour', 1314, -1, 3, 6, 2, 1, 'none', '', 'День, час', 'Day, hour', 'День, година'),
    ('Min_Sec', 1315, -1, 3, 6, 2, 1, 'none', '', 'Минуты, секунды', 'Minutes, seconds', 'Хвилини, секунди'),
    ('Milli_Sec', 1316, -1, 3, 6, 2, 1, 'none', '', 'Миллисекунды', 'Milliseconds', 'Мілісекунди'),
    ('TU_Kvit', 1336, -1, 3, 6, 2, 1, 'none', '', 'ТУ квитирование', 'Acknowledge command', 'ТК квитування'),
    ('TU_Oscil_Start', 1337, -1, 3, 6, 2, 1, 'none', '', 'ТУ пуск осциллографа', 'Oscillograph start command',
     'ТК пуск осцилографа'),
    ('Osc_Time_Write', 1338, -1, 3, 0, 2, 1, 'num', 'F4_Osc_Time', 'Время записи, с', 'Recording time, s',
     'Час запису, с'),
    ('Cnt_Trip', 1340, -1, 3, 0, 2, 1, 'num', 'NUM_Count', 'Число отключений', 'Trips', 'Кількість вимкнень'),
    ('Cnt_Start', 1341, -1, 3, 0, 2, 1, 'num', 'NUM_Count', 'Число пусков', 'Starts', 'Кількість пусків');
-- Output relay commands: FF 00 switches relay n.
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
    WITH RECURSIVE kl(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM kl WHERE n < 16)
    SELECT 'TU_KL' || n, 1319 + n, -1, 3, 6, 2, 1, 'none', '', 'ТУ реле ' || n, 'Relay ' || n || ' command',
           'ТК реле ' || n FROM kl;
-- Ia, Ib, Ic 5.00 A, 3I0 0.50 A, 3U0 57.00 V; Z1 = 100 + j0, Z2 = 0 + j100; the first and third functions
-- started, the first operated, group 2 active; the clock at 2025-03-04 05:06:07.768; 2.50 s records.
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst) VALUES
    ('Meas_Ia', X'01F4', 1, NULL, 0), ('Meas_Ib', X'01F4', 1, NULL, 0), ('Meas_Ic', X'01F4', 1, NULL, 0),
    ('Meas_3I0_meas', X'0032', 1, NULL, 0), ('Meas_3I0_calc', X'0032', 1, NULL, 0),
    ('Meas_3U0', X'1644', 1, NULL, 0),
    ('Meas_Z1_Re', X'0064', 1, NULL, 0), ('Meas_Z1_Im', X'0000', 1, NULL, 0),
    ('Meas_Z2_Re', X'0000', 1, NULL, 0), ('Meas_Z2_Im', X'0064', 1, NULL, 0),
    ('Prot_Start', X'0005', 1, NULL, 0), ('Prot_Work', X'0001', 1, NULL, 0), ('Work_Set_Group', X'0001', 1, NULL, 0),
    ('Year_Month', X'1903', 1, NULL, 0), ('Day_Hour', X'0405', 1, NULL, 0), ('Min_Sec', X'0607', 1, NULL, 0),
    ('Milli_Sec', X'0300', 1, NULL, 0),
    ('TU_Kvit', X'0000', 1, NULL, 0), ('TU_Oscil_Start', X'0000', 1, NULL, 0), ('Osc_Time_Write', X'00FA', 1, NULL, 0),
    ('Cnt_Trip', X'0003', 1, NULL, 0), ('Cnt_Start', X'000C', 1, NULL, 0);
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst)
    WITH RECURSIVE kl(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM kl WHERE n < 16)
    SELECT 'TU_KL' || n, X'0000', 1, NULL, 0 FROM kl;

-- The tab and its child windows: every key listed (an absent one counts as on). The input, relay and LED
-- status windows come later.
UPDATE Storage SET Value = replace(Value, 'tsMeasurements' || char(10) || char(9) || char(9) || '0',
                                   'tsMeasurements' || char(10) || char(9) || char(9) || '1')
 WHERE Section = 'MainForm' AND "Key" = 'frmMainPgc';
INSERT INTO Storage (Section, "Key", SubKey, Value) VALUES ('tsMeasurements', 'frmMeasurement', '', replace(replace(
    'VisibleTabs~>TM~>>1~>PS~>>1~>TI~>>1~>DT~>>1~>TU~>>1~>DI~>>0~>KL~>>0~>VD~>>0', '>', char(9)), '~', char(10)));
-- The protection grid: "register = caption" columns ("-" has no register), "bit = caption" rows.
INSERT INTO Storage (Section, "Key", SubKey, Value) VALUES ('frmMeasurement', 'ProtectStatus', '', replace(replace(
    'Columns~>- = Защита~>Prot_Start = Пуск~>Prot_Work = Сраб.~>Work_Set_Group = Группа~Rows~>0 = МТЗ-1~>1 = МТЗ-2' ||
    '~>2 = МТЗ-3~>3 = ЗНЗ-1~>4 = ЗНЗ-2~>5 = АПВ~>6 = УРОВ~>7 = Внешн.', '>', char(9)), '~', char(10)));
-- The technical-information window's tree: one page of counters.
INSERT INTO Storage (Section, "Key", SubKey, Value) VALUES ('frmTechInfo', 'Options', '', replace(replace(
    'FrameKey~>TI~LoadTreeView~>1~CreateGroups~>1~TreeView~>Counters', '>', char(9)), '~', char(10)));
INSERT INTO TabNames (ID, KeyName, TabName, Channel, Level, Source, LinkName, Ru, En, Ua, ConfigName) VALUES
    (40, 'frmTechInfo', 'jvpg_TI_Counters', 0, 0, '', '', 'Счётчики', 'Counters', 'Лічильники', 'TI_Counters');
INSERT INTO RegGroups (ConfigName, GroupID, GrpName, GrpWidth, MinHeight, HiFirst, FontSize, CapFontSize,
                       GrpFontSize, Ru, En, Ua, FLeft, FTop, FWidth, FHeight, FSpace, FMargin, CSpace, CMargin,
                       HOrder, VOrder) VALUES
    ('TI_Counters', 1, 'TI_Cnt', 360, 60, 0, 9, 8, 9, 'Счётчики', 'Counters', 'Лічильники',
     0, 20, 120, 21, 8, 8, 6, 10, 1, 1);
INSERT INTO CtrlGroups (GrpName, ID, RegName, BitNumber, BitNums, UseDialog) VALUES
    ('TI_Cnt', 1, 'Cnt_Trip', -1, NULL, 0), ('TI_Cnt', 2, 'Cnt_Start', -1, NULL, 0);

-- The telemeasurement list. Id equals IndexInTeleMease on every row; "#" channels are computed from the
-- register pairs of NeedRegisters (odd Ids the modulus, even Ids the angle), so they come first.
CREATE TABLE AnalogChannels (
    Id               INTEGER PRIMARY KEY,
    IndexInTeleMease INTEGER     NOT NULL,
    RegName          VARCHAR(50) NOT NULL,
    Caption_Ru       TEXT,
    Caption_En       TEXT,
    Caption_Ua       TEXT,
    KTRegName        VARCHAR(50) NOT NULL DEFAULT '',
    UnitPrim_Ru      TEXT,
    UnitPrim_En      TEXT,
    UnitPrim_Ua      TEXT,
    UnitPrimFormat   VARCHAR(20),
    UnitSec_Ru       TEXT,
    UnitSec_En       TEXT,
    UnitSec_Ua       TEXT,
    UnitSecFormat    VARCHAR(20),
    KUnit            INTEGER     NOT NULL DEFAULT 1,
    KUnit_S          REAL        NOT NULL DEFAULT 1,
    Phase            VARCHAR(5)  NOT NULL DEFAULT '',
    Chanel           VARCHAR(5)  NOT NULL DEFAULT '',
    Visible          BOOLEAN     NOT NULL DEFAULT 1
);
INSERT INTO AnalogChannels VALUES
    (1, 1, '#Z1', 'Z1', 'Z1', 'Z1', '', 'Ом', 'Ohm', 'Ом', '%.2f', 'Ом', 'Ohm', 'Ом', '%.2f', 1, 1, '', 'Z', 1),
    (2, 2, '#Z1_A', 'φZ1', 'φZ1', 'φZ1', '', '°', '°', '°', '%.0f', '°', '°', '°', '%.0f', 1, 1, '', 'Z', 1),
    (3, 3, '#Z2', 'Z2', 'Z2', 'Z2', '', 'Ом', 'Ohm', 'Ом', '%.2f', 'Ом', 'Ohm', 'Ом', '%.2f', 1, 1, '', 'Z', 1),
    (4, 4, '#Z2_A', 'φZ2', 'φZ2', 'φZ2', '', '°', '°', '°', '%.0f', '°', '°', '°', '%.0f', 1, 1, '', 'Z', 1),
    (5, 5, 'Meas_Ia', 'Ia', 'Ia', 'Ia', 'CONFIG_KTT', 'А', 'A', 'А', '%.2f', 'А', 'A', 'А', '%.2f', 1, 1, 'A', 'I', 1),
    (6, 6, 'Meas_Ib', 'Ib', 'Ib', 'Ib', 'CONFIG_KTT', 'А', 'A', 'А', '%.2f', 'А', 'A', 'А', '%.2f', 1, 1, 'B', 'I', 1),
    (7, 7, 'Meas_Ic', 'Ic', 'Ic', 'Ic', 'CONFIG_KTT', 'А', 'A', 'А', '%.2f', 'А', 'A', 'А', '%.2f', 1, 1, 'C', 'I', 1),
    (8, 8, 'Meas_3I0_meas', '3I0 изм.', '3I0 meas.', '3I0 вим.', 'CONFIG_KTT0', 'А', 'A', 'А', '%.2f', 'А', 'A', 'А',
     '%.2f', 1, 1, '0', 'I', 1),
    (9, 9, 'Meas_3I0_calc', '3I0 расч.', '3I0 calc.', '3I0 розр.', 'CONFIG_KTT', 'А', 'A', 'А', '%.2f', 'А', 'A',
     'А', '%.2f', 1, 1, '0', 'I', 1),
    (10, 10, 'Meas_3U0', '3U0', '3U0', '3U0', 'CONFIG_KTN', 'В', 'V', 'В', '%.2f', 'В', 'V', 'В', '%.2f', 1, 1, '0',
     'U', 1);
INSERT INTO Storage (Section, "Key", SubKey, Value, Comments) VALUES
    ('frmTeleMeasurment', 'NeedRegisters', '',
     'Meas_Z1_Re' || char(10) || 'Meas_Z1_Im' || char(10) || 'Meas_Z2_Re' || char(10) || 'Meas_Z2_Im',
     'register pairs of the "#" channels, real part first');
COMMIT;
