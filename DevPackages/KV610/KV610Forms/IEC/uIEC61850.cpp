#include "uIEC61850.h"

#include "Exception.h"
#include "FileDialogs.h"
#include "KV610/KV610Forms/IEC/uEthernetSettings.h"
#include "KV610/KV610Forms/IEC/uIECGenerateICD.h"
#include "KV610/KV610Forms/IEC/uIECIOAppointment.h"
#include "KV610/KV610Forms/IEC/uIECSCDParser.h"
#include "KV610/KV610Forms/IEC/uIECXMLLib.h"
#include "KV610/KV610Forms/IEC/ufrmBinFileToDev.h"
#include "KV610/KV610Forms/IEC/ufrmEthernetSettings.h"
#include "KV610/KV610Forms/IEC/ufrmICDDataSetFrame.h"
#include "KV610/KV610Forms/IEC/ufrmICDSettings.h"
#include "KV610/KV610Forms/IEC/ufrm_IID_GSEFrame.h"
#include "KV610/KV610Forms/IEC/ufrmICDDataSet.h"
#include "KV610/KV610Forms/IEC/ufrm_IID_GSE.h"
#include "KV610/KV610Forms/Units/uKV610_DB_KV610Forms.h"
#include "ComCtrls.h"
#include "FileDialogs.h"
#include "MessageBoxService.h"
#include "TMBClient.h"
#include "uKVDevInfo.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringConverter>

TIEC61850::TIEC61850(QObject* AOwner)
    : TComponent(AOwner), fEthernetSettings(new TEthernetSettings(this)), fIOAppointment(new TIECIOAppointment(this)),
      fIECGenerateICD(new TGenerateICD(this))
{
    fEthernetSettings->ResetValue();
    fIECGenerateICD->EthernetSettings = fEthernetSettings;
    fIECGenerateICD->IOAppointment = fIOAppointment;
}

TIEC61850::~TIEC61850() = default;

const QString& TIEC61850::NameSpace()
{
    static const QString ns = QStringLiteral(
        "xmlns=\"http://www.iec.ch/61850/2003/SCL\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
        "xsi:schemaLocation=\"http://www.iec.ch/61850/2003/SCL SCL.xsd\"");
    return ns;
}

void TIEC61850::SetInfo(IDevInfo* Value)
{
    fInfo = Value;
    fIECGenerateICD->Info = Value;
    fEthernetSettings->IEDName = fIECGenerateICD->TrimDevName();
    if (Value) fIOAppointment->Init(Value);
}

void TIEC61850::GenerateICDFile(const TAfterGen& OnAfterGen)
{
    OpenWindow(fICD, OnAfterGen);
}

void TIEC61850::GenerateICDFileSimple(const TAfterGen& OnAfterGen)
{
    OpenWindow(fSimple, OnAfterGen);
}

void TIEC61850::GenerateIIDFile(const TAfterGen& OnAfterGen)
{
    OpenWindow(fIID, OnAfterGen);
}

