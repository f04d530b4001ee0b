/*
 * Presents a relay event log in a grid and builds its rows from the raw replies kept in a byte
 * stream. The button asks the data module for the record count; ChangeTotalCount takes the answer
 * and starts the item requests. AddAllRecords appends the reply chunks to the stream and counts
 * progress, then FinishRead has SortAllRecords order the records, drop duplicates and fill the
 * module's dataset. An emulated device sends no requests: its stream is loaded from the database
 * at initialisation and goes straight to SortAllRecords. The module's work type and
 * fReadDataAfterCount carry the state of a read between these calls.
 */
#include "ufrmKV61_LogAlarmTable.h"

#include "DateUtils.h"
#include "Dialogs.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "FileDialogs.h"
#include "KV61/KV61Forms/Log/Alarm/udmKV61_LogAlarmTable.h"
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uDBUtils.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_ModBusMap.h"
#include "MBRegTypeCollections.h"
#include "MBRegTypeItems.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "TField.h"
#include "TKVRegLable.h"
#include "TMBClient.h"
#include "TMBTypeInfo.h"
#include "uAdvProcs.h"
#include "uDBAutoFill.h"
#include "uKVLib.h"
#include "uKVLibRoutines.h"
#include "uKVPaths.h"
#include "uLanguage.h"
#include "uMBStructurDataSet.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QTableView>
#include <algorithm>

namespace ufrmKV61_LogAlarmTable_impl {

constexpr int cLenWidth = 2; // lengths in the stream are 2 bytes, little-endian
constexpr int cCrcSize = 2;

// Reads high byte first, the order inside relay frames: 01 2C gives 300. Nothing is checked here,
// so the caller makes sure that Pos + 1 lies inside Bytes.
int Word(const TBytes& Bytes, int Pos)
{
    return std::uint8_t(Bytes[Pos]) << 8 | std::uint8_t(Bytes[Pos + 1]);
}

// Reads low byte first, the order of the stream's own header and chunk lengths: 2C 01 gives 300.
// The unsigned casts keep bytes from 80 hex up from turning negative. The caller checks the length
// first.
int LittleWord(const TBytes& Bytes, qsizetype Pos)
{
    return std::uint8_t(Bytes[Pos]) | std::uint8_t(Bytes[Pos + 1]) << 8;
}

// Writes at the stream's current position, so the caller seeks first. Just the low 16 bits are
// kept: 65536 would be stored as 0.
void AppendLittleWord(QBuffer* Stream, int Value)
{
    const char bytes[2] = {char(Value & 0xFF), char((Value >> 8) & 0xFF)};
    Stream->write(bytes, 2);
}

// Whether record k (from 0) of a reply lies wholly inside the record bytes the reply's end word E gives
// and before the CRC; Start is the record area's first byte, End the CRC's first byte.
bool RecordInside(int K, int RecSize, int E, qsizetype Start, qsizetype End)
{
    // With RecSize 11, E 22, Start 3 and End 25, record 1 ends at 22 and fits both limits (3 + 22
    // = 25), while record 2 would end at 33 and is refused.
    const qsizetype recordEnd = qsizetype(K + 1) * RecSize;
    return recordEnd <= E && Start + recordEnd <= End;
}

void ShowStreamMessage(const QString& Caption, const QString& Text)
{
    KV61::ShowCustomInfoDialogFast(Caption, Text, dlgWarning);
}

} // namespace ufrmKV61_LogAlarmTable_impl

using namespace ufrmKV61_LogAlarmTable_impl;

// ---------------------------------------------------------------------------------------------------
// TfrmKV61_LogAlarmTable

