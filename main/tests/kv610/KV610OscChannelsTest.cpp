// The test package's oscillogram tab with derived channels, end to end: opened from the emulated-device
// list (nothing to read without a line) and found by the scan over the relay simulator, where "Сохранить"
// reads the first oscillogram's three periods and writes its COMTRADE pair and the pair with the channels
// the model's rule text derives; an independent reader accepts both.
#include "KV610TestPackageProgram.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "ExternalTools.h"
#include "Grids.h"
#include "KV610/KV610Forms/Osc/ufrmKV610_OscilRead.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610/KV610Forms/Units/ufrmDevSettings.h"
#include "KV610/KV610Forms/Units/ufrmSettingsChanel.h"
#include "KV610/KV610Forms/Units/ufrmSettingsPage.h"
#include "KV610/KV610Forms/Units/uLstPage.h"
#include "ModalDriver.h"
#include "PtyModbusSlave.h"
#include "SQLite.h"
#include "ScrollBox.h"
#include "StdCtrls.h"
#include "TKVGrid.h"
#include "TKVSpinEdit.h"
#include "TMBClient.h"
#include "TestImages.h"
#include "uFrmPageControl.h"
#include "uKVPassword.h"
#include "uMBErrorForm.h"
#include "uVirtualList.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QProcess>

using namespace scantest;

// Named: the test sources are compiled together.
namespace kv610_osc {

// Fixture for both tests: AwaitWindow() must succeed first, because Grab(), Saved() and Rows()
// dereference the window or the oscillogram form it finds. Log() and Count() need only the
// simulator.
class KV610Osc : public KV610TestPackageProgram
{
protected:
    // A failed ASSERT leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop the test before it uses a null form.
    void AwaitWindow()
    {
        ASSERT_EQ(Windows().size(), 1);
        fWindow = Windows()[0];
        // The window pointer is tested on each poll because the window can disappear while events
        // are processed.
        ASSERT_TRUE(WaitFor(5000, [&] { return fWindow && fWindow->findChild<TfrmMainPgc*>(); }));
        fPgc = fWindow->findChild<TfrmMainPgc*>();
        fOsc = fWindow->findChild<TfrmKV610_OscilRead*>();
        ASSERT_NE(fOsc, nullptr);
    }
    void Grab(const char* Name)
    {
        // The picture is taken of the window's parent, so the window must have one. The fixed size
        // and the event pass let the layout settle before the grab.
        QWidget* widget = fWindow->parentWidget();
        widget->resize(760, 480);
        QCoreApplication::processEvents();
        QDir().mkpath(ArtefactDir());
        const QImage grab = widget->grab().toImage();
        EXPECT_TRUE(ImageNotBlank(grab));
        EXPECT_TRUE(grab.save(ArtefactDir() + QLatin1Char('/') + QLatin1String(Name)));
    }
    // The pairs the package wrote, without ".cfg" and ".dat".
    QString Saved(const char* Which) const { return fOsc->property(Which).toString(); }
    // One row beyond the fixed ones is not counted: with one fixed row, a RowCount of 2 gives 0
    // and a RowCount of 7 gives 5.
    int Rows() const { return fOsc->grd->RowCount() - fOsc->grd->FixedRows() - 1; }
    QString Log() const { return fSlave.RelaySimLog().join('\n'); }
    // The hex text must have a space on both sides, so a frame is matched on whole bytes and not
    // as part of a longer byte string without spaces.
    int Count(const char* Hex) const { return int(Log().count(QStringLiteral(" %1 ").arg(QLatin1String(Hex)))); }

    QPointer<TfrmKV610_OscilRead> fOsc;
};

// An unreadable file and invalid JSON both give an empty object, which the caller asserts against.
QJsonObject OscScenario()
{
    QFile file(QStringLiteral(KV610_JOURNALS_SCENARIO));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// What the independent reader found in a pair, or an empty object with the reason in Error.
QJsonObject ReadComtradePair(const QString& Base, QString& Error)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(VORNA_KV610_COMTRADE_CHECK), Base + QStringLiteral(".cfg"), QStringLiteral("utf-8")});
    // waitForFinished() is also false when the interpreter cannot be started, not just after the
    // 60 seconds, so the exit code is looked at only for a process that ended.
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        Error = QString::fromUtf8(p.readAllStandardError());
        return {};
    }
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

