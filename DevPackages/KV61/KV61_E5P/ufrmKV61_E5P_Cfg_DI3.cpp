/*
 * Turns the rows of a configuration module into group boxes of register-bound controls on a page.
 * CreateGroupFrameOfClass resolves the page name to a tab, makes the frame, fills its fields, and
 * then calls Init and CreateGroups, which rely on those fields. For each group in the range,
 * HandleGroupRow collects register names, captions, bounds and dialog IDs, and
 * CreateGroupsByRecords makes the controls from them. InfoRec and ItemRec hold the last accepted
 * row, and the per-group lists are tied together by the index in RegNameArray. Controls, buttons
 * and the combo tracker find one another later through object handles kept in their Tag.
 */
#include "ufrmKV61_E5P_Cfg_DI3.h"

#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_ModBusMap.h"
#include "KV61/KV61Forms/ufrm61_DBTreePage.h"
#include "udmKV61_E5P_Config.h"
#include "uKV61_E5P_ChartView.h"
#include "uKV61_E5P_CustomGroup.h"

#include "Buttons.h"
#include "Graphic.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "Forms.h"
#include "MessageBoxService.h"
#include "ObjectHandles.h"
#include "QueryList.h"
#include "Spin.h"
#include "StdCtrls.h"
#include "TDataSet.h"
#include "TKVComboBox.h"
#include "TKVEdit.h"
#include "TKVSpinEdit.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "TStrings.h"
#include "uBasicLib.h"
#include "uDBAutoFill.h"
#include "uKVControlsLib.h"
#include "uMBLetters.h"
#include "uPropUtils.h"

#include <QRegularExpression>

namespace {

// Made when the package is loaded, released when it is unloaded.
const QRegularExpression cCfgDigits(QStringLiteral("\\d+"));
const QRegularExpression cCfgDIOptions(QStringLiteral("DI\\d+_Options"));

const QString cCfgFailedChart = QStringLiteral("Failed to show ChartViewDialog");
const QString cCfgGroupFormat = QStringLiteral("%s_%d");
// The actions a dialog row may bind its button to; any other name leaves the button without one.
const QStringList cCfgDialogActions = {QStringLiteral("MTZ_Char_Proc"), QStringLiteral("Run_APV_Proc")};

// The characteristic chart dialog, unless a test puts its own recorder in its place.
TShowChartViewFunc& ChartViewHook()
{
    // A local static is initialised on the first call, so the hook is usable from other static
    // initialisers too. Storing an empty function is allowed: MTZ_Char_Proc then shows its failure
    // message.
    static TShowChartViewFunc hook = ShowChartViewDialog;
    return hook;
}

// The first occurrence of What in S replaced by With.
QString CfgReplaceFirst(QString S, const QString& What, const QString& With)
{
    // One occurrence is replaced per call, so a mask "!_!" with "2" becomes "2_!". A text without
    // What comes back unchanged.
    const qsizetype at = S.indexOf(What);
    if (at >= 0) S.replace(at, What.size(), With);
    return S;
}

void CfgShowMessage(const QString& Text)
{
    MessageBox(Text, Application() ? Application()->Title() : QString(), MB_OK);
}

// The governed controls of a combo tracker; its Tag holds this list's handle.
class TGovernedControls : public QObject
{
public:
    // The frame passed as Owner deletes this object, so the handle in the tracker's Tag stays
    // meaningful as long as the frame lives. The entries are QPointers and turn null when a
    // control is destroyed first.
    explicit TGovernedControls(QObject* Owner) : QObject(Owner) {}
    QList<QPointer<TControl>> Controls;
};

} // namespace

void SetDefShowChartViewDialog(const TShowChartViewFunc& Func)
{
    ChartViewHook() = Func;
}

TShowChartViewFunc GetDefShowChartViewDialog()
{
    return ChartViewHook();
}

namespace KV61E5P {
const QRegularExpression& DigitsRegEx()
{
    return cCfgDigits;
}
const QRegularExpression& DIOptionsRegEx()
{
    return cCfgDIOptions;
}

QList<QPointer<TControl>> GovernedControls(const TControl* Tracker)
{
    // The cast rejects a Tag that leads to another kind of object. A null tracker or a foreign Tag
    // gives an empty list, and the caller gets a copy, so changing it does not alter the tracker's
    // list.
    auto* list = Tracker ? dynamic_cast<TGovernedControls*>(ObjectFromHandle(TObjectHandle(Tracker->Tag()))) : nullptr;
    return list ? list->Controls : QList<QPointer<TControl>>();
}

TMBReg* ZNZNumberReg(const TControl* NumberEdit)
{
    // RegUpdateEventProc stores the letter's handle in the Tag of the number edit; here the way is
    // walked back, from the edit to the letter and by RegName to the register. Null comes back as
    // soon as one link is absent.
    auto* spin = qobject_cast<const TKVSpinEdit*>(NumberEdit);
    auto* letter = spin ? dynamic_cast<TMBLetter*>(ObjectFromHandle(TObjectHandle(spin->Tag()))) : nullptr;
    return letter ? letter->Regs()->GetItemByName(spin->RegName()) : nullptr;
}
} // namespace KV61E5P

// ---------------------------------------------------------------------------------------------------

