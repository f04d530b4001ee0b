#pragma once

#include "TMBRTUConnection.h"

#include <QDialog>
#include <QPointer>
#include <QStringList>

class QComboBox;
class QGroupBox;
class QPushButton;
class QSpinBox;

// The serial-port dialog: port, speed and, behind the extra button, parity, data bits, stop bits,
// retries and receive time-out of the program's RTU connection. OK is enabled only while the edited
// settings differ from the connection's.
class TComConfig : public QDialog
{
    Q_OBJECT
public:
    // Closes an open connection: the settings take effect at the next opening.
    TComConfig(QWidget* AOwner, TMBRTUConnection* Con);

    // Shows the dialog modally on Con; without a connection shows "ComConfig\COMPortWindowError"
    // instead and answers Rejected. OK writes the settings into the connection.
    static int Execute(QWidget* AOwner, TMBRTUConnection* Con);

    // The settings as edited now.
    TComSet EditedSettings() const;
    bool AdditionVisible() const;

    QComboBox* cbbComNumber;
    QComboBox* cbbComSpeed;
    QPushButton* btnAdition;
    QWidget* pnlAdition;
    QComboBox* cbbStop;
    QComboBox* cbbParity;
    QComboBox* cbbDataLenght;
    QSpinBox* edtMaxRetries;
    QSpinBox* edtTimeOut;
    QPushButton* btnOk;
    QPushButton* btnCancel;

private:
    void LoadCaptions();
    void ShowSettings();
    void UpdateOk();
    void ToggleAddition();
    void OkClick();

    QPointer<TMBRTUConnection> fCon;
    QStringList AdditionalCaptions; // [shown, hidden]
    QGroupBox* grpCom;
    QGroupBox* grpAdition;
};
