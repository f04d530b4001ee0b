#include "ComCtrls.h"
#include "ComModuleSessionSupport.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Spin.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TStrings.h"
#include "uBaseTextViewer.h"
#include "QueryList.h"
#include "uCheckGroupPanel.h"
#include "uMacAddress.h"
#include "uSimpleCheckList.h"
#include "uSafeObjects.h"

#include <QAction>
#include <QDir>
#include <QKeySequence>
#include <QRegularExpression>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace ComModuleSessionSupport;

namespace {

template <class T> T* SessionChild(TfrmComModuleSettings& Dlg, const char* Name)
{
    return qobject_cast<T*>(Dlg.FindComponent(QString::fromLatin1(Name)));
}

QString SessionPanel1(TfrmComModuleSettings& Dlg)
{
    return Dlg.sbStatus->Panel(1)->Text();
}

QByteArray ImageHex(const QByteArray& Image, int Offset, int Size)
{
    return Image.mid(Offset, Size).toHex().toUpper();
}

// Runs Script inside the modal loop of ShowComModuleSettings, then closes the dialog.
void RunModalSession(const TComModuleDlgParams& P, const std::function<void(TfrmComModuleSettings&)>& Script)
{
    bool ran = false;
    QTimer::singleShot(0, [&] {
        TfrmComModuleSettings* dlg = ComModuleSettingsDlg();
        ASSERT_NE(dlg, nullptr);
        ran = true;
        Script(*dlg);
        if (ComModuleSettingsDlg()) ComModuleSettingsDlg()->close();
    });
    ShowComModuleSettings(P);
    EXPECT_TRUE(ran);
    EXPECT_EQ(ComModuleSettingsDlg(), nullptr);
}

} // namespace

// The whole path in emulation: hardware bytes, range through the emulation check, values shown, one
// change saved with fresh group sums.
TEST(ComModuleSession, EmulationEndToEnd)
{
    TSession s;
    RunModalSession(s.Params(), [&](TfrmComModuleSettings& dlg) {
        const std::vector<TMemCall> reads{{0, 16, 1, true}, {16, 64, 1, false}};
        EXPECT_EQ(s.Host.Calls, reads);
        EXPECT_TRUE(dlg.IsReady());
        EXPECT_TRUE(dlg.pnlControls->Visible());
        EXPECT_EQ(SessionChild<TComboBox>(dlg, "cbCOM_Mode")->Text(), QStringLiteral("RS485"));
        EXPECT_EQ(SessionChild<TComboBox>(dlg, "cbCOM1_Protocol")->Text(), QStringLiteral("Modbus RTU"));
        EXPECT_EQ(SessionChild<TComboBox>(dlg, "cbCOM1_Baud")->Text(), QStringLiteral("38400"));
        EXPECT_EQ(SessionChild<TSpinEdit>(dlg, "seCOM1_Address")->Value(), 5);
        EXPECT_EQ(SessionChild<TSpinEdit>(dlg, "seCOM1_TimeOut")->Value(), 1000);
        EXPECT_TRUE(SessionChild<TCheckBox>(dlg, "seCOM1_TimeOut_CheckBox")->Checked());
        const char* ip[] = {"seETH_IP1", "seETH_IP2", "seETH_IP3", "seETH_IP4"};
        const int ipValues[] = {192, 168, 1, 10};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(SessionChild<TSpinEdit>(dlg, ip[i])->Value(), ipValues[i]) << ip[i];
        EXPECT_EQ(SessionChild<TSpinEdit>(dlg, "seETH_Port")->Value(), 2404);
        EXPECT_EQ(SessionChild<TMacAddress>(dlg, "edETH_MAC")->Text(), QStringLiteral("00:1A:2B:3C:4D:5E"));
        EXPECT_FALSE(dlg.btnSave->Enabled());
        EXPECT_TRUE(s.Boxes.Requests().empty());

        SessionChild<TSpinEdit>(dlg, "seCOM1_Address")->SetValue(7);
        EXPECT_TRUE(dlg.btnSave->Enabled());
        EXPECT_EQ(SessionPanel1(dlg), QStringLiteral("Data are changed"));
        dlg.actSaveToDev->trigger();
        EXPECT_EQ(s.Host.Calls.back(), (TMemCall{16, 64, 2, true}));
        const QByteArray stored = s.Host.StoredImage();
        EXPECT_EQ(ImageHex(stored, 19, 1), "07");
        EXPECT_EQ(ImageHex(stored, 40, 2), "5A5A");
        EXPECT_EQ(ImageHex(stored, 78, 2), "5A69");
        EXPECT_EQ(SessionPanel1(dlg), QStringLiteral("Data are written to the module"));
        EXPECT_FALSE(dlg.btnSave->Enabled());
        EXPECT_TRUE(s.Host.SaveChangeMessages.isEmpty());
        QDir().mkpath(QStringLiteral("artefacts"));
        EXPECT_TRUE(dlg.grab().save(QStringLiteral("artefacts/commodule-emul.png")));
    });
    // Closed with nothing pending: no question.
    EXPECT_TRUE(s.Host.SaveChangeMessages.isEmpty());
}

