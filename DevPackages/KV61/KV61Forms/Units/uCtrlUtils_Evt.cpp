// Events of the register-writing controls of a page, control canvases and program images of the
// family's utility module.
#include "KV61/KV61Forms/Units/uCtrlUtils.h"

#include "Classes.h"
#include "Controls.h"
#include "Graphic.h"
#include "QBPanel.h"
#include "TypInfo.h"
#include "uKVControlsLib.h"
#include "uKVDevInfo.h"
#include "uKVImages.h"
#include "uRTTIAdvanced.h"

#include <exception>

namespace KV61 {

// The handler's code comes from Event, but its object is the owner of AParent, or null when
// AParent is no component. An unassigned Event leaves the method as constructed, and the controls
// are given that.
void AssignEventToChildren(TWinControl* AParent, const QString& ProcName, const TNotifyEvent& Event)
{
    if (!AParent) return;
    TMethod method;
    if (Event.Assigned()) {
        method.Code = Event.Code;
        method.Data = AsComponent(AParent) ? AsComponent(AParent)->Owner() : nullptr;
    }
    TKVControlsLib::ChildProcControl(AParent, [&](TControl* c) {
        if (!qobject_cast<IMBWrite*>(c)) return;
        const PPropInfo prop = GetPropInfo(c, ProcName);
        // Controls without a property called ProcName, or with one that is not an event, are
        // passed over.
        if (prop.isValid() && PropKind(prop) == tkMethod) SetMethodProp(c, prop, method);
    });
}

void SetDefKeyDownEventsToChildren(TWinControl* Parent)
{
    static const QString kHandler = QStringLiteral("SaveKeyDownEvent");
    TWinControl* host = nullptr;
    for (TWinControl* w = Parent; w; w = w->Parent()) {
        if (MethodExists(w, kHandler)) {
            host = w;
            break;
        }
        // Tested after the handler lookup, so a device window that has the handler itself still
        // becomes the host.
        if (qobject_cast<IDevFormInfo*>(w)) break; // a device window ends the search
    }
    if (!host) return;
    for (TControl* c : Parent->ControlList())
        if (qobject_cast<IMBWrite*>(c)) RTTISetCustomEventByName(c, QStringLiteral("OnKeyDown"), kHandler, host);
}

TCanvas* GetControlCanvas(TControl* Control)
{
    auto* panel = qobject_cast<TQBPanel*>(Control);
    return panel ? panel->Canvas() : nullptr;
}

// The image is emptied first, so the final test cannot succeed on an old picture. Standard
// exceptions thrown while loading become a false result.
bool AssignBitmapFromResource(TGraphic* Bitmap, const QString& Name)
{
    if (!Bitmap) return false;
    try {
        Bitmap->Image = QImage();
        TKVImages::GetResource(&Bitmap->Image, Name);
        return !Bitmap->Empty();
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace KV61
