/*
 * Converts colours and fonts between the platform's stored encodings and Qt's types. System
 * colours are looked up in the application palette, and one table of identifiers serves both
 * reading and writing colours as text. TFont stores its measure as a pixel height and computes the
 * point size from it. Its property setters compare first and then report through Changed(), so
 * setting an equal value stays silent. ToQFont builds the Qt font on demand, after seeing to it
 * that Tahoma or a substitute is available.
 */
#include "Graphics.h"

#include "SysUtils.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPalette>
#include <array>
#include <cmath>

namespace {

struct TColorIdent
{
    TColor value;
    const char* name;
};

// Searched from the front, so order decides which name a shared value gets: 0xC0C0C0 is both
// clSilver and clLtGray and is written as clSilver, though both names can be read. Keep the array
// size equal to the row count, since an unfilled row would hand the searches a null name.
constexpr std::array<TColorIdent, 54> ColorIdents{{
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"},
    {clSkyBlue, "clSkyBlue"},
    {clCream, "clCream"},
    {clMedGray, "clMedGray"},
    {clActiveBorder, "clActiveBorder"},
    {clActiveCaption, "clActiveCaption"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clBackground, "clBackground"},
    {clBtnFace, "clBtnFace"},
    {clBtnHighlight, "clBtnHighlight"},
    {clBtnShadow, "clBtnShadow"},
    {clBtnText, "clBtnText"},
    {clCaptionText, "clCaptionText"},
    {clDefault, "clDefault"},
    {clGradientActiveCaption, "clGradientActiveCaption"},
    {clGradientInactiveCaption, "clGradientInactiveCaption"},
    {clGrayText, "clGrayText"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clHotLight, "clHotLight"},
    {clInactiveBorder, "clInactiveBorder"},
    {clInactiveCaption, "clInactiveCaption"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clInfoBk, "clInfoBk"},
    {clInfoText, "clInfoText"},
    {clMenu, "clMenu"},
    {clMenuBar, "clMenuBar"},
    {clMenuHighlight, "clMenuHighlight"},
    {clMenuText, "clMenuText"},
    {clNone, "clNone"},
    {clScrollBar, "clScrollBar"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clWindowText, "clWindowText"},
    {clLtGray, "clLtGray"},
    {clDkGray, "clDkGray"},
}};

// Maps the low byte of a system colour to a palette role. The group is an output too: Active
// except for index 17, where Disabled turns the window text into its greyed form.
QPalette::ColorRole SystemRole(int index, QPalette::ColorGroup& group)
{
    group = QPalette::Active;
    switch (index) {
    case 5:
        return QPalette::Base; // clWindow
    case 7:
    case 8:
    case 9:
    case 23:
        return QPalette::WindowText; // texts
    case 13:
    case 29:
        return QPalette::Highlight;
    case 14:
        return QPalette::HighlightedText;
    case 16:
    case 21:
        return QPalette::Dark;
    case 17:
        group = QPalette::Disabled;
        return QPalette::WindowText; // clGrayText
    case 18:
        return QPalette::ButtonText;
    case 20:
    case 22:
        return QPalette::Light;
    case 24:
        return QPalette::ToolTipBase;
    case 26:
        return QPalette::Link;
    case 12:
        return QPalette::Mid; // clAppWorkSpace
    default:
        return QPalette::Button; // faces, bars, menus
    }
}

} // namespace

