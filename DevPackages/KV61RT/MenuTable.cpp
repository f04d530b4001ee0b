/*
 * Walks a table of menu definitions depth first: each entry becomes an item, its sub-entries are
 * made and added to it, and the top-level items' actions end up on the bar.
 */
#include "KV61RT/MenuTable.h"

#include "ExtCtrls.h"
#include "Forms.h"
#include "Menus.h"

#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>
#include <functional>

namespace KV61RT {

QMenuBar* CreateMenuBar(TForm* Form, const QString& BarName, const std::vector<TMenuDef>& Defs,
                        QHash<QString, TMenuItem*>& Menus)
{
    auto* pnlMenu = new TPanel(Form);
    pnlMenu->setObjectName(QStringLiteral("pnlMenu"));
    pnlMenu->SetParent(Form);
    pnlMenu->SetAlign(alTop);
    auto* bar = new QMenuBar(pnlMenu);
    bar->setObjectName(BarName);
    auto* layout = new QVBoxLayout(pnlMenu);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    const std::function<TMenuItem*(const TMenuDef&)> make = [&](const TMenuDef& Def) {
        auto* item = new TMenuItem(Form);
        item->setObjectName(QString::fromLatin1(Def.Name));
        item->SetCaption(QString::fromUtf8(Def.Caption));
        // Menus is keyed by name, so if two entries of Defs share a name, only the one made later
        // can be found there, though both are shown.
        Menus.insert(item->objectName(), item);
        for (const TMenuDef& sub : Def.Items)
            item->Add(make(sub));
        return item;
    };
    // The bar shows the items' own actions, so that a caption set later (its translation) shows there too.
    for (const TMenuDef& def : Defs)
        bar->addAction(make(def)->Action());
    // The height is read last because the bar's size hint depends on the actions it holds.
    pnlMenu->SetHeight(bar->sizeHint().height());
    return bar;
}

} // namespace KV61RT
