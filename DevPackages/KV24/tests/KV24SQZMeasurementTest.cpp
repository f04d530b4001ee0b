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
#include "KV61/KV61Forms/Measurement/uKV61_ProtectionStatusLine.h"
#include "TKVRegLable.h"
#include "QueryList.h"
#include "RichEdit.h"
#include "StdCtrls.h"
#include "TStrings.h"
#include "Units/uKV24_SQZ_BackTargets.h"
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
    // The device window reads the family's short texts when it opens; the page adds the model's own
    // (the deshunting panel's title).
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
    EXPECT_EQ(queue->RegisteredCount(), 5);
    EXPECT_EQ(queue->StatusIndex(), 0);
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
        {page.frm_KL_MeasIOForm, "KL1-KLD", {"KL1", "KL2", "KL3", "KL4", "KL5", "Деш."}, {1, 2, 3, 4, -1, 5}},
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
    const auto value = [&](const QString& Caption) { return row(Caption).section(u'|', 0, 0); };
    EXPECT_EQ(value("Ia"), "500.00") << row("Ia").toStdString();
    EXPECT_EQ(value("3U0"), "123.40") << row("3U0").toStdString();
    tele.actSecondExecute();
    EXPECT_EQ(value("Ia"), "5.000") << row("Ia").toStdString();
    EXPECT_EQ(value("3U0"), "123.40") << row("3U0").toStdString();
}

// Under every indicator the functions acting on it, after each read of the window: the inputs from the
// functions' input registers (an inverted input marked), the relays and LEDs from their function bits,
// the deshunting relay under the last KL panel.
TEST_F(KV24SQZMeasurement, EachIndicatorListsTheFunctionsAssignedToIt)
{
    // Stored: MTZ1 blocked by DI2, acknowledgement on DI4, KL1 and KL2 on MTZ1's trip, the deshunting relay on
    // EF2's. Added: HS2 blocked by DI2 inverted, HS1's trip on VD3.
    TKV24_SQZ_Info* info =
        MakeInfo(QStringLiteral("UPDATE RegData SET EmulData = X'0066' WHERE RegName = 'TO2_DI_Block';"
                                "UPDATE RegData SET EmulData = X'0200' WHERE RegName = 'VD3_Signal_Function';"));
    TKV24_SQZ_frmMeasurement page;
    page.Init(info);
    page.KVActive();
    const auto memo = [](TKV24_SQZ_MeasIOForm* Window, int Panel) {
        TKV61_frmMeasIO* frame = GetMeasIO(Window->GetPanel(Panel - 1));
        return frame ? frame->meTargets->Lines()->Text().trimmed() : QString();
    };
    const struct
    {
        TKV24_SQZ_MeasIOForm* Window;
        int Panel;
        const char* Text;
    } cases[] = {
        {page.frm_DI_MeasIOForm, 1, ""},
        {page.frm_DI_MeasIOForm, 2, "МТЗ1 блок.\nТО2 блок. инв."},
        {page.frm_DI_MeasIOForm, 4, "Квитирование пуск"},
        {page.frm_KL_MeasIOForm, 1, "МТЗ1 срабат."},
        {page.frm_KL_MeasIOForm, 4, ""},
        {page.frm_KL_MeasIOForm, 2, "МТЗ1 срабат."},
        {page.frm_KL_MeasIOForm, 6, "ЗНЗ2 срабат."},
        {page.frm_VD_MeasIOForm, 3, "ТО1 срабат."},
        {page.frm_VD_MeasIOForm, 1, ""},
    };
    for (TKV24_SQZ_MeasIOForm* window : std::initializer_list<TKV24_SQZ_MeasIOForm*>{
             page.frm_DI_MeasIOForm, page.frm_KL_MeasIOForm, page.frm_VD_MeasIOForm}) {
        window->show();
        window->KVUpdate();
        EXPECT_TRUE(SpinUntil([&] { return !window->IsBusy() && !memo(window, window->TargetKey() == "VD" ? 3 : 2).isEmpty(); },
                              5000))
            << window->Caption().toStdString();
        window->hide();
    }
    for (const auto& c : cases)
        EXPECT_EQ(memo(c.Window, c.Panel).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), QString::fromUtf8(c.Text))
            << c.Window->Caption().toStdString() << " " << c.Panel;

    // A value naming no input (0, 5, 200) lists nothing; the list is rebuilt, not added to.
    TKV24_SQZ_BackTargets targets;
    const QMap<QString, int> values{{"MTZ1_DI_Block", 5}, {"MTZ2_DI_Block", 200}, {"TO1_DI_Block", 104}, {"VZ_DI_Function", 1}};
    for (int round = 0; round < 2; ++round)
        targets.FillBackTargets([&](const QString& Name) { return values.value(Name); });
    TStringList lines;
    targets.SaveTargetInLines("DI", "4", QString(), &lines);
    EXPECT_EQ(lines.Text().trimmed(), "TO1 Block Inv");
    targets.SaveTargetInLines("DI", "1", QString(), &lines);
    EXPECT_EQ(lines.Text().trimmed(), "VZ Start");
    EXPECT_EQ(targets.FindItemList("DI", false)->Count(), 2);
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
    ASSERT_EQ(BoxTexts().size(), 3);
    EXPECT_EQ(BoxTexts(), (QStringList{"Команда реле недоступна в режиме эмуляции", "Недоступно в режиме эмуляции",
                                       "Недоступно в режиме эмуляции"}));
    for (const auto& box : fBoxes->Requests())
        EXPECT_EQ(box.Icon(), MB_ICONWARNING) << box.Text.toStdString();
    for (const char* reg : {"TU_D", "TU_Kvit", "TU_Oscil_Start"})
        EXPECT_EQ(Emulated(QString::fromLatin1(reg)).toHex(), "0000") << reg;
    tu.btnQGroupButtonClicked(0);
    EXPECT_TRUE(SpinUntil([&] { return Emulated(QStringLiteral("TU_Off")).toHex() == "ff00"; }, 3000));
    EXPECT_EQ(tu.QStatus(), QOff);
    tu.btnQGroupButtonClicked(1);
    EXPECT_TRUE(SpinUntil([&] { return Emulated(QStringLiteral("TU_On")).toHex() == "ff00"; }, 3000));
    EXPECT_EQ(tu.QStatus(), QOn);

    // The oscillograph's recording time, 0.01 s units: 150 reads "1.5", written back "1.50".
    tu.KVAutoUpdate();
    EXPECT_TRUE(SpinUntil([&] { return tu.lblOscilRecTime->Caption() == "1.5"; }, 3000))
        << tu.lblOscilRecTime->Caption().toStdString();
    tu.DBLetter->WriteAllRegs();
    EXPECT_TRUE(SpinUntil([&] { return tu.lblOscilRecTime->Caption() == "1.50"; }, 3000))
        << tu.lblOscilRecTime->Caption().toStdString();
}