// An invalid stored image in emulation offers the description's defaults.
TEST(ComModuleSession, EmulationOffersTheDefaultImage)
{
    struct TCase
    {
        const char* Name;
        int Answer;
        int DefaultSize; // 0: as installed
        bool Ready;
        QStringList Boxes;
    };
    const TCase cases[] = {
        {"yes", IDYES, 0, true, {"Confirm loading default data", "Mac Address status"}},
        {"no", IDNO, 0, false, {"Confirm loading default data"}},
        {"short defaults", IDYES, 40, false, {"Confirm loading default data", "Error with loading default data"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSession s;
        s.Host.StoreImage(TestImage().left(16));
        if (c.DefaultSize)
            s.Description.ExecSQL(QStringLiteral("UPDATE EtherData SET Value = substr(Value, 1, :n) WHERE Key = 'Params'"),
                                  {c.DefaultSize});
        s.Boxes.Answer({c.Answer});
        TfrmComModuleSettings& dlg = s.Open();
        QStringList captions;
        for (const TMessageBoxRequest& r : s.Boxes.Requests())
            captions << r.Caption;
        EXPECT_EQ(captions, c.Boxes);
        EXPECT_EQ(dlg.IsReady(), c.Ready);
        if (c.Answer == IDYES && !c.DefaultSize) {
            EXPECT_EQ(s.Host.Calls.back(), (TMemCall{0, 80, 2, false}));
            EXPECT_EQ(s.Host.StoredImage().size(), 80);
            EXPECT_EQ(s.Boxes.Requests()[1].Text, QStringLiteral("Mac Address is not initialized"));
            EXPECT_EQ(SessionChild<TComboBox>(dlg, "cbCOM1_Baud")->Text(), QStringLiteral("115200"));
        } else {
            EXPECT_EQ(s.Host.Calls.back().Option, 1);
            EXPECT_NE(SessionChild<TSpinEdit>(dlg, "seCOM1_Address")->Value(), 5);
            EXPECT_FALSE(dlg.pnlControls->Visible());
        }
        EXPECT_EQ(s.Boxes.Requests()[0].Text, QStringLiteral("Loaded data are invalid. Would you like to load default data?"));
    }
}

// The range, the empty description, the zero start and the sum of one group.
TEST(ComModuleSession, RangeAndGroupSums)
{
    {
        SCOPED_TRACE("groups (16, 10) and (40, 6)");
        TSession s;
        s.Description.ExecSQL(QStringLiteral("INSERT INTO AddressMap (Name, Address, Size) VALUES ('TestGroup', 40, 1)"));
        s.Description.ExecSQL(QStringLiteral("UPDATE CRC_Groups SET Grp_Size = 10 WHERE Grp_ID = 1"));
        s.Description.ExecSQL(QStringLiteral("UPDATE CRC_Groups SET Grp_RegName = 'TestGroup', Grp_Size = 6 WHERE Grp_ID = 2"));
        TfrmComModuleSettings& dlg = s.Open();
        EXPECT_EQ(dlg.MinOffset(), 16);
        EXPECT_EQ(dlg.MaxOffset(), 48);
        EXPECT_EQ(s.Host.Calls.back(), (TMemCall{16, 32, 1, false}));
    }
    {
        SCOPED_TRACE("no group");
        TSession s;
        s.Description.ExecSQL(QStringLiteral("DELETE FROM CRC_Groups"));
        TfrmComModuleSettings& dlg = s.Open();
        ASSERT_EQ(s.Host.Calls.size(), 1u);
        SessionChild<TSpinEdit>(dlg, "seCOM1_Address")->SetValue(7);
        dlg.actSaveToDev->trigger();
        EXPECT_EQ(s.Host.Calls.size(), 1u);
    }
    {
        SCOPED_TRACE("zero start");
        TSession s;
        s.Host.StoreImage(TestImage().left(16));
        TComModuleDlgParams p = s.Params();
        p.InitWithZero = true;
        TfrmComModuleSettings& dlg = s.Open(p);
        ASSERT_EQ(s.Host.Calls.size(), 1u);
        EXPECT_EQ(dlg.MemImage(), TestImage().left(16) + QByteArray(64, '\0'));
    }
    TSession s;
    TfrmComModuleSettings& dlg = s.Open();
    dlg.MemImage().replace(100, 2, QByteArray::fromHex("0102"));
    EXPECT_EQ(dlg.Write_CRC_Sum(100, 2), 0x5D);
    EXPECT_EQ(ImageHex(dlg.MemImage(), 100, 4), "01025A5D");
}

// Marks and flags as the user edits.
TEST(ComModuleSession, ChangeTracking)
{
    TSession s;
    TfrmComModuleSettings& dlg = s.Open();
    auto* address = SessionChild<TSpinEdit>(dlg, "seCOM1_Address");

    // A save with nothing changed writes nothing, and still clears the marks.
    const size_t calls = s.Host.Calls.size();
    dlg.SaveData(true);
    EXPECT_EQ(s.Host.Calls.size(), calls);

    // Back to the read value: the mark goes, the write still waits.
    address->SetValue(9);
    EXPECT_TRUE(dlg.IsControlChanged(address));
    address->SetValue(5);
    EXPECT_FALSE(dlg.IsControlChanged(address));
    EXPECT_TRUE(dlg.btnSave->Enabled());
    EXPECT_TRUE(dlg.IsWriteOption(1));
    EXPECT_EQ(ImageHex(dlg.MemImage(), 19, 1), "05");
    dlg.actSaveToDev->trigger();
    EXPECT_EQ(s.Host.Calls.back(), (TMemCall{16, 64, 2, true}));
    EXPECT_FALSE(dlg.DataAreNotSaved());

    // While a read runs nothing is tracked; the read then shows what the board holds.
    s.Host.Deferred = true;
    dlg.actReadFromDev->trigger();
    address->SetValue(11);
    EXPECT_FALSE(dlg.IsControlChanged(address));
    EXPECT_FALSE(dlg.btnSave->Enabled());
    s.Settle();
    EXPECT_EQ(address->Value(), 5);
    EXPECT_FALSE(dlg.DataAreNotSaved());
    EXPECT_TRUE(dlg.TrackChanges());
}

// A group button that checks every list of its panel marks the lists whose bits it changed.
TEST(ComModuleSession, GroupButtonMarksChangedLists)
{
    TSession s;
    TfrmComModuleSettings& dlg = s.Open();
    dlg.MemImage()[35] = char(0xFF);
    dlg.OnInitDataComplete(nullptr);

    auto* panel = new TCheckGroupPanel(&dlg);
    panel->SetParent(dlg.pnlControls);
    TSimpleCheckList* lists[2] = {};
    const int offsets[2] = {34, 35};
    for (int i = 0; i < 2; ++i) {
        auto* box = new TGroupBox(&dlg);
        box->SetParent(panel);
        lists[i] = new TSimpleCheckList(&dlg);
        lists[i]->SetName(QStringLiteral("clbTest%1").arg(i));
        lists[i]->SetParent(box);
        lists[i]->SetItemCount(8);
        for (int bit = 0; bit < 8; ++bit)
            lists[i]->SetObjIntValue(bit, 0, bit);
        TQueryList entry;
        entry.ImportFromStrWithTabs(QStringLiteral("Offset = %1\nSize = 1").arg(offsets[i]), true);
        dlg.LinkBaseParams(lists[i], &entry, false, {});
        TBaseInfoChangeRec rec;
        ASSERT_TRUE(dlg.FindBaseRec(lists[i], rec));
        ASSERT_EQ(rec.BaseRec.Offset, offsets[i]);
        dlg.WriteDataToControl(lists[i], rec);
    }
    auto* button = new TGroupCheckButton(&dlg);
    button->SetParent(panel);
    button->SetCheckOwner(panel);
    button->SetWholeChecks(true);
    dlg.UpdateChangeCount(button);
    EXPECT_TRUE(dlg.IsControlChanged(lists[0]));
    EXPECT_FALSE(dlg.IsControlChanged(lists[1]));
    EXPECT_EQ(ImageHex(dlg.MemImage(), 34, 2), "FFFF");
    EXPECT_TRUE(dlg.btnSave->Enabled());
}

// A deferred read that leaves the image short fails through the guard; the dialog stays not ready.
TEST(ComModuleSession, ShortDeferredReadIsReported)
{
    TSession s;
    TComModuleDlgParams p = s.Params();
    p.IsEmul = false;
    s.Host.Deferred = true;
    s.Host.StoreImage(TestImage().left(16));
    TfrmComModuleSettings& dlg = s.Open(p);
    EXPECT_TRUE(s.Errors.isEmpty());
    s.Settle();
    ASSERT_EQ(s.Errors.size(), 1);
    EXPECT_EQ(s.Errors[0], QStringLiteral("LoadEthData: Failed to load data. Probably fields or delimiters are incorrect"));
    EXPECT_FALSE(dlg.IsReady());
}

TEST(ComModuleSession, DefaultPosition)
{
    TSession s;
    TfrmComModuleSettings dlg;
    dlg.SetDefaultPosition(true);
    EXPECT_EQ(dlg.Width(), 870);
    EXPECT_EQ(dlg.Height(), 500);
    EXPECT_EQ(dlg.Left(), (Screen()->Width() - 870) / 2);
    EXPECT_EQ(dlg.Top(), Screen()->Height() - 600);
}

// What closing does with changes not yet written, for each answer of the host's question.
TEST(ComModuleSession, ClosingWithPendingChanges)
{
    struct TCase
    {
        const char* Name;
        int Answer;
        bool SecondClose;
        bool ClosedAtOnce;
        bool ClosedAtEnd;
        bool Written;
    };
    const TCase cases[] = {
        {"discard", 0, false, true, true, false},
        {"save then close", 1, false, false, true, true},
        {"stay", 2, false, false, false, false},
        {"second close while saving", 1, true, true, true, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSession s;
        TfrmComModuleSettings& dlg = s.Open();
        dlg.show();
        SessionChild<TSpinEdit>(dlg, "seCOM1_Address")->SetValue(7);
        s.Host.Deferred = true;
        s.Host.SaveChangeAnswers = {c.Answer};
        bool closed = dlg.close();
        if (c.SecondClose) closed = dlg.close();
        EXPECT_EQ(closed, c.ClosedAtOnce);
        EXPECT_EQ(s.Host.SaveChangeMessages,
                  QStringList{"The changes of the communication module settings are not written to the module."});
        s.Settle();
        EXPECT_EQ(!dlg.isVisible(), c.ClosedAtEnd);
        EXPECT_EQ(ImageHex(s.Host.StoredImage(), 19, 1), c.Written ? "07" : "05");
        // Asked once; a late completion of a closed dialog changes nothing on it.
        EXPECT_EQ(s.Host.SaveChangeMessages.size(), 1);
        if (c.SecondClose) EXPECT_TRUE(dlg.btnSave->Enabled());
    }
    // Nothing pending: no question.
    TSession s;
    TfrmComModuleSettings& dlg = s.Open();
    dlg.show();
    EXPECT_TRUE(dlg.close());
    EXPECT_TRUE(s.Host.SaveChangeMessages.isEmpty());
}

// One dialog at a time; a dialog closed during a transfer leaves the host a live stream.
TEST(ComModuleSession, EntryRoutineLifeCycle)
{
    TSession s;
    int inner = 0;
    RunModalSession(s.Params(), [&](TfrmComModuleSettings& dlg) {
        TfrmComModuleSettings* before = &dlg;
        ShowComModuleSettings(s.Params());
        ++inner;
        EXPECT_EQ(ComModuleSettingsDlg(), before);
        TIntEvent progress;
        SetEthProgressEvent(progress);
        ASSERT_TRUE(bool(progress));
        progress(-10);
        progress(10);
        EXPECT_FALSE(dlg.sbStatus->Panel(0)->Text().isEmpty());
        progress(0);
        EXPECT_TRUE(dlg.sbStatus->Panel(0)->Text().isEmpty());
        TSafeBoolObject flag;
        AcceptCancelObj(&flag);
        EXPECT_EQ(dlg.CancelObj(), &flag);
        AcceptCancelObj(nullptr);
        // A read answered later than the dialog lives.
        s.Host.Deferred = true;
        dlg.actReadFromDev->trigger();
    });
    EXPECT_EQ(inner, 1);
    const size_t calls = s.Host.Calls.size();
    s.Settle();
    EXPECT_EQ(s.Host.Calls.size(), calls);
    EXPECT_TRUE(s.Errors.isEmpty());
    TIntEvent none = [](int) {};
    SetEthProgressEvent(none);
    EXPECT_FALSE(bool(none));

    // An unknown board: the message panel, no range read.
    TSession u;
    u.Host.StoreImage(TestImage().replace(8, 8, "    9.99"));
    RunModalSession(u.Params(), [&](TfrmComModuleSettings& dlg) {
        EXPECT_TRUE(dlg.pnlControls->Visible());
        EXPECT_EQ(dlg.pnlControls->Text(), QStringLiteral("Compatible configuration is not detected"));
        EXPECT_EQ(u.Host.Calls.size(), 1u);
    });
}

// The service commands of the extended mode.
TEST(ComModuleSession, ExtendedMode)
{
    TSession s;
    TfrmComModuleSettings& dlg = s.Open();
    dlg.show();
    EXPECT_EQ(dlg.actExtMode->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F10));
    EXPECT_FALSE(dlg.btnExtCmds->isVisibleTo(&dlg));
    dlg.actExtMode->trigger();
    EXPECT_TRUE(dlg.actShowParentName->isVisible());
    EXPECT_TRUE(dlg.actSaveCtlData->isVisible());
    EXPECT_TRUE(dlg.btnExtCmds->isVisibleTo(&dlg));
    EXPECT_TRUE(dlg.lbl_CRC_Byte->Visible());
    EXPECT_EQ(dlg.lbl_CRC_Byte->Text(), QStringLiteral("CS:"));

    // One control's bytes only; its group's sum is refreshed in the image, not written.
    auto* address = SessionChild<TSpinEdit>(dlg, "seCOM1_Address");
    address->SetValue(7);
    dlg.SetActiveControl(address);
    const size_t calls = s.Host.Calls.size();
    dlg.actSaveCtlData->trigger();
    ASSERT_EQ(s.Host.Calls.size(), calls + 1);
    EXPECT_EQ(s.Host.Calls.back(), (TMemCall{19, 1, 2, true}));
    EXPECT_EQ(dlg.lbl_CRC_Byte->Text(), QStringLiteral("CS: 90"));
    EXPECT_EQ(ImageHex(dlg.MemImage(), 40, 2), "5A5A");
    EXPECT_FALSE(dlg.IsControlChanged(address));

    dlg.SetActiveControl(dlg.btnClose);
    dlg.actSaveCtlData->trigger();
    EXPECT_EQ(s.Host.Calls.size(), calls + 1);
    EXPECT_EQ(dlg.lbl_CRC_Byte->Text(), QStringLiteral("CS: XX"));

    const QStringList lines = dlg.ParentNameText(address).split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 6);
    const QRegularExpression handle(QStringLiteral("\\|\\$[0-9a-f]{8}$"));
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Control: seCOM1_Address|$"))) << lines[0].toStdString();
    EXPECT_EQ(lines[1], QStringLiteral("MapName: COM_1RS485_Address"));
    EXPECT_EQ(lines[2], QStringLiteral("Range: Addr= 19; Size= 1"));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("Parent: gbxCOM1|$"))) << lines[3].toStdString();
    EXPECT_TRUE(lines[4].startsWith(QStringLiteral("Granny: tsCommon|$"))) << lines[4].toStdString();
    EXPECT_EQ(lines[5], QStringLiteral("Toppy: (NIL)|$00000000"));
    for (const QString& line : {lines[0], lines[3], lines[4]})
        EXPECT_TRUE(handle.match(line).hasMatch()) << line.toStdString();

    // The viewer shows the same text.
    dlg.SetActiveControl(address);
    QString caption, text;
    QSize size;
    QTimer::singleShot(0, [&] {
        TBaseTextViewer* viewer = uBaseTextViewer::frmTextViewer();
        ASSERT_NE(viewer, nullptr);
        caption = viewer->Text();
        size = QSize(viewer->Width(), viewer->Height());
        text = viewer->meTextViewer->Lines()->Text();
        viewer->close();
    });
    dlg.actShowParentName->trigger();
    EXPECT_EQ(caption, QStringLiteral("Active Control and its Parent:"));
    EXPECT_EQ(size, QSize(500, 350));
    EXPECT_TRUE(text.contains(QStringLiteral("Range: Addr= 19; Size= 1")));
}

