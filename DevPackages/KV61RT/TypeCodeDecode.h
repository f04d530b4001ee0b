#pragma once

// The type code of a relay decoded position by position into its ordering options, after the
// decoding table "DevInfoSpec\Spec.Ru" of the model (INI text: [CodeNames] captions the positions, 0 being
// the whole code; [RowHeights] gives row heights; [Code<key>] the meaning of each character at a
// position). Those who maintain the model can edit the table here through hidden commands.

#include "KV61RT/Forms/Pages/Basic.h"
#include "uKVDevInfo.h"

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TGroupBox;
class TMemIniFile;
class TMenuItem;
class TPopupMenu;
class TStringGrid;
class TStringList;

namespace KV61RT {

class TKV61RT_Dev;
class TKV61RT_Dev_Map;

// One decoded row: the CodeNames key as written, its caption and the text for the code's character.
struct TSpecDecodedRow
{
    QString Key;
    QString Caption;
    QString Text;
    int Height = 0; // from [RowHeights]; 0 the default
};

// Decodes Code with the table. A key that is no number counts as position 0 (the whole code); one below 0
// or past the code gives an empty text; a character its section does not decode gives Undecoded(c).
QList<TSpecDecodedRow> DecodeSpecTable(const TMemIniFile& Table, const QString& Code,
                                       const std::function<QString(QChar)>& Undecoded);

class TfrmKV61RT_SpecDecode : public TfrmKV61RT_Page, public ISecretCommands
{
    Q_OBJECT
    Q_INTERFACES(ISecretCommands)
public:
    Q_INVOKABLE explicit TfrmKV61RT_SpecDecode(QObject* AOwner = nullptr);
    // Stores the table and the layout when something in them was changed.
    ~TfrmKV61RT_SpecDecode() override;

    using TSpecChangeEvent = std::function<void(QObject* DevInfo)>;
    void Init(TKV61RT_Dev* Dev, const TSpecChangeEvent& OnChangeSpecEvent);
    void ShowSecretCommands(bool AVisible) override;

    void DecodeTypeCode();
    void SetSpecValue();
    void CopySpecList();
    void DivideByDefault();
    // Opens the clicked cell in the list editor; true when the edit was accepted.
    bool EditCell();
    void SaveGridCell(int Col, int Row, bool SaveNow, const QString& Text);
    void SaveGridCells();

    int RowCountDecoded() const { return fRowCount; }
    QPoint ClickedCell{-1, -1};

    TGroupBox* gbxSpec = nullptr;
    TStringGrid* lstSpec = nullptr;
    TPopupMenu* pmSpec = nullptr;
    TMenuItem* mnuCopySpecList = nullptr;
    TMenuItem* mnuDivideByDefault = nullptr;
    TMenuItem* mnuSetSpecValue = nullptr;
    TMenuItem* mnuEnableSizing = nullptr;
    TMenuItem* mnuSizingColumns = nullptr;
    TMenuItem* mnuSizingRows = nullptr;
    TMenuItem* mnuEditCell = nullptr;
    TMenuItem* mnuSaveGridCells = nullptr;

private:
    void InitSpecList();
    void AddSpecKeyValue(const TSpecDecodedRow& Row);
    void StoreTable();
    QString LayoutWidths() const;
    void PopupOpened(QObject* Sender);
    TMenuItem* AddItem(TMenuItem* Parent, const QString& Name, const QString& Caption,
                       void (*Handler)(TfrmKV61RT_SpecDecode*));

    QPointer<TKV61RT_Dev> fDev;
    QPointer<TKV61RT_Dev_Map> fMap;
    TSpecChangeEvent fOnChangeSpecEvent;
    std::unique_ptr<TStringList> SpecList;
    std::unique_ptr<TMemIniFile> SpecIniFile;
    int fRowCount = 0;
    std::vector<quint32> fKeyValues;
    // What the grid's layout was after decoding: closing stores the table only when it differs or a cell
    // was edited, so an untouched model database is never rewritten (nor copied to the data folder).
    QString fDecodedLayout;
    bool fCellsChanged = false;
};

} // namespace KV61RT