// A relay whose command register is missing: its button keeps the family's caption.
TEST_F(KV24SQZMeasurement, AButtonWithoutItsRegisterShowsTheFamilysCaption)
{
    TKV24_SQZ_Info* info = MakeInfo(QStringLiteral("DELETE FROM AddressMap WHERE Name = 'TU_KL3';"));
    TKV24_SQZ_frmTU tu;
    tu.SetInfo(info);
    tu.InitForm(info);
    ASSERT_EQ(tu.btnGroup->Items()->Count(), 5);
    EXPECT_EQ(tu.btnGroup->Item(2)->Caption().trimmed(), "KL03");
    EXPECT_EQ(tu.btnGroup->Item(3)->Caption().trimmed(), "Реле KL4");
}

// The protection status: the model's ten stages, and the trip current of the stage the relay names.
TEST_F(KV24SQZMeasurement, TheProtectionStatusShowsTheModelsStagesAndTheTripCurrent)
{
    TKV24_SQZ_Info* info = MakeInfo();
    KV61::CreateKV61_Lib();
    TKV24_SQZ_ProtectStatus status;
    status.Init(info);
    EXPECT_EQ(status.Caption(), "Состояние защит");
    EXPECT_EQ(QSize(status.ClientWidth(), status.ClientHeight()), QSize(563, 186));
    const QList<TKV61_ProtectionStatusLine*> lines = status.Lines();
    ASSERT_EQ(lines.size(), 10);
    QStringList captions;
    for (TKV61_ProtectionStatusLine* line : lines)
        captions << line->lblName->Caption();
    EXPECT_EQ(captions.join(u'|'), "МТЗ-1|МТЗ-2|ТО-1|ТО-2|ЗНЗ-1|ЗНЗ-2|АПВ-1|АПВ-2|ВЗ|АЧР");
    // Сrash_Code 5 (the first earth-fault stage), I_Last_Crash 30 and 3I0Dev 4: 30 / 4.
    status.show();
    status.KVUpdate();
    EXPECT_TRUE(SpinUntil([&] { return lines[4]->lblI->Caption() == "7.5"; }, 5000))
        << lines[4]->lblI->Caption().toStdString();
}

} // namespace
