// The KV610-VS6 braking characteristic over the emulated relay: the lines of the active setting group, the
// operating points of each connection group, the axes, the reported errors and the window's requests.

#include "PatternAppointFixture.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "Measurement/uKV610VS6_frmBrakingChart.h"
#include "SQLite.h"
#include "TFDConnection.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TestWait.h"
#include "uDBAutoFill.h"
#include "uKV610LNb_frmMeasurement.h"
#include "uKV610Pattern_Model.h"
#include "uKV610VS6_DevInfo.h"
#include "uKV610VS6_Info.h"
#include "uKV610VS6_ModBusMap.h"
#include "uMBLetters.h"
#include "uMDIWorkArea.h"

#include <QChart>
#include <QChartView>
#include <QDir>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMap>
#include <QScatterSeries>
#include <QValueAxis>
#include <memory>
#include <vector>

namespace vs6braking {

constexpr int cVS6LibID = 571;

// The measured currents the chart reads, in the measurement block's order (value, then its angle), for a
// model database that does not carry them yet; every case starts from no current, whatever the shipped
// emulation holds.
const char* const cMeasNames[] = {
    "MEAS_Ia_vn",    "MEAS_Ib_vn",    "MEAS_Ic_vn",    "MEAS_Ia_cn",    "MEAS_Ib_cn",    "MEAS_Ic_cn",
    "MEAS_Ia_nn",    "MEAS_Ib_nn",    "MEAS_Ic_nn",    "MEAS_In1",      "MEAS_In2",      "MEAS_3I0_vn",
    "MEAS_3I0_cn",   "MEAS_3I0_nn",   "MEAS_Ia_vn_cf", "MEAS_Ib_vn_cf", "MEAS_Ic_vn_cf", "MEAS_Ia_cn_cf",
    "MEAS_Ib_cn_cf", "MEAS_Ic_cn_cf", "MEAS_Id_a",     "MEAS_Id_b",     "MEAS_Id_c"};

QString MeasScript()
{
    QString sql = QStringLiteral("BEGIN;");
    int i = 0;
    for (const char* n : cMeasNames) {
        sql +=
            QStringLiteral(
                "INSERT OR IGNORE INTO AddressMap (Name, Address, FuncRead, FuncWrite, ValueType, TypeName) "
                "VALUES ('%1', %2, 3, 0, 'num', 'tnI');")
                .arg(QLatin1String(n))
                .arg(0x0A00 + 2 * i++);
        sql += QStringLiteral(
                   "INSERT OR IGNORE INTO RegData (RegName, EmulData, Emul) VALUES ('%1', X'0000', 1);"
                   "UPDATE RegData SET EmulData = X'0000' WHERE RegName = '%1';")
                   .arg(QLatin1String(n));
    }
    return sql + QStringLiteral("COMMIT;");
}

struct TEmul
{
    const char* Reg;
    const char* Hex;
};

class KV610VS6Braking : public TPatternRelayFixture<TKV610VS6_ModBusMap, TKV610VS6_DevInfo, TKV610VS6_Info>
{
protected:
    void SetUp() override
    {
        FormsOnKVLib::SetUp();
        ASSERT_TRUE(QDir(fProg.path()).mkpath(QStringLiteral("DevMap/KV610")));
        for (const char* file : {"KV610_VS6.db", "KV610_VS6_Old.db"}) {
            const QString db = QStringLiteral("DevMap/KV610/") + QLatin1String(file);
            ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/") + db, fProg.filePath(db)))
                << file;
            QFile::setPermissions(fProg.filePath(db), QFile::ReadOwner | QFile::WriteOwner);
        }
        {
            TSQLiteConnection db;
            db.Open(fProg.filePath(QStringLiteral("DevMap/KV610/KV610_VS6.db")),
                    TSQLiteConnection::TOpenMode::ReadWrite);
            db.ExecScript(MeasScript() + fScript);
        }
        ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_BUILD_DIR "/bin/KV610Forms.db"),
                                fProg.filePath(QStringLiteral("KV610Forms.db"))));
        ASSERT_NO_FATAL_FAILURE(StartEmulatedRelay(*fModel, cVS6LibID));
        // The device window reads the relay's identity first; before it the firmware version is unknown.
        fInfo->GetPoVersion();
        ASSERT_TRUE(SpinUntil([this] { return fInfo->POVer.Status == poSetValue; }, 3000));
        fOldHandler = SetApplicationExceptionHandler([this](const Exception& e) { fErrors << e.Message(); });
    }
    void TearDown() override
    {
        SetApplicationExceptionHandler(fOldHandler);
        fChart.reset();
        TPatternRelayFixture::TearDown();
    }
    // What the emulated relay answers from now on; Restore gives back what it answered first.
    void Relay(const std::vector<TEmul>& Values)
    {
        TFDConnection* db = fInfo->GetDevDBCon();
        for (const TEmul& v : Values) {
            const QString reg = QString::fromLatin1(v.Reg);
            ASSERT_EQ(
                db->ExecSQLScalar(QStringLiteral("SELECT count(*) FROM RegData WHERE RegName = ?"), {reg})
                    .toInt(),
                1)
                << v.Reg;
            if (!fFirst.contains(reg))
                fFirst.insert(
                    reg,
                    db->ExecSQLScalar(QStringLiteral("SELECT EmulData FROM RegData WHERE RegName = ?"), {reg})
                        .toByteArray());
            db->ExecSQL(QStringLiteral("UPDATE RegData SET EmulData = ? WHERE RegName = ?"),
                        {QByteArray::fromHex(v.Hex), reg});
        }
    }
    void Restore()
    {
        for (auto it = fFirst.cbegin(); it != fFirst.cend(); ++it)
            fInfo->GetDevDBCon()->ExecSQL(QStringLiteral("UPDATE RegData SET EmulData = ? WHERE RegName = ?"),
                                          {it.value(), it.key()});
        fFirst.clear();
    }
    // A new chart on the device object; its completed reads are counted, and Before runs first on each.
    TfrmBrakingChart* NewChart()
    {
        const auto variant = fModel->Meas.BrakingChartVariant;
        fChart = std::make_unique<TfrmBrakingChart>(nullptr, variant ? variant() : KV610VS6::BrakingChartVS6());
        fChart->Init(fInfo);
        fChart->resize(683, 408);
        auto handler = fChart->DBLetter->OnReadAllRegs;
        fChart->DBLetter->OnReadAllRegs = [this, handler](TMBLetter* L) {
            if (fBefore) fBefore(L);
            handler(L);
            ++fDraws;
        };
        return fChart.get();
    }
    // A full update: the group information, then the chart's own read, or the error that stops it.
    bool Update()
    {
        const int draws = fDraws;
        const qsizetype errors = fErrors.size();
        fChart->KVUpdate();
        return SpinUntil([&] { return fDraws > draws || fErrors.size() > errors; }, 3000);
    }
    bool ReadAgain()
    {
        const int draws = fDraws;
        fChart->DBLetter->ReadAllRegs();
        return SpinUntil([&] { return fDraws > draws; }, 3000);
    }
    static QString Text(int Id) { return DB_KV610Forms->getLangValue(Id); }

    // The record the map and the chart follow, and what is done to the model database copy first.
    const TKV610PatternModel* fModel = &KV610Pattern::ModelVS6();
    QString fScript;
    std::unique_ptr<TfrmBrakingChart> fChart;
    std::function<void(TMBLetter*)> fBefore;
    TExceptionHandler fOldHandler;
    QStringList fErrors;
    QMap<QString, QByteArray> fFirst;
    int fDraws = 0;
};

