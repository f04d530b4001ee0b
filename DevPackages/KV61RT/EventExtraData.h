#pragma once
// The additional data of event records, as the device database's storage value "EventPage\ExtraData"
// describes it: one line per event code, "<code>=<description>", the code in decimal; a description is
// "<cluster>\<register path>[<options>]". The event-states view and the additional-data form read it here.

#include <QHash>
#include <QString>

namespace KV61RT {

struct TEventExtraData
{
    QString ClusterName;
    QString RegPath;
    QString Options;
};

// The descriptions by event code; lines without a decimal code before "=" are left out.
QHash<int, QString> ReadEventExtraData(const QString& Text);
// The options end at the description's last "]" (they may hold brackets of their own), or at its end
// when it has none.
TEventExtraData SplitEventExtraData(const QString& Description);

} // namespace KV61RT
