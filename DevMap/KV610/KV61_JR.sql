-- The KV61-JR model, after KV610_Base.sql: identification as the family's test model, the ratios and
-- general settings, breaker control, oscillograph and journal masks, the LEDs, the user names, the
-- settings of the four setting groups, the inputs and the relays.
-- The relay's register map is not published: the address plan below stands in for it until it is
-- confirmed. Blocks: identification 0-38; general settings 64-89; breaker, oscillograph and journals from
-- 96; the five LED registers 0x1F0; LED n 0x200 + 0x20 (n - 1); user names 0x800, 8 apart; function F's
-- stage n of group g 4096 g + F's offset + stride (n - 1); input n 0x5000 + 0x40 (n - 1); relay n
-- 0x6000 + 0x100 (n - 1). Inside a block the registers follow in order, each taking as many registers as
-- its bytes need.
PRAGMA encoding = 'UTF-8';
BEGIN TRANSACTION;
-- Firmware above 103 keeps its settings image under a status column of its own.
ALTER TABLE RegData ADD COLUMN DevUst_103 INTEGER NOT NULL DEFAULT 0;
INSERT INTO Storage (Section, "Key", Value) VALUES ('Model', 'Version', '6');
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('INFO_DEVNAME', 0, -1, 3, 0, 2, 8, 'str', '', 'Наименование устройства', 'Device name', 'Найменування пристрою'),
    ('INFO_COD', 8, -1, 3, 16, 2, 4, 'none', '', 'Спецификация', 'Specification', 'Специфікація'),
    ('INFO_SN', 12, -1, 3, 0, 2, 2, 'none', '', 'Серийный номер', 'Serial number', 'Серійний номер'),
    ('INFO_VERCPU', 14, -1, 3, 16, 2, 1, 'num', 'NUM_VER', 'Версия ПО CPU', 'CPU software', 'Версія ПЗ CPU'),
    ('INFO_VERAI', 15, -1, 3, 16, 2, 1, 'num', 'NUM_VER', 'Версия ПО аналоговой платы', 'Analog board software', 'Версія ПЗ аналогової плати'),
    ('INFO_VERPW', 16, -1, 3, 16, 2, 1, 'num', 'NUM_VER', 'Версия ПО платы питания', 'Power board software', 'Версія ПЗ плати живлення'),
    ('INFO_INITFLAG', 17, -1, 3, 16, 2, 1, 'none', '', 'Флаг инициализации', 'Initialisation flag', 'Прапор ініціалізації'),
    ('INFO_UstInfo', 18, -1, 3, 16, 2, 1, 'none', '', 'Активная группа уставок', 'Active settings group', 'Активна група уставок'),
    ('UST_ToAI_TCCGr', 19, -1, 3, 16, 2, 1, 'none', '', 'Группа уставок', 'Settings group', 'Група уставок'),
    ('SET_STATION', 20, -1, 3, 16, 2, 8, 'str', '', 'Подстанция', 'Substation', 'Підстанція'),
    ('SET_LINK', 28, -1, 3, 16, 2, 8, 'str', '', 'Присоединение', 'Feeder', 'Приєднання'),
    ('SET_PSWD', 36, -1, 3, 16, 2, 1, 'num', 'NUM_PSWD', 'Пароль', 'Password', 'Пароль'),
    ('MB_VERDI12', 37, -1, 3, 16, 2, 1, 'list', 'fPODI', 'Версия платы входов %', 'Input board %', 'Версія плати входів %'),
    ('MB_VERDI34', 38, -1, 3, 16, 2, 1, 'list', 'fPODI', 'Версия платы входов %', 'Input board %', 'Версія плати входів %');

-- LEDs 1-14: reset, then what lights the LED.

-- Registers placed one after another: Ord gives the order inside a block, Cnt the registers each takes.
CREATE TEMP TABLE JRSeq (Block INTEGER, Ord INTEGER, Name TEXT, Chan INTEGER, VT TEXT, TN TEXT, Cnt INTEGER,
                         Ru TEXT, En TEXT, Ua TEXT);
-- Block 1 from 64: ratios and general settings.
INSERT INTO JRSeq VALUES
    (1, 1, 'UST_ToAI_KT_KTT', -1, 'num', 'tnKT', 1, 'Коэффициент ТТ', 'CT ratio', 'Коефіцієнт ТС'),
    (1, 2, 'UST_ToAI_KT_KTT0', -1, 'num', 'tnKT', 1, 'Коэффициент ТТНП', 'Residual CT ratio', 'Коефіцієнт ТСНП'),
    (1, 3, 'UST_ToAI_KT_KTN', -1, 'num', 'tnKT', 1, 'Коэффициент ТН', 'VT ratio', 'Коефіцієнт ТН'),
    (1, 4, 'UST_ToAI_KT_KTN0', -1, 'num', 'tnKT', 1, 'Коэффициент ТННП', 'Residual VT ratio', 'Коефіцієнт ТННП'),
    (1, 5, 'UST_ToAI_KT_KTNcx', -1, 'num', 'tnKT', 1, 'Коэффициент ТН синхронизации', 'Synchronising VT ratio', 'Коефіцієнт ТН синхронізації'),
    (1, 6, 'SysData_KtnDivKtt', -1, 'num', 'tnKT', 1, 'КТН / КТТ', 'VT / CT ratio', 'КТН / КТС'),
    (1, 7, 'SysData_Ktn0DivKtt', -1, 'num', 'tnKT', 1, 'КТННП / КТТ', 'Residual VT / CT ratio', 'КТННП / КТС'),
    (1, 8, 'UST_ToAI_GYST', -1, 'num', 'tnGYST', 1, 'Гистерезис', 'Hysteresis', 'Гістерезис'),
    (1, 9, 'UST_ToAI_AddFags', -1, 'bit', 'bfAddFlags', 1, 'Дополнительные флаги', 'Additional flags', 'Додаткові прапори'),
    (1, 10, 'UST_ResolutionTC', -1, 'bit', 'bfResolutionTC', 1, 'Разрешение ТУ', 'Telecontrol permission', 'Дозвіл ТК'),
    (1, 11, 'UST_KVT_Input', -1, 'list', 'lstsOffDIs', 1, 'Вход квитирования', 'Acknowledgement input', 'Вхід квитування'),
    (1, 12, 'UST_NextMenuInput', -1, 'list', 'lstsOffDIs', 1, 'Вход листания меню', 'Menu paging input', 'Вхід гортання меню'),
    (1, 13, 'UST_CGroup_GRP', -1, 'list', 'lstCGroup', 1, 'Группа уставок', 'Settings group', 'Група уставок'),
    (1, 14, 'UST_CGroup_Inp_A', 0, 'list', 'lstsDIs', 1, 'Вход A выбора группы', 'Group selection input A', 'Вхід A вибору групи'),
    (1, 15, 'UST_CGroup_Inp_B', 1, 'list', 'lstsDIs', 1, 'Вход B выбора группы', 'Group selection input B', 'Вхід B вибору групи'),
    (1, 16, 'UST_OSC_TZAP', -1, 'num', 'tnOscT', 1, 'Время записи, мс', 'Record time, ms', 'Час запису, мс'),
    (1, 17, 'UST_ToAI_BNN1_Mode', -1, 'bit', 'bfBNN1Mode', 1, 'Режим БНН', 'VTS mode', 'Режим БНН'),
    (1, 18, 'UST_ToAI_BNN1_DI', -1, 'list', 'lstsOffDIs', 1, 'Вход БНН', 'VTS input', 'Вхід БНН'),
    (1, 19, 'UST_ToAI_BNN1_Unb', -1, 'num', 'tnU', 1, 'Напряжение небаланса, В', 'Unbalance voltage, V', 'Напруга небалансу, В'),
    (1, 20, 'UST_ToAI_BNN1_U1', -1, 'num', 'tnU', 1, 'Напряжение прямой последовательности, В', 'Positive-sequence voltage, V', 'Напруга прямої послідовності, В'),
    (1, 21, 'UST_ToAI_BNN1_I1min', -1, 'num', 'tnI', 1, 'Ток мин., А', 'Current min, A', 'Струм мін., А'),
    (1, 22, 'UST_ToAI_BNN1_I1max', -1, 'num', 'tnI', 1, 'Ток макс., А', 'Current max, A', 'Струм макс., А'),
    (1, 23, 'UST_ToAI_BNN1_I2', -1, 'num', 'tnI', 1, 'Ток обратной последовательности, А', 'Negative-sequence current, A', 'Струм зворотної послідовності, А'),
    (1, 24, 'UST_ToAI_BNN1_U2', -1, 'num', 'tnU', 1, 'Напряжение обратной последовательности, В', 'Negative-sequence voltage, V', 'Напруга зворотної послідовності, В'),
    (1, 25, 'UST_NCV_Mode', -1, 'bit', 'bfNCVMode', 1, 'Режим НЦЭВО', 'Breaker circuit check mode', 'Режим НЦЕВВ'),
    (1, 26, 'UST_NCV_Tsr', -1, 'num', 'tnT', 1, 'Время срабатывания НЦЭВО, с', 'Breaker circuit check delay, s', 'Час спрацювання НЦЕВВ, с');