TfrmKV61_E5P_Cfg_DI3::TfrmKV61_E5P_Cfg_DI3(QObject* AOwner, TdmKV61_E5P_Config* AConfig)
    : TFrame(AOwner), dmConfig(AConfig), GrpList(&TGroupBox::staticMetaObject), BtnList(&TButton::staticMetaObject)
{
    // These are starting values for a frame made on its own: groups go onto the frame itself and
    // dialogs are built by CreateGroupFrame. CreateGroupFrameOfClass overwrites the name and the
    // builder afterwards.
    SetName(QStringLiteral("frmKV61_E5P_Cfg_DI3"));
    SetBounds(0, 0, 735, 347);
    Font()->SetName(QStringLiteral("Tahoma"));
    Font()->SetHeight(-13);
    DBAutoFill = new TDBMBRegsAutoFill(this);
    DBAutoFill->SetName(QStringLiteral("DBAutoFill"));
    DBAutoFill->SetChanelID(-1);
    DBAutoFill->SetChanelIDMask(QStringLiteral("%d"));
    FGroupParent = this;
    GroupFrameBuilder = CreateGroupFrame;
}

TfrmKV61_E5P_Cfg_DI3::~TfrmKV61_E5P_Cfg_DI3()
{
    // The child module is owned by this frame's owner, not by the frame, so it would outlive the
    // frame if it were not deleted here. If the owner deleted it first, the QPointer is null and
    // the delete does nothing.
    delete ChildConfig.data();
    TdmKV61_E5P_ConfigUnit::FreeDataModule();
}

void TfrmKV61_E5P_Cfg_DI3::Init()
{
    // DBLetter must be set before this call, because the auto-fill takes it over here. The
    // alignment is reset afterwards since CreateGroupFrameOfClass has set alClient before calling
    // Init.
    DBAutoFill->SetMBLetter(DBLetter);
    KV61::InitAutoFillObjects(dmConfig ? dmConfig->Info() : nullptr, DBAutoFill, DBLetter, 0, false);
    SetAlign(alNone);
    SetBounds(0, 0, 1024, FrameHeight());
}

void TfrmKV61_E5P_Cfg_DI3::ReadAllRegs(QObject*)
{
    if (DBLetter) DBLetter->ReadAllRegs();
}

// ---------------------------------------------------------------------------------------------------
// Masks and captions

QString TfrmKV61_E5P_Cfg_DI3::ApplyChannel(const QString& Mask, bool Translate) const
{
    // With Source "A", Target "2" and Level "1", the mask "$S!_$L_I" becomes "A2_1_I". Translation
    // touches the Source part alone. Without a Target the channel replaces "!" and "$L" and "$S"
    // stay as they are; channel 0 returns the mask untouched.
    if (!FPageNameRec.Target.isEmpty()) {
        QString source = FPageNameRec.Source;
        if (Translate && dmConfig && dmConfig->Info()) source = dmConfig->Info()->GetLangTranslation(source);
        QString s = CfgReplaceFirst(Mask, QStringLiteral("!"), FPageNameRec.Target);
        s = CfgReplaceFirst(s, QStringLiteral("$L"), FPageNameRec.Level);
        return CfgReplaceFirst(s, QStringLiteral("$S"), source);
    }
    if (FChannel > 0) return CfgReplaceFirst(Mask, QStringLiteral("!"), QString::number(FChannel));
    return Mask;
}

QString TfrmKV61_E5P_Cfg_DI3::GetLangCaption(const KV61::TLangRec& LangRec, bool Translate) const
{
    // The comparison is exact, so a language other than these three gives an empty caption.
    // English switches the translation off, which leaves the Source part in its original form.
    QString text;
    if (FLang == u"Ru")
        text = LangRec.Ru;
    else if (FLang == u"Ua")
        text = LangRec.Ua;
    else if (FLang == u"En") {
        text = LangRec.En;
        Translate = false;
    }
    return ApplyChannel(text, Translate);
}

// ---------------------------------------------------------------------------------------------------
// Groups

void TfrmKV61_E5P_Cfg_DI3::CreateGroups(int MinMaxID, int AButtonID, const TNotifyEvent& OnControlChange,
                                        const QString& Lang, bool Access)
{
    // Zero is the result for "no groups", so nothing of the previous build is reset in that case.
    if (MinMaxID == 0) return;
    fComboTracker = nullptr;
    auto* governed = new TGovernedControls(this);
    // CtlList is a raw pointer into this vector's elements. The list sits behind a unique_ptr, so
    // it keeps its address when the vector grows, and lists of earlier builds stay alive with the
    // frame.
    CtlObjList.emplace_back(std::make_unique<QList<QPointer<TControl>>>());
    CtlList = CtlObjList.back().get();
    FOnControlChange = OnControlChange;
    FLang = Lang.left(4);
    FAccess = Access;
    CreateGroupsForCustomParent(MinMaxID, AButtonID, this);
    // The copy has to follow the build, because CtlList is filled while the groups are made. The
    // Tag is set last and needs a tracker: without one, no control leads to the list.
    governed->Controls = *CtlList;
    if (fComboTracker) fComboTracker->SetTag(std::intptr_t(ObjectHandle(governed)));
}

