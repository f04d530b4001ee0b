-- The KV610-VS6 texts of the family forms database: the assignment read-back's suffixes, the captions of
-- the settings window's functions and the tab masks of its staged functions. An id written earlier keeps
-- its text.
PRAGMA encoding = 'UTF-8';
BEGIN TRANSACTION;
INSERT OR IGNORE INTO LanguageStrings (id, Ru, En, Ua) VALUES
    (614, ' (прямой)', ' (direct)', ' (прямий)'),
    (615, ' (инверсный)', ' (inverted)', ' (інверсний)'),
    (623, 'ДО', 'DO', 'ДО'),
    (625, 'ДТ', 'DT', 'ДТ'),
    (627, 'ДН', 'DN', 'ДН'),
    (618, 'МТЗ', 'Overcurrent', 'МСЗ'),
    (619, 'ТЗ', 'TZ', 'ТЗ'),
    (621, 'ТЗНП', 'TZNP', 'ТЗНП'),
    (19, 'ОБР', 'Broken conductor', 'ОБР'),
    (7, 'Д.Ф.', 'L.F.', 'Д.Ф.'),
    (636, 'АПВ', 'Auto-reclose', 'АПВ'),
    (638, 'УРОВ', 'Breaker failure', 'ПРВВ'),
    (731, 'Блокировки', 'Blocking', 'Блокировки'),
    (732, 'МТЗ !', 'OC !', 'МСЗ !'),
    (733, 'ТЗ !', 'TZ !', 'ТЗ !'),
    (735, 'ТЗНП !', 'TZNP !', 'ТЗНП !'),
    (168, 'ОБР !', 'BC !', 'ОБР !'),
    (162, 'Д.Ф. !', 'L.F. !', 'Д.Ф. !'),
    (734, 'Код спецификации короче 8 символов: пороги ТЗ не выбраны',
     'Specification code shorter than 8 characters: TZ thresholds not chosen',
     'Код спецификации короче 8 символов: пороги ТЗ не выбраны'),
    (1294, 'Недопустимое значение режима', 'Invalid mode value', 'Неприпустиме значення режиму');

-- The measurement page's texts: protection status rows, the chart's sides and phasors, and the captions
-- of the configuration lists.
INSERT OR IGNORE INTO LanguageStrings (id, Ru, En, Ua) VALUES
    (9100, 'Блокировка ТУ', 'Telecontrol blocking', 'Блокування ТК'),
    (49, 'DI1-11|DI12-22|DI23-33|DI34-44', 'DI1-11|DI12-22|DI23-33|DI34-44', 'DI1-11|DI12-22|DI23-33|DI34-44'),
    (86, 'Назначение на VD!', 'VD! assignments', 'Призначення на VD!'),
    (633, 'Блокировка ТЗ|Ускорение ТЗ', 'TZ blocking|TZ acceleration', 'Блокировка ТЗ|Ускорение ТЗ'),
    (634, 'Блокировка ТЗНП|Ускорение ТЗНП', 'EF blocking|EF acceleration', 'Блокировка ТЗНП|Ускорение ТЗНП'),
    (635, 'Блокировка I2max|Ускорение I2max', 'I2max blocking|I2max acceleration', 'Блокировка I2max|Ускорение I2max'),
    (9101, 'Пуск|Работа', 'Start|Operation', 'Пуск|Робота'),
    (641, 'Пуск|Работа|Работа с ускор.', 'Start|Operation|Accelerated operation', 'Пуск|Работа|Работа с ускор.'),
    (643, 'Работа НЦЭВО', 'NCEVO operation', 'Работа НЦЭВО'),
    (644, 'Логика', 'Logic', 'Логика'),
    (646, 'Отключение|Включение', 'Open|Close', 'Вимкнення|Увімкнення'),
    (647, 'Работа АПВ', 'AR operation', 'Работа АПВ'),
    (692, 'ВН', 'HV', 'ВН'),
    (693, 'СН', 'MV', 'СН'),
    (694, 'НН', 'LV', 'НН'),
    (695, 'ВН (расч.)', 'HV (calc.)', 'ВН (расч.)'),
    (696, 'СН (расч.)', 'MV (calc.)', 'СН (расч.)'),
    (697, 'Ia ВН', 'Ia HV', 'Ia ВН'),
    (698, 'Ib ВН', 'Ib HV', 'Ib ВН'),
    (699, 'Ic ВН', 'Ic HV', 'Ic ВН'),
    (700, 'Ia СН', 'Ia MV', 'Ia СН'),
    (701, 'Ib СН', 'Ib MV', 'Ib СН'),
    (702, 'Ic СН', 'Ic MV', 'Ic СН'),
    (703, 'Ia НН', 'Ia LV', 'Ia НН'),
    (704, 'Ib НН', 'Ib LV', 'Ib НН'),
    (705, 'Ic НН', 'Ic LV', 'Ic НН'),
    (706, '3I0 ВН', '3I0 HV', '3I0 ВН'),
    (707, '3I0 СН', '3I0 MV', '3I0 СН'),
    (708, '3I0 НН', '3I0 LV', '3I0 НН'),
    (709, 'Ia ВН (расч.)', 'Ia HV (calc.)', 'Ia ВН (расч.)'),
    (710, 'Ib ВН (расч.)', 'Ib HV (calc.)', 'Ib ВН (расч.)'),
    (711, 'Ic ВН (расч.)', 'Ic HV (calc.)', 'Ic ВН (расч.)'),
    (712, 'Ia СН (расч.)', 'Ia MV (calc.)', 'Ia СН (расч.)'),
    (713, 'Ib СН (расч.)', 'Ib MV (calc.)', 'Ib СН (расч.)'),
    (714, 'Ic СН (расч.)', 'Ic MV (calc.)', 'Ic СН (расч.)'),
    (114, 'Д.Ф.1', 'LF1', 'Д.Ф.1'),
    (115, 'Д.Ф.2', 'LF2', 'Д.Ф.2'),
    (116, 'Д.Ф.3', 'LF3', 'Д.Ф.3'),
    (117, 'Д.Ф.4', 'LF4', 'Д.Ф.4'),
    (118, 'Д.Ф.5', 'LF5', 'Д.Ф.5'),
    (119, 'Д.Ф.6', 'LF6', 'Д.Ф.6'),
    (120, 'Д.Ф.7', 'LF7', 'Д.Ф.7'),
    (121, 'Д.Ф.8', 'LF8', 'Д.Ф.8'),
    (142, 'ОБР1', 'NPS1', 'ОБР1'),
    (143, 'ОБР2', 'NPS2', 'ОБР2'),
    (715, 'МТЗ1', 'OC1', 'МТЗ1'),
    (716, 'МТЗ2', 'OC2', 'МТЗ2'),
    (717, 'МТЗ3', 'OC3', 'МТЗ3'),
    (718, 'МТЗ4', 'OC4', 'МТЗ4'),
    (719, 'МТЗ5', 'OC5', 'МТЗ5'),
    (720, 'МТЗ6', 'OC6', 'МТЗ6'),
    (721, 'ТЗ1', 'TZ1', 'ТЗ1'),
    (722, 'ТЗ2', 'TZ2', 'ТЗ2'),
    (723, 'ТЗНП1', 'EF1', 'ТЗНП1'),
    (724, 'ТЗНП2', 'EF2', 'ТЗНП2');

