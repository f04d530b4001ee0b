#pragma once

#include "VclTypes.h"

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>

// Colours keep the platform's integer encoding because texts and databases store those numbers:
// 0x00BBGGRR for plain colours, 0xFF0000nn for system colour nn (resolved through the palette).
using TColor = std::int32_t;

constexpr TColor clSystemColor = TColor(0xFF000000);
constexpr TColor clScrollBar = clSystemColor | 0;
constexpr TColor clBackground = clSystemColor | 1;
constexpr TColor clActiveCaption = clSystemColor | 2;
constexpr TColor clInactiveCaption = clSystemColor | 3;
constexpr TColor clMenu = clSystemColor | 4;
constexpr TColor clWindow = clSystemColor | 5;
constexpr TColor clWindowFrame = clSystemColor | 6;
constexpr TColor clMenuText = clSystemColor | 7;
constexpr TColor clWindowText = clSystemColor | 8;
constexpr TColor clCaptionText = clSystemColor | 9;
constexpr TColor clActiveBorder = clSystemColor | 10;
constexpr TColor clInactiveBorder = clSystemColor | 11;
constexpr TColor clAppWorkSpace = clSystemColor | 12;
constexpr TColor clHighlight = clSystemColor | 13;
constexpr TColor clHighlightText = clSystemColor | 14;
constexpr TColor clBtnFace = clSystemColor | 15;
constexpr TColor clBtnShadow = clSystemColor | 16;
constexpr TColor clGrayText = clSystemColor | 17;
constexpr TColor clBtnText = clSystemColor | 18;
constexpr TColor clInactiveCaptionText = clSystemColor | 19;
constexpr TColor clBtnHighlight = clSystemColor | 20;
constexpr TColor cl3DDkShadow = clSystemColor | 21;
constexpr TColor cl3DLight = clSystemColor | 22;
constexpr TColor clInfoText = clSystemColor | 23;
constexpr TColor clInfoBk = clSystemColor | 24;
constexpr TColor clHotLight = clSystemColor | 26;
constexpr TColor clGradientActiveCaption = clSystemColor | 27;
constexpr TColor clGradientInactiveCaption = clSystemColor | 28;
constexpr TColor clMenuHighlight = clSystemColor | 29;
constexpr TColor clMenuBar = clSystemColor | 30;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clOlive = 0x008080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clPurple = 0x800080;
constexpr TColor clTeal = 0x808000;
constexpr TColor clGray = 0x808080;
constexpr TColor clSilver = 0xC0C0C0;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clFuchsia = 0xFF00FF;
constexpr TColor clAqua = 0xFFFF00;
constexpr TColor clLtGray = 0xC0C0C0;
constexpr TColor clDkGray = 0x808080;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clMoneyGreen = 0xC0DCC0;
constexpr TColor clSkyBlue = 0xF0CAA6;
constexpr TColor clCream = 0xF0FBFF;
constexpr TColor clMedGray = 0xA4A0A0;
constexpr TColor clNone = 0x1FFFFFFF;
constexpr TColor clDefault = 0x20000000;

inline constexpr TColor RGB(int r, int g, int b)
{
    return TColor((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
// System colours through the application palette; clNone and clDefault give an invalid QColor.
QColor ColorToQColor(TColor color);
TColor QColorToColor(const QColor& color);
// "clRed" <-> clRed, without regard to case; false / "" for a name or value without an identifier.
bool IdentToColor(const QString& ident, TColor& color);
QString ColorToIdent(TColor color);
// The identifier, or "$00BBGGRR" for a colour without one; StringToColor reads both and numbers.
QString ColorToString(TColor color);
bool TryStringToColor(const QString& s, TColor& color);

// Pixels per inch of the texts' sizes: font heights and sizes convert at the platform's 96.
constexpr int PixelsPerInch = 96;

// The platform's font: a persistent with the names the form texts use. Height is in pixels
// (negative: character height without leading), Size in points; each follows the other.
class TFont : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Charset READ Charset WRITE SetCharset)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(Vcl::TFontPitch Pitch READ Pitch WRITE SetPitch)
    Q_PROPERTY(int Size READ Size WRITE SetSize STORED false)
    Q_PROPERTY(Vcl::TFontStyles Style READ Style WRITE SetStyle)
public:
    Q_INVOKABLE explicit TFont(QObject* parent = nullptr);

    int Charset() const { return fCharset; }
    void SetCharset(int value);
    TColor Color() const { return fColor; }
    void SetColor(TColor value);
    int Height() const { return fHeight; }
    void SetHeight(int value);
    QString Name() const { return fName; }
    void SetName(const QString& value);
    TFontPitch Pitch() const { return fPitch; }
    void SetPitch(TFontPitch value);
    int Size() const;
    void SetSize(int value);
    TFontStyles Style() const { return fStyle; }
    void SetStyle(TFontStyles value);

    void Assign(const TFont& source);
    bool Equals(const TFont& other) const;
    QFont ToQFont() const;
    void AssignQFont(const QFont& font);

    // Told after every change (the owning control re-applies the font).
    std::function<void()> OnChange;

private:
    void Changed();

    int fCharset = 1; // DEFAULT_CHARSET
    TColor fColor = clWindowText;
    int fHeight = -11;
    QString fName = QStringLiteral("Tahoma");
    TFontPitch fPitch = fpDefault;
    TFontStyles fStyle;
};
