#include "uTranslator.h"

#include "uDetectUtils.h"

#include "Exception.h"
#include "TConvertUtils.h"
#include "TDataSet.h"
#include "TStringUtils.h"
#include "TStrings.h"
#include "uRegExpUtils.h"

namespace uTranslator_impl {

const QString IdField = QStringLiteral("ID");
const QString IsNumField = QStringLiteral("IsNum");
const QString SourceLang = QStringLiteral("Ru");
const QString LineBreak = QStringLiteral("\\n");
const QString TwoBlanks = QStringLiteral("  ");
// The words of a number range in the source language.
const QString RangeWords[3] = {QStringLiteral("от"), QStringLiteral("до"), QStringLiteral("с шагом")};

// Digits and signs count as upper case.
bool FirstIsUpper(const QString& s)
{
    return !s.isEmpty() && s[0].toUpper() == s[0];
}

QString WithFirstCase(const QString& s, bool Upper)
{
    if (s.isEmpty()) return s;
    QString r = s;
    r[0] = Upper ? r[0].toUpper() : r[0].toLower();
    return r;
}

QString FlipFirstCase(const QString& s)
{
    return WithFirstCase(s, !FirstIsUpper(s));
}

QString Folded(const QString& s)
{
    return s.toCaseFolded();
}

// A text given in double or single quotes loses them.
QString WithoutQuotes(const QString& s)
{
    if (s.size() >= 2 && (s.front() == u'"' || s.front() == u'\'') && s.back() == s.front())
        return s.mid(1, s.size() - 2);
    return s;
}

} // namespace uTranslator_impl

struct TTranslator::TWordIndex
{
    int WordCount = -1;
    int UnicsCount = -1;
    int MaxID = 0;
    std::vector<int> IDs;
    std::vector<bool> IsNum;
    QHash<int, int> UnicsRowById;
    QHash<QString, QHash<QString, std::vector<int>>> Columns; // column -> folded text -> rows
};

TTranslator::TTranslator() = default;
TTranslator::~TTranslator() = default;

std::unique_ptr<TStringList> TTranslator::CreateStdLangList()
{
    auto list = std::make_unique<TStringList>();
    list->AddIntObject(QStringLiteral("Ru"), 1);
    list->AddIntObject(QStringLiteral("Ua"), 2);
    list->AddIntObject(QStringLiteral("En"), 3);
    return list;
}

void TTranslator::Init(TDataSet* Words, TDataSet* Unics, TStrings* Langs)
{
    DSWords = Words;
    DSUnics = Unics;
    if (DSWords) DSWords->Open();
    if (DSUnics) DSUnics->Open();
    ResetIndex();
    AssignLangList(Langs);
}

void TTranslator::AssignLangList(TStrings* Langs)
{
    FLangs = Langs;
    FPreWords.clear();
    for (int i = 0; FLangs && i < FLangs->Count(); ++i)
        FPreWords << GetTranslation(uTranslator_impl::RangeWords[0], FLangs->Get(i));
}

int TTranslator::GetLangIndex(const QString& Lang) const
{
    return FLangs ? FLangs->IndexOf(Lang) + 1 : 0;
}

QString TTranslator::LangCode(int LangIdx) const
{
    return (FLangs && LangIdx >= 1 && LangIdx <= FLangs->Count()) ? FLangs->Get(LangIdx - 1) : QString();
}

// ================================================================ the index

void TTranslator::ResetIndex()
{
    FIndex.reset();
}

const TTranslator::TWordIndex& TTranslator::Index()
{
    const int words = DSWords ? DSWords->RecordCount() : 0;
    const int unics = DSUnics ? DSUnics->RecordCount() : 0;
    if (FIndex && FIndex->WordCount == words && FIndex->UnicsCount == unics) return *FIndex;
    auto index = std::make_unique<TWordIndex>();
    index->WordCount = words;
    index->UnicsCount = unics;
    if (DSWords) {
        TField* id = DSWords->FieldByName(uTranslator_impl::IdField);
        TField* isNum = DSWords->FieldByName(uTranslator_impl::IsNumField);
        for (DSWords->First(); !DSWords->Eof(); DSWords->Next()) {
            const int v = id->IsNull() ? 0 : id->AsInteger();
            index->IDs.push_back(v);
            index->IsNum.push_back(!isNum->IsNull() && isNum->AsBoolean());
            index->MaxID = std::max(index->MaxID, v);
        }
    }
    if (DSUnics) {
        TField* id = DSUnics->FieldByName(uTranslator_impl::IdField);
        for (DSUnics->First(); !DSUnics->Eof(); DSUnics->Next())
            if (!id->IsNull() && !index->UnicsRowById.contains(id->AsInteger()))
                index->UnicsRowById.insert(id->AsInteger(), DSUnics->RecNo() - 1);
    }
    FIndex = std::move(index);
    return *FIndex;
}

