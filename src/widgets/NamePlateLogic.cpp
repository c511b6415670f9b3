#include "widgets/NamePlateLogic.h"

#include "widgets/ControlEvent.h"

namespace NamePlateLogic
{
NameLines splitProgramName (const juce::String& name)
{
    const auto n = name.length();
    const auto firstBlank = name.indexOfChar (' ');
    if (n <= 9 || firstBlank < 0)
        return { name, {} };

    auto at = firstBlank;
    if (firstBlank <= 4)
    {
        const auto next = name.indexOfChar (firstBlank + 1, ' ');
        if (next >= 0)
            at = next;
    }
    // The second line ends before the last character; a split at the very end leaves it empty.
    return { name.substring (0, at), name.substring (at + 1, juce::jmax (at + 1, n - 1)) };
}

int64_t clickEvent (int channel) noexcept
{
    return ControlEvent::pack (12, 0, 11, channel & 15, 0);
}
} // namespace NamePlateLogic
