/*
 * Connects the clock window to the relay: Create builds the window and wires its status steps, its
 * save button and its decoding callback. Incoming register bytes reach Read, which joins three
 * words and sets the window's device date. The save button runs the other way through Write, which
 * encodes the chosen date, sends it or stores it in the emulation data, and then asks for a fresh
 * read. The order of RegNames is shared by both directions, since it fixes which byte pair belongs
 * to which register.
 */
#include "uKV24_DevClock.h"

#include "DateUtils.h"
#include "ExceptionGuard.h"
#include "KV61/KV61Forms/Units/uKV61Common_Info.h"
#include "KV61/KV61Forms/Units/uKV61_ModBusMap.h"
#include "StdCtrls.h"
#include "TMBClient.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uFormDateTime.h"
#include "uKVLibRoutines.h"
#include "uMBLetters.h"
#include "uStatusQueue.h"

#include <QPointer>

namespace KV24 {

namespace uKV24_DevClock_impl {

constexpr std::uint8_t cFuncWriteWord = 6;

} // namespace uKV24_DevClock_impl

using namespace uKV24_DevClock_impl;

const QStringList& TDevClock::RegNames()
{
    // The order is part of the format: Read joins the words in it, and Write takes the first name
    // as the start address and pairs name i with bytes 2*i and 2*i + 1.
    static const QStringList names{QStringLiteral("DateTime_YearMonth"), QStringLiteral("DateTime_DayHour"),
                                   QStringLiteral("DateTime_MinSec")};
    return names;
}

TUpdDateTimeFrame* TDevClock::Create(QObject* Owner, TKV61Common_Info* Info, TStatusQueue* Queue)
{
    auto* frame = new TUpdDateTimeFrame(Owner);
    frame->SetName(QStringLiteral("frmDateTime"));
    // The callbacks below can outlive these objects, so they hold QPointers, which turn null when
    // the object is destroyed, and test them before use.
    const QPointer<TStatusQueue> queue = Queue;
    const QPointer<TKV61Common_Info> info = Info;
    const QPointer<TUpdDateTimeFrame> self = frame;
    frame->OnUpdateStatus = [queue](QObject* Sender, TUpdateStatusKind Kind) {
        return queue && queue->UpdateStatus(Sender, Kind);
    };
    frame->btnSave->SetOnClick(TNotifyEvent([self, info, queue](QObject*) {
        if (self) Guarded([&] { Write(self, info, queue); });
    }));
    TKV61_ModBusMap* map = Info ? Info->ModBusMap() : nullptr;
    frame->Init(Info ? Info->Client : nullptr, map ? map->ti : nullptr, map ? map->DBCon : nullptr, RegNames(),
                [](TFormDateTime* Form) { Read(static_cast<TUpdDateTimeFrame*>(Form)); });
    if (Info)
        frame->WatchClientQueue(Info->Client, [queue] {
            if (queue) queue->ResetInProgress();
        });
    return frame;
}

bool TDevClock::Read(TUpdDateTimeFrame* Frame)
{
    if (!Frame) return false;
    TBytes bytes;
    for (const QString& name : RegNames()) {
        const TMBReg* reg = Frame->DBLetter->Regs()->GetItemByName(name);
        // Returning before DevDate is touched keeps a half-received clock from being shown.
        if (!reg || reg->DataAr().size() < 2) return false;
        bytes.append(reg->DataAr().left(2));
    }
    Frame->DevDate = DateTimeToQDateTime(TKVLibRoutines::ByteArToDateTime(bytes));
    return true;
}

TBytes TDevClock::WriteBytes(const QDateTime& Value)
{
    const QDate d = Value.date();
    const QTime t = Value.time();
    TBytes bytes;
    // 2024-03-15 10:20:30 gives 24, 3, 15, 10, 20, 30, 0, 0. The mask keeps the year in one byte,
    // so 1999 gives -1 and is stored as 255.
    for (int v : {(d.year() - 2000) & 0xFF, d.month(), d.day(), t.hour(), t.minute(), t.second(), 0, 0})
        bytes.append(char(v));
    return bytes;
}

void TDevClock::Write(TUpdDateTimeFrame* Frame, TKV61Common_Info* Info, TStatusQueue* Queue)
{
    if (!Frame || !Info) return;
    const TBytes bytes = WriteBytes(Frame->ReadDate());
    TMBLetterAutoFill* letter = Frame->DBLetter;
    // Looked up before the branch because its address is where the write to a real device starts;
    // without this register nothing is written in emulation either.
    TMBReg* first = letter->Regs()->GetItemByName(RegNames().first());
    if (!first) return;
    if (Info->IsEmul()) {
        // Register i takes its own pair: i = 1 takes bytes 2 and 3, day and hour. The loop ends
        // after the three names, so the two trailing zero bytes stay unused here.
        for (int i = 0; i < RegNames().size(); ++i)
            if (TMBReg* reg = letter->Regs()->GetItemByName(RegNames()[i])) letter->WriteReg(reg, 0, bytes.mid(2 * i, 2));
    } else if (Info->Client) {
        Info->Client->Write(cFuncWriteWord, first->Adress(), bytes, nullptr);
    }
    // The read goes on the line after the writes; the window takes the turn for it.
    if (Queue) Queue->SetObjectAsCurrent(Frame);
    Frame->KVUpdate();
}

} // namespace KV24
