/*
 * Draws a relay's braking characteristic and the three phases' operating points, in steps driven
 * by replies. A request through KVUpdate marks the window as waiting; the device object's next
 * finished read then supplies the connection group and the setting group, from which the register
 * list is built and read through DBLetter. Completion of that read draws the lines, then the
 * points. The connection group in fTrGroup selects both the currents read and the formula applied
 * to them, so the two must agree. Init has to come before a request can have any effect.
 */
#include "uKV610VS6_frmBrakingChart.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "Graphics.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_ModBusMap.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "TFDConnection.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "uBrakingChart.h"
#include "uDBAutoFill.h"
#include "uMBLetters.h"

#include <QChart>
#include <QChartView>
#include <QFontMetricsF>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace KV610VS6 {

namespace {

QString FamilyText(int Id)
{
    return DB_KV610Forms ? DB_KV610Forms->getLangValue(Id) : QStringLiteral("-");
}

const QString cInitialLabel =
    QStringLiteral("Ita = - A\nIda = -  A\n\nItb = - A\nIdb = - A\n\nItc = - A\nIdc = - A");
const char* const cPhases = "abc";
constexpr int cLegendWidth = 104;

} // namespace

const TBrakingChartVariant& BrakingChartVS6()
{
    static const TBrakingChartVariant v{true,
                                        QStringList{"MEAS_Ia_vn_cf", "MEAS_Ia_cn", "MEAS_Ia_nn",
                                                    "MEAS_Ib_vn_cf", "MEAS_Ib_cn", "MEAS_Ib_nn",
                                                    "MEAS_Ic_vn_cf", "MEAS_Ic_cn", "MEAS_Ic_nn"},
                                        false};
    return v;
}

const TBrakingChartVariant& BrakingChartVS5()
{
    // Ia_vn is listed besides Ia_vn_cf because phase c is formed from Ic_vn - Ia_vn, while phase a
    // still uses Ia_vn_cf. Ic_vn_cf is not read at all, so the list and the last flag have to
    // change together.
    static const TBrakingChartVariant v{false,
                                        QStringList{"MEAS_Ia_vn_cf", "MEAS_Ia_cn", "MEAS_Ia_nn",
                                                    "MEAS_Ib_vn_cf", "MEAS_Ib_cn", "MEAS_Ib_nn",
                                                    "MEAS_Ic_vn", "MEAS_Ia_vn", "MEAS_Ic_cn", "MEAS_Ic_nn"},
                                        true};
    return v;
}

