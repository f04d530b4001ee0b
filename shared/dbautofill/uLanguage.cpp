#include "uLanguage.h"
#include "uDBValues.h"

#include "Exception.h"
#include "TDataSet.h"
#include "TField.h"
#include "TStrings.h"
#include "TypInfo.h"
#include "uLangIdent.h"

#include <QWidget>

namespace {

// The language column, qualified by its table: SQLite reads an unknown double-quoted name without a
// table as a text literal, which would put the ident itself onto every caption.
QString LanguageColumn(const QString& Table, const TLangInfo& Language)
{
    const QString Column = LangIdent::QuotedColumn(Language.Ident);
    if (Column.isEmpty()) throw Exception(QStringLiteral("Invalid language ident '%1'").arg(Language.Ident));
    return Table + QLatin1Char('.') + Column;
}

QString ClassNameOf(const QObject* Obj)
{
    const QString Name = QString::fromLatin1(Obj->metaObject()->className());
    const int Colons = Name.lastIndexOf(QStringLiteral("::"));
    return Colons < 0 ? Name : Name.mid(Colons + 2);
}

// Rows (ElementName, Name, Type, text) of one form; extraWhere narrows them further with its values.
std::unique_ptr<TDataSet> FormRows(const QString& DevName, const QString& FormName, const TLangInfo& Language,
                                   TFDConnection* DBCon, bool UseDevName, const QString& ExtraWhere = {},
                                   const QVariantList& ExtraValues = {})
{
    // The rows are matched exactly, letter case included, whatever collation the table declares.
    QString SQL =
        QStringLiteral("SELECT Language.ElementName, Language.Name, Language.Type, %1 FROM Language "
                       "WHERE Language.FormName = :FormName COLLATE BINARY")
            .arg(LanguageColumn(QStringLiteral("Language"), Language));
    QVariantList Values{FormName};
    if (UseDevName) {
        SQL += QStringLiteral(" AND Language.DevName = :DevName COLLATE BINARY");
        Values << DevName;
    }
    SQL += ExtraWhere + QLatin1Char(';');
    Values << ExtraValues;
    if (!DBCon) throw Exception(QStringLiteral("TLang: no database connection"));
    std::unique_ptr<TDataSet> Rows;
    DBCon->ExecSQL(SQL, Values, Rows);
    return Rows;
}

} // namespace

TLang::TLang(QObject* AOwner) : TComponent(AOwner) {}

void TLang::LangLoadFormCaptions(const QString& DevName, const QString& FormName, QWidget* Form,
                                 const TLangInfo& Language, TFDConnection* DBCon, bool UseDevName)
{
    if (!Form) return;
    const std::unique_ptr<TDataSet> Rows = FormRows(DevName, FormName, Language, DBCon, UseDevName);
    for (Rows->First(); !Rows->Eof(); Rows->Next()) {
        const QString ElementName = TextOf(Rows->Fields(0)->Value());
        QObject* Element = ElementName == QLatin1String("-") ? Form : FindOwnedComponent(Form, ElementName);
        if (!Element) continue;
        SetElementProp(Element, TextOf(Rows->Fields(1)->Value()), TextOf(Rows->Fields(2)->Value()),
                       TextOf(Rows->Fields(3)->Value()));
    }
}

void TLang::LangLoadFormCaptions(const QString& DevName, const QString& FormName, QWidget* Form)
{
    if (fCon) LangLoadFormCaptions(DevName, FormName, Form, ProgLanguage, fCon, true);
}

void TLang::LangLoadFormCaptions(const QString& DevName, QWidget* Form, const TLangInfo& Language,
                                 TFDConnection* DBCon)
{
    if (Form) LangLoadFormCaptions(DevName, Form->objectName(), Form, Language, DBCon, true);
}

void TLang::LangLoadFormCaptions(const QString& DevName, QWidget* Form)
{
    if (fCon && Form) LangLoadFormCaptions(DevName, Form->objectName(), Form, ProgLanguage, fCon, true);
}

void TLang::LangLoadFormCaptions(QWidget* Form)
{
    if (fCon && Form) LangLoadFormCaptions(QString(), Form->objectName(), Form, ProgLanguage, fCon, false);
}

void TLang::LangLoadFormClassCaptions(const QString& DevName, QWidget* Form)
{
    if (fCon && Form) LangLoadFormCaptions(DevName, ClassNameOf(Form), Form, ProgLanguage, fCon, true);
}

void TLang::LangLoadFormClassCaptions(QWidget* Form)
{
    if (fCon && Form) LangLoadFormCaptions(QString(), ClassNameOf(Form), Form, ProgLanguage, fCon, false);
}

