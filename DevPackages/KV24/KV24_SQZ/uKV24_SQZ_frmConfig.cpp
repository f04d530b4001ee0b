/*
 * Builds the relay's configuration page in code and ties every tree node to a page by its index. A
 * page's tag drives the rest: 1 to 5 stand for the KL outputs, 101 to 107 for the VD LEDs, and
 * zero or a negative tag for pages without an output. Controls are found again by names put
 * together from that tag, so the names given at creation and those used in the lookups must change
 * together. The constructor creates the pages, and Init must follow it, since it puts a time
 * diagram into tabs that already exist. A combo change then recomputes the active output's fields
 * and picks its diagrams. The load-log page goes its own way: two pickers edit one register, and
 * the overrides for comparing, writing and reading branch on that page.
 */
#include "uKV24_SQZ_frmConfig.h"

#include "ComCtrls.h"
#include "DateTimePicker.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "JvPageList.h"
#include "KV24/KV24_SOLK/uKV24_SOLK_Pages.h"
#include "KV61/KV61Forms/Units/uConfigStorage.h"
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "KV61/KV61Forms/Units/uKV61_Password.h"
#include "KV61/KV61Forms/Units/uStrDict.h"
#include "QBPanel.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TKVComboBox.h"
#include "TKVEdit.h"
#include "TKVSpinEdit.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "TreeView.h"
#include "uKV24_Common.h"
#include "uKV24_SQZ_TimeDiagram.h"
#include "uMBLetters.h"

#include <QDateTimeEdit>
#include <cmath>

namespace {

// Holds the start moment of the load log. The date picker edits its whole days and the time picker
// its fraction of a day.
const QString cLoadLogReg = QStringLiteral("LoadList_StartDate");

// Bit numbers of the protection functions in the output relays' function registers: work bits of
// stages 1 and 2, and the run bits (only the overcurrent stages have them).
struct TTargetBits
{
    // Compared exactly, case included, with the target name that GetTargetFunctions is asked for.
    const char* Target;
    // Register of the blocking input. A %d stands for the stage number; functions with a single
    // stage have none.
    const char* DIMask;
    // Indexed by stage from zero, and the list's length is the number of stages: stage 2 of MTZ is
    // bit 7, while stage 2 of VZ lies past the end and gives no answer.
    QList<int> Work;
    // Indexed like Work; an empty list makes a run request return nothing.
    QList<int> Run;
};

// The position of a bit in its list carries the meaning, so the lists must not be sorted: {8, 7}
// means stage 1 on bit 8 and stage 2 on bit 7.
const TTargetBits cTargets[] = {
    {"MTZ", "MTZ%d_DI_Block", {8, 7}, {0, 1}},
    {"TO", "TO%d_DI_Block", {9, 10}, {}},
    {"ZNZ", "ZNZ%d_DI_Block", {11, 6}, {}},
    {"VZ", "VZ_DI_Function", {12}, {}},
    {"AChR", "AChR_DI_Function", {13}, {}},
    {"APV", "APV_DI_Block", {14}, {}},
};

// The oscillograph start pages: register and the bits of their boxes.
struct TBitPage
{
    const char* Name;
    // Negative, so that the code for output pages, which skips tags of zero and below, passes
    // these pages by.
    int Tag;
    const char* Node;
    const char* Reg;
    // The order here is the order of the rows: {0, 8, 5, 14} puts bit 0 on the first row and bit 8
    // on the second.
    QList<int> Bits;
};

// The first four pages share the register Oscil_Start, and no bit of it stands on two of them, so
// two boxes never edit the same bit.
const TBitPage cOscPages[] = {
    {"jvpg_Cfg_Oscil_MTZ", -101, "MTZ", "Oscil_Start", {0, 8, 5, 14}},
    {"jvpg_Cfg_Oscil_TO", -102, "TO", "Oscil_Start", {1, 9, 2, 10}},
    {"jvpg_Cfg_Oscil_ZNZ", -103, "ZNZ", "Oscil_Start", {3, 11, 4, 13}},
    {"jvpg_Cfg_Oscil_VZ", -104, "VZ", "Oscil_Start", {12}},
    // Its own key: the first node of a text is the one the family translates.
    {"jvpg_Cfg_Oscil_DI", -201, "Osc_DI", "Oscil_Start_DI", {0, 1, 2, 3}},
};

// Row order of the digital input page. The twelve entries take rows 0 to 11, and the spin edit
// added after them gets row 12.
const char* const cDIRegs[] = {"MTZ1_DI_Block", "MTZ2_DI_Block", "TO1_DI_Block",     "TO2_DI_Block",
                               "ZNZ1_DI_Block", "ZNZ2_DI_Block", "APV_DI_Block",     "APV_DI_BKV",
                               "APV_DI_Start",  "AChR_DI_Function", "VZ_DI_Function", "DI_ForKvit"};

// A Height of zero keeps the panel's own default height. The caption is cleared because setting a
// name may otherwise leave text showing on the panel.
TPanel* NewPanel(QObject* Owner, TWinControl* Parent, const QString& Name, TAlign Align, int Height = 0)
{
    auto* p = new TPanel(Owner);
    p->SetName(Name);
    p->SetParent(Parent);
    p->SetCaption(QString());
    p->SetBevelOuter(bvNone);
    if (Height > 0) p->SetHeight(Height);
    p->SetAlign(Align);
    return p;
}

// The height is fixed at 25. No click handler is set here: the load-log buttons get theirs at
// once, the output buttons in AssignEventsToControls.
TButton* NewButton(QObject* Owner, TWinControl* Parent, const QString& Name, const QString& Caption, int Left,
                   int Top, int Width)
{
    auto* b = new TButton(Owner);
    b->SetName(Name);
    b->SetParent(Parent);
    b->SetCaption(Caption);
    b->SetBounds(Left, Top, Width, 25);
    return b;
}

// Searches the whole tree below Owner by object name and type. It gives null when nothing matches,
// and callers use that to learn that a page lacks a control.
template <class T> T* Find(const QObject* Owner, const QString& Name)
{
    return Owner->findChild<T*>(Name);
}

// A TDateTime counts days, with the time of day as its fraction, so equal whole parts mean the
// same date.
bool SameDay(TDateTime A, TDateTime B)
{
    return std::floor(A) == std::floor(B);
}

// Drops the day and rounds the fraction to seconds, so tiny floating-point differences do not
// count as a change: 45000.5 and 45001.5 both give 43200.
bool SameSecond(TDateTime A, TDateTime B)
{
    const auto seconds = [](TDateTime t) { return std::llround((t - std::floor(t)) * 86400.0); };
    return seconds(A) == seconds(B);
}

} // namespace

