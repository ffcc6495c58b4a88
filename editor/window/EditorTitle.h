// The editor's title, which its boxes carry as their caption.
#pragma once

namespace editor {

inline constexpr const char* kApplicationTitle = "Tarvellaeditor";

} // namespace editor
