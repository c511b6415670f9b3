#include "support/LegibilityCheck.h"

#include <cxxabi.h>
#include <map>

namespace
{
// A pixel the glyph coloured: it changed by at least this much in a channel and is
// mostly opaque afterwards.
constexpr int inkChange = 40;
constexpr int inkAlpha = 128;
// Later painting that changes an ink pixel by less than this only tints it (a shade).
constexpr int coverChange = 80;
// A glyph counts as hidden when more than this share of its ink is gone.
constexpr float hiddenShare = 0.3f;
constexpr int tolerance = 8;

int channelDifference (juce::PixelARGB a, juce::PixelARGB b)
{
    return juce::jmax (std::abs ((int) a.getAlpha() - (int) b.getAlpha()), std::abs ((int) a.getRed() - (int) b.getRed()),
                       std::abs ((int) a.getGreen() - (int) b.getGreen()), std::abs ((int) a.getBlue() - (int) b.getBlue()));
}

/** Whether a pixel of the whole picture can be the glyph's pixel laid over some
    background: each premultiplied channel lies between the glyph's own and what the
    rest of its alpha lets through. */
bool showsGlyphPixel (juce::PixelARGB glyph, juce::PixelARGB seen)
{
    const int room = 255 - (int) glyph.getAlpha();
    auto within = [room] (int g, int s) { return s >= g - tolerance && s <= g + room + tolerance; };
    return within (glyph.getRed(), seen.getRed()) && within (glyph.getGreen(), seen.getGreen())
           && within (glyph.getBlue(), seen.getBlue()) && (int) seen.getAlpha() >= (int) glyph.getAlpha() - tolerance;
}

/** The software renderer, noting each glyph's box and the pixels it coloured. */
class GlyphRecorder : public juce::LowLevelGraphicsSoftwareRenderer
{
public:
    explicit GlyphRecorder (juce::Image& target)
        : juce::LowLevelGraphicsSoftwareRenderer (target), image (target), pixels (target, juce::Image::BitmapData::readOnly)
    {
    }

    void drawGlyph (int glyphNumber, const juce::AffineTransform& t) override
    {
        const auto& font = getFont();
        juce::Path outline;
        if (auto typeface = font.getTypefacePtr())
            typeface->getOutlineForGlyph (glyphNumber, outline);
        const auto h = font.getHeight();
        const auto toDevice = stack->transform.getTransformWith (
            juce::AffineTransform::scale (h * font.getHorizontalScale(), h).followedBy (t));
        const auto box = outline.isEmpty() ? juce::Rectangle<int>()
                                           : outline.getBoundsTransformed (toDevice).getSmallestIntegerContainer();

        const auto area = box.expanded (1).getIntersection (image.getBounds());
        std::vector<juce::PixelARGB> before;
        before.reserve ((size_t) area.getWidth() * (size_t) area.getHeight());
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x)
                before.push_back (pixel (x, y));

        juce::LowLevelGraphicsSoftwareRenderer::drawGlyph (glyphNumber, t);

        if (box.isEmpty())
            return;

        LegibilityCheck::Glyph glyph;
        glyph.box = box;
        // One unit of the outline is the font's height.
        glyph.height = juce::Point<float> (0.0f, 0.0f).getDistanceFrom (juce::Point<float> (0.0f, 1.0f).transformedBy (toDevice)
                                                                        - juce::Point<float> (0.0f, 0.0f).transformedBy (toDevice));
        glyph.overChildren = overChildren;
        size_t i = 0;
        for (int y = area.getY(); y < area.getBottom(); ++y)
            for (int x = area.getX(); x < area.getRight(); ++x, ++i)
            {
                const auto after = pixel (x, y);
                if (channelDifference (after, before[i]) >= inkChange && after.getAlpha() >= inkAlpha)
                {
                    glyph.ink.push_back ({ x, y });
                    glyph.colours.push_back (after);
                }
            }

        // Earlier text this glyph lands on; a glyph drawn again a pixel or two away is a
        // shadow or an emboss, not other text.
        for (size_t g = 0; g < glyphs.size(); ++g)
        {
            auto& earlier = glyphs[g];
            if (! earlier.box.intersects (area))
                continue;
            if (numbers[g] == glyphNumber && std::abs (earlier.box.getX() - box.getX()) <= 2
                && std::abs (earlier.box.getY() - box.getY()) <= 2)
                continue;
            int hit = 0;
            for (size_t k = 0; k < earlier.ink.size(); ++k)
                if (area.contains (earlier.ink[k]) && channelDifference (pixel (earlier.ink[k].x, earlier.ink[k].y), earlier.colours[k]) >= coverChange)
                    ++hit;
            coveredByText[g] += hit;
        }

        glyphs.push_back (std::move (glyph));
        numbers.push_back (glyphNumber);
        coveredByText.push_back (0);
    }

