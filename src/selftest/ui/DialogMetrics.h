#pragma once

class QWidget;

// Window layouts are designed in twips for an 8-point system font. The metrics scale them by
// how much taller the font in use is, so captions fit and the proportions stay.
class DialogMetrics
{
public:
    explicit DialogMetrics(const QWidget *widget);
    int px(double twips) const;
    double scale() const { return m_scale; }

private:
    double m_scale = 1.0;
};
