/*
 * Lets a form text hold an enum by name while the object exposes it as an integer property. The
 * registered reader and writer translate between the two by position in a list of names.
 */
#include "uRegCodeProperty.h"

#include "Exception.h"
#include "FormStreaming.h"

#include <QObject>
#include <QVariant>

// A name's position in Names is its code. CodeProperty is captured as a bare pointer, so it must
// outlive the registration, as a string literal does.
void RegisterCodeProperty(const QMetaObject* cls, const QString& Name, const char* CodeProperty,
                          const QStringList& Names, int Initial)
{
    RegisterDefinedProperty(cls,
                            {Name,
                             [Names, CodeProperty](QObject* obj, const TFormValue& value) {
                                 for (int i = 0; i < Names.size(); ++i)
                                     if (value.Text.compare(Names[i], Qt::CaseInsensitive) == 0) {
                                         obj->setProperty(CodeProperty, i);
                                         return;
                                     }
                                 throw Exception(QStringLiteral("Invalid property value %1").arg(value.Text));
                             },
                             [Names, CodeProperty, Initial](const QObject* obj, TFormValue& value) {
                                 const int code = obj->property(CodeProperty).toInt();
                                 // The initial value is left out of the form, and so is a code
                                 // without a name.
                                 if (code == Initial || code < 0 || code >= Names.size()) return false;
                                 value = TFormValue::Ident(Names[code]);
                                 return true;
                             }});
}

void RegisterApplyDataType(const QMetaObject* cls, int Initial)
{
    // The order must follow the enum's values: code 7 is written as "adToken".
    static const QStringList names = {"adNone",  "adCaption", "adEnabled", "adVisible",   "adCurIndex",
                                      "adFloat", "adText",    "adToken",   "adItemIndex", "adTabIndex"};
    RegisterCodeProperty(cls, QStringLiteral("ApplyDataType"), "ApplyDataTypeCode", names, Initial);
}
