#include "model/RN3Class.h"

void RN3Class::loadObjectBank (int)
{
}

juce::String RN3Class::getValueText (int, int value)
{
    return juce::String (value);
}
