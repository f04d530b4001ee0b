#include "KV61RT/Forms/TextViewer.h"

#include "ComCtrls.h"
#include "Classes.h"
#include "ExtCtrls.h"
#include "Graphics.h"
#include "Keys.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPointer>

namespace KV61RT {

namespace uKV61RTTextViewer_impl {

QPointer<TKV61RT_TextViewer> gSharedViewer;

} // namespace uKV61RTTextViewer_impl

TKV61RT_TextViewer::TKV61RT_TextViewer(QObject* AOwner) : TBaseTextViewer(AOwner)
{
    SetName(QString());
    // The system's fixed-pitch font stands in for the platform's console font.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    meTextViewer->Font()->SetName(fixed.family());
    meTextViewer->Font()->SetSize(20);
    meTextViewer->SetColor(clBtnFace);
    pnlButtons->SetVisible(false);
    btnLoad->SetVisible(false);
    btnSave->SetVisible(false);
    // Esc closes the window in every mode, the editor's too; Ctrl+A selects the whole text.
    SetOnKeyDown(TKeyEvent([this](QObject*, TKeyCode& Key, TShiftState Shift) {
        const TShiftState modifiers = Shift & TShiftState(ssShift | ssCtrl | ssAlt);
        if (Key == 'A' && modifiers == TShiftState(ssCtrl)) {
            meTextViewer->Editor()->selectAll();
            Key = 0;
        } else if (Key == VK_ESCAPE && modifiers == TShiftState()) {
            Close();
            Key = 0;
        }
    }));
}

void TKV61RT_TextViewer::SetEditMode(int Mode)
{
    fMode = Mode;
    meTextViewer->SetReadOnly(false);
    meTextViewer->SetColor(clWindow);
    pnlButtons->SetVisible(true);
    btnLoad->SetVisible(Mode == 0);
    btnSave->SetVisible(Mode == 1);
    sbStatus->SetVisible(Mode == 0 || Mode == 1);
}

namespace TextViewer {

TKV61RT_TextViewer* ShowTextViewer(QObject* AOwner, const TStrings* List, const QString& Text,
                                   const QString& Caption)
{
    auto& viewer = uKV61RTTextViewer_impl::gSharedViewer;
    if (!viewer) viewer = new TKV61RT_TextViewer(AOwner);
    if (List) viewer->meTextViewer->Lines()->Assign(*List);
    else viewer->meTextViewer->Lines()->SetText(Text);
    if (!Caption.isEmpty()) viewer->SetCaption(Caption);
    viewer->Show();
    return viewer;
}

void FreeTextViewer()
{
    delete uKV61RTTextViewer_impl::gSharedViewer.data();
}

void ViewListAsText(TTextViewerSource Obj, const QString& Text, const QString& Caption, const TCustomObjProc& Proc)
{
    QPointer<TKV61RT_TextViewer> viewer = new TKV61RT_TextViewer(nullptr);
    viewer->AcceptParams(Obj, Text, Caption, {}, true, 0);
    if (Proc) Proc(nullptr);
    viewer->ShowModal();
    delete viewer.data();
}

bool EditListAsText(TStrings* List, const QString& Caption, int Mode)
{
    if (!List) return false;
    QPointer<TKV61RT_TextViewer> viewer = new TKV61RT_TextViewer(nullptr);
    viewer->meTextViewer->Lines()->Assign(*List);
    viewer->SetEditMode(Mode);
    if (!Caption.isEmpty()) viewer->SetCaption(Caption);
    const bool ok = viewer->ShowModal() == mrOk;
    if (ok && viewer) List->Assign(*viewer->meTextViewer->Lines());
    delete viewer.data();
    return ok;
}

} // namespace TextViewer

} // namespace KV61RT