TfrmKV61_LogAlarmTable::TfrmKV61_LogAlarmTable(QObject* AOwner) : TfrmLogTable(AOwner)
{
    setObjectName(QStringLiteral("frmKV61_LogAlarmTable"));
    // An alias of the base's label, not a second control, so captions set through either pointer
    // show in the same place.
    lblCountValue = lblCount;
    lblCountValue->setObjectName(QStringLiteral("lblCountValue"));
    lblCountValue->SetCaption(QStringLiteral("0"));
    // The caption beside the count is the base's label in front of it.
    for (QLabel* label : findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (label->text() == QStringLiteral("Кол-во записей:")) lblCountCaption = label;
    if (lblCountCaption) lblCountCaption->setObjectName(QStringLiteral("lblCount"));
    pmHidden = new QMenu(this);
    pmHidden->setObjectName(QStringLiteral("pmHidden"));
    actSaveToFile = pmHidden->addAction(QStringLiteral("Save Stream to File..."), this,
                                        [this] { Guarded([this] { SaveStreamToFile(); }); });
    actSaveToDB = pmHidden->addAction(QStringLiteral("Save Stream to DB..."), this,
                                      [this] { Guarded([this] { SaveStreamToDB(); }); });
    btnGet->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { btnGetClick(); }); }));
    // Each wheel step repaints the grid.
    grd->viewport()->installEventFilter(this);
    // The view filters its own events as well, because the Ctrl click that opens the hidden menu
    // lands on the view itself and not on the grid.
    installEventFilter(this);
    InitdmLog(new TdmKV61_LogAlarmTable(nullptr));
}

TfrmKV61_LogAlarmTable::~TfrmKV61_LogAlarmTable()
{
    // An exception leaving a destructor would end the program, so a failing database write has to
    // be caught here.
    Guarded([this] { SaveHiddenColumnsToStorage(); });
}

TdmKV61_LogAlarmTable* TfrmKV61_LogAlarmTable::dmLogAlarmTable() const
{
    // The cast is unchecked: whatever module is given to InitdmLog must derive from
    // TdmKV61_LogAlarmTable.
    return static_cast<TdmKV61_LogAlarmTable*>(dmLog());
}

// Compares the high-byte-first word found Shift bytes into the records. A record too short to hold
// that word counts as -1 and so sorts before those that have one, whose words start at 0. A result
// of 0 matters beyond order: SortAllRecords takes such records for the same one and keeps the
// first.
TKV61_RecordComparer TfrmKV61_LogAlarmTable::GetShiftRecordComparer(int Shift)
{
    return [Shift](const TBytes& A, const TBytes& B) {
        const int a = A.size() >= Shift + 2 ? Word(A, Shift) : -1;
        const int b = B.size() >= Shift + 2 ? Word(B, Shift) : -1;
        return a < b ? -1 : (a > b ? 1 : 0);
    };
}

TKV61_RecordComparer TfrmKV61_LogAlarmTable::GetRecordComparer()
{
    // Byte 0 of a record is its own length, so the default key is the word right behind it.
    return GetShiftRecordComparer(1);
}

// Accepts a full-size record, or a shorter one in the first slot alone. The short form must
// announce exactly ShortRecordSize() in its first byte and still end before the CRC; a short size
// of 0 or less, or one not below RecSize, switches that form off.
bool TfrmKV61_LogAlarmTable::RecordIsWhole(int K, int RecSize, int E, qsizetype Start, qsizetype End,
                                           const TBytes& Frame)
{
    if (RecordInside(K, RecSize, E, Start, End)) return true;
    const int shortSize = ShortRecordSize();
    if (K != 0 || shortSize <= 0 || shortSize >= RecSize || Start >= Frame.size()) return false;
    return std::uint8_t(Frame[Start]) == shortSize && RecordInside(0, shortSize, E, Start, End);
}

// Remaining still includes the chunk's lead bytes and CRC, so the strict comparison holds for the
// last whole record too: two records of 11 bytes make a chunk of 3 + 22 + 2 = 27, and the values
// passed are 27 and then 16.
bool TfrmKV61_LogAlarmTable::VerifyChunkSize(int Remaining, const TBytes&, int RecSize)
{
    return RecSize < Remaining;
}

void TfrmKV61_LogAlarmTable::InitWithInfo(TKV61Common_Info* Info)
{
    if (!Info) throw Exception(QStringLiteral("TfrmKV61_LogAlarmTable.InitdmLog: TKV61Common_Info object is not assigned"));
    fInfo = Info;
    InitWithDevice({Info->Client, Info->GetTypeInfo(), Info->ModBusMap(), Info->Spec(), Info->IsEmul()});
}