void TIEC61850::OpenWindow(TFlow Flow, const TAfterGen& OnAfterGen)
{
    fEthernetSettings->RestorValues(DB_KV610Forms);
    fIECGenerateICD->RestorValues(DB_KV610Forms);
    fIECGenerateICD->ClearData();
    struct TAfter
    {
        TAfterGen Call;
        ~TAfter()
        {
            if (Call) Call();
        }
    } after{OnAfterGen};
    auto window = std::make_unique<TfrmICDSettings>(this);
    if (fInfo && fInfo->GetClient()) fInfo->GetClient()->ClearWaitQueueAllLetters();
    switch (Flow) {
    case fICD:
        window->OnGen = TNotifyEvent([this](QObject* Sender) { OnICDFileGen(Sender); });
        break;
    case fSimple:
        window->OnGen = TNotifyEvent([this](QObject* Sender) { OnICDFileGenSimple(Sender); });
        break;
    case fIID:
        window->OnGen = TNotifyEvent([this](QObject* Sender) { OnIIDFileGen(Sender); });
        break;
    }
    window->SetInfo(fInfo);
    window->frmEthernetSettings->SetInfo(fInfo);
    window->frmEthernetSettings->SetEthernetSettings(fEthernetSettings);
    window->tsIO->SetTabVisible(false);
    if (Flow == fIID) {
        window->frmICDDataSet->SetIOAppointment(fIOAppointment);
        window->frmICDDataSet->SetICDDataSetList(fIECGenerateICD->ICDDataSetList);
        window->frm_IID_GSE->SetICDDataSetList(fIECGenerateICD->ICDDataSetList);
        window->frm_IID_GSE->SetICDGSEList(fIECGenerateICD->ICDGSEList);
        window->frm_IID_GSE->SetEthernetSettings(fEthernetSettings);
        window->SetIECGenerateICD(fIECGenerateICD);
        window->frmEthernetSettings->pnlSubNetworkName->SetVisible(true);
        window->edtFileName->SetDefaultExt(QStringLiteral(".iid"));
        window->edtFileName->SetFilter(QStringLiteral("IID|*.iid"));
        window->SetCaption(QStringLiteral("Настройки IID файла"));
        window->SetBorderStyle(bsSizeable);
    } else {
        window->tsGSE->SetTabVisible(false);
        window->tsDataSet->SetTabVisible(false);
    }
    if (!window->pgc->ActivePage() || !window->pgc->ActivePage()->TabVisible())
        window->pgc->SetActivePage(window->tsGeneral);
    window->ShowModal();
    window->SetOldEmulEvents();
}

QString TIEC61850::TakeWindow(QObject* Sender)
{
    auto* window = qobject_cast<TfrmICDSettings*>(Sender);
    if (!window) return {};
    const QString file = window->edtFileName->FileName();
    if (file.isEmpty()) {
        MessageBox(QStringLiteral("Не выбран файл для сохранения"), QStringLiteral("Внимание"), MB_OK | MB_ICONWARNING);
        return {};
    }
    window->SaveChanges();
    fEthernetSettings->SaveValues(DB_KV610Forms);
    fIECGenerateICD->SaveValues(DB_KV610Forms);
    if (XMLTemplateString.isEmpty()) throw Exception(QStringLiteral("XML template string is empty"));
    return file;
}

void TIEC61850::OnICDFileGen(QObject* Sender)
{
    const QString file = TakeWindow(Sender);
    if (file.isEmpty()) return;
    WriteSCLFile(file, BuildSCL(XMLTemplateString, false));
    static_cast<TfrmICDSettings*>(Sender)->Generated = true;
}

void TIEC61850::OnIIDFileGen(QObject* Sender)
{
    const QString file = TakeWindow(Sender);
    if (file.isEmpty()) return;
    WriteSCLFile(file, BuildSCL(XMLTemplateString, true));
    static_cast<TfrmICDSettings*>(Sender)->Generated = true;
}

void TIEC61850::OnICDFileGenSimple(QObject* Sender)
{
    const QString file = TakeWindow(Sender);
    if (file.isEmpty()) return;
    WriteSCLFile(file, BuildSimple(XMLTemplateString));
    static_cast<TfrmICDSettings*>(Sender)->Generated = true;
}

QString TIEC61850::BuildSCL(const QString& Template, bool IID)
{
    if (Template.isEmpty()) throw Exception(QStringLiteral("XML template string is empty"));
    const qsizetype at = Template.indexOf(NameSpace());
    if (at < 0) throw Exception(QStringLiteral("String '") + NameSpace() + QStringLiteral("' not in file"));
    QString text = Template;
    text.remove(at, NameSpace().size());
    text = TIECXMLLib::DelComentsFromXML(text);
    if (fInfo) text = TIECXMLLib::ChangeDevIdent(text, fInfo->DeviceName(), fInfo->DevType());
    TXMLDocument& doc = fIECGenerateICD->XMLDoc;
    doc.LoadFromXML(text);
    if (IID)
        fIECGenerateICD->AddIIDValuesToXML();
    else
        fIECGenerateICD->AddValuesToXML();
    QString out = TIECXMLLib::RuStrToEn(doc.SaveToXML());
    // The writer's declaration carries the encoding already; one without gets it once.
    const qsizetype decl = out.indexOf(QLatin1String("?>"));
    if (decl >= 0 && !out.left(decl).contains(QLatin1String("encoding=")))
        out.insert(decl, QStringLiteral(" encoding=\"UTF-8\" "));
    // The declarations go into the root start tag itself, right after its name: a position taken from
    // the template would land elsewhere once the prolog is written differently.
    const QRegularExpression root(QStringLiteral("<SCL(?=[\\s/>])"));
    const QRegularExpressionMatch m = root.match(out);
    if (m.hasMatch()) out.insert(m.capturedEnd(), u' ' + NameSpace());
    return TIECXMLLib::DelMarking(out, ixTab);
}

