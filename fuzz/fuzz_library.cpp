// Rifle libraries from anywhere: whatever the bytes, reading never fails but by refusing with a
// reason; a library it accepts holds rifles with loads whose every rifle file reads, and written
// again it reads back the same library, byte for byte the same text the second time.
// Input: the library file's bytes.
#include "promises.h"

#include "engine/files/library.h"

#include <string_view>

namespace {

using fuzz::require;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const engine::LibraryReading reading = engine::readRifleLibrary(bytes);
    if (!reading.library) {
        require(!reading.reason.empty(), "a refusal says why");
        return 0;
    }
    const engine::RifleLibrary& library = *reading.library;
    require(library.Rifles.size() <= engine::MaxLibraryRifles, "no more rifles than a library holds");
    for (const engine::LibraryRifle& rifle : library.Rifles) {
        require(!rifle.Loads.empty() && rifle.Loads.size() <= engine::MaxRifleLoads, "a rifle has its loads",
                rifle.Name);
        require(!rifle.Name.empty() && engine::acceptableRifleText(rifle.Name), "a rifle's name is a line",
                rifle.Name);
        for (std::size_t l = 0; l < rifle.Loads.size(); ++l) {
            require(!rifle.Loads[l].Name.empty() && engine::acceptableRifleText(rifle.Loads[l].Name),
                    "a load's name is a line", rifle.Loads[l].Name);
            const std::string file = engine::writeRifleFile(engine::rifleOf(rifle, l));
            require(engine::readRifleFile(file).rifle.has_value(), "each rifle and load is a rifle file",
                    file);
        }
    }
    const std::string written = engine::writeRifleLibrary(library);
    const engine::LibraryReading again = engine::readRifleLibrary(written);
    require(again.library && *again.library == library,
            "an accepted library written again reads back the same", written);
    require(engine::writeRifleLibrary(*again.library) == written, "writing is stable", written);
    return 0;
}
