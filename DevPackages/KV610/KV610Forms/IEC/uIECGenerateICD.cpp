#include "uIECGenerateICD.h"

#include "Exception.h"
#include "KV610/KV610Forms/IEC/uEthernetSettings.h"
#include "KV610/KV610Forms/IEC/uIECIOAppointment.h"
#include "KV610/KV610Forms/IEC/uIECXMLLib.h"
#include "KV610/KV610Forms/IEC/ufrmICDDataSet.h"
#include "KV610/KV610Forms/IEC/ufrm_IID_GSE.h"
#include "MBRegTypeItems.h"
#include "TMBReg.h"
#include "TMBRegs.h"
#include "uDBAutoFill.h"
#include "uKVDevInfo.h"
#include "uKVLib.h"
#include "uKV_ModBusMap.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

namespace {

const QString cFlags = QStringLiteral("TGenerateICD\\");
const QString cLLN0Type = QStringLiteral("LLN0_Nordvel_KV610");
const QString cInd = QStringLiteral("Ind%1");

QString Ind(int Number)
{
    return cInd.arg(Number, 2, 10, QLatin1Char('0'));
}

void SetAttributes(TXMLNode* Node, const std::vector<std::pair<QString, QString>>& Attributes)
{
    for (const auto& [name, value] : Attributes)
        Node->SetAttribute(name, value);
}

} // namespace

TGenerateICD::TGenerateICD(QObject* AOwner)
    : TDataModule(AOwner), ICDDataSetList(new TICDDataSetList(this)), ICDGSEList(new TICDGSEList(this))
{
}

TGenerateICD::~TGenerateICD() = default;

void TGenerateICD::RestorValues(TKV_ModBusMap* Storage)
{
    if (!Storage) return;
    UseAllDI = Storage->StorageIntValueDef(cFlags + QStringLiteral("UseAllDI"), 0) != 0;
    UseAllKL = Storage->StorageIntValueDef(cFlags + QStringLiteral("UseAllKL"), 0) != 0;
    InputsTemplateGen = Storage->StorageIntValueDef(cFlags + QStringLiteral("InputsTemplateGen"), 0) != 0;
    MeasChanelInfoGen = Storage->StorageIntValueDef(cFlags + QStringLiteral("MeasChanelInfoGen"), 0) != 0;
}

void TGenerateICD::SaveValues(TKV_ModBusMap* Storage) const
{
    if (!Storage) return;
    Storage->SetStorageIntValue(cFlags + QStringLiteral("UseAllDI"), UseAllDI);
    Storage->SetStorageIntValue(cFlags + QStringLiteral("UseAllKL"), UseAllKL);
    Storage->SetStorageIntValue(cFlags + QStringLiteral("InputsTemplateGen"), InputsTemplateGen);
    Storage->SetStorageIntValue(cFlags + QStringLiteral("MeasChanelInfoGen"), MeasChanelInfoGen);
}

void TGenerateICD::ClearData()
{
    ClearGSE();
    ClearDataSet();
}

void TGenerateICD::ClearGSE()
{
    ICDGSEList->Clear();
}

void TGenerateICD::ClearDataSet()
{
    ICDDataSetList->Clear();
}

QString TGenerateICD::TrimDevName() const
{
    if (!Info) return {};
    QString s = Info->DevIdentName();
    s.remove(u' ');
    s.remove(u'-');
    return s;
}

QString TGenerateICD::TrimSerial() const
{
    if (!Info) return {};
    QString s = Info->Serial();
    s.remove(u' ');
    s.remove(u'/');
    return s;
}

QString TGenerateICD::TrimSpec() const
{
    if (!Info) return {};
    QString s = Info->Spec();
    s.remove(u' ');
    return s;
}

QString TGenerateICD::ToolName()
{
    const QString version = KVLib ? KVLib->ProductVersion() : QString();
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + u'_' +
           QString(version).replace(u'.', u'_');
}

TXMLNode* TGenerateICD::First(const QString& Name) const
{
    if (!Root()) return nullptr;
    if (Root()->NodeName() == Name) return Root();
    const std::vector<TXMLNode*> all = Root()->Descendants(Name);
    return all.empty() ? nullptr : all.front();
}

void TGenerateICD::AddValuesToXML()
{
    Run(false);
}

void TGenerateICD::AddIIDValuesToXML()
{
    Run(true);
}

