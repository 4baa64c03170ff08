// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "dialogs/Dialogs.h"

namespace moyan::testing {

// Dialogs with answers given in advance. Every box shown is recorded; a box that has no
// scripted answer left fails the test loudly instead of blocking.
class ScriptedDialogs : public Dialogs {
  public:
    struct Shown {
        std::string kind;  // "message", "input", "open", "save", "color", "text"
        std::string text;  // the message, prompt or dialog name
        std::string title;
        MessageButtons buttons = MessageButtons::Ok;
    };

    std::deque<MessageAnswer> messageAnswers;       // used for OK/Cancel and Yes/No boxes
    std::deque<std::optional<std::string>> inputs;  // nullopt = cancelled
    std::deque<std::optional<std::string>> files;   // open and save dialogs, in order
    std::deque<std::optional<Color>> colors;        // nullopt = cancelled
    std::vector<Color> colorStarts;                 // the colour each colour dialog opened at
    std::vector<Shown> shown;

    // Progress is announced for work that may take long, but the real dialog shows only once
    // it does, so it is kept apart from `shown`: the label and total of the last announcement
    // and every step reported since. The user presses cancel at the step that reports
    // `cancelAtStep` done (never when unset).
    std::optional<int> cancelAtStep;
    std::string progressLabel;
    int progressTotal = -1;
    std::vector<int> progressSteps;

    MessageAnswer messageBox(std::string_view text, MessageButtons buttons,
                             std::string_view title) override {
        shown.push_back({"message", std::string(text), std::string(title), buttons});
        if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
        return pop(messageAnswers, "message box");
    }
    std::optional<std::string> inputBox(std::string_view prompt) override {
        shown.push_back({"input", std::string(prompt), {}, MessageButtons::Ok});
        return pop(inputs, "input box");
    }
    std::optional<std::string> openFileName(std::string_view name,
                                            std::string_view filter) override {
        shown.push_back({"open", std::string(name), std::string(filter), MessageButtons::Ok});
        return pop(files, "open dialog");
    }
    std::optional<std::string> saveFileName(std::string_view name,
                                            std::string_view filter) override {
        shown.push_back({"save", std::string(name), std::string(filter), MessageButtons::Ok});
        return pop(files, "save dialog");
    }
    std::optional<Color> chooseColor(Color initial) override {
        colorStarts.push_back(initial);
        shown.push_back({"color", "CommonDialog4", {}, MessageButtons::Ok});
        return pop(colors, "colour dialog");
    }
    void showTextDialog() override { shown.push_back({"text", "wzhi", {}, MessageButtons::Ok}); }
    std::unique_ptr<Progress> startProgress(std::string_view label, int total) override {
        progressLabel = label;
        progressSteps.clear();
        progressTotal = total;
        return std::make_unique<ScriptedProgress>(*this);
    }

    std::vector<std::string> messages() const { return texts("message"); }
    std::vector<std::string> prompts() const { return texts("input"); }
    std::vector<std::string> texts(const std::string& kind) const {
        std::vector<std::string> out;
        for (const auto& s : shown)
            if (s.kind == kind) out.push_back(s.text);
        return out;
    }

  private:
    class ScriptedProgress : public Progress {
      public:
        explicit ScriptedProgress(ScriptedDialogs& owner) : owner_(owner) {}
        bool step(int done) override {
            owner_.progressSteps.push_back(done);
            return !(owner_.cancelAtStep && done >= *owner_.cancelAtStep);
        }

      private:
        ScriptedDialogs& owner_;
    };

    template <class T>
    static T pop(std::deque<T>& q, const char* what) {
        if (q.empty())
            throw std::logic_error(std::string("no scripted answer left for the ") + what);
        T v = q.front();
        q.pop_front();
        return v;
    }
};

}  // namespace moyan::testing