void ExpectPoints(const QXYSeries* S, const QList<QPointF>& Want, double Tol, const std::string& What)
{
    const QList<QPointF> got = S->points();
    ASSERT_EQ(got.size(), Want.size()) << What << " " << S->objectName().toStdString();
    for (qsizetype i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x(), Want[i].x(), Tol) << What << " " << S->objectName().toStdString() << " " << i;
        EXPECT_NEAR(got[i].y(), Want[i].y(), Tol) << What << " " << S->objectName().toStdString() << " " << i;
    }
}

void ExpectResetLine(const QXYSeries* Operate, const QXYSeries* Reset, const std::string& What)
{
    QList<QPointF> want;
    for (const QPointF& p : Operate->points())
        want << QPointF(p.x(), 0.95 * p.y());
    ExpectPoints(Reset, want, 1e-9, What);
}

const char* const cSides[] = {"MEAS_Ia_vn", "MEAS_Ib_vn", "MEAS_Ic_vn", "MEAS_Ia_cn", "MEAS_Ib_cn",
                              "MEAS_Ic_cn", "MEAS_Ia_nn", "MEAS_Ib_nn", "MEAS_Ic_nn"};

// The shipped settings are It0 1.00, Itorm 4.00, Idt0 0.30, Kt 0.50, Isr 0.20, Ido 6.00 in both groups,
// matching coefficients 1.00 and side weights 1.00, 0.50, 0.25; the cases change what they name.
TEST_F(KV610VS6Braking, LinesPointsAndAxesFollowTheSettingsAndTheConnectionGroup)
{
    struct Case
    {
        const char* What;
        std::vector<TEmul> Relay;
        double XMax, YMax;
        QList<QPointF> Main, DO, Points; // Points: phases a, b, c
        const char* Label = nullptr;
    };
    const QList<QPointF> main{{0, 0.3}, {1, 0.3}, {4, 1.8}, {4.752, 1.8}};
    const QList<QPointF> flatDO{{0, 6}, {4.752, 6}};
    std::vector<TEmul> allSides;
    for (const char* s : cSides)
        allSides.push_back({s, "0064"});
    allSides.insert(allSides.end(), {{"MEAS_Id_a", "000A"}, {"MEAS_Id_b", "0014"}, {"MEAS_Id_c", "001E"}});
    const Case cases[] = {
        {"shipped", {}, 4.8, 7.2, main, flatDO, {{0, 0}, {0, 0}, {0, 0}}},
        {"DO below the DT top joins the slope",
         {{"UST_GRP01_ToAI_DO_Ido", "0078"}},
         4.8,
         2.16,
         main,
         {{0, 1.2}, {2.8, 1.2}, {4, 1.8}, {4.752, 1.8}},
         {{0, 0}, {0, 0}, {0, 0}}},
        {"group 0, every side 1.00",
         allSides,
         4.8,
         7.2,
         main,
         flatDO,
         {{1.75, 0.1}, {1.75, 0.2}, {1.75, 0.3}},
         "Ita = 1.75 A\n\rIda = 0.10 A\n\r\n\rItb = 1.75 A\n\rIdb = 0.20 A\n\r\n\rItc = 1.75 A\n\rIdc = 0.30 "
         "A\n\r"},
        {"group 1 divides the computed HV current by the root of 3",
         {{"UST_ToAI_TCCGr", "0001"}, {"MEAS_Ia_vn_cf", "00AD"}},
         4.8,
         7.2,
         main,
         flatDO,
         {{0.99882, 0}, {0, 0}, {0, 0}}},
        {"group 2: computed HV, measured MV and LV",
         {{"UST_ToAI_TCCGr", "0002"},
          {"MEAS_Ia_vn_cf", "00AD"},
          {"MEAS_Ia_cn", "0064"},
          {"MEAS_Ia_nn", "0064"},
          {"MEAS_Ia_cn_cf", "03E8"}},
         4.8,
         7.2,
         main,
         flatDO,
         {{1.74882, 0}, {0, 0}, {0, 0}}},
        {"a point beyond the axes grows them, the lines stay",
         {{"MEAS_Ic_vn", "0258"}, {"MEAS_Id_c", "0384"}},
         6.6,
         9.9,
         main,
         flatDO,
         {{0, 0}, {0, 0}, {6, 9}}},
        {"setting group 2 is read",
         {{"INFO_UstInfo", "0002"}, {"UST_GRP02_ToAI_DT_Idt0", "0028"}},
         4.8,
         7.2,
         {{0, 0.4}, {1, 0.4}, {4, 1.9}, {4.752, 1.9}},
         flatDO,
         {{0, 0}, {0, 0}, {0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Restore();
        ASSERT_NO_FATAL_FAILURE(Relay(c.Relay));
        TfrmBrakingChart* w = NewChart();
        ASSERT_TRUE(Update());
        EXPECT_TRUE(fErrors.isEmpty()) << fErrors.join(u'|').toStdString();
        EXPECT_NEAR(w->AxisX->min(), 0, 1e-9);
        EXPECT_NEAR(w->AxisX->max(), c.XMax, 1e-9);
        EXPECT_NEAR(w->AxisY->max(), c.YMax, 1e-9);
        ExpectPoints(w->sMain, c.Main, 1e-9, c.What);
        ExpectPoints(w->sDN, {{0, 0.2}, {4.752, 0.2}}, 1e-9, c.What);
        ExpectPoints(w->sDO, c.DO, 1e-9, c.What);
        ExpectResetLine(w->sMain, w->sMain_Dot, c.What);
        ExpectResetLine(w->sDN, w->sDN_Dot, c.What);
        ExpectResetLine(w->sDO, w->sDO_Dot, c.What);
        ExpectPoints(w->sPointA, {c.Points[0]}, 1e-4, c.What);
        ExpectPoints(w->sPointB, {c.Points[1]}, 1e-4, c.What);
        ExpectPoints(w->sPointC, {c.Points[2]}, 1e-4, c.What);
        if (c.Label) EXPECT_EQ(w->lbl->text().toStdString(), c.Label);
        // The chart reads the active setting group's settings only.
        const bool second = QLatin1String(c.What) == QLatin1String("setting group 2 is read");
        EXPECT_NE(
            w->DBLetter->Regs()->GetItemByName(second ? "UST_GRP02_ToAI_DT_It0" : "UST_GRP01_ToAI_DT_It0"),
            nullptr);
        EXPECT_EQ(
            w->DBLetter->Regs()->GetItemByName(second ? "UST_GRP01_ToAI_DT_It0" : "UST_GRP02_ToAI_DT_It0"),
            nullptr);
    }
}

TEST_F(KV610VS6Braking, ErrorsAreReportedAndLeaveWhatTheyMust)
{
    TfrmBrakingChart* w = NewChart();
    // An unknown connection group: text 690 and no chart register read.
    Relay({{"UST_ToAI_TCCGr", "0003"}});
    ASSERT_TRUE(Update());
    EXPECT_EQ(fErrors, QStringList{Text(690)});
    EXPECT_EQ(w->DBLetter->Regs()->Count(), 0);
    EXPECT_EQ(w->TrGroup(), 3);

    // A good read, then the group turns 3: the next read of the chart's registers draws the lines and
    // reports text 691 with the points cleared.
    fErrors.clear();
    Relay({{"UST_ToAI_TCCGr", "0000"}, {"MEAS_Id_a", "000A"}});
    ASSERT_TRUE(Update());
    ASSERT_EQ(w->sPointA->count(), 1);
    Relay({{"UST_ToAI_TCCGr", "0003"}, {"UST_GRP01_ToAI_DT_Itorm", "00C8"}});
    ASSERT_TRUE(Update());
    EXPECT_EQ(fErrors, QStringList{Text(690)});
    fErrors.clear();
    ReadAgain();
    EXPECT_EQ(fErrors, QStringList{Text(691)});
    ExpectPoints(w->sMain, {{0, 0.3}, {1, 0.3}, {2, 0.8}, {2.376, 0.8}}, 1e-9, "691");
    EXPECT_EQ(w->sPointA->count() + w->sPointB->count() + w->sPointC->count(), 0);

    // DT_Kt without a value (its number type unknown): text 1198 before any series or axis is touched.
    fErrors.clear();
    Relay({{"UST_ToAI_TCCGr", "0000"}, {"UST_GRP01_ToAI_DT_Itorm", "0190"}});
    ASSERT_TRUE(Update());
    ASSERT_TRUE(fErrors.isEmpty());
    const QList<QPointF> drawn = w->sMain->points();
    const QList<QPointF> points = w->sPointA->points();
    fBefore = [](TMBLetter* L) {
        if (TMBReg* kt = L->Regs()->GetItemByName(QStringLiteral("UST_GRP01_ToAI_DT_Kt")))
            kt->SetRegTypeName(QStringLiteral("tnUnknown"));
    };
    Relay({{"UST_GRP01_ToAI_DT_Itorm", "00C8"}, {"MEAS_Id_a", "0014"}});
    ReadAgain();
    EXPECT_EQ(fErrors, QStringList{Text(1198)});
    EXPECT_EQ(w->sMain->points(), drawn);
    EXPECT_EQ(w->sPointA->points(), points);
    EXPECT_NEAR(w->AxisX->max(), 4.8, 1e-9);
}

// A group register that came back short names no group: the lines are drawn, no point, and the label keeps
// its last text.
TEST_F(KV610VS6Braking, WithoutAConnectionGroupOnlyTheLinesAreDrawn)
{
    TfrmBrakingChart* w = NewChart();
    Relay({{"MEAS_Id_a", "000A"}});
    ASSERT_TRUE(Update());
    const QString label = w->lbl->text();
    ASSERT_TRUE(label.startsWith(QStringLiteral("Ita = 0.00 A\n\rIda = 0.10 A")));
    const TNotifyEvent cut([this](QObject*) {
        if (TMBReg* r = fInfo->DBLetter->Regs()->GetItemByName(QStringLiteral("UST_ToAI_TCCGr")))
            r->SetDataAr(TBytes(1, '\0'));
    });
    fInfo->OnLetterReadAllRegs.prepend(cut);
    Relay({{"UST_GRP01_ToAI_DT_Idt0", "0028"}});
    ASSERT_TRUE(Update());
    fInfo->OnLetterReadAllRegs.removeAll(cut);
    EXPECT_TRUE(fErrors.isEmpty()) << fErrors.join(u'|').toStdString();
    EXPECT_EQ(w->TrGroup(), -1);
    ExpectPoints(w->sMain, {{0, 0.4}, {1, 0.4}, {4, 1.9}, {4.752, 1.9}}, 1e-9, "no group");
    EXPECT_EQ(w->sPointA->count() + w->sPointB->count() + w->sPointC->count(), 0);
    EXPECT_EQ(w->lbl->text(), label);
    EXPECT_EQ(w->DBLetter->Regs()->GetItemByName(QStringLiteral("MEAS_Ia_vn")), nullptr);
}

TEST_F(KV610VS6Braking, TheWindowAsksWhenShownReadsOnlyWhileVisibleAndLeavesTheDeviceObject)
{
    const qsizetype listeners = fInfo->OnLetterReadAllRegs.size();
    TfrmBrakingChart* w = NewChart();
    EXPECT_EQ(fInfo->OnLetterReadAllRegs.size(), listeners + 1);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Тормозная хар-ка"));
    // Only the DT operate line is on at the start; the legend's entries switch their series.
    for (QAbstractSeries* s : w->Cht->chart()->series())
        EXPECT_EQ(s->isVisible(), s == w->sMain) << s->objectName().toStdString();
    QLegendMarker* dn = w->Cht->chart()->legend()->markers(w->sDN).value(0);
    ASSERT_NE(dn, nullptr);
    emit dn->clicked();
    EXPECT_TRUE(w->sDN->isVisible());
    emit dn->clicked();
    EXPECT_FALSE(w->sDN->isVisible());

    // Hidden, an automatic update reads nothing.
    w->KVAutoUpdate();
    EXPECT_FALSE(SpinUntil([&] { return fDraws > 0; }, 300));
    EXPECT_FALSE(w->WaitInfo());
    // Showing asks for the group information and draws; the points switched on, at 1.75 for side currents
    // of 1.00.
    std::vector<TEmul> sides;
    for (const char* s : cSides)
        sides.push_back({s, "0064"});
    Relay(sides);
    Relay({{"MEAS_Id_a", "000A"}});
    for (QScatterSeries* p : {w->sPointA, w->sPointB, w->sPointC})
        emit w->Cht->chart()->legend()->markers(p).value(0)->clicked();
    w->show();
    EXPECT_TRUE(w->WaitInfo());
    ASSERT_TRUE(SpinUntil([&] { return fDraws > 0; }, 3000));
    ExpectPoints(w->sPointA, {{1.75, 0.1}}, 1e-9, "shown");
    const int draws = fDraws;
    w->KVAutoUpdate();
    EXPECT_TRUE(SpinUntil([&] { return fDraws > draws; }, 3000));
    EXPECT_TRUE(fErrors.isEmpty()) << fErrors.join(u'|').toStdString();
    // The annotation stands 10 px below the legend, at its left.
    const QRectF legend = w->Cht->chart()->legend()->geometry();
    const QPoint foot = w->Cht->mapFromScene(legend.bottomLeft());
    EXPECT_EQ(w->lbl->y(), foot.y() + 10);
    EXPECT_EQ(w->lbl->x(), foot.x());
    QDir().mkpath(QStringLiteral(VORNA_BUILD_DIR "/artefacts"));
    w->grab().save(QStringLiteral(VORNA_BUILD_DIR "/artefacts/kv610-vs6-braking-emul.png"));

    fChart.reset();
    EXPECT_EQ(fInfo->OnLetterReadAllRegs.size(), listeners);
}

// KV610-VS5 runs the same window with its variant over its record.
class KV610VS5Braking : public KV610VS6Braking
{
protected:
    KV610VS5Braking() { fModel = &KV610Pattern::ModelVS5(); }
};

// Group 2: phase c's high side is Ic_vn - Ia_vn, both measured; phases a and b as VS6 (a from Ia_vn_cf).
TEST_F(KV610VS5Braking, Group2TakesPhaseCsHighSideFromTwoMeasuredCurrents)
{
    Relay({{"UST_ToAI_TCCGr", "0002"}, {"MEAS_Ic_vn", "00C8"}, {"MEAS_Ia_vn", "001B"}, {"MEAS_Ia_vn_cf", "00AD"}});
    TfrmBrakingChart* w = NewChart();
    ASSERT_TRUE(Update());
    EXPECT_TRUE(fErrors.isEmpty()) << fErrors.join(u'|').toStdString();
    EXPECT_EQ(w->RegList().mid(15), (QStringList{"MEAS_Ia_vn_cf", "MEAS_Ia_cn", "MEAS_Ia_nn", "MEAS_Ib_vn_cf",
                                                 "MEAS_Ib_cn", "MEAS_Ib_nn", "MEAS_Ic_vn", "MEAS_Ia_vn",
                                                 "MEAS_Ic_cn", "MEAS_Ic_nn"}));
    // (2.00 - 0.27) x 1 x 1 / sqrt 3.
    ExpectPoints(w->sPointC, {{0.9988, 0}}, 1e-4, "c");
    ExpectPoints(w->sPointA, {{0.99882, 0}}, 1e-4, "a");
    ExpectPoints(w->sPointB, {{0, 0}}, 1e-9, "b");
}

// Shown, the window asks nothing; activating the page asks VS6's chart for the groups and leaves VS5's
// alone; the page's refresh asks both and draws.
TEST_F(KV610VS5Braking, OnlyThePagesRefreshAsksForTheGroups)
{
    int reads = 0;
    fInfo->Client->OnRead = [&](TMBClient*, TServerReply, std::uint8_t, std::uint32_t, const TBytes&, TLetterOwner) {
        ++reads;
    };
    TfrmBrakingChart* w = NewChart();
    w->show();
    EXPECT_FALSE(w->WaitInfo());
    EXPECT_FALSE(SpinUntil([&] { return reads > 0; }, 300));
    fChart.reset();
    const struct
    {
        const TKV610PatternModel& Model;
        bool AsksOnActivation;
    } cases[] = {{KV610Pattern::ModelVS6(), true}, {KV610Pattern::ModelVS5(), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Model.Name.toStdString());
        KV610Pattern::TfrmMeasurement page(nullptr, &c.Model);
        page.resize(1200, 800);
        page.Init(fInfo);
        page.FirstActive();
        page.show();
        TfrmBrakingChart* chart = page.frmBrakingChart;
        ASSERT_NE(chart, nullptr);
        page.frmMDIWithBtn->frmMDIWorkArea->SetFormShown(chart, true);
        // What showing VS6's chart asked for has come.
        ASSERT_TRUE(SpinUntil([&] { return !chart->WaitInfo(); }, 3000));
        page.KVActive();
        EXPECT_EQ(chart->WaitInfo(), c.AsksOnActivation);
        ASSERT_TRUE(SpinUntil([&] { return !chart->WaitInfo(); }, 3000));
        page.KVUpdate();
        EXPECT_TRUE(chart->WaitInfo());
        EXPECT_TRUE(SpinUntil([&] { return !chart->WaitInfo() && chart->sMain->count() == 4; }, 3000));
        page.KVDeActive();
    }
    fInfo->Client->OnRead = nullptr;
    EXPECT_TRUE(fErrors.isEmpty()) << fErrors.join(u'|').toStdString();
}

// A map without the slope of the active group: reported with text 1198, nothing drawn, no axis moved.
class KV610VS5BrakingWithoutKt : public KV610VS5Braking
{
protected:
    KV610VS5BrakingWithoutKt()
    {
        fScript = QStringLiteral("DELETE FROM AddressMap WHERE Name = 'UST_GRP01_ToAI_DT_Kt';"
                                 "DELETE FROM RegData WHERE RegName = 'UST_GRP01_ToAI_DT_Kt';");
    }
};

TEST_F(KV610VS5BrakingWithoutKt, ASlopeWithoutValueIsReportedAndNothingIsDrawn)
{
    Relay({{"MEAS_Ia_vn_cf", "00AD"}, {"MEAS_Id_a", "000A"}});
    TfrmBrakingChart* w = NewChart();
    ASSERT_TRUE(Update());
    EXPECT_EQ(fErrors, QStringList{Text(1198)});
    EXPECT_EQ(w->DBLetter->Regs()->GetItemByName(QStringLiteral("UST_GRP01_ToAI_DT_Kt")), nullptr);
    for (QXYSeries* s : {static_cast<QXYSeries*>(w->sMain), static_cast<QXYSeries*>(w->sDN),
                         static_cast<QXYSeries*>(w->sDO), static_cast<QXYSeries*>(w->sPointA)})
        EXPECT_EQ(s->count(), 0) << s->objectName().toStdString();
    EXPECT_NEAR(w->AxisX->max(), 100, 1e-9);
    EXPECT_NEAR(w->AxisY->max(), 100, 1e-9);
}

} // namespace vs6braking
