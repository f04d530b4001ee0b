// The KV61-E5P measurement units on an emulated device object: the clock's write bytes, the children the
// page description asks for, the telemeasurement divisors by type code and the channel table listing.

#include "E5PPagesFixture.h"

#include "uKV61_E5P_TeleMeasurement.h"
#include "uKV61_E5P_frmTU.h"
#include "uKV61_E5P_frmMeasurement.h"
#include "uKV61_E5P_MeasIOForm.h"
#include "uKV61_E5P_ProtectStatus.h"

#include "Exception.h"

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Grids.h"
#include "ListView.h"
#include "StdCtrls.h"
#include "uMBLetters.h"
#include "TFDQuery.h"
#include "uFormDateTime.h"
#include "uMDIWorkArea.h"

#include <QComboBox>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The seventh character of the type code picks the divisors; a shorter code has none.
struct TScaleCase
{
    const char* Spec;
    const char* Name;
    long double Coef;
};

class KV61E5PMeasurementUnits : public E5PPages
{
protected:
    // The page on a parent named like the window's tab, its children built and registered.
    TKV61_E5P_frmMeasurement* Page(const QString& VisibleTabs)
    {
        fHolder = std::make_unique<TForm>();
        auto* tab = new TPanel(fHolder.get());
        tab->SetName(QStringLiteral("tsMeasurements"));
        tab->SetParent(fHolder.get());
        // Through the device's storage, which the page reads.
        Info->SetMapStorageStrValue(QStringLiteral("tsMeasurements\\frmMeasurement"), VisibleTabs);
        auto* page = new TKV61_E5P_frmMeasurement(fHolder.get());
        page->SetParent(tab);
        page->Init(Info.get());
        page->FirstActive();
        return page;
    }
    void TearDown() override
    {
        fHolder.reset();
        E5PPages::TearDown();
    }
    void CheckScale(int Device, std::initializer_list<TScaleCase> Cases);

    std::unique_ptr<TForm> fHolder;
};

} // namespace

TEST(KV61E5PMeasurementClock, IsWrittenAsYearFrom2000ThenDateTimeAndTheMillisecondsHighByte)
{
    const struct
    {
        QDateTime Value;
        const char* Hex;
    } cases[] = {{QDateTime(QDate(2025, 3, 4), QTime(5, 6, 7, 890)), "1903040506070300"},
                 {QDateTime(QDate(2000, 12, 31), QTime(23, 59, 59, 255)), "000c1f173b3b0000"},
                 {QDateTime(QDate(1999, 1, 1), QTime(0, 0, 0, 999)), "ff01010000000300"}};
    for (const auto& c : cases)
        EXPECT_EQ(TKV61_E5P_frmMeasurement::ClockBytes(c.Value).toHex(), c.Hex) << c.Hex;
}

TEST_F(KV61E5PMeasurementUnits, TheDescriptionsVisibleTabsChooseTheChildren)
{
    // An absent key counts as on: the input, relay and LED windows are switched off by name.
    const QString cNoIO = QStringLiteral("\n\tDI\n\t\t0\n\tKL\n\t\t0\n\tVD\n\t\t0");
    StartDevice();
    if (HasFatalFailure()) return;
    // Only the windows with a status interface join the queue: the remote control does not.
    const struct
    {
        QString Text;
        int Buttons, Queued;
    } cases[] = {{"VisibleTabs\n\tTM\n\t\t0\n\tPS\n\t\t1\n\tTI\n\t\t0\n\tDT\n\t\t0\n\tTU\n\t\t0" + cNoIO, 1, 1},
                 {"VisibleTabs\n\tTM\n\t\t0\n\tPS\n\t\t0\n\tTI\n\t\t0\n\tDT\n\t\t0\n\tTU\n\t\t1" + cNoIO, 1, 0},
                 {"VisibleTabs\n\tTM\n\t\t1\n\tPS\n\t\t1\n\tTI\n\t\t1\n\tDT\n\t\t1\n\tTU\n\t\t1" + cNoIO, 5, 3},
                 {"Layouts\n\tDI", 0, 0},
                 {QString(), 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text.toStdString());
        TKV61_E5P_frmMeasurement* page = Page(c.Text);
        EXPECT_EQ(page->MDIWithBtn()->ButtonCount(), c.Buttons);
        EXPECT_EQ(page->Queue()->RegisteredCount(), c.Queued);
    }
}

