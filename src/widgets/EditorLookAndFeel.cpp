/*
 * Maps the default sans-serif font names to faces built from embedded font data, and installs the
 * editor's look-and-feel as JUCE's default for as long as any ScopedDefault lives. The faces are
 * loaded once per process into a singleton on first request, and getTypefaceForFont reads them
 * from there. Nested scopes share one instance through a function-local record, and its user count
 * decides which scope installs it and which restores the previous default.
 */
#include "widgets/EditorLookAndFeel.h"

#include "widgets/SkinData.h"

namespace
{
juce::Typeface::Ptr loadFace (const char* name)
{
    // A name with no embedded data gives a null face, which getSansTypeface passes on to its
    // callers.
    const auto blob = SkinData::find (name);
    if (blob.data == nullptr)
        return nullptr;
    return juce::Typeface::createSystemTypefaceFor (blob.data, blob.size);
}

struct SharedDefault
{
    std::unique_ptr<EditorLookAndFeel> lookAndFeel;
    juce::LookAndFeel* previous = nullptr;
    int users = 0;
};

SharedDefault& sharedDefault()
{
    static SharedDefault s;
    return s;
}
} // namespace

EditorLookAndFeel::EditorLookAndFeel()
{
    setColour (juce::TooltipWindow::backgroundColourId, juce::Colour (0xff1b2026));
    setColour (juce::TooltipWindow::textColourId, juce::Colour (0xffeeeeee));
    setColour (juce::TooltipWindow::outlineColourId, juce::Colour (0xff3a4048));
}

/** The two faces, released with JUCE's other shared objects at shutdown. */
class EmbeddedFaces : public juce::DeletedAtShutdown
{
public:
    EmbeddedFaces() : regular (loadFace ("fontSansRegular")), bold (loadFace ("fontSansBold")) {}
    ~EmbeddedFaces() override { clearSingletonInstance(); }

    juce::Typeface::Ptr regular, bold;

    JUCE_DECLARE_SINGLETON_SINGLETHREADED_MINIMAL (EmbeddedFaces)
};

JUCE_IMPLEMENT_SINGLETON (EmbeddedFaces)

juce::Typeface::Ptr EditorLookAndFeel::getSansTypeface (bool bold)
{
    auto* faces = EmbeddedFaces::getInstance();
    return bold ? faces->bold : faces->regular;
}

void EditorLookAndFeel::prepareFaces()
{
    juce::String printable;
    for (juce::juce_wchar c = 32; c < 127; ++c)
        printable += c;

    for (bool bold : { false, true })
        if (auto face = getSansTypeface (bold))
        {
            juce::Array<int> glyphs;
            juce::Array<float> offsets;
            // The glyph results are thrown away: the call is made only so the face loads the
            // outlines of the 95 characters from space to tilde now.
            face->getGlyphPositions (printable, glyphs, offsets);
        }
}

juce::Typeface::Ptr EditorLookAndFeel::getTypefaceForFont (const juce::Font& font)
{
    const auto& name = font.getTypefaceName();
    if (name == "Arial" || name == juce::Font::getDefaultSansSerifFontName())
        if (auto face = getSansTypeface (font.isBold()))
            return face;

    // Other names, and the default names when no face was loaded, resolve as LookAndFeel_V4
    // resolves them.
    return juce::LookAndFeel_V4::getTypefaceForFont (font);
}

EditorLookAndFeel::ScopedDefault::ScopedDefault()
{
    auto& s = sharedDefault();
    // Only the first of nested scopes installs the instance, and only the last, which brings users
    // back to zero, restores the previous default.
    if (s.users++ == 0)
    {
        s.previous = &juce::LookAndFeel::getDefaultLookAndFeel();
        s.lookAndFeel = std::make_unique<EditorLookAndFeel>();
        juce::LookAndFeel::setDefaultLookAndFeel (s.lookAndFeel.get());
        // Faces looked up before were cached under the old mapping.
        juce::Typeface::clearTypefaceCache();
    }
}

EditorLookAndFeel::ScopedDefault::~ScopedDefault()
{
    auto& s = sharedDefault();
    if (--s.users == 0)
    {
        // The previous default is restored before the instance is destroyed, so JUCE's default
        // never points at a deleted look-and-feel.
        juce::LookAndFeel::setDefaultLookAndFeel (s.previous);
        s.lookAndFeel.reset();
        s.previous = nullptr;
        juce::Typeface::clearTypefaceCache();
    }
}
