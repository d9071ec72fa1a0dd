// ResourceStore.h - the program's resources: one resource script and the
// bitmap and icon files it names, looked up by name ("Dialog_1", "Menu_1",
// "Bitmap_1", "Icon_1"). The program's script is compiled into the binary
// (Qt resource system) at DEFAULT_SCRIPT and loaded on first use; tests
// load their own.
#pragma once

#include "platform/gdi/PixelImage.h"
#include "platform/kernel/Result.h"
#include "platform/resources/ResourceScript.h"

#include <memory>
#include <string>
#include <string_view>

class ResourceStore {
public:
    // The compiled-in script that the store loads when asked before any load.
    static constexpr const char* DEFAULT_SCRIPT = ":/qorvane/qorvane.rc";

    static ResourceStore& instance();

    // Loads the script at path (":/..." for compiled-in resources, or a file
    // path); the files it names are found relative to its folder. Replaces
    // what was loaded; on failure the store keeps what it had.
    [[nodiscard]] Status load(std::string_view script_path);
    // Uses a script text; files are found relative to base_folder.
    [[nodiscard]] Status load_text(std::string_view text, std::string_view source_name,
                                   std::string_view base_folder);
    // Forgets the script (the next lookup loads the default again).
    void reset();

    // The loaded script (loading the default when none is), or the reason there is none.
    [[nodiscard]] Result<const ResourceScript*> script();

    [[nodiscard]] Result<const DialogTemplate*> dialog(std::string_view name);
    [[nodiscard]] Result<const MenuTemplate*> menu(std::string_view name);
    [[nodiscard]] Result<PixelImage> bitmap(std::string_view name);
    [[nodiscard]] Result<PixelImage> icon(std::string_view name);

private:
    [[nodiscard]] Result<PixelImage> image(const FileResource& file);

    std::unique_ptr<ResourceScript> m_script;
    std::string m_base_folder;
};
