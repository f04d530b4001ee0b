/*
 * Builds the device window's menu and tab pages and runs the commands that need several of them
 * together. The constructor creates the menu, the page control and the pages in turn; the pages
 * share the device object from Info() and two target lists owned by the window. Commands reach a
 * page through its tab or its guarded pointer and do nothing, or less, when it is absent. Register
 * lists and captions are gathered into TotalRegList and CapRegDic, which keep their content until
 * the next collection and are shown as text. Transfers to or from the device run in modal windows.
 */
#include "ufrmKV24_SQZ.h"

#include "Log/ufrmKV24_SQZ_pgcLog.h"
#include "Measurement/uKV24_SQZ_frmMeasurement.h"
#include "ufrmKV24_SQZ_Wiring.h"
#include "Osc/ufrmKV24_SQZ_OscilRead.h"

#include "ComCtrls.h"
#include "ExceptionGuard.h"
#include "JvPageList.h"
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uStrDict.h"
#include "KV61/KV61Forms/Units/uKV61_Lib.h"
#include "KV61/KV61Forms/Units/uKV61_Password.h"
#include "KV61/KV61Forms/ufrm61_DBTreePage.h"
#include "KV61/KV61Forms/ufrmMain61_Pgc.h"
#include "Menus.h"
#include "TMBReg.h"
#include "TStrings.h"
#include "TreeView.h"
#include "uBasicLib.h"
#include "uDataFlow.h"
#include "uKV24_Common.h"
#include "uKV24_SQZ_ImpExp.h"
#include "uKV24_SQZ_Info.h"
#include "uKV24_SQZ_ModBusMap.h"
#include "uKV24_SQZ_frmConfig.h"
#include "uKV24_SQZ_frmSettings.h"
#include "Units/uKV24_SQZ_Targets.h"
#include "uKV24_SQZ_frmInfo.h"
#include "uMDIWorkArea.h"
#include "uTextViewer.h"
#include "udmAddrNames.h"

#include <QMetaObject>
#include <memory>

namespace {

TKV24WindowLayout Layout()
{
    TKV24WindowLayout layout;
    layout.Caption = QStringLiteral("KV24-SQ");
    layout.ClientHeight = 600;
    layout.ToolBarName = QStringLiteral("tbMain");
    layout.ModelMenuCaption = QStringLiteral("KV24-SQ");
    layout.StartOnGuardedTab = false;
    return layout;
}

} // namespace

// The order matters: CreateFrames puts its pages on the page control's tabs and gives a handler to
// a menu item, so both must exist before it runs. The first tab is chosen after the pages are in
// place.
TfrmKV24_SQZ::TfrmKV24_SQZ(QObject* AOwner, QObject* DevInfo) : TfrmKV24_DevMain(AOwner, DevInfo, Layout())
{
    CreateMenu();
    CreateMainPgc();
    CreateFrames();
    ShowFirstVisibleTab();
    dmAddrNames = new TdmAddrNames(this);
}

TfrmKV24_SQZ::~TfrmKV24_SQZ()
{
    // The pages outlive this body (children go last): they must not reach the window's lists then.
    if (frmSettings) frmSettings->SetTargets(nullptr, nullptr);
    // Deleted by hand so that its query closes while the window's members still exist, ahead of
    // the other children.
    delete dmAddrNames;
}

