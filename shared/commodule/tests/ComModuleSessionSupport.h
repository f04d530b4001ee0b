#pragma once

// A dialog session over the test host: a copy of the description and of the host database, the
// test image stored in the host, and message boxes answered by script.

#include "ComModuleTestHost.h"
#include "ComModuleTestSupport.h"
#include "Exception.h"
#include "ComCtrls.h"
#include "ExceptionGuard.h"
#include "FileDialogs.h"
#include "KeyState.h"
#include "MessageBoxService.h"
#include "TFDConnection.h"
#include "TestWait.h"
#include "uComModuleSettings.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

namespace ComModuleSessionSupport {

// The standard board "    2.10" with valid group sums (80 bytes).
inline QByteArray TestImage()
{
    QByteArray image(80, '\0');
    image.replace(8, 8, QByteArrayLiteral("    2.10"));
    image.replace(16, 15, QByteArray::fromHex("01000205E80301040AF40101010500"));
    image.replace(40, 2, QByteArray::fromHex("5A58"));
    image.replace(48, 13, QByteArray::fromHex("C0A8010A6409001A2B3C4D5E03"));
    image.replace(78, 2, QByteArray::fromHex("5A69"));
    return image;
}

class TSession
{
public:
    TSession() : Host(&HostDb)
    {
        DbPath = ComModuleTestSupport::CopyDb(ComModuleTestSupport::InstalledDb(), Dir);
        Description.Params().Add(QStringLiteral("Database=") + DbPath);
        Description.Params().Add(QStringLiteral("OpenMode=ReadWrite"));
        Description.Open();
        const QString host = Dir.filePath(QStringLiteral("ComHost.db"));
        QFile::copy(ComModuleTestSupport::FixtureDb("ComHost"), host);
        QFile(host).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        HostDb.Params().Add(QStringLiteral("Database=") + host);
        HostDb.Params().Add(QStringLiteral("OpenMode=ReadWrite"));
        HostDb.Open();
        Host.StoreImage(TestImage());
        fPrevHandler = SetApplicationExceptionHandler([this](const Exception& e) { Errors << e.Message(); });
    }
    ~TSession()
    {
        Dlg.reset();
        Description.Close();
        SetApplicationExceptionHandler(fPrevHandler);
    }

    TComModuleDlgParams Params() const { return Host.Params(Dir.path() + u'/'); }
    QString Storage(const QString& Key) const
    {
        return const_cast<TFDConnection&>(HostDb)
            .ExecSQLScalar(QStringLiteral("SELECT Value FROM tblStorage WHERE Section = 'IEC60870' AND Key = :k"),
                           {Key})
            .toString();
    }

    // A dialog opened on the host (not modal).
    TfrmComModuleSettings& Open(const TComModuleDlgParams& P)
    {
        Dlg = std::make_unique<TfrmComModuleSettings>();
        Dlg->SetDefaultPosition(false);
        Dlg->AcceptParams(P);
        return *Dlg;
    }
    TfrmComModuleSettings& Open() { return Open(Params()); }

    // Lets the deferred answers arrive, and what they post.
    void Settle()
    {
        SpinUntil([this] { return Host.Pending() == 0; }, 10000);
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 30)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    QTemporaryDir Dir;
    QString DbPath;
    TFDConnection Description;
    TFDConnection HostDb;
    TComModuleTestHost Host;
    TScopedRecordingMessageBoxes Boxes;
    QStringList Errors;
    std::unique_ptr<TfrmComModuleSettings> Dlg;

private:
    TExceptionHandler fPrevHandler;
};

template <class T> inline T* SessionChild(TfrmComModuleSettings& Dlg, const char* Name)
{
    return qobject_cast<T*>(Dlg.FindComponent(QString::fromLatin1(Name)));
}

inline QString SessionPanel1(TfrmComModuleSettings& Dlg)
{
    return Dlg.sbStatus->Panel(1)->Text();
}

inline QByteArray ImageHex(const QByteArray& Image, int Offset, int Size)
{
    return Image.mid(Offset, Size).toHex().toUpper();
}

// Runs Script inside the modal loop of ShowComModuleSettings, then closes the dialog.
inline void RunModalSession(const TComModuleDlgParams& P, const std::function<void(TfrmComModuleSettings&)>& Script)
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

// File dialogs answered by the test: the proposal is recorded, the answer is Name (cancel when empty).
class TScriptedFileDialogs
{
public:
    TScriptedFileDialogs()
    {
        fPrev = TFileDialog::SetRunner([this](TFileDialog& D) {
            ProposedDir = D.InitialDir();
            ProposedName = D.FileName();
            Title = D.Title();
            Filter = D.Filter();
            if (Answer.isEmpty()) return false;
            D.SetFileName(Answer);
            return true;
        });
        fPrevKeys = KeyState::SetModifierSource([this] { return Keys; });
    }
    ~TScriptedFileDialogs()
    {
        TFileDialog::SetRunner(fPrev);
        KeyState::SetModifierSource(fPrevKeys);
    }

    QString Answer;
    QString ProposedDir;
    QString ProposedName;
    QString Title;
    QString Filter;
    Qt::KeyboardModifiers Keys = Qt::NoModifier;

private:
    TFileDialog::TRunner fPrev;
    KeyState::TModifierSource fPrevKeys;
};

} // namespace ComModuleSessionSupport
