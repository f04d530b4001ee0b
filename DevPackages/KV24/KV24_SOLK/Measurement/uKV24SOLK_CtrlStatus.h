#pragma once

// The tables of named states of the KV24-SOLK measurement page: a state register decoded bit by bit by
// rules the model database keeps as text, one text per table and language, so that the meaning of every
// bit and bit combination is data. Rules text:
//   [Options]            Ranges=<group>,<group>,...   the groups applied, in order
//   [BitValues_<group>]  <bit>[,<bit>...]=<parameter>  the bits of each parameter (first bit lowest)
//   [ErrorNames_<group>] <value>=<text>               the text of each value of the group's parameters
// A group whose value section has exactly two lines reads one bit per parameter.

#include "DynArrays.h"
#include "Forms.h"
#include "QueryList.h"
#include "uBasicLib.h"
#include "KV61/KV61Forms/Measurement/uTeleMeaseView.h"

#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>

class TDBMBRegsAutoFill;
class TGroupBox;
class TKV61Common_Info;
class TMBLetter;
class TMBLetterAutoFill;
class TPageControl;
class TTabSheet;
class TValueListEditor;

namespace KV24 {

// The first four bytes of a state register as an unsigned number, byte 0 the least significant; missing
// bytes count as 0.
std::uint32_t StateRegValue(const TBytes& Data);
// Bit Bit of Value; a bit outside 0..31 reads as 0.
int StateBit(std::uint32_t Value, int Bit);
// Decodes Value by Rules, calling AddRow(parameter, value text, row index) per parameter in order.
// Without "Options" nothing happens; a group missing either of its sections is skipped; a bit entry
// that is no number raises the conversion error after the rows before it were reported.
void DecodeCtrlStates(TQueryList& Rules, std::uint32_t Value,
                      const std::function<void(const QString& Name, const QString& Value, int Index)>& AddRow);

} // namespace KV24

// One table: parameters and their values decoded from one state register.
class TKV24SOLK_CtrlStatus : public TFrame, public IMDIMeasurment
{
    Q_OBJECT
    Q_INTERFACES(IMDIMeasurment)
public:
    explicit TKV24SOLK_CtrlStatus(QObject* AOwner = nullptr);
    ~TKV24SOLK_CtrlStatus() override;

    TValueListEditor* vleStates;
    TMBLetterAutoFill* DBLetter;
    TDBMBRegsAutoFill* DBAutoFill;
    TQueryList* StateList() const { return fStateList.get(); }
    QString StateRegName() const { return fStateRegName; }

    // The rules of "<ADBKeyName>.<language name>\Strings"; with rules, the group holds the one state
    // register AStateRegName of the device; without, the view holds no register and stays empty.
    void Init(TKV61Common_Info* Info, const QString& ADBKeyName, const QString& AStateRegName);
    void KVUpdate() override;
    void KVAutoUpdate() override { KVUpdate(); }
    // Decodes the state register when the group holds it.
    void ShowRegBitsAndNames();
    void DecodeRegValue(std::uint32_t Value);
    // Row Index exists: the row of key Name takes Value; else a row Name, Value is appended.
    void AddParamAndValue(const QString& Name, const QString& Value, int Index);
    // The model storage's text of "<Section>\<Key>" into List; a Separator other than #0 becomes a line
    // break first.
    void LoadStringsFromDBStorage(const QString& Section, const QString& Key, QChar Separator, TStrings& List);
    void LoadColumnCaptions();

private:
    void DBLetterReadAllRegs(TMBLetter* Sender);

    std::unique_ptr<TQueryList> fStateList;
    QPointer<TKV61Common_Info> fInfo;
    QString fStateRegName;
};

// The events waiting for acknowledgement (INFO_EventKvit).
class TKV24_SOLK_QuitStatus : public TForm, public IMDIMeasurment
{
    Q_OBJECT
    Q_INTERFACES(IMDIMeasurment)
public:
    explicit TKV24_SOLK_QuitStatus(QObject* AOwner = nullptr);
    TGroupBox* grpStates;
    TKV24SOLK_CtrlStatus* frmCtrlStatus;
    TFormPlacementStore frmStorage;

    void Init(TKV61Common_Info* Info);
    void KVUpdate() override;
    void KVAutoUpdate() override { KVUpdate(); }
};

// The transfer scheme's state: the common states (STATE_AVR_Basic) and the scheme's (STATE_AVR).
class TKV24_SOLK_AVR_Status : public TForm, public IMDIMeasurment
{
    Q_OBJECT
    Q_INTERFACES(IMDIMeasurment)
public:
    explicit TKV24_SOLK_AVR_Status(QObject* AOwner = nullptr);
    TPageControl* pgc;
    TTabSheet* tsCommon;
    TTabSheet* tsSimple;
    TKV24SOLK_CtrlStatus* frm_AVR_Common;
    TKV24SOLK_CtrlStatus* frm_AVR_Simple;
    TFormPlacementStore frmStorage;

    void Init(TKV61Common_Info* Info);
    void KVUpdate() override;
    void KVAutoUpdate() override { KVUpdate(); }
};
