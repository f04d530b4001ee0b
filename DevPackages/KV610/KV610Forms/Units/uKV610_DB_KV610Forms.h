#pragma once

#include "uKV_ModBusMap.h"

#include <QPointer>
#include <QString>

class TForm;
class TLang;

// The family forms database KV610Forms.db of the program folder: texts by number in the program language
// (the captions of most KV610 packages), texts by form, element and property (device name "KV610Forms"),
// and family-wide settings through the inherited store. Without the file it stays unconnected and every
// lookup answers its default.
class TDB_KV610Forms : public TKV_ModBusMap
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TDB_KV610Forms(QObject* AOwner = nullptr);
    ~TDB_KV610Forms() override;

    TLang* Lang; // owned; on DBCon

    // Makes DB_KV610Forms, owned by the service object, unless it exists; nothing without the service object.
    static void Create_DB_KV610Forms();

    // The text numbered StringId in the program language; "-" when unconnected or without a row.
    QString getLangValue(int StringId) const;
    // Only "Hint" and "Caption" (any case): the stored text of FormName/ElemName for that name becomes the
    // form's hint or caption and PropValue. False, and nothing changed, for other names or without a text.
    bool UpdateFormPropValue(TForm* Owner, const QString& FormName, const QString& ElemName,
                             const QString& PropName, QString& PropValue) const;
};

// The only instance; its owner frees it and the pointer then reads nullptr.
extern QPointer<TDB_KV610Forms> DB_KV610Forms;

// DB_KV610Forms exists and is connected.
bool DB_KV610_Connected();
