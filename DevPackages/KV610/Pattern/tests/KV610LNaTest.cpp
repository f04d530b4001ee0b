// The KV610-LNa model over the pattern units: the plug-in loaded beside the KV610-LNb one and unloaded,
// the map's measurements of no type, the window with the pages its record gives and its configuration
// tabs, the four-input group page, the settings window of sixteen groups with its OZ, ZNZ and OBR rules
// and three-box pages, and the alarm journal's computed values and error lines.

#include "PatternAppointFixture.h"
#include "PatternSettingsWindow.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "Exception.h"
#include "KV610/KV610Forms/Units/uGroupSettingsBtn.h"
#include "KV610/KV610Forms/Units/uLstPage.h"
#include "KV610/KV610Forms/Units/ufrmSettingsChanel.h"
#include "StdCtrls.h"
#include "TKVComboBox.h"
#include "TMBReg.h"
#include "TMBTypeInfo.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uFrmPageControl.h"
#include "uKV610LNa_GroupSettings.h"
#include "uKV610LNa_Info.h"
#include "uKV610LNb_frmConfig.h"
#include "uKV610LNb_frmDevSettings.h"
#include "uKV610LNb_SettingsPages.h"
#include "uKV610W4_ConfigVV.h"
#include "uKVLib.h"
#include "MessageBoxService.h"
#include "TFDConnection.h"
#include "TKVGrid.h"
#include "TMBClient.h"
#include "uFrmPage.h"
#include "ufrmKV610LNb_OscilRead.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmMeasIOChanel.h"
#include "KV610/KV610Forms/Measurement/ufrmTeleMesurment.h"
#include "uAppErrorForm.h"
#include "uKV610LNa_DerivedRows.h"
#include "uKV610LNb_frmDIStatus.h"
#include "uKV610LNb_frmMeasurement.h"
#include "ModalDriver.h"
#include "relays/uKV610LNb_KLFunction.h"
#include "relays/uKV610LNb_KLFunctionLst.h"
#include "relays/uKV610LNb_KLListItems.h"
#include "relays/uKV610LNb_LogicOut.h"
#include "relays/uKV610LNb_LogicOutLst.h"
#include "KV610/KV610Forms/Units/uLstFrame.h"
#include "uMBLetters.h"
#include "ufrmKV610LNa.h"

#include <QLibrary>
#include <QMdiArea>
#include <algorithm>
#include <array>
#include <cmath>
#include <QHash>
#include <memory>
#include <type_traits>
#include <utility>

