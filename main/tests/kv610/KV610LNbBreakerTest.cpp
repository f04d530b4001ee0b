// The KV610-LNb breaker-control tab in the program: opened from the emulated list, its five groups filled
// from the shipped model database, the scheme drawn beside them, and the "КС" dialog above its button.

#include "KV610PackagesFixture.h"

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "QBPanel.h"
#include "ScrollBox.h"
#include "StdCtrls.h"
#include "TKVComboBox.h"
#include "KV610/KV610Forms/Units/uKV610_RootInfo.h"
#include "KV610/KV610Forms/Units/ufrmDevConfig.h"
#include "KV610/KV610Forms/ufrmDevMain.h"
#include "uFrmPage.h"
#include "uFrmPageControl.h"
#include "uKVRegEditor.h"
#include "uKVPassword.h"

#include <QTimer>

using namespace scantest;

namespace {

class KV610LNbBreaker : public KV610PackagesFixture
{
protected:
    // The breaker control tab of the configuration window, after the relay's password.
    static TPnlFrame* OpenBreakerControl(QWidget* Window) { return OpenConfigPage(Window, "tsConfigVV", "frmConfigVV"); }
};

TEST_F(KV610LNbBreaker, TheTabFillsItsGroupsAndTheКСDialogStandsAboveItsButton)
{
    QPointer<QWidget> window = OpenEmulated(QStringLiteral("KV610-LNb"));
    ASSERT_TRUE(window);
    window->resize(1500, 700);
    TPnlFrame* frame = OpenBreakerControl(window);
    ASSERT_NE(frame, nullptr);
    auto* on = frame->findChild<TGroupBox*>(QStringLiteral("grpVVOn"));
    auto* blocking = frame->findChild<TGroupBox*>(QStringLiteral("grpBlocking"));
    auto* bkv = frame->findChild<TGroupBox*>(QStringLiteral("grpBKV"));
    auto* off = frame->findChild<TGroupBox*>(QStringLiteral("grpVVOff"));
    auto* protect = frame->findChild<TGroupBox*>(QStringLiteral("grpProtect"));
    auto* sbProtect = frame->findChild<TScrollBox*>(QStringLiteral("sbProtect"));
    ASSERT_TRUE(on && blocking && bkv && off && protect && sbProtect);
    ASSERT_TRUE(WaitFor(3000, [&] { return EditorsIn(on).size() == 7; })) << EditorsIn(on).size();
    EXPECT_EQ(EditorsIn(blocking).size(), 3);
    EXPECT_EQ(EditorsIn(bkv).size(), 2);
    EXPECT_EQ(EditorsIn(off).size(), 5);
    QList<QWidget*> emergency;
    for (QWidget* w : sbProtect->findChildren<QWidget*>())
        if (w->property("RegName").isValid()) emergency << w;
    EXPECT_EQ(emergency.size(), 33);

    // The left column shares one width; switching off stands two widths to the right, the emergency box
    // under it as wide; the position box 20 below the blocking box.
    EXPECT_EQ(on->width(), blocking->width());
    EXPECT_EQ(on->width(), bkv->width());
    EXPECT_EQ(off->x(), 2 * on->width());
    EXPECT_EQ(protect->x(), off->x());
    EXPECT_EQ(protect->width(), off->width());
    EXPECT_EQ(protect->y(), off->y() + off->height() + 10);
    EXPECT_EQ(bkv->y(), blocking->y() + blocking->height() + 20);
    EXPECT_EQ(frame->pnlMain->Width(), protect->x() + 3 * protect->width());
    // The emergency editors keep to the box's right edge.
    for (QWidget* w : emergency)
        if (qobject_cast<TKVComboBox*>(w)) EXPECT_EQ(w->x(), protect->width() - w->width() - 25);

    // "КС" and the switch sit on the drawn path; a change of the switch asks for saving.
    auto* btnKC = frame->findChild<TButton*>(QStringLiteral("btnKC"));
    auto* cbbKC = frame->findChild<TKVComboBox*>(QStringLiteral("cbbKC"));
    ASSERT_TRUE(btnKC && cbbKC);
    auto* shem = frame->findChild<TQBPanel*>(QStringLiteral("pnlShem"));
    ASSERT_NE(shem, nullptr);
    EXPECT_EQ(cbbKC->y(), shem->height() - int(std::lround(1.1 * cbbKC->height())));
    EXPECT_GT(btnKC->x(), protect->x() + protect->width());
    ASSERT_GE(cbbKC->Items()->Count(), 2);
    EXPECT_FALSE(frame->btnSave->Enabled());
    cbbKC->SetItemIndex(1);
    if (cbbKC->OnChange().Assigned()) cbbKC->OnChange()(cbbKC);
    EXPECT_TRUE(frame->btnSave->Enabled());

    KeepGrab(window, QStringLiteral("kv610-lnb-breaker-emul.png"));

    // A frame higher than 550 stretches the panel to its height less 20 and the emergency box with it.
    frame->resize(frame->width(), 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->pnlMain->Height(), 680);
    EXPECT_EQ(protect->height(), 680 - frame->pnlBtn->Height() - protect->y() - 10);
    EXPECT_EQ(cbbKC->y(), shem->height() - int(std::lround(1.1 * cbbKC->height())));

    // The dialog: 780 x 375, centred on the button's top centre and 400 above it; freed once closed.
    QPoint top = btnKC->mapToGlobal(QPoint(btnKC->width() / 2, 0));
    QPoint place;
    QSize panel;
    QString caption;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QStringLiteral("frmConfigVV_KC") && w->isVisible()) {
                place = w->geometry().topLeft();
                caption = w->windowTitle();
                if (auto* p = w->findChild<TQBPanel*>(QStringLiteral("pnlMain"))) panel = p->size();
                KeepGrab(w, QStringLiteral("kv610-lnb-kc-emul.png"));
                w->close();
            }
    });
    btnKC->Click();
    EXPECT_EQ(panel, QSize(780, 375));
    EXPECT_EQ(place, QPoint(top.x() - 390, top.y() - 400));
    EXPECT_EQ(caption, QStringLiteral("Логическая схема КС"));
    EXPECT_EQ(frame->findChild<QWidget*>(QStringLiteral("frmConfigVV_KC")), nullptr);
    CloseWindow(window);
}

