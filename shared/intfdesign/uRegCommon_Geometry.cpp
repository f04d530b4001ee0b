#include "uRegCommon.h"

#include "Controls.h"
#include "Exception.h"
#include "Format.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TStrings.h"
#include "TVclUtils.h"
#include "TypInfo.h"

#include <algorithm>
#include <cmath>

namespace uRegCommon_geometry {

// Sorted (ordinal) coordinate property names.
const QStringList CoordNames = {QStringLiteral("Height"), QStringLiteral("Left"), QStringLiteral("Top"),
                                QStringLiteral("Width")};

int LabelX(const TControl* control, const TControl* label, Qt::Alignment alignment)
{
    Qt::Alignment h = alignment & Qt::AlignHorizontal_Mask;
    if (control->layoutDirection() == Qt::RightToLeft) {
        if (h & Qt::AlignLeft)
            h = Qt::AlignRight;
        else if (h & Qt::AlignRight)
            h = Qt::AlignLeft;
    }
    if (h & Qt::AlignRight) return control->Left() + control->Width() - label->Width();
    if (h & Qt::AlignHCenter) return control->Left() + (control->Width() - label->Width()) / 2;
    return control->Left();
}

// The register controls nested in parent, at any depth.
void CollectRegControls(TWinControl* parent, QList<TControl*>& list)
{
    if (!parent) return;
    for (TControl* child : parent->ControlList()) {
        if (qobject_cast<IHashControl*>(child)) list << child;
        if (auto* win = qobject_cast<TWinControl*>(child)) CollectRegControls(win, list);
    }
}

bool ScalePage(TWinControl* parent, double scaleFactor)
{
    // A factor of 0 or less is an entry whose factor was never set: no scaling.
    if (!parent || scaleFactor <= 0) return false;
    const int M = int(std::nearbyint(scaleFactor * 10000));
    if (M == 10000) return false;
    parent->ScaleBy(M, 10000);
    // Controls that render for their size (drawings) render again at the new one.
    for (QObject* c : parent->findChildren<QObject*>())
        if (auto* zoom = qobject_cast<IZoomAware*>(c)) zoom->ChangeScale(M, 10000);
    return true;
}

} // namespace uRegCommon_geometry

// --- label placement ---

void SetEditLabelPosition(TControl* Control, TControl* EditLabel, Qt::Alignment Alignment, int Spacing,
                          TLabelPosition& LabelPosition, TLabelPosition Value)
{
    if (!EditLabel || !Control) return;
    LabelPosition = Value;
    QPoint p;
    switch (Value) {
    case lpAbove:
        p = {uRegCommon_geometry::LabelX(Control, EditLabel, Alignment),
             Control->Top() - EditLabel->Height() - Spacing};
        break;
    case lpBelow:
        p = {uRegCommon_geometry::LabelX(Control, EditLabel, Alignment),
             Control->Top() + Control->Height() + Spacing};
        break;
    case lpLeft:
        p = {Control->Left() - EditLabel->Width() - Spacing,
             Control->Top() + (Control->Height() - EditLabel->Height()) / 2};
        break;
    case lpRight:
        p = {Control->Left() + Control->Width() + Spacing,
             Control->Top() + (Control->Height() - EditLabel->Height()) / 2};
        break;
    }
    EditLabel->SetBounds(p.x(), p.y(), EditLabel->Width(), EditLabel->Height());
}

// --- sizes, bounds and order ---

QPoint GetMinMaxControlSize(const QList<TControl*>& Controls, bool AsMin)
{
    if (Controls.isEmpty()) return {0, 0};
    QPoint res(Controls[0]->Width(), Controls[0]->Height());
    for (const TControl* c : Controls) {
        res.setX(AsMin ? std::min(res.x(), c->Width()) : std::max(res.x(), c->Width()));
        res.setY(AsMin ? std::min(res.y(), c->Height()) : std::max(res.y(), c->Height()));
    }
    return res;
}

