/*
 * Builds the oscillograph start condition list and the page that edits one of its items. The page
 * adds a recording time editor to the base mask page, binds it when a data module arrives and
 * writes it ahead of the base save. The list can describe its items in two ways: a fixed set
 * written out here, or the model's own table. In both, the last item may depend on how many
 * register names the appointment object returns for the connected device. Before the base
 * activation, a test device has its record time limit raised.
 */
#include "uKV610LNb_OscillConfLst.h"

#include "MBRegTypeCollections.h"
#include "MBRegTypeItems.h"
#include "TMBTypeInfo.h"
#include "uKV610LNb_Info.h"

#include "ExtCtrls.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "StdCtrls.h"
#include "TKVSpinEdit.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uDM.h"
#include "uDBAutoFill.h"
#include "uKV610LNb_Appointment.h"
#include "uMBLetters.h"
#include "uKV610Pattern_Model.h"

namespace {

const QString cTRecord = QStringLiteral("UST_OSC_TZAP");
const QString cTelecontrol = QStringLiteral("UST_ResolutionTC[1]");
// The number of fixed entries Items() creates before the optional telecontrol one. ItemCaption
// relies on it, so adding or removing a fixed entry means changing this value too.
constexpr int cTablesItems = 13;

} // namespace

namespace KV610Pattern {

TfrmOscillConfPage::TfrmOscillConfPage(QObject* AOwner) : TKV610LNb_MaskPage(AOwner)
{
    SetName(QStringLiteral("frmOscillConfPage"));
    edtTRecord = new TKVSpinEdit(this);
    edtTRecord->SetName(QStringLiteral("edtTRecord"));
    edtTRecord->SetParent(pnlTop);
    edtTRecord->SetRegName(cTRecord);
    edtTRecord->SetShowRegCaption(true);
    // Placed from the save button's left edge: with the button at 300 the editor spans 210 to 280,
    // leaving a gap of 20.
    edtTRecord->SetBounds(btnSave->Left() - 90, 8, 70, 22);
    edtTRecord->SetOnChange(TNotifyEvent([this](QObject*) { ChekChange(); }));
}

void TfrmOscillConfPage::SetDM(Tdm* Value)
{
    // The base gets the module even when it is null; only the editor's own binding below needs a
    // real one.
    TKV610LNb_MaskPage::SetDM(Value);
    if (!Value) return;
    edtTRecord->SetMBRegsAutoFill(Value->DBAutoFill);
    edtTRecord->SetMBLetterAutoFill(Value->DBLetter);
    // If the module's map has no such register, the editor keeps the type information it had.
    if (TMBReg* reg = Value->DBLetter->Regs()->GetItemByName(cTRecord)) edtTRecord->SetRegTypeInfo(*reg);
}

void TfrmOscillConfPage::SaveChange()
{
    // The recording time goes to the device first, then the base page saves its part.
    edtTRecord->WriteToDev();
    TKV610LNb_MaskPage::SaveChange();
}

TfrmOscillConfLst::TfrmOscillConfLst(QObject* AOwner)
    : TKV610LNb_MaskList(QStringLiteral("TfrmOscillConfLst"), new TfrmOscillConfPage, AOwner)
{
    SetName(QStringLiteral("frmOscillConfLst"));
}

QString TfrmOscillConfLst::ItemCaption(int Index, const QStringList& Parts) const
{
    // Indexes 0 to 12 are the fixed items. Index 13 can only be the telecontrol item, whose
    // caption comes from the list's texts.
    if (Index < cTablesItems) return TKV610LNb_MaskList::ItemCaption(Index, Parts);
    return ListText(QStringLiteral("TUCaption"), QStringLiteral("Value"));
}

std::vector<TKV610ListItem> TfrmOscillConfLst::Items() const
{
    // Firmware after 4.10 adds the telecontrol start; before the version is known this raises.
    const auto* appoint = DevInfo() ? qobject_cast<const TKV610Pattern_Appointment*>(DevInfo()->Appointment) : nullptr;
    // Twelve register names mean that the device has the telecontrol start. Without a device or a
    // matching appointment object the list stays at its 13 fixed items.
    const bool telecontrol = appoint && appoint->OScillConfigRegNameAr(DevInfo()).size() == 12;
    const QString di = QStringLiteral("UST_OSC_StOnDI");
    // An item over two registers with the same bit range: "PRs_B1" gives UST_OSC_StOnPAlg_PRs_B1
    // and UST_OSC_StOnWAlg_PRs_B1, one group of bit names for each, plus the recording time
    // register.
    auto pair = [](const char* Suffix, int From, int To, const char* Key) {
        const QString p = QStringLiteral("UST_OSC_StOnPAlg_") + QLatin1String(Suffix);
        const QString w = QStringLiteral("UST_OSC_StOnWAlg_") + QLatin1String(Suffix);
        return TKV610ListItem{{p, w, cTRecord}, QLatin1String(Key), {BitNames(p, From, To), BitNames(w, From, To)}};
    };
    auto one = [](const QString& Reg, int From, int To, const char* Key) {
        return TKV610ListItem{{Reg, cTRecord}, QLatin1String(Key), {BitNames(Reg, From, To)}};
    };
    // Order matters, as ItemCaption works by index. The first item splits the input register into
    // four runs, 0-10, 11-21, 22-32 and 33-43; bits 44-46 of the same register form the last fixed
    // item.
    std::vector<TKV610ListItem> items{
        {{di, cTRecord},
         QStringLiteral("DIGroupCaption"),
         {BitNames(di, 0, 10), BitNames(di, 11, 21), BitNames(di, 22, 32), BitNames(di, 33, 43)}},
        pair("PRs_B1", 0, 7, "OZGroupCaption"),
        pair("PRs_B2", 0, 7, "ZNZGroupCaption"),
        pair("PRs_B3", 0, 1, "OBRGroupCaption"),
        pair("PRs_B3", 2, 3, "ZNGroupCaption"),
        pair("DFs", 0, 7, "DFGroupCaption"),
        pair("PRs_B3", 4, 5, "UROVGroupCaption"),
        one(QStringLiteral("UST_OSC_StOnPAlg_PRs_B3"), 6, 7, "BNNGroupCaption"),
        one(QStringLiteral("UST_OSC_StOnWAlg_PRs_B3"), 6, 7, "ACRGroupCaption"),
        one(QStringLiteral("UST_OSC_StOnWAlg_PRs_B4"), 0, 1, "APVGroupCaption"),
        one(QStringLiteral("UST_OSC_StOnWAlg_PRs_B4"), 2, 3, "CAPVGroupCaption"),
        one(QStringLiteral("UST_OSC_StOnWAlg_PRs_B4"), 4, 5, "KSGroupCaption"),
        one(di, 44, 46, "VVGroupCaption"),
    };
    // Has to stay last, so that it lands on index 13.
    if (telecontrol) items.push_back({{cTRecord, cTelecontrol}, QStringLiteral("TUCaption"), {{cTelecontrol}}});
    return items;
}

void TfrmOscillConfLst::FirstActive()
{
    auto* info = qobject_cast<TKV610Pattern_Info*>(DevInfo());
    if (info && info->IsTestDevice() && Tables() && Tables()->TestDevTimeType && info->DBAutoFill)
        if (TMBTypeInfo* ti = info->GetMBTypeInfo()) {
            // The map reads a type when a register first needs it: read it now, so the editors made from
            // it take the raised limit.
            TMBRegTypeColItem* type =
                info->DBAutoFill->LoadType(rtNum, QString::fromLatin1(Tables()->TestDevTimeType), ti);
            // A type that is not numeric has no maximum to raise and is left alone.
            if (auto* number = dynamic_cast<TMBRegTypeNumber*>(type)) number->MaxValue = Tables()->TestDevTimeMax;
        }
    TKV610LNb_MaskList::FirstActive();
}

std::vector<TKV610BuiltItem> TfrmOscillConfLst::TableItems() const
{
    std::vector<TKV610BuiltItem> out;
    // Besides the missing model, this covers an empty table, for which size() - 1 below would wrap
    // round to a huge count.
    if (!Tables() || Tables()->Oscill.empty()) return out;
    const std::vector<TKV610BitItem>& table = Tables()->Oscill;
    // Raises while a model that needs the firmware version has not read it.
    bool full = Tables()->OscillFull == 0;
    if (!full) {
        const auto* appoint =
            DevInfo() ? qobject_cast<const TKV610Pattern_Appointment*>(DevInfo()->Appointment) : nullptr;
        // The last entry counts only on an exact match of the name count; with no appointment
        // object it is left out.
        full = appoint && appoint->OScillConfigRegNameAr(DevInfo()).size() == Tables()->OscillFull;
    }
    // A table of 14 entries gives 14 items when full and 13 otherwise.
    const size_t count = full ? table.size() : table.size() - 1;
    for (size_t i = 0; i < count; ++i) {
        // With OscillFull at 0 the last entry is unconditional and is built like the others.
        if (full && Tables()->OscillFull > 0 && i + 1 == table.size()) {
            // The conditional last item: the recording time, then its one box.
            TKV610BuiltItem b = BuildBitItem(table[i]);
            b.Registers.prepend(cTRecord);
            out.push_back(b);
        } else {
            out.push_back(BuildBitItem(table[i], cTRecord));
        }
    }
    return out;
}

} // namespace KV610Pattern
