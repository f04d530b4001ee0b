/*
 * Builds a log page from a grid, a waiting bar and a row of export controls, and saves the grid's
 * visible columns as CSV or PDF. Both ways of saving end in AfterSave, which stores the two
 * folders and the tick box in the settings database and then opens the file if the box is ticked.
 * FirstActive reads the same values back, so a choice lasts from one run to the next. Without
 * KVLib or its connection the choices stay in memory.
 */
#include "uLog.h"

#include "ExceptionGuard.h"
#include "FileDialogs.h"
#include "StdCtrls.h"
#include "TEncoding.h"
#include "TKVGrid.h"
#include "TStrings.h"
#include "uKVLib.h"
#include "uLogTable.h"
#include "uProgSettings.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QVBoxLayout>

QString TotalCountCaption(const QString& Mask, int Max, int Real)
{
    // With Max 500 and Real 37 the mask "{real} of {MAX}" becomes "37 of 500"; a mask without
    // placeholders comes back unchanged.
    QString s = Mask;
    s.replace(QStringLiteral("{max}"), QString::number(Max), Qt::CaseInsensitive);
    s.replace(QStringLiteral("{real}"), QString::number(Real), Qt::CaseInsensitive);
    return s;
}

TfrmLog::TfrmLog(QObject* AOwner) : TfrmPage(AOwner)
{
    setMinimumSize(443, 250);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    grd = new TKVGrid(this);
    layout->addWidget(grd, 1);
    pnlWait = new QWidget(this);
    auto* wait = new QHBoxLayout(pnlWait);
    pbWait = new QProgressBar(pnlWait);
    wait->addWidget(pbWait);
    // A hidden widget takes no room in the layout, so the grid has that height until ProgBarStart.
    pnlWait->hide();
    layout->addWidget(pnlWait);
    auto* bottom = new QHBoxLayout;
    btnView = new TButton(this);
    btnView->SetCaption(QStringLiteral("Видимость"));
    lblTotal = new TLabel(this);
    chkOpenAfterSave = new TCheckBox(this);
    chkOpenAfterSave->SetCaption(QStringLiteral("Открыть после сохранения"));
    btnSaveCSV = new TButton(this);
    btnSaveCSV->SetCaption(QStringLiteral("Сохранить в CSV"));
    btnSavePDF = new TButton(this);
    btnSavePDF->SetCaption(QStringLiteral("Сохранить в PDF"));
    btnView->setObjectName(QStringLiteral("btnView"));
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    chkOpenAfterSave->setObjectName(QStringLiteral("chkOpenAfterSave"));
    btnSaveCSV->setObjectName(QStringLiteral("btnSaveCSV"));
    btnSavePDF->setObjectName(QStringLiteral("btnSavePDF"));
    // The element type is spelled out because the pointers are of different classes, from which a
    // plain braced list could not deduce one. The list's order is the order from left to right.
    for (QWidget* w :
         std::initializer_list<QWidget*>{btnView, lblTotal, chkOpenAfterSave, btnSaveCSV, btnSavePDF})
        bottom->addWidget(w);
    layout->addLayout(bottom);
    btnSaveCSV->SetOnClick(TNotifyEvent([this](QObject*) { SaveCSVWithDialog(); }));
}

void TfrmLog::LogInit(TMBTypeInfo* MBTypeInfo)
{
    grd->SetTypyInfo(MBTypeInfo);
    grd->ClearGrid();
    grd->GetTypeInfo();
}

void TfrmLog::ProgBarStart()
{
    pbWait->setValue(0);
    pnlWait->show();
}

void TfrmLog::ProgBarReset()
{
    pnlWait->hide();
    pbWait->setValue(0);
}

void TfrmLog::SetTotalCountCaption(const QString& Mask, int Max, int Real)
{
    lblTotal->SetCaption(TotalCountCaption(Mask, Max, Real));
    // The label sizes itself to its text; the row it sits in only knows the size it is given.
    lblTotal->setMinimumSize(lblTotal->size());
}

