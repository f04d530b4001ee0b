/*
 * Turns raw alarm and event records of two relay models into table text and builds the log tab
 * that shows them. A model structure holds offsets, sizes and switches, and the data modules,
 * pages and tab read it instead of testing which relay they serve. For a cell, the page lets the
 * family decode first, then tries its own decoder; alarm values go through AlarmItemText, which
 * needs the whole record because the ratios and the function code lie beside the value. The tab's
 * Init creates the pages for visible tabs and gives them the device object.
 */
#include "uKV61_E5P_Log.h"

#include "ComCtrls.h"
#include "ExceptionGuard.h"
#include "FormatFloat.h"
#include "KV61/KV61Forms/Log/uKV61_LogEventItems.h"
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "MBRegTypeItems.h"
#include "MBRegTypes.h"
#include "QueryList.h"
#include "TKVRegLable.h"
#include "uWindowTexts.h"

#include <QLabel>
#include <QShowEvent>
#include <algorithm>
#include <optional>

const TKV61_E5X_LogModel& KV61_E5P_LogModel()
{
    static const TKV61_E5X_LogModel model;
    return model;
}

const TKV61_E5X_LogModel& KV61_E58_LogModel()
{
    // Filled once, on the first call, starting from the defaults of the structure, so only the
    // differing fields are set; Code, Ia, Ib and Ic keep their default offsets. The reference
    // stays valid until the program ends.
    static const TKV61_E5X_LogModel model = [] {
        TKV61_E5X_LogModel m;
        m.AlarmRecSize = 38;
        // Zero makes ShowLogCounts print the stored count without a maximum.
        m.AlarmMaxCount = 0;
        m.EventMaxCount = 0;
        m.ShortChunk = 20;
        m.FullChunk = 43;
        // An offset of -1 switches the item off: AlarmItemText does not match its name and leaves
        // it to the item's type.
        m.I0m = m.I0c = m.U0 = m.AngleM = m.AngleC = m.Ktn = -1;
        m.I0mc = 21;
        m.I2 = 23;
        m.Ktt = 25;
        m.Ktt0 = 27;
        m.IWork = 29;
        m.TWork = 31;
        m.TReal = 33;
        m.Mode = 35;
        m.AlwaysThreePhase = false;
        m.EventCorrections = false;
        m.OthersStartAsNone = true;
        m.FirstTab = 0;
        return m;
    }();
    return model;
}