void TGenerateICD::Run(bool IID)
{
    if (!EthernetSettings) throw Exception(QStringLiteral("EthernetSettings not assigned"));
    if (!Info) throw Exception(QStringLiteral("Info not assigned"));
    // The first three steps need these; a template without them is not one to write a file from.
    TXMLNode* header = First(QStringLiteral("Header"));
    if (!header || !header->HasAttribute(QStringLiteral("id")) || !header->HasAttribute(QStringLiteral("toolID")) ||
        !First(QStringLiteral("Text")) || !First(QStringLiteral("History")))
        throw Exception(QStringLiteral("ICD template has no Header element"));
    AddHeader();
    AddDescription();
    AddHistory();
    AddIEDNameToXML(EthernetSettings->IEDName);
    if (IID) AddSubNetworkNameToXML(EthernetSettings->SubNetName);
    AddEthernetSettingsToXML();
    AddDIsToXML();
    AddKLsToXML();
    if (InputsTemplateGen) AddGSEControl();
}

void TGenerateICD::AddHeader()
{
    TXMLNode* header = First(QStringLiteral("Header"));
    header->SetAttribute(QStringLiteral("id"), DevKey());
    header->SetAttribute(QStringLiteral("toolID"), ToolName());
}

void TGenerateICD::AddDescription()
{
    const QString text = QStringLiteral("Имя устройства: ") + Info->DeviceName() + u'\n' +
                         QStringLiteral("Серийный №: ") + Info->Serial() + u'\n' + QStringLiteral("Спецификация: ") +
                         Info->Spec() + u'\n' + QStringLiteral("Фидер: ") + Info->Fider() + u'\n' +
                         QStringLiteral("Подстанция: ") + Info->SubStation() + u'\n';
    TIECXMLLib::SetElementText(&XMLDoc, First(QStringLiteral("Text")), text);
}

void TGenerateICD::AddHistory()
{
    TXMLNode* item = TIECXMLLib::AddChildElement(&XMLDoc, First(QStringLiteral("History")), QStringLiteral("Hitem"));
    SetAttributes(item, {{QStringLiteral("version"), QStringLiteral("1")},
                         {QStringLiteral("revision"), QStringLiteral("1")},
                         {QStringLiteral("when"), QDateTime::currentDateTime().toString(QStringLiteral("dd-MM-yyyy hh:mm:ss"))},
                         {QStringLiteral("who"), ToolName()},
                         {QStringLiteral("why"), QStringLiteral("Auto generated file")}});
}

void TGenerateICD::AddIEDNameToXML(const QString& IEDName)
{
    if (TXMLNode* ap = First(QStringLiteral("ConnectedAP"))) ap->SetAttribute(QStringLiteral("iedName"), IEDName);
    TXMLNode* ied = First(QStringLiteral("IED"));
    if (!ied) return;
    if (ied->HasAttribute(QStringLiteral("name"))) ied->SetAttribute(QStringLiteral("name"), IEDName);
    if (ied->HasAttribute(QStringLiteral("configVersion")))
        ied->SetAttribute(QStringLiteral("configVersion"), Info->DevIdentName().right(2).trimmed() + Info->Spec());
    TXMLNode* priv = TIECXMLLib::AddChildElementFirst(&XMLDoc, ied, QStringLiteral("Private"));
    priv->SetAttribute(QStringLiteral("type"), QStringLiteral("Nordvel_IED_Id"));
    TIECXMLLib::SetElementText(&XMLDoc, priv, QStringLiteral("%1[%2]").arg(Info->DevIdentName(), TrimSerial()));
}

void TGenerateICD::AddSubNetworkNameToXML(const QString& SubNetName)
{
    if (TXMLNode* net = First(QStringLiteral("SubNetwork"))) net->SetAttribute(QStringLiteral("name"), SubNetName);
}

void TGenerateICD::AddEthernetSettingsToXML()
{
    TXMLNode* address = First(QStringLiteral("Address"));
    if (!address) return;
    for (const auto& [type, value] :
         std::vector<std::pair<QString, QString>>{{QStringLiteral("IP"), EthernetSettings->IPAdress.GetValueStr()},
                                                  {QStringLiteral("IP-SUBNET"), EthernetSettings->SubNet.GetValueStr()},
                                                  {QStringLiteral("IP-GATEWAY"), EthernetSettings->Gateway.GetValueStr()}}) {
        TXMLNode* p = TIECXMLLib::AddChildElementFirst(&XMLDoc, address, QStringLiteral("P"));
        p->SetAttribute(QStringLiteral("type"), type);
        TIECXMLLib::SetElementText(&XMLDoc, p, value);
    }
}

QList<int> TGenerateICD::SelectedDI() const
{
    QList<int> numbers;
    if (UseAllDI) {
        for (int n = 1; n <= Info->MaxDICount(); ++n)
            numbers << n;
    } else if (IOAppointment) {
        for (std::uint8_t n : IOAppointment->DIWithAppoint())
            numbers << n;
    }
    return numbers;
}

