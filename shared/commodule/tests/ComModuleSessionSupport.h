#pragma once

// A dialog session over the test host: a copy of the description and of the host database, the
// test image stored in the host, and message boxes answered by script.

#include "ComModuleTestHost.h"
#include "ComModuleTestSupport.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "MessageBoxService.h"
#include "TFDConnection.h"
#include "TestWait.h"
#include "uComModuleSettings.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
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

} // namespace ComModuleSessionSupport
