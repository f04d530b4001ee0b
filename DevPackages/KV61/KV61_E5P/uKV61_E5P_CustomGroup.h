#pragma once

// The dialog a group button of a KV61-E5P configuration frame opens: the groups of that button as
// register-bound controls on a register group of their own, read when the dialog shows, written with
// "Save", read again with "Update". Leaving it with unsaved changes asks whether to save them.

#include "ufrmKV61_E5P_Cfg_DI3.h"

#include "KV61/KV61Forms/Units/uRegsListContainer.h"

#include "Forms.h"
#include "uBasicLib.h"

#include <QPointer>
#include <cstdint>
#include <memory>

class TButton;
class TMBLetter;
class TMBLetterAutoFill;
class TMBReg;
class TPanel;
class TStatusBar;
class TStringList;

class TKV61_E5P_CustomGroup : public TForm, public IKVFrame
{
    Q_OBJECT
    Q_INTERFACES(IKVFrame)
public:
    Q_INVOKABLE explicit TKV61_E5P_CustomGroup(QObject* AOwner = nullptr);
    ~TKV61_E5P_CustomGroup() override;

    // IKVFrame
    void KVUpdate() override;
    void KVAccess(bool Value) override;
    bool IsChange() override;
    void SaveChange() override;

    // The value a register's bits are composed in (Flag True: the value read) and the value written
    // (Flag False). A hi-first register keeps its value both ways; any other register has the two bytes
    // of its low word exchanged both ways, so that the bits numbered from the first byte meet the value
    // the register decodes high byte first and the written value is that value again. The containers
    // write high byte first.
    static std::uint32_t GetSetRegValueFunc(const TStrings* HiFirstRegList, const TMBReg* Reg, std::uint32_t Value,
                                            bool Flag);
    static std::uint32_t GetSetRegValue(bool HiFirst, std::uint32_t Value, bool Flag);
    bool IsRegHiFirst(const QString& RegName) const;
    TWinControl* GroupControl(int Level);
    void InitKVControls();

    // Builds the content, loads captions and stored properties, sizes the form to the group.
    void BuildContent(const TCreateGroupFrameFunc& Builder, TdmKV61_E5P_Config* AConfig, TCreateGroupRec& AGroupRec,
                      const QString& Caption);

    TPanel* pnlButtons;
    TButton* btnSave;
    TButton* btnClose;
    TButton* btnUpdate;
    TPanel* pnlGroup;
    TStatusBar* sbStatus;
    TMBLetterAutoFill* DBLetter;

    TRegsListContainer* Cont = nullptr;
    TWinControl* FGroupControl = nullptr;
    TStringList* HiFirstRegList;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FormShow(QObject* Sender);
    void btnSaveClick(QObject* Sender);
    void btnCloseClick(QObject* Sender);
    void btnUpdateClick(QObject* Sender);
    void OnValueChange(QObject* Sender);
    void DBLetterReadAllRegs(TMBLetter* Sender);
    void UpdateSaveButton();
    // Asks about unsaved changes; true when the dialog may close.
    bool CanClose();

    std::unique_ptr<TStringList> fHiFirstRegList;
    TRegsListContainers RLContainers;
    bool fAccess = false;
    bool fClosing = false;
};

using TCustomGroupCallback = std::function<void(TKV61_E5P_CustomGroup* Dialog)>;
using TNewCustomGroupFunc = TKV61_E5P_CustomGroup* (*)();

// Builds the dialog through Builder and shows it modally; the dialog is freed afterwards, also when the
// builder raises.
void ShowCustomGroup(const TCreateGroupFrameFunc& Builder, TdmKV61_E5P_Config* AConfig, TCreateGroupRec& AGroupRec,
                     const TCustomGroupCallback& Callback, const QString& Caption);
void ShowCustomGroupOfClass(TNewCustomGroupFunc NewDialog, const TCreateGroupFrameFunc& Builder,
                            TdmKV61_E5P_Config* AConfig, TCreateGroupRec& AGroupRec,
                            const TCustomGroupCallback& Callback, const QString& Caption);
// The dialog while it is shown; nullptr otherwise.
TKV61_E5P_CustomGroup* ActiveCustomGroup();
