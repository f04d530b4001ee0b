#pragma once

// The register panels of the KV61-Y7 window: a framework panel page whose named registers get their
// editors on the first activation, in one column or split in half over a left and a right column, the
// register area sized to them. The general-settings page is the two-column panel over its twenty names;
// the tap-changer position page and the two voltage-channel pages are built on the same panel.

#include "Controls.h"
#include "uFrmPage.h"

#include <QPointer>
#include <QStringList>

class TPanel;
class TKV61Y7_Info;

namespace KV61Y7 {

class TRegPanel : public TPnlFrame
{
    Q_OBJECT
public:
    // Names: the panel's fill list; TwoColumns splits the shown names over pnlLeft and pnlRight.
    TRegPanel(const QStringList& Names, bool TwoColumns, QObject* AOwner);

    // Only with two columns: pnlAll fills the register area, pnlLeft takes its left half.
    TPanel* pnlAll = nullptr;
    TPanel* pnlLeft = nullptr;
    TPanel* pnlRight = nullptr;
    // The editors of the right column (or of the one column), in order.
    TControlArray CntrlAr;

    // Binds the panel to the device's client and the model database.
    void Init(TKV61Y7_Info* Info);
    void FirstActive() override;
    // Takes the focus so that an editor hands over its text, writes the changes and reads again.
    void btnSaveClick();
    void pnlAllResize();

protected:
    // The names that get editors; the base shows the whole list.
    virtual QStringList ShownNames() const;
    // After the editors are made, before the area is sized.
    virtual void AfterBuild() {}

    QPointer<TKV61Y7_Info> fInfo;

private:
    bool fTwoColumns;
};

class TfrmConfigBasic : public TRegPanel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmConfigBasic(QObject* AOwner = nullptr);
    static const QStringList& RegNames();
};

} // namespace KV61Y7
