/*
 * Builds a complete SCD model in memory, so that tests can run the import logic without parsing
 * XML. The constructor fills the type templates first, then the relay and the sending device,
 * whose data sets look their types up at once. Names tie the parts together: the subnetwork's
 * connections repeat the IED and block names, and the relay's input repeats the address of the
 * sender's data set entry, so a change to one side needs the same change on the other. Resolve
 * comes last, after the test's own edits, and works on whatever the lists hold by then.
 */
#pragma once

// A small station held in the SCD model, filled in code as reading tests/scd/station.scd fills it: the
// relay KV610_T1 publishes gcb01 (ds01: its input DI_GGIO1.Ind01) and receives IED_A's gcbA (dsA:
// In GGIO1.Ind1.stVal) on one input. Tests change fields before Resolve().

#include "KV610/KV610Forms/IEC/uIECSCDParserLib.h"

#include <QObject>

struct TScdStation
{
    // Declared first because Types and IEDs are created with its address in their initialisers.
    // Members are destroyed in reverse order, so it also goes last.
    QObject Owner;
    TCSDTypeList* Types = new TCSDTypeList(&Owner);
    TIEDList* IEDs = new TIEDList(&Owner);
    TSubNetwork W1;
    // Both pointers stay null until the constructor creates the devices through Item. AddInput
    // writes through Dev and so depends on that.
    TIEDItem* Dev = nullptr;
    TIEDItem* IedA = nullptr;

    TScdStation()
    {
        W1.name = QStringLiteral("W1");
        W1.snType = QStringLiteral("8-MMS");
        W1.Connections.push_back(Connection(QStringLiteral("KV610_T1"), QStringLiteral("gcb01"),
                                            QStringLiteral("01-0C-CD-01-00-02"), QStringLiteral("12290")));
        // back() is the relay's connection only until the next push_back, so the IP must be set
        // before IED_A is added.
        W1.Connections.back().Address.IP = QStringLiteral("192.168.0.10");
        W1.Connections.push_back(Connection(QStringLiteral("IED_A"), QStringLiteral("gcbA"),
                                            QStringLiteral("01-0C-CD-01-00-01"), QStringLiteral("12289")));
        // Has to run before the AddDataSet calls, which store the result of Types->Find in each
        // entry as they go.
        FillTypes();

        Dev = Item(QStringLiteral("KV610_T1"));
        Dev->DevNvlSys = true;
        Dev->DevIdent = QStringLiteral("KV610-TEST-DEV01");
        Dev->DevSirealNumber = QStringLiteral("123456");
        // The empty sixth value leaves the attribute open, so the entry names the whole object
        // Ind01, while dsA below names the single attribute stVal. The last value is the type id
        // that FillTypes has registered.
        AddDataSet(Dev, QStringLiteral("ds01"), {QStringLiteral("LD0"), QStringLiteral("DI_"), QStringLiteral("GGIO"),
                                                  QStringLiteral("1"), QStringLiteral("Ind01"), QString(),
                                                  QStringLiteral("ST"), QStringLiteral("GGIO_T1_DI")});
        // AddGse returns the stored block, so the one field it takes no argument for can be set on
        // the result.
        AddGse(Dev, QStringLiteral("gcb01"), QStringLiteral("ds01"), QStringLiteral("1"), QStringLiteral("KV610_T1_G1"))
            .ToIEDName = QStringList{QStringLiteral("IED_A")};
        auto report = std::make_unique<TRptCntrItem>();
        *report = {QStringLiteral("rcb01"), QStringLiteral("KV610_T1_R1"), QStringLiteral("ds01"), QStringLiteral("1"),
                   QStringLiteral("50"), QStringLiteral("true"), QStringLiteral("1000")};
        Dev->RptCntrs.emplace(report->ItemName, std::move(report));
        // LD0, In, GGIO and 1 are fixed in AddInput. Together with Ind1 and stVal they give the
        // same address as the entry of dsA.
        AddInput(QStringLiteral("IED_A"), QStringLiteral("Ind1"), {QStringLiteral("stVal")});

        IedA = Item(QStringLiteral("IED_A"));
        AddDataSet(IedA, QStringLiteral("dsA"), {QStringLiteral("LD0"), QStringLiteral("In"), QStringLiteral("GGIO"),
                                                 QStringLiteral("1"), QStringLiteral("Ind1"), QStringLiteral("stVal"),
                                                 QStringLiteral("ST"), QStringLiteral("GGIO_A")});
        AddGse(IedA, QStringLiteral("gcbA"), QStringLiteral("dsA"), QStringLiteral("200"), QStringLiteral("IED_A_G1"));
    }

    // Resolves the inputs, builds their signal trees and assigns every leaf Assignment.
    void Resolve(const QString& Assignment = QStringLiteral("DI23"))
    {
        // Goes ahead of the loop, which reads each input's FromInfo.
        IEDs->FillInputsFromInfo();
        for (const auto& [key, item] : IEDs->Items) {
            for (const auto& input : item->Inputs) {
                input->FiilToVDIStructur(*Types);
                // An input without FromInfo is left unassigned. For the others only the last leaf
                // of the tree gets the text, so a tree with several leaves keeps the rest as they
                // were.
                if (input->FromInfo) input->ToVDIInfo->LastLeaf()->ToVDI = Assignment;
            }
        }
    }

