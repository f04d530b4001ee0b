/*
 * Covers the bookkeeping behind emulated device types: reference counts, captions, and loading a
 * descriptor from a package library. AddEmulType ties the parts together: it loads the library
 * under an ID, takes the descriptor the package registered, and records it in EmulTypeList with a
 * device object for address 0. The package tests share global lists, which the fixture creates
 * before each test and removes after it.
 */
#include "uDevInfoTools.h"

#include "Exception.h"
#include "uKVDevInfo.h"

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
QString PluginPath(const char* Name)
{
    return QStringLiteral(VORNA_TEST_PLUGIN_DIR "/libTestPlugin%1.so").arg(QLatin1String(Name));
}

// The registries and the package list, as the program has them, without the service object.
class PackageLoading : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AllocDevInfoListSpace();
        LibHandleList = new TLibHandleList();
        EmulTypeList = new TKVDevInfoList(nullptr);
    }
    // Undoes SetUp in reverse. The types are cleared while the library list still exists, as
    // descriptors and device objects may run code from those libraries. The globals are reset so
    // that no later test meets a dangling pointer.
    void TearDown() override
    {
        EmulTypeList->Clear(true, true);
        delete EmulTypeList;
        EmulTypeList = nullptr;
        delete LibHandleList;
        LibHandleList = nullptr;
        FreeDevInfoListSpace();
    }
};
} // namespace

TEST(RefCountList, StepsOutsideOneAndCountsBelowZeroRaiseAndChangeNothing)
{
    TRefCountList counts;
    // Both calls use an ID the list has not seen: a step of 2 is too large, and a first step of -1
    // would start the count below zero. The differing texts show which check refused the call.
    struct
    {
        int ID, Delta;
        const char* Error;
    } const cases[] = {
        {7, 2, "Error in ChangeRefCount: ID = 7; Delta = 2"},
        {7, -1, "Error in ChangeRefCount: ID = 7; New Delta = -1"},
    };
    for (const auto& c : cases) {
        try {
            counts.ChangeRefCount(c.ID, c.Delta);
            ADD_FAILURE() << "no error for " << c.Delta;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromLatin1(c.Error));
        }
    }
    EXPECT_TRUE(counts.IsRefCountZero(7));

    // A step of 0 enters the ID with a count of 0, so the next -1 fails on the resulting value and
    // no longer as a new ID.
    counts.ChangeRefCount(7, 0);
    try {
        counts.ChangeRefCount(7, -1);
        ADD_FAILURE() << "a count went below 0";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Error in ChangeRefCount: ID = 7; Delta = -1; Value = -1"));
    }
    EXPECT_EQ(counts.RefCount(7), 0);
    // Also proves that the refused step was not stored: from -1 this would reach 0, and the count
    // would still read as zero.
    counts.ChangeRefCount(7, 1);
    EXPECT_FALSE(counts.IsRefCountZero(7));
}

TEST(EmulDevCaption, WithoutLanguageTextsTheEnglishDefaultsStand)
{
    EXPECT_EQ(EmulDevCaption(QStringLiteral("X"), 0), QStringLiteral("X Emulation"));
    EXPECT_EQ(EmulDevCaption(QStringLiteral("X"), 5), QStringLiteral("X Address"));
}

TEST_F(PackageLoading, EachPackageGivesItsOwnDescriptorAndFailuresGetPlaceholders)
{
    QTemporaryDir dir;
    const QString notALibrary = dir.filePath(QStringLiteral("libBroken.so"));
    QFile file(notALibrary);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file exists but cannot be loaded as a library, so the loader itself fails rather than
    // the path lookup.
    file.write("not an ELF file");
    file.close();

    // The order matters: "None" follows a package that did register a descriptor, and "B" follows
    // two failures, so a leftover from an earlier load would show in either.
    TKVDevInfo* a = AddEmulType(1, PluginPath("A"));
    TKVDevInfo* none = AddEmulType(2, PluginPath("None"));
    TKVDevInfo* broken = AddEmulType(3, notALibrary);
    TKVDevInfo* b = AddEmulType(4, PluginPath("B"));

    ASSERT_NE(a, nullptr);
    EXPECT_EQ(dynamic_cast<TKVDevInfo_Empty*>(a), nullptr);
    // A package that registers nothing must not take over the previous package's descriptor.
    EXPECT_NE(dynamic_cast<TKVDevInfo_Empty*>(none), nullptr);
    EXPECT_NE(dynamic_cast<TKVDevInfo_Empty*>(broken), nullptr);
    EXPECT_EQ(dynamic_cast<TKVDevInfo_Empty*>(b), nullptr);
    EXPECT_NE(a, b);
    EXPECT_TRUE(LibHandleList->IsLoaded(1));
    EXPECT_FALSE(LibHandleList->IsLoaded(3));
    // A failed ID is not tried again.
    EXPECT_TRUE(LibHandleList->LoadLibHandle(3, notALibrary));
    EXPECT_FALSE(LibHandleList->IsLoaded(3));

    // Each type has its device object for address 0, and a second load of a known ID changes nothing.
    for (int id : {1, 2, 3, 4}) {
        const TKVDevInfoRec* rec = EmulTypeList->Record(id);
        ASSERT_NE(rec, nullptr) << id;
        ASSERT_EQ(rec->Items.size(), 1u) << id;
        EXPECT_EQ(rec->Items[0].Address, 0);
        EXPECT_NE(rec->Items[0].DevObj, nullptr) << id;
    }
    EXPECT_EQ(AddEmulType(1, PluginPath("A")), nullptr);
    // Offers a known ID another descriptor and another address, 3. Neither may get in: the type
    // keeps its first descriptor and its single item.
    EmulTypeList->AddDevInfo(1, b, 3, false);
    EXPECT_EQ(EmulTypeList->GetDevInfo(1), a);
    EXPECT_EQ(EmulTypeList->Record(1)->Items.size(), 1u);
}

TEST_F(PackageLoading, WindowsAttachAndLeaveTheDictionaryWithTheirCount)
{
    TKVDevInfo* a = AddEmulType(1, PluginPath("A"));
    ASSERT_NE(a, nullptr);
    QWidget* child = EmulTypeList->CreateChildControl(1, 0);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(EmulTypeList->FindChildInItems(1, 0), child);
    EXPECT_EQ(EmulTypeList->RefCountList().RefCount(1), 1);
    // Attaching to a taken place is refused with -1 and must not raise the count, or the single
    // delete below would leave it at 1 instead of 0.
    EXPECT_EQ(EmulTypeList->AddChildControl(1, 0, child), -1);

    // A window freed elsewhere leaves the dictionary and its count.
    delete child;
    EXPECT_EQ(EmulTypeList->FindChildInItems(1, 0), nullptr);
    EXPECT_TRUE(EmulTypeList->RefCountList().IsRefCountZero(1));
    // Losing its window does not use up the type: a device object can still be had for the same
    // address.
    EXPECT_NE(EmulTypeList->CreateDevObject(1, 0), nullptr);
}
