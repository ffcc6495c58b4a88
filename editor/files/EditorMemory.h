// What the editor keeps between runs: the recent files, the main window's and the print preview's size and place.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace editor {

inline constexpr int kRecentFilesKept = 8;

// The list after opening or saving path: path first, each file once (by its
// absolute path), at most kRecentFilesKept.
QStringList withRecentFile(const QStringList& recent, const QString& path);

// Where the editor keeps what it remembers; tests keep it in memory.
class EditorMemory {
public:
    virtual ~EditorMemory() = default;
    virtual QStringList recentFiles() const = 0;
    virtual void setRecentFiles(const QStringList& files) = 0;
    // QWidget::saveGeometry of the main window; empty when none is kept.
    virtual QByteArray windowPlace() const = 0;
    virtual void setWindowPlace(const QByteArray& place) = 0;
    // The print preview's saveGeometry and the layout it showed last (0 the
    // key, 1 the class sheet).
    virtual QByteArray previewPlace() const = 0;
    virtual void setPreviewPlace(const QByteArray& place) = 0;
    virtual int previewLayout() const = 0;
    virtual void setPreviewLayout(int layout) = 0;
};

// Kept for this run only.
class RunMemory final : public EditorMemory {
public:
    QStringList recentFiles() const override { return recent_; }
    void setRecentFiles(const QStringList& files) override { recent_ = files; }
    QByteArray windowPlace() const override { return place_; }
    void setWindowPlace(const QByteArray& place) override { place_ = place; }
    QByteArray previewPlace() const override { return previewPlace_; }
    void setPreviewPlace(const QByteArray& place) override { previewPlace_ = place; }
    int previewLayout() const override { return previewLayout_; }
    void setPreviewLayout(int layout) override { previewLayout_ = layout; }

private:
    QStringList recent_;
    QByteArray place_;
    QByteArray previewPlace_;
    int previewLayout_ = 0;
};

// The user's settings of the editor, as the file dialogs keep their folders.
class SettingsMemory final : public EditorMemory {
public:
    QStringList recentFiles() const override;
    void setRecentFiles(const QStringList& files) override;
    QByteArray windowPlace() const override;
    void setWindowPlace(const QByteArray& place) override;
    QByteArray previewPlace() const override;
    void setPreviewPlace(const QByteArray& place) override;
    int previewLayout() const override;
    void setPreviewLayout(int layout) override;
};

} // namespace editor
