-- Description of the standard communication board: where each setting lies in the board's memory
-- image, its kind, limits, list values, bit names and captions in the three program languages.
-- The settings editor only reads this file.
PRAGMA encoding = 'UTF-8';
BEGIN;

CREATE TABLE AddressMap (
  Name      TEXT PRIMARY KEY,
  Address   INTEGER NOT NULL,
  Size      INTEGER NOT NULL DEFAULT 1,
  Count     INTEGER NOT NULL DEFAULT 1,
  TypeName  TEXT,
  ValueType TEXT,
  Ru        TEXT,
  En        TEXT,
  Ua        TEXT
);
CREATE TABLE TypeNumber (
  NumName    TEXT,
  MinValue   REAL,
  MaxValue   REAL,
  IntPart    INTEGER,
  RealPart   INTEGER,
  Step       REAL,
  Multiplier REAL
);
CREATE TABLE TypeList (
  ListName TEXT,
  Value    INTEGER,
  Ru       TEXT,
  En       TEXT,
  Ua       TEXT
);
CREATE TABLE TypeBinary (
  BinName  TEXT,
  Count    INTEGER,
  ListName TEXT,
  Ru       TEXT,
  En       TEXT,
  Ua       TEXT
);
-- Kept for the description tools; the editor does not read it.
CREATE TABLE TypeCollection (
  ColnName TEXT,
  Value    TEXT
);
CREATE TABLE CRC_Groups (
  Grp_ID      INTEGER PRIMARY KEY,
  Grp_Name    TEXT,
  Grp_RegName TEXT,
  Grp_Size    INTEGER,
  NeedCRC     BOOLEAN
);
CREATE TABLE Vis_Groups (
  Mod_ID     INTEGER PRIMARY KEY,
  HW_Version TEXT,
  Mod_Name   TEXT
);
CREATE TABLE Captions (
  Parent  TEXT,
  Control TEXT,
  Ru      TEXT,
  En      TEXT,
  Ua      TEXT
);
CREATE TABLE Storage (Section TEXT, Key TEXT, Value TEXT);
CREATE TABLE BinData (Section TEXT, Key TEXT, Value TEXT);
CREATE TABLE EtherData (Section TEXT, Key TEXT, Value BLOB);

INSERT INTO AddressMap (Name, Address, Size, Count, TypeName, ValueType, Ru, En, Ua) VALUES
  ('COM_Mode',            16, 1, 1, 'lstComMode',   'list', 'Режим модуля',       'Module mode',        'Режим модуля'),
  ('COM_1RS485_Protocol', 17, 1, 1, 'lstProtocol',  'list', 'Протокол COM1',      'COM1 protocol',      'Протокол COM1'),
  ('COM_1RS485_Baud',     18, 1, 1, 'lstBaud',      'list', 'Скорость COM1',      'COM1 baud rate',     'Швидкість COM1'),
  ('COM_1RS485_Address',  19, 1, 1, 'numSlaveAddr', 'num',  'Адрес COM1',         'COM1 address',       'Адреса COM1'),
  ('COM_1RS485_TimeOut',  20, 2, 1, 'numTimeOut',   'num',  'Таймаут COM1, мс',   'COM1 time-out, ms',  'Тайм-аут COM1, мс'),
  ('COM_2RS485_Protocol', 22, 1, 1, 'lstProtocol',  'list', 'Протокол COM2',      'COM2 protocol',      'Протокол COM2'),
  ('COM_2RS485_Baud',     23, 1, 1, 'lstBaud',      'list', 'Скорость COM2',      'COM2 baud rate',     'Швидкість COM2'),
  ('COM_2RS485_Address',  24, 1, 1, 'numSlaveAddr', 'num',  'Адрес COM2',         'COM2 address',       'Адреса COM2'),
  ('COM_2RS485_TimeOut',  25, 2, 1, 'numTimeOut',   'num',  'Таймаут COM2, мс',   'COM2 time-out, ms',  'Тайм-аут COM2, мс'),
  ('COM_TimeSync',        27, 1, 1, 'lstCOMOnOff',  'list', 'Синхронизация времени', 'Time synchronisation', 'Синхронізація часу'),
  ('COM_Flags',           28, 1, 1, 'binFlags',     'bit',  'Флаги COM',          'COM flags',          'Прапорці COM'),
  ('COM_Options',         29, 2, 1, 'binOptions',   'bit',  'Опции COM',          'COM options',        'Опції COM'),
  ('ETH_IP1',             48, 1, 1, 'numByte',      'num',  'IP-адрес, байт 1',   'IP address, byte 1', 'IP-адреса, байт 1'),
  ('ETH_IP2',             49, 1, 1, 'numByte',      'num',  'IP-адрес, байт 2',   'IP address, byte 2', 'IP-адреса, байт 2'),
  ('ETH_IP3',             50, 1, 1, 'numByte',      'num',  'IP-адрес, байт 3',   'IP address, byte 3', 'IP-адреса, байт 3'),
  ('ETH_IP4',             51, 1, 1, 'numByte',      'num',  'IP-адрес, байт 4',   'IP address, byte 4', 'IP-адреса, байт 4'),
  ('ETH_Port',            52, 2, 1, 'numPort',      'num',  'Порт',               'Port',               'Порт'),
  ('ETH_MAC',             54, 1, 6, NULL,           'str',  'MAC-адрес',          'MAC address',        'MAC-адреса'),
  ('ETH_Options',         60, 1, 1, 'binEthOpt',    'bit',  'Опции Ethernet',     'Ethernet options',   'Опції Ethernet');