QList<int> TGenerateICD::SelectedKL() const
{
    QList<int> numbers;
    if (UseAllKL) {
        for (int n = 1; n <= Info->MaxKLCount(); ++n)
            numbers << n;
    } else if (IOAppointment) {
        for (std::uint8_t n : IOAppointment->KLWithAppoint())
            numbers << n;
    }
    return numbers;
}

TXMLNode* TGenerateICD::NodeIOClassCreate(TXMLNode* LDevice, const QString& Prefix, const QString& LnType,
                                          const QString& Desc)
{
    TXMLNode* ln = TIECXMLLib::AddChildElement(&XMLDoc, LDevice, QStringLiteral("LN"));
    SetAttributes(ln, {{QStringLiteral("lnClass"), QStringLiteral("GGIO")},
                       {QStringLiteral("inst"), QStringLiteral("1")},
                       {QStringLiteral("prefix"), Prefix},
                       {QStringLiteral("lnType"), LnType},
                       {QStringLiteral("desc"), Desc}});
    return ln;
}

void TGenerateICD::AddDIsToXML()
{
    const int physical = Info->DICount();
    const QList<int> selected = SelectedDI();
    QList<int> inputs, virtuals;
    for (int n : selected)
        (n <= physical ? inputs : virtuals) << n;
    const bool hasPhysical = UseAllDI ? physical > 0 : !inputs.isEmpty();
    const bool hasVirtual = UseAllDI ? Info->MaxDICount() > physical : !virtuals.isEmpty();
    const QString type = QStringLiteral("GGIO_Nordvel_") + DevKey();
    if (hasPhysical || hasVirtual) {
        if (TXMLNode* ld = Root() ? Root()->FindDescendant(QStringLiteral("LDevice"), QStringLiteral("inst"),
                                                           QStringLiteral("LD0"))
                                  : nullptr) {
            if (hasPhysical) NodeIOClassCreate(ld, QStringLiteral("DI_"), type + QStringLiteral("_DI"), QStringLiteral("Физические входы"));
            if (hasVirtual) NodeIOClassCreate(ld, QStringLiteral("VDI_"), type + QStringLiteral("_VDI"), QStringLiteral("Виртуальные входы"));
        }
    }
    if (TXMLNode* in = First(QStringLiteral("Inputs"))) {
        for (int n : virtuals) {
            TXMLNode* ref = TIECXMLLib::AddChildElement(&XMLDoc, in, QStringLiteral("ExtRef"));
            SetAttributes(ref, {{QStringLiteral("iedName"), {}},
                                {QStringLiteral("ldInst"), {}},
                                {QStringLiteral("prefix"), {}},
                                {QStringLiteral("lnClass"), {}},
                                {QStringLiteral("lnInst"), {}},
                                {QStringLiteral("doName"), {}},
                                {QStringLiteral("daName"), QStringLiteral("stVal")},
                                {QStringLiteral("intAddr"), QStringLiteral("VDI_GGIO0.%1.stVal").arg(Ind(n))}});
        }
    }
    if (hasPhysical) AddLNodeType(type + QStringLiteral("_DI"), QStringLiteral("Состояние физических входов"), inputs);
    if (hasVirtual) AddLNodeType(type + QStringLiteral("_VDI"), QStringLiteral("Состояние виртуальных входов"), virtuals);
}

void TGenerateICD::AddKLsToXML()
{
    const QList<int> outputs = SelectedKL();
    if (!UseAllKL && outputs.isEmpty()) return;
    const QString type = QStringLiteral("GGIO_Nordvel_") + DevKey() + QStringLiteral("_OUT");
    if (TXMLNode* ld = Root() ? Root()->FindDescendant(QStringLiteral("LDevice"), QStringLiteral("inst"), QStringLiteral("LD0")) : nullptr)
        NodeIOClassCreate(ld, QStringLiteral("OUT_"), type, QStringLiteral("Состояние физических и виртуальных дискретных выходов"));
    AddLNodeType(type, QStringLiteral("Состояние физических и виртуальных выходов"), outputs);
}

