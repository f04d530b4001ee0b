#include "uTextViewer.h"

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "StdCtrlsExt.h"
#include "TStrings.h"
#include "uKVFormEnv.h"

#include <QIODevice>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <memory>

using namespace KVGlobal;

namespace {
QPointer<TKV61G_TextViewer> gTextViewer;
}

TKV61G_TextViewer* frmTextViewer()
{
    return gTextViewer;
}

TKV61G_TextViewer::TKV61G_TextViewer(QObject* AOwner) : TForm(AOwner)
{
    SetName(QStringLiteral("KV61G_TextViewer"));
    SetCaption(QStringLiteral("Text Viewer"));
    SetPosition(poScreenCenter);
    SetKeyPreview(true);
    SetClientWidth(979);
    SetClientHeight(587);

    pnlButtons = NewControl<TPanel>(this, this, QStringLiteral("pnlButtons"));
    pnlButtons->SetShowCaption(false);
    pnlButtons->SetHeight(54);
    pnlButtons->SetAlign(alTop);
    pnlButtons->SetVisible(false);
    btnOK = NewControl<TButton>(this, pnlButtons, QStringLiteral("btnOK"));
    btnOK->SetCaption(QStringLiteral("OK"));
    btnOK->SetDefault(true);
    btnOK->SetModalResult(mrOk);
    btnOK->SetBounds(12, 14, 90, 27);
    btnCancel = NewControl<TButton>(this, pnlButtons, QStringLiteral("btnCancel"));
    btnCancel->SetCaption(QStringLiteral("Cancel"));
    btnCancel->SetCancel(true);
    btnCancel->SetModalResult(mrCancel);
    btnCancel->SetBounds(110, 14, 90, 27);

    sbStatus = NewControl<TStatusBar>(this, this, QStringLiteral("sbStatus"));
    sbStatus->SetAlign(alBottom);
    sbStatus->AddPanel(200);
    sbStatus->AddPanel(50);

    meTextViewer = NewControl<TMemo>(this, this, QStringLiteral("meTextViewer"));
    meTextViewer->SetAlign(alClient);
    meTextViewer->SetReadOnly(true);
    meTextViewer->SetScrollBars(ssBoth);
    meTextViewer->SetWordWrap(false);
    meTextViewer->SetColor(clBtnFace);
    meTextViewer->SetParentFont(false);
    meTextViewer->Font()->SetName(QStringLiteral("Consolas"));
    meTextViewer->Font()->SetHeight(-20);
    meTextViewer->Font()->SetCharset(204); // Cyrillic
    // The editor takes the keys first; the window's own keys are looked at before it.
    meTextViewer->Editor()->installEventFilter(this);
}

TKV61G_TextViewer::~TKV61G_TextViewer() = default;

void TKV61G_TextViewer::AcceptParams(TTextViewerSource Obj, const QString& AText, const QString& ACaption,
                                     const TNotifyEvent& UpdateProc)
{
    if (Obj.Stream)
        meTextViewer->SetText(QString::fromUtf8(Obj.Stream->readAll()));
    else if (const auto* list = dynamic_cast<const TStrings*>(Obj.Obj))
        meTextViewer->Lines()->Assign(*list);
    else
        meTextViewer->SetText(AText);
    if (!ACaption.isEmpty()) SetCaption(ACaption);
    if (UpdateProc.Assigned()) UpdateProc(this);
}

bool TKV61G_TextViewer::HandleKey(QKeyEvent* event)
{
    if (event->key() == Qt::Key_A && event->modifiers() == Qt::ControlModifier) {
        meTextViewer->Editor()->selectAll();
        return true;
    }
    if (event->key() == Qt::Key_Escape &&
        !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
        Close();
        return true;
    }
    return false;
}

void TKV61G_TextViewer::keyPressEvent(QKeyEvent* event)
{
    if (!HandleKey(event)) TForm::keyPressEvent(event);
}

bool TKV61G_TextViewer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && KeyPreview() && HandleKey(static_cast<QKeyEvent*>(event)))
        return true;
    return TForm::eventFilter(watched, event);
}

void ViewListAsText(TTextViewerSource Obj, const QString& AText, const QString& ACaption,
                    const TNotifyEvent& UpdateProc)
{
    FreeTextViewer();
    QPointer<TKV61G_TextViewer> viewer = new TKV61G_TextViewer(nullptr);
    gTextViewer = viewer;
    // Freed on every way out, unless FreeTextViewer did it already.
    const auto freeViewer = [](QPointer<TKV61G_TextViewer>* v) { delete v->data(); };
    std::unique_ptr<QPointer<TKV61G_TextViewer>, decltype(freeViewer)> guard(&viewer, freeViewer);
    viewer->AcceptParams(Obj, AText, ACaption, UpdateProc);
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
