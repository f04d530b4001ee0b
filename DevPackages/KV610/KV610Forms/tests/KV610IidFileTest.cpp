// ICD and IID files: the text operations, the builder over the stored template (read back by an
// independent SCL reader), the settings window and the generation flows, emulated and over a line.
#include "IidFixture.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "Exception.h"
#include "ExternalTools.h"
#include "FileDialogs.h"
#include "KV610/KV610Forms/IEC/uEthernetSettings.h"
#include "KV610/KV610Forms/IEC/uIEC61850.h"
#include "KV610/KV610Forms/IEC/uIECGenerateICD.h"
#include "KV610/KV610Forms/IEC/uIECIOAppointment.h"
#include "KV610/KV610Forms/IEC/uIECXMLLib.h"
#include "KV610/KV610Forms/IEC/ufrmBinFileToDev.h"
#include "KV610/KV610Forms/IEC/ufrmEthernetSettings.h"
#include "KV610/KV610Forms/IEC/ufrmICDDataSet.h"
#include "KV610/KV610Forms/IEC/ufrmICDDataSetFrame.h"
#include "KV610/KV610Forms/IEC/ufrmICDSettings.h"
#include "KV610/KV610Forms/IEC/ufrm_IID_GSE.h"
#include "KV610/KV610Forms/IEC/ufrm_IID_GSEFrame.h"
#include "MessageBoxService.h"
#include "ModalDriver.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TestAppointment.h"
#include "TestImages.h"
#include "uKVLib.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

// Gives the message of the Exception that Call raises, or an empty string when it raises none, so
// comparing with a text also fails when nothing was refused.
QString SclRaised(const std::function<void()>& Call)
{
    try {
        Call();
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

// Runs the checking script on File and gives its JSON answer. The small starter drops its own
// argument so that the script sees its path and File as if run directly. Output that is not JSON
// gives an empty object, and the fields then read as empty.
QJsonObject SclCheck(const QString& File)
{
    const QByteArray out = TestTools::RunPython(
        "import runpy, sys\nsys.argv = sys.argv[1:]\nrunpy.run_path(sys.argv[0], run_name='__main__')\n",
        {QStringLiteral(VORNA_TEST_DATA_DIR "/scl_check.py"), File});
    return QJsonDocument::fromJson(out).object();
}

// One string per element. Nested arrays become compact JSON text, so a comparison covers the order
// of the attributes as well as their values. A missing field gives an empty list.
QStringList SclStrings(const QJsonValue& Value)
{
    QStringList out;
    for (const QJsonValue& v : Value.toArray())
        out << (v.isArray() ? QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact) : v.toString());
    return out;
}

// The whole array as one JSON text, for cases where the number of elements matters too.
QString SclPairs(const QJsonValue& Value)
{
    return QString::fromUtf8(QJsonDocument(Value.toArray()).toJson(QJsonDocument::Compact));
}

} // namespace

// --- text operations ---

TEST(KV610SclText, TransliterationCommentsMarkingAndPlaceholders)
{
    struct TCase
    {
        QString Ru, En;
    };
    // One letter may give several: the capital Щ becomes SHCH and Ё becomes YO, both fully in
    // capitals. The hard sign in the fourth word gives nothing.
    for (const TCase& c : {TCase{"Ввод-1", "Vvod-1"}, TCase{"ЩИТ", "SHCHIT"}, TCase{"Ёж", "YOzh"}, TCase{"объект", "obekt"},
                           TCase{"Физические входы", "Fizicheskie vhody"}, TCase{"Підстанція", "Pіdstantsіya"}})
        EXPECT_EQ(TIECXMLLib::RuStrToEn(c.Ru), c.En) << c.Ru.toStdString();

    // An opened comment must be closed, or the call raises. A closing mark ahead of the opening
    // one is left as text, and a comment ends at the first closing mark even when a second opening
    // stands inside it.
    EXPECT_EQ(SclRaised([] { TIECXMLLib::DelComentsFromXML("<a/><!-- open"); }), "No close tag '-->'");
    EXPECT_EQ(TIECXMLLib::DelComentsFromXML("x --> <!-- c -->y"), "x --> y");
    EXPECT_EQ(TIECXMLLib::DelComentsFromXML("<!-- a <!-- b --> c"), " c");
    // The flags are combined with a bitwise or: ixTab takes the tabs away, ixEnter both the
    // carriage return and the line feed.
    EXPECT_EQ(TIECXMLLib::DelMarking("a\tb\r\nc", ixTab), "ab\r\nc");
    EXPECT_EQ(TIECXMLLib::DelMarking("a\tb\r\nc", ixTab | ixEnter), "abc");
    // Placeholders are matched by case, so {devname} stays as it is.
    EXPECT_EQ(TIECXMLLib::ChangeDevIdent("{DevName}/{DevType}/{devname}", "N", "T"), "N/T/{devname}");
}

