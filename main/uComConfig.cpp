#include "uComConfig.h"

#include "ExceptionGuard.h"
#include "SerialPortList.h"
#include "TDialogUtils.h"
#include "uKVLib.h"
#include "uLanguage.h"
#include "uMainLang.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
const QString ComConfigForm = QStringLiteral("ComConfig");

QString ComConfigText(const QString& Element, const QString& Name, const QString& Default)
{
    return MainLangText(ComConfigForm, Element, Name, Default);
}

// The speeds offered, each with its value of the speed enumeration.
const struct
{
    const char* Text;
    TBaudRate Speed;
} Speeds[] = {{"1200", br1200},   {"2400", br2400},   {"4800", br4800},
              {"9600", br9600},   {"14400", br14400}, {"19200", br19200},
              {"38400", br38400}, {"57600", br57600}, {"115200", br115200}};
} // namespace

TComConfig::TComConfig(QWidget* AOwner, TMBRTUConnection* Con) : QDialog(AOwner), fCon(Con)
{
    setObjectName(ComConfigForm);
    auto* layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* pnlCom = new QWidget(this);
    pnlCom->setObjectName(QStringLiteral("pnlCom"));
    auto* pnlComLayout = new QVBoxLayout(pnlCom);
    pnlComLayout->setContentsMargins(0, 0, 0, 0);
    grpCom = new QGroupBox(pnlCom);
    grpCom->setObjectName(QStringLiteral("grpCom"));
    auto* comLayout = new QHBoxLayout(grpCom);
    cbbComNumber = new QComboBox(grpCom);
    cbbComNumber->setObjectName(QStringLiteral("cbbComNumber"));
    cbbComNumber->setMinimumContentsLength(12);
    cbbComSpeed = new QComboBox(grpCom);
    cbbComSpeed->setObjectName(QStringLiteral("cbbComSpeed"));
    btnAdition = new QPushButton(grpCom);
    btnAdition->setObjectName(QStringLiteral("btnAdition"));
    comLayout->addWidget(cbbComNumber);
    comLayout->addWidget(cbbComSpeed);
    comLayout->addWidget(btnAdition);
    pnlComLayout->addWidget(grpCom);
    layout->addWidget(pnlCom);

    pnlAdition = new QWidget(this);
    pnlAdition->setObjectName(QStringLiteral("pnlAdition"));
    auto* pnlAditionLayout = new QVBoxLayout(pnlAdition);
    pnlAditionLayout->setContentsMargins(0, 0, 0, 0);
    grpAdition = new QGroupBox(pnlAdition);
    grpAdition->setObjectName(QStringLiteral("grpAdition"));
    auto* aditionLayout = new QFormLayout(grpAdition);
    cbbStop = new QComboBox(grpAdition);
    cbbStop->setObjectName(QStringLiteral("cbbStop"));
    cbbParity = new QComboBox(grpAdition);
    cbbParity->setObjectName(QStringLiteral("cbbParity"));
    cbbDataLenght = new QComboBox(grpAdition);
    cbbDataLenght->setObjectName(QStringLiteral("cbbDataLenght"));
    auto* pnlRTUSet = new QWidget(grpAdition);
    pnlRTUSet->setObjectName(QStringLiteral("pnlRTUSet"));
    auto* rtuLayout = new QFormLayout(pnlRTUSet);
    rtuLayout->setContentsMargins(0, 0, 0, 0);
    edtMaxRetries = new QSpinBox(pnlRTUSet);
    edtMaxRetries->setObjectName(QStringLiteral("edtMaxRetries"));
    edtMaxRetries->setRange(1, 10);
    edtMaxRetries->setValue(1);
    edtTimeOut = new QSpinBox(pnlRTUSet);
    edtTimeOut->setObjectName(QStringLiteral("edtTimeOut"));
    edtTimeOut->setRange(10, 5000);
    edtTimeOut->setValue(10);
    edtTimeOut->setKeyboardTracking(false);
    aditionLayout->addRow(
        ComConfigText(QStringLiteral("lblStop"), QStringLiteral("Caption"), QStringLiteral("Стоп-биты")), cbbStop);
    aditionLayout->addRow(
        ComConfigText(QStringLiteral("lblParity"), QStringLiteral("Caption"), QStringLiteral("Чётность")),
        cbbParity);
    aditionLayout->addRow(
        ComConfigText(QStringLiteral("lblDataLenght"), QStringLiteral("Caption"), QStringLiteral("Биты данных")),
        cbbDataLenght);
    rtuLayout->addRow(
        ComConfigText(QStringLiteral("lblMaxRetries"), QStringLiteral("Caption"), QStringLiteral("Повторы")),
        edtMaxRetries);
    rtuLayout->addRow(
        ComConfigText(QStringLiteral("lblTimeOut"), QStringLiteral("Caption"), QStringLiteral("Тайм-аут, мс")),
        edtTimeOut);
    aditionLayout->addRow(pnlRTUSet);
    pnlAditionLayout->addWidget(grpAdition);
    pnlAdition->hide();
    layout->addWidget(pnlAdition);

    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    btnOk = new QPushButton(this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnOk->setEnabled(false);
    btnCancel = new QPushButton(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    for (const auto& s : Speeds)
        cbbComSpeed->addItem(QString::fromLatin1(s.Text), int(s.Speed));
    cbbDataLenght->addItems({QStringLiteral("7"), QStringLiteral("8")});
    cbbComNumber->addItems(SerialPortNames());
    LoadCaptions();
    if (fCon && fCon->Active()) fCon->Close();
    ShowSettings();

    for (QComboBox* box : {cbbComNumber, cbbComSpeed, cbbStop, cbbParity, cbbDataLenght})
        connect(box, &QComboBox::currentIndexChanged, this, [this] { UpdateOk(); });
    for (QSpinBox* edit : {edtMaxRetries, edtTimeOut})
        connect(edit, &QSpinBox::valueChanged, this, [this] { UpdateOk(); });
    connect(btnAdition, &QPushButton::clicked, this, GuardedSlot([this] { ToggleAddition(); }));
    connect(btnOk, &QPushButton::clicked, this, GuardedSlot([this] { OkClick(); }));
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

int TComConfig::Execute(QWidget* AOwner, TMBRTUConnection* Con)
{
    if (!Con) {
        TDialogUtils::ShowCustomLangDialog(
            QStringLiteral("ComConfig\\COMPortWindowError"),
            [](const QString& Key) { return KVLib ? KVLib->LangStrFunc(Key) : QString(); }, dlgError);
        return QDialog::Rejected;
    }
    TComConfig dlg(AOwner, Con);
    return dlg.exec();
}

void TComConfig::LoadCaptions()
{
    setWindowTitle(
        ComConfigText(QStringLiteral("-"), QStringLiteral("Caption"), QStringLiteral("Настройки порта")));
    grpCom->setTitle(
        ComConfigText(QStringLiteral("grpCom"), QStringLiteral("Caption"), QStringLiteral("Порт и скорость")));
    grpAdition->setTitle(
        ComConfigText(QStringLiteral("grpAdition"), QStringLiteral("Caption"), QStringLiteral("Дополнительно")));
    btnOk->setText(ComConfigText(QStringLiteral("btnOk"), QStringLiteral("Caption"), QStringLiteral("OK")));
    btnCancel->setText(
        ComConfigText(QStringLiteral("btnCancel"), QStringLiteral("Caption"), QStringLiteral("Отмена")));
    // Item texts are language data; an item's index is the setting's value.
    const QString parity = ComConfigText(QStringLiteral("cbbParity"), QStringLiteral("Items"), QString());
    const QString stop = ComConfigText(QStringLiteral("cbbStop"), QStringLiteral("Items"), QString());
    cbbParity->clear();
    cbbParity->addItems(parity.isEmpty() ? QStringList{QStringLiteral("None"), QStringLiteral("Odd"),
                                                       QStringLiteral("Even"), QStringLiteral("Mark"),
                                                       QStringLiteral("Space")}
                                         : parity.split(QLatin1Char('|')));
    cbbStop->clear();
    cbbStop->addItems(stop.isEmpty() ? QStringList{QStringLiteral("1"), QStringLiteral("2")}
                                     : stop.split(QLatin1Char('|')));
    QString captions =
        KVLib ? KVLib->LangStrFuncEx(ComConfigForm, QStringLiteral("AdditionalCaptions"), QString()) : QString();
    if (captions.isEmpty()) captions = QStringLiteral("Скрыть|Дополнительно");
    AdditionalCaptions = captions.split(QLatin1Char('|'));
    while (AdditionalCaptions.size() < 2)
        AdditionalCaptions << QString();
    btnAdition->setText(AdditionalCaptions[1]);
}

void TComConfig::ShowSettings()
{
    if (!fCon) return;
    const TComSet set = fCon->ComSettings();
    cbbComNumber->setCurrentIndex(cbbComNumber->findText(set.Name));
    cbbComSpeed->setCurrentIndex(cbbComSpeed->findData(int(set.Speed)));
    cbbParity->setCurrentIndex(int(set.Parity) < cbbParity->count() ? int(set.Parity) : -1);
    cbbDataLenght->setCurrentIndex(int(set.DataBits) < cbbDataLenght->count() ? int(set.DataBits) : -1);
    cbbStop->setCurrentIndex(int(set.StopBits) < cbbStop->count() ? int(set.StopBits) : -1);
    edtMaxRetries->setValue(set.MaxRetries);
    edtTimeOut->setValue(int(set.ReceiveTimeout));
}

TComSet TComConfig::EditedSettings() const
{
    // A list without selection keeps the connection's value.
    TComSet set = fCon ? fCon->ComSettings() : TComSet();
    if (cbbComNumber->currentIndex() >= 0) set.Name = cbbComNumber->currentText();
    if (cbbComSpeed->currentIndex() >= 0) set.Speed = TBaudRate(cbbComSpeed->currentData().toInt());
    if (cbbParity->currentIndex() >= 0) set.Parity = TParityScheme(cbbParity->currentIndex());
    if (cbbDataLenght->currentIndex() >= 0) set.DataBits = TDataBits(cbbDataLenght->currentIndex());
    if (cbbStop->currentIndex() >= 0) set.StopBits = TStopBits(cbbStop->currentIndex());
    set.MaxRetries = std::uint8_t(edtMaxRetries->value());
    set.ReceiveTimeout = std::uint32_t(edtTimeOut->value());
    return set;
}

bool TComConfig::AdditionVisible() const
{
    return !pnlAdition->isHidden();
}

void TComConfig::UpdateOk()
{
    btnOk->setEnabled(fCon && !(EditedSettings() == fCon->ComSettings()));
}

void TComConfig::ToggleAddition()
{
    const bool show = pnlAdition->isHidden();
    pnlAdition->setVisible(show);
    btnAdition->setText(AdditionalCaptions[show ? 0 : 1]);
}

void TComConfig::OkClick()
{
    if (fCon) fCon->SetComSettings(EditedSettings());
    accept();
}
