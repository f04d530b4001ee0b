#include "uModbusReader.h"

#include "ExceptionGuard.h"
#include "MessageBoxService.h"
#include "TDataSet.h"
#include "TFDConnection.h"
#include "TFDRdbmsDataSet.h"
#include "TMBClient.h"
#include "TMBConnection.h"
#include "TMBRTUConnection.h"
#include "uClusterList.h"
#include "uDevModBusProxyExt.h"
#include "uKVPaths.h"
#include "uModBusQueue.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace uModbusReader_impl {
const QString ErrorCaption = QStringLiteral("TModbusReader.LoadOrSaveData");
const QString DefaultCluster = QStringLiteral("MapSetingsB_UST");
constexpr int PartSize = 120;
constexpr int Retries = 5;
constexpr int PartDelay = 5;
} // namespace uModbusReader_impl

// ------------------------------------------------------------------------------------- number edit

void TReaderNumberEdit::SetHex(bool Hex)
{
    fHex = Hex;
    setValue(value());
    lineEdit()->setText(textFromValue(value()));
}

QString TReaderNumberEdit::textFromValue(int value) const
{
    if (!fHex) return QString::number(value);
    return u'$' + QStringLiteral("%1").arg(value, value >= 256 ? 6 : 2, 16, QChar(u'0')).toUpper();
}

int TReaderNumberEdit::valueFromText(const QString& text) const
{
    QString t = text.trimmed();
    bool ok = false;
    const int v = t.startsWith(u'$') ? t.mid(1).toInt(&ok, 16) : t.toInt(&ok, fHex ? 16 : 10);
    return ok ? v : value();
}

QValidator::State TReaderNumberEdit::validate(QString& input, int&) const
{
    QString t = input.trimmed();
    if (t.isEmpty() || t == u"$") return QValidator::Intermediate;
    bool ok = false;
    const int v = t.startsWith(u'$') ? t.mid(1).toInt(&ok, 16) : t.toInt(&ok, fHex ? 16 : 10);
    if (!ok) return QValidator::Invalid;
    return v >= minimum() && v <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
}

// ------------------------------------------------------------------------------------------ reader

TModbusReader::TModbusReader(QWidget* AOwner) : QDialog(AOwner), fClusters(std::make_unique<TClusterList>())
{
    setObjectName(QStringLiteral("ModbusReader"));
    setWindowTitle(QStringLiteral("Modbus Reader"));
    CreateControls();
}

TModbusReader::~TModbusReader()
{
    fDevExt.reset();
}

