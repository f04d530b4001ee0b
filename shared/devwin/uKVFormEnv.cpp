#include "uKVFormEnv.h"

#include "ExceptionGuard.h"
#include "ExtCtrls.h"
#include "ExtCtrlsExt.h"
#include "Forms.h"
#include "StdCtrls.h"
#include "uKVLib.h"
#include "uLanguage.h"
#include "uProgSettings.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>

namespace KVGlobal {

QString FormLangStr(const QString& SectionAndKey)
{
    return KVLib ? KVLib->LangStrFunc(SectionAndKey) : QString();
}

void LoadFormCaptions(const QString& DevName, QWidget* Form, bool ByClassName)
{
    if (!KVLib || !KVLib->Lang() || !Form) return;
    // A broken language table costs the window its translated texts, not the window.
    Guarded([&] {
        if (ByClassName)
            KVLib->Lang()->LangLoadFormClassCaptions(DevName, Form);
        else
            KVLib->Lang()->LangLoadFormCaptions(DevName, Form);
    });
}

int FormStorageInt(const QString& Key, int Def)
{
    return KVLib ? KVLib->StorageIntValueDef(Key, Def) : Def;
}

QString FormStorageStr(const QString& Key, const QString& Def)
{
    return KVLib ? KVLib->StorageStrValueDef(Key, Def) : Def;
}

QString FormStorageStrOfLanguage(const QString& Key, const QString& RussianKey)
{
    const QString russian = FormStorageStr(RussianKey, {});
    const QString lang = ProgLanguage.Ident;
    if (lang.isEmpty() || lang == QLatin1String("Ru")) return russian;
    return FormStorageStr(Key + u'.' + lang, russian);
}

void FormVendorAndTitle(QString& Vendor, QString& Title)
{
    if (KVLib) {
        KVLib->LoadProgVendorAndTitle(Vendor, Title);
        return;
    }
    Vendor = QStringLiteral("NVL");
    Title = QStringLiteral("VORNA");
}

int ReadProgBinData(const QString& KeyFields, const QString& KeyValues, QIODevice* Dest)
{
    if (!KVLib) return 0;
    return TKVLibRoutines::ReadBlobDataToMemStreamEx(KVLib->DBCon(), QStringLiteral("BinData"), KeyFields,
                                                     KeyValues, QStringLiteral("Value"), Dest);
}

QWidget* MainFormWidget()
{
    return Application()->MainWindow();
}

void CenterWindow(QWidget* Window, QWidget* Over)
{
    if (!Window) return;
    QRect area;
    if (Over && Over->isVisible())
        area = Over->frameGeometry();
    else if (QScreen* screen = QApplication::primaryScreen())
        area = screen->availableGeometry();
    if (area.isEmpty()) return;
    QRect r = Window->frameGeometry();
    r.moveCenter(area.center());
    Window->move(r.topLeft());
}

QImage FormIconImage(TFormIcon Icon, int Size)
{
    static constexpr QStyle::StandardPixmap pixmaps[] = {
        QStyle::SP_MessageBoxCritical, QStyle::SP_MessageBoxWarning, QStyle::SP_MessageBoxQuestion,
        QStyle::SP_MessageBoxInformation};
    return QApplication::style()->standardIcon(pixmaps[int(Icon)]).pixmap(Size, Size).toImage();
}

TErrorBand AddErrorBand(TForm* Form, const QString& Caption, int CaptionTop)
{
    auto* top = NewControl<TPanel>(Form, Form, QStringLiteral("pnlTop"));
    top->SetBevelOuter(bvNone);
    top->SetShowCaption(false);
    top->SetHeight(48);
    top->SetAlign(alTop);
    auto* img = NewControl<TImage>(Form, top, QStringLiteral("img"));
    img->SetBounds(8, 8, 32, 32);
    img->Picture()->SetImage(FormIconImage(TFormIcon::Error));
    auto* label = NewControl<TLabel>(Form, top, QStringLiteral("lblCaption"));
    label->Font()->SetStyle(TFontStyles(fsBold));
    label->SetCaption(Caption);
    label->SetLeft(52);
    label->SetTop(CaptionTop);
    return {img, label};
}

} // namespace KVGlobal
