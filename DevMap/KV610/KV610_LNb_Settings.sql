-- The KV610-LNb protection settings: sixteen setting groups of eleven functions. The relay's own map of
-- these registers is not published: the addresses below stand in for it. Group g starts at
-- 20000 + 1000 (g - 1); inside a group each function's stage s starts at the function's offset plus
-- its stride times (s - 1), one register per setting, in the order of the table SetReg below:
--   OZ 0 (stride 20, 8 stages), ZNZ 200 (20, 8), OBR 400 (10, 2), ZN 420 (10, 2), DF 500 (its own text),
--   APV 700 (15, 2), AChR 730 (5, 2), UROV 740 (10, 2), KC 760, Basic 780, OMP 790 (one stage each).
-- Emulation answers each register's type minimum, except the few values set at the end.
PRAGMA encoding = 'UTF-8';
BEGIN TRANSACTION;

INSERT INTO TypeNumber (NumName, MinValue, MaxValue, IntPart, realPart, Step, Multiplier, Format) VALUES
    ('tnZ', 1, 20000, 2, 0, 1, 0.01, '%.2f'),
    ('tnKE', 10, 100, 2, 0, 1, 0.01, '%.2f'),
    ('tnKRe', -500, 500, 2, 0, 1, 0.01, '%.2f'),
    ('tnL', 1, 3000, 2, 0, 1, 0.1, '%.1f');

INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES
    ('lstOZMode', 0, 'Выведено', 'Off', 'Виведено'), ('lstOZMode', 1, 'Токовая', 'Current', 'Струмовий'),
    ('lstOZMode', 2, 'Дистанционная', 'Distance', 'Дистанційний'),
    ('lstOZMode', 3, 'Дист. с пуском по току', 'Distance, current start', 'Дист. з пуском за струмом'),
    ('lstOZMode', 4, 'Дист. направленная', 'Distance, directional', 'Дист. спрямований'),
    ('lstZNZMode', 0, 'Выведено', 'Off', 'Виведено'), ('lstZNZMode', 1, 'Токовая', 'Current', 'Струмовий'),
    ('lstZNZMode', 2, 'Дистанционная', 'Distance', 'Дистанційний'),
    ('lstZNZMode', 3, 'Дист. с пуском по току', 'Distance, current start', 'Дист. з пуском за струмом'),
    ('lstZNZMode', 4, 'Дист. направленная', 'Distance, directional', 'Дист. спрямований'),
    ('lstOBRMode', 0, 'Выведено', 'Off', 'Виведено'), ('lstOBRMode', 1, 'По I2', 'By I2', 'За I2'),
    ('lstOBRMode', 2, 'По I2/I1', 'By I2/I1', 'За I2/I1'),
    ('lstZNMode', 0, 'Выведено', 'Off', 'Виведено'), ('lstZNMode', 1, 'Введено', 'On', 'Введено'),
    ('lstChar', 0, 'Окружность', 'Circle', 'Коло'), ('lstChar', 1, 'Эллипс', 'Ellipse', 'Еліпс'),
    ('lstChar', 2, 'Многоугольник', 'Polygon', 'Багатокутник');