void TfrmKV24_SQZ::CreateMenu()
{
    using W = TfrmKV24_SQZ;
    TMenuItem* m = mniKV61;
    mmSaveUstToPC = AddItem(m, "mmSaveUstToPC", QStringLiteral("Сохранить уставки ~Name на ПК"), true,
                            &W::mmSaveUstToPCClick);
    mmLoadUstFromPC = AddItem(m, "mmLoadUstFromPC", QStringLiteral("Загрузить уставки из ПК на ~Name"), true,
                              &W::mmLoadUstFromPCClick);
    mmLoadDefUstFromPC = AddItem(m, "mmLoadDefUstFromPC", QStringLiteral("Загрузить уст. по умолчанию"), true,
                                 &W::mmLoadDefUstFromPCClick);
    mmSaveDefUstToPC = AddItem(m, "mmSaveDefUstToPC", QStringLiteral("Сохранить как уст. по умолчанию"),
                               false, &W::mmSaveDefUstToPCClick);
    AddItem(m, "mmSepConfig", QStringLiteral("-"), false);
    mmSaveConfigToPC = AddItem(m, "mmSaveConfigToPC", QStringLiteral("Сохранить конфиг. ~Name на ПК"), false,
                               &W::mmSaveConfigToPCClick);
    mmLoadConfigFromPC = AddItem(m, "mmLoadConfigFromPC", QStringLiteral("Загрузить конфиг. из ПК на ~Name"),
                                 false, &W::mmLoadConfigFromPCClick);
    AddItem(m, "mmSepDefault", QStringLiteral("-"), false);
    mmDefaultUstToDev = AddItem(m, "mmDefaultUstToDev", QStringLiteral("Записать типовые уставки в ~Name"),
                                false, &W::mmDefaultUstToDevClick);
    AddItem(m, "mmSepAll", QStringLiteral("-"), false);
    mmSaveAllToPC = AddItem(m, "mmSaveAllToPC", QStringLiteral("Сохранить все из ~Name на ПК"), false,
                            &W::mmSaveAllToPCClick);
    mmLoadAllFromPC = AddItem(m, "mmLoadAllFromPC", QStringLiteral("Загрузить все из ПК на ~Name"), false,
                              &W::mmLoadAllFromPCClick);
    AddItem(m, "mmSepDir", QStringLiteral("-"), false);
    mmLoadConfigFromDir = AddItem(m, "mmLoadConfigFromDir", QStringLiteral("Load Config From Dir ..."), false,
                                  &W::mmLoadConfigFromDirClick);
    AddItem(m, "mmSepExcel", QStringLiteral("-"), false);
    mnuExportUstToPC =
        AddItem(m, "mnuExportUstToPC", QStringLiteral("Экспортировать уставки"), true);
    mnuExportAsXLS = AddItem(mnuExportUstToPC, "mnuExportAsXLS", QStringLiteral("В Excel файл..."), true,
                             &W::mnuExportAsXLSClick);
    mnuImportUstFromPC =
        AddItem(m, "mnuImportUstFromPC", QStringLiteral("Импортировать уставки"), true);
    mnuImportFromXLS = AddItem(mnuImportUstFromPC, "mnuImportFromXLS", QStringLiteral("Из Excel файла..."),
                               true, &W::mnuImportFromXLSClick);
    // Created without a click handler; CreateFrames attaches one once the configuration page
    // exists.
    mnuPrepare_Export_Captions = AddItem(m, "mnuPrepare_Export_Captions",
                                         QStringLiteral("Prepare Export Captions..."), false);
    mnuOnlyExtraFunc = AddItem(m, "mnuOnlyExtraFunc", QStringLiteral("Use Only ExtraFunc"), false);
    // The item toggles its own check mark, so it needs no handler; CollectExportCaptions reads the
    // mark, as it does for mnuOnlyCurrentPage.
    mnuOnlyExtraFunc->SetAutoCheck(true);
    mnuOnlyCurrentPage =
        AddItem(m, "mnuOnlyCurrentPage", QStringLiteral("Only Current Page"), false);
    mnuOnlyCurrentPage->SetAutoCheck(true);

    mmDevDataToEmul = AddItem(mmConfigurator, "mmDevDataToEmul",
                              QStringLiteral("Записать уставки ~Name в эмулированое устр."), true,
                              &W::mmDevDataToEmulClick);
    mmShowRegListOfPage =
        AddItem(mmConfigurator, "mmShowRegListOfPage", QStringLiteral("Show RegList Of Page..."), true,
                &W::mmShowRegListOfPageClick);
    mmShowTotalRegList = AddItem(mmConfigurator, "mmShowTotalRegList",
                                 QStringLiteral("Show Total RegList..."), true, &W::mmShowTotalRegListClick);
}

