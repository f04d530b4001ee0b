/*
 * Builds the tabbed window that gathers the settings for generating an ICD or IID file and
 * remembers its page and file name between uses. SetInfo shows the device's input and output
 * counts and swaps the client's emulation handlers for ones that work on the device database; the
 * next SetInfo or the destructor puts the old ones back. SetIECGenerateICD loads the generator's
 * flags into the controls, while SaveChanges stores the Ethernet values and a fixed set of flags.
 * Generation itself is left to the OnGen handler, which reports success through Generated. Both
 * hiding and closing lead to FormClose, which saves the values.
 */
#include "ufrmICDSettings.h"

#include "ComCtrls.h"
#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "FileDialogs.h"
#include "Format.h"
#include "KV610/KV610Forms/IEC/uEthernetSettings.h"
#include "KV610/KV610Forms/IEC/uIECGenerateICD.h"
#include "KV610/KV610Forms/IEC/ufrmEthernetSettings.h"
#include "KV610/KV610Forms/IEC/ufrmICDDataSet.h"
#include "KV610/KV610Forms/IEC/ufrmICDDataSetFrame.h"
#include "KV610/KV610Forms/IEC/ufrm_IID_GSE.h"
#include "KV610/KV610Forms/IEC/ufrm_IID_GSEFrame.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "MessageBoxService.h"
#include "StdCtrls.h"
#include "StdCtrlsExt.h"
#include "uKVDevInfo.h"
#include "uKVLibRoutines.h"
#include "uLanguage.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHideEvent>
#include <QDir>
#include <QFileInfo>

namespace {

// Language section shared by the captions and the count masks.
const QString cSection = QStringLiteral("DezUdivu");

// Returns exactly two masks, because FillCounts indexes 0 and 1 unchecked. A stored "a|b|c" gives
// "a" and "b", a stored "a" gives "a" and "Error", and without a database or language both are
// "Error".
QStringList CountMask(const QString& Element)
{
    QString text = QStringLiteral("Error");
    if (DB_KV610_Connected() && DB_KV610Forms->Lang)
        text = DB_KV610Forms->Lang->LangReadStr(cSection, QStringLiteral("frmICDSettings"), Element, QStringLiteral("Items"),
                                                QStringLiteral("Error"));
    QStringList parts = text.split(u'|');
    while (parts.size() < 2)
        parts << QStringLiteral("Error");
    return parts.mid(0, 2);
}

// A stored format that does not take one integer shows as it is rather than stopping the window.
QString Counted(const QString& Mask, int Value)
{
    try {
        return Format(Mask, {Value});
    } catch (const Exception&) {
        return Mask;
    }
}

} // namespace

