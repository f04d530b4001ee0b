/*
 * Supplies the register masks of the DF function and the two ways of setting it up: a settings
 * entry with factories for the window, and a direct initialisation from the device's model. Both
 * take the masks from RegsName with the model's InvVS flag. The page later addresses registers by
 * their position in that list, so its order is a contract between them.
 */
#include "uKV610LNb_DFSettingsChanel.h"

#include "uKV610LNb_Info.h"
#include "uKV610LNb_DFSettingsPage.h"
#include "uKV610Pattern_Model.h"

namespace KV610Pattern {

TfrmDFSettingsChanel::TfrmDFSettingsChanel(QObject* AOwner) : TSettingsChanel(AOwner)
{
    SetName(QStringLiteral("frmDFSettingsChanel"));
    SetMasks(RegsName());
}

TKV610SettingsFunc DFSettingsFunc(const TKV610ModelTables& Tables)
{
    TKV610SettingsFunc f;
    f.Name = "DF";
    f.Stages = 8;
    f.ListCaptionId = 7;
    f.TabCaptionId = Tables.DF.TabCaption.Id > 0 ? Tables.DF.TabCaption.Id : 162;
    f.TabCaptionLiteral = Tables.DF.TabCaption.Literal;
    f.Masks = TfrmDFSettingsChanel::RegsName(Tables.DF.InvVS);
    f.CreateChanel = [](QObject* Owner, const QStringList& Masks) -> TfrmSettingsChanel* {
        auto* c = new TfrmDFSettingsChanel(Owner);
        // Replaces the default masks set by the constructor, so a model with one inversion
        // register gets its own list.
        c->SetMasks(Masks);
        return c;
    };
    f.CreatePage = [](QObject* Owner) -> TfrmSettingsPage* { return new TfrmDFSettingsPage(Owner); };
    return f;
}

void TfrmDFSettingsChanel::InitByModel(TKV610_RootInfo* Info)
{
    const auto* info = qobject_cast<const TKV610Pattern_Info*>(Info);
    const TKV610PatternModel* model = info ? &info->Model() : nullptr;
    const TKV610DFTable* df = model ? &model->Tables.DF : nullptr;
    // The table's group count wins when positive, then the model's; without a model there is one
    // group.
    const int groups = df && df->Groups > 0 ? df->Groups : model ? model->SettingsGroupCount : 1;
    const TKV610Caption caption = df && df->TabCaption.IsSet() ? df->TabCaption : TKV610Caption(162);
    SetMasks(RegsName(df && df->InvVS));
    Init(Info, groups, 8, caption.Text());
}

// Positions 0 to 15 are the signals. By default 16 and 17 are inversion, 18 logic and 19 the
// timer; with InvVS 16 is inversion, 17 logic and 18 the timer.
QStringList TfrmDFSettingsChanel::RegsName(bool InvVS)
{
    QStringList names;
    // Only "%1" is replaced, giving VS01 to VS16: arg() leaves a "%" that no digit follows, so the
    // stage mark survives.
    for (int c = 1; c <= 16; ++c)
        names << QStringLiteral("UST_GRP!_DF%_VS%1").arg(c, 2, 10, QLatin1Char('0'));
    if (InvVS) return names << QStringLiteral("UST_GRP!_DF%_InvVS") << QStringLiteral("UST_GRP!_DF%_MODE")
                            << QStringLiteral("UST_GRP!_DF%_TSRB");
    names << QStringLiteral("UST_GRP!_DF%_not01_06") << QStringLiteral("UST_GRP!_DF%_not09_16")
          << QStringLiteral("UST_GRP!_DF%_MODE") << QStringLiteral("UST_GRP!_DF%_TSRB");
    return names;
}

} // namespace KV610Pattern
