-- The KV610-LNb oscillograph start conditions, the event- and alarm-journal masks and the user-defined
-- names. The relay's map is not published: these addresses and emulation values stand in for it (masks
-- from 300, names from 1000, eight registers a name) until the map is confirmed. Bit b of a mask is bit
-- b mod 8 of byte b div 8, the first byte first.
PRAGMA encoding = 'UTF-8';
BEGIN TRANSACTION;

INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM n WHERE k < 43)
SELECT 'Osc_bfsDIs_State', k, 'lstOffOn', 'DI' || (k + 1), 'DI' || (k + 1), 'DI' || (k + 1) FROM n
UNION ALL SELECT 'bfsKLs_State', k, 'lstOffOn', 'KL' || (k + 1), 'KL' || (k + 1), 'KL' || (k + 1) FROM n WHERE k < 40
UNION ALL SELECT 'bftAIInfoB1', k, 'lstOffOn', 'Блокировка ' || (k + 1), 'Blocking ' || (k + 1), 'Блокування ' || (k + 1)
          FROM n WHERE k < 8;
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua) VALUES
    ('Osc_bfsDIs_State', 44, 'lstOffOn', 'РПВ', 'CB closed', 'РПВ'),
    ('Osc_bfsDIs_State', 45, 'lstOffOn', 'РПО', 'CB open', 'РПО'),
    ('Osc_bfsDIs_State', 46, 'lstOffOn', 'ТУ', 'Telecontrol', 'ТК');

INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('UST_OSC_StOnDI', 300, -1, 3, 16, 2, 3, 'bit', 'Osc_bfsDIs_State', 'Пуск осциллографа от входов',
     'Oscillograph start by inputs', 'Пуск осцилографа від входів'),
    ('UST_OSC_StOnPAlg_DFs', 303, -1, 3, 16, 2, 1, 'bit', 'bfsDFs', 'Пуск осц. при пуске ДФ',
     'Oscillograph start on LF pick-up', 'Пуск осц. при пуску ДФ'),
    ('UST_OSC_StOnPAlg_PRs_B1', 304, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB1', 'Пуск осц. при пуске ОЗ',
     'Oscillograph start on OC pick-up', 'Пуск осц. при пуску ОЗ'),
    ('UST_OSC_StOnPAlg_PRs_B2', 305, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB2', 'Пуск осц. при пуске ЗНЗ',
     'Oscillograph start on EF pick-up', 'Пуск осц. при пуску ЗНЗ'),
    ('UST_OSC_StOnPAlg_PRs_B3', 306, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB3', 'Пуск осц. при пуске защит',
     'Oscillograph start on protection pick-up', 'Пуск осц. при пуску захистів'),
    ('UST_OSC_StOnWAlg_DFs', 307, -1, 3, 16, 2, 1, 'bit', 'bfsDFs', 'Пуск осц. при работе ДФ',
     'Oscillograph start on LF operation', 'Пуск осц. при роботі ДФ'),
    ('UST_OSC_StOnWAlg_PRs_B1', 308, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB1', 'Пуск осц. при работе ОЗ',
     'Oscillograph start on OC operation', 'Пуск осц. при роботі ОЗ'),
    ('UST_OSC_StOnWAlg_PRs_B2', 309, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB2', 'Пуск осц. при работе ЗНЗ',
     'Oscillograph start on EF operation', 'Пуск осц. при роботі ЗНЗ'),
    ('UST_OSC_StOnWAlg_PRs_B3', 310, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB3', 'Пуск осц. при работе защит',
     'Oscillograph start on protection operation', 'Пуск осц. при роботі захистів'),
    ('UST_OSC_StOnWAlg_PRs_B4', 311, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB4', 'Пуск осц. при работе автоматики',
     'Oscillograph start on automation', 'Пуск осц. при роботі автоматики'),
    ('UST_LogEvent_MaskDI', 320, -1, 3, 16, 2, 3, 'bit', 'Osc_bfsDIs_State', 'Журнал событий: входы',
     'Event log: inputs', 'Журнал подій: входи'),
    ('UST_LogEvent_MaskKL', 323, -1, 3, 16, 2, 3, 'bit', 'bfsKLs_State', 'Журнал событий: реле',
     'Event log: relays', 'Журнал подій: реле'),
    ('UST_LogEvent_MaskPAlg_DFs', 326, -1, 3, 16, 2, 1, 'bit', 'bfsDFs', 'Журнал событий: пуск ДФ',
     'Event log: LF pick-up', 'Журнал подій: пуск ДФ'),
    ('UST_LogEvent_MaskPAlg_PRs_B1', 327, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB1', 'Журнал событий: пуск ОЗ',
     'Event log: OC pick-up', 'Журнал подій: пуск ОЗ'),
    ('UST_LogEvent_MaskPAlg_PRs_B2', 328, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB2', 'Журнал событий: пуск ЗНЗ',
     'Event log: EF pick-up', 'Журнал подій: пуск ЗНЗ'),
    ('UST_LogEvent_MaskPAlg_PRs_B3', 329, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB3', 'Журнал событий: пуск защит',
     'Event log: protection pick-up', 'Журнал подій: пуск захистів'),
    ('UST_LogEvent_MaskAlg_DFs', 330, -1, 3, 16, 2, 1, 'bit', 'bfsDFs', 'Журнал событий: работа ДФ',
     'Event log: LF operation', 'Журнал подій: робота ДФ'),
    ('UST_LogEvent_MaskAlg_PRs_B1', 331, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB1', 'Журнал событий: работа ОЗ',
     'Event log: OC operation', 'Журнал подій: робота ОЗ'),
    ('UST_LogEvent_MaskAlg_PRs_B2', 332, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB2', 'Журнал событий: работа ЗНЗ',
     'Event log: EF operation', 'Журнал подій: робота ЗНЗ'),
    ('UST_LogEvent_MaskAlg_PRs_B3', 333, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB3', 'Журнал событий: работа защит',
     'Event log: protection operation', 'Журнал подій: робота захистів'),
    ('UST_LogEvent_MaskAlg_PRs_B4', 334, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB4', 'Журнал событий: автоматика',
     'Event log: automation', 'Журнал подій: автоматика'),
    ('UST_LogEvent_MaskAIInfo_B1', 335, -1, 3, 16, 2, 1, 'bit', 'bftAIInfoB1', 'Журнал событий: блокировки',
     'Event log: blockings', 'Журнал подій: блокування'),
    ('UST_LogFl_MaskAlg_DFs', 340, -1, 3, 16, 2, 1, 'bit', 'bfsDFs', 'Журнал аварий: ДФ', 'Alarm log: LF',
     'Журнал аварій: ДФ'),
    ('UST_LogFl_MaskAlg_PRs_B1', 341, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB1', 'Журнал аварий: ОЗ',
     'Alarm log: OC', 'Журнал аварій: ОЗ'),
    ('UST_LogFl_MaskAlg_PRs_B2', 342, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB2', 'Журнал аварий: ЗНЗ',
     'Alarm log: EF', 'Журнал аварій: ЗНЗ'),
    ('UST_LogFl_MaskAlg_PRs_B3', 343, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB3', 'Журнал аварий: защиты',
     'Alarm log: protections', 'Журнал аварій: захисти'),
    ('UST_LogFl_MaskAlg_PRs_B4', 344, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB4', 'Журнал аварий: автоматика',
     'Alarm log: automation', 'Журнал аварій: автоматика');

