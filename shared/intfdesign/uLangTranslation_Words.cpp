/*
 * Fills the word dictionary from the translation file, indexes that file by source text, and uses
 * both to translate the page-item lines. ForEachDataLine feeds the two dictionary fillers and
 * BuildTransList, which stores each source text in FTrList with its line number. TranslateLine
 * strips the number format from a text, looks the rest up in FTrList and the dictionary, and puts
 * the format back. GetTranslatedLines applies it to the page items, so FTrList and the dictionary
 * have to be filled before it runs. A numbered title is marked by a trailing "#" throughout.
 */
#include "uLangTranslation.h"

#include "Format.h"
#include "SysUtils.h"
#include "TDataSet.h"
#include "TDialogUtils.h"
#include "TEncoding.h"
#include "TFDConnection.h"
#include "TField.h"
#include "TSavepoint.h"
#include "TStrings.h"
#include "uDFMTreeBuilder.h"
#include "uDetectUtils.h"
#include "uRegExpUtils.h"
#include "uTranslator.h"
#include "udmData.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <functional>

namespace uLangTranslation_Words_impl {

// The number tokens every dictionary starts with, per language in the order Ru, Ua, En.
const std::array<std::array<const char*, 3>, 4> cTokenWords = {{
    {"<>", "<>", "<>"},
    {"от", "від", "from"},
    {"до", "до", "to"},
    {"с шагом", "крок", "step"},
}};
// Same order as the columns of cTokenWords: one index reads both.
const std::array<const char*, 3> cTokenLangs = {"Ru", "Ua", "En"};

QString Dequoted(const QString& S)
{
    // The length check keeps a lone quote, which is both first and last character, from being cut.
    if (S.size() >= 2 && S.front() == u'"' && S.back() == u'"') return S.mid(1, S.size() - 2);
    return S;
}

bool IsIntegerText(const QString& S)
{
    int v = 0;
    return TryStrToInt(S, v);
}

bool FirstIsUpper(const QString& S)
{
    // A character without case equals its own upper case, so a text such as "5 A" counts as upper.
    return !S.isEmpty() && S.front() == S.front().toUpper();
}

QString WithFirstCase(const QString& S, bool Upper)
{
    if (S.isEmpty()) return S;
    return (Upper ? S.left(1).toUpper() : S.left(1).toLower()) + S.mid(1);
}

// The page-item line's text: field 8, trimmed, cut before its first backquote.
QString ItemText(const QStringList& Fields)
{
    QString t = Fields.value(8).trimmed();
    const int q = t.indexOf(u'`');
    return q >= 0 ? t.left(q) : t;
}

// Work on the language database in one transaction, for speed. What was written before an error
// stays written, as the word table's records already hold it.
void InOneTransaction(TFDConnection* Con, const std::function<void()>& Work)
{
    // Without a connection the work still runs, just outside any transaction.
    if (!Con) {
        Work();
        return;
    }
    TSavepoint savepoint(Con);
    try {
        Work();
    } catch (...) {
        savepoint.Commit();
        throw;
    }
    savepoint.Commit();
}

} // namespace uLangTranslation_Words_impl

