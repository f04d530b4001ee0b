#include "ufrmCOMNtp.h"

#include "ExtCtrls.h"
#include "KV610/KV610Forms/IEC/udmCOMInit.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "StdCtrls.h"
#include "TKVComboBox.h"
#include "TKVSpinEdit.h"
#include "uLanguage.h"

TfrmCOMNtp::TfrmCOMNtp(QObject* AOwner) : TfrmCOMSettingsFrame(AOwner)
{
    SetName(QStringLiteral("frmCOMNtp"));
    SetBounds(0, 0, 324, 318);
    grpNtp = NewGroup(this, QStringLiteral("grpNtp"), QStringLiteral("Подключение к серверу времени SNTP"));
    grpNtp->SetAlign(alClient);
    pnlTop = new TPanel(this);
    pnlTop->SetName(QStringLiteral("pnlTop"));
    pnlTop->SetParent(grpNtp);
    pnlTop->SetAlign(alTop);
    pnlTop->SetHeight(34);
    pnlTop->SetBevelOuter(bvNone);
    pnlTop->SetCaption(QString());
    cbbOn = NewCombo(pnlTop, QStringLiteral("cbbOn"), 0, 180, 6, 120);
    cbbOn->SetRegName(QStringLiteral("COM_NTP_OnOff"));

    pnlAdition = new TPanel(this);
    pnlAdition->SetName(QStringLiteral("pnlAdition"));
    pnlAdition->SetParent(grpNtp);
    pnlAdition->SetAlign(alClient);
    pnlAdition->SetBevelOuter(bvNone);
    pnlAdition->SetCaption(QString());
    edtOffset = NewSpin(pnlAdition, QStringLiteral("edtOffset"), 14, 180, 4, 120, true);
    edtOffset->SetRegName(QStringLiteral("COM_NTP_TimeZone_Offset"));
    cbbSign = NewCombo(pnlAdition, QStringLiteral("cbbSign"), 13, 180, 31, 120);
    cbbSign->SetRegName(QStringLiteral("COM_NTP_TimeZone_Sign"));
    cbbSummer = NewCombo(pnlAdition, QStringLiteral("cbbSummer"), 15, 180, 58, 120);
    cbbSummer->SetRegName(QStringLiteral("COM_NTP_Summer"));
    edtTimeSync = NewSpin(pnlAdition, QStringLiteral("edtTimeSync"), 16, 180, 85, 120, true);
    edtTimeSync->SetRegName(QStringLiteral("COM_NTP_TimeSync"));
    grpServer1 = ServerGroup(1, QStringLiteral("IP адрес сервера 1:"), 114);
    grpServer2 = ServerGroup(2, QStringLiteral("IP адрес  сервера 2:"), 160);
    grpServer3 = ServerGroup(3, QStringLiteral("IP адрес  сервера 3:"), 206);

    if (DB_KV610_Connected() && DB_KV610Forms->Lang)
        DB_KV610Forms->Lang->LangLoadFormCaptions(QStringLiteral("DezUdivu"), Name(), this);
}

TGroupBox* TfrmCOMNtp::ServerGroup(int Server, const QString& Caption, int Top)
{
    TGroupBox* group = NewGroup(pnlAdition, QStringLiteral("grpServer%1").arg(Server), Caption);
    group->SetBounds(6, Top, 300, 44);
    for (int i = 0; i < 4; ++i) {
        TKVSpinEdit* spin = NewSpin(group, QStringLiteral("edtServer%1IP%2").arg(Server).arg(i), 1 + 4 * (Server - 1) + i,
                                    8 + 60 * i, 16, 54, false);
        spin->SetRegName(QStringLiteral("COM_NTP_%1S_IP%2").arg(Server).arg(i));
    }
    return group;
}

void TfrmCOMNtp::Init()
{
    LoadNames(TdmCOMInit::Get_COM_Ntp_RegNames());
}

void TfrmCOMNtp::CntrlChange()
{
    pnlAdition->SetVisible(cbbOn->ItemIndex() == 1);
    Notify();
}
