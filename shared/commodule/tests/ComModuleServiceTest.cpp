#include "ModalDriver.h"
#include "ComCtrls.h"
#include "ComModuleSessionSupport.h"
#include "ComModuleTableSupport.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "BitBtn.h"
#include <QPushButton>
#include "uBaseTextViewer.h"
#include "ufrmSelectItem.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <gtest/gtest.h>

using namespace ComModuleSessionSupport;
using namespace ComModuleTableSupport;

namespace ComModuleServiceTest_impl {

QStringList MenuItems(QMenu* Menu)
{
    QStringList items;
    if (!Menu) return items;
    for (QAction* a : Menu->actions())
        items << QStringLiteral("%1 %2").arg(a->data().toInt()).arg(a->isSeparator() ? QStringLiteral("-") : a->text());
    return items;
}

} // namespace ComModuleServiceTest_impl

TEST(ComModuleService, MenuOnlyWhenTheDeviceAsks)
{
    using namespace ComModuleServiceTest_impl;
    for (const char* value : {"", "0"}) {
        TSession s;
        if (*value) s.HostDb.ExecSQL(QStringLiteral("INSERT INTO tblStorage (Section, Key, Value) VALUES ('IEC60870', 'UseSystemMenu', :v)"), {QString::fromLatin1(value)});
        TfrmComModuleSettings& dlg = s.Open(TableParams(s));
        EXPECT_EQ(dlg.ServiceMenu(), nullptr) << value;
    }
    TSession s;
    s.HostDb.ExecSQL(QStringLiteral("INSERT INTO tblStorage (Section, Key, Value) VALUES ('IEC60870', 'UseSystemMenu', '1')"));
    s.Host.StoreTable(BoardTable());
    TfrmComModuleSettings& dlg = s.Open(TableParams(s));
    EXPECT_EQ(MenuItems(dlg.ServiceMenu()),
              (QStringList{"1024 -", "1025 Create Gen Frame", "1026 Load Eth Header", "1027 Load Gen Frame",
                           "1030 Show Hardware Info", "1033 Change Hardware Info", "1032 Show Grid Col Widths"}));
    dlg.InsertEthCommands();
    EXPECT_EQ(dlg.ServiceMenu()->actions().size(), 7);

    for (int i = 1; i <= 3; ++i)
        dlg.ServiceMenu()->actions()[i]->trigger();
    ASSERT_EQ(s.Boxes.Requests().size(), 3u);
    EXPECT_EQ(s.Boxes.Requests()[0].Text, QStringLiteral("CreateGenFrame"));
    EXPECT_EQ(s.Boxes.Requests()[1].Text, QStringLiteral("LoadEthHeader"));
    EXPECT_EQ(s.Boxes.Requests()[2].Text, QStringLiteral("LoadGenFrame"));

    // Column widths: the Rnd frame's on its tab, nothing on another page.
    auto* pages = qobject_cast<TPageControl*>(dlg.FindComponent(QStringLiteral("pgcTabs_Config104")));
    ASSERT_NE(pages, nullptr);
    pages->SetActivePage(qobject_cast<TTabSheet*>(dlg.FindComponent(QStringLiteral("ts_RndQueries_104"))));
    dlg.WMSysCommand(1032);
    ASSERT_EQ(s.Boxes.Requests().size(), 4u);
    EXPECT_EQ(s.Boxes.Requests()[3].Text, QStringLiteral("GridColWidthStr=26|70|90|60|220|90"));
    pages->SetActivePage(qobject_cast<TTabSheet*>(dlg.FindComponent(QStringLiteral("ts_Config104_Common"))));
    dlg.WMSysCommand(1032);
    EXPECT_EQ(s.Boxes.Requests().size(), 4u);
}

TEST(ComModuleService, HardwareVersionInTheImage)
{
    TSession s;
    TfrmComModuleSettings& dlg = s.Open();
    struct TCase
    {
        const char* Value;
        bool Accepted;
        QByteArray Bytes;
    };
    const TCase cases[] = {{"a", false, "    2.10"}, {"123456789", false, "    2.10"}, {"ab", true, "      ab"},
                           {"2.10d", true, "   2.10d"}, {"12345678", true, "12345678"}};
    for (const TCase& c : cases) {
        EXPECT_EQ(dlg.Set_HW_Version(QString::fromLatin1(c.Value)), c.Accepted) << c.Value;
        EXPECT_EQ(dlg.MemImage().mid(8, 8), c.Bytes) << c.Value;
    }
    const size_t calls = s.Host.Calls.size();
    dlg.Write_HW_Version(QStringLiteral("a"));
    ASSERT_EQ(s.Boxes.Requests().size(), 1u);
    EXPECT_EQ(s.Boxes.Requests()[0].Caption, QStringLiteral("Edit Hardware Info"));
    EXPECT_EQ(s.Boxes.Requests()[0].Text, QStringLiteral("Failed to write Hardware Info in memory"));
    EXPECT_EQ(s.Host.Calls.size(), calls);
}

