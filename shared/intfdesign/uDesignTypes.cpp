/*
 * Converts the design-time records to and from text: a tree item to and from a line of
 * letter-tagged fields, a form address from an underscore-separated triple, a selection to the
 * sections of a description list. The tree item's readers share one field form, a tag, a colon and
 * a value, and keep no state between calls. On a selection, a bit choice that carries its own list
 * can be turned into a list selection, and countable choices can have their number filled in or
 * shifted.
 */
#include "uDesignTypes.h"

#include "Controls.h"
#include "SysUtils.h"
#include "TStrings.h"
#include "uRegCtlTypes.h"

namespace uDesignTypes_impl {

QString BoolText(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace uDesignTypes_impl

// --- TTreeItemRec ---

QString TTreeItemRec::ToString() const
{
    // Z carries Total(), so Size 2 and Qty 10 give "Z:20"; FromString has no case for it, as the
    // product follows from S and Q.
    return QStringLiteral("N:%1|T:%2|D:%3|C:%4|A:%5|O:%6|S:%7|Q:%8|Z:%9")
        .arg(Name, TypeName, DataType, Caption)
        .arg(Address)
        .arg(Offset)
        .arg(Size)
        .arg(Qty)
        .arg(Total());
}

// Starts from a default record, so a field that S lacks ends up empty or 0 instead of keeping its
// former value. Only the first character of a token picks the field, so the order is free and the
// last of two equal tags wins.
void TTreeItemRec::FromString(const QString& S, QChar Delim)
{
    *this = TTreeItemRec();
    for (const QString& part : S.split(Delim)) {
        const QString token = Trim(part);
        if (token.isEmpty()) continue;
        switch (token.at(0).unicode()) {
        case 'A':
            Address = GetIntValue(token);
            break;
        case 'C':
            Caption = GetValue(token);
            break;
        case 'D':
            DataType = GetValue(token);
            break;
        case 'N':
            Name = GetValue(token);
            break;
        case 'O':
            Offset = GetIntValue(token);
            break;
        case 'Q':
            Qty = GetIntValue(token);
            break;
        case 'S':
            Size = GetIntValue(token);
            break;
        case 'T':
            TypeName = GetValue(token);
            break;
        default:
            break;
        }
    }
}

QString TTreeItemRec::GetValue(const QString& S)
{
    // Cuts at the first colon only, so "C:Mode: auto" gives "Mode: auto".
    const qsizetype p = S.indexOf(u':');
    return p < 0 ? QString() : Trim(S.mid(p + 1));
}

int TTreeItemRec::GetIntValue(const QString& S)
{
    return StrToIntDef(GetValue(S), 0);
}

QString TTreeItemRec::GetRecValue(const QString& S, const QString& Key)
{
    // Compares the whole text before the colon with Key and returns the first match untrimmed:
    // "N:Volt|T:U16" with Key "T" gives "U16".
    for (const QString& token : S.split(u'|')) {
        const qsizetype p = token.indexOf(u':');
        if (p >= 0 && token.left(p) == Key) return token.mid(p + 1);
    }
    return {};
}

TTypeIdent TTreeItemRec::TypeIdent() const
{
    return TTypeIdentRec::ToType(DataType);
}

bool TTreeItemRec::IsTypeIdent(TTypeIdent Kind) const
{
    return DataType == TypeIdentNames[Kind];
}

bool TTreeItemRec::InTypeSet(TTypeIdentSet Kinds) const
{
    return Kinds.Contains(TypeIdent());
}

// --- TUndoRecsInfo, TDesignFormDataRec ---

void TUndoRecsInfo::Init(TWinControl* AParent)
{
    FParent = AParent;
    // A null parent casts to null as well and ends with a count of 0.
    auto* container = qobject_cast<IContainer*>(AParent);
    IsContainer = container != nullptr;
    FChildCount = container ? container->GetChildCount() : (AParent ? AParent->ControlCount() : 0);
}

bool TDesignFormDataRec::LoadFromStr(const QString& S)
{
    const QStringList parts = S.split(u'_');
    if (parts.size() != 3) return false;
    // The numbers are collected aside and stored only when all three convert: "12_3_45" is taken,
    // "12_x_45" changes nothing.
    int v[3];
    for (int i = 0; i < 3; ++i)
        if (!TryStrToInt(parts[i], v[i])) return false;
    DevID = v[0];
    TreeID = v[1];
    FormID = v[2];
    return true;
}

// --- TSelectionRec ---

void TSelectionRec::SaveToList(TStrings* List, const QString& Key) const
{
    using uDesignTypes_impl::BoolText;
    if (!List) return;
    // The pairs are gathered in a list of their own, so SetValue cannot hit an equally named line
    // already in List.
    TStringList values;
    const auto put = [&values](const char* name, const QString& value) {
        values.SetValue(QString::fromLatin1(name), value);
    };
    put("ItemPath", ItemPath);
    put("ItemType", ItemType);
    put("ItemCaption", ItemCaption);
    put("TypeName", TypeName);
    put("TokenValues", TokenValues);
    put("TokenSizes", TokenSizes);
    put("ItemIndex", IntToStr(ItemIndex));
    put("BitIndex", IntToStr(BitIndex));
    put("Address", IntToStr(Address));
    put("ItemOffset", IntToStr(ItemOffset));
    put("ItemSize", IntToStr(ItemSize));
    put("Countable", BoolText(Countable));
    put("MultipleBits", BoolText(MultipleBits));
    List->BeginUpdate();
    List->Add(Key.isEmpty() ? QStringLiteral("[Item]") : QStringLiteral("[Item%1]").arg(Key));
    List->AddStrings(values);
    List->Add(QString());
    List->Add(Key.isEmpty() ? QStringLiteral("[Selections]") : QStringLiteral("[Selection%1]").arg(Key));
    List->AddStrings(Choices);
    List->EndUpdate();
}

bool TSelectionRec::ConvertBitTypeToList(int Index, TSelectionRec& ListRec, bool CorrectForImage) const
{
    const bool isImage = ItemType == TypeIdentNames[tiImage];
    if (ItemType != TypeIdentNames[tiBin] && !(isImage && CorrectForImage)) return false;
    if (Index < 0 || Index >= Choices.size()) return false;
    const QString choice = Choices[Index];
    const qsizetype p = choice.indexOf(u'|');
    if (p < 0) return false;
    // Works on a copy, so ListRec stays untouched if the bit number does not convert and StrToInt
    // raises.
    TSelectionRec rec = *this;
    rec.CorrectBitTypeToList(choice, int(p) + 1);
    // The conversion has just set the list type; an image selection gets its own type back.
    if (isImage) rec.ItemType = ItemType;
    ListRec = rec;
    return true;
}

// For "3=Mode|Off;On" DelimPos is 7: the choices become "Off" and "On", the bit index 3 and the
// caption "Mode". Without "=" the whole head is the bit number and the caption is emptied.
void TSelectionRec::CorrectBitTypeToList(const QString& Choice, int DelimPos)
{
    // DelimPos counts from 1, like the position of "|" the caller found.
    Choices = Choice.mid(DelimPos).split(u';');
    const QString head = Choice.left(DelimPos - 1);
    const qsizetype eq = head.indexOf(u'=');
    BitIndex = StrToInt(Trim(eq < 0 ? head : head.left(eq)));
    ItemCaption = eq < 0 ? QString() : Trim(head.mid(eq + 1));
    ItemType = TypeIdentNames[tiList];
}

void TSelectionRec::ReplaceChoiceTokens(const QString& Token, const QString& Value, bool OnlyNums)
{
    if (!Countable || Token.isEmpty()) return;
    for (QString& choice : Choices) {
        // With OnlyNums the first occurrence is dropped and the next one takes the value: token
        // "N" and value "5" turn "Item N=N" into "Item =5", otherwise into "Item 5=N".
        if (OnlyNums) {
            const qsizetype p = choice.indexOf(Token);
            if (p >= 0) choice.remove(p, Token.size());
        }
        const qsizetype p = choice.indexOf(Token);
        if (p >= 0) choice.replace(p, Token.size(), Value);
    }
}

void TSelectionRec::SetCountableTokenValue(int Shift)
{
    // Needs exactly one choice with a number after "=": "Phase=2" with Shift 1 gives the caption
    // "Phase" and the token value "3". In other cases the record is left as it is.
    if (!Countable || Choices.size() != 1) return;
    const QString& choice = Choices.first();
    const qsizetype eq = choice.indexOf(u'=');
    int number = 0;
    if (eq < 0 || !TryStrToInt(Trim(choice.mid(eq + 1)), number)) return;
    ItemCaption = Trim(choice.left(eq));
    TokenValues = IntToStr(number + Shift);
}
