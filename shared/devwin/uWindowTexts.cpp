#include "uWindowTexts.h"

#include "ComCtrls.h"
#include "Controls.h"
#include "Grids.h"
#include "Menus.h"
#include "TDataSet.h"
#include "TStrings.h"
#include "TreeView.h"
#include "uKVLib.h"
#include "uProgSettings.h"
#include "uTranslator.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <utility>

namespace WindowTexts {

namespace uWindowTexts_impl {

// One translator for the process over the service object's word tables, built again when they change (a
// new service object); the texts already looked up are kept per language.
struct TState
{
    std::unique_ptr<TStringList> Langs = TTranslator::CreateStdLangList();
    std::unique_ptr<TTranslator> Translator;
    QPointer<TDataSet> Words;
    QHash<QString, QString> Known;
    QString KnownLang;
};

TState& State()
{
    static TState state;
    return state;
}

TTranslator* Translator()
{
    TState& s = State();
    TDataSet* words = KVLib ? KVLib->GetLangDataSet(lngWords) : nullptr;
    TDataSet* unics = KVLib ? KVLib->GetLangDataSet(lngUnics) : nullptr;
    if (!words || !unics) return nullptr;
    if (!s.Translator || s.Words != words) {
        s.Translator = std::make_unique<TTranslator>();
        s.Translator->Init(words, unics, s.Langs.get());
        s.Words = words;
        s.Known.clear();
    }
    return s.Translator.get();
}

// The translation of a whole text, of a numbered title in its two parts, or of a word with a number after
// it; the text itself when there is none.
QString Lookup(TTranslator& T, const QString& Text, const QString& Lang)
{
    QString result = T.GetTranslation(Text, Lang);
    if (result != Text) return result;
    const int idx = T.GetLangIndex(Lang);
    const int start = T.GetRegNumTitleStart(Text, 1);
    if (start > 1) {
        const QString caption = Text.left(start - 1);
        const QString trimmed = caption.trimmed();
        QString range = Text.mid(start - 1);
        T.TranslateNumParams(range, idx);
        const QString translated = trimmed.isEmpty() ? trimmed : T.GetTranslation(trimmed, Lang);
        return QString(caption).replace(trimmed, translated) + range;
    }
    static const QRegularExpression numbered(QStringLiteral("^(.*\\D)(\\s*\\d+)$"));
    const QRegularExpressionMatch m = numbered.match(Text);
    if (m.hasMatch()) {
        const QString stem = m.captured(1);
        const QString translated = T.GetTranslation(stem.trimmed(), Lang);
        if (translated != stem.trimmed())
            return QString(stem).replace(stem.trimmed(), translated) + m.captured(2);
    }
    // A title that opens a dialog ("Сохранить как ...") and a file-filter caption ("Уставки (*.ust)") are
    // the text before the dots or the file patterns.
    static const QRegularExpression suffixed(QStringLiteral("^(.*\\S)(\\s*(\\.\\.\\.|\\(\\*[^()]*\\)))$"));
    if (const QRegularExpressionMatch s = suffixed.match(Text); s.hasMatch()) {
        const QString stem = Lookup(T, s.captured(1), Lang);
        if (stem != s.captured(1)) return stem + s.captured(2);
    }
    // Texts made of parts ("Записей: 2. Максимум: 100", "ДО: Ток срабатывания"): each part on its own.
    for (const QString& separator : {QStringLiteral(". "), QStringLiteral(": ")}) {
        if (!Text.contains(separator)) continue;
        QStringList parts = Text.split(separator);
        bool changed = false;
        for (QString& part : parts) {
            const QString trimmed = part.trimmed();
            const QString translated = trimmed.isEmpty() ? trimmed : Lookup(T, trimmed, Lang);
            if (translated == trimmed) continue;
            part.replace(trimmed, translated);
            changed = true;
        }
        if (changed) return parts.join(separator);
    }
    return Text;
}

bool HasCyrillic(const QString& Text)
{
    for (QChar c : Text)
        if (c.unicode() >= 0x0400 && c.unicode() <= 0x04FF) return true;
    return false;
}

void TranslateGrid(TStringGrid* Grid)
{
    for (int r = 0; r < Grid->RowCount(); ++r)
        for (int c = 0; c < Grid->ColCount(); ++c)
            if (r < Grid->FixedRows() || c < Grid->FixedCols()) {
                const QString text = Grid->Cells(c, r);
                const QString translated = Translate(text);
                if (translated != text) Grid->SetCells(c, r, translated);
            }
}

void TranslateItems(QWidget* W)
{
    if (auto* combo = qobject_cast<QComboBox*>(W))
        for (int i = 0; i < combo->count(); ++i)
            combo->setItemText(i, Translate(combo->itemText(i)));
    if (auto* list = qobject_cast<QListWidget*>(W))
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setText(Translate(list->item(i)->text()));
    if (auto* table = qobject_cast<QTableWidget*>(W))
        for (int c = 0; c < table->columnCount(); ++c)
            if (QTableWidgetItem* h = table->horizontalHeaderItem(c)) h->setText(Translate(h->text()));
    // The nodes of the platform's tree views are left alone: windows find their pages by the nodes' texts.
    if (auto* tree = qobject_cast<QTreeWidget*>(W);
        tree && !qobject_cast<TCustomTreeView*>(W->parentWidget())) {
        QTreeWidgetItem* header = tree->headerItem();
        for (int c = 0; header && c < header->columnCount(); ++c)
            header->setText(c, Translate(header->text(c)));
        const std::function<void(QTreeWidgetItem*)> item = [&](QTreeWidgetItem* I) {
            for (int c = 0; c < I->columnCount(); ++c)
                I->setText(c, Translate(I->text(c)));
            for (int i = 0; i < I->childCount(); ++i)
                item(I->child(i));
        };
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            item(tree->topLevelItem(i));
    }
}

void TranslateWidget(QWidget* W)
{
    if (qobject_cast<TControl*>(W) && W->metaObject()->indexOfProperty("Caption") >= 0) {
        const QString caption = W->property("Caption").toString();
        const QString translated = Translate(caption);
        if (translated != caption) W->setProperty("Caption", translated);
    } else if (auto* label = qobject_cast<QLabel*>(W)) {
        label->setText(Translate(label->text()));
    } else if (auto* button = qobject_cast<QAbstractButton*>(W)) {
        // A tool button of an action shows the action's text, translated with the action.
        auto* tool = qobject_cast<QToolButton*>(button);
        if (!(tool && tool->defaultAction())) button->setText(Translate(button->text()));
    } else if (auto* box = qobject_cast<QGroupBox*>(W)) {
        box->setTitle(Translate(box->title()));
    }
    // The tabs of tab controls of the platform follow their sheets' captions.
    if (auto* bar = qobject_cast<QTabBar*>(W); bar && !qobject_cast<TPageControl*>(bar->parentWidget()))
        for (int i = 0; i < bar->count(); ++i)
            bar->setTabText(i, Translate(bar->tabText(i)));
    if (auto* grid = qobject_cast<TStringGrid*>(W)) TranslateGrid(grid);
    TranslateItems(W);
    if (!W->toolTip().isEmpty()) {
        const QString tip = Translate(W->toolTip());
        if (tip != W->toolTip()) W->setToolTip(tip);
    }
}

// Translates what the followed windows show next: a page built when its tab is first chosen, a window
// opened inside them later. Shown widgets are collected and translated together once the event loop is
// free again, each subtree once.
class TShowFollower : public QObject
{
public:
    static TShowFollower& Instance()
    {
        static TShowFollower* follower = [] {
            auto* f = new TShowFollower(qApp);
            qApp->installEventFilter(f);
            return f;
        }();
        return *follower;
    }
    void Add(QWidget* Window) { fWindows << QPointer<QWidget>(Window); }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Show && Watched->isWidgetType()) Shown(static_cast<QWidget*>(Watched));
        return false;
    }

private:
    explicit TShowFollower(QObject* Parent) : QObject(Parent) {}

