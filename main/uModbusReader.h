#pragma once

#include <QDialog>
#include <QSpinBox>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QStatusBar;
class TClusterList;
class TDataSet;
class TDevModBusProxyExt;
class TMBClient;

// A number field that shows its value as "$" and hexadecimal digits (two, six from 256 on) or decimal.
class TReaderNumberEdit : public QSpinBox
{
    Q_OBJECT
public:
    using QSpinBox::QSpinBox;
    void SetHex(bool Hex);

protected:
    QString textFromValue(int value) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& input, int& pos) const override;

private:
    bool fHex = false;
};

// Copies a memory area of a relay between a file, the emulation data of the model's address map and the
// device itself. The areas are the map's clusters.
class TModbusReader : public QDialog
{
    Q_OBJECT
public:
    enum TSource
    {
        lfFile,
        lfDatabase,
        lfDevice
    };
    enum TTarget
    {
        stFile,
        stDatabase
    };

    explicit TModbusReader(QWidget* AOwner = nullptr);
    ~TModbusReader() override;

    void Init(int ID, TDataSet* MapDS, TMBClient* Client);
    void SetFileName(const QString& FileName);
    QString FileName() const { return fFileName; }
    // The file name the dialog proposes: the current one, else the cluster's name in the data folder.
    QString ProposedFileName() const;
    void LoadOrSaveData();
    // The address the copy starts at: the address field when edited, else the cluster's start + offset.
    int EffectiveAddress() const;
    TClusterList* Clusters() const { return fClusters.get(); }
    TDevModBusProxyExt* DevExt() const { return fDevExt.get(); }

    QCheckBox* chkHex;
    QCheckBox* chkCOMFunc;
    QCheckBox* chkEditAddr;
    TReaderNumberEdit* lbeFuncNum;
    TReaderNumberEdit* lbeAddr;
    TReaderNumberEdit* lbeOffset;
    TReaderNumberEdit* lbeSize;
    QLabel* lblClusters;
    QLabel* lblAddr;
    QLabel* lblOffset;
    QLabel* lblSize;
    QComboBox* cmbClusters;
    QComboBox* cmbOperType;
    QComboBox* cmbLoadFrom;
    QComboBox* cmbSaveTo;
    QPushButton* btnFileName;
    QPushButton* btnLoadSave;
    QFrame* shpConState;
    QProgressBar* pbProgress;
    QStatusBar* sbDBase;
    QStatusBar* sbFile;
    QLabel* lblFileName;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void CreateControls();
    void UpdateConnection();
    void UpdateOperType();
    void UpdateClusters();
    void ApplyCluster();
    void UpdateEditAddress();
    void UpdateLoadSaveEnabled();
    void SelectDefaultCluster();
    void ChooseFileName();
    void LoadFromFile();
    void LoadFromDatabase();
    void LoadFromDevice();
    void DeviceDataReady(const QByteArray& Data);
    bool SaveToClusters(const QByteArray& Data);
    bool WriteFile(const QByteArray& Data);
    void Progress(int Value);
    void Error(const QString& Text);

    int fDevID = 0;
    TDataSet* fMapDS = nullptr;
    TMBClient* fClient = nullptr;
    std::unique_ptr<TDevModBusProxyExt> fDevExt;
    std::unique_ptr<TClusterList> fClusters;
    QString fFileName;
    bool fConnected = false;
    bool fDeviceBusy = false;
    bool fMapWritable = false;
};

// Creates the reader, initialises it, shows it modally and frees it.
void OpenModbusReader(int ID, TDataSet* MapDS, TMBClient* Client);
