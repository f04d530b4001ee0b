#pragma once

// A function table: a list of functions or items on the left and, beside it, the function page with the
// selected item's register-bound editors in group boxes. Every item is a register data module whose
// register names, groups and group captions the builders below make from compact descriptions.
// "Откл. все" switches every item of the table off with one apply command.

#include "uLstFrame.h"

#include "DynArrays.h"

#include <QPointer>

class TButton;
class TKVPassword;
class TPanel;
class TfrmFunctionPage;

class TfrmFunctionLst : public TlstFrame
{
    Q_OBJECT
public:
    explicit TfrmFunctionLst(QObject* AOwner = nullptr);
    ~TfrmFunctionLst() override;

    TPanel* pnlBtn;
    TButton* btnOffAll;

    int ChanelID = 0; // the channel the table belongs to; every item's channel number
    TKVPassword* KVPassword = nullptr; // not owned

    // Out of line: the page's class is only declared here.
    TfrmFunctionPage* frmFunctionPage() const;
    // The table owns the page and shows it right of the list.
    void SetfrmKLPage(TfrmFunctionPage* Value);

    void ItemChange(TlstFrame* Sender, int ItemIndex) override;
    // Every item's registers to their minimum and written, the page refreshed, then one apply command.
    virtual void OffAll();
    virtual void pnlMainDemention();
    void btnOffAllClick();

    // Count ranges of Step indexes from Start: the first index in the low, the last in the high 16 bits.
    static TIntegerDynArray MakeBoundsArray(int Start, int Step, int Count);
    // Count copies of Mask, the first MaskChar of copy k replaced by Start + k.
    static TStringDynArray MakeSymbolArray(const QString& Mask, int Start, int Count, QChar MaskChar);

    // --- builders of items (ufrmFunctionLst_Builders.cpp) ---
    void AddRegGroups(const QStringList& RegNames, const TIntegerDynArray& Bounds, const QString& ItemCaption,
                      const QStringList& ItemTitles, const QStringList& ItemNames, const QStringList& AddFirstRegs,
                      bool AutoGenCaption, bool AllRegsFirst, int DigitCount, int MaskOption, int ChanelIDigits,
                      bool ExpandBounds);
    void AddRegGroupsByMask(const QStringList& RegNameMasks, const TIntegerDynArray& Bounds,
                            const QString& ItemCaption, const QString& ItemTitle, bool AddAllFirst);
    void AddRegGroupsInBatch(const QStringList& RegNames, const TIntegerDynArray& Bounds,
                             const QStringList& ItemTitles, const QStringList& ItemNames, int DigitCount,
                             int MaskOption, int ChanelIDigits);
    void AddRegGroupsFast(const QStringList& RegNames, const QList<TIntegerDynArray>& IndexGroups,
                          const QString& ItemCaption, const QStringList& GroupNames, const QString& ChanelIDMask,
                          bool AppendGroupName);

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void AddRegGroupsPerTitle(const QStringList& RegNames, const TIntegerDynArray& Bounds, const QString& ItemCaption,
                              const QStringList& ItemTitles, const QStringList& ItemNames,
                              const QStringList& AddFirstRegs, const QString& ChanelFormat);
    void PlaceButtons();

    QPointer<TfrmFunctionPage> fPage;
};

// Mask with the number fields after its counter replaced: "KL%_Func|1|32" with 3 and 8 gives
// "KL%_Func|3|8"; a mask without "%" comes back unchanged, a digits field stays.
QString ApplyBoundsToMask(const QString& Mask, int Lo, int Hi);
// A negative entry -x after an entry p stands for p+1 .. x; any other entry for its absolute value.
TIntegerDynArray ExpandIntArray(const TIntegerDynArray& Source);
