// Where the main window's controls stand at any size of its client area.
#include "EditorLayout.h"

#include "EditorFonts.h"
#include "QuestionRecord.h"
#include "TextProblems.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace editor {

namespace {

// Both arrangements use this height, so a field changes only its width and place when the window
// grows.
constexpr int kFieldHeight = 33;
constexpr int kLengthWidth = 48;
constexpr int kLengthHeight = 17;
// Rows of a tall window: a line for the radio button, counter and length,
// then the field.
constexpr int kQuestionTop = 44;
// The question's field ends at 44 + 33 = 77, which leaves 10 pixels before the first variant's
// row.
constexpr int kFirstRowTop = 87;
// One row is 20 for the line above the field, 33 for the field and 8 of gap. Changing any of these
// means changing the step, or the rows overlap.
constexpr int kRowStep = 61;
// The 17-pixel length label fits in these 20 pixels with 3 to spare above the field.
constexpr int kFieldBelowRadio = 20;
constexpr int kStackedMargin = 4; // Gb from the client's sides
constexpr int kStackedInset = 5;  // the fields from Gb's sides
// 87 + 3 * 61 = 270. The buttons end at 303, so the rows stack from a client height of 270 + 33 +
// 8 + 45 = 356.
constexpr int kButtonsTop = kFirstRowTop + 3 * kRowStep;
// Gb stands 40 below the client's top and its bottom 5 above the client's.
constexpr int kStackedClientHeight = kButtonsTop + kFieldHeight + 8 + 45;
// Inside a narrow field the length shows only near the limit, where it
// tells something the cut-off text does not.
constexpr std::size_t kShowInsideFrom = 60;

// QRect::right() is the last pixel inside, x + width - 1. For the design's question field (8, 24,
// 577, 33) it is 584, so the label starts at x = 533 and, centred in height, at y = 32.
QRect insideRightEnd(const QRect& field)
{
    return {field.right() - 3 - kLengthWidth, field.y() + (field.height() - kLengthHeight) / 2, kLengthWidth,
            kLengthHeight};
}

// The + 1 undoes QRect's inclusive right edge, so label and field end on the same pixel.
QRect aboveRightEnd(const QRect& field)
{
    return {field.right() + 1 - kLengthWidth, field.y() - kFieldBelowRadio, kLengthWidth, kLengthHeight};
}

} // namespace

// Pure arithmetic on the size, touching no widget. Height alone picks the arrangement: 355 keeps
// the design's rows however wide the client is, 356 stacks them.
EditorGeometry editorGeometry(QSize client)
{
    // A client below the design size counts as the design size, so neither extra is negative: 500
    // x 200 gives extras of 0 and 0.
    const QSize size = client.expandedTo(kDesignClientSize);
    const int extraWidth = size.width() - kDesignClientSize.width();
    const int extraHeight = size.height() - kDesignClientSize.height();

    EditorGeometry g;
    if (size.height() < kStackedClientHeight) {
        g.Gb = {8, 40, 593 + extraWidth, 185 + extraHeight};
        g.EditQuestion = {8, 24, 577 + extraWidth, kFieldHeight};
        for (int row = 0; row < 3; ++row) {
            // Rows start at 64, 104 and 144. The radio button ends at top + 25, where the key hint
            // begins, and the hint ends at top + 37, inside the 40-pixel pitch.
            const int top = 64 + 40 * row;
            g.radios[row] = {8, top + 8, 73, 17};
            g.keys[row] = {24, top + 25, 57, 12};
            g.variants[row] = {88, top, 209 + extraWidth, kFieldHeight};
            g.counters[row] = {304 + extraWidth, top, 29, 24};
        }
        // The right column moves by the extra width but keeps its own, so its right edge stays
        // level with the question field's: 336 + 249 = 8 + 577.
        g.Button2 = {336 + extraWidth, 64, 249, kFieldHeight};
        g.Button3 = {336 + extraWidth, 104, 249, kFieldHeight};
        g.countersNote = {336 + extraWidth, 144, 249, kFieldHeight};
        g.lengthsInside = true;
        g.lengths[0] = insideRightEnd(g.EditQuestion);
        for (int row = 0; row < 3; ++row)
            g.lengths[row + 1] = insideRightEnd(g.variants[row]);
        return g;
    }

    // Narrower margins: a 70-character text of wide letters needs nearly
    // the whole width of a 1366-pixel screen.
    g.Gb = {kStackedMargin, 40, size.width() - 2 * kStackedMargin, 185 + extraHeight};
    // At the smallest width this is 604 - 8 - 10 = 586 pixels.
    const int stackedWidth = g.Gb.width() - 2 * kStackedInset;
    g.EditQuestion = {kStackedInset, kQuestionTop, stackedWidth, kFieldHeight};
    for (int row = 0; row < 3; ++row) {
        const int top = kFirstRowTop + kRowStep * row;
        g.radios[row] = {kStackedInset, top, 73, 17};
        g.counters[row] = {kStackedInset + 80, top - 4, 29, 24};
        g.keys[row] = {kStackedInset + 120, top, 60, 17};
        g.variants[row] = {kStackedInset, top + kFieldBelowRadio, stackedWidth, kFieldHeight};
    }
    g.Button2 = {kStackedInset, kButtonsTop, 249, kFieldHeight};
    g.Button3 = {kStackedInset + 249 + 8, kButtonsTop, 249, kFieldHeight};
    // The note shares its line with the question's length label; the subtraction keeps 8 pixels
    // between them.
    g.countersNote = {kStackedInset, kQuestionTop - 20, std::min(460, stackedWidth - kLengthWidth - 8), 17};
    g.lengthsInside = false;
    g.lengths[0] = aboveRightEnd(g.EditQuestion);
    for (int row = 0; row < 3; ++row)
        g.lengths[row + 1] = aboveRightEnd(g.variants[row]);
    return g;
}

