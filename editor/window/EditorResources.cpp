// Registers the editor's built-in pictures once, from outside any namespace.
#include "EditorResources.h"

#include <QtGlobal>

// Outside any namespace, as the resource initialiser requires.
static void initEditorQrc()
{
    Q_INIT_RESOURCE(editor);
}

namespace editor {

void initEditorResources()
{
    static const bool registered = (initEditorQrc(), true);
    static_cast<void>(registered);
}

} // namespace editor
