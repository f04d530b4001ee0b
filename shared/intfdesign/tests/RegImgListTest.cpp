/*
 * Checks how an image list turns the indexes of the selectors it follows into one picture, and how
 * its key lines, data access and activation behave. The fixture sets a design owner, a handler
 * that passes edit requests to a logging picture host, and a scale factor through free functions,
 * so that state is set up before each test. Following() links stub selectors to a list and enables
 * it. A test then fills the key lines and calls RefreshImage, or moves a selector, whose
 * UpdateDataClients carries the change to the list.
 */
#include "PictureTestSupport.h"
#include "StdCtrls.h"
#include "TestControls.h"
#include "TestHelpers.h"
#include "uBaseTypes.h"
#include "uRegCommon.h"
#include "uRegForm.h"
#include "uRegImgList.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace RegImgListTest_impl {

// A selector with a given item count and current index.
class TSelectorStub : public TWinControl, public IListable, public TRegClientList
{
    Q_OBJECT
    Q_INTERFACES(IListable IRegDataServer)
public:
    TSelectorStub(int count, int index, QObject* owner = nullptr)
        : TWinControl(owner), TRegClientList(this), Count(count), Index(index)
    {}
    int GetItemCount() override { return Count; }
    int GetCurIndex() override { return Index; }
    void SetCurIndex(int Value) override
    {
        Index = Value;
        // Tells the registered clients about the new index; without this call a following image
        // list would go on showing the picture of the old one.
        UpdateDataClients();
    }
    void AcceptList(TStrings*) override {}
    void OutputList(TStrings*) override {}
    void DeleteItem(int) override {}
    void ClearList() override {}
    QVariant GetData(int) override { return {}; }
    int Count, Index;
};

class RegImgList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetDesignOwner(&window);
        SetDefEditIntfEvent([this](TObject* o, int c) { host(o, c); });
        host.Images.insert("K", PictureTestPng(Qt::red));
        host.Images.insert("L", PictureTestPng(Qt::green));
        host.Charts.insert("K", PictureTestDrawing());
        SetScaleFactor(1);
    }
    void TearDown() override
    {
        // The window is a member of the fixture and dies with it, so the design owner is cleared
        // before the pointer can dangle.
        SetDesignOwner(nullptr);
        RemoveWorkInfo(-1);
    }
    // An active image list following selectors of the given (count, index) pairs.
    TRegImgList* Following(const std::vector<std::pair<int, int>>& selectors)
    {
        auto* list = new TRegImgList(&page);
        TStringList keys;
        for (auto [count, index] : selectors) {
            auto* s = new TSelectorStub(count, index, &page);
            // The selector travels as the key's object, so the list gets it directly and no page
            // has to resolve the name.
            keys.AddObject(s->Name(), s);
        }
        list->SetCompKeys(&keys);
        // A list that was not enabled ignores RefreshImage, so the helper has to do this before
        // handing it out.
        list->ExecDataOperation(nullptr, dotEnable);
        return list;
    }

    TTestDeviceWindow window{0x00350001};
    TPictureTestHost host;
    // Declared last and so destroyed first: the lists and selectors it owns go while the window
    // and the host still exist.
    TRegForm page;
};

} // namespace RegImgListTest_impl

using RegImgListTest_impl::RegImgList;
using RegImgListTest_impl::TSelectorStub;

// Each selector takes as many bits as the whole part of log2 of its count, the first one lowest.
// Counts 4 and 2 take two bits and one, so indexes 3 and 1 give 3 + (1 << 2) = 7. A further
// selector with one item has no bits and raises. Two counts of 1 << 16 need 32 bits and raise too,
// while 16 + 15 bits just fit.
TEST_F(RegImgList, SelectorIndexesPackIntoBitFieldsWithinThirtyOneBits)
{
    struct
    {
        std::vector<std::pair<int, int>> selectors;
        QString result;
    } const cases[] = {
        {{{4, 3}, {2, 1}}, "7"},
        {{{4, 3}, {3, 2}}, "3"}, // three items need one bit: only the low bit of 2 counts
        {{{1, 5}}, "5"},         // one selector gives its index whatever its count
        {{{4, -1}}, "TRegImgList.JoinServerIndex: Bad CurIndex Value"},
        {{{4, 0}, {1, 0}}, "TRegImgList.JoinServerIndex: Bad MaxBit Value"},
        {{{1 << 16, 1}, {1 << 16, 1}}, "TRegImgList.JoinServerIndex: Bad MaxBit Value"},
        {{{1 << 16, 1}, {1 << 15, 1}}, QString::number(1 + (1 << 16))},
    };
    for (const auto& c : cases) {
        TRegImgList* list = Following(c.selectors);
        QString got;
        // A case expects either a number or an error text, so both outcomes are brought into one
        // string before the comparison.
        const QString err = ErrorText([&] { got = QString::number(list->JoinServerIndex()); });
        EXPECT_EQ(err == "<no error>" ? got : err, c.result) << c.result.toStdString();
    }
    // Counts 4 and 2 allow 4 * 2 = 8 combinations. RefreshImage pads the empty key list to 8
    // lines, so that index 7 still has a line.
    TRegImgList* padded = Following({{4, 3}, {2, 1}});
    padded->RefreshImage();
    EXPECT_EQ(padded->ImageKeys()->Count(), 8);
    EXPECT_EQ(padded->CurrentImageIndex(), 7);
}