TfrmBrakingChart::TfrmBrakingChart(QObject* AOwner, const TBrakingChartVariant& Variant)
    : TForm(AOwner), fVariant(Variant)
{
    SetName(QStringLiteral("frmBrakingChart"));
    SetCaption(QStringLiteral("Тормозная хар-ка"));
    SetClientWidth(683);
    SetClientHeight(408);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    DBLetter = new TMBLetterAutoFill(this);
    DBLetter->SetName(QStringLiteral("DBLetter"));
    DBAutoFill = new TDBMBRegsAutoFill(this);
    DBAutoFill->SetName(QStringLiteral("DBAutoFill"));
    DBAutoFill->SetMBLetter(DBLetter);
    DBAutoFill->SetChanelID(-1);
    // Two digits, as Real and KtName write them: setting group 3 turns "UST_GRP!_ToAI_DT_Kt" into
    // "UST_GRP03_ToAI_DT_Kt". A different width here would make the names read and the names
    // looked up differ.
    DBAutoFill->SetChanelIDMask(QStringLiteral("%.2d"));
    DBLetter->OnReadAllRegs = [this](TMBLetter* L) { Guarded([this, L] { DBLetterReadAllRegs(L); }); };

    using BrakingChart::AddLine;
    using BrakingChart::AddPoint;
    const BrakingChart::TChart c = BrakingChart::NewChart(this);
    Cht = c.View;
    AxisX = c.AxisX;
    AxisY = c.AxisY;
    sMain = AddLine(c, "sMain", QStringLiteral("ДТ сраб."), TColor(4227072), false, true);
    sMain_Dot = AddLine(c, "sMain_Dot", QStringLiteral("ДТ возв."), TColor(4227072), true, false);
    sDN = AddLine(c, "sDN", QStringLiteral("ДН сраб."), TColor(4227327), false, false);
    sDN_Dot = AddLine(c, "sDN_Dot", QStringLiteral("ДН возв."), TColor(4227327), true, false);
    sDO = AddLine(c, "sDO", QStringLiteral("ДО сраб."), TColor(16744576), false, false);
    sDO_Dot = AddLine(c, "sDO_Dot", QStringLiteral("ДО возв."), TColor(16744576), true, false);
    sPointA = AddPoint(c, "sPointA", QStringLiteral("Раб.ф.А"), TColor(53970));
    sPointB = AddPoint(c, "sPointB", QStringLiteral("Раб.ф.B"), TColor(4227072));
    sPointC = AddPoint(c, "sPointC", QStringLiteral("Раб.ф.С"), TColor(0xFF));

    // The legend stands in a strip on the right, the annotation below it.
    QChart* chart = Cht->chart();
    chart->legend()->detachFromChart();
    chart->legend()->setBackgroundVisible(false);
    // The right margin keeps 104 + 8 = 112 px free of the plot. PlaceAnnotation puts the strip
    // from 108 to 4 px off the right edge, which leaves 4 px on either side of it.
    chart->setMargins(QMargins(4, 4, cLegendWidth + 8, 4));
    BrakingChart::MakeLegendSwitches(chart, this);
    lbl = new QLabel(cInitialLabel, Cht);
    lbl->setObjectName(QStringLiteral("lbl"));
    lbl->setAlignment(Qt::AlignCenter);
    lbl->setFrameShape(QFrame::Box);
    connect(chart, &QChart::geometryChanged, this, [this] { PlaceAnnotation(); });
}

TfrmBrakingChart::~TfrmBrakingChart()
{
    // DBLetter is a child and outlives this destructor body, so its callback, which captures this
    // window, is cut first. The device object is not owned: its handler list would go on calling a
    // destroyed window. fInfo is null if the device object went first.
    DBLetter->OnReadAllRegs = nullptr;
    if (fInfo) fInfo->OnLetterReadAllRegs.removeAll(fUstInfoHandler);
}

void TfrmBrakingChart::Init(TKV610_RootInfo* Info)
{
    if (!Info) throw Exception(QStringLiteral("Device info not assigned"));
    // Leaves the former device object's list before fInfo is overwritten, since afterwards nothing
    // here would lead back to it. Calling Init again with the same object thus still leaves one
    // handler, not two.
    if (fInfo) fInfo->OnLetterReadAllRegs.removeAll(fUstInfoHandler);
    fInfo = Info;
    DBLetter->SetClient(Info->Client);
    if (TKV610_ModBusMap* map = Info->KV610_ModBusMap()) {
        DBLetter->Regs()->SetMBTypeInfo(map->ti);
        DBAutoFill->SetDBConnection(map->DBCon);
    }
    fUstInfoHandler = TNotifyEvent(this, &TfrmBrakingChart::OnGetUstInfo);
    if (!Info->OnLetterReadAllRegs.contains(fUstInfoHandler))
        Info->OnLetterReadAllRegs.append(fUstInfoHandler);
    sMain->clear();
    sDN->clear();
    sDO->clear();
    AxisX->setRange(0, 100);
}

void TfrmBrakingChart::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    if (fVariant.UpdateOnShow) Guarded([this] { KVUpdate(); });
}

void TfrmBrakingChart::KVUpdate()
{
    GetUstTrGroupInfo();
}

// Rereads the registers already chosen without asking for the groups again, so a changed setting
// group or connection group shows only after KVUpdate. A hidden window reads nothing here.
void TfrmBrakingChart::KVAutoUpdate()
{
    if (isVisible()) DBLetter->ReadAllRegs();
}

