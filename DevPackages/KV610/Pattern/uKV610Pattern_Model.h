#pragma once

// The record of one KV610-pattern relay model: everything in which the models served by this library
// differ. The descriptor, device object, window and configuration window read their model's record;
// each model's record is in models/.

#include "KV610/Pattern/uKV610Pattern_Tables.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

class QObject;
class QWidget;
class TKV610_RootInfo;
class TKV610Pattern_Info;
class TfrmPage;
namespace KV610VS6 {
struct TBrakingChartVariant;
}
namespace KV610Pattern {
class TKV610LNb_frmTU;
}

// One tab of the configuration window, in the order the tabs stand.
struct TKV610ConfigTab
{
    const char* Name;    // the tab's object name ("tsBasic"), the key of its language caption
    const char* Caption; // the default caption, replaced by the language text
    bool Visible = true;
    int ImageIndex = -1; // the tab's picture among the page control's images; -1 none
};

// One configuration frame, in the order the frames are created; Create makes it with the configuration
// window as owner, or gives none when the model cannot fill it yet.
struct TKV610ConfigFrame
{
    const char* Tab;   // the tab it is placed on
    const char* Field; // the frame's object name
    std::function<TfrmPage*(QObject* Owner)> Create;
};

// The model's tables of register-name masks ("!" the channel, "%" an index with its range after "|",
// "[n]" one bit), read by the configuration pages and the assignment read-back.
struct TKV610AppointTables
{
    QStringList DI;         // per input
    QStringList KLToOn;     // what switches a relay on
    QStringList KLLogicOut; // a relay's logic outputs
    QStringList KLReset;    // what resets a latched relay
    QStringList VD;         // the LEDs' common registers
    QStringList VDReset;
    QStringList VDToOn; // what lights an LED
    QStringList VV;     // breaker control
    QStringList LogEvent;
    QStringList LogAlarm;
    QStringList OScillConfig; // oscillograph start conditions of every firmware
    QStringList OR;           // bypass disconnector control: modes, on and off inputs, positions, time
    QStringList LR;           // line disconnector control, in the same order
    // Appended to OScillConfig from CPU firmware above OScillNewerAfter.
    QString OScillConfigNewer;
    std::uint16_t OScillNewerAfter = 410;
    // Whether the table refuses a device whose CPU version has not been read; otherwise an unread version
    // counts as 0.
    bool OScillNeedsVersion = true;
    const char* OScillNoVersion = "PO CPU version is not set";

    // The assignment read-back: how many inputs and relays it serves, the registers of the whole device
    // read for the input lists ("!" the active setting group), the per-input mask expanded with "$" as
    // index and "\" as range delimiter before the fill expands its "%", and the masks appended after it.
    int DIChannels = 0;
    int KLChannels = 0;
    QStringList GlobalDI;
    QString GlobalDIByInput;
    QStringList GlobalDITail;
    // The active group's DF registers read for the relay lists ("!" that group).
    QStringList GlobalKLDF;
    // How a relay's number is written in its register names; the LEDs served by the read-back.
    QString KLChannelMask = QStringLiteral("%.2d");
    int VDChannels = 0;

    // How the read-back works. LNb: the group register is read on its own first, the whole-device input
    // registers are GlobalDI's names of that group, a relay's physical list names its telecontrol bit.
    // ByTypes (W4): the input registers are bound once by their types, the group is read within them before
    // GlobalDI's names of that group, the input list follows fewer rules, and a relay's physical list has no
    // telecontrol line but says when nothing is assigned.
    // Fixed (VS6): the input module is GlobalDI's names of every group; a global read asks the group first,
    // then GlobalDI's names of that group (those of no group always); the LEDs are listed too.
    enum class TReadBack
    {
        LNb,
        ByTypes,
        Fixed
    };
    TReadBack ReadBack = TReadBack::LNb;
    // ByTypes: the oscillograph start mask by input that joins the input module.
    QString OscStartDI = QStringLiteral("UST_OSC_StOnDI");
};

