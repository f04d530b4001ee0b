#pragma once

#include "Forms.h"

#include <cstddef>

class QIODevice;
class TButton;
class TMemo;
class TObject;
class TPanel;
class TStatusBar;

// What the viewer shows: nothing (the text argument), a string list (TStrings) or a stream read as UTF-8.
struct TTextViewerSource
{
    TTextViewerSource(std::nullptr_t = nullptr) {}
    TTextViewerSource(const TObject* Obj) : Obj(Obj) {}
    TTextViewerSource(QIODevice* Stream) : Stream(Stream) {}

    const TObject* Obj = nullptr;
    QIODevice* Stream = nullptr;
};

// A read-only text window. Ctrl+A selects the whole text, Escape closes it.
class TKV61G_TextViewer : public TForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV61G_TextViewer(QObject* AOwner = nullptr);
    ~TKV61G_TextViewer() override;

    // No object: AText is shown; a string list is copied; a stream is read from its position as UTF-8.
    // A non-empty ACaption becomes the window caption; UpdateProc, when assigned, gets the viewer.
    void AcceptParams(TTextViewerSource Obj, const QString& AText, const QString& ACaption,
                      const TNotifyEvent& UpdateProc);

    QString File_Name;
    TMemo* meTextViewer;
    TPanel* pnlButtons;
    TButton* btnOK;
    TButton* btnCancel;
    TStatusBar* sbStatus;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool HandleKey(QKeyEvent* event);
};

// Shows the source in a new modal viewer (owner: the application) and frees it when it closes.
void ViewListAsText(TTextViewerSource Obj, const QString& AText, const QString& ACaption,
                    const TNotifyEvent& UpdateProc = TNotifyEvent());
// Frees the viewer of the running call, when any.
void FreeTextViewer();
// The viewer of the running call, nullptr when none.
TKV61G_TextViewer* frmTextViewer();
