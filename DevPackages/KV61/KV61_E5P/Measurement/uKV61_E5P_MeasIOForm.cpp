/*
 * Shows on each input, output or LED tile what that source is assigned to. Init reads the layout,
 * loads the assignment descriptions and hands every register name they need to DBAutoFill. Filling
 * the tiles then takes a text from the type list, from a referenced register, or from the
 * evaluator, which searches the destinations backwards for the source. The evaluator reaches
 * registers only through its RegText callback, which the window's constructor sets. It keeps
 * working state between its own methods (fMeasReg, fRegVals, fDisableScheme), so one evaluation
 * must finish before the next begins.
 */
#include "Measurement/uKV61_E5P_MeasIOForm.h"

#include "Messages.h"

#include "Classes.h"
#include "Exception.h"
#include "ExtCtrls.h"
#include "Graphics.h"
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "MBRegTypeItems.h"
#include "QueryList.h"
#include "SysUtils.h"
#include "TKVRegImage.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TMBTypeInfo.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uKVLib.h"
#include "uKVLibRoutines.h"
#include "uMBLetters.h"

#include <algorithm>

namespace uKV61_E5P_MeasIOForm_impl {

const QString cAsgnLineBreak = QStringLiteral("\r\n");

// Cuts every trailing character with a code of 32 or less, which includes the line breaks added
// after each line. A text made only of breaks becomes empty, and GroupBackAssignStrings relies on
// that to show its "none" text.
QString AsgnTrimRight(QString S)
{
    qsizetype n = S.size();
    while (n > 0 && S[n - 1].unicode() <= 32)
        --n;
    S.truncate(n);
    return S;
}

// The first occurrence of What replaced, case-sensitive.
QString AsgnReplaceFirst(QString S, const QString& What, const QString& With)
{
    const qsizetype at = S.indexOf(What);
    if (at >= 0) S.replace(at, What.size(), With);
    return S;
}

QString AsgnValue(TQueryList* List, const QString& Key)
{
    return List ? List->GetValueByKey(Key, QString()) : QString();
}

int AsgnInt(TQueryList* List, const QString& Key, int Default)
{
    return List ? List->GetIntValueByKey(Key, Default) : Default;
}

// A lone number without a dash is refused, and B is written only on success.
bool AsgnBounds(const QString& Text, TKV61_Bounds& B)
{
    TLongRec r;
    if (!Text.contains(u'-') || !KV61::TryGetBoundsFromStr(r, Text, u'-')) return false;
    B = {r.Lo, r.Hi};
    return true;
}

QList<int> AsgnNumbers(const QString& Text)
{
    QList<int> list;
    for (char b : KV61::ExpandStrToBytes(Text, QStringLiteral(","), QStringLiteral("-")))
        list << int(std::uint8_t(b));
    return list;
}

// The sub-lists of List › Key that are not empty.
QList<TQueryList*> AsgnSubLists(TQueryList* List, const QString& Key)
{
    QList<TQueryList*> lists;
    TQueryList* parent = List ? List->FindItemList(Key, false) : nullptr;
    for (int i = 0; parent && i < parent->Count(); ++i) {
        QString name;
        TQueryList* item = nullptr;
        if (parent->GetQueryListAndName(i, name, item) && item && item->Count() > 0) lists << item;
    }
    return lists;
}

QStringList AsgnLines(TQueryList* List, const QString& Key)
{
    QStringList lines;
    if (TStrings* s = List ? List->FindItemStrings(Key, false, qlNewQueryList) : nullptr)
        for (int i = 0; i < s->Count(); ++i)
            lines << s->Strings(i);
    return lines;
}

} // namespace uKV61_E5P_MeasIOForm_impl

using namespace uKV61_E5P_MeasIOForm_impl;

TKV61_E5X_AssignEvaluator::TKV61_E5X_AssignEvaluator(const QString& FormKey, const QString& Lang, TRules Rules)
    : fFormKey(FormKey), fLang(Lang), fRules(Rules)
{
}

// Mask "A_#" with text "X" gives "A_X". For a mask without the mark, Keep decides between the bare
// text and an empty string, which callers treat as no register.
QString TKV61_E5X_AssignEvaluator::ReplaceHashMark(const QString& Mask, const QString& Text, bool Keep)
{
    if (!Mask.contains(u'#')) return Keep ? Text : QString();
    return AsgnReplaceFirst(Mask, QStringLiteral("#"), Text);
}

QString TKV61_E5X_AssignEvaluator::LangValue(TQueryList* List, const QString& Key) const
{
    TQueryList* texts = List ? List->FindItemList(Key, false) : nullptr;
    return AsgnValue(texts, fLang);
}

QStringList TKV61_E5X_AssignEvaluator::Load(TQueryList* AsgnList)
{
    // A null list or an empty form key is an error, whereas a list without a section for this form
    // simply gives no records and no names.
    if (!AsgnList || fFormKey.isEmpty()) throw Exception(QStringLiteral("Failed to initialize Assignments List"));
    fRecs.clear();
    QStringList names;
    TQueryList* group = AsgnList->FindItemList(fFormKey, false);
    if (!group) return names;
    TQueryList* common = group->FindItemList(QStringLiteral("Common"), false);
    fStrNo = LangValue(common, QStringLiteral("StrNo"));
    for (int i = 0; i < group->Count(); ++i) {
        QString name;
        TQueryList* item = nullptr;
        if (!group->GetQueryListAndName(i, name, item) || !item || name == u"Common") continue;
        // The record is appended first and filled in place, so references to earlier records may
        // become invalid as the list grows.
        fRecs.append(TKV61_Assign_MeasIORec());
        QStringList extra;
        const QStringList own = GetRegNamesFromAsgnList(item, fRecs.last(), extra);
        names << extra << own;
    }
    return names;
}

