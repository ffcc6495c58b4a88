// The «Команды» dialog: two names, a note while a match runs, the answer time, «Готово» and «Отмена».
#include "TeamsDialog.h"

#include "GameLook.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tarvella {

// Lets the user edit two team names and an answer time limit, starting from a copy of the settings
// that stays unchanged in given_. The constructor fills the widgets, the event filter guards the
// name fields against a held key, and chosen() reads the widgets back over that copy. Nothing is
// written to the caller's settings here, so cancelling needs no undo; the caller has to ask
// chosen() for the result. Whether the names are locked is fixed for the dialog's lifetime.
TeamsDialog::TeamsDialog(QWidget* parent, const LessonSettings& now, bool namesLocked, int fontPixels)
    : QDialog(parent)
    , given_(now)
    , namesLocked_(namesLocked)
{
    setObjectName(QStringLiteral("TeamsDialog"));
    setWindowTitle(QStringLiteral("Команды"));
    setFont(look::sansFont(fontPixels, false));
    // Never under the statistics window, which stays on top.
    setWindowFlag(Qt::WindowStaysOnTopHint);

    auto* page = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    const char* labels[] = {"Команда 1 (левое поле):", "Команда 2 (правое поле):"};
    const char* names[] = {"EditTeam1", "EditTeam2"};
    for (int side = 1; side <= 2; ++side) {
        auto* edit = new QLineEdit(QString::fromStdString(now.names.of(playerOf(side))), this);
        edit->setObjectName(QString::fromLatin1(names[side - 1]));
        edit->setMaxLength(TeamNames::kMaxLength);
        edit->setPlaceholderText(QStringLiteral("без имени: «игрок %1»").arg(side));
        // Room for the longest name in the widest letters.
        edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(QString(TeamNames::kMaxLength, QChar(u'Ж')))
                              + 3 * edit->fontMetrics().averageCharWidth());
        edit->installEventFilter(this);
        // Read-only rather than disabled, so a locked name can still be selected and copied.
        edit->setReadOnly(namesLocked);
        if (namesLocked) {
            // Shown as text to read, not a field to type in.
            QPalette locked = edit->palette();
            locked.setColor(QPalette::Base, locked.color(QPalette::Window));
            edit->setPalette(locked);
        }
        // The accessible name is the row's label without its closing colon.
        edit->setAccessibleName(QString::fromUtf8(labels[side - 1]).chopped(1));
        form->addRow(QString::fromUtf8(labels[side - 1]), edit);
        names_[static_cast<std::size_t>(side - 1)] = edit;
    }
    page->addLayout(form);

    lockedNote_ = new QLabel(QStringLiteral("Идёт игра: имена команд можно изменить, когда она кончится или после «Снова»."),
                             this);
    lockedNote_->setObjectName(QStringLiteral("lblTeamsLocked"));
    lockedNote_->setWordWrap(true);
    lockedNote_->setVisible(namesLocked);
    page->addWidget(lockedNote_);
    auto* hint = new QLabel(QStringLiteral("До 20 знаков; пустое поле — без имени."), this);
    hint->setObjectName(QStringLiteral("lblTeamsHint"));
    hint->setVisible(!namesLocked);
    page->addWidget(hint);

    // Kept as a layout of its own above the buttons, so rows added later through options() still
    // land between the names and the buttons.
    options_ = new QVBoxLayout;
    auto* timeRow = new QHBoxLayout;
    answerTime_ = new QCheckBox(QStringLiteral("Время на ответ:"), this);
    answerTime_->setObjectName(QStringLiteral("chkAnswerTime"));
    answerSeconds_ = new QSpinBox(this);
    answerSeconds_->setObjectName(QStringLiteral("spinAnswerSeconds"));
    // The range must come before setValue, which clamps: under a spin box's default maximum of 99,
    // a limit of 120 would become 99.
    answerSeconds_->setRange(LessonSettings::kLeastAnswerSeconds, LessonSettings::kMostAnswerSeconds);
    answerSeconds_->setSingleStep(5);
    answerSeconds_->setSuffix(QStringLiteral(" с"));
    answerSeconds_->setAccessibleName(QStringLiteral("Секунд на ответ"));
    const int seconds = cleanAnswerSeconds(now.answerSeconds);
    answerTime_->setChecked(seconds > 0);
    // With no limit (0) the box is unticked and the disabled field holds 30, so ticking it starts
    // from 30 seconds.
    answerSeconds_->setValue(seconds > 0 ? seconds : kDefaultAnswerSeconds);
    // Set by hand because the toggled signal is connected only afterwards, and unticking an
    // already unticked box would send none.
    answerSeconds_->setEnabled(seconds > 0);
    connect(answerTime_, &QCheckBox::toggled, answerSeconds_, &QWidget::setEnabled);
    timeRow->addWidget(answerTime_);
    timeRow->addWidget(answerSeconds_);
    timeRow->addStretch();
    options_->addLayout(timeRow);
    page->addSpacing(QFontMetrics(font()).height() / 2);
    page->addLayout(options_);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* done = buttons->addButton(QStringLiteral("Готово"), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttons->addButton(QStringLiteral("Отмена"), QDialogButtonBox::RejectRole);
    done->setObjectName(QStringLiteral("btnTeamsDone"));
    cancel->setObjectName(QStringLiteral("btnTeamsCancel"));
    done->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    page->addSpacing(QFontMetrics(font()).height() / 2);
    page->addWidget(buttons);

    (namesLocked ? static_cast<QWidget*>(answerTime_) : names_[0])->setFocus();
}

bool TeamsDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The key that opened the dialog, held down, repeats into the first
    // name: only a key pressed afresh types.
    if (event->type() == QEvent::KeyPress) {
        // The flag is shared by both fields and never reset. Repeats of the opening key are
        // swallowed until the first fresh press; after that, holding a key repeats as usual.
        if (static_cast<QKeyEvent*>(event)->isAutoRepeat() && !keyPressedHere_)
            return true;
        keyPressedHere_ = true;
    }
    return QDialog::eventFilter(watched, event);
}

LessonSettings TeamsDialog::chosen() const
{
    // Starting from the given settings keeps whatever the dialog does not edit.
    LessonSettings lesson = given_;
    // Locked names come back exactly as given, not from the fields, whose maximum length may have
    // cut them.
    if (!namesLocked_) {
        lesson.names.one = cleanTeamName(names_[0]->text()).toStdString();
        lesson.names.two = cleanTeamName(names_[1]->text()).toStdString();
    }
    // Unticked gives 0 whatever the field holds: 45 with the box unticked returns 0, yet 45 is
    // still there if it is ticked again.
    lesson.answerSeconds = answerTime_->isChecked() ? cleanAnswerSeconds(answerSeconds_->value()) : 0;
    return lesson;
}

} // namespace tarvella
