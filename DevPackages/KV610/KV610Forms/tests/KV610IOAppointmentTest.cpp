// The collector of inputs and outputs that carry protection functions, over a device whose assignment
// object answers through the event loop.
#include "KV610Model.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "KV610/KV610Forms/IEC/uIECIOAppointment.h"
#include "KV610/KV610Forms/IEC/ufrmIECWaitForm.h"
#include "KV610Test.h"
#include "ModbusTestSlave.h"
#include "TestAppointment.h"

#include <QPointer>
#include <gtest/gtest.h>

namespace {

// The channel counts are plain fields, so a test can change them between two runs of the
// collector. Without Appoint the device reports no assignment object.
class TTestDevice : public TKV610Test_RootInfo
{
public:
    int DI = 12, KL = 3;
    TTestAppointment* Appoint = nullptr;
    int MaxDICount() override { return DI; }
    int MaxKLCount() override { return KL; }
    IAppointment* GetAppointment() override { return Appoint; }
};

// Collects the messages that reach the application's exception handler. The handler refers to this
// object, so the destructor must put the previous one back.
struct TCollectorErrors
{
    TCollectorErrors()
    {
        previous = SetApplicationExceptionHandler([this](const Exception& e) { Messages << e.Message(); });
    }
    ~TCollectorErrors() { SetApplicationExceptionHandler(previous); }
    QStringList Messages;
    TExceptionHandler previous;
};

class KV610IOAppointment : public KV610Model
{
protected:
    void SetUp() override
    {
        KV610Model::SetUp();
        Start();
    }
};

// Takes plain int literals and casts them, so that lists can be compared with the collector's byte
// lists.
QList<std::uint8_t> Bytes(std::initializer_list<int> Values)
{
    QList<std::uint8_t> list;
    for (int v : Values)
        list << std::uint8_t(v);
    return list;
}

} // namespace

TEST_F(KV610IOAppointment, CollectsTheAssignedInputsAndOutputsBehindAWaitWindow)
{
    TTestAppointment appoint;
    appoint.DI = {2, 7};
    appoint.KL = {3};
    TTestDevice device;
    device.Appoint = &appoint;
    TIECIOAppointment collector;
    collector.Init(&device);
    int after = 0;
    QList<std::uint8_t> klAtEnd;
    collector.GetAppointment([&] {
        ++after;
        // Copied inside the procedure to prove that the lists are complete when it runs, not some
        // time later.
        klAtEnd = collector.KLWithAppoint();
    });
    // GetAppointment has returned while the answers are still to come through the event loop, and
    // the wait window is open meanwhile.
    EXPECT_NE(frmIECWaitForm, nullptr);
    ASSERT_TRUE(ProcessEventsUntil([&] { return after > 0; }, 5000));
    // The condition is never met, so this runs events for 50 ms more; a second call of the
    // procedure would show in the count.
    ProcessEventsUntil([] { return false; }, 50);
    EXPECT_EQ(after, 1);
    // 12 inputs and 3 outputs make 15 questions.
    EXPECT_EQ(appoint.Asked, 15);
    EXPECT_EQ(collector.DIWithAppoint(), Bytes({2, 7}));
    EXPECT_EQ(collector.KLWithAppoint(), Bytes({3}));
    EXPECT_EQ(klAtEnd, Bytes({3}));
    EXPECT_TRUE(collector.VDWithAppoint().isEmpty());
    EXPECT_EQ(frmIECWaitForm, nullptr);
}

TEST_F(KV610IOAppointment, EmptyDevicesEndAtOnceAndWrongCallsAreRefused)
{
    TIECIOAppointment collector;
    try {
        collector.Init(nullptr);
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Info not assigned");
    }

    TTestAppointment appoint;
    TTestDevice device;
    device.Appoint = &appoint;
    collector.Init(&device);
    try {
        collector.GetAppointment({});
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "No event after get all appointment");
    }
    // The call without a procedure is refused before a wait window opens.
    EXPECT_EQ(frmIECWaitForm, nullptr);

    // No inputs and no outputs: the procedure after the global answer alone.
    device.DI = 0;
    device.KL = 0;
    int after = 0;
    collector.GetAppointment([&after] { ++after; });
    ASSERT_TRUE(ProcessEventsUntil([&] { return after > 0; }, 3000));
    EXPECT_EQ(appoint.Asked, 0);

    // A device without assignment object: at once, lists empty.
    TTestDevice bare;
    TIECIOAppointment plain;
    plain.Init(&bare);
    after = 0;
    plain.GetAppointment([&after] { ++after; });
    // No events were processed in between, so the procedure ran inside the call itself.
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(plain.DIWithAppoint().isEmpty());
    EXPECT_TRUE(plain.KLWithAppoint().isEmpty());
    EXPECT_EQ(frmIECWaitForm, nullptr);
}

TEST_F(KV610IOAppointment, AnAnswerForAnInputOutOfRangeIsAnErrorAndAFreedCollectorHearsNothing)
{
    TTestAppointment appoint;
    appoint.DI = {2};
    // One past the 12 inputs of the device, the first number out of range.
    appoint.Stray = 13;
    TTestDevice device;
    device.Appoint = &appoint;
    TCollectorErrors errors;
    auto collector = std::make_unique<TIECIOAppointment>();
    collector->Init(&device);
    int after = 0;
    collector->GetAppointment([&after] { ++after; });
    // The stray answer does not stop the collection: the procedure still runs, and the error goes
    // to the application's handler instead of the caller.
    ASSERT_TRUE(ProcessEventsUntil([&] { return after > 0; }, 5000));
    EXPECT_EQ(errors.Messages, QStringList({"DI chanel number not in range"}));

    // Freed while the answers are on their way: its wait window goes with it, no procedure.
    appoint.Stray = 0;
    after = 0;
    collector->GetAppointment([&after] { ++after; });
    ASSERT_NE(frmIECWaitForm, nullptr);
    collector.reset();
    EXPECT_EQ(frmIECWaitForm, nullptr);
    // Time for the late answers to arrive; one that still reached the freed collector's procedure
    // would raise the count.
    ProcessEventsUntil([] { return false; }, 200);
    EXPECT_EQ(after, 0);
}
