// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include "record/PictureRecord.h"
#include "render/DenseInk.h"
#include "view/RecordIndex.h"
#include "view/ViewTransform.h"

namespace moyan {

// The record drawn at a view's zoom and pan, kept between frames: a frame that only moves the
// pointer, or an overlay, costs a copy. When the record grows, only what was added is drawn;
// when the view pans by whole device pixels, the image moves and only the strips it uncovers are
// drawn; anything else draws it afresh.
class ViewImage {
  public:
    // The image for `view` over a `size` (logical pixels) area at `dpr` device pixels to one.
    const QImage& update(const PictureRecord& record, const ViewTransform& view, QSize size,
                         double dpr);
    // Forgets what the image shows, so the next update draws afresh (into the same memory when
    // the size is the same: a fresh image of a few megabytes costs its pages each frame).
    void clear() { forgotten_ = true; }
    // Off, the record is drawn without its index, segment by segment as before; for comparing.
    void setIndexed(bool on) {
        indexed_ = on;
        clear();
    }
    // The index brought up to `record`, for snapping to what the view shows.
    const RecordIndex& indexOf(const PictureRecord& record) {
        index_.update(record);
        return index_;
    }
    // How the last update came by its image, for tests and benchmarks.
    enum class Last { Kept, Added, Panned, Afresh };
    Last last() const { return last_; }

  private:
    void drawArea(const PictureRecord& record, const QRectF& area, std::size_t fromValue);

    QImage image_;
    PictureRecord drawn_;
    RecordIndex index_;
    bool indexed_ = true;
    bool forgotten_ = true;
    DenseInkStorage ink_;
    ViewTransform view_;
    Last last_ = Last::Afresh;
};

}  // namespace moyan
