/*
 * Runs a slave process on one end of a pseudo-terminal pair and gives the other end's path to the
 * code under test. A start goes through stages that each need the one before: requirements,
 * temporary folder, socat's two links, then the slave until it prints its ready word. The waits
 * pump the Qt event loop, which also keeps process states and output current. Traffic is read back
 * from the slave's collected standard output or from the simulator's log file, and static filters
 * reduce the logged frames for comparison.
 */
#include "PtyModbusSlave.h"

#include "ExternalTools.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QThread>

#include <functional>

namespace {

QString SocatPath()
{
    return QStandardPaths::findExecutable(QStringLiteral("socat"));
}
QString SlavePath()
{
    return QStringLiteral(VORNA_BUILD_DIR "/bin/mbslave");
}

QString RelaySimPath()
{
    return QStringLiteral(VORNA_RELAYSIM);
}

// Debian's interpreter, where python3-serial is installed.
QString PythonPath()
{
    return QStringLiteral("/usr/bin/python3");
}

// Asks first and kills after 2 s, so a call takes about 4 s at worst. A process that is not
// running is left alone, which lets Stop() be called twice or after Cut().
void StopProcess(QProcess& p)
{
    if (p.state() == QProcess::NotRunning) return;
    p.terminate();
    if (!p.waitForFinished(2000)) {
        p.kill();
        p.waitForFinished(2000);
    }
}

// The event loop runs while the processes start, so a test's own objects keep working.
bool PumpUntil(const std::function<bool()>& Done, int TimeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!Done()) {
        if (timer.elapsed() >= TimeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

} // namespace

TPtyModbusSlave::TPtyModbusSlave() = default;

TPtyModbusSlave::~TPtyModbusSlave()
{
    Stop();
}

QString TPtyModbusSlave::Unavailable()
{
    if (QString why = TestTools::MissingProgram(QStringLiteral("socat")); !why.isEmpty()) return why;
    if (!QFileInfo::exists(SlavePath())) return QStringLiteral("tools/mbslave was not built (Debian package libmodbus-dev)");
    return {};
}

QString TPtyModbusSlave::RelaySimUnavailable()
{
    if (QString why = TestTools::MissingProgram(QStringLiteral("socat")); !why.isEmpty()) return why;
    return TestTools::MissingPythonModules({QStringLiteral("serial")});
}

TPtyModbusSlave::TOptions TPtyModbusSlave::RelaySimOptions(const QStringList& Databases,
                                                          const QJsonObject& Scenario, const QString& Folder,
                                                          const QStringList& Extra)
{
    TOptions options;
    options.RelaySim = true;
    for (const QString& db : Databases)
        options.RelaySimArgs << QStringLiteral("--db") << db;
    if (!Scenario.isEmpty()) {
        const QString path = QDir(Folder).filePath(QStringLiteral("scenario.json"));
        QFile file(path);
        const QByteArray text = QJsonDocument(Scenario).toJson();
        // The empty Folder is tested first because QDir takes an empty path as the current folder,
        // and the file would be created there. A short write counts as a failure too.
        if (Folder.isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(text) != text.size())
            options.Failure = QStringLiteral("the relay simulator's scenario could not be written to ") + path;
        options.RelaySimArgs << QStringLiteral("--scenario") << path;
    }
    options.RelaySimArgs << Extra;
    return options;
}

bool TPtyModbusSlave::StartRelaySim(const QStringList& Databases, const QJsonObject& Scenario,
                                    const QString& Folder, const QStringList& Extra)
{
    return Start(RelaySimOptions(Databases, Scenario, Folder, Extra));
}

bool TPtyModbusSlave::Start(const TOptions& Options)
{
    if (!Options.Failure.isEmpty()) {
        error = Options.Failure;
        return false;
    }
    error = Options.RelaySim ? RelaySimUnavailable() : Unavailable();
    if (!error.isEmpty()) return false;
    if (!dir.isValid()) {
        error = QStringLiteral("no temporary folder");
        return false;
    }
    master = dir.filePath(QStringLiteral("master"));
    const QString line = dir.filePath(QStringLiteral("slave"));
    // Raw mode passes bytes unchanged, and with echo off a side does not read back its own frames.
    // The links lie in this object's own folder, so slaves running side by side do not collide.
    socat.start(SocatPath(), {QStringLiteral("pty,raw,echo=0,link=") + master,
                              QStringLiteral("pty,raw,echo=0,link=") + line});
    // A started socat has not necessarily made its links yet, and the slave can open its end only
    // once they exist.
    if (!socat.waitForStarted(5000) ||
        !PumpUntil([&] { return QFileInfo::exists(master) && QFileInfo::exists(line); })) {
        error = QStringLiteral("socat did not make the pty pair");
        return false;
    }
    if (Options.RelaySim) return StartRelaySim(Options, line);
    QStringList args{line, QString::number(Options.Baud), QStringLiteral("--slave"),
                     QString::number(Options.SlaveAddress)};
    if (!Options.Text.isEmpty())
        args << QStringLiteral("--text-hex") << QString::fromLatin1(Options.Text.toHex());
    // Address 16 with the bytes 0x01 0x02 becomes --reg 16=0102.
    for (const auto& [address, bytes] : Options.Registers)
        args << QStringLiteral("--reg")
             << QString::number(address) + u'=' + QString::fromLatin1(bytes.toHex());
    slave.start(SlavePath(), args);
    if (!slave.waitForStarted(5000) || !PumpUntil([&] { return Output().contains("ready"); })) {
        error =
            QStringLiteral("mbslave did not start: ") + QString::fromLocal8Bit(slave.readAllStandardError());
        return false;
    }
    return true;
}

bool TPtyModbusSlave::StartRelaySim(const TOptions& Options, const QString& Line)
{
    logPath = dir.filePath(QStringLiteral("relaysim.log"));
    QStringList args{RelaySimPath(),
                     QStringLiteral("--port"),
                     Line,
                     QStringLiteral("--baud"),
                     QString::number(Options.Baud),
                     QStringLiteral("--slave"),
                     QString::number(Options.SlaveAddress),
                     QStringLiteral("--log"),
                     logPath};
    slave.start(PythonPath(), args + Options.RelaySimArgs);
    // The wait also ends when the script exits, so an early exit is reported at once and not after
    // 5 s; the last test then tells a ready simulator from one that has ended.
    if (!slave.waitForStarted(5000) ||
        !PumpUntil([&] { return Output().contains("READY") || slave.state() == QProcess::NotRunning; }) ||
        !Output().contains("READY")) {
        error =
            QStringLiteral("relaysim did not start: ") + QString::fromLocal8Bit(slave.readAllStandardError());
        return false;
    }
    return true;
}

QStringList TPtyModbusSlave::RelaySimLog() const
{
    QFile file(logPath);
    if (logPath.isEmpty() || !file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

QStringList TPtyModbusSlave::RelaySimRequests(bool PduOnly) const
{
    QStringList frames;
    for (const QString& line : RelaySimLog()) {
        // "<time> request <n> <frame bytes> fault ...": the frame ends at the first word that is no byte.
        const QStringList parts = line.split(u' ');
        if (parts.size() < 4 || parts[1] != u"request") continue;
        QStringList bytes;
        for (qsizetype i = 3; i < parts.size(); ++i) {
            bool ok = false;
            // The size test stops at "fault"; the comma expression runs toInt() before ok is read,
            // so a two-letter word that is not hex ends the frame as well.
            if (parts[i].size() != 2 || (parts[i].toInt(&ok, 16), !ok)) break;
            bytes << parts[i].toUpper();
        }
        if (PduOnly) {
            // The address and two CRC bytes make three, so a frame no longer than that has no PDU.
            // For 8 bytes, mid(1, 5) keeps the second to the sixth.
            if (bytes.size() <= 3) continue;
            bytes = bytes.mid(1, bytes.size() - 3);
        }
        if (!bytes.isEmpty()) frames << bytes.join(u' ');
    }
    return frames;
}

QStringList TPtyModbusSlave::ModuleMemoryRequests(const QStringList& Frames)
{
    // With two digits and a blank per byte, n bytes span 3n - 1 characters: 17 keeps six bytes, 11
    // keeps four. The prefixes need upper-case frames with slave address 01 still in front; other
    // frames drop out.
    QStringList out;
    for (const QString& f : Frames)
        if (f.startsWith(u"01 43") || f.startsWith(u"01 65"))
            out << f.left(17);
        else if (f.startsWith(u"01 68"))
            out << f.left(11);
    return out;
}

QStringList TPtyModbusSlave::WithoutRetries(const QStringList& Frames)
{
    // Compares with the last frame kept, so A A A B A gives A B A: a run shrinks to one, while a
    // later return of the same frame stays.
    QStringList out;
    for (const QString& f : Frames)
        if (out.isEmpty() || out.last() != f) out << f;
    return out;
}

void TPtyModbusSlave::Stop()
{
    StopProcess(slave);
    StopProcess(socat);
}

void TPtyModbusSlave::Cut()
{
    StopProcess(socat);
}

QByteArray TPtyModbusSlave::Output()
{
    // Reading empties the process's buffer, so the text is gathered in output and each call
    // returns all of it. The second condition picks up what a slave wrote before it ended.
    if (slave.state() != QProcess::NotRunning || slave.bytesAvailable() > 0)
        output += slave.readAllStandardOutput();
    return output;
}

int TPtyModbusSlave::CountRequests(const QByteArray& Prefix)
{
    // Counts plain text matches: "05 03" finds "request 05 03 00 00" but not "request 01 05 03".
    // Hex letters must have the case the slave prints.
    return int(Output().count("request " + Prefix));
}
