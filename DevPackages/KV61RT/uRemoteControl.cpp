/*
 * Builds a page of control groups from a stored layout and turns clicks on it into requests to the
 * device. Init reads the settings, the relay and switch state blocks (fKL, fSW) and the layout,
 * which fills fRCA; a control's Tag holds its fRCA index plus one and so leads a click back to its
 * group. The click handlers go through SendCommand, which works on local data in emulation and
 * otherwise sends through RunRequest. Replies are handled later from the event loop by CommandDone
 * or ShowErrorMessage, and a relay or switch command is followed by a state read into fCluster.
 */
#include "uRemoteControl.h"

#include "ButtonGroup.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "FormStreaming.h"
#include "Format.h"
#include "ImgList.h"
#include "KV61RT/Dev/DB/Global.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/Forms/TextViewer.h"
#include "KV61RT/Lib/RegInfo/Cluster.h"
#include "KV61RT/Lib/RegInfo/RegInfoDesc.h"
#include "KV61RT/Lib/RegInfo/RegTypes.h"
#include "KV61RT/Lib/RegInfo/RegWithData.h"
#include "KV61RT/Lib/RegInfo/Structur.h"
#include "KV61RT/Lib/VclProcs.h"
#include "ModbusTransaction.h"
#include "QueryList.h"
#include "StdCtrls.h"
#include "TStrings.h"
#include "TypInfo.h"
#include "uDevModBusProxyExt.h"
#include "uKVImages.h"
#include "uProgSettings.h"
#include "uPropUtils.h"

#include <QRegularExpression>
#include <QTimer>
#include <QVariant>
#include <algorithm>
#include <cstdint>
#include <functional>

namespace KV61RT {

namespace uRemoteControl_impl {

// The page's form. The panel buttons change colour under the mouse.
const char* const RemContFormText = R"(object frmRemCont: TfrmRemCont
  Width = 420
  Height = 320
  object pnlLeft: TPanel
    Align = alLeft
    Width = 196
    BevelOuter = bvNone
    object gbxAckn: TGroupBox
      Align = alTop
      Height = 52
      Caption = 'Acknowledge'
      object btnAckn: TPanel
        Left = 8
        Top = 18
        Width = 180
        Height = 26
        Caption = 'Acknowledge'
        OnMouseEnter = PanelMouseEnter
        OnMouseLeave = PanelMouseLeave
      end
    end
    object gbxOsc: TGroupBox
      Align = alTop
      Height = 66
      Caption = #1057#1090#1072#1088#1090' '#1086#1089#1094#1080#1083#1083#1086#1075#1088#1072#1092#1072
      object lblDuration: TLabel
        Left = 8
        Top = 20
        Width = 46
        Caption = #1044#1083#1080#1090':'
      end
      object lbl_Oscil_Time: TLabel
        Left = 56
        Top = 20
        Caption = '1500 '#1084#1089
      end
      object lblStart: TLabel
        Left = 8
        Top = 42
        Width = 46
        Caption = #1047#1072#1087':'
      end
      object lblStartEnabled: TLabel
        Left = 56
        Top = 42
        Caption = #1056#1072#1079#1088#1077#1096#1077#1085
      end
      object btn_Oscil_Start: TPanel
        Left = 118
        Top = 22
        Width = 70
        Height = 30
        Caption = #1057#1090#1072#1088#1090
        OnMouseEnter = PanelMouseEnter
        OnMouseLeave = PanelMouseLeave
      end
    end
    object gbxSwitch: TGroupBox
      Align = alTop
      Height = 52
      Caption = 'Switch'
      object btgSwitch: TButtonGroup
        Left = 8
        Top = 18
        Width = 180
        Height = 28
        ButtonWidth = 90
        ButtonHeight = 28
        Items = <
          item
            Caption = 'Off'
          end
          item
            Caption = 'On'
          end>
      end
    end
    object gbxReset: TGroupBox
      Align = alTop
      Height = 52
      Caption = 'Reset'
      object btnReset: TPanel
        Left = 8
        Top = 18
        Width = 180
        Height = 26
        Caption = 'Reset'
        OnMouseEnter = PanelMouseEnter
        OnMouseLeave = PanelMouseLeave
      end
    end
  end
  object gbxKLCont: TGroupBox
    Left = 200
    Top = 0
    Width = 200
    Height = 200
    Caption = 'KLCont'
    object pnlGrid: TPanel
      Align = alClient
      BevelOuter = bvNone
    end
  end
  object Images: TImageList
  end
end
)";

// The form text names its controls by class, so the classes are registered before the constructor
// reads it. The static initialiser runs once, however many pages are made.
void RegisterRemContClasses()
{
    static const bool done = [] {
        RegisterClass<TPanel>();
        RegisterClass<TGroupBox>();
        RegisterClass<TLabel>();
        RegisterClass<TButtonGroup>();
        RegisterClass<TImageList>();
        return true;
    }();
    (void)done;
}

// Blanks around the number are tolerated; an empty or unreadable text gives Default and does not
// throw.
int ToIntDef(const QString& Text, int Default)
{
    bool ok = false;
    const int v = Text.trimmed().toInt(&ok);
    return ok ? v : Default;
}

// A native handler for a button group's clicks.
TGrpButtonEvent GrpButtonEvent(TfrmRemCont* Page, std::function<void(QObject*, int)> Handler)
{
    TGrpButtonEvent e;
    e.Data = Page;
    // args holds the sender and then the button index. QVariantList::value gives an empty variant
    // for a missing entry, so a short list yields a null sender or index 0.
    e.Code = TMethodCode::Native([Handler = std::move(Handler)](QObject*, const QVariantList& args) {
        Handler(args.value(0).value<QObject*>(), args.value(1).toInt());
        return QVariant();
    });
    return e;
}

TNotifyEvent NotifyEvent(TfrmRemCont* Page, std::function<void(QObject*)> Handler)
{
    TNotifyEvent e;
    e.Data = Page;
    e.Code = TMethodCode::Native([Handler = std::move(Handler)](QObject*, const QVariantList& args) {
        Handler(args.value(0).value<QObject*>());
        return QVariant();
    });
    return e;
}

} // namespace uRemoteControl_impl

