#pragma once

// The frame of the selected output relay: its mode above the relay configuration page, "Сохранить", and
// copying the relay's whole set-up (its five registers, then its assignment, logic-output and reset data)
// to another relay or to all of them.

#include "KV610/KV610Forms/Units/uChanelFrame.h"

#include <QPointer>

class TKV610_RootInfo;
class TKVComboBox;

namespace KV610Pattern {

class TfrmKLConfig;

class TfrmKLMode : public TChnlFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKLMode(QObject* AOwner = nullptr);

    TKVComboBox* cbbMode;
    TfrmKLConfig* frmKLConfig; // owned
    QString CopyMask;          // the copy label's text, "!" the relay number

    TKV610_RootInfo* Info() const { return fDevInfo; }
    void SetInfo(TKV610_RootInfo* Value);

    void SetDM(Tdm* Value) override;
    void SaveChange() override;
    void SetChanelId(int Value) override;
    void CopyAddidionData(int Channel) override;
    void cbbModeChange(QObject* Sender);

private:
    QPointer<TKV610_RootInfo> fDevInfo;
};

} // namespace KV610Pattern
