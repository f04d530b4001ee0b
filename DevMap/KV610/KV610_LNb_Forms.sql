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

-- The settings window: the protection functions' captions, and the text of a mode the page cannot lay out.
BEGIN TRANSACTION;
INSERT INTO Language (DevName, FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('KV610-LNb', 'TfrmSettings', 'CaptionAr', 'Items', 'ОЗ|ЗНЗ|ОБР|ЗН|ДФ|АПВ|АЧР-ЧАПВ|УРОВ|КС|Общие|ОМП',
     'DP|EFP|BCP|UVP|LF|AR|UFLS-FAR|BFP|SC|General|FL', 'ДЗ|ЗНЗ|ОБР|ЗН|ДФ|АПВ|АЧР-ЧАПВ|ПРВВ|КС|Загальні|ВМП');
INSERT OR IGNORE INTO LanguageStrings (id, Ru, En, Ua) VALUES
    (1294, 'Недопустимое значение режима', 'Invalid mode value', 'Неприпустиме значення режиму');
COMMIT;

-- The output relays' page, its block schemes and time diagrams, and the relay dialogs.
BEGIN TRANSACTION;
INSERT INTO Language (DevName, FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('KV610-LNb', 'TfrmKLMode', 'lblNameCopy', 'Caption', 'Реле KL!', 'Relay KL!', 'Реле KL!'),
    ('KV610-LNb', 'TfrmKLMode', 'btnSave', 'Caption', 'Сохранить', 'Save', 'Зберегти'),
    ('KV610-LNb', 'TfrmKLMode', 'btnCopy', 'Caption', 'Копировать', 'Copy', 'Копіювати'),
    ('KV610-LNb', 'TfrmKLConfig', 'tsKLDiagram', 'Caption', 'Блок-схема', 'Block scheme', 'Блок-схема'),
    ('KV610-LNb', 'TfrmKLConfig', 'tsKLTimeDiagram', 'Caption', 'Временная диаграмма', 'Time diagram', 'Часова діаграма'),
    ('KV610-LNb', 'TfrmKLImpuls', 'btnKLSettings', 'Caption', 'Назначения на физ. реле', 'Physical relay assignments', 'Призначення на фіз. реле'),
    ('KV610-LNb', 'TfrmKLImpuls', 'btnDI', 'Caption', 'Назначение лог. вых.', 'Logic output assignment', 'Призначення лог. вих.'),
    ('KV610-LNb', 'TfrmKLPotential', 'btnKLSettings', 'Caption', 'Назначения на физ. реле', 'Physical relay assignments', 'Призначення на фіз. реле'),
    ('KV610-LNb', 'TfrmKLPotential', 'btnDI', 'Caption', 'Назначение лог. вых.', 'Logic output assignment', 'Призначення лог. вих.'),
    ('KV610-LNb', 'TfrmKLFixation', 'btnKLSettings', 'Caption', 'Назначения на физ. реле', 'Physical relay assignments', 'Призначення на фіз. реле'),
    ('KV610-LNb', 'TfrmKLFixation', 'btnDI', 'Caption', 'Назначение лог. вых.', 'Logic output assignment', 'Призначення лог. вих.'),
    ('KV610-LNb', 'TfrmKLDoubleImpulse', 'btnKLSettings', 'Caption', 'Назначения на физ. реле', 'Physical relay assignments', 'Призначення на фіз. реле'),
    ('KV610-LNb', 'TfrmKLDoubleImpulse', 'btnDI', 'Caption', 'Назначение лог. вых.', 'Logic output assignment', 'Призначення лог. вих.'),
    ('KV610-LNb', 'TfrmKLFixation', 'btnKLReset', 'Caption', 'Условия сброса', 'Reset conditions', 'Умови скидання'),
    ('KV610-LNb', 'TfrmKLImpuls', 'CaptionAr', 'Items', 'Задержка на сраб.|Длительность импульса|Выходное|реле', 'Operate delay|Pulse length|Output|relay', 'Затримка на спрац.|Тривалість імпульсу|Вихідне|реле'),
    ('KV610-LNb', 'TfrmKLPotential', 'CaptionAr', 'Items', 'Задержка на сраб.|Задержка на возврат|Выходное|реле', 'Operate delay|Drop-out delay|Output|relay', 'Затримка на спрац.|Затримка на повернення|Вихідне|реле'),
    ('KV610-LNb', 'TfrmKLFixation', 'CaptionAr', 'Items', 'Задержка на сраб.|Выходное|реле', 'Operate delay|Output|relay', 'Затримка на спрац.|Вихідне|реле'),
    ('KV610-LNb', 'TfrmKLDoubleImpulse', 'CaptionAr', 'Items', 'Задержка на сраб.|Первый импульс|Выходное|реле|Второй импульс|Пауза', 'Operate delay|First pulse|Output|relay|Second pulse|Pause', 'Затримка на спрац.|Перший імпульс|Вихідне|реле|Другий імпульс|Пауза'),
    ('KV610-LNb', 'TfrmKLTimeImpuls', 'lblSignal', 'Caption', 'Вынуждающий сигнал', 'Forcing signal', 'Вимушуючий сигнал'),
    ('KV610-LNb', 'TfrmKLTimeImpuls', 'lblTimeSplit', 'Caption', 'Отсечка времени срабатывания (задержка на сраб. реле)', 'Operate time cut-off (relay operate delay)', 'Відсічка часу спрацювання (затримка на спрац. реле)'),
    ('KV610-LNb', 'TfrmKLTimeImpuls', 'lblKLImpuls', 'Caption', 'Работа реле в импульсном режиме', 'Relay in impulse mode', 'Робота реле в імпульсному режимі'),
    ('KV610-LNb', 'TfrmKLTimeImpuls', 'lblKLVirtual', 'Caption', 'Состояние виртуального выхода реле в импульсном режиме', 'Virtual relay output in impulse mode', 'Стан віртуального виходу реле в імпульсному режимі'),
    ('KV610-LNb', 'TfrmKLTimeImpuls', 'CaptionAr', 'Items', 't|Tсигн|Tсраб|Tимп', 't|Tsig|Top|Tpulse', 't|Tсигн|Tспрац|Tімп'),
    ('KV610-LNb', 'TfrmKLTimePotential', 'lblSignal', 'Caption', 'Вынуждающий сигнал', 'Forcing signal', 'Вимушуючий сигнал'),
    ('KV610-LNb', 'TfrmKLTimePotential', 'lblTimeSplit', 'Caption', 'Отсечка времени срабатывания (задержка на сраб. реле)', 'Operate time cut-off (relay operate delay)', 'Відсічка часу спрацювання (затримка на спрац. реле)'),
    ('KV610-LNb', 'TfrmKLTimePotential', 'lblKLImpuls', 'Caption', 'Работа реле', 'Relay', 'Робота реле'),
    ('KV610-LNb', 'TfrmKLTimePotential', 'lblKLVirtual', 'Caption', 'Состояние виртуального выходного реле', 'Virtual output relay', 'Стан віртуального вихідного реле'),
    ('KV610-LNb', 'TfrmKLTimePotential', 'CaptionAr', 'Items', 't|Tсигн|Tсраб|Tраб|Tвозв|Tраб|Tвозв', 't|Tsig|Top|Twork|Tdrop|Twork|Tdrop', 't|Tсигн|Tспрац|Tроб|Tповер|Tроб|Tповер'),
    ('KV610-LNb', 'TfrmKLTimeFixation', 'lblSignal', 'Caption', 'Вынуждающий сигнал', 'Forcing signal', 'Вимушуючий сигнал'),
    ('KV610-LNb', 'TfrmKLTimeFixation', 'lblTimeSplit', 'Caption', 'Отсечка времени срабатывания (задержка на сраб. реле)', 'Operate time cut-off (relay operate delay)', 'Відсічка часу спрацювання (затримка на спрац. реле)'),
    ('KV610-LNb', 'TfrmKLTimeFixation', 'lblKLImpuls', 'Caption', 'Работа реле в режиме с фиксацией', 'Relay in latching mode', 'Робота реле в режимі з фіксацією'),
    ('KV610-LNb', 'TfrmKLTimeFixation', 'lblKLVirtual', 'Caption', 'Состояние виртуального выходного реле', 'Virtual output relay', 'Стан віртуального вихідного реле'),
    ('KV610-LNb', 'TfrmKLTimeFixation', 'lblReset', 'Caption', 'Появление сигнала сброса по факту квитир. или по дискр. входу', 'Reset by acknowledgement or discrete input', 'Поява сигналу скидання за квитуванням або дискр. входом'),
    ('KV610-LNb', 'TfrmKLTimeFixation', 'CaptionAr', 'Items', 't|Tсигн|Tсраб|Tраб|Tраб', 't|Tsig|Top|Twork|Twork', 't|Tсигн|Tспрац|Tроб|Tроб'),
    ('KV610-LNb', 'TfrmKLTimeDoubleImpuls', 'lblSignal', 'Caption', 'Вынуждающий сигнал', 'Forcing signal', 'Вимушуючий сигнал'),
    ('KV610-LNb', 'TfrmKLTimeDoubleImpuls', 'lblTimeSplit', 'Caption', 'Отсечка времени срабатывания (задержка на сраб. реле)', 'Operate time cut-off (relay operate delay)', 'Відсічка часу спрацювання (затримка на спрац. реле)'),
    ('KV610-LNb', 'TfrmKLTimeDoubleImpuls', 'lblKLImpuls', 'Caption', 'Работа реле в импульсном режиме', 'Relay in impulse mode', 'Робота реле в імпульсному режимі'),
    ('KV610-LNb', 'TfrmKLTimeDoubleImpuls', 'lblKLVirtual', 'Caption', 'Состояние виртуального выхода реле в импульсном режиме', 'Virtual relay output in impulse mode', 'Стан віртуального виходу реле в імпульсному режимі'),
    ('KV610-LNb', 'TfrmKLTimeDoubleImpuls', 'CaptionAr', 'Items', 't|Tсигн|Tсраб|Tимп1|Tпауза|Tимп2', 't|Tsig|Top|Tpulse1|Tpause|Tpulse2', 't|Tсигн|Tспрац|Tімп1|Tпауза|Tімп2'),
    ('KV610-LNb', 'TfrmVDPotential', 'btnVDFunction', 'Caption', 'Назначение на VD!', 'VD! assignment', 'Призначення на VD!'),
    ('KV610-LNb', 'TfrmFixation', 'btnVDFunction', 'Caption', 'Назначение на VD!', 'VD! assignment', 'Призначення на VD!'),
    ('KV610-LNb', 'TfrmFixation', 'btnReset', 'Caption', 'Назначение на сброс', 'Reset assignment', 'Призначення на скидання'),
    ('KV610-LNb', 'TfrmVDTimePotential', 'lblSignal', 'Caption', 'Вынуждающий сигнал', 'Forcing signal', 'Вимушуючий сигнал'),
    ('KV610-LNb', 'TfrmVDTimePotential', 'lblKLImpuls', 'Caption', 'Работа светодиода', 'LED', 'Робота світлодіода'),
    ('KV610-LNb', 'TfrmVDTimeFixation', 'lblSignal', 'Caption', 'Вынуждающий сигнал', 'Forcing signal', 'Вимушуючий сигнал'),
    ('KV610-LNb', 'TfrmVDTimeFixation', 'lblKLImpuls', 'Caption', 'Работа светодиода', 'LED', 'Робота світлодіода'),
    ('KV610-LNb', 'TfrmVDTimeFixation', 'lblReset', 'Caption', 'Появление сигнала сброса', 'Reset signal', 'Поява сигналу скидання'),
    ('KV610-LNb', 'TfrmVDTimePotential', 'CaptionAr', 'Items', 't', 't', 't'),
    ('KV610-LNb', 'TfrmKLFunction', 'CaptionMask', 'Value', 'Назначение на реле KL!', 'Relay KL! assignment', 'Призначення на реле KL!'),
    ('KV610-LNb', 'TfrmKLFunctionLst', 'CaptionAr', 'Items', 'ОЗ|ЗНЗ|ОБР|ЗН|УРОВ|АЧР|АПВ|ЧАПВ|КС|ДФ|БНН|АУВ|НЦЭВО|Дискретные входы|ТУ', 'OC|EF|BC|UV|BF|UF|AR|FAR|SC|LF|VTS|BCA|NCEVO|Discrete inputs|Telecontrol', 'ОЗ|ЗНЗ|ОБР|ЗН|УРОВ|АЧР|АПВ|ЧАПВ|КС|ДФ|БНН|АКВ|НЦЕВО|Дискретні входи|ТК'),
    ('KV610-LNb', 'TfrmKLFunctionLst', 'OZGroupCaption', 'Value', 'Пуск|Работа|Ускорение', 'Start|Operate|Acceleration', 'Пуск|Робота|Прискорення'),
    ('KV610-LNb', 'TfrmKLFunctionLst', 'ZNZGroupCaption', 'Value', 'Пуск|Работа|Ускорение', 'Start|Operate|Acceleration', 'Пуск|Робота|Прискорення'),
    ('KV610-LNb', 'TfrmKLFunctionLst', 'OBRGroupCaption', 'Value', 'Пуск|Работа|Ускорение', 'Start|Operate|Acceleration', 'Пуск|Робота|Прискорення'),
    ('KV610-LNb', 'TfrmKLFunctionLst', 'ZNGroupCaption', 'Value', 'Пуск|Работа|Ускорение', 'Start|Operate|Acceleration', 'Пуск|Робота|Прискорення'),
    ('KV610-LNb', 'TfrmKLFunctionLst', 'UROVGroupCaption', 'Value', 'Пуск|Работа', 'Start|Operate', 'Пуск|Робота'),
    ('KV610-LNb', 'TfrmKLFunctionLst', 'ACRGroupCaption', 'Value', 'Работа', 'Operate', 'Робота'),
    ('KV610-LNb', 'TfrmKLFunctionLst', 'APVGroupCaption', 'Value', 'Работа', 'Operate', 'Робота'),
    ('KV610-LNb', 'TfrmKLFunctionLst', 'CAPVGroupCaption', 'Value', 'Работа', 'Operate', 'Робота'),
    ('KV610-LNb', 'TfrmKLFunctionLst', 'KSGroupCaption', 'Value', 'Работа', 'Operate', 'Робота'),
    ('KV610-LNb', 'TfrmKLFunctionLst', 'DFGroupCaption', 'Value', 'Пуск|Работа', 'Start|Operate', 'Пуск|Робота'),
    ('KV610-LNb', 'TfrmKLFunctionLst', 'BNNGroupCaption', 'Value', 'Пуск', 'Start', 'Пуск'),
    ('KV610-LNb', 'TfrmKLFunctionLst', 'AUVGroupCaption', 'Value', 'Включение, РПВ|Отключение, авар. откл.', 'Close, closed|Open, fault trip', 'Ввімкнення, РПВ|Вимкнення, авар. вимк.'),
    ('KV610-LNb', 'TfrmKLFunctionLst', 'NCVOGroupCaption', 'Value', 'НЦЭВО', 'NCEVO', 'НЦЕВО'),
    ('KV610-LNb', 'TfrmKLFunctionLst', 'DIGroupCaption', 'Value', 'DI1–DI11|DI12–DI22|DI23–DI33|DI34–DI44', 'DI1–DI11|DI12–DI22|DI23–DI33|DI34–DI44', 'DI1–DI11|DI12–DI22|DI23–DI33|DI34–DI44'),
    ('KV610-LNb', 'TfrmKLFunctionLst', 'TUGroupCaption', 'Value', 'Управление по ТУ', 'Telecontrol', 'Керування за ТК'),
    ('KV610-LNb', 'TfrmLogicOut', 'CaptionMask', 'Value', 'Логические выходы реле KL!', 'Relay KL! logic outputs', 'Логічні виходи реле KL!'),
    ('KV610-LNb', 'TfrmLogicOutLst', 'CaptionAr', 'Items', 'ОЗ|ЗНЗ|ОБР|ЗН|УРОВ|АПВ|ЧАПВ', 'OC|EF|BC|UV|BF|AR|FAR', 'ОЗ|ЗНЗ|ОБР|ЗН|УРОВ|АПВ|ЧАПВ'),
    ('KV610-LNb', 'TfrmLogicOutLst', 'OZGroupCaption', 'Value', 'Блокировка|Ускорение', 'Blocking|Acceleration', 'Блокування|Прискорення'),
    ('KV610-LNb', 'TfrmLogicOutLst', 'ZNZGroupCaption', 'Value', 'Блокировка|Ускорение', 'Blocking|Acceleration', 'Блокування|Прискорення'),
    ('KV610-LNb', 'TfrmLogicOutLst', 'OBRGroupCaption', 'Value', 'Блокировка|Ускорение', 'Blocking|Acceleration', 'Блокування|Прискорення'),
    ('KV610-LNb', 'TfrmLogicOutLst', 'ZNGroupCaption', 'Value', 'Блокировка|Ускорение', 'Blocking|Acceleration', 'Блокування|Прискорення'),
    ('KV610-LNb', 'TfrmLogicOutLst', 'UROVGroupCaption', 'Value', 'Блокировка', 'Blocking', 'Блокування'),
    ('KV610-LNb', 'TfrmLogicOutLst', 'APVGroupCaption', 'Value', 'Блокировка', 'Blocking', 'Блокування'),
    ('KV610-LNb', 'TfrmLogicOutLst', 'CAPVGroupCaption', 'Value', 'Блокировка', 'Blocking', 'Блокування'),
    ('KV610-LNb', 'TfrmKLReset', '-', 'Caption', 'Сброс KL!', 'KL! reset', 'Скидання KL!'),
    ('KV610-LNb', 'TfrmKLResetPage', 'btnSave', 'Caption', 'Сохранить', 'Save', 'Зберегти'),
    ('KV610-LNb', 'TfrmKLResetPage', 'grp', 'Caption', 'Сброс по доп. функциям', 'Reset by logic functions', 'Скидання за дод. функціями');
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

-- The measurement tab: the status windows' captions and hints, the caption of the neutral-displacement
-- phasor and the oscillograph's recording-time label (one number, seconds).
BEGIN TRANSACTION;
INSERT INTO Language (DevName, FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('KV610Forms', 'frmMeasIOStatus', 'DI', 'Caption', 'DI', 'DI', 'DI'),
    ('KV610Forms', 'frmMeasIOStatus', 'DI', 'Hint', 'Состояние дискретных входов', 'Discrete input states',
     'Стан дискретних входів'),
    ('KV610Forms', 'frmMeasIOStatus', 'KL', 'Caption', 'KL', 'KL', 'KL'),
    ('KV610Forms', 'frmMeasIOStatus', 'KL', 'Hint', 'Состояние выходных реле', 'Output relay states',
     'Стан вихідних реле'),
    ('KV610Forms', 'frmMeasIOStatus', 'VD', 'Caption', 'VD', 'VD', 'VD'),
    ('KV610Forms', 'frmMeasIOStatus', 'VD', 'Hint', 'Состояние светодиодов', 'LED states', 'Стан світлодіодів');
INSERT OR IGNORE INTO LanguageStrings (id, Ru, En, Ua) VALUES
    (110, '3Uo изм.', '3Uo meas.', '3Uo вим.'),
    (146, 'Tзаписи: %.2f с', 'Trec: %.2f s', 'Tзапису: %.2f с');
COMMIT;
