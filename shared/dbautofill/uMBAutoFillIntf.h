#pragma once

#include <QObject>
#include <QString>

class TMBReg;

// What a control implements to be bound to registers by name: the fill hands it the register's type
// once it is known and every new value afterwards.
class IMBAutoFill
{
public:
  virtual ~IMBAutoFill() = default;
  // The register names the control shows, separated by ",".
  virtual QString MBRegNames() const = 0;
  virtual void SetRegNames(const QString& Value) = 0;
  virtual void SetRegTypeInfo(const TMBReg& Reg) = 0;
  virtual void SetRegValue(const TMBReg& Reg) = 0;
  // The device answered a write of the register: a confirmed value is the device's value from then on.
  virtual void WriteAnswered(bool /*Confirmed*/) {}
};

// Indicators that follow the link state.
class IMBIOState
{
public:
  virtual ~IMBIOState() = default;
  virtual void SetIOEnable(bool Value) = 0;
  virtual void SetSkipUpdate(bool Value) = 0;
};

#define IMBAutoFill_iid "{E8042D4E-B304-48C5-9F98-752FAE6EBF0B}"
#define IMBIOState_iid "{C084ADA6-46A2-45CC-9D73-DF9811F81D1E}"
Q_DECLARE_INTERFACE(IMBAutoFill, IMBAutoFill_iid)
Q_DECLARE_INTERFACE(IMBIOState, IMBIOState_iid)
