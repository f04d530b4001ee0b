/*
 * Builds the relay's settings pages in code, ties the editors to registers by name, and lets small
 * text scripts mark in the tree which functions are on. The constructor creates controls and
 * default scripts, Init connects the page to the device information, and FirstActive settles the
 * earth-fault variant before it loads and runs the scripts. After a register read the scripts run
 * again and the target memos are refilled through the settings and configuration targets. The same
 * targets, together with the editors' texts, feed the scheme drawings.
 */
#include "uKV24_SQZ_frmSettings.h"

#include "Buttons.h"
#include "ExtCtrls.h"
#include "JvPageList.h"
#include "KV24/KV24_SOLK/uKV24_SOLK_Pages.h"
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "KV61/KV61Forms/Units/uKV61_Password.h"
#include "KV61/KV61Forms/ufrmKV61_Circle.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TKVComboBox.h"
#include "TKVEdit.h"
#include "TKVSpinEdit.h"
#include "MBRegTypeItems.h"
#include "TMBLib.h"
#include "TMBClient.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "TreeView.h"
#include "uKV24_Common.h"
#include "uKV24_SQZ_ChartView.h"
#include "KV61/KV61Forms/Units/uKV61_Targets.h"
#include "Units/uKV24_SQZ_AssignDetector.h"
#include "Units/uKV24_SQZ_Targets.h"

namespace {

// Searches the whole tree below Owner, not just the active page, so it relies on control names
// being unique across pages. The result is nullptr when the name is missing or the control is of
// another class, and callers test for that.
template <class T> T* FindSetCtl(const QObject* Owner, const QString& Name)
{
    return Owner->findChild<T*>(Name);
}

// The digit a type code starts with, 0 when it starts with anything else.
int FirstDigit(const QString& Text)
{
    // The emptiness test has to come first, since at(0) needs at least one character. "2AB" gives
    // 2, while "A2" and an empty text both give 0, which the callers treat as an unknown variant.
    return !Text.isEmpty() && Text.at(0).isDigit() ? Text.at(0).digitValue() : 0;
}

QString Dashes(QChar C, int Count)
{
    // Makes a separator line for the scripts: a semicolon and then Count copies of C, so three
    // dashes give ";---".
    return QStringLiteral(";") + QString(Count, C);
}

} // namespace

TKV24_SQZ_frmSettings::TKV24_SQZ_frmSettings(QObject* AOwner)
    : Tfrm61_DBTreePage(AOwner), sthPages(nullptr), fPages(std::make_unique<TStringList>())
{
    SetName(QStringLiteral("frmSettings"));
    // fPages owns the list and sthPages only points into it, so sthPages must not be deleted or
    // used after the page is destroyed.
    sthPages = fPages.get();
    for (const QString& line : DefaultScripts())
        sthPages->Add(line);
    // Every page script starts with the common part; a stored "sthCommon.Strings" replaces it at Init.
    sthCommon->Clear();
    for (const QString& line : CommonScript())
        sthCommon->Add(line);
    SetWidth(451);
    SetHeight(304);
    CreatePages();
}

TKV24_SQZ_frmSettings::~TKV24_SQZ_frmSettings() = default;

QStringList TKV24_SQZ_frmSettings::CommonScript()
{
    // The page lines compute Enabled; the common lines mark the page's tree node with it: the selected
    // image when a control of the page changes, the node's image when the tree is updated.
    return {QStringLiteral("--Common--"), QStringLiteral("<Prepare>"), QStringLiteral("Enabled = 0"),
            QStringLiteral("<Fire>"), QStringLiteral("Node.SelectedIndex = Enabled, Event"), QStringLiteral("<Update>"),
            QStringLiteral("Node.ImageIndex = Enabled, Update")};
}

QStringList TKV24_SQZ_frmSettings::DefaultScripts()
{
    // The scripts refer to controls by name inside plain text. Renaming a control in CreatePages
    // or CreateStagePage therefore needs the same change here, and the compiler will not notice if
    // it is forgotten.
    QStringList s;
    s << QString() << QStringLiteral("--Pages--") << QStringLiteral("jvpg_MTZ!") << QStringLiteral("jvpg_TO!")
      << QStringLiteral("jvpg_ZNZ!");
    s << QStringLiteral("--jvpg_MTZ!--") << QStringLiteral("Enabled = TCustomCombo(cbb_MTZ!_Work).ItemIndex\t");
    s << QStringLiteral("--jvpg_TO!--") << QStringLiteral("  Enabled = TCustomCombo(cbb_TO!_Work).ItemIndex");
    s << QStringLiteral("--jvpg_ZNZ!--") << QStringLiteral("I0 = TCustomCombo(cbb_ZNZ!_I0_Start).ItemIndex")
      << QStringLiteral("U0 = TCustomCombo(cbb_ZNZ!_U0_Start).ItemIndex")
      << QStringLiteral("Di = TCustomCombo(cbb_ZNZ!_Direction).ItemIndex") << QStringLiteral("P = 0")
      << QStringLiteral("P = P | I0") << QStringLiteral("P = P | U0") << QStringLiteral("P = P | Di")
      << Dashes(u'-', 46) << QStringLiteral("Enabled = TCustomCombo(cbb_ZNZ!_Work).ItemIndex")
      << QStringLiteral("Enabled = Enabled > 0") << Dashes(u'=', 46) << QStringLiteral("Enabled = Enabled & P");
    s << QStringLiteral("--jvpg_VZ--") << QStringLiteral("\tEnabled = TCustomCombo(cbb_VZ_Work).ItemIndex")
      << QStringLiteral("\tP = TCustomCombo(cbb_VZ_DI_Function).ItemIndex") << QStringLiteral("\tP = P > 0")
      << QStringLiteral("\tEnabled = Enabled & P");
    s << QStringLiteral("--jvpg_APV--") << QStringLiteral("P = 0");
    // Writes three script lines for each of the eight start combos: read the index, reduce it to
    // "past the first item or not", and fold it into P. One start source that is switched on is
    // enough to make P non-zero.
    for (const char* combo : {"cbb_MTZ1_APV_Start", "cbb_MTZ2_APV_Start", "cbb_TO1_APV_Start", "cbb_TO2_APV_Start",
                              "cbb_ZNZ1_APV_Start", "cbb_ZNZ2_APV_Start", "cbb_VZ_APV_Start", "cbb_ChAPV_Start"})
        s << QStringLiteral("K = TCustomCombo(%1).ItemIndex").arg(QString::fromLatin1(combo))
          << QStringLiteral("K = K > 0") << QStringLiteral("P = P | K");
    s << QStringLiteral("K = TCustomCombo(cbb_APV_DI_BKV).ItemIndex") << QStringLiteral("K = K > 0")
      << QStringLiteral("P = P & K") << Dashes(u'-', 45) << QStringLiteral("Enabled = TCustomCombo(cbb_APV_Work).ItemIndex")
      << Dashes(u'=', 45) << QStringLiteral("Enabled = Enabled & P");
    // This page counts as enabled only when both its combos are past their first item. CreatePages
    // hides the input function combo, but its index is still read here, so the hidden control has
    // to stay.
    s << QStringLiteral("--jvpg_AChR--") << QStringLiteral(";cbb_AChR_DI_Function.Left = 100, Normal")
      << QStringLiteral(";cbb_AChR_DI_Function.Visible = 1, Normal")
      << QStringLiteral("P = TCustomCombo(cbb_AChR_DI_Function).ItemIndex") << QStringLiteral("P = P > 0")
      << Dashes(u'-', 45) << QStringLiteral("K = TCustomCombo(cbb_AChR_Work).ItemIndex") << QStringLiteral("K = K > 0")
      << Dashes(u'=', 45) << QStringLiteral("Enabled = K & P");
    return s;
}

