/*
 * Reads the log cluster of a device, or of its database in emulation, into one byte image and
 * shows the log records as grid rows. A reading runs as a chain of count, newest index and
 * records; ReadCustomBytes starts each following step once the bytes of the previous one are in
 * the image, and BuildRecList ends the chain. fManager turns record bytes into cell texts, while
 * fColStates decides column order and widths. Init and InitDataParams must come before
 * InitManager, and LoadColStates after it, since each uses what the earlier ones set. Cells with
 * errors are gathered while the rows are filled and coloured afterwards.
 */
#include "KV61RT/Log/ufrmKV61RT_Log.h"

#include "Buttons.h"
#include "ComCtrls.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "Format.h"
#include "Grids.h"
#include "KV61RT/Dev.h"
#include "KV61RT/Dev/DB.h"
#include "KV61RT/Dev/DB/Global.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Forms/Pages/Grids.h"
#include "KV61RT/Forms/TextViewer.h"
#include "KV61RT/GlobalProcs.h"
#include "KV61RT/Lib/Cnst.h"
#include "KV61RT/Lib/Common.h"
#include "KV61RT/Lib/Procs.h"
#include "KV61RT/Lib/VclProcs.h"
#include "KV61RT/Log/uColumnStates.h"
#include "KV61RT/Log/uLogObjects.h"
#include "KV61RT/uRegNameComp.h"
#include "Menus.h"
#include "SQLite.h"
#include "TFDConnection.h"
#include "TFDQuery.h"
#include "TField.h"
#include "TStringUtils.h"
#include "TStrings.h"
#include "TVclUtils.h"
#include "uAdvProcs.h"
#include "uDBTreeParser.h"
#include "uDataProcs.h"
#include "uDevModBusProxyExt.h"
#include "uLangIdent.h"
#include "uLibObjects.h"
#include "uProgSettings.h"
#include "uSafeObjects.h"
#include "uTimeCounter.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTableWidget>
#include <algorithm>
#include <cstring>

namespace ufrmKV61RT_Log_impl {

// These two colours are shared by all frames of this class, so LoadColorScheme in one frame
// changes them for the others too.
TColor gErrorBackColor = clWhite;
TColor gErrorFontColor = TColor(255);

// Keeps row selection from acting while the rows are rebuilt.
class TChangeGuard
{
public:
    // A counter instead of a flag lets guards nest: selection acts again only when the outermost
    // one is gone, also when an exception ends the block.
    explicit TChangeGuard(int& Counter) : fCounter(Counter) { ++fCounter; }
    ~TChangeGuard() { --fCounter; }
    TChangeGuard(const TChangeGuard&) = delete;
    TChangeGuard& operator=(const TChangeGuard&) = delete;

private:
    int& fCounter;
};

qint64 CellKey(int Col, int Row)
{
    // The row takes the upper 32 bits and the column the lower ones, so column 3 of row 2 is
    // 0x200000003. ClearErrorMarks and RepaintErrors take the key apart in the same way and must
    // change with it.
    return (qint64(Row) << 32) | quint32(Col);
}

// Right presses on the grid's cells reach the frame's menu handler.
class TGridPressFilter : public QObject
{
public:
    TGridPressFilter(QObject* Parent, std::function<void(QMouseEvent*)> Handler)
        : QObject(Parent), fHandler(std::move(Handler))
    {}

protected:
    bool eventFilter(QObject* Watched, QEvent* E) override
    {
        if (E->type() == QEvent::MouseButtonPress) {
            auto* me = static_cast<QMouseEvent*>(E);
            // An exception must not pass through Qt's event dispatch, so the handler runs inside
            // the guard.
            if (me->button() == Qt::RightButton) Guarded([&] { fHandler(me); });
        }
        // The press is not consumed; the watched widget still gets it and can do its normal work.
        return QObject::eventFilter(Watched, E);
    }

private:
    std::function<void(QMouseEvent*)> fHandler;
};

} // namespace ufrmKV61RT_Log_impl

