#include "uKV61Y7_frmMeasurement.h"

#include "ExceptionGuard.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "SysUtils.h"
#include "TMBClient.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uFormDateTime.h"
#include "uKV61Y7_Info.h"
#include "uKV61Y7_ModBusMap.h"
#include "uKV61Y7_frmStatus.h"
#include "uKVDevInfo.h"
#include "uKVImages.h"
#include "uKVLib.h"
#include "uMBLetters.h"
#include "uMDIWorkArea.h"
#include "uDBAutoFill.h"
#include "uLanguage.h"

#include <QComboBox>
#include <QDate>
#include <QHash>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTime>
#include <QTimer>

namespace KV61Y7 {

namespace {

const QStringList& ClockRegNames()
{
    static const QStringList names{QStringLiteral("Meas_DateTime_YearMonth"), QStringLiteral("Meas_DateTime_DayHour"),
                                   QStringLiteral("Meas_DateTime_MinSec"), QStringLiteral("Meas_DateTime_Milisec")};
    return names;
}

// The clock window shows the milliseconds the relay keeps.
class TY7DateTime : public TFormDateTime
{
public:
    explicit TY7DateTime(QObject* AOwner) : TFormDateTime(AOwner) {}

protected:
    void AllRegsRead() override
    {
        TFormDateTime::AllRegsRead();
        if (DevDate.isValid()) lblTime->SetCaption(DevDate.toString(QStringLiteral("HH:mm:ss.zzz")));
    }
};

// Year-2000 and month, day and hour, minute and second, milliseconds; an invalid date-time for short or
// impossible data.
QDateTime ClockValue(TMBLetter* Letter)
{
    int b[8];
    int k = 0;
    for (const QString& name : ClockRegNames()) {
        const TMBReg* reg = Letter->Regs()->GetItemByName(name);
        if (!reg || reg->DataAr().size() < 2) return {};
        b[k++] = std::uint8_t(reg->DataAr()[0]);
        b[k++] = std::uint8_t(reg->DataAr()[1]);
    }
    const QDate d(2000 + b[0], b[1], b[2]);
    const QTime t(b[3], b[4], b[5], (b[6] << 8 | b[7]) % 1000);
    if (!d.isValid() || !t.isValid()) return {};
    return QDateTime(d, t);
}

QString UnitText(const char* Name)
{
    return KV61Y7_ModBusMap ? KV61Y7_ModBusMap->LangText(QStringLiteral("TfrmMeasurement"), QString::fromLatin1(Name),
                                                         QStringLiteral("Items"))
                            : QString();
}

} // namespace

// ---------------------------------------------------------------- voltage and current pairs

TfrmTeleMeasurement::TfrmTeleMeasurement(QObject* AOwner) : TfrmTeleMeasurment(AOwner)
{
    SetName(QStringLiteral("KV61Y7_frmTeleMeasurement"));
    SetCaption(QStringLiteral("Телеизмерения"));
}

void TfrmTeleMeasurement::Init(TKV61Y7_Info* Info)
{
    if (KV61Y7_ModBusMap && KV61Y7_ModBusMap->Lang) KV61Y7_ModBusMap->Lang->LangLoadFormClassCaptions(this);
    fInfo = Info;
    if (!Info) return;
    const QStringList v = UnitText("VUnits").split(QLatin1Char('|'));
    const QStringList i = UnitText("IUnits").split(QLatin1Char('|'));
    if (v.size() != 2 || i.size() != 2) throw Exception(QStringLiteral("Lang unit error"));
    DBAutoFill->SetDBConnection(Info->GetDevDBCon());
    DBLetter->SetClient(Info->Client);
    DBLetter->Regs()->SetMBTypeInfo(Info->GetMBTypeInfo());
    // Primary voltage in kV: the secondary volts times KTN over 1000.
    Add({QStringLiteral("MEAS_U1")}, 1, v[0], QStringLiteral("%.3f"), v[1], QStringLiteral("%.2f"), 1000, false,
        QStringLiteral("CONFIG_KTN1"));
    Add({QStringLiteral("MEAS_I1")}, 1, i[0], QStringLiteral("%.2f"), i[1], QStringLiteral("%.2f"), 1, false,
        QStringLiteral("CONFIG_KTT1"));
    Add({QStringLiteral("MEAS_U2")}, 1, v[0], QStringLiteral("%.3f"), v[1], QStringLiteral("%.2f"), 1000, false,
        QStringLiteral("CONFIG_KTN2"));
    Add({QStringLiteral("MEAS_I2")}, 1, i[0], QStringLiteral("%.2f"), i[1], QStringLiteral("%.2f"), 1, false,
        QStringLiteral("CONFIG_KTT2"));
    for (TfrmPair* pair : PairList)
        DBAutoFill->RegNameList()->Add(pair->RegName());
    KV61Y7FillEachReg(DBAutoFill);
    QPointer<TfrmTeleMeasurement> self = this;
    Info->OnLetterReadAllRegs.append(TNotifyEvent([self](QObject*) {
        if (self) Guarded([&] { self->ApplyKT(); });
    }));
    // A missing ratio register is reported with each read of the device object, not here.
    ApplyKT(false);
    // The four pairs stacked at 12 points until the stored size and font say otherwise.
    resize(340, 230);
    cbbFont->setCurrentIndex(cbbFont->findText(QStringLiteral("12")));
    AfterAllPairAdd();
}

void TfrmTeleMeasurement::ApplyKT(bool Raise)
{
    if (!fInfo) return;
    for (TfrmPair* pair : PairList) {
        TMBReg* reg = fInfo->FindReg(pair->KTRegName);
        if (!reg) {
            if (Raise) throw Exception(QStringLiteral("KT Reg not in regs list. "));
            continue;
        }
        // A ratio the relay has not given yet (or an impossible one) leaves the pair's ratio as it is.
        // The ratio registers are plain 16-bit words.
        if (reg->DataAr().size() < 2) continue;
        const int kt = std::uint8_t(reg->DataAr()[0]) << 8 | std::uint8_t(reg->DataAr()[1]);
        if (kt <= 0 || kt == pair->KT) continue;
        pair->KT = kt;
        // A value already shown follows its new ratio.
        const TMBReg* value = DBLetter->Regs()->GetItemByName(pair->RegName());
        if (value && value->DataAr().size() >= 2) pair->ShowValue(value->ValueRe());
    }
}

void TfrmTeleMeasurement::KVUpdate()
{
    if (fInfo) fInfo->GetKTInfo();
    KVAutoUpdate();
}

void TfrmTeleMeasurement::KVAutoUpdate()
{
    if (DBLetter->RunActive()) return;
    // The ratios the device object read last; a missing one was reported with that read.
    ApplyKT(false);
    TfrmTeleMeasurment::KVAutoUpdate();
}

// ---------------------------------------------------------------- the page

TfrmMeasurement::TfrmMeasurement(QObject* AOwner) : TfrmPage(AOwner)
{
    SetName(QStringLiteral("frmMeasurement"));
    SetAlign(alClient);
}

TfrmMeasurement::~TfrmMeasurement()
{
    if (frmMDIWithBtn) frmMDIWithBtn->tmrAutoUpdate->stop();
}

void TfrmMeasurement::Init(TKV61Y7_Info* Info)
{
    fInfo = Info;
    if (frmMDIWithBtn || !Info) return;
    frmMDIWithBtn = new TfrmMDIWithBtn(this);
    frmMDIWithBtn->SetName(QStringLiteral("frmMDIWithBtn"));
    frmMDIWithBtn->SetParent(this);
    frmMDIWithBtn->SetAlign(alClient);
    connect(frmMDIWithBtn->tmrAutoUpdate, &QTimer::timeout, this, [this] { Guarded([this] { OnAutoUpdate(); }); });

    frmTeleMeasurement = new TfrmTeleMeasurement(this);
    frmTeleMeasurement->Init(Info);
    frmRPN = new TfrmRPN(this);
    frmRPN->Init(Info);
    frmDIStatus = new TfrmDIStatus(this);
    frmDIStatus->Init(Info);
    frmKLStatus = new TfrmKLStatus(this);
    frmKLStatus->Init(Info);
    frmVDStatus = new TfrmVDStatus(this);
    frmVDStatus->Init(Info);
    auto* clock = new TY7DateTime(this);
    clock->SetName(QStringLiteral("frmDateTime"));
    clock->Init(Info->Client, Info->GetMBTypeInfo(), Info->GetDevDBCon(), ClockRegNames(),
                [](TFormDateTime* Sender) {
                    if (Sender) Sender->DevDate = ClockValue(Sender->DBLetter);
                });
    frmDateTime = clock;
    clock->btnSave->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { OnDateTimeWrite(); }); }));
    frmTU = new TfrmTU(this);
    frmTU->Init(Info);
    frmCondition = new TfrmCondition(this);
    frmCondition->Init(Info);
}