void SetSameControlSize(const QPoint& Size, const QList<TControl*>& Controls)
{
    for (TControl* c : Controls)
        c->SetBounds(c->Left(), c->Top(), Size.x(), Size.y());
}

void ExportControlBounds(const QList<TControl*>& Controls, QList<QRect>& Rects)
{
    Rects.clear();
    for (const TControl* c : Controls)
        Rects << c->BoundsRect();
}

bool ImportControlBounds(const QList<QRect>& Rects, const QList<TControl*>& Controls)
{
    if (Rects.isEmpty() || Rects.size() != Controls.size()) return false;
    for (int i = 0; i < Controls.size(); ++i)
        Controls[i]->SetBoundsRect(Rects[i]);
    return true;
}

int GetCoordValue(const QPoint& Point, TOrientation Orientation)
{
    return Orientation == orHorizontal ? Point.x() : Point.y();
}

void SetCoordValue(QPoint& Point, int Value, TOrientation Orientation)
{
    if (Orientation == orHorizontal)
        Point.setX(Value);
    else
        Point.setY(Value);
}

int GetSortValue(const TControl* Control, TOrientation Orientation, bool UsePos)
{
    if (Orientation == orHorizontal) return UsePos ? Control->Left() : Control->Width();
    return UsePos ? Control->Top() : Control->Height();
}

void SortListOfControls(QList<TControl*>& Controls, TOrientation Orientation, bool UsePos)
{
    std::sort(Controls.begin(), Controls.end(), [&](const TControl* a, const TControl* b) {
        return GetSortValue(a, Orientation, UsePos) < GetSortValue(b, Orientation, UsePos);
    });
}

QRect MaxBoundsRect(TControl* Control)
{
    if (auto* aware = qobject_cast<IBoundsAware*>(Control)) return aware->GetUnionRect();
    return Control ? Control->BoundsRect() : QRect();
}

QList<QPoint> Rect2Points(const QRect& Rect, bool Closed)
{
    // Right and bottom are the platform's exclusive edges.
    const int r = Rect.left() + Rect.width();
    const int b = Rect.top() + Rect.height();
    QList<QPoint> pts = {{Rect.left(), Rect.top()}, {r, Rect.top()}, {r, b}, {Rect.left(), b}};
    if (Closed) pts << pts.first();
    return pts;
}

bool IsCoordName(const QString& PropName)
{
    return std::binary_search(uRegCommon_geometry::CoordNames.begin(), uRegCommon_geometry::CoordNames.end(),
                              PropName);
}

// --- scaling and titles ---

bool ApplyScaleFactor(TWinControl* Parent, double ScaleFactor, bool AdjustTitles)
{
    if (!uRegCommon_geometry::ScalePage(Parent, ScaleFactor)) return false;
    if (AdjustTitles) {
        QList<TControl*> controls;
        uRegCommon_geometry::CollectRegControls(Parent, controls);
        AdjustTitleOfControls(controls);
    }
    return true;
}

bool ApplyScaleFactor(TWinControl* Parent, double ScaleFactor, const QList<TControl*>& Controls)
{
    if (!uRegCommon_geometry::ScalePage(Parent, ScaleFactor)) return false;
    AdjustTitleOfControls(Controls);
    return true;
}

void AdjustTitleOfControls(const QList<TControl*>& Controls)
{
    for (TControl* c : Controls) {
        if (!c) continue;
        if (auto* embedded = qobject_cast<IEmbeddedShowAware*>(c)) {
            if (auto* inner = qobject_cast<TWinControl*>(embedded->GetEmbedControl())) {
                QList<TControl*> nested;
                uRegCommon_geometry::CollectRegControls(inner, nested);
                AdjustTitleOfControls(nested);
            }
            continue;
        }
        if (c->Align() != alNone) continue;
        if (auto* group = qobject_cast<IControlGroup*>(c))
            group->ResizeGroupDef();
        else if (auto* title = qobject_cast<ITitleAdjustable*>(c))
            title->AdjustTitle();
    }
}