namespace KV61RT {

TfrmKV61RT_Log::TfrmKV61RT_Log(QObject* AOwner)
    : TFrame(AOwner), fParser(std::make_unique<TDBTreeParser>()),
      TimeCounter(std::make_unique<TTimeCounter>()),
      fManager(std::make_unique<TLogDataManager>(ProgLanguage.Ident)),
      fColStates(std::make_unique<TColumnStates>()), fComparer(std::make_unique<TRegNameComparer>())
{
    // The controls must exist first, because the progress updater below takes the first status
    // panel.
    CreateControls();
    ProgressUpdater = std::make_unique<TStatusProgressUpdater>(
        static_cast<TStatusPanel*>(sbStatus->Panels()->Items(0)), -1000);
}

// Defined here, where the classes held by the unique_ptr members are complete types.
TfrmKV61RT_Log::~TfrmKV61RT_Log() = default;

void TfrmKV61RT_Log::CreateControls()
{
    pnlTop = new TPanel(this);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    pnlTop->SetParent(this);
    pnlTop->SetAlign(alTop);
    pnlTop->SetHeight(28);
    auto button = [this](const char* Name, const QString& Caption, TAlign Align) {
        auto* b = new TSpeedButton(this);
        b->setObjectName(QString::fromLatin1(Name));
        b->SetParent(pnlTop);
        b->SetAlign(Align);
        b->SetCaption(Caption);
        // The width follows the caption plus 16 pixels of margin but does not go below 90, so
        // short captions still give buttons of equal width.
        b->SetWidth(std::max(90, b->fontMetrics().horizontalAdvance(Caption) + 16));
        return b;
    };
    btnGet = button("btnGet", QStringLiteral("Прочитать"), alLeft);
    sbnEditColTitles = button("sbnEditColTitles", QStringLiteral("Edit Col Titles..."), alLeft);
    sbnEditColTitles->SetVisible(false);
    btnSave = button("btnSave", QStringLiteral("Экспорт..."), alRight);
    sbnVisibility = button("sbnVisibility", QStringLiteral("Видимость"), alRight);
    sbnOrderItems = button("sbnOrderItems", QStringLiteral("Order Items"), alRight);
    sbnResetOrder = button("sbnResetOrder", QStringLiteral("Reset Order"), alRight);
    sbnOrderItems->SetVisible(false);
    sbnResetOrder->SetVisible(false);
    btnGet->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { LoadRecords(); }); }));

    sbStatus = new TStatusBar(this);
    sbStatus->setObjectName(QStringLiteral("sbStatus"));
    sbStatus->SetParent(this);
    sbStatus->SetAlign(alBottom);
    // The panels are addressed by index throughout the frame: 0 progress, 1 reading state and
    // time, 2 record count, 3 code of the selected record, 4 its place in the array, 5 number of
    // errors. Adding or moving one means changing those indexes too.
    for (int width : {160, 250, 150, 150, 150, 50})
        sbStatus->AddPanel(width);
    pnlBottom = new TPanel(this);
    pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
    pnlBottom->SetParent(this);
    pnlBottom->SetAlign(alBottom);
    pnlBottom->SetVisible(false);

    lvRecList = new TStringGrid(this);
    lvRecList->setObjectName(QStringLiteral("lvRecList"));
    lvRecList->SetParent(this);
    lvRecList->SetAlign(alClient);
    // One number column and one placeholder column are enough until InitManager knows the real
    // columns.
    lvRecList->SetColCount(2);
    lvRecList->SetRowCount(2);
    lvRecList->SetFixedCols(1);
    lvRecList->SetFixedRows(1);
    lvRecList->SetDefaultRowHeight(22);
    lvRecList->SetCells(0, 0, QStringLiteral("N"));
    lvRecList->SetCells(1, 0, QStringLiteral("Index"));
    lvRecList->SetActiveCellShow(true);
    lvRecList->Table()->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvRecList->OnGetAlignment = [](int, int, Qt::Alignment& A) { A = Qt::AlignCenter; };
    // The background is asked for while a cell is drawn, so it needs no data in the cells; the
    // font colour is stored in the items by RepaintErrors.
    lvRecList->OnGetCellColor = [this](int Col, int Row, bool, TGridCellLook& Look) {
        if (IsErrorCell(Col, Row)) Look.Color = ErrorBackColor();
    };
    lvRecList->OnSelectionChanged = [this] { RecListSelectRow(lvRecList->Row()); };
    lvRecList->OnClickCell = [this](int Col, int Row) {
        if (Col == 0 && Row == 0) SelectRowByNumber();
    };
    // Mouse events of a Qt table arrive at its viewport, not at the table itself. The position is
    // therefore converted from global coordinates to those of lvRecList, which the popup call
    // expects together with that control.
    lvRecList->Table()->viewport()->installEventFilter(
        new ufrmKV61RT_Log_impl::TGridPressFilter(this, [this](QMouseEvent* E) {
            const QPoint at = lvRecList->mapFromGlobal(E->globalPosition().toPoint());
            GridMouseDown(E->button(), E->modifiers(), at.x(), at.y());
        }));
    // The watched object is the button itself, so the event's own position already fits and needs
    // no conversion.
    btnSave->installEventFilter(new ufrmKV61RT_Log_impl::TGridPressFilter(this, [this](QMouseEvent* E) {
        SaveButtonMouseDown(E->button(), E->modifiers(), E->position().toPoint().x(),
                            E->position().toPoint().y());
    }));

    pmCell = new TPopupMenu(this);
    mnuShowInfo = TVclUtils::CreateMenuItem(pmCell->Items(), QStringLiteral("mnuShowInfo"),
                                            QStringLiteral("Show Info..."),
                                            TNotifyEvent([this](QObject*) { ShowCellInfo(); }), this, -1);
    pmHidden = new TPopupMenu(this);
    mnuShowColKeys = TVclUtils::CreateMenuItem(
        pmHidden->Items(), QStringLiteral("mnuShowColKeys"), QStringLiteral("Show Col Keys..."),
        TNotifyEvent([this](QObject*) {
            TStringList keys;
            fColStates->ExportColumnKeys(&keys);
            TextViewer::ViewListAsText(&keys, QString(), QStringLiteral("Show Col Keys"));
        }),
        this, -1);
    CreateExportControls();
    CreateColumnControls();
}

void TfrmKV61RT_Log::Init(TKV61RT_Dev* Dev, const QString& ClusterName, const TNotifyEvent& ProgressEvent,
                          const TNotifyEvent& SaveDataToDeviceEvent)
{
    FProgressEvent = ProgressEvent;
    fOnSaveDataToDevice = SaveDataToDeviceEvent;
    fDev = Dev;
    // Without a device a null map is passed on, and the other Init raises its exception for it.
    Init(Dev ? Dev->Map() : nullptr, ClusterName);
    FirstColCount = lvRecList->ColCount();
}

