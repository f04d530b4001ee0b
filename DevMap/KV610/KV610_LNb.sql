-- The KV610-LNb model: its registers, types, emulation values and settings image. The register map of
-- this model is not published: the addresses and values below stand in for it (identification from 0,
-- the general configuration frames from 100) until the relay's own map is confirmed. Later texts of the
-- model add its protection, relay, input and LED registers.
PRAGMA encoding = 'UTF-8';
BEGIN TRANSACTION;
-- Settings images of CPU firmware 4.11 and later carry registers the older image has not.
ALTER TABLE RegData ADD COLUMN DevUst_410 INTEGER NOT NULL DEFAULT 0;
-- Raised with every change to any of the model's texts (this one, its settings, relays and later ones),
-- so that copies in the data folder take the new rows; the version is kept here alone.
INSERT INTO Storage (Section, "Key", Value) VALUES ('Model', 'Version', '13');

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
    ('MB_VERDI34', 38, -1, 3, 16, 2, 1, 'list', 'fPODI', 'Версия платы входов %', 'Input board %', 'Версія плати входів %'),
    ('UST_ToAI_KT_KTT', 100, -1, 3, 16, 2, 1, 'num', 'tnKT', 'Коэффициент ТТ', 'CT ratio', 'Коефіцієнт ТС'),
    ('UST_ToAI_KT_KTT0', 101, -1, 3, 16, 2, 1, 'num', 'tnKT', 'Коэффициент ТТНП', 'Zero-sequence CT ratio', 'Коефіцієнт ТСНП'),
    ('UST_ToAI_KT_KTN', 102, -1, 3, 16, 2, 1, 'num', 'tnKT', 'Коэффициент ТН', 'VT ratio', 'Коефіцієнт ТН'),
    ('UST_ToAI_KT_KTN0', 103, -1, 3, 16, 2, 1, 'num', 'tnKT', 'Коэффициент ТН 3U0', '3U0 VT ratio', 'Коефіцієнт ТН 3U0'),
    ('UST_ToAI_KT_KTNcx', 104, -1, 3, 16, 2, 1, 'num', 'tnKT', 'Коэффициент ТН Uсх', 'Sync VT ratio', 'Коефіцієнт ТН Uсх'),
    ('UST_ToAI_GYST', 105, -1, 3, 16, 2, 1, 'num', 'tnGYST', 'Гистерезис', 'Hysteresis', 'Гістерезис'),
    ('UST_ToAI_AddFags', 106, -1, 3, 16, 2, 1, 'bit', 'bfAddFlags', 'Дополнительные флаги', 'Additional flags', 'Додаткові прапори'),
    ('UST_CGroup_GRP', 107, -1, 3, 16, 2, 1, 'list', 'lstCGroup', 'Группа уставок', 'Settings group', 'Група уставок'),
    ('UST_CGroup_Inp_A', 108, 0, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход выбора группы A', 'Group input A', 'Вхід вибору групи A'),
    ('UST_CGroup_Inp_B', 109, 1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход выбора группы B', 'Group input B', 'Вхід вибору групи B'),
    ('UST_CGroup_Inp_C', 110, 2, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход выбора группы C', 'Group input C', 'Вхід вибору групи C'),
    ('UST_CGroup_Inp_D', 111, 3, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход выбора группы D', 'Group input D', 'Вхід вибору групи D'),
    ('UST_KVT_Input', 112, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход квитирования', 'Acknowledgement input', 'Вхід квитування'),
    ('UST_ResolutionTC', 113, -1, 3, 16, 2, 1, 'bit', 'bfResolutionTC', 'Разрешение ТУ', 'Telecontrol permission', 'Дозвіл ТК'),
    ('UST_ToAI_BNN1_Mode', 114, -1, 3, 16, 2, 1, 'bit', 'bfBNN1Mode', 'Режим БНН1', 'VTS1 mode', 'Режим БНН1'),
    ('UST_ToAI_BNN1_DI', 115, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход БНН1', 'VTS1 input', 'Вхід БНН1'),
    ('UST_ToAI_BNN1_Unb', 116, -1, 3, 16, 2, 1, 'num', 'tnU', 'Напряжение небаланса', 'Unbalance voltage', 'Напруга небалансу'),
    ('UST_ToAI_BNN1_U1', 117, -1, 3, 16, 2, 1, 'num', 'tnU', 'Напряжение U1', 'Voltage U1', 'Напруга U1'),
    ('UST_ToAI_BNN1_I1min', 118, -1, 3, 16, 2, 1, 'num', 'tnI', 'Ток I1 мин.', 'Current I1 min', 'Струм I1 мін.'),
    ('UST_ToAI_BNN1_I1max', 119, -1, 3, 16, 2, 1, 'num', 'tnI', 'Ток I1 макс.', 'Current I1 max', 'Струм I1 макс.'),
    ('UST_ToAI_BNN1_I2', 120, -1, 3, 16, 2, 1, 'num', 'tnI', 'Ток I2', 'Current I2', 'Струм I2'),
    ('UST_ToAI_BNN1_U2', 121, -1, 3, 16, 2, 1, 'num', 'tnU', 'Напряжение U2', 'Voltage U2', 'Напруга U2'),
    ('UST_ToAI_BNN2_DI', 122, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход БНН2', 'VTS2 input', 'Вхід БНН2'),
    ('UST_ToAI_BNN2_Mode', 123, -1, 3, 16, 2, 1, 'bit', 'bfBNN2Mode', 'Режим БНН2', 'VTS2 mode', 'Режим БНН2'),
    ('UST_ToAI_BNN2_3Uoi', 124, -1, 3, 16, 2, 1, 'num', 'tnU', 'Напряжение 3U0и', 'Voltage 3U0m', 'Напруга 3U0в'),
    ('UST_ToAI_BNN2_3Uo3g', 125, -1, 3, 16, 2, 1, 'num', 'tnU', 'Напряжение 3U0 3г', 'Voltage 3U0 3h', 'Напруга 3U0 3г'),
    ('UST_NextMenuInput', 126, -1, 3, 16, 2, 1, 'list', 'lstsOffDIs', 'Вход листания меню', 'Menu paging input', 'Вхід гортання меню'),
    ('UST_NCV_Mode', 127, -1, 3, 16, 2, 1, 'bit', 'bfNCVMode', 'Режим НЦВО', 'NCEVO mode', 'Режим НЦВО'),
    ('UST_NCV_Tsr', 128, -1, 3, 16, 2, 1, 'num', 'tnT', 'Время НЦВО', 'NCEVO time', 'Час НЦВО'),
    ('UST_ToAI_BK_Mode', 129, -1, 3, 16, 2, 1, 'bit', 'bfBKMode', 'Режим БК', 'BK mode', 'Режим БК'),
    ('UST_ToAI_BK_dI0sns', 130, -1, 3, 16, 2, 1, 'num', 'tnI', 'Чувствительный dI0', 'Sensitive dI0', 'Чутливий dI0'),
    ('UST_ToAI_BK_dI1sns', 131, -1, 3, 16, 2, 1, 'num', 'tnI', 'Чувствительный dI1', 'Sensitive dI1', 'Чутливий dI1'),
    ('UST_ToAI_BK_Tsns', 132, -1, 3, 16, 2, 1, 'num', 'tnT', 'Время чувствительной ступени', 'Sensitive stage time', 'Час чутливого ступеня'),
    ('UST_ToAI_BK_Trgh', 133, -1, 3, 16, 2, 1, 'num', 'tnT', 'Время грубой ступени', 'Coarse stage time', 'Час грубого ступеня'),
    ('UST_ToAI_BK_dI2sns', 134, -1, 3, 16, 2, 1, 'num', 'tnI', 'Чувствительный dI2', 'Sensitive dI2', 'Чутливий dI2'),
    ('UST_ToAI_BK_dI0rgh', 135, -1, 3, 16, 2, 1, 'num', 'tnI', 'Грубый dI0', 'Coarse dI0', 'Грубий dI0'),
    ('UST_ToAI_BK_dI1rgh', 136, -1, 3, 16, 2, 1, 'num', 'tnI', 'Грубый dI1', 'Coarse dI1', 'Грубий dI1'),
    ('UST_ToAI_BK_dI2rgh', 137, -1, 3, 16, 2, 1, 'num', 'tnI', 'Грубый dI2', 'Coarse dI2', 'Грубий dI2'),
    ('UST_ToAI_BK_Tslow', 138, -1, 3, 16, 2, 1, 'num', 'tnT', 'Время замедления', 'Delay time', 'Час уповільнення');
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst, DevUst_410) VALUES
    ('INFO_DEVNAME', X'4B563631302D4C4E6220202020202020', 1, NULL, 0, 0),
    ('INFO_COD', X'0102040401010000', 1, NULL, 0, 0),
    ('INFO_SN', X'0001E240', 1, NULL, 0, 0),
    ('INFO_VERCPU', X'019B', 1, NULL, 0, 0),
    ('INFO_VERAI', X'002D', 1, NULL, 0, 0),
    ('INFO_VERPW', X'007E', 1, NULL, 0, 0),
    ('INFO_INITFLAG', X'8100', 1, NULL, 0, 0),
    ('INFO_UstInfo', X'0001', 1, NULL, 0, 0),
    ('UST_ToAI_TCCGr', X'0001', 1, NULL, 0, 0),
    ('SET_STATION', X'CFD120D1E5E2E5F0EDE0FF2020202020', 1, NULL, 0, 0),
    ('SET_LINK', X'D4E8E4E5F02031322020202020202020', 1, NULL, 0, 0),
    ('SET_PSWD', X'0007', 1, NULL, 0, 0),
    ('MB_VERDI12', X'0205', 1, NULL, 0, 0),
    ('MB_VERDI34', X'0100', 1, NULL, 0, 0),
    ('UST_ToAI_KT_KTT', X'0078', 1, X'0078', 1, 1),
    ('UST_ToAI_KT_KTT0', X'0032', 1, X'0032', 1, 1),
    ('UST_ToAI_KT_KTN', X'0064', 1, X'0064', 1, 1),
    ('UST_ToAI_KT_KTN0', X'0064', 1, X'0064', 1, 1),
    ('UST_ToAI_KT_KTNcx', X'0064', 1, X'0064', 1, 1),
    ('UST_ToAI_GYST', X'0005', 1, X'0005', 1, 1),
    ('UST_ToAI_AddFags', X'0100', 1, X'0100', 1, 1),
    ('UST_CGroup_GRP', X'0001', 1, X'0001', 1, 1),
    ('UST_CGroup_Inp_A', X'0000', 1, X'0000', 1, 1),
    ('UST_CGroup_Inp_B', X'0000', 1, X'0000', 1, 1),
    ('UST_CGroup_Inp_C', X'0000', 1, X'0000', 1, 1),
    ('UST_CGroup_Inp_D', X'0000', 1, X'0000', 1, 1),
    ('UST_KVT_Input', X'0000', 1, X'0000', 1, 1),
    ('UST_ResolutionTC', X'0000', 1, X'0000', 0, 1),
    ('UST_ToAI_BNN1_Mode', X'0000', 1, X'0000', 1, 1),
    ('UST_ToAI_BNN1_DI', X'0000', 1, X'0000', 1, 1),
    ('UST_ToAI_BNN1_Unb', X'0064', 1, X'0064', 1, 1),
    ('UST_ToAI_BNN1_U1', X'0064', 1, X'0064', 1, 1),
    ('UST_ToAI_BNN1_I1min', X'0005', 1, X'0005', 1, 1),
    ('UST_ToAI_BNN1_I1max', X'0005', 1, X'0005', 1, 1),
    ('UST_ToAI_BNN1_I2', X'0005', 1, X'0005', 1, 1),
    ('UST_ToAI_BNN1_U2', X'0064', 1, X'0064', 1, 1),
    ('UST_ToAI_BNN2_DI', X'0000', 1, X'0000', 1, 1),
    ('UST_ToAI_BNN2_Mode', X'0000', 1, X'0000', 1, 1),
    ('UST_ToAI_BNN2_3Uoi', X'0064', 1, X'0064', 1, 1),
    ('UST_ToAI_BNN2_3Uo3g', X'0064', 1, X'0064', 1, 1),
    ('UST_NextMenuInput', X'0000', 1, X'0000', 1, 1),
    ('UST_NCV_Mode', X'0000', 1, X'0000', 1, 1),
    ('UST_NCV_Tsr', X'0000', 1, X'0000', 1, 1),
    ('UST_ToAI_BK_Mode', X'0000', 1, X'0000', 1, 1),
    ('UST_ToAI_BK_dI0sns', X'0005', 1, X'0005', 1, 1),
    ('UST_ToAI_BK_dI1sns', X'0005', 1, X'0005', 1, 1),
    ('UST_ToAI_BK_Tsns', X'0000', 1, X'0000', 1, 1),
    ('UST_ToAI_BK_Trgh', X'0000', 1, X'0000', 1, 1),
    ('UST_ToAI_BK_dI2sns', X'0005', 1, X'0005', 1, 1),
    ('UST_ToAI_BK_dI0rgh', X'0005', 1, X'0005', 1, 1),
    ('UST_ToAI_BK_dI1rgh', X'0005', 1, X'0005', 1, 1),
    ('UST_ToAI_BK_dI2rgh', X'0005', 1, X'0005', 1, 1),
    ('UST_ToAI_BK_Tslow', X'0000', 1, X'0000', 1, 1);

-- Numbers: limits in register units; the multiplier and format give the shown value.
INSERT INTO TypeNumber (NumName, MinValue, MaxValue, IntPart, realPart, Step, Multiplier, Format) VALUES
    ('NUM_VER', 0, 65535, 2, 0, 1, 0.01, NULL),
    ('NUM_PSWD', 0, 9999, 2, 0, 1, 1, NULL),
    ('tnKT', 1, 10000, 2, 0, 1, 1, NULL),
    ('tnGYST', 0, 10, 2, 0, 1, 1, NULL),
    ('tnAngle', 0, 359, 2, 0, 1, 1, NULL),
    ('tnT', 0, 10000, 2, 0, 1, 0.01, '%.2f'),
    ('tnI', 5, 15000, 2, 0, 1, 0.01, '%.2f'),
    ('tnU', 10, 2000, 2, 0, 1, 0.1, '%.1f');

INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES
    ('fPODI', 0, '-', '-', '-'), ('fPODI', 1, '1.0', '1.0', '1.0'), ('fPODI', 2, '1.1', '1.1', '1.1'),
    ('fPODI', 3, '2.0', '2.0', '2.0'), ('fPODI', 4, '2.1', '2.1', '2.1'), ('fPODI', 5, '3.0', '3.0', '3.0'),
    ('lstOffOn', 0, 'Откл.', 'Off', 'Вимк.'), ('lstOffOn', 1, 'Вкл.', 'On', 'Увімк.'),
    ('pstsOffONpONn', 0, 'Откл.', 'Off', 'Вимк.'), ('pstsOffONpONn', 1, 'Вкл.', 'On', 'Увімк.'),
    ('pstsOffONpONn', 2, 'Инв.', 'Inv.', 'Інв.'),
    ('lstsOffDIs', 0, 'Нет', 'None', 'Немає'), ('lstsOffDIsPN', 0, 'Нет', 'None', 'Немає'),
    ('lsttCAPVDI', 0, 'Нет', 'None', 'Немає'), ('lstsOffKLs', 0, 'Нет', 'None', 'Немає'),
    ('lstCGroup', 0, 'По дискретным входам', 'By discrete inputs', 'За дискретними входами');
INSERT INTO TypeList (ListName, Value, Ru, En, Ua)
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 44)
SELECT 'lstsOffDIs', k, 'DI' || k, 'DI' || k, 'DI' || k FROM n
UNION ALL SELECT 'lstsDIs', k - 1, 'DI' || k, 'DI' || k, 'DI' || k FROM n
UNION ALL SELECT 'lstsOffDIsPN', k, 'DI' || k, 'DI' || k, 'DI' || k FROM n
UNION ALL SELECT 'lstsOffDIsPN', 44 + k, 'DI' || k || ' инв.', 'DI' || k || ' inv.', 'DI' || k || ' інв.' FROM n
UNION ALL SELECT 'lsttCAPVDI', k + 1, 'DI' || k, 'DI' || k, 'DI' || k FROM n
UNION ALL SELECT 'lstsOffKLs', k, 'KL' || k, 'KL' || k, 'KL' || k FROM n WHERE k <= 40
UNION ALL SELECT 'lstCGroup', k, 'Группа ' || k, 'Group ' || k, 'Група ' || k FROM n WHERE k <= 16;

-- Bit types: bit b of a register is bit b mod 8 of byte b div 8, the first byte first.
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
WITH RECURSIVE bit(b) AS (SELECT 0 UNION ALL SELECT b + 1 FROM bit WHERE b < 7)
SELECT 'bftProtectionsB1', b, 'lstOffOn', 'ОЗ' || (b + 1), 'OC' || (b + 1), 'ОЗ' || (b + 1) FROM bit
UNION ALL SELECT 'bftProtectionsB2', b, 'lstOffOn', 'ЗНЗ' || (b + 1), 'EF' || (b + 1), 'ЗНЗ' || (b + 1) FROM bit
UNION ALL SELECT 'bfsDFs', b, 'lstOffOn', 'ДФ' || (b + 1), 'LF' || (b + 1), 'ДФ' || (b + 1) FROM bit;
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua) VALUES
    ('bftProtectionsB3', 0, 'lstOffOn', 'ОБР1', 'BC1', 'ОБР1'), ('bftProtectionsB3', 1, 'lstOffOn', 'ОБР2', 'BC2', 'ОБР2'),
    ('bftProtectionsB3', 2, 'lstOffOn', 'ЗН1', 'UV1', 'ЗН1'), ('bftProtectionsB3', 3, 'lstOffOn', 'ЗН2', 'UV2', 'ЗН2'),
    ('bftProtectionsB3', 4, 'lstOffOn', 'УРОВ1', 'BF1', 'УРОВ1'), ('bftProtectionsB3', 5, 'lstOffOn', 'УРОВ2', 'BF2', 'УРОВ2'),
    ('bftProtectionsB3', 6, 'lstOffOn', 'АЧР1', 'UF1', 'АЧР1'), ('bftProtectionsB3', 7, 'lstOffOn', 'АЧР2', 'UF2', 'АЧР2'),
    ('bftProtectionsB4', 0, 'lstOffOn', 'АПВ1', 'AR1', 'АПВ1'), ('bftProtectionsB4', 1, 'lstOffOn', 'АПВ2', 'AR2', 'АПВ2'),
    ('bftProtectionsB4', 2, 'lstOffOn', 'ЧАПВ1', 'FAR1', 'ЧАПВ1'), ('bftProtectionsB4', 3, 'lstOffOn', 'ЧАПВ2', 'FAR2', 'ЧАПВ2'),
    ('bftProtectionsB4', 4, 'lstOffOn', 'КС', 'SC', 'КС'), ('bftProtectionsB4', 5, 'lstOffOn', 'КС КОН', 'SC END', 'КС КІН'),
    ('bfAddFlags', 0, 'lstOffOn', 'Контроль цепей ТН', 'VT circuit supervision', 'Контроль кіл ТН'),
    ('bfResolutionTC', 0, 'lstOffOn', 'Квитирование по ТУ', 'Acknowledge by telecontrol', 'Квитування за ТК'),
    ('bfResolutionTC', 1, 'lstOffOn', 'Разрешение ТУ', 'Telecontrol permitted', 'Дозвіл ТК'),
    ('bfBNN1Mode', 0, 'lstOffOn', 'БНН1', 'VTS1', 'БНН1'),
    ('bfBNN1Mode', 1, 'lstOffOn', 'По напряжению небаланса', 'By unbalance voltage', 'За напругою небалансу'),
    ('bfBNN1Mode', 2, 'lstOffOn', 'По обратной последовательности', 'By negative sequence', 'За зворотною послідовністю'),
    ('bfBNN1Mode', 3, 'lstOffOn', 'По дискретному входу', 'By discrete input', 'За дискретним входом'),
    ('bfBNN2Mode', 1, 'lstOffOn', 'БНН2', 'VTS2', 'БНН2'),
    ('bfBNN2Mode', 2, 'lstOffOn', 'По 3U0', 'By 3U0', 'За 3U0'),
    ('bfNCVMode', 0, 'lstOffOn', 'НЦВО', 'Breaker coil circuit check', 'НЦВО'),
    ('bfBKMode', 0, 'lstOffOn', 'Контроль ресурса', 'Life supervision', 'Контроль ресурсу'),
    ('bfBKMode', 1, 'lstOffOn', 'Контроль времени включения', 'Closing time supervision', 'Контроль часу ввімкнення'),
    ('bfBKMode', 2, 'lstOffOn', 'Контроль времени отключения', 'Opening time supervision', 'Контроль часу вимкнення'),
    ('bfBKMode', 3, 'lstOffOn', 'Сигнализация', 'Alarm', 'Сигналізація');

-- The device code shown on the information page.
INSERT INTO Storage (Section, "Key", Value) VALUES
    ('KV_Init', 'DevCodeInfo_Ru', '{"DevCode":[{"NumbersPos":"3","Caption":"Выходные реле","Values":{"4":"40"}},{"NumbersPos":"4","Caption":"Дискретные входы","Values":{"4":"44"}},{"NumbersPos":"5|6","Caption":"Плата связи","Values":{"1|1":"Нет"}}]}'),
    ('KV_Init', 'DevCodeInfo_En', '{"DevCode":[{"NumbersPos":"3","Caption":"Output relays","Values":{"4":"40"}},{"NumbersPos":"4","Caption":"Discrete inputs","Values":{"4":"44"}},{"NumbersPos":"5|6","Caption":"Communication board","Values":{"1|1":"None"}}]}'),
    ('KV_Init', 'DevCodeInfo_Ua', '{"DevCode":[{"NumbersPos":"3","Caption":"Вихідні реле","Values":{"4":"40"}},{"NumbersPos":"4","Caption":"Дискретні входи","Values":{"4":"44"}},{"NumbersPos":"5|6","Caption":"Плата зв''язку","Values":{"1|1":"Немає"}}]}');
COMMIT;
