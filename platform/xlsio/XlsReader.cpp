#include "XlsIO.h"

#include "Exception.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QList>
#include <QProcess>

#include <sys/resource.h>

#include <climits>
#include <utility>

namespace xlsio {
namespace xlsreader_impl {

[[noreturn]] void Fail(const QString& FileName, const QString& Why)
{
    throw Exception(QStringLiteral("Cannot read \"%1\": not a readable .xls workbook (%2)").arg(FileName, Why),
                    ExceptionKind::File);
}

// ASan keeps terabytes of address space for its shadow memory: under it the child runs without the
// address-space limit (the time and output limits still hold).
#if defined(__SANITIZE_ADDRESS__)
constexpr bool cAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool cAddressSanitizer = true;
#else
constexpr bool cAddressSanitizer = false;
#endif
#else
constexpr bool cAddressSanitizer = false;
#endif

// Runs the child on the file at Path to its end within the limits and returns everything it wrote to
// standard output; errors name the file as the caller did (FileName).
QByteArray RunChild(const QString& FileName, const QString& Path, bool AllSheets, const TXlsChild& Child)
{
    QProcess p;
    p.setProgram(Child.Program);
    p.setArguments(Child.Arguments + QStringList{Path, AllSheets ? QStringLiteral("all") : QStringLiteral("first")});
    p.setStandardInputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    const qint64 memory = cAddressSanitizer ? 0 : Child.MemoryLimit;
    if (memory > 0)
        p.setChildProcessModifier([memory] {
            // Runs between fork and exec: only the system call, nothing that allocates.
            const rlimit limit{rlim_t(memory), rlim_t(memory)};
            setrlimit(RLIMIT_AS, &limit);
        });
    p.start(QIODevice::ReadOnly);
    if (!p.waitForStarted(Child.TimeoutMs)) Fail(FileName, QStringLiteral("the reader did not start"));
    const QDeadlineTimer deadline(Child.TimeoutMs);
    QByteArray out;
    const auto stop = [&p, &FileName](const QString& Why) {
        p.kill();
        p.waitForFinished(5000);
        Fail(FileName, Why);
    };
    while (p.state() != QProcess::NotRunning) {
        if (deadline.hasExpired()) stop(QStringLiteral("the reader took too long"));
        const int step = int(qMin<qint64>(deadline.remainingTime(), 1000));
        // A child that closed its output but has not ended yet is waited for, not polled.
        if (!p.waitForReadyRead(step) && p.state() != QProcess::NotRunning) p.waitForFinished(qMin(step, 50));
        out += p.readAllStandardOutput();
        if (out.size() > Child.OutputLimit) stop(QStringLiteral("the reader wrote too much"));
    }
    out += p.readAllStandardOutput();
    if (out.size() > Child.OutputLimit) Fail(FileName, QStringLiteral("the reader wrote too much"));
    if (p.exitStatus() != QProcess::NormalExit) Fail(FileName, QStringLiteral("the reader stopped"));
    if (p.exitCode() == 2 && out.endsWith('\n')) {
        const QByteArray last = out.left(out.size() - 1).split('\n').last();
        bool ok = false;
        const int code = last.startsWith("ERROR ") ? last.mid(6).toInt(&ok) : 0;
        if (ok) Fail(FileName, QStringLiteral("error %1").arg(code));
    }
    if (p.exitCode() != 0) Fail(FileName, QStringLiteral("the reader stopped"));
    return out;
}

// A decimal number of the child's output in [0, Max].
int Field(const QByteArray& Text, int Max, const QString& FileName)
{
    bool ok = false;
    const int v = Text.toInt(&ok);
    if (!ok || v < 0 || v > Max || Text.startsWith('+') || Text.startsWith('-'))
        Fail(FileName, QStringLiteral("the reader's output is damaged"));
    return v;
}

// Checks every line of the child's output against its format and builds the sheets from it.
class TOutputParser
{
public:
    TOutputParser(const QString& FileName, const TProgressProc& Progress) : fFile(FileName), fProgress(Progress) {}

