/*
 * Shows or edits text in a modal window and moves it between string lists, streams and text files.
 * EditListAsText drops an earlier viewer, fills a new one through AcceptParams, runs it and, after
 * OK in an editable viewer, has OutputResult write the memo back to the source. A global weak
 * pointer names the latest viewer for frmTextViewer and FreeTextViewer. Objects attached to list
 * lines bypass the memo: they wait in FObjList and return by line index. Loads and saves from the
 * buttons share RunFilePass and the name in File_Name.
 */
#include "uBaseTextViewer.h"

#include "ComCtrls.h"
#include "DateUtils.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "FileDialogs.h"
#include "Format.h"
#include "Menus.h"
#include "StdCtrlsExt.h"
#include "SysUtils.h"
#include "TEncoding.h"
#include "TFileUtils.h"
#include "TRefProcUtils.h"
#include "TStrings.h"
#include "uBaseConst.h"
#include "uDialogControls.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextBlock>
#include <memory>

namespace uBaseTextViewer_impl {

// A QPointer turns null by itself when the viewer is deleted, so frmTextViewer cannot return a
// dead window.
QPointer<TBaseTextViewer> gTextViewer;

const QString cTextFilter = QStringLiteral("Text files (*.txt)|*.txt|Any files (*.*)|*.*");

// The lines as UTF-8 with the byte-order mark and CR LF after each line.
void WriteLinesUtf8(const TStrings& Lines, QIODevice& Device)
{
    Device.write("\xEF\xBB\xBF", 3);
    // Line ends come from Text() alone. The device must not be open in Qt's text mode, which on
    // Windows would expand each LF once more.
    Device.write(Lines.Text().toUtf8());
}

void WriteLinesToFile(const TStrings& Lines, const QString& FileName)
{
    QFile file(FileName);
    // Truncate drops the old content at once. If the open fails, the exception carries Qt's reason
    // and nothing is written.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Exception(QStringLiteral("Cannot create file \"%1\". %2").arg(FileName, file.errorString()),
                        ExceptionKind::File);
    WriteLinesUtf8(Lines, file);
}

QString ReadUtf8(QIODevice& Device)
{
    QByteArray bytes = Device.readAll();
    // The mark is optional: a file with it and one without it give the same text.
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    return QString::fromUtf8(bytes);
}

} // namespace uBaseTextViewer_impl

TBaseTextViewer::TBaseTextViewer(QObject* AOwner) : TForm(AOwner)
{
    using namespace uBaseTextViewer_impl;
    SetName(QStringLiteral("BaseTextViewer"));
    SetCaption(QStringLiteral("Text Viewer"));
    SetPosition(poScreenCenter);
    // The form has to see keys before the memo does, or FormKeyDown could not take Ctrl+A and
    // Escape.
    SetKeyPreview(true);
    SetClientWidth(979);
    SetClientHeight(587);

    using uBaseTextViewer::AddRowButton;
    using uDialogControls::AddNamedControl;
    pnlButtons = uBaseTextViewer::AddButtonRow(this);
    btnOK = AddRowButton(this, pnlButtons, QStringLiteral("btnOK"), QStringLiteral("OK"), 72);
    uDialogControls::MakeOkButton(btnOK);
    btnCancel = AddRowButton(this, pnlButtons, QStringLiteral("btnCancel"), QStringLiteral("Cancel"), 240);
    uDialogControls::MakeCancelButton(btnCancel);
    btnLoad = AddRowButton(this, pnlButtons, QStringLiteral("btnLoad"), QStringLiteral("Load..."), 496);
    btnLoad->SetOnClick(TNotifyEvent(this, &TBaseTextViewer::btnLoadClick));
    btnSave = AddRowButton(this, pnlButtons, QStringLiteral("btnSave"), QStringLiteral("Save..."), 602);
    btnSave->SetOnClick(TNotifyEvent(this, &TBaseTextViewer::btnSaveClick));
    btnCustomCmd =
        AddRowButton(this, pnlButtons, QStringLiteral("btnCustomCmd"), QStringLiteral("Custom Cmd"), 736);
    btnCustomCmd->SetWidth(120);
    // Hidden while its menu is empty; AddCommand shows it along with the first item.
    btnCustomCmd->SetVisible(false);

    sbStatus = AddNamedControl<TStatusBar>(this, this, QStringLiteral("sbStatus"));
    sbStatus->SetAlign(alBottom);
    // Panel 0 takes the caret position or the file's size and time, panel 1 the file name.
    sbStatus->AddPanel(200);
    sbStatus->AddPanel(50);

    meTextViewer = AddNamedControl<TMemo>(this, this, QStringLiteral("meTextViewer"));
    meTextViewer->SetAlign(alClient);
    meTextViewer->SetReadOnly(true);
    meTextViewer->SetScrollBars(ssBoth);
    meTextViewer->SetWordWrap(false);
    meTextViewer->SetColor(clCream);
    meTextViewer->SetParentFont(false);
    meTextViewer->Font()->SetName(QStringLiteral("Monospace"));
    meTextViewer->Font()->SetHeight(-20);
    meTextViewer->Font()->SetCharset(204); // Cyrillic
    // The status bar is already built at this point, which matters because this handler writes the
    // caret position into it.
    meTextViewer->SetOnChange(TNotifyEvent(this, &TBaseTextViewer::meTextViewerChange));
    meTextViewer->SetOnKeyUp(TKeyEvent([this](QObject* Sender, TKeyCode& Key, TShiftState Shift) {
        meTextViewerKeyUp(Sender, Key, Shift);
    }));
    // The editor takes the clicks first.
    meTextViewer->Editor()->viewport()->installEventFilter(this);

    dlgOpen = new TOpenDialog(this);
    dlgOpen->SetName(QStringLiteral("dlgOpen"));
    dlgOpen->SetDefaultExt(QStringLiteral("txt"));
    dlgOpen->SetFilter(cTextFilter);
    dlgSave = new TSaveDialog(this);
    dlgSave->SetName(QStringLiteral("dlgSave"));
    dlgSave->SetDefaultExt(QStringLiteral("txt"));
    dlgSave->SetFilter(cTextFilter);
    pmCustom = new TPopupMenu(this);
    pmCustom->SetName(QStringLiteral("pmCustom"));
    // The button opens this menu when pressed, so it gets no click handler of its own.
    btnCustomCmd->PushButton()->setMenu(pmCustom->Items()->SubMenu());

    SetOnShow(TNotifyEvent(this, &TBaseTextViewer::FormShow));
    SetOnKeyDown(TKeyEvent(
        [this](QObject* Sender, TKeyCode& Key, TShiftState Shift) { FormKeyDown(Sender, Key, Shift); }));
}

