// Rifle files from anywhere: whatever the bytes, reading never fails but by refusing with a
// reason; a file it accepts holds only texts a box can show, and written again it reads back the
// same rifle, byte for byte the same file the second time.
// Input: the file's bytes.
#include "promises.h"

#include "engine/files/json.h"
#include "engine/files/riflefile.h"

#include <string_view>
#include <vector>

namespace {

using fuzz::require;

bool oneLine(const std::string& text)
{
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    return text.size() <= engine::MaxRifleTextBytes && engine::validUtf8(text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const engine::RifleReading reading = engine::readRifleFile(bytes);
    if (!reading.rifle) {
        require(!reading.reason.empty(), "a refusal says why");
        return 0;
    }
    const engine::Rifle& rifle = *reading.rifle;
    require(size <= engine::MaxRifleFileBytes, "nothing larger than a rifle file is read");
    std::vector<const std::string*> texts = {&rifle.BulletName, &rifle.ClickValue, &rifle.ClickUnit};
    for (const engine::BoxRow& b : engine::Boxes)
        texts.push_back(&(rifle.inputs.*b.field));
    for (const std::string* text : texts)
        require(oneLine(*text), "an accepted file holds only one-line UTF-8 texts", *text);
    if (rifle.Bullet)
        for (const std::string* text : {&rifle.Bullet->G1, &rifle.Bullet->G7, &rifle.Bullet->Bands})
            require(oneLine(*text), "an accepted file holds only one-line UTF-8 texts", *text);
    const std::string written = engine::writeRifleFile(rifle);
    const engine::RifleReading again = engine::readRifleFile(written);
    require(again.rifle && *again.rifle == rifle, "an accepted rifle written again reads back the same",
            written);
    require(engine::writeRifleFile(*again.rifle) == written, "writing is stable", written);
    return 0;
}
