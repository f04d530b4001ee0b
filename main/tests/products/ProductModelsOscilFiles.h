#pragma once

// An oscillogram of a KV61RT or KV61G window in emulation saved as a COMTRADE pair, read back by the
// project's independent reader.

#include "ProductModelsFixture.h"

#include "ComCtrls.h"
#include "FileDialogs.h"
#include "KV61RT/Forms/Pages/LogOscil.h"
#include "KV61RT/GlobalVars.h"
#include "StdCtrls.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTableWidget>
#include <QWidget>

namespace ProductModelsOscil_impl {

// Lists the oscillograms of the window's page on tab Tab and saves the first one as <Dir>/osc.cfg; the
// independent reader's JSON of the pair, or an empty object with the reason in Error.
inline QJsonObject SaveFirstOscillogram(QWidget* Window, const QString& Tab, const QString& Dir,
                                        QString& Error)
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
