/*
 * Provides the form, panel and hosted control that container tests work on, with helpers to save
 * and load a diagram and to send mouse events. SetUp builds the page without a container, so a
 * test calls MakeContainer first, choosing whether it gets a canvas and a move/resize module, and
 * only then LoadFixture or Obj. TearDown removes the hooks and then destroys the container before
 * the form.
 */
#pragma once

#include "DiagTestSupport.h"
#include "Dialogs.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "KeyState.h"
#include "QBPanel.h"
#include "uDiagContr.h"
#include "uMoveResize.h"
#include "ufmEditSegmentParams.h"
#include "ufmSelectItem.h"

#include <QApplication>
#include <QBuffer>
#include <QMouseEvent>

// The page of a relay window: form "frmKV61Test" with the drawing panel "pnlDiag" and the control
// "pnlHost" hosted on it; Shift is held through the platform's key-state source.
namespace DiagPageFixture {

inline QByteArray Saved(const DiagEdit::TDiagContainer& c)
{
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    c.SaveToStream(buf);
    return buf.data();
}

inline void Load(DiagEdit::TDiagContainer& c, const QByteArray& bytes)
{
    QBuffer buf;
    // QBuffer ignores setData while it is open, so the bytes go in first.
    buf.setData(bytes);
    buf.open(QIODevice::ReadOnly);
    c.LoadFromStream(buf);
}

// The page of a relay window: a drawing panel and one control hosted on it.
class ContainerPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form = std::make_unique<TForm>();
        form->SetName(QStringLiteral("frmKV61Test"));
        form->SetBounds(0, 0, 500, 350);
        panel = new TQBPanel(form.get());
        panel->SetParent(form.get());
        panel->SetName(QStringLiteral("pnlDiag"));
        panel->SetBounds(10, 10, 400, 250);
        host = new TPanel(form.get());
        host->SetParent(panel);
        host->SetName(QStringLiteral("pnlHost"));
        host->SetBounds(300, 180, 80, 40);
        form->Show();
        // The source reads shift at each query, so a test can press or release the key midway by
        // setting the field. It captures this and must be replaced before the fixture is
        // destroyed.
        previousKeys = KeyState::SetModifierSource(
            [this] { return shift ? Qt::KeyboardModifiers(Qt::ShiftModifier) : Qt::KeyboardModifiers(); });
    }

    void TearDown() override
    {
        KeyState::SetModifierSource(previousKeys);
        SetInputQueryRunner(nullptr);
        DiagEdit::SetSegmentParamsRunner(nullptr);
        DiagEdit::SetSizeValueRunner(nullptr);
        DiagEdit::SetSelectItemRunner(nullptr);
        // The container works on the panel, and on the module if there is one. Both are owned by
        // the form, so the container has to go first.
        container.reset();
        form.reset();
    }

    void MakeContainer(bool withCanvas, bool withModule)
    {
        if (withModule) dm = new DiagEdit::TdmMoveResize(form.get());
        container = std::make_unique<DiagEdit::TDiagContainer>(panel, withCanvas ? panel->Canvas() : nullptr,
                                                               withModule ? dm : nullptr);
    }

    void LoadFixture()
    {
        Load(*container, TwoBlocksDiagram());
        // A failed ASSERT returns from this helper alone, and the calling test carries on.
        ASSERT_EQ(container->ObjList()->Count(), 2);
    }

    DiagEdit::TDiagObject* Obj(int i) const { return container->ObjList()->Items(i); }

    static void Send(QWidget* w, QEvent::Type type, const QPoint& local, Qt::MouseButton b = Qt::LeftButton)
    {
        // Follows Qt's rules for mouse events: a release no longer lists its button as held, and a
        // move names no button but keeps the held ones. A move with the left button thus counts as
        // a drag.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(b);
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : b;
        QMouseEvent e(type, QPointF(local), QPointF(w->mapToGlobal(local)), button, held, Qt::NoModifier);
        // sendEvent delivers at once, so the event can live on the stack and its effects can be
        // checked right after the call.
        QApplication::sendEvent(w, &e);
    }

    static void Click(QWidget* w, const QPoint& local, Qt::MouseButton b = Qt::LeftButton)
    {
        Send(w, QEvent::MouseButtonPress, local, b);
        Send(w, QEvent::MouseButtonRelease, local, b);
    }

    std::unique_ptr<TForm> form;
    // The form owns panel, host and dm, so these pointers dangle once it is reset.
    TQBPanel* panel = nullptr;
    TPanel* host = nullptr;
    DiagEdit::TdmMoveResize* dm = nullptr;
    std::unique_ptr<DiagEdit::TDiagContainer> container;
    bool shift = false;
    KeyState::TModifierSource previousKeys;
};

} // namespace DiagPageFixture
