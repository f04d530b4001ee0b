#include "ufrmSettingsChanel.h"

#include "ComCtrls.h"
#include "Exception.h"
#include "ExceptionGuard.h"
#include "MessageBoxService.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "TMBClient.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uBasicLib.h"
#include "uDBAutoFill.h"
#include "uDM.h"
#include "uKVLib.h"
#include "uKVPassword.h"
#include "uLanguage.h"
#include "uMBLetters.h"
#include "ufrmSettingsPage.h"

#include <QPointer>
#include <QSet>
#include <QTimer>

TfrmSettingsChanel::TfrmSettingsChanel(QObject* AOwner) : TfrmPageControl(AOwner)
{
    // The tabs are stages bound on activation, not pages loaded by the page control's timer.
    tmrLoad->stop();
}

TfrmSettingsChanel::~TfrmSettingsChanel()
{
    for (QMap<int, Tdm*>& group : DictionaryList)
        qDeleteAll(group);
    DictionaryList.clear();
}

// Runs for every register mask of every group and stage: the numbers are only written when the mask
// has their place.
QString TfrmSettingsChanel::ExpandRegMask(const QString& Mask, int GroupIndex, int StageIndex)
{
    QString name = Mask;
    if (name.contains(QLatin1Char('!')))
        name.replace(QLatin1Char('!'), QString::number(GroupIndex + 1).rightJustified(2, QLatin1Char('0')));
    if (name.contains(QLatin1Char('%'))) name.replace(QLatin1Char('%'), QString::number(StageIndex + 1));
    return name;
}

Tdm* TfrmSettingsChanel::DMOf(int GroupIndex, int StageIndex) const
{
    if (GroupIndex < 0 || GroupIndex >= DictionaryList.size()) return nullptr;
    return DictionaryList[GroupIndex].value(StageIndex, nullptr);
}

int TfrmSettingsChanel::StageCount(int GroupNumber) const
{
    if (GroupNumber < 1 || GroupNumber > DictionaryList.size()) return 0;
    return int(DictionaryList[GroupNumber - 1].size());
}

void TfrmSettingsChanel::Init(TMBClient* MBClient, TMBTypeInfo* MBTypeInfo, TFDConnection* DBCon,
                              int GroupCount, int ChanelCount, const QString& ChanelMask,
                              TKVPassword* KVPassword)
{
    fKVPassword = KVPassword;
    for (int i = 0; i < ChanelCount; ++i) {
        auto* sheet = new TTabSheet(this);
        sheet->SetName(QStringLiteral("Sheet_%1").arg(i));
        sheet->SetPageControl(pgc);
        QString caption = ChanelMask;
        sheet->SetCaption(caption.replace(QLatin1Char('!'), QString::number(i + 1)));
    }
    if (!pgc->ActivePage() && pgc->PageCount() > 0) pgc->SetActivePageIndex(0);
    for (QMap<int, Tdm*>& group : DictionaryList)
        qDeleteAll(group);
    DictionaryList.clear();
    for (int g = 0; g < GroupCount; ++g) {
        DictionaryList.append(QMap<int, Tdm*>());
        for (int k = 0; k < ChanelCount; ++k) {
            auto* dm = new Tdm(this);
            dm->SetName(QStringLiteral("DM_%1_%2").arg(g).arg(k));
            dm->Init(MBClient, MBTypeInfo, DBCon);
            dm->GroupIndex = g;
            dm->IndexInList = k;
            dm->DBAutoFill->SetChanelID(k);
            DictionaryList[g].insert(k, dm);
            InitDMInfo(dm);
        }
    }
}

void TfrmSettingsChanel::InitDMInfo(Tdm* DM)
{
    TStringList* names = DM->DBAutoFill->RegNameList();
    names->Clear();
    for (const QString& mask : ChanelRegMaskAr())
        names->Add(ExpandRegMask(mask, DM->GroupIndex, DM->IndexInList));
}

