// The oscillograms of models over their product database, in emulation: one is saved as a COMTRADE pair that
// an independent reader accepts, for a KV61RT and a KV61G window.

#include "ProductModelsAccess.h"
#include "ProductModelsFixture.h"
#include "ProductModelsOscilFiles.h"

#include "ComCtrls.h"
#include "FileDialogs.h"
#include "KV61RT/Forms/Pages/LogOscil.h"
#include "KV61RT/GlobalVars.h"
#include "ModalDriver.h"
#include "StdCtrls.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>

using scantest::ProductModelsEmulation;

// The first listed oscillogram of each window: four analog channels with the model's coefficients (a gain
// word of 1000), the twelve DI/KL channels of the CPU points, a sample for every point of the record.
TEST_F(ProductModelsEmulation, OscillogramSavedAsComtradeInEmulation)
{
    using namespace ProductModelsOscil_impl;
    const struct {
        const char* Model;
        const char* Tab;
    } cases[] = {{"KV61RT-JR6-N4", "tsOscil"}, {"KV61G-JR6", "pOscil"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Model);
        QPointer<QWidget> window = OpenEmulated(QString::fromLatin1(c.Model));
        ASSERT_FALSE(window.isNull());
        scantest::Settle(200);
        QTemporaryDir out;
        ASSERT_TRUE(out.isValid());
        QString error;
        const QJsonObject pair = SaveFirstOscillogram(window, QString::fromLatin1(c.Tab), out.path(), error);
        ASSERT_FALSE(pair.isEmpty()) << qPrintable(error);
        EXPECT_EQ(pair["revision"].toString(), "1999");
        EXPECT_EQ(pair["analog"].toArray().size(), 4);
        EXPECT_EQ(pair["digital"].toArray().size(), 12);
        const QJsonArray samples = pair["samples"].toArray();
        EXPECT_GT(samples.size(), 0);
        EXPECT_EQ(samples.size(), pair["rates"].toArray()[0].toArray()[1].toInt());
        bool saved = false;
        for (const TMessageBoxRequest& box : Boxes()) {
            if (box.Text.startsWith(QStringLiteral("Точки осциллограммы сохранены в ")))
                saved = true;
            else if (!box.Text.contains(QStringLiteral("арол")))
                ADD_FAILURE() << qPrintable(box.Text);
        }
        EXPECT_TRUE(saved);
        CloseWindow(window);
    }
}
