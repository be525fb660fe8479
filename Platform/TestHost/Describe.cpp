/*
 * Writes a plug-in library's description as text. The effect's names and each component's
 * properties come from the library's collection, while the parameters, chunks and latency need a
 * live instance, which exists just for that part. Small helpers turn codes, flags and formats into
 * words.
 */
#include "Describe.h"

#include "Instance.h"

#include <iomanip>
#include <sstream>

namespace
{
// Takes the bytes from the highest to the lowest, so 0x656c636b reads "elck". Each conversion to
// char keeps only the low 8 bits of the shifted code.
std::string fourCharacters (uint32_t code)
{
    return { char (code >> 24), char (code >> 16), char (code >> 8), char (code) };
}

std::string join (const std::vector<std::string>& items)
{
    std::string text;

    for (const auto& item : items)
        text += (text.empty() ? "" : ", ") + item;

    return text;
}

std::string describe (AAX_EProperty property, AAX_CPropertyValue value)
{
    // A bare number does not tell whether it is a code, a flag or a format, so all three readings
    // are prepared and the property picks one.
    const auto code = fourCharacters (static_cast<uint32_t> (value));
    const std::string flag = value != 0 ? "yes" : "no";
    // Anything but mono and stereo shows its number, so 3 becomes "format 3".
    const auto format = value == AAX_eStemFormat_Mono     ? "mono"
                        : value == AAX_eStemFormat_Stereo ? "stereo"
                                                          : "format " + std::to_string (value);

    // clang-format off
    switch (property)
    {
        case AAX_eProperty_ManufacturerID:              return "manufacturer ID: " + code;
        case AAX_eProperty_ProductID:                   return "product ID: " + code;
        case AAX_eProperty_CanBypass:                   return "can bypass: " + flag;
        case AAX_eProperty_InputStemFormat:             return "input: " + format;
        case AAX_eProperty_OutputStemFormat:            return "output: " + format;
        case AAX_eProperty_PlugInID_Native:             return "native ID: " + code;
        case AAX_eProperty_PlugInID_AudioSuite:         return "AudioSuite ID: " + code;
        case AAX_eProperty_Constraint_MultiMonoSupport: return "multi-mono: " + flag;
        case AAX_eProperty_ObservesTransportState:      return "observes the transport: " + flag;
        // Covers the side-chain and meter properties, by their position in the enum: a side-chain
        // input that is switched on reads "property 9: yes".
        default:                                        return "property " + std::to_string (property) + ": " + flag;
    }
    // clang-format on
}

void describeInstance (std::ostream& out, const Instance& instance)
{
    const auto& effect = instance.getEffect();
    out << "\nParameters\n" << std::left;

    for (const auto& parameter : effect.getParameters())
    {
        // Values are normalised, so 0 and 1 give the ends of the range in the instance's own
        // wording.
        const auto text = [&] (double value) { return instance.getText (parameter->id.c_str(), value); };

        // A width applies to the next item only, so each column sets its own, while the left
        // alignment from above persists.
        out << "  " << std::setw (16) << parameter->id << std::setw (15) << parameter->name.Get() << text (0) << " to "
            << text (1) << ", default " << text (parameter->defaultValue)
            << (parameter->type == AAX_eParameterType_Discrete ? ", " + std::to_string (parameter->numSteps) + " steps"
                                                               : "")
            << (parameter->isAutomatable ? "" : ", not automatable") << '\n';
    }

    std::vector<std::string> chunks;
    int32_t numChunks = 0;
    effect.GetNumberOfChunks (&numChunks);

    // An index that the effect refuses is left out of the list.
    for (int32_t index = 0; index < numChunks; ++index)
        if (AAX_CTypeID id = 0; effect.GetChunkIDFromIndex (index, &id) == AAX_SUCCESS)
            chunks.push_back (fourCharacters (id));

    out << "\nChunks: " << join (chunks) << "\nLatency: " << instance.getReportedLatency().value() << " samples\n";
}
} // namespace

juce::String describe (const Library& library)
{
    const auto& collection = library.getCollection();
    std::ostringstream out;

    // std::hex stays in force on a stream, so std::dec has to follow the version, or the latency
    // further down would be printed in hexadecimal too.
    out << "Effect ID: " << collection.effectId << '\n'
        << "Effect names: " << join (collection.effect.names) << '\n'
        << "Category: " << collection.effect.category << '\n'
        << "Manufacturer: " << collection.manufacturer << '\n'
        << "Package names: " << join (collection.packageNames) << '\n'
        << "Package version: 0x" << std::hex << collection.packageVersion << std::dec << '\n';

    for (const auto* component : library.getComponents())
    {
        out << "\nComponent\n";

        for (const auto& [property, value] : component->properties.entries)
            out << "  " << describe (property, value) << '\n';
    }

    // The temporary instance lives until describeInstance returns, which covers the references
    // taken from it there.
    describeInstance (out, Instance (library, 2, 48000.0));
    return out.str();
}
