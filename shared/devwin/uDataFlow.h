#pragma once

#include "Classes.h"
#include "DynArrays.h"
#include "Forms.h"
#include "uBaseTypes.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class QTimer;
class TDBMBRegsAutoFill;
class TFDConnection;
class TMBClient;
class TMBLetter;
class TMBReg;
class TMBRegsContainer;
class TMBTypeInfo;
class TOpenDialog;
class TSaveDialog;
class TStrings;

// The small progress window a register-set transfer runs in. 100 ms after it shows it posts itself
// WM_USER + 1, whose handler starts AfterShow: the transfer runs inside the window's own modal loop,
// after the window has been painted.
class TfrmDataFlow : public TForm
{
    Q_OBJECT
public:
    explicit TfrmDataFlow(QObject* AOwner = nullptr);
    ~TfrmDataFlow() override;

    QProgressBar* pb = nullptr;
    QLabel* lbl = nullptr;
    TDBMBRegsAutoFill* DBAutoFill = nullptr;
    TMBLetter* DBLetter = nullptr;
    QTimer* tmr = nullptr;
    std::function<void(QObject* Sender)> AfterShow;

    // The caption text := the language text of Key, or Def when there is none.
    void SetCaptionDef(const QString& Key, const QString& Def, bool DoShow);
    void SetCaption(const QString& Str);
    QString CaptionText() const { return fCaptionText; }
    void pbInc();
    // The bar restarts at 0 with this maximum.
    void SetPBResiveCount(int Value);
    // Bar position 0..maximum as the caption shows it (" 05 % "); a maximum of 0 counts as done.
    static QString PercentText(int Position, int Maximum);

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void ShowCaption();
    QString fCaptionText;
};

// One transfer of a whole register set between a device, the model's register database and a settings
// file (or a list of lines). The caller creates it, calls Init and SetColumnName, sets the file name or
// the data list and shows frmDataFlow modally; ModalResult then tells 1 (done) or 2 (failed or refused).
class TDataFlow : public TComponent
{
    Q_OBJECT
public:
    explicit TDataFlow(QObject* AOwner = nullptr);
    ~TDataFlow() override;

    QString FileName;
    QString DevName;
    QString Ver_PO_CPU;
    std::function<void(QObject* Sender)> AfterGetRegNameList;
    // Shows the message of Key ("DataFlow\SettingsFileCheck", ...) in a box of that kind and answers
    // the box's result (1 for yes). Unset: the program's language texts.
    std::function<int(const QString& Key, TCustomDialogType DlgType)> DialogFunc;

    // Raises "TDataFlow.Init: оne of working objects is not assigned" for a missing object.
    virtual void Init(TFDConnection* DBCon, TMBClient* MBClient, TMBTypeInfo* MBTypeInfo);
    virtual void SetColumnName(const QString& TableName, const QString& RegNameCol, const QString& StatusCol,
                               const QString& DataCol);
    // Lines used instead of a file; not owned.
    void SetDataList(TStrings* List) { fDataList = List; }
    TStrings* GetDataList() const { return fDataList; }
    virtual bool DoSaveToFile() const { return fDataList == nullptr; }

    TMBTypeInfo* MBTypeInfo() const { return fMBTypeInfo; }
    TMBRegsContainer* Container() const { return fContainer.get(); }
    TfrmDataFlow* frmDataFlow() const { return fForm; }
    TOpenDialog* OpenDialog() const { return fOpenDialog; }
    TSaveDialog* SaveDialog() const { return fSaveDialog; }
    QString TableName() const { return fTableName; }
    QString RegNameCol() const { return fRegNameCol; }
    QString StatusCol() const { return fStatusCol; }
    QString DataCol() const { return fDataCol; }
    // 1 after a complete transfer, 2 after a failure or a refusal.
    int ModalResult() const { return fModalResult; }

    // Loads the table's register names (with the status condition) and builds the registers.
    void PrepareRegList(const std::function<void(TMBReg*)>& OnReg,
                        const std::function<void(int)>& OnProgress);
    // OnProgress(-count) first, then OnProgress(i) after the type of the i-th register is loaded.
    void LoadRegTypes(const std::function<void(int)>& OnProgress);

    // The language text of "Section\Key" through the service object; "" without one.
    static QString LangText(const QString& Key);

protected:
    virtual void AfterShow(QObject* Sender);
    virtual void OnRegsDataChenge(TMBLetter* Letter, TMBReg* Reg);
    virtual void OnReadAllRegs(TMBLetter* Letter);
    virtual void OnWriteReg(TMBLetter* Letter, TMBReg* Reg);

