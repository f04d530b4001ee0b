// The GOOSE send page of the SCD import on the station file: the relay's block, its settings, the GSE
// address of the chosen sub-network and the data set's attributes.

#include "KV610/KV610Forms/IEC/uIECSCDParser.h"
#include "KV610/KV610Forms/IEC/ufrmIECSCDParserSendGOOSE.h"
#include "KV610/KV610Forms/IEC/ufrmIECSCDParserSendMMS.h"
#include "MessageBoxService.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TStrings.h"
#include "TreeView.h"
#include "ValEdit.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

namespace {

// Joins the key=value lines with bars, so one comparison covers keys, values and their order.
QString ListValues(const TValueListEditor& List)
{
    QStringList out;
    for (int i = 0; i < List.Strings()->Count(); ++i)
        out << List.Strings()->Strings(i);
    return out.join('|');
}

// Writes each node on its own line, indented by two blanks per level: an attribute at level 2 gets
// four.
QString TreeText(const TTreeView& View)
{
    QStringList out;
    for (int i = 0; i < View.Items()->Count(); ++i) {
        const TTreeNode* node = View.Items()->Item(i);
        out << QString(node->Level() * 2, QLatin1Char(' ')) + node->Text();
    }
    return out.join('\n');
}

// Gives the message of a thrown Exception, or an empty string if the call succeeds.
QString SendPageError(const std::function<void()>& Call)
{
    try {
        Call();
    } catch (const Exception& e) {
        return e.Message();
    }
    return {};
}

} // namespace

TEST(KV610ScdSendPage, TheGoosePageShowsTheRelaysBlockAndItsAddressPerSubNetwork)
{
    TScopedRecordingMessageBoxes boxes;
    TIECSCDParser parser;
    parser.LoadFile(QStringLiteral(VORNA_TEST_DATA_DIR "/scd/station.scd"));
    TfrmParserSendGOOSE page;
    // A fixed size keeps the dimensions of the saved picture the same from run to run.
    page.resize(709, 400);
    // The page receives the address of the parser's sub-network list. The parser is declared first
    // and is therefore destroyed after the page.
    page.Init(&parser.SubNetworks, parser.IEDList, parser.TypeList);
    EXPECT_FALSE(page.SubNetworkListed());
    // Before an IED is set the list of sub-networks is empty, and the selection is an unnamed
    // sub-network, not an error.
    EXPECT_TRUE(page.SelectedSubNetwork().name.isEmpty());
    page.SetIEDName(QStringLiteral("KV610_T1"));

    // Trimmed because Text() ends the line of each item with a line break.
    EXPECT_EQ(page.lst->Items()->Text().trimmed(), QStringLiteral("gcb01"));
    EXPECT_EQ(ListValues(*page.lstSettings),
              QStringLiteral("LDevice=LD0|appID=KV610_T1_G1|DataSet=ds01|confRev=1|ToDevice=IED_A"));
    EXPECT_EQ(page.cbbSubNetwork->Items()->CommaText(), QStringLiteral("W1,W2"));
    EXPECT_EQ(page.cbbSubNetwork->ItemIndex(), 0);
    // The page shows the APPID in decimal although the file writes it in hexadecimal: 12290 is
    // 3002.
    EXPECT_EQ(ListValues(*page.lstConnection), QStringLiteral("MAC-Address=01-0C-CD-01-00-02|APPID=12290|VLAN-ID=1|"
                                                          "VLAN-PRIORITY=4|MinTime=4|MaxTime=1000"));
    EXPECT_EQ(TreeText(*page.tvDataSet),
              QStringLiteral("DI_\n  Ind01\n    stVal (BOOLEAN)\n    q (Quality)\n    t (Timestamp)"));
    EXPECT_EQ(page.SelectedSubNetwork().name, QStringLiteral("W1"));
    page.show();
    // QImage::save does not create directories, so the target has to be made first.
    QDir().mkpath(QStringLiteral(VORNA_BUILD_DIR "/artefacts"));
    const QImage grab = page.grab().toImage();
    EXPECT_TRUE(grab.save(QStringLiteral(VORNA_BUILD_DIR "/artefacts/kv610-scd-send-goose.png")));

    // W2 has no GSE for the relay: the connection values empty.
    page.cbbSubNetwork->SetItemIndex(1);
    // The handler is called by hand after the index is set in code, so the connection values
    // follow the new choice.
    page.cbbSubNetwork->OnChange()(page.cbbSubNetwork);
    // The keys stay in the list and only their values are emptied, so nothing of W1 remains
    // visible.
    EXPECT_EQ(ListValues(*page.lstConnection),
              QStringLiteral("MAC-Address=|APPID=|VLAN-ID=|VLAN-PRIORITY=|MinTime=|MaxTime="));
    page.cbbSubNetwork->SetItemIndex(-1);
    // With sub-networks listed but none chosen the same call throws, unlike the empty list at the
    // start.
    EXPECT_EQ(SendPageError([&] { page.SelectedSubNetwork(); }), QStringLiteral("Sub network not selected"));

    EXPECT_EQ(SendPageError([&] { page.SetIEDName(QStringLiteral("NOPE")); }), QStringLiteral("IED not in list"));
    // The failed call also clears the block list, so gcb01 of the previous IED is no longer
    // offered.
    EXPECT_EQ(page.lst->Count(), 0);
    EXPECT_TRUE(boxes.Requests().empty());
}

// The MMS page lists the report block with its six values and the access point's address per sub-network.
TEST(KV610ScdSendPage, TheMmsPageShowsTheReportBlockAndTheAccessPointsAddress)
{
    TScopedRecordingMessageBoxes boxes;
    TIECSCDParser parser;
    parser.LoadFile(QStringLiteral(VORNA_TEST_DATA_DIR "/scd/station.scd"));
    TfrmParserSendMMS page;
    page.Init(&parser.SubNetworks, parser.IEDList, parser.TypeList);
    page.SetIEDName(QStringLiteral("KV610_T1"));
    EXPECT_EQ(page.lst->Items()->CommaText(), QStringLiteral("rcb01"));
    // These are the report block's own settings; datSet names ds01, the same data set the GOOSE
    // block sends, hence the same tree below.
    EXPECT_EQ(ListValues(*page.lstSettings),
              QStringLiteral("rptID=KV610_T1_R1|datSet=ds01|confRev=1|bufTime=50|buffered=true|intgPd=1000"));
    EXPECT_EQ(page.lstConnection->Values(QStringLiteral("IP")), QStringLiteral("192.168.0.10"));
    EXPECT_EQ(page.lstConnection->Values(QStringLiteral("IP-SUBNET")), QStringLiteral("255.255.255.0"));
    EXPECT_EQ(TreeText(*page.tvDataSet),
              QStringLiteral("DI_\n  Ind01\n    stVal (BOOLEAN)\n    q (Quality)\n    t (Timestamp)"));
    page.cbbSubNetwork->SetItemIndex(1);
    page.cbbSubNetwork->OnChange()(page.cbbSubNetwork);
    EXPECT_EQ(page.lstConnection->Values(QStringLiteral("IP")), QStringLiteral("10.0.0.10"));
    EXPECT_TRUE(boxes.Requests().empty());
}