TfrmRemCont::TfrmRemCont(QObject* AOwner) : TFrame(AOwner)
{
    using namespace uRemoteControl_impl;
    RegisterRemContClasses();
    ReadComponentFromText(this, QString::fromUtf8(RemContFormText));
    // The names below must match the form text: one that is missing or of another class leaves its
    // pointer null, so a rename there has to be repeated here.
    const auto find = [this](const char* Name) {
        return FindOwnedComponent(this, QString::fromLatin1(Name));
    };
    pnlLeft = qobject_cast<TPanel*>(find("pnlLeft"));
    gbxAckn = qobject_cast<TGroupBox*>(find("gbxAckn"));
    btnAckn = qobject_cast<TPanel*>(find("btnAckn"));
    gbxOsc = qobject_cast<TGroupBox*>(find("gbxOsc"));
    lblDuration = qobject_cast<TLabel*>(find("lblDuration"));
    lbl_Oscil_Time = qobject_cast<TLabel*>(find("lbl_Oscil_Time"));
    lblStart = qobject_cast<TLabel*>(find("lblStart"));
    lblStartEnabled = qobject_cast<TLabel*>(find("lblStartEnabled"));
    btn_Oscil_Start = qobject_cast<TPanel*>(find("btn_Oscil_Start"));
    gbxSwitch = qobject_cast<TGroupBox*>(find("gbxSwitch"));
    btgSwitch = qobject_cast<TButtonGroup*>(find("btgSwitch"));
    gbxReset = qobject_cast<TGroupBox*>(find("gbxReset"));
    btnReset = qobject_cast<TPanel*>(find("btnReset"));
    gbxKLCont = qobject_cast<TGroupBox*>(find("gbxKLCont"));
    pnlGrid = qobject_cast<TPanel*>(find("pnlGrid"));
    Images = qobject_cast<TImageList*>(find("Images"));
}

TfrmRemCont::~TfrmRemCont()
{
    // The state image goes back into the emulation data when the layout asked for it.
    Guarded([this] {
        // Wrapped in Guarded because an exception that leaves a destructor ends the program.
        // fSaveCluster is set by the layout entry @SaveCluster.
        if (fSaveCluster && fMap && fMap->Emul() && fCluster) fMap->SaveClusterDataToDevDB_Emul(fCluster);
    });
    fKLGrid.reset();
}

bool TfrmRemCont::Emul() const
{
    return fMap && fMap->Emul();
}

// The order matters. fMap comes first because the later steps read storage through it, FillRCA
// builds the table that InitGroups wires to the controls, and LoadCaptions comes last so that
// captions from the database go over those of the layout.
void TfrmRemCont::Init(TKV61RT_Dev_Map* Map)
{
    fMap = Map;
    if (!Map) throw Exception(QStringLiteral("TfrmRemCont.Init: no map"));
    fDevExt = Map->GetModBusProxyExt();
    SetAlign(alNone);
    LoadImages();

    // A stored 0 becomes 800 and 5000 becomes 3000. FlashButton uses the result as its delay in
    // milliseconds.
    fKLButtonDelay =
        std::clamp(Map->GetStorageIntValue(QStringLiteral("RemoteControl\\KLButtonDelay")), 800, 3000);
    const QString color = Map->GetStorageStrValue(QStringLiteral("RemoteControl\\KLButtonColor")).trimmed();
    TColor c = clGreen;
    bool ok = false;
    // The colour may be stored as a colour text or as a plain decimal number; a text that is
    // neither gives green.
    if (!TryStringToColor(color, c)) {
        const int number = color.toInt(&ok);
        c = ok ? TColor(number) : clGreen;
    }
    fKLButtonColor = c;

    FillStateBlocks();
    // The relay block is required and its absence ends Init with an exception. A missing switch
    // block only hides the switch group further down.
    if (fKL.Addr < 0) throw Exception(QStringLiteral("FillKLStateAddr: Failed to get KLStatePtr"));
    FillRCA();
    InitGroups();
    gbxSwitch->SetVisible(fSW.Addr >= 0);
    ReadOscilParams();
    LoadCaptions();
}

void TfrmRemCont::LoadImages()
{
    // The order fixes the indexes ShowSwitch uses: 0 for unchecked, 1 for checked.
    TKVImageList list;
    TKVImages::AddResImgsToImageList(
        list, {QStringLiteral("ImgMesUnChecked"), QStringLiteral("ImgMesChecked")}, clWhite);
    Images->Clear();
    for (const QImage& image : list)
        Images->Add(image);
}

// Scans the physical map for lines made of DSEG, a name and a hexadecimal address. DSEG X_KLs
// 00012A gives the address 0x12A = 298, and FindStateBlock adds where the same register lies in
// the local cluster. Both places are needed: the address to read from the device, the offset to
// store what comes back.
void TfrmRemCont::FillStateBlocks()
{
    fKL = {};
    fSW = {};
    fSWIndexes[0] = fSWIndexes[1] = -1;
    const QStringList lines = fMap->GetStorageStrValue(QStringLiteral("DevInfo\\PhysMap"))
                                  .split(QRegularExpression(QStringLiteral("[\r\n]+")), Qt::SkipEmptyParts);
    bool haveKL = false, haveSW = false;
    for (const QString& line : lines) {
        if (haveKL && haveSW) break;
        const QStringList words = line.simplified().split(u' ');
        if (words.size() < 3 || words[0] != QStringLiteral("DSEG")) continue;
        bool ok = false;
        const uint addr = words[2].toUInt(&ok, 16);
        // StateReadRequest has three bytes for the address, so a line with a larger one is passed
        // over.
        if (!ok || addr > 0xFFFFFFu) continue;
        if (!haveKL && words[1].endsWith(QStringLiteral("KLs"))) {
            // Set before the lookup, so the first name with this ending decides; if the cluster
            // does not have it, later lines are not tried.
            haveKL = true;
            TRemContStateBlock b;
            if (FindStateBlock(words[1], b, false)) fKL = {int(addr), b.Offset, b.Size};
        } else if (!haveSW && words[1].endsWith(QStringLiteral("VV"))) {
            haveSW = true;
            TRemContStateBlock b;
            if (FindStateBlock(words[1], b, true)) fSW = {int(addr), b.Offset, b.Size};
        }
    }
}

