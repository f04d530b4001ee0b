// Reading an SCD file into the model: the cleaned text, the station read as the model built in code,
// and the files the import refuses.

#include "ScdStation.h"

#include "KV610/KV610Forms/IEC/uIECCSDParserToBin.h"
#include "KV610/KV610Forms/IEC/uIECSCDParser.h"
#include "KV610/KV610Forms/IEC/ufrmIECSCDParser.h"
#include "KV610/KV610Forms/IEC/ufrmIECWaitForm.h"
#include "MessageBoxService.h"
#include "TEncoding.h"
#include "uKVPaths.h"

#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>

namespace {

const QString cStation = QStringLiteral(VORNA_TEST_DATA_DIR "/scd/station.scd");
// A type holding itself three times; eight types of ten members of the next (10^8 leaves).
const QString cTypeCycle = QStringLiteral(VORNA_TEST_DATA_DIR "/scd/scd-type-cycle.scd");
const QString cTypeDag = QStringLiteral(VORNA_TEST_DATA_DIR "/scd/scd-type-dag.scd");

// Gives an empty string when the file cannot be opened, so a test that derives edited copies from
// it should check for that first.
QString StationText()
{
    QFile f(cStation);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// An empty result means that no Exception was thrown; the tests compare the text, so a wrong
// message fails as well as a missing one.
QString ParseErrorOf(const std::function<void()>& Call)
{
    try {
        Call();
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

class KV610ScdParser : public ::testing::Test
{
protected:
    // Stores the bytes unchanged, which the copy in another encoding depends on. The file is
    // closed on return, so the parser reads complete contents, and a second call with the same
    // name replaces the first file.
    QString Write(const QString& Name, const QByteArray& Bytes)
    {
        const QString path = fDir.filePath(Name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Bytes);
        return path;
    }
    // Text is always stored as UTF-8; for another encoding pass the encoded bytes to the overload
    // above.
    QString Write(const QString& Name, const QString& Text) { return Write(Name, Text.toUtf8()); }

    // Each test gets its own directory, which is removed together with the fixture.
    QTemporaryDir fDir;
    TScopedRecordingMessageBoxes fBoxes;
};

// Every field of two items, written out, so a difference shows where it is.
QString Dump(const TIEDItem& I)
{
    // Assigned DIs are not part of the dump, so models can be compared whether or not ToVDI is
    // set. A missing type item is written as nil, which keeps it apart from a type with an empty
    // id.
    QStringList out{I.ItemName, I.AccessPoint, I.LDevice, QString::number(I.DevNvlSys), I.DevIdent, I.DevSirealNumber};
    for (const auto& [n, ds] : I.DataSetList)
        for (const TDataSetValue& v : ds->dsItems)
            out << QStringList{n, v.ldInst, v.prefix, v.lnClass, v.lnInst, v.doName, v.daName, v.fc, v.lnType,
                               v.TypeItem ? v.TypeItem->Id : QStringLiteral("nil")}.join(',');
    for (const auto& [n, g] : I.GSEList)
        out << QStringList{n, g->datSet, g->confRev, g->appID, g->ToIEDName.join('+')}.join(',');
    for (const auto& [n, r] : I.RptCntrs)
        out << QStringList{n, r->rptID, r->datSet, r->confRev, r->bufTime, r->buffered, r->intgPd}.join(',');
    for (const auto& in : I.Inputs) {
        QStringList chain;
        // Follows only the first child at each level, from the root down to a leaf. A node without
        // a data type leaves nothing after its colon.
        for (const TToVDIInfo* node = in->ToVDIInfo.get(); node;
             node = node->Childs.empty() ? nullptr : node->Childs.front().get())
            chain << node->Name + QLatin1Char(':') + (node->DataType ? node->DataType->Id : QString());
        out << QStringList{in->FromIEDName, in->ldInst, in->prefix, in->lnClass, in->lnInst, in->doName,
                           in->daName.join('.'), chain.join('>')}.join(',');
    }
    return out.join('\n');
}

QString Dump(const TCSDTypeList& Types)
{
    QStringList out;
    for (const auto& [id, t] : Types.Items) {
        // The children are written in their stored order, so two types with the same members in a
        // different order do not compare equal.
        QStringList children;
        for (const TCSDChildInfo& c : t->Child)
            children << c.Name + QLatin1Char('=') + c.Id;
        out << QStringList{id, QString::number(int(t->Info.NodeType)), t->Info.bType, t->Info.prefix, t->Info.desc,
                           t->Info.lnClass, t->Info.cdc, t->Info.fc, t->Info.qchg, children.join(' ')}.join(',');
    }
    return out.join('\n');
}

QString Dump(const TSubNetwork& S)
{
    QStringList out{S.name, S.snType};
    // Only GSE entries give lines. An access point's own address is left out, which is why the
    // station test checks the IP separately.
    for (const TConnectionAP& ap : S.Connections)
        for (const TConGSE& g : ap.GSE)
            out << QStringList{ap.iedName, ap.apName, g.ldInst, g.cbName, g.MinTime, g.MaxTime, g.GSEAdress.MAC_Address,
                               g.GSEAdress.APPID, g.GSEAdress.VLAN_PRIORITY, g.GSEAdress.VLAN_ID}.join(',');
    return out.join('\n');
}

} // namespace

TEST_F(KV610ScdParser, TheTextLosesOtherMakersPrivatesAndTheRootsDeclarations)
{
    QStringList prefixes;
    // One call returns the cleaned text and fills the list of namespace prefixes that were
    // declared in the file.
    const QString text = TIECSCDParser::XMLNormalize(cStation, &prefixes);
    EXPECT_FALSE(text.contains(QStringLiteral("OtherMaker_Config")));
    EXPECT_FALSE(text.contains(QStringLiteral("другого изготовителя")));
    EXPECT_TRUE(text.contains(QStringLiteral("<Private type=\"Nordvel_IED_Id\">KV610-TEST-DEV01[123456]</Private>")));
    EXPECT_TRUE(text.contains(QStringLiteral("\n<SCL>\n")));
    // The order counts too: xsi has to come before ext.
    EXPECT_EQ(prefixes, QStringList({QStringLiteral("xsi"), QStringLiteral("ext")}));
    // No line may keep leading or trailing blanks, so the indentation of the file is gone from the
    // result.
    for (const QString& line : text.split('\n'))
        EXPECT_EQ(line, line.trimmed());
    EXPECT_EQ(ParseErrorOf([] { TIECSCDParser::XMLNormalize(QStringLiteral("/nonexistent/x.scd")); }),
              QStringLiteral("File not exist: /nonexistent/x.scd"));
}

// The file gives the model the station of the tests builds in code; its binary is the same.
TEST_F(KV610ScdParser, TheStationFileReadsAsTheStationModel)
{
    // Also a copy in Windows-1251 and one with a prefixed element outside any Private.
    const QString text = StationText();
    // Without this stop, an unreadable station file would give empty copies and misleading errors
    // further down.
    ASSERT_FALSE(text.isEmpty());
    // replace() edits the string it is called on, so each variant starts from a fresh QString and
    // text stays intact.
    const QString outside = QString(text).replace(QStringLiteral("<Authentication/>"),
                                                  QStringLiteral("<Authentication/><ext:Tag a=\"1\"><x/></ext:Tag>"));
    // The second file changes both the encoding and the name in the XML declaration. The two have
    // to agree, or the Cyrillic descriptions would be decoded wrongly.
    const QString files[] = {cStation, Write(QStringLiteral("ansi.scd"), TEncoding::ANSI()->GetBytes(
                                                                             QString(text).replace("UTF-8", "windows-1251"))),
                             Write(QStringLiteral("outside.scd"), outside)};
    // One expected model serves all three files, so each round must leave it as it found it.
    TScdStation expected;
    expected.Resolve(QString());
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        TIECSCDParser parser;
        parser.LoadFile(file);
        EXPECT_TRUE(fBoxes.Requests().empty());
        ASSERT_EQ(parser.SubNetworks.size(), 2u);
        EXPECT_EQ(Dump(parser.SubNetworks[0]), Dump(expected.W1));
        // Checked by hand because the dump of a sub-network does not contain it.
        EXPECT_EQ(parser.SubNetworks[0].Connections[0].Address.IP, QStringLiteral("192.168.0.10"));
        EXPECT_EQ(parser.SubNetworks[1].name, QStringLiteral("W2"));
        ASSERT_EQ(parser.IEDList->Items.size(), 2u);
        // A key is the IED name, access point and logical device joined by bars.
        for (const QString key : {QStringLiteral("KV610_T1|S1|LD0"), QStringLiteral("IED_A|S1|LD0")}) {
            ASSERT_EQ(parser.IEDList->Items.count(key), 1u) << key.toStdString();
            EXPECT_EQ(Dump(*parser.IEDList->Items.at(key)), Dump(*expected.IEDs->Items.at(key)));
        }
        EXPECT_EQ(Dump(*parser.TypeList), Dump(*expected.Types));

        TIEDItem* dev = parser.IEDList->Items.at(QStringLiteral("KV610_T1|S1|LD0"));
        // Both models get the same DI, so a difference between the binaries can come only from
        // what was read from the file.
        dev->Inputs[0]->ToVDIInfo->LastLeaf()->ToVDI = QStringLiteral("DI23");
        TToBin bin;
        // The same sub-network is passed three times here and for the model built in code, which
        // keeps the inputs of both builds alike.
        bin.Init(parser.IEDList, dev, parser.SubNetworks[0], parser.SubNetworks[0], parser.SubNetworks[0], parser.TypeList);
        TToBin fromCode;
        expected.Dev->Inputs[0]->ToVDIInfo->LastLeaf()->ToVDI = QStringLiteral("DI23");
        fromCode.Init(expected.IEDs, expected.Dev, expected.W1, expected.W1, expected.W1, expected.Types);
        // Hex text with blanks between the bytes lets a failure show which byte differs.
        EXPECT_EQ(bin.CreateBin().toHex(' '), fromCode.CreateBin().toHex(' '));
        // Puts the shared model back to its unassigned state for the next file.
        expected.Dev->Inputs[0]->ToVDIInfo->LastLeaf()->ToVDI.clear();
    }
}

TEST_F(KV610ScdParser, FaultyFilesStopTheImport)
{
    const QString text = StationText();
    // Each case replaces every occurrence of From with To in a copy of a good station, so the
    // expected error stems from that one change.
    const struct
    {
        const char* Name;
        QString From;
        QString To;
        QString Error;
    } cases[] = {
        {"no IED", QStringLiteral("<IED "), QStringLiteral("<Device "), QStringLiteral("Parse error")},
        {"a missing LNodeType", QStringLiteral("lnType=\"GGIO_A\""), QStringLiteral("lnType=\"GGIO_X\""),
         QStringLiteral("LNodeType with id = \"GGIO_X\" not exists")},
        {"a missing DOType", QStringLiteral("type=\"SPS_A\""), QStringLiteral("type=\"SPS_X\""),
         QStringLiteral("DOType with id = \"SPS_X\" not exists")},
        {"an APPID not hexadecimal", QStringLiteral(">3001<"), QStringLiteral(">30G1<"),
         QStringLiteral("'$30G1' is not a valid integer value")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        QString edge = QString(text).replace(c.From, c.To);
        // The closing tags have to follow the renamed opening ones. Otherwise the text would no
        // longer be well-formed, and the XML reader would fail before the parser could find that
        // there is no IED.
        if (c.From == QLatin1String("<IED ")) edge.replace(QStringLiteral("</IED>"), QStringLiteral("</Device>"));
        const QString path = Write(QStringLiteral("edge.scd"), edge);
        TIECSCDParser parser;
        // ParseSCDFile is used rather than LoadFile, because it is the call whose windows are
        // checked afterwards.
        EXPECT_EQ(ParseErrorOf([&] { parser.ParseSCDFile(path); }), c.Error);
        // The wait window and the import window go with the error.
        EXPECT_TRUE(parser.findChildren<TfrmIECWaitForm*>().isEmpty());
        EXPECT_TRUE(parser.findChildren<TfrmSCDParser*>().isEmpty());
        // The global pointer must be cleared along with the window, or later code would reach a
        // destroyed form.
        EXPECT_TRUE(frmIECWaitForm.isNull());
    }

    // The document refuses what could make it read elsewhere; the error names the file.
    const QString dtd = Write(QStringLiteral("dtd.scd"), QString(text).replace(
        QStringLiteral("<SCL "), QStringLiteral("<!DOCTYPE SCL [<!ENTITY x SYSTEM \"file:///etc/hostname\">]>\n<SCL ")));
    TIECSCDParser parser;
    EXPECT_EQ(ParseErrorOf([&] { parser.LoadFile(dtd); }), dtd + QStringLiteral(": Line 2: DTD is not allowed"));
    const QString mark = TKVPaths::DataDir() + QStringLiteral("bad_ErrorFile.txt");
    // Removes a marker left by an earlier run, which would otherwise satisfy the check below. Its
    // name is the file's base name plus _ErrorFile.txt, so bad.scd gives bad_ErrorFile.txt.
    QFile::remove(mark);
    // Half of the text leaves elements unclosed. The line of the error depends on where the cut
    // falls, so only the start of the message is compared.
    const QString bad = Write(QStringLiteral("bad.scd"), text.left(text.size() / 2));
    EXPECT_TRUE(ParseErrorOf([&] { parser.ParseSCDFile(bad); }).startsWith(bad + QStringLiteral(": Line ")));
    EXPECT_TRUE(parser.findChildren<TfrmSCDParser*>().isEmpty());
    EXPECT_TRUE(QFileInfo(mark).isFile());
    // The marker tells by its existence alone; nothing is written into it.
    EXPECT_EQ(QFileInfo(mark).size(), 0);
    // The marker lies in the data directory, not in the fixture's temporary one, so the test has
    // to delete it itself.
    QFile::remove(mark);
    // A sparse 300 MiB file is refused before it is read.
    QFile big(Write(QStringLiteral("big.scd"), QByteArray("<SCL>")));
    ASSERT_TRUE(big.resize(qint64(300) * 1024 * 1024));
    EXPECT_EQ(ParseErrorOf([&] { parser.LoadFile(big.fileName()); }), QStringLiteral("XML text larger than 256 MiB"));
    // The same parser has by now refused three files, and none of them left an item behind.
    EXPECT_TRUE(parser.IEDList->Items.empty());
}

// An item whose names hold the key's separator is left out after an error box; the others are read.
// An entry whose node has no type gets no type item.
TEST_F(KV610ScdParser, AnItemWithTheSeparatorIsLeftOut)
{
    QString text = StationText();
    // The search text includes the line breaks and indentation of station.scd, so it has to follow
    // any change in that file's layout. The extra device is empty; its name alone, L|D, causes the
    // refusal.
    text.replace(QStringLiteral("<LDevice inst=\"LD0\">\n          <LN0 lnClass=\"LLN0\" inst=\"\" lnType=\"LLN0_T\">\n            <DataSet name=\"dsA\">"),
                 QStringLiteral("<LDevice inst=\"L|D\"></LDevice><LDevice inst=\"LD0\">\n          <LN0 lnClass=\"LLN0\" inst=\"\" lnType=\"LLN0_T\">\n            <DataSet name=\"dsA\">"));
    text.replace(QStringLiteral("<LN prefix=\"DI_\" lnClass=\"GGIO\" inst=\"1\" lnType=\"GGIO_T1_DI\"/>"),
                 QStringLiteral("<LN prefix=\"DI_\" lnClass=\"GGIO\" inst=\"1\" lnType=\"\"/>"));
    TIECSCDParser parser;
    parser.LoadFile(Write(QStringLiteral("pipe.scd"), text));
    // Exactly one box for the one bad name, and LoadFile returns normally instead of throwing.
    ASSERT_EQ(fBoxes.Requests().size(), 1u);
    EXPECT_EQ(fBoxes.Requests()[0].Text, QStringLiteral("Недопустимый символ в имени: '|'"));
    EXPECT_EQ(fBoxes.Requests()[0].Caption, QStringLiteral("Ошибка"));
    EXPECT_EQ(parser.IEDList->Items.size(), 2u);
    const TDataSetValue& entry = parser.IEDList->Items.at(QStringLiteral("KV610_T1|S1|LD0"))->DataSet("ds01").dsItems[0];
    // Code that uses TypeItem has to allow for null, since an entry with an empty lnType is still
    // kept in the data set.
    EXPECT_EQ(entry.TypeItem, nullptr);
    // The id does not reach the type list either, now that the node no longer names it.
    EXPECT_EQ(parser.TypeList->Find(QStringLiteral("GGIO_T1_DI")), nullptr);
}

// A type that holds itself, directly or through another, is refused as the file is read; types that
// share members expand past what the board takes and the build stops at the bound. Both within a second.
TEST_F(KV610ScdParser, TypesThatExpandWithoutBoundAreRefusedAtOnce)
{
    // Started before the first load, so the limit at the end covers all three files and the build
    // together.
    QElapsedTimer clock;
    clock.start();
    QFile cycle(cTypeCycle);
    ASSERT_TRUE(cycle.open(QIODevice::ReadOnly));
    // Turns the direct cycle into one through a second type: L holds M and M holds L. The search
    // text has to match the file to the letter for this case to differ from the first.
    const QString through = Write(QStringLiteral("through.scd"), QString::fromUtf8(cycle.readAll()).replace(
        QStringLiteral("<DAType id=\"L\"><BDA name=\"x\" bType=\"Struct\" type=\"L\"/><BDA name=\"y\" bType=\"Struct\" "
                       "type=\"L\"/><BDA name=\"z\" bType=\"Struct\" type=\"L\"/></DAType>"),
        QStringLiteral("<DAType id=\"L\"><BDA name=\"x\" bType=\"Struct\" type=\"M\"/></DAType>"
                       "<DAType id=\"M\"><BDA name=\"m\" bType=\"Struct\" type=\"L\"/></DAType>")));
    for (const QString& file : {cTypeCycle, through}) {
        TIECSCDParser parser;
        EXPECT_EQ(ParseErrorOf([&] { parser.LoadFile(file); }), QStringLiteral("type L contains itself"))
            << file.toStdString();
    }

    TIECSCDParser parser;
    // Sharing without a cycle is legal, so loading succeeds; the size only shows when CreateBin
    // expands the data set.
    parser.LoadFile(cTypeDag);
    TToBin bin;
    // The other two sub-networks are left empty, as the expansion is stopped before a binary is
    // returned.
    bin.Init(parser.IEDList, parser.IEDList->Items.at(QStringLiteral("R|S1|LD0")), parser.SubNetworks.at(0), {}, {},
             parser.TypeList);
    EXPECT_EQ(ParseErrorOf([&] { bin.CreateBin(); }).toStdString(),
              "data set ds expands to more than 255 items, the board holds at most 255 (type L8)");
    // Walking all 10^8 leaves would not fit into this time, so the limit shows that counting stops
    // soon after the 255th item.
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_TRUE(fBoxes.Requests().empty());
}
