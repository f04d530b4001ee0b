/*
 * Exercises the control manager against two plain byte arrays, with probe controls in most places
 * and a real check box at the end. UpdateControl registers a control, which loads its bytes from
 * the source named by its template root and reports edits back to the manager. Edits wait on a
 * change list, and with a restore listener on a restore list too, until a save, an apply or a
 * cancel settles them. The manager writes into the arrays and saves once more when it is
 * destroyed.
 */
#include "Exception.h"
#include "ManagerProbes.h"
#include "uRegCheck.h"
#include "uRegCtlManager.h"

#include <QCheckBox>
#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace RegCtlManagerTest_impl {

// A manager over two sources with three probes on the main one, the host listening to restores.
struct TMgrFixture
{
    // The sources get different fill bytes, so an untouched byte still reads 0x11 in one and 0x22
    // in the other. The manager receives raw pointers to the arrays, which therefore have to
    // outlive it.
    TMgrFixture()
    {
        main.fill(0x11);
        status.fill(0x22);
        mgr = std::make_unique<TRegCtlManager>();
        mgr->AddSourceWithName("MapSetingsB_UST", main.data(), int(main.size()), true, false);
        mgr->AddSourceWithName("GlobalState", status.data(), int(status.size()), false, true);
    }
    // The page is the parent, so it deletes the probe. The part of the template before the
    // backslash picks the source, and the offset is the probe's place inside it.
    template <class T> T* Probe(const QString& name, int offset, const QString& root = "MapSetingsB_UST")
    {
        auto* p = new T(&page);
        p->setObjectName(name);
        p->fTemplate = root + "\\Item";
        p->fOffset = offset;
        return p;
    }
    void Listen()
    {
        mgr->SetRestoreEvent([this](QObject*, int option) { options.append(option); });
    }
    // Destroyed in reverse: the manager (which saves and reports once more) goes before what it uses.
    std::array<std::uint8_t, 16> main{}, status{};
    QList<int> options;
    TWinControl page;
    std::unique_ptr<TRegCtlManager> mgr;
};

} // namespace RegCtlManagerTest_impl

using RegCtlManagerTest_impl::TMgrFixture;

TEST(RegCtlManager, SourcesKeepTheFirstNameAndMarks)
{
    TMgrFixture f;
    std::array<std::uint8_t, 4> other{};
    f.mgr->AddSourceWithName("MapSetingsB_UST", other.data(), 4, false, true);
    EXPECT_EQ(f.mgr->MainSourceName(), "MapSetingsB_UST");
    EXPECT_EQ(f.mgr->StatusSourceName(), "GlobalState");
    TDataSizeRec rec = f.mgr->GetDataSizeRec(true);
    EXPECT_EQ(rec.FData, f.main.data()) << "a known name changes nothing";
    EXPECT_EQ(rec.FSize, 16);

    TRegCtlManager bare;
    bare.AddSourceWithName("Only", other.data(), 4, true, false);
    TDataSizeRec none = bare.GetDataSizeRec(false);
    EXPECT_EQ(none.FName, "");
    EXPECT_EQ(none.FData, nullptr);

    // A failed lookup returns false and must leave the caller's record as it was.
    TDataSizeRec untouched;
    untouched.FName = "keep";
    EXPECT_FALSE(bare.TryGetDataSizeRec("Nope", untouched));
    EXPECT_EQ(untouched.FName, "keep");

    // A host record takes over as the main source, and its DirectSave flag becomes the manager's.
    TDataSizeRec host;
    host.FName = "Host";
    host.FData = other.data();
    host.FSize = 4;
    host.DirectSave = true;
    bare.SetDataSizeRec(host);
    EXPECT_EQ(bare.MainSourceName(), "Host");
    EXPECT_TRUE(bare.DirectSave());
}

TEST(RegCtlManager, RegistrationSelectsSourceOrRefusesOrRaises)
{
    TMgrFixture f;
    auto* a = f.Probe<TMgrProbe>("a", 3);
    auto* noTpl = f.Probe<TMgrProbe>("noTpl", 0);
    noTpl->fTemplate.clear();
    auto* orphan = f.Probe<TMgrProbe>("edtOrphan", 0, "MapUnknown");
    // The token probe cannot load from the buffer, so registration answers -1; the manager still
    // keeps it as a client, counts it in LoadCount and passes it tokens later.
    auto* token = new TMgrTokenProbe(&f.page);
    // Registration loads the control at once, so the byte has to be set first; offset 3 then
    // yields 0x42.
    f.main[3] = 0x42;

    EXPECT_EQ(f.mgr->UpdateControl(a, 200, 0), 0);
    EXPECT_EQ(a->Value, 0x42);
    EXPECT_EQ(a->Manager, f.mgr.get());
    EXPECT_EQ(f.mgr->UpdateControl(a, 200, 0), 0) << "registered once";
    EXPECT_EQ(f.mgr->UpdateControl(noTpl, 200, 0), -1);
    try {
        f.mgr->UpdateControl(orphan, 200, 0);
        FAIL() << "an unknown root raises";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "GetSourceAndSize: Template 'MapUnknown' is not found for edtOrphan");
    }
    EXPECT_EQ(f.mgr->UpdateControl(token, 200, 0), -1) << "a token client that cannot load";
    EXPECT_EQ(f.mgr->RegListCount(), 1);
    EXPECT_EQ(f.mgr->LoadCount(), 2) << "one loaded control and one token client without DataOffset";
    EXPECT_EQ(f.mgr->GetControl(0), a);
    EXPECT_EQ(f.mgr->GetControl(-1), nullptr) << "no count travels as an address";
    EXPECT_EQ(f.mgr->GetControl(1), nullptr);

    f.mgr->ApplyTokenNameAndValue("Stg=2");
    EXPECT_EQ(token->Applied, QStringList{"Stg=2"});
}

