-- The KV610-Y5 model (voltage and frequency relay), after KV610_Base.sql: its identity and the two
-- voltage-transformer ratios, the two setting groups, the assignment registers, inputs, relays and LEDs,
-- the general, journal, oscillograph and BNN settings, the user names, their types and the emulated
-- relay's values. Registers are two bytes, read with 3 and written with 16 unless noted. Blocks:
-- identification 0, ratios 40, setting group g from 256 + 512 (g - 1), assignment 0x0600, the other
-- settings from 0x0700, input n from 0x1000 + 32 (n - 1), relay k from 0x2000 + 128 (k - 1), LED n from
-- 0x3400 + 32 (n - 1), the LEDs' common registers from 0x3600, user name i at 0x4000 + 8 i.
PRAGMA encoding = 'UTF-8';
BEGIN TRANSACTION;
INSERT INTO Storage (Section, "Key", Value) VALUES ('Model', 'Version', '6');

-- The class captions the language object reads from the model database.
CREATE TABLE IF NOT EXISTS Language (
    DevName VARCHAR(50),
    FormName VARCHAR(50) NOT NULL,
    ElementName VARCHAR(50) NOT NULL,
    Name VARCHAR(50) NOT NULL,
    Type VARCHAR(15) NOT NULL DEFAULT 'string',
    Ru TEXT,
    En TEXT,
    Ua TEXT
);

INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('INFO_DEVNAME', 0, -1, 3, 0, 2, 8, 'str', '', 'Наименование устройства', 'Device name', 'Найменування пристрою'),
    ('INFO_COD', 8, -1, 3, 16, 2, 4, 'none', '', 'Спецификация', 'Specification', 'Специфікація'),
    ('INFO_SN', 12, -1, 3, 16, 2, 2, 'none', '', 'Серийный номер', 'Serial number', 'Серійний номер'),
    ('INFO_VERCPU', 14, -1, 3, 16, 2, 1, 'num', 'NUM_VER', 'Версия ПО CPU', 'CPU software', 'Версія ПЗ CPU'),
    ('INFO_VERAI', 15, -1, 3, 16, 2, 1, 'num', 'NUM_VER', 'Версия ПО аналоговой платы', 'Analog board software', 'Версія ПЗ аналогової плати'),
    ('INFO_VERPW', 16, -1, 3, 16, 2, 1, 'num', 'NUM_VER', 'Версия ПО платы питания', 'Power board software', 'Версія ПЗ плати живлення'),
    ('INFO_INITFLAG', 17, -1, 3, 16, 2, 1, 'none', '', 'Флаг инициализации', 'Initialisation flag', 'Прапор ініціалізації'),
    ('INFO_UstInfo', 18, -1, 3, 16, 2, 1, 'none', '', 'Активная группа уставок', 'Active settings group', 'Активна група уставок'),
    ('SET_STATION', 20, -1, 3, 16, 2, 8, 'str', '', 'Подстанция', 'Substation', 'Підстанція'),
    ('SET_LINK', 28, -1, 3, 16, 2, 8, 'str', '', 'Присоединение', 'Feeder', 'Приєднання'),
    ('SET_PSWD', 36, -1, 3, 16, 2, 1, 'num', 'NUM_PSWD', 'Пароль', 'Password', 'Пароль'),
    ('MB_VERDI12', 37, -1, 3, 16, 2, 1, 'list', 'fPODI', 'Версия платы входов %', 'Input board %', 'Версія плати входів %'),
    ('MB_VERDI34', 38, -1, 3, 16, 2, 1, 'list', 'fPODI', 'Версия платы входов %', 'Input board %', 'Версія плати входів %'),
    ('UST_ToAI_KTN', 40, -1, 3, 16, 2, 1, 'num', 'tnKtt', 'Коэффициент ТН', 'VT ratio', 'Коефіцієнт ТН'),
    ('UST_ToAI_KTN0', 41, -1, 3, 16, 2, 1, 'num', 'tnKtt', 'Коэффициент ТН 3U0', '3U0 VT ratio', 'Коефіцієнт ТН 3U0'),
    ('UST_KVT_Input', 1536, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход квитирования', 'Acknowledgement input', 'Вхід квитування'),
    ('UST_NextMenuInput', 1537, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход листания меню', 'Menu paging input', 'Вхід гортання меню'),
    ('UST_CGroup_GRP', 1538, -1, 3, 16, 1, 1, 'list', 'lstCGroup', 'Выбор группы уставок', 'Settings group choice', 'Вибір групи уставок'),
    ('UST_CGroup_Inp_A', 1539, -1, 3, 16, 2, 1, 'list', 'lstsDIs', 'Вход выбора группы', 'Group choice input', 'Вхід вибору групи'),
    ('UST_OSC_StOnDI', 1540, -1, 3, 16, 2, 3, 'bit', 'Osc_bfsDIs_State', 'Пуск осциллографа от входов', 'Oscillograph start by inputs', 'Пуск осцилографа від входів'),
    ('UST_CST_ACR_OnDI', 1543, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход пуска АЧР', 'UFLS start input', 'Вхід пуску АЧР');

-- The settings of one group in register order, 267 registers: the staged functions, then the DF
-- functions' inputs, inversion words, mode and time, then their inversion words of inputs.
CREATE TEMP TABLE Y5Ust (Ord INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, Func INTEGER, vt TEXT, tn TEXT,
                         Ru TEXT, En TEXT, Ua TEXT);
CREATE TEMP TABLE Y5Fn (Ord INTEGER, Fn TEXT, Ru TEXT, En TEXT, Stages INTEGER);
CREATE TEMP TABLE Y5Reg (Fn TEXT, Ord INTEGER, Reg TEXT, vt TEXT, tn TEXT, Ru TEXT, En TEXT, Ua TEXT);
INSERT INTO Y5Fn VALUES
    (1, 'ZMN', 'ЗМН', 'ZMN', 4), (2, 'ZPN', 'ЗПН', 'ZPN', 4), (3, 'U2max', 'ОБР', 'OBR', 2), (4, 'ZNZ', 'ЗНЗ', 'ZNZ', 4),
    (5, 'Uof', 'ЗНЗ', 'ZNZ', 0), (6, 'AChR', 'АЧР', 'AChR', 4), (7, 'ChAPV', 'ЧАПВ', 'ChAPV', 4);
INSERT INTO Y5Reg VALUES
    ('ZMN', 1, 'Mode', 'list', 'lstMode', 'Режим', 'Operating mode', 'Режим'),
    ('ZMN', 2, 'Usr', 'num', 'tnU', 'Напряжение срабатывания, В', 'Operate voltage, V', 'Напруга спрацювання, В'),
    ('ZMN', 3, 'Tsr', 'num', 'tnT', 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с'),
    ('ZMN', 4, 'FL', 'bit', 'bfZMNFlags', 'Флаги', 'Flags', 'Прапори'),
    ('ZPN', 1, 'Mode', 'bit', 'bfZPNMode', 'Режим', 'Operating mode', 'Режим'),
    ('ZPN', 2, 'Usr', 'num', 'tnU', 'Напряжение срабатывания, В', 'Operate voltage, V', 'Напруга спрацювання, В'),
    ('ZPN', 3, 'Tsr', 'num', 'tnT', 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с'),
    ('U2max', 1, 'Mode', 'bit', 'bfU2Mode', 'Режим', 'Operating mode', 'Режим'),
    ('U2max', 2, 'Usr', 'num', 'tnU', 'Напряжение U2 срабатывания, В', 'Operate voltage U2, V', 'Напруга U2 спрацювання, В'),
    ('U2max', 3, 'Tsr', 'num', 'tnT', 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с'),
    ('ZNZ', 1, 'Mode', 'bit', 'bfZNZMode', 'Режим', 'Operating mode', 'Режим'),
    ('ZNZ', 2, 'Usr', 'num', 'tnU', 'Напряжение 3U0 срабатывания, В', 'Operate voltage 3U0, V', 'Напруга 3U0 спрацювання, В'),
    ('ZNZ', 3, 'Tsr', 'num', 'tnT', 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с'),
    ('AChR', 1, 'Mode', 'bit', 'bfAChRMode', 'Режим', 'Operating mode', 'Режим'),
    ('AChR', 2, 'Fsr', 'num', 'tnF', 'Частота срабатывания, Гц', 'Operate frequency, Hz', 'Частота спрацювання, Гц'),
    ('AChR', 3, 'Kv', 'num', 'tnKv', 'Коэффициент возврата', 'Reset ratio', 'Коефіцієнт повернення'),
    ('AChR', 4, 'Tsr', 'num', 'tnT', 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с'),
    ('AChR', 5, 'Tvz', 'num', 'tnT', 'Время возврата, с', 'Reset time, s', 'Час повернення, с'),
    ('AChR', 6, 'VF', 'num', 'tnF', 'Частота возврата, Гц', 'Reset frequency, Hz', 'Частота повернення, Гц'),
    ('ChAPV', 1, 'Mode', 'bit', 'bfChAPVMode', 'Режим', 'Operating mode', 'Режим'),
    ('ChAPV', 2, 'Fsr', 'num', 'tnF', 'Частота срабатывания, Гц', 'Operate frequency, Hz', 'Частота спрацювання, Гц'),
    ('ChAPV', 3, 'Kv', 'num', 'tnKv', 'Коэффициент возврата', 'Reset ratio', 'Коефіцієнт повернення'),
    ('ChAPV', 4, 'Tsr', 'num', 'tnT', 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с'),
    ('ChAPV', 5, 'Tp', 'num', 'tnT', 'Время подготовки, с', 'Preparation time, s', 'Час підготовки, с'),
    ('ChAPV', 6, 'VF', 'num', 'tnF', 'Частота возврата, Гц', 'Reset frequency, Hz', 'Частота повернення, Гц'),
    ('ChAPV', 7, 'ChekcAChR', 'list', 'lstAChRStage', 'Контроль ступени АЧР', 'UFLS stage check', 'Контроль ступеня АЧР');
INSERT INTO Y5Ust (Name, Func, vt, tn, Ru, En, Ua)
WITH RECURSIVE st(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM st WHERE k < 4)
SELECT 'ToAI_' || f.Fn || st.k || '_' || r.Reg, -1, r.vt, r.tn,
       f.Ru || st.k || ': ' || r.Ru, f.En || st.k || ': ' || r.En, f.Ru || st.k || ': ' || r.Ua
FROM Y5Fn AS f JOIN Y5Reg AS r ON r.Fn = f.Fn JOIN st ON st.k BETWEEN 1 AND f.Stages
WHERE f.Ord < 5
ORDER BY f.Ord, st.k, r.Ord;
INSERT INTO Y5Ust (Name, Func, vt, tn, Ru, En, Ua) VALUES
    ('ToAI_Uof', -1, 'num', 'tnU', 'ЗНЗ: напряжение смещения, В', 'ZNZ: offset voltage, V', 'ЗНЗ: напруга зміщення, В');
INSERT INTO Y5Ust (Name, Func, vt, tn, Ru, En, Ua)
WITH RECURSIVE st(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM st WHERE k < 4)
SELECT 'ToAI_' || f.Fn || st.k || '_' || r.Reg, -1, r.vt, r.tn,
       f.Ru || st.k || ': ' || r.Ru, f.En || st.k || ': ' || r.En, f.Ru || st.k || ': ' || r.Ua
FROM Y5Fn AS f JOIN Y5Reg AS r ON r.Fn = f.Fn JOIN st ON st.k BETWEEN 1 AND f.Stages
WHERE f.Ord > 5
ORDER BY f.Ord, st.k, r.Ord;
INSERT INTO Y5Ust (Name, Func, vt, tn, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 8),
     s(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM s WHERE k < 20)
SELECT printf('DF%d_', n.k) || CASE WHEN s.k <= 16 THEN printf('VS%02d', s.k) WHEN s.k = 17 THEN 'not01_06'
                                    WHEN s.k = 18 THEN 'not09_16' WHEN s.k = 19 THEN 'MODE' ELSE 'TSRB' END,
       n.k, CASE WHEN s.k <= 16 OR s.k = 19 THEN 'list' WHEN s.k <= 18 THEN 'bit' ELSE 'num' END,
       CASE WHEN s.k <= 4 THEN 'lstsOffDIs' WHEN s.k <= 8 THEN 'lstsProt' WHEN s.k <= 16 THEN 'lstsOffKLs'
            WHEN s.k = 17 THEN 'bfDFInvLow' WHEN s.k = 18 THEN 'bfDFInvHigh' WHEN s.k = 19 THEN 'lstAndOr' ELSE 'tnT' END,
       printf('Д.Ф.%d: ', n.k) || CASE WHEN s.k <= 16 THEN printf('Вход %02d', s.k) WHEN s.k <= 18 THEN 'Инверсия'
                                       WHEN s.k = 19 THEN 'Режим' ELSE 'Время срабатывания' END,
       printf('LF%d: ', n.k) || CASE WHEN s.k <= 16 THEN printf('Input %02d', s.k) WHEN s.k <= 18 THEN 'Inversion'
                                     WHEN s.k = 19 THEN 'Operating mode' ELSE 'Operate time' END,
       printf('Д.Ф.%d: ', n.k) || CASE WHEN s.k <= 16 THEN printf('Вхід %02d', s.k) WHEN s.k <= 18 THEN 'Інверсія'
                                       WHEN s.k = 19 THEN 'Режим' ELSE 'Час спрацювання' END
FROM n, s ORDER BY n.k, s.k;
INSERT INTO Y5Ust (Name, Func, vt, tn, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 8)
SELECT printf('DF%d_not', n.k), n.k, 'bit', 'bfDFInv', printf('Д.Ф.%d: инверсия входов', n.k),
       printf('LF%d: input inversion', n.k), printf('Д.Ф.%d: інверсія входів', n.k) FROM n ORDER BY n.k;
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE g(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM g WHERE k < 2)
SELECT printf('UST_GRP%02d_', g.k) || u.Name, 256 + 512 * (g.k - 1) + u.Ord - 1, u.Func, 3, 16, 2, 1, u.vt, u.tn,
       u.Ru, u.En, u.Ua
FROM g, Y5Ust AS u;

-- The protections in the order of their bits (three bytes: ZMN and ZPN, ZNZ and AChR, ChAPV, OBR, BNN).
CREATE TEMP TABLE Y5Prot (Bit INTEGER, Fn TEXT, DIFn TEXT, Ru TEXT, En TEXT);
INSERT INTO Y5Prot
WITH RECURSIVE st(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM st WHERE k < 4),
     f(o, Fn, DIFn, Ru, En, Cnt) AS (VALUES (0, 'ZMN', 'ZMN', 'ЗМН', 'ZMN', 4), (4, 'ZPN', 'ZPN', 'ЗПН', 'ZPN', 4),
         (8, 'ZNZ', 'ZNZ', 'ЗНЗ', 'ZNZ', 4), (12, 'ACR', 'ACR', 'АЧР', 'AChR', 4),
         (16, 'CAPV', 'CAPV', 'ЧАПВ', 'ChAPV', 4), (20, 'U2max', 'U2max', 'ОБР', 'OBR', 2), (22, 'BNN', 'BNN', 'БНН', 'BNN', 2))
SELECT f.o + st.k - 1, f.Fn || st.k, f.DIFn || st.k, f.Ru || st.k, f.En || st.k FROM f, st WHERE st.k <= f.Cnt;

-- Inputs 1-44: what each input blocks (the assignment table's order), then the two BNN blockings and the
-- debounce time.
CREATE TEMP TABLE Y5DIRegs (Off INTEGER PRIMARY KEY AUTOINCREMENT, Suffix TEXT, vt TEXT, tn TEXT, Ru TEXT, En TEXT);
INSERT INTO Y5DIRegs (Suffix, vt, tn, Ru, En)
SELECT 'LogUse_blocking_' || DIFn, 'list', 'pstsOffONpONn', 'Блокировка ' || Ru, 'Block ' || En FROM Y5Prot
WHERE Fn NOT LIKE 'BNN%'
ORDER BY CASE substr(Fn, 1, 2) WHEN 'ZM' THEN 0 WHEN 'ZP' THEN 1 WHEN 'U2' THEN 2 WHEN 'ZN' THEN 3 WHEN 'AC' THEN 4 ELSE 5 END, Bit;
INSERT INTO Y5DIRegs (Suffix, vt, tn, Ru, En) VALUES
    ('BLTU', 'list', 'pstsOffONpONn', 'Блокировка ТУ', 'Telecontrol blocking'),
    ('LogUse_blocking_BNN1', 'list', 'pstsOffONpONn', 'Блокировка от БНН1', 'Blocking by BNN1'),
    ('LogUse_blocking_BNN2', 'list', 'pstsOffONpONn', 'Блокировка от БНН2', 'Blocking by BNN2'),
    ('TDEMP', 'num', 'tnTDemp', 'Время подавления дребезга', 'Debounce time');
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 44)
SELECT printf('UST_DI%02d_%s', n.k, r.Suffix), 4096 + 32 * (n.k - 1) + r.Off - 1, n.k, 3, 16, 2, 1, r.vt, r.tn,
       printf('DI%d: %s', n.k, r.Ru), printf('DI%d: %s', n.k, r.En), printf('DI%d: %s', n.k, r.Ru)
FROM n, Y5DIRegs AS r;

-- Relays 1-40: what switches the relay on (offsets 0-107, the switch-on table's order), the logic, the
-- three logic outputs, the resets, the mode and the times.
CREATE TEMP TABLE Y5KLOn (Off INTEGER PRIMARY KEY AUTOINCREMENT, Suffix TEXT, Ru TEXT, En TEXT);
INSERT INTO Y5KLOn (Suffix, Ru, En)
WITH RECURSIVE i(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM i WHERE k < 44)
SELECT printf('OnKL_DI%02d', k), printf('DI%d', k), printf('DI%d', k) FROM i ORDER BY k;
INSERT INTO Y5KLOn (Suffix, Ru, En)
WITH RECURSIVE i(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM i WHERE k < 8)
SELECT printf('OnKL_PskDF%d', k), printf('Пуск Д.Ф.%d', k), printf('LF%d start', k) FROM i ORDER BY k;
INSERT INTO Y5KLOn (Suffix, Ru, En)
WITH RECURSIVE i(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM i WHERE k < 8)
SELECT printf('OnKL_RabDF%d', k), printf('Работа Д.Ф.%d', k), printf('LF%d operate', k) FROM i ORDER BY k;
INSERT INTO Y5KLOn (Suffix, Ru, En)
SELECT 'OnKL_' || k.s || '_' || p.Fn, k.ru || ' ' || p.Ru, p.En || ' ' || k.en
FROM Y5Prot AS p,
     (SELECT 0 AS o, 'PskProt' AS s, 'Пуск' AS ru, 'start' AS en UNION ALL SELECT 1, 'RabProt', 'Работа', 'operate') AS k
ORDER BY CASE substr(p.Fn, 1, 2) WHEN 'ZM' THEN 0 WHEN 'ZP' THEN 1 WHEN 'ZN' THEN 2 WHEN 'AC' THEN 3 WHEN 'CA' THEN 4
                                 WHEN 'U2' THEN 5 ELSE 6 END, k.o, p.Bit;
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 40)
SELECT printf('UST_KL%d_%s', n.k, r.Suffix), 8192 + 128 * (n.k - 1) + r.Off, n.k, 3, 16, 2, 1, r.vt, r.tn,
       printf('KL%d: %s', n.k, r.Ru), printf('KL%d: %s', n.k, r.En), printf('KL%d: %s', n.k, r.Ru)
FROM n, (SELECT Off - 1 AS Off, Suffix, 'list' AS vt, 'pstsOffONpONn' AS tn, Ru, En FROM Y5KLOn
         UNION ALL SELECT 108, 'LOGIC', 'bit', 'bfsLogicKL', 'Логика', 'Logic'
         UNION ALL SELECT 109, 'LogUse_blocking_B1', 'bit', 'bftProtectionsB1', 'Блокировка', 'Blocking'
         UNION ALL SELECT 110, 'LogUse_blocking_B2', 'bit', 'bftProtectionsB2', 'Блокировка', 'Blocking'
         UNION ALL SELECT 111, 'LogUse_blocking_B3', 'bit', 'bftProtectionsB3', 'Блокировка', 'Blocking'
         UNION ALL SELECT 112, 'OffKL_DI', 'list', 'lstsOffDIs', 'Сброс от входа', 'Reset by input'
         UNION ALL SELECT 113, 'OffKL_DF', 'bit', 'bfDFs', 'Сброс от Д.Ф.', 'Reset by logic functions'
         UNION ALL SELECT 114, 'MODE', 'list', 'lstKLMode', 'Режим', 'Operating mode'
         UNION ALL SELECT 115, 'TPulse', 'num', 'tnT', 'Длительность импульса', 'Pulse length'
         UNION ALL SELECT 116, 'TSRB', 'num', 'tnT', 'Задержка срабатывания', 'Pick-up delay'
         UNION ALL SELECT 117, 'TOff', 'num', 'tnT', 'Задержка возврата', 'Drop-out delay') AS r;

-- LEDs 1-16: one byte a switch-on register, then the two resets; the LEDs' common registers.
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 16)
SELECT printf('UST_VDs_VD%02d_%s', n.k, r.Suffix), 13312 + 32 * (n.k - 1) + r.Off, n.k, 3, 16, r.Size, 1, r.vt, r.tn,
       printf('VD%d: %s', n.k, r.Ru), printf('VD%d: %s', n.k, r.En), printf('VD%d: %s', n.k, r.Ru)
FROM n, (SELECT 0 AS Off, 'ON_DIs_B1' AS Suffix, 1 AS Size, 'bit' AS vt, 'bfDIs_B1' AS tn, 'Входы 1-8' AS Ru, 'Inputs 1-8' AS En
         UNION ALL SELECT 1, 'ON_DIs_B2', 1, 'bit', 'bfDIs_B2', 'Входы 9-16', 'Inputs 9-16'
         UNION ALL SELECT 2, 'ON_DIs_B3', 1, 'bit', 'bfDIs_B3', 'Входы 17-24', 'Inputs 17-24'
         UNION ALL SELECT 3, 'ON_DIs_B4', 1, 'bit', 'bfDIs_B4', 'Входы 25-32', 'Inputs 25-32'
         UNION ALL SELECT 4, 'ON_DIs_B5', 1, 'bit', 'bfDIs_B5', 'Входы 33-40', 'Inputs 33-40'
         UNION ALL SELECT 5, 'ON_DIs_B6', 1, 'bit', 'bfDIs_B6', 'Входы 41-44', 'Inputs 41-44'
         UNION ALL SELECT 6, 'ON_Pusk_DFs', 1, 'bit', 'bfDFs', 'Пуск Д.Ф.', 'LF start'
         UNION ALL SELECT 7, 'ON_Pusk_PRs_B1', 1, 'bit', 'bftProtectionsB1', 'Пуск защит', 'Protection start'
         UNION ALL SELECT 8, 'ON_Pusk_PRs_B2', 1, 'bit', 'bftProtectionsB2', 'Пуск защит', 'Protection start'
         UNION ALL SELECT 9, 'ON_Pusk_PRs_B3', 1, 'bit', 'bftProtectionsB3', 'Пуск защит', 'Protection start'
         UNION ALL SELECT 10, 'ON_Working_DFs', 1, 'bit', 'bfDFs', 'Работа Д.Ф.', 'LF operate'
         UNION ALL SELECT 11, 'ON_Working_PRs_B1', 1, 'bit', 'bftProtectionsB1', 'Работа защит', 'Protection operate'
         UNION ALL SELECT 12, 'ON_Working_PRs_B2', 1, 'bit', 'bftProtectionsB2', 'Работа защит', 'Protection operate'
         UNION ALL SELECT 13, 'ON_Working_PRs_B3', 1, 'bit', 'bftProtectionsB3', 'Работа защит', 'Protection operate'
         UNION ALL SELECT 14, 'OFF_DI', 2, 'list', 'lstsOffDIs', 'Сброс от входа', 'Reset by input'
         UNION ALL SELECT 15, 'OFF_PuskDF', 2, 'bit', 'bfDFs', 'Сброс от Д.Ф.', 'Reset by logic functions') AS r;
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('UST_VDs_ModeVD', 13824, -1, 3, 16, 2, 1, 'bit', 'bfVDMode', 'Режим светодиодов', 'LED modes', 'Режим світлодіодів'),
    ('UST_VDs_ColorVD', 13825, -1, 3, 16, 2, 1, 'bit', 'bfVDs', 'Цвет светодиодов', 'LED colours', 'Колір світлодіодів'),
    ('UST_VDs_OffKVT', 13826, -1, 3, 16, 2, 1, 'bit', 'bfVDs', 'Сброс светодиодов квитированием', 'LED reset by acknowledgement', 'Скидання світлодіодів квитуванням');

-- From 0x0700: the general settings, the journal and oscillograph masks (inputs 44 bits, relays 40) and
-- the two BNN functions.
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('UST_ToAI_GYST', 1792, -1, 3, 16, 2, 1, 'num', 'tnGYST', 'Гистерезис', 'Hysteresis', 'Гістерезис'),
    ('UST_ToAI_AddFags', 1793, -1, 3, 16, 2, 1, 'bit', 'bfAddFlags', 'Дополнительные флаги', 'Additional flags', 'Додаткові прапори'),
    ('UST_ResolutionTC', 1794, -1, 3, 16, 2, 1, 'bit', 'bfResolutionTC', 'Разрешение ТУ', 'Telecontrol permission', 'Дозвіл ТК'),
    ('UST_LogEvent_MaskDI', 1795, -1, 3, 16, 2, 3, 'bit', 'Osc_bfsDIs_State', 'Журнал событий: входы', 'Event journal: inputs', 'Журнал подій: входи'),
    ('UST_LogEvent_MaskKL', 1798, -1, 3, 16, 2, 3, 'bit', 'bfKLs', 'Журнал событий: реле', 'Event journal: relays', 'Журнал подій: реле'),
    ('UST_LogEvent_MaskAlg_DFs', 1801, -1, 3, 16, 2, 1, 'bit', 'bfDFs', 'Журнал событий: Д.Ф.', 'Event journal: LF', 'Журнал подій: Д.Ф.'),
    ('UST_LogEvent_MaskAlg_PRs_B1', 1802, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB1', 'Журнал событий: защиты', 'Event journal: protections', 'Журнал подій: захисти'),
    ('UST_LogEvent_MaskAlg_PRs_B2', 1803, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB2', 'Журнал событий: защиты', 'Event journal: protections', 'Журнал подій: захисти'),
    ('UST_LogEvent_MaskAlg_PRs_B3', 1804, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB3', 'Журнал событий: защиты', 'Event journal: protections', 'Журнал подій: захисти'),
    ('UST_LogFl_MaskAlg_DFs', 1805, -1, 3, 16, 2, 1, 'bit', 'bfDFs', 'Журнал аварий: работа Д.Ф.', 'Alarm journal: LF operation', 'Журнал аварій: робота Д.Ф.'),
    ('UST_LogFl_MaskAlg_PRs_B1', 1806, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB1', 'Журнал аварий: работа защит', 'Alarm journal: protection operation', 'Журнал аварій: робота захистів'),
    ('UST_LogFl_MaskAlg_PRs_B2', 1807, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB2', 'Журнал аварий: работа защит', 'Alarm journal: protection operation', 'Журнал аварій: робота захистів'),
    ('UST_LogFl_MaskAlg_PRs_B3', 1808, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB3', 'Журнал аварий: работа защит', 'Alarm journal: protection operation', 'Журнал аварій: робота захистів'),
    ('UST_OSC_StOnPAlg_DFs', 1809, -1, 3, 16, 2, 1, 'bit', 'bfDFs', 'Пуск осциллографа: пуск Д.Ф.', 'Oscillograph start: LF start', 'Пуск осцилографа: пуск Д.Ф.'),
    ('UST_OSC_StOnPAlg_PRs_B1', 1810, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB1', 'Пуск осциллографа: пуск защит', 'Oscillograph start: protection start', 'Пуск осцилографа: пуск захистів'),
    ('UST_OSC_StOnPAlg_PRs_B2', 1811, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB2', 'Пуск осциллографа: пуск защит', 'Oscillograph start: protection start', 'Пуск осцилографа: пуск захистів'),
    ('UST_OSC_StOnPAlg_PRs_B3', 1812, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB3', 'Пуск осциллографа: пуск защит', 'Oscillograph start: protection start', 'Пуск осцилографа: пуск захистів'),
    ('UST_OSC_StOnWAlg_DFs', 1813, -1, 3, 16, 2, 1, 'bit', 'bfDFs', 'Пуск осциллографа: работа Д.Ф.', 'Oscillograph start: LF operation', 'Пуск осцилографа: робота Д.Ф.'),
    ('UST_OSC_StOnWAlg_PRs_B1', 1814, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB1', 'Пуск осциллографа: работа защит', 'Oscillograph start: protection operation', 'Пуск осцилографа: робота захистів'),
    ('UST_OSC_StOnWAlg_PRs_B2', 1815, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB2', 'Пуск осциллографа: работа защит', 'Oscillograph start: protection operation', 'Пуск осцилографа: робота захистів'),
    ('UST_OSC_StOnWAlg_PRs_B3', 1816, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB3', 'Пуск осциллографа: работа защит', 'Oscillograph start: protection operation', 'Пуск осцилографа: робота захистів'),
    ('UST_OSC_TZAP', 1817, -1, 3, 16, 2, 1, 'num', 'tnTms', 'Время записи осциллограммы', 'Oscillogram recording time', 'Час запису осцилограми'),
    ('UST_ToAI_BNN1_Mode', 1818, -1, 3, 16, 2, 1, 'bit', 'bfBNN1Mode', 'Режим БНН1', 'BNN1 mode', 'Режим БНН1'),
    ('UST_ToAI_BNN1_DI', 1819, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход БНН1', 'BNN1 input', 'Вхід БНН1'),
    ('UST_ToAI_BNN1_Unb', 1820, -1, 3, 16, 2, 1, 'num', 'tnU', 'Напряжение небаланса, В', 'Unbalance voltage, V', 'Напруга небалансу, В'),
    ('UST_ToAI_BNN1_U1', 1821, -1, 3, 16, 2, 1, 'num', 'tnU', 'Напряжение U1, В', 'Voltage U1, V', 'Напруга U1, В'),
    ('UST_ToAI_BNN1_I1min', 1822, -1, 3, 16, 2, 1, 'num', 'tnI', 'Ток I1 мин., А', 'Current I1 min, A', 'Струм I1 мін., А'),
    ('UST_ToAI_BNN1_I1max', 1823, -1, 3, 16, 2, 1, 'num', 'tnI', 'Ток I1 макс., А', 'Current I1 max, A', 'Струм I1 макс., А'),
    ('UST_ToAI_BNN1_I2', 1824, -1, 3, 16, 2, 1, 'num', 'tnI', 'Ток I2, А', 'Current I2, A', 'Струм I2, А'),
    ('UST_ToAI_BNN1_U2', 1825, -1, 3, 16, 2, 1, 'num', 'tnU', 'Напряжение U2, В', 'Voltage U2, V', 'Напруга U2, В'),
    ('UST_ToAI_BNN2_DI', 1826, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход БНН2', 'BNN2 input', 'Вхід БНН2'),
    ('UST_ToAI_BNN2_Mode', 1827, -1, 3, 16, 2, 1, 'bit', 'bfBNN2Mode', 'Режим БНН2', 'BNN2 mode', 'Режим БНН2'),
    ('UST_ToAI_BNN2_3Uoi', 1828, -1, 3, 16, 2, 1, 'num', 'tnU', 'Напряжение 3U0и, В', 'Voltage 3U0m, V', 'Напруга 3U0в, В'),
    ('UST_ToAI_BNN2_3Uo3g', 1829, -1, 3, 16, 2, 1, 'num', 'tnU', 'Напряжение 3U0 3г, В', 'Voltage 3U0 3h, V', 'Напруга 3U0 3г, В');

-- Numbers: limits in register units; the multiplier and format give the shown value.
INSERT INTO TypeNumber (NumName, MinValue, MaxValue, IntPart, realPart, Step, Multiplier, Format) VALUES
    ('NUM_VER', 0, 65535, 2, 0, 1, 0.01, NULL),
    ('NUM_PSWD', 0, 9999, 2, 0, 1, 1, NULL),
    ('tnKtt', 1, 10000, 2, 0, 1, 1, NULL),
    ('tnU', 0, 2000, 2, 0, 1, 0.1, '%.1f'),
    ('tnF', 4500, 5500, 2, 0, 1, 0.01, '%.2f'),
    ('tnKv', 0, 200, 2, 0, 1, 0.01, '%.2f'),
    ('tnI', 0, 10000, 2, 0, 1, 0.01, '%.2f'),
    ('tnT', 0, 30000, 2, 0, 1, 0.01, '%.2f'),
    ('tnTDemp', 0, 1000, 2, 0, 1, 1, NULL),
    ('tnTms', 100, 10000, 2, 0, 1, 1, NULL),
    ('tnGYST', 0, 10, 2, 0, 1, 1, NULL);

INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES
    ('lstMode', 0, 'Выведена', 'Off', 'Виведена'), ('lstMode', 1, 'Введена', 'On', 'Введена'),
    ('lstMode', 2, 'Сигнализация', 'Alarm', 'Сигналізація'),
    ('lstCGroup', 0, 'По входу DI', 'By input DI', 'За входом DI'), ('lstCGroup', 1, 'Группа 1', 'Group 1', 'Група 1'),
    ('lstCGroup', 2, 'Группа 2', 'Group 2', 'Група 2'),
    ('pstsOffONpONn', 0, 'Откл.', 'Off', 'Вимк.'), ('pstsOffONpONn', 1, 'Прямой', 'Direct', 'Прямий'),
    ('pstsOffONpONn', 2, 'Инверсный', 'Inverted', 'Інверсний'),
    ('lstOffOn', 0, 'Откл.', 'Off', 'Вимк.'), ('lstOffOn', 1, 'Вкл.', 'On', 'Увімк.'),
    ('lstAndOr', 0, 'И', 'AND', 'І'), ('lstAndOr', 1, 'ИЛИ', 'OR', 'АБО'),
    ('lstsOffDIs', 0, 'Нет', 'None', 'Немає'), ('lstsOffKLs', 0, 'Нет', 'None', 'Немає'),
    ('lstsProt', 0, 'Нет', 'None', 'Немає'),
    ('lstAChRStage', 0, 'Нет', 'None', 'Немає'), ('lstAChRStage', 1, 'АЧР1', 'AChR1', 'АЧР1'),
    ('lstAChRStage', 2, 'АЧР2', 'AChR2', 'АЧР2'), ('lstAChRStage', 3, 'АЧР3', 'AChR3', 'АЧР3'),
    ('lstAChRStage', 4, 'АЧР4', 'AChR4', 'АЧР4'),
    ('lstKLMode', 0, 'Импульсный', 'Pulse', 'Імпульсний'), ('lstKLMode', 1, 'Потенциальный', 'Potential', 'Потенціальний'),
    ('lstKLMode', 2, 'С фиксацией', 'Latched', 'З фіксацією'), ('lstKLMode', 3, 'Двойной импульс', 'Double pulse', 'Подвійний імпульс'),
    ('lstVDMode', 0, 'Потенциал', 'Steady', 'Потенціал'), ('lstVDMode', 1, 'Фиксация', 'Latched', 'Фіксація'),
    ('fPODI', 0, '-', '-', '-'), ('fPODI', 1, '1.0', '1.0', '1.0'), ('fPODI', 2, '1.1', '1.1', '1.1'),
    ('fPODI', 3, '2.0', '2.0', '2.0'), ('fPODI', 4, '2.1', '2.1', '2.1'), ('fPODI', 5, '3.0', '3.0', '3.0');
INSERT INTO TypeList (ListName, Value, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 44)
SELECT 'lstsOffDIs', k, 'DI' || k, 'DI' || k, 'DI' || k FROM n
UNION ALL SELECT 'lstsDIs', k - 1, 'DI' || k, 'DI' || k, 'DI' || k FROM n
UNION ALL SELECT 'lstsOffKLs', k, 'KL' || k, 'KL' || k, 'KL' || k FROM n WHERE k <= 40;
INSERT INTO TypeList (ListName, Value, Ru, En, Ua) SELECT 'lstsProt', Bit + 1, Ru, En, Ru FROM Y5Prot;

-- Bit types: bit b of a register is bit b mod 8 of byte b div 8, the first byte first, unless noted.
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
WITH RECURSIVE b(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM b WHERE k < 43)
SELECT 'bfDFInv', k, 'lstOffOn', printf('Вход %02d', k + 1), printf('Input %02d', k + 1), printf('Вхід %02d', k + 1) FROM b WHERE k <= 15
UNION ALL SELECT 'bfDFInvLow', k, 'lstOffOn', printf('Вход %02d', k + 1), printf('Input %02d', k + 1), printf('Вхід %02d', k + 1) FROM b WHERE k <= 7
UNION ALL SELECT 'bfDFInvHigh', k, 'lstOffOn', printf('Вход %02d', k + 9), printf('Input %02d', k + 9), printf('Вхід %02d', k + 9) FROM b WHERE k <= 7
UNION ALL SELECT 'bfDFs', k, 'lstOffOn', 'Д.Ф.' || (k + 1), 'LF' || (k + 1), 'Д.Ф.' || (k + 1) FROM b WHERE k <= 7
UNION ALL SELECT 'bfVDs', k, 'lstOffOn', 'VD' || (k + 1), 'VD' || (k + 1), 'VD' || (k + 1) FROM b WHERE k <= 15
UNION ALL SELECT 'bfVDMode', k, 'lstVDMode', 'VD' || (k + 1), 'VD' || (k + 1), 'VD' || (k + 1) FROM b WHERE k <= 15
UNION ALL SELECT 'bfKLs', k, 'lstOffOn', 'KL' || (k + 1), 'KL' || (k + 1), 'KL' || (k + 1) FROM b WHERE k <= 39
UNION ALL SELECT 'Osc_bfsDIs_State', k, 'lstOffOn', 'DI' || (k + 1), 'DI' || (k + 1), 'DI' || (k + 1) FROM b
UNION ALL SELECT 'bfDIs_B' || (k / 8 + 1), k % 8, 'lstOffOn', 'DI' || (k + 1), 'DI' || (k + 1), 'DI' || (k + 1) FROM b
UNION ALL SELECT 'bftProtectionsB' || (Bit / 8 + 1), Bit % 8, 'lstOffOn', Ru, En, Ru FROM Y5Prot;
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua) VALUES
    ('bfZMNFlags', 0, 'lstOffOn', 'Контроль БНН', 'BNN check', 'Контроль БНН'),
    ('bfZMNFlags', 1, 'lstOffOn', 'Тестовый режим', 'Test mode', 'Тестовий режим'),
    ('bfZPNMode', 0, 'lstOffOn', 'Введена', 'On', 'Введена'),
    ('bfZPNMode', 1, 'lstOffOn', 'Контроль БНН', 'BNN check', 'Контроль БНН'),
    ('bfZPNMode', 2, 'lstOffOn', 'Тестовый режим', 'Test mode', 'Тестовий режим'),
    ('bfZPNMode', 3, 'lstOffOn', 'Сигнализация', 'Alarm', 'Сигналізація'),
    ('bfU2Mode', 0, 'lstOffOn', 'Введена', 'On', 'Введена'),
    ('bfU2Mode', 1, 'lstOffOn', 'Тестовый режим', 'Test mode', 'Тестовий режим'),
    ('bfZNZMode', 0, 'lstOffOn', 'Введена', 'On', 'Введена'),
    ('bfZNZMode', 1, 'lstOffOn', 'Тестовый режим', 'Test mode', 'Тестовий режим'),
    ('bfAChRMode', 0, 'lstOffOn', 'Введена', 'On', 'Введена'),
    ('bfAChRMode', 1, 'lstOffOn', 'Тестовый режим', 'Test mode', 'Тестовий режим'),
    ('bfAChRMode', 2, 'lstOffOn', 'Контроль по скорости', 'Rate check', 'Контроль за швидкістю'),
    ('bfChAPVMode', 0, 'lstOffOn', 'Введена', 'On', 'Введена'),
    ('bfChAPVMode', 1, 'lstOffOn', 'Тестовый режим', 'Test mode', 'Тестовий режим'),
    ('bfChAPVMode', 2, 'lstOffOn', 'Контроль по скорости', 'Rate check', 'Контроль за швидкістю'),
    ('bfsLogicKL', 0, 'lstAndOr', 'Логика', 'Logic', 'Логіка'),
    ('bfsLogicKL', 1, 'lstOffOn', 'Инверсия выхода', 'Output inversion', 'Інверсія виходу'),
    ('bfsLogicKL', 2, 'lstOffOn', 'Управление по ТУ', 'Telecontrol', 'Керування за ТК'),
    ('bfsLogicKL', 3, 'lstOffOn', 'Сброс квитированием', 'Reset by acknowledgement', 'Скидання квитуванням'),
    ('bfAddFlags', 0, 'lstOffOn', 'Дополнительный флаг 0', 'Additional flag 0', 'Додатковий прапор 0'),
    ('bfResolutionTC', 0, 'lstOffOn', 'Квитирование по ТУ', 'Acknowledge by telecontrol', 'Квитування за ТК'),
    ('bfResolutionTC', 1, 'lstOffOn', 'Разрешение ТУ', 'Telecontrol permitted', 'Дозвіл ТК'),
    ('bfBNN1Mode', 0, 'lstOffOn', 'БНН1', 'BNN1', 'БНН1'),
    ('bfBNN1Mode', 1, 'lstOffOn', 'По напряжению небаланса', 'By unbalance voltage', 'За напругою небалансу'),
    ('bfBNN1Mode', 2, 'lstOffOn', 'По обратной последовательности', 'By negative sequence', 'За зворотною послідовністю'),
    ('bfBNN1Mode', 3, 'lstOffOn', 'По дискретному входу', 'By discrete input', 'За дискретним входом'),
    ('bfBNN2Mode', 1, 'lstOffOn', 'БНН2', 'BNN2', 'БНН2'),
    ('bfBNN2Mode', 2, 'lstOffOn', 'По 3U0', 'By 3U0', 'За 3U0');

-- The user names of inputs, relays, logic functions and protections (eight registers each, name i at
-- 0x4000 + 8 i in the configuration list's order).
CREATE TEMP TABLE Y5UserNames (Name TEXT, Ru TEXT, En TEXT);
INSERT INTO Y5UserNames
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 44),
     g(Prefix, Cnt, Wide, Ru, En, Ord) AS (VALUES ('DI', 44, 1, 'DI', 'DI', 1), ('KL', 40, 1, 'KL', 'KL', 2),
         ('DF', 8, 0, 'Д.Ф. ', 'LF ', 3), ('ZMN', 4, 0, 'ЗМН ', 'ZMN ', 4), ('ZPN', 4, 0, 'ЗПН ', 'ZPN ', 5),
         ('ZNZ', 4, 0, 'ЗНЗ ', 'ZNZ ', 6), ('AChR', 4, 0, 'АЧР ', 'AChR ', 7), ('ChAPV', 4, 0, 'ЧАПВ ', 'ChAPV ', 8),
         ('OBR', 2, 0, 'ОБР ', 'OBR ', 9), ('BNN', 2, 0, 'БНН ', 'BNN ', 10))
SELECT Name, Ru, En FROM (
    SELECT 'UseNameAlg_' || Prefix || CASE Wide WHEN 1 THEN printf('%02d', k) ELSE k END AS Name,
           'Имя ' || g.Ru || k AS Ru, 'Name ' || g.En || k AS En, Ord, k FROM g, n WHERE k <= Cnt)
ORDER BY Ord, k;
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
SELECT Name, 16384 + 8 * (rowid - 1), -1, 3, 16, 2, 8, 'str', '', Ru, En, Ru FROM Y5UserNames;

-- Every register is emulated, zero bytes unless named below; the settings (UST_*) are in the settings
-- image with the same values; the user names read blanks.
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst)
SELECT Name, zeroblob(Size * Count), 1, zeroblob(Size * Count), CASE WHEN Name LIKE 'UST\_%' ESCAPE '\' THEN 1 ELSE 0 END
FROM AddressMap WHERE Name NOT LIKE 'UseNameAlg\_%' ESCAPE '\';
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst)
SELECT Name, X'20202020202020202020202020202020', 1, NULL, 0 FROM AddressMap WHERE Name LIKE 'UseNameAlg\_%' ESCAPE '\';
CREATE TEMP TABLE Y5Values (RegName TEXT PRIMARY KEY, Data BLOB);
INSERT INTO Y5Values VALUES
    ('INFO_DEVNAME', X'4B563631302D59352020202020202020'),
    ('INFO_COD', X'0102040200000100'),
    ('INFO_SN', X'0001E241'),
    ('INFO_VERCPU', X'0065'), ('INFO_VERAI', X'0065'), ('INFO_VERPW', X'0065'),
    ('INFO_INITFLAG', X'8100'),
    ('INFO_UstInfo', X'0001'),
    ('SET_STATION', X'CFD120D0E5F7EDE0FF20202020202020'),
    ('SET_LINK', X'D2CD2D31202020202020202020202020'),
    ('SET_PSWD', X'0007'),
    ('MB_VERDI12', X'0205'), ('MB_VERDI34', X'0100'),
    ('UST_ToAI_KTN', X'03E8'), ('UST_ToAI_KTN0', X'03E8'),
    ('UST_CGroup_GRP', X'01'),
    ('UST_OSC_TZAP', X'03E8'), ('UST_ToAI_GYST', X'0005'),
    ('UST_GRP01_ToAI_ZMN1_Usr', X'02BC'), ('UST_GRP02_ToAI_ZMN1_Usr', X'02BC'),
    ('UST_DI01_LogUse_blocking_BNN1', X'0001'), ('UST_DI02_LogUse_blocking_BNN1', X'0001'),
    ('UST_DI03_LogUse_blocking_BNN1', X'0001');
UPDATE RegData SET EmulData = (SELECT Data FROM Y5Values WHERE Y5Values.RegName = RegData.RegName),
                   DevUstData = CASE WHEN DevUstData IS NULL THEN NULL
                                     ELSE (SELECT Data FROM Y5Values WHERE Y5Values.RegName = RegData.RegName) END
WHERE RegName IN (SELECT RegName FROM Y5Values);
-- Frequencies and the relays' pulse at values inside their limits: 49.00 Hz, 0.50 s.
UPDATE RegData SET EmulData = X'1324', DevUstData = X'1324'
WHERE RegName IN (SELECT Name FROM AddressMap WHERE TypeName = 'tnF');
UPDATE RegData SET EmulData = X'0064', DevUstData = X'0064'
WHERE RegName IN (SELECT Name FROM AddressMap WHERE TypeName = 'tnTms');

-- How the order code reads: KL and DI boards (positions 3 and 4, the counts of the relays and inputs).
INSERT INTO Storage (Section, "Key", Value) VALUES
    ('KV_Init', 'DevCodeInfo_Ru', '{"DevCode":[{"NumbersPos":"3","Caption":"Платы KL","Values":{"1":"1 плата","2":"2 платы","3":"3 платы","4":"4 платы"}},{"NumbersPos":"4","Caption":"Платы DI","Values":{"1":"1 плата","2":"2 платы","3":"3 платы","4":"4 платы"}}]}'),
    ('KV_Init', 'DevCodeInfo_En', '{"DevCode":[{"NumbersPos":"3","Caption":"KL boards","Values":{"1":"1 board","2":"2 boards","3":"3 boards","4":"4 boards"}},{"NumbersPos":"4","Caption":"DI boards","Values":{"1":"1 board","2":"2 boards","3":"3 boards","4":"4 boards"}}]}'),
    ('KV_Init', 'DevCodeInfo_Ua', '{"DevCode":[{"NumbersPos":"3","Caption":"Плати KL","Values":{"1":"1 плата","2":"2 плати","3":"3 плати","4":"4 плати"}},{"NumbersPos":"4","Caption":"Плати DI","Values":{"1":"1 плата","2":"2 плати","3":"3 плати","4":"4 плати"}}]}');
COMMIT;

-- ---- Journals (block of the journal page) ----
-- The journals' counters from 0x0B20, the alarm line as the journal page lays it out (the relay's 77 bytes
-- after the number: code, date, damage, reserve), the codes with their stages' user names, the event
-- record with its values' structures. Emulated: three alarms, two events, the first ZMN stage's name.
BEGIN TRANSACTION;
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('Log_Alarm_Count', 2848, -1, 3, 0, 2, 1, 'num', 'tnLogCount', 'Записей в журнале аварий', 'Alarm records', 'Записів у журналі аварій'),
    ('Log_Alarm_Change', 2849, -1, 3, 0, 2, 1, 'num', 'tnLogCount', 'Изменение журнала аварий', 'Alarm journal change', 'Зміна журналу аварій'),
    ('Log_Event_Count', 2850, -1, 3, 0, 2, 1, 'num', 'tnLogCount', 'Записей в журнале событий', 'Event records', 'Записів у журналі подій'),
    ('Log_Event_Change', 2851, -1, 3, 0, 2, 1, 'num', 'tnLogCount', 'Изменение журнала событий', 'Event journal change', 'Зміна журналу подій');
INSERT INTO TypeNumber (NumName, MinValue, MaxValue, IntPart, realPart, Step, Multiplier, Format) VALUES
    ('tnLogCount', 0, 65535, 2, 0, 1, 1, NULL),
    ('tnLogByte', 0, 255, 1, 0, 1, 1, NULL);
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua) VALUES
    ('sAlarmLog', 'ItemNumber', 0, 2, 'num', 'tnLogCount', '№', 'No.', '№'),
    ('sAlarmLog', 'Code', 2, 1, 'list', 'lstAlarmCode', 'Событие', 'Event', 'Подія'),
    ('sAlarmLog', 'DateTime', 3, 8, 'none', '', 'Дата и время', 'Date and time', 'Дата і час'),
    ('sAlarmLog', 'Damage', 11, 1, 'num', 'tnLogByte', 'Повреждение', 'Damage', 'Пошкодження'),
    ('sAlarmLog', 'Reserve', 12, 67, 'none', '', 'Резерв', 'Reserve', 'Резерв');
INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES
    ('lstAlarmCode', 5, 'Срабатывание ЗМН1', 'ZMN1 operation', 'Спрацювання ЗМН1'),
    ('lstAlarmCode', 6, 'Срабатывание ЗНЗ1', 'ZNZ1 operation', 'Спрацювання ЗНЗ1'),
    ('sLog_Alg_Work', 5, 'UseNameAlg_ZMN1', 'UseNameAlg_ZMN1', 'UseNameAlg_ZMN1'),
    ('sLog_Alg_Work', 6, '', '', '');
-- The event record (22 bytes): time, code, and the values before and after the event (the inputs take
-- six bytes each).
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua) VALUES
    ('sEventLog', 'DateTime', 0, 8, 'none', '', 'Дата и время', 'Date and time', 'Дата і час'),
    ('sEventLog', 'Code', 8, 2, 'list', 'lstEventCode', 'Событие', 'Event', 'Подія'),
    ('sEventLog', 'AditionData', 10, 12, 'none', '', 'Данные', 'Data', 'Дані');
INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES
    ('lstEventCode', 1, 'Входы DI', 'DI inputs', 'Входи DI'),
    ('lstEventCode', 2, 'Выходы KL', 'KL outputs', 'Виходи KL'),
    ('lstEventCode', 3, 'Пуск защит', 'Protection start', 'Пуск захистів'),
    ('lstLogEvent', 1, 'sLog_DIs_State', 'sLog_DIs_State', 'sLog_DIs_State'),
    ('lstLogEvent', 2, 'sLog_KLs_State', 'sLog_KLs_State', 'sLog_KLs_State'),
    ('lstLogEvent', 3, 'sLog_Alg_Start', 'sLog_Alg_Start', 'sLog_Alg_Start');
-- The values' structures, one bit a channel or stage, counted from the first byte: 44 inputs (6 bytes),
-- 40 relays (5), the started protections (3).
CREATE TEMP TABLE Y5LogBits (St TEXT, Byte INTEGER, Bit INTEGER, Ru TEXT, En TEXT);
INSERT INTO Y5LogBits
WITH RECURSIVE b(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM b WHERE k < 43)
SELECT 'sLog_DIs_State', k / 8, k % 8, 'DI' || (k + 1), 'DI' || (k + 1) FROM b
UNION ALL SELECT 'sLog_KLs_State', k / 8, k % 8, 'KL' || (k + 1), 'KL' || (k + 1) FROM b WHERE k < 40
UNION ALL SELECT 'sLog_Alg_Start', Bit / 8, Bit % 8, Ru, En FROM Y5Prot;
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua)
SELECT DISTINCT St, 'B' || Byte, Byte, 1, 'bit', 'bin' || St || '_' || Byte, St, St, St FROM Y5LogBits;
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
SELECT 'bin' || St || '_' || Byte, Bit, '', Ru, En, Ru FROM Y5LogBits;
DROP TABLE Y5LogBits;
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst)
SELECT Name, zeroblob(Size * Count), 1, NULL, 0 FROM AddressMap WHERE Name NOT IN (SELECT RegName FROM RegData);
UPDATE RegData SET EmulData = X'0003' WHERE RegName = 'Log_Alarm_Count';
UPDATE RegData SET EmulData = X'0002' WHERE RegName = 'Log_Event_Count';
-- "ЗМН шин" in the relay's code page.
UPDATE RegData SET EmulData = X'C7CCCD20F8E8ED202020202020202020' WHERE RegName = 'UseNameAlg_ZMN1';
COMMIT;
-- ---- end of journals ----

-- ---- Measurement page (block of the measurement page) ----
-- The device clock 0x0800, the 32 protection status rows from 0x0810 (three registers a row: start,
-- operate, acknowledgement), the acknowledgement 0x0878, the input, relay and LED states from 0x0880,
-- 0x08B0, 0x08E0, the LED colours, the relay commands from 0x0900, the oscillograph start 0x0928 and the
-- eighteen phasor registers from 0x0A00 (magnitude, then angle). Emulated: 19.02.01 10:20:30, ZMN1
-- operated, the phase and line voltages of a healthy network.
BEGIN TRANSACTION;
INSERT INTO TypeNumber (NumName, MinValue, MaxValue, IntPart, realPart, Step, Multiplier, Format) VALUES
    ('tnUA', 0, 65535, 2, 0, 1, 0.01, '%.2f'),
    ('tnAngle', 0, 3599, 2, 0, 1, 0.1, '%.1f'),
    ('tnState', 0, 1, 2, 0, 1, 1, NULL);
INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES
    ('lstProtState', 0, 'Нет', 'None', 'Немає'), ('lstProtState', 1, 'Пуск', 'Start', 'Пуск'),
    ('lstProtState', 2, 'Работа', 'Operation', 'Робота'),
    ('lstVDColor', 0, 'Красный', 'Red', 'Червоний'), ('lstVDColor', 1, 'Зелёный', 'Green', 'Зелений');
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
WITH RECURSIVE bit(b) AS (SELECT 0 UNION ALL SELECT b + 1 FROM bit WHERE b < 7)
SELECT 'bfVDColor01_08', 8 + b, 'lstVDColor', 'VD' || (b + 1), 'VD' || (b + 1), 'VD' || (b + 1) FROM bit
UNION ALL SELECT 'bfVDColor09_16', 8 + b, 'lstVDColor', 'VD' || (b + 9), 'VD' || (b + 9), 'VD' || (b + 9) FROM bit;
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('Meas_DateTime_YearMonth', 2048, -1, 3, 16, 2, 1, 'none', '', 'Год, месяц', 'Year, month', 'Рік, місяць'),
    ('Meas_DateTime_DayHour', 2049, -1, 3, 16, 2, 1, 'none', '', 'День, час', 'Day, hour', 'День, година'),
    ('Meas_DateTime_MinSec', 2050, -1, 3, 16, 2, 1, 'none', '', 'Минуты, секунды', 'Minutes, seconds', 'Хвилини, секунди'),
    ('TU_Kvit', 2168, -1, 3, 16, 2, 1, 'none', '', 'ТУ квитирование', 'Acknowledge command', 'ТК квитування'),
    ('TU_OscilStart', 2344, -1, 3, 16, 2, 1, 'none', '', 'ТУ пуск осциллографа', 'Start oscillograph', 'ТК пуск осцилографа'),
    ('UST_VDs_ColorVD01_08', 13827, -1, 3, 16, 2, 1, 'bit', 'bfVDColor01_08', 'Цвет VD1-VD8', 'Colour of VD1-VD8', 'Колір VD1-VD8'),
    ('UST_VDs_ColorVD09_16', 13828, -1, 3, 16, 2, 1, 'bit', 'bfVDColor09_16', 'Цвет VD9-VD16', 'Colour of VD9-VD16', 'Колір VD9-VD16');
CREATE TEMP TABLE Y5StatusRow (Ord INTEGER PRIMARY KEY, Stem TEXT, Ru TEXT, En TEXT);
INSERT INTO Y5StatusRow (Ord, Stem, Ru, En)
WITH RECURSIVE i(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM i WHERE k < 8),
     f(o, Fn, Ru, En, Cnt) AS (VALUES (8, 'ZMN', 'ЗМН', 'ZMN', 4), (12, 'ZPN', 'ЗПН', 'ZPN', 4), (16, 'ZNZ', 'ЗНЗ', 'ZNZ', 4),
         (20, 'AChR', 'АЧР', 'AChR', 4), (24, 'ChAPV', 'ЧАПВ', 'ChAPV', 4), (28, 'OBR', 'ОБР', 'OBR', 2),
         (30, 'BNN', 'БНН', 'BNN', 2))
SELECT k - 1, 'STATUS_DF' || k, 'Д.Ф.' || k, 'LF' || k FROM i
UNION ALL SELECT f.o + i.k - 1, 'STATUS_' || f.Fn || i.k, f.Ru || i.k, f.En || i.k FROM f, i WHERE i.k <= f.Cnt;
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
SELECT r.Stem || '_' || s.Suffix, 2064 + 3 * r.Ord + s.Off, -1, 3, 0, 2, 1, 'list', 'lstProtState',
       r.Ru || ': ' || s.Ru, r.En || ': ' || s.En, r.Ru || ': ' || s.Ru
FROM Y5StatusRow AS r,
     (SELECT 0 AS Off, 'Start' AS Suffix, 'пуск' AS Ru, 'start' AS En UNION ALL SELECT 1, 'Work', 'работа', 'operation'
      UNION ALL SELECT 2, 'Kvit', 'квитирование', 'acknowledgement') AS s;
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 44)
SELECT printf('MEAS_DI%02d', k), 2175 + k, k, 3, 0, 2, 1, 'num', 'tnState', 'Состояние DI' || k, 'State of DI' || k, 'Стан DI' || k FROM n
UNION ALL SELECT printf('MEAS_KL%02d', k), 2223 + k, k, 3, 0, 2, 1, 'num', 'tnState', 'Состояние KL' || k, 'State of KL' || k, 'Стан KL' || k FROM n WHERE k <= 40
UNION ALL SELECT printf('MEAS_VD%02d', k), 2271 + k, k, 3, 0, 2, 1, 'num', 'tnState', 'Состояние VD' || k, 'State of VD' || k, 'Стан VD' || k FROM n WHERE k <= 16
UNION ALL SELECT printf('TU_KL%02d', k), 2303 + k, k, 3, 16, 2, 1, 'none', '', 'ТУ KL' || k, 'Command KL' || k, 'ТК KL' || k FROM n WHERE k <= 40;
CREATE TEMP TABLE Y5Phasor (Ord INTEGER PRIMARY KEY, Name TEXT, Ru TEXT, Ratio TEXT, Phase TEXT);
INSERT INTO Y5Phasor VALUES
    (0, 'MEAS_Ua', 'Ua', 'UST_ToAI_KTN', 'A'), (1, 'MEAS_Ub', 'Ub', 'UST_ToAI_KTN', 'B'), (2, 'MEAS_Uc', 'Uc', 'UST_ToAI_KTN', 'C'),
    (3, 'MEAS_Uab', 'Uab', 'UST_ToAI_KTN', 'A'), (4, 'MEAS_Ubc', 'Ubc', 'UST_ToAI_KTN', 'B'), (5, 'MEAS_Uca', 'Uca', 'UST_ToAI_KTN', 'C'),
    (6, 'MEAS_3U0', '3U0', 'UST_ToAI_KTN0', '0'), (7, 'MEAS_Uni', 'Uni', '', '0'), (8, 'MEAS_Uop', 'Uоп', '', '0');
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
SELECT Name, 2560 + 2 * Ord, -1, 3, 0, 2, 1, 'num', 'tnUA', Ru, Ru, Ru FROM Y5Phasor
UNION ALL SELECT Name || 'Angle', 2561 + 2 * Ord, -1, 3, 0, 2, 1, 'num', 'tnAngle', 'Угол ' || Ru, 'Angle ' || Ru,
                 'Кут ' || Ru FROM Y5Phasor;
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst)
SELECT Name, zeroblob(Size * Count), 1, zeroblob(Size * Count), CASE WHEN Name LIKE 'UST\_%' ESCAPE '\' THEN 1 ELSE 0 END
FROM AddressMap WHERE Name NOT IN (SELECT RegName FROM RegData);
CREATE TEMP TABLE Y5MeasValues (RegName TEXT PRIMARY KEY, Data BLOB);
INSERT INTO Y5MeasValues VALUES
    ('Meas_DateTime_YearMonth', X'1902'), ('Meas_DateTime_DayHour', X'010A'), ('Meas_DateTime_MinSec', X'141E'),
    ('STATUS_ZMN1_Work', X'0002'),
    ('MEAS_Ua', X'168A'), ('MEAS_Ub', X'168A'), ('MEAS_UbAngle', X'0960'), ('MEAS_Uc', X'168A'), ('MEAS_UcAngle', X'04B0'),
    ('MEAS_Uab', X'2710'), ('MEAS_UabAngle', X'012C'), ('MEAS_Ubc', X'2710'), ('MEAS_UbcAngle', X'0A8C'),
    ('MEAS_Uca', X'2710'), ('MEAS_UcaAngle', X'05DC');
UPDATE RegData SET EmulData = (SELECT Data FROM Y5MeasValues WHERE Y5MeasValues.RegName = RegData.RegName)
WHERE RegName IN (SELECT RegName FROM Y5MeasValues);
-- The telemeasurement list: the voltages with their transformer's ratio.
INSERT INTO AnalogChannels (Id, IndexInTeleMease, RegName, Caption_Ru, Caption_En, Caption_Ua, KTRegName,
                            UnitPrim_Ru, UnitPrim_En, UnitPrim_Ua, UnitPrimFormat, UnitSec_Ru, UnitSec_En, UnitSec_Ua,
                            UnitSecFormat, KUnit, Phase, Chanel, Visible)
SELECT Ord + 1, Ord + 1, Name, Ru, Ru, Ru, Ratio, 'В', 'V', 'В', '%.2f', 'В', 'V', 'В', '%.2f', 1, Phase, 'U', 1
FROM Y5Phasor WHERE Ord <= 7;
COMMIT;
-- ---- end of measurement page ----

-- ---- Oscillograms (block of the oscillogram page) ----
-- The oscillograms' count and busy marker, the eight calibration pairs (1-3 the phase voltages, 4 the
-- 3U0 input, 5 the computed 3U0, 6-8 Uni, Uf, Ink), the factors, the list record, the sample (26 bytes:
-- number, time, eight analog values, the block bits whose bit 6 of the first byte chooses the computed
-- 3U0) and the COMTRADE templates. Emulated: one oscillogram, calibration 20000 (the 3U0 input 40000)
-- and zero 32767.
BEGIN TRANSACTION;
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('Oscil_Count', 2816, -1, 3, 0, 2, 1, 'num', 'tnOscCount', 'Осциллограмм', 'Oscillograms', 'Осцилограм'),
    ('Oscil_Indicat', 2817, -1, 3, 0, 2, 1, 'num', 'tnOscCount', 'Индикация осциллографа', 'Oscillograph indication', 'Індикація осцилографа');
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 8)
SELECT printf('CalibFactor_%d', k), 2817 + k, -1, 3, 0, 2, 1, 'num', 'tnOscCalib', 'Калибровка ' || k, 'Calibration ' || k, 'Калібрування ' || k FROM n
UNION ALL SELECT printf('CalibZiro_%d', k), 2825 + k, -1, 3, 0, 2, 1, 'num', 'tnOscCalib', 'Ноль ' || k, 'Zero ' || k, 'Нуль ' || k FROM n;
INSERT INTO TypeNumber (NumName, MinValue, MaxValue, IntPart, realPart, Step, Multiplier, Format) VALUES
    ('tnOscCount', 0, 65535, 2, 0, 1, 1, NULL),
    ('tnOscCalib', 0, 65535, 2, 0, 1, 1, NULL),
    ('tnOscLen', 0, 65535, 2, 0, 1, 1, NULL),
    ('tnOscil_K_3U0_v1', 0, 65535, 2, 0, 1, 0.5, NULL),
    ('tnOscil_K_U_v1', 0, 65535, 2, 0, 1, 0.5, NULL),
    ('tnOscil_K_I_v1', 0, 65535, 2, 0, 1, 0.5, NULL);
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua) VALUES
    ('sOscilInfo', 'Number', 0, 2, 'num', 'tnOscCount', 'Файл', 'File', 'Файл'),
    ('sOscilInfo', 'StartTime', 2, 8, 'none', '', 'Начало', 'Start', 'Початок'),
    ('sOscilInfo', 'Lenght', 10, 2, 'num', 'tnOscLen', 'Длительность, с', 'Length, s', 'Тривалість, с'),
    ('sOscilInfo', 'Index', 12, 2, 'num', 'tnOscCount', 'Индекс', 'Index', 'Індекс'),
    ('sOscill', 'dwNumber', 0, 4, 'none', '', 'Номер', 'Number', 'Номер'),
    ('sOscill', 'dwTime', 4, 4, 'none', '', 'Время', 'Time', 'Час'),
    ('sOscill', 'AI_Block_B6', 24, 2, 'bit', 'bfAIBlock', 'Блоки', 'Blocks', 'Блоки');
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua)
SELECT 'sOscill', c.Name, 8 + 2 * c.i, 2, 'none', 'fAI', c.Name, c.Name, c.Name
FROM (SELECT 0 AS i, 'Ua' AS Name UNION ALL SELECT 1, 'Ub' UNION ALL SELECT 2, 'Uc' UNION ALL SELECT 3, '3U0'
      UNION ALL SELECT 4, '3U0_t' UNION ALL SELECT 5, 'Uni' UNION ALL SELECT 6, 'Uf' UNION ALL SELECT 7, 'Ink') AS c;
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
WITH RECURSIVE b(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM b WHERE k < 7)
SELECT 'bfAIBlock', k, 'lstOffOn', 'Блок ' || k, 'Block ' || k, 'Блок ' || k FROM b;
-- COMTRADE 1999 configuration templates, one per language (tokens in braces): seven analog channels and
-- the eight block bits as digital channels, one per value the data lines carry.
INSERT INTO Storage (Section, "Key", Value)
SELECT 'frmGetOscil', 'ComTradeConfigFile_' || l,
       '{STATION},{DEVNAME} {SN},1999' || char(13, 10) || '15,7A,8D' || char(13, 10) ||
       (SELECT group_concat(line, char(13, 10)) FROM (
            SELECT c.i || ',' || c.Name || ',,,' || c.Unit || ',{' || c.Name || '_A},{' || c.Name || '_B},0,-32767,32767,{' ||
                   c.Name || '_KT},1,P' AS line
            FROM (SELECT 1 AS i, 'Ua' AS Name, 'V' AS Unit UNION ALL SELECT 2, 'Ub', 'V' UNION ALL SELECT 3, 'Uc', 'V'
                  UNION ALL SELECT 4, '3U0', 'V' UNION ALL SELECT 5, 'Uni', 'V' UNION ALL SELECT 6, 'Uf', 'V'
                  UNION ALL SELECT 7, 'Ink', 'A') AS c ORDER BY c.i)) || char(13, 10) ||
       (WITH RECURSIVE b(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM b WHERE k < 7)
        SELECT group_concat((k + 1) || ',' || CASE l WHEN 'En' THEN 'Block ' ELSE 'Блок ' END || k || ',,,0', char(13, 10))
        FROM b) || char(13, 10) ||
       '50' || char(13, 10) || '1' || char(13, 10) || '1200,{endsamp}' || char(13, 10) ||
       '{dateTimeHome}' || char(13, 10) || '{dateTimeStart}' || char(13, 10) || 'ASCII' || char(13, 10) || '1' || char(13, 10)
FROM (SELECT 'Ru' AS l UNION ALL SELECT 'En' UNION ALL SELECT 'Ua');
INSERT OR IGNORE INTO Storage (Section, "Key", Value) VALUES ('frmGetOscil', 'InitialDir', '');
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst)
SELECT Name, zeroblob(Size * Count), 1, NULL, 0 FROM AddressMap WHERE Name NOT IN (SELECT RegName FROM RegData);
UPDATE RegData SET EmulData = X'0001' WHERE RegName = 'Oscil_Count';
UPDATE RegData SET EmulData = X'4E20' WHERE RegName LIKE 'CalibFactor\_%' ESCAPE '\';
UPDATE RegData SET EmulData = X'9C40' WHERE RegName = 'CalibFactor_4';
UPDATE RegData SET EmulData = X'7FFF' WHERE RegName LIKE 'CalibZiro\_%' ESCAPE '\';
COMMIT;
-- ---- end of oscillograms ----
