#pragma once

// Finding what a settings page shows before its stages are copied: the stage list, the group (tab) it
// sits in, the page of the chosen stage, their indexes and counts and the register template the copy
// works on; and asking which embedded group to copy when one stage page holds several.

#include "uDesignTypes.h"

class QObject;
class TControl;

enum TCopyStageError : int
{
    cseNone = 0,
    cseNoGroupOrStage = 1,
    cseBadGroupOrStage = 2
};

TCopyStageError DefineCopyStageParams(TControl* Parent, TCopyStageParams& Params);
// The group of a stage page holding several embedded groups: DefValue when it names one, else the
// user's choice (negative when cancelled). Takes that group's template and caption.
int SelectCopyStageIndex(TCopyStageParams& Params, int DefValue);

// Control itself when it offers IID, else its nearest ancestor that does, below Parent.
TControl* GetFirstIntfParent(TControl* Control, const char* IID, TControl* Parent);
// The current index and item count of a list (of a tab: of its page parent); false, 0 and 1 otherwise.
bool GetPageIndexAndCount(TControl* Control, int& Index, int& Count);
// The first control offering IID in a depth-first walk from Parent itself, children in order.
TControl* GetFirstNestedIntfControl(TControl* Parent, const char* IID);
TControl* GetFirstNestedRegList(TControl* Parent);
TControl* GetFirstNestedPageHolder(TControl* Parent);
// The active page of the first nested page holder, followed down through nested holders.
TControl* GetActivePageOfNestedHolder(TControl* Parent);
// The deepest active page below the page holder that the first nested register list drives; PrevPage
// receives that holder's active page.
TControl* GetActivePageByRegList(TControl* Parent, TControl*& PrevPage);
TControl* GetActivePageOfLastHolder(TControl* Parent);
// 0: no or one item or no texts; 2: items numbered "Prefix 1" … "Prefix Count"; 1 otherwise.
int GetListEnumType(TControl* List, int Count);
QObject* GetOwnerCompByIntf(TControl* Control, const char* IID);
// The first child of the linked page for a control linked to a page, else Component; only a container.
TControl* DetectGroupControl(QObject* Component);
