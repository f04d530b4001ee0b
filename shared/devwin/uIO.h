#pragma once

#include "Forms.h"

#include <QList>
#include <QString>
#include <QVector>
#include <functional>

class QListView;
class QStandardItemModel;
class TDBMBRegsAutoFill;
class TFDConnection;
class TKVRegImage;
class TMBClient;
class TMBLetter;
class TMBLetterAutoFill;
class TMBTypeInfo;
class TStringList;
class TLabel;

// One line of an assignment list: its text and whether it is active.
struct TIOValue
{
    QString Srt;
    bool Enable = false;
};

// The assignment registers of every channel and the lines the device package makes of them.
class TdmIODestonation : public TDataModule
{
    Q_OBJECT
public:
    explicit TdmIODestonation(QObject* AOwner = nullptr);

    QVector<QList<TIOValue>> Items;
    TDBMBRegsAutoFill* IOAutoFill = nullptr;
    TMBLetterAutoFill* IOLetter = nullptr;

    void Init(int IOCount);
    // Empties every list and reads the assignment registers again.
    void KVUpdate();
};

// One channel column: the state lamp, the channel's name and its assignment list (active lines bold,
// the others italic, the focused one framed in red).
class TIOListBox : public TFrame
{
    Q_OBJECT
public:
    explicit TIOListBox(QObject* AOwner = nullptr);

    TKVRegImage* RegImg = nullptr;
    TLabel* lbl = nullptr;
    QListView* lst = nullptr;

    void Init(const QString& IOName, int IOIndex);
    int IOIndex() const { return fIOIndex; }
    // Shows the channel's lines.
    void SetItems(const QList<TIOValue>& Items);

private:
    QStandardItemModel* fModel = nullptr;
    int fIOIndex = 0;
};

using TIOAllRegsReadProc = std::function<void(TdmIODestonation* IODest, TMBLetter* Letter)>;

// The input/output assignment window: one column per channel, each with its state lamp (bit i of the
// status register) and the list of what is assigned to it.
class TfrmIO : public TForm
{
    Q_OBJECT
public:
    explicit TfrmIO(QObject* AOwner = nullptr);

    QList<TIOListBox*> IOListBoxes;
    TdmIODestonation* IODestonation = nullptr;
    TDBMBRegsAutoFill* DIStatusAutoFill = nullptr;
    TMBLetterAutoFill* DIStatusLetter = nullptr;

    void Init(TMBClient* Client, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon, int IOCount,
              const QString& IOName, TStringList* RegNameList, const QString& IOStatusRegName,
              const QString& ImgOnResourceName, const QString& ImgOffResourceName,
              TIOAllRegsReadProc OnAllRegsRead);
    void KVUpdate();
    void KVAutoUpdate();
    // Client width divided among the columns; the first (width mod count) get one pixel more.
    static QList<int> ColumnWidths(int ClientWidth, int Count);
    void DivideColumns();
    // Every list shows its channel's lines.
    void AssignmentsRead(TMBLetter* Letter);

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TIOAllRegsReadProc fOnAllRegsRead;
};