-- Block 2 from 96: breaker control, then the oscillograph, event-journal and alarm-journal masks.
INSERT INTO JRSeq VALUES
    (2, 1, 'UST_CVV_RPV', -1, 'list', 'lstsOffDIsPN', 1, 'РПВ', 'Breaker closed input', 'РПВ'),
    (2, 2, 'UST_CVV_RPO', -1, 'list', 'lstsOffDIsPN', 1, 'РПО', 'Breaker open input', 'РПО'),
    (2, 3, 'UST_CVV_ON_DI', -1, 'list', 'lstsOffDIs', 1, 'Включение от DI', 'Close by input', 'Увімкнення від DI'),
    (2, 4, 'UST_CVV_ON_Ss', -1, 'bit', 'bfsCVVOn', 1, 'Включение от сигналов', 'Close by signals', 'Увімкнення від сигналів'),
    (2, 5, 'UST_CVV_ON_fLockDI', -1, 'list', 'lstsOffDIs', 1, 'Блокировка включения 1', 'Closing block 1', 'Блокування увімкнення 1'),
    (2, 6, 'UST_CVV_ON_sLockDI', -1, 'list', 'lstsOffDIs', 1, 'Блокировка включения 2', 'Closing block 2', 'Блокування увімкнення 2'),
    (2, 7, 'UST_CVV_OFF_DI', -1, 'list', 'lstsOffDIs', 1, 'Отключение от DI', 'Trip by input', 'Вимкнення від DI'),
    (2, 8, 'UST_CVV_OFF_Ss', -1, 'bit', 'bfsCVVOff', 1, 'Отключение от сигналов', 'Trip by signals', 'Вимкнення від сигналів'),
    (2, 9, 'UST_CVV_ErrOFF_DI', -1, 'list', 'lstsOffDIs', 1, 'Аварийное отключение от DI', 'Emergency trip by input', 'Аварійне вимкнення від DI'),
    (2, 10, 'UST_CVV_ErrOFF_OnWAlg_DFs', -1, 'bit', 'bfsDFs', 1, 'Аварийное отключение от Д.Ф.', 'Emergency trip by DF', 'Аварійне вимкнення від Д.Ф.'),
    (2, 11, 'UST_CVV_ErrOFF_OnWAlg_PRs_B1', -1, 'bit', 'bftProtectionsB1', 1, 'Аварийное отключение от защит 1', 'Emergency trip by protections 1', 'Аварійне вимкнення від захистів 1'),
    (2, 12, 'UST_CVV_ErrOFF_OnWAlg_PRs_B2', -1, 'bit', 'bftProtectionsB2', 1, 'Аварийное отключение от защит 2', 'Emergency trip by protections 2', 'Аварійне вимкнення від захистів 2'),
    (2, 13, 'UST_CVV_ErrOFF_OnWAlg_PRs_B3', -1, 'bit', 'bftProtectionsB3', 1, 'Аварийное отключение от защит 3', 'Emergency trip by protections 3', 'Аварійне вимкнення від захистів 3'),
    (2, 14, 'UST_CVV_Mode', -1, 'list', 'lstCVVMode', 1, 'Режим КС', 'Synchronism check mode', 'Режим КС'),
    (2, 15, 'UST_OSC_StOnDI', -1, 'bit', 'Osc_bfsDIs_State', 3, 'Пуск от DI', 'Start by inputs', 'Пуск від DI'),
    (2, 16, 'UST_OSC_StOnPAlg_DFs', -1, 'bit', 'bfsDFs', 1, 'Пуск от пуска Д.Ф.', 'Start by DF start', 'Пуск від пуску Д.Ф.'),
    (2, 17, 'UST_OSC_StOnPAlg_PRs_B1', -1, 'bit', 'bftProtectionsB1', 1, 'Пуск от пуска защит 1', 'Start by protection start 1', 'Пуск від пуску захистів 1'),
    (2, 18, 'UST_OSC_StOnPAlg_PRs_B2', -1, 'bit', 'bftProtectionsB2', 1, 'Пуск от пуска защит 2', 'Start by protection start 2', 'Пуск від пуску захистів 2'),
    (2, 19, 'UST_OSC_StOnPAlg_PRs_B3', -1, 'bit', 'bftProtectionsB3', 1, 'Пуск от пуска защит 3', 'Start by protection start 3', 'Пуск від пуску захистів 3'),
    (2, 20, 'UST_OSC_StOnWAlg_DFs', -1, 'bit', 'bfsDFs', 1, 'Пуск от работы Д.Ф.', 'Start by DF operation', 'Пуск від роботи Д.Ф.'),
    (2, 21, 'UST_OSC_StOnWAlg_PRs_B1', -1, 'bit', 'bftProtectionsB1', 1, 'Пуск от работы защит 1', 'Start by protection operation 1', 'Пуск від роботи захистів 1'),
    (2, 22, 'UST_OSC_StOnWAlg_PRs_B2', -1, 'bit', 'bftProtectionsB2', 1, 'Пуск от работы защит 2', 'Start by protection operation 2', 'Пуск від роботи захистів 2'),
    (2, 23, 'UST_OSC_StOnWAlg_PRs_B3', -1, 'bit', 'bftProtectionsB3', 1, 'Пуск от работы защит 3', 'Start by protection operation 3', 'Пуск від роботи захистів 3'),
    (2, 24, 'UST_OSC_StOnWAlg_PRs_B4', -1, 'bit', 'bftProtectionsB4', 1, 'Пуск от работы защит 4', 'Start by protection operation 4', 'Пуск від роботи захистів 4'),
    (2, 25, 'UST_LogEvent_MaskDI', -1, 'bit', 'bfsDIsVV', 3, 'События DI', 'Input events', 'Події DI'),
    (2, 26, 'UST_LogEvent_MaskKL', -1, 'bit', 'bfsKLs', 3, 'События KL', 'Relay events', 'Події KL'),
    (2, 27, 'UST_LogEvent_MaskPAlg_DFs', -1, 'bit', 'bfsDFs', 1, 'Пуск Д.Ф.', 'DF start', 'Пуск Д.Ф.'),
    (2, 28, 'UST_LogEvent_MaskPAlg_PRs_B1', -1, 'bit', 'bftProtectionsB1', 1, 'Пуск защит 1', 'Protection start 1', 'Пуск захистів 1'),
    (2, 29, 'UST_LogEvent_MaskPAlg_PRs_B2', -1, 'bit', 'bftProtectionsB2', 1, 'Пуск защит 2', 'Protection start 2', 'Пуск захистів 2'),
    (2, 30, 'UST_LogEvent_MaskPAlg_PRs_B3', -1, 'bit', 'bftProtectionsB3', 1, 'Пуск защит 3', 'Protection start 3', 'Пуск захистів 3'),
    (2, 31, 'UST_LogEvent_MaskAlg_DFs', -1, 'bit', 'bfsDFs', 1, 'Работа Д.Ф.', 'DF operation', 'Робота Д.Ф.'),
    (2, 32, 'UST_LogEvent_MaskAlg_PRs_B1', -1, 'bit', 'bftProtectionsB1', 1, 'Работа защит 1', 'Protection operation 1', 'Робота захистів 1'),
    (2, 33, 'UST_LogEvent_MaskAlg_PRs_B2', -1, 'bit', 'bftProtectionsB2', 1, 'Работа защит 2', 'Protection operation 2', 'Робота захистів 2'),
    (2, 34, 'UST_LogEvent_MaskAlg_PRs_B3', -1, 'bit', 'bftProtectionsB3', 1, 'Работа защит 3', 'Protection operation 3', 'Робота захистів 3'),
    (2, 35, 'UST_LogEvent_MaskAlg_PRs_B4', -1, 'bit', 'bftProtectionsB4', 1, 'Работа защит 4', 'Protection operation 4', 'Робота захистів 4'),
    (2, 36, 'UST_LogEvent_MaskAIInfo_B1', -1, 'bit', 'bfsBlocks', 1, 'Срабатывание блокировок', 'Blocking operation', 'Спрацювання блокувань'),
    (2, 37, 'UST_LogFl_MaskAlg_DFs', -1, 'bit', 'bfsDFs', 1, 'Работа Д.Ф.', 'DF operation', 'Робота Д.Ф.'),
    (2, 38, 'UST_LogFl_MaskAlg_PRs_B1', -1, 'bit', 'bftProtectionsB1', 1, 'Работа защит 1', 'Protection operation 1', 'Робота захистів 1'),
    (2, 39, 'UST_LogFl_MaskAlg_PRs_B2', -1, 'bit', 'bftProtectionsB2', 1, 'Работа защит 2', 'Protection operation 2', 'Робота захистів 2'),
    (2, 40, 'UST_LogFl_MaskAlg_PRs_B3', -1, 'bit', 'bftProtectionsB3', 1, 'Работа защит 3', 'Protection operation 3', 'Робота захистів 3'),
    (2, 41, 'UST_LogFl_MaskAlg_PRs_B4', -1, 'bit', 'bftProtectionsB4', 1, 'Работа защит 4', 'Protection operation 4', 'Робота захистів 4');
-- Block 3 from 0x1F0: what the sixteen LEDs share.
INSERT INTO JRSeq VALUES
    (3, 1, 'UST_VDs_ModeVD', -1, 'bit', 'bfVDModes', 1, 'Режимы VD', 'LED modes', 'Режими VD'),
    (3, 2, 'UST_VDs_ColorVD', -1, 'bit', 'bfVDColors', 1, 'Цвета VD', 'LED colours', 'Кольори VD'),
    (3, 3, 'UST_VDs_OffKVT', -1, 'bit', 'bfsVDs', 1, 'Сброс квитированием', 'Reset by acknowledgement', 'Скидання квитуванням'),
    (3, 4, 'UST_VDs_OffByOnVV', -1, 'bit', 'bfsVDs', 1, 'Сброс включением ВВ', 'Reset by breaker closing', 'Скидання увімкненням ВВ'),
    (3, 5, 'UST_VDs_OffByOffVV', -1, 'bit', 'bfsVDs', 1, 'Сброс отключением ВВ', 'Reset by breaker tripping', 'Скидання вимкненням ВВ');
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
SELECT Name, CASE Block WHEN 1 THEN 64 WHEN 2 THEN 96 ELSE 496 END
             + SUM(Cnt) OVER (PARTITION BY Block ORDER BY Ord) - Cnt,
       Chan, 3, 16, 2, Cnt, VT, TN, Ru, En, Ua
FROM JRSeq;

-- The functions' names in captions.
CREATE TEMP TABLE JRFuncNames (Code TEXT PRIMARY KEY, Ru TEXT, En TEXT, Ua TEXT);
INSERT INTO JRFuncNames VALUES
    ('OZ', 'ОЗ', 'Distance/overcurrent', 'ОЗ'), ('ZNZ', 'ЗНЗ', 'Earth fault', 'ЗНЗ'),
    ('OBR', 'ОБР', 'Broken conductor', 'ОБР'), ('ZN', 'ЗН', 'Voltage', 'ЗН'), ('UROV', 'УРОВ', 'Breaker failure', 'ПРВВ'),
    ('APV', 'АПВ', 'Auto-reclose', 'АПВ'), ('MTZ', 'МТЗ', 'Overcurrent', 'МСЗ'), ('ZC', 'ЗЧ', 'Frequency', 'ЗЧ'),
    ('retZC', 'ЗЧ', 'Frequency', 'ЗЧ'), ('ACHR', 'АЧР', 'UFLS', 'АЧР'), ('CAPV', 'ЧАПВ', 'UFLS reclose', 'ЧАПВ'),
    ('DF', 'Д.Ф.', 'L.F.', 'Д.Ф.'), ('BNN', 'БНН', 'VTS', 'БНН'), ('KC', 'КС', 'Synchronism check', 'КС');
-- Stage lists: function, stages.
CREATE TEMP TABLE JRStages (Code TEXT, Stage INTEGER);
INSERT INTO JRStages
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 8)
SELECT f.Code, n.k FROM n, (SELECT 'OZ' AS Code, 8 AS Cnt UNION ALL SELECT 'ZNZ', 4 UNION ALL SELECT 'OBR', 2
    UNION ALL SELECT 'ZN', 2 UNION ALL SELECT 'UROV', 2 UNION ALL SELECT 'APV', 2 UNION ALL SELECT 'MTZ', 2
    UNION ALL SELECT 'ZC', 2 UNION ALL SELECT 'retZC', 2 UNION ALL SELECT 'ACHR', 2 UNION ALL SELECT 'CAPV', 2
    UNION ALL SELECT 'DF', 8) AS f
WHERE n.k <= f.Cnt;

-- LEDs 1-16: reset, then what lights the LED.
CREATE TEMP TABLE JRVDRegs (Off INTEGER, Suffix TEXT, VT TEXT, TN TEXT);
CREATE TEMP TABLE JRVDCaptions (Suffix TEXT PRIMARY KEY, Ru TEXT, En TEXT, Ua TEXT);
INSERT INTO JRVDCaptions VALUES
    ('OFF_DI', 'Сброс по DI', 'Reset by DI', 'Скидання за DI'), ('OFF_PuskDF', 'Сброс по Д.Ф.', 'Reset by L.F.', 'Скидання за Д.Ф.'),
    ('ON_DIs_B1', 'Входы 1-8', 'Inputs 1-8', 'Входи 1-8'), ('ON_DIs_B2', 'Входы 9-16', 'Inputs 9-16', 'Входи 9-16'),
    ('ON_DIs_B3', 'Входы 17-24', 'Inputs 17-24', 'Входи 17-24'), ('ON_DIs_B4', 'Входы 25-32', 'Inputs 25-32', 'Входи 25-32'),
    ('ON_DIs_B5', 'Входы 33-40', 'Inputs 33-40', 'Входи 33-40'), ('ON_DIs_B6', 'Входы 41-44', 'Inputs 41-44', 'Входи 41-44'),
    ('ON_Pusk_DFs', 'Пуск Д.Ф.', 'L.F. start', 'Пуск Д.Ф.'),
    ('ON_Pusk_PRs_B1', 'Пуск защит 1', 'Protection start 1', 'Пуск захистів 1'),
    ('ON_Pusk_PRs_B2', 'Пуск защит 2', 'Protection start 2', 'Пуск захистів 2'),
    ('ON_Pusk_PRs_B3', 'Пуск защит 3', 'Protection start 3', 'Пуск захистів 3'),
    ('ON_Working_DFs', 'Работа Д.Ф.', 'L.F. operation', 'Робота Д.Ф.'),
    ('ON_Working_PRs_B1', 'Работа защит 1', 'Protection operation 1', 'Робота захистів 1'),
    ('ON_Working_PRs_B2', 'Работа защит 2', 'Protection operation 2', 'Робота захистів 2'),
    ('ON_Working_PRs_B3', 'Работа защит 3', 'Protection operation 3', 'Робота захистів 3'),
    ('ON_Working_PRs_B4', 'Работа защит 4', 'Protection operation 4', 'Робота захистів 4'),
    ('ON_AcceWP_B1', 'Ускорение 1', 'Acceleration 1', 'Прискорення 1'), ('ON_AcceWP_B2', 'Ускорение 2', 'Acceleration 2', 'Прискорення 2'),
    ('ON_AcceWP_B3', 'Ускорение 3', 'Acceleration 3', 'Прискорення 3'), ('ON_VV', 'Выключатель', 'Breaker', 'Вимикач');
INSERT INTO JRVDRegs VALUES
    (0, 'OFF_DI', 'list', 'lstsOffDIs'), (1, 'OFF_PuskDF', 'bit', 'bfsDFs'),
    (2, 'ON_DIs_B1', 'bit', 'bfsDIsB1'), (3, 'ON_DIs_B2', 'bit', 'bfsDIsB2'), (4, 'ON_DIs_B3', 'bit', 'bfsDIsB3'),
    (5, 'ON_DIs_B4', 'bit', 'bfsDIsB4'), (6, 'ON_DIs_B5', 'bit', 'bfsDIsB5'), (7, 'ON_DIs_B6', 'bit', 'bfsDIsB6'),
    (8, 'ON_Pusk_DFs', 'bit', 'bfsDFs'), (9, 'ON_Pusk_PRs_B1', 'bit', 'bftProtectionsB1'),
    (10, 'ON_Pusk_PRs_B2', 'bit', 'bftProtectionsB2'), (11, 'ON_Pusk_PRs_B3', 'bit', 'bftProtectionsB3'),
    (12, 'ON_Working_DFs', 'bit', 'bfsDFs'), (13, 'ON_Working_PRs_B1', 'bit', 'bftProtectionsB1'),
    (14, 'ON_Working_PRs_B2', 'bit', 'bftProtectionsB2'), (15, 'ON_Working_PRs_B3', 'bit', 'bftProtectionsB3'),
    (16, 'ON_Working_PRs_B4', 'bit', 'bftProtectionsB4'), (17, 'ON_AcceWP_B1', 'bit', 'bftProtectionsB1'),
    (18, 'ON_AcceWP_B2', 'bit', 'bftProtectionsB2'), (19, 'ON_AcceWP_B3', 'bit', 'bftProtectionsB3'),
    (20, 'ON_VV', 'bit', 'bfsVV');
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 16)
SELECT printf('UST_VDs_VD%02d_%s', n.k, r.Suffix), 512 + (n.k - 1) * 32 + r.Off, n.k, 3, 16, 2, 1, r.VT, r.TN,
       c.Ru, c.En, c.Ua
