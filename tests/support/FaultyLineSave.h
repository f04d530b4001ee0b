#pragma once

// Whole settings pages saved over a line that spoils write replies, for the window tests of every family:
// the simulator's fault options, every value of a page changed, and the check that what the page then
// shows as saved is what the relay holds. Header only: the including test program links the controls.

#include "PtyModbusSlave.h"
#include "StdCtrls.h"
#include "TKVComboBox.h"
#include "TKVSpinEdit.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uKVControlsLib.h"
#include "TestWait.h"
#include "uMBLetters.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <map>
#include <optional>

namespace faultyline {

// One function-16 reply in five lost, with a broken CRC, or later than the program waits for it (the late
// reply then meets a later request).
inline QList<QStringList> Faults()
{
    return {{QStringLiteral("--drop"), QStringLiteral("0.2")},
            {QStringLiteral("--corrupt"), QStringLiteral("crc:0.2")},
            {QStringLiteral("--delay"), QStringLiteral("700:0.2")}};
}

// A fault of Faults() with a fixed seed, drawn for the write requests only (function 16, or the memory
// writes 0x66 of the KV61RT platform): the scan and the reads stay clean, and the same seed hits the same
// writes whatever reads come between.
inline QStringList Seeded(const QStringList& Fault, const QString& Functions = QStringLiteral("0x10"))
{
    return Fault + QStringList{QStringLiteral("--seed"), QStringLiteral("22"), QStringLiteral("--fault-functions"),
                               Functions};
}

// The simulator's words after the function 16 writes among Frames (hex, a byte a word, as the pty slave's
// request log gives them), applied in order: address → word.
inline std::map<int, QByteArray> WrittenWords(const QStringList& Frames)
{
    std::map<int, QByteArray> words;
    for (const QString& f : Frames) {
        const QByteArray b = QByteArray::fromHex(f.toLatin1());
        if (b.size() < 9 || quint8(b[1]) != 0x10) continue;
        const int start = (quint8(b[2]) << 8) | quint8(b[3]);
        const int count = (quint8(b[4]) << 8) | quint8(b[5]);
        if (b.size() < 7 + 2 * count + 2) continue;
        for (int i = 0; i < count; ++i)
            words[start + i] = b.mid(7 + 2 * i, 2);
    }
    return words;
}

// Every number on Page one step up (down where up leaves its range) and every list at its next item;
// how many now differ from what the page read. The pages write no negative numbers ("Отрицательные
// числа не поддерживаются."), so a step that would give one is left out.
inline int ChangeEveryValue(QWidget* Page)
{
    int edited = 0;
    for (TKVSpinEdit* e : Page->findChildren<TKVSpinEdit*>()) {
        const double up = e->Value() + e->Increment();
        const double next = up <= e->MaxValue() ? up : e->Value() - e->Increment();
        if (next < 0) continue;
        e->SetValue(next);
        edited += e->IsValueChange();
    }
    for (TKVComboBox* c : Page->findChildren<TKVComboBox*>()) {
        if (c->Items()->Count() < 2) continue;
        c->SetItemIndex((c->ItemIndex() + 1) % c->Items()->Count());
        edited += c->IsValueChange();
    }
    return edited;
}

// After a save of Page through Letter: the registers of the editors still marked changed go to Changed;
// every other editor whose register the relay got a write for shows its register's bytes, which must be
// the relay's word. The number of registers so checked.
inline int CheckSavedAgainstRelay(QWidget* Page, TMBLetter* Letter, const std::map<int, QByteArray>& Relay,
                                  QStringList& Changed)
{
    int checked = 0;
    for (QWidget* w : Page->findChildren<QWidget*>()) {
        auto* writer = qobject_cast<IMBWrite*>(w);
        if (!writer) continue;
        const QString name = writer->MBRegNames().section(QLatin1Char(';'), 0, 0).trimmed();
        TMBReg* reg = Letter->Regs()->GetItemByName(name);
        if (!reg) continue;
        if (writer->IsValueChange()) {
            Changed << name;
            continue;
        }
        const auto word = Relay.find(int(reg->Adress()));
        if (word == Relay.end()) continue;
        ++checked;
        EXPECT_EQ(reg->DataAr().left(2).toHex().toStdString(), word->second.toHex().toStdString())
            << name.toStdString();
    }
    return checked;
}

// Every value of Page changed (at least MinEdited), Save clicked, and once Done says the save is over,
// the check of CheckSavedAgainstRelay against the relay's words after the requests from Start on (at least
// MinChecked registers); Changed gets the registers left marked changed.
inline void SaveAndCheck(QWidget* Page, TMBLetter* Letter, TButton* Save, const TPtyModbusSlave& Slave,
                         qsizetype Start, const std::function<bool(qsizetype Before)>& Done, int MinEdited,
                         int MinChecked, QStringList& Changed)
{
    ASSERT_GE(ChangeEveryValue(Page), MinEdited);
    const qsizetype before = Slave.RelaySimRequests().size();
    Save->Click();
    ASSERT_TRUE(SpinUntil([&] { return Done(before); }, 20000))
        << Slave.RelaySimLog().mid(before).join('\n').toStdString();
    const auto relay = WrittenWords(Slave.RelaySimRequests().mid(Start));
    EXPECT_GE(CheckSavedAgainstRelay(Page, Letter, relay, Changed), MinChecked)
        << Slave.RelaySimLog().mid(before).join('\n').toStdString();
}

// One (a whole start, open, save and check over a line with the simulator options it is given, the
// registers left marked changed into its list) once per fault of Faults() and twice with the same seed:
// both runs of a fault must leave the same registers marked changed.
inline void ForEachFaultTwice(const std::function<void(const QStringList& Options, QStringList& Changed)>& One,
                              const QString& Functions = QStringLiteral("0x10"))
{
    for (const QStringList& fault : Faults()) {
        SCOPED_TRACE(fault.join(' ').toStdString());
        std::optional<QStringList> firstChanged;
        for (int run = 0; run < 2; ++run) {
            QStringList changed;
            One(Seeded(fault, Functions), changed);
            if (::testing::Test::HasFatalFailure()) return;
            if (!firstChanged) firstChanged = changed;
            else EXPECT_EQ(changed.join(' ').toStdString(), firstChanged->join(' ').toStdString());
        }
    }
}

} // namespace faultyline
