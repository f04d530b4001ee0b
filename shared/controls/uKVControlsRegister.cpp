#include "Classes.h"
#include "TKVComboBox.h"
#include "TKVEdit.h"
#include "TKVGrid.h"
#include "TKVRegImage.h"
#include "TKVRegLable.h"
#include "TKVSpinEdit.h"
#include "uKVControlsLib.h"

void TKVControlsLib::RegisterControls()
{
    RegisterClass<TKVRegLable>();
    RegisterClass<TKVRegImage>();
    RegisterClass<TKVRegDI>();
    RegisterClass<TKVRegKL>();
    RegisterClass<TKVRegVD>();
    RegisterClass<TKVSpinEdit>();
    RegisterClass<TKVComboBox>();
    RegisterClass<TKVEdit>();
    RegisterClass<TKVGrid>();
}

namespace uKVControlsRegister_impl {

// Pages built from descriptions create the controls by class name as soon as the library is loaded.
const bool gKVControlsRegistered = [] {
    TKVControlsLib::RegisterControls();
    return true;
}();

} // namespace uKVControlsRegister_impl
