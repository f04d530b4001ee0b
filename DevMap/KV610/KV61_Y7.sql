-- The KV61-Y7 tap-changer controller: its registers, types, emulation values, settings image and the
-- texts of its windows (the map's language table). The register map of this model is not published: the
-- addresses below stand in for it (identification from 0, configuration from 32, the two voltage
-- channels' settings from 64 and 80) until the relay's own map is confirmed.
PRAGMA encoding = 'UTF-8';
BEGIN TRANSACTION;
-- Raised with every change to the model's texts, so that copies in the data folder take the new rows.
INSERT INTO Storage (Section, "Key", Value) VALUES ('Model', 'Version', '4');

CREATE TABLE Language (
    DevName     VARCHAR(50),
    FormName    VARCHAR(50) NOT NULL,
    ElementName VARCHAR(50) NOT NULL,
    Name        VARCHAR(50) NOT NULL,
    Type        VARCHAR(15) NOT NULL DEFAULT 'string',
    Ru          TEXT,
    En          TEXT,
    Ua          TEXT
);

INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('INFO_DEVNAME', 0, -1, 3, 16, 2, 8, 'str', '', 'Наименование устройства', 'Device name', 'Найменування пристрою'),
    ('INFO_COD', 8, -1, 3, 16, 2, 4, 'str', '', 'Спецификация', 'Specification', 'Специфікація'),
    ('INFO_SN', 12, -1, 3, 16, 2, 2, 'num', 'tnSN', 'Заводской номер', 'Serial number', 'Заводський номер'),
    ('INFO_VERPO', 14, -1, 3, 16, 2, 1, 'num', 'tnVer', 'Версия ПО', 'Firmware version', 'Версія ПЗ'),
    ('SET_PSWD', 16, -1, 3, 16, 2, 2, 'none', '', 'Пароль', 'Password', 'Пароль'),
    ('CONFIG_KTN1', 32, -1, 3, 16, 2, 1, 'num', 'tnKTN', 'Коэффициент ТН 1U', 'VT ratio 1U', 'Коефіцієнт ТН 1U'),
    ('CONFIG_KTT1', 33, -1, 3, 16, 2, 1, 'num', 'tnKTT', 'Коэффициент ТТ 1U', 'CT ratio 1U', 'Коефіцієнт ТС 1U'),
    ('CONFIG_I1', 34, -1, 3, 16, 2, 1, 'list', 'lstInom', 'Номинальный ток 1U', 'Rated current 1U', 'Номінальний струм 1U'),
    ('CONFIG_KTN2', 35, -1, 3, 16, 2, 1, 'num', 'tnKTN', 'Коэффициент ТН 2U', 'VT ratio 2U', 'Коефіцієнт ТН 2U'),
    ('CONFIG_KTT2', 36, -1, 3, 16, 2, 1, 'num', 'tnKTT', 'Коэффициент ТТ 2U', 'CT ratio 2U', 'Коефіцієнт ТС 2U'),
    ('CONFIG_I2', 37, -1, 3, 16, 2, 1, 'list', 'lstInom', 'Номинальный ток 2U', 'Rated current 2U', 'Номінальний струм 2U'),
    ('CONFIG_DIDemp', 38, -1, 3, 16, 2, 1, 'num', 'tnDIDemp', 'Время подавления дребезга DI, мс', 'Input debounce, ms', 'Час придушення брязкоту DI, мс'),
    ('CONFIG_TimeSet', 39, -1, 3, 16, 2, 1, 'list', 'lstNoYes', 'Синхронизация времени по DI 05', 'Clock set by DI 05', 'Синхронізація часу по DI 05'),
    ('CONFIG_DI1Inv', 40, -1, 3, 16, 2, 1, 'list', 'lstInv', 'Инверсия DI 01', 'DI 01 inversion', 'Інверсія DI 01'),
    ('CONFIG_DI2Inv', 41, -1, 3, 16, 2, 1, 'list', 'lstInv', 'Инверсия DI 02', 'DI 02 inversion', 'Інверсія DI 02'),
    ('CONFIG_DI3Inv', 42, -1, 3, 16, 2, 1, 'list', 'lstInv', 'Инверсия DI 03', 'DI 03 inversion', 'Інверсія DI 03'),
    ('CONFIG_DI4Inv', 43, -1, 3, 16, 2, 1, 'list', 'lstInv', 'Инверсия DI 04', 'DI 04 inversion', 'Інверсія DI 04'),
    ('CONFIG_DI5Inv', 44, -1, 3, 16, 2, 1, 'list', 'lstInv', 'Инверсия DI 05', 'DI 05 inversion', 'Інверсія DI 05'),
    ('CONFIG_RPNMode', 45, -1, 3, 16, 2, 1, 'list', 'lstRPNMode', 'Режим управления РПН', 'Tap changer control mode', 'Режим керування РПН'),
    ('CONFIG_CntrlChanel', 46, -1, 3, 16, 2, 1, 'list', 'lstCntrlChanel', 'Канал регулирования', 'Control channel', 'Канал регулювання'),
    ('CONFIG_DI6DI7Work', 47, -1, 3, 16, 2, 1, 'list', 'lstNoYes', 'Прибавить/убавить по DI 06, DI 07', 'Raise/lower by DI 06, DI 07', 'Додати/зменшити по DI 06, DI 07'),
    ('CONFIG_DIKvit', 48, -1, 3, 16, 2, 1, 'list', 'lstNoYes', 'Квитирование по DI 09', 'Acknowledgement by DI 09', 'Квитування по DI 09'),
    ('CONFIG_RPNCntrl', 49, -1, 3, 16, 2, 1, 'list', 'lstNoYes', 'Контроль исправности привода', 'Drive supervision', 'Контроль справності приводу'),
    ('CONFIG_RPNCount', 50, -1, 3, 16, 2, 1, 'num', 'tnCount', 'Счётчик переключений', 'Switching counter', 'Лічильник перемикань'),
    ('CONFIG_RPNCountMax', 51, -1, 3, 16, 2, 1, 'num', 'tnCount', 'Ресурс переключений', 'Switching life', 'Ресурс перемикань'),
    ('CONFIG_SensorLogic', 52, -1, 3, 16, 2, 1, 'list', 'lstSensorLogic', 'Логический датчик положения', 'Logical position sensor', 'Логічний датчик положення'),
    ('CONFIG_SensorLogicPosition', 53, -1, 3, 16, 2, 1, 'num', 'tnSteps', 'Начальное положение', 'First position', 'Початкове положення'),
    ('CONFIG_RPNSteps', 54, -1, 3, 16, 2, 1, 'num', 'tnSteps', 'Число положений РПН', 'Tap positions', 'Кількість положень РПН'),
    ('CONFIG_SensorPhisic', 55, -1, 3, 16, 2, 1, 'list', 'lstSensorPhisic', 'Физический датчик положения', 'Physical position sensor', 'Фізичний датчик положення');

-- The settings of the two voltage channels: the same fourteen registers, 1U from 64 and 2U from 80.
CREATE TEMP TABLE y7_settings (Pos INTEGER, Suffix TEXT, TypeName TEXT, ValueType TEXT, Ru TEXT, En TEXT, Ua TEXT, Emul BLOB);
INSERT INTO y7_settings VALUES
    (0, 'U0', 'tnU0', 'num', 'Уставка напряжения', 'Voltage setting', 'Уставка напруги', X'03E8'),
    (1, 'Zone', 'tnZone', 'num', 'Зона нечувствительности, %', 'Dead band, %', 'Зона нечутливості, %', X'000F'),
    (2, 'TWork', 'tnT600', 'num', 'Время срабатывания, с', 'Operating time, s', 'Час спрацювання, с', X'003C'),
    (3, 'TChange', 'tnT600', 'num', 'Время переключения, с', 'Switching time, s', 'Час перемикання, с', X'000A'),
    (4, 'IComp', 'tnIComp', 'num', 'Токовая компенсация, %', 'Current compensation, %', 'Струмова компенсація, %', X'0000'),
    (5, 'K', 'tnK', 'num', 'Коэффициент компенсации', 'Compensation factor', 'Коефіцієнт компенсації', X'0064'),
    (6, 'RTB', 'lstOffOn', 'list', 'Блокировка по току', 'Current blocking', 'Блокування за струмом', X'0001'),
    (7, 'IRTB_1', 'tnIRTB1', 'num', 'Ток блокировки (1 А), А', 'Blocking current (1 A), A', 'Струм блокування (1 А), А', X'0064'),
    (8, 'IRTB_5', 'tnIRTB5', 'num', 'Ток блокировки (5 А), А', 'Blocking current (5 A), A', 'Струм блокування (5 А), А', X'0032'),
    (9, 'TRepeat', 'tnT600', 'num', 'Время повтора, с', 'Repeat time, s', 'Час повтору, с', X'001E'),
    (10, 'NRepeat', 'tnNRepeat', 'num', 'Число повторов', 'Repeats', 'Кількість повторів', X'0003'),
    (11, 'TAccel', 'tnT600', 'num', 'Время ускорения, с', 'Acceleration time, s', 'Час прискорення, с', X'0005'),
    (12, 'Umin', 'tnUmin', 'num', 'Блокировка по Umin, В', 'Umin blocking, V', 'Блокування по Umin, В', X'0320'),
    (13, 'UminAccel', 'tnUmin', 'num', 'Ускорение по Umin, В', 'Umin acceleration, V', 'Прискорення по Umin, В', X'0352');
INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua)
SELECT 'SETTINGS_' || c.Chan || '_' || s.Suffix, c.Base + s.Pos, -1, 3, 16, 2, 1, s.ValueType, s.TypeName,
       s.Ru || ' ' || c.Chan, s.En || ' ' || c.Chan, s.Ua || ' ' || c.Chan
FROM y7_settings s, (SELECT '1U' AS Chan, 64 AS Base UNION ALL SELECT '2U', 80) c
ORDER BY c.Base, s.Pos;

INSERT INTO TypeNumber (NumName, MinValue, MaxValue, IntPart, realPart, Step, Multiplier, Format) VALUES
    ('tnSN', 0, 99999999, 4, 0, 1, 1, NULL),
    ('tnVer', 0, 65535, 2, 0, 1, 0.01, '%.2f'),
    ('tnKTN', 1, 10000, 2, 0, 1, 1, NULL),
    ('tnKTT', 1, 5000, 2, 0, 1, 1, NULL),
    ('tnDIDemp', 0, 1000, 2, 0, 1, 1, NULL),
    ('tnCount', 0, 65535, 2, 0, 1, 1, NULL),
    ('tnSteps', 1, 35, 2, 0, 1, 1, NULL),
    ('tnU0', 800, 1200, 2, 0, 1, 0.1, '%.1f'),
    ('tnZone', 5, 50, 2, 0, 1, 0.1, '%.1f'),
    ('tnT600', 1, 600, 2, 0, 1, 1, NULL),
    ('tnIComp', 0, 20, 2, 0, 1, 1, NULL),
    ('tnK', 0, 200, 2, 0, 1, 0.01, '%.2f'),
    ('tnIRTB1', 10, 200, 2, 0, 1, 0.01, '%.2f'),
    ('tnIRTB5', 5, 100, 2, 0, 1, 0.1, '%.1f'),
    ('tnNRepeat', 0, 10, 2, 0, 1, 1, NULL),
    ('tnUmin', 500, 1000, 2, 0, 1, 0.1, '%.1f');

INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES
    ('lstInom', 0, '1 А', '1 A', '1 А'), ('lstInom', 1, '5 А', '5 A', '5 А'),
    ('lstInv', 0, 'Прямой', 'Direct', 'Прямий'), ('lstInv', 1, 'Инверсный', 'Inverted', 'Інверсний'),
    ('lstNoYes', 0, 'Нет', 'No', 'Ні'), ('lstNoYes', 1, 'Да', 'Yes', 'Так'),
    ('lstRPNMode', 0, 'Ручной', 'Manual', 'Ручний'), ('lstRPNMode', 1, 'Автоматический', 'Automatic', 'Автоматичний'),
    ('lstRPNMode', 2, 'Дистанционный', 'Remote', 'Дистанційний'),
    ('lstCntrlChanel', 0, '1U', '1U', '1U'), ('lstCntrlChanel', 1, '2U', '2U', '2U'),
    ('lstCntrlChanel', 2, '1U и 2U', '1U and 2U', '1U і 2U'), ('lstCntrlChanel', 3, 'Авто', 'Auto', 'Авто'),
    ('lstCntrlChanel', 4, 'По DI5', 'By DI5', 'По DI5'),
    ('lstSensorLogic', 0, 'Нет', 'None', 'Немає'), ('lstSensorLogic', 1, 'BCD', 'BCD', 'BCD'),
    ('lstSensorLogic', 2, 'Логометр', 'Ratio meter', 'Логометр'),
    ('lstSensorPhisic', 0, 'Нет', 'None', 'Немає'), ('lstSensorPhisic', 1, 'Логометр', 'Ratio meter', 'Логометр'),
    ('lstOffOn', 0, 'Выкл.', 'Off', 'Вимк.'), ('lstOffOn', 1, 'Вкл.', 'On', 'Увімк.');

-- The measurement page's registers from 256: input, relay and LED states, the device condition words, the
-- two tap positions, the measured values and the clock; the remote-control coils from 0x3000. Bit b of a
-- state or condition register is bit b of its big-endian word.
CREATE TEMP TABLE y7_bits (BinName TEXT, Bit INTEGER, Ru TEXT, En TEXT, Ua TEXT);
INSERT INTO y7_bits
WITH RECURSIVE bit(b) AS (SELECT 0 UNION ALL SELECT b + 1 FROM bit WHERE b < 15)
SELECT 'bfDI', b, printf('DI %02d', b + 1), printf('DI %02d', b + 1), printf('DI %02d', b + 1) FROM bit
UNION ALL SELECT 'bfKL', b, printf('KL %02d', b + 1), printf('KL %02d', b + 1), printf('KL %02d', b + 1) FROM bit
UNION ALL SELECT 'bfVD', b, printf('VD %02d', b + 1), printf('VD %02d', b + 1), printf('VD %02d', b + 1) FROM bit;
INSERT INTO y7_bits VALUES
    ('bfDev', 0, 'Питание в норме', 'Supply normal', 'Живлення в нормі'),
    ('bfDev', 1, 'Самодиагностика в норме', 'Self-test passed', 'Самодіагностика в нормі'),
    ('bfDev', 2, 'Часы установлены', 'Clock set', 'Годинник встановлено'),
    ('bfDev', 3, 'Связь с датчиком', 'Sensor connected', 'Зв''язок з датчиком'),
    ('bfDev', 4, 'Датчик положения исправен', 'Position sensor sound', 'Датчик положення справний'),
    ('bfDev', 5, 'Привод исправен', 'Drive sound', 'Привід справний'),
    ('bfDev', 6, 'Режим ручной', 'Manual mode', 'Режим ручний'),
    ('bfDev', 7, 'Режим автоматический', 'Automatic mode', 'Режим автоматичний'),
    ('bfDev', 8, 'Режим дистанционный', 'Remote mode', 'Режим дистанційний'),
    ('bfDev', 9, 'Регулирование по 1U', 'Control by 1U', 'Регулювання по 1U'),
    ('bfDev', 10, 'Регулирование по 2U', 'Control by 2U', 'Регулювання по 2U'),
    ('bfDev', 11, 'Прибавить', 'Raising', 'Додати'),
    ('bfDev', 12, 'Убавить', 'Lowering', 'Зменшити'),
    ('bfDev', 13, 'Ускорение', 'Acceleration', 'Прискорення'),
    ('bfDev', 14, 'Уставки по умолчанию', 'Factory settings', 'Уставки за замовчуванням'),
    ('bfDev', 15, 'Ресурс переключений исчерпан', 'Switching life used up', 'Ресурс перемикань вичерпано'),
    ('bfBlock', 0, 'Блокировка по току 1U', 'Current blocking 1U', 'Блокування за струмом 1U'),
    ('bfBlock', 1, 'Блокировка по току 2U', 'Current blocking 2U', 'Блокування за струмом 2U'),
    ('bfBlock', 2, 'Блокировка по Umin 1U', 'Umin blocking 1U', 'Блокування по Umin 1U'),
    ('bfBlock', 3, 'Блокировка по Umin 2U', 'Umin blocking 2U', 'Блокування по Umin 2U'),
    ('bfBlock', 4, 'Неисправность привода', 'Drive fault', 'Несправність приводу'),
    ('bfBlock', 5, 'Неисправность датчика положения', 'Position sensor fault', 'Несправність датчика положення'),
    ('bfBlock', 6, 'Крайнее положение прибавить', 'Top position', 'Крайнє положення додати'),
    ('bfBlock', 7, 'Крайнее положение убавить', 'Bottom position', 'Крайнє положення зменшити'),
    ('bfBlock', 8, 'Превышено число повторов', 'Repeats exceeded', 'Перевищено кількість повторів'),
    ('bfBlock', 9, 'Блокировка по DI', 'Blocked by input', 'Блокування по DI'),
    ('bfBlock', 10, 'Несоответствие положений', 'Positions disagree', 'Невідповідність положень'),
    ('bfBlock', 11, 'Самопроизвольное переключение', 'Unsolicited switching', 'Самовільне перемикання'),
    ('bfBlock', 12, 'Обрыв цепи ТН 1U', 'VT circuit open 1U', 'Обрив кола ТН 1U'),
    ('bfBlock', 13, 'Обрыв цепи ТН 2U', 'VT circuit open 2U', 'Обрив кола ТН 2U'),
    ('bfBlock', 14, 'Ресурс переключений исчерпан', 'Switching life used up', 'Ресурс перемикань вичерпано'),
    ('bfBlock', 15, 'Неисправность устройства', 'Device fault', 'Несправність пристрою'),
    ('bfReset', 0, 'Неисправность привода', 'Drive fault', 'Несправність приводу'),
    ('bfReset', 1, 'Неисправность датчика положения', 'Position sensor fault', 'Несправність датчика положення'),
    ('bfReset', 2, 'Превышено число повторов', 'Repeats exceeded', 'Перевищено кількість повторів'),
    ('bfReset', 3, 'Несоответствие положений', 'Positions disagree', 'Невідповідність положень'),
    ('bfReset', 4, 'Самопроизвольное переключение', 'Unsolicited switching', 'Самовільне перемикання'),
    ('bfReset', 5, 'Переключение не выполнено', 'Switching not done', 'Перемикання не виконано'),
    ('bfReset', 6, 'Обрыв цепи ТН 1U', 'VT circuit open 1U', 'Обрив кола ТН 1U'),
    ('bfReset', 7, 'Обрыв цепи ТН 2U', 'VT circuit open 2U', 'Обрив кола ТН 2U'),
    ('bfReset', 8, 'Выход напряжения из зоны 1U', 'Voltage out of band 1U', 'Вихід напруги із зони 1U'),
    ('bfReset', 9, 'Выход напряжения из зоны 2U', 'Voltage out of band 2U', 'Вихід напруги із зони 2U'),
    ('bfReset', 10, 'Блокировка по току', 'Current blocking', 'Блокування за струмом'),
    ('bfReset', 11, 'Блокировка по Umin', 'Umin blocking', 'Блокування по Umin'),
    ('bfReset', 12, 'Ресурс переключений исчерпан', 'Switching life used up', 'Ресурс перемикань вичерпано'),
    ('bfReset', 13, 'Потеря питания', 'Supply lost', 'Втрата живлення'),
    ('bfReset', 14, 'Сброс часов', 'Clock reset', 'Скидання годинника'),
    ('bfReset', 15, 'Неисправность устройства', 'Device fault', 'Несправність пристрою');
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
SELECT BinName, Bit, 'lstOffOn', Ru, En, Ua FROM y7_bits ORDER BY rowid;
DROP TABLE y7_bits;

INSERT INTO TypeNumber (NumName, MinValue, MaxValue, IntPart, realPart, Step, Multiplier, Format) VALUES
    ('tnPosition', 0, 35, 2, 0, 1, 1, NULL),
    ('tnMeas', 0, 65535, 2, 0, 1, 0.01, '%.2f');

INSERT INTO AddressMap (Name, Address, ChanelIndex, FuncRead, FuncWrite, Size, Count, ValueType, TypeName, Ru, En, Ua) VALUES
    ('MEAS_DI', 256, -1, 3, 0, 2, 1, 'bit', 'bfDI', 'Состояние входов', 'Input states', 'Стан входів'),
    ('MEAS_KL', 257, -1, 3, 0, 2, 1, 'bit', 'bfKL', 'Состояние реле', 'Relay states', 'Стан реле'),
    ('MEAS_VD', 258, -1, 3, 0, 2, 1, 'bit', 'bfVD', 'Состояние светодиодов', 'LED states', 'Стан світлодіодів'),
    ('MEAS_Dev', 259, -1, 3, 0, 2, 1, 'bit', 'bfDev', 'Состояние устройства', 'Device condition', 'Стан пристрою'),
    ('MEAS_Block', 260, -1, 3, 0, 2, 1, 'bit', 'bfBlock', 'Состояние блокировок', 'Blockings', 'Стан блокувань'),
    ('MEAS_Reset', 261, -1, 3, 0, 2, 1, 'bit', 'bfReset', 'События для квитирования', 'Events to acknowledge', 'Події для квитування'),
    ('MEAS_Log', 262, -1, 3, 0, 2, 1, 'num', 'tnPosition', 'Логическое положение', 'Logical position', 'Логічне положення'),
    ('MEAS_Phis', 263, -1, 3, 0, 2, 1, 'num', 'tnPosition', 'Физическое положение', 'Physical position', 'Фізичне положення'),
    ('MEAS_U1', 264, -1, 3, 0, 2, 1, 'num', 'tnMeas', 'U1', 'U1', 'U1'),
    ('MEAS_I1', 265, -1, 3, 0, 2, 1, 'num', 'tnMeas', 'I1', 'I1', 'I1'),
    ('MEAS_U2', 266, -1, 3, 0, 2, 1, 'num', 'tnMeas', 'U2', 'U2', 'U2'),
    ('MEAS_I2', 267, -1, 3, 0, 2, 1, 'num', 'tnMeas', 'I2', 'I2', 'I2'),
    ('Meas_DateTime_YearMonth', 272, -1, 3, 16, 2, 1, 'none', '', 'Год, месяц', 'Year, month', 'Рік, місяць'),
    ('Meas_DateTime_DayHour', 273, -1, 3, 16, 2, 1, 'none', '', 'День, час', 'Day, hour', 'День, година'),
    ('Meas_DateTime_MinSec', 274, -1, 3, 16, 2, 1, 'none', '', 'Минуты, секунды', 'Minutes, seconds', 'Хвилини, секунди'),
    ('Meas_DateTime_Milisec', 275, -1, 3, 16, 2, 1, 'none', '', 'Миллисекунды', 'Milliseconds', 'Мілісекунди'),
    ('TU_KL1', 12288, -1, 1, 5, 2, 1, 'none', '', 'ТУ KL 01', 'Command KL 01', 'ТК KL 01'),
    ('TU_KL2', 12289, -1, 1, 5, 2, 1, 'none', '', 'ТУ KL 02', 'Command KL 02', 'ТК KL 02'),
    ('TU_Kvit', 12304, -1, 1, 5, 2, 1, 'none', '', 'ТУ квитирование', 'Acknowledge command', 'ТК квитування');

-- The emulated relay; the configuration and both channels' settings are the whole settings, with the
-- emulated values as the factory values.
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst) VALUES
    ('INFO_DEVNAME', X'4B5636312D5937202020202020202020', 1, NULL, 0),
    ('INFO_COD', X'3731323030303031', 1, NULL, 0),
    ('INFO_SN', X'0001E240', 1, NULL, 0),
    ('INFO_VERPO', X'007B', 1, NULL, 0),
    ('SET_PSWD', X'00000007', 1, NULL, 0),
    ('CONFIG_KTN1', X'0064', 1, NULL, 1),
    ('CONFIG_KTT1', X'0028', 1, NULL, 1),
    ('CONFIG_I1', X'0000', 1, NULL, 1),
    ('CONFIG_KTN2', X'0064', 1, NULL, 1),
    ('CONFIG_KTT2', X'0028', 1, NULL, 1),
    ('CONFIG_I2', X'0001', 1, NULL, 1),
    ('CONFIG_DIDemp', X'0014', 1, NULL, 1),
    ('CONFIG_TimeSet', X'0001', 1, NULL, 1),
    ('CONFIG_DI1Inv', X'0000', 1, NULL, 1),
    ('CONFIG_DI2Inv', X'0000', 1, NULL, 1),
    ('CONFIG_DI3Inv', X'0000', 1, NULL, 1),
    ('CONFIG_DI4Inv', X'0000', 1, NULL, 1),
    ('CONFIG_DI5Inv', X'0000', 1, NULL, 1),
    ('CONFIG_RPNMode', X'0002', 1, NULL, 1),
    ('CONFIG_CntrlChanel', X'0004', 1, NULL, 1),
    ('CONFIG_DI6DI7Work', X'0001', 1, NULL, 1),
    ('CONFIG_DIKvit', X'0001', 1, NULL, 1),
    ('CONFIG_RPNCntrl', X'0000', 1, NULL, 1),
    ('CONFIG_RPNCount', X'0000', 1, NULL, 1),
    ('CONFIG_RPNCountMax', X'2710', 1, NULL, 1),
    ('CONFIG_SensorLogic', X'0001', 1, NULL, 1),
    ('CONFIG_SensorLogicPosition', X'0001', 1, NULL, 1),
    ('CONFIG_RPNSteps', X'0013', 1, NULL, 1),
    ('CONFIG_SensorPhisic', X'0001', 1, NULL, 1);
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst)
SELECT 'SETTINGS_' || c.Chan || '_' || s.Suffix, s.Emul, 1, NULL, 1
FROM y7_settings s, (SELECT '1U' AS Chan UNION ALL SELECT '2U') c;
INSERT INTO RegData (RegName, EmulData, Emul, DevUstData, DevUst) VALUES
    ('MEAS_DI', X'2A00', 1, NULL, 0),
    ('MEAS_KL', X'0002', 1, NULL, 0),
    ('MEAS_VD', X'0001', 1, NULL, 0),
    ('MEAS_Dev', X'0009', 1, NULL, 0),
    ('MEAS_Block', X'0000', 1, NULL, 0),
    ('MEAS_Reset', X'0000', 1, NULL, 0),
    ('MEAS_Log', X'0007', 1, NULL, 0),
    ('MEAS_Phis', X'0007', 1, NULL, 0),
    ('MEAS_U1', X'2710', 1, NULL, 0),
    ('MEAS_I1', X'0064', 1, NULL, 0),
    ('MEAS_U2', X'2710', 1, NULL, 0),
    ('MEAS_I2', X'0064', 1, NULL, 0),
    ('Meas_DateTime_YearMonth', X'1E01', 1, NULL, 0),
    ('Meas_DateTime_DayHour', X'0100', 1, NULL, 0),
    ('Meas_DateTime_MinSec', X'0000', 1, NULL, 0),
    ('Meas_DateTime_Milisec', X'0000', 1, NULL, 0),
    ('TU_KL1', X'0000', 0, NULL, 0),
    ('TU_KL2', X'0000', 0, NULL, 0),
    ('TU_Kvit', X'0000', 0, NULL, 0);
