/*
 * Feeds the zone diagram from the editors on the page, so that unsaved values are visible at once.
 * Every change first goes through the base class's layout and then through DataToDiagram, which
 * picks the shape by the mode and CH boxes, copies the matching editors into that shape's
 * parameters and repaints. Values that cannot be read leave the diagram's earlier ones in place.
 * Until Init has created the diagram, DataToDiagram does nothing.
 */
#include "uKV610LNb_OZSettingsPage.h"

#include "ExtCtrls.h"
#include "QBPanel.h"
#include "TKVComboBox.h"
#include "TKVSpinEdit.h"
#include "TMBReg.h"
#include "uDM.h"
#include "uKV610LNb_OZDiagram.h"

namespace KV610Pattern {

namespace {

const QString cOZPrefix = QStringLiteral("UST_GRP!_ToAI_OZ%_");

} // namespace

TfrmOZSettingsPage::TfrmOZSettingsPage(QObject* AOwner) : TSettingsModePage(OZLayout(), AOwner) {}

void TfrmOZSettingsPage::Init(TKV610_RootInfo* Info)
{
    TSettingsModePage::Init(Info);
    // A repeated Init keeps the diagram already made.
    if (frmOZDiagram) return;
    frmOZDiagram = new TfrmOZDiagram(this);
    frmOZDiagram->SetParent(pnlAppointment);
    frmOZDiagram->SetAlign(alClient);
}

void TfrmOZSettingsPage::OnChange(QObject* Sender)
{
    // A mode the page cannot lay out leaves the layout and the drawing as they were.
    TSettingsModePage::OnChange(Sender);
    // Not reached when the base call raises, which is what keeps the old drawing.
    DataToDiagram();
}

bool TfrmOZSettingsPage::SpinValue(const char* Ending, double& Value)
{
    TControl* c = nullptr;
    // On failure Value stays untouched; DataToDiagram relies on this and ignores the result.
    if (!CntrlByRegMask(cOZPrefix + QString::fromLatin1(Ending), c)) return false;
    auto* spin = qobject_cast<TKVSpinEdit*>(c);
    if (!spin) return false;
    Value = spin->Value();
    return true;
}

int TfrmOZSettingsPage::ItemOf(const char* Ending, bool& Found)
{
    TKVComboBox* box = ComboByMask(cOZPrefix + QString::fromLatin1(Ending));
    // Tells a missing box from one whose index is -1.
    Found = box != nullptr;
    return box ? box->ItemIndex() : -1;
}

void TfrmOZSettingsPage::DataToDiagram()
{
    if (!frmOZDiagram || !DM()) return;
    TfrmOZDiagram& d = *frmOZDiagram;
    bool found = false;
    const int mode = ItemOf("Mode", found);
    if (!found) return;
    // Mode 0 leaves the bare plane; the shape parameters stay stored.
    if (mode == 0) {
        d.Drowing = false;
        d.pnlDiagram->Repaint();
        return;
    }
    // Any other index returns without a repaint, so the last picture remains.
    if (mode < 0 || mode > 4) return;
    const auto reg = [this](const char* Mask, double& Value) {
        TMBReg* r = nullptr;
        if (DM()->RegByRegMask(QString::fromLatin1(Mask), r) && r && r->Value().R != TRegValue::NoReal)
            Value = r->Value().R;
    };
    // Starts from the circle's last hysteresis, whichever shape follows, as the fallback for a
    // missing register. The fraction is then dropped: 5.9 becomes 5.
    double gyst = d.DiagramParamCircute.angleHysteresis;
    reg("UST_ToAI_GYST", gyst);
    gyst = double(int(gyst));
    if (mode == 1) {
        const int direction = ItemOf("FL[1]", found);
        if (!found) return;
        TDiagramParamCircute& p = d.DiagramParamCircute;
        d.Drowing = true;
        d.FunctionName = fnCircute;
        // A factor below 1 puts the return circle inside the pickup one, 10 giving 9.5; the shapes
        // of modes 2 to 4 use 1.05, which puts it outside, 10 giving 10.5.
        p.koff = 0.95;
        SpinValue("Isrb", p.value);
        if (direction == 1) {
            d.DrawSenterArrow = true;
            d.DirectEnable = true;
            SpinValue("Fms", p.angleMaxSensitivity);
            SpinValue("Fw", p.angleBandWidthSensitivity);
            p.angleHysteresis = gyst;
        } else {
            d.DrawSenterArrow = false;
            // DirectEnable may still be set from an earlier stage. With all three angles at 0 both
            // sector limits become 360, and a sector with equal limits cuts nothing.
            p.angleMaxSensitivity = p.angleBandWidthSensitivity = p.angleHysteresis = 0;
        }
        p.angleLock = p.valueLock = 0;
        d.pnlDiagram->Repaint();
        return;
    }
    bool hasShape = false, hasDirection = false, hasCut = false;
    const int shape = ItemOf("CH", hasShape);
    const int direction = ItemOf("FL[1]", hasDirection);
    const int cut = ItemOf("FL[3]", hasCut);
    // Checked before any field changes, so a missing box leaves the diagram consistent.
    if (!hasShape || !hasDirection || !hasCut) return;
    d.Drowing = true;
    d.DrawSenterArrow = true;
    double zn = 0, fn = 0;
    bool haveZn = false, haveFn = false;
    {
        // -1 marks "not read", so a register holding exactly -1 counts as missing too.
        double v = -1;
        reg("UST_GRP!_ToAI_Common_Zn", v);
        if (v != -1) zn = v, haveZn = true;
        v = -1;
        reg("UST_GRP!_ToAI_Common_Fn", v);
        if (v != -1) fn = double(int(v)), haveFn = true;
    }
    // Cut 0 clears the load cut, as a zero angle matches no degree. Cut 1 takes Zn as radius and
    // Fn as angle, each only if it was read; any other index keeps the old pair.
    const auto loadCut = [&](double& angleLock, double& valueLock) {
        if (cut == 0)
            angleLock = valueLock = 0;
        else if (cut == 1) {
            if (haveZn) valueLock = zn;
            if (haveFn) angleLock = fn;
        }
    };
    if (shape == 0) {
        TDiagramParamCircute& p = d.DiagramParamCircute;
        d.FunctionName = fnCircute;
        p.koff = 1.05;
        p.angleHysteresis = gyst;
        SpinValue("Zsrb", p.value);
        // An undirected circle also drops the arrow switched on above; the ellipse and the polygon
        // keep it.
        if (direction == 0)
            d.DirectEnable = d.DrawSenterArrow = false;
        else if (direction == 1) {
            d.DirectEnable = true;
            SpinValue("Fms", p.angleMaxSensitivity);
            SpinValue("Fw", p.angleBandWidthSensitivity);
        }
        loadCut(p.angleLock, p.valueLock);
    } else if (shape == 1) {
        TDiagramParamEliptical& p = d.DiagramParamEliptical;
        d.FunctionName = fnEliptical;
        p.koff = 1.05;
        p.angleHysteresis = gyst;
        SpinValue("Zsrb", p.value);
        SpinValue("K", p.kElliptical);
        SpinValue("Fms", p.angleMaxSensitivity);
        SpinValue("Fw", p.angleBandWidthSensitivity);
        loadCut(p.angleLock, p.valueLock);
    } else if (shape == 2) {
        TDiagramParamPoligon& p = d.DiagramParamPoligon;
        d.FunctionName = fnPoligon;
        p.koff = 1.05;
        p.angleHysteresis = gyst;
        SpinValue("Xy", p.Xy);
        SpinValue("Rpr", p.Rnp);
        SpinValue("Fpr", p.Fpr);
        SpinValue("Fms", p.angleMaxSensitivity);
        SpinValue("Fw", p.angleBandWidthSensitivity);
        loadCut(p.angleLock, p.valueLock);
    }
    // An unlisted shape index also arrives here and redraws the previous shape.
    d.pnlDiagram->Repaint();
}

} // namespace KV610Pattern
