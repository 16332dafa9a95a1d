#pragma once
// The class library's font names mapped to the system's families.
#include <QFont>
#include <QString>

// "MS Sans Serif" -> sans, "MS Serif" -> serif, "Courier New" -> monospace; others unchanged.
QString systemFontFamily(const QString& libraryName);
QFont libraryFont(const QString& libraryName, int pointSize);