void TfrmKV61_E5P_Cfg_DI3::CreateGroupsForCustomParent(int MinMaxID, int AButtonID, TWinControl* Parent)
{
    if (!dmConfig) return;
    dmConfig->SetButtonID(AButtonID);
    fButtonIDs.clear();
    FGroupParent = Parent;
    // A MinMaxID of 0x00050002 runs over groups 2 to 5. The mask after the shift keeps a last ID
    // of 0x8000 or more from turning negative.
    const int first = MinMaxID & 0xFFFF, last = (MinMaxID >> 16) & 0xFFFF;
    for (int groupID = first; groupID <= last; ++groupID) {
        if (dmConfig->AcceptFilterEx(groupID, false) <= 0) continue;
        AGroup = nullptr;
        RegNameArray.clear();
        CaptionArray.clear();
        IDList.clear();
        // A model that keeps the channel sets lets a rule from one group act on a register of the
        // same name in a later group, since SetControlsDisabledProp goes through the whole set
        // again for each group.
        if (ClearChannelSetsPerGroup()) RegNameDisChs.clear();
        BoundsDic.clear();
        // Rows are gathered first and controls made afterwards, so the box takes its position,
        // font and caption from the last accepted row of the group. If no row yields a register
        // name, no box is made.
        dmConfig->EnumRecords([this, AButtonID](TDataSet*) { HandleGroupRow(AButtonID); });
        if (RegNameArray.isEmpty()) continue;
        CreateGroupsByRecords();
        if (!AGroup) continue;
        // The box starts with a provisional height of 300 and is fitted here, once its controls
        // exist. The minimum is applied second, so that the fit cannot undercut it.
        KV61::SetAutoHeightForParent(AGroup, InfoRec.PosRec.FMargin);
        if (AGroup->ClientHeight() < InfoRec.MinHeight) AGroup->SetClientHeight(InfoRec.MinHeight);
    }
    // Button ID 0 stands for the page itself; a build for a particular button shows that button's
    // items and adds no further buttons. The IDs were gathered over all groups of the range.
    if (AButtonID == 0) CreateGroupButtons();
    for (const auto& keeper : fCaptionKeepers) {
        TControl* c = keeper.first;
        if (!c) continue;
        // Naming a control shows the name on its label; a combo box takes its caption (the register's or
        // its bit's) again from its register's type.
        auto* combo = qobject_cast<TKVRegComboBox*>(c);
        TMBReg* reg = combo && DBLetter ? DBLetter->Regs()->GetItemByName(combo->RegName()) : nullptr;
        if (reg && GetObjPropString(c, QStringLiteral("RegCaption.Caption")) == combo->RegName())
            combo->SetRegTypeInfo(*reg);
        keeper.second(c);
    }
}

void TfrmKV61_E5P_Cfg_DI3::HandleGroupRow(int AButtonID)
{
    TDataSet* rows = dmConfig->GroupQuery();
    const int buttonID = rows->FieldByName(QStringLiteral("ButtonID"))->AsInteger();
    // Rows of other buttons bring no controls here. In a page build their IDs are noted once,
    // unless hidden, and sorted so that the buttons are made in ascending order whatever the row
    // order. Returning before FillRec keeps InfoRec and ItemRec on the last row that belongs to
    // this build.
    if (buttonID != AButtonID) {
        if (AButtonID == 0 && buttonID > 0 && !fButtonIDs.contains(buttonID) &&
            !dmConfig->FindButtonInHiddenSet(buttonID)) {
            fButtonIDs.append(buttonID);
            std::sort(fButtonIDs.begin(), fButtonIDs.end());
        }
        return;
    }
    InfoRec.FillRec(rows);
    ItemRec.FillRec(rows);
    const int before = int(RegNameArray.size());
    FillRegNameArray();
    TSmallBound bound;
    // One item can add several names, and the bounds are keyed by their index. With 3 names
    // present and 2 added, keys 3 and 4 are set: key 3 carries the item's own top, key 4 gets -1
    // so that the top is not used twice.
    if (RegNameArray.size() > before && ItemRec.UseBound(bound)) {
        for (int i = before; i < RegNameArray.size(); ++i) {
            BoundsDic[i] = bound;
            bound.FTop = -1;
        }
    }
}

QString TfrmKV61_E5P_Cfg_DI3::GetExpandedStr() const
{
    // A negative bit number means the item has no bits, and the callers read the empty result that
    // way. The trailing comma is cut because FillRegNameArray splits the string on commas, where
    // it would yield an empty number.
    if (ItemRec.BitNumber < 0) return {};
    QString bits = QString::number(ItemRec.BitNumber);
    if (!ItemRec.BitNums.isEmpty()) bits += u',' + KV61::ExpandStringAsIntArray(ItemRec.BitNums);
    return KV61::DeleteLastChar(bits, u',');
}

void TfrmKV61_E5P_Cfg_DI3::FillRegNameArray()
{
    // The auto-fill list holds the names of one item at a time, while RegNameArray grows over the
    // whole group. Without the clearing, names of earlier items would be filled again.
    DBAutoFill->RegNameList()->Clear();
    const QString mask = ItemRec.RegName;
    if (mask.startsWith(u'#')) {
        // The custom list is searched with the leading "#" and then without it. An item whose list
        // is not found adds nothing and raises no error.
        TQueryList* entry = FCustomRegList ? FCustomRegList->GetItemList(mask) : nullptr;
        if (!entry && FCustomRegList) entry = FCustomRegList->GetItemList(mask.mid(1));
        if (!entry) return;
        TStringList names;
        entry->ReplaceTokens(names, true);
        // Captions are kept beside their names: the items before this one have none of their own.
        while (CaptionArray.size() < RegNameArray.size())
            CaptionArray.append(QString());
        // The padding above has to run before this loop. With 2 names present it brings
        // CaptionArray to 2, so the first caption gets index 2, the index of the first name added
        // here. Names beginning with "@" mark sections such as "@Captions", not registers.
        for (int i = 0; i < names.Count(); ++i) {
            if (names.Strings(i).startsWith(u'@') || names.Strings(i).isEmpty()) continue;
            const QString name = ApplyChannel(names.Strings(i));
            DBAutoFill->RegNameList()->Add(name);
            RegNameArray.append(name);
        }
        DBAutoFill->FillRegs();
        if (TStrings* captions = entry->GetItemStrings(QStringLiteral("@Captions"))) {
            TStringList texts;
            if (auto* list = dynamic_cast<TQueryList*>(captions))
                list->ReplaceTokens(texts, true);
            else
                texts.Assign(*captions);
            for (int i = 0; i < texts.Count(); ++i)
                CaptionArray.append(ApplyChannel(texts.Strings(i)));
        }
        return;
    }
    const QString name = ApplyChannel(mask);
    const bool numbered = name.contains(u'%');
    // A register unknown to the configuration drops the item quietly. One that is known there but
    // absent from the letter makes CheckRegName throw, so the two cases must not be confused.
    if (!numbered && !dmConfig->RegNameExists(name)) return;
    const QString bits = GetExpandedStr();
    if (!numbered) {
        DBAutoFill->RegNameList()->Add(name);
        // The fill comes before CheckRegName, which looks the register up in DBLetter and throws
        // when it is not there.
        DBAutoFill->FillRegs();
        KV61::TryAddSpecialChannels(ItemRec, RegNameDisChs);
        CheckRegName(name, !bits.isEmpty());
        // Bits become part of a single entry, for example "Name[2,4,5]", from which the builder
        // makes a control per bit. Such an entry gets no dialog ID; IDList is keyed by the plain
        // register name.
        if (!bits.isEmpty()) {
            RegNameArray.append(name + u'[' + bits + u']');
        } else {
            RegNameArray.append(name);
            if (ItemRec.UseDialog) IDList.insert(name, ItemRec.ID);
        }
        return;
    }
    if (bits.isEmpty())
        throw Exception(QStringLiteral("Provide Channel number instead of %% in ") + name);
    // With "%" in the name the bit numbers serve as channel numbers: "DI%_Options" with "4,5"
    // gives the entries "DI4_Options" and "DI5_Options". A number whose register does not exist is
    // passed over, so gaps in the numbering are allowed.
    for (const QString& number : bits.split(u',')) {
        const QString each = QString(name).replace(u'%', number);
        if (!dmConfig->RegNameExists(each)) continue;
        DBAutoFill->RegNameList()->Add(each);
        RegNameArray.append(each);
        if (ItemRec.UseDialog) IDList.insert(each, ItemRec.ID);
    }
    DBAutoFill->FillRegs();
}

