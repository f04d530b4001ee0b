#pragma once

// Which of the relay's inputs (DI, 44) and outputs (KL, 40) the board's IEC 60870-5-103 protocol
// watches or answers on request: one choice per bit, eleven inputs or ten outputs per board, and the
// whole-board buttons under each board. The active tab's register is read, saved, and read again after
// the board's reload.

#include "Forms.h"

#include <QPointer>
#include <QString>

class TButton;
class TGroupBox;
class TKV610_RootInfo;
class TPageControl;
class TPanel;
class TTabSheet;
class Tdm;

class TfrmCOMProt103_DI_KL : public TForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmCOMProt103_DI_KL(QObject* AOwner = nullptr);
    ~TfrmCOMProt103_DI_KL() override;

    TPageControl* pgc;
    TTabSheet* tsDI;
    TTabSheet* tsKL;
    TGroupBox* grpDI[4];
    TGroupBox* grpKL[4];
    TPanel* pnlBtn;
    TButton* btnSave;
    TButton* btnClose;
    Tdm* dm; // owned

    TKV610_RootInfo* Info() const { return fInfo.data(); }
    // Binds the register group to the device's client and the family forms database.
    void SetInfo(TKV610_RootInfo* Value);
    // One choice per bit of the two registers, the window sized to them, then the active tab read.
    void CreateCntrl(const QString& DIRegName, const QString& KLRegName);
    // Reads the active tab's register; another tab raises "Error page index".
    void KVUpdate();
    void btnSaveClick();

private:
    TGroupBox* BoardGroup(TTabSheet* Sheet, const QString& Name, const QString& Caption, int Index);
    void UpdateSaveState();

    QPointer<TKV610_RootInfo> fInfo;
    QString fDIRegName;
    QString fKLRegName;
};

// The window while it is shown; empty otherwise.
extern QPointer<TfrmCOMProt103_DI_KL> frmCOMProt103_DI_KL;
