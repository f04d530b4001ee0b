#include "uIECSCDParser.h"

#include "Exception.h"
#include "ExceptionGuard.h"
#include "StdCtrls.h"
#include "FileDialogs.h"
#include "MessageBoxService.h"
#include "SysUtils.h"
#include "TEncoding.h"
#include "TFDMemTable.h"
#include "XMLDocument.h"
#include "uIECCSDParserToBin.h"
#include "uKVLib.h"
#include "uKVPaths.h"
#include "uLanguage.h"
#include "ufrmBinFileToDev.h"
#include "ufrmIECSCDParser.h"
#include "ufrmIECWaitForm.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QRegularExpression>
#include <QStringDecoder>

namespace KV610ScdParser {

const QString cMakerId = QStringLiteral("Nordvel_IED_Id");
constexpr int cMaxTypeDepth = 16;

// Text of the file: a byte-order mark decides; without one, valid UTF-8 is UTF-8 and anything else
// the ANSI code page.
QString DecodeFile(const QByteArray& Bytes)
{
    if (const auto bom = QStringConverter::encodingForData(Bytes)) {
        QStringDecoder decoder(*bom);
        QString text = decoder.decode(Bytes);
        if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
        return text;
    }
    QStringDecoder utf8(QStringConverter::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(Bytes);
    if (!utf8.hasError()) return text;
    return TEncoding::ANSI()->GetString(Bytes);
}

// Drops every attribute and element (with its content) named with one of the prefixes (each given with
// its colon, "ext:").
void DropPrefixed(TXMLNode& Node, const QStringList& Prefixes)
{
    // Most names have no prefix at all: a station file holds hundreds of thousands of them.
    auto prefixed = [&](const QString& Name) {
        if (!Name.contains(QLatin1Char(':'))) return false;
        for (const QString& p : Prefixes)
            if (Name.startsWith(p)) return true;
        return false;
    };
    std::vector<QString> attributes;
    for (const auto& [name, value] : Node.Attributes())
        if (prefixed(name)) attributes.push_back(name);
    for (const QString& name : attributes)
        Node.RemoveAttribute(name);
    for (int i = Node.ChildCount() - 1; i >= 0; --i) {
        TXMLNode* child = Node.Child(i);
        if (!child->IsElement()) continue;
        if (prefixed(child->NodeName())) Node.RemoveChild(child);
        else DropPrefixed(*child, Prefixes);
    }
}

QString HexToDecimal(const QString& Text)
{
    return QString::number(StrToInt(QLatin1Char('$') + Text.trimmed()));
}

} // namespace KV610ScdParser

TIECSCDParser::TIECSCDParser(QObject* AOwner)
    : TDataModule(AOwner), IEDList(new TIEDList(this)), TypeList(new TCSDTypeList(this)),
      tblDataType(new TFDMemTable(this)), dlgSave(new TSaveDialog(this))
{
    tblDataType->setObjectName(QStringLiteral("tblDataType"));
    tblDataType->FieldDefs().Add(QStringLiteral("Detail"), ftWideString, 100);
    tblDataType->FieldDefs().Add(QStringLiteral("Name"), ftWideString, 100);
    tblDataType->FieldDefs().Add(QStringLiteral("TypeName"), ftWideString, 50);
    tblDataType->FieldDefs().Add(QStringLiteral("DataType"), ftWideString, 30);
    tblDataType->FieldDefs().Add(QStringLiteral("Alies"), ftWideString, 100);
    tblDataType->CreateDataSet();
    tblDataType->SetIndexFieldNames(QStringLiteral("Detail;Name;Alies"));

    dlgSave->setObjectName(QStringLiteral("dlgSave"));
    dlgSave->SetTitle(QStringLiteral("Сохранить бинарный файл"));
    dlgSave->SetDefaultExt(QStringLiteral(".bin"));
    dlgSave->SetFilter(QStringLiteral("Binary|*.bin"));

    ffrmIECWaitFormCaption = KVLib && KVLib->Lang()
                                 ? KVLib->Lang()->LangReadStr(QStringLiteral("KVGlobal"), QStringLiteral("IECSCDParser"),
                                                              QStringLiteral("frmIECWaitFormCaption"),
                                                              QStringLiteral("Value"), QStringLiteral("Error"))
                                 : QString();
    if (ffrmIECWaitFormCaption.isEmpty()) ffrmIECWaitFormCaption = QStringLiteral("Error");
}

TIECSCDParser::~TIECSCDParser()
{
    IEDList->ClearAndFree();
}

QString TIECSCDParser::XMLNormalize(const QString& XMLFilePath, QStringList* Prefixes)
{
    QFile file(XMLFilePath);
    if (!QFileInfo(XMLFilePath).isFile()) throw Exception(QStringLiteral("File not exist: %1").arg(XMLFilePath));
    if (file.size() > TXMLDocument::MaxBytes) throw Exception(QStringLiteral("XML text larger than 256 MiB"));
    if (!file.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Cannot open file \"%1\". %2").arg(XMLFilePath, file.errorString()),
                        ExceptionKind::File);
    // Read at the file's own size: asking for the whole allowance would reserve it on every import.
    const QString text = KV610ScdParser::DecodeFile(file.read(file.size()));