// The written register and data of a 16 request ("01 10 00 CB 00 01 02 01 00 ..."); -1 for others.
QPair<int, QString> BreakerWrite(const QString& Hex)
{
    const QStringList b = Hex.split(u' ', Qt::SkipEmptyParts);
    if (b.size() < 9 || b[1] != QLatin1String("10")) return {-1, {}};
    return {(b[2] + b[3]).toInt(nullptr, 16), b.mid(7, b.size() - 9).join(u' ')};
}

// Over the line: the tab reads its fourteen registers at once; saving writes each bit-set register once,
// the changed list register, confirms, and reads back after the confirmation.
TEST_F(KV610LNbBreaker, OverTheLineTheBitRegistersAreWrittenOnceThenConfirmedThenReadBack)
{
    ASSERT_NO_FATAL_FAILURE(StartRelay(QStringLiteral("KV610_LNb.db")));
    QPointer<QWidget> window;
    ASSERT_NO_FATAL_FAILURE(OpenWindow(window));
    const QString read = QStringLiteral("01 03 00 C8 00 0E 45 F0");
    TPnlFrame* frame = OpenBreakerControl(window);
    ASSERT_NE(frame, nullptr);
    frame->KVUpdate();
    ASSERT_TRUE(WaitFor(5000, [&] { return fSlave.RelaySimRequests().contains(read); }))
        << fSlave.RelaySimLog().join('\n').toStdString();
    WaitFor(300, [] { return false; }); // the reply reaches the editors

    TKVComboBox* df1 = nullptr;
    TKVComboBox* onDI = nullptr;
    for (TKVComboBox* box : frame->findChildren<TKVComboBox*>()) {
        if (box->RegName() == QLatin1String("UST_CVV_ErrOFF_OnWAlg_DFs") && box->BitNumber() == 0) df1 = box;
        if (box->RegName() == QLatin1String("UST_CVV_ON_DI")) onDI = box;
    }
    ASSERT_TRUE(df1 && onDI);
    df1->SetItemIndex(1);
    onDI->SetItemIndex(2);
    if (onDI->OnChange().Assigned()) onDI->OnChange()(onDI);

    const qsizetype before = fSlave.RelaySimRequests().size();
    frame->btnSave->Click();
    ASSERT_TRUE(WaitFor(5000, [&] {
        const QStringList log = fSlave.RelaySimRequests().mid(before);
        const qsizetype confirm = log.indexOf(QStringLiteral("01 67 02 FE FF 00 15 BA"));
        return confirm >= 0 && log.indexOf(read, confirm) > confirm;
    })) << fSlave.RelaySimLog().mid(before).join('\n').toStdString();
    const QStringList log = fSlave.RelaySimRequests().mid(before);
    const qsizetype confirm = log.indexOf(QStringLiteral("01 67 02 FE FF 00 15 BA"));
    QList<int> written;
    for (qsizetype i = 0; i < confirm; ++i) {
        const auto w = BreakerWrite(log[i]);
        if (w.first < 0) continue;
        written << w.first;
        if (w.first == 209) EXPECT_EQ(w.second, QStringLiteral("01 00"));
        if (w.first == 202) EXPECT_EQ(w.second, QStringLiteral("00 02"));
    }
    EXPECT_EQ(written, (QList<int>{203, 207, 209, 210, 211, 212, 213, 202})) << log.join(u'\n').toStdString();
    EXPECT_EQ(log.indexOf(read), log.indexOf(read, confirm));
    // The read-back shows what was written: nothing is left to save.
    EXPECT_TRUE(WaitFor(5000, [&] { return !frame->IsChange(); }));
    CloseWindow(window);
}

} // namespace