// A diagram frame's texts of a model: by caption entry, "#n" the family table's text n and anything else
// as it stands, in place of what the language table gave the entry; ButtonFont, above 0, the block
// scheme's button font as a multiple of t.
struct TKV610DiagramTexts
{
    const char* Frame; // the frame's object name
    QStringList Entries;
    double ButtonFont = 0;
};

// One item of a relay dialog's list for a model whose relay dialogs take numbered texts: its caption
// (text CaptionId, or Literal when given), its group captions (text GroupCaptionId, one "|" part per
// box) and its registers ("!" the relay).
struct TKV610RelayItem
{
    int CaptionId = 0;
    const char* Literal = nullptr;
    int GroupCaptionId = 0;
    QStringList RegNames;
    QList<QStringList> Boxes;
    // Group captions of several parts ("#n" text n, the rest as written, "|" between boxes), in place of
    // GroupCaptionId's text.
    const char* GroupCaptionParts = nullptr;
};

// The relay page's dialogs by numbered texts: the titles ("!" the relay), the copy label, and the items
// of the function-assignment and logic-output lists. FunctionTitleId 0: the dialogs take the language
// table's named texts and the family's items instead.
struct TKV610RelayDialogs
{
    int FunctionTitleId = 0;
    int LogicOutTitleId = 0;
    int CopyLabelId = 0;
    std::vector<TKV610RelayItem> FunctionItems;
    std::vector<TKV610RelayItem> LogicOutItems;
};

// One row of the protection status window: the stem of its three registers (stem + "_Start", "_Work",
// "_Kvit") and its caption's text in the family table.
struct TKV610ProtectRow
{
    const char* Stem;
    int CaptionId;
};

// One leaf of the phasor chart: its group ("U" voltages, "Z" impedances, any other currents) and its
// caption, each a text id of the family table or a literal (no caption: the family's text 110), its value
// and angle registers (no angle: the value's name + "_Angle"; an angle the model database lacks: the value
// alone) and its colour as a Windows colour value (blue in the high byte). The groups stand in the order
// their leaves first appear.
struct TKV610ChartChannel
{
    KV610Pattern::TKV610Caption Parent;
    KV610Pattern::TKV610Caption Caption;
    const char* Value;
    const char* Angle;
    unsigned Colour;
    // A line value drawn as the arrow between two other leaves' phasors (their value registers), from
    // ArrowFrom's tip to ArrowTo's, not from the centre (Y5); none: an arrow of its own.
    const char* ArrowFrom = nullptr;
    const char* ArrowTo = nullptr;
};

