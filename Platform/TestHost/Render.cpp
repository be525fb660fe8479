/*
 * Streams a WAV file through one plug-in instance, block by block, so memory use follows the block
 * size and not the length of the file. The input is checked, the instance made and the settings
 * applied before the output is opened, so a refused file or setting leaves the output untouched.
 * Each block is then read, processed and written, and its peaks are noted for the closing line.
 * Failures are thrown, which leaves the rest of the job undone.
 */
#include "Render.h"

#include "Failure.h"
#include "Instance.h"

#include <juce_audio_formats/juce_audio_formats.h>

#include <cstdio>

namespace
{
/** JUCE's reader makes up for missing bytes with silence, so the stream under it has to notice them. */
struct WatchedStream final : juce::BufferedInputStream
{
    // The buffer holds 65536 bytes, and the last argument makes this stream the owner of the file
    // stream.
    explicit WatchedStream (const juce::File& file)
        : BufferedInputStream (new juce::FileInputStream (file), 1 << 16, true)
    {
    }

    int read (void* destination, int numBytes) override
    {
        const auto numRead = BufferedInputStream::read (destination, numBytes);
        // Each read replaces the flag, so a short read while the header was parsed does not
        // linger. Once the file has run out, further reads in the same block are short too, so the
        // flag still tells at the block's end.
        lastReadWasShort = numRead < numBytes;
        return numRead;
    }

    bool lastReadWasShort = false;
};

/** The bytes that one sample of every channel takes up, by the file's header. JUCE's reader does not look at this. */
juce::uint32 readBlockAlignment (const juce::File& file)
{
    const int riffHeaderSize = 12, alignmentOffset = 12;
    juce::FileInputStream stream (file);

    for (stream.setPosition (riffHeaderSize); ! stream.isExhausted();)
    {
        const auto isFormat = static_cast<juce::uint32> (stream.readInt()) == juce::ByteOrder::littleEndianInt ("fmt ");
        // Read as unsigned, because a chunk of 2 GB or more would otherwise have a negative size
        // and send the search backwards.
        const juce::int64 size = static_cast<juce::uint32> (stream.readInt());
        // Chunks are padded to an even length: one of 5 bytes takes up 5 + 5 % 2 = 6.
        stream.setPosition (stream.getPosition() + (isFormat ? alignmentOffset : size + size % 2));

        if (isFormat)
            return static_cast<juce::uint16> (stream.readShort());
    }

    return 0;
}

class WavInput
{
public:
    explicit WavInput (const juce::File& file)
        : stream (new WatchedStream (file)), reader (juce::WavAudioFormat().createReaderFor (stream, true))
    {
        // The null test has to come first. Packed 24-bit stereo takes 24 / 8 * 2 = 6 bytes per
        // sample frame, so a file that stores the same samples in 4-byte slots, and declares 8, is
        // refused.
        if (reader == nullptr || reader->bitsPerSample % 8 != 0
            || reader->bitsPerSample / 8 * reader->numChannels != readBlockAlignment (file))
            throw Failure ("the input is not a WAV file with packed 8, 16, 24 or 32-bit samples");

        // A recorder that crashed leaves such a header in front of real audio, which an empty result could replace.
        if (reader->lengthInSamples <= 0)
            throw Failure ("the input's header says that it holds no samples");
    }

    const juce::AudioFormatReader& getFormat() const { return *reader; }

    void read (juce::AudioBuffer<float>& block, juce::int64 start)
    {
        if (! reader->read (&block, 0, block.getNumSamples(), start, true, true) || stream->lastReadWasShort)
            throw Failure ("the input ends before the length that its header gives");
    }

private:
    WatchedStream* const stream; // The reader owns it.
    const std::unique_ptr<juce::AudioFormatReader> reader;
};

class WavOutput
{
public:
    WavOutput (const juce::File& file, const juce::AudioFormatReader& format)
    {
        // The stream stays in this pointer until a writer exists to own it, so a failed check on
        // the way still closes the file.
        auto newStream = std::make_unique<juce::FileOutputStream> (file);
        stream = newStream.get();
        // JUCE opens an existing file at its end, so a position of 0 means that the file is new or
        // empty.
        check (stream->openedOk() && stream->getPosition() == 0);

        writer.reset (
            juce::WavAudioFormat().createWriterFor (stream, format.sampleRate, format.numChannels, 32, {}, 0));
        check (writer != nullptr);
        std::ignore = newStream.release();
    }

