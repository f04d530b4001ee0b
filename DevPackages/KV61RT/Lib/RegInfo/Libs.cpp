#include "KV61RT/Lib/RegInfo/Libs.h"

#include "KV61RT/Lib/RegInfo/Exceptions.h"
#include "KV61RT/Lib/RegInfo/RegTypes.h"
#include "KV61RT/Lib/RegInfo/Structur.h"

namespace KV61RT {

TStructurLib::TStructurLib(QObject* AOwner) : TComponent(AOwner) {}
TStructurLib::~TStructurLib() = default;

TStructur* TStructurLib::CreateItem(const QString& StructurName)
{
    auto* item = new TStructur;
    item->setObjectName(StructurName);
    AddItem(item);
    return item;
}

void TStructurLib::AddItem(TStructur* Value)
{
    if (!Value) return;
    fItems.emplace_back(Value);
    const QString name = Value->objectName();
    if (Dic.contains(name)) RaiseDuplicateKey(name);
    Dic.insert(name, Value);
}

TRegTypeLib::TRegTypeLib(QObject* AOwner) : TComponent(AOwner) {}
TRegTypeLib::~TRegTypeLib() = default;

void TRegTypeLib::AddItem(TRegType* Value)
{
    if (!Value) return;
    fItems.emplace_back(Value);
    if (Dic.contains(Value->Name)) RaiseDuplicateKey(Value->Name);
    Dic.insert(Value->Name, Value);
}

bool TRegTypeLib::TryGetRegType(const QString& TypeName, TRegType*& Value) const
{
    Value = Dic.value(TypeName);
    return Value != nullptr;
}

TMBInfoLib::TMBInfoLib(QObject* AOwner) : TComponent(AOwner) {}
TMBInfoLib::~TMBInfoLib() = default;

void TMBInfoLib::AddItem(TMBInfo* Value)
{
    if (!Value) return;
    fItems.emplace_back(Value);
    if (Dic.contains(Value->MBInfoName())) RaiseDuplicateKey(Value->MBInfoName());
    Dic.insert(Value->MBInfoName(), Value);
}

} // namespace KV61RT
