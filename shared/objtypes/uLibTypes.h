#pragma once

// The relays' packed time-stamp records with their conversions, small records shared by pages, forms and
// register-bound controls, and the interfaces by which they find each other.

#include "DateUtils.h"
#include "SysUtils.h"
#include "uSimpleTypes.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <array>
#include <cstdint>
#include <functional>

#include <QtPlugin>

class QIODevice;
class QObject;
class TControl;
class TStrings;
class TWinControl;
struct TNotifyEvent;

// --- date-time records ---

#pragma pack(push, 1)

struct TSysDateRec
{
    std::uint16_t Year = 0;
    std::uint16_t Month = 0;
    std::uint16_t Day = 0;

    void AcceptDateTime(TDateTime value);
};

struct TSysTimeRec
{
    std::uint16_t Hour = 0;
    std::uint16_t Minute = 0;
    std::uint16_t Second = 0;
    std::uint16_t mSecond = 0;

    void AcceptDateTime(TDateTime value);
};

struct TSysDateTimeRec
{
    TSysDateRec ADate;
    TSysTimeRec ATime;

    void AcceptDateTime(TDateTime value);
    // Raises "Failed to convert data to TDateTime" when a field is out of range.
    TDateTime ConvertToDateTime() const;
};

// The date half of a relay time stamp: the year counts from 2000.
struct TDateRec
{
    std::uint8_t Year = 0; // years since 2000
    std::uint8_t Month = 0;
    std::uint8_t Day = 0;

    void AcceptDateTime(TDateTime value);
};

// The time half; as received from the device the milliseconds' high byte comes first.
struct TTimeRec
{
    std::uint8_t Hour = 0;
    std::uint8_t Minute = 0;
    std::uint8_t Second = 0;
    std::uint16_t mSecond = 0;

    // Stores the milliseconds in host order (low byte first).
    void AcceptDateTime(TDateTime value);
    // With zero the milliseconds become 0; without, the two bytes are swapped from device to host order.
    // A record is corrected once, right after it was copied from the device data: a second call swaps back.
    void CorrectMilliSecond(bool zero);
};

// The relay's 8-byte time stamp: year - 2000, month, day, hour, minute, second, milliseconds (high byte
// first).
struct TDateTimeRec
{
    TDateRec ADate;
    TTimeRec ATime;

    // Copies the 8 bytes at offset of a device buffer; false (record unchanged) when they do not all lie
    // inside it.
    bool ReadFrom(TConstMemBlock data, std::size_t offset);

    void AcceptDateTime(TDateTime value);
    void AcceptDateAndTime(TDateTime date, TDateTime time);
    void SetDateTimeRec(const TDateTimeRec& source, bool zero);
    // True and the value for 2000 + year .. milliseconds when every field is in range.
    bool TryConvertToDateTime(TDateTime& value) const;
    // To the minute (seconds and milliseconds taken as 0). Raises "Failed to convert data to TDateTime for:
    // dd.mm.yyyy hh:nn" when a field is out of range.
    TDateTime ConvertToDateTime() const;
    TDateTime ConvertCorrectedDateTime(bool zero);
    // The conversion of every device time stamp: corrects the milliseconds in place, then converts.
    bool TryConvertCorrectedDateTime(bool zero, TDateTime& value);
};
using PDateTimeRec = TDateTimeRec*;

struct TSpecSN_Info_Rec
{
    std::array<std::uint8_t, 16> Spec{};
    std::array<std::uint8_t, 8> SN{};
};

#pragma pack(pop)

static_assert(sizeof(TSysDateRec) == 6);
static_assert(sizeof(TSysTimeRec) == 8);
static_assert(sizeof(TSysDateTimeRec) == 14);
static_assert(sizeof(TDateRec) == 3);
static_assert(sizeof(TTimeRec) == 5);
static_assert(sizeof(TDateTimeRec) == 8);
static_assert(sizeof(TSpecSN_Info_Rec) == 24);

// --- other records ---

// The key of a control's event: control name, "@", event name.
struct TControlEventRec
{
    QString Evt;

    static TControlEventRec Create(const QObject* control, const QString& eventName);
};

struct TControlReplyRec
{
    TStrings* List = nullptr; // not owned
    QString Param;
    bool DoLoad = false;

    static TControlReplyRec Create(TStrings* list, const QString& param, bool doLoad);
};

struct TDateSizeRec
{
    TDateTime fDate = 0;
    std::int32_t fSize = 0;
    std::uint32_t fCRC = 0;
};