TBaseTextViewer::~TBaseTextViewer() = default;

void TBaseTextViewer::AcceptParams(TTextViewerSource Obj, const QString& AText, const QString& ACaption,
                                   const TViewerUpdateProc& UpdateProc, bool AReadOnly, std::uint8_t Option)
{
    // The row is visible exactly when the text may be edited. FormKeyDown later uses this
    // visibility to tell the two modes apart.
    pnlButtons->SetVisible(!AReadOnly);
    // Objects noted for an earlier source must not end up in the next list.
    FObjList.clear();
    if (Obj.IsEmpty()) {
        meTextViewer->SetText(AText);
    } else if (auto* list = dynamic_cast<TStrings*>(Obj.Obj)) {
        // Without the flag FObjList stays empty, and LoadObjects then puts nothing back into a
        // list that has lines.
        if (Option & cEnableObjects) uBaseTextViewer::SaveObjects(list, FObjList);
        // The memo keeps texts only: objects come back through the kept list alone.
        TStringList texts;
        for (int i = 0; i < list->Count(); ++i) texts.Add(list->Strings(i));
        meTextViewer->Lines()->Assign(texts);
    } else if (Obj.Stream) {
        // Reading starts at the stream's current position; the caller must rewind it first if the
        // whole content is wanted.
        meTextViewer->Lines()->SetText(QString::fromUtf8(Obj.Stream->readAll()));
    } else {
        meTextViewer->Clear();
    }
    meTextViewer->SetReadOnly(AReadOnly);
    if (!ACaption.isEmpty()) SetCaption(ACaption);
    meTextViewer->Editor()->moveCursor(QTextCursor::Start);
    // Moving the caret does not change the text, so no change event would refresh the panel. It
    // now reads "Row: 1 | Col: 1 | Pos: 0".
    ShowCaretPos();
    // Only stored here; FormShow calls it, when the text is already in place.
    FUpdateProc = UpdateProc;
}