// The measurement page: whether a window of the shared W4 window class carries it (a model whose
// database has no measurement registers yet goes without), fixed status-window groups (0: the input and relay
// windows follow the relay's type code), whether the status tiles show their assignment lists, whether the
// page carries the remote control and the phasor chart, and whether its refresh reads the transformer ratios
// first.
struct TKV610MeasPage
{
    bool InWindow = false;
    int DIGroups = 0;
    int KLGroups = 0;
    bool ListsShown = false;
    bool RemoteAndChart = true;
    bool ReadsRatios = true;
    // The protection status window's rows, none: no such window.
    std::vector<TKV610ProtectRow> ProtectRows;
    // The work area's windows by object name in button order, none: the pattern's order.
    QStringList Buttons;
    // The input window's refresh reads the states after the whole-device assignment registers.
    bool DIStatesAfterGlobal = false;
    // The braking characteristic window (VS6).
    bool BrakingChart = false;
    // The chart's variant (none: VS6's), and whether activating the page asks it for the group
    // information; without, only the page's refresh does (VS5).
    const KV610VS6::TBrakingChartVariant& (*BrakingChartVariant)() = nullptr;
    bool BrakingChartOnActivate = true;
    // With the remote control: whether the phasor chart joins it.
    bool Chart = true;
    // Whether the input window asks the device for its assignments after a refresh.
    bool AsksAssignments = true;
    // Whether the relay window shows "Назначения".
    bool KLTypeButton = true;
    // The LED colours: empty, the LNb pair of registers (bit j of each one's last byte); a name, that one
    // register with bit n - 1 for LED n, counted from its first byte.
    QString VDColourReg;
    // The remote control: the relay buttons follow the device's relay count (a state above it is ignored),
    // and whether the breaker box shows (without it the breaker registers are neither read nor applied).
    bool TURelaysByDevice = false;
    bool TUBreaker = true;
    // The status windows read their group at every refresh, also while an earlier read is out.
    bool ReadsWhilePending = false;
    // The chart's leaves in tree order; empty: LNb's fourteen. ChartVoltagesOnly: the dial's current reset
    // is hidden and its voltage reset shown (Y5); otherwise the voltage reset is hidden.
    std::vector<TKV610ChartChannel> ChartChannels;
    bool ChartVoltagesOnly = false;
    // The measurement table's computed rows: the value of row Id from the phasors Read gives (none: not a
    // computed row; the lowest double: no value); unset, those rows keep what the table gave them.
    std::optional<double> (*DerivedRow)(int Id,
                                        const std::function<bool(const QString& X, double& Modul, double& Angle)>& Read) =
        nullptr;
    // The remote-control window's class (none: the pattern's), the LED window's count (0: its sixteen)
    // and the breaker-control inputs window (GYD).
    KV610Pattern::TKV610LNb_frmTU* (*TUWindow)(QObject* Owner) = nullptr;
    int VDCount = 0;
    bool BreakerInputs = false;
};

// The journal tab: whether a window of the shared W4 window class carries it, the alarm record as the
// relay keeps it (its length and where its date stands), whether the alarm rows get the protection-zone
// texts and the values computed from the recorded phasors, whether the tab has the analog-input
// journal, and whether the event tree has the acceleration column and takes its texts by number.
// UserNames: the user-name masks the journals read ("%" an index with its range after "|"), the first
// two the inputs and relays; empty for LNb's list.
struct TKV610LogPages
{
    bool InWindow = false;
    int AlarmRecordBytes = 100;
    int AlarmDateAt = 13;
    bool AlarmCalc = true;
    bool AIJournal = true;
    bool EventAcceleration = false;
    // The event values' bit items numbered from their last byte, the data set's own order (VS5); else
    // from their first byte.
    bool EventBitsHiFirst = false;
    QStringList UserNames;
    // Without the zone texts (AlarmCalc false): the list that names the code's acceleration field, and
    // the one that names its mode field ("1" text 1281, "0" text 1282; empty: none) (GHT). An empty
    // AlarmFastList: the codes name no acceleration field.
    QString AlarmFastList = QStringLiteral("lstAlarmLog_Fast_RegBit");
    QString AlarmStateList;
    // Flag bits counted from the first byte and wide text columns, as LNb (GHT); a record of another
    // length than AlarmRecordBytes reported and left out.
    bool AlarmFlagsFromFirstByte = false;
    bool AlarmSkipsShort = false;
    // The width of the text columns with flag bits from the first byte (GYD: 55, the record's length).
    int AlarmDataSize = 50;
    // The code byte's bit 7 cleared before the record is put in order (Y5); above 0, a row whose code
    // text lacks this numbered text gets "-" in its "Damage" field (Y5: 13, the earth-fault protection).
    bool AlarmCodeBit7Cleared = false;
    int AlarmDamageTextId = 0;
    // Literal texts in place of the family's: the out-of-range fault distance (AlarmCalc; empty: text
    // 1283), and the errors' prefix, "%1" the step that failed (empty: texts 100 and 1284).
    QString AlarmLkzOverText;
    QString AlarmErrorPrefix;
    // Two literal beginnings of the errors in place of AlarmErrorPrefix's one: the record's decoding, then
    // the computed values (empty: AlarmErrorPrefix's rule).
    QStringList AlarmErrorTexts;
    // The captions of the export header's six lines (time, name, type code, serial number, substation,
    // feeder) as the model words them; empty: texts 94-99. And whether a cell button of the alarm grid
    // sounds the system beep.
    QStringList AlarmHeaderCaptions;
    bool AlarmCellButtonBeeps = false;
};