// Finds a register's offset and size in the GlobalState cluster and, for the switch, the numbers
// of its two state bits. fCluster is set as soon as the cluster is found, even when the register
// then is not.
bool TfrmRemCont::FindStateBlock(const QString& Name, TRemContStateBlock& Block, bool Switch)
{
    TCluster* cluster = nullptr;
    if (!fMap->TryGetCluster(QStringLiteral("GlobalState"), cluster) || !cluster || !cluster->Data())
        return false;
    fCluster = cluster;
    // A binary register is kept as its bits ("KLs[KL1]", ...): the first description of the register gives
    // its place and type.
    const TRegInfo* found = nullptr;
    if (const TStructur* structur = cluster->Structur())
        for (const auto& info : structur->List())
            if (info->Path().GetPath() == Name) {
                found = info.get();
                break;
            }
    int offset = 0, size = 0;
    if (found) {
        offset = int(found->Offset());
        size = int(found->Count());
    } else if (!cluster->TryGetOffsetAndSize(Name, offset, size)) {
        return false;
    }
    // Adding in qsizetype keeps a large offset from overflowing int. With 10 bytes of data, offset
    // 8 and size 2 still fit, while size 3 is refused.
    if (size <= 0 || offset < 0 || qsizetype(offset) + size > cluster->Data()->Bytes().size()) return false;
    Block.Offset = offset;
    Block.Size = size;
    if (Switch) {
        const auto* bin = found ? dynamic_cast<const TRegTypeBinary*>(found->RegType()) : nullptr;
        // Position 0 belongs to the first switch button, position 1 to the second. A bit that
        // cannot be determined is -1, which BlockBit reads as false and SetBlockBit ignores.
        fSWIndexes[0] = bin ? bin->GetBitIndex(QStringLiteral("RPO")) : -1;
        fSWIndexes[1] = bin ? bin->GetBitIndex(QStringLiteral("RPV")) : -1;
    }
    return true;
}

// Goes through the layout once from top to bottom. Entries that start with @ set values for the
// whole page; the others each describe a group.
void TfrmRemCont::FillRCA()
{
    using uRemoteControl_impl::ToIntDef;
    TColor enterColor = 16511461, exitColor = 14803425;
    fQList = std::make_unique<TQueryList>();
    // The language code names the layout; identifiers longer than three characters are not ours.
    const QString lang = ProgLanguage.Ident.left(3);
    fQList->ImportFromStrWithTabs(
        fMap->GetStorageStrValue(QStringLiteral("ExtFunctions\\RemoteControl_") + lang), true);
    TQueryList* root = fQList->FindItemList(QStringLiteral("RemCont"), false);
    fRCA.clear();
    if (!root) return;
    // One slot per entry, the @ entries included, so that an entry's index is also its group
    // index. Slots that describe no group keep an empty Cnt, which GroupOfTag rejects.
    fRCA.resize(size_t(root->Count()));
    for (int index = 0; index < root->Count(); ++index) {
        QString key;
        TQueryList* entry = nullptr;
        root->GetQueryListAndName(index, key, entry);
        key = key.trimmed();
        const auto intValue = [&](const char* Name, int Def) {
            return entry ? ToIntDef(entry->GetValueByKey(QString::fromLatin1(Name), {}), Def) : Def;
        };
        if (key == QStringLiteral("@SaveCluster")) {
            fSaveCluster = intValue("Value", 0) != 0;
        } else if (key == QStringLiteral("@Function")) {
            fCmdInfo.FunNum = quint8(intValue("Value", 0));
        } else if (key == QStringLiteral("@Command")) {
            fCmdInfo.Command = quint16(intValue("Value", 0));
        } else if (key == QStringLiteral("@Layout")) {
            if (entry) ApplyProps(this, entry, {});
        } else if (key == QStringLiteral("@Common")) {
            // Colours read in layout order: the groups after this entry take them as defaults.
            enterColor = intValue("EnterColor", 16511461);
            exitColor = intValue("ExitColor", 14803425);
            // The members serve PanelMouseEnter and PanelMouseLeave, which do not look up a group;
            // the locals are passed on to FillGroup.
            fBtnEnterColor = enterColor;
            fBtnExitColor = exitColor;
        } else if (!key.startsWith(u'@')) {
            FillGroup(index, key, entry, enterColor, exitColor);
        }
    }
}

// Fills slot Index from a layout entry whose key is the group box's name without gbx, so Reset
// stands for gbxReset. Missing numbers become 0, and missing colours take the given defaults.
void TfrmRemCont::FillGroup(int Index, const QString& Key, TQueryList* Entry, TColor EnterColor,
                            TColor ExitColor)
{
    using uRemoteControl_impl::ToIntDef;
    auto* box = qobject_cast<TWinControl*>(FindOwnedComponent(this, QStringLiteral("gbx") + Key));
    if (!box) return; // its index still counts
    const auto value = [&](const char* Name) {
        return Entry ? Entry->GetValueByKey(QString::fromLatin1(Name), {}) : QString();
    };
    const auto intValue = [&](const char* Name, int Def) { return ToIntDef(value(Name), Def); };
    // The shift by one keeps 0, the Tag of an untouched control, free to mean no group.
    box->SetTag(Index + 1);
    TRemContInfo& info = fRCA[size_t(Index)];
    info.Cnt = box;
    info.Name = Key;
    info.Address = intValue("Address", 0);
    info.Count = intValue("Count", 0);
    info.Metric.Rows = quint8(intValue("Rows", 0));
    info.Metric.Cols = quint8(intValue("Cols", 0));
    info.Start = QPoint(intValue("StartX", 0), intValue("StartY", 0));
    info.Space = QPoint(intValue("SpaceX", 0), intValue("SpaceY", 0));
    info.Margin = QPoint(intValue("MarginX", 0), intValue("MarginY", 0));
    info.BtnSize = QPoint(intValue("ButtonWidth", 0), intValue("ButtonHeight", 0));
    info.ButtonColor = intValue("ButtonColor", ExitColor);
    info.EnterColor = intValue("EnterColor", EnterColor);
    info.Title = value("Title");
    info.Caption = value("Caption");
    // Empty parts are dropped and later ones move up: 1||8 gives the two values 1 and 8, so the
    // button at index 1 sends 8. A part that is not a number becomes 0.
    for (const QString& v : value("Values").split(u'|', Qt::SkipEmptyParts))
        info.Values << ToIntDef(v, 0);
    info.AddButtons = intValue("AddButtons", 0) != 0;
    // Address -1 switches a group off. It is hidden here before any properties are applied, and
    // SendCommand refuses it as well.
    if (info.Address == -1) {
        box->SetVisible(false);
        return;
    }
    // The relay group is left out because its panel holds the grid and is not a button itself.
    if (Key != QStringLiteral("KLCont"))
        for (TControl* child : box->ControlList())
            if (auto* panel = qobject_cast<TPanel*>(child)) panel->SetColor(ExitColor);
    ApplyProps(box, Entry ? Entry->GetItemStrings(QStringLiteral("@Props")) : nullptr, info);
    TQueryList* children = Entry ? Entry->FindItemList(QStringLiteral("@Children"), false) : nullptr;
    for (int c = 0; children && c < children->Count(); ++c) {
        QString childName;
        TQueryList* childProps = nullptr;
        children->GetQueryListAndName(c, childName, childProps);
        QObject* child = box->FindChildControl(childName.trimmed());
        if (child && childProps)
            ApplyProps(child, childProps->GetItemStrings(QStringLiteral("@Props")), info);
    }
}

