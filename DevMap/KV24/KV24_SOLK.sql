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

-- The tabs of the device window, a query list. Written with "~" for a line break and ">" for a tab.
INSERT INTO Storage (Section, "Key", SubKey, Value) VALUES ('MainForm', 'frmMainPgc', '', replace(replace(
    'VisibleTabs~>tsInfo~>>1~>tsWiring~>>0~>tsConfig~>>1~>tsSetting~>>1~>tsLog~>>1~>tsMeasurements~>>1~>tsOscil~>>0',
    '>', char(9)), '~', char(10)));
-- The page trees' node texts (nodes keyed by their page's name) and the type code: character 1
-- the design, 2 the supply voltage, 3 the inputs.
INSERT INTO Storage (Section, "Key", SubKey, Value, Comments) VALUES
    ('Model', 'Version', '', '3', 'raised with every change of this file or of KV24_Base.sql'),
    ('Translations.frmConfig.Ru', 'Strings', '', 'Cfg_AVR_Main=АВР: основные' || char(10) || 'Cfg_AVR_Permits=АВР: разрешения' || char(10) || 'Cfg_AVR_TU=АВР: режимы ТУ' || char(10) || 'Cfg_EL=Журнал событий' || char(10) || 'Cfg_EL_Common=Общие события' || char(10) || 'Cfg_EL_Ready=Готовность' || char(10) || 'Cfg_EL_Run=Пуск' || char(10) || 'Cfg_EL_Work=Срабатывание' || char(10) || 'CFG_EL_DI=Входы' || char(10) || 'CFG_EL_KL=Реле', NULL),
    ('Translations.frmSettings.Ru', 'Strings', '', 'Time_Sets=Выдержки времени' || char(10) || 'Inst_Place=Место установки', NULL),
    ('Translations.frmConfig.En', 'Strings', '', 'Cfg_AVR_Main=Transfer: main' || char(10) || 'Cfg_AVR_Permits=Transfer: permits' || char(10) || 'Cfg_AVR_TU=Transfer: remote control' || char(10) || 'Cfg_EL=Event log' || char(10) || 'Cfg_EL_Common=Basic events' || char(10) || 'Cfg_EL_Ready=Ready' || char(10) || 'Cfg_EL_Run=Start' || char(10) || 'Cfg_EL_Work=Operation' || char(10) || 'CFG_EL_DI=Inputs' || char(10) || 'CFG_EL_KL=Relays', NULL),
    ('Translations.frmSettings.En', 'Strings', '', 'Time_Sets=Time delays' || char(10) || 'Inst_Place=Installation place', NULL),
    ('Translations.frmConfig.Ua', 'Strings', '', 'Cfg_AVR_Main=АВР: основні' || char(10) || 'Cfg_AVR_Permits=АВР: дозволи' || char(10) || 'Cfg_AVR_TU=АВР: режими ТК' || char(10) || 'Cfg_EL=Журнал подій' || char(10) || 'Cfg_EL_Common=Загальні події' || char(10) || 'Cfg_EL_Ready=Готовність' || char(10) || 'Cfg_EL_Run=Пуск' || char(10) || 'Cfg_EL_Work=Спрацювання' || char(10) || 'CFG_EL_DI=Входи' || char(10) || 'CFG_EL_KL=Реле', NULL),
    ('Translations.frmSettings.Ua', 'Strings', '', 'Time_Sets=Витримки часу' || char(10) || 'Inst_Place=Місце встановлення', NULL),
    ('Decode', 'Spec.Ru', '', '[CodeNames]' || char(10) || '0=~Name' || char(10) || '1=Исполнение' || char(10) || '2=Напряжение питания' || char(10) || '3=Число вводов' || char(10) || '[Code1]' || char(10) || '1=Щитовое' || char(10) || '2=Навесное' || char(10) || '[Code2]' || char(10) || '1==220 В' || char(10) || '2=~220 В' || char(10) || '[Code3]' || char(10) || '1=Два ввода' || char(10) || '2=Два ввода и секционный', NULL),
    ('Decode', 'Spec.En', '', '[CodeNames]' || char(10) || '0=~Name' || char(10) || '1=Design' || char(10) || '2=Supply voltage' || char(10) || '3=Inputs' || char(10) || '[Code1]' || char(10) || '1=Panel' || char(10) || '2=Wall' || char(10) || '[Code2]' || char(10) || '1==220 V' || char(10) || '2=~220 V' || char(10) || '[Code3]' || char(10) || '1=Two inputs' || char(10) || '2=Two inputs and bus coupler', NULL),
    ('Decode', 'Spec.Ua', '', '[CodeNames]' || char(10) || '0=~Name' || char(10) || '1=Виконання' || char(10) || '2=Напруга живлення' || char(10) || '3=Кількість вводів' || char(10) || '[Code1]' || char(10) || '1=Щитове' || char(10) || '2=Навісне' || char(10) || '[Code2]' || char(10) || '1==220 В' || char(10) || '2=~220 В' || char(10) || '[Code3]' || char(10) || '1=Два вводи' || char(10) || '2=Два вводи і секційний', NULL);