TfrmICDSettings::TfrmICDSettings(QObject* AOwner) : TForm(AOwner)
{
    SetName(QStringLiteral("frmICDSettings"));
    SetCaption(QStringLiteral("Настройки ICD файла"));
    SetBorderStyle(bsDialog);
    SetBorderIcons(TBorderIcons(biSystemMenu));
    SetPosition(poOwnerFormCenter);
    SetClientWidth(374);
    SetClientHeight(420);

    pnlBottom = new TPanel(this);
    pnlBottom->SetName(QStringLiteral("pnlBottom"));
    pnlBottom->SetParent(this);
    pnlBottom->SetAlign(alBottom);
    pnlBottom->SetHeight(38);
    pnlBottom->SetBevelOuter(bvNone);
    pnlBottom->SetCaption(QString());
    btnGen = new TButton(this);
    btnGen->SetName(QStringLiteral("btnGen"));
    btnGen->SetParent(pnlBottom);
    btnGen->SetCaption(QStringLiteral("Генерировать"));
    btnGen->SetBounds(92, 7, 95, 25);
    btnGen->SetOnClick(TNotifyEvent([this](QObject*) { Guarded([this] { btnGenClick(); }); }));
    btnClose = new TButton(this);
    btnClose->SetName(QStringLiteral("btnClose"));
    btnClose->SetParent(pnlBottom);
    btnClose->SetCaption(QStringLiteral("Закрыть"));
    btnClose->SetBounds(193, 7, 95, 25);
    btnClose->SetCancel(true);
    btnClose->SetModalResult(mrCancel);

    pgc = new TPageControl(this);
    pgc->SetName(QStringLiteral("pgc"));
    pgc->SetParent(this);
    pgc->SetAlign(alClient);
    // The order of these four calls fixes the page indexes. RestoreRemembered applies a stored
    // index, so a sheet inserted in between would make old stored values open a different page.
    tsGeneral = NewSheet(QStringLiteral("tsGeneral"), QStringLiteral("Общие настройки"));
    tsIO = NewSheet(QStringLiteral("tsIO"), QStringLiteral("Входы/выходы"));
    tsDataSet = NewSheet(QStringLiteral("tsDataSet"), QStringLiteral("Наборы данных"));
    tsGSE = NewSheet(QStringLiteral("tsGSE"), QStringLiteral("GSE"));

    edtFileName = new TJvFilenameEdit(this);
    edtFileName->SetName(QStringLiteral("edtFileName"));
    edtFileName->SetParent(tsGeneral);
    edtFileName->SetAlign(alTop);
    edtFileName->SetDialogKind(TJvFilenameEdit::dkSave);
    edtFileName->SetDefaultExt(QStringLiteral(".icd"));
    edtFileName->SetFilter(QStringLiteral("ICD|*.icd"));
    edtFileName->SetDialogTitle(QStringLiteral("Сохранить как..."));
    edtFileName->SetText(QString());
    frmEthernetSettings = new TfrmEthernetSettings(this);
    frmEthernetSettings->SetParent(tsGeneral);
    frmEthernetSettings->SetAlign(alClient);

    // Lbl, Memo, All and Assigned are references to the window's members, so one call both builds
    // a group box and sets the pointers for it.
    const auto group = [this](const QString& Name, const QString& Caption, const QString& Label, int Top,
                              TLabel*& Lbl, TMemo*& Memo, TRadioButton*& All, const QString& AllCaption,
                              TRadioButton*& Assigned, const QString& AssignedCaption) {
        auto* g = new TGroupBox(this);
        g->SetName(Name);
        g->SetParent(tsIO);
        g->SetCaption(Caption);
        g->SetBounds(8, Top, 350, 120);
        Lbl = new TLabel(this);
        Lbl->SetParent(g);
        Lbl->SetCaption(Label);
        Lbl->SetBounds(10, 20, 200, 13);
        Memo = new TMemo(this);
        Memo->SetParent(g);
        Memo->SetReadOnly(true);
        Memo->SetBounds(10, 36, 200, 36);
        All = new TRadioButton(this);
        All->SetParent(g);
        All->SetCaption(AllCaption);
        All->SetBounds(10, 76, 200, 17);
        // Both radio buttons are hidden. They still receive their state in SetIECGenerateICD, but
        // SaveChanges does not read them.
        All->SetVisible(false);
        Assigned = new TRadioButton(this);
        Assigned->SetParent(g);
        Assigned->SetCaption(AssignedCaption);
        Assigned->SetBounds(10, 96, 200, 17);
        Assigned->SetChecked(true);
        Assigned->SetVisible(false);
        return g;
    };
    grpDI = group(QStringLiteral("grpDI"), QStringLiteral("Входы DI"), QStringLiteral("Количество входов DI в устройстве:"), 8,
                  lblDICount, mmDICount, rbAllDI, QStringLiteral("Использовать все DI"), rbAssignedDI,
                  QStringLiteral("Только DI с назначениями"));
    grpKL = group(QStringLiteral("grpKL"), QStringLiteral("Выходы KL"), QStringLiteral("Количество выходы KL в устройстве:"), 136,
                  lblKLCount, mmKLCount, rbAllKL, QStringLiteral("Использовать все KL"), rbAssignedKL,
                  QStringLiteral("Только KL с назначениями"));
    cbInputsTemplateGen = new TCheckBox(this);
    cbInputsTemplateGen->SetParent(tsIO);
    cbInputsTemplateGen->SetCaption(QStringLiteral("Вставить шаблон принимаемых сигналов"));
    cbInputsTemplateGen->SetBounds(8, 264, 300, 17);
    cbInputsTemplateGen->SetVisible(false);
    cbMeasChanelInfoGen = new TCheckBox(this);
    cbMeasChanelInfoGen->SetParent(tsIO);
    cbMeasChanelInfoGen->SetCaption(QStringLiteral("Добавить информацию о измерительных каналах"));
    cbMeasChanelInfoGen->SetBounds(8, 286, 300, 17);
    cbMeasChanelInfoGen->SetVisible(false);

    frmICDDataSet = new TfrmICDDataSet(this);
    frmICDDataSet->SetParent(tsDataSet);
    frmICDDataSet->SetAlign(alClient);
    frm_IID_GSE = new Tfrm_IID_GSE(this);
    frm_IID_GSE->SetParent(tsGSE);
    frm_IID_GSE->SetAlign(alClient);
    pgc->SetOnChange(TNotifyEvent([this](QObject*) {
        Guarded([this] {
            // The GSE page is filled again each time it becomes active, so it follows edits made
            // on the data set page in the meantime.
            if (pgc->ActivePage() == tsGSE) frm_IID_GSE->ToMuzzle();
        });
    }));

    if (DB_KV610_Connected() && DB_KV610Forms->Lang) DB_KV610Forms->Lang->LangLoadFormCaptions(cSection, Name(), this);
    // The masks must be loaded before SetInfo is called, since FillCounts reads both entries of
    // each.
    fDICountMask = CountMask(QStringLiteral("DICountMaskAr"));
    fKLCountMask = CountMask(QStringLiteral("KLCountMaskAr"));
    // Comes last because it needs the finished pages and the file name editor.
    RestoreRemembered();
}