void TfrmKV61_E5P_Cfg_DI3::CheckRegName(const QString& Name, bool HasBits)
{
    TMBReg* reg = DBLetter ? DBLetter->Regs()->GetItemByName(Name) : nullptr;
    if (!reg) throw Exception(QStringLiteral("RegName not found: ") + Name);
    AssignCorrectFormat(reg);
    // The list comes from outside the frame and may already hold the register, hence the search
    // before adding.
    if (HasBits && InfoRec.HiFirst && FHiFirstList && FHiFirstList->IndexOf(reg->Name()) < 0)
        FHiFirstList->Add(reg->Name());
}

void TfrmKV61_E5P_Cfg_DI3::AssignCorrectFormat(TMBReg* Reg)
{
    // The node is found in three steps: group name, item ID, then the Source part of the page
    // name. If a step finds nothing, the register keeps its format.
    if (!FHandleObjProc || !FHandle_QList) return;
    TQueryList* group = FHandle_QList->GetItemList(InfoRec.GrpName);
    TQueryList* item = group ? group->GetItemList(QString::number(ItemRec.ID)) : nullptr;
    TQueryList* node = item ? item->GetItemList(FPageNameRec.Source) : nullptr;
    if (node) FHandleObjProc(node, Reg);
}

void TfrmKV61_E5P_Cfg_DI3::CreateGroupForControls()
{
    if (AGroup) return;
    // The position is copied so that InfoRec stays as read: CreateGroupsByRecords still takes the
    // top, width and height of the controls from it, while the G fields describe the box.
    KV61::TGroupPosRec pos = InfoRec.PosRec;
    pos.GWidth = InfoRec.GrpWidth;
    pos.GFontSize = InfoRec.GrpFontSize;
    pos.GHeight = 300;
    AGroup = GrpList.AddWinControl(pos, GetLangCaption(InfoRec.LangRec, true), FGroupParent, TLongRec{}, true);
}

void TfrmKV61_E5P_Cfg_DI3::CreateGroupsByRecords()
{
    if (RegNameArray.isEmpty()) return;
    CreateGroupForControls();
    if (!AGroup) return;
    KV61::TControlList controls;
    // The builder asks by entry index. False means that the item has no bounds of its own; find is
    // used so that asking does not insert an empty bound.
    auto bounds = [this](int Key, TSmallBound& Bound) {
        const auto it = BoundsDic.find(Key);
        if (it == BoundsDic.end()) return false;
        Bound = it->second;
        return true;
    };
    KV61::TRegUpdateFunc regUpdate;
    if (UsesRegUpdateProc()) regUpdate = [this](TMBReg* Reg) { RegUpdateProc(Reg); };
    // The builder keeps a bit list until the next one: a name without its own list says so with an empty
    // one, else a number item after a bit item would get one control per bit of that item.
    QStringList names = RegNameArray;
    for (QString& name : names)
        if (!name.contains(u']')) name += QStringLiteral("[]");
    KV61::CreateKVControlsWithBounds(controls, AGroup, names, DBAutoFill, DBLetter, FAccess,
                                     InfoRec.PosRec.FTop, InfoRec.CMargin, InfoRec.PosRec.FWidth,
                                     InfoRec.PosRec.FHeight, InfoRec.CSpace, InfoRec.HiFirst ? 1 : 0, bounds,
                                     regUpdate);
    // The property is looked up first because setProperty on a class without it would merely
    // create a dynamic property that nothing calls. Frames made by CreateGroupFrameOfClass pass an
    // empty event and skip this step.
    if (FOnControlChange.Assigned())
        for (TControl* c : controls)
            if (c->metaObject()->indexOfProperty("OnChange") >= 0)
                c->setProperty("OnChange", QVariant::fromValue(FOnControlChange));
    bool found = false;
    RegUpdateEventProc(AGroup, found);
    KV61::SetDefKeyDownEventsToChildren(AGroup);
    ApplyFontSizes(controls);
    AddButons_From_IDList(controls);
    SetControlsDisabledProp(controls);
    const bool multiLevel = dmConfig && dmConfig->MultiLevelTree();
    // Groups made after the tracker's join as whole boxes, while the tracker's own group adds its
    // writable controls one by one. With the tracker in group 2 of 1 to 4, group 1 stays out and
    // groups 3 and 4 join as boxes.
    if (!found && fComboTracker && !multiLevel && CtlList) CtlList->append(AGroup.data());
}