-- The measurement page and the event log: the channel, output and transfer-scheme state registers (read
-- with 3), the remote-control commands (written with 6), the event record of the log and two stored events
-- for the emulated device, and the rules that turn the state registers into named states, one text per
-- table and language name.
INSERT INTO AddressMap (Name, Address, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('STATE_DIs', 400, 3, 0, 2, 1, 'bit', 'SOLK_DI_Bits', 'Состояние входов', 'Input states', 'Стан входів'),
    ('STATE_KLs', 401, 3, 0, 2, 1, 'bit', 'SOLK_KL_Bits', 'Состояние реле', 'Relay states', 'Стан реле'),
    ('STATE_VDs', 402, 3, 0, 2, 1, 'bit', 'SOLK_VD_Bits', 'Состояние светодиодов', 'LED states', 'Стан світлодіодів'),
    ('STATE_KL1', 403, 3, 0, 2, 1, 'bit', 'SOLK_KL_State', 'Состояние реле KL1', 'Relay KL1 state', 'Стан реле KL1'),
    ('STATE_KL2', 404, 3, 0, 2, 1, 'bit', 'SOLK_KL_State', 'Состояние реле KL2', 'Relay KL2 state', 'Стан реле KL2'),
    ('STATE_KL3', 405, 3, 0, 2, 1, 'bit', 'SOLK_KL_State', 'Состояние реле KL3', 'Relay KL3 state', 'Стан реле KL3'),
    ('STATE_KL4', 406, 3, 0, 2, 1, 'bit', 'SOLK_KL_State', 'Состояние реле KL4', 'Relay KL4 state', 'Стан реле KL4'),
    ('STATE_KL5', 407, 3, 0, 2, 1, 'bit', 'SOLK_KL_State', 'Состояние реле KL5', 'Relay KL5 state', 'Стан реле KL5'),
    ('STATE_KL6', 408, 3, 0, 2, 1, 'bit', 'SOLK_KL_State', 'Состояние реле KL6', 'Relay KL6 state', 'Стан реле KL6'),
    ('STATE_AVR_Basic', 409, 3, 0, 2, 2, 'none', '', 'Общее состояние АВР', 'Transfer basic state', 'Загальний стан АВР'),
    ('STATE_AVR', 411, 3, 0, 2, 2, 'none', '', 'Состояние АВР', 'Transfer state', 'Стан АВР'),
    ('INFO_EventKvit', 413, 3, 0, 2, 1, 'none', '', 'События для квитирования', 'Events to acknowledge', 'Події для квитування'),
    ('TU_Kvit', 450, 3, 6, 2, 1, 'none', '', 'Квитирование', 'Acknowledge', 'Квитування'),
    ('TU_KL1', 451, 3, 6, 2, 1, 'none', '', 'ТУ реле KL1', 'Relay KL1 command', 'ТК реле KL1'),
    ('TU_KL2', 452, 3, 6, 2, 1, 'none', '', 'ТУ реле KL2', 'Relay KL2 command', 'ТК реле KL2'),
    ('TU_KL3', 453, 3, 6, 2, 1, 'none', '', 'ТУ реле KL3', 'Relay KL3 command', 'ТК реле KL3'),
    ('TU_KL4', 454, 3, 6, 2, 1, 'none', '', 'ТУ реле KL4', 'Relay KL4 command', 'ТК реле KL4'),
    ('TU_KL5', 455, 3, 6, 2, 1, 'none', '', 'ТУ реле KL5', 'Relay KL5 command', 'ТК реле KL5'),
    ('TU_KL6', 456, 3, 6, 2, 1, 'none', '', 'ТУ реле KL6', 'Relay KL6 command', 'ТК реле KL6');
INSERT INTO RegData (RegName, DevSet, DevUst, DevConf, Emul, EmulData, DevUstData) VALUES
    ('STATE_DIs', 0, 0, 0, 1, X'0005', NULL),
    ('STATE_KLs', 0, 0, 0, 1, X'0002', NULL),
    ('STATE_VDs', 0, 0, 0, 1, X'0020', NULL),
    ('STATE_KL1', 0, 0, 0, 1, X'0000', NULL),
    ('STATE_KL2', 0, 0, 0, 1, X'0000', NULL),
    ('STATE_KL3', 0, 0, 0, 1, X'0001', NULL),
    ('STATE_KL4', 0, 0, 0, 1, X'0000', NULL),
    ('STATE_KL5', 0, 0, 0, 1, X'0000', NULL),
    ('STATE_KL6', 0, 0, 0, 1, X'0000', NULL),
    ('STATE_AVR_Basic', 0, 0, 0, 1, X'02000000', NULL),
    ('STATE_AVR', 0, 0, 0, 1, X'10000000', NULL),
    ('INFO_EventKvit', 0, 0, 0, 1, X'0800', NULL),
    ('TU_Kvit', 0, 0, 0, 1, X'0000', NULL),
    ('TU_KL1', 0, 0, 0, 1, X'0000', NULL),
    ('TU_KL2', 0, 0, 0, 1, X'0000', NULL),
    ('TU_KL3', 0, 0, 0, 1, X'0000', NULL),
    ('TU_KL4', 0, 0, 0, 1, X'0000', NULL),
    ('TU_KL5', 0, 0, 0, 1, X'0000', NULL),
    ('TU_KL6', 0, 0, 0, 1, X'0000', NULL);
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua) VALUES
    ('SOLK_DI_Bits', 0, 'BIT_WORDS', 'DI 01', 'DI 01', 'DI 01'),
    ('SOLK_DI_Bits', 1, 'BIT_WORDS', 'DI 02', 'DI 02', 'DI 02'),
    ('SOLK_DI_Bits', 2, 'BIT_WORDS', 'DI 03', 'DI 03', 'DI 03'),
    ('SOLK_DI_Bits', 3, 'BIT_WORDS', 'DI 04', 'DI 04', 'DI 04'),
    ('SOLK_DI_Bits', 4, 'BIT_WORDS', 'DI 05', 'DI 05', 'DI 05'),
    ('SOLK_DI_Bits', 5, 'BIT_WORDS', 'DI 06', 'DI 06', 'DI 06'),
    ('SOLK_DI_Bits', 6, 'BIT_WORDS', 'DI 07', 'DI 07', 'DI 07'),
    ('SOLK_DI_Bits', 7, 'BIT_WORDS', 'DI 08', 'DI 08', 'DI 08'),
    ('SOLK_DI_Bits', 8, 'BIT_WORDS', 'DI 09', 'DI 09', 'DI 09'),
    ('SOLK_DI_Bits', 9, 'BIT_WORDS', 'DI 10', 'DI 10', 'DI 10'),
    ('SOLK_DI_Bits', 10, 'BIT_WORDS', 'DI 11', 'DI 11', 'DI 11'),
    ('SOLK_DI_Bits', 11, 'BIT_WORDS', 'DI 12', 'DI 12', 'DI 12'),
    ('SOLK_DI_Bits', 12, 'BIT_WORDS', 'DI 13', 'DI 13', 'DI 13'),
    ('SOLK_DI_Bits', 13, 'BIT_WORDS', 'DI 14', 'DI 14', 'DI 14'),
    ('SOLK_DI_Bits', 14, 'BIT_WORDS', 'DI 15', 'DI 15', 'DI 15'),
    ('SOLK_KL_Bits', 0, 'BIT_WORDS', 'KL 01', 'KL 01', 'KL 01'),
    ('SOLK_KL_Bits', 1, 'BIT_WORDS', 'KL 02', 'KL 02', 'KL 02'),
    ('SOLK_KL_Bits', 2, 'BIT_WORDS', 'KL 03', 'KL 03', 'KL 03'),
    ('SOLK_KL_Bits', 3, 'BIT_WORDS', 'KL 04', 'KL 04', 'KL 04'),
    ('SOLK_KL_Bits', 4, 'BIT_WORDS', 'KL 05', 'KL 05', 'KL 05'),
    ('SOLK_KL_Bits', 5, 'BIT_WORDS', 'KL 06', 'KL 06', 'KL 06'),
    ('SOLK_KL_Bits', 6, 'BIT_WORDS', 'KL 07', 'KL 07', 'KL 07'),
    ('SOLK_KL_Bits', 7, 'BIT_WORDS', 'KL 08', 'KL 08', 'KL 08'),
    ('SOLK_KL_Bits', 8, 'BIT_WORDS', 'KL 09', 'KL 09', 'KL 09'),
    ('SOLK_VD_Bits', 0, 'BIT_WORDS', 'Питание', 'Power', 'Живлення'),
    ('SOLK_VD_Bits', 1, 'BIT_WORDS', 'Неисправность', 'Fault', 'Несправність'),
    ('SOLK_VD_Bits', 2, 'BIT_WORDS', 'Ввод 1 в работе', 'Input 1 on', 'Ввід 1 у роботі'),
    ('SOLK_VD_Bits', 3, 'BIT_WORDS', 'Ввод 2 в работе', 'Input 2 on', 'Ввід 2 у роботі'),
    ('SOLK_VD_Bits', 4, 'BIT_WORDS', 'Секционный включен', 'Bus coupler on', 'Секційний увімкнено'),
    ('SOLK_VD_Bits', 5, 'BIT_WORDS', 'Готовность АВР', 'Transfer ready', 'Готовність АВР'),
    ('SOLK_VD_Bits', 6, 'BIT_WORDS', 'Готовность ВНР', 'Restoration ready', 'Готовність ВНЖ'),
    ('SOLK_VD_Bits', 7, 'BIT_WORDS', 'Пуск АВР', 'Transfer start', 'Пуск АВР'),
    ('SOLK_VD_Bits', 8, 'BIT_WORDS', 'Автоматический режим', 'Automatic mode', 'Автоматичний режим'),
    ('SOLK_VD_Bits', 9, 'BIT_WORDS', 'Срабатывание АВР1', 'Transfer 1 operated', 'Спрацювання АВР1'),
    ('SOLK_VD_Bits', 10, 'BIT_WORDS', 'Срабатывание АВР2', 'Transfer 2 operated', 'Спрацювання АВР2'),
    ('SOLK_VD_Bits', 11, 'BIT_WORDS', 'Ручной режим', 'Manual mode', 'Ручний режим'),
    ('SOLK_VD_Bits', 12, 'BIT_WORDS', 'Блокировка АВР', 'Transfer blocked', 'Блокування АВР'),
    ('SOLK_VD_Bits', 13, 'BIT_WORDS', 'Требуется квитирование', 'Acknowledge needed', 'Потрібне квитування'),
    ('SOLK_VD_Bits', 14, 'BIT_WORDS', 'Связь', 'Link', 'Зв''язок'),
    ('SOLK_KL_State', 0, 'BIT_WORDS', 'Включено', 'On', 'Увімкнено');
INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES
    ('EventCode', 1, 'Включение питания', 'Power on', 'Увімкнення живлення'),
    ('EventCode', 2, 'Изменение уставок', 'Settings changed', 'Зміна уставок'),
    ('EventCode', 3, 'Изменение конфигурации', 'Configuration changed', 'Зміна конфігурації'),
    ('EventCode', 4, 'Квитирование', 'Acknowledge', 'Квитування'),
    ('EventCode', 5, 'Срабатывание АВР1', 'Transfer 1 operated', 'Спрацювання АВР1'),
    ('EventCode', 6, 'Срабатывание АВР2', 'Transfer 2 operated', 'Спрацювання АВР2'),
    ('EventCode', 7, 'Срабатывание ВНР1', 'Restoration 1 operated', 'Спрацювання ВНЖ1'),
    ('EventCode', 8, 'Срабатывание ВНР2', 'Restoration 2 operated', 'Спрацювання ВНЖ2'),
    ('EventCode', 9, 'Изменение входов', 'Inputs changed', 'Зміна входів'),
    ('EventCode', 10, 'Изменение реле', 'Relays changed', 'Зміна реле');
INSERT INTO TypeNumber (NumName, MinValue, MaxValue, IntPart, realPart, Step, Multiplier, Format) VALUES
    ('LOG_NUM_B', 0, 255, 1, 0, 1, 1, NULL),
    ('LOG_NUM_W', 0, 65535, 2, 0, 1, 1, NULL);
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua) VALUES
    ('EVItem', 'Size', 0, 1, 'num', 'LOG_NUM_B', 'Размер', 'Size', 'Розмір'),
    ('EVItem', 'Reserved', 1, 1, 'num', 'LOG_NUM_B', 'Резерв', 'Reserved', 'Резерв'),
    ('EVItem', 'Count', 2, 2, 'num', 'LOG_NUM_W', 'Номер', 'No.', 'Номер'),
    ('EVItem', 'DateTime', 4, 7, 'none', '', 'Дата и время', 'Date and time', 'Дата і час'),
    ('EVItem', 'Code', 11, 1, 'list', 'EventCode', 'Событие', 'Event', 'Подія'),
    ('EVItem', 'DIValues', 12, 2, 'bit', 'SOLK_DI_Bits', 'Входы', 'Inputs', 'Входи'),
    ('EVItem', 'KLValues', 14, 2, 'bit', 'SOLK_KL_Bits', 'Реле', 'Relays', 'Реле'),
    ('EVItem', 'AVR_Basic', 16, 2, 'bit', 'LE_AVR_Basic', 'АВР общее', 'Transfer basic', 'АВР загальне'),
    ('EVItem', 'AVR_State', 18, 2, 'bit', 'LE_AVR', 'Состояние АВР', 'Transfer state', 'Стан АВР');
