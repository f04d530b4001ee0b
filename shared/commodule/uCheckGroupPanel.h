#pragma once

#include "ExtCtrls.h"
#include "StdCtrls.h"

#include <QPointer>
#include <functional>

using TCheckListProc = std::function<void(QObject*)>;

// A panel whose bit check lists (exactly two levels below it) can be checked or cleared at once.
class TCheckGroupPanel : public TPanel
{
    Q_OBJECT
    Q_PROPERTY(bool WholeChecks READ NoFlag WRITE SetWholeChecks)
public:
    Q_INVOKABLE explicit TCheckGroupPanel(QObject* AOwner = nullptr);

    void SetWholeChecks(bool Value);
    void EnumCheckLists(const TCheckListProc& ObjProc);

private:
    bool NoFlag() const { return false; }
};

// A check box acting on the check lists of its owning group panel.
class TGroupCheckBox : public TCheckBox
{
    Q_OBJECT
    Q_PROPERTY(QObject* CheckOwner READ CheckOwner WRITE SetCheckOwner)
    Q_PROPERTY(bool WholeChecks READ NoFlag WRITE SetWholeChecks)
public:
    Q_INVOKABLE explicit TGroupCheckBox(QObject* AOwner = nullptr);

    QObject* CheckOwner() const { return fCheckOwner; }
    void SetCheckOwner(QObject* v) { fCheckOwner = v; }
    // Passed to the owner when it is a group panel; nothing otherwise.
    void SetWholeChecks(bool Value);
    void EnumCheckLists(const TCheckListProc& ObjProc);

private:
    bool NoFlag() const { return false; }
    QPointer<QObject> fCheckOwner;
};

// A button acting on the check lists of its owning group panel.
class TGroupCheckButton : public TButton
{
    Q_OBJECT
    Q_PROPERTY(QObject* CheckOwner READ CheckOwner WRITE SetCheckOwner)
    Q_PROPERTY(bool WholeChecks READ NoFlag WRITE SetWholeChecks)
public:
    Q_INVOKABLE explicit TGroupCheckButton(QObject* AOwner = nullptr);

    QObject* CheckOwner() const { return fCheckOwner; }
    void SetCheckOwner(QObject* v) { fCheckOwner = v; }
    void SetWholeChecks(bool Value);
    void EnumCheckLists(const TCheckListProc& ObjProc);

private:
    bool NoFlag() const { return false; }
    QPointer<QObject> fCheckOwner;
};