-- The flag registers' bits, over "lstOffOn".
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua) VALUES
    ('bfOZFL', 0, 'lstOffOn', 'Действие на отключение', 'Trip', 'Дія на вимкнення'),
    ('bfOZFL', 1, 'lstOffOn', 'Направленность', 'Directional', 'Спрямованість'),
    ('bfOZFL', 2, 'lstOffOn', 'Ускорение', 'Acceleration', 'Прискорення'),
    ('bfOZFL', 3, 'lstOffOn', 'Отсечка нагрузки', 'Load cut', 'Відсічка навантаження'),
    ('bfOZFL', 4, 'lstOffOn', 'Пуск по Zсз', 'Start by Zst', 'Пуск за Zсз'),
    ('bfOZFL', 5, 'lstOffOn', 'Пуск по току', 'Start by current', 'Пуск за струмом'),
    ('bfOZFL', 6, 'lstOffOn', 'Контроль тока', 'Current check', 'Контроль струму'),
    ('bfZNZFL', 0, 'lstOffOn', 'Действие на отключение', 'Trip', 'Дія на вимкнення'),
    ('bfZNZFL', 1, 'lstOffOn', 'Направленность', 'Directional', 'Спрямованість'),
    ('bfZNZFL', 2, 'lstOffOn', 'Ускорение', 'Acceleration', 'Прискорення'),
    ('bfZNZFL', 3, 'lstOffOn', 'Контроль 3U0', '3U0 check', 'Контроль 3U0'),
    ('bfOBRFL', 0, 'lstOffOn', 'Действие на отключение', 'Trip', 'Дія на вимкнення'),
    ('bfZNFL', 0, 'lstOffOn', 'Действие на отключение', 'Trip', 'Дія на вимкнення'),
    ('bfZNFL', 1, 'lstOffOn', 'Контроль тока', 'Current check', 'Контроль струму'),
    ('bfAPVFL', 0, 'lstOffOn', 'Контроль синхронизма', 'Synchronism check', 'Контроль синхронізму'),
    ('bfAPVFL', 1, 'lstOffOn', 'Ввод АПВ', 'Reclosing on', 'Введення АПВ'),
    ('bfUROVFL', 0, 'lstOffOn', 'Контроль по РПВ', 'Breaker position check', 'Контроль за РПВ'),
    ('bfKCMode', 0, 'lstOffOn', 'Контроль синхронизма', 'Synchronism check', 'Контроль синхронізму'),
    ('bfKCMode', 1, 'lstOffOn', 'Контроль напряжения', 'Voltage check', 'Контроль напруги'),
    ('bfKCMode', 2, 'lstOffOn', 'Контроль отсутствия напряжения', 'Dead line check', 'Контроль відсутності напруги'),
    ('bfKCMode', 3, 'lstOffOn', 'Учет угла', 'Angle check', 'Облік кута'),
    ('bfKCMode', 4, 'lstOffOn', 'Контроль Uсх', 'Usync check', 'Контроль Uсх'),
    ('bfKCMode', 5, 'lstOffOn', 'Контроль Uкс', 'Usc check', 'Контроль Uкс'),
    ('bfKCMode', 6, 'lstOffOn', 'КС КОН', 'SC END', 'КС КІН');

-- The functions: their name pattern (group, stage), offset in the group, stride between stages and stages.
CREATE TEMP TABLE SetFunc (F TEXT PRIMARY KEY, Pattern TEXT, Base INTEGER, Stride INTEGER, Stages INTEGER);
INSERT INTO SetFunc VALUES
    ('OZ', 'UST_GRP%02d_ToAI_OZ%d_', 0, 20, 8), ('ZNZ', 'UST_GRP%02d_ToAI_ZNZ%d_', 200, 20, 8),
    ('OBR', 'UST_GRP%02d_ToAI_OBR%d_', 400, 10, 2), ('ZN', 'UST_GRP%02d_ToAI_ZN%d_', 420, 10, 2),
    ('APV', 'UST_GRP%02d_ToAI_APV%d_', 700, 15, 2), ('AChR', 'UST_GRP%02d_ACHR%d_', 730, 5, 2),
    ('UROV', 'UST_GRP%02d_ToAI_UROV%d_', 740, 10, 2), ('KC', 'UST_GRP%02d_ToAI_KC_', 760, 0, 1),
    ('Basic', 'UST_GRP%02d_ToAI_Common_', 780, 0, 1), ('OMP', 'UST_GRP%02d_ToAI_', 790, 0, 1);