// One analog channel of an oscillogram's configuration: its name, the number type whose multiplier
// converts its samples and its transformer-ratio register (none: ratio 0, a side the model lacks).
struct TKV610OscChannel
{
    const char* Name;
    const char* KType;
    const char* KTReg;
    // The channel's calibration pair (0: its position + 1), and a fixed ratio (0 or above) in place of a
    // ratio register (Y5: "1" for its current input).
    int Calib = 0;
    int KTFixed = -1;
};

// The zero-sequence voltage's two sources of a sample (Y5): bit FlagBit of the first byte of item Flag
// set, the computed item Item, put in the scale of the input (pair InputPair, factor type InputKType)
// from its own (pair ItemPair, ItemKType), stands in the line and the input's column InputColumn goes;
// clear, the item's column ItemColumn goes and the system beeps.
struct TKV610ZeroSeqSource
{
    bool On = false;
    const char* Flag = "AI_Block_B6";
    int FlagBit = 6;
    const char* Item = "3U0_t";
    int ItemPair = 5;
    const char* ItemKType = "tnOscil_K_3U0_v1";
    int InputPair = 4;
    const char* InputKType = "tnOscil_K_U_v1";
    int InputColumn = 5;
    int ItemColumn = 6;
};

// The oscillogram tab: whether a window of the shared W4 window class carries it, the analog channels in
// sample order and the ratio registers read before a save (empty: LNb's). W4Rules (W4 and W5): the
// coefficient of a channel from four types ("tnOscil_K_I_1"/"_2", "tnOscil_K_U_1"/"_2"), a binary item's
// bits counted from its first byte, every analog item checked for its size, the template under a name cut
// to 22 characters and read as empty when absent, nothing written after a failed read-out and the failure
// kept until the page's next register read has been ignored.
struct TKV610OscPage
{
    bool InWindow = false;
    QStringList Channels;
    QStringList RatioRegs;
    bool W4Rules = false;
    // With W4's rules (GHT): the analog channels of a table, in sample order, each with its factor's type
    // and its ratio register, in place of Channels' name rules; a sample decoded item by item over
    // "sOscill", a bit item one field of its bits joined by "|", the positions Dropped left out of the
    // data line; Calibrations (above 0) the channels whose calibration a save reads.
    std::vector<TKV610OscChannel> Table;
    QList<int> Dropped;
    // Positions counted from the end of the line (1: its last value) left out too, but only those after
    // the last of Dropped; a line that does not reach past the last of Dropped is written as rendered (VS5).
    QList<int> DroppedFromEnd;
    int Calibrations = 0;
    // The template's storage key (empty: "ComTradeConfigFile_" and the program's language); with
    // NoTemplateError a save without a template (missing or empty) raises it and writes no file, instead of
    // writing an empty configuration.
    QString TemplateKey;
    QString NoTemplateError;
    // Literal texts in place of the family's texts of these ids.
    QHash<int, QString> Literals;
    // VS6: a factor type with "#" in its name takes there the character at SpecCharAt (from 1) of the
    // device's type code. ReportsConfigErrors: what keeps the configuration from being made (such a
    // type missing or a code too short, a ratio or calibration register missing, no template) is reported
    // in a box and the data file is written alone. BitsHiFirst: a bit item's bits from its last byte.
    int SpecCharAt = 0;
    bool ReportsConfigErrors = false;
    bool BitsHiFirst = false;
    TKV610ZeroSeqSource ZeroSeq;
    // With W4's rules: a bit item's bits each a value of its own, as the template declares them digital
    // channels, in place of one value of its bits joined by "|".
    bool BitsApart = false;
    // The samples of a record (0: the family's 3), and the cycles of the records' count: an oscillogram
    // Lenght units of 5 ms long is read in Lenght · 5 · RecordsFactor / (5 · points) records.
    int PointsPerCycle = 0;
    int RecordsFactor = 6;
    // The derived-channel generator (GYD): a sample's items written as they are (no ratios, no
    // calibration), the template's configuration and those lines completed by the rules stored under
    // "ExtraChannels", which read the GeneratorRegs; a saved pair can be loaded and completed again. A
    // test device reads one record per 5 ms unit. A missing template is reported with text 155, an empty
    // one with 156, and nothing is written.
    bool Generator = false;
    QStringList GeneratorRegs;
    // The texts after the replaced-oscillogram message and of a wrong analog length (0: the family's).
    int ReplacedTextId = 0;
    int SampleSizeTextId = 0;
};