    void write (const juce::AudioBuffer<float>& block)
    {
        check (writer->writeFromAudioSampleBuffer (block, 0, block.getNumSamples()));
    }

    /** The writer's destructor would do this too, but could not report a failure. */
    void finish()
    {
        // Flushing the writer updates the length in the header, and that passes through the
        // stream's own buffer. The stream is therefore flushed second, and its status is read
        // last.
        check (writer->flush());
        stream->flush();
        check (stream->getStatus().wasOk());
    }

private:
    static void check (bool succeeded)
    {
        if (! succeeded)
            throw Failure ("the output could not be written");
    }

    juce::FileOutputStream* stream = nullptr; // The writer owns it.
    std::unique_ptr<juce::AudioFormatWriter> writer;
};

/** A percentage that overwrites itself and then vanishes, if there is a terminal to show it on. */
class Progress
{
public:
    ~Progress() { print (""); }

    void show (juce::int64 done, juce::int64 total)
    {
        // The exchange stores the new figure and returns the old one, so a line is printed only
        // when the percentage changes. The total cannot be 0, as WavInput refuses an empty file.
        if (const auto percent = 100 * done / total; std::exchange (shownPercent, percent) != percent)
            print ("Rendering " + juce::String (percent) + "%");
    }

private:
    static void print (const juce::String& text)
    {
        // "Rendering 100%" is 14 characters long, so the padding covers whatever was shown before,
        // and the destructor's empty text blanks the line.
        if (DWORD mode = 0; GetConsoleMode (GetStdHandle (STD_ERROR_HANDLE), &mode))
            std::fprintf (stderr, "%-14s\r", text.toRawUTF8());
    }

    juce::int64 shownPercent = -1;
};

juce::String toDecibels (float peak)
{
    // A peak of 0.5 reads "-6.0 dBFS", and silence lands on the floor and reads "-INF dBFS".
    const auto silenceDb = -200.0f;
    return juce::Decibels::toString (juce::Decibels::gainToDecibels (peak, silenceDb), 1, silenceDb, false) + " dBFS";
}
} // namespace

juce::String render (const Library& library, const RenderJob& job)
{
    WavInput source (job.input);
    const auto& format = source.getFormat();
    const auto numChannels = static_cast<int> (format.numChannels);
    const auto length = format.lengthInSamples;

    Instance instance (library, numChannels, format.sampleRate);

    for (const auto& [id, value] : job.settings)
        instance.set (id, value);

    WavOutput destination (job.output, format);
    juce::AudioBuffer<float> input, output;
    float inputPeak = 0.0f, outputPeak = 0.0f;
    Progress progress;

    for (juce::int64 start = 0; start < length; start += job.blockSize)
    {
        // The last block may be shorter: 1000 samples in blocks of 512 give 512 and then 488. The
        // minimum is taken in 64 bits, since the remaining length may not fit an int. The block
        // size must be above 0 or the loop would not advance.
        const auto numSamples = static_cast<int> (std::min<juce::int64> (job.blockSize, length - start));
        input.setSize (numChannels, numSamples, false, false, true);

        source.read (input, start);
        instance.process (input, output);
        destination.write (output);

        inputPeak = std::max (inputPeak, input.getMagnitude (0, numSamples));
        outputPeak = std::max (outputPeak, output.getMagnitude (0, numSamples));
        progress.show (start, length);
    }

    destination.finish();

    return juce::String (static_cast<double> (length) / format.sampleRate, 2) + " s (" + juce::String (length)
           + " samples, " + (numChannels == 1 ? "mono" : "stereo") + ", "
           + juce::String (juce::roundToInt (format.sampleRate)) + " Hz), peak in " + toDecibels (inputPeak) + ", out "
           + toDecibels (outputPeak) + "\n";
}