// Group -1 stands until the reply: a redraw that happens in between shows lines without points,
// since the currents read earlier may belong to another connection group.
void TfrmBrakingChart::GetUstTrGroupInfo()
{
    if (fInfo) fInfo->GetUstTrGroupInfo();
    fWaitInfo = true;
    fTrGroup = -1;
}

QStringList TfrmBrakingChart::RegList() const
{
    QStringList names{"UST_GRP!_ToAI_DT_It0",
                      "UST_GRP!_ToAI_DT_Itorm",
                      "UST_GRP!_ToAI_DT_Idt0",
                      "UST_GRP!_ToAI_DO_Ido",
                      "UST_GRP!_ToAI_DN_Isr",
                      "UST_GRP!_ToAI_DT_Kt",
                      "MEAS_Id_a",
                      "MEAS_Id_b",
                      "MEAS_Id_c",
                      "UST_GRP!_ToAI_DT_Kt_vn",
                      "UST_GRP!_ToAI_DT_Kt_sn",
                      "UST_GRP!_ToAI_DT_Kt_nn",
                      "UST_ToAI_KvSN",
                      "UST_ToAI_KvNN",
                      "UST_ToAI_KvVN"};
    // The names above serve the lines, the differential currents and the scaling factors; a known
    // connection group adds the side currents its formula in DrawPoints needs. Group -1 adds none,
    // as no point is drawn for it.
    switch (fTrGroup) {
    case -1:
        break;
    case 0:
        names << QStringList{"MEAS_Ia_vn", "MEAS_Ia_cn", "MEAS_Ia_nn", "MEAS_Ib_vn", "MEAS_Ib_cn",
                             "MEAS_Ib_nn", "MEAS_Ic_vn", "MEAS_Ic_cn", "MEAS_Ic_nn"};
        break;
    case 1:
        names << QStringList{"MEAS_Ia_vn_cf", "MEAS_Ib_vn_cf", "MEAS_Ic_vn_cf",
                             "MEAS_Ia_cn_cf", "MEAS_Ib_cn_cf", "MEAS_Ic_cn_cf",
                             "MEAS_Ia_nn",    "MEAS_Ib_nn",    "MEAS_Ic_nn"};
        break;
    case 2:
        names << fVariant.Group2Currents;
        break;
    default:
        throw Exception(FamilyText(690));
    }
    return names;
}

// The handler stays subscribed, so later reads of the device object reach it too; fWaitInfo lets
// one through per request. The flag is cleared before the read, so a failing ReadChartRegs is not
// repeated on each later signal but waits for the next request.
void TfrmBrakingChart::OnGetUstInfo(QObject*)
{
    if (!fWaitInfo || !fInfo) return;
    fWaitInfo = false;
    // The device object's other listeners run whatever this one reports.
    Guarded([this] { ReadChartRegs(); });
}

void TfrmBrakingChart::ReadChartRegs()
{
    TMBRegs* regs = fInfo->DBLetter->Regs();
    // A group register that is missing or came back short names no group: the lines only.
    const TMBReg* tr = regs->GetItemByName(QStringLiteral("UST_ToAI_TCCGr"));
    fTrGroup =
        tr && tr->DataAr().size() >= 2 ? regs->RegValueByName(QStringLiteral("UST_ToAI_TCCGr")).Int : -1;
    if (fTrGroup == TRegValue::NoInt) fTrGroup = -1;
    const TMBReg* info = regs->GetItemByName(QStringLiteral("INFO_UstInfo"));
    if (!info) throw Exception(QStringLiteral("INFO_UstInfo reg not assigned"));
    // The setting group is the register's second byte; a short reply names none and nothing is read.
    if (info->DataAr().size() < 2) return;
    // Built before the auto-fill object is touched: for a group outside 0..2 RegList throws here
    // and the previous register list stays. The names still carry "!", so the setting group set
    // next is not needed yet.
    QStringList names = RegList();
    // Has to precede the AddressMap query, because KtName builds its number from ChanelID. The
    // cast keeps the byte in 0..255, so 0x85 gives group 133 and not a negative one.
    DBAutoFill->SetChanelID(std::uint8_t(info->DataAr()[1]));
    // A map without the group's slope reads the rest; the drawing then reports the slope missing.
    if (TFDConnection* db = DBAutoFill->DBConnection())
        if (db->ExecSQLScalar(QStringLiteral("SELECT count(*) FROM AddressMap WHERE Name = ?"),
                              {KtName()}).toInt() == 0)
            names.removeAll(QStringLiteral("UST_GRP!_ToAI_DT_Kt"));
    DBAutoFill->RegNameList()->Clear();
    for (const QString& n : names)
        DBAutoFill->RegNameList()->Add(n);
    DBAutoFill->FillRegs();
    // The registers of an earlier group or connection group are not read again.
    DBLetter->RemoveNotFoundRegNames(DBAutoFill->RegNameList());
    DBLetter->ReadAllRegs();
}

