#pragma once

// What is assigned to what: for every output relay (KL), LED (VD) and discrete input (DI) the protection
// functions driving it, and for every function the outputs it drives. The list is a tree
// target -> index -> mode lists -> entries (or target -> index -> entries), an entry being the source,
// the destination and the channel joined by "@". Device packages fill it themselves or through the
// assignment detector and show it in the lines of their display components.

#include "KV61/KV61Forms/Units/uKV61_Types.h"
#include "KV61/KV61Forms/Units/uRegsListContainer.h"

#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QObject;
class TMBLetterAutoFill;
class TStrings;
class TStringList;

namespace KV61 {

enum TTargetLink
{
    tlKL,
    tlVD
};

// Bit numbers of a function's work bits, per link and per function, for the device packages.
using TWorkBitNumbers = std::array<std::uint8_t, 2>;
using TLinkWorkBitNumbers = std::array<std::uint8_t, 4>;
using TFuncLinkWorkBitNumbers = std::array<std::uint8_t, 8>;

using TTranslationFunc = std::function<QString(const QString& S)>;
using IntValueByNameFunc = std::function<int(const QString& AName)>;
using StrValueByNameAndIDFunc = std::function<QString(const QString& AName, int ID)>;
// (Target, Link, Mode, Channel, Index, Mask, Text, BitNumbers): the last three are answers.
using TGetLinkWorkBitNumbers =
    std::function<void(const QString& Target, TTargetLink Link, TTargetFuncMode Mode, int Channel, int Index,
                       QString& Mask, QString& Text, TWorkBitNumbers& BitNumbers)>;
// The display component of a target and an index ("" for the index "0"), or nullptr.
using TGetTargetCompFunc = std::function<QObject*(const QString& Target, const QString& Index)>;
// The style of an entry shown in a rich edit: -1 plain line, 0 italic, 1 bold.
using TTargetFormatFunc = std::function<int(const QString& NameAndIndex)>;

class TKV61_TargetsList : public TKV61_QueryGroupList
{
public:
    TKV61_TargetsList();
    ~TKV61_TargetsList() override;

    TGetLinkWorkBitNumbers GetLinkWorkBitNumbers;

    // The device package's own fill: target items first, then the list.
    virtual void FillTargetItems() {}
    virtual void FillTargetsList() {}

    // FillTargetItems, then each function given replaces the stored one; a letter given replaces the
    // stored letter.
    void SetWorkingFields(const TTranslationFunc& ATransFunc, const IntValueByNameFunc& ARegValueFunc,
                          TMBLetterAutoFill* ALetter, const StrValueByNameAndIDFunc& AStrValueFunc);

    QString GetTranslation(const QString& S) const;
    // "<" + the translation of "Unassigned" + ">".
    QString UnassignedTranslation() const;
    // The value of the item Target|Enable as an integer; -1 when absent or not a number.
    int GetWorkEnabledValue(const QString& Target);

    // The entries of index AIndex of target ATarget into Lines (cleared first): the mode lists named
    // AMode (every mode for "") except "Enable", or the entries themselves.
    void SaveTargetInLines(const QString& ATarget, const QString& AIndex, const QString& AMode, TStrings* Lines);
    // Every target and index into the lines of its display component: with GetCompFunc the function
    // finds it, without it the component of AOwner named Format(TargetCompMask, [target, index]).
    void ShowTargetsInLines(QObject* AOwner, const QString& TargetCompMask, const TGetTargetCompFunc& GetCompFunc,
                            const TTargetFormatFunc& FormatFunc);
    // GroupList gets, per output kind and number, the functions driving it: Keys is a comma text of
    // "kind=max number" pairs; a pair without both parts is skipped.
    void TransposeTargets(TQueryGroupList* GroupList, const QString& Keys);
    void TransposeTargets(TQueryGroupList* GroupList, const TStrings* Keys);

    TStringList* TargetItems() const { return fTargetItems.get(); }
    TMBLetterAutoFill* Letter() const;
    int RegValue(const QString& Name) const { return fRegValueFunc ? fRegValueFunc(Name) : 0; }
    QString StrValue(const QString& Name, int ID) const { return fStrValueFunc ? fStrValueFunc(Name, ID) : QString(); }

private:
    // Lines of Index (mode lists or entries) written through the family's entry formatting.
    void WriteIndexLines(TQueryList* Index, const QString& AMode, QObject* Component, TStrings* Lines,
                         const TTargetFormatFunc& FormatFunc);
    QObject* DefaultComponent(QObject* AOwner, const QString& Target, const QString& Index) const;

    QString fCompMask;
    std::unique_ptr<TStringList> fTargetItems;
    TTranslationFunc fTransFunc;
    IntValueByNameFunc fRegValueFunc;
    StrValueByNameAndIDFunc fStrValueFunc;
    QPointer<QObject> fLetter;
};

// The Lines of a display component, found through its published property; nullptr without one.
TStrings* LinesOfComponent(QObject* Component);

} // namespace KV61
