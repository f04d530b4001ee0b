/*
 * Keeps the rows of two list boxes in two in-memory tables and redraws the lists from the tables
 * after a move. AddRecords fills the tables and the channel tree; the buttons and double clicks
 * then go through MoveCurrent or MoveAll to MooveRecord, and ShowLists brings the lists up to
 * date. Each table's current record doubles as its list's selected line, so a method that walks a
 * table has to put its position back. The window's placement is restored at the first show and
 * saved at each close.
 */
#include "ufrmTblFieldView.h"

#include "KV61/KV61Forms/Measurement/uDialogControls.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TDataSet.h"
#include "TFDMemTable.h"
#include "TField.h"
#include "TStrings.h"
#include "TreeView.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QShowEvent>

#include <functional>

namespace {

// Leaves room for the centre buttons, which start at 3 and are 33 wide, so they end at 36.
constexpr int cCenterWidth = 40;

TFDMemTable* RowTable(QObject* Owner, const char* Name)
{
    auto* t = new TFDMemTable(Owner);
    t->SetName(QString::fromLatin1(Name));
    t->FieldDefs().Add(QStringLiteral("Id"), ftInteger);
    t->FieldDefs().Add(QStringLiteral("Caption"), ftString, 80);
    t->FieldDefs().Add(QStringLiteral("Ident"), ftString, 80);
    // No calculation fills these two: they keep no value.
    t->FieldDefs().Add(QStringLiteral("Chanel"), ftString, 5);
    t->FieldDefs().Add(QStringLiteral("Phase"), ftString, 5);
    t->CreateDataSet();
    // This index puts a moved row back between its old neighbours: Id 1 returned to a table
    // holding 0 and 2 lands between them.
    t->SetIndexFieldNames(QStringLiteral("Id"));
    return t;
}

// A field name left empty or unknown to the source gives an empty text instead of an exception, so
// a caller may leave out a column it does not have.
QString FieldText(TDataSet* D, const QString& Field)
{
    const TField* f = Field.isEmpty() ? nullptr : D->FindField(Field);
    return f ? f->AsString() : QString();
}

} // namespace

TfrmTblFieldView::TfrmTblFieldView(QObject* AOwner) : TForm(AOwner)
{
    SetName(QStringLiteral("frmTblFieldView"));
    SetCaption(QStringLiteral("Видимость"));
    SetPosition(poOwnerFormCenter);
    tblLeft = RowTable(this, "tblLeft");
    tblRight = RowTable(this, "tblRight");
    tblPhase = new TFDMemTable(this);
    tblPhase->SetName(QStringLiteral("tblPhase"));
    tblPhase->FieldDefs().Add(QStringLiteral("Id"), ftInteger);
    tblPhase->FieldDefs().Add(QStringLiteral("Child"), ftInteger);
    tblPhase->FieldDefs().Add(QStringLiteral("Value"), ftString, 5);
    tblPhase->CreateDataSet();
    // Has to be set before the first show, when showEvent restores the placement from it.
    frmStorage.Path = QStringLiteral("%FORM_NAME%\\");
    // The controls come before the sizes, because the resize handler uses the panels without
    // testing them.
    BuildControls();
    SetClientWidth(535);
    SetClientHeight(359);
}

