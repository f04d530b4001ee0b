#pragma once

// The failure log of the KV61G platform: the KV61RT page with the KV61G texts, the record date always at
// its fixed place, and a check of the newest group: when the newest record carries no group mark the
// relay has not finished the group, its code cannot be decoded, and the page says so.

#include "KV61G/Forms/Pages/Log.h"
#include "KV61RT/Forms/Pages/LogFails.h"

namespace KV61G {

class TKV61G_LogFailsPage : public KV61RT::TKV61RT_LogFailsPage
{
    Q_OBJECT
public:
    explicit TKV61G_LogFailsPage(QObject* AOwner = nullptr);

    // The newest record's number when its group is incomplete, else -1.
    int BadItemIndex() const { return fBadItemIndex; }
    void CheckBadItemIndex();

protected:
    TfrmExcelExportBase* CreateExportForm() override;
    void CorrectRecData() override;
    void BuildTreeItems() override;

private:
    int fBadItemIndex = -1;
};

} // namespace KV61G
