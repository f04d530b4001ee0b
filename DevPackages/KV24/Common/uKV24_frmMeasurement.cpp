/*
 * Puts a model's child windows into the work area and lets them take turns through a status queue
 * that other windows may also fill. Activation checks that the queue still holds this tab's
 * children, refills it if not, and resumes automatic updates; deactivation pauses them again. The
 * derived class supplies the children, glyphs and queue, and a missing queue or work area is
 * tolerated throughout.
 */
#include "uKV24_frmMeasurement.h"

#include "uKVImages.h"
#include "uMDIWorkArea.h"
#include "uStatusQueue.h"

#include <QImage>

TKV24_frmMeasurement::TKV24_frmMeasurement(QObject* AOwner) : TKV61_frmMeasurment(AOwner) {}

void TKV24_frmMeasurement::AddFormsToMDI()
{
    if (!frmMDIWithBtn) return;
    const QStringList glyphs = Glyphs();
    const QList<TForm*> children = Children();
    for (int i = 0; i < children.size(); ++i) {
        TForm* form = children[i];
        if (!form) continue;
        QImage glyph;
        // Glyphs are matched by position, so a null child still uses up its index. A child beyond
        // the end of the list gets an empty image.
        if (i < glyphs.size()) TKVImages::GetResource(&glyph, glyphs[i]);
        frmMDIWithBtn->AddFormWithBtn(form, form->Caption(), glyph, form->Hint());
    }
}

void TKV24_frmMeasurement::AddStatusObjects()
{
    TStatusQueue* queue = Queue();
    if (!queue || !frmMDIWithBtn) return;
    // Cleared first, so windows left by another tab do not keep their turns and repeated calls do
    // not add to the old list.
    queue->ClearStatusObjects();
    // The queue keeps the windows that take turns; the others are refreshed with the work area.
    frmMDIWithBtn->EnumChildForms([queue](TForm* Form) { queue->AddStatusObject(Form); });
    queue->CountStatusObjects();
}

bool TKV24_frmMeasurement::QueueHoldsMine() const
{
    TStatusQueue* queue = Queue();
    // With no queue there is nothing to refill, so true keeps KVActive from trying.
    if (!queue) return true;
    for (TForm* form : Children())
        if (form && queue->IsStatusObject(form)) return true;
    return false;
}

void TKV24_frmMeasurement::KVActive()
{
    // On the first activation the queue is left as it is; the check for foreign windows applies to
    // later ones.
    const bool first = IsFirstActive();
    // Another window of the model may have put its own windows into the package's queue meanwhile.
    if (!first && !QueueHoldsMine()) AddStatusObjects();
    if (TStatusQueue* queue = Queue()) queue->PauseAutoUpdate(false);
    TKV61_frmMeasurment::KVActive();
}

void TKV24_frmMeasurement::KVDeActive()
{
    TKV61_frmMeasurment::KVDeActive();
    if (TStatusQueue* queue = Queue()) queue->PauseAutoUpdate(true);
}

void TKV24_frmMeasurement::UpdateNextUpdatableObject()
{
    // The queue is shared, so a tab that is not shown must not advance it.
    if (!IsTabActive()) return;
    if (TStatusQueue* queue = Queue()) queue->UpdateNextUpdatableObject();
}