    // Other makers' Private elements go; one pass that keeps what lies between them.
    static const QRegularExpression privates(QStringLiteral("<Private.+?/Private>"),
                                             QRegularExpression::DotMatchesEverythingOption);
    QString kept;
    kept.reserve(text.size());
    qsizetype from = 0;
    for (auto it = privates.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured().contains(KV610ScdParser::cMakerId)) continue;
        kept += QStringView(text).mid(from, m.capturedStart() - from);
        from = m.capturedEnd();
    }
    kept += QStringView(text).mid(from);

    // The root loses its declarations; the prefixes it declared are dropped from the loaded tree.
    static const QRegularExpression root(QStringLiteral("<SCL.+?>"));
    static const QRegularExpression declaration(QStringLiteral("\\sxmlns:([^\\s=]+)\\s*="));
    const QRegularExpressionMatch m = root.match(kept);
    if (m.hasMatch()) {
        if (Prefixes)
            for (auto it = declaration.globalMatch(m.captured()); it.hasNext();)
                Prefixes->append(it.next().captured(1));
        const bool selfClosing = m.captured().endsWith(QLatin1String("/>"));
        kept.replace(m.capturedStart(), m.capturedLength(), selfClosing ? QStringLiteral("<SCL/>") : QStringLiteral("<SCL>"));
    }

    // Line by line into one text: a station file has hundreds of thousands of lines.
    QString result;
    result.reserve(kept.size());
    bool first = true;
    for (const QStringView line : QStringView(kept).tokenize(QLatin1Char('\n'))) {
        if (!first) result += QLatin1Char('\n');
        first = false;
        result += line.trimmed();
    }
    return result;
}

void TIECSCDParser::LoadFile(const QString& FilePath)
{
    TXMLDocument doc;
    LoadDocument(FilePath, doc);
    ParseDoc(doc);
}

void TIECSCDParser::ParseSCDFile(const QString& FilePath)
{
    TXMLDocument doc;
    LoadDocument(FilePath, doc);
    if (frmSCDParser) delete frmSCDParser.data();
    frmSCDParser = new TfrmSCDParser(this);
    QPointer<TfrmSCDParser> form = frmSCDParser;
    try {
        form->SetInfo(Info);
        form->btnOk->SetOnClick(TNotifyEvent([this](QObject* Sender) { Guarded([&] { WriteDataToDev(Sender); }); }));
        form->btnSaveToBinFile->SetOnClick(
            TNotifyEvent([this](QObject* Sender) { Guarded([&] { WriteDataToFile(Sender); }); }));
        ParseUnderWaitForm(doc);
        form->ToMuzle(&SubNetworks, IEDList, TypeList, FilePath);
        form->ShowModal();
    } catch (...) {
        if (form) delete form.data();
        throw;
    }
    if (form) delete form.data();
}

