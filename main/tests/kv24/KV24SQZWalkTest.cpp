// The KV24-SQZ window from the emulated-device list over the shipped model database, walked as the
// engineer clicks through it: every tab and every page of the settings and configuration trees. No page
// may be empty, no editor without a value or outside its limits, no message box; one picture per tab
// ("kv24-sqz-<tab>.png").

#include "KV24Fixture.h"

#include "JvPageList.h"
#include "KV61/KV61Forms/ufrm61_DBTreePage.h"
#include "TKVSpinEdit.h"
#include "uKVEditorState.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTableView>

using namespace kv24;

namespace kv24_sqz_walk_test {

class KV24SQZWalk : public KV24Windows
{
protected:
    // What a page shows: texts, editors, buttons, tables, drawings; editors with values inside limits.
    static int CheckShown(QWidget* Area, const QString& Where)
    {
        int content = 0;
        for (QWidget* w : Area->findChildren<QWidget*>()) {
            if (!w->isVisible() || w->width() < 2 || w->height() < 2) continue;
            if (auto* label = qobject_cast<QLabel*>(w)) {
                if (!label->text().trimmed().isEmpty() || !label->pixmap().isNull()) ++content;
            } else if (qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QLineEdit*>(w) ||
                       qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w) ||
                       qobject_cast<QTableView*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
                       (qobject_cast<QTabBar*>(w) && static_cast<QTabBar*>(w)->count() > 0)) {
                ++content;
            }
            if (auto* spin = qobject_cast<TKVSpinEdit*>(w))
                EXPECT_FALSE(spin->Text().trimmed().isEmpty()) << Where.toStdString() << ": no value in "
                                                               << w->objectName().toStdString();
            if (auto* control = qobject_cast<TControl*>(w))
                EXPECT_NE(control->Color(), KVEditorState::ErrorColor)
                    << Where.toStdString() << ": outside its limits " << w->objectName().toStdString();
        }
        EXPECT_GT(content, 0) << "empty page " << Where.toStdString();
        return content;
    }
};

TEST_F(KV24SQZWalk, EveryTabAndTreePageOfTheEmulatedWindow)
{
    Main()->resize(1400, 1000);
    QPointer<TfrmKV61_DevMain> window = OpenEmulatedWindow();
    ASSERT_TRUE(window);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) sub->showMaximized();
    TfrmMain61_Pgc* pgc = window->MainPgc();
    QStringList visited;
    for (int i = 0; i < pgc->pgc->PageCount(); ++i) {
        TTabSheet* sheet = pgc->pgc->Pages(i);
        if (!sheet->TabVisible()) continue;
        const QString tab = sheet->objectName();
        SCOPED_TRACE(tab.toStdString());
        const qsizetype boxes = Boxes().size();
        // The configuration tab asks its password, the settings tab the settings password.
        if (sheet == pgc->tsConfig) AnswerPassword(QStringLiteral("0005"));
        if (sheet == pgc->tsSetting) AnswerPassword(QStringLiteral("0007"));
        ChooseTab(pgc, sheet);
        Settle(500);
        WaitFor(5000, [&] { return window->isEnabled() && !QApplication::activeModalWidget(); });
        ASSERT_EQ(pgc->pgc->ActivePage(), sheet);
        if (auto* tree = sheet->findChild<Tfrm61_DBTreePage*>()) {
            for (int p = 0; p < tree->pgPageList->PageCount(); ++p) {
                const QString name = tree->pgPageList->Pages(p)->objectName();
                tree->ActivatePageByName(name, true);
                Settle(150);
                WaitFor(5000, [&] { return !tree->IsBusy(); });
                CheckShown(tree->pgPageList->Pages(p), tab + u'/' + name);
                visited << tab + u'/' + name;
            }
        } else {
            CheckShown(sheet, tab);
        }
        EXPECT_EQ(Boxes().size(), boxes) << BoxTexts().toStdString();
        KeepGrab(Main(), QStringLiteral("kv24-sqz-%1.png").arg(tab.mid(2).toLower()));
        visited << tab;
    }
    for (const char* tab : {"tsInfo", "tsWiring", "tsConfig", "tsSetting", "tsLog", "tsMeasurements", "tsOscil"})
        EXPECT_TRUE(visited.contains(QString::fromLatin1(tab))) << tab;
    EXPECT_GT(visited.size(), 20) << visited.join(u' ').toStdString();
    CloseFrame(window.data());
}

} // namespace kv24_sqz_walk_test
