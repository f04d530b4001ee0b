#pragma once

// The window of a protection function's logic block scheme. The device package supplies the paint
// procedure, which draws the whole scheme with the primitives below (each element's rectangle chosen by
// the package, elements joined by lines and arrows between the points the primitives return); the
// window shows it and saves it as a bitmap. Rectangles are given as QRect(left, top, width, height):
// the right and bottom edges are left + width and top + height. Every rounding is to the nearest
// integer, halves to even.

#include "Forms.h"
#include "Graphics.h"
#include "PaintedTexts.h"

#include <QImage>
#include <QPoint>
#include <QPolygon>
#include <QPointer>
#include <QRect>
#include <functional>

class QPainter;
class TButton;
class TCanvas;
class TKV61Common_Info;
class TPaintBox;
class TPanel;
class TSaveDialog;

class TfrmKV61_Scheme : public TForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TfrmKV61_Scheme(QObject* AOwner = nullptr);
    ~TfrmKV61_Scheme() override;

    // The form's stored values go to the model's storage; the captions come from the language tables.
    void Init(TKV61Common_Info* Info);
    // Every paint of the paint box calls PaintEvent with the paint box as Sender.
    void SetPaintEvent(const TNotifyEvent& PaintEvent);
    // The main panel drawn into the form's bitmap under a title strip; the same bitmap on every call.
    QImage* GetWiringBMap();
    // "Сохранить": the paint box as a BMP file the user names.
    void SaveScheme();

    // --- drawing primitives, on Canvas(); virtual, so that a model's test can record what its scheme
    // draws ---
    // The paint box's canvas unless another one is set (nullptr: the paint box's again).
    TCanvas* Canvas() const;
    void SetCanvas(TCanvas* Canvas) { fCanvas = Canvas; }
    // The largest font height at which S is narrower and lower than R; nothing for an empty S.
    void TextHeight(const QRect& R, const QString& S);
    virtual void TextToR(const QRect& R, const QString& S);
    virtual void TextToPoint(const QPoint& P, const QString& S);
    virtual void Arrow(const QPoint& P1, const QPoint& P2, int H);
    virtual void ArrowWithCaption(const QPoint& P1, const QPoint& P2, int H, const QString& S);
    virtual QPoint SAnd(const QRect& R);
    virtual QPoint InPut(const QRect& R, const QString& sName, const QString& sCaption);
    virtual QPoint Delay(const QRect& R, const QString& Caption);
    virtual QPoint Triger(const QRect& R, QPoint& P);
    virtual QPoint Step(const QRect& R, const QString& eName, const QString& Value);
    virtual QPoint AI(const QRect& R, const QString& Code, const QString& AName, const QString& Value);
    virtual QPoint Deraction(const QRect& R, const QString& eName, const QString& S1, const QString& S2);
    virtual void Dot(const QPoint& P, int R);
    virtual void Invers(const QPoint& P, int R);

    // The corners of the arrowhead at P2 pointing right: back 1.8 H, half-width H / 2.
    static QPolygon ArrowHead(const QPoint& P2, int H);
    // Text turned by 90 degrees (reading upward) starting at (X, Y), its top to the left; recorded on the
    // surface as Kind says (a setting's value is the relay's data).
    void TextOutUp(int X, int Y, const QString& S, PaintedTexts::TKind Kind = PaintedTexts::TKind::Interface);

    static constexpr TColor BlockColor = TColor(0xCACACA); // RGB 202, 202, 202

    TPanel* pnlMain = nullptr;
    TPaintBox* pbMain = nullptr;
    TPanel* pnlBottom = nullptr;
    TButton* btnClose = nullptr;
    TButton* btnPrint = nullptr;
    TButton* btnSave = nullptr;
    TSaveDialog* sdScheme = nullptr;

protected:
    void showEvent(QShowEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void moveEvent(QMoveEvent* Event) override;

private:
    // Draws through the canvas's painter (a paint box while it paints, or an image).
    void Draw(const std::function<void(QPainter&)>& Proc);
    void Text(int X, int Y, const QString& S);
    // Grey fill, black one-pixel outline, black text.
    void BlockStyle();
    void Block(const QRect& R);
    void FittedCentred(const QRect& R, const QString& S);
    void RisingStep(const QRect& R);
    int TextWidth(const QString& S) const;
    int TextHeightOf(const QString& S) const;
    QSize PaintArea() const;
    QString StoredKey() const;

    QPointer<TKV61Common_Info> fInfo;
    TCanvas* fCanvas = nullptr;
    TNotifyEvent fPaintEvent;
    QImage fWiringBMap;
};