QStringList TKV61_E5X_AssignEvaluator::GetRegNamesFromAsgnList(TQueryList* List, TKV61_Assign_MeasIORec& R,
                                                               QStringList& Extra)
{
    const QString prefix = QStringLiteral("GetRegNamesFromAsgnList: ");
    if (!AsgnBounds(AsgnValue(List, QStringLiteral("SrcKey")), R.SrcRec))
        throw Exception(prefix + QStringLiteral("Failed to get SrcBounds for ") + fFormKey);
    const QString srcMask = AsgnValue(List, QStringLiteral("SrcMask"));
    if (srcMask.isEmpty()) throw Exception(prefix + QStringLiteral("Failed to get SrcMask for ") + fFormKey);
    // E58 keeps the mask text as it is and leaves SrcArray empty. E5P splits off the listed
    // sources, which later limit the record to those numbers.
    if (fRules == TRules::E58) {
        R.SrcMask = srcMask;
    } else {
        TBytes sources;
        if (!KV61::SplitMaskAndArray(srcMask, R.SrcMask, sources))
            throw Exception(prefix + QStringLiteral("Failed to get SrcMask"));
        for (char b : sources)
            R.SrcArray << int(std::uint8_t(b));
    }
    // Both masks have to be read before CreateAndFillDstNameList runs, because it builds the
    // register names from them.
    R.DstMask = AsgnValue(List, QStringLiteral("DstMask"));
    R.DstExtMask = AsgnValue(List, QStringLiteral("DstExtMask"));
    R.DstName = AsgnValue(List, QStringLiteral("DstName"));
    R.UseDstScheme = R.DstName.contains(u'$');
    if (R.UseDstScheme) {
        CreateAndFillDstNameList(List, R, Extra);
        // Scheme destinations are numbered from 1, so destination D is DstNames[D - 1]. With no
        // names the range is 1 to 0 and the loops over it do nothing.
        R.DstRec = {1, int(R.DstNames.size())};
    } else {
        if (R.DstName.isEmpty()) throw Exception(prefix + QStringLiteral("Failed to get DstName for ") + fFormKey);
        if (!AsgnBounds(AsgnValue(List, QStringLiteral("DstKey")), R.DstRec))
            throw Exception(prefix + QStringLiteral("Failed to get DstBounds for ") + fFormKey);
    }
    if (R.DstMask.isEmpty()) throw Exception(prefix + QStringLiteral("Failed to get DstMask for ") + fFormKey);
    R.DstTranslate = AsgnValue(List, QStringLiteral("DstTranslate"));
    R.DstTransMask = AsgnValue(List, QStringLiteral("DstTransMask"));
    R.DefaultYes = LangValue(List, QStringLiteral("DefaultYes"));
    R.OutputFmt = LangValue(List, QStringLiteral("OutputFmt"));
    if (R.OutputFmt.isEmpty()) R.OutputFmt = QStringLiteral("# - $");
    for (TQueryList* c : AsgnSubLists(List, QStringLiteral("CheckList")))
        R.CheckValRecs << TKV61_CheckValueRec{AsgnValue(c, QStringLiteral("Mask")), AsgnInt(c, QStringLiteral("Value"), 1),
                                              AsgnInt(c, QStringLiteral("EqMask"), 3),
                                              AsgnInt(c, QStringLiteral("AndOper"), 0)};
    // The destination register itself is always checked. This default is added only when the check
    // list has no entry of its own for that mask, so a description can override the value and the
    // comparison.
    if (std::none_of(R.CheckValRecs.begin(), R.CheckValRecs.end(),
                     [&R](const TKV61_CheckValueRec& C) { return C.Mask == R.DstMask; }))
        R.CheckValRecs << TKV61_CheckValueRec{R.DstMask, 1, 3, 0};
    for (TQueryList* a : AsgnSubLists(List, QStringLiteral("Addition")))
        R.AddRecs << TKV61_Add_Assign_Rec{AsgnValue(a, QStringLiteral("AddMask")), LangValue(a, QStringLiteral("AddNo")),
                                          LangValue(a, QStringLiteral("AddYes")), AsgnInt(a, QStringLiteral("IsBinary"), 1),
                                          AsgnInt(a, QStringLiteral("AddBit"), -1), AsgnInt(a, QStringLiteral("AddFirst"), 0),
                                          AsgnInt(a, QStringLiteral("UseDstNames"), 1)};
    R.BackAnswer = AsgnInt(List, QStringLiteral("BackAnswer"), 0);
    R.HiFirst = AsgnInt(List, QStringLiteral("HiFirst"), 0);
    // 255 means that no offset is given and the bit comes from BitNum; any other number is added
    // to the source number.
    R.Offset = AsgnInt(List, QStringLiteral("Offset"), 255);
    R.Bit_Nums = AsgnNumbers(AsgnValue(List, QStringLiteral("BitNum")));
    R.BitNum = R.Bit_Nums.isEmpty() ? 0 : R.Bit_Nums.first();
    R.CompareWith = AsgnInt(List, QStringLiteral("CompareWith"), 1);
    if (fRules == TRules::E5P) {
        // The decode record reads the register of the destination being evaluated.
        R.Decodes.LoadFrom(List->FindItemList(QStringLiteral("Decodes"), false), fLang,
                           [this, HiFirst = R.HiFirst != 0](int Idx, bool AsBit) {
                               QString text;
                               int value = -1;
                               if (AsBit) return RegText && RegText(fMeasReg, Idx, HiFirst, text, value) ? value : 0;
                               if (!RegText || !RegText(fMeasReg, -1, HiFirst, text, value)) return -1;
                               const int lo = Idx & 0xFFFF, hi = Idx >> 16;
                               // For bits 4-5 of value 48 (binary 110000) the shift gives 3 and
                               // the mask 3 keeps it, so text 3 is chosen. An unread register
                               // answers -1 instead, which matches no text.
                               return int((unsigned(value) >> lo) & ((1u << (hi - lo + 1)) - 1));
                           });
    }

    QStringList names;
    if (!R.UseDstScheme) {
        const TKV61_Bounds b = R.DstRec.IsZero() ? R.SrcRec : R.DstRec;
        for (int d = b.Lo; d <= b.Hi; ++d)
            names << DeMaskRegName(R, d, 1);
    }
    // With the scheme switched off, DeMaskRegName puts the plain number into the mask instead of
    // taking it as a position in DstNames. It has to be switched on again before destinations are
    // evaluated.
    fDisableScheme = true;
    for (int i = 0; i < R.AddRecs.size(); ++i) {
        const TKV61_Add_Assign_Rec& a = R.AddRecs[i];
        if (a.UseDstNames && R.UseDstScheme) {
            for (const QString& n : R.DstNames)
                names << ReplaceHashMark(a.AddMask, n, true);
        } else if (!a.UseDstNames) {
            for (int s = R.SrcRec.Lo; s <= R.SrcRec.Hi; ++s)
                names << DeMaskRegName(R, s, 2, i);
        }
    }
    fDisableScheme = false;
    names.removeAll(QString());
    names.sort();
    names.removeDuplicates();
    // Only the other names are sorted and freed of duplicates. The scheme's names stay in front in
    // their own order, since DstNameList is indexed by destination number.
    return R.UseDstScheme ? R.DstNameList + names : names;
}

