#include "ufrmKV61_E5P_Settings.h"

#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uJVUtils.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "KV61/KV61Forms/Units/uKV61_ModBusMap.h"
#include "KV61/KV61Forms/Units/uTreeViewCreator.h"
#include "uKV61_E5P_CustomGroup.h"
#include "udmKV61_E5P_Config.h"

#include "ExtCtrls.h"
#include "Format.h"
#include "StdCtrls.h"
#include "JvPageList.h"
#include "ObjectHandles.h"
#include "TKVComboBox.h"
#include "TKVSpinEdit.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TMBTypeInfo.h"
#include "TStrings.h"
#include "TreeView.h"
#include "uBasicLib.h"
#include "uDBAutoFill.h"
#include "uMBLetters.h"

#include "ExceptionGuard.h"

#include <QRegularExpression>
#include <QTimer>
#include <memory>

namespace {

// The package's earth-fault register filters: current settings and characteristic lists.
std::unique_ptr<QRegularExpression>& NumberRegEx()
{
    static std::unique_ptr<QRegularExpression> e;
    return e;
}
std::unique_ptr<QRegularExpression>& ListRegEx()
{
    static std::unique_ptr<QRegularExpression> e;
    return e;
}

QString SettingsLang()
{
    const QString lang = KV61::TKV61_Lib::LangIdent();
    return lang.isEmpty() ? QStringLiteral("Ru") : lang;
}

// The number type of a characteristic code: its range in the ZNZ type table.
int ZNZTypeOfCode(int Code)
{
    static const int table[] = {3, 2, 4, 1};
    int index = -1;
    if (Code <= 0) index = -Code;
    else if (Code == 1) index = 3;
    else if (Code == 2) index = 1;
    else if (Code == 5) index = 2;
    return index >= 0 && index < 4 ? table[index] : 0;
}

} // namespace

namespace KV61E5P {
const QRegularExpression* ZNZNumberRegEx()
{
    if (!NumberRegEx())
        NumberRegEx() = std::make_unique<QRegularExpression>(QStringLiteral("ZNZ[1,2]_[1,2]_I_Work"));
    return NumberRegEx().get();
}
const QRegularExpression* ZNZListRegEx()
{
    if (!ListRegEx()) ListRegEx() = std::make_unique<QRegularExpression>(QStringLiteral("ZNZ[1,2]_[1,2]_Work"));
    return ListRegEx().get();
}
} // namespace KV61E5P

TKV61_E5P_frmSettings::TKV61_E5P_frmSettings(QObject* AOwner) : Tfrm61_DBTreePage(AOwner)
{
    SetName(QStringLiteral("frmSettings"));
    PageListProxy = std::make_shared<TJvPageListProxy>(pgPageList, QStringLiteral("Set"));
    pgPageList->SetOnChange(TNotifyEvent(this, &TKV61_E5P_frmSettings::pgPageListChange));
    pnlCategories->SetWidth(225);
    btnSave->SetBounds(btnSave->Left(), btnSave->Top(), 68, 32);
}

TKV61_E5P_frmSettings::~TKV61_E5P_frmSettings() = default;

TdmKV61_E5P_Config* TKV61_E5P_frmSettings::NewConfig()
{
    return new TdmKV61_E5P_Config(this);
}

TCreateGroupFrameFunc TKV61_E5P_frmSettings::GroupFrameBuilder() const
{
    return CreateGroupFrame;
}

QString TKV61_E5P_frmSettings::Spec() const
{
    return Info() ? Info()->Spec() : QString();
}

void TKV61_E5P_frmSettings::Init(TKV61Common_Info* Info)
{
    dmConfig = NewConfig();
    dmConfig->Init(Info);
    dmConfig->SetKeyName(QStringLiteral("frmSettings"));
    Tfrm61_DBTreePage::Init(Info);
    ZNZ_QueryList.Clear();
    FCustomRegList.Clear();
    const QString formats = KV61::LoadStrFromStorage(Info, Name(), QStringLiteral("EditFormats"), QChar());
    if (!formats.isEmpty()) ZNZ_QueryList.ImportFromStrWithTabs(formats, false);
    const QString custom = KV61::LoadStrFromStorage(Info, Name(), QStringLiteral("CustomRegList"), QChar());
    if (!custom.isEmpty()) FCustomRegList.ImportFromStrWithTabs(custom, false);
    AddPageForPasswordCheck();
}

void TKV61_E5P_frmSettings::LoadTreeList(TStringList& List) const
{
    const QString text = Info() ? KV61::LoadStrFromStorage(Info(), Name(), QStringLiteral("TreeView"), QChar()) : QString();
    if (!text.isEmpty()) List.SetText(text);
}