void TfrmKV61_LogAlarmTable::InitWithDevice(const TKV61LogDevice& Device)
{
    fMap = Device.Map;
    fEmul = Device.Emul;
    // Without an address map there is no database connection to pass on, and the module is
    // initialised with nullptr.
    dmLogAlarmTable()->Init(Device.Client, Device.Types, fMap ? fMap->DBCon : nullptr);
    fSpec = Device.Spec;
    // Takes the seventh character of the device code as a number; a shorter code, or a character
    // there that is no digit, gives 0.
    fCode7 = fSpec.size() >= 7 && fSpec[6].isDigit() ? fSpec[6].digitValue() : 0;
    // A repeated initialisation must not keep the previous device's records, so the stream is made
    // anew. The view owns it as its parent.
    delete fDataStream;
    fDataStream = new QBuffer(this);
    fDataStream->open(QIODevice::ReadWrite);
    fEnableWrite = !fEmul;
    lblCountValue->show();
    int n = 0;
    // A loaded stream gives a count only after its framing has been checked against the record
    // size. For a live device n stays 0 until a count is read.
    if (fEmul && dmLogAlarmTable()->LoadBinData(BinDataSectionKey(), fDataStream) > 0)
        n = KV61::CheckDataStream(*fDataStream, cLenWidth, 0, BinDataRecSize());
    dmLogAlarmTable()->LogItemCount = n;
    fEnableRead = n > 0;
    if (fEmul) ShowLogCounts(n, 0);
}

void TfrmKV61_LogAlarmTable::FirstActive()
{
    TfrmLogTable::FirstActive();
    if (KVLib && KVLib->Lang())
        KVLib->Lang()->LangLoadFormCaptions(QStringLiteral("KV61Forms"), QStringLiteral("frmLog"), this);
}

// Wheel events fall through to the base after the repaint request, so scrolling goes on as usual.
// The click that opens the menu returns true and is handled no further.
bool TfrmKV61_LogAlarmTable::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == grd->viewport() && Event->type() == QEvent::Wheel) {
        grd->viewport()->update();
    } else if (Watched == this && Event->type() == QEvent::MouseButtonRelease) {
        // The hidden service menu: a right click with Ctrl on the panel above the grid.
        auto* mouse = static_cast<QMouseEvent*>(Event);
        if (mouse->button() == Qt::RightButton && mouse->modifiers().testFlag(Qt::ControlModifier) &&
            mouse->position().y() < grd->geometry().top()) {
            pmHidden->popup(mouse->globalPosition().toPoint());
            return true;
        }
    }
    return TfrmLogTable::eventFilter(Watched, Event);
}

void TfrmKV61_LogAlarmTable::btnGetClick()
{
    fReadDataAfterCount = true;
}

void TfrmKV61_LogAlarmTable::SaveColTitles()
{
    fColTitles.clear();
    // Grid column 0 is left out, so title 0 belongs to grid column 1; LoadColTitles relies on that
    // when it gives title c to dataset field c.
    for (int c = 1; c < GridColCount(); ++c)
        fColTitles << GridHeader(c);
}

void TfrmKV61_LogAlarmTable::LoadColTitles()
{
    TMBStructurDataSet* cds = dmLogAlarmTable()->mbCDS;
    // The smaller of the two counts bounds the loop, since the saved titles may come from a table
    // with a different number of fields.
    for (int c = 0; c < std::min<int>(fColTitles.size(), cds->FieldCount()); ++c)
        cds->Fields(c)->SetDisplayLabel(fColTitles[c]);
}

void TfrmKV61_LogAlarmTable::ShowLogCountValue(int N)
{
    lblCountValue->SetCaption(QString::number(N));
}

QString TfrmKV61_LogAlarmTable::HiddenColumnsKey() const
{
    return Name() + QStringLiteral("\\HiddenColumns");
}