namespace {

// Fixture for the file tests: a service object over the fixture's device and a temporary directory
// for output. A test calls Begin first, since it creates fIec and reads the identity that goes
// into the files.
class KV610IidFile : public KV610IidPages
{
protected:
    void SetUp() override
    {
        KV610IidPages::SetUp();
        ASSERT_TRUE(fOut.isValid());
    }
    void TearDown() override
    {
        // The program version is shared by the whole process, so the value saved in Begin is put
        // back for the tests that follow.
        if (KVLib) KVLib->SetProductVersion(fVersion);
        // The service object refers to the device, so it goes before the base class takes the
        // device down. If a window that owned it has freed it already, the QPointer is null and
        // delete does nothing.
        delete fIec.data();
        KV610IidPages::TearDown();
    }
    // The relay's identity read, the program's version 1.2.3 and the service object on the device.
    void Begin(bool OverALine)
    {
        Start(OverALine);
        // The callback refers to this local, so Begin must wait here until the identity has
        // arrived.
        bool read = false;
        fInfo->SetOnAdditionalRegResive(TNotifyEvent([&read](QObject*) { read = true; }));
        fInfo->GetAdditionalReg();
        ASSERT_TRUE(ProcessEventsUntil([&] { return read; }, 10000));
        fInfo->OnLetterReadAllRegs.clear();
        // Saved before the fixed version is set. With 1.2.3 in place the tool name in the files
        // does not depend on the real version.
        fVersion = KVLib->ProductVersion();
        KVLib->SetProductVersion(QStringLiteral("1.2.3"));
        fIec = new TIEC61850();
        fIec->SetInfo(fInfo.get());
        fIec->XMLTemplateString = Template();
    }
    static QString Template(const char* Key = "ICD_XML_Template")
    {
        return DB_KV610Forms->GetStorageStrValue(QStringLiteral("IEC61850\\") + QLatin1String(Key));
    }
    // The IID of the window's flags with DataSet0 = [DI23] and gse1 on it.
    void IidContent()
    {
        // With 22 physical inputs DI23 is the first virtual one, so the data set refers to the
        // VDI_ node. The data set gets the name DataSet0 by itself, and the block must name it
        // exactly to be written.
        TGenerateICD* b = fIec->IECGenerateICD();
        b->UseAllDI = b->UseAllKL = b->InputsTemplateGen = true;
        b->ICDDataSetList->AddDataSet()->dsItems << "DI23";
        b->ICDGSEList->AddGSE()->DataSetName = "DataSet0";
    }
    // Writes the text as the program does and returns the path for SclCheck. Calls without a name
    // share out.iid within one test.
    QString Written(const QString& Text, const QString& Name = QStringLiteral("out.iid"))
    {
        const QString file = fOut.filePath(Name);
        TIEC61850::WriteSCLFile(file, Text);
        return file;
    }
    // The tool name expected in the header and the history: the executable's base name, then the
    // version with underscores for dots.
    static QString Tool() { return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + "_1_2_3"; }

    QTemporaryDir fOut;
    // A QPointer, because some tests hand the object to a window, which may free it before
    // TearDown.
    QPointer<TIEC61850> fIec;
    QString fVersion;
};

} // namespace

