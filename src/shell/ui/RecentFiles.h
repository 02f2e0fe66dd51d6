#pragma once

#include <QString>

// The recently used files of the File menu. The list itself arrives with its own feature; until
// then these keep their callers' places and do nothing.
void LoadRecentFiles();
void SaveRecentFiles();
void AddRecentFile(const QString &path);
void ShowRecentFiles();