void TfrmKV61RT_Log::Init(TKV61RT_Dev_Map* Map, const QString& ClusterName)
{
    fMap = Map;
    if (!fMap || !fMap->DBDev())
        throw Exception(QStringLiteral("Init: no device database for ") + ClusterName);
    // Emulation works without a device proxy, so fDevExt may stay null there; ReadCustomBytes
    // returns before it would need one.
    if (!fMap->Emul() && !fMap->DevExt()) fMap->CreateDevExt();
    fDevExt = fMap->DevExt();
    fParser->BuildTree(this, fMap->DBDev()->Connection(), ClusterName, ProgLanguage.Ident);
    if (fMap->GetDevDBGlobal()) {
        // The text in the program's language, the Russian one where the database has none for it.
        fNoDateTimeStr = fMap->GetDevDBGlobal()->GetStorageStrValue(
            QStringLiteral("Messages.") + ProgLanguage.Ident + QStringLiteral("\\NoDateTime"));
        if (fNoDateTimeStr.isEmpty())
            fNoDateTimeStr =
                fMap->GetDevDBGlobal()->GetStorageStrValue(QStringLiteral("Messages.Ru\\NoDateTime"));
    }
    const bool extra = fMap->DBDev()->GetStorageIntValue(QStringLiteral("LogPage\\ExtraBtnVisible")) != 0;
    sbnOrderItems->SetVisible(extra);
    sbnResetOrder->SetVisible(extra);
    fRecName = QStringLiteral("REC");
    fClusterName = ClusterName;
    AssignRecSize();
    btnGet->SetCaption(CommonLangValue(QStringLiteral("Прочитать")));
    btnSave->SetCaption(CommonLangValue(QStringLiteral("Экспорт...")));
    sbnVisibility->SetCaption(CommonLangValue(QStringLiteral("Видимость")));
    sbnResetOrder->SetHint(GetLangStrValue(QStringLiteral("LogPage"), QStringLiteral("ResetOrderHint")));
    sbnOrderItems->SetHint(GetLangStrValue(QStringLiteral("LogPage"), QStringLiteral("OrderItemsHint")));
    sbnVisibility->SetHint(GetLangStrValue(QStringLiteral("LogPage"), QStringLiteral("VisibilityHint")));
    fStatusFmts =
        GetLangStrValue(QStringLiteral("MainProg"), QStringLiteral("EventLogStatusFmt")).split(u'|');
    // RecListSelectRow uses formats 0 and 1, so a text with fewer than two parts is replaced by
    // plain number formats.
    if (fStatusFmts.size() < 2)
        fStatusFmts = {QStringLiteral("%d"), QStringLiteral("%d"), QStringLiteral("%d")};
    ShowRecordCount(0);
}

void TfrmKV61RT_Log::ShowRecordCount(int Count)
{
    static_cast<TStatusPanel*>(sbStatus->Panels()->Items(2))
        ->SetText(CommonLangFunc(QStringLiteral("Caption"), QStringLiteral("Записей")) +
                  QStringLiteral(": ") + QString::number(Count));
}

bool TfrmKV61RT_Log::AssignRecSize()
{
    fRecName = QStringLiteral("REC");
    return false;
}

void TfrmKV61RT_Log::InitDataParams(const QString& IndexName, const QString& CountName,
                                    const QString& DateName, const QString& LogName)
{
    // The leading backslash makes a path below the cluster root, so "Count" becomes "\Count".
    // InitManager and StartReading look these paths up, so they have to be set before either runs.
    fIndexName = u'\\' + IndexName;
    fCountName = u'\\' + CountName;
    fDateName = u'\\' + DateName;
    fLogName = u'\\' + LogName;
}

void TfrmKV61RT_Log::LoadPossibleNegNames(const QString& Key)
{
    if (!fMap || !fMap->GetDevDBGlobal()) return;
    TStringList lines;
    lines.SetText(fMap->GetDevDBGlobal()->GetStorageStrValue(Key));
    // Names add up over several calls, and blank lines are skipped. They are compared with whole
    // column titles in EnableNegFunc, hence the trimming.
    for (int i = 0; i < lines.Count(); ++i)
        if (!lines.Get(i).trimmed().isEmpty()) fNegNames.insert(lines.Get(i).trimmed());
}

