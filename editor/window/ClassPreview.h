// The question on screen as the class will see it: the game's question line and variants at the game's design size.
#pragma once

#include <QDialog>

#include <array>

class QLabel;
class QuestionLine;
class VariantButton;

namespace editor {

// A window of its own over the editor: the game's own question line and
// answer variants, in the game's colours and fonts, at the size they have on
// a 1024 x 768 classroom screen, so a long text is seen shrunk or wrapped as
// the game will show it.
class ClassPreview final : public QDialog {
public:
    explicit ClassPreview(QWidget* parent);

    // Shows these texts as the game would after a hit on question number.
    void showQuestion(int number, const QString& question, const std::array<QString, 3>& variants);

private:
    QLabel* lblWhere = nullptr;
    QuestionLine* EditQ = nullptr;
    std::array<VariantButton*, 3> variants_{};
};

} // namespace editor
