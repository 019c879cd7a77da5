// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's own Dutch texts: the standard file, message and print dialogs say "Openen", "Opslaan",
// "Annuleren" like the rest of the program. Call once the application object exists.

class QTranslator;

// Installs qtbase_nl from Qt's translations folder and returns it (owned by the application),
// or nullptr if it is not installed there.
QTranslator* InstallDutchQtTranslations();
