// What the user changed: each change is written into the image at once and compared with the image
// as last read or written; the write flags say what waits to be written to the board.

#include "uComModuleSettings.h"

#include "ComCtrls.h"
#include "StdCtrls.h"
#include "uCheckGroupPanel.h"
#include "uSimpleCheckList.h"

#include <QAction>
#include <algorithm>
#include <cstring>

// A control's notification runs through UpdateChangeCount, which has the control's bytes written
// and compared, and the verdict lands in two places: a mark under the record's ChangeIdx and the
// list of changed controls. The marks are inverted, true meaning unchanged, and they are sized
// here from fCtlBaseDic. Check lists behind a group box or button take a path of their own that
// handles them together. A false mark sets write option 1, and UpdateSaveStatus turns the combined
// options into the state of the save button and action.
void TfrmComModuleSettings::InitNotChangedBits()
{
    fNotChangedBits.assign(std::size_t(fCtlBaseDic.size()), true);
    fChangedControls.clear();
}

void TfrmComModuleSettings::SetNotChangedBit(int Index, bool Value)
{
    // A negative index belongs to a record without a mark; IsControlChanged reports such a control
    // as unchanged.
    if (Index < 0) return;
    // Records registered after building (the MAC check registers some) extend the marks.
    if (std::size_t(Index) >= fNotChangedBits.size()) fNotChangedBits.resize(std::size_t(Index) + 1, true);
    fNotChangedBits[std::size_t(Index)] = Value;
}

bool TfrmComModuleSettings::IsControlChanged(const QObject* Control) const
{
    const auto it = fCtlBaseDic.constFind(Control);
    if (it == fCtlBaseDic.constEnd() || it->ChangeIdx < 0) return false;
    const auto idx = std::size_t(it->ChangeIdx);
    // An index past the end has no mark yet and counts as unchanged, the same value
    // SetNotChangedBit fills in when it grows the vector.
    return idx < fNotChangedBits.size() && !fNotChangedBits[idx];
}

void TfrmComModuleSettings::ControlChanged(QObject* Sender)
{
    UpdateChangeCount(Sender);
}

void TfrmComModuleSettings::UpdateChangeCount(QObject* Sender)
{
    if (!fTrackChanges || fDestroying || !Sender) return;
    if (qobject_cast<TGroupCheckBox*>(Sender) || qobject_cast<TGroupCheckButton*>(Sender)) {
        CollectGroupCheckBoxChanges(Sender);
    } else {
        bool changed = false;
        ControlDataChanged(Sender, changed);
    }
    // Looks through all marks, not just the sender's, so a change made earlier in another control
    // also sets the option.
    if (std::find(fNotChangedBits.cbegin(), fNotChangedBits.cend(), false) != fNotChangedBits.cend())
        AddWriteOption(1, true);
    UpdateSaveStatus();
}

void TfrmComModuleSettings::WriteControlGroupToStream(QObject* Control)
{
    // A control without a memory name, or whose name has no group, is written alone.
    const QString name = fCtlMapNameDic.value(Control);
    const auto group = name.isEmpty() ? fMapNameCtlDic.constEnd() : fMapNameCtlDic.constFind(name);
    if (group == fMapNameCtlDic.constEnd() || group->isEmpty()) {
        ReadDataFromControlEx(Control, fCtlBaseDic.value(Control));
        return;
    }
    // Controls sharing a memory name share its bytes: all of them go in, so none is lost.
    for (const QPointer<QObject>& c : *group)
        if (c && fCtlBaseDic.contains(c)) ReadDataFromControlEx(c, fCtlBaseDic.value(c));
}

