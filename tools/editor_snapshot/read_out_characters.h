#pragma once

// The characters of everything that the editor's read-out can show.

#include "editor_session.h"

#include <set>

// The number texts, the programs' names, what the pointer finds anywhere on the face, the
// learn captions and the drag labels. Leaves the session on its last program with the pointer's
// last read-out.
std::set<char> ReadOutCharacters(TEditorSession& session);
