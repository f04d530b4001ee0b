/*
 * Shows telemetry channels in a list, with primary or secondary values taken from registers the
 * model database describes. InitDevice must come first: it opens the channel query, fills the
 * in-memory table tblValue and prepares the register list. KVUpdate then starts a read,
 * DBLetterReadAllRegs takes the reply, and ProcessRegsAfterRead writes both texts of a channel to
 * tblValue and refreshes the list from it. The two tables and the list items are linked by
 * IndexInTeleMease, which tblValue stores as Id. OnUpdateStatus controls the turns between
 * windows, and fIsBusy marks a turn in progress.
 */
#include "KV61/KV61Forms/Measurement/uKV61_frmTeleMeasurment.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "Format.h"
#include "ScrollBox.h"
#include "KV61/KV61Forms/Measurement/uMeasRawValues.h"
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_ModBusMap.h"
#include "ListView.h"
#include "Menus.h"
#include "Messages.h"
#include "TDataSet.h"
#include "TFDConnection.h"
#include "TFDMemTable.h"
#include "TFDQuery.h"
#include "TField.h"
#include "TMBClient.h"
#include "TMBLib.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "uDBAutoFill.h"
#include "uKVLib.h"
#include "uKVPaths.h"
#include "uLanguage.h"
#include "uProgSettings.h"
#include "uStatusQueue.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <cmath>

