/*
 * Fills a two-column, read-only list with the meaning of each part of a device's type code. Init
 * stores the device and its map, then DecodeTypeCode reads the description from the map's storage,
 * has DecodeSpec turn it into rows and puts them in the list. DecodeSpec is static and touches no
 * widget, so it can be used without a frame.
 */
#include "KV61G/Forms/DevInfo.h"

#include "KV61RT/Dev.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Info/Basic.h"
#include "KV61RT/Dev/Map.h"
#include "KV61RT/TypeCodeDecode.h"
#include "StdCtrls.h"
#include "TMemIniFile.h"
#include "TStrings.h"
#include "uKVLib.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace KV61G {

TfrmKV61G_DevInfo::TfrmKV61G_DevInfo(QObject* AOwner) : TFrame(AOwner)
{
    SetName(QStringLiteral("frmKV61G_DevInfo"));
    gbxSpec = new TGroupBox(this);
    gbxSpec->SetName(QStringLiteral("gbxSpec"));
    gbxSpec->SetParent(this);
    gbxSpec->SetCaption(QStringLiteral("Расшифровка спецификации:"));
    gbxSpec->SetAlign(alClient);

    fList = new QTableWidget(0, 2, gbxSpec);
    fList->setObjectName(QStringLiteral("lstSpec"));
    fList->setSelectionBehavior(QAbstractItemView::SelectRows);
    fList->setSelectionMode(QAbstractItemView::SingleSelection);
    fList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    fList->horizontalHeader()->hide();
    fList->verticalHeader()->hide();
    fList->horizontalHeader()->setStretchLastSection(true);
    auto* layout = new QVBoxLayout(gbxSpec);
    layout->setContentsMargins(6, 18, 6, 6);
    layout->addWidget(fList);
}

// Can be called again for another device. A null device empties the list, since DecodeTypeCode
// clears it before checking its sources.
void TfrmKV61G_DevInfo::Init(KV61RT::TKV61RT_Dev* Dev)
{
    fDev = Dev;
    fMap = Dev ? Dev->Map() : nullptr;
    DecodeTypeCode();
}

TSpecRows TfrmKV61G_DevInfo::DecodeSpec(const QString& Description, const QString& Code)
{
    TSpecRows rows;
    // A blank description gives no rows, which leaves the list empty.
    if (Description.trimmed().isEmpty()) return rows;
    TMemIniFile ini;
    ini.SetText(Description);
    // The KV61RT decoder reads the table; this list leaves out lines without a position or a caption.
    const auto undecoded = [](QChar) { return QStringLiteral("0"); };
    for (const KV61RT::TSpecDecodedRow& row : KV61RT::DecodeSpecTable(ini, Code, undecoded))
        if (!row.Key.isEmpty() && !row.Caption.isEmpty()) rows.append({row.Caption, row.Text});
    return rows;
}

void TfrmKV61G_DevInfo::DecodeTypeCode()
{
    fList->setRowCount(0);
    // Both pointers are guarded and turn null when their objects are destroyed, so a later call
    // ends here with an empty list.
    if (!fMap || !fDev || !fDev->Info()) return;
    // The table in the program's language, the Russian one where the database has none for it.
    const QString lang = KVLib ? KVLib->LangIdent() : QStringLiteral("Ru");
    QString table = fMap->GetStorageStrValue(QStringLiteral("DevInfoSpec\\Spec.") + lang);
    if (table.isEmpty()) table = fMap->GetStorageStrValue(QStringLiteral("DevInfoSpec\\Spec.Ru"));
    const TSpecRows rows = DecodeSpec(table, fDev->Info()->Basic()->Spec());
    // The rows have to exist before the items are set, because QTableWidget does not take an item
    // for a row outside its range.
    fList->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        fList->setItem(r, 0, new QTableWidgetItem(rows[r].first));
        fList->setItem(r, 1, new QTableWidgetItem(rows[r].second));
    }
    fList->resizeColumnToContents(0);
}

} // namespace KV61G
