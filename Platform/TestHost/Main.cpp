// The test host. It stands in for the workstation, and is meant to be started by scripts/run, which explains the
// commands:  FerrolinHost LIBRARY COMMAND [ARGUMENT]...

#include "Describe.h"
#include "EditorWindow.h"
#include "Failure.h"
#include "Render.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>

namespace
{
constexpr int maxBlockSize = 65536;

void print (const juce::String& text)
{
    std::fputs (text.toRawUTF8(), stdout);
    // Output to a pipe is held back in a buffer, so without the flush the window command's events
    // would not show up as they happen.
    std::fflush (stdout);
}

juce::File toFile (const juce::String& path)
{
    // An absolute path is kept as it is, and a relative one starts at the working directory.
    return juce::File::getCurrentWorkingDirectory().getChildFile (path);
}

std::optional<double> toNumber (const juce::String& text)
{
    char* end = nullptr;
    const auto number = std::strtod (text.toRawUTF8(), &end);
    // The whole text has to be a number: "3dB" leaves end at the "d" and is refused, and "inf"
    // parses but is not finite. Empty text needs its own test, since end then points at the
    // terminator as well.
    return text.isNotEmpty() && *end == '\0' && std::isfinite (number) ? std::optional (number) : std::nullopt;
}

// Splits at the first "=", so "input=7" gives "input" and 7. Without a "=" the number part is
// empty, which toNumber refuses.
std::pair<juce::String, double> parseSetting (const juce::String& text)
{
    if (const auto value = toNumber (text.fromFirstOccurrenceOf ("=", false, false)))
        return { text.upToFirstOccurrenceOf ("=", false, false), *value };

    throw Failure ("--set takes ID=NUMBER, not \"" + text + "\"");
}

int parseBlockSize (const juce::String& text)
{
    // The checks are made on the double, so 512.5 is refused and not cut to 512, and a huge number
    // never reaches the cast.
    if (const auto size = toNumber (text); size && *size >= 1 && *size <= maxBlockSize && *size == std::floor (*size))
        return static_cast<int> (*size);

    throw Failure ("--block takes a whole number from 1 to " + juce::String (maxBlockSize) + ", not \"" + text + "\"");
}

// Needs at least two arguments, which run checks. Options come in pairs, and a StringArray gives
// an empty string beyond its end, so a trailing "--set" or "--block" without a value fails in its
// parser.
RenderJob parseRenderJob (const juce::StringArray& arguments)
{
    RenderJob job { toFile (arguments[0]), toFile (arguments[1]), {} };

    for (int i = 2; i < arguments.size(); i += 2)
    {
        if (arguments[i] == "--set")
            job.settings.push_back (parseSetting (arguments[i + 1]));
        else if (arguments[i] == "--block")
            job.blockSize = parseBlockSize (arguments[i + 1]);
        else
            throw Failure ("render has no option \"" + arguments[i] + "\"");
    }

    return job;
}

void showWindow (const Library& library)
{
    // Declared before the window, so the instance outlives the editor that refers to it. The
    // handler is set before the editor opens, so events from its opening are printed too.
    Instance instance (library, 2, 48000.0);
    instance.onParameterEvent = [] (const juce::String& event) { print (event + "\n"); };
    EditorWindow (library, instance).runUntilClosed();
}

void run (const juce::File& libraryFile, const juce::String& command, const juce::StringArray& arguments)
{
    // The temporary Library lives until the whole statement ends, and so outlasts the instances
    // made within it.
    if (command == "render" && arguments.size() >= 2)
        print (render (Library (libraryFile), parseRenderJob (arguments)));
    else if (command == "describe" && arguments.isEmpty())
        print (describe (Library (libraryFile)));
    else if (command == "window" && arguments.isEmpty())
        showWindow (Library (libraryFile));
    else
        throw Failure ("expected LIBRARY and then render IN OUT [OPTION]..., describe or window");
}
} // namespace

int wmain (int argc, wchar_t** argv)
{
    // The output goes to a Linux shell, which wants no carriage returns.
    _setmode (_fileno (stdout), _O_BINARY);
    _setmode (_fileno (stderr), _O_BINARY);

    try
    {
        // Missing words read as empty strings. An empty command matches none of those in run, so
        // too few words end in its usage message.
        const juce::StringArray words (argv, argc);
        auto arguments = words;
        arguments.removeRange (0, 3);
        run (toFile (words[1]), words[2], arguments);
        return EXIT_SUCCESS;
    }
    catch (const std::exception& failure)
    {
        std::fprintf (stderr, "ferrolin: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