const std::vector<int>* TTranslator::Rows(const QString& Column, const QString& Word)
{
    Index();
    auto col = FIndex->Columns.find(Column);
    if (col == FIndex->Columns.end()) {
        QHash<QString, std::vector<int>> map;
        TField* f = DSWords->FieldByName(Column);
        for (DSWords->First(); !DSWords->Eof(); DSWords->Next())
            map[uTranslator_impl::Folded(f->AsString())].push_back(DSWords->RecNo() - 1);
        col = FIndex->Columns.insert(Column, std::move(map));
    }
    const auto it = col->constFind(uTranslator_impl::Folded(Word));
    return it == col->constEnd() ? nullptr : &*it;
}

bool TTranslator::RowIsNum(int Row) const
{
    return FIndex->IsNum[size_t(Row)];
}

int TTranslator::RowID(int Row) const
{
    return FIndex->IDs[size_t(Row)];
}

QString TTranslator::RowText(int Row, const QString& Column) const
{
    DSWords->SetRecNo(Row + 1);
    return DSWords->FieldByName(Column)->AsString();
}

void TTranslator::IndexAppendedRow(bool Edited, int ID, bool NumTitle)
{
    // A new last row joins the index; anything else (an edited row, a moved row) rebuilds it, so that
    // filling a dictionary of thousands of words does not rebuild it once per word.
    const int count = DSWords->RecordCount();
    const bool appended = !Edited && FIndex && FIndex->WordCount + 1 == count && DSWords->RecNo() == count &&
                          DSWords->FieldByName(uTranslator_impl::IdField)->AsInteger() == ID;
    if (!appended) return ResetIndex();
    const int row = count - 1;
    FIndex->WordCount = count;
    FIndex->IDs.push_back(ID);
    FIndex->IsNum.push_back(NumTitle);
    FIndex->MaxID = std::max(FIndex->MaxID, ID);
    for (auto col = FIndex->Columns.begin(); col != FIndex->Columns.end(); ++col)
        (*col)[uTranslator_impl::Folded(DSWords->FieldByName(col.key())->AsString())].push_back(row);
}

int TTranslator::NextFreeID()
{
    // The largest key + 1: the table need not be in key order.
    return Index().MaxID + 1;
}

bool TTranslator::LocateUnics(int ID)
{
    if (!DSUnics) return false;
    const auto it = Index().UnicsRowById.constFind(ID);
    if (it == FIndex->UnicsRowById.constEnd()) return false;
    DSUnics->SetRecNo(*it + 1);
    return true;
}

QString TTranslator::StoredTranslation(int ID, int Row, const QString& Column)
{
    if (LocateUnics(ID)) {
        const TField* f = DSUnics->FindField(Column);
        return f ? TConvertUtils::Uni2Str(f->AsString()) : QString();
    }
    return RowText(Row, Column);
}

// ================================================================ lookups

bool TTranslator::FindTransWord(const QString& Word, int& ID, bool NumTitle)
{
    if (!DSWords || !FLangs || FLangs->Count() == 0) return false;
    if (const std::vector<int>* rows = Rows(FLangs->Get(0), Word))
        for (int r : *rows)
            if (RowIsNum(r) == NumTitle) {
                DSWords->SetRecNo(r + 1);
                ID = RowID(r);
                return true;
            }
    ID = NextFreeID();
    return false;
}

bool TTranslator::FindTransWord(const QString& Word, const QString& Lang, int& ID, bool NumTitle)
{
    if (!DSWords) return false;
    const std::vector<int>* rows = Rows(Lang, Word);
    for (int pass = 0; rows && pass < 2; ++pass)
        for (int r : *rows)
            if (RowIsNum(r) == NumTitle && (pass == 1 || RowText(r, Lang) == Word)) {
                DSWords->SetRecNo(r + 1);
                ID = RowID(r);
                return true;
            }
    ID = NextFreeID();
    return false;
}

