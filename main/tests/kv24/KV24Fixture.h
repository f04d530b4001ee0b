#pragma once

// The main program with the shipped model packages and the family forms database beside it: the KV24-SQZ
// window opened from the emulated-device list, and over a line from the relay simulator answering as a
// KV24 relay from a copy of the KV24-SQZ model database at slave 1.

#include "ModelPackagesFixture.h"

#include "ComCtrls.h"
#include "FileDialogs.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "KV61/KV61Forms/ufrmKV61_Common.h"
#include "KV61/KV61Forms/ufrmMain61_Pgc.h"
#include "Menus.h"
#include "ModalDriver.h"
#include "QtPrinters.h"
#include "StdCtrls.h"
#include "uKVPassword.h"
#include "uMBErrorForm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QMetaObject>
#include <QTabBar>
#include <QTimer>

namespace kv24 {

using namespace scantest;

class KV24Windows : public ModelPackagesOverLine
{
protected:
    void SetUp() override
    {
        ModelPackagesOverLine::SetUp();
        const QString forms = fProg.filePath(QStringLiteral("KV610Forms.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/KV610Forms.db"), forms));
        QFile::setPermissions(forms, QFile::ReadOwner | QFile::WriteOwner);
        StartModalWatchdog();
    }
    void TearDown() override
    {
        fModalWatchdog.reset();
        TFileDialog::SetRunner(nullptr);
        delete frmMBError();
        ModelPackagesOverLine::TearDown();
        KV61::DestroyKV61_Lib();
    }

