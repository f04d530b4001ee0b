/*
 * Builds a column table from the type tree of a log record and decodes single cells of the raw
 * records into text. Init and SetKeyNames supply what ParseStructure needs; it walks the tree and
 * fills three linked lists: cell positions, cell types shared by type name, and columns that refer
 * to both by index. GetCellValue follows those indexes to the bytes and leaves its verdict in
 * fError, which UpdateCellValues checks after each cell of a row. Column indexes count from 0
 * here, while the title list has "#" in front and is therefore one ahead.
 */
#include "KV61RT/Log/uLogObjects.h"

#include "DateUtils.h"
#include "Format.h"
#include "KV61RT/Lib/Procs.h"
#include "SysUtils.h"
#include "TStringUtils.h"
#include "TStrings.h"
#include "uCommonObj.h"
#include "uDBTreeParser.h"
#include "uDataProcs.h"
#include "uLibTypes.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace uLogObjects_impl {

const QString cDateTimeFmt = QStringLiteral(R"(dd"/"mm"/"yyyy,hh":"nn":"ss.zzz)");

// The caption of a type description entry "key=type&caption", without a state list behind "|".
QString EntryCaption(const QString& Entry)
{
    const qsizetype amp = Entry.indexOf(u'&');
    if (amp < 0) return QString();
    QString caption = Entry.mid(amp + 1);
    const qsizetype bar = caption.indexOf(u'|');
    if (bar >= 0) caption.truncate(bar);
    return caption.trimmed();
}

// Accepts a comma as well as a point as the decimal sign. Value is overwritten even on failure, so
// callers must go by the result.
bool ToDouble(const QString& S, double& Value)
{
    QString t = S.trimmed();
    t.replace(u',', u'.');
    bool ok = false;
    Value = t.toDouble(&ok);
    return ok && !t.isEmpty();
}

} // namespace uLogObjects_impl

