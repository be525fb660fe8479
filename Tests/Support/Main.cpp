#include "Assertions.h"

#include <juce_events/juce_events.h>

#include <dlfcn.h>

int main (int argc, char** argv)
{
    testing::InitGoogleTest (&argc, argv);

    // JUCE unloads Xlib when it shuts down, after which the caches that Xlib keeps for good would look like leaks.
    dlopen ("libX11.so.6", RTLD_LAZY | RTLD_NODELETE);

    {
        const FailOnAssertion failOnAssertion;
        const juce::ScopedJuceInitialiser_GUI juceRuntime;
        std::ignore = RUN_ALL_TESTS();
    }

    // Asked only now, so that an assertion while JUCE shuts down counts too.
    return testing::UnitTest::GetInstance()->Passed() ? EXIT_SUCCESS : EXIT_FAILURE;
}
