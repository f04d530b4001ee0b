#include "Exception.h"
#include "QueryList.h"
#include "SysUtils.h"
#include "TConvertUtils.h"
#include "TEncoding.h"
#include "TParseUtils.h"
#include "TStringUtils.h"
#include "TStrings.h"
#include "uListUpdate.h"
#include "uStringFuncs.h"

namespace {

// The first item of list (in order) whose key occurs in s; its index and the key's position.
int FirstTokenIn(const QString& s, TQueryList* list, int& pos)
{
    for (int i = 0; i < list->Count(); ++i) {
        const int p = Pos(list->Get(i), s);
        if (p > 0) {
            pos = p;
            return i;
        }
    }
    pos = 0;
    return -1;
}

void ReplaceFirst(QString& s, int pos, const QString& key, const QString& value)
{
    s.replace(pos - 1, key.size(), value);
}

QString NumberText(int value)
{
    return value >= 0 ? QStringLiteral("%1").arg(value, 8, 10, QChar(u'0'))
                      : u'-' + QStringLiteral("%1").arg(-qint64(value), 7, 10, QChar(u'0'));
}

// A decimal integer with an optional sign and leading zeros, nothing else.
bool TryDecimal(const QString& s, int& value)
{
    qsizetype i = (s.startsWith(u'-') || s.startsWith(u'+')) ? 1 : 0;
    if (i >= s.size()) return false;
    for (qsizetype k = i; k < s.size(); ++k)
        if (s[k] < u'0' || s[k] > u'9') return false;
    bool ok = false;
    value = s.toInt(&ok, 10);
    return ok;
}

void SaveUtf8WithBom(const TStrings* lines, const QString& fileName)
{
    TStringList out;
    out.AddStrings(*lines);
    out.SetWriteBOM(true);
    out.SaveToFile(fileName, TEncoding::UTF8());
}

} // namespace

// ================================================================ query-list tokens

QString TStringUtils::FindTokenFromList(const QString& s, int& TokenPos, TQueryList* VarList)
{
    if (!VarList || VarList->Count() == 0) return {};
    const int i = FirstTokenIn(s, VarList, TokenPos);
    return i >= 0 ? VarList->GetValueByIndex(i, QString()) : QString();
}

int TStringUtils::IndexOfTokenFromList(const QString& s, int& TokenPos, TQueryList* VarList)
{
    if (!VarList) {
        TokenPos = 0;
        return -1;
    }
    return FirstTokenIn(s, VarList, TokenPos);
}

void TStringUtils::ReplaceTokensByList(QString& s, TQueryList* VarList, bool ReplaceAll)
{
    if (!VarList) return;
    for (int i = 0; i < VarList->Count(); ++i) {
        const QString key = VarList->Get(i);
        const int p = Pos(key, s);
        if (p <= 0) continue;
        ReplaceFirst(s, p, key, VarList->GetValueByIndex(i, QString()));
        if (!ReplaceAll) return;
    }
}

int TStringUtils::ReplaceTokensByMask(QString& s, const QString& Chars, int PartIndex, TQueryList* VarList)
{
    if (s.isEmpty()) return 0;
    if (Chars.size() > 4 && VarList && s.contains(Chars[4])) {
        int p;
        const int i = FirstTokenIn(s, VarList, p);
        if (i >= 0) ReplaceFirst(s, p, VarList->Get(i), VarList->GetValueByIndex(i, QString()));
    }
    const qsizetype m = s.isEmpty() ? 0 : Chars.indexOf(s[0]) + 1;
    if (m == 0) return 0;
    QString suffix;
    if (Chars.size() > 3) {
        const qsizetype at = s.lastIndexOf(Chars[3]);
        if (at >= 0) {
            suffix = s.mid(at + 1);
            s.truncate(at);
        }
    }
    QString chosen = s;
    if (m == 1) {
        const qsizetype sep = Chars.size() > 1 ? s.indexOf(Chars[1]) : -1;
        const QString first = sep < 0 ? s : s.left(sep);
        const QString second = sep < 0 ? QString() : s.mid(sep + 1);
        chosen = PartIndex == 1 ? second : first;
    }
    if (chosen.isEmpty()) return -1;
    if (PartIndex == 0) chosen.remove(0, 1);
    if (!suffix.isEmpty()) {
        const qsizetype at = chosen.indexOf(Chars[3]);
        if (at >= 0) chosen.replace(at, 1, suffix);
    }
    s = chosen;
    return 1;
}

void TStringUtils::DeleteItemsOrFirstChar(TStrings* List, const QString& Chars, int PartIndex,
                                          TQueryList* VarList)
{
    const TListUpdateScope update(List);
    for (int i = List->Count() - 1; i >= 0; --i) {
        QString item = List->Get(i);
        const int r = ReplaceTokensByMask(item, Chars, PartIndex, VarList);
        if (r < 0)
            List->Delete(i);
        else if (r > 0)
            List->Put(i, item);
    }
}

// ================================================================ dictionaries and translation

void TStringUtils::AddKeyValuesToDic(const TStrings* KeyList, TStrStrDictionary& Dic, bool DoReplace,
                                     QChar UniPref)
{
    if (!KeyList) return;
    for (int i = 0; i < KeyList->Count(); ++i) {
        const QString line = KeyList->Get(i);
        QString key, value;
        SplitStrByChar(line, key, value, u'=', true);
        if (!line.contains(u'='))
            key = Trim(line);
        else
            value = TConvertUtils::Uni2StrPref(value, UniPref);
        if (DoReplace || !Dic.contains(key)) Dic.insert(key, value);
    }
}

