/*
 * Connects the KV61 telemetry window to a KV610 device and remembers whether primary or secondary
 * units are shown. InitKV610 hands the base a set of callbacks for database, storage and register
 * access, then applies the stored choice of units. Every later switch of the radio buttons goes
 * through StorePrimUnit back into the device's map storage.
 */
#include "KV610/KV610Forms/Measurement/ufrmTeleMesurment.h"

#include "ExceptionGuard.h"
#include "KV610/KV610Forms/Units/uKV610_Const.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "TMBClient.h"
#include "TMBRegs.h"
#include "uDBAutoFill.h"
#include "uKVLib.h"
#include "uLanguage.h"
#include "uMBLetters.h"

#include <QPushButton>
#include <QRadioButton>

namespace {
const QString cForm = QStringLiteral("frmTeleMesurment");
// Saved choices are found under exactly this key, whose spelling differs from cForm; changing it
// would lose them.
const QString cPrimKey = QStringLiteral("frmTeleMeasurment\\IsPrimUnit");
} // namespace

TfrmTeleMesurment::TfrmTeleMesurment(QObject* AOwner) : TKV61_frmTeleMeasurment(AOwner)
{
    SetName(QStringLiteral("frmTeleMesurment"));
    SetCaption(QStringLiteral("Телеизмерения"));
    SetHint(QStringLiteral("Окно с телеизмерениями"));
    btnView->setText(QStringLiteral("Видимость"));
    if (DB_KV610_Connected()) {
        const QString columns = TLang::LangReadStr(KV610::cFormsDevName, cForm, QStringLiteral("lv"),
                                                   QStringLiteral("ColumsName"), ProgLanguage,
                                                   DB_KV610Forms->DBCon, true, QString());
        LoadCaptions(DB_KV610Forms->Lang, KV610::cFormsDevName, cForm, columns);
    }
    // The choice is kept the moment it is made: the window may go with its device window unclosed.
    connect(rbPrimary, &QRadioButton::toggled, this, [this] { Guarded([this] { StorePrimUnit(); }); });
}

void TfrmTeleMesurment::InitKV610(TKV610_RootInfo* Info)
{
    // Set before SetPrimUnit below, whose toggle can already call StorePrimUnit.
    fKV610Info = Info;
    TTeleMeasDevice d;
    d.Object = Info;
    d.Client = Info ? Info->GetClient() : nullptr;
    // The callbacks hold a guarded pointer, so once the device is deleted they return null, false
    // or an empty text instead of reaching into it.
    QPointer<TKV610_RootInfo> info = Info;
    d.DBCon = [info]() -> TFDConnection* { return info ? info->GetDevDBCon() : nullptr; };
    d.IsEmul = [info] { return info && info->IsEmul(); };
    d.DeviceName = [info] { return info ? info->DeviceName() : QString(); };
    d.Spec = [info] { return info ? info->Spec() : QString(); };
    d.ReadStorage = [info](const QString& Key) { return info ? info->GetMapStorageStrValue(Key) : QString(); };
    d.WriteStorage = [info](const QString& Key, const QString& Value) {
        if (info) info->SetMapStorageStrValue(Key, Value);
    };
    d.BindLetter = [info](TDBMBRegsAutoFill* Fill, TMBLetterAutoFill* Letter) {
        if (!info) return;
        Fill->SetDBConnection(info->GetDevDBCon());
        Letter->SetClient(info->GetClient());
        Letter->Regs()->SetMBTypeInfo(info->GetMBTypeInfo());
    };
    InitDevice(d);
    // Without a stored choice the primary units stay.
    const QString stored = info ? info->GetMapStorageStrValue(cPrimKey) : QString();
    // Only a stored "0" selects secondary units. StorePrimUnit, if triggered here, finds the same
    // value and writes nothing.
    SetPrimUnit(stored != QStringLiteral("0"));
}

void TfrmTeleMesurment::KVAutoUpdate()
{
    // While the previous read is still running, this refresh is dropped rather than queued.
    if (DBLetter->RunActive()) return;
    KVUpdate();
}

void TfrmTeleMesurment::SetPrimUnit(bool Primary)
{
    QRadioButton* button = Primary ? rbPrimary : rbSecondery;
    // Checking a button that is already checked emits no toggled signal, so its action is run
    // directly to have the units applied in that case too.
    if (!button->isChecked())
        button->setChecked(true);
    else if (Primary)
        actPrimaryExecute();
    else
        actSecondExecute();
}

bool TfrmTeleMesurment::IsPrimUnit() const
{
    return rbPrimary->isChecked();
}

void TfrmTeleMesurment::StorePrimUnit()
{
    if (!fKV610Info) return;
    const QString want = IsPrimUnit() ? QStringLiteral("1") : QStringLiteral("0");
    // With nothing stored, choosing primary writes nothing and choosing secondary writes "0";
    // going back to primary then differs from "0" and writes "1".
    const QString have = fKV610Info->GetMapStorageStrValue(cPrimKey);
    // Primary is the default: nothing is written until the choice differs from what is kept.
    if (have == want || (have.isEmpty() && IsPrimUnit())) return;
    fKV610Info->SetMapStorageStrValue(cPrimKey, want);
}

void TfrmTeleMesurment::UpdatePropValue(const QString& Name, QString& Value)
{
    if (DB_KV610Forms) DB_KV610Forms->UpdateFormPropValue(this, cForm, QStringLiteral("-"), Name, Value);
}
