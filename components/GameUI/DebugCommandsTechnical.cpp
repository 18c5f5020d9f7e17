// Console commands that run technical tests.
#include <fstream>

#include "ProtoCommon.pb.h"
#include "components/GameUI/DebugCommands.h"
#include "components/GameUI/DebugWindow.h"
#include "extesions/ScreenCapture.h"
#include "engine/base/Log.h"
#include "engine/2d/PolygonSprite.h"
#include "engine/base/Application.h"
#include "engine/platform/FileUtils.h"

namespace {

using Args = std::vector<std::string>;

// Writes a small address book to a file and parses it back. Success is silent; a failed write or
// read leaves a line in the log.
void protoWriteAndRead() {
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + DebugCommands::kProtoTestFile;
    ProtoCommon::AddressBook book;
    // The book owns the person, and the person owns the phones. The pointers are for filling in
    // only and must not be deleted or used after the book is gone.
    ProtoCommon::Person* person = book.add_persons();
    person->set_age(30);
    person->set_name("tester");
    person->set_email("tester@example.com");
    ProtoCommon::Person::PhoneNumber* home = person->add_phones();
    home->set_type(ProtoCommon::Person::HOME);
    home->set_number("555-0100");
    ProtoCommon::Person::PhoneNumber* work = person->add_phones();
    work->set_type(ProtoCommon::Person::WORK);
    work->set_number("555-0199");
    {
        // The inner block closes the stream before the file is read again; otherwise the last
        // bytes could still sit in its buffer and the parse would see a short file. Truncating
        // drops what an earlier run wrote.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        // A failed write returns at once, so a leftover file is not read back as if it were this
        // run's result.
        if (!out || !book.SerializeToOstream(&out)) {
            engine::log("console: prototest could not write %s", path.c_str());
            return;
        }
    }
    ProtoCommon::AddressBook read;
    std::ifstream in(path, std::ios::binary);
    if (!in || !read.ParseFromIstream(&in)) engine::log("console: prototest could not read %s back", path.c_str());
}

// Two triangles over a 100-point square, textured whole, at (150, 150) on the console.
void addPolygonSprite(DebugWindow& console) {
    engine::PolygonInfo polygon;
    // Each row is x, y, then the texture's u, v: the third corner lies at (100, 100) and takes the
    // picture's (1, 1).
    const float corners[4][4] = {{0.f, 0.f, 0.f, 0.f}, {100.f, 0.f, 1.f, 0.f}, {100.f, 100.f, 1.f, 1.f}, {0.f, 100.f, 0.f, 1.f}};
    for (const auto& corner : corners) {
        engine::V3F_C4B_T2F vertex;
        vertex.vertices = {corner[0], corner[1], 0.f};
        // Opaque white leaves the picture's own colours unchanged when the two are multiplied.
        vertex.colors = engine::Color4B(255, 255, 255, 255);
        vertex.texCoords = {corner[2], corner[3]};
        polygon.vertices.push_back(vertex);
    }
    // Corners 0 and 2 are shared by both triangles, which meet along the diagonal from (0, 0) to
    // (100, 100), so four vertices serve six indices.
    polygon.indices = {0, 1, 2, 2, 3, 0};
    engine::PolygonSprite* sprite = engine::PolygonSprite::create(polygon);
    if (!sprite) return;
    sprite->setTexture(DebugCommands::kPolygonTestPicture);
    console.addChild(sprite);
    sprite->setPosition(engine::Vec2(150.f, 150.f));
}

const bool kRegistered = DebugCommands::add({
    {"prototest", 0, [](DebugWindow&, const Args&) { protoWriteAndRead(); }},
    {"polytest", 0, [](DebugWindow& console, const Args&) { addPolygonSprite(console); }},
    {"ddd", 0,
     [](DebugWindow& console, const Args&) {
         // The capture is scaled to 0.3 and attached to the console before startup, so it already
         // has a parent when it begins.
         ScreenCapture* capture = ScreenCapture::create();
         if (!capture) return;
         capture->setScale(0.3f);
         console.addChild(capture);
         capture->startup();
     }},
    {"bl", 0, [](DebugWindow&, const Args&) { engine::Application::openURL(DebugCommands::kTestPageUrl); }},
});

}  // namespace