void TfrmTblFieldView::BuildControls()
{
    auto panel = [this](TWinControl* Parent, const char* Name, TAlign Align) {
        return DialogControls::Panel(this, Parent, Name, Align);
    };
    auto label = [this](TWinControl* Parent, const char* Name, const QString& Text) {
        return DialogControls::Label(this, Parent, Name, Text);
    };
    // Clicks and double clicks handled here: nothing they raise crosses the event loop.
    auto button = [this](TWinControl* Parent, const char* Name, const QString& Text, std::function<void()> Click) {
        // Click is captured by value, since the handler outlives this call and its parameter.
        return DialogControls::Button(this, Parent, Name, Text, [Click] { Guarded(Click); });
    };
    auto list = [this](TWinControl* Parent, const char* Name, std::function<void()> DblClick) {
        return DialogControls::List(this, Parent, Name, [DblClick] { Guarded(DblClick); });
    };

    pnlBtn = panel(this, "pnlBtn", alBottom);
    pnlBtn->SetHeight(36);
    // "Да" and "Применить" leave the result to the caller, who reads the two tables.
    btnOK = button(pnlBtn, "btnOK", QStringLiteral("Да"), [] {});
    btnOK->SetBounds(10, 5, 90, 25);
    btnApply = button(pnlBtn, "btnApply", QStringLiteral("Применить"), [] {});
    btnApply->SetBounds(105, 5, 90, 25);
    btnClose = button(pnlBtn, "btnClose", QStringLiteral("Закрыть"), [this] {
        SetModalResult(mrCancel);
        close();
    });
    btnClose->SetBounds(200, 5, 90, 25);

    pnlTree = panel(this, "pnlTree", alRight);
    pnlTree->SetWidth(150);
    lblTree = label(pnlTree, "lblTree", QStringLiteral("Видимость групп"));
    tvChanel = new TTreeView(this);
    tvChanel->SetName(QStringLiteral("tvChanel"));
    tvChanel->SetParent(pnlTree);
    tvChanel->SetAlign(alClient);
    tvChanel->SetReadOnly(true);

    pnlChanelView = panel(this, "pnlChanelView", alClient);
    pnlLeft = panel(pnlChanelView, "pnlLeft", alLeft);
    lblLeft = label(pnlLeft, "lblLeft", QStringLiteral("Видимые"));
    lstLeft = list(pnlLeft, "lstLeft", [this] { lstLeftDblClick(); });
    pnlRight = panel(pnlChanelView, "pnlRight", alRight);
    lblRight = label(pnlRight, "lblRight", QStringLiteral("Скрытые"));
    lstRight = list(pnlRight, "lstRight", [this] { lstRightDblClick(); });
    pnlCenter = panel(pnlChanelView, "pnlCenter", alClient);
    int top = 40;
    // Each tuple carries the address of a button member, so the loop can both create the button
    // and store it. The tops come out as 40, 70, 100 and 130.
    for (auto [b, name, text, click] :
         {std::tuple{&btnRight, "btnRight", ">", std::function<void()>([this] { btnRightClick(); })},
          std::tuple{&btnLeft, "btnLeft", "<", std::function<void()>([this] { btnLeftClick(); })},
          std::tuple{&btnAllLeft, "btnAllLeft", "<<", std::function<void()>([this] { btnAllLeftClick(); })},
          std::tuple{&btnAllRight, "btnAllRight", ">>", std::function<void()>([this] { btnAllRightClick(); })}}) {
        *b = button(pnlCenter, name, QString::fromLatin1(text), click);
        (*b)->SetBounds(3, top, 33, 25);
        top += 30;
    }
}

void TfrmTblFieldView::AddRecords(TDataSet* Source, const QString& FieldCaptionName, const QString& FieldIdentName,
                                  const QString& FieldVisibleName, const QString& FieldChanelName,
                                  const QString& FieldPhaseName)
{
    if (!Source || !Source->Active() || Source->IsEmpty()) return;
    // The loop below moves the caller's own cursor, so its record number is kept and set again at
    // the end.
    const int at = Source->RecNo();
    Source->DisableControls();
    int group = 1;
    int n = 0;
    for (Source->First(); !Source->Eof(); Source->Next(), ++n) {
        const TField* visible = Source->FindField(FieldVisibleName);
        // A row whose visibility field is missing counts as hidden.
        TFDMemTable* target = visible && visible->AsBoolean() ? tblLeft : tblRight;
        target->Append();
        try {
            target->FieldByName(QStringLiteral("Id"))->SetAsInteger(n);
            target->FieldByName(QStringLiteral("Caption"))->SetAsString(FieldText(Source, FieldCaptionName));
            target->FieldByName(QStringLiteral("Ident"))->SetAsString(FieldText(Source, FieldIdentName));
            target->Post();
        } catch (const Exception&) {
            // A row that cannot be posted is dropped and the loop goes on. Its number is not
            // reused, so the Ids of later rows still match their places in Source.
            target->Cancel();
        }
        // The channel's node found by its value compared as it stands: the caller's text never becomes
        // part of an expression.
        const QString chanel = FieldText(Source, FieldChanelName);
        int parent = -1;
        for (tblPhase->First(); !tblPhase->Eof(); tblPhase->Next())
            if (tblPhase->FieldByName(QStringLiteral("Value"))->AsString() == chanel) {
                parent = tblPhase->FieldByName(QStringLiteral("Child"))->AsInteger();
                break;
            }
        tblPhase->Append();
        tblPhase->FieldByName(QStringLiteral("Id"))->SetAsInteger(parent < 0 ? 0 : parent);
        if (parent < 0) tblPhase->FieldByName(QStringLiteral("Child"))->SetAsInteger(group++);
        tblPhase->FieldByName(QStringLiteral("Value"))->SetAsString(parent < 0 ? chanel : FieldText(Source, FieldPhaseName));
        tblPhase->Post();
    }
    Source->EnableControls();
    if (at > 0) Source->SetRecNo(at);
    // Puts both tables on their first record, which ShowLists then shows as the selected line.
    tblLeft->First();
    tblRight->First();
    ShowLists();
    ShowTree();
}