// Sorts each stored pair by its key. A published property is set on the control, UseImages is
// handled for button groups, and other keys go into fPropDic as control.key for later lookups.
// Props that are null or not a TQueryList are ignored.
void TfrmRemCont::ApplyProps(QObject* Control, TStrings* Props, const TRemContInfo& Info)
{
    auto* list = dynamic_cast<TQueryList*>(Props);
    if (!Control || !list) return;
    const QString owner = Control->objectName();
    for (int i = 0; i < list->Count(); ++i) {
        QString key, value;
        list->GetKeyAndValue(i, QString(), key, value);
        key = key.trimmed();
        if (Control == gbxKLCont &&
            ((key.compare(QStringLiteral("Width"), Qt::CaseInsensitive) == 0 && Info.Metric.Cols != 0) ||
             (key.compare(QStringLiteral("Height"), Qt::CaseInsensitive) == 0 && Info.Metric.Rows != 0)))
            continue; // the grid sizes the group
        const PPropInfo prop = GetPropInfo(Control, key);
        if (prop.isValid()) {
            // Stored text sets published values only: never an event, an object or a control's name.
            if (PropKind(prop) != tkMethod && PropKind(prop) != tkClass &&
                key.compare(QStringLiteral("Name"), Qt::CaseInsensitive) != 0)
                SetObjPropValue(Control, key, value, true, 13);
            continue;
        }
        if (key == QStringLiteral("UseImages")) {
            if (auto* btg = qobject_cast<TButtonGroup*>(Control))
                btg->SetImages(value.trimmed() == u"1" ? Images : nullptr);
            continue;
        }
        // The first colon parts a message from the error codes it serves, so the message cannot
        // contain one. On gbxReset, the key Busy with the value A\B:130,131 stores gbxReset.Busy
        // as A\B and maps gbxReset.130 and gbxReset.131 to Busy; ShowErrorMessage goes from the
        // code to the key and on to the message.
        const qsizetype colon = value.indexOf(u':');
        fPropDic.insert(owner + u'.' + key, colon < 0 ? value : value.left(colon));
        if (colon < 0) continue;
        for (const QString& code : value.mid(colon + 1).split(u',', Qt::SkipEmptyParts)) {
            bool ok = false;
            const int n = code.trimmed().toInt(&ok);
            if (ok) fErrorDic.insert(owner + u'.' + QString::number(n), key);
        }
    }
}

// Gives each visible group its title and connects its clicks. A Count of 1 means a single panel
// button, AddButtons means buttons made from the layout, and otherwise the buttons of the form
// text are kept.
void TfrmRemCont::InitGroups()
{
    using namespace uRemoteControl_impl;
    for (int index = 0; index < int(fRCA.size()); ++index) {
        TRemContInfo& info = fRCA[size_t(index)];
        auto* box = qobject_cast<TGroupBox*>(info.Cnt.data());
        if (!box || !box->Visible()) continue;
        box->SetCaption(info.Title);
        if (info.Count == 1) {
            TPanel* button = nullptr;
            // The cast result is stored on each pass, so button is null after the loop when the
            // box has no panel.
            for (TControl* child : box->ControlList())
                if ((button = qobject_cast<TPanel*>(child))) break;
            if (!button) continue;
            button->SetTag(index + 1);
            button->SetCaption(info.Caption);
            // Turned off so that the button shows its own colour and not that of its parent.
            button->SetParentColor(false);
            button->SetColor(info.ButtonColor);
            button->SetOnClick(NotifyEvent(this, [this](QObject* Sender) { SingleClick(Sender); }));
        } else if (info.AddButtons) {
            if (info.Name == QStringLiteral("KLCont")) {
                // The grid is created once; a later call only applies new parameters to it.
                if (!fKLGrid)
                    fKLGrid = std::make_unique<TControlGrid>(
                        this, pnlGrid, &TPanel::staticMetaObject,
                        NotifyEvent(this, [this](QObject* Sender) { RelayClick(Sender); }),
                        NotifyEvent(this, [this](QObject* Sender) { RelayEnter(Sender); }),
                        NotifyEvent(this, [this](QObject* Sender) { RelayExit(Sender); }));
                TGridPanelParams params;
                params.Count = quint16(std::max(0, info.Count));
                params.Start = info.Start;
                params.Space = info.Space;
                params.Margin = info.Margin;
                params.ItemSize = info.BtnSize;
                params.Metric = info.Metric;
                params.CaptionMask = info.Caption;
                params.ButtonColor = info.ButtonColor;
                fKLGrid->ApplyParams(params);
                // The grid sized the group box's whole client; the buttons' panel lies below its title.
                const QSize frame(gbxKLCont->Width() - pnlGrid->Width(),
                                  gbxKLCont->Height() - pnlGrid->Height());
                // The frame is what the box takes up around the panel. A box of 200 by 200 with a
                // panel of 196 by 180 has a frame of 4 by 20, so a grid client of 150 by 100 makes
                // the box 154 by 120.
                gbxKLCont->SetBounds(gbxKLCont->Left(), gbxKLCont->Top(),
                                     fKLGrid->ClientSize().x() + frame.width(),
                                     fKLGrid->ClientSize().y() + frame.height());
                if (pnlGrid->Tag() == 0) pnlGrid->SetTag(index + 1);
            } else if (TButtonGroup* btg = box->findChild<TButtonGroup*>()) {
                btg->Items()->Clear();
                // The caption serves as a format for one number counted from 1: KL%d gives KL1,
                // KL2 and so on.
                for (int b = 0; b < info.Count; ++b)
                    btg->AddItem(Format(info.Caption, {b + 1}));
                btg->SetTag(index + 1);
                btg->SetOnButtonClicked(
                    GrpButtonEvent(this, [this](QObject* Sender, int I) { ButtonGroupClick(Sender, I); }));
            }
        } else if (TButtonGroup* btg = box->findChild<TButtonGroup*>()) {
            const QStringList parts = info.Caption.split(u'|');
            // Captions are taken over only when there is exactly one per button: Off|On fits two
            // buttons, while Off alone leaves them as they are. A backslash followed by s stands
            // for a blank.
            if (parts.size() == btg->Count())
                for (int b = 0; b < btg->Count(); ++b) {
                    btg->Item(b)->SetCaption(
                        QString(parts[b]).replace(QStringLiteral("\\s"), QStringLiteral(" ")));
                    // With -1 the button has no picture; ShowSwitch sets one when it shows the
                    // state.
                    btg->Item(b)->SetImageIndex(-1);
                }
            btg->SetTag(index + 1);
            btg->SetOnButtonClicked(
                GrpButtonEvent(this, [this](QObject* Sender, int I) { ButtonGroupClick(Sender, I); }));
        }
    }
}