QColor ColorToQColor(TColor color)
{
    // Neither value is a colour; without this test clNone, 0x1FFFFFFF, would come out as white.
    if (color == clNone || color == clDefault) return {};
    // The whole top byte must be FF: clWindow, 0xFF000005, passes and gives index 5, the Base
    // role.
    if ((quint32(color) & 0xFF000000u) == quint32(clSystemColor)) {
        QPalette::ColorGroup group;
        QPalette::ColorRole role = SystemRole(color & 0xFF, group);
        return QGuiApplication::palette().color(group, role);
    }
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

TColor QColorToColor(const QColor& color)
{
    // The way back is not exact: clDefault returns as clNone, a system colour as the plain colour
    // it resolved to, and alpha is dropped.
    if (!color.isValid()) return clNone;
    return RGB(color.red(), color.green(), color.blue());
}

bool IdentToColor(const QString& ident, TColor& color)
{
    for (const auto& c : ColorIdents)
        if (SameText(ident, QLatin1String(c.name))) {
            color = c.value;
            return true;
        }
    return false;
}

QString ColorToIdent(TColor color)
{
    for (const auto& c : ColorIdents)
        if (c.value == color) return QLatin1String(c.name);
    return {};
}

QString ColorToString(TColor color)
{
    QString ident = ColorToIdent(color);
    // Eight digits pad the number, so 0x123456 becomes $00123456.
    return ident.isEmpty() ? QStringLiteral("$") + IntToHex(quint32(color), 8) : ident;
}

bool TryStringToColor(const QString& s, TColor& color)
{
    // Names are tried first, ignoring spaces around them. When both attempts fail, color keeps the
    // caller's value.
    if (IdentToColor(Trim(s), color)) return true;
    int value = 0;
    if (!TryStrToInt(s, value)) return false;
    color = value;
    return true;
}

// --- TFont ---

TFont::TFont(QObject* parent) : QObject(parent) {}

void TFont::Changed()
{
    if (OnChange) OnChange();
}

void TFont::SetCharset(int value)
{
    if (fCharset == value) return;
    fCharset = value;
    Changed();
}

void TFont::SetColor(TColor value)
{
    if (fColor == value) return;
    fColor = value;
    Changed();
}

void TFont::SetHeight(int value)
{
    if (fHeight == value) return;
    fHeight = value;
    Changed();
}

void TFont::SetName(const QString& value)
{
    if (fName == value) return;
    fName = value;
    Changed();
}

void TFont::SetPitch(TFontPitch value)
{
    if (fPitch == value) return;
    fPitch = value;
    Changed();
}

// The sign is turned round, so the usual negative heights give positive sizes: -11 gives 8.25,
// rounded to 8.
int TFont::Size() const
{
    // MulDiv rounding, as the platform converts pixels to points.
    return -int(std::lround(double(fHeight) * 72 / PixelsPerInch));
}

void TFont::SetSize(int value)
{
    // Size 8 gives 10.67 pixels, stored as -11. Rounding is off by at most half a pixel, or 0.375
    // points, so whole sizes read back unchanged.
    SetHeight(-int(std::lround(double(value) * PixelsPerInch / 72)));
}

void TFont::SetStyle(TFontStyles value)
{
    if (fStyle == value) return;
    fStyle = value;
    Changed();
}

void TFont::Assign(const TFont& source)
{
    if (Equals(source)) return;
    fCharset = source.fCharset;
    fColor = source.fColor;
    fHeight = source.fHeight;
    fName = source.fName;
    fPitch = source.fPitch;
    fStyle = source.fStyle;
    // One call after the last field is copied, so a listener does not see a half-copied font. The
    // source's OnChange is not taken over.
    Changed();
}

bool TFont::Equals(const TFont& other) const
{
    return fCharset == other.fCharset && fColor == other.fColor && fHeight == other.fHeight &&
           fName == other.fName && fPitch == other.fPitch && fStyle == other.fStyle;
}

namespace Graphics_impl {

// Pages are laid out for Tahoma's metrics. Debian's fonts-wine ships a free Tahoma outside
// fontconfig's folders, so it is loaded into the application once; without it a sans font stands in.
void EnsureTahoma()
{
    static bool done = false;
    // The font database needs a GUI application, so a call made before one exists returns with the
    // flag unset and leaves the work to a later call.
    if (done || !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    done = true;
    const QString family = QStringLiteral("Tahoma");
    if (QFontDatabase::families().contains(family)) return;
    bool loaded = false;
    // The load call stands left of the ||, so the second file is still loaded after the first
    // succeeded; the other way round it would be skipped.
    for (const char* file : {"tahoma.ttf", "tahomabd.ttf"})
        loaded = QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/") +
                                                   QLatin1String(file)) >= 0 ||
                 loaded;
    if (!loaded)
        QFont::insertSubstitutions(family, {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                                            QStringLiteral("Sans Serif")});
}

} // namespace Graphics_impl

QFont TFont::ToQFont() const
{
    if (fName.compare(QLatin1String("Tahoma"), Qt::CaseInsensitive) == 0) Graphics_impl::EnsureTahoma();
    QFont f(fName);
    // Qt wants a pixel size above zero, so height 0 becomes 1. The sign is dropped: 11 and -11
    // give the same size.
    f.setPixelSize(std::max(1, std::abs(fHeight)));
    f.setBold(fStyle.testFlag(fsBold));
    f.setItalic(fStyle.testFlag(fsItalic));
    f.setUnderline(fStyle.testFlag(fsUnderline));
    f.setStrikeOut(fStyle.testFlag(fsStrikeOut));
    if (fPitch == fpFixed) f.setFixedPitch(true);
    return f;
}

void TFont::AssignQFont(const QFont& font)
{
    fName = font.family();
    // A font set in points reports a pixel size of -1 and is converted instead: 9 points make 12
    // pixels, stored as -12.
    if (font.pixelSize() > 0)
        fHeight = -font.pixelSize();
    else
        fHeight = -int(std::lround(font.pointSizeF() * PixelsPerInch / 72));
    TFontStyles style;
    style.setFlag(fsBold, font.bold());
    style.setFlag(fsItalic, font.italic());
    style.setFlag(fsUnderline, font.underline());
    style.setFlag(fsStrikeOut, font.strikeOut());
    fStyle = style;
    Changed();
}
