#pragma once

// The information page of the KV61-E5P and KV61-E58 windows: the firmware lines on the left of a top
// panel and the decoded type code beside them, decoded again when the page is first shown.

#include "KV61/KV61Forms/uKV61_frmDevInfo.h"

class TKV61_E5P_frmInfo : public TKV61_frmDevInfo
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV61_E5P_frmInfo(QObject* AOwner = nullptr);

    void FirstActive() override;
    void DecodeSpecification() override;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    // The type-code columns keep their designed 42:43 share of the list's width.
    void FitSpecColumns();
};