TKV24_SQZ_frmConfig::TKV24_SQZ_frmConfig(QObject* AOwner) : Tfrm61_DBTreePage(AOwner)
{
    SetName(QStringLiteral("frmConfig"));
    // Each output and LED keeps a logic diagram per working mode on its diagram panel.
    DisableCharts = false;
    // The load-log page's register has no editor of its own.
    DBAutoFill->RegNameList()->Add(cLoadLogReg);
    // The outputs' function registers answer the target functions; only the dialogs edit them.
    for (int n = 1; n <= 4; ++n)
        DBAutoFill->RegNameList()->Add(QStringLiteral("KL%1_Signal_Function").arg(n));
    // The pages are made before the change handler below is wrapped, so building them does not run
    // PageChanged.
    CreatePages();
    // The handler already in place is copied and called first; simply assigning a new one would
    // lose it.
    const TNotifyEvent familyChange = pgPageList->OnChange();
    pgPageList->SetOnChange(TNotifyEvent([this, familyChange](QObject* Sender) {
        if (familyChange.Assigned()) familyChange(Sender);
        PageChanged(Sender);
    }));
}

TKV24_SQZ_frmConfig::~TKV24_SQZ_frmConfig()
{
    // The device object outlives the page: its hooks into this page go first.
    if (TKV61Common_Info* info = Info()) {
        // The function holds a pointer to this page, and a call after the page is gone would use
        // freed memory.
        info->GetTargetFunctions = {};
        // Info has only a raw pointer to the storage that dies with this page. It is cleared only
        // if it still points to this one, so a storage set by someone else stays.
        if (info->CfgStorage == fCfgStorage.get()) info->CfgStorage = nullptr;
    }
    // Stands outside the check above, so an open assignment dialog is freed even without an Info
    // object.
    FreeKLAssignsDlg();
}

// ---------------------------------------------------------------------------------------------------
// The pages

void TKV24_SQZ_frmConfig::CreatePages()
{
    TTreeNodes* nodes = pgTreeView->Items();
    // Must advance once for each page created, in the same order, or the nodes open the wrong
    // pages. The count gives DI 0, the outputs 1 to 5, the LEDs 6 to 12, the oscillograph 13 to
    // 18, the load log 19 and the last page 20.
    int index = 0;
    const auto node = [&](TTreeNode* Parent, const QString& Text, int PageIndex) {
        TTreeNode* n = nodes->AddChild(Parent, Text);
        TJvPageListTreeView::SetPageIndexOf(n, PageIndex);
        return n;
    };
    const auto page = [&](const QString& Name, int Tag) { return KV24::AddTreePage(this, Name, Tag); };

    TJvStandardPage* di = page(QStringLiteral("jvpg_Cfg_DI"), 0);
    int row = 0;
    for (const char* reg : cDIRegs) {
        const QString name = QString::fromLatin1(reg);
        auto* c = KV24::AddEditor<TKVComboBox>(this, di, QStringLiteral("cbb_") + name, name, row++);
        c->SetShowRegCaption(true);
    }
    KV24::AddEditor<TKVSpinEdit>(this, di, QStringLiteral("se_DI_T_Demf"), QStringLiteral("DI_T_Demf"), row)
        ->SetShowRegCaption(true);
    node(nullptr, QStringLiteral("DI"), index++);

    TTreeNode* kl = nullptr;
    for (int n = 1; n <= 5; ++n) {
        TJvStandardPage* p = page(QStringLiteral("jvpg_Cfg_KL%1").arg(n), n);
        // Outputs 1 to 3 have both a work item and a mode; 4 and 5 have neither, so their top
        // panel stays hidden.
        CreateOutputPage(p, QStringLiteral("KL%1").arg(n), n, n <= 3, n <= 3);
        // The group node is made on the first pass and takes the index of its first child without
        // advancing it, so both lead to the same page.
        if (!kl) kl = node(nullptr, QStringLiteral("KL"), index);
        node(kl, n == 5 ? QStringLiteral("Deshunt") : QStringLiteral("KL_%1").arg(n), index++);
    }
    TTreeNode* vd = nullptr;
    for (int n = 1; n <= 7; ++n) {
        // The offset of 100 keeps LED tags apart from output tags, while the remainder by 100
        // still gives the channel: 103 is channel 3.
        TJvStandardPage* p = page(QStringLiteral("jvpg_Cfg_VD%1").arg(n), 100 + n);
        CreateOutputPage(p, QStringLiteral("VD%1").arg(n), n, false, true);
        if (!vd) vd = node(nullptr, QStringLiteral("VD"), index);
        node(vd, QStringLiteral("VD_%1").arg(n), index++);
    }

    TJvStandardPage* params = page(QStringLiteral("jvpg_Cfg_Oscil_Params"), 0);
    KV24::AddEditor<TKVEdit>(this, params, QStringLiteral("edt_Osc_Time_Write"), QStringLiteral("Osc_Time_Write"), 0)
        ->SetShowRegCaption(true);
    KV24::AddEditor<TKVEdit>(this, params, QStringLiteral("edt_Osc_Time_Start"), QStringLiteral("Osc_Time_Start"), 1)
        ->SetShowRegCaption(true);
    TTreeNode* osc = node(nullptr, QStringLiteral("Oscilloscope"), index);
    // Shares its index with the parent node above; only this line advances the count.
    node(osc, QStringLiteral("Params"), index++);
    for (const TBitPage& def : cOscPages) {
        TJvStandardPage* p = page(QString::fromLatin1(def.Name), def.Tag);
        int r = 0;
        for (int bit : def.Bits) {
            const QString reg = QString::fromLatin1(def.Reg);
            // Several combos edit one register, so the bit number goes into the name to keep it
            // unique, as in cbb_Oscil_Start_8.
            auto* c = KV24::AddEditor<TKVComboBox>(this, p, QStringLiteral("cbb_%1_%2").arg(reg).arg(bit), reg, r++);
            c->SetBitNumber(bit);
            c->SetHiFirst(true);
            c->SetUseMask(true);
            c->SetShowRegCaption(true);
        }
        node(osc, QString::fromLatin1(def.Node), index++);
    }

    // The pointer is kept because other pages also have tag 0: the load-log page is recognised by
    // the pointer, not by its tag.
    jvpg_LoadLog = page(QStringLiteral("jvpg_LoadLog"), 0);
    CreateLoadLogPage(jvpg_LoadLog);
    node(nullptr, QStringLiteral("LoadLog"), index++);

    TJvStandardPage* hv = page(QStringLiteral("jvpg_HV_Res"), 0);
    row = 0;
    for (const char* reg : {"HV_Res_Value", "HV_Res_Min", "HV_Max_Off_Cnt", "HV_Max_MaxOff_Cnt"}) {
        const QString name = QString::fromLatin1(reg);
        KV24::AddEditor<TKVSpinEdit>(this, hv, QStringLiteral("se_") + name, name, row++)->SetShowRegCaption(true);
    }
    // The seven bit boxes continue below the four value editors, on rows 4 to 10.
    for (int bit = 0; bit <= 6; ++bit) {
        const QString reg = QStringLiteral("HV_Res_Run_account");
        auto* c = KV24::AddEditor<TKVComboBox>(this, hv, QStringLiteral("cbb_%1_%2").arg(reg).arg(bit), reg, row++);
        c->SetBitNumber(bit);
        c->SetHiFirst(true);
        c->SetUseMask(true);
        c->SetShowRegCaption(true);
    }
    node(nullptr, QStringLiteral("HV_Res"), index++);
}