namespace {

using namespace KV610Pattern;

const QString cLNaPlugin = QStringLiteral(VORNA_BUILD_DIR "/bin/DevPackages/KV610/KV610_LNa/libkgKV610_LNa.so");
const QString cLNbPlugin = QStringLiteral(VORNA_BUILD_DIR "/bin/DevPackages/KV610/KV610_LNb/libkgKV610_LNb.so");

QString Raised(const std::function<void()>& F)
{
    try {
        F();
    } catch (const Exception& e) {
        return e.Message();
    }
    return QString();
}

TKVDevInfo* Named(TDevInfoListProxy* List, const QString& Name)
{
    for (int i = 0; i < List->Count(); ++i)
        if (List->Items(i)->DeviceName() == Name) return List->Items(i);
    return nullptr;
}

class KV610LNa
    : public TPatternJournalFixture<TKV610LNa_ModBusMap, TKV610LNa_DevInfo, TKV610LNa_Info, TKV610LNa_Appointment>
{
protected:
    void TearDown() override
    {
        fSettings.reset();
        TPatternJournalFixture::TearDown();
    }
    // The program, the family forms database and the model's map under library ID 581.
    void StartModel(bool WithModelDatabase = true)
    {
        ASSERT_NO_FATAL_FAILURE(StartProgram(QStringLiteral("KV610_LNa.db"), 581, WithModelDatabase));
        fMap = std::make_unique<TKV610LNa_ModBusMap>(ModelLNa());
    }
    void StartRelay()
    {
        ASSERT_NO_FATAL_FAILURE(StartModel());
        ASSERT_NO_FATAL_FAILURE(CreateRelay());
    }
    void StartSettings()
    {
        ASSERT_NO_FATAL_FAILURE(StartRelay());
        fBoxes = std::make_unique<TScopedRecordingMessageBoxes>();
        fSettings = std::make_unique<TfrmSettings>(ModelLNa());
        fSettings->resize(900, 600);
        fSettings->Init(fInfo);
        fSettings->KVActive();
        ASSERT_TRUE(Idle());
    }
    static int Index(const char* Func) { return SettingsFuncIndex(ModelLNa(), Func); }
    // Function F shown for group and stage (both from 1), read.
    void Show(int F, int Group, int Stage)
    {
        ShowSettingsStage(fSettings.get(), F, Group, Stage);
        ASSERT_TRUE(Idle());
        fGroup = Group;
        fStage = Stage;
    }
    TSettingsModePage* ModePage(int F) { return static_cast<TSettingsModePage*>(fSettings->Page(F)); }
    TKVComboBox* Combo(int F, const QString& Mask)
    {
        TControl* c = nullptr;
        fSettings->Page(F)->CntrlByRegMask(Mask, c);
        return qobject_cast<TKVComboBox*>(c);
    }
    // The mask endings (after Prefix) of the editors shown.
    QStringList Shown(int F, const QString& Prefix)
    {
        return ShownSettingsEditors(ModePage(F), Prefix, fGroup, fStage);
    }
    // An alarm record as the relay keeps it (code, group, distance, flags, date, then the phasors of
    // LNb's record: Ua, Ub, Uc, Ia, Ib, Ic, 3I0, 3U0 by value and angle).
    static QByteArray Record(int Code, int Group, const QList<std::pair<int, int>>& Phasors)
    {
        QByteArray raw(100, 0);
        raw[0] = char(Code);
        raw[1] = char(Group);
        raw.replace(13, 8, QByteArray::fromHex("1803050A141E01C8"));
        for (int i = 0; i < Phasors.size(); ++i) {
            const auto [value, angle] = Phasors[i];
            raw[21 + 4 * i] = char(value >> 8);
            raw[22 + 4 * i] = char(value & 0xFF);
            raw[23 + 4 * i] = char(angle >> 8);
            raw[24 + 4 * i] = char(angle & 0xFF);
        }
        return raw;
    }

    std::unique_ptr<TfrmSettings> fSettings;
    int fGroup = 1;
    int fStage = 1;
};

// The plug-in's descriptors name the model and refuse an LNb relay; beside the LNb plug-in each keeps
// working when the other goes; unloading leaves no LNa descriptor.
TEST_F(KV610LNa, ThePluginRegistersBesideTheLNbOneAndUnloadingRemovesOnlyItsDescriptors)
{
    ASSERT_NO_FATAL_FAILURE(StartModel());
    fMap.reset();
    const int real = DevInfoList()->Count();
    const int emul = EmulInfoList()->Count();
    TScopedRecordingMessageBoxes boxes;
    SetDeviceID(581);
    QLibrary lna(cLNaPlugin);
    ASSERT_TRUE(lna.load()) << lna.errorString().toStdString();
    ASSERT_EQ(DevInfoList()->Count(), real + 1);
    ASSERT_EQ(EmulInfoList()->Count(), emul + 1);
    TKVDevInfo* line = Named(DevInfoList(), QStringLiteral("KV610-LNa"));
    TKVDevInfo* emulated = Named(EmulInfoList(), QStringLiteral("KV610-LNa"));
    ASSERT_TRUE(line && emulated);
    EXPECT_EQ(line->DevIdentName(), QStringLiteral("KV610-LNa"));
    EXPECT_TRUE(emulated->DBConnected());
    ASSERT_NE(line->GetHeadReg(), nullptr);
    EXPECT_EQ(line->GetHeadReg()->Name(), QStringLiteral("INFO_DEVNAME"));
    EXPECT_TRUE(line->CheckHeadReg(QByteArray("KV610-LNa").leftJustified(16, ' ')));
    EXPECT_FALSE(line->CheckHeadReg(QByteArray("KV610-LNb").leftJustified(16, ' ')));

    // The LNb plug-in opens its own map on its own database, under its own ID.
    ASSERT_NO_FATAL_FAILURE(CopyPatternDatabases(fProg.path(), QStringLiteral("KV610_LNb.db"), false));
    SetDeviceID(501);
    QLibrary lnb(cLNbPlugin);
    ASSERT_TRUE(lnb.load()) << lnb.errorString().toStdString();
    ASSERT_NE(Named(EmulInfoList(), QStringLiteral("KV610-LNb")), nullptr);
    ASSERT_TRUE(lnb.unload());
    EXPECT_EQ(Named(EmulInfoList(), QStringLiteral("KV610-LNb")), nullptr);
    emulated = Named(EmulInfoList(), QStringLiteral("KV610-LNa"));
    ASSERT_NE(emulated, nullptr);
    {
        QMdiArea area;
        KVLib->SetMDIArea(&area);
        std::unique_ptr<QObject> info(emulated->CreateDevInfo(0));
        ASSERT_NE(info, nullptr);
        QPointer<QWidget> window = emulated->CreateDevForm(nullptr, info.get());
        ASSERT_TRUE(window);
        EXPECT_EQ(window->metaObject()->className(), QByteArray("TfrmKV610LNa"));
        delete window.data();
        info.reset();
        KVLib->SetMDIArea(nullptr);
    }
    ASSERT_TRUE(lna.unload());
    EXPECT_EQ(Named(EmulInfoList(), QStringLiteral("KV610-LNa")), nullptr);
    EXPECT_EQ(Named(DevInfoList(), QStringLiteral("KV610-LNa")), nullptr);
    EXPECT_EQ(DevInfoList()->Count(), real);
    EXPECT_EQ(EmulInfoList()->Count(), emul);
}

// Without a readable model database the device object is made, without assignment tables.
TEST_F(KV610LNa, WithoutTheModelDatabaseTheDeviceObjectHasNoAssignments)
{
    ASSERT_NO_FATAL_FAILURE(StartModel(false));
    TScopedRecordingMessageBoxes boxes;
    TKV610LNa_DevInfo descriptor(fMap.get(), true);
    EXPECT_FALSE(descriptor.DBConnected());
    std::unique_ptr<QObject> info(descriptor.CreateDevInfo(1));
    auto* object = qobject_cast<TKV610LNa_Info*>(info.get());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Appointment, nullptr);
}