TfrmICDSettings::~TfrmICDSettings()
{
    // Without this the client would go on using the handlers bound to the device database after
    // the window is gone.
    SetOldEmulEvents();
}

TTabSheet* TfrmICDSettings::NewSheet(const QString& Name, const QString& Caption)
{
    auto* sheet = new TTabSheet(this);
    sheet->SetName(Name);
    sheet->SetPageControl(pgc);
    sheet->SetCaption(Caption);
    return sheet;
}

void TfrmICDSettings::RestoreRemembered()
{
    if (!DB_KV610_Connected()) return;
    const int page = DB_KV610Forms->StorageIntValueDef(Name() + QStringLiteral("\\ActivePage"), 0);
    // A stored index outside the present pages is ignored, so 4 with four pages leaves the current
    // page as it is.
    if (page >= 0 && page < pgc->PageCount()) pgc->SetActivePageIndex(page);
    const QString folder = DB_KV610Forms->GetStorageStrValue(Name() + QStringLiteral("\\InitialDir"));
    const QString file = DB_KV610Forms->GetStorageStrValue(Name() + QStringLiteral("\\FileName"));
    // Joins the two stored halves: folder "C:/work" and file "a.icd" give "C:/work/a.icd". With no
    // stored file the editor is left empty, even if a folder is known.
    if (!file.isEmpty()) edtFileName->SetText(folder.isEmpty() ? file : QDir(folder).filePath(file));
}

void TfrmICDSettings::SaveRemembered()
{
    if (!DB_KV610_Connected()) return;
    // The path is split so that folder and name are stored apart, the reverse of
    // RestoreRemembered. An empty editor stores both as empty strings.
    const QFileInfo file(edtFileName->FileName());
    DB_KV610Forms->SetStorageIntValue(Name() + QStringLiteral("\\ActivePage"), pgc->ActivePageIndex());
    DB_KV610Forms->SetStorageStrValue(Name() + QStringLiteral("\\InitialDir"),
                                      edtFileName->FileName().isEmpty() ? QString() : file.absolutePath());
    DB_KV610Forms->SetStorageStrValue(Name() + QStringLiteral("\\FileName"), file.fileName());
}

void TfrmICDSettings::SetInfo(IDevInfo* Value)
{
    // Must come before the handlers are saved below. On a second call with the same client, the
    // window's own handlers would otherwise be saved as the old ones and the real ones lost.
    SetOldEmulEvents();
    fInfo = Value;
    if (Value && Value->GetClient()) {
        fClient = Value->GetClient();
        fOnGetEmulData = fClient->OnGetEmulData;
        fOnSetEmulData = fClient->OnSetEmulData;
        fEmulSwapped = true;
        // The lambdas hold the connection by value and do not touch the window, so the connection
        // has to outlive the time they are installed.
        TFDConnection* db = Value->GetDevDBCon();
        fClient->OnGetEmulData = [db](TMBReg* Reg, TBytes& Data) {
            TKVLibRoutines::GetEmulData(Reg, Data, QStringLiteral("EmulData"), db);
        };
        fClient->OnSetEmulData = [db](TMBReg* Reg, TBytes& Data) {
            TKVLibRoutines::SetEmulData(Reg, Data, QStringLiteral("EmulData"), db);
        };
    }
    frmICDDataSet->SetInfo(Value);
    // Runs for a null Value too, which leaves both memos empty.
    FillCounts();
}

