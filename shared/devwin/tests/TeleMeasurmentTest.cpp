// The telemeasurement pairs and the input/output columns, offscreen.
#include "ExtCtrls.h"
#include "TKVRegImage.h"
#include "TKVRegLable.h"
#include "TMBReg.h"
#include "TMBTypeInfo.h"
#include "TestExceptions.h"
#include "uIO.h"
#include "uTeleMeasurment.h"

#include <QAbstractItemModel>
#include <QComboBox>
#include <QListView>
#include <gtest/gtest.h>
#include <limits>

namespace {

QString ShownFor(TfrmPair* Pair, double Value)
{
    TMBReg reg;
    TRegValue v;
    v.R = Value;
    reg.SetValue(v);
    bool change = false;
    Pair->lblValue->OnRegValue(Pair->lblValue, reg, change);
    EXPECT_TRUE(change);
    return Pair->lblValue->Caption();
}

} // namespace

TEST(TeleMeasurment, PairValuesInPrimaryAndSecondaryUnits)
{
    TfrmTeleMeasurment form;
    form.Add({"IA", "IB"}, 100, "А", "%.2f", "мА", "%.3f", 5, false, "");
    ASSERT_EQ(form.PairList.size(), 2);
    TfrmPair* a = form.PairList[0];
    EXPECT_EQ(a->objectName(), "frmPairIA");
    EXPECT_EQ(a->Color(), clCream);
    EXPECT_EQ(form.PairList[1]->Color(), clWhite);

    EXPECT_EQ(ShownFor(a, std::numeric_limits<double>::lowest()), "-");
    EXPECT_EQ(ShownFor(a, 1.5), "30.00");
    EXPECT_EQ(a->lblUnit->Caption(), "А");
    form.SetPrimary(false);
    EXPECT_EQ(ShownFor(a, 1.5), "1.500");
    EXPECT_EQ(a->lblUnit->Caption(), "мА");
    EXPECT_EQ(ShownFor(a, std::numeric_limits<double>::lowest()), "-");
    form.SetPrimary(true);
    a->KU = 0; // no primary value for a ratio of zero
    EXPECT_EQ(ShownFor(a, 1.5), "-");

    a->MouseEntered();
    EXPECT_EQ(a->Color(), TfrmPair::HoverColor);
    a->MouseLeft();
    EXPECT_EQ(a->Color(), clCream);
}

TEST(TeleMeasurment, ComputedPairsAndLayout)
{
    TfrmTeleMeasurment form;
    EXPECT_EQ(ExceptionText([&] {
                  form.AddCulc({"P", "Q"}, {"P", "Q", "S"}, "", "%.1f", "", "%.1f", 1, false, "");
              }),
              "Length of name array and array of caption must be the same");
    form.AddCulc({"P", "Q"}, {"Мощность P", "Мощность Q"}, "кВт", "%.1f", "Вт", "%.1f", 1, false, "");
    form.OnCalc = [](QObject*, TfrmPair* Pair) {
        return Pair->objectName() == "P" ? 12.25 : std::numeric_limits<double>::lowest();
    };
    form.DBLetterReadAllRegs();
    EXPECT_EQ(form.PairList[0]->lblValue->Caption(), "12.3");
    EXPECT_EQ(form.PairList[1]->lblValue->Caption(), "-");

    form.Add({"IA"}, 1, "А", "%.2f", "А", "%.2f", 1, false, "");
    form.PairList[1]->SetVisible(false);
    form.cbbFont->setCurrentText("10");
    form.PairReOder();
    const TfrmPair* first = form.PairList[0];
    const TfrmPair* third = form.PairList[2];
    EXPECT_EQ(third->Top(), first->Top() + first->Height());
    EXPECT_EQ(form.MaxPairHeight(), first->Height() + third->Height());
}

TEST(IOWindow, ColumnsLampsAndAssignmentLists)
{
    EXPECT_EQ(TfrmIO::ColumnWidths(301, 3), (QList<int>{101, 100, 100}));
    EXPECT_TRUE(TfrmIO::ColumnWidths(100, 0).isEmpty());

    TMBTypeInfo types;
    TfrmIO form;
    form.Init(nullptr, &types, nullptr, 3, "DI", nullptr, "DI_STATE", "LedGreen", "LedOff",
              [](TdmIODestonation* Dest, TMBLetter*) {
                  Dest->Items[0] = {{"Пуск МТЗ", true}, {"Блокировка", false}};
                  Dest->Items[2] = {{"Сброс", true}};
              });
    ASSERT_EQ(form.IOListBoxes.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(form.IOListBoxes[i]->RegImg->IOIndex(), i); // lamp i shows bit i of the status register
        EXPECT_EQ(form.IOListBoxes[i]->lbl->Caption(), QString("DI%1").arg(i + 1));
    }
    form.resize(301 + form.width() - form.ClientWidth(), 200);
    form.DivideColumns();
    EXPECT_EQ(form.IOListBoxes[0]->Width(), 101);
    EXPECT_EQ(form.IOListBoxes[2]->Width(), 100);

    form.AssignmentsRead(nullptr);
    QAbstractItemModel* first = form.IOListBoxes[0]->lst->model();
    ASSERT_EQ(first->rowCount(), 2);
    EXPECT_EQ(first->index(0, 0).data().toString(), "Пуск МТЗ");
    EXPECT_TRUE(first->index(0, 0).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_TRUE(first->index(1, 0).data(Qt::FontRole).value<QFont>().italic());
    EXPECT_EQ(form.IOListBoxes[1]->lst->model()->rowCount(), 0);
    EXPECT_EQ(form.IOListBoxes[2]->lst->model()->rowCount(), 1);
}
