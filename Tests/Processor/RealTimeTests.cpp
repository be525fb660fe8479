/*
 * Checks that processBlock neither allocates nor frees, and that saving and restoring on other
 * threads while audio runs never yields a mixture of two states. The first test counts heap calls
 * around each block. The second keeps four threads busy: one plays, one restores, one saves and
 * decides when to stop, and the test's own runs the message loop.
 */
#include "Support/BackgroundAudio.h"
#include "Support/Chunks.h"
#include "Support/Signals.h"

#include <gtest/gtest.h>

#include <future>

// AddressSanitizer sees malloc, which JUCE's containers call directly, as well as new. GCC ships no header for this.
extern "C" int __sanitizer_install_malloc_and_free_hooks (void (*) (const volatile void*, size_t),
                                                          void (*) (const volatile void*));

namespace
{
// One counter for each thread, because a hook runs on the thread that allocates and the work of
// others must not disturb the count.
thread_local int heapCalls = 0;
}

TEST (RealTime, ProcessingNeverTouchesTheHeap)
{
    __sanitizer_install_malloc_and_free_hooks ([] (const volatile void*, size_t) { ++heapCalls; },
                                               [] (const volatile void*) { ++heapCalls; });
    PreampAudioProcessor processor;
    juce::MidiBuffer midi;
    // Constructing the processor allocates, so a count of zero would mean that the comparisons
    // below prove nothing.
    ASSERT_GT (heapCalls, 0) << "the hooks see nothing";

    for (const auto numChannels : { 1, 2 })
    {
        prepare (processor, 48000, numChannels);

        for (const auto& settings : { Settings { 1, 2, 3, 4 }, Settings { 1, 0 }, Settings { 0 } })
        {
            // With the preamp on, the louder level overflows in the saturator, so the way out of
            // an overflow is measured too.
            for (const auto peak : { 0.5f, 1.0e30f })
            {
                apply (processor, settings);
                auto audio = noise (numChannels, 1024, peak);

                // Read only now, since the two lines above may use the heap themselves.
                const auto before = heapCalls;
                processor.processBlock (audio, midi);
                EXPECT_EQ (heapCalls, before) << settings << "at " << peak;
            }
        }
    }
}

TEST (RealTime, SavesAndRestoresOnOtherThreadsStayWholeWhileAudioRuns)
{
    // Differs from storedSettings in all five values, so a mixture such as mix 4 with input 7
    // equals neither.
    const Settings other { 1, 4, 1, 9, 0.65f };
    PreampAudioProcessor processor, reopened;
    prepare (processor, 48000, 2);
    // The first save may come before the first restore and must already find one of the two
    // permitted states.
    apply (processor, other);
    const auto otherChunk = save (processor);

    // Declared before the futures, whose destructors wait for their tasks, and after the
    // processor, which its thread uses until it is joined.
    const BackgroundAudio audio (processor);
    std::atomic<bool> finished { false };

    const auto restorer = std::async (std::launch::async,
                                      [&]
                                      {
                                          const auto stored = storedChunk();

                                          for (bool flip = false; ! finished; flip = ! flip)
                                          {
                                              restore (processor, flip ? stored : otherChunk);
                                              std::this_thread::yield();
                                          }
                                      });

    const auto saver =
        std::async (std::launch::async,
                    [&]
                    {
                        for (int i = 0; i < 2000 && ! testing::Test::HasFailure(); ++i)
                        {
                            restore (reopened, save (processor));
                            EXPECT_TRUE (settingsOf (reopened) == storedSettings || settingsOf (reopened) == other)
                                << settingsOf (reopened);
                        }

                        // Reached after a failure too, as the loop then ends early. The restorer
                        // and the message loop both wait for this.
                        finished = true;
                    });

    // The parameter tree's own timer runs here.
    while (! finished)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (10);
}