// The input window asked for without its tile layout ends the first activation with the layout's error;
// with the page's own description all three windows join the buttons and the queue.
TEST_F(KV61E5PMeasurementUnits, TheInputRelayAndLEDWindowsFollowThePagesLayouts)
{
    StartDevice();
    if (HasFatalFailure()) return;
    const QString shipped = Info->GetStorageStrValue(QStringLiteral("tsMeasurements\\frmMeasurement"));
    ASSERT_TRUE(shipped.contains(QStringLiteral("Layouts")));
    try {
        Page(QStringLiteral("VisibleTabs\n\tTM\n\t\t0\n\tPS\n\t\t0\n\tTI\n\t\t0\n\tDT\n\t\t0\n\tTU\n\t\t0"));
        ADD_FAILURE() << "no error without a layout";
    } catch (const Exception& E) {
        EXPECT_EQ(E.Message(), "Failed to initialize MeasIOForm");
    }
    TKV61_E5P_frmMeasurement* page = Page(shipped);
    EXPECT_EQ(page->MDIWithBtn()->ButtonCount(), 8);
    // The buttons from the left: telemeasurement, remote control, technical information, protection
    // status, clock, then the inputs, relays and LEDs, each with its picture.
    const QList<TForm*> order{page->frmTeleMeasurement.data(), page->frmTU.data(), page->frm_TechInfo.data(),
                              page->frmProtectStatus.data(),   page->frmDateTime.data(), page->frmDI.data(),
                              page->frmKL.data(),              page->frmVD.data()};
    for (int i = 0; i < order.size(); ++i) {
        TToolButton* button = order[i] ? page->MDIWithBtn()->ButtonOf(order[i]) : nullptr;
        ASSERT_NE(button, nullptr) << i;
        EXPECT_EQ(button->Name(), QStringLiteral("btn%1").arg(i));
        auto* tool = button->findChild<QToolButton*>();
        EXPECT_TRUE(tool && !tool->icon().isNull()) << i;
    }
    // Telemeasurement, protection status, clock, inputs, relays and LEDs.
    EXPECT_EQ(page->Queue()->RegisteredCount(), 6);
    ASSERT_TRUE(page->frmDI && page->frmKL && page->frmVD);
    EXPECT_EQ(page->frmDI->PanelCount(), 15);
    EXPECT_EQ(page->frmKL->PanelCount(), 8);
    EXPECT_EQ(page->frmVD->PanelCount(), 18);
}

// The first channel's value asks the impedances to be computed afresh: hidden, it is still asked, so a
// changed pair shows at the next read.
TEST_F(KV61E5PMeasurementUnits, TheImpedancesFollowTheirRegistersWithTheFirstChannelHidden)
{
    StartDevice(303, QStringLiteral("UPDATE AnalogChannels SET Visible = 0 WHERE Id = 1;"));
    if (HasFatalFailure()) return;
    TKV61_E5P_frmMeasurement* page =
        Page(QStringLiteral("VisibleTabs\n\tTM\n\t\t1\n\tPS\n\t\t0\n\tTI\n\t\t0\n\tDT\n\t\t0\n\tTU\n\t\t0"
                            "\n\tDI\n\t\t0\n\tKL\n\t\t0\n\tVD\n\t\t0"));
    TKV61_E5P_TeleMeasurement* tele = page->frmTeleMeasurement;
    ASSERT_NE(tele, nullptr);
    const auto shown = [tele](const char* Caption) {
        TListItems* items = tele->lv->Items();
        for (int i = 0; i < items->Count(); ++i)
            if (items->Item(i)->Caption() == QString::fromUtf8(Caption)) return items->Item(i)->SubItems()->Get(0);
        return QStringLiteral("(no row)");
    };
    tele->KVUpdate();
    EXPECT_TRUE(SpinUntil([&] { return shown("Z2") == u"1.00"; }, 3000)) << shown("Z2").toStdString();
    EXPECT_EQ(shown("Z1"), "(no row)");
    EXPECT_EQ(shown("φZ2"), "90");
    Exec(QStringLiteral("UPDATE RegData SET EmulData = X'00C8' WHERE RegName = 'Meas_Z2_Im'"));
    tele->KVUpdate();
    EXPECT_TRUE(SpinUntil([&] { return shown("Z2") == u"2.00"; }, 3000)) << shown("Z2").toStdString();
    EXPECT_EQ(shown("φZ1"), "0");
}

