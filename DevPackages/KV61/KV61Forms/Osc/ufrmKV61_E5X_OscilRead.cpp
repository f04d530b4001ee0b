/*
 * Drives the page that lists a relay's oscillograms and saves them as ComTrade files. A reader
 * fetches the count, headers and records, and its posted messages come back through event(); for
 * an emulated device the same data come from the BinData table instead. Headers collect in
 * fHeaders and fill the grid, while the raw records of the oscillogram being saved pass through
 * fOscStream to the conversion, which fills fDataLines. SaveOscil starts one save and
 * WriteOscilSamples ends it; with fSaveNext set, SaveNextOcilRecs goes on to the next row. fBusy
 * keeps the buttons off while a read runs, and InitDevice has to run before anything is read.
 */
#include "ufrmKV61_E5X_OscilRead.h"

#include "KV61/KV61Forms/Units/uDBUtils.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_ModBusMap.h"

#include "DateUtils.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "FileDialogs.h"
#include "MBRegTypeItems.h"
#include "StdCtrls.h"
#include "TEncoding.h"
#include "TFDConnection.h"
#include "TFDQuery.h"
#include "TKVGrid.h"
#include "TMBTypeInfo.h"
#include "TStrings.h"
#include "uKVFormEnv.h"
#include "uKVLib.h"
#include "uKVLibRoutines.h"
#include "uKVPaths.h"
#include "uLanguage.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <algorithm>

