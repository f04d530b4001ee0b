// The built KV24-SQZ plug-in loaded and unloaded as the program loads it, under row 401 of the program
// database; the register map's configuration presets: their menu, the selection dialog and a preset
// column written from a configuration file's lines.

#include "KV24Fixture.h"

#include "DBGrids.h"
#include "KV61/KV61Forms/Units/uKV61_DevInfo.h"
#include "KV61/KV61Forms/uKV61_SelectItemDlg.h"
#include "ModalDriver.h"
#include "StdCtrls.h"
#include "TDataSet.h"
#include "TStrings.h"
#include "uCommonObj.h"

#include <QLibrary>

namespace {

class KV24SQZPackage : public KV24Program
{};

TEST_F(KV24SQZPackage, LoadingRegistersOneDescriptorOfEachKindAndUnloadingTakesThemBack)
{
    StartProgram();
    const int real = DevInfoList()->Count(), emul = EmulInfoList()->Count();
    QLibrary lib(QStringLiteral(VORNA_KV24_SQZ_DIR "/libkgKV24_SQZ.so"));
    SetDeviceID(401);
    ASSERT_TRUE(lib.load()) << lib.errorString().toStdString();
    ASSERT_EQ(DevInfoList()->Count(), real + 1);
    ASSERT_EQ(EmulInfoList()->Count(), emul + 1);
    auto* r = dynamic_cast<TKV61Common_DevInfo*>(DevInfoList()->Last());
    auto* e = dynamic_cast<TKV61Common_DevInfo*>(EmulInfoList()->Last());
    ASSERT_TRUE(r && e);
    EXPECT_FALSE(r->Emul());
    EXPECT_TRUE(e->Emul());
    EXPECT_EQ(r->DeviceName(), "KV24-SQ");
    EXPECT_TRUE(r->DBConnected());
    EXPECT_EQ(r->ModBusMap.data(), e->ModBusMap.data());
    EXPECT_TRUE(r->ModBusMap->DBCon->Database().Path().endsWith("KV24_SQZ.db"));
    ASSERT_TRUE(lib.unload());
    EXPECT_EQ(DevInfoList()->Count(), real);
    EXPECT_EQ(EmulInfoList()->Count(), emul);
}

TEST_F(KV24SQZPackage, ThePresetMenuAndTheSelectionDialogOfferTheModelsPresets)
{
    TKV24_SQZ_ModBusMap* map = MakeMap();
    ASSERT_TRUE(map->DBConnected());
    EXPECT_EQ(TKV24_SQZ_ModBusMap::PresetColumns().size(), 50);
    map->FillConfigMenuList();
    TConvertStringList* menu = map->ConfigMenuList();
    QStringList rows;
    for (int i = 0; i < menu->Count(); ++i)
        rows << menu->Strings(i) + u'>' + menu->GetConversion(menu->Strings(i), QString());
    EXPECT_EQ(rows, (QStringList{"KV24W5R_1>KV24W5R-1", "KV24W5R_1i>KV24W5R-1i", "KV24W5_9>Аналогично 9",
                                 "KV24W5_24C>KV24W5-24C"}));

    QString column = QStringLiteral("kept"), caption = QStringLiteral("kept too");
    QString seen;
    WhenModal<TKV61_SelectItemDlg>([&](TKV61_SelectItemDlg* d) {
        seen = d->Caption() + u'|' + d->gbxData->Caption() + u'|' +
               d->dbgItems->Column(1)->Title()->Caption() + u'|' +
               QString::number(d->dbgItems->Column(0)->Visible()) + u'|' + d->btnOK->Caption() + u'@' +
               QString::number(d->btnOK->Left()) + u'|' + d->btnCancel->Caption() + u'@' +
               QString::number(d->btnCancel->Left());
        d->btnCancel->Click();
    });
    EXPECT_FALSE(map->SelectConfigItems(column, caption));
    EXPECT_EQ(seen, "Выбор конф.|Список конфигураций|Конфигурация|0|OK@150|Отмена@20");
    EXPECT_EQ(column, "kept");
    EXPECT_EQ(caption, "kept too");

    WhenModal<TKV61_SelectItemDlg>([](TKV61_SelectItemDlg* d) {
        d->dbgItems->DataSet()->Locate(QStringLiteral("Caption"), QStringLiteral("Аналогично 9"));
        d->btnOK->Click();
    });
    EXPECT_TRUE(map->SelectConfigItems(column, caption));
    EXPECT_EQ(column, "KV24W5_9");
    EXPECT_EQ(caption, "Аналогично 9");
}

TEST_F(KV24SQZPackage, AConfigurationFileFillsAPresetColumnWordByWord)
{
    TKV24_SQZ_ModBusMap* map = MakeMap();
    const QByteArray before = Stored("KV24W5_9", "KL4_Mode");
    TStringList lines;
    lines.SetText(
        QStringLiteral("KV24-SQ_111\nKL1_Mode=1\nKL2_Mode=70000\nKL3_Mode=-1\nNOPE=5\nKL1_Time_On=$0002\n"
                       "KL1_TU=abc\nLoadList_StartDate=7"));
    EXPECT_EQ(map->WriteConfigDataFromList(&lines, QStringLiteral("KV24W5_9"), nullptr, 1), 4);
    const struct
    {
        const char* Reg;
        QByteArray Bytes;
    } cases[] = {{"KL1_Mode", QByteArray::fromHex("0001")},
                 // Cut to the low 16 bits, and a negative value as its two's complement.
                 {"KL2_Mode", QByteArray::fromHex("1170")},
                 {"KL3_Mode", QByteArray::fromHex("FFFF")},
                 {"KL1_Time_On", QByteArray::fromHex("0002")},
                 // Not a number, and a register of three words: their old bytes stay (none here).
                 {"KL1_TU", QByteArray()},
                 {"LoadList_StartDate", QByteArray()},
                 {"INFO_DEVNAME", QByteArray()}};
    for (const auto& c : cases)
        EXPECT_EQ(Stored("KV24W5_9", c.Reg), c.Bytes) << c.Reg;
    EXPECT_EQ(Stored("KV24W5_9", "KL4_Mode"), before);
    // The model database of the program folder stays as installed: the data folder's copy took the rows.
    EXPECT_TRUE(map->DBCon->Database().Path().startsWith(TKVPaths::DataDir()));

    // Start past the lines, an absent column and a column that is no preset write nothing.
    EXPECT_EQ(map->WriteConfigDataFromList(&lines, QStringLiteral("KV24W5_9"), nullptr, 20), 0);
    EXPECT_EQ(map->WriteConfigDataFromList(&lines, QStringLiteral("KV24W5_22"), nullptr, 1), 0);
    EXPECT_EQ(map->WriteConfigDataFromList(&lines, QStringLiteral("DevConf"), nullptr, 1), 0);
    EXPECT_EQ(Stored("DevConf", "KL1_Mode").toInt(), 1);
    // The translation maps a file's names first.
    TStringList old;
    old.SetText(QStringLiteral("KV24-SQ-OLD_111\nMODE_KL2=$0001"));
    EXPECT_EQ(map->WriteConfigDataFromList(
                  &old, QStringLiteral("KV24W5_9"),
                  [](const QString& Name) { return Name == u"MODE_KL2" ? QStringLiteral("KL2_Mode") : Name; },
                  1),
              1);
    EXPECT_EQ(Stored("KV24W5_9", "KL2_Mode"), QByteArray::fromHex("0001"));
}

} // namespace
