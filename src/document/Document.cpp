/*
 * Decodes project bytes, from memory or from a file, into a Content the document keeps for life,
 * and encodes a snapshot back; both read paths share install(), so a failed read changes neither
 * the project nor the opened file.
 */
#include "document/Document.h"

#include "platform/Log.h"

namespace quorvel {

Document::Document() : m_content(std::make_shared<Content>()) {}

bool Document::readFromData(std::shared_ptr<const QByteArray> bytes, const QString& /*typeName*/, QString* error)
{
    ProjectReadResult result = decodeProject(std::move(bytes));
    if (!result) {
        if (error)
            *error = result.error;
        return false;
    }
    install(std::move(result));
    return true;
}

bool Document::readFromFile(const QString& path, QString* error)
{
    ProjectReadResult result = readProjectFile(path);
    if (!result) {
        if (error)
            *error = result.error;
        return false;
    }
    install(std::move(result));
    return true;
}

void Document::install(ProjectReadResult result)
{
    result.project->indexesToFilter = QList<qint64>{};
    m_content->setProject(std::move(result.project));
    // The file handle from the read replaces any earlier one, so openedFile() then refers to this
    // read.
    m_file = std::move(result.file);
}

Project Document::snapshot() const
{
    // With no project installed, a default Project is returned, so dataOfType() still encodes
    // something.
    return m_content->project().value_or(Project{});
}

QByteArray Document::dataOfProject(const Project& snapshot)
{
    return encodeProject(snapshot);
}

QByteArray Document::dataOfType(const QString& /*typeName*/) const
{
    qCInfo(lcDocument) << "DATA Project" << m_content->project().has_value();
    return dataOfProject(snapshot());
}

} // namespace quorvel