void TfrmKV61RT_Log::InitManager()
{
    // Captions: the global texts, then the model's (a key keeps its first caption), then the model's
    // measurement view.
    fColNamesDic.clear();
    TStringUtils::AddKeyValuesToDic(LogPageTitleStr(false), fColNamesDic, false, u'@');
    TStringUtils::AddKeyValuesToDic(LogPageTitleStr(true), fColNamesDic, false, u'@');
    TFDConnection* con = fMap->DBDev()->Connection();
    const QString lang = ProgLanguage.Ident;
    const QString capCol = QStringLiteral("RegCap_") + lang;
    // The column name depends on the language, and an identifier cannot be bound as a query
    // parameter. It is therefore checked for form and existence, then quoted, before it enters the
    // SQL text.
    if (TypeItemExists(con, QStringLiteral("view"), QStringLiteral("MeasEthView")) &&
        LangIdent::IsWellFormed(lang) && ColumnExists(con, QStringLiteral("MeasEthView"), capCol)) {
        ExecSQLAndEnumRec(this, con,
                          QStringLiteral("SELECT RegName, %1 AS Cap FROM MeasEthView ORDER BY ID")
                              .arg(QuoteIdentifier(capCol)),
                          {}, [this](TFDCustomQuery* Q) {
                              const QString key = Q->FieldByName(QStringLiteral("RegName"))->AsString();
                              // Captions loaded earlier win; the view only fills keys that are
                              // still absent.
                              if (!key.isEmpty() && !fColNamesDic.contains(key))
                                  fColNamesDic.insert(key, Q->FieldByName(QStringLiteral("Cap"))->AsString());
                          });
    }

    // Column layout needs just the parser, so the manager starts with an empty image and record
    // size 0; StartReading hands it the real ones.
    fManager->Init(fParser.get(), {}, 0);
    fManager->SetKeyNames(QStringLiteral("Date"), QStringLiteral("Time"), QStringLiteral("mag"),
                          QStringLiteral("ang"), QStringLiteral("Data"), QStringLiteral("Meas"));
    fManager->EnableNegFunc = [this](const QString& Title) { return fNegNames.contains(Title); };
    fManager->HandleErrorProc = [this](int Col, int Row, int, int) { AddErrorCell(Col, Row); };
    fManager->SpecialValueFunc = [this](std::span<const quint8> Data, const TCellTypeDataRec& CR,
                                        QString& Text) { return fComparer->UseDisplayText(Data, CR, Text); };
    // This fills the manager's column list, on which the cell types passed to fComparer and the
    // grid size below depend.
    fManager->ParseStructure(fLogName);
    fComparer->LoadConditions(fMap->GetStorageStrValue(QStringLiteral("RegInfoComp\\Conditions")));
    fComparer->SetCellDeskTypes(fManager->CellDeskTypes());

    // Grid column 0 holds the row number, so the grid is one column wider than the manager's list
    // and grid column K shows list column K - 1 until the order is changed.
    lvRecList->SetColCount(fManager->ColCount() + 1);
    lvRecList->SetFixedCols(1);
    lvRecList->SetRowCount(2);
    fColStates->Init(lvRecList, &fColNamesDic);
    fManager->CustomStrFunc = [this](const QString& S) { return fColStates->GetStrWidth(S); };
    // A negative key marks no special column and is turned down before EnableSpecialStrValue is
    // asked.
    fManager->EnableStrFunc = [this](int Key, int RecIndex, QString& Text) {
        return Key >= 0 && EnableSpecialStrValue(RecIndex, Key, Text);
    };
}

void TfrmKV61RT_Log::LoadColorScheme(const QString& Key)
{
    using namespace ufrmKV61RT_Log_impl;
    // Until the scheme names other colours, error cells look like ordinary ones: the grid's own
    // background and the normal text colour.
    gErrorBackColor = lvRecList->Color();
    gErrorFontColor = clWindowText;
    if (!fMap || !fMap->GetDevDBGlobal()) return;
    TStringList lines;
    lines.SetText(fMap->GetDevDBGlobal()->GetStorageStrValue(Key));
    for (int i = 0; i < lines.Count(); ++i) {
        const QString line = lines.Get(i);
        const qsizetype eq = line.indexOf(u'=');
        if (eq < 0) continue;
        const QString name = line.left(eq).trimmed();
        bool ok = false;
        // Only decimal numbers are understood. A named entry with any other text falls back to
        // white for the background or 255 for the font, not to the defaults set above.
        const int value = line.mid(eq + 1).trimmed().toInt(&ok);
        if (name.compare(QLatin1String("ErrorBackColor"), Qt::CaseInsensitive) == 0)
            gErrorBackColor = ok ? TColor(value) : clWhite;
        else if (name.compare(QLatin1String("ErrorFontColor"), Qt::CaseInsensitive) == 0)
            gErrorFontColor = ok ? TColor(value) : TColor(255);
    }
}

TColor TfrmKV61RT_Log::ErrorBackColor()
{
    return ufrmKV61RT_Log_impl::gErrorBackColor;
}

TColor TfrmKV61RT_Log::ErrorFontColor()
{
    return ufrmKV61RT_Log_impl::gErrorFontColor;
}

void TfrmKV61RT_Log::LoadColStates(const QString& Key)
{
    // K counts grid columns. Column 0 has no default value and answers -1; for the others the
    // width is measured on the default text of manager column K - 1.
    fColStates->WidthFunc = [this](int K) {
        return K <= 0 ? -1 : fColStates->GetStrWidth(fManager->GetDefValue(K - 1));
    };
    const QString text = fMap->DBDev()->GetStorageStrValue(Key);
    // The titles are handed over first, because both ways below build their states for these
    // columns.
    fColStates->AcceptTitles(fManager->ColTitles());
    // A stored text restores the saved states and then adds the hidden ones; without it the states
    // are built fresh from the titles.
    if (!text.isEmpty()) {
        fColStates->FromString(text);
        fColStates->AddHiddenStates();
    } else {
        fColStates->FillStateDic(fManager->ColTitles(), true);
        fColStates->FillStateDic(nullptr, false);
    }
    fColStates->UpdateHeaders();
}

void TfrmKV61RT_Log::SaveColStates(const QString& Key)
{
    if (!fMap || !fMap->DBDev()) return;
    // The states are refreshed from the grid before they are written, so that the stored text
    // matches what is on screen.
    fColStates->UpdateStates();
    fMap->DBDev()->SetStorageStrValue(Key, fColStates->ToString());
}

std::span<quint8> TfrmKV61RT_Log::ClusterData()
{
    if (!fClusterData) return {};
    // The span is a view, not a copy: it lasts only as long as the current image. StartReading
    // replaces that image, so a span must not be kept from one reading to the next.
    return {reinterpret_cast<quint8*>(fClusterData->data()), std::size_t(fClusterData->size())};
}

quint16 TfrmKV61RT_Log::DeviceWord(std::span<const quint8> Bytes)
{
    if (Bytes.size() < 2) return Bytes.empty() ? 0 : Bytes[0];
    // Words arrive high byte first, so 01 2C is 300. A single byte counts as its own value and an
    // empty span as 0.
    return quint16((Bytes[0] << 8) | Bytes[1]);
}

