// Normalising and parsing generated stations into the SCD model.
// - BM_Import: 100 IEDs, each with another maker's Private element, 10 data sets of 5 entries and 50
//   inputs subscribed to the previous IED's entries, so every input resolves. Target: under 3 s (Release,
//   one core) for about 10 MB.
// - BM_ImportLarge: a substation of 300 IEDs, 30 data sets of 50 members each (whole data objects whose
//   types share a structured attribute, as substation files do), a report and a GOOSE block per data set.
//   Target: under 2 s. BM_FillPagesLarge: the GOOSE, MMS and receive pages of one of its IEDs filled.
//   Target: under 0.5 s.
#include "KV610/KV610Forms/IEC/uIECSCDParser.h"
#include "KV610/KV610Forms/IEC/ufrmIECSCDParserReceive.h"
#include "KV610/KV610Forms/IEC/ufrmIECSCDParserSendGOOSE.h"
#include "KV610/KV610Forms/IEC/ufrmIECSCDParserSendMMS.h"
#include "ListView.h"
#include "TreeView.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct TShape
{
    int IEDs;
    int DataSets;
    int Entries;
    bool Large; // whole data objects of shared types, a report per data set, no other maker's Private
};

constexpr TShape cSmall{100, 10, 5, false};
constexpr TShape cLarge{300, 30, 50, true};
constexpr int cInputs = 50;

QString Ied(const TShape& Shape, int I)
{
    const int IEDs = Shape.IEDs, DataSets = Shape.DataSets, Entries = Shape.Entries;
    const QString name = QStringLiteral("IED_%1").arg(I);
    const QString from = QStringLiteral("IED_%1").arg((I + IEDs - 1) % IEDs);
    QString s = QStringLiteral("<IED name=\"%1\" type=\"Other\" manufacturer=\"Other\">\n").arg(name);
    // Another maker's configuration: most of the file's bytes.
    if (!Shape.Large) {
        s += QStringLiteral("<Private type=\"OtherMaker_Config\">\n");
        for (int l = 0; l < 1000; ++l)
            s += QStringLiteral("  <ext:Row ext:n=\"%1\">настройки другого изготовителя %1 ............</ext:Row>\n").arg(l);
        s += QStringLiteral("</Private>\n");
    }
    s += QStringLiteral("<AccessPoint name=\"S1\"><Server><LDevice inst=\"LD0\">\n");
    s += QStringLiteral("<LN0 lnClass=\"LLN0\" inst=\"\" lnType=\"LLN0_T\">\n");
    for (int d = 0; d < DataSets; ++d) {
        s += QStringLiteral("<DataSet name=\"ds%1\">\n").arg(d);
        for (int e = 0; e < Entries; ++e)
            if (Shape.Large)
                s += QStringLiteral("<FCDA ldInst=\"LD0\" prefix=\"In\" lnClass=\"GGIO\" lnInst=\"%1\" doName=\"Ind%2\" "
                                    "fc=\"ST\"/>\n")
                         .arg(e % cInputs + 1)
                         .arg(d % 8 + 1);
            else
                s += QStringLiteral("<FCDA ldInst=\"LD0\" prefix=\"In\" lnClass=\"GGIO\" lnInst=\"%1\" doName=\"Ind1\" "
                                    "daName=\"stVal\" fc=\"ST\"/>\n")
                         .arg(d * Entries + e + 1);
        if (Shape.Large)
            s += QStringLiteral("<ReportControl name=\"rcb%1\" rptID=\"%2_R%1\" datSet=\"ds%1\" confRev=\"1\" "
                                "buffered=\"true\" bufTime=\"100\" intgPd=\"1000\"/>\n")
                     .arg(d)
                     .arg(name);
        s += QStringLiteral("</DataSet>\n<GSEControl name=\"gcb%1\" datSet=\"ds%1\" confRev=\"1\" appID=\"%2_G%1\"/>\n")
                 .arg(d)
                 .arg(name);
    }
    s += QStringLiteral("<Inputs>\n");
    // Each input names a data attribute of an entry of the previous IED's first data set.
    const int Inputs = Shape.Large ? cInputs : DataSets * Entries;
    for (int n = 1; n <= Inputs; ++n)
        s += QStringLiteral("<ExtRef iedName=\"%1\" ldInst=\"LD0\" prefix=\"In\" lnClass=\"GGIO\" lnInst=\"%2\" "
                            "doName=\"Ind1\" daName=\"stVal\"/>\n")
                 .arg(from)
                 .arg(n);
    s += QStringLiteral("</Inputs>\n</LN0>\n");
    for (int n = 1; n <= Inputs; ++n)
        s += QStringLiteral("<LN prefix=\"In\" lnClass=\"GGIO\" inst=\"%1\" lnType=\"%2\" desc=\"Входы\" "
                            "xsi:type=\"tX\"/>\n")
                 .arg(n)
                 .arg(Shape.Large ? QStringLiteral("GGIO_B") : QStringLiteral("GGIO_A"));
    s += QStringLiteral("</LDevice></Server></AccessPoint>\n</IED>\n");
    return s;
}

