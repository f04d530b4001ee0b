#include "MessageBoxService.h"
#include "ModbusTestSlave.h"
#include "PtyClientFixture.h"
#include "SQLite.h"
#include "TDataSet.h"
#include "uClusterList.h"
#include "uDataModule.h"
#include "uKVPaths.h"
#include "uModbusReader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QJsonObject>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

quint8 ShippedByte(int i)
{
    return quint8(i * 5 + 1); // MapSetingsB_UST's emulation data in the test model
}

quint8 DeviceByte(int i)
{
    return quint8(i * 11 + 2); // what the simulated device holds there instead
}

QByteArray StoredCluster(const QString& Path)
{
    TSQLiteConnection db;
    db.Open(Path, TSQLiteConnection::TOpenMode::ReadOnly);
    TSQLiteStatement query(db,
                           QStringLiteral("SELECT EmulData FROM tblAdresMap WHERE Name = 'MapSetingsB_UST'"));
    return query.Step() ? query.Column(0).toByteArray() : QByteArray();
}

// The test model installed below a program folder, the data folder redirected, and the reader on its map.
class ReaderFolders
{
public:
    ReaderFolders()
    {
        fOldXdg = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", fData.path().toUtf8());
        TKVPaths::SetProgramDir(fProg.path());
        QDir(fProg.path()).mkpath(QStringLiteral("DevMap"));
        shipped = fProg.filePath(QStringLiteral("DevMap/TestModel.db"));
        QFile::copy(QStringLiteral(VORNA_TESTMODEL_DB), shipped);
        QFile::setPermissions(shipped, QFile::permissions(shipped) | QFileDevice::WriteOwner);
        dm.InitDevDB(shipped);
    }
    ~ReaderFolders()
    {
        TKVPaths::SetProgramDir({});
        qputenv("XDG_DATA_HOME", fOldXdg);
    }
    QString DataCopy() const { return TKVPaths::DataDir() + QStringLiteral("DevMap/TestModel.db"); }

    QTemporaryDir fProg;
    QTemporaryDir fData;
    QByteArray fOldXdg;
    QString shipped;
    TdmData dm;
};

TEST(ModbusReaderForm, DisconnectedFunctionsAndClusters)
{
    ReaderFolders folders;
    TScopedRecordingMessageBoxes boxes;
    TMBClient client;
    TModbusReader reader;
    reader.Init(1, folders.dm.GetMapDS(), &client);
    EXPECT_EQ(reader.windowTitle(), QStringLiteral("Modbus Reader - Disconnected!"));
    EXPECT_FALSE(reader.shpConState->isHidden());
    EXPECT_FALSE(reader.btnLoadSave->isEnabled()); // "Device" is the source
    EXPECT_EQ(reader.btnLoadSave->text(), QStringLiteral("Load && Save..."));

    struct Case
    {
        int operType;
        bool com;
        bool hex;
        const char* text;
    };
    const Case cases[] = {
        {0, true, true, "$43"},  {0, false, true, "$44"},  {1, true, true, "$65"},
        {1, false, true, "$66"}, {1, false, false, "102"},
    };
    for (const Case& c : cases) {
        reader.chkHex->setChecked(c.hex);
        reader.chkCOMFunc->setChecked(c.com);
        reader.cmbOperType->setCurrentIndex(c.operType);
        EXPECT_EQ(reader.lbeFuncNum->text(), QLatin1String(c.text));
        EXPECT_FALSE(reader.lbeFuncNum->isEnabled());
    }
    reader.cmbOperType->setCurrentIndex(2);
    EXPECT_TRUE(reader.lbeFuncNum->isEnabled());

    ASSERT_EQ(reader.cmbClusters->count(), 2);
    EXPECT_EQ(reader.cmbClusters->currentText(), QStringLiteral("MapSetingsB_UST | 65536 | 300"));
    EXPECT_EQ(reader.cmbClusters->itemText(1), QStringLiteral("MapTest | 4096 | 64"));
    EXPECT_EQ(reader.lbeSize->value(), 300);
    EXPECT_EQ(reader.EffectiveAddress(), 0x010000);
    EXPECT_TRUE(reader.ProposedFileName().startsWith(TKVPaths::DataDir()));

    reader.cmbLoadFrom->setCurrentIndex(TModbusReader::lfDatabase);
    reader.cmbSaveTo->setCurrentIndex(TModbusReader::stFile);
    EXPECT_TRUE(reader.btnLoadSave->isEnabled());
    reader.SetFileName(folders.fData.filePath(QStringLiteral("out.dat")));
    reader.lbeOffset->setValue(10); // 10 + 300 bytes lie past the cluster's end
    reader.btnLoadSave->click();
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Caption, QStringLiteral("TModbusReader.LoadOrSaveData"));
    EXPECT_EQ(boxes.Requests()[0].Text, QStringLiteral("Error in LoadStreamData from Database"));

    reader.cmbLoadFrom->setCurrentIndex(TModbusReader::lfFile);
    reader.cmbSaveTo->setCurrentIndex(TModbusReader::stDatabase);
    reader.SetFileName(folders.fData.filePath(QStringLiteral("missing.dat")));
    reader.btnLoadSave->click();
    EXPECT_EQ(boxes.Requests().back().Text, QStringLiteral("FileName is not valid or empty"));
}

