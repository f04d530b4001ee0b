#pragma once

#include "DynArrays.h"
#include "Graphic.h"

#include <QPoint>
#include <QString>
#include <cstdint>

class QIODevice;
class TControl;
class TField;
class TPicture;
class TWinControl;

// Loads pictures by their data's signature, converts and saves them to streams, files and blob fields,
// makes a colour of a bitmap transparent and captures controls. Graphics returned belong to the caller.
class TImageUtils
{
public:
    TImageUtils() = delete;

    static int GetImageTypeByExt(const QString& Ext); // with the dot, case ignored
    static int GetImageType(const QString& FileName);
    // From the stream's current position; the kind found in the data wins. ImageType 1 converts a
    // JPEG or PNG to a bitmap. nullptr when fewer than ten bytes follow or no signature matches; a
    // damaged image behind a valid signature raises.
    static TGraphicPtr LoadImageFromStream(QIODevice* Stream, int ImageType);
    static TGraphicPtr LoadImageFromStream(QIODevice* Stream, bool AsBitmap);
    // ImageType 0 takes the kind from the extension; an unknown kind gives nullptr.
    static TGraphicPtr LoadImageFromFile(const QString& FileName, int ImageType = 0);
    static bool LoadPictureFromStream(QIODevice* Stream, TPicture* Picture);

    static bool SaveImageToStream(QIODevice* Stream, const TGraphic* Obj, bool AsBitmap);
    static bool SaveImageToStreamType(QIODevice* Stream, const TGraphic* Obj, int ImageType);
    // The kind of the extension; false (and no file) for an unknown extension or object.
    static bool SaveImageToFile(const TGraphic* Obj, const QString& FileName);
    static bool SavePictureToStream(QIODevice* Stream, TPicture* Picture, bool AsBitmap);

    // PNG bytes of a bitmap, or of the capture of a windowed control; empty otherwise.
    static TBytes GetImageBytes(const TGraphic* Obj);
    static TBytes GetImageBytes(TWinControl* Obj, bool UseClientArea);
    // Stores the PNG of a bitmap or of a control's client area; -1 when nothing was stored.
    static int SaveImageToBlob(const TGraphic* Obj, TField* FBlob, bool ChangeState);
    static int SaveImageToBlob(TWinControl* Obj, TField* FBlob, bool ChangeState);

    // Alpha 0 on every pixel of the transparent colour (the pixel at ColorPoint, or AColor after a
    // flood fill bounded by AColor). False for a bitmap of one pixel height or a point outside.
    static bool MakeTransparent(TGraphic* Bmp, const QPoint& ColorPoint, std::int32_t AColor,
                                bool DoFloodFill, bool UseBuiltInProp);
    // The control's image (its client area, or the whole control) on white, in Dest (nullptr when
    // Dest is missing) or, in the second form, in a new bitmap.
    static TGraphic* GetControlBitmap(TControl* AControl, TGraphic* Dest, bool UseClientArea);
    static TGraphicPtr GetControlBitmap(TControl* AControl, bool UseClientArea);
};