bool TTranslator::FindUnicsWord(QString& Word, int ID, int LangIdx)
{
    const QString code = LangCode(LangIdx);
    if (code.isEmpty() || !LocateUnics(ID)) return false;
    const TField* f = DSUnics->FindField(code);
    if (!f) return false;
    Word = TConvertUtils::Uni2Str(f->AsString());
    return true;
}

bool TTranslator::TranslateStr(QString& W, const QString& Lang, bool NumTitle)
{
    using namespace uTranslator_impl;
    QString lead, trail;
    QString s = TStringUtils::CutLeadAndTrailSpaces(W, lead, trail);
    if (s.isEmpty()) return false;
    if (Lang == SourceLang) return true;
    const bool upper = FirstIsUpper(s);
    int id = 0;
    bool result = false;
    if (FindTransWord(s, SourceLang, id, NumTitle)) {
        const QString text = StoredTranslation(id, DSWords->RecNo() - 1, Lang);
        if (text.isEmpty()) {
            W = s;
            return false;
        }
        s = WithFirstCase(text, upper);
        result = true;
    } else if (DSUnics && DSUnics->LocateNoCase(SourceLang, TConvertUtils::Str2Uni(s))) {
        if (const TField* f = DSUnics->FindField(Lang)) {
            s = TConvertUtils::Uni2Str(f->AsString());
            result = true;
        }
    }
    W = lead + s + trail;
    return result;
}

QString TTranslator::GetTranslation(const QString& Text, const QString& Lang, bool NumTitle, bool RaiseError)
{
    QString s = Text;
    if (TranslateStr(s, Lang, NumTitle)) return s;
    if (RaiseError)
        throw Exception(QStringLiteral("Failed to get translation for: %1 to %2").arg(Text, Lang));
    return s;
}

QString TTranslator::GetTranslationLong(const QString& Text, const QString& Lang)
{
    const int idx = GetLangIndex(Lang);
    if (idx == 0 || FLangs->IntObjects(idx - 1) <= 0) return Text;
    QString s = Text;
    return FindTranslationLong(s, idx, false) ? s : Text;
}

bool TTranslator::FindTranslation(QString& W, int LangIdx, bool NumTitle)
{
    using namespace uTranslator_impl;
    const QString code = LangCode(LangIdx);
    if (W.isEmpty() || code.isEmpty()) return false;
    int id = 0;
    if (!FindTransWord(W, id, NumTitle)) return false;
    const QString text = StoredTranslation(id, DSWords->RecNo() - 1, code);
    if (text.isEmpty()) return false;
    W = WithFirstCase(text, FirstIsUpper(W));
    return true;
}

bool TTranslator::FindTranslationWithSplit(QString& W, int LangIdx, bool NumTitle)
{
    if (FindTranslation(W, LangIdx, NumTitle)) return true;
    bool all = true;
    const QString joined = ProcessWithLatDigitDelims(W, [&](QString& part) {
        if (part.isEmpty() || !all) return;
        QString t = part;
        if (FindTranslation(t, LangIdx, false))
            part = t;
        else
            all = false;
    });
    if (all) W = joined;
    return all;
}

void TTranslator::TranslateNumParams(QString& Params, int LangIdx)
{
    for (const QString& word : uTranslator_impl::RangeWords) {
        QString t = word;
        if (Params.contains(word) && FindTranslation(t, LangIdx, false)) Params.replace(word, t);
    }
}

bool TTranslator::FindTranslationLong(QString& W, int LangIdx, bool OnlyParams)
{
    using namespace uTranslator_impl;
    QString t = W;
    t.replace(LineBreak, TwoBlanks); // same length: positions stay
    const int p = GetRegNumTitleStart(t, 1);
    if (p < 1) return FindTranslation(W, LangIdx, false);
    QString range = W.mid(p - 1);
    TranslateNumParams(range, LangIdx);
    QString caption;
    bool result = true;
    if (!OnlyParams) {
        caption = W.left(p - 1);
        result = FindTranslation(caption, LangIdx, true);
    }
    if (result) W = caption + range;
    return result;
}