namespace uKV61_frmTeleMeasurment_impl {

const QString cDev = QStringLiteral("KV61Forms");
const QString cForm = QStringLiteral("frmTeleMesurment");
// The dash has two roles: as a displayed text it means no value, and as a RegName it marks a
// channel that OnCalcValue computes.
const QString cDash = QStringLiteral("-");

// A sorted list of unique names.
void AddUnique(QStringList& List, const QString& Name)
{
    // The binary search depends on the list being sorted already, which holds as long as names
    // enter it through this function.
    const auto it = std::lower_bound(List.begin(), List.end(), Name);
    if (it == List.end() || *it != Name) List.insert(it, Name);
}

// The program's language ident as a column suffix; "Ru" when it is not an offered plain ident.
QString CheckedLang()
{
    // The ident becomes part of column names in the SQL text, where a bound parameter cannot be
    // used, so it is checked against the offered languages first. With no library or connection to
    // check with, "Ru" is used.
    const QString lang = KVLib ? KVLib->LangIdent() : QString();
    TFDConnection* con = KVLib ? KVLib->DBCon() : nullptr;
    return !lang.isEmpty() && con && TProgSettings::IsAllowLangIdent(con, lang) ? lang : QStringLiteral("Ru");
}

bool HasColumn(TFDConnection* Con, const QString& Table, const QString& Column)
{
    TFDQuery q;
    q.SetConnection(Con);
    q.Open(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info(:t) WHERE name = :c"), {Table, Column});
    return q.Fields(0)->AsInteger() > 0;
}

} // namespace uKV61_frmTeleMeasurment_impl

using namespace uKV61_frmTeleMeasurment_impl;

TKV61_frmTeleMeasurment::TKV61_frmTeleMeasurment(QObject* AOwner) : TfrmTeleMeasurment(AOwner)
{
    SetName(QStringLiteral("frmTeleMeasurment"));
    SetHint(QStringLiteral("Окно с телеизмерениями"));
    // The list replaces the framework's value pairs; the tool bar's buttons get this window's actions
    // (a unit switch shows the stored values again without asking the device).
    sbWork->SetVisible(false);
    // Drops the connections these three senders have to this window before the new ones are made;
    // otherwise one click would run both the inherited action and the new one.
    for (QObject* sender : {static_cast<QObject*>(btnView), static_cast<QObject*>(rbPrimary),
                            static_cast<QObject*>(rbSecondery)})
        QObject::disconnect(sender, nullptr, this, nullptr);
    connect(btnView, &QPushButton::clicked, this, [this] { Guarded([this] { actViewExecute(); }); });
    // Switching the unit toggles both radio buttons, so only the one turned on acts and the list
    // is refreshed once.
    connect(rbPrimary, &QRadioButton::toggled, this, [this](bool on) {
        if (on) Guarded([this] { actPrimaryExecute(); });
    });
    connect(rbSecondery, &QRadioButton::toggled, this, [this](bool on) {
        if (on) Guarded([this] { actSecondExecute(); });
    });
    // The tool bar panel is watched from here because a mouse release on it opens the hidden menu.
    btnView->parentWidget()->installEventFilter(this);

    lv = new TListView(this);
    lv->SetName(QStringLiteral("lv"));
    lv->SetParent(this);
    lv->SetAlign(alClient);
    lv->SetViewStyle(vsReport);
    lv->SetReadOnly(true);
    lv->SetRowSelect(true);
    lv->SetGridLines(true);
    lv->SetColumnClick(false);
    for (const char* caption : {"Канал", "Значение", "Ед. изм."}) {
        auto* column = static_cast<TListColumn*>(lv->Columns()->Add());
        column->SetCaption(QString::fromUtf8(caption));
        column->SetWidth(100);
    }

    tblValue = new TFDMemTable(this);
    tblValue->SetName(QStringLiteral("tblValue"));
    // Id holds the channel's IndexInTeleMease and not the Id column of AnalogChannels.
    tblValue->FieldDefs().Add(QStringLiteral("Id"), ftInteger);
    tblValue->FieldDefs().Add(QStringLiteral("ValueSec"), ftString, 15);
    tblValue->FieldDefs().Add(QStringLiteral("ValuePrim"), ftString, 15);
    tbl = new TFDQuery(this);
    tbl->SetName(QStringLiteral("tbl"));

    pmHidden = new TPopupMenu(this);
    pmHidden->SetName(QStringLiteral("pmHidden"));
    mniShowRawValues = new TMenuItem(this);
    mniShowRawValues->SetName(QStringLiteral("mniShowRawValues"));
    mniShowRawValues->SetCaption(QStringLiteral("Show Raw Values"));
    mniShowRawValues->SetAutoCheck(true);
    mniShowRawValues->SetOnClick(TNotifyEvent([this](QObject*) { mniShowRawValuesClick(); }));
    pmHidden->Items()->Add(mniShowRawValues);

    DBLetter->OnReadAllRegs = [this](TMBLetter* Sender) { DBLetterReadAllRegs(Sender); };
    // The language has to be known before AppendQuerySQL, which builds column names from it.
    fLang = CheckedLang();
    AppendQuerySQL();
    if (KVLib && KVLib->Lang()) KVLib->Lang()->LangLoadFormCaptions(cDev, cForm, this);
    LoadTblColumnCaptions();
}

TKV61_frmTeleMeasurment::~TKV61_frmTeleMeasurment()
{
    DBLetter->OnReadAllRegs = nullptr;
    // Removes the handler WatchClientQueue may have added under this window as its key.
    if (fDev.Client) fDev.Client->OnClearWaitQueue.Remove(this);
    // The raw value window is not created as a child of this one, so it is deleted here; if it was
    // never opened the pointer is null, which delete accepts.
    delete fmMeasRawValues.data();
}

// The lines are also kept in fQueryLines because InitDevice rebuilds the query without KUnit_S for
// a database that lacks it. It finds that line by its exact text, so the column must stay on a
// line of its own, comma included.
void TKV61_frmTeleMeasurment::AppendQuerySQL()
{
    fQueryLines = QStringList{
        QStringLiteral("SELECT"),
        QStringLiteral("AnalogChannels.Id,"),
        QStringLiteral("AnalogChannels.IndexInTeleMease,"),
        QStringLiteral("AnalogChannels.RegName,"),
        QStringLiteral("AnalogChannels.Caption_%1 as RegCaption,").arg(fLang),
        QStringLiteral("AnalogChannels.KTRegName,"),
        QStringLiteral("AnalogChannels.UnitPrim_%1,").arg(fLang),
        QStringLiteral("AnalogChannels.UnitPrimFormat,"),
        QStringLiteral("AnalogChannels.UnitSec_%1,").arg(fLang),
        QStringLiteral("AnalogChannels.UnitSecFormat,"),
        QStringLiteral("AnalogChannels.KUnit,"),
        QStringLiteral("AnalogChannels.KUnit_S,"),
        QStringLiteral("AnalogChannels.Phase,"),
        QStringLiteral("AnalogChannels.Chanel,"),
        QStringLiteral("AnalogChannels.Visible"),
        QStringLiteral("FROM"),
        QStringLiteral("AnalogChannels"),
        QStringLiteral("ORDER by AnalogChannels.IndexInTeleMease;"),
    };
    tbl->SQL().Clear();
    for (const QString& line : fQueryLines)
        tbl->SQL().Add(line);
}

void TKV61_frmTeleMeasurment::LoadTblColumnCaptions()
{
    if (!KVLib || !KVLib->Lang()) return;
    // The null language skips the form captions, which the constructor has loaded just before, and
    // sets only the column headings.
    LoadCaptions(nullptr, QString(), QString(),
                 KVLib->Lang()->LangReadStr(cDev, cForm, QStringLiteral("lv"), QStringLiteral("ColumnsName"), QString()));
}

void TKV61_frmTeleMeasurment::LoadCaptions(TLang* Lang, const QString& DevName, const QString& FormName,
                                           const QString& ColumnsText)
{
    if (Lang) Lang->LangLoadFormCaptions(DevName, FormName, this);
    // An absent text reads "Error" through some lookups: the built-in captions stay then.
    if (ColumnsText.isEmpty() || ColumnsText == QStringLiteral("Error")) return;
    const QStringList parts = ColumnsText.split(u'|');
    // Missing texts leave the remaining headings as they are, and surplus texts are ignored.
    for (int i = 0; i < parts.size() && i < lv->Columns()->Count(); ++i)
        lv->Column(i)->SetCaption(parts[i]);
}

// Wraps Info in a TTeleMeasDevice, so that InitDevice and the rest of the window work through
// functions and need not know the device class. The functions hold a guarded pointer and give
// empty or null results once Info is gone.
void TKV61_frmTeleMeasurment::Init(TKV61Common_Info* Info)
{
    fInfo = Info;
    TTeleMeasDevice d;
    d.Object = Info;
    d.Client = Info ? Info->Client : nullptr;
    QPointer<TKV61Common_Info> info = Info;
    // The map is looked up at each call and not stored, so a connection that changes later is
    // picked up by EnsureQueryOpen.
    d.DBCon = [info]() -> TFDConnection* {
        TKV61_ModBusMap* map = info ? info->ModBusMap() : nullptr;
        return map ? map->DBCon : nullptr;
    };
    d.IsEmul = [info] { return info && info->IsEmul(); };
    d.DeviceName = [info] { return info ? info->DeviceName() : QString(); };
    d.Spec = [info] { return info ? info->Spec() : QString(); };
    d.ReadStorage = [info](const QString& Key) { return info ? info->GetStorageStrValue(Key) : QString(); };
    d.WriteStorage = [info](const QString& Key, const QString& Value) {
        if (info) info->SetMapStorageStrValue(Key, Value);
    };
    d.BindLetter = [info](TDBMBRegsAutoFill* Fill, TMBLetterAutoFill* Letter) {
        KV61::InitAutoFillObjects(info.data(), Fill, Letter, 0, false);
    };
    InitDevice(d);
}

TKV61Common_Info* TKV61_frmTeleMeasurment::Info() const
{
    return fInfo.data();
}

// Null is a normal result here, when no database is open or no device has been set, so callers
// have to test it.
TFDConnection* TKV61_frmTeleMeasurment::ModelDBCon() const
{
    return fDev.DBCon ? fDev.DBCon() : nullptr;
}

bool TKV61_frmTeleMeasurment::ModelHasReg(const QString& Name) const
{
    TFDConnection* con = ModelDBCon();
    if (!con) return false;
    TFDQuery q;
    q.SetConnection(con);
    q.Open(QStringLiteral("SELECT COUNT(*) FROM AddressMap WHERE Name = :n"), {Name});
    return q.Fields(0)->AsInteger() > 0;
}

// Requires all three column families for a language. If "En" has Caption_En and UnitPrim_En but no
// UnitSec_En, the whole language is passed over and "Ru" is tried. When neither set is complete,
// fLang comes back unchanged.
QString TKV61_frmTeleMeasurment::CheckedColumnsLang(TFDConnection* Con) const
{
    const QString table = QStringLiteral("AnalogChannels");
    for (const QString& lang : {fLang, QStringLiteral("Ru")}) {
        bool all = true;
        for (const char* prefix : {"Caption_", "UnitPrim_", "UnitSec_"})
            all = all && HasColumn(Con, table, QString::fromLatin1(prefix) + lang);
        if (all) return lang;
    }
    return fLang;
}

// Binds the window to a device and loads its channels. The steps depend on each other: language,
// then query, then value table, then register names, list and read plan. Without a model database
// it throws after the old list has been cleared.
void TKV61_frmTeleMeasurment::InitDevice(const TTeleMeasDevice& Device)
{
    fDev = Device;
    fMissingRegs.clear();
    lv->Items()->Clear();
    if (fDev.BindLetter) fDev.BindLetter(DBAutoFill, DBLetter);
    const QString spec = fDev.Spec ? fDev.Spec() : QString();
    // Takes the seventh character of the specification, or a null character when the text is
    // shorter.
    Code7 = spec.size() >= 7 ? spec.at(6) : QChar();
    fKTRegNames.clear();
    fValueRegNames.clear();

    TFDConnection* con = ModelDBCon();
    if (!con) throw Exception(QStringLiteral("Model database not open"));
    // The column names are built from the language code: only one the table has columns for is used.
    const QString lang = CheckedColumnsLang(con);
    if (lang != fLang) {
        fLang = lang;
        AppendQuerySQL();
    }
    // Comes after the language is settled because the unit column name contains it, and before the
    // list is loaded because the list reads through these names. The window starts with primary
    // values.
    SetValueUnitColNames(true);
    // Older model databases have no secondary divisor: it is 1 there.
    fHasKUnitS = HasColumn(con, QStringLiteral("AnalogChannels"), QStringLiteral("KUnit_S"));
    tbl->SQL().Clear();
    // Leaving out the KUnit_S line keeps the statement valid, since the Visible column still ends
    // the select list without a comma.
    for (const QString& line : fQueryLines)
        if (fHasKUnitS || line != QStringLiteral("AnalogChannels.KUnit_S,")) tbl->SQL().Add(line);
    tbl->SetConnection(con);
    tbl->Open();
    tblValue->CreateDataSet();
    // Sorted by Id, the value rows follow the same order as the query.
    tblValue->SetIndexFieldNames(QStringLiteral("Id"));
    frmStorage.Read = fDev.ReadStorage;
    frmStorage.Write = fDev.WriteStorage;
    frmStorage.Restore(this);

    // The names come first because this call also creates the value rows the list looks up and
    // fills RegNameList, from which FillRegs works.
    LoadRegNames();
    LoadFromTableToListView();
    DBAutoFill->FillRegs();
    // KVUpdate passes the same 3 when it reads this list, so the two places should change
    // together.
    fOptimRegList = DBLetter->CreateOptimizedRegList(fValueRegNamesArray, 3);
    AssignHelpRegObjects();
    FOnKVAutoUpdate = [this] { KVAutoUpdate(); };
}

// Callers that get false return and leave what is on screen as it was.
bool TKV61_frmTeleMeasurment::EnsureQueryOpen()
{
    // The device window may reopen the model database after this window opened its query; a closed
    // query follows the map's current connection.
    if (tbl->Active()) return true;
    TFDConnection* con = ModelDBCon();
    if (!con) return false;
    tbl->SetConnection(con);
    tbl->Open();
    return true;
}

// Rebuilds tblValue with one row per channel, hidden channels included, and collects the registers
// to read.
void TKV61_frmTeleMeasurment::LoadRegNames()
{
    tblValue->DisableControls();
    while (!tblValue->IsEmpty()) {
        tblValue->First();
        tblValue->Delete();
    }
    fValueRegNames.clear();
    fKTRegNames.clear();
    TStringList* names = DBAutoFill->RegNameList();
    // A register the channel table names but the model's map lacks is not filled: a ratio is then left
    // out, a value shows no value and is reported.
    auto addName = [this, names](const QString& Name) {
        if (names->IndexOf(Name) < 0 && ModelHasReg(Name)) names->Add(Name);
    };
    // The callback runs on the query's rows, so fields are read from D and written to tblValue.
    TfrmTeleMeaseView::PluckTblRec(tbl, true, [&](TDataSet* D) {
        tblValue->Append();
        tblValue->FieldByName(QStringLiteral("Id"))->SetAsInteger(D->FieldByName(QStringLiteral("IndexInTeleMease"))->AsInteger());
        // Both texts start as a dash, which is what the list shows until the first reply.
        tblValue->FieldByName(QStringLiteral("ValueSec"))->SetAsString(cDash);
        tblValue->FieldByName(QStringLiteral("ValuePrim"))->SetAsString(cDash);
        tblValue->Post();
        const QString reg = D->FieldByName(QStringLiteral("RegName"))->AsString();
        // Calculated channels ("-"), values the model computes ("#" names) and empty names have no
        // register of their own to read.
        if (reg != cDash && !reg.startsWith(u'#') && !reg.isEmpty()) {
            // Only a register present in the address map goes to RegNameList, while fValueRegNames
            // takes the name either way.
            addName(reg);
            AddUnique(fValueRegNames, reg);
        }
        const QString kt = D->FieldByName(QStringLiteral("KTRegName"))->AsString();
        if (!kt.isEmpty()) {
            addName(kt);
            AddUnique(fKTRegNames, kt);
        }
    });
    tblValue->EnableControls();
    fKTRegNamesArray = fKTRegNames;
    // Ratio registers are read together with the values because the primary value is multiplied by
    // them. Values Ia and Ib with ratio Kt give Ia, Ib, Kt; each part is sorted on its own.
    fValueRegNamesArray = fValueRegNames + fKTRegNamesArray;
    AfterLoadRegNames();
}

void TKV61_frmTeleMeasurment::LoadFromTableToListView()
{
    if (!EnsureQueryOpen()) return;
    TListItems* items = lv->Items();
    items->BeginUpdate();
    items->Clear();
    TfrmTeleMeaseView::PluckTblRec(tbl, true, [&](TDataSet* D) {
        // A hidden channel is left out of the list only; its row in tblValue stays and goes on
        // being updated.
        if (!D->FieldByName(QStringLiteral("Visible"))->AsBoolean()) return;
        const int id = D->FieldByName(QStringLiteral("IndexInTeleMease"))->AsInteger();
        TListItem* item = items->Add();
        item->SetCaption(D->FieldByName(QStringLiteral("RegCaption"))->AsString());
        // The item carries the channel's index, by which UpdateListView later finds its rows in
        // both tables.
        item->SetData(id);
        item->SubItems()->Add(tblValue->Locate(QStringLiteral("Id"), QVariant(id))
                                  ? tblValue->FieldByName(fValueColName)->AsString()
                                  : cDash);
        item->SubItems()->Add(D->FieldByName(fUnitColName)->AsString());
    });
    items->EndUpdate();
}

// Selects which stored text and which unit column the list reads. It changes names only, so a
// visible switch needs UpdateListView after it.
void TKV61_frmTeleMeasurment::SetValueUnitColNames(bool Primary)
{
    fValueColName = Primary ? QStringLiteral("ValuePrim") : QStringLiteral("ValueSec");
    fUnitColName = (Primary ? QStringLiteral("UnitPrim_") : QStringLiteral("UnitSec_")) + fLang;
}

void TKV61_frmTeleMeasurment::actPrimaryExecute()
{
    SetValueUnitColNames(true);
    UpdateListView();
}

void TKV61_frmTeleMeasurment::actSecondExecute()
{
    SetValueUnitColNames(false);
    UpdateListView();
}

// Refreshes the texts of the existing items without adding or removing any; after a change of
// visibility LoadFromTableToListView is needed instead.
void TKV61_frmTeleMeasurment::UpdateListView()
{
    if (!EnsureQueryOpen()) return;
    TListItems* items = lv->Items();
    items->BeginUpdate();
    try {
        for (int i = 0; i < items->Count(); ++i) {
            TListItem* item = items->Item(i);
            const QVariant id(qlonglong(item->Data()));
            // Both lookups also position the cursors that the two assignments below read from.
            if (!tblValue->Locate(QStringLiteral("Id"), id) || !tbl->Locate(QStringLiteral("IndexInTeleMease"), id))
                throw Exception(QStringLiteral("Id not found"));
            item->SubItems()->Put(0, tblValue->FieldByName(fValueColName)->AsString());
            item->SubItems()->Put(1, tbl->FieldByName(fUnitColName)->AsString());
        }
    } catch (...) {
        // EndUpdate must balance BeginUpdate on the error path as well, or the list would stay
        // frozen.
        items->EndUpdate();
        throw;
    }
    items->EndUpdate();
}

// With no handler attached the answer is yes, so the window can also read outside a queue.
bool TKV61_frmTeleMeasurment::UpdateStatus(TUpdateStatusKind Kind)
{
    return !OnUpdateStatus || OnUpdateStatus(this, Kind);
}

void TKV61_frmTeleMeasurment::KVUpdate()
{
    // Before InitDevice there is no device object and the call does nothing. The queue is asked
    // after that test, so no turn is taken in vain.
    if (!fDev.Object || !UpdateStatus(TUpdateStatusKind::usUpdate)) return;
    // Raised before the read, because a reply may arrive within the call and clear it.
    fIsBusy = true;
    try {
        // In emulation the registers are read by name, otherwise through the list prepared in
        // InitDevice.
        if (fDev.IsEmul && fDev.IsEmul())
            DBLetter->ReadRegsByName(fValueRegNamesArray);
        else if (fOptimRegList)
            DBLetter->ReadOptimizeRegs(*fOptimRegList, 3);
    } catch (...) {
        // A read that threw may have left no request running, so the turn is closed before the
        // error goes on.
        EndTurnWithoutReply();
        throw;
    }
    EndTurnWithoutReply();
}

void TKV61_frmTeleMeasurment::EndTurnWithoutReply()
{
    // A turn that put nothing on the line (no registers to read, the line closed) gets no reply to end
    // it, and the queue would wait for it for good.
    if (!fIsBusy || DBLetter->RunActive()) return;
    fIsBusy = false;
    UpdateStatus(TUpdateStatusKind::usAfter);
}

// Sends usAfter once on either path. The error is thrown again only after that, so the next window
// in the queue does not wait for this one.
void TKV61_frmTeleMeasurment::DBLetterReadAllRegs(TMBLetter*)
{
    fIsBusy = false;
    // The turn moves on even when a channel cannot be shown: the error is reported, the other windows
    // keep their turns.
    try {
        if (UpdateStatus(TUpdateStatusKind::usBefore)) ProcessRegsAfterRead();
    } catch (...) {
        UpdateStatus(TUpdateStatusKind::usAfter);
        throw;
    }
    UpdateStatus(TUpdateStatusKind::usAfter);
}

QString TKV61_frmTeleMeasurment::FormatValue(const QString& Fmt, double Value) const
{
    // An infinite or undefined result is shown as a dash without consulting the format.
    if (!std::isfinite(Value)) return cDash;
    // The format comes from the model database: one that does not take a single floating-point value
    // shows no value for this channel and the others go on.
    try {
        return Format(Fmt, {Value});
    } catch (const Exception&) {
        return cDash;
    }
}

// Works out both texts for the current tblValue row. They begin as dashes and are written back
// whatever happens, so a channel that lost its value does not keep showing the previous one.
void TKV61_frmTeleMeasurment::ProcessValueRow(bool& CalcMet, QStringList& Missing)
{
    const int id = tblValue->FieldByName(QStringLiteral("Id"))->AsInteger();
    QString prim = cDash, sec = cDash;
    // A row the query lost (the table changed under it) shows no value; the pass goes on.
    if (!tbl->Locate(QStringLiteral("IndexInTeleMease"), QVariant(id))) {
        Missing << QStringLiteral("Id not in table: %1").arg(id);
    } else {
        const QString name = tbl->FieldByName(QStringLiteral("RegName"))->AsString();
        // A calculated channel is only noted here; ProcessRegsAfterRead fills it in a second pass.
        if (name == cDash)
            CalcMet = true;
        else
            FormatRow(id, name, prim, sec, Missing);
    }
    tblValue->Edit();
    tblValue->FieldByName(QStringLiteral("ValuePrim"))->SetAsString(prim);
    tblValue->FieldByName(QStringLiteral("ValueSec"))->SetAsString(sec);
    tblValue->Post();
}

// Expects tbl to stand on the channel's row and leaves Prim and Sec untouched when there is no
// value. With scale coefficients of 1, a reading of 2500, a ratio of 40, KUnit 1000 and KUnit_S
// 100, the primary value is 40 * 2500 / 1000 = 100 and the secondary is 2500 / 100 = 25.
void TKV61_frmTeleMeasurment::FormatRow(int Id, const QString& Name, QString& Prim, QString& Sec, QStringList& Missing)
{
    const QString ktName = RatioRegName(tbl->FieldByName(QStringLiteral("KTRegName"))->AsString());
    TMBReg* kt = ktName.isEmpty() ? nullptr : DBLetter->Regs()->GetItemByName(ktName);
    // The raw bytes are recorded before any conversion, so they appear even for a register whose
    // value cannot be shown.
    if (fShowRawValues && fmMeasRawValues) fmMeasRawValues->AddValue(Name, GetRawValue(Name));
    double v = 0;
    if (!GetFloatValueByName(Id, Name, v)) {
        // A "#" value is the model's to compute; a value register the model database lacks is reported.
        if (!Name.startsWith(u'#')) Missing << QStringLiteral("ValueReg not assigned: ") + Name;
        return;
    }
    // NoReal marks a register without a usable number; both texts stay dashes and nothing is
    // reported as missing.
    if (v == TRegValue::NoReal) return;
    const double kP = double(tbl->FieldByName(QStringLiteral("KUnit"))->AsInteger() * ScaleCoef(Name, 'P'));
    const double kUnitS = fHasKUnitS ? tbl->FieldByName(QStringLiteral("KUnit_S"))->AsFloat() : 1.0;
    const double kS = double(kUnitS * ScaleCoef(Name, 'S'));
    const QString primFmt = tbl->FieldByName(QStringLiteral("UnitPrimFormat"))->AsString();
    // A zero divisor in the model's row shows no value rather than "inf" or "nan".
    if (kP != 0) {
        // Three cases: with a valid ratio the value is multiplied by it, with a ratio of NoReal
        // the primary text stays a dash, and with no ratio register the reading is only divided.
        if (kt) {
            const double ratio = kt->DataToValue().R;
            if (ratio != TRegValue::NoReal) Prim = FormatValue(primFmt, ratio * v / kP);
        } else if (!Name.isEmpty()) {
            Prim = FormatValue(primFmt, v / kP);
        }
    }
    // The secondary value does not use the ratio, so it is shown even when the ratio is unusable.
    if (kS != 0) Sec = FormatValue(tbl->FieldByName(QStringLiteral("UnitSecFormat"))->AsString(), v / kS);
}

// Throws for names not reported before. If one pass reports A and the next finds A and B, the
// second message contains only B; InitDevice clears the memory.
void TKV61_frmTeleMeasurment::ReportMissingRegs(const QStringList& Names)
{
    QStringList fresh;
    for (const QString& n : Names)
        if (!fMissingRegs.contains(n) && !fresh.contains(n)) fresh << n;
    if (fresh.isEmpty()) return;
    // Stored before the throw, otherwise the same names would be reported again at the next read.
    fMissingRegs << fresh;
    // Once per window: the list goes on showing the other channels at every read.
    throw Exception(fresh.join(u'\n'));
}

// Formats ordinary channels first and calculated ones afterwards, so a calculation finds the other
// texts already up to date. Missing registers are reported last, when the list has been refreshed.
void TKV61_frmTeleMeasurment::ProcessRegsAfterRead()
{
    if (!EnsureQueryOpen()) return;
    const bool raw = fShowRawValues && fmMeasRawValues;
    if (raw) fmMeasRawValues->BeginAddValues();
    QStringList missing;
    try {
        bool calcMet = false;
        TfrmTeleMeaseView::PluckTblRec(tblValue, true, [&](TDataSet*) { ProcessValueRow(calcMet, missing); });
        // The second pass runs only if a calculated channel was met and a handler is there to
        // compute it.
        if (calcMet && OnCalcValue.Assigned()) {
            TfrmTeleMeaseView::PluckTblRec(tblValue, true, [this](TDataSet* D) {
                const QVariant id(D->FieldByName(QStringLiteral("Id"))->AsInteger());
                // OnCalcValue receives just the window, so both cursors have to stand on the
                // channel's row when it is called.
                if (tbl->Locate(QStringLiteral("IndexInTeleMease"), id) &&
                    tbl->FieldByName(QStringLiteral("RegName"))->AsString() == cDash)
                    OnCalcValue(this);
            });
        }
        UpdateListView();
    } catch (...) {
        // Closes the batch opened above before the error leaves, as on the normal path.
        if (raw) fmMeasRawValues->EndAddValues();
        throw;
    }
    if (raw) fmMeasRawValues->EndAddValues();
    ReportMissingRegs(missing);
}

// False means there is no register object to read, and Value is then 0. True does not promise a
// usable number: the value may still be NoReal, which FormatRow tests.
bool TKV61_frmTeleMeasurment::GetFloatValueByName(int, const QString& RegName, double& Value)
{
    Value = 0;
    if (RegName.startsWith(u'#')) return false;
    TMBReg* reg = DBLetter->Regs()->GetItemByName(RegName);
    if (!reg) return false;
    Value = reg->DataToValue().R;
    return true;
}

QString TKV61_frmTeleMeasurment::GetRawValue(const QString& RegName) const
{
    if (RegName.startsWith(u'#')) return QStringLiteral("N/A");
    TMBReg* reg = DBLetter->Regs()->GetItemByName(RegName);
    // The bytes in the order the relay sent them, so the text reads as the register's word(s).
    return reg ? TMBLib::ByteArrayToHexStr(reg->DataAr(), true) : QStringLiteral("N/A");
}

// Shares the width equally and lets the last column take the rounding rest, less a visible scroll
// bar and one pixel. At width 400 with three columns and a bar of 17, the first two get 133 and
// the last 400 - 266 - 17 - 1 = 116.
void TKV61_frmTeleMeasurment::lvResize()
{
    TCollection* columns = lv->Columns();
    const int count = columns->Count();
    if (count == 0) return;
    const int width = lv->Width();
    const int each = width / count;
    QScrollBar* bar = lv->TreeWidget() ? lv->TreeWidget()->verticalScrollBar() : nullptr;
    const int scroll = bar && bar->isVisible() ? bar->width() : 0;
    for (int i = 0; i < count - 1; ++i)
        lv->Column(i)->SetWidth(each);
    lv->Column(count - 1)->SetWidth(width - (count - 1) * each - scroll - 1);
}

void TKV61_frmTeleMeasurment::resizeEvent(QResizeEvent* event)
{
    TfrmTeleMeasurment::resizeEvent(event);
    // Columns follow the window only through this call, which has to come after the base class has
    // laid out the new size.
    Guarded([this] { lvResize(); });
}

// Copies all channels, hidden ones too, into the dialog's own table and runs it modally. Changes
// come back through OnViewChange while this method waits in ShowModal.
void TKV61_frmTeleMeasurment::actViewExecute()
{
    if (!EnsureQueryOpen()) return;
    auto* dialog = new TfrmTeleMeaseView(this);
    fViewDialog = dialog;
    dialog->frmStorage = frmStorage;
    dialog->frmStorage.Path.clear(); // the dialog's placement under its own name
    PrepareViewDialog(dialog);
    dialog->OnViewChange = [this](QObject* Sender, TDataSet* Data) { OnViewChange(Sender, Data); };
    TFDMemTable* rows = dialog->tbl;
    TfrmTeleMeaseView::PluckTblRec(tbl, true, [rows](TDataSet* D) {
        rows->Append();
        // The dialog's Id is again IndexInTeleMease, the key OnViewChange uses to match rows.
        rows->FieldByName(QStringLiteral("Id"))->SetAsInteger(D->FieldByName(QStringLiteral("IndexInTeleMease"))->AsInteger());
        rows->FieldByName(QStringLiteral("Caption"))->SetAsString(D->FieldByName(QStringLiteral("RegCaption"))->AsString());
        rows->FieldByName(QStringLiteral("Phase"))->SetAsString(D->FieldByName(QStringLiteral("Phase"))->AsString());
        rows->FieldByName(QStringLiteral("Chanel"))->SetAsString(D->FieldByName(QStringLiteral("Chanel"))->AsString());
        rows->FieldByName(QStringLiteral("Visible"))->SetAsBoolean(D->FieldByName(QStringLiteral("Visible"))->AsBoolean());
        rows->Post();
    });
    dialog->Init();
    dialog->ShowModal();
    delete dialog;
}

void TKV61_frmTeleMeasurment::OnViewChange(QObject*, TDataSet* Data)
{
    // The installed model database stays as shipped: the choice goes to the data folder's copy.
    TKVPaths::MakeWritable(ModelDBCon());
    // The query may have been closed by the step before, so it is reopened on the current
    // connection before the rows are edited.
    if (!EnsureQueryOpen()) return;
    TfrmTeleMeaseView::PluckTblRec(tbl, true, [Data](TDataSet* D) {
        const QVariant id(D->FieldByName(QStringLiteral("IndexInTeleMease"))->AsInteger());
        if (!Data->Locate(QStringLiteral("Id"), id)) return;
        const bool visible = Data->FieldByName(QStringLiteral("Visible"))->AsBoolean();
        // Rows whose flag is unchanged are skipped, so only real changes are written to the
        // database.
        if (D->FieldByName(QStringLiteral("Visible"))->AsBoolean() == visible) return;
        D->Edit();
        D->FieldByName(QStringLiteral("Visible"))->SetAsBoolean(visible);
        D->Post();
    });
    // The number of visible rows may have changed, which UpdateListView cannot handle, so the list
    // is built anew.
    LoadFromTableToListView();
}

void TKV61_frmTeleMeasurment::mniShowRawValuesClick()
{
    fShowRawValues = mniShowRawValues->Checked();
    if (fShowRawValues) {
        // The window is created at first use; unticking the menu item only hides it, and the next
        // tick shows the same window again.
        if (!fmMeasRawValues) {
            const QString device = fDev.DeviceName ? fDev.DeviceName() : QString();
            fmMeasRawValues = CreateMeasRawValues(QStringLiteral("MeasRawValues: ") + device,
                                                  TNotifyEvent([this](QObject* S) { OnCloseRawValues(S); }));
        }
        fmMeasRawValues->show();
    } else if (fmMeasRawValues) {
        fmMeasRawValues->hide();
    }
}

void TKV61_frmTeleMeasurment::OnCloseRawValues(QObject*)
{
    // Closing the raw value window has to untick the menu item too, otherwise the next click would
    // turn the option off and not on.
    mniShowRawValues->SetChecked(false);
    fShowRawValues = false;
}

void TKV61_frmTeleMeasurment::pnlTopMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y)
{
    auto* bar = qobject_cast<TControl*>(btnView->parentWidget());
    if (bar) KV61::InvokePopupMenu(bar, pmHidden, Button, Shift, X, Y, true);
}

