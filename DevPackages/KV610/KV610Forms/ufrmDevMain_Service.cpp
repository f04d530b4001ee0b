// The configurator's service commands: journal and oscillogram erase, scheme editing, the page-tree
// views, and the type code and processor version an emulated relay pretends to have.
#include "KV610/KV610Forms/ufrmDevMain.h"

#include "MessageBoxService.h"

#include "ComCtrls.h"
#include "Dialogs.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610Command.h"
#include "MessageBoxService.h"
#include "KeyState.h"
#include "Menus.h"
#include "QueryList.h"
#include "TDialogUtils.h"
#include "TMBClient.h"
#include "TQueryUtils.h"
#include "TStrings.h"
#include "TVclUtils.h"
#include "uDMDiagActions.h"
#include "uFrmPageControl.h"
#include "uKVLib.h"

#include <QMetaObject>

namespace {

// The command code of each erase: 1 alarm journal, 2 event journal, 3 oscillograms.
std::uint8_t EraseCode(std::uint8_t ComType)
{
    switch (ComType) {
    case 1:
        return 0x03;
    case 2:
        return 0x04;
    case 3:
        return 0x01;
    default:
        return 0;
    }
}

TStrStrFunc LangFunc()
{
    return [](const QString& Key) { return KVLib ? KVLib->LangStrFunc(QStringLiteral("MainProg"), Key) : QString(); };
}

QString JoinIndices(const TIntegerDynArray& Indices)
{
    QStringList parts;
    for (int i : Indices)
        parts << QString::number(i);
    return parts.join(u'-');
}

} // namespace

void TfrmDevMain::SendClearComand(std::uint8_t ComType)
{
    const std::uint8_t code = EraseCode(ComType);
    if (!fInfo || !fInfo->Client || !code) return;
    fInfo->Client->InitCustomTransaction(KV610CommandFunction, KV610EraseCommandData(code), this);
}

void TfrmDevMain::mmClearLogAlarmClick()
{
    if (!fInfo || fInfo->IsEmul()) return;
    SendClearComand(1);
    actKVUpdateExecute();
}

void TfrmDevMain::mmClearLogEventClick()
{
    if (!fInfo || fInfo->IsEmul()) return;
    SendClearComand(2);
    actKVUpdateExecute();
}

void TfrmDevMain::mmClearOscilClick()
{
    if (!fInfo || fInfo->IsEmul()) return;
    SendClearComand(3);
    actKVUpdateExecute();
}

void TfrmDevMain::mmCkearAllClick()
{
    if (!fInfo || fInfo->IsEmul()) return;
    SendClearComand(1);
    SendClearComand(2);
    SendClearComand(3);
    actKVUpdateExecute();
}

void TfrmDevMain::mnuEnableDiagramEditClick()
{
    const bool on = mnuEnableDiagramEdit->Checked();
    DiagEdit::EnableDesignMode(on, true);
    mmClearCtrlSizeAndPos->SetEnabled(on);
}

void TfrmDevMain::mmClearCtrlSizeAndPosClick()
{
    if (!mmClearCtrlSizeAndPos->Enabled()) return;
    const int answer = MessageBox(QStringLiteral("Clear Only Size & Position of Controls?"),
                                  QStringLiteral("Confirm action"), MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2);
    if (answer == IDYES) DiagEdit::ClearDiagActionsDiagram(true);
    else if (answer == IDNO) DiagEdit::ClearDiagActionsDiagram(false);
}

void TfrmDevMain::mnuShowNACountClick()
{
    MessageBox(QStringLiteral("NoneAnswerCount: %1").arg(FNoneAnswerCount), Caption(), MB_OK);
}

