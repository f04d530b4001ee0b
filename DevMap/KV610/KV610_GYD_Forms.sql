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
-- The oscillogram page's messages: a list to read again after the relay recorded over the oscillogram,
-- and an analog sample of a wrong length.
INSERT OR IGNORE INTO LanguageStrings (id, Ru, En, Ua) VALUES
    (2522, 'Обновите список осциллограмм и повторите чтение.', 'Refresh the list and read again.',
     'Оновіть список осцилограм і повторіть читання.'),
    (2523, 'Неверная длина аналоговых данных', 'Wrong length of analog data', 'Невірна довжина аналогових даних');
-- The configuration lists' titles and group captions, and the input tab's blocking boxes (one "|" part per
-- box).
INSERT OR IGNORE INTO LanguageStrings (id, Ru, En, Ua) VALUES
    (23, 'Блокировка', 'Block', 'Блокування'),
    (24, 'Блокировка', 'Block', 'Блокування'),
    (2434, 'МТЗП', 'MTZP', 'МСЗП'), (2435, 'Имена МТЗП', 'MTZP names', 'Імена МСЗП'),
    (2436, 'МТЗО', 'MTZO', 'МСЗО'), (2437, 'Имена МТЗО', 'MTZO names', 'Імена МСЗО'),
    (2438, 'ЗСНТП', 'ZSNTP', 'ЗСНТП'), (2439, 'Имена ЗСНТП', 'ZSNTP names', 'Імена ЗСНТП'),
    (2440, 'ЗСНТО', 'ZSNTO', 'ЗСНТО'), (2441, 'Имена ЗСНТО', 'ZSNTO names', 'Імена ЗСНТО'),
    (2442, 'Имена ДЗ', 'DZ names', 'Імена ДЗ'),
    (2443, 'Имя ЗМН', 'ZMN name', 'Ім''я ЗМН'), (2444, 'Имя ЗПН', 'ZPN name', 'Ім''я ЗПН'),
    (2446, 'Имя ЗПТ', 'ZPT name', 'Ім''я ЗПТ'), (2449, 'Имя ВТЗ', 'VTZ name', 'Ім''я ВТЗ'),
    (2451, 'Имя ЗНХХ', 'ZNXX name', 'Ім''я ЗНХХ'), (2453, 'Имя ЧАПВ', 'UFLS reclose name', 'Ім''я ЧАПВ'),
    (2454, 'Имя АЧР', 'UFLS name', 'Ім''я АЧР'), (2455, 'Имя КРВ', 'KRV name', 'Ім''я КРВ'),
    (2456, 'КРВ по току', 'KRV by current', 'КРВ за струмом'), (2457, 'Имя КРВ по току', 'KRV by current name', 'Ім''я КРВ за струмом'),
    (2458, 'КРВ по числу', 'KRV by count', 'КРВ за кількістю'), (2459, 'Имя КРВ по числу', 'KRV by count name', 'Ім''я КРВ за кількістю'),
    (2462, 'Блок. прямая|Блок. обратная', 'Block forward|Block reverse', 'Блок. пряма|Блок. зворотна'),
    (2463, 'ЗСНТ', 'ZSNT', 'ЗСНТ'),
    (2464, 'Блок. прямая|Блок. обратная', 'Block forward|Block reverse', 'Блок. пряма|Блок. зворотна'),
    (2465, 'Блокировка', 'Block', 'Блокування'), (2466, 'Блокировка', 'Block', 'Блокування'),
    (2467, 'Блокировка', 'Block', 'Блокування'), (2468, 'Блокировка', 'Block', 'Блокування'),
    (2469, 'Входы', 'Inputs', 'Входи'), (2470, 'Пуск', 'Start', 'Пуск'), (2471, 'Работа', 'Operate', 'Робота'),
    (2472, 'МТЗ', 'MTZ', 'МСЗ'), (2473, 'МТЗ прямая', 'MTZ forward', 'МСЗ пряма'),
    (2474, 'МТЗ обратная', 'MTZ reverse', 'МСЗ зворотна'), (2475, 'ЗСНТ', 'ZSNT', 'ЗСНТ'),
    (2476, 'ЗСНТ прямая', 'ZSNT forward', 'ЗСНТ пряма'), (2477, 'ЗСНТ обратная', 'ZSNT reverse', 'ЗСНТ зворотна'),
    (2478, 'Коммутационные аппараты', 'Switching devices', 'Комутаційні апарати'),
    (2480, 'ЛР', 'Disconnector', 'ЛР'), (2481, 'Неисправность МАИ', 'Analog module fault', 'Несправність МАВ'),
    (2482, 'МТЗ прямая', 'MTZ forward', 'МСЗ пряма'), (2483, 'Блокировка', 'Block', 'Блокування'),
    (2484, 'МТЗ обратная', 'MTZ reverse', 'МСЗ зворотна'), (2485, 'ЗСНТ прямая', 'ZSNT forward', 'ЗСНТ пряма'),
    (2486, 'ЗСНТ обратная', 'ZSNT reverse', 'ЗСНТ зворотна'),
    (2488, 'прямая', 'forward', 'пряма'), (2489, 'обратная', 'reverse', 'зворотна'),
    (2491, 'Неисправности', 'Faults', 'Несправності'), (2492, 'ДЗ', 'DZ', 'ДЗ'),
    (2493, 'ЗМН', 'ZMN', 'ЗМН'), (2494, 'ЗПН', 'ZPN', 'ЗПН'), (2495, 'ЗПТ', 'ZPT', 'ЗПТ'),
    (2496, 'УРОВ', 'Breaker failure', 'ПРВВ'), (2497, 'ВТЗ', 'VTZ', 'ВТЗ'), (2498, 'ЗНХХ', 'ZNXX', 'ЗНХХ'),
    (2499, 'АПВ', 'Auto-reclose', 'АПВ'), (2500, 'ЧАПВ', 'UFLS reclose', 'ЧАПВ'), (2501, 'АЧР', 'UFLS', 'АЧР'),
    (2502, 'КРВ', 'KRV', 'КРВ'), (2503, 'Выключатель', 'Breaker', 'Вимикач'),
    (2504, 'Разъединитель', 'Disconnector', 'Роз''єднувач'), (2505, 'Аналоговые', 'Analog', 'Аналогові'),
    (2506, 'сигналы', 'signals', 'сигнали'),
    (2514, 'ВВ', 'Breaker', 'ВВ'), (2515, 'ЛР', 'Disconnector', 'ЛР'), (2516, 'АПВ', 'Auto-reclose', 'АПВ');
