// A window as a model builds it: settings groups laid out from its rows (tests/GroupRows.sql) beside the
// phasor chart of three voltages and a current; grabbed as an artefact and saved through the family
// library's chart saver.
#include "KV61/KV61Forms/Units/uCtrlGroups.h"
#include "KV61/KV61Forms/Units/uDBUtils.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "KV61/KV61Forms/uKV61_frmRoundChart.h"

#include "FileDialogs.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "TFDConnection.h"
#include "TFDQuery.h"
#include "TestImages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace KV61;

// Builds the window in two halves, the groups read from the database and the chart placed beside
// them, so a shift in the group layout also moves the chart.
TEST(KV61PhasorWindow, GroupsAndPhasorsShowAndTheChartSavesAsAPicture)
{
    QTemporaryDir dir;
    const QString db = dir.filePath(QStringLiteral("GroupRows.db"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_TEST_DB_DIR "/GroupRows.db"), db));
    // QFile::copy carries the source's permissions over, so a copy of a read-only file must be
    // made writable before the connection opens it.
    QFile(db).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    TFDConnection con;
    KV61::InitConnection(&con, db);
    TFDQuery rows;
    rows.SetConnection(&con);
    rows.Open(QStringLiteral("SELECT * FROM Groups ORDER BY GroupID"));

    TForm window;
    window.SetBounds(0, 0, 900, 420);
    TGroupDataList groups(&TGroupBox::staticMetaObject);
    for (; !rows.Eof(); rows.Next()) {
        TGroupInfoRec g;
        g.FillRec(&rows);
        ASSERT_TRUE(groups.AddWinControl(g.PosRec, g.LangRec.En, &window, {}, true)) << g.GrpName.toStdString();
    }
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[1].Grp->Left(), 215);
    EXPECT_EQ(groups[2].Grp->Top(), 135);

    auto* chart = new TfrmRoundChart(&window);
    chart->SetParent(&window);
    chart->SetAlign(alNone);
    // The chart's left edge is derived from the groups' extent, so it stays 10 clear of them
    // whatever the rows say.
    chart->SetBounds(groups.MaxPosValues().Lo + 10, 10, 451, 305);
    const TColor colours[] = {0x00CCCC, 0x008000, 0x0000FF};
    const char* names[] = {"Ua", "Ub", "Uc"};
    for (int i = 0; i < 3; ++i) {
        chart->AddUArrow(names[i], colours[i]);
        // The angles come out as 0, 120 and 240 degrees for Ua, Ub and Uc.
        ASSERT_TRUE(chart->NewUValue(names[i], 57.7, 120.0 * i));
    }
    chart->AddIArrow("Ia", 0x800080);
    ASSERT_TRUE(chart->NewIValue("Ia", 5, -30));
    EXPECT_EQ(chart->lblUMax->Caption(), "U max = 58.0 В");
    EXPECT_EQ(chart->lblIMax->Caption(), "I max = 5.0 A");
    // The axis follows the rounded maximum, not the raw voltage: 57.7 is shown as 58.0, and 58.0 *
    // 1.05 = 60.9, whereas 57.7 * 1.05 would give 60.585.
    EXPECT_DOUBLE_EQ(chart->Axis("ULeft")->Minimum, -60.9);
    EXPECT_DOUBLE_EQ(chart->Axis("UBottom")->Maximum, 60.9);

    window.Show();
    QCoreApplication::processEvents();
    const QImage shot = window.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
    EXPECT_TRUE(shot.save(VORNA_BUILD_DIR "/artefacts/kv61-phasor.png"));
    EXPECT_TRUE(ImageNotBlank(shot)) << "the window's grab is blank";

    // Saved once more as the user asks for it, through the family library.
    const QString answer = dir.filePath(QStringLiteral("chart.png"));
    // The runner answers in place of a user, so no file dialog waits for input. It holds answer by
    // reference and must not stay installed beyond this test.
    const TFileDialog::TRunner previous = TFileDialog::SetRunner([&answer](TFileDialog& D) {
        D.SetFileName(answer);
        return true;
    });
    const QString saved = TKV61_Lib::SaveChartImageToFile(
        chart, TKV61_Lib::GetChartImageFileName("KV61", "Векторная диаграмма", "Вид  "));
    TFileDialog::SetRunner(previous);
    EXPECT_EQ(saved, answer);
    const QImage picture(answer, "PNG");
    // The saved picture has the size given to the chart in SetBounds, not the size of the window.
    EXPECT_EQ(picture.size(), QSize(451, 305));
    EXPECT_TRUE(ImageNotBlank(picture));
}

} // namespace
