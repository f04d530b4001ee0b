// The KV610-GHT and KV61-JR windows walked as the user clicks through them from the emulated-device list over
// the shipped model databases: every tab and every tab inside it with every window of the measurement tab
// open, one picture per page ("kv610-ght-whole-emul-<tabs>.png", "kv61-jr-whole-emul-<tabs>.png"), the
// journal and oscillogram tabs with their counts, then every item of the configuration tabs' lists and every
// stage of every settings function in every setting group.

#include "KV610WholeWindowWalk.h"

#include "TKVRegImage.h"
#include "uMDIWorkArea.h"

#include <QMdiArea>
#include <QMdiSubWindow>

using namespace scantest;

namespace {

struct TWalkedModel
{
    const char* Name;
    // The tabs of the configuration tab between the common ones and the last two.
    QStringList OwnConfigTabs;
    // The setting groups, from 0.
    std::vector<int> Groups;
    // The stages of all settings functions in one group.
    int StagesPerGroup;
    // The windows of the measurement tab.
    int MeasWindows;
};

class KV610GHTJRWholeWindow : public KV610WholeWindowWalk
{
protected:
    void SetUp() override
    {
        KV610WholeWindowWalk::SetUp();
        fNameLists = {"tsCustomName"};
        fMinVisited = 29;
        fAlarmCount = QStringLiteral("3");
        fEventCount = QStringLiteral("2");
        fOscCount = QStringLiteral("1");
    }
    // A window of the measurement tab shows at least one caption, lamp or control.
    static bool Filled(QWidget* Form)
    {
        for (QWidget* w : Form->findChildren<QWidget*>()) {
            if (!w->isVisible()) continue;
            if (auto* label = qobject_cast<TLabel*>(w); label && !label->Caption().trimmed().isEmpty()) return true;
            if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
                qobject_cast<QTableView*>(w) || qobject_cast<TStringGrid*>(w) || qobject_cast<TKVRegImage*>(w))
                return true;
        }
        return false;
    }
    // Every window of the measurement tab opened and filled; every register list of a page shows one of its items.
    void Exercise(QWidget* Window, TTabSheet* Sheet) override
    {
        for (TfrmMDIWithBtn* mdi : Sheet->findChildren<TfrmMDIWithBtn*>()) {
            if (!mdi->isVisible()) continue;
            EXPECT_EQ(mdi->ButtonCount(), fMeasWindows);
            for (TForm* form : Sheet->findChildren<TForm*>())
                if (TToolButton* b = mdi->ButtonOf(form); b && !b->Down()) b->Click();
            Settle(Window);
            int open = 0;
            for (QMdiSubWindow* sub : mdi->findChildren<QMdiSubWindow*>())
                if (sub->isVisible()) {
                    ++open;
                    EXPECT_TRUE(Filled(sub->widget())) << "empty window " << sub->windowTitle().toStdString();
                }
            EXPECT_EQ(open, fMeasWindows);
            mdi->frmMDIWorkArea->sb->tileSubWindows();
        }
        KV610WholeWindowWalk::Exercise(Window, Sheet);
        CheckCombos(Sheet);
    }
    void Walk(const TWalkedModel& Model)
    {
        fMeasWindows = Model.MeasWindows;
        QPointer<QWidget> window = OpenEmulated(QString::fromLatin1(Model.Name));
        ASSERT_TRUE(window);
        WalkWindow(window, QString::fromLatin1(Model.Name).toLower(), QStringLiteral("emul"));
        QStringList expected{"tsMeasurements", "tsConfig-tsBasic", "tsConfig-tsKL-tsKLDiagram",
                             "tsConfig-tsKL-tsKLTimeDiagram", "tsConfig-tsDI", "tsConfig-tsVD-tsVDDiagram",
                             "tsConfig-tsVD-tsVDTimeDiagram"};
        for (const QString& tab : Model.OwnConfigTabs) expected << QStringLiteral("tsConfig-") + tab;
        expected << "tsConfig-tsConfigDuty" << "tsConfig-tsCustomName";
        // The settings tab opens on the first function's eight stages.
        for (int s = 0; s < 8; ++s) expected << QStringLiteral("tsSetting-Sheet_%1").arg(s);
        expected << "tsLog-tsLogAlarmTable" << "tsLog-tsLogEventTable" << "tsOscil" << "tsInfo";
        EXPECT_EQ(fVisited, expected) << fVisited.join(u' ').toStdString();

        auto* main = window->findChild<TfrmMainPgc*>(QStringLiteral("frmMainPgc"));
        ASSERT_NE(main, nullptr);
        const QStringList lists = WalkConfigLists(main);
        EXPECT_EQ(lists, (QStringList{"tsKL", "tsDI", "tsVD", "tsLogAlarm", "tsLogEvent", "tsOscillConf", "tsCustomName"}))
            << lists.join(u' ').toStdString();
        int stages = 0;
        int combos = 0;
        for (int group : Model.Groups) {
            const auto [s, c] = WalkSettings(main, window, {group});
            stages += s;
            combos += c;
        }
        EXPECT_EQ(stages, Model.StagesPerGroup * int(Model.Groups.size()));
        EXPECT_GT(combos, stages);
        CloseWindow(window);
    }

    int fMeasWindows = 0;
};

} // namespace

TEST_F(KV610GHTJRWholeWindow, EveryPageOfTheGHTFromTheEmulatedList)
{
    // DZ/MTZ and DF with eight stages; TO, ZN, DgZ, UROV, AChR/ChAPV, AChRS and ChAPVS with two; LZSh, KPM,
    // APV, OMP and the general settings with one.
    Walk({"KV610-GHT",
          {"tsConfigVV", "tsConfigOR", "tsConfigLR", "tsGroupSetting", "tsConfigKvit", "tsLogAlarm", "tsLogEvent",
           "tsOscillConf", "tsBNN1", "tsKRV"},
          {0, 1},
          35,
          6});
}

TEST_F(KV610GHTJRWholeWindow, EveryPageOfTheJRFromTheEmulatedList)
{
    Walk({"KV61-JR",
          {"tsConfigVV", "tsGroupSetting", "tsConfigKvit", "tsLogAlarm", "tsLogEvent", "tsOscillConf", "tsNTZVOV",
           "tsBNN1"},
          {0, 1, 2, 3},
          37,
          7});
}