void TfrmLog::SaveGrdToCSV(const QString& FileName)
{
    grd->SaveToCSVVisibleCol(FileName, u';', u'"', TEncoding::UTF8());
    // Reached when the grid has saved without an exception; "C:/logs/a.csv" leaves "C:/logs" as
    // the next starting folder.
    CSVPath = QFileInfo(FileName).absolutePath();
    AfterSave(FileName);
}

void TfrmLog::SaveGrdToPDF(TStringList* CaptionList, const QString& FileName)
{
    // A null list counts as no captions. The strings are copied and the list stays the caller's.
    QStringList captions;
    if (CaptionList)
        for (int i = 0; i < CaptionList->Count(); ++i)
            captions << CaptionList->Strings(i);
    grd->SaveToPDFVisibleCol(FileName, captions, QStringLiteral("VORNA"));
    PDFPath = QFileInfo(FileName).absolutePath();
    AfterSave(FileName);
}

void TfrmLog::SaveCSVWithDialog()
{
    TSaveDialog dlg(this);
    dlg.SetTitle(QStringLiteral("Сохранить журнал аварий как..."));
    dlg.SetFilter(QStringLiteral("CSV|*.csv"));
    dlg.SetDefaultExt(QStringLiteral("csv"));
    dlg.SetInitialDir(CSVPath.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                        : CSVPath);
    if (dlg.Execute()) SaveGrdToCSV(dlg.FileName());
}

namespace uLog_impl {

const QString StoreDev = QStringLiteral("KVGlobal");

// Pages with different object names keep separate settings, while unnamed ones share one set. A
// renamed page no longer finds what it stored.
QString StoreForm(const QObject* Page)
{
    return Page->objectName().isEmpty() ? QStringLiteral("TfrmLog") : Page->objectName();
}

} // namespace uLog_impl

void TfrmLog::FirstActive()
{
    TfrmPage::FirstActive();
    if (!KVLib || !KVLib->DBCon()) return;
    const QString form = uLog_impl::StoreForm(this);
    TFDConnection* con = KVLib->DBCon();
    CSVPath =
        TProgSettings::VariableRead(con, uLog_impl::StoreDev, form, QStringLiteral("CSVPath"), 0, {}).Str;
    PDFPath =
        TProgSettings::VariableRead(con, uLog_impl::StoreDev, form, QStringLiteral("PDFPath"), 0, {}).Str;
    const int open =
        TProgSettings::VariableRead(con, uLog_impl::StoreDev, form, QStringLiteral("chkOpenAfterSave"), 0, {})
            .Number;
    // Any number but 1 leaves the box clear, in step with the 1 or 0 that StoreChoices writes.
    chkOpenAfterSave->SetChecked(open == 1);
}

void TfrmLog::StoreChoices()
{
    if (!KVLib || !KVLib->DBCon()) return;
    const QString form = uLog_impl::StoreForm(this);
    TFDConnection* con = KVLib->DBCon();
    // Store, form and variable names must match those in FirstActive, or the values are written
    // but not found again.
    TProgSettings::VariableSave(con, uLog_impl::StoreDev, form, QStringLiteral("CSVPath"), CSVPath);
    TProgSettings::VariableSave(con, uLog_impl::StoreDev, form, QStringLiteral("PDFPath"), PDFPath);
    TProgSettings::VariableSave(con, uLog_impl::StoreDev, form, QStringLiteral("chkOpenAfterSave"),
                                chkOpenAfterSave->Checked() ? 1 : 0);
}

void TfrmLog::AfterSave(const QString& FileName)
{
    // Stored before the file is opened, so a failure to open it does not cost the user the
    // choices.
    StoreChoices();
    if (chkOpenAfterSave->Checked()) OpenExportedFile(FileName);
}
