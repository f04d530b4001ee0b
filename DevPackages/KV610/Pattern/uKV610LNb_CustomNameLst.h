#pragma once

// The user-defined names of the KV610-LNb configuration window: the names of the inputs, relays and
// protection stages that the journals and oscillograms show, and the station and feeder names of the
// window caption. Its page writes every changed name; a completed read of the station and feeder names
// of a real device re-captions the window (the family page hands the read to the configuration window).

#include "uKV610LNb_MaskList.h"

namespace KV610Pattern {

class TfrmCustomNamePage : public TKV610LNb_MaskPage
{
    Q_OBJECT
public:
    explicit TfrmCustomNamePage(QObject* AOwner = nullptr);
    void SaveChange() override;
};

class TfrmCustomNameLst : public TKV610LNb_MaskList
{
    Q_OBJECT
public:
    explicit TfrmCustomNameLst(QObject* AOwner = nullptr);
    // The fifteen name masks in list order, unexpanded.
    static QStringList RegNames();

protected:
    std::vector<TKV610ListItem> Items() const override;
    // The model's items over the model's masks (NameMasks).
    std::vector<TKV610BuiltItem> TableItems() const override;
};

} // namespace KV610Pattern
