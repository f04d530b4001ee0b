#pragma once
// The programs and Python modules that tests run outside the program. Each is listed with the Debian
// package that brings it in tools/test-tools.txt; a test that finds one missing fails with the line
// that tools/install-deps.sh prints for it, not with a time-out somewhere later.

#include <QString>
#include <QStringList>

namespace TestTools {

// "" when the program is found (on PATH, or the absolute path exists), otherwise
// "missing program '<name>' (Debian package <package>)".
QString MissingProgram(const QString& Name);

// "" when Debian's interpreter (/usr/bin/python3) imports every module, otherwise the line naming the
// first that fails: "missing Python module '<name>' (Debian package <package>)".
QString MissingPythonModules(const QStringList& Modules);

// Runs Script with Debian's interpreter and its arguments and returns what it printed. A script that
// cannot start, runs over the time-out or exits non-zero adds a test failure with what it wrote to its
// error output; a module it could not import is named with its package as above.
QByteArray RunPython(const QString& Script, const QStringList& Args = {}, int TimeoutMs = 60000);

// Reads the COMTRADE pair CfgPath and the .dat beside it with the project's independent reader
// (DevPackages/KV61RT/tests/comtrade_check.py) and returns what it found as JSON. A pair it refuses adds a
// test failure with its reason.
QByteArray CheckComtradePair(const QString& CfgPath, const QString& Encoding = QStringLiteral("cp866"));

} // namespace TestTools