void TKV61_E5X_AssignEvaluator::CreateAndFillDstNameList(TQueryList* List, TKV61_Assign_MeasIORec& R,
                                                         QStringList& Extra)
{
    R.DstKeys.clear();
    // Collects the character after each "$"; a "$" at the very end has none and is ignored.
    for (qsizetype i = R.DstName.indexOf(u'$'); i >= 0 && i + 1 < R.DstName.size(); i = R.DstName.indexOf(u'$', i + 1))
        R.DstKeys += R.DstName[i + 1];
    TQueryList* names = List->FindItemList(QStringLiteral("DstName"), false);
    TQueryList* scheme = names ? names->FindItemList(R.DstName, false) : nullptr;
    QList<QStringList> parts;
    for (QChar k : R.DstKeys)
        parts << AsgnValue(scheme, QStringLiteral("$") + k).split(u',', Qt::SkipEmptyParts);
    const QStringList except = AsgnLines(scheme, QStringLiteral("DstExcept"));
    const QStringList include = AsgnLines(scheme, QStringLiteral("DstInclude"));
    // A key without values makes the total 0, so nothing is generated and the remainder below
    // never divides by zero.
    qint64 total = parts.isEmpty() ? 0 : 1;
    for (const QStringList& p : parts)
        total *= p.size();
    // Mixed-radix counting, the first key the slowest digit.
    for (qint64 n = 0; n < total; ++n) {
        QString name = R.DstName;
        QStringList chosen;
        qint64 rest = n;
        QList<int> digits(parts.size());
        for (qsizetype k = parts.size() - 1; k >= 0; --k) {
            // With $A = "1,2" and $B = "X,Y", the scheme "$A_$B" gives 1_X, 1_Y, 2_X, 2_Y. For n =
            // 2 the last key takes digit 0 with 1 left over, and the first key takes digit 1: 2_X.
            digits[k] = int(rest % parts[k].size());
            rest /= parts[k].size();
        }
        for (qsizetype k = 0; k < parts.size(); ++k) {
            chosen << parts[k][digits[k]];
            name = AsgnReplaceFirst(name, QStringLiteral("$") + R.DstKeys[k], parts[k][digits[k]]);
        }
        // A non-empty exception list decides alone, and the include list is then not consulted.
        // With neither list every combination is kept.
        if (!except.isEmpty() ? except.contains(name) : (!include.isEmpty() && !include.contains(name))) continue;
        R.DstNames << name;
        if (!R.DstMask.isEmpty()) R.DstNameList << ReplaceHashMark(R.DstMask, name, true);
        // The chosen values are kept beside the name at the same position, for example "2|X", so
        // that TranslatedName can rebuild a readable name from them.
        R.DstInfoList << chosen.join(u'|');
        if (R.DstExtMask.contains(u'#')) Extra << ReplaceHashMark(R.DstExtMask, name, true);
    }
}