    std::vector<TNamedSheet> Parse(const QByteArray& Out)
    {
        // Walked line by line: a large sheet is not held a second time as a list of lines.
        qsizetype at = 0;
        const auto next = [&Out, &at, this] {
            const qsizetype end = Out.indexOf('\n', at);
            if (end < 0) Bad();
            const QByteArray line = Out.mid(at, end - at);
            at = end + 1;
            return line;
        };
        if (next() != "VORNA-XLS 1") Bad();
        for (;;) {
            const QList<QByteArray> f = next().split(' ');
            if (f.size() == 3 && f[0] == "END") {
                Close();
                if (at != Out.size() || Field(f[1], INT_MAX, fFile) != int(fSheets.size()) ||
                    Field(f[2], INT_MAX, fFile) != fCells)
                    Bad();
                return std::move(fSheets);
            }
            Line(f);
        }
    }

private:
    [[noreturn]] void Bad() const { Fail(fFile, QStringLiteral("the reader's output is damaged")); }

    void Line(const QList<QByteArray>& f)
    {
        if (f.size() == 4 && f[0] == "SHEET") {
            Close();
            fOpen = true;
            fSheetName = f[1] == "-" ? QString() : Text(f[1]);
            fRows = Field(f[2], 65536, fFile);
            fCols = Field(f[3], 256, fFile);
            return;
        }
        if (!fOpen || f.size() != 3) Bad();
        const int row = Field(f[0], fRows - 1, fFile);
        const int col = Field(f[1], fCols - 1, fFile);
        const QString value = Text(f[2]);
        QString text;
        if (value.startsWith(u'n')) {
            bool ok = false;
            const double d = QStringView(value).mid(1).toDouble(&ok);
            if (!ok) Bad();
            text = NumberText(d);
        } else if (value.startsWith(u't')) {
            text = value.mid(1);
        } else {
            Bad();
        }
        if (fProgress && row != fLastRow) fProgress(1, 1, row + 1, fRows);
        fLastRow = row;
        ++fCells;
        if (!text.isEmpty()) fSheet.Set(row, col, text);
    }

    QString Text(const QByteArray& Base64) const
    {
        const auto r = QByteArray::fromBase64Encoding(Base64, QByteArray::AbortOnBase64DecodingErrors);
        if (!r) Bad();
        return QString::fromUtf8(*r);
    }

    void Close()
    {
        if (!fOpen) return;
        fSheets.push_back({fSheetName, std::exchange(fSheet, TSheetData())});
        fOpen = false;
        fLastRow = -1;
    }

    QString fFile;
    TProgressProc fProgress;
    std::vector<TNamedSheet> fSheets;
    TSheetData fSheet;
    QString fSheetName;
    int fRows = 0;
    int fCols = 0;
    int fCells = 0;
    int fLastRow = -1;
    bool fOpen = false;
};

} // namespace xlsreader_impl

TXlsChild DefaultXlsChild()
{
    // Beside the running program: the program, its tests and its benchmarks all live in one folder.
    const QString self = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    TXlsChild child;
    child.Program = QFileInfo(self).dir().filePath(QStringLiteral("vorna-xlsread"));
    return child;
}

std::vector<TNamedSheet> RunXlsChild(const QString& FileName, bool AllSheets, const TXlsChild& Child,
                                     const TProgressProc& Progress)
{
    using namespace xlsreader_impl;
    if (!QFileInfo(FileName).isFile())
        throw Exception(QStringLiteral("Cannot open file \"%1\".").arg(FileName), ExceptionKind::File);
    const QString path = QFileInfo(FileName).absoluteFilePath();
    return TOutputParser(FileName, Progress).Parse(RunChild(FileName, path, AllSheets, Child));
}

TSheetData ReadXls(const QString& FileName, const TProgressProc& Progress)
{
    std::vector<TNamedSheet> sheets = RunXlsChild(FileName, false, DefaultXlsChild(), Progress);
    if (sheets.size() != 1)
        xlsreader_impl::Fail(FileName, QStringLiteral("the reader's output is damaged"));
    return std::move(sheets.front().Data);
}

std::vector<TNamedSheet> ReadAllSheetsXls(const QString& FileName)
{
    return RunXlsChild(FileName, true, DefaultXlsChild());
}

} // namespace xlsio