TEST_F(KV610IidFile, TheIidOfTheTestRelayReadsBackAsWritten)
{
    Begin(false);
    // The default name is the device identity KV610-TEST-DEV01 without its hyphens.
    EXPECT_EQ(fIec->EthernetSettings()->IEDName, "KV610TESTDEV01");
    // The stored settings are loaded first, since loading them later would replace the two names
    // set below.
    fIec->EthernetSettings()->RestorValues(DB_KV610Forms);
    fIec->EthernetSettings()->IEDName = "IED1";
    fIec->EthernetSettings()->SubNetName = "W1";
    IidContent();
    const QString file = Written(fIec->BuildSCL(Template(), true));
    const QJsonObject s = SclCheck(file);

    EXPECT_EQ(s["root"].toString(), "{http://www.iec.ch/61850/2003/SCL}SCL");
    EXPECT_EQ(s["schemaLocation"].toString(), "http://www.iec.ch/61850/2003/SCL SCL.xsd");
    EXPECT_EQ(s["declaration"].toString(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    // The byte order mark, the line ends, the tabs and the letters are properties of the file's
    // bytes, which the parsed tree alone would not show.
    EXPECT_TRUE(s["bom"].toBool());
    EXPECT_TRUE(s["crlf"].toBool());
    EXPECT_FALSE(s["tabs"].toBool());
    EXPECT_FALSE(s["cyrillic"].toBool());
    // The identity without hyphens followed by the serial number 123456. The same text stands in
    // the names of the GGIO types further down.
    EXPECT_EQ(s["header"].toObject()["id"].toString(), "KV610TESTDEV01123456");
    EXPECT_EQ(s["header"].toObject()["toolID"].toString(), Tool());
    const QStringList text = SclStrings(s["text"]);
    ASSERT_EQ(text.size(), 5) << text.join('|').toStdString();
    EXPECT_EQ(text[0], "Imya ustroystva: KV610-Test");
    EXPECT_EQ(text[1], "Seriynyy №: 123456");
    EXPECT_EQ(text[2], "Spetsifikatsiya: 12222300");
    EXPECT_EQ(text[4], "Podstantsiya: " + TIECXMLLib::RuStrToEn(fInfo->SubStation()));
    const QStringList hitem = SclStrings(s["lastHitem"]);
    ASSERT_EQ(hitem.size(), 5);
    EXPECT_EQ(hitem[0], R"(["version","1"])");
    // The time of generation changes from run to run, so just the start of this attribute is
    // compared.
    EXPECT_TRUE(hitem[2].startsWith(R"(["when",")"));
    EXPECT_EQ(hitem[3], "[\"who\",\"" + Tool() + "\"]");
    EXPECT_EQ(hitem[4], R"(["why","Auto generated file"])");
    const QJsonObject ied = s["ied"].toObject();
    EXPECT_EQ(ied["name"].toString(), "IED1");
    // The specification 12222300 with 01 ahead of it.
    EXPECT_EQ(ied["configVersion"].toString(), "0112222300");
    EXPECT_EQ(ied["first"].toString(), "Private");
    EXPECT_EQ(ied["firstType"].toString(), "Nordvel_IED_Id");
    EXPECT_EQ(ied["firstText"].toString(), "KV610-TEST-DEV01[123456]");
    EXPECT_EQ(s["iedNameAP"].toString(), "IED1");
    EXPECT_EQ(s["subNetwork"].toString(), "W1");
    EXPECT_EQ(SclStrings(s["address"]).mid(0, 3), (QStringList{R"(["IP-GATEWAY","192.168.0.1"])", R"(["IP-SUBNET","255.255.255.0"])",
                                                              R"(["IP","192.168.0.254"])"}));

    const QStringList ln = SclStrings(s["ln"]);
    // One node for the physical inputs, one for the virtual inputs and one for the outputs. LLN0
    // is not in this list.
    ASSERT_EQ(ln.size(), 3);
    EXPECT_EQ(ln[0], R"([["lnClass","GGIO"],["inst","1"],["prefix","DI_"],["lnType","GGIO_Nordvel_KV610TESTDEV01123456_DI"],["desc","Fizicheskie vhody"]])");
    EXPECT_TRUE(ln[1].contains(R"(["prefix","VDI_"])"));
    EXPECT_TRUE(ln[2].contains(R"(["prefix","OUT_"],["lnType","GGIO_Nordvel_KV610TESTDEV01123456_OUT"])"));
    EXPECT_EQ(s["lnLast"].toString(), "LN");
    const QStringList refs = SclStrings(s["extRefs"]);
    // The received signals are the virtual inputs, Ind23 to Ind44: 44 - 23 + 1 = 22.
    ASSERT_EQ(refs.size(), 22);
    EXPECT_EQ(refs.first(), "VDI_GGIO0.Ind23.stVal");
    EXPECT_EQ(refs.last(), "VDI_GGIO0.Ind44.stVal");

    const QJsonArray types = s["lNodeTypes"].toArray();
    // The three GGIO types stand ahead of the LLN0 type, which comes from the template.
    ASSERT_EQ(types.size(), 4);
    // The names of the data objects in the type at this position. Four common ones come first, so
    // the numbered ones start at index 4.
    const auto dos = [&types](int I) { return SclStrings(types[I].toObject()["do"]); };
    EXPECT_EQ(types[0].toObject()["id"].toString(), "GGIO_Nordvel_KV610TESTDEV01123456_DI");
    EXPECT_EQ(dos(0).mid(0, 5), (QStringList{"Mod", "Beh", "Health", "NamPlt", "Ind01"}));
    EXPECT_EQ(dos(0).last(), "Ind22");
    EXPECT_EQ(dos(1)[4], "Ind23");
    EXPECT_EQ(dos(1).last(), "Ind44");
    // 4 common objects and 40 outputs, 20 physical and 20 virtual.
    EXPECT_EQ(dos(2).size(), 44);
    EXPECT_EQ(types[3].toObject()["id"].toString(), "LLN0_Nordvel_KV610");
    for (const char* id : {"INS_Nordvel_KV610_Mod", "INS_Beh", "INS_Health", "LPL_Nordvel_KV610", "SPS_Nordvel_KV610"})
        EXPECT_TRUE(SclStrings(s["doTypes"]).contains(id)) << id;

    const QStringList ln0 = SclStrings(s["ln0"]);
    ASSERT_FALSE(ln0.isEmpty());
    // SCL fixes the order of the children of LN0: data sets come before Inputs, and GSEControl
    // after it.
    EXPECT_EQ(ln0.first(), "DataSet:DataSet0");
    EXPECT_EQ(ln0.last(), "GSEControl:gse1");
    EXPECT_EQ(SclPairs(s["dataSets"].toObject()["DataSet0"]),
              R"([[["ldInst","LD0"],["prefix","VDI_"],["lnClass","GGIO"],["lnInst","1"],["doName","Ind23"],["fc","ST"]]])");
    EXPECT_TRUE(SclStrings(s["gseControl"])[0].startsWith(R"([["type","GOOSE"],["name","gse1"],["datSet","DataSet0"])"));
    EXPECT_EQ(s["apLast"].toString(), "GSE");
    const QJsonObject gse = s["gse"].toArray()[0].toObject();
    EXPECT_EQ(SclPairs(gse["attrs"]), R"([["ldInst","LD0"],["cbName","gse1"]])");
    // The values a new block has when its connection is left untouched; the next test changes
    // three of them.
    EXPECT_EQ(SclPairs(gse["p"]), R"([["VLAN-ID","001"],["VLAN-PRIORITY","0"],["MAC-Address","01-0C-CD-01-00-00"],["APPID","3000"]])");
    EXPECT_EQ(SclPairs(gse["times"]), R"([["MinTime","s","m","4"],["MaxTime","s","m","10000"]])");
}

TEST_F(KV610IidFile, DataSetsItemsAndAddressingAsTheBuilderWritesThem)
{
    Begin(false);
    TGenerateICD* b = fIec->IECGenerateICD();
    b->InputsTemplateGen = true;
    // No input or output flag and no assignment: no input or output node, no received signals.
    b->ICDGSEList->AddGSE();
    QJsonObject s = SclCheck(Written(fIec->BuildSCL(Template(), true)));
    EXPECT_TRUE(SclStrings(s["ln"]).isEmpty());
    EXPECT_TRUE(SclStrings(s["extRefs"]).isEmpty());
    EXPECT_EQ(SclStrings(s["ln0"]), QStringList{"Inputs:"}); // no data set: no block either
    // The LLN0 type of the template is the one left, as no input or output type was added.
    EXPECT_EQ(s["lNodeTypes"].toArray().size(), 1);

    // The item name decides the node. KL goes to OUT_, DI05 is within the 22 physical inputs and
    // goes to DI_, and DI30 in the next set goes to VDI_. A suffix such as .q becomes daName;
    // without one no daName is written.
    b->ICDDataSetList->AddDataSet("A")->dsItems << "KL03" << "DI05.q";
    b->ICDDataSetList->AddDataSet("B")->dsItems << "DI30.t";
    // The block added before the first build, now given a data set that exists, so this second
    // build writes it.
    TICDGSE* g = b->ICDGSEList->Item(0);
    g->DataSetName = "B";
    // Index 5 is the last byte of the address, so 01-0C-CD-01-00-00 becomes 01-0C-CD-01-00-1F.
    // APPID is written in hex as well, 3001.
    g->GSEConnection->MacAddres[5] = 0x1F;
    g->GSEConnection->APPID = 0x3001;
    g->GSEConnection->VLAN_PRIORITY = 4;
    s = SclCheck(Written(fIec->BuildSCL(Template(), true)));
    // B was added after A and stands before it: the data sets are written with the last added
    // first.
    EXPECT_EQ(SclStrings(s["ln0"]).mid(0, 2), (QStringList{"DataSet:B", "DataSet:A"}));
    const QStringList a = SclStrings(s["dataSets"].toObject()["A"]);
    ASSERT_EQ(a.size(), 2);
    EXPECT_EQ(a[0], R"([["ldInst","LD0"],["prefix","OUT_"],["lnClass","GGIO"],["lnInst","1"],["doName","Ind03"],["fc","ST"]])");
    EXPECT_EQ(a[1], R"([["ldInst","LD0"],["prefix","DI_"],["lnClass","GGIO"],["lnInst","1"],["doName","Ind05"],["daName","q"],["fc","ST"]])");
    EXPECT_TRUE(SclStrings(s["dataSets"].toObject()["B"])[0].contains(R"(["prefix","VDI_"])"));
    EXPECT_EQ(SclPairs(s["gse"].toArray()[0].toObject()["p"]),
              R"([["VLAN-ID","001"],["VLAN-PRIORITY","4"],["MAC-Address","01-0C-CD-01-00-1F"],["APPID","3001"]])");

    // Without settings the builder refuses to start.
    TGenerateICD bare;
    // With the device set, the missing settings are the one thing left to refuse.
    bare.Info = fInfo.get();
    EXPECT_EQ(SclRaised([&] { bare.AddValuesToXML(); }), "EthernetSettings not assigned");
}

TEST_F(KV610IidFile, TemplatesThatCannotMakeAFileAreRefused)
{
    Begin(false);
    const QString ns = TIEC61850::NameSpace();
    EXPECT_EQ(SclRaised([&] { fIec->BuildSCL(QString(), false); }), "XML template string is empty");
    EXPECT_EQ(SclRaised([&] { fIec->BuildSCL("<SCL><Header id=\"\" toolID=\"\"/></SCL>", false); }),
              "String '" + ns + "' not in file");
    EXPECT_EQ(SclRaised([&] { fIec->BuildSCL("<SCL " + ns + "><IED/></SCL>", false); }), "ICD template has no Header element");
    // This template has no Header either, yet the open comment is reported, so comments are
    // removed before the Header is looked for.
    EXPECT_EQ(SclRaised([&] { fIec->BuildSCL("<SCL " + ns + "><!-- x </SCL>", false); }), "No close tag '-->'");

    // A longer prolog with a standalone declaration, a template holding the namespace text twice, and
    // a template without the LLN0 type: still a file the reader takes, the second text kept.
    QString t = Template();
    t.replace("<?xml version=\"1.0\"?>", "<?xml version=\"1.0\" standalone=\"yes\"?>\n<!-- a much longer comment "
                                         "ahead of the root element than the template had -->");
    // Escaped, the namespace text is plain content of an element. It must not be mistaken for the
    // declaration on the root, nor be removed along with it.
    t.replace("<Text></Text>", "<Text>" + ns.toHtmlEscaped() + "</Text>");
    t.replace("<LNodeType id=\"LLN0_Nordvel_KV610\" lnClass=\"LLN0\">", "<LNodeType id=\"Other\" lnClass=\"LLN0\">");
    fIec->IECGenerateICD()->UseAllKL = true;
    const QString text = fIec->BuildSCL(t, false);
    EXPECT_TRUE(text.contains(ns.toHtmlEscaped()));
    const QJsonObject s = SclCheck(Written(text));
    EXPECT_EQ(s["root"].toString(), "{http://www.iec.ch/61850/2003/SCL}SCL");
    const QJsonArray types = s["lNodeTypes"].toArray();
    // With an LLN0 type in the template new types go ahead of it. Here there is none, and the OUT
    // type is added after the one named Other.
    ASSERT_EQ(types.size(), 2);
    EXPECT_EQ(types.last().toObject()["id"].toString(), "GGIO_Nordvel_KV610TESTDEV01123456_OUT");
}

TEST_F(KV610IidFile, TheSimpleIcdFillsEveryPlaceholder)
{
    Begin(false);
    fIec->EthernetSettings()->RestorValues(DB_KV610Forms);
    const QString simple = Template("ICD_XML_Template_Simple_MinIO");
    ASSERT_TRUE(simple.contains("{IEDDesc}"));
    // Two probes after the root: the one inside a comment must vanish, and the lower-case one
    // outside must stay, as it is not a known placeholder.
    const QString text = fIec->BuildSimple(simple + "<!-- {ip} -->{ip}");
    // The pattern asks for a capital first letter, so the {ip} probe does not count as a
    // placeholder left unfilled.
    EXPECT_FALSE(text.contains(QRegularExpression("\\{[A-Z][A-Za-z]*\\}"))) << text.toStdString();
    EXPECT_TRUE(text.contains("<P type=\"IP\">192.168.0.254</P>"));
    EXPECT_TRUE(text.contains("desc=\"Ustroystvo releynoy zashchity\""));
    EXPECT_TRUE(text.contains(TIEC61850::NameSpace()));
    // The time is not fixed, so its shape is checked: day, month and year with dots, then the time
    // with colons.
    EXPECT_TRUE(text.contains(QRegularExpression("when=\"\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d\"")));
    EXPECT_TRUE(text.contains("KV610-TEST-DEV01[123456]"));
    EXPECT_TRUE(text.endsWith("{ip}"));
    // A tiny template shows the three text steps together: the tab goes, the Cyrillic word is
    // written in Latin letters and the comment is dropped.
    EXPECT_EQ(fIec->BuildSimple("<a>\tплоский</a><!-- c -->"), "<a>ploskiy</a>");
    // Built again without the probes, because text after the root element would not be well-formed
    // XML.
    const QJsonObject s = SclCheck(Written(fIec->BuildSimple(simple), "simple.icd"));
    EXPECT_EQ(s["header"].toObject()["toolID"].toString(), Tool());
    EXPECT_FALSE(s["cyrillic"].toBool());
}

// --- the settings window and the flows ---

TEST_F(KV610IidFile, TheWindowOfEachFlowGeneratesRemembersAndGivesTheClientBack)
{
    Begin(false);
    TScopedRecordingMessageBoxes boxes;
    // The window works with the client's emulation callback, and the flow has to leave the one
    // that was there before.
    const TOnEmul ownGet = fInfo->Client->OnGetEmulData;
    int after = 0;
    bool freed = false;
    const QString file = fOut.filePath("relay.iid");

    // Set up before the flow starts: GenerateIIDFile does not return until the window is closed,
    // so the steps have to run from inside its modal loop.
    WhenModal<TfrmICDSettings>([&](TfrmICDSettings* W) {
        EXPECT_EQ(W->Caption(), "Настройки IID файла");
        EXPECT_EQ(W->BorderStyle(), bsSizeable);
        EXPECT_FALSE(W->tsIO->TabVisible());
        EXPECT_TRUE(W->tsDataSet->TabVisible());
        EXPECT_TRUE(W->tsGSE->TabVisible());
        EXPECT_TRUE(W->frmEthernetSettings->pnlSubNetworkName->Visible());
        EXPECT_EQ(W->edtFileName->DefaultExt(), ".iid");
        EXPECT_EQ(W->edtFileName->Filter(), "IID|*.iid");
        EXPECT_EQ(W->mmDICount->Lines()->Text(), "Физических входов: 22\r\nВиртуальных входов: 22\r\n");
        EXPECT_EQ(W->mmKLCount->Lines()->Text(), "Физических выходов: 20\r\nВиртуальных выходов: 20\r\n");
        EXPECT_EQ(W->frmEthernetSettings->edtIEDName->Text(), "TEMPLATE");
        EXPECT_EQ(W->frmICDDataSet->lbDataSet->Count(), 0);
        // No file name is set yet, so the click gives a warning and the window stays open for the
        // steps that follow.
        W->btnGen->Click();
        ASSERT_EQ(boxes.Requests().size(), 1u);
        EXPECT_EQ(boxes.Requests()[0].Text, "Не выбран файл для сохранения");
        EXPECT_EQ(boxes.Requests()[0].Caption, "Внимание");
        W->edtFileName->SetText(file);
        W->frmEthernetSettings->edtIEDName->SetText("IED1");
        W->frmICDDataSet->btnAddDataSet->Click();
        // Adds to the data set created by the click just before, so the button has to come first.
        W->frmICDDataSet->AddItems({"DI23"});
        W->pgc->SetActivePage(W->tsGSE);
        W->frm_IID_GSE->btnAdd->Click();
        // The list of data sets offers DataSet0 at index 0; without this choice the block would
        // have no data set and would not be written.
        W->frm_IID_GSE->cbDataSet->SetItemIndex(0);
        W->btnGen->Click();
        // A second click in the same window must succeed like the first. With the warning about
        // the file name this makes the three boxes counted below.
        W->btnGen->Click();
        // Together with the check in the procedure below this proves the order: the window is
        // destroyed first, then the procedure runs.
        QObject::connect(W, &QObject::destroyed, [&] { freed = true; });
        W->btnClose->Click();
    });
    fIec->GenerateIIDFile([&] {
        EXPECT_TRUE(freed);
        ++after;
    });
    EXPECT_EQ(after, 1);
    ASSERT_EQ(boxes.Requests().size(), 3u);
    EXPECT_EQ(boxes.Requests()[1].Text, "Файл сгенерирован");
    EXPECT_EQ(boxes.Requests()[1].Caption, "Информация");
    EXPECT_EQ(boxes.Requests()[2].Text, "Файл сгенерирован");
    // Two std::function objects cannot be compared, so the type of the stored target stands in for
    // the callback itself.
    EXPECT_TRUE(fInfo->Client->OnGetEmulData.target_type() == ownGet.target_type());
    const QJsonObject s = SclCheck(file);
    EXPECT_EQ(s["ied"].toObject()["name"].toString(), "IED1");
    EXPECT_EQ(SclStrings(s["ln0"]).first(), "DataSet:DataSet0");
    // The IID flow turned these flags on and closing kept them; the ICD flow further down builds
    // from the stored values.
    for (const char* flag : {"UseAllDI", "UseAllKL", "InputsTemplateGen"})
        EXPECT_EQ(DB_KV610Forms->GetStorageIntValue(QStringLiteral("TGenerateICD\\") + flag), 1) << flag;
    EXPECT_EQ(DB_KV610Forms->GetStorageIntValue("TGenerateICD\\MeasChanelInfoGen"), 0);
    // This key keeps the name without its directory.
    EXPECT_EQ(DB_KV610Forms->GetStorageStrValue("frmICDSettings\\FileName"), "relay.iid");
    EXPECT_EQ(DB_KV610Forms->GetStorageStrValue("TEthernetSettings\\IEDName"), "IED1");

    // The full ICD after it: the stored flags, no data set page, the lists empty again.
    const QString icd = fOut.filePath("relay.icd");
    WhenModal<TfrmICDSettings>([&](TfrmICDSettings* W) {
        EXPECT_EQ(W->Caption(), "Настройки ICD файла");
        EXPECT_EQ(W->ClientWidth(), 374);
        EXPECT_EQ(W->ClientHeight(), 420);
        EXPECT_FALSE(W->tsGSE->TabVisible());
        EXPECT_FALSE(W->tsDataSet->TabVisible());
        EXPECT_EQ(W->frmEthernetSettings->edtIEDName->Text(), "IED1");
        EXPECT_EQ(W->edtFileName->FileName(), file);
        W->edtFileName->SetText(icd);
        W->btnGen->Click();
        W->btnClose->Click();
    });
    fIec->GenerateICDFile([&] { ++after; });
    EXPECT_EQ(after, 2);
    // The data sets of the IID flow must not leak into a later one, so the list is empty after
    // this flow.
    EXPECT_EQ(fIec->IECGenerateICD()->ICDDataSetList->Size(), 0);
    const QJsonObject full = SclCheck(icd);
    // DI_, VDI_ and OUT_, although nothing was chosen in this window: the flags came from storage.
    EXPECT_EQ(SclStrings(full["ln"]).size(), 3);
    EXPECT_EQ(SclStrings(full["ln0"]), QStringList{"Inputs:"});

    // An error leaves the window open with nothing written, and the procedure still runs once.
    fIec->XMLTemplateString = "<SCL/>";
    const QString none = fOut.filePath("none.icd");
    WhenModal<TfrmICDSettings>([&](TfrmICDSettings* W) {
        W->edtFileName->SetText(none);
        W->btnGen->Click();
        EXPECT_TRUE(W->isVisible());
        W->btnClose->Click();
    });
    // The simple flow fills placeholders in the text and does not look for a namespace or a
    // Header, so it writes a file even from this template.
    fIec->GenerateICDFileSimple([&] { ++after; });
    EXPECT_EQ(after, 3);
    EXPECT_TRUE(QFile::exists(none)); // the simple flow takes any text
    fIec->XMLTemplateString = "<SCL/>";
    WhenModal<TfrmICDSettings>([&](TfrmICDSettings* W) {
        W->edtFileName->SetText(fOut.filePath("bad.icd"));
        W->btnGen->Click();
        W->btnClose->Click();
    });
    fIec->GenerateICDFile([&] { ++after; });
    EXPECT_EQ(after, 4);
    // The template lacks the namespace text, so the build raises before a file is created.
    EXPECT_FALSE(QFile::exists(fOut.filePath("bad.icd")));
}

// --- from the device window ---

namespace {

// Saves a picture of the open window. Pending events are handled first so that the window is
// painted when it is grabbed, and a blank image fails the test.
void GrabSettings(TfrmICDSettings* W, const QString& Artefact)
{
    QCoreApplication::processEvents();
    QDir().mkpath(QStringLiteral(VORNA_BUILD_DIR "/artefacts"));
    const QImage grab = W->grab().toImage();
    EXPECT_TRUE(ImageNotBlank(grab));
    EXPECT_TRUE(grab.save(QStringLiteral(VORNA_BUILD_DIR "/artefacts/") + Artefact));
}

} // namespace

TEST_F(KV610IidFile, TheEmulatedRelaysWindowWritesItsIid)
{
    Begin(false);
    TScopedRecordingMessageBoxes boxes;
    TfrmKV610Test_Main& w = OpenWindow();
    // The object made in Begin has no parent. It is replaced by one that belongs to the device
    // window, the way this test needs it, and the QPointer follows the new one.
    delete fIec.data();
    fIec = new TIEC61850(&w);
    fIec->SetInfo(fInfo.get());
    fIec->XMLTemplateString = Template();
    const QString file = fOut.filePath("emulated.iid");
    WhenModal<TfrmICDSettings>([&](TfrmICDSettings* W) {
        W->edtFileName->SetText(file);
        W->frmEthernetSettings->edtIEDName->SetText("IED1");
        W->frmICDDataSet->btnAddDataSet->Click();
        W->frmICDDataSet->AddItems({"DI23"});
        W->frmICDDataSet->RefreshPage();
        W->pgc->SetActivePage(W->tsGSE);
        W->frm_IID_GSE->btnAdd->Click();
        W->frm_IID_GSE->cbDataSet->SetItemIndex(0);
        W->btnGen->Click();
        // Taken after the generation, so the picture shows the window with its data set and block
        // filled in.
        GrabSettings(W, QStringLiteral("kv610-iid-settings-window.png"));
        W->btnClose->Click();
    });
    fIec->GenerateIIDFile();
    const QJsonObject s = SclCheck(file);
    EXPECT_EQ(s["header"].toObject()["id"].toString(), "KV610TESTDEV01123456");
    EXPECT_EQ(s["ied"].toObject()["name"].toString(), "IED1");
    EXPECT_EQ(SclStrings(s["extRefs"]).size(), 22);
    EXPECT_EQ(SclStrings(s["ln0"]).first(), "DataSet:DataSet0");
    EXPECT_EQ(SclStrings(s["ln0"]).last(), "GSEControl:gse1");
    EXPECT_EQ(s["apLast"].toString(), "GSE");
    // A single box, and it reports success: no warning came before it.
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Text, "Файл сгенерирован");
}

TEST_F(KV610IidFile, ARelayOnALineGivesItsAddressToTheIcdAndTheNextOpening)
{
    Begin(true);
    TScopedRecordingMessageBoxes boxes;
    TfrmKV610Test_Main& w = OpenWindow();
    delete fIec.data();
    fIec = new TIEC61850(&w);
    fIec->SetInfo(fInfo.get());
    fIec->XMLTemplateString = Template();
    const QString file = fOut.filePath("relay.icd");
    qsizetype before = 0;
    WhenModal<TfrmICDSettings>([&](TfrmICDSettings* W) {
        // Marks the end of the traffic so far, so that the request searched for later must have
        // been sent from this window.
        before = Frames().size();
        W->edtFileName->SetText(file);
        W->frmEthernetSettings->edtIEDName->SetText("IED1");
        W->frmEthernetSettings->btnGetEthernetSettings1->Click();
        // The answer comes over the line through the event loop, so the address has to be awaited
        // before the file is generated. The field shows three digits per part.
        EXPECT_TRUE(ProcessEventsUntil(
            [&] { return W->frmEthernetSettings->edtIP->Text() == "192.168.000.011"; }, 5000));
        W->btnGen->Click();
        W->btnClose->Click();
    });
    fIec->GenerateICDFile();
    EXPECT_TRUE(Frames().mid(before).contains("05 43 53 00 00 20 55 1D")) << Frames().join('\n').toStdString();
    const QJsonObject s = SclCheck(file);
    EXPECT_TRUE(SclStrings(s["address"]).contains(R"(["IP","192.168.0.11"])"));

    // Nothing is typed or read in this second window, so what it shows was remembered from the
    // first, even though this is the other flow.
    QString name, ip;
    WhenModal<TfrmICDSettings>([&](TfrmICDSettings* W) {
        name = W->frmEthernetSettings->edtIEDName->Text();
        ip = W->frmEthernetSettings->edtIP->Text();
        GrabSettings(W, QStringLiteral("kv610-iid-settings-pty.png"));
        W->btnClose->Click();
    });
    fIec->GenerateIIDFile();
    EXPECT_EQ(name, "IED1");
    EXPECT_EQ(ip, "192.168.000.011");
}

TEST_F(KV610IidFile, TheMeasurementNodeListsValuesWithTheirAnglesAsComplex)
{
    // Leaves three channels: a value with its angle, and a value without one. The angle register
    // is a copy of Meas_IaAng under the name of its value plus _Angle, which is how the pair is
    // recognised.
    Run(Model(), "DELETE FROM AnalogChannels");
    Run(Model(), "INSERT INTO AnalogChannels (RegName) VALUES ('Meas_Ia'), ('Meas_Ia_Angle'), ('Meas_Ub')");
    Run(Model(), "INSERT INTO AddressMap (Name, Address, FuncRead, FuncWrite, Size, Count, ValueType, TypeName) "
                 "SELECT 'Meas_Ia_Angle', Address, FuncRead, FuncWrite, Size, Count, ValueType, TypeName "
                 "FROM AddressMap WHERE Name = 'Meas_IaAng'");
    Begin(false);
    TGenerateICD* b = fIec->IECGenerateICD();
    QString t = Template();
    // This test calls one step of the builder directly, so it prepares the document itself: the
    // namespace text and the comments are taken out of the template before loading.
    t.remove(TIEC61850::NameSpace());
    b->XMLDoc.LoadFromXML(TIECXMLLib::DelComentsFromXML(t));
    b->AddMeasInfo();
    TXMLNode* ld = b->XMLDoc.DocumentElement()->Descendants("LDevice").front();
    ASSERT_NE(ld->FirstChild(), nullptr);
    EXPECT_EQ(ld->FirstChild()->NodeName(), "LN");
    EXPECT_EQ(ld->FirstChild()->Attribute("lnClass"), "MMXU");
    EXPECT_EQ(ld->FirstChild()->Attribute("lnType"), "MMXU_Nordvel_KV610TESTDEV01");
    TXMLNode* type = b->XMLDoc.DocumentElement()->Descendants("DataTypeTemplates").front()->FirstChild();
    // 4 common objects and 2 measurements. The angle gets no object of its own, because it is part
    // of the complex value Meas_Ia.
    ASSERT_EQ(type->ChildCount(), 6);
    EXPECT_EQ(type->Child(4)->Attribute("name"), "Meas_Ia");
    // A value with an angle has a CMV type, a value alone an MV type.
    EXPECT_TRUE(type->Child(4)->Attribute("type").startsWith("CMV_Nordvel_P")) << type->Child(4)->Attribute("type").toStdString();
    EXPECT_EQ(type->Child(5)->Attribute("name"), "Meas_Ub");
    EXPECT_TRUE(type->Child(5)->Attribute("type").contains(QRegularExpression("^MV_Nordvel_F\\d\\d$")));
}

TEST_F(KV610IidFile, TheScdImportAsksForAFileAndTheBinaryWriterReplacesAnOpenOne)
{
    Begin(false);
    QStringList asked;
    // The runner stands in for the file dialog, notes what it was asked and returns false, as if
    // the user had cancelled. The previous runner is put back right after the call.
    const auto old = TFileDialog::SetRunner([&](TFileDialog& D) {
        asked << QStringList{D.DefaultExt(), D.Filter(), D.InitialDir()}.join(';');
        return false;
    });
    fIec->ParseSCDFile();
    TFileDialog::SetRunner(old);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], ".scd;Файл подстанции|*.scd;" + QCoreApplication::applicationDirPath());
    EXPECT_TRUE(fIec->findChildren<QObject*>().size() > 0);

    // A writer window left open. The property marks it and the QPointer tells when it is freed.
    auto* stale = new TfrmBinFileToDev();
    stale->setProperty("stale", true);
    const QPointer<TfrmBinFileToDev> staleGuard(stale);
    bool shown = false, other = false, bound = false;
    WhenModal<TfrmBinFileToDev>([&](TfrmBinFileToDev* W) {
        shown = true;
        other = !W->property("stale").isValid(); // the new one may take the freed one's address
        bound = W->Info() == static_cast<IDevInfo*>(fInfo.get());
        W->btnCancel->Click();
    });
    // Opening the writer again must free the old window and show a new one bound to this device.
    // Once it is cancelled, the global pointer is null again.
    fIec->WriteBINFile();
    EXPECT_TRUE(staleGuard.isNull());
    EXPECT_TRUE(shown);
    EXPECT_TRUE(other);
    EXPECT_TRUE(bound);
    EXPECT_TRUE(frmBinFileToDev.isNull());
}

