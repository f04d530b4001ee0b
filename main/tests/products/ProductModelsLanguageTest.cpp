// The program started in English or Ukrainian with the language database it ships: a KV61G and a KV61RT
// model window show their caption, tabs, menus, tree nodes and the texts inside their pages (buttons, boxes,
// labels, list titles) in that language, the texts coming from the language database's word tables.

#include "ProductModelsLanguage.h"

#include "ComCtrls.h"
#include "KV61RT/Forms/Trees/Big.h"
#include "Menus.h"
#include "SQLite.h"
#include "StdCtrls.h"
#include "TreeView.h"
#include "uProgSettings.h"

#include <QAbstractButton>
#include <QRegularExpression>
#include <QSet>
#include <QTableWidget>

namespace ProductModelsLanguage_impl {

// The texts the window shows of its own: caption, tab and menu captions, the nodes of its trees.
QStringList WindowTexts(QWidget* Window)
{
    QStringList texts{Window->windowTitle()};
    for (TTabSheet* tab : Window->findChildren<TTabSheet*>())
        texts << tab->Caption();
    for (TMenuItem* item : Window->findChildren<TMenuItem*>())
        if (!item->IsLine()) texts << item->Caption();
    for (TTreeView* tree : Window->findChildren<TTreeView*>())
        for (TTreeNode* node = tree->Items()->GetFirstNode(); node; node = node->GetNext())
            texts << node->Text();
    texts.removeAll(QString());
    return texts;
}

// The texts inside the pages the window shows now: captions of buttons, boxes and labels, and the column
// titles of its lists.
QStringList ShownPageTexts(QWidget* Window)
{
    QStringList texts;
    for (QWidget* w : Window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(Window)) continue;
        if (w->metaObject()->indexOfProperty("Caption") >= 0 &&
            (qobject_cast<TButton*>(w) || qobject_cast<TCheckBox*>(w) || qobject_cast<TGroupBox*>(w) ||
             qobject_cast<TLabel*>(w)))
            texts << w->property("Caption").toString();
        else if (auto* b = qobject_cast<QAbstractButton*>(w))
            texts << b->text();
        if (auto* list = qobject_cast<QTableWidget*>(w))
            for (int c = 0; c < list->columnCount(); ++c)
                if (QTableWidgetItem* h = list->horizontalHeaderItem(c)) texts << h->text();
    }
    texts.removeAll(QString());
    return texts;
}

// The Russian words whose Ukrainian text differs, from the shipped word table.
QSet<QString> RussianOnlyWords()
{
    QSet<QString> words;
    TSQLiteConnection db;
    db.Open(scantest::BuiltLangData(), TSQLiteConnection::TOpenMode::ReadOnly);
    TSQLiteStatement st(db, QStringLiteral("SELECT Ru FROM tblWords WHERE Ua <> Ru"));
    while (st.Step())
        words << st.Column(0).toString();
    return words;
}

} // namespace ProductModelsLanguage_impl

TEST_F(ProductModelsEnglish, ModelWindowsShowNoRussianText)
{
    for (const char* model : {"KV61G-JR6", "KV61RT-JR6-N4"}) {
        SCOPED_TRACE(model);
        const QString name = QString::fromLatin1(model);
        QPointer<QWidget> window = Open(name);
        ASSERT_FALSE(window.isNull());
        // Every tab once shown, so that the pages built on their first showing are there; the texts inside
        // each page as it is shown.
        QStringList inside;
        for (TTabSheet* tab : window->findChildren<TTabSheet*>())
            if (tab->PageControl()) {
                tab->PageControl()->TabBar()->setCurrentIndex(tab->TabIndex());
                scantest::Settle(20);
                inside << ProductModelsLanguage_impl::ShownPageTexts(window);
            }
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Device %1 - (Emulation)").arg(name));
        const QStringList texts = ProductModelsLanguage_impl::WindowTexts(window) + inside;
        EXPECT_GT(texts.size(), 40);
        const QStringList russian = texts.filter(QRegularExpression(QStringLiteral("[\\x{0400}-\\x{04FF}]")));
        EXPECT_TRUE(russian.isEmpty()) << qPrintable(russian.join(QStringLiteral(" | ")));
        for (const TMessageBoxRequest& box : Boxes())
            ADD_FAILURE() << qPrintable(box.Text);
        CloseWindow(window);
    }
}

TEST_F(ProductModelsUkrainian, ModelWindowsShowTheUkrainianTexts)
{
    const QSet<QString> russian = ProductModelsLanguage_impl::RussianOnlyWords();
    ASSERT_FALSE(russian.isEmpty());
    static const QRegularExpression number(QStringLiteral("\\s*\\d+$"));
    for (const char* model : {"KV61G-JR6", "KV61RT-JR6-N4"}) {
        SCOPED_TRACE(model);
        const QString name = QString::fromLatin1(model);
        QPointer<QWidget> window = Open(name);
        ASSERT_FALSE(window.isNull());
        QStringList inside;
        for (TTabSheet* tab : window->findChildren<TTabSheet*>())
            if (tab->PageControl()) {
                tab->PageControl()->TabBar()->setCurrentIndex(tab->TabIndex());
                scantest::Settle(20);
                inside << ProductModelsLanguage_impl::ShownPageTexts(window);
            }
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Пристрій %1 - (Емуляція)").arg(name));
        QStringList left;
        for (const QString& text : ProductModelsLanguage_impl::WindowTexts(window) + inside)
            if (russian.contains(text) || russian.contains(QString(text).remove(number))) left << text;
        EXPECT_TRUE(left.isEmpty()) << qPrintable(left.join(QStringLiteral(" | ")));
        for (const TMessageBoxRequest& box : Boxes())
            ADD_FAILURE() << qPrintable(box.Text);
        CloseWindow(window);
    }
}
