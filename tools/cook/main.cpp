/*
 * Turns the command line into one of three jobs: cooking the sources, drawing a preview sheet or
 * drawing the desktop's icon. A first block parses and checks the options and a second does the
 * work. The exit code thus tells a wrong command, 2, from work that failed, 1.
 */
#include "art/app_icon.h"
#include "art/contact_sheet.h"
#include "kitchen.h"

#include <fmt/format.h>
#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    std::string assets, out;
    std::vector<std::string> preview;
    float zoom = 1.5f;
    std::vector<std::string> icon;

    CLI::App options("Turns the sources under assets/ into what the game loads.");
    auto* assetsOption = options.add_option("--assets", assets, "The sources")->check(CLI::ExistingDirectory);
    options.add_option("--out", out, "The cooked folder")->needs(assetsOption);
    assetsOption->needs("--out");
    options.add_option("--preview", preview, "FILE.svg... OUT.png: draw a labelled sheet of their sprites")
        ->expected(2, -1)
        ->excludes(assetsOption);
    options.add_option("--zoom", zoom, "The preview's magnification")->check(CLI::Range(0.05, 16.0));
    options.add_option("--icon", icon, "FILE.svg FOLDER NAME: draw the desktop's icon in its usual sizes")
        ->expected(3)
        ->excludes(assetsOption);
    options.require_option();
    try {
        options.parse(argc, argv);
        // require_option is content with any option, so --zoom alone gets this far with nothing to
        // do.
        if (assets.empty() && preview.empty() && icon.empty())
            throw CLI::RequiredError("--assets, --preview or --icon");
        if (!preview.empty() && !preview.back().ends_with(".png"))
            throw CLI::ValidationError("--preview", "the last file is the one to write, and must be a .png");
    } catch (const CLI::ParseError& error) {
        // A call for help arrives as a ParseError too, one whose exit code is 0; the library's
        // other codes all become 2.
        return options.exit(error) == 0 ? 0 : 2;
    }

    try {
        if (!icon.empty()) {
            WriteAppIcons(icon[0], icon[1], icon[2]);
            return 0;
        }
        if (!preview.empty()) {
            WriteContactSheet({preview.begin(), preview.end() - 1}, preview.back(), zoom);
            return 0;
        }
        const char* cache = std::getenv("VELMARS_COOK_CACHE");
        // canonical needs a folder that exists, which the check on --assets has seen to. The
        // cooked folder may be yet to be made, so it is merely made absolute.
        const CookFolders folders{std::filesystem::canonical(assets), std::filesystem::absolute(out),
                                  cache ? cache : ""};
        return CookAll(folders) ? 0 : 1;
    } catch (const std::exception& error) {
        fmt::print(stderr, "cook: error: {}\n", error.what());
        return 1;
    }
}