double TfrmBrakingChart::Real(const QString& Name) const
{
    QString name = Name;
    name.replace(QLatin1Char('!'), QString::asprintf("%02d", DBAutoFill->ChanelID()));
    return DBLetter->Regs()->RegValueByName(name).R;
}

QString TfrmBrakingChart::KtName() const
{
    return QStringLiteral("UST_GRP%1_ToAI_DT_Kt").arg(DBAutoFill->ChanelID(), 2, 10, QChar(u'0'));
}

void TfrmBrakingChart::DBLetterReadAllRegs(TMBLetter*)
{
    // The lines go first: DrawLines resets both axes to the curves' extent and DrawPoints then
    // only widens them. In the other order a point beyond the curves would lose its room. An
    // exception in DrawLines also skips the points.
    DrawLines();
    DrawPoints();
}

void TfrmBrakingChart::DrawLines()
{
    // Every value first: a missing or empty one leaves the window as it was.
    const double It0 = Real(QStringLiteral("UST_GRP!_ToAI_DT_It0"));
    const double Itorm = Real(QStringLiteral("UST_GRP!_ToAI_DT_Itorm"));
    const double Idt0 = Real(QStringLiteral("UST_GRP!_ToAI_DT_Idt0"));
    const double Isr = Real(QStringLiteral("UST_GRP!_ToAI_DN_Isr"));
    const double Ido = Real(QStringLiteral("UST_GRP!_ToAI_DO_Ido"));
    // The slope enters the line maths: without a value, also where the map has no such register, there
    // is nothing to draw.
    const double Kt = DBLetter->Regs()->GetItemByName(KtName()) ? Real(KtName()) : TRegValue::NoReal;
    if (Kt == TRegValue::NoReal) throw Exception(FamilyText(1198));
    const BrakingChart::TBrakingCurves l = BrakingChart::BrakingCurves(It0, Itorm, Idt0, Kt, Isr, Ido);
    AxisX->setRange(0, l.XMax);
    AxisY->setRange(0, l.YMax);
    sMain->replace(l.Main);
    sMain_Dot->replace(l.MainDot);
    sDN->replace(l.DN);
    sDN_Dot->replace(l.DNDot);
    sDO->replace(l.DO);
    sDO_Dot->replace(l.DODot);
}

