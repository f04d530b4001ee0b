/*
 * Builds a complete settings cluster in memory, so tests can read and write registers without a
 * device. Register descriptions go into a structure first; the cluster then takes that structure,
 * allocates its bytes and creates the registers that join the two. Tests fetch registers by path
 * or load a fixed byte image whose values match the described offsets.
 */
#pragma once

#include "KV61RT/Lib/RegInfo.h"
#include "KV61RTTestSupport.h"
#include "KV61RTTypes.h"

#include <memory>

// The settings cluster "MapSetingsB_UST" (500 bytes at $2000) with the names, types and offsets of the
// test model: two groups of protection settings, two ratios, the CRC bytes and the active group.
class KV61RTTestLayout
{
public:
    static constexpr int cSize = 500;

    // Declared first and so destroyed last, since the register descriptions point at these types.
    KV61RTTypes Types;
    std::unique_ptr<KV61RT::TClusterLib> Lib = std::make_unique<KV61RT::TClusterLib>();
    std::unique_ptr<KV61RT::TStructur> Structur = std::make_unique<KV61RT::TStructur>();
    KV61RT::TCluster* Cluster = nullptr; // owned by Lib

    KV61RTTestLayout()
    {
        for (int group = 1; group <= 2; ++group) {
            const QString dir = QStringLiteral("ToAI_Ix_GRP%1").arg(group);
            // Each group takes 8 bytes: group 1 has offsets 0 to 7, group 2 has 8 to 15, and the
            // ratios follow at 16.
            const quint32 base = (group - 1) * 8;
            Add(dir + QStringLiteral("_Iset"), base + 0, 2, -1, &Types.tnCurrent,
                QStringLiteral("Уставка по току"));
            Add(dir + QStringLiteral("_Tset"), base + 2, 2, -1, &Types.tnTime,
                QStringLiteral("Уставка по времени"));
            // The three mode registers share one byte and differ in the bit number, 0, 1 and 3; a
            // bit of -1 marks a register that takes whole bytes.
            Add(dir + QStringLiteral("_Mode[En]"), base + 4, 1, 0, &Types.tbMode, QStringLiteral("Режим"));
            Add(dir + QStringLiteral("_Mode[Trip]"), base + 4, 1, 1, &Types.tbMode, QStringLiteral("Режим"));
            Add(dir + QStringLiteral("_Mode[Block]"), base + 4, 1, 3, &Types.tbMode, QStringLiteral("Режим"));
            Add(dir + QStringLiteral("_Curve"), base + 5, 1, -1, &Types.tlCurve,
                QStringLiteral("Характеристика"));
            Add(dir + QStringLiteral("_Shift"), base + 6, 2, -1, &Types.tnShift, QStringLiteral("Смещение"));
            KV61RT::TDataCaption caption;
            caption.Init(QStringLiteral("Группа %d"), QStringLiteral("Группа уставок"), QString(), group);
            Structur->AddDirCaption(dir, caption);
        }
        Add(QStringLiteral("ToAI_StDataAI_KT_In"), 16, 2, -1, &Types.tnRatio,
            QStringLiteral("Коэффициент ТТ"));
        Add(QStringLiteral("ToAI_StDataAI_KT_Un"), 18, 2, -1, &Types.tnRatio,
            QStringLiteral("Коэффициент ТН"));
        Add(QStringLiteral("ToAI_CRC16_Byte1"), 20, 1, -1, &Types.tnByte, QStringLiteral("CRC, байт 1"));
        Add(QStringLiteral("ToAI_CRC16_Byte2"), 21, 1, -1, &Types.tnByte, QStringLiteral("CRC, байт 2"));
        Add(QStringLiteral("CGroup"), 22, 1, -1, &Types.tlGroup, QStringLiteral("Активная группа"));

        Cluster = new KV61RT::TCluster;
        Cluster->SetName(QStringLiteral("MapSetingsB_UST"));
        Cluster->Adres = 0x2000;
        Cluster->SetStructur(Structur.get());
        Cluster->CreateData(cSize);
        // Needs both the structure and the data buffer, so it comes after the calls that set them.
        Cluster->CreateRegWithDataByStructur();
        Lib->AddItem(Cluster);
    }

    // Members are destroyed in reverse order of declaration, which would take Structur before Lib
    // if Lib were not reset here.
    ~KV61RTTestLayout()
    {
        // Registers point into the structure: the clusters go first.
        Lib.reset();
    }

    // The emulation image of the test model.
    static QByteArray EmulationImage()
    {
        // The text gives 23 bytes, offsets 0 to 22, in the order of the registers above. At offset
        // 4 the value 03 sets bits 0 and 1 (En and Trip); at offset 12 the value 08 sets bit 3
        // (Block). The remaining 477 bytes are zero.
        QByteArray image = KV61RTBytes("0C80 012C 03 01 8005 1400 03E8 08 02 0005 0190 0064 1CEE 01");
        image.append(QByteArray(cSize - image.size(), '\0'));
        return image;
    }

    // The constructor doesn't load the image, so a test that wants these values must call this
    // first.
    void FillEmulation() { Cluster->Data()->AssignData(EmulationImage()); }

    KV61RT::TRegWithData* Reg(const QString& path) const { return Cluster->GetRegWithData(path); }

private:
    // Keeps only a pointer to the type, and uses one caption text for both caption arguments.
    void Add(const QString& path, quint32 offset, quint32 count, qint8 bit, KV61RT::TRegType* type,
             const QString& caption)
    {
        auto* info = new KV61RT::TRegInfo(path, offset, count, bit);
        info->fRegType = type;
        info->fCaption.Init(caption, caption);
        Structur->AddRegInfo(info);
    }
};
