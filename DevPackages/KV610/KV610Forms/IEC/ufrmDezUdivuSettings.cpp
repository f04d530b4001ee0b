#include "ufrmDezUdivuSettings.h"

#include "ComCtrls.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "KV610/KV610Forms/IEC/uCOMSettingsFrame.h"
#include "KV610/KV610Forms/IEC/ufrmCOMEtherSettings.h"
#include "KV610/KV610Forms/IEC/ufrmCOMNtp.h"
#include "KV610/KV610Forms/IEC/ufrmCOMProt103.h"
#include "KV610/KV610Forms/IEC/ufrmCOMRS485Settings.h"
#include "KV610/KV610Forms/IEC/ufrmCOMVirtualOffset.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "StdCtrls.h"
#include "TMBClient.h"
#include "uKVLibRoutines.h"
#include "uLanguage.h"

#include <memory>

namespace {

// The column that holds an emulated register's bytes in the model's RegData.
const QString cEmulDataCol = QStringLiteral("EmulData");

} // namespace

TfrmDezUdivuSettings::TfrmDezUdivuSettings(QObject* AOwner) : TForm(AOwner)
{
    SetName(QStringLiteral("frmDezUdivuSettings"));
    SetCaption(QStringLiteral("Настройки COM платы"));
    SetBorderStyle(bsDialog);
    SetPosition(poOwnerFormCenter);
    SetClientWidth(337);
    SetClientHeight(568);

    const TSaveCloseBar bar = AddSaveCloseBar(this, 72, [this] { btnSaveClick(); });
    pnlBtn = bar.Panel;
    btnSave = bar.Save;
    btnClose = bar.Close;

    pgc = new TPageControl(this);
    pgc->SetName(QStringLiteral("pgc"));
    pgc->SetParent(this);
    pgc->SetAlign(alClient);
    pgc->SetMultiLine(true);
    frm2RS485Settings = new TfrmCOMRS485Settings(this);
    frm2RS485Settings->SetName(QStringLiteral("frm2RS485Settings"));
    frm3RS485Settings = new TfrmCOMRS485Settings(this);
    frm3RS485Settings->SetName(QStringLiteral("frm3RS485Settings"));
    frm1EtherSettings = new TfrmCOMEtherSettings(this);
    frm1EtherSettings->SetName(QStringLiteral("frm1EtherSettings"));
    frm2EtherSettings = new TfrmCOMEtherSettings(this);
    frm2EtherSettings->SetName(QStringLiteral("frm2EtherSettings"));
    frmNtp = new TfrmCOMNtp(this);
    frmCOMVirtualOffset = new TfrmCOMVirtualOffset(this);
    frmCOMProt103 = new TfrmCOMProt103(this);
    ts2RS485 = NewSheet(QStringLiteral("ts2RS485"), QStringLiteral("2 RS485 порт"), frm2RS485Settings);
    ts3RS485 = NewSheet(QStringLiteral("ts3RS485"), QStringLiteral("3 RS485 порт"), frm3RS485Settings);
    ts1Ether = NewSheet(QStringLiteral("ts1Ether"), QStringLiteral("1 Ethernet"), frm1EtherSettings);
    ts2Ether = NewSheet(QStringLiteral("ts2Ether"), QStringLiteral("2 Ethernet"), frm2EtherSettings);
    tsNtp = NewSheet(QStringLiteral("tsNtp"), QStringLiteral("SNTP"), frmNtp);
    tsVirtualOffset = NewSheet(QStringLiteral("tsVirtualOffset"), QString(), frmCOMVirtualOffset);
    tsProt103 = NewSheet(QStringLiteral("tsProt103"), QStringLiteral("Протокол 103"), frmCOMProt103);
    pgc->SetActivePage(ts2RS485);
    pgc->SetOnChange(TNotifyEvent([this](QObject*) { Guarded([this] { KVUpdate(); }); }));

    if (DB_KV610_Connected() && DB_KV610Forms->Lang)
        DB_KV610Forms->Lang->LangLoadFormCaptions(QStringLiteral("DezUdivu"), Name(), this);
}

TfrmDezUdivuSettings::~TfrmDezUdivuSettings()
{
    SetOldEmulEvents();
}

TTabSheet* TfrmDezUdivuSettings::NewSheet(const QString& Name, const QString& Caption,
                                          TfrmCOMSettingsFrame* Frame)
{
    auto* sheet = new TTabSheet(this);
    sheet->SetName(Name);
    sheet->SetPageControl(pgc);
    sheet->SetCaption(Caption);
    Frame->SetParent(sheet);
    Frame->SetAlign(alClient);
    return sheet;
}

TfrmCOMSettingsFrame* TfrmDezUdivuSettings::Frame(int Index) const
{
    const TfrmCOMSettingsFrame* frames[] = {
        frm2RS485Settings,   frm3RS485Settings, frm1EtherSettings, frm2EtherSettings, frmNtp,
        frmCOMVirtualOffset, frmCOMProt103};
    return Index >= 0 && Index < 7 ? const_cast<TfrmCOMSettingsFrame*>(frames[Index]) : nullptr;
}

