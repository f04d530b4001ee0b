-- The KV610 family's IEC 61850 files: the SCL templates the ICD and IID generation fills, and the texts
-- of its settings window.

-- The full template: the generation fills the IED's identity, addresses, logical nodes and their types,
-- data sets and GOOSE control blocks into it. {DevName} and {DevType} are replaced before it is read.
INSERT INTO Storage (Section, "Key", SubKey, Value, Comments) VALUES ('IEC61850', 'ICD_XML_Template', '',
'<?xml version="1.0"?>
<!-- IEC 61850 configuration of a KV610 relay: template of the generated ICD and IID files -->
<SCL xmlns="http://www.iec.ch/61850/2003/SCL" xmlns:xsd="http://www.w3.org/2001/XMLSchema" xsi:schemaLocation="http://www.iec.ch/61850/2003/SCL SCL.xsd" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" version="2007" revision="B">
	<Header id="" toolID="" nameStructure="IEDName">
		<Text></Text>
		<History>
			<Hitem version="1" revision="0" when="01-01-2024 00:00:00" who="NVL" why="Template"/>
		</History>
	</Header>
	<Communication>
		<SubNetwork name="W1" type="8-MMS">
			<ConnectedAP iedName="" apName="S1">
				<Address>
					<P type="OSI-AP-Title">1,3,9999,23</P>
					<P type="OSI-AE-Qualifier">23</P>
					<P type="OSI-PSEL">00000001</P>
					<P type="OSI-SSEL">0001</P>
					<P type="OSI-TSEL">0001</P>
				</Address>
			</ConnectedAP>
		</SubNetwork>
	</Communication>
	<IED name="{DevName}" type="{DevType}" manufacturer="NVL" configVersion="">
		<Services>
			<DynAssociation/>
			<GetDirectory/>
			<GetDataObjectDefinition/>
			<DataObjectDirectory/>
			<GetDataSetValue/>
			<DataSetDirectory/>
			<ConfDataSet max="8" maxAttributes="64"/>
			<ReadWrite/>
			<ConfReportControl max="8"/>
			<GetCBValues/>
			<GSEDir/>
			<GOOSE max="8"/>
		</Services>
		<AccessPoint name="S1">
			<Server>
				<Authentication none="true"/>
				<LDevice inst="LD0" desc="Logical device of the relay">
					<LN0 lnClass="LLN0" inst="" lnType="LLN0_Nordvel_KV610">
						<Inputs></Inputs>
					</LN0>
				</LDevice>
			</Server>
		</AccessPoint>
	</IED>
	<DataTypeTemplates>
		<LNodeType id="LLN0_Nordvel_KV610" lnClass="LLN0">
			<DO name="Mod" type="INS_Nordvel_KV610_Mod"/>
			<DO name="Beh" type="INS_Beh"/>
			<DO name="Health" type="INS_Health"/>
			<DO name="NamPlt" type="LPL_Nordvel_KV610"/>
		</LNodeType>
		<DOType id="INS_Nordvel_KV610_Mod" cdc="INC">
			<DA name="stVal" bType="Enum" type="Mod" fc="ST"/>
			<DA name="q" bType="Quality" fc="ST"/>
			<DA name="t" bType="Timestamp" fc="ST"/>
			<DA name="ctlModel" bType="Enum" type="ctlModel" fc="CF"/>
		</DOType>
		<DOType id="INS_Beh" cdc="INS">
			<DA name="stVal" bType="Enum" type="Beh" fc="ST"/>
			<DA name="q" bType="Quality" fc="ST"/>
			<DA name="t" bType="Timestamp" fc="ST"/>
		</DOType>
		<DOType id="INS_Health" cdc="INS">
			<DA name="stVal" bType="Enum" type="Health" fc="ST"/>
			<DA name="q" bType="Quality" fc="ST"/>
			<DA name="t" bType="Timestamp" fc="ST"/>
		</DOType>
		<DOType id="LPL_Nordvel_KV610" cdc="LPL">
			<DA name="vendor" bType="VisString255" fc="DC"/>
			<DA name="swRev" bType="VisString255" fc="DC"/>
			<DA name="d" bType="VisString255" fc="DC"/>
			<DA name="configRev" bType="VisString255" fc="DC"/>
			<DA name="ldNs" bType="VisString255" fc="EX"/>
		</DOType>
		<DOType id="SPS_Nordvel_KV610" cdc="SPS">
			<DA name="stVal" bType="BOOLEAN" fc="ST"/>
			<DA name="q" bType="Quality" fc="ST"/>
			<DA name="t" bType="Timestamp" fc="ST"/>
		</DOType>
		<EnumType id="Mod">
			<EnumVal ord="1">on</EnumVal>
			<EnumVal ord="2">blocked</EnumVal>
			<EnumVal ord="3">test</EnumVal>
			<EnumVal ord="4">test/blocked</EnumVal>
			<EnumVal ord="5">off</EnumVal>
		</EnumType>
		<EnumType id="Beh">
			<EnumVal ord="1">on</EnumVal>
			<EnumVal ord="2">blocked</EnumVal>
			<EnumVal ord="3">test</EnumVal>
			<EnumVal ord="4">test/blocked</EnumVal>
			<EnumVal ord="5">off</EnumVal>
		</EnumType>
		<EnumType id="Health">
			<EnumVal ord="1">Ok</EnumVal>
			<EnumVal ord="2">Warning</EnumVal>
			<EnumVal ord="3">Alarm</EnumVal>
		</EnumType>
		<EnumType id="ctlModel">
			<EnumVal ord="0">status-only</EnumVal>
			<EnumVal ord="1">direct-with-normal-security</EnumVal>
			<EnumVal ord="2">sbo-with-normal-security</EnumVal>
			<EnumVal ord="3">direct-with-enhanced-security</EnumVal>
			<EnumVal ord="4">sbo-with-enhanced-security</EnumVal>
		</EnumType>
	</DataTypeTemplates>
</SCL>
', 'SCL template of the full ICD and of the IID');

-- The simple template: text with every placeholder once, filled without reading it as XML.
INSERT INTO Storage (Section, "Key", SubKey, Value, Comments) VALUES ('IEC61850', 'ICD_XML_Template_Simple_MinIO', '',
'<?xml version="1.0" encoding="UTF-8"?>
<!-- IEC 61850 configuration of a KV610 relay: the simple ICD file -->
<SCL xmlns="http://www.iec.ch/61850/2003/SCL" xmlns:xsd="http://www.w3.org/2001/XMLSchema" xsi:schemaLocation="http://www.iec.ch/61850/2003/SCL SCL.xsd" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" version="2007" revision="B">
	<Header id="{DevName}" toolID="{POName}" nameStructure="IEDName">
		<Text>{Specification}, {Fider}, {Substation}</Text>
		<History>
			<Hitem version="1" revision="1" when="{Now}" who="NVL" why="Auto generated file"/>
		</History>
	</Header>
	<Communication>
		<SubNetwork name="W1" type="8-MMS">
			<ConnectedAP iedName="{IEDName}" apName="S1">
				<Address>
					<P type="IP">{IP}</P>
					<P type="IP-SUBNET">{SUBNET}</P>
					<P type="IP-GATEWAY">{GATEWAY}</P>
				</Address>
			</ConnectedAP>
		</SubNetwork>
	</Communication>
	<IED name="{IEDName}" desc="{IEDDesc}" type="{DevType}" manufacturer="NVL" configVersion="1">
		<Private type="Nordvel_IED_Id">{DevIdent}[{Serial}]</Private>
		<AccessPoint name="S1">
			<Server>
				<Authentication none="true"/>
				<LDevice inst="LD0">
					<LN0 lnClass="LLN0" inst="" lnType="LLN0_Nordvel_KV610"/>
				</LDevice>
			</Server>
		</AccessPoint>
	</IED>
	<DataTypeTemplates>
		<LNodeType id="LLN0_Nordvel_KV610" lnClass="LLN0">
			<DO name="Mod" type="INS_Beh"/>
			<DO name="Beh" type="INS_Beh"/>
			<DO name="Health" type="INS_Health"/>
		</LNodeType>
		<DOType id="INS_Beh" cdc="INS">
			<DA name="stVal" bType="Enum" type="Beh" fc="ST"/>
			<DA name="q" bType="Quality" fc="ST"/>
			<DA name="t" bType="Timestamp" fc="ST"/>
		</DOType>
		<DOType id="INS_Health" cdc="INS">
			<DA name="stVal" bType="Enum" type="Health" fc="ST"/>
			<DA name="q" bType="Quality" fc="ST"/>
			<DA name="t" bType="Timestamp" fc="ST"/>
		</DOType>
		<EnumType id="Beh">
			<EnumVal ord="1">on</EnumVal>
			<EnumVal ord="2">blocked</EnumVal>
			<EnumVal ord="3">test</EnumVal>
			<EnumVal ord="4">test/blocked</EnumVal>
			<EnumVal ord="5">off</EnumVal>
		</EnumType>
		<EnumType id="Health">
			<EnumVal ord="1">Ok</EnumVal>
			<EnumVal ord="2">Warning</EnumVal>
			<EnumVal ord="3">Alarm</EnumVal>
		</EnumType>
	</DataTypeTemplates>
</SCL>
', 'SCL text of the simple ICD, filled by its placeholders');

-- The settings window of the ICD and IID files: the count texts of its input and output page.
INSERT INTO Language (DevName, FormName, ElementName, Name, Ru, En, Ua) VALUES
    ('DezUdivu', 'frmICDSettings', 'DICountMaskAr', 'Items', 'Физических входов: %d|Виртуальных входов: %d',
     'Physical inputs: %d|Virtual inputs: %d', 'Фізичних входів: %d|Віртуальних входів: %d'),
    ('DezUdivu', 'frmICDSettings', 'KLCountMaskAr', 'Items', 'Физических выходов: %d|Виртуальных выходов: %d',
     'Physical outputs: %d|Virtual outputs: %d', 'Фізичних виходів: %d|Віртуальних виходів: %d');
