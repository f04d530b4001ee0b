-- The KV61-Y7 texts of the family forms database: the journals' count error and the suffixes of the
-- tap-switching journal's direction and result. An id written earlier keeps its text.
PRAGMA encoding = 'UTF-8';
BEGIN TRANSACTION;
INSERT OR IGNORE INTO LanguageStrings (id, Ru, En, Ua) VALUES
    (3359, 'Число записей больше ёмкости журнала', 'The record count exceeds the journal''s capacity',
        'Кількість записів більша за ємність журналу'),
    (3360, ' (местн.)', ' (local)', ' (місц.)'),
    (3361, ' (дист.)', ' (remote)', ' (дист.)'),
    (3362, ' - успешно', ' - success', ' - успішно'),
    (3363, ' - отказ', ' - failure', ' - відмова');
COMMIT;