FROM n, JRVDRegs AS r JOIN JRVDCaptions AS c ON c.Suffix = r.Suffix;

-- User names from 0x800: inputs, relays, DFs and the stages of the functions, 8 registers each.
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 44),
     names(Ord, Name, Ru, En) AS (
         SELECT k, printf('UseNameAlg_DI%02d', k), printf('Имя DI%02d', k), printf('Name DI%02d', k) FROM n
         UNION ALL SELECT 100 + k, printf('UseNameAlg_KL%02d', k), printf('Имя KL%02d', k), printf('Name KL%02d', k)
                   FROM n WHERE k <= 40
         UNION ALL SELECT 200 + s.Stage + 10 * o.Pos, 'UseNameAlg_' || s.Code || s.Stage, 'Имя ' || f.Ru || ' ' || s.Stage,
                          'Name ' || s.Code || ' ' || s.Stage
                   FROM JRStages AS s JOIN JRFuncNames AS f ON f.Code = s.Code
                   JOIN (SELECT 'DF' AS Code, 0 AS Pos UNION ALL SELECT 'OZ', 1 UNION ALL SELECT 'ZNZ', 2
                         UNION ALL SELECT 'OBR', 3 UNION ALL SELECT 'ZN', 4 UNION ALL SELECT 'UROV', 5
                         UNION ALL SELECT 'ACHR', 6 UNION ALL SELECT 'APV', 7 UNION ALL SELECT 'CAPV', 8
                         UNION ALL SELECT 'MTZ', 9 UNION ALL SELECT 'ZC', 10) AS o ON o.Code = s.Code)
SELECT Name, 2048 + 8 * (ROW_NUMBER() OVER (ORDER BY Ord) - 1), -1, 3, 16, 2, 8, 'str', '', Ru, En, Ru FROM names;

-- The settings of setting groups 1-4: function F's stage n at 4096 g + F's offset + stride (n - 1) + k,
-- k the register's place in the function's list. Prefix holds "%d" for the stage. Captions: "<function
-- stage>: " and the tail's caption (SetTails; the tail itself without one), a DF's inputs "Вход nn".
CREATE TEMP TABLE JRSetFuncs (Code TEXT, Prefix TEXT, Off INTEGER, Stride INTEGER, Stages INTEGER, Caption TEXT,
                              CaptionEn TEXT, CaptionUa TEXT);
INSERT INTO JRSetFuncs VALUES
    ('OZ', 'ToAI_OZ%d_', 0, 32, 8, 'ОЗ %d', 'Distance/overcurrent %d', 'ОЗ %d'),
    ('ZNZ', 'ToAI_ZNZ%d_', 256, 16, 4, 'ЗНЗ %d', 'Earth fault %d', 'ЗНЗ %d'),
    ('MTZ', 'ToAI_MTZ%d_', 320, 16, 2, 'МТЗ %d', 'Overcurrent %d', 'МСЗ %d'),
    ('ZC', 'ToAI_ZC%d_', 352, 16, 2, 'ЗЧ %d', 'Frequency %d', 'ЗЧ %d'),
    ('OBR', 'ToAI_OBR%d_', 384, 16, 2, 'ОБР %d', 'Broken conductor %d', 'ОБР %d'),
    ('ZN', 'ToAI_ZN%d_', 416, 16, 2, 'ЗН %d', 'Voltage %d', 'ЗН %d'),
    ('DF', 'DF%d_', 448, 32, 8, 'Д.Ф. %d', 'L.F. %d', 'Д.Ф. %d'),
    ('APV', 'ToAI_APV%d_', 704, 16, 2, 'АПВ %d', 'Auto-reclose %d', 'АПВ %d'),
    ('ACHR', 'ACHR%d_', 736, 16, 2, 'АЧР %d/ЧАПВ %d', 'UFLS %d/UFLS reclose %d', 'АЧР %d/ЧАПВ %d'),
    ('UROV', 'ToAI_UROV%d_', 768, 16, 2, 'УРОВ %d', 'Breaker failure %d', 'ПРВВ %d'),
    ('KC', 'ToAI_KC_', 800, 0, 1, 'КС', 'Synchronism check', 'КС'),
    ('Common', 'ToAI_Common_', 816, 0, 1, 'Общие', 'Common', 'Загальні'),
    ('OMP', 'ToAI_', 832, 0, 1, 'ОМП', 'Fault location', 'ВМП');
-- Each function's distinct registers in list order; Bits: the highest bit its list uses (bit registers).
CREATE TEMP TABLE JRSetRegs (Code TEXT, K INTEGER, Tail TEXT, Bits INTEGER);
INSERT INTO JRSetRegs VALUES
    ('OZ', 0, 'Mode', NULL), ('OZ', 1, 'CH', NULL), ('OZ', 2, 'Zsrb', NULL), ('OZ', 3, 'K', NULL), ('OZ', 4, 'FL', 6),
    ('OZ', 5, 'Zsz', NULL), ('OZ', 6, 'Isrb', NULL), ('OZ', 7, 'Fms', NULL), ('OZ', 8, 'Fw', NULL), ('OZ', 9, 'T_Sr', NULL),
    ('OZ', 10, 'Tmtz', NULL), ('OZ', 11, 'T_VAU', NULL), ('OZ', 12, 'T_SrAU', NULL), ('OZ', 13, 'T_SrOU', NULL),
    ('OZ', 14, 'BlocBNN', NULL), ('OZ', 15, 'BlocU', NULL),
    ('ZNZ', 0, 'Mode', NULL), ('ZNZ', 1, 'IsrbL', NULL), ('ZNZ', 2, 'Zsrb', NULL), ('ZNZ', 3, 'K', NULL),
    ('ZNZ', 4, 'Isrb', NULL), ('ZNZ', 5, 'FL', 3), ('ZNZ', 6, 'Fms', NULL), ('ZNZ', 7, 'Fw', NULL), ('ZNZ', 8, 'T_Sr', NULL),
    ('ZNZ', 9, 'T_VAU', NULL), ('ZNZ', 10, 'T_SrAU', NULL), ('ZNZ', 11, 'T_SrOU', NULL), ('ZNZ', 12, '3Uo', NULL),
    ('MTZ', 0, 'Mode', 4), ('MTZ', 1, 'Tvau', NULL), ('MTZ', 2, 'TsrOU', NULL), ('MTZ', 3, 'Tau', NULL),
    ('MTZ', 4, 'Tsr', NULL), ('MTZ', 5, 'Imtz', NULL), ('MTZ', 6, 'Fms', NULL), ('MTZ', 7, 'Fw', NULL),
    ('MTZ', 8, 'TMode', NULL), ('MTZ', 9, 'BlocBNN', NULL), ('MTZ', 10, 'BlocU', NULL),
    ('ZC', 0, 'Mode', NULL), ('ZC', 1, 'Tsr', NULL), ('ZC', 2, 'Tret', NULL), ('ZC', 3, 'Fsr', NULL),
    ('ZC', 4, 'Fret', NULL), ('ZC', 5, 'BlocRPO', NULL),
    ('OBR', 0, 'Mode', NULL), ('OBR', 1, 'I2', NULL), ('OBR', 2, 'I2I1', NULL), ('OBR', 3, 'T_Sr', NULL),
    ('OBR', 4, 'FL', 0), ('OBR', 5, 'T_VAU', NULL), ('OBR', 6, 'T_SrAU', NULL), ('OBR', 7, 'T_SrOU', NULL),
    ('ZN', 0, 'Mode', NULL), ('ZN', 1, 'FL', 1), ('ZN', 2, 'U', NULL), ('ZN', 3, 'T_Sr', NULL), ('ZN', 4, 'T_VAU', NULL),
    ('ZN', 5, 'T_SrAU', NULL), ('ZN', 6, 'T_SrOU', NULL),
    ('APV', 0, 'PuskZ_PRs_B1', 7), ('APV', 1, 'PuskZ_PRs_B2', 7), ('APV', 2, 'PuskZ_PRs_B3', 1),
    ('APV', 3, 'PuskZ_DFs', 7), ('APV', 4, 'FL', 1), ('APV', 5, 'Treadi', NULL), ('APV', 6, 'TR1K', NULL),
    ('APV', 7, 'TR2K', NULL), ('APV', 8, 'BlocI', NULL), ('APV', 9, 'Ibl', NULL),
    ('ACHR', 0, 'ACHRDI', NULL), ('ACHR', 1, 'CAPVDI', NULL), ('ACHR', 2, 'Tsrb', NULL),
    ('UROV', 0, 'PuskI', NULL), ('UROV', 1, 'FL', 0), ('UROV', 2, 'PuskZ_PRs_B1', 7), ('UROV', 3, 'PuskZ_PRs_B2', 7),
    ('UROV', 4, 'PuskZ_PRs_B3', 1), ('UROV', 5, 'PuskZ_DFs', 7), ('UROV', 6, 'Isrb', NULL), ('UROV', 7, 'Tsr', NULL),
    ('KC', 0, 'Mode', 6), ('KC', 1, 'Ukon', NULL), ('KC', 2, 'Ukonsh', NULL), ('KC', 3, 'KLtoKON', NULL),
    ('KC', 4, 'KLtoKC', NULL), ('KC', 5, 'Ukc', NULL), ('KC', 6, 'Uminkc', NULL), ('KC', 7, 'fUcx', NULL),
    ('KC', 8, 'aUkc', NULL), ('KC', 9, 'Fkc', NULL), ('KC', 10, 'Twkc', NULL), ('KC', 11, 'DItoPKB', NULL),
    ('Common', 0, 'P2gI', NULL), ('Common', 1, 'T2gI', NULL), ('Common', 2, 'P2g3Io', NULL), ('Common', 3, 'T2g3Io', NULL),
    ('Common', 4, 'Zn', NULL), ('Common', 5, 'Fn', NULL), ('Common', 6, 'KRe', NULL), ('Common', 7, 'KIm', NULL),
    ('Common', 8, 'Uvmb', NULL), ('Common', 9, 'VMB', NULL),
    ('OMP', 0, 'OMP1_L', NULL), ('OMP', 1, 'OMP1_ZUD', NULL), ('OMP', 2, 'OMP2_L', NULL), ('OMP', 3, 'OMP2_ZUD', NULL),
    ('OMP', 4, 'OMP3_L', NULL), ('OMP', 5, 'OMP3_ZUD', NULL), ('OMP', 6, 'OMP4_L', NULL), ('OMP', 7, 'OMP4_ZUD', NULL),
    ('OMP', 8, 'OMP5_L', NULL), ('OMP', 9, 'OMP5_ZUD', NULL);
