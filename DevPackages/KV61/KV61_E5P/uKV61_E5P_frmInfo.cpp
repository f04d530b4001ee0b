/*
 * Lays out the information page and keeps the two type-code columns in a fixed proportion, fitting
 * them after first activation and after each resize.
 */
#include "uKV61_E5P_frmInfo.h"

#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "ValEdit.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QTimer>

namespace {

constexpr int cSpecKeyWidth = 42;
constexpr int cSpecValueWidth = 43;

} // namespace

TKV61_E5P_frmInfo::TKV61_E5P_frmInfo(QObject* AOwner) : TKV61_frmDevInfo(AOwner)
{
    pnlMain->SetBounds(0, 0, 760, 260);
    grpPOVersion->SetAlign(alLeft);
    grpPOVersion->SetWidth(320);
    grpSpec->SetAlign(alClient);
    lstSpec->SetColWidths(0, cSpecKeyWidth);
    lstSpec->SetColWidths(1, cSpecValueWidth);
    lstPoVer->SetColWidths(0, 160);
    lstPoVer->SetColWidths(1, 140);
}

void TKV61_E5P_frmInfo::FirstActive()
{
    TKV61_frmDevInfo::FirstActive();
    DecodeSpecification();
    FitSpecColumns();
}

void TKV61_E5P_frmInfo::DecodeSpecification()
{
    TKV61_frmDevInfo::DecodeSpecification();
}

void TKV61_E5P_frmInfo::resizeEvent(QResizeEvent* e)
{
    TKV61_frmDevInfo::resizeEvent(e);
    // The list lays itself out after the page: fit the columns once it has.
    QTimer::singleShot(0, this, [this] { FitSpecColumns(); });
}

void TKV61_E5P_frmInfo::FitSpecColumns()
{
    const int width = lstSpec->Table()->viewport()->width();
    // At 85 pixels or less the columns keep their widths. At 850 the key gets 850 * 42 / 85 = 420
    // and the value the remaining 430, so rounding leaves no gap.
    if (width <= cSpecKeyWidth + cSpecValueWidth) return;
    const int key = width * cSpecKeyWidth / (cSpecKeyWidth + cSpecValueWidth);
    lstSpec->SetColWidths(0, key);
    lstSpec->SetColWidths(1, width - key);
}
