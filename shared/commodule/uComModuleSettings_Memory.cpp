// The memory image of the board: the range its checksum groups span, the read through the host
// (with the default image offered in emulation), the save with the group sums, and the write of a
// single control.

#include "uComModuleSettings.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "Format.h"
#include "ExtCtrls.h"
#include "MessageBoxService.h"
#include "StdCtrls.h"
#include "TDataSet.h"
#include "TMemUtils.h"
#include "uLibObjects.h"
#include "uSafeObjects.h"
#include "udmComModule.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <algorithm>
#include <cstring>
#include <limits>

namespace uComModuleSettings_Memory_impl {

int GroupField(TDataSet* DS, const char* Name)
{
    return DS->FieldByName(QString::fromLatin1(Name))->AsInteger();
}

} // namespace uComModuleSettings_Memory_impl

void TfrmComModuleSettings::DetectMinMaxValues()
{
    using namespace uComModuleSettings_Memory_impl;
    int lo = 100000;
    int hi = 0;
    const int groups = fDM->Process_CRC_Groups([&](TDataSet* ds) {
        const int address = GroupField(ds, "Address");
        lo = std::min(lo, address);
        hi = std::max(hi, address + GroupField(ds, "Grp_Size"));
        return true;
    });
    if (groups <= 0) {
        // No group: no range, nothing read or written.
        FMin = FMax = 0;
        return;
    }
    FMin = lo;
    FMax = hi + 2; // the marker and the sum of the last group
}

void TfrmComModuleSettings::EnsureImageSize(int Size)
{
    QByteArray& image = fMemStream->buffer();
    if (image.size() < Size) image.append(QByteArray(Size - image.size(), '\0'));
}

void TfrmComModuleSettings::LoadData(bool InitWithZero)
{
    fAllDataLoaded = false;
    if (InitWithZero || !fMemDataFunc) {
        EnsureImageSize(FMax);
        OnLoadDataComplete(this);
        return;
    }
    if (fIgnoreDataFunc || FMax <= FMin) {
        OnLoadDataComplete(this);
        return;
    }
    // The host grows the image as it reads; one that leaves it short fails the load.
    CallMemFunc(fMemDataFunc, FMin, FMax - FMin, 1, &TfrmComModuleSettings::OnLoadDataComplete);
}

void TfrmComModuleSettings::OnLoadDataComplete(QObject*)
{
    fMemDataFunc = fMemDevDataFunc;
    pnlControls->SetVisible(fIsReady);
    LoadEthData(false);
}

void TfrmComModuleSettings::LoadEthData(bool)
{
    if (fMemStream->buffer().size() < FMax)
        throw Exception(QStringLiteral("LoadEthData: Failed to load data. Probably fields or delimiters are incorrect"));
    fCancelObj = nullptr;
    fWasStopped = false;
    if (SkipEthKeys() || !HasEthernet() || fIgnoreEthernet) {
        CompleteLoadingData();
        return;
    }
    // The table read of a board with a visible table is not part of this dialog yet: the load
    // stops here, as with incomplete table parameters, and the dialog is not ready.
}

void TfrmComModuleSettings::CompleteLoadingData()
{
    ReadDataFromStream();
    ExecuteAllEvents();
    fTrackChanges = true;
    ExecuteAllActions();
    OnInitDataComplete(this);
    DetectBadMacAddress();
    fIsReady = true;
    // Loaded in a running dialog: the controls show now, not only at the next read.
    if (isVisible()) pnlControls->SetVisible(true);
    AddWriteOption(0, false);
    fIgnoreEthernet = !HasEthernet();
    UpdateSaveStatus();
}

void TfrmComModuleSettings::ReadFromDev()
{
    fIgnoreDataFunc = false;
    fIgnoreEthernet = false;
    fTrackChanges = false;
    LoadData(false);
}

int TfrmComModuleSettings::EmulDataFunc(QIODevice* Stream, int Start, int Size, int Option,
                                        const TNotifyEvent& OnCompleteEvent)
{
    if (!fMemDevDataFunc) return 0;
    int r = fMemDevDataFunc(Stream, Start, Size, Option, TNotifyEvent());
    if (r < FMax) {
        if (MessageBox(QStringLiteral("Loaded data are invalid. Would you like to load default data?"),
                       QStringLiteral("Confirm loading default data"), MB_YESNO | MB_ICONQUESTION) != IDYES)
            return r;
        auto* buffer = qobject_cast<QBuffer*>(Stream);
        if (buffer) buffer->buffer().clear();
        Stream->seek(0);
        r = fDM->LoadCustomData(Stream, QStringLiteral("EtherData"), QStringLiteral("ComModule|Params"));
        if (r < FMax) {
            MessageBox(QStringLiteral("There was an error while loading default data"),
                       QStringLiteral("Error with loading default data"), MB_OK | MB_ICONERROR);
            // The image keeps its size: the controls must never read past it.
            if (buffer) EnsureImageSize(FMax);
            return r;
        }
        fMemDevDataFunc(Stream, 0, r, 2, TNotifyEvent());
    }
    if (OnCompleteEvent.Assigned()) OnCompleteEvent(this);
    return r;
}

// --- saving ---

bool TfrmComModuleSettings::CommonDataChanged() const
{
    const QByteArray& image = fMemStream->buffer();
    const qsizetype n = std::min(image.size(), fInitStream.size());
    return std::memcmp(image.constData(), fInitStream.constData(), std::size_t(n)) != 0;
}

void TfrmComModuleSettings::SaveData(bool)
{
    Write_CRC_Sums();
    if (!fMemDataFunc) return;
    if (FMax > FMin && (IsWriteOption(1) || CommonDataChanged()))
        CallMemFunc(fMemDataFunc, FMin, FMax - FMin, 2, &TfrmComModuleSettings::OnSaveDataComplete);
    else
        OnSaveDataComplete(this);
}