void TIECSCDParser::ParseUnderWaitForm(const TXMLDocument& doc)
{
    // The model is read in one go; the wait window is painted once before and goes on any outcome.
    QPointer<TfrmIECWaitForm> wait = TfrmIECWaitForm::ShowUntilFinished(this);
    wait->SetCaption(ffrmIECWaitFormCaption);
    wait->repaint();
    try {
        ParseDoc(doc);
    } catch (...) {
        if (wait) delete wait.data();
        throw;
    }
    if (wait) delete wait.data();
}

void TIECSCDParser::LoadDocument(const QString& FilePath, TXMLDocument& doc)
{
    QStringList prefixes;
    const QString text = XMLNormalize(FilePath, &prefixes);
    try {
        doc.LoadFromXML(text);
    } catch (const Exception& e) {
        // The mark that a file was refused stays where the program writes, beside nothing else.
        QFile mark(TKVPaths::DataDir() + TKVPaths::SafeFileNamePart(QFileInfo(FilePath).completeBaseName())
                   + QStringLiteral("_ErrorFile.txt"));
        if (mark.open(QIODevice::WriteOnly | QIODevice::Truncate)) mark.close();
        throw Exception(QStringLiteral("%1: %2").arg(FilePath, e.Message()), e.Kind());
    }
    for (QString& prefix : prefixes)
        prefix += QLatin1Char(':');
    if (doc.DocumentElement() && !prefixes.isEmpty()) KV610ScdParser::DropPrefixed(*doc.DocumentElement(), prefixes);
}

void TIECSCDParser::ParseDoc(const TXMLDocument& Doc)
{
    IEDList->ClearAndFree();
    SubNetworks.clear();
    const TXMLNode* root = Doc.DocumentElement();
    if (!root) throw Exception(QStringLiteral("Parse error"));
    // One walk over the document for its three sections.
    const auto sections = root->DescendantsByName(
        {QStringLiteral("SubNetwork"), QStringLiteral("IED"), QStringLiteral("DataTypeTemplates")});
    for (const TXMLNode* sub : sections[0])
        ParseSubNetwork(*sub);
    const std::vector<TXMLNode*>& ieds = sections[1];
    if (ieds.empty()) throw Exception(QStringLiteral("Parse error"));
    const std::vector<TXMLNode*>& templates = sections[2];
    for (const TXMLNode* ied : ieds)
        ParseIED(*ied, templates.empty() ? nullptr : templates.front());
    // Every later walk over the types relies on them ending.
    TypeList->CheckNoCycle();
    IEDList->FillInputsFromInfo();
    for (const auto& [key, item] : IEDList->Items)
        for (const auto& input : item->Inputs)
            if (input->FromInfo) input->FiilToVDIStructur(*TypeList);
}

void TIECSCDParser::ParseSubNetwork(const TXMLNode& Element)
{
    TSubNetwork sub;
    sub.name = Element.Attribute(QStringLiteral("name"));
    sub.snType = Element.Attribute(QStringLiteral("type"));
    for (const TXMLNode* ap : Element.Descendants(QStringLiteral("ConnectedAP"))) {
        sub.Connections.emplace_back();
        ParseConnected(sub.Connections.back(), *ap);
    }
    SubNetworks.push_back(std::move(sub));
}