namespace KV61_E5X {

namespace {

// Codes whose working current is an earth-fault current.
bool EarthFaultCode(int Code)
{
    return Code == 5 || Code == 6 || Code == 69 || Code == 70;
}

// Codes that record the measurement mode.
bool ModeCode(int Code)
{
    return (Code >= 1 && Code <= 3) || Code == 7 || Code == 8 || (Code >= 65 && Code <= 67) || Code == 71 ||
           Code == 72;
}

// Takes the real field if set, then the integer, then the text with a comma read as a decimal
// point, so "12,5" gives 12.5. Ok turns false only when that text is not a number.
double NumberOf(const TRegValue& V, bool& Ok)
{
    Ok = true;
    if (V.R != TRegValue::NoReal) return V.R;
    if (V.Int != TRegValue::NoInt) return V.Int;
    return QString(V.Srt).replace(u',', u'.').toDouble(&Ok);
}

} // namespace

bool AlarmItemText(const TKV61_E5X_LogModel& M, const QString& Name, const TBytes& Record,
                   const TAlarmContext& C, const TTypeValue& TypeValue, QString& Text)
{
    // Every read goes through a record of the model's size: bytes the reply did not bring are zero.
    TBytes rec = Record.left(M.AlarmRecSize);
    // With a model size of 68, a 20-byte reply gets 48 zero bytes, so each offset of the model can
    // be read without a bounds check.
    rec.append(TBytes(M.AlarmRecSize - rec.size(), '\0'));
    // High byte first: bytes 0x01 0x2C give 300. The casts keep bytes above 0x7F from turning
    // negative where char is signed.
    const auto word = [&rec](int At) { return int(std::uint8_t(rec[At])) << 8 | std::uint8_t(rec[At + 1]); };
    // Judged by the size the record states in its first byte, not by the padded length: a stated
    // 20 against a model size of 68 is a short record.
    const bool full = std::uint8_t(rec[0]) >= M.AlarmRecSize;
    const int code = std::uint8_t(rec[M.Code]);
    // The ratio is stored in hundredths: a word of 2000 gives 20, and a current word of 15 is then
    // shown as 300.
    const double ktt = word(M.Ktt) * 0.01;
    // The same word 250 gives 2.5 with a "5" in the type code and 0.25 without it.
    const double ktt0 = word(M.Ktt0) * (C.Code7Is5 ? 0.01 : 0.001);
    const double ktn = M.Ktn >= 0 ? word(M.Ktn) * 0.01 : 0.0;
    const auto scaled = [&](int At, double Factor, const char* Picture) {
        return FormatFloat(QString::fromLatin1(Picture), word(At) * Factor);
    };

    // Unset means the item is not decoded here, while an empty string is a decoded blank, as for a
    // zero T_Real or a Mode whose code records none.
    std::optional<QString> text;
    if (Name == u"Ia")
        text = scaled(M.Ia, ktt, "0.00");
    else if (Name == u"Ib")
        text = scaled(M.Ib, ktt, "0.00");
    else if (Name == u"Ic")
        text = scaled(M.Ic, ktt, "0.00");
    else if (Name == u"I2")
        text = scaled(M.I2, ktt, "0.00");
    else if (Name == u"I0c" && M.I0c >= 0)
        text = scaled(M.I0c, ktt, "0.000");
    else if (Name == u"I0m" && M.I0m >= 0)
        text = scaled(M.I0m, ktt0, "0.000");
    else if (Name == u"I0_mc" && M.I0mc >= 0)
        text = scaled(M.I0mc, C.ThreePhase ? ktt : ktt0, "0.000");
    else if (Name == u"U0" && M.U0 >= 0)
        text = scaled(M.U0, ktn, "0.00");
    else if ((Name == u"A_I0m_U0" && M.AngleM >= 0) || (Name == u"A_I0c_U0" && M.AngleC >= 0)) {
        const int at = Name == u"A_I0m_U0" ? M.AngleM : M.AngleC;
        bool ok = false;
        // The item's own type decodes the two bytes. A result that is no number or lies outside
        // -180 to 180 is shown blank.
        const double angle = TypeValue ? NumberOf(TypeValue(rec.mid(at, 2)), ok) : 0.0;
        text = ok && angle >= -180 && angle <= 180 ? FormatFloat(QStringLiteral("0.00"), angle) : QString();
    } else if (Name == u"I_Work") {
        // A word of 250 gives 25 for ordinary codes; for earth-fault codes it gives 2.5 on a
        // three-phase relay and 0.25 on others.
        const double factor = EarthFaultCode(code) ? (C.ThreePhase ? 0.01 : 0.001) : 0.1;
        text = scaled(M.IWork, factor, "0.00");
    } else if (Name == u"T_Work")
        text = scaled(M.TWork, 0.01, "0.00");
    else if (Name == u"T_Real")
        text = word(M.TReal) == 0 ? QString() : scaled(M.TReal, 0.01, "0.00");
    else if (Name == u"Mode")
        text = ModeCode(code) && TypeValue ? TypeValue(TBytes(1, char(std::uint8_t(rec[M.Mode]) & 7))).Srt
                                           : QString();
    if (!text) {
        // Text is the caller's value.Srt, so this replaces the text the family left there, while
        // the false result keeps the item open for its type.
        if (M.OthersStartAsNone) Text = QStringLiteral("<none>");
        return false;
    }
    // Blanking comes after the name was matched, so an item of a short record still counts as
    // decoded and its type does not fill the cell.
    Text = full ? *text : QString();
    return true;
}

} // namespace KV61_E5X