// MEAS_2A and MEAS_2C show the first byte, MEAS_2B the second; another register of no type has no value.
TEST_F(KV610LNa, TheMapDecodesTheMeasurementRegistersOfNoType)
{
    ASSERT_NO_FATAL_FAILURE(StartModel());
    const TBytes data = TBytes::fromHex("0703");
    for (const auto& [reg, shown] : {std::pair{"MEAS_2A", "7"}, std::pair{"MEAS_2B", "3"}, std::pair{"MEAS_2C", "7"},
                                     std::pair{"INFO_INITFLAG", ""}}) {
        const TRegValue value = fMap->ti->DataToValue(rtNone, QString(), data, QString::fromLatin1(reg));
        EXPECT_EQ(value.Srt, QString::fromLatin1(shown)) << reg;
    }
}

// The window: every page, the information page in front; the configuration window's fifteen tabs with
// W4's breaker frame and the four-input group page.
TEST_F(KV610LNa, TheWindowShowsThePagesOfTheRecordAndLNbsConfigurationTabs)
{
    ASSERT_NO_FATAL_FAILURE(StartModel());
    TScopedRecordingMessageBoxes boxes;
    QMdiArea area;
    KVLib->SetMDIArea(&area);
    TKV610LNa_DevInfo emul(fMap.get(), true);
    std::unique_ptr<QObject> info(emul.CreateDevInfo(0));
    QPointer<QWidget> first = emul.CreateDevForm(nullptr, info.get());
    ASSERT_TRUE(first);
    area.addSubWindow(first);
    EXPECT_EQ(emul.CreateDevForm(nullptr, info.get()), first.data());
    auto* w = qobject_cast<TfrmKV610LNa*>(first);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->minimumSize(), QSize(600, 400));
    TfrmMainPgc* main = w->frmMainPgc;
    ASSERT_NE(main, nullptr);
    for (const auto& [tab, shown] : {std::pair{main->tsInfo, true}, std::pair{main->tsConfig, true},
                                     std::pair{main->tsSetting, true}, std::pair{main->tsLog, true},
                                     std::pair{main->tsMeasurements, true}, std::pair{main->tsOscil, true}})
        EXPECT_EQ(tab->TabVisible(), shown) << tab->Name().toStdString();
    EXPECT_EQ(main->pgc->ActivePage(), main->tsInfo);
    KV610Pattern::TfrmConfig* config = w->frmModelConfig();
    ASSERT_NE(config, nullptr);
    QStringList shown;
    for (int i = 0; i < config->pgc->PageCount(); ++i)
        if (config->pgc->Pages(i)->TabVisible()) shown << config->pgc->Pages(i)->Caption();
    EXPECT_EQ(shown, QStringList({"Общие настройки", "Выходы KL", "Входы DI", "Светодиоды VD", "Управление ВВ",
                                  "Группа уставок", "Квитирование", "Журнал аварий", "Журнал событий",
                                  "Конфиг. осциллографа", "НЦЭВО", "БНН1", "БК", "Меню дежурного оператора",
                                  "Пользовательские имена"}));
    for (const TKV610ConfigFrame& frame : ModelLNa().ConfigFrames) {
        if (QLatin1String(frame.Tab) != QLatin1String("tsConfigVV") && QLatin1String(frame.Tab) != QLatin1String("tsGroupSetting"))
            continue;
        std::unique_ptr<TfrmPage> made(frame.Create(nullptr));
        EXPECT_TRUE(qobject_cast<::KV610LNa::TfrmConfigVV*>(made.get()) || qobject_cast<::KV610LNa::TfrmGroupSettings*>(made.get()))
            << frame.Tab;
    }
    area.removeSubWindow(first);
    delete first.data();
    KVLib->SetMDIArea(nullptr);
}

