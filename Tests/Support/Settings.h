#pragma once

#include <array>
#include <ostream>
#include <utility>

/** A value for each of the five parameters, in its own units. The IDs are spelt out here on purpose: saved mixes
    hold these strings, so a test must notice when the product's change.
*/
struct Settings
{
    float preampEnabled = 1.0f, mix = 0.0f, input = 0.0f, output = 0.0f, scale = 0.65f;

    std::array<std::pair<const char*, float>, 5> byId() const
    {
        return { { { "preampEnabled", preampEnabled },
                   { "mix", mix },
                   { "input", input },
                   { "output", output },
                   { "scale", scale } } };
    }

    friend bool operator== (const Settings& a, const Settings& b) { return a.byId() == b.byId(); }

    friend std::ostream& operator<< (std::ostream& stream, const Settings& settings)
    {
        for (const auto& [id, value] : settings.byId())
            stream << id << '=' << value << ' ';

        return stream;
    }
};