void TfrmBrakingChart::DrawPoints()
{
    sPointA->clear();
    sPointB->clear();
    sPointC->clear();
    if (fTrGroup == -1) return;
    // RegList refuses such a group too, but fTrGroup keeps the value after that failure, so a
    // later automatic update can still arrive here with it.
    if (fTrGroup < 0 || fTrGroup > 2) throw Exception(FamilyText(691));
    const double KtVN = Real(QStringLiteral("UST_GRP!_ToAI_DT_Kt_vn"));
    const double KtSN = Real(QStringLiteral("UST_GRP!_ToAI_DT_Kt_sn"));
    const double KtNN = Real(QStringLiteral("UST_GRP!_ToAI_DT_Kt_nn"));
    const double KvVN = Real(QStringLiteral("UST_ToAI_KvVN"));
    const double KvSN = Real(QStringLiteral("UST_ToAI_KvSN"));
    const double KvNN = Real(QStringLiteral("UST_ToAI_KvNN"));
    const double sqrt3 = std::sqrt(3.0);
    auto I = [this](QChar Phase, const char* Side) {
        return Real(QStringLiteral("MEAS_I") + Phase + u'_' + QLatin1String(Side));
    };
    double It[3], Id[3];
    for (int i = 0; i < 3; ++i) {
        const QChar p = QLatin1Char(cPhases[i]);
        Id[i] = Real(QStringLiteral("MEAS_Id_") + p);
        const double nn = I(p, "nn") * KvNN * KtNN;
        // Each side's current is scaled by its Kv and Kt and the three are summed; the root of 3
        // divides vn and cn in group 1, only vn in group 2. Group 2 with vn_cf = 17.32, KvVN = 10,
        // cn = 5, KvSN = 20, nn = 0 and each Kt = 1 gives 17.32 * 10 / 1.732 + 5 * 20 = 200 A.
        switch (fTrGroup) {
        case 0:
            It[i] = I(p, "vn") * KvVN * KtVN + I(p, "cn") * KvSN * KtSN + nn;
            break;
        case 1:
            It[i] = I(p, "vn_cf") * KvVN * KtVN / sqrt3 + I(p, "cn_cf") * KvSN * KtSN / sqrt3 + nn;
            break;
        default: {
            const double vn = i == 2 && fVariant.Group2PhaseCByDifference
                                  ? Real(QStringLiteral("MEAS_Ic_vn")) - Real(QStringLiteral("MEAS_Ia_vn"))
                                  : I(p, "vn_cf");
            It[i] = vn * KvVN * KtVN / sqrt3 + I(p, "cn") * KvSN * KtSN + nn;
        }
        }
    }
    for (int i = 0; i < 3; ++i) {
        // Keeps a tenth of headroom beyond the farthest point and never shrinks an axis: with a
        // maximum of 10, It = 9.5 moves it to 10.45, while It = 9 gives 9.9 and leaves it.
        if (1.1 * It[i] >= AxisX->max()) AxisX->setMax(1.1 * It[i]);
        if (1.1 * Id[i] >= AxisY->max()) AxisY->setMax(1.1 * Id[i]);
    }
    sPointA->append(It[0], Id[0]);
    sPointB->append(It[1], Id[1]);
    sPointC->append(It[2], Id[2]);
    QString text;
    for (int i = 0; i < 3; ++i) {
        if (i) text += QStringLiteral("\n\r");
        text += QString::asprintf("It%c = %.2f A\n\r", cPhases[i], It[i]);
        text += QString::asprintf("Id%c = %.2f A\n\r", cPhases[i], Id[i]);
    }
    lbl->setText(text);
    PlaceAnnotation();
}

void TfrmBrakingChart::PlaceAnnotation()
{
    // The legend: one row per series at the top of the right strip; the annotation 10 px below it, at its
    // left and with its width.
    QChart* chart = Cht->chart();
    QLegend* legend = chart->legend();
    const QRectF area = chart->geometry();
    const qreal rowHeight = QFontMetricsF(legend->font()).height() + 10;
    // With a font height of 13 and nine markers the strip is 23 * 9 + 8 = 215 px high; from a
    // chart top of 0 it spans 8 to 223, and the label starts at 233.
    const QRectF rect(area.right() - cLegendWidth - 4, area.top() + 8, cLegendWidth,
                      rowHeight * qreal(legend->markers().size()) + 8);
    legend->setGeometry(rect);
    legend->update();
    const QPointF at = Cht->mapFromScene(QPointF(rect.left(), rect.bottom() + 10));
    lbl->adjustSize();
    lbl->setGeometry(int(at.x()), int(at.y()), std::max(int(rect.width()), lbl->sizeHint().width()),
                     lbl->sizeHint().height());
}

void TfrmBrakingChart::resizeEvent(QResizeEvent* event)
{
    TForm::resizeEvent(event);
    PlaceAnnotation();
}

} // namespace KV610VS6