void TBaseTextViewer::OutputResult(TTextViewerSource Obj)
{
    if (auto* list = dynamic_cast<TStrings*>(Obj.Obj)) {
        // Assign has to come first: it replaces lines and objects alike, and LoadObjects compares
        // its count with the new lines. Objects return by index, so an edited line keeps the
        // object of its row. If three lines became four, the counts differ and none is put back.
        list->Assign(*meTextViewer->Lines());
        uBaseTextViewer::LoadObjects(FObjList, list);
    } else if (auto* buffer = qobject_cast<QBuffer*>(Obj.Stream)) {
        // Emptied and rewound before writing, or a shorter text would leave the tail of the old
        // one behind. The buffer must be open for writing.
        buffer->buffer().clear();
        buffer->seek(0);
        uBaseTextViewer_impl::WriteLinesUtf8(*meTextViewer->Lines(), *buffer);
    } else if (auto* file = qobject_cast<QFile*>(Obj.Stream)) {
        // Cut to zero for the same reason as the buffer above. A stream that is neither a QBuffer
        // nor a QFile is left unchanged.
        file->resize(0);
        file->seek(0);
        uBaseTextViewer_impl::WriteLinesUtf8(*meTextViewer->Lines(), *file);
    }
}

void TBaseTextViewer::ShowButtons(std::uint8_t Option)
{
    // These settings show only in an editable viewer, since a read-only one hides the whole row.
    btnLoad->SetVisible(Option & cEnableLoad);
    btnSave->SetVisible(Option & cEnableSave);
}

void TBaseTextViewer::ShowCustomButton(bool Value)
{
    btnCustomCmd->SetVisible(Value);
}

int TBaseTextViewer::AddCommand(const QString& ACaption, const TNotifyEvent& Event, QObject* Owner)
{
    TMenuItem* item = uBaseTextViewer::AddCustomMenuItem(pmCustom->Items(), ACaption, Event, Owner);
    if (!item) return -1;
    ShowCustomButton(true);
    // The position is the handle for GetCommandObj. It holds as long as no item before it is
    // removed or inserted.
    return pmCustom->Items()->IndexOf(item);
}

QObject* TBaseTextViewer::GetCommandObj(int Index)
{
    // Also covers the -1 that AddCommand returns when it made no item.
    if (Index < 0 || Index >= pmCustom->Items()->Count()) return nullptr;
    return pmCustom->Items()->Items(Index);
}

void TBaseTextViewer::ShowStatusText(const QString& Value, int Index)
{
    const int count = sbStatus->Panels()->Count();
    if (count == 0) return;
    // With the two panels from the constructor, both -1 and 7 end up at panel 1.
    if (Index < 0 || Index >= count) Index = count - 1;
    sbStatus->Panel(Index)->SetText(Value);
}

TStrings* TBaseTextViewer::GetListObj()
{
    // The memo's own lines, not a copy: changes made through the pointer appear in the window, and
    // it must not be used once the viewer is gone.
    return meTextViewer->Lines();
}

QObject* TBaseTextViewer::GetListOwner()
{
    return meTextViewer;
}

void TBaseTextViewer::ShowCaretPos()
{
    const QTextCursor cursor = meTextViewer->Editor()->textCursor();
    // Qt counts blocks and columns from 0, so both get 1 added, while the position stays
    // zero-based. In the lines "ab" and "cd" with the caret before "d" the panel shows row 2,
    // column 2, position 4, as the line break counts as one character.
    const int line = cursor.blockNumber() + 1;
    const int column = cursor.positionInBlock() + 1;
    ShowStatusText(Format(QStringLiteral("Row: %d | Col: %d | Pos: %d"), {line, column, cursor.position()}), 0);
}

void TBaseTextViewer::ShowFileSizeAndTime(const QString& FileName)
{
    if (FileName.isEmpty()) {
        ShowStatusText(QString(), 0);
        ShowStatusText(QString(), 1);
        return;
    }
    const QString text = uBaseTextViewer::FileSizeAndTimeText(FileName);
    // Stays only until the caret is next reported, because ShowCaretPos writes the same panel.
    ShowStatusText(text, 0);
    ShowStatusText(FileName, 1);
}

void TBaseTextViewer::GetDefaultFileName()
{
    // A name that is already set is kept, so a later load or save starts from the file used last.
    if (File_Name.isEmpty()) File_Name = uBaseTextViewer::UserDataFolder() + QStringLiteral("Default.txt");
}

void TBaseTextViewer::LoadTextFromFile()
{
    RunFilePass(dlgOpen, true, [this](const QString& name) {
        QFile file(name);
        if (file.open(QIODevice::ReadOnly))
            meTextViewer->Lines()->SetText(uBaseTextViewer_impl::ReadUtf8(file));
    });
}

void TBaseTextViewer::SaveTextToFile()
{
    RunFilePass(dlgSave, false, [this](const QString& name) {
        uBaseTextViewer_impl::WriteLinesToFile(*meTextViewer->Lines(), name);
    });
}

