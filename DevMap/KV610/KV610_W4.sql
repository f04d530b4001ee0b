-- The KV610-W4 model, after KV610_W4W5.sql: its identity and the rows of its DO, DT and DN protections,
-- which the W5 model lacks (input offsets 13-15, relay offsets 0x10 + 93-98 in the shared address plan,
-- setting-group offsets 0x0B0-0x0DF).
PRAGMA encoding = 'UTF-8';
BEGIN TRANSACTION;
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 33)
SELECT printf('UST_DI%02d_LogUse_blocking_%s', n.k, r.f), 8192 + (n.k - 1) * 64 + r.off, n.k, 3, 16, 2, 1, 'list',
       'pstsOffONpONn', 'Блокировка ' || r.ru, 'Block ' || r.en, 'Блокування ' || r.ua
FROM n, (SELECT 13 AS off, 'DO' AS f, 'ДО' AS ru, 'DO' AS en, 'ДО' AS ua
         UNION ALL SELECT 14, 'DT', 'ДТ', 'DT', 'ДТ' UNION ALL SELECT 15, 'DN', 'ДН', 'DN', 'ДН') AS r;
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 30)
SELECT printf('UST_KL%02d_OnKL_%s', n.k, r.f), 12288 + (n.k - 1) * 256 + 16 + r.off, n.k, 3, 16, 2, 1, 'list',
       'pstsOffONpONn', r.ru, r.en, r.ua
FROM n, (SELECT 93 AS off, 'RabProt_DO' AS f, 'Работа ДО' AS ru, 'DO operate' AS en, 'Робота ДО' AS ua
         UNION ALL SELECT 94, 'PskProt_DO', 'Пуск ДО', 'DO start', 'Пуск ДО'
         UNION ALL SELECT 95, 'RabProt_DT', 'Работа ДТ', 'DT operate', 'Робота ДТ'
         UNION ALL SELECT 96, 'PskProt_DT', 'Пуск ДТ', 'DT start', 'Пуск ДТ'
         UNION ALL SELECT 97, 'RabProt_DN', 'Работа ДН', 'DN operate', 'Робота ДН'
         UNION ALL SELECT 98, 'PskProt_DN', 'Пуск ДН', 'DN start', 'Пуск ДН') AS r;
-- The DO, DT and DN settings of both groups (their table is KV610_W4W5.sql's).
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
SELECT Name, Address, ChanelIndex, 3, 16, 2, Cnt, VT, TN, Ru, En, Ua FROM W4W5SetRows WHERE W4Only = 1;
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst)
SELECT Name, zeroblob(Size * Count), 1, zeroblob(Size * Count), 1 FROM AddressMap
WHERE Name NOT IN (SELECT RegName FROM RegData);
UPDATE RegData SET EmulData = (SELECT Data FROM W4W5SetRows r WHERE r.Name = RegData.RegName),
                   DevUstData = (SELECT Data FROM W4W5SetRows r WHERE r.Name = RegData.RegName)
WHERE RegName IN (SELECT Name FROM W4W5SetRows WHERE W4Only = 1);
UPDATE RegData SET EmulData = X'4B563631302D57342020202020202020' WHERE RegName = 'INFO_DEVNAME';
UPDATE RegData SET EmulData = X'0001E241' WHERE RegName = 'INFO_SN';
-- The alarm line's reserve after the twelve channels (the line is 74 bytes).
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua) VALUES
    ('sAlarmLog', '_Reserve2', 47, 27, 'none', '', 'Резерв', 'Reserve', 'Резерв');
COMMIT;
