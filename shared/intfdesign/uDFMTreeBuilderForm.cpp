/*
 * Parses a caller's form text into the QList tree and shows it on four tabs: source, editable
 * text, node tree and rebuilt form text. The text tab leads: RefreshDest reads it back into QList
 * and exports the result, while an edit made through the tree changes QList first and is then
 * written to the text tab. CommitChanges copies the rebuilt text to the caller's list, which the
 * form only points to. SaveAndQuit and HandleClose decide whether that happens, and EditDFMTree
 * runs the whole cycle modally and reports the outcome.
 */
#include "uDFMTreeBuilderForm.h"

#include "ComCtrls.h"
#include "MessageBoxService.h"
#include "QueryList.h"
#include "RichEdit.h"
#include "StdCtrlsExt.h"
#include "TDialogUtils.h"
#include "TFileUtils.h"
#include "TKeybdUtils.h"
#include "TStrings.h"
#include "TreeView.h"
#include "uBaseTextViewer.h"
#include "uDynaForm.h"

#include <QAction>
#include <QFontDatabase>
#include <QMenuBar>
#include <QPalette>

namespace IntfDesign {

namespace uDFMTreeBuilderForm_impl {

void StyleMemo(TWinControl* Memo)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(16);
    Memo->setFont(font);
    QPalette pal = Memo->palette();
    pal.setColor(QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
    Memo->setPalette(pal);
}

TTabSheet* AddTab(TPageControl* Pgc, QObject* Owner, const QString& Name, const QString& Caption)
{
    auto* ts = new TTabSheet(Owner);
    ts->setObjectName(Name);
    ts->SetPageControl(Pgc);
    ts->SetCaption(Caption);
    return ts;
}

// A node's data is its object's number in Props, counted from 1 (0: no properties), never an address.
void AddObjects(TTreeNodes* Nodes, TTreeNode* Parent, TQueryList* Src, std::vector<TQueryList*>& Props)
{
    for (int i = 0; i < Src->Count(); ++i) {
        const QString name = Src->Get(i);
        // Names starting with "@", such as "@Type" and "@Props", describe the object itself and
        // get no node of their own.
        TQueryList* obj = name.startsWith(u'@') ? nullptr : Src->GetDataList(i);
        if (!obj) continue;
        const QString text =
            QStringLiteral("%1: %2").arg(name, obj->GetValueByKey(QStringLiteral("@Type"), {}));
        // The push comes before the node is added, so the new size is the node's number: the first
        // object gets 1 and its list sits at index 0. It is pushed even when null, which keeps
        // numbers and positions in step.
        Props.push_back(obj->GetItemList(QStringLiteral("@Props")));
        TTreeNode* node = Nodes->AddChildObject(Parent, text, std::intptr_t(Props.size()));
        AddObjects(Nodes, node, obj, Props);
    }
}

} // namespace uDFMTreeBuilderForm_impl

TDFMTreeBuilder::TDFMTreeBuilder(QObject* AOwner) : TForm(AOwner), QList(std::make_unique<TQueryList>())
{
    using namespace uDFMTreeBuilderForm_impl;
    setObjectName(QStringLiteral("DFMTreeBuilder"));
    SetCaption(QStringLiteral("DFM Tree Builder (Hold Ctrl-Key when closing to save changes)"));
    SetClientWidth(871);
    SetClientHeight(522);
    SetPosition(poScreenCenter);

    mmMain = new QMenuBar(this);
    mmMain->setObjectName(QStringLiteral("mmMain"));
    auto addAction = [this](QMenu* menu, const QString& name, const QString& caption, auto slot) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(name);
        QObject::connect(a, &QAction::triggered, this, slot);
        return a;
    };
    QMenu* file = mmMain->addMenu(QStringLiteral("File"));
    addAction(file, QStringLiteral("mnuLoadFrom"), QStringLiteral("Load From..."), [] {});
    addAction(file, QStringLiteral("mnuSaveTextAs"), QStringLiteral("Save Text As..."),
              [this] { SaveTextAs(); });
    QMenu* actions = mmMain->addMenu(QStringLiteral("Actions"));
    addAction(actions, QStringLiteral("mnuRefreshDest"), QStringLiteral("Refresh Dest"),
              [this] { RefreshDest(); });
    QMenu* quit = mmMain->addMenu(QStringLiteral("Quit"));
    addAction(quit, QStringLiteral("mnuSaveAndQuit"), QStringLiteral("Save and Quit"),
              [this] { SaveAndQuit(); });
    addAction(quit, QStringLiteral("mnuJustQuit"), QStringLiteral("Just Quit"), [this] { JustQuit(); });

