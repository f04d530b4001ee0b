#pragma once

#include "Forms.h"
#include "Graphic.h"

#include <memory>

class QBuffer;
class QIODevice;
class TDataSet;
class TField;
class TImage;
class TPicture;

// Shows a bitmap, PNG or JPEG picture at its own size; Escape closes it.
class TBaseImageViewer : public TForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TBaseImageViewer(QObject* AOwner = nullptr);

    // Width x height of the picture (-1 for none); with a picture the caption reads
    // "Image Viewer: W x H[ - ACaption]" and the client area takes its size.
    int LoadPicture(const TGraphic& Graphic, const QString& ACaption);
    int LoadPicture(QIODevice* Stream, const QString& ACaption);

    TImage* imgPicture;

private:
    void FormKeyDown(QObject* Sender, TKeyCode& Key, TShiftState Shift);
};

// Shows the picture modally; nothing when a viewer is open already; no picture shows the error box
// "Image Viewer" / "Failed to show image".
void ViewImage(const TGraphic& Graphic, const QString& ACaption);
void ViewImage(QIODevice* Stream, const QString& ACaption);
// The field's stored bytes as a picture; nothing when there is no such field.
void ViewImageFromDataSet(TDataSet* DataSet, const QString& FieldName);
// Closes a shown viewer (its call then frees it) or frees one not shown.
void CloseImageViewer();
TBaseImageViewer* ImageViewer();
// A PNG ("\x89PNG") or bitmap ("BM") decoded from the stream's start; an empty graphic for anything
// else (JPEG included), an empty stream or fewer than four bytes.
TGraphic LoadPictureFromStream(QIODevice* Stream);
TGraphic SaveBmpAsPng(const QImage& Bitmap);
// The bitmap (or PNG) bytes stored into the field; the blob writer's result.
int SaveBmpToDataField(const QImage& Bitmap, TField* Field, bool AsPng, bool PostBefore);
// -1 without a form, a data set or the field; else the form's picture stored into the field.
int SaveFormImageToDataSet(TForm* Form, TDataSet* DataSet, const QString& FieldName, bool PostBefore, bool AsPng);