void TGenerateICD::AddLNodeType(const QString& Id, const QString& Desc, const QList<int>& Numbers)
{
    TXMLNode* templates = First(QStringLiteral("DataTypeTemplates"));
    if (!templates) return;
    TXMLNode* lln0 = nullptr;
    for (int i = 0; i < templates->ChildCount(); ++i) {
        TXMLNode* c = templates->Child(i);
        if (c->IsElement() && c->Attribute(QStringLiteral("id")) == cLLN0Type &&
            c->Attribute(QStringLiteral("lnClass")) == QLatin1String("LLN0"))
            lln0 = c;
    }
    TXMLNode* type = templates->InsertBefore(std::make_unique<TXMLNode>(TXMLNode::nkElement, QStringLiteral("LNodeType")), lln0);
    SetAttributes(type, {{QStringLiteral("id"), Id}, {QStringLiteral("lnClass"), QStringLiteral("GGIO")}, {QStringLiteral("desc"), Desc}});
    const auto addDO = [type](const QString& Name, const QString& Type) {
        TXMLNode* d = type->AddChild(QStringLiteral("DO"));
        d->SetAttribute(QStringLiteral("name"), Name);
        d->SetAttribute(QStringLiteral("type"), Type);
    };
    addDO(QStringLiteral("Mod"), QStringLiteral("INS_Nordvel_KV610_Mod"));
    addDO(QStringLiteral("Beh"), QStringLiteral("INS_Beh"));
    addDO(QStringLiteral("Health"), QStringLiteral("INS_Health"));
    addDO(QStringLiteral("NamPlt"), QStringLiteral("LPL_Nordvel_KV610"));
    for (int n : Numbers)
        addDO(Ind(n), QStringLiteral("SPS_Nordvel_KV610"));
}

void TGenerateICD::AddGSEControl()
{
    TXMLNode* ln0 = First(QStringLiteral("LN0"));
    if (ICDDataSetList->Size() == 0 || !ln0) return;
    for (const auto& ds : ICDDataSetList->dsList()) {
        TXMLNode* set = TIECXMLLib::AddChildElementFirst(&XMLDoc, ln0, QStringLiteral("DataSet"));
        SetAttributes(set, {{QStringLiteral("name"), ds->DataSetName()}, {QStringLiteral("desc"), ds->Desc()}});
        for (const QString& item : ds->dsItems) {
            const qsizetype dot = item.indexOf(u'.');
            const QString channel = dot < 0 ? item : item.left(dot);
            const int number = channel.right(2).toInt();
            QString prefix;
            if (channel.contains(QLatin1String("KL")))
                prefix = QStringLiteral("OUT_");
            else if (channel.contains(QLatin1String("DI")))
                prefix = number > Info->DICount() ? QStringLiteral("VDI_") : QStringLiteral("DI_");
            TXMLNode* fcda = set->AddChild(QStringLiteral("FCDA"));
            SetAttributes(fcda, {{QStringLiteral("ldInst"), QStringLiteral("LD0")},
                                 {QStringLiteral("prefix"), prefix},
                                 {QStringLiteral("lnClass"), QStringLiteral("GGIO")},
                                 {QStringLiteral("lnInst"), QStringLiteral("1")},
                                 {QStringLiteral("doName"), Ind(number)}});
            if (dot >= 0) fcda->SetAttribute(QStringLiteral("daName"), item.mid(dot + 1));
            fcda->SetAttribute(QStringLiteral("fc"), QStringLiteral("ST"));
        }
    }
    TXMLNode* ap = First(QStringLiteral("ConnectedAP"));
    for (const auto& gse : ICDGSEList->Items()) {
        TXMLNode* control = ln0->AddChild(QStringLiteral("GSEControl"));
        SetAttributes(control, {{QStringLiteral("type"), QStringLiteral("GOOSE")},
                                {QStringLiteral("name"), gse->gseName},
                                {QStringLiteral("datSet"), gse->DataSetName},
                                {QStringLiteral("appID"), gse->appId},
                                {QStringLiteral("confRev"), QString::number(gse->confRev)},
                                {QStringLiteral("desc"), {}}});
        if (!ap) continue;
        const TICDGSEConnection* c = gse->GSEConnection;
        TXMLNode* g = ap->AddChild(QStringLiteral("GSE"));
        SetAttributes(g, {{QStringLiteral("ldInst"), QStringLiteral("LD0")}, {QStringLiteral("cbName"), gse->gseName}});
        TXMLNode* address = g->AddChild(QStringLiteral("Address"));
        for (const auto& [type, value] : std::vector<std::pair<QString, QString>>{
                 {QStringLiteral("VLAN-ID"), QStringLiteral("%1").arg(c->VLAN_ID, 3, 16, QLatin1Char('0')).toUpper()},
                 {QStringLiteral("VLAN-PRIORITY"), QString::number(c->VLAN_PRIORITY)},
                 {QStringLiteral("MAC-Address"), c->MacAddresToStr(QStringLiteral("-"))},
                 {QStringLiteral("APPID"), QStringLiteral("%1").arg(c->APPID, 4, 16, QLatin1Char('0')).toUpper()}}) {
            TXMLNode* p = address->AddChild(QStringLiteral("P"));
            p->SetAttribute(QStringLiteral("type"), type);
            TIECXMLLib::SetElementText(&XMLDoc, p, value);
        }
        for (const auto& [name, value] : {std::pair{QStringLiteral("MinTime"), c->MinTime}, std::pair{QStringLiteral("MaxTime"), c->MaxTime}}) {
            TXMLNode* t = g->AddChild(name);
            SetAttributes(t, {{QStringLiteral("unit"), QStringLiteral("s")}, {QStringLiteral("multiplier"), QStringLiteral("m")}});
            TIECXMLLib::SetElementText(&XMLDoc, t, QString::number(value));
        }
    }
}