void TModbusReader::CreateControls()
{
    auto number = [this](const char* name, int value) {
        auto* edit = new TReaderNumberEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setRange(0, 0xFFFFFF);
        edit->setValue(value);
        return edit;
    };
    auto label = [this](const QString& text, const char* name) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    auto combo = [this](const char* name, const QStringList& items, int index) {
        auto* c = new QComboBox(this);
        c->setObjectName(QString::fromLatin1(name));
        c->addItems(items);
        c->setCurrentIndex(index);
        return c;
    };
    chkHex = new QCheckBox(QStringLiteral("Use Hex Values"), this);
    chkCOMFunc = new QCheckBox(QStringLiteral("Use COM Func"), this);
    chkEditAddr = new QCheckBox(QStringLiteral("Edit Address"), this);
    lbeFuncNum = number("lbeFuncNum", 0x44);
    lbeFuncNum->setRange(0, 255);
    lbeFuncNum->SetHex(true);
    lbeAddr = number("lbeAddr", 0);
    lbeAddr->setEnabled(false);
    lbeOffset = number("lbeOffset", 0);
    lbeOffset->setToolTip(QStringLiteral("Click: Pos=0"));
    lbeSize = number("lbeSize", 1);
    lbeSize->setMinimum(1);
    lblAddr = label(QStringLiteral("Address"), "lblAddr");
    lblOffset = label(QStringLiteral("Offset"), "lblOffset");
    lblSize = label(QStringLiteral("Size"), "lblSize");
    lblClusters = label(QStringLiteral("Clusters (Click to reset)"), "lblClusters");
    cmbClusters = combo("cmbClusters", {}, -1);
    cmbOperType =
        combo("cmbOperType", {QStringLiteral("Read"), QStringLiteral("Write"), QStringLiteral("Custom")}, 0);
    cmbLoadFrom = combo("cmbLoadFrom",
                        {QStringLiteral("File"), QStringLiteral("Database"), QStringLiteral("Device")}, 2);
    cmbSaveTo = combo("cmbSaveTo", {QStringLiteral("File"), QStringLiteral("Database")}, 0);
    btnFileName = new QPushButton(QStringLiteral("FileName..."), this);
    btnFileName->setObjectName(QStringLiteral("btnFileName"));
    btnLoadSave = new QPushButton(QStringLiteral("Load && Save..."), this);
    btnLoadSave->setObjectName(QStringLiteral("btnLoadSave"));
    shpConState = new QFrame(this);
    shpConState->setObjectName(QStringLiteral("shpConState"));
    shpConState->setFixedWidth(6);
    shpConState->setAutoFillBackground(true);
    shpConState->setStyleSheet(QStringLiteral("background-color: red;"));
    pbProgress = new QProgressBar(this);
    pbProgress->setObjectName(QStringLiteral("pbProgress"));
    pbProgress->setOrientation(Qt::Vertical);
    pbProgress->setTextVisible(false);
    sbDBase = new QStatusBar(this);
    sbDBase->setObjectName(QStringLiteral("sbDBase"));
    sbDBase->addWidget(new QLabel(QStringLiteral("DB"), sbDBase));
    sbDBase->hide();
    sbFile = new QStatusBar(this);
    sbFile->setObjectName(QStringLiteral("sbFile"));
    sbFile->addWidget(new QLabel(QStringLiteral("File"), sbFile));
    lblFileName = new QLabel(sbFile);
    sbFile->addWidget(lblFileName, 1);

    auto* grid = new QGridLayout;
    grid->addWidget(chkHex, 0, 0);
    grid->addWidget(chkCOMFunc, 0, 1);
    grid->addWidget(chkEditAddr, 0, 2);
    grid->addWidget(label(QStringLiteral("Oper Type"), "lblOperType"), 1, 0);
    grid->addWidget(cmbOperType, 2, 0);
    grid->addWidget(label(QStringLiteral("Load From"), "lblLoadFrom"), 1, 1);
    grid->addWidget(cmbLoadFrom, 2, 1);
    grid->addWidget(label(QStringLiteral("Save To"), "lblSaveTo"), 1, 2);
    grid->addWidget(cmbSaveTo, 2, 2);
    grid->addWidget(label(QStringLiteral("Function"), "lblFuncNum"), 3, 0);
    grid->addWidget(lbeFuncNum, 4, 0);
    grid->addWidget(lblAddr, 3, 1);
    grid->addWidget(lbeAddr, 4, 1);
    grid->addWidget(lblOffset, 5, 0);
    grid->addWidget(lbeOffset, 6, 0);
    grid->addWidget(lblSize, 5, 1);
    grid->addWidget(lbeSize, 6, 1);
    grid->addWidget(lblClusters, 7, 0, 1, 3);
    grid->addWidget(cmbClusters, 8, 0, 1, 3);
    grid->addWidget(btnFileName, 9, 0);
    grid->addWidget(btnLoadSave, 9, 2);
    auto* middle = new QHBoxLayout;
    middle->addWidget(shpConState);
    middle->addLayout(grid, 1);
    middle->addWidget(pbProgress);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(middle, 1);
    layout->addWidget(sbDBase);
    layout->addWidget(sbFile);

    for (QLabel* l : {lblClusters, lblAddr, lblOffset, lblSize})
        l->installEventFilter(this);
    connect(cmbOperType, &QComboBox::currentIndexChanged, this, GuardedSlot([this] { UpdateOperType(); }));
    connect(chkHex, &QCheckBox::toggled, this, GuardedSlot([this] { UpdateOperType(); }));
    connect(chkCOMFunc, &QCheckBox::toggled, this, GuardedSlot([this] { UpdateOperType(); }));
    connect(chkEditAddr, &QCheckBox::toggled, this, GuardedSlot([this] { UpdateEditAddress(); }));
    connect(cmbClusters, &QComboBox::activated, this, GuardedSlot([this] { ApplyCluster(); }));
    connect(cmbLoadFrom, &QComboBox::currentIndexChanged, this,
            GuardedSlot([this] { UpdateLoadSaveEnabled(); }));
    connect(cmbSaveTo, &QComboBox::currentIndexChanged, this,
            GuardedSlot([this] { UpdateLoadSaveEnabled(); }));
    connect(btnFileName, &QPushButton::clicked, this, GuardedSlot([this] { ChooseFileName(); }));
    connect(btnLoadSave, &QPushButton::clicked, this, GuardedSlot([this] { LoadOrSaveData(); }));
}