// ---------------------------------------------------------------------------------------------------
// The pages

namespace {

TKVComboBox* AddCombo(Tfrm61_DBTreePage* Frame, TWinControl* Parent, const QString& Name, const QString& Reg, int Row)
{
    // The drop-down list style allows no free text, so the selection is always a list item or
    // none. The scripts depend on this, as they read ItemIndex and not the text.
    auto* c = KV24::AddEditor<TKVComboBox>(Frame, Parent, Name, Reg, Row);
    c->SetStyle(csDropDownList);
    c->SetShowRegCaption(true);
    return c;
}

TKVSpinEdit* AddSpin(Tfrm61_DBTreePage* Frame, TWinControl* Parent, const QString& Name, const QString& Reg, int Row)
{
    auto* e = KV24::AddEditor<TKVSpinEdit>(Frame, Parent, Name, Reg, Row);
    e->SetShowRegCaption(true);
    return e;
}

// The memo's name matters: FillTargetsEvent looks for the pattern "me_Targets_%s%s", so a page's
// memo is named after its function and stage, such as me_Targets_MTZ1. It is read-only because its
// lines are computed and are no register values.
TMemo* AddTargetMemo(QObject* Owner, TWinControl* Page, const QString& Name, int Top)
{
    auto* group = new TGroupBox(Owner);
    group->SetName(QStringLiteral("gbx_") + Name);
    group->SetParent(Page);
    group->SetCaption(QString());
    group->SetBounds(8, Top, 540, 90);
    auto* memo = new TMemo(Owner);
    memo->SetName(Name);
    memo->SetParent(group);
    memo->SetAlign(alClient);
    memo->SetReadOnly(true);
    return memo;
}

// All scheme buttons share one click handler, and Tag tells it which kind of scheme to draw. It is
// not the stage number; that comes from the Tag of the active page.
TButton* AddSchemeButton(TKV24_SQZ_frmSettings* Owner, TWinControl* Page, const QString& Name, int Tag, int Top)
{
    auto* b = new TButton(Owner);
    b->SetOnClick(TNotifyEvent(Owner, &TKV24_SQZ_frmSettings::btnScheme_MTZ1Click));
    b->SetName(Name);
    b->SetParent(Page);
    b->SetCaption(QStringLiteral("Схема ..."));
    b->SetTag(Tag);
    b->SetBounds(8, Top, 100, 25);
    return b;
}

} // namespace

