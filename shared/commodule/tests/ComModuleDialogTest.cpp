/*
 * Drives the settings dialog with a host that normally answers inside the call, so the pages are
 * built by the time AcceptParams returns and no event loop is needed. A test prepares a temporary
 * copy of the description and a host database in TDialogEnv, puts a version into the stored image
 * and hands both over as parameters. The dialog reads the hardware bytes, picks the configuration
 * for that version and builds its controls from the description. The tests then look controls up
 * by name and compare captions, states and image bytes. The remaining cases cover missing or short
 * input, device-specific visibility, build errors and the window before any parameters arrive.
 */
#include "ComCtrls.h"
#include "ComModuleDialogSupport.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "FileDialogs.h"
#include "Spin.h"
#include "StdCtrls.h"
#include "TStrings.h"
#include "uCheckBoxes.h"
#include "uMacAddress.h"
#include "uSimpleCheckList.h"

#include <QAction>
#include <QDir>
#include <QKeySequence>
#include <QMenu>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace ComModuleDialogSupport;

namespace {

// Gives null both for a missing component and for one of another class. Checks that a component is
// absent therefore call FindComponent directly, so that a wrong class can't pass for absence.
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

// An empty name stands for a null control or one without a parent, so a misplaced control shows up
// as a failed comparison.
QString ParentName(TControl* Control)
{
    return Control && Control->Parent() ? Control->Parent()->Name() : QString();
}

} // namespace

