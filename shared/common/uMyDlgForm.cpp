/*
 * Builds a bare dialog in its constructor: a panel docked at the bottom carries both buttons, and
 * no click handler or modal result is set here.
 */
#include "uMyDlgForm.h"

#include "ExtCtrls.h"
#include "StdCtrls.h"

TForm1::TForm1(QObject* AOwner) : TForm(AOwner)
{
    SetCaption(QStringLiteral("Form1"));
    SetClientWidth(397);
    SetClientHeight(376);
    pnlButtons = new TPanel(this);
    pnlButtons->SetName(QStringLiteral("pnlButtons"));
    pnlButtons->SetParent(this);
    pnlButtons->SetShowCaption(false);
    pnlButtons->SetHeight(66);
    pnlButtons->SetAlign(alBottom);
    btnOK = new TButton(this);
    btnOK->SetName(QStringLiteral("btnOK"));
    btnOK->SetParent(pnlButtons);
    btnOK->SetCaption(QStringLiteral("OK"));
    // In the 397-pixel client width this leaves 96 pixels left of OK and 98 right of Cancel.
    btnOK->SetBounds(96, 20, 75, 25);
    btnCancel = new TButton(this);
    btnCancel->SetName(QStringLiteral("btnCancel"));
    btnCancel->SetParent(pnlButtons);
    btnCancel->SetCaption(QStringLiteral("Cancel"));
    btnCancel->SetBounds(224, 20, 75, 25);
}
