#pragma once

// The item tables of the input, LED, DF and list units of a KV610-pattern model, written out as data:
// every caption a numbered text of the family table or a literal, every box a run of registers and bits.
// A model whose record leaves a table empty uses the units' own LNb table.

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

class QObject;
class Tdm;
class TfrmFunctionLst;

namespace KV610Pattern {

// A caption: text Id of the family table, read just before its item is added, or Literal (UTF-8), shown
// in every language.
struct TKV610Caption
{
    int Id = 0;
    const char* Literal = nullptr;
    // A caption of several parts (UTF-8): each "#n" stands for text n of the family table, everything
    // else as it stands ("#7 #2470|#7 #2471", " #2516", "#2435 1-2").
    const char* Parts = nullptr;
    TKV610Caption() = default;
    TKV610Caption(int AId) : Id(AId) {}
    TKV610Caption(const char* ALiteral) : Literal(ALiteral) {}
    static TKV610Caption Of(const char* Parts)
    {
        TKV610Caption c;
        c.Parts = Parts;
        return c;
    }
    bool IsSet() const { return Id > 0 || Literal || Parts; }
    // The text in the program's language; "-" for a number the family table lacks or without it.
    QString Text() const;
    static QString ComposedText(const QString& Parts);
};

// Bits First … Last of register Reg, one drop-down each; Reg null: the register of the run before. First
// below 0: the one bit of the channel (bit n - 1 for LED n), for registers the LEDs share.
struct TKV610Bits
{
    const char* Reg = nullptr;
    int First = 0;
    int Last = 0;
};
using TKV610BitBox = std::vector<TKV610Bits>;

// One box per register, each over the same bits First..Last (start, work and accelerated-work boxes of a
// protection share the bit run of its stages).
inline std::vector<TKV610BitBox> SameBits(std::initializer_list<const char*> Regs, int First, int Last)
{
    std::vector<TKV610BitBox> boxes;
    for (const char* reg : Regs) boxes.push_back({TKV610Bits{reg, First, Last}});
    return boxes;
}

// An item of a bit list: its caption, its box captions (one "|" part per box) and its boxes left to right.
// PlainBits: in the LED list its drop-downs go without the caption mask, as the "DI" boxes do.
struct TKV610BitItem
{
    TKV610Caption Caption;
    TKV610Caption Boxes;
    std::vector<TKV610BitBox> Groups;
    bool PlainBits = false;
};

// An item of an input's function list: caption, box captions and one box per mask of the model's input
// masks (given whole, "UST_DI!_…").
struct TKV610InputItem
{
    TKV610Caption Caption;
    TKV610Caption Boxes;
    QStringList Masks;
};

// Names First … Last (counted from 1; 0, 0: all) of the expansion of user-name mask Mask (from 0).
struct TKV610NameRun
{
    int Mask = 0;
    int First = 0;
    int Last = 0;
};
struct TKV610NameItem
{
    TKV610Caption Caption;
    TKV610Caption Boxes;
    std::vector<std::vector<TKV610NameRun>> Groups;
};

// The DF page: the setting groups and tab caption of its channel, its labels, and for the 19-mask page
// (one inversion register "_InvVS") the control widths of its six panels.
struct TKV610DFTable
{
    int Groups = 0; // 0: the model's settings groups
    TKV610Caption TabCaption;
    // The labels after the timer and of the undelayed start, two lines each (empty: the page's texts).
    const char* WorkLabel = nullptr;
    const char* StartLabel = nullptr;
    // The four label lines by numbered texts, in place of the page's texts and the literals.
    QList<int> LabelIds;
    bool InvVS = false;
    // DI signals, DI inversions, protection signals, protection inversions, KL signals, KL inversions.
    int Widths[6] = {0, 0, 0, 0, 0, 0};
};

struct TKV610ModelTables
{
    // The LEDs of the LED list (the inputs are the assignment tables' DIChannels).
    int LedCount = 16;
    std::vector<TKV610InputItem> InputItems;
    // The LED function list: its items, the common prefix of their registers ("UST_VDs_VD!_ON_"; a name
    // beginning "UST_" is whole) and the caption mask of a drop-down; the "DI" boxes carry none.
    std::vector<TKV610BitItem> LedItems;
    const char* LedPrefix = "UST_VDs_VD!_ON_";
    const char* LedBitCaption = "{@BitStr}";
    // The LED mode frame's function buttons ("!" the LED number), unset: the language table's text. A
    // literal button takes the copy label by number (text 85) after the class captions.
    TKV610Caption LedFunctionButton;
    // The input and LED frames by numbered texts alone: the input frame and its list load no texts of the
    // language table; set, the LED frame's copy label in place of its class captions, and the LED function
    // dialog's title ("!" the LED) in place of its class captions.
    bool NumberedInputFrame = false;
    TKV610Caption LedCopyLabel;
    TKV610Caption LedFunctionTitle;
    // The LED reset page writes each shared reset register by its control, when changed, not whole.
    bool LedResetByControl = false;
    TKV610DFTable DF;

    // The oscillograph start list; its last item only when the assignment object returns OscillFull
    // names (0: always), that item holding the recording time before its box.
    std::vector<TKV610BitItem> Oscill;
    int OscillFull = 0;
    // A test device's oscillograph list raises this number type's upper limit to TestDevTimeMax.
    const char* TestDevTimeType = nullptr;
    double TestDevTimeMax = 0;
    std::vector<TKV610BitItem> Event;
    std::vector<TKV610BitItem> Alarm;
    // Every user-name mask; the journals name what they show from these (their Log.UserNames).
    QStringList NameMasks;
    std::vector<TKV610NameItem> Names;
};

// The built form of an item: caption, box captions joined by "|", the registers of its data module and
// the names of its boxes.
struct TKV610BuiltItem
{
    QString Caption;
    QString GroupNames;
    QStringList Registers;
    QList<QStringList> Groups;
};

// The tables of the model of a pattern device object; none for another object or none.
const TKV610ModelTables* ModelTablesOf(const QObject* Info);

// Channel numbers are formatted "%.2d" into the names ("!"), the "%" ranges expanded.
TKV610BuiltItem BuildInputItem(const TKV610InputItem& Item, int Channel);
TKV610BuiltItem BuildLedItem(const TKV610ModelTables& Tables, const TKV610BitItem& Item, int Channel);
// A list item: its registers then, in an oscillograph list (TRecord not empty), the recording time.
TKV610BuiltItem BuildBitItem(const TKV610BitItem& Item, const QString& TRecord = QString());
TKV610BuiltItem BuildNameItem(const QStringList& Masks, const TKV610NameItem& Item);
// Drops from the module's boxes each bit past the data of its register, refusing it with "BitNum error"
// (the application's error message) before any control reads it; a register not filled is left alone.
void CheckBoxBits(Tdm* DM);
// Adds Item to List as a data module of the list's channel (its number written "%.2d", as in the names),
// fills its registers and checks its boxes' bits.
void AddBuiltItem(TfrmFunctionLst* List, const TKV610BuiltItem& Item);

// Captions one per box: missing ones empty.
QString BoxCaptions(const QString& Text, int Boxes);

} // namespace KV610Pattern