UPDATE RegData SET DevUstData = EmulData WHERE DevUst = 1;
DROP TABLE y7_settings;

-- The three journals read with the relay's own functions: one record of each as the journal pages
-- decode it (the date and time and the event's value are decoded by the pages themselves).
INSERT INTO TypeNumber (NumName, MinValue, MaxValue, IntPart, realPart, Step, Multiplier, Format) VALUES
    ('tnLogU', 0, 65535, 2, 0, 1, 0.1, '%.1f');
INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES
    ('lstY7Alarm', 1, 'Недопустимое напряжение', 'Voltage out of range', 'Неприпустима напруга'),
    ('lstY7Alarm', 2, 'Отказ привода', 'Drive failure', 'Відмова приводу'),
    ('lstY7Event', 1, 'Включение', 'Power on', 'Увімкнення'),
    ('lstY7Event', 2, 'Отключение', 'Power off', 'Вимкнення'),
    ('lstY7Event', 6, 'Квитирование', 'Acknowledgement', 'Квитування'),
    ('lstY7Event', 12, 'Перевод часов', 'Clock change', 'Переведення годинника'),
    ('flstDirection', 1, 'Прибавить', 'Raise', 'Додати'),
    ('flstDirection', 2, 'Убавить', 'Lower', 'Зменшити'),
    ('flstRPNMode', 0, 'Ручной', 'Manual', 'Ручний'),
    ('flstRPNMode', 1, 'Авто', 'Auto', 'Авто'),
    ('flstSummerDate', 0, 'Зимнее время', 'Winter time', 'Зимовий час'),
    ('flstSummerDate', 1, 'Летнее время', 'Summer time', 'Літній час');
INSERT INTO TypeStructur (StrucrurName, Name, "Offset", Size, ValueType, TypeName, Ru, En, Ua) VALUES
    ('sAlarmLog', 'DateTime', 0, 8, 'none', '-', 'Дата и время', 'Date and time', 'Дата і час'),
    ('sAlarmLog', 'Code', 8, 2, 'list', 'lstY7Alarm', 'Авария', 'Alarm', 'Аварія'),
    ('sAlarmLog', 'U1', 10, 2, 'num', 'tnLogU', 'U1, В', 'U1, V', 'U1, В'),
    ('sAlarmLog', 'U2', 12, 2, 'num', 'tnLogU', 'U2, В', 'U2, V', 'U2, В'),
    ('sAlarmLog', 'Position', 14, 2, 'num', 'tnPosition', 'Положение', 'Position', 'Положення'),
    ('sAlarmLog', '_Reserve', 16, 15, 'none', '', 'Резерв', 'Reserve', 'Резерв'),
    ('sEventLog', 'DateTime', 0, 8, 'none', '-', 'Дата и время', 'Date and time', 'Дата і час'),
    ('sEventLog', 'Code', 8, 2, 'list', 'lstY7Event', 'Событие', 'Event', 'Подія'),
    ('sEventLog', 'Value', 10, 2, 'none', '-', 'Значение', 'Value', 'Значення'),
    ('sEventLog', '_Reserve', 12, 3, 'none', '', 'Резерв', 'Reserve', 'Резерв'),
    ('sSwitchLog', 'DateTime', 0, 8, 'none', '-', 'Дата и время', 'Date and time', 'Дата і час'),
    ('sSwitchLog', 'Direction', 8, 1, 'list', 'flstDirection', 'Направление', 'Direction', 'Напрямок'),
    ('sSwitchLog', 'RPN', 9, 1, 'list', 'flstRPNMode', 'Режим', 'Mode', 'Режим'),
    ('sSwitchLog', 'PosBefore', 10, 2, 'num', 'tnPosition', 'Положение до', 'Position before', 'Положення до'),
    ('sSwitchLog', 'PosAfter', 12, 2, 'num', 'tnPosition', 'Положение после', 'Position after', 'Положення після'),
    ('sSwitchLog', '_Reserve', 14, 17, 'none', '', 'Резерв', 'Reserve', 'Резерв');
INSERT INTO Language (FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('TfrmpgcLog', 'tsLogAlarmTable', 'Caption', 'Журнал аварий', 'Alarm journal', 'Журнал аварій'),
    ('TfrmpgcLog', 'tsLogEventTable', 'Caption', 'Журнал событий', 'Event journal', 'Журнал подій'),
    ('TfrmpgcLog', 'tsLogSwitchTable', 'Caption', 'Журнал переключений', 'Switching journal', 'Журнал перемикань');

-- The window, its pages and its status bar.
INSERT INTO Language (FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('TfrmKV61Y7', 'sb', 'SpecCaption', 'Спецификация: {Spec}', 'Type code: {Spec}', 'Специфікація: {Spec}'),
    ('TfrmKV61Y7', 'sb', 'SerialCaption', 'Зав. №: {Serial}', 'Serial No.: {Serial}', 'Зав. №: {Serial}'),
    ('TfrmKV61Y7', 'sb', 'DevPOVerCaption', 'Версия ПО: {CPU}', 'Firmware: {CPU}', 'Версія ПЗ: {CPU}'),
    ('TfrmKV61Y7', 'FormCaption', 'Emul', '@DevName - (Эмуляция)', '@DevName - (Emulation)', '@DevName - (Емуляція)'),
    ('TfrmKV61Y7', 'mmKV61_Y7', 'Caption', '@DevName', '@DevName', '@DevName'),
    ('TfrmKV61Y7', 'mmSaveUstToPC', 'Caption', 'Сохранить все уставки @DevName на ПК',
        'Save all settings of @DevName to the PC', 'Зберегти всі уставки @DevName на ПК'),
    ('TfrmKV61Y7', 'mmLoadUstToKV610', 'Caption', 'Записать все уставки с ПК в @DevName',
        'Write all settings from the PC to @DevName', 'Записати всі уставки з ПК до @DevName'),
    ('TfrmKV61Y7', 'mmDefaultUstToDev', 'Caption', 'Записать заводские уставки в @DevName',
        'Write the factory settings to @DevName', 'Записати заводські уставки до @DevName'),
    ('TfrmKV61Y7', 'mmKalibLog', 'Caption', 'Калибровка логометра', 'Ratio meter calibration', 'Калібрування логометра'),
    ('TfrmKV61Y7', 'mmConfigurator', 'Caption', 'Конфигуратор', 'Configurator', 'Конфігуратор'),
    ('TfrmKV61Y7', 'mmSaveUstAsDefault', 'Caption', 'Сохранить уставки @DevName как заводские',
        'Save the settings of @DevName as factory settings', 'Зберегти уставки @DevName як заводські'),
    ('TfrmKV61Y7', 'mmDevDataToEmul', 'Caption', 'Записать уставки @DevName в эмулятор',
        'Write the settings of @DevName into the emulated device', 'Записати уставки @DevName до емулятора'),
    ('TfrmKV61Y7', 'actPCUpdate', 'Caption', 'Обновить', 'Refresh', 'Оновити'),
    ('TfrmKV61Y7', 'actAccess', 'Caption', 'Доступ', 'Access', 'Доступ'),
    ('TfrmConfig', 'tsBasic', 'Caption', 'Общие настройки', 'General settings', 'Загальні налаштування'),
    ('TfrmConfig', 'tsRPNPosition', 'Caption', 'Положение РПН', 'Tap position', 'Положення РПН'),
    ('TfrmSettings', 'tsSettings1U', 'Caption', 'Уставки 1U', 'Settings 1U', 'Уставки 1U'),
    ('TfrmSettings', 'tsSettings2U', 'Caption', 'Уставки 2U', 'Settings 2U', 'Уставки 2U');
-- The measurement page and its status windows.
INSERT INTO Language (FormName, ElementName, Name, Type, Ru, En, Ua) VALUES
    ('TKV61Y7_frmStatus', 'EmptyText', 'Value', 'string', 'Не назначен', 'Not assigned', 'Не призначено'),
    ('TframeDI_cbb', 'EmptyText', 'Value', 'string', 'Не назначен', 'Not assigned', 'Не призначено'),
    ('TfrmCondition', 'GrpCaptionAr', 'Items', 'list', 'События для квитирования|Состояние блокировок|Состояние устройства',
        'Events to acknowledge|Blockings|Device condition', 'Події для квитування|Стан блокувань|Стан пристрою'),
    ('TfrmMeasurement', 'VUnits', 'Items', 'list', 'кВ|В', 'kV|V', 'кВ|В'),
    ('TfrmMeasurement', 'IUnits', 'Items', 'list', 'А|А', 'A|A', 'А|А'),
    ('TfrmDIStatus', '-', 'Caption', 'string', 'Состояние DI', 'DI states', 'Стан DI'),
    ('TfrmDIStatus', 'lblBCDCaption', 'Caption', 'string', 'Положение привода РПН' || char(10) || 'по BCD матрице:',
        'Drive position' || char(10) || 'by the BCD matrix:', 'Положення приводу РПН' || char(10) || 'за BCD матрицею:'),
    ('TfrmKLStatus', '-', 'Caption', 'string', 'Состояние KL', 'KL states', 'Стан KL'),
    ('TfrmVDStatus', '-', 'Caption', 'string', 'Состояние VD', 'VD states', 'Стан VD'),
    ('TfrmCondition', '-', 'Caption', 'string', 'Состояние', 'Condition', 'Стан'),
    ('TfrmRPN', '-', 'Caption', 'string', 'Положение РПН', 'Tap position', 'Положення РПН'),
    ('TfrmTU', '-', 'Caption', 'string', 'ТУ', 'Remote control', 'ТК'),
    ('TfrmTU', 'btnKL1', 'Caption', 'string', 'Вкл.', 'On', 'Увімк.'),
    ('TfrmTU', 'btnKL2', 'Caption', 'string', 'Вкл.', 'On', 'Увімк.'),
    ('TfrmTU', 'btnKvit', 'Caption', 'string', 'Квитировать', 'Acknowledge', 'Квитувати'),
    ('TfrmTeleMeasurement', '-', 'Caption', 'string', 'Телеизмерения', 'Telemeasurements', 'Телевимірювання');
-- The calibration table's exchange with ".kl" files.
INSERT INTO Language (FormName, ElementName, Name, Type, Ru, En, Ua) VALUES
    ('TKalibLog_Exchange', 'SWorkType', 'Items', 'list', 'Нет|Сохранение|Загрузка', 'None|Saving|Loading',
        'Немає|Збереження|Завантаження'),
    ('TKalibLog_Exchange', 'SWork', 'Items', 'list',
        'Ожидание|Чтение количества|Чтение записей|Сохранение в файл|Загрузка из файла|Запись в устройство',
        'Waiting|Reading the count|Reading the records|Saving to the file|Loading the file|Writing to the device',
        'Очікування|Читання кількості|Читання записів|Збереження у файл|Завантаження з файлу|Запис до пристрою'),
    ('TKalibLog_Exchange', 'frmDataFlow', 'lblSavedSuc', 'string', 'Таблица сохранена', 'Table saved', 'Таблицю збережено'),
    ('TKalibLog_Exchange', 'frmDataFlow', 'lblLoadSuc', 'string', 'Таблица записана в устройство',
        'Table written to the device', 'Таблицю записано до пристрою'),
    ('TKalibLog_Exchange', 'actSave', 'Caption', 'string', 'Сохранить колбр. коэф. логометра на ПК',
        'Save the ratio meter calibration to the PC', 'Зберегти калібр. коеф. логометра на ПК'),
    ('TKalibLog_Exchange', 'actLoad', 'Caption', 'string', 'Записать колибр. коэф. логометра в устройство',
        'Write the ratio meter calibration to the device', 'Записати калібр. коеф. логометра до пристрою');
COMMIT;
