#include "PageDemoHost.h"
#include "TStrings.h"
#include "uRegCheck.h"
#include "uRegCombo.h"
#include "uRegControls.h"
#include "uPropExprList.h"
#include "uRegForm.h"

#include <QComboBox>
#include <gtest/gtest.h>

#include <vector>

namespace EquationsPageTest_impl {

// The Eqn page of the page demo: cmbEqn ($0A1B2C3D, byte 11) shows chkUse ($00BC614E) when it holds 2;
// the start line puts the combo box at 1.
class EquationsPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterControls();
        RegisterClass<TRegForm>();
        // The window's function knows the components of the pages it shows; the host's holder only
        // lends the register variables, so the pages built here are asked as well.
        SetDefCompByHashFunc([this](int Hash) -> QObject* {
            QObject* comp = nullptr;
            if (host.Holder.TryGetValue(Hash, comp)) return comp;
            for (int i = 0; i < parent.ComponentCount(); ++i)
                if (auto* page = qobject_cast<TRegForm*>(parent.Components(i)); page && page->GetCompByHash(Hash, comp))
                    return comp;
            return nullptr;
        });
    }

    template <class T> T* Find(TRegForm* page, const QString& name)
    {
        return qobject_cast<T*>(FindOwnedComponent(page, name));
    }

    TPageDemoHost host;
    TWinControl parent;
};

TEST_F(EquationsPage, ChoicesShowAndHideTheDependentControl)
{
    ASSERT_EQ(host.Settings[11], 0);
    TRegForm* page = CreateRegFormFast(&parent, "FormKey=Eqn", "", &host.Holder, host.SettingsRec(), {});
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->EqnsReady());
    EXPECT_EQ(page->PropExprList()->StartRecs()->Count(), 1);
    auto* combo = Find<TRegCombo>(page, "cmbEqn");
    auto* check = Find<TRegCheck>(page, "chkUse");
    ASSERT_TRUE(combo && check);
    EXPECT_EQ(combo->ItemIndex(), 1) << "the start value";
    EXPECT_FALSE(check->Visible());
    EXPECT_EQ(page->NotSavedCount(), 0) << "start values show, they change nothing";
    EXPECT_EQ(host.Settings[11], 0);

    combo->ComboBox()->setCurrentIndex(2); // as the user does
    EXPECT_TRUE(check->Visible());
    combo->ComboBox()->setCurrentIndex(0);
    EXPECT_FALSE(check->Visible());
    combo->ComboBox()->setCurrentIndex(2);
    EXPECT_TRUE(check->Visible());

    // Cancel reruns the equations with the start values.
    page->RestoreProc(&host, -1);
    EXPECT_EQ(combo->ItemIndex(), 1);
    EXPECT_FALSE(check->Visible());

    // A reload after the value changed behind the page reruns them without the start values.
    host.Settings[11] = 2;
    page->LoadComponents();
    EXPECT_EQ(combo->ItemIndex(), 2);
    EXPECT_TRUE(check->Visible());
}

} // namespace EquationsPageTest_impl