// Builds the page of one output or LED. X, such as KL2 or VD5, goes into most control names, and
// UpdateActiveFields rebuilds the same names from the page's tag. HasWork adds the work item and
// the two time edits, HasMode the mode combo.
void TKV24_SQZ_frmConfig::CreateOutputPage(TJvStandardPage* Page, const QString& X, int N, bool HasWork,
                                           bool HasMode)
{
    const bool isKL = X.startsWith(u"KL");
    TPanel* cfg = NewPanel(this, Page, QStringLiteral("pnl_Cfg_") + X, alClient);
    TPanel* top = NewPanel(this, cfg, QStringLiteral("pnl_Top_") + X, alTop, 40);
    // The panel exists even without a mode, because UpdateActiveFields gives up on a page that has
    // no top panel.
    top->SetVisible(HasMode);
    const auto addCombo = [&](TWinControl* Parent, const QString& Reg) {
        auto* c = new TKVComboBox(this);
        c->SetName(QStringLiteral("cmb_") + Reg);
        c->SetParent(Parent);
        c->SetStyle(csDropDownList);
        c->SetRegName(Reg);
        c->SetMBRegsAutoFill(DBAutoFill);
        c->SetMBLetterAutoFill(DBLetter);
        c->SetBounds(KV24::cEditorLeft, 8, KV24::cEditorWidth, 22);
        c->SetShowRegCaption(true);
        return c;
    };
    if (HasWork) {
        TPanel* controls = NewPanel(this, top, QStringLiteral("pnlControls") + X, alTop, 36);
        addCombo(controls, X + QStringLiteral("_Work_On_Off"));
        TPanel* mode = NewPanel(this, top, QStringLiteral("pnlMode") + X, alTop, 36);
        // Places this panel below the controls panel in the stack of top-aligned panels.
        mode->SetTop(40);
        addCombo(mode, X + QStringLiteral("_Mode"));
        // Two panels of 36 and a margin of 2, the same sum UpdateActiveFields uses when it shows
        // or hides the mode panel.
        top->SetHeight(74);
    } else if (HasMode) {
        addCombo(top, X + QStringLiteral("_Mode"));
    }
    auto* pc = new TPageControl(this);
    pc->SetName(QStringLiteral("pcCharts_") + X);
    pc->SetParent(cfg);
    pc->SetAlign(alClient);
    auto* tsTime = new TTabSheet(this);
    // Outputs and LEDs use different name patterns, tsKLTimeChart2 against tsTimes_VD2, and
    // FillTimeDiagrams looks for exactly these.
    tsTime->SetName(isKL ? QStringLiteral("tsKLTimeChart%1").arg(N) : QStringLiteral("tsTimes_") + X);
    tsTime->SetPageControl(pc);
    // The diagram tab must come second: UpdateActiveFields gives titles to the tabs by position,
    // time chart first.
    auto* tsDiag = new TTabSheet(this);
    tsDiag->SetName(isKL ? QStringLiteral("tsDiagChart%1").arg(N) : QStringLiteral("tsDiag_") + X);
    tsDiag->SetPageControl(pc);
    // The captions come from the language texts at the first update; until then the names stand.
    tsTime->SetCaption(tsTime->Name());
    // A caption equal to the name marks a tab as not yet titled; UpdateActiveFields tests for
    // exactly this.
    tsDiag->SetCaption(tsDiag->Name());

    auto* label = new TLabel(this);
    label->SetName(QStringLiteral("lbl_%1_WorkMode").arg(X));
    label->SetParent(tsDiag);
    label->SetHeight(24);
    label->SetAlign(alTop);
    label->SetLayout(Vcl::tlCenter);
    auto* diag = new TQBPanel(this);
    diag->SetName(QStringLiteral("pnlDiag_") + X);
    diag->SetParent(tsDiag);
    diag->SetCaption(QString());
    diag->SetAlign(alClient);

    NewButton(this, diag, QStringLiteral("btn_%1_Settings").arg(X), QStringLiteral("Назначения"), 12, 12, 210);
    // Tag 1 is how KLTypeFor tells this button from the settings button of the same output.
    if (X == u"KL4")
        NewButton(this, diag, QStringLiteral("btn_KL4_Reset"), QStringLiteral("Сброс"), 12, 44, 210)->SetTag(1);
    if (HasWork) {
        const auto addEdit = [&](const QString& Name, const QString& Reg) {
            auto* e = new TKVEdit(this);
            e->SetName(Name);
            e->SetParent(diag);
            e->SetRegName(Reg);
            e->SetMBRegsAutoFill(DBAutoFill);
            e->SetMBLetterAutoFill(DBLetter);
            // Both time edits get the same place, since UpdateActiveFields shows one of them at a
            // time.
            e->SetBounds(KV24::cEditorLeft, 14, 100, 22);
            e->SetShowRegCaption(true);
            return e;
        };
        // The name carries only the channel number, without KL, which is enough while just outputs
        // 1 to 3 have these edits.
        addEdit(QStringLiteral("edtTOn%1").arg(N), X + QStringLiteral("_Time_On"));
        addEdit(QStringLiteral("edtTOff%1").arg(N), X + QStringLiteral("_Time_Off_Delay"));
    }
}

