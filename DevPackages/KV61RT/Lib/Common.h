#pragma once

#include "Format.h"

#include <QString>
#include <functional>
#include <optional>

class QObject;

// The platform's translation hook, its debug flag, and uniform rows of list views and string grids.
namespace KV61RT {

using TLangFunc = QString (*)(const QString& Section, const QString& Key);
// A method of an object, bound by the caller.
using TLangObjFunc = std::function<QString(const QString& Section, const QString& Key)>;

bool GetSetDebugMode(std::optional<bool> NewValue = std::nullopt);
// Installing one kind of hook removes the other; nullptr installs none.
void SetPropLangFunc(TLangFunc Func);
void SetPropLangObjFunc(TLangObjFunc Method);
// Key itself without a hook.
QString CommonLangFunc(const QString& Section, const QString& Key);
QString CommonLangValue(const QString& Key);
// Every "*" of the translated key becomes Format(AFormat, Args).
QString FormatLangValue(const QString& Key, const QString& AFormat, const std::vector<TVarRec>& Args);
void SetPropLangValues(const QList<QObject*>& Components, const QString& PropertyName);
void SetPropLangValues(QObject* Component, const QStringList& PropertyNames);

} // namespace KV61RT

class TControl;
class TStrings;
class TStringGrid;
class TListItem;
class TCollection;

namespace KV61RT {

// One row of a list view or a string grid as the row helpers hand it out: a list-view item, the
// list view's column collection, a grid row (row 0 is the grid's titles), or plain lines.
struct TRowItem
{
    TListItem* Item = nullptr;
    TCollection* Columns = nullptr;
    TStringGrid* Grid = nullptr;
    int GridRow = -1;
    TStrings* Lines = nullptr;

    bool IsNil() const { return !Item && !Columns && !Grid && !Lines; }
};

// The data rows of a grid are counted in its Tag; a cleared grid still shows one empty data row.
TRowItem AddRowItem(TControl* Control);
void ClearRowItems(TControl* Control);
int GetRowItemCount(TControl* Control);
int GetRowItemIndex(TControl* Control);
void SetRowItemIndex(TControl* Control, int Index);
int ConvertRowToIndex(TControl* Control, int Row);
void SetRowItemCount(TControl* Control, int Count);
TRowItem GetRowItemObj(TControl* Control, int Index);
void BeginUpdateRowItems(TControl* Control, bool Begin);
void BeginUpdateColItems(TControl* Control, bool Begin);

void SetListItemParts(const TRowItem& Target, const QString& Text, QChar Separator);
void SetListOwnerItemParts(TControl* Control, int Index, const QString& Text, QChar Separator);
QString GetListItemParts(const TRowItem& Target, QChar Separator);
QString GetListOwnerItemParts(TControl* Control, int Index, QChar Separator);
// "<parent width>:<w1><sep><w2>..."; empty for controls other than list views and string grids.
QString GetColumnWidthStr(TControl* Control, TControl* Parent, QChar Separator);
// The number of widths applied (the parent's counting as one).
int SetColumnWidthStr(TControl* Control, TControl* Parent, const QString& Text, QChar Separator);

} // namespace KV61RT
