/*
 * Checks the serial port settings dialog from both sides: what it shows of a connection's
 * settings, and what it writes back. A case first puts a known set into the program's shared RTU
 * connection, then builds the dialog on it, because the widgets are expected to hold those values
 * from the start. Most cases set the widgets directly without running the dialog, and read the
 * result from the OK button, the edited settings or the connection. The last case goes through the
 * main window and the program database instead.
 */
#include "ScanFixture.h"

#include "TMBRTUConnection.h"
#include "uComConfig.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

using namespace scantest;

namespace {
class ComConfig : public TProgramFixture
{
protected:
    // Overwrites the whole set (9600 baud, 8 data bits, no parity, 1 stop bit), so whatever an
    // earlier step left in the connection is gone. The connection stays with KVLib; callers must
    // not delete the returned pointer.
    TMBRTUConnection* Configure(const QString& Port)
    {
        TMBRTUConnection* con = KVLib->RTUConnection();
        TComSet set;
        set.Name = Port;
        set.Speed = br9600;
        set.Parity = psNone;
        set.DataBits = db8;
        set.StopBits = sb1;
        set.MaxRetries = 3;
        set.ReceiveTimeout = 100;
        con->SetComSettings(set);
        return con;
    }
};
} // namespace

TEST_F(ComConfig, OkOnlyWhileTheSettingsDifferAndWritesThemIntoTheConnection)
{
    TMBRTUConnection* con = Configure(QStringLiteral("/dev/ttyUSB0"));
    TComConfig dlg(nullptr, con);
    EXPECT_FALSE(dlg.btnOk->isEnabled());
    EXPECT_EQ(dlg.cbbComNumber->currentText(), QStringLiteral("/dev/ttyUSB0"));
    EXPECT_EQ(dlg.cbbComSpeed->currentText(), QStringLiteral("9600"));
    EXPECT_EQ(dlg.edtMaxRetries->value(), 3);
    EXPECT_EQ(dlg.edtTimeOut->value(), 100);

    // Going to 19200 and back to 9600 must disable OK again: the button follows a comparison with
    // the connection's values, not a flag that some widget was touched.
    dlg.cbbComSpeed->setCurrentText(QStringLiteral("19200"));
    EXPECT_TRUE(dlg.btnOk->isEnabled());
    dlg.cbbComSpeed->setCurrentText(QStringLiteral("9600"));
    EXPECT_FALSE(dlg.btnOk->isEnabled());
    dlg.edtTimeOut->setValue(250);
    EXPECT_TRUE(dlg.btnOk->isEnabled());
    dlg.edtTimeOut->setValue(100);
    EXPECT_FALSE(dlg.btnOk->isEnabled());

    // The extra panel and its button texts.
    EXPECT_FALSE(dlg.AdditionVisible());
    EXPECT_EQ(dlg.btnAdition->text(), QStringLiteral("Дополнительно"));
    dlg.btnAdition->click();
    EXPECT_TRUE(dlg.AdditionVisible());
    EXPECT_EQ(dlg.btnAdition->text(), QStringLiteral("Скрыть"));

    dlg.cbbComSpeed->setCurrentText(QStringLiteral("115200"));
    // Parity and stop bits are chosen by index, which doubles as the enum value: item 2 is read
    // back as psEven and item 1 as sb2.
    dlg.cbbParity->setCurrentIndex(2);
    dlg.cbbStop->setCurrentIndex(1);
    dlg.btnOk->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    const TComSet set = con->ComSettings();
    EXPECT_EQ(set.Speed, br115200);
    EXPECT_EQ(set.Parity, psEven);
    EXPECT_EQ(set.StopBits, sb2);
    EXPECT_EQ(set.Name, QStringLiteral("/dev/ttyUSB0"));
}

TEST_F(ComConfig, ParityAndStopBitItemsAreLanguageListsInTheOrderOfTheSettings)
{
    TComConfig dlg(nullptr, Configure(QStringLiteral("/dev/ttyS0")));
    const QStringList parity{QStringLiteral("Нет"), QStringLiteral("Нечёт"), QStringLiteral("Чёт"),
                             QStringLiteral("Маркер"), QStringLiteral("Пробел")};
    ASSERT_EQ(dlg.cbbParity->count(), parity.size());
    for (int i = 0; i < parity.size(); ++i)
        EXPECT_EQ(dlg.cbbParity->itemText(i), parity[i]);
    // Ties the list's length to the enum: with five items the last index is 4, which must be
    // psSpace. An item added or moved on one side only would make the dialog store the wrong
    // parity.
    EXPECT_EQ(psSpace, parity.size() - 1);
    ASSERT_EQ(dlg.cbbStop->count(), 2);
    EXPECT_EQ(dlg.cbbStop->itemText(sb1), QStringLiteral("1"));
    EXPECT_EQ(dlg.cbbStop->itemText(sb2), QStringLiteral("2"));
    EXPECT_EQ(dlg.cbbDataLenght->currentText(), QStringLiteral("8"));
}

TEST_F(ComConfig, PortThatIsNotPresentLeavesTheListWithoutSelection)
{
    TComConfig dlg(nullptr, Configure(QStringLiteral("/dev/ttyUSB7")));
    EXPECT_EQ(dlg.cbbComNumber->currentIndex(), -1);
    EXPECT_EQ(dlg.cbbComNumber->count(), 2);
    // A change there and back makes the dialog compare again. The empty port selection must not
    // count as a difference, and the edited settings keep the connection's own port name.
    dlg.cbbComSpeed->setCurrentText(QStringLiteral("19200"));
    dlg.cbbComSpeed->setCurrentText(QStringLiteral("9600"));
    EXPECT_FALSE(dlg.btnOk->isEnabled());
    EXPECT_EQ(dlg.EditedSettings().Name, QStringLiteral("/dev/ttyUSB7"));
}

TEST_F(ComConfig, WithoutConnectionTheDialogDoesNotOpen)
{
    EXPECT_EQ(TComConfig::Execute(nullptr, nullptr), QDialog::Rejected);
    // Asserted, not expected, since the next lines index the first box.
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].Text, QStringLiteral("Нет соединения для настройки последовательного порта."));
    EXPECT_EQ(Boxes()[0].Icon(), MB_ICONERROR);
}

TEST_F(ComConfig, MainWindowStoresTheSettingsConfirmedInTheDialog)
{
    Main();
    Configure(QStringLiteral("/dev/ttyUSB0"));
    // Queued before the call below, which does not return while the dialog is open; the timer
    // fires inside the dialog's own event loop and confirms it from there.
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<TComConfig*>(QApplication::activeModalWidget());
        if (!dlg) return;
        dlg->cbbComSpeed->setCurrentText(QStringLiteral("38400"));
        dlg->btnOk->click();
    });
    Main()->ComSettingsExecute();
    EXPECT_EQ(KVLib->RTUConnection()->ComSettings().Speed, br38400);
    // Stored: a changed connection gets them back from the program database.
    Configure(QStringLiteral("/dev/ttyUSB0"));
    // Configure has just put the speed back to 9600, so 38400 after this call can only come from
    // the stored settings.
    KVLib->LoadComSettings();
    EXPECT_EQ(KVLib->RTUConnection()->ComSettings().Speed, br38400);
}