-- The user-defined names, eight registers (16 Windows-1251 characters) each, in the order of the names list.
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 44),
names(Name, Address, Ru, En, Ua) AS (
    SELECT printf('UseNameAlg_DI%02d', k), 1000 + 8 * (k - 1), 'Имя DI' || k, 'Name of DI' || k, 'Ім''я DI' || k FROM n
    UNION ALL SELECT printf('UseNameAlg_KL%02d', k), 1352 + 8 * (k - 1), 'Имя KL' || k, 'Name of KL' || k, 'Ім''я KL' || k
              FROM n WHERE k <= 40
    UNION ALL SELECT 'UseNameAlg_DF' || k, 1672 + 8 * (k - 1), 'Имя ДФ' || k, 'Name of LF' || k, 'Ім''я ДФ' || k FROM n WHERE k <= 8
    UNION ALL SELECT 'UseNameAlg_OZ' || k, 1736 + 8 * (k - 1), 'Имя ОЗ' || k, 'Name of OC' || k, 'Ім''я ОЗ' || k FROM n WHERE k <= 8
    UNION ALL SELECT 'UseNameAlg_ZNZ' || k, 1800 + 8 * (k - 1), 'Имя ЗНЗ' || k, 'Name of EF' || k, 'Ім''я ЗНЗ' || k
              FROM n WHERE k <= 8
    UNION ALL SELECT 'UseNameAlg_OBR' || k, 1864 + 8 * (k - 1), 'Имя ОБР' || k, 'Name of BC' || k, 'Ім''я ОБР' || k
              FROM n WHERE k <= 2
    UNION ALL SELECT 'UseNameAlg_ZN' || k, 1880 + 8 * (k - 1), 'Имя ЗН' || k, 'Name of UV' || k, 'Ім''я ЗН' || k FROM n WHERE k <= 2
    UNION ALL SELECT 'UseNameAlg_UROV' || k, 1896 + 8 * (k - 1), 'Имя УРОВ' || k, 'Name of BF' || k, 'Ім''я УРОВ' || k
              FROM n WHERE k <= 2
    UNION ALL SELECT 'UseNameAlg_ACHR' || k, 1912 + 8 * (k - 1), 'Имя АЧР' || k, 'Name of UF' || k, 'Ім''я АЧР' || k
              FROM n WHERE k <= 2
    UNION ALL SELECT 'UseNameAlg_APV' || k, 1928 + 8 * (k - 1), 'Имя АПВ' || k, 'Name of AR' || k, 'Ім''я АПВ' || k
              FROM n WHERE k <= 2
    UNION ALL SELECT 'UseNameAlg_CAPV' || k, 1944 + 8 * (k - 1), 'Имя ЧАПВ' || k, 'Name of FAR' || k, 'Ім''я ЧАПВ' || k
              FROM n WHERE k <= 2
    UNION ALL SELECT 'UseNameAlg_KC', 1960, 'Имя КС', 'Name of SC', 'Ім''я КС'
    UNION ALL SELECT 'UseNameAlg_KC_KON', 1968, 'Имя КС КОН', 'Name of SC END', 'Ім''я КС КІН')
SELECT Name, Address, -1, 3, 16, 2, 8, 'str', '', Ru, En, Ua FROM names;

INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst, DevUst_410)
SELECT Name,
       CASE Name WHEN 'UST_OSC_StOnDI' THEN X'010000000010' WHEN 'UST_LogFl_MaskAlg_PRs_B1' THEN X'0100'
                 WHEN 'UseNameAlg_DI05' THEN X'CFF3F1EA20C0C2D02020202020202020'
                 WHEN 'UseNameAlg_KL07' THEN X'CEF2EAEB2E2051312020202020202020'
                 WHEN 'UseNameAlg_OZ1' THEN X'C4E8F1F22E203120F1F22E2020202020'
                 ELSE CASE WHEN ValueType = 'str' THEN X'20202020202020202020202020202020'
                           ELSE zeroblob(2 * Count) END END,
       1, NULL, 1, 1
FROM AddressMap WHERE Address BETWEEN 300 AND 1975 AND FuncRead = 3
  AND (Name LIKE 'UST_OSC_StOn%' OR Name LIKE 'UST_LogEvent_%' OR Name LIKE 'UST_LogFl_%' OR Name LIKE 'UseNameAlg_%');
UPDATE RegData SET DevUstData = EmulData
WHERE RegName LIKE 'UST_OSC_StOn%' OR RegName LIKE 'UST_LogEvent_%' OR RegName LIKE 'UST_LogFl_%'
   OR RegName LIKE 'UseNameAlg_%';
COMMIT;