    // Appends to Dev on every call, without looking for an equal input. The returned reference
    // points to the heap object and not into the list, so it stays good when further inputs are
    // added.
    TInputItem& AddInput(const QString& From, const QString& DoName, const QStringList& DaName)
    {
        auto input = std::make_unique<TInputItem>();
        input->FromIEDName = From;
        input->ldInst = QStringLiteral("LD0");
        input->prefix = QStringLiteral("In");
        input->lnClass = QStringLiteral("GGIO");
        input->lnInst = QStringLiteral("1");
        input->doName = DoName;
        input->daName = DaName;
        Dev->Inputs.push_back(std::move(input));
        return *Dev->Inputs.back();
    }

    TGSEItem& AddGse(TIEDItem* To, const QString& Name, const QString& DataSet, const QString& ConfRev,
                     const QString& AppId)
    {
        auto gse = std::make_unique<TGSEItem>();
        gse->ItemName = Name;
        gse->datSet = DataSet;
        gse->confRev = ConfRev;
        gse->appID = AppId;
        // Taken before the move: afterwards gse is empty, while the object itself stays at the
        // same address inside the list. Name is the list key, so each block of a device needs its
        // own.
        TGSEItem& result = *gse;
        To->GSEList.emplace(Name, std::move(gse));
        return result;
    }

    // Entry is taken by value because its TypeItem is filled in here. Its lnType must therefore
    // already be in Types, and a type added later does not reach the entry.
    TDataSetItem& AddDataSet(TIEDItem* To, const QString& Name, TDataSetValue Entry)
    {
        auto ds = std::make_unique<TDataSetItem>();
        ds->dsName = Name;
        Entry.TypeItem = Types->Find(Entry.lnType);
        ds->dsItems.push_back(Entry);
        TDataSetItem& result = *ds;
        To->DataSetList.emplace(Name, std::move(ds));
        return result;
    }

    // A connected access point S1 with the GSE of its block in LD0.
    static TConnectionAP Connection(const QString& Ied, const QString& Block, const QString& Mac, const QString& AppId)
    {
        // S1 and LD0 are the same access point and logical device that Item gives each device, and
        // Block must equal the ItemName passed to AddGse.
        TConnectionAP ap;
        ap.iedName = Ied;
        ap.apName = QStringLiteral("S1");
        TConGSE gse;
        gse.ldInst = QStringLiteral("LD0");
        gse.cbName = Block;
        gse.MinTime = QStringLiteral("4");
        gse.MaxTime = QStringLiteral("1000");
        gse.GSEAdress = {Mac, AppId, QStringLiteral("4"), QStringLiteral("1")};
        ap.GSE.push_back(gse);
        return ap;
    }

private:
    TIEDItem* Item(const QString& Name)
    {
        auto* item = new TIEDItem(&Owner);
        item->ItemName = Name;
        item->AccessPoint = QStringLiteral("S1");
        item->LDevice = QStringLiteral("LD0");
        IEDs->Add(item);
        return item;
    }

    // Types refer to each other by id. For the relay the chain runs from GGIO_T1_DI through Ind01
    // to SPS_T1, and from there to stVal, q and t.
    void FillTypes()
    {
        TCSDTypeItem* ln = Types->AppendValue(QStringLiteral("GGIO_T1_DI"));
        ln->Info = {TNodeType::LNodeType, {}, QStringLiteral("DI_"), {}, QStringLiteral("GGIO"), {}, {}, {}};
        // The first argument is the child's name and the second the id of its type, which is
        // appended only further down.
        ln->AddChildInfoToAr(QStringLiteral("Ind01"), QStringLiteral("SPS_T1"));
        ln = Types->AppendValue(QStringLiteral("GGIO_A"));
        ln->Info = {TNodeType::LNodeType, {}, QStringLiteral("In"), QStringLiteral("Входы"), QStringLiteral("GGIO"),
                    {}, {}, {}};
        ln->AddChildInfoToAr(QStringLiteral("Ind1"), QStringLiteral("SPS_A"));
        for (const QString& id : {QStringLiteral("SPS_T1"), QStringLiteral("SPS_A")}) {
            TCSDTypeItem* sps = Types->AppendValue(id);
            sps->Info = {TNodeType::DOType, {}, {}, QStringLiteral("Сигнал 1"), {}, QStringLiteral("SPS"), {}, {}};
            // Name and type id are the same text here, so both SPS types share the three leaf
            // types added below.
            for (const QString& da : {QStringLiteral("stVal"), QStringLiteral("q"), QStringLiteral("t")})
                sps->AddChildInfoToAr(da, da);
        }
        const std::pair<QString, QString> leaves[] = {{QStringLiteral("stVal"), QStringLiteral("BOOLEAN")},
                                                      {QStringLiteral("q"), QStringLiteral("Quality")},
                                                      {QStringLiteral("t"), QStringLiteral("Timestamp")}};
        // The leaves carry a basic type and have no children, which ends each chain.
        for (const auto& [id, type] : leaves) {
            TCSDTypeItem* da = Types->AppendValue(id);
            da->Info.NodeType = TNodeType::DAType;
            da->Info.bType = type;
            da->Info.fc = QStringLiteral("ST");
        }
    }
};