// In a key line the part before the bar names the picture, and the part after it sets properties
// on controls numbered by their place in the control keys: 0 is lbl1, 1 is lbl2. At factor 1.25 a
// Left of 10 becomes 12.5 and then 12; at 0.4 it stays 10.
TEST_F(RegImgList, KeyLinesLoadThePictureAndSetOverlayPropertiesAtTheDrawingsZoom)
{
    auto* lbl1 = new TLabel(&page);
    auto* lbl2 = new TLabel(&page);
    struct
    {
        double factor;
        int left;
        QStringList log;
    } const cases[] = {
        {1.25, 12, {"405:K"}}, // 12.5 rounds to the even neighbour
        {0.4, 10, {"404:K"}},  // small pages ask for stored images only
        {0, 10, {"405:K"}},    // a fresh work entry counts as full size
    };
    for (const auto& c : cases) {
        SetScaleFactor(c.factor);
        host.Log.clear();
        // Freed at the end of each pass, so that just one list at a time drives the two labels.
        std::unique_ptr<TRegImgList> list(Following({{2, 0}}));
        TStringList ctrls;
        ctrls.AddObject("a", lbl1);
        ctrls.AddObject("b", lbl2);
        list->SetCtrlKeys(&ctrls);
        list->ImageKeys()->Add("K|0.Left=10;1.Caption=On");
        // The labels are shared by the cases; resetting them keeps a value from the previous pass
        // from satisfying the checks.
        lbl1->SetLeft(0);
        lbl2->SetCaption("");
        list->RefreshImage();
        EXPECT_EQ(host.Log, c.log) << c.factor;
        EXPECT_FALSE(list->Graphic().isNull()) << c.factor;
        EXPECT_EQ(lbl1->Left(), c.left) << c.factor;
        EXPECT_EQ(lbl2->Caption(), "On") << c.factor;
        if (c.factor == 0) {
            // 15000 to 10000 is a zoom of 1.5, so the Left of 10 in the key line becomes 15.
            list->ChangeScale(15000, 10000); // a scaled page shows the line again at the new zoom
            EXPECT_EQ(lbl1->Left(), 15);
        }
    }
}

TEST_F(RegImgList, KeysDataAccessAndServerRemoval)
{
    TRegImgList* list = Following({{2, 1}});
    list->SetImageKey("first"); // empty list: the key becomes line 0
    EXPECT_EQ(list->ImageKeys()->Text(), "first\r\n");

    list->ImageKeys()->Clear();
    list->ImageKeys()->AddStrings(QStringList{"A|0.Top=1", "K|0.Left=10"});
    TOptionKeyRec rec;
    TStringList all;
    rec.Obj = &all;
    // Key -2 asks for the whole list: the picture keys go into Obj, without their property parts.
    rec.Key = -2;
    list->GetSetData(rec, true);
    EXPECT_EQ(all.ToStringList(), (QStringList{"A", "K"}));
    rec = {};
    // Key -1 asks for the current line. The selector stands at 1, so the record comes back with
    // Key 1 and that line's picture key.
    rec.Key = -1;
    list->GetSetData(rec, true);
    EXPECT_EQ(rec.Key, 1);
    EXPECT_EQ(rec.Str, "K");
    rec.Str = "L";
    // Key is still 1 from the read. Writing replaces the picture key alone; the overlay part after
    // the bar stays.
    list->GetSetData(rec, false);
    EXPECT_EQ(list->ImageKeys()->Strings(1), "L|0.Left=10");

    QObject* server = list->CompKeys()->QObjects(0);
    TSelectorStub stranger(2, 0);
    // Removing a component the list does not follow leaves its keys alone. Only the real server's
    // dtRemove drops the key, and the list stays active even with none left.
    list->RemoveComp(&stranger);
    EXPECT_EQ(list->CompKeys()->Count(), 1);
    list->ExecDataOperation(server, dtRemove);
    EXPECT_EQ(list->CompKeys()->Count(), 0);
    EXPECT_TRUE(list->Active());

    TStringList props;
    props.AddStrings(QStringList{"lbl1.Left=5", "lbl2.Caption=x"});
    // Control names become numbers and the lines are joined with semicolons, which is the form a
    // key line holds after its bar.
    EXPECT_EQ(list->JoinPropList(&props), "0.Left=5;1.Caption=x");

    TStringList notDrawing, drawing;
    notDrawing.AddStrings(QStringList{"<html>", "</html>"});
    drawing.AddStrings(QStringList{"<surface version=\"3\">", "</surface>"});
    EXPECT_EQ(list->SaveChart(&notDrawing, "D", QSize()), 0);
    EXPECT_EQ(list->SaveChart(&drawing, "D", QSize()), 7);
}

TEST_F(RegImgList, ThePageBuildResolvesKeysActivatesAndShowsTheCurrentPicture)
{
    auto* selector = new TSelectorStub(2, 1, &page);
    const QString id = NewLinkID();
    page.PutCompAndHash(LinkTextToInt(id), selector);
    auto* list = new TRegImgList(&page);
    // Here the key is a bare link id without an object; the selector is found through the page,
    // where it was registered under the number of that id.
    list->CompKeys()->Add(id);
    list->ImageKeys()->AddStrings(QStringList{"K", "L"});
    list->RefreshImage();
    EXPECT_TRUE(host.Log.isEmpty()); // inactive until the page is built
    // The order matters: the list must know its page before reload can resolve the id, and must be
    // enabled before refresh can show a picture.
    for (TDataOperType op : {dotSetOwner, dotReload, dotEnable, dotRefresh})
        list->ExecDataOperation(op == dotSetOwner ? static_cast<QObject*>(&page) : nullptr, op);
    EXPECT_TRUE(list->Active());
    EXPECT_EQ(list->CurrentImageIndex(), 1);
    EXPECT_EQ(list->Graphic().pixelColor(1, 1), QColor(Qt::green));
    selector->SetCurIndex(0); // a server change shows the other picture
    EXPECT_EQ(list->CurrentImageIndex(), 0);
}

#include "RegImgListTest.moc"