TEST(RegCtlManager, RequestsAndSelectiveLoading)
{
    TMgrFixture f;
    auto* a = f.Probe<TMgrProbe>("a", 0);
    auto* b = f.Probe<TMgrProbe>("b", 1);
    auto* c = f.Probe<TMgrProbe>("c", 2);
    for (auto* p : {a, b, c})
        f.mgr->UpdateControl(p, 200, 0);
    // The rows run in order against one manager, so their results build on each other: c gets 0, a
    // gets 1, and asking for c again still gives 0 rather than a new place. Option 999 answers 0
    // without raising.
    struct
    {
        QObject* ctl;
        int option;
        int expected;
    } const cases[] = {{c, 202, 0}, {a, 202, 1}, {c, 202, 0}, {a, 203, 0}, {a, 999, 0}, {b, 201, 1}};
    for (const auto& k : cases)
        EXPECT_EQ(f.mgr->UpdateControl(k.ctl, k.option, 0), k.expected) << k.option;
    // The result is not the number of controls passed: an empty list gives -1 and three controls
    // give 2.
    EXPECT_EQ(f.mgr->LoadSelectedControls({}), -1);
    EXPECT_EQ(f.mgr->LoadSelectedControls({a, b, c}), 2);

    QList<int> progress;
    f.mgr->LoadAllControls(nullptr, [&](int v) { progress.append(v); });
    // The progress callback first gets the total as a negative number, -3 for three controls, then
    // the running count 1 to 3.
    EXPECT_EQ(progress, (QList<int>{-3, 1, 2, 3}));
    EXPECT_EQ(f.mgr->ChangeListCount(), 0) << "loading all clears the change list";
}

TEST(RegCtlManager, ChangesAreRecordedOnlyWhenEnabledAndBound)
{
    TMgrFixture f;
    auto* a = f.Probe<TMgrProbe>("a", 0);
    auto* b = f.Probe<TMgrProbe>("b", 1);
    f.mgr->OnControlChangeEvent(a);
    EXPECT_EQ(f.mgr->NotSavedCount(), 0) << "no source selected yet";
    f.mgr->UpdateControl(a, 200, 0);
    f.mgr->UpdateControl(b, 200, 0);
    f.mgr->SetEnableChanges(false);
    a->Edit(1);
    EXPECT_EQ(f.mgr->NotSavedCount(), 0);
    f.mgr->SetEnableChanges(true);

    // The edit repeated from above now counts, since recording is on again.
    a->Edit(1);
    b->Edit(2);
    EXPECT_EQ(f.mgr->NotSavedCount(), 2);
    EXPECT_EQ(f.mgr->RestoreCount(), 0) << "no restore event: restore list stays empty";

    f.mgr->IncExtraChangeCount(5);
    EXPECT_EQ(f.mgr->NotSavedCount(), 7);
    f.mgr->ChangeAllControls();
    EXPECT_EQ(f.mgr->NotSavedCount(), 2) << "extra count reset, every control changed";
    f.mgr->SetIgnoreChangedData(true);
    EXPECT_EQ(f.mgr->NotSavedCount(), 0);
}

