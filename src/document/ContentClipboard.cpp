#include "document/Content.h"

#include "platform/Clipboard.h"
#include "platform/PreferenceKeys.h"
#include "platform/Preferences.h"
#include "platform/UndoManager.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace quorvel {

namespace {

// The length, in UTF-16 units, of the first user-perceived character: a letter with its
// combining accents, or a CR LF pair, counts as one.
qsizetype firstGraphemeLength(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    const qsizetype next = finder.toNextBoundary();
    return next > 0 ? next : text.size();
}

bool isWhitespace(QStringView cluster)
{
    if (cluster.isEmpty())
        return false;
    // Every blank character lies in the Basic Multilingual Plane, so looking at UTF-16 units is
    // enough: a surrogate is never blank.
    return std::all_of(cluster.begin(), cluster.end(), [](QChar c) { return c.isSpace(); });
}

// The quoted text: one leading blank character dropped, then the first character in upper case
// with its full mapping ("ß" gives "SS", "é" written with a combining accent stays one letter).
QString quotedText(QString text)
{
    if (!text.isEmpty()) {
        const qsizetype first = firstGraphemeLength(text);
        if (isWhitespace(QStringView(text).left(first)))
            text.remove(0, first);
    }
    if (!text.isEmpty()) {
        const qsizetype first = firstGraphemeLength(text);
        text = text.left(first).toUpper() + text.mid(first);
    }
    return text;
}

} // namespace

QString Content::quotation(const Tile& tile, const Interview* interview, const Preferences& defaults)
{
    const bool leaveOutInterview = defaults.boolean(prefs::checkInterview);
    const bool leaveOutComment = defaults.boolean(prefs::checkComment);
    const bool leaveOutCategory = defaults.boolean(prefs::checkCategory);
    const bool leaveOutNotes = defaults.boolean(prefs::checkNotes);

    QString result = u'"' + quotedText(tile.text) + u'"';

    QString source = QStringLiteral("\n");
    if (interview) {
        if (!leaveOutInterview)
            source += interview->name;
        if (!leaveOutComment && interview->comment && !interview->comment->isEmpty()) {
            if (leaveOutInterview)
                source += *interview->comment;
            else
                source += QStringLiteral(" (") + *interview->comment + u')';
        }
        if (!leaveOutCategory && interview->category && !interview->category->isEmpty())
            source += QStringLiteral(" - ") + *interview->category;
    }
    result += source;

    if (!leaveOutNotes && tile.notes)
        result += QStringLiteral("\n--------------\n") + *tile.notes;
    return result;
}

void Content::copyTile(qint64 index)
{
    Clipboard& clipboard = Clipboard::current();
    clipboard.clearContents();
    if (!tileOperationAllowed(index))
        return;
    const Tile kept = m_project->tiles.at(index);
    clipboard.setString(quotation(kept, m_project->interviewOf(kept), defaults()));

    // Redo flips the done flag again; the clipboard is not the project's, so it is left alone.
    auto flip = [this, index, done = !kept.isDone()] {
        if (!m_project || index >= m_project->tiles.size())
            return;
        m_project->tiles[index].done = done;
        notify([index](ContentDelegate& d) { d.tilesUpdated({index}); });
    };
    registerUndo(
        [this, index, kept] {
            if (!m_project || index >= m_project->tiles.size())
                return;
            m_project->tiles[index] = kept;
            notify([index](ContentDelegate& d) { d.tilesUpdated({index}); });
        },
        flip, tr("done"));
    flip();
}

} // namespace quorvel
