-- Captions of the KV610-GHT and KV61-JR group settings by the register's tail, as the other models' pages
-- name the same settings; each model's file adds its own tails. A tail without a row keeps its name.
CREATE TEMP TABLE SetTails (Tail TEXT PRIMARY KEY, Ru TEXT, En TEXT, Ua TEXT);
-- What each bit of a function's flag and mode words switches (the page shows one selector per bit); the
-- bits' type is "bfSet" with the function's code and the tail.
CREATE TEMP TABLE SetBits (Code TEXT, Tail TEXT, Bit INTEGER, Ru TEXT, En TEXT, Ua TEXT, PRIMARY KEY (Code, Tail, Bit));
INSERT INTO SetTails VALUES
    ('Mode', 'Режим', 'Operating mode', 'Режим'),
    ('Modes', 'Режимы', 'Operating modes', 'Режими'),
    ('FL', 'Флаги', 'Flags', 'Прапорці'),
    ('Ton', 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с'),
    ('Toff', 'Время возврата, с', 'Reset time, s', 'Час повернення, с'),
    ('Tsr', 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с'),
    ('T_Sr', 'Время срабатывания, с', 'Operate time, s', 'Час спрацювання, с'),
    ('Isrb', 'Ток срабатывания, А', 'Pick-up current, A', 'Струм спрацювання, А'),
    ('Usrb', 'Напряжение срабатывания, В', 'Pick-up voltage, V', 'Напруга спрацювання, В'),
    ('F', 'Частота срабатывания, Гц', 'Pick-up frequency, Hz', 'Частота спрацювання, Гц'),
    ('T_VAU', 'Время ввода ускорения, с', 'Acceleration input time, s', 'Час введення прискорення, с'),
    ('T_VvAU', 'Время ввода ускорения, с', 'Acceleration input time, s', 'Час введення прискорення, с'),
    ('T_SrAU', 'Время срабатывания при автоматическом ускорении, с', 'Operate time on automatic acceleration, s', 'Час спрацювання при автоматичному прискоренні, с'),
    ('T_SrOU', 'Время срабатывания при оперативном ускорении, с', 'Operate time on manual acceleration, s', 'Час спрацювання при оперативному прискоренні, с'),
    ('PuskZ_DFs', 'Пуск от Д.Ф.', 'Start from logic functions', 'Пуск від Д.Ф.'),
    ('ACHRDI', 'Вход АЧР', 'UFLS input', 'Вхід АЧР'),
    ('CAPVDI', 'Вход ЧАПВ', 'Frequency reclose input', 'Вхід ЧАПВ'),
    ('Fms', 'Угол максимальной чувствительности, град', 'Maximum sensitivity angle, deg', 'Кут максимальної чутливості, град'),
    ('Fmc', 'Угол максимальной чувствительности, град', 'Maximum sensitivity angle, deg', 'Кут максимальної чутливості, град');