-- The DF functions: sixteen inputs, the two inversion words, mode and delay, then the inversion of every
-- input by its bit (c - 1 for input c).
INSERT INTO JRSetRegs
WITH RECURSIVE s(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM s WHERE k < 16)
SELECT 'DF', k - 1, printf('VS%02d', k), NULL FROM s
UNION ALL SELECT 'DF', 16, 'not01_06', 7 UNION ALL SELECT 'DF', 17, 'not09_16', 7
UNION ALL SELECT 'DF', 18, 'MODE', NULL UNION ALL SELECT 'DF', 19, 'TSRB', NULL UNION ALL SELECT 'DF', 20, 'not', 15;
-- Types by the register's tail.
CREATE TEMP VIEW JRSetTyped AS
SELECT r.Code, r.K, r.Tail, r.Bits,
       CASE WHEN r.Bits IS NOT NULL THEN 'bit'
            WHEN r.Tail IN ('Mode', 'CH', 'TMode', 'MODE', 'BlocBNN', 'BlocU', 'BlocRPO', 'KLtoKON', 'KLtoKC')
              OR r.Tail LIKE '%DI' OR r.Tail LIKE 'DIto%' OR r.Tail LIKE 'VS%' THEN 'list'
            ELSE 'num' END AS VT,
       CASE WHEN r.Bits IS NOT NULL AND r.Code = 'DF' THEN 'bfsDFInv'
            WHEN r.Tail = 'PuskZ_DFs' THEN 'bfsDFs'
            WHEN r.Tail LIKE 'PuskZ\_PRs\_B_' ESCAPE '\' THEN 'bftProtections' || substr(r.Tail, -2)
            WHEN r.Bits IS NOT NULL THEN 'bfSet' || r.Code || r.Tail
            WHEN r.Tail = 'Mode' AND r.Code IN ('OZ', 'ZNZ', 'OBR') THEN 'lst' || r.Code || 'Mode'
            WHEN r.Tail = 'Mode' THEN 'lstSetMode'
            WHEN r.Tail = 'CH' THEN 'lstOZCH'
            WHEN r.Tail = 'TMode' THEN 'lstMTZTMode'
            WHEN r.Tail = 'MODE' THEN 'lstDFMode'
            WHEN r.Tail IN ('BlocBNN', 'BlocU', 'BlocRPO') THEN 'lstBit'
            WHEN r.Tail IN ('KLtoKON', 'KLtoKC') THEN 'lstsOffKLs'
            WHEN r.Tail LIKE 'VS%' THEN CASE WHEN r.K < 4 THEN 'lstsOffDIs' WHEN r.K < 8 THEN 'lstsOffPRs' ELSE 'lstsOffKLs' END
            WHEN r.Tail LIKE '%DI' OR r.Tail LIKE 'DIto%' THEN 'lstsOffDIs'
            WHEN r.Tail LIKE 'Isrb%' OR r.Tail IN ('Imtz', 'I2', 'PuskI', 'Ibl', 'BlocI') THEN 'tnI'
            WHEN r.Tail IN ('Zsrb', 'Zsz', 'Zn') OR r.Tail LIKE '%ZUD' THEN 'tnZ'
            WHEN r.Tail IN ('K', 'KRe', 'KIm') THEN 'tnK'
            WHEN r.Tail IN ('Fms', 'Fw', 'Fn', 'Fkc') THEN 'tnAngle'
            WHEN r.Tail IN ('U', '3Uo', 'Uvmb', 'Ukon', 'Ukonsh', 'Ukc', 'Uminkc') THEN 'tnU'
            WHEN r.Tail IN ('Fsr', 'Fret') THEN 'tnF'
            WHEN r.Tail LIKE 'T%' THEN 'tnT'
            ELSE 'tnN' END AS TN
FROM JRSetRegs AS r;
-- The tails of this model's own settings (the shared ones are in KV610_SetTails.sql).
INSERT OR REPLACE INTO SetTails VALUES
    ('Imtz', 'Ток срабатывания, А', 'Pick-up current, A', 'Струм спрацювання, А'),
    ('U', 'Напряжение срабатывания, В', 'Pick-up voltage, V', 'Напруга спрацювання, В'),
    ('Zsrb', 'Сопротивление срабатывания, Ом', 'Pick-up impedance, Ohm', 'Опір спрацювання, Ом'),
    ('TMode', 'Характеристика времени', 'Time characteristic', 'Характеристика часу'),
    ('BlocBNN', 'Блокировка от БНН', 'Blocking by VTS', 'Блокування від БНН'),
    ('BlocU', 'Блокировка по напряжению', 'Blocking by voltage', 'Блокування за напругою'),
    ('BlocRPO', 'Блокировка по РПО', 'Blocking by breaker-open position', 'Блокування за РПВ'),
    ('BlocI', 'Блокировка по току', 'Blocking by current', 'Блокування за струмом'),
    ('Ibl', 'Ток блокировки, А', 'Blocking current, A', 'Струм блокування, А'),
    ('PuskI', 'Пуск по току', 'Start by current', 'Пуск за струмом'),
    ('Tvau', 'Время ввода ускорения, с', 'Acceleration input time, s', 'Час введення прискорення, с'),
    ('Tau', 'Время срабатывания при автоматическом ускорении, с', 'Operate time on automatic acceleration, s', 'Час спрацювання при автоматичному прискоренні, с'),
    ('TsrOU', 'Время срабатывания при оперативном ускорении, с', 'Operate time on manual acceleration, s', 'Час спрацювання при оперативному прискоренні, с'),
    ('Tret', 'Время возврата, с', 'Reset time, s', 'Час повернення, с'),
    ('Fsr', 'Частота срабатывания, Гц', 'Pick-up frequency, Hz', 'Частота спрацювання, Гц'),
    ('Fret', 'Частота возврата, Гц', 'Reset frequency, Hz', 'Частота повернення, Гц'),
    ('I2', 'Ток обратной последовательности, А', 'Negative-sequence current, A', 'Струм зворотної послідовності, А'),
    ('TR1K', 'Время 1-го цикла, с', 'First shot time, s', 'Час 1-го циклу, с'),
    ('TR2K', 'Время 2-го цикла, с', 'Second shot time, s', 'Час 2-го циклу, с'),
    ('Treadi', 'Время готовности, с', 'Readiness time, s', 'Час готовності, с'),
    ('Tsrb', 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с'),
    ('TSRB', 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с'),
    ('MODE', 'Логика', 'Logic', 'Логіка'),
    ('PuskZ_PRs_B1', 'Пуск от защит (слово 1)', 'Start from protections (word 1)', 'Пуск від захистів (слово 1)'),
    ('PuskZ_PRs_B2', 'Пуск от защит (слово 2)', 'Start from protections (word 2)', 'Пуск від захистів (слово 2)'),
    ('PuskZ_PRs_B3', 'Пуск от защит (слово 3)', 'Start from protections (word 3)', 'Пуск від захистів (слово 3)'),
    ('I2I1', 'Отношение I2/I1', 'I2/I1 ratio', 'Відношення I2/I1'),
    ('Tmtz', 'Время срабатывания МТЗ, с', 'Overcurrent operate time, s', 'Час спрацювання МСЗ, с'),
    ('3Uo', 'Напряжение 3U0, В', '3U0 voltage, V', 'Напруга 3U0, В'),
    ('CH', 'Характеристика срабатывания', 'Operating characteristic', 'Характеристика спрацювання'),
    ('K', 'Коэффициент формы характеристики', 'Characteristic shape factor', 'Коефіцієнт форми характеристики'),
    ('Zsz', 'Сопротивление смещения, Ом', 'Offset impedance, Ohm', 'Опір зміщення, Ом'),
    ('Fw', 'Ширина зоны по углу, град', 'Angular zone width, deg', 'Ширина зони за кутом, град'),
    ('IsrbL', 'Ток срабатывания нижний, А', 'Low pick-up current, A', 'Струм спрацювання нижній, А'),
    ('not01_06', 'Инверсия входов 1-8', 'Input inversion 1-8', 'Інверсія входів 1-8'),
    ('not09_16', 'Инверсия входов 9-16', 'Input inversion 9-16', 'Інверсія входів 9-16'),
    ('not', 'Инверсия входов', 'Input inversion', 'Інверсія входів'),
    ('Ukon', 'Напряжение отсутствия на линии, В', 'Dead line voltage, V', 'Напруга відсутності на лінії, В'),
    ('Ukonsh', 'Напряжение отсутствия на шинах, В', 'Dead bus voltage, V', 'Напруга відсутності на шинах, В'),
    ('KLtoKON', 'Реле контроля отсутствия напряжения', 'Dead voltage check relay', 'Реле контролю відсутності напруги'),
    ('KLtoKC', 'Реле контроля синхронизма', 'Synchronism check relay', 'Реле контролю синхронізму'),
    ('Ukc', 'Напряжение контроля синхронизма, В', 'Synchronism check voltage, V', 'Напруга контролю синхронізму, В'),
    ('Uminkc', 'Минимальное напряжение контроля синхронизма, В', 'Minimum synchronism check voltage, V', 'Мінімальна напруга контролю синхронізму, В'),
    ('fUcx', 'Допустимая разность частот', 'Permitted frequency difference', 'Допустима різниця частот'),
    ('aUkc', 'Допустимая разность напряжений', 'Permitted voltage difference', 'Допустима різниця напруг'),
    ('Fkc', 'Допустимая разность фаз, град', 'Permitted phase difference, deg', 'Допустима різниця фаз, град'),
    ('Twkc', 'Время контроля синхронизма, с', 'Synchronism check time, s', 'Час контролю синхронізму, с'),
    ('DItoPKB', 'Вход пуска контроля синхронизма', 'Synchronism check start input', 'Вхід пуску контролю синхронізму'),
    ('P2gI', 'Порог 2 гармоники в фазном токе', 'Second harmonic threshold, phase current', 'Поріг 2 гармоніки у фазному струмі'),
    ('T2gI', 'Время блокировки по 2 гармонике в фазном токе, с', 'Second harmonic blocking time, phase current, s', 'Час блокування за 2 гармонікою у фазному струмі, с'),
    ('P2g3Io', 'Порог 2 гармоники в токе 3I0', 'Second harmonic threshold, 3I0', 'Поріг 2 гармоніки у струмі 3I0'),
    ('T2g3Io', 'Время блокировки по 2 гармонике в токе 3I0, с', 'Second harmonic blocking time, 3I0, s', 'Час блокування за 2 гармонікою у струмі 3I0, с'),
    ('Zn', 'Сопротивление нагрузки, Ом', 'Load impedance, Ohm', 'Опір навантаження, Ом'),
    ('Fn', 'Угол нагрузки, град', 'Load angle, deg', 'Кут навантаження, град'),
    ('KRe', 'Коэффициент компенсации, активная часть', 'Residual compensation, real part', 'Коефіцієнт компенсації, активна частина'),
    ('KIm', 'Коэффициент компенсации, реактивная часть', 'Residual compensation, imaginary part', 'Коефіцієнт компенсації, реактивна частина'),
    ('Uvmb', 'Напряжение вольтметровой блокировки, В', 'Undervoltage blocking voltage, V', 'Напруга вольтметрового блокування, В'),
    ('VMB', 'Вольтметровая блокировка', 'Undervoltage blocking', 'Вольтметрове блокування');
-- The fault locator's five line sections: length and impedance per kilometre.
INSERT INTO SetTails
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 5)
SELECT printf('OMP%d_L', k), printf('Длина участка %d, км', k), printf('Section %d length, km', k), printf('Довжина ділянки %d, км', k) FROM n
UNION ALL
SELECT printf('OMP%d_ZUD', k), printf('Удельное сопротивление участка %d, Ом/км', k), printf('Section %d impedance, Ohm/km', k),
       printf('Питомий опір ділянки %d, Ом/км', k) FROM n;
INSERT INTO SetBits VALUES
    ('OZ', 'FL', 0, 'Автоматическое ускорение', 'Automatic acceleration', 'Автоматичне прискорення'),
    ('OZ', 'FL', 1, 'Оперативное ускорение', 'Manual acceleration', 'Оперативне прискорення'),
    ('OZ', 'FL', 2, 'Направленность', 'Directional', 'Спрямованість'),
    ('OZ', 'FL', 3, 'Блокировка при качаниях', 'Power swing blocking', 'Блокування при хитаннях'),
    ('OZ', 'FL', 4, 'Пуск УРОВ', 'Breaker failure start', 'Пуск ПРВВ'),
    ('OZ', 'FL', 5, 'Пуск АПВ', 'AR start', 'Пуск АПВ'),
    ('OZ', 'FL', 6, 'Действие на отключение', 'Trip', 'Дія на вимкнення'),
    ('ZNZ', 'FL', 0, 'Направленность', 'Directional', 'Спрямованість'),
    ('ZNZ', 'FL', 1, 'Автоматическое ускорение', 'Automatic acceleration', 'Автоматичне прискорення'),
    ('ZNZ', 'FL', 2, 'Оперативное ускорение', 'Manual acceleration', 'Оперативне прискорення'),
    ('ZNZ', 'FL', 3, 'Действие на отключение', 'Trip', 'Дія на вимкнення'),
    ('MTZ', 'Mode', 0, 'Ввод', 'Enabled', 'Введення'),
    ('MTZ', 'Mode', 1, 'Направленность', 'Directional', 'Спрямованість'),
    ('MTZ', 'Mode', 2, 'Пуск по напряжению', 'Voltage start', 'Пуск за напругою'),
    ('MTZ', 'Mode', 3, 'Автоматическое ускорение', 'Automatic acceleration', 'Автоматичне прискорення'),
    ('MTZ', 'Mode', 4, 'Оперативное ускорение', 'Manual acceleration', 'Оперативне прискорення'),
    ('OBR', 'FL', 0, 'Действие на отключение', 'Trip', 'Дія на вимкнення'),
    ('ZN', 'FL', 0, 'Минимальное напряжение', 'Undervoltage', 'Мінімальна напруга'),
    ('ZN', 'FL', 1, 'Действие на отключение', 'Trip', 'Дія на вимкнення'),
    ('APV', 'FL', 0, 'Второй цикл', 'Second shot', 'Другий цикл'),
    ('APV', 'FL', 1, 'Контроль РПВ', 'Closed-position check', 'Контроль РПВ'),
    ('UROV', 'FL', 0, 'Действие на себя', 'Retrip', 'Дія на себе'),
    ('KC', 'Mode', 0, 'Контроль синхронизма', 'Synchronism check', 'Контроль синхронізму'),
    ('KC', 'Mode', 1, 'Контроль отсутствия напряжения', 'Dead voltage check', 'Контроль відсутності напруги'),
    ('KC', 'Mode', 2, 'Линия без напряжения, шины под напряжением', 'Dead line, live bus', 'Лінія без напруги, шини під напругою'),
    ('KC', 'Mode', 3, 'Шины без напряжения, линия под напряжением', 'Dead bus, live line', 'Шини без напруги, лінія під напругою'),
    ('KC', 'Mode', 4, 'Линия и шины без напряжения', 'Dead line and bus', 'Лінія і шини без напруги'),
    ('KC', 'Mode', 5, 'Контроль при АПВ', 'Check on auto-reclose', 'Контроль при АПВ'),
    ('KC', 'Mode', 6, 'Контроль при ручном включении', 'Check on manual closing', 'Контроль при ручному ввімкненні');
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE g(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM g WHERE k < 4),
     n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 8)
