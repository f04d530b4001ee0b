#include "ComCtrls.h"
#include "ComModuleDialogSupport.h"
#include "ExtCtrls.h"
#include "Spin.h"
#include "StdCtrls.h"
#include "TStrings.h"
#include "uCheckBoxes.h"
#include "uMacAddress.h"
#include "uSimpleCheckList.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace ComModuleDialogSupport;

namespace {

template <class T> T* Find(TfrmComModuleSettings& Dlg, const char* Name)
{
    return qobject_cast<T*>(Dlg.FindComponent(QString::fromLatin1(Name)));
}

QStringList ComboItems(TComboBox* Combo)
{
    QStringList r;
    for (int i = 0; i < Combo->Items()->Count(); ++i)
        r << Combo->Items()->Strings(i);
    return r;
}

QString ParentName(TControl* Control)
{
    return Control && Control->Parent() ? Control->Parent()->Name() : QString();
}

} // namespace

// The standard board from its 16 hardware bytes to its pages, values and written bytes.
TEST(ComModuleDialog, BuildsTheStandardBoardAndMovesItsImage)
{
    TDialogEnv env;
    TSyncHost board{StandardImage()};
    TfrmComModuleSettings dlg;
    dlg.SetDefaultPosition(false);
    dlg.AcceptParams(env.Params(&board));
    ASSERT_EQ(board.Calls, 1);
    EXPECT_EQ(dlg.Text(), QStringLiteral("Communication module settings - 2.10 | DU-ETH"));

    // The component tree.
    const std::pair<const char*, const char*> tree[] = {
        {"pgcMain", "pnlControls"},
        {"tsCommon", "pgcMain"},
        {"tsEthernetSettings", "pgcMain"},
        {"ts_Config104", "pgcMain"},
        {"pgcTabs_Config104", "ts_Config104"},
        {"ts_Config104_Common", "pgcTabs_Config104"},
        {"ts_GenQueries_104", "pgcTabs_Config104"},
        {"ts_RndQueries_104", "pgcTabs_Config104"},
        {"cbCOM_Mode", "tsCommon"},
        {"cbCOM_Mode_Label", "tsCommon"},
        {"gbxCOM1", "tsCommon"},
        {"gbxCOM2", "tsCommon"},
        {"cbCOM1_Protocol", "gbxCOM1"},
        {"cbCOM2_Baud_Label", "gbxCOM2"},
        {"seCOM1_Address", "gbxCOM1"},
        {"seCOM2_TimeOut", "gbxCOM2"},
        {"seCOM1_TimeOut_CheckBox", "gbxCOM1"},
        {"seCOM2_TimeOut_CheckBox", "gbxCOM2"},
        {"lblCOM2_Note", "gbxCOM2"},
        {"chkCOM_TimeSync", "tsCommon"},
        {"clbCOM_Options", "tsCommon"},
        {"gbxIPAddress", "tsEthernetSettings"},
        {"seETH_IP1", "gbxIPAddress"},
        {"seETH_IP4_Label", "gbxIPAddress"},
        {"seETH_Port", "tsEthernetSettings"},
        {"gbxMacAddress", "tsEthernetSettings"},
        {"edETH_MAC", "gbxMacAddress"},
        {"clbETH_Options", "tsEthernetSettings"},
    };
    for (const auto& [name, parent] : tree) {
        auto* c = Find<TControl>(dlg, name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_EQ(ParentName(c), QString::fromLatin1(parent)) << name;
    }
    for (const char* absent : {"ts_ConfigDNP3", "pgcTabs_ConfigDNP3", "lblCOM1_Note"})
        EXPECT_EQ(dlg.FindComponent(QString::fromLatin1(absent)), nullptr) << absent;
    EXPECT_EQ(Find<TTabSheet>(dlg, "tsCommon")->Text(), QStringLiteral("Common"));
    EXPECT_EQ(Find<TTabSheet>(dlg, "tsEthernetSettings")->Text(), QStringLiteral("Ethernet"));
    EXPECT_EQ(Find<TTabSheet>(dlg, "ts_Config104")->Text(), QStringLiteral("IEC 60870-5-104"));

    // Lists, limits, captions.
    EXPECT_EQ(ComboItems(Find<TComboBox>(dlg, "cbCOM1_Protocol")),
              (QStringList{"Modbus RTU", "IEC 60870-5-101"}));
    EXPECT_EQ(ComboItems(Find<TComboBox>(dlg, "cbCOM1_Baud")),
              (QStringList{"9600", "19200", "38400", "57600", "115200"}));
    auto* timeOut1 = Find<TSpinEdit>(dlg, "seCOM1_TimeOut");
    EXPECT_EQ(timeOut1->MinValue(), 10);
    EXPECT_EQ(timeOut1->MaxValue(), 5000);
    auto* options = Find<TSimpleCheckList>(dlg, "clbCOM_Options");
    EXPECT_EQ(options->GridRowCount(), 16);
    EXPECT_EQ(Find<TLabel>(dlg, "cbCOM1_Baud_Label")->Text(), QStringLiteral("COM1 baud rate"));
    EXPECT_EQ(Find<TLabel>(dlg, "seETH_IP1_Label")->Text(), QStringLiteral("IP address, byte 1"));
    EXPECT_EQ(Find<TLabel>(dlg, "seETH_IP2_Label")->Text(), QStringLiteral("."));
    EXPECT_EQ(Find<TBitCheckBox>(dlg, "seCOM1_TimeOut_CheckBox")->BitNum(), 0);
    EXPECT_EQ(Find<TBitCheckBox>(dlg, "seCOM2_TimeOut_CheckBox")->BitNum(), 1);
    EXPECT_EQ(Find<TBitCheckBox>(dlg, "seCOM1_TimeOut_CheckBox")->BitListName(), QStringLiteral("binFlags"));

    // Image -> controls.
    dlg.ReadDataFromStream();
    dlg.ExecuteAllEvents();
    dlg.ExecuteAllActions();
    EXPECT_EQ(Find<TComboBox>(dlg, "cbCOM_Mode")->Text(), QStringLiteral("RS485"));
    EXPECT_EQ(Find<TComboBox>(dlg, "cbCOM1_Protocol")->Text(), QStringLiteral("Modbus RTU"));
    EXPECT_EQ(Find<TComboBox>(dlg, "cbCOM1_Baud")->Text(), QStringLiteral("38400"));
    EXPECT_EQ(Find<TSpinEdit>(dlg, "seCOM1_Address")->Value(), 5);
    EXPECT_EQ(timeOut1->Value(), 1000);
    EXPECT_TRUE(Find<TCheckBox>(dlg, "seCOM1_TimeOut_CheckBox")->Checked());
    EXPECT_TRUE(timeOut1->Enabled());
    EXPECT_FALSE(Find<TCheckBox>(dlg, "seCOM2_TimeOut_CheckBox")->Checked());
    EXPECT_FALSE(Find<TSpinEdit>(dlg, "seCOM2_TimeOut")->Enabled());
    auto* sync = Find<TCheckBox>(dlg, "chkCOM_TimeSync");
    EXPECT_TRUE(sync->Checked());
    EXPECT_EQ(sync->Text(), QStringLiteral("On"));
    for (int r = 0; r < 16; ++r)
        EXPECT_EQ(options->GetCheckBoxState(r), r == 0 || r == 2) << r;
    const int ip[] = {192, 168, 1, 10};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Find<TSpinEdit>(dlg, QStringLiteral("seETH_IP%1").arg(i + 1).toLatin1().constData())->Value(), ip[i]);
    EXPECT_EQ(Find<TSpinEdit>(dlg, "seETH_Port")->Value(), 2404);
    EXPECT_EQ(Find<TMacAddress>(dlg, "edETH_MAC")->Text(), QStringLiteral("00:1A:2B:3C:4D:5E"));
    auto* ethOptions = Find<TSimpleCheckList>(dlg, "clbETH_Options");
    for (int r = 0; r < 8; ++r)
        EXPECT_EQ(ethOptions->GetCheckBoxState(r), r < 2) << r;
    EXPECT_TRUE(Find<TGroupBox>(dlg, "gbxCOM1")->Enabled());

    // Controls -> image: one changed value changes one byte.
    const QByteArray before = dlg.MemImage();
    Find<TSpinEdit>(dlg, "seCOM1_Address")->SetValue(7);
    dlg.WriteDataToStream(false);
    const QByteArray after = dlg.MemImage();
    ASSERT_EQ(after.size(), before.size());
    for (int i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i], i == 19 ? char(7) : before[i]) << i;

    // Choosing "Off" disables both ports.
    Find<TComboBox>(dlg, "cbCOM_Mode")->SetItemIndex(0);
    EXPECT_FALSE(Find<TGroupBox>(dlg, "gbxCOM1")->Enabled());
    EXPECT_FALSE(Find<TGroupBox>(dlg, "gbxCOM2")->Enabled());

    // The message panel holds the pages; it shows once the first full load is done.
    Find<TComboBox>(dlg, "cbCOM_Mode")->SetItemIndex(1);
    dlg.pnlControls->SetVisible(true);
    dlg.show();
    QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
    EXPECT_TRUE(dlg.grab().save(VORNA_BUILD_DIR "/artefacts/commodule-built.png"));
}
