#include "uLog.h"

#include "ExceptionGuard.h"
#include "FileDialogs.h"
#include "StdCtrls.h"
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
    for (QWidget* w : std::initializer_list<QWidget*>{btnView, lblTotal, chkOpenAfterSave, btnSaveCSV, btnSavePDF})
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
    if (chkOpenAfterSave->Checked()) OpenExportedFile(FileName);
}