    pgc = new TPageControl(this);
    pgc->setObjectName(QStringLiteral("pgc"));
    pgc->SetParent(this);
    pgc->SetAlign(alClient);
    tsSource = AddTab(pgc, this, QStringLiteral("tsSource"), QStringLiteral("Source"));
    tsText = AddTab(pgc, this, QStringLiteral("tsText"), QStringLiteral("Text"));
    tsTree = AddTab(pgc, this, QStringLiteral("tsTree"), QStringLiteral("Tree"));
    tsDest = AddTab(pgc, this, QStringLiteral("tsDest"), QStringLiteral("Dest"));

    meSource = new TMemo(this);
    meSource->SetParent(tsSource);
    meSource->SetAlign(alClient);
    meSource->SetReadOnly(true);
    StyleMemo(meSource);

    sbStatus = new TStatusBar(this);
    sbStatus->SetParent(tsText);
    sbStatus->SetAlign(alBottom);
    sbStatus->AddPanel(200);
    sbStatus->AddPanel(50);
    meText = new TRichEdit(this);
    meText->SetParent(tsText);
    meText->SetAlign(alClient);
    StyleMemo(meText);

    tv = new TTreeView(this);
    tv->SetParent(tsTree);
    tv->SetAlign(alClient);
    tv->SetOnDblClick(TNotifyEvent([this](QObject*) { EditSelectedNode(); }));

    meDest = new TMemo(this);
    meDest->SetParent(tsDest);
    meDest->SetAlign(alClient);
    meDest->SetReadOnly(true);
    StyleMemo(meDest);

    OnClose = [this](QObject*, TCloseAction& Action) { HandleClose(Action); };
}

TDFMTreeBuilder::~TDFMTreeBuilder() = default;

// The menu bar is placed by hand and its height taken off the top, so aligned controls start below
// it: a 25 pixel bar moves a top of 0 to 25 while the bottom stays. mmMain is null until the
// constructor creates it, hence the test for an earlier layout pass.
QRect TDFMTreeBuilder::AlignControls(QRect rect)
{
    if (mmMain) {
        const int h = mmMain->sizeHint().height();
        mmMain->setGeometry(rect.left(), rect.top(), rect.width(), h);
        rect.setTop(rect.top() + h);
    }
    return TForm::AlignControls(rect);
}

// Keeps the pointer without owning it, so List must outlive the form's use of it: RefreshDest
// reads its first line and CommitChanges writes to it. ProgressEvent has to be set before this
// call, as the parse takes it. A null list leaves the tabs as they are.
void TDFMTreeBuilder::LoadDFMTreeFrom(TStrings* List)
{
    FList = List;
    if (!List) return;
    meSource->Lines()->Assign(*List);
    FUnsupported.clear();
    ParseDFMList(List, QList.get(), ProgressEvent, &FUnsupported);
    LoadTree();
    meText->Lines()->SetText(QList->GetTextWithTabs());
}

void TDFMTreeBuilder::SaveDFMTreeTo(TStrings* List)
{
    (void)List;
}

// Node numbers are positions in FNodeProps, so nodes and list are always rebuilt together. The
// pointers in FNodeProps belong to QList, so this must run again whenever QList is refilled.
void TDFMTreeBuilder::LoadTree()
{
    TTreeNodes* nodes = tv->Items();
    nodes->BeginUpdate();
    nodes->Clear();
    FNodeProps.clear();
    uDFMTreeBuilderForm_impl::AddObjects(nodes, nullptr, QList.get(), FNodeProps);
    nodes->EndUpdate();
    tv->FullExpand();
}

void TDFMTreeBuilder::RefreshDest()
{
    QList->Clear();
    QList->ImportFromListWithTabs(*meText->Lines(), false);
    // The original first line sets the indentation of the export: a prefix length of 4 passes 2.
    // Without a first line there is nothing to measure and the tab is emptied.
    if (!FList || FList->Count() == 0)
        meDest->Lines()->Clear();
    else
        ExportAsDFMList(QList.get(), meDest->Lines(), GetPrefixLen(FList->Get(0)) / 2);
    LoadTree(); // the nodes pointed into the tree just rebuilt
    pgc->SetActivePage(tsDest);
}