void TIECSCDParser::ParseConnected(TConnectionAP& Connection, const TXMLNode& Element)
{
    Connection.iedName = Element.Attribute(QStringLiteral("iedName"));
    Connection.apName = Element.Attribute(QStringLiteral("apName"));
    const auto parts = Element.DescendantsByName({QStringLiteral("Address"), QStringLiteral("GSE")});
    const std::vector<TXMLNode*>& addresses = parts[0];
    // The access point's own address, not one of a GSE below it.
    for (const TXMLNode* address : addresses) {
        if (address->ParentNode() != &Element) continue;
        for (int i = 0; i < address->ChildCount(); ++i) {
            const TXMLNode* p = address->Child(i);
            if (p->IsElement()) Connection.Address.SetField(p->Attribute(QStringLiteral("type")), p->Text());
        }
        break;
    }
    for (const TXMLNode* gseNode : parts[1]) {
        TConGSE gse;
        gse.ldInst = gseNode->Attribute(QStringLiteral("ldInst"));
        gse.cbName = gseNode->Attribute(QStringLiteral("cbName"));
        for (int i = 0; i < gseNode->ChildCount(); ++i) {
            const TXMLNode* child = gseNode->Child(i);
            if (child->NodeName() == QLatin1String("MinTime")) gse.MinTime = child->Text();
            else if (child->NodeName() == QLatin1String("MaxTime")) gse.MaxTime = child->Text();
            else if (child->NodeName() != QLatin1String("Address")) continue;
            for (int j = 0; j < child->ChildCount(); ++j) {
                const TXMLNode* p = child->Child(j);
                const QString type = p->Attribute(QStringLiteral("type"));
                if (type == QLatin1String("MAC-Address")) gse.GSEAdress.MAC_Address = p->Text();
                else if (type == QLatin1String("APPID")) gse.GSEAdress.APPID = KV610ScdParser::HexToDecimal(p->Text());
                else if (type == QLatin1String("VLAN-PRIORITY")) gse.GSEAdress.VLAN_PRIORITY = p->Text();
                else if (type == QLatin1String("VLAN-ID")) gse.GSEAdress.VLAN_ID = KV610ScdParser::HexToDecimal(p->Text());
            }
        }
        Connection.GSE.push_back(gse);
    }
}

void TIECSCDParser::ParseIED(const TXMLNode& Element, const TXMLNode* Templates)
{
    const QString iedName = Element.Attribute(QStringLiteral("name"));
    const auto parts = Element.DescendantsByName({QStringLiteral("Private"), QStringLiteral("AccessPoint")});
    const std::vector<TXMLNode*>& privates = parts[0];
    for (const TXMLNode* ap : parts[1]) {
        const std::vector<TXMLNode*> devices = ap->Descendants(QStringLiteral("LDevice"));
        const TLnIndex nodes = IndexLogicalNodes(devices);
        for (const TXMLNode* ld : devices) {
            auto* item = new TIEDItem(this);
            item->ItemName = iedName;
            item->AccessPoint = ap->Attribute(QStringLiteral("name"));
            item->LDevice = ld->Attribute(QStringLiteral("inst"));
            for (const TXMLNode* priv : privates) {
                item->DevNvlSys = priv->Attribute(QStringLiteral("type")) == KV610ScdParser::cMakerId;
                if (!item->DevNvlSys) continue;
                const QString id = priv->ChildCount() > 0 ? priv->Child(0)->Text() : priv->Attribute(QStringLiteral("type"));
                const qsizetype open = id.indexOf(QLatin1Char('['));
                if (open >= 0) {
                    const qsizetype close = id.indexOf(QLatin1Char(']'), open);
                    item->DevSirealNumber = id.mid(open + 1, close < 0 ? -1 : close - open - 1);
                    item->DevIdent = id.left(open);
                } else {
                    item->DevIdent = id;
                }
            }
            try {
                FillIEDItem(*item, nodes, *ld, Templates);
            } catch (...) {
                delete item;
                throw;
            }
            if (item->ItemName.contains(QLatin1Char('|')) || item->AccessPoint.contains(QLatin1Char('|'))
                || item->LDevice.contains(QLatin1Char('|'))) {
                delete item;
                MessageBox(QStringLiteral("Недопустимый символ в имени: '|'"), QStringLiteral("Ошибка"),
                           MB_OK | MB_ICONERROR);
                continue;
            }
            try {
                IEDList->Add(item);
            } catch (...) {
                delete item;
                throw;
            }
        }
    }
}

TIECSCDParser::TLnIndex TIECSCDParser::IndexLogicalNodes(const std::vector<TXMLNode*>& Devices)
{
    TLnIndex nodes;
    for (const TXMLNode* ld : Devices) {
        const QString ldInst = ld->Attribute(QStringLiteral("inst"));
        for (int i = 0; i < ld->ChildCount(); ++i) {
            const TXMLNode* c = ld->Child(i);
            if (!c->IsElement()) continue;
            nodes.emplace(TLnKey{ldInst, c->Attribute(QStringLiteral("inst")), c->Attribute(QStringLiteral("lnClass")),
                                 c->Attribute(QStringLiteral("prefix"))},
                          c);
        }
    }
    return nodes;
}

