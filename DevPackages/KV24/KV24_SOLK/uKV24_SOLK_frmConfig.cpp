/*
 * Builds the configuration page tree from one table and ties it to the configuration password. For
 * each table row the constructor makes a page, its editors and a tree node, all joined by the
 * row's position as tag and page index. Init then binds the page to the device object, joins the
 * password's pages and routes value changes to DoComboChange. Page changes go first to the
 * family's handler and then to PageChanged.
 */
#include "uKV24_SOLK_frmConfig.h"

#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "TKVComboBox.h"
#include "TKVSpinEdit.h"
#include "TreeView.h"
#include "uKV24_Common.h"
#include "uKV24_SOLK_Pages.h"

namespace {

// The pages in list order (a page's tag is its position) with the registers of their editors; the event
// log pages edit one bit of their register per box.
struct TPageDef
{
    const char* Name;
    const char* Reg; // a bit register, or nullptr for the list of Regs
    // Both ends are included. The list pages carry 0 and -1, an empty range.
    int FirstBit;
    int LastBit;
    std::initializer_list<const char*> Regs;
};

// The order matters: a row's position becomes the page's tag and the index its tree node opens, so
// moving a row renumbers both.
const TPageDef cPages[] = {
    {"jvpg_Cfg_AVR_Main", nullptr, 0, -1,
     {"CONFAVR_AVR_Scheme_Number", "CONFAVR_DIs_OnOff", "CONFAVR_VNR_Mode", "CONFAVR_KvitNet", "CONFAVR_WorkMode"}},
    {"jvpg_Cfg_AVR_Permits", nullptr, 0, -1,
     {"CONFAVR_AVR1_Work", "CONFAVR_AVR2_Work", "CONFAVR_VNR1_Work", "CONFAVR_VNR2_Work", "CONFAVR_BNN1_Work",
      "CONFAVR_BNN2_Work", "CONFAVR_DI7_ModeChange"}},
    {"jvpg_Cfg_AVR_TU", nullptr, 0, -1,
     {"CONFAVR_TU_KL1_Mode", "CONFAVR_TU_KL2_Mode", "CONFAVR_TU_KL3_Mode", "CONFAVR_TU_KL4_Mode",
      "CONFAVR_TU_KL5_Mode", "CONFAVR_TU_KL6_Mode"}},
    {"jvpg_Cfg_EL_Common", "CONFLogEvent_AVR_Basic", 0, 5, {}},
    {"jvpg_Cfg_EL_Ready", "CONFLogEvent_AVR", 0, 3, {}},
    {"jvpg_Cfg_EL_Run", "CONFLogEvent_AVR", 4, 7, {}},
    {"jvpg_Cfg_EL_Work", "CONFLogEvent_AVR", 8, 11, {}},
    {"jvpg_CFG_EL_DI", "CONFLogEvent_DI_Change", 0, 6, {}},
    {"jvpg_CFG_EL_KL", "CONFLogEvent_KL_Change", 0, 8, {}},
};

// A node's first text is its page's name without "jvpg_"; the stored translations give its caption.
QString NodeKey(const char* PageName)
{
    // Drops the five characters of the prefix: "jvpg_Cfg_AVR_Main" gives "Cfg_AVR_Main".
    return QString::fromLatin1(PageName).mid(5);
}

} // namespace

