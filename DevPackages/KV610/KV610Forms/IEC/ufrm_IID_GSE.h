#pragma once

// The GOOSE control blocks of an IID file: each names a data set and carries its GOOSE addressing
// (destination MAC address, APPID, VLAN, repetition times). No widgets here: the page that edits them is
// ufrm_IID_GSEFrame.

#include "Classes.h"

#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TICDDataSet;

using TICDMac = std::array<std::uint8_t, 6>;

class TICDGSEConnection : public TComponent
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TICDGSEConnection(QObject* AOwner = nullptr);

    TICDMac MacAddres{0x01, 0x0C, 0xCD, 0x01, 0x00, 0x00};
    std::uint16_t APPID = 0x3000;
    std::uint16_t VLAN_ID = 1;
    std::uint8_t VLAN_PRIORITY = 0;
    std::int32_t MinTime = 4;      // ms
    std::int32_t MaxTime = 10000;  // ms

    // Two upper-case hexadecimal digits per byte joined by Delim.
    QString MacAddresToStr(const QString& Delim) const;
};

class TICDGSE : public TComponent
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TICDGSE(QObject* AOwner = nullptr);
    ~TICDGSE() override;

    QString gseName;
    QString appId;
    std::uint8_t confRev = 0;
    // The file is written from the name; the data set is the one chosen last, not owned.
    QString DataSetName;
    QPointer<TICDDataSet> DataSet;
    TICDGSEConnection* GSEConnection; // owned
};

class TICDGSEList : public TComponent
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TICDGSEList(QObject* AOwner = nullptr);
    ~TICDGSEList() override;

    int Count = 1; // counter of the names given; only grows

    const std::vector<std::unique_ptr<TICDGSE>>& Items() const { return fItems; }
    int Size() const { return int(fItems.size()); }
    TICDGSE* Item(int Index) const; // nullptr out of range
    TICDGSE* Find(const QString& Name) const;

    TICDGSE* AddGSE(const QString& gseName);
    // "gse" + the counter; names in use are skipped, the counter moving past them.
    TICDGSE* AddGSE();
    void Delete(int Index); // nothing out of range
    void Clear();

private:
    std::vector<std::unique_ptr<TICDGSE>> fItems;
};