void TKV24_SQZ_frmSettings::CreateStagePage(TJvStandardPage* Page, const QString& Stage, int N)
{
    // Stage and number form the stem of every name here: "MTZ" and 1 give the combo cbb_MTZ1_Work
    // on register MTZ1_Work and the edit edt_MTZ1_I_Work on MTZ1_I_Work. Other methods rebuild
    // these names to find the controls.
    const QString x = Stage + QString::number(N);
    auto* group = new TGroupBox(this);
    group->SetName(QStringLiteral("gbx_") + x);
    group->SetParent(Page);
    group->SetCaption(QString());
    int row = 0;
    // Each call takes the next row, so the order of the calls below is the order on the screen.
    // The counter is captured by reference and later gives the height of the group.
    const auto combo = [&](const QString& Suffix) {
        return AddCombo(this, group, QStringLiteral("cbb_%1_%2").arg(x, Suffix), x + u'_' + Suffix, row++);
    };
    const auto spin = [&](const QString& Suffix) {
        return AddSpin(this, group, QStringLiteral("edt_%1_%2").arg(x, Suffix), x + u'_' + Suffix, row++);
    };
    // The values 1, 2 and 3 must agree with the switch in PreparePaintInfo, which turns them back
    // into a stage name and a scheme type.
    int schemeTag = 1;
    if (Stage == u"MTZ") {
        combo(QStringLiteral("Work"));
        spin(QStringLiteral("I_Work"));
        spin(QStringLiteral("T_Work"));
        TKVComboBox* chart = combo(QStringLiteral("Chart"));
        auto* sbn = new TSpeedButton(this);
        sbn->SetName(QStringLiteral("sbn_%1_ChartView").arg(x));
        sbn->SetParent(group);
        sbn->SetText(QStringLiteral("..."));
        // The button is placed from the combo's geometry before the rows are shifted. Both are
        // direct children of the group, so the shift below moves them together and they stay side
        // by side.
        sbn->setGeometry(chart->geometry().right() + 4, chart->geometry().top(), 22, 22);
        combo(QStringLiteral("Speed"));
        spin(QStringLiteral("T_Speed"));
        spin(QStringLiteral("K_Return"));
    } else if (Stage == u"TO") {
        schemeTag = 2;
        combo(QStringLiteral("Work"));
        spin(QStringLiteral("I_Work"));
        spin(QStringLiteral("T_Work"));
        spin(QStringLiteral("K_Return"));
    } else {
        schemeTag = 3;
        combo(QStringLiteral("Work"));
        combo(QStringLiteral("I0_Start"));
        spin(QStringLiteral("I_Work"));
        spin(QStringLiteral("T_Work"));
        combo(QStringLiteral("U0_Start"));
        spin(QStringLiteral("U_Work"));
        combo(QStringLiteral("Direction"));
        // Both angle edits redraw circle 1 and 2 alike: their Tag is the stage's.
        spin(QStringLiteral("Angle"))->SetTag(1);
        spin(QStringLiteral("Angle_Width"))->SetTag(1);
    }
    // The rows start below the group's frame line: the group draws it where a caption would stand.
    constexpr int frameTop = 22;
    // Moves what the group holds at this moment. An editor added after this loop would sit 22
    // pixels too high and would also be missing from the height computed next.
    for (QWidget* child : group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->move(child->x(), child->y() + frameTop);
    // An MTZ stage has 7 rows, a TO stage 4 and a ZNZ stage 9, so the MTZ group is 34 pixels plus
    // 7 row heights tall.
    const int groupHeight = 12 + frameTop + row * KV24::cRowHeight;
    group->SetBounds(8, 8, KV24::cEditorLeft + KV24::cEditorWidth + 40, groupHeight);
    // The group starts at 8, so adding 16 to its height leaves a gap of 8 pixels above the scheme
    // button. The memo follows 32 pixels further down, clear of the button's height of 25.
    int top = groupHeight + 16;
    if (Stage == u"ZNZ") {
        auto* circle = new TGroupBox(this);
        // Add_ZNZ_Objects finds this box by name and puts the circle into it. Until then, and for
        // a type code that gets no circle, the box stays empty.
        circle->SetName(QStringLiteral("gbxCircle_") + x);
        circle->SetParent(Page);
        circle->SetCaption(QStringLiteral("Диаграмма"));
        circle->SetTag(N);
        circle->SetBounds(KV24::cEditorLeft + KV24::cEditorWidth + 56, 8, 260, 260);
    }
    AddSchemeButton(this, Page, QStringLiteral("btnScheme_") + x, schemeTag, top);
    AddTargetMemo(this, Page, QStringLiteral("me_Targets_") + x, top + 32);
}

void TKV24_SQZ_frmSettings::CreatePages()
{
    TTreeNodes* nodes = pgTreeView->Items();
    // A running page number that links tree nodes to pages. It is counted and not looked up, so
    // pages and their nodes have to be created in the same order, with one increment for each
    // page.
    int index = 0;
    const auto node = [&](TTreeNode* Parent, const QString& Text, int PageIndex) {
        TTreeNode* n = nodes->AddChild(Parent, Text);
        TJvPageListTreeView::SetPageIndexOf(n, PageIndex);
        return n;
    };
    const auto page = [&](const QString& Name, int Tag) { return KV24::AddTreePage(this, Name, Tag); };

    TJvStandardPage* coef = page(QStringLiteral("jvpg_Coef_TR"), 0);
    AddSpin(this, coef, QStringLiteral("edtKTT"), QStringLiteral("Ktt"), 0);
    AddSpin(this, coef, QStringLiteral("edtKTT0"), QStringLiteral("Ktt0"), 1);
    AddSpin(this, coef, QStringLiteral("edtKtn0"), QStringLiteral("Ktn0"), 2);
    node(nullptr, QStringLiteral("Coef_TR"), index++);

    for (const char* stage : {"MTZ", "TO", "ZNZ"}) {
        const QString s = QString::fromLatin1(stage);
        TTreeNode* parent = nullptr;
        for (int n = 1; n <= 2; ++n) {
            TJvStandardPage* p = page(QStringLiteral("jvpg_%1%2").arg(s).arg(n), n);
            CreateStagePage(p, s, n);
            // The parent node gets the index of its first stage, before the increment, so
            // selecting it shows that stage. For MTZ the index is 1: the parent and MTZ_1 both
            // point to page 1, and MTZ_2 points to page 2.
            if (!parent) parent = node(nullptr, s, index);
            node(parent, QStringLiteral("%1_%2").arg(s).arg(n), index++);
        }
    }

    TJvStandardPage* vz = page(QStringLiteral("jvpg_VZ"), 0);
    AddCombo(this, vz, QStringLiteral("cbb_VZ_Work"), QStringLiteral("VZ_Work"), 0);
    AddSpin(this, vz, QStringLiteral("edt_VZ_T_Work"), QStringLiteral("VZ_T_Work"), 1);
    AddTargetMemo(this, vz, QStringLiteral("me_Targets_VZ"), 80);
    node(nullptr, QStringLiteral("VZ"), index++);

    TJvStandardPage* apv = page(QStringLiteral("jvpg_APV"), 0);
    int row = 0;
    // The combo names are the scripts'; the registers are named after the reclosing.
    for (const char* source : {"MTZ1", "MTZ2", "TO1", "TO2", "ZNZ1", "ZNZ2", "VZ"}) {
        const QString s = QString::fromLatin1(source);
        AddCombo(this, apv, QStringLiteral("cbb_%1_APV_Start").arg(s), QStringLiteral("APV_Start_") + s, row++);
    }
    AddCombo(this, apv, QStringLiteral("cbb_ChAPV_Start"), QStringLiteral("ChAPV"), row++);
    for (const char* reg : {"APV_T_Ready", "APV_T1_Work", "APV_T2_Work"}) {
        const QString r = QString::fromLatin1(reg);
        AddSpin(this, apv, QStringLiteral("edt_") + r, r, row++);
    }
    AddCombo(this, apv, QStringLiteral("cbb_APV_Work"), QStringLiteral("APV_Work"), row++);
    // The breaker-contact input is set on the configuration page; the control stays for the registers.
    auto* bkv = new TGroupBox(this);
    bkv->SetName(QStringLiteral("gbx_APV_DI_BKV"));
    bkv->SetParent(apv);
    bkv->SetVisible(false);
    AddCombo(this, bkv, QStringLiteral("cmb_APV_DI_BKV"), QStringLiteral("APV_DI_BKV"), 0);
    // By now row has counted 12 editors: seven start combos, ChAPV, three times and the work mode.
    // Taking the position from it keeps the memo below them when a row is added.
    AddTargetMemo(this, apv, QStringLiteral("me_Targets_APV"), 12 + row * KV24::cRowHeight + 8);
    node(nullptr, QStringLiteral("APV"), index++);

    TJvStandardPage* achr = page(QStringLiteral("jvpg_AChR"), 0);
    AddCombo(this, achr, QStringLiteral("cbb_AChR_Work"), QStringLiteral("AChR_Work"), 0);
    AddCombo(this, achr, QStringLiteral("cbb_AChR_DI_Function"), QStringLiteral("AChR_DI_Function"), 1)
        ->SetVisible(false);
    AddTargetMemo(this, achr, QStringLiteral("me_Targets_AChR"), 80);
    node(nullptr, QStringLiteral("AChR"), index++);

    TJvStandardPage* place = page(QStringLiteral("jvpg_Inst_Place"), 0);
    edtStation = KV24::AddEditor<TKVEdit>(this, place, QStringLiteral("edtStation"), QStringLiteral("INFO_Station"), 0);
    edtFider = KV24::AddEditor<TKVEdit>(this, place, QStringLiteral("edtFider"), QStringLiteral("INFO_Fider"), 1);
    edtStation->SetShowRegCaption(true);
    edtFider->SetShowRegCaption(true);
    // The two place texts start out disabled. Their writing goes through WriteInfoStrFunc, which
    // supplies the bytes in the relay's character set.
    edtStation->SetEnabled(false);
    edtFider->SetEnabled(false);
    for (TKVEdit* edit : {edtStation, edtFider})
        edit->OnWrite = [this](QObject* Sender, const TMBReg& Reg, bool& IsChange) {
            return WriteInfoStrFunc(Sender, Reg, IsChange);
        };
    node(nullptr, QStringLiteral("Inst_Place"), index++);

    TJvStandardPage* names = page(QStringLiteral("jvpg_UserNames"), 0);
    row = 0;
    for (int n = 1; n <= 4; ++n)
        KV24::AddEditor<TKVEdit>(this, names, QStringLiteral("edt_DI%1_Name").arg(n), QStringLiteral("DI%1_Name").arg(n),
                                 row++)
            ->SetShowRegCaption(true);
    // The row counter runs on from the inputs, so the four input names take rows 0 to 3 and the
    // five output names rows 4 to 8.
    for (int n = 1; n <= 5; ++n)
        KV24::AddEditor<TKVEdit>(this, names, QStringLiteral("edt_KL%1_Name").arg(n), QStringLiteral("KL%1_Name").arg(n),
                                 row++)
            ->SetShowRegCaption(true);
    node(nullptr, QStringLiteral("UserNames"), index++);
}

TJvStandardPage* TKV24_SQZ_frmSettings::PageByName(const QString& Name) const
{
    for (int i = 0; i < pgPageList->PageCount(); ++i)
        if (pgPageList->Pages(i)->Name() == Name) return pgPageList->Pages(i);
    return nullptr;
}

TTreeNode* TKV24_SQZ_frmSettings::NodeByText(const QString& Text) const
{
    // Compares the complete text and returns the first match, so "ZNZ" finds the parent node and
    // not "ZNZ_1". It works with the untranslated keys only as long as the nodes still show them.
    TTreeNodes* nodes = pgTreeView->Items();
    for (int i = 0; i < nodes->Count(); ++i)
        if (nodes->Item(i)->Text() == Text) return nodes->Item(i);
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Hooks

int TKV24_SQZ_frmSettings::GetKVPasswordKey()
{
    return KV24::cSettingsPasswordKey;
}

void TKV24_SQZ_frmSettings::Init(TKV61Common_Info* Info)
{
    // The base class gets Info even when it is null; the rest of the setup needs a real object and
    // is left out then.
    Tfrm61_DBTreePage::Init(Info);
    if (!Info) return;
    Info->KVPasswordKey = GetKVPasswordKey();
    if (TKV61_Password* password = Info->GetKVPassword()) password->AddPage(this);
    // The storage section is the owner's object name, a dot and the page's own name, or the page's
    // name alone without an owner. Renaming the page thus makes it look for its stored scripts
    // elsewhere.
    const QString section = (Owner() ? Owner()->objectName() + u'.' : QString()) + Name();
    const QString scripts = KV61::LoadStrFromStorage(Info, section, QStringLiteral("sthPages.Strings"), QChar());
    // Stored scripts replace the built-in ones as a whole; the two are not merged. An empty result
    // keeps the defaults from the constructor.
    if (!scripts.isEmpty()) sthPages->SetText(scripts);
    OnCustomValueChange = TNotifyEvent(this, &TKV24_SQZ_frmSettings::CustomValueChange);
    // Created once and owned by the page. A further Init reuses the same detector and only passes
    // it the new device information.
    if (!fAssignDetector) fAssignDetector = new TKV24_SQZ_AssignDetector(this);
    fAssignDetector->Init(Info);
    // The link is made here and in SetTargets as well, since it needs both the detector and the
    // targets. Whichever of the two calls comes second completes it, so their order does not
    // matter.
    if (fSettingsTargets) fSettingsTargets->SetLinkWorkBitsProc(fAssignDetector->LinkWorkBitsProc());
}

void TKV24_SQZ_frmSettings::SetTargets(TKV24_SQZ_SettingsTargets* Settings, TKV24_SQZ_ConfigTargets* Config)
{
    fSettingsTargets = Settings;
    fConfigTargets = Config;
    if (fSettingsTargets && fAssignDetector) fSettingsTargets->SetLinkWorkBitsProc(fAssignDetector->LinkWorkBitsProc());
}

QString TKV24_SQZ_frmSettings::TargetOfPageName(const QString& PageName)
{
    // Cuts at the first underscore and then drops trailing stage digits: "jvpg_MTZ2" becomes
    // "MTZ", "jvpg_Inst_Place" becomes "Inst_Place". Both stages of a function thus give the same
    // target, and a name without an underscore gives an empty one.
    const int sep = PageName.indexOf(u'_');
    if (sep < 0) return {};
    QString target = PageName.mid(sep + 1);
    for (QChar digit = u'1'; digit <= u'9'; digit = QChar(digit.unicode() + 1))
        if (target.endsWith(digit)) target.chop(1);
    return target;
}

void TKV24_SQZ_frmSettings::FillTargets()
{
    if (!fConfigTargets) return;
    // The callback holds a guarded pointer instead of a plain one: if the page is destroyed before
    // the registers have been read, the pointer turns null and the callback does nothing.
    const QPointer<TKV24_SQZ_frmSettings> self = this;
    fConfigTargets->ReadAllRegs(TNotifyEvent([self](QObject* Sender) {
        if (self) self->FillTargetsEvent(Sender);
    }));
}

void TKV24_SQZ_frmSettings::FillTargetsEvent(QObject* Sender)
{
    Q_UNUSED(Sender);
    if (!fSettingsTargets) return;
    TJvStandardPage* page = pgPageList->ActivePage();
    // The first fill works with the active page's function only, and the memos have to be written
    // before the selection is cleared again. Without an active page the target is an empty string.
    fSettingsTargets->SetUserTargets(TargetOfPageName(page ? page->Name() : QString()));
    fSettingsTargets->FillSettingsTargets();
    fSettingsTargets->ShowTargetsInLines(this, QStringLiteral("me_Targets_%s%s"), {}, {});
    fSettingsTargets->SetUserTargets(QString());
    // The schemes ask for other functions' inputs (the acceleration contact of reclosing).
    fSettingsTargets->FillSettingsTargets();
}

void TKV24_SQZ_frmSettings::FirstActive()
{
    // The order matters here. The type codes must be known before the earth-fault check, and that
    // check must run while the tree still shows its untranslated keys, so both come before the
    // base class. AssignEventsToControls uses the codes as well.
    Load_ZNZ_Num_Types();
    Check_SpecInfo_for_ZNZ();
    Tfrm61_DBTreePage::FirstActive();
    // The page shown last comes back from the storage; an earth-fault page no node reaches any more
    // gives way to the first page.
    if (fCode1 == 3 && pgPageList->PageCount() > 0)
        if (TJvStandardPage* active = pgPageList->ActivePage(); active && active->Name().contains(u"ZNZ"))
            ActivatePageByName(pgPageList->Pages(0)->Name(), true);
    FillCompilers();
    LoadScripts(sthPages);
    AssignEventsToControls();
    ExecuteCodeForAllNodes();
    if (OnFirstActive.Assigned()) OnFirstActive(this);
}

void TKV24_SQZ_frmSettings::UpdateActiveFields()
{
    Tfrm61_DBTreePage::UpdateActiveFields();
    // A null Sender means that no single control changed: the circle follows the active page, and
    // the hints of both MTZ stages are renewed.
    UpdateDiagCircleEvent(nullptr);
    UpdateMinMax_ZNZ_Bounds();
    Assigh_MTZ_Chart_Hint(nullptr);
}

void TKV24_SQZ_frmSettings::AfterReadActiveRegs()
{
    Tfrm61_DBTreePage::AfterReadActiveRegs();
    // Before the first activation the scripts have not been loaded, so there is nothing to run
    // yet. FirstActive does the first run itself.
    if (!WasActive()) return;
    if (TJvStandardPage* page = pgPageList->ActivePage()) ExecuteScriptDef(page->Name(), true, true);
    FillTargets();
}

void TKV24_SQZ_frmSettings::AfterReadAllRegs()
{
    Tfrm61_DBTreePage::AfterReadAllRegs();
    if (!WasActive()) return;
    // A read of all registers can change controls on any page, so all page scripts run here,
    // whereas a read of the active registers runs only the active page's script.
    ExecuteScriptsForAllPages();
    FillTargets();
}

bool TKV24_SQZ_frmSettings::IsEmulated() const
{
    TKV61Common_Info* info = Info();
    return info && info->IsEmul();
}

// ---------------------------------------------------------------------------------------------------
// Earth-fault variants

void TKV24_SQZ_frmSettings::Load_ZNZ_Num_Types()
{
    TKV61Common_Info* info = Info();
    // fLastCode is the variant in use before and fCode1 the present one. Comparing them later
    // shows whether an emulated device was switched to another type. Without device information
    // both are 0.
    fLastCode = info ? FirstDigit(info->LastSpec()) : 0;
    fCode1 = info ? FirstDigit(info->Spec()) : 0;
}

void TKV24_SQZ_frmSettings::Check_SpecInfo_for_ZNZ()
{
    // Codes 1 and 2 get the angle circles, and code 3 loses its earth-fault node. Any other code,
    // including 0 for unknown, leaves the pages as they were built.
    if (fCode1 == 1 || fCode1 == 2)
        Add_ZNZ_Objects();
    else if (fCode1 == 3)
        Delete_ZNZ_Page();
}

void TKV24_SQZ_frmSettings::Add_ZNZ_Objects()
{
    // A filled list means the circles exist, so a repeated call does not create a second pair
    // inside the same boxes.
    if (!fDiagCircles.isEmpty()) return;
    for (int n = 1; n <= 2; ++n) {
        auto* group = FindSetCtl<TGroupBox>(this, QStringLiteral("gbxCircle_ZNZ%1").arg(n));
        if (!group) continue;
        auto* circle = new TfrmKV61_Circle(group);
        circle->SetName(QStringLiteral("DiagCircle%1").arg(n));
        circle->SetParent(group);
        circle->SetAlign(alNone);
        // Leaves 15 pixels at the left and 30 at the top, where the box shows its caption. A
        // client area of 260 by 260 gives a circle control of 215 by 215.
        circle->SetBounds(15, 30, group->ClientWidth() - 45, group->ClientHeight() - 45);
        circle->Init();
        fDiagCircles.append(circle);
    }
}

void TKV24_SQZ_frmSettings::Delete_ZNZ_Page()
{
    // The node texts are still the keys: translation comes later in the first activation.
    TTreeNode* znz = NodeByText(QStringLiteral("ZNZ"));
    if (!znz) return;
    // The page must not stay on display once its node is gone, so the first page takes over before
    // the node is deleted.
    if (TJvStandardPage* active = pgPageList->ActivePage(); active && active->Name().contains(u"ZNZ"))
        pgPageList->SetActivePage(pgPageList->Pages(0));
    // Only the tree node goes, together with its two stages. The pages stay in the page list, so
    // the page indexes stored in the remaining nodes still fit: VZ keeps index 7.
    znz->Delete();
    // The nodes behind it moved up: their texts are translated by position, so the positions are taken anew.
    FillInitNodeNames();
}

void TKV24_SQZ_frmSettings::AssignEventsToControls()
{
    // The list is rebuilt from scratch, so a second call does not enter the same edit twice.
    fZNZNumEdits.clear();
    for (int i = 0; i < pgPageList->PageCount(); ++i) {
        TJvStandardPage* page = pgPageList->Pages(i);
        const int tag = int(page->Tag());
        // Tag 0 marks pages without stages. For the others the tag is the stage number, and
        // together with the page name it leads to the stage's controls.
        if (tag == 0) continue;
        if (page->Name() == QStringLiteral("jvpg_MTZ%1").arg(tag)) {
            if (auto* b = FindSetCtl<TSpeedButton>(this, QStringLiteral("sbn_MTZ%1_ChartView").arg(tag))) {
                b->SetTag(tag);
                b->SetOnClick(TNotifyEvent(this, &TKV24_SQZ_frmSettings::Show_MTZ_ChartView));
            }
        } else if (page->Name() == QStringLiteral("jvpg_ZNZ%1").arg(tag)) {
            if (auto* e = FindSetCtl<TKVSpinEdit>(this, QStringLiteral("edt_ZNZ%1_I_Work").arg(tag))) {
                e->SetTag(tag);
                // The type has to be set before Load_ZNZ_Num_Values runs below, because the
                // minimum used as a fallback value is taken from the register's current type.
                Apply_Num_Type_By_Code(e, fCode1);
                fZNZNumEdits.append(e);
            }
        }
    }
    // Values are exchanged only for an emulated device whose variant really changed, for example
    // from 1 to 2. A last code of 0 means there is no earlier variant to compare with, so nothing
    // is replaced.
    if (fLastCode != 0 && fCode1 != fLastCode && IsEmulated()) {
        Load_ZNZ_Num_Values();
        if (TKV61Common_Info* info = Info()) info->WriteLastVirtualSpec();
    }
}

bool TKV24_SQZ_frmSettings::Apply_Num_Type_By_Code(TKVSpinEdit* Edit, int Code)
{
    // Returns true only when both the register and the edit have taken the new type. On every
    // other way out the edit keeps its old type information.
    if (!Edit || Code < 0 || Code > 3) return false;
    // An unknown variant, code 0, is shown with the type of variant 1, so codes 0 and 1 both lead
    // to F_ZNZ_I1.
    const int k = Code == 0 ? 1 : Code;
    TMBReg* reg = DBLetter->Regs()->GetItemByName(Edit->RegName());
    if (!reg) return false;
    if (!AssignTypeNameOfTypeNumReg(reg, QStringLiteral("F_ZNZ_I%1").arg(k))) return false;
    Edit->SetRegTypeInfo(*reg);
    return true;
}

void TKV24_SQZ_frmSettings::UpdateMinMax_ZNZ_Bounds()
{
    TKV61Common_Info* info = Info();
    // Reads the type code anew instead of using fCode1, so a code that became known or changed
    // after the first activation is respected. Unlike Apply_Num_Type_By_Code, it changes nothing
    // for code 0.
    const int d = info ? FirstDigit(info->Spec()) : 0;
    if (d <= 0 || d > 3) return;
    for (int n = 1; n <= 2; ++n) {
        auto* edit = FindSetCtl<TKVSpinEdit>(this, QStringLiteral("edt_ZNZ%1_I_Work").arg(n));
        TMBReg* reg = edit ? DBLetter->Regs()->GetItemByName(edit->RegName()) : nullptr;
        // A register that already has the right type is skipped, which keeps this cheap enough to
        // run at each update of the active fields.
        if (!reg || reg->RegTypeName() == QStringLiteral("F_ZNZ_I%1").arg(d)) continue;
        if (AssignTypeNameOfTypeNumReg(reg, QStringLiteral("F_ZNZ_I%1").arg(d))) edit->SetRegTypeInfo(*reg);
    }
}

QString TKV24_SQZ_frmSettings::ZNZKey(const TKVSpinEdit* Edit) const
{
    // The variant is part of the key, for example edt_ZNZ1_I_Work\Code_2, so each variant keeps
    // its own value and saving one does not overwrite another.
    return Edit->Name() + QStringLiteral("\\Code_") + QString::number(fCode1);
}

void TKV24_SQZ_frmSettings::VirtualSpecEvent(QObject*)
{
    Save_ZNZ_Num_Values();
}

void TKV24_SQZ_frmSettings::Save_ZNZ_Num_Values()
{
    TKV61Common_Info* info = Info();
    if (!info) return;
    for (TKVSpinEdit* edit : fZNZNumEdits) {
        TMBReg* reg = DBLetter->Regs()->GetItemByName(edit->RegName());
        // A register that cannot be found is stored as an empty string, which Load_ZNZ_Num_Values
        // reads as "nothing stored" and answers with the type's minimum.
        info->SetMapStorageStrValue(ZNZKey(edit), reg ? TMBLib::ByteArrayToHexStr(reg->DataAr(), true) : QString());
    }
}

void TKV24_SQZ_frmSettings::Load_ZNZ_Num_Values()
{
    TKV61Common_Info* info = Info();
    if (!info) return;
    for (TKVSpinEdit* edit : fZNZNumEdits) {
        TMBReg* reg = DBLetter->Regs()->GetItemByName(edit->RegName());
        if (!reg) continue;
        const QString stored = info->GetStorageStrValue(ZNZKey(edit));
        TBytes data;
        if (!stored.isEmpty())
            data = TMBLib::HexStrToByteArray(stored, true);
        else if (const TMBRegTypeNumber* type = AssignTypeNameOfTypeNumReg(reg, reg->RegTypeName())) {
            // Assigning the register its own type name changes nothing in the name; it is a way to
            // get the type object. Its minimum times the multiplier is then converted to as many
            // bytes as the register holds.
            try {
                data = type->ValueToData(QVariant(type->MinValue * type->Multiplier), int(reg->DataAr().size()));
            } catch (...) {
                continue; // a type whose minimum does not fit leaves the edit as it was
            }
        }
        // Data of another length must not get into the register. The test also catches the case
        // where neither a stored value nor a type was found: data is then empty, and the edit
        // keeps its value.
        if (data.size() != reg->DataAr().size()) continue;
        reg->SetDataAr(data);
        edit->SetRegValue(*reg);
        // The value has to reach three places: the register, the edit and, through this callback,
        // the emulated device. Without the last one the device would go on answering with the
        // value of the former variant.
        if (info->Client && info->Client->OnSetEmulData) info->Client->OnSetEmulData(reg, data);
    }
}

// ---------------------------------------------------------------------------------------------------
// Circles and the characteristic hint

void TKV24_SQZ_frmSettings::UpdateDiagCircleEvent(QObject* Sender)
{
    TJvStandardPage* active = pgPageList->ActivePage();
    if (!active || (active->Name() != u"jvpg_ZNZ1" && active->Name() != u"jvpg_ZNZ2")) return;
    int n = int(active->Tag());
    if (auto* control = qobject_cast<TControl*>(Sender)) n = int(control->Tag());
    if (n > 0) UpdateDiagCircles(n);
}

void TKV24_SQZ_frmSettings::UpdateDiagCircles(int N)
{
    // Circle numbers count from 1 and list positions from 0, hence the i - 1 below. An N of 0 or
    // less redraws all circles, and with an empty list the loop does not run at all.
    for (int i = 1; i <= fDiagCircles.size(); ++i) {
        if (N > 0 && N != i) continue;
        if (!PageByName(QStringLiteral("jvpg_ZNZ%1").arg(i))) continue;
        const auto number = [&](const QString& Name) {
            auto* c = FindSetCtl<TKVSpinEdit>(this, Name);
            bool ok = false;
            // Text that is no whole number, such as an edit just being emptied, counts as 0, so
            // the circle can be drawn while the user is still typing.
            const int v = c ? c->Text().trimmed().toInt(&ok) : 0;
            return ok ? v : 0;
        };
        fDiagCircles[i - 1]->ZNZArea(number(QStringLiteral("edt_ZNZ%1_Angle").arg(i)),
                                     number(QStringLiteral("edt_ZNZ%1_Angle_Width").arg(i)));
    }
}

void TKV24_SQZ_frmSettings::CustomValueChange(QObject* Sender)
{
    // Both handlers are called for every changed control and sort out for themselves whether it
    // concerns them.
    UpdateDiagCircleEvent(Sender);
    Assigh_MTZ_Chart_Hint(Sender);
}

void TKV24_SQZ_frmSettings::Assigh_MTZ_Chart_Hint(QObject* Sender)
{
    if (!Sender) {
        // Without a Sender the method calls itself once for each stage's combo, so the hint is
        // worked out in one place only.
        for (int i = 1; i <= 2; ++i)
            if (auto* c = FindSetCtl<TKVComboBox>(this, QStringLiteral("cbb_MTZ%1_Chart").arg(i))) Assigh_MTZ_Chart_Hint(c);
        return;
    }
    auto* combo = qobject_cast<TKVComboBox*>(Sender);
    if (!combo || (combo->Name() != u"cbb_MTZ1_Chart" && combo->Name() != u"cbb_MTZ2_Chart")) return;
    // Characters 4 to 7 of the combo's name are the stage: "cbb_MTZ2_Chart" gives "MTZ2" and so
    // the button sbn_MTZ2_ChartView. The name test above makes sure that the cut fits.
    auto* button = FindSetCtl<TSpeedButton>(this, QStringLiteral("sbn_%1_ChartView").arg(combo->Name().mid(4, 4)));
    if (!button) return;
    const int index = combo->ItemIndex();
    const QString device = Info() ? Info()->AliasName() : QString();
    // Combo items count from 0 but characteristic titles from 1, so item 0 asks for title 1. With
    // nothing selected, or without the library, the hint is cleared.
    button->SetHint(index >= 0 && KV61::KV61_Lib ? KV61::KV61_Lib->GetDevCharTitle(device, index + 1) : QString());
}

TBytes TKV24_SQZ_frmSettings::WriteInfoStrFunc(QObject* Sender, const TMBReg& Reg, bool& IsChange)
{
    // Encoding 1: the relay's own character set.
    return GetWriteInfoBytes(Sender, &Reg, IsChange, 1);
}

// ---------------------------------------------------------------------------------------------------
// The characteristic chart and the schemes

namespace {

QString Lang(const QString& Text)
{
    // Without the language library the text is returned unchanged, so the chart caption never
    // comes out empty.
    return KV61::KV61_Lib ? KV61::KV61_Lib->GetLangPropValue(Text) : Text;
}

} // namespace

void TKV24_SQZ_frmSettings::Show_MTZ_ChartView(QObject* Sender)
{
    auto* button = qobject_cast<TControl*>(Sender);
    TJvStandardPage* active = pgPageList->ActivePage();
    if (!button || !active) return;
    // The button's Tag is the stage number set by AssignEventsToControls. The controls are then
    // searched inside that stage's group on the active page, and if one is missing no dialog
    // opens.
    const int t = int(button->Tag());
    auto* group = active->findChild<QWidget*>(QStringLiteral("gbx_MTZ%1").arg(t));
    if (!group) return;
    auto* current = group->findChild<TKVSpinEdit*>(QStringLiteral("edt_MTZ%1_I_Work").arg(t));
    auto* time = group->findChild<TKVSpinEdit*>(QStringLiteral("edt_MTZ%1_T_Work").arg(t));
    auto* chart = group->findChild<TKVComboBox*>(QStringLiteral("cbb_MTZ%1_Chart").arg(t));
    if (!current || !time || !chart) return;
    const QString caption = Lang(QStringLiteral("График для характеристики")) + u' ' + Lang(QStringLiteral("МТЗ")) +
                            QString::number(t) + QStringLiteral(" - ") + chart->Text();
    const QString device = Info() ? Info()->AliasName() : QString();
    TfrmKV24_SQZ_ChartView dialog(nullptr, device, chart->ItemIndex(), current->Text().toDouble(),
                                  time->Text().toDouble(), caption);
    dialog.ShowModal();
}

QString TKV24_SQZ_frmSettings::UnassignedText()
{
    // The word is translated, so PreparePaintInfo compares with this result and not with a fixed
    // text. The angle brackets belong to the compared text.
    return QStringLiteral("<") + GetTranslation(QStringLiteral("Unassigned")) + QStringLiteral(">");
}

QString TKV24_SQZ_frmSettings::Translate_DI_Block(const QString& Target, int Index) const
{
    if (!fSettingsTargets) return {};
    TStringList lines;
    // The entry itself is expected in the second line, so fewer than two lines give an empty
    // string. The answer depends on the last fill of the targets, which is why FillTargetsEvent
    // ends with one that is not limited to a page.
    fSettingsTargets->SaveTargetInLines(Target, QString::number(Index), QStringLiteral("Block"), &lines);
    // The memo form of an entry ends in a blank before its (empty) extra text.
    return lines.Count() > 1 ? lines.Strings(1).trimmed() : QString();
}

bool TKV24_SQZ_frmSettings::PreparePaintInfo(int Tag)
{
    // Two different tags meet here: Tag is the kind of scheme from the button, and s is the stage
    // number from the active page. A click on the ZNZ button of page jvpg_ZNZ2 gives Tag 3 and s
    // 2, so the voltage is read from edt_ZNZ2_U_Work.
    if (Tag <= 0) return false;
    TJvStandardPage* active = pgPageList->ActivePage();
    const int s = active ? int(active->Tag()) : 0;
    // Takes the text as shown on the screen, so edits not yet written to the device appear in the
    // scheme too. A control that is missing leaves a marker such as "<IWork>" in the drawing.
    const auto text = [&](const QString& Format, const char* Default) {
        auto* c = active ? active->findChild<TControl*>(Format.arg(s)) : nullptr;
        if (auto* spin = qobject_cast<TKVSpinEdit*>(c)) return spin->Text();
        if (auto* combo = qobject_cast<TKVComboBox*>(c)) return combo->Text();
        return QString::fromLatin1(Default);
    };
    const auto index = [&](const QString& Format) {
        auto* combo = active ? active->findChild<TKVComboBox*>(Format.arg(s)) : nullptr;
        return combo ? combo->ItemIndex() : 0;
    };
    QString stage;
    switch (Tag) {
    case 1:
        stage = QStringLiteral("MTZ");
        PaintInfo.SchemeType = schMTZ;
        break;
    case 2:
        stage = QStringLiteral("TO");
        PaintInfo.SchemeType = schTO;
        break;
    case 3:
        stage = QStringLiteral("ZNZ");
        PaintInfo.SchemeType = schZNZ;
        break;
    // An unknown kind still counts as prepared, but only the scheme type is set and the other
    // fields keep their former contents.
    default: PaintInfo.SchemeType = schNone; return true;
    }
    PaintInfo.ChannelID = s;
    PaintInfo.DIBlock = Translate_DI_Block(stage, s);
    PaintInfo.IWork = text(QStringLiteral("edt_") + stage + QStringLiteral("%1_I_Work"), "<IWork>");
    PaintInfo.TWork = text(QStringLiteral("edt_") + stage + QStringLiteral("%1_T_Work"), "<TWork>");
    if (Tag == 1) {
        PaintInfo.ChartKind = text(QStringLiteral("cbb_MTZ%1_Chart"), "<ChtKind>");
        QString bkv;
        if (fSettingsTargets) {
            TStringList lines;
            fSettingsTargets->SaveTargetInLines(QStringLiteral("APV"), QStringLiteral("0"), QStringLiteral("BKV"),
                                                &lines);
            bkv = lines.Count() > 1 ? lines.Strings(1).trimmed() : QString();
        }
        // An unassigned input becomes an empty name for this contact, while DIBlock keeps its
        // "Unassigned" text for MTZ and TO. Only the ZNZ branch below empties DIBlock as well.
        PaintInfo.BKVName = bkv == UnassignedText() ? QString() : bkv;
    } else if (Tag == 3) {
        if (PaintInfo.DIBlock == UnassignedText()) PaintInfo.DIBlock.clear();
        PaintInfo.UWork = text(QStringLiteral("edt_ZNZ%1_U_Work"), "<UWork>");
        PaintInfo.Angle = text(QStringLiteral("edt_ZNZ%1_Angle"), "<Angle>");
        PaintInfo.AngleWidth = text(QStringLiteral("edt_ZNZ%1_Angle_Width"), "<AWidth>");
        PaintInfo.U0Start = index(QStringLiteral("cbb_ZNZ%1_U0_Start"));
        PaintInfo.I0Start = index(QStringLiteral("cbb_ZNZ%1_I0_Start"));
        PaintInfo.Direction = index(QStringLiteral("cbb_ZNZ%1_Direction"));
    }
    // The title comes from the tree, so it follows the translated node text. Without a matching
    // node a marker like "<MTZ!>" takes its place.
    TTreeNode* node = BestNodeForActivePage();
    if (!node) {
        PaintInfo.EntityName = QStringLiteral("<%1!>").arg(stage);
        return true;
    }
    PaintInfo.EntityName = node->Text();
    // Every stage's scheme is titled in the user's language, not the overcurrent stage's alone.
    const QString prefix = KV61::KV61_Lib
                               ? KV61::KV61_Lib->GetLangPropValue(QStringLiteral("Caption"), QStringLiteral("Схема для "))
                               : QStringLiteral("Схема для ");
    PaintInfo.ACaption = prefix + PaintInfo.EntityName;
    return true;
}

void TKV24_SQZ_frmSettings::btnScheme_MTZ1Click(QObject* Sender)
{
    auto* button = qobject_cast<TControl*>(Sender);
    if (!button || !PreparePaintInfo(int(button->Tag()))) return;
    // The scheme window is created at the first click, belongs to the page and is reused
    // afterwards, with new paint information each time.
    if (!fScheme) fScheme = new TKV24_SQ_Scheme(this);
    fScheme->ShowScheme(Info(), PaintInfo);
}
