#include "uRegPictureControls.h"

#include "Classes.h"
#include "Exception.h"
#include "ExtCtrlsExt.h"
#include "FormStreaming.h"
#include "ScrollBox.h"
#include "uRegButton.h"
#include "uRegGroup.h"
#include "uRegImage.h"
#include "uRegPanels.h"

#include <QStringList>

namespace uRegPictureControls_impl {

// An enumeration that form text names by identifier ("ActionType = regShowForm") and the control keeps
// as an integer property; the initial value is not written.
void RegisterCodeProperty(const QMetaObject* cls, const QString& Name, const char* CodeProperty,
                          const QStringList& Names, int Initial)
{
    RegisterDefinedProperty(
        cls, {Name,
              [Names, CodeProperty](QObject* obj, const TFormValue& value) {
                  for (int i = 0; i < Names.size(); ++i)
                      if (value.Text.compare(Names[i], Qt::CaseInsensitive) == 0) {
                          obj->setProperty(CodeProperty, i);
                          return;
                      }
                  throw Exception(QStringLiteral("Invalid property value %1").arg(value.Text));
              },
              [Names, CodeProperty, Initial](const QObject* obj, TFormValue& value) {
                  const int code = obj->property(CodeProperty).toInt();
                  if (code == Initial || code < 0 || code >= Names.size()) return false;
                  value = TFormValue::Ident(Names[code]);
                  return true;
              }});
}

const QStringList ApplyDataTypeNames = {"adNone",     "adCaption", "adEnabled", "adVisible",   "adCurIndex",
                                        "adFloat",    "adText",    "adToken",   "adItemIndex", "adTabIndex"};

} // namespace uRegPictureControls_impl

void RegisterPictureControls()
{
    using namespace uRegPictureControls_impl;
    static bool done = false;
    if (done) return;
    done = true;
    RegisterClass<TRegShape>();
    RegisterClass<TRegImage>();
    RegisterClass<TRegBitImg>();
    RegisterClass<TRegGroup>();
    RegisterClass<THorSplit>();
    RegisterClass<TVerSplit>();
    RegisterClass<TRegButton>();
    RegisterClass<TRegScroll>();
    RegisterClass<TSimpleImage>();
    RegisterClass<TRegImgPnl>();
    // The plain platform controls the page classes are built on, which page texts also name.
    RegisterClass<TPaintBox>();
    RegisterClass<TScrollBox>();
    for (const QMetaObject* cls : {&TRegImage::staticMetaObject, &TRegGroup::staticMetaObject,
                                   &TRegButton::staticMetaObject})
        RegisterCodeProperty(cls, QStringLiteral("ApplyDataType"), "ApplyDataTypeCode", ApplyDataTypeNames, adNone);
    RegisterCodeProperty(&TRegButton::staticMetaObject, QStringLiteral("ActionType"), "ActionTypeCode",
                         {"regNoAction", "regShowForm", "regCloseOwner", "regCopyParams"}, regNoAction);
    RegisterCodeProperty(&TRegButton::staticMetaObject, QStringLiteral("ModalType"), "ModalTypeCode",
                         {"mtNone", "mtCancel", "mtAgree"}, mtNone);
}
