-- The KV610-LNb window texts in the family forms database: the configuration window's tab captions, the
-- setting-group page's caption, and the assignment texts the KV610 model packages share (inserted once).
BEGIN TRANSACTION;
INSERT INTO Language (DevName, FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('KV610-LNb', 'TfrmConfig', 'tsBasic', 'Caption', 'Общие настройки', 'General settings', 'Загальні налаштування'),
    ('KV610-LNb', 'TfrmConfig', 'tsKL', 'Caption', 'Выходы KL', 'KL outputs', 'Виходи KL'),
    ('KV610-LNb', 'TfrmConfig', 'tsDI', 'Caption', 'Входы DI', 'DI inputs', 'Входи DI'),
    ('KV610-LNb', 'TfrmConfig', 'tsVD', 'Caption', 'Светодиоды VD', 'VD LEDs', 'Світлодіоди VD'),
    ('KV610-LNb', 'TfrmConfig', 'tsConfigVV', 'Caption', 'Управление ВВ', 'Breaker control', 'Керування ВВ'),
    ('KV610-LNb', 'TfrmConfig', 'tsGroupSetting', 'Caption', 'Группа уставок', 'Settings group', 'Група уставок'),
    ('KV610-LNb', 'TfrmConfig', 'tsConfigKvit', 'Caption', 'Квитирование', 'Acknowledgement', 'Квитування'),
    ('KV610-LNb', 'TfrmConfig', 'tsLogAlarm', 'Caption', 'Журнал аварий', 'Alarm log', 'Журнал аварій'),
    ('KV610-LNb', 'TfrmConfig', 'tsLogEvent', 'Caption', 'Журнал событий', 'Event log', 'Журнал подій'),
    ('KV610-LNb', 'TfrmConfig', 'tsOscillConf', 'Caption', 'Конфиг. осциллографа', 'Oscillograph config.',
     'Конфіг. осцилографа'),
    ('KV610-LNb', 'TfrmConfig', 'tsNTZVOV', 'Caption', 'НЦЭВО', 'NCEVO', 'НЦЕВО'),
    ('KV610-LNb', 'TfrmConfig', 'tsBNN1', 'Caption', 'БНН1', 'VTS1', 'БНН1'),
    ('KV610-LNb', 'TfrmConfig', 'tsBNN2', 'Caption', 'БНН2', 'VTS2', 'БНН2'),
    ('KV610-LNb', 'TfrmConfig', 'tsConfigBK', 'Caption', 'БК', 'BK', 'БК'),
    ('KV610-LNb', 'TfrmConfig', 'tsConfigDuty', 'Caption', 'Меню дежурного оператора', 'Duty operator menu',
     'Меню чергового оператора'),
    ('KV610-LNb', 'TfrmConfig', 'tsCustomName', 'Caption', 'Пользовательские имена', 'User names',
     'Імена користувача'),
    ('KV610-LNb', 'TfrmGroupSettings', 'grp', 'Caption', 'Выбор группы уставок:', 'Settings group choice:',
     'Вибір групи уставок:');
INSERT OR IGNORE INTO LanguageStrings (id, Ru, En, Ua) VALUES
    (1, 'Д.Ф. %.2d: %S инв.', 'L.F. %.2d: %S inv.', 'Д.Ф. %.2d: %S інв.'),
    (2, 'Д.Ф. %.2d: %S прямо.', 'L.F. %.2d: %S direct.', 'Д.Ф. %.2d: %S прямо.'),
    (4, 'Пуск осцилографа', 'Oscillograph start', 'Пуск осцилографа'),
    (5, 'Нет назначений', 'No assignments', 'Немає призначень'),
    (1270, ' (инв.)', ' (inv.)', ' (інв.)');
-- The LNb journals: the event tree's columns and texts, the alarm journal's header lines and remarks.
INSERT INTO Language (DevName, FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('KV610-LNb', 'TfrmLogEventTable', 'CaptionAr', 'Items', 'Событие|До|После', 'Event|Before|After', 'Подія|До|Після'),
    ('KV610-LNb', 'TfrmLogEventTable', 'HedersAr', 'Items',
     'Время экспорта|Устройство|Спецификация|Серийный номер|Подстанция|Присоединение',
     'Export time|Device|Specification|Serial number|Substation|Feeder',
     'Час експорту|Пристрій|Специфікація|Серійний номер|Підстанція|Приєднання'),
    ('KV610-LNb', 'TfrmLogEventTable', 'DetailStr', 'Value', 'Подробно', 'Details', 'Докладно'),
    ('KV610-LNb', 'TfrmLogEventTable', 'JumpMaskStr', 'Value', '%S: %S → %S', '%S: %S → %S', '%S: %S → %S'),
    ('KV610Forms', 'frmLogAI', 'Msg', 'NotAvailable', 'Недоступно при этом подключении',
     'Not available over this connection', 'Недоступно при цьому з''єднанні');
INSERT OR IGNORE INTO LanguageStrings (id, Ru, En, Ua) VALUES
    (94, 'Время экспорта', 'Export time', 'Час експорту'),
    (95, 'Устройство', 'Device', 'Пристрій'),
    (96, 'Спецификация', 'Specification', 'Специфікація'),
    (97, 'Серийный номер', 'Serial number', 'Серійний номер'),
    (98, 'Подстанция', 'Substation', 'Підстанція'),
    (99, 'Присоединение', 'Feeder', 'Приєднання'),
    (100, 'Ошибка записи журнала:', 'Journal record error:', 'Помилка запису журналу:'),
    (686, ', с ускр.', ', accelerated', ', з приск.'),
    (1281, ', в реж. МТЗ', ', overcurrent mode', ', в реж. МСЗ'),
    (1282, ', в реж. ДЗ', ', distance mode', ', в реж. ДЗ'),
    (1283, 'За пределами зоны', 'Beyond the zone', 'За межами зони'),
    (1284, 'Ошибка расчёта:', 'Calculation error:', 'Помилка розрахунку:'),
    (148, 'Список осциллограмм недоступен', 'The oscillogram list is not available', 'Список осцилограм недоступний'),
    (149, 'Осциллограф', 'Oscillograph', 'Осцилограф'),
    (150, 'Нет записанных осциллограмм', 'No oscillograms recorded', 'Немає записаних осцилограм'),
    (151, 'Осциллограмма не выбрана', 'No oscillogram selected', 'Осцилограму не вибрано'),
    (152, 'Осциллограмма в устройстве изменилась.', 'The oscillogram in the device has changed.',
     'Осцилограма в пристрої змінилася.'),
    (155, 'Нет шаблона файла конфигурации', 'No configuration template', 'Немає шаблону файлу конфігурації'),
    (156, 'Шаблон файла конфигурации пуст', 'The configuration template is empty', 'Шаблон файлу конфігурації порожній'),
    (1292, 'Прочитайте список осциллограмм заново.', 'Read the oscillogram list again.',
     'Прочитайте список осцилограм знову.'),
    (1293, 'Неверный размер аналогового значения', 'Wrong size of an analog sample', 'Невірний розмір аналогового значення'),
    (1279, 'Пуск AI', 'AI start', 'Пуск AI'),
    (1280, 'Возврат AI', 'AI return', 'Повернення AI');
COMMIT;
