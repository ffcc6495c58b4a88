// The lesson's choices the game remembers between runs: the teams' names and the time for an answer.
#pragma once

#include "TeamNames.h"

#include <QString>

class QSettings;

namespace tarvella {

struct LessonSettings {
    static constexpr int kLeastAnswerSeconds = 10;
    static constexpr int kMostAnswerSeconds = 180;

    TeamNames names;
    int answerSeconds = 0; // 0: no limit

    bool operator==(const LessonSettings&) const = default;
};

// A name as the game keeps it: no blanks at its ends, a run of blanks inside
// one space, at most TeamNames::kMaxLength characters.
QString cleanTeamName(const QString& typed);
// 0 for no limit, else the seconds within 10..180.
int cleanAnswerSeconds(int seconds);

// What the settings hold, cleaned: a value written by hand or by another
// version never reaches the screen uncut.
LessonSettings readLessonSettings(const QSettings& settings);
void writeLessonSettings(QSettings& settings, const LessonSettings& lesson);

} // namespace tarvella
