#pragma once

// The device window's information page: who the device is (name, type code, serial number, station,
// feeder) and the software versions of its boards, with a button that copies all of it as text.

#include "Forms.h"

#include <QPointer>
#include <QString>
#include <array>

class QTimer;
class TButton;
class TGroupBox;
class TLabel;
class TLabeledEdit;
class TPanel;
class TStringGrid;

namespace KV61RT {

class TCluster;
class TKV61RT_Dev;
class TKV61RT_Dev_Map;

// The identity edits "lbe" + name, in their order.
enum TDevInfoSpecType
{
    stDev,
    stSpec,
    stSerial,
    stStation,
    stLink,
};
// Grid rows 0-6.
enum TDevInfoSBType
{
    sbSoftCPU,
    sbBootCPU,
    sbSoftPP,
    sbSoftAI,
    sbBootAI,
    sbSoftCOM,
    sbBootCOM,
};
// Grid rows 7-14.
enum TDevInfoDRType
{
    drSoftDI1,
    drSoftDI2,
    drSoftDI3,
    drSoftDI4,
    drSoftRL1,
    drSoftRL2,
    drSoftRL3,
    drSoftRL4,
};

// Names without their prefix: language keys and control names.
extern const std::array<const char*, 5> TDevInfoSpecTypeNames;
extern const std::array<const char*, 7> TDevInfoSBTypeNames;
extern const std::array<const char*, 8> TDevInfoDRTypeNames;
// The version registers of the rows ("_C" is appended when read).
extern const std::array<const char*, 7> TDevInfoSBTypeKeys;
extern const std::array<const char*, 8> TDevInfoDRTypeKeys;

class TKV61RT_HWSysInfo : public TFrame
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKV61RT_HWSysInfo(QObject* AOwner = nullptr);

    void Init(TKV61RT_Dev* Dev);
    // SpecCapsOnly: the identity edits only.
    void UpdateInfo(bool SpecCapsOnly);
    void LoadCaptions(bool SpecCapsOnly);
    // The display text of the version register Key (+ "_C" when AddC); empty without it.
    QString GetVerStr(const QString& Key, bool AddC) const;
    // Copies the identity and the versions to the clipboard, one "caption<TAB>value" line each.
    void CopyDevInfo();

    int CopyMsgDelay = 1500;
    TLabeledEdit* SpecEdit(TDevInfoSpecType T) const { return fSpecEdits[T]; }
    // Hides the copy message after CopyMsgDelay.
    QTimer* HideTimer() const { return fHideTimer; }

    TGroupBox* gbxInfoSpec = nullptr;
    TLabeledEdit* lbeDev = nullptr;
    TLabeledEdit* lbeSpec = nullptr;
    TLabeledEdit* lbeSerial = nullptr;
    TLabeledEdit* lbeStation = nullptr;
    TLabeledEdit* lbeLink = nullptr;
    TGroupBox* gbxInfoVer = nullptr;
    TStringGrid* stgInfoVer = nullptr;
    TPanel* pnlBottom = nullptr;
    TLabel* lblCopyMsg = nullptr;
    TButton* btnCopy = nullptr;

private:
    void btnCopyClick(QObject* Sender);
    void SetVersionRow(int Row, const char* Name, const char* Key);

    QPointer<TKV61RT_Dev> fDev;
    QPointer<TKV61RT_Dev_Map> fMap;
    QPointer<TCluster> Root;
    std::array<TLabeledEdit*, 5> fSpecEdits{};
    QTimer* fHideTimer = nullptr;
};

} // namespace KV61RT
