#include "dialogs/Dialogs.h"

namespace moyan {

namespace {

class UninterruptedProgress : public Progress {
  public:
    bool step(int) override { return true; }
};

}  // namespace

std::unique_ptr<Progress> Dialogs::startProgress(std::string_view, int) {
    return std::make_unique<UninterruptedProgress>();
}

}  // namespace moyan
