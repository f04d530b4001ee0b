// The KV610-LNb window walked as the user clicks through it from the emulated-device list over the shipped
// model database: every tab and every tab inside it, one picture per page ("kv610-lnb-whole-emul-<tabs>.png"),
// then every item of the configuration tabs' lists and every stage of every settings function in the first
// and the last setting group.

#include "KV61WholeWindowWalk.h"

#include "Buttons.h"
#include "TKVComboBox.h"
#include "KV610/KV610Forms/Units/uGroupSettingsBtn.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uLstFrame.h"
#include "KV610/KV610Forms/Units/uLstPage.h"
#include "KV610/KV610Forms/Units/ufrmDevSettings.h"
#include "KV610/KV610Forms/Units/ufrmSettingsChanel.h"

using namespace scantest;

namespace {

class KV610LNbWholeWindow : public KV61WholeWindowWalk
{
protected:
    void SetUp() override
    {
        KV61WholeWindowWalk::SetUp();
        // The family library is linked into this program: its forms database opened as a loaded package has it.
        TDB_KV610Forms::Create_DB_KV610Forms();
        // Pages whose content other work brings: the walk covers the rest.
        fNotWalked = {"tsConfig-tsLogAlarm", "tsConfig-tsLogEvent", "tsConfig-tsOscillConf", "tsConfig-tsCustomName",
                      "tsLog", "tsOscil"};
        fMinVisited = 18;
    }
    void Show(TPageControl* Pages, TTabSheet* Sheet)
    {
        WhenModal<TfrmPassword>([](TfrmPassword* d) {
            d->edtPassword->SetText(QStringLiteral("0007"));
            d->btnOk->Click();
        });
        Pages->TabBar()->setCurrentIndex(Sheet->TabIndex());
        scantest::Settle(250);
    }
    // Every shown register list shows one of its items.
    static int CheckCombos(QWidget* Page)
    {
        int shown = 0;
        for (TKVComboBox* c : Page->findChildren<TKVComboBox*>())
            if (c->isVisible() && !c->RegName().isEmpty()) {
                ++shown;
                EXPECT_GE(c->ItemIndex(), 0) << "no value in " << c->RegName().toStdString() << ' ' << c->BitNumber();
            }
        return shown;
    }
    // The list of a configuration tab: the outermost one, not the function lists of its frames.
    static TlstFrame* TabList(TTabSheet* Sheet)
    {
        for (TlstFrame* l : Sheet->findChildren<TlstFrame*>()) {
            bool inner = false;
            for (QObject* p = l->parent(); p && p != Sheet; p = p->parent())
                if (qobject_cast<TlstFrame*>(p)) inner = true;
            if (!inner) return l;
        }
        return nullptr;
    }
    // Every item of every configuration list, checked as a page.
    void WalkConfigLists(TfrmMainPgc* Main)
    {
        Show(Main->pgc, Main->tsConfig);
        const QList<TPageControl*> inner = InnerPageControls(Main->tsConfig);
        ASSERT_EQ(inner.size(), 1);
        TPageControl* config = inner[0];
        QStringList lists;
        for (int i = 0; i < config->PageCount(); ++i) {
            TTabSheet* sheet = config->Pages(i);
            const QString name = QStringLiteral("tsConfig-") + sheet->objectName();
            if (!sheet->TabVisible() || fNotWalked.contains(name)) continue;
            Show(config, sheet);
            TlstFrame* list = TabList(sheet);
            if (!list) continue;
            lists << sheet->objectName();
            for (int item = 0; item < list->Count(); ++item) {
                SCOPED_TRACE((name + u' ' + list->lst->Items()->Strings(item)).toStdString());
                list->SetSelectIndex(item);
                scantest::Settle(60);
                ASSERT_EQ(list->SelectIndex(), item);
                Check(sheet, name);
                EXPECT_GT(CheckCombos(sheet), 0);
            }
        }
        EXPECT_EQ(lists, (QStringList{"tsKL", "tsDI", "tsVD"}));
    }
    // Every stage of every settings function in groups 1 and 16.
    void WalkSettings(TfrmMainPgc* Main, QWidget* Window)
    {
        Show(Main->pgc, Main->tsSetting);
        auto* settings = Window->findChild<TfrmDevSettings*>(QStringLiteral("frmSettings"));
        ASSERT_NE(settings, nullptr);
        int stages = 0;
        int combos = 0;
        for (int f = 0; f < settings->frmLstPage->Count(); ++f) {
            settings->frmLstPage->SetSelectIndex(f);
            auto* chanel = qobject_cast<TfrmSettingsChanel*>(settings->frmLstPage->GetPage(f));
            ASSERT_NE(chanel, nullptr);
            for (int group : {0, 15}) {
                settings->GroupBtn->Button(group)->Click();
                for (int s = 0; s < chanel->pgc->PageCount(); ++s) {
                    SCOPED_TRACE(QStringLiteral("%1 group %2 %3")
                                     .arg(settings->frmLstPage->lst->Items()->Get(f))
                                     .arg(group + 1)
                                     .arg(chanel->pgc->Pages(s)->Caption())
                                     .toStdString());
                    chanel->pgc->SetActivePageIndex(s);
                    chanel->pgc->OnChange()(chanel->pgc);
                    scantest::Settle(60);
                    Check(Main->tsSetting, QStringLiteral("tsSetting"));
                    combos += CheckCombos(Main->tsSetting);
                    ++stages;
                }
            }
        }
        // Eleven functions: OZ, ZNZ and DF with eight stages, OBR, ZN, APV, AChR-ChAPV and UROV with two,
        // KC, the general settings and OMP with one; twice.
        EXPECT_EQ(stages, 2 * 37);
        EXPECT_GT(combos, stages);
    }
};

} // namespace

TEST_F(KV610LNbWholeWindow, EveryPageFromTheEmulatedList)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV610-LNb"));
    ASSERT_TRUE(window);
    WalkWindow(window, QStringLiteral("kv610-lnb"), QStringLiteral("emul"));
    auto* main = window->findChild<TfrmMainPgc*>(QStringLiteral("frmMainPgc"));
    ASSERT_NE(main, nullptr);
    WalkConfigLists(main);
    WalkSettings(main, window);
    CloseWindow(window);
}
