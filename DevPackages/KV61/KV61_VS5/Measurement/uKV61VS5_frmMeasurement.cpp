/*
 * Assembles the measurement tab from RK5 windows and this model's own ones. CreateWindows makes
 * the windows and InitWindows connects them to the device afterwards, except the remote control,
 * which is initialised as soon as it is made. Most windows share the status queue passed in; the
 * braking chart stays out of it and refreshes through the device object. Windows and WindowGlyphs
 * describe the same set in the same order.
 */
#include "uKV61VS5_frmMeasurement.h"

#include "TMBReg.h"
#include "TMBRegs.h"
#include "uFormDateTime.h"
#include "uMBLetters.h"
#include "uKV61RK5_Info.h"
#include "uKV61VS5_Info.h"
#include "uKV61VS5_TeleMeasurement.h"
#include "uKV61VS5_frmBrakingChart.h"
#include "uKV61VS5_frmChart.h"
#include "uKV61VS5_frmTU.h"
#include "uKV61_RK5_ProtectStatus.h"
#include "uKV61_RK5_StatusForm.h"

namespace KV61VS5 {

TfrmMeasurementVS5::TfrmMeasurementVS5(QObject* AOwner) : TfrmMeasurementRK5(AOwner, VS5_Queue)
{
    SetName(QStringLiteral("frmMeasurementVS5"));
}

void TfrmMeasurementVS5::CreateWindows(TKV61RK5_Info* Info, TStatusQueue* q)
{
    TKV61VS5_ModBusMap* map = Info->ModBusMap();
    frmTeleMeasurementVS5 = new TKV61_VS5_TeleMeasurement(this, q);
    frmTeleMeasurementVS5->SetName(QStringLiteral("frmTeleMeasurement"));
    // The base class's pointer refers to the same window, so inherited code works on this model's
    // list; frmTURK5 below is set for the same reason.
    frmTeleMeasurement = frmTeleMeasurementVS5;
    frmBrakingChartVS5 = new TfrmBrakingChartVS5(this);
    frmVDStatusRK5 = new TKV61_RK5_frmVDStatus(this, q);
    frmVDStatusRK5->SetName(QStringLiteral("frmVDStatus"));
    frmKLStatusRK5 = new TKV61_RK5_frmKLStatus(this, q);
    frmKLStatusRK5->SetName(QStringLiteral("frmKLStatus"));
    frmTUVS5 = new TfrmTUVS5(this);
    frmTURK5 = frmTUVS5;
    // The map may be null, in which case the window gets null type information and connection.
    frmTUVS5->Init(Info->Client, map ? map->ti : nullptr, map ? map->DBCon : nullptr, Info);
    frmDIStatusRK5 = new TKV61_RK5_frmDIStatus(this, q);
    frmDIStatusRK5->SetName(QStringLiteral("frmDIStatus"));
    frmProtectStatus = new TKV61_RK5_ProtectStatus(this, q);
    frmProtectStatus->SetName(QStringLiteral("frmProtectStatus"));
    frmChartVS5 = new TKV61VS5_frmChart(this, q);
    frmChartVS5->SetInfo(Info);
}

void TfrmMeasurementVS5::InitWindows(TKV61RK5_Info* Info)
{
    TKV61VS5_ModBusMap* map = Info->ModBusMap();
    frmTeleMeasurementVS5->Init(Info);
    Info->GetKTInfo();
    frmVDStatusRK5->Init(Info);
    frmKLStatusRK5->Init(Info);
    frmDIStatusRK5->Init(Info);
    frmTUVS5->FirstActive();
    frmProtectStatus->Init(Info);
    frmChartVS5->Init(Info->Client, map ? map->ti : nullptr, map ? map->DBCon : nullptr);
    // The braking chart needs the VS5 device type; with another RK5 device object it stays without
    // a connection.
    if (auto* vs5 = qobject_cast<TKV61VS5_Info*>(Info)) frmBrakingChartVS5->Init(vs5);
}

// The braking chart is ruled out first; the RK5 rule decides for the rest.
bool TfrmMeasurementVS5::TakesQueueTurns(QWidget* W) const
{
    return W != frmBrakingChartVS5 && TfrmMeasurementRK5::TakesQueueTurns(W);
}

QList<QWidget*> TfrmMeasurementVS5::Windows() const
{
    return {frmTeleMeasurementVS5, frmDIStatusRK5,     frmKLStatusRK5,   frmVDStatusRK5, frmDateTimeRK5,
            frmTUVS5,              frmBrakingChartVS5, frmProtectStatus, frmChartVS5};
}

// Matched by position with Windows: the seventh glyph belongs to the seventh window, the braking
// chart. A window added to one list needs its entry at the same place in the other.
QStringList TfrmMeasurementVS5::WindowGlyphs() const
{
    return {QStringLiteral("ImgMesTeleMes"),    QStringLiteral("ImgMesDI"),       QStringLiteral("ImgMesKL"),
            QStringLiteral("ImgMesVD"),         QStringLiteral("ImgMesDateTime"), QStringLiteral("ImgMesTU"),
            QStringLiteral("ImgBrakingChart"),  QStringLiteral("ImgMesProtStatus"), QStringLiteral("ImgMesChartO")};
}

// The relay's clock words are registers of their own: year and month, day and hour, minute and second go
// as three writes, in that order; the milliseconds are the relay's.
bool TfrmMeasurementVS5::WriteClock(const TBytes& Bytes)
{
    static const char* const names[] = {"Meas_DateTime_YearMonth", "Meas_DateTime_DayHour", "Meas_DateTime_MinSec"};
    QList<TMBReg*> regs;
    for (const char* name : names) {
        TMBReg* reg = frmDateTimeRK5->DBLetter->Regs()->GetItemByName(QString::fromLatin1(name));
        // All registers and the length are checked before the first write, so a refusal leaves the
        // clock untouched. With 5 bytes the third pass needs 6 and returns false.
        if (!reg || Bytes.size() < 2 * (regs.size() + 1)) return false;
        regs.append(reg);
    }
    // Register i takes bytes 2i and 2i + 1, so the last one gets bytes 4 and 5.
    for (qsizetype i = 0; i < regs.size(); ++i)
        frmDateTimeRK5->DBLetter->WriteReg(regs[i], 0, Bytes.mid(2 * i, 2));
    return true;
}

} // namespace KV61VS5
