// The three answer variants over their frame, taken as one.
#pragma once

#include <QObject>
#include <QPoint>

#include <vector>

class QWidget;
class VariantButton;

// A click anywhere in the frame picks the variant whose column it falls in:
// the frame is split where the variants meet, at every scale. The captions
// share one font size, the largest at which all of them fit.
class VariantGroup : public QObject {
    Q_OBJECT
public:
    // variants: left to right, children of the frame's parent.
    VariantGroup(QWidget* frame, std::vector<VariantButton*> variants);

    // The variant whose column holds this point of the frame; none outside it.
    VariantButton* variantAt(QPoint inFrame) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void shareSize();

    QWidget* frame_;
    std::vector<VariantButton*> variants_;
    VariantButton* pressed_ = nullptr;
};
