// The KV24-SQZ measurement page without a program window, over an emulated device of the shipped model
// database: the page's windows in button order and the package's queue, the status windows' panels, the
// telemeasurement scaling, the protection status lines and the remote control's commands.

#include "KV24Fixture.h"

#include "ButtonGroup.h"
#include "ExtCtrls.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmMeasIO.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "ListView.h"
#include "Measurement/uKV24_SQZ_MeasIOForm.h"
#include "Measurement/uKV24_SQZ_ProtectStatus.h"
#include "Measurement/uKV24_SQZ_TeleMeasurement.h"
#include "Measurement/uKV24_SQZ_frmMeasurement.h"
#include "Measurement/uKV24_SQZ_frmTU.h"
#include "StdCtrls.h"
#include "TKVRegImage.h"
#include "uKV24_Common.h"
#include "uMDIWorkArea.h"
#include "uStatusQueue.h"

#include <gtest/gtest.h>

namespace {

class KV24SQZMeasurement : public KV24Program
{
protected:
    void SetUp() override
    {
        KV24Program::SetUp();
        CreateKV24_SQZ_Queue();
    }
    void TearDown() override
    {
        DestroyKV24_SQZ_Queue();
        KV24Program::TearDown();
        KV61::DestroyKV61_Lib();
    }
    QByteArray Emulated(const QString& RegName) const { return Stored(QStringLiteral("EmulData"), RegName); }
};

TEST(KV24SQZTeleMeasurement, TheRelaySendsTenthsInBothColumns)
{
    TKV24_SQZ_TeleMeasurement tele;
    EXPECT_EQ(tele.ScaleCoef(QStringLiteral("Meas_Ia"), 'P'), 10.0L);
    EXPECT_EQ(tele.ScaleCoef(QStringLiteral("Meas_Ia"), 'S'), 10.0L);
    EXPECT_EQ(tele.ScaleCoef(QStringLiteral("Meas_Ia"), 'X'), 1.0L);
    const char* const names[] = {"", "TU_KL1", "TU_KL2", "TU_KL3", "TU_KL4", "TU_D", ""};
    for (int n = 0; n <= 6; ++n)
        EXPECT_EQ(TKV24_SQZ_frmTU::GetKLRegName(n), names[n]) << n;
}

TEST_F(KV24SQZMeasurement, ThePageMakesItsWindowsInButtonOrderAndDrivesTheQueue)
{
    TKV24_SQZ_Info* info = MakeInfo();
    // The device window reads the family's short texts when it opens; without a translation of its own
    // the deshunting panel keeps its key.
    KV61::CreateKV61_Lib();
    info->ReadLangTranslations();
    TStatusQueue* queue = KV24_SQZ_Queue();
    TKV24_SQZ_frmMeasurement page;
    page.Init(info);
    QStringList names;
    for (TForm* child : page.Children())
        names << child->Name();
    EXPECT_EQ(names, (QStringList{"frmTeleMeasurement", "frmTU", "frmProtectStatus", "frmDateTime", "DI_MeasIOForm",
                                  "KL_MeasIOForm", "VD_MeasIOForm"}));
    page.KVActive();
    ASSERT_EQ(page.MDIWithBtn()->ButtonCount(), 7);
    for (TForm* child : page.Children())
        EXPECT_NE(page.MDIWithBtn()->ButtonOf(child), nullptr) << child->Name().toStdString();
    // The windows that take turns: everything but the remote control and the protection status.
    for (TForm* child : page.Children())
        EXPECT_EQ(queue->IsStatusObject(child), child != page.frmTU && child != page.frmProtectStatus)
            << child->Name().toStdString();
    EXPECT_FALSE(page.IsChange());
    page.KVDeActive();
    EXPECT_TRUE(queue->AutoUpdatePaused());
    page.KVActive();
    EXPECT_FALSE(queue->AutoUpdatePaused());

    // The status windows: panels, titles, pictures and the configuration keys of a double click.
    const struct
    {
        TKV24_SQZ_MeasIOForm* Window;
        const char* Caption;
        QStringList Titles;
        QList<int> Keys;
    } windows[] = {
        {page.frm_DI_MeasIOForm, "DI1-DI4", {"DI1", "DI2", "DI3", "DI4"}, {0, 0, 0, 0}},
        {page.frm_KL_MeasIOForm, "KL1-KLD", {"KL1", "KL2", "KL3", "KL4", "KL5", "Desh"}, {1, 2, 3, 4, -1, 5}},
        {page.frm_VD_MeasIOForm,
         "VD1-VD8",
         {"VD1", "VD2", "VD3", "VD4", "VD5", "VD6", "VD7", "VD8"},
         {1, 2, 3, 4, 5, 6, 7, -1}},
    };
    for (const auto& w : windows) {
        EXPECT_EQ(w.Window->Caption(), w.Caption);
        ASSERT_EQ(w.Window->PanelCount(), w.Titles.size()) << w.Caption;
        for (int i = 0; i < w.Window->PanelCount(); ++i) {
            TPanel* panel = w.Window->GetPanel(i);
            EXPECT_EQ(panel->Width(), 150);
            EXPECT_EQ(panel->Height(), 200);
            TKV61_frmMeasIO* frame = GetMeasIO(panel);
            ASSERT_NE(frame, nullptr);
            EXPECT_EQ(frame->lbl_VDTitle->Caption(), w.Titles[i]) << w.Caption << " " << i;
            EXPECT_EQ(w.Window->KeyOfEditDblClick(i + 1), w.Keys[i]) << w.Caption << " " << i;
        }
    }
    TKV61_frmMeasIO* desh = GetMeasIO(page.frm_KL_MeasIOForm->GetPanel(5));
    ASSERT_TRUE(desh->VD_Image);
    EXPECT_EQ(desh->VD_Image->RegName(), "Status_KL_D");
    EXPECT_EQ(GetMeasIO(page.frm_VD_MeasIOForm->GetPanel(7))->VD_Image->OnResourceName(), "LedGreen");
    EXPECT_EQ(GetMeasIO(page.frm_VD_MeasIOForm->GetPanel(0))->VD_Image->OnResourceName(), "LedRed");
    EXPECT_EQ(GetMeasIO(page.frm_DI_MeasIOForm->GetPanel(2))->VD_Image->RegName(), "DI_Status");
    EXPECT_EQ(GetMeasIO(page.frm_DI_MeasIOForm->GetPanel(2))->VD_Image->IOIndex(), 2);

    // The protection status: ten lines captioned from the model's storage.
    EXPECT_EQ(page.frmProtectStatus->Caption(), "Состояние защит");
    ASSERT_EQ(page.frmProtectStatus->Lines().size(), 10);
}

TEST_F(KV24SQZMeasurement, TheTelemeasurementShowsTenthsInPrimaryAndSecondaryUnits)
{
    TKV24_SQZ_Info* info = MakeInfo();
    TKV24_SQZ_TeleMeasurement tele;
    tele.Init(info);
    tele.show();
    const auto row = [&](const QString& Caption) {
        for (int i = 0; i < tele.lv->Items()->Count(); ++i)
            if (tele.lv->Items()->Item(i)->Caption() == Caption) {
                QStringList cells;
                for (int k = 0; k < tele.lv->Items()->Item(i)->SubItems()->Count(); ++k)
                    cells << tele.lv->Items()->Item(i)->SubItems()->Get(k);
                return cells.join(u'|');
            }
        return QString();
    };
    // The window reads when the package's queue lets it.
    KV24_SQZ_Queue()->AddStatusObject(&tele);
    KV24_SQZ_Queue()->CountStatusObjects();
    tele.KVUpdate();
    EXPECT_TRUE(SpinUntil([&] { return row("3U0").contains("123.40"); }, 5000)) << row("3U0").toStdString();
    EXPECT_TRUE(row("Ia").contains("500.00")) << row("Ia").toStdString();
}

// In emulation the relay, acknowledgement and oscillograph commands are refused with a warning and write
// nothing; the breaker commands are written, after the settings password.
TEST_F(KV24SQZMeasurement, TheRemoteControlRefusesWhatAnEmulatedDeviceCannotDo)
{
    TKV24_SQZ_Info* info = MakeInfo();
    KV24::CreatePasswords(*info);
    for (const auto& password : info->Passwords())
        password->SetAccess(true);
    TKV24_SQZ_frmTU tu;
    tu.SetInfo(info);
    tu.InitForm(info);
    tu.show();
    ASSERT_EQ(tu.btnGroup->Items()->Count(), 5);
    const char* const captions[] = {"Реле KL1", "Реле KL2", "Реле KL3", "Реле KL4", "Реле дешунтирования"};
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(tu.btnGroup->Item(i)->Caption().contains(QString::fromUtf8(captions[i]).left(6))) << i;
    EXPECT_EQ(tu.btnGroup->ButtonWidth(), 100);
    EXPECT_EQ(tu.btnGroup->ButtonHeight(), 32);

    tu.btnGroupButtonClicked(4);
    tu.btnKvitClick();
    tu.SendComandOscilStart();
    EXPECT_EQ(BoxTexts().size(), 3);
    for (const char* reg : {"TU_D", "TU_Kvit", "TU_Oscil_Start"})
        EXPECT_EQ(Emulated(QString::fromLatin1(reg)).toHex(), "0000") << reg;
    tu.btnQGroupButtonClicked(0);
    EXPECT_TRUE(SpinUntil([&] { return Emulated(QStringLiteral("TU_Off")).toHex() == "ff00"; }, 3000));
    EXPECT_EQ(tu.QStatus(), QOff);
    tu.btnQGroupButtonClicked(1);
    EXPECT_TRUE(SpinUntil([&] { return Emulated(QStringLiteral("TU_On")).toHex() == "ff00"; }, 3000));
    EXPECT_EQ(tu.QStatus(), QOn);
}

} // namespace
