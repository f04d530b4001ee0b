/*
 * Draws the protection curves and the three phases' operating points from registers whose names
 * depend on the connection group and the active setting group. KVUpdate starts a cycle by asking
 * the device object for both groups and setting fWaitInfo. The device object's next read calls
 * OnGetUstInfo, which builds the register list and reads it through DBLetter, whose completion
 * callback redraws the chart. KVAutoUpdate repeats just that last read with the list already
 * chosen. Init has to come first, as it supplies the client, the database connection and the
 * handler that joins the two reads.
 */
#include "uKV61VS5_frmBrakingChart.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "Format.h"
#include "Graphics.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uDBAutoFill.h"
#include "uKV61VS5_Info.h"
#include "uLanguage.h"
#include "uMBLetters.h"

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

namespace KV61VS5 {

namespace {

// Shown until the first points are drawn, and again for connection groups without points. The
// layout follows the text built in DrawOperatingPoints, two lines a phase with a blank line
// between phases.
const QString cInitialLabel = QStringLiteral("Ita = - A\nIda = -  A\n\nItb = - A\nIdb = - A\n\nItc = - A\nIdc = - A");

} // namespace

TfrmBrakingChartVS5::TfrmBrakingChartVS5(QObject* AOwner) : TForm(AOwner)
{
    SetName(QStringLiteral("frmBrakingChartVS5"));
    SetCaption(QStringLiteral("Тормозная хар-ка"));
    SetClientWidth(560);
    SetClientHeight(520);
    DBLetter = new TMBLetterAutoFill(this);
    DBLetter->SetName(QStringLiteral("DBLetter"));
    DBAutoFill = new TDBMBRegsAutoFill(this);
    DBAutoFill->SetName(QStringLiteral("DBAutoFill"));
    DBAutoFill->SetMBLetter(DBLetter);
    DBAutoFill->SetChanelID(-1);
    DBAutoFill->SetChanelIDMask(QStringLiteral("%.2d"));
    // Drawing can throw, for instance on an unsupported connection group, so the callback runs
    // inside Guarded.
    DBLetter->OnReadAllRegs = [this](TMBLetter* L) { Guarded([this, L] { DBLetterReadAllRegs(L); }); };

    using BrakingChart::AddLine;
    using BrakingChart::AddPoint;
    const BrakingChart::TChart c = BrakingChart::NewChart(this);
    Cht = c.View;
    AxisX = c.AxisX;
    AxisY = c.AxisY;
    // The operate and reset lines of a stage share a colour; the fifth argument is true for the
    // three _Dot reset lines and false for the operate lines.
    sMain = AddLine(c, "sMain", QStringLiteral("ДТ сраб."), TColor(0x408000), false, true);
    sMain_Dot = AddLine(c, "sMain_Dot", QStringLiteral("ДТ возв."), TColor(0x408000), true, false);
    sDN = AddLine(c, "sDN", QStringLiteral("ДН сраб."), TColor(0x4080FF), false, false);
    sDN_Dot = AddLine(c, "sDN_Dot", QStringLiteral("ДН возв."), TColor(0x4080FF), true, false);
    sDO = AddLine(c, "sDO", QStringLiteral("ДО сраб."), TColor(0xFF8080), false, false);
    sDO_Dot = AddLine(c, "sDO_Dot", QStringLiteral("ДО возв."), TColor(0xFF8080), true, false);
    sPointA = AddPoint(c, "sPointA", QStringLiteral("Раб.ф.А"), TColor(0xD2D2));
    sPointB = AddPoint(c, "sPointB", QStringLiteral("Раб.ф.B"), TColor(0x408000));
    sPointC = AddPoint(c, "sPointC", QStringLiteral("Раб.ф.С"), TColor(0xFF));

    QChart* chart = Cht->chart();
    chart->legend()->setAlignment(Qt::AlignRight);
    BrakingChart::MakeLegendSwitches(chart, this);
    lbl = new QLabel(cInitialLabel, Cht);
    lbl->setObjectName(QStringLiteral("lbl"));
    lbl->setAlignment(Qt::AlignCenter);
    // The label is a plain widget over the view, not part of the chart's layout, so it has to be
    // moved whenever the chart's geometry changes.
    connect(chart, &QChart::geometryChanged, this, [this] { PlaceLabel(); });
}

TfrmBrakingChartVS5::~TfrmBrakingChartVS5()
{
    // The callback captures this, and DBLetter as a child object outlives this destructor's body,
    // so it is detached first.
    DBLetter->OnReadAllRegs = nullptr;
    // fInfoVS5 is a QPointer: it is null if the device object died first, and then there is no
    // handler list to leave.
    if (fInfoVS5) fInfoVS5->OnLetterReadAllRegs.removeAll(fUstInfoHandler);
}

// Binds the window to a device object and must run before the first update. A device without a
// register map still gets its client and handler, but no type information, database connection or
// captions.
void TfrmBrakingChartVS5::Init(TKV61VS5_Info* Info)
{
    if (!Info) throw Exception(QStringLiteral("Device info not assigned"));
    fInfoVS5 = Info;
    TKV61VS5_ModBusMap* map = Info->ModBusMap();
    DBLetter->SetClient(Info->Client);
    if (map) {
        DBLetter->Regs()->SetMBTypeInfo(map->ti);
        DBAutoFill->SetDBConnection(map->DBCon);
    }
    fUstInfoHandler = TNotifyEvent(this, &TfrmBrakingChartVS5::OnGetUstInfo);
    // The check keeps a second Init with the same device object from adding the handler twice.
    if (!Info->OnLetterReadAllRegs.contains(fUstInfoHandler)) Info->OnLetterReadAllRegs.append(fUstInfoHandler);
    sMain->clear();
    sDN->clear();
    sDO->clear();
    // A provisional range; DrawCharacteristics replaces it with the extent of the curves.
    AxisX->setRange(0, 100);
    if (map && map->Lang) map->Lang->LangLoadFormClassCaptions(this);
}

// Starts a new cycle. The connection group counts as unknown (-1) until OnGetUstInfo has decoded
// the reply, so a redraw in between plots no operating points.
void TfrmBrakingChartVS5::KVUpdate()
{
    if (fInfoVS5) fInfoVS5->GetUstTrGroupInfo();
    fWaitInfo = true;
    fTrGroup = -1;
}

void TfrmBrakingChartVS5::KVAutoUpdate()
{
    if (isVisible()) DBLetter->ReadAllRegs();
}

// Falls back to the key itself when there is no device, map, language or text, so an exception
// raised with it never has an empty message.
QString TfrmBrakingChartVS5::LangText(const QString& Name) const
{
    TKV61VS5_ModBusMap* map = fInfoVS5 ? fInfoVS5->ModBusMap() : nullptr;
    const QString text = map && map->Lang ? map->Lang->LangReadStr(QStringLiteral("Except_msg"), QStringLiteral("exmsg"), Name)
                                          : QString();
    return text.isEmpty() ? Name : text;
}

// Builds the list that OnGetUstInfo reads and both draw methods look up, so a name changed here
// must change there too. For TrGroup 0 and Group 2 it holds 20 names, among them
// UST_GRP02_ToAI_DT_It0 with a padded number and DT1_2_It_tormoz with an unpadded one. An empty
// list means the connection group is not supported.
QStringList TfrmBrakingChartVS5::RegList(int TrGroup, int Group)
{
    const QString g2 = QString::asprintf("%02d", Group);
    QStringList names = {QStringLiteral("DT1_") + g2 + QStringLiteral("_Coef_Tormiz"), QStringLiteral("Meas_I_da"),
                         QStringLiteral("Meas_I_db"), QStringLiteral("Meas_I_dc"), QStringLiteral("CONFIG_KTT_vn"),
                         QStringLiteral("CONFIG_KTT_nn"), QStringLiteral("Coef_Vuravn_NN"),
                         QStringLiteral("Coef_Vuravn_VN")};
    switch (TrGroup) {
    // An unknown group adds no phase currents, but the settings below are still listed, so the
    // curves can be drawn.
    case -1: break;
    case 0:
        names << QStringLiteral("MEAS_Ia_vn") << QStringLiteral("MEAS_Ia_nn") << QStringLiteral("MEAS_Ib_vn")
              << QStringLiteral("MEAS_Ib_nn") << QStringLiteral("MEAS_Ic_vn") << QStringLiteral("MEAS_Ic_nn");
        break;
    case 1: names << QStringLiteral("MEAS_Ia_nn") << QStringLiteral("MEAS_Ib_nn") << QStringLiteral("MEAS_Ic_nn"); break;
    case 2:
        names << QStringLiteral("MEAS_Ia_nn") << QStringLiteral("MEAS_Ib_nn") << QStringLiteral("MEAS_Ic_vn")
              << QStringLiteral("MEAS_Ia_vn") << QStringLiteral("MEAS_Ic_nn");
        break;
    default: return {};
    }
    // The drawing's settings: the group's own, and the end of the slope of the group's DT stage.
    const QString ust = QStringLiteral("UST_GRP") + g2 + QStringLiteral("_ToAI_");
    names << ust + QStringLiteral("DT_It0") << QStringLiteral("DT1_%1_It_tormoz").arg(Group)
          << ust + QStringLiteral("DT_Idt0") << ust + QStringLiteral("DT_Kt") << ust + QStringLiteral("DN_Isr")
          << ust + QStringLiteral("DO_Ido");
    return names;
}

void TfrmBrakingChartVS5::OnGetUstInfo(QObject*)
{
    // The device object calls this after its reads in general; just the first one after KVUpdate
    // is taken.
    if (!fWaitInfo || !fInfoVS5) return;
    // Cleared before the work, so a failure below is not repeated on each later read; the next
    // KVUpdate tries again.
    fWaitInfo = false;
    Guarded([this] {
        TMBRegs* regs = fInfoVS5->DBLetter->Regs();
        const TRegValue tr = regs->RegValueByName(QStringLiteral("UST_ToAI_TCCGr"));
        // A reply without the register's two bytes would decode as group 0 and draw wrong points: the
        // group is then unknown.
        const bool trRead = regs->GetItemByName(QStringLiteral("UST_ToAI_TCCGr"))->DataAr().size() >= 2;
        fTrGroup = !trRead || tr.Int == TRegValue::NoInt ? -1 : tr.Int;
        TMBReg* info = regs->GetItemByName(QStringLiteral("INFO_UstInfo"));
        if (!info) throw Exception(LangText(QStringLiteral("eUstInfoAssign")));
        // A short reply names no setting group: nothing to read.
        if (info->DataAr().size() < 2) return;
        // The second byte is the setting group: bytes 00 02 give group 2. The cast keeps values
        // from 0x80 up from turning negative.
        fGroup = std::uint8_t(info->DataAr()[1]);
        const QStringList names = RegList(fTrGroup, fGroup);
        if (names.isEmpty()) throw Exception(LangText(QStringLiteral("eNumGrpTrans")));
        // One name at a time: a register the model database lacks stays out of the group, the others are
        // read, and the drawing names the missing one.
        for (const QString& n : names) {
            DBAutoFill->RegNameList()->Clear();
            DBAutoFill->RegNameList()->Add(n);
            try {
                DBAutoFill->FillRegs();
            } catch (const Exception&) {
            }
        }
        // The loop above leaves just the last name in the list. The full set is put back because
        // RemoveNotFoundRegNames takes this list as the names to keep.
        DBAutoFill->RegNameList()->Clear();
        for (const QString& n : names)
            DBAutoFill->RegNameList()->Add(n);
        // The previous group's settings are not read again.
        DBLetter->RemoveNotFoundRegNames(DBAutoFill->RegNameList());
        DBLetter->ReadAllRegs();
    });
}

double TfrmBrakingChartVS5::Real(const QString& Name) const
{
    return DBLetter->Regs()->RegValueByName(Name).R;
}

// The order matters: the curves set both axis ranges afresh, then the points widen them where
// needed. The other way round, a point far out would fall outside the chart.
void TfrmBrakingChartVS5::DBLetterReadAllRegs(TMBLetter*)
{
    DrawCharacteristics();
    DrawOperatingPoints();
}

void TfrmBrakingChartVS5::DrawCharacteristics()
{
    const QString ust = QString::asprintf("UST_GRP%02d_ToAI_", fGroup);
    // Every value first: a missing one leaves the curves drawn before.
    const double It0 = Real(ust + QStringLiteral("DT_It0"));
    const double ItT = Real(QStringLiteral("DT1_%1_It_tormoz").arg(fGroup));
    const double Idt0 = Real(ust + QStringLiteral("DT_Idt0"));
    const double Kt = Real(ust + QStringLiteral("DT_Kt"));
    const double Isr = Real(ust + QStringLiteral("DN_Isr"));
    const double Ido = Real(ust + QStringLiteral("DO_Ido"));
    const TBrakingCurves c = BrakingCurves(It0, ItT, Idt0, Kt, Isr, Ido);
    // Drops any widening made for earlier points, so the scale can shrink again when the currents
    // fall.
    AxisX->setRange(0, c.XMax);
    AxisY->setRange(0, c.YMax);
    sMain->replace(c.Main);
    sMain_Dot->replace(c.MainDot);
    sDN->replace(c.DN);
    sDN_Dot->replace(c.DNDot);
    sDO->replace(c.DO);
    sDO_Dot->replace(c.DODot);
}

void TfrmBrakingChartVS5::DrawOperatingPoints()
{
    // Cleared before any return or exception below, so no point of an earlier read stays on the
    // chart.
    sPointA->clear();
    sPointB->clear();
    sPointC->clear();
    const double Id[3] = {Real(QStringLiteral("Meas_I_da")), Real(QStringLiteral("Meas_I_db")),
                          Real(QStringLiteral("Meas_I_dc"))};
    const double KTTvn = Real(QStringLiteral("CONFIG_KTT_vn"));
    const double KTTnn = Real(QStringLiteral("CONFIG_KTT_nn"));
    const double Kvn = Real(QStringLiteral("Coef_Vuravn_VN"));
    const double Knn = Real(QStringLiteral("Coef_Vuravn_NN"));
    // With the connection group unknown, it is not known how the winding currents combine, so no
    // braking current is worked out.
    if (fTrGroup == -1) return;
    // Groups 1 and 2 would need the delta compensation of the high-voltage currents, which the relay's
    // documentation leaves open: no point rather than a wrong one, and no numbers of an earlier group
    // left in the label.
    if (fTrGroup == 1 || fTrGroup == 2) {
        lbl->setText(cInitialLabel);
        PlaceLabel();
        return;
    }
    if (fTrGroup != 0) throw Exception(LangText(QStringLiteral("eGrpObmotoc")));
    static const char* const phases = "abc";
    double It[3];
    for (int i = 0; i < 3; ++i) {
        const QChar ph = QLatin1Char(phases[i]);
        // The braking current is the sum of both sides, each scaled by its correction coefficient
        // and current transformer ratio. With 2 A, Kvn 1.5 and KTTvn 20 on one side and 1 A, Knn 1
        // and KTTnn 40 on the other, it is 60 + 40 = 100 A.
        It[i] = Real(QStringLiteral("MEAS_I%1_vn").arg(ph)) * Kvn * KTTvn +
                Real(QStringLiteral("MEAS_I%1_nn").arg(ph)) * Knn * KTTnn;
    }
    for (int i = 0; i < 3; ++i) {
        // Keeps a margin of a tenth beyond the farthest point and never narrows the range. With
        // the axis ending at 80, a point at 100 moves the end to 110; with the axis ending at 200
        // nothing changes.
        if (1.1 * It[i] >= AxisX->max()) AxisX->setMax(1.1 * It[i]);
        if (1.1 * Id[i] >= AxisY->max()) AxisY->setMax(1.1 * Id[i]);
    }
    sPointA->append(It[0], Id[0]);
    sPointB->append(It[1], Id[1]);
    sPointC->append(It[2], Id[2]);
    QString text;
    for (int i = 0; i < 3; ++i) {
        if (i) text += u'\n';
        text += Format(QStringLiteral("It%s = %.2f A"), {QString(QLatin1Char(phases[i])), It[i]}) + u'\n';
        text += Format(QStringLiteral("Id%s = %.2f A"), {QString(QLatin1Char(phases[i])), Id[i]}) + u'\n';
    }
    lbl->setText(text);
    PlaceLabel();
}

// Has to run after each change of the label's text as well as of the chart's size, because the
// label's height depends on its lines and its top is counted up from the legend's bottom.
void TfrmBrakingChartVS5::PlaceLabel()
{
    // The legend's area spans the chart's height with its entries centred: the label takes the foot of
    // that area, below the entries, with the legend's left edge and width.
    QLegend* legend = Cht->chart()->legend();
    const QRectF area = legend->geometry();
    // Shrinks the label to its text first, so that the width compared below is the text's own and
    // not that of the last placement.
    lbl->adjustSize();
    const int h = lbl->sizeHint().height();
    // The legend's geometry is in scene coordinates, while the label is a child of the view and
    // needs widget coordinates.
    const QPointF foot = Cht->mapFromScene(QPointF(area.left(), area.bottom()));
    // With the foot at 500 and a height of 120 the label's top is at 380. Taking the larger width
    // keeps the text whole when the legend is narrower.
    lbl->setGeometry(int(foot.x()), int(foot.y()) - h, std::max(int(area.width()), lbl->width()), h);
}

void TfrmBrakingChartVS5::resizeEvent(QResizeEvent* event)
{
    TForm::resizeEvent(event);
    PlaceLabel();
}

} // namespace KV61VS5
