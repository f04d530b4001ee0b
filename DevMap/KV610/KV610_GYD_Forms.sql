-- The family forms database's rows for the KV610-GYD package: the names of its protection functions,
-- their stage captions and the titles of the overcurrent pages' boxes (the KV610 packages share the
-- numbers, so a text another package brought stays). The box titles end in a blank: a box joins its
-- title and its direction without one.
BEGIN TRANSACTION;
INSERT OR IGNORE INTO LanguageStrings (id, Ru, En, Ua) VALUES
    (9, 'ЗМН', 'ZMN', 'ЗМН'),
    (11, 'ЗПН', 'ZPN', 'ЗПН'),
    (2233, 'ДЗ', 'DZ', 'ДЗ'),
    (2445, 'ЗПТ', 'ZPT', 'ЗПТ'),
    (2448, 'ВТЗ', 'VTZ', 'ВТЗ'),
    (2450, 'ЗНХХ', 'ZNXX', 'ЗНХХ'),
    (2490, 'ЗСНТ', 'ZSNT', 'ЗСНТ'),
    (2524, 'ДЗ !', 'DZ !', 'ДЗ !'),
    (2528, 'ЗСНТ !', 'ZSNT !', 'ЗСНТ !'),
    (2525, 'МТЗ ', 'MTZ ', 'МСЗ '),
    (2529, 'ЗСНТ ', 'ZSNT ', 'ЗСНТ '),
    (2526, 'прямая', 'forward', 'пряма'),
    (2527, 'обратная', 'reverse', 'зворотна'),
    (166, 'Работа', 'Operate', 'Робота'),
    (167, 'Пуск', 'Start', 'Пуск');
-- A test device answers under its marked ident and device names; every row of the model has its twin
-- under both, so the test device's pages show the captions of the relay's.
INSERT OR IGNORE INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua)
SELECT t.DevName, l.FormName, l.ElementName, l.Name, l.Type, l.Ru, l.En, l.Ua
FROM Language AS l, (SELECT 'KV610-GYD      x' AS DevName UNION ALL SELECT 'KV610-GYDx') AS t
WHERE l.DevName = 'KV610-GYD';
COMMIT;