// --- reading ---

void TfrmKV61RT_Log::LoadRecords()
{
    if (!fMap) return;
    if (fDevExt && fDevExt->GetCancelObj() && fDevExt->GetCancelObj()->GetValue()) return;
    // A second reading is not started while a request is still running, nor, by the line above,
    // while the cancel flag is set.
    if (CheckForRequestIsRunning(true)) return;
    StartReading();
}

void TfrmKV61RT_Log::PrepareReading(int Step)
{
    // Step 1, called once the layout is known, has nothing to do here; the work belongs to step 0.
    if (Step != 0) return;
    DontShowTime = false;
    TimeCounter->Start();
    static_cast<TStatusPanel*>(sbStatus->Panels()->Items(1))
        ->SetText(CommonLangValue(QStringLiteral("Чтение данных")) + QStringLiteral("..."));
    static_cast<TStatusPanel*>(sbStatus->Panels()->Items(2))->SetText(QString());
    // The frame passes itself to announce the start of a reading; RestoreGUI passes nullptr for
    // its end, so each way out after this point has to reach RestoreGUI.
    if (RequestCallBack.Assigned()) RequestCallBack(this);
    ClearErrorMarks();
}

void TfrmKV61RT_Log::StartReading()
{
    // Replies remember the number they were requested under, so one that arrives after a new
    // reading has begun is recognised and dropped.
    ++fReadGeneration;
    PrepareReading(0);
    fTotalSize = fParser->TotalSize();
    // A new array is made instead of clearing the old one, since a pending reply may still hold
    // the old image through its shared pointer.
    fClusterData = std::make_shared<QByteArray>(std::max(0, fTotalSize), '\0');
    // In emulation the whole image is filled at once and the later steps only pick their ranges
    // from it. The smaller size limits the copy; bytes the database does not supply stay zero.
    if (fMap->Emul()) {
        TBytes bytes;
        fMap->DBDev()->ReadClusterBytesDef(fClusterName, bytes);
        std::memcpy(fClusterData->data(), bytes.constData(),
                    std::size_t(std::min(bytes.size(), fClusterData->size())));
    }
    fParser->TryGetDataInfoRec(fIndexName, fIndexRec);
    fParser->TryGetDataInfoRec(fCountName, fCountRec);
    fParser->TryGetDataInfoRec(fDateName, fDateRec);
    if (!fParser->TryGetDataInfoRec(fLogName, fLogRec) || fLogRec.Size <= 0) {
        // PrepareReading has already announced the reading, so the interface is released before
        // the exception leaves.
        RestoreGUI();
        throw Exception(QStringLiteral("LoadRecords: no records ") + fLogName + QStringLiteral(" in ") +
                        fClusterName);
    }
    fRecSize = fLogRec.Size;
    fRecOffset = fLogRec.Offset;
    // The capacity is what the image holds of the record array, whatever the structure claims.
    const int fits = fRecOffset >= 0 && fRecOffset < fTotalSize ? (fTotalSize - fRecOffset) / fRecSize : 0;
    // With an image of 1000 bytes, records from offset 40 and 32 bytes each, 960 / 32 = 30 records
    // fit, even if the structure claims 50. The upper limit 0xFFFE keeps 0xFFFF free, which
    // ReadIndex and SortRecIndexes use for an unknown value.
    fCountMax = quint16(std::clamp(std::min(fLogRec.Count, fits), 0, 0xFFFE));
    fRootOffset = 0;
    // The date's place is kept relative to the record start: a date at 44 in records from 40 on
    // gives 4.
    fDateOffset = fDateRec.Offset - fRecOffset;
    PrepareReading(1);
    // This has to follow the creation of the new image, or the manager would go on decoding the
    // previous one.
    fManager->Init(fParser.get(), ClusterData(), fRecSize);
    fManager->ColOrderFunc = [this](int Col) { return fColStates->MapColumnIndex(Col); };
    // In emulation the whole chain finishes inside this call. With a device it returns once the
    // first request is queued, and the rest runs from reply to reply.
    ReadCount();
}

void TfrmKV61RT_Log::ReadCount()
{
    // ReadCustomBytes refuses a size of 0, so at least one byte is asked for.
    ReadCustomBytes(fCountRec.Offset, std::max(fCountRec.Size, 1), [this](std::span<const quint8> Bytes) {
        // The device's count may exceed the record array: only what the array holds is read.
        fCount = std::min(DeviceWord(Bytes), fCountMax);
        // With no records neither the index nor the array is requested; the grid is emptied and
        // the reading ends here.
        if (fCount == 0) {
            BuildRecList(0, true);
            return;
        }
        ReadIndex();
    });
}

void TfrmKV61RT_Log::ReadIndex()
{
    ReadCustomBytes(fIndexRec.Offset, std::max(fIndexRec.Size, 1), [this](std::span<const quint8> Bytes) {
        fIndex = DeviceWord(Bytes);
        // A newest index outside the array leaves the records in array order.
        if (fIndex >= fCountMax) fIndex = 0xFFFF;
        ReadRecords();
    });
}

// Reads the used part of the array in one block. As fCount is limited to fCountMax, fRecSize *
// fCount cannot reach beyond the image.
void TfrmKV61RT_Log::ReadRecords()
{
    // The widths stay those of the column states: they are the engineer's, and at least the widest value.
    ReadCustomBytes(fRecOffset, fRecSize * fCount,
                    [this](std::span<const quint8>) { BuildRecList(fCount, true); });
}