QList<TForm*> TfrmMeasurement::ButtonOrder() const
{
    QList<TForm*> forms;
    for (TForm* f : std::initializer_list<TForm*>{frmTeleMeasurement, frmRPN, frmDIStatus, frmKLStatus, frmVDStatus,
                                                  frmDateTime, frmTU, frmCondition})
        if (f) forms << f;
    return forms;
}

void TfrmMeasurement::FirstActive()
{
    TfrmPage::FirstActive();
    if (!frmMDIWithBtn || fPlaced) return;
    fPlaced = true;
    const QHash<QObject*, QString> glyphs{{frmTeleMeasurement.data(), QStringLiteral("ImgMesTeleMes")},
                                          {frmRPN.data(), QStringLiteral("ImgMesProtStatus")},
                                          {frmDIStatus.data(), QStringLiteral("ImgMesDI")},
                                          {frmKLStatus.data(), QStringLiteral("ImgMesKL")},
                                          {frmVDStatus.data(), QStringLiteral("ImgMesVD")},
                                          {frmDateTime.data(), QStringLiteral("ImgMesDateTime")},
                                          {frmTU.data(), QStringLiteral("ImgMesTU")},
                                          {frmCondition.data(), QStringLiteral("ImgMesChartO")}};
    QImage glyph;
    for (TForm* form : ButtonOrder()) {
        TKVImages::GetResource(&glyph, glyphs.value(form));
        frmMDIWithBtn->AddFormWithBtn(form, form->Caption(), glyph, form->Hint());
    }
}

