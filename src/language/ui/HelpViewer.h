#pragma once

#include <QString>

class QWidget;

// Opens a help page of an interface language with the desktop's viewer and returns at once.
// When the page is missing or nothing opens it, the user is told the help cannot be shown.
namespace HelpViewer {

void open(int language, const QString &topic, QWidget *parent = nullptr);

} // namespace HelpViewer
