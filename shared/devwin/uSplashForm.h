#pragma once

#include "Forms.h"

#include <QIcon>
#include <cstdint>

class QTimer;
class TImage;
class TLabel;
class TPanel;
class TProgressBar;

// A font as the splash settings store it; Style holds letters: B bold, I italic, U underline,
// S strike-out (others are ignored).
struct TFontRec
{
    std::uint8_t Size = 20;
    TColor Color = clWhite;
    QString Name = QStringLiteral("Tahoma");
    QString Style = QStringLiteral("BI");
};

// The vendor's picture with the program title and a progress bar running round while a device
// package loads. Its settings are the program database's "SplashForm\..." keys.
class TSplashForm : public TForm
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TSplashForm(QObject* AOwner = nullptr);
    ~TSplashForm() override;

    // Window size from "SplashForm\Width" and "SplashForm\Height".
    void LoadPlacement();
    // The vendor's picture, scaled to the image, and the window's language texts; false without a picture.
    bool LoadPictureAndMessage();
    // Version, date, time and size of the running program.
    void LoadExeInfo();
    // Title text, its font and place, and the progress timer's pace.
    void LoadProgramInfo();

    // The title text: the format with $Name, $Version, $Date, $Time and $Size replaced.
    QString ProgramText() const;
    int ProgressStep() const { return fStep; }
    int ProgressPos() const { return fPos; }

    TImage* imgSplash;
    TLabel* lblProgInfo;
    TPanel* pnlMessage;
    TProgressBar* pbProgress;
    QTimer* tmrWait;

private:
    void TimerTick();
    void PlaceProgramText(int Left, int Top, const TFontRec& Font);

    int fStep = 100;
    int fPos = 0;
    QString fTitleFmt;
    QString fVersion;
    QString fDate;
    QString fTime;
    QString fSize;
};

// Shows the splash window unless one is shown or the vendor has no splash picture. It returns once
// the window is painted; nothing sleeps.
void ShowSplashForm();
// Frees the splash window, when any.
void CloseSplashForm();
// The splash window shown now, nullptr when none.
TSplashForm* SplashForm();
// The vendor's program icon from the program database; a null icon when there is none or it is unreadable.
QIcon ReadAppIcon();

// Replaces each token of Fmt once, left to right, with its value; the values are not searched again,
// so a title holding "$Name" cannot make the replacement run forever.
QString FormatProgramText(const QString& Fmt, const QString& Name, const QString& Version,
                          const QString& Date, const QString& Time, const QString& Size);
// The font of a TFontRec; Style letters B, I, U, S.
QFont FontRecToQFont(const TFontRec& Font);