INSERT INTO TypeList (ListName, Value, Ru, En, Ua) VALUES
  ('lstComMode',  0, 'Выкл',     'Off',      'Вимк'),
  ('lstComMode',  1, 'RS485',    'RS485',    'RS485'),
  ('lstComMode',  2, 'Ethernet', 'Ethernet', 'Ethernet'),
  ('lstProtocol', 0, 'Modbus RTU',      'Modbus RTU',      'Modbus RTU'),
  ('lstProtocol', 1, 'IEC 60870-5-101', 'IEC 60870-5-101', 'IEC 60870-5-101'),
  ('lstProtocol', 2, 'DNP3',            'DNP3',            'DNP3'),
  ('lstBaud', 0, '9600',   '9600',   '9600'),
  ('lstBaud', 1, '19200',  '19200',  '19200'),
  ('lstBaud', 2, '38400',  '38400',  '38400'),
  ('lstBaud', 3, '57600',  '57600',  '57600'),
  ('lstBaud', 4, '115200', '115200', '115200'),
  ('lstCOMOnOff', 0, 'Выкл', 'Off', 'Вимк'),
  ('lstCOMOnOff', 1, 'Вкл',  'On',  'Увімк');

INSERT INTO TypeNumber (NumName, MinValue, MaxValue, IntPart, RealPart, Step, Multiplier) VALUES
  ('numSlaveAddr', 1,  247,   3, 0, 1,  1),
  ('numTimeOut',   10, 5000,  4, 0, 10, 1),
  ('numByte',      0,  255,   3, 0, 1,  1),
  ('numPort',      1,  65535, 5, 0, 1,  1);

INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua) VALUES
  ('binFlags', 0, 'lstsOffON', 'Таймаут COM1, мс', 'COM1 time-out, ms', 'Тайм-аут COM1, мс'),
  ('binFlags', 1, 'lstsOffON', 'Таймаут COM2, мс', 'COM2 time-out, ms', 'Тайм-аут COM2, мс');

WITH RECURSIVE bits(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM bits WHERE n < 15)
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
  SELECT 'binOptions', n, NULL, 'Опция ' || n, 'Option ' || n, 'Опція ' || n FROM bits;

