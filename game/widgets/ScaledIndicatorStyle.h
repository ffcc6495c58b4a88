// A style whose radio button circles grow with the game's scale.
#pragma once

#include "DesignScale.h"

#include <QProxyStyle>

// The platform's style with the radio button's circle, and the gap between
// it and the caption, grown with the game's scale: at the platform's size
// the circle is a speck on a projector. At scale 1 it is the platform's own.
class ScaledIndicatorStyle final : public QProxyStyle {
    Q_OBJECT
public:
    using QProxyStyle::QProxyStyle;

    void setScale(const DesignScale& scale) { scale_ = scale; }
    const DesignScale& scale() const { return scale_; }

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

private:
    DesignScale scale_;
};