void TfrmSettingsChanel::FirstActive()
{
    for (const QMap<int, Tdm*>& group : std::as_const(DictionaryList))
        for (Tdm* dm : group)
            FillModule(dm);
    fModulesFilled = true;
    SetPageParentDM();
}

// A model that lacks one register of a stage still fills the others: the fill stops at the first name
// the database does not have, so after such a stop the names are filled one by one, skipping the missing.
void TfrmSettingsChanel::FillModule(Tdm* DM)
{
    try {
        DM->DBAutoFill->FillRegs();
        return;
    } catch (const Exception&) {
    }
    TStringList* names = DM->DBAutoFill->RegNameList();
    const QStringList all = names->ToStringList();
    for (const QString& name : all) {
        names->Clear();
        names->Add(name);
        try {
            DM->DBAutoFill->FillRegs();
        } catch (const Exception&) {
        }
    }
    names->Clear();
    for (const QString& name : all)
        names->Add(name);
}

void TfrmSettingsChanel::SetfrmPage(TfrmPage* Value)
{
    fFrmPage = Value;
    if (auto* page = qobject_cast<TfrmSettingsPage*>(Value))
        page->btnCopy->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { btnCopyClick(); }); }));
    SetPageParentDM();
}

void TfrmSettingsChanel::SetPageIndex(int Value)
{
    TfrmPageControl::SetPageIndex(Value);
    SetPageParentDM();
}

void TfrmSettingsChanel::PgcChange(QObject* Sender)
{
    SetPageParentDM();
    TfrmPageControl::PgcChange(Sender);
}

void TfrmSettingsChanel::KVAccess(bool Value)
{
    TfrmPageControl::KVAccess(Value);
    if (fFrmPage) fFrmPage->KVAccess(Value);
}

void TfrmSettingsChanel::SetPageParentDM()
{
    if (PageIndex() < 0) return;
    if (auto* page = qobject_cast<TfrmSettingsPage*>(fFrmPage.data()))
        page->FillCopySelectInfo(GroupCount(), StageCount(PageIndex() + 1));
    // A stage's module is bound once the first activation has filled it: its editors are made from
    // its registers.
    if (!fFrmPage || !pgc->ActivePage() || !fModulesFilled) return;
    fFrmPage->SetParent(pgc->ActivePage());
    fFrmPage->SetAlign(alClient);
    fFrmPage->SetVisible(true);
    fFrmPage->SetDM(DMOf(PageIndex(), pgc->ActivePageIndex()));
    pgc->update();
}

QString TfrmSettingsChanel::MsgText(const QString& Name) const
{
    if (!KVLib || !KVLib->Lang()) return QStringLiteral("Error");
    return KVLib->Lang()->LangReadStr(QStringLiteral("KV610Forms"), QStringLiteral("ChnlFrame"),
                                      QStringLiteral("Msg"), Name, QStringLiteral("Error"));
}

void TfrmSettingsChanel::btnCopyClick()
{
    if (!fKVPassword) throw Exception(QStringLiteral("KVPasword not assigned"));
    if (fCopyWaiting) return;
    if (OnBeforCopy) {
        auto* page = qobject_cast<TfrmSettingsPage*>(fFrmPage.data());
        if (page && page->rbCopyGroup->Checked()) OnBeforCopy(this, PageIndex() + 1);
        WaitPendingThenCopy();
        return;
    }
    CopyAfterWait();
}

// The reads just started must be answered before their values are copied. The wait is a chain of
// short timers tied to this channel: a channel closed meanwhile simply never copies.
void TfrmSettingsChanel::WaitPendingThenCopy()
{
    Tdm* dm = fFrmPage ? fFrmPage->DM() : nullptr;
    TMBClient* client = dm ? dm->DBLetter->Client() : nullptr;
    if (client && client->CountPendingTransactions() > 0) {
        fCopyWaiting = true;
        QTimer::singleShot(5, this, GuardedSlot([self = QPointer<TfrmSettingsChanel>(this)] {
                               if (self) self->WaitPendingThenCopy();
                           }));
        return;
    }
    fCopyWaiting = false;
    CopyAfterWait();
}

