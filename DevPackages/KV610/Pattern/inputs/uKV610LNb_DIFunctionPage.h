#pragma once

// The page of an input's function list: the selected function's register groups side by side, each in
// its box. The input frame saves it; its own save row stays hidden.

#include "KV610/KV610Forms/Units/ufrmFunctionPage.h"

#include <QPointer>

class TKV610_RootInfo;

namespace KV610Pattern {

class TfrmDIFunctionPage : public TfrmFunctionPage
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmDIFunctionPage(QObject* AOwner = nullptr);

    void SetInfo(TKV610_RootInfo* Value) { fDevInfo = Value; }
    void SetDM(Tdm* Value) override;
    // The boxes side by side in the main panel, the page sized to them and centred in its parent.
    void LocateGroupBox() override;
    // Only tells the input frame.
    void ChekChange() override;

private:
    void Centre();
    QPointer<TKV610_RootInfo> fDevInfo;
};

} // namespace KV610Pattern
