#include "ui/SymbolIcons.h"

#include "platform/Log.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QSet>

#include <algorithm>

#include <array>
#include <mutex>

// Q_INIT_RESOURCE declares a function of the global namespace, so it cannot be used inside ours.
// Referring to it here is also what makes the linker keep the icons of this static library.
static void registerBundledIcons()
{
    Q_INIT_RESOURCE(icons);
}

namespace quorvel {

namespace {

struct Symbol {
    const char16_t* name;
    // Empty where themes disagree too much on the picture (the three states of the done filter
    // must read as one family) or have nothing close; the bundled drawing is used there.
    const char16_t* themeName;
};

// Sized by its list, so that adding a symbol touches one line.
constexpr auto kSymbols = std::to_array<Symbol>({
    {u"star", u"non-starred"},
    {u"star.fill", u"starred"},
    {u"doc.on.doc", u"edit-copy"},
    {u"checkmark", u"object-select"},
    {u"trash", u"edit-delete"},
    {u"plus", u"list-add"},
    {u"arrow.up.to.line", u"go-top"},
    {u"checkmark.circle", u""},
    {u"checkmark.circle.fill", u""},
    {u"checkmark.circle.badge.xmark.fill", u""},
    {u"xmark.circle", u""},
    {u"xmark.circle.fill", u""},
    {u"note.text", u"text-x-generic"},
    // The notes filter when on: the same page, filled.
    {u"note.text.fill", u""},
    {u"magnifyingglass", u"edit-find"},
    {u"chevron.up", u"go-up"},
    {u"chevron.down", u"go-down"},
    {u"arrow.uturn.backward", u"edit-undo"},
    {u"arrow.uturn.forward", u"edit-redo"},
    {u"gearshape", u"preferences-system"},
    {u"square.and.pencil", u"document-edit"},
    {u"rectangle.split.3x1", u""},
    {u"plus.circle", u"document-new"},
    {u"arrow.clockwise", u"view-refresh"},
    {u"repeat", u"media-playlist-repeat"},
    {u"play.fill", u"media-playback-start"},
    {u"pause.fill", u"media-playback-pause"},
    // The skip buttons show "gobackward.<seconds>": the number is drawn on these (see below).
    {u"gobackward", u""},
    {u"goforward", u""},
});

const Symbol* findSymbol(const QString& name)
{
    for (const Symbol& s : kSymbols) {
        if (name == QStringView(s.name))
            return &s;
    }
    return nullptr;
}

void ensureResources()
{
    static std::once_flag once;
    std::call_once(once, [] { registerBundledIcons(); });
}

void logUnknown(const QString& name)
{
    static QSet<QString> reported;
    if (!reported.contains(name)) {
        reported.insert(name);
        qCWarning(lcUi).noquote() << "unknown symbol" << name;
    }
}

} // namespace

void initUiResources()
{
    ensureResources();
}

QIcon bundledSymbolIcon(const QString& name)
{
    // A QIcon keeps the pixmaps it rendered; one per name saves parsing the SVG on every row paint.
    static QHash<QString, QIcon> cache;
    const auto hit = cache.constFind(name);
    if (hit != cache.constEnd())
        return *hit;
    if (!findSymbol(name)) {
        logUnknown(name);
        return {};
    }
    ensureResources();
    QIcon icon(QStringLiteral(":/symbols/%1.svg").arg(name));
    cache.insert(name, icon);
    return icon;
}

// "gobackward.10": the circular arrow with the number of seconds inside, at the usual sizes.
static QIcon numberedSkipIcon(const QString& base, const QString& number)
{
    static QHash<QString, QIcon> cache;
    const QString key = base + QLatin1Char('.') + number;
    const auto hit = cache.constFind(key);
    if (hit != cache.constEnd())
        return *hit;
    const QIcon arrow = bundledSymbolIcon(base);
    QIcon icon;
    for (int size : {16, 20, 24, 32, 48}) {
        QPixmap pixmap = arrow.pixmap(size, size);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::TextAntialiasing);
        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(std::max(6, size * (number.size() > 1 ? 9 : 11) / 24));
        painter.setFont(font);
        painter.setPen(QColor(0x40, 0x40, 0x40));
        // A little below the middle: the arrow's head takes the top.
        painter.drawText(QRect(0, size / 12, size, size), Qt::AlignCenter, number);
        painter.end();
        icon.addPixmap(pixmap);
    }
    cache.insert(key, icon);
    return icon;
}

QIcon symbolIcon(const QString& name)
{
    for (const QString& base : {QStringLiteral("gobackward"), QStringLiteral("goforward")}) {
        if (name.startsWith(base + QLatin1Char('.')))
            return numberedSkipIcon(base, name.mid(base.size() + 1).left(3));
    }
    const Symbol* symbol = findSymbol(name);
    if (!symbol) {
        logUnknown(name);
        return {};
    }
    const QIcon bundled = bundledSymbolIcon(name);
    const QString themeName = QString::fromUtf16(symbol->themeName);
    if (themeName.isEmpty())
        return bundled;
    return QIcon::fromTheme(themeName, bundled);
}

QStringList symbolNames()
{
    QStringList names;
    names.reserve(qsizetype(kSymbols.size()));
    for (const Symbol& s : kSymbols)
        names.append(QString::fromUtf16(s.name));
    return names;
}

QString symbolThemeName(const QString& name)
{
    const Symbol* symbol = findSymbol(name);
    return symbol ? QString::fromUtf16(symbol->themeName) : QString();
}

} // namespace quorvel