void TKV24_SQZ_frmConfig::CreateLoadLogPage(TJvStandardPage* Page)
{
    gbxLoadLog = new TGroupBox(this);
    gbxLoadLog->SetName(QStringLiteral("gbxLoadLog"));
    gbxLoadLog->SetParent(Page);
    gbxLoadLog->SetCaption(QStringLiteral("Журнал нагрузок"));
    gbxLoadLog->SetBounds(12, 12, 460, 260);
    meLoadLog = new TMemo(this);
    meLoadLog->SetName(QStringLiteral("meLoadLog"));
    meLoadLog->SetParent(gbxLoadLog);
    meLoadLog->SetReadOnly(true);
    meLoadLog->SetWordWrap(true);
    meLoadLog->SetBounds(12, 24, 436, 100);
    // Built-in text that remains if GetMemoLinesOfLoadLog finds no other.
    meLoadLog->Lines()->Add(QStringLiteral("Журнал нагрузок начинает запись при наступлении заданных даты и времени, "
                                           "записывает значения раз в час и хранит 24 значения."));

    pnlLoadLogDate = NewPanel(this, gbxLoadLog, QStringLiteral("pnlLoadLogDate"), alNone);
    pnlLoadLogDate->SetCaption(QStringLiteral("Дата"));
    pnlLoadLogDate->SetBounds(12, 134, 436, 32);
    dtpLoadLogDate = new TDateTimePicker(this);
    dtpLoadLogDate->SetName(QStringLiteral("dtpLoadLogDate"));
    dtpLoadLogDate->SetParent(pnlLoadLogDate);
    dtpLoadLogDate->SetKind(dtkDate);
    dtpLoadLogDate->SetBounds(120, 4, 130, 24);
    btnLoadLogToday = NewButton(this, pnlLoadLogDate, QStringLiteral("btnLoadLogToday"), QStringLiteral("Сегодня"),
                                262, 3, 100);

    pnlLoadLogTime = NewPanel(this, gbxLoadLog, QStringLiteral("pnlLoadLogTime"), alNone);
    pnlLoadLogTime->SetCaption(QStringLiteral("Время"));
    pnlLoadLogTime->SetBounds(12, 170, 436, 32);
    dtpLoadLogTime = new TDateTimePicker(this);
    dtpLoadLogTime->SetName(QStringLiteral("dtpLoadLogTime"));
    dtpLoadLogTime->SetParent(pnlLoadLogTime);
    dtpLoadLogTime->SetKind(dtkTime);
    dtpLoadLogTime->SetBounds(120, 4, 130, 24);
    btnLoadLogNow = NewButton(this, pnlLoadLogTime, QStringLiteral("btnLoadLogNow"), QStringLiteral("Сейчас"), 262, 3,
                              100);
    for (TButton* b : {btnLoadLogToday, btnLoadLogNow})
        b->SetHint(QStringLiteral("Get Current Time"));

    btnStartLoadLog = NewButton(this, gbxLoadLog, QStringLiteral("btnStartLoadLog"),
                                QStringLiteral("Start recording in the load log"), 12, 214, 436);
    // Sets today's date in the picker without writing anything to the device; the check then
    // enables the save button if the date differs from the kept one.
    btnLoadLogToday->SetOnClick(TNotifyEvent([this](QObject*) {
        dtpLoadLogDate->SetDateTime(Date());
        CheckLoadLogTime();
    }));
    btnLoadLogNow->SetOnClick(TNotifyEvent([this](QObject*) {
        dtpLoadLogTime->SetDateTime(Time());
        CheckLoadLogTime();
    }));
    // The button writes nothing itself but hands the click to SaveChangeEvent.
    btnStartLoadLog->SetOnClick(TNotifyEvent([this](QObject* Sender) { SaveChangeEvent(Sender); }));
    // Values set by code raise this signal too, also while another page is shown, which is why
    // CheckLoadLogTime tests the active page itself. Qt does not support exceptions leaving a
    // slot, hence the guard around the call.
    for (TDateTimePicker* p : {dtpLoadLogDate, dtpLoadLogTime})
        connect(p->Editor(), &QDateTimeEdit::dateTimeChanged, this, [this] { Guarded([this] { CheckLoadLogTime(); }); });
}

// ---------------------------------------------------------------------------------------------------
// Start

void TKV24_SQZ_frmConfig::Init(TKV61Common_Info* Info)
{
    // Comes first because the steps below, such as ReadLangTexts, take the device's data from
    // Info().
    Tfrm61_DBTreePage::Init(Info);
    if (Info && GetKVPasswordKey() > 0) {
        // The key is stored before the password object is asked for. Without such an object the
        // page is simply not added to one.
        Info->KVPasswordKey = GetKVPasswordKey();
        if (TKV61_Password* password = Info->GetKVPassword()) password->AddPage(this);
    }
    OnCustomValueChange = TNotifyEvent(this, &TKV24_SQZ_frmConfig::DoComboChange);
    ReadLangTexts();
    fCfgStorage = std::make_unique<TConfigStorage>();
    if (Info) {
        // Info borrows the storage and this page keeps ownership, so the destructor has to
        // withdraw the pointer.
        Info->CfgStorage = fCfgStorage.get();
        fCfgStorage->LoadFromStr(Info->GetStorageStrValue(QStringLiteral("KLAssigns\\Config")));
        // Captures this page, so the hook may live no longer than the page does.
        Info->GetTargetFunctions = [this](const QString& Target, KV61::TTargetFuncMode Mode, int Channel,
                                          int Index) { return GetTargetFunctions(Target, Mode, Channel, Index); };
    }
    FillTimeDiagrams();
    GetMemoLinesOfLoadLog();
}