namespace IntfDesign {

int GetRegNumTitleStart(const QString& Title, int LangID)
{
    // LangID counts from 1, the word table's language index from 0.
    return uDetectUtils_detail::NumTitleStart(Title, cPreWords, LangID - 1, QString(), false);
}

bool IsNumTitle(QString& Title, int LangID)
{
    if (LangID == 0) {
        if (!Title.endsWith(u'#')) return false;
        Title.chop(1);
        return true;
    }
    QString t = Title;
    t.replace(QLatin1String("\\n"), QLatin1String("  ")); // positions stay the same
    const int p = GetRegNumTitleStart(t, LangID);
    // 0 means no number range and 1 would leave an empty title. A position of 14 keeps the first
    // 13 characters. Title is assigned only on success, and then holds two spaces wherever it had
    // "\n".
    if (p < 2) return false;
    Title = t.left(p - 1);
    return true;
}

// ================================================================ lookups

bool TLangTranslation::FindTranslation(QString& W, int LangIdx, bool UseNumTitle)
{
    using namespace uLangTranslation_Words_impl;
    if (W.isEmpty() || !FWords) return false;
    if (LangIdx == 0) LangIdx = FLangIdx;
    if (LangIdx < 1 || LangIdx > FLangIDList->Count()) return false;
    // Taken before the lookup, because the stored wording is later given the first-letter case of
    // the text asked for.
    const bool upper = FirstIsUpper(W);
    int id = 0;
    if (!FTranslator->FindTransWord(W, id, UseNumTitle)) return false;
    QString t;
    if (FTranslator->FindUnicsWord(t, id, LangIdx)) {
        W = t; // the special wording is used exactly as stored
        return true;
    }
    // No record is searched for here: the field is read from the record FWords stands on after
    // FindTransWord, so nothing may move FWords in between.
    const TField* f = FWords->FindField(FLangIDList->Strings(LangIdx - 1));
    t = f ? f->AsString() : QString();
    if (t.isEmpty()) return false;
    W = WithFirstCase(t, upper);
    return true;
}

bool TLangTranslation::FindTranslationWithSplit(QString& W, int LangIdx, bool UseNumTitle)
{
    if (FindTranslation(W, LangIdx, UseNumTitle)) return true;
    int failed = 0;
    // The callback translates each piece in place, and the pieces come back joined with their
    // delimiters. Pieces are looked up as plain words, even when the whole text was tried as a
    // numbered title.
    const QString joined = ProcessWithLatDigitDelims(W, [&](QString& piece) {
        if (piece.isEmpty()) return;
        if (!FindTranslation(piece, LangIdx, false)) ++failed;
    });
    // All or nothing: with two pieces known and one unknown, failed is 1 and the half-translated
    // join is dropped.
    if (failed > 0) return false;
    W = joined;
    return true;
}

bool TLangTranslation::FindTranslationWithSplitEx(QString& W, int LangIdx, bool UseNumTitle,
                                                  const QString& Pattern, bool CheckForMismatch)
{
    if (FindTranslation(W, LangIdx, UseNumTitle)) return true;
    int failed = 0;
    const QString joined = ProcessWithPattern(W, Pattern, [&](QString& piece) {
        if (piece.isEmpty()) return;
        if (!FindTranslation(piece, LangIdx, false)) ++failed;
    });
    // Without CheckForMismatch a partly translated text is accepted, and the result is true even
    // when no piece was found.
    if (CheckForMismatch && failed > 0) return false;
    W = joined;
    return true;
}

// ================================================================ filling the dictionary

void TLangTranslation::ForEachDataLine(int FirstCol,
                                       const std::function<void(QStringList& A, int Line)>& Handler)
{
    TStrings* trans = FFiles[lfTrans].get();
    const int count = trans->Count();
    Progress(-(count - FStartLine));
    for (int i = FStartLine; i < count; ++i) {
        // Trimmed first: a line that begins with TAB loses its empty first column.
        QStringList a = trans->Strings(i).trimmed().split(u'\t');
        if (FirstCol > 0) a = a.mid(FirstCol);
        // A line with no columns left after the cut is skipped, so handlers may read a[0]
        // unchecked. Progress counts it all the same.
        if (!a.isEmpty() && !(a.size() == 1 && a[0].isEmpty())) Handler(a, i);
        Progress(i - FStartLine + 1);
    }
}

int TLangTranslation::AddTranslatedWordsToDB()
{
    using namespace uLangTranslation_Words_impl;
    if (!FWords) return 0;
    FTranslator->AssignLangList(FLangIDList.get());
    int count = 0;
    InOneTransaction(dmData ? dmData->LangCon : nullptr, [&] {
        // Only an empty word table gets the number tokens; later runs find records and go straight
        // to the file.
        if (FWords->RecordCount() == 0) {
            for (const auto& token : cTokenWords) {
                TStringDynArray a;
                for (int j = 0; j < FLangIDList->Count(); ++j) {
                    QString text;
                    for (size_t k = 0; k < cTokenLangs.size(); ++k)
                        if (FLangIDList->Strings(j).compare(QLatin1String(cTokenLangs[k]),
                                                            Qt::CaseInsensitive) == 0)
                            text = QString::fromUtf8(token[k]);
                    // One entry per listed language, empty when the tokens lack that language, so
                    // that the columns keep the order of FLangIDList.
                    a << text;
                }
                FTranslator->AddTransWordsToDB(a, false, true);
            }
            FTranslator->AssignLangList(FLangIDList.get());
        }
        ForEachDataLine(2, [&](QStringList& a, int) {
            QString s = Dequoted(a[0]);
            const bool numTitle = IsNumTitle(s, 1);
            // Checked after the number range is cut off. The return leaves only this handler call,
            // so a purely numeric text is skipped and the next line follows.
            if (IsIntegerText(s)) return;
            a[0] = s;
            FTranslator->AddTransWordsToDB(a, numTitle, true);
            ++count;
        });
    });
    // The number of lines handed to the translator, not of records created.
    return count;
}

int TLangTranslation::PasteTranslatedWordsToDB()
{
    using namespace uLangTranslation_Words_impl;
    if (!FWords) return 0;
    FTranslator->AssignLangList(FLangIDList.get());
    int count = 0;
    InOneTransaction(dmData ? dmData->LangCon : nullptr, [&] {
        // Here the words begin in the first column, whereas the translation file proper has two
        // columns ahead of its source text.
        ForEachDataLine(0, [&](QStringList& a, int) {
            // A line with a single word serves as its own second column.
            if (a.size() == 1) a << a[0];
            const QString s = Dequoted(a[0]);
            if (IsIntegerText(s)) return;
            a[0] = s;
            FTranslator->AddTransWordsToDB(a, false, false);
            ++count;
        });
    });
    return count;
}

// ================================================================ the translation list

void TLangTranslation::BuildTransList(bool DoShow)
{
    using namespace uLangTranslation_Words_impl;
    // A file of one line or none leaves the present list untouched.
    if (FFiles[lfTrans]->Count() > 1) {
        FTrList->Clear();
        ForEachDataLine(2, [&](QStringList& a, int line) {
            QString s = Dequoted(a[0]);
            const bool numTitle = IsNumTitle(s, 1);
            if (IsIntegerText(s)) return;
            // The mark keeps a numbered title apart from a plain text with the same wording. The
            // stored number is the line index in the translation file, through which
            // GetStrFromTransList finds the other languages.
            FTrList->AddIntObject(numTitle ? s + u'#' : s, line);
        });
    }
    if (DoShow)
        TDialogUtils::ViewListAsText(FTrList.get(), QString(),
                                     QStringLiteral("BuildTransList, Count = %1").arg(FTrList->Count()));
}

int TLangTranslation::GetIndexInTransList(const QString& S, bool UseNumTitle) const
{
    int index = 0;
    if (!FTrList->Find(UseNumTitle ? S + u'#' : S, index)) return -1;
    return int(FTrList->IntObjects(index));
}

bool TLangTranslation::GetStrFromTransList(QString& S, int Index, int LangIdx) const
{
    TStrings* trans = FFiles[lfTrans].get();
    if (Index < 0 || Index >= trans->Count() || LangIdx < 1) return false;
    // Has to trim and cut exactly as ForEachDataLine does for BuildTransList, or the columns would
    // shift. From "a", "b", "Ток", "Струм", "Current" the cut leaves three texts, and LangIdx 3
    // reads "Current".
    const QStringList a = trans->Strings(Index).trimmed().split(u'\t').mid(2);
    // Trimming removes empty columns at the line's end, so a translation missing there shows up as
    // a short list.
    if (a.size() < LangIdx) return false;
    S = a[LangIdx - 1];
    return true;
}

bool TLangTranslation::GetLineFromTransList(QString& S, int LangIdx, bool UseNumTitle) const
{
    using namespace uLangTranslation_Words_impl;
    if (S.isEmpty()) return false;
    const bool upper = FirstIsUpper(S);
    QString t;
    // An unknown text gives index -1, which GetStrFromTransList rejects, so the two calls can be
    // nested.
    if (!GetStrFromTransList(t, GetIndexInTransList(S, UseNumTitle), LangIdx)) return false;
    S = WithFirstCase(t, upper);
    return true;
}

// ================================================================ translating lines

bool TLangTranslation::TranslateLine(const QString& Line, int SourceIdx, QString& Result, int& TransIdx)
{
    DetLangParams.LangIdx = 0;
    TransIdx = -1;
    bool ready = false, listed = false;
    DetectNumberFormat(Line, DetLangParams, DetNumParams);
    // Remembered now, because the second detection below fills DetNumParams anew. That call gets a
    // copy of the title part, as its input would otherwise lie in the record it writes to.
    const bool isNum = DetNumParams.UseNumTitle;
    // The title part alone: its range is put back when the title is written.
    if (isNum) DetectNumberFormat(QString(DetNumParams.s), DetLangParams, DetNumParams);
    QString s = DetNumParams.s;
    if (DetNumParams.FormatType == dftIntFormat) {
        ready = true;
    } else if (!s.isEmpty()) {
        const bool u = DetNumParams.UseNumTitle;
        // Looked up before the translation, which overwrites s with the target wording.
        TransIdx = GetIndexInTransList(s, u);
        ready = GetLineFromTransList(s, FLangIdx, u) || FTranslator->FindTranslationWithSplit(s, FLangIdx, u);
        if (!ready && !u) {
            // Second try for plain texts: the detected format is dropped and the text looked up as
            // a whole, this time in the dictionary first. The source is kept for the index lookup,
            // as s is replaced on success.
            ClearFormatType(DetNumParams);
            s = DetNumParams.s;
            const QString source = s;
            if (FTranslator->FindTranslation(s, FLangIdx, false) ||
                GetLineFromTransList(s, FLangIdx, false)) {
                ready = true;
                TransIdx = GetIndexInTransList(source, false);
            }
        }
        if (!ready) {
            // Noted with its 1-based line number, so SourceIdx 11 is listed as 12. Marking it
            // ready sends the text through the formatting below, while listed makes the function
            // return false.
            FNFList->Add(Format(QStringLiteral("%d\t%s"), {SourceIdx + 1, Line}));
            ready = listed = true;
        }
    }
    // The second condition lets a text consisting of nothing but a number format through without a
    // translation.
    if (ready || (!DetNumParams.fmt.isEmpty() && s.isEmpty())) {
        ApplyNumberFormat(s, DetLangParams, DetNumParams);
        Result = DetNumParams.s + (isNum ? QStringLiteral("#") : QString());
    } else {
        // Reached only with an empty text and no format, as a non-empty one is ready by now; the
        // result is a bare "?".
        Result = s + u'?';
    }
    return !listed;
}

void TLangTranslation::GetTranslatedLines(TStrings* Lines, bool DoShow)
{
    using namespace uLangTranslation_Words_impl;
    const QString fileName = FileName(QStringLiteral("TrList"));
    if (!DoShow && QFileInfo(fileName).isFile()) {
        // The saved, possibly edited, lines stand in for the computation.
        TStringList saved;
        saved.LoadFromFile(fileName, TEncoding::UTF8());
        Lines->BeginUpdate();
        Lines->Clear();
        for (int i = 0; i < saved.Count(); ++i) {
            const QString line = saved.Strings(i);
            const int tab = line.indexOf(u'\t');
            // "57", TAB, "Current" gives the text "Current" with index 57; a prefix that is no
            // number gives -1.
            Lines->AddIntObject(tab >= 0 ? line.mid(tab + 1) : line, StrToIntDef(line.left(tab), -1));
        }
        Lines->EndUpdate();
        return;
    }
    TStrings* items = FFiles[lfLang].get();
    // FMaxFormIdx limits the work when it is set, but not beyond the lines there are.
    const int n = std::min(FMaxFormIdx > 0 ? FMaxFormIdx : items->Count(), items->Count());
    Lines->BeginUpdate();
    Lines->Clear();
    Progress(-n);
    // Each page-item line yields exactly one entry, "-" where there is nothing to translate, so
    // that entry k belongs to line k.
    for (int i = 0; i < n; ++i) {
        const QStringList f = items->Strings(i).split(u'\t');
        int number = 0;
        // The number is in field 2, or in field 6 when field 1 is "?".
        const bool isInt = TryStrToInt(f.value(2), number) ||
                           (f.value(1) == QLatin1String("?") && TryStrToInt(f.value(6), number));
        // Lines numbered -1 are translated only while FTransCaps is set.
        if (!isInt || number == 0 || (number == -1 && !FTransCaps)) {
            Lines->AddIntObject(QStringLiteral("-"), -1);
        } else {
            QString result;
            int transIdx = -1;
            TranslateLine(ItemText(f), i, result, transIdx);
            Lines->AddIntObject(result, transIdx);
            // Looks one line ahead: the line that opens a list is not consumed here but becomes
            // the inner loop's first, with k = 0.
            const TCompListKind opens = i + 1 < n ? GetCompListKind(items->Strings(i + 1)) : clkNone;
            if (opens == clkItemList || opens == clkBitList) {
                // The list's lines follow up to its closing line; a bit list's first three are no text.
                for (int k = 0; i + 1 < n; ++k) {
                    // Advances the outer index too, so list lines are not visited twice. A list
                    // without a closing line ends at n.
                    ++i;
                    const QString line = items->Strings(i);
                    const QString text = ItemText(line.split(u'\t'));
                    if (text.isEmpty() || (opens == clkBitList && k < 3)) {
                        Lines->AddIntObject(QStringLiteral("-"), -1);
                    } else {
                        TranslateLine(text, i, result, transIdx);
                        Lines->AddIntObject(result, transIdx);
                    }
                    const TCompListKind kind = GetCompListKind(line);
                    if (kind == clkItemListEnd || kind == clkBitListEnd) break;
                }
            }
        }
        Progress(i + 1);
    }
    Lines->EndUpdate();
    if (!DoShow) return;
    // Lines is complete by now; FTemp only holds the numbered form for the file, and its former
    // contents are lost.
    FTemp->Clear();
    for (int i = 0; i < Lines->Count(); ++i)
        FTemp->Add(Format(QStringLiteral("%d\t%s"), {int(Lines->IntObjects(i)), Lines->Strings(i)}));
    if (FParams.NeedConfirm) {
        const QString caption = Format(
            QStringLiteral("TranslatedLines, Count = %d. If pressed OK then lines will be saved to %s"),
            {Lines->Count(), QFileInfo(fileName).fileName()});
        // Cancelling keeps the file as it was. Edits made here go to the file, not to Lines, and
        // take effect when a later call without DoShow reads it.
        if (!TDialogUtils::EditListAsText(FTemp.get(), caption, {}, false, 0)) return;
    }
    FTemp->SaveToFile(fileName, TEncoding::UTF8());
}

} // namespace IntfDesign
