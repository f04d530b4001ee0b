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
    (618, 'МТЗ', 'MTZ', 'МТЗ'),
    (619, 'ТЗ', 'TZ', 'ТЗ'),
    (621, 'ТЗНП', 'TZNP', 'ТЗНП'),
    (19, 'ОБР', 'OBR', 'ОБР'),
    (7, 'Д.Ф.', 'LF', 'Д.Ф.'),
    (636, 'АПВ', 'APV', 'АПВ'),
    (638, 'УРОВ', 'UROV', 'УРОВ'),
    (731, 'Блокировки', 'Blocking', 'Блокировки'),
    (732, 'МТЗ !', 'MTZ !', 'МТЗ !'),
    (733, 'ТЗ !', 'TZ !', 'ТЗ !'),
    (735, 'ТЗНП !', 'TZNP !', 'ТЗНП !'),
    (168, 'ОБР !', 'OBR !', 'ОБР !'),
    (162, 'Д.Ф. !', 'LF !', 'Д.Ф. !'),
    (734, 'Код спецификации короче 8 символов: пороги ТЗ не выбраны',
     'Specification code shorter than 8 characters: TZ thresholds not chosen',
     'Код спецификации короче 8 символов: пороги ТЗ не выбраны'),
    (1294, 'Недопустимое значение режима', 'Invalid mode value', 'Недопустимое значение режима');
COMMIT;