-- The LED function list's box captions.
INSERT OR IGNORE INTO LanguageStrings (id, Ru, En, Ua) VALUES
    (680, 'Пуск|Работа|Ускорение', 'Start|Operation|Acceleration', 'Пуск|Робота|Прискорення'),
    (681, 'Пуск|Работа|Ускорение', 'Start|Operation|Acceleration', 'Пуск|Робота|Прискорення'),
    (682, 'Пуск|Работа|Ускорение', 'Start|Operation|Acceleration', 'Пуск|Робота|Прискорення'),
    (683, 'Пуск|Работа|Ускорение', 'Start|Operation|Acceleration', 'Пуск|Робота|Прискорення'),
    (684, 'DI1-11|DI12-22|DI23-33|DI34-44|DI45', 'DI1-11|DI12-22|DI23-33|DI34-44|DI45',
     'DI1-11|DI12-22|DI23-33|DI34-44|DI45'),
    (685, 'АПВ|Готовность АПВ', 'AR|AR ready', 'АПВ|Готовність АПВ'),
    (90, 'Пуск|Работа', 'Start|Operation', 'Пуск|Робота');

-- The user-name list's box captions of the TZ and TZNP stages.
INSERT OR IGNORE INTO LanguageStrings (id, Ru, En, Ua) VALUES
    (620, 'Имена ТЗ', 'TZ names', 'Імена ТЗ'),
    (622, 'Имена ТЗНП', 'EF names', 'Імена ТЗНП');
-- The logic-output dialog's items.
INSERT OR IGNORE INTO LanguageStrings (id, Ru, En, Ua) VALUES
    (67, 'Назначение лог. выходов KL!', 'KL! logic outputs', 'Призначення лог. виходів KL!'),
    (632, 'Блокировка|Ускорение', 'Block|Acceleration', 'Блокування|Прискорення'),
    (629, 'Блокировка', 'Block', 'Блокування'),
    (630, 'Блокировка', 'Block', 'Блокування'),
    (631, 'Блокировка', 'Block', 'Блокування'),
    (637, 'Блокировка', 'Block', 'Блокування'),
    (639, 'Блокировка', 'Block', 'Блокування');
-- The event journal's tree of KV610-VS6: the columns and texts of LNb's.
INSERT OR IGNORE INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua)
SELECT 'KV610-VS6', FormName, ElementName, Name, Type, Ru, En, Ua FROM Language
WHERE DevName = 'KV610-LNb' AND FormName = 'TfrmLogEventTable';
-- The event journal's tree of KV610-VS5: the columns and texts of LNb's.
INSERT OR IGNORE INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua)
SELECT 'KV610-VS5', FormName, ElementName, Name, Type, Ru, En, Ua FROM Language
WHERE DevName = 'KV610-LNb' AND FormName = 'TfrmLogEventTable';
COMMIT;
