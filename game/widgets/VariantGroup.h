// The three answer variants over their frame, taken as one.
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

class QGroupBox;
class QWidget;
class VariantButton;

// A click anywhere in the frame picks the variant whose column it falls in:
// the frame is split where the variants meet, at every scale. The captions
// share one font size, the largest at which all of them fit.
//
// When a caption would need a second line in its slot, the variants stand one
// per row across the whole frame instead, each caption on one line; the
// frame's title gives them its room meanwhile. A click then picks the row it
// falls in.
class VariantGroup : public QObject {
    Q_OBJECT
public:
    // variants: left to right, children of the frame's parent.
    VariantGroup(QGroupBox* frame, std::vector<VariantButton*> variants);

    // The variant whose column (or row) holds this point of the frame; none outside it.
    VariantButton* variantAt(QPoint inFrame) const;
    // Whether the variants stand one per row now.
    bool inRows() const { return inRows_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void arrange();
    bool needsRows() const;
    // The frame's inner room as it is with its title shown.
    QRect titledInner() const;
    // The rows, in the frame's parent's coordinates: the room inside the
    // frame's line split in three, from the first slot's left to the last
    // slot's right.
    std::vector<QRect> rows() const;
    void shareSize();

    QGroupBox* frame_;
    std::vector<VariantButton*> variants_;
    VariantButton* pressed_ = nullptr;
    QString title_;
    bool inRows_ = false;
    bool arranging_ = false;
};