void TfrmRemCont::LoadCaptions()
{
    TKV61RT_Dev_DB_Global* db = fMap ? fMap->GetDevDBGlobal() : nullptr;
    if (!db) return;
    const QString key = QStringLiteral("RC");
    // All captions are looked up under the key RC. Only the two switch items pass a name,
    // btgSwitch_0 and btgSwitch_1; the other calls leave it empty.
    const auto load = [&](QObject* Control, const QString& Name = {}) {
        if (Control) db->LoadCtlCaption(Control, key, Name, "Caption");
    };
    if (gbxKLCont->Visible()) load(gbxKLCont);
    if (gbxAckn->Visible()) {
        load(gbxAckn);
        load(btnAckn);
    }
    if (gbxOsc->Visible()) {
        load(gbxOsc);
        load(btn_Oscil_Start);
        load(lblDuration);
        load(lblStart);
    }
    if (gbxSwitch->Visible()) {
        load(gbxSwitch);
        for (int b = 0; b < btgSwitch->Count() && b < 2; ++b)
            load(btgSwitch->Item(b), QStringLiteral("btgSwitch_%1").arg(b));
    }
}

void TfrmRemCont::ReadOscilParams()
{
    // Nothing is read while the page is not on screen, so the call from Init may have no effect;
    // showEvent repeats it.
    if (!fMap || !isVisible() || !gbxOsc->isVisibleTo(this)) return;
    TCluster* cluster = nullptr;
    if (!fMap->TryGetCluster(QStringLiteral("MapSetingsB_UST"), cluster) || !cluster) {
        gbxOsc->SetVisible(false);
        return;
    }
    gbxOsc->SetVisible(true);
    // ApplyProps keeps a layout pair in fPropDic when the control has no published property of
    // that name, and this is where the mask is picked up.
    QString mask = fPropDic.value(QStringLiteral("lbl_Oscil_Time.CaptionMask"));
    if (mask.isEmpty()) mask = QStringLiteral("%s мс");
    ShowOscilLabels(cluster, lbl_Oscil_Time, lblStartEnabled, mask, false);
}

// Works from its arguments alone, and either label may be null. StartBitName chooses between the
// name of bit 0 and the register's value as text; a register that is not found shows the absent
// text.
void TfrmRemCont::ShowOscilLabels(const TCluster* Settings, TLabel* Time, TLabel* Start, const QString& TimeMask,
                                  bool StartBitName)
{
    const QString absent = QStringLiteral("<Not found>");
    TRegWithData* time = FindClusterReg(Settings, QStringLiteral("OSC_TZAP"));
    if (Time) Time->SetCaption(time ? Format(TimeMask, {time->ValueAsString()}) : absent);
    TRegWithData* start = FindClusterReg(Settings, QStringLiteral("EnsTC[OSC]"));
    if (Start) Start->SetCaption(!start ? absent : StartBitName ? start->GetBitName(0) : start->ValueAsString());
}

void TfrmRemCont::showEvent(QShowEvent* Event)
{
    TFrame::showEvent(Event);
    // Qt does not support exceptions that leave an event handler, hence Guarded.
    Guarded([this] { ReadOscilParams(); });
}

// Turns a control's Tag back into an index of fRCA, so Tag 3 gives 2. Tag 0, an index past the
// end, a slot without a box and a sender that is no TControl all give -1, and the handlers only
// have to test the sign.
int TfrmRemCont::GroupOfTag(const QObject* Control) const
{
    const auto* ctl = qobject_cast<const TControl*>(Control);
    const int index = ctl ? int(ctl->Tag()) - 1 : -1;
    return index >= 0 && index < int(fRCA.size()) && fRCA[size_t(index)].Cnt ? index : -1;
}

// The form text refers to this handler by name in OnMouseEnter, so the two names must stay in
// step.
void TfrmRemCont::PanelMouseEnter(QObject* Sender)
{
    if (auto* ctl = qobject_cast<TControl*>(Sender)) ctl->SetColor(fBtnEnterColor);
}

void TfrmRemCont::PanelMouseLeave(QObject* Sender)
{
    if (auto* ctl = qobject_cast<TControl*>(Sender)) ctl->SetColor(fBtnExitColor);
}

void TfrmRemCont::RelayEnter(QObject* Sender)
{
    // The group is read from pnlGrid and not from the sending cell, since InitGroups puts the
    // index on the panel.
    const int group = GroupOfTag(pnlGrid);
    if (auto* ctl = qobject_cast<TControl*>(Sender); ctl && group >= 0)
        ctl->SetColor(fRCA[size_t(group)].EnterColor);
}

void TfrmRemCont::RelayExit(QObject* Sender)
{
    const int group = GroupOfTag(pnlGrid);
    if (auto* ctl = qobject_cast<TControl*>(Sender); ctl && group >= 0)
        ctl->SetColor(fRCA[size_t(group)].ButtonColor);
}

