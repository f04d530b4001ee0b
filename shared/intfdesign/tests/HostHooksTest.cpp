/*
 * Tests the table of host callbacks through which controls ask their host for page texts,
 * pictures, captions and components. SetDesignOwner picks the entry in force, and the Set
 * functions called after it fill that entry with callbacks and a scale factor. Most tests choose
 * an owner, install a callback, call a request helper and look at what the callback recorded. The
 * order counts, because a callback set before the owner is switched stays with the earlier owner.
 */
#include "ExtCtrlsExt.h"
#include "SysUtils.h"
#include "TFDMemTable.h"
#include "TField.h"
#include "TStrings.h"
#include "TestControls.h"
#include "TestHelpers.h"
#include "uRegCommon.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <memory>

namespace HostHooksTest_impl {

// The hooks are module state: every test starts from a clean table and modes.
class HostHooks : public ::testing::Test
{
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset()
    {
        // The second argument picks one of two modes. As the first argument, 0 switches the mode
        // off, 1 switches it on and -1 only reads it. Both are cleared here, since a mode left on
        // would change the results of the next test.
        GetSetModeValue(0, false);
        GetSetModeValue(0, true);
        SetDesignOwner(nullptr);
        RemoveWorkInfo(-1);
        SetNumCaptionMask({}, {});
        SetDefPictureFunc({});
    }
};

// A request hook that records what it was asked and answers page texts.
struct TRecordingHost
{
    QList<int> Codes;
    QString LastKey;
    // Request 303 is answered through the record itself: Str holds the page key and Obj the list
    // to be filled. A request that carries neither a string record nor an integer adds its code
    // but leaves LastKey as it was, so LastKey may date from an earlier request.
    void operator()(TObject* instance, int code)
    {
        Codes << code;
        if (auto* rec = RequestRecOf<TStringObjRec>(instance)) {
            LastKey = rec->Str;
            if (code == 303)
                if (auto* list = dynamic_cast<TStrings*>(rec->Obj))
                    list->Add(QStringLiteral("object RegForm"));
        }
        if (auto* id = RequestRecOf<int>(instance)) LastKey = QString::number(*id);
    }
};

// Builds an in-memory page table with one record per row. Keys are numbered in row order, so the
// rows KL_Mon and RC_Mon get K1 and K2. The caller owns the table.
std::unique_ptr<TFDMemTable> PageTable(const QList<QPair<QString, bool>>& rows)
{
    auto t = std::make_unique<TFDMemTable>();
    t->FieldDefs().Add(QStringLiteral("FormAlias"), ftWideString);
    t->FieldDefs().Add(QStringLiteral("FormKey"), ftWideString);
    t->FieldDefs().Add(QStringLiteral("Disabled"), ftBoolean);
    // The field definitions have to be in place before this call, which creates the columns from
    // them.
    t->CreateDataSet();
    int key = 1;
    for (const auto& [alias, disabled] : rows) {
        t->Append();
        t->FieldByName(QStringLiteral("FormAlias"))->SetAsString(alias);
        t->FieldByName(QStringLiteral("FormKey"))->SetAsString(QStringLiteral("K%1").arg(key++));
        t->FieldByName(QStringLiteral("Disabled"))->SetAsBoolean(disabled);
        t->Post();
    }
    return t;
}

} // namespace HostHooksTest_impl

using HostHooksTest_impl::HostHooks;