void TStringUtils::AddKeyValuesToDic(const QString& KeyListText, TStrStrDictionary& Dic, bool DoReplace,
                                     QChar UniPref)
{
    TStringList lines;
    lines.SetText(KeyListText);
    AddKeyValuesToDic(&lines, Dic, DoReplace, UniPref);
}

std::unique_ptr<TStringUtils::TStrStrDictionary> TStringUtils::CreateStrStrDic(const TStrings* KeyList)
{
    auto dic = std::make_unique<TStrStrDictionary>();
    AddKeyValuesToDic(KeyList, *dic, false, QChar());
    return dic;
}

void TStringUtils::TranslateValues(const TStrStrDictionary& Dic, const TStrings* Source, TStrings* Dest,
                                   const TIntegerDynArray* PIndex, int Start, int Shift)
{
    const TListUpdateScope update(Dest);
    Dest->Clear();
    auto add = [&](int k) {
        const QString item = Source->Get(k);
        const QString translated = Dic.value(item);
        Dest->AddIntObject(translated.isEmpty() ? item : translated, k + Shift);
    };
    if (PIndex) {
        // Entries that are no index of Source are skipped.
        for (qsizetype j = std::max(Start, 0); j < PIndex->size(); ++j)
            if ((*PIndex)[j] >= 0 && (*PIndex)[j] < Source->Count()) add((*PIndex)[j]);
    } else {
        for (int k = std::max(Start, 0); k < Source->Count(); ++k)
            add(k);
    }
}

void TStringUtils::TranslateValues(const TStrings* KeyList, const TStrings* Source, TStrings* Dest)
{
    if (!KeyList || KeyList->Count() == 0) {
        const TListUpdateScope update(Dest);
        Dest->Clear();
        Dest->AddStrings(*Source);
        return;
    }
    TranslateValues(*CreateStrStrDic(KeyList), Source, Dest, nullptr, 0, 0);
}

void TStringUtils::TranslateValues(const QString& KeyValues, const TStrings* Source, TStrings* Dest)
{
    TStringList keys;
    keys.SetText(KeyValues);
    TranslateValues(&keys, Source, Dest);
}

// ================================================================ list files with objects

void TStringUtils::FormatListWithObjects(const TStrings* List, TStrings* Dest, const QString& FormatStr)
{
    const bool hex = FormatStr.contains(QLatin1String("%x"));
    const TListUpdateScope update(Dest);
    Dest->Clear();
    for (int i = 0; i < List->Count(); ++i) {
        const int value = int(List->IntObjects(i));
        QString line = FormatStr;
        if (hex)
            line.replace(QLatin1String("%x"),
                         QStringLiteral("%1").arg(quint32(value), 8, 16, QChar(u'0')).toUpper());
        else
            line.replace(QLatin1String("%d"), NumberText(value));
        line.replace(QLatin1String("%s"), List->Get(i));
        Dest->Add(line);
    }
}

void TStringUtils::SaveListWithObjectsToFile(const TStrings* List, const QString& FileName,
                                             const QString& FormatStr)
{
    TStringList lines;
    FormatListWithObjects(List, &lines, FormatStr);
    SaveUtf8WithBom(&lines, FileName);
}

void TStringUtils::SortAndSaveListWithObjectsToFile(TStrings* List, const QString& FileName, QChar Delim)
{
    SortListByIntObjects(List);
    SaveListWithObjectsToFile(List, FileName, QStringLiteral("%d") + Delim + QStringLiteral("%s"));
}

void TStringUtils::LoadListWithObjects(TStrings* List, const QString& Value, QChar Delim,
                                       bool ValueIsFileName, bool ObjectIsFirst)
{
    TStringList lines;
    if (ValueIsFileName)
        lines.LoadFromFile(Value, TEncoding::UTF8());
    else
        lines.SetText(Value);
    const TListUpdateScope update(List);
    List->Clear();
    for (int i = 0; i < lines.Count(); ++i) {
        const QString line = lines[i];
        const TSplitResult parts = TParseUtils::SplitStr(line, Delim, true);
        const QString& number = ObjectIsFirst ? parts.s1 : parts.s2;
        const QString& text = ObjectIsFirst ? parts.s2 : parts.s1;
        int value;
        if (!TryDecimal(number, value)) {
            if (ValueIsFileName)
                throw Exception(
                    QStringLiteral("LoadListWithObjects - Error in file: %1 ; Line is: %2").arg(Value, line));
            throw Exception(
                QStringLiteral("LoadListWithObjects - Error in line: %1 ; Line is: %2").arg(i).arg(line));
        }
        List->AddIntObject(text, value);
    }
}

void TStringUtils::LoadListWithObjectsFromFile(TStrings* List, const QString& FileName, QChar Delim,
                                               bool ObjectIsFirst)
{
    LoadListWithObjects(List, FileName, Delim, true, ObjectIsFirst);
}

void TStringUtils::SaveToFileUTF8(const TStrings* List, const QString& FileName)
{
    SaveUtf8WithBom(List, FileName);
}

void TStringUtils::LoadFromFileUTF8(TStrings* List, const QString& FileName)
{
    List->LoadFromFile(FileName, TEncoding::UTF8());
}