void TfrmKV61RT_Log::ReadCustomBytes(int Offset, int Size, const TLogReadProc& Proc)
{
    if (!Proc || !fMap) return;
    // The end is computed in 64 bits so that a large offset cannot wrap around and pass. A size of
    // 0 is an error as well.
    if (!fClusterData || Offset < 0 || Size <= 0 || qint64(Offset) + Size > fClusterData->size()) {
        RestoreGUI();
        throw Exception(
            Format(QStringLiteral("ReadCustomBytes: %d bytes at %d lie outside the image"), {Size, Offset}));
    }
    const std::span<const quint8> target = ClusterData().subspan(std::size_t(Offset), std::size_t(Size));
    // The bytes are already in the image, so the next step is called directly, before this
    // function returns.
    if (fMap->Emul()) {
        Proc(target);
        return;
    }
    // Without a proxy the chain stops here: the interface is released, the user is told, and Proc
    // is not called.
    if (!fDevExt) {
        RestoreGUI();
        ShowConnectionErrorDlgDef();
        return;
    }
    // The reply gets a buffer of its own and reaches the image only after the checks in the
    // completion, so a late answer cannot overwrite newer data.
    auto reply = std::make_shared<TBytes>(Size, '\0');
    // QPointer turns null when the frame is destroyed, which may happen while the request is under
    // way.
    const QPointer<TfrmKV61RT_Log> self(this);
    const int generation = fReadGeneration;
    const std::shared_ptr<QByteArray> image = fClusterData;
    TModBusProgressEvent progress;
    // Small reads such as count and index do not report progress; the bar would only jump.
    if (Size > 256)
        progress = [self](int Value) {
            if (self) self->ProgressEvent(Value);
        };
    // Requests left over from an earlier step or reading are removed before the new one is queued.
    fDevExt->ClearModBusQueue();
    fDevExt->AddQueueModBusInfo(
        0x44, 0, Size, MaxBufSize(), reply, 0, 0, 5, 5, quint32(fParser->StartAddress() + Offset), {},
        std::move(progress), [self, generation, image, reply, Offset, Size, Proc](TObject* Sender) {
            // The next step starts from here, inside the queue's completion: its errors end at the guard.
            Guarded([&] {
                // self is tested first because the other two conditions read its members.
                // Generation and image must both still be current before anything is written.
                if (!self || generation != self->fReadGeneration || image != self->fClusterData) return;
                // A null sender means the read gave no data: the interface is released and the
                // chain ends without calling Proc.
                if (!Sender) {
                    self->RestoreGUI();
                    return;
                }
                std::memcpy(image->data() + Offset, reply->constData(),
                            std::size_t(std::min<qsizetype>(Size, reply->size())));
                // Proc gets the bytes in the image rather than those of the reply, as in
                // emulation, so every step sees the same kind of span.
                Proc(self->ClusterData().subspan(std::size_t(Offset), std::size_t(Size)));
            });
        });
    fDevExt->RunModBusQueue();
}

void TfrmKV61RT_Log::ProgressEvent(int Value)
{
    ProgressUpdater->UpdateProgress(Value);
    TfrmPage_Grid::NotifyProgress(FProgressEvent, Value);
}

void TfrmKV61RT_Log::RestoreGUI()
{
    // Both the normal end in BuildRecList and the failure paths come through here, which makes it
    // the single place where a reading is declared finished.
    ProgressUpdater->Stop();
    if (!DontShowTime) ShowReadingTime();
    if (RequestCallBack.Assigned()) RequestCallBack(nullptr);
}

void TfrmKV61RT_Log::ShowReadingTime()
{
    const double seconds = TimeCounter->Stop();
    static_cast<TStatusPanel*>(sbStatus->Panels()->Items(1))
        ->SetText(FormatLangValue(QStringLiteral("Время чтения: * с"), QStringLiteral("%.2f"), {seconds}));
}

// --- rows ---

void TfrmKV61RT_Log::BuildRecList(int Count, bool ResetIndexes)
{
    {
        // Changing the row count can move the selection, so the handler stays silent for this
        // block. The block closes before BuildTreeItems, letting later selections act again.
        const ufrmKV61RT_Log_impl::TChangeGuard guard(fRecListChangeCount);
        Count = std::max(0, Count);
        // One row more than there are records, for the header.
        lvRecList->SetRowCount(Count + 1);
        if (ResetIndexes) {
            fRecIndexes.clear();
            for (int i = 0; i < Count; ++i)
                fRecIndexes.append(quint16(i));
        }
        ShowRecordCount(Count);
    }
    if (Count == 0) {
        ClearStatusInfo();
    } else {
        BuildTreeItems();
    }
    RestoreGUI();
    // The follow-up action is posted, not called, so it starts only after the reply's completion
    // has returned and may begin a reading itself. Qt deletes the posted event.
    if (fNextEvent.Assigned()) QCoreApplication::postEvent(this, new QEvent(QEvent::Type(WMFireNextEvent)));
}

void TfrmKV61RT_Log::ClearItems()
{
    fRecIndexes.clear();
    // This takes the same path as an empty reading, so RestoreGUI runs and a waiting fNextEvent is
    // posted here too.
    BuildRecList(0, true);
}

bool TfrmKV61RT_Log::event(QEvent* e)
{
    if (e->type() == QEvent::Type(WMFireNextEvent)) {
        Guarded([this] {
            if (fNextEvent.Assigned()) fNextEvent(this);
        });
        return true;
    }
    return TFrame::event(e);
}

