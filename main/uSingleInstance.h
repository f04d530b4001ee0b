#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
class QLockFile;

// Keeps one running copy of the program per user and data folder. The first copy holds a lock file
// in the data folder and listens on a per-user local socket; a later copy finds the lock taken, asks
// the first one to come forward ("activate") and ends.
class TSingleInstanceGuard : public QObject
{
    Q_OBJECT
public:
    // LockDir is the folder of the lock file (the data folder); Key tells programs apart.
    TSingleInstanceGuard(const QString& LockDir, const QString& Key, QObject* Parent = nullptr);
    ~TSingleInstanceGuard() override;

    // True when this is the only running copy; it then answers later copies. Calling it again
    // answers the first result.
    bool TryAcquire();
    bool IsPrimary() const { return fPrimary; }
    // Asks the running copy to raise its window; false when no copy answered.
    bool ActivateRunningInstance(int TimeoutMs = 1000) const;
    QString ServerName() const { return fServerName; }

signals:
    // A later copy asked this one to come forward.
    void activateRequested();

private:
    void OnNewConnection();

    QString fLockPath;
    QString fServerName;
    std::unique_ptr<QLockFile> fLock;
    QLocalServer* fServer = nullptr;
    bool fTried = false;
    bool fPrimary = false;
};

// The message a second copy shows before it ends.
QString InstanceRunningMessage();
