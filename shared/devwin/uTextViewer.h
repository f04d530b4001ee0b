#pragma once

#include "uBaseTextViewer.h"

// The device windows' read-only text window: the common text viewer (memo, Ctrl+A, Escape, status
// panels) with the device windows' own name and colours.
class TKV61G_TextViewer : public TBaseTextViewer
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV61G_TextViewer(QObject* AOwner = nullptr);
    ~TKV61G_TextViewer() override;

    // No object: AText is shown; a string list is copied; a stream is read from its position as UTF-8.
    // A non-empty ACaption becomes the window caption; UpdateProc, when assigned, gets the viewer.
    void AcceptParams(TTextViewerSource Obj, const QString& AText, const QString& ACaption,
                      const TNotifyEvent& UpdateProc);
};

// Shows the source in a new modal viewer (owner: the application) and frees it when it closes.
void ViewListAsText(TTextViewerSource Obj, const QString& AText, const QString& ACaption,
                    const TNotifyEvent& UpdateProc = TNotifyEvent());
// Frees the viewer of the running call, when any.
void FreeTextViewer();
// The viewer of the running call, nullptr when none.
TKV61G_TextViewer* frmTextViewer();