SELECT 'UST_' || printf('GRP%02d_', g.k) || printf(f.Prefix, n.k) || t.Tail,
       4096 * g.k + f.Off + f.Stride * (n.k - 1) + t.K, n.k, 3, 16, 2, 1, t.VT, t.TN,
       CASE WHEN t.Tail LIKE 'VS%' THEN 'Вход ' || substr(t.Tail, 3) ELSE printf(f.Caption, n.k, n.k) || ': ' || COALESCE(c.Ru, t.Tail) END,
       CASE WHEN t.Tail LIKE 'VS%' THEN 'Input ' || substr(t.Tail, 3) ELSE printf(f.CaptionEn, n.k, n.k) || ': ' || COALESCE(c.En, t.Tail) END,
       CASE WHEN t.Tail LIKE 'VS%' THEN 'Вхід ' || substr(t.Tail, 3) ELSE printf(f.CaptionUa, n.k, n.k) || ': ' || COALESCE(c.Ua, t.Tail) END
FROM g, n, JRSetFuncs AS f, JRSetTyped AS t LEFT JOIN SetTails AS c ON c.Tail = t.Tail
WHERE t.Code = f.Code AND n.k <= f.Stages;

-- Inputs 1-44: what each input blocks or accelerates, then its debounce time.
CREATE TEMP TABLE JRDIKinds (Ord INTEGER, Kind TEXT, Code TEXT, Ru TEXT);
INSERT INTO JRDIKinds VALUES
    (1, 'LogUse_blocking_', 'OZ', 'Блок.'), (2, 'LogUse_blocking_', 'ZNZ', 'Блок.'), (3, 'LogUse_blocking_', 'OBR', 'Блок.'),
    (4, 'LogUse_blocking_', 'ZN', 'Блок.'), (5, 'LogUse_blocking_', 'UROV', 'Блок.'), (6, 'LogUse_blocking_', 'APV', 'Блок.'),
    (7, 'BLTU', NULL, 'Блок. ТУ'), (8, 'LogUse_AcceP_', 'OZ', 'Ускор.'), (9, 'LogUse_AcceP_', 'ZNZ', 'Ускор.'),
    (10, 'LogUse_AcceP_', 'OBR', 'Ускор.'), (11, 'LogUse_AcceP_', 'ZN', 'Ускор.'), (12, 'LogUse_blocking_', 'MTZ', 'Блок.'),
    (13, 'LogUse_blocking_', 'ZC', 'Блок.'), (14, 'LogUse_AcceP_', 'MTZ', 'Ускор.'), (15, 'LogUse_AcceP_', 'retZC', 'Ускор.'),
    (16, 'TDEMP', NULL, 'Время антидребезга, с');
-- The same words in English and Ukrainian.
CREATE TEMP TABLE JRDIWords (Ru TEXT PRIMARY KEY, En TEXT, Ua TEXT);
INSERT INTO JRDIWords VALUES ('Блок.', 'Block', 'Блок.'), ('Ускор.', 'Accelerate', 'Приск.'),
    ('Блок. ТУ', 'Telecontrol blocking', 'Блок. ТК'), ('Время антидребезга, с', 'Debounce time, s', 'Час антибрязкоту, с');
CREATE TEMP VIEW JRDIRegs AS
SELECT ROW_NUMBER() OVER (ORDER BY d.Ord, s.Stage) - 1 AS Off, d.Kind || COALESCE(d.Code || s.Stage, '') AS Suffix,
       CASE WHEN d.Kind = 'TDEMP' THEN 'num' ELSE 'list' END AS VT,
       CASE WHEN d.Kind = 'TDEMP' THEN 'tnT' ELSE 'pstsOffONpONn' END AS TN,
       d.Ru || COALESCE(' ' || f.Ru || ' ' || s.Stage, '') AS Ru,
       w.En || COALESCE(' ' || f.En || ' ' || s.Stage, '') AS En,
       w.Ua || COALESCE(' ' || f.Ua || ' ' || s.Stage, '') AS Ua
FROM JRDIKinds AS d JOIN JRDIWords AS w ON w.Ru = d.Ru
     LEFT JOIN JRStages AS s ON s.Code = d.Code LEFT JOIN JRFuncNames AS f ON f.Code = d.Code;
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 44)
SELECT printf('UST_DI%02d_%s', n.k, r.Suffix), 20480 + (n.k - 1) * 64 + r.Off, n.k, 3, 16, 2, 1, r.VT, r.TN, r.Ru, r.En, r.Ua
FROM n, JRDIRegs AS r;

-- Relays 1-40: what switches the relay on, then logic, logic outputs, reset, mode and times.
CREATE TEMP TABLE JRKLKinds (Ord INTEGER, Suffix TEXT, Code TEXT, VT TEXT, TN TEXT);
INSERT INTO JRKLKinds VALUES
    (2, 'OnKL_PskDF', 'DF', NULL, NULL), (3, 'OnKL_RabDF', 'DF', NULL, NULL),
    (4, 'OnKL_PskProt_', 'OZ', NULL, NULL), (5, 'OnKL_RabProt_', 'OZ', NULL, NULL), (6, 'OnKL_AcceWP_', 'OZ', NULL, NULL),
    (7, 'OnKL_PskProt_', 'ZNZ', NULL, NULL), (8, 'OnKL_RabProt_', 'ZNZ', NULL, NULL), (9, 'OnKL_AcceWP_', 'ZNZ', NULL, NULL),
    (10, 'OnKL_PskProt_', 'OBR', NULL, NULL), (11, 'OnKL_RabProt_', 'OBR', NULL, NULL), (12, 'OnKL_AcceWP_', 'OBR', NULL, NULL),
    (13, 'OnKL_PskProt_', 'ZN', NULL, NULL), (14, 'OnKL_RabProt_', 'ZN', NULL, NULL), (15, 'OnKL_AcceWP_', 'ZN', NULL, NULL),
    (16, 'OnKL_PskProt_', 'UROV', NULL, NULL), (17, 'OnKL_RabProt_', 'UROV', NULL, NULL),
    (18, 'OnKL_PskProt_BNN1', NULL, NULL, NULL), (19, 'OnKL_RabProt_', 'ACHR', NULL, NULL),
    (20, 'OnKL_RabProt_', 'APV', NULL, NULL), (21, 'OnKL_RabProt_', 'CAPV', NULL, NULL),
    (22, 'OnKL_CS_ON', NULL, NULL, NULL), (23, 'OnKL_CS_OFF', NULL, NULL, NULL), (24, 'OnKL_CS_ErrOFF', NULL, NULL, NULL),
    (25, 'OnKL_CS_RBM', NULL, NULL, NULL), (26, 'OnKL_NCEVO', NULL, NULL, NULL), (27, 'OnKL_RabProt_KC', NULL, NULL, NULL),
    (28, 'OnKL_RabProt_KCKON', NULL, NULL, NULL),
    (29, 'OnKL_PskProt_', 'MTZ', NULL, NULL), (30, 'OnKL_RabProt_', 'MTZ', NULL, NULL), (31, 'OnKL_AcceWP_', 'MTZ', NULL, NULL),
    (32, 'OnKL_PskProt_', 'ZC', NULL, NULL), (33, 'OnKL_RabProt_', 'ZC', NULL, NULL), (34, 'OnKL_AcceWP_', 'retZC', NULL, NULL),
    (40, 'LOGIC', NULL, 'bit', 'bfsLogicKL'),
    (41, 'LogUse_blocking_B1', NULL, 'bit', 'bftProtectionsB1'), (42, 'LogUse_blocking_B2', NULL, 'bit', 'bftProtectionsB2'),
    (43, 'LogUse_blocking_B3', NULL, 'bit', 'bftProtectionsB3'), (44, 'LogUse_blocking_B4', NULL, 'bit', 'bftProtectionsB4'),
    (45, 'LogUse_AcceP_B1', NULL, 'bit', 'bftProtectionsB1'), (46, 'LogUse_AcceP_B2', NULL, 'bit', 'bftProtectionsB2'),
    (47, 'LogUse_AcceP_B3', NULL, 'bit', 'bftProtectionsB3'),
    (48, 'OffKL_DI', NULL, 'list', 'lstsOffDIs'), (49, 'OffKL_DF', NULL, 'bit', 'bfsDFs'),
    (50, 'MODE', NULL, 'list', 'lstKLMode'), (51, 'TPulse', NULL, 'num', 'tnT'), (52, 'TSRB', NULL, 'num', 'tnT'),
    (53, 'TOff', NULL, 'num', 'tnT');
-- The switch-on by the 44 inputs comes first (the pseudo-function of 44 stages).
INSERT INTO JRKLKinds VALUES (1, 'OnKL_DI', 'DI', NULL, NULL);
INSERT INTO JRStages
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 44) SELECT 'DI', k FROM n;
CREATE TEMP VIEW JRKLRegs AS
SELECT ROW_NUMBER() OVER (ORDER BY k.Ord, s.Stage) - 1 AS Off,
       k.Suffix || CASE WHEN k.Code = 'DI' THEN printf('%02d', s.Stage) WHEN k.Code = 'DF' THEN s.Stage
                        ELSE COALESCE(k.Code || s.Stage, '') END AS Suffix,
       COALESCE(k.VT, 'list') AS VT, COALESCE(k.TN, 'pstsOffONpONn') AS TN,
       replace(k.Suffix, 'OnKL_', '') || CASE WHEN k.Code = 'DI' THEN printf('%02d', s.Stage) WHEN k.Code = 'DF' THEN s.Stage
                                              ELSE COALESCE(f.Ru || ' ' || s.Stage, '') END AS Ru
FROM JRKLKinds AS k LEFT JOIN JRStages AS s ON s.Code = k.Code LEFT JOIN JRFuncNames AS f ON f.Code = k.Code;
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 40)
SELECT printf('UST_KL%02d_%s', n.k, r.Suffix), 24576 + (n.k - 1) * 256 + r.Off, n.k, 3, 16, 2, 1, r.VT, r.TN, r.Ru, r.Suffix, r.Ru
FROM n, JRKLRegs AS r;

-- Types.
INSERT INTO TypeNumber (NumName, MinValue, MaxValue, IntPart, realPart, Step, Multiplier, Format) VALUES
    ('NUM_VER', 0, 65535, 2, 0, 1, 0.01, NULL),
    ('NUM_PSWD', 0, 9999, 2, 0, 1, 1, NULL),
    ('tnKT', 1, 10000, 2, 0, 1, 1, NULL),
    ('tnGYST', 0, 10, 2, 0, 1, 1, NULL),
    ('tnOscT', 100, 10000, 2, 0, 100, 1, NULL),
    ('tnT', 0, 30000, 2, 0, 1, 0.01, '%.2f'),
    ('tnI', 0, 20000, 2, 0, 1, 0.01, '%.2f'),
    ('tnU', 0, 2000, 2, 0, 1, 0.1, '%.1f'),
    ('tnN', 0, 65535, 2, 0, 1, 1, NULL),
    ('tnZ', 0, 25000, 2, 0, 1, 0.01, '%.2f'),
    ('tnK', -500, 500, 2, 0, 1, 0.01, '%.2f'),
    ('tnAngle', 0, 359, 2, 0, 1, 1, NULL),
    ('tnF', 4500, 5500, 2, 0, 1, 0.01, '%.2f');
INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES
    ('fPODI', 0, '-', '-', '-'), ('fPODI', 1, '1.0', '1.0', '1.0'), ('fPODI', 2, '1.1', '1.1', '1.1'),
    ('fPODI', 3, '2.0', '2.0', '2.0'), ('fPODI', 4, '2.1', '2.1', '2.1'), ('fPODI', 5, '3.0', '3.0', '3.0'),
    ('lstBit', 0, 'Нет', 'No', 'Ні'), ('lstBit', 1, 'Да', 'Yes', 'Так'),
    ('lstVDMode', 0, 'Потенциальный', 'Potential', 'Потенціальний'), ('lstVDMode', 1, 'С фиксацией', 'Latched', 'З фіксацією'),
    ('lstVDColor', 0, 'Красный', 'Red', 'Червоний'), ('lstVDColor', 1, 'Зелёный', 'Green', 'Зелений'),
    ('pstsOffONpONn', 0, 'Откл.', 'Off', 'Вимк.'), ('pstsOffONpONn', 1, 'Вкл.', 'On', 'Увімк.'),
    ('pstsOffONpONn', 2, 'Инв.', 'Inv.', 'Інв.'),
    ('lstsOffDIs', 0, 'Нет', 'None', 'Немає'), ('lstsOffDIsPN', 0, 'Нет', 'None', 'Немає'),
    ('lstsOffKLs', 0, 'Нет', 'None', 'Немає'), ('lstsOffPRs', 0, 'Нет', 'None', 'Немає'),
    ('lstCGroup', 0, 'По DI', 'By DI', 'За DI'),
    ('lstCGroup', 1, 'Группа 1', 'Group 1', 'Група 1'), ('lstCGroup', 2, 'Группа 2', 'Group 2', 'Група 2'),
    ('lstCGroup', 3, 'Группа 3', 'Group 3', 'Група 3'), ('lstCGroup', 4, 'Группа 4', 'Group 4', 'Група 4'),
    ('lstKLMode', 0, 'Импульсный', 'Pulse', 'Імпульсний'), ('lstKLMode', 1, 'Потенциальный', 'Potential', 'Потенціальний'),
    ('lstKLMode', 2, 'С фиксацией', 'Latched', 'З фіксацією'), ('lstKLMode', 3, 'Двойной импульс', 'Double pulse', 'Подвійний імпульс'),
    ('lstDFMode', 0, 'И', 'AND', 'І'), ('lstDFMode', 1, 'ИЛИ', 'OR', 'АБО'),
    ('lstCVVMode', 0, 'Выведено', 'Off', 'Виведено'), ('lstCVVMode', 1, 'Введено', 'On', 'Введено'),
    ('lstSetMode', 0, 'Выведено', 'Off', 'Виведено'), ('lstSetMode', 1, 'Введено', 'On', 'Введено'),
    ('lstOZMode', 0, 'Выведено', 'Off', 'Виведено'), ('lstOZMode', 1, 'МТЗ', 'Overcurrent', 'МСЗ'),
    ('lstOZMode', 2, 'ДЗ', 'Distance', 'ДЗ'), ('lstOZMode', 3, 'ДЗ и МТЗ', 'Distance and overcurrent', 'ДЗ і МСЗ'),
    ('lstOZCH', 0, 'Круговая', 'Circular', 'Кругова'), ('lstOZCH', 1, 'Эллиптическая', 'Elliptic', 'Еліптична'),
    ('lstOZCH', 2, 'Многоугольная', 'Polygonal', 'Багатокутна'),
    ('lstZNZMode', 0, 'Выведено', 'Off', 'Виведено'), ('lstZNZMode', 1, 'Режим 1', 'Mode 1', 'Режим 1'),
    ('lstZNZMode', 2, 'Режим 2', 'Mode 2', 'Режим 2'), ('lstZNZMode', 3, 'Режим 3', 'Mode 3', 'Режим 3'),
    ('lstZNZMode', 4, 'Режим 4', 'Mode 4', 'Режим 4'),
    ('lstOBRMode', 0, 'Выведено', 'Off', 'Виведено'), ('lstOBRMode', 1, 'По I2', 'By I2', 'За I2'),
    ('lstOBRMode', 2, 'По I2/I1', 'By I2/I1', 'За I2/I1'),
    ('lstMTZTMode', 0, 'Независимая', 'Definite', 'Незалежна'), ('lstMTZTMode', 1, 'Зависимая', 'Inverse', 'Залежна');
INSERT INTO TypeList (ListName, Value, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 44)
SELECT 'lstsOffDIs', k, 'DI' || k, 'DI' || k, 'DI' || k FROM n
UNION ALL SELECT 'lstsOffDIsPN', k, 'DI' || k, 'DI' || k, 'DI' || k FROM n
UNION ALL SELECT 'lstsDIs', k - 1, printf('DI%02d', k), printf('DI%02d', k), printf('DI%02d', k) FROM n
UNION ALL SELECT 'lstsOffKLs', k, 'KL' || k, 'KL' || k, 'KL' || k FROM n WHERE k <= 40
UNION ALL SELECT 'lstsOffPRs', k, 'Защ. ' || k, 'Prot. ' || k, 'Зах. ' || k FROM n WHERE k <= 32;
-- The bits of the four protection words.
CREATE TEMP TABLE JRProtBits (Word INTEGER, Bit INTEGER, Ru TEXT, En TEXT);
INSERT INTO JRProtBits
WITH RECURSIVE b(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM b WHERE k < 7)
SELECT 1, k, 'ОЗ ' || (k + 1), 'OZ ' || (k + 1) FROM b
UNION ALL SELECT 2, k, CASE WHEN k < 4 THEN 'ЗНЗ ' || (k + 1) WHEN k < 6 THEN 'МТЗ ' || (k - 3) ELSE 'ЗЧ ' || (k - 5) END,
                 CASE WHEN k < 4 THEN 'ZNZ ' || (k + 1) WHEN k < 6 THEN 'MTZ ' || (k - 3) ELSE 'ZC ' || (k - 5) END FROM b
UNION ALL SELECT 3, k, CASE WHEN k < 2 THEN 'ОБР ' || (k + 1) WHEN k < 4 THEN 'ЗН ' || (k - 1) WHEN k < 6 THEN 'УРОВ ' || (k - 3)
                            ELSE 'БНН/АЧР ' || (k - 5) END,
                 CASE WHEN k < 2 THEN 'OBR ' || (k + 1) WHEN k < 4 THEN 'ZN ' || (k - 1) WHEN k < 6 THEN 'UROV ' || (k - 3)
                      ELSE 'BNN/ACHR ' || (k - 5) END FROM b
UNION ALL SELECT 4, k, CASE WHEN k < 2 THEN 'АПВ ' || (k + 1) WHEN k < 4 THEN 'ЧАПВ ' || (k - 1) ELSE 'КС ' || (k - 3) END,
                 CASE WHEN k < 2 THEN 'APV ' || (k + 1) WHEN k < 4 THEN 'CAPV ' || (k - 1) ELSE 'KC ' || (k - 3) END
          FROM b WHERE k < 6;
-- What each bit of the blocking, breaker and BNN words stands for.
CREATE TEMP TABLE JRBits (Type TEXT, Bit INTEGER, Ru TEXT, En TEXT, Ua TEXT);
INSERT INTO JRBits VALUES
    ('bfsBlocks', 0, 'Блокировка по 2 гармонике в фазном токе', 'Second harmonic blocking, phase current', 'Блокування за 2 гармонікою у фазному струмі'),
    ('bfsBlocks', 1, 'Блокировка по 2 гармонике в токе 3I0', 'Second harmonic blocking, 3I0', 'Блокування за 2 гармонікою у струмі 3I0'),
    ('bfsBlocks', 2, 'Блокировка по нагрузке', 'Load encroachment blocking', 'Блокування за навантаженням'),
    ('bfsBlocks', 3, 'Вольтметровая блокировка', 'Undervoltage blocking', 'Вольтметрове блокування'),
    ('bfsBlocks', 4, 'Блокировка при качаниях', 'Power swing blocking', 'Блокування при хитаннях'),
    ('bfsBlocks', 5, 'Блокировка от БНН', 'Blocking by VTS', 'Блокування від БНН'),
    ('bfsCVVOn', 0, 'От входа', 'By input', 'Від входу'), ('bfsCVVOn', 1, 'От кнопки', 'By key', 'Від кнопки'),
    ('bfsCVVOn', 2, 'По ТУ', 'By telecontrol', 'За ТК'), ('bfsCVVOn', 3, 'От АПВ', 'By AR', 'Від АПВ'),
    ('bfsCVVOn', 4, 'От ЧАПВ', 'By UFLS reclose', 'Від ЧАПВ'),
    ('bfsCVVOn', 5, 'Блокировка от РПВ', 'Block by closed position', 'Блокування від РПВ'),
    ('bfsCVVOn', 6, 'Блокировка от неисправности', 'Block by fault', 'Блокування від несправності'),
    ('bfsCVVOff', 0, 'От кнопки', 'By key', 'Від кнопки'), ('bfsCVVOff', 1, 'По ТУ', 'By telecontrol', 'За ТК'),
    ('bfsCVVOff', 2, 'От АЧР', 'By UFLS', 'Від АЧР'), ('bfsCVVOff', 3, 'От УРОВ', 'By breaker failure', 'Від ПРВВ'),
    ('bfsVV', 0, 'Включение ВВ', 'Breaker close', 'Увімкнення ВВ'), ('bfsVV', 1, 'Отключение ВВ', 'Breaker open', 'Вимкнення ВВ'),
    ('bfsVV', 2, 'Аварийное отключение ВВ', 'Breaker trip', 'Аварійне вимкнення ВВ'),
    ('bfBNN1Mode', 0, 'БНН', 'VTS', 'БНН'), ('bfBNN1Mode', 1, 'По напряжению небаланса', 'By unbalance voltage', 'За напругою небалансу'),
    ('bfBNN1Mode', 2, 'По обратной последовательности', 'By negative sequence', 'За зворотною послідовністю'),
    ('bfBNN1Mode', 3, 'По дискретному входу', 'By discrete input', 'За дискретним входом');
-- Bit types: one row per bit, each bit a yes/no state.
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
WITH RECURSIVE b(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM b WHERE k < 46),
     di(k, Ru, En) AS (SELECT k, CASE WHEN k < 44 THEN 'DI' || (k + 1) ELSE 'ВВ ' || (k - 43) END,
                              CASE WHEN k < 44 THEN 'DI' || (k + 1) ELSE 'CB ' || (k - 43) END FROM b)
SELECT 'Osc_bfsDIs_State', k, 'lstBit', Ru, En, Ru FROM di
UNION ALL SELECT 'bfsDIsVV', k, 'lstBit', Ru, En, Ru FROM di
UNION ALL SELECT 'bfsDIsB' || (k / 8 + 1), k % 8, 'lstBit', 'DI' || (k + 1), 'DI' || (k + 1), 'DI' || (k + 1) FROM b WHERE k < 44
UNION ALL SELECT 'bfsKLs', k, 'lstBit', 'KL' || (k + 1), 'KL' || (k + 1), 'KL' || (k + 1) FROM b WHERE k < 40
UNION ALL SELECT 'bfsVDs', k, 'lstBit', 'VD' || (k + 1), 'VD' || (k + 1), 'VD' || (k + 1) FROM b WHERE k < 16
UNION ALL SELECT 'bfVDModes', k, 'lstVDMode', 'VD' || (k + 1), 'VD' || (k + 1), 'VD' || (k + 1) FROM b WHERE k < 16
UNION ALL SELECT 'bfVDColors', k, 'lstVDColor', 'VD' || (k + 1), 'VD' || (k + 1), 'VD' || (k + 1) FROM b WHERE k < 16
UNION ALL SELECT 'bfsDFs', k, 'lstBit', 'Д.Ф.' || (k + 1), 'DF' || (k + 1), 'Д.Ф.' || (k + 1) FROM b WHERE k < 8
UNION ALL SELECT 'bftProtectionsB' || Word, Bit, 'lstBit', Ru, En, Ru FROM JRProtBits
UNION ALL SELECT 'bfsDFInv', k, 'lstBit', printf('Вход %02d', k + 1), printf('Input %02d', k + 1), printf('Вхід %02d', k + 1) FROM b WHERE k < 16
UNION ALL SELECT 'bfsLogicKL', k, 'lstBit', 'Бит ' || k, 'Bit ' || k, 'Біт ' || k FROM b WHERE k < 6
UNION ALL SELECT Type, Bit, 'lstBit', Ru, En, Ua FROM JRBits
UNION ALL SELECT 'bfNCVMode', 0, 'lstBit', 'Контроль цепей ЭВ', 'Breaker circuit check', 'Контроль кіл ЕВ'
UNION ALL SELECT 'bfResolutionTC', k, 'lstBit', CASE k WHEN 0 THEN 'Разрешение ТУ' ELSE 'Пуск осциллографа от ТУ' END,
                 CASE k WHEN 0 THEN 'Telecontrol permitted' ELSE 'Oscillograph start by telecontrol' END,
                 CASE k WHEN 0 THEN 'Дозвіл ТК' ELSE 'Пуск осцилографа від ТК' END FROM b WHERE k < 2
UNION ALL SELECT 'bfSet' || Code || Tail, Bit, 'lstBit', Ru, En, Ua FROM SetBits
UNION ALL SELECT 'bfAddFlags', 0, 'lstBit', 'Дополнительный флаг', 'Additional flag', 'Додатковий прапор';

