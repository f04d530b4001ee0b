// The KV610-LNb measurement tab in the program: opened from the emulated-device list, its work area holds
// the telemeasurement table and the input, relay and LED status windows, which show the emulated states
// and the LED colours of the model database.

#include "KV610PackagesFixture.h"

#include "ComCtrls.h"
#include "StdCtrls.h"
#include "TKVRegImage.h"
#include "KV610/KV610Forms/Units/uKV610_frmMeasurment.h"
#include "uFrmPageControl.h"
#include "uMDIWorkArea.h"

#include <algorithm>

using namespace scantest;

namespace {

class KV610LNbMeasurement : public KV610PackagesFixture
{
protected:
    // The captions of a status window's tile groups, left to right.
    static QStringList GroupCaptions(const QWidget* Window)
    {
        QList<TGroupBox*> boxes = Window->findChildren<TGroupBox*>();
        std::sort(boxes.begin(), boxes.end(), [](TGroupBox* a, TGroupBox* b) {
            return a->mapTo(a->window(), QPoint()).x() < b->mapTo(b->window(), QPoint()).x();
        });
        QStringList captions;
        for (const TGroupBox* g : boxes) captions << g->Caption();
        return captions;
    }
    static TKVRegImage* Lamp(const QWidget* Window, const QString& RegName)
    {
        for (TKVRegImage* lamp : Window->findChildren<TKVRegImage*>())
            if (lamp->RegName() == RegName) return lamp;
        return nullptr;
    }
    static bool On(const QWidget* Window, const char* RegName)
    {
        const TKVRegImage* lamp = Lamp(Window, QString::fromLatin1(RegName));
        return lamp && lamp->IOEnable();
    }
    // The picture a lamp shows when on.
    static QString OnPicture(const QWidget* Window, const char* RegName)
    {
        const TKVRegImage* lamp = Lamp(Window, QString::fromLatin1(RegName));
        return lamp ? lamp->OnResourceName() : QString();
    }
};

} // namespace

TEST_F(KV610LNbMeasurement, TheStatusWindowsShowTheEmulatedStatesAndLedColours)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV610-LNb"));
    ASSERT_TRUE(window);
    auto* pgc = window->findChild<TfrmMainPgc*>();
    ASSERT_NE(pgc, nullptr);
    auto* page = window->findChild<TKV610_frmMeasurment*>();
    ASSERT_NE(page, nullptr);
    pgc->pgc->SetActivePage(pgc->tsMeasurements);
    pgc->pgc->OnChange()(pgc->pgc);

    auto* mdi = page->findChild<TfrmMDIWithBtn*>();
    ASSERT_NE(mdi, nullptr);
    auto* di = page->findChild<TForm*>(QStringLiteral("frmDIStatus"));
    auto* kl = page->findChild<TForm*>(QStringLiteral("frmKLStatus"));
    auto* vd = page->findChild<TForm*>(QStringLiteral("frmVDStatus"));
    ASSERT_TRUE(di && kl && vd);
    // One button a window, the telemeasurement table first, then the inputs, relays and LEDs.
    EXPECT_EQ(mdi->ButtonCount(), 4);
    TToolButton* previous = nullptr;
    for (TForm* w : {di, kl, vd}) {
        TToolButton* button = mdi->ButtonOf(w);
        ASSERT_NE(button, nullptr) << qPrintable(w->Caption());
        if (previous) EXPECT_GT(button->x(), previous->x()) << qPrintable(w->Caption());
        previous = button;
    }
    EXPECT_EQ(di->Caption(), QStringLiteral("DI"));
    EXPECT_EQ(vd->Caption(), QStringLiteral("VD"));

    // Specification 12441100: four input groups of eleven, four relay groups of ten; the LEDs two of eight.
    for (TForm* w : {di, kl, vd}) w->show();
    ASSERT_TRUE(WaitFor(5000, [&] {
        return GroupCaptions(di).size() == 4 && GroupCaptions(kl).size() == 4 && GroupCaptions(vd).size() == 2;
    })) << GroupCaptions(di).size() << " " << GroupCaptions(kl).size() << " " << GroupCaptions(vd).size();
    EXPECT_EQ(GroupCaptions(di), (QStringList{"DI01 - DI11", "DI12 - DI22", "DI23 - DI33", "DI34 - DI44"}));
    EXPECT_EQ(GroupCaptions(kl), (QStringList{"KL01 - KL10", "KL11 - KL20", "KL21 - KL30", "KL31 - KL40"}));
    EXPECT_EQ(GroupCaptions(vd), (QStringList{"VD01 - VD08", "VD09 - VD16"}));

    ASSERT_TRUE(WaitFor(5000, [&] { return On(di, "MEAS_DI05") && On(kl, "MEAS_KL07") && On(vd, "MEAS_VD09"); }))
        << On(di, "MEAS_DI05") << On(kl, "MEAS_KL07") << On(vd, "MEAS_VD09");
    EXPECT_FALSE(On(di, "MEAS_DI01"));
    EXPECT_FALSE(On(kl, "MEAS_KL08"));
    EXPECT_TRUE(On(vd, "MEAS_VD01"));
    // Bit 0 of the second colour register makes VD09 green, not VD01; a clear bit shows red.
    ASSERT_TRUE(WaitFor(5000, [&] { return OnPicture(vd, "MEAS_VD01") == QStringLiteral("LedRed"); }))
        << qPrintable(OnPicture(vd, "MEAS_VD01"));
    EXPECT_EQ(OnPicture(vd, "MEAS_VD09"), QStringLiteral("LedGreen"));
    EXPECT_EQ(OnPicture(di, "MEAS_DI05"), QStringLiteral("LedRed"));

    window->resize(1000, 640);
    KeepGrab(window, QStringLiteral("kv610-lnb-meas-emul.png"));
    CloseWindow(window);
}