void TModbusReader::Init(int ID, TDataSet* MapDS, TMBClient* Client)
{
    fDevID = ID;
    fMapDS = MapDS;
    fClient = Client;
    UpdateConnection();
    UpdateOperType();
    UpdateClusters();
}

void TModbusReader::UpdateConnection()
{
    fConnected = fClient && fClient->Active() == 1;
    if (!fConnected) setWindowTitle(QStringLiteral("Modbus Reader - Disconnected!"));
    if (fConnected && !fDevExt) {
        fDevExt = std::make_unique<TDevModBusProxyExt>(6);
        fDevExt->InitConnection(fClient->Connection()->RTU(), fClient->Adres());
    }
    shpConState->setVisible(!fConnected);
    UpdateLoadSaveEnabled();
}

void TModbusReader::UpdateOperType()
{
    const bool com = chkCOMFunc->isChecked();
    switch (cmbOperType->currentIndex()) {
    case 0:
        lbeFuncNum->setValue(com ? 0x43 : 0x44);
        lbeFuncNum->setEnabled(false);
        break;
    case 1:
        lbeFuncNum->setValue(com ? 0x65 : 0x66);
        lbeFuncNum->setEnabled(false);
        break;
    default:
        lbeFuncNum->setEnabled(true);
        break;
    }
    for (TReaderNumberEdit* edit : {lbeFuncNum, lbeAddr, lbeOffset, lbeSize})
        edit->SetHex(chkHex->isChecked());
}

void TModbusReader::UpdateClusters()
{
    cmbClusters->clear();
    if (!fMapDS) return;
    fClusters->Init(fMapDS);
    for (int i = 0; i < fClusters->GetCount(); ++i) {
        const TClusterRec rec = fClusters->GetClusterRec(i);
        cmbClusters->addItem(QStringLiteral("%1 | %2 | %3").arg(rec.CName).arg(rec.Addr).arg(rec.Size));
    }
    if (fClusters->GetCount() > 0) SelectDefaultCluster();
    UpdateEditAddress();
}

void TModbusReader::SelectDefaultCluster()
{
    const int index = fClusters->IndexOfClusterName(uModbusReader_impl::DefaultCluster);
    if (index < 0) return;
    cmbClusters->setCurrentIndex(index);
    ApplyCluster();
}

void TModbusReader::ApplyCluster()
{
    const int index = cmbClusters->currentIndex();
    if (index < 0 || index >= fClusters->GetCount()) return;
    const TClusterRec rec = fClusters->GetClusterRec(index);
    lbeAddr->setRange(rec.Addr, rec.Addr + rec.Size - 1);
    lbeAddr->setValue(rec.Addr);
    lbeSize->setMaximum(rec.Size);
    lbeSize->setValue(rec.Size);
    lbeOffset->setMaximum(rec.Size - 1);
    lbeOffset->setValue(0);
}

