-- The KV610-LNb discrete inputs and LEDs. The relay's own map of these registers is not published: the
-- addresses below stand in for it. Input n (1..44) starts at 10000 + 50 (n - 1): its debounce time, then
-- which protection stages it blocks (+1..+25) or accelerates (+26..+45). The LEDs share five one-word
-- registers from 12200 (bit n - 1 for LED n, bit b in byte b div 8, the first byte first); LED n's own
-- switch-on and reset registers start at 12210 + 25 (n - 1).
-- Emulation answers each register's type minimum, except the few values set at the end.
PRAGMA encoding = 'UTF-8';
BEGIN TRANSACTION;

INSERT INTO TypeNumber (NumName, MinValue, MaxValue, IntPart, realPart, Step, Multiplier, Format) VALUES
    ('tnTDemf', 0, 100, 2, 0, 1, 1, NULL);
INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES
    ('lstVDMode', 0, 'Потенциальный', 'Potential', 'Потенційний'),
    ('lstVDMode', 1, 'С фиксацией', 'Latching', 'З фіксацією'),
    ('lstVDColor', 0, 'Красный', 'Red', 'Червоний'),
    ('lstVDColor', 1, 'Зелёный', 'Green', 'Зелений');

-- Bit types of the LED registers: the shared ones carry one bit per LED; a switch-on register of inputs
-- eight inputs, the last one the remaining four and the breaker-control start.
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
WITH RECURSIVE bit(b) AS (SELECT 0 UNION ALL SELECT b + 1 FROM bit WHERE b < 15),
reg(r) AS (SELECT 1 UNION ALL SELECT r + 1 FROM reg WHERE r < 6)
SELECT 'bfVDMode', b, 'lstVDMode', 'VD' || (b + 1), 'VD' || (b + 1), 'VD' || (b + 1) FROM bit
UNION ALL SELECT 'bfVDColor', b, 'lstVDColor', 'VD' || (b + 1), 'VD' || (b + 1), 'VD' || (b + 1) FROM bit
UNION ALL SELECT 'bfVDOffOn', b, 'lstOffOn', 'VD' || (b + 1), 'VD' || (b + 1), 'VD' || (b + 1) FROM bit
UNION ALL SELECT 'bfVDDIsB' || r, b, 'lstOffOn', 'DI' || (8 * (r - 1) + b + 1), 'DI' || (8 * (r - 1) + b + 1),
                 'DI' || (8 * (r - 1) + b + 1)
          FROM reg, bit WHERE b < 8 AND 8 * (r - 1) + b < 44;
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua) VALUES
    ('bfVDDIsB6', 4, 'lstOffOn', 'Пуск АУВ', 'Breaker control start', 'Пуск АКВ'),
    ('bfVDVV', 0, 'lstOffOn', 'Вкл. ВВ', 'CB on', 'Увімк. ВВ'),
    ('bfVDVV', 1, 'lstOffOn', 'Откл. ВВ', 'CB off', 'Вимк. ВВ'),
    ('bfVDVV', 2, 'lstOffOn', 'РПВ', 'CB closed', 'РПВ'),
    ('bfVDVV', 3, 'lstOffOn', 'РПО', 'CB open', 'РПО');

-- One input's registers: offset, name ending, type and caption.
CREATE TEMP TABLE DIReg (Pos INTEGER, Suffix TEXT, VType TEXT, TName TEXT, Ru TEXT, En TEXT, Ua TEXT);
INSERT INTO DIReg VALUES
    (0, 'TDEMP', 'num', 'tnTDemf', 'Время антидребезга, мс', 'Debounce time, ms', 'Час антибрязкоту, мс'),
    (25, 'BLTU', 'list', 'pstsOffONpONn', 'Блокировка ТУ', 'Telecontrol blocking', 'Блокування ТК');
INSERT INTO DIReg
WITH RECURSIVE s(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM s WHERE k < 8),
f(F, Ru, En, BPos, APos, Stages) AS (VALUES ('OZ', 'ОЗ', 'DP', 1, 26, 8), ('ZNZ', 'ЗНЗ', 'EFP', 9, 34, 8),
    ('OBR', 'ОБР', 'BCP', 17, 42, 2), ('ZN', 'ЗН', 'UVP', 19, 44, 2), ('UROV', 'УРОВ', 'BFP', 21, NULL, 2),
    ('APV', 'АПВ', 'AR', 23, NULL, 2))
SELECT BPos + k - 1, 'LogUse_blocking_' || F || k, 'list', 'pstsOffONpONn', 'Блокировка ' || Ru || k,
       'Blocking ' || En || k, 'Блокування ' || Ru || k FROM f, s WHERE k <= Stages
UNION ALL
SELECT APos + k - 1, 'LogUse_AcceP_' || F || k, 'list', 'pstsOffONpONn', 'Ускорение ' || Ru || k,
       'Acceleration ' || En || k, 'Прискорення ' || Ru || k FROM f, s WHERE k <= Stages AND APos IS NOT NULL;

INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 44)
SELECT printf('UST_DI%02d_', k) || r.Suffix, 10000 + 50 * (k - 1) + r.Pos, k, 3, 16, 2, 1, r.VType, r.TName,
       r.Ru, r.En, r.Ua
FROM n, DIReg r;