// Creates each page as a child of the window, puts it on its tab and initialises it with the
// device object. Without a page control nothing is created and the page pointers stay null, which
// is why the other methods test them.
void TfrmKV24_SQZ::CreateFrames()
{
    TfrmMain61_Pgc* pgc = MainPgc();
    if (!pgc) return;
    // The other tabs' pages come with their own units; each is created here in the tab order of the
    // page control.
    frmInfo = new TKV24_SQZ_frmInfo(this);
    frmInfo->SetParent(pgc->tsInfo);
    frmInfo->OnSetSpecValue =
        TNotifyEvent(static_cast<TfrmKV61_DevMain*>(this), &TfrmKV61_DevMain::OnSetSpecValue);
    frmInfo->KVAccess(true);
    frmInfo->Init(Info());

    frmpgcLog = new TfrmKV24_SQZ_pgcLog(this);
    frmpgcLog->SetParent(pgc->tsLog);
    frmpgcLog->SetAlign(alClient);
    frmpgcLog->Init(Info());

    frmConfig = new TKV24_SQZ_frmConfig(this);
    frmConfig->SetParent(pgc->tsConfig);
    frmConfig->SetAlign(alClient);
    frmConfig->Init(Info());
    frmConfig->KVActive();
    if (mnuPrepare_Export_Captions)
        mnuPrepare_Export_Captions->SetOnClick(TNotifyEvent(
            [this](QObject*) { Guarded([this] { mnuPrepare_Export_CaptionsClick(); }); }));

    // The target lists come after the configuration page and before the settings page. The
    // settings page gets both lists ahead of its Init and KVActive; the configuration page,
    // already initialised by then, gets its list afterwards.
    fSettingsTargets = std::make_unique<TKV24_SQZ_SettingsTargets>(Info());
    fConfigTargets = new TKV24_SQZ_ConfigTargets(this);
    fConfigTargets->Init(Info());
    frmSettings = new TKV24_SQZ_frmSettings(this);
    frmSettings->SetTargets(fSettingsTargets.get(), fConfigTargets);
    if (frmConfig) frmConfig->SetConfigTargets(fConfigTargets);
    frmSettings->SetParent(pgc->tsSetting);
    frmSettings->SetAlign(alClient);
    frmSettings->Init(Info());
    frmSettings->KVActive();
    // An emulated relay's new variant: the settings page keeps the earth-fault currents per variant.
    if (TKV61Common_Info* info = Info()) {
        // The device object is handed to the window from outside and may keep this handler longer
        // than the page lives; the guarded pointer then reads null and the event is ignored.
        const QPointer<TKV24_SQZ_frmSettings> settings = frmSettings;
        info->OnWriteVirtualSpec = TNotifyEvent([settings](QObject* Sender) {
            if (settings) settings->VirtualSpecEvent(Sender);
        });
    }

    // The oscillogram tab's page comes last, after the pages whose registers it names.
    frmGetOscil = new TfrmKV24_SQZ_OscilRead(this);
    frmGetOscil->SetParent(pgc->tsOscil);
    frmGetOscil->SetAlign(alClient);
    frmGetOscil->Init(Info());

    frmMeasurement = new TKV24_SQZ_frmMeasurement(this);
    frmMeasurement->SetParent(pgc->tsMeasurements);
    frmMeasurement->SetAlign(alClient);
    frmMeasurement->Init(Info());

    frmWiring = new TfrmKV24_SQZ_Wiring(this);
    frmWiring->SetParent(pgc->tsWiring);
    frmWiring->SetAlign(alClient);
    // The cast gives nullptr when the device object is of another class, and the page's Init
    // receives that.
    frmWiring->Init(qobject_cast<TKV24_SQZ_Info*>(Info()));
}

