#include "platform/ui/FileDialog.h"

#include <QFileDialog>
#include <QQueue>

namespace {

struct Seam {
    bool testMode = false;
    QQueue<QString> names;
    QList<FileDialog::Request> requests;
};

Seam &seam()
{
    static Seam value;
    return value;
}

QString answerFromSeam(FileDialog::Kind kind, const QString &initialPath, const QString &filter)
{
    seam().requests.append({kind, initialPath, filter});
    return seam().names.isEmpty() ? QString() : seam().names.dequeue();
}

} // namespace

namespace FileDialog {

QString getOpenFileName(QWidget *parent, const QString &title, const QString &initialPath,
                        const QString &filter)
{
    if (seam().testMode)
        return answerFromSeam(Kind::Open, initialPath, filter);
    return QFileDialog::getOpenFileName(parent, title, initialPath, filter);
}

QString getSaveFileName(QWidget *parent, const QString &title, const QString &initialPath,
                        const QString &filter)
{
    if (seam().testMode)
        return answerFromSeam(Kind::Save, initialPath, filter);
    QFileDialog dialog(parent, title, initialPath, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void setTestMode(bool on)
{
    seam().testMode = on;
}

void queueFileName(const QString &path)
{
    seam().names.enqueue(path);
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