void TfrmKV61_LogAlarmTable::SaveHiddenColumnsToStorage()
{
    // With one column or none no table has been built yet; saving then would overwrite the stored
    // choice with an empty list.
    if (!fMap || !fMap->DBConnected() || GridColCount() <= 1) return;
    // An empty list is written too: columns shown again stay shown.
    fMap->SetStorageStrValue(HiddenColumnsKey(), GetHideColsIndex().join(u','));
}

void TfrmKV61_LogAlarmTable::LoadHiddenColumnsFromStorage()
{
    if (!fMap || !fMap->DBConnected()) return;
    const QString stored = fMap->GetStorageStrValue(HiddenColumnsKey());
    // An empty stored value means nothing to hide, so the columns stay as they are.
    if (!stored.isEmpty()) SetHideColsIndex(stored.split(u','));
}

// Builds the rows from the whole stream: header (count, record size), then chunks that each follow
// their own length. WithProgress makes the method empty the table and run the progress bar itself;
// FinishRead passes false because its read already has a bar running, which it stops afterwards.
// Throws when the header gives no records or another record size.
void TfrmKV61_LogAlarmTable::SortAllRecords(bool WithProgress)
{
    TdmKV61_LogAlarmTable* dm = dmLogAlarmTable();
    const int recSize = dm->Rec_Size();
    const int recStart = dm->Rec_Start();
    const TBytes stream = fDataStream ? fDataStream->data() : TBytes();
    // The header takes 4 bytes; a shorter stream counts as empty and ends in the exception below.
    const int count = stream.size() >= 2 * cLenWidth ? LittleWord(stream, 0) : 0;
    if (count <= 0) throw Exception(QStringLiteral("SortAllRecords: ItemCount must be > 0"));
    const int streamRecSize = LittleWord(stream, cLenWidth);
    if (streamRecSize != recSize)
        throw Exception(QStringLiteral("SortAllRecords: RecSize is %1 but must be %2").arg(recSize).arg(streamRecSize));

    // Every whole record of every whole chunk, walked by the lengths the data carry and never past them.
    const TKV61_RecordComparer compare = GetRecordComparer();
    QList<TBytes> sorted;
    qsizetype pos = 2 * cLenWidth;
    while (pos + cLenWidth <= stream.size()) {
        const int length = LittleWord(stream, pos);
        pos += cLenWidth;
        if (pos + length > stream.size()) break; // a chunk running past the stream ends the walk
        const TBytes chunk = stream.mid(pos, length);
        pos += length;
        // The chunk is the frame from its function code: the end word, the records, the CRC.
        const int e = chunk.size() >= 3 ? Word(chunk, 1) : 0;
        // Starts as the full chunk length, not the length of the record area, and is what
        // VerifyChunkSize receives.
        int remaining = length;
        for (int k = 0; remaining > 0; ++k, remaining -= recSize) {
            // Later slots end further on, so once one does not fit the rest of the chunk cannot
            // either.
            if (!RecordIsWhole(k, recSize, e, recStart, chunk.size() - cCrcSize, chunk)) break;
            // For a short first record this may take in the CRC: with a record size of 11 and a
            // short size of 7, a 12-byte chunk yields 9 bytes, 7 of the record and 2 of the CRC.
            // The copy by the record's own length further down cuts them off.
            const TBytes rec = chunk.mid(recStart + qsizetype(k) * recSize, recSize);
            if (!VerifyChunkSize(remaining, rec, recSize)) break;
            if (std::uint8_t(rec[0]) == 0) continue; // an empty slot of a reply filled past the log's end
            // Inserting at the lower bound keeps the list sorted throughout, so a duplicate can be
            // found at exactly this position.
            const auto at = std::lower_bound(sorted.begin(), sorted.end(), rec,
                                             [&](const TBytes& a, const TBytes& b) { return compare(a, b) < 0; });
            if (at != sorted.end() && compare(*at, rec) == 0) continue; // the same record twice
            sorted.insert(at, rec);
        }
    }

    TMBStructurDataSet* cds = dm->mbCDS;
    if (WithProgress) {
        if (cds->Active()) EmptyDataSet(cds);
        PBStart(int(sorted.size()));
    }
    // No more rows than the header's count are shown; when more distinct records were found, those
    // with the lowest keys win.
    const int shown = std::min<int>(int(sorted.size()), count);
    for (int i = 0; i < shown; ++i) {
        // As many bytes as the record says it has, the rest zero.
        TBytes buffer(recSize, '\0');
        // The first byte is the record's length including itself; the limit keeps a larger value
        // from running past the buffer.
        const int own = std::min<int>(std::uint8_t(sorted[i][0]), recSize);
        std::copy_n(sorted[i].constData(), own, buffer.data());
        Handle_LogAlarmRec(buffer);
        dm->AddData(buffer);
        if (WithProgress) PBInc();
    }
    if (WithProgress) {
        PBStop();
        grd->resizeColumnsToContents();
    }
}