void TfrmKV61_E5P_Cfg_DI3::ApplyFontSizes(const KV61::TControlList& Controls)
{
    const QList<int> entries = EntryIndexes(Controls);
    for (int n = 0; n < Controls.size(); ++n) {
        TControl* c = Controls[n];
        const int i = entries[n];
        if (InfoRec.PosRec.FontSize > 0) SetObjPropInt(c, QStringLiteral("Font.Size"), InfoRec.PosRec.FontSize);
        if (InfoRec.CapFontSize > 0) SetObjPropInt(c, QStringLiteral("RegCaption.Font.Size"), InfoRec.CapFontSize);
        // A control captions itself again from its register whenever a type or value arrives: the page's
        // caption (the explicit one, else the register's with the page's masks) is put back each time.
        const QString fixed = i >= 0 && i < CaptionArray.size() ? CaptionArray[i] : QString();
        // The caption text is captured by value because the function outlives this loop: it is
        // kept in the control's event and in fCaptionKeepers. It also uses the frame through this.
        // Once the masks are replaced, a further run finds nothing to change, so repeated calls do
        // no harm.
        const auto applyCaption = [this, fixed](QObject* Control) {
            const QString shown = GetObjPropString(Control, QStringLiteral("RegCaption.Caption"));
            const QString caption = fixed.isEmpty() ? ApplyChannel(shown) : fixed;
            if (caption != shown) SetObjPropString(Control, QStringLiteral("RegCaption.Caption"), caption);
        };
        applyCaption(c);
        const TMBRegEvent keepCaption = [applyCaption](QObject* Sender, const TMBReg&) { applyCaption(Sender); };
        if (auto* spin = qobject_cast<TKVSpinEdit*>(c))
            spin->OnRegTypeInfo = keepCaption;
        else if (auto* combo = qobject_cast<TKVRegComboBox*>(c))
            combo->OnRegTypeInfo = keepCaption;
        // The fill names its controls again when later items add registers, and a combo box learns its
        // caption back only from a new type: all captions are put back once the groups stand.
        fCaptionKeepers.append({QPointer<TControl>(c), applyCaption});
        auto* edit = qobject_cast<TKVEdit*>(c);
        if (edit) edit->OnRegTypeInfo = keepCaption;
        if (!edit) continue;
        const QString reg = edit->RegName();
        if (reg.compare(u"INFO_Station", Qt::CaseInsensitive) != 0 && reg.compare(u"INFO_Fider", Qt::CaseInsensitive) != 0)
            continue;
        // The encoding is read once, here, and captured, so a later change of the map's encoding
        // does not reach controls already made. Without a map the value is 0.
        TKV61_ModBusMap* map = dmConfig && dmConfig->Info() ? dmConfig->Info()->ModBusMap() : nullptr;
        const int encoding = map ? map->Encoding() : 0;
        edit->OnWrite = [encoding](QObject* Sender, const TMBReg& Reg, bool& IsChange) {
            return Tfrm61_DBTreePage::GetWriteInfoBytes(Sender, &Reg, IsChange, encoding);
        };
    }
}

void TfrmKV61_E5P_Cfg_DI3::SetControlsDisabledProp(const KV61::TControlList& Controls)
{
    // FChannel is the position tested in the Hidden and Disabled sets, so a larger channel must
    // leave before the first test.
    if (FChannel > 255) return;
    const QList<int> entries = EntryIndexes(Controls);
    for (auto it = RegNameDisChs.cbegin(); it != RegNameDisChs.cend(); ++it) {
        // The keys are masks and need the page's parts or channel before they can be compared with
        // the entries. The comparison covers the whole entry, including a bit list in brackets.
        const int index = int(RegNameArray.indexOf(ApplyChannel(it.key())));
        if (index < 0) continue;
        for (int i = 0; i < Controls.size(); ++i) {
            if (entries[i] != index) continue;
            // Hiding takes precedence: a control whose channel is in both sets is made invisible
            // and its enabled state is left alone.
            if (it.value().Hidden.test(FChannel))
                Controls[i]->SetVisible(false);
            else if (it.value().Disabled.test(FChannel))
                Controls[i]->SetEnabled(false);
        }
    }
}

QList<int> TfrmKV61_E5P_Cfg_DI3::EntryIndexes(const KV61::TControlList& Controls) const
{
    // The controls come in the order of the entries, one or more (a bit list) per entry.
    QList<int> entries;
    // The position moves forward and stays put after a match, so the controls of one bit list
    // share an entry: entries "A[0,1]" and "B" with controls A, A, B give 0, 0, 1. A register that
    // is not found runs the position to the end, and the controls after it get -1 as well.
    int entry = 0;
    for (TControl* c : Controls) {
        const QString reg = c->property("RegName").toString();
        while (entry < RegNameArray.size() &&
               RegNameArray[entry].section(u'[', 0, 0).compare(reg, Qt::CaseInsensitive) != 0)
            ++entry;
        entries.append(entry < RegNameArray.size() ? entry : -1);
    }
    return entries;
}

// ---------------------------------------------------------------------------------------------------
// ZNZ registers and the combo tracker

