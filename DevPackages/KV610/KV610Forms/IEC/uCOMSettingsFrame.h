#pragma once

// What every frame of the communication board's settings window shares: its own register group and
// fill on the family forms database's board registers, read with the device's client, the device, the
// change notification, and the register-bound controls it builds. A control's Tag is the index of its
// register in the frame's family of names.

#include "Forms.h"

#include <QPointer>
#include <QStringList>
#include <functional>

class TButton;
class TForm;
class TGroupBox;
class TPanel;
class TKV610_RootInfo;
class TKVComboBox;
class TKVSpinEdit;
class TMBLetter;
class TWinControl;
class Tdm;

class TfrmCOMSettingsFrame : public TFrame
{
    Q_OBJECT
public:
    explicit TfrmCOMSettingsFrame(QObject* AOwner = nullptr);
    ~TfrmCOMSettingsFrame() override;

    Tdm* dm; // owned: DBLetter and DBAutoFill (channel -1, mask "%d")

    TKV610_RootInfo* Info() const { return fInfo.data(); }
    // Binds the group to the device's client and the fill to the family forms database; without a
    // device or that database only the value is kept.
    virtual void SetInfo(TKV610_RootInfo* Value);
    // The device and the family forms database are both there.
    bool Bound() const;

    // Reads every register of the group.
    virtual void KVUpdate();
    // Reads the group and runs After once the read has completed (at once without a bound group).
    void KVUpdateThen(const std::function<void()>& After);
    // The group's registers have been read at least once.
    bool WasRead() const { return fWasRead; }
    // Some bound control under the frame holds a value that differs from the relay's.
    virtual bool IsChanged();
    // Each changed control writes its value.
    virtual void SaveChange();

    TNotifyEvent OnChange;

    // The board's reload command on Info's client, Owner owning its wait window; After runs once the
    // wait is over, at once for a client that sends no board commands (slave address 0).
    static void ReloadBoard(TKV610_RootInfo* Info, QObject* Owner, const std::function<void()>& After);

protected:
    void Notify();
    // The fill's names become Names and the group's registers are made from the forms database.
    void LoadNames(const QStringList& Names);
    // Every bound control under Parent takes the name at its Tag; Deep looks into nested parents too.
    void BindByTag(TWinControl* Parent, const QStringList& Names, bool Deep);
    TGroupBox* NewGroup(TWinControl* Parent, const QString& Name, const QString& Caption);
    // Caption on the left, the box at Left.
    TKVComboBox* NewCombo(TWinControl* Parent, const QString& Name, int Tag, int Left, int Top, int Width);
    TKVSpinEdit* NewSpin(TWinControl* Parent, const QString& Name, int Tag, int Left, int Top, int Width,
                         bool ShowCaption);
    // A control of the frame has changed (bound to every one of them).
    virtual void CntrlChange() { Notify(); }
    // A read of the whole group has completed: the controls now hold the relay's values, so whatever
    // a value set on the way reported as changed is told again.
    virtual void ReadDone() { Notify(); }

private:
    void GroupRead();

    QPointer<TKV610_RootInfo> fInfo;
    std::function<void()> fAfterRead;
    bool fWasRead = false;
};

// The bottom bar of the board's settings windows: "Сохранить" at SaveLeft, off until something changes,
// running OnSave under the exception guard, and "Закрыть" beside it closing Form.
struct TSaveCloseBar
{
    TPanel* Panel;
    TButton* Save;
    TButton* Close;
};
TSaveCloseBar AddSaveCloseBar(TForm* Form, int SaveLeft, const std::function<void()>& OnSave);
