#pragma once

// The menus of a device window as a table. The KV61RT and KV61G windows build their menu bars from their
// own tables through the one routine here.

#include <QHash>
#include <QString>
#include <vector>

class QMenuBar;
class TForm;
class TMenuItem;

namespace KV61RT {

// A menu or an item (name, caption, sub-items) in its order; the caption "-" is a separator.
struct TMenuDef
{
    const char* Name;
    const char* Caption;
    std::vector<TMenuDef> Items = {};
};

// Puts a menu bar named BarName into a panel at the top of Form, so that the aligned controls keep clear
// of it, and builds the menus of Defs on it. Every item is owned by Form and listed by name in Menus.
QMenuBar* CreateMenuBar(TForm* Form, const QString& BarName, const std::vector<TMenuDef>& Defs,
                        QHash<QString, TMenuItem*>& Menus);

} // namespace KV61RT
