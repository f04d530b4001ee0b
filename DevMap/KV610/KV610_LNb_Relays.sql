-- The forty output relays of the KV610-LNb model: mode, timings, logic, reset and the assignment registers
-- of relay k from 2000 + 200 (k - 1). The relay register map of this model is not published: these rows
-- stand in for it (one 16-bit register each, read with 3 and written with 16) until it is confirmed.
PRAGMA encoding = 'UTF-8';
BEGIN TRANSACTION;

-- One relay's registers: name suffix, offset from the relay's base, value type, type name, texts.
CREATE TEMP TABLE KLReg (Suffix TEXT, Offs INTEGER, DI INTEGER, ValueType TEXT, TypeName TEXT,
                         Ru TEXT, En TEXT, Ua TEXT);
INSERT INTO KLReg VALUES
    ('MODE', 0, -1, 'list', 'lstKLMode', 'Режим', 'Operating mode', 'Режим'),
    ('TPulse', 1, -1, 'num', 'tnT', 'Время импульса', 'Pulse time', 'Час імпульсу'),
    ('TSRB', 2, -1, 'num', 'tnT', 'Задержка на срабатывание', 'Operate delay', 'Затримка на спрацювання'),
    ('TOff', 3, -1, 'num', 'tnT', 'Задержка на возврат', 'Drop-out delay', 'Затримка на повернення'),
    ('LOGIC', 4, -1, 'bit', 'bfsLogicKL', 'Логика реле', 'Relay logic', 'Логіка реле'),
    ('OffKL_DI', 5, -1, 'list', 'lstsOffDIs', 'Сброс по входу', 'Reset by input', 'Скидання за входом'),
    ('OffKL_DF', 6, -1, 'bit', 'bfsDFs', 'Сброс по доп. функциям', 'Reset by logic functions',
     'Скидання за дод. функціями'),
    ('LogUse_blocking_B1', 7, -1, 'bit', 'bftProtectionsB1', 'Блокировка', 'Blocking', 'Блокування'),
    ('LogUse_blocking_B2', 8, -1, 'bit', 'bftProtectionsB2', 'Блокировка', 'Blocking', 'Блокування'),
    ('LogUse_blocking_B3', 9, -1, 'bit', 'bftProtectionsB3', 'Блокировка', 'Blocking', 'Блокування'),
    ('LogUse_blocking_B4', 10, -1, 'bit', 'bftProtectionsB4', 'Блокировка', 'Blocking', 'Блокування'),
    ('LogUse_AcceP_B1', 11, -1, 'bit', 'bftProtectionsB1', 'Ускорение', 'Acceleration', 'Прискорення'),
    ('LogUse_AcceP_B2', 12, -1, 'bit', 'bftProtectionsB2', 'Ускорение', 'Acceleration', 'Прискорення'),
    ('LogUse_AcceP_B3', 13, -1, 'bit', 'bftProtectionsB3', 'Ускорение', 'Acceleration', 'Прискорення'),
    ('OnKL_CS_ON', 152, -1, 'list', 'pstsOffONpONn', 'Команда включения', 'Close command', 'Команда ввімкнення'),
    ('OnKL_CS_OFF', 153, -1, 'list', 'pstsOffONpONn', 'Команда отключения', 'Open command', 'Команда вимкнення'),
    ('OnKL_CS_ErrOFF', 154, -1, 'list', 'pstsOffONpONn', 'Аварийное отключение', 'Fault trip', 'Аварійне вимкнення'),
    ('OnKL_CS_RBM', 155, -1, 'list', 'pstsOffONpONn', 'РПВ', 'Breaker closed', 'РПВ'),
    ('OnKL_NCEVO', 156, -1, 'list', 'pstsOffONpONn', 'НЦЭВО', 'Breaker coil circuit fault', 'НЦЕВО'),
    ('OnKL_RabProt_KC', 157, -1, 'list', 'pstsOffONpONn', 'КС', 'SC', 'КС'),
    ('OnKL_RabProt_KCKON', 158, -1, 'list', 'pstsOffONpONn', 'КС КОН', 'SC END', 'КС КІН');
