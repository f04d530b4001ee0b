/*
 * Shows a picture in a modal window and moves pictures between streams, data set fields and forms.
 * Both ViewImage overloads end in View, which creates the form, loads the picture, runs it modally
 * and frees it through CloseImageViewer. That function reads the shared gViewer and gInModalRun to
 * choose between closing and deleting. Streams are decoded by LoadPictureFromStream, and the
 * saving functions encode into a memory buffer before writing the field.
 */
#include "uBaseImageViewer.h"

#include "ExtCtrlsExt.h"
#include "Format.h"
#include "TDBUtils.h"
#include "TDataSet.h"
#include "TDialogUtils.h"

#include <QBuffer>
#include <QPointer>
#include <QScopedValueRollback>

namespace uBaseImageViewer_impl {
// Turns null by itself when the form is destroyed, which lets View accept the next picture.
QPointer<TBaseImageViewer> gViewer;
// True while the viewer's modal run has not returned, also after Esc has hidden it.
bool gInModalRun = false;

void ShowFailed()
{
    TDialogUtils::ShowErrorDialog(QStringLiteral("Image Viewer"), QStringLiteral("Failed to show image"));
}

template <class Source> void View(Source&& Picture, const QString& ACaption)
{
    if (gViewer) return;
    gViewer = new TBaseImageViewer(nullptr);
    // Freed on every way out.
    const auto close = [](void*) { CloseImageViewer(); };
    // Must outlive the rollback object below: once gInModalRun is false again and the form hidden,
    // CloseImageViewer deletes it. With the flag still set it would only call Close.
    std::unique_ptr<void, decltype(close)> guard(gViewer.data(), close);
    if (gViewer->LoadPicture(Picture, ACaption) > 0) {
        const QScopedValueRollback<bool> running(gInModalRun, true);
        gViewer->ShowModal();
    } else {
        ShowFailed();
    }
}
} // namespace uBaseImageViewer_impl

TBaseImageViewer::TBaseImageViewer(QObject* AOwner) : TForm(AOwner)
{
    SetCaption(QStringLiteral("Image Viewer"));
    SetBorderStyle(bsDialog);
    SetBorderIcons(TBorderIcons(biSystemMenu));
    SetPosition(poMainFormCenter);
    SetKeyPreview(true);
    SetClientWidth(650);
    SetClientHeight(464);
    Font()->SetName(QStringLiteral("Tahoma"));
    Font()->SetHeight(-16);
    imgPicture = new TImage(this);
    imgPicture->SetName(QStringLiteral("imgPicture"));
    imgPicture->SetParent(this);
    imgPicture->SetAlign(alClient);
    imgPicture->SetStretch(true);
    SetOnKeyDown(TKeyEvent(
        [this](QObject* Sender, TKeyCode& Key, TShiftState Shift) { FormKeyDown(Sender, Key, Shift); }));
}

int TBaseImageViewer::LoadPicture(const TGraphic& Graphic, const QString& ACaption)
{
    if (Graphic.Empty()) return -1;
    const QImage bitmap = Graphic.Image.convertToFormat(QImage::Format_RGB32);
    const int area = bitmap.width() * bitmap.height();
    // Leaves before the caption or size changes. A 640 x 480 picture returns 307200, and View
    // takes anything above 0 as success.
    if (area <= 0) return -1;
    QString caption = Format(QStringLiteral("%s: %d x %d"), {QStringLiteral("Image Viewer"), bitmap.width(), bitmap.height()});
    if (!ACaption.isEmpty()) caption += QStringLiteral(" - ") + ACaption;
    SetCaption(caption);
    SetClientWidth(bitmap.width());
    SetClientHeight(bitmap.height());
    imgPicture->Picture()->SetImage(bitmap);
    return area;
}

int TBaseImageViewer::LoadPicture(QIODevice* Stream, const QString& ACaption)
{
    return LoadPicture(LoadPictureFromStream(Stream), ACaption);
}

void TBaseImageViewer::FormKeyDown(QObject*, TKeyCode& Key, TShiftState Shift)
{
    // Only Shift, Ctrl and Alt hold Escape back; other bits of Shift are masked out. Setting Key
    // to 0 marks the key as handled.
    if (Key == VK_ESCAPE && (Shift & TShiftState(ssShift | ssCtrl | ssAlt)) == TShiftState()) {
        Close();
        Key = 0;
    }
}

void ViewImage(const TGraphic& Graphic, const QString& ACaption)
{
    uBaseImageViewer_impl::View(Graphic, ACaption);
}

void ViewImage(QIODevice* Stream, const QString& ACaption)
{
    uBaseImageViewer_impl::View(Stream, ACaption);
}

void ViewImageFromDataSet(TDataSet* DataSet, const QString& FieldName)
{
    // A missing field ends silently, whereas a field whose bytes are no PNG or bitmap goes on to
    // the error box.
    if (!DataSet || !DataSet->FindField(FieldName)) return;
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    TDBUtils::ReadBlobData(DataSet, FieldName, &buffer);
    ViewImage(&buffer, QString());
}

void CloseImageViewer()
{
    auto& viewer = uBaseImageViewer_impl::gViewer;
    if (!viewer) return;
    // A viewer in its modal run (hidden already or not) is closed; the call that shows it frees it.
    if (viewer->isVisible() || uBaseImageViewer_impl::gInModalRun)
        viewer->Close();
    else
        delete viewer.data();
}

TBaseImageViewer* ImageViewer()
{
    return uBaseImageViewer_impl::gViewer;
}

TGraphic LoadPictureFromStream(QIODevice* Stream)
{
    TGraphic graphic;
    // Reading starts at 0 wherever the caller left the position, so a stream that cannot seek
    // gives an empty graphic.
    if (!Stream || !Stream->seek(0)) return graphic;
    const QByteArray bytes = Stream->readAll();
    if (bytes.size() < 4) return graphic;
    // Kind is set only after decoding succeeds; a right signature with damaged data stays gkNone
    // and has its image cleared below.
    if (bytes.startsWith("\x89PNG")) {
        if (graphic.Image.loadFromData(bytes, "PNG")) graphic.Kind = gkPng;
    } else if (bytes.startsWith("BM")) {
        if (graphic.Image.loadFromData(bytes, "BMP")) graphic.Kind = gkBitmap;
    }
    if (graphic.Kind == gkNone) graphic.Image = QImage();
    return graphic;
}

TGraphic SaveBmpAsPng(const QImage& Bitmap)
{
    // Only the kind is set here; the pixels are not encoded.
    return TGraphic{Bitmap, Bitmap.isNull() ? gkNone : gkPng};
}

int SaveBmpToDataField(const QImage& Bitmap, TField* Field, bool AsPng, bool PostBefore)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    Bitmap.save(&buffer, AsPng ? "PNG" : "BMP");
    // Saving leaves the position behind the last byte, so the buffer is rewound for the blob
    // writer.
    buffer.seek(0);
    return TDBUtils::WriteBlobData(Field, &buffer, PostBefore);
}

int SaveFormImageToDataSet(TForm* Form, TDataSet* DataSet, const QString& FieldName, bool PostBefore, bool AsPng)
{
    if (!Form || !DataSet) return -1;
    TField* field = DataSet->FindField(FieldName);
    // The field is looked up before the form is drawn, so a wrong name costs no rendering.
    if (!field) return -1;
    return SaveBmpToDataField(Form->grab().toImage(), field, AsPng, PostBefore);
}
