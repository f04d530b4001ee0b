#pragma once

#include "ExtCtrls.h"
#include "Forms.h"
#include "uDiagObj.h"

#include <QApplication>
#include <QByteArray>
#include <QFontMetrics>
#include <QImage>
#include <gtest/gtest.h>
#include <memory>

// The stored diagram "two blocks": an AND block (key 7) whose output joins the top input of a second
// block (key 9) by a line of four points.
inline QByteArray TwoBlocksDiagram()
{
    return QByteArray::fromHex(
        "4E5DF3980200000002140000000A000000500000006E000000080000000100000018000000120000000001000000260002"
        "000000000000001900000000060000000000004700000001060000010000003A00000030000000000600000700000003A0"
        "0000000A000000DC0000006E000000080000000100000018000000120000000001000000310002000000000000001900000"
        "000060000000000004700000000060000010000003A0000003000000000060000090000000100000007000000090000000"
        "000000000000000040000004D0000003A000000780000003A0000007800000023000000A0000000230000000100000"
        "0FFFFFFFFFFFFFFFF000000000000000000000000");
}

// A shown form with a 400 x 250 panel the elements sit on.
class DiagPanelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        form = std::make_unique<TForm>();
        form->SetBounds(0, 0, 500, 350);
        panel = new TPanel(form.get());
        panel->SetParent(form.get());
        panel->SetName(QStringLiteral("pnlDiag"));
        panel->SetBounds(10, 10, 400, 250);
        form->Show();
        objects = std::make_unique<DiagEdit::TDiagObjectList>(panel);
    }

    void TearDown() override
    {
        objects.reset();
        form.reset();
    }

    // Width and height of a text in the font an element measures labels with.
    static QSize TextSize(const DiagEdit::TDiagObject* obj, const QString& text, int height)
    {
        TFont font;
        font.Assign(*obj->Canvas()->Font());
        font.SetHeight(height);
        const QFontMetrics fm(font.ToQFont());
        return {fm.horizontalAdvance(text), fm.height()};
    }

    QImage Grab() const
    {
        QApplication::processEvents();
        return panel->grab().toImage();
    }

    std::unique_ptr<TForm> form;
    TPanel* panel = nullptr;
    std::unique_ptr<DiagEdit::TDiagObjectList> objects;
};