void TfrmKV61RT_Log::SortRecIndexes()
{
    const int n = int(fRecIndexes.size());
    // Without a valid newest index, rows simply follow the array: 0, 1, 2 and so on.
    if (n == 0 || fIndex == 0xFFFF) {
        for (int i = 0; i < n; ++i)
            fRecIndexes[i] = quint16(i);
        return;
    }
    // A count of 0xFFFF stands for unknown, in which case the number of rows is taken.
    const int last = (fCount == 0xFFFF ? n : std::min<int>(fCount, n)) - 1;
    // A newest index beyond the used part is pulled back to its end: with 5 records and index 7
    // the first row shows record 4.
    int index = std::min<int>(fIndex, last);
    for (int i = 0; i < n; ++i) {
        fRecIndexes[i] = quint16(index);
        index = GetPrevWord(index, last, 0xFFFF);
    }
}

void TfrmKV61RT_Log::SetInfoForRecListItems(bool SortFirst)
{
    if (SortFirst) SortRecIndexes();
    if (fRecIndexes.isEmpty()) return;
    {
        const ufrmKV61RT_Log_impl::TChangeGuard guard(fRecListChangeCount);
        // The visibility is saved, all columns are shown while the rows are filled, and it is put
        // back afterwards, so hidden columns also have their texts when they are shown later.
        const QString visibility = GetColumnVisibilityStr(lvRecList);
        lvRecList->UnHideColumnsAll();
        FillRows();
        ApplyColumnVisibilityStr(lvRecList, visibility);
        lvRecList->SetRow(1);
    }
    // SetRow ran under the guard and had no effect on the status bar, so the first row is reported
    // explicitly once the guard is gone.
    RecListSelectRow(1);
    // This must follow FillRows, since the error cells are collected there through
    // HandleErrorProc.
    RepaintErrors();
}

void TfrmKV61RT_Log::FillRows()
{
    QTableWidget* table = lvRecList->Table();
    // Redrawing is held back while the cells are set one by one; otherwise a long log would
    // repaint again and again.
    table->setUpdatesEnabled(false);
    QStringList cells;
    const int cols = lvRecList->ColCount();
    for (int row = 0; row < fRecIndexes.size(); ++row) {
        // Grid row 0 is the header, so list entry row goes to grid row + 1, and fRecIndexes says
        // which record of the array it shows.
        fManager->UpdateCellValues(row + 1, fRecIndexes[row], cells, nullptr, cols);
        for (int col = 0; col < cells.size() && col < cols; ++col)
            lvRecList->SetCells(col, row + 1, cells[col]);
    }
    table->setUpdatesEnabled(true);
}

void TfrmKV61RT_Log::RecListSelectRow(int Row)
{
    // While rows are rebuilt, fRecIndexes and the grid may not match, so selection changes are
    // ignored.
    if (fRecListChangeCount != 0) return;
    const int item = Row - 1;
    if (item < 0 || item >= fRecIndexes.size()) return;
    const int index = fRecIndexes[item];
    ShowStatusInt(GetCodeByHeaderPtr(index), 3, 0);
    // Panel 4 shows the place in the device's array counted from 1, not the row: record index 4 in
    // the first row gives 5.
    ShowStatusInt(index + 1, 4, 1);
}

int TfrmKV61RT_Log::GetRecListItemKey(int Row) const
{
    if (fRecIndexes.isEmpty()) return -1;
    // Row counts records from 0 here, without the header row that RecListSelectRow expects in its
    // argument.
    if (Row >= 0 && Row < fRecIndexes.size()) return fRecIndexes[Row];
    throw Exception(QStringLiteral("GetRecListItemKey: failed to get Rec Index by ") + QString::number(Row));
}

int TfrmKV61RT_Log::GetCodeByHeaderPtr(int Index) const
{
    const qint64 at = qint64(fRecOffset) + qint64(Index) * fRecSize;
    // The answer -1 for a record outside the image makes ShowStatusInt blank the panel.
    if (!fClusterData || Index < 0 || at >= fClusterData->size()) return -1;
    return quint8(fClusterData->at(at));
}

void TfrmKV61RT_Log::SelectRowByNumber()
{
    const int rows = int(fRecIndexes.size());
    if (rows == 0) return;
    int value = 0;
    // The accepted range is 1 to the number of records, so the value is a grid row as it stands.
    if (!CustomInputInteger(QStringLiteral("LogPage\\RowSelectionMsg"), std::max(1, lvRecList->Row()), 1,
                            rows, value))
        return;
    lvRecList->SetRow(value);
    RecListSelectRow(value);
}

bool TfrmKV61RT_Log::GridMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)
{
    return TVclUtils::InvokePopupMenu(lvRecList, pmCell, Button, Shift, X, Y, !GetSetDebugMode());
}

bool TfrmKV61RT_Log::SaveButtonMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)
{
    return TVclUtils::InvokePopupMenu(btnSave, pmHidden, Button, Shift, X, Y, !GetSetDebugMode());
}

// --- status and cells ---

void TfrmKV61RT_Log::ShowStatusInt(int Value, int Panel, int Fmt)
{
    if (Panel < 0 || Panel >= sbStatus->Panels()->Count()) return;
    auto* panel = static_cast<TStatusPanel*>(sbStatus->Panels()->Items(Panel));
    // Negative values mean "nothing to show" and clear the panel.
    if (Value < 0) {
        panel->SetText(QString());
        return;
    }
    // A negative Fmt selects the format with the panel's own number; if there is none, the plain
    // number is shown.
    const int f = Fmt >= 0 ? Fmt : Panel;
    if (f >= fStatusFmts.size()) {
        panel->SetText(QString::number(Value));
        return;
    }
    panel->SetText(Format(fStatusFmts[f], {Value}));
}

