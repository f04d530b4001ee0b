#pragma once

// The oscillograph start conditions of the KV610-LNb configuration window: inputs, protection pick-ups
// and operations, automation and, from firmware 4.11, telecontrol; every item also shows the recording
// time, which its page writes only when changed.

#include "uKV610LNb_MaskList.h"

class TKVSpinEdit;

namespace KV610Pattern {

class TfrmOscillConfPage : public TKV610LNb_MaskPage
{
    Q_OBJECT
public:
    explicit TfrmOscillConfPage(QObject* AOwner = nullptr);
    void SetDM(Tdm* Value) override;
    void SaveChange() override;

    TKVSpinEdit* edtTRecord;
};

class TfrmOscillConfLst : public TKV610LNb_MaskList
{
    Q_OBJECT
public:
    explicit TfrmOscillConfLst(QObject* AOwner = nullptr);
    // A test device's list first raises the model's record-time limit (Tables.TestDevTimeType) in the map's
    // one type information, for every device of the model from then on.
    void FirstActive() override;

protected:
    // Raises "PO CPU version is not set" while the firmware version is unknown.
    std::vector<TKV610ListItem> Items() const override;
    QString ItemCaption(int Index, const QStringList& Parts) const override;
    // The model's items; the newer ones only when the oscillograph table holds its newer entry.
    // The model's items, the last one only when the assignment object gives its full count of names.
    std::vector<TKV610BuiltItem> TableItems() const override;
};

} // namespace KV610Pattern
