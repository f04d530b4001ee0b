// Builds the KV610-GYD breaker and disconnector control schemes from diagram elements and prints them as
// the Storage rows of the model database, the same drawing in the three language columns.

#include "ExtCtrls.h"
#include "Forms.h"
#include "QBPanel.h"
#include "uDiagConnections.h"
#include "uDiagContr.h"
#include "uDiagElements.h"

#include <QApplication>
#include <QBuffer>
#include <cstdio>
#include <memory>

using namespace DiagEdit;

namespace {

struct TScheme
{
    TDiagContainer& C;

    TDiagText* Text(int L, int T, int W, int H, const char* Caption, int Ins, int Outs)
    {
        auto* t = new TDiagText(C.ObjList(), L, T, W, H, QString::fromUtf8(Caption), 0, 0, true);
        t->SetInCount(Ins);
        t->SetOutCount(Outs);
        return t;
    }
    TDiagObject* Gate(TDiagObjectType Type, int L, int T, int W, int H, int Ins, int Inverted = -1)
    {
        auto* g = static_cast<TDiagText*>(C.CreateObjByDiagType(Type, QRect(L, T, W, H)));
        g->SetInCount(Ins);
        g->SetOutCount(1);
        if (Inverted >= 0) g->AllInputsType(itInversion, Inverted, Inverted);
        return g;
    }
    void Line(QList<QPoint> Points)
    {
        auto* l = new TDiagConnection(C.ConList());
        l->PointsRef() = std::move(Points);
    }
};

// The breaker: the switch-on paths through the blocking to "Вкл. ВВ", the switch-off and emergency
// paths to "Откл. ВВ", the position contacts feeding the circuit-fault and the contact monitors.
void Breaker(TScheme& S)
{
    S.Gate(doOrLogic, 330, 60, 60, 120, 3);
    S.Gate(doAndLogic, 460, 90, 60, 80, 2, 1);
    S.Text(580, 110, 120, 40, "Вкл. ВВ", 1, 0);
    S.Gate(doOrLogic, 330, 230, 60, 100, 2);
    S.Gate(doOrLogic, 460, 250, 60, 120, 3);
    S.Text(580, 290, 120, 40, "Откл. ВВ", 1, 0);
    S.Gate(doRSTrigger, 760, 200, 80, 100, 2);
    S.Text(900, 230, 120, 40, "Положение ВВ", 1, 0);
    S.Line({{280, 80}, {330, 80}});
    S.Line({{280, 120}, {330, 120}});
    S.Line({{390, 120}, {460, 120}});
    S.Line({{280, 400}, {420, 400}, {420, 150}, {460, 150}});
    S.Line({{520, 130}, {580, 130}});
    S.Line({{280, 260}, {330, 260}});
    S.Line({{390, 280}, {460, 280}});
    S.Line({{740, 360}, {440, 360}, {440, 320}, {460, 320}});
    S.Line({{520, 310}, {580, 310}});
    S.Line({{700, 130}, {730, 130}, {730, 230}, {760, 230}});
    S.Line({{700, 310}, {730, 310}, {730, 270}, {760, 270}});
    S.Line({{840, 250}, {900, 250}});
}

// The disconnector: switch-on and switch-off commands each through the circuit-fault blocking, the
// position contacts into the position trigger, the earthing protection trip.
void Disconnector(TScheme& S)
{
    S.Gate(doOrLogic, 330, 40, 60, 100, 2);
    S.Gate(doAndLogic, 460, 60, 60, 80, 2, 1);
    S.Text(580, 80, 120, 40, "Вкл. ЛР", 1, 0);
    S.Gate(doOrLogic, 330, 220, 60, 120, 3);
    S.Gate(doAndLogic, 460, 240, 60, 80, 2, 1);
    S.Text(580, 260, 120, 40, "Откл. ЛР", 1, 0);
    S.Gate(doRSTrigger, 760, 420, 80, 100, 2);
    S.Text(900, 450, 120, 40, "Положение ЛР", 1, 0);
    S.Line({{280, 70}, {330, 70}});
    S.Line({{390, 90}, {460, 90}});
    S.Line({{520, 100}, {580, 100}});
    S.Line({{280, 250}, {330, 250}});
    S.Line({{280, 300}, {330, 300}});
    S.Line({{390, 280}, {460, 280}});
    S.Line({{520, 280}, {580, 280}});
    S.Line({{440, 400}, {440, 120}, {460, 120}});
    S.Line({{440, 300}, {460, 300}});
    S.Line({{700, 450}, {760, 450}});
    S.Line({{700, 490}, {760, 490}});
    S.Line({{840, 470}, {900, 470}});
}

QByteArray Build(void (*Draw)(TScheme&))
{
    TForm form;
    auto* panel = new TQBPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(0, 0, 1400, 900);
    TDiagContainer c(panel, panel->Canvas(), nullptr);
    TScheme s{c};
    Draw(s);
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    c.SaveToStream(b);
    return b.data();
}

void Print(const char* Frame, const QByteArray& Blob)
{
    const QByteArray hex = Blob.toHex().toUpper();
    std::printf("INSERT INTO Storage (Section, \"Key\", BinData_Ru, BinData_En, BinData_Ua) VALUES\n"
                "  ('frmMain.frmConfig.%s', 'DiagramChart',\n   X'%s',\n   X'%s',\n   X'%s');\n",
                Frame, hex.constData(), hex.constData(), hex.constData());
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Print("frmConfigVV", Build(Breaker));
    Print("frmConfigLR", Build(Disconnector));
    return 0;
}
