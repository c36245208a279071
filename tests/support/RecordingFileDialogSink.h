// A file-dialog sink for tests: records every request and answers with scripted paths; an empty
// path, or the end of the script, is a cancelled dialog.
#pragma once

#include "platform/framework/FileDialogSink.h"

#include <deque>
#include <vector>

class RecordingFileDialogSink : public fw::FileDialogSink {
public:
    std::optional<QString> RunFileDialog(const fw::FileDialogRequest& request) override
    {
        m_Requests.push_back(request);
        QString answer;
        if (!m_Answers.empty()) {
            answer = m_Answers.front();
            m_Answers.pop_front();
        }
        if (answer.isEmpty())
            return std::nullopt;
        return answer;
    }

    std::vector<fw::FileDialogRequest> m_Requests;
    std::deque<QString> m_Answers;
};