// The children's places and the telemeasurement font go to the model's storage, and a new page takes the
// font back; a page without a telemeasurement window leaves the stored font alone.
TEST_F(KV61E5PMeasurementUnits, ChildPlacesAreStoredWithTheTelemeasurementFont)
{
    StartDevice();
    if (HasFatalFailure()) return;
    const QString cFont = QStringLiteral("TeleMeasurement\\lvFontSize");
    const QString cPlaces = QStringLiteral("frmMeasurement\\ChildFormPos");
    const QString cOff = QStringLiteral("\n\tTI\n\t\t0\n\tDT\n\t\t0\n\tTU\n\t\t0\n\tDI\n\t\t0\n\tKL\n\t\t0\n\tVD\n\t\t0");
    const QString withTM = QStringLiteral("VisibleTabs\n\tTM\n\t\t1\n\tPS\n\t\t1") + cOff;
    TKV61_E5P_frmMeasurement* page = Page(withTM);
    ASSERT_NE(page->frmTeleMeasurement, nullptr);
    QComboBox* font = page->frmTeleMeasurement->cbbFont;
    font->setCurrentIndex(font->findText(QStringLiteral("12")));
    page->SaveChildFormPos();
    EXPECT_EQ(Info->GetStorageStrValue(cFont), "12");
    const QString places = Info->GetStorageStrValue(cPlaces);
    EXPECT_TRUE(places.contains(QStringLiteral("frmTeleMeasurement=")) && places.contains(QStringLiteral("frmProtectStatus=")))
        << places.toStdString();

    page = Page(withTM);
    EXPECT_EQ(page->frmTeleMeasurement->cbbFont->currentText(), "12");
    EXPECT_EQ(page->frmTeleMeasurement->lv->font().pointSize(), 12);

    fHolder.reset();
    Info->SetMapStorageStrValue(cFont, QString());
    page = Page(QStringLiteral("VisibleTabs\n\tTM\n\t\t0\n\tPS\n\t\t1") + cOff);
    page->SaveChildFormPos();
    EXPECT_EQ(Info->GetStorageStrValue(cFont), "");
    EXPECT_TRUE(Info->GetStorageStrValue(cPlaces).contains(QStringLiteral("frmProtectStatus=")));
}

void KV61E5PMeasurementUnits::CheckScale(int Device, std::initializer_list<TScaleCase> Cases)
{
    StartDevice(Device);
    if (HasFatalFailure()) return;
    for (const auto& c : Cases) {
        SCOPED_TRACE(std::string(c.Spec) + " " + c.Name);
        Info->SpecCode = QString::fromLatin1(c.Spec);
        std::unique_ptr<TKV61_E5P_TeleMeasurement> tele(Device == 303 ? new TKV61_E5P_TeleMeasurement
                                                                       : new TKV61_E58_TeleMeasurement);
        tele->Init(Info.get());
        EXPECT_EQ(tele->ScaleCoef(QString::fromLatin1(c.Name), 'P'), c.Coef);
        EXPECT_EQ(tele->ScaleCoef(QString::fromLatin1(c.Name), 'S'), c.Coef);
    }
}

TEST_F(KV61E5PMeasurementUnits, TheZeroSequenceChannelsAreDividedByTheTypeCode)
{
    CheckScale(303, {{"11000020", "Meas_3U0", 10}, {"11000020", "Meas_3I0_meas", 10}, {"11000050", "Meas_3I0_meas", 1},
                     {"1100", "Meas_3I0_meas", 10}, {"11000020", "Meas_3I0_calc", 1}, {"11000020", "Meas_Ia", 1}});
}

