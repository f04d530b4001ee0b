#include "uKV61Y7_frmConfig.h"

#include "uKV61Y7_ConfigBasic.h"
#include "uKV61Y7_Info.h"
#include "uKV61Y7_ModBusMap.h"
#include "uKV61Y7_RPNPosition.h"

#include "ComCtrls.h"
#include "uLanguage.h"

#include <QTimer>

namespace KV61Y7 {

TTwoTabPage::TTwoTabPage(const char* First, const QString& FirstCaption, const char* Second,
                         const QString& SecondCaption, QObject* AOwner)
    : TfrmPageControl(AOwner)
{
    auto sheet = [this](const char* Name, const QString& Caption) {
        auto* ts = new TTabSheet(this);
        ts->SetName(QString::fromLatin1(Name));
        ts->SetPageControl(pgc);
        ts->SetCaption(Caption);
        return ts;
    };
    fSheets[0] = sheet(First, FirstCaption);
    fSheets[1] = sheet(Second, SecondCaption);
    pgc->SetActivePage(fSheets[0]);
    tmrLoad->setInterval(10);
}

void TTwoTabPage::Init(TKV61Y7_Info* Info)
{
    fInfo = Info;
    if (KV61Y7_ModBusMap && KV61Y7_ModBusMap->Lang) KV61Y7_ModBusMap->Lang->LangLoadFormClassCaptions(this);
}

void TTwoTabPage::FirstActive()
{
    TfrmPageControl::FirstActive();
    for (int i = 0; i < 2; ++i) {
        TRegPanel* panel = CreatePanel(i);
        panel->SetParent(fSheets[i]);
        panel->SetAlign(alClient);
        panel->Init(fInfo);
        fPanels[i] = panel;
    }
}

TfrmConfig::TfrmConfig(QObject* AOwner)
    : TTwoTabPage("tsBasic", QStringLiteral("Общие настройки"), "tsRPNPosition", QStringLiteral("Положение РПН"),
                  AOwner)
{
    SetName(QStringLiteral("frmConfig"));
}

TRegPanel* TfrmConfig::CreatePanel(int Index)
{
    if (Index == 0) return new TfrmConfigBasic(this);
    return new TfrmRPNPosition(this);
}

} // namespace KV61Y7
