#include "KV61G/Forms/Pages/LogEvents.h"

#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Grids.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Forms/Pages/Grids.h"
#include "KV61RT/Forms/Pages/TreeGrid.h"
#include "KV61RT/Forms/Trees/Big.h"
#include "KV61RT/Log/Types.h"
#include "TreeView.h"
#include "ufrmExcelExportBase.h"

#include <QTableWidget>
#include <QToolButton>

namespace KV61G {

namespace uKV61GLogEvents_impl {

// The code and the time stamp; the additional data follow.
constexpr int AddDataOffset = 9;

void PutCell(TfrmExcelExportBase* Form, int Col, int Row, const QString& Text)
{
    Form->ImportStr(Col + Form->sgData->FixedCols(), Row + Form->sgData->FixedRows(), Text);
}

} // namespace uKV61GLogEvents_impl

TKV61G_LogEventsPage::TKV61G_LogEventsPage(QObject* AOwner) : TKV61RT_LogEventsPage(AOwner, KV61GLogVariant())
{}

void TKV61G_LogEventsPage::Init(KV61RT::TKV61RT_Dev_Map* Map, const QString& ClusterName)
{
    TKV61RT_LogEventsPage::Init(Map, ClusterName);
    LoadHiddenStateCodes();
}

void TKV61G_LogEventsPage::LoadHiddenStateCodes()
{
    fHiddenStateCodes.clear();
    const QString text =
        fMap ? fMap->GetStorageStrValue(Alias() + QStringLiteral("\\HideNewState")) : QString();
    for (const QString& part : text.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int code = part.trimmed().toInt(&ok);
        // A code is one byte of the record; anything else names no event.
        if (ok && code >= 0 && code <= 255) fHiddenStateCodes.append(quint8(code));
    }
}

TfrmKV61G_AddData* TKV61G_LogEventsPage::GetAddDataObject() const
{
    return InExportMode() ? virt_AddData.data() : frmKV61G_AddData.data();
}

void TKV61G_LogEventsPage::SetAddDataObject(TfrmKV61G_AddData* Form)
{
    if (InExportMode())
        virt_AddData = Form;
    else
        frmKV61G_AddData = Form;
}

TWinControl* TKV61G_LogEventsPage::GetAddDataContainer() const
{
    return InExportMode() ? nullptr : pnlExtra;
}

QString TKV61G_LogEventsPage::GetAddDataObjName() const
{
    return InExportMode() ? QStringLiteral("virt_AddData") : QStringLiteral("frmKV61G_AddData");
}

void TKV61G_LogEventsPage::CreateLogPageFrame()
{
    // The register tree is built for the model's views but stays hidden: the form shows the record.
    CreateLogPageFrameEx(TreeKeys);
    if (!InExportMode()) frm_TreeBig->SetVisible(false);
    CreateAndShowAddDataForm();
}

void TKV61G_LogEventsPage::CreateAndShowAddDataForm()
{
    TWinControl* container = GetAddDataContainer();
    TfrmKV61G_AddData* form = GetAddDataObject();
    if (form) {
        ShowAddDataForm(true);
        if (container) form->SetVisible(true);
        return;
    }
    form = new TfrmKV61G_AddData(this, fHiddenStateCodes, container == nullptr);
    form->setObjectName(GetAddDataObjName());
    SetAddDataObject(form);
    form->Init(fDev, QStringLiteral("Дополнительные данные"));
    if (container) {
        form->SetBorderStyle(bsNone);
        form->SetParent(container);
        form->SetAlign(alClient);
        form->SetVisible(true);
        form->AdjustPanelWidth();
    }
    ShowAddDataForm(true);
    if (container) btnExport->setEnabled(true);
}

void TKV61G_LogEventsPage::ShowAddDataForm(bool)
{
    TfrmKV61G_AddData* form = GetAddDataObject();
    const int k = SelectedRecNumber();
    if (!form || k < 0) return;
    const quint8* rec = GetRecHeaderPtr(k);
    const quint8* header = GetRootOffsetPtr();
    KV61RT::TKV61RT_LogInfoRec head;
    if (!rec || !header || !KV61RT::TKV61RT_LogInfoRec::ReadFrom(header, qsizetype(sizeof(head)), head))
        return;
    // The relay's record size, held to the record the image holds.
    const int size = qMin<int>(head.eRecEvSize.Value(), fRecSize) - uKV61GLogEvents_impl::AddDataOffset;
    if (size <= 0) return;
    try {
        int length = 0;
        form->ShowAddData(length, rec + uKV61GLogEvents_impl::AddDataOffset, size, rec[0], k);
    } catch (...) {
        RestoreGUI();
        throw;
    }
}

void TKV61G_LogEventsPage::ClearFrameList(bool DoClearTree)
{
    if (TfrmKV61G_AddData* form = frmKV61G_AddData.data()) {
        form->ClearAddData();
        form->SetParent(pnlExtra);
        form->SetVisible(false);
    }
    TKV61G_LogPage::ClearFrameList(DoClearTree);
}

// --- Excel ---

bool TKV61G_LogEventsPage::PrepareXLSExport(TfrmExcelExportBase* Form)
{
    using uKV61GLogEvents_impl::PutCell;
    if (!Form || lvRecList->rowCount() <= 0) return false;
    int row = PrepareXLSTable(Form);
    int first = 0, count = 0;
    ExportRowRange(first, count);
    lvRecList->setUpdatesEnabled(false);
    // The records' trees are built in the shared export tree and their states in a form of their own.
    ProcessTreeBigWhenExport(false);
    DoProgress(-count);
    const auto finish = [&] {
        ClearTreeBig(true, false);
        ProcessTreeBigWhenExport(true);
        SetExportRow(-1);
        DoProgress(0);
        lvRecList->setUpdatesEnabled(true);
    };
    try {
        for (int n = 0; n < count; ++n) {
            const int i = first + n;
            SetExportRow(i);
            for (int c = 0; c < lvRecList->columnCount(); ++c)
                PutCell(Form, c, row, lvRecList->item(i, c) ? lvRecList->item(i, c)->text() : QString());
            ++row;
            Guarded([&] {
                RecListSelectRow(i);
                if (virt_AddData && virt_AddData->VisibleAddData()) ExportTreeBig(Form, 1, row, virt_AddData);
            });
            DoProgress(n + 1);
            // A blank row between records.
            if (n + 1 < count) ++row;
        }
    } catch (...) {
        finish();
        throw;
    }
    finish();
    return true;
}

void TKV61G_LogEventsPage::ExportTreeBig(TfrmExcelExportBase* Form, int Col, int& Row,
                                         TfrmKV61G_AddData* Data)
{
    if (!Form || !Data) return;
    TTreeNodes* nodes = Data->GetExtDataTreeNodes(false);
    TTreeNode* first = nodes ? nodes->GetFirstNode() : nullptr;
    if (!first) return;
    ShowItemContents(Form, Data->GetExtDataGrid(false), Data->GetExtDataGrid(true), first, Col, Row);
}

void TKV61G_LogEventsPage::ShowItemContents(TfrmExcelExportBase* Form, TfrmTreeGridBig* Frame,
                                            TfrmTreeGridBig* Frame2, TTreeNode* Node, int Col, int& Row)
{
    uKV61GLogEvents_impl::PutCell(Form, Col, Row, Node->Text());
    ++Row;
    if (!Node->HasChildren()) {
        ExportItemGrids(Form, Frame, Frame2, Node, Col, Row);
        return;
    }
    for (TTreeNode* child = Node->GetFirstChild(); child; child = child->GetNextSibling())
        ShowItemContents(Form, Frame, Frame2, child, Col + 1, Row);
}

void TKV61G_LogEventsPage::ExportItemGrids(TfrmExcelExportBase* Form, TfrmTreeGridBig* Frame,
                                           TfrmTreeGridBig* Frame2, TTreeNode* Node, int Col, int& Row)
{
    KV61RT::TfrmPage_Grid* grid = Frame ? Frame->GetGridControlByNode(Node) : nullptr;
    if (!grid) return;
    // The same page of the new state: the node at the same place of its tree.
    KV61RT::TfrmPage_Grid* grid2 = nullptr;
    if (Frame2)
        if (TTreeNode* twin = Frame2->GetNodeObject(Node->AbsoluteIndex()))
            grid2 = Frame2->GetGridControlByNode(twin);
    ExportGridCells(Form, grid->grd(), grid2 ? grid2->grd() : nullptr, Col, Row);
    ++Row;
}

TfrmExcelExportBase* TKV61G_LogEventsPage::CreateExportForm()
{
    return NewKV61GLogExportForm(fDev, fMap, LogTypeName());
}

} // namespace KV61G
