#include "document/Project.h"

namespace quorvel {

const Interview* Project::interviewWithId(qint64 id) const
{
    for (const Interview& interview : interviews) {
        if (interview.id == id)
            return &interview;
    }
    return nullptr;
}

const Interview* Project::interviewOf(const Tile& tile) const
{
    return tile.interviewId ? interviewWithId(*tile.interviewId) : nullptr;
}

const Interview* Project::interviewNamed(const QString& name) const
{
    for (const Interview& interview : interviews) {
        if (interview.name == name)
            return &interview;
    }
    return nullptr;
}

} // namespace quorvel