TEST_F(KV61E5PMeasurementUnits, TheE58DividesBothZeroSequenceCurrents)
{
    CheckScale(304, {{"11000020", "Meas_3I0_meas", 10}, {"11000020", "Meas_3I0_calc", 10},
                     {"11000050", "Meas_3I0_calc", 1}, {"11000000", "Meas_3I0_meas", 1}, {"11000020", "Meas_3U0", 1},
                     {"", "Meas_3I0_meas", 10}});
}

TEST_F(KV61E5PMeasurementUnits, TheChannelTableIsListedFieldsFirstThenItsRows)
{
    StartDevice();
    if (HasFatalFailure()) return;
    TKV61_E5P_TeleMeasurement tele;
    tele.Init(Info.get());
    ASSERT_NE(tele.dmTeleMeasurement, nullptr);
    EXPECT_EQ(tele.CalcRegs(), QStringList({"Meas_Z1_Re", "Meas_Z1_Im", "Meas_Z2_Re", "Meas_Z2_Im"}));
    QStringList lines;
    tele.dmTeleMeasurement->SaveRegInfoList(lines);
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines.mid(0, 4), QStringList({"[Fields]", "Id=0", "IndexInTeleMease=1", "RegName=2"}));
    const qsizetype data = lines.indexOf("[Data]");
    ASSERT_GT(data, 0);
    EXPECT_EQ(lines[data - 1], "");
    EXPECT_TRUE(lines[data + 1].startsWith("0=1|1|#Z1|Z1|")) << lines[data + 1].toStdString();
    EXPECT_EQ(lines.size() - data - 1, 10);

    // An empty result: the field lines only.
    TFDQuery* query = tele.dmTeleMeasurement->fdqInfo;
    query->Close();
    query->SQL().SetText(QStringLiteral("SELECT * FROM AnalogChannels WHERE Id < 0"));
    query->Open();
    KV61_E5P::SaveDataSetInStringsFast(query, lines);
    EXPECT_EQ(lines.first(), "[Fields]");
    EXPECT_FALSE(lines.contains("[Data]"));
    EXPECT_EQ(lines.size(), 1 + query->FieldCount());
}

TEST_F(KV61E5PMeasurementUnits, TheRemoteControlWritesRelayCommandsByModeAndFollowsTheOscillographState)
{
    StartDevice();
    if (HasFatalFailure()) return;
    TKV61_E5P_frmTU tu;
    tu.InitForm(Info.get());
    tu.FirstActive();
    // Mode 0 switches, mode 1 releases, any other mode sends nothing.
    const struct
    {
        int Mode;
        const char* Hex;
    } modes[] = {{0, "FF00"}, {2, "FF00"}, {1, "0000"}, {-1, "0000"}};
    for (const auto& m : modes) {
        tu.SendComandKLMode(9, m.Mode);
        EXPECT_TRUE(SpinUntil([&] { return EmulHex("TU_KL9") == m.Hex; }, 2000)) << m.Mode << " " << EmulHex("TU_KL9").toStdString();
    }
    // Relay 8 has no command.
    tu.btnGroupButtonClicked(7);
    SpinUntil([] { return false; }, 200);
    EXPECT_EQ(EmulHex("TU_KL8"), "0000");

    // A start still pending (00 01) keeps the oscillograph button off; the record time in its label.
    const struct
    {
        const char* Data;
        bool Enabled;
    } starts[] = {{"0001", false}, {"0000", true}, {"0101", true}};
    for (const auto& s : starts) {
        Exec(QStringLiteral("UPDATE RegData SET EmulData = X'%1' WHERE RegName = 'TU_Oscil_Start'").arg(s.Data));
        tu.DBLetter->ReadAllRegs();
        EXPECT_TRUE(SpinUntil([&] { return tu.btnOscilStart->Enabled() == s.Enabled; }, 2000)) << s.Data;
    }
    EXPECT_EQ(tu.lblOscilRecTime->Caption(), "2.50");
}