// The group page: D held back after the build; the group chosen by inputs (item 0) enables all four,
// another item none; clearing B clears C and D and leaves A; saving writes what changed.
TEST_F(KV610LNa, TheGroupPageOfFourInputs)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    ::KV610LNa::TfrmGroupSettings page;
    page.Init(fInfo);
    page.KVActive();
    ASSERT_TRUE(Idle());
    TKVComboBox* grp = page.GetCntrlByRegName(QStringLiteral("UST_CGroup_GRP"));
    QList<TKVComboBox*> inputs;
    for (const char* i : {"A", "B", "C", "D"})
        inputs << page.GetCntrlByRegName(QStringLiteral("UST_CGroup_Inp_") + QLatin1String(i));
    ASSERT_TRUE(grp && !inputs.contains(nullptr));
    EXPECT_EQ(page.findChildren<TKVComboBox*>().size(), 5);
    EXPECT_FALSE(inputs[3]->isEnabled());
    for (const auto& [item, enabled] : {std::pair{0, true}, std::pair{2, false}, std::pair{0, true}}) {
        grp->SetItemIndex(item);
        page.OnControlChange(grp);
        for (TKVComboBox* input : inputs) EXPECT_EQ(input->isEnabled(), enabled) << item;
    }
    inputs[0]->SetItemIndex(3);
    inputs[2]->SetItemIndex(4);
    inputs[3]->SetItemIndex(5);
    inputs[1]->SetItemIndex(0);
    page.OnControlChange(inputs[1]);
    EXPECT_EQ(inputs[0]->ItemIndex(), 3);
    EXPECT_EQ(inputs[2]->ItemIndex(), 0);
    EXPECT_EQ(inputs[3]->ItemIndex(), 0);

    page.btnSaveClick(nullptr);
    ASSERT_TRUE(Idle());
    EXPECT_NE(Emul(QStringLiteral("UST_CGroup_Inp_A")), QByteArray("0000"));
    EXPECT_EQ(Emul(QStringLiteral("UST_CGroup_Inp_C")), QByteArray("0000"));
}

// Sixteen groups, the ten functions with their literal captions, stage tabs and mask counts; a stage of
// group 16 binds its registers; no list without a device object.
TEST_F(KV610LNa, TheSettingsWindowListsTenFunctionsInSixteenGroups)
{
    ASSERT_NO_FATAL_FAILURE(StartSettings());
    EXPECT_EQ(fSettings->GroupBtn->GroupCount(), 16);
    for (int g = 0; g < 16; ++g) EXPECT_EQ(fSettings->GroupBtn->Button(g)->Caption(), QString::number(g + 1));
    QStringList list;
    for (int i = 0; i < fSettings->frmLstPage->lst->Items()->Count(); ++i) list << fSettings->frmLstPage->lst->Items()->Get(i);
    EXPECT_EQ(list, QStringList({"ОЗ", "ЗНЗ", "ОБР", "ЗН", "Д.Ф.", "АПВ", "АЧР/ЧАПВ", "УРОВ", "Общие уставки", "ОМП"}));
    QList<int> masks;
    for (const TKV610SettingsFunc& f : ModelLNa().SettingsFuncs) masks << int(f.Masks.size());
    EXPECT_EQ(masks, (QList<int>{26, 21, 8, 8, 20, 33, 3, 30, 10, 10}));
    const auto tabs = [&](const char* Func) {
        QStringList t;
        TPageControl* pgc = fSettings->Chanel(Index(Func))->pgc;
        for (int i = 0; i < pgc->PageCount(); ++i) t << pgc->Pages(i)->Caption();
        return t;
    };
    QStringList oz;
    for (int s = 1; s <= 8; ++s) oz << QStringLiteral("ОЗ %1").arg(s);
    EXPECT_EQ(tabs("OZ"), oz);
    EXPECT_EQ(tabs("AChRChAPV"), QStringList({"АЧР 1/ЧАПВ 1", "АЧР 2/ЧАПВ 2"}));
    EXPECT_EQ(tabs("Basic"), QStringList{"Общие настройки"});
    EXPECT_EQ(tabs("OMP"), QStringList{"ОМП"});
    Tdm* dm = fSettings->Chanel(Index("OZ"))->findChild<Tdm*>(QStringLiteral("DM_15_7"));
    ASSERT_NE(dm, nullptr);
    EXPECT_EQ(dm->DBAutoFill->RegNameList()->ToStringList().first(), QStringLiteral("UST_GRP16_ToAI_OZ8_Mode"));

    // APV of group 2 and UROV, stage 1, in their three boxes bound to the stage's registers.
    for (const auto& [func, counts] : {std::pair{"APV", std::array{7, 8, 18}}, std::pair{"UROV", std::array{4, 8, 18}}}) {
        ASSERT_NO_FATAL_FAILURE(Show(Index(func), 2, 1));
        auto* page = static_cast<TSettingsBoxPage*>(fSettings->Page(Index(func)));
        const QString prefix = QStringLiteral("UST_GRP02_ToAI_") + QLatin1String(func) + QStringLiteral("1_");
        int box = 0;
        for (TGroupBox* g : {page->grpSettingsMain, page->grpSettingsDF, page->grpSettingsProtect}) {
            int bound = 0;
            for (TControl* c : page->Editors())
                if (g->isAncestorOf(c) && c->property("RegName").toString().startsWith(prefix)) ++bound;
            EXPECT_EQ(bound, counts[box]) << func << ' ' << g->Caption().toStdString();
            ++box;
        }
        EXPECT_EQ(page->grpSettingsMain->Caption(), QStringLiteral("Основные настройки:"));
    }

    TfrmSettings bare(ModelLNa());
    EXPECT_EQ(Raised([&] { bare.CreatelstPages(); }), QStringLiteral("OZ info not assigned"));
}

