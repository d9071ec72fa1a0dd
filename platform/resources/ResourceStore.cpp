// ResourceStore.cpp - the program-wide resource store.
#include "platform/resources/ResourceStore.h"

#include "platform/resources/ResourceFiles.h"

// Turns resource names into templates or decoded images, loading the script when a lookup first
// needs it. Lookups go through script(), ask the parsed script for the name and pass on the error
// if either step fails. bitmap() and icon() then hand the entry to image(), which reads and
// decodes the file again on each call. The parsed script and its base folder belong together:
// load_text() sets both and reset() clears both.
ResourceStore& ResourceStore::instance() {
    static ResourceStore store;
    return store;
}

Status ResourceStore::load(std::string_view script_path) {
    auto text = read_resource_file(script_path);
    if (!text) {
        return text.error();
    }
    std::string path(script_path);
    // The last slash splits the path: ":/qorvane/qorvane.rc" gives folder ":/qorvane" and source
    // name "qorvane.rc". Without a slash the folder is ".".
    std::size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash);
    std::string source = slash == std::string::npos ? path : path.substr(slash + 1);
    return load_text(text.value(), source, folder);
}

Status ResourceStore::load_text(std::string_view text, std::string_view source_name,
                                std::string_view base_folder) {
    auto parsed = ResourceScript::parse(text, source_name);
    if (!parsed) {
        return parsed.error();
    }
    // Reached only after a successful parse, so a failed load leaves the old script and folder
    // untouched. Success destroys the old script, which invalidates pointers obtained earlier from
    // script().
    m_script = std::make_unique<ResourceScript>(std::move(parsed).value());
    m_base_folder = std::string(base_folder);
    return Status::success();
}

void ResourceStore::reset() {
    m_script.reset();
    m_base_folder.clear();
}

Result<const ResourceScript*> ResourceStore::script() {
    if (!m_script) {
        // A failed load leaves m_script null, so the next lookup tries the default again.
        Status loaded = load(DEFAULT_SCRIPT);
        if (!loaded) {
            return Error{"no resource script: " + loaded.message()};
        }
    }
    return m_script.get();
}

Result<const DialogTemplate*> ResourceStore::dialog(std::string_view name) {
    auto loaded = script();
    if (!loaded) {
        return loaded.error();
    }
    return loaded.value()->dialog(name);
}

Result<const MenuTemplate*> ResourceStore::menu(std::string_view name) {
    auto loaded = script();
    if (!loaded) {
        return loaded.error();
    }
    return loaded.value()->menu(name);
}

Result<PixelImage> ResourceStore::image(const FileResource& file) {
    std::string path = m_base_folder.empty() ? file.file : m_base_folder + "/" + file.file;
    auto bytes = read_resource_file(path);
    if (!bytes) {
        return Error{(file.kind == FileResourceKind::Bitmap ? "bitmap \"" : "icon \"") + file.name +
                     "\": " + bytes.error().message};
    }
    return decode_resource_image(bytes.value(), file.name);
}

Result<PixelImage> ResourceStore::bitmap(std::string_view name) {
    auto loaded = script();
    if (!loaded) {
        return loaded.error();
    }
    auto file = loaded.value()->bitmap(name);
    if (!file) {
        return file.error();
    }
    return image(*file.value());
}

Result<PixelImage> ResourceStore::icon(std::string_view name) {
    auto loaded = script();
    if (!loaded) {
        return loaded.error();
    }
    auto file = loaded.value()->icon(name);
    if (!file) {
        return file.error();
    }
    return image(*file.value());
}
