/*
 * Takes four controls from the installed description to a visible frame without the dialog itself.
 * TdmComModule loads the 80-byte default image, then fills in each control's properties and
 * records in a shared dictionary where its bytes lie. The test uses those records to cut the bytes
 * out of the image and load the controls, so the reads from the description have to come first.
 */
#include "ComModuleTestSupport.h"
#include "Forms.h"
#include "Spin.h"
#include "StdCtrls.h"
#include "TStrings.h"
#include "uMacAddress.h"
#include "uSimpleCheckList.h"
#include "udmComModule.h"

#include <QBuffer>
#include <QDir>
#include <QtEndian>
#include <gtest/gtest.h>

// The dialog's path for four controls: configured from the installed description, then loaded from
// the board's default image as stored in the same file.
TEST(ComModuleEndToEnd, ControlsFromTheDescriptionShowTheDefaultImage)
{
    QTemporaryDir dir;
    const QString path = ComModuleTestSupport::CopyDb(ComModuleTestSupport::InstalledDb(), dir);
    TdmComModule dm;
    ASSERT_TRUE(dm.Init(path, QStringLiteral("En")));
    QBuffer buf;
    buf.open(QIODevice::ReadWrite);
    ASSERT_EQ(dm.LoadCustomData(&buf, QStringLiteral("EtherData"), QStringLiteral("ComModule|Params")), 80);
    QByteArray image = buf.data();
    // A view into the image, not a copy, so the image must not be resized while a span is in use.
    // Offset and size are taken as the description gives them.
    const auto block = [&image](int offset, int size) {
        return std::span(reinterpret_cast<std::uint8_t*>(image.data()) + offset, std::size_t(size));
    };

    TFrame frame;
    frame.SetBounds(0, 0, 420, 420);
    TComboBox combo(&frame);
    TSpinEdit spin(&frame);
    TSimpleCheckList list(&frame);
    TMacAddress mac(&frame);
    TControl* controls[] = {&combo, &spin, &list, &mac};
    for (TControl* c : controls)
        c->SetParent(&frame);
    // Each control needs its entry before the reads below, which fill in BaseRec. The module gets
    // a pointer, so the dictionary has to stay in place.
    TCtlBaseDic bases{{&combo, {}}, {&spin, {}}, {&list, {}}, {&mac, {}}};
    dm.SetCtlBaseDic(&bases);

    ASSERT_EQ(dm.ReadPropValuesFromDB(&combo, QStringLiteral("COM_1RS485_Baud"), false), 1);
    ASSERT_EQ(dm.ReadPropValuesFromDB(&spin, QStringLiteral("COM_1RS485_TimeOut"), false), 1);
    list.SetItemCount(1);
    dm.SetBinParams(0, 0);
    ASSERT_EQ(dm.ReadPropValuesFromDB(&list, QStringLiteral("COM_Options"), false), 16);
    // Zero means no property values for the MAC field; its BaseRec is used below all the same.
    EXPECT_EQ(dm.ReadPropValuesFromDB(&mac, QStringLiteral("ETH_MAC"), false), 0);
    int top = 8;
    for (TControl* c : controls) {
        c->SetBounds(8, top, 300, c == &list ? 260 : 24);
        top += c->Height() + 8;
    }

    // Each control's bytes, as the description placed them.
    const TBaseInfoRec comboRec = bases[&combo].BaseRec;
    const std::uint8_t baud = block(comboRec.Offset, comboRec.Size)[0];
    // The byte is compared with the number stored beside each entry, not taken as a list index.
    for (int i = 0; i < combo.Items()->Count(); ++i)
        if (combo.Items()->IntObjects(i) == baud) combo.SetItemIndex(i);
    const TBaseInfoRec spinRec = bases[&spin].BaseRec;
    ASSERT_EQ(spinRec.Size, 2);
    // Two bytes, low byte first: E8 03 gives 1000.
    spin.SetValue(qFromLittleEndian<quint16>(block(spinRec.Offset, 2).data()));
    const TBaseInfoRec listRec = bases[&list].BaseRec;
    EXPECT_EQ(list.LoadBinData(block(listRec.Offset, listRec.Size)), 16);
    const TBaseInfoRec macRec = bases[&mac].BaseRec;
    mac.LoadStrData(block(macRec.Offset, macRec.Size));

    EXPECT_EQ(combo.Text(), QStringLiteral("115200"));
    EXPECT_EQ(spin.Value(), 1000);
    ASSERT_EQ(list.GridRowCount(), 16);
    for (int r = 0; r < 16; ++r)
        EXPECT_EQ(list.GetNameValue(r), QStringLiteral("Option %1").arg(r));
    EXPECT_EQ(mac.Text(), QStringLiteral("00:00:00:00:00:00"));

    frame.show();
    QDir().mkpath(VORNA_BUILD_DIR "/artefacts");
    EXPECT_TRUE(frame.grab().save(VORNA_BUILD_DIR "/artefacts/commodule-controls.png"));
}