-- The configuration window's tab captions.
INSERT INTO Language (DevName, FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('KV610-GYD', 'TfrmConfig', 'tsBasic', 'Caption', 'Общие настройки', 'General settings', 'Загальні налаштування'),
    ('KV610-GYD', 'TfrmConfig', 'tsKL', 'Caption', 'Выходы KL', 'KL outputs', 'Виходи KL'),
    ('KV610-GYD', 'TfrmConfig', 'tsDI', 'Caption', 'Входы DI', 'DI inputs', 'Входи DI'),
    ('KV610-GYD', 'TfrmConfig', 'tsVD', 'Caption', 'Светодиоды VD', 'VD LEDs', 'Світлодіоди VD'),
    ('KV610-GYD', 'TfrmConfig', 'tsConfigVV', 'Caption', 'Управление ВВ', 'Breaker control', 'Керування ВВ'),
    ('KV610-GYD', 'TfrmConfig', 'tsKRV', 'Caption', 'Конфиг. КРВ', 'KRV config.', 'Конфіг. КРВ'),
    ('KV610-GYD', 'TfrmConfig', 'tsConfigLR', 'Caption', 'Управление ЛР', 'Disconnector control', 'Керування ЛР'),
    ('KV610-GYD', 'TfrmConfig', 'tsGroupSetting', 'Caption', 'Группа уставок', 'Settings group', 'Група уставок'),
    ('KV610-GYD', 'TfrmConfig', 'tsConfigKvit', 'Caption', 'Квитирование', 'Acknowledgement', 'Квитування'),
    ('KV610-GYD', 'TfrmConfig', 'tsLogAlarm', 'Caption', 'Журнал аварий', 'Alarm log', 'Журнал аварій'),
    ('KV610-GYD', 'TfrmConfig', 'tsLogEvent', 'Caption', 'Журнал событий', 'Event log', 'Журнал подій'),
    ('KV610-GYD', 'TfrmConfig', 'tsOscillConf', 'Caption', 'Конфиг. осциллографа', 'Oscillograph config.',
     'Конфіг. осцилографа'),
    ('KV610-GYD', 'TfrmConfig', 'tsBNN1', 'Caption', 'БНН', 'VTS', 'БНН'),
    ('KV610-GYD', 'TfrmConfig', 'tsConfigDuty', 'Caption', 'Меню дежурного оператора', 'Duty operator menu',
     'Меню чергового оператора'),
    ('KV610-GYD', 'TfrmConfig', 'tsCustomName', 'Caption', 'Пользовательские имена', 'User names',
     'Імена користувача');
-- The group boxes of the breaker and disconnector scheme frames.
INSERT INTO Language (DevName, FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('KV610-GYD', 'TfrmConfigVV', 'grpVVOn', 'Caption', 'Включение ВВ по:', 'Breaker closing by:', 'Увімкнення ВВ за:'),
    ('KV610-GYD', 'TfrmConfigVV', 'grpCrash', 'Caption', 'Авар. откл.', 'Emergency trip', 'Авар. вимк.'),
    ('KV610-GYD', 'TfrmConfigVV', 'grpVVOff', 'Caption', 'Отключение ВВ по:', 'Breaker opening by:', 'Вимкнення ВВ за:'),
    ('KV610-GYD', 'TfrmConfigVV', 'grpProtect', 'Caption', 'Аварийное отключение ВВ:', 'Breaker emergency trip by:',
     'Аварійне вимкнення ВВ:'),
    ('KV610-GYD', 'TfrmConfigVV', 'grpBlocks', 'Caption', 'Блокировки:', 'Blocking:', 'Блокування:'),
    ('KV610-GYD', 'TfrmConfigVV', 'grpBKV', 'Caption', 'БКВ:', 'Position contacts:', 'БКВ:'),
    ('KV610-GYD', 'TfrmConfigVV', 'grpNCVO', 'Caption', 'НЦЭВО:', 'Breaker control circuit fault:', 'НЦЕВО:'),
    ('KV610-GYD', 'TfrmConfigVV', 'grpKVK', 'Caption', 'КВКВО:', 'Breaker position check:', 'КВКВО:'),
    ('KV610-GYD', 'TfrmConfigLR', 'grpOn', 'Caption', 'Вкл. ЛР:', 'Disconnector closing by:', 'Увімк. ЛР:'),
    ('KV610-GYD', 'TfrmConfigLR', 'grpOff', 'Caption', 'Откл. ЛР:', 'Disconnector opening by:', 'Вимк. ЛР:'),
    ('KV610-GYD', 'TfrmConfigLR', 'gbxBlockNCELR', 'Caption', 'Блокировки НЦЭЛР:',
     'Disconnector control circuit fault blocking:', 'Блокування НЦЕЛР:'),
    ('KV610-GYD', 'TfrmConfigLR', 'grpGroundPrOffByDI', 'Caption', 'Отключ. земляной защиты',
     'Earthing protection off', 'Вимкн. земляного захисту'),
    ('KV610-GYD', 'TfrmConfigLR', 'grpBKLR', 'Caption', 'БКЛР', 'Disconnector position contacts', 'БКЛР'),
    ('KV610-GYD', 'TfrmConfigLR', 'gbxNCELR', 'Caption', 'НЦЭЛР', 'Disconnector control circuit fault', 'НЦЕЛР');
-- The measurement page's remote control and breaker-control inputs window, and the inverted input's mark.
INSERT OR IGNORE INTO LanguageStrings (id, Ru, En, Ua) VALUES
    (2517, ' (инверсия)', ' (inverted)', ' (інверсія)');
INSERT INTO Language (DevName, FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('KV610-GYD', 'TKV610GYD_frmTU', '-', 'Caption', 'ТУ', 'Remote control', 'ТК'),
    ('KV610-GYD', 'TKV610GYD_frmTU', '-', 'Hint', 'Телеуправление', 'Remote control', 'Телекерування'),
    ('KV610-GYD', 'TKV610GYD_frmTU', 'grpREL', 'Caption', 'Разъеденитель:', 'Disconnector:', 'Роз''єднувач:'),
    ('KV610-GYD', 'TfrmCntrl_BV_DI', '-', 'Caption', 'Входы управления ВВ', 'Breaker control inputs',
     'Входи керування ВВ'),
    ('KV610-GYD', 'TfrmCntrl_BV_DI', '-', 'Hint', 'Входы цепей управления выключателем', 'Breaker control circuit inputs',
     'Входи кіл керування вимикачем');
-- The event journal's tree of KV610-GYD: the columns and texts of LNb's.
INSERT OR IGNORE INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua)
SELECT 'KV610-GYD', FormName, ElementName, Name, Type, Ru, En, Ua FROM Language
WHERE DevName = 'KV610-LNb' AND FormName = 'TfrmLogEventTable';
-- A test device answers under its marked ident and device names; every row of the model has its twin
-- under both, so the test device's pages show the captions of the relay's.
INSERT OR IGNORE INTO Language (DevName, FormName, ElementName, Name, Type, Ru, En, Ua)
SELECT t.DevName, l.FormName, l.ElementName, l.Name, l.Type, l.Ru, l.En, l.Ua
FROM Language AS l, (SELECT 'KV610-GYD      x' AS DevName UNION ALL SELECT 'KV610-GYDx') AS t
WHERE l.DevName = 'KV610-GYD';
COMMIT;