int TTranslator::GetRegNumTitleStart(const QString& Title, int LangNo) const
{
    // The opening words are the dictionary's own translations of "от", in language-list order.
    int langPos = -1;
    for (int i = 0; FLangs && i < FLangs->Count(); ++i)
        if (FLangs->IntObjects(i) == LangNo) {
            langPos = i;
            break;
        }
    return uDetectUtils_detail::NumTitleStart(Title, FPreWords, langPos, QString(), false);
}

bool TTranslator::IsNumTitle(QString& Title, int LangNo) const
{
    if (LangNo == 0) return TStringUtils::CheckForLastChar(Title, u'#', true) >= 0;
    QString t = Title;
    t.replace(uTranslator_impl::LineBreak, uTranslator_impl::TwoBlanks);
    const int p = GetRegNumTitleStart(t, LangNo);
    if (p < 2) return false;
    Title = t.left(p - 1);
    return true;
}

// ================================================================ writing

bool TTranslator::AddTransWordsToDB(const TStringDynArray& A, bool NumTitle, bool Overwrite)
{
    using namespace uTranslator_impl;
    if (A.isEmpty() || A[0].isEmpty() || !DSWords || !FLangs) return false;
    const QString s = A[0];
    int id = 0;
    bool found = FindTransWord(s, id, NumTitle) || FindTransWord(FlipFirstCase(s), id, NumTitle);
    if (found && !Overwrite) return false;
    // A row found under the other case of the first letter is compared in the given word's case.
    const bool adapt =
        found && FirstIsUpper(DSWords->FieldByName(FLangs->Get(0))->AsString()) != FirstIsUpper(s);
    const bool upper = FirstIsUpper(s);
    if (found) {
        DSWords->Edit();
    } else {
        id = NextFreeID();
        DSWords->Append();
        DSWords->FieldByName(IdField)->SetAsInteger(id);
        DSWords->FieldByName(IsNumField)->SetAsBoolean(NumTitle);
    }
    bool changed = !found;
    for (int j = 0; j < FLangs->Count() && j < A.size(); ++j) {
        if (A[j].isEmpty()) continue;
        QString text = WithoutQuotes(A[j]);
        const int langNo = int(FLangs->IntObjects(j));
        if (NumTitle && langNo > 1 && !IsNumTitle(text, langNo)) {
            DSWords->Cancel(); // leave the table as it was
            throw Exception(QStringLiteral("This word should be used in RegNumber Title: ") + text);
        }
        TField* f = DSWords->FieldByName(FLangs->Get(j));
        const QString stored = adapt ? WithFirstCase(f->AsString(), upper) : f->AsString();
        if (stored != text || f->IsNull()) {
            f->SetAsString(text);
            changed = true;
        }
    }
    if (changed)
        DSWords->Post();
    else
        DSWords->Cancel();
    if (changed) IndexAppendedRow(found, id, NumTitle);
    CheckTransWords(A, NumTitle, id);
    return true;
}

void TTranslator::CheckTransWords(const TStringDynArray& A, bool NumTitle, int ID)
{
    using namespace uTranslator_impl;
    if (A.isEmpty() || !DSWords || !DSUnics || !FLangs || FLangs->Count() == 0) return;
    if (!DSWords->Locate(IdField, ID)) return;
    QString stored = DSWords->FieldByName(FLangs->Get(0))->AsString();
    if (NumTitle) TStringUtils::CheckForLastChar(stored, u'#', true);
    if (A[0] == stored) return;
    if (!LocateUnics(ID)) {
        DSUnics->Append();
        DSUnics->FieldByName(IdField)->SetAsInteger(ID);
    } else {
        DSUnics->Edit();
    }
    DSUnics->FieldByName(FLangs->Get(0))->SetAsString(TConvertUtils::Str2Uni(A[0]));
    for (int j = 1; j < FLangs->Count() && j < A.size(); ++j) {
        const int langNo = int(FLangs->IntObjects(j));
        if (langNo <= 1 || A[j].isEmpty()) continue;
        QString text = A[j];
        if (NumTitle) IsNumTitle(text, langNo);
        DSUnics->FieldByName(FLangs->Get(j))->SetAsString(TConvertUtils::Str2Uni(text));
    }
    DSUnics->Post();
    ResetIndex();
}
