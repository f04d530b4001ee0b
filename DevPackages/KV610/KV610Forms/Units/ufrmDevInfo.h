#pragma once

// The first page of a KV610-pattern device window: the firmware versions of the relay's boards, the
// device version and the order code decoded into readable options.

#include "Events.h"
#include "uFrmPage.h"
#include "uKV610_FormStorage.h"

#include <QPointer>

class TDBMBRegsAutoFill;
class TDevCodeInfo;
class TGroupBox;
class TKV610_RootInfo;
class TLabel;
class TMBLetter;
class TMBLetterAutoFill;
class TPanel;
class TStringGrid;

class TfrmDevInfo : public TfrmPage
{
    Q_OBJECT
public:
    explicit TfrmDevInfo(QObject* AOwner = nullptr);
    ~TfrmDevInfo() override;

    TPanel* pnlMain;
    TLabel* lblDevVersion;
    TGroupBox* grpSpec;
    TStringGrid* lstSpec; // key | value
    TGroupBox* grpPOVersion;
    TStringGrid* lstPoVer; // key | value
    TDBMBRegsAutoFill* DBAutoFill;
    TMBLetterAutoFill* DBLetter;
    TKV610_FormStorage FrmStoreg;
    TDevCodeInfo* CodeInfo; // owned

    QString Com_Mod_Name() const { return fCom_Mod_Name; }
    // Shown at once on the board row.
    void SetCom_Mod_Name(const QString& Value);
    QString VersionMask() const { return fVersionMask; }

    void Init(TKV610_RootInfo* Info);
    void FirstActive() override;
    void KVUpdate() override;
    bool IsChange() override { return false; }

    // Listener of the device object's complete reads.
    void OnInfoReadAllReg(QObject* Sender);
    // After each complete read of the board versions; raises "<register> value parse error" for a value
    // that is no pair "a|b".
    void DBLetterReadAllRegs(TMBLetter* Sender);
    void InitComCaptions();
    // The board check has its answer: rows 7 and 8 take its keys and values.
    void ComBoardDetected();
    // A row by number, or by key (added when absent).
    void SetValueIntoVersionTable(const QString& KeyOrNum, const QString& Value);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QString RegCaption(const QString& Name) const;
    QString RegVersionText(const QString& Name) const;
    void SetComRows();
    void SplitBoardVersions(const QString& RegName, int FirstRow);
    static void EnsureRows(TStringGrid* Grid, int Count);

    QPointer<TKV610_RootInfo> fInfo;
    QString fVersionMask;
    QString fCom_Mod_Name;
    TNotifyEvent fListener;
};