void TBaseTextViewer::RunFilePass(TOpenDialog* Dialog, bool DoOpen,
                                  const std::function<void(const QString&)>& Action)
{
    // Only the bare file name of the dialog's last choice is kept, without its folder:
    // "/data/a.txt" starts the next dialog at "a.txt".
    if (FIgnoreDefaultName)
        File_Name = QFileInfo(Dialog->FileName()).fileName();
    else
        GetDefaultFileName();
    // First call: the dialog (it may change the name); second: the file itself. A file to load that does
    // not exist raises the file-open error to the caller.
    TRefProcUtils::ProcessLinesWithFileName(
        File_Name,
        [&](TStrings* lines, QString& name, bool) {
            // A null list marks the asking call; cancelling the dialog makes it return false.
            if (!lines) return uBaseTextViewer::AskFileName(Dialog, name);
            Action(name);
            return true;
        },
        DoOpen);
    // Has to come after the pass: loading changes the memo, whose change handler puts the caret
    // position into the panel that shows the size and time.
    ShowFileName();
}

void TBaseTextViewer::FormKeyDown(QObject*, TKeyCode& Key, TShiftState Shift)
{
    // Shift also carries mouse button states, which are masked out. The comparison is exact, so
    // Ctrl+Shift+A is not taken as Ctrl+A.
    const TShiftState modifiers = Shift & TShiftState(ssShift | ssCtrl | ssAlt);
    if (Key == 'A' && modifiers == TShiftState(ssCtrl)) {
        meTextViewer->Editor()->selectAll();
        // Zero marks the key as used, so the memo does not handle it again.
        Key = 0;
    } else if (Key == VK_ESCAPE && modifiers == TShiftState()) {
        // Escape closes only a read-only viewer; an editing one has its Cancel button.
        if (!pnlButtons->Visible()) Close();
        Key = 0;
    }
}

void TBaseTextViewer::meTextViewerKeyUp(QObject*, TKeyCode& Key, TShiftState)
{
    // Arrow keys move the caret without changing the text, so meTextViewerChange does not run for
    // them.
    if (Key == VK_LEFT || Key == VK_RIGHT || Key == VK_UP || Key == VK_DOWN) {
        ShowCaretPos();
        Key = 0;
    }
}

bool TBaseTextViewer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        Guarded([this] { ShowCaretPos(); });
    // The click is only observed and still goes on to the memo, which needs it for its own caret
    // and selection.
    return TForm::eventFilter(watched, event);
}

void TBaseTextViewer::FormShow(QObject*)
{
    if (FUpdateProc) FUpdateProc(this);
}

void TBaseTextViewer::btnLoadClick(QObject*)
{
    LoadTextFromFile();
}

void TBaseTextViewer::btnSaveClick(QObject*)
{
    SaveTextToFile();
}

void TBaseTextViewer::meTextViewerChange(QObject*)
{
    ShowCaretPos();
}