void TfrmComModuleSettings::OnSaveDataComplete(QObject*)
{
    // Writing the communication table comes with the table itself; the image alone is done here.
    fProcessDeviceKey = QStringLiteral("DataAreWritten");
    ShowProgressUpdaterStage(3);
    OnSaveDataAllComplete(this);
}

void TfrmComModuleSettings::OnSaveDataAllComplete(QObject*)
{
    AddWriteOption(1, false);
    if (fNeedClose) {
        PostCloseMessage();
        return;
    }
    OnInitDataComplete(this);
    UpdateSaveStatus();
}

void TfrmComModuleSettings::OnInitDataComplete(QObject*)
{
    fInitStream = fMemStream->buffer();
    fEthInitBytes = fEthBytes;
    fMemStream->seek(0);
    InitNotChangedBits();
    btnSave->SetEnabled(false);
    actSaveToDev->setEnabled(false);
    fAllDataLoaded = true;
}

std::uint8_t TfrmComModuleSettings::Write_CRC_Sum(int Offset, int Size)
{
    QByteArray& image = fMemStream->buffer();
    if (Offset < 0 || Size < 0) return 0;
    EnsureImageSize(Offset + Size + 2);
    image[Offset + Size] = char(0x5A);
    std::uint8_t sum = 0;
    for (int i = Offset; i <= Offset + Size; ++i)
        sum = std::uint8_t(sum + std::uint8_t(image[i]));
    image[Offset + Size + 1] = char(sum);
    return sum;
}

void TfrmComModuleSettings::Write_CRC_Sums()
{
    using namespace uComModuleSettings_Memory_impl;
    fDM->Process_CRC_Groups([&](TDataSet* ds) {
        if (GroupField(ds, "NeedCRC")) Write_CRC_Sum(GroupField(ds, "Address"), GroupField(ds, "Grp_Size"));
        return true;
    });
}

std::uint16_t TfrmComModuleSettings::GetMemStreamCRCValue() const
{
    const QByteArray& image = fMemStream->buffer();
    return TMemUtils::CRC16_Of_Data(
        TConstMemBlock(reinterpret_cast<const std::uint8_t*>(image.constData()), std::size_t(image.size())),
        int(image.size()));
}

TControl* TfrmComModuleSettings::CurrentControl() const
{
    // The form's active control is only what was last set; the focus is where the user is.
    QWidget* focus = QApplication::focusWidget();
    if (focus && isAncestorOf(focus))
        for (QObject* o = focus; o && o != this; o = o->parent())
            if (auto* control = qobject_cast<TControl*>(o)) return control;
    return ActiveControl();
}

QObject* TfrmComModuleSettings::FindActiveBaseControl() const
{
    QObject* c = CurrentControl();
    for (; c && c != this; c = c->parent())
        if (fCtlBaseDic.contains(c)) return c;
    return nullptr;
}

void TfrmComModuleSettings::SaveCtlData()
{
    QObject* control = FindActiveBaseControl();
    if (!control) {
        lbl_CRC_Byte->SetText(QStringLiteral("CS: XX"));
        return;
    }
    const TBaseInfoChangeRec rec = fCtlBaseDic.value(control);
    ReadDataFromControlEx(control, rec);
    SetNotChangedBit(rec.ChangeIdx, true);
    fChangedControls.removeAll(QPointer<QObject>(control));
    if (fMemDataFunc && rec.BaseRec.Offset >= 0 && rec.BaseRec.Size > 0) {
        CallMemFunc(fMemDataFunc, rec.BaseRec.Offset, rec.BaseRec.Size, 2,
                    &TfrmComModuleSettings::OnSaveControlDataComplete);
    }
    int address = 0, count = 0;
    // The group's sum is refreshed in the image only: writing it is the next "Save"'s work.
    if (fDM->Find_CRC_Range(rec.BaseRec, address, count))
        lbl_CRC_Byte->SetText(QStringLiteral("CS: %1").arg(int(Write_CRC_Sum(address, count)), 2, 10, QChar(u'0')));
    else
        lbl_CRC_Byte->SetText(QStringLiteral("CS: XX"));
}

void TfrmComModuleSettings::OnSaveControlDataComplete(QObject*)
{
    const bool changed = std::find(fNotChangedBits.cbegin(), fNotChangedBits.cend(), false) != fNotChangedBits.cend();
    btnSave->SetEnabled(changed);
    actSaveToDev->setEnabled(changed);
}

// --- status and progress ---

void TfrmComModuleSettings::ShowProgressUpdaterStage(int Stage)
{
    switch (Stage) {
    case 0:
        SetStatusText(1, LangText(fProcessDeviceKey + QStringLiteral("\\Message")));
        btnSave->SetEnabled(false);
        actSaveToDev->setEnabled(false);
        btnClose->SetEnabled(false);
        break;
    case 2:
        fIgnoreEthernet = false;
        btnClose->SetEnabled(true);
        SetStatusText(1, Format(LangText(fDeviceTimeKey + QStringLiteral("\\Message")),
                                {fProgress->ElapsedTime(true)}));
        break;
    case 3:
        OnInitDataComplete(this);
        fIgnoreEthernet = false;
        btnClose->SetEnabled(true);
        SetStatusText(1, LangText(fProcessDeviceKey + QStringLiteral("\\Message")));
        break;
    default:
        break;
    }
    fWasStopped = false;
}

void TfrmComModuleSettings::EthDataProgressEvent(int Value)
{
    fWasStopped = false;
    fProgress->UpdateProgress(Value);
}
