// The KV61-Y7 window walked as the user clicks through it from the emulated-device list over the shipped
// model database: every tab and every tab inside it, with every window of the measurement tab open, one
// picture per page ("kv61-y7-whole-emul-<tabs>.png").

#include "KV61WholeWindowWalk.h"

#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "uMDIWorkArea.h"

#include <QMdiArea>
#include <QMdiSubWindow>

using namespace scantest;

namespace {

class KV61Y7WholeWindow : public KV61WholeWindowWalk
{
protected:
    void SetUp() override
    {
        KV61WholeWindowWalk::SetUp();
        // The family library is linked into this program: its forms database opened as a loaded package has it.
        TDB_KV610Forms::Create_DB_KV610Forms();
        // The model has no wiring, information or oscillogram tab.
        fNotWalked = {"tsInfo", "tsOscil"};
        // Configuration (2), settings (2), measurement, journals (3).
        fMinVisited = 8;
    }
    // Every measurement window opened and filled; the journals keep their counts unread in emulation.
    void Exercise(QWidget* Window, TTabSheet* Sheet) override
    {
        for (TfrmMDIWithBtn* mdi : Sheet->findChildren<TfrmMDIWithBtn*>()) {
            if (!mdi->isVisible()) continue;
            EXPECT_EQ(mdi->ButtonCount(), 8);
            for (TForm* form : Sheet->findChildren<TForm*>())
                if (TToolButton* b = mdi->ButtonOf(form); b && !b->Down()) b->Click();
            Settle(Window);
            int open = 0;
            for (QMdiSubWindow* sub : mdi->findChildren<QMdiSubWindow*>())
                if (sub->isVisible()) ++open;
            EXPECT_EQ(open, 8);
            auto* bcd = Sheet->findChild<TLabel*>(QStringLiteral("lblBCD"));
            ASSERT_NE(bcd, nullptr);
            EXPECT_TRUE(WaitFor(3000, [bcd] { return bcd->Caption() == QStringLiteral("15"); })) << bcd->Caption().toStdString();
        }
        for (TfrmLogTable* log : Sheet->findChildren<TfrmLogTable*>()) {
            if (!log->isVisible()) continue;
            EXPECT_EQ(log->lblCount->Caption(), QStringLiteral("-")) << log->objectName().toStdString();
            EXPECT_FALSE(log->btnGet->isEnabled()) << log->objectName().toStdString();
            EXPECT_GT(log->GridColCount(), 3);
        }
        Settle(Window);
    }
};

} // namespace

TEST_F(KV61Y7WholeWindow, EveryPageFromTheEmulatedList)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV61-Y7"));
    ASSERT_TRUE(window);
    WalkWindow(window, QStringLiteral("kv61-y7"), QStringLiteral("emul"));
    EXPECT_EQ(fVisited,
              (QStringList{"tsMeasurements", "tsConfig-tsBasic", "tsConfig-tsRPNPosition", "tsSetting-tsSettings1U",
                           "tsSetting-tsSettings2U", "tsLog-tsLogAlarmTable", "tsLog-tsLogEventTable", "tsLog-tsLogSwitchTable"}))
        << fVisited.join(u' ').toStdString();
    CloseWindow(window);
}