// The standard board from its 16 hardware bytes to its pages, values and written bytes.
TEST(ComModuleDialog, BuildsTheStandardBoardAndMovesItsImage)
{
    // Declared before the dialog so that the database connection, the temporary folder and the
    // host outlive it; locals are destroyed in reverse order.
    TDialogEnv env;
    TSyncHost board{StandardImage()};
    TfrmComModuleSettings dlg;
    dlg.SetDefaultPosition(false);
    dlg.AcceptParams(env.Params(&board));
    // The hardware bytes, then the settings range.
    ASSERT_EQ(board.Calls, 2);
    // The version comes from bytes 8 to 15 of the image, here "    2.10", with the padding
    // removed. The part after the bar is added for a board the description knows.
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
    // The ASSERT stops at the first missing control, since its parent could not be read; a wrong
    // parent is reported and the loop goes on.
    for (const auto& [name, parent] : tree) {
        auto* c = Find<TControl>(dlg, name);
        ASSERT_NE(c, nullptr) << name;
        EXPECT_EQ(ParentName(c), QString::fromLatin1(parent)) << name;
    }
    // The DNP3 pages belong to versions ending in "d". The note label exists for COM2, as the tree
    // above shows, but not for COM1.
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
    // Both time-out check boxes are bits of a single flag list: COM1 has bit 0 and COM2 bit 1.
    EXPECT_EQ(Find<TBitCheckBox>(dlg, "seCOM1_TimeOut_CheckBox")->BitNum(), 0);
    EXPECT_EQ(Find<TBitCheckBox>(dlg, "seCOM2_TimeOut_CheckBox")->BitNum(), 1);
    EXPECT_EQ(Find<TBitCheckBox>(dlg, "seCOM1_TimeOut_CheckBox")->BitListName(), QStringLiteral("binFlags"));

    // Image -> controls.
    dlg.ReadDataFromStream();
    // Events and actions run after the values are in place; the enabled states checked below
    // depend on those values.
    dlg.ExecuteAllEvents();
    dlg.ExecuteAllActions();
    EXPECT_EQ(Find<TComboBox>(dlg, "cbCOM_Mode")->Text(), QStringLiteral("RS485"));
    EXPECT_EQ(Find<TComboBox>(dlg, "cbCOM1_Protocol")->Text(), QStringLiteral("Modbus RTU"));
    // Image byte 18 is 02, which selects the third entry of the list checked above.
    EXPECT_EQ(Find<TComboBox>(dlg, "cbCOM1_Baud")->Text(), QStringLiteral("38400"));
    EXPECT_EQ(Find<TSpinEdit>(dlg, "seCOM1_Address")->Value(), 5);
    // Bytes 20 and 21 are E8 03, low byte first: 0x03E8 = 1000.
    EXPECT_EQ(timeOut1->Value(), 1000);
    EXPECT_TRUE(Find<TCheckBox>(dlg, "seCOM1_TimeOut_CheckBox")->Checked());
    EXPECT_TRUE(timeOut1->Enabled());
    // The flag byte is 01: bit 0 is set, so the COM1 time-out is checked and can be edited, while
    // bit 1 is clear and the COM2 time-out stays disabled.
    EXPECT_FALSE(Find<TCheckBox>(dlg, "seCOM2_TimeOut_CheckBox")->Checked());
    EXPECT_FALSE(Find<TSpinEdit>(dlg, "seCOM2_TimeOut")->Enabled());
    auto* sync = Find<TCheckBox>(dlg, "chkCOM_TimeSync");
    EXPECT_TRUE(sync->Checked());
    EXPECT_EQ(sync->Text(), QStringLiteral("On"));
    // Bytes 29 and 30 are 05 00, that is bits 0 and 2 of 16.
    for (int r = 0; r < 16; ++r)
        EXPECT_EQ(options->GetCheckBoxState(r), r == 0 || r == 2) << r;
    const int ip[] = {192, 168, 1, 10};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Find<TSpinEdit>(dlg, QStringLiteral("seETH_IP%1").arg(i + 1).toLatin1().constData())->Value(), ip[i]);
    // Bytes 52 and 53 are 64 09, low byte first: 0x0964 = 2404.
    EXPECT_EQ(Find<TSpinEdit>(dlg, "seETH_Port")->Value(), 2404);
    EXPECT_EQ(Find<TMacAddress>(dlg, "edETH_MAC")->Text(), QStringLiteral("00:1A:2B:3C:4D:5E"));
    auto* ethOptions = Find<TSimpleCheckList>(dlg, "clbETH_Options");
    // Byte 60 is 03, so the first two of the eight rows are ticked.
    for (int r = 0; r < 8; ++r)
        EXPECT_EQ(ethOptions->GetCheckBoxState(r), r < 2) << r;
    EXPECT_TRUE(Find<TGroupBox>(dlg, "gbxCOM1")->Enabled());

    // Controls -> image: one changed value changes one byte.
    const QByteArray before = dlg.MemImage();
    Find<TSpinEdit>(dlg, "seCOM1_Address")->SetValue(7);
    dlg.WriteDataToStream(false);
    const QByteArray after = dlg.MemImage();
    // Must hold before the loop, which indexes both arrays with the same position.
    ASSERT_EQ(after.size(), before.size());
    // Offset 19 is the COM1 address. Any other difference would mean that a control does not write
    // back the bytes it was loaded from.
    for (int i = 0; i < after.size(); ++i)
        EXPECT_EQ(after[i], i == 19 ? char(7) : before[i]) << i;

    // Choosing "Off" disables both ports.
    Find<TComboBox>(dlg, "cbCOM_Mode")->SetItemIndex(0);
    EXPECT_FALSE(Find<TGroupBox>(dlg, "gbxCOM1")->Enabled());
    EXPECT_FALSE(Find<TGroupBox>(dlg, "gbxCOM2")->Enabled());

    // The message panel holds the pages; it shows once the first full load is done.
    Find<TComboBox>(dlg, "cbCOM_Mode")->SetItemIndex(1);
    // Made visible by hand, because this board has a communication table that the test never
    // loads, so the first full load is not reached.
    dlg.pnlControls->SetVisible(true);
    dlg.show();
    QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
    EXPECT_TRUE(dlg.grab().save(VORNA_BUILD_DIR "/artefacts/commodule-built.png"));
}

