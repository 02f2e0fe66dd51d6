#include "shell/ui/RecentFiles.h"

void LoadRecentFiles()
{
}

void SaveRecentFiles()
{
}

void AddRecentFile(const QString &)
{
}

void ShowRecentFiles()
{
}
