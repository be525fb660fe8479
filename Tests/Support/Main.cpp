#include "Assertions.h"

#include <juce_events/juce_events.h>

int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);

    {
        const FailOnAssertion failOnAssertion;
        const juce::ScopedJuceInitialiser_GUI juceRuntime;
        std::ignore = RUN_ALL_TESTS();
    }

    // Asked only now, so that an assertion while JUCE shuts down counts too.
    return testing::UnitTest::GetInstance()->Passed() ? EXIT_SUCCESS : EXIT_FAILURE;
}
