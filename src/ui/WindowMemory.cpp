#include "ui/WindowMemory.h"

#include <QByteArray>
#include <QHeaderView>
#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace quorvel {

namespace {

// Geometry and header states are binary; the preferences hold text.
QString encode(const QByteArray& state) { return QString::fromLatin1(state.toBase64()); }

std::optional<QByteArray> decode(const std::optional<QString>& text)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    return QByteArray::fromBase64(text->toLatin1());
}

} // namespace

WindowMemory::WindowMemory(QWidget* window, const QString& name, Preferences& preferences)
    : m_window(window), m_name(name), m_preferences(preferences)
{
}

QString WindowMemory::geometryKey() const { return m_name + QStringLiteral("Geometry"); }
QString WindowMemory::headerKey(const QString& header) const { return m_name + QStringLiteral("Columns") + header; }

void WindowMemory::addHeader(QHeaderView* header, const QString& name) { m_headers.append({header, name}); }

bool WindowMemory::restore()
{
    if (!m_window)
        return false;
    const std::optional<QByteArray> geometry = decode(m_preferences.string(geometryKey()));
    // restoreGeometry checks the data and brings a window saved on a screen that is gone back
    // onto one that is there.
    const bool restored = geometry && m_window->restoreGeometry(*geometry);
    for (const auto& [header, name] : m_headers) {
        if (!header)
            continue;
        const QStringList widths = m_preferences.string(headerKey(name)).value_or(QString()).split(QLatin1Char(','));
        // Only the columns the user can size: the others follow the window by design.
        for (int section = 0; section < header->count() && section < widths.size(); ++section) {
            bool ok = false;
            const int width = widths.at(section).toInt(&ok);
            if (ok && width > 0 && header->sectionResizeMode(section) == QHeaderView::Interactive)
                header->resizeSection(section, std::max(width, header->minimumSectionSize()));
        }
    }
    return restored;
}

void WindowMemory::save() const
{
    if (!m_window)
        return;
    m_preferences.setString(geometryKey(), encode(m_window->saveGeometry()));
    for (const auto& [header, name] : m_headers) {
        if (!header)
            continue;
        QStringList widths;
        for (int section = 0; section < header->count(); ++section)
            widths << QString::number(header->sectionSize(section));
        m_preferences.setString(headerKey(name), widths.join(QLatin1Char(',')));
    }
}

} // namespace quorvel
