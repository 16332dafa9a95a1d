#include "platform/fonts.h"

QString systemFontFamily(const QString& name) {
    const QString n = name.trimmed().toLower();
    if (n == "ms sans serif" || n == "arial" || n == "tahoma") return "Sans Serif";
    if (n == "ms serif" || n == "times new roman") return "Serif";
    if (n == "courier new" || n == "courier") return "Monospace";
    return name;
}

QFont libraryFont(const QString& name, int pointSize) {
    QFont f(systemFontFamily(name));
    const QString family = f.family().toLower();
    if (family == "monospace") f.setStyleHint(QFont::Monospace);
    else if (family == "serif") f.setStyleHint(QFont::Serif);
    else f.setStyleHint(QFont::SansSerif);
    if (pointSize > 0) f.setPointSize(pointSize);
    return f;
}
