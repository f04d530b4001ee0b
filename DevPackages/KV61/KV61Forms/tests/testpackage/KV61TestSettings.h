// The test model's settings and configuration frames: database tree pages built in code over the test
// model's registers. The settings frame is guarded by password level 1, the configuration by level 2.
#pragma once

#include "KV61/KV61Forms/ufrm61_DBTreePage.h"

#include "JvPageList.h"
#include "StdCtrls.h"
#include "TKVComboBox.h"
#include "TKVEdit.h"
#include "TKVSpinEdit.h"
#include "TreeView.h"
#include "uDBAutoFill.h"

#include <QEvent>
#include <QList>
#include <QString>
#include <algorithm>

// Internal linkage, as the device object of KV61TestInfo.h.
namespace {

template <class T> T* KV61TestBind(Tfrm61_DBTreePage* Frame, QWidget* Parent, const char* Name, const char* RegName)
{
    auto* c = new T(Frame);
    c->SetName(QString::fromLatin1(Name));
    c->SetParent(static_cast<TWinControl*>(Parent));
    c->SetRegName(QString::fromLatin1(RegName));
    c->SetMBRegsAutoFill(Frame->DBAutoFill);
    c->SetMBLetterAutoFill(Frame->DBLetter);
    return c;
}

inline TJvStandardPage* KV61TestPage(Tfrm61_DBTreePage* Frame, const char* Name, int Tag)
{
    auto* p = new TJvStandardPage(Frame);
    p->SetName(QString::fromLatin1(Name));
    p->SetPageList(Frame->pgPageList);
    p->SetTag(Tag);
    return p;
}

inline TTreeNode* KV61TestNode(Tfrm61_DBTreePage* Frame, TTreeNode* Parent, const QString& Text, int PageIndex)
{
    TTreeNode* node = Frame->pgTreeView->Items()->AddChild(Parent, Text);
    TJvPageListTreeView::SetPageIndexOf(node, PageIndex);
    return node;
}

class TfrmKV61Test_Settings : public Tfrm61_DBTreePage
{
public:
    explicit TfrmKV61Test_Settings(QObject* AOwner) : Tfrm61_DBTreePage(AOwner)
    {
        SetName(QStringLiteral("frmSettings"));
        TJvStandardPage* main = KV61TestPage(this, "pgMain", 0);
        I1 = KV61TestBind<TKVSpinEdit>(this, main, "seI1", "SET_I1");
        T1 = KV61TestBind<TKVSpinEdit>(this, main, "seT1", "SET_T1");
        Mode = KV61TestBind<TKVComboBox>(this, main, "cbMode", "SET_MODE");
        Flags0 = KV61TestBind<TKVComboBox>(this, main, "cbFlags0", "SET_FLAGS");
        // Bits count from the low end of the register's value, whose high byte comes first.
        Flags0->SetBitNumber(0);
        Flags0->SetHiFirst(true);
        Flags8 = KV61TestBind<TKVComboBox>(this, main, "cbFlags8", "SET_FLAGS");
        Flags8->SetBitNumber(8);
        Flags8->SetHiFirst(true);
        Station = KV61TestBind<TKVEdit>(this, main, "edStation", "INFO_Station");
        MTZ1 = KV61TestBind<TKVSpinEdit>(this, KV61TestPage(this, "pgMTZ1", 1), "seMTZ1", "SET_MTZ1_I");
        MTZ2 = KV61TestBind<TKVSpinEdit>(this, KV61TestPage(this, "pgMTZ2", 2), "seMTZ2", "SET_MTZ2_I");
        KV61TestPage(this, "pgEmpty", 0);
        for (TLabel* label : Captions())
            label->installEventFilter(this);
        LayOutEditors();

        KV61TestNode(this, nullptr, QStringLiteral("Общие"), 0);
        TTreeNode* mtz = KV61TestNode(this, nullptr, QStringLiteral("МТЗ"), 1);
        KV61TestNode(this, mtz, QStringLiteral("МТЗ 1"), 1);
        KV61TestNode(this, mtz, QStringLiteral("МТЗ 2"), 2);
        KV61TestNode(this, nullptr, QStringLiteral("Пусто"), 3);
    }
    int GetKVPasswordKey() override { return 1; }

    // The editors of the first page in one column, their caption labels left of it and inside the page.
    // The captions become the registers' own once their types are known, so the column follows them.
    void LayOutEditors()
    {
        int labels = 0;
        for (const TLabel* label : Captions())
            labels = std::max(labels, label->Width());
        const int left = 8 + labels + I1->RegCaptionIdent();
        int y = 8;
        for (QWidget* w : {static_cast<QWidget*>(I1), static_cast<QWidget*>(T1), static_cast<QWidget*>(Mode),
                           static_cast<QWidget*>(Flags0), static_cast<QWidget*>(Flags8),
                           static_cast<QWidget*>(Station)}) {
            w->setGeometry(left, y, 160, 22);
            y += 28;
        }
    }
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Resize && Captions().contains(qobject_cast<TLabel*>(Watched))) LayOutEditors();
        return Tfrm61_DBTreePage::eventFilter(Watched, Event);
    }

    // The name-register count each read-back after a save saw.
    QList<int> UserInfoCounts;
    void AfterReadActiveRegs() override
    {
        if (NeedUpdateUserInfoCount() >= 0) UserInfoCounts.append(NeedUpdateUserInfoCount());
        Tfrm61_DBTreePage::AfterReadActiveRegs();
    }

    QList<TLabel*> Captions() const
    {
        return {I1->RegCaption(), T1->RegCaption(), Mode->RegCaption(), Flags0->RegCaption(), Flags8->RegCaption(),
                Station->RegCaption()};
    }

    TKVSpinEdit* I1;
    TKVSpinEdit* T1;
    TKVComboBox* Mode;
    TKVComboBox* Flags0;
    TKVComboBox* Flags8;
    TKVEdit* Station;
    TKVSpinEdit* MTZ1;
    TKVSpinEdit* MTZ2;
};

class TfrmKV61Test_Config : public Tfrm61_DBTreePage
{
public:
    explicit TfrmKV61Test_Config(QObject* AOwner) : Tfrm61_DBTreePage(AOwner)
    {
        SetName(QStringLiteral("frmConfig"));
        Mode = KV61TestBind<TKVComboBox>(this, KV61TestPage(this, "pgConfig", 0), "cbConfigMode", "SET_MODE");
        KV61TestNode(this, nullptr, QStringLiteral("Конфигурация"), 0);
        // Input pages, as the input views open them by name.
        KV61TestPage(this, "jvpg_Cfg_DI", 0);
        KV61TestPage(this, "jvpg_Cfg_DI5", 0);
        TTreeNode* inputs = KV61TestNode(this, nullptr, QStringLiteral("Входы"), 1);
        KV61TestNode(this, inputs, QStringLiteral("Вход 5"), 2);
        // The output relays' pages, opened from the measurements tab by channel.
        TTreeNode* relays = KV61TestNode(this, nullptr, QStringLiteral("Реле"), 3);
        for (int kl = 1; kl <= 4; ++kl) {
            KV61TestPage(this, QStringLiteral("jvpg_Cfg_KL%1").arg(kl).toLatin1().constData(), kl);
            KV61TestNode(this, relays, QStringLiteral("KL%1").arg(kl), 2 + kl);
        }
    }
    int GetKVPasswordKey() override { return 2; }

    TKVComboBox* Mode;
};

} // namespace