// ---------------------------------------------------------------------------------------------------
// Data modules

TdmKV61_E5P_LogEventTable::TdmKV61_E5P_LogEventTable(QObject* AOwner, const TKV61_E5X_LogModel& Model)
    : TdmKV61_LogAlarmTable(AOwner), fMax(Model.EventMaxCount)
{
    setObjectName(QStringLiteral("dmKV61_E5P_LogEventTable"));
    fRec_Size = 16;
    fRec_Start = 3;
}

TdmKV61_E5P_LogAlarmTable::TdmKV61_E5P_LogAlarmTable(QObject* AOwner, const TKV61_E5X_LogModel& Model)
    : TdmKV61_LogAlarmTable(AOwner), fMax(Model.AlarmMaxCount)
{
    setObjectName(QStringLiteral("dmKV61_E5P_LogAlarmTable"));
    fRec_Size = Model.AlarmRecSize;
    fRec_Start = 3;
}

// ---------------------------------------------------------------------------------------------------
// Pages

TfrmKV61_E5X_LogTable::TfrmKV61_E5X_LogTable(QObject* AOwner, const TdmKV61_LogAlarmTableClass& AdmLogClass,
                                             const TKV61_E5X_LogModel& Model)
    : TfrmKV61_Ext_LogAlarmTable(AOwner, AdmLogClass), fModel(Model)
{
}

TfrmKV61_E5X_LogTable::~TfrmKV61_E5X_LogTable()
{
    // The page keeps its columns' visibility while it is still whole.
    Guarded([this] { SaveHiddenColumnsToStorage(); });
}

void TfrmKV61_E5X_LogTable::ShowLogCounts(int Stored, int Capacity)
{
    // A zero from the caller asks the data module. If that is zero too, the line shows the count
    // alone: 12 stored records read "12 of at most 100" in one model and just 12 in the other.
    if (Capacity == 0) Capacity = dmLogAlarmTable()->GetMaxLogCount();
    // The count line says it all: the base's caption goes, and the line keeps the caption's height (the
    // count label has none of its own).
    if (lblCountCaption) {
        lblCountValue->setMinimumHeight(lblCountCaption->sizeHint().height());
        lblCountCaption->hide();
    }
    // Set after the window put its texts into the program's language, so translated here.
    lblCountValue->SetCaption(WindowTexts::Translate(
        Capacity > 0 ? QStringLiteral("Записей: %1. Максимум: %2").arg(Stored).arg(Capacity)
                     : QStringLiteral("Записей: %1").arg(Stored)));
}

void TfrmKV61_E5X_LogTable::showEvent(QShowEvent* Event)
{
    TfrmKV61_Ext_LogAlarmTable::showEvent(Event);
    // Not every tab control activates the page it shows: shown the first time, the page does it itself.
    if (IsFirstActive() && Info()) Guarded([this] { KVActive(); });
}

TfrmKV61_E5P_LogEventTable::TfrmKV61_E5P_LogEventTable(QObject* AOwner)
    : TfrmKV61_E5P_LogEventTable(AOwner, KV61_E5P_LogModel(), KV61LogAlarmTableClass<TdmKV61_E5P_LogEventTable>())
{
}

TfrmKV61_E5P_LogEventTable::TfrmKV61_E5P_LogEventTable(QObject* AOwner, const TKV61_E5X_LogModel& Model,
                                                       const TdmKV61_LogAlarmTableClass& AdmLogClass)
    : TfrmKV61_E5X_LogTable(AOwner, AdmLogClass, Model)
{
    setObjectName(QStringLiteral("frmLogEventTable"));
}