// --- properties by name ---

QString CaptionByMask(const QString& Mask, int Number)
{
    try {
        return Format(Mask, {Number});
    } catch (const Exception&) {
        return Mask;
    }
}

bool SetPropValueByMask(QObject* Control, const QString& PropName, const QString& Prefix, const QString& Mask,
                        int Count, int Index, bool ChangeTag)
{
    if (!Control || !IsPublishedProp(Control, PropName)) return false;
    QString value;
    if (Mask.isEmpty())
        value = GetPropValue(Control, PropName).toString();
    else if (Count <= 0)
        value = Format(Mask, {Index});
    else
        value = Format(Mask, {Index, Index + Count - 1});
    try {
        SetPropValue(Control, PropName, Prefix + value);
    } catch (const Exception&) {
        return false;
    }
    if (ChangeTag)
        if (TComponentBase* comp = AsComponent(Control)) comp->SetTag(Index);
    return true;
}

int SetPropValuesForChildren(TWinControl* Parent, const QString& PropName, const QString& Prefix,
                             const QString& Mask, int Count, int Shift, bool ChangeTag)
{
    int done = 0;
    EnumRegChildren(Parent, [&](TControl* child, int n) {
        if (SetPropValueByMask(child, PropName, Prefix, Mask, Count, n + Shift, ChangeTag)) ++done;
    });
    return done;
}

QString GetCaption(const QObject* Control)
{
    return Control ? Control->property("Caption").toString() : QString();
}

QString GetTemplate(const QObject* Control)
{
    return Control ? Control->property("Template").toString() : QString();
}

TTitleKind TryGetControlTitle(QObject* Control, QString& Title)
{
    if (!Control) return tkNone;
    if (auto* holder = qobject_cast<ITitleHolder*>(Control)) {
        Title = holder->GetTitle();
        return tkTitle;
    }
    const QVariant caption = Control->property("Caption");
    if (caption.isValid()) {
        Title = caption.toString();
        return tkCaption;
    }
    Title = Control->objectName();
    return tkName;
}

void ApplyTokensForControl(QObject* Ctl, const QString& Tokens)
{
    if (Tokens.isEmpty()) return;
    if (auto* apply = qobject_cast<IApplyToken*>(Ctl)) apply->ApplyTokenNameAndValue(Tokens);
}

QString NewCompName(QObject* Owner, const QString& AClassName)
{
    return TVclUtils::GetValidComponentName(Owner, AClassName, QString());
}

void SetDesignModeOfControl(TControl* Control, bool Value)
{
    if (Control) Control->SetControlStyleFlag(TControl::csDesignHidden, Value);
}

bool GetDesignModeOfControl(const TControl* Control)
{
    return Control && (Control->ControlStyle() & TControl::csDesignHidden);
}

void SetApplyDataTypeForControl(QObject* Control, const QVariant& Value, TApplyDataType DataType,
                                const std::function<void(QObject*, int, TApplyDataType)>& Proc)
{
    if (!Control) return;
    switch (DataType) {
    case adEnabled:
    case adVisible:
        SetPropValue(Control, DataType == adEnabled ? QStringLiteral("Enabled") : QStringLiteral("Visible"),
                     Value.toInt() != 0);
        break;
    case adCurIndex:
    case adItemIndex:
        SetPropValue(Control,
                     DataType == adCurIndex ? QStringLiteral("CurIndex") : QStringLiteral("ItemIndex"),
                     Value.toInt());
        break;
    case adFloat:
        SetPropValue(Control, QStringLiteral("Value"), Value);
        break;
    case adText:
        SetPropValue(Control, QStringLiteral("Text"), Value.toString());
        break;
    default:
        break;
    }
    if (Proc) Proc(Control, Value.toInt(), DataType);
}

