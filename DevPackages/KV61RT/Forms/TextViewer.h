#pragma once

// The platform's text window: raw data, page metrics and lists shown as text, and a modal editor of
// a list of lines (the row captions of a grid page).

#include "uBaseTextViewer.h"
#include "uBaseTypes.h"

class QObject;
class TStrings;

namespace KV61RT {

class TKV61RT_TextViewer : public TBaseTextViewer
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV61RT_TextViewer(QObject* AOwner = nullptr);

    // Mode 0 offers "Load...", mode 1 "Save...", mode 2 neither (a plain editor with OK and Cancel).
    void SetEditMode(int Mode);
    int EditMode() const { return fMode; }

private:
    int fMode = -1;
};

// The routines live in their own namespace: the device windows' viewer has global ones of the same
// names.
namespace TextViewer {

// The shared non-modal viewer: made on first use, shown without waiting; List when given, else Text.
TKV61RT_TextViewer* ShowTextViewer(QObject* AOwner, const TStrings* List, const QString& Text,
                                   const QString& Caption);
void FreeTextViewer();
// A modal viewer of an object (a string list or a stream read as UTF-8) or of Text; Proc sees the
// viewer before it is shown.
void ViewListAsText(TTextViewerSource Obj, const QString& Text, const QString& Caption,
                    const TCustomObjProc& Proc = {});
// A modal editor of the lines; true when confirmed with OK, List then holding the edited lines.
bool EditListAsText(TStrings* List, const QString& Caption, int Mode);

} // namespace TextViewer

} // namespace KV61RT
