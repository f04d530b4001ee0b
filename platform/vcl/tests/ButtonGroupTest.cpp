// The button group: read from form text with its items, pictures and handler; buttons laid out in rows of
// what fits; a click reaches the button it was pressed and released on.

#include "ButtonGroup.h"
#include "Exception.h"
#include "FormStreaming.h"
#include "Forms.h"
#include "ImgList.h"
#include "MessageBoxService.h"

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

// The form text names its handlers as plain words, so they are invokable methods that can be found
// by name through the meta-object. Q_OBJECT in a source file is also why the moc output is
// included at the end.
class TButtonGroupForm : public TForm
{
    Q_OBJECT
public:
    using TForm::TForm;
    QList<int> clicked;
    int clicks = 0;
    Q_INVOKABLE void btgSwitchButtonClicked(QObject*, int Index)
    {
        // The index is stored before the throw, so the list shows that the handler ran even when
        // it fails.
        clicked << Index;
        if (Index == 2) throw Exception("Button handler failed");
    }
    Q_INVOKABLE void btgSwitchClick(QObject*) { ++clicks; }
};

// Delivers the event at once, without the event loop. On release the held buttons are
// Qt::NoButton, because Qt reports the state after the event there.
void ButtonGroupMouse(QWidget* w, QEvent::Type type, QPoint at)
{
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

// Follows one group from its text to its clicks. The later checks build on the earlier ones: the
// list of clicked indexes grows through the test and is never reset.
TEST(ButtonGroup, FormTextGivesItemsPicturesAndHandlersAndClicksReachTheirButton)
{
    // Has to be in place before the failing handler runs, since the message of the exception is
    // read from its requests.
    TScopedRecordingMessageBoxes boxes;
    RegisterClass<TButtonGroup>();
    RegisterClass<TImageList>();
    TButtonGroupForm form;
    ReadComponentFromText(&form, "object F: TForm\n"
                                 "  object Images: TImageList\n"
                                 "  end\n"
                                 "  object btgSwitch: TButtonGroup\n"
                                 "    Width = 200\n"
                                 "    Height = 60\n"
                                 "    ButtonWidth = 90\n"
                                 "    ButtonHeight = 28\n"
                                 "    Images = Images\n"
                                 "    Items = <\n"
                                 "      item\n"
                                 "        Caption = 'Off'\n"
                                 "        ImageIndex = 0\n"
                                 "      end\n"
                                 "      item\n"
                                 "        Caption = 'On'\n"
                                 "      end\n"
                                 "      item\n"
                                 "        Caption = 'Test'\n"
                                 "      end>\n"
                                 "    OnButtonClicked = btgSwitchButtonClicked\n"
                                 "    OnClick = btgSwitchClick\n"
                                 "  end\n"
                                 "end\n");
    auto* btg = qobject_cast<TButtonGroup*>(FindOwnedComponent(&form, "btgSwitch"));
    ASSERT_NE(btg, nullptr);
    ASSERT_EQ(btg->Count(), 3);
    EXPECT_EQ(btg->Item(0)->Caption(), "Off");
    EXPECT_EQ(btg->Item(0)->ImageIndex(), 0);
    // An item whose text gives no ImageIndex reads -1, which keeps it apart from index 0, a real
    // picture.
    EXPECT_EQ(btg->Item(1)->ImageIndex(), -1);
    // The value in the text is the name of another component of the form, and it is resolved to
    // that object.
    EXPECT_EQ(btg->Images(), FindOwnedComponent(&form, "Images"));
    EXPECT_EQ(btg->Item(3), nullptr);

    // Two 90-pixel buttons fit the 200-pixel width: the third starts the next row.
    EXPECT_EQ(btg->ButtonRect(1), QRect(90, 0, 90, 28));
    EXPECT_EQ(btg->ButtonRect(2), QRect(0, 28, 90, 28));
    // The two buttons of the first row cover x 0 to 179, so 185 lies in the free strip on their
    // right, which belongs to no button.
    EXPECT_EQ(btg->IndexOfButtonAt({185, 10}), -1);

    // Both points lie in button 1, which covers x 90 to 179 and y 0 to 27. The pointer may move
    // between press and release as long as it stays on the button.
    ButtonGroupMouse(btg, QEvent::MouseButtonPress, {100, 10});
    ButtonGroupMouse(btg, QEvent::MouseButtonRelease, {120, 20});
    EXPECT_EQ(form.clicked, QList<int>{1});
    // The same click also raises the control's OnClick, once.
    EXPECT_EQ(form.clicks, 1);
    // Pressed on one button and released on another: no button was clicked.
    ButtonGroupMouse(btg, QEvent::MouseButtonPress, {10, 10});
    ButtonGroupMouse(btg, QEvent::MouseButtonRelease, {100, 10});
    EXPECT_EQ(form.clicked, QList<int>{1});

    // A failing handler reaches the application's handler, not the event loop.
    EXPECT_TRUE(btg->ClickButton(2));
    EXPECT_EQ(form.clicked, QList<int>({1, 2}));
    ASSERT_EQ(boxes.Requests().size(), 1);
    EXPECT_TRUE(boxes.Requests()[0].Text.contains("Button handler failed"));

    // Index 3 is one past the last item and is refused, as is a valid index while the control is
    // disabled. Neither reaches the handler, so the list keeps its two entries.
    EXPECT_FALSE(btg->ClickButton(3));
    btg->SetEnabled(false);
    EXPECT_FALSE(btg->ClickButton(0));
    EXPECT_EQ(form.clicked.size(), 2);
}

#include "ButtonGroupTest.moc"
