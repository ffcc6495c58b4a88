// The teams' names and the answer time, read from and written to the game's settings.
#include "LessonSettings.h"

#include <QSettings>

#include <algorithm>

namespace tarvella {

namespace {

// Carries the lesson's choices between QSettings and the LessonSettings struct under three fixed
// keys. Names are cleaned on reading and written as they stand, while the seconds are brought into
// range both ways. The struct holds names as UTF-8, the store as QString.
const QString kTeam1Key = QStringLiteral("teams/name1");
const QString kTeam2Key = QStringLiteral("teams/name2");
const QString kAnswerSecondsKey = QStringLiteral("answerSeconds");

std::string toUtf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace

QString cleanTeamName(const QString& typed)
{
    // Characters, not UTF-16 units: a letter outside the basic plane is one.
    const QString simple = typed.simplified();
    qsizetype end = 0;
    for (int letters = 0; end < simple.size() && letters < TeamNames::kMaxLength; ++letters) {
        // A surrogate without its partner counts as one letter; the bound check keeps at() inside
        // the text.
        const bool pair = simple.at(end).isHighSurrogate() && end + 1 < simple.size() && simple.at(end + 1).isLowSurrogate();
        end += pair ? 2 : 1;
    }
    // The cut can fall just after an inner space, which would then end the name.
    return simple.left(end).trimmed();
}

int cleanAnswerSeconds(int seconds)
{
    // Tested before the clamp, which would turn 0 into 10; 5 becomes 10 and 500 becomes 180.
    if (seconds <= 0)
        return 0;
    return std::clamp(seconds, LessonSettings::kLeastAnswerSeconds, LessonSettings::kMostAnswerSeconds);
}

LessonSettings readLessonSettings(const QSettings& settings)
{
    LessonSettings lesson;
    lesson.names.one = toUtf8(cleanTeamName(settings.value(kTeam1Key).toString()));
    lesson.names.two = toUtf8(cleanTeamName(settings.value(kTeam2Key).toString()));
    bool number = false;
    const int seconds = settings.value(kAnswerSecondsKey).toInt(&number);
    // A missing or non-numeric entry means no limit.
    lesson.answerSeconds = number ? cleanAnswerSeconds(seconds) : 0;
    return lesson;
}

void writeLessonSettings(QSettings& settings, const LessonSettings& lesson)
{
    settings.setValue(kTeam1Key, QString::fromStdString(lesson.names.one));
    settings.setValue(kTeam2Key, QString::fromStdString(lesson.names.two));
    settings.setValue(kAnswerSecondsKey, cleanAnswerSeconds(lesson.answerSeconds));
    // Writes to storage now instead of waiting for the event loop.
    settings.sync();
}

} // namespace tarvella
