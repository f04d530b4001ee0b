#include "SerialPortList.h"

#include <QFileInfo>
#include <QSerialPortInfo>
#include <algorithm>

namespace {

std::function<QStringList()>& Source()
{
    static std::function<QStringList()> source;
    return source;
}

// ttyS2 before ttyS10: runs of digits compare as numbers, everything else by character code.
bool NaturalLess(const QString& a, const QString& b)
{
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype ei = i, ej = j;
            while (ei < a.size() && a[ei].isDigit())
                ++ei;
            while (ej < b.size() && b[ej].isDigit())
                ++ej;
            const qulonglong x = a.mid(i, ei - i).toULongLong();
            const qulonglong y = b.mid(j, ej - j).toULongLong();
            if (x != y) return x < y;
            i = ei;
            j = ej;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    return a.size() - i < b.size() - j;
}

QStringList SystemPorts()
{
    QStringList paths;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        paths.append(info.systemLocation());
    return paths;
}

} // namespace

QStringList FilterSerialPortNames(const QStringList& devicePaths)
{
    QStringList ports;
    for (const QString& path : devicePaths)
        if (!path.isEmpty() && !QFileInfo(path).fileName().startsWith(QLatin1String("rfcomm")) &&
            !ports.contains(path))
            ports.append(path);
    std::sort(ports.begin(), ports.end(), NaturalLess);
    return ports;
}

QStringList SerialPortNames()
{
    return FilterSerialPortNames(Source() ? Source()() : SystemPorts());
}

void SetSerialPortSource(std::function<QStringList()> source)
{
    Source() = std::move(source);
}