QString TIEC61850::BuildSimple(const QString& Template) const
{
    if (Template.isEmpty()) throw Exception(QStringLiteral("XML template string is empty"));
    QString text = TIECXMLLib::DelComentsFromXML(Template);
    if (fInfo) text = TIECXMLLib::ChangeDevIdent(text, fInfo->DeviceName(), fInfo->DevType());
    const std::vector<std::pair<const char*, QString>> values{
        {"{Serial}", fInfo ? fInfo->Serial() : QString()},
        {"{POName}", TGenerateICD::ToolName()},
        {"{Now}", QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"))},
        {"{IEDName}", fEthernetSettings->IEDName},
        {"{DevIdent}", fInfo ? fInfo->DevIdentName() : QString()},
        {"{IP}", fEthernetSettings->IPAdress.GetValueStr()},
        {"{SUBNET}", fEthernetSettings->SubNet.GetValueStr()},
        {"{GATEWAY}", fEthernetSettings->Gateway.GetValueStr()},
        {"{Specification}", fInfo ? fInfo->Spec() : QString()},
        {"{Fider}", fInfo ? fInfo->Fider() : QString()},
        {"{Substation}", fInfo ? fInfo->SubStation() : QString()},
        {"{IEDDesc}", QStringLiteral("Устройство релейной защиты")}};
    for (const auto& [name, value] : values)
        text.replace(QLatin1String(name), value);
    return TIECXMLLib::DelMarking(TIECXMLLib::RuStrToEn(text), ixTab);
}

void TIEC61850::WriteSCLFile(const QString& FileName, const QString& Text)
{
    QStringList lines = Text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    QFile file(FileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Exception(QStringLiteral("Cannot create file \"%1\". %2").arg(FileName, file.errorString()),
                        ExceptionKind::File);
    QByteArray bytes("\xEF\xBB\xBF");
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    if (file.write(bytes) != bytes.size())
        throw Exception(QStringLiteral("Cannot write file \"%1\". %2").arg(FileName, file.errorString()),
                        ExceptionKind::File);
}

void TIEC61850::WriteBINFile()
{
    delete frmBinFileToDev.data();
    std::unique_ptr<TfrmBinFileToDev> writer(new TfrmBinFileToDev(this));
    writer->SetInfo(fInfo);
    writer->ShowModal();
}

void TIEC61850::ParseSCDFile()
{
    const QString key = Name() + QStringLiteral("_OpenDialog_InitialDir");
    TOpenDialog dialog;
    dialog.SetDefaultExt(QStringLiteral(".scd"));
    dialog.SetFilter(QStringLiteral("Файл подстанции|*.scd"));
    QString folder = DB_KV610_Connected() ? DB_KV610Forms->GetStorageStrValue(key) : QString();
    if (folder.isEmpty()) folder = QCoreApplication::applicationDirPath();
    dialog.SetInitialDir(folder);
    if (!dialog.Execute()) return;
    if (DB_KV610_Connected()) DB_KV610Forms->SetStorageStrValue(key, QFileInfo(dialog.FileName()).absolutePath());
    std::unique_ptr<TIECSCDParser> parser(new TIECSCDParser(this));
    parser->Info = fInfo;
    parser->ParseSCDFile(dialog.FileName());
}
