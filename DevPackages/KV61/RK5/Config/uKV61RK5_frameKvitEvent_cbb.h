#pragma once

// One line of an acknowledgement list: the event's register caption and, beside it, a drop-down box the
// owner fills. The line remembers the key of the event it stands for.

#include "Forms.h"

#include <QString>

class TDBMBRegsAutoFill;
class TJvComboBox;
class TKVRegLable;
class TMBLetterAutoFill;

class TfrmRK5KvitEvent_cbb : public TFrame
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
public:
    Q_INVOKABLE explicit TfrmRK5KvitEvent_cbb(QObject* AOwner = nullptr);

    TKVRegLable* lbl;
    TJvComboBox* cbb;
    QString cbbEmptyText; // shown while nothing is chosen

    // Binds the caption to the owner's register group, keeps the event's key and empties the box.
    void Init(TMBLetterAutoFill* DBLetter, TDBMBRegsAutoFill* DBAutoFill, int ChanelHeight, int CurTag);
    int GetKey() const;
    QString Caption() const;
    void SetCaption(const QString& Value);
    // The box's distance from the line's top: it stands in the middle of the line.
    int CbbTopMargin() const { return fCbbTop; }
    void FrameResize(QObject* Sender);

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    int fCbbTop = 7;
};
