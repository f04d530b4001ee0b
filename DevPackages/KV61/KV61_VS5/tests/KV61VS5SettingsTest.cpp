// The settings tab of the KV61-VS5 on the emulated relay over the data folder's copy of the built model
// database: the two group page controls of thirteen stages, each family's boxes and sizes, the saving
// order and the earth-fault page's mode switch, direction hint and chart.

#include "VS5PageFixture.h"

#include "ComCtrls.h"
#include "ExtCtrlsExt.h"
#include "ModbusErrors.h"
#include "PtyModbusSlave.h"
#include "StdCtrls.h"
#include "TMBRTUConnection.h"
#include "uBasicLibRK5.h"
#include "uKV61VS5_APV.h"
#include "uKV61VS5_SettingsDiff.h"
#include "uKV61VS5_SettingsMTZ.h"
#include "uKV61VS5_SettingsZNZ.h"
#include "uKV61VS5_frmSettings.h"
#include "uKV61VS5_frmSubSettingsUst.h"
#include "uKVSpinEditRK5.h"
#include "ufrmKV61RK5_Circle.h"

#include <QTabBar>
#include <QTemporaryDir>
#include <cmath>

namespace {

using namespace vs5test;

class KV61VS5Settings : public VS5Pages
{
protected:
    static TGroupBox* Box(QObject* Page, const QString& Name) { return Page->findChild<TGroupBox*>(Name); }
    static int Bottom(const TControl* C) { return C->Top() + C->Height(); }
    void SavePlain(TfrmSettingsPlainRK5* Page)
    {
        const int reads = fReads;
        Page->btnSaveClick(Page->btnSave);
        ASSERT_TRUE(SpinUntil([&] { return fReads > reads; }, 3000));
    }
};

} // namespace