TEST_F(HostHooks, EachDeviceWindowKeepsItsOwnHooks)
{
    // With no owner the factor is 1.0, while a new entry starts at 0. That tells "no window" apart
    // from "window without a factor yet".
    EXPECT_DOUBLE_EQ(GetScaleFactor(), 1.0);
    TTestDeviceWindow first(0x00050007), second(0x00060007);
    QObject a, b;
    SetDesignOwner(&first);
    EXPECT_DOUBLE_EQ(GetScaleFactor(), 0); // a fresh entry
    int hits1 = 0, hits2 = 0;
    SetDefEditIntfEvent([&](TObject*, int) { ++hits1; });
    SetDefCompByHashFunc([&](int) -> QObject* { return &a; });
    SetScaleFactor(1.25);
    SetDesignOwner(&second);
    SetDefEditIntfEvent([&](TObject*, int) { ++hits2; });
    SetDefCompByHashFunc([&](int) -> QObject* { return &b; });
    SetScaleFactor(1.5);

    // Going back to the first window must bring back its own callbacks and factor. One event under
    // each owner leaves both counters at 1; a shared callback would give 0 and 2.
    SetDesignOwner(&first);
    InvokeEditIntfEvent(nullptr, 1);
    EXPECT_EQ(GetCompByHash(7), &a);
    EXPECT_DOUBLE_EQ(GetScaleFactor(), 1.25);
    SetDesignOwner(&second);
    InvokeEditIntfEvent(nullptr, 1);
    EXPECT_EQ(GetCompByHash(7), &b);
    EXPECT_DOUBLE_EQ(GetScaleFactor(), 1.5);
    EXPECT_EQ(hits1, 1);
    EXPECT_EQ(hits2, 1);

    // A second living window with the number of a registered one is refused, as the entry could
    // not be told apart. With the second mode switched on the same call is accepted.
    TTestDeviceWindow twin(0x00050007);
    EXPECT_EQ(ErrorText([&] { SetDesignOwner(&twin); }), "GetWorkInfoPtr: DesignOwner is not identical");
    GetSetModeValue(1, true);
    EXPECT_EQ(ErrorText([&] { SetDesignOwner(&twin); }), "<no error>");
}

TEST_F(HostHooks, ClosedWindowLeavesNoStaleEntry)
{
    auto first = std::make_unique<TTestDeviceWindow>(0x00050007);
    TTestDeviceWindow other(0x00060007);
    SetDesignOwner(first.get());
    SetScaleFactor(2.0);
    SetDesignOwner(&other);
    // Closed while another window is active: its entry still goes.
    RemoveDesignOwner(first.get());
    first.reset();
    // Same number as the closed window. It is accepted and starts at 0, so the factor 2.0 of the
    // old entry has not been handed on.
    TTestDeviceWindow reopened(0x00050007);
    EXPECT_EQ(ErrorText([&] { SetDesignOwner(&reopened); }), "<no error>");
    EXPECT_DOUBLE_EQ(GetScaleFactor(), 0);

    // A window destroyed without telling leaves its entry to the next window of that device.
    auto gone = std::make_unique<TTestDeviceWindow>(0x00070007);
    SetDesignOwner(gone.get());
    SetScaleFactor(3.0);
    gone.reset();
    // The destroyed window is no longer returned as owner, and the factor falls back to the 1.0
    // that holds without an owner.
    EXPECT_EQ(GetDesignOwner(), nullptr);
    EXPECT_DOUBLE_EQ(GetScaleFactor(), 1.0);
    TTestDeviceWindow next(0x00070007);
    EXPECT_EQ(ErrorText([&] { SetDesignOwner(&next); }), "<no error>");
    EXPECT_DOUBLE_EQ(GetScaleFactor(), 0);
}

