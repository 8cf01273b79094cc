#include "platform/InterfaceLanguage.h"

#include "platform/PreferenceKeys.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quorvel {

namespace {

bool isFrench(const QByteArray& value) { return value.startsWith("fr"); }

} // namespace

InterfaceLanguage chooseInterfaceLanguage(const QString& preference,
                                          const std::function<QByteArray(const char*)>& environment)
{
    if (preference == QLatin1String("fr"))
        return InterfaceLanguage::French;
    if (preference == QLatin1String("en"))
        return InterfaceLanguage::English;
    // LANGUAGE is a list of fallbacks ("fr_CA:fr:en"); the first is the user's choice.
    const QByteArray list = environment("LANGUAGE");
    const QByteArray first = list.split(':').value(0).trimmed();
    if (!first.isEmpty())
        return isFrench(first) ? InterfaceLanguage::French : InterfaceLanguage::English;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray value = environment(name).trimmed();
        if (!value.isEmpty())
            return isFrench(value) ? InterfaceLanguage::French : InterfaceLanguage::English;
    }
    return InterfaceLanguage::English;
}

InterfaceLanguage interfaceLanguageForThisProcess(const Preferences& preferences)
{
    return chooseInterfaceLanguage(prefs::interfaceLanguageChoice(preferences),
                                   [](const char* name) { return qgetenv(name); });
}

QString languageCode(InterfaceLanguage language)
{
    return language == InterfaceLanguage::French ? QStringLiteral("fr") : QStringLiteral("en");
}

bool installInterfaceLanguage(InterfaceLanguage language)
{
    // A user whose system speaks the chosen language keeps the country's conventions (fr_CA,
    // en_GB); anyone else gets the language's usual ones.
    const QLocale system = QLocale::system();
    const QLocale::Language wanted = language == InterfaceLanguage::French ? QLocale::French : QLocale::English;
    const QLocale locale = system.language() == wanted
        ? system
        : QLocale(language == InterfaceLanguage::French ? QStringLiteral("fr_FR") : QStringLiteral("en_US"));
    QLocale::setDefault(locale);

    // The translators live as long as the process (every tr() reads them). A second call, which
    // only tests make, replaces the first call's pair.
    static QTranslator ours;
    static QTranslator qt;
    QCoreApplication::removeTranslator(&ours);
    QCoreApplication::removeTranslator(&qt);
    // The English catalogue matters too: it holds the plural forms ("1 tile", "2 tiles").
    bool loaded = ours.load(QStringLiteral(":/i18n/quorvel_") + languageCode(language));
    if (loaded)
        QCoreApplication::installTranslator(&ours);
    if (language == InterfaceLanguage::French) {
        if (qt.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(&qt);
        else
            loaded = false;
    }
    return loaded;
}

} // namespace quorvel
