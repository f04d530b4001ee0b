/*
 * Turns tab-separated page-item lines into coded lines for translation and keeps the dictionaries
 * behind them. The dictionaries live behind one installed handler, and GetSetStrValue passes it
 * nearly all requests, with the meaning of each set by the string and key sent.
 * EncodeBeforeTranslation first registers lines and then writes one coded line per entry, while
 * CompressList splits texts into words, number formats and an index. Handlers, vendor string and
 * file list sit in one shared state, so the handler must be set before any of this, and
 * OpenFileList and SetVendorDevice before SaveAllDicFiles.
 */
#include "uDFMTreeBuilder.h"

#include "Exception.h"
#include "Format.h"
#include "SysUtils.h"
#include "TConvertUtils.h"
#include "TDataSet.h"
#include "TEncoding.h"
#include "TFileUtils.h"
#include "TStrings.h"
#include "uDesignTypes.h"

#include <QFileInfo>

#include <algorithm>
#include <memory>

namespace IntfDesign {

namespace uDFMTreeBuilder_Dics_impl {

struct TDicState
{
    TStrValueHandler StrValueHandler;
    TStrIndexFunc StrIndexFunc;
    TFormKeyHandler FormKeyHandler;
    QString VendorDeviceStr;
    TStringList FileList;
    QString FileListName, FileListPath;
};

// Built on first use, so the setters work even when called during static initialisation elsewhere.
// Every caller shares this one object.
TDicState& State()
{
    static TDicState state;
    return state;
}

// Sent as key with an empty string by LastNumber; the answer is taken as the highest number in
// use, and callers add 1 to get the next free one.
constexpr int cLastKey = 2147483647;

// The dictionary builder's rule, stricter than the page helpers' IsValidCaption: the placeholders
// "<NULL>" and "-" and "@" references are no captions either.
bool IsValidDicCaption(const QString& s)
{
    if (s.isEmpty() || s == QLatin1String("<NULL>") || s == QLatin1String("-")) return false;
    const QChar c = s.front();
    return c != u'?' && c != u'@' && c.unicode() != 182;
}

// Item lines may hold the form's text, a backquote and the stored caption; this keeps the form's
// part, so "Opened`Open" gives "Opened".
QString CutAtBackquote(const QString& s)
{
    const qsizetype p = s.indexOf(u'`');
    return p < 0 ? s : s.left(p);
}

// The eight page-item fields and the texts after them.
TLangItemRec ParseLangLine(const QString& Line, QStringList& Texts)
{
    // Missing fields come out empty, as value() tolerates a short line. A line of ten fields
    // yields two texts, one of eight or fewer yields none.
    QStringList f = Line.split(u'\t');
    TLangItemRec r;
    QString* fields[] = {&r.CompName, &r.CompType, &r.LinkID, &r.Template,
                         &r.TypeName, &r.Kind,     &r.Index,  &r.Key};
    for (int i = 0; i < 8; ++i)
        *fields[i] = f.value(i);
    Texts = f.size() > 8 ? f.mid(8) : QStringList();
    return r;
}

// N counts from 1 while Get counts from 0: for N = 5 the item is Get(4), the "@BitsBegin" mark
// must be Get(5) and the bit's own entry Get(6), so at least seven lines are needed. The entry
// must carry the item's LinkID, and its Index field is the result. Anything else gives -1.
int GetBitIndex(TStrings* Src, int N)
{
    QStringList t;
    const TLangItemRec r = ParseLangLine(Src->Get(N - 1), t);
    if (r.Index != QLatin1String("-1") || N + 1 >= Src->Count()) return -1;
    const TLangItemRec next = ParseLangLine(Src->Get(N), t);
    if (next.Key != QLatin1String("@BitsBegin")) return -1;
    const TLangItemRec bi = ParseLangLine(Src->Get(N + 1), t);
    if (bi.LinkID != r.LinkID) return -1;
    bool ok = false;
    const int v = bi.Index.toInt(&ok);
    return ok ? v : -1;
}

bool IsNonTrivialInt(const QString& s)
{
    int v = 0;
    if (!TConvertUtils::TryStrToInt(s, &v)) return false;
    // 0 and -1 count as no link, and so does "?", which is not a number.
    return v != 0 && v != -1;
}

void EncodeLine(TStrings* Src, TStrings* Dst, int L, int DicType)
{
    if (L < 1 || L > Src->Count()) return;
    QStringList a;
    const TLangItemRec r = ParseLangLine(Src->Get(L - 1), a);
    if (a.isEmpty() || a.at(0).isEmpty()) return;
    const int idx = GetSetStrValue(r.LinkID, 0, dicLinkID);
    const quint16 options = GetOptionsByStr(a.at(0));
    // The options come from the first text and are applied to all of them, so every language loses
    // the same decoration that the head records once.
    for (QString& t : a)
        t = CutAtBackquote(ApplyOptionsToStr(t, options));
    if (a.at(0).isEmpty()) return;
    const QString link = r.LinkID.startsWith(u'$') ? r.LinkID.mid(1) : QStringLiteral("FFFFFFFF");
    // toUpper covers the head only; the texts are joined on afterwards and keep their case.
    const QString line = QStringLiteral("%1_%2_%3_%4_%5\t")
                             .arg(L, 6, 10, QChar(u'0'))
                             .arg(link)
                             .arg(uint(L - idx), 2, 16, QChar(u'0'))
                             .arg(options, 4, 16, QChar(u'0'))
                             .arg(DicType, 2, 10, QChar(u'0'))
                             .toUpper() +
                         a.join(u'\t');
    // Two underscores in a row show an empty head field, as a LinkID of just "$" would give. The
    // test sees the whole line, so a text holding them is refused as well.
    if (line.contains(QLatin1String("__")))
        throw Exception(QStringLiteral("Error at line %1 on insert str: %2").arg(L).arg(line));
    Dst->Add(line);
}

int LastNumber(int DicType)
{
    return GetSetStrValue(QString(), cLastKey, DicType);
}

void AppendCompressed(TStrings* Dst, int N, int WordIdx, int FmtIdx, const QString& Text,
                      const QStringList& A)
{
    QString line = QStringLiteral("%1_%2_%3\t")
                       .arg(N, 4, 10, QChar(u'0'))
                       .arg(WordIdx, 4, 10, QChar(u'0'))
                       .arg(FmtIdx, 2, 10, QChar(u'0')) +
                   Text;
    // Text stands in for column 1 of the source line, so only the columns from 2 on are copied
    // behind it.
    if (A.size() > 2) line += u'\t' + A.mid(2).join(u'\t');
    Dst->Add(line);
}

void SaveFormatAndValues(const QString& Fmt, const QString& StrVal, int IntVal, TStrings* Dst,
                         const QStringList& A, int N)
{
    TDicState& st = State();
    int wordIdx = 0;
    bool isNew = false;
    if (!StrVal.isEmpty()) {
        // A string the index function already knows is noted once in dicLang and needs no word,
        // index entry or output line.
        if (st.StrIndexFunc && st.StrIndexFunc(StrVal) >= 0) {
            if (GetSetStrValue(StrVal, 0, dicLang) == 0)
                GetSetStrValue(StrVal, LastNumber(dicLang) + 1, dicLang);
            return;
        }
        wordIdx = GetSetStrValue(StrVal, 0, dicWords);
        if (wordIdx == 0) {
            wordIdx = GetSetStrValue(StrVal, LastNumber(dicWords) + 1, dicWords);
            isNew = true;
        }
    }
    int fmtIdx = 0;
    // A format is numbered only together with a non-zero number; otherwise its index stays 0,
    // meaning none.
    if (!Fmt.isEmpty() && IntVal != 0) {
        fmtIdx = GetSetStrValue(Fmt, 0, dicFormats);
        if (fmtIdx == 0) fmtIdx = GetSetStrValue(Fmt, LastNumber(dicFormats) + 1, dicFormats);
    }
    // The combination is registered before the next test, so line N stays traceable even when its
    // word is already known. Format 1, no word and number 5 give "0001_0000_0005".
    GetSetStrValue(QStringLiteral("%1_%2_%3")
                       .arg(fmtIdx, 4, 10, QChar(u'0'))
                       .arg(wordIdx, 4, 10, QChar(u'0'))
                       .arg(IntVal, 4, 10, QChar(u'0')),
                   N, dicIndex);
    // A repeated word has its output line already. An entry without a word is written as its
    // filled format, so "Input %d" with 5 becomes "Input 5".
    if (!StrVal.isEmpty() && !isNew) return;
    const QString text = StrVal.isEmpty() ? Format(Fmt, {IntVal}) : StrVal;
    AppendCompressed(Dst, N, wordIdx, fmtIdx, text, A);
}

} // namespace uDFMTreeBuilder_Dics_impl

void SetStrValueHandler(const TStrValueHandler& Event)
{
    uDFMTreeBuilder_Dics_impl::State().StrValueHandler = Event;
}

void SetStrIndexFunc(const TStrIndexFunc& Func)
{
    uDFMTreeBuilder_Dics_impl::State().StrIndexFunc = Func;
}

void SetFormKeyHandler(const TFormKeyHandler& Event)
{
    uDFMTreeBuilder_Dics_impl::State().FormKeyHandler = Event;
}

void SetVendorDevice(const QString& Value)
{
    uDFMTreeBuilder_Dics_impl::State().VendorDeviceStr = Value;
}

// Callers here use the key as a command: 0 looks a string up and expects 0 for unknown, a positive
// key with a string registers it, a positive key with an empty string fetches the entry, and -1
// saves to the file named by the string. The handler answers in the same record. Without a handler
// the result is -1 and PRes is left alone.
int GetSetStrValue(const QString& Value, int Index, int DicType, QString* PRes)
{
    const TStrValueHandler& handler = uDFMTreeBuilder_Dics_impl::State().StrValueHandler;
    if (!handler) return -1;
    TDicRequestRec rec;
    rec.Str = Value;
    rec.Key = Index;
    rec.Option = DicType;
    handler(rec);
    if (PRes) *PRes = rec.Str;
    return rec.Key;
}

int GetSetFormKey(QString& FormKey, int Index)
{
    // FormKey is both question and answer. The record copies it before the answer is written back,
    // so using one string for both works.
    return GetSetStrValue(FormKey, Index, dicFormKey, &FormKey);
}

// Counts the blanks before a closing token, or gives -1 without the token. The start at size - 3
// fits tokens of two characters: "Input  $N" has nine, so the count runs from index 6 and yields
// 2.
int EndsWithToken(const QString& s, const QString& Token)
{
    if (!s.endsWith(Token)) return -1;
    int n = 0;
    for (qsizetype i = s.size() - 3; i >= 0 && s.at(i) == u' '; --i)
        ++n;
    return n;
}

// The high byte holds the blank count and the low byte one flag, so flag numbers must stay below
// 8. The first match wins, so a quoted text is never searched for "$N" or "%d".
quint16 GetOptionsByStr(const QString& s)
{
    if (s.size() >= 2 && s.startsWith(u'\'') && s.endsWith(u'\'')) return 1u << optQuotes;
    if (s.size() >= 2 && s.startsWith(u'[') && s.endsWith(u']')) return 1u << optBrackets;
    int n = EndsWithToken(s, QStringLiteral("$N"));
    if (n >= 0) return quint16((1u << optNumber) | (uint(n & 0xFF) << 8));
    n = EndsWithToken(s, QStringLiteral("%d"));
    if (n >= 0) return quint16((1u << optPercent) | (uint(n & 0xFF) << 8));
    return 0;
}

QString ApplyOptionsToStr(const QString& s, quint16 Options)
{
    QString r = s;
    if ((Options & (1u << optQuotes)) && r.size() >= 2) r = r.mid(1, r.size() - 2);
    if ((Options & (1u << optBrackets)) && r.size() >= 2) r = r.mid(1, r.size() - 2);
    // Cuts by length without looking at the ending: "Input  $N" with 2 blanks loses four
    // characters and leaves "Input". The minimum keeps a shorter text from being cut past its
    // start.
    if (Options & ((1u << optNumber) | (1u << optPercent)))
        r.chop(std::min<qsizetype>(r.size(), 2 + (Options >> 8)));
    return r;
}

bool IsDBCaptionKey(const QString& s)
{
    return s.startsWith(QLatin1String("cap"));
}

// Works in two passes, because EncodeLine needs the link numbers that the first pass registers.
// Line numbers count from 1 in both, since 0 is the key for a lookup.
void EncodeBeforeTranslation(TStrings* Src, TStrings* Dst)
{
    using namespace uDFMTreeBuilder_Dics_impl;
    if (!Src || !Dst) return;
    Dst->Clear();
    for (int n = 1; n <= Src->Count(); ++n) {
        QStringList a;
        const TLangItemRec r = ParseLangLine(Src->Get(n - 1), a);
        for (QString& t : a)
            t = CutAtBackquote(t);
        if (a.isEmpty() || !uDFMTreeBuilder_Dics_impl::IsValidDicCaption(a.at(0))) continue;
        if (IsDBCaptionKey(r.Key)) {
            if (r.CompType != QLatin1String("TRegNumber")) {
                // The bit index is added to the key so that bits sharing a key remain separate
                // entries: "cap12" with bit 3 becomes "cap12|3".
                const int b = GetBitIndex(Src, n);
                GetSetStrValue(b < 0 ? r.Key : r.Key + u'|' + QString::number(b), n, dicCaps);
            } else {
                GetSetStrValue(r.Key, n, dicNumbers);
            }
        }
        // An item without a stored key is registered by its own text, with quotes, brackets or
        // number ending removed.
        if (r.Key == QLatin1String("?"))
            GetSetStrValue(ApplyOptionsToStr(a.at(0), GetOptionsByStr(a.at(0))), n, dicCustom);
        if (IsNonTrivialInt(r.LinkID)) GetSetStrValue(r.LinkID, n, dicLinkID);
    }
    for (int dic : {int(dicCaps), int(dicNumbers), int(dicCustom)}) {
        const int last = LastNumber(dic);
        // Numbers without an entry answer with an empty text and are passed over; l is the source
        // line to encode.
        for (int i = 1; i <= last; ++i) {
            QString text;
            const int l = GetSetStrValue(QString(), i, dic, &text);
            if (!text.isEmpty()) EncodeLine(Src, Dst, l, dic);
        }
    }
}

void DecodeAfterTranslation(TStrings* Src, TStrings* Dst)
{
    (void)Src;
    (void)Dst;
}

void CompressList(TStrings* Src, TStrings* Dst, bool DoSort)
{
    using namespace uDFMTreeBuilder_Dics_impl;
    if (!Src || !Dst) return;
    Dst->Clear();
    for (int n = 1; n <= Src->Count(); ++n) {
        const QStringList a = Src->Get(n - 1).split(u'\t');
        if (a.size() < 2) continue;
        QString s = a.at(1);
        // Placeholders, plain numbers and texts starting with "&" or "@" get no codes and no
        // output line.
        if (s == QLatin1String("<>") || TConvertUtils::TryStrToFloat(s) || s.startsWith(u'&') ||
            s.startsWith(u'@'))
            continue;
        // DetNumParams is a shared global that DetectNumberFormat fills, so it is reset before
        // each detection to drop the previous line's results.
        DetNumParams = TDetectNumParams();
        DetectNumberFormat(s, DetLangParams, DetNumParams);
        if (DetNumParams.UseNumTitle) {
            // The remaining text is copied out before the reset wipes it, then detected once more
            // on its own.
            s = DetNumParams.s;
            DetNumParams = TDetectNumParams();
            DetectNumberFormat(s, DetLangParams, DetNumParams);
        }
        const QString fmt = DetNumParams.fmt;
        QString strVal = DetNumParams.StrVal;
        // With neither a format nor a plain number found, the whole text counts as the word.
        if (fmt.isEmpty() && DetNumParams.FormatType != dftOneNumber &&
            DetNumParams.FormatType != dftTwoNumbers)
            strVal = DetNumParams.s;
        SaveFormatAndValues(fmt, strVal, DetNumParams.IntVal, Dst, a, n);
    }
    if (DoSort) {
        // Sorting by text needs a TStringList; another kind of list keeps its source order. The
        // head of each line still carries its source line number.
        auto* list = dynamic_cast<TStringList*>(Dst);
        if (list)
            list->CustomSort([](TStringList& l, int i1, int i2) {
                return AnsiCompareStr(l.Get(i1).section(u'\t', 1, 1), l.Get(i2).section(u'\t', 1, 1));
            });
    }
}

void OpenFileList(const QString& FileListName)
{
    auto& st = uDFMTreeBuilder_Dics_impl::State();
    st.FileListName = FileListName;
    // SaveAllDicFiles puts its file names directly behind this path, hence the closing slash:
    // "/data/list.txt" gives "/data/".
    st.FileListPath = QFileInfo(FileListName).absolutePath() + u'/';
    st.FileList.Clear();
}

// Size and time are read at the moment of the call, so the file has to be written first, as
// SaveAllDicFiles does.
void AddFileNameToList(const QString& FileName)
{
    auto& st = uDFMTreeBuilder_Dics_impl::State();
    st.FileList.Add(QFileInfo(FileName).fileName() + u'\t' +
                    TFileUtils::GetFileSizeAndTimeStr(FileName, u'\t', QStringLiteral("bytes")));
}

void SaveFileList()
{
    auto& st = uDFMTreeBuilder_Dics_impl::State();
    st.FileList.SetWriteBOM(true);
    st.FileList.SaveToFile(st.FileListName, TEncoding::UTF8());
}

const TStrings& FileList()
{
    return uDFMTreeBuilder_Dics_impl::State().FileList;
}

void SaveDicToFile(const QString& FileName, int DicType)
{
    GetSetStrValue(FileName, -1, DicType);
}

void SaveAllDicFiles()
{
    auto& st = uDFMTreeBuilder_Dics_impl::State();
    // The order must follow the dictionary constants upward from dicLinkID, since dic simply
    // counts along. A pattern put in the middle would shift all later files to the wrong
    // dictionary.
    static const char* const patterns[] = {"Link_%1.txt", "Caps_%1.txt", "Nums_%1.txt", "Cust_%1.txt",
                                           "Fmts_%1.txt", "Word_%1.txt", "Indx_%1.txt", "Found_%1.txt"};
    int dic = dicLinkID;
    for (const char* p : patterns) {
        const QString name = st.FileListPath + QString::fromLatin1(p).arg(st.VendorDeviceStr);
        SaveDicToFile(name, dic++);
        AddFileNameToList(name);
    }
}

void SaveDBCaptionsToList(TStrings* Dst)
{
    const TStrValueHandler& handler = uDFMTreeBuilder_Dics_impl::State().StrValueHandler;
    if (!handler || !Dst) return;
    TDicRequestRec rec;
    // Here the string is a command asking the handler for its data set. Dst is cleared only once a
    // data set has arrived, so a failed request keeps the old lines.
    rec.Str = QStringLiteral("@GetDS");
    rec.Option = dicCaps;
    handler(rec);
    TDataSet* ds = qobject_cast<TDataSet*>(rec.DataSet.data());
    if (!ds) return;
    Dst->Clear();
    if (ds->IsEmpty()) return;
    int n = 0;
    for (ds->First(); !ds->Eof(); ds->Next()) {
        const QString nn = QStringLiteral("%1").arg(++n, 4, 10, QChar(u'0'));
        QString value = ds->FieldByName(QStringLiteral("Value"))->AsString();
        // An integer is put in quotes, the form GetOptionsByStr recognises as optQuotes: 12
        // becomes '12'.
        if (TConvertUtils::TryStrToInt(value)) value = u'\'' + value + u'\'';
        // Eight fields and then the value, the layout ParseLangLine splits.
        Dst->Add(QStringList{QStringLiteral("NoName") + nn, QStringLiteral("NoType") + nn,
                             TConvertUtils::PtrToStr(-1), QStringLiteral("NoTemplate"),
                             QStringLiteral("NoTypeName"), QStringLiteral("@NoKind"), nn,
                             ds->FieldByName(QStringLiteral("Name"))->AsString(), value}
                     .join(u'\t'));
    }
}

void LoadDBCaptionsFromList(TStrings* Src, const QString& Lang)
{
    (void)Src;
    (void)Lang;
    const TStrValueHandler& handler = uDFMTreeBuilder_Dics_impl::State().StrValueHandler;
    if (!handler) return;
    TDicRequestRec rec;
    rec.Str = QStringLiteral("@GetDS");
    rec.Option = dicCaps;
    handler(rec);
}

} // namespace IntfDesign
