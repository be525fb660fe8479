#pragma once

#include "Hosting.h"
#include "Signals.h"

#include <thread>

/** Plays noise through a prepared stereo processor on a thread of its own, for as long as it lives. */
class BackgroundAudio
{
public:
    explicit BackgroundAudio (juce::AudioProcessor& processor)
        : thread (
            [this, &processor]
            {
                while (! stopping)
                    play (processor, noise (2, 256));
            })
    {
    }

    ~BackgroundAudio()
    {
        stopping = true;
        thread.join();
    }

private:
    std::atomic<bool> stopping { false };
    std::thread thread;
};
