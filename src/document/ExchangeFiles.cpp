#include "document/ExchangeFiles.h"

#include <QFile>

ImportResult<QByteArray> readExchangeFile(const QString &path)
{
    ImportResult<QByteArray> result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = ImportError::at(ImportError::Reason::CannotOpen, 0, 0, {}, file.errorString());
        return result;
    }
    result.value = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.error = ImportError::at(ImportError::Reason::CannotOpen, 0, 0, {}, file.errorString());
        result.value.clear();
    }
    return result;
}