void TKV24_SQZ_frmConfig::ReadLangTexts()
{
    const QString alias = Info() ? Info()->AliasName() : QString();
    // Uses the run-time class name as the section, so a derived form would look up its own texts.
    const QString form = QString::fromLatin1(metaObject()->className());
    const auto text = [&](const char* Element, const char* Name) {
        const QString def = QStringLiteral("Error");
        return KV61::KV61_Lib ? KV61::KV61_Lib->LangReadStr(alias, form, QString::fromLatin1(Element),
                                                            QString::fromLatin1(Name), def)
                              : def;
    };
    DefWorkModeTitle = text("-", "DefWorkModeTitle");
    TimeChartTitle = text("-", "TimeChartTitle");
    DiagChartTitle = text("-", "DiagChartTitle");
    BtnSettingsMask = text("0", "BtnSettingsMask");
    // Same key as the line above but under element 5, the channel whose button has a title of its
    // own.
    BtnDeshuntTitle = text("5", "BtnSettingsMask");
    BtnResetTitle = text("0", "BtnResetMask");
}

int TKV24_SQZ_frmConfig::GetKVPasswordKey()
{
    return KV24::cConfigPasswordKey;
}

void TKV24_SQZ_frmConfig::FillTimeDiagrams()
{
    // Read once and shared by the time tabs. As it replaces the tab's name as caption,
    // UpdateActiveFields later leaves it alone unless it is empty.
    const QString caption = TKV24_SQZ_TimeDiagram::LangStr(QStringLiteral("-"));
    const auto add = [&](const QString& Tab, const QString& Name) {
        auto* tab = Find<TTabSheet>(this, Tab);
        if (!tab) return;
        tab->SetCaption(caption);
        auto* diagram = new TKV24_SQZ_TimeDiagram(this);
        diagram->setObjectName(Name);
        diagram->SetParent(tab);
        diagram->Init();
        diagram->ExtendCanvasPanel();
        // The position in this list is the index ShowTimeDiagram uses: KL1 to KL5 at 0 to 4, VD1
        // to VD7 at 5 to 11. A tab that was not found would shift those after it.
        fTimeDiagrams << diagram;
    };
    for (int n = 1; n <= 5; ++n)
        add(QStringLiteral("tsKLTimeChart%1").arg(n), QStringLiteral("KLTimeChart%1").arg(n));
    for (int n = 1; n <= 7; ++n)
        add(QStringLiteral("tsTimes_VD%1").arg(n), QStringLiteral("VDTimeChart%1").arg(n));
}

void TKV24_SQZ_frmConfig::GetMemoLinesOfLoadLog()
{
    const QString text = Info() ? Info()->LoadCustomStrFromBinData(QStringLiteral("frmConfig_LoadLog\\MemoText"))
                                : QString();
    // With no text found the memo keeps its built-in wording, and the group box caption reports
    // the failure.
    if (text.isEmpty()) {
        gbxLoadLog->SetCaption(QStringLiteral("Failed to load MemoText"));
        return;
    }
    meLoadLog->SetText(text.trimmed());
}

void TKV24_SQZ_frmConfig::FirstActive()
{
    Tfrm61_DBTreePage::FirstActive();
    if (KV61::KV61_Lib && Info())
        KV61::KV61_Lib->ReadLocalizedCaptions(Info()->AliasName(), QString::fromLatin1(metaObject()->className()),
                                              {gbxLoadLog, pnlLoadLogDate, pnlLoadLogTime});
    AssignEventsToControls();
    // The register is named by hand because no control on this page carries it.
    InitPageWithRegNames(jvpg_LoadLog, DBLetter, {cLoadLogReg}, true, true);
}

void TKV24_SQZ_frmConfig::AssignEventsToControls()
{
    for (int i = 0; i < pgPageList->PageCount(); ++i) {
        const int tag = int(pgPageList->Pages(i)->Tag());
        // Leaves out the pages without an output: tag 0 and the negative oscillograph tags.
        if (tag <= 0) continue;
        const QString x = (tag > 100 ? QStringLiteral("VD") : QStringLiteral("KL")) + QString::number(tag % 100);
        if (auto* b = Find<TButton>(this, QStringLiteral("btn_%1_Settings").arg(x)))
            b->SetOnClick(TNotifyEvent(this, &TKV24_SQZ_frmConfig::ChangeKLSettings));
        auto* reset = Find<TButton>(this, QStringLiteral("btn_%1_Reset").arg(x));
        // isHidden looks at the button's own state, so a button on a page that is not being shown
        // still gets its handler.
        if (tag < 100 && reset && !reset->isHidden())
            reset->SetOnClick(TNotifyEvent(this, &TKV24_SQZ_frmConfig::ChangeKLSettings));
    }
}

// ---------------------------------------------------------------------------------------------------
// Working modes of the output and LED pages

TJvStandardPage* TKV24_SQZ_frmConfig::PageByTag(int Tag) const
{
    // Returns the first match. Several pages have tag 0, so the answer is unique only for the
    // other tags.
    for (int i = 0; i < pgPageList->PageCount(); ++i)
        if (pgPageList->Pages(i)->Tag() == Tag) return pgPageList->Pages(i);
    return nullptr;
}

int TKV24_SQZ_frmConfig::ActiveTag() const
{
    TJvStandardPage* page = pgPageList->ActivePage();
    return page ? int(page->Tag()) : 0;
}

bool TKV24_SQZ_frmConfig::SetActiveType(int Tag)
{
    // Clears the old type first, so a page without an output leaves an empty type and a limit of
    // 0. A channel out of range still sets both but returns false: tag 108 gives VD and 7, yet
    // channel 8 is refused.
    fActiveType.clear();
    fMaxTag = 0;
    if (Tag <= 0) return false;
    fActiveType = Tag > 100 ? QStringLiteral("VD") : QStringLiteral("KL");
    fMaxTag = Tag > 100 ? 7 : 5;
    const int channel = Tag % 100;
    return channel >= 1 && channel <= fMaxTag;
}