// Two group tabs of thirteen stage tabs; a group's pages come with its first activation, and only the page
// on its active tab is built and read, with access editable. A change asks before the group is left.
TEST_F(KV61VS5Settings, TwoGroupsOfThirteenStagesAndOnlyTheActivePageBuilt)
{
    StartInfo(QStringLiteral("En"));
    TfrmSettingsVS5 frm;
    frm.SetAlign(alNone);
    frm.SetBounds(0, 0, 1000, 700);
    frm.Init(fInfo.get());
    EXPECT_EQ(frm.tsSettings1Ust->Caption(), "Setting group 1");
    EXPECT_EQ(frm.tsSettings2Ust->Caption(), "Setting group 2");
    frm.KVAccess(true);
    frm.show();
    frm.KVActive();
    ASSERT_NE(frm.frmSettings1Ust, nullptr);
    ASSERT_STREQ(frm.frmSettings1Ust->metaObject()->className(), "KV61VS5::TfrmSubSettingsVS5Ust1");
    ASSERT_STREQ(frm.frmSettings2Ust->metaObject()->className(), "KV61VS5::TfrmSubSettingsVS5Ust2");
    ASSERT_TRUE(SpinUntil([&] {
        return frm.frmSettings1Ust->Page(0) && frm.frmSettings1Ust->Page(0)->findChild<TKVSpinEditRK5*>() &&
               frm.frmSettings2Ust->Page(12);
    }));
    const char* tabs[] = {"MTZ1", "MTZ2", "MTZ3", "MTZ4", "ZNZ1", "ZNZ2", "OBR1",
                          "OBR2", "DO1",  "DT1",  "APV1", "APV2", "UROV1"};
    const char* classes1[] = {"TfrmSettingsMTZ1_1", "TfrmSettingsMTZ2_1", "TfrmSettingsMTZ3_1", "TfrmSettingsMTZ4_1",
                              "TfrmSettingsZNZ1_1", "TfrmSettingsZNZ2_1", "TfrmSettingsOBR1_1", "TfrmSettingsOBR2_1",
                              "TfrmSettingsDO1_1",  "TfrmSettingsDT1_1",  "TfrmAPV1_1VS5",      "TfrmAPV2_1VS5",
                              "TfrmUROV1VS5"};
    for (int i = 0; i < 13; ++i) {
        SCOPED_TRACE(tabs[i]);
        TTabSheet* sheet = frm.frmSettings1Ust->Sheet(i);
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->objectName(), QStringLiteral("ts") + tabs[i]);
        EXPECT_TRUE(sheet->TabVisible());
        TfrmPage* page = frm.frmSettings1Ust->Page(i);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(QString::fromLatin1(page->metaObject()->className()), QStringLiteral("KV61VS5::") + classes1[i]);
        // Built only on the first tab.
        EXPECT_EQ(!page->findChildren<TGroupBox*>().isEmpty() || !page->findChildren<TKVSpinEditRK5*>().isEmpty(),
                  i == 0);
    }
    EXPECT_EQ(frm.frmSettings1Ust->Sheet(4)->Caption(), "ZNZ 1");
    EXPECT_EQ(frm.frmSettings1Ust->Sheet(8)->Caption(), "DO");
    EXPECT_STREQ(frm.frmSettings2Ust->Page(12)->metaObject()->className(), "KV61VS5::TfrmUROV2VS5");
    QWidget* mtz = frm.frmSettings1Ust->Page(0);
    EXPECT_TRUE(Editable(mtz).contains("sedtMTZ1_1_I_Work"));

    auto* current = mtz->findChild<TKVSpinEditRK5*>("sedtMTZ1_1_I_Work");
    // The load timers of the tab and its groups have read the pages.
    SpinUntil([] { return false; }, 300);
    ASSERT_EQ(current->Value(), 5);
    current->SetValue(6);
    ASSERT_TRUE(qobject_cast<TPnlFrame*>(frm.frmSettings1Ust->Page(0))->btnSave->Enabled());
    ASSERT_TRUE(frm.IsChange());
    for (const int answer : {int(mrCancel), int(mrIgnore)}) {
        SCOPED_TRACE(answer);
        TJumpAnswer jump(answer);
        frm.pgc->TabBar()->setCurrentIndex(frm.tsSettings2Ust->TabIndex());
        SpinUntil([] { return false; }, 100);
        EXPECT_EQ(jump.Asked, 1);
        EXPECT_EQ(frm.pgc->ActivePage(), answer == mrCancel ? frm.tsSettings1Ust : frm.tsSettings2Ust);
        EXPECT_EQ(current->Value(), 6);
    }
    EXPECT_TRUE(fWrites.isEmpty()) << fWrites.join('\n').toStdString();
}

