/*
 * Builds the page in code, as three group boxes stacked on one panel with a key and value list in
 * each, and fills the lists from the device object. Init stores that object and asks for a read;
 * the first activation shows what it already holds and subscribes to its read event. From then on
 * each finished read refills the lists and raises the page's own event. The device object is held
 * by a QPointer, so the page can outlive it.
 */
#include "uKV61_RK5_frmDevInfo.h"

#include "KV61/KV61Forms/Units/uKV61_TypeCodeDecode.h"
#include "uBasicLibRK5.h"
#include "uKV61RK5_Info.h"
#include "uKV61RK5_ModBusMap.h"

#include "ExtCtrls.h"
#include "Grids.h"
#include "StdCtrls.h"
#include "TStrings.h"
#include "ValEdit.h"
#include "uDBAutoFill.h"
#include "uLanguage.h"
#include "uMBLetters.h"
#include "uProgSettings.h"

#include <QTableWidget>

TKV61_RK5_frmDevInfo::TKV61_RK5_frmDevInfo(QObject* AOwner) : TfrmKV61RK5_Page(AOwner)
{
    SetBounds(0, 0, 451, 305);
    SetAlign(alClient);
    SetAutoScroll(true);

    pnlMain = new TPanel(this);
    pnlMain->SetName(QStringLiteral("pnlMain"));
    pnlMain->SetParent(this);
    pnlMain->SetBevelOuter(bvNone);
    pnlMain->SetCaption(QString());
    // The height is the sum of the three groups, 350 + 100 + 100, and each Top passed below is
    // where the group before it ends.
    pnlMain->SetBounds(0, 0, 434, 550);
    pnlMain->SetAlign(alTop);
    grpSpec = AddGroup("grpSpec", QStringLiteral("Расшифровка спецификации:"), 0, 350, lstSpec, "lstSpec");
    grpPOVersion = AddGroup("grpPOVersion", QStringLiteral("Версия ПО:"), 350, 100, lstPoVer, "lstPoVer");
    grpStationFider =
        AddGroup("grpStationFider", QStringLiteral("Станция/подстанция:"), 450, 100, lstStationFider, "lstStationFider");
    for (TValueListEditor* list : {lstPoVer, lstStationFider}) {
        list->Table()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->Table()->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    // The two columns take 414 of the list's 420, which leaves 6 spare.
    SetListWidths(434, 420, 207, 207);

    DBAutoFill = new TDBMBRegsAutoFill(this);
    DBAutoFill->SetName(QStringLiteral("DBAutoFill"));
    DBAutoFill->SetChanelID(-1);
    DBAutoFill->SetChanelIDMask(QStringLiteral("%d"));
    DBLetter = new TMBLetterAutoFill(this);
    DBLetter->SetName(QStringLiteral("DBLetter"));
    DBAutoFill->SetMBLetter(DBLetter);

    // Kept in a field because the subscription is later looked up and removed by comparing with
    // this same handler.
    fReadAllHandler = TNotifyEvent(this, &TKV61_RK5_frmDevInfo::OnInfoReadAllReg);
    SetOnResize(TNotifyEvent(this, &TKV61_RK5_frmDevInfo::FrameResize));
}

TKV61_RK5_frmDevInfo::~TKV61_RK5_frmDevInfo()
{
    // A read finished after the page has gone must not reach it.
    if (fInfo) fInfo->OnLetterReadAllRegs.removeAll(fReadAllHandler);
}

TGroupBox* TKV61_RK5_frmDevInfo::AddGroup(const char* Name, const QString& Caption, int Top, int Height,
                                          TValueListEditor*& List, const char* ListName)
{
    // The page owns the box and the list, while their parents, the panel and the box, decide where
    // they appear.
    auto* box = new TGroupBox(this);
    box->SetName(QString::fromLatin1(Name));
    box->SetParent(pnlMain);
    box->SetCaption(Caption);
    box->SetBounds(0, Top, pnlMain->Width(), Height);
    box->SetAlign(alTop);
    box->Padding()->SetLeft(5);
    box->Padding()->SetTop(5);
    box->Padding()->SetRight(5);
    box->Padding()->SetBottom(5);
    List = new TValueListEditor(this);
    List->SetName(QString::fromLatin1(ListName));
    List->SetParent(box);
    List->SetAlign(alClient);
    List->SetDefaultColWidth(100);
    List->SetDefaultRowHeight(22);
    List->SetOptions(List->Options() | goRowSelect);
    // The lists show no column titles.
    List->Table()->hideRow(0);
    return box;
}

void TKV61_RK5_frmDevInfo::SetListWidths(int GroupWidth, int ListWidth, int KeyWidth, int ValueWidth)
{
    for (TGroupBox* box : {grpSpec, grpPOVersion, grpStationFider}) box->SetWidth(GroupWidth);
    for (TValueListEditor* list : {lstSpec, lstPoVer, lstStationFider}) {
        list->SetWidth(ListWidth);
        list->SetColWidths(0, KeyWidth);
        list->SetColWidths(1, ValueWidth);
    }
}

void TKV61_RK5_frmDevInfo::Init(TKV61RK5_Info* Info)
{
    // Init does not subscribe. An answer that comes before the first activation is still shown,
    // since FirstActive fills the lists from the device object itself.
    fInfo = Info;
    if (Info) Info->ReadAllRegs();
}

void TKV61_RK5_frmDevInfo::FirstActive()
{
    TfrmKV61RK5_Page::FirstActive();
    if (KV61RK5_ModBusMap && KV61RK5_ModBusMap->Lang) KV61RK5_ModBusMap->Lang->LangLoadFormClassCaptions(this);
    // Counting up to two rows gives SetInfoRow its rows 0 and 1 to overwrite, and a second call
    // adds nothing.
    for (TValueListEditor* list : {lstPoVer, lstStationFider})
        while (list->Strings()->Count() < 2) list->InsertRow(QStringLiteral("-"), QStringLiteral("-"), true);
    // Without a device object the rows keep their dashes until one is given and has read.
    if (fInfo) OnInfoReadAllReg(this);
    // Without this test a repeated call would subscribe twice, and one read would then fill the
    // lists twice.
    if (fInfo && !fInfo->OnLetterReadAllRegs.contains(fReadAllHandler))
        fInfo->OnLetterReadAllRegs.append(fReadAllHandler);
}

void TKV61_RK5_frmDevInfo::KVUpdate()
{
    if (fInfo) fInfo->ReadAllRegs();
}

void TKV61_RK5_frmDevInfo::SetInfoRow(TValueListEditor* List, int Row, int Kind)
{
    QString caption, value;
    // Without a device object both texts stay empty, and the row loses its old caption and value.
    if (fInfo) fInfo->GetRegValues(TRK5InfoRegValueType(Kind), caption, value);
    TStrings* rows = List->Strings();
    // The key is renamed first, with the old value kept, because the value is then set by key.
    // With caption "Serial" and value "12", a row "-=-" becomes "Serial=-" and then "Serial=12".
    if (Row < rows->Count())
        rows->Put(Row, caption + u'=' + rows->ValueFromIndex(Row));
    else
        List->InsertRow(caption, QString(), true);
    List->SetValues(caption, value);
}

void TKV61_RK5_frmDevInfo::OnInfoReadAllReg(QObject*)
{
    SetInfoRow(lstPoVer, 0, int(TRK5InfoRegValueType::irvVersion));
    SetInfoRow(lstPoVer, 1, int(TRK5InfoRegValueType::irvSerial));
    StationFiderChanged(this);
    DecodeSpecification();
    // Raised last, so that the listener finds the lists already filled.
    if (fOnSetSpecValue.Assigned()) fOnSetSpecValue(fInfo.data());
}

void TKV61_RK5_frmDevInfo::StationFiderChanged(QObject*)
{
    SetInfoRow(lstStationFider, 0, int(TRK5InfoRegValueType::irvStation));
    SetInfoRow(lstStationFider, 1, int(TRK5InfoRegValueType::irvFider));
}

void TKV61_RK5_frmDevInfo::DecodeSpecification()
{
    // The rules are looked up under the identifier of the program's language; without the map they
    // stay empty.
    TStringList rules;
    if (KV61RK5_ModBusMap)
        rules.SetText(KV61RK5_ModBusMap->GetStorageStrValue(QStringLiteral("Decode\\Spec.") + ProgLanguage.Ident));
    // The type code shown when there is no device object.
    const QString code = fInfo ? fInfo->Spec() : QStringLiteral("<Error>");
    const QString name = fInfo ? fInfo->DeviceName() : QString();
    DecodeSpecList(rules, lstSpec, code, name);
}

void TKV61_RK5_frmDevInfo::DecodeSpecList(const TStrings& Specs, TValueListEditor* Editor, const QString& SpecValue,
                                          const QString& DevName)
{
    // The model's rules: a bare line is a row, every "~Name" is the device, an empty line only takes its index.
    ::DecodeSpecList(Specs, Editor, SpecValue, DevName, TSpecDecodeOptions{true, true, true});
}

void TKV61_RK5_frmDevInfo::FrameResize(QObject*)
{
    TBasicLibRK5::ControlToCenter(pnlMain, TKVCenter{true, false});
}

void TKV61_RK5_frmDevInfo::HideSelection()
{
    for (TValueListEditor* list : {lstSpec, lstPoVer, lstStationFider}) {
        list->Table()->clearSelection();
        // In Qt the current cell is separate from the selection, so clearing the selection alone
        // would leave it set.
        list->Table()->setCurrentCell(-1, -1);
        list->Table()->viewport()->update();
    }
}
