// The settings-file part of the controller state: loading and saving the settings
// list, and the latency block that the saved ports read.
#include "core/MidiCntrState.h"

#include "storage/FileMan.h"

namespace
{
constexpr int maxLatencyMs = 1000;
}

void MidiCntrState::setDefaultSettings()
{
    settings.setDefaults();
}

void MidiCntrState::loadSaveSettings (int mode)
{
    const auto file = getSettingsFile();
    const bool usable = file.getFullPathName().isNotEmpty() && ! file.isDirectory();

    if (! usable || ! file.existsAsFile())
    {
        // A save that finds the file gone writes what it holds; any other call starts
        // from the defaults and writes them at once.
        if (mode != 1)
            setDefaultSettings();

        if (usable)
            writeTextFile (file, encodeSettingsText (settings));

        return;
    }

    if (mode == 0)
    {
        const auto entries = decodeSettingsText (readTextFile (file));

        if (entries.size() <= 2)
        {
            setDefaultSettings();
            return;
        }

        settings.clear();
        for (int i = 0; i < juce::jmin (entries.size(), SettingsList::loadedSize); ++i)
            settings.add (entries[i]);

        while (settings.size() < SettingsList::loadedSize)
            settings.add ("0");
    }
    else if (mode == 1)
    {
        writeTextFile (file, encodeSettingsText (settings));
    }
}

void MidiCntrState::applySyncSettings()
{
    latencyModeFlag = 0;

    if (settings.getNumber (SettingsList::syncMarker) != SettingsList::syncMarkerValue)
    {
        settings.setEntry (SettingsList::syncMarker, juce::String (SettingsList::syncMarkerValue));
        for (int i = SettingsList::latencyFirst; i < SettingsList::latencyModeEntry; ++i)
            settings.setEntry (i, "0");
        settings.setEntry (SettingsList::latencyModeEntry, "402");
        settings.setEntry (SettingsList::latencyLast, "0");
    }

    // Index 0 serves 44100 Hz and unknown rates, then 48000, 88200, 96000, 176400,
    // 192000; the last entry is never selected. Values from the file are clamped so
    // that a damaged file cannot make a send wait for minutes or go back in time.
    latencyTable.clear();
    for (auto index : { 11, 12, 13, 14, 15, 16, 18 })
        latencyTable.add (juce::jlimit (0, maxLatencyMs, settings.getNumber (index)));

    const auto mode = settings.getNumber (SettingsList::latencyModeEntry);
    latencyMode = latencyModeFlag == 1 ? mode : 0;
}

void MidiCntrState::setLatency (int index, int ms)
{
    if (! juce::isPositiveAndBelow (index, LatencyTable::capacity))
        return;

    ms = juce::jlimit (0, maxLatencyMs, ms);
    latencyTable.set (index, ms);
    settings.setEntry (index < 6 ? SettingsList::latencyFirst + index : SettingsList::latencyLast, juce::String (ms));
}

void MidiCntrState::setBufferRange (int range)
{
    if (range < 400 || range > 403)
        return;

    settings.setEntry (SettingsList::latencyModeEntry, juce::String (range));
    if (latencyModeFlag == 1)
        latencyMode = range;
}