TEST_F(HostHooks, ModesAndBitwiseColours)
{
    EXPECT_FALSE(GetSetModeValue(-1, false));
    EXPECT_TRUE(GetSetModeValue(1, false));
    EXPECT_TRUE(GetSetModeValue(-1, false));
    EXPECT_TRUE(IsDesignMode());
    GetSetModeValue(0, false);

    TColor color = 5;
    SetUseBitwiseColors(true);
    // Reset does not clear the colours, so this branch is checked only while none have been set in
    // the process.
    if (!BitwiseColorsReady()) {
        EXPECT_FALSE(GetBitwiseColor(true, color));
        EXPECT_EQ(color, 5);
    }
    // The first colour answers a false state and the second a true one. When the feature is off,
    // the caller's colour is left as it was.
    SetBitwiseColors(0x0000FF, 0x00FF00);
    EXPECT_TRUE(GetBitwiseColor(true, color));
    EXPECT_EQ(color, 0x00FF00);
    GetSetModeValue(1, false);
    EXPECT_FALSE(GetBitwiseColor(false, color)); // the colour is still set in design mode
    EXPECT_EQ(color, 0x0000FF);
    SetUseBitwiseColors(false);
    color = 5;
    EXPECT_FALSE(GetBitwiseColor(true, color));
    EXPECT_EQ(color, 5);
}

TEST_F(HostHooks, NumberCaptions)
{
    const TFormatSettings saved = FormatSettings;
    FormatSettings.DecimalSeparator = u'.';
    // The shared pointer holds nothing but its deleter, which runs at the end of the test even for
    // a null pointer. The global format settings are thus restored on an early return as well.
    const std::shared_ptr<void> restore(nullptr, [saved](void*) { FormatSettings = saved; });
    TRegNumberParams p;
    p.MinVal = 0;
    p.MaxVal = 10;
    p.IncVal = 0.5;
    // No mask is set yet, so the caption is empty and not the bare title.
    EXPECT_EQ(GetNumCaption(QStringLiteral("Ток"), p), "");
    SetNumCaptionMask(QStringLiteral("%s (%g..%g, %g)"), {});
    EXPECT_EQ(GetNumCaption(QStringLiteral("Ток"), p), "Ток (0..10, 0.5)");
    // The second mask is for parameters with a unit, and $U stands for that unit. The mask without
    // a unit is set as well, for parameters whose MeasUnit is empty.
    SetNumCaptionMask(QStringLiteral("%s (%g..%g, %g)"), QStringLiteral("%s, $U (%g..%g, %g)"));
    p.MeasUnit = QStringLiteral("А");
    EXPECT_EQ(GetNumCaption(QStringLiteral("Ток"), p), "Ток, А (0..10, 0.5)");

    const QStringList head = {"[Item]", "ItemType=num", "ItemCaption=Ток", "", "[Selections]"};
    const QStringList params = {"0=FUnit|А",  "1=MinValue|0", "2=MaxValue|10",
                                "3=Step|0.5", "4=IntPart|1",  "5=Multiplier|1"};
    TStringList six;
    six.AddStrings(head + params);
    QString caption = QStringLiteral("unchanged");
    EXPECT_TRUE(ExportNumCaption(&six, caption));
    EXPECT_EQ(caption, "Ток, А (0..10, 0.5)");
    TStringList five;
    // Without the sixth entry, the multiplier, the parameters are incomplete: the export returns
    // false and leaves the caller's caption alone.
    five.AddStrings(head + params.mid(0, 5));
    caption = QStringLiteral("unchanged");
    EXPECT_FALSE(ExportNumCaption(&five, caption));
    EXPECT_EQ(caption, "unchanged");
}

TEST_F(HostHooks, StatusPages)
{
    auto pages = HostHooksTest_impl::PageTable({{"KL_Mon", false}, {"RC_Mon", true}});
    QStringList res, keys;
    // The disabled second page is left out. The names can mislead: res receives the form keys and
    // keys the aliases. The next call again yields one entry, so both lists are refilled and not
    // appended to.
    GetAllStatusItems(pages.get(), res, keys, false);
    EXPECT_EQ(res, QStringList{"K1"});
    EXPECT_EQ(keys, QStringList{"KL_Mon"});
    GetAllStatusItems(pages.get(), res, keys, true);
    EXPECT_EQ(res, QStringList{"FormKey=K1"});
    QObject notADataSet;
    EXPECT_THROW(GetAllStatusItems(&notADataSet, res, keys, false), Exception);

    auto lower = HostHooksTest_impl::PageTable({{"di_mon", false}});
    QString alias = QStringLiteral("kept");
    // The lower-case alias gives no match, so the key is empty and the alias passed in keeps its
    // value.
    EXPECT_EQ(SelectStatusFormKey(alias, lower.get(), true), "");
    EXPECT_EQ(alias, "kept");
}