const QString cInvalid = QStringLiteral("Недупустимое значение хар-ки");

// OZ: the polygon shows LNb's Xy, Rpr and Fpr; BlocSw from mode 2.
TEST_F(KV610LNa, TheOZPageShowsThePolygonsRowsOfLNb)
{
    ASSERT_NO_FATAL_FAILURE(StartSettings());
    {
        const int f = Index("OZ");
        ASSERT_NO_FATAL_FAILURE(Show(f, 1, 1));
        const QString prefix = QStringLiteral("UST_GRP!_ToAI_OZ%_");
        TKVComboBox* mode = Combo(f, prefix + QStringLiteral("Mode"));
        TKVComboBox* ch = Combo(f, prefix + QStringLiteral("CH"));
        ASSERT_TRUE(mode && ch);
        ch->SetItemIndex(2);
        mode->SetItemIndex(2);
        ModePage(f)->OnChange(mode);
        const QStringList polygon = Shown(f, prefix);
        for (const char* e : {"Xy", "Rpr", "Fpr", "BlocSw"}) EXPECT_TRUE(polygon.contains(QLatin1String(e))) << e;
        ch->SetItemIndex(0);
        ModePage(f)->OnChange(ch);
        EXPECT_FALSE(Shown(f, prefix).contains(QStringLiteral("Xy")));
        EXPECT_TRUE(Shown(f, prefix).contains(QStringLiteral("BlocSw")));
    }
}

// ZNZ: no IsrbL, mode 4 changes nothing, mode 3 by characteristic as LNb's, a fourth characteristic
// raises the model's text and nothing moves.
TEST_F(KV610LNa, TheZNZPageFollowsTheModelsRules)
{
    ASSERT_NO_FATAL_FAILURE(StartSettings());
    {
        const int f = Index("ZNZ");
        ASSERT_NO_FATAL_FAILURE(Show(f, 1, 1));
        const QString prefix = QStringLiteral("UST_GRP!_ToAI_ZNZ%_");
        EXPECT_EQ(Combo(f, prefix + QStringLiteral("IsrbL")), nullptr);
        TKVComboBox* mode = Combo(f, prefix + QStringLiteral("Mode"));
        TKVComboBox* ch = Combo(f, prefix + QStringLiteral("CH"));
        ASSERT_TRUE(mode && ch);
        mode->SetItemIndex(1);
        ModePage(f)->OnChange(mode);
        const QStringList current = Shown(f, prefix);
        mode->SetItemIndex(4);
        ModePage(f)->OnChange(mode);
        EXPECT_EQ(Shown(f, prefix), current);
        QList<QStringList> byShape;
        for (int c = 0; c <= 2; ++c) {
            ch->SetItemIndex(c);
            mode->SetItemIndex(3);
            ModePage(f)->OnChange(mode);
            byShape << Shown(f, prefix);
        }
        EXPECT_TRUE(byShape[2].contains(QStringLiteral("Xy")));
        EXPECT_FALSE(byShape[0].contains(QStringLiteral("Xy")));
        EXPECT_TRUE(byShape[1].contains(QStringLiteral("K")));
        ch->Items()->Add(QStringLiteral("x"));
        ch->SetItemIndex(3);
        EXPECT_EQ(Raised([&] { ModePage(f)->OnChange(ch); }), cInvalid);
        EXPECT_EQ(Shown(f, prefix), byShape[2]);
    }
}

