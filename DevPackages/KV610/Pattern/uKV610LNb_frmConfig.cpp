/*
 * Builds the configuration page from the model's tables in two stages: the constructor makes the
 * tabs, and the first activation creates the frames, puts them on those tabs and hands them the
 * device object. Tabs and frames are kept in hashes under their object names. The scheme diagrams
 * share one list, made on demand over the device's storage table and saved and freed in the
 * destructor.
 */
#include "uKV610LNb_frmConfig.h"

#include "ComCtrls.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "uKV610LNb_ConfigFrame.h"
#include "uKV610LNb_MaskList.h"
#include "uKV610Pattern_Model.h"
#include "relays/uKV610LNb_KL.h"
#include "inputs/uKV610LNb_DI.h"
#include "inputs/uKV610LNb_VD.h"

#include "TDBUtils.h"
#include "TFDTable.h"
#include "uDMDiagActions.h"
#include "KV610/KV610Forms/Units/uKV610_ModBusMap.h"
#include "uProgSettings.h"

#include <QTimer>

namespace KV610Pattern {

// The model is held by reference, so it must outlive the page.
TfrmConfig::TfrmConfig(const TKV610PatternModel& Model, QObject* AOwner) : TfrmDevConfig(AOwner), fModel(Model)
{
    SetName(QStringLiteral("frmConfig"));
    tmrLoad->setInterval(10);
    for (const TKV610ConfigTab& t : fModel.ConfigTabs) {
        auto* ts = new TTabSheet(this);
        ts->SetName(QString::fromLatin1(t.Name));
        ts->SetPageControl(pgc);
        ts->SetCaption(QString::fromUtf8(t.Caption));
        ts->SetTabVisible(t.Visible);
        if (t.ImageIndex >= 0) ts->SetImageIndex(t.ImageIndex);
        fTabs.insert(ts->Name(), ts);
    }
    // Comes after the loop because the name is looked up among the tabs just made; an unknown name
    // changes nothing.
    if (TTabSheet* active = Tab(QString::fromLatin1(fModel.ConfigActiveTab))) pgc->SetActivePage(active);
}

TfrmConfig::~TfrmConfig()
{
    // The schemes are written back while their panels still exist.
    if (fDiagrams) fDiagrams->SaveDiagrams();
    fDiagrams.reset();
}

// Gives nullptr until the device object and its map exist; nothing is remembered then, so a later
// call tries again.
DiagEdit::TDiagActionsList* TfrmConfig::Diagrams()
{
    // The modules have no owner: a module takes its frame's name, which this page already holds.
    if (!fDiagrams && fDevInfo && fDevInfo->KV610_ModBusMap())
        fDiagrams = std::make_unique<DiagEdit::TDiagActionsList>(nullptr, fDevInfo->KV610_ModBusMap()->tblStorage,
                                                                 Name(), ProgLanguage.Ident);
    return fDiagrams.get();
}

// For the frame "frmConfigBasic" the section sought is "frmMain.frmConfig.frmConfigBasic"; without
// a storage table the answer is false.
bool TfrmConfig::HasStoredScheme(const QString& Frame)
{
    TDataSet* storage = fDevInfo && fDevInfo->KV610_ModBusMap() ? fDevInfo->KV610_ModBusMap()->tblStorage : nullptr;
    // The key the table modules make: the window "frmConfig" and the frame's name.
    return storage && TDBUtils::PrepareAndLocateInDataSet(
                          storage, QStringLiteral("Section;Key"),
                          QVariantList{QStringLiteral("frmMain.frmConfig.") + Frame, QStringLiteral("DiagramChart")});
}

TfrmPage* TfrmConfig::Frame(const QString& Name) const
{
    return fFrames.value(Name);
}

void TfrmConfig::FirstActive()
{
    TfrmDevConfig::FirstActive();
    for (const TKV610ConfigFrame& f : fModel.ConfigFrames) {
        TTabSheet* tab = Tab(QString::fromLatin1(f.Tab));
        // An entry whose tab name is unknown or that has no factory is passed over, and the rest
        // still load.
        if (!tab || !f.Create) continue;
        TfrmPage* frame = f.Create(this);
        // A frame whose model data are not there yet stays out; its tab stands empty.
        if (!frame) continue;
        // Named before it is stored below, since the name is the key Frame() looks up.
        frame->SetName(QString::fromLatin1(f.Field));
        frame->SetParent(tab);
        frame->SetAlign(alClient);
        if (auto* config = qobject_cast<TConfigFrame*>(frame)) config->Init(fDevInfo);
        if (auto* relays = qobject_cast<TfrmKL*>(frame)) relays->Init(fDevInfo);
        if (auto* inputs = qobject_cast<TfrmDI*>(frame)) inputs->Init(fDevInfo);
        if (auto* leds = qobject_cast<TfrmVD*>(frame)) leds->Init(fDevInfo);
        if (auto* list = qobject_cast<TKV610LNb_MaskList*>(frame)) list->Init(fDevInfo);
        fFrames.insert(frame->Name(), frame);
    }
}

} // namespace KV610Pattern