// Without a translation the register name itself is shown. Otherwise the stored values are put
// into DstTransMask, and only the key named by DstTranslate goes through Translate: values "2|X",
// mask "$B of $A" and translated key "$B" give the translation of X followed by " of 2".
QString TKV61_E5X_AssignEvaluator::TranslatedName(const TKV61_Assign_MeasIORec& R, int I) const
{
    if (R.DstTranslate.isEmpty() || R.DstTransMask.isEmpty()) return R.DstNameList.value(I);
    const QStringList parts = R.DstInfoList.value(I).split(u'|');
    if (parts.size() != R.DstKeys.size()) return {};
    QString name = R.DstTransMask;
    for (qsizetype k = 0; k < parts.size(); ++k) {
        const QString marker = QStringLiteral("$") + R.DstKeys[k];
        const QString part = marker == R.DstTranslate && Translate ? Translate(parts[k]) : parts[k];
        name = AsgnReplaceFirst(name, marker, part);
    }
    return name;
}

// Kind 0 gives the name to show, 1 the destination register and 2 the name used for additions.
// With a scheme in force, Index is a position counted from 1, and a position outside the list
// gives an empty string. Otherwise the number replaces "!": DstName "KL!" with index 3 and DstMask
// "#_Src" gives "KL3" for kind 0 and "KL3_Src" for kind 1.
QString TKV61_E5X_AssignEvaluator::DeMaskRegName(const TKV61_Assign_MeasIORec& R, int Index, int Kind,
                                                 int AddIndex) const
{
    if (R.UseDstScheme && !fDisableScheme) {
        if (Index < 1 || Index > R.DstNames.size()) return {};
        if (Kind == 0) return TranslatedName(R, Index - 1);
        return Kind == 1 ? R.DstNameList.value(Index - 1) : R.DstNames[Index - 1];
    }
    if (R.UseDstScheme && Kind == 1) return {};
    const QString name =
        AsgnReplaceFirst(R.UseDstScheme ? R.SrcMask : R.DstName, QStringLiteral("!"), QString::number(Index));
    if (Kind == 0) return name;
    const QString addMask = AddIndex >= 0 && AddIndex < R.AddRecs.size() ? R.AddRecs[AddIndex].AddMask : QString();
    return ReplaceHashMark(Kind == 1 ? R.DstMask : addMask, name, false);
}

// Every record may add lines for the source. Only when none does is the "StrNo" text of the common
// section returned.
QString TKV61_E5X_AssignEvaluator::GroupBackAssignStrings(int Source)
{
    QStringList lines;
    for (const TKV61_Assign_MeasIORec& r : fRecs) {
        const QString text = fRules == TRules::E58 ? GetBackAssignStrE58(r, Source) : GetBackAssignStr(r, Source);
        if (!text.isEmpty()) lines << text;
    }
    const QString all = AsgnTrimRight(lines.join(cAsgnLineBreak));
    return all.isEmpty() ? fStrNo : all;
}

QString TKV61_E5X_AssignEvaluator::GetBackAssignStr(const TKV61_Assign_MeasIORec& R, int Source)
{
    int srcIndex = -1;
    // Without a source list every number within the bounds is accepted. With one, the position of
    // the source in it also selects its bit below.
    if (!R.SrcArray.isEmpty()) {
        srcIndex = int(R.SrcArray.indexOf(Source));
        if (srcIndex < 0) return {};
    }
    if (Source < R.SrcRec.Lo || Source > R.SrcRec.Hi || R.BackAnswer != 1) return {};
    const QString t = fFormKey + QString::number(Source);
    // A source listed beyond the bit list takes the record's bit.
    const int b = R.Offset != 255 ? Source + R.Offset
                                  : (srcIndex >= 0 && srcIndex < R.Bit_Nums.size() ? R.Bit_Nums[srcIndex] : R.BitNum);
    if (b < 0) return {};
    fRegVals.clear();
    QString res;
    // Zero bounds mean that each source has just one destination, the one with its own number.
    const TKV61_Bounds dst = R.DstRec.IsZero() ? TKV61_Bounds{Source, Source} : R.DstRec;
    for (int d = dst.Lo; d <= dst.Hi; ++d) {
        if (!R.Decodes.Empty()) {
            // The decode callback reads the register named by fMeasReg, so the name must be set
            // before the texts are collected. The read that follows only tests that the register
            // is available.
            fMeasReg = DeMaskRegName(R, d, 1);
            QString text;
            int value = -1;
            if (RegText && RegText(fMeasReg, -1, R.HiFirst != 0, text, value)) {
                const QString decoded = R.Decodes.CollectLangValues();
                if (!decoded.isEmpty()) res += decoded + cAsgnLineBreak;
            }
        } else if (VerifyDataWithCheckValues(R, d, b, t) == 0) {
            const QString n = DeMaskRegName(R, d, 0);
            const QString s = GetBackAdditionStr(R, Source, d, true, b);
            // DefaultYes serves a destination without addition text. If there is addition text, or
            // DefaultYes yields nothing, OutputFmt is used. The arguments differ between the two:
            // DefaultYes gets source and name, OutputFmt gets addition, name and source.
            QString line = s.isEmpty() ? KV61::ApplyFormatStr(R.DefaultYes, t, n, QString()) : QString();
            if (line.isEmpty()) line = KV61::ApplyFormatStr(R.OutputFmt, s, n, t);
            res += line + cAsgnLineBreak;
        }
    }
    return AsgnTrimRight(res);
}

