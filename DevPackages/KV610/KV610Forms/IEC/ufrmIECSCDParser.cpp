#include "ufrmIECSCDParser.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "KV610/KV610Forms/Units/uKV610_ModBusMap.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "TStrings.h"
#include "uKVDevInfo.h"
#include "uKVLib.h"
#include "uLanguage.h"
#include "ufrmIECSCDParserReceive.h"
#include "ufrmIECSCDParserSendGOOSE.h"
#include "ufrmIECSCDParserSendMMS.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QScreen>
#include <set>

namespace KV610ScdImportWindow {

QString WithoutSpaces(QString Text)
{
    return Text.remove(QLatin1Char(' '));
}

} // namespace KV610ScdImportWindow

TfrmSCDParser::TfrmSCDParser(QObject* AOwner) : TForm(AOwner)
{
    SetName(QStringLiteral("frmSCDParser"));
    SetCaption(QStringLiteral("Импорт SCD файла"));
    SetBorderIcons(TBorderIcons(biSystemMenu));
    SetPosition(poOwnerFormCenter);
    SetClientWidth(709);
    SetClientHeight(478);

    pnlTop = new TPanel(this);
    pnlTop->SetName(QStringLiteral("pnlTop"));
    pnlTop->SetParent(this);
    pnlTop->SetAlign(alTop);
    pnlTop->SetHeight(34);
    pnlTop->SetBevelOuter(bvNone);
    pnlTop->SetCaption(QString());
    lblIEDName = new TLabel(this);
    lblIEDName->SetName(QStringLiteral("lblIEDName"));
    lblIEDName->SetParent(pnlTop);
    lblIEDName->SetCaption(QStringLiteral("IED имя:"));
    lblIEDName->SetBounds(8, 10, 60, 15);
    cbbIEDName = new TComboBox(this);
    cbbIEDName->SetName(QStringLiteral("cbbIEDName"));
    cbbIEDName->SetParent(pnlTop);
    cbbIEDName->SetStyle(csDropDownList);
    cbbIEDName->SetSorted(true);
    cbbIEDName->SetBounds(70, 6, 200, 23);
    cbbIEDName->SetOnChange(TNotifyEvent([this](QObject*) {
        if (!fQuiet) Guarded([this] { cbbIEDNameChange(); });
    }));
    cbbIEDName->SetOnKeyDown(TKeyEvent([](QObject* Sender, TKeyCode& Key, TShiftState Shift) {
        TParserCntrlLib::OnKeyDown(Sender, Key, Shift);
    }));
    chkDevBySerial = new TCheckBox(this);
    chkDevBySerial->SetName(QStringLiteral("chkDevBySerial"));
    chkDevBySerial->SetParent(pnlTop);
    chkDevBySerial->SetCaption(QStringLiteral("выбрать устройство по серийному номеру"));
    chkDevBySerial->SetBounds(290, 8, 300, 19);
    chkDevBySerial->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { chkDevBySerialClick(); }); }));

    pnlBottom = new TPanel(this);
    pnlBottom->SetName(QStringLiteral("pnlBottom"));
    pnlBottom->SetParent(this);
    pnlBottom->SetAlign(alBottom);
    pnlBottom->SetHeight(38);
    pnlBottom->SetBevelOuter(bvNone);
    pnlBottom->SetCaption(QString());
    auto* pnlButtons = new TPanel(this);
    pnlButtons->SetName(QStringLiteral("pnlButtons"));
    pnlButtons->SetParent(pnlBottom);
    pnlButtons->SetAlign(alRight);
    pnlButtons->SetWidth(396);
    pnlButtons->SetBevelOuter(bvNone);
    pnlButtons->SetCaption(QString());
    btnSaveToBinFile = NewButton(pnlButtons, QStringLiteral("btnSaveToBinFile"), QStringLiteral("Сохранить в файл"), 4, 124);
    btnOk = NewButton(pnlButtons, QStringLiteral("btnOk"), QStringLiteral("Записать в устройство"), 134, 160);
    btnCancel = NewButton(pnlButtons, QStringLiteral("btnCancel"), QStringLiteral("Отмена"), 300, 90);
    btnCancel->SetCancel(true);
    btnCancel->SetModalResult(mrCancel);
    lblFilePath = new TLabel(this);
    lblFilePath->SetName(QStringLiteral("lblFilePath"));
    lblFilePath->SetParent(pnlBottom);
    lblFilePath->SetAlign(alClient);
    lblFilePath->SetLayout(tlCenter);
    lblFilePath->SetCaption(QString());
    pmFilePath = new TPopupMenu(this);
    pmFilePath->SetName(QStringLiteral("pmFilePath"));
    auto* mnuCopy = new TMenuItem(this);
    mnuCopy->SetName(QStringLiteral("mnuCopy"));
    mnuCopy->SetCaption(QStringLiteral("Копировать"));
    mnuCopy->SetOnClick(TNotifyEvent([this](QObject*) { CopyFilePath(); }));
    pmFilePath->Items()->Add(mnuCopy);
    lblFilePath->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(lblFilePath, &QWidget::customContextMenuRequested, this, [this](const QPoint& At) {
        const QPoint global = lblFilePath->mapToGlobal(At);
        pmFilePath->Popup(global.x(), global.y());
    });

    pgc = new TPageControl(this);
    pgc->SetName(QStringLiteral("pgc"));
    pgc->SetParent(this);
    pgc->SetAlign(alClient);
    tsSend = NewSheet(pgc, QStringLiteral("tsSend"), QStringLiteral("Передача"));
    tsResive = NewSheet(pgc, QStringLiteral("tsResive"), QStringLiteral("Прием"));
    pgcSend = new TPageControl(this);
    pgcSend->SetName(QStringLiteral("pgcSend"));
    pgcSend->SetParent(tsSend);
    pgcSend->SetAlign(alClient);
    tsSendGOOSE = NewSheet(pgcSend, QStringLiteral("tsSendGOOSE"), QStringLiteral("Передача GOOSE"));
    tsSendMMS = NewSheet(pgcSend, QStringLiteral("tsSendMMS"), QStringLiteral("Передача MMS"));
    tsSendMMS->SetTabVisible(false);
    pgc->SetActivePage(tsSend);
    pgcSend->SetActivePage(tsSendGOOSE);

    frmSendGOOSE = new TfrmParserSendGOOSE(this);
    frmSendGOOSE->SetParent(tsSendGOOSE);
    frmSendMMS = new TfrmParserSendMMS(this);
    frmSendMMS->SetParent(tsSendMMS);
    frmReceive = new TfrmParserReceive(this);
    frmReceive->SetParent(tsResive);

    if (KVLib && KVLib->Lang()) KVLib->Lang()->LangLoadFormCaptions(QStringLiteral("KVGlobal"), Name(), this);
}

