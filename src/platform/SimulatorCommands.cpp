/*
 * Parses one line of text from the test host into changes to a SimulatedObjectBank. The line is
 * split on blanks and tabs, numbers are read by readValue, and a recognised command is applied
 * directly to the bank. objectData and objectName make the contents for "objects".
 */
#include "platform/SimulatorCommands.h"

#include <string>

namespace
{
bool readValue (const juce::String& token, int& value)
{
    // At most five digits, so getIntValue cannot overflow: "16384" fails and "00042" gives 42.
    if (token.isEmpty() || ! token.containsOnly ("0123456789") || token.length() > 5)
        return false;
    value = token.getIntValue();
    return value <= SimulatorCommands::maxValue;
}
} // namespace

SimulatedObjectBank::Bytes SimulatorCommands::objectData (int id)
{
    // A different size and pattern per ID, so a mix-up of two objects shows.
    SimulatedObjectBank::Bytes data ((size_t) (400 + (id % 10) * 100));
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = (juce::uint8) ((int) i * 7 + id);
    return data;
}

juce::String SimulatorCommands::objectName (int id)
{
    return "Received " + juce::String (id);
}

bool SimulatorCommands::apply (SimulatedObjectBank& bank, std::string_view command)
{
    // The text comes from another program: only plain words are read.
    for (const char c : command)
        if (c != '\t' && (c < 0x20 || c > 0x7E))
            return false;

    juce::StringArray words;
    words.addTokens (juce::String (std::string (command)), " \t", {});
    words.removeEmptyStrings();

    if (words.size() == 1 && words[0] == "reset")
    {
        bank.clear();
        return true;
    }

    int type = 0, first = 0, last = 0;
    // "objects 138 5 5" makes one object; a range can cover all 16384 IDs.
    if (words.size() == 4 && words[0] == "objects" && readValue (words[1], type)
        && readValue (words[2], first) && readValue (words[3], last) && first <= last)
    {
        for (int id = first; id <= last; ++id)
        {
            const auto name = objectName (id);
            bank.setObject (type, id, SimulatedObjectBank::Bytes (name.toRawUTF8(), name.toRawUTF8() + name.length()),
                            objectData (id));
        }
        return true;
    }

    if (words.size() == 3 && words[0] == "nack" && readValue (words[1], type) && readValue (words[2], first))
    {
        // Returns true even when no such object existed.
        bank.removeObject (type, first);
        return true;
    }

    return false;
}