void TfrmKV61_LogAlarmTable::SaveStreamToFile()
{
    const QString caption = QStringLiteral("Save Stream To File");
    if (!fDataStream || fDataStream->size() == 0) {
        ShowStreamMessage(caption, QStringLiteral("Data Stream is empty!"));
        return;
    }
    TSaveDialog dlg(this);
    dlg.SetDefaultExt(QStringLiteral("dat"));
    dlg.SetFilter(QStringLiteral("Binary data (*.dat)|*.dat"));
    // The install folder is read only: a first save starts in the user's data folder.
    dlg.SetInitialDir(fLastFile.isEmpty() ? TKVPaths::DataDir() : QFileInfo(fLastFile).path());
    dlg.SetFileName(QStringLiteral("Binary.dat"));
    if (!dlg.Execute()) return;
    QFile file(dlg.FileName());
    // All three steps must succeed: QFile buffers its writes, so a full disk may show only at the
    // flush.
    if (!file.open(QIODevice::WriteOnly) || file.write(fDataStream->data()) != fDataStream->size() ||
        !file.flush()) {
        ShowStreamMessage(caption, QStringLiteral("Failed to save Stream to file"));
        return;
    }
    // Remembered only after a successful save, so a failed or cancelled one does not move the
    // folder the next dialog starts in.
    fLastFile = dlg.FileName();
}

void TfrmKV61_LogAlarmTable::SaveStreamToDB()
{
    const QString caption = QStringLiteral("Save Stream To DB");
    // An emulated device got its stream from this database, so there is nothing new to store;
    // without a map there is no database at all.
    if (!fMap || fEmul) {
        ShowStreamMessage(caption, QStringLiteral("Database is used for Data Stream itself!"));
        return;
    }
    if (!fDataStream || fDataStream->size() == 0) {
        ShowStreamMessage(caption, QStringLiteral("Data Stream is empty!"));
        return;
    }
    TDataSet* target = dmLogAlarmTable()->GetWritableBinDataSet();
    if (!target) {
        ShowStreamMessage(caption, QStringLiteral("Target TDataSet object was not found"));
        return;
    }
    QString key = BinDataSectionKey();
    if (!InputQuery(QStringLiteral("Input [Bindata] key as \"Section\\Key\""), QStringLiteral("Section\\Key"), key))
        return;
    const QStringList parts = key.split(u'\\');
    // Exactly one backslash with text on both sides is required: "Log\Alarm" passes, while "Log",
    // "Log\" and "A\B\C" are refused.
    if (parts.size() != 2 || parts[0].trimmed().isEmpty() || parts[1].trimmed().isEmpty()) {
        ShowStreamMessage(caption, QStringLiteral("Invalid Section\\Key format in ") + key);
        return;
    }
    // Reading replies leaves the position at the end of the stream, and saving from there would
    // find no bytes.
    fDataStream->seek(0);
    if (KV61::SaveBinData(target, key, fDataStream) != fDataStream->size())
        ShowStreamMessage(caption, QStringLiteral("Failed to save Stream to DB"));
}

// ---------------------------------------------------------------------------------------------------
// TfrmKV61_Ext_LogAlarmTable

