// The main window's named teams: «Команды», the names on its labels and in its settings, the answer time taken.
#include "TarvellaGame.h"

#include "GameLook.h"
#include "LessonSettings.h"
#include "SoundPlayer.h"
#include "TeamsDialog.h"
#include "TextFit.h"
#include "Unit2.h"

#include <QCheckBox>
#include <QVBoxLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QSettings>

using namespace tarvella;

namespace {

// The labels' letters as designed, and how far a named team's labels reach:
// across their board's width, clear of the commands' column.
constexpr int kTeamLabelPixels = 24;
constexpr int kNamedRoomRight[] = {447, 903};
// The dialog's letters at the design's scale.
constexpr int kTeamsDialogPixels = 17;

// The label's letters made as small as its text needs to stand whole on one
// line, its line kept on the design's: smaller letters sit on the baseline of
// the others.
void fitLabel(QLabel& label, const QString& widest)
{
    const QFont base = label.font();
    const QFont fitted = fitText(base, widest, label.contentsRect().size(), 1).font(base);
    label.setFont(fitted);
    const int lower = QFontMetrics(base).ascent() - QFontMetrics(fitted).ascent();
    if (lower > 0)
        label.setGeometry(label.geometry().adjusted(0, lower, 0, 0));
}

} // namespace

void TForm1::fitTeamLabels()
{
    const TeamNames& names = teamNames();
    for (const Player side : {Player::One, Player::Two}) {
        const int at = number(side);
        QLabel* move = controls_.moveLabel(at);
        QLabel* points = controls_.pointsLabel(at);
        for (QLabel* label : {move, points}) {
            QRect room = designRect(label);
            if (names.any())
                room.setRight(kNamedRoomRight[at - 1]);
            label->setGeometry(scale_.rect(room));
            label->setFont(look::sansFont(scale_.fontPixels(kTeamLabelPixels), true));
        }
        // The highest score whole at any scale, and a name whole on its
        // move: smaller letters only where the design's do not fit.
        fitLabel(*points, pointsCaption(kShipCellsPerBoard, names, side));
        if (names.any())
            fitLabel(*move, moveCaption(side, names));
    }
}

void TForm1::setTeamNames(const TeamNames& names)
{
    if (names == teamNames())
        return;
    view_.setTeamNames(names);
    fitTeamLabels();
    if (form2_)
        form2_->setTeamNames(names);
    emit teamNamesChanged();
}

void TForm1::useSettings(QSettings* settings)
{
    settings_ = settings;
    if (!settings_)
        return;
    const LessonSettings lesson = readLessonSettings(*settings_);
    setTeamNames(lesson.names);
    setAnswerSeconds(lesson.answerSeconds);
}

TeamsDialog* TForm1::teamsDialog() const
{
    return teamsDialog_;
}

void TForm1::btnTeamsClick()
{
    if (teamsDialog_) {
        teamsDialog_->raise();
        teamsDialog_->activateWindow();
        return;
    }
    // Names are fixed once the first shot of a match is taken, until its end.
    const bool namesLocked = session_->rules().matchUnderWay();
    auto* dialog = new TeamsDialog(this, {teamNames(), answerSeconds()}, namesLocked,
                                   scale_.fontPixels(kTeamsDialogPixels));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    teamsDialog_ = dialog;
    // The cues on or off, as M does.
    auto* sound = new QCheckBox(QStringLiteral("Звук"), dialog);
    sound->setObjectName(QStringLiteral("chkSound"));
    sound->setChecked(!soundPlayer().isMuted());
    dialog->options()->addWidget(sound);
    connect(dialog, &QDialog::accepted, this, [this, dialog, sound] {
        soundPlayer().setMuted(!sound->isChecked());
        const LessonSettings chosen = dialog->chosen();
        if (chosen.answerSeconds != answerSeconds())
            setAnswerSeconds(chosen.answerSeconds);
        setTeamNames(chosen.names);
        if (settings_)
            writeLessonSettings(*settings_, {teamNames(), answerSeconds()});
    });
    // Window-modal: no shot or answer while it is open, and the event loop goes on.
    dialog->open();
}
