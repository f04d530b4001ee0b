#pragma once

// A list of named pages with one page visible beside it. Leaving a page with unsaved changes asks
// whether to save them; the list also copies a whole setting group across all its protection-function
// pages. It does not own its pages.

#include "uFrmPage.h"

#include <QList>
#include <QPointer>

class TListBox;
class TfrmSettingsChanel;

class TfrmLstPage : public TfrmPage
{
    Q_OBJECT
public:
    explicit TfrmLstPage(QObject* AOwner = nullptr);

    TListBox* lst;
    TNotifyEvent OnAfterItemChange;

    // -1 and nothing added without a page.
    int AddItem(const QString& Caption, TfrmPage* frm);
    int Count() const { return int(fPages.size()); }
    int SelectIndex() const;
    // Values outside the list are ignored.
    void SetSelectIndex(int Value);
    TfrmPage* SelectItem() const { return GetPage(SelectIndex()); }
    void SetSelectItem(TfrmPage* Value);
    // nullptr outside the list.
    TfrmPage* GetPage(int Index) const;

    // ItemIndex is the item being left; a refusal keeps it selected.
    virtual void ItemChanging(TfrmLstPage* Sender, int ItemIndex, bool& AllowChange);
    virtual void ItemChange(TfrmLstPage* Sender, int ItemIndex);
    // Empties the list; the pages stay.
    virtual void ClearAll();

    void SetPageIndex(int Value) override;
    void KVUpdate() override;
    void KVAccess(bool Value) override;
    bool IsChange() override;
    void SaveChange() override;
    void KVActive() override;
    void KVDeActive() override;

    // Reads group FromGroupNumber (from 1) of every protection function.
    void OnBeforCopy(TfrmSettingsChanel* Sender, int FromGroupNumber);
    // Copies group FromGroupNumber into ToGroupNumber of every protection function; a number above the
    // sender's groups means every other group.
    void OnGroupDataCopy(TfrmSettingsChanel* Sender, int FromGroupNumber, int ToGroupNumber);

private:
    void SetPage(int Index, TfrmPage* Value);
    void RunSelection();
    // Every module of the source group read completely and normally in its last read.
    bool SourceGroupRead(const QList<TfrmSettingsChanel*>& Channels, int FromGroupNumber) const;
    void CopyGroup(const QList<TfrmSettingsChanel*>& Channels, int FromGroupNumber, int ToGroupNumber);

    QList<QPointer<TfrmPage>> fPages;
    int fSelectBefore = -1;
};
