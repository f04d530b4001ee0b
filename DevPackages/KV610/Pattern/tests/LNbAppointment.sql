-- A KV610-LNb model database for the assignment read-back, read after DevMap/KV610/KV610_Base.sql: the
-- identity registers, one register for each listing rule (at 1000 on, with its type), and every other
-- register the read-back asks for generated below with contiguous addresses from 2000 and zero data.
PRAGMA encoding = 'UTF-8';
BEGIN TRANSACTION;
ALTER TABLE RegData ADD COLUMN DevUst_410 INTEGER NOT NULL DEFAULT 0;

INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('INFO_DEVNAME', 0, -1, 3, 0, 2, 8, 'str', '', 'Наименование', 'Name', 'Найменування'),
    ('INFO_COD', 8, -1, 3, 16, 2, 4, 'none', '', 'Спецификация', 'Specification', 'Специфікація'),
    ('INFO_SN', 12, -1, 3, 0, 2, 2, 'none', '', 'Серийный номер', 'Serial number', 'Серійний номер'),
    ('INFO_VERCPU', 14, -1, 3, 16, 2, 1, 'num', 'NUM_VER', 'Версия ПО CPU', 'CPU software', 'Версія ПЗ CPU'),
    ('INFO_VERAI', 15, -1, 3, 16, 2, 1, 'num', 'NUM_VER', 'Версия ПО AI', 'AI software', 'Версія ПЗ AI'),
    ('INFO_VERPW', 16, -1, 3, 16, 2, 1, 'num', 'NUM_VER', 'Версия ПО PW', 'PW software', 'Версія ПЗ PW'),
    ('INFO_INITFLAG', 17, -1, 3, 16, 2, 1, 'none', '', 'Флаг', 'Flag', 'Прапор'),
    ('INFO_UstInfo', 18, -1, 3, 16, 2, 1, 'none', '', 'Активная группа', 'Active group', 'Активна група'),
    ('SET_STATION', 20, -1, 3, 16, 2, 8, 'str', '', 'Подстанция', 'Substation', 'Підстанція'),
    ('SET_LINK', 28, -1, 3, 16, 2, 8, 'str', '', 'Присоединение', 'Feeder', 'Приєднання'),
    ('UST_ToAI_KT_KTT', 100, -1, 3, 16, 2, 1, 'num', 'tnKT', 'КТТ', 'CT', 'КТС'),
    ('UST_ToAI_KT_KTT0', 101, -1, 3, 16, 2, 1, 'num', 'tnKT', 'КТТ0', 'CT0', 'КТС0'),
    ('UST_ToAI_KT_KTN', 102, -1, 3, 16, 2, 1, 'num', 'tnKT', 'КТН', 'VT', 'КТН'),
    ('UST_ToAI_KT_KTN0', 103, -1, 3, 16, 2, 1, 'num', 'tnKT', 'КТН0', 'VT0', 'КТН0'),
    ('UST_ToAI_KT_KTNcx', 104, -1, 3, 16, 2, 1, 'num', 'tnKT', 'КТНсх', 'VTs', 'КТНсх'),
    -- input side
    ('UST_GRP01_DF2_VS01', 1000, 2, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Сигнал 1', 'Signal 1', 'Сигнал 1'),
    ('UST_GRP01_DF2_not01_06', 1001, 2, 3, 16, 2, 1, 'bit', 'bfsDFnot', 'Инверсия ДФ2', 'LF2 inversion', 'Інверсія ДФ2'),
    ('UST_GRP02_DF3_VS02', 1002, 3, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Сигнал 2 гр. 2', 'Signal 2 gr. 2', 'Сигнал 2 гр. 2'),
    ('UST_CGroup_GRP', 1003, -1, 3, 16, 2, 1, 'list', 'lstCGroup', 'Группа уставок', 'Settings group', 'Група уставок'),
    ('UST_CGroup_Inp_B', 1004, 1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход выбора группы B', 'Group input B', 'Вхід вибору групи B'),
    ('UST_CVV_ON_DI', 1005, -1, 3, 16, 2, 1, 'list', 'lstsOffDIsPN', 'Включение ВВ', 'Breaker close', 'Увімкнення ВВ'),
    ('UST_GRP01_ACHR1_CAPVDI', 1006, 1, 3, 16, 2, 1, 'list', 'lsttCAPVDI', 'ЧАПВ 1', 'FAR 1', 'ЧАПВ 1'),
    ('UST_OSC_StOnDI', 1007, -1, 3, 16, 2, 3, 'bit', 'Osc_bfsDIs_State', 'Пуск по входам', 'Start by inputs', 'Пуск за входами'),
    ('UST_VDs_VD03_ON_DIs_B1', 1010, 3, 3, 16, 2, 1, 'bit', 'bfsDIsB1', 'VD03 от входов 1-8', 'VD03 by inputs 1-8', 'VD03 від входів 1-8'),
    ('UST_KL07_OnKL_DI05', 1011, 5, 3, 16, 2, 1, 'list', 'pstsOffONpONn', 'KL07 от DI05', 'KL07 by DI05', 'KL07 від DI05'),
    ('UST_DI05_LogUse_blocking_OZ1', 1012, 5, 3, 16, 2, 1, 'list', 'pstsOffONpONn', 'Блокировка ОЗ1', 'OC1 blocking', 'Блокування ОЗ1'),
    -- relay side
    ('UST_KL07_OnKL_PskProt_OZ1', 1020, 7, 3, 16, 2, 1, 'list', 'pstsOffONpONn', 'Пуск ОЗ1', 'OC1 start', 'Пуск ОЗ1'),
    ('UST_KL07_LOGIC', 1021, 7, 3, 16, 2, 1, 'bit', 'bfsLogicKL', 'Логика KL07', 'KL07 logic', 'Логіка KL07'),
    ('UST_KL07_LogUse_blocking_B1', 1022, 7, 3, 16, 2, 1, 'bit', 'bftProtectionsB1', 'Блокирует', 'Blocks', 'Блокує'),
    ('UST_GRP01_DF2_VS09', 1023, 2, 3, 16, 2, 1, 'list', 'lstsOffKLs', 'Сигнал 9', 'Signal 9', 'Сигнал 9'),
    ('UST_GRP01_DF2_not', 1024, 2, 3, 16, 2, 1, 'bit', 'bfsDFnot', 'Инверсия ДФ2', 'LF2 inversion', 'Інверсія ДФ2'),
    ('UST_GRP02_DF2_VS09', 1025, 2, 3, 16, 2, 1, 'list', 'lstsOffKLs', 'Сигнал 9 гр. 2', 'Signal 9 gr. 2', 'Сигнал 9 гр. 2'),
    ('UST_GRP02_DF2_not', 1026, 2, 3, 16, 2, 1, 'bit', 'bfsDFnot', 'Инверсия ДФ2', 'LF2 inversion', 'Інверсія ДФ2'),
    ('UST_GRP03_DF2_VS09', 1027, 2, 3, 16, 2, 1, 'list', 'lstsOffKLs', 'Сигнал 9 гр. 3', 'Signal 9 gr. 3', 'Сигнал 9 гр. 3'),
    ('UST_GRP03_DF2_not', 1028, 2, 3, 16, 2, 1, 'bit', 'bfsDFnot', 'Инверсия ДФ2', 'LF2 inversion', 'Інверсія ДФ2');

-- Each case's value; the test changes them per case.
INSERT INTO RegData (RegName, EmulData, Emul) VALUES
    ('INFO_DEVNAME', X'4B563631302D4C4E6220202020202020', 1), ('INFO_COD', X'0102040401010000', 1),
    ('INFO_SN', X'0001E240', 1), ('INFO_VERCPU', X'019B', 1), ('INFO_VERAI', X'002D', 1), ('INFO_VERPW', X'007E', 1),
    ('INFO_INITFLAG', X'8100', 1), ('INFO_UstInfo', X'0001', 1),
    ('UST_GRP01_DF2_VS01', X'0005', 1), ('UST_GRP01_DF2_not01_06', X'0000', 1), ('UST_GRP02_DF3_VS02', X'0005', 1),
    ('UST_CGroup_GRP', X'0000', 1), ('UST_CGroup_Inp_B', X'0005', 1), ('UST_CVV_ON_DI', X'0031', 1),
    ('UST_GRP01_ACHR1_CAPVDI', X'0006', 1), ('UST_OSC_StOnDI', X'100000000000', 1),
    ('UST_VDs_VD03_ON_DIs_B1', X'1000', 1), ('UST_KL07_OnKL_DI05', X'0001', 1),
    ('UST_DI05_LogUse_blocking_OZ1', X'0002', 1), ('UST_KL07_OnKL_PskProt_OZ1', X'0001', 1),
    ('UST_KL07_LOGIC', X'0400', 1), ('UST_KL07_LogUse_blocking_B1', X'0900', 1),
    ('UST_GRP01_DF2_VS09', X'0007', 1), ('UST_GRP01_DF2_not', X'0000', 1),
    ('UST_GRP02_DF2_VS09', X'0007', 1), ('UST_GRP02_DF2_not', X'0000', 1),
    ('UST_GRP03_DF2_VS09', X'0007', 1), ('UST_GRP03_DF2_not', X'0001', 1);

INSERT INTO TypeNumber (NumName, MinValue, MaxValue, IntPart, realPart, Step, Multiplier, Format) VALUES
    ('NUM_VER', 0, 65535, 2, 0, 1, 0.01, NULL), ('tnKT', 1, 10000, 2, 0, 1, 1, NULL);
INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES
    ('lstOffOn', 0, 'Откл.', 'Off', 'Вимк.'), ('lstOffOn', 1, 'Вкл.', 'On', 'Увімк.'),
    ('pstsOffONpONn', 0, 'Откл.', 'Off', 'Вимк.'), ('pstsOffONpONn', 1, 'Вкл.', 'On', 'Увімк.'),
    ('pstsOffONpONn', 2, 'Инв.', 'Inv.', 'Інв.'),
    ('lstsOffDIs', 0, 'Нет', 'None', 'Немає'), ('lstsOffDIsPN', 0, 'Нет', 'None', 'Немає'),
    ('lsttCAPVDI', 0, 'Нет', 'None', 'Немає'), ('lstsOffKLs', 0, 'Нет', 'None', 'Немає'),
    ('lstCGroup', 0, 'По дискретным входам', 'By discrete inputs', 'За дискретними входами');
INSERT INTO TypeList (ListName, Value, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 44)
SELECT 'lstsOffDIs', k, 'DI' || k, 'DI' || k, 'DI' || k FROM n
UNION ALL SELECT 'lstsOffDIsPN', k, 'DI' || k, 'DI' || k, 'DI' || k FROM n
UNION ALL SELECT 'lstsOffDIsPN', 44 + k, 'DI' || k || ' инв.', 'DI' || k || ' inv.', 'DI' || k || ' інв.' FROM n
UNION ALL SELECT 'lsttCAPVDI', k + 1, 'DI' || k, 'DI' || k, 'DI' || k FROM n
UNION ALL SELECT 'lstsOffKLs', k, 'KL' || k, 'KL' || k, 'KL' || k FROM n WHERE k <= 40
UNION ALL SELECT 'lstCGroup', k, 'Группа ' || k, 'Group ' || k, 'Група ' || k FROM n WHERE k <= 16;
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
WITH RECURSIVE bit(b) AS (SELECT 0 UNION ALL SELECT b + 1 FROM bit WHERE b < 43)
SELECT 'bftProtectionsB1', b, 'lstOffOn', 'ОЗ' || (b + 1), 'OC' || (b + 1), 'ОЗ' || (b + 1) FROM bit WHERE b < 8
UNION ALL SELECT 'bfsDIsB1', b, 'lstOffOn', 'DI' || (b + 1), 'DI' || (b + 1), 'DI' || (b + 1) FROM bit WHERE b < 8
UNION ALL SELECT 'bfsDFnot', b, 'lstOffOn', 'VS' || (b + 1), 'VS' || (b + 1), 'VS' || (b + 1) FROM bit WHERE b < 16
UNION ALL SELECT 'Osc_bfsDIs_State', b, 'lstOffOn', 'DI' || (b + 1), 'DI' || (b + 1), 'DI' || (b + 1) FROM bit;
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua) VALUES
    ('bfsLogicKL', 0, 'lstOffOn', 'Фиксация', 'Latched', 'Фіксація'),
    ('bfsLogicKL', 1, 'lstOffOn', 'Импульс', 'Pulse', 'Імпульс'),
    ('bfsLogicKL', 2, 'lstOffOn', 'Управление по ТУ', 'Telecontrol', 'Керування за ТК');

-- Every other register of the read-back: per input, per relay, per setting group and per LED.
CREATE TEMP TABLE Gen (Name VARCHAR(50) PRIMARY KEY);
INSERT OR IGNORE INTO Gen (Name)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 44),
di(f, c) AS (VALUES ('LogUse_blocking_OZ', 8), ('LogUse_blocking_ZNZ', 8), ('LogUse_blocking_OBR', 2),
                    ('LogUse_blocking_ZN', 2), ('LogUse_blocking_UROV', 2), ('LogUse_blocking_APV', 2),
                    ('LogUse_AcceP_OZ', 8), ('LogUse_AcceP_ZNZ', 8), ('LogUse_AcceP_OBR', 2), ('LogUse_AcceP_ZN', 2)),
kl(f, c) AS (VALUES ('OnKL_DI', 44), ('OnKL_PskDF', 8), ('OnKL_RabDF', 8), ('OnKL_PskProt_OZ', 8),
                    ('OnKL_RabProt_OZ', 8), ('OnKL_AcceWP_OZ', 8), ('OnKL_PskProt_ZNZ', 8), ('OnKL_RabProt_ZNZ', 8),
                    ('OnKL_AcceWP_ZNZ', 8), ('OnKL_PskProt_OBR', 2), ('OnKL_RabProt_OBR', 2), ('OnKL_AcceWP_OBR', 2),
                    ('OnKL_PskProt_ZN', 2), ('OnKL_RabProt_ZN', 2), ('OnKL_AcceWP_ZN', 2), ('OnKL_PskProt_UROV', 2),
                    ('OnKL_RabProt_UROV', 2), ('OnKL_PskProt_BNN', 2), ('OnKL_RabProt_ACHR', 2),
                    ('OnKL_RabProt_APV', 2), ('OnKL_RabProt_CAPV', 2), ('LogUse_blocking_B', 4), ('LogUse_AcceP_B', 3)),
klone(f) AS (VALUES ('LOGIC'), ('OnKL_CS_ON'), ('OnKL_CS_OFF'), ('OnKL_CS_ErrOFF'), ('OnKL_CS_RBM'), ('OnKL_NCEVO'),
                    ('OnKL_RabProt_KC'), ('OnKL_RabProt_KCKON'), ('OffKL_DI')),
grp(f) AS (VALUES ('ToAI_KC_DItoPKB'), ('ACHR1_ACHRDI'), ('ACHR2_ACHRDI'), ('ACHR1_CAPVDI'), ('ACHR2_CAPVDI'))
SELECT printf('UST_DI%02d_%s%d', a.k, f, s.k) FROM n a, di, n s WHERE s.k <= c
UNION ALL SELECT printf('UST_DI%02d_BLTU', k) FROM n
UNION ALL SELECT printf(CASE WHEN f = 'OnKL_DI' THEN 'UST_KL%02d_%s%02d' ELSE 'UST_KL%02d_%s%d' END, r.k, f, s.k)
          FROM n r, kl, n s WHERE r.k <= 40 AND s.k <= c
UNION ALL SELECT printf('UST_KL%02d_%s', r.k, f) FROM n r, klone WHERE r.k <= 40
UNION ALL SELECT printf('UST_GRP%02d_%s', g.k, f) FROM n g, grp WHERE g.k <= 16
UNION ALL SELECT printf('UST_GRP%02d_DF%d_VS%02d', g.k, s.k, v.k) FROM n g, n s, n v WHERE g.k <= 16 AND s.k <= 8 AND v.k <= 16
UNION ALL SELECT printf('UST_GRP%02d_DF%d_not01_06', g.k, s.k) FROM n g, n s WHERE g.k <= 16 AND s.k <= 8
UNION ALL SELECT printf('UST_GRP%02d_DF%d_not', g.k, s.k) FROM n g, n s WHERE g.k <= 16 AND s.k <= 8
UNION ALL SELECT printf('UST_VDs_VD%02d_ON_DIs_B%d', l.k, b.k) FROM n l, n b WHERE l.k <= 16 AND b.k <= 6
UNION ALL SELECT printf('UST_VDs_VD%02d_OFF_DI', k) FROM n WHERE k <= 16
UNION ALL SELECT column1 FROM (VALUES ('UST_OSC_StOnDI'), ('UST_NextMenuInput'), ('UST_CVV_RPV'), ('UST_CVV_RPO'),
    ('UST_CVV_ON_DI'), ('UST_CVV_ON_fLockDI'), ('UST_CVV_ON_sLockDI'), ('UST_CVV_OFF_DI'), ('UST_CVV_ErrOFF_DI'),
    ('UST_CGroup_GRP'), ('UST_CGroup_Inp_A'), ('UST_CGroup_Inp_B'), ('UST_CGroup_Inp_C'), ('UST_CGroup_Inp_D'),
    ('UST_KVT_Input'), ('UST_ToAI_BNN1_DI'));
INSERT OR IGNORE INTO AddressMap (Name, Address, Ru, En, Ua) SELECT Name, 2000 + rowid, Name, Name, Name FROM Gen;
INSERT OR IGNORE INTO RegData (RegName, EmulData, Emul) SELECT Name, zeroblob(Size * Count), 1 FROM AddressMap;
DROP TABLE Gen;
COMMIT;
