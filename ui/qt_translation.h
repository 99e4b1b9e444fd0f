#pragma once

class QCoreApplication;

namespace kvantolab {

// Loads Qt's own German texts (the entry fields' context menu and other standard texts of the
// toolkit) from the system's Qt translations. Without them Qt's texts stay English.
// Returns whether they were found.
bool LoadQtGermanTexts(QCoreApplication& app);

} // namespace kvantolab
