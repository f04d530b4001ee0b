/*
 * Exercises the tree text format and the forms that show trees and pictures. Export and import
 * turn nodes into lines and back, with tabs for the level and a prefix for state and image; the
 * tree viewers use such text for parameters, streams and files. The image viewer picks a decoder
 * by the first bytes of a stream and is reached through ImageViewer while it is shown. Modal forms
 * are driven by a callback set up before the form opens, and file dialogs and message boxes are
 * replaced so that a test never waits for a user.
 */
#include "CheckTreeView.h"
#include "ComCtrls.h"
#include "Exception.h"
#include "TDBUtils.h"
#include "TField.h"
#include "DbTestFixture.h"
#include "ExtCtrlsExt.h"
#include "FileDialogs.h"
#include "FormStreaming.h"
#include "ImgList.h"
#include "MessageBoxService.h"
#include "ModalDriver.h"
#include "QueryList.h"
#include "RichEdit.h"
#include "StdCtrls.h"
#include "TStrings.h"
#include "TreeView.h"
#include "uBaseConst.h"
#include "uBaseImageViewer.h"
#include "uBaseTreeViewer.h"
#include "uCheckTV.h"
#include "uCheckTreeViewer.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// The buffer writes straight into the byte array, so the encoded picture can be returned without
// reading it back. Tests feed the result to the viewers as if it came from a file or a field.
QByteArray Encoded(const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QImage Picture(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    // A new QImage has undefined pixels; filling it makes the encoded bytes the same on each run.
    image.fill(Qt::red);
    return image;
}

} // namespace

TEST(CheckTreeFormat, ExportAndImportKeepStatesImagesAndMergeSiblings)
{
    TJvCheckTreeView tree;
    TTreeNode* a = tree.Items()->AddChild(nullptr, "A");
    tree.SetCheckBox(a, true);
    tree.SetChecked(a, true);
    a->SetImageIndex(0);
    TTreeNode* b = tree.Items()->AddChild(a, "B");
    tree.SetRadioItem(b, true);
    TTreeNode* plain = tree.Items()->AddChild(nullptr, "P");
    plain->SetImageIndex(2);
    tree.Items()->AddChild(plain, "c1");
    // A second sibling with the same text and image, there to show that the export joins it with
    // the first: c1 and c2 both end up below a single P line.
    TTreeNode* twin = tree.Items()->AddChild(nullptr, "P");
    twin->SetImageIndex(2);
    tree.Items()->AddChild(twin, "c2");

    TStringList lines;
    ExportTreeToList(&tree, &lines);
    // The prefix holds the tick, then # for a check box or @ for a radio item, then the image
    // index plus one. Node A with image 0 gives 1#1, and B, which has no image (-1), gives 0@0. A
    // node without a box gets [] and its image number, so index 2 becomes []3.
    EXPECT_EQ(lines.ToStringList(), QStringList({"1#1|A", "\t0@0|B", "[]3|P", "\t[]0|c1", "\t[]0|c2"}));

    TJvCheckTreeView back;
    ImportTreeFromList(&back, &lines);
    TStringList again;
    ExportTreeToList(&back, &again);
    EXPECT_EQ(again.ToStringList(), lines.ToStringList()); // plain nodes too survive a round trip
    TTreeNode* a2 = back.Items()->GetFirstNode();
    EXPECT_TRUE(back.CheckBox(a2) && back.Checked(a2));
    EXPECT_EQ(a2->ImageIndex(), 0);
    EXPECT_TRUE(back.RadioItem(a2->Item(0)) && !back.Checked(a2->Item(0)));
    EXPECT_EQ(a2->Item(0)->ImageIndex(), -1);
}

