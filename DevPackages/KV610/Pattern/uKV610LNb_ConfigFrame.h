#pragma once

// The base of the small configuration pages of the KV610-pattern models: a panel page with one column of
// register editors built from its name list on the first activation, saved by its button.

#include "uFrmPage.h"

#include <QPointer>
#include <QStringList>

class TKV610_RootInfo;
class TQBPanel;
class TWinControl;

namespace KV610Pattern {

class TConfigFrame : public TPnlFrame
{
    Q_OBJECT
public:
    // RegNames: the design-time list ("Name[bit]" one bit of a bit-set register); Channel the fill's
    // channel (names carry no channel mark, so it changes nothing in them).
    TConfigFrame(const QStringList& RegNames, int Channel, QObject* AOwner);

    // Binds the page to the device's client and the model database.
    virtual void Init(TKV610_RootInfo* Info);
    void FirstActive() override;
    virtual void btnSaveClick(QObject* Sender);

protected:
    // The list as it will be built; the base keeps the design-time one.
    virtual void PrepareRegNames() {}
    // Called after FillRegs, before the editors are made.
    virtual void AfterFillRegs() {}
    virtual int StartTop() const { return 10; }
    virtual int RowSpacing() const { return 10; }
    virtual TNotifyEvent EditorChangeEvent() { return ControlChangeEvent(); }
    virtual void AfterBuild() {}
    // Write, read back, then confirm; the BNN pages confirm before reading back.
    virtual void SaveAndConfirm();
    // The voltage-circuit pages' save: the bit-set mode register composed from its bit editors and written
    // once, the other changed editors written, confirmed, then read back.
    void SaveModeRegisterThenConfirm(const QString& ModeReg);
    // The scheme pages' save: the bit-set registers composed from the editors on Scheme, then the changed
    // list and number registers, each register once; confirmed, then read back.
    void SaveSchemeThenConfirm(TWinControl* Scheme);
    // Draws the page's stored scheme (keyed by the page's name) on Scheme through its window's own
    // diagram list; nothing without a list or a stored scheme (and then the database is left as it is).
    void LoadScheme(TQBPanel* Scheme);
    QStringList Names() const;
    void SetNames(const QStringList& Names);
    void Confirm();

    QPointer<TKV610_RootInfo> fDevInfo;
};

} // namespace KV610Pattern
