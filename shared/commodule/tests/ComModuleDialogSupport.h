#pragma once

#include "ComModuleTestSupport.h"
#include "Events.h"
#include "TFDConnection.h"
#include "uComModuleSettings.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

namespace ComModuleDialogSupport {

// The board image of the standard board with version "    2.10": both ports, time sync, options, IP,
// port, MAC and Ethernet options set (addresses 0-30 and 48-60, zeros elsewhere; 80 bytes).
inline QByteArray StandardImage(const QByteArray& Version = QByteArrayLiteral("    2.10"))
{
    QByteArray image(80, '\0');
    image.replace(8, 8, Version.leftJustified(8, ' ').left(8));
    image.replace(16, 15, QByteArray::fromHex("01000205E80301040AF40101010500"));
    image.replace(48, 13, QByteArray::fromHex("C0A8010A6409001A2B3C4D5E03"));
    return image;
}

// A host that answers at once, as emulation hosts do: an option-1 read puts its whole stored image
// into the stream.
struct TSyncHost
{
    QByteArray Image;
    int Calls = 0;
    int Mem(QIODevice* Stream, int, int, int Option, const TNotifyEvent& Done)
    {
        ++Calls;
        if (Option == 1 && Stream) {
            Stream->seek(0);
            Stream->write(Image);
        }
        Done(nullptr);
        return int(Image.size());
    }
};

// A temporary copy of the built description and of the host database.
class TDialogEnv
{
public:
    TDialogEnv()
    {
        DbPath = ComModuleTestSupport::CopyDb(ComModuleTestSupport::InstalledDb(), Dir);
        const QString host = Dir.filePath(QStringLiteral("ComHost.db"));
        QFile::copy(ComModuleTestSupport::FixtureDb("ComHost"), host);
        QFile(host).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        Host.Params().Add(QStringLiteral("Database=") + host);
        Host.Params().Add(QStringLiteral("OpenMode=ReadWrite"));
        Host.Open();
    }

    void SetDevStorage(const QString& Section, const QString& Key, const QString& Value)
    {
        Host.ExecSQL(QStringLiteral("INSERT INTO tblStorage (Section, Key, Value) VALUES (:s, :k, :v)"),
                     {Section, Key, Value});
    }

    // Parameters for the copy; with a host, its memory function answers.
    TComModuleDlgParams Params(TSyncHost* Board = nullptr, const QString& HostText = QString())
    {
        TComModuleDlgParams p;
        p.DevCon = &Host;
        p.LangName = QStringLiteral("En");
        p.DBFileFolder = Dir.path() + u'/';
        p.StorageName = QStringLiteral("tblStorage");
        p.LangStrFunc = [HostText](const QString&) { return HostText; };
        p.SaveChangeFunc = [](const QString&, QObject*) { return 0; };
        if (Board)
            p.MemDataFunc = [Board](QIODevice* s, int start, int size, int option, const TNotifyEvent& done) {
                return Board->Mem(s, start, size, option, done);
            };
        return p;
    }

    QTemporaryDir Dir;
    QString DbPath;
    TFDConnection Host;
};

} // namespace ComModuleDialogSupport
