// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace moyan {

// The drawings last opened or saved, newest first, kept between runs.
class RecentDrawings {
  public:
    static constexpr int kMax = 10;

    QStringList paths() const;
    // Puts `path` first, dropping an older entry of it and the oldest beyond kMax.
    void add(const QString& path);
    void remove(const QString& path);

  private:
    void store(const QStringList& paths);
};

}  // namespace moyan