TfrmSCDParser::~TfrmSCDParser() = default;

TTabSheet* TfrmSCDParser::NewSheet(TPageControl* Control, const QString& Name, const QString& Caption)
{
    auto* sheet = new TTabSheet(this);
    sheet->SetName(Name);
    sheet->SetPageControl(Control);
    sheet->SetCaption(Caption);
    return sheet;
}

TButton* TfrmSCDParser::NewButton(TWinControl* Parent, const QString& Name, const QString& Caption, int Left,
                                  int Width)
{
    auto* button = new TButton(this);
    button->SetName(Name);
    button->SetParent(Parent);
    button->SetCaption(Caption);
    button->SetBounds(Left, 7, Width, 25);
    return button;
}

void TfrmSCDParser::SetInfo(IDevInfo* Info)
{
    fInfo = Info;
    frmReceive->SetInfo(Info);
    auto* root = dynamic_cast<TKV610_RootInfo*>(Info);
    fStorage.Bind(root ? root->KV610_ModBusMap() : nullptr, Name());
}

void TfrmSCDParser::showEvent(QShowEvent* event)
{
    RestorePlacement();
    TForm::showEvent(event);
}

void TfrmSCDParser::hideEvent(QHideEvent* event)
{
    StorePlacement();
    TForm::hideEvent(event);
}

