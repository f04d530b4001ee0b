/*
 * Builds the test package's three configuration tabs and connects them to a device.
 * TKV610TestConfigTabs::Create makes the pages and their tab sheets, and Init then hands the root
 * info to the pages; Create has to run first, because Init uses the page pointers unchecked. The
 * lists add their register names later, in FirstActive, and finish by selecting the first entry.
 * When an item is bound to a page, the page's SetDM builds the editors for it.
 */
#include "KV610TestConfig.h"

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "StdCtrlsExt.h"
#include "TKVRegLable.h"
#include "uBasicLib.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKVPassword.h"

namespace {

// Shared by the InitInfo methods of the three lists: connects a list to the device's client,
// register types and database. A null Info leaves the list as it was.
template <class T> void Bind(T* List, TKV610_RootInfo* Info)
{
    if (!Info) return;
    List->Init(Info->Client, Info->GetMBTypeInfo(), Info->GetDevDBCon());
}

} // namespace

TfrmKV610Test_KLFrame::TfrmKV610Test_KLFrame(QObject* AOwner) : TChnlFrame(AOwner)
{
    SetName(QStringLiteral("frmKLFrame"));
}

void TfrmKV610Test_KLFrame::SetDM(Tdm* Value)
{
    TChnlFrame::SetDM(Value);
    // The editors of the item bound before go first; a null Value then leaves the frame without
    // editors.
    qDeleteAll(Editors);
    Editors.clear();
    if (!Value) return;
    // Two digits, to match the %.2d mask the list gives its items: channel 3 asks for KL03_Mode
    // and KL03_Time.
    const QString chanel = QStringLiteral("%1").arg(Value->DBAutoFill->ChanelID(), 2, 10, QLatin1Char('0'));
    for (TControl* c : TBasicLib::AddKVControls(pnlMain, {"KL" + chanel + "_Mode", "KL" + chanel + "_Time"},
                                                Value->DBAutoFill, Value->DBLetter, CntrlChangeEvent(), Access(), 10,
                                                20, 160, 10))
        Editors << c;
}

void TfrmKV610Test_KLFrame::SetChanelId(int Value)
{
    TChnlFrame::SetChanelId(Value);
    // Value counts from 0 while the relay names count from 1, so 0 shows KL1.
    lblChnlName->SetCaption(QStringLiteral("  Реле KL%1").arg(Value + 1));
}

TfrmKV610Test_KLList::TfrmKV610Test_KLList(QObject* AOwner) : TlstFrame(AOwner)
{
    SetName(QStringLiteral("frmKLList"));
}

void TfrmKV610Test_KLList::InitInfo(TKV610_RootInfo* Info)
{
    // Kept for FirstActive, where the frame is created and takes its password object from here.
    fInfo = Info;
    Bind(this, Info);
}

void TfrmKV610Test_KLList::FirstActive()
{
    for (int n = 1; n <= 5; ++n) {
        Tdm* dm = AddItem(QStringLiteral("KL%1").arg(n));
        dm->DBAutoFill->RegNameList()->Add(QStringLiteral("KL!_Mode"));
        dm->DBAutoFill->RegNameList()->Add(QStringLiteral("KL!_Time"));
        // Number and mask have to be set before FillItemRegs resolves the two names: item 2 needs
        // KL02_Mode and KL02_Time, the names the frame's SetDM asks for.
        dm->DBAutoFill->SetChanelID(n);
        dm->DBAutoFill->SetChanelIDMask(QStringLiteral("%.2d"));
        FillItemRegs(dm);
    }
    Frame = new TfrmKV610Test_KLFrame(this);
    Frame->SetParent(this);
    Frame->SetAlign(alClient);
    Frame->KVPassword = fInfo ? fInfo->KVPassword : nullptr;
    Frame->KVAccess(Access());
    SetChnlFrame(Frame);
    SetPage(Frame);
    // Selection comes last, once the five items exist and the frame that shows them is installed.
    SetSelectIndex(0);
}

void TfrmKV610Test_FunctionPage::SetDM(Tdm* Value)
{
    TfrmFunctionPage::SetDM(Value);
    CreateCntrl(Value);
}

TfrmKV610Test_EventMaskLst::TfrmKV610Test_EventMaskLst(QObject* AOwner) : TfrmFunctionLst(AOwner)
{
    SetName(QStringLiteral("frmEventMaskLst"));
    SetfrmKLPage(new TfrmKV610Test_FunctionPage(this));
}

void TfrmKV610Test_EventMaskLst::InitInfo(TKV610_RootInfo* Info)
{
    Bind(this, Info);
    // A null Info clears the pointer, so the password object of an earlier device is not kept.
    KVPassword = Info ? Info->KVPassword : nullptr;
}

void TfrmKV610Test_EventMaskLst::FirstActive()
{
    AddRegGroupsByMask({QStringLiteral("LogEv_MTZ[%]|0|3")}, {}, QStringLiteral("МТЗ"), QString(), false);
    AddRegGroupsByMask({QStringLiteral("LogEv_ZNZ[%]|0|3")}, {}, QStringLiteral("ЗНЗ"), QString(), false);
    AddRegGroupsByMask({QStringLiteral("LogEv_APV[%]|0|3")}, {}, QStringLiteral("АПВ"), QString(), false);
    SetSelectIndex(0);
}

TfrmKV610Test_CustomNameLst::TfrmKV610Test_CustomNameLst(QObject* AOwner) : TfrmFunctionLst(AOwner)
{
    SetName(QStringLiteral("frmCustomNameLst"));
    auto* page = new TfrmKV610Test_FunctionPage(this);
    page->SetName(QStringLiteral("frmCustomNamePage"));
    page->CntrlWidth = 200;
    SetfrmKLPage(page);
}

void TfrmKV610Test_CustomNameLst::InitInfo(TKV610_RootInfo* Info)
{
    Bind(this, Info);
    KVPassword = Info ? Info->KVPassword : nullptr;
}

void TfrmKV610Test_CustomNameLst::FirstActive()
{
    AddRegGroupsFast({QStringLiteral("SET_STATION"), QStringLiteral("SET_LINK")}, {{0, 1}}, QStringLiteral("Названия"),
                     {QStringLiteral("Объект")}, QStringLiteral("%d"), false);
    SetSelectIndex(0);
}

void TKV610TestConfigTabs::Create(QObject* Owner, TPageControl* Pgc)
{
    // Puts a page on a new sheet of Pgc; the order of the calls below is the order of the tabs.
    const auto tab = [&](const char* Name, const QString& Caption, TfrmPage* Page) {
        auto* sheet = new TTabSheet(Owner);
        sheet->SetName(QLatin1String(Name));
        sheet->SetCaption(Caption);
        sheet->SetPageControl(Pgc);
        Page->SetParent(sheet);
        // A function table sizes itself to its list and page.
        Page->SetAlign(qobject_cast<TfrmFunctionLst*>(Page) ? alNone : alClient);
    };
    KL = new TfrmKV610Test_KLList(Owner);
    tab("tsKL", QStringLiteral("KL"), KL);
    Events = new TfrmKV610Test_EventMaskLst(Owner);
    tab("tsEvents", QStringLiteral("События"), Events);
    Names = new TfrmKV610Test_CustomNameLst(Owner);
    tab("tsNames", QStringLiteral("Названия"), Names);
}

void TKV610TestConfigTabs::Init(TKV610_RootInfo* Info)
{
    KL->InitInfo(Info);
    Events->InitInfo(Info);
    Names->InitInfo(Info);
}
