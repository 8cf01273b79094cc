#include "export/ExportGuids.h"

namespace quorvel {

namespace {

// The namespace of every GUID this application derives; fixed once and for all.
const QUuid applicationNamespace(QStringLiteral("{6f1d3c52-8a4e-4b7e-9d21-5c0e7a93b4f8}"));

} // namespace

ExportGuids::ExportGuids(const ExportedProject& project)
    : m_project(QUuid::createUuidV5(applicationNamespace,
                                    QStringLiteral("project\n%1\n%2").arg(project.client, project.projectName)))
{
}

QUuid ExportGuids::user() const
{
    return below(m_project, QStringLiteral("user"));
}

QUuid ExportGuids::code(const QString& tag) const
{
    return below(m_project, QStringLiteral("code\n") + tag);
}

QUuid ExportGuids::mark(const char* name) const
{
    return below(m_project, QStringLiteral("mark\n") + QString::fromLatin1(name));
}

QUuid ExportGuids::variable(const char* name) const
{
    return below(m_project, QStringLiteral("variable\n") + QString::fromLatin1(name));
}

QUuid ExportGuids::source(const ExportedInterview& interview) const
{
    if (!interview.interview)
        return below(m_project, QStringLiteral("no interview"));
    // The date keeps apart interviews of two projects that share client, name and ids.
    return below(m_project, QStringLiteral("interview\n%1\n%2")
                                .arg(interview.interview->id)
                                .arg(interview.interview->date.secondsSinceReferenceDate, 0, 'g', 17));
}

QUuid ExportGuids::transcript(const QUuid& source)
{
    return below(source, QStringLiteral("transcript"));
}

QUuid ExportGuids::tile(const QUuid& source, const ExportedTile& exported)
{
    const Tile& tile = exported.tile;
    return below(source, QStringLiteral("tile\n%1\n%2\n%3")
                             .arg(tile.start)
                             .arg(tile.end ? QString::number(*tile.end) : QStringLiteral("-"))
                             .arg(exported.occurrence));
}

QUuid ExportGuids::below(const QUuid& parent, const QString& what)
{
    return QUuid::createUuidV5(parent, what);
}

} // namespace quorvel