bool TryGetControlText(TControl* Control, QString& Text)
{
    Text = Control ? TVclUtils::GetControlText(Control) : QString();
    return !Text.isEmpty();
}

QString GetListText(QObject* Control)
{
    auto* listable = qobject_cast<IListable*>(Control);
    if (!listable) return {};
    TStringList items;
    listable->OutputList(&items);
    const int i = listable->GetCurIndex();
    return i >= 0 && i < items.Count() ? items[i] : QString();
}

void CopyControlArray(const QList<TControl*>& Src, QList<TControl*>& Dst)
{
    Dst = Src;
}

// --- children and lists ---

void EnumChildrenWithEvent(TWinControl* Parent, const TContainerChildEvent& Event, int Option)
{
    if (!Parent || !Event) return;
    for (TControl* child : Parent->ControlList())
        Event(child, Option);
}

int ObjectToIndex(TComboBox* ComboBox, std::intptr_t Value)
{
    if (!ComboBox) return -1;
    TStrings* items = ComboBox->Items();
    int index = 0;
    for (int i = 0; i < items->Count(); ++i)
        if (items->IntObjects(i) == Value) {
            index = i;
            break;
        }
    ComboBox->SetItemIndex(items->Count() > 0 ? index : -1);
    return ComboBox->ItemIndex();
}

std::intptr_t IndexToObject(TComboBox* ComboBox, int Index)
{
    if (!ComboBox) return -1;
    const int i = Index < 0 ? ComboBox->ItemIndex() : Index;
    if (i < 0 || i >= ComboBox->Items()->Count()) return -1;
    return ComboBox->Items()->IntObjects(i);
}

int CombineStringsAndIntegers(TStrings* Strings, const QStringList& Values)
{
    if (!Strings) return 0;
    const int n = std::min(Strings->Count(), int(Values.size()));
    for (int i = 0; i < n; ++i)
        Strings->SetIntObject(i, StrToIntDef(Trim(Values[i]), -1));
    return n;
}

void EnumChildrenWithProc(TWinControl* Parent, const TEnumChildProc& Proc)
{
    if (!Parent || !Proc) return;
    for (TControl* child : Parent->ControlList())
        Proc(child);
}

int EnumRegChildren(TWinControl* Parent, const std::function<void(TControl* Child, int N)>& Proc)
{
    if (!Parent) return 0;
    int n = 0;
    for (TControl* child : Parent->ControlList()) {
        if (!qobject_cast<IHashControl*>(child)) continue;
        if (Proc) Proc(child, n);
        ++n;
    }
    return n;
}

int TypeIdentKind(TTypeIdent Kind)
{
    switch (Kind) {
    case tiNum:
    case tiList:
    case tiStr:
        return 0;
    case tiBin:
    case tiImage:
        return 1;
    case tiStructur:
        return 2;
    default:
        return -1;
    }
}

TTypeIdent GetTypeIdentByTypeName(const QString& TypeName)
{
    for (int i = tiNum; i <= tiImage; ++i)
        if (SameText(TypeName, TypeIdentNames[i])) return TTypeIdent(i);
    return tiUnknown;
}

QString ReplaceBreaks(const QString& S, bool DoRead)
{
    QString res = S;
    if (DoRead) return res.replace(QStringLiteral("\\n"), QStringLiteral("\r\n"));
    return res.replace(QStringLiteral("\r\n"), QStringLiteral("\\n"));
}

// The page helpers' rule: empty texts and those starting with "?" or the pilcrow are no captions.
bool IsValidCaption(const QString& Caption)
{
    return !Caption.isEmpty() && Caption.at(0) != u'?' && Caption.at(0) != QChar(0xB6);
}

void AcceptSelectionList(const TSelectionRec& Selection, const std::function<void(TStrings*)>& Proc)
{
    if (!Proc) return;
    TStringList list;
    Selection.SaveToList(&list);
    Proc(&list);
}