void TfrmKV61_E5P_Cfg_DI3::RegUpdateProc(TMBReg* Reg)
{
    if (!Reg || !dmConfig) return;
    const QString name = Reg->Name();
    // The type name is set before the control exists, so the control is made for the new type. The
    // number pattern is tried first and wins if both match.
    if (dmConfig->ZNZ_RegEx_Num && dmConfig->ZNZ_RegEx_Num->match(name).hasMatch())
        Reg->SetTypeName(dmConfig->ZNZ_Num_Type_Name);
    else if (dmConfig->ZNZ_RegEx_List && dmConfig->ZNZ_RegEx_List->match(name).hasMatch())
        Reg->SetTypeName(dmConfig->ZNZ_List_Type_Name);
}

bool TfrmKV61_E5P_Cfg_DI3::IsTrackerCombo(TControl* Control) const
{
    auto* combo = qobject_cast<TKVRegComboBox*>(Control);
    if (!combo || combo->GetRegBitNumber() != 4) return false;
    const QRegularExpressionMatch options = cCfgDIOptions.match(combo->RegName());
    if (!options.hasMatch()) return false;
    // The digits are searched in the matched part, not in the whole name, so digits further ahead
    // do not count. "DI5_Options" gives 5 and is accepted; "DI12_Options" gives 12 and is refused.
    const QRegularExpressionMatch number = cCfgDigits.match(options.captured());
    const int n = number.hasMatch() ? number.captured().toInt() : -1;
    return n >= 4 && n <= 6;
}

void TfrmKV61_E5P_Cfg_DI3::JoinGovernedList(TWinControl* Group, TControl* Except)
{
    if (!CtlList || !Group) return;
    // Direct children are enough, as the controls are placed straight into the box. The IMBWrite
    // test leaves out children that cannot write a register, such as plain labels.
    for (QObject* child : Group->children()) {
        auto* c = qobject_cast<TControl*>(child);
        if (c && c != Except && qobject_cast<IMBWrite*>(c)) CtlList->append(c);
    }
}

void TfrmKV61_E5P_Cfg_DI3::RegUpdateEventProc(TWinControl* Group, bool& Found)
{
    Found = false;
    if (!Group) return;
    TKVComboBox* listCombo = nullptr;
    TKVSpinEdit* numberEdit = nullptr;
    TControl* tracker = nullptr;
    for (QObject* child : Group->children()) {
        auto* c = qobject_cast<TControl*>(child);
        if (!c) continue;
        auto* combo = qobject_cast<TKVComboBox*>(c);
        if (combo && dmConfig && dmConfig->ZNZ_RegEx_List && dmConfig->ZNZ_RegEx_List->match(combo->RegName()).hasMatch())
            listCombo = combo;
        else if (!Found && IsTrackerCombo(c)) {
            tracker = c;
            fComboTracker = c;
            Found = true;
        }
        auto* spin = qobject_cast<TKVSpinEdit*>(c);
        if (spin && dmConfig && dmConfig->ZNZ_RegEx_Num && dmConfig->ZNZ_RegEx_Num->match(spin->RegName()).hasMatch())
            numberEdit = spin;
        // The test runs after each child, so combo and edit may come in either order. The Tag of
        // the edit must still be 0, which ties a pair once; a second edit in the same box is then
        // joined to the combo seen last.
        if (listCombo && numberEdit && numberEdit->Tag() == 0) {
            listCombo->SetTag(std::intptr_t(ObjectHandle(numberEdit)));
            numberEdit->SetTag(std::intptr_t(ObjectHandle(DBLetter.data())));
        }
    }
    if (Found) JoinGovernedList(Group, tracker);
}

// ---------------------------------------------------------------------------------------------------
// Dialog buttons beside the items and the characteristic hint

void TfrmKV61_E5P_Cfg_DI3::AddButons_From_IDList(const KV61::TControlList& Controls)
{
    for (TControl* c : Controls) {
        auto* autoFill = qobject_cast<IMBAutoFill*>(c);
        if (!autoFill) continue;
        // A control gets a button when its register names match a key of IDList exactly. The other
        // controls of the group keep their place and Tag.
        const auto id = IDList.constFind(autoFill->MBRegNames());
        if (id == IDList.cend()) continue;
        TDataSet* row = dmConfig->InitDlgDataSet(id.value(), InfoRec.GrpName, -1);
        if (!row) continue;
        KV61::TItemDlgLinkRec dlg;
        dlg.FillRec(row);
        auto* button = new TSpeedButton(this);
        button->SetName(KV61::NewInstanceName(button, 1, QStringLiteral("%s%d")));
        button->SetParent(c->Parent());
        button->SetHint(dlg.Ru);
        button->SetShowHint(true);
        TGraphic glyph;
        if (KV61::AssignBitmapFromResource(&glyph, dlg.ImgName))
            button->SetGlyph(glyph.Image);
        else
            button->SetCaption(QStringLiteral("***"));
        // The font size is set before the width, because a width of 0 in the row is replaced by
        // the hint text measured in this font plus 6.
        if (dlg.FontSize > 0) button->Font()->SetSize(dlg.FontSize);
        const int width = dlg.FWidth != 0 ? dlg.FWidth : KV61::GetTextWidth(dlg.Ru, button->Font()) + 6;
        button->SetWidth(width);
        if (dlg.FHeight > 0) button->SetHeight(dlg.FHeight);
        // The control gives up room on its left so that the pair ends where the control ended. At
        // left 200 and width 80, with a button width of 20 and a gap of 5, the control moves to
        // 175 and the button spans 260 to 280.
        c->SetLeft(c->Left() - (dlg.FWidth + dlg.FLeft));
        button->SetLeft(c->Left() + c->Width() + dlg.FLeft);
        button->SetTop(c->Top() + dlg.FTop);
        // The two Tags point at each other: the button's actions find the control to read, and the
        // hint code finds the button from the control. Using either Tag for something else breaks
        // that path.
        button->SetTag(std::intptr_t(ObjectHandle(c)));
        c->SetTag(std::intptr_t(ObjectHandle(button)));
        if (FEventList) FEventList->AddEvent(TNotifyEvent(this, &TfrmKV61_E5P_Cfg_DI3::Set_Char_Type_Hint), c);
        if (cCfgDialogActions.contains(dlg.ProcName))
            SetCustomEventByName(button, QStringLiteral("OnClick"), dlg.ProcName, this);
    }
}