    // A dialog a window's page opens is a window of its own, owned by the page: it follows the window too.
    static QObject* Up(QObject* O)
    {
        if (auto* w = qobject_cast<QWidget*>(O); w && w->parentWidget()) return w->parentWidget();
        if (auto* c = qobject_cast<TControl*>(O); c && c->Owner()) return c->Owner();
        return O->parent();
    }

    bool Followed(QWidget* W) const
    {
        for (QObject* p = W; p; p = Up(p))
            for (const QPointer<QWidget>& w : fWindows)
                if (w == p) return true;
        return false;
    }
    void Shown(QWidget* W)
    {
        fWindows.removeAll(QPointer<QWidget>());
        if (fWindows.isEmpty() || !Followed(W)) return;
        fPending << QPointer<QWidget>(W);
        if (fPending.size() == 1) QTimer::singleShot(0, this, [this] { TranslatePending(); });
    }
    void TranslatePending()
    {
        const QList<QPointer<QWidget>> pending = std::exchange(fPending, {});
        QSet<QWidget*> roots;
        for (const QPointer<QWidget>& w : pending)
            if (w) roots << w.data();
        for (QWidget* w : std::as_const(roots)) {
            bool inner = false;
            for (QWidget* p = w->parentWidget(); p && !inner; p = p->parentWidget())
                inner = roots.contains(p);
            if (!inner) TranslateTree(w);
        }
    }

    QList<QPointer<QWidget>> fWindows;
    QList<QPointer<QWidget>> fPending;
};

} // namespace uWindowTexts_impl

QString Translate(const QString& Text)
{
    using namespace uWindowTexts_impl;
    const QString lang = ProgLanguage.Ident;
    if (lang.isEmpty() || lang == QLatin1String("Ru") || !HasCyrillic(Text)) return Text;
    try {
        TTranslator* translator = Translator();
        if (!translator) return Text;
        TState& s = State();
        if (s.KnownLang != lang) {
            s.Known.clear();
            s.KnownLang = lang;
        }
        const auto known = s.Known.constFind(Text);
        if (known != s.Known.constEnd()) return *known;
        const QString result = Lookup(*translator, Text, lang);
        s.Known.insert(Text, result);
        return result;
    } catch (...) {
        return Text; // a language database without word tables translates nothing
    }
}

void TranslateTree(QWidget* Root)
{
    using namespace uWindowTexts_impl;
    const QString lang = ProgLanguage.Ident;
    if (!Root || lang.isEmpty() || lang == QLatin1String("Ru")) return;
    TranslateWidget(Root);
    for (QWidget* w : Root->findChildren<QWidget*>())
        TranslateWidget(w);
    QSet<QAction*> ofItems;
    for (TMenuItem* item : Root->findChildren<TMenuItem*>()) {
        ofItems << item->Action();
        if (!item->IsLine()) item->SetCaption(Translate(item->Caption()));
    }
    for (QAction* a : Root->findChildren<QAction*>())
        if (!ofItems.contains(a)) {
            a->setText(Translate(a->text()));
            a->setToolTip(Translate(a->toolTip()));
        }
}

void Follow(QWidget* Window)
{
    const QString lang = ProgLanguage.Ident;
    if (!Window || lang.isEmpty() || lang == QLatin1String("Ru")) return;
    TranslateTree(Window);
    uWindowTexts_impl::TShowFollower::Instance().Add(Window);
}

} // namespace WindowTexts
