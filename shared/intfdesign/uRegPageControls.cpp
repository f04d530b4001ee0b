/*
 * Enters the page controls in the class registry in three groups and records an apply-data type
 * for some of them under their meta-object. Each group has its own function and its own run-once
 * flag, so the groups do not depend on one another.
 */
#include "uRegPageControls.h"

#include "FormStreaming.h"
#include "uRegCheck.h"
#include "uRegCodeProperty.h"
#include "uRegCombo.h"
#include "uRegDataImage.h"
#include "uRegEdit.h"
#include "uRegEmbPanel.h"
#include "uRegImgList.h"
#include "uRegLabel.h"
#include "uRegList.h"
#include "uRegNumber.h"
#include "uRegPager.h"
#include "uRegPanel.h"
#include "uRegPglist.h"
#include "uRegToolBar.h"

void RegisterPageValueControls()
{
    // The flag is set before the work starts, so a further call returns at once.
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
    // Labels get adItemIndex while the other types recorded here get adNone; TBoundLabel and
    // TRegCheck are registered as classes without such an entry.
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
    // Among the containers, the page list is entered with adCurIndex and the embedded panel with
    // adNone; the rest have no entry here.
    RegisterApplyDataType(&TRegPglist::staticMetaObject, adCurIndex);
    RegisterApplyDataType(&TRegEmbPnl::staticMetaObject, adNone);
}

void RegisterSideControls()
{
    static bool done = false;
    if (done) return;
    done = true;
    RegisterClass<TRegImgList>();
    RegisterClass<TRegDataImage>();
    RegisterClass<TRegToolBar>();
    RegisterApplyDataType(&TRegImgList::staticMetaObject, adNone);
    RegisterApplyDataType(&TRegToolBar::staticMetaObject, adNone);
}