    /** A pixel of the target as the renderer has left it so far (a software image: the
        data is read in place). */
    juce::PixelARGB pixel (int x, int y) const
    {
        return *reinterpret_cast<const juce::PixelARGB*> (pixels.getPixelPointer (x, y));
    }

    juce::Image& image;
    const juce::Image::BitmapData pixels;
    bool overChildren = false;
    std::vector<LegibilityCheck::Glyph> glyphs;
    std::vector<int> numbers, coveredByText;
};
} // namespace

LegibilityCheck::LegibilityCheck (juce::Component& r) : root (r)
{
}

juce::String LegibilityCheck::nameOf (const juce::Component& c)
{
    int status = 0;
    const auto* mangled = typeid (c).name();
    char* plain = abi::__cxa_demangle (mangled, nullptr, nullptr, &status);
    juce::String name (status == 0 && plain != nullptr ? plain : mangled);
    std::free (plain);
    if (c.getName().isNotEmpty())
        name << " \"" << c.getName() << "\"";
    return name;
}

juce::String LegibilityCheck::pathOf (const juce::Component& c, const juce::Component* top)
{
    juce::StringArray names;
    for (auto* p = &c; p != nullptr && p != top; p = p->getParentComponent())
        names.insert (0, nameOf (*p));
    return names.joinIntoString (" > ");
}

std::vector<LegibilityCheck::Glyph> LegibilityCheck::recordGlyphs (juce::Component& c)
{
    if (c.getWidth() <= 0 || c.getHeight() <= 0)
        return {};

    juce::Image image (juce::Image::ARGB, c.getWidth(), c.getHeight(), true);
    GlyphRecorder recorder (image);
    {
        juce::Graphics g (recorder);
        c.paint (g);
        recorder.overChildren = true;
        c.paintOverChildren (g);
    }

    auto glyphs = std::move (recorder.glyphs);
    for (size_t g = 0; g < glyphs.size(); ++g)
    {
        auto& glyph = glyphs[g];
        int changed = 0;
        for (size_t k = 0; k < glyph.ink.size(); ++k)
        {
            const auto last = recorder.pixel (glyph.ink[k].x, glyph.ink[k].y);
            if (channelDifference (last, glyph.colours[k]) >= coverChange)
                ++changed;
            // The tree's picture is to show what the component's painting ended with.
            glyph.colours[k] = last;
        }
        // What later text did is told apart from other painting.
        glyph.overText = recorder.coveredByText[g];
        glyph.overpainted = juce::jmax (0, changed - glyph.overText);
    }

    return glyphs;
}

bool LegibilityCheck::isShowing (const juce::Component& c) const
{
    for (auto* p = &c; p != nullptr && p != &root; p = p->getParentComponent())
        if (! p->isVisible())
            return false;
    return ! root.getLocalArea (&c, c.getLocalBounds()).getIntersection (root.getLocalBounds()).isEmpty();
}

juce::StringArray LegibilityCheck::run()
{
    juce::StringArray findings;
    checkPlaces (root, findings);

    // An opaque root's snapshot comes without alpha; the pixels are read as ARGB.
    const auto picture = root.createComponentSnapshot (root.getLocalBounds(), true, 1.0f).convertedToFormat (juce::Image::ARGB);
    std::function<void (juce::Component&)> walk = [&] (juce::Component& c) {
        if (&c != &root && ! isShowing (c))
            return;
        checkText (c, picture, findings);
        for (auto* child : c.getChildren())
            walk (*child);
    };
    walk (root);
    return findings;
}

void LegibilityCheck::checkPlaces (juce::Component& parent, juce::StringArray& findings)
{
    // A viewport's content is larger than the viewport on purpose: it scrolls.
    if (dynamic_cast<juce::Viewport*> (&parent) != nullptr)
        return;

    for (auto* child : parent.getChildren())
    {
        if (! child->isVisible() || child->getBounds().isEmpty())
            continue;

        if (! parent.getLocalBounds().contains (child->getBounds()))
        {
            const auto allowed = std::any_of (allowedOutside.begin(), allowedOutside.end(),
                                              [child] (const AllowedOutside& a) { return a.child (*child); });
            if (! allowed)
                findings.add (pathOf (*child, &root) + " at " + child->getBounds().toString() + " lies outside its parent ("
                              + juce::String (parent.getWidth()) + " x " + juce::String (parent.getHeight()) + ")");
        }
        checkPlaces (*child, findings);
    }
}

namespace
{
/** Whether a component (with its children) puts any paint on one of its pixels: one that
    paints nothing there (a transparent layer that only takes input) covers nothing. */
bool paintsAt (const juce::Component& c, juce::Point<int> local)
{
    const auto pixel = const_cast<juce::Component&> (c).createComponentSnapshot ({ local.x, local.y, 1, 1 }, true, 1.0f);
    return pixel.getPixelAt (0, 0).getAlpha() != 0;
}

} // namespace