void TfrmKV61_E5P_LogEventTable::Init(TKV61Common_Info* Info)
{
    InitWithInfo(Info);
    // The hook is set only for models with EventCorrections; the KV61-E58 data turns it off.
    if (fModel.EventCorrections) dmLogAlarmTable()->SetOnAssignResultEvent(&KV61::CorrectEventAssignResult);
}

TRegValue TfrmKV61_E5P_LogEventTable::OnLogDataToValue(TMBStructurDataSet* Sender, TMBRegTypeStructure* StructurItem,
                                                       const TBytes& Data, const TBytes& Line, bool& Done)
{
    TRegValue value = TfrmKV61_Ext_LogAlarmTable::OnLogDataToValue(Sender, StructurItem, Data, Line, Done);
    // A value the family finished is kept, and without a structure item there is nothing to decode
    // by.
    if (Done || !StructurItem) return value;
    try {
        Done = KV61::DecodeEventLogItem(dmLogAlarmTable(), StructurItem, Data, Line, value,
                                        KV61::TEventInputBits::LowByteBit0First);
    } catch (...) {
        // An exception becomes visible text in this one cell, so one bad record does not stop the
        // rest of the table from being shown.
        value.Srt = QStringLiteral("<Error>");
        Done = true;
    }
    return value;
}

TfrmKV61_E5P_LogAlarmTable::TfrmKV61_E5P_LogAlarmTable(QObject* AOwner)
    : TfrmKV61_E5P_LogAlarmTable(AOwner, KV61_E5P_LogModel(), KV61LogAlarmTableClass<TdmKV61_E5P_LogAlarmTable>())
{
}

TfrmKV61_E5P_LogAlarmTable::TfrmKV61_E5P_LogAlarmTable(QObject* AOwner, const TKV61_E5X_LogModel& Model,
                                                       const TdmKV61_LogAlarmTableClass& AdmLogClass)
    : TfrmKV61_E5X_LogTable(AOwner, AdmLogClass, Model)
{
    setObjectName(QStringLiteral("frmLogAlarmTable"));
}

TfrmKV61_E5P_LogAlarmTable::~TfrmKV61_E5P_LogAlarmTable() = default;

void TfrmKV61_E5P_LogAlarmTable::Init(TKV61Common_Info* Info)
{
    InitWithInfo(Info);
    // Follows InitWithInfo because it reads the type code through Info().
    TakeSpec();
}

void TfrmKV61_E5P_LogAlarmTable::TakeSpec()
{
    const QString spec = Info() ? Info()->Spec() : QString();
    // Index 6 is the seventh character, and the length check guards it against a code not yet
    // read. Without a device object the code is empty: this flag is false and ThreePhaseSpec falls
    // back to AlwaysThreePhase.
    fCode7Is5 = spec.size() >= 7 && spec[6] == u'5';
    ThreePhaseSpec = fModel.AlwaysThreePhase || spec.startsWith(u'3');
}

void TfrmKV61_E5P_LogAlarmTable::btnGetClick()
{
    // Refreshed before the base starts reading, since decoding the records uses both flags.
    TakeSpec();
    TfrmKV61_E5X_LogTable::btnGetClick();
}

bool TfrmKV61_E5P_LogAlarmTable::VerifyChunkSize(int Remaining, const TBytes&, int)
{
    // Only the two exact sizes pass: 20 or 73 bytes for the KV61-E5P, 20 or 43 for the KV61-E58.
    return Remaining == fModel.ShortChunk || Remaining == fModel.FullChunk;
}

