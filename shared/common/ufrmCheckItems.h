#pragma once

#include "Forms.h"
#include "uBaseTypes.h"

#include <functional>

class TBitBtn;
class TCheckListBox;
class TPanel;
class TStrings;

// How the boxes start: all clear, all ticked, from the caller's bits, or from a flag in each caption
// ("text|+" or "text|1" ticked).
enum TCheckBitOption
{
    chkAllFalse,
    chkAllTrue,
    chkInputBits,
    chkUseCaptions
};

// Tick a subset of items; item i is bit i of the caller's block.
class TfrmCheckItems : public TForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmCheckItems(QObject* AOwner = nullptr);

    // Bits beyond the block's size are not read.
    void AcceptParams(TConstMemBlock CheckedBits, const QString& Title, const QStringList& Captions,
                      TCheckBitOption CheckOption, bool HideCancel);
    // Sets or clears bit i of every item that fits in the block.
    void GetCheckedBits(TMemBlock CheckedBits) const;
    void SetCurIndex(int Value);
    // 0 clears, 1 ticks, a negative value inverts every item.
    void SetValueForAll(int Value);
    void CenterControls();
    // "1: text" or "0: text" per item.
    QString CopyText() const;

    TPanel* pnlActions;
    TBitBtn* bbSetAll;
    TBitBtn* bbClear;
    TBitBtn* bbCopy;
    TCheckListBox* clbItems;
    TPanel* pnlButtons;
    TBitBtn* bbOk;
    TBitBtn* bbCancel;

private:
    void bbSetAllClick(QObject*) { SetValueForAll(1); }
    void bbClearClick(QObject*) { SetValueForAll(0); }
    void bbCopyClick(QObject* Sender);
    void clbItemsDblClick(QObject* Sender);
};

// True on OK, after the bit of every item (within the block) was written.
bool CheckItemsInArray(TMemBlock CheckedBits, const QString& Title, const QStringList& Captions,
                       TCheckBitOption CheckOption, bool HideCancel = false,
                       const std::function<void(QObject*)>& UpdateProc = {});
bool CheckItemsInList(TMemBlock CheckedBits, const QString& Title, TStrings* List, bool HideCancel = false,
                      const std::function<void(QObject*)>& UpdateProc = {});