// Each family's boxes: what they hold, where they stand and how wide the main panel is per language.
TEST_F(KV61VS5Settings, FamilyLayouts)
{
    struct TCase
    {
        const char* Lang;
        int Widen;
        double Factor;
    };
    StartInfo(QStringLiteral("En"));
    for (const TCase& c : {TCase{"En", 50, 1.1}, TCase{"Ua", 30, 1.5}, TCase{"Ru", 50, 1.55}}) {
        SCOPED_TRACE(c.Lang);
        ProgLanguage.Ident = QString::fromLatin1(c.Lang);
        auto* p = Open<KV61VS5::TfrmSettingsMTZ2_2>();
        TGroupBox* b[5];
        const int counts[] = {9, 14, 2, 2, 13};
        for (int k = 0; k < 5; ++k) {
            b[k] = Box(p, QStringLiteral("grpBase%1").arg(k + 1));
            ASSERT_NE(b[k], nullptr);
            EXPECT_EQ(RegControls(b[k]).size(), counts[k]) << k;
        }
        EXPECT_EQ(RegControls(b[4]), Named("cbBitMTZ2_2_KL_Work", {0, 2, 3, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15}));
        EXPECT_EQ(RegControls(b[0]).last(), "cbAction_MTZ2_2_VD");
        EXPECT_EQ(b[0]->Width(), Content(b[0]) + c.Widen);
        EXPECT_EQ(b[1]->Top(), Bottom(b[0]));
        EXPECT_EQ(b[2]->Height(), b[0]->Height() / 2);
        EXPECT_EQ(b[3]->Top(), Bottom(b[2]));
        EXPECT_EQ(b[4]->Top(), b[1]->Top());
        EXPECT_EQ(b[4]->Height(), b[1]->Height());
        EXPECT_EQ(b[2]->Width(), std::max({Content(b[0]), Content(b[1]), Content(b[2])}) + 10);
        EXPECT_EQ(p->pnlMain->Width(), int(std::nearbyint(c.Factor * (Content(p->pnlLeft) + Content(p->pnlRight)))));
    }
    ProgLanguage.Ident = QStringLiteral("En");
    EXPECT_EQ(Box(fPages.front().get(), "grpBase2")->Caption(), "Blocking by inputs");

    // The OBR pages: gaps of 10 on the left and above the trip relays, none between the two halves.
    auto* obr = Open<KV61VS5::TfrmSettingsOBR1_1>();
    QList<TGroupBox*> o;
    for (int k = 1; k <= 5; ++k) o << Box(obr, QStringLiteral("grpBaseOBR%1").arg(k));
    ASSERT_FALSE(o.contains(nullptr));
    EXPECT_EQ(RegControls(o[0]).size(), 6);
    EXPECT_EQ(o[1]->Top(), Bottom(o[0]) + 10);
    EXPECT_EQ(o[3]->Top(), Bottom(o[2]));
    EXPECT_EQ(o[4]->Top(), Bottom(o[3]) + 10);
    EXPECT_EQ(obr->pnlMain->Width(), int(std::nearbyint(1.5 * (Content(obr->pnlLeft) + Content(obr->pnlRight)))));

    // The differential pages: their own measures, wider relay selectors and relay boxes 100 narrower.
    for (TKV61RK5_StageFrame* d : std::initializer_list<TKV61RK5_StageFrame*>{Open<TfrmSettingsDO1_1>(),
                                                                              Open<TfrmSettingsDT1_2>()}) {
        const bool dt = qobject_cast<TfrmSettingsDT1_2*>(d) != nullptr;
        SCOPED_TRACE(dt ? "DT" : "DO");
        TGroupBox* b[5];
        for (int k = 0; k < 5; ++k) b[k] = Box(d, QStringLiteral("grpBase%1").arg(k + 1));
        const QStringList base = RegControls(b[0]);
        EXPECT_EQ(base.size(), dt ? 12 : 9);
        EXPECT_EQ(Find(b[0], base.first())->Width(), 150);
        for (int k = 1; k < 5; ++k) EXPECT_EQ(Find(b[k], RegControls(b[k]).first())->Width(), 170) << k;
        EXPECT_EQ(b[0]->Width(), Content(b[0]));
        EXPECT_EQ(b[1]->Top(), Bottom(b[0]));
        EXPECT_EQ(b[4]->Top(), b[1]->Top());
        EXPECT_EQ(b[2]->Width(), std::max(Content(b[0]), Content(b[2])) - 100);
        EXPECT_EQ(b[3]->Width(), b[2]->Width());
        EXPECT_EQ(d->pnlLeft->Width(), Content(d->pnlLeft));
        EXPECT_EQ(d->pnlMain->Width(), int(std::nearbyint(1.1 * (Content(d->pnlLeft) + Content(d->pnlRight)))));
    }
    EXPECT_TRUE(RegControls(Box(fPages.back().get(), "grpBase1")).contains("sedtDT1_2_Coef_Tormiz_Razpred"));

    // APV1: two boxes side by side, the first as wide as the second; APV2 a plain list.
    auto* apv = Open<TfrmAPV1_1VS5>();
    TGroupBox* a0 = Box(apv, "grpBase1");
    TGroupBox* a1 = Box(apv, "grpBase2");
    EXPECT_EQ(RegControls(a0).size(), 5);
    EXPECT_EQ(Find(a0, "cbAPV1_1_Work")->Width(), 100);
    EXPECT_EQ(RegControls(a1), Named("cbBitAPV1_1_DI_Block", {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(a1->Left(), 10);
    EXPECT_EQ(a1->Top(), a0->Top());
    EXPECT_EQ(a0->Width(), a1->Width());
    EXPECT_EQ(apv->pnlMain->Width(), int(std::nearbyint(1.3 * (Content(apv->pnlLeft) + Content(apv->pnlRight)))));
    auto* apv2 = Open<TfrmAPV2_2VS5>();
    const QStringList plain = RegControls(apv2->pnlMain);
    ASSERT_EQ(plain, (QStringList{"cbAPV2_2_Work", "sedtAPV2_2_T_Work"}));
    EXPECT_EQ(Find(apv2, plain[0])->Top(), 20);
    EXPECT_EQ(Find(apv2, plain[1])->Top(), Bottom(Find(apv2, plain[0])) + 10);
    EXPECT_EQ(Find(apv2, plain[1])->Width(), 100);
}

// Bit registers with selectors first, whole and once each; then the changed lists and numbers box by box.
TEST_F(KV61VS5Settings, SavingWritesBitRegistersFirstThenWhatChanged)
{
    StartInfo(QStringLiteral("En"));
    auto* page = Open<KV61VS5::TfrmSettingsMTZ1_1>();
    Choose(Cb(page, "cbBitMTZ1_1_KL_Work2"), 1);
    Choose(Cb(page, "cbBitMTZ1_1_KL_Work9"), 1);
    Find<TKVSpinEditRK5>(page, "sedtMTZ1_1_T_Work")->SetValue(2);
    Find<TKVSpinEditRK5>(page, "sedtMTZ1_1_I_Work")->SetValue(6);
    Choose(Cb(page, "cbAction_MTZ1_1_VD"), 3);
    ASSERT_TRUE(page->btnSave->Enabled());
    fWrites.clear();
    Save(page);
    EXPECT_EQ(fWrites, (QStringList{"MTZ1_1_DI_Block 00 00", "MTZ1_1_KL_UROV 00 08", "MTZ1_1_KL_LZSH 00 00",
                                    "MTZ1_1_KL_Work 02 04", "MTZ1_1_I_Work 02 58", "MTZ1_1_T_Work 00 C8",
                                    "Action_MTZ1_1_VD 00 03"}));
    EXPECT_FALSE(page->btnSave->Enabled());
    EXPECT_EQ(Find<TKVSpinEditRK5>(page, "sedtMTZ1_1_I_Work")->Value(), 6);

    // The breaker-failure pages write only the changed time, each of its own group.
    for (int g : {1, 2}) {
        TfrmSettingsPlainRK5* urov = g == 1 ? static_cast<TfrmSettingsPlainRK5*>(Open<TfrmUROV1VS5>())
                                            : Open<TfrmUROV2VS5>();
        const QString time = QStringLiteral("UROV1_%1_T_Work").arg(g);
        Find<TKVSpinEditRK5>(urov, "sedt" + time)->SetValue(3);
        fWrites.clear();
        SavePlain(urov);
        EXPECT_EQ(fWrites, QStringList{time + " 01 2C"});
    }
}

// The earth-fault page: box 6 holds the direction and its chart, the mode picks the current's number type,
// the direction word's hint is its two's complement, and the chart follows the two angles.
TEST_F(KV61VS5Settings, EarthFaultPageChartModeAndHint)
{
    StartInfo(QStringLiteral("En"));
    auto* page = Open<KV61VS5::TfrmSettingsZNZ1_1>();
    TGroupBox* b0 = Box(page, "grpBaseZNZ1");
    TGroupBox* b5 = Box(page, "grpBaseZNZ6");
    ASSERT_TRUE(b0 && b5);
    EXPECT_EQ(b0->Height(), 2 * TBasicLibRK5::AutoHigth(b0) + 50);
    EXPECT_EQ(b5->Height(), b0->Height());
    EXPECT_EQ(Box(page, "grpBaseZNZ4")->Top(), Box(page, "grpBaseZNZ2")->Top());
    EXPECT_EQ(Box(page, "grpBaseZNZ5")->Height(), Box(page, "grpBaseZNZ3")->Height());
    EXPECT_EQ(RegControls(b5), (QStringList{"cbZNZ1_1_Operation", "sedtZNZ1_1_Maxmumset", "sedtZNZ1_1_Angle_wight"}));
    TGroupBox* circleBox = Box(b5, "gbxCircle_ZNZ1");
    ASSERT_NE(circleBox, nullptr);
    const int h = b5->Height();
    EXPECT_EQ(circleBox->Top(), h / 2 - 65);
    EXPECT_EQ(circleBox->Height(), h / 2 + 50);
    EXPECT_EQ(circleBox->Width(), circleBox->Height());
    EXPECT_EQ(circleBox->Left(), b5->Width() - circleBox->Width() - 10);
    ASSERT_EQ(page->DiagCircles.size(), 1);
    TfrmKV61RK5_Circle* circle = page->DiagCircles.first();
    EXPECT_EQ(circle->objectName(), "DiagCircle1");
    EXPECT_EQ(circle->Left(), 15);
    EXPECT_EQ(circle->Top(), 30);

    // The chart against a circle of the same size given the angles directly.
    auto expected = [&](int Dir, int Width) {
        TfrmKV61RK5_Circle ref;
        ref.SetBounds(0, 0, circle->Width(), circle->Height());
        ref.Init();
        ref.MTZArea(std::int16_t(Dir), std::int16_t(Width));
        return ref.img->Picture()->Image();
    };
    auto* dir = Find<TKVSpinEditRK5>(page, "sedtZNZ1_1_Maxmumset");
    auto* width = Find<TKVSpinEditRK5>(page, "sedtZNZ1_1_Angle_wight");
    EXPECT_EQ(circle->img->Picture()->Image(), expected(45, 60));
    EXPECT_EQ(circle->Label(), QString::fromUtf8("45 °"));
    EXPECT_FALSE(page->btnSave->Enabled());
    dir->SetValue(-170);
    width->SetValue(40);
    EXPECT_EQ(circle->img->Picture()->Image(), expected(-170, 40));
    EXPECT_TRUE(page->btnSave->Enabled());
    // Angles out of the chart's range, as a relay may hold them, leave the picture as it was.
    const QImage shown = circle->img->Picture()->Image();
    const struct
    {
        const char* Dir;
        const char* Width;
    } outside[] = {{"FF56", "0005"}, {"FF56", "00C8"}, {"00BE", "0028"}};
    for (const auto& o : outside) {
        SetEmul("ZNZ1_1_Maxmumset", o.Dir);
        SetEmul("ZNZ1_1_Angle_wight", o.Width);
        ASSERT_TRUE(Read(page));
        EXPECT_EQ(circle->img->Picture()->Image(), shown) << o.Dir << ' ' << o.Width;
    }

    // The mode: each item its number type, loaded when first chosen; no selection leaves the type.
    auto* current = Find<TKVSpinEditRK5>(page, "sedtZNZ1_1_I_Work");
    auto* work = Cb(page, "cbZNZ1_1_Work");
    EXPECT_DOUBLE_EQ(current->MaxValue(), 2.0);
    const struct
    {
        int Item;
        double Min, Max, Step;
    } modes[] = {{1, 0.1, 20, 0.1}, {2, 1, 200, 1}, {-1, 1, 200, 1}, {0, 0.01, 2, 0.01}};
    for (const auto& m : modes) {
        SCOPED_TRACE(m.Item);
        Choose(work, m.Item);
        EXPECT_DOUBLE_EQ(current->MinValue(), m.Min);
        EXPECT_DOUBLE_EQ(current->MaxValue(), m.Max);
        EXPECT_NEAR(current->Increment(), m.Step, 1e-9);
    }
    SetEmul("ZNZ1_1_Work", "0001");
    ASSERT_TRUE(Read(page));
    EXPECT_DOUBLE_EQ(current->MaxValue(), 20);

    // The hint is the stored word as a signed 16-bit number.
    const struct
    {
        const char* Word;
        const char* Hint;
    } hints[] = {{"FFA6", "-90"}, {"FFFF", "-1"}, {"7FFF", "32767"}, {"00C8", "200"}};
    for (const auto& w : hints) {
        SetEmul("ZNZ1_1_Maxmumset", w.Word);
        ASSERT_TRUE(Read(page));
        EXPECT_EQ(dir->Hint(), w.Hint) << w.Word;
        EXPECT_TRUE(dir->ShowHint());
    }
}

// A model copy whose sector width is a list: the chart stays as drawn, a change only sets Save.
TEST_F(KV61VS5Settings, WithoutTheWidthSpinEditTheChartIsLeftAndOnlySaveFollows)
{
    Run(Model(), "UPDATE AddressMap SET ValueType = 'list', TypeName = 'lst_OffOn' WHERE Name = 'ZNZ1_1_Angle_wight';"
                 "UPDATE RegData SET EmulData = X'0001' WHERE RegName = 'ZNZ1_1_Angle_wight'");
    StartInfo(QStringLiteral("En"));
    auto* page = Open<KV61VS5::TfrmSettingsZNZ1_1>();
    EXPECT_EQ(page->findChild<TKVSpinEditRK5*>("sedtZNZ1_1_Angle_wight"), nullptr);
    ASSERT_EQ(page->DiagCircles.size(), 1);
    const QImage before = page->DiagCircles.first()->img->Picture()->Image();
    Find<TKVSpinEditRK5>(page, "sedtZNZ1_1_Maxmumset")->SetValue(90);
    EXPECT_EQ(page->DiagCircles.first()->img->Picture()->Image(), before);
    EXPECT_TRUE(page->btnSave->Enabled());
}

// Over a line whose first read of the page is lost: the relay bits of a never-read register are not
// written from nothing, and the register is named.
TEST_F(KV61VS5Settings, OnALineABitRegisterNeverReadIsNotWritten)
{
    StartInfo(QStringLiteral("En"));
    const QString why = TPtyModbusSlave::RelaySimUnavailable();
    ASSERT_TRUE(why.isEmpty()) << why.toStdString();
    QStringList errors;
    SetModbusErrorHook([&](const QString& M) { errors << M; });
    QTemporaryDir sim;
    const QString db = sim.filePath("relay.db");
    ASSERT_TRUE(QFile::copy(Model(), db));
    QFile::setPermissions(db, QFile::ReadOwner | QFile::WriteOwner);
    TPtyModbusSlave line;
    ASSERT_TRUE(line.StartRelaySim({db}, {}, sim.path(), {"--drop", "--fault-at", "1,2,3,4,5,6,7,8"}))
        << line.Error().toStdString();
    TMBRTUConnection rtu;
    rtu.SetComSettings(TComSet{line.MasterPath(), br115200, psNone, db8, sb1, 1, 300});
    rtu.Open();
    TMBClient client;
    client.Connection()->SetRTU(&rtu);
    client.SetAdres(1);
    fInfo->SetEmul(false);
    {
        KV61VS5::TfrmSettingsMTZ1_2 page;
        page.SetBounds(0, 0, 900, 600);
        page.Init(fInfo.get());
        page.InitFrame(&client, fInfo->GetMBTypeInfo(), fInfo->GetDevDBCon());
        page.KVAccess(true);
        int reads = 0;
        auto handler = page.DBLetter->OnReadAllRegs;
        page.DBLetter->OnReadAllRegs = [&reads, handler](TMBLetter* Sender) {
            handler(Sender);
            ++reads;
        };
        page.KVActive();
        page.KVUpdate();
        ASSERT_TRUE(SpinUntil([&] { return reads > 0; }, 8000)) << line.RelaySimLog().join('\n').toStdString();
        EXPECT_EQ(line.RelaySimRequests(true).first(), "03 03 00 00 0D");
        errors.clear();
        Choose(Cb(&page, "cbBitMTZ1_2_KL_Work2"), 1);
        const qsizetype sent = line.RelaySimRequests(true).size();
        page.SaveChange();
        SpinUntil([] { return false; }, 600);
        const QStringList after = line.RelaySimRequests(true).mid(sent);
        EXPECT_TRUE(after.filter(QStringLiteral("03 0B")).isEmpty()) << after.join('\n').toStdString();
        EXPECT_FALSE(errors.filter(QStringLiteral("MTZ1_2_KL_Work")).isEmpty()) << errors.join('\n').toStdString();
    }
    rtu.Close();
    line.Stop();
    SetModbusErrorHook({});
}