bool TKV61_frmTeleMeasurment::eventFilter(QObject* Watched, QEvent* Event)
{
    // The release is not consumed: it goes on to the base filter, so the tool bar behaves as
    // before.
    if (Watched == btnView->parentWidget() && Event->type() == QEvent::MouseButtonRelease) {
        const auto* me = static_cast<QMouseEvent*>(Event);
        const QPoint at = me->position().toPoint();
        Guarded([&] { pnlTopMouseUp(me->button(), me->modifiers(), at.x(), at.y()); });
    }
    return TfrmTeleMeasurment::eventFilter(Watched, Event);
}

bool TKV61_frmTeleMeasurment::IsUpdatePossible()
{
    auto* group = Owner() ? qobject_cast<IUpdateGroup*>(Owner()) : nullptr;
    return group && group->IsTabActive() && isVisible();
}

void TKV61_frmTeleMeasurment::PostUpdateStatusMessage()
{
    // In emulation no message is posted, so this window is not refreshed through that route.
    if (fDev.IsEmul && fDev.IsEmul()) return;
    PostMessage(this, WM_UPDATE_STATUS);
}

bool TKV61_frmTeleMeasurment::event(QEvent* e)
{
    if (int(e->type()) == WM_UPDATE_STATUS) {
        Guarded([this] { KVUpdate(); });
        return true;
    }
    return TfrmTeleMeasurment::event(e);
}