void TKV24_SQZ_frmConfig::UpdateActiveFields()
{
    // Everything is cleared before the first check, so an early return leaves no trace of the
    // previous page. fIsActiveUpdate becomes true only on the last line, and DoComboChange relies
    // on it.
    ActiveParent = nullptr;
    ActiveCanvas = nullptr;
    ActiveName.clear();
    fIsActiveUpdate = false;
    const int tag = ActiveTag();
    if (!SetActiveType(tag)) return;
    const int n = tag % 100;
    const QString x = fActiveType + QString::number(n);
    const auto name = [&](const char* Mask) { return QString::fromLatin1(Mask).replace(QStringLiteral("%s"), x); };
    auto* work = Find<TKVComboBox>(this, name("cmb_%s_Work_On_Off"));
    auto* mode = Find<TKVComboBox>(this, name("cmb_%s_Mode"));
    auto* cfg = Find<TPanel>(this, name("pnl_Cfg_%s"));
    auto* top = Find<TPanel>(this, name("pnl_Top_%s"));
    auto* diag = Find<TQBPanel>(this, name("pnlDiag_%s"));
    auto* label = Find<TLabel>(this, name("lbl_%s_WorkMode"));
    auto* controls = Find<TPanel>(this, name("pnlControls%s"));
    auto* modePanel = Find<TPanel>(this, name("pnlMode%s"));
    auto* charts = Find<TPageControl>(this, name("pcCharts_%s"));
    auto* settings = Find<TButton>(this, name("btn_%s_Settings"));
    auto* reset = Find<TButton>(this, name("btn_%s_Reset"));
    // These names hold no KL or VD, so on the page of VD2 the search finds the edits of KL2. The
    // tag test further down keeps an LED page from changing them.
    auto* edtOff = Find<TKVEdit>(this, QStringLiteral("edtTOff%1").arg(n));
    auto* edtOn = Find<TKVEdit>(this, QStringLiteral("edtTOn%1").arg(n));
    if (!top || !cfg || !diag || !label) return;
    // A missing combo counts as item 0, while a combo with nothing selected gives -1 and ends the
    // update below.
    const int w = work ? work->ItemIndex() : 0;
    const int m = mode ? mode->ItemIndex() : 0;
    if (w < 0 || m < 0) return;
    ActiveParent = diag;
    ActiveCanvas = diag->Canvas();
    if (charts) {
        for (int i = 0; i < 2 && i < charts->PageCount(); ++i) {
            TTabSheet* tab = charts->Pages(i);
            if (tab->Caption().isEmpty() || tab->Caption() == tab->Name())
                tab->SetCaption(i == 0 ? TimeChartTitle : DiagChartTitle);
        }
        if (charts->Tag() == 0) charts->SetTag(3);
    }
    if (settings && settings->Tag() < 2) {
        if (tag == 5) {
            if (!BtnDeshuntTitle.isEmpty()) settings->SetCaption(BtnDeshuntTitle);
        } else if (!BtnSettingsMask.isEmpty()) {
            // Replaces in a copy, because the mask must keep its %s for the other outputs.
            settings->SetCaption(QString(BtnSettingsMask).replace(QStringLiteral("%s"), x));
        }
    }
    if (reset) reset->SetCaption(BtnResetTitle);
    // An output switched on by its work item works as an impulse output.
    const int r = tag >= 1 && tag <= 3 && w != 0 ? 1 : m;
    // Names the logic diagram of the current choice. On KL2 with work item 1 and mode 0, r becomes
    // 1 and the name is pnlDiag_KL2_Work1_Mode1.
    ActiveName = QStringLiteral("%1_Work%2_Mode%3").arg(diag->Name()).arg(w).arg(r);
    QString modeText = DefWorkModeTitle;
    if (mode) {
        const QString caption = mode->RegCaption() ? mode->RegCaption()->Caption() : QString();
        // r can be forced to 1 whatever the combo holds, so it is checked against the item count;
        // past the end the text is left empty.
        modeText = caption + QStringLiteral(": ") + (r < mode->Items()->Count() ? mode->Items()->Strings(r) : QString());
    }
    label->SetCaption(modeText);
    if (tag >= 1 && tag <= 3 && edtOn && edtOff) {
        // A nonzero work item has already made r equal to 1, so the on-time shows for impulse work
        // and the off-delay otherwise.
        edtOn->SetVisible(w == 1 || r == 1);
        edtOff->SetVisible(!edtOn->Visible());
    }
    top->SetVisible(mode != nullptr);
    if (modePanel && controls) {
        // With a nonzero work item the mode has no effect on r, so its panel is hidden and the top
        // panel shrinks from 74 to 38.
        modePanel->SetVisible(w == 0);
        top->SetClientHeight(controls->Height() + (w == 0 ? modePanel->Height() : 0) + 2);
    }
    cfg->SetAlign(alClient);
    // Turns the tag into a list index: 1 to 5 become 0 to 4, and 101 to 107 become 5 to 11.
    ShowTimeDiagram(tag > 100 ? tag - 96 : tag - 1, r == 0);
    fIsActiveUpdate = true;
}

void TKV24_SQZ_frmConfig::ShowTimeDiagram(int Index, bool ModeZero)
{
    // Also covers a call made before the diagrams have been created, when the list is empty.
    if (Index < 0 || Index >= fTimeDiagrams.size()) return;
    TTimeDiagramType type = ModeZero ? tdPotential : tdImpulse;
    // Indexes 3 and 4, the outputs KL4 and KL5, have one fixed diagram whatever the mode; from 5
    // on the LED variants apply.
    if (Index == 3)
        type = tdKvit;
    else if (Index == 4)
        type = tdDeshunt;
    else if (Index >= 5)
        type = ModeZero ? tdPotentialVD : tdFixedVD;
    fTimeDiagrams[Index]->SetDiagramType(type);
}

void TKV24_SQZ_frmConfig::DoComboChange(QObject*)
{
    // Saving comes before the update, while ActiveName still carries the previous choice.
    SaveControlsAndDiagrams();
    UpdateActiveFields();
    if (!fIsActiveUpdate) return;
    ClearDiagrams(true);
    UpdateCurrentPage(true, false);
}

void TKV24_SQZ_frmConfig::PageChanged(QObject*)
{
    // Sets the save button from the pickers when the load-log page opens, as no picker change has
    // happened yet.
    if (OnLoadLogPage()) CheckLoadLogTime();
}

// ---------------------------------------------------------------------------------------------------
// Assignment dialogs