// --- the builder on a device of other counts ---

namespace {

// A device of 16 physical and MaxDI inputs in all, 8 outputs; nothing else is asked by the builder. A
// device object, so that the assignment collector asks its assignment object.
class TCountsDevInfo : public QObject, public IDevInfo
{
public:
    IAppointment* Appoint = nullptr;
    // The total number of inputs is the one count that varies: above 16 the device has virtual
    // inputs, at 16 it has none.
    explicit TCountsDevInfo(int MaxDI) : fMaxDI(MaxDI) {}
    std::uint8_t GetAdres() override { return 1; }
    QString DeviceName() override { return QStringLiteral("Counts"); }
    QString SubStation() override { return {}; }
    QString Fider() override { return {}; }
    void SetOnAdditionalRegResive(const TNotifyEvent&) override {}
    void GetAdditionalReg() override {}
    QString Spec() override { return QStringLiteral("1"); }
    QString Serial() override { return QStringLiteral("9"); }
    QString DevIdentName() override { return QStringLiteral("CNT-01"); }
    QString DevType() override { return QStringLiteral("CNT"); }
    void SetEmul(bool) override {}
    bool IsEmul() override { return true; }
    void SetAdres(std::uint8_t) override {}
    void SetVirtualSpec(const QString&) override {}
    IAppointment* GetAppointment() override { return Appoint; }
    TMBClient* GetClient() override { return nullptr; }
    TFDConnection* GetDevDBCon() override { return nullptr; }
    QObject* GetStorage() override { return nullptr; }
    TMBTypeInfo* GetMBTypeInfo() override { return nullptr; }
    int DICount() override { return 16; }
    int MaxDICount() override { return fMaxDI; }
    int KLCount() override { return 8; }
    int MaxKLCount() override { return 8; }
    QStringList GetMeasRegList() override { return {}; }

private:
    int fMaxDI;
};

} // namespace

