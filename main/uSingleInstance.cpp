#include "uSingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

#include <unistd.h>

namespace {
const QByteArray ActivateCommand = "activate";
}

QString InstanceRunningMessage()
{
    return QStringLiteral("Instance of this application is already running !");
}

TSingleInstanceGuard::TSingleInstanceGuard(const QString& LockDir, const QString& Key, QObject* Parent)
    : QObject(Parent)
{
    QDir().mkpath(LockDir);
    const QString dir = QDir(LockDir).absolutePath();
    fLockPath = dir + QLatin1Char('/') + Key + QStringLiteral(".lock");
    // Socket names live in one folder for every user: the user id and the data folder keep two
    // users, or two isolated data folders of one user, apart.
    const QByteArray folderHash =
        QCryptographicHash::hash(dir.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    fServerName = Key + QLatin1Char('-') + QString::number(::getuid()) + QLatin1Char('-') +
                  QString::fromLatin1(folderHash);
}

TSingleInstanceGuard::~TSingleInstanceGuard()
{
    if (fServer) fServer->close();
}

bool TSingleInstanceGuard::TryAcquire()
{
    if (fTried) return fPrimary;
    fTried = true;
    fLock = std::make_unique<QLockFile>(fLockPath);
    // A lock left by a crashed copy is taken over by QLockFile when its process is gone.
    fLock->setStaleLockTime(0);
    if (!fLock->tryLock(0)) {
        fLock.reset();
        return false;
    }
    fPrimary = true;
    fServer = new QLocalServer(this);
    fServer->setSocketOptions(QLocalServer::UserAccessOption);
    // We hold the lock, so a socket of that name is left over from a copy that died.
    QLocalServer::removeServer(fServerName);
    if (fServer->listen(fServerName))
        connect(fServer, &QLocalServer::newConnection, this, &TSingleInstanceGuard::OnNewConnection);
    return true;
}

void TSingleInstanceGuard::OnNewConnection()
{
    while (QLocalSocket* socket = fServer->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            // Only the one short command is read; anything else is dropped.
            const QByteArray data = socket->read(64);
            if (data.trimmed() == ActivateCommand) emit activateRequested();
            socket->disconnectFromServer();
        });
    }
}

bool TSingleInstanceGuard::ActivateRunningInstance(int TimeoutMs) const
{
    QLocalSocket socket;
    socket.connectToServer(fServerName);
    if (!socket.waitForConnected(TimeoutMs)) return false;
    socket.write(ActivateCommand + '\n');
    const bool written = socket.waitForBytesWritten(TimeoutMs);
    socket.disconnectFromServer();
    return written;
}