void TfrmKV61RT_Log::ClearStatusInfo()
{
    for (int panel = 3; panel <= 5; ++panel)
        static_cast<TStatusPanel*>(sbStatus->Panels()->Items(panel))->SetText(QString());
}

void TfrmKV61RT_Log::AddErrorCell(int Col, int Row)
{
    // The set keeps a cell once, so decoding it again does not raise the error count in the status
    // bar.
    fErrorCoords.insert(ufrmKV61RT_Log_impl::CellKey(Col, Row));
}

bool TfrmKV61RT_Log::IsErrorCell(int Col, int Row) const
{
    // The header row and the number column are not marked, and the flag holds painting back until
    // RepaintErrors has run.
    return fEnableErrorPaint && Row > 0 && Col > 0 &&
           fErrorCoords.contains(ufrmKV61RT_Log_impl::CellKey(Col, Row));
}

void TfrmKV61RT_Log::ClearErrorMarks()
{
    QTableWidget* table = lvRecList->Table();
    // The font colours are taken back before the keys are lost, as the keys are the only record of
    // which items were coloured. Cells without an item are skipped.
    for (const qint64 key : std::as_const(fErrorCoords))
        if (QTableWidgetItem* item = table->item(int(key >> 32), int(key & 0xFFFFFFFF)))
            item->setData(Qt::ForegroundRole, QVariant());
    fErrorCoords.clear();
    fEnableErrorPaint = false;
}

void TfrmKV61RT_Log::RepaintErrors()
{
    fEnableErrorPaint = true;
    QTableWidget* table = lvRecList->Table();
    const QColor font = ColorToQColor(ErrorFontColor());
    for (const qint64 key : std::as_const(fErrorCoords))
        if (QTableWidgetItem* item = table->item(int(key >> 32), int(key & 0xFFFFFFFF)))
            item->setForeground(font);
    // The font colours are in the items now, but the backgrounds come from OnGetCellColor, which
    // is asked again only when the viewport is redrawn.
    table->viewport()->update();
    static_cast<TStatusPanel*>(sbStatus->Panels()->Items(5))
        ->SetText(
            FormatLangValue(QStringLiteral("Ошибок: *"), QStringLiteral("%d"), {int(fErrorCoords.size())}));
}

QStringList TfrmKV61RT_Log::CellInfoLines(int Col, int Row) const
{
    const int dataCol = Col - 1, item = Row - 1;
    const int index = item >= 0 && item < fRecIndexes.size() ? fRecIndexes[item] : -1;
    // The clicked column is a visible one; it is mapped to the manager's column, because the
    // descriptor, type and bytes are stored in that order.
    const int mapCol = dataCol >= 0 ? fColStates->MapColumnIndex(dataCol) : -1;
    QStringList lines;
    lines << Format(QStringLiteral("Col: %d; Row: %d; Index: %d; MapCol: %d"),
                    {dataCol, item, index, mapCol});
    lines << Format(QStringLiteral("Key: %s"), {fColStates->GetKeyByIdx(Col)});
    const TCellDataRec* d = fManager->GetDescPtr(mapCol);
    const TCellType* t = fManager->GetTypePtr(mapCol);
    const std::span<const quint8> bytes =
        index >= 0 ? fManager->GetCellPtr(index, mapCol) : std::span<const quint8>();
    if (!d || !t || bytes.empty()) {
        lines << Format(QStringLiteral("Metrics: %s"), {QStringLiteral("N/A")});
        return lines;
    }
    // The fraction cannot be longer than the cell: a 2-byte cell whose type has 4 fraction bytes
    // is decoded with 0 whole and 2 fraction bytes.
    const int realPart = std::min<int>(t->RealPart, d->Size);
    const double value = t->Ident == tiNum ? ByteArToFloat(bytes, d->Size - realPart, realPart, true) : 0.0;
    const int start = fParser->StartAddress();
    // The descriptor's offset belongs to record 0. With offset 44, record size 32 and index 3 the
    // cell lies at 140; a start address of 1000 makes that 1140, the sum the CalcAddr line spells
    // out.
    const int cellOffset = d->Offset + fRecSize * index;
    lines << Format(
        QStringLiteral("Metrics: %s"),
        {Format(QStringLiteral("BitIdx: %d; [%d](%d); F: %7.3f; Offs=%d, Addr=%d"),
                {int(d->BitIdx), d->Size - realPart, realPart, value, cellOffset, start + cellOffset})});
    QStringList hex;
    for (const quint8 b : bytes)
        hex << QStringLiteral("%1").arg(b, 2, 16, QChar(u'0')).toUpper();
    lines << Format(QStringLiteral("Bytes: $%s"), {hex.join(u' ')});
    lines << Format(QStringLiteral("CalcAddr: %s"),
                    {Format(QStringLiteral("Addr = %d + %d + %d * %d = %d + %d = %d"),
                            {start, d->Offset, fRecSize, index, start + d->Offset, fRecSize * index,
                             start + cellOffset})});
    return lines;
}

void TfrmKV61RT_Log::ShowCellInfo()
{
    TStringList lines;
    for (const QString& line : CellInfoLines(lvRecList->Col(), lvRecList->Row()))
        lines.Add(line);
    TextViewer::ViewListAsText(&lines, QString(), QStringLiteral("Show Cell Info"));
}

} // namespace KV61RT
