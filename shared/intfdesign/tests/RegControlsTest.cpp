/*
 * Checks the helpers that create and keep track of a page's controls. A control class is looked up
 * by item type or by registered class name, and creating one names it, gives it a parent and
 * announces it to the page. The holder table then maps hashes to components, hands out the
 * register variables and frees what the page owns. Small tests for resizability and for option
 * bits per component complete the file. Class lookup and creation rely on RegisterControls having
 * been called first.
 */
#include "Exception.h"
#include "uRegControls.h"
#include "uRegEdit.h"
#include "uRegForm.h"
#include "uRegEmbPanel.h"
#include "uRegList.h"
#include "uRegPager.h"
#include "uRegPglist.h"
#include "uRegNumber.h"
#include "uRegCheck.h"
#include "uRegVars.h"
#include "uRegButton.h"
#include "uRegGroup.h"
#include "uRegImage.h"
#include "uRegPanels.h"
#include "ExtCtrlsExt.h"
#include "ScrollBox.h"
#include "uRegDataImage.h"
#include "uRegImgList.h"
#include "uRegToolBar.h"


#include <QPointer>
#include <gtest/gtest.h>

TEST(RegControls, ClassesByItemTypeOrRegisteredName)
{
    RegisterControls();
    // Names starting with @ are looked up as class names, the rest as item types, where case does
    // not matter ("NUM"). Unknown names give null and no exception. skipBin suppresses the class
    // for "bin", so that row appears with both settings.
    struct
    {
        const char* name;
        bool skipBin;
        TClass expected;
    } const cases[] = {
        {"@TRegEdit", false, &TRegEdit::staticMetaObject},
        {"@TRegForm", false, &TRegForm::staticMetaObject},
        {"@TRegList", false, &TRegList::staticMetaObject},
        {"@TRegPglist", false, &TRegPglist::staticMetaObject},
        {"@TRegPage", false, &TRegPage::staticMetaObject},
        {"@TRegPager", false, &TRegPager::staticMetaObject},
        {"@TRegTab", false, &TRegTab::staticMetaObject},
        {"@TRegEmbPnl", false, &TRegEmbPnl::staticMetaObject},
        {"@TFoo", false, nullptr},
        {"NUM", false, &TRegNumber::staticMetaObject},
        {"check", false, nullptr},
        {"error", false, nullptr},
        {"", false, nullptr},
        {"bin", false, &TRegCheck::staticMetaObject},
        {"bin", true, nullptr},
        {"struc", false, &TRegGroup::staticMetaObject},
        {"image", false, &TRegBitImg::staticMetaObject},
        {"@TRegShape", false, &TRegShape::staticMetaObject},
        {"@TRegImage", false, &TRegImage::staticMetaObject},
        {"@THorSplit", false, &THorSplit::staticMetaObject},
        {"@TVerSplit", false, &TVerSplit::staticMetaObject},
        {"@TRegButton", false, &TRegButton::staticMetaObject},
        {"@TRegScroll", false, &TRegScroll::staticMetaObject},
        {"@TSimpleImage", false, &TSimpleImage::staticMetaObject},
        {"@TRegImgPnl", false, &TRegImgPnl::staticMetaObject},
        {"@TRegGfxPnl", false, nullptr},
        {"@TPaintBox", false, &TPaintBox::staticMetaObject},
        {"@TScrollBox", false, &TScrollBox::staticMetaObject},
        {"@TRegImgList", false, &TRegImgList::staticMetaObject},
        {"@TRegDataImage", false, &TRegDataImage::staticMetaObject},
        {"@TRegToolBar", false, &TRegToolBar::staticMetaObject},
    };
    for (const auto& k : cases)
        EXPECT_EQ(GetRegControlClass(k.name, k.skipBin), k.expected) << k.name << " " << k.skipBin;
}

namespace RegControlsTest_impl {

// The page, remembering the components announced to it without a hash.
class TAnnouncePage : public TRegForm
{
public:
    // Logs and then forwards to the base class, so that the page goes on behaving like a normal
    // one during the test.
    bool PutCompAndHash(int Hash, QObject* Comp) override
    {
        if (Hash == 0) Unhashed.append(Comp);
        return TRegForm::PutCompAndHash(Hash, Comp);
    }
    // QPointer turns null when its component is destroyed, so the log never holds a dangling
    // address.
    QList<QPointer<QObject>> Unhashed;
};

} // namespace RegControlsTest_impl