TKLType TKV24_SQZ_frmConfig::KLTypeFor(QObject* Sender, int Tag, int Index)
{
    if (Tag >= 1 && Tag <= 3) {
        auto* work = Find<TKVComboBox>(this, QStringLiteral("cmb_KL%1_Work_On_Off").arg(Tag));
        if (!work) return KLToOff;
        // A negative Index means the item chosen now; AddRegNamesToDicFunc passes item numbers
        // instead to go through them in turn. Items other than 0 and 1, including no selection,
        // give KL_Uknown.
        const int item = Index < 0 ? work->ItemIndex() : Index;
        if (item == 0) return KLToOff;
        if (item == 1) return KLToOn;
        return KL_Uknown;
    }
    if (Tag == 4) {
        auto* button = qobject_cast<TControl*>(Sender);
        // Without a control as sender the ordinary KL4 kind is taken.
        return button && button->Tag() == 1 ? KL4Reset : KL4;
    }
    if (Tag == 5) return KLDeshunt;
    if (Tag > 100) return KLVD_Set;
    return KL_Uknown;
}

TKV24_SQZ_CfgKLAssigns* TKV24_SQZ_frmConfig::CreateKLSettingsForm(QObject* Sender, int Tag, int Index,
                                                                  const TKLRegNameProc& NameProc, bool Adjust,
                                                                  bool Design, bool Access)
{
    const TKLType type = KLTypeFor(Sender, Tag, Index);
    // Null tells the caller that there is no dialog for this page or item.
    if (type == KL_Uknown) return nullptr;
    try {
        return CreateKLAssignsDlg(Info(), Tag, type, Adjust, Design, Access, NameProc);
    } catch (...) {
        // Frees whatever was set up before the failure, then passes the exception on.
        FreeKLAssignsDlg();
        throw;
    }
}

void TKV24_SQZ_frmConfig::ChangeKLSettings(QObject* Sender)
{
    const bool design = KV61::Ctrl_Is_Down();
    TKV61_Password* password = KV61::GetPasswordObjByPage(this, Info());
    // With no password object access is refused, not granted.
    const bool access = password && password->Access();
    try {
        if (CreateKLSettingsForm(Sender, ActiveTag(), -1, {}, true, design, access)) ShowModalKLAssignsDlg(true);
    } catch (...) {
        // The creating method may have freed the dialog already, so FreeKLAssignsDlg has to cope
        // with being called twice.
        FreeKLAssignsDlg();
        throw;
    }
}