bool TfrmKV61_E5P_Cfg_DI3::LiesOnTreePage() const
{
    // Parents are searched first, then owners, since a frame can belong to a tree page without
    // lying inside it as a widget.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<Tfrm61_DBTreePage*>(w)) return true;
    return KV61::FirstOwnerOfClass(const_cast<TfrmKV61_E5P_Cfg_DI3*>(this), &Tfrm61_DBTreePage::staticMetaObject);
}

void TfrmKV61_E5P_Cfg_DI3::Set_Char_Type_Hint(QObject* Control)
{
    auto* c = qobject_cast<TControl*>(Control);
    if (!c || !LiesOnTreePage()) return;
    Set_Char_Type_Hint_Value(c);
    auto* combo = qobject_cast<TComboBox*>(c);
    if (!combo) return;
    const TNotifyEvent kept = combo->OnChange();
    // The property marks a combo already chained; without it each further call would wrap the
    // handler once more. A combo that has no handler yet is not marked, so a later call can still
    // chain it.
    if (!kept.Assigned() || c->property("CharHintChained").toBool()) return;
    // The combo's own handler runs first, then the hint follows the new value.
    QPointer<TControl> guarded(c);
    combo->SetOnChange(TNotifyEvent(std::function<void(QObject*)>([this, kept, guarded](QObject* Sender) {
        kept(Sender);
        // The kept handler runs first and may destroy the control, so the pointer is tested again
        // before use.
        if (guarded) Set_Char_Type_Hint_Value(guarded);
    })));
    c->setProperty("CharHintChained", true);
}

void TfrmKV61_E5P_Cfg_DI3::Set_Char_Type_Hint_Value(TControl* Control)
{
    auto* writer = qobject_cast<IMBWrite*>(Control);
    auto* button = qobject_cast<TControl*>(ObjectFromHandle(TObjectHandle(Control->Tag())));
    if (!writer || !button || !dmConfig) return;
    // The register counts from 0 and the titles from 1, so value 0 asks for title 1; MTZ_Char_Proc
    // shifts by the same amount. A negative value leaves the present hint in place.
    const auto value = std::int32_t(writer->GetRegValue());
    if (value < 0) return;
    button->SetHint(dmConfig->GetExprTitle(QStringLiteral("Char"), value + 1, FLang));
}

double TfrmKV61_E5P_Cfg_DI3::StageValue(const QString& Letter) const
{
    if (!FCont) return -1;
    // Source "A", Target "2", Level "1" and letter "I" look for the component "A2_1_I_Work".
    // Without a container from SetRegsContainer the result is -1, which MTZ_Char_Proc treats as a
    // missing setting.
    const QString name = FPageNameRec.Source + FPageNameRec.Target + u'_' + FPageNameRec.Level + u'_' + Letter +
                         QStringLiteral("_Work");
    auto* spin = qobject_cast<TJvSpinEdit*>(FCont->FindFirstComp(name));
    return spin ? spin->Value() : -1;
}

void TfrmKV61_E5P_Cfg_DI3::MTZ_Char_Proc(QObject* Sender)
{
    auto* button = qobject_cast<TControl*>(Sender);
    auto* control = button ? ObjectFromHandle(TObjectHandle(button->Tag())) : nullptr;
    auto* writer = control ? qobject_cast<IMBWrite*>(control) : nullptr;
    if (!writer) return;
    const int chartID = int(std::int32_t(writer->GetRegValue())) + 1;
    const double current = StageValue(QStringLiteral("I"));
    const double time = StageValue(QStringLiteral("T"));
    const TShowChartViewFunc show = GetDefShowChartViewDialog();
    // A setting of 0 passes this test; the negative result of StageValue or an empty hook ends in
    // the message. With a current of 10 the chart gets 8 as its pre-fault current.
    if (current < 0 || time < 0 || !show) {
        CfgShowMessage(cCfgFailedChart);
        return;
    }
    const QString device = dmConfig && dmConfig->Info() ? dmConfig->Info()->DeviceName() : QString();
    show(device, chartID, current, time, 0.8 * current, QStringLiteral("Характеристика"), FLang, dmConfig);
}

void TfrmKV61_E5P_Cfg_DI3::Run_APV_Proc(QObject*)
{
    CfgShowMessage(QStringLiteral("Run_APV_Proc"));
}

// ---------------------------------------------------------------------------------------------------
// Group buttons

void TfrmKV61_E5P_Cfg_DI3::CreateGroupButtons()
{
    for (int i = 0; i < fButtonIDs.size(); ++i) {
        TLongRec shift{};
        // The first button alone is shifted, by the largest Hi value the group boxes reached, so
        // this must run after all groups are made.
        if (i == 0) shift.Hi = GrpList.MaxPosValues().Hi;
        CreateGroupButton(fButtonIDs[i], shift);
    }
}

void TfrmKV61_E5P_Cfg_DI3::CreateGroupButton(int ButtonID, TLongRec Shift)
{
    // dmConfig is not tested here because CreateGroupsForCustomParent returns early without it.
    TDataSet* row = dmConfig->InitButtonDataSet(ButtonID);
    if (!row) return;
    KV61::TButtonItemRec rec;
    rec.FillRec(row);
    TWinControl* button = BtnList.AddWinControl(rec.PosRec, GetLangCaption(rec.LangRec, false), this, Shift, true);
    auto* b = qobject_cast<TButton*>(button);
    if (!b) return;
    b->SetName(QStringLiteral("btnGroup") + QString::number(ButtonID));
    // This Tag holds the plain button ID, not an object handle as on the dialog buttons;
    // ShowButtonDialog reads it back to choose the groups.
    b->SetTag(ButtonID);
    b->SetOnClick(TNotifyEvent(this, &TfrmKV61_E5P_Cfg_DI3::ShowButtonDialog));
}

