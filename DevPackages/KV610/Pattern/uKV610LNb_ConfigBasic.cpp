#include "uKV610LNb_ConfigBasic.h"

#include "KV610/KV610Forms/Units/uKV610_Appointment.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "relays/uKV610LNb_KLListItems.h"
#include "uDBAutoFill.h"
#include "uKV610Pattern_Model.h"
#include "uWindowTexts.h"

namespace KV610Pattern {

TfrmConfigBasic::TfrmConfigBasic(QObject* AOwner) : TConfigFrame({}, -1, AOwner)
{
    SetName(QStringLiteral("frmConfigBasic"));
    // The names are taken literally: the range masks added below are captions, not channel marks.
    DBAutoFill->SetDecodeRegName(false);
}

void TfrmConfigBasic::PrepareRegNames()
{
    if (const TKV610PatternModel* model = PatternModelOf(fDevInfo); model && !model->ConfigBasicRegs.isEmpty()) {
        SetNames(model->ConfigBasicRegs);
        return;
    }
    QStringList names;
    if (fDevInfo && fDevInfo->Appointment)
        for (const QString& name : fDevInfo->Appointment->KTRegNameAr())
            if (!name.isEmpty()) names << name;
    names << QStringLiteral("UST_ToAI_GYST") << QStringLiteral("UST_ToAI_AddFags[0]");
    SetNames(names);
}

void TfrmConfigBasic::AfterFillRegs()
{
    // Every editor but the flag bit shows its register's range and step in its caption.
    QStringList names = Names();
    // The range's words in the program's language; the pattern is written in Russian.
    using WindowTexts::Translate;
    const QString range = u'{' + Translate(QStringLiteral("от")) + QStringLiteral(" @min ") +
                          Translate(QStringLiteral("до")) + QStringLiteral(" @max, ") +
                          Translate(QStringLiteral("с шагом")) + QStringLiteral(" @step}");
    for (int i = 0; i + 1 < names.size(); ++i)
        names[i] += range;
    SetNames(names);
}

} // namespace KV610Pattern