TfrmKV61_Ext_LogAlarmTable::TfrmKV61_Ext_LogAlarmTable(QObject* AOwner, const TdmKV61_LogAlarmTableClass& AdmLogClass)
    : TfrmKV61_LogAlarmTable(AOwner)
{
    setObjectName(QStringLiteral("frmKV61_Ext_LogAlarmTable"));
    // The base made the family's module; a view of a concrete log reads with its own.
    if (AdmLogClass) {
        // The old module has to be fetched before InitdmLog changes what dmLog() returns, and is
        // deleted only after the new one has taken its place.
        TdmLog* own = dmLog();
        InitdmLog(AdmLogClass(nullptr));
        delete own;
    }
    if (lblCountCaption) lblCountCaption->hide();
}

TfrmKV61_Ext_LogAlarmTable::~TfrmKV61_Ext_LogAlarmTable()
{
    // The module's events point into this view; replies still queued must not reach them.
    TdmKV61_LogAlarmTable* dm = dmLogAlarmTable();
    dm->OnBeforAddRecord = nullptr;
    dm->OnAfterAddRecord = nullptr;
    dm->OnChangeTotalCount = nullptr;
    dm->OnCountFailed = nullptr;
    dm->OnItemsEnded = nullptr;
}

void TfrmKV61_Ext_LogAlarmTable::InitWithInfo(TKV61Common_Info* Info)
{
    // Must come first: it throws on a null Info, which is used below, and initialises the module
    // whose events are set here.
    TfrmKV61_LogAlarmTable::InitWithInfo(Info);
    TdmKV61_LogAlarmTable* dm = dmLogAlarmTable();
    TMBStructurDataSet* cds = dm->mbCDS;
    cds->OnDataToValue = [this](TMBStructurDataSet* Sender, TMBRegTypeStructure* Item, const TBytes& Data,
                                const TBytes& Line, bool& Done) {
        return OnLogDataToValue(Sender, Item, Data, Line, Done);
    };
    dm->OnBeforAddRecord = [this](QObject*, std::uint16_t StartReg, TBytes& Frame) { AddAllRecords(Frame, StartReg); };
    dm->OnAfterAddRecord = [](QObject*, std::uint16_t, TBytes&) {};
    dm->OnChangeTotalCount = [this](QObject*, int Counts) { Guarded([&] { ChangeTotalCount(Counts); }); };
    // Drops the pending wish for data; otherwise a later request for the count alone would start a
    // full read.
    dm->OnCountFailed = [this](QObject*) { fReadDataAfterCount = false; };
    dm->OnItemsEnded = [this](QObject*) { FinishRead(); };
    cds->SetHiFirst(false);
    cds->SetDataSize(50);
    fEnableWrite = !Info->IsEmul();
}

// Converts just the field named DateTime. For others Done stays false, which leaves the value to
// the dataset. A date that cannot be decoded becomes the text <Error>, so one bad record does not
// stop the table from being built.
TRegValue TfrmKV61_Ext_LogAlarmTable::OnLogDataToValue(TMBStructurDataSet*, TMBRegTypeStructure* StructurItem,
                                                       const TBytes& Data, const TBytes&, bool& Done)
{
    TRegValue value;
    Done = false;
    if (!StructurItem || StructurItem->Name() != QLatin1String("DateTime")) return value;
    try {
        const TDateTime dt = KV61::KV61_DateTimeToValue(Data);
        const QDateTime qdt = DateTimeToQDateTime(dt);
        if (dt == 0 || !qdt.isValid()) throw Exception(QStringLiteral("invalid date"));
        // Six bytes of data give a time without milliseconds; other lengths show them.
        value.Srt = qdt.toString(Data.size() == 6 ? QStringLiteral("dd.MM.yyyy hh:mm:ss")
                                                  : QStringLiteral("dd.MM.yyyy hh:mm:ss.zzz"));
    } catch (...) {
        value.Srt = QStringLiteral("<Error>");
    }
    Done = true;
    return value;
}