TEST(ModbusReaderForm, AddressFieldsAndCaptionClicks)
{
    ReaderFolders folders;
    TMBClient client;
    TModbusReader reader;
    reader.Init(1, folders.dm.GetMapDS(), &client);
    const auto click = [](QWidget* label) {
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(label, &release);
    };
    EXPECT_FALSE(reader.lbeAddr->isEnabled());
    EXPECT_TRUE(reader.lbeOffset->isEnabled());
    reader.lbeOffset->setValue(100);
    EXPECT_EQ(reader.EffectiveAddress(), 0x010000 + 100);
    click(reader.lblSize); // the size becomes what is left after the offset
    EXPECT_EQ(reader.lbeSize->value(), 200);
    click(reader.lblOffset); // offset 0, the whole cluster
    EXPECT_EQ(reader.lbeOffset->value(), 0);
    EXPECT_EQ(reader.lbeSize->value(), 300);

    reader.chkEditAddr->setChecked(true);
    EXPECT_TRUE(reader.lbeAddr->isEnabled());
    EXPECT_FALSE(reader.lbeOffset->isEnabled());
    reader.lbeAddr->setValue(0x010010);
    EXPECT_EQ(reader.EffectiveAddress(), 0x010010);
    click(reader.lblAddr);
    EXPECT_EQ(reader.EffectiveAddress(), 0x010000);
    EXPECT_EQ(reader.lbeAddr->maximum(), 0x010000 + 299);

    reader.cmbClusters->setCurrentIndex(1);
    click(reader.lblClusters); // back to the settings cluster
    EXPECT_EQ(reader.cmbClusters->currentIndex(), 0);
}

// The reader against the relay simulator, whose device memory differs from the shipped emulation data.
class ModbusReaderLine : public PtyClientFixture
{
protected:
    virtual QStringList Faults() const { return {}; }

    TPtyModbusSlave::TOptions SlaveOptions() const override
    {
        QByteArray memory;
        for (int i = 0; i < 300; ++i)
            memory.append(char(DeviceByte(i)));
        const QJsonObject scenario{
            {QStringLiteral("memory"),
             QJsonObject{{QStringLiteral("0x010000"), QString::fromLatin1(memory.toHex())}}}};
        return TPtyModbusSlave::RelaySimOptions({QStringLiteral(VORNA_TESTMODEL_DB)}, scenario, scenarioDir.path(),
                                                Faults());
    }

    void SetUp() override
    {
        PtyClientFixture::SetUp();
        if (!Ready()) return;
        // One attempt per part, so a silent device fails fast.
        rtu.Close();
        rtu.SetComSettings(TComSet{line.MasterPath(), br115200, psNone, db8, sb1, 0, 150});
        rtu.Open();
        reader = std::make_unique<TModbusReader>();
        reader->Init(1, folders.dm.GetMapDS(), &client);
    }

    void TearDown() override
    {
        reader.reset();
        PtyClientFixture::TearDown();
    }

    bool WaitEnabled()
    {
        return ProcessEventsUntil([&] { return reader->btnLoadSave->isEnabled(); }, 10000);
    }

    QByteArray DeviceCluster() const
    {
        QByteArray bytes;
        for (int i = 0; i < 300; ++i)
            bytes.append(char(DeviceByte(i)));
        return bytes;
    }

    mutable QTemporaryDir scenarioDir;
    ReaderFolders folders;
    TScopedRecordingMessageBoxes boxes;
    std::unique_ptr<TModbusReader> reader;
};

TEST_F(ModbusReaderLine, DeviceToFileAndToDatabase)
{
    if (!Ready()) return;
    EXPECT_EQ(reader->windowTitle(), QStringLiteral("Modbus Reader"));
    EXPECT_TRUE(reader->shpConState->isHidden());
    const QString file = folders.fData.filePath(QStringLiteral("cluster.dat"));
    reader->SetFileName(file);
    ASSERT_TRUE(reader->btnLoadSave->isEnabled());
    reader->btnLoadSave->click();
    EXPECT_FALSE(reader->btnLoadSave->isEnabled());
    ASSERT_TRUE(WaitEnabled());
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), DeviceCluster());
    // A late reply on a loaded machine makes the master send a request again: that is no new read.
    const QStringList reads =
        TPtyModbusSlave::WithoutRetries(line.RelaySimRequests(true)).filter(QRegularExpression(QStringLiteral("^44 ")));
    EXPECT_EQ(reads, (QStringList{"44 01 00 00 78", "44 01 00 78 78", "44 01 00 F0 3C"}));

    const QByteArray shipped = StoredCluster(folders.shipped);
    reader->cmbSaveTo->setCurrentIndex(TModbusReader::stDatabase);
    reader->btnLoadSave->click();
    ASSERT_TRUE(WaitEnabled());
    EXPECT_TRUE(boxes.Requests().empty());
    EXPECT_EQ(StoredCluster(folders.DataCopy()), DeviceCluster());
    EXPECT_EQ(StoredCluster(folders.shipped), shipped); // the program folder's file stays as installed
    EXPECT_EQ(quint8(shipped[1]), ShippedByte(1));
    EXPECT_EQ(
        reader->Clusters()->Image(reader->Clusters()->IndexOfClusterName(QStringLiteral("MapSetingsB_UST"))),
        DeviceCluster());
}

class SilentModbusReaderLine : public ModbusReaderLine
{
protected:
    QStringList Faults() const override { return {QStringLiteral("--drop")}; }
};

TEST_F(SilentModbusReaderLine, FailedReadShowsWhyAndChangesNothing)
{
    if (!Ready()) return;
    const QString file = folders.fData.filePath(QStringLiteral("cluster.dat"));
    reader->SetFileName(file);
    reader->btnLoadSave->click();
    ASSERT_TRUE(WaitEnabled());
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Caption, QStringLiteral("TModbusReader.LoadOrSaveData"));
    EXPECT_TRUE(boxes.Requests()[0].Text.startsWith(QStringLiteral("Query: 01 44 01 00 00 78")));
    EXPECT_FALSE(QFile::exists(file));
}

} // namespace
