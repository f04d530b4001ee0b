#include "TKVComboBox.h"

// A new box edits no bit until its creator names one.
TKVComboBox::TKVComboBox(QObject* AOwner) : TKVRegComboBox(AOwner, TOptions{-1, true}) {}