// For the two ZNZ current registers the type follows the hardware variant: SubKey "213" gives
// "F_ZNZ_I2", and with an empty SubKey the first character of SpecText() is used instead. Other
// registers, and a null Reg, keep the family's answer. If both codes are empty the name ends at
// "F_ZNZ_I".
QString TfrmKV24_SQZ::GetRegTypeName(TMBReg* Reg, const QString& CPUVersion, const QString& SubKey)
{
    const QString name = TfrmKV61_DevMain::GetRegTypeName(Reg, CPUVersion, SubKey);
    if (!Reg || (Reg->Name() != u"ZNZ1_I_Work" && Reg->Name() != u"ZNZ2_I_Work")) return name;
    const QString source = SubKey.isEmpty() ? SpecText() : SubKey;
    const QString typeName = QStringLiteral("F_ZNZ_I") + source.left(1);
    // The settings page is told the name as a side effect of the query; before that page exists
    // the step is skipped and the name is still returned.
    if (frmSettings) frmSettings->AssignTypeNameOfTypeNumReg(Reg, typeName);
    return typeName;
}

TUstToFile* TfrmKV24_SQZ::CreateUstToFile()
{
    return new TKV24_SQZ_UstToFile(this);
}

namespace {

// The page tree on a tab; nullptr while the tab has none.
Tfrm61_DBTreePage* TreePageOf(TTabSheet* Sheet)
{
    // Looks at the tab's first control only, so a tree page has to be the first one placed on its
    // tab.
    return Sheet && Sheet->ControlCount() > 0 ? qobject_cast<Tfrm61_DBTreePage*>(Sheet->Controls(0))
                                              : nullptr;
}

} // namespace

Tfrm61_DBTreePage* TfrmKV24_SQZ::GetFrameByPassword(int Key) const
{
    TfrmMain61_Pgc* pgc = MainPgc();
    if (!pgc) return nullptr;
    // The configuration page is guarded by the configuration password (key 2 of the device object),
    // the settings page by the settings password.
    if (Key == 1) return TreePageOf(pgc->tsConfig);
    if (Key == 2) return TreePageOf(pgc->tsSetting);
    return nullptr;
}

// Takes the keys from the two low bytes. 0x0201 gives key 1 (configuration) and key 2 (settings),
// both pages and the result 3. Keys 1 and 2 are separate bits, so the result tells which pages
// were found; the same key given twice still counts once in it.
int TfrmKV24_SQZ::GetFramesByPassword(int Keys, Tfrm61_DBTreePage* Pages[2]) const
{
    int result = 0;
    for (int i = 0; i < 2; ++i) {
        Pages[i] = nullptr;
        const int key = (Keys >> (8 * i)) & 0xFF;
        if (key == 0) continue;
        Pages[i] = GetFrameByPassword(key);
        if (Pages[i]) result |= key;
    }
    // Moves a lone page to the front: 0x0200 has an empty low byte, so the settings page is found
    // second, moves to Pages[0], and the result is 2. A caller may therefore take a null Pages[0]
    // to mean that none was found.
    if (!Pages[0]) {
        Pages[0] = Pages[1];
        Pages[1] = nullptr;
    }
    return result;
}

int TfrmKV24_SQZ::GetFramesByPassword(int Keys) const
{
    Tfrm61_DBTreePage* pages[2];
    return GetFramesByPassword(Keys, pages);
}

// Returns the list as it stands; FillTotalRegList has to run first for a current answer.
QStringList TfrmKV24_SQZ::TotalRegLines() const
{
    QStringList lines;
    for (int i = 0; i < TotalRegList->Count(); ++i)
        lines << TotalRegList->Strings(i);
    return lines;
}

