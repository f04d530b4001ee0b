#pragma once

#include "Controls.h"

#include <QImage>
#include <QString>

class QIODevice;
class TForm;
class TImage;
class TLabel;

// What the framework's own windows take from the global service object: language texts, captions,
// splash settings and pictures of the program database. Without the service object every text is
// empty and every setting its default, so a window still opens with its built-in texts.
namespace KVGlobal {

// KVLib.LangStrFunc("Section\Key"); "" without the service object.
QString FormLangStr(const QString& SectionAndKey);
// The Language rows of DevName for the form, by the form's object name or by its class name.
void LoadFormCaptions(const QString& DevName, QWidget* Form, bool ByClassName);
int FormStorageInt(const QString& Key, int Def);
QString FormStorageStr(const QString& Key, const QString& Def);
// The text stored under Key + "." + the program's language ("En", "Ua"); the text of Russian, stored
// under RussianKey, in Russian and where the language has none.
QString FormStorageStrOfLanguage(const QString& Key, const QString& RussianKey);
// The vendor name and program title; "NVL" and "VORNA" without the service object.
void FormVendorAndTitle(QString& Vendor, QString& Title);
// A blob of the program database's "BinData" by key fields and values into Dest; its size, 0 when absent.
int ReadProgBinData(const QString& KeyFields, const QString& KeyValues, QIODevice* Dest);
// The application's main form, or nullptr.
QWidget* MainFormWidget();
// Moves the window to the centre of Over (of the screen without Over).
void CenterWindow(QWidget* Window, QWidget* Over);
// The style's message-box picture (critical, warning, question, information) as an image.
enum class TFormIcon
{
    Error,
    Warning,
    Question,
    Information
};
QImage FormIconImage(TFormIcon Icon, int Size = 32);

// The band at the top of the error windows: the error picture and a bold caption beside it.
struct TErrorBand
{
    TImage* Image;
    TLabel* Caption;
};
TErrorBand AddErrorBand(TForm* Form, const QString& Caption, int CaptionTop);

// A control owned by Owner (so the language rows find it by name), placed on Parent.
template <class T> T* NewControl(QObject* Owner, TWinControl* Parent, const QString& Name)
{
    auto* control = new T(Owner);
    control->SetName(Name);
    control->SetParent(Parent);
    return control;
}

} // namespace KVGlobal
