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
-- The DF settings page and breaker control: the texts of their schemes' output and text boxes, and the
-- breaker-control frame's group boxes.
INSERT INTO Language (DevName, FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('KV610-LNb', 'TfrmDFSettingsPage', 'CaptionAr', 'Items', 'Выход ДФ|с выдержкой|Пуск ДФ|без выдержки',
     'LF output|delayed|LF start|undelayed', 'Вихід ДФ|з витримкою|Пуск ДФ|без витримки'),
    ('KV610-LNb', 'TfrmConfigVV', 'Items', 'CaptionAr', 'Откл. ВВ|Аварийное|откл. ВВ|Блок. вкл.|Вкл. ВВ',
     'Open CB|Emergency|trip|Close block|Close CB', 'Вимк. ВВ|Аварійне|вимк. ВВ|Блок. ввімк.|Ввімк. ВВ'),
    ('KV610-LNb', 'TfrmConfigVV_KC', 'Items', 'CaptionAr',
     'Команда|вкл. ВВ|РПО|ВВ откл.|РПВ|ВВ вкл.|Вкл. ВВ|Неиспр.|цепей КС|Т КС|контроля',
     'Close|command|Open|position|Closed|position|Close CB|Control|circuit fault|T SC|supervision',
     'Команда|ввімк. ВВ|РПВ|ВВ вимк.|РПВ|ВВ ввімк.|Ввімк. ВВ|Несправн.|кіл КС|Т КС|контролю'),
    ('KV610-LNb', 'TfrmConfigVV', 'grpVVOn', 'Caption', 'Включение ВВ по:', 'Breaker closing by:', 'Увімкнення ВВ за:'),
    ('KV610-LNb', 'TfrmConfigVV', 'grpBlocking', 'Caption', 'Блокировка включения ВВ:', 'Closing blocked by:',
     'Блокування ввімкнення ВВ:'),
    ('KV610-LNb', 'TfrmConfigVV', 'grpBKV', 'Caption', 'БКВ:', 'Position contacts:', 'БКВ:'),
    ('KV610-LNb', 'TfrmConfigVV', 'grpVVOff', 'Caption', 'Отключение ВВ по:', 'Breaker opening by:', 'Вимкнення ВВ за:'),
    ('KV610-LNb', 'TfrmConfigVV', 'grpProtect', 'Caption', 'Аварийное отключение ВВ:', 'Emergency trip by:',
     'Аварійне вимкнення ВВ:');
COMMIT;
