#include "uRegPageControls.h"

#include "FormStreaming.h"
#include "uRegCheck.h"
#include "uRegCombo.h"
#include "uRegDataImage.h"
#include "uRegEdit.h"
#include "uRegEmbPanel.h"
#include "uRegImgList.h"
#include "uRegLabel.h"
#include "uRegList.h"
#include "uRegPglist.h"
#include "uRegNumber.h"
#include "uRegPager.h"
#include "uRegPanel.h"
#include "uRegToolBar.h"

#include <array>

namespace uRegPageControls_impl {

const std::array<const char*, 10> ApplyDataTypeNames = {"adNone",      "adCaption", "adEnabled", "adVisible",
                                                        "adCurIndex",  "adFloat",   "adText",    "adToken",
                                                        "adItemIndex", "adTabIndex"};

// "ApplyDataType = adToken" in form text; the value is kept in the control's ApplyDataTypeCode.
void RegisterApplyDataType(const QMetaObject* cls, int initial)
{
    RegisterDefinedProperty(
        cls,
        {QStringLiteral("ApplyDataType"),
         [](QObject* obj, const TFormValue& value) {
             for (std::size_t i = 0; i < ApplyDataTypeNames.size(); ++i)
                 if (value.Text.compare(QLatin1String(ApplyDataTypeNames[i]), Qt::CaseInsensitive) == 0) {
                     obj->setProperty("ApplyDataTypeCode", int(i));
                     return;
                 }
             throw Exception(QStringLiteral("Invalid property value %1").arg(value.Text));
         },
         [initial](const QObject* obj, TFormValue& value) {
             const int code = obj->property("ApplyDataTypeCode").toInt();
             if (code == initial || code < 0 || code >= int(ApplyDataTypeNames.size())) return false;
             value = TFormValue::Ident(QLatin1String(ApplyDataTypeNames[std::size_t(code)]));
             return true;
         }});
}

} // namespace uRegPageControls_impl

void RegisterPageValueControls()
{
    using namespace uRegPageControls_impl;
    static bool done = false;
    if (done) return;
    done = true;
    RegisterClass<TBoundLabel>();
    RegisterClass<TRegCheck>();
    RegisterClass<TRegCombo>();
    RegisterClass<TRegLabel>();
    RegisterClass<TRegEdit>();
    RegisterClass<TRegNumber>();
    RegisterClass<TRegPanel>();
    RegisterApplyDataType(&TRegCombo::staticMetaObject, adNone);
    RegisterApplyDataType(&TRegLabel::staticMetaObject, adItemIndex);
    RegisterApplyDataType(&TRegEdit::staticMetaObject, adNone);
    RegisterApplyDataType(&TRegNumber::staticMetaObject, adNone);
    RegisterApplyDataType(&TRegPanel::staticMetaObject, adNone);
}

void RegisterNavigationControls()
{
    static bool done = false;
    if (done) return;
    done = true;
    RegisterClass<TRegList>();
    RegisterClass<TRegPage>();
    RegisterClass<TRegPglist>();
    RegisterClass<TRegEmbPnl>();
    RegisterClass<TRegTab>();
    RegisterClass<TRegPager>();
    uRegPageControls_impl::RegisterApplyDataType(&TRegPglist::staticMetaObject, adCurIndex);
    uRegPageControls_impl::RegisterApplyDataType(&TRegEmbPnl::staticMetaObject, adNone);
}

void RegisterSideControls()
{
    static bool done = false;
    if (done) return;
    done = true;
    RegisterClass<TRegImgList>();
    RegisterClass<TRegDataImage>();
    RegisterClass<TRegToolBar>();
    uRegPageControls_impl::RegisterApplyDataType(&TRegImgList::staticMetaObject, adNone);
    uRegPageControls_impl::RegisterApplyDataType(&TRegToolBar::staticMetaObject, adNone);
}
