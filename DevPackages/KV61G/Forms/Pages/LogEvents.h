#pragma once

// The event log of the KV61G platform: the KV61RT page with the KV61G texts, whose right side shows the
// additional-data form (the record's old and new states as two tree-grids) instead of the states view.
// The Excel export writes those states old and new side by side under each record.

#include "KV61G/Forms/Pages/Log.h"
#include "KV61RT/Forms/AddData.h"
#include "KV61RT/Forms/Pages/LogEvents.h"
// The base page's inline accessor of its states view needs the complete class.
#include "KV61RT/ufrmNewOldStates.h"

#include <QList>
#include <QPointer>

class TTreeNode;

namespace KV61G {

using TfrmKV61G_AddData = KV61RT::TfrmKV61RT_AddData;
using TfrmTreeGridBig = KV61RT::TfrmTreeGridBig;

class TKV61G_LogEventsPage : public KV61RT::TKV61RT_LogEventsPage
{
    Q_OBJECT
public:
    explicit TKV61G_LogEventsPage(QObject* AOwner = nullptr);

    using TKV61RT_LogEventsPage::Init;
    void Init(KV61RT::TKV61RT_Dev_Map* Map, const QString& ClusterName) override;
    void ClearFrameList(bool DoClearTree) override;

    static inline const QStringList TreeKeys = {"EVCommon", "EVDateTime", "EV_DEPCOD"};

    // The codes whose new state the form leaves out (the page's "\HideNewState" setting).
    const QList<quint8>& HiddenStateCodes() const { return fHiddenStateCodes; }
    void LoadHiddenStateCodes();

    void CreateAndShowAddDataForm();
    void ShowAddDataForm(bool Show);
    TfrmKV61G_AddData* GetAddDataObject() const;
    void SetAddDataObject(TfrmKV61G_AddData* Form);
    // pnlExtra; none while exporting.
    TWinControl* GetAddDataContainer() const;
    QString GetAddDataObjName() const;

protected:
    TfrmExcelExportBase* CreateExportForm() override;
    void CreateLogPageFrame() override;
    bool PrepareXLSExport(TfrmExcelExportBase* Form) override;

    using TKV61RT_LogEventsPage::ExportTreeBig;
    // The exported record's additional data from Row on; Row ends after the last row written.
    void ExportTreeBig(TfrmExcelExportBase* Form, int Col, int& Row, TfrmKV61G_AddData* Data);

private:
    QList<quint8> fHiddenStateCodes;
    QPointer<TfrmKV61G_AddData> frmKV61G_AddData;
    QPointer<TfrmKV61G_AddData> virt_AddData;
};

} // namespace KV61G