// In emulation the hardware information is edited and written with the whole image; the dialog
// closes and, opened again, is the DNP3 board.
TEST(ComModuleService, HardwareInfoEditedInEmulation)
{
    TSession s;
    s.Host.StoreTable(BoardTable());
    RunModalSession(TableParams(s), [&](TfrmComModuleSettings& dlg) {
        QString caption, text;
        WhenModal<TBaseTextViewer>([&](TBaseTextViewer* v) {
            caption = v->Text();
            text = v->meTextViewer->Lines()->Text();
            v->meTextViewer->SetText(QStringLiteral("Hardware_Version = 2.10d\r\nModule_Name = DU-ETH"));
            v->btnOK->PushButton()->click();
        });
        s.Host.Calls.clear();
        dlg.WMSysCommand(1030);
        EXPECT_EQ(caption, QStringLiteral("Edit Hardware Info - if OK then after write COM module will close!"));
        EXPECT_EQ(text, QStringLiteral("Hardware_Version = 2.10\r\nModule_Name = DU-ETH\r\n"));
        ASSERT_EQ(s.Host.Calls.size(), 1u);
        EXPECT_EQ(s.Host.Calls[0].Option, 2);
        EXPECT_EQ(s.Host.Calls[0].Start, 0);
        EXPECT_EQ(s.Host.StoredImage().mid(8, 8), QByteArray("   2.10d"));
        // The close is on its way.
        EXPECT_TRUE(SpinUntil([] { return ComModuleSettingsDlg() == nullptr || !ComModuleSettingsDlg()->isVisible(); }, 3000));
    });
    TSession again;
    again.Host.StoreImage(s.Host.StoredImage());
    TfrmComModuleSettings& dlg = again.Open(TableParams(again));
    EXPECT_EQ(dlg.Text(), QStringLiteral("Communication module settings - 2.10d | DU-ETH-DNP3"));
    EXPECT_NE(dlg.FindComponent(QStringLiteral("ts_ConfigDNP3")), nullptr);
}

TEST(ComModuleService, HardwareInfoOnTheDeviceIsReadOnly)
{
    TSession s;
    TComModuleDlgParams p = s.Params();
    p.IsEmul = false;
    TfrmComModuleSettings& dlg = s.Open(p);
    QString caption;
    bool readOnly = false;
    WhenModal<TBaseTextViewer>([&](TBaseTextViewer* v) {
        caption = v->Text();
        readOnly = v->meTextViewer->ReadOnly();
        v->btnOK->PushButton()->click();
    });
    const size_t calls = s.Host.Calls.size();
    dlg.WMSysCommand(1030);
    EXPECT_EQ(caption, QStringLiteral("View Hardware Info"));
    EXPECT_TRUE(readOnly);
    dlg.WMSysCommand(1033);
    ASSERT_EQ(s.Boxes.Requests().size(), 2u);
    EXPECT_EQ(s.Boxes.Requests()[0].Caption, QStringLiteral("ShowHardwareInfo"));
    EXPECT_EQ(s.Boxes.Requests()[0].Text, QStringLiteral("Hardware Info only in emulation mode"));
    EXPECT_EQ(s.Boxes.Requests()[1].Caption, QStringLiteral("Change Hardware Info"));
    EXPECT_EQ(s.Boxes.Requests()[1].Text, QStringLiteral("Hardware Info can be changed in emulation mode only"));
    EXPECT_EQ(s.Host.Calls.size(), calls);
}

TEST(ComModuleService, ChangeHardwareInfoOffersTheKnownVersions)
{
    TSession s;
    TfrmComModuleSettings& dlg = s.Open();
    QStringList items;
    int index = -1;
    QString info;
    WhenModal<TfmSelectItem>([&](TfmSelectItem* f) {
        for (int i = 0; i < f->ContainerItems()->Count(); ++i)
            items << f->ContainerItems()->Strings(i);
        index = f->ContainerItemIndex();
        info = f->Text();
        f->bbCancel->PushButton()->click();
    });
    dlg.WMSysCommand(1033);
    EXPECT_EQ(items, (QStringList{"2.10", "2.10d", "1.05"}));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(info, QStringLiteral("Change Hardware Info"));
}

TEST(ComModuleService, LoadBinaryConfig)
{
    TSession s;
    TScriptedFileDialogs files;
    TfrmComModuleSettings& dlg = s.Open();
    QByteArray image(80, '\x07');
    const QString cmpt = s.Dir.filePath(QStringLiteral("raw.cmpt"));
    QFile f(cmpt);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(image);
    f.close();
    files.Answer = cmpt;
    EXPECT_TRUE(dlg.LoadBinaryConfig());
    EXPECT_EQ(dlg.MemImage(), image);
    EXPECT_EQ(dlg.dlgOpen->DefaultExt(), QStringLiteral("cset"));
    files.Answer = s.Dir.filePath(QStringLiteral("other.cset"));
    EXPECT_FALSE(dlg.LoadBinaryConfig());
}