void TKV61_frmTeleMeasurment::showEvent(QShowEvent* event)
{
    // The framework window's own show would read at once; this one asks the status queue first.
    TForm::showEvent(event);
    Guarded([this] {
        // The widths are set here as well because the list's final size and scroll bar are known
        // only once the window is shown.
        lvResize();
        if (!EnableAutoUpdate(-1) || UpdateStatus(TUpdateStatusKind::usShow)) KVUpdate();
    });
}

void TKV61_frmTeleMeasurment::closeEvent(QCloseEvent* event)
{
    // Saved before the base class handles the close, and guarded so that a failing save does not
    // stop the window from closing.
    Guarded([this] { frmStorage.Save(this); });
    TfrmTeleMeasurment::closeEvent(event);
}

// The client comes from the device description, so InitDevice has to run first; without a client
// nothing is watched.
void TKV61_frmTeleMeasurment::WatchClientQueue(const std::function<void()>& OnDiscarded)
{
    TMBClient* client = fDev.Client;
    if (!client) return;
    QPointer<TKV61_frmTeleMeasurment> self = this;
    client->OnClearWaitQueue.Add(this, [self, OnDiscarded](QObject*) {
        if (!self) return;
        // The dropped read will bring no reply, so the flag is cleared here and the queue is told
        // next.
        self->fIsBusy = false;
        if (OnDiscarded) OnDiscarded();
    });
}
