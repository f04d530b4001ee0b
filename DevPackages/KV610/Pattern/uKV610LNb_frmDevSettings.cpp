/*
 * Fills the settings window from the model's function table: for each function it works out two
 * captions, creates a stage channel and a settings page, ties them together and adds the channel
 * to the list. The device object must be assigned before the list is built.
 */
#include "uKV610LNb_frmDevSettings.h"

#include "Exception.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610/KV610Forms/Units/uLstPage.h"
#include "KV610/KV610Forms/Units/ufrmSettingsChanel.h"
#include "KV610/KV610Forms/Units/ufrmSettingsPage.h"
#include "uKV610LNb_DFSettingsChanel.h"
#include "uKV610LNb_SettingsChanels.h"
#include "uKV610Pattern_Model.h"
#include "uLanguage.h"

namespace KV610Pattern {

TfrmSettings::TfrmSettings(const TKV610PatternModel& Model, QObject* AOwner)
    : TfrmDevSettings(AOwner), fModel(Model)
{
    SetName(QStringLiteral("frmSettings"));
}

int TfrmSettings::GetGroupCount()
{
    return fModel.SettingsGroupCount;
}

void TfrmSettings::CreatelstPages()
{
    // Raised before anything is created, so a failed call leaves no half-built list.
    if (!fDevInfo) throw Exception(QString::fromLatin1(fModel.SettingsNoInfo));
    // Stays the whole text without a language database: the split then gives one item, so
    // CaptionItem 0 reads "Error" and higher ones are empty.
    QString text = QStringLiteral("Error");
    if (DB_KV610Forms && DB_KV610Forms->Lang)
        text = DB_KV610Forms->Lang->LangReadStr(fDevInfo->DevIdentName(), QStringLiteral("TfrmSettings"),
                                                QStringLiteral("CaptionAr"), QStringLiteral("Items"),
                                                QStringLiteral("Error"));
    // A shorter list than the functions (a database without the texts) leaves the rest uncaptioned.
    const QStringList items = text.split(u'|');
    for (const TKV610SettingsFunc& f : fModel.SettingsFuncs) {
        const bool numbered = f.ListCaptionId > 0 && DB_KV610Forms;
        // The first source that applies wins: the literal, the numbered text, then the item of the
        // split list. With "A|B" a CaptionItem of 1 gives "B" and 2 gives an empty caption.
        const QString item = f.ListCaptionLiteral           ? QString::fromUtf8(f.ListCaptionLiteral)
                             : numbered                     ? DB_KV610Forms->getLangValue(f.ListCaptionId)
                             : f.CaptionItem < items.size() ? items[f.CaptionItem]
                                                            : QString();
        // The tab follows the same order, and ListCaptionId also decides whether TabCaptionId is
        // used. Without either, an item "A" with StageInTab becomes "A !".
        const QString tab = f.TabCaptionLiteral ? QString::fromUtf8(f.TabCaptionLiteral)
                            : numbered      ? DB_KV610Forms->getLangValue(f.TabCaptionId)
                            : f.StageInTab  ? item + QStringLiteral(" !")
                                            : item;
        TfrmSettingsChanel* chanel = f.CreateChanel(this, f.Masks);
        if (auto* own = qobject_cast<TSettingsChanel*>(chanel))
            own->Init(fDevInfo, GetGroupCount(), f.Stages, tab);
        else if (auto* df = qobject_cast<TfrmDFSettingsChanel*>(chanel))
            df->Init(fDevInfo, GetGroupCount(), f.Stages, tab);
        TfrmSettingsPage* page = f.CreatePage(this);
        page->Init(fDevInfo);
        chanel->SetfrmPage(page);
        frmLstPage->AddItem(item, chanel);
        // Both lists grow in step, so one index gives a function's channel and its page.
        fChanels << chanel;
        fPages << page;
    }
}

} // namespace KV610Pattern
