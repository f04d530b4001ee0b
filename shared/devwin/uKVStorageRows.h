#pragma once

// The settings rows of a storage table (fields Section, Key, Value) addressed by "Section\Key": the
// section up to the first backslash, the rest is the key. Shared by the service object's program store
// and the device map's model store.

#include "TDataSet.h"
#include "TField.h"

#include <QString>
#include <QVariantList>

namespace KVStorageRows {

inline void SplitKey(const QString& Key, QString& Section, QString& Name)
{
    const qsizetype slash = Key.indexOf(u'\\');
    Section = slash < 0 ? QString() : Key.left(slash);
    Name = slash < 0 ? Key : Key.mid(slash + 1);
}

// The row's value, or Def for a closed table, a missing row or a NULL value.
inline QString Read(TDataSet* Table, const QString& Key, const QString& Def)
{
    if (!Table || !Table->Active()) return Def;
    QString section, name;
    SplitKey(Key, section, name);
    if (!Table->Locate(QStringLiteral("Section;Key"), QVariantList{section, name})) return Def;
    TField* value = Table->FieldByName(QStringLiteral("Value"));
    return value->IsNull() ? Def : value->AsString();
}

// Sets the row's value, adding the row when it is missing; a closed table is left alone.
inline void Write(TDataSet* Table, const QString& Key, const QString& Value)
{
    if (!Table || !Table->Active()) return;
    QString section, name;
    SplitKey(Key, section, name);
    if (Table->Locate(QStringLiteral("Section;Key"), QVariantList{section, name})) {
        Table->Edit();
    } else {
        Table->Append();
        Table->FieldByName(QStringLiteral("Section"))->SetAsString(section);
        Table->FieldByName(QStringLiteral("Key"))->SetAsString(name);
    }
    Table->FieldByName(QStringLiteral("Value"))->SetAsString(Value);
    Table->Post();
}

} // namespace KVStorageRows
