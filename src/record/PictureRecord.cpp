#include "record/PictureRecord.h"

namespace moyan {

PictureRecord::PictureRecord(Color background) { restart(background); }

void PictureRecord::restart(Color background) {
    // Storage no copy shares is kept with its capacity: clearing and drawing again is common.
    if (storage_ && storage_.use_count() == 1) {
        storage_->values.clear();
        storage_->runs.clear();
        storage_->pens.clear();
        storage_->penIndex.clear();
        storage_->fonts.clear();
        storage_->texts.clear();
    } else {
        storage_ = std::make_shared<Storage>();
    }
    values_ = runs_ = pens_ = fonts_ = texts_ = 0;
    operations_ = 0;
    background_ = background;
    incomplete_ = false;
    lastKind_ = RecordKind::Text;
    lastRunValues_ = 0;
}

void PictureRecord::own() {
    Storage& s = *storage_;
    if (storage_.use_count() == 1) {
        s.values.resize(values_);
        s.runs.resize(runs_);
        s.texts.resize(texts_);
        s.fonts.resize(fonts_);
        if (s.pens.size() != pens_) {
            s.pens.resize(pens_);
            s.penIndex.clear();
            for (std::uint32_t i = 0; i < pens_; ++i) s.penIndex.emplace(s.pens[i], i);
        }
        return;
    }
    auto copy = std::make_shared<Storage>();
    copy->values.reserve(values_ + values_ / 2 + 64);
    copy->values.assign(s.values.begin(), s.values.begin() + values_);
    copy->runs.assign(s.runs.begin(), s.runs.begin() + runs_);
    copy->pens.assign(s.pens.begin(), s.pens.begin() + pens_);
    for (std::uint32_t i = 0; i < pens_; ++i) copy->penIndex.emplace(copy->pens[i], i);
    copy->fonts.assign(s.fonts.begin(), s.fonts.begin() + fonts_);
    copy->texts.assign(s.texts.begin(), s.texts.begin() + texts_);
    storage_ = std::move(copy);
}

std::uint32_t PictureRecord::internPen(const RecordPen& pen) {
    Storage& s = *storage_;
    auto [it, added] = s.penIndex.emplace(pen, static_cast<std::uint32_t>(s.pens.size()));
    if (added) {
        s.pens.push_back(pen);
        pens_ = s.pens.size();
    }
    return it->second;
}

void PictureRecord::startRun(RecordKind kind, const RecordPen& pen, std::uint32_t text) {
    Storage& s = *storage_;
    s.runs.push_back({static_cast<std::uint32_t>(values_), internPen(pen), text, kind});
    runs_ = s.runs.size();
    lastKind_ = kind;
    lastPen_ = pen;
    lastRunValues_ = 0;
}

void PictureRecord::addLineSlow(float x1, float y1, float x2, float y2, const RecordPen& pen) {
    if (storage_->values.size() != values_) own();
    Storage& s = *storage_;
    const bool samePen = pen == lastPen_;
    const bool joined = x1 == lastX_ && y1 == lastY_;
    if (samePen && lastKind_ == RecordKind::Lines && !joined) {
        // More of a set of separate lines, as a hatch draws them.
    } else if (samePen && lastKind_ == RecordKind::Polyline && lastRunValues_ == 4 && !joined) {
        // A one-segment polyline reads the same as one line: carry on as lines.
        s.runs[runs_ - 1].kind = RecordKind::Lines;
        lastKind_ = RecordKind::Lines;
    } else if (samePen && lastKind_ == RecordKind::Polyline && joined) {
        appendValues(x2, y2);
        lastRunValues_ += 2;
        return;
    } else {
        startRun(RecordKind::Polyline, pen);
    }
    s.values.insert(s.values.end(), {x1, y1, x2, y2});
    values_ += 4;
    lastRunValues_ += 4;
}

void PictureRecord::addCircle(float x, float y, float radius, const RecordPen& pen) {
    if (pen.style == kTransparent || !reserveOperation()) return;
    if (storage_->values.size() != values_) own();
    if (lastKind_ != RecordKind::Circles || !(pen == lastPen_)) startRun(RecordKind::Circles, pen);
    storage_->values.insert(storage_->values.end(), {x, y, radius});
    values_ += 3;
    lastRunValues_ += 3;
}

void PictureRecord::addPoint(float x, float y, const RecordPen& pen) {
    if (!reserveOperation()) return;
    if (storage_->values.size() != values_) own();
    if (lastKind_ != RecordKind::Points || !(pen == lastPen_)) startRun(RecordKind::Points, pen);
    storage_->values.insert(storage_->values.end(), {x, y});
    values_ += 2;
    lastRunValues_ += 2;
}

void PictureRecord::addText(float x, float y, std::string_view text, RecordPen pen,
                            const TextFont& font) {
    if (!reserveOperation()) return;
    if (storage_->values.size() != values_) own();
    Storage& s = *storage_;
    std::uint32_t f = 0;
    while (f < fonts_ && !(s.fonts[f] == font)) ++f;
    if (f == fonts_) {
        s.fonts.push_back(font);
        fonts_ = s.fonts.size();
    }
    pen.font = f;
    s.texts.emplace_back(text);
    texts_ = s.texts.size();
    startRun(RecordKind::Text, pen, static_cast<std::uint32_t>(texts_ - 1));
    s.values.insert(s.values.end(), {x, y});
    values_ += 2;
    lastRunValues_ += 2;
}

std::size_t PictureRecord::bytes() const {
    std::size_t n = values_ * sizeof(float) + runs_ * sizeof(StoredRun) +
                    pens_ * (sizeof(RecordPen) + 32) + fonts_ * sizeof(TextFont);
    for (std::size_t i = 0; i < texts_; ++i) n += sizeof(std::string) + storage_->texts[i].size();
    return n;
}

bool PictureRecord::extends(const PictureRecord& earlier) const {
    return storage_ == earlier.storage_ && values_ >= earlier.values_ && runs_ >= earlier.runs_ &&
           background_ == earlier.background_;
}

}  // namespace moyan
