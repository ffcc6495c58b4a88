// Registers the editor's built-in pictures with Qt's resource system.
#pragma once

namespace editor {

// The pictures live in a static library; this pulls them into the program.
// Safe to call more than once.
void initEditorResources();

} // namespace editor