class TfrmSettingsChanel;
class TfrmSettingsPage;

// One protection function of the settings window, in list order: its caption among the window's caption
// items, its stages, its masks of one stage and the classes of its channel and page.
struct TKV610SettingsFunc
{
    const char* Name;    // "OZ", "ZNZ", ...
    int CaptionItem = 0; // index into the window's caption list
    int Stages = 1;
    bool StageInTab = true; // tab caption: the item and the stage number, or the item alone
    QStringList Masks;
    // Above 0: the list and tab captions are these numbered texts of the family table ("!" in the tab
    // caption the stage), in place of the caption item.
    int ListCaptionId = 0;
    int TabCaptionId = 0;
    // A literal tab caption ("!" the stage), shown in every language, in place of TabCaptionId's text.
    const char* TabCaptionLiteral = nullptr;
    // A literal list caption, shown in every language, in place of ListCaptionId's text or the caption item.
    const char* ListCaptionLiteral = nullptr;
    std::function<TfrmSettingsChanel*(QObject* Owner, const QStringList& Masks)> CreateChanel;
    std::function<TfrmSettingsPage*(QObject* Owner)> CreatePage;
};


struct TKV610PatternModel
{
    QString Name; // the model's name, "KV610-LNb"
    std::uint8_t SettingsGroupCount = 0;
    // CPU firmware versions above this use the settings status column DevUstNewerColumn.
    std::uint16_t DevUst410After = 410;
    const char* DevUstNewerColumn = "DevUst_410";
    // How many of a firmware version's last digits stand after the point (VS6 and VS5: thousandths).
    int VersionDecimals = 2;
    QStringList KTRegNames; // the transformer-ratio registers
    // The map decodes the three measurement registers of no type (MEAS_2A, MEAS_2B, MEAS_2C) itself;
    // otherwise a register of no type has no value.
    bool DecodeNoTypeMeas = false;
    TKV610AppointTables Appoint;
    std::vector<TKV610ConfigTab> ConfigTabs;
    const char* ConfigActiveTab = "";
    std::vector<TKV610ConfigFrame> ConfigFrames;
    // The registers of the general-settings, KRV and setting-group frames as the model has them; empty: the
    // frames' own (the ratios with the hysteresis and flag, GHT's seven, the one selection input).
    QStringList ConfigBasicRegs;
    QStringList ConfigKRVRegs;
    QStringList GroupInputRegs;
    // A new device window of the model; a device object of another class fails in the family window.
    std::function<QWidget*(QObject* Owner, QObject* Info)> CreateWindow;
    // The model's device object, or none for the pattern's own.
    std::function<TKV610Pattern_Info*(const TKV610PatternModel& Model)> CreateInfo;
    // The model's one emulation window, or none; every window of the model clears it when destroyed.
    QPointer<QWidget>* EmulWindow = nullptr;

    TKV610RelayDialogs RelayDialogs;
    TKV610MeasPage Meas;
    TKV610LogPages Log;
    TKV610OscPage Osc;
    // The relay and LED diagrams' own texts, and whether they draw whatever the count of their texts.
    std::vector<TKV610DiagramTexts> DiagramTexts;
    bool DiagramsAnyCaptionCount = false;

