/*
 * Registers the control classes that page form text can name, then adds class-level settings: the
 * data type adNone for three classes and two properties of TRegButton whose values have names.
 */
#include "uRegPictureControls.h"

#include "Classes.h"
#include "ExtCtrlsExt.h"
#include "FormStreaming.h"
#include "ScrollBox.h"
#include "uRegButton.h"
#include "uRegCodeProperty.h"
#include "uRegGroup.h"
#include "uRegImage.h"
#include "uRegPanels.h"

#include <QStringList>

void RegisterPictureControls()
{
    static bool done = false;
    if (done) return;
    // Set before the work starts, so a call made while the registrations run returns at once as
    // well.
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
    // These settings attach to the class's meta-object, so no control has to exist when they are
    // made.
    for (const QMetaObject* cls : {&TRegImage::staticMetaObject, &TRegGroup::staticMetaObject,
                                   &TRegButton::staticMetaObject})
        RegisterApplyDataType(cls, adNone);
    // The last argument, regNoAction, is also the first of the listed names.
    RegisterCodeProperty(&TRegButton::staticMetaObject, QStringLiteral("ActionType"), "ActionTypeCode",
                         {"regNoAction", "regShowForm", "regCloseOwner", "regCopyParams"}, regNoAction);
    RegisterCodeProperty(&TRegButton::staticMetaObject, QStringLiteral("ModalType"), "ModalTypeCode",
                         {"mtNone", "mtCancel", "mtAgree"}, mtNone);
}
