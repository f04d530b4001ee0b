#pragma once

// The MMS send page: the IED's report control blocks, their settings, the access point's address on
// the chosen sub-network and the data set's objects and attributes.

#include "ufrmIECSCDParserSend.h"

class TfrmParserSendMMS : public TfrmParserSend
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmParserSendMMS(QObject* AOwner = nullptr);

    void SetIEDName(const QString& Value) override;

private:
    void lstClick() override;
    void cbbSubNetworkChange() override;
    TRptCntrItem* SelectedBlock() const;
    void FillTree(const TRptCntrItem& Block);
    void AddAttributes(TScdItemBudget& Budget, TTreeNode* Parent, const TCSDTypeItem& Type, const QStringList& Path,
                       int Depth);
};