void TfrmKV61_E5P_Cfg_DI3::ShowButtonDialog(QObject* Sender)
{
    auto* button = qobject_cast<TButton*>(Sender);
    if (!button || !dmConfig) return;
    // The child module is made on the first click and reused by later ones. Building a dialog sets
    // a button ID and filters on its module, so it works on this one and leaves dmConfig as the
    // page set it.
    if (!ChildConfig) {
        ChildConfig = NewChildConfig(Owner());
        ChildConfig->Init(dmConfig->Info());
        ChildConfig->SetKeyName(dmConfig->KeyName());
    }
    TCreateGroupRec rec;
    rec.AButtonID = int(button->Tag());
    rec.Lang = FLang;
    // The page's name is handed on so that the dialog's frame resolves to the same tab; the
    // builder takes the name of its own page only when this field is empty.
    rec.AFrameParentName = FrameParentName;
    rec.CustomRegList = FCustomRegList;
    rec.Access = FAccess;
    RunCustomGroup(rec, button->Caption());
}

TdmKV61_E5P_Config* TfrmKV61_E5P_Cfg_DI3::NewChildConfig(QObject* AOwner)
{
    return new TdmKV61_E5P_Config(AOwner);
}

void TfrmKV61_E5P_Cfg_DI3::RunCustomGroup(TCreateGroupRec& Rec, const QString& Caption)
{
    ShowCustomGroup(GroupFrameBuilder, ChildConfig, Rec, {}, Caption);
}

// ---------------------------------------------------------------------------------------------------

void CreateGroupFrameOfClass(TNewGroupFrameFunc NewFrame, const TCreateGroupFrameFunc& Builder,
                             TdmKV61_E5P_Config* AConfig, TWinControl* APage, TMBLetterAutoFill* ALetter,
                             TCreateGroupRec& AGroupRec, TStrings* AHiFirstList)
{
    if (!AConfig || !APage) return;
    // The record is also an output: the name filled in here and SpecialControl below remain in it
    // for the caller.
    if (AGroupRec.AFrameParentName.isEmpty()) AGroupRec.AFrameParentName = APage->Name();
    AGroupRec.SpecialControl = nullptr;
    KV61::TPageNameRec parts;
    QString filter = AGroupRec.AFrameParentName;
    // Only "$F" is replaced, so a First of "X" gives the filter "X_$S_$T_$L". When the name cannot
    // be split, the name itself is the filter and the parts are emptied, which makes ApplyChannel
    // use the channel.
    if (KV61::SplitPageName(AGroupRec.AFrameParentName, parts))
        filter = QStringLiteral("$F_$S_$T_$L").replace(QStringLiteral("$F"), parts.First);
    else
        parts = {};
    const int tab = AConfig->AcceptFilter(filter);
    if (tab == 0) return;
    AConfig->SetButtonID(AGroupRec.AButtonID);
    // HandleGroupRow asks the hidden set when it gathers buttons, which happens for button ID 0,
    // so the set is prepared for that case. The button ID is set before AcceptFilterEx delivers
    // the group range.
    if (AGroupRec.AButtonID == 0) AConfig->InitHiddenDataSet(parts.First, parts.Source, parts.Target, parts.Level);
    const int minMax = AConfig->AcceptFilterEx(0, true);
    if (minMax == 0) return;

    // The frame is made after the checks, so a page without a tab or groups is left as it was.
    TfrmKV61_E5P_Cfg_DI3* frame = NewFrame(APage->Owner(), AConfig);
    frame->SetName(KV61::NewInstanceName(frame, (tab >> 16) & 0xFFFF, cCfgGroupFormat));
    frame->SetParent(APage);
    frame->SetAlign(alClient);
    frame->FrameParentName = AGroupRec.AFrameParentName;
    frame->DBLetter = ALetter;
    // The list in the record takes precedence over the argument.
    frame->FHiFirstList = AGroupRec.HiFirstList ? AGroupRec.HiFirstList : AHiFirstList;
    frame->FHandleObjProc = AGroupRec.HandleObjProc;
    frame->FHandle_QList = AGroupRec.Handle_QList;
    frame->FCustomRegList = AGroupRec.CustomRegList;
    frame->FEventList = AGroupRec.EventList;
    frame->Filter = filter;
    // The tab value holds two numbers: 0x00030002 gives channel 2, and its high word 3 went into
    // the frame's name above.
    frame->FChannel = std::uint16_t(tab & 0xFFFF);
    frame->FPageNameRec = parts;
    frame->GroupFrameBuilder = Builder;
    // The fields above must be set by now: Init uses DBLetter, and CreateGroups uses the channel,
    // the page parts and the lists.
    frame->Init();
    frame->CreateGroups(minMax, AGroupRec.AButtonID, TNotifyEvent(), AGroupRec.Lang, AGroupRec.Access);
    if (!AGroupRec.SpecialControl) AGroupRec.SpecialControl = frame->ComboTracker();
}

void CreateGroupFrame(TdmKV61_E5P_Config* AConfig, TWinControl* APage, TMBLetterAutoFill* ALetter,
                      TCreateGroupRec& AGroupRec, TStrings* AHiFirstList)
{
    // The function passes itself as the builder, so dialogs opened from the frame's buttons are
    // made of the same frame class.
    CreateGroupFrameOfClass(&NewGroupFrame<TfrmKV61_E5P_Cfg_DI3>, CreateGroupFrame, AConfig, APage, ALetter,
                            AGroupRec, AHiFirstList);
}
