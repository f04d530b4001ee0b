// Normalising and parsing a generated station of 100 IEDs into the SCD model. Every IED carries another
// maker's Private element, 10 data sets of 5 entries and 50 inputs subscribed to the previous IED's
// entries, so every input resolves. Target: under 3 s (Release, one core) for about 10 MB.
#include "KV610/KV610Forms/IEC/uIECSCDParser.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int IEDs = 100;
constexpr int DataSets = 10;
constexpr int Entries = 5;
constexpr int Inputs = DataSets * Entries;

QString Ied(int I)
{
    const QString name = QStringLiteral("IED_%1").arg(I);
    const QString from = QStringLiteral("IED_%1").arg((I + IEDs - 1) % IEDs);
    QString s = QStringLiteral("<IED name=\"%1\" type=\"Other\" manufacturer=\"Other\">\n").arg(name);
    // Another maker's configuration: most of the file's bytes.
    s += QStringLiteral("<Private type=\"OtherMaker_Config\">\n");
    for (int l = 0; l < 1000; ++l)
        s += QStringLiteral("  <ext:Row ext:n=\"%1\">настройки другого изготовителя %1 ............</ext:Row>\n").arg(l);
    s += QStringLiteral("</Private>\n<AccessPoint name=\"S1\"><Server><LDevice inst=\"LD0\">\n");
    s += QStringLiteral("<LN0 lnClass=\"LLN0\" inst=\"\" lnType=\"LLN0_T\">\n");
    for (int d = 0; d < DataSets; ++d) {
        s += QStringLiteral("<DataSet name=\"ds%1\">\n").arg(d);
        for (int e = 0; e < Entries; ++e)
            s += QStringLiteral("<FCDA ldInst=\"LD0\" prefix=\"In\" lnClass=\"GGIO\" lnInst=\"%1\" doName=\"Ind1\" "
                                "daName=\"stVal\" fc=\"ST\"/>\n")
                     .arg(d * Entries + e + 1);
        s += QStringLiteral("</DataSet>\n<GSEControl name=\"gcb%1\" datSet=\"ds%1\" confRev=\"1\" appID=\"%2_G%1\"/>\n")
                 .arg(d)
                 .arg(name);
    }
    s += QStringLiteral("<Inputs>\n");
    for (int n = 1; n <= Inputs; ++n)
        s += QStringLiteral("<ExtRef iedName=\"%1\" ldInst=\"LD0\" prefix=\"In\" lnClass=\"GGIO\" lnInst=\"%2\" "
                            "doName=\"Ind1\" daName=\"stVal\"/>\n")
                 .arg(from)
                 .arg(n);
    s += QStringLiteral("</Inputs>\n</LN0>\n");
    for (int n = 1; n <= Inputs; ++n)
        s += QStringLiteral("<LN prefix=\"In\" lnClass=\"GGIO\" inst=\"%1\" lnType=\"GGIO_A\" desc=\"Входы\" "
                            "xsi:type=\"tX\"/>\n")
                 .arg(n);
    s += QStringLiteral("</LDevice></Server></AccessPoint>\n</IED>\n");
    return s;
}

QString Station()
{
    QString s = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<SCL xmlns=\"http://www.iec.ch/61850/2003/SCL\" "
                               "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" xmlns:ext=\"urn:test:ext\" "
                               "version=\"2007\" revision=\"B\">\n<Communication><SubNetwork name=\"W1\" type=\"8-MMS\">\n");
    for (int i = 0; i < IEDs; ++i) {
        s += QStringLiteral("<ConnectedAP iedName=\"IED_%1\" apName=\"S1\">\n").arg(i);
        for (int d = 0; d < DataSets; ++d)
            s += QStringLiteral("<GSE ldInst=\"LD0\" cbName=\"gcb%1\"><Address><P type=\"MAC-Address\">01-0C-CD-01-00-01</P>"
                                "<P type=\"APPID\">%2</P><P type=\"VLAN-PRIORITY\">4</P><P type=\"VLAN-ID\">001</P>"
                                "</Address><MinTime>4</MinTime><MaxTime>1000</MaxTime></GSE>\n")
                     .arg(d)
                     .arg(0x3000 + i * DataSets + d, 4, 16, QLatin1Char('0'));
        s += QStringLiteral("</ConnectedAP>\n");
    }
    s += QStringLiteral("</SubNetwork></Communication>\n");
    for (int i = 0; i < IEDs; ++i)
        s += Ied(i);
    s += QStringLiteral("<DataTypeTemplates>\n<LNodeType id=\"GGIO_A\" lnClass=\"GGIO\"><DO name=\"Ind1\" type=\"SPS_A\" "
                        "desc=\"Сигнал 1\"/></LNodeType>\n<DOType id=\"SPS_A\" cdc=\"SPS\"><DA name=\"stVal\" "
                        "bType=\"BOOLEAN\" fc=\"ST\"/><DA name=\"q\" bType=\"Quality\" fc=\"ST\"/><DA name=\"t\" "
                        "bType=\"Timestamp\" fc=\"ST\"/></DOType>\n</DataTypeTemplates>\n</SCL>\n");
    return s;
}

void BM_Import(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("station.scd"));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        state.SkipWithError("cannot write the station");
        return;
    }
    const QByteArray bytes = Station().toUtf8();
    f.write(bytes);
    f.close();
    size_t resolved = 0;
    for (auto _ : state) {
        TIECSCDParser parser;
        parser.LoadFile(path);
        resolved = 0;
        for (const auto& [key, item] : parser.IEDList->Items)
            for (const auto& input : item->Inputs)
                resolved += input->FromInfo ? 1 : 0;
        benchmark::DoNotOptimize(resolved);
    }
    if (resolved != size_t(IEDs * Inputs)) state.SkipWithError("an input did not resolve");
    state.counters["MB"] = double(bytes.size()) / (1024 * 1024);
}

} // namespace

BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond)->Iterations(3);
