-- The KV610-GYD configuration's registers, after KV610_Board.sql: the cable-line monitoring (KRV) and the
-- oscillogram scale registers from 0x0740, the user names from 0x4000 (eight words each, Windows-1251), the
-- emulated relay's breaker, record-time and scale values, and the storage columns the stored schemes are
-- read from ("BinData_" and the program language).
BEGIN TRANSACTION;
UPDATE Storage SET Value = '2' WHERE Section = 'Model' AND "Key" = 'Version';
ALTER TABLE Storage ADD COLUMN BinData_Ru BLOB;
ALTER TABLE Storage ADD COLUMN BinData_En BLOB;
ALTER TABLE Storage ADD COLUMN BinData_Ua BLOB;

INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('UST_ToAI_KRV_Inom', 1856, -1, 3, 16, 2, 1, 'num', 'tnI', 'Номинальный ток, А', 'Rated current, A', 'Номінальний струм, А'),
    ('UST_ToAI_KRV_Imax', 1857, -1, 3, 16, 2, 1, 'num', 'tnI', 'Ток отключения макс., А', 'Breaking current max, A', 'Струм вимкнення макс., А'),
    ('UST_ToAI_KRV_Nonom', 1858, -1, 3, 16, 2, 1, 'num', 'tnN', 'Ресурс при ном. токе', 'Operations at rated current', 'Ресурс при ном. струмі'),
    ('UST_ToAI_KRV_Nomax', 1859, -1, 3, 16, 2, 1, 'num', 'tnN', 'Ресурс при макс. токе', 'Operations at maximum current', 'Ресурс при макс. струмі'),
    ('UST_ToAI_KRV_Rc', 1860, -1, 3, 16, 2, 1, 'num', 'tnN', 'Механический ресурс', 'Mechanical operations', 'Механічний ресурс'),
    ('UST_ToAI_KRV_Ic', 1861, -1, 3, 16, 2, 1, 'num', 'tnI', 'Ток контроля, А', 'Check current, A', 'Струм контролю, А'),
    ('UST_ToAI_KRV_Nc', 1862, -1, 3, 16, 2, 1, 'num', 'tnN', 'Число контроля', 'Check count', 'Кількість контролю'),
    ('UST_ToAI_KRV_Rt', 1863, -1, 3, 16, 2, 1, 'num', 'tnN', 'Коммутационный ресурс', 'Switching operations', 'Комутаційний ресурс'),
    ('UST_ToAI_KRV_It', 1864, -1, 3, 16, 2, 1, 'num', 'tnI', 'Ток коммутации, А', 'Switching current, A', 'Струм комутації, А'),
    ('UST_ToAI_KRV_Nt', 1865, -1, 3, 16, 2, 1, 'num', 'tnN', 'Число коммутаций', 'Switching count', 'Кількість комутацій'),
    ('UST_ToAI_KRV_FL', 1866, -1, 3, 16, 2, 1, 'bit', 'bfKRVFL', 'Флаги КРВ', 'KRV flags', 'Прапори КРВ'),
    ('UST_ToAI_Imax', 1867, -1, 3, 16, 2, 1, 'num', 'tnN', 'Максимальный ток, А', 'Maximum current, A', 'Максимальний струм, А'),
    ('UST_ToAI_Umax', 1868, -1, 3, 16, 2, 1, 'num', 'tnN', 'Максимальное напряжение, В', 'Maximum voltage, V', 'Максимальна напруга, В'),
    ('UST_ToAI_Ncx', 1869, -1, 3, 16, 2, 1, 'list', 'lstNcx', 'Схема подключения', 'Connection scheme', 'Схема підключення');
