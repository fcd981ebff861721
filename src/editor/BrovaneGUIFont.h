#pragma once

// The editor's TrueType font "LCD2 Ultra", carried as the resource BROVFONT: installed for
// every program while the library is loaded, so that the editor can select it by name.

// Writes the font into a new temporary file, registers that file and tells every window that
// the fonts changed. Without the resource nothing is written or registered. A failure to write
// the file is swallowed; raises std::system_error when no temporary file can be made.
void InstallEmbeddedFont();

// Takes the registration back, tells every window and deletes the file.
void RemoveEmbeddedFont();
