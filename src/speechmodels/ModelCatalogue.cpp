#include "speechmodels/ModelCatalogue.h"

#include "platform/Log.h"
#include "platform/PreferenceKeys.h"
#include "platform/ServiceAddress.h"
#include "speechmodels/HttpTextFetch.h"

#include <QCoreApplication>
#include <QLocale>

#include <libxml/HTMLparser.h>
#include <libxml/xpath.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace quorvel {

namespace {

QString lastPathComponent(const QUrl& url)
{
    const QString path = url.path();
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// The extension is what follows the last dot of the last component; a leading dot starts a
// name, not an extension.
qsizetype extensionDot(const QString& component)
{
    const qsizetype dot = component.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? dot : -1;
}

QString pathExtension(const QUrl& url)
{
    const QString component = lastPathComponent(url);
    const qsizetype dot = extensionDot(component);
    return dot < 0 ? QString() : component.mid(dot + 1);
}

// Display names sort by code point, which UTF-16 code-unit order gets wrong past U+D7FF.
bool codePointLess(const QString& a, const QString& b)
{
    const QList<uint> ua = a.toUcs4();
    const QList<uint> ub = b.toUcs4();
    return std::lexicographical_compare(ua.begin(), ua.end(), ub.begin(), ub.end());
}

QString xmlText(const xmlChar* text)
{
    return text ? QString::fromUtf8(reinterpret_cast<const char*>(text)) : QString();
}

} // namespace

QString modelDisplayName(const BinModels& entry)
{
    const QString component = lastPathComponent(entry.link);
    const qsizetype dot = extensionDot(component);
    return dot < 0 ? component : component.left(dot);
}

qint64 modelSizeInBytes(const BinModels& entry)
{
    const QString& t = entry.size;
    if (t.size() < 7)
        return 0;
    const QStringView tail = QStringView(t).right(7);
    double factor = 0;
    if (tail == QLatin1String(" MB LFS"))
        factor = 1e6;
    else if (tail == QLatin1String(" GB LFS"))
        factor = 1e9;
    else
        return 0;
    bool ok = false;
    const double number = QLocale::c().toDouble(QStringView(t).chopped(7), &ok);
    if (!ok || !std::isfinite(number))
        return 0;
    const double bytes = std::trunc(number * factor);
    // A number too large for 64 bits is no size at all.
    if (bytes >= 9.2e18 || bytes <= -9.2e18)
        return 0;
    return static_cast<qint64>(bytes);
}

QString formatMegabytes(qint64 bytes, const QLocale& locale)
{
    const double megabytes = static_cast<double>(bytes) / 1e6;
    QString number = locale.toString(megabytes, 'f', megabytes >= 100 ? 0 : 1);
    const QString zeroTenth = locale.decimalPoint() + locale.zeroDigit();
    if (number.endsWith(zeroTenth))
        number.chop(zeroTenth.size());
    return number + QStringLiteral(" MB");
}

std::optional<QList<std::pair<QString, QString>>> htmlAnchors(const QByteArray& html)
{
    const int options = HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET;
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc(
        htmlReadMemory(html.constData(), static_cast<int>(html.size()), "", "UTF-8", options), &xmlFreeDoc);
    if (!doc)
        return std::nullopt;
    QList<std::pair<QString, QString>> anchors;
    std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> context(xmlXPathNewContext(doc.get()),
                                                                             &xmlXPathFreeContext);
    if (!context)
        return std::nullopt;
    std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)> found(
        xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>("//a"), context.get()), &xmlXPathFreeObject);
    if (!found || !found->nodesetval)
        return anchors;
    for (int i = 0; i < found->nodesetval->nodeNr; ++i) {
        xmlNode* node = found->nodesetval->nodeTab[i];
        xmlChar* href = xmlGetProp(node, reinterpret_cast<const xmlChar*>("href"));
        xmlChar* text = xmlNodeGetContent(node);
        anchors.append({xmlText(href), xmlText(text).simplified()});
        xmlFree(href);
        xmlFree(text);
    }
    return anchors;
}

QString modelCataloguePath(const QString& repository)
{
    return QLatin1Char('/') + repository + QStringLiteral("/tree/") + modelCatalogueRevision;
}

QString modelResolvePathPrefix(const QString& repository)
{
    return QLatin1Char('/') + repository + QStringLiteral("/resolve");
}

QList<BinModels> catalogueFromAnchors(const QList<std::pair<QString, QString>>& anchors, const QString& hubBase,
                                     const QString& repository)
{
    const QString resolvePrefix = modelResolvePathPrefix(repository);
    QList<BinModels> models;
    for (const auto& [href, text] : anchors) {
        if (!href.startsWith(resolvePrefix))
            continue;
        const QUrl link(hubBase + href, QUrl::StrictMode);
        if (!link.isValid() || link.scheme().isEmpty())
            continue;
        const QString extension = pathExtension(link);
        if (extension != QLatin1String("bin") && extension != QLatin1String("zip"))
            continue;
        models.append(BinModels{link, text});
    }
    std::stable_sort(models.begin(), models.end(), [](const BinModels& a, const BinModels& b) {
        return codePointLess(modelDisplayName(a), modelDisplayName(b));
    });
    return models;
}

ModelCatalogueResult fetchModelCatalogueFrom(const QString& hubBase, const QString& repositoryOrStandard, int timeoutMs)
{
    const QString repository =
        repositoryOrStandard.isEmpty() ? prefs::modelRepositoryName(Preferences::standard()) : repositoryOrStandard;
    ModelCatalogueResult result;
    const QUrl url(hubBase + modelCataloguePath(repository), QUrl::StrictMode);
    if (!url.isValid() || url.scheme().isEmpty()) {
        result.error = QCoreApplication::translate("Downloader", "invalid model hub address %1").arg(hubBase);
        qCWarning(lcModels).noquote() << "error" << result.error;
        return result;
    }
    // The download links are made from the same address, so this keeps them secure too.
    if (!isSecureServiceAddress(url)) {
        result.error = insecureAddressReason(QCoreApplication::translate("Downloader", "the model hub address"), QUrl(hubBase));
        qCWarning(lcModels).noquote() << "error" << result.error;
        return result;
    }
    const HttpTextResult page = fetchTextBlocking(url, timeoutMs);
    if (!page.ok) {
        result.error = page.error;
        qCWarning(lcModels).noquote() << "error" << result.error;
        return result;
    }
    const auto anchors = htmlAnchors(page.body);
    if (!anchors) {
        result.error = QCoreApplication::translate("Downloader", "the catalogue page is not HTML");
        qCWarning(lcModels).noquote() << "error" << result.error;
        return result;
    }
    result.models = catalogueFromAnchors(*anchors, hubBase, repository);
    return result;
}

QList<BinModels> fetchModelCatalogue()
{
    return fetchModelCatalogueFrom(prefs::modelHubBase(Preferences::standard())).models;
}

} // namespace quorvel
