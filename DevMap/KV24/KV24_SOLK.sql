-- The KV24-SOLK automatic transfer device's register database, over the tables of KV24_Base.sql. The
-- relay's register map is not documented here: the addresses, sizes, types and emulation values below stand
-- in for it until the map of the installed relays is confirmed. Identity and clock registers lie below
-- address 100 (as on every KV24 relay), the configuration registers from 100, the settings registers from
-- 200. Texts are Windows-1251, blank-padded.
-- Raise Storage "Model\Version" with every change here or in KV24_Base.sql.
BEGIN TRANSACTION;

INSERT INTO AddressMap (Name, Address, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('INFO_DEVNAME', 0, 3, 0, 2, 8, 'str', '', 'Наименование устройства', 'Device name', 'Найменування пристрою'),
    ('INFO_COD', 8, 3, 16, 2, 4, 'str', 'StrType', 'Спецификация', 'Specification', 'Специфікація'),
    ('INFO_SN', 12, 3, 0, 2, 2, 'none', '', 'Серийный номер', 'Serial number', 'Серійний номер'),
    ('INFO_VERPO', 14, 3, 0, 2, 1, 'none', '', 'Версия ПО', 'Firmware version', 'Версія ПЗ'),
    ('INFO_Station', 16, 3, 16, 2, 8, 'str', 'StrType', 'Подстанция', 'Substation', 'Підстанція'),
    ('INFO_Fider', 24, 3, 16, 2, 8, 'str', 'StrType', 'Присоединение', 'Feeder', 'Приєднання'),
    ('SET_PSWD', 32, 3, 16, 2, 2, 'none', 'pswd', 'Пароль уставок', 'Settings password', 'Пароль уставок'),
    ('SET_PSWD_C', 34, 3, 16, 2, 2, 'none', 'pswd', 'Пароль конфигурации', 'Configuration password', 'Пароль конфігурації'),
    ('Dev_Status', 36, 3, 0, 2, 1, 'bit', 'DevStatusBits', 'Состояние устройства', 'Device status', 'Стан пристрою'),
    ('DateTime_YearMonth', 40, 3, 16, 2, 1, 'none', '', 'Год, месяц', 'Year, month', 'Рік, місяць'),
    ('DateTime_DayHour', 41, 3, 16, 2, 1, 'none', '', 'День, час', 'Day, hour', 'День, година'),
    ('DateTime_MinSec', 42, 3, 16, 2, 1, 'none', '', 'Минуты, секунды', 'Minutes, seconds', 'Хвилини, секунди'),
    ('DateTime_Res', 43, 3, 16, 2, 1, 'none', '', 'Резерв часов', 'Clock reserve', 'Резерв годинника'),
    ('CONFAVR_AVR_Scheme_Number', 100, 3, 16, 2, 1, 'num', 'NUM_AVR_Scheme', 'Номер схемы АВР', 'Transfer scheme number', 'Номер схеми АВР'),
    ('CONFAVR_DIs_OnOff', 101, 3, 16, 2, 1, 'list', 'AVR_DIs_OnOff', 'Управление АВР от входов', 'Transfer control by inputs', 'Керування АВР від входів'),
    ('CONFAVR_VNR_Mode', 102, 3, 16, 2, 1, 'list', 'AVR_VNR_Mode', 'Режим ВНР', 'Restoration mode', 'Режим ВНЖ'),
    ('CONFAVR_KvitNet', 103, 3, 16, 2, 1, 'list', 'AVR_OnOff', 'Квитирование по сети', 'Acknowledge over the network', 'Квитування по мережі'),
    ('CONFAVR_WorkMode', 104, 3, 16, 2, 1, 'list', 'AVR_WorkMode', 'Режим работы АВР', 'Transfer operating mode', 'Режим роботи АВР'),
    ('CONFAVR_AVR1_Work', 105, 3, 16, 2, 1, 'list', 'AVR_Work', 'АВР1 (ввод 1 на ввод 2)', 'Transfer 1 (input 1 to input 2)', 'АВР1 (ввід 1 на ввід 2)'),
    ('CONFAVR_AVR2_Work', 106, 3, 16, 2, 1, 'list', 'AVR_Work', 'АВР2 (ввод 2 на ввод 1)', 'Transfer 2 (input 2 to input 1)', 'АВР2 (ввід 2 на ввід 1)'),
    ('CONFAVR_VNR1_Work', 107, 3, 16, 2, 1, 'list', 'AVR_Work', 'ВНР1 (возврат на ввод 1)', 'Restoration 1 (back to input 1)', 'ВНЖ1 (повернення на ввід 1)'),
    ('CONFAVR_VNR2_Work', 108, 3, 16, 2, 1, 'list', 'AVR_Work', 'ВНР2 (возврат на ввод 2)', 'Restoration 2 (back to input 2)', 'ВНЖ2 (повернення на ввід 2)'),
    ('CONFAVR_BNN1_Work', 109, 3, 16, 2, 1, 'list', 'AVR_Work', 'БНН1 (контроль напряжения ввода 1)', 'Voltage loss 1 (input 1 check)', 'БНН1 (контроль напруги вводу 1)'),
    ('CONFAVR_BNN2_Work', 110, 3, 16, 2, 1, 'list', 'AVR_Work', 'БНН2 (контроль напряжения ввода 2)', 'Voltage loss 2 (input 2 check)', 'БНН2 (контроль напруги вводу 2)'),
    ('CONFAVR_DI7_ModeChange', 111, 3, 16, 2, 1, 'list', 'AVR_DI7_Mode', 'Назначение входа DI7', 'Input DI7 function', 'Призначення входу DI7'),
    ('CONFAVR_TU_KL1_Mode', 112, 3, 16, 2, 1, 'list', 'AVR_TU_Mode', 'Режим ТУ реле KL1', 'Relay KL1 remote-control mode', 'Режим ТК реле KL1'),
    ('CONFAVR_TU_KL2_Mode', 113, 3, 16, 2, 1, 'list', 'AVR_TU_Mode', 'Режим ТУ реле KL2', 'Relay KL2 remote-control mode', 'Режим ТК реле KL2'),
    ('CONFAVR_TU_KL3_Mode', 114, 3, 16, 2, 1, 'list', 'AVR_TU_Mode', 'Режим ТУ реле KL3', 'Relay KL3 remote-control mode', 'Режим ТК реле KL3'),
    ('CONFAVR_TU_KL4_Mode', 115, 3, 16, 2, 1, 'list', 'AVR_TU_Mode', 'Режим ТУ реле KL4', 'Relay KL4 remote-control mode', 'Режим ТК реле KL4'),
    ('CONFAVR_TU_KL5_Mode', 116, 3, 16, 2, 1, 'list', 'AVR_TU_Mode', 'Режим ТУ реле KL5', 'Relay KL5 remote-control mode', 'Режим ТК реле KL5'),
    ('CONFAVR_TU_KL6_Mode', 117, 3, 16, 2, 1, 'list', 'AVR_TU_Mode', 'Режим ТУ реле KL6', 'Relay KL6 remote-control mode', 'Режим ТК реле KL6'),
    ('CONFLogEvent_AVR_Basic', 118, 3, 16, 2, 1, 'bit', 'LE_AVR_Basic', 'Журнал: общие события АВР', 'Log: basic transfer events', 'Журнал: загальні події АВР'),
    ('CONFLogEvent_AVR', 119, 3, 16, 2, 1, 'bit', 'LE_AVR', 'Журнал: события АВР', 'Log: transfer events', 'Журнал: події АВР'),
    ('CONFLogEvent_DI_Change', 120, 3, 16, 2, 1, 'bit', 'LE_DI', 'Журнал: изменение входов', 'Log: input changes', 'Журнал: зміна входів'),
    ('CONFLogEvent_KL_Change', 121, 3, 16, 2, 1, 'bit', 'LE_KL', 'Журнал: изменение реле', 'Log: relay changes', 'Журнал: зміна реле'),
    ('UST_AVR_T_Ready', 200, 3, 16, 2, 1, 'num', 'NUM_T_AVR', 'Время готовности АВР, с', 'Transfer ready time, s', 'Час готовності АВР, с'),
    ('UST_VNR_T_Ready', 201, 3, 16, 2, 1, 'num', 'NUM_T_AVR', 'Время готовности ВНР, с', 'Restoration ready time, s', 'Час готовності ВНЖ, с'),
    ('UST_AVR1_T_Work', 202, 3, 16, 2, 1, 'num', 'NUM_T_AVR', 'Выдержка времени АВР1, с', 'Transfer 1 delay, s', 'Витримка часу АВР1, с'),
    ('UST_AVR2_T_Work', 203, 3, 16, 2, 1, 'num', 'NUM_T_AVR', 'Выдержка времени АВР2, с', 'Transfer 2 delay, s', 'Витримка часу АВР2, с'),
    ('UST_VNR1_T_Work', 204, 3, 16, 2, 1, 'num', 'NUM_T_AVR', 'Выдержка времени ВНР1, с', 'Restoration 1 delay, s', 'Витримка часу ВНЖ1, с'),
    ('UST_VNR2_T_Work', 205, 3, 16, 2, 1, 'num', 'NUM_T_AVR', 'Выдержка времени ВНР2, с', 'Restoration 2 delay, s', 'Витримка часу ВНЖ2, с');

-- DevUst: the settings file and the stored default settings; DevUstData: the factory settings. Every
-- register is emulated.
INSERT INTO RegData (RegName, DevSet, DevUst, DevConf, Emul, EmulData, DevUstData) VALUES
    ('INFO_DEVNAME', 0, 0, 0, 1, X'4B5632342D534F4C4B20202020202020', NULL),
    ('INFO_COD', 0, 0, 0, 1, X'3231312020202020', NULL),
    ('INFO_SN', 0, 0, 0, 1, X'00000C05', NULL),
    ('INFO_VERPO', 0, 0, 0, 1, X'0102', NULL),
    ('INFO_Station', 0, 0, 0, 1, X'CFD120D1E5E2E5F0EDE0FF2020202020', NULL),
    ('INFO_Fider', 0, 0, 0, 1, X'D4E8E4E5F02031322020202020202020', NULL),
    ('SET_PSWD', 0, 0, 0, 1, X'00000007', NULL),
    ('SET_PSWD_C', 0, 0, 0, 1, X'00000005', NULL),
    ('Dev_Status', 0, 0, 0, 1, X'0000', NULL),
    ('DateTime_YearMonth', 0, 0, 0, 1, X'1A01', NULL),
    ('DateTime_DayHour', 0, 0, 0, 1, X'0F0C', NULL),
    ('DateTime_MinSec', 0, 0, 0, 1, X'1E00', NULL),
    ('DateTime_Res', 0, 0, 0, 1, X'0000', NULL),
    ('CONFAVR_AVR_Scheme_Number', 0, 1, 0, 1, X'0001', X'0001'),
    ('CONFAVR_DIs_OnOff', 0, 1, 0, 1, X'0000', X'0000'),
    ('CONFAVR_VNR_Mode', 0, 1, 0, 1, X'0001', X'0001'),
    ('CONFAVR_KvitNet', 0, 1, 0, 1, X'0000', X'0000'),
    ('CONFAVR_WorkMode', 0, 1, 0, 1, X'0000', X'0000'),
    ('CONFAVR_AVR1_Work', 0, 1, 0, 1, X'0001', X'0001'),
    ('CONFAVR_AVR2_Work', 0, 1, 0, 1, X'0001', X'0001'),
    ('CONFAVR_VNR1_Work', 0, 1, 0, 1, X'0000', X'0000'),
    ('CONFAVR_VNR2_Work', 0, 1, 0, 1, X'0000', X'0000'),
    ('CONFAVR_BNN1_Work', 0, 1, 0, 1, X'0001', X'0001'),
    ('CONFAVR_BNN2_Work', 0, 1, 0, 1, X'0001', X'0001'),
    ('CONFAVR_DI7_ModeChange', 0, 1, 0, 1, X'0000', X'0000'),
    ('CONFAVR_TU_KL1_Mode', 0, 1, 0, 1, X'0000', X'0000'),
    ('CONFAVR_TU_KL2_Mode', 0, 1, 0, 1, X'0000', X'0000'),
    ('CONFAVR_TU_KL3_Mode', 0, 1, 0, 1, X'0000', X'0000'),
    ('CONFAVR_TU_KL4_Mode', 0, 1, 0, 1, X'0000', X'0000'),
    ('CONFAVR_TU_KL5_Mode', 0, 1, 0, 1, X'0000', X'0000'),
    ('CONFAVR_TU_KL6_Mode', 0, 1, 0, 1, X'0000', X'0000'),
    ('CONFLogEvent_AVR_Basic', 0, 1, 0, 1, X'003F', X'003F'),
    ('CONFLogEvent_AVR', 0, 1, 0, 1, X'0FFF', X'0FFF'),
    ('CONFLogEvent_DI_Change', 0, 1, 0, 1, X'007F', X'007F'),
    ('CONFLogEvent_KL_Change', 0, 1, 0, 1, X'01FF', X'01FF'),
    ('UST_AVR_T_Ready', 0, 1, 0, 1, X'03E8', X'03E8'),
    ('UST_VNR_T_Ready', 0, 1, 0, 1, X'03E8', X'03E8'),
    ('UST_AVR1_T_Work', 0, 1, 0, 1, X'0032', X'00C8'),
    ('UST_AVR2_T_Work', 0, 1, 0, 1, X'0032', X'00C8'),
    ('UST_VNR1_T_Work', 0, 1, 0, 1, X'01F4', X'01F4'),
    ('UST_VNR2_T_Work', 0, 1, 0, 1, X'01F4', X'01F4');

INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES
    ('AVR_DIs_OnOff', 0, 'Отключено', 'Off', 'Вимкнено'),
    ('AVR_DIs_OnOff', 1, 'Включено', 'On', 'Увімкнено'),
    ('AVR_VNR_Mode', 0, 'Не используется', 'Not used', 'Не використовується'),
    ('AVR_VNR_Mode', 1, 'Автоматический', 'Automatic', 'Автоматичний'),
    ('AVR_VNR_Mode', 2, 'Ручной', 'Manual', 'Ручний'),
    ('AVR_OnOff', 0, 'Нет', 'No', 'Ні'),
    ('AVR_OnOff', 1, 'Да', 'Yes', 'Так'),
    ('AVR_WorkMode', 0, 'Явный резерв', 'Standby supply', 'Явний резерв'),
    ('AVR_WorkMode', 1, 'Неявный резерв', 'Shared supply', 'Неявний резерв'),
    ('AVR_Work', 0, 'Выведено', 'Off', 'Виведено'),
    ('AVR_Work', 1, 'Введено', 'On', 'Введено'),
    ('AVR_DI7_Mode', 0, 'Блокировка АВР', 'Transfer blocking', 'Блокування АВР'),
    ('AVR_DI7_Mode', 1, 'Квитирование', 'Acknowledge', 'Квитування'),
    ('AVR_DI7_Mode', 2, 'Смена режима', 'Mode change', 'Зміна режиму'),
    ('AVR_TU_Mode', 0, 'Не используется', 'Not used', 'Не використовується'),
    ('AVR_TU_Mode', 1, 'Импульсный', 'Pulse', 'Імпульсний'),
    ('AVR_TU_Mode', 2, 'Потенциальный', 'Latched', 'Потенційний'),
    ('BIT_WORDS', 0, 'Нет', 'No', 'Ні'),
    ('BIT_WORDS', 1, 'Да', 'Yes', 'Так');

-- Bit names of the bit registers (a set bit without a name here means nothing).
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua) VALUES
    ('DevStatusBits', 0, 'BIT_WORDS', 'Неисправность АЦП', 'ADC failure', 'Несправність АЦП'),
    ('DevStatusBits', 2, 'BIT_WORDS', 'Ошибка уставок', 'Settings error', 'Помилка уставок'),
    ('LE_AVR_Basic', 0, 'BIT_WORDS', 'Включение питания', 'Power on', 'Увімкнення живлення'),
    ('LE_AVR_Basic', 1, 'BIT_WORDS', 'Изменение уставок', 'Settings changed', 'Зміна уставок'),
    ('LE_AVR_Basic', 2, 'BIT_WORDS', 'Изменение конфигурации', 'Configuration changed', 'Зміна конфігурації'),
    ('LE_AVR_Basic', 3, 'BIT_WORDS', 'Квитирование', 'Acknowledge', 'Квитування'),
    ('LE_AVR_Basic', 4, 'BIT_WORDS', 'Блокировка АВР', 'Transfer blocked', 'Блокування АВР'),
    ('LE_AVR_Basic', 5, 'BIT_WORDS', 'Неисправность', 'Fault', 'Несправність'),
    ('LE_AVR', 0, 'BIT_WORDS', 'Готовность АВР1', 'Transfer 1 ready', 'Готовність АВР1'),
    ('LE_AVR', 1, 'BIT_WORDS', 'Готовность АВР2', 'Transfer 2 ready', 'Готовність АВР2'),
    ('LE_AVR', 2, 'BIT_WORDS', 'Готовность ВНР1', 'Restoration 1 ready', 'Готовність ВНЖ1'),
    ('LE_AVR', 3, 'BIT_WORDS', 'Готовность ВНР2', 'Restoration 2 ready', 'Готовність ВНЖ2'),
    ('LE_AVR', 4, 'BIT_WORDS', 'Пуск АВР1', 'Transfer 1 start', 'Пуск АВР1'),
    ('LE_AVR', 5, 'BIT_WORDS', 'Пуск АВР2', 'Transfer 2 start', 'Пуск АВР2'),
    ('LE_AVR', 6, 'BIT_WORDS', 'Пуск ВНР1', 'Restoration 1 start', 'Пуск ВНЖ1'),
    ('LE_AVR', 7, 'BIT_WORDS', 'Пуск ВНР2', 'Restoration 2 start', 'Пуск ВНЖ2'),
    ('LE_AVR', 8, 'BIT_WORDS', 'Срабатывание АВР1', 'Transfer 1 operated', 'Спрацювання АВР1'),
    ('LE_AVR', 9, 'BIT_WORDS', 'Срабатывание АВР2', 'Transfer 2 operated', 'Спрацювання АВР2'),
    ('LE_AVR', 10, 'BIT_WORDS', 'Срабатывание ВНР1', 'Restoration 1 operated', 'Спрацювання ВНЖ1'),
    ('LE_AVR', 11, 'BIT_WORDS', 'Срабатывание ВНР2', 'Restoration 2 operated', 'Спрацювання ВНЖ2'),
    ('LE_DI', 0, 'BIT_WORDS', 'Изменение DI1', 'DI1 changed', 'Зміна DI1'),
    ('LE_DI', 1, 'BIT_WORDS', 'Изменение DI2', 'DI2 changed', 'Зміна DI2'),
    ('LE_DI', 2, 'BIT_WORDS', 'Изменение DI3', 'DI3 changed', 'Зміна DI3'),
    ('LE_DI', 3, 'BIT_WORDS', 'Изменение DI4', 'DI4 changed', 'Зміна DI4'),
    ('LE_DI', 4, 'BIT_WORDS', 'Изменение DI5', 'DI5 changed', 'Зміна DI5'),
    ('LE_DI', 5, 'BIT_WORDS', 'Изменение DI6', 'DI6 changed', 'Зміна DI6'),
    ('LE_DI', 6, 'BIT_WORDS', 'Изменение DI7', 'DI7 changed', 'Зміна DI7'),
    ('LE_KL', 0, 'BIT_WORDS', 'Изменение KL1', 'KL1 changed', 'Зміна KL1'),
    ('LE_KL', 1, 'BIT_WORDS', 'Изменение KL2', 'KL2 changed', 'Зміна KL2'),
    ('LE_KL', 2, 'BIT_WORDS', 'Изменение KL3', 'KL3 changed', 'Зміна KL3'),
    ('LE_KL', 3, 'BIT_WORDS', 'Изменение KL4', 'KL4 changed', 'Зміна KL4'),
    ('LE_KL', 4, 'BIT_WORDS', 'Изменение KL5', 'KL5 changed', 'Зміна KL5'),
    ('LE_KL', 5, 'BIT_WORDS', 'Изменение KL6', 'KL6 changed', 'Зміна KL6'),
    ('LE_KL', 6, 'BIT_WORDS', 'Изменение KL7', 'KL7 changed', 'Зміна KL7'),
    ('LE_KL', 7, 'BIT_WORDS', 'Изменение KL8', 'KL8 changed', 'Зміна KL8'),
    ('LE_KL', 8, 'BIT_WORDS', 'Изменение реле отказа', 'Fault relay changed', 'Зміна реле відмови');

