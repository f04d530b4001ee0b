#pragma once

// The grid page of the KV61G settings and configuration trees. A KV61G relay guards its whole settings
// area with one CRC kept in an area of its own and takes new settings only with that CRC and the
// confirmation command. A page's edits therefore go out as the window's whole-settings writes do: the
// page's byte range, then the CRC of the new settings image, then the confirmation; the completion ends
// the write as on the other platform (message, owner told, waiting window closed). Pages of other areas
// write as the platform's page does.

#include "KV61RT/Forms/Pages/GridsWithTopBtn.h"

#include <QPointer>

namespace KV61G {

class TKV61G_MainForm;

class TfrmKV61G_SettingsGrid : public KV61RT::TfrmPage_GridsWithTopBtn
{
    Q_OBJECT
public:
    explicit TfrmKV61G_SettingsGrid(TKV61G_MainForm* AOwner);

    void SaveToDev() override;

private:
    QPointer<TKV61G_MainForm> fWindow;
};

} // namespace KV61G
