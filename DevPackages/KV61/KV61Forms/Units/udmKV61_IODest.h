#pragma once

// The assignment lists of the channel tiles of a status window: one read-only rich edit laid over each
// tile, showing what is assigned to that channel (active entries bold, the others italic).

#include "Controls.h"
#include "Events.h"
#include "uIO.h"

#include <QPointer>
#include <functional>

class TKV61Common_Info;
class TMBLetter;
class TRichEdit;
class TStrings;
class TWinControl;

using TLetterReadProc = std::function<void(TMBLetter* Sender)>;
using TRegNamesProc = std::function<void(TStrings* RegNames)>;

class TdmKV61_IODest : public TdmIODestonation
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TdmKV61_IODest(QObject* AOwner = nullptr);

    // Binds the assignment registers to the device (RegNamesProc names them) and keeps IOCount value
    // lists; OnReadAllRegs, when given, replaces the default completion.
    void InitIODest(TKV61Common_Info* Info, const TLetterReadProc& OnReadAllRegs, const TRegNamesProc& RegNamesProc,
                    int IOCount);
    virtual void InitIODest(TKV61Common_Info* Info);

    void SetIOParent(TWinControl* AParent);
    // One hidden edit "lst" + tile name + i in each child tile i (from 1) of AParent, with the events.
    void SetIOParentAndCreateEdits(TWinControl* AParent, const TNotifyEvent& On_MouseEnter,
                                   const TNotifyEvent& On_MouseLeave, const TNotifyEvent& On_DblClick,
                                   const TMouseEvent& On_MouseUp);
    TWinControl* IOParent() const { return fParent.data(); }
    TKV61Common_Info* Info() const { return fInfo.data(); }

    // The edit in child Index of the parent; with Check an index outside the children gives nullptr.
    virtual TRichEdit* GetShowDestControl(int Index, bool Check);
    // Children From..To (-1: the last) show value lists ListStart.. and become visible.
    void ShowDestinations(int From, int To, int ListStart);
    void ShowDestinationsEx(int From, int To, TWinControl* Parent, int ListStart);

    // Appends Value (bold when its flag is set, else italic) and "," when WithComma; without a value the
    // no-assignment text in the normal style.
    virtual void AddIODestValue(TRichEdit* Edit, const TIOValue* Value, bool WithComma);
    virtual void ReadAllDestRegs() {}
    virtual void ReadAllRegsEvent(TMBLetter* Letter);

private:
    QPointer<TWinControl> fParent;
    QPointer<TKV61Common_Info> fInfo;
};
