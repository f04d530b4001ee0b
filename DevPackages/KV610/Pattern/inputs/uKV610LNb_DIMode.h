#pragma once

// The frame of the selected input: its name, debounce time and function list, "Сохранить", and copying
// the input's whole set-up (debounce time and every assignment) to another input or to all of them.

#include "KV610/KV610Forms/Units/uChanelFrame.h"

#include <QPointer>

class TKV610_RootInfo;
class TKVSpinEdit;

namespace KV610Pattern {

class TfrmDIFunctionLst;

class TfrmDIMode : public TChnlFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmDIMode(QObject* AOwner = nullptr);

    TKVSpinEdit* edtTDemf;
    TfrmDIFunctionLst* frmDIFunctionLst; // a child of pnlMain

    TKV610_RootInfo* Info() const { return fDevInfo; }
    void SetInfo(TKV610_RootInfo* Value);

    void SetChanelId(int Value) override;
    // Rebuilds the function list for the input and binds the debounce-time editor.
    void SetDM(Tdm* Value) override;
    // The frame's editors, then the selected function item.
    void SaveChange() override;
    void CopyChnlData() override;
    // The input's eleven assignment masks read and written to the destination(s); 0: every other input.
    void CopyAddidionData(int ChanelID) override;
    void ChekPageChange(QObject* Sender);

private:
    QPointer<TKV610_RootInfo> fDevInfo;
};

} // namespace KV610Pattern
