#pragma once

// The information page of a KV61-RK5: the relay's software version and serial number, its station and
// feeder, and its type code decoded into rows by the rules the model keeps per language. It fills itself
// after each full read of the device object's identity registers and then tells the device window, which
// renews its caption and status bar.

#include "ufrmKV61RK5_Page.h"

#include "Events.h"

#include <QPointer>
#include <QString>

class TDBMBRegsAutoFill;
class TGroupBox;
class TKV61RK5_Info;
class TMBLetterAutoFill;
class TPanel;
class TStrings;
class TValueListEditor;

class TKV61_RK5_frmDevInfo : public TfrmKV61RK5_Page
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV61_RK5_frmDevInfo(QObject* AOwner = nullptr);
    ~TKV61_RK5_frmDevInfo() override;

    TPanel* pnlMain;
    TGroupBox* grpSpec;
    TValueListEditor* lstSpec;
    TGroupBox* grpPOVersion;
    TValueListEditor* lstPoVer;
    TGroupBox* grpStationFider;
    TValueListEditor* lstStationFider;
    TDBMBRegsAutoFill* DBAutoFill;
    TMBLetterAutoFill* DBLetter;

    // Called after every filling of the lists, with the device object as sender.
    TNotifyEvent OnSetSpecValue() const { return fOnSetSpecValue; }
    void SetOnSetSpecValue(const TNotifyEvent& Value) { fOnSetSpecValue = Value; }

    // Keeps the device object (not owned) and starts a full read of its registers.
    void Init(TKV61RK5_Info* Info);
    void FirstActive() override;
    void KVUpdate() override;
    bool IsChange() override { return false; }

    void OnInfoReadAllReg(QObject* Sender);
    void StationFiderChanged(QObject* Sender);
    virtual void DecodeSpecification();
    // The rows of Editor from the rules Specs for the code SpecValue of the device DevName.
    static void DecodeSpecList(const TStrings& Specs, TValueListEditor* Editor, const QString& SpecValue,
                               const QString& DevName);
    void FrameResize(QObject* Sender);
    // No cell of the three lists stays selected.
    void HideSelection();

protected:
    // The list sizes of a page variant: group width, list width and the two column widths.
    void SetListWidths(int GroupWidth, int ListWidth, int KeyWidth, int ValueWidth);

    QPointer<TKV61RK5_Info> fInfo;

private:
    TGroupBox* AddGroup(const char* Name, const QString& Caption, int Top, int Height, TValueListEditor*& List,
                        const char* ListName);
    // Row Row of List: the register's caption as key, its value under that key.
    void SetInfoRow(TValueListEditor* List, int Row, int Kind);

    TNotifyEvent fOnSetSpecValue;
    TNotifyEvent fReadAllHandler;
};