void TfrmRemCont::SingleClick(QObject* Sender)
{
    const int group = GroupOfTag(Sender);
    if (group >= 0) SendCommand(ckSingle, group, 0, Sender);
}

// Finds the relay number by comparing the sender with each grid cell. Cells count from 0, and that
// number goes into the request. A sender that is not a cell is ignored.
void TfrmRemCont::RelayClick(QObject* Sender)
{
    const int group = GroupOfTag(pnlGrid);
    if (group < 0 || !fKLGrid) return;
    for (int i = 0; i < fKLGrid->CellCount(); ++i)
        if (fKLGrid->GetControl(i) == Sender) {
            SendCommand(ckRelay, group, i, Sender);
            return;
        }
}

void TfrmRemCont::ButtonGroupClick(QObject* Sender, int Index)
{
    const int group = GroupOfTag(Sender);
    if (group < 0) return;
    // The group named Switch has a kind of its own because its request inverts the button index
    // and a state read follows it.
    SendCommand(fRCA[size_t(group)].Name == QStringLiteral("Switch") ? ckSwitch : ckGroup, group, Index,
                Sender);
}

// Builds five bytes: function, address high and low, command high and low. All kinds but ckSingle
// replace the low address byte, so the address 0x0102 with relay 5 goes out as 01 05. An invalid
// group gives an empty request.
TBytes TfrmRemCont::CommandRequest(TCommandKind Kind, int Group, int Button) const
{
    if (Group < 0 || Group >= int(fRCA.size())) return {};
    const TRemContInfo& info = fRCA[size_t(Group)];
    TBytes req(5, '\0');
    req[0] = char(fCmdInfo.FunNum);
    req[1] = char((info.Address >> 8) & 0xFF);
    req[2] = char(info.Address & 0xFF);
    req[3] = char(fCmdInfo.Command >> 8);
    req[4] = char(fCmdInfo.Command & 0xFF);
    switch (Kind) {
    case ckSingle:
        break;
    case ckRelay:
        req[2] = char(Button);
        break;
    case ckSwitch:
        // Button 0 sends 1 and button 1 sends 0.
        req[2] = char(1 - Button);
        break;
    case ckGroup:
        // A value from the layout goes before the button index: with Values 1|4|8 the button at
        // index 1 sends 4, and without Values it sends 1.
        req[2] = char(Button >= 0 && Button < info.Values.size() ? info.Values[Button] : Button);
        break;
    }
    return req;
}

// Tries the exact name and then takes the first register whose full path ends in an underscore and
// the name. For OSC_TZAP the path X_OSC_TZAP matches, while XOSC_TZAP does not.
TRegWithData* TfrmRemCont::FindClusterReg(const TCluster* Cluster, const QString& Name)
{
    if (!Cluster || Name.isEmpty()) return nullptr;
    if (TRegWithData* reg = Cluster->GetRegWithData(Name)) return reg;
    const QString ending = u'_' + Name;
    for (const auto& reg : Cluster->ListRegWithData())
        if (reg->RegInfo() && reg->RegInfo()->FullPath().endsWith(ending)) return reg.get();
    return nullptr;
}

QString TfrmRemCont::RequestText(const TBytes& Request)
{
    QStringList parts;
    // The cast to quint8 keeps a byte such as 0xF0 from being widened as a negative number. Two
    // digits are always written, so 5 becomes 05.
    for (char b : Request)
        parts << QStringLiteral("%1").arg(quint8(b), 2, 16, QLatin1Char('0')).toUpper();
    return parts.join(u' ');
}

void TfrmRemCont::SendCommand(TCommandKind Kind, int Group, int Button, QObject* Sender)
{
    // Group is used as an index without a check; the click handlers have already tested it through
    // GroupOfTag.
    const TRemContInfo& info = fRCA[size_t(Group)];
    if (info.Address == -1 || !info.Cnt || !info.Cnt->Visible()) return;
    const TBytes req = CommandRequest(Kind, Group, Button);
    if (Emul()) {
        EmulCommand(Kind, Group, Button, Sender, req);
        return;
    }
    // The button may be destroyed before the reply arrives. The pointer is then null, which
    // FlashButton accepts.
    QPointer<QObject> sender(Sender);
    // The expected data is one byte shorter than the request, 5 - 1 = 4, because the function code
    // is not handed on.
    RunRequest(req, int(req.size()) - 1, [this, Kind, Group, Button, sender](const TBytes& Data) {
        // The last byte is the result and its high bit marks an error: 0x82 = 130 goes to
        // ShowErrorMessage, 0x02 counts as done. RunRequest has checked the length, so the index
        // is valid.
        const quint8 code = quint8(Data[Data.size() - 1]);
        if (code & 0x80)
            ShowErrorMessage(code, Group);
        else
            CommandDone(Kind, Group, Button, sender);
    });
}

// Sends a request and later calls OnReply with exactly DataSize bytes, or TransferFailed when the
// transfer fails or comes back short. Without a proxy it returns at once and calls neither.
void TfrmRemCont::RunRequest(const TBytes& Request, int DataSize,
                             std::function<void(const TBytes& Data)> OnReply)
{
    if (!fDevExt) return;
    QPointer<TfrmRemCont> self(this);
    // The proxy hands on the reply's bytes after the function code; anything shorter than DataSize is a
    // failed transfer. The queue is still inside its completion when it calls: what follows runs after it.
    fDevExt->RunRequestWithProc(
        Request,
        [self, DataSize, OnReply](const TBytes& Data, int) {
            if (!self) return;
            const TBytes data = Data.left(DataSize);
            QTimer::singleShot(0, self, [self, DataSize, OnReply, data] {
                // The page may have gone between the proxy's call and the timer, so self is tested
                // a second time.
                if (!self) return;
                Guarded([&] {
                    if (data.size() < DataSize || DataSize < 1)
                        self->TransferFailed();
                    else
                        OnReply(data);
                });
            });
        },
        DataSize, false,
        [self](const TTransactionInfo&) {
            if (!self) return;
            QTimer::singleShot(0, self, [self] {
                if (self) Guarded([&] { self->TransferFailed(); });
            });
        });
}