TEST_F(HostHooks, Requests)
{
    TTestDeviceWindow window(0x00050007);
    SetDesignOwner(&window);
    HostHooksTest_impl::TRecordingHost host;
    SetDefEditIntfEvent([&host](TObject* o, int c) { host(o, c); });

    TStringList form;
    RequestFormAsList(&form, QStringLiteral("Page1"));
    EXPECT_EQ(host.Codes.last(), 303);
    EXPECT_EQ(host.LastKey, "Page1");
    EXPECT_EQ(form.ToStringList(), QStringList{"object RegForm"});
    InvokeEditFormEvent(7);
    EXPECT_EQ(host.Codes.last(), 101);
    EXPECT_EQ(host.LastKey, "7");
    // The host records this request but does not answer it, and the value then is 0.
    EXPECT_EQ(ProgIntValue(QStringLiteral("Nope")), 0);
    EXPECT_EQ(host.Codes.last(), 392);

    QBuffer empty;
    empty.open(QIODevice::ReadWrite);
    // Nobody writes to the stream during request 404, and a stream still empty afterwards is
    // reported as a failure that names the key.
    EXPECT_EQ(ErrorText([&] { SaveImageByStream(&empty, QStringLiteral("K1")); }),
              "TRegImgList.SaveImage: Failed to save Image for ImageKey = K1");
    EXPECT_EQ(host.Codes.last(), 404);

    TPicture picture;
    // A missing picture function and one that throws both end in false. The exception does not
    // reach the caller.
    EXPECT_FALSE(AssignPictureByValue(&picture, QStringLiteral("x")));
    SetDefPictureFunc([](const QString&) -> QImage { throw Exception(QStringLiteral("broken list")); });
    EXPECT_FALSE(AssignPictureByValue(&picture, QStringLiteral("x")));
    SetDefPictureFunc([](const QString&) { return QImage(2, 2, QImage::Format_RGB32); });
    EXPECT_TRUE(AssignPictureByValue(&picture, QStringLiteral("x")));
    EXPECT_EQ(picture.Width(), 2);
}

TEST_F(HostHooks, LinkIDsThroughTheHashFunction)
{
    EXPECT_EQ(ErrorText([] { CreateLinkIDSafe(); }), "CreateLinkIDSafe: DefCompByHashFunc is not defined");
    TTestDeviceWindow window(0x00050007);
    SetDesignOwner(&window);
    TTestContainer known, other, none;
    known.fLinkID = QStringLiteral("$0000002A");
    other.fLinkID = QStringLiteral("$0000002B");
    // Link IDs are hexadecimal texts, $0000002A being 42 and $0000002B 43. Both numbers lead to
    // known, so the ID of other finds a foreign component and its status is 1, while known finds
    // itself and gets 2.
    SetDefCompByHashFunc([&](int hash) -> QObject* { return hash == 42 || hash == 43 ? &known : nullptr; });
    const int id = CreateLinkIDSafe();
    EXPECT_NE(id, 0);
    // 42 already answers with a component, so a new ID must not take it; 0 is the value of a
    // container without an ID.
    EXPECT_NE(id, 42);
    QString text;
    EXPECT_EQ(HashStatus(&none, &text), 0);
    EXPECT_EQ(text, "$00000000");
    EXPECT_EQ(HashStatus(&other, nullptr), 1); // the ID maps to another component
    EXPECT_EQ(HashStatus(&known, nullptr), 2);
    EXPECT_EQ(GetCompByHash(0), nullptr);
}