void TLang::LangLoadElementCaptions(const QString& DevName, const QString& FormName, QObject* Element,
                                    const TLangInfo& Language, TFDConnection* DBCon, bool UseDevName)
{
    if (!Element) return;
    const std::unique_ptr<TDataSet> Rows =
        FormRows(DevName, FormName, Language, DBCon, UseDevName,
                 QStringLiteral(" AND Language.ElementName = :ElementName COLLATE BINARY"
                                " AND Language.Name = 'Caption'"),
                 {Element->objectName()});
    for (Rows->First(); !Rows->Eof(); Rows->Next())
        SetElementProp(Element, TextOf(Rows->Fields(1)->Value()), TextOf(Rows->Fields(2)->Value()),
                       TextOf(Rows->Fields(3)->Value()));
}

void TLang::LangLoadElementCaptions(const QString& DevName, const QString& FormName, QObject* Element)
{
    if (fCon) LangLoadElementCaptions(DevName, FormName, Element, ProgLanguage, fCon, true);
}

void TLang::LangLoadElementCaptions(const QString& FormName, QObject* Element)
{
    if (fCon) LangLoadElementCaptions(QString(), FormName, Element, ProgLanguage, fCon, false);
}

QString TLang::LangReadStr(const QString& DevName, const QString& FormName, const QString& ElementName,
                           const QString& Name, const TLangInfo& Language, TFDConnection* DBCon,
                           bool UseDevName, const QString& DefaultValue)
{
    if (!IsOpen(DBCon)) return DefaultValue;
    // The whole row is read and the column picked by name, so an unknown language gives the default.
    QString SQL =
        QStringLiteral("SELECT * FROM Language WHERE FormName = ? AND ElementName = ? AND Name = ?");
    QVariantList Values{FormName, ElementName, Name};
    if (UseDevName && !DevName.isEmpty()) {
        SQL += QStringLiteral(" AND DevName = ?");
        Values << DevName;
    }
    std::unique_ptr<TDataSet> Rows;
    DBCon->ExecSQL(SQL + QStringLiteral(" LIMIT 2;"), Values, Rows);
    if (!Rows || Rows->RecordCount() != 1) return DefaultValue;
    Rows->First();
    const TField* Field = LangIdent::IsWellFormed(Language.Ident) ? Rows->FindField(Language.Ident) : nullptr;
    if (!Field || Field->IsNull()) return DefaultValue;
    return Field->Value().toString();
}

QString TLang::LangReadStr(const QString& DevName, const QString& FormName, const QString& ElementName,
                           const QString& Name, const QString& DefaultValue)
{
    if (!fCon) return QString();
    return LangReadStr(DevName, FormName, ElementName, Name, ProgLanguage, fCon, true, DefaultValue);
}

QString TLang::LangReadStr(const QString& FormName, const QString& ElementName, const QString& Name)
{
    if (!fCon) return QString();
    return LangReadStr(QString(), FormName, ElementName, Name, ProgLanguage, fCon, false,
                       QStringLiteral("Error"));
}

QString TLang::getLangValue(TFDConnection* DBCon, int StringId, const QString& LangIdent)
{
    if (!IsOpen(DBCon)) return QStringLiteral("-");
    std::unique_ptr<TDataSet> Rows;
    DBCon->ExecSQL(QStringLiteral("SELECT %1 FROM LanguageStrings ls WHERE ls.id = ?;")
                       .arg(LanguageColumn(QStringLiteral("ls"), TLangInfo{LangIdent, QString()})),
                   {StringId}, Rows);
    if (!Rows || Rows->IsEmpty()) return QStringLiteral("-");
    Rows->First();
    return TextOf(Rows->Fields(0)->Value());
}

QString TLang::getLangValue(int StringId, const QString& LangIdent)
{
    return getLangValue(fCon, StringId, LangIdent);
}

void TLang::SetElementProp(QObject* Element, const QString& PropName, const QString& PropType,
                           const QVariant& Value)
{
    if (!Element) return;
    const PPropInfo Prop = GetPropInfo(Element, PropName);
    if (!Prop.isValid()) return;
    if (PropType == QLatin1String("string")) {
        SetPropValue(Element, Prop, Value);
    } else if (PropType == QLatin1String("list")) {
        TStrings* List = GetStringsProp(Element, Prop);
        if (!List)
            throw Exception(QStringLiteral("Invalid property type: %1 is no string list").arg(PropName),
                            ExceptionKind::Convert);
        const QString Text = Value.toString();
        // One change for the whole list, so a bound widget refills once.
        List->BeginUpdate();
        try {
            List->Clear();
            if (!Text.isEmpty()) List->AddStrings(Text.split(QLatin1Char('|')));
        } catch (...) {
            List->EndUpdate();
            throw;
        }
        List->EndUpdate();
    }
}
