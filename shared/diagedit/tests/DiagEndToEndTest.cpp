/*
 * Follows one stored diagram from a database record to pixels. The record is copied into a memory
 * stream and loaded into an element list and a connection list, after which the elements are
 * painted by the panel and the connections onto a separate image. Keeping the two pictures apart
 * lets each be checked by itself.
 */
#include "DiagTestSupport.h"

#include "Canvas.h"
#include "TFDConnection.h"
#include "TFDTable.h"
#include "TField.h"
#include "uBinUtils.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

namespace DiagEdit {

// The stored diagram from the database, through the lists, onto the panel and a canvas.
TEST_F(DiagPanelTest, StoredDiagramShownOnPanel)
{
    // Declared before the connection, so the folder is removed after the connection is destroyed.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DiagStore.db"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VORNA_TEST_DB_DIR "/DiagStore.db"), path));
    // QFile::copy also copies the permissions, so a read-only source would give a copy that cannot
    // be written.
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    TFDConnection con;
    con.Params().Add(QStringLiteral("Database=") + path);
    con.Open();
    TFDTable storage;
    storage.SetConnection(&con);
    storage.SetTableName(QStringLiteral("Storage"));
    storage.Open();

    QBuffer stream;
    stream.open(QIODevice::ReadWrite);
    ASSERT_EQ(ReadDataToStream(storage.FieldByName(QStringLiteral("BinData_Ru")), &stream,
                               QStringLiteral("Section;Key"),
                               QStringLiteral("frmMain.frmConfig.pnlDiag|DiagramChart")),
              264);
    // Writing left the position at the end of the buffer; without going back to the start the
    // loader would find no data.
    stream.seek(0);

    QImage lines(panel->size(), QImage::Format_RGB32);
    lines.fill(Qt::white);
    TCanvas canvas(&lines);
    TDiagConnectList cons(&canvas);
    std::uint32_t seg = 0, key = 0;
    ASSERT_EQ(LoadDiagramFromStream(stream, {objects.get(), &cons, nullptr}, nullptr,
                                    [&](TDiagConnection* c) { c->BindEnds(*objects); }, seg, key),
              TDiagramLoadResult::Loaded);
    ASSERT_EQ(objects->Count(), 2);
    ASSERT_EQ(cons.Count(), 1);

    const QImage shown = Grab();
    // QImage::save does not create missing folders.
    QDir().mkpath(QStringLiteral(VORNA_BUILD_DIR "/artefacts"));
    EXPECT_TRUE(shown.save(QStringLiteral(VORNA_BUILD_DIR "/artefacts/diagram-lists.png")));
    QSet<QRgb> colours;
    for (int y = 0; y < shown.height(); y += 3)
        for (int x = 0; x < shown.width(); x += 3)
            colours.insert(shown.pixel(x, y));
    EXPECT_GT(colours.size(), 2); // not blank
    EXPECT_EQ(shown.pixelColor(50, 90), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(shown.pixelColor(190, 90), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(shown.pixelColor(29, 81), QColor(Qt::white));

    cons.Paint();
    // Two points on the connection's line, then one away from it that must keep the white fill.
    EXPECT_EQ(lines.pixelColor(100, 58), QColor(Qt::black));
    EXPECT_EQ(lines.pixelColor(140, 35), QColor(Qt::black));
    EXPECT_EQ(lines.pixelColor(100, 100), QColor(Qt::white));
}

} // namespace DiagEdit
