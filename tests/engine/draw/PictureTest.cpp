/*
 * Checks the pixels that reach a saved picture, and the errors that faulty art gives. Most tests
 * write art into a temporary folder, mount it, draw a screen in an offscreen window, save the shot
 * there and load it again to read single pixels. The art has to be written before the mount and
 * the tree built before the shot is saved. Colours are compared with a small tolerance instead of
 * exactly.
 */
#include "engine/draw/Bitmap.h"
#include "engine/draw/Image.h"
#include "engine/draw/Window.h"
#include "platform/Content.h"
#include "platform/Errors.h"
#include "support/EngineTest.h"

#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

class PictureTest : public EngineTest
{
protected:
    PictureTest() { std::filesystem::create_directories(folder + "/art/Broken"); }
    ~PictureTest() override { std::filesystem::remove_all(folder); }

    // The process id keeps test processes that run side by side out of each other's folders, which
    // the destructor deletes whole. The initialiser runs before the constructor's body, so the
    // path is ready when the directories are made.
    const std::string folder = fmt::format("{}bistro-picture-{}", testing::TempDir(), getpid());
};

TEST_F(PictureTest, GraphicsPutTheRightColoursInTheRightPlaces)
{
    // Each point is chosen to tell right from wrong. A fill of 0.3 on a width of 100 covers -50 to
    // -20, so -30 is white and -10 is not. The mirrored flag shows its other colour at the same
    // point, and the clip ends at 50, so the turned image must not show at 60.
    const struct
    {
        const char* markup;
        Vec2 at;
        const char* color;
    } cases[] = {
        {R"(<Image sprite="Sample/Square"/>)", {0, 90}, "#fff"},
        {R"(<Image sprite="Sample/Square"/>)", {0, -10}, "#000"},
        {R"(<Image size="100"/>)", {}, "#000"},
        {R"(<Opacity alpha="0.5"><Image size="100" color="#f00"/></Opacity>)", {}, "#800000"},
        {R"(<Image sprite="Sample/Flag" size="100"/>)", {25, 25}, "#f00"},
        {R"(<Image sprite="Sample/Flag" size="100" scale="-1,1"/>)", {25, 25}, "#00f"},
        {R"(<Image sprite="Sample/Flag" size="400" mode="Tiled"/>)", {-125, -125}, "#f00"},
        {R"(<Image sprite="Sample/Fade" size="100"/>)", {}, "#7d0082"},
        {R"(<Image sprite="Sample/ButtonRed" size="800"/>)", {385, 0}, "red"},
        {R"(<Image sprite="Sample/Wide" size="200" preserveAspect="true"/>)", {0, 40}, "#000"},
        {R"(<Image color="#fff" size="100" fillAmount="0.3"/>)", {-30, 0}, "#fff"},
        {R"(<Image color="#fff" size="100" fillAmount="0.3"/>)", {-10, 0}, "#000"},
        {R"(<Image sprite="Sample/Disc" fill="Ring" fillAmount="0.4"/>)", {30, -10}, "#fff"},
        {R"(<Image sprite="Sample/Disc" fill="Ring" fillAmount="0.4"/>)", {8, -30}, "#000"},
        {R"(<Clip size="100"><Image color="#fff" size="400" rotation="30"/></Clip>)", {60, 0}, "#000"},
        {R"(<Image id="flash" sprite="Sample/Button"/>)", {}, "#ff0"},
    };
    const std::unique_ptr<Window> window = Window::Offscreen();
    for (const auto& each : cases)
    {
        Node* root = Build(fmt::format(R"(<Canvas mode="Screen">{}</Canvas>)", each.markup));
        if (Node* flashing = root->Find("flash"))
            flashing->Get<Image>()->flash = {1, 1, 0, 1};
        EXPECT_LE(window->SavePicture(folder + "/shot.png"), 1);
        // Switched off only after the shot is saved, so that this canvas cannot show in the next
        // case's picture.
        root->SetActive(false);

        const Bitmap picture = Bitmap::Take(IMG_Load((folder + "/shot.png").c_str()));
        // Points are in screen units from the centre with y upwards, while the picture is half
        // that scale and counts rows downwards: {0, 90} is read at column 270, row 435.
        const Bitmap::Pixel pixel =
            picture.At(270 + static_cast<int>(each.at.x / 2), 480 - static_cast<int>(each.at.y / 2));
        Color wanted;
        ASSERT_TRUE(ParseValue(each.color, wanted));
        const Color off = Color::FromBytes(pixel.r, pixel.g, pixel.b) - wanted;
        // The three channels may be off by 0.06 together, about 15 steps of 255, which leaves room
        // for rounding in blends such as the half-opaque red.
        EXPECT_LT(std::abs(off.r) + std::abs(off.g) + std::abs(off.b), 0.06f) << each.markup;
    }
}

TEST_F(PictureTest, BrokenArtIsReportedWithItsLine)
{
    std::ofstream(folder + "/art/Broken/sprites.xml") << R"(<Art>
      <Alias name="2" sprite="Nowhere"/>
      <Alias name="3" sprite="3"/>
      <Svg name="4" src="Nowhere"/>
      <svg name="5" viewBox="0 0 9 9"><rect fill="greem"/></svg>
      <svg name="6" viewBox="0 0 9 9"><text/></svg>
      <svg name="7"/>
    </Art>)";
    Content::Mount(folder);
    for (int line = 2; line <= 7; ++line)
        EXPECT_THAT([&] { Sprite::Find("Broken", std::to_string(line)); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(fmt::format("sprites.xml:{}:", line))));
    // A name that is absent gives an empty sprite when looked up from code, but an error when
    // markup asks for it.
    EXPECT_FALSE(Sprite::Find("Broken/8"));
    EXPECT_THROW(Build(R"(<Image sprite="Sample/Nowhere"/>)"), ContentError);
}

TEST_F(PictureTest, AScreenfulOfNewPicturesIsRasterisedTogetherAndReportedInOrder)
{
    std::ofstream(folder + "/art/Broken/sprites.xml") << R"(<Art>
      <Repeat each="f00 0f0 00f ff0 0ff f0f 800 080 008 880 088 808" as="tone" index="i">
        <svg name="Square${i}" viewBox="0 0 10 10"><rect width="10" height="10" fill="#${tone}"/></svg>
      </Repeat>
      <Repeat each="a b c d e f g h" as="letter" index="i"><Glyph name="Glyph${i}" text="${letter}"/></Repeat>
    </Art>)";
    Content::Mount(folder);
    const std::unique_ptr<Window> window = Window::Offscreen();
    Build(R"(<Canvas mode="Screen">
      <Repeat count="12" as="i"><Image sprite="Broken/Square${i}" pos="${i * 80 - 440},200" size="60"/></Repeat>
      <Repeat count="8" as="i"><Image sprite="Broken/Glyph${i}" pos="${i * 80 - 280},-200" size="60"/></Repeat>
    </Canvas>)");
    window->SavePicture(folder + "/shot.png");

    const Bitmap picture = Bitmap::Take(IMG_Load((folder + "/shot.png").c_str()));
    const char* tones[] = {"#f00", "#0f0", "#00f", "#ff0", "#0ff", "#f0f",
                           "#800", "#080", "#008", "#880", "#088", "#808"};
    for (int i = 0; i < 12; ++i)
    {
        // The squares stand 80 units apart, so 40 pixels: the first is read at column 50, the last
        // at 490. Their height of 200 units is 100 pixels above the middle.
        const Bitmap::Pixel pixel = picture.At(270 + (i * 80 - 440) / 2, 480 - 100);
        Color wanted;
        ASSERT_TRUE(ParseValue(tones[i], wanted));
        const Color off = Color::FromBytes(pixel.r, pixel.g, pixel.b) - wanted;
        EXPECT_LT(std::abs(off.r) + std::abs(off.g) + std::abs(off.b), 0.06f) << tones[i];
    }
    // The rasterisers' complaints come in the order in which the frame needs the pictures, as they did from one thread.
    std::vector<std::string> errors = TakeErrors();
    // One complaint for each of the eight glyphs and none for the squares. The count must hold
    // before the letters are matched by index.
    ASSERT_EQ(errors.size(), 8u);
    for (size_t i = 0; i < errors.size(); ++i)
        EXPECT_THAT(errors[i], testing::HasSubstr(fmt::format("\"{}\"", static_cast<char>('a' + i))));
}

TEST_F(PictureTest, ABigPictureIsDrawnInBandsThatMeetExactly)
{
    // The longer raw string delimiter is needed because the gradient's url ends in a bracket and a
    // quote, which would close a plain one.
    std::ofstream(folder + "/art/Broken/Fade.svg") << R"svg(<svg viewBox="0 0 100 100">
      <defs><linearGradient id="down" x1="0" y1="0" x2="0" y2="1">
        <stop offset="0" stop-color="#000"/><stop offset="1" stop-color="#fff"/>
      </linearGradient></defs>
      <rect width="100" height="100" fill="url(#down)"/>
    </svg>)svg";
    Content::Mount(folder);
    const std::unique_ptr<Window> window = Window::Offscreen();
    Build(R"(<Canvas mode="Screen"><Image sprite="Broken/Fade" size="900"/></Canvas>)");
    window->SavePicture(folder + "/shot.png");

    // Half a million pixels, so four bands: a band out of place would break the fade.
    const Bitmap picture = Bitmap::Take(IMG_Load((folder + "/shot.png").c_str()));
    // The image covers rows 255 to 705, and sampling stays five rows inside both ends. Brightness
    // should grow evenly, to 0.5 at row 480, and the tolerance of 0.03 equals a shift of about 13
    // rows.
    for (int y = 480 - 220; y <= 480 + 220; y += 5)
    {
        const float wanted = static_cast<float>(y - (480 - 225)) / 450;
        EXPECT_NEAR(picture.At(270, y).g / 255.0f, wanted, 0.03f) << y;
    }
}