TEST_F(KV610IidFile, InputCountsDecideTheNodesTheirTypesAndTheReceivedSignals)
{
    Begin(false);
    struct TCase
    {
        int MaxDI;
        QStringList Prefixes;
        int Refs;
        QString FirstRef, LastRef;
    };
    // With 48 inputs the virtual ones are 17 to 48, 32 signals. With 16 there is nothing beyond
    // the physical ones, so neither a VDI_ node nor a received signal is expected.
    for (const TCase& c : {TCase{48, {"DI_", "VDI_"}, 32, "VDI_GGIO0.Ind17.stVal", "VDI_GGIO0.Ind48.stVal"},
                           TCase{16, {"DI_"}, 0, {}, {}}}) {
        TCountsDevInfo device(c.MaxDI);
        TEthernetSettings eth;
        // The builder is used here without the service object around it, so the device, the
        // settings and the prepared template are given to it by hand.
        TGenerateICD b;
        b.Info = &device;
        b.EthernetSettings = &eth;
        b.UseAllDI = true;
        QString t = Template();
        t.remove(TIEC61850::NameSpace());
        b.XMLDoc.LoadFromXML(TIECXMLLib::DelComentsFromXML(t));
        b.AddValuesToXML();
        TXMLNode* root = b.XMLDoc.DocumentElement();
        QStringList prefixes;
        for (TXMLNode* ln : root->Descendants("LN"))
            prefixes << ln->Attribute("prefix");
        EXPECT_EQ(prefixes, c.Prefixes) << c.MaxDI;
        const std::vector<TXMLNode*> refs = root->Descendants("ExtRef");
        // Must hold before the first and last references are read; with no signals, front() and
        // back() would have no element.
        ASSERT_EQ(int(refs.size()), c.Refs);
        if (c.Refs > 0) {
            EXPECT_EQ(refs.front()->Attribute("intAddr"), c.FirstRef);
            EXPECT_EQ(refs.back()->Attribute("intAddr"), c.LastRef);
        }
        QStringList types;
        for (TXMLNode* type : root->Descendants("LNodeType"))
            types << type->Attribute("id");
        // CNT019 is the identity CNT-01 without its hyphen and the serial number 9.
        EXPECT_EQ(types.contains("GGIO_Nordvel_CNT019_VDI"), c.MaxDI > 16);
        EXPECT_TRUE(types.contains("GGIO_Nordvel_CNT019_DI"));
        if (c.MaxDI > 16) {
            const TXMLNode* vdi = root->FindDescendant("LNodeType", "id", "GGIO_Nordvel_CNT019_VDI");
            // Index 4 is the first object after the four common ones, and the numbering goes on
            // from the physical inputs instead of starting at 1.
            EXPECT_EQ(vdi->Child(4)->Attribute("name"), "Ind17");
            EXPECT_EQ(vdi->ChildCount(), 4 + 32);
        }
    }
}