TEST_F(KV610Osc, FromTheEmulatedListTheOscillogramTabShowsAndReadsNothing)
{
    QAction* action = Main()->Action(QStringLiteral("actVirtual"));
    // Triggering a checked action would switch it off again, hence the test first.
    if (!action->isChecked()) action->trigger();
    TfrmVirtualList* list = Main()->VirtualList();
    ASSERT_NE(list, nullptr);
    const QList<QListWidgetItem*> rows = list->List()->findItems(QStringLiteral("KV610-Test"), Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1);
    list->List()->setCurrentItem(rows[0]);
    rows[0]->setSelected(true);
    list->OpenDevForm();
    ASSERT_NO_FATAL_FAILURE(AwaitWindow());
    ShowTab(fPgc->tsOscil);
    Settle(200);
    EXPECT_EQ(Rows(), 0);
    // Save is clicked with no records listed: it must leave SavedSource empty and raise no error
    // form.
    fOsc->btnSave->Click();
    Settle(100);
    EXPECT_TRUE(Saved("SavedSource").isEmpty());
    EXPECT_EQ(frmMBError(), nullptr);
    Grab("kv610-osc-emul.png");
}

TEST_F(KV610Osc, OverTheLineSaveWritesTheSourceAndTheDerivedPair)
{
    const QJsonObject scenario = OscScenario();
    ASSERT_FALSE(scenario.isEmpty()) << KV610_JOURNALS_SCENARIO;
    ASSERT_TRUE(TPtyModbusSlave::RelaySimUnavailable().isEmpty());
    const QString model = fData.filePath(QStringLiteral("relay.db"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_KV610TEST_DB), model));
    // QFile::copy carries the permissions over, so a read-only source would leave a read-only
    // copy; the owner is given write access to it.
    QFile::setPermissions(model, QFile::ReadOwner | QFile::WriteOwner);
    TPtyModbusSlave::TOptions options = TPtyModbusSlave::RelaySimOptions({model}, scenario, fData.path(), {});
    options.SlaveAddress = 5;
    ASSERT_TRUE(fSlave.Start(options)) << fSlave.Error().toStdString();
    // The range is the simulator's address alone, so exactly one device is expected, and 05 opens
    // every frame counted below.
    ScanRange(fSlave.MasterPath(), 5, 5);
    ASSERT_EQ(MainScan->FoundDevices().size(), 1) << Log().toStdString();
    auto* info = qobject_cast<TKV610_RootInfo*>(MainScan->FoundDevices()[0].data());
    ASSERT_NE(info, nullptr);
    MainScan->CreateDevForm(0);
    ASSERT_NO_FATAL_FAILURE(AwaitWindow());

    ShowTab(fPgc->tsOscil);
    ASSERT_TRUE(WaitFor(10000, [&] { return Rows() == 5; })) << Log().toStdString();
    // FixedRows() is the index of the first data row, so the first oscillogram is the one saved.
    fOsc->grd->SetRow(fOsc->grd->FixedRows());
    fOsc->btnSave->Click();
    // SavedSource is read only after SavedDerived is filled, so this wait covers both names.
    ASSERT_TRUE(WaitFor(10000, [&] { return !Saved("SavedDerived").isEmpty(); })) << Log().toStdString();
    // Modbus function 14 reads a file record: file 0201, record 0, 0025 hex = 37 registers, then
    // the CRC. The next frame differs in the record, 2, and the CRC. Each must be sent exactly
    // once, so a repeated read fails too.
    EXPECT_EQ(Count("05 14 07 06 02 01 00 00 00 25 45 08"), 1);
    EXPECT_EQ(Count("05 14 07 06 02 01 00 02 00 25 e4 c8"), 1);

    QString error;
    const QJsonObject source = ReadComtradePair(Saved("SavedSource"), error);
    ASSERT_FALSE(source.isEmpty()) << error.toStdString();
    EXPECT_EQ(source["analog"].toArray().size(), 6);
    const QJsonObject derived = ReadComtradePair(Saved("SavedDerived"), error);
    ASSERT_FALSE(derived.isEmpty()) << error.toStdString();
    const QJsonArray analog = derived["analog"].toArray();
    // The six source channels come first and three derived ones follow, so index 6 is the first
    // derived channel.
    ASSERT_EQ(analog.size(), 9);
    EXPECT_EQ(analog[6].toObject()["name"].toString(), QStringLiteral("Ia-Ib"));
    EXPECT_EQ(derived["digital"].toArray().size(), 2);
    const QJsonArray samples = derived["samples"].toArray();
    ASSERT_EQ(samples.size(), source["samples"].toArray().size());
    // Without this an empty sample list would pass the loop below unchecked.
    ASSERT_GT(samples.size(), 0);
    for (const QJsonValue& s : samples) {
        const QJsonArray v = s.toArray(); // number, stamp, nine analog values, two digital ones
        ASSERT_EQ(v.size(), 13);
        // Analog channel n sits at index n + 2, after number and stamp. Ia-Ib is channel 6, so
        // v[8] must equal the first channel, v[2], minus the second, v[3].
        EXPECT_EQ(v[8].toInt(), v[2].toInt() - v[3].toInt());
    }
    // The window is locked while requests queue up; it is shown again once they are done.
    EXPECT_TRUE(WaitFor(5000, [&] { return info->Client->CountPendingTransactions() == 0 && fWindow->isEnabled(); }));
    Settle(300);
    Grab("kv610-osc-pty.png");

    // The settings tab of the same window: group 1 read, 600 written and read back.
    if (!info->KVPassword) info->CreateKVPasword();
    // The answer is arranged before the tab is shown, since a modal password form would hold up
    // the code after it.
    if (!info->KVPassword->Access() && info->KVPassword->IsFirst())
        WhenModal<TfrmPassword>([](TfrmPassword* f) {
            f->edtPassword->SetText(QStringLiteral("0007"));
            f->btnOk->Click();
        });
    ShowTab(fPgc->tsSetting);
    auto* settings = fWindow->findChild<TfrmDevSettings*>();
    ASSERT_NE(settings, nullptr);
    auto* chanel = qobject_cast<TfrmSettingsChanel*>(settings->frmLstPage->GetPage(0));
    // A page of another type leaves a null pointer here, and the assertion below stops the test.
    auto* page = chanel ? qobject_cast<TfrmSettingsPage*>(chanel->frmPage()) : nullptr;
    ASSERT_NE(page, nullptr);
    auto* spin = page->sb->findChild<TKVSpinEdit*>();
    ASSERT_NE(spin, nullptr);
    // 500 has to arrive from the device before the edit; otherwise a late reading could overwrite
    // the 600 set below.
    ASSERT_TRUE(WaitFor(10000, [&] { return spin->Value() == 500; })) << Log().toStdString();
    // Function 03 reads two registers from 0100 hex. The tab may read them more than once, so at
    // least one request is enough.
    EXPECT_GE(Count("05 03 01 00 00 02 c4 73"), 1);
    // If access has not been granted within three seconds, the password form is opened explicitly,
    // again with its answer prepared first.
    if (!WaitFor(3000, [&] { return info->KVPassword->Access(); })) {
        WhenModal<TfrmPassword>([](TfrmPassword* f) {
            f->edtPassword->SetText(QStringLiteral("0007"));
            f->btnOk->Click();
        });
        info->KVPassword->ShowEnterPasswordForm();
    }
    ASSERT_TRUE(WaitFor(5000, [&] { return info->KVPassword->Access(); }));
    spin->SetValue(600);
    ASSERT_TRUE(page->btnSave->Enabled());
    page->btnSave->Click();
    // Function 10 hex writes one register at 0100 hex, two bytes: 0258 hex = 2 * 256 + 88 = 600.
    ASSERT_TRUE(WaitFor(10000, [&] { return Count("05 10 01 00 00 01 02 02 58 84 ca") == 1; })) << Log().toStdString();
    // The editor already holds 600 from SetValue(), so it is the cleared IsChange() that shows the
    // page has finished with the write.
    ASSERT_TRUE(WaitFor(10000, [&] { return spin->Value() == 600 && !page->IsChange(); }));
    EXPECT_EQ(frmMBError(), nullptr);
    fWindow->close();
    // The pointer becomes null once the window is destroyed. The wait gives that up to three
    // seconds before the fixture is torn down, and its result does not decide the test.
    WaitFor(3000, [&] { return fWindow.isNull(); });
}

} // namespace kv610_osc
