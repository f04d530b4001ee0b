#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A Modbus slave this project did not write (Debian's libmodbus, through tools/mbslave, or the relay
// simulator tools/relaysim) on one end of a pseudo-terminal pair made by socat; the program under test
// opens MasterPath(). A test fails with the missing package named where socat or the slave cannot run
// (Unavailable()).
class TPtyModbusSlave
{
public:
    struct TOptions
    {
        int SlaveAddress = 1;
        QByteArray Text;                         // holding registers 0-7, blank-padded to 16 bytes
        QList<QPair<int, QByteArray>> Registers; // bytes from a holding register on
        int Baud = 115200;
        // The relay simulator instead of mbslave, with these arguments besides port, baud, slave and log
        // (--db, --scenario, faults); Text and Registers are mbslave's only.
        bool RelaySim = false;
        QStringList RelaySimArgs;
        // Why the options could not be made (RelaySimOptions); Start fails with it.
        QString Failure;
    };

    TPtyModbusSlave();
    ~TPtyModbusSlave();
    TPtyModbusSlave(const TPtyModbusSlave&) = delete;
    TPtyModbusSlave& operator=(const TPtyModbusSlave&) = delete;

    // Empty when the slave can run here, else why not.
    static QString Unavailable();
    static QString RelaySimUnavailable();

    // Starts socat and the slave; false with Error() set when either does not come up.
    bool Start(const TOptions& Options);
    // The relay simulator serving Databases (a --db each), with Scenario written to Folder as
    // "scenario.json" unless it is empty, and Extra (faults and the like) after them.
    static TOptions RelaySimOptions(const QStringList& Databases, const QJsonObject& Scenario = {},
                                    const QString& Folder = {}, const QStringList& Extra = {});
    // Start(RelaySimOptions(...)).
    bool StartRelaySim(const QStringList& Databases, const QJsonObject& Scenario = {}, const QString& Folder = {},
                       const QStringList& Extra = {});
    void Stop();
    // Ends the line under a connected master (socat goes; the slave follows).
    void Cut();

    QString MasterPath() const { return master; }
    QString Error() const { return error; }
    // Everything the slave printed so far: "request <hex bytes>" per frame on the line.
    QByteArray Output();
    // Requests on the line whose bytes start with Prefix (hex with blanks, e.g. "05 03").
    int CountRequests(const QByteArray& Prefix);
    // The relay simulator's log: a line per request with its time, frame, faults and reply.
    QStringList RelaySimLog() const;
    // The request frames of that log, upper-case hex with blanks ("01 44 00 E0 00 01 CC CC"); with
    // PduOnly the slave address and the CRC are left out ("44 00 E0 00 01").
    QStringList RelaySimRequests(bool PduOnly = false) const;
    // The communication module's memory requests among Frames (as RelaySimRequests gives them): reads
    // and writes (0x43, 0x65) as slave, function, address and count, the save command (0x68) as slave,
    // function and argument.
    static QStringList ModuleMemoryRequests(const QStringList& Frames);
    // Frames without the master's retries: a frame equal to the one right before it is the same request
    // sent again because its reply came after the master's wait (a loaded machine), not a new request.
    static QStringList WithoutRetries(const QStringList& Frames);

private:
    bool StartRelaySim(const TOptions& Options, const QString& Line);

    QTemporaryDir dir;
    QString master;
    QString error;
    QProcess socat, slave;
    QByteArray output;
    QString logPath;
};