// Without the all-inputs and all-outputs flags the collector's lists decide: inputs 3 and 20 give both
// nodes and the one received signal of 20; outputs answered 5 then 2 are typed in that order.
TEST_F(KV610IidFile, AssignedInputsAndOutputsDecideTheNodesInTheCollectorsOrder)
{
    Begin(false);
    TTestAppointment appoint;
    appoint.DI = {3, 20};
    appoint.KL = {5, 2};
    // Output 5 is answered ahead of the others, so the order of the answers differs from the order
    // of the numbers.
    appoint.AnswerFirst = {5};
    // 16 of the 48 inputs are physical, so 3 is a physical input and 20 a virtual one.
    TCountsDevInfo device(48);
    device.Appoint = &appoint;
    TIECIOAppointment collector;
    collector.Init(&device);
    bool collected = false;
    collector.GetAppointment([&collected] { collected = true; });
    ASSERT_TRUE(ProcessEventsUntil([&] { return collected; }, 5000));
    // The collector keeps the order in which the answers came. The last check of this test rests
    // on this, so it stops here if the order is different.
    ASSERT_EQ(collector.KLWithAppoint(), (QList<std::uint8_t>{5, 2}));

    TEthernetSettings eth;
    TGenerateICD b;
    b.Info = &device;
    b.EthernetSettings = &eth;
    // The all-inputs and all-outputs flags stay off, so the builder turns to these lists. The
    // collector has to be finished by now, since the builder takes what it holds.
    b.IOAppointment = &collector;
    QString t = Template();
    t.remove(TIEC61850::NameSpace());
    b.XMLDoc.LoadFromXML(TIECXMLLib::DelComentsFromXML(t));
    b.AddValuesToXML();
    TXMLNode* root = b.XMLDoc.DocumentElement();
    QStringList prefixes;
    for (TXMLNode* ln : root->Descendants("LN"))
        prefixes << ln->Attribute("prefix");
    EXPECT_EQ(prefixes, (QStringList{"DI_", "VDI_", "OUT_"}));
    const std::vector<TXMLNode*> refs = root->Descendants("ExtRef");
    // Input 3 is physical and gives no received signal, which leaves the one of input 20.
    ASSERT_EQ(refs.size(), 1u);
    EXPECT_EQ(refs[0]->Attribute("intAddr"), "VDI_GGIO0.Ind20.stVal");
    // After Mod, Beh, Health and NamPlt each type lists its numbers.
    const auto numbers = [root](const char* Id) {
        QStringList names;
        const TXMLNode* type = root->FindDescendant("LNodeType", "id", QLatin1String(Id));
        for (int i = 4; type && i < type->ChildCount(); ++i)
            names << type->Child(i)->Attribute("name");
        return names;
    };
    EXPECT_EQ(numbers("GGIO_Nordvel_CNT019_DI"), QStringList{"Ind03"});
    EXPECT_EQ(numbers("GGIO_Nordvel_CNT019_VDI"), QStringList{"Ind20"});
    // 5 before 2, as collected: the builder does not sort the outputs.
    EXPECT_EQ(numbers("GGIO_Nordvel_CNT019_OUT"), (QStringList{"Ind05", "Ind02"}));
}
