#pragma once

// What the measurement tabs of the KV24 device windows share: the children behind their buttons in the
// family's work area, and the package's status queue through which the windows of every device window
// of that model take their turns on the line, only while the measurement tab is shown. Each model names
// its children, their glyphs and its queue.

#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Measurement/uKV61_frmMeasurment.h"

#include <QList>
#include <QStringList>

class TStatusQueue;

class TKV24_frmMeasurement : public TKV61_frmMeasurment
{
    Q_OBJECT
public:
    explicit TKV24_frmMeasurement(QObject* AOwner = nullptr);

    void KVActive() override;
    void KVDeActive() override;
    void UpdateNextUpdatableObject() override;
    bool IsChange() override { return false; }
    void DoOnClose() {}

    // The children in button order.
    virtual QList<TForm*> Children() const = 0;

protected:
    // The model package's queue; nullptr while the package is not loaded.
    virtual TStatusQueue* Queue() const = 0;
    // The buttons' glyph resources, one per child in button order.
    virtual QStringList Glyphs() const = 0;

    void AddFormsToMDI();
    void AddStatusObjects();

private:
    bool QueueHoldsMine() const;
};