void TIECSCDParser::FillIEDItem(TIEDItem& Item, const TLnIndex& Nodes, const TXMLNode& LDevice,
                                const TXMLNode* Templates)
{
    auto duplicate = [] { return Exception(QStringLiteral("Duplicates not allowed")); };
    // One walk over the device for the four kinds of element read from it, each read in document order.
    const auto parts = LDevice.DescendantsByName(
        {QStringLiteral("DataSet"), QStringLiteral("GSEControl"), QStringLiteral("ReportControl"), QStringLiteral("Inputs")});
    for (const TXMLNode* dsNode : parts[0]) {
        auto ds = std::make_unique<TDataSetItem>();
        ds->dsName = dsNode->Attribute(QStringLiteral("name"));
        const std::vector<TXMLNode*> entries = dsNode->Descendants(QStringLiteral("FCDA"));
        ds->dsItems.reserve(entries.size());
        for (const TXMLNode* f : entries) {
            TDataSetValue v;
            v.ldInst = f->Attribute(QStringLiteral("ldInst"));
            v.prefix = f->Attribute(QStringLiteral("prefix"));
            v.lnClass = f->Attribute(QStringLiteral("lnClass"));
            v.lnInst = f->Attribute(QStringLiteral("lnInst"));
            v.doName = f->Attribute(QStringLiteral("doName"));
            v.daName = f->Attribute(QStringLiteral("daName"));
            v.fc = f->Attribute(QStringLiteral("fc"));
            ParseDataType(v, Nodes, Templates);
            ds->dsItems.push_back(std::move(v));
        }
        if (Item.DataSetList.count(ds->dsName)) throw duplicate();
        Item.DataSetList.emplace(ds->dsName, std::move(ds));
    }
    for (const TXMLNode* g : parts[1]) {
        auto gse = std::make_unique<TGSEItem>();
        gse->ItemName = g->Attribute(QStringLiteral("name"));
        gse->datSet = g->Attribute(QStringLiteral("datSet"));
        gse->confRev = g->Attribute(QStringLiteral("confRev"));
        gse->appID = g->Attribute(QStringLiteral("appID"));
        for (const TXMLNode* n : g->Descendants(QStringLiteral("IEDName")))
            gse->ToIEDName.append(n->Text());
        if (Item.GSEList.count(gse->ItemName)) throw duplicate();
        Item.GSEList.emplace(gse->ItemName, std::move(gse));
    }
    for (const TXMLNode* r : parts[2]) {
        auto rpt = std::make_unique<TRptCntrItem>();
        const char* names[] = {"name", "rptID", "datSet", "confRev", "bufTime", "buffered", "intgPd"};
        QString* fields[] = {&rpt->ItemName, &rpt->rptID, &rpt->datSet, &rpt->confRev,
                             &rpt->bufTime, &rpt->buffered, &rpt->intgPd};
        for (int i = 0; i < 7; ++i)
            *fields[i] = r->Attribute(QLatin1String(names[i]));
        if (Item.RptCntrs.count(rpt->ItemName)) throw duplicate();
        Item.RptCntrs.emplace(rpt->ItemName, std::move(rpt));
    }
    for (const TXMLNode* inputs : parts[3]) {
        for (const TXMLNode* e : inputs->Descendants(QStringLiteral("ExtRef"))) {
            auto input = std::make_unique<TInputItem>();
            input->FromIEDName = e->Attribute(QStringLiteral("iedName"));
            input->ldInst = e->Attribute(QStringLiteral("ldInst"));
            input->prefix = e->Attribute(QStringLiteral("prefix"));
            input->lnClass = e->Attribute(QStringLiteral("lnClass"));
            input->lnInst = e->Attribute(QStringLiteral("lnInst"));
            input->doName = e->Attribute(QStringLiteral("doName"));
            const QString da = e->Attribute(QStringLiteral("daName"));
            if (!da.isEmpty()) input->daName = da.split(QLatin1Char('.'));
            Item.Inputs.push_back(std::move(input));
        }
    }
}