-- Stage groups of the assignment: name, first offset, stage count, texts.
CREATE TEMP TABLE KLStage (Name TEXT, Offs INTEGER, Cnt INTEGER, Ru TEXT, En TEXT, Ua TEXT);
INSERT INTO KLStage VALUES
    ('OnKL_PskDF', 64, 8, 'Пуск ДФ', 'LF start', 'Пуск ДФ'), ('OnKL_RabDF', 72, 8, 'Работа ДФ', 'LF operate', 'Робота ДФ'),
    ('OnKL_PskProt_OZ', 80, 8, 'Пуск ОЗ', 'OC start', 'Пуск ОЗ'),
    ('OnKL_RabProt_OZ', 88, 8, 'Работа ОЗ', 'OC operate', 'Робота ОЗ'),
    ('OnKL_AcceWP_OZ', 96, 8, 'Ускорение ОЗ', 'OC acceleration', 'Прискорення ОЗ'),
    ('OnKL_PskProt_ZNZ', 104, 8, 'Пуск ЗНЗ', 'EF start', 'Пуск ЗНЗ'),
    ('OnKL_RabProt_ZNZ', 112, 8, 'Работа ЗНЗ', 'EF operate', 'Робота ЗНЗ'),
    ('OnKL_AcceWP_ZNZ', 120, 8, 'Ускорение ЗНЗ', 'EF acceleration', 'Прискорення ЗНЗ'),
    ('OnKL_PskProt_OBR', 128, 2, 'Пуск ОБР', 'BC start', 'Пуск ОБР'),
    ('OnKL_RabProt_OBR', 130, 2, 'Работа ОБР', 'BC operate', 'Робота ОБР'),
    ('OnKL_AcceWP_OBR', 132, 2, 'Ускорение ОБР', 'BC acceleration', 'Прискорення ОБР'),
    ('OnKL_PskProt_ZN', 134, 2, 'Пуск ЗН', 'UV start', 'Пуск ЗН'),
    ('OnKL_RabProt_ZN', 136, 2, 'Работа ЗН', 'UV operate', 'Робота ЗН'),
    ('OnKL_AcceWP_ZN', 138, 2, 'Ускорение ЗН', 'UV acceleration', 'Прискорення ЗН'),
    ('OnKL_PskProt_UROV', 140, 2, 'Пуск УРОВ', 'BF start', 'Пуск УРОВ'),
    ('OnKL_RabProt_UROV', 142, 2, 'Работа УРОВ', 'BF operate', 'Робота УРОВ'),
    ('OnKL_PskProt_BNN', 144, 2, 'Пуск БНН', 'VTS start', 'Пуск БНН'),
    ('OnKL_RabProt_ACHR', 146, 2, 'Работа АЧР', 'UF operate', 'Робота АЧР'),
    ('OnKL_RabProt_APV', 148, 2, 'Работа АПВ', 'AR operate', 'Робота АПВ'),
    ('OnKL_RabProt_CAPV', 150, 2, 'Работа ЧАПВ', 'FAR operate', 'Робота ЧАПВ');
INSERT INTO KLReg
WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM s WHERE i < 8)
SELECT Name || i, Offs + i - 1, -1, 'list', 'pstsOffONpONn', Ru || i, En || i, Ua || i FROM KLStage, s WHERE i <= Cnt;
INSERT INTO KLReg
WITH RECURSIVE d(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM d WHERE i < 44)
SELECT 'OnKL_DI' || printf('%02d', i), 19 + i, i, 'list', 'pstsOffONpONn', 'DI' || i, 'DI' || i, 'DI' || i FROM d;

CREATE TEMP TABLE KLNum (k INTEGER);
INSERT INTO KLNum WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 40) SELECT k FROM n;

INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
SELECT 'UST_KL' || printf('%02d', k) || '_' || Suffix, 2000 + 200 * (k - 1) + Offs, DI, 3, 16, 2, 1, ValueType,
       TypeName, 'KL' || k || ': ' || Ru, 'KL' || k || ': ' || En, 'KL' || k || ': ' || Ua
FROM KLNum, KLReg;

-- Emulation: KL1 impulse 1.00 / 0.10 / 0.50 s, KL2 potential driven by telecontrol, KL7 latching on DI5;
-- everything else its type's minimum.
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst, DevUst_410)
SELECT 'UST_KL' || printf('%02d', k) || '_' || Suffix,
       CASE
           WHEN k = 1 AND Suffix = 'TPulse' THEN X'0064'
           WHEN k = 1 AND Suffix = 'TSRB' THEN X'000A'
           WHEN k = 1 AND Suffix = 'TOff' THEN X'0032'
           WHEN k = 2 AND Suffix = 'MODE' THEN X'0001'
           WHEN k = 2 AND Suffix = 'LOGIC' THEN X'0400'
           WHEN k = 7 AND Suffix = 'MODE' THEN X'0002'
           WHEN k = 7 AND Suffix = 'OnKL_DI05' THEN X'0001'
           ELSE X'0000'
       END, 1, X'0000', 1, 1
FROM KLNum, KLReg;
DROP TABLE KLNum;
DROP TABLE KLReg;
DROP TABLE KLStage;

INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES
    ('lstKLMode', 0, 'Импульсный', 'Impulse', 'Імпульсний'),
    ('lstKLMode', 1, 'Потенциальный', 'Potential', 'Потенційний'),
    ('lstKLMode', 2, 'С фиксацией', 'Latching', 'З фіксацією'),
    ('lstKLMode', 3, 'Двойной импульс', 'Double impulse', 'Подвійний імпульс'),
    ('lstAndOr', 0, 'И', 'AND', 'І'), ('lstAndOr', 1, 'ИЛИ', 'OR', 'АБО');
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua) VALUES
    ('bfsLogicKL', 0, 'lstAndOr', 'Логика', 'Logic', 'Логіка'),
    ('bfsLogicKL', 1, 'lstOffOn', 'Инверсия выхода', 'Output inversion', 'Інверсія виходу'),
    ('bfsLogicKL', 2, 'lstOffOn', 'Управление по ТУ', 'Telecontrol', 'Керування за ТК'),
    ('bfsLogicKL', 3, 'lstOffOn', 'Сброс квитированием', 'Reset by acknowledgement', 'Скидання квитуванням'),
    ('bfsLogicKL', 4, 'lstOffOn', 'Сброс по вкл. ВВ', 'Reset on breaker close', 'Скидання за ввімк. ВВ'),
    ('bfsLogicKL', 5, 'lstOffOn', 'Сброс по откл. ВВ', 'Reset on breaker open', 'Скидання за вимк. ВВ');
COMMIT;
