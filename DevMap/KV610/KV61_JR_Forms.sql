-- The KV61-JR texts of the family forms database: the breaker-control frame and its control-circuit
-- dialog take LNb's texts, the relay having the same breaker logic; so do the relay tab's frames and its
-- two assignment dialogs, the family's relay units over the model's switch-on and logic-output masks (the
-- first 29 switch-on masks stand in the family's order).
PRAGMA encoding = 'UTF-8';
BEGIN TRANSACTION;
INSERT OR IGNORE INTO Language (DevName, FormName, ElementName, Name, Ru, En, Ua)
SELECT 'KV61-JR', FormName, ElementName, Name, Ru, En, Ua FROM Language
WHERE DevName = 'KV610-LNb' AND FormName IN ('TfrmConfigVV', 'TfrmConfigVV_KC');
INSERT OR IGNORE INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua)
SELECT 'KV61-JR', FormName, ElementName, Name, Type, Ru, En, Ua FROM Language
WHERE DevName = 'KV610-LNb' AND (FormName LIKE 'TfrmKL%' OR FormName LIKE 'TfrmLogicOut%');
-- The relay dialogs' titles and item texts, over the model's own masks (group captions one part per box).
INSERT OR IGNORE INTO LanguageStrings (id, Ru, En, Ua) VALUES
    (40, 'Назначение на физ. реле KL!', 'Relay KL! assignments', 'Призначення на фіз. реле KL!'),
    (67, 'Назначение лог. выходов KL!', 'KL! logic outputs', 'Призначення лог. виходів KL!'),
    (2994, 'Пуск|Работа|Ускорение', 'Start|Operate|Acceleration', 'Пуск|Робота|Прискорення'),
    (632, 'Блокировка|Ускорение', 'Block|Acceleration', 'Блокування|Прискорення'),
    (637, 'Блокировка', 'Block', 'Блокування'),
    (13, 'ЗНЗ', 'Earth fault', 'ЗНЗ'),
    (19, 'ОБР', 'Broken conductor', 'ОБР'),
    (1786, 'ЗН', 'Voltage', 'ЗН'),
    (618, 'МТЗ', 'Overcurrent', 'МСЗ'),
    (2969, 'ЗЧ', 'Frequency', 'ЗЧ'),
    (638, 'УРОВ', 'Breaker failure', 'ПРВВ'),
    (48, 'Пуск|Работа', 'Start|Operate', 'Пуск|Робота'),
    (21, 'БНН', 'VTS', 'БНН'),
    (1365, 'Пуск', 'Start', 'Пуск'),
    (15, 'АЧР', 'UFLS', 'АЧР'),
    (166, 'Работа', 'Operate', 'Робота'),
    (636, 'АПВ', 'Auto-reclose', 'АПВ'),
    (985, 'Работа', 'Operate', 'Робота'),
    (17, 'ЧАПВ', 'UFLS reclose', 'ЧАПВ'),
    (7, 'Д.Ф.', 'L.F.', 'Д.Ф.'),
    (642, 'НЦЭВО', 'NCEVO', 'НЦЕВО'),
    (645, 'Управление ВВ', 'Breaker control', 'Керування ВВ'),
    (646, 'Отключение|Включение', 'Open|Close', 'Вимкнення|Увімкнення'),
    (49, 'DI1-11|DI12-22|DI23-33|DI34-44', 'DI1-11|DI12-22|DI23-33|DI34-44', 'DI1-11|DI12-22|DI23-33|DI34-44'),
    (29, 'ТУ', 'Telecontrol', 'ТК'),
    (3012, 'Назначение по ТУ', 'By telecontrol', 'Призначення за ТК'),
    (9050, 'ОЗ', 'OC', 'ОЗ'),
    (9051, 'КС', 'SC', 'КС'),
    (9052, 'БНН/АЧР', 'VTS/UFLS', 'БНН/АЧР');
-- The event journal's tree: the columns and texts of LNb's.
INSERT OR IGNORE INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua)
SELECT 'KV61-JR', FormName, ElementName, Name, Type, Ru, En, Ua FROM Language
WHERE DevName = 'KV610-LNb' AND FormName = 'TfrmLogEventTable';
COMMIT;