void TfrmRemCont::TransferFailed()
{
    ShowCustomMessageDlg(QStringLiteral("MainProg\\DeviceWorkError"), {}, dlgError);
}

// Follows a reply without the error bit. For relays and the switch the state is not taken from
// that reply: a second request reads it, and only when that one completes is the button flashed or
// the message shown.
void TfrmRemCont::CommandDone(TCommandKind Kind, int Group, int Button, QPointer<QObject> Sender)
{
    const TRemContInfo& info = fRCA[size_t(Group)];
    switch (Kind) {
    case ckSingle:
        // These two answer with a lowered flash and no message. Any other single group shows the
        // message under its RdyKey from the layout, or the standard one if it has none.
        if (info.Name == QStringLiteral("Ackn") || info.Name == QStringLiteral("Reset")) {
            FlashButton(Sender, true);
        } else {
            const QString key = fPropDic.value(info.Cnt->objectName() + QStringLiteral(".RdyKey"));
            ShowKeyMessage(key.isEmpty() ? QStringLiteral("TC_OperComplete\\Message") : key, dlgInfo);
        }
        break;
    case ckRelay:
        ReadKLState(Button, Sender);
        break;
    case ckSwitch:
        ReadSWState(true);
        break;
    case ckGroup:
        ShowInfoDialog(info.Title, QStringLiteral("Command complete: ") +
                                       RequestText(CommandRequest(Kind, Group, Button)));
        break;
    }
}

void TfrmRemCont::EmulCommand(TCommandKind Kind, int Group, int Button, QObject* Sender,
                              const TBytes& Request)
{
    const TRemContInfo& info = fRCA[size_t(Group)];
    switch (Kind) {
    case ckSingle: {
        const QString key = fPropDic.value(info.Cnt->objectName() + QStringLiteral(".EmuKey"));
        // The layout entry <NoMsg> keeps the group silent, whereas having no entry gives the
        // standard message.
        if (key == QStringLiteral("<NoMsg>")) break;
        ShowKeyMessage(key.isEmpty() ? QStringLiteral("TC_OperComplete\\Message") : key, dlgInfo);
        break;
    }
    case ckRelay:
        FlashButton(Sender, false);
        break;
    case ckSwitch: {
        const int bit = SWIndex(Button);
        const TMemBlock bytes = BlockBytes(fSW);
        // Only the bit of the pressed button is inverted, and only in the local image, so a second
        // press restores it. The destructor saves that image when the layout asks for it.
        if (bit >= 0 && !bytes.empty()) SetBlockBit(bytes, bit, !BlockBit(bytes, bit));
        ShowSwitch();
        break;
    }
    case ckGroup: {
        QString caption;
        if (auto* btg = qobject_cast<TButtonGroup*>(Sender); btg && btg->Item(Button))
            caption = btg->Item(Button)->Caption();
        TextViewer::ShowTextViewer(this, nullptr, RequestText(Request), info.Title + u' ' + caption);
        break;
    }
    }
}

// The text itself tells its kind: with a backslash it is the key of a message, with a bar it is
// the message in parts, and with neither nothing is shown. The backslash is tested first, so a
// message given in parts must not contain one.
void TfrmRemCont::ShowKeyMessage(const QString& Key, TCustomDialogType Type)
{
    if (Key.contains(u'\\'))
        ShowCustomMessageDlg(Key, {}, Type);
    else if (Key.contains(u'|'))
        ShowCustomInfoDialog(Key, Type, u'|');
}

void TfrmRemCont::ShowErrorMessage(int Code, int Group)
{
    const QString owner = fRCA[size_t(Group)].Cnt ? fRCA[size_t(Group)].Cnt->objectName() : QString();
    // A layout may give its own message for a code. The lookup goes from gbxReset.130 to a key in
    // fErrorDic and from there to the text in fPropDic; the standard texts below apply only when
    // there is no such key.
    const QString key = fErrorDic.value(owner + u'.' + QString::number(Code));
    if (!key.isEmpty()) {
        ShowKeyMessage(fPropDic.value(owner + u'.' + key), dlgError);
        return;
    }
    using RC = uRemoteControl::TErrorType;
    RC type = RC::etUknownError;
    switch (Code) {
    case 129:
        type = RC::etNotImplemented;
        break;
    case 130:
        type = RC::etDisabledByOptions;
        break;
    case 131:
        type = RC::etBlockedByKey;
        break;
    case 132:
        type = RC::etWrongValue;
        break;
    default:
        break;
    }
    // Indexed by type, so the names have to stay in the order of TErrorType. Codes outside 129 to
    // 132 keep etUknownError.
    static const char* const names[] = {"NotImplemented", "DisabledByOptions", "BlockedByKey", "WrongValue",
                                        "UknownError"};
    const QString section = QStringLiteral("TC_Error_Msgs");
    ShowErrorDialog(GetLangStrValue(section, QStringLiteral("DlgCaption")),
                    GetLangStrValue(section, QString::fromLatin1(names[type])));
}

// Gives a view into the cluster's own bytes and not a copy, so writes through it change the
// cluster, and it must not be kept across a resize. The range is checked on each call because the
// data may have changed since FindStateBlock. An absent block gives an empty view.
TMemBlock TfrmRemCont::BlockBytes(const TRemContStateBlock& Block) const
{
    if (!fCluster || !fCluster->Data() || Block.Addr < 0 || Block.Size <= 0) return {};
    TBytes& bytes = fCluster->Data()->Bytes();
    if (Block.Offset < 0 || qsizetype(Block.Offset) + Block.Size > bytes.size()) return {};
    return MemBlock(bytes).subspan(size_t(Block.Offset), size_t(Block.Size));
}

// The address goes out high byte first: 0x012345 with a count of 2 gives 44 01 23 45 02. The count
// has a single byte, so callers limit it to 255.
TBytes TfrmRemCont::StateReadRequest(int Addr, int Count)
{
    TBytes req(5, '\0');
    req[0] = char(0x44);
    req[1] = char((Addr >> 16) & 0xFF);
    req[2] = char((Addr >> 8) & 0xFF);
    req[3] = char(Addr & 0xFF);
    req[4] = char(Count);
    return req;
}