struct TBaseInfoChangeRec
{
    TBaseInfoRec BaseRec;
    std::int32_t ChangeIdx = 0;
};

struct TCpuDataRec
{
    QString BitPath;
    QString BitName;
    std::int32_t Offset = 0;
    std::int32_t BitNum = 0;
    std::int32_t Size = 0;
};

// The size-and-offset record of the memory reader. Kept in a namespace of its own: the page framework's
// named-buffer record owns the global name TDataSizeRec.
namespace MemReader {
struct TDataSizeRec
{
    std::int32_t Size = 0;
    std::int32_t Offset = 0;
};
} // namespace MemReader

// Slope and offset of one analog channel.
struct TAICalibRec
{
    double c1 = 0;
    double c0 = 0;
};
using PAICalibRec = TAICalibRec*;

struct TDateTimeIndexRec
{
    TDateTime DT = 0;
    std::int32_t Index = 0;
};
using TOscilTimeTagRec = TDateTimeIndexRec;


using TScaleCoefArray = std::array<double, 9>;
using PScaleCoefArray = TScaleCoefArray*;
using TAICalibRecArray = std::array<TAICalibRec, 9>;
using PAICalibRecArray = TAICalibRecArray*;
using TAICalibRecDynArray = QList<TAICalibRec>;
using TDateTimeIndexRecArray = QList<TDateTimeIndexRec>;
using TOscilTimeTagRecArray = QList<TOscilTimeTagRec>;
using TLongRecArray = QList<TLongRec>;

// --- enumerations ---

// The conversion kinds of frames from form text. Scoped, because the register feature groups have a
// cftNone of their own.
enum class TConvertToFrameType : std::uint8_t
{
    cftNone,
    cftForm,
    cftObject,
    cftFrame,
    cftBadInit,
    cftChildren
};

// --- callback types ---

using TSaveVarByKeyFunc =
    std::function<int(const QVariant& Value, const QString& Key, const QString& FieldName)>;
using TGetCompByHashFunc = std::function<QObject*(int Hash)>;
using TGetHashByCompFunc = std::function<int(QObject* Component)>;
// Asked before a page holder changes its page; leaving AllowChange false keeps the page.
using TTabChangingEvent = std::function<void(QObject* Sender, bool& AllowChange)>;
using TGetNotifyEventProc = std::function<TNotifyEvent(const QString& Key)>;
// Reads or writes device memory through the host: options 1 read, 2 write, 4 communication-table area, 8
// long transfer with progress; the completion event is told when the transfer ends.
using THandleMemDataOptionFunc = std::function<int(QIODevice* Stream, int Start, int Size, int Option,
                                                   const TNotifyEvent& OnCompleteEvent)>;
using THandleMemDataRWFunc = THandleMemDataFunc;

// --- interfaces by which pages, forms and register-bound controls find each other ---
// Each is identified by its GUID text across libraries and asked for with qobject_cast.

class IActiveAware
{
public:
    virtual ~IActiveAware() = default;
    virtual bool GetActive() = 0;
    virtual void SetActive(bool Value) = 0;
};

class ICtlParentAware
{
public:
    virtual ~ICtlParentAware() = default;
    // The control that receives the content.
    virtual TWinControl* GetCtlParent() = 0;
};

// Marker: the page designer drops no controls on it.
class IDontAcceptControls
{
public:
    virtual ~IDontAcceptControls() = default;
};

// Marker: a page of a page holder.
class IPageItem
{
public:
    virtual ~IPageItem() = default;
};

class IExposePageEvents
{
public:
    virtual ~IExposePageEvents() = default;
    virtual void CopyPageChangeEvents(TNotifyEvent& ChangeEvent, TTabChangingEvent& ChangingEvent) = 0;
};

class IPageChangeEvents
{
public:
    virtual ~IPageChangeEvents() = default;
    virtual void SetPageChangeEvent(const TNotifyEvent& Event) = 0;
    virtual void SetPageChangingEvent(const TTabChangingEvent& Event) = 0;
};

class IMultiLine
{
public:
    virtual ~IMultiLine() = default;
    // Negative: reads the setting; 0 switches several rows of tabs off, positive on; answers the setting.
    virtual bool GetSetMultiLine(std::int8_t Value) = 0;
};

class IChildControl
{
public:
    virtual ~IChildControl() = default;
    virtual TControl* GetChildControl() = 0;
};

