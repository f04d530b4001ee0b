#include "KV61/KV61Forms/uKV61_frmDevInfo.h"

#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "KV61/KV61Forms/Units/uCtrlUtils.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_TypeCodeDecode.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "TDialogUtils.h"
#include "TStrings.h"
#include "ValEdit.h"
#include "uKVLib.h"
#include "uLanguage.h"
#include "uProgSettings.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTableWidget>

namespace {

TValueListEditor* MakeList(TKV61_frmDevInfo* Page, TGroupBox* Group, const char* Name, TPopupMenu* Menu)
{
    auto* list = new TValueListEditor(Page);
    list->SetName(QString::fromLatin1(Name));
    list->SetParent(Group);
    list->SetAlign(alClient);
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(list, &QWidget::customContextMenuRequested, list, [list, Menu](const QPoint& At) {
        const QPoint global = list->mapToGlobal(At);
        Menu->Popup(global.x(), global.y());
    });
    return list;
}

TPopupMenu* MakeMenu(TKV61_frmDevInfo* Page, const char* Name, const char* ItemName, const char* Caption,
                     TMenuItem*& Item)
{
    auto* menu = new TPopupMenu(Page);
    menu->SetName(QString::fromLatin1(Name));
    Item = new TMenuItem(Page);
    Item->SetName(QString::fromLatin1(ItemName));
    Item->SetCaption(QString::fromLatin1(Caption));
    menu->Items()->Add(Item);
    return menu;
}

TGroupBox* MakeGroup(TKV61_frmDevInfo* Page, const char* Name, const QString& Caption, TAlign Align)
{
    auto* group = new TGroupBox(Page);
    group->SetName(QString::fromLatin1(Name));
    group->SetParent(Page->pnlMain);
    group->SetCaption(Caption);
    group->SetAlign(Align);
    return group;
}

} // namespace

TKV61_frmDevInfo::TKV61_frmDevInfo(QObject* AOwner) : TfrmKV61_Page(AOwner)
{
    SetName(QStringLiteral("frmDevInfo"));
    SetAlign(alClient);
    pnlMain = new TPanel(this);
    pnlMain->SetName(QStringLiteral("pnlMain"));
    pnlMain->SetParent(this);
    pnlMain->SetBounds(0, 0, 460, 400);
    pmPOVer = MakeMenu(this, "pmPOVer", "mnuCopyPOVerLines", "Copy POVer Lines", mnuCopyPOVerLines);
    pmSpec = MakeMenu(this, "pmSpec", "mnuCopySpecLines", "Copy Spec Lines", mnuCopySpecLines);
    grpPOVersion = MakeGroup(this, "grpPOVersion", QStringLiteral("Версия ПО:"), alTop);
    grpPOVersion->SetHeight(110);
    lstPoVer = MakeList(this, grpPOVersion, "lstPoVer", pmPOVer);
    grpSpec = MakeGroup(this, "grpSpec", QStringLiteral("Расшифровка спецификации:"), alClient);
    lstSpec = MakeList(this, grpSpec, "lstSpec", pmSpec);
    mnuCopyPOVerLines->SetOnClick(TNotifyEvent([this](QObject*) { mnuCopyPOVerLinesClick(); }));
    mnuCopySpecLines->SetOnClick(TNotifyEvent([this](QObject*) { mnuCopySpecLinesClick(); }));
    fListener = TNotifyEvent(this, &TKV61_frmDevInfo::OnInfoReadAllReg);
}

TKV61_frmDevInfo::~TKV61_frmDevInfo()
{
    if (fInfo) fInfo->OnLetterReadAllRegs.removeAll(fListener);
}

void TKV61_frmDevInfo::Init(TKV61Common_Info* Info)
{
    fInfo = Info;
    if (fInfo) fInfo->ReadAllRegs();
}

void TKV61_frmDevInfo::KVUpdate()
{
    if (fInfo) fInfo->ReadAllRegs();
}

void TKV61_frmDevInfo::FirstActive()
{
    TfrmKV61_Page::FirstActive();
    if (KVLib && KVLib->Lang())
        KVLib->Lang()->LangLoadFormCaptions(QStringLiteral("KV61Forms"), QStringLiteral("frmDevInfo"), this);
    while (lstPoVer->Strings()->Count() < 2)
        lstPoVer->InsertRow(QStringLiteral("-"), QStringLiteral("-"), true);
    while (lstSpec->Strings()->Count() < 1)
        lstSpec->InsertRow(QStringLiteral("-"), QStringLiteral("-"), true);
    if (fInfo && !fListening) {
        fListening = true;
        fInfo->OnLetterReadAllRegs.append(fListener);
    }
}

void TKV61_frmDevInfo::OnInfoReadAllReg(QObject*)
{
    if (!fInfo) return;
    for (int row = 0; row < 2; ++row) {
        QString caption, value;
        fInfo->GetRegValues(TInfoRegValueType(row), caption, value);
        while (lstPoVer->Strings()->Count() <= row)
            lstPoVer->InsertRow(QStringLiteral("-"), QStringLiteral("-"), true);
        lstPoVer->Strings()->Put(row, caption + u'=' + value);
    }
    DecodeSpecification();
    if (OnSetSpecValue.Assigned()) OnSetSpecValue(fInfo);
}

void TKV61_frmDevInfo::DecodeSpecification()
{
    if (!fInfo) return;
    const QString text = fInfo->GetStorageStrValue(QStringLiteral("Decode\\Spec.") + ProgLanguage.Ident);
    DecodeSpecList(text.isEmpty() ? QStringList() : text.split(u'\n'), lstSpec, fInfo->Spec(), fInfo->DeviceName());
}

void TKV61_frmDevInfo::DecodeSpecList(const QStringList& Specs, TValueListEditor* Editor, const QString& SpecValue,
                                      const QString& DevName)
{
    TStringList rules;
    for (const QString& line : Specs)
        rules.Add(line);
    ::DecodeSpecList(rules, Editor, SpecValue, DevName);
}

void TKV61_frmDevInfo::HideSelection()
{
    for (TValueListEditor* list : {lstPoVer, lstSpec}) {
        list->Table()->clearSelection();
        list->Table()->viewport()->update();
    }
}

void TKV61_frmDevInfo::resizeEvent(QResizeEvent* e)
{
    TfrmKV61_Page::resizeEvent(e);
    pnlMain->SetBounds(qMax(0, (width() - pnlMain->width()) / 2), 0, pnlMain->width(), height());
}

void TKV61_frmDevInfo::CopyLines(TValueListEditor* List, const QString& Message)
{
    QStringList lines;
    for (int i = 0; i < List->Strings()->Count(); ++i)
        lines << List->Strings()->Strings(i);
    QGuiApplication::clipboard()->setText(lines.join(QStringLiteral("\r\n")));
    TDialogUtils::ShowInfoDialog(QStringLiteral("Information"), Message);
}

void TKV61_frmDevInfo::mnuCopyPOVerLinesClick()
{
    CopyLines(lstPoVer, QStringLiteral("PO Ver is copied"));
}

void TKV61_frmDevInfo::mnuCopySpecLinesClick()
{
    CopyLines(lstSpec, QStringLiteral("Spec Info is copied"));
}
