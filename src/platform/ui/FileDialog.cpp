#include "platform/ui/FileDialog.h"

#include <QFileDialog>
#include <QQueue>

#include <algorithm>

namespace {

struct Seam {
    bool testMode = false;
    QQueue<std::pair<QString, int>> names; // file name, filter number
    QList<FileDialog::Request> requests;
};

Seam &seam()
{
    static Seam value;
    return value;
}

QString answerFromSeam(FileDialog::Kind kind, const QString &initialPath, const QString &filter,
                       int *selectedFilter = nullptr)
{
    seam().requests.append({kind, initialPath, filter});
    const auto [name, filterIndex] = seam().names.isEmpty() ? std::pair<QString, int>() : seam().names.dequeue();
    if (selectedFilter)
        *selectedFilter = filterIndex;
    return name;
}

} // namespace

namespace FileDialog {

QString getOpenFileName(QWidget *parent, const QString &title, const QString &initialPath,
                        const QString &filter)
{
    if (seam().testMode)
        return answerFromSeam(Kind::Open, initialPath, filter);
    // Qt's own dialog rather than the desktop's, so that it speaks the interface language.
    return QFileDialog::getOpenFileName(parent, title, initialPath, filter, nullptr,
                                        QFileDialog::DontUseNativeDialog);
}

QString getSaveFileName(QWidget *parent, const QString &title, const QString &initialPath,
                        const QString &filter, int *selectedFilter)
{
    if (seam().testMode)
        return answerFromSeam(Kind::Save, initialPath, filter, selectedFilter);
    QFileDialog dialog(parent, title, initialPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    if (selectedFilter)
        *selectedFilter = std::max(0, int(dialog.nameFilters().indexOf(dialog.selectedNameFilter())));
    return dialog.selectedFiles().constFirst();
}

void setTestMode(bool on)
{
    seam().testMode = on;
}

void queueFileName(const QString &path, int filterIndex)
{
    seam().names.enqueue({path, filterIndex});
}

QList<Request> requests()
{
    return seam().requests;
}

void clear()
{
    seam().names.clear();
    seam().requests.clear();
}

} // namespace FileDialog