TEST(RegCtlManager, ApplyCancelAndSaveFollowTheOptions)
{
    TMgrFixture f;
    f.Listen();
    auto* a = f.Probe<TMgrProbe>("a", 0);
    auto* n = f.Probe<TMgrProbeNoCancel>("n", 1);
    f.mgr->UpdateControl(a, 200, 0);
    f.mgr->UpdateControl(n, 200, 0);
    a->Edit(0x01);
    n->Edit(0x02);
    EXPECT_EQ(f.options, (QList<int>{0, 0}));
    EXPECT_EQ(f.mgr->RestoreCount(), 2);
    EXPECT_EQ(f.main[0], 0x11) << "the buffer changes only on save";

    // Option 1 applies: the values go into the buffer and the restore list is emptied, but the
    // controls stay on the change list. That is why a second apply finds them again and saves once
    // more.
    f.mgr->RestoreChangedData(nullptr, 1);
    f.mgr->RestoreChangedData(nullptr, 1);
    EXPECT_EQ(a->Saves, 2) << "Apply twice saves twice";
    EXPECT_EQ(f.main[0], 0x01);
    EXPECT_EQ(f.mgr->NotSavedCount(), 2);
    EXPECT_EQ(f.mgr->RestoreCount(), 0);

    a->Edit(0x05);
    n->Edit(0x06);
    // Option -1 cancels: a goes from 0x05 back to the applied 0x01, while n refuses and keeps 0x06
    // for the next save.
    f.mgr->RestoreChangedData(nullptr, -1);
    EXPECT_EQ(a->Value, 0x01) << "cancel reloads from the buffer";
    EXPECT_EQ(f.mgr->NotSavedCount(), 1) << "the control that cannot cancel stays changed";
    EXPECT_EQ(f.mgr->ChangedControl(0), n);
    EXPECT_EQ(f.options.last(), -1);

    // The full save writes n's pending 0x06, empties the change list and reports option 1. Root
    // names are compared without regard to case.
    f.mgr->SaveChangedData();
    EXPECT_EQ(f.main[1], 0x06);
    EXPECT_TRUE(f.mgr->RootWasChanged("mapsetingsb_ust"));
    EXPECT_FALSE(f.mgr->RootWasChanged("GlobalState"));
    EXPECT_EQ(f.mgr->NotSavedCount(), 0);
    EXPECT_EQ(f.options.last(), 1);
    for (std::size_t i = 2; i < f.main.size(); ++i)
        EXPECT_EQ(f.main[i], 0x11) << i;
}

TEST(RegCtlManager, DirectSaveSavesOnlyAlwaysControlsButListsEveryRoot)
{
    TMgrFixture f;
    f.mgr->SetDirectSave(true);
    auto* a = f.Probe<TMgrProbe>("a", 0);
    auto* s = f.Probe<TMgrProbeSaveAlways>("s", 0, "GlobalState");
    auto* a2 = f.Probe<TMgrProbe>("a2", 2);
    for (auto* p : std::initializer_list<TMgrProbe*>{a, s, a2})
        f.mgr->UpdateControl(p, 200, 0);
    a->Edit(1);
    s->Edit(2);
    a2->Edit(3);
    // In direct-save mode ordinary controls are left out of this save, so just the save-always
    // probe writes; the roots of the skipped changes are still marked as changed.
    f.mgr->SaveChangedData();
    EXPECT_EQ(a->Saves, 0);
    EXPECT_EQ(a2->Saves, 0);
    EXPECT_EQ(s->Saves, 1);
    EXPECT_TRUE(f.mgr->RootWasChanged("MapSetingsB_UST"));
    EXPECT_TRUE(f.mgr->RootWasChanged("globalstate"));
}

TEST(RegCtlManager, DestructionSavesAndSkipsADeadListener)
{
    TMgrFixture f;
    auto* a = f.Probe<TMgrProbe>("a", 4);
    f.mgr->UpdateControl(a, 200, 0);
    QList<int> heard;
    auto listener = std::make_unique<QObject>();
    // The second argument ties the callback to the listener's lifetime: once that object is gone
    // the manager no longer calls it.
    f.mgr->SetRestoreEvent([&](QObject*, int o) { heard.append(o); }, listener.get());
    a->Edit(0x7f);
    listener.reset();
    // Resetting the manager here runs its final save while heard, which the callback captures by
    // reference, still exists.
    f.mgr.reset();
    EXPECT_EQ(f.main[4], 0x7f) << "pending change saved on destruction";
    EXPECT_EQ(heard, QList<int>{0}) << "the gone listener hears no final save";
}

TEST(RegCtlManager, RealCheckBoxClickIsRecordedAndSavedOnRestore)
{
    TMgrFixture f;
    f.Listen();
    // 0x08 is bit 3, the bit named by the choice "3=Run" below, so the box loads as checked.
    f.main[10] = 0x08;
    auto* chk = new TRegCheck(&f.page);
    chk->SetName("chk");
    TSelectionRec rec;
    rec.ItemPath = "MapSetingsB_UST\\Flags";
    rec.ItemType = "bin";
    rec.ItemCaption = "Flags";
    rec.ItemOffset = 10;
    rec.ItemSize = 1;
    rec.Choices = QStringList{"3=Run"};
    chk->AcceptSelectionRec(rec);
    ASSERT_EQ(f.mgr->UpdateControl(chk, 200, 0), 0);
    auto* box = chk->CheckBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isChecked());
    // The click clears the box, but the byte keeps 0x08 until option 1 applies the change: 0x08
    // without bit 3 is 0x00.
    box->click();
    EXPECT_EQ(f.mgr->NotSavedCount(), 1);
    EXPECT_EQ(f.main[10], 0x08);
    f.mgr->RestoreChangedData(nullptr, 1);
    EXPECT_EQ(f.main[10], 0x00);
}