void TfrmKV61_Ext_LogAlarmTable::FirstActive()
{
    TfrmKV61_LogAlarmTable::FirstActive();
    TdmKV61_LogAlarmTable* dm = dmLogAlarmTable();
    TMBStructurDataSet* cds = dm->mbCDS;
    // This hook and OnAddFieldObj take part in making the fields, so both are set before
    // CreateMemTableByStructurName.
    cds->OnAddFieldDef = [](TFieldDefs::TFieldDef& Def) {
        if (Def.Name == QLatin1String("NewValue")) Def.Size = 200;
    };
    const QString structur = GetStructurName();
    TMBTypeInfo* types = cds->MBTypeInfo();
    dm->DBAutoFill->LoadStructurType(structur, types, 0);
    // Every column centred but a code shown as text, which reads from the left; the fields are made
    // again whenever the table is emptied for a read.
    const TMBRegTypeStructure* code =
        types ? types->TypeStructurs()->GetItemByName(QStringLiteral("AlarmCode"), structur) : nullptr;
    // True when the structure has an AlarmCode item whose register type is missing or is not a
    // plain number.
    const bool codeAsText = code && !(code->MBRegTypeItem && code->MBRegTypeItem->RegType() == rtNum);
    cds->OnAddFieldObj = [codeAsText](TField* Field) {
        Field->SetAlignment(codeAsText && Field->FieldName() == QLatin1String("AlarmCode") ? Qt::AlignLeft
                                                                                         : Qt::AlignHCenter);
    };
    cds->SetStructurName(structur);
    cds->CreateMemTableByStructurName();
    cds->SetHiFirst(true);
    if (!cds->Active()) cds->Open();
    SetFieldAlignment(true);
    OnAfterDataSetOpen(cds);
    grd->verticalHeader()->setFixedWidth(40);
    grd->resizeColumnsToContents();
    dm->DBAutoFill->FillRegs();
    // Needs the finished columns, so it follows the creation and opening of the table.
    LoadHiddenColumnsFromStorage();
    HideLastEmptyCols();
    if (lblCountCaption) lblCountCaption->show();
    UpdateAlarmCount();
}

void TfrmKV61_Ext_LogAlarmTable::btnGetClick()
{
    fReadDataAfterCount = true;
    ReadLogAlarmCount();
}

bool TfrmKV61_Ext_LogAlarmTable::Reading() const
{
    return dmLogAlarmTable()->WorkType() != KV61::lwtNone;
}

// Starts a count, followed by the data when fReadDataAfterCount is set. A live device answers
// later through OnChangeTotalCount; an emulated one is served completely within this call.
void TfrmKV61_Ext_LogAlarmTable::ReadLogAlarmCount()
{
    TdmKV61_LogAlarmTable* dm = dmLogAlarmTable();
    if (!Info()) return;
    if (!Info()->IsEmul()) {
        // Without a line the count known so far stands (none yet: 0).
        if (Info()->Client && Info()->Client->Active() == 1)
            dm->ReadLogCount(0);
        else
            ChangeTotalCount(std::max(0, dm->LogItemCount));
        return;
    }
    ChangeTotalCount(std::max(0, dm->LogItemCount));
    if (fEnableRead && fReadDataAfterCount) {
        // Cleared before sorting, because SortAllRecords may throw and the flag must not stay set
        // for the next count.
        fReadDataAfterCount = false;
        SortAllRecords(true);
    }
    fReadDataAfterCount = false;
}

// Counts packs two numbers: 01F40003 hex means 3 stored records and a capacity of 500. For a live
// device the call then either goes on to read the data or frees the module for the next request.
void TfrmKV61_Ext_LogAlarmTable::ChangeTotalCount(int Counts)
{
    const int stored = Counts & 0xFFFF;
    // An emulated device's count is the stored stream's (-1 for one that does not fit).
    ShowLogCounts(Info() && Info()->IsEmul() ? dmLogAlarmTable()->LogItemCount : stored, (Counts >> 16) & 0xFFFF);
    // An emulated device has nothing to request; ReadLogAlarmCount shows its stored stream after
    // this returns.
    if (!Info() || Info()->IsEmul()) return;
    if (fReadDataAfterCount)
        ReadLogAlarmData();
    else
        dmLogAlarmTable()->SetWorkType(KV61::lwtNone);
}

