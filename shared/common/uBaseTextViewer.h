#pragma once

#include "Forms.h"
#include "uBaseTypes.h"
#include "uTextViewerSource.h"

#include <QList>
#include <functional>

class QIODevice;
class TButton;
class TMemo;
class TMenuItem;
class TOpenDialog;
class TPanel;
class TPopupMenu;
class TSaveDialog;
class TStatusBar;
class TStrings;
class TWinControl;

// The text window: shows or edits a text, a string list or a stream, loads and saves text files
// (UTF-8, written with the byte-order mark and CR LF). Ctrl+A selects all; Escape closes it while
// it is read-only. The status bar shows the caret position or the file's size, time and name.
class TBaseTextViewer : public TForm, public IStatusCommands, public IListOwner, public ICustomCommands
{
    Q_OBJECT
    Q_INTERFACES(IStatusCommands IListOwner ICustomCommands)
public:
    Q_INVOKABLE explicit TBaseTextViewer(QObject* AOwner = nullptr);
    ~TBaseTextViewer() override;

    void AcceptParams(TTextViewerSource Obj, const QString& AText, const QString& ACaption,
                      const TViewerUpdateProc& UpdateProc, bool AReadOnly, std::uint8_t Option);
    void OutputResult(TTextViewerSource Obj);
    void ShowButtons(std::uint8_t Option);

    // ICustomCommands
    void ShowCustomButton(bool Value) override;
    int AddCommand(const QString& ACaption, const TNotifyEvent& Event, QObject* Owner) override;
    QObject* GetCommandObj(int Index) override;
    // IStatusCommands: a negative or too large index writes the last panel.
    void ShowStatusText(const QString& Value, int Index) override;
    // IListOwner
    TStrings* GetListObj() override;
    QObject* GetListOwner() override;
    void ShowCaretPos() override;

    void ShowFileSizeAndTime(const QString& FileName);
    void ShowFileName() { ShowFileSizeAndTime(File_Name); }
    void GetDefaultFileName();
    void LoadTextFromFile();
    void SaveTextToFile();

    bool IgnoreDefaultName() const { return FIgnoreDefaultName; }
    void SetIgnoreDefaultName(bool Value) { FIgnoreDefaultName = Value; }

    QString File_Name;
    TMemo* meTextViewer;
    TPanel* pnlButtons;
    TButton* btnOK;
    TButton* btnCancel;
    TButton* btnLoad;
    TButton* btnSave;
    TButton* btnCustomCmd;
    TStatusBar* sbStatus;
    TOpenDialog* dlgOpen;
    TSaveDialog* dlgSave;
    TPopupMenu* pmCustom;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Ctrl+A selects the whole text; Escape closes a read-only viewer; both keys are taken.
    void FormKeyDown(QObject* Sender, TKeyCode& Key, TShiftState Shift);

private:
    // Loads or saves File_Name: picks the starting name, lets Dialog change it, then runs Action on the
    // chosen file and shows its name.
    void RunFilePass(TOpenDialog* Dialog, bool DoOpen, const std::function<void(const QString&)>& Action);
    void FormShow(QObject* Sender);
    void meTextViewerKeyUp(QObject* Sender, TKeyCode& Key, TShiftState Shift);
    void btnLoadClick(QObject* Sender);
    void btnSaveClick(QObject* Sender);
    void meTextViewerChange(QObject* Sender);

    QList<TObject*> FObjList;
    TViewerUpdateProc FUpdateProc;
    bool FIgnoreDefaultName = false;
};

// The routines of the viewer. They live in this namespace: the device windows' own read-only
// viewer has global routines of the same names.
namespace uBaseTextViewer {

// A new modal viewer; after OK, unless read-only, the text goes back into the object.
bool EditListAsText(TTextViewerSource Obj, const QString& AText, const QString& ACaption,
                    const TViewerUpdateProc& UpdateProc, bool AReadOnly, std::uint8_t Option);
bool ViewListAsText(TTextViewerSource Obj, const QString& AText, const QString& ACaption,
                    const TViewerUpdateProc& UpdateProc = {});
// A save dialog for the list; on OK the list is written (UTF-8 with the byte-order mark) and the
// name goes to PFileName when given.
bool SaveListAsText(TStrings* List, const QString& DlgCaption, const QString& DefaultName,
                    QString* PFileName = nullptr);
// The viewers' row of buttons above their content: hidden until ShowButtons, named "pnlButtons".
TPanel* AddButtonRow(TForm* Owner);
// A button of that row at Left.
TButton* AddRowButton(TForm* Owner, TWinControl* Parent, const QString& Name, const QString& Caption,
                      int Left);
// The file step of the viewers' loads and saves: Dialog opens at Name and, on OK, Name becomes the chosen
// file; false when the user cancels.
bool AskFileName(TOpenDialog* Dialog, QString& Name);
// The user's data folder with a trailing "/": where the viewers' default files live.
QString UserDataFolder();
// "<size> bytes | dd.mm.yyyy hh:mm:ss" (size -1 and no time for a missing file).
QString FileSizeAndTimeText(const QString& FileName);
// The viewer of the running call, nullptr when none.
TBaseTextViewer* frmTextViewer();
void FreeTextViewer();
// A new item at the end of Root, owned by Root's owner; Owner is not used.
TMenuItem* AddCustomMenuItem(TMenuItem* Root, const QString& ACaption, const TNotifyEvent& Event,
                             QObject* Owner);
void SaveObjects(const TStrings* Src, QList<TObject*>& Dest);
// Only when the counts agree.
void LoadObjects(const QList<TObject*>& Src, TStrings* Dest);

} // namespace uBaseTextViewer
