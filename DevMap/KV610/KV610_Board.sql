-- The communication board's rows of every KV610-family model database, read after the model's own text:
-- the board settings' status columns of RegData, the emulation values of the board's version and serial
-- registers (described in the family forms database) and the 103/104 identification the board
-- initialisation starts from. Inserts run after this text name their columns.
BEGIN TRANSACTION;
ALTER TABLE RegData ADD COLUMN DevUst_Com INTEGER NOT NULL DEFAULT 0;
ALTER TABLE RegData ADD COLUMN DevUst_ComDefault INTEGER NOT NULL DEFAULT 0;
INSERT INTO RegData (RegName, EmulData, Emul) VALUES
    ('COM_Ver', X'007B', 1),
    ('COM_SerialNumber', X'00172A01', 1),
    ('COM_VerPO_BootLoad', X'0065', 1);
-- The board's settings as an emulated board holds them (zeros unless given below): the Ethernet, RS-485,
-- SNTP and offset registers are the settings window's (DevUst_Com), those marked DevUst_ComDefault are
-- written with their DevUstData by the board initialisation.
WITH RECURSIVE
    n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 25),
    eth(Name, Size) AS (
        SELECT 'COM_' || p.Port || 'Ether_' || CASE
            WHEN i = 0 THEN 'OnOff' WHEN i = 1 THEN 'Protocol'
            WHEN i < 6 THEN 'Gateway' || (i - 2) WHEN i < 10 THEN 'Mask' || (i - 6)
            WHEN i < 16 THEN 'Mac' || (i - 10) WHEN i < 20 THEN 'IP' || (i - 16)
            ELSE CASE i WHEN 20 THEN 'ASDU_104' WHEN 21 THEN 'k_104' WHEN 22 THEN 'w_104' WHEN 23 THEN 't1_104'
                        WHEN 24 THEN 't2_104' ELSE 't3_104' END END,
            CASE WHEN i < 20 THEN 1 ELSE 2 END
        FROM n, (SELECT 1 AS Port UNION ALL SELECT 2) AS p),
    rs(Name, Size) AS (
        SELECT 'COM_' || p.Port || 'RS485_' || CASE i WHEN 0 THEN 'OnOff' WHEN 1 THEN 'Protocol' WHEN 2 THEN 'Speed'
            WHEN 3 THEN 'Parite' WHEN 4 THEN 'StopBit' WHEN 5 THEN 'Adres_ModBus' WHEN 6 THEN 'Adres_103'
            ELSE 'E5h_103' END, 1
        FROM n, (SELECT 2 AS Port UNION ALL SELECT 3) AS p WHERE i < 8),
    ntp(Name, Size) AS (
        SELECT CASE WHEN i = 0 THEN 'COM_NTP_OnOff'
                    WHEN i < 13 THEN 'COM_NTP_' || ((i - 1) / 4 + 1) || 'S_IP' || ((i - 1) % 4)
                    WHEN i = 13 THEN 'COM_NTP_TimeZone_Sign' WHEN i = 14 THEN 'COM_NTP_TimeZone_Offset'
                    WHEN i = 15 THEN 'COM_NTP_Summer' ELSE 'COM_NTP_TimeSync' END,
               CASE WHEN i = 16 THEN 2 ELSE 1 END
        FROM n WHERE i < 17),
    offs(Name, Size) AS (
        SELECT 'COM_Virtual_Offset_' || CASE i WHEN 0 THEN 'DI' WHEN 1 THEN 'KL' WHEN 2 THEN 'VD' WHEN 3 THEN 'TU'
            WHEN 4 THEN 'TUVV' WHEN 5 THEN 'OscilStart' WHEN 6 THEN 'ProtWork' WHEN 7 THEN 'ProtStart'
            WHEN 8 THEN 'Kvit' WHEN 9 THEN 'TeleMeas' ELSE 'Log' END, 2
        FROM n WHERE i < 11),
    settings(Name, Size) AS (SELECT * FROM eth UNION ALL SELECT * FROM rs UNION ALL SELECT * FROM ntp
                             UNION ALL SELECT * FROM offs)