// OBR: a fourth mode raises the model's text.
TEST_F(KV610LNa, TheOBRPageRefusesAFourthMode)
{
    ASSERT_NO_FATAL_FAILURE(StartSettings());
    {
        const int f = Index("OBR");
        ASSERT_NO_FATAL_FAILURE(Show(f, 1, 1));
        TKVComboBox* mode = Combo(f, QStringLiteral("UST_GRP!_ToAI_OBR%_Mode"));
        ASSERT_NE(mode, nullptr);
        mode->Items()->Add(QStringLiteral("y"));
        mode->SetItemIndex(3);
        EXPECT_EQ(Raised([&] { ModePage(f)->OnChange(mode); }), cInvalid);
    }
}

// The alarm journal: the compensation registers of sixteen groups; a record of group 12 gives Za0 from
// that group's factor; a record of another length is reported with the model's own beginning and left out.
TEST_F(KV610LNa, TheAlarmJournalComputesByTheRecordsGroupAndWordsItsErrors)
{
    ASSERT_NO_FATAL_FAILURE(StartModel());
    ASSERT_NO_FATAL_FAILURE(CreateRelay());
    SetEmul(QStringLiteral("UST_GRP12_ToAI_Common_KRe"), "0064");
    SetEmul(QStringLiteral("UST_GRP12_ToAI_Common_KIm"), "0000");
    ASSERT_NO_FATAL_FAILURE(ShowPage(ModelLNa()));
    const QStringList names = fAlarms->dmLogAlarmTable()->DBAutoFill->RegNameList()->ToStringList();
    EXPECT_TRUE(names.contains(QStringLiteral("UST_GRP16_ToAI_Common_KRe"))) << names.join(' ').toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("UST_GRP16_ToAI_Common_KIm")));
    fAlarms->btnGet->Click();
    ASSERT_TRUE(Idle());
    // Ua 10.00 at 0, Ia 1.00 at 0, 3I0 3.00 at 0.
    const QList<std::pair<int, int>> phasors{{1000, 0}, {0, 0}, {0, 0}, {100, 0}, {0, 0}, {0, 0}, {300, 0}, {0, 0}};
    ASSERT_NO_FATAL_FAILURE(Answer({Record(1, 12, phasors), QByteArray(10, 1)}));
    ASSERT_EQ(fAlarms->dmLogAlarmTable()->mbCDS->RecordCount(), 1);
    EXPECT_EQ(Cell(0, "Analog_Za0_Value"), QStringLiteral("5.00"));
    EXPECT_EQ(Cell(0, "Analog_Za0_Angle"), QStringLiteral("0"));
    ASSERT_NE(frmAppError(), nullptr);
    EXPECT_TRUE(frmAppError()->mm->Lines()->Text().contains(QStringLiteral("Ошибка данных: record too short")))
        << qPrintable(frmAppError()->mm->Lines()->Text());

}

} // namespace

#include "uCmplxValue.h"
#include "uKV610LNa_DerivedRows.h"

