#include "StdCtrlsExt.h"
#include "TStrings.h"
#include "uTextViewer.h"

#include <QApplication>
#include <QBuffer>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

TEST(TextViewer, ShowsTextListOrUtf8Stream)
{
    TStringList list;
    list.Add(QStringLiteral("Ток"));
    list.Add(QStringLiteral("Напряжение"));
    QBuffer stream;
    stream.setData(QStringLiteral("Уставка\r\nВремя").toUtf8());
    stream.open(QIODevice::ReadOnly);

    TKV61G_TextViewer viewer;
    viewer.AcceptParams(nullptr, QStringLiteral("plain"), QString(), TNotifyEvent());
    EXPECT_EQ(viewer.meTextViewer->Text(), QStringLiteral("plain"));
    EXPECT_EQ(viewer.Caption(), QStringLiteral("Text Viewer"));

    viewer.AcceptParams(&list, QStringLiteral("ignored"), QStringLiteral("Registers"), TNotifyEvent());
    ASSERT_EQ(viewer.meTextViewer->Lines()->Count(), 2);
    EXPECT_EQ(viewer.meTextViewer->Lines()->Strings(1), QStringLiteral("Напряжение"));
    EXPECT_EQ(viewer.Caption(), QStringLiteral("Registers"));

    QObject* updated = nullptr;
    viewer.AcceptParams(&stream, QString(), QString(), TNotifyEvent([&](QObject* s) { updated = s; }));
    EXPECT_EQ(viewer.meTextViewer->Lines()->Count(), 2);
    EXPECT_EQ(viewer.meTextViewer->Lines()->Strings(0), QStringLiteral("Уставка"));
    EXPECT_EQ(updated, &viewer);
}

TEST(TextViewer, CtrlASelectsAllAndEscapeEndsTheModalViewAndFreesTheWindow)
{
    QPointer<TKV61G_TextViewer> seen;
    QString selected;
    bool shiftEscapeClosed = false;
    QTimer::singleShot(0, [&] {
        seen = frmTextViewer();
        if (!seen) return;
        QPlainTextEdit* editor = seen->meTextViewer->Editor();
        QKeyEvent ctrlA(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
        QApplication::sendEvent(editor, &ctrlA);
        selected = editor->textCursor().selectedText();
        QKeyEvent shiftEscape(QEvent::KeyPress, Qt::Key_Escape, Qt::ShiftModifier);
        QApplication::sendEvent(editor, &shiftEscape);
        shiftEscapeClosed = !seen->isVisible();
        if (shiftEscapeClosed) return;
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(editor, &escape);
    });
    QTimer watchdog; // a viewer that ignores Escape would hang the test
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { FreeTextViewer(); });
    watchdog.start(5000);
    ViewListAsText(nullptr, QStringLiteral("one two"), QStringLiteral("View"));
    EXPECT_TRUE(watchdog.isActive());
    EXPECT_FALSE(shiftEscapeClosed);
    EXPECT_EQ(selected, QStringLiteral("one two"));
    EXPECT_EQ(seen, nullptr); // freed by the call
    EXPECT_EQ(frmTextViewer(), nullptr);
}
