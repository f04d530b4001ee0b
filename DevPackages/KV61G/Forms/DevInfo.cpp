#include "KV61G/Forms/DevInfo.h"

#include "KV61RT/Dev.h"
#include "KV61RT/Dev/Info.h"
#include "KV61RT/Dev/Info/Basic.h"
#include "KV61RT/Dev/Map.h"
#include "StdCtrls.h"
#include "TMemIniFile.h"
#include "TStrings.h"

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

void TfrmKV61G_DevInfo::Init(KV61RT::TKV61RT_Dev* Dev)
{
    fDev = Dev;
    fMap = Dev ? Dev->Map() : nullptr;
    DecodeSpecification();
}

TSpecRows TfrmKV61G_DevInfo::DecodeSpec(const QString& Description, const QString& Code)
{
    TSpecRows rows;
    if (Description.trimmed().isEmpty()) return rows;
    TMemIniFile ini;
    ini.SetText(Description);
    TStringList names;
    ini.ReadSectionValues(QStringLiteral("CodeNames"), names);
    for (int i = 0; i < names.Count(); ++i) {
        const QString line = names[i];
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0 || eq == line.size() - 1) continue;
        const QString posText = line.left(eq);
        bool ok = false;
        int pos = posText.toInt(&ok);
        if (!ok) pos = 0;
        QString meaning;
        if (pos == 0)
            meaning = Code;
        else if (pos > 0 && pos <= Code.size())
            meaning = ini.ReadString(QStringLiteral("Code") + posText, QString(Code.at(pos - 1)),
                                     QStringLiteral("0"));
        rows.append({line.mid(eq + 1), meaning});
    }
    return rows;
}

void TfrmKV61G_DevInfo::DecodeSpecification()
{
    fList->setRowCount(0);
    if (!fMap || !fDev || !fDev->Info()) return;
    const TSpecRows rows = DecodeSpec(fMap->GetStorageStrValue(QStringLiteral("DevInfoSpec\\Spec.Ru")),
                                      fDev->Info()->Basic()->Spec());
    fList->setRowCount(int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        fList->setItem(r, 0, new QTableWidgetItem(rows[r].first));
        fList->setItem(r, 1, new QTableWidgetItem(rows[r].second));
    }
    fList->resizeColumnToContents(0);
}

} // namespace KV61G