TEST(CheckTreeFormat, PrefixAnywhereInTheLine)
{
    struct Case
    {
        QString line, text;
        bool found;
        TStateKind kind;
        int image;
        bool active;
    };
    // Text in front of a prefix is dropped along with it, so "x 1#2|text" leaves "text", ticked,
    // with image 2 - 1 = 1. Without digits between # and | there is no prefix, and the line stays
    // whole.
    const Case cases[] = {
        {"x 1#2|text", "text", true, skCheck, 1, true},
        {"0@0|r", "r", true, skRadio, -1, false},
        {"no prefix 1#|x", "no prefix 1#|x", false, skNone, 0, false},
        {"[]4|plain", "plain", true, skNone, 3, false},
    };
    for (const Case& c : cases) {
        QString text = c.line;
        TStateKind kind = skNone;
        int image = 0;
        bool active = false;
        EXPECT_EQ(SplitText(text, kind, image, active), c.found) << c.line.toStdString();
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(image, c.image);
        EXPECT_EQ(active, c.active);
    }
}

TEST(CheckTreeFormat, RadioItemsAreExclusiveAmongSiblings)
{
    TJvCheckTreeView tree;
    TTreeNode* r1 = tree.Items()->AddChild(nullptr, "r1");
    TTreeNode* r2 = tree.Items()->AddChild(nullptr, "r2");
    TTreeNode* c = tree.Items()->AddChild(nullptr, "c");
    tree.SetRadioItem(r1, true);
    tree.SetRadioItem(r2, true);
    tree.SetCheckBox(c, true);
    // The check box is ticked before the radio items so that a radio change clearing it would show
    // up below.
    tree.SetChecked(c, true);
    tree.SetChecked(r1, true);
    tree.SetChecked(r2, true);
    EXPECT_FALSE(tree.Checked(r1));
    EXPECT_TRUE(tree.Checked(r2));
    EXPECT_TRUE(tree.Checked(c));
}

TEST(TreeViewer, NodePathSearchAndCopy)
{
    TBaseTreeViewer viewer;
    viewer.AcceptParams(nullptr, "Root\n\tSub\n\t\tVolt=5\nOther\n\tVolt=5", "Tree", {}, true, cFullExpand);
    EXPECT_EQ(viewer.sbStatus->Panel(0)->Text(), "Nodes: 5");
    EXPECT_EQ(viewer.sbStatus->Panel(1)->Text(), "Lines: 5");
    // Level -1 searches the whole tree and finds the first match, at level 2 under Sub. Asking for
    // level 1 skips that one and finds the node under Other.
    TTreeNode* volt = viewer.FindNodeByText(-1, "Volt=5", true, false);
    ASSERT_NE(volt, nullptr);
    EXPECT_EQ(volt->Level(), 2);
    // The path uses the name part of each text, so "Volt=5" contributes just Volt.
    EXPECT_EQ(GetNodePath(volt), "Root/Sub/Volt");
    EXPECT_EQ(viewer.sbStatus->Panel(3)->Text(), "Root/Sub/Volt");
    EXPECT_EQ(viewer.FindNodeByText(1, "Volt=5", false, false)->Parent()->Text(), "Other");

    // Must exist before the failing search, because the error is reported through a message box
    // and not by a result or an exception.
    TScopedRecordingMessageBoxes boxes;
    viewer.SelectNodeByText(1, "x");
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Caption, "TBaseTreeViewer.FindNode");
    EXPECT_EQ(boxes.Requests()[0].Text, "Failed to find node with level 1 and text 'x'");

}

TEST(TreeViewer, StreamIsReadOnceFromItsPositionForBothPages)
{
    QBuffer stream;
    stream.setData("skip|a\n\tb\n");
    stream.open(QIODevice::ReadWrite);
    // Position 5 is just past "skip|"; reading has to start there and not at the beginning of the
    // stream. Tree and text page are filled from that one read.
    stream.seek(5);
    TBaseTreeViewer viewer;
    viewer.AcceptParams(&stream, QString(), QString(), {}, false, 0);
    EXPECT_EQ(viewer.tvTree->Items()->Count(), 2);
    EXPECT_EQ(viewer.rtfList->Lines()->ToStringList(), QStringList({"a", "\tb"}));
    viewer.OutputResult(&stream);
    // The output replaces the whole stream, the skipped bytes included, and adds a UTF-8 mark and
    // CR LF line ends.
    EXPECT_EQ(stream.data(), QByteArray("\xEF\xBB\xBF" "a\r\n\tb\r\n"));
}

