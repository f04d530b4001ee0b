/*
 * Looks up programs and runs Python for the tests, turning whatever is absent into a message that
 * names the Debian package to install. The two probes return that message, empty for success, and
 * leave the reaction to the caller; running a script records a test failure itself and still
 * returns the output. The package list is opened only once something has turned out to be missing.
 */
#include "ExternalTools.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>

namespace TestTools {

namespace {

// The package of a kind/name pair, as tools/test-tools.txt names it; "?" when the list lacks the line.
QString PackageOf(const QString& Kind, const QString& Name)
{
    QFile list(QStringLiteral(VORNA_TEST_TOOLS));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) return QStringLiteral("?");
    QTextStream in(&list);
    while (!in.atEnd()) {
        // simplified() turns tabs and runs of blanks into single blanks, so aligned columns still
        // give three fields; a line with another number of fields is passed over.
        const QStringList fields = in.readLine().simplified().split(u' ');
        if (fields.size() == 3 && fields[0] == Kind && fields[1] == Name) return fields[2];
    }
    return QStringLiteral("?");
}

} // namespace

QString MissingProgram(const QString& Name)
{
    const bool found = QFileInfo(Name).isAbsolute() ? QFileInfo(Name).isExecutable()
                                                    : !QStandardPaths::findExecutable(Name).isEmpty();
    if (found) return {};
    return QStringLiteral("missing program '%1' (Debian package %2)").arg(Name, PackageOf("program", Name));
}

QString MissingPythonModules(const QStringList& Modules)
{
    const QString python = QStringLiteral("/usr/bin/python3");
    // Checked first, because without the interpreter every import would fail and the module would
    // be blamed.
    if (QString why = MissingProgram(python); !why.isEmpty()) return why;
    for (const QString& module : Modules) {
        QProcess probe;
        probe.start(python, {QStringLiteral("-c"), QStringLiteral("import ") + module});
        // An import that runs past 20 s counts as missing too; QProcess's destructor ends it on
        // return.
        if (probe.waitForFinished(20000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
            continue;
        return QStringLiteral("missing Python module '%1' (Debian package %2)").arg(module, PackageOf("python", module));
    }
    return {};
}

QByteArray RunPython(const QString& Script, const QStringList& Args, int TimeoutMs)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), Script} + Args);
    const bool finished = p.waitForFinished(TimeoutMs);
    const QByteArray out = p.readAllStandardOutput();
    const QString err = QString::fromUtf8(p.readAllStandardError());
    if (finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) return out;
    static const QRegularExpression cMissing(QStringLiteral("ModuleNotFoundError: No module named '([\\w.]+)'"));
    if (const auto m = cMissing.match(err); m.hasMatch()) {
        ADD_FAILURE() << QStringLiteral("missing Python module '%1' (Debian package %2)")
                             .arg(m.captured(1), PackageOf("python", m.captured(1)))
                             .toStdString();
    } else if (!finished) {
        // An interpreter that could not start also ends up here, since waitForFinished() returns
        // false for it; errorString() tells the two cases apart.
        ADD_FAILURE() << "the Python script did not end within " << TimeoutMs << " ms: " << p.errorString().toStdString()
                      << "\n" << err.toStdString();
    } else {
        ADD_FAILURE() << "the Python script failed (exit code " << p.exitCode() << "):\n" << err.toStdString();
    }
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished(2000);
    }
    return out;
}

QByteArray CheckComtradePair(const QString& CfgPath, const QString& Encoding)
{
    // The reader runs as its own script, so it sees the arguments as it does from a shell.
    static const QString cRun = QStringLiteral(
        "import runpy, sys; sys.argv = sys.argv[1:]; runpy.run_path(sys.argv[0], run_name='__main__')");
    // With -c, sys.argv is ['-c', reader, CfgPath, Encoding]; dropping the first entry leaves the
    // reader's path as argv[0], as in a direct run.
    return RunPython(cRun, {QStringLiteral(VORNA_COMTRADE_READER), CfgPath, Encoding});
}

} // namespace TestTools