namespace {

// The measurement table's computed rows from phasors given as (magnitude, angle): a phasor absent has no
// value; a line voltage below 1.2 or a current of 0.1 or less leaves the quadrature angle without one.
TEST(KV610LNaDerivedRows, LineCurrentsAndQuadratureAnglesFromThePhasors)
{
    using TPhasors = QHash<QString, std::pair<double, double>>;
    const TPhasors emulated{{"Ia", {1, 330}}, {"Ib", {1, 210}},    {"Ic", {1, 90}},
                            {"Ua", {57.7, 0}}, {"Ub", {57.7, 240}}, {"Uc", {57.7, 120}}};
    const auto with = [](TPhasors P, const QString& X, double M, double A) {
        P[X] = {M, A};
        return P;
    };
    const auto without = [](TPhasors P, const QString& X) {
        P.remove(X);
        return P;
    };
    // A line voltage Ubc of magnitude V (Ub and Uc at +-90 degrees) against Ia 1 at 0.
    const auto ubc = [](double V) {
        return TPhasors{{"Ia", {1, 0}}, {"Ub", {V / 2, 270}}, {"Uc", {V / 2, 90}}};
    };
    constexpr double none = TCmplxValue::NoValue;
    const struct
    {
        const char* Case;
        TPhasors Phasors;
        int Id;
        double Expected;
    } cases[] = {
        {"Ia - Ib", {{"Ia", {1, 0}}, {"Ib", {1, 240}}}, 50, std::sqrt(3.0)},
        {"angle of Ia - Ib", {{"Ia", {1, 0}}, {"Ib", {1, 240}}}, 51, 30},
        {"emulated Iab", emulated, 50, std::sqrt(3.0)},
        {"emulated angle of Iab", emulated, 51, 0},
        {"emulated Ica", emulated, 54, std::sqrt(3.0)},
        {"emulated Ubc against Ia", emulated, 56, 30},
        {"emulated Uca against Ib", emulated, 57, 30},
        {"line voltage 1.19", ubc(1.19), 56, none},
        {"line voltage 1.21", ubc(1.21), 56, 0},
        {"current 0.09", with(emulated, "Ia", 0.09, 330), 56, none},
        {"current 0.11", with(emulated, "Ia", 0.11, 330), 56, 30},
        {"no Ib", without(emulated, "Ib"), 50, none},
        {"no Ib, angle", without(emulated, "Ib"), 51, none},
        {"no Ia", without(emulated, "Ia"), 56, none},
    };
    for (const auto& c : cases) {
        const TPhasors p = c.Phasors;
        const auto read = [&p](const QString& X, double& M, double& A) {
            if (!p.contains(X)) return false;
            M = p[X].first;
            A = p[X].second;
            return true;
        };
        const std::optional<double> v = ::KV610LNa::DerivedRow(c.Id, read);
        ASSERT_TRUE(v.has_value()) << c.Case;
        if (c.Expected == none) EXPECT_EQ(*v, none) << c.Case;
        else EXPECT_NEAR(std::fmod(*v + 0.0005, 360.0), c.Expected, 1e-3) << c.Case;
    }
    for (const int other : {1, 49, 59})
        EXPECT_FALSE(::KV610LNa::DerivedRow(other, [](const QString&, double&, double&) { return true; }).has_value());
}

// The oscillogram page's own texts: a busy oscillograph on reading the list, no record and no row
// chosen on saving. Each case sets the emulated count and state, then reads the list again.
TEST_F(KV610LNa, TheOscillogramPageSaysWhyItReadsOrSavesNothing)
{
    const struct
    {
        const char* Case;
        const char* Count;
        const char* State;
        bool Save;
        QString Text;
    } cases[] = {
        {"no row", "0001", "0000", true, QStringLiteral("Выделите осциллограмму которую необходимо сохранить")},
        {"no record", "0000", "0000", true, QStringLiteral("Нет записаных осциллограмм")},
        {"busy", "0001", "FF00", false,
         QStringLiteral("В данный момент устройство занято. Повторите попытку чтения позже.")},
    };
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    auto page = std::make_unique<TfrmKV610LNb_OscilRead>(nullptr, &ModelLNa());
    page->resize(900, 500);
    page->Init(fInfo);
    page->show();
    static_cast<TfrmPage*>(page.get())->KVActive();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        const QString set = QStringLiteral("UPDATE RegData SET EmulData = ? WHERE RegName = ?");
        fInfo->GetDevDBCon()->ExecSQL(set, {QByteArray::fromHex(c.Count), QStringLiteral("Oscil_Count")});
        fInfo->GetDevDBCon()->ExecSQL(set, {QByteArray::fromHex(c.State), QStringLiteral("Oscil_Indicat")});
        TScopedRecordingMessageBoxes boxes;
        page->KVUpdate();
        ASSERT_TRUE(Idle());
        if (c.Save) {
            page->grd->SetRow(0);
            page->btnSave->Click();
        }
        ASSERT_EQ(boxes.Requests().size(), 1u);
        EXPECT_EQ(boxes.Requests()[0].Text, c.Text);
        EXPECT_EQ(boxes.Requests()[0].Caption, QStringLiteral("Внимание"));
    }
}

