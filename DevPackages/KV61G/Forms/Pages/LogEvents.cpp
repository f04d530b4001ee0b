/*
 * Shows the additional data of the selected event record in a form beside the log, and writes the
 * same data to Excel. Two forms exist side by side: one embedded in the page, one without a
 * container for the export. InExportMode decides which of them the accessors return, so the
 * creating and filling code is shared by both. Init loads the hidden codes, CreateLogPageFrame
 * builds the form, and ShowAddDataForm fills it from the raw record bytes.
 */
#include "KV61G/Forms/Pages/LogEvents.h"

#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Grids.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Lib/Common.h"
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

} // namespace uKV61GLogEvents_impl

TKV61G_LogEventsPage::TKV61G_LogEventsPage(QObject* AOwner) : TKV61RT_LogEventsPage(AOwner, KV61GLogVariant())
{}

void TKV61G_LogEventsPage::Init(KV61RT::TKV61RT_Dev_Map* Map, const QString& ClusterName)
{
    // The base runs first because LoadHiddenStateCodes reads the page's map and alias.
    TKV61RT_LogEventsPage::Init(Map, ClusterName);
    LoadHiddenStateCodes();
}

void TKV61G_LogEventsPage::LoadHiddenStateCodes()
{
    fHiddenStateCodes.clear();
    const QString text =
        fMap ? fMap->GetStorageStrValue(Alias() + QStringLiteral("\\HideNewState")) : QString();
    // The setting is a comma-separated list. "5, 300,x,,17" gives 5 and 17: blanks are trimmed,
    // and empty, non-numeric and out-of-range parts are skipped.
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

// A null container is also the sign by which CreateAndShowAddDataForm knows the export form, which
// it neither embeds nor makes visible.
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
    // An existing form is filled again rather than rebuilt; ClearFrameList may have hidden it, so
    // it is made visible once more.
    if (form) {
        ShowAddDataForm(true);
        if (container) form->SetVisible(true);
        return;
    }
    form = new TfrmKV61G_AddData(this, fHiddenStateCodes, container == nullptr);
    form->setObjectName(GetAddDataObjName());
    // The form has to be stored before ShowAddDataForm below, which gets it through
    // GetAddDataObject and would otherwise find none.
    SetAddDataObject(form);
    form->Init(fDev, KV61RT::CommonLangValue(QStringLiteral("Дополнительные данные")));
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

// Fills the form from the selected record and leaves it alone when no record is selected or the
// log header cannot be read. The argument is not used.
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
        // The first byte of the record is the event code; it goes along with the data that start
        // at byte 9.
        form->ShowAddData(length, rec + uKV61GLogEvents_impl::AddDataOffset, size, rec[0], k);
    } catch (...) {
        // The interface is restored before the exception travels on to the caller.
        RestoreGUI();
        throw;
    }
}

void TKV61G_LogEventsPage::ClearFrameList(bool DoClearTree)
{
    // The embedded form is emptied, put back under pnlExtra and hidden, so that it can be used
    // again. The export form is not touched.
    if (TfrmKV61G_AddData* form = frmKV61G_AddData.data()) {
        form->ClearAddData();
        form->SetParent(pnlExtra);
        form->SetVisible(false);
    }
    // Calls the general log page's version by name, passing over the event page's class in
    // between.
    TKV61G_LogPage::ClearFrameList(DoClearTree);
}

// --- Excel ---

bool TKV61G_LogEventsPage::PrepareXLSExport(TfrmExcelExportBase* Form)
{
    // The records' states come from a form of their own, the export's.
    return ExportRecordTrees(Form, [this, Form](int& Row) {
        // Runs with the row at which the record's data begin, and moves it on as rows are written.
        // A form with nothing visible adds no rows.
        if (virt_AddData && virt_AddData->VisibleAddData()) ExportTreeBig(Form, 1, Row, virt_AddData);
    });
}

void TKV61G_LogEventsPage::ExportTreeBig(TfrmExcelExportBase* Form, int Col, int& Row,
                                         TfrmKV61G_AddData* Data)
{
    if (!Form || !Data) return;
    TTreeNodes* nodes = Data->GetExtDataTreeNodes(false);
    TTreeNode* first = nodes ? nodes->GetFirstNode() : nullptr;
    if (!first) return;
    TfrmTreeGridBig* frame = Data->GetExtDataGrid(false);
    TfrmTreeGridBig* frame2 = Data->GetExtDataGrid(true);
    // A leaf's old state, and the same page of the new state: the node at the same place of its tree.
    const TLeafGrids grids = [frame, frame2](TTreeNode* Leaf) {
        KV61RT::TfrmPage_Grid* grid = frame ? frame->GetGridControlByNode(Leaf) : nullptr;
        KV61RT::TfrmPage_Grid* grid2 = nullptr;
        // The new state is looked up by position: the leaf with absolute index 7 in the old tree
        // is paired with node 7 of the new one, which relies on both trees having the same layout.
        // Without an old grid no new one is sought, and both come back null.
        if (grid && frame2)
            if (TTreeNode* twin = frame2->GetNodeObject(Leaf->AbsoluteIndex()))
                grid2 = frame2->GetGridControlByNode(twin);
        return std::pair<TStringGrid*, TStringGrid*>(grid ? grid->grd() : nullptr, grid2 ? grid2->grd() : nullptr);
    };
    ExportTreeNodes(Form, first, false, grids, Col, Row);
}

TfrmExcelExportBase* TKV61G_LogEventsPage::CreateExportForm()
{
    return NewKV61GLogExportForm(fDev, fMap, LogTypeName());
}

} // namespace KV61G