TKV24_SOLK_frmConfig::TKV24_SOLK_frmConfig(QObject* AOwner) : Tfrm61_DBTreePage(AOwner)
{
    TTreeNodes* nodes = pgTreeView->Items();
    TTreeNode* log = nullptr;
    for (int tag = 0; tag < int(std::size(cPages)); ++tag) {
        const TPageDef& def = cPages[tag];
        TJvStandardPage* page = KV24::AddTreePage(this, QString::fromLatin1(def.Name), tag);
        if (!def.Reg) {
            int row = 0;
            for (const char* reg : def.Regs) {
                const QString name = QString::fromLatin1(reg);
                // The scheme number is typed into a spin edit and its pointer kept; the other
                // registers of the list pages get a combo box.
                if (name == u"CONFAVR_AVR_Scheme_Number")
                    seScheme_Number = KV24::AddEditor<TKVSpinEdit>(this, page, QStringLiteral("seScheme_Number"),
                                                                   name, row++);
                else
                    AddCombo(page, name, -1, row++);
            }
        } else {
            // Rows start at 0 on each page whatever the first bit is: bits 4 to 7 of
            // "jvpg_Cfg_EL_Run" take rows 0 to 3.
            for (int bit = def.FirstBit; bit <= def.LastBit; ++bit)
                AddCombo(page, QString::fromLatin1(def.Reg), bit, bit - def.FirstBit);
        }
        // The event-log pages hang below one node of their own.
        TTreeNode* parent = nullptr;
        if (def.Reg) {
            // Made once, at the first bit page. Its index is that page's tag, 3, so the group node
            // itself opens "jvpg_Cfg_EL_Common".
            if (!log) {
                log = nodes->AddChild(nullptr, QStringLiteral("Cfg_EL"));
                TJvPageListTreeView::SetPageIndexOf(log, tag);
            }
            parent = log;
        }
        TTreeNode* node = nodes->AddChild(parent, NodeKey(def.Name));
        TJvPageListTreeView::SetPageIndexOf(node, tag);
    }
    // After the family's own handling of a page change.
    const TNotifyEvent familyChange = pgPageList->OnChange();
    // The earlier handler is captured by value, because the assignment here replaces it in the
    // page list.
    pgPageList->SetOnChange(TNotifyEvent([this, familyChange](QObject* Sender) {
        if (familyChange.Assigned()) familyChange(Sender);
        PageChanged(Sender);
    }));
}

TJvStandardPage* TKV24_SOLK_frmConfig::AddPage(const char* Name, int Tag)
{
    return KV24::AddTreePage(this, QString::fromLatin1(Name), Tag);
}

TKVComboBox* TKV24_SOLK_frmConfig::AddCombo(TJvStandardPage* Page, const QString& RegName, int Bit, int Row)
{
    // Cuts the register's prefix, 8 or 13 characters long: "CONFAVR_VNR_Mode" gives "cbVNR_Mode",
    // and bit 4 of "CONFLogEvent_AVR" gives "cbAVR_4". The bit keeps names apart where three pages
    // share one register.
    const QString name = Bit < 0 ? QStringLiteral("cb") + RegName.mid(8)
                                 : QStringLiteral("cb%1_%2").arg(RegName.mid(13)).arg(Bit);
    auto* combo = KV24::AddEditor<TKVComboBox>(this, Page, name, RegName, Row);
    // A bit of -1 means the box edits the whole register, so no bit number or mask is set.
    if (Bit >= 0) {
        combo->SetBitNumber(Bit);
        combo->SetHiFirst(true);
        combo->SetUseMask(true);
    }
    return combo;
}

int TKV24_SOLK_frmConfig::GetKVPasswordKey()
{
    return KV24::cConfigPasswordKey;
}

void TKV24_SOLK_frmConfig::Init(TKV61Common_Info* Info)
{
    Tfrm61_DBTreePage::Init(Info);
    KV24::JoinPagePassword(this, Info);
    OnCustomValueChange = TNotifyEvent([this](QObject* Sender) { DoComboChange(Sender); });
}

void TKV24_SOLK_frmConfig::DoComboChange(QObject*)
{
    SaveControlsAndDiagrams();
    UpdateActiveFields();
}

bool TKV24_SOLK_frmConfig::GetAccess()
{
    TKV61_Password* password = KV61::GetPasswordObjByPage(this, Info());
    // A page without a password object counts as not granted.
    return password && password->Access();
}

void TKV24_SOLK_frmConfig::PageChanged(QObject*)
{
    // The main page draws no diagrams.
    TJvStandardPage* page = pgPageList->ActivePage();
    // Clears the drawing targets left by the page shown before, so that they are not used while
    // this page is active.
    if (page && page->Name() == u"jvpg_Cfg_AVR_Main") {
        ActiveParent = nullptr;
        ActiveCanvas = nullptr;
    }
}
