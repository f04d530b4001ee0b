// The KV24-SQZ window's measurement tab from the emulated-device list, reached through the family
// classes (the package's own classes live in the plug-in): the seven windows behind their buttons, the
// input, output and LED windows showing the emulated states.

#include "KV24Fixture.h"

#include "KV61/KV61Forms/Measurement/uKV61_MeasIOForm.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmMeasIO.h"
#include "TKVRegImage.h"
#include "uMDIWorkArea.h"
#include "uStatusQueue.h"

#include <QMdiArea>
#include <QMdiSubWindow>

using namespace kv24;

namespace kv24_sqz_measurement_test {

class KV24SQZMeasurementTab : public KV24Windows
{
protected:
    void TearDown() override
    {
        EnableAutoUpdate(0);
        KV24Windows::TearDown();
    }
    // The panels whose lamp is on, numbered from 1.
    static QList<int> Lit(TKV61_MeasIOForm* Window)
    {
        QList<int> lit;
        for (int i = 0; i < Window->PanelCount(); ++i)
            if (TKV61_frmMeasIO* frame = GetMeasIO(Window->GetPanel(i)))
                if (frame->VD_Image && frame->VD_Image->IOEnable()) lit << i + 1;
        return lit;
    }
};

TEST_F(KV24SQZMeasurementTab, TheEmulatedWindowShowsItsStatusWindows)
{
    Main()->resize(1400, 1000);
    QPointer<TfrmKV61_DevMain> window = OpenEmulatedWindow();
    ASSERT_TRUE(window);
    TfrmMain61_Pgc* pgc = window->MainPgc();
    EXPECT_TRUE(pgc->tsMeasurements->TabVisible());
    ChooseTab(pgc, pgc->tsMeasurements);
    TfrmMDIWithBtn* area = nullptr;
    ASSERT_TRUE(WaitFor(5000, [&] { return (area = window->findChild<TfrmMDIWithBtn*>()) && area->ButtonCount() == 7; }));
    const char* const names[] = {"frmTeleMeasurement", "frmTU", "frmProtectStatus", "frmDateTime",
                                 "DI_MeasIOForm",      "KL_MeasIOForm", "VD_MeasIOForm"};
    for (const char* name : names)
        EXPECT_NE(area->ButtonOf(window->findChild<TForm*>(QString::fromLatin1(name))), nullptr) << name;
    QList<TKV61_MeasIOForm*> status;
    for (const char* name : {"DI_MeasIOForm", "KL_MeasIOForm", "VD_MeasIOForm"}) {
        auto* form = window->findChild<TKV61_MeasIOForm*>(QString::fromLatin1(name));
        ASSERT_NE(form, nullptr) << name;
        if (!area->frmMDIWorkArea->FormShown(form)) area->ButtonOf(form)->Click();
        Settle(200);
        EXPECT_TRUE(area->frmMDIWorkArea->FormShown(form)) << name;
        status << form;
    }
    // DI_Status 00 05, KL_Status 00 02 with the deshunting output on, VD_Status 00 80.
    EXPECT_TRUE(WaitFor(5000, [&] { return Lit(status[0]) == QList<int>({1, 3}); })) << Lit(status[0]).size();
    EXPECT_TRUE(WaitFor(5000, [&] { return Lit(status[1]) == QList<int>({2, 6}); })) << Lit(status[1]).size();
    EXPECT_TRUE(WaitFor(5000, [&] { return Lit(status[2]) == QList<int>({8}); })) << Lit(status[2]).size();
    EXPECT_EQ(status[1]->Caption(), "KL1-KLD");
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) sub->showMaximized();
    if (auto* mdi = area->findChild<QMdiArea*>()) mdi->tileSubWindows();
    Settle(400);
    KeepGrab(Main(), QStringLiteral("kv24-sqz-measurement-emul.png"));
    CloseFrame(window.data());
    EXPECT_TRUE(Boxes().empty()) << BoxTexts().toStdString();
}

} // namespace kv24_sqz_measurement_test
