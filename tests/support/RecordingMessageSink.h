// A message sink for tests: records every message box and answers with scripted button ids.
#pragma once

#include "platform/framework/FrameworkIds.h"
#include "platform/framework/MessageSink.h"

#include <deque>
#include <vector>

class RecordingMessageSink : public fw::MessageSink {
public:
    int ShowMessageBox(const fw::MessageBoxRequest& request) override
    {
        m_Requests.push_back(request);
        if (m_Answers.empty())
            return fw::IDOK;
        const int nAnswer = m_Answers.front();
        m_Answers.pop_front();
        return nAnswer;
    }

    std::vector<fw::MessageBoxRequest> m_Requests;
    std::deque<int> m_Answers;
};
