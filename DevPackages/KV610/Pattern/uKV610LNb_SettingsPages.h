#pragma once

// The settings pages of the KV610-pattern settings window: a single column of editors, the same column
// laid out by the stage's mode (which editors a mode needs, as a table of mask endings), and three group
// boxes for the functions that start on protections and DF signals.

#include "KV610/KV610Forms/Units/ufrmSettingsPage.h"

#include <QString>
#include <vector>

class TGroupBox;
class TKVComboBox;

namespace KV610Pattern {

// A single column: one editor per register of the bound module, 100 wide, right-aligned with its caption
// at its left.
class TSettingsColumnPage : public TfrmSettingsPage
{
    Q_OBJECT
public:
    explicit TSettingsColumnPage(QObject* AOwner = nullptr);

    void SetDM(Tdm* Value) override;
    void KVUpdate() override;
    // Every editor's change: "Сохранить" follows the edits.
    virtual void OnChange(QObject* Sender);
    const TControlArray& Editors() const { return CntlLst; }

protected:
    // Builds the column; every editor but the first hidden when OnlyFirst.
    void BuildColumn(bool OnlyFirst);
    TNotifyEvent ChangeEvent();
    // The register name a mask gives for the bound module ("!" its group, "%" its stage).
    QString RegOf(const QString& Mask) const;
};

// Which editors each mode shows: one row per mask ending, one character per layout column ('+' shown).
struct TModeLayoutRow
{
    const char* Ending;
    const char* Shown;
};

// The layout of a stage by its mode: the column of the table for the selected mode (and shape) items.
struct TModeLayout
{
    const char* Prefix; // "UST_GRP!_ToAI_ZNZ%_", the masks' common start
    std::vector<TModeLayoutRow> Rows;
    bool ReactsToShape = false; // laid out again when only the shape (CH) changes
    // The column for mode item M and shape item C (-1 for none): >= 0 a column, -1 nothing changes, -2 the
    // mode cannot be laid out (the error text 1294).
    int (*Column)(int M, int C) = nullptr;
    // The error for a mode or shape without a column; none: the family's text 1294.
    const char* InvalidText = nullptr;
    // The shape selector's mask ending; "Name[b]" names a bit editor.
    const char* Shape = "CH";
};

// The ZNZ and OBR tables, and the OZ one.
const TModeLayout& ZNZLayout();
const TModeLayout& OBRLayout();
const TModeLayout& OZLayout();

// A single column that shows only the editors the stage's mode needs.
class TSettingsModePage : public TSettingsColumnPage
{
    Q_OBJECT
public:
    TSettingsModePage(const TModeLayout& Layout, QObject* AOwner = nullptr);

    void SetDM(Tdm* Value) override;
    void OnChange(QObject* Sender) override;
    // Lays the editors out for the mode and shape selected; raises the text 1294 for a mode or shape the
    // table has no column for, before any editor moves.
    void LayoutByMode();

protected:
    TKVComboBox* ComboByMask(const QString& Mask);
    const TModeLayout& fLayout;
};

// The three group boxes of the APV and UROV pages: the main settings, the DF starts and the protection
// starts, each a column of its masks.
struct TBoxPlan
{
    int Box;   // 0 main, 1 DF, 2 protections
    int First; // masks First..Last (1-based) of the function's table, or the list of Masks
    int Last;
    std::vector<int> Masks;
    int Gap;
};

class TSettingsBoxPage : public TfrmSettingsPage
{
    Q_OBJECT
public:
    TSettingsBoxPage(QStringList (*Regs)(), std::vector<TBoxPlan> Plan, QObject* AOwner = nullptr);

    TScrollBox* sbBoxes() const { return sb; }
    TPanel* pnlSB;
    TPanel* pnlSettingsMain;
    TPanel* pnlSettingsProtWork;
    TGroupBox* grpSettingsMain;
    TGroupBox* grpSettingsDF;
    TGroupBox* grpSettingsProtect;

    void SetDM(Tdm* Value) override;
    void KVUpdate() override;
    void OnChange(QObject* Sender);
    const TControlArray& Editors() const { return CntlLst; }

private:
    QStringList (*fRegs)();
    std::vector<TBoxPlan> fPlan;
};

// The named page of each LNb function.
class TfrmZNZSettingsPage : public TSettingsModePage
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmZNZSettingsPage(QObject* AOwner = nullptr);
};

class TfrmOBRSettingsPage : public TSettingsModePage
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmOBRSettingsPage(QObject* AOwner = nullptr);
};

class TfrmZNSettingsPage : public TSettingsColumnPage
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmZNSettingsPage(QObject* AOwner = nullptr) : TSettingsColumnPage(AOwner) {}
};

class TfrmAChRChAPVSettingsPage : public TSettingsColumnPage
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmAChRChAPVSettingsPage(QObject* AOwner = nullptr) : TSettingsColumnPage(AOwner) {}
};

class TfrmKCSettingsPage : public TSettingsColumnPage
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKCSettingsPage(QObject* AOwner = nullptr) : TSettingsColumnPage(AOwner) {}
};

class TfrmBasicSettingsPage : public TSettingsColumnPage
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmBasicSettingsPage(QObject* AOwner = nullptr) : TSettingsColumnPage(AOwner) {}
};

class TfrmOMPSettingsPage : public TSettingsColumnPage
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmOMPSettingsPage(QObject* AOwner = nullptr) : TSettingsColumnPage(AOwner) {}
};

class TfrmAPVSettingsPage : public TSettingsBoxPage
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmAPVSettingsPage(QObject* AOwner = nullptr);
};

class TfrmUROVSettingsPage : public TSettingsBoxPage
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmUROVSettingsPage(QObject* AOwner = nullptr);
};

} // namespace KV610Pattern
