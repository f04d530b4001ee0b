/*
 * Shows a splash window with the vendor's picture, a title and a running progress bar, using
 * settings from the program database. ShowSplashForm sets the order: window size, picture and
 * captions, details of the executable, then the title, which needs those details and the image's
 * place, and the timer after that. The window shown sits in gSplash, which empties when the window
 * is freed. The vendor name, read once with the title, also selects the picture and the icon.
 */
#include "uSplashForm.h"

#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "ExtCtrlsExt.h"
#include "StdCtrls.h"
#include "uKVFormEnv.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <array>

#ifndef VORNA_VERSION
#define VORNA_VERSION ""
#endif

using namespace KVGlobal;

namespace {

// Does not own the window: a QPointer turns null when the window is destroyed by someone else too.
QPointer<TSplashForm> gSplash;

// Vendor and title, read once per run.
struct TSplashNames
{
    bool Loaded = false;
    QString Vendor;
    QString Title;
};
TSplashNames& SplashNames()
{
    // Loaded is set only after the read returns, so a read that throws is tried again by the next
    // call.
    static TSplashNames names;
    if (!names.Loaded) {
        FormVendorAndTitle(names.Vendor, names.Title);
        names.Loaded = true;
    }
    return names;
}

QByteArray ReadBinData(const QString& KeyFields, const QString& KeyValues)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (ReadProgBinData(KeyFields, KeyValues, &buffer) <= 0) return QByteArray();
    return buffer.data();
}

QByteArray ReadSplashPicture()
{
    // Fields and values pair up by position: Section is Splash, Key 1, ResType JPG and Hint the
    // vendor.
    return ReadBinData(QStringLiteral("Section;Key;ResType;Hint"),
                       QStringLiteral("Splash|1|JPG|") + SplashNames().Vendor);
}

QString SplashKey(const char* Name)
{
    return QStringLiteral("SplashForm\\") + QLatin1String(Name);
}

} // namespace

QString FormatProgramText(const QString& Fmt, const QString& Name, const QString& Version,
                          const QString& Date, const QString& Time, const QString& Size)
{
    // No token begins another, so their order does not matter now; a longer one such as $NameFull
    // would have to stand before $Name.
    const std::array<std::pair<QLatin1String, const QString*>, 5> tokens = {{
        {QLatin1String("$Name"), &Name},
        {QLatin1String("$Version"), &Version},
        {QLatin1String("$Date"), &Date},
        {QLatin1String("$Time"), &Time},
        {QLatin1String("$Size"), &Size},
    }};
    QString result;
    result.reserve(Fmt.size());
    int i = 0;
    while (i < Fmt.size()) {
        bool replaced = false;
        if (Fmt[i] == QLatin1Char('$'))
            for (const auto& [token, value] : tokens)
                if (QStringView(Fmt).mid(i).startsWith(token)) {
                    result += *value;
                    i += int(token.size());
                    replaced = true;
                    break;
                }
        if (!replaced) result += Fmt[i++];
    }
    return result;
}

QFont FontRecToQFont(const TFontRec& Font)
{
    QFont f(Font.Name);
    // Qt refuses a point size of 0, which the byte can hold.
    f.setPointSize(std::max<int>(1, Font.Size));
    const QString style = Font.Style.toUpper();
    f.setBold(style.contains(QLatin1Char('B')));
    f.setItalic(style.contains(QLatin1Char('I')));
    f.setUnderline(style.contains(QLatin1Char('U')));
    f.setStrikeOut(style.contains(QLatin1Char('S')));
    return f;
}

TSplashForm::TSplashForm(QObject* AOwner) : TForm(AOwner)
{
    SetName(QStringLiteral("SplashForm"));
    SetBorderStyle(bsNone);
    SetBorderIcons(TBorderIcons());
    SetPosition(poMainFormCenter);
    Font()->SetName(QStringLiteral("Tahoma"));
    Font()->SetSize(16);
    Font()->SetStyle(TFontStyles(fsBold));
    SetBounds(0, 0, 600, 400);

    pbProgress = NewControl<TProgressBar>(this, this, QStringLiteral("pbProgress"));
    pbProgress->SetMax(1000);
    pbProgress->SetHeight(17);
    pbProgress->SetAlign(alBottom);
    pnlMessage = NewControl<TPanel>(this, this, QStringLiteral("pnlMessage"));
    pnlMessage->SetCaption(QStringLiteral("Please wait. Module is loading..."));
    pnlMessage->SetHeight(87);
    pnlMessage->SetAlign(alBottom);
    imgSplash = NewControl<TImage>(this, this, QStringLiteral("imgSplash"));
    imgSplash->SetStretch(true);
    imgSplash->SetAlign(alClient);
    lblProgInfo = NewControl<TLabel>(this, this, QStringLiteral("lblProgInfo"));
    lblProgInfo->SetParentFont(false);

    // Only created here; ShowSplashForm starts it once LoadProgramInfo has set the interval and
    // the step.
    tmrWait = new QTimer(this);
    tmrWait->setObjectName(QStringLiteral("tmrWait"));
    tmrWait->setInterval(100);
    connect(tmrWait, &QTimer::timeout, this, [this] { TimerTick(); });
}

TSplashForm::~TSplashForm()
{
    // The QPointer itself clears only in the QObject destructor, later than this. The comparison
    // matters because ShowSplashForm can delete a window that never became gSplash.
    if (gSplash == this) gSplash = nullptr;
}

void TSplashForm::LoadPlacement()
{
    SetWidth(FormStorageInt(SplashKey("Width"), 600));
    SetHeight(FormStorageInt(SplashKey("Height"), 400));
}