// The measurement page over the emulated relay: a computation that fails for one row is reported in the
// shared error window and the other computed rows are filled; the input window has a tile per input.
TEST_F(KV610LNa, AFailingComputedRowIsReportedAndTheOthersAreFilled)
{
    static TKV610PatternModel model = ModelLNa();
    model.Meas.DerivedRow = [](int Id, const std::function<bool(const QString&, double&, double&)>& Read) {
        if (Id == 51) throw Exception(QStringLiteral("angle out of range"));
        return ::KV610LNa::DerivedRow(Id, Read);
    };
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    fInfo->GetAdditionalReg();
    ASSERT_TRUE(SpinUntil([&] { return fInfo->DICount() == 44; }));
    TfrmMeasurement page(nullptr, &model);
    page.resize(1000, 700);
    page.Init(fInfo);
    page.FirstActive();
    page.show();
    page.frmTeleMesurment->show();
    page.frmDIStatus->Init(fInfo);
    page.frmDIStatus->show();
    page.KVUpdate();
    const auto row = [&](int Id) {
        TFDMemTable* t = page.frmTeleMesurment->tblValue;
        for (t->First(); !t->Eof(); t->Next())
            if (t->FieldByName(QStringLiteral("Id"))->AsInteger() == Id)
                return t->FieldByName(QStringLiteral("ValuePrim"))->AsString() + u'|' +
                       t->FieldByName(QStringLiteral("ValueSec"))->AsString();
        return QString();
    };
    ASSERT_TRUE(SpinUntil([&] { return row(50) == QStringLiteral("1.732|1.732"); })) << row(50).toStdString();
    EXPECT_EQ(row(56), QStringLiteral("30|30"));
    // The failing row keeps what the table gave a row without a register.
    EXPECT_EQ(row(51), QStringLiteral("-|-"));
    ASSERT_NE(frmAppError(), nullptr);
    EXPECT_TRUE(frmAppError()->mm->Text().contains(
        QStringLiteral("При расчете значений произошла ошибка: angle out of range")))
        << frmAppError()->mm->Text().toStdString();
    EXPECT_EQ(page.frmDIStatus->findChildren<TfrmMeasIOChanel*>().size(), 44);
    frmAppError()->Close();
}

// Relay 1's function and logic-output dialogs list LNb's items over the model's masks, with the texts
// the family forms database gives LNa: no caption reads "Error" and nothing asks or warns.
TEST_F(KV610LNa, Relay1sFunctionAndLogicOutputDialogsOpenWithTheirItems)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay());
    fInfo->CreateKVPasword();
    Tdm dm;
    dm.Init(fInfo->Client, fInfo->GetMBTypeInfo(), fInfo->GetDevDBCon());
    dm.DBAutoFill->SetChanelID(1);
    dm.DBAutoFill->SetChanelIDMask(QStringLiteral("%.2d"));
    TScopedRecordingMessageBoxes boxes;
    const auto captions = [](TlstFrame* List) {
        QStringList c;
        for (int i = 0; i < List->Count(); ++i)
            c << List->lst->Items()->Strings(i);
        return c;
    };
    // The dialog of class TDlg that Show opens, its title and list captions; closed unchanged.
    const auto opened = [&](auto* Tag, auto ListOf, auto Show) {
        using TDlg = std::remove_pointer_t<decltype(Tag)>;
        std::pair<QString, QStringList> seen;
        WhenModal<TDlg>([&](TDlg* f) {
            Idle();
            seen = {f->windowTitle(), captions(ListOf(f))};
            f->Close();
        });
        Show(nullptr, fInfo, &dm, true);
        return seen;
    };
    const struct
    {
        const char* Dialog;
        qsizetype Items;
        std::pair<QString, QStringList> Seen;
    } cases[] = {
        {"function", LNbFunctionItems(ModelLNa().Appoint.KLToOn).size(),
         opened(static_cast<TfrmKLFunction*>(nullptr), [](TfrmKLFunction* f) { return f->frmKLList; }, &ShowKLFunction)},
        {"logic output", LNbLogicOutItems(ModelLNa().Appoint.KLLogicOut).size(),
         opened(static_cast<TfrmLogicOut*>(nullptr), [](TfrmLogicOut* f) { return f->frmLogicOutList; }, &ShowLogicOut)},
    };
    for (const auto& c : cases) {
        const auto& [title, items] = c.Seen;
        EXPECT_FALSE(title.isEmpty()) << c.Dialog;
        EXPECT_FALSE(title.contains(QStringLiteral("Error"))) << c.Dialog << " " << title.toStdString();
        ASSERT_GT(c.Items, 0) << c.Dialog;
        EXPECT_EQ(items.size(), c.Items) << c.Dialog;
        EXPECT_FALSE(items.join(u'|').contains(QStringLiteral("Error"))) << c.Dialog << " " << items.join(u'|').toStdString();
    }
    EXPECT_TRUE(boxes.Requests().empty());
}

} // namespace