QString TKV61_E5X_AssignEvaluator::GetBackAssignStrE58(const TKV61_Assign_MeasIORec& R, int Source)
{
    // Here only BackAnswer can rule a record out before its destinations are checked. The source
    // number matters through its bit and through the name the registers are compared with.
    if (R.BackAnswer != 1) return {};
    const int b = R.Offset == 255 ? R.BitNum : Source + R.Offset;
    const QString t = fFormKey + QString::number(Source);
    fRegVals.clear();
    QStringList lines;
    for (int d = R.DstRec.Lo; d <= R.DstRec.Hi; ++d) {
        if (VerifyDataWithCheckValues(R, d, b, t) != 0) continue;
        const QString n = DeMaskRegName(R, d, 0);
        const QString s = GetBackAdditionStr(R, Source, d, true, b);
        lines << (s.isEmpty() ? n : n + QStringLiteral(" - ") + s);
    }
    return AsgnTrimRight(lines.join(cAsgnLineBreak));
}

// Returns how many checks failed, so 0 means that destination D is assigned to the source named T.
// All checks run even after a failure, and each leaves what it read in fRegVals.
int TKV61_E5X_AssignEvaluator::VerifyDataWithCheckValues(const TKV61_Assign_MeasIORec& R, int D, int B,
                                                         const QString& T)
{
    int failed = 0;
    fRegVals.resize(R.CheckValRecs.size());
    for (qsizetype i = 0; i < R.CheckValRecs.size(); ++i) {
        const TKV61_CheckValueRec& c = R.CheckValRecs[i];
        TKV61_RegValueRec& v = fRegVals[i];
        v = TKV61_RegValueRec();
        const QString name = !R.DstNames.isEmpty() ? R.DstNames.value(D - 1)
                                                   : AsgnReplaceFirst(R.DstName, QStringLiteral("!"), QString::number(D));
        v.RegName = ReplaceHashMark(c.Mask, name, false);
        const bool read = !v.RegName.isEmpty() && RegText && RegText(v.RegName, B, R.HiFirst != 0, v.SVal, v.IVal);
        // Bit 1 marks that the text equals the source name, bit 2 that the number equals the
        // expected value.
        if (read) v.Equal = (v.SVal == T ? 1 : 0) | (v.IVal == c.Value ? 2 : 0);
        // EqMask 0 accepts anything, even an unread register. With AndOper 0 either match is
        // enough; otherwise the match must be one that EqMask names. Text "DI5" for source DI5
        // with a wrong number gives Equal 1: with EqMask 2 it passes under AndOper 0 and fails
        // under AndOper 1.
        const bool holds = c.EqMask == 0 || (read && v.Equal != 0 && (c.AndOper == 0 || (c.EqMask & v.Equal) != 0));
        if (!holds) ++failed;
    }
    return failed;
}

QString TKV61_E5X_AssignEvaluator::GetBackAdditionStr(const TKV61_Assign_MeasIORec& R, int Source, int D, bool All,
                                                      int B)
{
    if (R.AddRecs.isEmpty()) return {};
    // Makes DeMaskRegName work with plain numbers for the E58 branch. The loop leaves only by
    // continue or break, so the reset at the end is always reached.
    fDisableScheme = true;
    QStringList texts;
    for (int i = 0; i < R.AddRecs.size(); ++i) {
        const TKV61_Add_Assign_Rec& a = R.AddRecs[i];
        QString regName;
        if (fRules == TRules::E58) {
            regName = DeMaskRegName(R, R.UseDstScheme ? Source : D, 2, i);
        } else if (a.UseDstNames) {
            if (R.DstNames.isEmpty()) continue;
            regName = ReplaceHashMark(a.AddMask, R.DstNames.value(D - 1), false);
        } else {
            const QString name = AsgnReplaceFirst(R.SrcMask, QStringLiteral("!"), QString::number(R.UseDstScheme ? Source : D));
            regName = ReplaceHashMark(a.AddMask, name, false);
        }
        // Under the E5P rules -2 stands for the bit the assignment was checked at, while other
        // negative values read the whole register. Under E58 a negative bit skips the addition.
        const int bit = a.AddBit == -2 && fRules == TRules::E5P ? B : a.AddBit;
        if (fRules == TRules::E58 && bit < 0) continue;
        QString text;
        int value = -1;
        const bool read = RegText && RegText(regName, bit, a.AddFirst != 0, text, value);
        // A failed single-bit read drops the addition. A failed whole-register read goes on with
        // value -1, so a binary addition then shows AddNo unless CompareWith is -1.
        if (!read && bit >= 0) continue;
        if (a.IsBinary != 0) {
            const QString shown = value == R.CompareWith ? a.AddYes : a.AddNo;
            // Under E5P the text "@Result" is a marker that keeps the text read from the register
            // instead of replacing it.
            if (fRules == TRules::E58 || shown != u"@Result") text = shown;
        }
        if (text.isEmpty()) continue;
        texts << text;
        if (!All) break;
    }
    fDisableScheme = false;
    return texts.join(u';');
}

// ---------------------------------------------------------------------------------------------------
// Layout

namespace uKV61_E5P_MeasIOForm_impl {

// Takes the first line found at the backslash-separated path. A missing path or a text that is no
// number gives 0, which AddPanel treats as "keep the tile's font size".
int PathInt(TQueryList* List, const QString& Path)
{
    TStrings* s = List ? List->FindItemsByPath(Path, u'\\', false) : nullptr;
    bool ok = false;
    const int v = s && s->Count() > 0 ? s->Strings(0).trimmed().toInt(&ok) : 0;
    return ok ? v : 0;
}

} // namespace uKV61_E5P_MeasIOForm_impl