bool TSplashForm::LoadPictureAndMessage()
{
    LoadFormCaptions(QStringLiteral("MainProg"), this, false);
    QImage picture;
    if (!picture.loadFromData(ReadSplashPicture())) return false;
    // Before the image has been laid out its size can be empty, and scaling to that would lose the
    // picture.
    const QSize size = imgSplash->size().isEmpty() ? picture.size() : imgSplash->size();
    imgSplash->Picture()->SetImage(picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return true;
}

void TSplashForm::LoadExeInfo()
{
    // Date and time are those of the file's last change, not of its start, and the size is in
    // bytes.
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    const QDateTime changed = exe.lastModified();
    fVersion = QStringLiteral(VORNA_VERSION);
    fDate = changed.toString(QStringLiteral("dd.MM.yyyy"));
    fTime = changed.toString(QStringLiteral("hh:mm:ss"));
    fSize = QString::number(exe.size());
}

void TSplashForm::LoadProgramInfo()
{
    tmrWait->setInterval(std::max(1, FormStorageInt(SplashKey("Wait.Interval"), 70)));
    // The default factor of 10 gives a step of 100 and a round of 10 ticks, 0.7 s at 70 ms. The
    // lower bound of 1 avoids dividing by 0; a factor above 1000 gives step 0 and a bar that
    // stands still.
    fStep = pbProgress->Max() / std::max(1, FormStorageInt(SplashKey("Wait.Factor"), 10));
    fTitleFmt = FormStorageStr(SplashKey("TitleMsg.Format"), QStringLiteral("$Name v$Version"));

    TFontRec font;
    // A stored size outside a byte is clamped, not wrapped (300 would otherwise draw at 44).
    font.Size = std::uint8_t(std::clamp(FormStorageInt(SplashKey("TitleMsg.Font.Size"), 20), 1, 255));
    TColor color = clWhite;
    if (TryStringToColor(FormStorageStr(SplashKey("TitleMsg.Font.Color"), QStringLiteral("clWhite")), color))
        font.Color = color;
    font.Name = FormStorageStr(SplashKey("TitleMsg.Font.Name"), QStringLiteral("Tahoma"));
    font.Style = FormStorageStr(SplashKey("TitleMsg.Font.Style"), QStringLiteral("BI"));
    PlaceProgramText(FormStorageInt(SplashKey("TitleMsg.Left"), 20),
                     FormStorageInt(SplashKey("TitleMsg.Top"), 20), font);
}

// A negative Left centres the title across the image and a negative Top down it. Font and caption
// come first because the positions below use the label's resulting size.
void TSplashForm::PlaceProgramText(int Left, int Top, const TFontRec& Font)
{
    lblProgInfo->SetBounds(0, 0, lblProgInfo->Width(), lblProgInfo->Height());
    lblProgInfo->Font()->AssignQFont(FontRecToQFont(Font));
    lblProgInfo->Font()->SetColor(Font.Color);
    lblProgInfo->SetCaption(ProgramText());
    const QRect area = imgSplash->BoundsRect();
    if (Left < 0) {
        lblProgInfo->SetAutoSize(false);
        lblProgInfo->SetAlignment(taCenter);
        lblProgInfo->SetBounds(0, lblProgInfo->Top(), area.width(), lblProgInfo->Height());
    } else {
        lblProgInfo->SetAutoSize(false);
        lblProgInfo->SetBounds(Left, lblProgInfo->Top(), lblProgInfo->Width() + Font.Size,
                               lblProgInfo->Height());
    }
    lblProgInfo->SetTop(Top < 0 ? (area.height() - lblProgInfo->Height()) / 2 : Top);
}

QString TSplashForm::ProgramText() const
{
    return FormatProgramText(fTitleFmt, SplashNames().Title, fVersion, fDate, fTime, fSize);
}

void TSplashForm::TimerTick()
{
    // Wraps before the end: 900 + 100 gives 0, so the bar never shows full.
    fPos = (fPos + fStep) % pbProgress->Max();
    pbProgress->SetPosition(fPos);
}

TSplashForm* SplashForm()
{
    return gSplash;
}

void ShowSplashForm()
{
    if (gSplash) return;
    if (ReadSplashPicture().isEmpty()) return;
    QPointer<TSplashForm> splash = new TSplashForm(nullptr);
    splash->LoadPlacement();
    if (!splash->LoadPictureAndMessage()) {
        delete splash.data();
        return;
    }
    splash->LoadExeInfo();
    splash->LoadProgramInfo();
    splash->tmrWait->start();
    // Set only now, so SplashForm never returns a half-loaded window.
    gSplash = splash;
    CenterWindow(splash, MainFormWidget());
    splash->Show();
    // Painted now: the package that loads next keeps the event loop busy.
    splash->repaint();
    // User input stays queued for later instead of being handled while the caller is still busy
    // loading.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void CloseSplashForm()
{
    // Deleting null does nothing, so this may be called with no splash shown. The window goes at
    // once, so its own handlers must not call this.
    delete gSplash.data();
}

QIcon ReadAppIcon()
{
    // Needs no splash window: SplashNames reads the vendor on first use.
    const QByteArray data = ReadBinData(QStringLiteral("Section;ResType;Hint"),
                                        QStringLiteral("MainProg|ICO|") + SplashNames().Vendor);
    QImage image;
    if (data.isEmpty() || !image.loadFromData(data)) return QIcon();
    return QIcon(QPixmap::fromImage(image));
}