-- Emulation values; the relay's settings image is the same for every UST_ register, under both status
-- columns.
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst)
SELECT Name, zeroblob(Size * Count), 1, NULL, 0 FROM AddressMap;
CREATE TEMP TABLE JRValues (RegName TEXT PRIMARY KEY, Data BLOB);
INSERT INTO JRValues VALUES
    ('INFO_DEVNAME', X'4B5636312D4A52202020202020202020'),
    ('INFO_COD', X'0102040401010000'),
    ('INFO_SN', X'0001E240'),
    ('INFO_VERCPU', X'0068'),
    ('INFO_VERAI', X'002D'),
    ('INFO_VERPW', X'007E'),
    ('INFO_INITFLAG', X'8100'),
    ('INFO_UstInfo', X'0001'),
    ('UST_ToAI_TCCGr', X'0001'),
    ('SET_STATION', X'CFD120D1E5E2E5F0EDE0FF2020202020'),
    ('SET_LINK', X'D4E8E4E5F02031322020202020202020'),
    ('SET_PSWD', X'0007'),
    ('MB_VERDI12', X'0205'),
    ('MB_VERDI34', X'0100'),
    ('UST_ToAI_KT_KTT', X'00C8'),
    ('UST_ToAI_KT_KTT0', X'0001'),
    ('UST_ToAI_KT_KTN', X'0064'),
    ('UST_ToAI_KT_KTN0', X'0001'),
    ('UST_ToAI_KT_KTNcx', X'0001'),
    ('SysData_KtnDivKtt', X'0001'),
    ('SysData_Ktn0DivKtt', X'0001'),
    ('UST_ToAI_GYST', X'0005'),
    ('UST_CGroup_GRP', X'0001'),
    ('UST_OSC_TZAP', X'05DC'),
    ('UST_GRP01_ToAI_OZ1_Mode', X'0001'),
    ('UST_GRP01_ToAI_OZ1_Isrb', X'01F4'),
    ('UST_GRP04_ToAI_OZ1_Mode', X'0001'),
    ('UST_GRP04_ToAI_OZ1_Isrb', X'03E8');
-- Frequencies start at 50.00 Hz, the bottom of nothing else.
INSERT OR REPLACE INTO JRValues
SELECT Name, X'1388' FROM AddressMap WHERE TypeName = 'tnF';
-- The user names are blank.
INSERT OR REPLACE INTO JRValues
SELECT Name, X'20202020202020202020202020202020' FROM AddressMap WHERE Name LIKE 'UseNameAlg\_%' ESCAPE '\';
UPDATE RegData SET EmulData = (SELECT Data FROM JRValues v WHERE v.RegName = RegData.RegName)
WHERE RegName IN (SELECT RegName FROM JRValues);
UPDATE RegData SET DevUst = 1, DevUst_103 = 1, DevUstData = EmulData WHERE RegName LIKE 'UST\_%' ESCAPE '\';

-- How the order code reads, per program language.
INSERT INTO Storage (Section, "Key", Value) VALUES
    ('KV_Init', 'DevCodeInfo_Ru', '{"DevCode":[{"NumbersPos":"3","Caption":"Платы KL","Values":{"1":"1 плата","2":"2 платы","3":"3 платы","4":"4 платы"}},{"NumbersPos":"4","Caption":"Платы DI","Values":{"1":"1 плата","2":"2 платы","3":"3 платы","4":"4 платы"}},{"NumbersPos":"5|6","Caption":"Плата связи","Values":{"1|1":"Нет","2|2":"Без GOOSE","2|3":"С GOOSE"}}]}'),
    ('KV_Init', 'DevCodeInfo_En', '{"DevCode":[{"NumbersPos":"3","Caption":"KL boards","Values":{"1":"1 board","2":"2 boards","3":"3 boards","4":"4 boards"}},{"NumbersPos":"4","Caption":"DI boards","Values":{"1":"1 board","2":"2 boards","3":"3 boards","4":"4 boards"}},{"NumbersPos":"5|6","Caption":"Communication board","Values":{"1|1":"None","2|2":"Without GOOSE","2|3":"With GOOSE"}}]}'),
    ('KV_Init', 'DevCodeInfo_Ua', '{"DevCode":[{"NumbersPos":"3","Caption":"Плати KL","Values":{"1":"1 плата","2":"2 плати","3":"3 плати","4":"4 плати"}},{"NumbersPos":"4","Caption":"Плати DI","Values":{"1":"1 плата","2":"2 плати","3":"3 плати","4":"4 плати"}},{"NumbersPos":"5|6","Caption":"Плата зв''язку","Values":{"1|1":"Немає","2|2":"Без GOOSE","2|3":"З GOOSE"}}]}');
-- The relay page's own captions: the mode, timing and reset registers of every relay, the relay logic's
-- bits by what they switch.
INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES
    ('lstAndOr', 0, 'И', 'AND', 'І'), ('lstAndOr', 1, 'ИЛИ', 'OR', 'АБО'),
    ('lstOffOn', 0, 'Откл.', 'Off', 'Вимк.'), ('lstOffOn', 1, 'Вкл.', 'On', 'Увімк.');
DELETE FROM TypeBinary WHERE BinName = 'bfsLogicKL';
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua) VALUES
    ('bfsLogicKL', 0, 'lstAndOr', 'Логика', 'Logic', 'Логіка'),
    ('bfsLogicKL', 1, 'lstOffOn', 'Инверсия выхода', 'Output inversion', 'Інверсія виходу'),
    ('bfsLogicKL', 2, 'lstOffOn', 'Управление по ТУ', 'Telecontrol', 'Керування за ТК'),
    ('bfsLogicKL', 3, 'lstOffOn', 'Сброс квитированием', 'Reset by acknowledgement', 'Скидання квитуванням'),
    ('bfsLogicKL', 4, 'lstOffOn', 'Сброс по вкл. ВВ', 'Reset on breaker close', 'Скидання за ввімк. ВВ'),
    ('bfsLogicKL', 5, 'lstOffOn', 'Сброс по откл. ВВ', 'Reset on breaker open', 'Скидання за вимк. ВВ');
CREATE TEMP TABLE JRKLCaptions (Tail TEXT, Ru TEXT, En TEXT, Ua TEXT);
INSERT INTO JRKLCaptions VALUES
    ('MODE', 'Режим', 'Mode', 'Режим'),
    ('TPulse', 'Длительность импульса', 'Pulse length', 'Тривалість імпульсу'),
    ('TSRB', 'Задержка срабатывания', 'Pick-up delay', 'Затримка спрацювання'),
    ('TOff', 'Задержка возврата', 'Drop-out delay', 'Затримка повернення'),
    ('LOGIC', 'Логика', 'Logic', 'Логіка'),
    ('OffKL_DI', 'Сброс от входа', 'Reset by input', 'Скидання від входу'),
    ('OffKL_DF', 'Сброс от Д.Ф.', 'Reset by logic functions', 'Скидання від Д.Ф.');
UPDATE AddressMap SET (Ru, En, Ua) = (SELECT c.Ru, c.En, c.Ua FROM JRKLCaptions AS c WHERE c.Tail = substr(AddressMap.Name, 10))
WHERE Name GLOB 'UST_KL[0-9][0-9]_*' AND substr(Name, 10) IN (SELECT Tail FROM JRKLCaptions);
DROP TABLE JRKLCaptions;
-- What switches a relay on, by the box it stands in: "Пуск ОЗ 1", "Работа Д.Ф.3", the breaker commands.
UPDATE AddressMap SET Ru = CASE
        WHEN Ru GLOB 'PskProt_*' THEN 'Пуск ' || substr(Ru, 9)
        WHEN Ru GLOB 'RabProt_*' THEN 'Работа ' || substr(Ru, 9)
        WHEN Ru GLOB 'AcceWP_*' THEN 'Ускорение ' || substr(Ru, 8)
        WHEN Ru GLOB 'PskDF*' THEN 'Пуск Д.Ф.' || substr(Ru, 6)
        WHEN Ru GLOB 'RabDF*' THEN 'Работа Д.Ф.' || substr(Ru, 6)
        ELSE Ru END
WHERE Name GLOB 'UST_KL[0-9][0-9]_OnKL_*';
UPDATE AddressMap SET Ru = CASE substr(Name, 15)
        WHEN 'CS_ON' THEN 'Команда включения' WHEN 'CS_OFF' THEN 'Команда отключения'
        WHEN 'CS_ErrOFF' THEN 'Аварийное отключение' WHEN 'CS_RBM' THEN 'РПВ' WHEN 'NCEVO' THEN 'НЦЭВО'
        WHEN 'RabProt_KC' THEN 'КС' WHEN 'RabProt_KCKON' THEN 'КС КОН' ELSE Ru END
WHERE Name GLOB 'UST_KL[0-9][0-9]_OnKL_*';
UPDATE AddressMap SET Ua = replace(replace(replace(replace(replace(replace(replace(replace(replace(Ru,
        'Работа', 'Робота'), 'Ускорение', 'Прискорення'), 'Команда включения', 'Команда ввімкнення'),
        'Команда отключения', 'Команда вимкнення'), 'Аварийное отключение', 'Аварійне вимкнення'), 'НЦЭВО', 'НЦЕВО'),
        'УРОВ', 'ПРВВ'), 'МТЗ', 'МСЗ'), 'КС КОН', 'КС КІН')
WHERE Name GLOB 'UST_KL[0-9][0-9]_OnKL_*';
-- In English: the box, the function and its stage; the breaker commands and the circuits' faults.
WITH m(x) AS (SELECT DISTINCT substr(Name, 15) FROM AddressMap WHERE Name GLOB 'UST_KL[0-9][0-9]_OnKL_*'),
     k(x, Box, Rest) AS (
         SELECT x, CASE WHEN x GLOB 'PskProt_*' THEN 'Start ' WHEN x GLOB 'RabProt_*' THEN 'Operate '
                        WHEN x GLOB 'AcceWP_*' THEN 'Acceleration ' WHEN x GLOB 'PskDF*' THEN 'Start '
                        WHEN x GLOB 'RabDF*' THEN 'Operate ' END,
                CASE WHEN x GLOB 'PskProt_*' OR x GLOB 'RabProt_*' THEN substr(x, 9) WHEN x GLOB 'AcceWP_*' THEN substr(x, 8)
                     WHEN x GLOB 'PskDF*' OR x GLOB 'RabDF*' THEN 'DF' || substr(x, 6) END
         FROM m),
     e(x, En) AS (
         SELECT x, Box || CASE rtrim(Rest, '0123456789')
                              WHEN 'OZ' THEN 'OC' WHEN 'ZNZ' THEN 'EF' WHEN 'OBR' THEN 'BC' WHEN 'ZN' THEN 'UV/OV'
                              WHEN 'UROV' THEN 'BF' WHEN 'BNN' THEN 'VTS' WHEN 'ACHR' THEN 'UFLS' WHEN 'APV' THEN 'AR'
                              WHEN 'CAPV' THEN 'UFLS reclose' WHEN 'MTZ' THEN 'Overcurrent' WHEN 'ZC' THEN 'Frequency'
                              WHEN 'retZC' THEN 'Frequency' WHEN 'DF' THEN 'L.F.' WHEN 'KC' THEN 'SC' WHEN 'KCKON' THEN 'SC END'
                              ELSE NULL END
                    || ' ' || substr(Rest, length(rtrim(Rest, '0123456789')) + 1)
         FROM k WHERE Box IS NOT NULL
         UNION ALL VALUES ('CS_ON', 'Close command'), ('CS_OFF', 'Open command'), ('CS_ErrOFF', 'Fault trip'),
                          ('CS_RBM', 'Breaker closed'), ('NCEVO', 'Breaker coil circuit fault'))
UPDATE AddressMap SET En = (SELECT rtrim(e.En) FROM e WHERE e.x = substr(AddressMap.Name, 15))
WHERE Name GLOB 'UST_KL[0-9][0-9]_OnKL_*' AND substr(Name, 15) IN (SELECT x FROM e WHERE En IS NOT NULL);
UPDATE AddressMap SET En = CASE substr(Name, 15) WHEN 'RabProt_KC' THEN 'SC' WHEN 'RabProt_KCKON' THEN 'SC END'
                                                 ELSE substr(Name, 15) END