    // The relay simulator of the KV24 family at slave 1 over a copy of the shipped model, then the scan.
    void StartKV24(const QJsonObject& Scenario = {}, const QStringList& Extra = {})
    {
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty())
            FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
        const QString model = fData.filePath(QStringLiteral("relay.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_TEST_PLUGIN_DIR "/KV24/KV24_SQZ.db"), model));
        QFile::setPermissions(model, QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(fSlave.Start(TPtyModbusSlave::RelaySimOptions(
            {model}, Scenario, fData.path(), QStringList{QStringLiteral("--family"), QStringLiteral("KV24")} + Extra)))
            << fSlave.Error().toStdString();
        ScanRange(fSlave.MasterPath(), 1, 3);
    }
    QPointer<TfrmKV61_DevMain> Opened()
    {
        if (Windows().isEmpty()) return nullptr;
        QPointer<TfrmKV61_DevMain> window = qobject_cast<TfrmKV61_DevMain*>(Windows().last());
        if (!window) return nullptr;
        WaitFor(5000, [&] { return window && window->sb->Panel(2)->Text().endsWith(u"1.05"); });
        return window;
    }
    QPointer<TfrmKV61_DevMain> OpenEmulatedWindow()
    {
        OpenEmulated(QStringLiteral("KV24-SQ"));
        return Opened();
    }
    QPointer<TfrmKV61_DevMain> OpenFound()
    {
        if (MainScan->FoundDevices().size() != 1) return nullptr;
        MainScan->CreateDevForm(0);
        QPointer<TfrmKV61_DevMain> window = Opened();
        if (window) Settle();
        return window;
    }
    void CloseFrame(QPointer<QWidget> Window)
    {
        ASSERT_TRUE(Window);
        QPointer<QWidget> frame = Window->parentWidget();
        Window->close();
        ASSERT_TRUE(WaitFor(3000, [&] { return Window.isNull(); }));
        if (frame) frame->close();
        WaitFor(3000, [&] { return frame.isNull(); });
    }
    // A modal window nobody answers would hold the test in its loop for ever: one left open for more than
    // ten seconds fails the test and is closed.
    void StartModalWatchdog()
    {
        fModalWatchdog = std::make_unique<QTimer>();
        fModalWatchdog->setInterval(250);
        QObject::connect(fModalWatchdog.get(), &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal != fModal) {
                fModal = modal;
                fModalSince.restart();
                return;
            }
            if (!modal || fModalSince.elapsed() < 10000) return;
            ADD_FAILURE() << "a modal " << modal->metaObject()->className() << " was left open";
            modal->close();
            fModalSince.restart();
        });
        fModalSince.start();
        fModalWatchdog->start();
    }
    // Chooses a tab as the engineer does, on the tab bar: the page control's change runs (setting the
    // active page alone runs none).
    static void ChooseTab(TfrmMain61_Pgc* Pgc, TTabSheet* Sheet)
    {
        Pgc->pgc->TabBar()->setCurrentIndex(Sheet->TabIndex());
    }
    static TMenuItem* Item(QWidget* Window, const char* Name)
    {
        return Window->findChild<TMenuItem*>(QString::fromLatin1(Name));
    }
    // Runs a menu command (visible or not) and lets the window's queued work settle.
    static void Click(QWidget* Window, const char* Name)
    {
        TMenuItem* item = Item(Window, Name);
        ASSERT_NE(item, nullptr) << Name;
        item->Click();
        // A command's reads and writes, boxes and file windows, and the work it queued.
        WaitQuiet(Window, false, 5000);
    }
    // The next password window gets Password (an empty one is cancelled; a wrong one is refused and the
    // window cancelled); Asked, when given, counts the windows answered.
    static void AnswerPassword(const QString& Password, int* Asked = nullptr)
    {
        WhenModal<TfrmPassword>(
            [Password, Asked](TfrmPassword* d) {
                if (Asked) ++*Asked;
                if (!Password.isEmpty()) {
                    d->edtPassword->SetText(Password);
                    d->btnOk->Click();
                }
                if (d->ModalResult() == mrNone) d->btnCancel->Click();
            },
            1000);
    }
    // Every file dialog answers Name (a cancel for an empty one) and counts itself.
    void AnswerDialogs(const QString& Name)
    {
        TFileDialog::SetRunner([this, Name](TFileDialog& d) {
            ++fDialogs;
            fDialogDirs << d.InitialDir();
            if (Name.isEmpty()) return false;
            d.SetFileName(Name);
            return true;
        });
    }
    // The window's load worker after the password (the pages that carry the passwords come later).
    static void LoadSteps(QWidget* Window, const QString& Title, const QString& Ext, const QString& File,
                          const QString& StatusCol, const QString& Filter = QString())
    {
        QMetaObject::invokeMethod(Window, "LoadConfigSteps", Q_ARG(QString, Title), Q_ARG(QString, Ext),
                                  Q_ARG(QString, File), Q_ARG(QString, StatusCol), Q_ARG(QString, Filter));
        Settle(500);
    }
    static bool Accepted(QWidget* Window) { return Window->property("IsConfigAccepted").toBool(); }
    QString DataFile(const char* Name) const { return fData.filePath(QString::fromLatin1(Name)); }
    static QStringList Lines(const QString& File)
    {
        QFile f(File);
        if (!f.open(QIODevice::ReadOnly)) return {};
        QString text = QString::fromUtf8(f.readAll());
        if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
        return text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    static void WriteLines(const QString& File, const QStringList& Lines)
    {
        QFile f(File);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write((Lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
    }
    // The simulator's write requests (function 16) since From.
    QStringList Writes(qsizetype From) const
    {
        QStringList writes;
        for (const QString& frame : fSlave.RelaySimRequests().mid(From))
            if (frame.mid(3, 2) == u"10") writes << frame;
        return writes;
    }
    qsizetype RequestCount() const { return fSlave.RelaySimRequests().size(); }
    static void Settle(int Ms = 300)
    {
        WaitFor(Ms, [] { return false; });
    }
    QString BoxTexts() const
    {
        QStringList texts;
        for (const auto& box : Boxes())
            texts << box.Text;
        return texts.join(u'\n');
    }

    int fDialogs = 0;
    QStringList fDialogDirs;
    std::unique_ptr<QTimer> fModalWatchdog;
    QPointer<QWidget> fModal;
    QElapsedTimer fModalSince;
};

} // namespace kv24
