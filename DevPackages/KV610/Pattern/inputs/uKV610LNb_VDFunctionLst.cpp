/*
 * Builds the items of the LED function list, either from the model's own table or from the
 * built-in one. The built-in table refers to registers by index into ToOnMasks; Init turns each
 * index and suffix into a register name for the LED in ChanelID. Selecting an item then fits the
 * surrounding dialog to the list's new size.
 */
#include "uKV610LNb_VDFunctionLst.h"

#include "Forms.h"
#include "TMBLib.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKV610LNb_DIFunctionLst.h"
#include "uKV610LNb_VDFunctionPage.h"
#include "relays/uKV610LNb_KLListItems.h"
#include "uKV610Pattern_Model.h"
#include "uKV610Pattern_Tables.h"

namespace KV610Pattern {

TfrmVDFunctionLst::TfrmVDFunctionLst(QObject* AOwner) : TfrmFunctionLst(AOwner)
{
    SetName(QStringLiteral("frmVDFunctionLst"));
    SetfrmKLPage(new TfrmVDFunctionPage(this));
}

// The table is built on the first call and kept, so the returned reference stays valid. Row order
// matters: Init gives row k the caption CaptionAr[k].
const QList<TVDFunctionItem>& TfrmVDFunctionLst::ItemTable()
{
    // The two numbers after the bars are the first and last bit, both included. The input boxes
    // show the count: "0|7" with "0|2" is 8 + 3 = 11 bits.
    static const char* all = "[%]{@BitStr}|0|7";
    static const QList<TVDFunctionItem> table = {
        {"OZGroupCaption", {7, 11, 15}, {{{7, all}}, {{11, all}}, {{15, all}}}},
        {"ZNZGroupCaption", {8, 12, 16}, {{{8, all}}, {{12, all}}, {{16, all}}}},
        {"OBRGroupCaption", {9, 13, 17},
         {{{9, "[%]{@BitStr}|0|1"}}, {{13, "[%]{@BitStr}|0|1"}}, {{17, "[%]{@BitStr}|0|1"}}}},
        {"ZNGroupCaption", {9, 13, 17},
         {{{9, "[%]{@BitStr}|2|3"}}, {{13, "[%]{@BitStr}|2|3"}}, {{17, "[%]{@BitStr}|2|3"}}}},
        {"UROVGroupCaption", {9, 13}, {{{9, "[%]{@BitStr}|4|5"}}, {{13, "[%]{@BitStr}|4|5"}}}},
        {"ACRGroupCaption", {13}, {{{13, "[%]{@BitStr}|6|7"}}}},
        {"APVGroupCaption", {14}, {{{14, "[%]{@BitStr}|0|1"}}}},
        {"CAPVGroupCaption", {14}, {{{14, "[%]{@BitStr}|2|3"}}}},
        {"KCGroupCaption", {14}, {{{14, "[%]{@BitStr}|4|5"}}}},
        {"DFGroupCaption", {6, 10}, {{{6, all}}, {{10, all}}}},
        {"AUVGroupCaption", {18, 5}, {{{18, "[%]{@BitStr}|0|3"}, {5, "[4]{@BitStr}"}}}},
        // The 44 inputs in four boxes of eleven.
        {"DIGroupCaption",
         {0, 1, 2, 3, 4, 5},
         {{{0, "[%]|0|7"}, {1, "[%]|0|2"}},
          {{1, "[%]|3|7"}, {2, "[%]|0|5"}},
          {{2, "[%]|6|7"}, {3, "[%]|0|7"}, {4, "[0]"}},
          {{4, "[%]|1|7"}, {5, "[%]|0|3"}}}},
    };
    return table;
}

void TfrmVDFunctionLst::Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon)
{
    TfrmFunctionLst::Init(MBClient, MBTypeInfo, DBCon);
    const QString format = QStringLiteral("%.2d");
    // A model with its own LED table uses it alone; the built-in rows are not added to it.
    if (Tables && !Tables->LedItems.empty()) {
        for (const TKV610BitItem& item : Tables->LedItems)
            AddBuiltItem(this, BuildLedItem(*Tables, item, ChanelID));
        return;
    }
    const QList<TVDFunctionItem>& table = ItemTable();
    for (int k = 0; k < table.size(); ++k) {
        // value() gives an empty caption when the list is shorter than the table, where an index
        // would be out of range.
        Tdm* dm = AddItem(CaptionAr.value(k));
        dm->DBAutoFill->SetChanelID(ChanelID);
        dm->DBAutoFill->SetChanelIDMask(format);
        // A model with fewer masks simply gets fewer registers: index 18 needs at least 19 masks.
        for (int m : table[k].Masks)
            if (m < ToOnMasks.size()) dm->DBAutoFill->RegNameList()->Add(ToOnMasks[m]);
        dm->RegGroups.clear();
        for (const TVDGroup& g : table[k].Groups) {
            QStringList names;
            // The same bound as for the register list, so a group names no register that was left
            // out above. A group left without names is still added, which keeps the groups in step
            // with their captions.
            for (const auto& [mask, suffix] : g)
                if (mask < ToOnMasks.size())
                    names << TMBLib::RegNameDecode(ToOnMasks[mask] + QString::fromLatin1(suffix), QStringLiteral("%"),
                                                   QStringLiteral("|"), QStringLiteral("!"), ChanelID, format);
            dm->RegGroups << names;
        }
        dm->RegGroupNames =
            LNbGroupNames(GroupCaptions.value(QString::fromLatin1(table[k].GroupKey)), dm->RegGroups.size());
        // Comes last, when the item's register names and LED number are set.
        FillItemRegs(dm);
    }
}

void TfrmVDFunctionLst::ItemChange(TlstFrame* Sender, int ItemIndex)
{
    // The base call goes first, so the width and height read below belong to the newly selected
    // item's page.
    TfrmFunctionLst::ItemChange(Sender, ItemIndex);
    // When the list's window is not a TForm the cast gives null and nothing is resized.
    if (auto* dialog = qobject_cast<TForm*>(window())) {
        dialog->SetClientWidth(Width());
        dialog->SetClientHeight(Height());
    }
}

} // namespace KV610Pattern
