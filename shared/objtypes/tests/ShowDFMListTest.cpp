#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TStrings.h"
#include "uBaseTextViewer.h"
#include "uDynaForm.h"

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

TEST(ShowDFMList, ShowsThePanelsTextReadOnlyUnderTheCaption)
{
    TForm form;
    form.SetName("Form1");
    auto* panel = new TPanel(&form);
    panel->SetName("Panel1");
    panel->SetParent(&form);
    auto* button = new TButton(&form);
    button->SetName("Button1");
    button->SetParent(panel);

    QString caption, text;
    bool readOnly = false, buttons = true;
    QTimer::singleShot(20, [&] {
        auto* viewer = qobject_cast<TBaseTextViewer*>(QApplication::activeModalWidget());
        if (!viewer) return;
        caption = viewer->Caption();
        text = viewer->meTextViewer->Lines()->Text();
        readOnly = viewer->meTextViewer->ReadOnly();
        buttons = viewer->pnlButtons->isVisible();
        viewer->Close();
    });
    ShowDFMList(&form, panel, "Panel text", true, false);
    EXPECT_EQ(caption, "Panel text");
    EXPECT_TRUE(text.startsWith("  object Panel1: TPanel"));
    EXPECT_TRUE(text.contains("object Button1: TButton"));
    EXPECT_TRUE(readOnly);
    EXPECT_FALSE(buttons);
}
