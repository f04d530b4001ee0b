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
COMMIT;

-- The settings window: the protection functions' captions, and the text of a mode the page cannot lay out.
BEGIN TRANSACTION;
INSERT INTO Language (DevName, FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('KV610-LNb', 'TfrmSettings', 'CaptionAr', 'Items', 'ОЗ|ЗНЗ|ОБР|ЗН|ДФ|АПВ|АЧР-ЧАПВ|УРОВ|КС|Общие|ОМП',
     'DP|EFP|BCP|UVP|LF|AR|UFLS-FAR|BFP|SC|General|FL', 'ДЗ|ЗНЗ|ОБР|ЗН|ДФ|АПВ|АЧР-ЧАПВ|ПРВВ|КС|Загальні|ВМП');
INSERT OR IGNORE INTO LanguageStrings (id, Ru, En, Ua) VALUES
    (1294, 'Недопустимое значение режима', 'Invalid mode value', 'Неприпустиме значення режиму');
COMMIT;

-- The inputs and LEDs pages: the input and LED frames, the function lists' items and group captions, the
-- LED dialogs, and the copy labels' family texts.
BEGIN TRANSACTION;
INSERT INTO Language (DevName, FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('KV610-LNb', 'TfrmDIMode', 'lblNameCopy', 'Caption', 'Вход DI!', 'Input DI!', 'Вхід DI!'),
    ('KV610-LNb', 'TfrmDIMode', 'lblCopy', 'Caption', 'Копировать', 'Copy', 'Копіювати'),
    ('KV610-LNb', 'TfrmDIFunctionLst', 'CaptionAr', 'Items', 'ОЗ|ЗНЗ|ОБР|ЗН|УРОВ|АПВ|ТУ',
     'DP|EFP|BCP|UVP|BFP|AR|TC', 'ДЗ|ЗНЗ|ОБР|ЗН|ПРВВ|АПВ|ТК'),
    ('KV610-LNb', 'TfrmDIFunctionLst', 'OZGroupCaption', 'Value', 'Блокировка|Ускорение', 'Blocking|Acceleration',
     'Блокування|Прискорення'),
    ('KV610-LNb', 'TfrmDIFunctionLst', 'ZNZGroupCaption', 'Value', 'Блокировка|Ускорение', 'Blocking|Acceleration',
     'Блокування|Прискорення'),
    ('KV610-LNb', 'TfrmDIFunctionLst', 'OBRGroupCaption', 'Value', 'Блокировка|Ускорение', 'Blocking|Acceleration',
     'Блокування|Прискорення'),
    ('KV610-LNb', 'TfrmDIFunctionLst', 'ZNGroupCaption', 'Value', 'Блокировка|Ускорение', 'Blocking|Acceleration',
     'Блокування|Прискорення'),
    ('KV610-LNb', 'TfrmDIFunctionLst', 'UROVGroupCaption', 'Value', 'Блокировка', 'Blocking', 'Блокування'),
    ('KV610-LNb', 'TfrmDIFunctionLst', 'APVGroupCaption', 'Value', 'Блокировка', 'Blocking', 'Блокування'),
    ('KV610-LNb', 'TfrmDIFunctionLst', 'TCGroupCaption', 'Value', 'ТУ', 'TC', 'ТК'),
    ('KV610-LNb', 'TfrmVDMode', 'lblNameCopy', 'Caption', 'Светодиод VD!', 'LED VD!', 'Світлодіод VD!'),
    ('KV610-LNb', 'TfrmVDMode', 'lblCopy', 'Caption', 'Копировать', 'Copy', 'Копіювати'),
    ('KV610-LNb', 'TfrmVDConfig', 'tsVDDiagram', 'Caption', 'Блок-схема', 'Block scheme', 'Блок-схема'),
    ('KV610-LNb', 'TfrmVDConfig', 'tsVDTimeDiagram', 'Caption', 'Временная диаграмма', 'Time diagram',
     'Часова діаграма'),
    ('KV610-LNb', 'TfrmVDPotential', 'btnVDFunction', 'Caption', 'Назначение на VD!', 'Assign to VD!',
     'Призначення на VD!'),
    ('KV610-LNb', 'TfrmFixation', 'btnVDFunction', 'Caption', 'Назначение на VD!', 'Assign to VD!',
     'Призначення на VD!'),
    ('KV610-LNb', 'TfrmVDFunctionLst', 'CaptionAr', 'Items',
     'ОЗ|ЗНЗ|ОБР|ЗН|УРОВ|АЧР|АПВ|ЧАПВ|КС|ДФ|АУВ|Входы DI',
     'DP|EFP|BCP|UVP|BFP|UFLS|AR|FAR|SC|LF|CBC|DI inputs',
     'ДЗ|ЗНЗ|ОБР|ЗН|ПРВВ|АЧР|АПВ|ЧАПВ|КС|ДФ|АКВ|Входи DI'),
    ('KV610-LNb', 'TfrmVDFunctionLst', 'OZGroupCaption', 'Value', 'Пуск|Работа|Ускорение',
     'Start|Operation|Acceleration', 'Пуск|Робота|Прискорення'),
    ('KV610-LNb', 'TfrmVDFunctionLst', 'ZNZGroupCaption', 'Value', 'Пуск|Работа|Ускорение',
     'Start|Operation|Acceleration', 'Пуск|Робота|Прискорення'),
    ('KV610-LNb', 'TfrmVDFunctionLst', 'OBRGroupCaption', 'Value', 'Пуск|Работа|Ускорение',
     'Start|Operation|Acceleration', 'Пуск|Робота|Прискорення'),
    ('KV610-LNb', 'TfrmVDFunctionLst', 'ZNGroupCaption', 'Value', 'Пуск|Работа|Ускорение',
     'Start|Operation|Acceleration', 'Пуск|Робота|Прискорення'),
    ('KV610-LNb', 'TfrmVDFunctionLst', 'UROVGroupCaption', 'Value', 'Пуск|Работа', 'Start|Operation',
     'Пуск|Робота'),
    ('KV610-LNb', 'TfrmVDFunctionLst', 'ACRGroupCaption', 'Value', 'Работа', 'Operation', 'Робота'),
    ('KV610-LNb', 'TfrmVDFunctionLst', 'APVGroupCaption', 'Value', 'Работа', 'Operation', 'Робота'),
    ('KV610-LNb', 'TfrmVDFunctionLst', 'CAPVGroupCaption', 'Value', 'Работа', 'Operation', 'Робота'),
    ('KV610-LNb', 'TfrmVDFunctionLst', 'KCGroupCaption', 'Value', 'Работа', 'Operation', 'Робота'),
    ('KV610-LNb', 'TfrmVDFunctionLst', 'DFGroupCaption', 'Value', 'Пуск|Работа', 'Start|Operation', 'Пуск|Робота'),
    ('KV610-LNb', 'TfrmVDFunctionLst', 'AUVGroupCaption', 'Value', 'Управление ВВ', 'Breaker control',
     'Керування ВВ'),
    ('KV610-LNb', 'TfrmVDFunctionLst', 'DIGroupCaption', 'Value', 'DI1-DI11|DI12-DI22|DI23-DI33|DI34-DI44',
     'DI1-DI11|DI12-DI22|DI23-DI33|DI34-DI44', 'DI1-DI11|DI12-DI22|DI23-DI33|DI34-DI44'),
    ('KV610-LNb', 'TfrmVDFunction', '-', 'Caption', 'Назначения на светодиоды', 'LED assignments',
     'Призначення на світлодіоди'),
    ('KV610-LNb', 'TfrmVDReset', '-', 'Caption', 'Сброс VD!', 'VD! reset', 'Скидання VD!'),
    ('KV610-LNb', 'TfrmVDResetPage', 'grp', 'Caption', 'Сброс по доп. функциям', 'Reset by additional functions',
     'Скидання за дод. функціями'),
    ('KV610-LNb', 'TfrmVDResetPage', 'btnSave', 'Caption', 'Сохранить', 'Save', 'Зберегти');
INSERT OR IGNORE INTO LanguageStrings (id, Ru, En, Ua) VALUES
    (31, 'Вход DI!', 'Input DI!', 'Вхід DI!'),
    (85, 'Светодиод VD!', 'LED VD!', 'Світлодіод VD!');
COMMIT;