void TfrmICDSettings::FillCounts()
{
    mmDICount->Clear();
    mmKLCount->Clear();
    if (!fInfo) return;
    mmDICount->Lines()->Add(Counted(fDICountMask[0], fInfo->DICount()));
    // The second line is what remains up to the maximum: 16 inputs of at most 40 show 16 on the
    // first line and 24 here.
    mmDICount->Lines()->Add(Counted(fDICountMask[1], fInfo->MaxDICount() - fInfo->DICount()));
    mmKLCount->Lines()->Add(Counted(fKLCountMask[0], fInfo->KLCount()));
    mmKLCount->Lines()->Add(Counted(fKLCountMask[1], fInfo->MaxKLCount() - fInfo->KLCount()));
}

void TfrmICDSettings::SetOldEmulEvents()
{
    // The flag is dropped before anything else, so a repeated call, such as SetInfo followed later
    // by the destructor, does not overwrite handlers that someone else has set since.
    if (!fEmulSwapped) return;
    fEmulSwapped = false;
    if (!fClient) return;
    fClient->OnGetEmulData = fOnGetEmulData;
    fClient->OnSetEmulData = fOnSetEmulData;
}

void TfrmICDSettings::SetIECGenerateICD(TGenerateICD* Value)
{
    fIECGenerateICD = Value;
    if (!Value) return;
    // Both buttons of each pair are set outright, so the state does not depend on one button
    // clearing the other.
    rbAllDI->SetChecked(Value->UseAllDI);
    rbAssignedDI->SetChecked(!Value->UseAllDI);
    rbAllKL->SetChecked(Value->UseAllKL);
    rbAssignedKL->SetChecked(!Value->UseAllKL);
    // The data set list has its own copy of the two flags and is brought into line with the
    // generator's here. Value must therefore already have its ICDDataSetList.
    Value->ICDDataSetList->UseAllDI = Value->UseAllDI;
    Value->ICDDataSetList->UseAllKL = Value->UseAllKL;
    cbInputsTemplateGen->SetChecked(Value->InputsTemplateGen);
    cbMeasChanelInfoGen->SetChecked(Value->MeasChanelInfoGen);
}

void TfrmICDSettings::SaveChanges()
{
    // Done before the check below, so the Ethernet values are stored even when no generator is
    // set.
    frmEthernetSettings->EthernetSettingsFromMuzzle();
    if (!fIECGenerateICD) return;
    // An IID is made of every input and output with its data sets, whatever the hidden page shows.
    fIECGenerateICD->UseAllDI = true;
    fIECGenerateICD->UseAllKL = true;
    // The copies in the data set list must match the generator's flags, so both are set together.
    fIECGenerateICD->ICDDataSetList->UseAllDI = true;
    fIECGenerateICD->ICDDataSetList->UseAllKL = true;
    fIECGenerateICD->InputsTemplateGen = true;
    fIECGenerateICD->MeasChanelInfoGen = false;
}

void TfrmICDSettings::btnGenClick()
{
    if (!OnGen.Assigned()) return;
    // Reset before each run, so a success left over from an earlier run cannot bring up the
    // message. The OnGen handler has to set it to true; if it leaves it false or throws, no
    // message appears.
    Generated = false;
    OnGen(this);
    if (Generated)
        MessageBox(QStringLiteral("Файл сгенерирован"), QStringLiteral("Информация"), MB_OK | MB_ICONINFORMATION);
}

// A modal result ends the window without a close event: the values are kept when it hides.
void TfrmICDSettings::hideEvent(QHideEvent* event)
{
    // Closing a visible window also hides it, so FormClose can run twice for one close. That does
    // no harm as long as it just writes the current values again.
    FormClose();
    TForm::hideEvent(event);
}

void TfrmICDSettings::closeEvent(QCloseEvent* event)
{
    FormClose();
    TForm::closeEvent(event);
}

void TfrmICDSettings::FormClose()
{
    // Saving the settings and remembering the window state are handled apart, each with its own
    // error handling, so that trouble in the first need not cost the second.
    Guarded([this] {
        // The editors are copied into the object before SaveValues, which would otherwise store
        // the values from before the last copy. With no settings object bound, nothing is saved.
        frmEthernetSettings->EthernetSettingsFromMuzzle();
        if (TEthernetSettings* settings = frmEthernetSettings->EthernetSettings()) settings->SaveValues(DB_KV610Forms);
    });
    try {
        SaveRemembered();
    } catch (...) {
        // The exception stops here with a beep, since FormClose is called from Qt event handlers,
        // which exceptions must not leave.
        QApplication::beep();
    }
}
