#include "uDetailDevInfo.h"

#include "ExceptionGuard.h"
#include "TDataSetTableModel.h"
#include "TFDMemTable.h"
#include "TField.h"
#include "uKVDevInfo.h"
#include "uKVLib.h"
#include "uKVLibRoutines.h"
#include "uMainLang.h"
#include "uProgSettings.h"

#include <QAction>
#include <QHeaderView>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

QPointer<TfrmDetailDevInfo> frmDetailDevInfo;

namespace uDetailDevInfo_impl {
const char* const FieldNames[] = {"Adres", "DevName", "DevSpec", "DevSerial", "SubStation", "Fider"};
} // namespace uDetailDevInfo_impl

TfrmDetailDevInfo::TfrmDetailDevInfo(QWidget* AOwner) : QWidget(AOwner)
{
    using namespace uDetailDevInfo_impl;
    setObjectName(QStringLiteral("frmDetailDevInfo"));
    setMinimumSize(100, 100);
    setWindowTitle(KVLib ? KVLib->LangStrFunc(QStringLiteral("frmDetailDevInfo"), QStringLiteral("Caption"))
                         : QString());
    tbMain = new QToolBar(this);
    btnSave = tbMain->addAction(QStringLiteral("Save"));
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnPrint = tbMain->addAction(QStringLiteral("Print"));
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    connect(btnPrint, &QAction::triggered, this, GuardedSlot([this] { TKVLibRoutines::PrintGrid(grid); }));
    grid = new QTableView(this);
    grid->setObjectName(QStringLiteral("grid"));
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->setDefaultSectionSize(17);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grid->horizontalHeader()->setSectionsClickable(true);
    connect(grid->horizontalHeader(), &QHeaderView::sectionClicked, this,
            GuardedSlot([this](int Column) { SortByColumn(Column); }));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tbMain);
    layout->addWidget(grid, 1);

    tblm = new TFDMemTable(this);
    tblm->setObjectName(QStringLiteral("tblm"));
    tblm->FieldDefs().Add(QString::fromLatin1(FieldNames[0]), ftByte);
    for (int i = 1; i < 6; ++i)
        tblm->FieldDefs().Add(QString::fromLatin1(FieldNames[i]), ftWideString, 20);
    tblm->CreateDataSet();
    if (KVLib) {
        const QStringList titles =
            KVLib->LangStrFunc(QStringLiteral("frmDetailDevInfo"), QStringLiteral("GridCaption")).split(u'|');
        for (int i = 0; i < 6; ++i)
            Titles << (i < titles.size() ? titles[i] : QString::fromLatin1(FieldNames[i]));
        for (int i = 0; i < 6; ++i)
            tblm->Fields(i)->SetDisplayLabel(Titles[i]);
        if (KVLib->ProgSettings()) {
            KVLib->ProgSettings()->WinSizeRead(MainProgName, this);
            KVLib->ProgSettings()->WinPositionRead(MainProgName, this);
        }
    }
    grid->setModel(new TDataSetTableModel(tblm, grid));
    frmDetailDevInfo = this;
    UpdateDevList();
}

TfrmDetailDevInfo::~TfrmDetailDevInfo()
{
    using namespace uDetailDevInfo_impl;
    if (KVLib && KVLib->ProgSettings()) {
        KVLib->ProgSettings()->WinSizeSave(MainProgName, this);
        KVLib->ProgSettings()->WinPositionSave(MainProgName, this);
    }
    if (frmDetailDevInfo == this) frmDetailDevInfo = nullptr;
}

void TfrmDetailDevInfo::SetDevicesList(const QList<QPointer<QObject>>& Devices)
{
    fDevices = Devices;
    UpdateDevList();
}

void TfrmDetailDevInfo::UpdateDevList()
{
    while (!tblm->IsEmpty()) {
        tblm->First();
        tblm->Delete();
    }
    for (const QPointer<QObject>& obj : fDevices) {
        auto* dev = obj ? qobject_cast<IDevGlobalInfo*>(obj.data()) : nullptr;
        if (!dev) continue;
        tblm->Append();
        tblm->FieldByName(QStringLiteral("Adres"))->SetValue(dev->GetAdres());
        tblm->FieldByName(QStringLiteral("DevName"))->SetAsString(dev->DeviceName().left(20));
        tblm->FieldByName(QStringLiteral("DevSpec"))->SetAsString(dev->Spec().left(20));
        tblm->FieldByName(QStringLiteral("DevSerial"))->SetAsString(dev->Serial().left(20));
        tblm->FieldByName(QStringLiteral("SubStation"))->SetAsString(dev->SubStation().left(20));
        tblm->FieldByName(QStringLiteral("Fider"))->SetAsString(dev->Fider().left(20));
        tblm->Post();
    }
    tblm->First();
}

void TfrmDetailDevInfo::SortByColumn(int Column)
{
    if (Column < 0 || Column >= 6) return;
    tblm->SetIndexFieldNames(QString::fromLatin1(uDetailDevInfo_impl::FieldNames[Column]));
}