WHERE Name GLOB 'UST_KL[0-9][0-9]_OnKL_*' AND (substr(Name, 15) GLOB 'DI[0-9]*' OR substr(Name, 15) GLOB 'RabProt_KC*');
WITH t(x, Ru, En, Ua) AS (VALUES
    ('LogUse_blocking_B1', 'Блокировка, слово 1', 'Blocking, word 1', 'Блокування, слово 1'),
    ('LogUse_blocking_B2', 'Блокировка, слово 2', 'Blocking, word 2', 'Блокування, слово 2'),
    ('LogUse_blocking_B3', 'Блокировка, слово 3', 'Blocking, word 3', 'Блокування, слово 3'),
    ('LogUse_blocking_B4', 'Блокировка, слово 4', 'Blocking, word 4', 'Блокування, слово 4'),
    ('LogUse_AcceP_B1', 'Ускорение, слово 1', 'Acceleration, word 1', 'Прискорення, слово 1'),
    ('LogUse_AcceP_B2', 'Ускорение, слово 2', 'Acceleration, word 2', 'Прискорення, слово 2'),
    ('LogUse_AcceP_B3', 'Ускорение, слово 3', 'Acceleration, word 3', 'Прискорення, слово 3'),
    ('OffKL_DI', 'Сброс по DI', 'Reset by DI', 'Скидання за DI'),
    ('OffKL_DF', 'Сброс по Д.Ф.', 'Reset by L.F.', 'Скидання за Д.Ф.'))
UPDATE AddressMap SET Ru = (SELECT t.Ru FROM t WHERE t.x = substr(AddressMap.Name, 10)),
                      En = (SELECT t.En FROM t WHERE t.x = substr(AddressMap.Name, 10)),
                      Ua = (SELECT t.Ua FROM t WHERE t.x = substr(AddressMap.Name, 10))
WHERE Name GLOB 'UST_KL[0-9][0-9]_*' AND substr(Name, 10) IN (SELECT x FROM t);

-- The measurement page: input, relay and LED states (0/1) from 0x400, 0x430 and 0x460, the relay commands
-- from 0x470 and the other commands from 0x4A0 (written one at a time), the breaker position word, the
-- two LED colour words, the device clock at 0x4B0, and from 0x4C0 the measured values, each followed by
-- its angle (-180...180 degrees in one register): currents, voltages and loop impedances.
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 44)
SELECT printf('MEAS_DI%02d', k), 1023 + k, k, 3, 0, 2, 1, 'num', 'tnState', 'Состояние DI' || k, 'State of DI' || k, 'Стан DI' || k FROM n
UNION ALL SELECT printf('MEAS_KL%02d', k), 1071 + k, k, 3, 0, 2, 1, 'num', 'tnState', 'Состояние KL' || k, 'State of KL' || k, 'Стан KL' || k FROM n WHERE k <= 40
UNION ALL SELECT printf('MEAS_VD%02d', k), 1119 + k, k, 3, 0, 2, 1, 'num', 'tnState', 'Состояние VD' || k, 'State of VD' || k, 'Стан VD' || k FROM n WHERE k <= 16
UNION ALL SELECT printf('TU_KL%02d', k), 1135 + k, k, 3, 6, 2, 1, 'num', 'tnState', 'ТУ KL' || k, 'TC KL' || k, 'ТК KL' || k FROM n WHERE k <= 40;
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('TU_Q_On', 1184, -1, 3, 6, 2, 1, 'num', 'tnState', 'Включить выключатель', 'Close the breaker', 'Увімкнути вимикач'),
    ('TU_Q_Off', 1185, -1, 3, 6, 2, 1, 'num', 'tnState', 'Отключить выключатель', 'Open the breaker', 'Вимкнути вимикач'),
    ('TU_Kvit', 1186, -1, 3, 6, 2, 1, 'num', 'tnState', 'Квитирование', 'Acknowledgement', 'Квитування'),
    ('TU_OscilStart', 1187, -1, 3, 6, 2, 1, 'num', 'tnState', 'Пуск осциллографа', 'Oscillograph start', 'Пуск осцилографа'),
    ('STATUS_DI_33_44_RPO', 1188, -1, 3, 0, 2, 1, 'bit', 'bfStatusDI33_44', 'Состояние DI33-DI44, РПО', 'State of DI33-DI44, breaker open', 'Стан DI33-DI44, РПО'),
    ('UST_VDs_ColorVD01_08', 1189, -1, 3, 0, 2, 1, 'bit', 'bfVDColor01_08', 'Цвет VD1-VD8', 'Colour of VD1-VD8', 'Колір VD1-VD8'),
    ('UST_VDs_ColorVD09_16', 1190, -1, 3, 0, 2, 1, 'bit', 'bfVDColor09_16', 'Цвет VD9-VD16', 'Colour of VD9-VD16', 'Колір VD9-VD16'),
    ('Meas_DateTime_YearMonth', 1200, -1, 3, 16, 2, 1, 'none', '', 'Год, месяц', 'Year, month', 'Рік, місяць'),
    ('Meas_DateTime_DayHour', 1201, -1, 3, 16, 2, 1, 'none', '', 'День, час', 'Day, hour', 'День, година'),
    ('Meas_DateTime_MinSec', 1202, -1, 3, 16, 2, 1, 'none', '', 'Минуты, секунды', 'Minutes, seconds', 'Хвилини, секунди');
CREATE TEMP TABLE JRMeas (k INTEGER, Name TEXT, TypeName TEXT, Ru TEXT, En TEXT);
INSERT INTO JRMeas VALUES
    (0, 'Ia', 'tnMeasI', 'Ia', 'Ia'), (1, 'Ib', 'tnMeasI', 'Ib', 'Ib'), (2, 'Ic', 'tnMeasI', 'Ic', 'Ic'),
    (3, '3I0_i', 'tnMeasI', '3I0 изм.', '3I0 meas.'), (4, 'Ua', 'tnMeasU', 'Ua', 'Ua'), (5, 'Ub', 'tnMeasU', 'Ub', 'Ub'),
    (6, 'Uc', 'tnMeasU', 'Uc', 'Uc'), (7, '3U0_i', 'tnMeasU', '3U0 изм.', '3U0 meas.'),
    (8, 'Za0', 'tnMeasZ', 'Za0', 'Za0'), (9, 'Zb0', 'tnMeasZ', 'Zb0', 'Zb0'), (10, 'Zc0', 'tnMeasZ', 'Zc0', 'Zc0'),
    (11, 'Zp_0p', 'tnMeasZ', 'Zp 0p', 'Zp 0p');
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
SELECT 'MEAS_' || Name, 1216 + 2 * k, -1, 3, 0, 2, 1, 'num', TypeName, Ru, En, Ru FROM JRMeas
UNION ALL SELECT 'MEAS_' || Name || '_Angle', 1217 + 2 * k, -1, 3, 0, 2, 1, 'num', 'tnMeasAngle',
                 'Угол ' || Ru, 'Angle ' || En, 'Кут ' || Ru FROM JRMeas;
DROP TABLE JRMeas;
-- The telemeasurement list: the phase and zero-sequence currents with their CT ratios, the phase and
-- zero-sequence voltages with their VT ratios.
INSERT INTO AnalogChannels (Id, IndexInTeleMease, RegName, Caption_Ru, Caption_En, Caption_Ua, KTRegName,
                            UnitPrim_Ru, UnitPrim_En, UnitPrim_Ua, UnitPrimFormat, UnitSec_Ru, UnitSec_En, UnitSec_Ua,
                            UnitSecFormat, KUnit, Phase, Chanel, Visible)
VALUES
    (1, 1, 'MEAS_Ia', 'Ia', 'Ia', 'Ia', 'UST_ToAI_KT_KTT', 'А', 'A', 'А', '%.2f', 'А', 'A', 'А', '%.2f', 1, 'A', 'I', 1),
    (2, 2, 'MEAS_Ib', 'Ib', 'Ib', 'Ib', 'UST_ToAI_KT_KTT', 'А', 'A', 'А', '%.2f', 'А', 'A', 'А', '%.2f', 1, 'B', 'I', 1),
    (3, 3, 'MEAS_Ic', 'Ic', 'Ic', 'Ic', 'UST_ToAI_KT_KTT', 'А', 'A', 'А', '%.2f', 'А', 'A', 'А', '%.2f', 1, 'C', 'I', 1),
    (4, 4, 'MEAS_3I0_i', '3I0', '3I0', '3I0', 'UST_ToAI_KT_KTT0', 'А', 'A', 'А', '%.2f', 'А', 'A', 'А', '%.2f', 1, 'N', 'I', 1),
    (5, 5, 'MEAS_Ua', 'Ua', 'Ua', 'Ua', 'UST_ToAI_KT_KTN', 'кВ', 'kV', 'кВ', '%.2f', 'В', 'V', 'В', '%.1f', 1000, 'A', 'U', 1),
    (6, 6, 'MEAS_Ub', 'Ub', 'Ub', 'Ub', 'UST_ToAI_KT_KTN', 'кВ', 'kV', 'кВ', '%.2f', 'В', 'V', 'В', '%.1f', 1000, 'B', 'U', 1),
    (7, 7, 'MEAS_Uc', 'Uc', 'Uc', 'Uc', 'UST_ToAI_KT_KTN', 'кВ', 'kV', 'кВ', '%.2f', 'В', 'V', 'В', '%.1f', 1000, 'C', 'U', 1),
    (8, 8, 'MEAS_3U0_i', '3U0', '3U0', '3U0', 'UST_ToAI_KT_KTN0', 'кВ', 'kV', 'кВ', '%.2f', 'В', 'V', 'В', '%.1f', 1000, 'N', 'U', 1);
INSERT INTO TypeNumber (NumName, MinValue, MaxValue, IntPart, realPart, Step, Multiplier, Format) VALUES
    ('tnState', 0, 1, 2, 0, 1, 1, NULL),
    ('tnMeasI', 0, 65535, 2, 0, 1, 0.01, '%.2f'),
    ('tnMeasU', 0, 65535, 2, 0, 1, 0.1, '%.1f'),
    ('tnMeasZ', 0, 65535, 2, 0, 1, 0.01, '%.2f'),
    ('tnMeasAngle', -180, 180, 2, 0, 1, 1, NULL);
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
WITH RECURSIVE b(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM b WHERE k < 15)
SELECT 'bfStatusDI33_44', k, 'lstBit', CASE WHEN k < 12 THEN 'DI' || (k + 33) WHEN k = 12 THEN 'РПО' WHEN k = 13 THEN 'РПВ' ELSE 'Резерв' END,
       CASE WHEN k < 12 THEN 'DI' || (k + 33) WHEN k = 12 THEN 'Breaker open' WHEN k = 13 THEN 'Breaker closed' ELSE 'Spare' END,
       CASE WHEN k < 12 THEN 'DI' || (k + 33) WHEN k = 12 THEN 'РПО' WHEN k = 13 THEN 'РПВ' ELSE 'Резерв' END FROM b
UNION ALL SELECT 'bfVDColor01_08', k, 'lstVDColor', 'VD' || (k + 1), 'VD' || (k + 1), 'VD' || (k + 1) FROM b WHERE k < 8
UNION ALL SELECT 'bfVDColor09_16', k, 'lstVDColor', 'VD' || (k + 9), 'VD' || (k + 9), 'VD' || (k + 9) FROM b WHERE k < 8;
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst)
SELECT Name, zeroblob(Size * Count), 1, NULL, 0 FROM AddressMap WHERE Name NOT IN (SELECT RegName FROM RegData);
-- Emulated: DI02, KL05 and VD03 on, the remote command of KL05 on, 05.03.2024 10:20:30, LEDs 1 and 3
-- green (as the configuration's colour word), Ia 1.00 A at 0 degrees, Ib 1.00 A at -120 degrees, 3I0 at
-- 45 and 3U0 at 30 degrees.
UPDATE RegData SET EmulData = CASE RegName
        WHEN 'Meas_DateTime_YearMonth' THEN X'1803' WHEN 'Meas_DateTime_DayHour' THEN X'050A'
        WHEN 'Meas_DateTime_MinSec' THEN X'141E' WHEN 'MEAS_Ia' THEN X'0064' WHEN 'MEAS_Ib' THEN X'0064'
        WHEN 'MEAS_Ib_Angle' THEN X'FF88' WHEN 'MEAS_3I0_i_Angle' THEN X'002D' WHEN 'MEAS_3U0_i_Angle' THEN X'001E'
        WHEN 'UST_VDs_ColorVD01_08' THEN X'0005'
        ELSE X'0001' END
WHERE RegName IN ('MEAS_DI02', 'MEAS_KL05', 'MEAS_VD03', 'TU_KL05', 'Meas_DateTime_YearMonth', 'Meas_DateTime_DayHour',
                  'Meas_DateTime_MinSec', 'MEAS_Ia', 'MEAS_Ib', 'MEAS_Ib_Angle', 'MEAS_3I0_i_Angle', 'MEAS_3U0_i_Angle',
                  'UST_VDs_ColorVD01_08');
UPDATE RegData SET EmulData = X'0500', DevUstData = X'0500' WHERE RegName = 'UST_VDs_ColorVD';
-- The two colour words mirror the configuration's: they belong to the settings image like every UST_ register.
UPDATE RegData SET DevUst = 1, DevUst_103 = 1, DevUstData = EmulData WHERE RegName LIKE 'UST\_VDs\_ColorVD0%' ESCAPE '\';
COMMIT;
