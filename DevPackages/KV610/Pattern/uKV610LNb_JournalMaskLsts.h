#pragma once

// The event- and alarm-journal masks of the KV610-LNb configuration window: which inputs, relays,
// protection pick-ups and operations the relay writes into its journals.

#include "uKV610LNb_MaskList.h"

namespace KV610Pattern {

class TfrmLogEventPage : public TKV610LNb_MaskPage
{
    Q_OBJECT
public:
    explicit TfrmLogEventPage(QObject* AOwner = nullptr);
};

class TfrmLogEventLst : public TKV610LNb_MaskList
{
    Q_OBJECT
public:
    explicit TfrmLogEventLst(QObject* AOwner = nullptr);

protected:
    std::vector<TKV610ListItem> Items() const override;
    std::vector<TKV610BuiltItem> TableItems() const override;
};

class TfrmAlarmPage : public TKV610LNb_MaskPage
{
    Q_OBJECT
public:
    explicit TfrmAlarmPage(QObject* AOwner = nullptr);
};

class TfrmLogAlarm : public TKV610LNb_MaskList
{
    Q_OBJECT
public:
    explicit TfrmLogAlarm(QObject* AOwner = nullptr);

protected:
    std::vector<TKV610ListItem> Items() const override;
    std::vector<TKV610BuiltItem> TableItems() const override;
};

} // namespace KV610Pattern