TRegValue TfrmKV61_E5P_LogAlarmTable::OnLogDataToValue(TMBStructurDataSet* Sender, TMBRegTypeStructure* StructurItem,
                                                       const TBytes& Data, const TBytes& Line, bool& Done)
{
    TRegValue value = TfrmKV61_Ext_LogAlarmTable::OnLogDataToValue(Sender, StructurItem, Data, Line, Done);
    // Line is the whole record and Data only the item's part; without Line there are no ratios or
    // function code to scale by.
    if (Done || !StructurItem || Line.isEmpty()) return value;
    try {
        const KV61_E5X::TAlarmContext context{fCode7Is5, ThreePhaseSpec};
        // Only the text of value is written here; the lambda lends the item's own type for angles
        // and the mode.
        Done = KV61_E5X::AlarmItemText(
            fModel, StructurItem->Name(), Line, context,
            [StructurItem](const TBytes& Bytes) { return StructurItem->DataToValue(Bytes); }, value.Srt);
    } catch (...) {
        value.Srt = QStringLiteral("<Error>");
        Done = true;
    }
    return value;
}

// ---------------------------------------------------------------------------------------------------
// The log tab

TfrmKV61_E5P_pgcLog::TfrmKV61_E5P_pgcLog(QObject* AOwner, const TKV61_E5X_LogModel& Model)
    : TfrmKV61_pgcLog(AOwner), fModel(Model)
{
    setObjectName(QStringLiteral("frmLog"));
    tsEventLog->SetCaption(QStringLiteral("Журнал нагрузок"));
    // The event page's tree panel keeps this width.
    setProperty("frmLogIvent.pnlTree.Width", 150);
}

TfrmKV61_E5P_LogAlarmTable* TfrmKV61_E5P_pgcLog::NewAlarmPage()
{
    return new TfrmKV61_E5P_LogAlarmTable(this);
}

TfrmKV61_E5P_LogEventTable* TfrmKV61_E5P_pgcLog::NewEventPage()
{
    return new TfrmKV61_E5P_LogEventTable(this);
}

void TfrmKV61_E5P_pgcLog::Init(TKV61Common_Info* Info, TQueryList* QList)
{
    TfrmKV61_pgcLog::Init(Info);
    QWidget* sheet = parentWidget();
    // Without a list, a parent sheet or an entry under the sheet's name, the tabs stay as the base
    // Init left them.
    TQueryList* own = QList && sheet ? QList->FindItemList(sheet->objectName(), false) : nullptr;
    if (TQueryList* tabs = own ? own->FindItemList(QStringLiteral("Tabs"), false) : nullptr)
        KV61::SetVisibleTabsForPageControl(pgc, tabs);
    // Comes after the list is applied, so the load tab stays hidden even if the list names it.
    tsLoadLog->SetTabVisible(false);
    // A page is made only for a visible tab, so frmLogAlarmTable and frmLogEventTable can stay
    // null after Init.
    if (tsAlarmLog->TabVisible()) {
        frmLogAlarmTable = NewAlarmPage();
        frmLogAlarmTable->SetParent(tsAlarmLog);
        frmLogAlarmTable->SetAlign(alClient);
        frmLogAlarmTable->Init(Info);
    }
    if (tsEventLog->TabVisible()) {
        frmLogEventTable = NewEventPage();
        frmLogEventTable->SetParent(tsEventLog);
        frmLogEventTable->SetAlign(alClient);
        frmLogEventTable->Init(Info);
    }
    // A FirstTab of -1 fails the range test and leaves the active page alone; a hidden page is not
    // opened either.
    if (fModel.FirstTab >= 0 && fModel.FirstTab < pgc->PageCount() && pgc->Pages(fModel.FirstTab)->TabVisible())
        pgc->SetActivePage(pgc->Pages(fModel.FirstTab));
    // The caption rows of the family may name the tab otherwise: this log's event page is its load log.
    tsEventLog->SetCaption(QStringLiteral("Журнал нагрузок"));
}

void TfrmKV61_E5P_pgcLog::showEvent(QShowEvent* Event)
{
    TfrmKV61_pgcLog::showEvent(Event);
    // Runs on each show, unlike the pages' own first-time activation, and does nothing while there
    // is no device object.
    if (Info()) Guarded([this] { KVActive(); });
}
