-- KV610-LNb: the registers of the eight DF functions of every setting group and of breaker control. The
-- relay's register map is not published: the addresses, captions and emulation values below stand in
-- for it until the relay's own map is confirmed (one register each, read 3, write 16). DF n of group g
-- starts at 20000 + 1000 (g - 1) + 500 + 25 (n - 1); breaker control starts at 200.
-- "_not" holds the sixteen inversion bits in one word (bit c - 1 for signal c) and is what the
-- assignment read-back reads; the settings page edits the same bits through "_not01_06" (signals 1-8)
-- and "_not09_16" (signals 9-16). Their emulation bytes agree.
PRAGMA encoding = 'UTF-8';
BEGIN TRANSACTION;

INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE g(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM g WHERE k < 16),
     f(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM f WHERE n < 8),
     s(c) AS (SELECT 1 UNION ALL SELECT c + 1 FROM s WHERE c < 16),
     reg(suffix, offs, vtype, tname, ru, en, ua) AS (
         SELECT '_VS' || printf('%02d', c), c - 1, 'list',
                CASE WHEN c <= 4 THEN 'lstsOffDIs' WHEN c <= 8 THEN 'lstsProtSig' ELSE 'lstsOffKLs' END,
                'Сигнал ' || c, 'Signal ' || c, 'Сигнал ' || c FROM s
         UNION ALL SELECT '_not01_06', 16, 'bit', 'bfDFNot01_08', 'Инверсия сигналов 1-8', 'Inversion of signals 1-8', 'Інверсія сигналів 1-8'
         UNION ALL SELECT '_not09_16', 17, 'bit', 'bfDFNot09_16', 'Инверсия сигналов 9-16', 'Inversion of signals 9-16', 'Інверсія сигналів 9-16'
         UNION ALL SELECT '_MODE', 18, 'list', 'lstDFMode', 'Логика', 'Logic', 'Логіка'
         UNION ALL SELECT '_TSRB', 19, 'num', 'tnT', 'Т ср. @min..@max с', 'T op. @min..@max s', 'Т спр. @min..@max с'
         UNION ALL SELECT '_not', 20, 'bit', 'bfDFNot', 'Инверсия сигналов', 'Inversion of signals', 'Інверсія сигналів')
SELECT 'UST_GRP' || printf('%02d', k) || '_DF' || n || suffix, 20000 + 1000 * (k - 1) + 500 + 25 * (n - 1) + offs,
       n, 3, 16, 2, 1, vtype, tname, ru, en, ua
FROM g, f, reg;

INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst, DevUst_410)
SELECT Name, v, 1, v, 1, 1 FROM (
    SELECT Name, CASE Name
        WHEN 'UST_GRP01_DF1_VS01' THEN X'0005'
        WHEN 'UST_GRP01_DF1_VS09' THEN X'0007'
        WHEN 'UST_GRP01_DF1_not01_06' THEN X'0100'
        WHEN 'UST_GRP01_DF1_not' THEN X'0100'
        WHEN 'UST_GRP01_DF1_TSRB' THEN X'0032'
        ELSE X'0000' END AS v
    FROM AddressMap WHERE Name GLOB 'UST_GRP[0-9][0-9]_DF[1-8]_*');

INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('UST_CVV_RPV', 200, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'РПВ', 'Closed position', 'РПВ'),
    ('UST_CVV_RPO', 201, -1, 3, 16, 2, 1, 'list', 'lstsRPO', 'РПО', 'Open position', 'РПО'),
    ('UST_CVV_ON_DI', 202, -1, 3, 16, 2, 1, 'list', 'lstsOffDIsPN', 'Дискретный вход', 'Discrete input', 'Дискретний вхід'),
    ('UST_CVV_ON_Ss', 203, -1, 3, 16, 2, 1, 'bit', 'bfCVVOnSs', 'Включение ВВ', 'Breaker closing', 'Увімкнення ВВ'),
    ('UST_CVV_ON_fLockDI', 204, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход блокировки 1', 'Blocking input 1', 'Вхід блокування 1'),
    ('UST_CVV_ON_sLockDI', 205, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход блокировки 2', 'Blocking input 2', 'Вхід блокування 2'),
    ('UST_CVV_OFF_DI', 206, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Дискретный вход', 'Discrete input', 'Дискретний вхід'),
    ('UST_CVV_OFF_Ss', 207, -1, 3, 16, 2, 1, 'bit', 'bfCVVOffSs', 'Отключение ВВ', 'Breaker opening', 'Вимкнення ВВ'),
    ('UST_CVV_ErrOFF_DI', 208, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Дискретный вход', 'Discrete input', 'Дискретний вхід'),
    ('UST_CVV_ErrOFF_OnWAlg_DFs', 209, -1, 3, 16, 2, 1, 'bit', 'bfsDFs', 'Работа ДФ', 'LF operation', 'Робота ДФ'),
    ('UST_CVV_ErrOFF_OnWAlg_PRs_B1', 210, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB1', 'Работа защит 1', 'Protections 1', 'Робота захистів 1'),
    ('UST_CVV_ErrOFF_OnWAlg_PRs_B2', 211, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB2', 'Работа защит 2', 'Protections 2', 'Робота захистів 2'),
    ('UST_CVV_ErrOFF_OnWAlg_PRs_B3', 212, -1, 3, 16, 2, 1, 'bit', 'bftProtectionsB3', 'Работа защит 3', 'Protections 3', 'Робота захистів 3'),
    ('UST_CVV_Mode', 213, -1, 3, 16, 2, 1, 'bit', 'bfCVVMode', 'Режим управления ВВ', 'Breaker control mode', 'Режим керування ВВ');
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst, DevUst_410)
SELECT Name, X'0000', 1, X'0000', 1, 1 FROM AddressMap WHERE Name GLOB 'UST_CVV_*';

INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES
    ('lstInv', 0, 'Прямо', 'Direct', 'Прямо'), ('lstInv', 1, 'Инверсно', 'Inverted', 'Інверсно'),
    ('lstDFMode', 0, 'И', 'AND', 'І'), ('lstDFMode', 1, 'ИЛИ', 'OR', 'АБО'),
    ('lstsProtSig', 0, 'Нет', 'None', 'Немає');
INSERT INTO TypeList (ListName, Value, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 8),
     prot(i, ru, en) AS (
         SELECT k - 1, 'ОЗ' || k, 'OC' || k FROM n
         UNION ALL SELECT 7 + k, 'ЗНЗ' || k, 'EF' || k FROM n
         UNION ALL SELECT 15 + k, 'ОБР' || k, 'BC' || k FROM n WHERE k <= 2
         UNION ALL SELECT 17 + k, 'ЗН' || k, 'UV' || k FROM n WHERE k <= 2
         UNION ALL SELECT 19 + k, 'УРОВ' || k, 'BF' || k FROM n WHERE k <= 2)
SELECT 'lstsProtSig', 2 * i + 1, 'Пуск ' || ru, 'Start ' || en, 'Пуск ' || ru FROM prot
UNION ALL SELECT 'lstsProtSig', 2 * i + 2, 'Работа ' || ru, 'Operation ' || en, 'Робота ' || ru FROM prot;
INSERT INTO TypeList (ListName, Value, Ru, En, Ua)
SELECT 'lstsRPO', Value, Ru, En, Ua FROM TypeList WHERE ListName = 'lstsOffDIsPN';

INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
WITH RECURSIVE bit(b) AS (SELECT 0 UNION ALL SELECT b + 1 FROM bit WHERE b < 15)
SELECT 'bfDFNot01_08', b, 'lstInv', 'Сигнал ' || (b + 1), 'Signal ' || (b + 1), 'Сигнал ' || (b + 1) FROM bit WHERE b < 8
UNION ALL SELECT 'bfDFNot09_16', b, 'lstInv', 'Сигнал ' || (b + 9), 'Signal ' || (b + 9), 'Сигнал ' || (b + 9) FROM bit WHERE b < 8
UNION ALL SELECT 'bfDFNot', b, 'lstInv', 'Сигнал ' || (b + 1), 'Signal ' || (b + 1), 'Сигнал ' || (b + 1) FROM bit;
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua) VALUES
    ('bfCVVOnSs', 0, 'lstOffOn', 'По ТУ', 'By telecontrol', 'За ТК'),
    ('bfCVVOnSs', 1, 'lstOffOn', 'По кнопке', 'By push-button', 'За кнопкою'),
    ('bfCVVOnSs', 2, 'lstOffOn', 'По АПВ', 'By AR', 'За АПВ'),
    ('bfCVVOnSs', 3, 'lstOffOn', 'По ЧАПВ', 'By FAR', 'За ЧАПВ'),
    ('bfCVVOnSs', 4, 'lstOffOn', 'По интерфейсу', 'By interface', 'За інтерфейсом'),
    ('bfCVVOnSs', 5, 'lstOffOn', 'По ДФ', 'By LF', 'За ДФ'),
    ('bfCVVOnSs', 6, 'lstOffOn', 'По неисправности', 'By fault', 'За несправністю'),
    ('bfCVVOffSs', 0, 'lstOffOn', 'По ТУ', 'By telecontrol', 'За ТК'),
    ('bfCVVOffSs', 1, 'lstOffOn', 'По кнопке', 'By push-button', 'За кнопкою'),
    ('bfCVVOffSs', 2, 'lstOffOn', 'По интерфейсу', 'By interface', 'За інтерфейсом'),
    ('bfCVVOffSs', 3, 'lstOffOn', 'По ДФ', 'By LF', 'За ДФ'),
    ('bfCVVMode', 0, 'lstOffOn', 'Через КС', 'Through SC', 'Через КС');
COMMIT;
