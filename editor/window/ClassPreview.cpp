// The game's question band rebuilt from the game's own widgets for the editor's preview.
#include "ClassPreview.h"

#include "GameLook.h"
#include "QuestionLine.h"
#include "VariantButton.h"
#include "VariantGroup.h"

#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

namespace editor {

namespace {

// The game's design places of its question band, moved up to the top of this window.
constexpr int kBandTop = 552;
constexpr int kBandWidth = 1024;
// 744 - 552 makes the band 192 high; with the 40 pixels kept above it for lblWhere the window is
// 232 high.
constexpr int kBandHeight = 744 - kBandTop;

// Takes design coordinates of the game's screen and shifts them up by 512: a top of 552 becomes 40
// and one of 688 becomes 176. It returns the widget in its own type, so that a call can wrap the
// constructor.
template <typename Widget>
Widget* place(Widget* widget, const char* name, QRect design, int fontPixels, bool bold)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(design.translated(0, 40 - kBandTop));
    widget->setFont(tarvella::look::sansFont(fontPixels, bold));
    return widget;
}

} // namespace

ClassPreview::ClassPreview(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("dlgClassPreview"));
    // Fixed, because the widgets have absolute places and no layout would move them.
    setFixedSize(kBandWidth, kBandHeight + 40);
    QPalette background = palette();
    background.setColor(QPalette::Window, tarvella::look::SkyBlue);
    setPalette(background);
    setAutoFillBackground(true);

    lblWhere = new QLabel(this);
    lblWhere->setObjectName(QStringLiteral("lblWhere"));
    lblWhere->setGeometry(8, 6, kBandWidth - 16, 28);
    lblWhere->setFont(tarvella::look::sansFont(15, false));

    auto* label = place(new QLabel(QStringLiteral("Вопрос"), this), "Label1", {0, 552, 108, 34}, 29, true);
    tarvella::look::setTextColour(label, tarvella::look::Navy);
    EditQ = place(new QuestionLine(this), "EditQ", {112, 552, 905, 42}, 29, true);
    // Read-only and without focus: the question is shown here but cannot be changed or typed into.
    EditQ->setReadOnly(true);
    EditQ->setFocusPolicy(Qt::NoFocus);
    tarvella::look::setTextColour(EditQ, tarvella::look::Navy);
    auto* group = place(new QGroupBox(QStringLiteral("Выбор варианта"), this), "RadioGroup1", {8, 600, 1009, 81}, 19,
                        true);
    tarvella::look::setTextColour(group, tarvella::look::Green);
    const QRect places[] = {{24, 632, 369, 25}, {392, 632, 321, 25}, {712, 632, 297, 25}};
    for (std::size_t i = 0; i < variants_.size(); ++i) {
        // A named variable, since place gets a bare pointer into these bytes and they must live
        // through the call.
        const QByteArray name = "RB" + QByteArray::number(static_cast<int>(i + 1));
        variants_[i] = place(new VariantButton(QString(), this), name.constData(), places[i], 24, true);
        tarvella::look::setActiveTextColour(variants_[i], tarvella::look::Navy);
        // The buttons are children of the dialog, not of the group box, so their places are in the
        // same coordinates as the rest. Made after the box, they lie above it.
        variants_[i]->setFrame(group);
        variants_[i]->setFocusPolicy(Qt::NoFocus);
    }
    // Links the buttons in order, 1 to 2 and 2 to 3; the third is given no next one here.
    variants_[0]->setNextVariant(variants_[1]);
    variants_[1]->setNextVariant(variants_[2]);
    new VariantGroup(group, {variants_[0], variants_[1], variants_[2]});
    auto* bomb = place(new QPushButton(QStringLiteral("Стрелять"), this), "btnBomb", {8, 688, 1009, 41}, 24, true);
    bomb->setEnabled(false);

    // F5 again, or Esc, closes it, as it was opened.
    auto* again = new QShortcut(QKeySequence(Qt::Key_F5), this);
    // Only F5 needs a shortcut: QDialog closes on Esc by itself.
    connect(again, &QShortcut::activated, this, &QDialog::close);
}

// Can be called again for another question, as it only replaces texts. The right variant is not
// among the parameters, so the preview does not give it away.
void ClassPreview::showQuestion(int number, const QString& question, const std::array<QString, 3>& variants)
{
    setWindowTitle(QStringLiteral("Как увидит класс — вопрос %1").arg(number));
    lblWhere->setText(QStringLiteral("Вопрос %1 — на поле игрока %2. Так его покажет игра на экране 1024 × 768.")
                          .arg(number)
                          .arg(number > 20 ? 2 : 1));
    EditQ->setText(question);
    // Back to the start, so that a question longer than the field shows its first words.
    EditQ->setCursorPosition(0);
    for (std::size_t i = 0; i < variants_.size(); ++i)
        variants_[i]->setCaption(variants[i]);
}

} // namespace editor
