// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/FileDialog.h"

#include <QFileDialog>
#include <QFileInfo>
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
    if (kind == FileDialog::Kind::Save && !name.isEmpty()) {
        const QStringList filters = filter.split(QStringLiteral(";;"));
        return FileDialog::withDefaultSuffix(name, FileDialog::defaultSuffixOf(filters.value(filterIndex)));
    }
    return name;
}

// Qt's save dialog, completing a typed name with the extension of the file type chosen when
// the name is accepted, however the type was chosen.
class SaveDialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override
    {
        setDefaultSuffix(FileDialog::defaultSuffixOf(selectedNameFilter()));
        QFileDialog::accept();
    }
};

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
    SaveDialog dialog(parent, title, initialPath, filter);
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

QString defaultSuffixOf(const QString &nameFilter)
{
    // The patterns stand between the last parentheses, or make up the whole filter.
    const qsizetype open = nameFilter.lastIndexOf(u'(');
    const qsizetype close = nameFilter.lastIndexOf(u')');
    const QString patterns = open >= 0 && close > open ? nameFilter.mid(open + 1, close - open - 1) : nameFilter;
    const QString first = patterns.split(u' ', Qt::SkipEmptyParts).value(0);
    if (!first.startsWith(QLatin1String("*.")))
        return {};
    const QString suffix = first.mid(2);
    for (const QChar c : suffix) {
        if (c == u'*' || c == u'?' || c == u'[' || c == u'.')
            return {};
    }
    return suffix;
}

QString withDefaultSuffix(const QString &name, const QString &suffix)
{
    if (suffix.isEmpty() || QFileInfo(name).fileName().contains(u'.') || QFileInfo(name).isDir())
        return name;
    return name + u'.' + suffix;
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
