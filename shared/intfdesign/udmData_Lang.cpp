#include "udmData.h"

#include "Exception.h"
#include "SQLite.h"
#include "TConvertUtils.h"
#include "TDataSet.h"
#include "TFDConnection.h"
#include "TFDQuery.h"
#include "TFDTable.h"
#include "TField.h"
#include "TParams.h"
#include "TSavepoint.h"
#include "TStrings.h"
#include "uAdvProcs.h"
#include "uLangIdent.h"
#include "uRusToEng.h"
#include "uTranslator.h"
#include "udmDataPrivate.h"

#include <QRegularExpression>
#include <QSet>

#include <memory>
#include <utility>
#include <vector>

namespace IntfDesign {

namespace udmData_Lang_impl {

const QString BaseLang = QStringLiteral("Ru");

QString WithFirstLetterCase(const QString& s, bool Upper)
{
    if (s.isEmpty()) return s;
    return (Upper ? s.left(1).toUpper() : s.left(1).toLower()) + s.mid(1);
}

// The text of a field, "" for NULL or a missing field.
QString FieldText(TDataSet* DS, const QString& Name)
{
    TField* f = DS ? DS->FindField(Name) : nullptr;
    return f && !f->IsNull() ? f->AsString() : QString();
}

// Every name of an order list ("A, B DESC; C") checked against the table's columns and quoted.
QString CheckedOrderBy(TFDConnection* Con, const QString& Table, const QString& OrderName)
{
    QStringList parts;
    for (QString item : OrderName.split(QRegularExpression(QStringLiteral("[,;]")), Qt::SkipEmptyParts)) {
        item = item.trimmed();
        if (item.isEmpty()) continue;
        QStringList words = item.split(u' ', Qt::SkipEmptyParts);
        QString dir;
        if (words.size() == 2 && (words[1].compare(QLatin1String("ASC"), Qt::CaseInsensitive) == 0 ||
                                  words[1].compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0))
            dir = QLatin1Char(' ') + words.takeLast().toUpper();
        if (words.size() != 1 || !ColumnExists(Con, Table, words[0]))
            throw Exception(QStringLiteral("no such column: ") + item, ExceptionKind::Database);
        parts << QuoteIdentifier(words[0]) + dir;
    }
    return parts.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + parts.join(QStringLiteral(", "));
}

} // namespace udmData_Lang_impl

TTranslator& TdmData::Translator()
{
    if (!fTranslator) {
        fTransLangs = TTranslator::CreateStdLangList();
        fTranslator = std::make_unique<TTranslator>();
        fTranslator->Init(fdtWords, fdtUnics, fTransLangs.get());
    }
    return *fTranslator;
}

QString TdmData::LangColumn(TFDConnection* Con, const QString& Table, const QString& Lang)
{
    if (!LangIdent::IsWellFormed(Lang) || !ColumnExists(Con, Table, Lang)) return {};
    return LangIdent::QuotedColumn(Lang);
}

int TdmData::LoadLangList(TStrings* List)
{
    if (!List) return 0;
    List->Clear();
    if (!udmData_impl::IsOpen(DBCon)) return 0;
    std::unique_ptr<TDataSet> rs;
    DBCon->ExecSQL(QStringLiteral("SELECT ID, Ident, Caption FROM AllowLang ORDER BY ID"), rs);
    if (!rs) return 0;
    for (rs->First(); !rs->Eof(); rs->Next()) {
        const int id = rs->FieldByName(QStringLiteral("ID"))->AsInteger();
        List->AddIntObject(QStringLiteral("%1 | %2 | %3")
                               .arg(id)
                               .arg(rs->FieldByName(QStringLiteral("Ident"))->AsString(),
                                    rs->FieldByName(QStringLiteral("Caption"))->AsString()),
                           id);
    }
    return List->Count();
}

bool TdmData::TranslateStr(QString& W, const QString& Lang, bool UseNumTitle)
{
    using namespace udmData_Lang_impl;
    W = W.trimmed();
    if (W.isEmpty() || !udmData_impl::IsOpen(LangCon)) return false;
    const bool upper = W[0].toUpper() == W[0];
    TTranslator& tr = Translator();
    int id = 0;
    if (tr.FindTransWord(W, BaseLang, id, UseNumTitle)) {
        // The dictionary stands on the found word's row now.
        QString text;
        const int langIdx = tr.GetLangIndex(Lang);
        if (!(langIdx > 0 && tr.FindUnicsWord(text, id, langIdx))) text = FieldText(fdtWords, Lang);
        if (text.isEmpty()) return false;
        W = WithFirstLetterCase(text, upper);
        return true;
    }
    // Entries whose Russian text only the form-text notation can hold are found by that notation.
    if (!fdtUnics->LocateNoCase(QStringLiteral("Ru"), TConvertUtils::Str2Uni(W))) return false;
    const QString text = TConvertUtils::Uni2Str(FieldText(fdtUnics, Lang));
    if (text.isEmpty()) return false;
    W = text;
    return true;
}

int TdmData::StrIndexFunc(const QString& Value)
{
    if (!udmData_impl::IsOpen(LangCon)) return -1;
    int id = 0;
    return Translator().FindTransWord(Value, udmData_Lang_impl::BaseLang, id, false) ? id : -1;
}

int TdmData::FillWithTranslation(TFDConnection* Con, const QString& ATable, const QString& OrderName,
                                 const QString& Prefix, const QString& SrcLang, const QString& DstLang)
{
    if (!Con || !Con->Connected()) return -1;
    const auto column = [&](const QString& lang) -> QString {
        const QString name = Prefix + lang;
        if (!LangIdent::IsWellFormed(lang) || !ColumnExists(Con, ATable, name)) return {};
        return QuoteIdentifier(name);
    };
    // A quoted unknown table raises "no such table" from the database itself.
    const QString table = QuoteIdentifier(ATable);
    std::unique_ptr<TDataSet> probe;
    Con->ExecSQL(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(table), probe);
    const QString src = column(SrcLang), dst = column(DstLang);
    if (src.isEmpty() || dst.isEmpty()) return -1;
    const QString order = udmData_Lang_impl::CheckedOrderBy(Con, ATable, OrderName);

    std::vector<std::pair<qint64, QString>> rows;
    std::unique_ptr<TDataSet> rs;
    Con->ExecSQL(
        QStringLiteral("SELECT rowid AS RowKey, %2.%1 AS Src FROM %2%3").arg(src, table, order), rs);
    for (rs->First(); !rs->Eof(); rs->Next())
        rows.emplace_back(rs->FieldByName(QStringLiteral("RowKey"))->AsLargeInt(),
                          rs->FieldByName(QStringLiteral("Src"))->AsString());
    TSavepoint sp(Con);
    const QString update = QStringLiteral("UPDATE %1 SET %2 = :Value WHERE rowid = :RowKey").arg(table, dst);
    for (auto& [key, text] : rows) {
        QString w = text;
        if (!TranslateStr(w, DstLang, false)) w = text;
        Con->ExecSQL(update, {w, key});
    }
    sp.Commit();
    return int(rows.size());
}

int TdmData::InitTreeDataCaptions(int DevID, int TreeID)
{
    if (!InitTreeData(DevID, TreeID, 1)) return 0;
    const QString column = LangColumn(IntfDevCon, QStringLiteral("TreeData"), GetNodeFieldName());
    if (column.isEmpty())
        throw Exception(QStringLiteral("InitTreeDataCaptions: Column '%1' is not found in table 'TreeData'")
                            .arg(fLangName));
    std::vector<std::pair<int, QString>> rows;
    for (fdqTreeData->First(); !fdqTreeData->Eof(); fdqTreeData->Next()) {
        const QString name = udmData_Lang_impl::FieldText(fdqTreeData, QStringLiteral("Name"));
        if (!name.trimmed().isEmpty())
            rows.emplace_back(fdqTreeData->FieldByName(QStringLiteral("ID"))->AsInteger(), name);
    }
    TSavepoint sp(IntfDevCon);
    const QString update =
        QStringLiteral("UPDATE TreeData SET %1 = :Value WHERE DevID = :DevID AND TreeID = :TreeID AND ID = :ID")
            .arg(column);
    int count = 0;
    for (const auto& [id, name] : rows) {
        QString w = name;
        if (!TranslateStr(w, fLangName, false)) w = name.trimmed();
        try {
            IntfDevCon->ExecSQL(update, {w, DevID, TreeID, id});
        } catch (const std::exception&) {
            throw Exception(QStringLiteral("InitTreeDataCaptions: DevID=%1 ; TreeID = %2 ; Name = %3")
                                .arg(DevID)
                                .arg(TreeID)
                                .arg(name));
        }
        ++count;
    }
    sp.Commit();
    fdqTreeData->Refresh();
    return count;
}

int TdmData::InitLangForms2(int DevID, int TreeID)
{
    if (!InitFormDataWithIDLong(DevID, TreeID, 0)) return 0;
    const QString column = LangColumn(IntfDevCon, QStringLiteral("FormData"), GetDFMFieldName());
    if (column.isEmpty())
        throw Exception(
            QStringLiteral("InitLangForms2: Column '%1' is not found in table 'FormData'").arg(fLangName));
    std::vector<int> ids;
    for (fdqFormData->First(); !fdqFormData->Eof(); fdqFormData->Next())
        if (!udmData_Lang_impl::FieldText(fdqFormData, QStringLiteral("FormKey")).isEmpty() &&
            !udmData_Lang_impl::FieldText(fdqFormData, QStringLiteral("DFM")).isEmpty())
            ids.push_back(fdqFormData->FieldByName(QStringLiteral("ID"))->AsInteger());
    TSavepoint sp(IntfDevCon);
    const QString update =
        QStringLiteral("UPDATE FormData SET %1 = DFM WHERE DevID = :DevID AND TreeID = :TreeID AND ID = :ID")
            .arg(column);
    for (int id : ids) {
        try {
            IntfDevCon->ExecSQL(update, {DevID, TreeID, id});
        } catch (const std::exception&) {
            throw Exception(QStringLiteral("InitLangForms2: DevID=%1 ; TreeID = %2 ; ID = %3")
                                .arg(DevID)
                                .arg(TreeID)
                                .arg(id));
        }
    }
    sp.Commit();
    RefreshPageSets();
    return int(ids.size());
}

int TdmData::InitLangForms1()
{
    if (!OpenAllForms()) return 0;
    const QString column = LangColumn(IntfDevCon, QStringLiteral("FormData"), GetDFMFieldName());
    if (column.isEmpty())
        throw Exception(QStringLiteral("no such column: ") + GetDFMFieldName(), ExceptionKind::Database);
    struct TKey
    {
        int DevID, TreeID, ID;
    };
    std::vector<TKey> keys;
    for (fdqAllForms->First(); !fdqAllForms->Eof(); fdqAllForms->Next())
        if (!udmData_Lang_impl::FieldText(fdqAllForms, QStringLiteral("FormKey")).isEmpty() &&
            !udmData_Lang_impl::FieldText(fdqAllForms, QStringLiteral("DFM")).isEmpty())
            keys.push_back({fdqAllForms->FieldByName(QStringLiteral("DevID"))->AsInteger(),
                            fdqAllForms->FieldByName(QStringLiteral("TreeID"))->AsInteger(),
                            fdqAllForms->FieldByName(QStringLiteral("ID"))->AsInteger()});
    TSavepoint sp(IntfDevCon);
    const QString update =
        QStringLiteral("UPDATE FormData SET %1 = DFM WHERE DevID = :DevID AND TreeID = :TreeID AND ID = :ID")
            .arg(column);
    for (const TKey& k : keys) {
        try {
            IntfDevCon->ExecSQL(update, {k.DevID, k.TreeID, k.ID});
        } catch (const std::exception&) {
            throw Exception(QStringLiteral("InitLangForms2: DevID=%1 ; TreeID = %2 ; ID = %3")
                                .arg(k.DevID)
                                .arg(k.TreeID)
                                .arg(k.ID));
        }
    }
    sp.Commit();
    RefreshPageSets();
    return int(keys.size());
}

int TdmData::InitLangForms(int, int)
{
    return 0;
}

// Rows are copied field by field, so a caption holding a TAB or a line break lands whole in its own
// column of the added row.
int TdmData::InitLangCaptions()
{
    using udmData_Lang_impl::FieldText;
    const QString table = QStringLiteral("tblCaptions");
    if (!udmData_impl::IsOpen(dbcDevice) || !ColumnExists(dbcDevice, table, QStringLiteral("Lang")) ||
        !ColumnExists(dbcDevice, table, QStringLiteral("Name")) || !LangIdent::IsWellFormed(fLangName))
        return 0;
    std::unique_ptr<TDataSet> rs;
    dbcDevice->ExecSQL(QStringLiteral("SELECT * FROM tblCaptions"), rs);
    QStringList columns;
    for (int i = 0; i < rs->FieldCount(); ++i)
        columns << rs->Fields(i)->FieldName();
    struct TBase
    {
        int Line;
        QString Name;
        std::vector<std::pair<QString, QString>> Values; // column, trimmed value
    };
    std::vector<TBase> bases;
    QSet<QString> present;
    int line = 0;
    for (rs->First(); !rs->Eof(); rs->Next(), ++line) {
        const QString name = FieldText(rs.get(), QStringLiteral("Name")).trimmed();
        if (name.isEmpty()) continue;
        const QString lang = FieldText(rs.get(), QStringLiteral("Lang")).trimmed();
        if (lang == fLangName) present.insert(name);
        if (lang != udmData_Lang_impl::BaseLang) continue;
        TBase base{line, FieldText(rs.get(), QStringLiteral("Name")), {}};
        for (const QString& c : columns) {
            if (c.compare(QLatin1String("Lang"), Qt::CaseInsensitive) == 0) continue;
            const QString v = FieldText(rs.get(), c).trimmed();
            if (!v.isEmpty() && v != QLatin1String("<NULL>")) base.Values.emplace_back(c, v);
        }
        bases.push_back(std::move(base));
    }
    TSavepoint sp(dbcDevice);
    int count = 0;
    for (const TBase& base : bases) {
        if (present.contains(base.Name.trimmed())) continue;
        QStringList names{QStringLiteral("\"Lang\"")}, marks{QStringLiteral("?")};
        QVariantList values{fLangName};
        for (const auto& [c, v] : base.Values) {
            names << QuoteIdentifier(c);
            marks << QStringLiteral("?");
            values << v;
        }
        try {
            dbcDevice->ExecSQL(QStringLiteral("INSERT INTO tblCaptions (%1) VALUES (%2)")
                                   .arg(names.join(u','), marks.join(u',')),
                               values);
        } catch (const std::exception&) {
            throw Exception(QStringLiteral("Error at line %1 with Name = '%2'").arg(base.Line).arg(base.Name));
        }
        ++count;
    }
    sp.Commit();
    return count;
}

int TdmData::InitLangCaptions2()
{
    using udmData_Lang_impl::FieldText;
    if (!udmData_impl::IsOpen(dbcDevice)) return 0;
    const QString column = LangColumn(dbcDevice, QStringLiteral("tblCaptions"), fLangName);
    if (column.isEmpty())
        throw Exception(QStringLiteral("no such column: ") + fLangName, ExceptionKind::Database);
    std::unique_ptr<TDataSet> rs;
    dbcDevice->ExecSQL(QStringLiteral("SELECT rowid AS RowKey, Name, Value FROM tblCaptions"), rs);
    std::vector<std::pair<qint64, QString>> rows;
    for (rs->First(); !rs->Eof(); rs->Next()) {
        const QString value = FieldText(rs.get(), QStringLiteral("Value")).trimmed();
        if (FieldText(rs.get(), QStringLiteral("Name")).trimmed().isEmpty() || value.isEmpty()) continue;
        rows.emplace_back(rs->FieldByName(QStringLiteral("RowKey"))->AsLargeInt(), value);
    }
    TSavepoint sp(dbcDevice);
    const QString update = QStringLiteral("UPDATE tblCaptions SET %1 = ? WHERE rowid = ?").arg(column);
    for (const auto& [key, value] : rows) {
        QString text = value;
        if (fLangName == QLatin1String("En"))
            text = RusToEng(value);
        else if (fLangName == QLatin1String("Ua"))
            // Untranslated captions stay recognisable in the Ukrainian column.
            text = QLatin1Char('#') + value;
        dbcDevice->ExecSQL(update, {text, key});
    }
    sp.Commit();
    return int(rows.size());
}

QString TdmData::LangStrFunc(const QString& SectionAndKey)
{
    const QStringList parts = SectionAndKey.split(u'\\');
    return parts.size() == 2 ? ShortLangStrFunc(parts[0], parts[1]) : QString();
}

QString TdmData::ShortLangStrFunc(const QString& Section, const QString& Key)
{
    if (!udmData_impl::IsOpen(LangCon)) return {};
    const QString column = LangColumn(LangCon, QStringLiteral("Storage"), fLangName);
    if (column.isEmpty()) return {};
    return LangCon
        ->ExecSQLScalar(QStringLiteral("SELECT Storage.%1 FROM Storage WHERE Section = ? AND Key = ?").arg(column),
                        {Section, Key})
        .toString();
}

void TdmData::LangStrEvent(QObject* Sender)
{
    if (auto* request = qobject_cast<TLangStrRequest*>(Sender)) request->Rec.Res = LangStrFunc(request->Rec.Arg);
}

void TdmData::GetLangEvent(TEventObjRec& Rec)
{
    Rec.Event = TNotifyEvent(this, &TdmData::LangStrEvent);
    Rec.Obj = nullptr;
}

namespace udmData_Lang_impl {

// Page language items have no connection of their own: opening them raises the data layer's error.
TDataSet* OpenLangItems(TFDQuery* Q, const QString& FormKey)
{
    udmData_Pages_impl::SetParams(Q, {QStringLiteral("FormKey")}, {FormKey});
    return Q->RecordCount() > 0 ? Q : nullptr;
}

} // namespace udmData_Lang_impl

TDataSet* TdmData::GetLangDataSet(const QString& FormKey)
{
    return udmData_Lang_impl::OpenLangItems(fdqLangData, FormKey);
}

TDataSet* TdmData::GetLangItemsSet(const QString& FormKey)
{
    return udmData_Lang_impl::OpenLangItems(fdqLangItems, FormKey);
}

} // namespace IntfDesign
