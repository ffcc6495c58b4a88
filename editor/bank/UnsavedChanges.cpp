// The bank as a move would store it, for comparing with the last file.
#include "UnsavedChanges.h"

namespace editor {

qb::QuestionBank bankWithScreen(const EditorStore& store, const ScreenQuestion& screen)
{
    EditorStore copy = store;
    copy.CommitQuestion(screen);
    return copy.QuestionBank;
}

} // namespace editor