class IPageHolder : public IPageChangeEvents
{
public:
    virtual TControl* GetActivePage() = 0;
    virtual bool SetActiveIndex(int Index) = 0;
    virtual TControl* GetPageByIndex(int Index) = 0;
    virtual int GetPageCount() = 0;
};

class IPagerOperation
{
public:
    virtual ~IPagerOperation() = default;
    virtual void UpdateChildPagers(int Option) = 0;
    // Option 0 removes the control, 1 appends it when not present.
    virtual void AddRemoveChildPager(TControl* Control, int Option) = 0;
    virtual void UpdateChildListers(int Option) = 0;
    virtual void AddRemoveChildLister(TControl* Control, int Option) = 0;
    virtual TControl* GetParentPage() = 0;
    virtual void SetParentPage(TControl* Value) = 0;
};

class IUpdateTreeGridCells
{
public:
    virtual ~IUpdateTreeGridCells() = default;
    virtual void UpdateTreeGridCells() = 0;
};

class IPageGridInterface
{
public:
    virtual ~IPageGridInterface() = default;
    virtual void UpdateCellValues(TUpdateCellValueTypes UpdateTypes) = 0;
    virtual QString GetRawData() = 0;
    // False when there is nothing to spread over (a single data column).
    virtual bool SpreadCurrentValue() = 0;
};

class IPropsOfControlsInterface
{
public:
    virtual ~IPropsOfControlsInterface() = default;
    virtual void ReadPropsOfControls() = 0;
    virtual void WritePropsOfControls() = 0;
};

class IRequestable
{
public:
    virtual ~IRequestable() = default;
    virtual void AcceptRequestCallBack(const TNotifyEvent& Event) = 0;
};

class IReadOnlyData
{
public:
    virtual ~IReadOnlyData() = default;
    virtual bool DataIsReadOnly() = 0;
};

class IQueueItem
{
public:
    virtual ~IQueueItem() = default;
    // The follow-up event fired each time a reading completes.
    virtual void SetNextEvent(const TNotifyEvent& Event) = 0;
};

class ILogFrame
{
public:
    virtual ~ILogFrame() = default;
    virtual void ClearItems() = 0;
    virtual void RefreshItems() = 0;
};

class IPartialDivision
{
public:
    virtual ~IPartialDivision() = default;
    virtual void SetPercentDivision(int Value) = 0;
    virtual void SetPixelDivision(int Value) = 0;
};

class ITitleAdjustable
{
public:
    virtual ~ITitleAdjustable() = default;
    virtual void AdjustTitle() = 0;
};

class ICompListHolder
{
public:
    virtual ~ICompListHolder() = default;
    // Adds the component under Hash unless the hash is present; answers whether it was added.
    virtual bool PutCompAndHash(int Hash, QObject* Component) = 0;
    virtual bool GetCompByHash(int Hash, QObject*& Component) = 0;
    virtual void ClearCompList() = 0;
};

class ICompKeyList
{
public:
    virtual ~ICompKeyList() = default;
    virtual void SetCompKeysWithOption(TStrings* List, int Option) = 0;
};

class IFormKeyList
{
public:
    virtual ~IFormKeyList() = default;
    virtual void AcceptFormKey(TWinControl* AParent, const QString& FormKey) = 0;
};

class IParentKeyList
{
public:
    virtual ~IParentKeyList() = default;
    virtual void AcceptParentKey(TWinControl* AParent, int Key) = 0;
};

class IHashControl
{
public:
    virtual ~IHashControl() = default;
    // The link ID of a register page control within its page; 0 for none.
    virtual int GetHashID() = 0;
};

class IRemovePriority
{
public:
    virtual ~IRemovePriority() = default;
    virtual int GetRemovePriority() = 0;
};