INSERT INTO BinData (Section, "Key", Value) VALUES
    ('BinData', 'LogEvents', X'020014001900200014140000011803050A141E0001000500020002001060301900200014140000021803050A152D000500050006000301100E17');
INSERT INTO Storage (Section, "Key", SubKey, Value, Comments) VALUES
    ('EventKvit_Names.Русский', 'Strings', '', '[Options]' || char(10) || 'Ranges=Kvit' || char(10) || '[BitValues_Kvit]' || char(10) || '0=Срабатывание АВР1' || char(10) || '1=Срабатывание АВР2' || char(10) || '3=Неисправность' || char(10) || '[ErrorNames_Kvit]' || char(10) || '0=Нет' || char(10) || '1=Требует квитирования', NULL),
    ('EventKvit_Names.English', 'Strings', '', '[Options]' || char(10) || 'Ranges=Kvit' || char(10) || '[BitValues_Kvit]' || char(10) || '0=Transfer 1 operated' || char(10) || '1=Transfer 2 operated' || char(10) || '3=Fault' || char(10) || '[ErrorNames_Kvit]' || char(10) || '0=No' || char(10) || '1=Needs acknowledgement', NULL),
    ('EventKvit_Names.Українська', 'Strings', '', '[Options]' || char(10) || 'Ranges=Kvit' || char(10) || '[BitValues_Kvit]' || char(10) || '0=Спрацювання АВР1' || char(10) || '1=Спрацювання АВР2' || char(10) || '3=Несправність' || char(10) || '[ErrorNames_Kvit]' || char(10) || '0=Ні' || char(10) || '1=Потребує квитування', NULL),
    ('AVR_Common_Names.Русский', 'Strings', '', '[Options]' || char(10) || 'Ranges=State,Mode' || char(10) || '[BitValues_State]' || char(10) || '0,1=Состояние схемы' || char(10) || '[ErrorNames_State]' || char(10) || '0=Исходное' || char(10) || '1=Готовность' || char(10) || '2=Пуск' || char(10) || '3=Работа' || char(10) || '[BitValues_Mode]' || char(10) || '4=Режим' || char(10) || '[ErrorNames_Mode]' || char(10) || '0=Автоматический' || char(10) || '1=Ручной', NULL),
    ('AVR_Common_Names.English', 'Strings', '', '[Options]' || char(10) || 'Ranges=State,Mode' || char(10) || '[BitValues_State]' || char(10) || '0,1=Scheme state' || char(10) || '[ErrorNames_State]' || char(10) || '0=Initial' || char(10) || '1=Ready' || char(10) || '2=Start' || char(10) || '3=Operating' || char(10) || '[BitValues_Mode]' || char(10) || '4=Mode' || char(10) || '[ErrorNames_Mode]' || char(10) || '0=Automatic' || char(10) || '1=Manual', NULL),
    ('AVR_Common_Names.Українська', 'Strings', '', '[Options]' || char(10) || 'Ranges=State,Mode' || char(10) || '[BitValues_State]' || char(10) || '0,1=Стан схеми' || char(10) || '[ErrorNames_State]' || char(10) || '0=Вихідний' || char(10) || '1=Готовність' || char(10) || '2=Пуск' || char(10) || '3=Робота' || char(10) || '[BitValues_Mode]' || char(10) || '4=Режим' || char(10) || '[ErrorNames_Mode]' || char(10) || '0=Автоматичний' || char(10) || '1=Ручний', NULL),
    ('AVR_Simple_Names.Русский', 'Strings', '', '[Options]' || char(10) || 'Ranges=AVR' || char(10) || '[BitValues_AVR]' || char(10) || '0=Готовность АВР1' || char(10) || '1=Готовность АВР2' || char(10) || '2=Пуск АВР1' || char(10) || '3=Пуск АВР2' || char(10) || '[ErrorNames_AVR]' || char(10) || '0=Нет' || char(10) || '1=Да', NULL),
    ('AVR_Simple_Names.English', 'Strings', '', '[Options]' || char(10) || 'Ranges=AVR' || char(10) || '[BitValues_AVR]' || char(10) || '0=Transfer 1 ready' || char(10) || '1=Transfer 2 ready' || char(10) || '2=Transfer 1 start' || char(10) || '3=Transfer 2 start' || char(10) || '[ErrorNames_AVR]' || char(10) || '0=No' || char(10) || '1=Yes', NULL),
    ('AVR_Simple_Names.Українська', 'Strings', '', '[Options]' || char(10) || 'Ranges=AVR' || char(10) || '[BitValues_AVR]' || char(10) || '0=Готовність АВР1' || char(10) || '1=Готовність АВР2' || char(10) || '2=Пуск АВР1' || char(10) || '3=Пуск АВР2' || char(10) || '[ErrorNames_AVR]' || char(10) || '0=Ні' || char(10) || '1=Так', NULL);

-- The default settings: a settings file's text (the device line, then every settings register in address
-- order, its two bytes low byte first) holding the factory values.
INSERT INTO Storage (Section, "Key", SubKey, Value, Comments)
SELECT 'DefConfig_DevUst', 'setDefValues', '',
       'KV24-SOLK|211' || char(13) || char(10) || group_concat(Line, char(13) || char(10)), 'default settings'
FROM (SELECT r.RegName || '=$' || substr(hex(r.DevUstData), 3, 2) || substr(hex(r.DevUstData), 1, 2) AS Line
      FROM RegData r JOIN AddressMap a ON a.Name = r.RegName
      WHERE r.DevUst = 1 AND length(r.DevUstData) = 2
      ORDER BY a.Address);

COMMIT;
