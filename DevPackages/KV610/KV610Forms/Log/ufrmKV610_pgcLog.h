#pragma once

#include "uFrmPageControl.h"

#include <QPointer>
#include <QStringList>

class TKV610_RootInfo;
class TTabSheet;
class TfrmLogComGoose;

// The family's journal page: alarm and event journals on the first two tabs (a device package puts its
// own pages there), and the communication board's GOOSE journal once the board is found.
class TfrmKV610_pgcLog : public TfrmPageControl
{
    Q_OBJECT
public:
    explicit TfrmKV610_pgcLog(QObject* AOwner = nullptr);
    ~TfrmKV610_pgcLog() override;

    TTabSheet* tsLogAlarmTable;
    TTabSheet* tsLogEventTable;
    TTabSheet* tsComGoose;
    TfrmLogComGoose* frmLogComGoose = nullptr; // owned, made by CreateComLog

    virtual void Init(TKV610_RootInfo* Info);
    bool IsChange() override { return false; }
    // Shows the GOOSE tab with its page; a second call keeps the page made by the first.
    void CreateComLog();

    // Integer properties of the pages' controls kept between runs, each as the path of control names
    // and the property ("frmLogIvent.pnlTree.Width"), stored under the frame's name. A path whose
    // control does not exist is left alone, unless the page holds a value of its own under the whole
    // path (a dynamic property): that value is kept instead.
    QStringList StoredProps;
    void SaveStoredProps();
    void RestoreStoredProps();

protected:
    // The package's pages exist by the first showing: their stored properties come back then.
    void FirstActive() override;

    QPointer<TKV610_RootInfo> fDevInfo; // not owned
};