namespace KV61RT {

TLogDataManager::TLogDataManager(const QString& Lang)
    : fColTitles(std::make_unique<TStringList>()), fTypeList(std::make_unique<TSortedStrIntList>()),
      fLang(Lang)
{}

TLogDataManager::~TLogDataManager() = default;

// Types and the lists in fListItems have to go together, because a type's ItemNames is a plain
// pointer into them. The parser, the record bytes and the key names are kept, so a new parse can
// follow at once.
void TLogDataManager::Clear()
{
    CDTRec.CellDesc.clear();
    CDTRec.CellTypes.clear();
    fListItems.clear();
    fTypeList->Clear();
    fColTitles->Clear();
    fDataRecs.clear();
    fMeasRec.clear();
    fDataRec.clear();
}

void TLogDataManager::Init(TDBTreeParser* AParser, std::span<const quint8> AClusterData, int ARecSize)
{
    fParser = AParser;
    // The span is a view and not a copy: the record bytes must stay alive and in place as long as
    // cells are read.
    fClusterData = AClusterData;
    fRecSize = ARecSize;
}

// Has to be called before ParseStructure, which recognises time stamps, vectors and the data and
// measurement structures by these names.
void TLogDataManager::SetKeyNames(const QString& DateName, const QString& TimeName, const QString& AbsName,
                                  const QString& AngName, const QString& DataName, const QString& MeasName)
{
    fDateName = DateName;
    fTimeName = TimeName;
    fAbsName = AbsName;
    fAngName = AngName;
    fDataName = DataName;
    fMeasName = MeasName;
}

void TLogDataManager::ParseStructure(const QString& APath)
{
    Clear();
    // Without a parser the result is a title list holding just "#".
    if (fParser) ParseChildren(APath, nullptr);
    ExportColTitles(fColTitles.get(), 1);
}

// Works depth first, so columns come in tree order. Items that are neither simple nor a structure
// are skipped.
void TLogDataManager::ParseChildren(const QString& Path, TTreeLinkRec* Parent)
{
    TTreeItemListRecArray children;
    fParser->GetChildListRecArray(Path, children);
    for (TTreeItemListRec& child : children) {
        TTreeItemRec& rec = child.Rec;
        const TTypeIdent ident = rec.TypeIdent();
        if (ident == tiNum || ident == tiBin || ident == tiList) {
            AddSimpleColumns(rec, Parent);
            continue;
        }
        if (ident != tiStructur) continue;
        const QString path = Path + u'\\' + rec.Name;
        TTreeItemRecArray sub;
        fParser->GetChildRecArray(path, sub);
        // The two names must be the first two items, in this order; further items do not matter.
        auto firstTwo = [&](const QString& A, const QString& B) {
            return sub.size() >= 2 && sub[0].Name == A && sub[1].Name == B;
        };
        // The link lives on the stack and points into children, so it is valid just during the
        // calls below. StructureChain therefore turns the chain into text at once, and no column
        // keeps a link.
        TTreeLinkRec link{&rec, Parent};
        // A time stamp becomes one column for the whole structure; its items get none of their
        // own.
        if (firstTwo(fDateName, fTimeName)) {
            AddDateTimeColumn(rec);
        } else if (firstTwo(fAbsName, fAngName)) {
            // A vector shows as its magnitude and angle columns.
            for (const TTreeItemRec& item : sub)
                if (item.InTypeSet({tiNum, tiBin, tiList})) AddSimpleColumns(item, &link);
        } else {
            // The first structure found with the name wins, and later ones of the same name are
            // treated like any other.
            if (fMeasRec.isEmpty() && rec.Name == fMeasName) fMeasRec = path;
            if (fDataRec.isEmpty() && rec.Name == fDataName) fDataRec = path;
            link.Pnt = Parent;
            // The data structure ends the name chain of the items below it.
            ParseChildren(path, path == fDataRec ? nullptr : &link);
        }
    }
}

QString TLogDataManager::StructureChain(const TTreeLinkRec* Parent) const
{
    QString chain;
    // Runs from the innermost structure outwards and prepends, so an item in B inside A gets the
    // prefix A_B_.
    for (const TTreeLinkRec* l = Parent; l && l->Rec; l = l->Pnt)
        chain.prepend(l->Rec->Name + u'_');
    return chain;
}

void TLogDataManager::AddSimpleColumns(const TTreeItemRec& Rec, TTreeLinkRec* Parent)
{
    const int typeIdx = GetCellType(Rec, false);
    if (typeIdx < 0) return;
    const TCellType& type = CDTRec.CellTypes[typeIdx];
    if (type.Ident == tiBin) {
        // A bit field gives one column per bit. Rec.Name "Flags" with item names leads to titles
        // like Flags|0, while a plain "KLs" keeps two letters and gives KL1, KL2 and so on.
        const QString prefix = type.UseItemNames ? Rec.Name + u'|' : Rec.Name.left(2);
        for (int bit = 0; bit < type.ItemCount; ++bit) {
            CDTRec.CellDesc.append({Rec.Offset, quint16(Rec.Size), 0, qint16(bit)});
            fDataRecs.append({int(CDTRec.CellDesc.size()) - 1, typeIdx, QString(), prefix});
        }
        return;
    }
    QString prefix;
    if (type.Ident == tiNum) {
        prefix = StructureChain(Parent);
        // The filter sees the full name with its structure chain, and is asked for numbers alone;
        // lists and bits are not filtered.
        if (EnableNameFunc && !EnableNameFunc(prefix + Rec.Name)) return;
    }
    // BitIdx -1 marks a cell that is not a single bit.
    CDTRec.CellDesc.append({Rec.Offset, quint16(Rec.Size), type.RealPart, -1});
    fDataRecs.append({int(CDTRec.CellDesc.size()) - 1, typeIdx, Rec.Name, prefix});
}

void TLogDataManager::AddDateTimeColumn(const TTreeItemRec& Rec)
{
    const int typeIdx = GetCellType(Rec, true);
    CDTRec.CellDesc.append({Rec.Offset, quint16(Rec.Size), 0, -1});
    fDataRecs.append({int(CDTRec.CellDesc.size()) - 1, typeIdx, Rec.Name, QString()});
}

int TLogDataManager::GetCellType(const TTreeItemRec& Rec, bool AsDateTime)
{
    int index = -1;
    // Types are shared by type name, so the parser is queried once per name and the first item met
    // settles the format, limits and item names for the rest.
    if (fTypeList->TryGetValue(Rec.TypeName, index)) return index;
    TCellType type;
    type.Ident = AsDateTime ? tiStructur : Rec.TypeIdent();
    if (AsDateTime) {
        type.IsDateTime = true;
        type.AFormat = uLogObjects_impl::cDateTimeFmt;
    } else if (type.Ident == tiBin || type.Ident == tiList) {
        auto names = std::make_unique<TStringList>();
        TDBTreeParser::ExportNames(fParser->GetBinIndexArray(Rec, QStringLiteral(","), fLang), names.get());
        type.ItemCount = quint16(names->Count());
        const bool plainBits =
            Rec.TypeName.startsWith(QLatin1String("KLs")) || Rec.TypeName.startsWith(QLatin1String("DIs"));
        if (type.Ident == tiBin) {
            type.AFormat = QStringLiteral("%d");
            type.UseItemNames = !plainBits;
        } else {
            type.UseItemNames = true;
        }
        // The raw pointer is taken before the list is moved into fListItems; moving a unique_ptr
        // does not move the list, so it stays valid until Clear.
        if (type.Ident == tiList || type.UseItemNames) type.ItemNames = names.get();
        fListItems.push_back(std::move(names));
    } else if (type.Ident == tiNum) {
        QStringList values;
        const QStringList params{QStringLiteral("RealPart"), QStringLiteral("MinValue"),
                                 QStringLiteral("MaxValue")};
        fParser->GetNumParamValues(Rec, params, values);
        // A parameter without a value counts as missing.
        if (std::all_of(values.cbegin(), values.cend(),
                        [](const QString& v) { return !v.trimmed().isEmpty(); })) {
            double v = 0;
            type.RealPart = quint16(uLogObjects_impl::ToDouble(values[0], v) ? std::max(0.0, v) : 0);
            type.MinValue = uLogObjects_impl::ToDouble(values[1], v) ? v : 0;
            type.MaxValue = uLogObjects_impl::ToDouble(values[2], v) ? v : 1000;
            // RealPart counts bytes behind the binary point: 1 gives Round(2.7) = 3 decimals, 2
            // gives Round(5.4) = 5. arg replaces the lowest place marker, %1, so "%3." stays and
            // the result is "%3.3f".
            type.AFormat = type.RealPart != 0
                               ? QStringLiteral("%3.%1f").arg(Round(double(type.RealPart) * 2.7))
                               : QStringLiteral("%d");
        }
    }
    CDTRec.CellTypes.append(type);
    index = int(CDTRec.CellTypes.size()) - 1;
    fTypeList->AddValue(Rec.TypeName, index);
    return index;
}

QString TLogDataManager::GetColTitle(const TCellTypeDataRec& CR) const
{
    if (CR.CellTypeIdx < 0 || CR.CellTypeIdx >= CDTRec.CellTypes.size()) return QString();
    if (CR.DataRecIdx < 0 || CR.DataRecIdx >= CDTRec.CellDesc.size()) return QString();
    const TCellType& type = CDTRec.CellTypes[CR.CellTypeIdx];
    QString title;
    if (type.Ident == tiNum || type.Ident == tiList || type.IsDateTime) {
        title = CR.Name;
    } else if (type.Ident == tiBin) {
        const int bit = CDTRec.CellDesc[CR.DataRecIdx].BitIdx;
        // Bits with item names are numbered from 0, plain ones from 1.
        title = Format(type.AFormat, {type.UseItemNames ? bit : bit + 1});
    }
    // An untitled column stays empty instead of showing a bare prefix.
    return title.isEmpty() ? title : CR.Prefix + title;
}

void TLogDataManager::ExportColTitles(TStrings* Titles, int Start) const
{
    if (!Titles) return;
    Titles->Clear();
    if (Start == 1) Titles->Add(QStringLiteral("#"));
    // The objects are 1-based column numbers, so 0 is left for "#" and data column i is found
    // under i + 1.
    for (int i = 0; i < fDataRecs.size(); ++i)
        Titles->AddIntObject(GetColTitle(fDataRecs[i]), i + 1);
}

void TLogDataManager::TranslateColTitles(const QString& KeyValues, TStrings* Titles) const
{
    // Titles is input and output at once, so the translation reads from a copy.
    TStringList source;
    source.Assign(*Titles);
    TStringUtils::TranslateValues(KeyValues, &source, Titles);
}

void TLogDataManager::ReMapColTitles(const QList<int>& IndexMap)
{
    // A map as long as the title list is taken as no change, and the columns stay as they are.
    if (fColTitles->Count() == IndexMap.size()) return;
    QList<TCellTypeDataRec> mapped;
    // Entry 0 stands for "#" and is skipped; the others are 1-based. With four data columns, {0,
    // 3, 1} keeps the third and then the first. Positions and types are not touched, so the
    // indexes in the kept columns remain valid.
    for (int i = 1; i < IndexMap.size(); ++i) {
        const int col = IndexMap[i] - 1;
        if (col >= 0 && col < fDataRecs.size()) mapped.append(fDataRecs[col]);
    }
    fDataRecs = mapped;
    ExportColTitles(fColTitles.get(), 1);
}

const TCellTypeDataRec* TLogDataManager::GetCellDataRec(int Index) const
{
    return Index >= 0 && Index < fDataRecs.size() ? &fDataRecs[Index] : nullptr;
}

const TCellDataRec* TLogDataManager::GetDescPtr(int ACol) const
{
    const TCellTypeDataRec* cr = GetCellDataRec(ACol);
    if (!cr || cr->DataRecIdx < 0 || cr->DataRecIdx >= CDTRec.CellDesc.size()) return nullptr;
    return &CDTRec.CellDesc[cr->DataRecIdx];
}

const TCellType* TLogDataManager::GetTypePtr(int ACol) const
{
    const TCellTypeDataRec* cr = GetCellDataRec(ACol);
    if (!cr || cr->CellTypeIdx < 0 || cr->CellTypeIdx >= CDTRec.CellTypes.size()) return nullptr;
    return &CDTRec.CellTypes[cr->CellTypeIdx];
}

std::span<const quint8> TLogDataManager::GetCellPtr(int AIndex, int ACol) const
{
    const TCellDataRec* d = GetDescPtr(ACol);
    if (!d || AIndex < 0) return {};
    // Offset 6 in record 3 of 32 bytes starts at 6 + 3 * 32 = 102. The sum is formed in 64 bits,
    // so a large index cannot wrap round and pass the check below.
    const qint64 start = qint64(d->Offset) + qint64(AIndex) * fRecSize;
    if (start < 0 || start + d->Size > qint64(fClusterData.size())) return {};
    return fClusterData.subspan(std::size_t(start), d->Size);
}

QString TLogDataManager::NumText(const TCellType& T, double Value) const
{
    if (T.AFormat.isEmpty()) return QString();
    // The engine's own formats are written directly: a grid of a thousand records formats tens of
    // thousands of numbers. A format from elsewhere goes through Format.
    if (T.RealPart == 0) {
        if (T.AFormat == QLatin1String("%d")) return QString::number(Round(Value));
        return Format(T.AFormat, {qint64(Round(Value))});
    }
    const int digits = int(Round(double(T.RealPart) * 2.7));
    // Compares with the very format GetCellType builds, so the two expressions must be changed
    // together.
    if (T.AFormat != QStringLiteral("%3.%1f").arg(digits)) return Format(T.AFormat, {Value});
    QString text = QString::number(Value, 'f', digits);
    if (FormatSettings.DecimalSeparator != u'.') text.replace(u'.', FormatSettings.DecimalSeparator);
    // Repeats the minimum width of 3 in that format: "5" with no decimals would otherwise come out
    // narrower than through Format.
    return text.size() < 3 ? text.rightJustified(3, u' ') : text;
}

QString TLogDataManager::DecodeNum(int ACol, const TCellTypeDataRec& CR, const TCellDataRec& D,
                                   const TCellType& T, std::span<const quint8> Bytes)
{
    QString text;
    // A special value is returned as it is, without number format or range check.
    if (SpecialValueFunc && SpecialValueFunc(Bytes, CR, text)) return text;
    const bool useSign =
        EnableNegFunc && ACol + 1 < fColTitles->Count() && EnableNegFunc(fColTitles->Get(ACol + 1));
    // A RealPart larger than the cell is cut to its size, so the count of integer bytes cannot go
    // negative. Size 2 with RealPart 1 means one integer byte and one fraction byte.
    const int realPart = std::min<int>(T.RealPart, D.Size);
    const double value = ByteArToFloat(Bytes, D.Size - realPart, realPart, useSign);
    text = NumText(T, value);
    // Signed values are checked against a symmetric range, and MinValue is not used. A value
    // outside is still shown, in brackets, with fError set.
    const double low = useSign ? -T.MaxValue : T.MinValue;
    if (value < low || value > T.MaxValue) {
        fError = etFloatRange;
        text = u'(' + text + u')';
    }
    return text;
}

QString TLogDataManager::GetCellValue(int AIndex, int ACol)
{
    // Reset first, so that fError describes just the latest cell; read it before the next call.
    fError = etNone;
    const TCellTypeDataRec* cr = GetCellDataRec(ACol);
    const TCellDataRec* d = GetDescPtr(ACol);
    const TCellType* t = GetTypePtr(ACol);
    if (!cr || !d || !t) return QString();
    const std::span<const quint8> bytes = GetCellPtr(AIndex, ACol);
    if (bytes.empty()) return QString();
    switch (t->Ident) {
    case tiNum:
        return DecodeNum(ACol, *cr, *d, *t, bytes);
    case tiBin: {
        const int bit = d->BitIdx;
        if (bit < 0 || bit / 8 >= int(bytes.size())) return QString();
        return (bytes[std::size_t(bit / 8)] >> (bit % 8)) & 1 ? QStringLiteral("1") : QStringLiteral("0");
    }
    case tiList: {
        if (!t->ItemNames) return QString();
        quint64 index = 0;
        // The least significant byte comes first, so the loop starts at the last one: bytes 02 01
        // give 0x0102 = 258. More than 8 bytes would not fit and are ignored.
        for (std::size_t i = std::min<std::size_t>(bytes.size(), 8); i-- > 0;)
            index = (index << 8) | bytes[i];
        if (index < quint64(t->ItemNames->Count())) return t->ItemNames->Get(int(index));
        fError = etListRange;
        return Format(QStringLiteral("(%d)"), {qint64(index)});
    }
    case tiStructur: {
        if (!t->IsDateTime || bytes.size() < sizeof(TDateTimeRec)) return QString();
        TDateTimeRec rec;
        // Copied because a record may start at any address, not just one aligned for TDateTimeRec.
        std::memcpy(&rec, bytes.data(), sizeof rec);
        TDateTime dt = 0;
        if (rec.TryConvertCorrectedDateTime(false, dt)) return DateTimeStrDef(dt, true, QString());
        fError = etInvalidDate;
        // An impossible date is shown as its raw bytes in hex, so the record's content stays
        // visible.
        QStringList hex;
        for (std::size_t i = 0; i < sizeof rec; ++i)
            hex << QStringLiteral("%1").arg(bytes[i], 2, 16, QChar(u'0')).toUpper();
        return u'(' + hex.join(QString()) + u')';
    }
    default:
        return QString();
    }
}

// Gives a sample text for a column without reading a record: the maximum for numbers, the widest
// entry for lists, the current time for time stamps.
QString TLogDataManager::GetDefValue(int ACol) const
{
    const TCellType* t = GetTypePtr(ACol);
    if (!t) return QString();
    if (t->IsDateTime) return DateTimeStrDef(Now(), true, QString());
    switch (t->Ident) {
    case tiNum:
        return NumText(*t, t->MaxValue);
    case tiBin:
        return QStringLiteral("0");
    case tiList: {
        if (!t->ItemNames || t->ItemNames->Count() == 0) return QString();
        int best = 0, bestWidth = -1;
        for (int i = 0; i < t->ItemNames->Count(); ++i) {
            const QString& s = t->ItemNames->Get(i);
            // CustomStrFunc supplies the width if set, otherwise the character count is used. Of
            // equally wide entries the first is taken.
            const int w = CustomStrFunc ? CustomStrFunc(s) : int(s.size());
            if (w > bestWidth) {
                best = i;
                bestWidth = w;
            }
        }
        return t->ItemNames->Get(best);
    }
    default:
        return QString();
    }
}

void TLogDataManager::UpdateCellValues(int ARow, int AIndex, QStringList& List, const QList<bool>* Visible,
                                       int ACount)
{
    List.clear();
    List.append(QString::number(ARow));
    // ACount includes the number column, so 5 means data columns 0 to 3. Visible counts the same
    // way, hence j + 1; columns beyond its end are treated as hidden.
    for (int j = 0; j <= ACount - 2; ++j) {
        if (Visible && (j + 1 >= Visible->size() || !Visible->at(j + 1))) continue;
        // The result is coded like that of TColumnStates::MapColumnIndex: 0 or more is a data
        // column, -1 is none, and lower values are the complement of a special key, so -2 stands
        // for key 1.
        const int col = ColOrderFunc ? ColOrderFunc(j) : j;
        QString text;
        fError = etNone;
        if (col >= 0) {
            text = GetCellValue(AIndex, col);
        } else if (col == -1) {
            text = Format(QStringLiteral("Idx:(%d)"), {col});
            fError = etIndex;
        } else if (EnableStrFunc) {
            const int key = ~col;
            if (!EnableStrFunc(key, AIndex, text)) {
                text = Format(QStringLiteral("NF:(%d)"), {key});
                fError = etNotFound;
            } else if (text.startsWith(QLatin1String("<E>"))) {
                text.remove(0, 3);
                fError = etCustom;
            }
        }
        List.append(text);
        // The handler gets the position in List, which falls behind the column number once hidden
        // columns have been skipped.
        if (fError != etNone && HandleErrorProc) HandleErrorProc(int(List.size()) - 1, ARow, 0, -1);
    }
}

} // namespace KV61RT
