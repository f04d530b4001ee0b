-- The family forms database's rows for the KV610-GHT package: the assignment read-back's texts and the
-- names of its functions (the KV610 packages share the numbers, so a text another package brought stays).
BEGIN TRANSACTION;
INSERT OR IGNORE INTO LanguageStrings (id, Ru, En, Ua) VALUES
    (1, 'Д.Ф. %.2d: %S инв.', 'DF %.2d: %S inverted', 'Д.Ф. %.2d: %S інв.'),
    (2, 'Д.Ф. %.2d: %S прямо.', 'DF %.2d: %S direct', 'Д.Ф. %.2d: %S прямо.'),
    (3, 'Выбор гр. уст.', 'Setting group selection', 'Вибір гр. уст.'),
    (4, 'Пуск осцилографа', 'Oscillograph start', 'Пуск осцилографа'),
    (5, 'Нет назначений', 'No assignments', 'Немає призначень'),
    (7, 'Д.Ф.', 'DF', 'Д.Ф.'),
    (15, 'АЧР', 'UFLS', 'АЧР'),
    (17, 'ЧАПВ', 'UFLS reclose', 'ЧАПВ'),
    (21, 'БНН', 'VTS', 'БНН'),
    (29, 'ТУ', 'Telecontrol', 'ТК'),
    (636, 'АПВ', 'Auto-reclose', 'АПВ'),
    (638, 'УРОВ', 'Breaker failure', 'ПРВВ'),
    (1782, 'ДЗ/МТЗ', 'Distance/overcurrent', 'ДЗ/МСЗ'),
    (1784, 'ТО', 'Instantaneous overcurrent', 'СВ'),
    (1786, 'ЗН', 'Voltage protection', 'ЗН'),
    (1788, 'ДгЗ', 'Arc protection', 'ДгЗ'),
    (1790, 'ЛЗШ', 'Bus blocking', 'ЛЗШ'),
    (1792, 'АЧРС', 'UFLS special', 'АЧРС'),
    (1794, 'ЧАПВС', 'UFLS special reclose', 'ЧАПВС'),
    (1797, 'КПМ', 'Power direction check', 'КПМ'),
    (1800, 'КРВ', 'Breaker resource', 'КРВ'),
    (1829, 'ЛЗШ', 'Bus blocking', 'ЛЗШ');
COMMIT;
