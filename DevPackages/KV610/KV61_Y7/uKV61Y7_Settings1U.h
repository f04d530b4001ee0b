#pragma once

// The settings page of one voltage channel: the channel's fourteen settings in two columns, of which the
// right one shows only the current setting that the channel's rated-current register selects (1 A or
// 5 A), closed up without a gap. The 1U and 2U pages are this page over their own names.

#include "uKV61Y7_ConfigBasic.h"

class TMBLetter;

namespace KV61Y7 {

class TfrmSettingsU : public TRegPanel
{
    Q_OBJECT
public:
    // Channel "1U" or "2U"; Selector its rated-current register ("CONFIG_I1", "CONFIG_I2").
    TfrmSettingsU(const QString& Channel, const QString& Selector, QObject* AOwner);

    // The channel's list: the selector first, then the fourteen settings.
    static QStringList RegNames(const QString& Channel, const QString& Selector);

    // The selector alone, then the settings.
    void KVUpdate() override;
    // Places the visible editors of CntrlAr at the right edge of Panel, Top from the top, Gap apart.
    void CntrlAlign(TWinControl* Panel, int Top, int Gap, int Right);

protected:
    QStringList ShownNames() const override;
    void AfterBuild() override;

private:
    void DBLetterReadAllRegs(TMBLetter* Sender);
    TControl* CurrentCntrl(const char* Suffix) const;

    QString fChannel;
    QString fSelector;
    bool fSelectorPending = false;
};

class TfrmSettings1U : public TfrmSettingsU
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSettings1U(QObject* AOwner = nullptr);
};

} // namespace KV61Y7