namespace {

// Follows the client area's size and the four texts' lengths.
class LayoutKeeper final : public QObject {
public:
    // The client becomes the Qt parent, so the keeper lives exactly as long as the widget it
    // watches. All the named controls must exist by now, because apply() uses the pointers found
    // here.
    explicit LayoutKeeper(QWidget* client) : QObject(client), client_(client)
    {
        Gb = client->findChild<QGroupBox*>(QStringLiteral("Gb"));
        fields_ = {child<QLineEdit>("EditQuestion"), child<QLineEdit>("Editv1"), child<QLineEdit>("Editv2"),
                   child<QLineEdit>("Editv3")};
        radios_ = {child<QRadioButton>("rb1"), child<QRadioButton>("rb2"), child<QRadioButton>("rb3")};
        counters_ = {child<QLabel>("lblS1"), child<QLabel>("lblS2"), child<QLabel>("lblS3")};
        keys_ = {child<QLabel>("lblKey1"), child<QLabel>("lblKey2"), child<QLabel>("lblKey3")};
        Button2 = child<QPushButton>("Button2");
        Button3 = child<QPushButton>("Button3");
        countersNote_ = child<QLabel>("lblCounters");

        const char* lengthNames[] = {"lblLengthQ", "lblLength1", "lblLength2", "lblLength3"};
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            auto* length = new QLabel(Gb);
            length->setObjectName(QString::fromLatin1(lengthNames[i]));
            length->setFont(editorFont(kDefaultPixelSize));
            length->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The label may lie over its field, so clicks there have to reach the field beneath.
            length->setAttribute(Qt::WA_TransparentForMouseEvents);
            length->setToolTip(QStringLiteral("Длина текста: в файл попадут первые %1 знаков").arg(qb::kTextCapacity));
            length->hide();
            lengths_[i] = length;
            connect(fields_[i], &QLineEdit::textChanged, this, [this, i] { showLength(i); });
        }
        // The filter sees only later resizes; apply() places everything for the present size at
        // once.
        client->installEventFilter(this);
        apply();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The client already has its new size when this event arrives, so apply() can read it from
        // the widget. The event is not consumed and the client still handles it.
        if (watched == client_ && event->type() == QEvent::Resize)
            apply();
        return QObject::eventFilter(watched, event);
    }

private:
    template <typename T> T* child(const char* name) const
    {
        return Gb->findChild<T*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    }

    // geometry_ must be set first, since showLength() reads it. The lengths come last, because a
    // resize can switch between inside and above and so change their visibility and the fields'
    // margins.
    void apply()
    {
        geometry_ = editorGeometry(client_->size());
        Gb->setGeometry(geometry_.Gb);
        fields_[0]->setGeometry(geometry_.EditQuestion);
        for (std::size_t row = 0; row < 3; ++row) {
            radios_[row]->setGeometry(geometry_.radios[row]);
            fields_[row + 1]->setGeometry(geometry_.variants[row]);
            counters_[row]->setGeometry(geometry_.counters[row]);
            keys_[row]->setGeometry(geometry_.keys[row]);
        }
        Button2->setGeometry(geometry_.Button2);
        Button3->setGeometry(geometry_.Button3);
        countersNote_->setGeometry(geometry_.countersNote);
        for (std::size_t i = 0; i < fields_.size(); ++i)
            showLength(i);
    }

    // Runs on each text change and after each layout. The count is the one checkText() gives for
    // the UTF-8 text, not the QString's size.
    void showLength(std::size_t i)
    {
        QLineEdit* field = fields_[i];
        QLabel* length = lengths_[i];
        const std::size_t characters = checkText(field->text().toStdString()).length;
        length->setText(QStringLiteral("%1/%2").arg(characters).arg(qb::kTextCapacity));
        QFont font = length->font();
        // A text exactly at the capacity still fits and stays plain; one character more turns the
        // length bold.
        font.setBold(characters > qb::kTextCapacity);
        length->setFont(font);
        length->setGeometry(geometry_.lengths[i]);

        // Above the fields the length is shown at any count. Inside them 59 characters hide it and
        // 60 show it.
        const bool shown = !geometry_.lengthsInside || characters >= kShowInsideFrom;
        // The text must not run under the length shown over the field.
        const int rightMargin = geometry_.lengthsInside && shown ? kLengthWidth + 4 : 0;
        if (field->textMargins().right() != rightMargin)
            field->setTextMargins(0, 0, rightMargin, 0);
        length->setVisible(shown);
        // Inside a field the two siblings overlap, and the label has to be the upper one to be
        // seen.
        length->raise();
    }

    QWidget* client_;
    QGroupBox* Gb = nullptr;
    std::array<QLineEdit*, 4> fields_{};
    std::array<QRadioButton*, 3> radios_{};
    std::array<QLabel*, 3> counters_{};
    std::array<QLabel*, 3> keys_{};
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QLabel* countersNote_ = nullptr;
    std::array<QLabel*, 4> lengths_{};
    // The last result of editorGeometry(), kept so that typing can refresh one length without a
    // new layout.
    EditorGeometry geometry_;
};

} // namespace

// Call this once the group box and its named children exist. The keeper is not returned because
// the client owns and deletes it.
void keepEditorLayout(QWidget* client)
{
    new LayoutKeeper(client);
}

} // namespace editor
