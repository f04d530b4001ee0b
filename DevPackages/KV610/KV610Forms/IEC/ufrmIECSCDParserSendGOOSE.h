#pragma once

// The GOOSE send page: the IED's GOOSE control blocks, their settings, the GSE address of the chosen
// sub-network and the data set's attributes.

#include "ufrmIECSCDParserSend.h"

class TfrmParserSendGOOSE : public TfrmParserSend
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmParserSendGOOSE(QObject* AOwner = nullptr);

    void SetIEDName(const QString& Value) override;

private:
    void lstClick() override;
    void cbbSubNetworkChange() override;
    TGSEItem* SelectedBlock() const;
    void FillTree(const TGSEItem& Block);
};