// The MAC address check at the end of a load.
TEST(ComModuleSession, MacAddressCheck)
{
    struct TCase
    {
        const char* Name;
        QByteArray Version;
        QByteArray Mac;
        const char* Sql;
        QString Box;
    };
    const TCase cases[] = {
        {"set", "    2.10", QByteArray::fromHex("000000000001"), nullptr, {}},
        {"zero", "    2.10", QByteArray(6, '\0'), nullptr, QStringLiteral("Mac Address is not initialized")},
        {"no Ethernet page", "    1.05", QByteArray(6, '\0'), nullptr, {}},
        {"five bytes", "    2.10", QByteArray::fromHex("000000000001"),
         "UPDATE AddressMap SET Count = 5 WHERE Name = 'ETH_MAC'", QStringLiteral("Failed to detect Mac Address status")},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TSession s;
        QByteArray image = TestImage();
        image.replace(8, 8, c.Version);
        image.replace(54, 6, c.Mac);
        s.Host.StoreImage(image);
        if (c.Sql) s.Description.ExecSQL(QString::fromLatin1(c.Sql));
        TfrmComModuleSettings& dlg = s.Open();
        EXPECT_TRUE(dlg.IsReady());
        if (c.Box.isEmpty()) {
            EXPECT_TRUE(s.Boxes.Requests().empty());
        } else {
            ASSERT_EQ(s.Boxes.Requests().size(), 1u);
            EXPECT_EQ(s.Boxes.Requests()[0].Caption, QStringLiteral("Mac Address status"));
            EXPECT_EQ(s.Boxes.Requests()[0].Text, c.Box);
        }
    }
}
