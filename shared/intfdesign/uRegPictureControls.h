#pragma once

// Makes the groups, splitters, scroll box, pictures, command button and picture panels (and the plain
// paint box and scroll box) creatable by class name from page form text. Registering again has no effect.
void RegisterPictureControls();
