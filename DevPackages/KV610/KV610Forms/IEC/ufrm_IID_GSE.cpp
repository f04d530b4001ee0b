/*
 * Holds the GOOSE control blocks in memory for the page that edits them. The list owns its blocks,
 * each block owns its connection settings, and callers receive plain pointers that stay valid
 * until that block is deleted or the list is cleared.
 */
#include "ufrm_IID_GSE.h"

#include "ufrmICDDataSet.h"

#include <QStringList>

TICDGSEConnection::TICDGSEConnection(QObject* AOwner) : TComponent(AOwner)
{
}

QString TICDGSEConnection::MacAddresToStr(const QString& Delim) const
{
    // The default address with "-" gives 01-0C-CD-01-00-00; the zero padding keeps single-digit
    // bytes at two characters.
    QStringList parts;
    for (std::uint8_t b : MacAddres)
        parts << QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
    return parts.join(Delim);
}

TICDGSE::TICDGSE(QObject* AOwner) : TComponent(AOwner), GSEConnection(new TICDGSEConnection(this))
{
}

TICDGSE::~TICDGSE() = default;

TICDGSEList::TICDGSEList(QObject* AOwner) : TComponent(AOwner)
{
}

TICDGSEList::~TICDGSEList() = default;

TICDGSE* TICDGSEList::Item(int Index) const
{
    return Index >= 0 && Index < Size() ? fItems[std::size_t(Index)].get() : nullptr;
}

TICDGSE* TICDGSEList::Find(const QString& Name) const
{
    for (const auto& gse : fItems)
        if (gse->gseName == Name) return gse.get();
    return nullptr;
}

TICDGSE* TICDGSEList::AddGSE(const QString& gseName)
{
    // Created without an owner, so the unique_ptr alone frees it.
    auto gse = std::make_unique<TICDGSE>();
    gse->gseName = gseName;
    gse->SetName(QStringLiteral("gse%1").arg(Count));
    ++Count;
    fItems.push_back(std::move(gse));
    return fItems.back().get();
}

TICDGSE* TICDGSEList::AddGSE()
{
    // Two blocks of one name would be two GSEControl elements the file cannot tell apart.
    while (Find(QStringLiteral("gse%1").arg(Count)))
        ++Count;
    return AddGSE(QStringLiteral("gse%1").arg(Count));
}

void TICDGSEList::Delete(int Index)
{
    if (Index < 0 || Index >= Size()) return;
    fItems.erase(fItems.begin() + Index);
}

void TICDGSEList::Clear()
{
    fItems.clear();
}
