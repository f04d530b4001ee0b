#pragma once

#include "Events.h"
#include "uMBLetters.h"

#include <functional>
#include <memory>

using TLetterAfterProc = std::function<void()>;

// A one-shot read or write of chosen registers on a private copy of a group: the caller's group and its
// pages are left alone, and the caller is called back once all replies are in (the after-event with the
// private group as sender when there is one, else the after-procedure). Destroying the tool takes its
// listener entries off the client; the after-callbacks may destroy it.
class TMBLetterReadWriter
{
public:
    // A private group with Sender's client, MaxHole and copies of its registers.
    explicit TMBLetterReadWriter(TMBLetter* Sender);
    ~TMBLetterReadWriter();
    TMBLetterReadWriter(const TMBLetterReadWriter&) = delete;
    TMBLetterReadWriter& operator=(const TMBLetterReadWriter&) = delete;

    TMBLetter* Letter() const { return fLetter.get(); }
    // The private group's registers of these names (unknown names skipped).
    void AssignRegs(const QStringList& Names);
    // These registers as they are.
    void AssignRegs(const TMBRegList& Regs);
    void AssignProcs(const TNotifyEvent& AfterEvent, const TLetterAfterProc& AfterProc);
    void ReadArray();
    void ReadRegsByArray(const TNotifyEvent& AfterEvent, const TLetterAfterProc& AfterProc);
    // Writes every assigned register except those written with the block functions 0x65/0x66.
    void WriteArray();
    // The decoded real value of the private group's register of that name, else Default.
    double GetFloatValue(const QString& Name, double Default) const;

private:
    void After();

    std::unique_ptr<TMBLetter> fLetter;
    TNotifyEvent fAfterEvent;
    TLetterAfterProc fAfterProc;
    TMBRegList fRegs;
};
