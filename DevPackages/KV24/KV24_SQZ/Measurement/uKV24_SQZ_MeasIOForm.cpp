#include "uKV24_SQZ_MeasIOForm.h"

#include "uKV24_SQZ_frmMeasurement.h"
#include "uStatusQueue.h"

TKV24_SQZ_MeasIOForm::TKV24_SQZ_MeasIOForm(QObject* AOwner) : TKV61_MeasIOForm(AOwner) {}

bool TKV24_SQZ_MeasIOForm::UpdateStatus(TUpdateStatusKind Kind)
{
    TStatusQueue* queue = KV24_SQZ_Queue();
    return !queue || queue->UpdateStatus(this, Kind);
}

TKV24_SQZ_DI_MeasIOForm::TKV24_SQZ_DI_MeasIOForm(QObject* AOwner) : TKV24_SQZ_MeasIOForm(AOwner)
{
    SetName(QStringLiteral("DI_MeasIOForm"));
    SetCaption(QStringLiteral("DI"));
}

void TKV24_SQZ_DI_MeasIOForm::Init(TKV61Common_Info* Info, KV61::TKV61_TargetsList* SourceTargets)
{
    TKV61_MeasIOForm::Init(Info, SourceTargets, QStringLiteral("DI"), QStringLiteral("Status_DI%d"),
                           QStringLiteral("DI_Status"));
}

TKV24_SQZ_KL_MeasIOForm::TKV24_SQZ_KL_MeasIOForm(QObject* AOwner) : TKV24_SQZ_MeasIOForm(AOwner)
{
    SetName(QStringLiteral("KL_MeasIOForm"));
    SetCaption(QStringLiteral("KL"));
}

void TKV24_SQZ_KL_MeasIOForm::Init(TKV61Common_Info* Info, KV61::TKV61_TargetsList* SourceTargets)
{
    TKV61_MeasIOForm::Init(Info, SourceTargets, QStringLiteral("KL"), QStringLiteral("Status_KL%d"),
                           QStringLiteral("KL_Status"));
}

void TKV24_SQZ_KL_MeasIOForm::GetRegNameAndTitle(int Index, QString& Title, QString& RegName)
{
    if (Index != 6) {
        TKV61_MeasIOForm::GetRegNameAndTitle(Index, Title, RegName);
        return;
    }
    Title = GetTranslation(QStringLiteral("Desh"));
    RegName = QStringLiteral("Status_KL_D");
}

QString TKV24_SQZ_KL_MeasIOForm::GetFormCaptionAndHint()
{
    const QString caption = QStringLiteral("KL1-") + GetTranslation(QStringLiteral("KLD"));
    return caption + u'|' + caption;
}

TKV24_SQZ_VD_MeasIOForm::TKV24_SQZ_VD_MeasIOForm(QObject* AOwner) : TKV24_SQZ_MeasIOForm(AOwner)
{
    SetName(QStringLiteral("VD_MeasIOForm"));
    SetCaption(QStringLiteral("VD"));
}

void TKV24_SQZ_VD_MeasIOForm::Init(TKV61Common_Info* Info, KV61::TKV61_TargetsList* SourceTargets)
{
    TKV61_MeasIOForm::Init(Info, SourceTargets, QStringLiteral("VD"), QStringLiteral("KvitEvent_DI%d"),
                           QStringLiteral("VD_Status"));
}