void TfrmSettingsChanel::CopyAfterWait()
{
    if (MessageBox(MsgText(QStringLiteral("CopySettings")), MsgText(QStringLiteral("Confirm")),
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    QPointer<TfrmSettingsChanel> self(this);
    if (!Access() && !(fKVPassword && fKVPassword->EnterPassword())) return;
    if (!self) return;
    if (!TBasicLib::KVChangeConfirm(ActivePageControl(), QString())) return;
    auto* page = qobject_cast<TfrmSettingsPage*>(fFrmPage.data());
    if (!self || !page) return;
    const int g = page->cbbCopyGroup->ItemIndex();
    const int c = page->cbbCopyChanel->ItemIndex();
    if (page->rbCopyGroup->Checked()) {
        if (OnGroupDataCopy) OnGroupDataCopy(this, PageIndex() + 1, g + 1);
    } else if (page->DM()) {
        CopyChanelToChanel(page->DM(), g + 1, c + 1);
    }
}

void TfrmSettingsChanel::CopyChanelToChanel(Tdm* FromDM, int ToGroupNumber, int ToChanelNumber)
{
    if (!FromDM) return;
    const int groups = GroupCount();
    QList<int> targetGroups;
    if (ToGroupNumber >= 1 && ToGroupNumber <= groups)
        targetGroups.append(ToGroupNumber);
    else if (ToGroupNumber > groups)
        for (int g = 1; g <= groups; ++g)
            targetGroups.append(g);
    QStringList skipped;
    for (int g : targetGroups) {
        const int stages = StageCount(g);
        QList<int> targetStages;
        if (ToChanelNumber >= 1 && ToChanelNumber <= stages)
            targetStages.append(ToChanelNumber);
        else if (ToChanelNumber > stages)
            for (int k = 1; k <= stages; ++k)
                targetStages.append(k);
        for (int k : targetStages) {
            Tdm* to = DMOf(g - 1, k - 1);
            if (!to || to == FromDM) continue;
            QStringList skippedHere;
            QSet<QString> copied;
            try {
                copied = CopyToDM(FromDM, to, skippedHere);
            } catch (...) {
                throw Exception(QStringLiteral("DM copy data error"));
            }
            if (skippedHere.isEmpty()) {
                to->DBLetter->WriteAllRegs();
            } else if (const auto regs = to->DBLetter->Regs()->RegList()) {
                // Only what was copied: a register not copied may hold values never read from the relay.
                for (TMBReg* reg : *regs)
                    if (copied.contains(reg->Name().toUpper())) to->DBLetter->WriteReg(reg, 0, reg->DataAr());
            }
            for (const QString& name : skippedHere)
                if (!skipped.contains(name)) skipped.append(name);
        }
    }
    if (!skipped.isEmpty())
        MessageBox(skipped.join(QStringLiteral(", ")), MsgText(QStringLiteral("Attention")),
                   MB_OK | MB_ICONWARNING);
}

// Register by register through the masks, so a register one module lacks never shifts the others.
QSet<QString> TfrmSettingsChanel::CopyToDM(Tdm* FromDM, Tdm* ToDM, QStringList& Skipped)
{
    QSet<QString> done;
    for (const QString& mask : ChanelRegMaskAr()) {
        const QString fromName = ExpandRegMask(mask, FromDM->GroupIndex, FromDM->IndexInList);
        const QString toName = ExpandRegMask(mask, ToDM->GroupIndex, ToDM->IndexInList);
        TMBReg* from = FromDM->DBLetter->Regs()->GetItemByName(fromName);
        TMBReg* to = ToDM->DBLetter->Regs()->GetItemByName(toName);
        if (!from || !to || from->CountInByte() != to->CountInByte()) {
            Skipped.append(!from ? fromName : toName);
            continue;
        }
        // Bit masks of one register name the same register.
        if (done.contains(to->Name().toUpper())) continue;
        done.insert(to->Name().toUpper());
        to->SetDataAr(from->DataAr());
        to->DataToValue();
    }
    return done;
}
