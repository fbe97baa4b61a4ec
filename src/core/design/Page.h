// The pages of the main window, in the order of Back and Next.
#pragma once

#include <array>

namespace kelvaron {

enum class Page { Design, Arme, Zentren, Strata, Block, Zufall, Liste, Info };

inline constexpr std::array kPages = {Page::Design, Page::Arme,   Page::Zentren, Page::Strata,
                                      Page::Block,  Page::Zufall, Page::Liste,   Page::Info};

} // namespace kelvaron
