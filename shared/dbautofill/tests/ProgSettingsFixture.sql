-- Program settings and language texts for the settings and language tests.
CREATE TABLE Variables (
  DevName VARCHAR(50) NOT NULL,
  FormName VARCHAR(50) NOT NULL,
  Name VARCHAR(50) NOT NULL,
  SValue VARCHAR(150),
  IValue INTEGER
);
INSERT INTO Variables VALUES ('Dev', 'Form', 'TextOnly', 'abc', NULL);
INSERT INTO Variables VALUES ('Dev', 'Form', 'Both', 'two', 2);
INSERT INTO Variables VALUES ('Dev', 'Other', 'Elsewhere', 'x', 9);

CREATE TABLE AllowLang (ID INTEGER PRIMARY KEY, Ident VARCHAR(10), Caption VARCHAR(100));
INSERT INTO AllowLang VALUES (1, 'Ru', 'Русский');
INSERT INTO AllowLang VALUES (2, 'En', 'English');
INSERT INTO AllowLang VALUES (3, 'Ua', 'Українська');
INSERT INTO AllowLang VALUES (4, 'Deut', 'Deutsch');

CREATE TABLE Language (
  DevName VARCHAR(50),
  FormName VARCHAR(50) NOT NULL,
  ElementName VARCHAR(50) NOT NULL,
  Name VARCHAR(50) NOT NULL,
  Type VARCHAR(15) NOT NULL,
  Ru TEXT,
  En TEXT,
  Ua TEXT
);
-- frmTest, section '': applied to a test form with a combo box cbb and labels lbl, lblNull.
INSERT INTO Language VALUES ('', 'frmTest', '-', 'Caption', 'string', 'Окно', 'Window', 'Вікно');
INSERT INTO Language VALUES ('', 'frmTest', 'cbb', 'Items', 'list', 'а|б|в', 'a|b|c', 'а|б|в');
INSERT INTO Language VALUES ('', 'frmTest', 'cbb', 'Width', 'string', '120', '120', '120');
INSERT INTO Language VALUES ('', 'frmTest', 'lblGone', 'Caption', 'string', 'Нет', 'Gone', 'Немає');
INSERT INTO Language VALUES ('', 'frmTest', 'lbl', 'Caption', 'String', 'Не так', 'Wrong type', 'Не так');
INSERT INTO Language VALUES ('', 'frmTest', 'lbl', 'NoSuchProp', 'string', 'x', 'x', 'x');
INSERT INTO Language VALUES (NULL, 'frmTest', 'lblNull', 'Caption', 'string', 'Пусто', 'Null section', 'Пусто');
INSERT INTO Language VALUES ('', 'frmtest', 'lblNull', 'Caption', 'string', 'Регистр', 'Other case', 'Регістр');
INSERT INTO Language VALUES ('', 'TForm', '-', 'Caption', 'string', 'Класс', 'By class', 'Клас');
-- One element of two sections, and a form name with a quote.
INSERT INTO Language VALUES ('MainProg', 'frmMain', 'lbl', 'Caption', 'string', 'Главная', 'Main', 'Головна');
INSERT INTO Language VALUES ('KVGlobal', 'frmMain', 'lbl', 'Caption', 'string', 'Общая', 'Global', 'Загальна');
INSERT INTO Language VALUES ('MainProg', 'frmMain', 'lblNoEn', 'Caption', 'string', 'Только', NULL, 'Тільки');
INSERT INTO Language VALUES ('MainProg', 'frm''Quote', 'lbl', 'Caption', 'string', 'Кавычка', 'Quote', 'Лапка');

CREATE TABLE LanguageStrings (id INTEGER PRIMARY KEY, Ru TEXT, En TEXT, Ua TEXT);
INSERT INTO LanguageStrings VALUES (1, 'Один', 'One', 'Один');