void TKV61_Layout_MeasIORec::ReadFrom(TQueryList* List)
{
    *this = TKV61_Layout_MeasIORec();
    // The record has just been reset to its defaults, so nothing survives from an earlier layout.
    // A null List reads as empty values and ends in the ImageClass exception below.
    TargetKey = AsgnValue(List, QStringLiteral("Target"));
    RegNameMask = AsgnValue(List, QStringLiteral("RegMask"));
    BitRegName = AsgnValue(List, QStringLiteral("BitRegName"));
    PnlWidth = AsgnInt(List, QStringLiteral("PnlWidth"), 0);
    PnlHeight = AsgnInt(List, QStringLiteral("PnlHeight"), 0);
    PnlCount = AsgnInt(List, QStringLiteral("PnlCount"), 0);
    RowCount = AsgnInt(List, QStringLiteral("RowCount"), 0);
    ExtCount = AsgnInt(List, QStringLiteral("ExtCount"), 0);
    if (ExtCount > 0) {
        // List can be used directly here, because a positive ExtCount can only have come from a
        // list that exists.
        TQueryList* extra = List->FindItemList(QStringLiteral("ExtraBits"), false);
        ExtraBits = {AsgnValue(extra, QStringLiteral("Name")), AsgnInt(extra, QStringLiteral("Start"), 0)};
    }
    TitleFontSize = PathInt(List, QStringLiteral("Title\\Font\\Size"));
    MemoFontSize = PathInt(List, QStringLiteral("Memo\\Font\\Size"));
    ImageClassName = AsgnValue(List, QStringLiteral("ImageClass"));
    const TClass cls = ImageClassName.isEmpty() ? nullptr : GetClass(ImageClassName);
    // The class is checked when the layout loads, so a wrong name stops Init instead of showing up
    // later when a tile creates its picture.
    if (!cls || !ClassInheritsFrom(cls, &TKVRegImage::staticMetaObject))
        throw Exception(QStringLiteral("ImageClass not found: ") + ImageClassName);
    RegImageClass = [cls](QObject* AOwner) { return qobject_cast<TKVRegImage*>(CreateComponent(cls, AOwner)); };
}

// ---------------------------------------------------------------------------------------------------
// The windows

TKV61_E5P_MeasIOForm::TKV61_E5P_MeasIOForm(QObject* AOwner, const QString& FormKey, TRules Rules)
    : TKV61_MeasIOForm(AOwner), fFormKey(FormKey)
{
    // "Ru" is only the starting language; Init replaces it when KVLib names another one.
    fAsgn = std::make_unique<TKV61_E5X_AssignEvaluator>(FormKey, QStringLiteral("Ru"), Rules);
    fAsgn->RegText = [this](const QString& Name, int Bit, bool HiFirst, QString& Text, int& Value) {
        const TMBReg* reg = ReadReg(Name);
        if (!reg) return false;
        // A bit number asks for the text and value of that bit. A negative one asks for the whole
        // register, limited to its first four bytes to fit the int: bytes 1 and 2 give 1 * 256 + 2
        // = 258.
        if (Bit >= 0) {
            Text = KV61::GetStrValueByReg(reg, Bit, HiFirst, &Value);
            return true;
        }
        // The whole register: its bytes as the relay sends them, high first (a bit register has no value
        // text of its own).
        Value = 0;
        for (char b : reg->DataAr().left(4))
            Value = Value << 8 | std::uint8_t(b);
        Text = QString::number(Value);
        return true;
    };
    fAsgn->Translate = [this](const QString& Text) { return GetTranslation(Text); };
}

TKV61_E5P_MeasIOForm::~TKV61_E5P_MeasIOForm() = default;

// An unknown or empty name gives nullptr, which callers treat as an unread register. DBLetter
// itself must already exist.
const TMBReg* TKV61_E5P_MeasIOForm::ReadReg(const QString& Name) const
{
    TMBReg* reg = nullptr;
    if (Name.isEmpty() || !DBLetter->Regs() || !DBLetter->Regs()->TryGetRegByName(Name, reg)) return nullptr;
    return reg;
}

void TKV61_E5P_MeasIOForm::Init(TKV61Common_Info* Info, KV61::TKV61_TargetsList* SourceTargets,
                                TQueryList* LayoutList, TQueryList* AsgnList)
{
    if (!LayoutList || fFormKey.isEmpty()) throw Exception(QStringLiteral("Failed to initialize MeasIOForm"));
    // The layout comes first because the family Init takes its target key and masks from it.
    LayoutRec.ReadFrom(LayoutList->FindItemList(fFormKey, false));
    // The language has to be set before the assignments load, since their texts are picked in that
    // language during loading.
    if (KVLib && !KVLib->LangIdent().isEmpty()) fAsgn->SetLang(KVLib->LangIdent());
    TKV61_MeasIOForm::Init(Info, SourceTargets, LayoutRec.TargetKey, LayoutRec.RegNameMask, LayoutRec.BitRegName);
    QStringList names;
    fAsgnTypeList = nullptr;
    if (Info && Info->GetTypeInfo())
        fAsgnTypeList = dynamic_cast<TMBRegTypeList*>(
            DBAutoFill->LoadType(rtList, fFormKey + QStringLiteral("_Assign"), Info->GetTypeInfo()));
    GetRegNamesFromTypeList(names);
    // Collecting the inputs' names reads every blocking register's row: the diagnostic log stays quiet.
    const bool quiet = fFormKey == u"DI";
    if (quiet) SetLogDisabled(true);
    try {
        names << fAsgn->Load(AsgnList);
    } catch (...) {
        // The log is switched on again before the exception passes on; otherwise a bad description
        // would leave it silent.
        if (quiet) SetLogDisabled(false);
        throw;
    }
    if (quiet) SetLogDisabled(false);
    // Names already listed are skipped, so a register wanted by several records is entered once.
    // The list must be complete before FillRegs runs.
    for (const QString& n : names)
        if (DBAutoFill->RegNameList()->IndexOf(n) < 0) DBAutoFill->RegNameList()->Add(n);
    DBAutoFill->FillRegs();
    FirstActive();
}