void TIECSCDParser::ParseDataType(TDataSetValue& Value, const TLnIndex& Nodes, const TXMLNode* Templates)
{
    const auto found = Nodes.find(TLnKey{Value.ldInst, Value.lnInst, Value.lnClass, Value.prefix});
    if (found == Nodes.end()) return;
    const TXMLNode* ln = found->second;
    Value.lnType = ln->Attribute(QStringLiteral("lnType"));
    if (Value.lnType.isEmpty()) return;
    if ((Value.TypeItem = TypeList->Find(Value.lnType))) return;
    const TXMLNode* node = Templates ? Templates->FindDescendant(QStringLiteral("LNodeType"), QStringLiteral("id"), Value.lnType)
                                     : nullptr;
    if (!node) throw Exception(QStringLiteral("LNodeType with id = \"%1\" not exists").arg(Value.lnType));
    TCSDTypeItem* item = TypeList->AppendValue(Value.lnType);
    if (!item) throw Exception(QStringLiteral("TypeItem not create"));
    item->Info.prefix = ln->Attribute(QStringLiteral("prefix"));
    item->Info.desc = ln->Attribute(QStringLiteral("desc"));
    item->Info.NodeType = TNodeType::LNodeType;
    item->Info.lnClass = node->Attribute(QStringLiteral("lnClass"));
    Value.TypeItem = item;
    AddDOItems(*node, *item, *Templates);
}

void TIECSCDParser::AddDOItems(const TXMLNode& LNodeType, TCSDTypeItem& TypeItem, const TXMLNode& Templates)
{
    if (LNodeType.ChildCount() == 0) throw Exception(QStringLiteral("LNodeType hase not Child: %1").arg(TypeItem.Id));
    for (const TXMLNode* d : LNodeType.Descendants(QStringLiteral("DO"))) {
        const QString id = d->Attribute(QStringLiteral("type"));
        TypeItem.AddChildInfoToAr(d->Attribute(QStringLiteral("name")), id);
        if (TypeList->Find(id)) continue;
        const TXMLNode* doType = Templates.FindDescendant(QStringLiteral("DOType"), QStringLiteral("id"), id);
        if (!doType) throw Exception(QStringLiteral("DOType with id = \"%1\" not exists").arg(id));
        TCSDTypeItem* item = TypeList->AppendValue(id);
        if (!item) throw Exception(QStringLiteral("TypeItem not create"));
        item->Info.NodeType = TNodeType::DOType;
        item->Info.cdc = doType->Attribute(QStringLiteral("cdc"));
        item->Info.desc = d->Attribute(QStringLiteral("desc"));
        AddDAItems(*doType, *item, QStringLiteral("DA"), Templates, 1);
    }
}

void TIECSCDParser::AddDAItems(const TXMLNode& Node, TCSDTypeItem& TypeItem, const QString& ItemTag,
                               const TXMLNode& Templates, int Depth)
{
    // A type that contains itself would never end.
    if (Depth > KV610ScdParser::cMaxTypeDepth) throw Exception(QStringLiteral("Type nesting too deep: %1").arg(TypeItem.Id));
    for (const TXMLNode* da : Node.Descendants(ItemTag)) {
        const QString name = da->Attribute(QStringLiteral("name"));
        const QString bType = da->Attribute(QStringLiteral("bType"));
        QString id;
        if (bType == QLatin1String("Struct")) id = da->Attribute(QStringLiteral("type"));
        else if (bType == QLatin1String("Quality") || bType == QLatin1String("BOOLEAN") || bType == QLatin1String("Timestamp"))
            id = name;
        else id = name + QLatin1Char('_') + bType;
        TypeItem.AddChildInfoToAr(name, id);
        if (TypeList->Find(id)) continue;
        TCSDTypeItem* item = TypeList->AppendValue(id);
        if (!item) continue;
        item->Info.bType = bType;
        if (bType == QLatin1String("Struct")) {
            item->Info.NodeType = TNodeType::DAType;
            item->Info.fc = da->Attribute(QStringLiteral("fc"));
            item->Info.desc = da->Attribute(QStringLiteral("desc"));
            if (const TXMLNode* daType = Templates.FindDescendant(QStringLiteral("DAType"), QStringLiteral("id"), id))
                AddDAItems(*daType, *item, QStringLiteral("BDA"), Templates, Depth + 1);
        } else if (id == name) {
            item->Info.NodeType = TNodeType::DAType;
            item->Info.fc = da->Attribute(QStringLiteral("fc"));
            if (bType != QLatin1String("Timestamp")) item->Info.qchg = da->Attribute(QStringLiteral("qchg"));
        } else {
            item->Info.NodeType = TNodeType::ntUnKnown;
            item->Info.desc = da->Attribute(QStringLiteral("desc"));
        }
    }
}

