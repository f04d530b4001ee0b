#include "uLog.h"

#include "ExceptionGuard.h"
#include "FileDialogs.h"
#include "TEncoding.h"
#include "TKVGrid.h"
#include "TStrings.h"
#include "uLogTable.h"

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
    pnlWait->hide();
    layout->addWidget(pnlWait);
    auto* bottom = new QHBoxLayout;
    btnView = new QPushButton(QStringLiteral("Видимость"), this);
    lblTotal = new QLabel(this);
    chkOpenAfterSave = new QCheckBox(QStringLiteral("Открыть после сохранения"), this);
    btnSaveCSV = new QPushButton(QStringLiteral("Сохранить в CSV"), this);
    btnSavePDF = new QPushButton(QStringLiteral("Сохранить в PDF"), this);
    for (QWidget* w : std::initializer_list<QWidget*>{btnView, lblTotal, chkOpenAfterSave, btnSaveCSV, btnSavePDF})
        bottom->addWidget(w);
    layout->addLayout(bottom);
    connect(btnSaveCSV, &QPushButton::clicked, this, [this] { Guarded([this] { SaveCSVWithDialog(); }); });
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
    lblTotal->setText(TotalCountCaption(Mask, Max, Real));
}

void TfrmLog::SaveGrdToCSV(const QString& FileName)
{
    grd->SaveToCSVVisibleCol(FileName, u';', u'"', TEncoding::UTF8());
    CSVPath = QFileInfo(FileName).absolutePath();
    AfterSave(FileName);
}

void TfrmLog::SaveGrdToPDF(TStringList* CaptionList, const QString& FileName)
{
    QStringList captions;
    if (CaptionList)
        for (int i = 0; i < CaptionList->Count(); ++i) captions << CaptionList->Strings(i);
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

void TfrmLog::AfterSave(const QString& FileName)
{
    if (chkOpenAfterSave->isChecked()) OpenExportedFile(FileName);
}
