/*
 * Fills the function list of one discrete input, from the model's own item table or, without one,
 * from seven built-in items. SetInfo must come before Init: it supplies the tables, the device
 * object and the captions that Init turns into items. In the built-in path each item takes its
 * registers by index from the model's masks and gets a caption for each register group the model
 * really has.
 */
#include "uKV610LNb_DIFunctionLst.h"

#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "TMBLib.h"
#include "uBasicLib.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKV610LNb_Appointment.h"
#include "uKV610LNb_DIFunctionPage.h"
#include "relays/uKV610LNb_KLListItems.h"
#include "uKV610Pattern_Model.h"
#include "uKV610Pattern_Tables.h"
#include "uLanguage.h"

namespace KV610Pattern {

TfrmDIFunctionLst::TfrmDIFunctionLst(QObject* AOwner) : TfrmFunctionLst(AOwner)
{
    SetName(QStringLiteral("frmDIFunctionLst"));
    SetfrmKLPage(new TfrmDIFunctionPage(this));
    pnlMainDemention();
}

const QList<TDIFunctionItem>& TfrmDIFunctionLst::ItemTable()
{
    // The numbers index the masks from DIRegNameAr, and the key selects the group texts. {0, 7}
    // makes two register groups in that order, {4} makes one. The order of the rows must match the
    // order of the parts in CaptionAr.
    static const QList<TDIFunctionItem> table = {
        {"OZGroupCaption", {0, 7}},  {"ZNZGroupCaption", {1, 8}},  {"OBRGroupCaption", {2, 9}},
        {"ZNGroupCaption", {3, 10}}, {"UROVGroupCaption", {4}},    {"APVGroupCaption", {5}},
        {"TCGroupCaption", {6}},
    };
    return table;
}

void TfrmDIFunctionLst::SetInfo(TKV610_RootInfo* Value)
{
    fDevInfo = Value;
    if (!Tables) Tables = ModelTablesOf(Value);
    // A model whose input frame takes numbered texts reads them while its items are built.
    if (!Tables || !Tables->NumberedInputFrame) ReadCaptions(Value);
    if (!frmFunctionPage()) return;
    KVPassword = Value ? Value->KVPassword : nullptr;
    if (auto* page = qobject_cast<TfrmDIFunctionPage*>(frmFunctionPage())) page->SetInfo(Value);
}

void TfrmDIFunctionLst::ReadCaptions(TKV610_RootInfo* Value)
{
    const QString form = QStringLiteral("TfrmDIFunctionLst");
    // A missing text comes back as "Error", which splits into one part: the first item is then
    // called "Error" and the others, through value(k), get an empty caption.
    CaptionAr = LNbFormText(Value, form, QStringLiteral("CaptionAr"), QStringLiteral("Items")).split(u'|');
    GroupCaptions.clear();
    for (const TDIFunctionItem& i : ItemTable()) {
        const QString key = QString::fromLatin1(i.GroupKey);
        GroupCaptions.insert(key, LNbFormText(Value, form, key, QStringLiteral("Value")));
    }
}

void TfrmDIFunctionLst::Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon)
{
    TfrmFunctionLst::Init(MBClient, MBTypeInfo, DBCon);
    const QString format = QStringLiteral("%.2d");
    if (Tables && !Tables->InputItems.empty()) {
        for (const TKV610InputItem& item : Tables->InputItems) AddBuiltItem(this, BuildInputItem(item, ChanelID));
        return;
    }
    QStringList masks;
    if (fDevInfo)
        if (auto* a = dynamic_cast<TKV610Pattern_Appointment*>(fDevInfo->Appointment)) masks = a->DIRegNameAr();
    const QList<TDIFunctionItem>& table = ItemTable();
    for (int k = 0; k < table.size(); ++k) {
        Tdm* dm = AddItem(CaptionAr.value(k));
        dm->DBAutoFill->SetChanelID(ChanelID);
        dm->DBAutoFill->SetChanelIDMask(format);
        dm->RegGroups.clear();
        for (int m : table[k].Masks) {
            // A model with fewer masks loses the group, not the item: with seven masks, {0, 7}
            // keeps only mask 0 and one register group.
            if (m >= masks.size()) continue;
            dm->DBAutoFill->RegNameList()->Add(masks[m]);
            dm->RegGroups << TMBLib::RegNameDecode(masks[m], QStringLiteral("%"), QStringLiteral("|"),
                                                   QStringLiteral("!"), ChanelID, format);
        }
        // Counts the groups actually added, so it has to follow the loop.
        dm->RegGroupNames =
            LNbGroupNames(GroupCaptions.value(QString::fromLatin1(table[k].GroupKey)), dm->RegGroups.size());
        FillItemRegs(dm);
    }
}

void TfrmDIFunctionLst::ItemChanging(TlstFrame* Sender, int ItemIndex, bool& AllowChange)
{
    // For a valid index the page that holds the edits is asked; otherwise the base class decides.
    if (ItemIndex >= 0 && frmFunctionPage())
        AllowChange = TBasicLib::KVChangeConfirm(static_cast<QObject*>(frmFunctionPage()), QString());
    else
        TfrmFunctionLst::ItemChanging(Sender, ItemIndex, AllowChange);
}

QString LNbFormText(TKV610_RootInfo* Info, const QString& Form, const QString& Element, const QString& Name)
{
    const QString fallback = QStringLiteral("Error");
    if (!Info || !TKV610_RootInfo::DB_KV610_Connected() || !DB_KV610Forms->Lang) return fallback;
    return DB_KV610Forms->Lang->LangReadStr(Info->DevIdentName(), Form, Element, Name, fallback);
}

QString LNbGroupNames(const QString& Captions, int Groups)
{
    QStringList parts = Captions.split(u'|');
    // Pads but never cuts: "A|B" for three groups becomes "A|B|", an empty text for two becomes
    // "|", and "A|B" for one group stays whole.
    while (parts.size() < Groups)
        parts << QString();
    return parts.join(u'|');
}

} // namespace KV610Pattern
