#pragma once

// One protection function's settings: a tab per stage and a register data module per (setting group,
// stage). The function's one settings page moves onto the active stage tab and is bound to the module of
// the current group and stage. The channel also copies a stage or a whole group to other stages and
// groups.

#include "uFrmPageControl.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <functional>

class TFDConnection;
class TKVPassword;
class TMBClient;
class TMBTypeInfo;
class TfrmSettingsChanel;
class Tdm;

using TOnGroupDataCopy =
    std::function<void(TfrmSettingsChanel* Sender, int FromGroupNumber, int ToGroupNumber)>;
using TOnBeforCopy = std::function<void(TfrmSettingsChanel* Sender, int FromGroupNumber)>;

class TfrmSettingsChanel : public TfrmPageControl
{
    Q_OBJECT
public:
    explicit TfrmSettingsChanel(QObject* AOwner = nullptr);
    ~TfrmSettingsChanel() override;

    TOnGroupDataCopy OnGroupDataCopy;
    TOnBeforCopy OnBeforCopy;
    // Entry g-1 is setting group g; key k-1 in it the module of stage k. The modules are owned.
    QList<QMap<int, Tdm*>> DictionaryList;

    TfrmPage* frmPage() const { return fFrmPage; }
    void SetfrmPage(TfrmPage* Value);
    // The module of (group, stage), both from 0; nullptr outside.
    Tdm* DMOf(int GroupIndex, int StageIndex) const;
    int GroupCount() const { return int(DictionaryList.size()); }
    // Stages of GroupNumber (from 1); 0 outside.
    int StageCount(int GroupNumber) const;

    // "!" becomes the group number with two digits, then "%" the stage number (both from 0 given).
    static QString ExpandRegMask(const QString& Mask, int GroupIndex, int StageIndex);

    void SetPageIndex(int Value) override;
    void FirstActive() override;
    void KVAccess(bool Value) override;
    virtual void InitDMInfo(Tdm* DM);
    virtual QStringList ChanelRegMaskAr() { return {}; }
    virtual void Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon, int GroupCount,
                      int ChanelCount, const QString& ChanelMask, TKVPassword* KVPassword);

    // Copies FromDM to stage ToChanelNumber of group ToGroupNumber (from 1; one above the last means all)
    // register by register through the masks, and writes each target. Registers one side lacks, or of
    // another length, are skipped and named in one warning afterwards.
    void CopyChanelToChanel(Tdm* FromDM, int ToGroupNumber, int ToChanelNumber);
    // The page's "Копировать".
    void btnCopyClick();

protected:
    void PgcChange(QObject* Sender) override;

private:
    void SetPageParentDM();
    void FillModule(Tdm* DM);
    void WaitPendingThenCopy();
    void CopyAfterWait();
    // The upper-case names of the target's registers copied.
    QSet<QString> CopyToDM(Tdm* FromDM, Tdm* ToDM, QStringList& Skipped);
    QString MsgText(const QString& Name) const;

    QPointer<TfrmPage> fFrmPage;
    QPointer<TKVPassword> fKVPassword;
    // FirstActive has filled the modules: from then on the page is bound to the shown stage's module.
    bool fModulesFilled = false;
    bool fCopyWaiting = false;
};