void TIECSCDParser::SaveBinFile(const TBytes& BinFile)
{
    if (!dlgSave->Execute()) return;
    // Written whole or not at all: a half-written configuration would be read wrongly by the board.
    QSaveFile file(dlgSave->FileName());
    if (!file.open(QIODevice::WriteOnly) || file.write(BinFile) != BinFile.size() || !file.commit())
        throw Exception(QStringLiteral("Cannot create file \"%1\". %2").arg(dlgSave->FileName(), file.errorString()),
                        ExceptionKind::File);
}

TBytes TIECSCDParser::BuildBin(const TScdChoice& Choice)
{
    if (!Choice.IEDItem) {
        MessageBox(QStringLiteral("Устройство не выбрано"), QStringLiteral("Внимание"), MB_OK | MB_ICONINFORMATION);
        return {};
    }
    auto page = [](const TScdChoice::TPage& Page) {
        if (Page.SubNetwork) return *Page.SubNetwork;
        if (Page.Listed) throw Exception(QStringLiteral("Sub network not selected"));
        return TSubNetwork{};
    };
    const TSubNetwork goose = page(Choice.GOOSESend);
    const TSubNetwork receive = page(Choice.Receive);
    const TSubNetwork mms = page(Choice.MMSSend);
    TToBin bin;
    bin.Init(IEDList, Choice.IEDItem, goose, receive, mms, TypeList);
    return bin.CreateBin();
}

void TIECSCDParser::WriteDataToDev(const TScdChoice& Choice)
{
    const TBytes bin = BuildBin(Choice);
    // Nothing chosen or a warning shown: the board keeps what it has.
    if (bin.isEmpty()) return;
    auto* form = new TfrmBinFileToDev(this);
    frmBinFileToDev = form;
    QPointer<TfrmBinFileToDev> guard(form);
    form->SetInfo(Info);
    form->edtFileName->Hide();
    form->btnOk->Hide();
    form->BinAr = bin;
    form->ShowModal();
    if (guard) delete guard.data();
}

void TIECSCDParser::WriteDataToFile(const TScdChoice& Choice)
{
    const TBytes bin = BuildBin(Choice);
    if (bin.isEmpty()) return;
    SaveBinFile(bin);
}

TScdChoice TIECSCDParser::WindowChoice(std::vector<TSubNetwork>& Store) const
{
    TScdChoice choice;
    if (!frmSCDParser) return choice;
    choice.IEDItem = frmSCDParser->SelectedIEDItem();
    // Without an IED the builder says so before any page is asked.
    if (!choice.IEDItem) return choice;
    Store.reserve(3);
    for (auto [source, page] : {std::pair{snsSendGOOSE, &choice.GOOSESend}, std::pair{snsResieve, &choice.Receive},
                                std::pair{snsSendMMS, &choice.MMSSend}}) {
        Store.push_back(frmSCDParser->SelectedSubNetwork(source));
        page->SubNetwork = &Store.back();
    }
    return choice;
}

void TIECSCDParser::WriteDataToDev(QObject*)
{
    std::vector<TSubNetwork> store;
    WriteDataToDev(WindowChoice(store));
}

void TIECSCDParser::WriteDataToFile(QObject*)
{
    std::vector<TSubNetwork> store;
    WriteDataToFile(WindowChoice(store));
}
