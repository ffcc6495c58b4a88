// The match's record as the teacher reads it: each question asked, the teams' totals, the questions missed.
#pragma once

#include "MatchState.h"
#include "Player.h"
#include "TeamNames.h"

#include <QString>

#include <array>
#include <vector>

namespace tarvella {

// How a team is named in the record: its name, else «Игрок 1» or «Игрок 2».
QString teamCaption(Player team, const TeamNames& names = {});

// «верно», «неверно», «не заполнен», «время вышло», «ожидает ответа», «не записано».
QString judgementText(Judgement judgement);

// One question asked, in words.
struct RecordRow {
    int order = 0;            // 1 for the first question asked
    QString cell;             // «Б7»
    int question = 0;         // 1..40
    QString questionText;
    QString team;
    int chosen = 0;           // 0: no variant was chosen
    QString chosenText;       // the chosen variant's text, "" when none
    Judgement judgement = Judgement::Waiting;
    int right = 0;            // the bank's right variant, 0 when it names none
    QString rightText;
};

struct TeamTotals {
    QString team;
    int hits = 0;
    int points = 0;
    int answeredRight = 0;    // of the questions this team was asked
    int asked = 0;
};

struct MatchRecord {
    QString bankTitle;        // as the title strip names it
    std::vector<RecordRow> rows;
    std::array<TeamTotals, 2> totals;
    // Indexes into rows of the questions nobody answered right.
    std::vector<std::size_t> missed;
};

// The record of the match as it stands, its texts from the bank in play.
MatchRecord recordOf(const MatchState& state, const QString& bankTitle, const TeamNames& names = {});

// «2) Париж», or «—» for no variant.
QString variantCaption(int variant, const QString& text);

} // namespace tarvella
