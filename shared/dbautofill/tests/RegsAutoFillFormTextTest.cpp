/*
 * Builds a data module from form text and checks that its TDBMBRegsAutoFill ends up linked to the
 * TMBLetter named in the text and holding the listed register names.
 */
#include "Classes.h"
#include "FormStreaming.h"
#include "TStrings.h"
#include "uDBAutoFill.h"

#include <gtest/gtest.h>

// A data module's form text binds its fill to its group by name and gives the fill its names.
TEST(RegsAutoFillFormText, PublishedGroupAndNames)
{
    // The reader creates objects from the class names in the text, so both classes are registered
    // before it runs.
    RegisterClass<TMBLetter>();
    RegisterClass<TDBMBRegsAutoFill>();
    TDataModule root;
    ReadComponentFromText(&root, QStringLiteral("object dmTest: TDataModule\n"
                                                "  object DBLetter: TMBLetter\n"
                                                "  end\n"
                                                "  object DBAutoFill: TDBMBRegsAutoFill\n"
                                                "    MBLetter = DBLetter\n"
                                                "    RegNameList.Strings = (\n"
                                                "      'NUM_RANGE'\n"
                                                "      'NUM_STEP')\n"
                                                "  end\n"
                                                "end\n"));
    // The components are looked up by their names in the text; both must exist before the link
    // between them can be compared.
    auto* fill = qobject_cast<TDBMBRegsAutoFill*>(root.FindComponent(QStringLiteral("DBAutoFill")));
    auto* group = qobject_cast<TMBLetter*>(root.FindComponent(QStringLiteral("DBLetter")));
    ASSERT_NE(fill, nullptr);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(fill->MBLetter(), group);
    EXPECT_EQ(fill->RegNameList()->ToStringList(), (QStringList{"NUM_RANGE", "NUM_STEP"}));
}