void TDFMTreeBuilder::EditSelectedNode()
{
    TTreeNode* node = tv->Selected();
    const std::intptr_t number = node ? node->Data() : 0;
    // No selection gives 0, which fails the range test just as a number beyond the list does;
    // number 3 reads FNodeProps[2].
    TQueryList* props =
        number > 0 && std::size_t(number) <= FNodeProps.size() ? FNodeProps[std::size_t(number - 1)] : nullptr;
    if (!props) return;
    // The dialog works on a copy, so cancelling leaves the tree untouched. On acceptance the same
    // list object is emptied and refilled, so the pointers in FNodeProps stay valid and LoadTree
    // need not run.
    TStringList text;
    props->ExportToListWithTabs(text);
    const QString name = node->Text().section(u':', 0, 0);
    if (!TDialogUtils::EditListAsText(&text, QStringLiteral("Properties for: ") + name, {}, false, 0)) return;
    props->Clear();
    props->ImportFromListWithTabs(text, false);
    meText->Lines()->SetText(QList->GetTextWithTabs());
    pgc->SetActivePage(tsText);
}

void TDFMTreeBuilder::SaveTextAs()
{
    // The last saved name is kept in FTextName and offered again next time; a cancelled dialog
    // returns before it is changed.
    if (FTextName.isEmpty()) FTextName = uBaseTextViewer::UserDataFolder() + QStringLiteral("Default.txt");
    QString saved;
    if (!TDialogUtils::SaveListAsText(meText->Lines(), QStringLiteral("Save Contents of the Text Tab"),
                                      FTextName, &saved))
        return;
    FTextName = saved;
    sbStatus->Panel(0)->SetText(TFileUtils::GetFileSizeAndTimeStr(saved, u'|', QStringLiteral("bytes")));
    sbStatus->Panel(1)->SetText(saved);
}

// FUnsupported is filled by the parse in LoadDFMTreeFrom, and any content there refuses the
// commit. RefreshDest runs first, so that the latest edits of the text tab reach meDest before it
// is copied.
bool TDFMTreeBuilder::CommitChanges()
{
    if (!FUnsupported.isEmpty()) {
        // the rebuilt text would lose the value the tree cannot hold
        MessageBox(FUnsupported, QStringLiteral("Error"), MB_OK | MB_ICONERROR);
        return false;
    }
    RefreshDest();
    if (FList) FList->Assign(*meDest->Lines());
    return true;
}

void TDFMTreeBuilder::SaveAndQuit()
{
    FSaveChanges = CommitChanges();
    // Set before Close so that HandleClose does not commit a second time when Ctrl is down. The
    // queued call lets the menu handler return before the window closes.
    FClosing = true;
    QMetaObject::invokeMethod(
        this, [this] { Close(); }, Qt::QueuedConnection);
}

void TDFMTreeBuilder::JustQuit()
{
    FSaveChanges = false;
    // With FClosing set, a held Ctrl key cannot turn this into a save.
    FClosing = true;
    QMetaObject::invokeMethod(
        this, [this] { Close(); }, Qt::QueuedConnection);
}

void TDFMTreeBuilder::HandleClose(TCloseAction& Action)
{
    (void)Action;
    // Reached with FClosing unset when the window is closed by other means than the Quit menu.
    // Then only a held Ctrl key commits; otherwise FSaveChanges stays false.
    if (!FClosing && TKeybdUtils::Ctrl_Is_Down()) FSaveChanges = CommitChanges();
    FClosing = true;
}

TDFMTreeBuilder* DFMTreeBuilder = nullptr;

bool EditDFMTree(TStrings* DFMList, const QString& ACaption, const TDFMTreeProgress& ProgressEvent)
{
    auto form = std::make_unique<TDFMTreeBuilder>(nullptr);
    // The handler goes in before the load, because the parse inside LoadDFMTreeFrom already uses
    // it.
    form->ProgressEvent = ProgressEvent;
    form->LoadDFMTreeFrom(DFMList);
    form->SetCaption(QStringLiteral("DFM Tree Builder: ") + ACaption);
    DFMTreeBuilder = form.get();
    // Declared after form, so it is destroyed first: the global pointer is null again before the
    // window is deleted, also when ShowModal throws.
    struct TClearOnExit
    {
        ~TClearOnExit() { DFMTreeBuilder = nullptr; }
    } clear;
    form->ShowModal();
    return form->SaveChanges();
}

} // namespace IntfDesign