bool TKV24_SQZ_frmConfig::AddRegNamesToDicFunc(int PageTag, QObject* Control, const TMBRegs*,
                                               TStrStrDictionary* Dictionary, const QString& Value)
{
    auto* button = qobject_cast<TButton*>(Control);
    if (!button || !Dictionary) return false;
    // Names are tried for both KL and VD with the same channel, so tag 104 accepts
    // btn_VD4_Settings and btn_KL4_Settings alike.
    const int c = PageTag % 100;
    bool matches = false;
    for (const char* kind : {"KL", "VD"})
        for (const char* mask : {"btn_%1%2_Settings", "btn_%1%2_Reset"})
            matches = matches || button->Name() == QString::fromLatin1(mask).arg(QLatin1String(kind)).arg(c);
    if (!matches) return false;
    auto* work = PageTag >= 1 && PageTag <= 3
                     ? Find<TKVComboBox>(this, QStringLiteral("cmb_KL%1_Work_On_Off").arg(PageTag))
                     : nullptr;
    // Outputs 1 to 3 need a pass for each work item, because the item decides the kind of dialog;
    // other pages, or an empty list, get one pass.
    const int count = work && work->Items()->Count() > 0 ? work->Items()->Count() : 1;
    // A register with a bit gets the key name@bit, for example R@8, and a negative bit means the
    // whole register. The first entry for a key stays. Value is captured by reference, so this
    // function must not be kept beyond the call.
    const TKLRegNameProc add = [Dictionary, &Value](QObject*, const QString& RegName, int Bit) {
        const QString key = Bit < 0 ? RegName : RegName + u'@' + QString::number(Bit);
        if (!Dictionary->ContainsKey(key)) Dictionary->Add(key, Value);
    };
    for (int i = 0; i < count; ++i) {
        // The dialog is created but not shown: it is needed here only to report its registers
        // through the name function. It is freed before the next pass.
        CreateKLSettingsForm(Control, PageTag, i, add, false, false, false);
        FreeKLAssignsDlg();
    }
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Target functions

QStringList TKV24_SQZ_frmConfig::GetTargetFunctions(const QString& Target, KV61::TTargetFuncMode Mode, int Channel,
                                                    int Index)
{
    QStringList result;
    const TTargetBits* def = nullptr;
    for (const TTargetBits& t : cTargets)
        if (Target == QLatin1String(t.Target)) def = &t;
    if (!def) return result;
    const bool apv = Target == u"APV";
    if (Mode == KV61::tfmWork || Mode == KV61::tfmRunKL) {
        // Index counts stages from 1; zero and below mean the first stage.
        const int stage = Index > 0 ? Index - 1 : 0;
        const QList<int>& bits = Mode == KV61::tfmWork ? def->Work : def->Run;
        if (stage >= bits.size()) return result;
        const QString reg = QStringLiteral("KL%1_Signal_Function").arg(Channel);
        const TMBLetter* letter = ValueLetter(reg);
        // The relay's bit registers come high byte first.
        const auto value = [letter](const QString& Name) {
            // Folds the bytes into one number, so 0x01 and 0x80 give 0x0180, with bits 7 and 8
            // set. The cast to an unsigned byte stops a negative char from filling the upper bits
            // with ones. A missing register counts as 0.
            const TMBReg* r = letter->Regs()->GetItemByName(Name);
            int v = 0;
            if (r)
                for (char b : r->DataAr())
                    v = (v << 8) | std::uint8_t(b);
            return v;
        };
        const QString text = KV61::GetRegText(reg, letter, bits[stage], QStringLiteral("KL"), true, value);
        // An empty text means no answer, and the list then stays empty; otherwise the channel
        // number is added at the end.
        if (!text.isEmpty()) result << text + QString::number(Channel);
        return result;
    }
    QString mask;
    if (!apv) {
        // Four different requests share the single input register of the function; APV below has a
        // separate register for each of its three.
        if (Mode == KV61::tfmRunDI || Mode == KV61::tfmBlock || Mode == KV61::tfmBKV || Mode == KV61::tfmName)
            mask = QString::fromLatin1(def->DIMask);
    } else if (Mode == KV61::tfmBlock) {
        mask = QStringLiteral("APV_DI_Block");
    } else if (Mode == KV61::tfmRunDI) {
        mask = QStringLiteral("APV_DI_Start");
    } else if (Mode == KV61::tfmBKV) {
        mask = QStringLiteral("APV_DI_BKV");
    }
    if (mask.isEmpty()) return result;
    // TO%d_DI_Block with Index 2 becomes TO2_DI_Block; a mask without %d passes through unchanged.
    const QString reg = Index > 0 ? QString(mask).replace(QStringLiteral("%d"), QString::number(Index)) : mask;
    const QString text = KV61::GetRegText(reg, ValueLetter(reg), 0, QStringLiteral("<0>"), false);
    if (!text.isEmpty()) result << text;
    return result;
}

const TMBLetter* TKV24_SQZ_frmConfig::ValueLetter(const QString& Name) const
{
    // The values of fConfigTargets come first, but only if that set has the register with data in
    // it; otherwise the page's own set is used.
    if (fConfigTargets && fConfigTargets->DBLetter) {
        const TMBReg* r = fConfigTargets->DBLetter->Regs()->GetItemByName(Name);
        if (r && !r->DataAr().isEmpty()) return fConfigTargets->DBLetter;
    }
    return DBLetter;
}

// ---------------------------------------------------------------------------------------------------
// The load-log start time

bool TKV24_SQZ_frmConfig::OnLoadLogPage() const
{
    // The null test keeps a page not yet created from matching when there is no active page
    // either.
    return jvpg_LoadLog && pgPageList->ActivePage() == jvpg_LoadLog;
}

void TKV24_SQZ_frmConfig::KVAccess(bool Value)
{
    Tfrm61_DBTreePage::KVAccess(Value);
    // These controls are not bound to a register, so the access state is passed to them one by
    // one.
    for (TWinControl* c : std::initializer_list<TWinControl*>{dtpLoadLogDate, dtpLoadLogTime, btnStartLoadLog,
                                                              btnLoadLogToday, btnLoadLogNow})
        c->SetEnabled(Value);
}

bool TKV24_SQZ_frmConfig::IsChange()
{
    if (!OnLoadLogPage()) return Tfrm61_DBTreePage::IsChange();
    // Compares the pickers with the moment last read or written, by day and by second.
    return !SameDay(dtpLoadLogDate->DateTime(), fLoadLogDate) || !SameSecond(dtpLoadLogTime->DateTime(), fLoadLogTime);
}

void TKV24_SQZ_frmConfig::CheckLoadLogTime()
{
    // Leaves the save button alone on other pages, where the inherited logic governs it.
    if (OnLoadLogPage()) btnSave->SetEnabled(IsChange());
}

void TKV24_SQZ_frmConfig::UpdateLoadLogTimeControls()
{
    const TDateTime moment = KV61::GetDateTimeFromReg(DBLetter, cLoadLogReg, Now());
    // The kept values change before the pickers do, so the checks set off by the pickers compare
    // with the new moment. For example, 45000.75 splits into day 45000 and 0.75, which is 18:00.
    fLoadLogDate = std::floor(moment);
    fLoadLogTime = moment - std::floor(moment);
    dtpLoadLogDate->SetDateTime(fLoadLogDate);
    dtpLoadLogTime->SetDateTime(fLoadLogTime);
}

void TKV24_SQZ_frmConfig::WriteToDevActiveRegs()
{
    if (OnLoadLogPage())
        WriteLoadLogTime();
    else
        Tfrm61_DBTreePage::WriteToDevActiveRegs();
}

void TKV24_SQZ_frmConfig::WriteLoadLogTime()
{
    // The kept values take over the pickers' moment, so IsChange no longer reports a difference.
    fLoadLogDate = std::floor(dtpLoadLogDate->DateTime());
    const TDateTime t = dtpLoadLogTime->DateTime();
    // Only the fraction counts, as the time picker's value may carry a day of its own.
    fLoadLogTime = t - std::floor(t);
    TRegsListContainer* page = ContainerOf(jvpg_LoadLog);
    if (!page || !DBLetter->Regs()->GetItemByName(cLoadLogReg)) return;
    // The write is this save's only one; the read that follows it shows the message.
    page->InitChangedRegsFast();
    page->IncWriteCount();
    SetCustomFlags(CustomFlags() | 1u);
    // Set before the write and the read start, so AfterReadActiveRegs finds it however soon the
    // read ends.
    fLoadLogWritten = true;
    KV61::SaveDateTimeToReg(DBLetter, cLoadLogReg, fLoadLogDate, fLoadLogTime);
    // Reads the register back after the write, so the pickers end up showing what the device
    // holds.
    DBLetter->ReadRegsByArray({DBLetter->Regs()->GetItemByName(cLoadLogReg)});
}

void TKV24_SQZ_frmConfig::AfterReadAllRegs()
{
    // The pickers are brought up to date before the inherited handling runs.
    UpdateLoadLogTimeControls();
    Tfrm61_DBTreePage::AfterReadAllRegs();
}

void TKV24_SQZ_frmConfig::AfterReadActiveRegs()
{
    if (OnLoadLogPage()) {
        UpdateLoadLogTimeControls();
        // The save's flags may be cleared once its write is answered: the page keeps its own.
        if ((CustomFlags() & 1u) || fLoadLogWritten) {
            // Cleared before the message appears, so this flag cannot bring the message up again
            // on a later read.
            fLoadLogWritten = false;
            ShowApplyLoadLogTimeMsg();
        }
    }
    Tfrm61_DBTreePage::AfterReadActiveRegs();
}

void TKV24_SQZ_frmConfig::ShowApplyLoadLogTimeMsg()
{
    TKV61Common_Info* info = Info();
    if (!info) return;
    // An emulated device gets a different text from a real one.
    info->ShowTranslateDlg(info->IsEmul() ? QStringLiteral("ApplyLoadLogTimeEmul") : QStringLiteral("ApplyLoadLogTime"),
                           dlgInfo);
}

void TKV24_SQZ_frmConfig::CollectChildRegNames(TWinControl* Parent, TStrings* List)
{
    // Parent is tested first, because a null parent would equal the page pointer before the page
    // exists. The list is emptied and gets this one register in place of the inherited collection.
    if (Parent && Parent == jvpg_LoadLog) {
        List->Clear();
        List->Add(cLoadLogReg);
        return;
    }
    Tfrm61_DBTreePage::CollectChildRegNames(Parent, List);
}