    // The message of Key through DialogFunc, else ShowProgramDialog.
    int ShowDialog(const QString& Key, TCustomDialogType DlgType) const;

public:
    // The message of Key in the program's words (its language rows, else the built-in text) and the answer.
    static int ShowProgramDialog(const QString& Key, TCustomDialogType DlgType);

protected:
    TfrmDataFlow& Form() const;
    TMBLetter& Letter() const;
    // Progress of the container's work: a negative count restarts the bar, anything else advances it.
    void ContainerProgress(int Value);
    // Names of the table into the fill's list, through the container, then AfterGetRegNameList.
    QStringList LoadTableNames();
    // Builds the registers of the fill's name list, the bar advancing per register.
    void BuildRegs();
    // Writes every register of the group; the window closes once every reply is in.
    void StartWriting(const QString& Key, const QString& Def, int BarMax);
    void WritingDone();
    // Ends the transfer once: the result, then the window closes.
    void Finish(bool Ok);
    // "DataFlow\TransferFailed" naming the registers no normal reply filled or confirmed.
    void ShowTransferFailed();
    bool Finished() const { return fFinished; }

    TFDConnection* fDBCon = nullptr;
    TMBClient* fMBClient = nullptr;
    TMBTypeInfo* fMBTypeInfo = nullptr;
    TStrings* fDataList = nullptr;
    QString fTableName, fRegNameCol, fStatusCol, fDataCol;
    QPointer<TfrmDataFlow> fForm;
    std::unique_ptr<TMBRegsContainer> fContainer;
    TOpenDialog* fOpenDialog = nullptr;
    TSaveDialog* fSaveDialog = nullptr;
    int fModalResult = 1;
    bool fWriting = false;
    bool fFinished = false;
};

// Device to database or file: reads every register of the table, then hands the data on.
class TDataFromDev : public TDataFlow
{
    Q_OBJECT
public:
    explicit TDataFromDev(QObject* AOwner = nullptr);
    void Init(TFDConnection* DBCon, TMBClient* MBClient, TMBTypeInfo* MBTypeInfo) override;
    // The transfer at once, without waiting for the window.
    void ProcessAllRegs();

protected:
    void AfterShow(QObject* Sender) override;
    void OnReadAllRegs(TMBLetter* Letter) override;
    // Called once all registers were read with normal replies.
    virtual void SaveData() = 0;

private:
    void ReadingDone();
    bool fLock = false;
    bool fDoneWhileLocked = false;
};

// Device to the register database: the bytes of every register under its name in DataCol.
class TDevToDB : public TDataFromDev
{
    Q_OBJECT
public:
    explicit TDevToDB(QObject* AOwner = nullptr) : TDataFromDev(AOwner) {}

protected:
    void SaveData() override;
};

// Device to a settings file and/or the data list.
class TUstToFile : public TDataFromDev
{
    Q_OBJECT
public:
    explicit TUstToFile(QObject* AOwner = nullptr) : TDataFromDev(AOwner) {}
    TNotifyEvent OnCompleteReadEvent;
    bool DoSaveToFile() const override { return true; }
    // "$" and the bytes as upper-case hex pairs, the last byte first.
    virtual QString DataArrayToStr(const TBytes& Data) const;

protected:
    void SaveData() override;
};

// Settings file or data list to the device.
class TFileToDev : public TDataFlow
{
    Q_OBJECT
public:
    explicit TFileToDev(QObject* AOwner = nullptr) : TDataFlow(AOwner) {}
    bool CheckCPUVersion = true;

    void Init(TFDConnection* DBCon, TMBClient* MBClient, TMBTypeInfo* MBTypeInfo) override;
    // Option bit 1: DataAr from the "$" hex Value (bit 4 set: pairs in text order, else last first);
    // bit 2: the register's bytes from DataAr.
    virtual void GetOrSetRegData(TMBReg* Reg, const QString& Value, TBytes& DataAr, int Option);
    static void GetOrSetRegDataProc(TMBReg* Reg, const QString& Value, TBytes& DataAr, int Option);
    // Whether the file's device line fits this device (asks about another CPU version).
    virtual bool CheckDevInfoStr(const QString& Line);
    // "$" and exactly two hex digits per byte of the register; a model whose files may hold other forms
    // of a value widens it (and parses them in GetOrSetRegData).
    virtual bool ValidValueFor(const TMBReg* Reg, const QString& Value) const;

protected:
    void AfterShow(QObject* Sender) override;
    void OnWriteReg(TMBLetter* Letter, TMBReg* Reg) override;

private:
    QStringList SourceLines() const;
    bool Run();
};

// Database to device: the stored bytes of DataCol written to every register.
class TDBToDev : public TDataFlow
{
    Q_OBJECT
public:
    explicit TDBToDev(QObject* AOwner = nullptr) : TDataFlow(AOwner) {}

protected:
    void AfterShow(QObject* Sender) override;
    void OnWriteReg(TMBLetter* Letter, TMBReg* Reg) override;
};
