// The test model's overcurrent settings over a pseudo-terminal line with the relay simulator at slave 5:
// the stage read, a saved set point with the relay's apply command, and a stage copy that applies nothing.
#include "KV610Model.h"

#include "ExtCtrls.h"
#include "Forms.h"
#include "KV610/KV610Forms/Units/ufrmSettingsPage.h"
#include "KV610Test.h"
#include "KV610TestSettings.h"
#include "MessageBoxService.h"
#include "ModalDriver.h"
#include "ModbusTestSlave.h"
#include "PtyModbusSlave.h"
#include "ScrollBox.h"
#include "StdCtrls.h"
#include "TKVSpinEdit.h"
#include "TMBClient.h"
#include "TMBRTUConnection.h"
#include "TestImages.h"
#include "uDM.h"
#include "uKVPassword.h"
#include "uMBErrorForm.h"
#include "uMBLetters.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

namespace {

class KV610SettingsOnTheLine : public KV610Model
{
protected:
    void SetUp() override
    {
        KV610Model::SetUp();
        InstallForms();
        StartModel();
        // Without the simulator the fixture fails here and does not skip. FAIL returns from SetUp,
        // so fInfo is still empty when TearDown runs.
        const QString why = TPtyModbusSlave::RelaySimUnavailable();
        if (!why.isEmpty()) FAIL() << why.toStdString();
        // The simulator works on its own copy, so the writes of a test never reach the shared
        // database. QFile::copy carries over the source's permissions, hence the explicit owner
        // write right.
        const QString copy = fSim.filePath("KV610Test.db");
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_KV610TEST_DB), copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        TPtyModbusSlave::TOptions options = TPtyModbusSlave::RelaySimOptions({copy}, {}, {}, {});
        // Must equal the address given to CreateDevInfo below; it is also the leading 05 of the
        // frames the test looks for.
        options.SlaveAddress = 5;
        ASSERT_TRUE(fLine.Start(options)) << fLine.Error().toStdString();
        fRtu.SetComSettings(TComSet{fLine.MasterPath(), br115200, psNone, db8, sb1, 3, 400});
        fRtu.Open();
        TKV610Test_DevInfo descriptor(false);
        descriptor.ModBusMap = fMap.get();
        fInfo.reset(static_cast<TKV610_RootInfo*>(descriptor.CreateDevInfo(5)));
        fInfo->Client->Connection()->SetRTU(&fRtu);
        fInfo->CreateKVPasword();
    }
    void TearDown() override
    {
        // The device goes before the connection its client uses, and the connection closes before
        // the line under it stops.
        delete frmMBError();
        fInfo.reset();
        fRtu.Close();
        fLine.Stop();
        KV610Model::TearDown();
    }
    bool Idle()
    {
        return ProcessEventsUntil([&] { return fInfo->Client->CountPendingTransactions() == 0; }, 10000);
    }
    // Where the simulator logged a request of these bytes after position From, -1 when it did not.
    qsizetype At(const char* Hex, qsizetype From = 0) const
    {
        // The result is a character offset into the joined log, so two results tell which request
        // came first. The blanks on both sides keep the match on whole byte pairs.
        return fLine.RelaySimLog().join('\n').indexOf(QStringLiteral(" %1 ").arg(QLatin1String(Hex)), From);
    }
    int Count(const char* Hex) const
    {
        return int(fLine.RelaySimLog().join('\n').count(QStringLiteral(" %1 ").arg(QLatin1String(Hex))));
    }

    QTemporaryDir fSim;
    TPtyModbusSlave fLine;
    TMBRTUConnection fRtu;
    std::unique_ptr<TKV610_RootInfo> fInfo;
};

} // namespace