-- The LEDs' shared registers.
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('UST_VDs_ModeVD', 12200, -1, 3, 16, 2, 1, 'bit', 'bfVDMode', 'Режим', 'Operating mode', 'Режим'),
    ('UST_VDs_ColorVD', 12201, -1, 3, 16, 2, 1, 'bit', 'bfVDColor', 'Цвет', 'Colour', 'Колір'),
    ('UST_VDs_OffKVT', 12202, -1, 3, 16, 2, 1, 'bit', 'bfVDOffOn', 'Сброс квитированием',
     'Reset by acknowledgement', 'Скидання квитуванням'),
    ('UST_VDs_OffByOnVV', 12203, -1, 3, 16, 2, 1, 'bit', 'bfVDOffOn', 'Сброс по включению ВВ',
     'Reset by CB closing', 'Скидання за увімкненням ВВ'),
    ('UST_VDs_OffByOffVV', 12204, -1, 3, 16, 2, 1, 'bit', 'bfVDOffOn', 'Сброс по отключению ВВ',
     'Reset by CB opening', 'Скидання за вимкненням ВВ');

-- One LED's own registers.
CREATE TEMP TABLE VDReg (Pos INTEGER, Suffix TEXT, VType TEXT, TName TEXT, Ru TEXT, En TEXT, Ua TEXT);
INSERT INTO VDReg
WITH RECURSIVE b(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM b WHERE k < 6)
SELECT k - 1, 'ON_DIs_B' || k, 'bit', 'bfVDDIsB' || k, 'Включение от входов ' || k, 'On by inputs ' || k,
       'Увімкнення від входів ' || k FROM b;
INSERT INTO VDReg VALUES
    (6, 'ON_Pusk_DFs', 'bit', 'bfsDFs', 'Включение от пуска ДФ', 'On by LF start', 'Увімкнення від пуску ДФ'),
    (7, 'ON_Pusk_PRs_B1', 'bit', 'bftProtectionsB1', 'Пуск ОЗ', 'DP start', 'Пуск ДЗ'),
    (8, 'ON_Pusk_PRs_B2', 'bit', 'bftProtectionsB2', 'Пуск ЗНЗ', 'EFP start', 'Пуск ЗНЗ'),
    (9, 'ON_Pusk_PRs_B3', 'bit', 'bftProtectionsB3', 'Пуск защит', 'Protection start', 'Пуск захистів'),
    (10, 'ON_Working_DFs', 'bit', 'bfsDFs', 'Включение от работы ДФ', 'On by LF operation',
     'Увімкнення від роботи ДФ'),
    (11, 'ON_Working_PRs_B1', 'bit', 'bftProtectionsB1', 'Работа ОЗ', 'DP operation', 'Робота ДЗ'),
    (12, 'ON_Working_PRs_B2', 'bit', 'bftProtectionsB2', 'Работа ЗНЗ', 'EFP operation', 'Робота ЗНЗ'),
    (13, 'ON_Working_PRs_B3', 'bit', 'bftProtectionsB3', 'Работа защит', 'Protection operation', 'Робота захистів'),
    (14, 'ON_Working_PRs_B4', 'bit', 'bftProtectionsB4', 'Работа автоматики', 'Automation operation',
     'Робота автоматики'),
    (15, 'ON_AcceWP_B1', 'bit', 'bftProtectionsB1', 'Ускорение ОЗ', 'DP acceleration', 'Прискорення ДЗ'),
    (16, 'ON_AcceWP_B2', 'bit', 'bftProtectionsB2', 'Ускорение ЗНЗ', 'EFP acceleration', 'Прискорення ЗНЗ'),
    (17, 'ON_AcceWP_B3', 'bit', 'bftProtectionsB3', 'Ускорение защит', 'Protection acceleration',
     'Прискорення захистів'),
    (18, 'ON_VV', 'bit', 'bfVDVV', 'Управление ВВ', 'Breaker control', 'Керування ВВ'),
    (19, 'OFF_DI', 'list', 'lstsOffDIs', 'Вход сброса', 'Reset input', 'Вхід скидання'),
    (20, 'OFF_PuskDF', 'bit', 'bfsDFs', 'Сброс по пуску ДФ', 'Reset by LF start', 'Скидання за пуском ДФ');
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 16)
SELECT printf('UST_VDs_VD%02d_', k) || r.Suffix, 12210 + 25 * (k - 1) + r.Pos, k, 3, 16, 2, 1, r.VType, r.TName,
       r.Ru, r.En, r.Ua
FROM n, VDReg r;

INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst, DevUst_410)
SELECT Name, X'0000', 1, X'0000', 1, 1 FROM AddressMap WHERE Address >= 10000 AND Address < 12610;
-- DI7: 10 ms, blocking the first OBR stage. VD2 latching, VD1 and VD9 green; VD2 lit by the start,
-- operation and acceleration of both OBR and both ZN stages.
UPDATE RegData SET EmulData = X'000A', DevUstData = X'000A' WHERE RegName = 'UST_DI07_TDEMP';
UPDATE RegData SET EmulData = X'0001', DevUstData = X'0001' WHERE RegName = 'UST_DI07_LogUse_blocking_OBR1';
UPDATE RegData SET EmulData = X'0200', DevUstData = X'0200' WHERE RegName = 'UST_VDs_ModeVD';
UPDATE RegData SET EmulData = X'0101', DevUstData = X'0101' WHERE RegName = 'UST_VDs_ColorVD';
UPDATE RegData SET EmulData = X'0F00', DevUstData = X'0F00'
 WHERE RegName IN ('UST_VDs_VD02_ON_Pusk_PRs_B3', 'UST_VDs_VD02_ON_Working_PRs_B3', 'UST_VDs_VD02_ON_AcceWP_B3');
DROP TABLE DIReg;
DROP TABLE VDReg;
COMMIT;