void TKV61_E5P_frmSettings::CreateRunTimeComponents()
{
    TStringList list;
    LoadTreeList(list);
    KV61::AddTreeNodesFromList(pgTreeView->Items(), &list, PageListProxy.get(),
                               [this](const QString& Line, std::uint32_t Position) {
                                   return StrValueByNameAndLevelShort(Line, Position);
                               });
    if (pgTreeView->Items()->Count() == 0) AddTreeViewNodesFast();
    if (RemembersInitNodeNames()) FillInitNodeNames();
}

QString TKV61_E5P_frmSettings::StrValueByNameAndLevelShort(const QString& Str, std::uint32_t) const
{
    const QString before = Str.section(u'|', 0, 0);
    const QString after = Str.section(u'|', 1);
    return !before.isEmpty() && !after.isEmpty() ? before : Str;
}

QString TKV61_E5P_frmSettings::StrValueByNameAndLevelFunc(const QString& Str, std::uint32_t Level) const
{
    const QString before = Str.section(u'|', 0, 0);
    const QString after = Str.section(u'|', 1);
    if (before.isEmpty() || after.isEmpty()) return Str;
    if ((Level >> 16) == 0) return before;
    bool ok = false;
    int needed = after.trimmed().toInt(&ok);
    if (!ok) needed = 0;
    const int firmware = Info() ? Info()->GetPoVersionInt(0) : 0;
    return firmware < needed ? QString() : before;
}

void TKV61_E5P_frmSettings::FirstActive()
{
    // The earth-fault ranges follow the relay's type code. A tab brought up before the device's identity
    // read (a window opening on this tab) waits for the code a while instead of failing on an empty one;
    // a relay that never gives one meets the range error afterwards.
    if (!WasActive() && HasZNZ() && Spec().trimmed().isEmpty() && fSpecWaits < cSpecWaitCount) {
        ++fSpecWaits;
        QTimer::singleShot(cSpecWaitMs, this, [this] {
            Guarded([this] {
                // Only while its tab is still in front (otherwise the tab's next showing asks again), and
                // as the tab's showing does it: activation, access, then the read.
                if (WasActive() || !isVisibleTo(window())) return;
                FirstActive();
                if (!WasActive()) return;
                TBasicLib::SetAccessToAllCntrl(this, Access());
                KVUpdate();
            });
        });
        return;
    }
    if (!WasActive()) {
        TStringList list;
        LoadTreeList(list);
        KV61::DelTreeNodesFromList(pgTreeView->Items(), &list, PageListProxy.get(),
                                   [this](const QString& Line, std::uint32_t Level) {
                                       return StrValueByNameAndLevelFunc(Line, Level);
                                   },
                                   2);
    }
    Tfrm61_DBTreePage::FirstActive();
    for (int i = 0; i < pgPageList->PageCount(); ++i) {
        TJvStandardPage* page = pgPageList->Pages(i);
        auto* frame = page->ControlCount() > 0 ? qobject_cast<TfrmKV61_E5P_Cfg_DI3*>(page->Controls(0)) : nullptr;
        if (frame) frame->SetRegsContainer(ContainerOf(page));
    }
}

void TKV61_E5P_frmSettings::CreateGroupsForAllPages()
{
    if (!dmConfig) return;
    // The frames' captions take the page tree's translations: they are loaded before the frames.
    AddLangTranslations();
    TStringList hiFirst;
    TCreateGroupRec rec;
    rec.EventList = EventList();
    rec.Access = Access();
    rec.HiFirstList = &hiFirst;
    rec.Lang = SettingsLang();
    rec.HandleObjProc = [this](TQueryList* List, TMBReg* Reg) { Handle_With_ZNZ_QueryList(List, Reg); };
    rec.Handle_QList = &ZNZ_QueryList;
    rec.CustomRegList = &FCustomRegList;
    dmConfig->SetMultiLevelTree(true);
    if (HasZNZ()) {
        TKV61_ModBusMap* map = Info() ? Info()->ModBusMap() : nullptr;
        if (map && map->ti)
            for (int n = 1; n <= 4; ++n)
                DBAutoFill->LoadType(rtNum, QStringLiteral("F4_I_ZNZ%1_Work").arg(n), map->ti);
        dmConfig->Accept_ZNZ_RegEx_Number(KV61E5P::ZNZNumberRegEx(), nullptr);
        dmConfig->Accept_ZNZ_RegEx_List(KV61E5P::ZNZListRegEx(), [this](QObject* Sender) { ZNZ_TypeList_Event(Sender); });
    }
    const TCreateGroupFrameFunc build = GroupFrameBuilder();
    for (int i = 0; i < pgPageList->PageCount(); ++i) {
        TJvStandardPage* page = pgPageList->Pages(i);
        rec.AFrameParentName = page->Name();
        build(dmConfig, page, DBLetter, rec, nullptr);
    }
    for (int i = 0; i < hiFirst.Count(); ++i)
        AddRegAsHiFirst(hiFirst.Strings(i));
    if (!HasZNZ()) return;
    // A type code shorter than seven characters has no rated-current variant: no switched ranges.
    const QString spec = Spec();
    if (spec.size() >= 7 && spec.at(6) == u'2')
        OnCustomValueChange = TNotifyEvent(this, &TKV61_E5P_frmSettings::ZNZ_List_ChangeEvent);
    else
        OnCustomValueChange = TNotifyEvent();
}

