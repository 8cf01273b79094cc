#include "workspace/PrefView.h"

#include "document/Content.h"
#include "platform/Alerts.h"
#include "platform/Log.h"
#include "transcription/MediaProbe.h"

#include <algorithm>

namespace quorvel {

namespace {

std::optional<QString> absentWhenEmpty(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

} // namespace

PrefView::PrefView(PrefViewView& view) : m_view(view) {}

PrefView::~PrefView() = default;

void PrefView::refreshEditor()
{
    qCInfo(lcWorkspace, "Reload data");
    if (!m_content || !m_content->project())
        return;
    const Project project = *m_content->project();
    m_view.setFieldText(Field::ProjectName, project.projectName);
    m_view.setFieldText(Field::Client, project.client);
    m_view.setFieldText(Field::Phase, project.phase.value_or(QString()));

    for (Field f : {Field::InterviewName, Field::InterviewComment, Field::CategoryName, Field::TagName})
        m_view.setFieldText(f, QString());

    m_view.setPopupItems(Popup::InterviewCategory, {});
    m_view.setInterviewItems(interviewItems(project));
    if (!project.interviews.isEmpty()) {
        m_view.selectIndex(Popup::Interviews, 0);
        loadInterview(0);
    } else {
        m_view.setSpeakerItems({});
    }

    m_view.setPopupItems(Popup::Categories, m_content->allCategories());
    m_view.setPopupItems(Popup::Tags, m_content->allTags());
}

QList<InterviewItem> PrefView::interviewItems(const Project& project)
{
    QList<InterviewItem> items;
    items.reserve(project.interviews.size());
    // A tile belongs to the first interview with its id.
    QHash<qint64, qsizetype> firstWithId;
    for (qsizetype i = 0; i < project.interviews.size(); ++i) {
        const Interview& interview = project.interviews.at(i);
        firstWithId.insert(interview.id, firstWithId.value(interview.id, i));
        InterviewItem item;
        item.name = interview.name;
        if (interview.audioData) {
            const QPair<qint64, qsizetype> key(interview.id, interview.audioData->size());
            auto cached = m_durations.constFind(key);
            if (cached == m_durations.constEnd())
                cached = m_durations.insert(key, probeAudioDataDuration(*interview.audioData));
            item.durationSeconds = *cached;
        }
        items.append(item);
    }
    for (const Tile& tile : project.tiles) {
        if (!tile.interviewId)
            continue;
        const auto at = firstWithId.constFind(*tile.interviewId);
        if (at == firstWithId.constEnd())
            continue;
        InterviewItem& item = items[*at];
        ++item.tiles;
        if (tile.isDone())
            ++item.doneTiles;
    }
    return items;
}

void PrefView::loadInterview(qsizetype i)
{
    if (!m_content || !m_content->project())
        return;
    const Project& project = *m_content->project();
    if (i < 0 || i >= project.interviews.size())
        return;
    const Interview interview = project.interviews.at(i);
    m_view.setFieldText(Field::InterviewName, interview.name);
    m_view.setFieldText(Field::InterviewComment, interview.comment.value_or(QString()));
    m_view.setInterviewDate(interview.date);
    const QStringList categories = m_content->allCategories();
    m_view.setPopupItems(Popup::InterviewCategory, categories);
    const qsizetype at = interview.category ? categories.indexOf(*interview.category) : -1;
    m_view.selectIndex(Popup::InterviewCategory, std::max<qsizetype>(at, 0));
    showSpeakers(i);
}

void PrefView::showSpeakers(qsizetype interview, std::optional<qsizetype> select)
{
    const QList<Speaker> speakers = m_content->project()->interviews.at(interview).speakerList();
    m_view.setSpeakerItems(speakers);
    if (select && *select >= 0 && *select < speakers.size())
        m_view.selectSpeaker(*select);
}

// ---- Speakers

void PrefView::renameSpeakerAction(qsizetype position, const QString& name)
{
    const std::optional<qsizetype> i = selectedInterview();
    if (!i)
        return;
    const Interview& interview = m_content->project()->interviews.at(*i);
    const QList<Speaker> speakers = interview.speakerList();
    if (position < 0 || position >= speakers.size())
        return;
    const QString trimmed = name.trimmed();
    // A speaker is named in every row of its tiles: it cannot go nameless.
    if (!trimmed.isEmpty())
        m_content->renameSpeaker(interview.id, speakers.at(position).id, trimmed);
    showSpeakers(*i, position);
}

void PrefView::addSpeakerAction()
{
    const std::optional<qsizetype> i = selectedInterview();
    if (!i)
        return;
    qCInfo(lcWorkspace, "add speaker");
    if (m_content->addSpeaker(m_content->project()->interviews.at(*i).id, QString()))
        showSpeakers(*i, m_content->project()->interviews.at(*i).speakerList().size() - 1);
}

void PrefView::removeSpeakerAction()
{
    const std::optional<qsizetype> i = selectedInterview();
    const std::optional<qsizetype> position = m_view.selectedSpeaker();
    if (!i || !position)
        return;
    const Interview& interview = m_content->project()->interviews.at(*i);
    const QList<Speaker> speakers = interview.speakerList();
    if (*position < 0 || *position >= speakers.size())
        return;
    const Speaker speaker = speakers.at(*position);
    const qint64 interviewId = interview.id;
    if (!Alerts::current().confirmAlert(tr("Remove the speaker “%1”?").arg(speaker.name),
                                        tr("Its tiles will have no speaker. You can undo this."),
                                        tr("Remove"), Alerts::DefaultButton::Cancel))
        return;
    qCInfo(lcWorkspace, "remove speaker");
    m_content->removeSpeaker(interviewId, speaker.id);
    showSpeakers(*i);
}

std::optional<qsizetype> PrefView::selectedInterview() const
{
    if (!m_content || !m_content->project())
        return std::nullopt;
    const std::optional<qsizetype> i = m_view.selectedIndex(Popup::Interviews);
    if (!i || *i < 0 || *i >= m_content->project()->interviews.size())
        return std::nullopt;
    return i;
}

std::optional<QString> PrefView::chosenName(Popup popup) const
{
    if (!m_content || !m_content->project())
        return std::nullopt;
    std::optional<QString> title = m_view.selectedTitle(popup);
    if (!title || title->isEmpty())
        return std::nullopt;
    return title;
}

bool PrefView::removeWithUndo(const QString& actionName, const std::function<bool(const Content::RemovalUndo&)>& remove)
{
    std::weak_ptr<PrefView> weak = weak_from_this();
    std::function<void()> replaced = m_projectReplaced;
    const Content::RemovalUndo undo{this, actionName, [weak, replaced] {
                                        if (auto self = weak.lock())
                                            self->refreshEditor();
                                        if (replaced)
                                            replaced();
                                    }};
    if (!remove(undo))
        return false;
    refreshEditor();
    return true;
}

// ---- Project

void PrefView::createNewAction()
{
    if (!m_content || !m_content->project())
        return;
    Project project = *m_content->project();
    project.client = m_view.fieldText(Field::Client);
    project.projectName = m_view.fieldText(Field::ProjectName);
    project.phase = absentWhenEmpty(m_view.fieldText(Field::Phase));
    m_content->setProject(std::move(project));
}

void PrefView::projectFieldEdited(Field field)
{
    if (field != Field::Client && field != Field::ProjectName && field != Field::Phase)
        return;
    if (m_projectFieldAction)
        m_projectFieldAction(field, m_view.fieldText(field));
    else
        createNewAction();
}

// ---- Interviews

void PrefView::reloadPopInter()
{
    if (const std::optional<qsizetype> i = selectedInterview())
        loadInterview(*i);
}

void PrefView::changeInterAction()
{
    const std::optional<qsizetype> i = selectedInterview();
    if (!i)
        return;
    // The interview's name is research participants' data: it stays out of the log.
    qCInfo(lcWorkspace, "change interview");
    m_content->updateInterviewDetails(*i, absentWhenEmpty(m_view.fieldText(Field::InterviewComment)),
                                      m_view.interviewDate(),
                                      absentWhenEmpty(m_view.fieldText(Field::InterviewCategory)));
}

void PrefView::changeInterNameAction()
{
    const std::optional<qsizetype> i = selectedInterview();
    if (!i)
        return;
    qCInfo(lcWorkspace, "change interview");
    if (m_content->renameInterview(*i, m_view.fieldText(Field::InterviewName))) {
        // The list shows names: the renamed row follows without losing the form's other fields.
        m_view.setInterviewItems(interviewItems(*m_content->project()));
        m_view.selectIndex(Popup::Interviews, *i);
        return;
    }
    Alerts::current().showAlert(tr("Warning"), tr("An interview with this name already exists…"), tr("OK"));
    m_view.setFieldText(Field::InterviewName, m_content->project()->interviews.at(*i).name);
}

void PrefView::deleteInterAction()
{
    const std::optional<qsizetype> i = selectedInterview();
    if (!i)
        return;
    removeWithUndo(tr("Delete Interview"), [&](const auto& undo) { return m_content->deleteInterview(*i, undo); });
}

// ---- Categories and tags

void PrefView::reloadPopCat()
{
    if (m_view.selectedIndex(Popup::Categories))
        m_view.setFieldText(Field::CategoryName, m_view.selectedTitle(Popup::Categories).value_or(QString()));
}

void PrefView::reloadPopTag()
{
    if (m_view.selectedIndex(Popup::Tags))
        m_view.setFieldText(Field::TagName, m_view.selectedTitle(Popup::Tags).value_or(QString()));
}

void PrefView::changeCatAction()
{
    const std::optional<QString> old = chosenName(Popup::Categories);
    if (!old)
        return;
    m_content->renameCategory(old, absentWhenEmpty(m_view.fieldText(Field::CategoryName)));
    refreshEditor();
}

void PrefView::deleteCatAction()
{
    const std::optional<QString> name = chosenName(Popup::Categories);
    if (!name)
        return;
    removeWithUndo(tr("Delete Category"), [&](const auto& undo) { return m_content->deleteCategory(*name, undo); });
}

void PrefView::changeTagAction()
{
    const std::optional<QString> old = chosenName(Popup::Tags);
    if (!old)
        return;
    const QString text = m_view.fieldText(Field::TagName);
    if (!text.isEmpty())
        m_content->renameTag(*old, text);
    else if (removeWithUndo(tr("Delete Tag"), [&](const auto& undo) { return m_content->removeTag(*old, undo); }))
        return; // removed, and shown already
    refreshEditor();
}

void PrefView::deleteTagAction()
{
    const std::optional<QString> tag = chosenName(Popup::Tags);
    if (!tag)
        return;
    removeWithUndo(tr("Delete Tag"), [&](const auto& undo) { return m_content->removeTag(*tag, undo); });
}

} // namespace quorvel
