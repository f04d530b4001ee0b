#pragma once

// Makes the page value controls and the panel creatable by class name from page form text.
// Registering again has no effect.
void RegisterPageValueControls();
// Makes the navigation containers (list selector, page list, pager, embedded page panel) creatable by
// class name from page form text. Registering again has no effect.
void RegisterNavigationControls();
// Makes the image list panel, the bit-selected image and the stage tool bar creatable by class name
// from page form text. Registering again has no effect.
void RegisterSideControls();
