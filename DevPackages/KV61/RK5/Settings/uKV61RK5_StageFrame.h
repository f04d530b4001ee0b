#pragma once

// The settings page of one protection stage in one setting group of the KV61-RK5: a panel page that builds
// its controls from its register list on its first activation, reads the stage's registers, marks what
// the engineer changed and writes it back on save, then reads again. The steps all stage pages share are
// here; a family gives its table of groups and language factors and adds its own handlers.

#include "uFrmPage.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class QWheelEvent;
class TGroupBox;
class TKV61RK5_Info;
class TMBLetter;
class TPanel;
class TScrollBox;
class TWinControl;
class TfrmKV61RK5_Circle;
struct TKeyEvent;

// Extra group width and main panel width factor for one program language.
struct TStageLangFactor
{
    QString Lang;
    int ExtraWidth = 0;
    double WidthFactor = 0;
};

// One register of a group: its position in the page's register list and, for single bits, the bit mask
// ("[%]|2|15": bits 2 to 15); an empty mask stands for the whole register.
struct TStageReg
{
    int Position = 0;
    QString BitMask;
};

// A group box "grpBase" + Number in one column, with its caption's language entry and its registers.
struct TStageGroup
{
    int Number = 0;
    bool RightColumn = false;
    QString FormName;
    QString ElementName;
    QList<TStageReg> Regs;
    int CntrlWidth = 150; // width of each control the group builds
};

struct TStageFamily
{
    QList<TStageLangFactor> Factors; // "En" stands in for a language the table lacks
    QList<TStageGroup> Groups;
};

class TKV61RK5_StageFrame : public TPnlFrame
{
    Q_OBJECT
public:
    explicit TKV61RK5_StageFrame(QObject* AOwner = nullptr);
    ~TKV61RK5_StageFrame() override;

    TScrollBox* sbxMain; // gives the page its vertical scroll position; holds pnlMain
    TPanel* pnlAll;
    TPanel* pnlLeft;
    TPanel* pnlRight;
    TKV61RK5_Info* fInfoRK5 = nullptr; // not owned
    // The page's characteristic circles (directional stages); the page owns them as components.
    QList<QPointer<TfrmKV61RK5_Circle>> DiagCircles;

    // Binds the page to the device's client, its register types and the model database.
    virtual void Init(TKV61RK5_Info* Info);
    // Bit-name registers whole, each from its boxes; then the changed list and number registers at once.
    void SaveChange() override;
    virtual void OnControlChange(QObject* Sender);
    virtual void btnSaveClick(QObject* Sender);
    virtual void DBLetterReadAllRegs(TMBLetter* Sender);
    void pnlAllResize(QObject* Sender);

    int VertScrollPosition() const;
    void SetVertScrollPosition(int Value);
    // The family's factors for a program language; "En"'s for a language the table lacks.
    static TStageLangFactor LanguageFactor(const TStageFamily& Family, const QString& Lang);

    // The page's register list, as the first activation cleaned it.
    const QStringList& RegList() const { return fRegList; }

protected:
    void wheelEvent(QWheelEvent* Event) override;
    // The scroll box's own wheel steps give way to the page's.
    bool eventFilter(QObject* Watched, QEvent* Event) override;

    // The first steps of every stage page: the register list without empty lines, its registers filled
    // from the model database.
    void CommonFirstSteps();
    // The group box of Group with its caption and its controls (names in ascending bit order).
    TGroupBox* BuildGroup(const TStageGroup& Group, const TKeyEvent& KeyHandler);
    QStringList GroupRegNames(const TStageGroup& Group) const;
    // The name prefix of the page's group boxes ("grpBase" + number).
    virtual QString GroupPrefix() const { return QStringLiteral("grpBase"); }
    static int ContentWidth(TWinControl* Container);
    static int ContentHeight(TWinControl* Container);
    // Width k x both columns' content; height to the left column's last child and the button strip.
    // Raises the model's "NotComponentControll" text when the left column is empty.
    void SizeMainPanel(double WidthFactor);
    TNotifyEvent ChangeEvent();

private:
    QStringList fRegList;
};