TEST_F(KV61E5PMeasurementUnits, WithoutTheSettingGroupRegisterItsColumnStaysEmptyAndTheLabelReadsZero)
{
    // The layout's fourth column names another state register instead.
    StartDevice(303, QStringLiteral("UPDATE Storage SET Value = replace(Value, 'Work_Set_Group', 'Prot_Start')"
                                    " WHERE Section = 'frmMeasurement' AND \"Key\" = 'ProtectStatus';"));
    if (HasFatalFailure()) return;
    TKV61_E5P_frmMeasurement* page = Page(Info->GetStorageStrValue(QStringLiteral("tsMeasurements\\frmMeasurement")));
    TKV61_E5P_ProtectStatus* status = page->frmProtectStatus.data();
    ASSERT_NE(status, nullptr);
    status->KVUpdate();
    // The functions' columns still follow the relay.
    ASSERT_TRUE(SpinUntil([&] { return status->grd->ImageIdx(1, 1) == 1; }, 3000));
    ASSERT_GE(status->grd->ColCount(), 4);
    for (int row = 1; row < status->grd->RowCount(); ++row) {
        EXPECT_EQ(status->grd->Cells(3, row), "") << row;
        EXPECT_EQ(status->grd->ImageIdx(3, row), -1) << row;
    }
    EXPECT_EQ(status->lblGroupValue->Caption(), "0");
}

TEST_F(KV61E5PMeasurementUnits, TheTelemeasurementListShowsPrimaryOrSecondaryValuesOfTheLastRead)
{
    StartDevice();
    if (HasFatalFailure()) return;
    TKV61_E5P_frmMeasurement* page = Page(Info->GetStorageStrValue(QStringLiteral("tsMeasurements\\frmMeasurement")));
    TKV61_E5P_TeleMeasurement* tele = page->frmTeleMeasurement.data();
    ASSERT_NE(tele, nullptr);
    TListView* lv = tele->lv;
    ASSERT_EQ(lv->Columns()->Count(), 3);
    const struct
    {
        const char* Caption;
        int Width;
    } columns[] = {{"Канал", 150}, {"Значение", 100}, {"Ед. изм.", 100}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lv->Column(i)->Caption(), columns[i].Caption) << i;
        EXPECT_EQ(lv->Column(i)->Width(), columns[i].Width) << i;
    }
    EXPECT_EQ(lv->Column(0)->MinWidth(), 100);
    EXPECT_EQ(lv->Column(0)->MaxWidth(), 200);
    EXPECT_EQ(tele->cbbFont->currentText(), "8");

    // Ia 5.00 A behind a ratio of 100, 3U0 57.00 V behind 100 (read in tenths): rows 5 and 10.
    const auto value = [lv](int Row) { return Row < lv->Items()->Count() ? lv->Items()->Item(Row)->SubItems()->Get(0) : QString(); };
    tele->KVUpdate();
    ASSERT_TRUE(SpinUntil([&] { return value(4) == "500.00"; }, 3000)) << value(4).toStdString();
    EXPECT_EQ(value(9), "570.00");
    // The switch shows the values of the last read at once, without asking the relay again.
    tele->rbSecondery->click();
    EXPECT_EQ(value(4), "5.00");
    EXPECT_EQ(value(9), "5.70");
    tele->rbPrimary->click();
    EXPECT_EQ(value(4), "500.00");
}

TEST_F(KV61E5PMeasurementUnits, TheE58PageCreatesItsChildrenInItsOwnOrder)
{
    StartDevice(304);
    if (HasFatalFailure()) return;
    fHolder = std::make_unique<TForm>();
    auto* tab = new TPanel(fHolder.get());
    tab->SetName(QStringLiteral("tsMeasurements"));
    tab->SetParent(fHolder.get());
    auto* page = new TKV61_E58_frmMeasurement(fHolder.get());
    page->SetParent(tab);
    page->Init(Info.get());
    const QList<QObject*> order{page->frmTeleMeasurement.data(), page->frmProtectStatus.data(), page->frmDI.data(),
                                page->frm_TechInfo.data(),       page->frmKL.data(),            page->frmVD.data(),
                                page->frmDateTime.data(),        page->frmTU.data()};
    // The page owns its children in the order it made them.
    QList<QObject*> made;
    for (int i = 0; i < page->ComponentCount(); ++i)
        if (order.contains(page->Components(i))) made << page->Components(i);
    ASSERT_FALSE(order.contains(nullptr));
    EXPECT_EQ(made, order);
    EXPECT_EQ(page->Queue(), E58_Queue);
}