void TModbusReader::UpdateEditAddress()
{
    const bool edit = chkEditAddr->isChecked();
    lbeAddr->setEnabled(edit);
    lbeOffset->setEnabled(!edit);
}

int TModbusReader::EffectiveAddress() const
{
    if (chkEditAddr->isChecked()) return lbeAddr->value();
    const int index = cmbClusters->currentIndex();
    const int start = index >= 0 && index < fClusters->GetCount() ? fClusters->GetClusterRec(index).Addr : 0;
    return start + lbeOffset->value();
}

void TModbusReader::UpdateLoadSaveEnabled()
{
    const int from = cmbLoadFrom->currentIndex();
    const bool reachable = from != lfDevice || fConnected;
    // File to file and database to database are no copies.
    btnLoadSave->setEnabled(!fDeviceBusy && reachable && from != cmbSaveTo->currentIndex());
}

bool TModbusReader::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() != QEvent::MouseButtonRelease) return QDialog::eventFilter(Watched, Event);
    Guarded([&] {
        const int index = cmbClusters->currentIndex();
        const int length =
            index >= 0 && index < fClusters->GetCount() ? fClusters->GetClusterRec(index).Size : 0;
        if (Watched == lblClusters) {
            SelectDefaultCluster();
        } else if (Watched == lblAddr) {
            lbeAddr->setValue(lbeAddr->minimum());
        } else if (Watched == lblOffset) {
            lbeOffset->setValue(0);
            lbeSize->setMaximum(length);
            lbeOffset->setMaximum(std::max(0, length - 1));
            lbeSize->setValue(length);
        } else if (Watched == lblSize) {
            lbeSize->setValue(length - lbeOffset->value());
            lbeOffset->setMaximum(std::max(0, lbeSize->value()));
        }
    });
    return true;
}

QString TModbusReader::ProposedFileName() const
{
    if (!fFileName.isEmpty()) return fFileName;
    const int index = cmbClusters->currentIndex();
    const QString name =
        index >= 0 && index < fClusters->GetCount() ? fClusters->GetClusterName(index) : QString();
    // The program folder is read-only: files the user saves go to the data folder.
    return TKVPaths::DataDir() + name + QStringLiteral(".dat");
}

void TModbusReader::ChooseFileName()
{
    const bool open = cmbLoadFrom->currentIndex() == lfFile;
    const bool save = !open && cmbSaveTo->currentIndex() == stFile;
    if (!open && !save) {
        MessageBox(QStringLiteral("Failed to create File Dialog. Check if Load/Save option is [File]"),
                   QStringLiteral("SetFileName"), MB_OK | MB_ICONERROR);
        return;
    }
    const QString filter =
        QStringLiteral("%1 (*.%2)").arg(QStringLiteral("Data files"), QStringLiteral("dat"));
    QFileDialog dialog(this, QString(), ProposedFileName(), filter);
    dialog.setDefaultSuffix(QStringLiteral("dat"));
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    SetFileName(dialog.selectedFiles().constFirst());
}

void TModbusReader::SetFileName(const QString& FileName)
{
    fFileName = FileName;
    lblFileName->setText(FileName);
    if (cmbLoadFrom->currentIndex() == lfFile && QFileInfo(FileName).isFile()) {
        const qint64 size = QFileInfo(FileName).size();
        lbeSize->setMaximum(std::max<qint64>(lbeSize->maximum(), size));
        lbeSize->setValue(int(std::min<qint64>(size, lbeSize->maximum())));
    }
}

void TModbusReader::Error(const QString& Text)
{
    MessageBox(Text, uModbusReader_impl::ErrorCaption, MB_OK | MB_ICONERROR);
}

void TModbusReader::Progress(int Value)
{
    if (Value < 0) {
        pbProgress->setRange(0, -Value);
        pbProgress->setValue(0);
    } else {
        pbProgress->setValue(Value);
    }
}