void TfrmDezUdivuSettings::SetInfo(TKV610_RootInfo* Value)
{
    SetOldEmulEvents();
    fInfo = Value;
    if (fInfo) {
        TMBClient* client = fInfo->Client;
        fOnGetEmulData = client->OnGetEmulData;
        fOnSetEmulData = client->OnSetEmulData;
        fEmulReplaced = true;
        QPointer<TKV610_RootInfo> info(fInfo);
        client->OnGetEmulData = [info](TMBReg* Reg, TBytes& Data) {
            if (info) TKVLibRoutines::GetEmulData(Reg, Data, cEmulDataCol, info->GetDevDBCon());
        };
        client->OnSetEmulData = [info](TMBReg* Reg, TBytes& Data) {
            if (info) TKVLibRoutines::SetEmulData(Reg, Data, cEmulDataCol, info->GetDevDBCon());
        };
        // The Ethernet ports' protocol rule asks the board checker what the board speaks.
        fInfo->CreateChekComInDev();
    }
    fStorage.Bind(DB_KV610_Connected() ? DB_KV610Forms.data() : nullptr, Name());

    const TNotifyEvent change([this](QObject*) { Guarded([this] { FrameChange(); }); });
    const std::pair<TfrmCOMRS485Settings*, std::uint8_t> rs485[] = {{frm2RS485Settings, 2},
                                                                    {frm3RS485Settings, 3}};
    for (const auto& [frame, port] : rs485) {
        frame->SetInfo(fInfo);
        frame->SetPortNumber(port);
        frame->OnChange = change;
    }
    const std::pair<TfrmCOMEtherSettings*, std::uint8_t> ether[] = {{frm1EtherSettings, 1},
                                                                    {frm2EtherSettings, 2}};
    for (const auto& [frame, port] : ether) {
        frame->SetInfo(fInfo);
        frame->SetPortNumber(port);
        frame->OnChange = change;
    }
    frmNtp->SetInfo(fInfo);
    frmNtp->Init();
    frmNtp->OnChange = change;
    frmCOMVirtualOffset->SetInfo(fInfo);
    frmCOMVirtualOffset->Init();
    frmCOMVirtualOffset->OnChange = change;
    frmCOMProt103->SetInfo(fInfo);
    frmCOMProt103->Init();
    frmCOMProt103->OnChange = change;
}

void TfrmDezUdivuSettings::SetOldEmulEvents()
{
    if (!fEmulReplaced) return;
    fEmulReplaced = false;
    if (!fInfo) return;
    fInfo->Client->OnGetEmulData = fOnGetEmulData;
    fInfo->Client->OnSetEmulData = fOnSetEmulData;
}

void TfrmDezUdivuSettings::KVUpdate()
{
    if (TfrmCOMSettingsFrame* frame = Frame(pgc->ActivePageIndex())) frame->KVUpdate();
}

void TfrmDezUdivuSettings::FrameChange()
{
    bool changed = false;
    for (int i = 0; i < 7 && !changed; ++i)
        changed = Frame(i)->IsChanged();
    btnSave->SetEnabled(changed);
}

void TfrmDezUdivuSettings::btnSaveClick()
{
    // Both RS-485 ports are written whole: a port whose tab was never shown is read first, so that
    // it is written its own values rather than blanks.
    QList<TfrmCOMRS485Settings*> unread;
    for (TfrmCOMRS485Settings* port : {frm2RS485Settings, frm3RS485Settings})
        if (!port->WasRead() && port->Bound()) unread << port;
    if (unread.isEmpty()) {
        SaveAll();
        return;
    }
    btnSave->SetEnabled(false);
    QPointer<TfrmDezUdivuSettings> self(this);
    auto pending = std::make_shared<int>(int(unread.size()));
    for (TfrmCOMRS485Settings* port : unread)
        port->KVUpdateThen([self, pending] {
            if (--*pending == 0 && self) self->SaveAll();
        });
}

void TfrmDezUdivuSettings::SaveAll()
{
    // The frames whose changes go now are read again after the reload, the shown one first, so that
    // what was written counts as the relay's values and no change is left to save.
    QList<QPointer<TfrmCOMSettingsFrame>> changed;
    for (int i = 0; i < 7; ++i)
        if (i != pgc->ActivePageIndex() && Frame(i)->IsChanged()) changed << Frame(i);
    for (int i = 0; i < 7; ++i)
        Frame(i)->SaveChange();
    QPointer<TfrmDezUdivuSettings> self(this);
    TfrmCOMSettingsFrame::ReloadBoard(fInfo, this, [self, changed] {
        if (!self) return;
        self->KVUpdate();
        for (const QPointer<TfrmCOMSettingsFrame>& frame : changed)
            if (frame) frame->KVUpdate();
    });
}

void TfrmDezUdivuSettings::showEvent(QShowEvent* event)
{
    if (fStorage.Bound()) {
        const int tab = fStorage.ReadInteger(QStringLiteral("pgc.TabIndex"), pgc->TabIndex());
        if (tab >= 0 && tab < pgc->PageCount()) pgc->SetTabIndex(tab);
        SetLeft(fStorage.ReadInteger(QStringLiteral("Left"), Left()));
        SetTop(fStorage.ReadInteger(QStringLiteral("Top"), Top()));
    }
    TForm::showEvent(event);
    Guarded([this] { KVUpdate(); });
}

void TfrmDezUdivuSettings::hideEvent(QHideEvent* event)
{
    fStorage.WriteInteger(QStringLiteral("Left"), Left());
    fStorage.WriteInteger(QStringLiteral("Top"), Top());
    fStorage.WriteInteger(QStringLiteral("pgc.TabIndex"), pgc->TabIndex());
    TForm::hideEvent(event);
}