TEST(RegControls, CreatedControlsAreNamedAndAnnounced)
{
    RegisterControls();
    RegControlsTest_impl::TAnnouncePage page;
    TControl* a = CreateRegControl(&page, &page, "num", false);
    TControl* b = CreateRegControl(&page, &page, "num", false);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // The name is the class name without its leading T plus a running number, so two controls of
    // one class on a page do not clash.
    EXPECT_EQ(a->objectName(), "RegNumber1");
    EXPECT_EQ(b->objectName(), "RegNumber2");
    EXPECT_EQ(a->Parent(), &page);
    ASSERT_EQ(page.Unhashed.size(), 2) << "announced with hash 0";
    EXPECT_EQ(page.Unhashed[0].data(), a);
    // An item type without a class yields null, which callers have to check before using the
    // result.
    EXPECT_EQ(CreateRegControl(&page, &page, "check", false), nullptr);
}

TEST(RegControls, ResizableOnlyWithoutOrCustomAlignment)
{
    TWinControl w;
    EXPECT_TRUE(IsControlResizable(&w));
    w.SetAlign(alCustom);
    EXPECT_TRUE(IsControlResizable(&w));
    w.SetAlign(alClient);
    EXPECT_FALSE(IsControlResizable(&w));
    // An object that is no control has no alignment to look at and counts as not resizable.
    QObject plain;
    EXPECT_FALSE(IsControlResizable(&plain));
}

TEST(RegControls, HolderTableRegisterVariablesAndFreeing)
{
    TWinControl page;
    // Without register variables passed in, the holder supplies its own. They are found under the
    // reserved key -1 although nothing has been added.
    TCompListHolder holder(&page, nullptr);
    QObject* found = nullptr;
    EXPECT_TRUE(holder.TryGetValue(-1, found)) << "register variables of an empty table";
    EXPECT_EQ(found, holder.RegVars());
    EXPECT_FALSE(holder.TryGetValue(7, found));

    auto* outer = new TWinControl(&page);
    outer->setObjectName("outer");
    outer->SetParent(&page);
    auto* inner = new TWinControl(&page);
    inner->setObjectName("inner");
    // Owner and parent differ here: the page owns both controls, but inner sits inside outer.
    // Levels follow the parents, so inner is at 2 and the page itself at 0.
    inner->SetParent(outer);
    TWinControl elsewhere;
    elsewhere.setObjectName("foreign");
    holder.Add(1, outer);
    holder.Add(2, inner);
    holder.Add(3, &elsewhere);
    // A key that is taken raises an exception, even for another component, and so the first entry
    // is not silently replaced.
    EXPECT_THROW(holder.Add(1, inner), Exception);
    EXPECT_EQ(holder.GetLevel(inner), 2);
    EXPECT_EQ(holder.GetLevel(&page), 0);

    // QPointers show the deletion without touching freed memory. Outer is inner's parent and both
    // are in the table, so freeing has to cope with a component that may go together with its
    // parent.
    QPointer<TWinControl> pOuter(outer), pInner(inner);
    holder.FreeComponents();
    EXPECT_TRUE(pOuter.isNull());
    EXPECT_TRUE(pInner.isNull());
    EXPECT_EQ(elsewhere.objectName(), "foreign") << "a component owned elsewhere stays";

    // Given existing register variables, a second holder returns that same object under -1, so two
    // tables can share one set.
    TCompListHolder shared(&page, holder.RegVars());
    EXPECT_TRUE(shared.TryGetValue(-1, found));
    EXPECT_EQ(found, holder.RegVars());
}

TEST(RegControls, OptionBits)
{
    TRegOptionList opts;
    QObject c;
    int procCalls = 0;
    opts.AddOption(&c, [&](QObject*) { ++procCalls; }, 3);
    opts.AddOption(&c, [&](QObject*) { ++procCalls; }, 4);
    // The procedure runs when a component is first added. A second option for the same component
    // does not run it again, so the count stays at 1.
    EXPECT_EQ(procCalls, 1);
    EXPECT_TRUE(opts.GetOption(&c, 3));
    EXPECT_FALSE(opts.GetOption(&c, 5));
    // Bit 5 was clear after options 3 and 4 were added, so the change seen below comes from this
    // call.
    opts.SetOption(&c, 5, true);
    EXPECT_TRUE(opts.GetOption(&c, 5));
    QObject other;
    // A component that was never added has no options; asking for one gives false and no error.
    EXPECT_FALSE(opts.GetOption(&other, 0));
}