std::uint32_t TKV61_E5P_frmSettings::GetSetRegValueFunc(TMBReg* Reg, std::uint32_t Value, bool Reading)
{
    return TKV61_E5P_CustomGroup::GetSetRegValue(Reg && IsRegHiFirst(Reg->Name()), Value, Reading);
}

void TKV61_E5P_frmSettings::AfterReadAllRegs()
{
    const bool wasActive = WasActive();
    Tfrm61_DBTreePage::AfterReadAllRegs();
    // The characteristic hints and other page events need the values just read.
    if (wasActive) EventList()->Execute(nullptr);
}

TfrmKV61_E5P_Cfg_DI3* TKV61_E5P_frmSettings::ActiveFrame() const
{
    TJvStandardPage* page = pgPageList->ActivePage();
    return page && page->ControlCount() > 0 ? qobject_cast<TfrmKV61_E5P_Cfg_DI3*>(page->Controls(0)) : nullptr;
}

void TKV61_E5P_frmSettings::KVAccess(bool Value)
{
    Tfrm61_DBTreePage::KVAccess(Value);
    if (TfrmKV61_E5P_Cfg_DI3* frame = ActiveFrame()) frame->KVAccess(Value);
}

void TKV61_E5P_frmSettings::pgPageListChange(QObject* Sender)
{
    Tfrm61_DBTreePage::pgPageListChange(Sender);
    if (TfrmKV61_E5P_Cfg_DI3* frame = ActiveFrame()) frame->KVAccess(Access());
}

void TKV61_E5P_frmSettings::Handle_With_ZNZ_QueryList(TQueryList* List, TMBReg* Reg)
{
    if (!List || !Reg) return;
    const QString spec = Spec();
    // A code too short for a character has none: no item matches it.
    const QString c1 = spec.left(1);
    const QString c7 = c1 == u"3" ? QStringLiteral("0") : spec.mid(6, 1);
    if (c1.isEmpty() || c7.isEmpty()) return;
    TStrings* items = List->FindItemsByArray({QStringLiteral("D1=") + c1, QStringLiteral("D7=") + c7}, false);
    if (items && items->Count() == 1) AssignTypeNameOfTypeNumReg(Reg, items->Strings(0));
}

void TKV61_E5P_frmSettings::ZNZ_List_ChangeEvent(QObject* Sender)
{
    auto* combo = qobject_cast<TKVComboBox*>(Sender);
    if (!combo) return;
    auto* edit = dynamic_cast<TKVSpinEdit*>(ObjectFromHandle(TObjectHandle(combo->Tag())));
    if (!edit || edit->Tag() == 0) return;
    Apply_Num_Type_By_Code(edit, -combo->ItemIndex());
}

void TKV61_E5P_frmSettings::Apply_Num_Type_By_Code(TKVSpinEdit* Edit, int Code)
{
    const int n = ZNZTypeOfCode(Code);
    if (n == 0 || !Edit) return;
    TMBReg* reg = DBLetter->Regs()->GetItemByName(Edit->RegName());
    if (!reg || !reg->TypeInfo()) return;
    const QString typeName = QStringLiteral("F4_I_ZNZ%1_Work").arg(n);
    if (!AssignTypeNameOfTypeNumReg(reg, typeName)) return;
    Edit->SetRegTypeInfo(*reg);
}

void TKV61_E5P_frmSettings::ZNZ_TypeList_Event(QObject*)
{
    TKV61_ModBusMap* map = Info() ? Info()->ModBusMap() : nullptr;
    if (!map || !map->ti || !dmConfig || dmConfig->ZNZ_List_Type_Name.isEmpty()) return;
    DBAutoFill->LoadType(rtList, dmConfig->ZNZ_List_Type_Name, map->ti);
}
