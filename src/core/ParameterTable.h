#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <juce_core/juce_core.h>

/** Which plug-in module the code runs in. The VST2 module exposes the first 2314
    positions; the VST3 module adds pitch bend and the pressures up to 4394. */
enum class ModuleKind
{
    vst3,
    vst2
};

/** Every host-automatable value of the instrument with its constant facts: send mode,
    controller address, kind, channel, range, display kind and name. Built once by
    MidiCntrState and never resized; the values are atomic so that the audio, MIDI,
    host and message threads read and write them without a lock. */
class ParameterTable
{
public:
    static constexpr int columnSize = 5000;
    static constexpr int vst3Count = 4394;
    static constexpr int vst2Count = 2314;

    // Often used positions.
    static constexpr int multiNumber = 2304;
    static constexpr int playMode = 2305;
    static constexpr int pitchBendBase = 2314;
    static constexpr int channelPressureBase = 2330;
    static constexpr int polyPressureBase = 2346;

    static int channelBlock (int channel, int k) noexcept { return channel * 16 + k; }
    static int controller (int channel, int cc) noexcept  { return 256 + channel * 128 + cc; }

    explicit ParameterTable (ModuleKind module = ModuleKind::vst3);

    ModuleKind getModule() const noexcept { return module; }
    /** The number of positions the host sees: 4394 (VST3) or 2314 (VST2). */
    int size() const noexcept { return count; }
    bool contains (int position) const noexcept { return position >= 0 && position < count; }

    /** The raw value; 0 for a position past the value array. Any thread. */
    int getValue (int position) const noexcept
    {
        return contains (position) ? values[(size_t) position].load (std::memory_order_relaxed) : 0;
    }

    /** Stores a raw value; positions past the array are ignored. Any thread. */
    void setValue (int position, int value) noexcept
    {
        if (contains (position))
            values[(size_t) position].store (value, std::memory_order_relaxed);
    }

    /** (value - minimum) / (maximum - minimum) in single precision, limited to 0..1:
        what the host is shown of a value. */
    float getNormalised (int position) const noexcept;

    /** The value limited to the position's range. */
    int limitToRange (int position, int value) const noexcept;

    /** A value that an arrangement or a restored host state stores, limited to what the
        position holds: its range, and for the multi number (bank x 128 + number, more
        than its own range covers) 1 up to the largest ID that two 7-bit bytes carry. */
    int limitStoredValue (int position, int value) const noexcept;

    /** minimum + (maximum - minimum) * x rounded to nearest, halves to even. */
    int denormalise (int position, float x) const noexcept;

    /** Reverse normalisation of a raw value, unclamped. */
    float normalise (int position, int raw) const noexcept;

    // The constant columns, indexed by position (5000 entries each).
    int number[columnSize] {};
    int sendMode[columnSize] {};
    int address[columnSize] {};
    int kind[columnSize] {};
    uint8_t channel[columnSize] {};
    int minimum[columnSize] {};
    int maximum[columnSize] {};
    int displayKind[columnSize] {};
    /** Name number (kinds 15, 19) or controller name (kind 17). Controller names are
        replaced under MidiCntrState's lock; read them under it from other threads. */
    juce::String name[columnSize];

private:
    void buildChannelBlocks();
    void buildControllers();
    void buildMultiBlock();
    void buildWheelsAndPressures();

    ModuleKind module;
    int count;
    std::unique_ptr<std::atomic<int>[]> values;
};