void TfrmTblFieldView::MooveRecord(TFDMemTable* Source, TFDMemTable* Dest)
{
    if (!Source || !Dest || Source->IsEmpty()) return;
    Dest->Insert();
    try {
        // Id is copied along with the texts, as text too, because the row's place in Dest depends
        // on it. Chanel and Phase are not copied, as they hold no value.
        for (const char* name : {"Id", "Caption", "Ident"})
            Dest->FieldByName(QLatin1String(name))->SetAsString(Source->FieldByName(QLatin1String(name))->AsString());
        Dest->Post();
    } catch (const Exception&) {
        Dest->Cancel();
        // Rethrowing skips the Delete below, so the row stays in Source. It also ends the loop in
        // MoveAll, which would otherwise try the same row forever.
        throw;
    }
    // Back in the order of the Id: the lists stay in the source's order whatever was moved.
    Dest->Refresh();
    // Deleted only after the post has succeeded, so a failure cannot lose the row. The cursor then
    // stands on a neighbouring row, and repeated clicks move one row after another.
    Source->Delete();
}

void TfrmTblFieldView::MoveCurrent(TFDMemTable* Source, TListBox* List, TFDMemTable* Dest)
{
    if (Source->IsEmpty()) return;
    // The list stands in its table's order: its selected line is the table's current record.
    const int index = List->ItemIndex();
    if (index >= 0 && index < Source->RecordCount()) Source->SetRecNo(index + 1);
    MooveRecord(Source, Dest);
    Dest->First();
    ShowLists();
}

void TfrmTblFieldView::MoveAll(TFDMemTable* Source, TFDMemTable* Dest)
{
    // Ends because each successful MooveRecord deletes one row from Source.
    while (!Source->IsEmpty()) {
        Source->First();
        MooveRecord(Source, Dest);
    }
    Dest->First();
    ShowLists();
}

void TfrmTblFieldView::ShowLists()
{
    for (auto [table, list] : {std::pair{tblLeft, lstLeft}, std::pair{tblRight, lstRight}}) {
        // Filling the list runs the table to its end, so the current record is remembered here and
        // set again afterwards.
        const int current = table->RecNo();
        list->Items()->Clear();
        for (table->First(); !table->Eof(); table->Next())
            list->Items()->Add(table->FieldByName(QStringLiteral("Caption"))->AsString());
        if (current > 0) table->SetRecNo(current);
        list->SetItemIndex(current - 1);
    }
}

void TfrmTblFieldView::ShowTree()
{
    TTreeNodes* nodes = tvChanel->Items();
    nodes->Clear();
    for (tblPhase->First(); !tblPhase->Eof(); tblPhase->Next()) {
        if (tblPhase->FieldByName(QStringLiteral("Id"))->AsInteger() != 0) continue;
        TTreeNode* top = nodes->Add(nullptr, tblPhase->FieldByName(QStringLiteral("Value"))->AsString());
        const int number = tblPhase->FieldByName(QStringLiteral("Child"))->AsInteger();
        // The inner loop walks the same table with the same cursor. Without the return to this
        // record the outer loop would find itself at the end after the first top node, and the
        // tree would show only that one.
        const int at = tblPhase->RecNo();
        for (tblPhase->First(); !tblPhase->Eof(); tblPhase->Next())
            if (tblPhase->FieldByName(QStringLiteral("Id"))->AsInteger() == number)
                nodes->AddChild(top, tblPhase->FieldByName(QStringLiteral("Value"))->AsString());
        tblPhase->SetRecNo(at);
    }
}

void TfrmTblFieldView::pnlChanelViewResize()
{
    // A view 385 wide gives (385 - 40) / 2 = 172 for each side and leaves 41 for the centre. A
    // view narrower than the centre gives 0, not a negative width.
    const int half = std::max(0, (pnlChanelView->Width() - cCenterWidth) / 2);
    pnlLeft->SetWidth(half);
    pnlRight->SetWidth(half);
}

void TfrmTblFieldView::showEvent(QShowEvent* event)
{
    TForm::showEvent(event);
    // Restoring once keeps a later show from undoing a size or place the user has changed since.
    // The flag is set before Restore, so a show event raised during it does not restore again.
    if (fRestored) return;
    fRestored = true;
    frmStorage.Restore(this);
}

void TfrmTblFieldView::closeEvent(QCloseEvent* event)
{
    // Runs for the close button and Escape alike, as both call close(), so a cancelled dialog
    // keeps its placement too.
    frmStorage.Save(this);
    TForm::closeEvent(event);
}

void TfrmTblFieldView::resizeEvent(QResizeEvent* event)
{
    TForm::resizeEvent(event);
    Guarded([this] { pnlChanelViewResize(); });
}

void TfrmTblFieldView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // The result is set before close(), so it is already in place when the form closes. The
        // key is not passed on to the base handler.
        SetModalResult(mrCancel);
        close();
        return;
    }
    TForm::keyPressEvent(event);
}
