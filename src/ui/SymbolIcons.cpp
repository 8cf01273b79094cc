#include "ui/SymbolIcons.h"

#include "platform/Log.h"

#include <QHash>
#include <QSet>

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

constexpr std::array<Symbol, 24> kSymbols{{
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
}};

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

QIcon symbolIcon(const QString& name)
{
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
