#pragma once

#include "uOscilRead.h"

#include <QPointer>

class TKV610_RootInfo;

// The family's oscillogram page: the list of stored oscillograms without the total line. A device
// package derives its page from it and reads through a TOscilRead.
class TfrmKV610_OscilRead : public TfrmOscilRead
{
    Q_OBJECT
public:
    explicit TfrmKV610_OscilRead(QObject* AOwner = nullptr);

    // Keeps the first fixed-column caption only: the rows are the oscillograms themselves.
    void KVUpdate() override;
    bool IsChange() override { return false; }
    virtual void Init(TKV610_RootInfo* Info);

protected:
    QPointer<TKV610_RootInfo> fDevInfo; // not owned
};
