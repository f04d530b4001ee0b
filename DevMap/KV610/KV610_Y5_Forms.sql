-- The KV610-Y5 texts of the family forms database: the captions of the settings window's functions and
-- of the input, LED, journal and user-name lists, the tab masks of its staged functions and the BNN
-- patch's message boxes. An id written earlier keeps its text.
PRAGMA encoding = 'UTF-8';
BEGIN TRANSACTION;
INSERT OR IGNORE INTO LanguageStrings (id, Ru, En, Ua) VALUES
    (9, 'ЗМН', 'ZMN', 'ЗМН'),
    (11, 'ЗПН', 'ZPN', 'ЗПН'),
    (12, 'Имена ЗПН', 'ZPN names', 'Імена ЗПН'),
    (23, 'Блокировка', 'Block', 'Блокування'),
    (24, 'Блокировка', 'Block', 'Блокування'),
    (27, 'Блокировка', 'Block', 'Блокування'),
    (41, 'Пуск|Работа', 'Start|Operate', 'Пуск|Робота'),
    (42, 'Пуск|Работа', 'Start|Operate', 'Пуск|Робота'),
    (44, 'Пуск|Работа', 'Start|Operate', 'Пуск|Робота'),
    (45, 'Пуск|Работа', 'Start|Operate', 'Пуск|Робота'),
    (47, 'Пуск|Работа', 'Start|Operate', 'Пуск|Робота'),
    (71, 'Работа', 'Operate', 'Робота'),
    (169, 'ЗМН !', 'ZMN !', 'ЗМН !'),
    (171, 'ЗПН !', 'ZPN !', 'ЗПН !'),
    (160, 'АЧР !', 'AChR !', 'АЧР !'),
    (161, 'ЧАПВ !', 'ChAPV !', 'ЧАПВ !'),
    (157, 'Не все регистры записаны. Блокировки DI от БНН не сняты.',
          'Not all registers were written. The BNN input blocking is not cleared.',
          'Не всі регістри записані. Блокування DI від БНН не зняті.'),
    (158, 'Патч БНН', 'BNN patch', 'Патч БНН'),
    (159, 'Блокировки DI от БНН сняты', 'The BNN input blocking is cleared', 'Блокування DI від БНН зняті'),
    -- The phasor chart's groups and leaves, and the protection status rows of ZMN ... ChAPV and BNN.
    (106, 'Фазные', 'Phase', 'Фазні'),
    (107, 'Линейные', 'Line', 'Лінійні'),
    (108, '3U0', '3U0', '3U0'),
    (109, 'Uоп', 'Uref', 'Uоп'),
    (144, 'БНН1', 'BNN1', 'БНН1'),
    (145, 'БНН2', 'BNN2', 'БНН2');
INSERT OR IGNORE INTO LanguageStrings (id, Ru, En, Ua)
WITH f(o, Ru, En) AS (VALUES (122, 'ЗМН', 'ZMN'), (126, 'ЗПН', 'ZPN'), (130, 'ЗНЗ', 'ZNZ'), (134, 'АЧР', 'AChR'),
                             (138, 'ЧАПВ', 'ChAPV')),
     s(k) AS (VALUES (1), (2), (3), (4))
SELECT f.o + s.k - 1, f.Ru || s.k, f.En || s.k, f.Ru || s.k FROM f, s;
COMMIT;

-- The event journal's tree of KV610-Y5: the columns and texts of LNb's.
INSERT OR IGNORE INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua)
SELECT 'KV610-Y5', FormName, ElementName, Name, Type, Ru, En, Ua FROM Language
WHERE DevName = 'KV610-LNb' AND FormName = 'TfrmLogEventTable';
