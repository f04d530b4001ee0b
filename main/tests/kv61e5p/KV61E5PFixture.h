#pragma once

// The main program with the shipped model packages and the family forms database beside it: the KV61-E5P
// and KV61-E58 windows opened from the emulated-device list, and over a line from the relay simulator
// answering from a copy of the KV61-E5P model database at slave 1.

#include "ModelPackagesFixture.h"

#include "ComCtrls.h"
#include "FileDialogs.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "KV61/KV61Forms/ufrmKV61_Common.h"
#include "KV61/KV61Forms/ufrmMain61_Pgc.h"
#include "Menus.h"
#include "ModalDriver.h"
#include "StdCtrls.h"
#include "uKVPassword.h"
#include "uMBErrorForm.h"

#include <QFile>
#include <QTextStream>

namespace kv61e5p {

using namespace scantest;

class E5PWindows : public ModelPackagesOverLine
{
protected:
    void SetUp() override
    {
        ModelPackagesOverLine::SetUp();
        const QString forms = fProg.filePath(QStringLiteral("KV610Forms.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/KV610Forms.db"), forms));
        QFile::setPermissions(forms, QFile::ReadOwner | QFile::WriteOwner);
    }
    void TearDown() override
    {
        TFileDialog::SetRunner(nullptr);
        delete frmMBError();
        ModelPackagesOverLine::TearDown();
        KV61::DestroyKV61_Lib();
    }

    // The relay simulator at slave 1 over a copy of the shipped KV61-E5P model, then the scan of 1 to 3.
    void StartE5P(const QStringList& Extra = {})
    {
        if (!TPtyModbusSlave::RelaySimUnavailable().isEmpty())
            FAIL() << TPtyModbusSlave::RelaySimUnavailable().toStdString();
        const QString model = fData.filePath(QStringLiteral("relay.db"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_TEST_PLUGIN_DIR "/KV61/KV61_E5P.db"), model));
        QFile::setPermissions(model, QFile::ReadOwner | QFile::WriteOwner);
        ASSERT_TRUE(fSlave.Start(TPtyModbusSlave::RelaySimOptions({model}, {}, fData.path(), Extra)))
            << fSlave.Error().toStdString();
        ScanRange(fSlave.MasterPath(), 1, 3);
    }
    // The window of the found relay, once its identity is in.
    QPointer<TfrmKV61_DevMain> OpenFound()
    {
        if (MainScan->FoundDevices().size() != 1) return nullptr;
        MainScan->CreateDevForm(0);
        return Opened(QStringLiteral("3.07"));
    }
    QPointer<TfrmKV61_DevMain> OpenEmulatedWindow(const QString& Name)
    {
        OpenEmulated(Name);
        return Opened(QStringLiteral("3.07"));
    }
    QPointer<TfrmKV61_DevMain> Opened(const QString& Version)
    {
        if (Windows().isEmpty()) return nullptr;
        QPointer<TfrmKV61_DevMain> window = qobject_cast<TfrmKV61_DevMain*>(Windows().last());
        if (!window) return nullptr;
        WaitFor(5000, [&] { return window && window->sb->Panel(2)->Text().endsWith(Version); });
        return window;
    }

    // Closes the window and then its emptied sub-window frame.
    void CloseFrame(QPointer<QWidget> Window)
    {
        ASSERT_TRUE(Window);
        QPointer<QWidget> frame = Window->parentWidget();
        Window->close();
        ASSERT_TRUE(WaitFor(3000, [&] { return Window.isNull(); }));
        if (frame) frame->close();
        WaitFor(3000, [&] { return frame.isNull(); });
    }
    static TMenuItem* Item(QWidget* Window, const char* Name)
    {
        return Window->findChild<TMenuItem*>(QString::fromLatin1(Name));
    }
    // Answers the next password dialog with Password; a refused one is then cancelled.
    static void AnswerPassword(const QString& Password)
    {
        WhenModal<TfrmPassword>([Password](TfrmPassword* d) {
            d->edtPassword->SetText(Password);
            d->btnOk->Click();
            if (d->ModalResult() == mrNone) d->btnCancel->Click();
        });
    }
    // Every file dialog answers Name (a cancel for an empty one) and counts itself.
    void AnswerDialogs(const QString& Name)
    {
        TFileDialog::SetRunner([this, Name](TFileDialog& d) {
            ++fDialogs;
            fDialogTitles << d.Title();
            fDialogDirs << d.InitialDir();
            if (Name.isEmpty()) return false;
            d.SetFileName(Name);
            return true;
        });
    }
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
    // Lets the window's queued work and the line settle.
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
    QStringList fDialogTitles;
    QStringList fDialogDirs;
};

} // namespace kv61e5p
