/*
 * Turns '|'-separated filter strings into description and pattern pairs, and from those into Qt
 * name filters. Separate helpers match file names against patterns and check or complete a name to
 * be saved.
 */
#include "platform/file_filters.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {
bool looksLikePatterns(const QString& s) { return s.contains('*') || s.contains('?'); }

QStringList splitPatterns(const QString& s) {
    QStringList out;
    for (const QString& p : s.split(QRegularExpression("[;,\\s]+"), Qt::SkipEmptyParts)) out << p.trimmed();
    return out;
}
}  // namespace

std::vector<FileFilter> parseFileFilter(const QString& filter) {
    std::vector<FileFilter> out;
    const QStringList parts = filter.split('|');
    for (int i = 0; i < parts.size(); ++i) {
        const QString a = parts[i].trimmed();
        if (a.isEmpty()) continue;
        // Two pattern-like parts in a row make the first a description: "*.a|*.b" gives one filter
        // titled "*.a". The '(' test keeps "Text (*.txt)" from being taken for a bare pattern
        // list.
        if (looksLikePatterns(a) && !a.contains('(') && (i + 1 >= parts.size() || !looksLikePatterns(parts[i + 1]))) {
            // A pattern list with no description before it.
            out.push_back({a, splitPatterns(a)});
            continue;
        }
        QString patterns = i + 1 < parts.size() ? parts[i + 1].trimmed() : QString();
        if (!looksLikePatterns(patterns)) {
            // Description only: take the patterns from its parentheses, else everything.
            const auto m = QRegularExpression("\\(([^)]*)\\)").match(a);
            // "Image (large)" has parentheses but no wildcard, so it gets "*".
            patterns = m.hasMatch() && looksLikePatterns(m.captured(1)) ? m.captured(1) : QString("*");
            out.push_back({a, splitPatterns(patterns)});
            continue;
        }
        out.push_back({a, splitPatterns(patterns)});
        // Steps over the pattern part just used, which would otherwise be read again as a filter
        // of its own.
        ++i;
    }
    return out;
}

QStringList qtNameFilters(const QString& filter) {
    QStringList out;
    for (const FileFilter& f : parseFileFilter(filter)) {
        QString d = f.description;
        // Drops patterns already written in the description, so "Text (*.txt)|*.txt" gives "Text
        // (*.txt)" with one list.
        d.remove(QRegularExpression("\\s*\\([^)]*\\)"));
        out << QString("%1 (%2)").arg(d.isEmpty() ? f.patterns.join(' ') : d, f.patterns.join(' '));
    }
    return out;
}

QString nameFilterExtension(const QString& qtNameFilter) {
    const auto m = QRegularExpression("\\(([^)]*)\\)\\s*$").match(qtNameFilter);
    const QStringList patterns = splitPatterns(m.hasMatch() ? m.captured(1) : qtNameFilter);
    if (patterns.size() != 1) return {};
    // Accepts a single plain extension: "*.DAMT" gives "damt", while "*.*" and "*.tar.gz" give an
    // empty string.
    const auto ext = QRegularExpression("^\\*\\.([A-Za-z0-9]+)$").match(patterns[0]);
    return ext.hasMatch() ? ext.captured(1).toLower() : QString();
}

bool matchesPatterns(const QString& fileName, const QStringList& patterns) {
    for (const QString& p : patterns) {
        // "*.*" has to be handled before the wildcard conversion, which would demand a dot and
        // reject "README".
        if (p == "*" || p == "*.*") return true;
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(p),
                                    QRegularExpression::CaseInsensitiveOption);
        if (re.match(fileName).hasMatch()) return true;
    }
    return false;
}

bool containsWildcard(const QString& name) { return name.contains('*') || name.contains('?'); }

QString finishSaveName(const QString& name, const QString& defaultExt) {
    const QString n = name.trimmed();
    if (n.isEmpty() || containsWildcard(n) || n.endsWith('/')) return {};
    const QFileInfo info(n);
    if (info.fileName().isEmpty()) return {};
    // Any existing suffix counts, so "report.v2" stays as it is; a leading dot in defaultExt is
    // dropped to avoid doubling it.
    if (info.suffix().isEmpty() && !defaultExt.isEmpty()) {
        QString ext = defaultExt;
        if (ext.startsWith('.')) ext.remove(0, 1);
        return n + '.' + ext;
    }
    return n;
}