-- The user names in the order of the name list's masks.
CREATE TEMP TABLE GYDNames (Ord INTEGER PRIMARY KEY, Name TEXT, Ru TEXT, En TEXT, Ua TEXT);
INSERT INTO GYDNames (Name, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 44)
SELECT printf('UseNameAlg_DI%02d', k), printf('Имя DI%02d', k), printf('Name DI%02d', k), printf('Ім''я DI%02d', k) FROM n
UNION ALL SELECT printf('UseNameAlg_KL%02d', k), printf('Имя KL%02d', k), printf('Name KL%02d', k), printf('Ім''я KL%02d', k) FROM n WHERE k <= 40
UNION ALL SELECT 'UseNameAlg_DF' || k, 'Имя Д.Ф.' || k, 'Name DF' || k, 'Ім''я Д.Ф.' || k FROM n WHERE k <= 8
UNION ALL SELECT 'UseNameAlg_MTZP' || k, 'Имя МТЗП ' || k, 'Name MTZP ' || k, 'Ім''я МСЗП ' || k FROM n WHERE k <= 2
UNION ALL SELECT 'UseNameAlg_MTZO' || k, 'Имя МТЗО ' || k, 'Name MTZO ' || k, 'Ім''я МСЗО ' || k FROM n WHERE k <= 2
UNION ALL SELECT 'UseNameAlg_DZ' || k, 'Имя ДЗ ' || k, 'Name DZ ' || k, 'Ім''я ДЗ ' || k FROM n WHERE k <= 2;
INSERT INTO GYDNames (Name, Ru, En, Ua) VALUES
    ('UseNameAlg_ZMN', 'Имя ЗМН', 'Name ZMN', 'Ім''я ЗМН'), ('UseNameAlg_ZPN', 'Имя ЗПН', 'Name ZPN', 'Ім''я ЗПН'),
    ('UseNameAlg_ZPT', 'Имя ЗПТ', 'Name ZPT', 'Ім''я ЗПТ'), ('UseNameAlg_UROV', 'Имя УРОВ', 'Name UROV', 'Ім''я ПРВВ'),
    ('UseNameAlg_VTZ', 'Имя ВТЗ', 'Name VTZ', 'Ім''я ВТЗ'), ('UseNameAlg_ZNXX', 'Имя ЗНХХ', 'Name ZNXX', 'Ім''я ЗНХХ'),
    ('UseNameAlg_APV', 'Имя АПВ', 'Name APV', 'Ім''я АПВ'), ('UseNameAlg_CAPV', 'Имя ЧАПВ', 'Name CAPV', 'Ім''я ЧАПВ'),
    ('UseNameAlg_ACR', 'Имя АЧР', 'Name ACR', 'Ім''я АЧР'), ('UseNameAlg_KRV', 'Имя КРВ', 'Name KRV', 'Ім''я КРВ'),
    ('UseNameAlg_KRVI', 'Имя КРВ по току', 'Name KRV by current', 'Ім''я КРВ за струмом'),
    ('UseNameAlg_KRVN', 'Имя КРВ по числу', 'Name KRV by count', 'Ім''я КРВ за кількістю');
INSERT INTO GYDNames (Name, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 2)
SELECT 'UseNameAlg_ZSNTP' || k, 'Имя ЗСНТП ' || k, 'Name ZSNTP ' || k, 'Ім''я ЗСНТП ' || k FROM n
UNION ALL SELECT 'UseNameAlg_ZSNTO' || k, 'Имя ЗСНТО ' || k, 'Name ZSNTO ' || k, 'Ім''я ЗСНТО ' || k FROM n;
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
SELECT Name, 16384 + 8 * (Ord - 1), -1, 3, 16, 2, 8, 'str', '', Ru, En, Ua FROM GYDNames;

INSERT INTO TypeNumber (NumName, MinValue, MaxValue, IntPart, realPart, Step, Multiplier, Format) VALUES
    ('tnN', 0, 65535, 2, 0, 1, 1, NULL);
INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES
    ('lstNcx', 0, 'Схема 1', 'Scheme 1', 'Схема 1'), ('lstNcx', 1, 'Схема 2', 'Scheme 2', 'Схема 2');
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua) VALUES
    ('bfKRVFL', 0, 'lstBit', 'Контроль ресурса', 'Resource check', 'Контроль ресурсу');

-- Emulated: the new registers zero but the scale and the names (blank), the breaker's circuit-fault time
-- 2.00 s and a record time of 1000 ms.
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst)
SELECT Name, CASE WHEN Name LIKE 'UseNameAlg\_%' ESCAPE '\' THEN X'20202020202020202020202020202020'
                  WHEN Name = 'UST_ToAI_Imax' THEN X'03E8' WHEN Name = 'UST_ToAI_Umax' THEN X'0064'
                  ELSE zeroblob(Size * Count) END, 1, NULL, 0
FROM AddressMap WHERE Name NOT IN (SELECT RegName FROM RegData);
UPDATE RegData SET EmulData = X'00C8' WHERE RegName = 'UST_CVV_TsrNCV';
UPDATE RegData SET EmulData = X'03E8' WHERE RegName = 'UST_OSC_TZAP';
UPDATE RegData SET DevUst = 1, DevUstData = EmulData WHERE RegName LIKE 'UST\_%' ESCAPE '\';
COMMIT;
