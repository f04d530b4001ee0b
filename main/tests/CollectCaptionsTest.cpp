// The service command that lists the captions of the first device window's controls.

#include "ScanFixture.h"

#include "ExtCtrls.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TStrings.h"
#include "uTextViewer.h"

#include <QTimer>

using namespace scantest;

namespace {

TEST_F(TProgramFixture, CollectCaptionsListsTheLabelsOfTheFirstChild)
{
    auto* form = new TForm;
    form->SetName("frmChild");
    int n = 0;
    for (const char* caption : {"Ток фазы", "Напряжение"}) {
        auto* l = new TLabel(form);
        l->SetName(QString("lbl%1").arg(n++));
        l->SetCaption(caption);
        l->SetParent(form);
    }
    auto* edit = new TLabeledEdit(form);
    edit->SetName("edLimit");
    edit->SetParent(form);
    edit->EditLabel()->SetCaption("Уставка");
    Main()->AddDevForm(form);

    QString shown;
    QTimer::singleShot(0, [&] {
        if (TKV61G_TextViewer* viewer = frmTextViewer()) {
            shown = viewer->meTextViewer->Lines()->Text();
            viewer->Close();
        }
    });
    QTimer watchdog; // a viewer left open would hang the test
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { FreeTextViewer(); });
    watchdog.start(5000);
    Main()->RunExtraCommand(2027);

    const QStringList lines = shown.split("\r\n", Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines[0].startsWith("CollectControlCaptions: ItemCount = ")) << lines[0].toStdString();
    EXPECT_EQ(lines[0].mid(36).toInt(), lines.size() - 1);
    EXPECT_TRUE(lines.contains("lbl0;TLabel;;;?;?;?;?;Ток фазы")) << shown.toStdString();
    EXPECT_TRUE(lines.contains("lbl1;TLabel;;;?;?;?;?;Напряжение"));
    // the edit's caption label is listed under the edit
    EXPECT_TRUE(lines.contains("edLimit;TLabeledEdit;;;?;?;?;?;Уставка")) << shown.toStdString();
    EXPECT_EQ(Main()->StatusText(2), "Progress: 100.00%");
}

} // namespace