    // The settings window: its setting groups are SettingsGroupCount; its functions in list order; the
    // error without a device object.
    std::vector<TKV610SettingsFunc> SettingsFuncs;
    const char* SettingsNoInfo = "OZ info not assigned";

    // The item tables of the input, LED, DF and list units; empty tables leave the units' own.
    KV610Pattern::TKV610ModelTables Tables;
    const TKV610SettingsFunc* SettingsFunc(const char* Name) const
    {
        for (const TKV610SettingsFunc& f : SettingsFuncs)
            if (QLatin1String(f.Name) == QLatin1String(Name)) return &f;
        return nullptr;
    }
};

namespace KV610Pattern {
// What the model records are built with: a configuration frame of class F, made with its owner, and names
// given as Latin-1 texts.
template <class F> TKV610ConfigFrame ConfigFrameOf(const char* Tab, const char* Field)
{
    return {Tab, Field, [](QObject* Owner) -> TfrmPage* { return new F(Owner); }};
}
inline QStringList LatinNames(std::initializer_list<const char*> List)
{
    QStringList out;
    for (const char* n : List)
        out << QString::fromLatin1(n);
    return out;
}

// A relay-dialog item over the masks of Table by position: its caption (text Caption, or Literal), its
// group captions (text Groups, one "|" part per box) and its boxes, each one or more masks.
inline TKV610RelayItem RelayItemOf(const QStringList& Table, int Caption, const char* Literal, int Groups,
                                   std::initializer_list<std::initializer_list<int>> Boxes)
{
    TKV610RelayItem i;
    i.CaptionId = Caption;
    i.Literal = Literal;
    i.GroupCaptionId = Groups;
    for (const auto& box : Boxes) {
        QStringList masks;
        for (int k : box) {
            masks << Table.value(k);
            if (!i.RegNames.contains(Table.value(k))) i.RegNames << Table.value(k);
        }
        i.Boxes << masks;
    }
    return i;
}
// One box of a logic-output item: the bits First to Last of the mask at position Mask of its table.
struct TKV610BitRun
{
    int Mask;
    int First;
    int Last;
};
// A logic-output item over the bit masks of Table: caption text Caption, group captions text Groups.
inline TKV610RelayItem LogicOutItemOf(const QStringList& Table, int Caption, int Groups,
                                      std::initializer_list<TKV610BitRun> Boxes)
{
    TKV610RelayItem i;
    i.CaptionId = Caption;
    i.GroupCaptionId = Groups;
    for (const TKV610BitRun& b : Boxes) {
        const QString mask = Table.value(b.Mask);
        if (!i.RegNames.contains(mask)) i.RegNames << mask;
        i.Boxes << QStringList{b.First == b.Last ? mask + QStringLiteral("[%1]").arg(b.First)
                                                 : mask + QStringLiteral("[%]|%1|%2").arg(b.First).arg(b.Last)};
    }
    return i;
}

// The record of model LNb.
const TKV610PatternModel& ModelLNb();
// The records of models W4 and W5 (W4 without the DO, DT and DN protections).
const TKV610PatternModel& ModelW4();
const TKV610PatternModel& ModelW5();
// The record of model GHT.
const TKV610PatternModel& ModelGHT();
// The record of model VS6 (transformer differential protection, three sides).
const TKV610PatternModel& ModelVS6();
// The tables of models GHT and VS6 (VS5: VS6's but for one box of the event-journal list).
TKV610ModelTables TablesGHT();
TKV610ModelTables TablesVS6(bool VS5 = false);
// The records of models JR, LNa, GYD, Y5 and VS5 as far as their tables go: name, counts, assignment
// masks and the tables of the input, LED, DF and list units; their packages complete them.
const TKV610PatternModel& ModelJR();
const TKV610PatternModel& ModelLNa();
const TKV610PatternModel& ModelGYD();
const TKV610PatternModel& ModelY5();
const TKV610PatternModel& ModelVS5();
} // namespace KV610Pattern