// Writes a chosen preset into the device in stages: the user picks the preset's column, the
// settings password is requested, and the queued call checks access, asks for confirmation and
// runs the transfer. A cancelled choice ends the command before anything is changed.
void TfrmKV24_SQZ::mmDefaultUstToDevClick()
{
    TKV61Common_Info* info = Info();
    auto* map = info ? qobject_cast<TKV24_SQZ_ModBusMap*>(info->ModBusMap()) : nullptr;
    if (!map) return;
    QString column, caption;
    if (!map->SelectConfigItems(column, caption)) return;
    // Cleared before the password is asked for, so a refused password or a declined confirmation
    // leaves it false; only a transfer closed with OK sets it again.
    IsConfigAccepted = false;
    info->KVPasswordKey = KV24::cSettingsPasswordKey;
    TKV61_Password* password = info->GetKVPassword();
    if (!password) return;
    // The reply arrives later, when the window or the password object may be gone. The callbacks
    // therefore hold guarded pointers and their own copy of the column name, not references to
    // locals.
    const QPointer<TfrmKV24_SQZ> self(this);
    const QPointer<TKV61_Password> guard(password);
    // The transfer runs its own modal window: it starts once the password reply has been handled, never
    // inside the client's handling of that reply.
    password->UpdatePassword([self, guard, column] {
        if (!self) return;
        // The window is the call's context object, so Qt drops the queued call if the window is
        // destroyed before it is delivered.
        QMetaObject::invokeMethod(
            self.data(),
            [self, guard, column] {
                Guarded([&] {
                    if (!self) return;
                    TKV61Common_Info* devInfo = self->Info();
                    // The tests run left to right, so the confirmation is not shown when access
                    // was refused or the device object is gone.
                    if (guard && guard->CheckAccess() && devInfo &&
                        TBasicLib::ConfirmDefaultUstWriteToDev()) {
                        auto transfer = std::make_unique<TDBToDev>(self.data());
                        transfer->Init(devInfo->GetDevDBCon(), devInfo->Client, devInfo->GetMBTypeInfo());
                        transfer->SetColumnName(QStringLiteral("RegData"), QStringLiteral("RegName"),
                                                QStringLiteral("DevConf"), column);
                        transfer->frmDataFlow()->ShowModal();
                        // The modal window runs its own event loop, during which this window may
                        // be destroyed; self is tested again before any member is touched.
                        if (self) self->IsConfigAccepted = transfer->ModalResult() == mrOk;
                    }
                    // Runs whether the transfer took place, was refused or was declined.
                    if (self) self->RefreshActivePage();
                });
            },
            Qt::QueuedConnection);
    });
}

// Copies in the opposite direction to the preset command, from the device into its database under
// "EmulData". It asks for no password here and leaves IsConfigAccepted alone, so the outcome of
// the transfer is not kept.
void TfrmKV24_SQZ::mmDevDataToEmulClick()
{
    TKV61Common_Info* info = Info();
    if (!info) return;
    auto transfer = std::make_unique<TDevToDB>(this);
    transfer->Init(info->GetDevDBCon(), info->Client, info->GetMBTypeInfo());
    transfer->SetColumnName(QStringLiteral("RegData"), QStringLiteral("RegName"), QStringLiteral("Emul"),
                            QStringLiteral("EmulData"));
    transfer->frmDataFlow()->ShowModal();
}

// The empty title and file name send the registers to TotalRegList instead of a file or the stored
// defaults. The list is cleared first so that lines of an earlier call do not remain, and the two
// statuses joined by ";" cover configuration and settings together.
void TfrmKV24_SQZ::FillTotalRegList()
{
    TotalRegList->Clear();
    SaveConfigFromKV24(QString(), QString(), TNotifyEvent(), QString(), QStringLiteral("DevConf;DevUst"),
                       QString());
}

void TfrmKV24_SQZ::mmShowTotalRegListClick()
{
    FillTotalRegList();
    ViewListAsText(TotalRegList.get(), QString(),
                   QStringLiteral("TotalRegList, Count: ") + QString::number(TotalRegList->Count()));
}