WITH RECURSIVE bits(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM bits WHERE n < 7)
INSERT INTO TypeBinary (BinName, Count, ListName, Ru, En, Ua)
  SELECT 'binEthOpt', n, NULL, 'Опция Ethernet ' || n, 'Ethernet option ' || n, 'Опція Ethernet ' || n
  FROM bits;

-- Each group is followed in the image by the marker 0x5A and the byte sum of the group and marker.
INSERT INTO CRC_Groups (Grp_ID, Grp_Name, Grp_RegName, Grp_Size, NeedCRC) VALUES
  (1, 'grpCommon',   'COM_Mode', 24, 1),
  (2, 'grpEthernet', 'ETH_IP1',  30, 1);

-- Versions that begin with a digit are stored with a leading "#".
INSERT INTO Vis_Groups (Mod_ID, HW_Version, Mod_Name) VALUES
  (1, '#2.10',  'DU-ETH'),
  (2, '#2.10d', 'DU-ETH-DNP3'),
  (3, '#1.05',  'DU-485');

INSERT INTO Captions (Parent, Control, Ru, En, Ua) VALUES
  (NULL, '@OwnerForm', 'Настройки модуля связи', 'Communication module settings',
   'Налаштування модуля зв''язку');

INSERT INTO Storage (Section, Key, Value) VALUES ('GUI', 'AutoSaveData', '0');

-- The board's default memory image (80 bytes), loaded when no board answers.
INSERT INTO EtherData (Section, Key, Value) VALUES ('ComModule', 'Params',
  X'000000000000000020202020322E313001000401E803000401E803000000000000000000000000005A3B000000000000C0A8006464090000000000000000000000000000000000000000000000005A93');

INSERT INTO Captions (Parent, Control, Ru, En, Ua) VALUES
  (NULL, 'tsCommon',              'Общие',              'Common',             'Загальні'),
  (NULL, 'tsEthernetSettings',    'Ethernet',           'Ethernet',           'Ethernet'),
  (NULL, 'ts_Config104',          'МЭК 60870-5-104',    'IEC 60870-5-104',    'МЕК 60870-5-104'),
  (NULL, 'ts_ConfigDNP3',         'DNP3',               'DNP3',               'DNP3'),
  (NULL, 'ts_Config104_Common',   'Общие',              'Common',             'Загальні'),
  (NULL, 'ts_ConfigDNP3_Common',  'Общие',              'Common',             'Загальні'),
  (NULL, 'ts_GenQueries_104',     'Общий опрос',        'General queries',    'Загальне опитування'),
  (NULL, 'ts_RndQueries_104',     'Спорадика',          'Spontaneous',        'Спорадика'),
  (NULL, 'ts_GenQueries_DNP3',    'Общий опрос',        'General queries',    'Загальне опитування'),
  (NULL, 'ts_RndQueries_DNP3',    'Спорадика',          'Spontaneous',        'Спорадика'),
  -- The IP bytes after the first are labelled by a dot between them.
  (NULL, 'seETH_IP(2|3|4)_Label', '.',                  '.',                  '.');

