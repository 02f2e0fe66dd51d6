#pragma once

#include <QWidget>

// The tour's only window. Pages, buttons and layout are added with the tour itself.
class TourWindow : public QWidget
{
    Q_OBJECT
public:
    explicit TourWindow(QWidget *parent = nullptr);
};
