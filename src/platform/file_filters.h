#pragma once
// The file filters of open and save dialogs: "Description|*.a;*.b|Other|*.*".
#include <QString>
#include <QStringList>
#include <vector>

struct FileFilter {
    QString description;
    QStringList patterns;
};

// Reads a filter string tolerantly: blanks around parts, a missing description or pattern list,
// patterns split by ';', ',' or blanks. Never empty for a non-empty string.
std::vector<FileFilter> parseFileFilter(const QString& filter);
// The same filters as Qt's dialog wants them: "Description (*.a *.b)".
QStringList qtNameFilters(const QString& filter);
// The one extension a dialog's name filter ("Commentaires (*.DAMT)") gives its files, in lower
// case; empty when the filter allows several or any.
QString nameFilterExtension(const QString& qtNameFilter);
// True when the file name matches one of the patterns, ignoring case.
bool matchesPatterns(const QString& fileName, const QStringList& patterns);
bool containsWildcard(const QString& name);
// The name a save dialog hands back: empty when it holds a wildcard or no name; the default
// extension is added when the name has none.
QString finishSaveName(const QString& name, const QString& defaultExt);
