/*
 * Turns the item tables of a model into the captions, register names and box entries that a
 * function list shows. The Build functions resolve an item's captions, expand its masks or bit
 * runs into names and return a TKV610BuiltItem; AddBuiltItem then hands that to a list as a data
 * module, fills its registers and has CheckBoxBits drop impossible bits. Building touches no list,
 * so the built form depends only on the tables, the channel and the caption database.
 */
#include "uKV610Pattern_Tables.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "KV610/KV610Forms/Units/ufrmFunctionLst.h"
#include "KV610/KV610Forms/Units/ufrmFunctionPage.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "TMBLib.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKV610LNb_Info.h"
#include "uKV610Pattern_Model.h"
#include "uMBLetters.h"

namespace KV610Pattern {

namespace {

const QString cFormat = QStringLiteral("%.2d");

QStringList Decode(const QString& Mask, int Channel)
{
    return TMBLib::RegNameDecode(Mask, QStringLiteral("%"), QStringLiteral("|"), QStringLiteral("!"), Channel,
                                 cFormat);
}

void AddOnce(QStringList& List, const QString& Name)
{
    // Keeps the order of first mention, so several runs over one register request it once.
    if (!List.contains(Name)) List << Name;
}

} // namespace

const TKV610ModelTables* ModelTablesOf(const QObject* Info)
{
    // qobject_cast yields null for a null Info too. The result points into the object's own model,
    // so callers must neither free it nor outlive that model with it.
    const auto* info = qobject_cast<const TKV610Pattern_Info*>(Info);
    return info ? &info->Model().Tables : nullptr;
}

QString TKV610Caption::Text() const
{
    if (Literal) return QString::fromUtf8(Literal);
    // Literal wins over Parts, and Parts over Id.
    if (Parts) return ComposedText(QString::fromUtf8(Parts));
    if (Id <= 0 || !DB_KV610_Connected() || !DB_KV610Forms) return QStringLiteral("-");
    return DB_KV610Forms->getLangValue(Id);
}

QString TKV610Caption::ComposedText(const QString& Parts)
{
    QString out;
    for (qsizetype i = 0; i < Parts.size();) {
        qsizetype end = i + 1;
        while (Parts[i] == u'#' && end < Parts.size() && Parts[end].isDigit()) ++end;
        // A "#" without digits is copied as it stands. In "#7 #2470" the scan stops at the space,
        // so text 7, a space and text 2470 are joined; a literal digit straight after a number
        // would be taken into it.
        if (Parts[i] == u'#' && end > i + 1) {
            out += TKV610Caption(Parts.mid(i + 1, end - i - 1).toInt()).Text();
            i = end;
        } else {
            out += Parts[i++];
        }
    }
    return out;
}

void CheckBoxBits(Tdm* DM)
{
    if (!DM || !DM->DBLetter) return;
    TMBRegs* regs = DM->DBLetter->Regs();
    for (QStringList& box : DM->RegGroups) {
        QStringList kept;
        for (const QString& name : std::as_const(box)) {
            const int bit = TMBLib::BitValueFromRegName(name);
            // A name without a bit gets no register here, so its size counts as 0 and it is kept,
            // like one whose register has no data.
            const TMBReg* reg = bit < 0 ? nullptr : regs->GetItemByName(name.section(u'[', 0, 0));
            // Two data bytes give 16 bits: "[15]" stays, "[16]" goes.
            const int bits = reg ? int(reg->DataAr().size()) * 8 : 0;
            if (bits > 0 && bit >= bits) {
                Guarded([] { throw Exception(QStringLiteral("BitNum error")); });
                continue;
            }
            kept << name;
        }
        // The box is replaced even when nothing is left, so boxes stay in step with their
        // captions.
        box = kept;
    }
}

void AddBuiltItem(TfrmFunctionLst* List, const TKV610BuiltItem& Item)
{
    Tdm* dm = List->AddItem(Item.Caption);
    dm->DBAutoFill->SetChanelID(List->ChanelID);
    // Registers may still hold "!" masks while the box names are already expanded; the same number
    // format makes both spell the channel alike.
    dm->DBAutoFill->SetChanelIDMask(cFormat);
    for (const QString& r : Item.Registers) dm->DBAutoFill->RegNameList()->Add(r);
    dm->RegGroupNames = Item.GroupNames;
    dm->RegGroups = Item.Groups;
    TlstFrame::FillItemRegs(dm);
    // Must follow the filling, because the check measures the data read.
    CheckBoxBits(dm);
}

QString BoxCaptions(const QString& Text, int Boxes)
{
    QStringList parts = Text.split(u'|');
    // Only pads: "A|B" for three boxes becomes "A|B|", and surplus captions stay.
    while (parts.size() < Boxes)
        parts << QString();
    return parts.join(u'|');
}

TKV610BuiltItem BuildInputItem(const TKV610InputItem& Item, int Channel)
{
    TKV610BuiltItem b;
    b.Caption = Item.Caption.Text();
    for (const QString& mask : Item.Masks) {
        // The register goes in as a mask, the box as its expansion.
        b.Registers << mask;
        b.Groups << Decode(mask, Channel);
    }
    b.GroupNames = BoxCaptions(Item.Boxes.Text(), int(b.Groups.size()));
    return b;
}

TKV610BuiltItem BuildLedItem(const TKV610ModelTables& Tables, const TKV610BitItem& Item, int Channel)
{
    TKV610BuiltItem b;
    b.Caption = Item.Caption.Text();
    // The input boxes name their inputs by the register's own texts.
    const bool inputs = Item.Caption.Literal && QLatin1String(Item.Caption.Literal) == QLatin1String("DI");
    const QString caption = inputs || Item.PlainBits ? QString() : QString::fromLatin1(Tables.LedBitCaption);
    QString reg; // a run without a register lies on the register before it, in this box or the last
    for (const TKV610BitBox& box : Item.Groups) {
        QStringList names;
        for (const TKV610Bits& run : box) {
            if (run.Reg) {
                const QString r = QString::fromLatin1(run.Reg);
                reg = r.startsWith(QLatin1String("UST_")) ? r : QString::fromLatin1(Tables.LedPrefix) + r;
            }
            // Runs before the first named register have nothing to lie on.
            if (reg.isEmpty()) continue;
            AddOnce(b.Registers, reg);
            if (run.First < 0) {
                // A register of all LEDs: LED n owns bit n - 1, as in the shared mode and colour registers.
                names += Decode(QStringLiteral("%1[%2]{@RegStr}").arg(reg).arg(Channel - 1), Channel);
            } else if (run.First == run.Last) {
                names += Decode(QStringLiteral("%1[%2]%3").arg(reg).arg(run.First).arg(caption), Channel);
            } else {
                // arg() leaves the bare "%" alone, as no digit follows it. Bits 2 to 5 give "[%]"
                // plus the caption and "|2|5", which Decode expands to one name per bit.
                names += Decode(
                    QStringLiteral("%1[%]%2|%3|%4").arg(reg, caption).arg(run.First).arg(run.Last), Channel);
            }
        }
        b.Groups << names;
    }
    b.GroupNames = BoxCaptions(Item.Boxes.Text(), int(b.Groups.size()));
    return b;
}

TKV610BuiltItem BuildBitItem(const TKV610BitItem& Item, const QString& TRecord)
{
    TKV610BuiltItem b;
    b.Caption = Item.Caption.Text();
    QString reg; // a run without a register lies on the register before it, in this box or the last
    for (const TKV610BitBox& box : Item.Groups) {
        QStringList names;
        for (const TKV610Bits& run : box) {
            if (run.Reg) reg = QString::fromLatin1(run.Reg);
            if (reg.isEmpty()) continue;
            // A name given with its bit ("UST_ResolutionTC[1]") is one drop-down as it stands.
            if (reg.endsWith(u']')) {
                // First and Last are ignored here.
                AddOnce(b.Registers, reg);
                names << reg;
                continue;
            }
            AddOnce(b.Registers, reg);
            // Both ends count: 0 to 3 gives four names, and a Last below First gives none.
            for (int bit = run.First; bit <= run.Last; ++bit)
                names << QStringLiteral("%1[%2]").arg(reg).arg(bit);
        }
        b.Groups << names;
    }
    // Registered without a box entry, so it is loaded but adds no drop-down.
    if (!TRecord.isEmpty()) b.Registers << TRecord;
    b.GroupNames = BoxCaptions(Item.Boxes.Text(), int(b.Groups.size()));
    return b;
}

TKV610BuiltItem BuildNameItem(const QStringList& Masks, const TKV610NameItem& Item)
{
    TKV610BuiltItem b;
    b.Caption = Item.Caption.Text();
    for (const auto& box : Item.Groups) {
        QStringList names;
        for (const TKV610NameRun& run : box) {
            if (run.Mask < 0 || run.Mask >= Masks.size()) continue;
            AddOnce(b.Registers, Masks[run.Mask]);
            const QStringList all = Decode(Masks[run.Mask], 0);
            // Counted from 1: First 3, Last 5 becomes mid(2, 3). A run past the end is cut short.
            if (run.First <= 0)
                names += all;
            else
                names += all.mid(run.First - 1, run.Last - run.First + 1);
        }
        b.Groups << names;
    }
    b.GroupNames = BoxCaptions(Item.Boxes.Text(), int(b.Groups.size()));
    return b;
}

} // namespace KV610Pattern