TEST_F(KV610SettingsOnTheLine, AStageIsReadSavedWithTheApplyCommandAndCopiedWithout)
{
    // Owns the channel and the page and dies at the end of the test body, before TearDown frees
    // the device they were initialised with.
    TForm owner;
    auto* chanel = new TfrmKV610TestMTZ_SettingsChanel(&owner);
    auto* page = new TfrmKV610TestMTZ_SettingsPage(&owner);
    page->Init(fInfo.get());
    chanel->InitChanel(fInfo.get(), 2);
    chanel->SetfrmPage(page);
    chanel->SetParent(&owner);
    owner.resize(700, 420);
    owner.show();
    // Registration lets the access granted by the password reach the channel, which is checked
    // after the dialog.
    fInfo->KVPassword->AddPage(chanel);
    chanel->SetPageIndex(0);
    chanel->KVActive();
    page->KVUpdate();
    auto* spin = page->sb->findChild<TKVSpinEdit*>();
    ASSERT_NE(spin, nullptr);
    ASSERT_TRUE(ProcessEventsUntil([&] { return spin->Value() == 500; }, 10000));
    // Slave 5, function 3, two registers from 0x0100, then the CRC: current and mode of stage 1
    // come in one request, sent once so far.
    EXPECT_EQ(Count("05 03 01 00 00 02 c4 73"), 1) << fLine.RelaySimLog().join('\n').toStdString();

    // "0007" gives access to the editors.
    WhenModal<TfrmPassword>([](TfrmPassword* f) {
        f->edtPassword->SetText("0007");
        f->btnOk->Click();
    });
    fInfo->KVPassword->ShowEnterPasswordForm();
    ASSERT_TRUE(ProcessEventsUntil([&] { return fInfo->KVPassword->Access(); }, 10000));
    ASSERT_TRUE(chanel->Access());
    spin->SetValue(600);
    ASSERT_TRUE(page->btnSave->Enabled());
    page->btnSave->Click();
    ASSERT_TRUE(Idle());
    // The apply command ends the save, so once it is logged the write and the read before it can
    // be looked up.
    ASSERT_TRUE(ProcessEventsUntil([&] { return At("05 67 02 fe ff 00 14 3e") >= 0; }, 10000));
    // Function 16 writes one register at 0x0100 with 0x0258, which is 600; the unchanged mode is
    // not sent.
    const qsizetype write = At("05 10 01 00 00 01 02 02 58 84 ca");
    // Searched from the write onwards, otherwise the read made on opening would be found. The
    // expected order is write, read back, apply.
    const qsizetype reread = write < 0 ? -1 : At("05 03 01 00 00 02 c4 73", write);
    ASSERT_GE(write, 0) << fLine.RelaySimLog().join('\n').toStdString();
    ASSERT_GE(reread, 0);
    EXPECT_GT(At("05 67 02 fe ff 00 14 3e"), reread);
    ASSERT_TRUE(ProcessEventsUntil([&] { return spin->Value() == 600 && !page->IsChange(); }, 10000));

    // Stage 1 onto stage 2: two writes, no apply command.
    TScopedRecordingMessageBoxes boxes;
    boxes.Answer({IDYES});
    page->cbbCopyChanel->SetItemIndex(1);
    page->btnCopy->Click();
    ASSERT_TRUE(Idle());
    // Stage 2 lies at 0x0102 and 0x0103. This is the mode's write, with 0; the line below checks
    // the current's, with 600.
    ASSERT_TRUE(ProcessEventsUntil([&] { return At("05 10 01 03 00 01 02 00 00 84 63") >= 0; }, 10000));
    EXPECT_EQ(Count("05 10 01 02 00 01 02 02 58 85 28"), 1) << fLine.RelaySimLog().join('\n').toStdString();
    // Still the single apply command of the save: the copy added none.
    EXPECT_EQ(Count("05 67 02 fe ff 00 14 3e"), 1);

    QDir().mkpath(QStringLiteral(VORNA_BUILD_DIR "/artefacts"));
    const QImage grab = owner.grab().toImage();
    EXPECT_TRUE(ImageNotBlank(grab));
    EXPECT_TRUE(grab.save(QStringLiteral(VORNA_BUILD_DIR "/artefacts/kv610-settings-window-pty.png")));
}