void TfrmKV61_Ext_LogAlarmTable::ReadLogAlarmData()
{
    TdmKV61_LogAlarmTable* dm = dmLogAlarmTable();
    if (dm->LogItemCount <= 0) {
        fReadDataAfterCount = false;
        return;
    }
    dm->DataIdx = 0;
    // Clearing the buffer does not move the stream's position, hence the seek before the header is
    // written. For 300 records of 11 bytes the header is 2C 01 0B 00. It has to be in place before
    // the first reply appends its chunk.
    fDataStream->buffer().clear();
    fDataStream->seek(0);
    AppendLittleWord(fDataStream, dm->LogItemCount);
    AppendLittleWord(fDataStream, dm->Rec_Size());
    PBStart(dm->LogItemCount);
    dm->ReadLogItems(0, dm->LogItemCount, 0);
    // With no request under way no completion will come, so the progress bar and the flag are
    // reset here.
    if (dm->WorkType() == KV61::lwtNone) FinishRead(); // nothing went out
}

// Handles one reply frame; StartReg is the index of its function code. The chunk goes into the
// stream, and the records are merely counted here for the progress bar and the end of the read.
// Rows are made later, from the stream, by SortAllRecords.
void TfrmKV61_Ext_LogAlarmTable::AddAllRecords(const TBytes& Frame, std::uint16_t StartReg)
{
    TdmKV61_LogAlarmTable* dm = dmLogAlarmTable();
    if (StartReg >= Frame.size()) return;
    if (fEnableWrite && fDataStream) {
        const TBytes chunk = Frame.mid(StartReg);
        // Appends behind the chunks stored so far, wherever the position was left.
        fDataStream->seek(fDataStream->size());
        AppendLittleWord(fDataStream, int(chunk.size()));
        fDataStream->write(chunk);
    }
    if (dm->DataIdx >= dm->LogItemCount || std::uint8_t(Frame[StartReg]) != dm->MBCommand()) return;
    // The function code, the end word and the CRC take 5 bytes; a shorter frame has no room for
    // records.
    if (Frame.size() < StartReg + 3 + cCrcSize) return;
    const int e = Word(Frame, StartReg + 1);
    if (!dm->mbCDS->Active()) dm->mbCDS->Open();
    const qsizetype first = StartReg + dm->Rec_Start();
    const qsizetype crc = Frame.size() - cCrcSize;
    // A record counts when it lies inside the records the end word gives and before the CRC.
    for (int k = 0; dm->DataIdx < dm->LogItemCount && RecordIsWhole(k, dm->Rec_Size(), e, first, crc, Frame); ++k) {
        // A zero length byte marks an empty slot: it is not counted, yet the loop goes on to the
        // next slot.
        if (std::uint8_t(Frame[first + qsizetype(k) * dm->Rec_Size()]) == 0) continue;
        ++dm->DataIdx;
        PBInc();
    }
    // The last expected record ends the read at once; with fewer records, OnItemsEnded does it
    // after the last request has completed.
    if (dm->DataIdx >= dm->LogItemCount) FinishRead();
}

// The common end of a data read, whether complete, partial or never started. The clean-up stands
// outside the guarded block, so it runs even when sorting throws.
void TfrmKV61_Ext_LogAlarmTable::FinishRead()
{
    TdmKV61_LogAlarmTable* dm = dmLogAlarmTable();
    // The read ends also when the stored data cannot be shown; the reason goes to the user.
    Guarded([this, dm] {
        // With no record counted the stream holds no rows to show, and sorting is skipped.
        if (dm->DataIdx > 0) SortAllRecords(false);
    });
    PBStop();
    grd->resizeColumnsToContents();
    // Reset after the rows are built, so Reading() stays true while SortAllRecords works.
    dm->SetWorkType(KV61::lwtNone);
    fReadDataAfterCount = false;
}