namespace uBaseTextViewer {

TPanel* AddButtonRow(TForm* Owner)
{
    auto* row = uDialogControls::AddNamedControl<TPanel>(Owner, Owner, QStringLiteral("pnlButtons"));
    row->SetShowCaption(false);
    row->SetHeight(54);
    row->SetAlign(alTop);
    // AcceptParams shows the row when the text may be edited.
    row->SetVisible(false);
    return row;
}

TButton* AddRowButton(TForm* Owner, TWinControl* Parent, const QString& Name, const QString& Caption,
                      int Left)
{
    return uDialogControls::AddButton(Owner, Parent, Name, Caption, Left, 14, 100, 27);
}

bool AskFileName(TOpenDialog* Dialog, QString& Name)
{
    Dialog->SetFileName(Name);
    // Name is written only after OK, so a cancelled dialog leaves the starting name in place.
    if (!Dialog->Execute()) return false;
    Name = Dialog->FileName();
    return true;
}

QString UserDataFolder()
{
    // What the program writes lives in the user's data folder; the program's own folder may be read-only.
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Creates missing parent folders as well and does nothing if the folder exists. Without it a
    // first save to the default file would have no folder to go to.
    QDir().mkpath(dir);
    return dir + QLatin1Char('/');
}

QString FileSizeAndTimeText(const QString& FileName)
{
    TDateTime stamp = 0;
    const qint64 size = TFileUtils::GetFileDateSize(FileName, &stamp);
    QString text = Format(QStringLiteral("%d bytes | "), {size});
    // A negative size means there is no file, so there is no time to show either and the text ends
    // after the bar.
    if (size >= 0) {
        // The fixed date form of the file utilities, never the locale's.
        const QString pattern = QStringLiteral("dd%1MM%1yyyy hh%2mm%2ss")
                                    .arg(FormatSettings.DateSeparator)
                                    .arg(FormatSettings.TimeSeparator);
        // In Qt's patterns MM is the month and mm the minutes, so the case matters. With "." and
        // ":" as separators the pattern is "dd.MM.yyyy hh:mm:ss".
        text += DateTimeToQDateTime(stamp).toString(pattern);
    }
    return text;
}

TBaseTextViewer* frmTextViewer()
{
    return uBaseTextViewer_impl::gTextViewer;
}

void FreeTextViewer()
{
    auto& viewer = uBaseTextViewer_impl::gTextViewer;
    if (!viewer) return;
    // A viewer in its modal run is closed; the call that shows it frees it.
    if (viewer->isVisible())
        viewer->Close();
    else
        delete viewer.data();
}

bool EditListAsText(TTextViewerSource Obj, const QString& AText, const QString& ACaption,
                    const TViewerUpdateProc& UpdateProc, bool AReadOnly, std::uint8_t Option)
{
    FreeTextViewer();
    // A pointer of this call's own, besides the global one: a nested call points the global at its
    // new viewer, while this call must still free the one it made.
    QPointer<TBaseTextViewer> viewer = new TBaseTextViewer(nullptr);
    uBaseTextViewer_impl::gTextViewer = viewer;
    // Freed on every way out, unless FreeTextViewer did it already.
    const auto freeViewer = [](QPointer<TBaseTextViewer>* v) { delete v->data(); };
    // Declared after viewer and so destroyed before it, which keeps the stored address valid. If
    // the viewer is already gone the pointer is null, and deleting null does nothing.
    std::unique_ptr<QPointer<TBaseTextViewer>, decltype(freeViewer)> guard(&viewer, freeViewer);
    // Must come before ShowModal, since FormShow runs the update procedure on the filled viewer.
    viewer->AcceptParams(Obj, AText, ACaption, UpdateProc, AReadOnly, Option);
    viewer->ShowButtons(Option);
    const bool ok = viewer->ShowModal() == mrOk;
    // The viewer may have been deleted during its modal run, so the pointer is tested again. With
    // an empty source there is nowhere to write: OK returns true and the edited text is dropped.
    // The source itself must outlive the modal run.
    if (ok && viewer && !AReadOnly && !Obj.IsEmpty()) viewer->OutputResult(Obj);
    return ok;
}

bool ViewListAsText(TTextViewerSource Obj, const QString& AText, const QString& ACaption,
                    const TViewerUpdateProc& UpdateProc)
{
    return EditListAsText(Obj, AText, ACaption, UpdateProc, true, cEnableObjects);
}

bool SaveListAsText(TStrings* List, const QString& DlgCaption, const QString& DefaultName, QString* PFileName)
{
    if (!List) return false;
    TSaveDialog dialog;
    dialog.SetTitle(DlgCaption);
    dialog.SetFileName(DefaultName);
    dialog.SetFilter(uBaseTextViewer_impl::cTextFilter);
    // Filter indexes count from 1, so this picks the "*.txt" entry.
    dialog.SetFilterIndex(1);
    dialog.SetDefaultExt(QStringLiteral("txt"));
    if (!dialog.Execute()) return false;
    uBaseTextViewer_impl::WriteLinesToFile(*List, dialog.FileName());
    // Reached only if the file could be created, because WriteLinesToFile throws otherwise; the
    // caller's name then stays as it was.
    if (PFileName) *PFileName = dialog.FileName();
    return true;
}

TMenuItem* AddCustomMenuItem(TMenuItem* Root, const QString& ACaption, const TNotifyEvent& Event, QObject*)
{
    if (!Root) return nullptr;
    // A popup menu's root item has no owner of its own: the menu holding it frees the new item then.
    auto* item = new TMenuItem(Root->Owner() ? Root->Owner() : Root->parent());
    item->SetCaption(ACaption);
    item->SetOnClick(Event);
    Root->Add(item);
    return item;
}

void SaveObjects(const TStrings* Src, QList<TObject*>& Dest)
{
    Dest.clear();
    if (!Src) return;
    // Each line adds an entry, even one without an object, so entry i belongs to line i. Only
    // pointers are copied; the objects must stay alive until LoadObjects hands them back.
    for (int i = 0; i < Src->Count(); ++i) Dest.append(Src->Objects(i));
}

void LoadObjects(const QList<TObject*>& Src, TStrings* Dest)
{
    // Equal counts are the only test. Removing one line and adding another passes it, and the
    // objects then follow the row numbers, not the texts.
    if (!Dest || Src.size() != Dest->Count()) return;
    for (int i = 0; i < Src.size(); ++i) Dest->SetObject(i, Src[i]);
}

} // namespace uBaseTextViewer
