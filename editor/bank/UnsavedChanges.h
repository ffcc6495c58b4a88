// Whether the editor holds work that is in no file: the bank compared with the one last opened or saved.
#pragma once

#include "EditorStore.h"
#include "QuestionBank.h"

#include <optional>

namespace editor {

class UnsavedChanges {
public:
    // The bank now matches a file, or is the empty bank of a fresh start.
    void markSaved(const qb::QuestionBank& bank) { saved_ = bank; }
    // The bank came from elsewhere (an imported table): unsaved until a save.
    void markUnsaved() { saved_.reset(); }

    bool differ(const qb::QuestionBank& bank) const { return !saved_ || *saved_ != bank; }

private:
    std::optional<qb::QuestionBank> saved_ = qb::QuestionBank{};
};

// The bank as the next move would leave it: the store with the screen committed.
qb::QuestionBank bankWithScreen(const EditorStore& store, const ScreenQuestion& screen);

} // namespace editor