QStringList TKV61_E5P_MeasIOForm::ReadList() const
{
    QStringList names;
    for (int i = 0; i < DBAutoFill->RegNameList()->Count(); ++i)
        names << DBAutoFill->RegNameList()->Strings(i);
    return names;
}

void TKV61_E5P_MeasIOForm::AddPanelsDef()
{
    const TKV61_Layout_MeasIORec& l = LayoutRec;
    // All three sizes must be positive for the layout to apply; otherwise the family's default
    // panels are made. Extra tiles follow the regular ones.
    if (l.PnlWidth > 0 && l.PnlHeight > 0 && l.PnlCount > 0)
        AddPanels(l.PnlWidth, l.PnlHeight, l.PnlCount + std::max(0, l.ExtCount));
    else
        TKV61_MeasIOForm::AddPanelsDef();
}

void TKV61_E5P_MeasIOForm::SetClientSizeDef(int Count)
{
    SetClientSize(Count, LayoutRec.RowCount > 0 ? LayoutRec.RowCount : 1);
}

QString TKV61_E5P_MeasIOForm::GetBitRegName(int Index)
{
    const TKV61_Layout_MeasIORec& l = LayoutRec;
    // Tiles past PnlCount read the bits of another register. With 16 panels, 2 extra ones and
    // Start 0, tile 17 gives bit 0 and tile 18 bit 1, while tile 19 is out of range and throws.
    if (Index <= l.PnlCount || l.PnlCount <= 0) return TKV61_MeasIOForm::GetBitRegName(Index);
    if (l.ExtCount <= 0) throw Exception(QStringLiteral("GetBitRegName: Zero ExtCount is unacceptable"));
    if (Index - l.PnlCount - 1 >= l.ExtCount)
        throw Exception(QStringLiteral("GetBitRegName: ExtraBits Index is out of range"));
    return QStringLiteral("%1[%2]").arg(l.ExtraBits.Name).arg(Index - l.PnlCount + l.ExtraBits.Start - 1);
}

TPanel* TKV61_E5P_MeasIOForm::AddPanel(int Index)
{
    TPanel* panel = TKV61_MeasIOForm::AddPanel(Index);
    if (TKV61_frmMeasIO* tile = GetMeasIO(panel)) {
        if (LayoutRec.TitleFontSize > 0) tile->GetTitleFont()->SetSize(LayoutRec.TitleFontSize);
        if (LayoutRec.MemoFontSize > 0) tile->GetMemoFont()->SetSize(LayoutRec.MemoFontSize);
    }
    return panel;
}

void TKV61_E5P_MeasIOForm::PostUpdateStatusMessage()
{
    // The message is queued, so the status update runs after the current handler has returned.
    PostMessage(this, WM_UPDATE_STATUS);
}

TKV61_frmMeasIO* TKV61_E5P_MeasIOForm::Tile(int Key) const
{
    // Keys count from 1 and panels from 0.
    return GetMeasIO(GetPanel(Key - 1));
}

void TKV61_E5P_MeasIOForm::GetRegNamesFromTypeList(QStringList& Names)
{
    if (!fAsgnTypeList) return;
    const TTypeDictionary& lines = fAsgnTypeList->Dictionary();
    for (int i = 0; i < lines.Count(); ++i) {
        QString value = lines.ValueFromIndex(i);
        if (!value.startsWith(u'@')) continue;
        value = value.mid(1).section(u'|', 0, 0);
        Names << AsgnReplaceFirst(value, QStringLiteral("!"), lines.Names(i));
    }
}

void TKV61_E5P_MeasIOForm::FillTargetsFromTypeList()
{
    for (int key = 1; key <= PanelCount(); ++key) {
        TKV61_frmMeasIO* tile = Tile(key);
        if (!tile) continue;
        SetColorForMeasIO(tile, key);
        const QString value = fAsgnTypeList ? fAsgnTypeList->GetValue(key) : QString();
        QString text;
        // An empty line leaves the answer to the evaluator, "@" leads to a register reference, and
        // anything else is shown as it stands.
        if (value.isEmpty())
            text = GetTextByRegName(QString(), key);
        else if (value.startsWith(u'@'))
            text = GetTextByRegName(value.mid(1), key);
        else
            text = value;
        tile->SetMemoText(text);
    }
}

