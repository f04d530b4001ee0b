#pragma once

#include "uKVRegComboBox.h"

// The package's register combo box: a new box edits bit 0, the box never hands a value to OnRegValue,
// and the two bit errors of a write are texts of the model's language table.
class TKVComboBoxRK5 : public TKVRegComboBox
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit TKVComboBoxRK5(QObject* AOwner = nullptr);

protected:
    QString MaxBitNumberError() const override;
    QString BitNumberRangeError(int Top) const override;
};
