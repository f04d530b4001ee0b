#pragma once

// The DF function of the LNb settings window: eight stages (one per additional function) in every setting
// group, its registers given by the mask table below.

#include "KV610/KV610Forms/Units/ufrmSettingsChanel.h"

#include <QPointer>
#include <QStringList>

class TKV610_RootInfo;
class TfrmLstPage;

namespace KV610Pattern {

class TfrmDFSettingsChanel : public TfrmSettingsChanel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmDFSettingsChanel(QObject* AOwner = nullptr);

    // "!" the group (two digits), "%" the stage: signals 1-16, the two inversion registers, logic, timer.
    static QStringList RegsName();
    QStringList ChanelRegMaskAr() override { return RegsName(); }
    void Init(TKV610_RootInfo* Info, int GroupCount, int ChanelCount, const QString& ChanelMask);

private:
    QPointer<TKV610_RootInfo> fDevInfo;
};

// Adds DF to a settings window's function list under Caption, with its page; returns the item's index.
// The LNb settings window calls it for its fifth function (caption item 4).
int AddDFFunction(TfrmLstPage* List, QObject* Owner, TKV610_RootInfo* Info, int GroupCount,
                  const QString& Caption);

} // namespace KV610Pattern
