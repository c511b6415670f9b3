/*
 * Checks the embedded skin against the generator's manifest, read from
 * tools/skingen/skin_manifest.txt. Each entry names an image, its size and, for images held in
 * pieces, the piece size. The tests check that whole images decode at that size to their PNG's
 * exact pixels, that a piece is stored as PNG and that the pieces tile the image, that no image is
 * one flat colour, and that background decoding covers every whole image. Name lookup, sharing and
 * the Arial font mapping are checked separately.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>

#include "support/FreshSkin.h"
#include "widgets/EditorLookAndFeel.h"
#include "widgets/SkinData.h"
#include "widgets/SkinImage.h"
#include "widgets/SkinPixels.h"

namespace
{
struct ManifestEntry
{
    juce::String name;
    int width = 0, height = 0;
    int cellWidth = 0, cellHeight = 0; // held in pieces of this size when not 0
};

juce::Array<ManifestEntry> readManifest()
{
    // The source tree comes from VOXLET_TEST_SOURCE_DIR, or else from three folders above this
    // file, so the manifest is found when the tests run outside the tree.
    auto root = juce::File (juce::SystemStats::getEnvironmentVariable ("VOXLET_TEST_SOURCE_DIR", {}));
    if (! root.isDirectory())
        root = juce::File (__FILE__).getParentDirectory().getParentDirectory().getParentDirectory();

    juce::StringArray lines;
    lines.addLines (root.getChildFile ("tools/skingen/skin_manifest.txt").loadFileAsString());

    juce::Array<ManifestEntry> entries;
    for (auto line : lines)
    {
        // Text after # is a comment, and lines left blank are skipped.
        line = line.upToFirstOccurrenceOf ("#", false, false).trim();
        if (line.isEmpty())
            continue;
        juce::StringArray f;
        f.addTokens (line, " \t", {});
        f.removeEmptyStrings();
        // A line reads name, width, height and, optionally, cells with the piece width and height;
        // a missing token reads as an empty string and so gives 0.
        const bool inCells = f[3] == "cells";
        entries.add ({ f[0], f[1].getIntValue(), f[2].getIntValue(), inCells ? f[4].getIntValue() : 0, inCells ? f[5].getIntValue() : 0 });
    }
    return entries;
}
} // namespace

TEST (SkinManifest, EveryImageIsEmbeddedAndDecodesAtItsSize)
{
    const auto entries = readManifest();
    ASSERT_FALSE (entries.isEmpty());

    for (const auto& e : entries)
    {
        SCOPED_TRACE (e.name.toStdString());
        if (e.cellWidth > 0)
        {
            // Pieces cover the image: full ones, and what is left in the last column and row.
            EXPECT_FALSE (SkinImage::get (e.name.toRawUTF8()).isValid());
            // With a width of 120 and pieces 50 wide, columns start at 0, 50 and 100, and the last
            // one is 20 wide.
            for (int x = 0, column = 0; x < e.width; x += e.cellWidth, ++column)
                for (int y = 0, row = 0; y < e.height; y += e.cellHeight, ++row)
                {
                    const auto piece = SkinImage::getPiece (e.name.toRawUTF8(), column, row);
                    ASSERT_TRUE (piece.isValid()) << column << ", " << row;
                    EXPECT_EQ (piece.getWidth(), juce::jmin (e.cellWidth, e.width - x));
                    EXPECT_EQ (piece.getHeight(), juce::jmin (e.cellHeight, e.height - y));
                }
            // The column just past the last, (120 + 49) / 50 = 3 in that example, must not exist.
            EXPECT_FALSE (SkinImage::getPiece (e.name.toRawUTF8(), (e.width + e.cellWidth - 1) / e.cellWidth, 0).isValid());
            continue;
        }

        const auto image = SkinImage::get (e.name.toRawUTF8());
        ASSERT_TRUE (image.isValid());
        EXPECT_EQ (image.getWidth(), e.width);
        EXPECT_EQ (image.getHeight(), e.height);
    }
}

// The PNG of every image, as the skin generator wrote it beside the embedded data, is
// what the plug-in decoded before: a whole image, embedded as zstd-packed pixels, must
// give its PNG's pixels exactly; the pieces stay PNG.
TEST (SkinManifest, EveryWholeImageIsPackedAndDecodesToThePixelsOfItsPng)
{
    const juce::File pngFolder (VOXLET_SKIN_PNG_DIR);
    ASSERT_TRUE (pngFolder.isDirectory()) << VOXLET_SKIN_PNG_DIR;

    for (const auto& e : readManifest())
    {
        SCOPED_TRACE (e.name.toStdString());
        if (e.cellWidth > 0)
        {
            const auto piece = SkinData::find ((e.name + ".0.0").toRawUTF8());
            // At least eight bytes, the length of the PNG signature whose first four bytes are
            // compared.
            ASSERT_GE (piece.size, 8u);
            EXPECT_EQ (std::memcmp (piece.data, "\x89PNG", 4), 0);
            continue;
        }

        const auto blob = SkinData::find (e.name.toRawUTF8());
        EXPECT_TRUE (SkinPixels::isEncoded (blob.data, blob.size));

        const auto png = juce::ImageFileFormat::loadFrom (pngFolder.getChildFile (e.name + ".png"));
        const auto image = SkinImage::get (e.name.toRawUTF8());
        ASSERT_TRUE (png.isValid());
        ASSERT_TRUE (image.isValid());
        // Format and bounds are checked first, so the row comparison below reads the same number
        // of bytes from each image.
        ASSERT_EQ (image.getFormat(), png.getFormat());
        ASSERT_EQ (image.getBounds(), png.getBounds());

        const juce::Image::BitmapData expected (png, juce::Image::BitmapData::readOnly);
        const juce::Image::BitmapData actual (image, juce::Image::BitmapData::readOnly);
        // Rows are compared as raw bytes, width times pixel stride, so any padding at line ends is
        // left out.
        for (int y = 0; y < png.getHeight(); ++y)
            ASSERT_EQ (std::memcmp (expected.getLinePointer (y), actual.getLinePointer (y), (size_t) (png.getWidth() * expected.pixelStride)), 0)
                << "row " << y;
    }
}

TEST (SkinManifest, NoImageIsASingleColour)
{
    for (const auto& e : readManifest())
    {
        // Pieced images are judged by their piece at column 1, row 1.
        const auto image = e.cellWidth > 0 ? SkinImage::getPiece (e.name.toRawUTF8(), 1, 1) : SkinImage::get (e.name.toRawUTF8());
        const juce::Image::BitmapData data (image, juce::Image::BitmapData::readOnly);
        const auto first = data.getPixelColour (0, 0);
        bool varied = false;
        // Samples about 200,000 pixels at most: a 1000 x 1000 image is stepped by 5.
        const auto step = juce::jmax (1, image.getWidth() * image.getHeight() / 200000);
        for (int i = 0; i < image.getWidth() * image.getHeight() && ! varied; i += step)
            varied = data.getPixelColour (i % image.getWidth(), i / image.getWidth()) != first;
        EXPECT_TRUE (varied) << e.name;
    }
}

TEST (SkinManifest, ImagesAreDecodedOnceAndShared)
{
    const auto a = SkinImage::get ("knobStrip");
    const auto b = SkinImage::get ("knobStrip");
    // Both calls must hand back the same pixel buffer, not two decodes.
    EXPECT_EQ (a.getPixelData(), b.getPixelData());
}

TEST (SkinManifest, BackgroundDecodingPreparesAndDecodesEveryWholeImage)
{
    const FreshSkin fresh;
    const auto entries = readManifest();
    // Held in a shared pointer that the lambda copies, so the flag stays alive for the decoding
    // thread whatever the order of teardown.
    auto prepared = std::make_shared<std::atomic<bool>>();
    const auto decoding = SkinImage::decodeInBackground ({}, [prepared] (const SkinImage::ShouldStop&) { *prepared = true; });

    auto done = [&]
    {
        for (const auto& e : entries)
            if (e.cellWidth == 0 && ! SkinImage::isDecoded (e.name.toRawUTF8()))
                return false;
        return prepared->load();
    };
    // Polls every 20 ms for up to a minute, until all whole images are decoded and the preparation
    // has run.
    for (int waited = 0; ! done() && waited < 60000; waited += 20)
        juce::Thread::sleep (20);

    EXPECT_TRUE (done());
    // The background thread leaves pieces and the embedded fonts undecoded.
    EXPECT_FALSE (SkinImage::isDecoded ("lcdPictureSheet.0.0")) << "pieces are decoded where drawn";
    EXPECT_FALSE (SkinImage::isDecoded ("fontSansRegular"));
}

TEST (SkinManifest, UnknownNamesGiveAnInvalidImage)
{
    EXPECT_FALSE (SkinImage::get ("noSuchImage").isValid());
    // A null name is refused like an unknown one.
    EXPECT_FALSE (SkinImage::get (nullptr).isValid());
}

TEST (SkinManifest, ArialMapsToTheEmbeddedFacesWhileTheEditorLookIsDefault)
{
    ASSERT_NE (SkinData::find ("fontSansRegular").data, nullptr);
    ASSERT_NE (SkinData::find ("fontSansBold").data, nullptr);

    // While this scope holds the editor look as default, plain and bold Arial must resolve to the
    // embedded regular and bold sans faces.
    const EditorLookAndFeel::ScopedDefault scope;
    const juce::Font plain ("Arial", 12.0f, juce::Font::plain);
    const juce::Font bold ("Arial", 12.0f, juce::Font::bold);
    EXPECT_EQ (plain.getTypefacePtr().get(), EditorLookAndFeel::getSansTypeface (false).get());
    EXPECT_EQ (bold.getTypefacePtr().get(), EditorLookAndFeel::getSansTypeface (true).get());
}
