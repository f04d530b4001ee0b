/*
 * Shows a text in a modal viewer, one current viewer at a time. ViewListAsText owns the viewer it
 * creates, while gTextViewer only watches it and turns null when it is deleted.
 */
#include "uTextViewer.h"

#include "StdCtrlsExt.h"

#include <QPointer>
#include <memory>

namespace {
QPointer<TKV61G_TextViewer> gTextViewer;
}

TKV61G_TextViewer* frmTextViewer()
{
    return gTextViewer;
}

TKV61G_TextViewer::TKV61G_TextViewer(QObject* AOwner) : TBaseTextViewer(AOwner)
{
    SetName(QStringLiteral("KV61G_TextViewer"));
    meTextViewer->SetColor(clBtnFace);
}

TKV61G_TextViewer::~TKV61G_TextViewer() = default;

void TKV61G_TextViewer::AcceptParams(TTextViewerSource Obj, const QString& AText, const QString& ACaption,
                                     const TNotifyEvent& UpdateProc)
{
    TBaseTextViewer::AcceptParams(Obj, AText, ACaption, {}, true, 0);
    if (UpdateProc.Assigned()) UpdateProc(this);
}

void ViewListAsText(TTextViewerSource Obj, const QString& AText, const QString& ACaption,
                    const TNotifyEvent& UpdateProc)
{
    FreeTextViewer();
    QPointer<TKV61G_TextViewer> viewer = new TKV61G_TextViewer(nullptr);
    // Set before AcceptParams, so UpdateProc can already reach the viewer through frmTextViewer.
    gTextViewer = viewer;
    // Freed on every way out, unless FreeTextViewer did it already.
    const auto freeViewer = [](QPointer<TKV61G_TextViewer>* v) { delete v->data(); };
    std::unique_ptr<QPointer<TKV61G_TextViewer>, decltype(freeViewer)> guard(&viewer, freeViewer);
    viewer->AcceptParams(Obj, AText, ACaption, UpdateProc);
    // UpdateProc may have called FreeTextViewer, which deletes a viewer not yet visible; the guard
    // then deletes null, which does nothing.
    if (viewer) viewer->ShowModal();
}

void FreeTextViewer()
{
    if (!gTextViewer) return;
    // A viewer in its modal run is closed; the call that shows it frees it.
    if (gTextViewer->isVisible())
        gTextViewer->Close();
    else
        delete gTextViewer.data();
}
