#include "uKV61_RK5_Oscil_Base.h"

#include "uKV61RK5_Info.h"
#include "uKV61RK5_ModBusMap.h"
#include "uOscilRK5_CustomFunction.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "TEncoding.h"
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "StdCtrls.h"
#include "TKVGrid.h"
#include "TMBClient.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKVLib.h"
#include "uLanguage.h"
#include "uMBLetters.h"

#include <QBuffer>
#include <QFileInfo>
#include <QSaveFile>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace uKV61_RK5_Oscil_Base_impl {

// The pause between the ratio's reply and the save, as the relay's firmware expects it.
constexpr int cSaveDelayMs = 100;

class TSaveAfterRatioEvent : public QEvent
{
public:
    TSaveAfterRatioEvent() : QEvent(QEvent::Type(TfrmKV61_RK5_Oscil_Base::cSaveAfterRatioMessage)) {}
};

QString ProgText(const QString& SectionKey)
{
    return KVLib ? KVLib->LangStrFunc(SectionKey) : QString();
}

} // namespace uKV61_RK5_Oscil_Base_impl

using namespace uKV61_RK5_Oscil_Base_impl;

TfrmKV61_RK5_Oscil_Base::TfrmKV61_RK5_Oscil_Base(QObject* AOwner) : TfrmKV61_E5X_OscilRead(AOwner)
{
    setObjectName(QStringLiteral("frmKV61_RK5_Oscil_Base"));
    // The model's structures count offsets and sizes in bits.
    grd->SetOffsetsInBits(true);
}

TfrmKV61_RK5_Oscil_Base::~TfrmKV61_RK5_Oscil_Base() = default;

TKV61_CustomFunction* TfrmKV61_RK5_Oscil_Base::CreateReader()
{
    return new TOscilRK5_CustomFunction(this);
}

void TfrmKV61_RK5_Oscil_Base::Init(TKV61RK5_Info* Info)
{
    fInfoRK5 = Info;
    if (!Info) return;
    fKTN_Name = Info->Need_KTN0() ? QStringLiteral("CONFIG_KTN0") : QStringLiteral("CONFIG_KTN1");
    QPointer<TKV61RK5_Info> info = Info;
    InitWithDevice({Info->Client, Info->GetTypeInfo(), Info->ModBusMap(), Info->Emul(),
                    [info] { return info ? info->DeviceName() : QString(); },
                    [info](const QString& Name) {
                        if (info) info->LoadStructurType(Name);
                    }});
    // The header request carries the number in one byte: a longer list stops at 255 and says so.
    TKV61_CustomFunction* reader = Reader();
    auto counted = reader->OnGetCountInfo;
    reader->OnGetCountInfo = [this, reader, counted](QObject* Sender) {
        const int stored = reader->ItemCount;
        if (stored > TOscilRK5_CustomFunction::cMaxHeaders)
            reader->ItemCount = TOscilRK5_CustomFunction::cMaxHeaders;
        if (counted) counted(Sender);
        if (stored > TOscilRK5_CustomFunction::cMaxHeaders) {
            QString limit = ProgText(QStringLiteral("MainProg\\OscLimit"));
            if (limit.isEmpty()) limit = QStringLiteral("The first 255 of %d oscillograms were read");
            lblTotal->SetCaption(lblTotal->Caption() + QStringLiteral("  ") +
                                 limit.replace(QStringLiteral("%d"), QString::number(stored)));
        }
    };
}

void TfrmKV61_RK5_Oscil_Base::FirstActive()
{
    TfrmKV61_E5X_OscilRead::FirstActive();
    if (!fInfoRK5) return;
    TKV61RK5_ModBusMap* map = fInfoRK5->ModBusMap();
    if (!RatioRegister().isEmpty()) {
        dmOsc = std::make_unique<Tdm>();
        dmOsc->Init(fInfoRK5->Client, fInfoRK5->GetTypeInfo(), map ? map->DBCon : nullptr);
        dmOsc->DBAutoFill->RegNameList()->Add(RatioRegister());
        dmOsc->DBAutoFill->FillRegs();
        dmOsc->DBLetter->OnReadAllRegs = [this](TMBLetter*) {
            QCoreApplication::postEvent(this, new TSaveAfterRatioEvent);
        };
    }
    if (map && map->Lang) {
        const QString caption =
            map->Lang->LangReadStr(PageForm(), QStringLiteral("sbnRead"), QStringLiteral("Caption"));
        if (!caption.isEmpty() && caption != QLatin1String("Error")) sbnRead->SetCaption(caption);
    }
}

double TfrmKV61_RK5_Oscil_Base::KtnValue() const
{
    TMBReg* reg = nullptr;
    if (!dmOsc || !dmOsc->DBLetter->Regs() || !dmOsc->DBLetter->Regs()->TryGetRegByName(RatioRegister(), reg))
        return 0;
    return reg->GetValueRe();
}


void TfrmKV61_RK5_Oscil_Base::PrepareSave(const std::function<void()>& Continue)
{
    // The configuration takes the voltage ratio as the relay has it now; without a register to read the
    // save still starts after the pause.
    fAfterRatio = Continue;
    if (dmOsc)
        dmOsc->DBLetter->ReadAllRegs();
    else
        QCoreApplication::postEvent(this, new TSaveAfterRatioEvent);
}

bool TfrmKV61_RK5_Oscil_Base::event(QEvent* Event)
{
    if (int(Event->type()) == cSaveAfterRatioMessage) {
        // No waiting loop: the save starts from a timer, the buttons staying locked meanwhile.
        QTimer::singleShot(cSaveDelayMs, this, [this] {
            auto next = std::move(fAfterRatio);
            fAfterRatio = nullptr;
            if (next) Guarded([&] { next(); });
        });
        return true;
    }
    return TfrmKV61_E5X_OscilRead::event(Event);
}

void TfrmKV61_RK5_Oscil_Base::WriteCfgText(const QString& FileName, const QString& Text)
{
    // Every line of the configuration ends with CR LF, the last one too; the text goes in code page 866.
    const QFileInfo fi(FileName);
    QSaveFile file(fi.path() + u'/' + fi.completeBaseName() + QStringLiteral(".cfg"));
    if (!file.open(QIODevice::WriteOnly) || file.write(TEncoding::OEM866()->GetBytes(Text + QStringLiteral("\r\n"))) < 0 ||
        !file.commit())
        throw Exception(QStringLiteral("Cannot write ") + file.fileName());
}
