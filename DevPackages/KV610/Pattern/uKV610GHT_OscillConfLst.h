#pragma once

// The oscillograph start conditions of the KV610-GHT configuration window: seventeen items over the
// model's eight start registers, captioned by numbered texts of the family table; every item also
// carries the recording time.

#include "uKV610LNb_OscillConfLst.h"

namespace KV610GHT {

class TfrmOscillConfLst : public KV610Pattern::TKV610LNb_MaskList
{
    Q_OBJECT
public:
    explicit TfrmOscillConfLst(QObject* AOwner = nullptr);

protected:
    std::vector<KV610Pattern::TKV610ListItem> Items() const override;
    QString ItemCaption(int Index, const QStringList& Parts) const override;
    QString ItemGroupCaptions(int Index, const KV610Pattern::TKV610ListItem& Item) const override;
};

} // namespace KV610GHT