-- One stage's registers: position, name ending, type and caption.
CREATE TEMP TABLE SetReg (F TEXT, Pos INTEGER, Suffix TEXT, VType TEXT, TName TEXT, Ru TEXT, En TEXT, Ua TEXT);
INSERT INTO SetReg VALUES
    ('OZ', 0, 'Mode', 'list', 'lstOZMode', 'Режим', 'Operating mode', 'Режим'),
    ('OZ', 1, 'CH', 'list', 'lstChar', 'Характеристика', 'Characteristic', 'Характеристика'),
    ('OZ', 2, 'Zsrb', 'num', 'tnZ', 'Zсрб, Ом', 'Zop, Ohm', 'Zсрб, Ом'),
    ('OZ', 3, 'K', 'num', 'tnKE', 'Коэффициент эллипса', 'Ellipse ratio', 'Коефіцієнт еліпса'),
    ('OZ', 4, 'Xy', 'num', 'tnZ', 'Xу, Ом', 'Xr, Ohm', 'Xу, Ом'),
    ('OZ', 5, 'Rpr', 'num', 'tnZ', 'Rпр, Ом', 'Rr, Ohm', 'Rпр, Ом'),
    ('OZ', 6, 'Fpr', 'num', 'tnAngle', 'Угол правой стороны, град', 'Right side angle, deg', 'Кут правої сторони, град'),
    ('OZ', 7, 'FL', 'bit', 'bfOZFL', 'Флаги', 'Flags', 'Прапори'),
    ('OZ', 8, 'Zsz', 'num', 'tnZ', 'Zсз, Ом', 'Zst, Ohm', 'Zсз, Ом'),
    ('OZ', 9, 'Isrb', 'num', 'tnI', 'Iсрб, А', 'Iop, A', 'Iсрб, А'),
    ('OZ', 10, 'Fms', 'num', 'tnAngle', 'Угол макс. чувствительности, град', 'Max. sensitivity angle, deg', 'Кут макс. чутливості, град'),
    ('OZ', 11, 'Fw', 'num', 'tnAngle', 'Ширина сектора, град', 'Sector width, deg', 'Ширина сектора, град'),
    ('OZ', 12, 'T_Sr', 'num', 'tnT', 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с'),
    ('OZ', 13, 'Tmtz', 'num', 'tnT', 'Время МТЗ, с', 'Overcurrent time, s', 'Час МСЗ, с'),
    ('OZ', 14, 'T_VAU', 'num', 'tnT', 'Время ввода ускорения, с', 'Acceleration enable time, s', 'Час введення прискорення, с'),
    ('OZ', 15, 'T_SrAU', 'num', 'tnT', 'Время ускорения при АПВ, с', 'Acceleration time on reclose, s', 'Час прискорення при АПВ, с'),
    ('OZ', 16, 'T_SrOU', 'num', 'tnT', 'Время оперативного ускорения, с', 'Manual acceleration time, s', 'Час оперативного прискорення, с'),
    ('OZ', 17, 'BlocBNN', 'list', 'lstOffOn', 'Блокировка от БНН', 'VTS blocking', 'Блокування від БНН'),
    ('OZ', 18, 'BlocU', 'list', 'lstOffOn', 'Блокировка по напряжению', 'Voltage blocking', 'Блокування за напругою'),
    ('OZ', 19, 'BlocSw', 'list', 'lstOffOn', 'Блокировка при качаниях', 'Power swing blocking', 'Блокування при хитаннях'),
    ('ZNZ', 0, 'Mode', 'list', 'lstZNZMode', 'Режим', 'Operating mode', 'Режим'),
    ('ZNZ', 1, 'CH', 'list', 'lstChar', 'Характеристика', 'Characteristic', 'Характеристика'),
    ('ZNZ', 2, 'IsrbL', 'num', 'tnI', 'Iсрб линии, А', 'Line Iop, A', 'Iсрб лінії, А'),
    ('ZNZ', 3, 'Zsrb', 'num', 'tnZ', 'Zсрб, Ом', 'Zop, Ohm', 'Zсрб, Ом'),
    ('ZNZ', 4, 'K', 'num', 'tnKE', 'Коэффициент эллипса', 'Ellipse ratio', 'Коефіцієнт еліпса'),
    ('ZNZ', 5, 'Xy', 'num', 'tnZ', 'Xу, Ом', 'Xr, Ohm', 'Xу, Ом'),
    ('ZNZ', 6, 'Rpr', 'num', 'tnZ', 'Rпр, Ом', 'Rr, Ohm', 'Rпр, Ом'),
    ('ZNZ', 7, 'Fpr', 'num', 'tnAngle', 'Угол правой стороны, град', 'Right side angle, deg', 'Кут правої сторони, град'),
    ('ZNZ', 8, 'Isrb', 'num', 'tnI', 'Iсрб, А', 'Iop, A', 'Iсрб, А'),
    ('ZNZ', 9, 'FL', 'bit', 'bfZNZFL', 'Флаги', 'Flags', 'Прапори'),
    ('ZNZ', 10, 'Fms', 'num', 'tnAngle', 'Угол макс. чувствительности, град', 'Max. sensitivity angle, deg', 'Кут макс. чутливості, град'),
    ('ZNZ', 11, 'Fw', 'num', 'tnAngle', 'Ширина сектора, град', 'Sector width, deg', 'Ширина сектора, град'),
    ('ZNZ', 12, 'T_Sr', 'num', 'tnT', 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с'),
    ('ZNZ', 13, 'T_VAU', 'num', 'tnT', 'Время ввода ускорения, с', 'Acceleration enable time, s', 'Час введення прискорення, с'),
    ('ZNZ', 14, 'T_SrAU', 'num', 'tnT', 'Время ускорения при АПВ, с', 'Acceleration time on reclose, s', 'Час прискорення при АПВ, с'),
    ('ZNZ', 15, 'T_SrOU', 'num', 'tnT', 'Время оперативного ускорения, с', 'Manual acceleration time, s', 'Час оперативного прискорення, с'),
    ('ZNZ', 16, '3Uo', 'num', 'tnU', '3U0, В', '3U0, V', '3U0, В'),
    ('ZNZ', 17, 'BlocBNN', 'list', 'lstOffOn', 'Блокировка от БНН', 'VTS blocking', 'Блокування від БНН'),
    ('ZNZ', 18, 'BlocU', 'list', 'lstOffOn', 'Блокировка по напряжению', 'Voltage blocking', 'Блокування за напругою'),
    ('OBR', 0, 'Mode', 'list', 'lstOBRMode', 'Режим', 'Operating mode', 'Режим'),
    ('OBR', 1, 'I2', 'num', 'tnI', 'I2, А', 'I2, A', 'I2, А'),
    ('OBR', 2, 'I2I1', 'num', 'tnI', 'I2/I1', 'I2/I1', 'I2/I1'),
    ('OBR', 3, 'T_Sr', 'num', 'tnT', 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с'),
    ('OBR', 4, 'FL', 'bit', 'bfOBRFL', 'Флаги', 'Flags', 'Прапори'),
    ('OBR', 5, 'T_VAU', 'num', 'tnT', 'Время ввода ускорения, с', 'Acceleration enable time, s', 'Час введення прискорення, с'),
    ('OBR', 6, 'T_SrAU', 'num', 'tnT', 'Время ускорения при АПВ, с', 'Acceleration time on reclose, s', 'Час прискорення при АПВ, с'),
    ('OBR', 7, 'T_SrOU', 'num', 'tnT', 'Время оперативного ускорения, с', 'Manual acceleration time, s', 'Час оперативного прискорення, с'),
    ('ZN', 0, 'Mode', 'list', 'lstZNMode', 'Режим', 'Operating mode', 'Режим'),
    ('ZN', 1, 'FL', 'bit', 'bfZNFL', 'Флаги', 'Flags', 'Прапори'),
    ('ZN', 2, 'U', 'num', 'tnU', 'Uсрб, В', 'Uop, V', 'Uсрб, В'),
    ('ZN', 3, 'T_Sr', 'num', 'tnT', 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с'),
    ('ZN', 4, 'T_VAU', 'num', 'tnT', 'Время ввода ускорения, с', 'Acceleration enable time, s', 'Час введення прискорення, с'),
    ('ZN', 5, 'T_SrAU', 'num', 'tnT', 'Время ускорения при АПВ, с', 'Acceleration time on reclose, s', 'Час прискорення при АПВ, с'),
    ('ZN', 6, 'T_SrOU', 'num', 'tnT', 'Время оперативного ускорения, с', 'Manual acceleration time, s', 'Час оперативного прискорення, с'),
    ('APV', 0, 'PuskZ_PRs_B1', 'bit', 'bftProtectionsB1', 'Пуск от', 'Start by', 'Пуск від'),
    ('APV', 1, 'PuskZ_PRs_B2', 'bit', 'bftProtectionsB2', 'Пуск от', 'Start by', 'Пуск від'),
    ('APV', 2, 'PuskZ_PRs_B3', 'bit', 'bftProtectionsB3', 'Пуск от', 'Start by', 'Пуск від'),
    ('APV', 3, 'PuskZ_DFs', 'bit', 'bfsDFs', 'Пуск от', 'Start by', 'Пуск від'),
    ('APV', 4, 'FL', 'bit', 'bfAPVFL', 'Флаги', 'Flags', 'Прапори'),
    ('APV', 5, 'Treadi', 'num', 'tnT', 'Время готовности, с', 'Ready time, s', 'Час готовності, с'),
    ('APV', 6, 'TR1K', 'num', 'tnT', 'Время 1 цикла, с', 'Cycle 1 time, s', 'Час 1 циклу, с'),
    ('APV', 7, 'TR2K', 'num', 'tnT', 'Время 2 цикла, с', 'Cycle 2 time, s', 'Час 2 циклу, с'),
    ('APV', 8, 'BlocI', 'list', 'lstOffOn', 'Блокировка по току', 'Current blocking', 'Блокування за струмом'),
    ('APV', 9, 'Ibl', 'num', 'tnI', 'Iбл, А', 'Iblk, A', 'Iбл, А'),
    ('AChR', 0, 'ACHRDI', 'list', 'lstsOffDIs', 'Вход АЧР', 'UFLS input', 'Вхід АЧР'),
    ('AChR', 1, 'CAPVDI', 'list', 'lsttCAPVDI', 'Вход ЧАПВ', 'FAR input', 'Вхід ЧАПВ'),
    ('AChR', 2, 'Tsrb', 'num', 'tnT', 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с'),
    ('UROV', 0, 'PuskI', 'list', 'lstOffOn', 'Пуск по току', 'Current start', 'Пуск за струмом'),
    ('UROV', 1, 'FL', 'bit', 'bfUROVFL', 'Флаги', 'Flags', 'Прапори'),
    ('UROV', 2, 'PuskZ_PRs_B1', 'bit', 'bftProtectionsB1', 'Пуск от', 'Start by', 'Пуск від'),
    ('UROV', 3, 'PuskZ_PRs_B2', 'bit', 'bftProtectionsB2', 'Пуск от', 'Start by', 'Пуск від'),
    ('UROV', 4, 'PuskZ_PRs_B3', 'bit', 'bftProtectionsB3', 'Пуск от', 'Start by', 'Пуск від'),
    ('UROV', 5, 'PuskZ_DFs', 'bit', 'bfsDFs', 'Пуск от', 'Start by', 'Пуск від'),
    ('UROV', 6, 'Isrb', 'num', 'tnI', 'Iсрб, А', 'Iop, A', 'Iсрб, А'),
    ('UROV', 7, 'Tsr', 'num', 'tnT', 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с'),
    ('KC', 0, 'Mode', 'bit', 'bfKCMode', 'Режим', 'Operating mode', 'Режим'),
    ('KC', 1, 'Ukon', 'num', 'tnU', 'Uкон, В', 'Uend, V', 'Uкін, В'),
    ('KC', 2, 'Ukonsh', 'num', 'tnU', 'Uкон шин, В', 'Bus Uend, V', 'Uкін шин, В'),
    ('KC', 3, 'KLtoKON', 'list', 'lstsOffKLs', 'Реле КС КОН', 'SC END relay', 'Реле КС КІН'),
    ('KC', 4, 'KLtoKC', 'list', 'lstsOffKLs', 'Реле КС', 'SC relay', 'Реле КС'),
    ('KC', 5, 'Ukc', 'num', 'tnU', 'Uкс, В', 'Usc, V', 'Uкс, В'),
    ('KC', 6, 'Uminkc', 'num', 'tnU', 'Uмин кс, В', 'Usc min, V', 'Uмін кс, В'),
    ('KC', 7, 'fUcx', 'list', 'lstOffOn', 'Контроль частоты Uсх', 'Usync frequency check', 'Контроль частоти Uсх'),
    ('KC', 8, 'aUkc', 'list', 'lstOffOn', 'Контроль угла Uкс', 'Usc angle check', 'Контроль кута Uкс'),
    ('KC', 9, 'Fkc', 'num', 'tnAngle', 'Угол КС, град', 'SC angle, deg', 'Кут КС, град'),
    ('KC', 10, 'Twkc', 'num', 'tnT', 'Время ожидания КС, с', 'SC wait time, s', 'Час очікування КС, с'),
    ('KC', 11, 'DItoPKB', 'list', 'lstsOffDIs', 'Вход ПКВ', 'PKB input', 'Вхід ПКВ'),
    ('Basic', 0, 'P2gI', 'num', 'tnI', 'Пуск по 2 гарм. I, А', '2nd harm. I start, A', 'Пуск за 2 гарм. I, А'),
    ('Basic', 1, 'T2gI', 'num', 'tnT', 'Время 2 гарм. I, с', '2nd harm. I time, s', 'Час 2 гарм. I, с'),
    ('Basic', 2, 'P2g3Io', 'num', 'tnI', 'Пуск по 2 гарм. 3I0, А', '2nd harm. 3I0 start, A', 'Пуск за 2 гарм. 3I0, А'),
    ('Basic', 3, 'T2g3Io', 'num', 'tnT', 'Время 2 гарм. 3I0, с', '2nd harm. 3I0 time, s', 'Час 2 гарм. 3I0, с'),
    ('Basic', 4, 'Zn', 'num', 'tnZ', 'Zн нагрузки, Ом', 'Load Z, Ohm', 'Zн навантаження, Ом'),
    ('Basic', 5, 'Fn', 'num', 'tnAngle', 'Угол нагрузки, град', 'Load angle, deg', 'Кут навантаження, град'),
    ('Basic', 6, 'KRe', 'num', 'tnKRe', 'Kком Re', 'Kcomp Re', 'Kком Re'),
    ('Basic', 7, 'KIm', 'num', 'tnKRe', 'Kком Im', 'Kcomp Im', 'Kком Im'),
    ('Basic', 8, 'Uvmb', 'num', 'tnU', 'Uвмб, В', 'Uwpb, V', 'Uвмб, В'),
    ('Basic', 9, 'VMB', 'list', 'lstOffOn', 'ВМБ', 'WPB', 'ВМБ');
INSERT INTO SetReg
WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM n WHERE k < 5)
SELECT 'OMP', 2 * (k - 1), printf('OMP%d_L', k), 'num', 'tnL', printf('L%d участка, км', k), printf('Section %d L, km', k),
       printf('L%d ділянки, км', k) FROM n
UNION ALL
SELECT 'OMP', 2 * k - 1, printf('OMP%d_ZUD', k), 'num', 'tnZ', printf('Zуд%d участка, Ом/км', k),
       printf('Section %d Z per km, Ohm', k), printf('Zпит%d ділянки, Ом/км', k) FROM n;

INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
WITH RECURSIVE grp(g) AS (SELECT 1 UNION ALL SELECT g + 1 FROM grp WHERE g < 16),
stage(s) AS (SELECT 1 UNION ALL SELECT s + 1 FROM stage WHERE s < 8)
SELECT printf(f.Pattern, g, s) || r.Suffix, 20000 + 1000 * (g - 1) + f.Base + f.Stride * (s - 1) + r.Pos,
       CASE WHEN f.Stages > 1 THEN s ELSE g END, 3, 16, 2, 1, r.VType, r.TName, r.Ru, r.En, r.Ua
FROM grp, stage, SetFunc f JOIN SetReg r ON r.F = f.F
WHERE s <= f.Stages;

-- The settings image and emulation: each register its type's minimum.
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst, DevUst_410)
SELECT Name, v, 1, v, 1, 1 FROM (
    SELECT Name, CASE TypeName WHEN 'tnZ' THEN X'0001' WHEN 'tnI' THEN X'0005' WHEN 'tnU' THEN X'000A'
                               WHEN 'tnKE' THEN X'000A' WHEN 'tnKRe' THEN X'FE0C' WHEN 'tnL' THEN X'0001'
                               ELSE X'0000' END AS v
    FROM AddressMap WHERE Address >= 20000 AND Address < 36000);
-- Group 1: OZ stage 1 a distance circle of 10 Ohm, directional at 45 degrees over 90; the load cut of
-- 8 Ohm within 30 degrees. Group 16: ZNZ stage 8 an ellipse with current start.
UPDATE RegData SET EmulData = X'0002', DevUstData = X'0002' WHERE RegName = 'UST_GRP01_ToAI_OZ1_Mode';
UPDATE RegData SET EmulData = X'03E8', DevUstData = X'03E8' WHERE RegName = 'UST_GRP01_ToAI_OZ1_Zsrb';
UPDATE RegData SET EmulData = X'0200', DevUstData = X'0200' WHERE RegName = 'UST_GRP01_ToAI_OZ1_FL';
UPDATE RegData SET EmulData = X'002D', DevUstData = X'002D' WHERE RegName = 'UST_GRP01_ToAI_OZ1_Fms';
UPDATE RegData SET EmulData = X'005A', DevUstData = X'005A' WHERE RegName = 'UST_GRP01_ToAI_OZ1_Fw';
UPDATE RegData SET EmulData = X'0320', DevUstData = X'0320' WHERE RegName = 'UST_GRP01_ToAI_Common_Zn';
UPDATE RegData SET EmulData = X'001E', DevUstData = X'001E' WHERE RegName = 'UST_GRP01_ToAI_Common_Fn';
UPDATE RegData SET EmulData = X'0003', DevUstData = X'0003' WHERE RegName = 'UST_GRP16_ToAI_ZNZ8_Mode';
UPDATE RegData SET EmulData = X'0001', DevUstData = X'0001' WHERE RegName = 'UST_GRP16_ToAI_ZNZ8_CH';
DROP TABLE SetFunc;
DROP TABLE SetReg;
COMMIT;
