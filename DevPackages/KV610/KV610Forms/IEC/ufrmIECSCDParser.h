#pragma once

// The SCD import window: the engineer picks the IED that stands for the open relay (only the maker's
// IEDs of the relay's type are offered), looks at what it sends, assigns the received signals and
// then writes the configuration into the relay or saves it. The parser fills and frees the window and
// binds its two action buttons; the model belongs to the parser.

#include "Forms.h"
#include "KV610/KV610Forms/Units/uKV610_FormStorage.h"
#include "uIECSCDParserLib.h"

#include <vector>

class IDevInfo;
class TButton;
class TCheckBox;
class TComboBox;
class TfrmParserReceive;
class TfrmParserSendGOOSE;
class TfrmParserSendMMS;
class TLabel;
class TPageControl;
class TPanel;
class TPopupMenu;
class TTabSheet;

class TfrmSCDParser : public TForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmSCDParser(QObject* AOwner = nullptr);
    ~TfrmSCDParser() override;

    TPanel* pnlTop;
    TLabel* lblIEDName;
    TComboBox* cbbIEDName;
    TCheckBox* chkDevBySerial;
    TPageControl* pgc;
    TTabSheet* tsSend;
    TPageControl* pgcSend;
    TTabSheet* tsSendGOOSE;
    TTabSheet* tsSendMMS;
    TTabSheet* tsResive;
    TPanel* pnlBottom;
    TLabel* lblFilePath;
    TPopupMenu* pmFilePath;
    TButton* btnSaveToBinFile;
    TButton* btnOk;
    TButton* btnCancel;
    TfrmParserSendGOOSE* frmSendGOOSE;
    TfrmParserSendMMS* frmSendMMS;
    TfrmParserReceive* frmReceive;

    IDevInfo* Info() const { return fInfo; }
    // The device, and the window's placement kept in its settings store.
    void SetInfo(IDevInfo* Info);
    void ToMuzle(const std::vector<TSubNetwork>* SubNetworks, TIEDList* IEDList, TCSDTypeList* DataTypeList,
                 const QString& FilePath);
    // The first item of the chosen IED; nullptr without a choice.
    TIEDItem* SelectedIEDItem() const;
    // The page's chosen sub-network; for the MMS page the choice is checked and an empty one returned.
    TSubNetwork SelectedSubNetwork(TSubNetworkSource Source) const;

    void cbbIEDNameChange();
    void chkDevBySerialClick();
    // Copies the file path to the clipboard.
    void CopyFilePath();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    TTabSheet* NewSheet(TPageControl* Control, const QString& Name, const QString& Caption);
    TButton* NewButton(TWinControl* Parent, const QString& Name, const QString& Caption, int Left, int Width);
    void RestorePlacement();
    void StorePlacement();
    QStringList OfferedIEDNames() const;

    const std::vector<TSubNetwork>* fSubNetworks = nullptr;
    TIEDList* fIEDList = nullptr;
    TCSDTypeList* fDataTypeList = nullptr;
    QString fFilePath;
    IDevInfo* fInfo = nullptr;
    TKV610_FormStorage fStorage;
    int fQuiet = 0;
};
