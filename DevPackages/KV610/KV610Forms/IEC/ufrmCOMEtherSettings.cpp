#include "ufrmCOMEtherSettings.h"

#include "ExtCtrls.h"
#include "KV610/KV610Forms/IEC/udmCOMInit.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "StdCtrls.h"
#include "TKVComboBox.h"
#include "TKVSpinEdit.h"
#include "TStrings.h"
#include "udmComCheck.h"
#include "uDM.h"
#include "uMBLetters.h"
#include "uLanguage.h"

namespace {

constexpr int cEtherGap = 5;
constexpr int cOctetGroupHeight = 46;

} // namespace

TfrmCOMEtherSettings::TfrmCOMEtherSettings(QObject* AOwner) : TfrmCOMSettingsFrame(AOwner)
{
    SetName(QStringLiteral("frmCOMEtherSettings"));
    SetBounds(0, 0, 321, 393);
    grpPort = NewGroup(this, QStringLiteral("grpPort"), QStringLiteral("Настройки порта:"));
    grpPort->SetAlign(alClient);
    cbbOn = NewCombo(grpPort, QStringLiteral("cbbOn"), 0, 170, 20, 135);
    cbbProtocol = NewCombo(grpPort, QStringLiteral("cbbProtocol"), 1, 170, 48, 135);

    pnlAll = new TPanel(this);
    pnlAll->SetName(QStringLiteral("pnlAll"));
    pnlAll->SetParent(grpPort);
    pnlAll->SetBevelOuter(bvNone);
    pnlAll->SetCaption(QString());
    pnlAll->SetBounds(6, 76, 309, 4 * cOctetGroupHeight + cEtherGap + 186);
    pnlTCP = new TPanel(this);
    pnlTCP->SetName(QStringLiteral("pnlTCP"));
    pnlTCP->SetParent(pnlAll);
    pnlTCP->SetBevelOuter(bvNone);
    pnlTCP->SetCaption(QString());
    pnlTCP->SetBounds(0, 0, 309, 4 * cOctetGroupHeight);
    grpIP = OctetGroup(QStringLiteral("grpIP"), QStringLiteral("IP адрес:"), 16, 4, 0, false);
    grpMac = OctetGroup(QStringLiteral("grpMac"), QStringLiteral("MAC адресс:"), 10, 6, cOctetGroupHeight, true);
    grpMask = OctetGroup(QStringLiteral("grpMask"), QStringLiteral("Маска:"), 6, 4, 2 * cOctetGroupHeight, false);
    grpGateway = OctetGroup(QStringLiteral("grpGateway"), QStringLiteral("Шлюз:"), 2, 4, 3 * cOctetGroupHeight, false);

    grp104 = NewGroup(pnlAll, QStringLiteral("grp104"), QStringLiteral("Протокол 104"));
    grp104->SetBounds(0, pnlTCP->Height() + cEtherGap, 309, 186);
    TKVSpinEdit** spins[] = {&edt104ASDU, &edt104K, &edt104W, &edt104T1, &edt104T2, &edt104T3};
    const char* names[] = {"edt104ASDU", "edt104K", "edt104W", "edt104T1", "edt104T2", "edt104T3"};
    for (int i = 0; i < 6; ++i)
        *spins[i] = NewSpin(grp104, QString::fromLatin1(names[i]), 20 + i, 200, 20 + 27 * i, 95, true);

    if (DB_KV610_Connected() && DB_KV610Forms->Lang)
        DB_KV610Forms->Lang->LangLoadFormCaptions(QStringLiteral("DezUdivu"), Name(), this);
}

TGroupBox* TfrmCOMEtherSettings::OctetGroup(const QString& Name, const QString& Caption, int FirstTag, int Count,
                                             int Top, bool Hex)
{
    TGroupBox* group = NewGroup(pnlTCP, Name, Caption);
    group->SetBounds(0, Top, 309, cOctetGroupHeight - 2);
    for (int i = 0; i < Count; ++i) {
        TKVSpinEdit* spin = NewSpin(group, QStringLiteral("edt%1%2").arg(Name.mid(3)).arg(i), FirstTag + i,
                                    8 + 50 * i, 16, 46, false);
        if (Hex) spin->SetValueType(vtHex);
    }
    return group;
}

void TfrmCOMEtherSettings::SetPortNumber(std::uint8_t Value)
{
    if (Value != fPortNumber && Bound()) {
        fPortNumber = Value;
        const QStringList names = TdmCOMInit::Get_COM_Ether_RegNames(Value);
        BindByTag(this, names, true);
        LoadNames(names);
    }
    ProtocolRule();
}

bool TfrmCOMEtherSettings::BoardWithoutGoose() const
{
    const TdmComCheck* check = Info() ? Info()->ComCheckInDev.data() : nullptr;
    // Only a board the type code says is fitted is known to lack GOOSE.
    return check && check->DezUdivuInDev() == cpidYes && !check->SupportProtocol().testFlag(cpspGoose);
}

void TfrmCOMEtherSettings::ProtocolRule()
{
    if (!BoardWithoutGoose() || cbbProtocol->Items()->Count() < 2 || cbbProtocol->ItemIndex() == 1) return;
    cbbProtocol->SetItemIndex(1);
    cbbProtocol->WriteToDev();
    cbbProtocol->SetReadOnly(true);
    // Read back, so the choice counts as the relay's own and not as a change still to save.
    if (Bound()) dm->DBLetter->ReadRegsByName({cbbProtocol->RegName()});
}

void TfrmCOMEtherSettings::CntrlChange()
{
    ProtocolRule();
    if (cbbOn->ItemIndex() < 0 || cbbProtocol->ItemIndex() < 0) return;
    const bool on = cbbOn->ItemIndex() == 1;
    const bool with104 = on && (cbbProtocol->ItemIndex() == 1 || cbbProtocol->Items()->Count() == 1);
    if (cbbProtocol->Visible() != on || pnlTCP->Visible() != on || grp104->Visible() != with104) {
        cbbProtocol->SetVisible(on);
        pnlTCP->SetVisible(on);
        grp104->SetVisible(with104);
        pnlTCP->SetTop(0);
        grp104->SetTop(pnlTCP->Top() + pnlTCP->Height() + cEtherGap);
    }
    Notify();
}