TEST(CheckTreeViewer, ImagesFromTheListAndFilesWithTheMark)
{
    TCheckTreeViewer viewer;
    // Two pictures are needed, since the prefix number 2 refers to index 1. The number 0 in the
    // child line means no picture.
    viewer.ilNodeImages->Add(Picture(16, 16));
    viewer.ilNodeImages->Add(Picture(16, 16));
    viewer.AcceptParams(nullptr, "1#2|pic\n\t0#0|none", QString(), {}, false, cEnableLoad | cEnableSave);
    TTreeNode* pic = viewer.tvTree->Items()->GetFirstNode();
    EXPECT_FALSE(pic->WidgetItem()->icon(0).isNull());
    EXPECT_TRUE(pic->Item(0)->WidgetItem()->icon(0).isNull());
    EXPECT_EQ(viewer.CheckTree()->StateImages(), viewer.ilChecks);

    QTemporaryDir dir;
    const QString name = dir.filePath("t.tree");
    // The runner is shared by all file dialogs, so the earlier one is kept here and put back at
    // the end of the test.
    auto previous = TFileDialog::SetRunner([name](TFileDialog& d) {
        d.SetFileName(name);
        return true;
    });
    viewer.SaveTreeToFile();
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("\xEF\xBB\xBF" "1#2|pic\r\n\t0#0|none\r\n"));
    EXPECT_EQ(viewer.sbStatus->Panel(3)->Text(), name);

    // Loading a file that does not exist: the error box, and the viewer stays open.
    TFileDialog::SetRunner([&dir](TFileDialog& d) {
        d.SetFileName(dir.filePath("missing.tree"));
        return true;
    });
    TScopedRecordingMessageBoxes boxes;
    bool openAfter = false;
    WhenModal<TCheckTreeViewer>([&openAfter](TCheckTreeViewer* v) {
        v->btnLoad->PushButton()->click();
        // Read between the failed load and the cancel click; after the cancel the form would be
        // hidden in any case.
        openAfter = v->isVisible();
        v->btnCancel->PushButton()->click();
    });
    EXPECT_FALSE(uCheckTreeViewer::EditObjAsCheckTree(nullptr, "x", "T", {}, false, cEnableLoad));
    TFileDialog::SetRunner(previous);
    EXPECT_TRUE(openAfter);
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_TRUE(boxes.Requests()[0].Text.contains("missing.tree"));
}

TEST(CheckTreeViewer, ImageListKeepsItsPicturesInFormText)
{
    // The reader creates the list from the class name in the form text, so the class has to be
    // registered first.
    RegisterClass<TImageList>();
    TForm form;
    auto* list = new TImageList(&form);
    list->SetName("ilNodes");
    list->Add(Picture(4, 3));
    const QString text = WriteComponentToLines(&form).join(QLatin1Char('\n'));
    EXPECT_TRUE(text.contains("Bitmap = {"));

    TForm read;
    ReadComponentFromText(&read, text);
    auto* back = read.findChild<TImageList*>("ilNodes");
    ASSERT_NE(back, nullptr);
    ASSERT_EQ(back->Count(), 1);
    EXPECT_EQ(back->GetImage(0).size(), QSize(4, 3));
    // Four bytes hold no usable picture data. The call raises and leaves the list empty instead of
    // keeping the picture it had before.
    EXPECT_THROW(back->SetData(QByteArray("\xFF\xFF\xFF\x7F", 4)), Exception);
    EXPECT_EQ(back->Count(), 0);
}

