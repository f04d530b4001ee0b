/*
 * Builds a row of numbered buttons and keeps one of them pressed as the active setting group. Init
 * binds the store, SetGroupCount makes the buttons and presses the stored one, and SetPage hands
 * the pressed index to the page, so they belong in that order. A click runs through bntDownChange
 * to the page and then to OnBtnClick, and the destructor stores the pressed index.
 */
#include "uGroupSettingsBtn.h"

#include "Buttons.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "uFrmPage.h"
#include "uKVLib.h"
#include "uLanguage.h"

TfrmSettingsGroupBtn::TfrmSettingsGroupBtn(QObject* AOwner) : TFrame(AOwner)
{
    SetName(QStringLiteral("GroupBtn"));
    SetHeight(25);
    lblGroup = new TLabel(this);
    lblGroup->SetName(QStringLiteral("lblGroup"));
    lblGroup->SetParent(this);
    lblGroup->SetCaption(QStringLiteral("Группа уставок:"));
    lblGroup->SetAlign(alLeft);
    pnlGroupBtn = new TPanel(this);
    pnlGroupBtn->SetName(QStringLiteral("pnlGroupBtn"));
    pnlGroupBtn->SetParent(this);
    pnlGroupBtn->SetAlign(alClient);
    pnlGroupBtn->SetBevelOuter(bvNone);
    pnlGroupBtn->SetCaption(QString());
    // The label's 10 pixels of space on its right.
    pnlGroupBtn->Padding()->SetLeft(10);
}

TfrmSettingsGroupBtn::~TfrmSettingsGroupBtn()
{
    // The index is written while the buttons still exist: they are child objects, freed by the
    // base destructors after this body.
    FrmStoregSavePlacement();
}

void TfrmSettingsGroupBtn::Init(TKV_ModBusMap* Storage, const QString& FormName)
{
    FrmStoreg.Bind(Storage, FormName);
    if (KVLib && KVLib->Lang())
        KVLib->Lang()->LangLoadFormCaptions(QStringLiteral("KV610Forms"),
                                            QStringLiteral("TfrmSettingsGroupBtn"), this);
}

void TfrmSettingsGroupBtn::SetGroupCount(int Value)
{
    fGroupCount = Value;
    // An unbound store gives 0, the first button. With 3 stored and a Value of 2 no button
    // matches, so none is down and ItemIndex gives -1.
    const int stored = FrmStoreg.ReadInteger(QStringLiteral("ActiveGroupBtnIndex"), 0);
    qDeleteAll(fButtons);
    fButtons.clear();
    for (int i = 0; i < Value; ++i) {
        auto* btn = new TSpeedButton(this);
        btn->SetName(QStringLiteral("btnGroup_%1").arg(i + 1));
        btn->SetParent(pnlGroupBtn);
        btn->SetAlign(alLeft);
        btn->SetLeft(0);
        btn->SetWidth(40);
        btn->SetFlat(true);
        btn->SetGroupIndex(1);
        // Tags count from 0 and captions from 1: the button shown as 3 selects page index 2.
        btn->SetTag(i);
        btn->SetCaption(QString::number(i + 1));
        btn->SetDown(i == stored);
        btn->SetOnClick(TNotifyEvent([this](QObject* Sender) { Guarded([&] { bntDownChange(Sender); }); }));
        fButtons.append(btn);
    }
}

int TfrmSettingsGroupBtn::ItemIndex() const
{
    for (TSpeedButton* btn : fButtons)
        if (btn->Down()) return int(btn->Tag());
    return -1;
}

void TfrmSettingsGroupBtn::SetPage(TfrmPage* Value)
{
    fPage = Value;
    if (fPage) fPage->SetPageIndex(ItemIndex());
}

void TfrmSettingsGroupBtn::bntDownChange(QObject* Sender)
{
    // The buttons of one group are exclusive: the clicked one stays down, the others come up.
    auto* pressed = qobject_cast<TSpeedButton*>(Sender);
    if (!pressed) return;
    for (TSpeedButton* btn : fButtons)
        btn->SetDown(btn == pressed);
    // The page gets the new index before KVUpdate, so the update runs for the group just pressed;
    // OnBtnClick comes last.
    if (fPage) {
        fPage->SetPageIndex(int(pressed->Tag()));
        fPage->KVUpdate();
    }
    if (OnBtnClick.Assigned()) OnBtnClick(this);
}

void TfrmSettingsGroupBtn::FrmStoregSavePlacement()
{
    if (FrmStoreg.Bound()) FrmStoreg.WriteInteger(QStringLiteral("ActiveGroupBtnIndex"), ItemIndex());
}
