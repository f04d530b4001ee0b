// The oscillograms of models over their product database, in emulation: one is saved as a COMTRADE pair that
// an independent reader accepts, for a KV61RT and a KV61G window.

#include "ProductModelsAccess.h"
#include "ProductModelsFixture.h"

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

namespace ProductModelsOscil_impl {

// Lists the oscillograms of the window's page on tab Tab and saves the first one as <Dir>/osc.cfg; the
// independent reader's JSON of the pair, or an empty object with the reason in Error.
QJsonObject SaveFirstOscillogram(QWidget* Window, const QString& Tab, const QString& Dir, QString& Error)
{
    auto* sheet = Window->findChild<TTabSheet*>(Tab);
    if (!sheet || !sheet->PageControl()) {
        Error = QStringLiteral("no tab ") + Tab;
        return {};
    }
    sheet->PageControl()->TabBar()->setCurrentIndex(sheet->TabIndex());
    QCoreApplication::processEvents();
    auto* page = sheet->findChild<KV61RT::TKV61RT_LogOscilPage*>();
    if (!page) page = Window->findChild<KV61RT::TKV61RT_LogOscilPage*>();
    if (!page) {
        Error = QStringLiteral("no oscillogram page");
        return {};
    }
    page->btnReadRecords->Click();
    scantest::WaitFor(5000, [&] { return page->lvRecList->rowCount() >= 2 && !KV61RT::RequestIsRunning(); });
    if (page->lvRecList->rowCount() < 2) {
        Error = QStringLiteral("oscillograms listed: %1").arg(page->lvRecList->rowCount());
        return {};
    }
    const QString cfg = Dir + QStringLiteral("/osc.cfg");
    auto old = TFileDialog::SetRunner([cfg](TFileDialog& D) {
        D.SetFileName(cfg);
        return true;
    });
    page->lvRecList->setCurrentCell(0, 0);
    page->btnSaveAIPoints->Click();
    scantest::Settle(100);
    TFileDialog::SetRunner(old);
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(KV61RT_COMTRADE_CHECK), cfg});
    if (!py.waitForFinished(30000) || py.exitCode() != 0) {
        Error = QString::fromUtf8(py.readAllStandardError());
        return {};
    }
    return QJsonDocument::fromJson(py.readAllStandardOutput()).object();
}

} // namespace ProductModelsOscil_impl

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
