// The KV24-SQZ characteristic chart: trip times of the five characteristic types, the curve's points,
// the ranges the dialog starts with and the ones its edits enforce, and a pick-up current of zero.

#include "KV24Fixture.h"

#include "FileDialogs.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "Spin.h"
#include "StdCtrls.h"
#include "uKV24_SQZ_ChartView.h"

#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineSeries>
#include <QValueAxis>
#include <gtest/gtest.h>

namespace kv24sqz_chart_test {

TEST(KV24SQZChartCurve, TripTimesOfTheCharacteristicTypes)
{
    struct Case
    {
        int Type;
        double I;
        double Seconds;
    };
    // Pick-up current 1 A, time setting 1 s.
    const Case cases[] = {
        {chNormDep, 10, 0.99990},  {chNormDep, 2, 3.37577},  {chNormDep, 5, 1.44055}, {chStrongDep, 10, 1.00005},
        {chStrongDep, 2, 9.00045}, {chRTV1, 2, 1.0333333},   {chRTV4, 7, 1.05},       {chIndep, 1, 1},
        {chIndep, 7, 1},           {chNormDep, 1, -1},       {chStrongDep, 1, -1},    {chRTV1, 1, -1},
        {chRTV4, 1, -1},           {7, 3, -1},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(TfrmKV24_SQZ_ChartView::GetY(c.Type, c.I, 1, 1), c.Seconds, 5e-5) << c.Type << " at " << c.I;
}

class KV24SQZChart : public KV24Program
{
protected:
    void SetUp() override
    {
        KV24Program::SetUp();
        StartProgram();
        KV61::CreateKV61_Lib();
    }
    void TearDown() override
    {
        TFileDialog::SetRunner(nullptr);
        KV61::DestroyKV61_Lib();
        KV24Program::TearDown();
    }
    static std::unique_ptr<TfrmKV24_SQZ_ChartView> Dialog(int Type, double IMTZ, double TMTZ)
    {
        auto d = std::make_unique<TfrmKV24_SQZ_ChartView>(nullptr, QStringLiteral("KV24-SQ"), Type, IMTZ, TMTZ,
                                                          QStringLiteral("График для характеристики МТЗ1"));
        d->FormShow(d.get());
        return d;
    }
};

TEST_F(KV24SQZChart, TheCurveStartsAbovePickUpAndEndsPastTenTimesIt)
{
    auto d = Dialog(chNormDep, 5, 1);
    const QList<QPointF> points = d->Series->points();
    ASSERT_EQ(points.size(), 451);
    EXPECT_NEAR(points.first().x(), 1.02, 1e-9);
    EXPECT_NEAR(points.last().x() * 5, 50.1, 1e-9);
    EXPECT_GT(points.last().x(), 10);
    EXPECT_LE(points[points.size() - 2].x(), 10);
    const auto colours = d->Series->pointsConfiguration();
    EXPECT_EQ(colours.size(), 451);
    EXPECT_EQ(colours.value(450).value(QXYSeries::PointConfiguration::Color).value<QColor>(), QColor(Qt::green));
    // The independent type: the time setting everywhere.
    auto flat = Dialog(chIndep, 5, 2.5);
    for (const QPointF& p : flat->Series->points())
        ASSERT_EQ(p.y(), 2.5);
}

TEST_F(KV24SQZChart, CreationSetsTheCaptionTitleReadoutAndRanges)
{
    auto d = Dialog(chNormDep, 1, 1);
    EXPECT_EQ(d->Caption(), "График для характеристики МТЗ1");
    EXPECT_EQ(d->Chart()->title(), "Нормально зависимая");
    EXPECT_DOUBLE_EQ(d->seI->Value(), 1.1);
    EXPECT_DOUBLE_EQ(d->seI->MinValue(), 1);
    EXPECT_EQ(d->lblCalcValue->Caption(), QString::number(d->GetY(1.1), 'f', 3));
    // 24.70 s just above the pick-up current: the Y range still reaches 590.
    EXPECT_DOUBLE_EQ(d->seYMax->Value(), 590);
    EXPECT_EQ(d->AxisX->min(), 0);
    EXPECT_EQ(d->AxisX->max(), 10);
    EXPECT_EQ(d->AxisY->min(), 0);
    EXPECT_EQ(d->AxisY->max(), 590);
    ASSERT_EQ(d->SeriesLine->count(), 2);
    EXPECT_DOUBLE_EQ(d->SeriesLine->at(1).x(), d->seIoe->Value());

    // A long time: the Y range and the edit's length follow it.
    auto slow = Dialog(chStrongDep, 1, 30);
    EXPECT_DOUBLE_EQ(slow->seYMax->MaxValue(), 2700);
    EXPECT_EQ(slow->seYMax->MaxLength(), 4);

    // The axis edits: a minimum reaching the maximum pushes it up; the marker follows the Y maximum.
    d->seXMax->SetValue(5);
    EXPECT_EQ(d->AxisX->max(), 5);
    d->seXMin->SetValue(5);
    EXPECT_NEAR(d->seXMax->Value(), 5.1, 1e-9);
    EXPECT_NEAR(d->AxisX->min(), 5, 1e-9);
    d->seYMax->SetValue(300);
    EXPECT_EQ(d->SeriesLine->at(1).y(), 300);
    d->btnReset->Click();
    EXPECT_EQ(d->AxisX->min(), 0);
    EXPECT_EQ(d->AxisX->max(), 10);
    EXPECT_EQ(d->AxisY->max(), 590);

    // A current typed in moves the readout and the marker.
    d->seI->SetValue(10);
    EXPECT_DOUBLE_EQ(d->seIoe->Value(), 10);
    EXPECT_EQ(d->lblCalcValue->Caption(), "1.000");
    EXPECT_DOUBLE_EQ(d->SeriesLine->at(0).x(), 10);
}

TEST_F(KV24SQZChart, NoPickUpCurrentDrawsNothingAndShowsNoTime)
{
    auto d = Dialog(chNormDep, 0, 1);
    EXPECT_FALSE(d->IsUsable());
    EXPECT_EQ(d->Series->count(), 0);
    EXPECT_EQ(d->SeriesLine->count(), 0);
    EXPECT_EQ(d->lblCalcValue->Caption(), "");
    d->LineToMouse(3);
    EXPECT_EQ(d->SeriesLine->count(), 0);
}

TEST_F(KV24SQZChart, SaveProposesTheDeviceCaptionAndTitleAndWritesThePicture)
{
    auto d = Dialog(chNormDep, 1, 1);
    d->resize(742, 503);
    d->show();
    QString proposed;
    const QString file = fProg.filePath(QStringLiteral("chart.png"));
    TFileDialog::SetRunner([&](TFileDialog& Dlg) {
        proposed = Dlg.FileName();
        Dlg.SetFileName(file);
        return true;
    });
    d->btnSave->Click();
    // The saver adds the extension of its first picture type.
    EXPECT_EQ(QFileInfo(proposed).completeBaseName(), "KV24-SQ - График для характеристики МТЗ1 - Нормально зависимая");
    QImage image(file);
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(image.width(), 100);
    QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
    d->grab().save(VORNA_BUILD_DIR "/artefacts/kv24-sqz-chart.png");
}

} // namespace kv24sqz_chart_test
