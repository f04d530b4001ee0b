#include "uSwitchRes.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "FormatFloat.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Lib/Common.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"
#include "KV61RT/Lib/RegInfo/RegTypes.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "KV61RT/Lib/VclProcs.h"
#include "KeyState.h"
#include "StdCtrls.h"
#include "TDialogUtils.h"
#include "uKVFormEnv.h"

namespace KV61RT {

TfrmSwitchRes::TfrmSwitchRes(QObject* AOwner) : TFrame(AOwner)
{
    setObjectName(QStringLiteral("frmSwitchRes"));
    SetBounds(0, 0, 200, 60);
    lbeSwitchRes = new TLabeledEdit(this);
    lbeSwitchRes->setObjectName(QStringLiteral("lbeSwitchRes"));
    lbeSwitchRes->SetParent(this);
    lbeSwitchRes->SetBounds(8, 24, 90, 21);
    lbeSwitchRes->SetReadOnly(true);
    lbeSwitchRes->EditLabel()->SetCaption(QStringLiteral("Значение, %"));
    btnSetSwitchRes = new TButton(this);
    btnSetSwitchRes->setObjectName(QStringLiteral("btnSetSwitchRes"));
    btnSetSwitchRes->SetParent(this);
    btnSetSwitchRes->SetBounds(106, 22, 80, 25);
    btnSetSwitchRes->SetCaption(QStringLiteral("Задать"));
    btnSetSwitchRes->SetOnClick(TNotifyEvent(this, &TfrmSwitchRes::btnSetSwitchResClick));
}

TfrmSwitchRes::~TfrmSwitchRes() = default;

void TfrmSwitchRes::Init(TKV61RT_Dev_Map* Map, TDevModBusProxyExt* DevExt, TObjBool2Func CheckConFunc)
{
    fMap = Map;
    fDevExt = DevExt;
    fCheckConFunc = std::move(CheckConFunc);
    SetAlign(alClient);
    const auto translated = [](const QString& Caption) {
        const QString text = CommonLangFunc(QStringLiteral("Caption"), Caption);
        return text.isEmpty() ? Caption : text;
    };
    lbeSwitchRes->EditLabel()->SetCaption(translated(lbeSwitchRes->EditLabel()->Caption()));
    btnSetSwitchRes->SetCaption(translated(btnSetSwitchRes->Caption()));
    if (fCheckConFunc && fCheckConFunc(false)) UpdateControls();
}

void TfrmSwitchRes::UpdateControls()
{
    ReadCustomClusterData(lbeSwitchRes, QString::fromLatin1(RegPath));
}

void TfrmSwitchRes::ReadCustomClusterData(QObject* Control, const QString& Path)
{
    if (!fMap) return;
    const qsizetype slash = Path.indexOf(u'\\');
    const QString clusterName = Path.left(slash), regName = Path.mid(slash + 1);
    TCluster* cluster = nullptr;
    if (!fMap->TryGetCluster(clusterName, cluster) || !cluster) return;
    TClusterBaseInfoRec rec;
    rec.Cluster = cluster;
    rec.RegData = cluster->GetRegWithData(regName);
    if (!cluster->TryGetBaseInfoRec(regName, rec.Base)) {
        // The register's own description gives the same place when the cluster keeps no base record.
        if (!rec.RegData || !rec.RegData->RegInfo())
            throw Exception(QStringLiteral("ReadCustomClusterData: Failed to read structure ") + Path);
        const TRegInfo* info = rec.RegData->RegInfo();
        rec.Base.Offset = std::int32_t(info->Offset());
        rec.Base.Size = std::int32_t(info->Count());
        rec.Base.TypeIdent = info->RegType() ? info->RegType()->TypeIdent() : tiUnknown;
    }
    fDic.insert(Control, rec);
    if (!rec.RegData) return;
    if (fMap->Emul()) {
        ShowValues();
        return;
    }
    QPointer<TfrmSwitchRes> self(this);
    fMap->ReadClusterWithEvents(cluster, nullptr, rec.Base.Offset, rec.Base.Size, {}, [self](TObject*) {
        if (self) Guarded([&] { self->ShowValues(); });
    });
}

void TfrmSwitchRes::ShowValues()
{
    for (auto it = fDic.cbegin(); it != fDic.cend(); ++it) {
        const TClusterBaseInfoRec& rec = it.value();
        if (!rec.Cluster || !rec.RegData) continue;
        auto* edit = qobject_cast<TCustomEdit*>(it.key());
        if (!edit) continue;
        if (rec.RegData->RegInfo()->IsNumReg())
            edit->SetText(FormatFloat(QStringLiteral("0.0"), rec.RegData->Value().toDouble()));
        else
            edit->SetText(rec.RegData->ValueAsString());
    }
}

void TfrmSwitchRes::btnSetSwitchResClick(QObject*)
{
    SetSwitchResClick();
}

void TfrmSwitchRes::SetSwitchResClick()
{
    if (!fCheckConFunc || !fCheckConFunc(true)) return;
    if (KeyState::HeldModifiers() & Qt::ControlModifier)
        UpdateControls();
    else
        WriteValue(lbeSwitchRes);
}

void TfrmSwitchRes::WriteValue(QObject* Control)
{
    const auto it = fDic.constFind(Control);
    auto* edit = qobject_cast<TCustomEdit*>(Control);
    if (it == fDic.cend() || !edit || !it->Cluster || !it->RegData) return;
    const TClusterBaseInfoRec rec = it.value();
    auto* type = dynamic_cast<TRegTypeNumber*>(rec.RegData->RegInfo()->RegType());
    if (!type) return;
    QString text = edit->Text();
    if (edit->ReadOnly()) {
        QStringList parts = KVGlobal::FormLangStr(QStringLiteral("MainProg\\InputQueryMsg")).split(u'|');
        if (parts.size() < 2) parts = {QStringLiteral("Data Input"), QStringLiteral("Value")};
        if (!TDialogUtils::ShowStrQueryDialog(parts[0], parts[1], text)) return;
    }
    text = text.trimmed();
    if (text.isEmpty()) return;
    bool ok = false;
    const double value = QString(text).replace(u',', u'.').toDouble(&ok);
    if (!ok) return;
    if (value < type->MinValue() || value > type->MaxValue()) {
        ShowCustomMessageDlg(QStringLiteral("MainProg\\SwitchResBadRange"), {}, dlgError);
        return;
    }
    rec.RegData->SetData(rec.RegData->RegInfo()->ValueToData(value));
    if (fMap->Emul()) {
        fMap->SaveClusterDataToDevDB_Emul(rec.Cluster);
        ShowValues();
        return;
    }
    QPointer<TfrmSwitchRes> self(this);
    fMap->WriteClusterWithEvents(rec.Cluster, nullptr, rec.Base.Offset, rec.Base.Size, {}, [self](TObject*) {
        if (self) Guarded([&] { self->ShowValues(); });
    });
}

} // namespace KV61RT
