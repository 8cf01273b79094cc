#pragma once

// A view for the project editor's logic that keeps what the form would show, so tests read and
// type as a user would.

#include "workspace/PrefViewView.h"

#include <map>

namespace quorvel::test {

class RecordingPrefView final : public PrefViewView {
public:
    std::map<Field, QString> fields;
    std::map<Popup, QStringList> items;
    std::map<Popup, std::optional<qsizetype>> selected;
    QList<InterviewItem> interviews;
    Date date;
    int fieldWrites = 0; // every value the logic put into a field
    int closes = 0;

    // What a user does: type into a field, choose an item.
    void type(Field f, const QString& text) { fields[f] = text; }
    void choose(Popup p, qsizetype i) { selected[p] = i; }
    void choose(Popup p, const QString& title)
    {
        const qsizetype i = items[p].indexOf(title);
        selected[p] = i >= 0 ? std::optional<qsizetype>(i) : std::nullopt;
    }
    QString text(Field f) const
    {
        auto it = fields.find(f);
        return it == fields.end() ? QString() : it->second;
    }

    void setFieldText(Field f, const QString& text) override
    {
        fields[f] = text;
        ++fieldWrites;
    }
    QString fieldText(Field f) const override { return text(f); }
    void setPopupItems(Popup p, const QStringList& titles) override
    {
        items[p] = titles;
        selected[p] = titles.isEmpty() ? std::nullopt : std::optional<qsizetype>(0);
        // An editable combo box shows the text of its chosen item.
        if (p == Popup::InterviewCategory)
            fields[Field::InterviewCategory] = titles.value(0);
    }
    void setInterviewItems(const QList<InterviewItem>& list) override
    {
        interviews = list;
        QStringList names;
        for (const InterviewItem& item : list)
            names.append(item.name);
        setPopupItems(Popup::Interviews, names);
    }
    std::optional<qsizetype> selectedIndex(Popup p) const override
    {
        auto it = selected.find(p);
        return it == selected.end() ? std::nullopt : it->second;
    }
    std::optional<QString> selectedTitle(Popup p) const override
    {
        const std::optional<qsizetype> i = selectedIndex(p);
        auto it = items.find(p);
        if (!i || it == items.end() || *i >= it->second.size())
            return std::nullopt;
        return it->second.at(*i);
    }
    void selectIndex(Popup p, qsizetype i) override
    {
        selected[p] = i;
        if (p == Popup::InterviewCategory)
            fields[Field::InterviewCategory] = items[p].value(i);
    }
    QList<Speaker> speakers;
    std::optional<qsizetype> speaker; // the selected one
    void setSpeakerItems(const QList<Speaker>& list) override
    {
        speakers = list;
        speaker.reset();
    }
    std::optional<qsizetype> selectedSpeaker() const override { return speaker; }
    void selectSpeaker(qsizetype i) override { speaker = i; }
    void setInterviewDate(const Date& d) override { date = d; }
    Date interviewDate() const override { return date; }
    void closeEditor() override { ++closes; }
};

} // namespace quorvel::test