const juce::Component* LegibilityCheck::findCover (const juce::Component& c, juce::Point<int> p, bool overChildren,
                                                   juce::String& how) const
{
    std::vector<const juce::Component*> chain;
    for (auto* a = &c; a != nullptr; a = a->getParentComponent())
    {
        chain.insert (chain.begin(), a);
        if (a == &root)
            break;
    }

    // An ancestor whose edge the pixel lies beyond: the innermost one.
    if (! root.getLocalBounds().contains (p))
    {
        how = "cut at the edge of";
        return &root;
    }
    for (auto it = chain.rbegin() + 1; it != chain.rend(); ++it)
        if (! root.getLocalArea (*it, (*it)->getLocalBounds()).contains (p))
        {
            how = "cut at the edge of";
            return *it;
        }

    // The topmost later sibling, outermost level first: it is painted last.
    how = "covered by";
    for (size_t level = 0; level + 1 < chain.size(); ++level)
    {
        const auto* parent = chain[level];
        const auto index = parent->getIndexOfChildComponent (chain[level + 1]);
        for (int i = parent->getNumChildComponents(); --i > index;)
        {
            const auto* sibling = parent->getChildComponent (i);
            if (sibling->isVisible() && root.getLocalArea (sibling, sibling->getLocalBounds()).contains (p)
                && paintsAt (*sibling, sibling->getLocalPoint (&root, p)))
                return sibling;
        }
    }

    if (! overChildren)
        for (int i = c.getNumChildComponents(); --i >= 0;)
        {
            const auto* child = c.getChildComponent (i);
            if (child->isVisible() && root.getLocalArea (child, child->getLocalBounds()).contains (p))
                return child;
        }

    how = "hidden by something transparent over";
    return &c;
}

void LegibilityCheck::checkText (juce::Component& c, const juce::Image& picture, juce::StringArray& findings)
{
    const auto glyphs = recordGlyphs (c);
    if (glyphs.empty())
        return;

    // Findings of one component, by what hides its text.
    std::map<std::pair<const juce::Component*, juce::String>, int> hidden;
    const juce::Image::BitmapData seen (picture, juce::Image::BitmapData::readOnly);

    for (const auto& glyph : glyphs)
    {
        const auto inkCount = (int) glyph.ink.size();
        if (inkCount == 0)
            continue;
        // A glyph of one or two pixels is too little to tell what hides it; a text whose
        // glyphs are such specks is still too small to read where it shows.
        const auto speck = inkCount < 3;
        const auto limit = (int) ((float) inkCount * hiddenShare);

        if (! speck)
        {
            if (! c.getLocalBounds().contains (glyph.box.reduced (1)))
            {
                ++hidden[{ &c, "cut at its own edge" }];
                continue;
            }
            if (glyph.overText > limit)
            {
                ++hidden[{ &c, "under other text of its own" }];
                continue;
            }
            if (glyph.overpainted > limit)
            {
                ++hidden[{ &c, "painted over by its own painting" }];
                continue;
            }
        }

        int gone = 0;
        juce::Point<int> firstGone;
        for (size_t k = 0; k < glyph.ink.size(); ++k)
        {
            const auto p = root.getLocalPoint (&c, glyph.ink[k]);
            const auto shows = juce::isPositiveAndBelow (p.x, picture.getWidth()) && juce::isPositiveAndBelow (p.y, picture.getHeight())
                               && showsGlyphPixel (glyph.colours[k], *reinterpret_cast<const juce::PixelARGB*> (seen.getPixelPointer (p.x, p.y)));
            if (! shows && gone++ == 0)
                firstGone = p;
        }
        if (gone <= limit)
        {
            if (glyph.height < (float) minimumTextHeight)
                ++hidden[{ &c, "too small to read (below " + juce::String (minimumTextHeight) + " px)" }];
            continue;
        }
        if (speck)
            continue;

        juce::String how;
        const auto* cover = findCover (c, firstGone, glyph.overChildren, how);
        ++hidden[{ cover, how }];
    }

    for (const auto& [key, count] : hidden)
    {
        const auto* cover = key.first;
        const auto allowed = std::any_of (allowedCovers.begin(), allowedCovers.end(), [&] (const AllowedCover& a) {
            return a.lower (c) && a.upper (*cover);
        });
        if (allowed)
            continue;
        juce::String line;
        line << "text of " << pathOf (c, &root) << " at " << root.getLocalArea (&c, c.getLocalBounds()).toString() << ": "
             << count << " of " << (int) glyphs.size() << " glyphs " << key.second;
        if (cover != &c)
            line << " " << (cover == &root ? nameOf (root) : pathOf (*cover, &root));
        findings.add (line);
    }
}