// Other boards, from their hardware bytes.
TEST(ComModuleDialog, RecognisesOtherBoards)
{
    // One board: its eight version bytes with padding, the version and caption expected from them,
    // whether it counts as DNP3, and the components that must or must not exist after the build.
    struct TCase
    {
        QByteArray Bytes;
        QString Version;
        QString Caption;
        bool Dnp3;
        QStringList Built;
        QStringList Absent;
    };
    // The DNP3 mark depends on a lower-case "d" at the end and not on whether the board is known:
    // "AB210d" has no configuration and still counts, "AB210D" does not. Unknown boards get a
    // caption without a module name and no pages.
    const TCase cases[] = {
        {"   2.10d", "2.10d", "Communication module settings - 2.10d | DU-ETH-DNP3", true,
         {"ts_ConfigDNP3", "pgcTabs_ConfigDNP3", "ts_GenQueries_DNP3", "tsEthernetSettings"},
         {"ts_Config104"}},
        {"    1.05", "1.05", "Communication module settings - 1.05 | DU-485", false, {"tsCommon", "gbxCOM2"},
         {"tsEthernetSettings", "ts_Config104", "ts_ConfigDNP3"}},
        {"    9.99", "9.99", "Communication module settings - 9.99", false, {}, {"pgcMain"}},
        {"  AB210d", "AB210d", "Communication module settings - AB210d", true, {}, {"pgcMain"}},
        {"  AB210D", "AB210D", "Communication module settings - AB210D", false, {}, {"pgcMain"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Bytes.toStdString());
        // A fresh environment and dialog for each case, so no component or setting of the previous
        // board can satisfy the lookups.
        TDialogEnv env;
        TSyncHost board{StandardImage(c.Bytes)};
        TfrmComModuleSettings dlg;
        dlg.AcceptParams(env.Params(&board, QStringLiteral("No configuration for this board")));
        EXPECT_EQ(dlg.HW_Version(), c.Version);
        EXPECT_EQ(dlg.IsDNP3(), c.Dnp3);
        EXPECT_EQ(dlg.Text(), c.Caption);
        for (const QString& name : c.Built)
            EXPECT_NE(dlg.FindComponent(name), nullptr) << name.toStdString();
        for (const QString& name : c.Absent)
            EXPECT_EQ(dlg.FindComponent(name), nullptr) << name.toStdString();
        // A module name is found just for boards with a configuration; the file buttons and the
        // panel text follow from it.
        const bool known = !dlg.Mod_Name().isEmpty();
        EXPECT_EQ(dlg.btnLoadFromFile->Enabled(), known);
        EXPECT_EQ(dlg.btnSaveToFile->Enabled(), known);
        // A known board with no communication table is loaded at once; one with a table waits for it.
        EXPECT_EQ(dlg.IsReady(), !known || !dlg.HasEthernet());
        // For an unknown board the panel shows the text that the host's LangStrFunc returned; for
        // a known one it is cleared to make room for the pages.
        EXPECT_EQ(dlg.pnlControls->Text(), known ? QString() : QStringLiteral("No configuration for this board"));
        // Unknown boards have no protocol list, hence the condition. Where the list exists, it
        // offers DNP3 just for the DNP3 variant.
        if (auto* protocol = Find<TComboBox>(dlg, "cbCOM1_Protocol"))
            EXPECT_EQ(ComboItems(protocol).contains(QStringLiteral("DNP3")), c.Dnp3);
    }
}

// An empty text from the host does not blank the panel; the dialog falls back to its own message,
// the one it also shows before any parameters are accepted.
TEST(ComModuleDialog, UnknownBoardWithoutHostTextShowsTheDefaultMessage)
{
    TDialogEnv env;
    TSyncHost board{StandardImage("    9.99")};
    TfrmComModuleSettings dlg;
    dlg.AcceptParams(env.Params(&board, QString()));
    EXPECT_EQ(dlg.pnlControls->Text(), QStringLiteral("Compatible configuration is not detected"));
}

// A host that left the image shorter than the hardware bytes: the version is what is there.
TEST(ComModuleDialog, ShortHardwareReadGivesThePresentBytes)
{
    TDialogEnv env;
    TfrmComModuleSettings dlg;
    TComModuleDlgParams p = env.Params();
    p.MemDataFunc = [](QIODevice* Stream, int, int, int, const TNotifyEvent& Done) {
        // Twelve bytes in place of sixteen: eight zeros, then four of the eight version bytes.
        // With the spaces removed "AB" is left, which matches no configuration. Replacing the
        // buffer as a whole makes the stream really end there.
        qobject_cast<QBuffer*>(Stream)->buffer() = QByteArray(8, '\0') + QByteArray("  AB");
        Done(nullptr);
        return 12;
    };
    dlg.AcceptParams(p);
    EXPECT_EQ(dlg.HW_Version(), QStringLiteral("AB"));
    EXPECT_TRUE(dlg.Mod_Name().isEmpty());
}

// The description is needed before anything can be asked of the board, so a folder that does not
// exist stops the dialog at Init: no memory call, no pages, and the load and save actions
// disabled.
TEST(ComModuleDialog, MissingDescriptionNeverCallsTheHost)
{
    TDialogEnv env;
    TSyncHost board{StandardImage()};
    TfrmComModuleSettings dlg;
    TComModuleDlgParams p = env.Params(&board);
    // The other parameters remain valid, so the missing folder is the single reason for the
    // failure.
    p.DBFileFolder = env.Dir.filePath(QStringLiteral("nowhere")) + u'/';
    dlg.AcceptParams(p);
    EXPECT_FALSE(dlg.Init());
    EXPECT_EQ(board.Calls, 0);
    EXPECT_FALSE(dlg.IsReady());
    EXPECT_EQ(dlg.FindComponent(QStringLiteral("pgcMain")), nullptr);
    // Nothing to load or save without the description.
    for (QAction* a : {dlg.actLoadFrom, dlg.actSaveTo, dlg.actSaveToDev, dlg.actReadFromDev})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
}

TEST(ComModuleDialog, DeviceSettingsHideNamesAndShowTabs)
{
    TDialogEnv env;
    // The list holds one control name per line. A name on it is not built at all, as the null
    // lookup below shows, and IsControlHiddenStr finds it regardless of letter case.
    env.SetDevStorage(QStringLiteral("IEC60870"), QStringLiteral("HiddenControls"), QStringLiteral("clbETH_Options\r\n"));
    // The device has the table tab of the DNP3 variant on the 2.10 board.
    env.SetDevStorage(QStringLiteral("IEC60870"), QStringLiteral("Visibility"),
                      QStringLiteral("Options\n\tHeaders = H\n\tTitles = T\n\tChars = 01\nH\n\tts_Config104\n"
                                     "T\n\t2.10\nBitLines\n\t1\n"));
    TSyncHost board{StandardImage()};
    TfrmComModuleSettings dlg;
    dlg.AcceptParams(env.Params(&board));
    EXPECT_EQ(dlg.FindComponent(QStringLiteral("clbETH_Options")), nullptr);
    EXPECT_TRUE(dlg.IsControlHiddenStr(QStringLiteral("CLBETH_OPTIONS")));
    EXPECT_NE(dlg.FindComponent(QStringLiteral("seETH_Port")), nullptr);

    // Hidden by the description (0 for 2.10d), shown by the device (1): listed hidden, its tab shown,
    // since the device's matrix is applied last.
    env.Host.ExecSQL(QStringLiteral("DELETE FROM tblStorage"));
    // A matrix of one control against one version with the single mark 1, so on a 2.10d board the
    // device asks for the ts_Config104 tab.
    env.SetDevStorage(QStringLiteral("IEC60870"), QStringLiteral("Visibility"),
                      QStringLiteral("Options\n\tHeaders = H\n\tTitles = T\n\tChars = 01\nH\n\tts_Config104\n"
                                     "T\n\t2.10d\nBitLines\n\t1\n"));
    TSyncHost dnp{StandardImage("   2.10d")};
    TfrmComModuleSettings dlg2;
    dlg2.AcceptParams(env.Params(&dnp));
    EXPECT_TRUE(dlg2.IsControlHiddenStr(QStringLiteral("ts_Config104")));
    auto* pages = Find<TPageControl>(dlg2, "pgcMain");
    ASSERT_NE(pages, nullptr);
    // A 2.10d board is built without this page, so the test adds one under the same name. It
    // starts hidden, which means that ShowHideTabSheets alone can make it visible; the name is
    // what links it to the matrix.
    auto* sheet = new TTabSheet(&dlg2);
    sheet->SetName(QStringLiteral("ts_Config104"));
    sheet->SetPageControl(pages);
    sheet->SetTabVisible(false);
    dlg2.ShowHideTabSheets();
    EXPECT_TRUE(sheet->TabVisible());
}

// Build errors reach the caller of AcceptParams when the host answers at once, and the application's
// handler when the answer comes later from the event loop.
TEST(ComModuleDialog, BuildErrorsFollowTheHostsAnswer)
{
    TDialogEnv env;
    {
        // This connection lives just inside the block, so the changed description is released
        // before the dialogs open the same file.
        TFDConnection db;
        db.Params().Add(QStringLiteral("Database=") + env.DbPath);
        db.Params().Add(QStringLiteral("OpenMode=ReadWrite"));
        db.Open();
        // The object list is replaced by one object of a type the description does not define, so
        // the build has to fail when it looks that type up.
        db.ExecSQL(QStringLiteral("UPDATE BinData SET Value = :v WHERE Section = 'Module' AND Key = 'Objects'"),
                   {QStringLiteral("Objects\n\tpnlBad\n\t\tType = NoSuchType\n\t\tParent = #pnlControls\n")});
    }
    TSyncHost board{StandardImage()};
    TfrmComModuleSettings now;
    // The host calls Done inside its memory function, so the build runs within AcceptParams and
    // the exception passes through the host to the caller.
    EXPECT_THROW(now.AcceptParams(env.Params(&board)), Exception);

    TNotifyEvent pending;
    TComModuleDlgParams p = env.Params();
    QBuffer* stream = nullptr;
    // This host keeps the stream and the callback and returns at once. AcceptParams therefore ends
    // with nothing built, and the test decides when the answer arrives.
    p.MemDataFunc = [&](QIODevice* s, int, int, int, const TNotifyEvent& done) {
        stream = qobject_cast<QBuffer*>(s);
        pending = done;
        return 0;
    };
    TfrmComModuleSettings later;
    later.AcceptParams(p);
    ASSERT_TRUE(pending.Assigned());
    QStringList handled;
    // By the time of a late answer AcceptParams has returned and can't pass an exception on. The
    // handler collects the message in its place, and the previous handler is kept to be put back.
    const TExceptionHandler previous =
        SetApplicationExceptionHandler([&](const Exception& e) { handled << e.Message(); });
    // The image has to be in the stream before the callback runs, as the callback reads the
    // version from it.
    stream->buffer() = StandardImage();
    pending(nullptr);
    // Put back before the checks, because the handler refers to a local list and must not outlive
    // this test.
    SetApplicationExceptionHandler(previous);
    EXPECT_EQ(handled, QStringList{QStringLiteral("Type List not found in DB: NoSuchType")});
}

// The window before anything is built, and its extended mode.
TEST(ComModuleDialog, WindowAndExtendedMode)
{
    // No parameters are accepted here, so the captions, widths and filters below are those the
    // window starts with.
    TfrmComModuleSettings dlg;
    EXPECT_EQ(dlg.Text(), QStringLiteral("DEZ-Udivu Settings"));
    const std::pair<TButton*, const char*> buttons[] = {
        {dlg.btnLoadFromFile, "Load From..."}, {dlg.btnSaveToFile, "Save To..."}, {dlg.btnSave, "Save"},
        {dlg.btnReadFromDev, "Read From Dev"}, {dlg.btnClose, "Close"}};
    for (const auto& [button, caption] : buttons) {
        EXPECT_EQ(button->Text(), QString::fromLatin1(caption));
        EXPECT_EQ(button->Parent(), dlg.pnlButtons);
    }
    EXPECT_EQ(dlg.pnlControls->Text(), QStringLiteral("Compatible configuration is not detected"));
    ASSERT_EQ(dlg.sbStatus->Panels()->Count(), 3);
    EXPECT_EQ(dlg.sbStatus->Panel(0)->Width(), 200);
    EXPECT_EQ(dlg.sbStatus->Panel(1)->Width(), 400);
    EXPECT_EQ(dlg.sbStatus->Panel(2)->Width(), 50);
    EXPECT_EQ(dlg.dlgOpen->DefaultExt(), QStringLiteral("cset"));
    EXPECT_EQ(dlg.dlgSave->Filter(),
              QStringLiteral("Text com files (*.cset)|*.cset|Binary COM files (*.cmpt)|*.cmpt"));
    EXPECT_EQ(dlg.actExtMode->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+F10")));

    // The dialog is never shown, and isVisible would then be false for each of its children.
    // isVisibleTo tells whether the button would appear together with the dialog; the actions have
    // no window and can be asked directly.
    EXPECT_FALSE(dlg.btnExtCmds->isVisibleTo(&dlg));
    EXPECT_FALSE(dlg.actShowParentName->isVisible());
    // A single trigger switches the mode on and reveals the button, the label and both actions
    // together.
    dlg.actExtMode->trigger();
    EXPECT_TRUE(dlg.btnExtCmds->isVisibleTo(&dlg));
    EXPECT_TRUE(dlg.lbl_CRC_Byte->Visible());
    EXPECT_TRUE(dlg.actShowParentName->isVisible());
    EXPECT_TRUE(dlg.actSaveCtlData->isVisible());
    EXPECT_EQ(dlg.btnExtCmds->menu()->actions().size(), 2);
}