// Bits count from the lowest bit of the first byte, so bit 10 is bit 2 of byte 1. A negative
// number or one past the block reads as false.
bool TfrmRemCont::BlockBit(const TMemBlock& Bytes, int Bit)
{
    return Bit >= 0 && size_t(Bit / 8) < Bytes.size() && (Bytes[size_t(Bit / 8)] >> (Bit % 8)) & 1;
}

void TfrmRemCont::SetBlockBit(const TMemBlock& Bytes, int Bit, bool Value)
{
    if (Bit < 0 || size_t(Bit / 8) >= Bytes.size()) return;
    const std::uint8_t mask = std::uint8_t(1u << (Bit % 8));
    Bytes[size_t(Bit / 8)] =
        Value ? std::uint8_t(Bytes[size_t(Bit / 8)] | mask) : std::uint8_t(Bytes[size_t(Bit / 8)] & ~mask);
}

// Reads the relay bytes and copies the bit of one relay into the cluster, or all bits when Relay
// is negative, then flashes Button. In emulation or without a proxy only the flash remains.
void TfrmRemCont::ReadKLState(int Relay, QPointer<QObject> Button)
{
    const int group = GroupOfTag(pnlGrid);
    if (group < 0 || fKL.Addr < 0) return;
    const int count = std::clamp(fRCA[size_t(group)].Count, 0, 255);
    if (Emul() || !fDevExt) {
        FlashButton(Button, false);
        return;
    }
    RunRequest(StateReadRequest(fKL.Addr, count), 4 + count,
               [this, Relay, Button, count](const TBytes& Data) {
                   // Looked up when the reply is in, not before the request, since the cluster's
                   // bytes may have moved in between.
                   const TMemBlock block = BlockBytes(fKL);
                   // The state bytes come after four others, which is why the request above asks
                   // for 4 + count. They need a variable of their own because reply is only a view
                   // of them.
                   TBytes bytes = Data.mid(4, count);
                   const TMemBlock reply = MemBlock(bytes);
                   // Bits stay inside both the reply and the relay block.
                   const int bits = std::min(count * 8, int(block.size()) * 8);
                   for (int i = 0; i < bits; ++i)
                       if (Relay < 0 || i == Relay) SetBlockBit(block, i, BlockBit(reply, i));
                   FlashButton(Button, false);
               });
}

// Refreshes the two switch bits and their pictures. The completion message also appears when there
// is no switch to show or no device to ask; after a failed transfer done is not called and
// TransferFailed reports instead.
void TfrmRemCont::ReadSWState(bool ShowDone)
{
    const auto done = [ShowDone] {
        if (ShowDone) ShowCustomMessageDlg(QStringLiteral("TC_OperComplete\\Message"), {}, dlgInfo);
    };
    if (!btgSwitch->isVisibleTo(this) || btgSwitch->Tag() == 0 || fSW.Addr < 0) {
        done();
        return;
    }
    if (Emul() || !fDevExt) {
        ShowSwitch();
        done();
        return;
    }
    const int size = std::clamp(fSW.Size, 1, 255);
    RunRequest(StateReadRequest(fSW.Addr, size), 4 + size, [this, size, done](const TBytes& Data) {
        const TMemBlock block = BlockBytes(fSW);
        TBytes bytes = Data.mid(4, size);
        const TMemBlock reply = MemBlock(bytes);
        // Only the two switch bits are taken over; the other bits of the block keep their local
        // value.
        for (int bit : fSWIndexes)
            if (bit >= 0) SetBlockBit(block, bit, BlockBit(reply, bit));
        ShowSwitch();
        done();
    });
}

void TfrmRemCont::ShowSwitch()
{
    // The buttons have images only when the layout sets UseImages to 1; otherwise there is no
    // state to draw.
    if (!btgSwitch->Images()) return;
    const TMemBlock block = BlockBytes(fSW);
    // A bit number of -1 or an empty block reads as false and so shows the unchecked picture.
    for (int b = 0; b < 2 && b < btgSwitch->Count(); ++b)
        btgSwitch->Item(b)->SetImageIndex(BlockBit(block, fSWIndexes[b]) ? 1 : 0);
}

// Shows the button in the flash colour and in bold for fKLButtonDelay milliseconds, then restores
// the look kept in fFlashing. Lowered also sinks a panel's bevel.
void TfrmRemCont::FlashButton(QObject* Button, bool Lowered)
{
    auto* ctl = qobject_cast<TControl*>(Button);
    if (!ctl) return;
    auto* panel = qobject_cast<TPanel*>(ctl);
    // A button still flashing keeps the look it had before its first flash, and the flash lasts from the
    // last.
    auto it = std::find_if(fFlashing.begin(), fFlashing.end(),
                           [&](const TFlashState& s) { return s.Button == Button; });
    if (it == fFlashing.end())
        it = fFlashing.insert(fFlashing.end(), {Button, panel ? int(panel->BevelOuter()) : 0, ctl->Color(),
                                                ctl->Font()->Style().toInt(), 0});
    // Each flash gets a new number, and only the timer of the latest one restores the look. With a
    // delay of 800 and clicks at 0 and 300, the timer at 800 finds 2 instead of its own 1 and does
    // nothing; the one at 1100 restores the button.
    const int generation = ++it->Generation;
    ctl->SetColor(fKLButtonColor);
    ctl->Font()->SetStyle(ctl->Font()->Style() | fsBold);
    if (panel && Lowered) panel->SetBevelOuter(bvLowered);
    // Paints at once instead of waiting for the next paint event.
    ctl->repaint();
    // The window goes on answering while the button shows the flash.
    QPointer<TfrmRemCont> self(this);
    QPointer<QObject> button(Button);
    QTimer::singleShot(fKLButtonDelay, this, [self, button, generation] {
        if (!self || !button) return;
        const auto at = std::find_if(self->fFlashing.begin(), self->fFlashing.end(),
                                     [&](const TFlashState& s) { return s.Button == button; });
        if (at == self->fFlashing.end() || at->Generation != generation) return;
        auto* c = qobject_cast<TControl*>(button.data());
        c->SetColor(at->Color);
        c->Font()->SetStyle(TFontStyles::fromInt(at->Style));
        if (auto* p = qobject_cast<TPanel*>(c)) p->SetBevelOuter(TBevelCut(at->Bevel));
        c->repaint();
        // With the entry gone, the next flash records the button's look afresh.
        self->fFlashing.erase(at);
    });
}

} // namespace KV61RT