#define IActiveAware_iid "{123B45E4-C793-4855-AABD-B415F55AFC44}"
#define ICtlParentAware_iid "{031ADBD6-AAF1-4E40-8563-7C750C7A4EB6}"
#define IDontAcceptControls_iid "{F03861EA-C808-4834-9DC9-4ADCEF71CDBC}"
#define IPageItem_iid "{815B62B0-A71B-40ED-BB42-535BE3E24165}"
#define IExposePageEvents_iid "{BD3B8D1F-BB15-4C97-91E8-0E2411C424FD}"
#define IPageChangeEvents_iid "{EA4BB372-6F85-4631-9E33-7FFFE7DD5171}"
#define IMultiLine_iid "{CA2D053D-2E00-4022-A5BE-EE67C61E0152}"
#define IChildControl_iid "{F92E3E8C-0998-4518-B788-C74DE78B9CCF}"
#define IPageHolder_iid "{743B6EED-25B5-49D8-93E7-AFFFA05FD407}"
#define IPagerOperation_iid "{65630B3C-30CD-4DF1-8F3E-8FCAB5259E5C}"
#define IUpdateTreeGridCells_iid "{058C4350-7440-4775-BA11-B72DBA18FA24}"
#define IPageGridInterface_iid "{80AC4B7E-F0B7-49DA-AF49-D33F63DF4811}"
#define IPropsOfControlsInterface_iid "{2CC56BF8-3776-495D-BAF7-3BC54560A620}"
#define IRequestable_iid "{1814E1BB-D8E1-41CF-953A-95EC9F8ECDB2}"
#define IReadOnlyData_iid "{5CBD70DB-E8D0-4C3B-846A-86D95CC7CFB5}"
#define IQueueItem_iid "{1B5B52CE-ACAE-4545-ACA2-7A33633139CF}"
#define ILogFrame_iid "{58434503-CD81-4846-8A4D-E5F9089D2C4D}"
#define IPartialDivision_iid "{CBD8A631-C139-4A24-8B8F-AE827451C409}"
#define ITitleAdjustable_iid "{E4EC8DE7-1F13-4D38-A86F-FBB9B1ACBBB6}"
#define ICompListHolder_iid "{5BF17A71-E0F3-4EC1-A6F7-07743F572BE3}"
#define ICompKeyList_iid "{3CD70A9A-0AAD-4CC8-A4DD-DF525483114C}"
#define IFormKeyList_iid "{E32329FA-E816-47EB-85D1-2D11C9605337}"
#define IParentKeyList_iid "{0B36E1F8-C329-4F3B-9FB2-608BCB115C5E}"
#define IHashControl_iid "{4F94D905-3F0E-4A61-8CC6-7B5042F78D9F}"
#define IRemovePriority_iid "{4EC4D3F5-2A46-43BB-AA53-350C4A2184F4}"

Q_DECLARE_INTERFACE(IActiveAware, IActiveAware_iid)
Q_DECLARE_INTERFACE(ICtlParentAware, ICtlParentAware_iid)
Q_DECLARE_INTERFACE(IDontAcceptControls, IDontAcceptControls_iid)
Q_DECLARE_INTERFACE(IPageItem, IPageItem_iid)
Q_DECLARE_INTERFACE(IExposePageEvents, IExposePageEvents_iid)
Q_DECLARE_INTERFACE(IPageChangeEvents, IPageChangeEvents_iid)
Q_DECLARE_INTERFACE(IMultiLine, IMultiLine_iid)
Q_DECLARE_INTERFACE(IChildControl, IChildControl_iid)
Q_DECLARE_INTERFACE(IPageHolder, IPageHolder_iid)
Q_DECLARE_INTERFACE(IPagerOperation, IPagerOperation_iid)
Q_DECLARE_INTERFACE(IUpdateTreeGridCells, IUpdateTreeGridCells_iid)
Q_DECLARE_INTERFACE(IPageGridInterface, IPageGridInterface_iid)
Q_DECLARE_INTERFACE(IPropsOfControlsInterface, IPropsOfControlsInterface_iid)
Q_DECLARE_INTERFACE(IRequestable, IRequestable_iid)
Q_DECLARE_INTERFACE(IReadOnlyData, IReadOnlyData_iid)
Q_DECLARE_INTERFACE(IQueueItem, IQueueItem_iid)
Q_DECLARE_INTERFACE(ILogFrame, ILogFrame_iid)
Q_DECLARE_INTERFACE(IPartialDivision, IPartialDivision_iid)
Q_DECLARE_INTERFACE(ITitleAdjustable, ITitleAdjustable_iid)
Q_DECLARE_INTERFACE(ICompListHolder, ICompListHolder_iid)
Q_DECLARE_INTERFACE(ICompKeyList, ICompKeyList_iid)
Q_DECLARE_INTERFACE(IFormKeyList, IFormKeyList_iid)
Q_DECLARE_INTERFACE(IParentKeyList, IParentKeyList_iid)
Q_DECLARE_INTERFACE(IHashControl, IHashControl_iid)
Q_DECLARE_INTERFACE(IRemovePriority, IRemovePriority_iid)
