/*
 * Builds the oscillogram page from a top panel, a grid, a wait panel and a bottom row, and offers
 * the calls that drive it. OscilInit gives the grid its record structure, ProgBarStart and
 * ProgBarReset bracket a reading, and SetTotalCountCaption refreshes the total line. The save
 * buttons get no handlers here.
 */
#include "uOscilRead.h"

#include "StdCtrls.h"
#include "TKVGrid.h"
#include "uKVLib.h"
#include "uLanguage.h"
#include "uLog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TfrmOscilRead::TfrmOscilRead(QObject* AOwner) : TfrmPage(AOwner)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    pnlTop = new QWidget(this);
    layout->addWidget(pnlTop);
    grd = new TKVGrid(this);
    layout->addWidget(grd, 1);
    pnlWait = new QWidget(this);
    auto* wait = new QHBoxLayout(pnlWait);
    pbWait = new QProgressBar(pnlWait);
    wait->addWidget(pbWait);
    // A hidden widget takes no room in the layout, so the grid has that space until a reading
    // starts.
    pnlWait->hide();
    layout->addWidget(pnlWait);
    auto* bottom = new QHBoxLayout;
    lblTotal = new TLabel(this);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    lblTotal->SetCaption(QStringLiteral("Total = 0 Count = 0"));
    btnSave = new TButton(this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnSave->SetCaption(QStringLiteral("Сохранить"));
    btnSaveAll = new TButton(this);
    btnSaveAll->setObjectName(QStringLiteral("btnSaveAll"));
    btnSaveAll->SetCaption(QStringLiteral("Сохранить все"));
    // A layout knows no size of these buttons but the one they are given.
    for (TButton* button : {btnSave, btnSaveAll})
        button->setMinimumSize(button->PushButton()->sizeHint().expandedTo(button->size()));
    bottom->addWidget(lblTotal);
    bottom->addStretch();
    bottom->addWidget(btnSave);
    bottom->addWidget(btnSaveAll);
    layout->addLayout(bottom);
}

void TfrmOscilRead::OscilInit(TMBTypeInfo* MBTypeInfo)
{
    grd->SetTypyInfo(MBTypeInfo);
    grd->ClearGrid();
    grd->GetTypeInfo();
    grd->AutoSizeCol(-1, 50, 8);
}

void TfrmOscilRead::ProgBarStart()
{
    // Zeroing before the show keeps the progress of an earlier reading from appearing.
    pbWait->setValue(0);
    pnlWait->show();
    // Row 1 exists only when there is more than one row.
    if (grd->RowCount() > 1) grd->SetRow(1);
}

void TfrmOscilRead::ProgBarReset()
{
    pnlWait->hide();
    pbWait->setValue(0);
}

void TfrmOscilRead::SetTotalCountCaption(const QString& Mask, int Max, int Real)
{
    lblTotal->SetCaption(TotalCountCaption(Mask, Max, Real));
    // The label sizes itself to its text; the row it sits in only knows the size it is given.
    lblTotal->setMinimumSize(lblTotal->size());
}

void TfrmOscilRead::FirstActive()
{
    TfrmPage::FirstActive();
    // The form name is fixed, so derived pages load the same captions.
    if (KVLib && KVLib->Lang())
        KVLib->Lang()->LangLoadFormCaptions(QStringLiteral("KVGlobal"), QStringLiteral("frmOscilRead"), this);
}
