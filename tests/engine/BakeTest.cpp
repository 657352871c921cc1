/*
 * Runs the real baker as a separate process on a small content tree in a temporary folder, and
 * checks what it prints and writes. Each test starts from the same good content, adds or changes
 * sources with write, calls bake and reads the files under build/res. Whole outputs are compared
 * as text or bytes, so key order and number format count as well. A run that succeeds with nothing
 * to do prints nothing, which the tests use to show that no work was repeated.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

std::string svg(const std::string& body) {
    return "<svg xmlns='http://www.w3.org/2000/svg'>" + body + "</svg>";
}

// A nested svg whose data-file names the picture to be made from it, 10 by 10 in size.
std::string picture(const std::string& name, const std::string& body) {
    return "<svg data-file='" + name + "' width='10' height='10'>" + body + "</svg>";
}

/// Runs the built baker on a small content tree, which starts out with two pictures, a part and a skeleton.
class Bake : public testing::Test {
protected:
    Bake() {
        // mkdtemp replaces the six X in place and therefore needs a writable string. Each test
        // gets a folder of its own, so tests may run side by side.
        std::string folder = (fs::temp_directory_path() / "hestrow-bake-XXXXXX").string();
        _root = mkdtemp(folder.data());
        paintKit("red");
        write("art/sheet.svg",
              svg(picture("dot.png", "<use href='#dot'/>") + picture("wall.png", "<rect width='10' height='10'/>") +
                  "<svg data-file='parts/paw.png' width='20' height='10' viewBox='-5 -2 20 10'>"
                  "<use href='#dot'/></svg>"));
        write("skeleton/cat.json", R"({"output": "cat.json", "parts": ["parts/"],
            "bones": {"paw": {"picture": "paw"}, "tail": {"parent": "paw", "at": [1, 2]}}, "clips": {"sit": {}}})");
    }
    ~Bake() override { fs::remove_all(_root); }

    // The dot gets its colour through a gradient, so a new colour reaches the pictures only by way
    // of references: sheet to dot, dot to paint.
    void paintKit(const std::string& colour) {
        write("art/kit/kit.svg", svg("<linearGradient id='paint'><stop stop-color='" + colour + "'/></linearGradient>" +
                                     "<circle id='dot' r='5' fill='url(#paint)'/>"));
    }

    fs::path source(const std::string& name) const { return _root / "content" / name; }
    fs::path output(const std::string& name) const { return _root / "build/res" / name; }
    std::string baked(const std::string& name) const { return read(output(name)); }

    // Makes missing folders and replaces the file if it exists, which is also how a test changes a
    // source.
    void write(const std::string& name, const std::string& text) const {
        fs::create_directories(source(name).parent_path());
        std::ofstream(source(name)) << text;
    }

    // A file that cannot be opened reads as an empty string.
    static std::string read(const fs::path& path) {
        std::ostringstream bytes;
        bytes << std::ifstream(path, std::ios::binary).rdbuf();
        return bytes.str();
    }

    /// What the command printed, and "FAILED" after it if it did.
    std::string run(const std::string& command) const {
        // The command runs inside the temporary tree, and both its output streams go to one log
        // there, which each run overwrites.
        const auto line = "cd '" + _root.string() + "' && " + command + " > log 2>&1";
        const bool failed = std::system(line.c_str()) != 0;
        return read(_root / "log") + (failed ? "FAILED" : "");
    }
    // HESTROW_BAKE is a string literal set by the build. It joins its neighbours at compile time
    // and ends up between single quotes for the shell.
    std::string bake(const std::string& options = "") const { return run("'" HESTROW_BAKE "' " + options); }

private:
    fs::path _root;
};

TEST_F(Bake, TellsFileAndLineOfEveryFaultAndBakesTheRest) {
    struct Fault {
        std::string file;
        std::string text; ///< with the fault on its second line
        std::string message;
    };
    const auto node = [](const std::string& keys) { return "{\"output\": \"a\", \"children\": [\n{" + keys + "}]}"; };
    const auto rig = [](const std::string& keys) { return "{\"output\": \"b\",\n" + keys + "}"; };
    const std::vector<Fault> faults{
        {"art/kit/twice.svg", svg("\n<g id='dot'/>"), "the id \"dot\" is also defined at content/art/kit/kit.svg:1"},
        {"art/href.svg", svg(picture("a.png", "\n<use href='#no'/>")), "nothing has the id \"no\""},
        {"art/url.svg", svg(picture("b.png", "\n<g style='fill:url(#no)'/>")), "nothing has the id \"no\""},
        {"art/twice.svg", svg("\n" + picture("dot.png", "")), "the output \"dot.png\" is also made at"},
        {"art/outside.svg", svg("\n" + picture("../a.png", "")), "the output \"../a.png\" is not a plain path"},
        {"art/malformed.svg", svg("\n<g>"), "malformed XML"},
        {"config/malformed.json", "[\n1 2]", "malformed JSON"},
        {"ui/picture.json", node(R"("picture": "no.png")"), "there is no picture \"no.png\""},
        {"ui/part.json", node(R"("picture": "parts/paw.png")"), "\"parts/paw.png\" is a part"},
        {"ui/effect.json", node(R"("particles": "no.plist")"), "there is no particle effect"},
        {"ui/skeleton.json", node(R"("skeleton": "no.json")"), "there is no skeleton"},
        {"ui/clip.json", node(R"("skeleton": "cat.json", "play": "fly")"), R"("cat.json" has no clip "fly")"},
        {"ui/template.json", node(R"("use": "no")"), "there is no template"},
        {"ui/key.json", node(R"("percent": 5)"), "a node of type panel has no key \"percent\""},
        {"ui/type.json", node(R"("at": [1, "2"])"), "\"at\" must be a list of two numbers"},
        {"ui/number.json", node(R"("name": "A{n}")"), "no repeat fills in {n}"},
        {"ui/loop.json", rig(R"("templates": {"a": {"children": [{"use": "a"}]}}, "children": [{"use": "a"}])"),
         "the template \"a\" uses itself"},
        {"ui/track.json", rig(R"("clips": {"a": {"tracks": {"no": {"x": 1}}}})"), "there is no node \"no\""},
        {"ui/unlike.json", rig(R"("clips": {"a": {"like": "no"}})"), "there is no clip \"no\""},
        {"ui/alike.json", rig(R"("clips": {"a": {"like": "b"}, "b": {"like": "a"}})"), "the clip \"a\" is like itself"},
        {"skeleton/parent.json", rig(R"("bones": {"a": {"parent": "no"}})"), "there is no bone \"no\""},
        {"skeleton/cycle.json", rig(R"("bones": {"a": {"parent": "b"}, "b": {"parent": "a"}})"),
         "the bone \"a\" hangs from itself"},
        {"skeleton/self.json", rig(R"("extends": "self.json")"), "\"self.json\" extends itself"},
        {"skeleton/skin.json", rig(R"("extends": "cat.json", "skins": {"a": {"paw": "no"}})"), "there is no picture"},
        {"sheet/empty.json", rig(R"("pictures": ["no_*.png"])"), "there is no picture"},
        {"particle/picture.json", rig(R"("emitters": [{"pictures": ["no.png"]}])"), "there is no picture"},
        {"sound/score.abc", "X:1\n%%MIDI tuba\n%%output a.ogg\nK:C\nC", "%%MIDI command \"tuba\""},
        {"sound/endless.sox", "output b.ogg\nat 0 synth sine 440", "expected a number"},
        {"sound/effect.sox", "output c.ogg\nat 0 synth 1 sine 440 lowpass", "sox failed"},
    };
    // All faulty files are present at once, so a single run has to get past every one of them to
    // report the rest.
    for (const Fault& fault : faults)
        write(fault.file, fault.text);

    const std::string log = bake();
    EXPECT_THAT(log, testing::EndsWith("FAILED"));
    // The full form is path, line and message, as in content/art/href.svg:2: nothing has the id
    // "no".
    for (const Fault& fault : faults)
        EXPECT_THAT(log, HasSubstr("content/" + fault.file + ":2: " + fault.message));
    // The sound skeleton is still baked next to the faults, while a faulty source leaves no output
    // behind.
    EXPECT_TRUE(fs::exists(output("cat.atlas.png")));
    EXPECT_FALSE(fs::exists(output("a")) || fs::exists(output("b")) || fs::exists(output("a.png")));
    EXPECT_THAT(bake(), HasSubstr("sox failed")) << "a failed job must not pass for done";
}

TEST_F(Bake, RedoesOnlyWhatAChangeReaches) {
    ASSERT_THAT(bake(), Not(HasSubstr("FAILED")));
    // Nothing has changed since the first run, so there is nothing to do or to print.
    EXPECT_EQ(bake(), "");

    // Arranging writes positions into the sheet itself. The source file changes, but none of the
    // pictures made from it does, so the next bake stays silent.
    EXPECT_EQ(bake("--arrange content/art/sheet.svg"), "");
    EXPECT_THAT(read(source("art/sheet.svg")), HasSubstr(R"(<svg data-file='wall.png' x="50" y="20" width='10')"));
    EXPECT_EQ(bake(), "");

    const std::string page = baked("cat.atlas.png");
    paintKit("blue");
    EXPECT_EQ(bake(), "Baked 3 files\n") << "the dot, the paw and the page that holds it";
    EXPECT_NE(baked("cat.atlas.png"), page);

    // A lost output is made again although its source is unchanged. A removed source takes its
    // outputs with it, and only the picture counts as baked.
    fs::remove(output("wall.png"));
    fs::remove(source("skeleton/cat.json"));
    EXPECT_EQ(bake(), "Baked 1 file\n");
    EXPECT_FALSE(fs::exists(output("cat.json")) || fs::exists(output("cat.atlas.png")));
}

TEST_F(Bake, GivesPicturesWithWordsAChineseTwinAndOpaqueOnesNoAlpha) {
    const std::string wall = "<rect width='10' height='10'/>";
    // The switch shows the dot to Chinese readers and falls back to the wall for others, so both
    // language versions can be compared with pictures already known.
    write("art/kit/words.svg", svg("<switch id='ok'><use systemLanguage='zh' href='#dot'/>" + wall + "</switch>"));
    write("art/words.svg", svg(picture("ok.png", "<use href='#ok'/>") +
                               "<svg data-file='en.png' data-file-zh='zh.png' width='10' height='10'/>"));
    // This sheet defines its own dot, a plain rectangle. It must win inside the sheet, and without
    // a complaint about the id in the kit.
    write("art/shadow.svg",
          svg("<defs><g id='dot'>" + wall + "</g></defs>" + picture("own.png", "<use href='#dot'/>")));
    ASSERT_THAT(bake(), Not(HasSubstr("FAILED")));

    EXPECT_EQ(baked("ok.png"), baked("wall.png"));
    EXPECT_EQ(baked("ok_cn.png"), baked("dot.png"));
    EXPECT_EQ(baked("own.png"), baked("wall.png")) << "a sheet's id shadows the kit's";
    EXPECT_TRUE(fs::exists(output("zh.png")));
    // A picture without words gets no twin, and one that names its Chinese file gets just that.
    // Parts go into a skeleton's page and are not written singly.
    EXPECT_FALSE(fs::exists(output("dot_cn.png")) || fs::exists(output("en_cn.png")) || fs::exists(output("parts")));

    // In a PNG file the signature takes 8 bytes, the chunk's length and type 8, width and height
    // 8, and the bit depth 1, so the colour type is at 25.
    constexpr int kColourTypeOffset = 25;
    EXPECT_EQ(baked("wall.png").at(kColourTypeOffset), 2) << "RGB";
    EXPECT_EQ(baked("dot.png").at(kColourTypeOffset), 6) << "RGBA";
}

TEST_F(Bake, ExpandsTemplatesAndRepeats) {
    write("ui/templates.json", R"({"cell": {"z": 1, "children": [{"name": "Img_A", "z": 2, "rotation": 5}]}})");
    // Two columns put the third button at the start of a new row: x is back at 1, and y is 1 minus
    // 20, which makes -19. Counting from 0 gives the names Btn_0 to Btn_2.
    write("ui/a.json", R"({"output": "a.csb", "children": [
        {"name": "Btn_{n}", "tag": "{n}", "at": [1, 1],
         "repeat": {"count": 3, "from": 0, "step": [10, 0], "columns": 2, "rowStep": [0, -20]}}]})");
    // Keys given at the use override the template, children are matched by name, and null removes
    // a key. The list under each counts from 7, so its second entry is 8. The repeat inside it
    // starts at 1, and its text becomes 8.1.
    write("ui/b.json", R"({"output": "b.csb", "children": [
        {"use": "cell", "z": 3, "children": [{"name": "Img_A", "rotation": null}], "from": 7, "each": [
            [4, 5],
            {"children": [{"name": "Img_A", "z": 4}, {"text": "{outer}.{n}", "repeat": {"count": 1}}]}]}]})");
    ASSERT_THAT(bake(), Not(HasSubstr("FAILED")));

    EXPECT_EQ(baked("a.csb"), R"({"children":[{"name":"Btn_0","tag":0,"at":[1,1],"type":"button"},)"
                              R"({"name":"Btn_1","tag":1,"at":[11,1],"type":"button"},)"
                              R"({"name":"Btn_2","tag":2,"at":[1,-19],"type":"button"}],"clips":{}})");
    // Types left out are worked out from the name or the keys: Img_A becomes an image, and a node
    // with text becomes a text with the default font.
    EXPECT_EQ(baked("b.csb"),
              R"({"children":[{"z":3,"children":[{"name":"Img_A","z":2,"type":"image"}],"at":[4,5],"type":"panel"},)"
              R"({"z":3,"children":[{"name":"Img_A","z":4,"type":"image"},)"
              R"({"text":"8.1","type":"text","font":"fonts/ARLRDBD.TTF"}],"type":"panel"}],"clips":{}})");
}

TEST_F(Bake, MergesSkeletonsSpellsOutClipsAndPacksParts) {
    // The last key of y lies at 2, which becomes the length of the clip. The keys of y are sorted
    // by time, and the three bare values of x are spread over that length to 0, 1 and 2. A key's
    // own ease wins over the clip's, and null takes the inherited position off the tail.
    write("skeleton/kitten.json", R"({"output": "kitten.json", "extends": "cat.json", "bones": {"tail": {"at": null}},
        "clips": {"hop": {"ease": "linear", "tracks": {"paw": {
            "y": [[2, 0, "in"], [1, 9]], "x": [0, 5, 0], "visible": [true, false]}}}}})");
    ASSERT_THAT(bake(), Not(HasSubstr("FAILED")));

    EXPECT_EQ(
        baked("kitten.json"),
        R"({"atlas":"kitten.atlas","skins":{},"bones":{"paw":{"picture":"paw"},"tail":{"parent":"paw"}},)"
        R"("clips":{"sit":{"length":0,"loop":false,"events":[],"tracks":{}},)"
        R"("hop":{"length":2,"loop":false,"events":[],"tracks":{"paw":{"y":[[1,9,"linear"],[2,0,"in"]],)"
        R"("x":[[0,0,"linear"],[1,5,"linear"],[2,0,"linear"]],"visible":[[0,true,"step"],[1,false,"step"]]}}}}})");
    // The part is packed at twice its size, 40 by 20. Its viewBox begins at -5 and -2, so the
    // origin lies 5 of 20 from the left, which is 0.25, and 2 of 10 from the top, which is 0.8
    // from the bottom.
    EXPECT_EQ(baked("kitten.atlas"),
              R"({"page":"kitten.atlas.png","frames":{"paw":{"rect":[4,4,40,20],"pivot":[0.25,0.8]}}})");
}

TEST_F(Bake, AClipThatIsLikeAnotherSaysOnlyWhatDiffers) {
    // Each clip comes before the one it is like, so the order in the file must not matter. The
    // inherited y values are spread over the new length: their second key is at 1 in hop but at 2
    // in leap. The ease is inherited along the chain, and null drops x.
    write("ui/a.json", R"({"output": "a.csb", "guests": ["paw"], "clips": {
        "leap": {"like": "hop", "length": 2, "tracks": {"paw": {"x": null}}},
        "hop": {"like": "step", "tracks": {"paw": {"y": [0, 9]}}},
        "step": {"length": 1, "ease": "in", "tracks": {"paw": {"x": 5}}}}})");
    ASSERT_THAT(bake(), Not(HasSubstr("FAILED")));

    EXPECT_EQ(baked("a.csb"),
              R"({"children":[],"clips":{)"
              R"("leap":{"length":2,"loop":false,"events":[],"tracks":{"paw":{"y":[[0,0,"in"],[2,9,"in"]]}}},)"
              R"("hop":{"length":1,"loop":false,"events":[],)"
              R"("tracks":{"paw":{"x":[[0,5,"in"]],"y":[[0,0,"in"],[1,9,"in"]]}}},)"
              R"("step":{"length":1,"loop":false,"events":[],"tracks":{"paw":{"x":[[0,5,"in"]]}}}}})");
}

TEST_F(Bake, CutsLoopsToTheSampleAndTrimsOtherSounds) {
    // Four beats at 120 take 2 seconds and four at 240 take 1, so the loop lasts 3 seconds. The
    // closing rest is part of it and must not be cut, or the repeat would come early.
    write("sound/a.abc", "M:4/4\nL:1/4\nQ:1/4=120\n\n"
                         "X:1\n%%output tune.ogg\n%%loop\nK:C\nV:1\nCDEF|[Q:1/4=240]G2z2|\nV:2\nC,4|z4|\n");
    // The first tone starts at 1 and the last ends at 1.5, so 0.5 seconds remain once the silence
    // before them and the padded second after them are trimmed.
    write("sound/a.sox", "output beeps.ogg\nat 1 1.2 synth 0.1 sine 440\nat 1.3 synth 0.2 sine 880 pad 0 1\n");
    ASSERT_THAT(bake(), Not(HasSubstr("FAILED")));

    // The loop is compared by its exact number of samples, since even a small gap would be heard
    // at each repeat. For the trimmed sound a few milliseconds do not matter.
    EXPECT_EQ(run("sox --info -s build/res/tune.ogg"), std::to_string(3 * 44100) + "\n");
    EXPECT_NEAR(std::stod(run("sox --info -D build/res/beeps.ogg")), 0.5, 0.005);
}

} // namespace