namespace ufrmKV61_E5X_OscilRead_impl {

// Width in bytes of each length word in the header stream: a count word, a length word, then
// chunks that each carry their own length in front.
constexpr int oscLenWidth = 2;
constexpr int oscStoredCapacity = 32;
constexpr double oscPeriodSeconds = 0.02;
const char* const oscHeadersKey = "OscData\\Headers";
const char* const oscFileKey = "OscilPage\\CTFileName";

// The number is padded to two digits and grows beyond that: 3 gives "OscData\Data_03" and 120
// gives "OscData\Data_120".
QString OscDataKey(int Number)
{
    return QStringLiteral("OscData\\Data") + QString::asprintf("_%.2d", Number);
}

QString OscRecordsFileName(int Number)
{
    return QStringLiteral("OscRecords") + QString::asprintf("_%.2d", Number) + QStringLiteral(".osc");
}

// Only the last suffix is replaced: "a.b.cfg" with ".hdr" gives "a.b.hdr", and a name without a
// suffix just gets Ext added.
QString OscChangeFileExt(const QString& FileName, const QString& Ext)
{
    const QFileInfo info(FileName);
    const QString base =
        info.suffix().isEmpty() ? FileName : FileName.left(FileName.size() - info.suffix().size() - 1);
    return base + Ext;
}

int OscLittleWord(const TBytes& Bytes, qsizetype Pos)
{
    return std::uint8_t(Bytes[Pos]) | std::uint8_t(Bytes[Pos + 1]) << 8;
}

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
// leaves an existing file as it was.
bool OscWriteFile(const QString& FileName, const QByteArray& Bytes)
{
    QSaveFile file(FileName);
    return file.open(QIODevice::WriteOnly) && file.write(Bytes) == Bytes.size() && file.commit();
}

void OscShowMessage(const QString& Text)
{
    KV61::ShowCustomInfoDialogFast(QStringLiteral("Oscillogram"), Text, dlgWarning);
}

// An unreadable file and an empty one both give an empty array.
TBytes OscReadFile(const QString& FileName)
{
    QFile file(FileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : TBytes();
}

} // namespace ufrmKV61_E5X_OscilRead_impl

using namespace ufrmKV61_E5X_OscilRead_impl;

TfrmKV61_E5X_OscilRead::TfrmKV61_E5X_OscilRead(QObject* AOwner) : TfrmOscilRead(AOwner)
{
    setObjectName(QStringLiteral("frmKV61_E5X_OscilRead"));
    // Shift with a click selects a block of rows; a save takes its top row.
    grd->SetOptions(grd->Options() | goRangeSelect);
    auto* top = new QHBoxLayout(pnlTop);
    top->setContentsMargins(4, 4, 4, 4);
    sbnRead = new TButton(pnlTop);
    sbnRead->setObjectName(QStringLiteral("sbnRead"));
    sbnRead->SetCaption(QStringLiteral("Прочитать"));
    sbnRead->setMinimumSize(sbnRead->PushButton()->sizeHint().expandedTo(QSize(100, 27)));
    top->addWidget(sbnRead);
    chkRaw = new TCheckBox(pnlTop);
    chkRaw->setObjectName(QStringLiteral("chkRaw"));
    chkRaw->SetCaption(QStringLiteral("Raw"));
    chkRaw->hide();
    top->addWidget(chkRaw);
    top->addStretch();
    btnSave->setMinimumSize(QSize(120, 27));
    // Saving stays off until UpdateButtons finds a listed header.
    btnSave->SetEnabled(false);
    btnSaveAll->SetEnabled(false);

    pmHidden = new QMenu(this);
    actSaveHeaders = pmHidden->addAction(QStringLiteral("Save Headers..."));
    actSaveRecords = pmHidden->addAction(QStringLiteral("Save Records..."));
    actAutoSaveRecs = pmHidden->addAction(QStringLiteral("Auto Save Recs"));
    actAutoSaveRecs->setCheckable(true);
    actAllFilesToDB = pmHidden->addAction(QStringLiteral("All Files To DB..."));
    connect(actSaveHeaders, &QAction::triggered, this, GuardedSlot([this] { SaveHeadersToFile(); }));
    connect(actSaveRecords, &QAction::triggered, this, GuardedSlot([this] { SaveRecordsToFile(); }));
    connect(actAllFilesToDB, &QAction::triggered, this, GuardedSlot([this] { AllFilesToDB(); }));
    pnlTop->installEventFilter(this);
    sbnRead->PushButton()->installEventFilter(this);

    sbnRead->SetOnClick(TNotifyEvent([this](QObject*) { sbnReadClick(); }));
    btnSave->SetOnClick(TNotifyEvent([this](QObject*) { btnSaveClick(); }));
    btnSaveAll->SetOnClick(TNotifyEvent([this](QObject*) { btnSaveAllClick(); }));
    grd->OnDataToValue = [this](TMBRegTypeStructurs*, TMBRegTypeStructure* Item, const TBytes& ItemData,
                                const TBytes& Data,
                                bool& Done) { return grdDataToValue(Item, ItemData, Data, Done); };
}

TfrmKV61_E5X_OscilRead::~TfrmKV61_E5X_OscilRead()
{
    // An exception must not leave a destructor, hence the guard around the storage write.
    Guarded([this] { SavePlacement(); });
    // The reader stops listening before the page's members it would post to go.
    delete fReader;
}

void TfrmKV61_E5X_OscilRead::Init(TKV61Common_Info* AInfo)
{
    fInfo = AInfo;
    TKV61OscDevice device;
    if (AInfo) {
        device = {AInfo->Client, AInfo->GetTypeInfo(), AInfo->ModBusMap(), AInfo->IsEmul(),
                  [AInfo] { return AInfo->DeviceName(); },
                  [AInfo](const QString& Name) { AInfo->LoadStructurType(Name); }};
    }
    // A null AInfo still runs InitDevice, with an empty device: the streams and the reader are
    // created, but fHasDevice stops the setup there and blocks later reads.
    fHasDevice = AInfo != nullptr;
    InitDevice(device);
}

void TfrmKV61_E5X_OscilRead::RestorePlacement()
{
    if (!fMap) return;
    fComTradeMask =
        fMap->GetStorageStrValue(QString::fromLatin1(cStoragePath) + QStringLiteral("ComTradeMask"));
    fComTradeMaskStored = fComTradeMask;
}

// Writes only when the mask differs from the value last loaded or stored, so closing an unchanged
// page does not touch the storage.
void TfrmKV61_E5X_OscilRead::SavePlacement()
{
    if (!fMap || fComTradeMask == fComTradeMaskStored) return;
    fMap->SetStorageStrValue(QString::fromLatin1(cStoragePath) + QStringLiteral("ComTradeMask"),
                             fComTradeMask);
    fComTradeMaskStored = fComTradeMask;
}

void TfrmKV61_E5X_OscilRead::InitWithDevice(const TKV61OscDevice& Device)
{
    fHasDevice = true;
    InitDevice(Device);
}

// Can run again for another device: reader, streams, line list and manager are all rebuilt, so
// nothing from the previous device remains in them.
void TfrmKV61_E5X_OscilRead::InitDevice(const TKV61OscDevice& Device)
{
    fDevice = Device;
    // The mask belongs to the old map, so it has to be saved before fMap is replaced and
    // RestorePlacement loads the new one.
    if (fMap != Device.Map) Guarded([this] { SavePlacement(); });
    fMap = Device.Map;
    RestorePlacement();
    fReads.clear();
    fDateTimes.clear();
    fDataLines = std::make_unique<TStringList>();
    fManager = std::make_unique<TOscilManager>();
    // Deleting the old reader also removes its handlers from its client, so late replies cannot
    // reach this page through it.
    delete fReader;
    fReader = CreateReader();
    delete fHeaders;
    fHeaders = new QBuffer(this);
    fHeaders->open(QIODevice::ReadWrite);
    delete fOscStream;
    fOscStream = new QBuffer(this);
    fOscStream->open(QIODevice::ReadWrite);
    if (!fHasDevice) return;

    // Only headers and records read from a real device are written to the streams; for an emulated
    // one the streams are filled from BinData.
    fEnableWrite = !Device.Emul;
    OpenBinData();
    fEnableRead = false;
    if (Device.Emul) {
        TBytes head;
        int count = 0;
        if (fBinData && KV61::LoadBinData(fBinData, QString::fromLatin1(oscHeadersKey), head, 4) >= 4) {
            count = OscLittleWord(head, 0);
            // Stored headers are used only if their count is not zero and their length word equals
            // this page's header length. Otherwise the count becomes 0 and the list stays empty.
            fEnableRead = count != 0 && OscLittleWord(head, oscLenWidth) == OscInfoLength();
        }
        fReader->ItemCount = fEnableRead ? count : 0;
        fReader->DataSize = OscInfoLength();
        fReader->TotalItem = oscStoredCapacity;
    }

    fReader->MBFuncValue = 0x14;
    fReader->OscilInfoLength = OscInfoLength();
    fReader->OscilDataLength = OscDataLength();
    fReader->OnGetItemData = [this](QObject* Sender, const TBytes& Data) {
        OscFuncGetOscilInfo(Sender, Data);
    };
    fReader->OnGetCountInfo = [this](QObject* Sender) { OscFuncGetCountInfo(Sender); };
    fReader->OnGetOscilData = [this](QObject* Sender, std::uint16_t Number, std::uint16_t Item,
                                     const TBytes& Data) { OscFuncGetOscilData(Sender, Number, Item, Data); };
    fReader->OnErorAnswer = [this](QObject* Sender) { OscFuncErrorAnswer(Sender); };
    fReader->EndEventHandle = this;
    // The client is attached after the callbacks are set, so that the first reply already finds
    // its handlers.
    fReader->SetMBClientEx(Device.Client);
    if (KVLib && KVLib->Lang())
        KVLib->Lang()->LangLoadFormCaptions(QStringLiteral("KV61Forms"), QStringLiteral("KV61_E5X_OscilRead"),
                                            this);
}

void TfrmKV61_E5X_OscilRead::OpenBinData()
{
    delete fBinData;
    fBinData = nullptr;
    TFDConnection* con = fMap ? fMap->DBCon : nullptr;
    // A model whose BinData table no view has made yet keeps nothing for oscillograms either.
    if (!con || !KV61::TableExists(con, QStringLiteral("BinData"))) return;
    // The query is built anew on each call, so a changed connection is picked up. fBinData stays
    // null without a connection or table, and its users test for that.
    fBinData = new TFDQuery(this);
    fBinData->SetConnection(con);
    fBinData->SQL().SetText(QStringLiteral("SELECT * FROM BinData"));
    fBinData->Open();
}

// Returns -1 when there is no table to read from; the callers treat each result of zero or less as
// nothing loaded.
int TfrmKV61_E5X_OscilRead::LoadBinData(const QString& SectionKey, QBuffer* Stream)
{
    if (!fBinData) return -1;
    if (!fBinData->Active()) fBinData->Open();
    return KV61::LoadBinData(fBinData, SectionKey, Stream);
}

// Has to be called after the device is set: InitDevice creates a new reader and sets its function
// back to 0x14.
void TfrmKV61_E5X_OscilRead::SetOscDataParams(std::uint8_t Func, std::uint8_t ShiftRecNumber,
                                              std::uint8_t OscilDataStart)
{
    if (!fReader) return;
    fReader->MBFuncValue = Func;
    fReader->ShiftRecNumber = ShiftRecNumber;
    fReader->OscilDataStart = OscilDataStart;
}

void TfrmKV61_E5X_OscilRead::FirstActive()
{
    TfrmOscilRead::FirstActive();
    if (!fHasDevice || !fReader) return;
    // The structure types are loaded before the grid is told to use one by name and before
    // LocateColumns looks up their captions.
    if (fDevice.LoadStructurType) {
        fDevice.LoadStructurType(QStringLiteral("OscilInfo"));
        fDevice.LoadStructurType(QStringLiteral("OscilData"));
    }
    grd->SetTypyInfoName(QStringLiteral("OscilInfo"));
    OscilInit(fDevice.Types);
    LocateColumns();
    // Opening the page shows only the number of stored oscillograms; the headers are read once the
    // read button sets this flag.
    fReadHeadersAfterCount = false;
    UpdateOscilCount();
}

void TfrmKV61_E5X_OscilRead::LocateColumns()
{
    // A structure item's column is the one titled with its caption (a bit item may take several).
    const auto columnOf = [this](const QString& Name) {
        TMBRegTypeStructure* item = grd->GetMBStructurItem(grd->MBStructurIndexByName(Name));
        if (!item) return -1;
        for (int c = 0; c < grd->ColCount(); ++c)
            if (grd->Cells(c, 0) == item->Caption) return c;
        return -1;
    };
    fDateTimeCol = columnOf(QStringLiteral("DateTime"));
    fRecordsCol = columnOf(QStringLiteral("Records"));
    fSourceCol = columnOf(QStringLiteral("Source"));
    fDurationCol = columnOf(QStringLiteral("Duration"));
    if (fDurationCol < 0) {
        // The first column without a title after the items' ones, else a new one.
        fDurationCol = grd->ColCount();
        while (fDurationCol > 1 && grd->Cells(fDurationCol - 1, 0).isEmpty())
            --fDurationCol;
        if (fDurationCol >= grd->ColCount()) grd->SetColCount(fDurationCol + 1);
        grd->SetCells(fDurationCol, 0, KVGlobal::FormLangStr(QStringLiteral("MainProg\\Duration")));
        grd->SetColWidths(fDurationCol, 100);
    }
    // Column 0 holds the number and stays visible. The Records column is not put in this list, yet
    // its cells are still needed: SaveOscil takes the record count from them.
    QList<int> visible{0};
    for (int c : {fDateTimeCol, fSourceCol, fDurationCol})
        if (c > 0) visible << c;
    HideNotSelectedCols(grd, visible);
}

bool TfrmKV61_E5X_OscilRead::event(QEvent* Event)
{
    const int type = Event->type();
    if (type == WM_KV61_OSC_READ_END || type == WM_KV61_OSC_HEADERS || type == WM_KV61_OSC_DATA_READ) {
        // Qt does not support exceptions thrown out of an event handler, so they are held back
        // here.
        Guarded([&] {
            if (type == WM_KV61_OSC_READ_END)
                fReadEnd = true;
            else if (type == WM_KV61_OSC_HEADERS)
                HeadersReceived();
            else
                DataReadComplete();
        });
        return true;
    }
    return TfrmOscilRead::event(Event);
}

bool TfrmKV61_E5X_OscilRead::eventFilter(QObject* Watched, QEvent* Event)
{
    const bool onRead = sbnRead && Watched == sbnRead->PushButton();
    if ((Watched == pnlTop || onRead) && Event->type() == QEvent::MouseButtonRelease) {
        // The hidden service menu: a right click with Ctrl and Shift on the panel above the grid, or with
        // Ctrl on the read button.
        auto* mouse = static_cast<QMouseEvent*>(Event);
        const Qt::KeyboardModifiers needed =
            onRead ? Qt::KeyboardModifiers(Qt::ControlModifier) : Qt::ControlModifier | Qt::ShiftModifier;
        if (mouse->button() == Qt::RightButton && (mouse->modifiers() & needed) == needed) {
            pmHidden->popup(mouse->globalPosition().toPoint());
            return true;
        }
    }
    return TfrmOscilRead::eventFilter(Watched, Event);
}

// ---------------------------------------------------------------------------------------------------
// Count and headers

void TfrmKV61_E5X_OscilRead::UpdateOscilCount()
{
    if (!fReader || !fHasDevice) return;
    fDateTimes.clear();
    // An emulated device has its count from InitDevice, so the handler is called directly instead
    // of waiting for a reply.
    if (fDevice.Emul) {
        OscFuncGetCountInfo(fReader);
        return;
    }
    // The stream must be empty before a new series, because OscFuncGetOscilInfo appends and writes
    // the leading words only at size 0. The seek puts the buffer's position back to the start as
    // well.
    fHeaders->buffer().clear();
    fHeaders->seek(0);
    fReader->ReadCountItem();
}

void TfrmKV61_E5X_OscilRead::sbnReadClick()
{
    // A second series would overwrite the reader's state and clear the headers still being
    // received.
    if (fBusy) return;
    fReadHeadersAfterCount = true;
    UpdateOscilCount();
}

void TfrmKV61_E5X_OscilRead::OscFuncGetCountInfo(QObject*)
{
    ProgBarReset();
    grd->SetFixedRows(1);
    grd->ClearGridData();
    if (grd->RowCount() > 1) grd->SetRow(1);
    // The reader's count is -1 until a first reply, which is shown as 0.
    const int count = std::max(0, fReader->ItemCount);
    pbWait->setMaximum(count);
    QString mask = KVGlobal::FormLangStr(QStringLiteral("MainProg\\OscCountInfo"));
    if (mask.isEmpty()) mask = QStringLiteral("Сохраненных осцилограмм: {real}");
    SetTotalCountCaption(mask, fReader->TotalItem, count);
    if (count > 0 && fReadHeadersAfterCount)
        ReadOscilHeaders();
    else
        UpdateButtons();
}

void TfrmKV61_E5X_OscilRead::ReadOscilHeaders()
{
    ProgBarStart();
    if (!fDevice.Emul) {
        if (fReader->ItemCount <= 0) {
            ProgBarReset();
            return;
        }
        fReader->DataSize = OscInfoLength();
        fReader->OscilDataLength = OscDataLength();
        // Busy is set before the request goes out, so that the error path below, which clears it,
        // has the last word.
        SetBusy(true);
        pbWait->setMaximum(fReader->ItemCount);
        fReader->ReadAllItems();
        // If the first request was not accepted, no reply and no completion message will follow,
        // so the read is ended here.
        if (fReader->WorkType() == KV61::lwtNone) OscFuncErrorAnswer(fReader); // nothing went out
        return;
    }
    if (fEnableRead && LoadBinData(QString::fromLatin1(oscHeadersKey), fHeaders) > 0)
        LoadHeadersFromDataStream();
    ProgBarReset();
}

void TfrmKV61_E5X_OscilRead::OscFuncGetOscilInfo(QObject*, const TBytes& Data)
{
    if (!fEnableWrite) return;
    // The position is moved to the end first, since other readers of this buffer may have left it
    // elsewhere.
    fHeaders->seek(fHeaders->size());
    // The count and length words go in once, ahead of the first header. InitDevice compares these
    // same two words when the stream is later loaded from BinData.
    if (fHeaders->size() == 0)
        KV61::WriteHeaderToStream(*fHeaders, fReader->ItemCount, fReader->DataSize, oscLenWidth);
    KV61::WriteBytesToStream(*fHeaders, Data, oscLenWidth, 0);
    pbWait->setValue(pbWait->value() + 1);
}

void TfrmKV61_E5X_OscilRead::HeadersReceived()
{
    // The read is over whatever the headers hold.
    SetBusy(false);
    ProgBarReset();
    LoadHeadersFromDataStream();
}

void TfrmKV61_E5X_OscilRead::LoadHeadersFromDataStream()
{
    // Chunks are taken by their own lengths, never past the stream: one running past it ends the list.
    const TBytes stream = fHeaders->data();
    const int limit = std::max(0, fReader->ItemCount);
    QList<TBytes> headers;
    // Skips the count and length words, so the first chunk's own length is at byte 4. With headers
    // of 20 bytes the chunks start at 4, 26 and 48.
    qsizetype pos = 2 * oscLenWidth;
    for (int n = 0; n < limit && pos + oscLenWidth <= stream.size(); ++n) {
        const int length = OscLittleWord(stream, pos);
        pos += oscLenWidth;
        if (pos + length > stream.size()) break;
        // A chunk of another length is passed over but does not end the list, because its own
        // length still leads to the next one.
        if (length == OscInfoLength()) headers << stream.mid(pos, length);
        pos += length;
    }
    const KV61::TRecordComparer compare = GetRecordComparer();
    if (compare) {
        const auto order = [&](const TBytes& a, const TBytes& b) {
            return compare(TConstMemBlock(reinterpret_cast<const std::uint8_t*>(a.constData()), size_t(a.size())),
                           TConstMemBlock(reinterpret_cast<const std::uint8_t*>(b.constData()), size_t(b.size())));
        };
        // The stable sort keeps headers with equal keys in the order received. That is what lets
        // the removal of duplicates below keep the first one, and the removal itself needs equal
        // headers side by side.
        std::stable_sort(headers.begin(), headers.end(), [&](const TBytes& a, const TBytes& b) { return order(a, b) < 0; });
        // One row a number: the header received first.
        if (HeadersByNumber())
            headers.erase(std::unique(headers.begin(), headers.end(),
                                  [&](const TBytes& a, const TBytes& b) { return order(a, b) == 0; }),
                      headers.end());
    }
    pbWait->setMaximum(limit);
    grd->SetRowCount(2);
    grd->ClearGridData();
    // Cleared before the rows are added, because decoding a DateTime item in grdDataToValue
    // appends to this list.
    fDateTimes.clear();
    for (const TBytes& header : headers) {
        grd->AddData(header);
        // Must directly follow AddData, as it finds the new row by its place next to the end of
        // the grid.
        AppendDurationValue(header);
        pbWait->setValue(pbWait->value() + 1);
    }
    grd->ClearEmptyRows();
    UpdateButtons();
    ProgBarReset();
    if (grd->RowCount() > 1) grd->SetRow(1);
    if (OnAfterGetInfo.Assigned()) OnAfterGetInfo(this);
}

void TfrmKV61_E5X_OscilRead::AppendDurationValue(const TBytes& Header)
{
    const int row = grd->RowCount() - 2; // the row just added; the last one is the empty next row
    if (Header.size() < 3 || row < 1 || fDurationCol < 0) return;
    // The record count is a word, high byte first, after the number byte. Bytes 0x00 0x32 are 50
    // records, and at 0.02 s each the cell shows 1.000.
    const int records = std::uint8_t(Header[1]) << 8 | std::uint8_t(Header[2]);
    grd->SetCells(fDurationCol, row, QString::number(records * oscPeriodSeconds, 'f', 3));
}

void TfrmKV61_E5X_OscilRead::SetBusy(bool Busy)
{
    fBusy = Busy;
    UpdateButtons();
}

void TfrmKV61_E5X_OscilRead::UpdateButtons()
{
    // While a reading or a save runs the buttons are off, so no click can start a second one.
    const bool listed = !fBusy && fReader && fReader->ItemCount > 0 && !grd->Cells(0, 1).isEmpty();
    btnSave->SetEnabled(listed);
    btnSaveAll->SetEnabled(listed);
}

// Supplies the text for a few items by name. Leaving Done false hands the item back to the grid's
// default decoder, which is also the way out for empty data and for a date that decodes to zero.
TRegValue TfrmKV61_E5X_OscilRead::grdDataToValue(TMBRegTypeStructure* Item, const TBytes& ItemData,
                                                 const TBytes& Data, bool& Done)
{
    TRegValue value;
    Done = false;
    if (!Item || ItemData.isEmpty()) return value;
    const QString name = Item->Name();
    try {
        if (name == QLatin1String("Number")) {
            // The relay counts from 0 and the page from 1, so a byte of 4 is shown as 5.
            // HeaderOfNumber applies the same shift when it looks a header up.
            value.Srt = QString::number(std::uint8_t(ItemData[0]) + 1);
        } else if (name == QLatin1String("DateTime")) {
            const TDateTime dt = TKVLibRoutines::ByteArToDateTime(ItemData);
            if (dt == 0) return value;
            fDateTimes << dt;
            value.Srt = DateTimeToQDateTime(dt).toString(QStringLiteral("dd.MM.yyyy hh:mm:ss.zzz"));
        } else if (name == QLatin1String("Duration")) {
            if (Data.size() < 4) return value;
            value.Srt = QString::number(
                (std::uint8_t(Data[2]) << 8 | std::uint8_t(Data[3])) * oscPeriodSeconds, 'f', 3);
        } else {
            return value;
        }
        Done = true;
    } catch (const Exception&) {
        Done = false; // the default decoder shows what it can
    }
    return value;
}

// ---------------------------------------------------------------------------------------------------
// Saving

QString TfrmKV61_E5X_OscilRead::StartFolder() const
{
    // The stored name is the last .dat file written. It counts only while its folder still exists,
    // for example not after a drive was removed.
    const QString last = fMap ? fMap->GetStorageStrValue(QString::fromLatin1(oscFileKey)) : QString();
    if (!last.isEmpty() && QFileInfo(last).dir().exists()) return QFileInfo(last).path();
    // The install folder is read only: files start in the user's data folder.
    return TKVPaths::DataDir();
}

QString TfrmKV61_E5X_OscilRead::ProposedName(int Row) const
{
    QString name = TKVPaths::SafeFileNamePart(fDevice.DeviceName ? fDevice.DeviceName() : QString());
    if (fDateTimeCol < 0) return name;
    QString when = grd->Cells(fDateTimeCol, Row);
    // Colons are not allowed in Windows file names, and dots would be taken for a suffix when the
    // extension is changed. A cell of the form dd.MM.yyyy hh:mm:ss.zzz becomes
    // dd_MM_yyyy-hh_mm_ss_zzz.
    when.replace(u':', u'_').replace(u'.', u'_').replace(u' ', u'-');
    return name + u'_' + when;
}

void TfrmKV61_E5X_OscilRead::btnSaveClick()
{
    const int current = grd->Row();
    if (fBusy || !fHasDevice || current < 1 || current >= grd->RowCount() || grd->Cells(0, current).isEmpty())
        return;
    // A block of rows saves its top row, under the device's name alone: no one date fits the block.
    const TGridRect block = grd->Selection();
    // The selection may include the title row, so the top is raised to row 1 at least. This row
    // can differ from the current one tested above and is therefore tested again.
    const int row = std::max(block.Top, 1);
    if (row >= grd->RowCount() || grd->Cells(0, row).isEmpty()) return;
    TSaveDialog dlg(this);
    dlg.SetDefaultExt(QStringLiteral("cfg"));
    dlg.SetFilter(QStringLiteral("ComTrade (*.cfg)|*.cfg"));
    dlg.SetFilterIndex(1);
    dlg.SetTitle(QStringLiteral("Сохранить как..."));
    dlg.SetInitialDir(StartFolder());
    dlg.SetFileName(block.Bottom > row
                        ? TKVPaths::SafeFileNamePart(fDevice.DeviceName ? fDevice.DeviceName() : QString())
                        : ProposedName(row));
    if (!dlg.Execute()) return;
    pbWait->setValue(0);
    // Ends the chain of a previous save-all run, so that only this one row is saved.
    fSaveNext = false;
    fAutoSaveRecs = actAutoSaveRecs->isChecked();
    fDataLines->Clear();
    fReads.clear();
    fLastFile = dlg.FileName();
    SetBusy(true); // until the save has started: no second click meanwhile
    PrepareSave([this, row] {
        // Busy is released before SaveOscil, because that sets it again only for a relay read; its
        // early returns and the emulated path would otherwise leave the buttons off.
        SetBusy(false);
        // The row is tested again because the grid may have been refilled between the click and
        // this call.
        if (row < grd->RowCount()) SaveOscil(row, fLastFile);
    });
}

void TfrmKV61_E5X_OscilRead::btnSaveAllClick()
{
    // With a single oscillogram there is nothing to run through; the plain save button covers that
    // case.
    if (fBusy || !fReader || fReader->ItemCount <= 1) return;
    TSaveDialog dlg(this);
    dlg.SetDefaultExt(QStringLiteral("cfg"));
    dlg.SetFilter(QStringLiteral("ComTrade (*.cfg)|*.cfg"));
    dlg.SetFilterIndex(1);
    dlg.SetTitle(QStringLiteral("Сохранить как..."));
    dlg.SetInitialDir(StartFolder());
    dlg.SetFileName(TKVPaths::SafeFileNamePart(fDevice.DeviceName ? fDevice.DeviceName() : QString()));
    if (!dlg.Execute()) return;
    // A QProgressBar whose minimum and maximum are both 0 shows a moving busy sign, which suits
    // the preparation, whose length is unknown.
    pbWait->setMaximum(0);
    fDataLines->Clear();
    const QString name = dlg.FileName();
    SetBusy(true);
    PrepareSave([this, name] {
        SetBusy(false);
        SaveAll(name);
    });
}

// Only the folder of FileName is used for the oscillograms, which get their own "OscRecords_NN"
// names; the name itself serves for the .hdr file when automatic saving of records is on.
void TfrmKV61_E5X_OscilRead::SaveAll(const QString& FileName)
{
    if (grd->RowCount() < 2 || grd->Cells(0, 1).isEmpty()) return;
    grd->SetRow(1);
    fSaveNext = true;
    fAutoSaveRecs = actAutoSaveRecs->isChecked();
    fReads.clear();
    if (fAutoSaveRecs) OscWriteFile(OscChangeFileExt(FileName, QStringLiteral(".hdr")), fHeaders->data());
    fSaveAllFolder = QFileInfo(FileName).path(); // where the run's "OscRecords_NN" files go
    SaveOscil(1, QDir(fSaveAllFolder).filePath(OscRecordsFileName(1)));
    // Stored oscillograms are saved at once, one after the other; a relay's follow its replies.
    while (fSaveNext && fHasDevice && fDevice.Emul)
        SaveNextOcilRecs();
}

void TfrmKV61_E5X_OscilRead::SaveOscil(int Row, const QString& FileName)
{
    // Stored before anything can fail, so that a save-all run moves past a row whose data cannot
    // be loaded instead of trying it again.
    fSaveRow = Row;
    const int number = grd->Cells(0, Row).toInt();
    const int records = fRecordsCol >= 0 ? grd->Cells(fRecordsCol, Row).toInt() : 0;
    fSaveNumber = number;
    fSaveRecords = records;
    const bool emul = fHasDevice && fDevice.Emul;
    if (emul) {
        if (!fEnableRead || LoadBinData(OscDataKey(number), fOscStream) <= 0 ||
            !fReader->LoadTempDataFromStream(fOscStream)) {
            OscShowMessage(QStringLiteral("Failed to load osc. data record for #") + QString::number(number));
            // In a save-all run a failed load skips this row only; the progress bar stays for the
            // rows that follow.
            if (!fSaveNext) ProgBarReset();
            return;
        }
    }
    // The order matters: SetCount with clearing also drops the channel count, and SetBufferSize
    // then gives each of the new periods its channels.
    fManager->SetCount(records, true);
    fManager->SetBufferSize(AIChannelCount());
    // The swap is on because the manager reads words low byte first while the record holds them
    // high byte first: bytes 0x12 0x34 are read as 0x3412 and swapped back to 0x1234.
    fManager->SetCalcOptions(0xFFFF, 2, true);
    fComTradeName = FileName;
    // A configuration that cannot be made stops the save before any data are asked for.
    try {
        SaveComTradeCfg(FileName, Row, number);
    } catch (const Exception& E) {
        OscShowMessage(E.Message());
        fSaveNext = false;
        ProgBarReset();
        return;
    }
    // Notes the pending oscillogram with its expected record count; WriteOscilSamples goes ahead
    // only if it finds the same pair.
    if (!fReads.contains(number)) fReads.insert(number, records);
    if (emul) {
        WriteOscilSamples();
        return;
    }
    fReader->OnReadSubItems = [this](QObject*, int Value) { OscProgress(Value); };
    SetBusy(true);
    // Cleared before the request, so that flags left by an earlier read are not taken for this
    // one.
    fReadEnd = fDataReady = false;
    fReader->ReadOscilData(number, records, RecordsInStep());
    // Nothing went out (no records, no line): no reply will end this read.
    if (records <= 0 || fReader->WorkType() == KV61::lwtNone) OscFuncErrorAnswer(fReader);
}

// The reader first reports the total as a negative number and then the last record reached: -50
// sets the bar's range to 50, and a later 8 moves it to 8.
void TfrmKV61_E5X_OscilRead::OscProgress(int Value)
{
    if (Value < 0) {
        pbWait->setMaximum(-Value);
        pnlWait->show();
        return;
    }
    pbWait->setValue(std::min(Value, pbWait->maximum()));
    if (Value >= fSaveRecords) fReadEnd = true;
}

void TfrmKV61_E5X_OscilRead::DataReadComplete()
{
    fDataReady = fReadEnd = true;
    // OscFuncErrorAnswer clears fBusy, so a completion message that was already queued at that
    // moment is dropped here.
    if (!fBusy) return; // a read this page no longer waits for
    fDataReady = fReadEnd = false;
    // The conversion reads fOscStream and not the reader, so the gathered frames have to be copied
    // over before WriteOscilSamples.
    if (fEnableWrite) fReader->SaveTempDataToStream(fOscStream);
    SetBusy(false);
    WriteOscilSamples();
    // The next row starts only after this one is written, because SaveOscil replaces the file
    // name, the number, the manager's periods and, in the end, the raw stream.
    if (fSaveNext) SaveNextOcilRecs();
}

void TfrmKV61_E5X_OscilRead::SaveNextOcilRecs()
{
    if (!fSaveNext) {
        if (fReads.isEmpty()) ProgBarReset();
        return;
    }
    const int row = fSaveRow + 1;
    // The run ends at the first row without a number as well as at the end of the grid.
    if (row < grd->RowCount() && !grd->Cells(0, row).isEmpty()) {
        grd->SetRow(row);
        SaveOscil(row, QDir(fSaveAllFolder).filePath(OscRecordsFileName(row)));
        return;
    }
    fSaveNext = false;
    ProgBarReset();
}

// Finishes one oscillogram: the optional raw .osc file, the conversion, then the .dat file beside
// the .cfg that SaveOscil has already made. If the conversion fails, no .dat is written, but the
// entry is still removed from fReads.
void TfrmKV61_E5X_OscilRead::WriteOscilSamples()
{
    const int number = fSaveNumber;
    if (!fReads.contains(number) || fReads.value(number) != fSaveRecords) return;
    const QString datName = OscChangeFileExt(fComTradeName, QStringLiteral(".dat"));
    pbWait->setMaximum(fSaveRecords);
    // RawStreamFits comes second because it shows a message, which is wanted only when the raw
    // records were to be kept.
    if (fAutoSaveRecs && RawStreamFits())
        OscWriteFile(OscChangeFileExt(fComTradeName, QStringLiteral(".osc")), fOscStream->data());
    fDataLines->Clear();
    if (ConvertToLines(datName)) {
        QString text;
        for (int i = 0; i < fDataLines->Count(); ++i)
            text += fDataLines->Strings(i) + QStringLiteral("\r\n");
        // The text is written in code page 866 with a carriage return and line feed after each
        // line, including the last.
        OscWriteFile(datName, TEncoding::OEM866()->GetBytes(text));
    }
    // StartFolder takes the folder of the next save dialog from this name.
    if (fMap) fMap->SetStorageStrValue(QString::fromLatin1(oscFileKey), datName);
    fDataLines->Clear();
    fReads.remove(number);
    // One oscillogram is pending at a time, so OnAllDataRead is raised after each one of a
    // save-all run, not just after the last.
    if (fReads.isEmpty()) {
        if (!fSaveNext) ProgBarReset();
        if (OnAllDataRead.Assigned()) OnAllDataRead(this);
    }
}

bool TfrmKV61_E5X_OscilRead::ConvertToLines(const QString& DatName)
{
    Q_UNUSED(DatName);
    // The header is looked up before the conversion, which cannot do without it; fDataLines is
    // still empty if none is found.
    const TBytes header = HeaderOfNumber(fSaveNumber);
    if (header.isEmpty()) {
        ShowError(QStringLiteral("OscErrorMessage"));
        return false;
    }
    SetOscText_FileName(
        OscChangeFileExt(fLastFile.isEmpty() ? fComTradeName : fLastFile, QStringLiteral(".ost")));
    const TBytes data = fOscStream->data();
    bool done = false;
    try {
        done = ConvertOscilDataToList(header, data, int(data.size()), fDataLines.get());
    } catch (const Exception& E) {
        // Records out of order: the save says so in the conversion's own words and a save-all run stops
        // at this row, while a conversion that merely does not fit lets the run go on.
        OscShowMessage(E.Message());
        fSaveNext = false;
        return false;
    }
    if (!done) ShowError(QStringLiteral("OscParseError"));
    return done;
}

// Returns the header bytes without their length word, or an empty array if there is none. Pages
// whose headers are not kept by number are served by position in the stream.
TBytes TfrmKV61_E5X_OscilRead::HeaderOfNumber(int Number)
{
    const int size = OscInfoLength();
    if (!HeadersByNumber()) {
        TBytes header;
        if (!fHeaders || KV61::LoadStreamData(*fHeaders, Number, oscLenWidth, size, header) < 0) return {};
        return header;
    }
    // The list is sorted by number while the stream keeps the relay's order: the header is found by the
    // number it carries, never by its place.
    const TBytes stream = fHeaders ? fHeaders->data() : TBytes();
    for (qsizetype pos = 2 * oscLenWidth; pos + oscLenWidth <= stream.size();) {
        const int length = OscLittleWord(stream, pos);
        pos += oscLenWidth;
        // A length of zero or one running past the stream means that the chunks can no longer be
        // followed, so the search stops.
        if (length <= 0 || pos + length > stream.size()) break;
        if (length == size && std::uint8_t(stream[pos]) + 1 == Number) return stream.mid(pos, length);
        pos += length;
    }
    return {};
}

bool TfrmKV61_E5X_OscilRead::RawStreamFits()
{
    // The stream's length field has 16 bits: a longer stream would be kept with a wrong length.
    if (!fOscStream || fOscStream->size() <= qint64(2 * 3) + 0xFFFF) return true;
    OscShowMessage(QStringLiteral("The oscillogram's raw records exceed 65535 bytes and are not kept"));
    return false;
}

void TfrmKV61_E5X_OscilRead::ShowError(const QString& TextKey)
{
    KV61::ShowCustomInfoDialogFast(KVGlobal::FormLangStr(QStringLiteral("MainProg\\OscErrorCaption")),
                                   KVGlobal::FormLangStr(QStringLiteral("MainProg\\") + TextKey), dlgError);
}

// Also called directly when a request was not accepted, so both kinds of failure leave the page in
// the same idle state. Clearing fReads keeps the abandoned oscillogram from being counted as
// pending.
void TfrmKV61_E5X_OscilRead::OscFuncErrorAnswer(QObject*)
{
    // The relay did not answer (or refused): the read has stopped, and so does a save-all run.
    ProgBarReset();
    SetBusy(false);
    fReads.clear();
    fSaveNext = false;
    fReadEnd = fDataReady = false;
}

// ---------------------------------------------------------------------------------------------------
// Phasor records and sample lines

void TfrmKV61_E5X_OscilRead::OscFuncGetOscilData(QObject*, std::uint16_t, std::uint16_t RecordItem,
                                                 const TBytes& Data)
{
    if (Data.size() < 2) return;
    // Bytes 0x13 0x88 give 5000, which BuildOscilSamples in the manager reads as 50.00 Hz.
    const int frequency = std::uint8_t(Data[0]) << 8 | std::uint8_t(Data[1]);
    if (frequency == 0) return; // a period without a frequency has no place in time
    if (RecordItem == 1) pbWait->setMaximum(fSaveRecords);
    QStringList values;
    if (fDevice.Types)
        fDevice.Types->TypeStructurs()->ValuesByStructurNameEx(
            QStringLiteral("OscilData"), Data, fDevice.Types,
            [this](TMBRegTypeStructurs* Sender, TMBRegTypeStructure* Item, const TBytes& ItemData,
                   const TBytes& Whole,
                   bool& Done) { return OnDataToValue(Sender, Item, ItemData, Whole, Done); },
            QStringLiteral("DI"), values);
    // Items that gave no text are dropped, so they leave no empty fields between the commas.
    values.removeAll(QString());
    // The frequency word goes with the line as it lies in memory, low byte first.
    fDataLines->AddIntObject(values.join(u','), std::uint8_t(Data[0]) | std::uint8_t(Data[1]) << 8);
    // The line and the manager's period are added together, so that line n and period n describe
    // the same record; the manager's BuildOscilSamples pairs them by index. The two frequency
    // bytes are left off, as the manager expects only component pairs.
    fManager->AddWordValuesFromArray(Data.mid(2));
    pbWait->setValue(pbWait->value() + 1);
}

// Decodes the two kinds of items a sample line needs: bit fields and analog words. Other items
// keep Done false and are left to the caller's own decoding.
TRegValue TfrmKV61_E5X_OscilRead::OnDataToValue(TMBRegTypeStructurs*, TMBRegTypeStructure* Item,
                                                const TBytes& ItemData, const TBytes&, bool& Done)
{
    TRegValue value;
    Done = false;
    if (!Item) return value;
    if (Item->RegType() == rtBin) {
        std::uint32_t number = 0;
        // The number takes in at most the first four bytes, low byte first, while the text below
        // lists the bits of all bytes.
        for (int i = 0; i < std::min<int>(4, int(ItemData.size())); ++i)
            number |= std::uint32_t(std::uint8_t(ItemData[i])) << (8 * i);
        QStringList bits;
        // Bits are listed from the lowest up: a byte of 0x05 gives 1|0|1|0|0|0|0|0.
        for (int b = 0; b < 8 * int(ItemData.size()); ++b)
            bits << ((std::uint8_t(ItemData[b / 8]) >> (b % 8)) & 1 ? QStringLiteral("1")
                                                                    : QStringLiteral("0"));
        value.Int = int(number);
        value.Srt = bits.join(u'|');
        Done = true;
    } else if (Item->RegType() == rtNum && Item->RegTypeName == QLatin1String("F3_Oscil")) {
        if (ItemData.size() > 2)
            throw Exception(QStringLiteral("Data array length for analog value is greater than 2 bytes"));
        int v = 0;
        for (char c : ItemData)
            v = v << 8 | std::uint8_t(c);
        // Uses the same step as the manager's Range, so that both agree on negative values: 0xFFFE
        // becomes -1 and 0xFFFF becomes 0.
        if (v >= 0x8000) v -= 0xFFFF;
        value.Int = v;
        value.Srt = QString::number(v);
        Done = true;
    }
    return value;
}

// The manager does the work and replaces the contents of Strings; this wrapper adds the progress
// bar. False means that the lines did not match the periods or that Samples was not positive.
bool TfrmKV61_E5X_OscilRead::BuildOscilSamples(TStrings* Strings, int Samples, double TimeScale, bool AmpMode)
{
    pbWait->setMaximum(Strings ? Strings->Count() : 0);
    return fManager->BuildOscilSamples(Strings, Samples, TimeScale, AmpMode,
                                       [this](int Done, int) { pbWait->setValue(Done); });
}

// ---------------------------------------------------------------------------------------------------
// The hidden menu

void TfrmKV61_E5X_OscilRead::SaveHeadersToFile()
{
    if (!fHeaders || fHeaders->size() == 0) {
        OscShowMessage(QStringLiteral("Data Stream is empty!"));
        return;
    }
    TSaveDialog dlg(this);
    dlg.SetDefaultExt(QStringLiteral("hdr"));
    dlg.SetFilter(QStringLiteral("Headers (*.hdr)|*.hdr"));
    dlg.SetInitialDir(fLastFile.isEmpty() ? TKVPaths::DataDir() : QFileInfo(fLastFile).path());
    dlg.SetFileName(fLastFile.isEmpty()
                        ? QStringLiteral("Osc.hdr")
                        : QFileInfo(OscChangeFileExt(fLastFile, QStringLiteral(".hdr"))).fileName());
    if (!dlg.Execute()) return;
    // The extension is forced, so that AllFilesToDB, which offers only .hdr files, can find it
    // again.
    OscWriteFile(OscChangeFileExt(dlg.FileName(), QStringLiteral(".hdr")), fHeaders->data());
}

void TfrmKV61_E5X_OscilRead::SaveRecordsToFile()
{
    if (!fOscStream || fOscStream->size() == 0) {
        OscShowMessage(QStringLiteral("OscilStream Stream is empty!"));
        return;
    }
    // Tested before the dialog opens, so no name is asked for a stream that would not be kept.
    if (!RawStreamFits()) return;
    TSaveDialog dlg(this);
    dlg.SetDefaultExt(QStringLiteral("osc"));
    dlg.SetFilter(QStringLiteral("Osc raw data(*.osc)|*.osc"));
    dlg.SetInitialDir(fLastFile.isEmpty() ? TKVPaths::DataDir() : QFileInfo(fLastFile).path());
    dlg.SetFileName(OscRecordsFileName(std::max(1, grd->Row())));
    if (!dlg.Execute()) return;
    OscWriteFile(dlg.FileName(), fOscStream->data());
}

// Loads a saved set into BinData: the chosen .hdr file as the headers row and the OscRecords files
// beside it as the data rows. An emulated device later reads its oscillograms from these rows.
void TfrmKV61_E5X_OscilRead::AllFilesToDB()
{
    if (!fBinData) return;
    TOpenDialog dlg(this);
    dlg.SetFilter(QStringLiteral("Headers (*.hdr)|*.hdr"));
    dlg.SetInitialDir(TKVPaths::DataDir());
    dlg.SetFileName(QStringLiteral("Osc.hdr"));
    if (!dlg.Execute()) return;
    const TBytes headers = OscReadFile(dlg.FileName());
    // A file without both leading words has no count to go by. An unreadable file comes back empty
    // and ends here too.
    if (headers.size() < 2 * oscLenWidth) return;
    // Writing moves the model into the data folder when it still lies in the read-only program folder.
    TFDConnection* con = fBinData->Connection();
    if (con && !TKVPaths::MakeWritable(con)) return;
    // The query is rebuilt because the model may just have moved, and it can come back null if the
    // table is not found.
    OpenBinData();
    if (!fBinData) return;
    fHeaders->buffer() = headers;
    fHeaders->seek(0);
    KV61::SaveBinData(fBinData, QString::fromLatin1(oscHeadersKey), headers);
    // The count comes from the file's first word, so files numbered above it are not looked at.
    const int count = OscLittleWord(headers, 0);
    const QDir folder = QFileInfo(dlg.FileName()).dir();
    pbWait->setMaximum(count);
    for (int a = 1; a <= count; ++a) {
        const QString file = folder.filePath(OscRecordsFileName(a));
        // A number without a file is skipped, and a row already stored under its key is left as it
        // was.
        if (QFileInfo::exists(file)) KV61::SaveBinData(fBinData, OscDataKey(a), OscReadFile(file));
        pbWait->setValue(a);
    }
    ProgBarReset();
}