QString Station(const TShape& Shape)
{
    const int IEDs = Shape.IEDs, DataSets = Shape.DataSets;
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
        s += Ied(Shape, i);
    s += QStringLiteral("<DataTypeTemplates>\n<LNodeType id=\"GGIO_A\" lnClass=\"GGIO\"><DO name=\"Ind1\" type=\"SPS_A\" "
                        "desc=\"Сигнал 1\"/></LNodeType>\n<DOType id=\"SPS_A\" cdc=\"SPS\"><DA name=\"stVal\" "
                        "bType=\"BOOLEAN\" fc=\"ST\"/><DA name=\"q\" bType=\"Quality\" fc=\"ST\"/><DA name=\"t\" "
                        "bType=\"Timestamp\" fc=\"ST\"/></DOType>\n");
    // Eight data objects of one type, whose origin structure is a type of its own shared by all.
    s += QStringLiteral("<LNodeType id=\"GGIO_B\" lnClass=\"GGIO\">");
    for (int d = 1; d <= 8; ++d)
        s += QStringLiteral("<DO name=\"Ind%1\" type=\"SPS_B\"/>").arg(d);
    s += QStringLiteral("</LNodeType>\n<DOType id=\"SPS_B\" cdc=\"SPS\"><DA name=\"origin\" bType=\"Struct\" "
                        "type=\"Originator\" fc=\"ST\"/><DA name=\"stVal\" bType=\"BOOLEAN\" fc=\"ST\"/><DA name=\"q\" "
                        "bType=\"Quality\" fc=\"ST\"/><DA name=\"t\" bType=\"Timestamp\" fc=\"ST\"/></DOType>\n"
                        "<DAType id=\"Originator\"><BDA name=\"orCat\" bType=\"Enum\"/><BDA name=\"orIdent\" "
                        "bType=\"Octet64\"/></DAType>\n</DataTypeTemplates>\n</SCL>\n");
    return s;
}

// The station of that shape written to Path; false when it cannot be.
qsizetype WriteStation(const TShape& Shape, const QString& Path)
{
    QFile f(Path);
    if (!f.open(QIODevice::WriteOnly)) return -1;
    const QByteArray bytes = Station(Shape).toUtf8();
    return f.write(bytes) == bytes.size() ? bytes.size() : -1;
}

void Import(benchmark::State& state, const TShape& Shape)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("station.scd"));
    const qsizetype bytes = WriteStation(Shape, path);
    if (bytes < 0) {
        state.SkipWithError("cannot write the station");
        return;
    }
    const int inputs = Shape.Large ? cInputs : Shape.DataSets * Shape.Entries;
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
    if (resolved != size_t(Shape.IEDs * inputs)) state.SkipWithError("an input did not resolve");
    state.counters["MB"] = double(bytes) / (1024 * 1024);
}

void BM_Import(benchmark::State& state)
{
    Import(state, cSmall);
}

void BM_ImportLarge(benchmark::State& state)
{
    Import(state, cLarge);
}

void BM_FillPagesLarge(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("station.scd"));
    if (WriteStation(cLarge, path) < 0) {
        state.SkipWithError("cannot write the station");
        return;
    }
    TIECSCDParser parser;
    parser.LoadFile(path);
    TfrmParserSendGOOSE goose;
    TfrmParserSendMMS mms;
    TfrmParserReceive receive;
    const QString ied = QStringLiteral("IED_%1").arg(cLarge.IEDs / 2);
    int nodes = 0;
    for (auto _ : state) {
        goose.Init(&parser.SubNetworks, parser.IEDList, parser.TypeList);
        mms.Init(&parser.SubNetworks, parser.IEDList, parser.TypeList);
        receive.Init(&parser.SubNetworks, parser.IEDList, parser.TypeList);
        goose.SetIEDName(ied);
        mms.SetIEDName(ied);
        receive.SetIEDName(ied);
        nodes = goose.tvDataSet->Items()->Count() + mms.tvDataSet->Items()->Count();
        benchmark::DoNotOptimize(nodes);
    }
    state.counters["nodes"] = nodes;
    state.counters["senders"] = receive.lvIED_GSE->Items()->Count();
}

} // namespace

BENCHMARK(BM_Import)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ImportLarge)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FillPagesLarge)->Unit(benchmark::kMillisecond)->Iterations(5);
