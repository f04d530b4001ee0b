#pragma once

#include "Classes.h"
#include "TFDConnection.h"
#include "uProgSettings.h"

#include <QPointer>
#include <QString>
#include <QVariant>

class QWidget;

// Puts the texts of the Language table onto live windows: each row names a form, an element on it
// ("-" for the form itself), a property and its type ("string", or "list" for items separated by
// "|"), with one text column per language ident. Also single texts by their address and numbered
// texts from LanguageStrings.
//
// The class operations take the language and the connection; the others use ProgLanguage and
// DBConnection and do nothing without a connection. UseDevName False lets rows of every DevName count.
class TLang : public TComponent
{
    Q_OBJECT
    Q_PROPERTY(TFDConnection* DBConnection READ DBConnection WRITE SetDBConnection)
public:
    Q_INVOKABLE explicit TLang(QObject* AOwner = nullptr);

    TFDConnection* DBConnection() const { return fCon; }
    // Not owned.
    void SetDBConnection(TFDConnection* Value) { fCon = Value; }

    // Every row of FormName applied to Form and the components it owns; rows naming an element the
    // form does not own are skipped. A missing table or language column raises.
    static void LangLoadFormCaptions(const QString& DevName, const QString& FormName, QWidget* Form,
                                     const TLangInfo& Language, TFDConnection* DBCon, bool UseDevName);
    void LangLoadFormCaptions(const QString& DevName, const QString& FormName, QWidget* Form);
    // FormName is the form's object name.
    static void LangLoadFormCaptions(const QString& DevName, QWidget* Form, const TLangInfo& Language,
                                     TFDConnection* DBCon);
    void LangLoadFormCaptions(const QString& DevName, QWidget* Form);
    void LangLoadFormCaptions(QWidget* Form);
    // FormName is the form's class name.
    void LangLoadFormClassCaptions(const QString& DevName, QWidget* Form);
    void LangLoadFormClassCaptions(QWidget* Form);

    // The "Caption" rows of one element of the form FormName.
    static void LangLoadElementCaptions(const QString& DevName, const QString& FormName, QObject* Element,
                                        const TLangInfo& Language, TFDConnection* DBCon, bool UseDevName);
    void LangLoadElementCaptions(const QString& DevName, const QString& FormName, QObject* Element);
    void LangLoadElementCaptions(const QString& FormName, QObject* Element);

    // The text at (DevName, FormName, ElementName, Name); DevName counts only with UseDevName and when
    // it is not empty. DefaultValue unless exactly one row holds a text; only a failing statement raises.
    static QString LangReadStr(const QString& DevName, const QString& FormName, const QString& ElementName,
                               const QString& Name, const TLangInfo& Language, TFDConnection* DBCon,
                               bool UseDevName, const QString& DefaultValue);
    // "" without a connection.
    QString LangReadStr(const QString& DevName, const QString& FormName, const QString& ElementName,
                        const QString& Name, const QString& DefaultValue);
    // UseDevName False; "Error" when there is no text.
    QString LangReadStr(const QString& FormName, const QString& ElementName, const QString& Name);

    // The numbered text of LanguageStrings in the column LangIdent; "-" when there is none.
    static QString getLangValue(TFDConnection* DBCon, int StringId, const QString& LangIdent);
    QString getLangValue(int StringId, const QString& LangIdent);

    // Sets a published property: PropType "string" converts the text to the property's type, "list"
    // gives a string-list property (Items, Lines) the parts of Value split at "|" as its whole content.
    // No such property, or any other PropType (compared exactly), does nothing.
    static void SetElementProp(QObject* Element, const QString& PropName, const QString& PropType,
                               const QVariant& Value);

private:
    QPointer<TFDConnection> fCon;
};
