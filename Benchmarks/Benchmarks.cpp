/*
 * Times a preamp processor against a reference and against a floor made of an oversampler and
 * three maths calls. main registers one benchmark for each pair of subject and workload, under the
 * name subject/workload. Each one prepares its subject first, then hands measure a function that
 * processes a block in place. The custom reporter stores the mean CPU times under those names, and
 * main turns them into two ratios once the run is over.
 */
#include "Support/Hosting.h"
#include "Support/ReferencePreamp.h"
#include "Support/Signals.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace
{
constexpr double rateHz = 48000.0;

struct Workload
{
    const char* name;
    // The block size has to divide the 16384 samples of the test signal, since measure copies
    // whole blocks only: 512 gives 32 blocks, 32 gives 512. With a remainder, the last copy would
    // read past the end.
    int numChannels, blockSize;
    Settings settings;
};

// The first is the one that the ratios are taken from.
constexpr std::array<Workload, 4> workloads { { { "stereo", 2, 512, { 1, 2 } },
                                                { "mono", 1, 512, { 1, 2 } },
                                                { "blocks-of-32", 2, 32, { 1, 2 } },
                                                { "preamp-off", 2, 512, { 0, 2 } } } };

/** A note with two overtones over a little hiss, about 6 dB below full scale. The maths library branches on its
    argument, so its speed depends on the signal: silence would flatter it and white noise would be unfair to it.
*/
Audio programme (int numChannels)
{
    auto audio = noise (numChannels, 16384, 0.01f);
    const auto note =
        makeAudio (1, audio.getNumSamples(),
                   [] (int i) {
                       return 0.3 * sine (220, rateHz, i) + 0.2 * sine (440, rateHz, i) + 0.1 * sine (1100, rateHz, i);
                   });

    // The note is made once, in mono, and added to the noise of each channel.
    for (int channel = 0; channel < numChannels; ++channel)
        audio.addFrom (channel, 0, note, 0, 0, note.getNumSamples());

    return audio;
}

/** Times the same length of audio for every workload, so that all rows compare. */
template <typename Process>
void measure (benchmark::State& state, const Workload& workload, Process&& process)
{
    const auto source = programme (workload.numChannels);
    Audio block (workload.numChannels, workload.blockSize);

    // The timer runs only within this loop, so building the signal, and whatever a caller prepares
    // before measure, stays out of the result.
    for ([[maybe_unused]] auto iteration : state)
    {
        // One iteration covers all 16384 samples, about a third of a second at 48 kHz, whatever
        // the block size.
        for (int start = 0; start < source.getNumSamples(); start += workload.blockSize)
        {
            // The block is processed in place, so it needs fresh input each time, or the next pass
            // would be fed earlier output. The copy is timed as well, for every subject alike.
            for (int channel = 0; channel < workload.numChannels; ++channel)
                block.copyFrom (channel, 0, source, channel, start, workload.blockSize);

            process (block);
            // Makes the compiler assume that memory is read here, so that it keeps the writes to a
            // block whose contents nothing uses.
            benchmark::ClobberMemory();
        }
    }
}

void timeProcessor (benchmark::State& state, const Workload& workload)
{
    PreampAudioProcessor processor;
    juce::MidiBuffer midi;
    apply (processor, workload.settings);
    prepare (processor, rateHz, workload.numChannels);
    measure (state, workload, [&] (Audio& block) { processor.processBlock (block, midi); });
}

void timeReference (benchmark::State& state, const Workload& workload)
{
    // Unlike the processor, which gets its settings once before it is prepared, the reference is
    // given them with every block.
    ReferencePreamp reference;
    reference.prepare (rateHz);
    measure (state, workload, [&] (Audio& block) { reference.process (block, workload.settings); });
}

/** What no version with the same sound can do without: the oversampler and the saturator's three library calls. */
void timeFloor (benchmark::State& state, const Workload& workload)
{
    // The second argument is an exponent: 2 to the power of 2 is 4 times the rate, so a block of
    // 512 samples becomes 2048. The first fixes the channels at two.
    juce::dsp::Oversampling<float> oversampler (2, 2, juce::dsp::Oversampling<float>::filterHalfBandPolyphaseIIR);
    // Reserves the buffers for the largest block to come, counted before oversampling, and has to
    // precede processSamplesUp.
    oversampler.initProcessing (static_cast<size_t> (workload.blockSize));

    const auto process = [&] (Audio& audio)
    {
        // Only refers to the samples of audio, so that processSamplesDown writes its result
        // straight back into the caller's buffer.
        juce::dsp::AudioBlock<float> block (audio);
        // This block lies in the oversampler's own memory. The loop changes it there, which is
        // where processSamplesDown picks it up.
        const auto oversampled = oversampler.processSamplesUp (block);

        for (size_t channel = 0; channel < block.getNumChannels(); ++channel)
        {
            auto* const samples = oversampled.getChannelPointer (channel);

            for (size_t i = 0; i < oversampled.getNumSamples(); ++i)
            {
                const auto u = 1.9f * samples[i];
                samples[i] = std::pow (u, 5.0f) + std::pow (u, 3.0f) + std::tanh (u * 0.6f);
            }
        }

        oversampler.processSamplesDown (block);
    };

    measure (state, workload, process);
}

/** Shows and keeps only the mean of each benchmark's repetitions. */
class MeanReporter final : public benchmark::ConsoleReporter
{
public:
    MeanReporter() : ConsoleReporter (OO_None) {}

    void ReportRuns (const std::vector<Run>& runs) override
    {
        for (const auto& run : runs)
        {
            // The library computes a mean only from two or more repetitions. With a single one
            // nothing passes this test, so no row and no ratio is printed.
            if (run.aggregate_name == "mean")
            {
                means[run.run_name.function_name] = run.GetAdjustedCPUTime();
                ConsoleReporter::ReportRuns ({ run });
            }
        }
    }

    // Prints nothing if either mean is missing, for instance because a filter on the command line
    // left that benchmark out. Means of 3 ms and 1.5 ms print 2.00.
    void printRatio (const char* label, const std::string& dividend, const std::string& divisor) const
    {
        if (means.count (dividend) > 0 && means.count (divisor) > 0)
            std::printf ("%s: %.2f\n", label, means.at (dividend) / means.at (divisor));
    }

private:
    std::map<std::string, double> means;
};

// The name made here, such as processor/stereo, is also the key under which main asks for a mean,
// so the two have to change together.
void add (const std::string& subject, void (*function) (benchmark::State&, const Workload&), const Workload& workload)
{
    benchmark::RegisterBenchmark ((subject + '/' + workload.name).c_str(), function, workload)
        ->Unit (benchmark::kMillisecond);
}
} // namespace

int main (int argc, char** argv)
{
    // Has to outlive the processors, which are created and destroyed while the benchmarks run.
    const juce::ScopedJuceInitialiser_GUI juceRuntime;
    benchmark::Initialize (&argc, argv);

    for (const auto& workload : workloads)
    {
        add ("processor", timeProcessor, workload);
        add ("reference", timeReference, workload);
    }

    // One workload is enough, as only floor/stereo enters a ratio, and the oversampler there is
    // built for two channels.
    add ("floor", timeFloor, workloads.front());

    MeanReporter reporter;
    benchmark::RunSpecifiedBenchmarks (&reporter);
    benchmark::Shutdown();

    // Above 1, the processor is faster than the reference.
    reporter.printRatio ("speed-up", "reference/stereo", "processor/stereo");
    reporter.printRatio ("over floor", "processor/stereo", "floor/stereo");
}