void TModbusReader::LoadOrSaveData()
{
    switch (cmbLoadFrom->currentIndex()) {
    case lfFile:
        LoadFromFile();
        break;
    case lfDatabase:
        LoadFromDatabase();
        break;
    case lfDevice:
        LoadFromDevice();
        break;
    default:
        break;
    }
}

void TModbusReader::LoadFromFile()
{
    QFile file(fFileName);
    if (fFileName.isEmpty() || !QFileInfo(fFileName).isFile() || !file.open(QIODevice::ReadOnly)) {
        Error(QStringLiteral("FileName is not valid or empty"));
        return;
    }
    if (!SaveToClusters(file.readAll())) {
        Error(QStringLiteral("Error in SaveStreamData"));
        return;
    }
    Progress(-1);
    Progress(1);
}

void TModbusReader::LoadFromDatabase()
{
    if (cmbSaveTo->currentIndex() == stFile && fFileName.isEmpty()) {
        Error(QStringLiteral("FileName is not assigned"));
        return;
    }
    Progress(0);
    QBuffer data;
    if (fClusters->LoadStreamData(EffectiveAddress(), lbeSize->value(), &data) < 0) {
        Error(QStringLiteral("Error in LoadStreamData from Database"));
        return;
    }
    if (!WriteFile(data.data())) return;
    Progress(-1);
    Progress(1);
}

void TModbusReader::LoadFromDevice()
{
    if (cmbSaveTo->currentIndex() == stFile && fFileName.isEmpty()) {
        Error(QStringLiteral("FileName is not assigned"));
        return;
    }
    if (!fDevExt) return;
    fDeviceBusy = true;
    UpdateLoadSaveEnabled();
    fDevExt->ClearModBusQueue();
    auto image = std::make_shared<QByteArray>(lbeSize->value(), '\0');
    fDevExt->ModBusQueue()->OnFatalException = [this](TObject*, const QString& Message) {
        // A failed read changes nothing; the user sees why and may try again.
        fDeviceBusy = false;
        UpdateLoadSaveEnabled();
        Error(Message);
    };
    fDevExt->AddQueueModBusInfo(
        quint8(lbeFuncNum->value()), 0, lbeSize->value(), uModbusReader_impl::PartSize, image, 0, 0,
        uModbusReader_impl::Retries, uModbusReader_impl::PartDelay, quint32(EffectiveAddress()), {},
        [this](int Value) { Progress(Value); }, [this, image](TObject*) { DeviceDataReady(*image); });
    fDevExt->RunModBusQueue();
}

void TModbusReader::DeviceDataReady(const QByteArray& Data)
{
    fDeviceBusy = false;
    if (cmbSaveTo->currentIndex() == stFile)
        WriteFile(Data);
    else if (!SaveToClusters(Data))
        Error(QStringLiteral("Error in SaveStreamData from Device"));
    UpdateLoadSaveEnabled();
}

bool TModbusReader::WriteFile(const QByteArray& Data)
{
    QFile file(fFileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(Data) != Data.size()) {
        Error(QStringLiteral("Failed to write %1").arg(fFileName));
        return false;
    }
    return true;
}

bool TModbusReader::SaveToClusters(const QByteArray& Data)
{
    // The shipped model database stays as installed: the first write goes to the data folder's copy.
    if (!fMapWritable) {
        auto* mapDS = dynamic_cast<TFDRdbmsDataSet*>(fMapDS);
        if (!mapDS || !TKVPaths::MakeWritable(mapDS->Connection())) return false;
        fMapDS->Close();
        fMapDS->Open();
        fClusters->Init(fMapDS);
        fMapWritable = true;
    }
    QBuffer buffer;
    buffer.setData(Data);
    buffer.open(QIODevice::ReadOnly);
    return fClusters->SaveStreamData(EffectiveAddress(), &buffer) >= 0;
}

void OpenModbusReader(int ID, TDataSet* MapDS, TMBClient* Client)
{
    TModbusReader reader;
    reader.Init(ID, MapDS, Client);
    reader.exec();
}