-- The board's description: what the dialog builds (objects), how each kind is made (types),
-- and which pages each hardware version has (visibility). Texts are tab-indented query lists.
INSERT INTO Storage (Section, Key, Value) VALUES
  ('HW_Version', 'InitParams', 'Hardware
	Start = 8
	Size = 8
'),
  ('IEC60870', 'Visibility', 'Options
	Headers = Headers
	Titles = HW_Versions
	Chars = 01
Headers
	tsEthernetSettings
	ts_Config104
	ts_ConfigDNP3
HW_Versions
	2.10
	2.10d
	1.05
BitLines
	110
	101
	000
');

INSERT INTO BinData (Section, Key, Value) VALUES
  ('Module', 'Types', 'Types
	TPageControl
		Type = TPageControl
	TTabSheet
		Type = TTabSheet
	TPanel
		Type = TPanel
	TGroupBox
		Type = TGroupBox
	TLabel
		Type = TLabel
		Extra
			IsDataObj = 0
			NoValueTypes = 1
	TCheckBox
		Type = TCheckBox
		Properties
			Width = 120
	TAutoCheckBox
		Type = TAutoCheckBox
	TComboBox
		Type = TComboBox
		Properties
			Width = 150
		Label
			Type = TLabel
			Properties
				Left = $L.Left
				Top = $L.Top - 16
	TSpinEdit
		Type = TSpinEdit
		Properties
			Width = 80
		Label
			Type = TLabel
			Properties
				Left = $L.Left
				Top = $L.Top - 16
	TSimpleCheckList
		Type = TSimpleCheckList
		Properties
			ItemCount = 1
	PortEdit
		Type = TSpinEdit
		Properties
			Width = 80
		Base
			Offset = $P[0]
			Size = 2
		Label
			Type = TLabel
			Properties
				Left = $L.Left
				Top = $L.Top - 16
	IPByte
		Type = TSpinEdit
		Properties
			Left = ($I - 1) * 70 + 10
			Top = 40
			Width = 60
		Label
			Type = TLabel
			Properties
				Left = $L.Left
				Top = $L.Top - 18
	RS485Port
		Type = TGroupBox
		Properties
			Caption = ''COM$I''
			Left = ($I - 1) * 275 + 8
			Top = 52
			Width = 265
			Height = 236
		Children
			cbCOM$I_Protocol
				Type = TComboBox
				MapNameValue = COM_$IRS485_Protocol
				Properties
					Left = 10
					Top = 36
			cbCOM$I_Baud
				Type = TComboBox
				MapNameValue = COM_$IRS485_Baud
				Properties
					Left = 10
					Top = 82
			seCOM$I_Address
				Type = TSpinEdit
				MapNameValue = COM_$IRS485_Address
				Properties
					Left = 10
					Top = 128
			seCOM$I_TimeOut
				Type = TSpinEdit
				MapNameValue = COM_$IRS485_TimeOut
				Properties
					Left = 10
					Top = 174
				CheckBox
					Type = TAutoCheckBox
					MapNameValue = COM_Flags
					Properties
						BitListName = binFlags
						Left = $L.Left + 90
						Top = $L.Top + 2
			lblCOM$I_Note
				Type = TLabel
				Extra
				@DoCreate
					$I.EQ.2
				Properties
					Caption = ''Second port: RS485 only''
					Left = 10
					Top = 210
'),
  ('Module', 'Objects', 'Objects
	pgcMain
		Type = TPageControl
		Parent = #pnlControls
		Properties
			Align = alClient
		Children
			tsCommon
				Type = TTabSheet
				Children
					cbCOM_Mode
						Type = TComboBox
						MapNameValue = COM_Mode
						Properties
							Left = 10
							Top = 24
						Events
							OnChange
								ItemIndex
									0
										gbxCOM1.Enabled = False
										gbxCOM2.Enabled = False
									1
										gbxCOM1.Enabled = True
										gbxCOM2.Enabled = True
									2
										gbxCOM1.Enabled = True
										gbxCOM2.Enabled = True
								@DoLoad = 1
					@Cycle
						Type = RS485Port(1)
						Total = 2
						Start = 1
						Change = 1
						NameFormat = gbxCOM$K
					chkCOM_TimeSync
						Type = TCheckBox
						MapNameValue = COM_TimeSync
						Properties
							Left = 200
							Top = 26
					clbCOM_Options
						Type = TSimpleCheckList
						MapNameValue = COM_Options
						Properties
							Left = 8
							Top = 296
							Width = @Parent.ClientWidth - 20
							Height = 100
			tsEthernetSettings
				Type = TTabSheet
				Children
					gbxIPAddress
						Type = TGroupBox
						Properties
							Caption = ''IP''
							Left = 8
							Top = 8
							Width = 300
							Height = 80
						Children
							@Cycle
								Type = IPByte(1)
								Total = 4
								Start = 1
								Change = 1
								NameFormat = seETH_IP$K
								MapNameValue = ETH_IP$K
					seETH_Port
						Type = PortEdit(52)
						MapNameValue = ETH_Port
						Properties
							Left = 18
							Top = 116
					gbxMacAddress
						Type = TGroupBox
						Properties
							Caption = ''MAC''
							Left = 8
							Top = 150
							Width = 300
							Height = 60
						Children
							edETH_MAC
								Type = MacEdit
								MapNameValue = ETH_MAC
								Properties
									Left = 10
									Top = 24
									Width = 160
					clbETH_Options
						Type = TSimpleCheckList
						MapNameValue = ETH_Options
						Properties
							Left = 330
							Top = 8
							Width = 300
							Height = 200
			ts_Config104
				Type = TTabSheet
				Children
					pgcTabs_Config104
						Type = TPageControl
						Properties
							Align = alClient
						Children
							ts_Config104_Common
								Type = TTabSheet
							ts_GenQueries_104
								Type = TTabSheet
							ts_RndQueries_104
								Type = TTabSheet
			ts_ConfigDNP3
				Type = TTabSheet
				Children
					pgcTabs_ConfigDNP3
						Type = TPageControl
						Properties
							Align = alClient
						Children
							ts_ConfigDNP3_Common
								Type = TTabSheet
							ts_GenQueries_DNP3
								Type = TTabSheet
							ts_RndQueries_DNP3
								Type = TTabSheet
'),
  ('Types', 'MacEdit', 'MacEdit
	Type = TMacAddress
	Properties
		Width = 160
');

-- The signal grid of the communication table: columns, signal groups, formats and looks (tab-indented).
INSERT INTO Storage (Section, Key, Value) VALUES
  ('IEC60870', 'Config', 'Columns
	@Params
		LangSection = EtherGrid
		HintSection = EtherHints
		UseIndex = 0
	{Kind}
		Type = Kind
		Width = 70
		HideInTree = 1
	{Signal}
		Type = Name
		Width = 90
	{Number}
		Type = Number
		Align = R
		Width = 60
	{Text}
		Type = Text
		Width = 220
	{Value}
		Type = Value
		Align = R
		Width = 90
Ranges
	DI
		Range = 160,40
		ID = 1
		Hints = #DI %d
	KL
		Range = 200,40
		ID = 1
		Hints = #KL %d
	VI
		Range = 80,40
		ID = 1
		Hints = #VI %d
	DQ
		Range = 300,40
		ID = 6
		Hints = #DQ %d
	AV
		Range = 1000,0
		ID = 13
		ShowVCol = 1
Formats
	CapFormat = %s %.2d
	InfoFormat = %d
Options
	FixedFontBold = 1
	DefRowHeight = 23
	FixedColWidth = 26
'),
  ('IEC60870', 'ConfigDNP3', 'Columns
	@Params
		LangSection = EtherGrid
		HintSection = EtherHints
		UseIndex = 0
	{Kind}
		Type = Kind
		Width = 70
		HideInTree = 1
	{Signal}
		Type = Name
		Width = 90
	{Number}
		Type = Number
		Align = R
		Width = 60
	{Class}
		Type = Class
		Width = 50
	{Text}
		Type = Text
		Width = 220
	{Value}
		Type = Value
		Align = R
		Width = 90
Ranges
	DI
		Range = 160,40
		ID = 1
		Hints = #DI %d
	KL
		Range = 200,40
		ID = 1
		Hints = #KL %d
	VI
		Range = 80,40
		ID = 1
		Hints = #VI %d
	DQ
		Range = 300,40
		ID = 6
		Hints = #DQ %d
	AV
		Range = 1000,0
		ID = 13
		ShowVCol = 1
Formats
	CapFormat = %s %.2d
	InfoFormat = %d
Options
	FixedFontBold = 1
	DefRowHeight = 23
	FixedColWidth = 26
');

COMMIT;