INSERT INTO RegData (RegName, EmulData, Emul, DevUst_Com) SELECT Name, zeroblob(Size), 1, 1 FROM settings;
INSERT INTO RegData (RegName, EmulData, Emul) VALUES
    ('COM_103_FuncType', X'00', 1), ('COM_103_DevName', zeroblob(8), 1),
    ('COM_103_Watch_DI', zeroblob(6), 1), ('COM_103_Watch_KL', zeroblob(5), 1),
    ('COM_103_Query_DI', zeroblob(6), 1), ('COM_103_Query_KL', zeroblob(5), 1);
-- RS-485 port 2 on, Modbus RTU at 115200 baud, no parity, one stop bit, address 5; Ethernet port 1 on
-- with IEC 61850 at 192.168.0.10.
UPDATE RegData SET EmulData = CASE RegName
        WHEN 'COM_2RS485_OnOff' THEN X'01' WHEN 'COM_2RS485_Speed' THEN X'04'
        WHEN 'COM_2RS485_Adres_ModBus' THEN X'05' WHEN 'COM_2RS485_Adres_103' THEN X'01'
        WHEN 'COM_1Ether_OnOff' THEN X'01'
        WHEN 'COM_1Ether_IP0' THEN X'C0' WHEN 'COM_1Ether_IP1' THEN X'A8' WHEN 'COM_1Ether_IP3' THEN X'0A'
        WHEN 'COM_1Ether_Mask0' THEN X'FF' WHEN 'COM_1Ether_Mask1' THEN X'FF' WHEN 'COM_1Ether_Mask2' THEN X'FF'
        WHEN 'COM_1Ether_Gateway0' THEN X'C0' WHEN 'COM_1Ether_Gateway1' THEN X'A8'
        WHEN 'COM_1Ether_Gateway3' THEN X'01'
        WHEN 'COM_1Ether_Mac1' THEN X'1A' WHEN 'COM_1Ether_Mac2' THEN X'2B' WHEN 'COM_1Ether_Mac3' THEN X'3C'
        WHEN 'COM_1Ether_Mac4' THEN X'4D' WHEN 'COM_1Ether_Mac5' THEN X'5E'
        WHEN 'COM_1Ether_ASDU_104' THEN X'0001' WHEN 'COM_1Ether_k_104' THEN X'000C'
        WHEN 'COM_1Ether_w_104' THEN X'0008' WHEN 'COM_1Ether_t1_104' THEN X'000F'
        WHEN 'COM_1Ether_t2_104' THEN X'000A' WHEN 'COM_1Ether_t3_104' THEN X'0014'
        ELSE EmulData END
    WHERE RegName LIKE 'COM_2RS485_%' OR RegName LIKE 'COM_1Ether_%';
-- What the initialisation writes besides factory settings: the default gateway address of port 1 and
-- 38400 baud on RS-485 port 2.
UPDATE RegData SET DevUst_ComDefault = 1, DevUstData = CASE RegName
        WHEN 'COM_1Ether_IP0' THEN X'C0' WHEN 'COM_1Ether_IP1' THEN X'A8' WHEN 'COM_1Ether_IP2' THEN X'00'
        WHEN 'COM_1Ether_IP3' THEN X'FE' ELSE X'02' END
    WHERE RegName IN ('COM_1Ether_IP0', 'COM_1Ether_IP1', 'COM_1Ether_IP2', 'COM_1Ether_IP3', 'COM_2RS485_Speed');
INSERT INTO Storage (Section, "Key", Value) VALUES
    ('ComInit_103_104', 'DevName', 'KV610'),
    ('ComInit_103_104', 'DevFunction', '162');
COMMIT;
