#pragma once

#include "uFrmPageControl.h"

#include <QPointer>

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

    TTabSheet* tsLogAlarmTable;
    TTabSheet* tsLogEventTable;
    TTabSheet* tsComGoose;
    TfrmLogComGoose* frmLogComGoose = nullptr; // owned, made by CreateComLog

    virtual void Init(TKV610_RootInfo* Info);
    bool IsChange() override { return false; }
    // Shows the GOOSE tab with its page; a second call keeps the page made by the first.
    void CreateComLog();

protected:
    QPointer<TKV610_RootInfo> fDevInfo; // not owned
};
