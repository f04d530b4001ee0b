#pragma once

#include "DynArrays.h"
#include "uMBAutoFillIntf.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class TControl;
class TDBMBRegsAutoFill;
class TMBLetterAutoFill;
class TMBReg;
class TWinControl;

// Writing a register-bound editor back to the device.
class IMBWrite
{
public:
    virtual ~IMBWrite() = default;
    // Writes the shown value through the bound group; nothing unless IsValueChange.
    virtual void WriteToDev() = 0;
    // The shown value differs from the value last received from the device.
    virtual bool IsValueChange() const = 0;
    virtual QString MBRegNames() const = 0;
    // The bit of a bit-field register the control stands for, -1 for the whole register.
    virtual int GetRegBitNumber() const = 0;
    virtual std::uint32_t GetRegValue() const = 0;
};

// The room a control takes, caption label included.
class IMBSize
{
public:
    virtual ~IMBSize() = default;
    virtual int MBWidth() const = 0;
};

// The text of a text editor.
class IMBEdit
{
public:
    virtual ~IMBEdit() = default;
    virtual QString GetTextStr() const = 0;
};

#define IMBWrite_iid "{3621ED15-1A84-4AB8-9B34-D292469C40E0}"
#define IMBSize_iid "{7933EAB2-A156-4548-B84B-6D988502FFDD}"
#define IMBEdit_iid "{82FA63AD-E210-4CFF-A99C-12E8A03B671D}"
Q_DECLARE_INTERFACE(IMBWrite, IMBWrite_iid)
Q_DECLARE_INTERFACE(IMBSize, IMBSize_iid)
Q_DECLARE_INTERFACE(IMBEdit, IMBEdit_iid)

// Callbacks of the register-bound controls. IsChange enters False; a handler that sets it has done the
// job itself and the control's own handling is skipped.
using TMBRegEvent = std::function<void(QObject* Sender, const TMBReg& Reg)>;
using TMBRegWithChangeEvent = std::function<void(QObject* Sender, const TMBReg& Reg, bool& IsChange)>;
using TMBWriteEvent = std::function<TBytes(QObject* Sender, const TMBReg& Reg, bool& IsChange)>;

// The two partners a control is bound to: the register group that hands it new values and the database
// fill that hands it register types. Neither owns the control; the control leaves both before anything
// of it is freed (its destructor calls Unbind first).
class TKVControlBinding
{
public:
    explicit TKVControlBinding(QObject* Control) : fControl(Control) {}
    TKVControlBinding(const TKVControlBinding&) = delete;
    TKVControlBinding& operator=(const TKVControlBinding&) = delete;
    ~TKVControlBinding();

    TMBLetterAutoFill* Letter() const;
    void SetLetter(TMBLetterAutoFill* Value);
    TDBMBRegsAutoFill* Fill() const;
    void SetFill(TDBMBRegsAutoFill* Value);
    void Unbind();

    // The first register of the bound group whose name is the control's first name; nullptr when
    // unbound or absent.
    TMBReg* FindReg(const QString& RegNames) const;

private:
    QObject* fControl;
    QPointer<TMBLetterAutoFill> fLetter;
    QPointer<TDBMBRegsAutoFill> fFill;
};

// Operations on every register-bound control under a parent. Controls are visited depth first, each
// after the controls it contains, in child order.
class TKVControlsLib
{
public:
    TKVControlsLib() = delete;

    // Mask tokens are found regardless of case: "@min", "@max", "@step"; numbers in the general format.
    static QString SpinEditMaskToStr(const QString& Mask, double Min, double Max, double Step);
    // "@RegStr", then "@BitStr".
    static QString ComboBoxMaskToStr(const QString& Mask, const QString& RegCaption, const QString& BitCaption);

    static void ChildProcComponent(QObject* Owner, const std::function<void(QObject*)>& Proc);
    static void ChildProcControl(TWinControl* Owner, const std::function<void(TControl*)>& Proc);

    static void WriteToDevAllKVControls(TWinControl* Owner);
    // With ChanelID > 0 every "!" in the names becomes its decimal text first.
    static void WriteToDevKVControlWithRegName(TWinControl* Owner, const QStringList& RegNames, int ChanelID);
    static std::uint32_t GetBinRegToWrite(TWinControl* Owner, const QString& RegName, bool& RegExists);
    static std::uint32_t GetBinRegToWrite(TWinControl* Owner, const QString& RegName);
    static bool ChekValToSave(TWinControl* Owner);
    static int MaxWidthAllKVControls(TWinControl* Owner, double FreeSpaceK);

    // A trailing "[n]" asks for the control of bit n; without it the last control of the name.
    static TControl* CntrlByRegName(TWinControl* Parent, const QString& RegName);
    // "!" becomes Group with two digits, "%" Chanel.
    static bool CntrlByRegMask(TWinControl* Parent, const QString& RegMask, int Group, int Chanel,
                               TControl*& ResultCntrl);
    static void CntrlVisibleByRegMask(TWinControl* Parent, const QString& RegMask, int Group, int Chanel,
                                      bool CntrlVisible, int& FromTop);

    // The register of exactly that name (case-sensitive) in a group's list; nullptr when absent.
    static TMBReg* RegByExactName(const TMBLetterAutoFill* Letter, const QString& Name);
    // The first of a control's comma-separated register names.
    static QString FirstRegName(const QString& RegNames);
    // Registers the nine control classes with the class registry.
    static void RegisterControls();
};
