// The file dialogs' tests: the user's settings, home folder and environment in temporary places.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariant>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace dialogtest {

// Sets an environment variable for one test; unset when `value` is null.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const QByteArray& value) : name_(name), old_(qgetenv(name)), had_(qEnvironmentVariableIsSet(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~EnvironmentVariable()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    const char* name_;
    QByteArray old_;
    bool had_;
};

// The editor's own settings set aside while a test runs and put back after
// it: the native ones of Windows are in the registry, where setPath does not
// reach. Made once the settings path is the test's own.
class SettingsSetAside {
public:
    SettingsSetAside()
    {
        QSettings settings = editorSettings();
        for (const QString& key : settings.allKeys())
            saved_.insert(key, settings.value(key));
        settings.clear();
    }
    ~SettingsSetAside()
    {
        QSettings settings = editorSettings();
        settings.clear();
        for (auto kept = saved_.cbegin(); kept != saved_.cend(); ++kept)
            settings.setValue(kept.key(), kept.value());
    }
    SettingsSetAside(const SettingsSetAside&) = delete;
    SettingsSetAside& operator=(const SettingsSetAside&) = delete;

private:
    static QSettings editorSettings()
    {
        return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tarvella"),
                         QStringLiteral("TarvellaEditor"));
    }

    QVariantMap saved_;
};

// The user's settings and home folder in temporary folders: the dialogs
// read and write settings, and name the home folder's Documents and the like.
class FileDialogSettings : public testing::Test {
protected:
    FileDialogSettings()
    {
        for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
            QSettings::setPath(format, QSettings::UserScope, settings_.path());
        setAside_.emplace();
        for (const char* folder : {"Documents", "Downloads", "Desktop"})
            QDir(home_.path()).mkdir(folder);
    }

    QString homeFolder(const char* name) const { return QDir(home_.path()).absoluteFilePath(name); }

    QTemporaryDir settings_;
    std::optional<SettingsSetAside> setAside_;
    QTemporaryDir home_;
    EnvironmentVariable homeVariable_{"HOME", QFile::encodeName(home_.path())};
    EnvironmentVariable configVariable_{"XDG_CONFIG_HOME", QByteArray()};
};

// Chooses `file` with `filter` in the dialog `show` brings up, or cancels it when `file` is empty.
inline std::optional<QString> choose(const std::function<std::optional<QString>()>& show, const QString& file,
                                     const QString& filter = {})
{
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (file.isEmpty()) {
            dialog->reject();
            return;
        }
        if (!filter.isEmpty())
            dialog->selectNameFilter(filter);
        dialog->selectFile(file);
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog::accept is protected
    });
    return show();
}

} // namespace dialogtest
