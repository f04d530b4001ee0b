-- The family forms database's rows for the KV610-W4 and KV610-W5 packages: numbered texts their frames
-- read (the KV610 packages share the numbers, so a text another package brought stays).
BEGIN TRANSACTION;
INSERT OR IGNORE INTO LanguageStrings (id, Ru, En, Ua) VALUES
    (1, 'Д.Ф. %.2d: %S инв.', 'L.F. %.2d: %S inv.', 'Д.Ф. %.2d: %S інв.'),
    (2, 'Д.Ф. %.2d: %S прямо.', 'L.F. %.2d: %S direct.', 'Д.Ф. %.2d: %S прямо.'),
    (3, 'Выбор гр. уст.', 'Settings group choice', 'Вибір гр. уст.'),
    (4, 'Пуск осцилографа', 'Oscillograph start', 'Пуск осцилографа'),
    (5, 'Нет назначений', 'No assignments', 'Немає призначень'),
    (35, 'Длительность импульса', 'Pulse length', 'Тривалість імпульсу'),
    (36, 'Выход', 'Output', 'Вихід'),
    (37, 'Задержка возврата', 'Drop-out delay', 'Затримка повернення'),
    (56, 't, с', 't, s', 't, с'),
    (57, 'Вход', 'Input', 'Вхід'),
    (58, 'Выход', 'Output', 'Вихід'),
    (59, 'Импульс', 'Pulse', 'Імпульс'),
    (60, 'Возврат', 'Drop-out', 'Повернення'),
    (64, 'Фиксация', 'Latched', 'Фіксація'),
    (66, 'Срабатывание', 'Pick-up', 'Спрацювання'),
    (674, 'Откл. ВВ', 'CB open', 'Вимк. ВВ'),
    (675, 'Аварийное', 'Emergency', 'Аварійне'),
    (676, 'откл. ВВ', 'CB trip', 'вимк. ВВ'),
    (677, 'Вкл. ВВ', 'CB close', 'Увімк. ВВ'),
    (678, 'Команда вкл.', 'Close command', 'Команда ввімк.'),
    (1810, 'Задержка срабатывания', 'Pick-up delay', 'Затримка спрацювання');
COMMIT;
