#include "ufmEditSegmentParams.h"
#include "ufmEditSizeValue.h"
#include "ufmSelectItem.h"

#include <QApplication>
#include <QInputDialog>
#include <algorithm>

namespace DiagEdit {

namespace uDiagDialogRunners_impl {
TSizeValueRunner& SizeRunner()
{
    static TSizeValueRunner r;
    return r;
}
TSegmentParamsRunner& SegmentRunner()
{
    static TSegmentParamsRunner r;
    return r;
}
TSelectItemRunner& SelectRunner()
{
    static TSelectItemRunner r;
    return r;
}
} // namespace uDiagDialogRunners_impl

TSizeValueRunner SetSizeValueRunner(TSizeValueRunner runner)
{
    return std::exchange(uDiagDialogRunners_impl::SizeRunner(), std::move(runner));
}

TSegmentParamsRunner SetSegmentParamsRunner(TSegmentParamsRunner runner)
{
    return std::exchange(uDiagDialogRunners_impl::SegmentRunner(), std::move(runner));
}

TSelectItemRunner SetSelectItemRunner(TSelectItemRunner runner)
{
    return std::exchange(uDiagDialogRunners_impl::SelectRunner(), std::move(runner));
}

bool EditSizeValue(int& Value, int MinValue, int MaxValue, int Step, const QString& Caption)
{
    TSizeParamRec rec{std::clamp(Value, MinValue, std::max(MinValue, MaxValue)), MinValue, MaxValue, Step,
                      Caption};
    bool ok = false;
    if (auto& runner = uDiagDialogRunners_impl::SizeRunner())
        ok = runner(rec);
    else
        rec.Value = QInputDialog::getInt(QApplication::activeWindow(), Caption, Caption, rec.Value, MinValue,
                                         MaxValue, Step, &ok);
    if (ok) Value = std::clamp(rec.Value, MinValue, std::max(MinValue, MaxValue));
    return ok;
}

bool EditSegmentParams(TSegmentParamRec& Rec, const QString& Caption)
{
    TSegmentParamRec rec = Rec;
    bool ok = false;
    if (auto& runner = uDiagDialogRunners_impl::SegmentRunner())
        ok = runner(rec, Caption);
    else
    {
        rec.Size = QInputDialog::getInt(QApplication::activeWindow(), Caption, QStringLiteral("Size"), rec.Size,
                                        0, 10000, 1, &ok);
        if (ok && !rec.AngleFixed)
            rec.Angle = QInputDialog::getInt(QApplication::activeWindow(), Caption, QStringLiteral("Angle"),
                                             rec.Angle, -360, 360, 45, &ok);
    }
    if (!ok) return false;
    if (Rec.AngleFixed) rec.Angle = Rec.Angle;
    rec.AngleFixed = Rec.AngleFixed;
    Rec = rec;
    return true;
}

int SelectItemFromArray(const QStringList& Items, int Index, const QString& Caption)
{
    if (Items.isEmpty()) return -1;
    if (Index < 0 || Index >= Items.size()) Index = 0;
    int chosen = -1;
    if (auto& runner = uDiagDialogRunners_impl::SelectRunner())
        chosen = runner(Items, Index, Caption);
    else
    {
        bool ok = false;
        const QString item =
            QInputDialog::getItem(QApplication::activeWindow(), Caption, Caption, Items, Index, false, &ok);
        chosen = ok ? int(Items.indexOf(item)) : -1;
    }
    return chosen >= 0 && chosen < Items.size() ? chosen : -1;
}

} // namespace DiagEdit