// Lists the registers behind the selected tree node of the configuration or settings tab; on other
// tabs the command ends without a window. It refills CapRegDic, so CapRegDicKeys answers for this
// page afterwards.
void TfrmKV24_SQZ::mmShowRegListOfPageClick()
{
    TfrmMain61_Pgc* pgc = MainPgc();
    if (!pgc || !pgc->pgc) return;
    TTabSheet* tab = pgc->pgc->ActivePage();
    Tfrm61_DBTreePage* page = nullptr;
    if (tab == pgc->tsConfig || tab == pgc->tsSetting) page = TreePageOf(tab);
    if (!page || !page->pgTreeView) return;
    TTreeNode* node = page->pgTreeView->Selected();
    // Follows the last child down to a leaf: if the selected node has children B and C, and C has
    // a child D, the walk ends at D. With nothing selected node stays null, and an empty list with
    // count 0 is shown.
    while (node && node->GetLastChild())
        node = node->GetLastChild();
    CapRegDic.Clear();
    if (node) page->AddExportCaptionsDef(node, &CapRegDic, QString());
    TStringList lines;
    const auto& items = CapRegDic.Items();
    for (auto it = items.cbegin(); it != items.cend(); ++it)
        lines.Add(it.key() + u'=' + it.value());
    ViewListAsText(&lines, QString(),
                   QStringLiteral("Page: ") + tab->Name() + QStringLiteral(" ; Count: ") +
                       QString::number(lines.Count()));
}

// Clears Dictionary first, so without a page control the caller gets it empty and not with old
// captions. Each restriction can come from a menu check mark or from a flag field; either one is
// enough.
void TfrmKV24_SQZ::CollectExportCaptions(TStrStrDictionary* Dictionary)
{
    if (!Dictionary) return;
    Dictionary->Clear();
    TfrmMain61_Pgc* pgc = MainPgc();
    if (!pgc) return;
    const bool onlyExtra = (mnuOnlyExtraFunc && mnuOnlyExtraFunc->Checked()) || OnlyExtraFuncFlag;
    const bool onlyPage = (mnuOnlyCurrentPage && mnuOnlyCurrentPage->Checked()) || OnlyCurPageFlag;
    // The function is handed to the page's collection code, so it holds a guarded pointer and
    // answers false once the page is gone.
    QPointer<TKV24_SQZ_frmConfig> config = frmConfig;
    const TExportCaptionFunc extra = [config](int Tag, QObject* Control, const TMBRegs* Regs, TStrStrDictionary* Dic,
                                              const QString& Value) {
        return config && config->AddRegNamesToDicFunc(Tag, Control, Regs, Dic, Value);
    };
    // The page restriction wins: when it is set the method returns here, the settings page is not
    // visited and onlyExtra has no effect.
    if (onlyPage) {
        if (frmConfig) frmConfig->AddExportCaptions(nullptr, Dictionary, QString(), extra, 0);
        return;
    }
    if (frmConfig) frmConfig->CollectExportCaptions(Dictionary, pgc->tsConfig->Caption(), QString(), false, extra, onlyExtra);
    // The extra function belongs to the configuration page, so a collection limited to it ends
    // before the settings page, which is given an empty function.
    if (onlyExtra) return;
    if (Tfrm61_DBTreePage* settings = frmSettings.data())
        settings->CollectExportCaptions(Dictionary, pgc->tsSetting->Caption(), QString(), false, TExportCaptionFunc(),
                                        false);
}

// Holding Ctrl sets both restrictions, of which the current-page one decides in
// CollectExportCaptions; without Ctrl the menu check marks alone count. The flags are not reset at
// the end, so later collections follow them until this command runs again.
void TfrmKV24_SQZ::mnuPrepare_Export_CaptionsClick()
{
    const bool ctrl = KV61::Ctrl_Is_Down();
    OnlyExtraFuncFlag = ctrl;
    OnlyCurPageFlag = ctrl;
    CollectExportCaptions(&CapRegDic);
    TStringList lines;
    const auto& items = CapRegDic.Items();
    for (auto it = items.cbegin(); it != items.cend(); ++it)
        lines.Add(it.key() + u'=' + it.value());
    ViewListAsText(&lines, QString(), QStringLiteral("CapRegDic Items"));
}
