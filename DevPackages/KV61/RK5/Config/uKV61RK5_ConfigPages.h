#pragma once

// The configuration pages of the KV61-RK5 device window. Each page is a panel page that builds its
// register controls on its first activation from its register list, reads the registers each time it is
// shown and writes what changed. Three builders do the work: one column, two columns and group boxes; a
// page class gives only its row of the layout table.

#include "uKV61RK5_StageFrame.h"

#include <QList>
#include <QString>
#include <QStringList>

class TGroupBox;
class TPanel;

// A register name, with a bit mask ("[%]|2|3": bits 2 and 3, "[8]": item 8) or whole when the mask is empty.
struct TConfigName
{
    QString Reg;
    QString Mask;
};

// One group box of a group-box page: "Prefix" + Number in column 0 (left), 1 (centre) or 2 (right).
// SameAs > 0 puts it at the top and height of box SameAs; otherwise it goes below the column's previous
// box with the height of its content + 10. Its width is its content's width less WidthLess, or that of
// box WidthOf when given.
struct TConfigBox
{
    int Number = 0;
    int Column = 0;
    QString Key;
    QList<TConfigName> Names;
    int CntrlWidth = 150;
    int SameAs = 0;
    int WidthLess = 0;
    int WidthOf = 0;
    int Gap = 0; // space above a box placed below another
};

enum class TConfigLayout { SingleColumn, TwoColumns, GroupBoxes };

struct TConfigPageRow
{
    QStringList RegNameList; // the page's register list
    TConfigLayout Layout = TConfigLayout::SingleColumn;
    int CntrlWidth = 150;
    bool OwnSave = false;        // bit-name registers whole, then the changed lists and numbers
    QList<TConfigName> Names;    // what the page shows when not its whole list
    // Two columns: the right column's names; without them the second half of Names goes right.
    QList<TConfigName> RightNames;
    double WidthFactor = 1.0;
    // Group boxes: box prefix, language form and extra main panel width.
    QString BoxPrefix;
    QString BoxForm;
    QList<TConfigBox> Boxes;
    int ExtraWidth = 0;
    bool CentreColumn = false;
};

class TfrmConfigPageRK5 : public TKV61RK5_StageFrame
{
    Q_OBJECT
public:
    explicit TfrmConfigPageRK5(QObject* AOwner = nullptr);

    TPanel* pnlCentr = nullptr; // the output-relay page's middle column

    void FirstActive() override;
    void SaveChange() override;
    void OnControlChange(QObject* Sender) override;

    // The page's row of the layout table.
    virtual const TConfigPageRow& Row() const = 0;
    // The names of one list of the row, masks expanded in ascending bit order.
    static QStringList Expand(const QList<TConfigName>& Names);

protected:
    // The register list as the first activation uses it; the Basic page adds to it.
    virtual QStringList PageRegNames() const { return Row().RegNameList; }
    void SetUpPanels();
    void BuildSingleColumn();
    void BuildTwoColumns();
    void BuildGroupBoxes();
    // Bottom of Column's last control (or pnlMain's top without one) + the button strip + 20.
    void SizeHeightTo(TWinControl* Column);
    QString GroupPrefix() const override { return Row().BoxPrefix.isEmpty() ? QStringLiteral("grpBase") : Row().BoxPrefix; }
};

class TfrmConfigBasicRK5 : public TfrmConfigPageRK5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmConfigBasicRK5(QObject* AOwner = nullptr);
    const TConfigPageRow& Row() const override;

protected:
    // "WriteByNetwork" last; "CONFIG_KTN0" after "CONFIG_KTN1" when the firmware has it.
    QStringList PageRegNames() const override;
};

class TfrmConfigConnectRK5 : public TfrmConfigPageRK5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmConfigConnectRK5(QObject* AOwner = nullptr);
    const TConfigPageRow& Row() const override;
    void Init(TKV61RK5_Info* Info) override;

    bool Need2RS485 = false;
};

class TfrmConfigStatFiderRK5 : public TfrmConfigPageRK5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmConfigStatFiderRK5(QObject* AOwner = nullptr);
    const TConfigPageRow& Row() const override;
    // A read that came back whole hands the names to the device object, which tells the main window.
    void DBLetterReadAllRegs(TMBLetter* Sender) override;
};

class TfrmConfigKLRK5 : public TfrmConfigPageRK5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmConfigKLRK5(QObject* AOwner = nullptr);
    const TConfigPageRow& Row() const override;
};

class TfrmConfigDTRK5 : public TfrmConfigPageRK5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmConfigDTRK5(QObject* AOwner = nullptr);
    const TConfigPageRow& Row() const override;
};

class TfrmConfigNCEVORK5 : public TfrmConfigPageRK5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmConfigNCEVORK5(QObject* AOwner = nullptr);
    const TConfigPageRow& Row() const override;
};

class TfrmConfigZOCHRK5 : public TfrmConfigPageRK5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmConfigZOCHRK5(QObject* AOwner = nullptr);
    const TConfigPageRow& Row() const override;
};

class TfrmConfigSignalRK5 : public TfrmConfigPageRK5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmConfigSignalRK5(QObject* AOwner = nullptr);
    const TConfigPageRow& Row() const override;
};

class TfrmConfigOMPRK5 : public TfrmConfigPageRK5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmConfigOMPRK5(QObject* AOwner = nullptr);
    const TConfigPageRow& Row() const override;
};

class TfrmConfigOscil : public TfrmConfigPageRK5
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmConfigOscil(QObject* AOwner = nullptr);
    const TConfigPageRow& Row() const override;
};