-- Number types: raw limits, integer and fraction bytes, step and multiplier (shown = raw x Multiplier).
INSERT INTO TypeNumber (NumName, MinValue, MaxValue, IntPart, realPart, Step, Multiplier, Format) VALUES
    ('NUM_AVR_Scheme', 1, 4, 2, 0, 1, 1, NULL),
    ('NUM_T_AVR', 0, 30000, 2, 0, 1, 0.01, '%.2f');

-- The tabs of the device window, a query list: the log and measurement pages are switched off until they
-- are built. Written with "~" for a line break and ">" for a tab.
INSERT INTO Storage (Section, "Key", SubKey, Value) VALUES ('MainForm', 'frmMainPgc', '', replace(replace(
    'VisibleTabs~>tsInfo~>>1~>tsWiring~>>0~>tsConfig~>>1~>tsSetting~>>1~>tsLog~>>0~>tsMeasurements~>>0~>tsOscil~>>0',
    '>', char(9)), '~', char(10)));
-- The page trees' node texts (nodes keyed by their page's name) and the type code: character 1
-- the design, 2 the supply voltage, 3 the inputs.
INSERT INTO Storage (Section, "Key", SubKey, Value, Comments) VALUES
    ('Model', 'Version', '', '1', 'raised with every change of this file or of KV24_Base.sql'),
    ('Translations.frmConfig.Ru', 'Strings', '', 'Cfg_AVR_Main=АВР: основные' || char(10) || 'Cfg_AVR_Permits=АВР: разрешения' || char(10) || 'Cfg_AVR_TU=АВР: режимы ТУ' || char(10) || 'Cfg_EL=Журнал событий' || char(10) || 'Cfg_EL_Common=Общие события' || char(10) || 'Cfg_EL_Ready=Готовность' || char(10) || 'Cfg_EL_Run=Пуск' || char(10) || 'Cfg_EL_Work=Срабатывание' || char(10) || 'CFG_EL_DI=Входы' || char(10) || 'CFG_EL_KL=Реле', NULL),
    ('Translations.frmSettings.Ru', 'Strings', '', 'Time_Sets=Выдержки времени' || char(10) || 'Inst_Place=Место установки', NULL),
    ('Translations.frmConfig.En', 'Strings', '', 'Cfg_AVR_Main=Transfer: main' || char(10) || 'Cfg_AVR_Permits=Transfer: permits' || char(10) || 'Cfg_AVR_TU=Transfer: remote control' || char(10) || 'Cfg_EL=Event log' || char(10) || 'Cfg_EL_Common=Basic events' || char(10) || 'Cfg_EL_Ready=Ready' || char(10) || 'Cfg_EL_Run=Start' || char(10) || 'Cfg_EL_Work=Operation' || char(10) || 'CFG_EL_DI=Inputs' || char(10) || 'CFG_EL_KL=Relays', NULL),
    ('Translations.frmSettings.En', 'Strings', '', 'Time_Sets=Time delays' || char(10) || 'Inst_Place=Installation place', NULL),
    ('Translations.frmConfig.Ua', 'Strings', '', 'Cfg_AVR_Main=АВР: основні' || char(10) || 'Cfg_AVR_Permits=АВР: дозволи' || char(10) || 'Cfg_AVR_TU=АВР: режими ТК' || char(10) || 'Cfg_EL=Журнал подій' || char(10) || 'Cfg_EL_Common=Загальні події' || char(10) || 'Cfg_EL_Ready=Готовність' || char(10) || 'Cfg_EL_Run=Пуск' || char(10) || 'Cfg_EL_Work=Спрацювання' || char(10) || 'CFG_EL_DI=Входи' || char(10) || 'CFG_EL_KL=Реле', NULL),
    ('Translations.frmSettings.Ua', 'Strings', '', 'Time_Sets=Витримки часу' || char(10) || 'Inst_Place=Місце встановлення', NULL),
    ('Decode', 'Spec.Ru', '', '[CodeNames]' || char(10) || '0=~Name' || char(10) || '1=Исполнение' || char(10) || '2=Напряжение питания' || char(10) || '3=Число вводов' || char(10) || '[Code1]' || char(10) || '1=Щитовое' || char(10) || '2=Навесное' || char(10) || '[Code2]' || char(10) || '1==220 В' || char(10) || '2=~220 В' || char(10) || '[Code3]' || char(10) || '1=Два ввода' || char(10) || '2=Два ввода и секционный', NULL),
    ('Decode', 'Spec.En', '', '[CodeNames]' || char(10) || '0=~Name' || char(10) || '1=Design' || char(10) || '2=Supply voltage' || char(10) || '3=Inputs' || char(10) || '[Code1]' || char(10) || '1=Panel' || char(10) || '2=Wall' || char(10) || '[Code2]' || char(10) || '1==220 V' || char(10) || '2=~220 V' || char(10) || '[Code3]' || char(10) || '1=Two inputs' || char(10) || '2=Two inputs and bus coupler', NULL),
    ('Decode', 'Spec.Ua', '', '[CodeNames]' || char(10) || '0=~Name' || char(10) || '1=Виконання' || char(10) || '2=Напруга живлення' || char(10) || '3=Кількість вводів' || char(10) || '[Code1]' || char(10) || '1=Щитове' || char(10) || '2=Навісне' || char(10) || '[Code2]' || char(10) || '1==220 В' || char(10) || '2=~220 В' || char(10) || '[Code3]' || char(10) || '1=Два вводи' || char(10) || '2=Два вводи і секційний', NULL);

COMMIT;
