// Services that act on the register grid in focus: its raw data and register names, the page write with
// its CRC (after waiting for an edit status that allows it), raw memory reads, the CRC display, and the
// window commands around grids (line colour, spread, clock, database tree, caption collection).

#include "KV61RT/MainForm.h"

#include "ComCtrls.h"
#include "ExceptionGuard.h"
#include "KV61RT/DateTimeEditor.h"
#include "KV61RT/Dev.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/DB/Global.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Forms/Pages/Grids.h"
#include "KV61RT/Forms/TextViewer.h"
#include "KV61RT/Forms/Trees/Big.h"
#include "KV61RT/Lib/Cnst.h"
#include "KV61RT/Lib/DB/Tree.h"
#include "KV61RT/Lib/Procs.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/VclProcs.h"
#include "KV61RT/NamedReply.h"
#include "KV61RT/uCtlExtraTools.h"
#include "KeyState.h"
#include "Menus.h"
#include "TStringUtils.h"
#include "TStrings.h"
#include "uCustomProcs.h"
#include "uKVLib.h"
#include "uLibTypes.h"
#include "uModBusDict.h"

#include <QApplication>
#include <QColorDialog>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QShortcut>
#include <QTimer>

namespace KV61RT {

namespace Forms_GridServices_impl {


qint64 MonotonicMs()
{
    static QElapsedTimer timer;
    if (!timer.isValid()) timer.start();
    return timer.elapsed();
}

quint8 FuncOf(const TModBusDict* Dict, const QString& Name)
{
    const TBytes req = Dict ? Dict->Command(Name).Request : TBytes();
    return req.isEmpty() ? 0 : quint8(req.at(0));
}

bool StartsWithTranslatable(const QString& Text)
{
    if (Text.isEmpty()) return false;
    const QChar c = Text.at(0);
    if (c == u'&' || c == u'-' || c == u'.' || c.isDigit()) return false;
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z')) return false;
    return true;
}

const char* const ComponentTemplate =
    "Name;Type;LinkID;Template;@?;@?;@?;@?;Caption;Items;@Cells=7;@Index=7;@Dest=8";
const char* const MenuTemplate = "Name;Type;LinkID;Template;Caption;Title";

} // namespace Forms_GridServices_impl

// --- the grid in focus ---

TWinControl* TKV61RT_MainForm::GetActivePager() const
{
    return fPMain ? qobject_cast<TWinControl*>(GetActivePageHolder(fPMain)) : nullptr;
}

TWinControl* TKV61RT_MainForm::GetActiveTabPage() const
{
    TWinControl* pager = GetActivePager();
    return pager ? qobject_cast<TWinControl*>(GetCurrentPage(pager)) : nullptr;
}

TfrmTreeBig* TKV61RT_MainForm::GetActiveGridParent() const
{
    TWinControl* page = GetActiveTabPage();
    return page ? page->findChild<TfrmTreeBig*>() : nullptr;
}

TfrmPage_Grid* TKV61RT_MainForm::GetActiveGridControlEx(bool ShowError) const
{
    TfrmTreeBig* tree = GetActiveGridParent();
    auto* grid = tree
                     ? qobject_cast<TfrmPage_Grid*>(tree->GetControlByClass(&TfrmPage_Grid::staticMetaObject))
                     : nullptr;
    if (!grid && ShowError)
        ShowErrorDialog(QStringLiteral("GetActiveGridControl"),
                        QStringLiteral("Failed to find active grid control"));
    return grid;
}

const quint8* TKV61RT_MainForm::GetPageOffsetAndSize(int& Offset, int& Size) const
{
    Offset = 0;
    Size = 0;
    TfrmPage_Grid* grid = GetActiveGridControl();
    if (!grid) return nullptr;
    int lo = 0, hi = 0;
    const quint8* data = grid->GetMinMaxOffset(lo, hi, false);
    if (!data || hi <= lo) return nullptr;
    Offset = lo;
    Size = hi - lo;
    return data;
}

bool TKV61RT_MainForm::GetRawDataAddrAndSize(int& Address, int& Size)
{
    TfrmPage_Grid* grid = GetActiveGridControl();
    return grid && grid->GetRawDataAddrAndSize(Address, Size, nullptr);
}

int TKV61RT_MainForm::Auto_Detect_CRC_Type() const
{
    int offset = 0, size = 0;
    if (!GetPageOffsetAndSize(offset, size)) return -1;
    return Detect_CRC_Type(offset, size);
}

// --- views ---

bool TKV61RT_MainForm::GetRegNames(const QStringList& Lines, const QString& Source)
{
    TfrmPage_Grid* grid = GetActiveGridControl();
    TCluster* c = grid ? Cluster(grid->ClusterName()) : nullptr;
    if (!c) {
        ShowErrorDialog(QStringLiteral("GetRegNames"),
                        QStringLiteral("GetRegNames: Failed to find active grid control"));
        return false;
    }
    TStringList source, names;
    QStringList sections;
    for (const QString& line : SplitIniSections(Lines, sections).value(c->objectName()))
        source.Add(line);
    c->ConvertVarNames(source, names);
    TextViewer::ShowTextViewer(this, &names, QString(), QStringLiteral("RegNames from List: ") + Source);
    return true;
}

bool TKV61RT_MainForm::ShowStepDownStructure()
{
    TfrmPage_Grid* grid = GetActiveGridControl();
    if (!grid) {
        ShowErrorDialog(QStringLiteral("ShowStepDownStructure"),
                        QStringLiteral("Failed to Show StepDown Structure"));
        return false;
    }
    TextViewer::ShowTextViewer(this, nullptr, GetControlStepDownString(grid, QStringLiteral("\r\n")),
                               QStringLiteral("Show StepDown Structure"));
    return true;
}

bool TKV61RT_MainForm::ShowActiveControlInfo()
{
    QObject* control = LastActiveControl.data();
    if (!qobject_cast<IHashControl*>(control)) control = QApplication::focusWidget();
    while (control && !qobject_cast<IHashControl*>(control))
        control = control->parent();
    auto* hash = qobject_cast<IHashControl*>(control);
    if (!hash || !isAncestorOf(qobject_cast<QWidget*>(control))) return false;
    // The control's link identifier stands in for it: no address is shown.
    const QString id = QString::number(quint32(hash->GetHashID()), 16).toUpper().rightJustified(8, u'0');
    TextViewer::ShowTextViewer(this, nullptr,
                               QStringLiteral("Name=%1 ; LinkID=$%2").arg(control->objectName(), id),
                               QStringLiteral("Active Control Info"));
    return true;
}

void TKV61RT_MainForm::GetRawData()
{
    if (ShowActiveControlInfo()) return;
    TfrmPage_Grid* grid = GetActiveGridControl();
    if (!grid) {
        ShowInfoDialog(QStringLiteral("Get Raw Data"), QStringLiteral("Raw data not found"));
        return;
    }
    const QString raw = grid->GetRawData();
    const QStringList parts = raw.split(u'|');
    QString text;
    if (parts.size() == 3)
        text = QStringLiteral("RegName = %1\r\nCaptionName = %2\r\nValue = %3")
                   .arg(parts[0], parts[1], parts[2]);
    else
        text = QStringLiteral("Value = ") + raw;
    TextViewer::ShowTextViewer(this, nullptr, text, QStringLiteral("Get Raw Data"));
}

int TKV61RT_MainForm::EditGridCaptions()
{
    TfrmPage_Grid* grid = GetActiveGridControl();
    if (!grid) return 0;
    const int changed = grid->EditGridCaptions(QStringLiteral("Ru"));
    if (changed > 0)
        ShowInfoDialog(QStringLiteral("Edit Grid Captions"),
                       QString::asprintf("%d captions were changed", changed));
    return changed;
}

void TKV61RT_MainForm::Show_CRC_Value()
{
    const int type = Auto_Detect_CRC_Type();
    if (type < 0) {
        ShowErrorDialog(QStringLiteral("Show_CRC_Value"), QStringLiteral("Failed to auto-detect CRC Type"));
        return;
    }
    int stored = 0;
    const int real = Calc_CRC_Value(type, &stored);
    // Both words as their two bytes in the order the relay's memory holds them.
    const QString text = QStringLiteral("MemCRC: %1 | RealCRC: %2")
                             .arg(TStringUtils::BytesToHexDelim(CRCWordBytes(stored)),
                                  TStringUtils::BytesToHexDelim(CRCWordBytes(real)));
    TextViewer::ShowTextViewer(this, nullptr, text,
                               QStringLiteral("Show CRC Value - ") +
                                   (type == 0 ? QStringLiteral("AI") : QStringLiteral("Full")));
}

// --- raw memory ---

void TKV61RT_MainForm::ReadCustomData()
{
    using namespace Forms_GridServices_impl;
    TCluster* ust = Cluster(QStringLiteral("MapSetingsB_UST"));
    TfrmPage_Grid* grid = GetActiveGridControl();
    if (!ust || !grid || !fModBusDict) return;
    int address = int(ust->Adres), size = 1;
    grid->GetRawDataAddrAndSize(address, size, nullptr);
    int type = 0;
    if (!InputInteger(QStringLiteral("ReadCustomData - CRC Type"), QStringLiteral("0-None, 1-AI, 2-Full"), {},
                      {}, 0, 0, 2, type))
        return;
    if (type == 1 || type == 2) {
        address = Get_CRC_Address(type - 1);
        size = 2;
        if (address < 0) return;
    } else {
        const int clusterSize = ust->Data() ? ust->Data()->GetCount() : 0;
        if (!InputInteger(QStringLiteral("ReadCustomData - Address"), QStringLiteral("Range: %d - %d"), {},
                          {}, address, int(ust->Adres), int(ust->Adres) + clusterSize + 2, address))
            return;
        if (!InputInteger(QStringLiteral("ReadCustomData - Size"), QStringLiteral("Range: %d - %d"), {}, {},
                          size, 1, MaxBufSize(), size))
            return;
    }
    const QString name = QStringLiteral("ReadCustomData");
    const quint8 func = FuncOf(fModBusDict.get(), name);
    QPointer<TKV61RT_MainForm> self(this);
    fModBusDict->PrepareAndExecRequestWithProc(
        name,
        [address, size](TModBusCommandRec& Rec) {
            Rec.Request.resize(5);
            Rec.Request[1] = char((address >> 16) & 0xFF);
            Rec.Request[2] = char((address >> 8) & 0xFF);
            Rec.Request[3] = char(address & 0xFF);
            Rec.Request[4] = char(size & 0xFF);
            // The echo of the four request bytes, then the data.
            Rec.Size = 4 + size;
        },
        [self, func, size](const TBytes& Data, int) {
            if (!self) return;
            const TNamedReply reply(func, Data);
            if (reply.Length() != 5 + size) return;
            TextViewer::ShowTextViewer(self, nullptr, TStringUtils::BytesToHexDelim(reply.Range(5, size)),
                                       QStringLiteral("Read Custom Data"));
        },
        false);
}

// --- writing the page in focus ---

void TKV61RT_MainForm::SetPageSessionHooks(TSessionStart Start, std::function<void(bool)> Complete)
{
    fSessionStart = std::move(Start);
    fSessionComplete = std::move(Complete);
}

void TKV61RT_MainForm::SavePageToDeviceSafe()
{
    int offset = 0, size = 0;
    if (!GetPageOffsetAndSize(offset, size)) return;
    // Both refusals come before the session is asked for, so nothing is left open.
    if (size > 255) {
        ShowErrorDialog(QStringLiteral("Save Page to Device"),
                        QStringLiteral("The page holds more than 255 bytes"));
        return;
    }
    if (Detect_CRC_Type(offset, size) < 0) {
        ShowErrorDialog(QStringLiteral("Detect_CRC_Type"), QStringLiteral("Failed to Detect CRC Type"));
        return;
    }
    QPointer<TKV61RT_MainForm> self(this);
    const std::function<void()> followUp = [self] {
        if (self) self->SavePageToDevice();
    };
    if (IsEmul() || !fSessionStart)
        followUp();
    else
        fSessionStart(followUp);
}

void TKV61RT_MainForm::SavePageToDevice()
{
    using namespace Forms_GridServices_impl;
    int offset = 0, size = 0;
    const quint8* data = GetPageOffsetAndSize(offset, size);
    TCluster* ust = Cluster(QStringLiteral("MapSetingsB_UST"));
    if (!data || !ust || size > 255) return;
    const int type = Detect_CRC_Type(offset, size);
    if (type < 0) return;
    const int crc = Update_Mem_CRC_Values(type, nullptr, true);
    const int crcAddress = Get_CRC_Address(type);
    if (crc < 0 || crcAddress < 0) return;
    if (IsEmul()) {
        LoadSaveClusterDataByDevEmul(
            {QStringLiteral("MapSetingsB_UST"), QStringLiteral("MapSetingsB_UstCRC16")}, true, {});
        return;
    }
    const QString name = QStringLiteral("WriteCustomData");
    if (!fModBusDict || !fModBusDict->Contains(name)) {
        ShowErrorDialog(QStringLiteral("Save Page to Device"), QStringLiteral("Writing the page failed"));
        return;
    }
    const quint8 func = FuncOf(fModBusDict.get(), name);
    const TBytes page(reinterpret_cast<const char*>(data), size);
    const TBytes crcBytes = CRCWordBytes(crc);
    const quint32 address = ust->Adres + quint32(offset);
    // The write's reply echoes its four request bytes; only that reply lets the CRC follow.
    auto request = [name, func, this](quint32 Address, const TBytes& Bytes, std::function<void()> OnDone) {
        QPointer<TKV61RT_MainForm> self(this);
        return fModBusDict->PrepareAndExecRequestWithProc(
            name,
            [Address, Bytes](TModBusCommandRec& Rec) {
                Rec.Request.resize(5);
                Rec.Request[1] = char((Address >> 16) & 0xFF);
                Rec.Request[2] = char((Address >> 8) & 0xFF);
                Rec.Request[3] = char(Address & 0xFF);
                Rec.Request[4] = char(Bytes.size() & 0xFF);
                Rec.Request.append(Bytes);
                Rec.Size = 4;
            },
            [self, func, OnDone](const TBytes& Data, int) {
                if (!self) return;
                if (TNamedReply(func, Data).Length() != 5) {
                    ShowErrorDialog(QStringLiteral("Save Page to Device"),
                                    QStringLiteral("Writing the page failed"));
                    return;
                }
                OnDone();
            },
            false);
    };
    QPointer<TKV61RT_MainForm> self(this);
    request(address, page, [self, request, crcAddress, crcBytes] {
        if (!self) return;
        request(quint32(crcAddress), crcBytes, [self] {
            if (self && self->fSessionComplete) self->fSessionComplete(false);
        });
    });
}

void TKV61RT_MainForm::WaitForEditStatusEnabled(int Milliseconds)
{
    if (OperationDisabled(true)) return;
    fEditStatusGood = false;
    fWaitTimeMark = fWaitClock ? fWaitClock() : Forms_GridServices_impl::MonotonicMs();
    fWaitLimitMs = Milliseconds;
    fWaitingForEditStatus = true;
    QPointer<TKV61RT_MainForm> self(this);
    QTimer::singleShot(100, this, GuardedSlot([self] {
                           if (self) self->WaitForGoodEditStatus();
                       }));
}

void TKV61RT_MainForm::WaitForGoodEditStatus()
{
    if (!fWaitingForEditStatus) return;
    // In emulation there is no relay to ask: the status is always usable.
    if (IsEmul()) {
        StartPageWriteOnce(7);
        return;
    }
    const QString name = QStringLiteral("ShowEditStatus");
    if (!fModBusDict || !fModBusDict->Contains(name)) {
        fWaitingForEditStatus = false;
        return;
    }
    const quint8 func = Forms_GridServices_impl::FuncOf(fModBusDict.get(), name);
    QPointer<TKV61RT_MainForm> self(this);
    fModBusDict->ExecRequestWithProc(
        name,
        [self, func](const TBytes& Data, int) {
            if (!self || !self->fWaitingForEditStatus) return;
            const TNamedReply reply(func, Data);
            const int status = reply.Byte(5, 0xFF);
            if (reply.Length() != 6 || status > 10) {
                self->fWaitingForEditStatus = false;
                return;
            }
            if (self->StartPageWriteOnce(status)) return;
            QTimer::singleShot(100, self, GuardedSlot([self] {
                                   if (!self || !self->fWaitingForEditStatus) return;
                                   const qint64 now = self->fWaitClock
                                                          ? self->fWaitClock()
                                                          : Forms_GridServices_impl::MonotonicMs();
                                   if (now - self->fWaitTimeMark >= self->fWaitLimitMs) {
                                       self->fWaitingForEditStatus = false;
                                       return;
                                   }
                                   ShowWarningDialog(QStringLiteral("WaitForGoodEditStatus"),
                                                     QStringLiteral("Edit Status is not enabled"));
                                   self->WaitForGoodEditStatus();
                               }));
        },
        false);
}

bool TKV61RT_MainForm::StartPageWriteOnce(int Status)
{
    if (Status < 5 || Status > 10) return false;
    fWaitingForEditStatus = false;
    if (!fEditStatusGood) {
        fEditStatusGood = true;
        SavePageToDeviceSafe();
    }
    return true;
}

bool TKV61RT_MainForm::HandlePageWriteStatus(int Status)
{
    // Once a page write waited, the window's edit-status messages are its: a usable one starts the
    // write, once; the window's start (before it is up) never gets here.
    if (!fWaitingForEditStatus && !fEditStatusGood) return false;
    StartPageWriteOnce(Status);
    return true;
}

// --- window commands around grids ---

void TKV61RT_MainForm::SetSelectedLineColor()
{
    if (!fMap || !fMap->DBGlobal()) return;
    TKV61RT_Dev_DB_Global* global = fMap->DBGlobal();
    bool ok = false;
    const int stored = global->GetStorageStrValue(QStringLiteral("Grids\\SelectLineColor")).toInt(&ok);
    TColor color = ok ? TColor(stored) : TColor(15389333);
    const bool chosen = fColorRunner ? fColorRunner(color) : [&color] {
        // Colours are kept as blue, green and red bytes from high to low.
        const QColor start(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
        const QColor picked = QColorDialog::getColor(start);
        if (!picked.isValid()) return false;
        color = TColor(picked.red() | (picked.green() << 8) | (picked.blue() << 16));
        return true;
    }();
    if (!chosen) return;
    global->SetStorageIntValue(QStringLiteral("Grids\\SelectLineColor"), int(color));
    if (TfrmPage_Grid* grid = GetActiveGridControl()) grid->SetSelectLineColor(color);
}

void TKV61RT_MainForm::SpreadCurrentValue(bool WithGate)
{
    if (WithGate && OperationDisabled(true)) return;
    if (TfrmPage_Grid* grid = GetActiveGridControl()) grid->SpreadCurrentValue();
}

void TKV61RT_MainForm::ShowDBTree()
{
    if (fMap && fMap->DBDev()) ShowParseDBTreeDlg(fMap->DBDev()->Connection());
}

void TKV61RT_MainForm::ReadProperties()
{
    TWinControl* page = GetActiveTabPage();
    if (!page) return;
    if (auto* props = qobject_cast<IPropsOfControlsInterface*>(page)) {
        props->ReadPropsOfControls();
        return;
    }
    for (QObject* c : page->children())
        if (auto* props = qobject_cast<IPropsOfControlsInterface*>(c)) {
            props->ReadPropsOfControls();
            return;
        }
}

bool TKV61RT_MainForm::CollectCaptionsFilter(QObject* C, TStringDynArray& Values, int CaptionCol,
                                             int ItemsCol, int CellsCol)
{
    using namespace Forms_GridServices_impl;
    if (!C || C->objectName() == u"lstSpec") return false;
    auto at = [&Values](int i) { return i >= 0 && i < Values.size() ? Values[i] : QString(); };
    if (C == this && CaptionCol >= 0 && CaptionCol < Values.size()) Values[0] = Values[CaptionCol];
    if (C->objectName() == u"SubLabel" && C->parent()) {
        QObject* owner = C->parent();
        if (Values.size() > 0) Values[0] = owner->objectName();
        if (Values.size() > 1)
            Values[1] = QString::fromLatin1(owner->metaObject()->className()).section(u':', -1);
    }
    if (C->objectName().isEmpty() && Values.size() > 0)
        Values[0] = QStringLiteral("A_") +
                    QString::fromLatin1(C->metaObject()->className()).section(u':', -1) +
                    QStringLiteral("_Z");
    const QString caption = at(CaptionCol);
    if (caption == C->objectName() && C != this) return false;
    if (!StartsWithTranslatable(caption) && !StartsWithTranslatable(at(ItemsCol)) &&
        !StartsWithTranslatable(at(CellsCol)))
        return false;
    if (CaptionCol >= 0 && CaptionCol < Values.size()) {
        QString text = Values[CaptionCol];
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\\n")).replace(u'\n', QStringLiteral("\\n"));
        Values[CaptionCol] = text;
    }
    return true;
}

void TKV61RT_MainForm::ShowCollectedCaptions(const QString& Title, TStrings& List)
{
    TextViewer::ShowTextViewer(this, &List, QString(), Title + QString::number(List.Count()));
}

void TKV61RT_MainForm::CollectComponentCaptions(bool Filtered)
{
    using namespace Forms_GridServices_impl;
    TStringList list;
    auto progress = [this](int Value) { ClusterProgressEvent(Value); };
    if (Filtered) {
        CollectComponentCaptionsTotal(
            this, &list,
            [this](QObject* C, TStringDynArray& V) { return CollectCaptionsFilter(C, V, 8, 9, -1); }, u';',
            false, false, QString::fromLatin1(ComponentTemplate), progress);
        ResetProgress();
        ShowCollectedCaptions(QStringLiteral("CollectComponentCaptions: ItemCount = "), list);
        return;
    }
    // The menu's variant: every component, its own columns.
    CollectComponentCaptionsTotal(this, &list, {}, u';', false, false, QString::fromLatin1(MenuTemplate),
                                  progress);
    ResetProgress();
    ShowCollectedCaptions(QStringLiteral("CollectControlCaptions: ItemCount = "), list);
}

void TKV61RT_MainForm::CollectControlCaptions()
{
    using namespace Forms_GridServices_impl;
    TStringList list;
    CollectControlCaptionsTotal(
        this, &list, [this](QObject* C, TStringDynArray& V) { return CollectCaptionsFilter(C, V, 8, 9, -1); },
        u';', false, false, QString::fromLatin1(ComponentTemplate),
        [this](int Value) { ClusterProgressEvent(Value); });
    ResetProgress();
    ShowCollectedCaptions(QStringLiteral("CollectControlCaptions: ItemCount = "), list);
}

// --- menu items of these services ---

void TKV61RT_MainForm::InsertGridServiceItems()
{
    // Every item comes from the window's one menu table; the clock item and the caption collections of
    // the "Service" menu have their commands elsewhere.
    auto item = [this](const char* Name) { return fMenus.value(QString::fromLatin1(Name)); };
    auto bind = [](TMenuItem* Item, std::function<void()> Proc) {
        if (Item) Item->SetOnClick(TNotifyEvent([Proc](QObject*) { Proc(); }));
    };
    bind(fMenus.value(QStringLiteral("mnuSavePageToDevice")), [this] { WaitForEditStatusEnabled(5000); });
    bind(fMenus.value(QStringLiteral("mnuReadCustomData")), [this] { ReadCustomData(); });
    bind(fMenus.value(QStringLiteral("mnuShowCRCValue")), [this] { Show_CRC_Value(); });
    bind(item("mnuSpreadValue"), [this] { SpreadCurrentValue(true); });
    bind(item("mnuShowStepDownStr"), [this] { ShowStepDownStructure(); });
    bind(item("mnuShowDBTree"), [this] { ShowDBTree(); });
    bind(item("mnuCollectCompCaptions"), [this] { CollectComponentCaptions(false); });
    bind(item("mnuGetRawData"), [this] { GetRawData(); });
    bind(item("mnuEditGridCaptions"), [this] { EditGridCaptions(); });
    bind(item("mnuSelectedLineColor"), [this] { SetSelectedLineColor(); });
    bind(item("mnuReadProperties"), [this] { ReadProperties(); });
    bind(item("mnuGetRegNames"), [this] { GetRegNames(IniList, TempFileName); });
    bind(item("mnuShowSensorStates"), [this] {
        if (KeyState::HeldModifiers() & Qt::ControlModifier)
            ShowMonitoring();
        else
            ShowSensorStates();
    });
    if (TMenuItem* m = fMenus.value(QStringLiteral("mnuSpreadValue"))) m->SetVisible(false);
    auto* spread = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Right), this);
    spread->setContext(Qt::WindowShortcut);
    connect(spread, &QShortcut::activated, this, GuardedSlot([this] { SpreadCurrentValue(false); }));
}

} // namespace KV61RT