QString TKV61_E5P_MeasIOForm::GetTextByRegName(const QString& Ref, int Key)
{
    if (Ref.isEmpty()) return fAsgn->GroupBackAssignStrings(Key);
    const qsizetype bar = Ref.indexOf(u'|');
    // The reference must have a name before the first bar and something after it, or the text
    // stays empty. "DI!_Fn|3|1" with key 5 reads bit 3 of DI5_Fn, high byte first; a bit that is
    // no number becomes -1.
    if (bar <= 0 || bar + 1 >= Ref.size()) return {};
    const QStringList parts = Ref.split(u'|');
    bool ok = false;
    const int bit = parts.value(1).toInt(&ok);
    const TMBReg* reg = ReadReg(AsgnReplaceFirst(parts[0], QStringLiteral("!"), QString::number(Key)));
    return reg ? KV61::GetStrValueByReg(reg, ok ? bit : -1, parts.value(2).toInt() != 0) : QString();
}

TKV61_E5P_DI_MeasIOForm::TKV61_E5P_DI_MeasIOForm(QObject* AOwner, TRules Rules)
    : TKV61_E5P_MeasIOForm(AOwner, QStringLiteral("DI"), Rules)
{
    SetCaption(QStringLiteral("DI"));
}

TKV61_E5P_KL_MeasIOForm::TKV61_E5P_KL_MeasIOForm(QObject* AOwner, TRules Rules)
    : TKV61_E5P_MeasIOForm(AOwner, QStringLiteral("KL"), Rules)
{
    SetCaption(QStringLiteral("KL"));
}

TKV61_E5P_VD_MeasIOForm::TKV61_E5P_VD_MeasIOForm(QObject* AOwner, TRules Rules)
    : TKV61_E5P_MeasIOForm(AOwner, QStringLiteral("VD"), Rules)
{
    SetCaption(QStringLiteral("VD"));
}

void TKV61_E5P_VD_MeasIOForm::GetRegNamesFromTypeList(QStringList& Names)
{
    TKV61_E5P_MeasIOForm::GetRegNamesFromTypeList(Names);
    // These two registers appear in no type line, so they are added by hand to be read along with
    // the assignments.
    Names << QStringLiteral("VD_Colors") << QStringLiteral("VD_Status");
}

void TKV61_E5P_VD_MeasIOForm::FirstActive()
{
    // Pictures and mid-state rules by position; a layout with fewer tiles leaves the missing ones alone.
    const auto bit = [this](const char* Reg, int Bit) {
        // Reg and Bit are copied, because the callback outlives this function. The size test makes
        // a register too short for the bit answer false instead of being read past its end.
        return [this, Reg, Bit](QObject*) {
            const TMBReg* r = ReadReg(QString::fromLatin1(Reg));
            return r && r->DataAr().size() * 8 > Bit && KV61::GetBitValueFromReg(r, Bit, false) != 0;
        };
    };
    for (int p = 0; p < PanelCount(); ++p) {
        TKV61_frmMeasIO* tile = Tile(p + 1);
        if (!tile || !tile->VD_Image) continue;
        TKVRegImage* lamp = tile->VD_Image;
        // Positions count from 0, so 7 is the tile with key 8. The other lamps below 16 are green
        // when on, with red as the mid-state picture chosen by their own bit in VD_Colors.
        if (p < 16 && p != 7) {
            lamp->SetOffResourceName(QStringLiteral("LedOff"));
            lamp->SetOnResourceName(QStringLiteral("LedGreen"));
            tile->SetMidStateParams(QStringLiteral("LedRed"), true, true, QString(), bit("VD_Colors", p), -1);
        } else if (p == 7) {
            lamp->SetOffResourceName(QStringLiteral("LedOff"));
            lamp->SetOnResourceName(QStringLiteral("LedRed"));
            tile->SetMidStateParams(QStringLiteral("LedGreen"), true, true, QString(), [this](QObject*) {
                const TMBReg* r = ReadReg(QStringLiteral("HV_State"));
                return r && r->DataAr().size() > 1 && r->DataAr()[1] != 0;
            }, -1);
        } else if (p == 16 || p == 17) {
            lamp->SetOffResourceName(QStringLiteral("LedOff"));
            // Off and on use the same dark picture, so only the mid state can light these two: red
            // by bit 1 of HV_State, green by bit 0.
            lamp->SetOnResourceName(QStringLiteral("LedOff"));
            tile->SetMidStateParams(p == 16 ? QStringLiteral("LedRed") : QStringLiteral("LedGreen"), true, true,
                                    QString(), bit("HV_State", p == 16 ? 1 : 0), -1);
        }
    }
}

void TKV61_E5P_VD_MeasIOForm::ProcessRegsAfterRead()
{
    const TMBReg* status = ReadReg(QStringLiteral("VD_Status"));
    // VDStatus is refreshed before the family processing, since SetColorForMeasIO reads it. NoInt
    // becomes 0, because its bits would otherwise count as enabled lamps.
    VDStatus = status ? status->ValueInt() : 0;
    if (VDStatus == TRegValue::NoInt) VDStatus = 0;
    TKV61_E5P_MeasIOForm::ProcessRegsAfterRead();
}

void TKV61_E5P_VD_MeasIOForm::SetColorForMeasIO(TKV61_frmMeasIO* Tile, int Key)
{
    // Keys 8, 17 and 18 are always enabled. The others follow bit Key - 1, so a status of 5
    // enables keys 1 and 3. The limit of 31 keeps the shift within the int.
    const bool enabled = Key == 8 || Key == 17 || Key == 18 || (Key >= 1 && Key <= 31 && ((VDStatus >> (Key - 1)) & 1));
    Tile->SetIOEnable(enabled);
}
