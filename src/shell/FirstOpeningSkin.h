#pragma once

#include <string>
#include <vector>

/** The skin images that an editor's first opening asks for, in the order it asks: the
    window, the mixer page at the default size (its composed background's parts in
    their place) and the About panel shown over a new instance's first window. The
    background decoding makes these first, so that an editor opened right after the
    instance's start finds them ready or being made. */
struct FirstOpeningSkin
{
    static std::vector<std::string> names();
};