void TfrmSCDParser::RestorePlacement()
{
    if (!fStorage.Bound()) return;
    const int width = fStorage.ReadInteger(QStringLiteral("Width"), Width());
    const int height = fStorage.ReadInteger(QStringLiteral("Height"), Height());
    int left = fStorage.ReadInteger(QStringLiteral("Left"), Left());
    int top = fStorage.ReadInteger(QStringLiteral("Top"), Top());
    // A placement stored on a screen no longer there would hide the window.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableVirtualGeometry();
        if (!area.intersects(QRect(left, top, width, height))) {
            left = Left();
            top = Top();
        }
    }
    SetBounds(left, top, std::max(width, 200), std::max(height, 150));
    const int tab = fStorage.ReadInteger(QStringLiteral("pgc.TabIndex"), 0);
    if (tab >= 0 && tab < pgc->PageCount()) pgc->SetTabIndex(tab);
}

void TfrmSCDParser::StorePlacement()
{
    if (!fStorage.Bound()) return;
    fStorage.WriteInteger(QStringLiteral("Left"), Left());
    fStorage.WriteInteger(QStringLiteral("Top"), Top());
    fStorage.WriteInteger(QStringLiteral("Width"), Width());
    fStorage.WriteInteger(QStringLiteral("Height"), Height());
    fStorage.WriteInteger(QStringLiteral("pgc.TabIndex"), pgc->TabIndex());
}

void TfrmSCDParser::ToMuzle(const std::vector<TSubNetwork>* SubNetworks, TIEDList* IEDList,
                            TCSDTypeList* DataTypeList, const QString& FilePath)
{
    fSubNetworks = SubNetworks;
    fIEDList = IEDList;
    fDataTypeList = DataTypeList;
    fFilePath = FilePath;
    lblFilePath->SetCaption(FilePath);
    ++fQuiet;
    cbbIEDName->Items()->Clear();
    --fQuiet;
    frmSendGOOSE->Init(SubNetworks, IEDList, DataTypeList);
    frmSendMMS->Init(SubNetworks, IEDList, DataTypeList);
    frmReceive->Init(SubNetworks, IEDList, DataTypeList);
    const QStringList names = OfferedIEDNames();
    if (names.isEmpty()) return;
    ++fQuiet;
    for (const QString& name : names)
        cbbIEDName->Items()->Add(name);
    cbbIEDName->SetItemIndex(0);
    --fQuiet;
    cbbIEDNameChange();
}

QStringList TfrmSCDParser::OfferedIEDNames() const
{
    std::set<QString> names;
    if (!fIEDList || !fInfo) return {};
    const QString ident = KV610ScdImportWindow::WithoutSpaces(fInfo->DevIdentName());
    const bool bySerial = chkDevBySerial->Checked();
    const QString serial = bySerial ? fInfo->Serial() : QString();
    for (const auto& [key, item] : fIEDList->Items) {
        if (!item->DevNvlSys || KV610ScdImportWindow::WithoutSpaces(item->DevIdent) != ident) continue;
        if (bySerial && item->DevSirealNumber != serial) continue;
        names.insert(item->ItemName);
    }
    return QStringList(names.begin(), names.end());
}

TIEDItem* TfrmSCDParser::SelectedIEDItem() const
{
    if (cbbIEDName->ItemIndex() < 0 || !fIEDList) return nullptr;
    std::vector<TIEDItem*> items;
    return fIEDList->TryGetItemsByName(cbbIEDName->Text(), items) ? items.front() : nullptr;
}

TSubNetwork TfrmSCDParser::SelectedSubNetwork(TSubNetworkSource Source) const
{
    switch (Source) {
    case snsSendGOOSE: return frmSendGOOSE->SelectedSubNetwork();
    case snsResieve: return frmReceive->SelectedSubNetwork();
    case snsSendMMS: frmSendMMS->SelectedSubNetwork(); return {};
    }
    return {};
}

void TfrmSCDParser::cbbIEDNameChange()
{
    const QString name = cbbIEDName->Text();
    frmSendGOOSE->SetIEDName(name);
    frmSendMMS->SetIEDName(name);
    frmReceive->SetIEDName(name);
}

void TfrmSCDParser::chkDevBySerialClick()
{
    ToMuzle(fSubNetworks, fIEDList, fDataTypeList, fFilePath);
}

void TfrmSCDParser::CopyFilePath()
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(lblFilePath->Caption());
}
