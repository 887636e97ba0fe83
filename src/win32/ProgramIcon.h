// The resource number of the program's icon (packaging/icons): the first
// icon of the .exe, the one Windows shows for the file, the window and the
// taskbar button. Read by the resource compiler too.
#pragma once

#define RC_PROGRAM_ICON 1