TEST(ImageViewer, KindsByFirstBytesAndTheCaption)
{
    QBuffer bmp, png, jpg, tiny;
    bmp.setData(Encoded(Picture(8, 6), "BMP"));
    png.setData(Encoded(Picture(640, 480), "PNG"));
    jpg.setData(Encoded(Picture(8, 6), "JPG"));
    // The bitmap signature alone is not enough: a stream of two bytes yields no picture. JPEG data
    // is not recognised either.
    tiny.setData("BM");
    for (QBuffer* b : {&bmp, &png, &jpg, &tiny}) b->open(QIODevice::ReadOnly);
    EXPECT_EQ(LoadPictureFromStream(&bmp).Kind, gkBitmap);
    EXPECT_EQ(LoadPictureFromStream(&png).Kind, gkPng);
    EXPECT_EQ(LoadPictureFromStream(&jpg).Kind, gkNone);
    EXPECT_EQ(LoadPictureFromStream(&tiny).Kind, gkNone);

    QString shownCaption;
    bool closedByShiftEscape = true, closedByEscape = false;
    WhenModal<TBaseImageViewer>([&](TBaseImageViewer* v) {
        shownCaption = v->Caption();
        // Escape without a modifier closes the viewer, through the window's key preview.
        QKeyEvent shiftEscape(QEvent::KeyPress, Qt::Key_Escape, Qt::ShiftModifier);
        // Sent to the picture control and not to the form, so the form sees the key just through
        // its preview.
        QApplication::sendEvent(v->imgPicture, &shiftEscape);
        closedByShiftEscape = !v->isVisible();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(v->imgPicture, &escape);
        closedByEscape = !v->isVisible();
        if (!closedByEscape) CloseImageViewer(); // a viewer that ignored Escape would hang the test
    });
    // The same PNG buffer is used again here and once more below without a seek, so loading must
    // not depend on where the previous read stopped.
    ViewImage(&png, "photo");
    EXPECT_EQ(shownCaption, "Image Viewer: 640 x 480 - photo");
    EXPECT_FALSE(closedByShiftEscape);
    EXPECT_TRUE(closedByEscape);
    EXPECT_EQ(ImageViewer(), nullptr);

    TBaseImageViewer viewer;
    // The result is the number of pixels, 640 * 480 = 307200.
    EXPECT_EQ(viewer.LoadPicture(&png, "photo"), 640 * 480);
    EXPECT_EQ(viewer.Caption(), "Image Viewer: 640 x 480 - photo");
    EXPECT_EQ(viewer.ClientWidth(), 640);
}

TEST(ImageViewer, ClosingAfterEscapeInsideTheModalRunLeavesTheFreeingToTheShowingCall)
{
    QBuffer png;
    png.setData(Encoded(Picture(8, 6), "PNG"));
    png.open(QIODevice::ReadOnly);
    bool hidden = false;
    WhenModal<TBaseImageViewer>([&](TBaseImageViewer* v) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(v->imgPicture, &escape);
        hidden = !v->isVisible();
        // Hidden, but its modal run has not returned: freeing it here would pull the form from under it.
        CloseImageViewer();
        // The global pointer still names the form at this point; it becomes null when ViewImage
        // has returned and freed the viewer.
        EXPECT_EQ(ImageViewer(), v);
    });
    ViewImage(&png, "photo");
    EXPECT_TRUE(hidden);
    EXPECT_EQ(ImageViewer(), nullptr);
}

TEST(ImageViewer, JpegFieldFailsToShowAndAMissingFieldWritesNothing)
{
    DbTestFixture db;
    auto t = db.Table(QStringLiteral("Items"));
    QBuffer jpg;
    jpg.setData(Encoded(Picture(8, 6), "JPG"));
    jpg.open(QIODevice::ReadOnly);
    {
        TField* data = t->FieldByName(QStringLiteral("Data"));
        // The write itself accepts JPEG data; the failure comes later, when the viewer tries to
        // recognise it.
        ASSERT_GT(TDBUtils::WriteBlobData(data, &jpg, true), 0);
    }
    TScopedRecordingMessageBoxes boxes;
    ViewImageFromDataSet(t.get(), "Data");
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Caption, "Image Viewer");
    EXPECT_EQ(boxes.Requests()[0].Text, "Failed to show image");
    EXPECT_EQ(ImageViewer(), nullptr);

    TForm form;
    // Read by a separate query, so the comparison looks at the stored row and not at the dataset's
    // own buffer.
    const QByteArray before = db.Scalar(QStringLiteral("SELECT Data FROM Items WHERE ID = 1")).toByteArray();
    // A missing field gives -1 instead of an exception.
    EXPECT_EQ(SaveFormImageToDataSet(&form, t.get(), "NoSuchField", true, true), -1);
    EXPECT_EQ(db.Scalar(QStringLiteral("SELECT Data FROM Items WHERE ID = 1")).toByteArray(), before);
}
