#pragma once

// Picks the items of a data set: the device's output relays (KL) and discrete inputs (DI), each with
// its attributes stVal, q and t; every node is checked on its own.

#include "Forms.h"

#include <QStringList>

class TButton;
class TGroupBox;
class TJvCheckTreeView;
class TPanel;

class TfrmDataSetItemSelect : public TForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmDataSetItemSelect(QObject* AOwner = nullptr);
    ~TfrmDataSetItemSelect() override;

    TGroupBox* grpKL;
    TGroupBox* grpDI;
    TJvCheckTreeView* tvKL;
    TJvCheckTreeView* tvDI;
    TPanel* pnlBtn;
    TButton* btnOk;
    TButton* btnCancel;

    // Nodes DI01 … and KL01 … with their attributes.
    void Fill(int MaxDICount, int MaxKLCount);
    // KL first, then DI: a checked node gives its name, else each checked attribute "KL03.q".
    QStringList CheckedItems() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