// True means the bytes differ. Offsets are added as 64-bit values, so the sum of two ints cannot
// overflow before the bounds are tested.
bool TfrmComModuleSettings::CompareControlBytes(QObject* Control, const TBaseInfoChangeRec& Rec) const
{
    const qint64 offset = Rec.BaseRec.Offset;
    const qint64 size = Rec.BaseRec.Size;
    if (offset < 0 || size <= 0) return false;
    const auto* list = qobject_cast<const TSimpleCheckList*>(Control);
    // Lists on the memory table keep their bytes in fEthBytes, with a separate initial copy, so
    // the image is not consulted for them.
    if (list && list->UseMemTable()) {
        if (offset + size > TEthGenRndBytes::Size()) return false;
        return std::memcmp(fEthBytes.Data() + offset, fEthInitBytes.Data() + offset, std::size_t(size)) != 0;
    }
    const QByteArray& image = fMemStream->buffer();
    const bool inImage = offset + size <= image.size();
    const bool inInit = offset + size <= fInitStream.size();
    // A range that fits only one side counts as changed. With offset 88 and size 4, an image of
    // 100 bytes and an initial copy of 90, the end at 92 fits only the image, giving true; if it
    // fits neither, the result is false.
    if (!inImage || !inInit) return inImage != inInit;
    return std::memcmp(image.constData() + offset, fInitStream.constData() + offset, std::size_t(size)) != 0;
}

int TfrmComModuleSettings::ControlDataChanged(QObject* Control, bool& Changed)
{
    Changed = false;
    const auto it = fCtlBaseDic.constFind(Control);
    if (it == fCtlBaseDic.constEnd()) return -1;
    // Copied, so the comparison does not depend on the iterator staying valid across the write.
    const TBaseInfoChangeRec rec = *it;
    WriteControlGroupToStream(Control);
    Changed = CompareControlBytes(Control, rec);
    if (Changed) fChangedControls.append(Control);
    else fChangedControls.removeOne(QPointer<QObject>(Control));
    SetNotChangedBit(rec.ChangeIdx, !Changed);
    return rec.ChangeIdx;
}

void TfrmComModuleSettings::CollectGroupCheckBoxChanges(QObject* Sender)
{
    QList<QPointer<QObject>> lists;
    const auto collect = [&lists](QObject* List) { lists << List; };
    if (auto* box = qobject_cast<TGroupCheckBox*>(Sender)) box->EnumCheckLists(collect);
    else if (auto* button = qobject_cast<TGroupCheckButton*>(Sender)) button->EnumCheckLists(collect);
    // All lists go into the image before any is compared: lists may share bytes.
    for (const QPointer<QObject>& list : lists)
        if (list && fCtlBaseDic.contains(list)) ReadDataFromControlEx(list, fCtlBaseDic.value(list));
    for (const QPointer<QObject>& list : lists) {
        if (!list || !fCtlBaseDic.contains(list)) continue;
        const TBaseInfoChangeRec rec = fCtlBaseDic.value(list);
        const bool changed = CompareControlBytes(list, rec);
        if (changed) fChangedControls.append(list);
        else fChangedControls.removeOne(list);
        SetNotChangedBit(rec.ChangeIdx, !changed);
    }
}

void TfrmComModuleSettings::AddWriteOption(int Option, bool AddOper)
{
    // Option -1 clears everything unconditionally, 0 clears unless the data came from a file, and
    // other values are bit masks: with flags 3, removing option 2 leaves 1.
    if (Option == -1) {
        fWriteFlags = 0;
        return;
    }
    if (Option == 0) {
        // Data from a file wait to be written whatever else happens.
        if (!fIgnoreDataFunc) fWriteFlags = 0;
        return;
    }
    if (AddOper) fWriteFlags |= Option;
    else fWriteFlags &= ~Option;
}

bool TfrmComModuleSettings::IsWriteOption(int Option) const
{
    return Option == 0 ? fWriteFlags != 0 : (fWriteFlags & Option) != 0;
}

void TfrmComModuleSettings::UpdateSaveStatus()
{
    if (IsWriteOption(0)) {
        // The status text is set only when the button goes from disabled to enabled, so further
        // changes do not set it again.
        if (!btnSave->Enabled()) {
            btnSave->SetEnabled(true);
            actSaveToDev->setEnabled(true);
            SetStatusText(1, LangText(QStringLiteral("DataAreChanged\\Message")));
        }
        return;
    }
    btnSave->SetEnabled(false);
    actSaveToDev->setEnabled(false);
}