void TfrmDevMain::ShowPagesTree()
{
    if (!frmMainPgc) return;
    const bool brief = KeyState::HeldModifiers().testFlag(Qt::ControlModifier);
    const TControlPropArray props{cptName, cptClassName, cptCaption, cptAlign, cptMultiLine};
    QStringList lines;
    TVclUtils::EnumControlPages(
        frmMainPgc->pgc, TVclUtils::StdGetPageOrCountByIndex,
        [&](QObject* Page, int Index, int Level) {
            const QString indent(Level, u'\t');
            if (!Page) {
                lines << indent + QStringLiteral("$Children");
                return;
            }
            if (brief)
                lines << indent + TVclUtils::GetMinControlInfo(Page) << indent + QStringLiteral("Index: %1").arg(Index)
                      << indent + QStringLiteral("Level: %1").arg(Level);
            else
                lines << TVclUtils::GetControlPropStr(Page, props, indent, u'=');
        },
        true);
    TDialogUtils::ViewListAsText(nullptr, lines.join(QStringLiteral("\r\n")), QStringLiteral("Main Pages Tree"));
}

void TfrmDevMain::ShowActivePageTree()
{
    if (!frmMainPgc) return;
    const TIntegerDynArray down = TVclUtils::GetActivePageStepDownArray(frmMainPgc->pgc);
    TWinControl* last = TVclUtils::GetLastActivePage(frmMainPgc->pgc);
    const TIntegerDynArray back = last ? TVclUtils::GetBackStepDownArray(last) : TIntegerDynArray();
    const TControlPropArray props{cptName, cptClassName, cptCaption, cptText, cptAlign, cptPlace, cptRegName};
    QStringList lines;
    if (last)
        for (TControl* child : TVclUtils::GetChildrenArray(last))
            lines << TVclUtils::GetControlPropStr(child, props, QString(), u'=');
    lines << QStringLiteral("Step-Down Str: ") + JoinIndices(down);
    lines << QStringLiteral("Back Step-Down: ") + JoinIndices(back);
    TDialogUtils::ViewListAsText(nullptr, lines.join(QStringLiteral("\r\n")), QStringLiteral("Active Page Tree"));
}

void TfrmDevMain::ShowListWithTreeObjects()
{
    if (!frmMainPgc) return;
    TQueryList tree;
    TQueryUtils::FillWithChildren(frmMainPgc->pgc, &tree, {&TTabSheet::staticMetaObject});
    TStringList items;
    TQueryUtils::FillWithObjects(&tree, &items, u'-');
    QStringList lines;
    for (int i = 0; i < items.Count(); ++i) {
        QObject* object = items.QObjects(i);
        auto* control = qobject_cast<TControl*>(object);
        lines << items.Strings(i) + u'\t' + TVclUtils::GetMinControlInfo(object) + u'\t' +
                     (control ? TVclUtils::GetControlText(control) : QString());
    }
    TDialogUtils::ViewListAsText(nullptr, lines.join(QStringLiteral("\r\n")), QStringLiteral("List With Tree Objects"));
}

// --- emulation assignments ---

void TfrmDevMain::AssignSpecValueEvent(QObject*)
{
    if (!fInfo) return;
    QString spec = fInfo->Spec();
    if (TDialogUtils::CustomInputQuery(QStringLiteral("AssignSpecValue"), LangFunc(), spec) <= 0) return;
    fInfo->SetVirtualSpec(spec);
    if (TDialogUtils::ShowCustomLangDialog(QStringLiteral("ApplyNewSpecValue"), LangFunc(), dlgQuery) > 0) PostClose();
}

void TfrmDevMain::AssignCPUVersionEvent(QObject*)
{
    if (!fInfo) return;
    QString value = QString::number(fInfo->POVer.CPU);
    if (TDialogUtils::CustomInputQuery(QStringLiteral("AssignCPUVersion"), LangFunc(), value) <= 0) return;
    bool ok = !value.isEmpty();
    for (const QChar c : value)
        ok = ok && c >= u'0' && c <= u'9';
    const uint number = ok ? value.toUInt(&ok) : 0;
    if (!ok || number > 0xFFFF) {
        TDialogUtils::ShowCustomLangDialog(QStringLiteral("CPUVersionError"), LangFunc(), dlgError);
        return;
    }
    fInfo->SetVerCPU(std::uint16_t(number));
    if (TDialogUtils::ShowCustomLangDialog(QStringLiteral("ApplyNewCPUVersion"), LangFunc(), dlgQuery) > 0)
        PostClose();
}