void TfrmMeasurement::KVActive()
{
    TfrmPage::KVActive();
    if (!frmMDIWithBtn) return;
    frmMDIWithBtn->KVUpdate();
    frmMDIWithBtn->ShowAutoUpdateState();
}

void TfrmMeasurement::KVDeActive()
{
    TfrmPage::KVDeActive();
    if (frmMDIWithBtn) frmMDIWithBtn->tmrAutoUpdate->stop();
}

void TfrmMeasurement::KVUpdate()
{
    if (frmMDIWithBtn) frmMDIWithBtn->KVUpdate();
}

TBytes TfrmMeasurement::ClockWriteData(std::uint16_t Address, const QDateTime& Value)
{
    const QDate d = Value.date();
    const QTime t = Value.time();
    TBytes data;
    for (int b : {Address >> 8, Address & 0xFF, 0x00, 0x04, 0x08, (d.year() - 2000) & 0xFF, d.month(), d.day(), t.hour(),
                  t.minute(), t.second(), t.msec() >> 8, t.msec() & 0xFF})
        data.append(char(b));
    return data;
}

void TfrmMeasurement::OnDateTimeWrite()
{
    if (!fInfo || !frmDateTime) return;
    const TMBReg* first = frmDateTime->DBLetter->Regs()->GetItemByName(ClockRegNames().first());
    if (!first) return;
    // The computer's clock is taken at the press, to the millisecond; typed values have whole seconds.
    const QDateTime value = frmDateTime->rg->ItemIndex() == 0 ? frmDateTime->Now() : frmDateTime->ReadDate();
    // Every relay on the line takes the time at once: a broadcast from a client of its own at address 0,
    // kept until the line has sent it (in emulation nothing is sent).
    auto* all = new TMBClient(this);
    all->SetName(QString());
    all->Assign(fInfo->Client);
    all->SetAdres(0);
    const QPointer<TMBClient> done = all;
    const auto release = [done](auto&&...) {
        if (done) done->deleteLater();
    };
    all->OnWriteList.Add(this, release);
    all->OnClearWaitQueue.Add(this, release);
    if (!all->InitCustomTransaction(0x10, ClockWriteData(std::uint16_t(first->Adress() & 0xFFFF), value), this))
        delete all;
    frmDateTime->KVUpdate();
}

void TfrmMeasurement::OnAutoUpdate()
{
    if (!fInfo || !frmMDIWithBtn) return;
    QMdiArea* area = KVLib ? KVLib->MDIArea() : nullptr;
    QMdiSubWindow* sub = area ? area->activeSubWindow() : nullptr;
    auto* front = sub ? qobject_cast<IDevFormInfo*>(sub->widget()) : nullptr;
    if (!front || front->DevAdres() != fInfo->GetAdres() || front->DevName() != fInfo->DeviceName()) return;
    if (fInfo->Client && fInfo->Client->CountPendingTransactions() > 0) return;
    frmMDIWithBtn->KVAutoUpdate();
}

} // namespace KV61Y7