void TGenerateICD::AddMeasInfo()
{
    if (!Info) throw Exception(QStringLiteral("Info not assigned"));
    const QStringList names = Info->GetMeasRegList();
    TDBMBRegsAutoFill fill;
    TMBLetterAutoFill group;
    fill.SetMBLetter(&group);
    group.SetClient(Info->GetClient());
    group.Regs()->SetMBTypeInfo(Info->GetMBTypeInfo());
    fill.SetDBConnection(Info->GetDevDBCon());
    for (const QString& name : names)
        fill.RegNameList()->Add(name);
    fill.FillRegs();

    struct TValue
    {
        TMBReg* Reg;
        bool Complex;
    };
    std::vector<TValue> values;
    const auto reg = [&group](const QString& Name) {
        TMBReg* r = group.Regs()->GetItemByName(Name);
        if (!r) throw Exception(Name + QStringLiteral(" not in Regs list"));
        return r;
    };
    QStringList remaining = names;
    while (!remaining.isEmpty() && !remaining.first().contains(QLatin1String("Angle"))) {
        const QString name = remaining.takeFirst();
        const QString angle = name + QStringLiteral("_Angle");
        const bool complex = names.contains(angle);
        if (complex) {
            reg(angle);
            remaining.removeAll(angle);
        }
        values.push_back({reg(name), complex});
    }
    for (const QString& name : remaining)
        values.push_back({reg(name), false});

    const QString type = QStringLiteral("MMXU_Nordvel_") + TrimDevName();
    const QString desc = QStringLiteral("Operativnye rezultaty izmereniy");
    const std::vector<TXMLNode*> devices = Root() ? Root()->Descendants(QStringLiteral("LDevice")) : std::vector<TXMLNode*>{};
    if (!devices.empty()) {
        TXMLNode* ln = TIECXMLLib::AddChildElementFirst(&XMLDoc, devices.front(), QStringLiteral("LN"));
        SetAttributes(ln, {{QStringLiteral("prefix"), {}},
                           {QStringLiteral("lnClass"), QStringLiteral("MMXU")},
                           {QStringLiteral("inst"), QStringLiteral("1")},
                           {QStringLiteral("lnType"), type},
                           {QStringLiteral("desc"), desc}});
    }
    TXMLNode* templates = First(QStringLiteral("DataTypeTemplates"));
    if (!templates) return;
    TXMLNode* node = TIECXMLLib::AddChildElementFirst(&XMLDoc, templates, QStringLiteral("LNodeType"));
    SetAttributes(node, {{QStringLiteral("id"), type}, {QStringLiteral("lnClass"), QStringLiteral("MMXU")}, {QStringLiteral("desc"), desc}});
    const auto addDO = [node](const QString& Name, const QString& Type) {
        TXMLNode* d = node->AddChild(QStringLiteral("DO"));
        d->SetAttribute(QStringLiteral("name"), Name);
        d->SetAttribute(QStringLiteral("type"), Type);
    };
    addDO(QStringLiteral("Mod"), QStringLiteral("INS_Nordvel_KV610_Mod"));
    addDO(QStringLiteral("Beh"), QStringLiteral("INS_Beh"));
    addDO(QStringLiteral("Health"), QStringLiteral("INS_Health"));
    addDO(QStringLiteral("NamPlt"), QStringLiteral("LPL_Nordvel_KV610"));
    for (const TValue& v : values) {
        const auto* number = dynamic_cast<const TMBRegTypeNumber*>(v.Reg->GetRegTypeItem());
        if (!number) throw Exception(QStringLiteral("Number type not assigned"));
        addDO(v.Reg->Name(), (v.Complex ? QStringLiteral("CMV_Nordvel_P") : QStringLiteral("MV_Nordvel_F")) +
                                 QString::number(number->IntPart) + QString::number(number->RealPart));
    }
}
